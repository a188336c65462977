#include "support/discdamage.h"

#include "support/fixturecopy.h"

#include <QFile>

namespace testsupport {
namespace {
constexpr qint64 kSector = 2048;

bool editFiles(const QString &disc, std::initializer_list<const char *> names, const std::function<void(QByteArray &)> &edit)
{
    for (const char *name : names) {
        QFile file(disc + QLatin1String(name));
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray bytes = file.readAll();
        edit(bytes);
        if (!file.seek(0) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// Sends every part of the title set's title n to program chain 99, which the set does not have.
void sendTitleToAMissingChain(QByteArray &ifo, int n)
{
    // The table of titles (its sector at 0xC8): a count, the table's last byte, then an offset
    // per title to its parts, 4 bytes each, the program chain number first.
    const qint64 table = qint64(ifoWord32(ifo, 0xC8)) * kSector;
    const int titles = ifoWord16(ifo, table);
    const qint64 first = table + ifoWord32(ifo, table + 8 + 4 * (n - 1));
    const qint64 end = n < titles ? table + ifoWord32(ifo, table + 8 + 4 * n) : table + ifoWord32(ifo, table + 4) + 1;
    for (qint64 part = first; part + 4 <= end; part += 4) {
        ifo[part] = 0;
        ifo[part + 1] = 99;
    }
}
} // namespace

quint16 ifoWord16(const QByteArray &bytes, qint64 at)
{
    return quint16(quint8(bytes.at(at))) << 8 | quint8(bytes.at(at + 1));
}

quint32 ifoWord32(const QByteArray &bytes, qint64 at)
{
    return quint32(quint8(bytes.at(at))) << 24 | quint32(quint8(bytes.at(at + 1))) << 16
        | quint32(quint8(bytes.at(at + 2))) << 8 | quint32(quint8(bytes.at(at + 3)));
}

bool editTitleSetInfo(const QString &disc, const std::function<void(QByteArray &)> &edit)
{
    return editFiles(disc, {"/VIDEO_TS/VTS_01_0.IFO", "/VIDEO_TS/VTS_01_0.BUP"}, edit);
}

bool editTitleSetIfoOnly(const QString &disc, const std::function<void(QByteArray &)> &edit)
{
    return editFiles(disc, {"/VIDEO_TS/VTS_01_0.IFO"}, edit);
}

void sendTitle3ToChain2(QByteArray &ifo)
{
    // The table of titles at the sector the word at 0xC8 gives: 4 bytes a title after an 8-byte
    // head, each the offset of the title's first part, whose program chain number comes first.
    const qint64 table = qint64(ifoWord32(ifo, 0xC8)) * kSector;
    const qint64 title3 = table + ifoWord32(ifo, table + 8 + 2 * 4);
    ifo[title3] = 0;
    ifo[title3 + 1] = 2;
}

QString copyTitleSetsDiscLeavingOut(int n, const QString &destinationDir)
{
    const QString copy = copyFixture(QStringLiteral("titlesets/pal"), destinationDir);
    if (copy.isEmpty() || !editTitleSetInfo(copy, [n](QByteArray &ifo) { sendTitleToAMissingChain(ifo, n); }))
        return QString();
    return copy;
}

bool placeTitleSetCellsPastAnyDisc(const QString &disc)
{
    return editTitleSetInfo(disc, [](QByteArray &ifo) {
        // The program chains (table at the sector the word at 0xCC gives): each chain's cells,
        // 24 bytes each from the offset at 0xE8 of the chain, the last sector at 20.
        const qint64 chains = qint64(ifoWord32(ifo, 0xCC)) * kSector;
        for (int chain = 0; chain < ifoWord16(ifo, chains); ++chain) {
            const qint64 at = chains + ifoWord32(ifo, chains + 8 + 8 * chain + 4);
            const qint64 cells = at + ifoWord16(ifo, at + 0xE8);
            for (int cell = 0; cell < quint8(ifo.at(at + 3)); ++cell)
                ifo[cells + 24 * cell + 20] = 0x55;
        }
        // The cell address table (at the sector the word at 0xE0 gives): 12 bytes a cell after
        // an 8-byte head, the last sector at 8.
        const qint64 addresses = qint64(ifoWord32(ifo, 0xE0)) * kSector;
        const qint64 count = (qint64(ifoWord32(ifo, addresses + 4)) + 1 - 8) / 12;
        for (qint64 cell = 0; cell < count; ++cell)
            ifo[addresses + 8 + 12 * cell + 8] = 0x55;
    });
}

bool spoilVideoManagerForTheImageMaker(const QString &disc)
{
    return editFiles(disc, {"/VIDEO_TS/VIDEO_TS.IFO", "/VIDEO_TS/VIDEO_TS.BUP"}, [](QByteArray &ifo) { ifo[12] = 0x55; });
}

bool emptyTitle3ChainInTheIfoOnly(const QString &disc)
{
    return editFiles(disc, {"/VIDEO_TS/VTS_01_0.IFO"}, [](QByteArray &ifo) {
        // The third program chain of the table at the sector the word at 0xCC gives: its counts of
        // programs and cells at 2 and 3.
        const qint64 chains = qint64(ifoWord32(ifo, 0xCC)) * kSector;
        const qint64 chain3 = chains + ifoWord32(ifo, chains + 8 + 8 * 2 + 4);
        ifo[chain3 + 2] = 0;
        ifo[chain3 + 3] = 0;
    });
}

static bool putTitle3InTitleSet(const QString &disc, int set)
{
    return editFiles(disc, {"/VIDEO_TS/VIDEO_TS.IFO", "/VIDEO_TS/VIDEO_TS.BUP"}, [set](QByteArray &ifo) {
        // The table of titles (at the sector the word at 0xC4 gives): 12 bytes a title after an
        // 8-byte head, the title set's number at 6.
        const qint64 titles = qint64(ifoWord32(ifo, 0xC4)) * kSector;
        ifo[titles + 8 + 12 * 2 + 6] = char(set);
    });
}

bool putTitle3InTitleSet139(const QString &disc)
{
    return putTitle3InTitleSet(disc, 139);
}

bool putTitle3InTitleSet2(const QString &disc)
{
    return putTitle3InTitleSet(disc, 2);
}

bool renameProviderInTheVideoManagerIfoOnly(const QString &disc)
{
    // The provider's name, 32 bytes from 0x40.
    return editFiles(disc, {"/VIDEO_TS/VIDEO_TS.IFO"}, [](QByteArray &ifo) { ifo[0x40] = 'X'; });
}

bool makeAngleBlockOfTitle1(const QString &disc)
{
    return editTitleSetInfo(disc, [](QByteArray &ifo) {
        // The first chain of the table at the sector the word at 0xCC gives; its cells, 24 bytes
        // each from the offset at 0xE8 of the chain, begin with the block's mode (first 1, last
        // 3) in the top two bits and its type (angle 1) in the next two.
        const qint64 chains = qint64(ifoWord32(ifo, 0xCC)) * kSector;
        const qint64 chain1 = chains + ifoWord32(ifo, chains + 8 + 4);
        const qint64 cells = chain1 + ifoWord16(ifo, chain1 + 0xE8);
        ifo[cells] = char((ifo.at(cells) & 0x0f) | 0x50);
        ifo[cells + 24] = char((ifo.at(cells + 24) & 0x0f) | 0xd0);
    });
}

bool count139TitleSets(const QString &disc)
{
    return editFiles(disc, {"/VIDEO_TS/VIDEO_TS.IFO", "/VIDEO_TS/VIDEO_TS.BUP"}, [](QByteArray &ifo) {
        ifo[0x3E] = 0;
        ifo[0x3F] = char(139);
    });
}

} // namespace testsupport
