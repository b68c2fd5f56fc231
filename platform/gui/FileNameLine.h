#pragma once
// A file name's shown form drawn on a line of a list. Its escapes stand out from the name's own
// characters whatever the face draws for the backslash they start with, as the Japanese faces
// draw a yen sign there; and the line is tall enough for all the face's ink, its underscore too,
// which such a face draws at the very foot of its line, where a row's edge would hide it.

class QColor;
class QFont;
class QPainter;
class QRect;
class QString;

// The height of a line that holds the face's ink whole, with a pixel to spare above and below.
[[nodiscard]] int FileNameLineHeight(const QFont& font);

// Draws the shown form from the area's left edge, centred in its height and clipped to it, in the
// text colour; each escape in reverse, the ground's colour on a block of the text colour.
void DrawShownFileName(QPainter& painter, const QRect& area, const QFont& font, const QString& shown,
                       const QColor& text, const QColor& ground);
