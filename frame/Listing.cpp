/*
 * Prints the result rows of a search as lines of text. The cursor moves through the dataset while
 * the text is read from the grid, so the grid must show that same dataset. The settings select the
 * message title, the columns and the moment the font is set, which lets one routine serve both
 * programs.
 */
#include "frame/Listing.h"

#include "frame/Zyqsyst.h"
#include "platform/controls/TCustomDBGrid.h"
#include "platform/controls/TCustomEdit.h"
#include "platform/data/TDataSet.h"
#include "platform/printer/TPrintDialog.h"
#include "platform/printer/TPrinter.h"
#include "platform/printer/TextFile.h"

#include <QDate>
#include <QLocale>

const ListingSettings documentListing{"Rechercher un document", ListingSettings::FirstThreeColumns,
                                      true};
const ListingSettings bookListing{"Rechercher un livre", ListingSettings::AllVisibleButTheLast,
                                  false};

namespace {

const ShortString settingsFile = "ZYQ2.INI";

void setPrinterFont() {
    Printer().setFontName(zyq::NOMPOLICE(settingsFile));
    Printer().setFontSize(zyq::TAILLEPOLICE(settingsFile));
}

ShortString heading() {
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    // This line end and the one Writeln adds together leave the empty line under the heading.
    return ShortString("Recherche effectuée le: ") + ShortString::fromQString(today) + "\r\n";
}

ShortString rowLine(const TCustomDBGrid& grid, ListingSettings::Columns columns) {
    // A grid of five columns gives 4 in the second case, so columns 0 to 3 are printed; with one
    // column or none the loop does not run and the line is empty.
    const int count = columns == ListingSettings::FirstThreeColumns ? 3 : grid.FieldCount() - 1;
    ShortString line;
    for (int i = 0; i < count; ++i)
        line += grid.FieldText(i) + " - ";
    return line;
}

} // namespace

void listeresultat(const TCustomEdit& searchWord, TPrintDialog& printDialog, TDataSet& results,
                   const TCustomDBGrid& grid, const ListingSettings& settings) {
    // The test is on the search text and not on the rows: a search that found nothing still prints
    // its heading.
    if (searchWord.Text().isEmpty()) {
        zyq::AFFMESSA(settings.refusalTitle, "ATTENTION impression impossible",
                      "Veuillez effectuer une recherche");
        return;
    }
    if (!printDialog.Execute())
        return;
    Printer().setTitle("Z.Y.Q. Livres");
    if (settings.fontBeforeOpening)
        setPrinterFont();

    TextFile listing;
    InOutCheck(AssignPrn(listing));
    InOutCheck(Rewrite(listing));
    // The job is open from here on, so an exception must pass through the close below before it
    // leaves.
    try {
        if (!settings.fontBeforeOpening)
            setPrinterFont();
        InOutCheck(Writeln(listing, heading()));
        for (results.First(); !results.Eof(); results.Next())
            InOutCheck(Writeln(listing, rowLine(grid, settings.columns)));
    } catch (...) {
        // What was written is printed; the first error is the one the user sees.
        (void)CloseFile(listing);
        throw;
    }
    InOutCheck(CloseFile(listing));
}
