/*
 * Reads a DVD folder or image back through lsdvd and isoinfo and turns what they print into values
 * a test can compare. listDisc() parses title lengths and the label, videoFilesNotIn() compares
 * file contents, and imageTree() and discTree() give the two sides of a comparison of names,
 * sorted alike. The functions share no state, and a tool that fails is noticed by its missing
 * output, not by its exit status.
 */
#include "support/dvdimage.h"

#include "support/process.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace testsupport {
DiscListing listDisc(const QString &source)
{
    const auto r = runProcess(QStringLiteral("/usr/bin/lsdvd"), {source});
    DiscListing d;
    const QString text = QString::fromUtf8(r.output);
    // Lengths read as hours:minutes:seconds, so 00:01:30.500 becomes 0 * 3600 + 1 * 60 + 30.5 =
    // 90.5 s. When no line matches, lengths stays empty.
    const QRegularExpression title(QStringLiteral("^Title: \\d+, Length: (\\d+):(\\d+):(\\d+\\.\\d+)"),
                                   QRegularExpression::MultilineOption);
    for (auto it = title.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        d.lengths.push_back(m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toDouble());
    }
    d.label = QRegularExpression(QStringLiteral("Disc Title: (\\S+)")).match(text).captured(1);
    return d;
}

QStringList videoFilesNotIn(const QString &image, const QString &videoTS)
{
    QStringList problems;
    const QStringList names = QDir(videoTS).entryList(QDir::Files, QDir::Name);
    // Without this, an empty or misnamed folder would give no problems and pass as wholly copied.
    if (names.isEmpty())
        problems << videoTS + QStringLiteral(" holds no files");
    for (const QString &name : names) {
        QFile original(videoTS + QLatin1Char('/') + name);
        if (!original.open(QIODevice::ReadOnly)) {
            problems << name + QStringLiteral(": the original cannot be read");
            continue;
        }
        QProcess isoinfo;
        // Error text mixed into standard output would count as bytes of the extracted file.
        isoinfo.setProcessChannelMode(QProcess::SeparateChannels);
        isoinfo.start(QStringLiteral("/usr/bin/isoinfo"),
                      {QStringLiteral("-i"), image, QStringLiteral("-x"), QStringLiteral("/VIDEO_TS/%1;1").arg(name)});
        isoinfo.waitForFinished(120000);
        const QByteArray copy = isoinfo.readAllStandardOutput();
        const QByteArray bytes = original.readAll();
        // An extraction that printed nothing shows up here as 0 bytes in the image.
        if (copy.size() != bytes.size())
            problems << QStringLiteral("%1: %2 bytes in the image, %3 in the original").arg(name).arg(copy.size()).arg(bytes.size());
        else if (copy != bytes)
            problems << name + QStringLiteral(": other bytes in the image");
    }
    return problems;
}

QStringList imageTree(const QString &image)
{
    const ProcessResult listed = runProcess(QStringLiteral("/usr/bin/isoinfo"), {QStringLiteral("-f"), QStringLiteral("-i"), image});
    QStringList tree;
    for (QString line : QString::fromUtf8(listed.output).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (!line.startsWith(QLatin1Char('/')))
            continue;
        // "/VIDEO_TS/VIDEO_TS.BUP;1" becomes "VIDEO_TS/VIDEO_TS.BUP", the form discTree() builds.
        line = line.mid(1);
        if (line.endsWith(QLatin1String(";1")))
            line.chop(2);
        tree << line;
    }
    tree.sort();
    return tree;
}

QStringList discTree(const QString &videoTS)
{
    QStringList tree{QStringLiteral("AUDIO_TS"), QStringLiteral("VIDEO_TS")};
    for (const QString &name : QDir(videoTS).entryList(QDir::Files, QDir::Name))
        tree << QStringLiteral("VIDEO_TS/") + name;
    tree.sort();
    return tree;
}
} // namespace testsupport
