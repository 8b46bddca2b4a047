// The form's description: one block per component, in the order of the form's component list,
// each component before those placed on it or attached to it.
#include "Tselvanor.h"
#include "frame/FormDesign.h"
#include "frame/Glyphs.h"
#include "platform/controls/TBalloonHint.h"
#include "platform/controls/TBitmap.h"
#include "platform/controls/TEdit.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRxClock.h"
#include "platform/controls/TRxDBGrid.h"
#include "platform/controls/TRxLabel.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TFloatField.h"
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"
#include "platform/printer/TPrintDialog.h"

#include <functional>

namespace {

// Gives the toolbar buttons one size and height, 25 by 25 at 5 from the panel's top, so a caller
// picks just the left edge. The six in use start 39 apart, from 10 to 205, which leaves gaps of
// 14.
void headerButton(TSpeedButton* button, TPanel* panel, int left, const char* text,
                  const QImage& picture) {
    place(button, panel, left, 5, 25, 25);
    hint(button, text);
    glyph(button, picture);
}

} // namespace

// Creates every component and sets the look the form has before any settings are read. Order
// matters: a parent, a data source or a query must exist before the line that passes it on, since
// the pointers have no value until their create call. FormCreate later sets the window caption,
// replaces the texts of Nom and baseencours and applies the settings colours.
void Tselvanor::LoadDesign() {
    setName("selvanor");
    setClientWidth(638);
    setClientHeight(417);
    setPosition(poScreenCenter);
    // A single border cannot be dragged to resize the window, which suits the fixed coordinates
    // below: the grid ends at 8 + 625 = 633 of 638 across and at 104 + 305 = 409 of 417 down.
    setBorderStyle(bsSingle);
    setBorderIcons({biSystemMenu});
    setHelpContext(1021);
    arial(Font(), clBlack, -13);
    setIcon(TBitmap::fromImage(iconBookSearch()));

    RxLabel1 = create<TRxLabel>(this, "RxLabel1");
    place(RxLabel1, this, 264, 72, 353, 33);
    RxLabel1->setCaption("RECHERCHER UN LIVRE");
    RxLabel1->setAlignment(taCenter);
    // Keeps the box 353 wide; shrunk to its text, the label would have no room left to centre in.
    RxLabel1->setAutoSize(false);
    arial(RxLabel1->Font(), clMaroon, -27, {fsBold});
    RxLabel1->setShadowColor(clYellow);
    RxLabel1->setShadowSize(2);
    RxLabel1->setShadowPos(spRightTop);
    // Lets the background that FormPaint tiles show behind the letters.
    RxLabel1->setTransparent(true);

    baseencours = create<TLabel>(this, "baseencours");
    place(baseencours, this, 8, 48, 489, 16);
    // Placeholder until FormCreate puts the result of NOMBASE here.
    baseencours->setCaption("baseencours");
    baseencours->setAutoSize(false);
    arial(baseencours->Font(), clBlack, -13, {fsBold});
    baseencours->setTransparent(true);

    Panel1 = create<TPanel>(this, "Panel1");
    place(Panel1, this, 0, 0, 638, 41);
    Panel1->setAlign(alTop);
    // Starting colour; the rows of bookSearchRows give panels couleurcadre once FormCreate runs.
    Panel1->setColor(PanelColour);
    Panel1->setTabOrder(0);

    boutonquitter = create<TSpeedButton>(this, "boutonquitter");
    // The buttons are created in component order, not screen order: from left to right they are
    // title, author, print, database, quit and about.
    headerButton(boutonquitter, Panel1, 166, "Quitter", glyphOpenDoor());

    boutontitre = create<TSpeedButton>(this, "boutontitre");
    headerButton(boutontitre, Panel1, 10, "Rechercher le mot dans le titre", glyphSheetOfText());

    boutonauteur = create<TSpeedButton>(this, "boutonauteur");
    headerButton(boutonauteur, Panel1, 49, "Recherche par auteurs", glyphWalkingFigure());

    boutonimprime = create<TSpeedButton>(this, "boutonimprime");
    headerButton(boutonimprime, Panel1, 88, "Imprimer le résultat de la recherche", glyphPrinter());

    SpeedButton1 = create<TSpeedButton>(this, "SpeedButton1");
    headerButton(SpeedButton1, Panel1, 205, "A propos", glyphQuestionMark());

    SpeedButton2 = create<TSpeedButton>(this, "SpeedButton2");
    headerButton(SpeedButton2, Panel1, 127, "Choisir la base de données", glyphOpenBook());

    Nom = create<TRxLabel>(this, "Nom");
    // Its right edge, 240 + 326 = 566, stops 2 short of Clock at 568, and the text is
    // right-justified against that edge.
    place(Nom, Panel1, 240, 8, 326, 22);
    Nom->setCaption("Nom");
    Nom->setAlignment(taRightJustify);
    Nom->setAutoSize(false);
    arial(Nom->Font(), clMaroon, -19, {fsBold});
    Nom->setColor(50331647);
    Nom->setShadowColor(EntryColour);
    Nom->setShadowSize(2);
    Nom->setShadowPos(spRightTop);
    Nom->setTransparent(true);

    Clock = create<TRxClock>(this, "Clock");
    place(Clock, Panel1, 568, 0, 57, 41);
    hint(Clock, "Cliquez pour changer");
    Clock->setShowMode(scAnalog);
    Clock->setShowSeconds(false);
    Clock->setBevelInner(bvNone);
    Clock->setBevelOuter(bvNone);
    Clock->setColor(PanelColour);
    arial(Clock->Font(), clBlack, -13, {fsBold});

    motrecherche = create<TEdit>(this, "motrecherche");
    place(motrecherche, this, 5, 74, 246, 24);
    hint(motrecherche, "Tapez le mot ou quelques lettres");
    // Upper-cases typed letters; boutontitreClick folds a to z once more before it searches.
    motrecherche->setCharCase(ecUpperCase);
    motrecherche->setColor(EntryColour);
    motrecherche->setTabOrder(1);

    DBGrid1 = create<TRxDBGrid>(this, "DBGrid1");
    place(DBGrid1, this, 8, 104, 625, 305);
    DBGrid1->setColor(EntryColour);
    DBGrid1->setFixedColor(PanelColour);
    arial(DBGrid1->Font(), clBlack, -12);
    arial(DBGrid1->TitleFont(), clBlack, -12);
    // The set replaces the grid's defaults: without dgEditing, cells cannot be edited in place,
    // and without dgIndicator no marker column takes up width.
    DBGrid1->setOptions({dgTitles, dgConfirmDelete, dgCancelOnExit});
    DBGrid1->setTabOrder(2);

    DataSource1 = create<TDataSource>(this, "DataSource1");
    // Typing in a bound control must not put the query into edit mode by itself.
    DataSource1->setAutoEdit(false);
    DBGrid1->setDataSource(DataSource1);

    Querylivre = create<TQuery>(this, "Querylivre");
    Querylivre->SQL().Add("");
    // Completes the chain from the query through DataSource1 to the grid, so the search handlers
    // only have to refresh Querylivre.
    DataSource1->setDataSet(Querylivre);

    QuerylivreGENRE = field<TStringField>(this, "QuerylivreGENRE", Querylivre,
                                          {"GENRE", 10, nullptr, 7, true, true, taCenter});
    QuerylivreNUMERO = field<TFloatField>(this, "QuerylivreNUMERO", Querylivre,
                                          {"NUMERO", 0, "NUM", 9, true, true, taCenter});
    QuerylivreTITRE = field<TStringField>(this, "QuerylivreTITRE", Querylivre,
                                          {"TITRE", 100, nullptr, 47, true, true});
    QuerylivreAUTEUR = field<TStringField>(this, "QuerylivreAUTEUR", Querylivre,
                                           {"AUTEUR", 30, nullptr, 20, true, true});
    // The title search also tests these four columns, so a row can be found by a word that its
    // title lacks.
    QuerylivreMOTCLE1 = field<TStringField>(this, "QuerylivreMOTCLE1", Querylivre,
                                            {"MOTCLE1", 15, nullptr, 0, false, false});
    QuerylivreMOTCLE2 = field<TStringField>(this, "QuerylivreMOTCLE2", Querylivre,
                                            {"MOTCLE2", 15, nullptr, 0, false, false});
    QuerylivreMOTCLE3 = field<TStringField>(this, "QuerylivreMOTCLE3", Querylivre,
                                            {"MOTCLE3", 15, nullptr, 0, false, false});
    QuerylivreMOTCLE4 = field<TStringField>(this, "QuerylivreMOTCLE4", Querylivre,
                                            {"MOTCLE4", 15, nullptr, 0, false, false});

    PrintDialog = create<TPrintDialog>(this, "PrintDialog");

    BalloonHint1 = create<TBalloonHint>(this, "BalloonHint1");
    balloons(BalloonHint1);

    // Has to wait until motrecherche exists; typing then goes straight to the search box when the
    // window opens.
    setActiveControl(motrecherche);
}

// Binds the handlers to the raw this pointer, so the callbacks must not be called once the form is
// gone. Nothing runs here: FormCreate is only stored in OnCreate, to be called after the
// constructor has finished.
void Tselvanor::BindEvents() {
    OnCreate = std::bind_front(&Tselvanor::FormCreate, this);
    OnPaint = std::bind_front(&Tselvanor::FormPaint, this);
    OnActivate = std::bind_front(&Tselvanor::FormActivate, this);
    boutonquitter->OnClick = std::bind_front(&Tselvanor::boutonquitterClick, this);
    boutontitre->OnClick = std::bind_front(&Tselvanor::boutontitreClick, this);
    boutonauteur->OnClick = std::bind_front(&Tselvanor::boutonauteurClick, this);
    boutonimprime->OnClick = std::bind_front(&Tselvanor::boutonimprimeClick, this);
    SpeedButton1->OnClick = std::bind_front(&Tselvanor::SpeedButton1Click, this);
    SpeedButton2->OnClick = std::bind_front(&Tselvanor::SpeedButton2Click, this);
    Clock->OnClick = std::bind_front(&Tselvanor::ClockClick, this);
}
