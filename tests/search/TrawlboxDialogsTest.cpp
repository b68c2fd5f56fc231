/*
 * Checks the Trawlbox dialogs as a user meets them: their frames, sizes, colours and fonts, where
 * their buttons stand, which modal result each key gives, and that the folder tree is listed again
 * each time it opens. Each test works on the fixture's freshly built folderBox, valueBox and
 * resultBox. Modal runs go through TModalAnswer, whose callback presses the keys while ShowModal
 * runs; Answered() is checked next to the result so that a dialog closed some other way still
 * fails.
 */
#include "TrawlboxFixture.h"

#include "ColorAndFont.h"

namespace {

using TrawlboxDialogs = TrawlboxTest;

// The expected frame of one dialog: its caption, the size that size() must report, and the colour
// of its window background.
struct FrameCase {
    TForm* dialog;
    QString caption;
    QSize client;
    QColor colour;
};

TEST_F(TrawlboxDialogs, AreFixedToolWindowsWithACloseBoxOnlyThatStayOnTop)
{
    // Only the folder dialog keeps the application's own window colour; the value and found
    // dialogs must be blue.
    const FrameCase cases[] = {
        {folderBox.get(), QStringLiteral("Folder Select"), {216, 252}, QApplication::palette().color(QPalette::Window)},
        {valueBox.get(), QStringLiteral("Search Value"), {215, 47}, Qt::blue},
        {resultBox.get(), QStringLiteral("Found"), {115, 64}, Qt::blue},
    };
    for (const FrameCase& c : cases) {
        // The caption is converted once so that each expectation below can name the dialog it
        // failed on.
        const std::string name = c.caption.toStdString();
        EXPECT_EQ(c.dialog->windowTitle(), c.caption);
        EXPECT_EQ(c.dialog->size(), c.client) << name;
        // Equal minimum and maximum sizes are how a fixed frame, one that cannot be resized, shows
        // in Qt.
        EXPECT_EQ(c.dialog->minimumSize(), c.dialog->maximumSize()) << name;
        const Qt::WindowFlags flags = c.dialog->windowFlags();
        // testFlags needs all four flags at once: a tool window kept on top, with customised
        // decorations that keep the close button.
        EXPECT_TRUE(
            flags.testFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint))
            << name;
        // With CustomizeWindowHint set, leaving out the minimize and maximize hints is what drops
        // those boxes, so close is the only one left.
        EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << name;
        EXPECT_EQ(c.dialog->palette().color(QPalette::Window), c.colour) << name;
        EXPECT_EQ(c.dialog->font(), FormFont()) << name;
    }
}

TEST_F(TrawlboxDialogs, TheFolderTreeStandsOverABluePanelWithCancelAndOk)
{
    // The dialog is shown before geometries are read, so they are the ones it has on screen.
    folderBox->show();
    // The panel takes the bottom 25 pixels of the 216 by 252 client (227 + 25 = 252), and the tree
    // fills the 227 pixels above it.
    EXPECT_EQ(folderBox->Panel1->geometry(), QRect(0, 227, 216, 25));
    EXPECT_EQ(folderBox->Panel1->palette().color(QPalette::Window), QColor(Qt::blue));
    EXPECT_EQ(folderBox->ShellTreeView1->geometry(), QRect(0, 0, 216, 227));
    EXPECT_EQ(folderBox->BitBtn1->text(), QStringLiteral("Cancel"));
    // Cancel covers x 0 to 106. OK is 108 wide and its right() is 215, so it starts at x 108 and
    // column 107 lies between them.
    EXPECT_EQ(folderBox->BitBtn1->x(), 0);
    EXPECT_EQ(folderBox->BitBtn1->width(), 107);
    EXPECT_EQ(folderBox->BitBtn2->text(), QStringLiteral("OK"));
    EXPECT_EQ(folderBox->BitBtn2->geometry().right(), 215);
    EXPECT_EQ(folderBox->BitBtn2->width(), 108);
    // Only OK carries an icon here; the buttons of the found dialog must have none.
    EXPECT_FALSE(folderBox->BitBtn2->icon().isNull());
}

TEST_F(TrawlboxDialogs, TheFoundDialogsButtonsStandOneBelowTheOther)
{
    const std::pair<TBitBtn*, QString> buttons[] = {
        {resultBox->BitBtn1, QStringLiteral("New")},
        {resultBox->BitBtn2, QStringLiteral("Addition")},
        {resultBox->BitBtn3, QStringLiteral("Match")},
    };
    // Each button is 19 high and they step down by 20, leaving one pixel between them: tops at 3,
    // 23 and 43.
    int top = 3;
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->geometry(), QRect(3, top, 109, 19)) << caption.toStdString();
        EXPECT_EQ(button->text(), caption);
        EXPECT_TRUE(button->icon().isNull()) << caption.toStdString();
        top += 20;
    }
}

// One key case: the dialog to run modally, the widget to focus before the key, the key, and the
// result ShowModal must return.
struct KeyCase {
    const char* name;
    TForm* dialog;
    QWidget* focus; // nullptr: the focus the dialog opens with
    Qt::Key key;
    int result;
};

TEST_F(TrawlboxDialogs, EnterClicksTheButtonWithTheFocusOrElseTheDefaultOne)
{
    // The cases map buttons to results: New gives mrOk, Addition mrRetry and Match mrYes. Return
    // on the tree acts as OK, and Escape cancels even while OK has the focus.
    const KeyCase cases[] = {
        {"found: new has the focus when it opens", resultBox.get(), nullptr, Qt::Key_Return, mrOk},
        {"found: addition", resultBox.get(), resultBox->BitBtn2, Qt::Key_Return, mrRetry},
        {"found: match by the keypad's enter", resultBox.get(), resultBox->BitBtn3, Qt::Key_Enter, mrYes},
        {"folder: ok from the tree", folderBox.get(), folderBox->ShellTreeView1, Qt::Key_Return, mrOk},
        {"folder: the cancel button", folderBox.get(), folderBox->BitBtn1, Qt::Key_Return, mrCancel},
        {"folder: esc on the ok button", folderBox.get(), folderBox->BitBtn2, Qt::Key_Escape, mrCancel},
    };
    for (const KeyCase& c : cases) {
        // The case is captured by value, so the callback holds its own copy when it runs inside
        // ShowModal.
        const TModalAnswer answer(c.dialog, [c] {
            if (c.focus)
                c.focus->setFocus(Qt::TabFocusReason);
            // The key goes to whichever widget holds the focus at that moment, so a case with a
            // null focus tests the focus the dialog opens with.
            QTest::keyClick(QApplication::focusWidget(), c.key);
        });
        EXPECT_EQ(c.dialog->ShowModal(), c.result) << c.name;
        EXPECT_TRUE(answer.Answered()) << c.name;
    }
}

// The tree does not follow changes while the dialog is open, but each opening shows the folders
// as they are, with the folder chosen last still selected.
TEST_F(TrawlboxDialogs, FolderSelectShowsTheFoldersAsTheyAreEachTimeItOpens)
{
    TemporaryFolder root;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("first")));
    TShellTreeView* tree = folderBox->ShellTreeView1;
    // Selecting the temporary root makes it the tree's current index, which shownNames expands and
    // lists.
    tree->SelectFolder(root.path());
    // Expanding the current folder lets the model list its children. The names are sorted so that
    // the model's own order does not matter.
    const auto shownNames = [tree] {
        const QModelIndex folder = tree->currentIndex();
        tree->expand(folder);
        QStringList names;
        for (int row = 0; row < tree->model()->rowCount(folder); ++row)
            names << tree->model()->index(row, 0, folder).data().toString();
        names.sort();
        return names;
    };
    const QStringList before{QStringLiteral("first")};
    const QStringList after{QStringLiteral("first"), QStringLiteral("second")};
    // The first opening must list only "first". "second" is made after that run closes, so the
    // second opening must list both.
    for (const QStringList& expected : {before, after}) {
        const TModalAnswer answer(folderBox.get(), [&] {
            // Polls for up to 5000 ms because the listing may arrive after the dialog shows; on
            // failure it prints the names actually shown.
            EXPECT_TRUE(QTest::qWaitFor([&] { return shownNames() == expected; }, 5000))
                << shownNames().join(' ').toStdString();
            QTest::keyClick(tree, Qt::Key_Return);
        });
        EXPECT_EQ(folderBox->ShowModal(), mrOk);
        EXPECT_TRUE(answer.Answered());
        // Return on the tree confirms the root that is still selected, so SelectedFolder must be
        // its path without a trailing slash.
        EXPECT_EQ(folderBox->SelectedFolder, root.path().toStdString());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("second")));
    }
}

} // namespace
