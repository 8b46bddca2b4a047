/*
 * Runs the book search window: the title and author buttons turn the typed word into a LIKE
 * statement over the current book table and hand it to Querylivre, which feeds the grid. The
 * constructor builds the controls before it binds the handlers; FormCreate later fills in
 * captions, colours and the background image. The form pointer, the image and the quoted table
 * name are globals shared between these steps.
 */
#include "Tselvanor.h"

#include "frame/Background.h"
#include "frame/FrameHandlers.h"
#include "frame/Listing.h"
#include "frame/QueryRefresh.h"
#include "frame/Recolouring.h"
#include "frame/Zyqsyst.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TBitmap.h"
#include "platform/controls/TEdit.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRxClock.h"
#include "platform/controls/TRxDBGrid.h"
#include "platform/controls/TRxLabel.h"
#include "platform/data/TQuery.h"
#include "platform/printer/TPrintDialog.h"

Tselvanor* selvanor = nullptr;
// Empty until FormCreate loads it; FormPaint only borrows the raw pointer.
std::unique_ptr<TBitmap> imagefond;
ShortString nomtable;

namespace {

using C = SettingsColours;

// Says which settings colour a control class takes for a given property. The list is built on the
// first call and kept, so the reference stays valid.
const std::vector<RecolourRow>& bookSearchRows() {
    static const std::vector<RecolourRow> rows = {
        recolour<TRxLabel>(Color, &C::couleurcadre),
        recolour<TRxClock>(Color, &C::couleurcadre),
        recolour<TPanel>(Color, &C::couleurcadre),
        recolour<TEdit>(FontColor, &C::couleurtexte),
        recolour<TEdit>(Color, &C::couleursaisie),
        recolour<TLabel>(FontColor, &C::couleurtexte),
        recolour<TRxDBGrid>(FontColor, &C::couleurtexte),
        recolour<TRxDBGrid>(Color, &C::couleursaisie),
        recolour<TRxDBGrid>(FixedColor, &C::couleurcadre),
    };
    return rows;
}

const char* const BookTitle = "Rechercher un livre";
const char* const SearchImpossible = "ATTENTION recherche impossible";

// Only a to z: the box's own upper-casing handles what is typed, accents included.
ShortString upperCaseAtoZ(const ShortString& text) {
    std::string bytes(text.bytes());
    for (char& c : bytes)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return ShortString::fromBytes(bytes);
}

} // namespace

Tselvanor::Tselvanor(TComponent* owner) : TForm(owner) {
    // BindEvents follows the button pointers, which have no value until LoadDesign has created the
    // controls.
    LoadDesign();
    BindEvents();
}

Tselvanor::~Tselvanor() {
    // Without this the global would keep the bitmap until static destruction, after main's
    // application object has gone.
    imagefond.reset();
}

void Tselvanor::FormCreate(TObject*) {
    // Goes through the global, so selvanor must already point to this form when the handler runs.
    selvanor->setCaption(zyq::VERSIONETNOM());
    imagefond = loadBackground();
    Nom->setCaption(zyq::LECODE("ZYQ2.INI"));
    miseencouleur(*this, bookSearchRows(), readSettingsColours());
    baseencours->setCaption(zyq::NOMBASE());
    Application->setHelpFile("zyq11.hlp");
}

void Tselvanor::FormPaint(TObject*) {
    tileBackground(*this, imagefond.get());
}

void Tselvanor::FormActivate(TObject*) {
    showLogo();
}

void Tselvanor::ClockClick(TObject*) {
    switchClockFace(*Clock);
}

void Tselvanor::boutonquitterClick(TObject*) {
    Close();
}

void Tselvanor::SpeedButton2Click(TObject*) {
    chooseDatabase(*baseencours);
}

void Tselvanor::SpeedButton1Click(TObject*) {
    showLogo();
}

void Tselvanor::boutontitreClick(TObject*) {
    const ShortString upper = upperCaseAtoZ(motrecherche->Text());
    if (upper != motrecherche->Text())
        motrecherche->setText(upper);
    nomtable = "'" + zyq::BASELIVR() + "'";
    // An empty word would give like '%%', which matches any text; stopping here leaves the query
    // and its rows as they were.
    if (motrecherche->Text().isEmpty()) {
        zyq::AFFMESSA(BookTitle, SearchImpossible, "Veuillez taper un mot");
        return;
    }
    // The word goes through doubleapostrophe because a bare apostrophe would end the quoted SQL
    // literal.
    const ShortString w = doubleapostrophe(motrecherche->Text());
    ShortString requete = "select * from " + nomtable + " where titre like '%" + w + "%'";
    // With EAU the condition reads titre like '%EAU%' OR motcle1 like '%EAU%' and so on to
    // motcle4, so a match in one of the five columns is enough.
    for (const char* keyword : {"motcle1", "motcle2", "motcle3", "motcle4"})
        requete = requete + " OR  " + keyword + " like '%" + w + "%'";
    refreshQuery(*Querylivre, requete);
}

void Tselvanor::boutonauteurClick(TObject*) {
    nomtable = "'" + zyq::BASELIVR() + "'";
    if (motrecherche->Text().isEmpty()) {
        zyq::AFFMESSA(BookTitle, SearchImpossible, "Veuillez tapez un mot");
        return;
    }
    const ShortString w = doubleapostrophe(motrecherche->Text());
    refreshQuery(*Querylivre, "select * from " + nomtable + " where AUTEUR like '%" + w + "%'");
}

void Tselvanor::boutonimprimeClick(TObject*) {
    // Builds no statement: the listing receives Querylivre as the last search left it.
    listeresultat(*motrecherche, *PrintDialog, *Querylivre, *DBGrid1, bookListing);
}
