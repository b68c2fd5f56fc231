#include "FileNameLine.h"

#include "TextCodec.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The pixel lines the face's ink takes below the baseline: its descent, or more where the face
// draws a low mark such as its underscore further down.
int InkBelowBaseline(const QFontMetrics& metrics)
{
    const int lowest = metrics.boundingRect(QStringLiteral("_gjpqy|")).bottom() + 1;
    return std::max(metrics.descent(), lowest);
}

} // namespace

int FileNameLineHeight(const QFont& font)
{
    const QFontMetrics metrics(font);
    return 1 + metrics.ascent() + InkBelowBaseline(metrics) + 1;
}

void DrawShownFileName(QPainter& painter, const QRect& area, const QFont& font, const QString& shown,
                       const QColor& text, const QColor& ground)
{
    QTextCharFormat reverse;
    reverse.setForeground(ground);
    reverse.setBackground(text);
    QList<QTextLayout::FormatRange> escapes;
    for (const TShownEscape& escape : EscapesInShownFileName(shown))
        escapes.append({static_cast<int>(escape.Start), static_cast<int>(escape.Length), reverse});

    QTextLayout layout(shown, font, painter.device());
    QTextOption oneLine;
    oneLine.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(oneLine);
    layout.setFormats(escapes);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setPosition({0, 0});
    layout.endLayout();

    const QFontMetrics metrics(font);
    const int inkHeight = metrics.ascent() + InkBelowBaseline(metrics);
    const int baseline = area.top() + (area.height() - inkHeight) / 2 + metrics.ascent();
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setPen(text);
    layout.draw(&painter, QPointF(area.left(), baseline - line.ascent()));
    // A face may draw its underscore as a hairline that the antialiasing leaves faint, so that a
    // name reads as one with a blank: each underscore gets a full line of ink where the face has it.
    const QRect underscore = metrics.boundingRect(QLatin1Char('_'));
    for (qsizetype at = shown.indexOf(u'_'); at >= 0; at = shown.indexOf(u'_', at + 1)) {
        const qreal from = line.cursorToX(static_cast<int>(at));
        const qreal to = line.cursorToX(static_cast<int>(at + 1));
        painter.fillRect(QRectF(area.left() + std::min(from, to), baseline + underscore.top(), std::abs(to - from),
                                std::max(1, underscore.height())),
                         text);
    }
    painter.restore();
}
