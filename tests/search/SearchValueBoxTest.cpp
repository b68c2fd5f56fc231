/*
 * Tests the search value dialog alone. MakePattern turns a kind's index and a text into Pattern's
 * bytes and PatternLength. Other tests cover the order of the kind list, which keys and buttons
 * end the modal dialog, and the 80-byte UTF-8 cap on Chat text. A refused value records one
 * message and leaves PatternLength as it was. An accepted one fills Pattern's first PatternLength
 * bytes and leaves the rest zero.
 */
#include "TrawlboxFixture.h"

#include "DataUnit.h"
#include "TypeText.h"

#include <QApplication>
#include <QClipboard>

namespace {

using SearchValueInput = TrawlboxTest;

struct PatternCase {
    const char* name;
    const char* kind;
    std::string text;
    // Empty together with a message means the value is refused.
    std::vector<uint8_t> bytes; // empty with a message: refused
    const char* message = nullptr;
};

std::vector<uint8_t> Encoded(const TSearchValueBox& box)
{
    // The first PatternLength bytes of Pattern.
    return {box.Pattern.begin(), box.Pattern.begin() + box.PatternLength};
}

TEST_F(SearchValueInput, KindsEncodeTheTextAsTheEditorsParsersDo)
{
    // Worked values: -2 as SmallInt is 0xFFFE, stored low byte first as FE FF; 305419896 is
    // 0x12345678, stored as 78 56 34 12. In Binary the first digit is bit 0, so 00000001 sets bit
    // 7 and gives 0x80.
    const PatternCase cases[] = {
        {"hex is upper-cased", "Hex", "ff", {0xFF}},
        {"binary is trimmed, bit 0 first", "Binary", " 00000001 ", {0x80}},
        {"byte takes a dollar", "Byte", "$FF", {0xFF}},
        {"smallint is little-endian", "SmallInt", "-2", {0xFE, 0xFF}},
        {"longword", "LongWord", "305419896", {0x78, 0x56, 0x34, 0x12}},
        {"longint", "LongInt", "-2147483648", {0x00, 0x00, 0x00, 0x80}},
        {"int64 minus one", "Int64", "-1", std::vector<uint8_t>(8, 0xFF)},
        {"int64 minus 256", "Int64", "-256", {0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"shortint", "ShortInt", "-128", {0x80}},
        {"word", "Word", "4660", {0x34, 0x12}},
        {"chat keeps blanks and case", "Chat", "  ab ", {0x20, 0x20, 0x61, 0x62, 0x20}},
        {"byte out of range", "Byte", "256", {}, "Range error [ 0..255 ]"},
        {"word from letters", "Word", "abc", {}, "Range error [ 0..65535 ]"},
        {"int64 not a number", "Int64", "12x", {}, "Range error [-9223372036854775808..9223372036854775807]"},
        {"hex of one digit", "Hex", "F", {}, "Input error."},
    };
    for (const PatternCase& c : cases) {
        recorder.Messages.clear();
        // Set to 3 beforehand, so a refusal shows by leaving it at 3.
        valueBox->PatternLength = 3;
        const int index = valueBox->ComboBox1->findText(QString::fromLatin1(c.kind));
        const bool accepted = valueBox->MakePattern(index, c.text);
        EXPECT_EQ(accepted, c.message == nullptr) << c.name;
        if (c.message) {
            EXPECT_EQ(recorder.Messages, std::vector<std::string>{c.message}) << c.name;
            EXPECT_EQ(valueBox->PatternLength, 3) << c.name;
        } else {
            EXPECT_TRUE(recorder.Messages.empty()) << c.name;
            EXPECT_EQ(Encoded(*valueBox), c.bytes) << c.name;
        }
        const auto used = static_cast<size_t>(accepted ? valueBox->PatternLength : 0);
        // After a refusal every byte must be zero, so a refusal also clears bytes left by an
        // earlier case.
        for (size_t i = used; i < valueBox->Pattern.size(); ++i)
            ASSERT_EQ(valueBox->Pattern[i], 0) << c.name << " byte " << i;
    }
}

TEST_F(SearchValueInput, ItemsFollowTheKindsFromBinaryToChat)
{
    QStringList items;
    for (int i = 0; i < valueBox->ComboBox1->count(); ++i)
        items << valueBox->ComboBox1->itemText(i);
    EXPECT_EQ(items, (QStringList{"Binary", "Hex", "Byte", "ShortInt", "Word", "SmallInt", "LongWord", "LongInt",
                                  "Int64", "Chat"}));
    // LongInt is selected when the dialog is created.
    EXPECT_EQ(valueBox->ComboBox1->currentText(), QStringLiteral("LongInt"));
    // The first nine items equal KindName from index 1; Chat is not compared.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(items[i].toStdString(), KindName[static_cast<size_t>(i + 1)]);
    // An index outside 0 to 9 is refused with no message.
    EXPECT_FALSE(valueBox->MakePattern(-1, "1"));
    EXPECT_FALSE(valueBox->MakePattern(10, "1"));
    EXPECT_TRUE(recorder.Messages.empty());
}

TEST_F(SearchValueInput, OnlyTheButtonsEndTheDialogAndItKeepsTextAndKind)
{
    valueBox->ComboBox1->setCurrentIndex(valueBox->ComboBox1->findText(QStringLiteral("Byte")));
    // Neither Return nor Escape closes the dialog, and SpeedButton2 with 300 as a Byte is refused;
    // only SpeedButton1 ends it, with mrNo.
    const TModalAnswer refused(valueBox.get(), [this] {
        QTest::keyClicks(valueBox->Edit1, QStringLiteral("300"));
        QTest::keyClick(valueBox->Edit1, Qt::Key_Return);
        QTest::keyClick(valueBox->Edit1, Qt::Key_Escape);
        EXPECT_TRUE(valueBox->isVisible());
        QTest::mouseClick(valueBox->SpeedButton2, Qt::LeftButton);
        EXPECT_TRUE(valueBox->isVisible()) << "a refused value keeps the dialog open";
        QTest::mouseClick(valueBox->SpeedButton1, Qt::LeftButton);
    });
    EXPECT_EQ(valueBox->ShowModal(), mrNo);
    EXPECT_TRUE(refused.Answered());
    EXPECT_EQ(recorder.Messages, std::vector<std::string>{"Range error [ 0..255 ]"});

    // On reopening, the text comes back selected with its kind, so typing 3 replaces it.
    const TModalAnswer kept(valueBox.get(), [this] {
        EXPECT_EQ(valueBox->Edit1->text(), QStringLiteral("300"));
        EXPECT_EQ(valueBox->Edit1->selectedText(), QStringLiteral("300")) << "typing replaces the last value";
        EXPECT_EQ(valueBox->ComboBox1->currentText(), QStringLiteral("Byte"));
        QTest::keyClicks(valueBox->Edit1, QStringLiteral("3"));
        QTest::mouseClick(valueBox->SpeedButton2, Qt::LeftButton);
    });
    EXPECT_EQ(valueBox->ShowModal(), mrOk);
    EXPECT_TRUE(kept.Answered());
    EXPECT_EQ(Encoded(*valueBox), std::vector<uint8_t>{3});
}

TEST_F(SearchValueInput, AnEmptyChatTextIsAcceptedAsAnEmptyPattern)
{
    // Chat with no text is accepted, with a pattern length of 0.
    const TModalAnswer answer(valueBox.get(), [this] {
        valueBox->ComboBox1->setCurrentIndex(valueBox->ComboBox1->findText(QStringLiteral("Chat")));
        QTest::mouseClick(valueBox->SpeedButton2, Qt::LeftButton);
    });
    EXPECT_EQ(valueBox->ShowModal(), mrOk);
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(valueBox->PatternLength, 0);
}

TEST_F(SearchValueInput, ChatTakesAtMost80BytesOfTheTextsUtf8)
{
    valueBox->ComboBox1->setCurrentIndex(valueBox->ComboBox1->findText(QStringLiteral("Chat")));
    // At one byte per letter, 100 letters are cut to 80.
    valueBox->Edit1->setText(QString(100, QLatin1Char('x')));
    EXPECT_EQ(valueBox->Edit1->text().size(), 80);
    // Three-byte characters: 26 make 78 bytes, and a 27th would reach 81.
    valueBox->Edit1->setText(QString(40, QChar(0x3042)));
    EXPECT_EQ(valueBox->Edit1->text().size(), 26) << "three bytes each";
    // Two-byte characters: 40 make exactly 80 bytes.
    valueBox->Edit1->setText(QString(41, QChar(0xE9)));
    EXPECT_EQ(valueBox->Edit1->text().size(), 40) << "two bytes each";
}

// What a Chat search looks for is the typed text's UTF-8, cut to 80 bytes between characters.
TEST_F(SearchValueInput, ChatSearchesForTheTypedTextsUtf8Bytes)
{
    struct Case {
        const char* name;
        QString typed;
        std::string bytes;
    };
    const std::string x77(77, 'x');
    // 77 x's and é make 79 bytes, and the euro sign would reach 82, so it is dropped. 77 x's and
    // the euro sign make exactly 80 bytes, so é is dropped.
    const Case cases[] = {
        {"accent", QStringLiteral("caf\u00E9"), "caf\xC3\xA9"},
        {"umlaut", QStringLiteral("f\u00FCr"), "f\xC3\xBCr"},
        {"above U+FFFF", QStringLiteral("\U0001F600!"), "\xF0\x9F\x98\x80!"},
        {"the 80th byte inside a character", QString(77, u'x') + QStringLiteral("\u00E9\u20AC"), x77 + "\xC3\xA9"},
        {"a character ending on the 80th byte", QString(77, u'x') + QStringLiteral("\u20AC\u00E9"),
         x77 + "\xE2\x82\xAC"},
    };
    valueBox->ComboBox1->setCurrentIndex(valueBox->ComboBox1->findText(QStringLiteral("Chat")));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        valueBox->Edit1->clear();
        // Pasted through the clipboard, which sets the whole text at once.
        QApplication::clipboard()->setText(test.typed);
        QTest::keyClick(valueBox->Edit1, Qt::Key_V, Qt::ControlModifier);
        // Calls the OK handler directly to build the pattern.
        valueBox->SpeedButton2Click(nullptr);
        EXPECT_EQ(Encoded(*valueBox), std::vector<uint8_t>(test.bytes.begin(), test.bytes.end()));
    }
    // Bytes handed over from elsewhere are cut between sequences too.
    EXPECT_TRUE(valueBox->MakePattern(valueBox->ComboBox1->currentIndex(), std::string(79, 'x') + "\xC3\xA9"));
    EXPECT_EQ(Encoded(*valueBox), std::vector<uint8_t>(79, 'x'));
}

TEST_F(SearchValueInput, ACharacterTypedIntoAFullChatTextIsRefusedWhereverItGoes)
{
    // 78 bytes leave room for 2 more, whatever the cursor position.
    valueBox->Edit1->setText(QString(78, QLatin1Char('x')));
    valueBox->Edit1->setCursorPosition(1);
    TypeText(valueBox->Edit1, QStringLiteral("\u3042"));
    EXPECT_EQ(valueBox->Edit1->text(), QString(78, QLatin1Char('x'))) << "three bytes do not fit in two";
    // é takes two bytes, so it fits, and it goes in at the cursor after the first x.
    TypeText(valueBox->Edit1, QStringLiteral("\u00E9"));
    EXPECT_EQ(valueBox->Edit1->text(), QStringLiteral("x\u00E9") + QString(77, QLatin1Char('x')));
}

} // namespace
