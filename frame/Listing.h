#pragma once

#include "platform/core/ShortString.h"

class TCustomDBGrid;
class TCustomEdit;
class TDataSet;
class TPrintDialog;

// What the printed listing of one program does its own way.
struct ListingSettings {
    // The columns printed on each row.
    enum Columns {
        FirstThreeColumns,    // columns 0, 1 and 2 of the grid
        AllVisibleButTheLast, // columns 0 to the grid's column count minus 2, counted anew
                              // for each row
    };

    ShortString refusalTitle; // the title of the message when there is nothing to print
    Columns columns = FirstThreeColumns;
    bool fontBeforeOpening = true; // the printer font is set before the job begins, or after
};

// The document search's listing and the book search's.
extern const ListingSettings documentListing;
extern const ListingSettings bookListing;

// Prints the rows of `results`, from the first to the last, as the grid shows them, to the
// printer chosen in `printDialog`, under the title "Z.Y.Q. Livres" and in ZYQSYST's printer font:
// the heading "Recherche effectuée le: " and the date in the user's short date format, an empty
// line, then one line per row: each column's text followed by " - " (255 characters at most).
//
// An empty `searchWord` refuses with ZYQSYST's message and no dialog; a cancelled dialog does
// nothing. After the listing the last row is the current row. A job once begun is always ended,
// also when an error stops the listing (a closed dataset: the heading alone is printed); the
// error then goes on to the caller. The printer error (EPrinter) comes when the printer cannot
// be opened; a failed write or close raises EInOutError.
//
// No pending event is processed while the job runs, so the rows cannot change under it.
void listeresultat(const TCustomEdit& searchWord, TPrintDialog& printDialog, TDataSet& results,
                   const TCustomDBGrid& grid, const ListingSettings& settings);
