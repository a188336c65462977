#include "enginekit/WholeName.h"

#include <algorithm>
#include <iterator>

namespace {

struct Range
{
    char32_t first;
    char32_t last;
};

// The characters beyond ASCII that stand beside a name: spaces, punctuation, quotes, brackets and
// symbols, by the Unicode blocks and characters that hold them (in order). Every other character
// (letters, digits and marks of every script) continues a name.
constexpr Range kBesideName[] = {
    {0x00A0, 0x00A9}, {0x00AB, 0x00B1}, {0x00B4, 0x00B4}, {0x00B6, 0x00B8}, {0x00BB, 0x00BB}, {0x00BF, 0x00BF},
    {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x037E, 0x037E}, {0x0387, 0x0387}, {0x055A, 0x055F}, {0x0589, 0x058A},
    {0x05BE, 0x05BE}, {0x05C0, 0x05C0}, {0x05C3, 0x05C3}, {0x05C6, 0x05C6}, {0x05F3, 0x05F4}, {0x0609, 0x060D},
    {0x061B, 0x061B}, {0x061D, 0x061F}, {0x066A, 0x066D}, {0x06D4, 0x06D4}, {0x0964, 0x0965}, {0x0970, 0x0970},
    {0x0E4F, 0x0E4F}, {0x0E5A, 0x0E5B}, {0x1680, 0x1680}, {0x2000, 0x206F}, {0x20A0, 0x20CF}, {0x2190, 0x245F},
    {0x2500, 0x2775}, {0x2794, 0x2BFF}, {0x2E00, 0x2E7F}, {0x3000, 0x3004}, {0x3008, 0x3020}, {0x3030, 0x3030},
    {0x3036, 0x3037}, {0x303D, 0x303F}, {0x30A0, 0x30A0}, {0x30FB, 0x30FB}, {0xFD3E, 0xFD3F}, {0xFE10, 0xFE19},
    {0xFE30, 0xFE6B}, {0xFF01, 0xFF0F}, {0xFF1A, 0xFF20}, {0xFF3B, 0xFF40}, {0xFF5B, 0xFF65}, {0xFFE0, 0xFFEE},
    {0xFFF9, 0xFFFD}, {0x1F000, 0x1F0FF}, {0x1F10D, 0x1F1FF}, {0x1F300, 0x1FAFF},
};

// A character of the text; bytes that are no UTF-8 are taken one at a time as none.
struct Character
{
    char32_t value = 0;
    bool text = false;
};

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The character that starts at at.
Character characterAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80)
        return {lead, true};
    const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (length == 0 || at + length > text.size())
        return {};
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte))
            return {};
        value = value << 6 | (byte & 0x3F);
    }
    return {value, true};
}

// The character that ends just before at (at > 0).
Character characterBefore(std::string_view text, std::size_t at)
{
    std::size_t start = at - 1;
    while (start > 0 && at - start < 4 && isContinuation(static_cast<unsigned char>(text[start])))
        --start;
    const Character found = characterAt(text, start);
    // Only a character that ends where the name begins is the one before it.
    if (!found.text)
        return {};
    const std::size_t length = found.value < 0x80 ? 1 : found.value < 0x800 ? 2 : found.value < 0x10000 ? 3 : 4;
    return start + length == at ? found : Character{};
}

bool continuesName(Character c)
{
    // A byte that is no text may be part of a name in another encoding: what it touches is left.
    if (!c.text)
        return true;
    if (c.value < 0x80) {
        const char ascii = char(c.value);
        return (ascii >= 'a' && ascii <= 'z') || (ascii >= 'A' && ascii <= 'Z') || (ascii >= '0' && ascii <= '9')
            || ascii == '_' || ascii == '-' || ascii == '~' || ascii == '+';
    }
    const auto after = std::upper_bound(std::begin(kBesideName), std::end(kBesideName), c.value,
                                        [](char32_t value, const Range &range) { return value < range.first; });
    return after == std::begin(kBesideName) || c.value > std::prev(after)->last;
}

bool is(Character c, char ascii)
{
    return c.text && c.value == char32_t(ascii);
}

bool standsWhole(std::string_view text, std::size_t at, std::size_t length)
{
    if (at > 0) {
        const Character before = characterBefore(text, at);
        if (continuesName(before) || is(before, '.') || is(before, '/'))
            return false;
    }
    const std::size_t end = at + length;
    if (end < text.size()) {
        const Character after = characterAt(text, end);
        if (continuesName(after) || is(after, '/'))
            return false;
        if (is(after, '.') && end + 1 < text.size() && continuesName(characterAt(text, end + 1)))
            return false;
    }
    return true;
}

} // namespace

void replaceWholeName(std::string &text, std::string_view name, std::string_view by)
{
    if (name.empty())
        return;
    for (std::size_t at = text.find(name); at != std::string::npos;) {
        if (!standsWhole(text, at, name.size())) {
            at = text.find(name, at + 1);
            continue;
        }
        text.replace(at, name.size(), by);
        at = text.find(name, at + by.size());
    }
}
