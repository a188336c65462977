#pragma once

// The shipped DVD profiles in sets whose builders give the engines the same words: a test that
// converts every profile converts each set once, and ctest runs the sets side by side.

#include "DriverTestSupport.h"
#include "ShippedProfiles.h"

#include "convert/registry/ArgvAssemblerRegistry.h"
#include "dvd/DNDVDNode.h"

#include <QDir>
#include <QStringList>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace drivertest {

// The engines' words a profile's builder gives for the title at titleIndex of node, written to
// folder; empty when it gives none.
inline QStringList engineWords(const DNDVDNodePtr &node, int titleIndex, const std::shared_ptr<DNProfile> &profile,
                        const QString &folder)
{
    node->setProfile(profile);
    const QByteArray builderName = profile->argvAssembler().toUtf8();
    const ArgvAssemblerFunction builder = ArgvAssemblerForName(builderName.constData());
    if (!builder)
        return {};
    VideoConvertOptions options = MakeVideoConvertOptions();
    if (!SetOptionText(options.outputDirectory, folder))
        return {};
    const ArgumentPtr argument(builder(node.get(), titleIndex, options));
    return argument ? ArgumentList(argument.get()) : QStringList();
}

inline std::shared_ptr<DNProfile> shippedDvdProfile(const std::string &file)
{
    return DNProfile::parserFromContentOfFile(QDir(DNProfileFolderOfType(DNProfileKindDVD)).filePath(QString::fromStdString(file)));
}

// A title like the one converted (PAL, 4 s, an AC-3 and an MPEG audio track), made without the
// disc: the tests are listed before the test discs are authored.
inline DNDVDNodePtr titleLikeTheConverted()
{
    auto video = std::make_shared<DNDVDTVideo>();
    video->setVideoResolution(QSizeF(720, 576));
    video->setVideoAspect(QSizeF(4, 3));
    auto title = std::make_shared<DNDVDTitle>();
    title->videoTracks() << video;
    title->setLength(4);
    const char *const codecs[] = {"ac3", "mpeg1"};
    for (int i = 0; i < 2; ++i) {
        auto track = std::make_shared<DNDVDTAudio>();
        track->setAudioCodec(QString::fromLatin1(codecs[i]));
        track->setAudioLang(QStringLiteral("English"));
        track->setChannel(2);
        track->setIndex(i);
        title->audioTracks() << track;
    }
    title->setting()->setVolume(100);
    return DNDVDNode::dvdNodeWithData({title}, NXDVDSourceInfo::sourceInfoWithPath(QStringLiteral("/discs/pal")));
}

// The shipped DVD profiles, those whose builders give the same words on such a title together, in
// the order of the first of each.
inline std::vector<std::vector<std::string>> profilesBySameWords()
{
    const DNDVDNodePtr node = titleLikeTheConverted();
    std::vector<std::vector<std::string>> sets;
    std::map<QStringList, std::size_t> setOfWords;
    for (const std::string &file : shippedProfileFiles(DNProfileKindDVD)) {
        QStringList words = engineWords(node, 0, shippedDvdProfile(file), QStringLiteral("/out"));
        // A profile whose builder gives nothing here has a set of its own.
        if (words.isEmpty())
            words << QString::fromStdString(file);
        const auto found = setOfWords.find(words);
        if (found != setOfWords.end()) {
            sets[found->second].push_back(file);
            continue;
        }
        setOfWords.emplace(words, sets.size());
        sets.push_back({file});
    }
    return sets;
}

} // namespace drivertest
