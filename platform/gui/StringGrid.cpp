/*
 * A scrolling grid of UTF-8 text cells, whose fixed rows and columns at the top and left stay put
 * while the other rows scroll vertically. Texts live row-major in Private's cells. The shape
 * setters check their input, change Private's state and finish through clampAfterReshape, which
 * keeps the current cell, anchor and topRow in range, syncs the scroll bar, places the editor and
 * repaints. The scroll bar's value is topRow minus fixedRows. BeginUpdate and EndUpdate nest a
 * counter that holds back repaints and scroll-bar syncing until the outermost EndUpdate. The
 * selection is the rectangle between the current cell and an anchor.
 */
#include "StringGrid.h"

#include "Runtime.h"
#include "StringGridPrivate.h"
#include "TextCodec.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

// Colours start from the active palette. The bar does not track its thumb, so a drag scrolls the
// grid only when it is released, until SetThumbTracking turns tracking on. There is no horizontal
// scrolling: columns past the right edge are cut off.
TStringGrid::TStringGrid(QWidget* parent) : QAbstractScrollArea(parent), d(new Private(this))
{
    d->color = palette().color(QPalette::Active, QPalette::Base);
    d->fixedColor = palette().color(QPalette::Active, QPalette::Button);
    d->fontColor = palette().color(QPalette::Active, QPalette::Text);
    d->font = font();
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setTracking(false);
    d->syncScrollBar();
}

TStringGrid::~TStringGrid()
{
    // The editor's focus events must not reach a grid that is half gone.
    if (d->editor) {
        d->editor->removeEventFilter(this);
        delete d->editor;
    }
    delete d;
}

// ---- Shape and contents

int TStringGrid::ColCount() const
{
    return d->colCount;
}

void TStringGrid::SetColCount(int count)
{
    // Counts below 1 become 1. New columns get DefaultColWidth and proportional text, and
    // fixedCols shrinks so that at least one column is not fixed.
    count = std::max(count, 1);
    if (count == d->colCount)
        return;
    // resizeCells moves the texts by the old shape and only then stores the new counts.
    d->resizeCells(count, d->rowCount);
    d->colWidths.resize(count, Private::DefaultColWidth);
    d->fixedPitchCols.resize(count, false);
    d->fixedCols = std::min(d->fixedCols, count - 1);
    d->clampAfterReshape();
}

int TStringGrid::RowCount() const
{
    return d->rowCount;
}

void TStringGrid::SetRowCount(int count)
{
    // As with columns, at least one row remains and at least one row stays outside the fixed ones.
    count = std::max(count, 1);
    if (count == d->rowCount)
        return;
    d->resizeCells(d->colCount, count);
    d->fixedRows = std::min(d->fixedRows, count - 1);
    d->clampAfterReshape();
}

int TStringGrid::FixedCols() const
{
    return d->fixedCols;
}

void TStringGrid::SetFixedCols(int count)
{
    // A fixed count must leave at least one other column; with 5 columns, 0 to 4 are accepted.
    if (count < 0 || count >= d->colCount)
        throw ERangeError();
    d->fixedCols = count;
    d->clampAfterReshape();
}

int TStringGrid::FixedRows() const
{
    return d->fixedRows;
}

void TStringGrid::SetFixedRows(int count)
{
    if (count < 0 || count >= d->rowCount)
        throw ERangeError();
    d->fixedRows = count;
    d->clampAfterReshape();
}

std::string TStringGrid::Cell(int col, int row) const
{
    return std::string(d->cells[d->index(col, row)].View());
}

void TStringGrid::SetCell(int col, int row, std::string_view text)
{
    SetCells(col, row, {&text, 1});
}

// Writes the texts across one row, from col rightwards. For example, col 2 with three texts in a
// 5-column grid fills cells 2 to 4.
void TStringGrid::SetCells(int col, int row, std::span<const std::string_view> texts)
{
    if (texts.empty())
        return;
    const int last = col + static_cast<int>(texts.size()) - 1;
    TCellText* cell = &d->cells[d->index(col, row)];
    // The last column is checked before any write, so texts that overrun the row leave it
    // untouched.
    if (last >= d->colCount)
        throw ERangeError();
    for (const std::string_view text : texts)
        *cell++ = text;
    // An open editor on one of the written cells takes its new text.
    if (d->editorOpen && row == d->editRow && col <= d->editCol && d->editCol <= last)
        d->refillEditor();
    // Inside BeginUpdate nothing repaints here; the outermost EndUpdate repaints the whole
    // viewport.
    if (d->updateLevel == 0)
        for (int c = col; c <= last; ++c)
            d->updateCell(c, row);
}

int TStringGrid::ColWidth(int col) const
{
    if (col < 0 || col >= d->colCount)
        throw ERangeError();
    return d->colWidths[col];
}

void TStringGrid::SetColWidth(int col, int width)
{
    if (col < 0 || col >= d->colCount)
        throw ERangeError();
    // Negative widths become 0. Columns to the right shift, so the editor is placed again.
    d->colWidths[col] = std::max(width, 0);
    d->placeEditor();
    d->updateAll();
}

bool TStringGrid::FixedPitchCol(int col) const
{
    if (col < 0 || col >= d->colCount)
        throw ERangeError();
    return d->fixedPitchCols[col];
}

void TStringGrid::SetFixedPitchCol(int col, bool on)
{
    if (col < 0 || col >= d->colCount)
        throw ERangeError();
    d->fixedPitchCols[col] = on;
    d->updateAll();
}

int TStringGrid::DefaultRowHeight() const
{
    return d->rowHeight;
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    // At least 1 pixel. A new height changes how many rows fit, so topRow and the scroll range are
    // clamped again.
    d->rowHeight = std::max(height, 1);
    d->clampAfterReshape();
}

// ---- Look

void TStringGrid::SetColor(const QColor& color)
{
    d->color = color;
    d->updateAll();
}

QColor TStringGrid::Color() const
{
    return d->color;
}

void TStringGrid::SetFixedColor(const QColor& color)
{
    d->fixedColor = color;
    d->updateAll();
}

QColor TStringGrid::FixedColor() const
{
    return d->fixedColor;
}

void TStringGrid::SetGridFont(const QFont& font, const QColor& textColor)
{
    d->font = font;
    d->fontColor = textColor;
    if (d->editor)
        d->editor->setFont(font);
    d->updateAll();
}

QFont TStringGrid::GridFont() const
{
    return d->font;
}

QColor TStringGrid::FontColor() const
{
    return d->fontColor;
}

void TStringGrid::SetGridLines(bool on)
{
    d->gridLines = on;
    // clampAfterReshape recomputes the scroll limits and repaints.
    d->clampAfterReshape();
}

void TStringGrid::SetEditing(bool on)
{
    d->editing = on;
    if (!on && d->editorOpen)
        d->closeEditor(false);
}

bool TStringGrid::Editing() const
{
    return d->editing;
}

void TStringGrid::SetRangeSelect(bool on)
{
    d->rangeSelect = on;
    // Both ways the anchor drops onto the current cell, so no range stays selected.
    d->anchorCol = d->col;
    d->anchorRow = d->row;
    d->updateAll();
}

bool TStringGrid::RangeSelect() const
{
    return d->rangeSelect;
}

void TStringGrid::SetThumbTracking(bool on)
{
    verticalScrollBar()->setTracking(on);
}

// ---- Selection and scrolling

int TStringGrid::Col() const
{
    return d->col;
}

int TStringGrid::Row() const
{
    return d->row;
}

void TStringGrid::SetCol(int col)
{
    SetColRow(col, d->row);
}

void TStringGrid::SetRow(int row)
{
    SetColRow(d->col, row);
}

void TStringGrid::SetColRow(int col, int row)
{
    // A cell that is not selectable throws ERangeError. A selectable one may still be refused by
    // OnSelectCell in moveTo, with no error.
    if (!d->selectable(col, row))
        throw ERangeError();
    d->moveTo(col, row);
}

TGridRect TStringGrid::Selection() const
{
    return d->selection();
}

int TStringGrid::TopRow() const
{
    return d->topRow;
}

void TStringGrid::SetTopRow(int row)
{
    d->setTopRow(row);
}

int TStringGrid::VisibleRowCount() const
{
    // Whole rows that fit below the fixed band, capped at the rows left from topRow. For example,
    // a viewport of 200, a fixed height of 20 and a pitch of 18 give 10, or 3 when topRow is 3
    // rows from the end.
    const int fit = std::max(0, (viewport()->height() - d->fixedHeight()) / d->rowPitch());
    return std::min(fit, d->rowCount - d->topRow);
}

// ---- Drawing, geometry

void TStringGrid::BeginUpdate()
{
    // Only the outermost call turns viewport updates off; the counter lets calls nest.
    if (d->updateLevel++ == 0)
        viewport()->setUpdatesEnabled(false);
}

void TStringGrid::EndUpdate()
{
    // An unmatched EndUpdate does nothing. Only the call that brings the level back to zero syncs
    // and repaints.
    if (d->updateLevel == 0 || --d->updateLevel > 0)
        return;
    viewport()->setUpdatesEnabled(true);
    d->syncScrollBar();
    // A new range may show or hide the scroll bar; the area does that in a queued call, which
    // would resize the viewport and paint it all once more after the repaint that ends a fill.
    // Made now, the viewport has its final size before anything is painted.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    d->placeEditor();
    viewport()->update();
}

// Fixed rows lie at row times pitch. A scrolling row lies below the fixed band, at its offset from
// topRow. For example, with topRow 5 and pitch 18, row 7 starts 36 pixels below the band. A row
// scrolled above topRow, or a cell starting past the viewport, gives an empty rect.
QRect TStringGrid::CellRect(int col, int row) const
{
    if (!d->inGrid(col, row))
        return {};
    int top = row * d->rowPitch();
    if (row >= d->fixedRows) {
        if (row < d->topRow)
            return {};
        top = d->fixedHeight() + (row - d->topRow) * d->rowPitch();
    }
    const int left = d->colLeft(col);
    if (top >= viewport()->height() || left >= viewport()->width())
        return {};
    return {left, top, d->colWidths[col], d->rowHeight};
}

bool TStringGrid::MouseToCell(int x, int y, int& col, int& row) const
{
    if (x < 0 || y < 0)
        return false;
    // Each column spans its width plus the line after it, so a click on a line goes to the cell on
    // its left.
    int column = 0;
    for (int right = 0; column < d->colCount; ++column) {
        right += d->colWidths[column] + d->lineWidth();
        if (x < right)
            break;
    }
    if (column == d->colCount)
        return false;
    const int fixedHeight = d->fixedHeight();
    // In the fixed band y counts rows from 0; below it rows count on from topRow.
    const int r = y < fixedHeight ? y / d->rowPitch() : d->topRow + (y - fixedHeight) / d->rowPitch();
    if (r >= d->rowCount)
        return false;
    col = column;
    row = r;
    return true;
}

// Paints only the rows that meet the dirty area: the fixed rows at the top first, then scrolling
// rows from topRow down to the viewport's bottom. The focus frame goes last, so it is XORed over
// finished cells.
void TStringGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QRect area = event->rect();
    painter.fillRect(area, d->color);
    painter.setFont(d->font);
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    const QColor highlightText = palette().color(QPalette::Active, QPalette::HighlightedText);
    const QColor lineColor = palette().color(QPalette::Active, QPalette::Mid);
    const int width = viewport()->width();
    const int height = viewport()->height();
    const int pitch = d->rowPitch();
    const int line = d->lineWidth();

    const TGridRect range = d->selection();
    auto paintRow = [&](int r, int top) {
        if (top + pitch <= area.top() || top > area.bottom())
            return;
        for (int c = 0, left = 0; c < d->colCount && left < width; left += d->colWidths[c] + line, ++c) {
            const QRect cell(left, top, d->colWidths[c], d->rowHeight);
            const bool fixed = c < d->fixedCols || r < d->fixedRows;
            // Fixed cells never show as selected, even inside the range.
            const bool selected = !fixed && c >= range.Left && c <= range.Right && r >= range.Top && r <= range.Bottom;
            painter.fillRect(cell, fixed ? d->fixedColor : selected ? highlight : d->color);
            if (line) {
                // Lines fill the gap to the right of and below each cell, line pixels wide.
                painter.fillRect(cell.right() + 1, top, line, pitch, lineColor);
                painter.fillRect(left, cell.bottom() + 1, cell.width(), line, lineColor);
            }
            const TCellText& text = d->cells[d->index(c, r)];
            if (text.Empty())
                continue;
            painter.setPen(selected ? highlightText : d->fontColor);
            painter.setClipRect(cell);
            // Text is inset 2 pixels from the cell's top-left and clipped to the cell.
            if (d->fixedPitchCols[c])
                DrawFixedPitchText(painter, cell.adjusted(2, 2, 0, 0), Utf8ToText(text.View()));
            else
                DrawCellText(painter, cell.adjusted(2, 2, 0, 0), Utf8ToText(text.View()));
            painter.setClipping(false);
        }
    };
    for (int r = 0; r < d->fixedRows; ++r)
        paintRow(r, r * pitch);
    for (int r = d->topRow, top = d->fixedHeight(); r < d->rowCount && top < height; ++r, top += pitch)
        paintRow(r, top);
    if (hasFocus())
        d->drawFocusRect(painter);
}

void TStringGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new height changes pageRows, so topRow and the scroll range are clamped again.
    d->clampAfterReshape();
}

void TStringGrid::scrollContentsBy(int, int)
{
    // Value changes made by syncScrollBar itself come through here too; they must not move topRow
    // a second time.
    if (d->syncingScrollBar)
        return;
    // The value is topRow's offset from the first scrolling row; for example, fixedRows 1 and
    // value 4 give topRow 5.
    const int top = std::clamp(d->fixedRows + verticalScrollBar()->value(), d->fixedRows, d->maxTopRow());
    if (top == d->topRow)
        return;
    d->topRow = top;
    d->placeEditor();
    d->updateAll();
}

// ---- Private: geometry and scrolling

// A dotted frame that inverts what lies under it, so it shows on any colour, as the desktop's
// grids mark the cell that takes the keys.
void TStringGrid::Private::drawFocusRect(QPainter& painter) const
{
    const QRect cell = q->CellRect(col, row);
    if (cell.isEmpty())
        return;
    QPen dots(Qt::white);
    dots.setDashPattern({1, 1});
    painter.save();
    // XOR with white flips the pixels under each dot; drawing the same frame twice takes it away
    // again.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(dots);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    painter.restore();
}

// Sums the widths and lines of the columns before it; widths 64 and 40 with a line of 1 put column
// 2 at 106.
int TStringGrid::Private::colLeft(int column) const
{
    int left = 0;
    for (int c = 0; c < column; ++c)
        left += colWidths[c] + lineWidth();
    return left;
}

int TStringGrid::Private::pageRows() const
{
    // At least 1, so a page step and scrollIntoView always move.
    return std::max(1, (q->viewport()->height() - fixedHeight()) / rowPitch());
}

int TStringGrid::Private::maxTopRow() const
{
    // The highest topRow that still fills a page, never above the fixed rows; 100 rows with a page
    // of 10 give 90.
    return std::max(fixedRows, rowCount - pageRows());
}

std::size_t TStringGrid::Private::index(int column, int r) const
{
    if (!inGrid(column, r))
        throw ERangeError();
    // Row-major: row r starts r * colCount cells in, so column 3 of row 2 in a 5-column grid is
    // cell 13.
    return static_cast<std::size_t>(r) * colCount + column;
}

void TStringGrid::Private::updateCell(int column, int r)
{
    if (updateLevel > 0)
        return;
    const QRect rect = q->CellRect(column, r);
    if (!rect.isEmpty())
        q->viewport()->update(rect);
}

void TStringGrid::Private::updateAll()
{
    if (updateLevel == 0)
        q->viewport()->update();
}

void TStringGrid::Private::syncScrollBar()
{
    if (updateLevel > 0)
        return;
    QScrollBar* bar = q->verticalScrollBar();
    // Raised so that the bar's own value change, passing through scrollContentsBy, leaves topRow
    // alone.
    syncingScrollBar = true;
    // The range runs from 0 to the number of rows topRow can move past the fixed ones.
    bar->setRange(0, maxTopRow() - fixedRows);
    bar->setPageStep(pageRows());
    bar->setSingleStep(1);
    bar->setValue(topRow - fixedRows);
    syncingScrollBar = false;
}

void TStringGrid::Private::setTopRow(int r)
{
    r = std::clamp(r, fixedRows, maxTopRow());
    if (r == topRow)
        return;
    topRow = r;
    syncScrollBar();
    placeEditor();
    updateAll();
}

void TStringGrid::Private::scrollIntoView()
{
    // Moves the fewest rows that bring the current row into the page. A row above goes to the top;
    // a row below becomes the last full row. For example, topRow 5, a page of 10 and row 17 give
    // topRow 8.
    if (row < topRow)
        setTopRow(row);
    else if (row >= topRow + pageRows())
        setTopRow(row - pageRows() + 1);
}

void TStringGrid::Private::clampAfterReshape()
{
    // The current cell and the anchor stay inside the grid and out of the fixed rows and columns.
    col = std::clamp(col, fixedCols, colCount - 1);
    row = std::clamp(row, fixedRows, rowCount - 1);
    anchorCol = std::clamp(anchorCol, fixedCols, colCount - 1);
    anchorRow = std::clamp(anchorRow, fixedRows, rowCount - 1);
    // An editor left on a cell that the clamp moved away from is closed.
    if (editorOpen && (editCol != col || editRow != row))
        closeEditor(false);
    topRow = std::clamp(topRow, fixedRows, maxTopRow());
    syncScrollBar();
    placeEditor();
    updateAll();
}

void TStringGrid::Private::resizeCells(int newCols, int newRows)
{
    const std::size_t count = static_cast<std::size_t>(newRows) * newCols;
    if (newCols == colCount) {
        // Rows that go are emptied but keep their place, so that the rows of the next larger
        // file are written where they lie instead of the array growing and moving again.
        const std::size_t used = static_cast<std::size_t>(rowCount) * colCount;
        for (std::size_t i = count; i < used; ++i)
            cells[i].Clear();
        // cells may be larger than the used rows from an earlier shrink; it only grows.
        if (count > cells.size())
            cells.resize(count);
    } else {
        // A new column count changes each row's stride, so the texts that remain move one by one
        // into a fresh array. index() still uses the old counts here, which are replaced only at
        // the end. Cells outside either shape are dropped.
        std::vector<TCellText> reshaped(count);
        const int keepCols = std::min(colCount, newCols);
        for (int r = 0; r < std::min(rowCount, newRows); ++r)
            for (int c = 0; c < keepCols; ++c)
                reshaped[static_cast<std::size_t>(r) * newCols + c] = std::move(cells[index(c, r)]);
        cells = std::move(reshaped);
    }
    colCount = newCols;
    rowCount = newRows;
}

TStringGrid::Private::Move TStringGrid::Private::moveTo(int column, int r, bool extend)
{
    // A range selected before the move means that the whole view must repaint to clear it.
    const bool wasRange = anchorCol != col || anchorRow != row;
    // On the same cell, a move that does not extend collapses a range to that cell; the view still
    // scrolls to it.
    if (column == col && r == row) {
        if (!extend && wasRange) {
            anchorCol = col;
            anchorRow = row;
            updateAll();
        }
        scrollIntoView();
        return Move::Done;
    }
    bool canSelect = true;
    // OnSelectCell is asked before anything changes and may veto the move through canSelect.
    if (!Fire(q->OnSelectCell, q, column, r, canSelect))
        return Move::Failed;
    // The handler may have reshaped the grid.
    if (!canSelect || !selectable(column, r))
        return Move::Refused;
    if (editorOpen)
        closeEditor(false);
    // The old current cell repaints to lose its mark before col and row change.
    updateCell(col, row);
    col = column;
    row = r;
    // An extending move keeps the anchor, so the selection grows from it.
    if (!extend) {
        anchorCol = col;
        anchorRow = row;
    }
    scrollIntoView();
    if (wasRange || extend)
        updateAll();
    else
        updateCell(col, row);
    return Move::Done;
}

TGridRect TStringGrid::Private::selection() const
{
    // For example, cell (2,5) with anchor (4,3) gives Left 2, Top 3, Right 4, Bottom 5.
    return {std::min(col, anchorCol), std::min(row, anchorRow), std::max(col, anchorCol), std::max(row, anchorRow)};
}

// Maps a point, possibly outside the grid during a drag, to the nearest selectable cell. A point
// past the last column gives the last column, one past the last row gives the last row, and both
// results are kept out of the fixed rows and columns.
void TStringGrid::Private::nearestSelectable(const QPoint& pos, int& column, int& r) const
{
    column = colCount - 1;
    for (int c = 0, right = 0; c < colCount; ++c) {
        right += colWidths[c] + lineWidth();
        if (pos.x() < right) {
            column = c;
            break;
        }
    }
    // Above the scrolling rows the drag reaches the row above them, so the view follows it up.
    r = pos.y() < fixedHeight() ? topRow - 1 : topRow + (pos.y() - fixedHeight()) / rowPitch();
    column = std::clamp(column, fixedCols, colCount - 1);
    r = std::clamp(r, fixedRows, rowCount - 1);
}
