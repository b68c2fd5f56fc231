#pragma once
// Where an edit of a line of text put what it inserted: the edited text is the earlier one with
// a run replaced, and the cursor stands behind the new run. A character above U+FFFF is a pair
// of UTF-16 halves, and what a box inserts is whole characters: a run never starts or ends
// between the two halves of a pair, even where the edit left one of them as it was.

#include <QString>
#include <QStringView>

struct TInsertedRun {
    qsizetype Start;
    qsizetype Length;
};

// How many UTF-16 units the character at i takes: 2 for a pair of halves, 1 for any other unit,
// a lone half included.
inline qsizetype CharacterWidth(QStringView text, qsizetype i)
{
    return i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate() ? 2 : 1;
}

inline TInsertedRun InsertedRun(const QString& earlier, const QString& edited, qsizetype cursor)
{
    const qsizetype size = edited.size();
    qsizetype suffix = 0;
    while (suffix < size - cursor && suffix < earlier.size() &&
           edited[size - 1 - suffix] == earlier[earlier.size() - 1 - suffix])
        ++suffix;
    qsizetype prefix = 0;
    while (prefix < size - suffix && prefix < earlier.size() - suffix && edited[prefix] == earlier[prefix])
        ++prefix;
    qsizetype start = prefix;
    qsizetype end = size - suffix;
    if (start > 0 && CharacterWidth(edited, start - 1) == 2)
        --start;
    if (end > start && CharacterWidth(edited, end - 1) == 2)
        ++end;
    return {start, end - start};
}
