/*
 * Drives the Copy & Delete dialog through the main form's Style menu and checks its look and how
 * it copies and deletes styles between StyleGroup and StyleStack. The CopyAndDelete fixture clears
 * every stack slot and shows the window, then offers helpers to name the slots of a style set,
 * read names back up to the first empty one and read a list widget's items. RunDialog hands a
 * script to TModalAnswer, which runs it once the box is active and then closes the box, all while
 * the menu action's trigger is under way. Checks after RunDialog read the global style arrays and
 * the form's menu and status bars.
 */
#include "MainFormFixture.h"
#include "ModalAnswer.h"
#include "SpeedButton.h"

#include <QLabel>
#include <QListWidget>

#include <array>
#include <functional>

namespace {

using TGroup = std::array<TStyle, StyleCount>;
using Names = std::vector<std::string>;

class CopyAndDelete : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        // Every stack slot is cleared, so stack copies start from slot 0 in each test.
        for (TStyle& style : StyleStack)
            ClearStyle(style);
        ShowWindow();
    }

    // Clears every slot and names only the first names.size() of them, so the rest count as free.
    static void SetNames(TGroup& group, const Names& names)
    {
        for (size_t slot = 0; slot < group.size(); ++slot) {
            ClearStyle(group[slot]);
            if (slot < names.size())
                group[slot].StyleName.Assign(names[slot]);
        }
    }

    // Stops at the first empty name, so a named slot after a gap is not returned.
    static Names NamesOf(const TGroup& group)
    {
        Names names;
        for (const TStyle& style : group) {
            if (style.StyleName.Length == 0)
                break;
            names.push_back(style.StyleName.Text());
        }
        return names;
    }

    // Returns the text as the list shows it, which for odd names is not the stored bytes.
    static Names Items(const QListWidget* list)
    {
        Names names;
        for (int i = 0; i < list->count(); ++i)
            names.push_back(list->item(i)->text().toStdString());
        return names;
    }

    // Opens the dialog from the Style menu, runs the script in it and closes it by its close box.
    void RunDialog(const std::function<void(TCopyDelBox* box)>& script)
    {
        bool ran = false;
        const TModalAnswer answer(CopyDelBox, [&] {
            TCopyDelBox* box = CopyDelBox;
            if (QTest::qWaitForWindowActive(box)) {
                script(box);
                ran = true;
            }
            box->close();
        });
        form->mStyleDelete->trigger();
        EXPECT_TRUE(ran) << "the dialog was not shown active";
        EXPECT_FALSE(CopyDelBox->isVisible());
    }

    // Clicks the middle of the item's rectangle in the viewport, so selection goes through the
    // list's own mouse handling.
    static void ClickItem(QListWidget* list, int index)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(index)).center());
    }

    static void Press(QToolButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(CopyAndDelete, TheDialogIsABlueToolWindowOfTwoListsAndThreeImageButtons)
{
    SetNames(StyleGroup, {"Header", "Record"});
    SetNames(StyleStack, {"Saved"});
    RunDialog([&](TCopyDelBox* box) {
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Copy & Delete"));
        EXPECT_EQ(box->size(), QSize(454, 211));
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::Tool));
        EXPECT_TRUE(box->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_EQ(box->palette().color(QPalette::Window), QColor(Qt::blue));
        const TOwnerRect owner = OwnerRectOf(form.get());
        // Centred over the owner with integer halving: an owner from 100 to 900 and a frame 460
        // wide give x = 100 + (800 - 460) / 2 = 270.
        EXPECT_EQ(box->x(), owner.Left + (owner.Right - owner.Left - box->frameGeometry().width()) / 2);
        EXPECT_EQ(box->y(), owner.Top + (owner.Bottom - owner.Top - box->frameGeometry().height()) / 2);

        EXPECT_EQ(box->Label1->text(), QStringLiteral("Style group file"));
        EXPECT_EQ(box->Label2->text(), QStringLiteral("Stack"));
        EXPECT_EQ(box->Label1->palette().color(QPalette::WindowText), QColor(Qt::white));
        EXPECT_EQ(box->ListBox1->geometry(), QRect(1, 15, 206, 193));
        EXPECT_EQ(box->ListBox2->geometry(), QRect(245, 15, 206, 193));
        EXPECT_EQ(box->ListBox1->visualItemRect(box->ListBox1->item(0)).height(), 12);
        EXPECT_EQ(Items(box->ListBox1), (Names{"Header", "Record"}));
        EXPECT_EQ(Items(box->ListBox2), (Names{"Saved"}));
        EXPECT_TRUE(box->ListBox1->hasFocus()) << "first in the tab order";

        const QToolButton* buttons[] = {box->SpeedButton1, box->SpeedButton2, box->SpeedButton3};
        const QRect places[] = {{211, 30, 30, 22}, {211, 60, 30, 22}, {211, 144, 30, 22}};
        // The buttons take no focus, which is how ListBox1 keeps the focus it gets first.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(buttons[i]->geometry(), places[i]);
            EXPECT_EQ(buttons[i]->focusPolicy(), Qt::NoFocus);
            EXPECT_TRUE(buttons[i]->text().isEmpty());
            EXPECT_TRUE(buttons[i]->autoRaise());
        }
        // The arrows point the way their copy goes: the broad head is on that side.
        const QImage right = box->SpeedButton1->icon().pixmap(16, 16).toImage();
        const QImage left = box->SpeedButton2->icon().pixmap(16, 16).toImage();
        EXPECT_EQ(right.pixelColor(12, 7), QColor(Qt::red));
        EXPECT_EQ(right.pixelColor(9, 2), QColor(Qt::black));
        EXPECT_EQ(right.pixelColor(6, 2).alpha(), 0);
        EXPECT_EQ(left.pixelColor(3, 7), QColor(Qt::red));
        EXPECT_EQ(left.pixelColor(6, 2), QColor(Qt::black));
        EXPECT_EQ(left.pixelColor(9, 2).alpha(), 0);
        EXPECT_EQ(right.pixelColor(0, 0).alpha(), 0) << "olive is the transparent colour";
        const QImage bin = box->SpeedButton3->icon().pixmap(16, 16).toImage();
        // One pixel of the bin icon must be drawn, and its disabled rendering must differ from the
        // normal one.
        EXPECT_NE(bin.pixelColor(8, 10).alpha(), 0);
        EXPECT_NE(box->SpeedButton3->icon().pixmap(16, 16, QIcon::Disabled).toImage(), bin);
    });
}

TEST_F(CopyAndDelete, ACopyTakesTheWholeStyleToTheFirstFreeSlotOfTheOtherSet)
{
    SetNames(StyleGroup, {"A", "B", "C"});
    StyleGroup[1].RowKind[0] = vkWord;
    StyleGroup[1].RowSize[0] = 2;
    StyleGroup[1].RowHint[0].Assign("kept");
    StyleGroup[1].OffsetAddress = 16;
    RunDialog([&](TCopyDelBox* box) {
        // With nothing selected, the right-pointing button copies nothing.
        Press(box->SpeedButton1);
        EXPECT_TRUE(Items(box->ListBox2).empty()) << "nothing selected, nothing copied";
        // The same style B copied twice lands in stack slots 0 and 1, and each copy drops both
        // selections.
        for (int copy = 1; copy <= 2; ++copy) {
            ClickItem(box->ListBox1, 1);
            Press(box->SpeedButton1);
            EXPECT_EQ(Items(box->ListBox2), Names(static_cast<size_t>(copy), "B"));
            EXPECT_TRUE(box->ListBox1->selectedItems().isEmpty());
            EXPECT_TRUE(box->ListBox2->selectedItems().isEmpty());
        }
        ClickItem(box->ListBox2, 0);
        Press(box->SpeedButton2);
        // The group's first free slot after A, B and C is slot 3.
        EXPECT_EQ(Items(box->ListBox1), (Names{"A", "B", "C", "B"}));
    });
    // Row kinds, hints, sizes and the offset travel with a copy both ways, not just the name.
    EXPECT_EQ(StyleStack[1].RowKind[0], vkWord);
    EXPECT_EQ(StyleStack[1].RowHint[0].Text(), "kept");
    EXPECT_EQ(StyleGroup[3].OffsetAddress, 16);
    EXPECT_EQ(StyleGroup[3].RowSize[0], 2);

    RunDialog([&](TCopyDelBox* box) {
        EXPECT_EQ(Items(box->ListBox2), (Names{"B", "B"})) << "the Stack lasts from one opening to the next";
    });
    // The Style menu now has an item for the copied fourth style.
    EXPECT_NE(form->StyleItem(3), nullptr);
}

// A name shows as a file name shows, so that no character in it hides, turns the text around or
// makes it look like another; a copy takes the style's name as it is stored.
TEST_F(CopyAndDelete, TheListsShowEachNameAsFileNamesShowAndACopyKeepsItsBytes)
{
    // Each name mixes plain text with raw bytes; shown is the text each row must display, with
    // some bytes written as backslash escapes and the rest unchanged.
    const Names names = {"\xEF\xBB\xBF"
                         "bom",
                         "-",
                         "A&B",
                         "rlo_\xE2\x80\xAEtxt.exe",
                         "bad\xFF",
                         "bad\xFE",
                         "\xE2\x80\x8B",
                         "caf\xC3\xA9"};
    const Names shown = {
        "\\xEF\\xBB\\xBFbom", "-",          "A&B", "rlo_\\xE2\\x80\\xAEtxt.exe", "bad\\xFF", "bad\\xFE",
        "\\xE2\\x80\\x8B",    "caf\xC3\xA9"};
    SetNames(StyleGroup, names);
    SetNames(StyleStack, {names[4]});
    RunDialog([&](TCopyDelBox* box) {
        EXPECT_EQ(Items(box->ListBox1), shown);
        EXPECT_EQ(Items(box->ListBox2), Names{"bad\\xFF"});
        // Row 5 of the group is copied; the stack lists its escaped form while the stored bytes
        // stay raw, as NamesOf shows after the dialog.
        ClickItem(box->ListBox1, 5);
        Press(box->SpeedButton1);
        EXPECT_EQ(Items(box->ListBox2), (Names{"bad\\xFF", "bad\\xFE"}));
    });
    EXPECT_EQ(NamesOf(StyleStack), (Names{"bad\xFF", "bad\xFE"}));
    EXPECT_EQ(NamesOf(StyleGroup), names);
}

TEST_F(CopyAndDelete, TheDeleteActsOnTheListEnteredLast)
{
    SetNames(StyleGroup, {"A", "B", "C"});
    SetNames(StyleStack, {"X", "Y"});
    RunDialog([&](TCopyDelBox* box) {
        ClickItem(box->ListBox1, 0);
        // Clicking the stack after the group makes the stack the list the delete acts on.
        ClickItem(box->ListBox2, 1);
        EXPECT_TRUE(box->ListBox1->selectedItems().isEmpty()) << "entering the Stack drops the group's selection";
        Press(box->SpeedButton3);
        EXPECT_EQ(Items(box->ListBox2), (Names{"X"}));
        EXPECT_EQ(Items(box->ListBox1), (Names{"A", "B", "C"}));

        // The item pointer taken before the next delete shows whether the stack list was rebuilt.
        const QListWidgetItem* stackItem = box->ListBox2->item(0);
        ClickItem(box->ListBox1, 1);
        Press(box->SpeedButton3);
        EXPECT_EQ(Items(box->ListBox1), (Names{"A", "C"}));
        EXPECT_EQ(box->ListBox2->item(0), stackItem) << "only the list concerned is refilled";
        // A delete with no selection in either list removes nothing.
        Press(box->SpeedButton3);
        EXPECT_EQ(Items(box->ListBox1), (Names{"A", "C"})) << "the refill left no selection";
    });
    EXPECT_EQ(NamesOf(StyleStack), (Names{"X"}));
    // After two group deletes the last slot must hold an empty name and the cleared row state.
    EXPECT_EQ(StyleGroup[29].StyleName.Length, 0);
    EXPECT_EQ(StyleGroup[29].RowUsed[0], 255) << "the freed slot is a cleared style";
}

TEST_F(CopyAndDelete, AFullGroupTakesNoCopyAndDeletingEveryStyleLeavesStyle0)
{
    Names thirty;
    for (int i = 0; i < StyleCount; ++i)
        thirty.push_back("S" + std::to_string(i));
    SetNames(StyleGroup, thirty);
    SetNames(StyleStack, {"X"});
    RunDialog([&](TCopyDelBox* box) {
        EXPECT_EQ(Items(box->ListBox1), thirty);
        ClickItem(box->ListBox2, 0);
        // The group has no free slot, so copying X in leaves StyleCount entries.
        Press(box->SpeedButton2);
        EXPECT_EQ(box->ListBox1->count(), StyleCount);
        // Deleting row 0 StyleCount times empties the list.
        for (int i = 0; i < StyleCount; ++i) {
            ClickItem(box->ListBox1, 0);
            Press(box->SpeedButton3);
        }
        EXPECT_EQ(box->ListBox1->count(), 0);
    });
    // With every style deleted, the group comes back as a single style named Style 0, which the
    // menu and status bar then show.
    EXPECT_EQ(NamesOf(StyleGroup), (Names{"Style 0"}));
    ASSERT_NE(form->StyleItem(0), nullptr);
    EXPECT_EQ(form->StyleItem(0)->text(), QStringLiteral("Style 0"));
    EXPECT_EQ(form->StyleItem(1), nullptr);
    EXPECT_EQ(form->aStyleBar->PanelText(1), "Style 0");
}

TEST_F(CopyAndDelete, ClosingTheDialogMakesTheFirstStyleCurrent)
{
    SetNames(StyleGroup, {"A", "B", "C"});
    form->RebuildStyleMenu();
    // Makes the third style current, so the close must be what brings back the first.
    form->StyleMenuClick(form->StyleItem(2));
    ASSERT_EQ(form->aStyleBar->PanelText(1), "C");
    RunDialog([](TCopyDelBox*) {});
    // Closing with no action at all resets the current style to 0 and names it in both panes'
    // bars.
    EXPECT_EQ(form->CurrentStyle, 0);
    EXPECT_TRUE(form->StyleItem(0)->Checked());
    EXPECT_FALSE(form->StyleItem(2)->Checked());
    EXPECT_EQ(form->aStyleBar->PanelText(1), "A");
    EXPECT_EQ(form->bStyleBar->PanelText(1), "A");
}

} // namespace
