/*
 * Builds the title and the tree of key and value rows that describe one media-list entry.
 * forNode() picks the builder by the exact type of the entry: a file gets a general group followed
 * by a group for each stream, a DVD a general group followed by a group for each selected title,
 * with the title's tracks nested inside. Missing data does not stop a build; it shows as an empty
 * value, a zero rate or "Unknown". The functions keep no state, so a result is a snapshot and has
 * to be built again when the entry changes.
 */
#include "NXFloatInfoContent.h"

#include "core/model/NXMediaType.h"
#include "core/util/DNTimeText.h"
#include "dvd/DNDVDNode.h"
#include "dvd/DNDVDTExtSubtitle.h"
#include "dvd/DNDVDTitle.h"
#include "dvd/file/DNFileNode.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <typeinfo>

namespace {

// Labels of a file item go through the translation table; a DVD's stay as written except
// its "Title %d".
struct Localised
{
    Q_DECLARE_TR_FUNCTIONS(NXFloatInfoWindowController)
};

QString languageText(const QString &language, const QString &unknown)
{
    // Anything shorter than two characters counts as no language: "" and "e" give the unknown
    // text, "en" is kept. Subtitle formats go through the same test.
    return language.size() < 2 ? unknown : language;
}

QString kbps(int bitRate)
{
    // Bits per second are divided by 1000 and rounded to a whole number: 127600 gives "128 Kbps".
    // A zero or negative rate, as for a stream whose rate is not known, gives "0 Kbps".
    return QString::asprintf("%.f Kbps", bitRate > 0 ? bitRate / 1000.0 : 0.0);
}

QString lastPathComponent(const QString &path)
{
    QString trimmed = path;
    // QFileInfo::fileName() is empty for a path that ends in a slash, so a folder such as
    // "/media/DISC/" is trimmed first and gives "DISC". The size test stops at a lone "/", which
    // is left as it is and has no file name.
    while (trimmed.size() > 1 && trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    return QFileInfo(trimmed).fileName();
}

NXFloatInfoContent fileContent(const DNFileNode &file)
{
    const QString unknown = Localised::tr("Unknown");
    NXFloatInfoContent content;
    content.title = lastPathComponent(file.path());
    // An audio-only file has no video track to take the duration from: its first audio track's.
    QString duration;
    // The video track comes first even when there is audio as well. With neither, the duration
    // stays empty and its row is still shown.
    if (!file.videoTracks().isEmpty())
        duration = file.videoTracks().first()->durationString;
    else if (!file.audioTracks().isEmpty())
        duration = file.audioTracks().first()->durationString;
    content.rows << NXObjKV::group(Localised::tr("General"),
                                   {NXObjKV::kvWithKey(Localised::tr("Total Video Streams"), QString::number(file.videoTracks().size())),
                                    NXObjKV::kvWithKey(Localised::tr("Total Audio Streams"), QString::number(file.audioTracks().size())),
                                    NXObjKV::kvWithKey(Localised::tr("Total Subtitle Streams"), QString::number(file.subtitleTracks().size())),
                                    NXObjKV::kvWithKey(Localised::tr("Duration"), duration)});
    // Streams are numbered from 1 within their own kind, so the counter starts again before the
    // audio and the subtitle loops.
    int n = 0;
    for (const DNTVideoPtr &video : file.videoTracks())
        content.rows << NXObjKV::group(Localised::tr("Video %1").arg(++n),
                                       {NXObjKV::kvWithKey(Localised::tr("Video Codec"), video->codec),
                                        NXObjKV::kvWithKey(Localised::tr("Stream BitRate"), kbps(video->bitRate)),
                                        NXObjKV::kvWithKey(Localised::tr("Frame Size"), Localised::tr("%1x%2 pixels").arg(video->width).arg(video->height)),
                                        NXObjKV::kvWithKey(Localised::tr("Aspect Ratio"), video->aspectRatio),
                                        NXObjKV::kvWithKey(Localised::tr("Frame Rate"), QString::asprintf("%.2f fps", video->fps))});
    n = 0;
    for (const DNTAudioPtr &audio : file.audioTracks())
        content.rows << NXObjKV::group(Localised::tr("Audio %1").arg(++n),
                                       {NXObjKV::kvWithKey(Localised::tr("Audio Codec"), audio->codec),
                                        NXObjKV::kvWithKey(Localised::tr("Channels"), QString::number(audio->channel)),
                                        NXObjKV::kvWithKey(Localised::tr("Stream BitRate"), kbps(audio->bitRate)),
                                        NXObjKV::kvWithKey(Localised::tr("Language"), languageText(audio->language, unknown))});
    n = 0;
    for (const DNTSubtitlePtr &subtitle : file.subtitleTracks())
        content.rows << NXObjKV::group(Localised::tr("Subtitle %1").arg(++n),
                                       {NXObjKV::kvWithKey(Localised::tr("Format"), languageText(subtitle->format, unknown)),
                                        NXObjKV::kvWithKey(Localised::tr("Language"), languageText(subtitle->language, unknown))});
    return content;
}

NXObjKV titleRow(const DNDVDTitle &title)
{
    const QString unknown = QStringLiteral("Unknown");
    QList<NXObjKV> rows;
    // The title may have no selected video track. The codec and resolution rows then stay in place
    // with empty values, so the layout is the same for every title.
    const DNDVDTVideoPtr video = title.selectedVideoTrack();
    rows << NXObjKV::kvWithKey(QStringLiteral("Codec"), video ? video->videoCodec() : QString())
         << NXObjKV::kvWithKey(QStringLiteral("Resolution"),
                               video ? QString::asprintf("%.0fx%.0f", video->videoResolution().width(),
                                                         video->videoResolution().height())
                                     : QString())
         << NXObjKV::kvWithKey(QStringLiteral("Duration"), DNTimeStringFromSeconds(title.length()));
    int n = 0;
    for (const DNDVDTAudioPtr &audio : title.audioTracks())
        rows << NXObjKV::group(QStringLiteral("Audio %1").arg(++n),
                               {NXObjKV::kvWithKey(QStringLiteral("Codec"), audio->audioCodec()),
                                NXObjKV::kvWithKey(QStringLiteral("Channels"), QString::number(audio->channel())),
                                NXObjKV::kvWithKey(QStringLiteral("Language"), languageText(audio->audioLang(), unknown))});
    n = 0;
    for (const DNDVDTSubtitlePtr &subtitle : title.subtitleTracks()) {
        // The user's own subtitle files are not part of the disc.
        if (std::dynamic_pointer_cast<DNDVDTExtSubtitle>(subtitle))
            continue;
        // The number goes up after the skip above, so the labels have no gaps: a disc track, a
        // user's file and another disc track give "Subtitle 1" and "Subtitle 2". The Index row
        // carries the track's own index, which can differ from that number.
        rows << NXObjKV::group(QStringLiteral("Subtitle %1").arg(++n),
                               {NXObjKV::kvWithKey(QStringLiteral("Index"), QString::number(subtitle->index())),
                                NXObjKV::kvWithKey(QStringLiteral("Language"), languageText(subtitle->subtitleName(), unknown))});
    }
    // The group is labelled with the title's number on the disc, not its place among the selected
    // ones: with only title 3 selected, the outline shows "Title 3".
    return NXObjKV::group(Localised::tr("Title %1").arg(title.titleNumber()), rows);
}

NXFloatInfoContent dvdContent(const DNDVDNode &dvd)
{
    NXFloatInfoContent content;
    const QString source = dvd.sourceInfo() ? dvd.sourceInfo()->path() : QString();
    content.title = lastPathComponent(source);
    // Titles are named by their number on the disc, as the output names and the reasons name them.
    int mainTitle = dvd.titles().isEmpty() ? 1 : dvd.titles().first()->titleNumber();
    for (const DNDVDTitlePtr &title : dvd.titles()) {
        // Tested before the selection, so the main title is reported even when it is not selected
        // itself. If several titles carry the flag, the last one wins.
        if (title->isMainTitle())
            mainTitle = title->titleNumber();
        if (title->isSelected())
            content.rows << titleRow(*title);
    }
    // Put in front after the loop because the main title is known only once the titles have been
    // walked.
    content.rows.prepend(NXObjKV::group(QStringLiteral("General"),
                                        {NXObjKV::kvWithKey(QStringLiteral("Source"), source),
                                         NXObjKV::kvWithKey(QStringLiteral("Titles"), QString::number(dvd.children().size())),
                                         NXObjKV::kvWithKey(QStringLiteral("MainTitle"), QString::number(mainTitle))}));
    return content;
}

} // namespace

NXFloatInfoContent NXFloatInfoContent::forNode(const NXMediaNodePtr &node)
{
    if (!node)
        return NXFloatInfoContent();
    const NXBasicMediaNode &entry = *node;
    // typeid on a reference to a polymorphic object gives its real type, and the comparison is
    // exact: a class derived from DNFileNode does not match, where a dynamic_cast would let it
    // through. The exact match is also what makes the static_cast valid.
    if (typeid(entry) == typeid(DNFileNode))
        return fileContent(static_cast<const DNFileNode &>(entry));
    if (typeid(entry) == typeid(DNDVDNode))
        return dvdContent(static_cast<const DNDVDNode &>(entry));
    return NXFloatInfoContent();
}

bool NXFloatInfoHidesForMediaType(int mediaType)
{
    // The window controller asks this before it builds any content, so for these types it hides
    // instead of showing an empty outline.
    return mediaType == NXMediaTypeGraphics || mediaType == NXMediaTypeDVDTitle || mediaType == NXMediaTypeFileGroup;
}
