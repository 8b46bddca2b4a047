#pragma once

// Helpers shared by the controls that draw their caption.

#include "platform/data/TField.h"

#include <QRect>

class QFontMetrics;
class QString;

// The Qt alignment flags of a horizontal alignment, the text hung from the top.
int alignmentFlags(TAlignment alignment);
// The bounding size of a one-line text.
QSize oneLineSize(const QFontMetrics& metrics, const QString& text);
