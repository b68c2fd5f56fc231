#include "TextCodec.h"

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
    for (const Case& test : cases)
        EXPECT_EQ(FileNameToDisplay(test.name), test.shown) << testing::PrintToString(test.name);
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
