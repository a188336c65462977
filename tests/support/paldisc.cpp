#include "support/paldisc.h"

#include "support/process.h"

#include <QFile>

namespace testsupport {

QString authorPalDisc(const QString &folder, const QString &work, const QString &titlesXml)
{
    const QString xml = work + QStringLiteral("/dvd.xml");
    QFile file(xml);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(QStringLiteral("<dvdauthor><vmgm><fpc>jump title 1;</fpc></vmgm><titleset><titles>%1"
                                     "</titles></titleset></dvdauthor>")
                          .arg(titlesXml)
                          .toUtf8())
            < 0)
        return xml + QStringLiteral(" cannot be written");
    file.close();
    // ffmpeg's multiplexer's sound times move back by a few milliseconds here and there, which
    // dvdauthor warns of on every pack; the title plays.
    const ProcessResult authored =
        runProcess(QStringLiteral("env"), {QStringLiteral("VIDEO_FORMAT=PAL"), QStringLiteral("dvdauthor"),
                                           QStringLiteral("-o"), folder, QStringLiteral("-x"), xml});
    if (!authored.finished || authored.exitCode != 0)
        return QStringLiteral("dvdauthor: ") + QString::fromUtf8(authored.output.right(2000));
    return {};
}

} // namespace testsupport
