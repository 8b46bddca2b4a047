// The form's description: one block per component, in the order of the form's component list,
// each component before those placed on it or attached to it.
#include "TQuarmel.h"
#include "frame/FormDesign.h"
#include "frame/Glyphs.h"
#include "platform/controls/TBalloonHint.h"
#include "platform/controls/TBitBtn.h"
#include "platform/controls/TBitmap.h"
#include "platform/controls/TDBGrid.h"
#include "platform/controls/TEdit.h"
#include "platform/controls/TLEDRadioButton.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TPanel.h"
#include "platform/controls/TRadioGroup.h"
#include "platform/controls/TRxClock.h"
#include "platform/controls/TRxDBGrid.h"
#include "platform/controls/TRxLabel.h"
#include "platform/controls/TSpeedButton.h"
#include "platform/data/TDataSource.h"
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"
#include "platform/data/TTable.h"
#include "platform/printer/TPrintDialog.h"

#include <functional>

namespace {

// Expects a label already placed: with AutoSize off it keeps the width given by place(), which is
// what gives centring its meaning. A negative height follows the Windows font convention, the
// character height without internal leading, so -16 is 12 points at 96 dpi.
void heading(TLabel* label, const char* caption, TAlignment alignment, TColor colour, int height) {
    label->setCaption(caption);
    label->setAlignment(alignment);
    arial(label->Font(), colour, height, {fsBold});
    label->setAutoSize(false);
    // Lets the background tiled by FormPaint show behind the text.
    label->setTransparent(true);
}

// No tab order is taken, because a speed button does not receive the keyboard focus.
void speedButton(TSpeedButton* button, const char* text, const QImage& picture) {
    hint(button, text);
    glyph(button, picture);
}

// The tab order is passed explicitly because the components are not created in the order in which
// Tab visits them.
void bitButton(TBitBtn* button, int tabOrder, const char* text, const QImage& picture) {
    button->setTabOrder(tabOrder);
    hint(button, text);
    glyph(button, picture);
}

// The source must already exist when this is called, which is why the calls stand at the end of
// LoadDesign. A TRxDBGrid can be passed too, but what it adds, such as the fixed colour, has to be
// set by the caller.
void grid(TDBGrid* grid, TDataSource* source, int tabOrder, TDBGridOptions options,
          int titleHeight = -16) {
    grid->setDataSource(source);
    grid->setTabOrder(tabOrder);
    grid->setColor(EntryColour);
    grid->setOptions(options);
    arial(grid->Font(), clMaroon, -11);
    arial(grid->TitleFont(), clMaroon, titleHeight);
}

// The checked button is also the tab stop, so Tab enters the three buttons at the selected one. An
// unlit button has the colour of its body and stands out when it turns to the entry colour.
void led(TLEDRadioButton* button, const char* caption, int tabOrder, bool checked) {
    button->setCaption(caption);
    button->setTabOrder(tabOrder);
    button->setTabStop(checked);
    button->setChecked(checked);
    hint(button, "Choisir la profondeur de la recherche");
    arial(button->Font(), clMaroon, -11);
    button->setColor(PanelColour);
    button->setLitColor(EntryColour);
    button->setUnlitColor(PanelColour);
}

} // namespace

// Each component is created before any other that names it as parent, data source or master. The
// component pointers have no initial value, so using one ahead of its create() would read an
// indeterminate pointer. Nothing is opened here: the queries and tables receive their settings and
// wait for the first search.
void TQuarmel::LoadDesign() {
    setName("Quarmel");
    setClientWidth(632);
    setClientHeight(418);
    setPosition(poScreenCenter);
    // The controls sit at fixed coordinates inside the 632 by 418 client area, so the border does
    // not allow resizing.
    setBorderStyle(bsSingle);
    // With no border icons the title bar offers no close button; SpeedButton2 closes the window.
    setBorderIcons({});
    arial(Font(), clMaroon, -16);
    setHelpContext(1020);
    setIcon(TBitmap::fromImage(iconDocumentSearch()));

    Label1 = create<TLabel>(this, "Label1");
    place(Label1, this, 8, 72, 145, 19);
    heading(Label1, "Mot à rechercher", taCenter, clBlack, -16);

    Label2 = create<TLabel>(this, "Label2");
    place(Label2, this, 8, 120, 289, 19);
    heading(Label2, "Résultat de la recherche", taLeftJustify, clBlack, -16);

    Label3 = create<TLabel>(this, "Label3");
    place(Label3, this, 8, 312, 289, 19);
    heading(Label3, "D'autres recherches", taLeftJustify, clBlack, -16);

    Label4 = create<TLabel>(this, "Label4");
    place(Label4, this, 312, 312, 289, 19);
    heading(Label4, "D'autres thèmes", taCenter, clBlack, -16);

    Label5 = create<TLabel>(this, "Label5");
    place(Label5, this, 312, 104, 289, 19);
    heading(Label5, "Les thèmes", taCenter, clBlack, -16);

    Lenomdelabase = create<TLabel>(this, "Lenomdelabase");
    place(Lenomdelabase, this, 8, 48, 305, 18);
    // The caption is a placeholder until FormCreate writes the name of the database.
    heading(Lenomdelabase, "Lenomdelabase", taLeftJustify, clMaroon, -11);

    Panel1 = create<TPanel>(this, "Panel1");
    // The panel covers the full client width. The buttons, the name and the clock take it as
    // parent, so their coordinates count from its corner.
    place(Panel1, this, 0, 0, 632, 41);
    Panel1->setTabOrder(0);
    Panel1->setColor(PanelColour);

    SpeedButton1 = create<TSpeedButton>(this, "SpeedButton1");
    place(SpeedButton1, Panel1, 8, 8, 25, 25);
    speedButton(SpeedButton1, "Imprimer le résultat de la recherche", glyphPrinter());

    SpeedButton2 = create<TSpeedButton>(this, "SpeedButton2");
    // Creation order is not screen order: from left to right the buttons are SpeedButton1 at 8,
    // SpeedButton4 at 51, SpeedButton2 at 93 and SpeedButton3 at 136.
    place(SpeedButton2, Panel1, 93, 8, 25, 25);
    speedButton(SpeedButton2, "Quitter", glyphOpenDoor());

    SpeedButton3 = create<TSpeedButton>(this, "SpeedButton3");
    place(SpeedButton3, Panel1, 136, 8, 25, 25);
    speedButton(SpeedButton3, "A propos", glyphQuestionMark());

    Nom = create<TRxLabel>(this, "Nom");
    // The label ends at 208 + 372 = 580, which leaves 4 pixels before the clock at 584. Its text
    // is right-aligned, so a short name stays next to the clock.
    place(Nom, Panel1, 208, 0, 372, 41);
    // Placeholder text, replaced in FormCreate.
    Nom->setCaption("Le nom de l'école");
    Nom->setAlignment(taRightJustify);
    arial(Nom->Font(), clMaroon, -19, {fsBold});
    Nom->setAutoSize(false);
    Nom->setTransparent(true);
    Nom->setShadowColor(EntryColour);
    Nom->setShadowSize(2);
    Nom->setShadowPos(spRightTop);

    SpeedButton4 = create<TSpeedButton>(this, "SpeedButton4");
    place(SpeedButton4, Panel1, 51, 8, 25, 25);
    speedButton(SpeedButton4, "Choisir la base de données", glyphOpenBook());

    Clock = create<TRxClock>(this, "Clock");
    place(Clock, Panel1, 584, 0, 49, 41);
    hint(Clock, "Cliquez pour changer");
    arial(Clock->Font(), clMaroon, -13, {fsBold});
    Clock->setColor(PanelColour);
    Clock->setBevelInner(bvNone);
    Clock->setBevelOuter(bvNone);
    Clock->setShowSeconds(false);
    Clock->setCtl3D(false);

    motrecherche = create<TEdit>(this, "motrecherche");
    place(motrecherche, this, 8, 96, 145, 24);
    motrecherche->setTabOrder(1);
    hint(motrecherche, "Le mot ou quelques lettres");
    arial(motrecherche->Font(), clMaroon, -13);
    motrecherche->setColor(EntryColour);
    // The box holds capitals, so its text can differ from what was typed. The searches are built
    // from the box's text, not from the keystrokes.
    motrecherche->setCharCase(ecUpperCase);

    Recherchemot = create<TBitBtn>(this, "Recherchemot");
    place(Recherchemot, this, 160, 96, 25, 25);
    bitButton(Recherchemot, 2, "Lancer la recherche", glyphMagnifier());

    BitBtn1 = create<TBitBtn>(this, "BitBtn1");
    place(BitBtn1, this, 240, 112, 25, 25);
    bitButton(BitBtn1, 3, "Rechercher le mot sélectionné", glyphMagnifier());

    DBdocautre = create<TDBGrid>(this, "DBdocautre");
    // Only the position is set here, since Ddocautre does not exist yet. The grid receives its
    // source and tab order 4 at the end, and the buttons below carry on from 5.
    place(DBdocautre, this, 8, 336, 290, 81);

    BitBtn3 = create<TBitBtn>(this, "BitBtn3");
    place(BitBtn3, this, 272, 112, 25, 25);
    bitButton(BitBtn3, 5, "Rechercher le thème du mot", glyphTheme());

    BitBtn5 = create<TBitBtn>(this, "BitBtn5");
    place(BitBtn5, this, 272, 312, 25, 25);
    bitButton(BitBtn5, 6, "Rechercher le mot sélectionné", glyphMagnifier());

    DBdescripteur = create<TDBGrid>(this, "DBdescripteur");
    // This grid and the next take tab orders 7 and 8 at the end of the method, which is why the
    // buttons jump from 6 to 9.
    place(DBdescripteur, this, 312, 144, 313, 158);

    DBassocie = create<TDBGrid>(this, "DBassocie");
    place(DBassocie, this, 312, 336, 313, 81);

    BitBtn2 = create<TBitBtn>(this, "BitBtn2");
    place(BitBtn2, this, 568, 112, 25, 25);
    bitButton(BitBtn2, 9, "Rechercher le mot du thème", glyphMagnifier());

    BitBtn6 = create<TBitBtn>(this, "BitBtn6");
    place(BitBtn6, this, 600, 112, 25, 25);
    bitButton(BitBtn6, 10, "Rechercher le thème", glyphTheme());

    BitBtn4 = create<TBitBtn>(this, "BitBtn4");
    place(BitBtn4, this, 600, 312, 25, 25);
    bitButton(BitBtn4, 11, "Rechercher le thème", glyphMagnifier());

    ensembletheme = create<TRadioGroup>(this, "ensembletheme");
    // The group is a frame behind the three LED buttons. They have the form as parent, not the
    // group, so their coordinates count from the form: Theme1 at 328 is 16 pixels inside the
    // group's left edge at 312.
    place(ensembletheme, this, 312, 65, 321, 40);
    ensembletheme->setTabOrder(12);
    ensembletheme->setCaption("Recherche par thème");
    hint(ensembletheme, "Choisir la profondeur de la recherche");
    arial(ensembletheme->Font(), clMaroon, -13);
    ensembletheme->setColor(PanelColour);
    ensembletheme->setCtl3D(true);

    Theme1 = create<TLEDRadioButton>(this, "Theme1");
    place(Theme1, this, 328, 80, 81, 17);
    // Checked at the start, which gives a depth of 6 in UpdateDepth until another button is
    // chosen.
    led(Theme1, "Sous-thème", 13, true);

    Theme2 = create<TLEDRadioButton>(this, "Theme2");
    place(Theme2, this, 432, 80, 113, 17);
    led(Theme2, "Sous-thème élargi", 14, false);

    Theme3 = create<TLEDRadioButton>(this, "Theme3");
    place(Theme3, this, 560, 80, 65, 17);
    led(Theme3, "Thème", 15, false);

    DBGrid1 = create<TRxDBGrid>(this, "DBGrid1");
    // The results grid comes last in the tab order, at 16, although it stands in the middle left
    // of the window.
    place(DBGrid1, this, 8, 144, 289, 161);

    BalloonHint1 = create<TBalloonHint>(this, "BalloonHint1");
    balloons(BalloonHint1);

    Querylivre = create<TQuery>(this, "Querylivre");
    // A starting statement; the searches replace it through refreshQuery with one that names the
    // current catalogue.
    Querylivre->SQL().Add("select * from 'document.dbf'");

    QuerylivreNUMERO = field<TStringField>(this, "QuerylivreNUMERO", Querylivre,
                                           {"NUMERO", 10, "Num", 6, true, true});
    QuerylivreDOCUMENT = field<TStringField>(this, "QuerylivreDOCUMENT", Querylivre,
                                             {"DOCUMENT", 5, "DOC", 5, true, true});
    // Kept third because BitBtn1Click reads column 2 of the results grid. It is also the master
    // field of Tdocautre.
    QuerylivreSUJET = field<TStringField>(this, "QuerylivreSUJET", Querylivre,
                                          {"SUJET", 50, nullptr, 25, true, true});
    QuerylivreCODEMICRO = field<TStringField>(this, "QuerylivreCODEMICRO", Querylivre,
                                              {"CODEMICRO", 6, nullptr, 3, false, true});
    // SearchTheme compares a prefix of this level, cut to the chosen depth, with the catalogue.
    QuerylivreNIVEAUMIC = field<TStringField>(this, "QuerylivreNIVEAUMIC", Querylivre,
                                              {"NIVEAUMIC", 10, nullptr, 10, false, false});

    Datalivre = dataSource(this, "Datalivre", Querylivre);

    Qdescript = create<TQuery>(this, "Qdescript");
    Qdescript->SQL().Add("select * from 'descript.dbf'");

    // First field of the descriptor query: BitBtn2Click takes column 0 as the word to search, and
    // Tassocies follows it as its master field.
    QdescriptMOT =
        field<TStringField>(this, "QdescriptMOT", Qdescript, {"MOT", 50, nullptr, 30, true, true});
    QdescriptCODEMICRO = field<TStringField>(this, "QdescriptCODEMICRO", Qdescript,
                                             {"CODEMICRO", 6, nullptr, 0, false, true});
    QdescriptNIVEAU = field<TStringField>(this, "QdescriptNIVEAU", Qdescript,
                                          {"NIVEAU", 10, nullptr, 0, false, true});

    Ddescripteur = dataSource(this, "Ddescripteur", Qdescript);

    Tdocautre = create<TTable>(this, "Tdocautre");
    Tdocautre->setTableName("TERMASSO.dbf");
    Tdocautre->setTableType(ttDBase);
    // The master link pairs the index field with the master field, here MOT with SUJET. When the
    // current document has the subject EAU, the table is limited to the records whose MOT is EAU
    // and the grid lists their associated words. Changing one of the two fields alone breaks the
    // pairing.
    Tdocautre->setIndexFieldNames("MOT");
    Tdocautre->setMasterSource(Datalivre);
    Tdocautre->setMasterFields("SUJET");

    // Created before MOT so that column 0, which BitBtn5Click reads, is the associated word and
    // not the term it belongs to.
    TdocautreMOTASSOCIE = field<TStringField>(this, "TdocautreMOTASSOCIE", Tdocautre,
                                              {"MOTASSOCIE", 50, nullptr, 40, true, false});
    TdocautreMOT =
        field<TStringField>(this, "TdocautreMOT", Tdocautre, {"MOT", 50, nullptr, 0, false, false});

    // A second cursor on the same file is needed because a table follows one master at a time:
    // this one takes its term from the current descriptor, Tdocautre from the current document.
    Tassocies = create<TTable>(this, "Tassocies");
    Tassocies->setTableName("TERMASSO.dbf");
    Tassocies->setTableType(ttDBase);
    Tassocies->setIndexFieldNames("MOT");
    Tassocies->setMasterSource(Ddescripteur);
    Tassocies->setMasterFields("MOT");
    Tassocies->setReadOnly(true);

    // As in Tdocautre, the associated word comes first because BitBtn4Click searches on column 0.
    TassociesMOTASSOCIE = field<TStringField>(this, "TassociesMOTASSOCIE", Tassocies,
                                              {"MOTASSOCIE", 50, nullptr, 30, true, false});
    TassociesMOT =
        field<TStringField>(this, "TassociesMOT", Tassocies, {"MOT", 50, nullptr, 0, false, false});

    Dassocie = dataSource(this, "Dassocie", Tassocies);

    PrintDialog = create<TPrintDialog>(this, "PrintDialog");

    // Has to precede the grid calls below, the first of which uses it.
    Ddocautre = dataSource(this, "Ddocautre", Tdocautre);

    // The grids' data sources come later in the list than the grids themselves.
    grid(DBdocautre, Ddocautre, 4, {dgColumnResize, dgColLines});
    grid(DBdescripteur, Ddescripteur, 7, {dgCancelOnExit});
    grid(DBassocie, Dassocie, 8, {});
    // The one grid with dgTitles, hence the one given a title height: -11 matches its rows, while
    // the other three keep the default of -16.
    grid(DBGrid1, Datalivre, 16, {dgTitles, dgConfirmDelete, dgCancelOnExit}, -11);
    // Set apart from grid(), whose parameter is a plain TDBGrid.
    DBGrid1->setFixedColor(PanelColour);
}

// The handlers hold a bare pointer to the form, so they must not be called once it is destroyed. A
// component that is recreated later would need its handler bound again.
void TQuarmel::BindEvents() {
    // Bound in the constructor, so OnCreate has to fire after construction for FormCreate to run.
    OnCreate = std::bind_front(&TQuarmel::FormCreate, this);
    OnActivate = std::bind_front(&TQuarmel::FormActivate, this);
    OnPaint = std::bind_front(&TQuarmel::FormPaint, this);
    SpeedButton1->OnClick = std::bind_front(&TQuarmel::SpeedButton1Click, this);
    SpeedButton2->OnClick = std::bind_front(&TQuarmel::SpeedButton2Click, this);
    SpeedButton3->OnClick = std::bind_front(&TQuarmel::SpeedButton3Click, this);
    SpeedButton4->OnClick = std::bind_front(&TQuarmel::SpeedButton4Click, this);
    Clock->OnClick = std::bind_front(&TQuarmel::ClockClick, this);
    Recherchemot->OnClick = std::bind_front(&TQuarmel::RecherchemotClick, this);
    BitBtn1->OnClick = std::bind_front(&TQuarmel::BitBtn1Click, this);
    BitBtn2->OnClick = std::bind_front(&TQuarmel::BitBtn2Click, this);
    BitBtn3->OnClick = std::bind_front(&TQuarmel::BitBtn3Click, this);
    BitBtn4->OnClick = std::bind_front(&TQuarmel::BitBtn4Click, this);
    BitBtn5->OnClick = std::bind_front(&TQuarmel::BitBtn5Click, this);
    BitBtn6->OnClick = std::bind_front(&TQuarmel::BitBtn6Click, this);
}
