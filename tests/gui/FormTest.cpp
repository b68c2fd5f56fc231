/*
 * Tests the window helpers: CentreInOwnerRect and OwnerRectOf for placement, and TForm's window
 * flags, creation hook, modal loop and focus return. Placement is checked against integer-halved
 * offsets; once a window is shown, the frame is centred rather than the client area. ProbeForm and
 * OuterProbeForm count the OnCreate, OnShow and OnClose callbacks. Each TModalAnswer holds the
 * action that ends a ShowModal from inside its loop, and Answered() confirms that the action ran.
 */
#include "Form.h"

#include "Runtime.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include "ModalAnswer.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

struct CentringCase {
    TOwnerRect owner;
    QSize size;
    QPoint expected;
};

TEST(OwnerRect, ADialogCentresInItsOwnersRectangleTruncatingTowardZero)
{
    // Offsets are Left + (ownerWidth - width) / 2 and Top + (ownerHeight - height) / 2 with C++
    // division. For {0,0,101,11} and 200x100: (101-200)/2 = -99/2 = -49 and (11-100)/2 = -89/2 =
    // -44, truncated toward zero rather than floored. For {10,10,21,21} and 4x4: 10 + 7/2 = 13.
    const CentringCase cases[] = {
        {{100, 50, 500, 350}, {200, 100}, {200, 150}},
        {{0, 0, 101, 11}, {200, 100}, {-49, -44}},
        {{10, 10, 21, 21}, {4, 4}, {13, 13}},
    };
    for (const CentringCase& test : cases) {
        QWidget window;
        window.resize(test.size);
        CentreInOwnerRect(&window, test.owner);
        EXPECT_EQ(window.pos(), test.expected) << test.owner.Left << "," << test.owner.Right;
    }
}

TEST(OwnerRect, AllZeroMeansTheWholeScreen)
{
    QWidget window;
    window.resize(300, 200);
    // A default TOwnerRect, with all four edges zero, stands for the primary screen.
    CentreInOwnerRect(&window, {});
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(window.pos(), QPoint((screen.width() - 300) / 2, (screen.height() - 200) / 2));
}

TEST(OwnerRect, OnTheScreenTheWholeFrameIsCentredShownBeforeOrNot)
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The widget is centred once without ever having been shown, and once after a show and hide.
    // Both paths must end with the whole frame centred on the screen.
    for (const bool shownBefore : {false, true}) {
        SCOPED_TRACE(shownBefore ? "shown before" : "never shown");
        QWidget window;
        window.resize(300, 200);
        if (shownBefore) {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            window.hide();
        }
        CentreInOwnerRect(&window, {});
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QRect frame = window.frameGeometry();
        // Without a frame, frame centring and client centring would give the same position and the
        // check below would prove nothing.
        ASSERT_NE(frame.size(), window.size()) << "the platform frames its windows";
        EXPECT_EQ(frame.topLeft(),
                  QPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2));
        // After centring, the user's own moves and resizes must not be undone by another centring.
        window.move(10, 10);
        EXPECT_EQ(window.pos(), QPoint(10, 10)) << "a move of the user's stays";
        window.resize(400, 250);
        EXPECT_EQ(window.pos(), QPoint(10, 10)) << "a new size keeps the window where it was";
    }
}

// The dialogs place themselves as they are shown, before a window manager has framed them; the
// offscreen platform frames a window as it makes it, a display with a window manager later.
TEST(OwnerRect, AFormThatCentresItselfAsItIsShownSitsAtTheSamePlaceOnEveryShow)
{
    const TOwnerRect owner{100, 50, 700, 450};
    TForm form;
    form.SetToolWindow(true);
    form.setFixedSize(215, 47);
    // Centring runs from OnShow on each show, before a window manager has framed the form. The
    // position checked afterwards still comes from the frame size.
    form.OnShow = [&owner](TForm* sender) { CentreInOwnerRect(sender, owner); };
    for (const int show : {1, 2}) {
        SCOPED_TRACE(show);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        const QRect frame = form.frameGeometry();
        ASSERT_NE(frame.size(), form.size()) << "the platform frames its windows";
        // The owner is 600x400, so for a frame of W x H the left edge is 100 + (600 - W) / 2 and
        // the top edge is 50 + (400 - H) / 2.
        EXPECT_EQ(frame.topLeft(), QPoint(owner.Left + (owner.Right - owner.Left - frame.width()) / 2,
                                          owner.Top + (owner.Bottom - owner.Top - frame.height()) / 2));
        form.hide();
    }
}

TEST(OwnerRect, IsTheWindowsLeftTopAndItsFarEdges)
{
    QWidget window;
    window.setGeometry(30, 40, 200, 100);
    // Right and Bottom are the far edges, x + width and y + height, not the width and height
    // themselves.
    const TOwnerRect rect = OwnerRectOf(&window);
    EXPECT_EQ(rect.Left, window.x());
    EXPECT_EQ(rect.Top, window.y());
    EXPECT_EQ(rect.Right, window.x() + 200);
    EXPECT_EQ(rect.Bottom, window.y() + 100);
}

class ProbeForm : public TForm {
public:
    // The hooks are set in the constructor body, after TForm is built. created becoming true shows
    // that OnCreate fires after this body has run.
    explicit ProbeForm(TFormCreation&& creation = {}) : TForm(creation)
    {
        OnCreate = [this](TForm*) { created = true; };
        OnShow = [this](TForm*) { ++shows; };
        OnClose = [this](TForm*) { ++closes; };
    }
    bool created = false;
    int shows = 0;
    int closes = 0;
};

// A form made from another: OnCreate must wait for the outer part as well.
class OuterProbeForm : public ProbeForm {
public:
    // The outer body replaces OnCreate and changes label after ProbeForm's body. A createdWith of
    // exactly {"outer"} shows the hook runs once, after the outermost constructor.
    explicit OuterProbeForm(TFormCreation&& creation = {}) : ProbeForm(std::move(creation))
    {
        OnCreate = [this](TForm*) { createdWith.push_back(label); };
        label = "outer";
    }
    std::string label = "inner";
    std::vector<std::string> createdWith;
};

// A dialog's frame asks the window manager for a title and a close box and nothing else, so that
// no minimise or maximise button takes the room of a narrow title.
TEST(Form, AToolWindowAsksForACloseBoxOnly)
{
    for (const bool staysOnTop : {false, true}) {
        SCOPED_TRACE(staysOnTop);
        TForm form;
        form.SetToolWindow(staysOnTop);
        const Qt::WindowFlags flags = form.windowFlags();
        // The window type bits must be exactly Qt::Tool, whether or not staying on top is asked
        // for.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
        for (const Qt::WindowType hint : {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowCloseButtonHint})
            EXPECT_TRUE(flags.testFlag(hint)) << hint;
        for (const Qt::WindowType hint : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                          Qt::WindowContextHelpButtonHint, Qt::WindowShadeButtonHint})
            EXPECT_FALSE(flags.testFlag(hint)) << hint;
        EXPECT_EQ(flags.testFlag(Qt::WindowStaysOnTopHint), staysOnTop);
    }
}

TEST(Form, CreationRunsOnCreateOnceTheWholeFormIsMade)
{
    const OuterProbeForm form;
    // A stack object and a heap object from make_unique must both run the hook exactly once, on
    // the finished object.
    EXPECT_EQ(form.createdWith, std::vector<std::string>{"outer"});
    const auto made = std::make_unique<OuterProbeForm>();
    EXPECT_EQ(made->createdWith, std::vector<std::string>{"outer"});
}

// A form whose constructor fails is gone before its creation ends: nothing may run on it.
class FailingForm : public TForm {
public:
    explicit FailingForm(bool& ran, TFormCreation&& creation = {}) : TForm(creation)
    {
        OnCreate = [&ran](TForm*) { ran = true; };
        // The hook is set before the throw, so a run of OnCreate would show that creation went on
        // after a failed constructor.
        throw ERangeError();
    }
};

TEST(Form, AFormWhoseConstructionFailsRunsNoOnCreate)
{
    bool ran = false;
    EXPECT_THROW(FailingForm{ran}, ERangeError);
    EXPECT_FALSE(ran);
}

TEST(Form, AModalShowReturnsTheResultThatEndedIt)
{
    ProbeForm form;
    EXPECT_TRUE(form.created);

    // SetModalResult both hides the form and becomes the value that ShowModal returns.
    const TModalAnswer retried(&form, [&] { form.SetModalResult(mrRetry); });
    EXPECT_EQ(form.ShowModal(), mrRetry);
    EXPECT_TRUE(retried.Answered());
    EXPECT_FALSE(form.isVisible());

    const TModalAnswer closed(&form, [&] { form.close(); });
    // Ending with close() and no result gives mrCancel. closes is 1 after both endings, so the
    // SetModalResult ending ran no OnClose.
    EXPECT_EQ(form.ShowModal(), mrCancel) << "the close box cancels";
    EXPECT_TRUE(closed.Answered());

    EXPECT_EQ(form.shows, 2);
    EXPECT_EQ(form.closes, 1);
}

// Without a window manager nobody hands the focus back when a dialog goes; the window's menu
// keys must work again at once all the same.
TEST(Form, TheWindowActiveBeforeAModalShowIsActiveAgainAfterIt)
{
    QWidget owner;
    owner.show();
    owner.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));
    ProbeForm form;
    const TModalAnswer answer(&form, [&] { form.SetModalResult(mrOk); });
    form.ShowModal();
    ASSERT_TRUE(answer.Answered());
    // Lets queued activation events settle before reading which window is active.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &owner);
}

TEST(Form, TheSystemsCloseKeyClosesTheFormLikeItsCloseBox)
{
    ProbeForm form;
    const TModalAnswer answer(&form, [&] {
        // Waits for activation first, so that the Alt+F4 key goes to the form.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(answer.Answered());
    EXPECT_EQ(form.closes, 1);
}

TEST(Form, ModalResultsKeepTheirValues)
{
    // Pins each result to its integer, so any code that stores or compares the raw numbers keeps
    // its meaning.
    EXPECT_EQ(mrOk, 1);
    EXPECT_EQ(mrCancel, 2);
    EXPECT_EQ(mrRetry, 4);
    EXPECT_EQ(mrYes, 6);
    EXPECT_EQ(mrNo, 7);
}

} // namespace
