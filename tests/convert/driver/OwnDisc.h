#pragma once

// A disc a test authors for itself, of a kind of title no fixture set holds: made once per test
// program, on first use, and how far each title's beeps lie from its flashes on it, read once.

#include "../engine/FlashesAndBeeps.h"

#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

namespace drivertest {

class OwnDisc
{
public:
    // author makes the disc in the folder it is given and says what went wrong; empty when nothing did.
    explicit OwnDisc(std::function<QString(const QString &folder)> author)
        : m_author(std::move(author))
    {
    }

    // The disc's folder; empty where it could not be made (the authoring's words then fail the test).
    const QString &path()
    {
        if (!m_tried) {
            m_tried = true;
            const QString said = m_author(m_folder.path());
            EXPECT_TRUE(said.isEmpty()) << said.toStdString();
            if (said.isEmpty())
                m_path = m_folder.path();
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
    QTemporaryDir m_folder;
    bool m_tried = false;
    QString m_path;
    std::map<int, flashbeepstest::BeepOffset> m_beeps;
};

} // namespace drivertest
