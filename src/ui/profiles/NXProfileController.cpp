/*
 * Holds a private copy of the selected item's profile and lets the settings panel read and edit it
 * field by field. setMediaNode takes the copy, the getters and setters work on it, and OK writes
 * it back to the item while Cancel just drops it. A change that affects the whole panel emits
 * profileMainAffectingChanged, which reloads the bindings. The bitrate list is derived from the
 * profile, the output size and the item, so it is rebuilt when one of them changes under bitrate
 * model 1. The chooser, created on first use, reports back through medioProfileDidChooseAndExit
 * and either replaces the copy or applies the choice directly.
 */
#include "ui/profiles/NXProfileController.h"

#include "profiles/DNProfileKeepOrigin.h"
#include "profiles/DNProfileManager.h"
#include "profiles/NXProfileValue.h"
#include "ui/profiles/DNProfileApplyToAll.h"
#include "ui/transition/NXWindowPlacement.h"

#include <algorithm>

namespace {

// Values of a field whose list the user may choose from; empty without the field.
template <class Field>
QStringList valuesOf(const std::shared_ptr<Field> &field)
{
    return field ? field->values() : QStringList();
}

// Fields are optional in a profile. A missing one reads as a null string here and is ignored by
// setCurrentOf.
template <class Field>
QString currentOf(const std::shared_ptr<Field> &field)
{
    return field ? field->currentValue() : QString();
}

// The field is edited in place: the profile is the controller's own copy.
template <class Field>
void setCurrentOf(const std::shared_ptr<Field> &field, const QString &value)
{
    if (field)
        field->setCurrentValue(value);
}

QStringList splitAtX(const QString &value)
{
    // "640x480" gives two parts. Text without an x gives a single part, so callers check the count
    // or use value(), which tolerates a missing index.
    return value.split(QLatin1Char('x'));
}

int CompareByIntValue(const QString &a, const QString &b)
{
    // Compares as numbers, because as plain text "1200K" would sort before "900K".
    const int x = NXIntValue(a);
    const int y = NXIntValue(b);
    return x < y ? -1 : (x == y ? 0 : 1);
}

} // namespace

NXProfileController::NXProfileController(QObject *parent)
    : QObject(parent)
{
    buildPanel();
    awakeFromNib();
    // Connected last, so a change signalled while the panel is being built does not reach
    // reloadBindings through this connection.
    connect(this, &NXProfileController::profileMainAffectingChanged, this, &NXProfileController::reloadBindings);
}

NXProfileController::~NXProfileController()
{
    delete settingPanel_;
}

void NXProfileController::setProfileManager(DNProfileManager *manager)
{
    manager_ = manager;
    // A chooser that does not exist yet is given the manager when it is created.
    if (profileChooseController_)
        profileChooseController_->setProfileManager(manager);
}

DNProfileManager &NXProfileController::profileManager() const
{
    return manager_ ? *manager_ : DNProfileManager::profileManager();
}

NXProfileChooserController *NXProfileController::profileChooseController()
{
    // Created once and then reused, so its kind, done action and button layout carry over from one
    // use to the next.
    if (!profileChooseController_) {
        profileChooseController_ = new NXProfileChooserController(this);
        profileChooseController_->setProfileManager(manager_);
        profileChooseController_->setDelegate(this);
    }
    return profileChooseController_;
}

void NXProfileController::setParser(const std::shared_ptr<DNProfile> &profile)
{
    // Copied so that edits do not touch the caller's profile. Null clears the current one.
    parser_ = profile ? profile->copy() : nullptr;
    emit profileMainAffectingChanged();
}

void NXProfileController::setMediaNode(const DNProfileProtocolPtr &node)
{
    // A null node gives an empty class name, so all three flags become false. OK and Cancel rely
    // on this to clear the controller.
    const QString className = node ? node->className() : QString();
    isGraphics_ = className == QLatin1String("DNGraphicsNode");
    isDVD_ = className == QLatin1String("DNDVDNode");
    isMovies_ = className == QLatin1String("DNFileNode");

    mediaNode_ = node;
    const auto profile = node ? node->curProfileOfSelectTrack() : nullptr;
    // The item's own profile stays unchanged until onProfileConfigureExit hands this copy back.
    parser_ = profile ? profile->copy() : nullptr;

    wainning_->hide();
    // A size typed for the previous item never carries over to this one.
    customed_ = false;
    const auto resolution = parser_ ? parser_->videoResolution() : nullptr;
    if (resolution && !resolution->values().isEmpty() && !resolution->currentValue().isEmpty()) {
        const QString current = resolution->currentValue();
        // A current size that is not in the profile's list must have been typed. With a list of
        // "640x480" and "1280x720", a stored "700x400" opens the custom inputs.
        customed_ = !resolution->values().contains(current);
        showCustomSizeInputs(customed_);
        // State 0 stands for a custom size in use and state 1 for a size from the list, here and
        // in the other places that set it.
        makeCstmButton_->setState(customed_ ? 0 : 1);
        if (isDVD_ || isMovies_) {
            // The inputs start from the source track's size, and a stored custom size then
            // replaces it. The node is not null here, since parser_ was taken from it.
            const QSizeF size = node->resolutionOfSelectedVideoTrack();
            newWidth_ = int(size.width());
            newHeight_ = int(size.height());
            const QStringList parts = splitAtX(current);
            if (customed_ && parts.size() >= 2) {
                newWidth_ = NXIntValue(parts.at(0));
                newHeight_ = NXIntValue(parts.at(1));
            }
        }
    } else {
        showCustomSizeInputs(false);
        makeCstmButton_->setState(1);
    }
    emit profileMainAffectingChanged();
}

int NXProfileController::kindOfNode() const
{
    // Without an item the answer is 2, the same as for an item that is not a DVD source.
    return mediaNode_ && mediaNode_->isDVDSource() ? 1 : 2;
}

void NXProfileController::showCustomSizeInputs(bool custom)
{
    popupResolution_->setVisible(!custom);
    resolutionInputContainer_->setVisible(custom);
}

void NXProfileController::beginSheetAtWindow(QWidget *window)
{
    // Has to run before the size is taken, because its change signal reloads the bindings the size
    // hint depends on.
    onProfileConfigureEnter();
    if (!window)
        settingPanel_->setWindowModality(Qt::ApplicationModal);
    // Every row of this profile at its full height: a profile shows other rows than the last
    // one, and the faces of some languages have taller lines. (The panel's own minimum, worked
    // out for the wrapped description, can fall short of that.)
    settingPanel_->ensurePolished();
    settingPanel_->resize(settingPanel_->sizeHint().expandedTo(settingPanel_->minimumSize()));
    NXWindowPlacement::openSheet(settingPanel_, window);
}

void NXProfileController::onProfileConfigureEnter()
{
    const auto quality = parser_ ? parser_->videoQuality() : nullptr;
    // rebuildBitrateChoooseList overwrites the current bitrate with the recommended one, so the
    // old value is saved first.
    const QString kept = quality ? quality->currentValue() : QString();
    rebuildBitrateChoooseList();
    // A CBR bitrate the item already had survives the rebuild.
    if (quality)
        setBitrateValue(kept);
    emit profileMainAffectingChanged();
}

void NXProfileController::rebuildBitrateChoooseList()
{
    // Emptied before the check, so a profile without video quality does not keep the previous
    // profile's list.
    bitrateLists_.clear();
    const auto quality = parser_ ? parser_->videoQuality() : nullptr;
    if (!quality)
        return;
    const QStringList &phases = quality->videoBitratePhases();
    // A missing phase counts as 0 and does not read past the end of the list.
    auto phase = [&](int i) { return i < phases.size() ? NXFloatValue(phases.at(i)) : 0.0f; };
    const float p0 = phase(0);
    const float p1 = phase(1);
    const float p2 = phase(2);
    // Adds one step above the highest phase, half as far again as the last gap. Phases 800, 1200
    // and 2000 give 2000 + 800 * 0.5 = 2400.
    const float extra = p2 + (p2 - p1) * 0.5f;

    QSizeF target;
    // The recommendation needs the real output size: the typed size in custom mode, the source
    // track's size for a "keep" value, and otherwise the width and height in the chosen text.
    if (customed_) {
        target = QSizeF(newWidth_, newHeight_);
    } else {
        const QString current = currentOf(parser_->videoResolution());
        if (current.startsWith(QLatin1String("keep"))) {
            target = mediaNode_ ? mediaNode_->resolutionOfSelectedVideoTrack() : QSizeF();
        } else {
            const QStringList parts = splitAtX(current);
            target = QSizeF(NXFloatValue(parts.value(0)), NXFloatValue(parts.value(1)));
        }
    }
    // The item makes the recommendation when there is one. Otherwise the profile does, with no
    // source to go by.
    const float r = mediaNode_ ? mediaNode_->recommendBitrate(*parser_, target)
                               : parser_->recommendBitrate(nullptr, target);

    bitrateEdit_->setMinValue(quality->minVideoBitrate());
    bitrateEdit_->setMaxValue(quality->maxVideoBitrate());

    QStringList entries;
    // Duplicates are dropped by their rounded text, so 1200 and 1200.3 make one entry. With a
    // recommendation of 1000 and the phases 800, 1200 and 2000, the sorted list is 800K, 1000K,
    // 1200K, 2000K, 2400K.
    for (const float value : {r, p0, p1, p2, extra}) {
        const QString text = QString::asprintf("%.0fK", double(value));
        if (!entries.contains(text))
            entries << text;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString &a, const QString &b) { return CompareByIntValue(a, b) < 0; });
    bitrateLists_ = entries;
    bitrateEdit_->setDefaultValue(int(r));
    // Makes the recommendation the current bitrate, though setBitrateValue ignores it unless the
    // model is 1. Callers that want to keep the old value must save it and set it again.
    setBitrateValue(QString::asprintf("%.0f", double(r)));
}

void NXProfileController::setBitrateModelIndex(int model)
{
    const auto quality = parser_ ? parser_->videoQuality() : nullptr;
    if (!quality)
        return;
    // Set before the rebuild, because setBitrateValue checks the model and would otherwise drop
    // the recommended value.
    quality->setCurBitrateModel(model);
    if (model == 1)
        rebuildBitrateChoooseList();
    emit profileMainAffectingChanged();
}

int NXProfileController::bitrateModelIndex() const
{
    const auto quality = parser_ ? parser_->videoQuality() : nullptr;
    // Returns 0 when the profile or its quality field is missing, so a non-zero result also tells
    // callers that both exist.
    return quality ? quality->curBitrateModel() : 0;
}

bool NXProfileController::canEditCVBR() const
{
    const auto quality = parser_ ? parser_->videoQuality() : nullptr;
    return quality && quality->canEditCVCBR();
}

QString NXProfileController::bitrateValue() const
{
    // Past this check the model is not 0, which means parser_ is not null and has a quality field.
    if (bitrateModelIndex() == 0)
        return QStringLiteral("Smart Match");
    return currentOf(parser_->videoQuality()) + QLatin1Char('K');
}

void NXProfileController::setBitrateValue(const QString &text)
{
    if (bitrateModelIndex() != 1)
        return;
    QString value = text;
    // The profile stores the bare number: "1500K" is kept as "1500", and bitrateValue puts the K
    // back.
    if (value.endsWith(QLatin1Char('K')))
        value.chop(1);
    setCurrentOf(parser_->videoQuality(), value);
}

void NXProfileController::makeResolutionCustomer()
{
    if (customed_) {
        showCustomSizeInputs(false);
    } else {
        // Starts the inputs from the chosen list size. A value without an x, which has no numbers
        // to offer, leaves the previous ones in place.
        const QStringList parts = splitAtX(valueOfVideoRsltion());
        if (parts.size() >= 2) {
            newWidth_ = NXIntValue(parts.at(0));
            newHeight_ = NXIntValue(parts.at(1));
        }
        showCustomSizeInputs(true);
    }
    // Flipped after the branch above has used the old state. The typed size stays in newWidth_ and
    // newHeight_, and the profile's resolution is not changed until onProfileConfigureExit.
    customed_ = !customed_;
    makeCstmButton_->setState(customed_ ? 0 : 1);
    emit profileMainAffectingChanged();
}

void NXProfileController::leaveCustomSize()
{
    // Leaves the profile's resolution alone and emits no signal, so callers announce the change
    // themselves once they have finished.
    makeCstmButton_->setState(1);
    showCustomSizeInputs(false);
    customed_ = false;
}

QString NXProfileController::resolutionWidthChange() const
{
    return QString::asprintf("%d", newWidth_);
}

void NXProfileController::setResolutionWidthChange(const QString &text)
{
    newWidth_ = NXIntValue(text);
    // The recommended bitrate depends on the size, so the list follows each edit. This also
    // replaces the current bitrate with the new recommendation.
    if (bitrateModelIndex() == 1)
        rebuildBitrateChoooseList();
}

QString NXProfileController::resolutionHeightChange() const
{
    return QString::asprintf("%d", newHeight_);
}

void NXProfileController::setResolutionHeightChange(const QString &text)
{
    newHeight_ = NXIntValue(text);
    if (bitrateModelIndex() == 1)
        rebuildBitrateChoooseList();
}

void NXProfileController::OKClick()
{
    // Applies the profile before the sheet closes. Afterwards the controller holds neither item
    // nor profile.
    onProfileConfigureExit();
    endSheet();
}

void NXProfileController::onProfileConfigureExit()
{
    if (parser_) {
        // Recorded before the custom size is written: the catalogue keeps the list resolution.
        profileManager().recordCurrentUsingProfile(parser_.get(), profileChooseController()->profileType());
        const auto resolution = parser_->videoResolution();
        // A typed size is written only if both sides are between 1 and 9999. For 0 by 480 the
        // resolution already in the profile stands.
        if (customed_ && resolution && newWidth_ >= 1 && newWidth_ <= 9999 && newHeight_ >= 1 && newHeight_ <= 9999)
            resolution->setCurrentValue(QString::asprintf("%dx%d", newWidth_, newHeight_));
        if (mediaNode_)
            mediaNode_->setCurProfileOfSelectTrack(parser_);
    }
    // Must follow the write-back, because it clears both mediaNode_ and parser_.
    setMediaNode(DNProfileProtocolPtr());
    sendNotification();
    bitrateLists_.clear();
}

void NXProfileController::sendNotification()
{
    DNNotificationCenter::defaultCenter().enqueueNotification(kNXMediaTableViewRefreshAllCells, QVariant(),
                                                              QVariantMap(), kRefreshDelayMs);
}

void NXProfileController::CanelClick()
{
    onProfileConfigureCancel();
    endSheet();
}

void NXProfileController::onProfileConfigureCancel()
{
    // All edits were made on the copy, so dropping it is enough to undo them.
    setMediaNode(DNProfileProtocolPtr());
}

void NXProfileController::endSheet()
{
    // OK and Cancel both end with Accepted, so the dialog's result does not tell them apart.
    if (settingPanel_->isVisible())
        settingPanel_->done(QDialog::Accepted);
    settingPanel_->hide();
}

void NXProfileController::Apply2AllClick()
{
    DNPostApplyToAllProfile(parser_);
}

void NXProfileController::restoreDefaultClick()
{
    // Comes first because the rebuild below would otherwise take the typed size in place of the
    // restored one.
    leaveCustomSize();
    if (parser_)
        parser_->resetValue();
    if (bitrateModelIndex() == 1)
        rebuildBitrateChoooseList();
    emit profileMainAffectingChanged();
}

void NXProfileController::profileButtonClick()
{
    NXProfileChooserController *chooser = profileChooseController();
    chooser->setProfileType(kindOfNode());
    // setProfileType returns early when the kind is unchanged, so the selection is reset
    // explicitly.
    chooser->resetDefault();
    chooser->setCancelButtonHidden(false);
    chooser->showProfileChooseListAtWindow(settingPanel_);
    // Tells medioProfileDidChooseAndExit that the choice belongs in the open settings panel and is
    // not yet final.
    onlyPresentChooser_ = false;
}

void NXProfileController::presentProfileChooseAttectToWindow(QWidget *window)
{
    NXProfileChooserController *chooser = profileChooseController();
    // Without an item the chooser keeps the kind it has, for example one given through
    // setChooserShowType.
    if (mediaNode_)
        chooser->setProfileType(kindOfNode());
    chooser->showProfileChooseListAtWindow(window);
    chooser->resetDefault();
    // There is no settings panel in this case, so the choice is applied to the item as soon as it
    // is made.
    onlyPresentChooser_ = true;
}

void NXProfileController::setCancelButtonHidden(bool hidden)
{
    profileChooseController()->setCancelButtonHidden(hidden);
}

void NXProfileController::setChooserShowType(int kind)
{
    profileChooseController()->setProfileType(kind);
}

void NXProfileController::setChooserDoneAction(std::shared_ptr<NXAction> action)
{
    profileChooseController()->setDoneAction(std::move(action));
}

void NXProfileController::medioProfileDidChooseAndExit(const std::shared_ptr<DNProfile> &profile)
{
    // Finishing without a selected card leaves the current profile as it was.
    if (!profile)
        return;
    if (onlyPresentChooser_) {
        // The chosen profile arrives with its own size, not one typed for the item's old profile.
        leaveCustomSize();
        parser_ = profile->copy();
        // Takes the same path as OK: the profile is recorded, written to the item if there is one,
        // and the controller is cleared.
        onProfileConfigureExit();
        return;
    }
    leaveCustomSize();
    parser_ = profile->copy();
    const auto quality = parser_->videoQuality();
    // The chosen profile may carry its own bitrate, which the rebuild would replace with the
    // recommended one. Under model 1 it is put back afterwards.
    const QString kept = quality ? quality->currentValue() : QString();
    rebuildBitrateChoooseList();
    if (quality)
        setBitrateValue(kept);
    emit profileMainAffectingChanged();
}

// --- bound values

QStringList NXProfileController::videoCodec() const { return parser_ ? valuesOf(parser_->videoCodec()) : QStringList(); }
QStringList NXProfileController::videoAspect() const { return parser_ ? valuesOf(parser_->videoAspect()) : QStringList(); }
QStringList NXProfileController::videoFrameRate() const { return parser_ ? valuesOf(parser_->videoFrameRate()) : QStringList(); }
QStringList NXProfileController::videoResolution() const { return parser_ ? valuesOf(parser_->videoResolution()) : QStringList(); }
QStringList NXProfileController::audioQulity() const { return parser_ ? valuesOf(parser_->audioQuality()) : QStringList(); }
QStringList NXProfileController::audioCodec() const { return parser_ ? valuesOf(parser_->audioCodec()) : QStringList(); }
QStringList NXProfileController::audioSRate() const { return parser_ ? valuesOf(parser_->audioSampleRate()) : QStringList(); }
QStringList NXProfileController::subtitleOptions() const { return parser_ ? valuesOf(parser_->subtitleOptions()) : QStringList(); }

// Generates a getter and setter pair for each plain field. These setters neither emit a signal nor
// rebuild the bitrate list, which is why the resolution has its own pair below.
#define NX_PROFILE_VALUE(Getter, Setter, Field)                                                     \
    QString NXProfileController::Getter() const { return parser_ ? currentOf(parser_->Field()) : QString(); } \
    void NXProfileController::Setter(const QString &value)                                         \
    {                                                                                               \
        if (parser_)                                                                                \
            setCurrentOf(parser_->Field(), value);                                                  \
    }

NX_PROFILE_VALUE(valueOfVideoCodec, setValueOfVideoCodec, videoCodec)
NX_PROFILE_VALUE(valueOfVideoAspect, setValueOfVideoAspect, videoAspect)
NX_PROFILE_VALUE(valueOfVideoFR, setValueOfVideoFR, videoFrameRate)
NX_PROFILE_VALUE(valueOfAudioQulity, setValueOfAudioQulity, audioQuality)
NX_PROFILE_VALUE(valueOfAudioCodec, setValueOfAudioCodec, audioCodec)
NX_PROFILE_VALUE(valueOfAudioSRate, setValueOfAudioSRate, audioSampleRate)
NX_PROFILE_VALUE(currentChannel, setCurrentChannel, audioChannel)
NX_PROFILE_VALUE(currentSubtitleOptions, setCurrentSubtitleOptions, subtitleOptions)
#undef NX_PROFILE_VALUE

QString NXProfileController::valueOfVideoRsltion() const
{
    return parser_ ? currentOf(parser_->videoResolution()) : QString();
}

void NXProfileController::setValueOfVideoRsltion(const QString &value)
{
    if (!parser_)
        return;
    setCurrentOf(parser_->videoResolution(), value);
    // The new resolution changes the target size, so the recommended bitrate has to be worked out
    // again.
    if (bitrateModelIndex() == 1)
        rebuildBitrateChoooseList();
}

QStringList NXProfileController::audioChannel() const
{
    const auto field = parser_ ? parser_->audioChannel() : nullptr;
    if (!field)
        return {};
    // Without an item nothing limits the choice, as for an item without audio.
    const int available = mediaNode_ ? mediaNode_->audioChannelOfSelectTrack() : 100;
    QStringList values;
    for (const QString &value : field->values()) {
        // Offers no more channels than the selected track has. With 2 available, the values 1, 2
        // and 6 are reduced to 1 and 2.
        if (NXIntValue(value) <= available)
            values << value;
    }
    return values;
}

bool NXProfileController::canCustomizeResolution() const
{
    const auto field = parser_ ? parser_->videoResolution() : nullptr;
    return field && field->canCustom();
}

bool NXProfileController::isEnableSubtitleOptions() const
{
    const auto field = parser_ ? parser_->subtitleOptions() : nullptr;
    // The subtitle choice is enabled by the same canCustom flag that allows a custom size on the
    // resolution field.
    return field && field->canCustom();
}

bool NXProfileController::isVideoCopy() const { return parser_ && parser_->isVideoCopy(); }
bool NXProfileController::isAudioCopy() const { return parser_ && parser_->isAudioCopy(); }

QString NXProfileController::videoStatusString() const
{
    if (!parser_)
        return QString(QLatin1String(""));
    // Tested before the copy case, so a profile without a video codec field is reported as having
    // no video even if it is also marked as a copy.
    if (!parser_->videoCodec())
        return tr("Disable Video Track");
    if (parser_->isVideoCopy())
        return tr("Video Codec: Keep original video");
    return QString(QLatin1String(""));
}

QString NXProfileController::description() const { return parser_ ? parser_->deviceDescription() : QString(); }
QString NXProfileController::profileTitle() const { return parser_ ? parser_->title() : QString(); }
bool NXProfileController::twopassProfileConfig() const { return parser_ && parser_->isTwoPassEncode(); }
bool NXProfileController::enableTwopassEncode() const { return parser_ && parser_->userEnableTwopassCode(); }

void NXProfileController::setEnableTwopassEncode(bool enable)
{
    // Without a profile the choice is not remembered, and enableTwopassEncode goes on returning
    // false.
    if (parser_)
        parser_->setUserEnableTwopassCode(enable);
}
