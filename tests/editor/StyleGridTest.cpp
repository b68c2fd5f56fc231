/*
 * Tests the style grids, which lay a style's fields (a kind and a size per row) over a pane's
 * bytes from that pane's cursor. Each row shows its number, a six-digit hex address, the kind's
 * name and the decoded value. Each pane's status bar shows the total size, the style name and the
 * group file name. Each test loads bytes and fields through the fixture and calls FillStyleGrids,
 * where true refills both grids and false refills only the active pane's grid, then reads the
 * cells back. Later tests drive StyleGridKeyPress or real key and mouse events, and check
 * DataBuffer and the dump grid for what was committed or reverted.
 */
#include "MainFormFixture.h"

#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QLineEdit>
#include <QTimer>

namespace {

using StyleGrid = MainFormTest;

// Collects every column of one row, left to right, so a whole row can be checked in one
// expectation.
std::vector<std::string> RowCells(const TStringGrid* grid, int row)
{
    std::vector<std::string> cells;
    for (int col = 0; col < grid->ColCount(); ++col)
        cells.push_back(grid->Cell(col, row));
    return cells;
}

// Each field takes the bytes that follow the field before it, so the addresses are 0, 1 and 3. The
// Word reads bytes 02 03 low byte first, giving 2 + 3*256 = 770. The LongWord at 3 needs four
// bytes but only one is left, so it shows OverLoad. The size panel adds 1+2+4 = 7, and the file
// panel drops the last extension.
TEST_F(StyleGrid, LaysTheStyleOverThePanesBytesAtItsCursor)
{
    Load(0, {0x01, 0x02, 0x03, 0x04});
    SetFields({{vkByte, 1}, {vkWord, 2}, {vkLongWord, 4}});
    StyleGroupFileName = "/styles/my.group.fms";
    form->FillStyleGrids(true);
    const TStringGrid* grid = form->aStyleGrid;
    // One header row plus one row per field.
    ASSERT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(RowCells(grid, 1), (std::vector<std::string>{"0", "000000", "Byte", "", "1"}));
    EXPECT_EQ(RowCells(grid, 2), (std::vector<std::string>{"1", "000001", "Word", "", "770"}));
    EXPECT_EQ(RowCells(grid, 3), (std::vector<std::string>{"2", "000003", "LongWord", "", "OverLoad"}));
    EXPECT_EQ(form->aStyleBar->PanelText(0), "7bytes");
    EXPECT_EQ(form->aStyleBar->PanelText(1), "Record");
    EXPECT_EQ(form->aStyleBar->PanelText(2), "my.group");
    EXPECT_EQ(form->bStyleGrid->Cell(4, 1), "OverLoad") << "pane b has no bytes";
    EXPECT_EQ(form->pmNewName->text(), QStringLiteral("Record"));
}

// The file name panel escapes bytes the way file names are shown elsewhere, as \x and two
// uppercase hex digits, even for a newline, and it still drops the .fms extension.
TEST_F(StyleGrid, TheStatusBarShowsAGroupFileNameTheWayFileNamesShow)
{
    const std::pair<std::string, std::string> cases[] = {
        {"/styles/caf\xE9.fms", "caf\\xE9"},
        {"/styles/\xEF\xBB\xBFgroup.fms", "\\xEF\\xBB\\xBFgroup"},
        {"/styles/two\nlines.fms", "two\\x0Alines"},
    };
    for (const auto& [fileName, shown] : cases) {
        StyleGroupFileName = fileName;
        form->FillStyleGrids(true);
        EXPECT_EQ(form->aStyleBar->PanelText(2), shown);
    }
}

// Pane b's cursor is 9 and pane a's is 5, so each grid's address and value cells show which cursor
// it was filled from.
TEST_F(StyleGrid, FillingOneGridLeavesTheOtherAsItWas)
{
    Load(0, Pattern(64));
    Load(1, Pattern(64));
    SetFields({{vkHex, 1}});
    CursorAddress[0] = 5;
    CursorAddress[1] = 9;
    form->ActivePane = 1;
    form->FillStyleGrids(false);
    EXPECT_EQ(form->bStyleGrid->Cell(1, 1), "000009");
    EXPECT_EQ(form->bStyleGrid->Cell(4, 1), HexText[Pattern(64)[9]]);
    // Pane a still shows the fixture's initial layout, with address zero and kind None, because
    // the false call touched only the active pane.
    EXPECT_EQ(form->aStyleGrid->Cell(1, 1), "000000");
    EXPECT_EQ(form->aStyleGrid->Cell(2, 1), "None");
    form->FillStyleGrids(true);
    EXPECT_EQ(form->aStyleGrid->Cell(4, 1), HexText[Pattern(64)[5]]);
}

// With UseOffset nonzero the address is offset plus cursor, 16 + 32 = 48 = 0x30; with zero it is
// the cursor alone, 0x20. The popup shows the offset either way and is checked only while it is in
// use.
TEST_F(StyleGrid, TheOffsetMovesTheFieldsAndShowsInThePopup)
{
    Load(0, Pattern(64));
    SetFields({{vkByte, 1}});
    StyleGroup[0].OffsetAddress = 16;
    CursorAddress[0] = 32;
    for (uint8_t use : {uint8_t{255}, uint8_t{0}}) {
        StyleGroup[0].UseOffset = use;
        form->FillStyleGrids(true);
        EXPECT_EQ(form->aStyleGrid->Cell(1, 1), use ? "000030" : "000020");
        EXPECT_EQ(form->pmOffsetAddress->text(), QStringLiteral("000010"));
        EXPECT_EQ(form->pmOffsetAddress->Checked(), use != 0);
    }
    StyleGroup[0].UseOffset = 255;
    // 32 - 48 = -16, shown as the 32-bit pattern FFFFFFF0 in eight digits. That address lies
    // before the data, so the value is OverLoad.
    StyleGroup[0].OffsetAddress = -48;
    form->FillStyleGrids(true);
    EXPECT_EQ(form->aStyleGrid->Cell(1, 1), "FFFFFFF0");
    EXPECT_EQ(form->aStyleGrid->Cell(4, 1), "OverLoad");
    EXPECT_EQ(form->pmOffsetAddress->text(), QStringLiteral("FFFFFFD0"));
}

// A LastRow of 500 or 199 both give 200 field rows plus the header. A negative one gives a single
// field row. No error is recorded either way.
TEST_F(StyleGrid, AStyleFileLastRowOutsideTheFieldsShowsOnlyTheFieldsThereAre)
{
    Load(0, Pattern(8));
    for (int16_t lastRow : {int16_t{500}, int16_t{-3}, int16_t{199}}) {
        StyleGroup[0].LastRow = lastRow;
        form->FillStyleGrids(true);
        EXPECT_EQ(form->aStyleGrid->RowCount(), lastRow < 0 ? 2 : 201) << lastRow;
    }
    EXPECT_TRUE(recorder.Errors.empty());
}

// Characters the key filter must leave unchanged, and characters it must turn into a null QChar,
// for one field kind.
struct FilterCase {
    int kind;
    const char* passes;
    const char* dropped;
};

// StyleGridKeyPress takes the key by reference and drops it by nulling it. Binary takes 0 and 1,
// Hex takes hex digits in either case, unsigned decimal kinds take digits, and signed kinds also
// take a minus sign. Chars takes any character. None, Char1, Char2, Space, Error and the unknown
// kind 20 take nothing. Backspace passes for every kind.
TEST_F(StyleGrid, TypedCharactersPassByTheFieldsKind)
{
    const FilterCase cases[] = {
        {vkBinary, "01", "2a-"}, {vkHex, "09AFaf", "Gg- "},
        {vkByte, "09", "-a+"},   {vkWord, "5", "-"},
        {vkLongWord, "7", "-"},  {vkShortInt, "-09", "a+ "},
        {vkSmallInt, "-1", "x"}, {vkLongInt, "-1", "x"},
        {vkInt64, "-1", "$"},    {vkChars, "aZ -\x01\xE9", ""},
        {vkNone, "", "a1-"},     {vkChar1, "", "a"},
        {vkChar2, "", "a"},      {vkSpace, "", "a"},
        {vkError, "", "a"},      {20, "", "a"},
    };
    Load(0, Pattern(16));
    for (const FilterCase& test : cases) {
        SCOPED_TRACE(test.kind);
        SetFields({{test.kind, 1}});
        for (const char* c = test.passes; *c; ++c) {
            // Casting through unsigned char keeps bytes above 0x7F as code points 0x80 to 0xFF
            // instead of negative values.
            QChar key(static_cast<unsigned char>(*c));
            form->StyleGridKeyPress(form->aStyleGrid, key);
            EXPECT_EQ(key, QChar(static_cast<unsigned char>(*c)));
        }
        for (const char* c = test.dropped; *c; ++c) {
            QChar key(static_cast<unsigned char>(*c));
            form->StyleGridKeyPress(form->aStyleGrid, key);
            EXPECT_TRUE(key.isNull()) << *c;
        }
        QChar backspace(u'\b');
        form->StyleGridKeyPress(form->aStyleGrid, backspace);
        EXPECT_EQ(backspace, QChar(u'\b'));
    }
}

// No bytes are loaded, so the value cell has nothing under it. Enter and every other key except
// backspace are dropped without a message.
TEST_F(StyleGrid, AtTheEndOfTheDataEveryKeyButBackspaceIsDroppedSilently)
{
    SetFields({{vkChars, 4}});
    form->FillStyleGrids(true);
    for (char16_t c : {u'a', u'\r', u'1'}) {
        QChar key(c);
        form->StyleGridKeyPress(form->aStyleGrid, key);
        EXPECT_TRUE(key.isNull());
    }
    QChar backspace(u'\b');
    form->StyleGridKeyPress(form->aStyleGrid, backspace);
    EXPECT_EQ(backspace, QChar(u'\b'));
    EXPECT_TRUE(recorder.Messages.empty());
}

// One commit: the bytes before it, the text put in the value cell, the bytes expected after it,
// the single message expected (empty for none) and the cell text afterwards.
struct CommitCase {
    int kind;
    int32_t size;
    std::vector<uint8_t> before;
    std::string typed; // UTF-8, as the cell holds it
    std::vector<uint8_t> after;
    std::string message;
    std::string cell;
};

// Enter is always consumed. Text that parses is written and then shown in stored form. Text that
// does not parse leaves the bytes as they were, records the parser's message and puts the stored
// value back in the cell. For example, "fe" writes FE and shows it in uppercase, "f" alone is an
// input error, and "300" is out of Byte's range. A Chars commit fills the rest of the field with
// zeros, so "A" over 41 00 42 leaves 41 00 00. A 20-byte field over 16 bytes gives OverLoad, and a
// None field writes nothing and says nothing.
TEST_F(StyleGrid, EnterWritesTheTypedValueOrLeavesTheBytesWithTheParsersMessage)
{
    const CommitCase cases[] = {
        {vkHex, 1, {0x10}, "fe", {0xFE}, "", "FE"},
        {vkHex, 1, {0x10}, "f", {0x10}, "Input error.", "10"},
        {vkByte, 1, {0x07}, "300", {0x07}, "Range error [ 0..255 ]", "7"},
        {vkShortInt, 1, {0x07}, "1-2", {0x07}, "Range error [ -128..127 ]", "7"},
        {vkChars, 3, {0x41, 0x00, 0x42}, "A", {0x41, 0x00, 0x00}, "", "A"},
        {vkChars, 4, {0, 0, 0, 0}, "é€", {0xE9, 0xE2, 0x82, 0xAC}, "", "é\u00E2\u0082\u00AC"},
        // A typed U+FEFF is text like any other, as the dump's value editor takes it.
        {vkChars, 5, {0, 0, 0, 0, 0}, "\uFEFFXY", {0xEF, 0xBB, 0xBF, 0x58, 0x59}, "", "\u00EF\u00BB\u00BFXY"},
        {vkChars, 20, {0x01}, "5", {0x01}, "OverLoad", "OverLoad"},
        {vkNone, 0, {0x01}, "5", {0x01}, "", ""},
    };
    for (const CommitCase& test : cases) {
        SCOPED_TRACE(test.typed);
        recorder.Messages.clear();
        std::vector<uint8_t> bytes = test.before;
        // Sixteen 0x55 bytes give every field up to 16 bytes data to overwrite, and leave the
        // 20-byte field short.
        bytes.resize(16, 0x55);
        Load(0, bytes);
        SetFields({{test.kind, test.size}});
        form->FillStyleGrids(true);
        form->aStyleGrid->SetCell(4, 1, test.typed);
        QChar enter(u'\r');
        form->StyleGridKeyPress(form->aStyleGrid, enter);
        EXPECT_TRUE(enter.isNull());
        EXPECT_EQ(std::vector<uint8_t>(DataBuffer[0].begin(), DataBuffer[0].begin() + test.after.size()), test.after);
        EXPECT_EQ(recorder.Messages,
                  test.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{test.message});
        EXPECT_EQ(form->aStyleGrid->Cell(4, 1), test.cell);
        // Column 2 of the dump's first row shows byte 0, so this checks that the dump is refreshed
        // after the commit.
        EXPECT_EQ(form->aDumpGrid->Cell(2, 1), HexText[DataBuffer[0][0]]) << "the dump row shows the bytes";
    }
}

// The Chars cell shows text up to the zero byte, so committing it unchanged zero-fills the field
// and clears the 42. Byte 3 lies past the field and keeps 43.
TEST_F(StyleGrid, PaneBsGridWritesTheTextItShowsIntoPaneB)
{
    Load(1, {0x41, 0x00, 0x42, 0x43});
    SetFields({{vkChars, 3}});
    form->FillStyleGrids(true);
    QChar enter(u'\r');
    form->StyleGridKeyPress(form->bStyleGrid, enter);
    EXPECT_EQ(DataBuffer[1], (std::vector<uint8_t>{0x41, 0x00, 0x00, 0x43}));
    EXPECT_EQ(form->bDumpGrid->Cell(4, 1), "00");
}

// The control and high bytes stay in the cell's text but are drawn as blank space. The pixel check
// confirms this for the leading 7F.
TEST_F(StyleGrid, ACharacterValueDrawsControlBytesAsBlanksAndKeepsThemInItsText)
{
    Load(0, {0x7F, 0x45, 0x4C, 0x46, 0x01, 0x85});
    SetFields({{vkChars, 6}});
    form->FillStyleGrids(true);
    ShowWindow();
    const TStringGrid* grid = form->aStyleGrid;
    // The literal is split because E and F are hex digits and would otherwise continue the \x7f
    // escape.
    EXPECT_EQ(grid->Cell(4, 1), "\x7f"
                                "ELF\x01\u0085");

    const QRect cell = grid->CellRect(4, 1);
    const QImage image = grid->viewport()->grab().toImage().copy(cell);
    // The width of '0' in the grid font is used as the width of one character cell.
    const int pitch = QFontMetrics(grid->GridFont()).horizontalAdvance(QLatin1Char('0'));
    // x = 1 lies inside the 2-pixel margin before the text, so it samples the cell's background.
    const QRgb background = image.pixel(1, cell.height() / 2);
    // The text starts 2 pixels in; the byte 7F takes the first character cell.
    const auto blank = [&](int from, int to) {
        for (int x = from; x < to; ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != background)
                    return false;
        return true;
    };
    EXPECT_TRUE(blank(0, 2 + pitch)) << "7F shows as a blank";
    EXPECT_FALSE(blank(2 + pitch, image.width())) << "ELF shows behind it";
}

// Delete brings the next field onto the row whose value editor is open; typing goes on there.
TEST_F(StyleGrid, TheOpenValueEditorTakesTheLimitOfTheFieldACommandBringsOntoItsRow)
{
    // Each case lists three fields. Deleting the second one brings the third onto row 2, and its
    // kind decides how much the open editor then keeps: ten characters for Chars 10, two digits
    // for a Hex byte.
    struct Case {
        const char* name;
        std::vector<std::pair<int, int32_t>> fields;
        QString typed;
        QString kept;
    };
    const Case cases[] = {
        {"Cha 10 onto a Hex row",
         {{vkHex, 1}, {vkHex, 1}, {vkChars, 10}},
         QStringLiteral("abcdefghijkl"),
         QStringLiteral("abcdefghij")},
        {"Hex onto a Cha 10 row",
         {{vkHex, 1}, {vkChars, 10}, {vkHex, 1}},
         QStringLiteral("123456"),
         QStringLiteral("12")},
    };
    Load(0, Pattern(64));
    ShowWindow();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetFields(test.fields);
        form->FillStyleGrids(true);
        TStringGrid* grid = form->aStyleGrid;
        grid->setFocus();
        Click(grid, 4, 2);
        QTest::keyClicks(grid, QStringLiteral("f"));
        ASSERT_TRUE(grid->EditorMode());
        // Ctrl+D is sent to the in-place editor itself, and the editor must still be open
        // afterwards.
        QTest::keyClick(grid->InplaceEditor(), Qt::Key_D, Qt::ControlModifier);
        ASSERT_TRUE(grid->EditorMode());
        // RowKind is indexed from zero, so index 1 is grid row 2; it must now hold the third
        // field's kind.
        ASSERT_EQ(StyleGroup[0].RowKind[1], test.fields[2].first) << "the field on row 2 was deleted";
        QTest::keyClicks(grid, test.typed);
        EXPECT_EQ(grid->InplaceEditor()->text(), test.kept);
        EXPECT_EQ(grid->Cell(4, 2), test.kept.toStdString());
        QTest::keyClick(grid, Qt::Key_Escape);
    }
}

// Five fields over 64 bytes: Hex at byte 0, Byte at 1, Chars 20 at 2 to 21, Word at 22 and Byte at
// 24. The window is shown and the grid focused so that real key and mouse events reach it.
class StyleGridTyping : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        Load(0, Pattern(64));
        SetFields({{vkHex, 1}, {vkByte, 1}, {vkChars, 20}, {vkWord, 2}, {vkByte, 1}});
        form->FillStyleGrids(true);
        ShowWindow();
        form->aStyleGrid->setFocus();
    }
};

// Typed hex is committed as one byte, shown in uppercase, mirrored in the dump, and the selection
// stays on row 1.
TEST_F(StyleGridTyping, EnterCommitsWhatWasTypedAndKeepsTheCellSelected)
{
    Click(form->aStyleGrid, 4, 1);
    QTest::keyClicks(form->aStyleGrid, QStringLiteral("aB"));
    ASSERT_TRUE(form->aStyleGrid->EditorMode());
    QTest::keyClick(form->aStyleGrid, Qt::Key_Return);
    EXPECT_EQ(DataBuffer[0][0], 0xAB);
    EXPECT_EQ(form->aStyleGrid->Cell(4, 1), "AB");
    EXPECT_EQ(form->aStyleGrid->Row(), 1);
    EXPECT_EQ(form->aDumpGrid->Cell(2, 1), "AB");
    EXPECT_TRUE(recorder.Messages.empty());
}

// Clicking another cell ends the edit without a commit: the cell gets back its stored text and
// byte 1 is unchanged.
TEST_F(StyleGridTyping, TextLeftWithoutEnterRevertsToTheStoredValue)
{
    const std::string stored = form->aStyleGrid->Cell(4, 2);
    Click(form->aStyleGrid, 4, 2);
    QTest::keyClicks(form->aStyleGrid, QStringLiteral("12"));
    EXPECT_EQ(form->aStyleGrid->Cell(4, 2), "12");
    Click(form->aStyleGrid, 4, 5);
    EXPECT_EQ(form->aStyleGrid->Cell(4, 2), stored);
    EXPECT_EQ(DataBuffer[0][1], Pattern(64)[1]);
}

// The editor's length limit follows the field: two digits for a Hex byte, twenty characters for
// Chars 20, and five digits for a Word, enough for 65535.
TEST_F(StyleGridTyping, TheEditorTakesAsManyBytesAsTheFieldsKindAllows)
{
    struct Case {
        int row;
        QString typed;
        QString kept;
    };
    const Case cases[] = {
        {1, QStringLiteral("abcd"), QStringLiteral("ab")},
        {3, QStringLiteral("abcdefghijklmnopqrstuvwxyz"), QStringLiteral("abcdefghijklmnopqrst")},
        {4, QStringLiteral("1234567"), QStringLiteral("12345")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row);
        Click(form->aStyleGrid, 4, test.row);
        QTest::keyClicks(form->aStyleGrid, test.typed);
        ASSERT_NE(form->aStyleGrid->InplaceEditor(), nullptr);
        EXPECT_EQ(form->aStyleGrid->InplaceEditor()->text(), test.kept);
        QTest::keyClick(form->aStyleGrid, Qt::Key_Escape);
    }
}

// A paste goes through the same filter and limit as typing, after the "1" already typed. "xy2"
// keeps only the 2. "-98765" loses its minus sign and is cut to five digits. Chars keeps the tab
// and the minus sign.
TEST_F(StyleGridTyping, APasteIntoAValuePassesTheFieldsKindAndLength)
{
    struct Case {
        int row;
        QString pasted;
        QString kept;
    };
    const Case cases[] = {
        {2, QStringLiteral("xy2"), QStringLiteral("12")},
        {4, QStringLiteral("-98765"), QStringLiteral("19876")},
        {3, QStringLiteral("a\tb-c"), QStringLiteral("1a\tb-c")}, // characters take every character
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.row);
        Click(form->aStyleGrid, 4, test.row);
        QTest::keyClicks(form->aStyleGrid, QStringLiteral("1"));
        ASSERT_TRUE(form->aStyleGrid->EditorMode());
        QGuiApplication::clipboard()->setText(test.pasted);
        QTest::keyClick(form->aStyleGrid->InplaceEditor(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(form->aStyleGrid->InplaceEditor()->text(), test.kept);
        QTest::keyClick(form->aStyleGrid, Qt::Key_Escape);
    }
}

// The drop carries both a file URL and the text "77". The file is loaded into the active pane, 300
// bytes, and its name shows in the dump bar, while the text is not inserted.
TEST_F(StyleGridTyping, AFileDroppedOnTheValueEditorGoesIntoTheActivePane)
{
    Click(form->aStyleGrid, 4, 2);
    QTest::keyClicks(form->aStyleGrid, QStringLiteral("1"));
    QLineEdit* editor = form->aStyleGrid->InplaceEditor();
    ASSERT_TRUE(form->aStyleGrid->EditorMode());
    const std::string path = WriteFile("dropped.bin", Pattern(300));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
    data.setText(QStringLiteral("77"));
    QDragEnterEvent enter(QPoint(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(editor, &drop);
    EXPECT_EQ(DataSize[0], 300);
    EXPECT_EQ(form->aDumpBar->PanelText(3), "dropped.bin");
    EXPECT_FALSE(editor->text().contains(QStringLiteral("77")));
}

// Pressing the kind column of row 4 moves the selection to that row's value column. A press on the
// header row leaves the selection where it was.
TEST_F(StyleGridTyping, APressOnAFieldsFixedCellsSelectsItsValue)
{
    Click(form->aStyleGrid, 3, 4);
    EXPECT_EQ(form->aStyleGrid->Col(), 4);
    EXPECT_EQ(form->aStyleGrid->Row(), 4);
    // The popup menu shows on the release and runs until it is closed.
    QTimer::singleShot(0, form.get(), [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    Click(form->aStyleGrid, 0, 2, Qt::RightButton);
    EXPECT_EQ(form->aStyleGrid->Row(), 2) << "the right button chooses the field too";
    Click(form->aStyleGrid, 1, 0);
    EXPECT_EQ(form->aStyleGrid->Row(), 2) << "the header moves nothing";
}

// The handlers are replaced so that each trigger is only counted. With the style grid focused,
// Ctrl+A reaches the popup's addition and F1 its jump to zero. With the dump grid focused, Ctrl+A
// adds nothing and F1 reaches the main menu's move to zero.
TEST_F(StyleGridTyping, ThePopupsShortcutsActOnlyWhileAStyleGridHasTheFocus)
{
    int additions = 0;
    int zeroJumps = 0;
    int menuZeroJumps = 0;
    form->pmAddition->OnClick = [&](TMenuItem*) { ++additions; };
    form->pmJump0address->OnClick = [&](TMenuItem*) { ++zeroJumps; };
    form->mMoveToZero->OnClick = [&](TMenuItem*) { ++menuZeroJumps; };

    QTest::keyClick(form->aStyleGrid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form->aStyleGrid, Qt::Key_F1);
    EXPECT_EQ(additions, 1);
    EXPECT_EQ(zeroJumps, 1);

    form->aDumpGrid->setFocus();
    QTest::keyClick(form->aDumpGrid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form->aDumpGrid, Qt::Key_F1);
    EXPECT_EQ(additions, 1);
    EXPECT_EQ(menuZeroJumps, 1);

    // Also while the value editor is open.
    form->aStyleGrid->setFocus();
    Click(form->aStyleGrid, 4, 3);
    QTest::keyClicks(form->aStyleGrid, QStringLiteral("x"));
    ASSERT_TRUE(form->aStyleGrid->EditorMode());
    // The event carries the same text a real Ctrl+A press carries. The addition must still run,
    // and the editor's text must stay as typed.
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    QApplication::sendEvent(form->aStyleGrid->InplaceEditor(), &ctrlA);
    EXPECT_EQ(additions, 2);
    EXPECT_EQ(form->aStyleGrid->InplaceEditor()->text(), QStringLiteral("x"));
}

} // namespace
