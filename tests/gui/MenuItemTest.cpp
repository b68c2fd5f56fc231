/*
 * Tests TMenuItem and TPopupMenu as built through AddMenuItem, AddMenuSeparator and AddSubMenu:
 * radio groups, clicks, the error box, captions and shortcut routing. The ShortcutWindow fixture
 * builds a window whose menu bar and popup both bind F1, with the popup attached to the first of
 * two line edits. Each fixture test presses keys in either edit and compares the per-item click
 * counters.
 */
#include "MenuItem.h"
#include "PopupMenu.h"

#include "MessageRecorder.h"
#include "Runtime.h"

#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

TMenuItem* RadioItem(QMenu* menu, const char* name, int group)
{
    // The name serves as both the item's name and its caption.
    TMenuItem* item = AddMenuItem(menu, name, QString::fromLatin1(name));
    item->SetRadioItem(true);
    item->SetGroupIndex(group);
    return item;
}

TEST(MenuItem, CheckingARadioItemClearsOnlyItsGroupInItsMenu)
{
    QMenu menu;
    QMenu otherMenu;
    TMenuItem* a = RadioItem(&menu, "a", 1);
    TMenuItem* b = RadioItem(&menu, "b", 1);
    TMenuItem* c = RadioItem(&menu, "c", 2);
    TMenuItem* plain = AddMenuItem(&menu, "plain", QStringLiteral("plain"));
    TMenuItem* elsewhere = RadioItem(&otherMenu, "elsewhere", 1);
    // Everything is checked first, including the items that must stay checked when b is checked.
    for (TMenuItem* item : {a, c, plain, elsewhere})
        item->SetChecked(true);

    // Only a is cleared. c is in group 2, plain is no radio item, and elsewhere is group 1 of a
    // different menu.
    b->SetChecked(true);

    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(c->Checked());
    EXPECT_TRUE(plain->Checked());
    EXPECT_TRUE(elsewhere->Checked());
    // The item's own Checked() and the QAction check state must agree.
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(a->isChecked());
}

TEST(MenuItem, AClickRunsTheHandlerAndLeavesTheCheckMarkToIt)
{
    QMenu menu;
    TMenuItem* item = AddMenuItem(&menu, "item", QStringLiteral("Item"));
    int clicks = 0;
    item->OnClick = [&](TMenuItem* sender) {
        EXPECT_EQ(sender, item);
        ++clicks;
    };
    // Whichever state the item starts in, trigger() leaves it there; only the handler could change
    // it.
    for (bool checked : {false, true}) {
        item->SetChecked(checked);
        item->trigger();
        EXPECT_EQ(item->Checked(), checked);
        EXPECT_EQ(item->isChecked(), checked);
    }
    EXPECT_EQ(clicks, 2);
}

TEST(MenuItem, ARuntimeErrorInTheHandlerEndsInTheErrorBox)
{
    MessageRecorder recorder;
    QMenu menu;
    TMenuItem* item = AddMenuItem(&menu, "item", QStringLiteral("Item"));
    // The exception must not escape trigger(). It ends as exactly one error text, its message,
    // seen by MessageRecorder.
    item->OnClick = [](TMenuItem*) { throw ERangeError(); };
    item->trigger();
    ASSERT_EQ(recorder.Errors.size(), 1u);
    EXPECT_EQ(recorder.Errors[0], "Range check error");
}

TEST(MenuItem, OnlyASeparatorIsOneAndAPlainCaptionMarksNoKey)
{
    QMenu menu;
    EXPECT_TRUE(AddMenuSeparator(&menu, "bar")->isSeparator());
    EXPECT_FALSE(AddMenuItem(&menu, "item", QStringLiteral("Item"))->isSeparator());
    // Only AddMenuSeparator makes a separator; a caption of "-" stays ordinary text.
    EXPECT_FALSE(AddMenuItem(&menu, "dash", QStringLiteral("-"))->isSeparator()) << "a caption is text";
    EXPECT_EQ(QKeySequence::mnemonic(AddMenuItem(&menu, "marked", QStringLiteral("A&B"))->text()),
              QKeySequence(Qt::ALT | Qt::Key_B));
    // PlainMenuCaption doubles every '&', so none marks a key: "A&B && C&" becomes "A&&B &&&&
    // C&&".
    const TMenuItem* plain = AddMenuItem(&menu, "plain", PlainMenuCaption(QStringLiteral("A&B && C&")));
    EXPECT_TRUE(QKeySequence::mnemonic(plain->text()).isEmpty());
    EXPECT_EQ(plain->text(), QStringLiteral("A&&B &&&& C&&"));
}

// A window with a menu bar and two controls; the popup menu is attached to the first.
class ShortcutWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        auto* bar = new QMenuBar(window.get());
        // A non-native bar stays inside the window, so its F1 shortcut is part of the widget tree
        // being pressed.
        bar->setNativeMenuBar(false);
        layout->setMenuBar(bar);
        control = new QLineEdit(window.get());
        other = new QLineEdit(window.get());
        layout->addWidget(control);
        layout->addWidget(other);

        QMenu* menu = bar->addMenu(QStringLiteral("Menu"));
        windowF1 = Counted(AddMenuItem(menu, "windowF1", QStringLiteral("Window F1")), windowF1Clicks);
        windowF1->setShortcut(QKeySequence(Qt::Key_F1));

        popup = new TPopupMenu(window.get());
        QMenu* submenu = AddSubMenu(popup, "sub", QStringLiteral("Sub"));
        popupCtrlA = Counted(AddMenuItem(submenu, "popupCtrlA", QStringLiteral("Ctrl A")), popupCtrlAClicks);
        popupCtrlA->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        popupF1 = Counted(AddMenuItem(popup, "popupF1", QStringLiteral("Popup F1")), popupF1Clicks);
        popupF1->setShortcut(QKeySequence(Qt::Key_F1));
        // After attachment, the popup's shortcuts, including Ctrl+A from its submenu, act only
        // with control or a child of it focused.
        popup->AttachTo(control);

        window->show();
        // The window must be active before any of these shortcuts can fire.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    static TMenuItem* Counted(TMenuItem* item, int& clicks)
    {
        item->OnClick = [&clicks](TMenuItem*) { ++clicks; };
        return item;
    }

    // Focus is set first, so the focused widget decides which shortcut context the key meets.
    void Press(QWidget* focus, QKeyCombination key)
    {
        focus->setFocus();
        QTest::keyClick(focus, key.key(), key.keyboardModifiers());
    }

    std::unique_ptr<QWidget> window;
    QLineEdit* control = nullptr;
    QLineEdit* other = nullptr;
    TPopupMenu* popup = nullptr;
    TMenuItem* windowF1 = nullptr;
    TMenuItem* popupF1 = nullptr;
    TMenuItem* popupCtrlA = nullptr;
    int windowF1Clicks = 0;
    int popupF1Clicks = 0;
    int popupCtrlAClicks = 0;
};

TEST_F(ShortcutWindow, PopupShortcutsActOnlyWhileTheirControlHasTheFocusAndComeFirstThere)
{
    // In control the popup wins both keys. F1 reaches the popup item, not the window's, and Ctrl+A
    // reaches the submenu item.
    Press(control, Qt::CTRL | Qt::Key_A);
    Press(control, QKeyCombination(Qt::Key_F1));
    EXPECT_EQ(popupCtrlAClicks, 1);
    EXPECT_EQ(popupF1Clicks, 1);
    EXPECT_EQ(windowF1Clicks, 0);

    // In other, Ctrl+A finds no item and F1 falls back to the window's menu item.
    Press(other, Qt::CTRL | Qt::Key_A);
    Press(other, QKeyCombination(Qt::Key_F1));
    EXPECT_EQ(popupCtrlAClicks, 1);
    EXPECT_EQ(popupF1Clicks, 1);
    EXPECT_EQ(windowF1Clicks, 1);
}

TEST_F(ShortcutWindow, PopupShortcutsActInAChildMadeAfterTheAttachment)
{
    // The child is made inside control after AttachTo and still gets the popup's Ctrl+A. Its text
    // stays unselected, so the edit's own Ctrl+A handling never saw the key.
    auto* child = new QLineEdit(control);
    child->setText(QStringLiteral("kept"));
    child->show();
    Press(child, Qt::CTRL | Qt::Key_A);
    EXPECT_EQ(popupCtrlAClicks, 1);
    EXPECT_FALSE(child->hasSelectedText());
}

TEST_F(ShortcutWindow, ADisabledItemRunsNeitherFromItsShortcutNorFromTheMenu)
{
    popupF1->setEnabled(false);
    windowF1->setEnabled(false);
    // Neither trigger() nor a key press may run a disabled item's handler.
    popupF1->trigger();
    windowF1->trigger();
    Press(control, QKeyCombination(Qt::Key_F1));
    Press(other, QKeyCombination(Qt::Key_F1));
    EXPECT_EQ(popupF1Clicks, 0);
    EXPECT_EQ(windowF1Clicks, 0);

    windowF1->setEnabled(true);
    Press(control, QKeyCombination(Qt::Key_F1));
    // With the window item enabled again, F1 in control reaches it even though the popup binds F1
    // there.
    EXPECT_EQ(windowF1Clicks, 1) << "the disabled popup item passes its key on";
}

} // namespace
