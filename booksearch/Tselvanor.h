/*
 * Declares the book search window, with its controls and fields as public pointers, and the
 * globals its handlers share. The constructor calls LoadDesign to create the components and then
 * BindEvents to attach the handlers, so nothing may use the pointers earlier.
 */
#pragma once

#include "platform/controls/TForm.h"

#include <memory>

class TBalloonHint;
class TBitmap;
class TDataSource;
class TEdit;
class TFloatField;
class TLabel;
class TPanel;
class TPrintDialog;
class TQuery;
class TRxClock;
class TRxDBGrid;
class TRxLabel;
class TSpeedButton;
class TStringField;

// GUSTAMI's main window: the book search.
class Tselvanor : public TForm {
public:
    explicit Tselvanor(TComponent* owner);
    ~Tselvanor() override;

    // Plain pointers without initial values: LoadDesign sets every one, and the destructor deletes
    // none.
    TRxLabel* RxLabel1;
    TLabel* baseencours;
    TPanel* Panel1;
    TSpeedButton* boutonquitter;
    TSpeedButton* boutontitre;
    TSpeedButton* boutonauteur;
    TSpeedButton* boutonimprime;
    TSpeedButton* SpeedButton1;
    TSpeedButton* SpeedButton2;
    TRxLabel* Nom;
    TRxClock* Clock;
    TEdit* motrecherche;
    TRxDBGrid* DBGrid1;
    TDataSource* DataSource1;
    TQuery* Querylivre;
    TStringField* QuerylivreGENRE;
    TFloatField* QuerylivreNUMERO;
    TStringField* QuerylivreTITRE;
    TStringField* QuerylivreAUTEUR;
    TStringField* QuerylivreMOTCLE1;
    TStringField* QuerylivreMOTCLE2;
    TStringField* QuerylivreMOTCLE3;
    TStringField* QuerylivreMOTCLE4;
    TPrintDialog* PrintDialog;
    TBalloonHint* BalloonHint1;

    void FormCreate(TObject* sender);
    void boutonquitterClick(TObject* sender);
    void FormPaint(TObject* sender);
    void boutontitreClick(TObject* sender);
    void boutonauteurClick(TObject* sender);
    void boutonimprimeClick(TObject* sender);
    void SpeedButton1Click(TObject* sender);
    void SpeedButton2Click(TObject* sender);
    void ClockClick(TObject* sender);
    void FormActivate(TObject* sender);

private:
    // Builds the components from the form's description, in their order.
    void LoadDesign();
    // Needs the buttons and Clock that LoadDesign creates.
    void BindEvents();
};

// The unit's state, shared by the form's handlers.
extern Tselvanor* selvanor;
// TBitmap is only forward-declared here, so code that resets this pointer has to include the full
// type.
extern std::unique_ptr<TBitmap> imagefond; // lives as long as the form
// Kept with its single quotes, ready to follow "from" in a statement; each search sets it again.
extern ShortString nomtable;
