#pragma once

// The window system's 3-D edges, drawn as its controls draw them.

#include <QRect>

class QPainter;

// A raised (or sunken) edge `width` pixels wide inside `rect`; the rectangle left inside it.
QRect drawBevel(QPainter& painter, const QRect& rect, bool raised, int width = 1);
// An etched line round `rect` (a groove: shadow, then highlight one pixel inside).
void drawEtchedFrame(QPainter& painter, const QRect& rect);
