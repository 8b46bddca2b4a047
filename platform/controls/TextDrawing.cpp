/*
 * Turns a caption's alignment into Qt drawing flags and measures its one-line size.
 */
#include "TextDrawing.h"

#include <QFontMetrics>
#include <QString>

int alignmentFlags(TAlignment alignment) {
    const int horizontal = alignment == taCenter         ? Qt::AlignHCenter
                           : alignment == taRightJustify ? Qt::AlignRight
                                                         : Qt::AlignLeft;
    return horizontal | Qt::AlignTop | Qt::TextSingleLine;
}

QSize oneLineSize(const QFontMetrics& metrics, const QString& text) {
    // The height comes from the font alone, so an empty text is as tall as a full one.
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}
