/*
 * Drives TStringGrid through real key, mouse, wheel, context-menu and input-method events on a
 * shown window. The tests check where the current cell lands, which handlers run and in what
 * order, what the viewport paints pixel by pixel, and how cell text survives reshaping. The
 * StringGridTest fixture builds a 6 by 40 grid with 2 fixed columns and 1 fixed row, and logs
 * selection and mouse-down calls into one vector that Select clears. StringGridEditorTest turns
 * editing on, filters keys through OnKeyPress and sets the editor's byte limit from OnGetEditText.
 * Two free tests put grids beside other widgets to check focus entry and which grid a wheel turn
 * moves.
 */
#include "MessageRecorder.h"
#include "Runtime.h"
#include "StringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Cols = 6;
constexpr int Rows = 40;
// The highest indexes that can be selected: column 5 and row 39.
constexpr int LastCol = Cols - 1;
constexpr int LastRow = Rows - 1;

// A shown grid of 2 fixed columns and 1 fixed row, with a log of the events it raised.
class StringGridTest : public testing::Test {
protected:
    // Six columns of 30 pixels give a 180 pixel wide table inside a 260 by 200 window. Rows are 16
    // pixels high, so at least 4 rows must show for the page moves below to mean anything.
    void SetUp() override
    {
        grid.SetColCount(Cols);
        grid.SetRowCount(Rows);
        grid.SetFixedCols(2);
        grid.SetFixedRows(1);
        grid.SetDefaultRowHeight(16);
        for (int c = 0; c < Cols; ++c)
            grid.SetColWidth(c, 30);
        grid.resize(260, 200);
        // Every selection request is logged as "select col,row" and answered with allowSelect, so
        // a test can veto a move and still see that it was asked.
        grid.OnSelectCell = [this](TStringGrid*, int col, int row, bool& canSelect) {
            log.push_back("select " + std::to_string(col) + "," + std::to_string(row));
            canSelect = allowSelect;
        };
        // The press is logged in viewport coordinates, which later tests rebuild from CellCentre.
        grid.OnMouseDown = [this](TStringGrid*, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
            log.push_back(std::string(button == Qt::LeftButton ? "down left " : "down right ") + std::to_string(x) +
                          "," + std::to_string(y));
        };
        grid.show();
        grid.activateWindow();
        // An active window is needed for key clicks to reach the grid.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
        ASSERT_GE(grid.VisibleRowCount(), 4);
    }

    // A face of fixed digits, black on white, for tests that compare what cells draw.
    QFont DrawInBlackOnWhite()
    {
        // A fixed pixel size keeps glyph widths the same between draws; pitch tests measure the
        // width of '0' in this face.
        QFont face(QStringLiteral("IPAGothic"));
        face.setPixelSize(12);
        grid.SetGridFont(face, Qt::black);
        grid.SetColor(Qt::white);
        return face;
    }
    // CellRect is in viewport coordinates, which is why clicks and grabs use the viewport and not
    // the grid.
    [[nodiscard]] QPoint CellCentre(int col, int row) const { return grid.CellRect(col, row).center(); }
    void Click(int col, int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(grid.viewport(), button, {}, CellCentre(col, row));
    }
    // Qt wheel deltas are in eighths of a degree, 120 per notch, and negative values turn
    // downward. The event goes straight to the viewport's centre.
    void Wheel(int delta)
    {
        const QPointF pos = grid.viewport()->rect().center();
        QWheelEvent event(pos, grid.viewport()->mapToGlobal(pos), {}, {0, delta}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid.viewport(), &event);
    }
    // The log is cleared after the move, so only the events of the action under test are counted.
    void Select(int col, int row)
    {
        grid.SetColRow(col, row);
        log.clear();
    }
    void ExpectCell(int col, int row) const
    {
        EXPECT_EQ(grid.Col(), col);
        EXPECT_EQ(grid.Row(), row);
    }

    TStringGrid grid;
    std::vector<std::string> log;
    bool allowSelect = true;
};

struct KeyMove {
    int col, row;
    int key;
    Qt::KeyboardModifiers modifiers;
    int wantCol, wantRow;
    // PageDown from row 1 is expected at 1 plus one page, and PageUp from 30 at 30 minus one page.
    int wantPages; // added to wantRow in pages of visible rows
};

// Moves stop at the last row and column and at the first row and column that are not fixed. For
// example, Ctrl+Home goes to (2,1), PageUp from row 3 stops at 1, and PageDown from row 38 stops
// at 39.
const KeyMove KeyMoves[] = {
    {3, 5, Qt::Key_Up, {}, 3, 4, 0},
    {3, 1, Qt::Key_Up, {}, 3, 1, 0}, // never onto the fixed row
    {3, 5, Qt::Key_Down, {}, 3, 6, 0},
    {3, LastRow, Qt::Key_Down, {}, 3, LastRow, 0},
    {3, 5, Qt::Key_Left, {}, 2, 5, 0},
    {2, 5, Qt::Key_Left, {}, 2, 5, 0}, // never onto a fixed column
    {3, 5, Qt::Key_Right, {}, 4, 5, 0},
    {LastCol, 5, Qt::Key_Right, {}, LastCol, 5, 0},
    {4, 5, Qt::Key_Home, {}, 2, 5, 0},
    {3, 5, Qt::Key_End, {}, LastCol, 5, 0},
    {4, 20, Qt::Key_Home, Qt::ControlModifier, 2, 1, 0},
    {3, 5, Qt::Key_End, Qt::ControlModifier, LastCol, LastRow, 0},
    {3, 1, Qt::Key_PageDown, {}, 3, 1, 1},
    {3, LastRow - 1, Qt::Key_PageDown, {}, 3, LastRow, 0},
    {3, 3, Qt::Key_PageUp, {}, 3, 1, 0},
    {3, 30, Qt::Key_PageUp, {}, 3, 30, -1},
};

TEST_F(StringGridTest, KeysMoveTheSelectionAndKeepItInView)
{
    // The page size is read once from the shown grid, so the table holds no window-dependent
    // numbers.
    const int page = grid.VisibleRowCount();
    for (const KeyMove& move : KeyMoves) {
        SCOPED_TRACE(testing::Message() << "key " << move.key << " from " << move.col << "," << move.row);
        Select(move.col, move.row);
        QTest::keyClick(&grid, static_cast<Qt::Key>(move.key), move.modifiers);
        ExpectCell(move.wantCol, move.wantRow + move.wantPages * page);
        // CellRect is empty for cells out of view, so a non-empty rect means the move also
        // scrolled the cell into sight.
        EXPECT_FALSE(grid.CellRect(grid.Col(), grid.Row()).isEmpty());
        const bool moved = grid.Col() != move.col || grid.Row() != move.row;
        // OnSelectCell is asked exactly once when the key moves the cell, and never when it is
        // stopped at an edge.
        EXPECT_EQ(log.size(), moved ? 1U : 0U);
    }
}

TEST_F(StringGridTest, EveryKindOfMoveAsksOnSelectCellAndObeysItsVeto)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        int col, row;
    };
    // A wheel notch down from (3,5) asks for (3,6). A move made by the program through SetColRow
    // is asked about too.
    const Case cases[] = {
        {"arrow", [this] { QTest::keyClick(&grid, Qt::Key_Right); }, 4, 5},
        {"click", [this] { Click(5, 2); }, 5, 2},
        {"wheel", [this] { Wheel(-120); }, 3, 6},
        {"program", [this] { grid.SetColRow(2, 7); }, 2, 7},
    };
    for (const Case& c : cases) {
        for (const bool allow : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (allow ? " allowed" : " vetoed"));
            Select(3, 5);
            allowSelect = allow;
            c.act();
            // Reset before the next Select, whose SetColRow would otherwise be vetoed as well.
            allowSelect = true;
            ASSERT_FALSE(log.empty());
            // The first request names the target cell even when the answer is a veto.
            EXPECT_EQ(log.front(), "select " + std::to_string(c.col) + "," + std::to_string(c.row));
            if (allow)
                ExpectCell(c.col, c.row);
            else
                ExpectCell(3, 5);
        }
    }
}

TEST_F(StringGridTest, FixedCellsAreNeverSelected)
{
    Select(3, 5);
    // Moving onto a fixed row or column, or past the last column, throws ERangeError instead of
    // clamping.
    EXPECT_THROW(grid.SetColRow(1, 5), ERangeError);
    EXPECT_THROW(grid.SetRow(0), ERangeError);
    EXPECT_THROW(grid.SetCol(Cols), ERangeError);

    const QPoint fixed = CellCentre(0, 3);
    // A press and release on a fixed cell raises OnMouseDown only; it asks for no selection.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, fixed);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, fixed);
    ExpectCell(3, 5);
    const std::string at = std::to_string(fixed.x()) + "," + std::to_string(fixed.y());
    EXPECT_EQ(log, std::vector<std::string>{"down left " + at});

    // Shrinking to 3 rows pulls the current row back to 2, the last one left. Four fixed columns
    // push the current column from 3 to 4, the first one that can still be selected.
    grid.SetRowCount(3);
    ExpectCell(3, 2);
    grid.SetFixedCols(4);
    ExpectCell(4, 2);
}

TEST_F(StringGridTest, LeftPressSelectsBeforeMouseDownRightPressOnlyShowsThePopup)
{
    QMenu menu;
    menu.addAction("item");
    int popups = 0;
    // The menu is closed on the next turn of the event loop so that its exec returns, and each
    // showing is counted.
    QObject::connect(&menu, &QMenu::aboutToShow, [&] {
        ++popups;
        QTimer::singleShot(0, &menu, &QMenu::close);
    });
    grid.SetPopupMenu(&menu);
    Select(3, 5);

    const QPoint target = CellCentre(4, 6);
    const std::string at = std::to_string(target.x()) + "," + std::to_string(target.y());
    // A right click shows the popup and raises OnMouseDown but leaves the current cell where it
    // was.
    QTest::mouseClick(grid.viewport(), Qt::RightButton, {}, target);
    ExpectCell(3, 5);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(log, std::vector<std::string>{"down right " + at});

    log.clear();
    QContextMenuEvent fromMouse(QContextMenuEvent::Mouse, target, grid.viewport()->mapToGlobal(target));
    // The context-menu event that follows a right press does not show the menu a second time.
    QApplication::sendEvent(grid.viewport(), &fromMouse);
    EXPECT_EQ(popups, 1);

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, target);
    ExpectCell(4, 6);
    // A left press asks OnSelectCell before it raises OnMouseDown.
    EXPECT_EQ(log, (std::vector<std::string>{"select 4,6", "down left " + at}));
    EXPECT_EQ(popups, 1);
}

TEST_F(StringGridTest, ShiftF10ShowsThePopupWhereTheMenuKeyDoes)
{
    QMenu menu;
    menu.addAction("item");
    std::vector<QPoint> shownAt;
    QObject::connect(&menu, &QMenu::aboutToShow, [&] {
        // The position is read once the menu has been placed, then the menu is closed.
        QTimer::singleShot(0, &menu, [&] {
            shownAt.push_back(menu.pos());
            menu.close();
        });
    });
    grid.SetPopupMenu(&menu);
    Select(3, 5);
    grid.setFocus();

    // A keyboard-reason context-menu event is what the menu key sends.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, CellCentre(3, 5),
                              grid.viewport()->mapToGlobal(CellCentre(3, 5)));
    QApplication::sendEvent(grid.viewport(), &menuKey);
    ASSERT_EQ(shownAt.size(), 1U);
    QTest::keyClick(&grid, Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(shownAt.size(), 2U);
    // Shift+F10 places the menu at the same point as the menu key.
    EXPECT_EQ(shownAt[1], shownAt[0]);
    ExpectCell(3, 5);

    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers{}, Qt::ShiftModifier | Qt::ControlModifier})
        QTest::keyClick(&grid, Qt::Key_F10, modifiers);
    EXPECT_EQ(shownAt.size(), 2U) << "F10 alone and with Ctrl is left to the window";
}

TEST_F(StringGridTest, EachWheelNotchMovesOneRowUnlessHandled)
{
    std::vector<bool> notches;
    bool handle = false;
    // The handler is called once per notch with its direction, and setting handled stops the
    // grid's own move.
    grid.OnMouseWheel = [&](TStringGrid*, bool up, Qt::KeyboardModifiers, bool& handled) {
        notches.push_back(up);
        handled = handle;
    };
    Select(3, 2);
    // -240 is two notches down, moving row 2 to row 4.
    Wheel(-240);
    EXPECT_EQ(notches, (std::vector<bool>{false, false}));
    ExpectCell(3, 4);
    // Five notches up from row 4 reach row 1 after three and then stay, since row 0 is fixed; all
    // five are still reported, making 7.
    Wheel(120 * 5);
    ExpectCell(3, 1);
    // A half notch up and a half notch down raise no notch, so the count stays at 7.
    Wheel(60);
    Wheel(-60);
    EXPECT_EQ(notches.size(), 7U);
    handle = true;
    // With handled set, a notch down that would reach row 2 leaves row 1 current.
    Wheel(-120);
    ExpectCell(3, 1);
    Select(3, LastRow);
    handle = false;
    Wheel(-120);
    ExpectCell(3, LastRow);
}

TEST_F(StringGridTest, CellRectAndMouseToCellAgree)
{
    // Without grid lines, cells tile at exactly 30 by 16, so both corners of each rect map back to
    // that cell.
    grid.SetGridLines(false);
    // Row 10 becomes the first scrolling row shown under the fixed row.
    grid.SetTopRow(10);
    EXPECT_EQ(grid.TopRow(), 10);
    const int lastVisible = 10 + grid.VisibleRowCount() - 1;
    for (const auto& [col, row] : std::vector<std::pair<int, int>>{{0, 0}, {5, 0}, {1, 10}, {3, lastVisible}}) {
        SCOPED_TRACE(testing::Message() << col << "," << row);
        const QRect rect = grid.CellRect(col, row);
        ASSERT_FALSE(rect.isEmpty());
        EXPECT_EQ(rect.size(), QSize(30, 16));
        for (const QPoint& corner : {rect.topLeft(), rect.bottomRight()}) {
            int c = -1;
            int r = -1;
            // bottomRight is the last pixel inside the cell, so the inclusive edge must map to the
            // same cell.
            ASSERT_TRUE(grid.MouseToCell(corner.x(), corner.y(), c, r));
            EXPECT_EQ(c, col);
            EXPECT_EQ(r, row);
        }
    }
    EXPECT_TRUE(grid.CellRect(3, 9).isEmpty());               // scrolled away above
    EXPECT_TRUE(grid.CellRect(3, lastVisible + 3).isEmpty()); // below the view
    EXPECT_TRUE(grid.CellRect(Cols, 1).isEmpty());
    int c = 0;
    int r = 0;
    // x = 181 lies past the 6 x 30 = 180 pixels of the table, so no cell is hit.
    EXPECT_FALSE(grid.MouseToCell(Cols * 30 + 1, 1, c, r));
    grid.SetTopRow(Rows + 5);
    // A top row beyond the end is clamped so that the last page is full: with 10 rows visible it
    // would be 30.
    EXPECT_EQ(grid.TopRow(), Rows - grid.VisibleRowCount());
}

TEST_F(StringGridTest, ShiftAndDragsSelectARangeWhileColAndRowFollowTheCellReached)
{
    // Range selection keeps an anchor where a move without Shift left it.
    grid.SetRangeSelect(true);
    Select(3, 5);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ShiftModifier);
    ExpectCell(4, 7);
    // Selection is the anchor and the reached cell ordered into left, top, right and bottom, here
    // (3,5) to (4,7). Every Shift step still asks OnSelectCell.
    EXPECT_EQ(grid.Selection(), (TGridRect{3, 5, 4, 7}));
    EXPECT_EQ(log, (std::vector<std::string>{"select 3,6", "select 3,7", "select 4,7"}));

    QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::ShiftModifier, CellCentre(5, 2));
    ExpectCell(5, 2);
    // A Shift click at (5,2) from anchor (3,5) gives left 3, top 2, right 5 and bottom 5.
    EXPECT_EQ(grid.Selection(), (TGridRect{3, 2, 5, 5}));

    QTest::keyClick(&grid, Qt::Key_Down);
    ExpectCell(5, 3);
    EXPECT_EQ(grid.Selection(), (TGridRect{5, 3, 5, 3})) << "a move without Shift selects one cell";

    // A drag that leaves the selectable cells stretches the range to the nearest of them.
    QTest::mousePress(grid.viewport(), Qt::LeftButton, {}, CellCentre(4, 2));
    // A move event with the left button held drags to a fixed column. The reached cell is clamped
    // to column 2, so the range from anchor (4,2) becomes (2,2) to (4,4).
    QMouseEvent move(QEvent::MouseMove, CellCentre(0, 4), grid.viewport()->mapToGlobal(CellCentre(0, 4)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    QTest::mouseRelease(grid.viewport(), Qt::LeftButton, {}, CellCentre(0, 4));
    ExpectCell(2, 4);
    EXPECT_EQ(grid.Selection(), (TGridRect{2, 2, 4, 4}));

    const QImage image = grid.viewport()->grab().toImage();
    const QRgb highlight = grid.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    // (3,3) lies inside the range and is not the current cell, so its colour shows the range
    // itself is drawn; (5,3) lies outside it.
    EXPECT_EQ(image.pixel(CellCentre(3, 3)), highlight) << "every cell of the range is drawn selected";
    EXPECT_NE(image.pixel(CellCentre(5, 3)), highlight);

    grid.SetColRow(3, 6);
    // A SetColRow call resets the range to the single reached cell, even with range selection on.
    EXPECT_EQ(grid.Selection(), (TGridRect{3, 6, 3, 6})) << "a move by the program selects one cell";
    grid.SetRangeSelect(false);
    QTest::keyClick(&grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(grid.Selection(), (TGridRect{3, 7, 3, 7})) << "without range selection Shift only moves";
}

TEST_F(StringGridTest, AFixedPitchColumnDrawsEachCharacterInACellOfItsOwn)
{
    const QFont face = DrawInBlackOnWhite();
    grid.SetColWidth(2, 120);
    grid.SetFixedPitchCol(2, true);
    // The character cell is the advance of '0', the same pitch the grid is expected to use.
    const int pitch = QFontMetrics(face).horizontalAdvance(QLatin1Char('0'));
    const QRect cell = grid.CellRect(2, 3);
    // What the grid draws of a text in the character cells first to last.
    auto draw = [&](const QString& text, int first, int last) {
        grid.SetCell(2, 3, text.toStdString());
        // The strip starts 2 pixels in from the cell's left edge and spans character cells first
        // to last inclusive.
        const QRect cells(cell.left() + 2 + first * pitch, cell.top(), (last - first + 1) * pitch, cell.height());
        return grid.viewport()->grab().toImage().copy(cells);
    };
    const QString blanks(16, QLatin1Char(' '));
    // Eighteen cells of blanks are the baseline; the column's 120 pixels leave room for them.
    const QImage blank = draw(blanks, 0, 17);
    QString controls;
    // C0, DEL and C1 codes, each of which must take one cell and draw nothing.
    for (const char16_t code : {u'\x01', u'\x7f', u'\x80', u'\x85', u'\x90', u'\x9f'})
        controls += QChar(code);
    EXPECT_EQ(draw(controls, 0, 17), blank) << "control characters show as blanks";

    // Wide signs keep to their cells, so the last character stands where it stands after blanks.
    const QString wide =
        QString::fromUtf8("\u00d7\u00f7\u00a7\u00b6\u00b0\u00e9\u00d7\u00f7\u00a7\u00b6\u00b0\u00e9\u00d7\u00f7\u00a7");
    ASSERT_EQ(wide.size(), 15);
    // Fifteen wide signs followed by 'A' must put 'A' in cell 15, just as fifteen blanks do; this
    // only holds if each sign stays in its own cell.
    EXPECT_EQ(draw(wide + QLatin1Char('A'), 15, 15), draw(QString(15, QLatin1Char(' ')) + QLatin1Char('A'), 15, 15));
    // Past sixteen characters nothing is drawn, even where the column is wide enough.
    EXPECT_EQ(draw(wide + QLatin1Char(' '), 16, 17), draw(blanks, 16, 17)) << "nothing beyond 16 cells";
    EXPECT_NE(draw(wide, 0, 0), draw(blanks, 0, 0)) << "a wide sign still shows";
}

TEST_F(StringGridTest, ALeadingByteOrderMarkTakesItsCellInAFixedPitchColumn)
{
    const QFont face = DrawInBlackOnWhite();
    grid.SetColWidth(2, 120);
    grid.SetFixedPitchCol(2, true);
    const int pitch = QFontMetrics(face).horizontalAdvance(QLatin1Char('0'));
    const QRect cell = grid.CellRect(2, 3);
    // Only the second character cell is compared, so the mark must take the first cell and draw as
    // a blank.
    const QRect second(cell.left() + 2 + pitch, cell.top(), pitch, cell.height());
    auto draw = [&](std::string_view text) {
        grid.SetCell(2, 3, text);
        return grid.viewport()->grab().toImage().copy(second);
    };
    EXPECT_EQ(draw("\xEF\xBB\xBF"
                   "A"),
              draw(" A"));
}

TEST_F(StringGridTest, EveryColumnDrawsControlCharactersAsBlanksOneDigitWide)
{
    const QFont face = DrawInBlackOnWhite();
    grid.SetColWidth(3, 120);
    const int pitch = QFontMetrics(face).horizontalAdvance(QLatin1Char('0'));
    const QRect cell = grid.CellRect(3, 3);
    auto draw = [&](const QString& text) {
        grid.SetCell(3, 3, text.toStdString());
        return grid.viewport()->grab().toImage().copy(cell);
    };
    // An empty cell is the picture that each control character alone must match.
    const QImage empty = draw({});
    for (const char16_t code : {u'\x01', u'\x1f', u'\x7f', u'\x80', u'\x85', u'\x9f'}) {
        SCOPED_TRACE(static_cast<int>(code));
        EXPECT_EQ(draw(QString(QChar(code))), empty);
    }

    const QString elf = QStringLiteral("ELF");
    const QImage plain = draw(elf);
    const QImage behindDelete = draw(QChar(u'\x7f') + elf);
    // The DEL takes one digit width, so the text drawn after it, cut to the remaining width, must
    // equal plain text shifted by one pitch.
    const int rest = cell.width() - pitch;
    EXPECT_EQ(behindDelete.copy(pitch, 0, rest, cell.height()), plain.copy(0, 0, rest, cell.height()))
        << "the text goes on one digit to the right";
    // Drawing changes nothing in the stored text, DEL included.
    EXPECT_EQ(grid.Cell(3, 3), "\x7f"
                               "ELF")
        << "the cell keeps its text";
}

// A text wider than its cell is cut at the cell's edges, in a column of either kind, selected or
// not: the cells around it show what they hold, as a kind label in a narrow column next to a
// comment, or a long address next to the kind.
TEST_F(StringGridTest, ACellsTextIsDrawnInsideItsCellOnly)
{
    DrawInBlackOnWhite();
    grid.SetColWidth(2, 55);
    grid.SetColWidth(3, 40);
    grid.SetFixedPitchCol(3, true);
    // The area covers cells (2,2) to (4,4), so it includes the neighbours of both drawn cells.
    const QRect around = grid.CellRect(2, 2).united(grid.CellRect(4, 4));
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected);
        // The selected pass ends with (3,3), one of the drawn cells, current; the other ends on
        // (4,4), which looks the same in both draws.
        grid.SetColRow(selected ? 2 : 4, selected ? 3 : 4);
        grid.SetColRow(selected ? 3 : 4, selected ? 3 : 4);
        auto draw = [&](std::string_view kind, std::string_view address) {
            grid.SetCell(2, 3, kind);
            grid.SetCell(3, 3, address);
            const QImage shown = grid.viewport()->grab().toImage();
            // Both drawn cells are painted over with 0, leaving only the pixels around them to
            // compare.
            QImage outside = shown.copy(around);
            for (const int col : {2, 3}) {
                const QRect cell = grid.CellRect(col, 3).translated(-around.topLeft());
                for (int y = cell.top(); y <= cell.bottom(); ++y)
                    for (int x = cell.left(); x <= cell.right(); ++x)
                        outside.setPixel(x, y, 0);
            }
            return outside;
        };
        // Over-long texts in the variable and the fixed pitch column must leave every pixel around
        // their cells as the empty texts do.
        EXPECT_EQ(draw("LongWordLongWord\xE5\x87\xA6", "FFFFFFF0FFFFFFF0"), draw("", ""));
    }
}

TEST_F(StringGridTest, OnlyTheFocusedGridFramesItsCurrentCell)
{
    Select(3, 5);
    const QRect cell = grid.CellRect(3, 5);
    // Counts pixels on the cell's top edge that differ from its centre colour; a frame changes at
    // least a third of them.
    auto markedEdgePixels = [&] {
        const QImage image = grid.viewport()->grab().toImage();
        const QRgb inside = image.pixel(cell.center());
        int marked = 0;
        for (int x = cell.left(); x <= cell.right(); ++x)
            marked += image.pixel(x, cell.top()) != inside ? 1 : 0;
        return marked;
    };
    grid.setFocus();
    ASSERT_TRUE(grid.hasFocus());
    EXPECT_GE(markedEdgePixels(), cell.width() / 3);
    grid.clearFocus();
    EXPECT_EQ(markedEdgePixels(), 0);
}

TEST_F(StringGridTest, RuntimeErrorInAHandlerShowsTheErrorBoxAndTheGridGoesOn)
{
    MessageRecorder recorder;
    Select(3, 5);
    // A throwing handler makes both the key move and the click fail: each shows one error box and
    // the cell stays at (3,5).
    grid.OnSelectCell = [](TStringGrid*, int, int, bool&) { throw ERangeError(); };
    QTest::keyClick(&grid, Qt::Key_Down);
    Click(4, 7);
    ExpectCell(3, 5);
    EXPECT_EQ(recorder.Errors, (std::vector<std::string>{"Range check error", "Range check error"}));
    EXPECT_EQ(log, std::vector<std::string>{}); // the failed move ends the press before OnMouseDown

    // With the handler cleared the grid moves again, so the failures left it in a usable state.
    grid.OnSelectCell = nullptr;
    QTest::keyClick(&grid, Qt::Key_Down);
    ExpectCell(3, 6);
}

TEST_F(StringGridTest, KeyReleasesAndFocusReachTheirEvents)
{
    std::vector<int> released;
    grid.OnKeyUp = [&](TStringGrid*, int& key, Qt::KeyboardModifiers shift) {
        released.push_back(shift & Qt::ShiftModifier ? -key : key);
    };
    // Releasing Shift+Return also releases Shift itself. Shift is reported with no Shift flag, so
    // it comes out positive, while Return comes out negated.
    QTest::keyRelease(&grid, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyRelease(&grid, Qt::Key_Down);
    EXPECT_EQ(released, (std::vector<int>{-Qt::Key_Return, Qt::Key_Shift, Qt::Key_Down}));
}

TEST_F(StringGridTest, OnlyTypedCharactersReachOnKeyPress)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QChar want; // QChar(): no OnKeyPress
    };
    // Backspace, Return, Enter and Escape arrive as their control characters, and Return and Enter
    // both give '\r'. Ctrl or Alt combinations, Delete and F5 raise no OnKeyPress.
    const Case cases[] = {
        {Qt::Key_A, {}, u'a'},
        {Qt::Key_5, {}, u'5'},
        {Qt::Key_Backspace, {}, u'\b'},
        {Qt::Key_Return, {}, u'\r'},
        {Qt::Key_Enter, {}, u'\r'},
        {Qt::Key_Escape, {}, u'\x1b'},
        {Qt::Key_A, Qt::ControlModifier, {}},
        {Qt::Key_A, Qt::AltModifier, {}},
        {Qt::Key_Delete, {}, {}},
        {Qt::Key_F5, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << c.key << " modifiers " << c.modifiers.toInt());
        QString seen;
        grid.OnKeyPress = [&](TStringGrid*, QChar& key) { seen += key; };
        QTest::keyClick(&grid, static_cast<Qt::Key>(c.key), c.modifiers);
        EXPECT_EQ(seen, c.want.isNull() ? QString() : QString(c.want));
        // Editing is not on in this fixture, so typed keys must not open the editor.
        EXPECT_FALSE(grid.EditorMode()); // editing is off
    }
}

TEST_F(StringGridTest, ReshapingKeepsTheCellsThatRemain)
{
    grid.SetCell(5, 39, "corner");
    grid.SetCell(1, 2, "kept");
    // Rows cut off by shrinking come back empty when the grid grows again, while rows that stayed
    // keep their text.
    grid.SetRowCount(3);
    grid.SetRowCount(Rows);
    EXPECT_EQ(grid.Cell(5, 39), "");
    EXPECT_EQ(grid.Cell(1, 2), "kept");
    // Shrinking to three columns keeps column 1's text and width through the regrowth.
    grid.SetColCount(2 + 1);
    grid.SetColCount(Cols);
    EXPECT_EQ(grid.Cell(1, 2), "kept");
    EXPECT_EQ(grid.ColWidth(1), 30);
    EXPECT_THROW((void)grid.Cell(Cols, 0), ERangeError);
    EXPECT_THROW(grid.SetCell(0, Rows, "x"), ERangeError);
    // Fixed rows must leave at least one row that can be selected, so 40 fixed rows out of 40
    // throws.
    EXPECT_THROW(grid.SetFixedRows(Rows), ERangeError);
}

TEST_F(StringGridTest, RowsThatGoAreEmptyWhenTheGridGrowsAgain)
{
    const std::string long1 = "a text longer than a cell holds itself";
    const std::string long2 = "another text longer than that, to reuse";
    grid.SetCell(1, 3, long1);
    grid.SetCell(2, 3, "short");
    grid.SetCell(1, 2, long2);
    // Row 3 is cut off, so both its long and short texts are gone after the regrowth; a long text
    // written there again reads back whole.
    grid.SetRowCount(3);
    grid.SetRowCount(Rows);
    EXPECT_EQ(grid.Cell(1, 3), "");
    EXPECT_EQ(grid.Cell(2, 3), "");
    EXPECT_EQ(grid.Cell(1, 2), long2);
    grid.SetCell(1, 3, long2);
    EXPECT_EQ(grid.Cell(1, 3), long2);
}

TEST_F(StringGridTest, SetCellsWritesARowFromTheColumnOnOrNothing)
{
    const std::string_view texts[] = {"x", "a text longer than a cell holds itself", ""};
    grid.SetCell(3, 4, "before");
    // Three texts starting at column 1 fill columns 1 to 3. The empty third text clears "before",
    // and column 0 is untouched.
    grid.SetCells(1, 4, texts);
    EXPECT_EQ(grid.Cell(0, 4), "");
    EXPECT_EQ(grid.Cell(1, 4), "x");
    EXPECT_EQ(grid.Cell(2, 4), texts[1]);
    EXPECT_EQ(grid.Cell(3, 4), "");
    // From column 4, three texts would reach column 6, one past the last. The call throws and, as
    // the next check shows, writes none of them.
    EXPECT_THROW(grid.SetCells(LastCol - 1, 5, texts), ERangeError);
    EXPECT_THROW(grid.SetCells(0, Rows, texts), ERangeError);
    EXPECT_EQ(grid.Cell(LastCol - 1, 5), "") << "a refused row writes no cell";
}

// Counts the paints a widget receives.
class PaintCounter : public QObject {
public:
    // The filter only counts paints; returning false lets each paint reach the viewport.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

TEST_F(StringGridTest, ARepaintAtTheEndOfAnUpdateIsTheOnlyPaintEvenWhenTheScrollBarComesOrGoes)
{
    for (const int rows : {3, Rows}) {
        SCOPED_TRACE(rows);
        // Pending paints are flushed first, so only those caused by the update are counted.
        QApplication::processEvents();
        PaintCounter counter(grid.viewport());
        grid.BeginUpdate();
        grid.SetRowCount(rows);
        grid.EndUpdate();
        grid.viewport()->repaint();
        QApplication::processEvents();
        EXPECT_EQ(grid.verticalScrollBar()->isVisible(), rows == Rows);
        // Showing or hiding the scroll bar, and the end of the update, add no paint beyond the
        // explicit repaint.
        EXPECT_EQ(counter.paints, 1);
    }
}

TEST_F(StringGridTest, SuspendedUpdatesLeaveTheScrollBarUntilTheEnd)
{
    QScrollBar* bar = grid.verticalScrollBar();
    const int page = grid.VisibleRowCount();
    // The scroll bar's maximum counts only scrolling rows: 40 - 1 fixed - page, for example 29
    // with 10 rows visible.
    EXPECT_EQ(bar->maximum(), Rows - 1 - page);
    grid.BeginUpdate();
    grid.BeginUpdate();
    grid.SetRowCount(1000);
    // Update calls nest, so the inner EndUpdate leaves the scroll bar alone and only the outer one
    // applies the new count.
    grid.EndUpdate();
    EXPECT_EQ(bar->maximum(), Rows - 1 - page);
    grid.EndUpdate();
    EXPECT_EQ(bar->maximum(), 1000 - 1 - page);
    bar->setValue(100);
    // Scroll bar value 100 is top row 101, since the value counts from the first row below the
    // fixed one.
    EXPECT_EQ(grid.TopRow(), 101);
}

// ---- The in-place editor

class StringGridEditorTest : public StringGridTest {
protected:
    // Editing is on and (3,5) is current, holding "old" above "next". The key filter records each
    // key it is asked about and drops the dropped character. OnGetEditText logs the opening and
    // sets that opening's byte limit.
    void SetUp() override
    {
        StringGridTest::SetUp();
        grid.SetEditing(true);
        grid.SetCell(3, 5, "old");
        grid.SetCell(3, 6, "next");
        Select(3, 5);
        grid.OnKeyPress = [this](TStringGrid*, QChar& key) {
            keys += key;
            if (key == dropped)
                key = QChar();
        };
        grid.OnGetEditText = [this](TStringGrid* sender, int col, int row, QString& value) {
            log.push_back("get " + std::to_string(col) + "," + std::to_string(row) + " " + value.toStdString());
            // Records whether the editor widget already exists while OnGetEditText runs, so it can
            // set the limit on it.
            editorDuringGet = sender->InplaceEditor() != nullptr;
            sender->SetEditorByteLimit(byteLimit);
        };
        grid.OnSelectCell = [this](TStringGrid* sender, int col, int row, bool&) {
            log.push_back("select " + std::to_string(col) + "," + std::to_string(row) +
                          (sender->EditorMode() ? " editing" : ""));
        };
    }

    // Each character goes to the editor when it is open and to the grid otherwise. Qt key codes
    // for letters are upper case, and the text carries the character itself.
    void Type(const QString& text)
    {
        for (QChar ch : text) {
            QWidget* target = grid.EditorMode() ? static_cast<QWidget*>(grid.InplaceEditor()) : &grid;
            QKeyEvent press(QEvent::KeyPress, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
            QApplication::sendEvent(target, &press);
        }
    }
    [[nodiscard]] QString EditorText() const { return grid.InplaceEditor()->text(); }

    QString keys;
    QChar dropped = u'#';
    bool editorDuringGet = false;
    int byteLimit = 0;
};

TEST_F(StringGridEditorTest, TypingOpensTheEditorAndEveryEditLandsInTheCell)
{
    // The first character opens the editor once with OnGetEditText. '#' is asked about but
    // dropped, and each accepted edit is written to the cell at once.
    Type("ab#c");
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_TRUE(editorDuringGet);
    EXPECT_EQ(log, std::vector<std::string>{"get 3,5 old"});
    EXPECT_EQ(keys, "ab#c");
    EXPECT_EQ(EditorText(), "abc");
    EXPECT_EQ(grid.Cell(3, 5), "abc");
    EXPECT_EQ(grid.InplaceEditor()->geometry(), grid.CellRect(3, 5));

    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Backspace);
    EXPECT_EQ(grid.Cell(3, 5), "ab");
    grid.SetCell(3, 5, "set");
    EXPECT_EQ(EditorText(), "set");
    // Text set from outside replaces the editor's text and leaves it selected, so the next key
    // replaces it.
    EXPECT_EQ(grid.InplaceEditor()->selectedText(), "set") << "a text set from outside is selected, to be typed over";

    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.Cell(3, 5), "set");
    // Backspace and Return also pass through OnKeyPress as '\b' and '\r'.
    EXPECT_EQ(keys, "ab#c\b\r");
}

TEST_F(StringGridEditorTest, EscRestoresAndADroppedKeyNeverReachesTheEditor)
{
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(EditorText(), "old");
    // F2 opens with the whole text selected, so 'z' replaces "old"; '#' is dropped.
    Type("#z");
    EXPECT_EQ(grid.Cell(3, 5), "z");

    dropped = u'\x1b';
    // Dropping Esc or Return from the filter stops them from closing the editor.
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
    EXPECT_TRUE(grid.EditorMode());
    dropped = u'\r';
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    EXPECT_TRUE(grid.EditorMode());

    dropped = QChar();
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
    EXPECT_FALSE(grid.EditorMode());
    // Esc restores the text the cell had when the editor opened.
    EXPECT_EQ(grid.Cell(3, 5), "old");

    dropped = u'q';
    // A character dropped on a closed cell does not open the editor.
    Type("q");
    EXPECT_FALSE(grid.EditorMode());

    // A cell set anew under the open editor is what Esc goes back to.
    dropped = QChar();
    QTest::keyClick(&grid, Qt::Key_F2);
    grid.SetCell(3, 5, "refilled");
    Type("z");
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.Cell(3, 5), "refilled");
}

TEST_F(StringGridEditorTest, KeysTheEditorDoesNotUseGoOnWithoutBouncingBack)
{
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(grid.EditorMode());
    // Keys the editor has no use for are handed to the grid, and the grid does not send them back
    // to the editor.
    for (const Qt::Key key : {Qt::Key_F6, Qt::Key_Control, Qt::Key_F12})
        QTest::keyClick(grid.InplaceEditor(), key);
    QTest::keyClick(&grid, Qt::Key_F6);
    EXPECT_TRUE(grid.EditorMode());
    EXPECT_EQ(EditorText(), "old");
}

TEST_F(StringGridEditorTest, LeavingTheCellRunsOnSelectCellBeforeTheEditorCloses)
{
    Type("x");
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Down);
    // OnSelectCell runs while the editor is still open; the editor closes after it, and the cell
    // keeps the typed "x".
    EXPECT_EQ(log, (std::vector<std::string>{"get 3,5 old", "select 3,6 editing"}));
    EXPECT_FALSE(grid.EditorMode());
    ExpectCell(3, 6);
    EXPECT_EQ(grid.Cell(3, 5), "x");

    log.clear();
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(3, 6));
    EXPECT_TRUE(grid.EditorMode());
    EXPECT_EQ(EditorText(), "next");
    // The handler rewrites the cell while the editor is leaving it, and the editor's text must not
    // be written over it afterwards.
    grid.OnSelectCell = [](TStringGrid* sender, int, int, bool&) { sender->SetCell(3, 6, "reverted"); };
    Click(4, 6);
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.Cell(3, 6), "reverted");
}

TEST_F(StringGridEditorTest, ACellSetUnderTheOpenEditorIsOpenedAnewWithItsOwnLimit)
{
    byteLimit = 2;
    Type("x");
    ASSERT_TRUE(grid.EditorMode());
    byteLimit = 5;
    grid.SetCell(3, 5, "new");
    // SetCell under the open editor reopens it, calling OnGetEditText again with "new" and taking
    // the new limit of 5.
    EXPECT_EQ(log, (std::vector<std::string>{"get 3,5 old", "get 3,5 new"}));
    Type("abcdefg");
    EXPECT_EQ(EditorText(), "abcde");

    // A handler that fails leaves the new text in the cell and the editor shut.
    MessageRecorder recorder;
    // When the reopening handler throws, the cell keeps the new text, the editor stays shut and
    // one error is reported.
    grid.OnGetEditText = [](TStringGrid*, int, int, QString&) { throw ERangeError(); };
    grid.SetCell(3, 5, "again");
    EXPECT_FALSE(grid.EditorMode());
    EXPECT_EQ(grid.Cell(3, 5), "again");
    EXPECT_EQ(recorder.Errors, std::vector<std::string>{"Range check error"});
}

TEST_F(StringGridEditorTest, ACellTextThatStartsWithAByteOrderMarkKeepsItThroughTheEditor)
{
    // The cell's three leading bytes show in the editor as the single character U+FEFF.
    const std::string marked = "\xEF\xBB\xBF"
                               "old";
    const QString shown = QStringView(u"\uFEFFold").toString();
    grid.SetCell(3, 5, marked);
    QString got;
    grid.OnGetEditText = [&](TStringGrid*, int, int, QString& value) { got = value; };
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(got, shown);
    EXPECT_EQ(EditorText(), shown);
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_End);
    Type("x");
    // Typing after the mark writes back the cell's original leading bytes followed by "x".
    EXPECT_EQ(grid.Cell(3, 5), marked + "x");
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
    EXPECT_EQ(grid.Cell(3, 5), marked);

    // Set under the open editor, too; typed and taken back, the text is written as it was.
    QTest::keyClick(&grid, Qt::Key_F2);
    grid.SetCell(3, 5, marked);
    EXPECT_EQ(EditorText(), shown);
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_End);
    Type("x");
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Backspace);
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    // Typing a character and deleting it again writes back exactly the bytes that were set.
    EXPECT_EQ(grid.Cell(3, 5), marked);
}

TEST_F(StringGridEditorTest, ByteLimitCountsLatin1AsOneAndOthersByTheirUtf8Length)
{
    struct Case {
        int limit;
        QString typed;
        QString kept;
    };
    // The limit counts Latin-1 characters as 1 and others by their UTF-8 length. Under 3, the
    // second case keeps three of its four characters. Under 4, 'a' plus the middle character fit
    // and 'b' is cut, so the middle character counts 3. A limit of 0 means no limit.
    const Case cases[] = {
        {2, "abc", "ab"},
        {3, QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"), QString::fromUtf8("\xc3\xa9\xc3\xa9\xc3\xa9")},
        {4,
         QString::fromUtf8("a\xe3\x81\x82"
                           "b"),
         QString::fromUtf8("a\xe3\x81\x82")},
        {0, "abcdefgh", "abcdefgh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        grid.SetCell(3, 5, "");
        byteLimit = c.limit;
        Type(c.typed);
        ASSERT_TRUE(grid.EditorMode());
        EXPECT_EQ(EditorText(), c.kept);
        EXPECT_EQ(grid.Cell(3, 5), c.kept.toStdString());
        QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    }
    byteLimit = 2;
    Type("a");
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Return);
    // The next opening has no handler to set a limit, so "abc" goes in whole after the earlier
    // limit of 2.
    grid.OnGetEditText = nullptr; // a limit lasts for one opening only
    Type("abc");
    EXPECT_EQ(EditorText(), "abc");
}

TEST_F(StringGridEditorTest, PastedAndComposedTextPassTheKeyFilterAndTheByteLimit)
{
    auto paste = [this](const QString& text, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(grid.InplaceEditor(), key, modifiers);
    };
    struct Case {
        const char* name;
        std::function<void(const QString&)> enter;
    };
    const Case cases[] = {
        {"Ctrl+V", [&](const QString& text) { paste(text, Qt::Key_V, Qt::ControlModifier); }},
        {"Shift+Insert", [&](const QString& text) { paste(text, Qt::Key_Insert, Qt::ShiftModifier); }},
        {"composed",
         [this](const QString& text) {
             QInputMethodEvent event;
             event.setCommitString(text);
             QApplication::sendEvent(grid.InplaceEditor(), &event);
         }},
    };
    byteLimit = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.SetEditorMode(true);
        keys.clear();
        // '#' is dropped by the filter and '\r' is removed as not being text. Of the rest only
        // "abc" fits under 3, yet 'd' beyond the limit is still asked about, once.
        c.enter(QStringLiteral("a#b\rc#d"));
        EXPECT_EQ(EditorText(), "abc");
        EXPECT_EQ(grid.Cell(3, 5), "abc");
        EXPECT_EQ(keys, "a#bc#d") << "each character once; Enter is no text";
        QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
        ASSERT_EQ(grid.Cell(3, 5), "old");
    }
}

TEST_F(StringGridEditorTest, ALongPasteKeepsExactlyTheStartThatFits)
{
    struct Case {
        int limit;
        QString pasted;
        QString kept;
    };
    constexpr qsizetype Long = 200'000;
    // U+00E9 counts 1 and U+20AC takes 3 UTF-8 bytes, so 1 + 3 = 4 fits a limit of 6 but a second
    // would make 7. U+00FF counts 1 and U+1F600 takes 4, so 1 + 4 + 4 = 9 is exactly full.
    const Case cases[] = {
        {5, QString(Long, u'x'), QStringLiteral("xxxxx")},
        {6, QStringLiteral("\u00E9") + QString(Long, QChar(0x20AC)), QStringLiteral("\u00E9\u20AC")},
        {9, QStringLiteral("\u00FF") + QStringLiteral("\U0001F600").repeated(Long),
         QStringLiteral("\u00FF\U0001F600\U0001F600")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.limit);
        byteLimit = test.limit;
        grid.SetEditorMode(true);
        QGuiApplication::clipboard()->setText(test.pasted);
        QTest::keyClick(grid.InplaceEditor(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(EditorText(), test.kept);
        EXPECT_EQ(grid.Cell(3, 5), test.kept.toStdString());
        QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
    }
}

TEST_F(StringGridEditorTest, AnOverLongCellTextOpensWholeAndCanOnlyBeShortened)
{
    grid.SetCell(3, 5, "abcdef");
    byteLimit = 3;
    QTest::keyClick(&grid, Qt::Key_F2);
    ASSERT_TRUE(grid.EditorMode());
    EXPECT_EQ(EditorText(), "abcdef");
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_End);
    Type("x");
    // A text already past the limit opens whole and accepts nothing more, but deletions are still
    // taken and written to the cell.
    EXPECT_EQ(EditorText(), "abcdef");
    QTest::keyClick(grid.InplaceEditor(), Qt::Key_Backspace);
    EXPECT_EQ(EditorText(), "abcde");
    EXPECT_EQ(grid.Cell(3, 5), "abcde");
}

// A character above U+FFFF is a pair of halves that no key filter may take apart.
TEST_F(StringGridEditorTest, APastedPairOfSurrogatesPassesWholeAndALoneHalfNot)
{
    grid.SetEditorMode(true);
    QInputMethodEvent event;
    // The commit holds 'a', a surrogate pair, a lone high surrogate, then 'b'.
    event.setCommitString(QStringLiteral("a\U0001F600") + QChar(0xD800) + QStringLiteral("b"));
    QApplication::sendEvent(grid.InplaceEditor(), &event);
    EXPECT_EQ(EditorText(), QStringLiteral("a\U0001F600b"));
    // The filter sees the pair once, through its first half, and never sees the lone half, which
    // is dropped.
    EXPECT_EQ(keys, QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b")) << "the pair is asked by its first half";
}

// The key handler's answer about such a character counts the same whether it opens a closed
// cell's editor or is typed into the open editor.
TEST_F(StringGridEditorTest, ACharacterAboveUFFFFPassesTheKeyHandlerAlikeOnAClosedCellAndInTheEditor)
{
    const QString grin = QStringLiteral("\U0001F600");
    struct Case {
        const char* name;
        QChar answer; // what the handler puts in the first half's place
        QString kept; // empty: nothing goes in
    };
    // Keeping the first half lets the whole character in, a null drops it, and any other character
    // replaces the whole pair.
    const Case cases[] = {
        {"left as it was", QChar(0xD83D), grin},
        {"dropped", QChar(), QString()},
        {"another character in its place", QChar(u'x'), QStringLiteral("x")},
    };
    for (const Case& test : cases) {
        grid.OnKeyPress = [&](TStringGrid*, QChar& key) { key = test.answer; };
        for (const bool open : {false, true}) {
            SCOPED_TRACE(testing::Message() << test.name << (open ? ", in the editor" : ", on the closed cell"));
            if (open) {
                grid.SetEditorMode(true);
                // The editor is emptied so that only the typed character shows in its text.
                grid.InplaceEditor()->clear();
            }
            QWidget* target = open ? static_cast<QWidget*>(grid.InplaceEditor()) : &grid;
            // One key event whose text is the two UTF-16 halves of one character.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, grin);
            QApplication::sendEvent(target, &press);
            // On a closed cell the editor opens only if the answer lets something in.
            ASSERT_EQ(grid.EditorMode(), open || !test.kept.isEmpty());
            if (grid.EditorMode()) {
                EXPECT_EQ(EditorText(), test.kept);
            }
            grid.SetEditorMode(false);
        }
    }
}

TEST_F(StringGridEditorTest, OpensOnASelectableCellOnlyWhileEditingIsOn)
{
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* shows; // nullptr: stays shut
    };
    // Each way of opening, tried with editing on and off; a double click on a fixed cell never
    // opens it.
    const Case cases[] = {
        {"F2", [this] { QTest::keyClick(&grid, Qt::Key_F2); }, "old"},
        {"Enter", [this] { QTest::keyClick(&grid, Qt::Key_Return); }, "old"},
        {"typing", [this] { Type("z"); }, "z"},
        {"double click", [this] { QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(3, 5)); }, "old"},
        {"double click on a fixed cell",
         [this] { QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, CellCentre(1, 5)); }, nullptr},
    };
    for (const Case& c : cases) {
        for (const bool editing : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.name << (editing ? "" : " without editing"));
            grid.SetEditing(editing);
            c.act();
            const bool opens = editing && c.shows != nullptr;
            ASSERT_EQ(grid.EditorMode(), opens);
            if (opens) {
                EXPECT_EQ(EditorText(), c.shows);
                // Esc closes the editor and restores "old", so every case starts from the same
                // cell and text.
                QTest::keyClick(grid.InplaceEditor(), Qt::Key_Escape);
            }
            ExpectCell(3, 5);
            EXPECT_EQ(grid.Cell(3, 5), "old");
        }
    }
}

TEST(StringGridFocusTest, EnteringTheGridOrItsEditorRaisesOnEnterOnce)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QLineEdit;
    auto* grid = new TStringGrid;
    layout->addWidget(other);
    layout->addWidget(grid);
    grid->SetEditing(true);
    int entered = 0;
    grid->OnEnter = [&](TStringGrid* sender) {
        EXPECT_EQ(sender, grid);
        ++entered;
    };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus starts outside the grid, so the next focus change is an entry.
    other->setFocus(Qt::TabFocusReason);
    grid->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(entered, 1);
    grid->SetEditorMode(true);
    ASSERT_TRUE(grid->InplaceEditor()->hasFocus());
    grid->SetEditorMode(false);
    // Opening and closing the editor moves focus inside the grid and raises no second OnEnter.
    EXPECT_EQ(entered, 1);
    grid->SetEditorMode(true);
    other->setFocus(Qt::TabFocusReason);
    grid->InplaceEditor()->setFocus(Qt::MouseFocusReason);
    // Coming from outside straight into the editor counts as entering the grid.
    EXPECT_EQ(entered, 2);
}

TEST(StringGridFocusTest, TheWheelOverAGridTurnsForTheGridThatHasTheFocus)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    TStringGrid* grids[2] = {new TStringGrid, new TStringGrid};
    for (TStringGrid* grid : grids) {
        grid->SetRowCount(20);
        grid->SetEditing(true);
        layout->addWidget(grid);
    }
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    for (const bool throughEditor : {false, true}) {
        SCOPED_TRACE(throughEditor ? "editor focused" : "grid focused");
        for (TStringGrid* grid : grids)
            grid->SetColRow(1, 1);
        grids[0]->setFocus(Qt::OtherFocusReason);
        if (throughEditor)
            grids[0]->SetEditorMode(true);
        const QPointF pos = grids[1]->viewport()->rect().center();
        QWheelEvent down(pos, grids[1]->viewport()->mapToGlobal(pos), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        // The wheel turn is sent over the second grid but moves the row of the focused first grid,
        // even when its editor holds the focus.
        QApplication::sendEvent(grids[1]->viewport(), &down);
        EXPECT_EQ(grids[0]->Row(), 2);
        EXPECT_EQ(grids[1]->Row(), 1);
    }
}

} // namespace
