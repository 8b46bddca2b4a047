/*
 * Checks PLENTAVO's main form as the user meets it: the components it is built from, the texts and
 * colours it receives at creation, its buttons, its closing and its help key. The texts, the
 * database choice and the logo go through ZyqsystDouble, which also records the calls in their
 * order. Texts and settings have to be in place before createForm, because the form reads them
 * while it is being created. Later steps are clicks, key events or a close request, and their
 * effect is read back from the global Quarmel.
 */
#include "QuarmelFixture.h"
#include "platform/controls/TBalloonHint.h"
#include "platform/controls/TBitBtn.h"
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

#include <QApplication>
#include <QTest>
#include <QWindow>
#include <typeinfo>

namespace {

// Passes for T and for classes derived from it, so a row of the component table gives the least
// class a component must have. Each instance is a plain function, which lets the table hold it as
// a pointer.
template <class T> bool is(TComponent* component) {
    return dynamic_cast<T*>(component) != nullptr;
}

} // namespace

// A row's position in the table is the component's index in the form, so a component added or
// moved in the design shifts every row after it.
TEST_F(QuarmelTest, OwnsItsComponentsInTheirDesignOrder) {
    createForm();
    const struct {
        const char* name;
        bool (*isOfClass)(TComponent*);
        const char* parent; // "" for the form, nullptr for none
    } expected[] = {
        {"Label1", is<TLabel>, ""},
        {"Label2", is<TLabel>, ""},
        {"Label3", is<TLabel>, ""},
        {"Label4", is<TLabel>, ""},
        {"Label5", is<TLabel>, ""},
        {"Lenomdelabase", is<TLabel>, ""},
        {"Panel1", is<TPanel>, ""},
        {"SpeedButton1", is<TSpeedButton>, "Panel1"},
        {"SpeedButton2", is<TSpeedButton>, "Panel1"},
        {"SpeedButton3", is<TSpeedButton>, "Panel1"},
        {"Nom", is<TRxLabel>, "Panel1"},
        {"SpeedButton4", is<TSpeedButton>, "Panel1"},
        {"Clock", is<TRxClock>, "Panel1"},
        {"motrecherche", is<TEdit>, ""},
        {"Recherchemot", is<TBitBtn>, ""},
        {"BitBtn1", is<TBitBtn>, ""},
        {"DBdocautre", is<TDBGrid>, ""},
        {"BitBtn3", is<TBitBtn>, ""},
        {"BitBtn5", is<TBitBtn>, ""},
        {"DBdescripteur", is<TDBGrid>, ""},
        {"DBassocie", is<TDBGrid>, ""},
        {"BitBtn2", is<TBitBtn>, ""},
        {"BitBtn6", is<TBitBtn>, ""},
        {"BitBtn4", is<TBitBtn>, ""},
        {"ensembletheme", is<TRadioGroup>, ""},
        {"Theme1", is<TLEDRadioButton>, ""},
        {"Theme2", is<TLEDRadioButton>, ""},
        {"Theme3", is<TLEDRadioButton>, ""},
        {"DBGrid1", is<TRxDBGrid>, ""},
        {"BalloonHint1", is<TBalloonHint>, nullptr},
        {"Querylivre", is<TQuery>, nullptr},
        {"QuerylivreNUMERO", is<TStringField>, nullptr},
        {"QuerylivreDOCUMENT", is<TStringField>, nullptr},
        {"QuerylivreSUJET", is<TStringField>, nullptr},
        {"QuerylivreCODEMICRO", is<TStringField>, nullptr},
        {"QuerylivreNIVEAUMIC", is<TStringField>, nullptr},
        {"Datalivre", is<TDataSource>, nullptr},
        {"Qdescript", is<TQuery>, nullptr},
        {"QdescriptMOT", is<TStringField>, nullptr},
        {"QdescriptCODEMICRO", is<TStringField>, nullptr},
        {"QdescriptNIVEAU", is<TStringField>, nullptr},
        {"Ddescripteur", is<TDataSource>, nullptr},
        {"Tdocautre", is<TTable>, nullptr},
        {"TdocautreMOTASSOCIE", is<TStringField>, nullptr},
        {"TdocautreMOT", is<TStringField>, nullptr},
        {"Tassocies", is<TTable>, nullptr},
        {"TassociesMOTASSOCIE", is<TStringField>, nullptr},
        {"TassociesMOT", is<TStringField>, nullptr},
        {"Dassocie", is<TDataSource>, nullptr},
        {"PrintDialog", is<TPrintDialog>, nullptr},
        {"Ddocautre", is<TDataSource>, nullptr},
    };
    // A wrong count has to stop the test here, since the loop uses one index both for Components
    // and for the 51 rows of the table.
    ASSERT_EQ(Quarmel->ComponentCount(), 51);
    for (int i = 0; i < 51; ++i) {
        TComponent* component = Quarmel->Components(i);
        EXPECT_EQ(component->Name(), ShortString(expected[i].name)) << i;
        EXPECT_TRUE(expected[i].isOfClass(component)) << expected[i].name;
        EXPECT_EQ(component->Owner(), Quarmel);
        auto* control = dynamic_cast<TControl*>(component);
        // A row with nullptr must not be a TControl at all. The loop then moves on, as there is no
        // control whose Parent could be asked.
        if (!expected[i].parent) {
            EXPECT_EQ(control, nullptr) << expected[i].name;
            continue;
        }
        ASSERT_NE(control, nullptr) << expected[i].name;
        // The form is a parent like any other and answers to the Name "Quarmel"; the empty string
        // in the table stands for it.
        const ShortString parent = *expected[i].parent ? expected[i].parent : "Quarmel";
        EXPECT_EQ(control->Parent()->Name(), parent) << expected[i].name;
    }
}

// Creating the form opens no table, so it comes up even in a folder without any catalogue file.
TEST_F(QuarmelTest, StartsWithEveryDatasetClosedAndEveryGridEmpty) {
    createForm();
    // The list type is spelled out because TQuery and TTable pointers mixed in plain braces give
    // no common element type.
    for (TDataSet* dataSet : std::initializer_list<TDataSet*>{
             Quarmel->Querylivre, Quarmel->Qdescript, Quarmel->Tdocautre, Quarmel->Tassocies})
        EXPECT_FALSE(dataSet->Active());
    // The cast gives all four pointers the same type, which the braces need: DBGrid1 is a
    // TRxDBGrid, the others are TDBGrid.
    for (TDBGrid* grid : {static_cast<TDBGrid*>(Quarmel->DBGrid1), Quarmel->DBdescripteur,
                          Quarmel->DBdocautre, Quarmel->DBassocie}) {
        EXPECT_EQ(grid->FieldCount(), 0);
        // Asking a grid without fields for the text of column 0 must give an empty text, not fail.
        EXPECT_TRUE(grid->FieldText(0).isEmpty());
    }
    // Both queries start with a complete statement that has no where clause; a search replaces it.
    EXPECT_EQ(Quarmel->Querylivre->SQL().Text(), "select * from 'document.dbf'");
    EXPECT_EQ(Quarmel->Qdescript->SQL().Text(), "select * from 'descript.dbf'");
    EXPECT_TRUE(Quarmel->Theme1->Checked());
    EXPECT_FALSE(Quarmel->Theme2->Checked());
    EXPECT_EQ(Quarmel->Clock->ShowMode(), scDigital);
}

TEST_F(QuarmelTest, CreationTakesItsTextsFromZyqsystInOrder) {
    ZyqsystDouble::setText("VERSIONETNOM", "Z.Y.Q. version 2.1");
    ZyqsystDouble::setText("LECODE", "Collège Les Tilleuls");
    ZyqsystDouble::setText("NOMBASE", "Catalogue du CDI");
    createForm();
    EXPECT_EQ(Quarmel->Caption(), ShortString("Z.Y.Q. version 2.1"));
    EXPECT_EQ(Quarmel->Nom->Caption(), ShortString("Collège Les Tilleuls"));
    EXPECT_EQ(Quarmel->Lenomdelabase->Caption(), ShortString("Catalogue du CDI"));
    EXPECT_EQ(Application->HelpFile(), ShortString("zyq11.hlp"));
    const auto calls = ZyqsystDouble::operations();
    // Only the first four calls are compared, because creation goes on to others: AFFILOGO is
    // recorded by the time createForm returns.
    const std::vector<std::string> creation(calls.begin(), calls.begin() + 4);
    EXPECT_EQ(creation, (std::vector<std::string>{"VERSIONETNOM", "LECODE", "QUELDIR", "NOMBASE"}));
    EXPECT_EQ(ZyqsystDouble::lastCall("LECODE")->utf8Arguments(),
              std::vector<std::string>{"ZYQ2.INI"});
}

TEST_F(QuarmelTest, RecoloursByClassFromTheSettings) {
    // Three different values, so that each property below can be traced to its key: couleur1 gives
    // the texts, couleur3 the entry backgrounds and couleur4 the frames.
    writeSettings("[General]\ncouleur1=0\ncouleur3=16777215\ncouleur4=255\n");
    createForm();
    // Rows by class: the panel, the clock and the shadowed label take the frame colour...
    EXPECT_EQ(Quarmel->Panel1->Color(), 255);
    EXPECT_EQ(Quarmel->Clock->Color(), 255);
    EXPECT_EQ(Quarmel->Nom->Color(), 255);
    EXPECT_EQ(Quarmel->Clock->Font().Color(), clMaroon);
    EXPECT_EQ(Quarmel->Nom->Font().Color(), clMaroon);
    // ...the edit box and every grid the entry colours...
    EXPECT_EQ(Quarmel->motrecherche->Color(), 16777215);
    EXPECT_EQ(Quarmel->motrecherche->Font().Color(), 0);
    // These three grids take the entry colours for their cells only; their titles and fixed cells
    // keep the design's clMaroon and clBtnFace.
    for (TDBGrid* grid : {Quarmel->DBdescripteur, Quarmel->DBdocautre, Quarmel->DBassocie}) {
        EXPECT_EQ(grid->Color(), 16777215);
        EXPECT_EQ(grid->Font().Color(), 0);
        EXPECT_EQ(grid->TitleFont().Color(), clMaroon);
        EXPECT_EQ(grid->FixedColor(), clBtnFace);
    }
    // ...and the result grid, a TDBGrid too, its titles and fixed cells as well.
    EXPECT_EQ(Quarmel->DBGrid1->Color(), 16777215);
    EXPECT_EQ(Quarmel->DBGrid1->Font().Color(), 0);
    EXPECT_EQ(Quarmel->DBGrid1->TitleFont().Color(), 0);
    EXPECT_EQ(Quarmel->DBGrid1->FixedColor(), 255);
    EXPECT_EQ(Quarmel->ensembletheme->Color(), 255);
    EXPECT_EQ(Quarmel->ensembletheme->Font().Color(), 0);
    // An unlit LED has the colour of its own background, 255, and a lit one the entry colour
    // 16777215.
    for (TLEDRadioButton* led : {Quarmel->Theme1, Quarmel->Theme2, Quarmel->Theme3}) {
        EXPECT_EQ(led->Color(), 255);
        EXPECT_EQ(led->Font().Color(), 0);
        EXPECT_EQ(led->LitColor(), 16777215);
        EXPECT_EQ(led->UnlitColor(), 255);
    }
    // Plain labels take no row.
    EXPECT_EQ(Quarmel->Lenomdelabase->Font().Color(), clMaroon);
    EXPECT_EQ(Quarmel->Label1->Font().Color(), clBlack);
}

// One default serves all three keys: motrecherche shows it for couleur3 and couleur1, Panel1 and
// the fixed cells of DBGrid1 for couleur4.
TEST_F(QuarmelTest, WithoutSettingsEveryColourIsTheDefault) {
    createForm();
    EXPECT_EQ(Quarmel->motrecherche->Color(), 15007485);
    EXPECT_EQ(Quarmel->motrecherche->Font().Color(), 15007485);
    EXPECT_EQ(Quarmel->Panel1->Color(), 15007485);
    EXPECT_EQ(Quarmel->DBGrid1->FixedColor(), 15007485);
}

// Creation ends at the first value that is not an integer. The single box names 'rouge', so 'bleu'
// is never reported, and couleur3=0, although valid, is not applied: motrecherche keeps its design
// colour. What came before the colours, such as the caption from VERSIONETNOM, stays; what comes
// after them, NOMBASE, is never asked for.
TEST_F(QuarmelTest, ARefusedColourStopsCreationAndKeepsTheDesignColours) {
    writeSettings("[General]\ncouleur1=rouge\ncouleur3=0\ncouleur4=bleu\n");
    ZyqsystDouble::setText("VERSIONETNOM", "Z.Y.Q. version 2.1");
    const auto boxes = createForm();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "Z.Y.Q. Doc");
    EXPECT_EQ(boxes[0].text, "'rouge' n'est pas une valeur entière correcte.");
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].buttonCount, 1);
    EXPECT_EQ(Quarmel->Caption(), ShortString("Z.Y.Q. version 2.1"));
    EXPECT_EQ(Quarmel->Nom->Caption(), ShortString("Collège d'essai"));
    // Without NOMBASE the label still shows its design caption, which is the same as its component
    // name.
    EXPECT_EQ(Quarmel->Lenomdelabase->Caption(), ShortString("Lenomdelabase"));
    EXPECT_EQ(Quarmel->Panel1->Color(), 10930928);
    EXPECT_EQ(Quarmel->motrecherche->Color(), 48365567);
    EXPECT_EQ(Quarmel->DBGrid1->FixedColor(), 10930928);
    EXPECT_EQ(ZyqsystDouble::count("NOMBASE"), 0);
    // The error ends the rest of the creation, not the program: the window is shown all the same.
    EXPECT_TRUE(Quarmel->widget()->isVisible());
}

TEST_F(QuarmelTest, TheClockSwitchesFaceAtEachClick) {
    createForm();
    click(Quarmel->Clock);
    EXPECT_EQ(Quarmel->Clock->ShowMode(), scAnalog);
    click(Quarmel->Clock);
    EXPECT_EQ(Quarmel->Clock->ShowMode(), scDigital);
}

TEST_F(QuarmelTest, TheLogoShowsOnceAfterStartAndAtEachAboutClick) {
    createForm();
    // One call comes from the start; the two clicks below bring the total to three.
    EXPECT_EQ(ZyqsystDouble::count("AFFILOGO"), 1);
    click(Quarmel->SpeedButton3);
    click(Quarmel->SpeedButton3);
    EXPECT_EQ(ZyqsystDouble::count("AFFILOGO"), 3);
}

TEST_F(QuarmelTest, TheDatabaseChoiceShowsTheNameWhateverTheUserDid) {
    createForm();
    ZyqsystDouble::setChoix(0);
    // The hook changes the name while AFFCHOIX runs. The label can therefore show "Fonds ancien"
    // only if NOMBASE is asked after the choice has returned, even with a choice of 0.
    ZyqsystDouble::setHook("AFFCHOIX", [] { ZyqsystDouble::setText("NOMBASE", "Fonds ancien"); });
    click(Quarmel->SpeedButton4);
    EXPECT_EQ(Quarmel->Lenomdelabase->Caption(), ShortString("Fonds ancien"));
    const auto calls = ZyqsystDouble::operations();
    EXPECT_EQ(std::vector<std::string>(calls.end() - 2, calls.end()),
              (std::vector<std::string>{"AFFCHOIX", "NOMBASE"}));
}

TEST_F(QuarmelTest, QuitClosesTheWindowAtOnce) {
    createForm();
    click(Quarmel->SpeedButton2);
    EXPECT_FALSE(Quarmel->widget()->isVisible());
}

// Alt+F4, the taskbar's close or a logout: the window system asks the window to close.
TEST_F(QuarmelTest, AWindowSystemCloseRequestEndsTheProgram) {
    createForm();
    // Closing the native window rather than the widget sends the request along the path a window
    // manager uses. The window handle exists because createForm has already shown the form.
    Quarmel->widget()->windowHandle()->close();
    EXPECT_FALSE(Quarmel->widget()->isVisible());
    EXPECT_TRUE(Application->Terminated());
}

TEST_F(QuarmelTest, EnterInTheSearchBoxStartsNothing) {
    writeCatalogue();
    createForm();
    typeWord("EAU");
    QTest::keyClick(Quarmel->motrecherche->widget(), Qt::Key_Return);
    EXPECT_FALSE(Quarmel->Querylivre->Active());
    // BASEDOC is asked for at every search, so a count of 0 proves that none was begun, not merely
    // that one failed.
    EXPECT_EQ(ZyqsystDouble::count("BASEDOC"), 0);
    EXPECT_EQ(Quarmel->motrecherche->Text(), ShortString("EAU"));
}

// A shell script takes the place of the help viewer and writes its two arguments, the help file
// and the topic, to shown.txt in its own folder. The test reads that file to learn what the form
// asked for.
TEST_F(QuarmelTest, F1ShowsTheFormsHelpTopic) {
    // Opening for writing creates an empty zyq11.hlp, so the help file the form names does exist.
    QFile(path("zyq11.hlp")).open(QIODevice::WriteOnly);
    QFile viewer(path("viewer.sh"));
    ASSERT_TRUE(viewer.open(QIODevice::WriteOnly));
    viewer.write("#!/bin/sh\necho \"$1 $2\" > \"$(dirname \"$0\")/shown.txt\"\n");
    viewer.close();
    viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("ZYQ_HELP_VIEWER", path("viewer.sh").toLocal8Bit());
    createForm();
    Quarmel->motrecherche->SetFocus();
    // The key goes to the widget that has the focus, as a real key press would, so the form must
    // handle F1 while its search box is active.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QFile shown(path("shown.txt"));
    // The script may still be running when keyClick returns, so the test waits up to 100 times 50
    // ms, five seconds, for a file with content. A missing file counts as size 0.
    for (int i = 0; i < 100 && shown.size() == 0; ++i)
        QTest::qWait(50);
    // Removed before the assertion below, which can leave the test early and would otherwise pass
    // the variable on to later tests.
    qunsetenv("ZYQ_HELP_VIEWER");
    ASSERT_TRUE(shown.open(QIODevice::ReadOnly));
    // Only the end is compared, so the help file may be given with or without its folder.
    EXPECT_TRUE(shown.readAll().trimmed().endsWith("zyq11.hlp 1020"));
}
