/*
 * Tests the main form's dump grids: how a pane's bytes fill rows of sixteen with an address column
 * and a text column, how keys, clicks and the wheel move CursorAddress, and how Open, Save, Save
 * As and dropped files load into or write from the active pane. It runs on the MainFormTest
 * fixture, whose Load, WriteFile, ReadFile, Pattern, Click and RunHandler set up files and drive
 * the form, while seam answers the file dialogs and recorder keeps the error and message texts
 * shown. BrokenReads and ShownErrorBoxes cover loads that fail part way or cannot open the file.
 */
#include "MainFormFixture.h"
#include "ModalAnswer.h"

#include "BrokenReads.h"
#include "ShownErrorBoxes.h"
#include "TextCodec.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using DumpPane = MainFormTest;

// rows is the grid's row count including its header row; lastRowBytes is how many hex cells of the
// last row hold a byte.
struct FillCase {
    size_t size;
    int rows;
    const char* range;
    const char* count;
    const char* lastAddress;
    int lastRowBytes;
};

TEST_F(DumpPane, FillsOneRowPerSixteenBytesAndEmptiesTheRest)
{
    // Row 0 is the header and each later row holds 16 bytes. 17 bytes need two data rows, so 3
    // rows in all, the last starting at 000010 with one byte; 1048576 bytes need 65536 data rows
    // plus the header. An empty pane still shows one empty data row.
    const FillCase cases[] = {
        {0, 2, "000000-FFFFFFFF", "0bytes", "000000", 0},
        {16, 2, "000000-00000F", "16bytes", "000000", 16},
        {17, 3, "000000-000010", "17bytes", "000010", 1},
        {1048576, 65537, "000000-0FFFFF", "1048576bytes", "0FFFF0", 16},
    };
    // Larger first, so that every smaller file replaces one that filled more cells.
    for (const FillCase& test : {cases[3], cases[2], cases[1], cases[0]}) {
        SCOPED_TRACE(test.size);
        const std::vector<uint8_t> bytes = Pattern(test.size);
        const std::string path = Load(0, bytes, "file" + std::to_string(test.size) + ".bin");
        TStringGrid* grid = form->aDumpGrid;
        ASSERT_EQ(grid->RowCount(), test.rows);
        const int last = test.rows - 1;
        EXPECT_EQ(grid->Cell(0, last), test.lastAddress);
        for (int c = 0; c < 16; ++c) {
            // Row 1 holds address 0, so a cell's address is (row - 1) * 16 + column offset; for 17
            // bytes the last row is 2 and only column 0 maps to a byte, address 16.
            const size_t address = static_cast<size_t>(last - 1) * 16 + c;
            EXPECT_EQ(grid->Cell(c + 2, last), c < test.lastRowBytes ? HexText[bytes[address]] : "") << c;
        }
        // The text column has one character for each byte of its row.
        EXPECT_EQ(QString::fromStdString(grid->Cell(1, last)).size(), test.lastRowBytes);
        EXPECT_EQ(form->aDumpBar->PanelText(0), "000000");
        EXPECT_EQ(form->aDumpBar->PanelText(1), test.range);
        EXPECT_EQ(form->aDumpBar->PanelText(2), test.count);
        EXPECT_EQ(form->aDumpBar->PanelText(3), "file" + std::to_string(test.size) + ".bin");
        EXPECT_EQ(form->windowTitle().toStdString(), "Byteloom - file" + std::to_string(test.size) + ".bin");
        // After a load the cursor sits on the first hex cell, address 0, scrolled to the top.
        EXPECT_EQ(grid->Col(), 2);
        EXPECT_EQ(grid->Row(), 1);
        EXPECT_EQ(grid->TopRow(), 1);
    }
}

TEST_F(DumpPane, TheTextColumnShowsEachByteAsOneCharacter)
{
    std::vector<uint8_t> bytes(32, 'A');
    bytes[0] = 0x1F;
    bytes[1] = 0x90;
    bytes[2] = 0xEA;
    bytes[3] = 0xE9;
    bytes[15] = 0x90;
    bytes[31] = 0xEA;
    Load(0, bytes);
    const QString row1 = QString::fromStdString(form->aDumpGrid->Cell(1, 1));
    ASSERT_EQ(row1.size(), 16);
    // Byte 0x1F shows as a space, while 0x90, 0xEA and 0xE9 show as the character with that code.
    EXPECT_EQ(row1[0], QChar(u' '));
    EXPECT_EQ(row1[1].unicode(), 0x90);
    EXPECT_EQ(row1[2].unicode(), 0xEA);
    EXPECT_EQ(row1[3].unicode(), 0xE9);
    EXPECT_EQ(row1[15], QChar(u' ')) << "the sixteenth byte of a row takes the last-column table";
    // Row 2's last byte, 0xEA, shows as a space although the same byte mid-row shows as itself.
    EXPECT_EQ(QString::fromStdString(form->aDumpGrid->Cell(1, 2)), QStringLiteral("AAAAAAAAAAAAAAA "));
}

TEST_F(DumpPane, TheCursorFollowsKeysClicksAndTheWheel)
{
    Load(0, Pattern(40));
    ShowWindow();
    TStringGrid* grid = form->aDumpGrid;
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(CursorAddress[0], 1);
    EXPECT_EQ(form->aDumpBar->PanelText(0), "000001");
    QTest::keyClick(grid, Qt::Key_Down);
    // Down adds a row's 16 bytes: 1 + 16 = 17, shown as 000011.
    EXPECT_EQ(CursorAddress[0], 17);
    EXPECT_EQ(form->aStyleGrid->Cell(1, 1), "000011") << "the style is laid at the new cursor";

    // Past the last byte: the empty cells can be chosen all the same.
    Click(grid, 15, 3);
    EXPECT_EQ(CursorAddress[0], 45);
    EXPECT_EQ(form->aDumpBar->PanelText(0), "00002D");

    // One wheel notch of 120 upwards moves one row up in the same column: 45 - 16 = 29, which is
    // 0x1D.
    QWheelEvent up(QPointF(50, 50), grid->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->viewport(), &up);
    EXPECT_EQ(grid->Row(), 2) << "one row a notch";
    EXPECT_EQ(CursorAddress[0], 29);
    EXPECT_EQ(form->aDumpBar->PanelText(0), "00001D");
}

TEST_F(DumpPane, TheWheelTurnsForTheFocusedGridWhereverTheMouseIsWhateverWindowIsActive)
{
    Load(1, Pattern(40));
    Load(0, Pattern(40));
    ShowWindow();
    form->mDoubleWindow->trigger();
    QApplication::processEvents();
    form->aDumpGrid->setFocus();
    QWidget other;
    other.show();
    // The wheel is sent to pane b's grid, yet pane a's focused grid scrolls in each case: the form
    // active, another window active, and no window active.
    for (QWidget* active : {static_cast<QWidget*>(form.get()), &other, static_cast<QWidget*>(nullptr)}) {
        SCOPED_TRACE(active == form.get() ? "the window active" : active ? "another window active" : "none active");
        QApplication::setActiveWindow(active);
        ASSERT_EQ(QApplication::activeWindow(), active);
        // Each round starts pane a back at address 0, so one notch down must give address 16.
        form->aDumpGrid->SetColRow(2, 1);
        form->DumpGridCursorMoved();
        QWheelEvent down(QPointF(50, 30), form->bDumpGrid->viewport()->mapToGlobal(QPointF(50, 30)), QPoint(),
                         QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(form->bDumpGrid->viewport(), &down);
        EXPECT_EQ(form->ActivePane, 0);
        EXPECT_EQ(form->aDumpGrid->Row(), 2);
        EXPECT_EQ(CursorAddress[0], 16);
        EXPECT_EQ(form->aDumpBar->PanelText(0), "000010");
        EXPECT_EQ(form->bDumpGrid->Row(), 1) << "pane b's selection stays on its cursor";
        EXPECT_EQ(CursorAddress[1], 0);
    }
}

TEST_F(DumpPane, ALoadAmongTheEventsPendingAtTheFillIsWhatTheGridShows)
{
    const std::string small = WriteFile("small.bin", Pattern(3));
    // A zero-delay timer queues a load of the 3-byte file, so it runs among the events pending
    // while the 5000-byte file is shown; the grid must end up holding the 3 bytes and nothing of
    // the larger file.
    QTimer::singleShot(0, form.get(), [&] { LoadDataFile(0, small); });
    Load(0, Pattern(5000), "large.bin");
    ASSERT_EQ(DataSize[0], 3);
    EXPECT_EQ(form->aDumpGrid->RowCount(), 2);
    // Column 4 is the third byte; column 5 is past the data and empty.
    EXPECT_EQ(form->aDumpGrid->Cell(4, 1), HexText[Pattern(3)[2]]);
    EXPECT_EQ(form->aDumpGrid->Cell(5, 1), "");
    EXPECT_EQ(form->aDumpBar->PanelText(2), "3bytes");
}

TEST_F(DumpPane, ARefillPutsTheCursorWithTheSelectionOnAddressZeroWhateverRanBefore)
{
    Load(0, Pattern(40));
    for (const bool loads : {true, false}) {
        SCOPED_TRACE(loads ? "a file loaded" : "nothing loaded");
        // Column 5 of row 2 is byte 3 of the row starting at 16, so address 0x13.
        form->aDumpGrid->SetColRow(5, 2);
        form->DumpGridCursorMoved();
        ASSERT_EQ(CursorAddress[0], 0x13);
        // The release of the Enter key that confirmed the open dialog still waits in the queue.
        QCoreApplication::postEvent(form->aDumpGrid, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
        // Dropping a file loads it; dropping the folder loads nothing; either way the cursor and
        // selection go back to address 0.
        form->WMDropFiles(loads ? WriteFile("next.bin", Pattern(40)) : folder.path().toStdString());
        EXPECT_EQ(form->aDumpGrid->Col(), 2);
        EXPECT_EQ(form->aDumpGrid->Row(), 1);
        EXPECT_EQ(CursorAddress[0], 0);
        EXPECT_EQ(form->aDumpBar->PanelText(0), "000000");
        EXPECT_EQ(form->aStyleGrid->Cell(1, 1), "000000") << "the style is laid at the cursor";
    }
}

TEST_F(DumpPane, ShiftEnterOpensTheValueEditorWhileOtherKeyReleasesTakeTheCursor)
{
    // key is passed by reference and keyAfter is what the handler must leave in it; cursor is the
    // address expected afterwards and editorOpens whether the value editor must show.
    struct Case {
        int key;
        Qt::KeyboardModifiers shift;
        int keyAfter;
        int32_t cursor;
        bool editorOpens;
    };
    const Case cases[] = {
        {Qt::Key_Return, Qt::ShiftModifier, 0, 0, true},
        {Qt::Key_Enter, Qt::ShiftModifier, 0, 0, true},
        {Qt::Key_Return, Qt::NoModifier, Qt::Key_Return, 19, false},
        {Qt::Key_Shift, Qt::NoModifier, Qt::Key_Shift, 19, false},
        {Qt::Key_A, Qt::ShiftModifier, Qt::Key_A, 19, false},
    };
    Load(0, Pattern(40));
    for (const Case& test : cases) {
        // Reset to 0 each round, so a cursor of 19, the grid's column 5 row 2, proves the release
        // took the grid position.
        CursorAddress[0] = 0;
        form->aDumpGrid->SetColRow(5, 2);
        // The editor, if it opens, is answered with Escape so the loop goes on.
        const TModalAnswer answer(textChip.get(), [&] { QTest::keyClick(textChip->Edit1, Qt::Key_Escape); });
        int key = test.key;
        // Shift with Return or Enter opens the editor and leaves the key 0 and the cursor where it
        // was; any other release keeps its key and moves the cursor.
        form->DumpGridKeyUp(form->aDumpGrid, key, test.shift);
        QApplication::processEvents();
        EXPECT_EQ(key, test.keyAfter) << test.key;
        EXPECT_EQ(CursorAddress[0], test.cursor) << test.key;
        EXPECT_EQ(answer.Answered(), test.editorOpens) << test.key;
    }
}

TEST_F(DumpPane, AKindChoiceChecksOnlyItsItemAndSetsThePopupsTag)
{
    form->pmInt64->trigger();
    EXPECT_EQ(form->PopupMenu1->Tag(), vkInt64);
    form->pmHex->trigger();
    EXPECT_EQ(form->PopupMenu1->Tag(), vkHex);
    // Only the item chosen last is checked, and the popup's tag holds its kind.
    for (const QAction* action : form->PopupMenu1->actions())
        EXPECT_EQ(qobject_cast<const TMenuItem*>(action)->Checked(), action == form->pmHex)
            << action->objectName().toStdString();
}

TEST_F(DumpPane, OpenLoadsIntoTheActivePaneAndCancelChangesNothing)
{
    const std::string path = WriteFile("b.bin", Pattern(20));
    DataFileName[1] = "/proposed/name.bin";
    form->ActivePane = 1;
    // The first answer cancels the dialog and the second picks the file.
    seam.FileAnswers = {std::nullopt, path};
    form->mOpen->trigger();
    EXPECT_EQ(DataSize[1], 0);
    form->mOpen->trigger();
    ASSERT_EQ(seam.FileRequests.size(), 2u);
    // The dialog proposes the active pane's file name and is an open, not a save.
    EXPECT_EQ(seam.FileRequests[0].proposed, "/proposed/name.bin");
    EXPECT_FALSE(seam.FileRequests[0].save);
    EXPECT_EQ(DataSize[1], 20);
    EXPECT_EQ(DataSize[0], 0);
    EXPECT_EQ(form->bDumpGrid->RowCount(), 3);
    // Pane a, never filled, keeps the grid's starting row count while pane b shows its 20 bytes in
    // 3 rows.
    EXPECT_EQ(form->aDumpGrid->RowCount(), 100);
    EXPECT_EQ(form->windowTitle().toStdString(), "Byteloom - b.bin");
    EXPECT_EQ(form->bStyleBar->PanelText(1), "Style 0");
}

// A name that is not UTF-8 is dropped as the bytes its URL encodes, and the title shows it the
// way file names show.
TEST_F(DumpPane, ADroppedFileWhoseNameIsNotUtf8LoadsAndNamesTheWindow)
{
    ShowWindow();
    struct Case {
        std::string name;
        std::string encoded;
    };
    // Each name holds a byte that is no valid UTF-8 next to its percent-encoded form; the second
    // also has a backslash, encoded as %5C.
    const Case cases[] = {
        {"caf\xE9.bin", "caf%E9.bin"},
        {"a\\b\xFF.bin", "a%5Cb%FF.bin"},
    };
    // The size grows by one for each case, so each load can be told from the one before.
    size_t size = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.encoded);
        const std::string path = folder.path().toStdString() + "/" + c.name;
        std::ofstream(path, std::ios::binary) << std::string(size, 'x');
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"),
                     "file://" + QUrl::toPercentEncoding(folder.path(), "/") + "/" + QByteArray(c.encoded.c_str()));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The drag-enter goes first, so the form takes the drop that follows.
        QApplication::sendEvent(form.get(), &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form.get(), &drop);
        EXPECT_EQ(DataFileName[0], path);
        EXPECT_EQ(DataSize[0], static_cast<int32_t>(size));
        EXPECT_EQ(form->windowTitle(), QStringLiteral("Byteloom - ") + FileNameToDisplay(c.name));
        ++size;
    }
    // After the loop the title and the name panel hold the second name, its backslash doubled and
    // its odd byte escaped.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Byteloom - a\\\\b\\xFF.bin"));
    EXPECT_EQ(form->aDumpBar->PanelText(3), "a\\\\b\\xFF.bin");
    EXPECT_TRUE(recorder.Errors.empty());
}

TEST_F(DumpPane, ATitleShowsAByteOrderMarkInTheNameTheWayFileNamesShow)
{
    const std::string name = "\xEF\xBB\xBF"
                             "bom.bin";
    const std::string path = folder.path().toStdString() + "/" + name;
    std::ofstream(path, std::ios::binary) << "data";
    form->WMDropFiles(path);
    EXPECT_EQ(DataSize[0], 4);
    // The leading bytes of the name show escaped in both the title and the name panel.
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Byteloom - \\xEF\\xBB\\xBFbom.bin"));
    EXPECT_EQ(form->aDumpBar->PanelText(3), "\\xEF\\xBB\\xBFbom.bin");
}

TEST_F(DumpPane, ADropOfSomethingThatIsNoFileRefillsThePaneUnchanged)
{
    Load(0, Pattern(20));
    CursorAddress[0] = 0;
    // Dropping the folder loads nothing, yet the pane keeps its 20 bytes in 3 rows and no error is
    // shown.
    form->WMDropFiles(folder.path().toStdString());
    EXPECT_EQ(DataSize[0], 20);
    EXPECT_EQ(form->aDumpGrid->RowCount(), 3);
    EXPECT_TRUE(recorder.Errors.empty());
}

TEST_F(DumpPane, SaveWritesOnlyAPaneThatHoldsItsFileAndSaysWhyItDoesNot)
{
    const std::vector<uint8_t> original = Pattern(10);
    const std::string path = WriteFile("kept.bin", original);
    // Pane a starts with the name of the last run's file but none of its bytes.
    DataFileName[0] = path;
    form->mSave->trigger();
    EXPECT_EQ(ReadFile(path), original);
    form->ActivePane = 1;
    form->mSave->trigger();
    EXPECT_TRUE(recorder.Errors.empty()) << "a pane without a file has nowhere to go";
    const std::string notOpened = "Not saved: no file has been opened in this pane.";
    // Both refusals, pane a with only a name and pane b with none, give the same message, and
    // neither is an error.
    EXPECT_EQ(recorder.Messages, (std::vector<std::string>{notOpened, notOpened}));
    recorder.Messages.clear();

    Load(0, original, "kept.bin");
    // The changed byte must reach the file on the next Save, with no message.
    DataBuffer[0][3] = 0xAA;
    form->mSave->trigger();
    std::vector<uint8_t> changed = original;
    changed[3] = 0xAA;
    EXPECT_EQ(ReadFile(path), changed);
    EXPECT_TRUE(recorder.Messages.empty());

    // A load that breaks off once the pane has given up its bytes leaves nothing to write back.
    const std::string broken = WriteFile("broken.bin", Pattern(30));
    {
        const BrokenReads reads(broken, 10);
        // The open's load breaks off, giving one error, and Save then refuses and leaves the
        // broken file's 30 bytes untouched.
        seam.FileAnswers = {broken};
        form->mOpen->trigger();
    }
    ASSERT_EQ(recorder.Errors.size(), 1u);
    form->mSave->trigger();
    EXPECT_EQ(ReadFile(broken), Pattern(30));
    EXPECT_EQ(recorder.Messages, std::vector<std::string>{"Not saved: the file could not be read whole."});
}

TEST_F(DumpPane, SaveAsRefusesTheFileWhoseReadBrokeOffButWritesThePaneUnderAnyOtherName)
{
    const std::vector<uint8_t> original(1000, 0xAA);
    const std::string path = WriteFile("broken.bin", original);
    {
        // The drop's load breaks off, so the pane holds the file's full size with only its first
        // 100 bytes read.
        const BrokenReads reads(path, 100);
        RunHandler([&] { form->WMDropFiles(path); });
    }
    ASSERT_EQ(recorder.Errors.size(), 1u);
    seam.FileAnswers = {path};
    // Save As proposes the broken file's own name; writing back there is refused with a message
    // and the file keeps its original bytes.
    form->mSaveAs->trigger();
    EXPECT_EQ(seam.FileRequests.back().proposed, path);
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(recorder.Messages, std::vector<std::string>{"Not saved: the file could not be read whole."});

    const std::string other = folder.filePath(QStringLiteral("other.bin")).toStdString();
    seam.FileAnswers = {other};
    form->mSaveAs->trigger();
    // Under another name the whole pane is written: 100 bytes read from the file, then 900 zeros.
    std::vector<uint8_t> held(1000, 0x00);
    std::fill_n(held.begin(), 100, 0xAA);
    EXPECT_EQ(ReadFile(other), held);
    EXPECT_EQ(form->windowTitle().toStdString(), "Byteloom - other.bin");
    // The pane now holds the file it was written to, so Save writes there.
    DataBuffer[0][500] = 0x55;
    form->mSave->trigger();
    held[500] = 0x55;
    EXPECT_EQ(ReadFile(other), held);
    EXPECT_EQ(recorder.Messages.size(), 1u);
}

TEST_F(DumpPane, AnOpenOrADropThatCannotOpenTheFileLeavesThePaneAndTheWindowAsTheyWere)
{
    const std::string readOnly = WriteFile("read-only.bin", Pattern(30));
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(readOnly), QFileDevice::ReadOwner));
    // One byte field, so a value typed into the style grid writes a single byte at the cursor.
    SetFields({{vkByte, 1}});
    const std::string path = Load(0, Pattern(40), "a.bin");
    ShowWindow();
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "drop" : "open");
        Click(form->aDumpGrid, 2, 2);
        ASSERT_EQ(CursorAddress[0], 0x10);
        if (drop) {
            RunHandler([&] { form->WMDropFiles(readOnly); });
        } else {
            seam.FileAnswers = {readOnly};
            form->mOpen->trigger();
        }
        // recorder keeps every error of the test, so the count after the drop includes the open's.
        EXPECT_EQ(recorder.Errors.size(), drop ? 2u : 1u);
        EXPECT_EQ(DataFileName[0], path);
        EXPECT_EQ(CursorAddress[0], 0x10);
        EXPECT_EQ(form->aDumpGrid->Row(), 2);
        EXPECT_EQ(form->aDumpGrid->Col(), 2);
        EXPECT_EQ(form->aDumpBar->PanelText(0), "000010");
        EXPECT_EQ(form->aDumpBar->PanelText(3), "a.bin");
        EXPECT_EQ(form->aStyleGrid->Cell(1, 1), "000010");
        EXPECT_EQ(form->windowTitle().toStdString(), "Byteloom - a.bin");
    }
    // A value typed now lands on the byte the window shows.
    form->aStyleGrid->setFocus();
    // Column 4, row 1 of the style grid is the value of the byte at the cursor, 0x10.
    Click(form->aStyleGrid, 4, 1);
    QTest::keyClicks(form->aStyleGrid, QStringLiteral("7"));
    QTest::keyClick(form->aStyleGrid, Qt::Key_Return);
    EXPECT_EQ(DataBuffer[0][0x10], 0x07);
    EXPECT_EQ(DataBuffer[0][0], Pattern(40)[0]);
    // The written byte shows at once in the dump cell for address 0x10.
    EXPECT_EQ(form->aDumpGrid->Cell(2, 2), "07");
    form->mSave->trigger();
    EXPECT_EQ(ReadFile(path)[0x10], 0x07) << "the pane still holds its own file";
}

TEST_F(DumpPane, TheErrorBoxNamesAFileThatCannotBeOpenedTheWayTheCaptionShowsIt)
{
    // Both names hold characters that must be shown escaped; only the owner may read each file, so
    // opening either is refused.
    const std::string invoice = folder.path().toStdString() + "/invoice_\u202Efdp.exe";
    const std::string stray = folder.path().toStdString() + "/bad\xFE.bin";
    for (const std::string& path : {invoice, stray}) {
        std::ofstream(path, std::ios::binary) << "data";
        std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    }
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "drop" : "open");
        // A fresh recorder of error boxes for each way in, open and drop.
        ShownErrorBoxes boxes;
        for (const std::string& path : {invoice, stray}) {
            if (drop) {
                RunHandler([&] { form->WMDropFiles(path); });
            } else {
                boxes.FileAnswers = {path};
                form->mOpen->trigger();
            }
        }
        // The box text is the system's reason followed by the path in the same shown form as the
        // window caption.
        const std::vector<QString> expected = {QStringLiteral("Permission denied: ") + FileNameToDisplay(invoice),
                                               QStringLiteral("Permission denied: ") + FileNameToDisplay(stray)};
        EXPECT_EQ(boxes.Texts, expected);
    }
}

TEST_F(DumpPane, AReadThatBreaksOffShowsWhatThePaneNowHoldsWithTheCursorOnTheSelection)
{
    SetFields({{vkByte, 1}});
    Load(0, Pattern(40), "a.bin");
    ShowWindow();
    Click(form->aDumpGrid, 2, 2);
    ASSERT_EQ(CursorAddress[0], 0x10);
    const std::string path = WriteFile("broken.bin", std::vector<uint8_t>(1000, 0xAA));
    {
        const BrokenReads reads(path, 100);
        RunHandler([&] { form->WMDropFiles(path); });
    }
    ASSERT_EQ(recorder.Errors.size(), 1u);
    TStringGrid* grid = form->aDumpGrid;
    // 1000 bytes need 63 rows of 16, the last one partial, plus the header: 64 rows.
    EXPECT_EQ(grid->RowCount(), 64);
    // Row 7 starts at address 96, so column 5 is address 99 and column 6 is address 100.
    EXPECT_EQ(grid->Cell(5, 7), "AA") << "address 99, the last byte read";
    EXPECT_EQ(grid->Cell(6, 7), "00") << "address 100, never read";
    EXPECT_EQ(CursorAddress[0], 0);
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 2);
    EXPECT_EQ(form->aDumpBar->PanelText(0), "000000");
    // The count is the file's full length even though only 100 bytes were read.
    EXPECT_EQ(form->aDumpBar->PanelText(2), "1000bytes");
    EXPECT_EQ(form->aDumpBar->PanelText(3), "broken.bin");
    EXPECT_EQ(form->aStyleGrid->Cell(1, 1), "000000");
    EXPECT_EQ(form->windowTitle().toStdString(), "Byteloom - broken.bin");
}

TEST_F(DumpPane, SaveAsNamesThePaneAfterTheNewFile)
{
    Load(0, Pattern(5), "first.bin");
    const std::string target = folder.filePath(QStringLiteral("second.bin")).toStdString();
    // The first answer cancels, so nothing is written; the second names the new file.
    seam.FileAnswers = {std::nullopt, target};
    form->mSaveAs->trigger();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(target)));
    form->mSaveAs->trigger();
    // The second dialog proposes the pane's current file, first.bin.
    EXPECT_EQ(seam.FileRequests.back().proposed, folder.filePath(QStringLiteral("first.bin")).toStdString());
    EXPECT_EQ(ReadFile(target), Pattern(5));
    EXPECT_EQ(DataFileName[0], target);
    EXPECT_EQ(form->windowTitle().toStdString(), "Byteloom - second.bin");

    // An empty pane saved under a chosen name holds that file from then on.
    form->ActivePane = 1;
    const std::string empty = folder.filePath(QStringLiteral("empty.bin")).toStdString();
    seam.FileAnswers = {empty};
    form->mSaveAs->trigger();
    EXPECT_TRUE(ReadFile(empty).empty());
}

TEST_F(DumpPane, SaveAsWritesNoEmptyPaneOverTheFileItNamesButDoesNotHold)
{
    const std::vector<uint8_t> original = Pattern(10);
    const std::string path = WriteFile("kept.bin", original);
    // Pane a starts with the name of the last run's file but none of its bytes, and the dialog
    // proposes that name.
    DataFileName[0] = path;
    seam.FileAnswers = {path};
    form->mSaveAs->trigger();
    // Save As proposes the name and is answered with it, yet refuses, since the pane holds none of
    // that file's bytes; the file, the message and the bare title show it.
    EXPECT_EQ(seam.FileRequests.back().proposed, path);
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(recorder.Messages, std::vector<std::string>{"Not saved: no file has been opened in this pane."});
    EXPECT_EQ(form->windowTitle().toStdString(), "Byteloom");
}

TEST_F(DumpPane, AValueWrittenIntoThePaneReRendersOnlyTheRowsThatHoldIt)
{
    Load(0, Pattern(40));
    // A marker in row 3 shows whether a refresh re-rendered that row.
    form->aDumpGrid->SetCell(2, 3, "zz");
    DataBuffer[0][15] = 0x41;
    DataBuffer[0][16] = 0x42;
    DataBuffer[0][33] = 0x43;
    // Bytes 15 and 16 lie in rows 1 and 2; row 3 keeps its marker.
    form->RefreshDumpRows(15, 2);
    EXPECT_EQ(form->aDumpGrid->Cell(17, 1), "41");
    EXPECT_EQ(form->aDumpGrid->Cell(2, 2), "42");
    EXPECT_EQ(form->aDumpGrid->Cell(2, 3), "zz") << "row 3 holds no written byte";

    // Bytes 30 and 31 close row 2, yet row 3 is rendered too, so its byte at address 33 shows 43.
    form->RefreshDumpRows(30, 2);
    EXPECT_EQ(form->aDumpGrid->Cell(3, 3), "43") << "a value ending at a row's end renders the row after";
    EXPECT_EQ(form->aDumpGrid->Cell(10, 3), "") << "nothing from the end of the data on";
    // A range that starts before address 0 or past the data refreshes nothing and shows no error.
    form->RefreshDumpRows(-20, 4);
    form->RefreshDumpRows(1000, 4);
    EXPECT_TRUE(recorder.Errors.empty());
}

} // namespace
