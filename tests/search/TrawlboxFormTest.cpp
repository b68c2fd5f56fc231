/*
 * Tests the Trawlbox main window: its menus and captions, the colours and font it takes from the
 * option file when shown, the error when that file cannot be read, the tick commands and the Space
 * key on the check list, the About message, and which result file Exit removes. Each test uses the
 * fixture's form over a program folder of its own, and messages and errors are read back from the
 * recorder.
 */
#include "TrawlboxFixture.h"
#include "UnwrittenPipe.h"

#include <QMenu>

namespace {

using TrawlboxWindow = TrawlboxTest;

TEST_F(TrawlboxWindow, MenusCarryTheirCaptionsInOrderAboveTheList)
{
    std::vector<std::pair<std::string, std::string>> items;
    // Walks each top-level menu and then its items, so the flat list holds each menu's own row
    // followed by its entries, in menu order.
    for (QAction* menu : form->MainMenu1->actions()) {
        items.emplace_back(menu->menu()->objectName().toStdString(), menu->text().toStdString());
        for (QAction* item : menu->menu()->actions()) {
            items.emplace_back(item->objectName().toStdString(), item->text().toStdString());
            // No item may carry a keyboard shortcut; the only accelerators are the & letters in
            // the captions.
            EXPECT_TRUE(item->shortcut().isEmpty()) << item->objectName().toStdString();
        }
    }
    // mBar0 stands between Find Value and About with an empty caption.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"mFile", "File(&F)"},
        {"mSetFolder", "Set Folder(&S)"},
        {"mComparison", "Comparison(&C)"},
        {"mFindValue", "Find Value(&F)"},
        {"mBar0", ""},
        {"mAbout", "About(&A)"},
        {"mExit", "Exit(&E)"},
        {"mCheck", "Check(&C)"},
        {"mAllClear", "All Clear(&C)"},
        {"mAllCheck", "All Check(&A)"},
    };
    EXPECT_EQ(items, expected);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Trawlbox"));
    form->show();
    EXPECT_EQ(form->CheckListBox1->size(), QSize(592, 346));
    // Both file names are built from the folder handed to the form, not from the working
    // directory.
    EXPECT_EQ(form->ResultFileName, Program() + "SearchResult.txt");
    EXPECT_EQ(form->TempFileName, Program() + "Temporary.txt");
}

struct OptionCase {
    const char* name;
    std::string file; // nothing written when empty
    QColor window;
    QColor text;
    QString face;
    int points; // 0: the 12 pixels the window starts with
};

TEST_F(TrawlboxWindow, ShowingTakesColoursAndFontFromTheEditorsOptionFile)
{
    // The expected values show how the file is read: hex $0000FF and decimal 255 both give red, so
    // the low byte is red. An empty font name keeps the start face, and a size of "x" gives 9
    // points, as does a file with only the first line.
    const OptionCase cases[] = {
        {"no option file", "", Qt::black, Qt::white, QStringLiteral("ＭＳ ゴシック"), 0},
        {"one line", "Dump         :1\r\n", Qt::black, Qt::black, QStringLiteral("ＭＳ ゴシック"), 9},
        {"lines 2 to 5",
         "Dump         :0\r\n +Color      :$0000FF\r\n +Font Name  :Courier\r\n +Font Size  :14\r\n"
         " +Font Color :$00FF00\r\nStyle        :1\r\n",
         Qt::red, QColor(0, 255, 0), QStringLiteral("Courier"), 14},
        {"decimal and empty values", "Dump         :1\r\n +Color      :255\r\n +Font Name  :\r\n +Font Size  :x\r\n",
         Qt::red, Qt::black, QStringLiteral("ＭＳ ゴシック"), 9},
    };
    for (const OptionCase& c : cases) {
        // A new form for each case, so nothing from the previous show carries over.
        form = std::make_unique<TTrawlboxForm>(Program());
        // The file is removed first, so a case without one does not read the file the previous
        // case wrote.
        std::filesystem::remove(Program() + "Byteloom.ini");
        if (!c.file.empty())
            WriteFile(Program() + "Byteloom.ini", c.file);
        // An item added before show must be gone afterwards, because showing empties the list.
        form->CheckListBox1->Add("left over");
        form->show();
        const QPalette shown = form->CheckListBox1->palette();
        EXPECT_EQ(shown.color(QPalette::Base), c.window) << c.name;
        EXPECT_EQ(shown.color(QPalette::Text), c.text) << c.name;
        EXPECT_EQ(form->CheckListBox1->font().family(), c.face) << c.name;
        // With no option file the font keeps its 12-pixel size and has no point size to compare;
        // otherwise the size is set in points.
        if (c.points == 0)
            EXPECT_EQ(form->CheckListBox1->font().pixelSize(), 12) << c.name;
        else
            EXPECT_EQ(form->CheckListBox1->font().pointSize(), c.points) << c.name;
        EXPECT_EQ(form->CheckListBox1->Count(), 0) << c.name;
    }
}

TEST_F(TrawlboxWindow, AnOptionFileThatIsAPipeGivesTheErrorBoxAndTheWindowShows)
{
    const std::string optionFile = Program() + "Byteloom.ini";
    // The option file's path holds a pipe with no writer, so show must report the error rather
    // than wait on it.
    const UnwrittenPipe pipe(optionFile);
    form->show();
    ASSERT_EQ(recorder.Errors.size(), 1u);
    // The error text must end with the full path of the option file.
    EXPECT_TRUE(recorder.Errors[0].ends_with(optionFile)) << recorder.Errors[0];
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->CheckListBox1->font().pixelSize(), 12) << "the window's own font stays";
}

TEST_F(TrawlboxWindow, TickCommandsTickAndUntickEveryItem)
{
    // All Check on a list that is still empty comes first, as the case with no items.
    form->mAllCheck->trigger();
    for (const char* path : {"/a", "/b", "/c"})
        form->CheckListBox1->Add(path);
    // One item is ticked already, so All Check must leave it ticked rather than toggle it.
    form->CheckListBox1->SetChecked(1, true);
    form->mAllCheck->trigger();
    EXPECT_EQ(Ticked(), Items());
    form->mAllClear->trigger();
    EXPECT_TRUE(Ticked().empty());
}

TEST_F(TrawlboxWindow, SpaceTicksAndUnticksTheCurrentItem)
{
    form->show();
    for (const char* path : {"/a", "/b"})
        form->CheckListBox1->Add(path);
    form->CheckListBox1->setCurrentIndex(form->CheckListBox1->model()->index(1, 0));
    QTest::keyClick(form->CheckListBox1, Qt::Key_Space);
    EXPECT_EQ(Ticked(), std::vector<std::string>{"/b"});
    // A second Space on the same item unticks it again.
    QTest::keyClick(form->CheckListBox1, Qt::Key_Space);
    EXPECT_TRUE(Ticked().empty());
}

TEST_F(TrawlboxWindow, AboutShowsTheVersion)
{
    form->mAbout->trigger();
    // The version text must match exactly, including the two spaces.
    EXPECT_EQ(recorder.Messages, std::vector<std::string>{"Trawlbox  Version 5.10.12"});
}

TEST_F(TrawlboxWindow, ExitRemovesTheTemporaryResultAndKeepsTheKeptOne)
{
    form->show();
    // The contents do not matter; only whether each file still exists is checked.
    WriteFile(form->TempFileName, "x\r\n");
    WriteFile(form->ResultFileName, "y\r\n");
    form->mExit->trigger();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(std::filesystem::exists(form->TempFileName));
    EXPECT_TRUE(std::filesystem::exists(form->ResultFileName));

    // Showing and closing again, with Temporary.txt already gone, must not record an error.
    form->show();
    form->close();
    EXPECT_TRUE(recorder.Errors.empty());
}

} // namespace
