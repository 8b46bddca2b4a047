#pragma once

#include <QImage>

// The pictures of the programs' buttons and windows, drawn in code in the sixteen colours of a
// VGA display on a transparent background.
//
// A button picture is 32 x 16 pixels, Format_ARGB32: the normal 16 x 16 image at x 0..15 and,
// at x 16..31, the same image in greys for the disabled button (same shape, every pixel grey).

// A printer with a sheet coming out of it (printing the results).
QImage glyphPrinter();
// An open door (quitting).
QImage glyphOpenDoor();
// A question mark in a circle (the about box).
QImage glyphQuestionMark();
// An open book (choosing the database).
QImage glyphOpenBook();
// A magnifying glass (the searches by word).
QImage glyphMagnifier();
// A small tree of three linked boxes (the searches by theme).
QImage glyphTheme();
// A sheet of text (searching in the title).
QImage glyphSheetOfText();
// A walking figure (searching by author).
QImage glyphWalkingFigure();

// Window icons, 32 x 32 pixels, Format_ARGB32, transparent around the motif.
// A document under a magnifying glass (the document search).
QImage iconDocumentSearch();
// Book spines on a shelf (the book search).
QImage iconBookSearch();
