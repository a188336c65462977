#pragma once

// Whether the language names a window lists are drawn, not shown as empty boxes: each name is
// laid out with the font its list draws with, as the list itself lays it out, and every glyph of
// the result must be a real one. Qt takes a glyph the list's font lacks from the system's fonts
// for that script; where none has it, the glyph left is the font's missing-glyph box (index 0).
#include <QAbstractItemView>
#include <QComboBox>
#include <QFont>
#include <QGlyphRun>
#include <QStringList>
#include <QTextLayout>

namespace uitest {

// The names of texts that lay out with a missing glyph in font, each with its characters' code
// points.
inline QStringList namesDrawnWithBoxes(const QStringList &texts, const QFont &font)
{
    QStringList boxed;
    for (const QString &text : texts) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        bool missing = false;
        for (const QGlyphRun &run : layout.glyphRuns())
            missing = missing || run.glyphIndexes().contains(0u);
        if (!missing)
            continue;
        QString points;
        for (const char32_t c : text.toUcs4())
            points += QStringLiteral(" U+%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
        boxed << QStringLiteral("\"%1\"%2").arg(text, points);
    }
    return boxed;
}

// The same for every entry of a pop-up list, in the font its open list draws with.
inline QStringList entriesDrawnWithBoxes(const QComboBox &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.itemText(i);
    return namesDrawnWithBoxes(texts, list.view()->font());
}

} // namespace uitest
