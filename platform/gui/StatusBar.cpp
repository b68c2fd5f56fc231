/*
 * Draws a fixed-height bar of side-by-side panels, each with a width and a UTF-8 text.
 * SetPanelWidths replaces every panel with an empty one of the given width, and SetPanelText
 * repaints only when a text changes. PanelFrame lays the panels out left to right by their widths,
 * and paintEvent draws each one as a sunken frame with its text clipped inside.
 */
#include "StatusBar.h"

#include "Runtime.h"
#include "TextCodec.h"

#include <QPainter>

TStatusBar::TStatusBar(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(BarHeight);
    setFocusPolicy(Qt::NoFocus);
}

void TStatusBar::SetPanelWidths(const std::vector<int>& widths)
{
    m_panels.clear();
    for (int width : widths)
        m_panels.push_back({width, {}});
    update();
}

const TStatusBar::Panel& TStatusBar::At(int index) const
{
    // CheckRange checks the index against 0..PanelCount()-1 before the vector is read.
    CheckRange(index, 0, PanelCount() - 1);
    return m_panels[index];
}

int TStatusBar::PanelWidth(int index) const
{
    return At(index).width;
}

const std::string& TStatusBar::PanelText(int index) const
{
    return At(index).text;
}

void TStatusBar::SetPanelText(int index, std::string text)
{
    CheckRange(index, 0, PanelCount() - 1);
    // Unchanged text skips the repaint.
    if (m_panels[index].text == text)
        return;
    m_panels[index].text = std::move(text);
    update();
}

QRect TStatusBar::PanelFrame(int index) const
{
    CheckRange(index, 0, PanelCount() - 1);
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += m_panels[i].width;
    // The last panel ignores its own width and reaches the bar's right edge. For example, widths
    // {50, 80} in a 300-wide bar give panel 1 a frame from x 50 to x 298, not to x 128.
    const int right = index + 1 == PanelCount() ? width() - 1 : left + m_panels[index].width - 1;
    return {QPoint(left, 1), QPoint(right - 1, height() - 1)};
}

QRect TStatusBar::PanelTextRect(int index) const
{
    return PanelFrame(index).adjusted(3, 1, -2, -1);
}

void TStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    const QColor shadow = palette().color(QPalette::Mid);
    const QColor light = palette().color(QPalette::Light);
    for (int i = 0; i < PanelCount(); ++i) {
        const QRect frame = PanelFrame(i);
        // A dark top and left edge with a light bottom and right edge make the panel look sunken.
        painter.setPen(shadow);
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(light);
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect text = PanelTextRect(i);
        painter.setClipRect(text);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, Utf8ToText(m_panels[i].text));
        painter.setClipping(false);
    }
}
