/*
 * Runs the document search window: it builds SQL text from a typed word, a word picked in a grid
 * or a theme code, and refreshes the catalogue and descriptor queries with it. The handlers share
 * the global query strings and the search depth, overwriting them at each search. After a search
 * the associated-terms tables are opened if they are not yet, and they then follow the current
 * records of the two queries. LoadDesign must have created the components before a handler runs.
 */
#include "TQuarmel.h"

#include "frame/Background.h"
#include "frame/FrameHandlers.h"
#include "frame/Listing.h"
#include "frame/QueryRefresh.h"
#include "frame/Recolouring.h"
#include "frame/Zyqsyst.h"
#include "platform/controls/TApplication.h"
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
#include "platform/data/TQuery.h"
#include "platform/data/TStringField.h"
#include "platform/data/TTable.h"
#include "platform/printer/TPrintDialog.h"

#include <QDir>
#include <QFileInfo>

// FormCreate reaches the form through this pointer, so it must be set before OnCreate fires.
TQuarmel* Quarmel = nullptr;
std::unique_ptr<TBitmap> imagefond;
ShortString requete;
ShortString debutrequete;
ShortString nomtable;
ShortString motrequete;
// Number of leading characters of a theme level used in a search. It is 0 until UpdateDepth first
// runs, and left(0) would give an empty level.
std::int16_t profondeur = 0;

namespace {

using C = SettingsColours;

// Built once, at the first call. An unlit button takes the same colour as its body and a lit one
// the colour of the entry fields. TLabel has no row, so this table does not touch the headings.
const std::vector<RecolourRow>& documentSearchRows() {
    static const std::vector<RecolourRow> rows = {
        recolour<TRxLabel>(Color, &C::couleurcadre),
        recolour<TRxClock>(Color, &C::couleurcadre),
        recolour<TPanel>(Color, &C::couleurcadre),
        recolour<TRadioGroup>(Color, &C::couleurcadre),
        recolour<TRadioGroup>(FontColor, &C::couleurtexte),
        recolour<TLEDRadioButton>(Color, &C::couleurcadre),
        recolour<TLEDRadioButton>(FontColor, &C::couleurtexte),
        recolour<TLEDRadioButton>(LitColor, &C::couleursaisie),
        recolour<TLEDRadioButton>(UnlitColor, &C::couleurcadre),
        recolour<TEdit>(FontColor, &C::couleurtexte),
        recolour<TEdit>(Color, &C::couleursaisie),
        recolour<TDBGrid>(FontColor, &C::couleurtexte),
        recolour<TDBGrid>(Color, &C::couleursaisie),
        recolour<TRxDBGrid>(FontColor, &C::couleurtexte),
        recolour<TRxDBGrid>(TitleFontColor, &C::couleurtexte),
        recolour<TRxDBGrid>(Color, &C::couleursaisie),
        recolour<TRxDBGrid>(FixedColor, &C::couleurcadre),
    };
    return rows;
}

const char* const DocumentTitle = "Rechercher un document";
const char* const SearchImpossible = "ATTENTION recherche impossible";

// The associated-terms table sits beside the catalogue in the current folder, its case ignored;
// a catalogue without one simply has no associated terms.
std::optional<QFileInfo> associationsFile(const TTable& table) {
    // QDir matches name filters without regard to case unless told otherwise, so termasso.DBF is
    // found even on a case-sensitive file system.
    const QStringList found =
        QDir::current().entryList({table.TableName().toQString()}, QDir::Files);
    if (found.isEmpty())
        return std::nullopt;
    return QFileInfo(QDir::current(), found.first());
}

} // namespace

TQuarmel::TQuarmel(TComponent* owner) : TForm(owner) {
    // BindEvents dereferences the components, so they have to be created first.
    LoadDesign();
    BindEvents();
}

TQuarmel::~TQuarmel() {
    // The bitmap is held by a global, which would otherwise keep it until static destruction,
    // after main has returned.
    imagefond.reset();
}

void TQuarmel::FormCreate(TObject*) {
    Quarmel->setCaption(zyq::VERSIONETNOM());
    Application->setHelpFile("zyq11.hlp");
    imagefond = loadBackground();
    Nom->setCaption(zyq::LECODE("ZYQ2.INI"));
    // The user's colours replace those set by LoadDesign, which serve until this point.
    miseencouleur(*this, documentSearchRows(), readSettingsColours());
    Lenomdelabase->setCaption(zyq::NOMBASE());
}

void TQuarmel::FormPaint(TObject*) {
    tileBackground(*this, imagefond.get());
}

void TQuarmel::FormActivate(TObject*) {
    showLogo();
}

void TQuarmel::ClockClick(TObject*) {
    switchClockFace(*Clock);
}

void TQuarmel::SpeedButton2Click(TObject*) {
    Close();
}

void TQuarmel::SpeedButton4Click(TObject*) {
    chooseDatabase(*Lenomdelabase);
}

void TQuarmel::SpeedButton1Click(TObject*) {
    listeresultat(*motrecherche, *PrintDialog, *Querylivre, *DBGrid1, documentListing);
}

void TQuarmel::SpeedButton3Click(TObject*) {
    showLogo();
}

void TQuarmel::RecherchemotClick(TObject*) {
    motrequete = motrecherche->Text();
    if (motrequete.isEmpty()) {
        zyq::AFFMESSA(DocumentTitle, SearchImpossible, "Veuillez taper un mot");
        return;
    }
    // The word goes between single quotes in the SQL, where a lone apostrophe would end the
    // literal early.
    motrequete = doubleapostrophe(motrequete);
    nomtable = "'" + zyq::BASEDOC() + "'";
    // No space is needed before the table name because its opening quote already ends the word
    // from.
    debutrequete = "select * from";
    requete = debutrequete + nomtable + " where sujet like '%" + motrequete + "%'";
    refreshQuery(*Querylivre, requete);
    // The descriptor query below is built from the current record, so the cursor must be on the
    // first hit before CODEMICRO is read. If that code is empty the pattern is a bare %, which
    // matches any non-null code.
    Querylivre->First();
    const ShortString firstCode = doubleapostrophe(QuerylivreCODEMICRO->AsString());
    requete = "select * from 'descript.dbf' where CODEMICRO like '" + firstCode + "%'";
    refreshQuery(*Qdescript, requete);
    OpenAssociations();
}

void TQuarmel::BitBtn3Click(TObject*) {
    UpdateDepth();
    const ShortString code = QuerylivreCODEMICRO->Text();
    const ShortString level = QuerylivreNIVEAUMIC->Text().left(profondeur);
    // An empty code or level would turn its pattern into a bare % and drop that half of the
    // condition.
    if (code.isEmpty() || level.isEmpty()) {
        zyq::AFFMESSA("ZYQ11-Rechercher un document", "ERREUR - RECHERCHE IMPOSSIBLE",
                      "Ce document n'a pas de code.");
        return;
    }
    SearchTheme(code, level);
}

void TQuarmel::BitBtn6Click(TObject*) {
    // The depth must be refreshed first, since the level is cut with it in the call that follows.
    UpdateDepth();
    SearchTheme(QdescriptCODEMICRO->AsString(), QdescriptNIVEAU->AsString().left(profondeur));
}

void TQuarmel::BitBtn1Click(TObject*) {
    // Columns count from 0. SUJET is the third field LoadDesign creates for Querylivre, so
    // reordering those fields can change the word searched.
    SearchSelectedWord(DBGrid1->FieldText(2));
}

void TQuarmel::BitBtn5Click(TObject*) {
    SearchSelectedWord(DBdocautre->FieldText(0));
}

void TQuarmel::BitBtn4Click(TObject*) {
    SearchSelectedWord(DBassocie->FieldText(0));
}

void TQuarmel::BitBtn2Click(TObject*) {
    SearchSelectedWord(DBdescripteur->FieldText(0));
}

// Each selected button wins over those tested before it; with none selected the last depth stays.
void TQuarmel::UpdateDepth() {
    // For a level 1234567890, depth 6 keeps 123456, depth 4 keeps 1234 and depth 2 keeps 12; a
    // shorter prefix matches more documents.
    if (Theme1->Checked())
        profondeur = 6;
    if (Theme2->Checked())
        profondeur = 4;
    if (Theme3->Checked())
        profondeur = 2;
}

// Callers pass the code and level unescaped, as the doubling is done here. With code AB and level
// 1234 the conditions are CODEMICRO like 'AB%' and NIVEAUMIC like '1234%'.
void TQuarmel::SearchTheme(const ShortString& code, const ShortString& level) {
    nomtable = "'" + zyq::BASEDOC() + "'";
    const ShortString escapedCode = doubleapostrophe(code);
    const ShortString escapedLevel = doubleapostrophe(level);
    requete = "select * from " + nomtable + " where CODEMICRO like '" + escapedCode + "%'" +
              "and NIVEAUMIC like'" + escapedLevel + "%'";
    refreshQuery(*Querylivre, requete);
    requete = "select * from 'descript.dbf' where CODEMICRO like '" + escapedCode + "%'";
    refreshQuery(*Qdescript, requete);
    OpenAssociations();
}

// The box shows the word searched; the search takes what the box holds after the write.
void TQuarmel::SearchSelectedWord(const ShortString& word) {
    motrecherche->setText(word);
    motrequete = doubleapostrophe(motrecherche->Text());
    if (motrequete.isEmpty()) {
        zyq::AFFMESSA(DocumentTitle, SearchImpossible, "Veuillez sélectionner un mot");
        return;
    }
    nomtable = "'" + zyq::BASEDOC() + "'";
    requete = "select * from " + nomtable + " where sujet like '%" + motrequete + "%'";
    // Qdescript is not refreshed here, so the descriptor grid keeps the theme it was showing.
    refreshQuery(*Querylivre, requete);
    OpenAssociations();
}

// The association grids follow their masters once their table is open; it opens at the first
// search that finds it in the catalogue's folder. A damaged table is reported at the first
// search only, and again once its file has changed.
void TQuarmel::OpenAssociations() {
    if (Tdocautre->Active() && Tassocies->Active())
        return;
    // Both tables are given the same file name in LoadDesign, so looking up one of them is enough.
    const std::optional<QFileInfo> file = associationsFile(*Tdocautre);
    if (!file)
        return;
    // Taken before the tables open: a file replaced during the attempt then differs from the
    // recorded state and is tried again.
    const FileState state{file->size(), file->lastModified(), file->metadataChangeTime()};
    // An empty optional equals no state, so the first attempt always goes through.
    if (state == m_refusedAssociations)
        return;
    try {
        for (TTable* table : {Tdocautre, Tassocies})
            table->Open();
    } catch (...) {
        m_refusedAssociations = state;
        // Rethrown so that the failure still reaches the caller; the recorded state only silences
        // later searches.
        throw;
    }
}
