#pragma once

#include "platform/controls/TForm.h"

#include <QDateTime>
#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>

class TBalloonHint;
class TBitBtn;
class TBitmap;
class TDataSource;
class TDBGrid;
class TEdit;
class TLabel;
class TLEDRadioButton;
class TPanel;
class TPrintDialog;
class TQuery;
class TRadioGroup;
class TRxClock;
class TRxDBGrid;
class TRxLabel;
class TSpeedButton;
class TStringField;
class TTable;

// PLENTAVO's main window: the document search.
class TQuarmel : public TForm {
public:
    explicit TQuarmel(TComponent* owner);
    ~TQuarmel() override;

    TPanel* Panel1;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TSpeedButton* SpeedButton3;
    TEdit* motrecherche;
    TLabel* Label1;
    TBitBtn* Recherchemot;
    TLabel* Label2;
    TBitBtn* BitBtn1;
    TDBGrid* DBdocautre;
    TLabel* Label3;
    TBitBtn* BitBtn3;
    TBitBtn* BitBtn5;
    TDBGrid* DBdescripteur;
    TDBGrid* DBassocie;
    TBitBtn* BitBtn2;
    TBitBtn* BitBtn6;
    TBitBtn* BitBtn4;
    TRxClock* Clock;
    TRxLabel* Nom;
    TLabel* Label4;
    TLabel* Label5;
    TRadioGroup* ensembletheme;
    TLEDRadioButton* Theme1;
    TLEDRadioButton* Theme2;
    TLEDRadioButton* Theme3;
    TBalloonHint* BalloonHint1;
    TSpeedButton* SpeedButton4;
    TQuery* Querylivre;
    TDataSource* Datalivre;
    TQuery* Qdescript;
    TDataSource* Ddescripteur;
    TTable* Tdocautre;
    TTable* Tassocies;
    TDataSource* Dassocie;
    TPrintDialog* PrintDialog;
    TStringField* QuerylivreNUMERO;
    TStringField* QuerylivreDOCUMENT;
    TStringField* QuerylivreSUJET;
    TStringField* QuerylivreCODEMICRO;
    TStringField* QuerylivreNIVEAUMIC;
    TStringField* QdescriptMOT;
    TDataSource* Ddocautre;
    TStringField* TassociesMOTASSOCIE;
    TStringField* TassociesMOT;
    TStringField* QdescriptCODEMICRO;
    TStringField* QdescriptNIVEAU;
    TStringField* TdocautreMOTASSOCIE;
    TStringField* TdocautreMOT;
    TRxDBGrid* DBGrid1;
    TLabel* Lenomdelabase;

    void ClockClick(TObject* sender);
    void SpeedButton2Click(TObject* sender);
    void FormCreate(TObject* sender);
    void FormPaint(TObject* sender);
    void SpeedButton4Click(TObject* sender);
    void SpeedButton3Click(TObject* sender);
    void RecherchemotClick(TObject* sender);
    void BitBtn1Click(TObject* sender);
    void BitBtn3Click(TObject* sender);
    void BitBtn5Click(TObject* sender);
    void BitBtn4Click(TObject* sender);
    void BitBtn2Click(TObject* sender);
    void BitBtn6Click(TObject* sender);
    void SpeedButton1Click(TObject* sender);
    void FormActivate(TObject* sender);

private:
    // Builds the components from the form's description, in their order.
    void LoadDesign();
    void BindEvents();
    void UpdateDepth();
    void SearchTheme(const ShortString& code, const ShortString& level);
    void SearchSelectedWord(const ShortString& word);
    void OpenAssociations();

    // What tells one state of the associated-terms file from another: its size, its
    // modification and its status change.
    using FileState = std::tuple<qint64, QDateTime, QDateTime>;
    // The state of the file whose damage was last reported: reported once, not at each search.
    std::optional<FileState> m_refusedAssociations;
};

// The unit's state, shared by the form's handlers.
extern TQuarmel* Quarmel;
extern std::unique_ptr<TBitmap> imagefond; // lives as long as the form
extern ShortString requete;
extern ShortString debutrequete;
extern ShortString nomtable;
extern ShortString motrequete;
extern std::int16_t profondeur;
