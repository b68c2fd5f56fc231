/*
 * Exercises TEdit's input rules. SetMaxLength caps the text in bytes, counted as UTF-8 or, with
 * TEditBytes::Data, as one byte per character up to U+00FF. Typed keys, pastes and committed
 * input-method text each pass one character at a time through OnKeyPress, which can change a
 * character or drop it by setting it to a null QChar. Text set by the program is kept whole even
 * past the limit. Each test builds its own edit, and the paste tests put their text on the shared
 * clipboard before pasting.
 */
#include "Edit.h"

#include "TextCodec.h"
#include "TypeText.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// limit is in bytes, and 0 means no limit; typed is what is entered and kept is what should
// remain.
struct LimitCase {
    const char* name;
    int limit;
    QString typed;
    QString kept;
};

// "é" takes two bytes of UTF-8, "€" three and "😀" four.
TEST(Edit, TypingStopsAtTheByteLimitWithoutSplittingACharacter)
{
    // A character that would pass the limit is refused, and later ones may still go in. With limit
    // 5, "ééé" keeps 2+2=4 bytes because a third would make 6. "abc€d" refuses the euro (3+3=6)
    // but keeps d (4). With limit 9, three faces keep 4+4=8 because a third would make 12.
    const LimitCase cases[] = {
        {"ascii", 5, QStringLiteral("abcdefg"), QStringLiteral("abcde")},
        {"two-byte characters", 5, QStringLiteral("ééé"), QStringLiteral("éé")},
        {"a three-byte character that does not fit", 5, QStringLiteral("abc€d"), QStringLiteral("abcd")},
        {"four-byte characters", 9, QStringLiteral("😀😀😀"), QStringLiteral("😀😀")},
        {"no limit", 0, QStringLiteral("€€€€€€€€€€"), QStringLiteral("€€€€€€€€€€")},
    };
    for (const LimitCase& test : cases) {
        SCOPED_TRACE(test.name);
        TEdit edit;
        edit.SetMaxLength(test.limit);
        TypeText(&edit, test.typed);
        EXPECT_EQ(edit.text(), test.kept);
    }
}

// Data shown as text counts one byte for each character up to U+00FF, the UTF-8 bytes above.
TEST(Edit, ALimitOnDataBytesCountsTheBytesTheTextStandsFor)
{
    TEdit edit;
    // With Data counting, é counts 1 and € counts 3: é takes 1, € would make 4 and is refused, a
    // makes 2, ÿ makes 3, and b would make 4 and is refused.
    edit.SetMaxLength(3, TEditBytes::Data);
    TypeText(&edit, QStringLiteral("\u00E9\u20ACa\u00FFb"));
    EXPECT_EQ(edit.text(), QStringLiteral("\u00E9a\u00FF"));
    EXPECT_EQ(edit.MaxLength(), 3);
}

TEST(Edit, APasteKeepsWhatFitsAndTheTextAroundIt)
{
    TEdit edit;
    edit.SetMaxLength(8);
    edit.setText(QStringLiteral("ab"));
    edit.setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("€€€"));
    edit.paste();
    // "ab" uses 2 of the 8 bytes, which leaves room for two 3-byte euro signs; the third is
    // dropped, and the kept part goes in at cursor 1.
    EXPECT_EQ(edit.text(), QStringLiteral("a€€b")) << "8 bytes: a, two euro signs, b";
}

// The paste goes between "<" and ">", which count towards the limit.
TEST(Edit, ALongPasteKeepsExactlyTheStartThatFits)
{
    struct Case {
        const char* name;
        TEditBytes counted;
        int limit;
        QString pasted;
        QString kept;
    };
    // A paste far longer than any limit, so that only a start of it can be kept.
    constexpr qsizetype Long = 100'000;
    const QString letters(Long, u'x');
    const QString euros(Long, QChar(0x20AC));
    const QString accents(Long, QChar(0xE9));
    const QString faces = QStringLiteral("\U0001F600").repeated(Long);
    // Worked limits, with "<>" already taking 2. Letters at 6 keep 4. At 9, a plus two euros make
    // 2+1+6=9. UTF-8 accents at 7 keep 2+4=6. At 12, ab plus two faces make 2+2+8=12. Data accents
    // at 7 keep 5. Data at 10 keeps 2+1+6=9. Data faces at 9 make 2+1+4=7, a second face would
    // reach 11. At 4 with euros, 2 bytes remain and no euro fits.
    const Case cases[] = {
        {"UTF-8, letters", TEditBytes::Utf8, 6, letters, QStringLiteral("<xxxx>")},
        {"UTF-8, a three-byte character over the limit", TEditBytes::Utf8, 9, QStringLiteral("a") + euros,
         QStringLiteral("<a\u20AC\u20AC>")},
        {"UTF-8, two-byte characters", TEditBytes::Utf8, 7, accents, QStringLiteral("<\u00E9\u00E9>")},
        {"UTF-8, a pair of surrogates over the limit", TEditBytes::Utf8, 12, QStringLiteral("ab") + faces,
         QStringLiteral("<ab\U0001F600\U0001F600>")},
        {"data, Latin-1 counts one", TEditBytes::Data, 7, accents, QStringLiteral("<\u00E9\u00E9\u00E9\u00E9\u00E9>")},
        {"data, a three-byte character over the limit", TEditBytes::Data, 10, QStringLiteral("\u00FF") + euros,
         QStringLiteral("<\u00FF\u20AC\u20AC>")},
        {"data, a pair of surrogates over the limit", TEditBytes::Data, 9, QStringLiteral("\u00FF") + faces,
         QStringLiteral("<\u00FF\U0001F600>")},
        {"nothing fits", TEditBytes::Data, 4, euros, QStringLiteral("<>")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        TEdit edit;
        edit.SetMaxLength(test.limit, test.counted);
        edit.setText(QStringLiteral("<>"));
        edit.setCursorPosition(1);
        QApplication::clipboard()->setText(test.pasted);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), test.kept);
        // The ">" stays after the inserted text, so the cursor ends one short of the text's
        // length.
        EXPECT_EQ(edit.cursorPosition(), test.kept.size() - 1) << "the cursor stands behind what was kept";
    }
}

TEST(Edit, APastePassesTheKeyPressEventCharacterByCharacter)
{
    TEdit edit;
    // The key is passed by reference: x is changed to 0, and every other non-digit is cleared,
    // which drops it.
    edit.OnKeyPress = [](TEdit*, QChar& key) {
        if (key == u'x')
            key = QChar(u'0');
        else if (!key.isDigit())
            key = QChar();
    };
    edit.setText(QStringLiteral("[]"));
    edit.setCursorPosition(1);
    // Traced: 1 kept, a dropped, 2 kept, \r dropped, é dropped, x turned into 0, 3 kept, which
    // gives "[1203]" with the cursor after 3 at 5.
    QApplication::clipboard()->setText(QStringLiteral("1a2\r\u00E9x3"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("[1203]")) << "a dropped key is left out, a changed one goes in changed";
    EXPECT_EQ(edit.cursorPosition(), 5);
}

TEST(Edit, ComposedTextPassesTheKeyPressEventAndLeavesOutLoneSurrogateHalves)
{
    TEdit edit;
    QString seen;
    edit.OnKeyPress = [&](TEdit*, QChar& key) {
        seen += key;
        if (key == u'#')
            key = QChar();
    };
    QInputMethodEvent composed;
    // The commit string holds a lone low surrogate and a carriage return. The lone half is left
    // out without reaching the handler, # is dropped by the handler, and \r reaches neither the
    // handler nor the text.
    composed.setCommitString(QStringLiteral("a#\U0001F600") + QChar(0xDC00) + QStringLiteral("\rb"));
    QApplication::sendEvent(&edit, &composed);
    EXPECT_EQ(edit.text(), QStringLiteral("a\U0001F600b"));
    EXPECT_EQ(seen, QStringLiteral("a#") + QChar(0xD83D) + QStringLiteral("b"))
        << "a character above U+FFFF shows as its first half; Enter is no text";
}

// Replacing a character above U+FFFF with another that shares a half with it: the edit differs
// from the old text by one half only, and still what goes in is the whole new character.
TEST(Edit, ACharacterAboveUFFFFOvertypesAnotherWhole)
{
    struct Case {
        const char* name;
        QString held;
        int at; // where the selected character starts
        std::function<void(TEdit&)> enter;
        QString kept;
    };
    // Each helper returns a callable, so that a case can enter its text either as typed keys or as
    // committed input-method text.
    auto typed = [](const QString& text) { return [text](TEdit& edit) { TypeText(&edit, text); }; };
    auto composed = [](const QString& text) {
        return [text](TEdit& edit) {
            QInputMethodEvent event;
            event.setCommitString(text);
            QApplication::sendEvent(&edit, &event);
        };
    };
    const QString grin = QStringLiteral("\U0001F600");
    // Each case selects one whole character (two UTF-16 units at at) and replaces it. In the first
    // two cases, the new character shares a surrogate half with the old one.
    const Case cases[] = {
        {"typed, the same first half", grin, 0, typed(QStringLiteral("\U0001F601")), QStringLiteral("\U0001F601")},
        {"typed, the same second half", QStringLiteral("\U0002F600"), 0, typed(grin), grin},
        {"typed between letters", QStringLiteral("a\U0001F600b"), 1, typed(QStringLiteral("\U0001F601")),
         QStringLiteral("a\U0001F601b")},
        {"composed, with a letter after it", grin, 0, composed(QStringLiteral("\U0001F680X")),
         QStringLiteral("\U0001F680X")},
        {"composed, a letter over it", grin, 0, composed(QStringLiteral("X")), QStringLiteral("X")},
    };
    // Limit 8 is large enough for every kept text, so the limited path is taken without cutting
    // anything.
    for (const int limit : {0, 8}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(testing::Message() << test.name << ", limit " << limit);
            TEdit edit;
            edit.SetMaxLength(limit);
            edit.OnKeyPress = [](TEdit*, QChar&) {};
            edit.SetText(test.held);
            edit.setSelection(test.at, 2);
            test.enter(edit);
            EXPECT_EQ(edit.text(), test.kept);
            EXPECT_EQ(TextToUtf8(edit.text()), TextToUtf8(test.kept));
        }
    }
}

TEST(Edit, TextSetByTheProgramStaysWholeAndCanBeShortened)
{
    TEdit edit;
    edit.SetMaxLength(4);
    // SetText does not apply the limit: six characters stay under a limit of 4.
    edit.SetText(QStringLiteral("abcdef"));
    EXPECT_EQ(edit.text(), QStringLiteral("abcdef"));
    QTest::keyClick(&edit, Qt::Key_X);
    // The text is already over the limit, so a typed x is refused, but Backspace may still shorten
    // it.
    EXPECT_EQ(edit.text(), QStringLiteral("abcdef"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("abcde"));
}

TEST(Edit, TypedCharactersPassTheKeyPressEventFirst)
{
    TEdit edit;
    std::vector<QChar> seen;
    edit.OnKeyPress = [&](TEdit*, QChar& key) {
        seen.push_back(key);
        // Every key is recorded before it is changed: x, Enter and Esc are dropped, and a becomes
        // A.
        if (key == u'x' || key == u'\r' || key == u'\x1b')
            key = QChar();
        else if (key == u'a')
            key = u'A';
    };
    QTest::keyClicks(&edit, QStringLiteral("axb"));
    QTest::keyClick(&edit, Qt::Key_Return);
    QTest::keyClick(&edit, Qt::Key_Escape);
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    // Traced: a becomes A, x is dropped, b gives "Ab"; Left moves between A and b, and Backspace,
    // passed through as \b, deletes A.
    EXPECT_EQ(edit.text(), QStringLiteral("b"));
    EXPECT_EQ(seen, (std::vector<QChar>{u'a', u'x', u'b', u'\r', u'\x1b', u'\b'}))
        << "Left types nothing; Backspace, Enter and Esc do";
    // Ctrl keys stay the box's own commands.
    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("b"));
    // Ctrl+A selected all without reaching the handler, so six keys are still recorded.
    EXPECT_EQ(seen.size(), 6U);
}

} // namespace
