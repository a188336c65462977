#pragma once

// A disc a test authors for itself, of a kind of title no fixture set holds: made once per test
// program as built, on first use, and shared by the processes ctest runs its cases in
// (support/shareddisc.h), and how far each title's beeps lie from its flashes on it, read once.
// The tests only read it: one that writes into its disc must author a disc of its own.

#include "../engine/FlashesAndBeeps.h"

#include "support/shareddisc.h"

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace drivertest {

class OwnDisc
{
public:
    // author makes the disc in the folder it is given and says what went wrong; empty when nothing did.
    // The disc is named by where it is declared, so the discs of one program never meet. (The
    // builtins std::source_location stands on: clang 14 has no std::source_location with gcc's
    // library.)
    explicit OwnDisc(std::function<QString(const QString &folder)> author, const char *file = __builtin_FILE(),
                     int line = __builtin_LINE())
        : m_author(std::move(author))
        , m_name(QStringLiteral("%1-%2").arg(QFileInfo(QString::fromUtf8(file)).fileName()).arg(line))
    {
    }

    // The disc's folder; empty where it could not be made (the authoring's words then fail the test).
    const QString &path()
    {
        if (!m_tried) {
            m_tried = true;
            const testsupport::SharedDisc disc = testsupport::sharedDisc(m_name, m_author);
            EXPECT_TRUE(disc.said.isEmpty()) << disc.said.toStdString();
            m_path = disc.path;
        }
        return m_path;
    }

    // How far the beeps of title (from 1, each in a title set of its own) lie from its flashes.
    const flashbeepstest::BeepOffset &beepsOf(int title)
    {
        if (const auto found = m_beeps.find(title); found != m_beeps.end())
            return found->second;
        return m_beeps[title] = flashbeepstest::beepOffsetOf(
                   path() + QStringLiteral("/VIDEO_TS/VTS_%1_1.VOB").arg(title, 2, 10, QChar(u'0')));
    }

private:
    std::function<QString(const QString &)> m_author;
    QString m_name;
    bool m_tried = false;
    QString m_path;
    std::map<int, flashbeepstest::BeepOffset> m_beeps;
};

} // namespace drivertest
