// A working file's name is replaced in an engine's words where it stands whole, by one rule for
// the companions (their engines' lines as bytes) and for the program (its reasons as text): not
// inside another name or at the end of another path, whatever the script around it; beside
// spaces, punctuation, quotes and brackets of any script.
#include "enginekit/WholeName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(WholeNames, ANameIsReplacedWhereItStandsWhole)
{
    const struct
    {
        const char *name;
        const char *text;
        const char *read;
    } cases[] = {
        {"alone", "part1.mpg", "Film.mpg"},
        {"before a colon", "part1.mpg: No space left on device", "Film.mpg: No space left on device"},
        {"at the end of a sentence", "cannot write part1.mpg.", "cannot write Film.mpg."},
        {"quoted", "cannot open 'part1.mpg'", "cannot open 'Film.mpg'"},
        {"in brackets", "(part1.mpg)", "(Film.mpg)"},
        {"in guillemets", "«part1.mpg»", "«Film.mpg»"},
        {"in German quotes", "„part1.mpg“", "„Film.mpg“"},
        {"in corner brackets", "「part1.mpg」を開けません", "「Film.mpg」を開けません"},
        {"before an ideographic comma", "part1.mpg、part1.mpg。", "Film.mpg、Film.mpg。"},
        {"between no-break spaces", "fichier\u00a0part1.mpg\u00a0: plein", "fichier\u00a0Film.mpg\u00a0: plein"},
        {"after an ellipsis", "…part1.mpg", "…Film.mpg"},
        {"twice", "part1.mpg and part1.mpg", "Film.mpg and Film.mpg"},
        {"the end of a longer name", "apart1.mpg", "apart1.mpg"},
        {"the end of a name in another script", "épart1.mpg 和part1.mpg", "épart1.mpg 和part1.mpg"},
        {"before a combining mark", "part1.mpg\u0301", "part1.mpg\u0301"},
        {"the end of another path", "/tmp/x/part1.mpg", "/tmp/x/part1.mpg"},
        {"the start of a longer name", "part1.mpg.part part1.mpg_b part1.mpgé", "part1.mpg.part part1.mpg_b part1.mpgé"},
        {"after a dot", "x.part1.mpg", "x.part1.mpg"},
        {"before a slash", "part1.mpg/x", "part1.mpg/x"},
        {"beside bytes that are no text", "\xff" "part1.mpg part1.mpg\xfe", "\xff" "part1.mpg part1.mpg\xfe"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        replaceWholeName(text, "part1.mpg", "Film.mpg");
        EXPECT_EQ(text, c.read);
    }
}

} // namespace
