// Forms and the application: creation, the guard and its error box, activation, focus and Tab,
// painting, size, closing and help.
#include "GuiTest.h"
#include "platform/controls/TApplication.h"
#include "platform/controls/TBitBtn.h"
#include "platform/controls/TBitmap.h"
#include "platform/controls/TEdit.h"
#include "platform/controls/TLabel.h"
#include "platform/controls/TPanel.h"
#include "platform/core/Exceptions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

// A form of the program's own, built as the programs build theirs.
class SearchForm : public TForm {
public:
    explicit SearchForm(TComponent* owner) : TForm(owner) {
        setName("SearchForm");
        setClientWidth(300);
        setClientHeight(200);
        setBorderStyle(bsSingle);
        setBorderIcons({});
        edit = new TEdit(this);
        edit->setName("motrecherche");
        edit->setParent(this);
        edit->setBounds(8, 8, 100, 24);
        search = new TBitBtn(this);
        search->setName("Recherchemot");
        search->setParent(this);
        search->setBounds(120, 8, 25, 25);
        OnCreate = [this](TObject* sender) { FormCreate(sender); };
    }
    void FormCreate(TObject* sender);

    TEdit* edit;
    TBitBtn* search;
    std::vector<std::string> steps;
};

SearchForm* searchForm = nullptr;
// What the creation handler does; set by each test.
std::function<void(SearchForm&)> creationSteps;

void SearchForm::FormCreate(TObject* sender) {
    steps.push_back(sender == searchForm ? "variable set" : "variable not set");
    if (creationSteps)
        creationSteps(*this);
    steps.push_back("end of creation");
}

class BrokenForm : public TForm {
public:
    explicit BrokenForm(TComponent* owner) : TForm(owner) {
        throw EInvalidOperation("Ressource de fiche introuvable");
    }
};

// The program's application object around each test.
class ApplicationTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        application = std::make_unique<TApplication>();
        application->setTitle("Z.Y.Q. Doc");
        searchForm = nullptr;
        creationSteps = nullptr;
    }
    void TearDown() override {
        application.reset();
        searchForm = nullptr;
        GuiTest::TearDown();
    }
    void showMainForm() {
        application->MainForm()->Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(application->MainForm()->widget()));
    }
    std::unique_ptr<TApplication> application;
};

} // namespace

TEST_F(ApplicationTest, TheFormVariableRefersToTheFormBeforeItsCreationHandlerRuns) {
    application->CreateForm(searchForm);
    ASSERT_NE(searchForm, nullptr);
    EXPECT_EQ(searchForm->steps, (std::vector<std::string>{"variable set", "end of creation"}));
    EXPECT_EQ(application->MainForm(), searchForm);
    EXPECT_EQ(searchForm->Owner(), application.get());

    SearchForm* second = nullptr;
    application->CreateForm(second);
    EXPECT_EQ(application->MainForm(), searchForm); // the first form stays the main form
}

TEST_F(ApplicationTest, AnErrorInTheCreationHandlerIsShownAndTheFormStillOpens) {
    creationSteps = [](SearchForm&) {
        throw EConvertError("'12x' n'est pas une valeur entière correcte");
    };
    const auto box = answerNextBox();
    application->CreateForm(searchForm);
    ASSERT_TRUE(box->opened);
    EXPECT_EQ(box->title, "Z.Y.Q. Doc");
    EXPECT_EQ(box->text, "'12x' n'est pas une valeur entière correcte.");
    ASSERT_NE(searchForm, nullptr);
    EXPECT_EQ(searchForm->steps, std::vector<std::string>{"variable set"});

    QTimer::singleShot(0, [] { searchForm->Close(); });
    application->Run();
    EXPECT_TRUE(application->Terminated());
}

TEST_F(ApplicationTest, AFormThatCannotBeBuiltIsReportedAndLeavesNoForm) {
    BrokenForm* broken = reinterpret_cast<BrokenForm*>(1);
    const auto box = answerNextBox();
    application->CreateForm(broken);
    EXPECT_TRUE(box->opened);
    EXPECT_EQ(box->text, "Ressource de fiche introuvable.");
    EXPECT_EQ(broken, nullptr);
    EXPECT_EQ(application->MainForm(), nullptr);
    application->Run(); // nothing to run
}

// An error escaping a handler: the platform's error box, and the program goes on.
TEST_F(ApplicationTest, AnEscapedErrorShowsTheErrorBoxAndTheProgramGoesOn) {
    int searches = 0;
    creationSteps = [&](SearchForm& form) {
        form.search->OnClick = [&](TObject*) {
            ++searches;
            throw EDatabaseError("Querylivre : champ 'SUJET' introuvable");
        };
    };
    application->CreateForm(searchForm);
    showMainForm();

    for (const char* expected : {"Querylivre : champ 'SUJET' introuvable.", ""}) {
        const auto box = answerNextBox();
        QTest::mouseClick(searchForm->search->widget(), Qt::LeftButton);
        ASSERT_TRUE(box->opened);
        EXPECT_EQ(box->title, "Z.Y.Q. Doc");
        EXPECT_EQ(box->icon, QMessageBox::Critical);
        EXPECT_EQ(box->buttons, 1);
        EXPECT_EQ(box->buttonText, "OK");
        if (*expected) {
            EXPECT_EQ(box->text, expected);
        }
    }
    EXPECT_EQ(searches, 2);
    EXPECT_TRUE(searchForm->widget()->isVisible());

    // A message that ends with its own full stop keeps just the one.
    const auto box = answerNextBox();
    EXPECT_FALSE(TApplication::Guard([] { throw EInOutError("Fichier introuvable."); }));
    EXPECT_EQ(box->text, "Fichier introuvable.");
    EXPECT_TRUE(TApplication::Guard([] {}));
}

// A message may hold what the user typed or a setting's value: tags in it are shown as written,
// in the error box and in the help's boxes alike.
TEST_F(ApplicationTest, BoxesShowTheirTextAsPlainText) {
    const std::string heading = "<h1>" + std::string(240, 'A');
    const std::string picture = "Couleur incorrecte : '<img src=\"/tmp/logo.png\">'";
    for (const std::string& message : {heading, picture}) {
        const auto box = answerNextBox();
        TApplication::Guard([&] { throw EConvertError(message); });
        ASSERT_TRUE(box->opened);
        EXPECT_EQ(box->format, Qt::PlainText) << message;
        EXPECT_EQ(box->text.toStdString(), message + ".");
    }

    application->setHelpFile("<b>aide</b>.hlp");
    const auto box = answerNextBox();
    application->HelpContext(3);
    ASSERT_TRUE(box->opened);
    EXPECT_EQ(box->format, Qt::PlainText);
    EXPECT_TRUE(box->text.contains("« <b>aide</b>.hlp »"));
}

TEST_F(ApplicationTest, ClosingTheMainFormEndsRun) {
    application->CreateForm(searchForm);
    QTimer::singleShot(0, [] {
        EXPECT_TRUE(searchForm->widget()->isVisible());
        searchForm->Close();
    });
    application->Run();
    EXPECT_TRUE(application->Terminated());
    EXPECT_FALSE(searchForm->widget()->isVisible());
}

// Records whether the close events a window gets come from the window system.
class CloseWatcher : public QObject {
public:
    bool spontaneous = false;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close)
            spontaneous = event->spontaneous();
        return false;
    }
};

// Alt+F4, the taskbar's close or the end of the session reach the form as the window system's
// close request: it closes the form even without a system menu, and the program ends.
TEST_F(ApplicationTest, AWindowSystemCloseRequestClosesAFormWithoutASystemMenu) {
    application->CreateForm(searchForm);
    ASSERT_FALSE(searchForm->BorderIcons().contains(biSystemMenu));
    showMainForm();
    CloseWatcher watcher;
    searchForm->widget()->windowHandle()->installEventFilter(&watcher);
    searchForm->widget()->windowHandle()->close();
    EXPECT_TRUE(watcher.spontaneous);
    EXPECT_TRUE(application->Terminated());
    EXPECT_FALSE(searchForm->widget()->isVisible());
}

TEST_F(ApplicationTest, OnActivateComesOnceAfterShowingNotAfterAMessageBox) {
    application->CreateForm(searchForm);
    int activations = 0;
    searchForm->OnActivate = [&](TObject*) { ++activations; };
    showMainForm();
    QTRY_COMPARE(activations, 1);

    const auto box = answerNextBox();
    QMessageBox::information(searchForm->widget(), "ZYQ", "Bonjour");
    EXPECT_TRUE(box->opened);
    searchForm->widget()->activateWindow(); // as the window system gives the focus back
    ASSERT_TRUE(QTest::qWaitForWindowActive(searchForm->widget()));
    QApplication::processEvents();
    EXPECT_EQ(activations, 1);

    // Another window of the program that is not a form, as another program's would be.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    searchForm->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(searchForm->widget()));
    QApplication::processEvents();
    EXPECT_EQ(activations, 1);

    // Coming back from another form of the program activates it again.
    TForm second(nullptr);
    second.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(second.widget()));
    second.Hide();
    searchForm->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(searchForm->widget()));
    QTRY_COMPARE(activations, 2);
}

TEST_F(ApplicationTest, AHandlerCanOpenAModalBoxOnActivation) {
    application->CreateForm(searchForm);
    const auto box = answerNextBox(5000);
    searchForm->OnActivate = [&](TObject*) {
        QMessageBox::information(searchForm->widget(), "ZYQ", "Logo");
    };
    showMainForm();
    QTRY_VERIFY(box->opened);
    EXPECT_EQ(box->text, "Logo");
    searchForm->widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(searchForm->widget()));
    EXPECT_TRUE(searchForm->edit->Focused());
}

// At the first activation the focus goes to the first control in Tab order that takes it.
TEST_F(GuiTest, TheFirstActivationFocusesTheFirstTabStop) {
    auto* panel = add<TPanel>("Panel1", 0, 0, 400, 41);
    auto* later = add<TEdit>("later", 8, 100, 100, 24);
    auto* first = add<TEdit>("first", 8, 60, 100, 24);
    panel->setTabOrder(0);
    first->setTabOrder(1);
    EXPECT_EQ(later->TabOrder(), 2);
    showForm();
    EXPECT_TRUE(first->Focused());
}

TEST_F(GuiTest, ActiveControlTakesTheFocusAtTheFirstActivation) {
    add<TEdit>("first", 8, 60, 100, 24);
    auto* chosen = add<TEdit>("chosen", 8, 100, 100, 24);
    form->setActiveControl(chosen);
    showForm();
    EXPECT_TRUE(chosen->Focused());
}

// Tab follows the tab orders among siblings, a container's controls right after it; the
// values stay a sequence whatever order they are given in.
TEST_F(GuiTest, TabFollowsTheTabOrders) {
    auto* a = add<TEdit>("a", 8, 8, 50, 24);
    auto* panel = add<TPanel>("panel", 8, 40, 200, 60);
    auto* inner = add<TEdit>("inner", 4, 4, 50, 24, panel);
    auto* b = add<TBitBtn>("b", 100, 8, 25, 25);
    auto* c = add<TEdit>("c", 150, 8, 50, 24);
    c->setTabOrder(0);
    panel->setTabOrder(1);
    b->setTabOrder(3);
    a->setTabOrder(2);
    EXPECT_EQ(c->TabOrder(), 0);
    EXPECT_EQ(panel->TabOrder(), 1);
    EXPECT_EQ(a->TabOrder(), 2);
    EXPECT_EQ(b->TabOrder(), 3);
    showForm();

    std::vector<std::string> visited;
    for (int i = 0; i < 5; ++i) {
        visited.push_back(QApplication::focusWidget()->objectName().toStdString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"c", "inner", "a", "b", "c"}));
    (void)inner;
}

// The form paints its colour, then OnPaint draws on the canvas, then the controls over it.
TEST_F(GuiTest, PaintingFillsTheColourThenRunsOnPaintUnderTheControls) {
    form->setColor(clWhite);
    QImage tile(100, 100, QImage::Format_RGB32);
    tile.fill(QColor(0, 0, 200));
    const TBitmap bitmap = TBitmap::fromImage(tile);
    std::vector<QPoint> drawn;
    form->OnPaint = [&](TObject* sender) {
        EXPECT_EQ(sender, form.get());
        form->Canvas().Draw(350, 250, bitmap); // partly outside: clipped
        form->Canvas().Draw(500, 500, bitmap); // wholly outside
        drawn.push_back({350, 250});
    };
    auto* panel = add<TPanel>("Panel1", 0, 0, 400, 41);
    panel->setColor(clRed);
    panel->setBevelOuter(bvNone);
    showForm();

    const QImage shown = form->widget()->grab().toImage();
    EXPECT_FALSE(drawn.empty());
    EXPECT_EQ(shown.size(), QSize(400, 300));
    EXPECT_EQ(shown.pixelColor(10, 100), QColor(255, 255, 255));
    EXPECT_EQ(shown.pixelColor(399, 299), QColor(0, 0, 200));
    EXPECT_EQ(shown.pixelColor(349, 299), QColor(255, 255, 255));
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(255, 0, 0));

    form->Canvas().Draw(0, 0, bitmap); // outside a paint: nothing, no error
}

// Width and Height are the outer size: the client area with the frame round it.
TEST_F(GuiTest, WidthAndHeightAreTheOuterSize) {
    form->setBorderStyle(bsSingle);
    form->setBorderIcons({});
    form->setPosition(poScreenCenter);
    form->setClientWidth(632);
    form->setClientHeight(418);
    EXPECT_GT(form->Width(), 632);
    EXPECT_GT(form->Height(), 418);
    showForm();

    const QRect frame = form->widget()->frameGeometry();
    EXPECT_EQ(form->Width(), frame.width());
    EXPECT_EQ(form->Height(), frame.height());
    EXPECT_EQ(form->ClientWidth(), 632);
    EXPECT_EQ(form->ClientHeight(), 418);
    EXPECT_EQ(form->widget()->minimumSize(), form->widget()->maximumSize()); // not resizable
    const QRect screen = form->widget()->screen()->availableGeometry();
    EXPECT_NEAR(frame.center().x(), screen.center().x(), 1);
    EXPECT_NEAR(frame.center().y(), screen.center().y(), 1);
}

TEST_F(GuiTest, ATopAlignedPanelSpansTheClientWidth) {
    form->setClientWidth(638);
    auto* panel = add<TPanel>("Panel1", 0, 0, 100, 41);
    panel->setAlign(alTop);
    EXPECT_EQ(panel->Width(), 638);
    EXPECT_EQ(panel->Height(), 41);
    EXPECT_EQ(panel->widget()->geometry(), QRect(0, 0, 638, 41));
}

class HelpTest : public ApplicationTest {
protected:
    void SetUp() override {
        ApplicationTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        previousViewer = qgetenv("ZYQ_HELP_VIEWER");
        qunsetenv("ZYQ_HELP_VIEWER");
        application->setHelpFile("zyq11.hlp");
        application->CreateForm(searchForm);
        searchForm->setHelpContext(1020);
    }
    void TearDown() override {
        QDir::setCurrent(previousFolder);
        qputenv("ZYQ_HELP_VIEWER", previousViewer);
        if (previousViewer.isEmpty())
            qunsetenv("ZYQ_HELP_VIEWER");
        ApplicationTest::TearDown();
    }
    void writeFile(const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A viewer that writes its arguments, one a line, where the test can read them.
    void installViewer() {
        writeFile("viewer.sh",
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
        QFile::setPermissions(folder.filePath("viewer.sh"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        qputenv("ZYQ_HELP_VIEWER", folder.filePath("viewer.sh").toUtf8());
    }
    QString viewerArguments() {
        QFile args(folder.filePath("args.txt"));
        for (int i = 0; i < 100 && !args.exists(); ++i)
            QTest::qWait(50);
        if (!args.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(args.readAll());
    }
    // F1 in the form, which the window system has made active again after any message box;
    // the message box it may open.
    std::shared_ptr<SeenBox> pressF1() {
        searchForm->widget()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(searchForm->widget()));
        auto box = answerNextBox();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        return box;
    }

    QTemporaryDir folder;
    QString previousFolder;
    QByteArray previousViewer;
};

TEST_F(HelpTest, F1RunsTheViewerOnTheFormsTopic) {
    writeFile("zyq11.hlp", "aide");
    installViewer();
    showMainForm();
    pressF1();
    EXPECT_EQ(viewerArguments(), QDir(folder.path()).filePath("zyq11.hlp") + "\n1020\n");
}

TEST_F(HelpTest, TheFocusedControlsOwnTopicComesFirstAndModifiersAreNotHelp) {
    writeFile("ZYQ11.HLP", "aide"); // copied from the family's disks, in capitals
    installViewer();
    searchForm->edit->setHelpContext(7);
    showMainForm();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
    QTest::qWait(200);
    EXPECT_FALSE(QFile::exists(folder.filePath("args.txt")));
    pressF1();
    EXPECT_EQ(viewerArguments(), QDir(folder.path()).filePath("ZYQ11.HLP") + "\n7\n");
}

TEST_F(HelpTest, WithoutAViewerOrWithoutTheFileAFrenchMessageSaysSo) {
    showMainForm();
    auto box = pressF1();
    ASSERT_TRUE(box->opened);
    EXPECT_EQ(box->title, "Z.Y.Q. Doc");
    EXPECT_EQ(box->text, "Le fichier d'aide « zyq11.hlp » est introuvable : la rubrique 1020 ne "
                         "peut pas être affichée.");

    writeFile("zyq11.hlp", "aide");
    box = pressF1();
    ASSERT_TRUE(box->opened);
    EXPECT_TRUE(box->text.contains("Aucune visionneuse d'aide"));
    EXPECT_TRUE(box->text.contains("rubrique 1020"));
    EXPECT_TRUE(box->text.contains(QDir(folder.path()).filePath("zyq11.hlp")));
}
