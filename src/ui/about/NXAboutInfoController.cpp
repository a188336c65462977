/*
 * Builds the about panel once, in the constructor, and keeps it hidden between showings.
 * buildPanel places the widgets by hand at fixed positions, but leaves the build date and title
 * empty; updateStatus fills them, so showWithInWindow calls it before the panel starts its own
 * event loop. During that loop the clicks arrive in the slots here: OK ends it, while the two
 * links hand over to the web and mail helpers and leave it running.
 */
#include "NXAboutInfoController.h"

#include "core/util/DNBuildDate.h"
#include "core/util/DNSystemActions.h"
#include "core/util/DNSystemInfo.h"
#include "ui/controls/DNImageNamed.h"
#include "ui/controls/DNLinkButton.h"
#include "ui/scripting/NXAppleScriptHandle.h"
#include "ui/transition/NXWindowPlacement.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace {
const char *const kHomePage = "www.harnvale.com/talvane/";
const char *const kJapaneseHomePage = "www.harnvale.com/jp/talvane/";
const char *const kSupportAddress = "support@harnvale.com";

constexpr int kPanelWidth = 440;
constexpr int kPanelHeight = 330;
// The title line's bottom edge lies this far below the panel's top.
constexpr int kTitleBottom = 40;
} // namespace

NXAboutInfoController::NXAboutInfoController(QObject *parent) : QObject(parent)
{
    buildPanel();
}

NXAboutInfoController::~NXAboutInfoController()
{
    // The panel is created without a parent, so it is deleted here, and its labels and buttons go
    // with it as children. If it has already been destroyed, the QPointer is null and the delete
    // does nothing.
    delete aboutPanel_.data();
}

void NXAboutInfoController::buildPanel()
{
    aboutPanel_ = new QDialog;
    aboutPanel_->setObjectName(QStringLiteral("NXAboutPanel"));
    aboutPanel_->setWindowTitle(tr("About %1").arg(DNApplicationName()));
    aboutPanel_->setFixedSize(kPanelWidth, kPanelHeight);

    titleAndVersion_ = new QLabel(aboutPanel_);
    QFont titleFont = titleAndVersion_->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    titleAndVersion_->setFont(titleFont);

    buildDate_ = new QLabel(aboutPanel_);
    buildDate_->setAlignment(Qt::AlignCenter);
    buildDate_->setGeometry(20, kTitleBottom + 8, kPanelWidth - 40, 20);
    buildDate_->setStyleSheet(QStringLiteral("color: #5b606a;"));

    picture_ = new QLabel(aboutPanel_);
    const QPixmap logo = DNImageNamed(QStringLiteral("our_company.png"));
    const QSize pictureSize(224, 126);
    picture_->setGeometry((kPanelWidth - pictureSize.width()) / 2, 84, pictureSize.width(), pictureSize.height());
    // Scaling a null pixmap makes Qt print a warning, so a logo that did not load leaves the label
    // empty.
    if (!logo.isNull())
        picture_->setPixmap(logo.scaled(pictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    homeButton_ = new DNLinkButton(buttonHomePageString(), aboutPanel_);
    supportButton_ = new DNLinkButton(buttonSupportString(), aboutPanel_);
    int y = 222;
    for (DNLinkButton *link : {homeButton_, supportButton_}) {
        const QSize hint = link->sizeHint();
        link->setGeometry((kPanelWidth - hint.width()) / 2, y, hint.width(), hint.height());
        y += hint.height() + 6;
    }
    connect(homeButton_, &QPushButton::clicked, this, &NXAboutInfoController::homeClick);
    connect(supportButton_, &QPushButton::clicked, this, &NXAboutInfoController::contactClick);

    okButton_ = new QPushButton(tr("OK"), aboutPanel_);
    okButton_->setDefault(true);
    // At least 86 wide, but wider if the translated text needs it; the zero height leaves the
    // hint's own height in force.
    const QSize okSize(okButton_->sizeHint().expandedTo(QSize(86, 0)));
    okButton_->setGeometry(kPanelWidth - okSize.width() - 16, kPanelHeight - okSize.height() - 14, okSize.width(),
                           okSize.height());
    connect(okButton_, &QPushButton::clicked, this, &NXAboutInfoController::OKClick);
}

void NXAboutInfoController::showWithInWindow(QWidget *window)
{
    updateStatus();
    NXWindowPlacement::attachSheet(aboutPanel_, window);
    aboutPanel_->exec();
}

void NXAboutInfoController::OKClick()
{
    aboutPanel_->done(QDialog::Accepted);
}

QString NXAboutInfoController::homePageForLanguage(const QString &firstLanguage)
{
    // The whole string is compared, so only a bare "ja" selects the Japanese page; "ja-JP" would
    // get the general one.
    return QString::fromLatin1(firstLanguage == QLatin1String("ja") ? kJapaneseHomePage : kHomePage);
}

void NXAboutInfoController::homeClick()
{
    DNOpenWebPage(homePageForLanguage(DNFirstPreferredLanguage()));
}

void NXAboutInfoController::contactClick()
{
    // The recipient is the button's own text, so the address shown and the address written to
    // cannot differ.
    NXAppleScriptHandle::sendEmailWithMail(buttonSupportString(), DNSupportMailTitle(), {}, QString());
}

void NXAboutInfoController::updateStatus()
{
    buildDate_->setText(DNBuildDateText());
    titleAndVersion_->setText(QStringLiteral("%1 %2").arg(DNApplicationName(), DNApplicationVersion()));
    titleAndVersion_->adjustSize();
    // A title wider than the panel is held inside it and centred all the same.
    const int width = qMin(titleAndVersion_->width(), kPanelWidth - 16);
    // The label must have its new size first, as both edges follow from it: a title 300 wide and
    // 24 high goes to x = 70, y = 16, which keeps its bottom at 40.
    titleAndVersion_->setGeometry((kPanelWidth - width) / 2, kTitleBottom - titleAndVersion_->height(), width,
                                  titleAndVersion_->height());
}

QString NXAboutInfoController::buttonHomePageString() const
{
    return QString::fromLatin1(kHomePage);
}

QString NXAboutInfoController::buttonSupportString() const
{
    return QString::fromLatin1(kSupportAddress);
}
