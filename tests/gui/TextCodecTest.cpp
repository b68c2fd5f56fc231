#include "TextCodec.h"

#include <QTextLayout>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(TextCodec, EveryByteShowsAsOneCharacterAndComesBackUnchanged)
{
    std::string bytes;
    for (int b = 0; b < 256; ++b)
        bytes.push_back(static_cast<char>(b));

    const QString shown = BytesToDisplay(bytes);
    ASSERT_EQ(shown.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(shown[b].unicode(), b);
    EXPECT_EQ(DisplayToBytes(shown), bytes);

    const std::string utf8 = BytesToDisplayUtf8(bytes);
    EXPECT_EQ(QString::fromStdString(utf8), shown);
    EXPECT_EQ(DisplayUtf8ToBytes(utf8), bytes);

    std::string appended;
    for (char b : bytes)
        AppendByteAsUtf8(appended, static_cast<unsigned char>(b));
    EXPECT_EQ(appended, utf8);
}

TEST(TextCodec, ACharacterAboveLatin1BecomesItsUtf8Bytes)
{
    struct Case {
        QString typed;
        std::string bytes;
    };
    const Case cases[] = {
        {QStringLiteral("A\u00E9"), "A\xE9"},
        {QStringLiteral("\u20AC"), "\xE2\x82\xAC"},
        {QString::fromUcs4(U"x\U0001F600y"), "x\xF0\x9F\x98\x80y"},
        // Typed text, not a byte order mark: the dump's value editor writes it too.
        {QStringView(u"\uFEFFXY").toString(), "\xEF\xBB\xBFXY"},
        {QString(), ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(DisplayToBytes(test.typed), test.bytes);
        EXPECT_EQ(DisplayUtf8ToBytes(test.typed.toStdString()), test.bytes);
    }
}

TEST(TextCodec, TheUsersWordsKeepALeadingByteOrderMark)
{
    struct Case {
        std::string utf8;
        std::u16string_view text;
    };
    const Case cases[] = {
        {"\xEF\xBB\xBFnotes", u"\uFEFFnotes"},
        {"\xEF\xBB\xBF", u"\uFEFF"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", u"\uFEFF\uFEFFx"},
        {"a\xEF\xBB\xBF", u"a\uFEFF"},
        {"", u""},
    };
    for (const Case& test : cases) {
        const QString text = Utf8ToText(test.utf8);
        // Built from the UTF-16 units as they are: fromUcs4 and fromUtf16 would drop the U+FEFF too.
        EXPECT_EQ(text, QStringView(test.text).toString());
        EXPECT_EQ(TextToUtf8(text), test.utf8);
    }
}

TEST(TextCodec, Utf8SequencesAreWellFormedOnly)
{
    struct Case {
        std::string bytes;
        size_t length;
    };
    const Case cases[] = {
        {"a", 1},
        {"\xC3\xA9x", 2},
        {"\xE2\x82\xAC", 3},
        {"\xF0\x9F\x98\x80", 4},
        {"\xF4\x8F\xBF\xBF", 4},
        {"", 0},
        {"\xFF", 0},
        {"\x80", 0},
        {"\xC3", 0},
        {"\xE2\x82", 0},
        {"\xC3(", 0},
        {"\xC0\x80", 0},
        {"\xE0\x80\x80", 0},
        {"\xED\xA0\x80", 0},
        {"\xF0\x80\x80\x80", 0},
        {"\xF4\x90\x80\x80", 0},
        {"\xF5\x80\x80\x80", 0},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Utf8SequenceLength(test.bytes), test.length) << testing::PrintToString(test.bytes);
}

TEST(TextCodec, AFileNameShowsOnOneLineAndNoTwoNamesAlike)
{
    struct Case {
        std::string name;
        QString shown;
    };
    const Case cases[] = {
        {"/tree/plain name.bin", QStringLiteral("/tree/plain name.bin")},
        {"/tree/caf\xC3\xA9 \xE2\x82\xAC.bin", QStringLiteral("/tree/caf\u00E9 \u20AC.bin")},
        {"/tree/bad\xFF.bin", QStringLiteral("/tree/bad\\xFF.bin")},
        {"/tree/bad\xFE.bin", QStringLiteral("/tree/bad\\xFE.bin")},
        {"caf\xE9\xC3", QStringLiteral("caf\\xE9\\xC3")},
        {"new\nline\r.bin", QStringLiteral("new\\x0Aline\\x0D.bin")},
        {"tab\there\x7F", QStringLiteral("tab\\x09here\\x7F")},
        {"next\xC2\x85line\xE2\x80\xA8", QStringLiteral("next\\xC2\\x85line\\xE2\\x80\\xA8")},
        // A backslash of the name is doubled, so that it never reads as an escaped byte.
        {"back\\xFF", QStringLiteral("back\\\\xFF")},
        // Format characters turn the text around or show as nothing: a byte order mark at the
        // start, inside or alone, a right-to-left override, a zero width space, a tag above U+FFFF.
        {"\xEF\xBB\xBF"
         "bom.bin",
         QStringLiteral("\\xEF\\xBB\\xBFbom.bin")},
        {"x\xEF\xBB\xBF.bin", QStringLiteral("x\\xEF\\xBB\\xBF.bin")},
        {"\xEF\xBB\xBF", QStringLiteral("\\xEF\\xBB\\xBF")},
        {"\xFF\xEF\xBB\xBFx", QStringLiteral("\\xFF\\xEF\\xBB\\xBFx")},
        {"rlo_\xE2\x80\xAEnib.exe", QStringLiteral("rlo_\\xE2\\x80\\xAEnib.exe")},
        {"zw\xE2\x80\x8Bsp.bin", QStringLiteral("zw\\xE2\\x80\\x8Bsp.bin")},
        {"tag\xF3\xA0\x80\x81", QStringLiteral("tag\\xF3\\xA0\\x80\\x81")},
        {"\xF0\x9F\x98\x80\xE2\x84\xAA", QString::fromUcs4(U"\U0001F600\u212A")},
        {"", QString()},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FileNameToDisplay(test.name), test.shown) << testing::PrintToString(test.name);
        EXPECT_EQ(FileNameToDisplayUtf8(test.name), TextToUtf8(test.shown)) << testing::PrintToString(test.name);
    }
}

TEST(TextCodec, ANameShowsCharactersThatLookLikeNothingOrLikeASpaceAsTheirBytes)
{
    struct Case {
        std::string name;
        QString shown;
    };
    const Case cases[] = {
        // Default-ignorable characters: a variation selector, a combining grapheme joiner, a
        // variation selector above U+FFFF and the Hangul fillers, which are letters that draw nothing.
        {"x\xEF\xB8\x8F.bin", QStringLiteral("x\\xEF\\xB8\\x8F.bin")},
        {"x\xCD\x8F.bin", QStringLiteral("x\\xCD\\x8F.bin")},
        {"x\xF3\xA0\x84\x80", QStringLiteral("x\\xF3\\xA0\\x84\\x80")},
        {"h\xE3\x85\xA4.bin", QStringLiteral("h\\xE3\\x85\\xA4.bin")},
        {"h\xE1\x85\xA0.bin", QStringLiteral("h\\xE1\\x85\\xA0.bin")},
        {"\xE1\x85\x9F\xEF\xBE\xA0", QStringLiteral("\\xE1\\x85\\x9F\\xEF\\xBE\\xA0")},
        // Spaces other than U+0020: no-break, en quad, hair, narrow no-break, medium
        // mathematical, ideographic.
        {"a\xC2\xA0"
         "b.bin",
         QStringLiteral("a\\xC2\\xA0b.bin")},
        {"\xE2\x80\x80\xE2\x80\x8A\xE2\x80\xAF\xE2\x81\x9F\xE3\x80\x80",
         QStringLiteral("\\xE2\\x80\\x80\\xE2\\x80\\x8A\\xE2\\x80\\xAF\\xE2\\x81\\x9F\\xE3\\x80\\x80")},
        // Letters and marks of every script stay as they are, a mark after its letter included.
        {"a b.bin", QStringLiteral("a b.bin")},
        {"caf\xC3\xA9 e\xCC\x81", QStringLiteral("caf\u00E9 e\u0301")},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xED\x95\x9C", QStringLiteral("\u65E5\u672C\u8A9E \uD55C")},
        {"\xE0\xA4\x95\xE0\xA4\xBF \xE0\xB8\x81\xE0\xB8\xB5", QStringLiteral("\u0915\u093F \u0E01\u0E35")},
    };
    for (const Case& test : cases)
        EXPECT_EQ(FileNameToDisplay(test.name), test.shown) << testing::PrintToString(test.name);
}

// The x of each character of the line, in the order of the characters, as Qt lays the text out
// in the direction a label takes from the text itself.
std::vector<qreal> CharacterPositions(const QString& text)
{
    QTextLayout layout(text);
    QTextOption option;
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<qreal> positions;
    for (int i = 0; i < text.size(); ++i)
        positions.push_back(line.cursorToX(i));
    return positions;
}

TEST(TextCodec, ANameShowsItsCharactersInTheirOrderLeftToRight)
{
    struct Case {
        std::string name;
        QString body;
    };
    const Case cases[] = {
        {"\xD7\x90-1-2.bin", QStringLiteral("\u05D0-1-2.bin")},
        {"/tree/\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D (2)/a.bin",
         QStringLiteral("/tree/\u05E9\u05DC\u05D5\u05DD (2)/a.bin")},
        {"\xD8\xA7 1.txt", QStringLiteral("\u0627 1.txt")},
        // Arabic-Indic digits turn the signs between them around.
        {"\xD9\xA1-\xD9\xA2", QStringLiteral("\u0661-\u0662")},
        // A name's own overrides and marks show as their bytes, so the frame cannot be faked.
        {"\xE2\x80\x8E\xE2\x80\xAD\xD7\x90\xE2\x80\xAC",
         QStringLiteral("\\xE2\\x80\\x8E\\xE2\\x80\\xAD\u05D0\\xE2\\x80\\xAC")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::PrintToString(test.name));
        const QString shown = FileNameToDisplay(test.name);
        ASSERT_EQ(shown, QStringLiteral("\u200E\u202D") + test.body + QChar(0x202C));
        const std::vector<qreal> x = CharacterPositions(shown);
        for (int i = 2; i + 1 < shown.size() - 1; ++i)
            EXPECT_LT(x[static_cast<size_t>(i)], x[static_cast<size_t>(i) + 1]) << "character " << i;
    }

    // A name that holds no character going right to left shows without the frame; so does an
    // escaped one.
    for (const char* name : {"plain-1-2.bin", "\xD7-1", "rlo_\xE2\x80\xAEnib.exe"})
        EXPECT_FALSE(FileNameToDisplay(name).contains(QChar(0x202D))) << name;
}

} // namespace

// Each escape is found whole, and none of the name's own characters is taken for one.
TEST(TextCodec, TheEscapesOfAShownNameAreFoundWhereTheyStand)
{
    const struct {
        std::string_view name;
        std::vector<std::string> escapes;
    } cases[] = {
        {"caf\xC3\xA9 x.bin", {}},
        {"back\\slash", {"\\\\"}},
        {"\\\\", {"\\\\", "\\\\"}},
        {"bad\xFF\xFE", {"\\xFF", "\\xFE"}},
        {"rlo_\xE2\x80\xAEtxt", {"\\xE2", "\\x80", "\\xAE"}},
        {"a\\\xFFx5C", {"\\\\", "\\xFF"}},
        {"tab\t", {"\\x09"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(std::string(test.name));
        const QString shown = FileNameToDisplay(test.name);
        std::vector<std::string> found;
        qsizetype end = 0;
        for (const TShownEscape& escape : EscapesInShownFileName(shown)) {
            EXPECT_GE(escape.Start, end) << "in order, apart";
            EXPECT_FALSE(shown.mid(end, escape.Start - end).contains(u'\\')) << "no backslash between escapes";
            found.push_back(shown.mid(escape.Start, escape.Length).toStdString());
            end = escape.Start + escape.Length;
        }
        EXPECT_FALSE(shown.mid(end).contains(u'\\'));
        EXPECT_EQ(found, test.escapes) << shown.toStdString();
    }
}
