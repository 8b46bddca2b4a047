#include "TApplication.h"

#include "platform/controls/HintFilter.h"
#include "platform/controls/TForm.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QToolTip>

TApplication* Application = nullptr;

namespace {

// The command line of a QApplication made without one; it must outlive the QApplication.
int defaultArgc = 1;
char defaultName[] = "zyq";
char* defaultArgv[] = {defaultName, nullptr};

// The window system's hint colour: red 255, green 255, blue 128.
const QColor HintColour(255, 255, 128);

// A box raised from inside a paint is waiting to open, or is open: the paints that follow (of
// the window under it) do not pile up more boxes for the same fault.
bool paintErrorPending = false;

QString withFullStop(const QString& message) {
    return message.endsWith('.') ? message : message + '.';
}

// The help file as given, or found in the current folder or beside the program, whatever the
// case of its name; empty when it is nowhere.
QString findHelpFile(const QString& name) {
    const QFileInfo given(name);
    if (given.isFile())
        return given.absoluteFilePath();
    if (given.isAbsolute())
        return {};
    for (const QString& folder : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        QDir dir(folder);
        const QString relativeFolder = QFileInfo(name).path();
        if (!dir.cd(relativeFolder))
            continue;
        for (const QString& entry : dir.entryList(QDir::Files))
            if (entry.compare(given.fileName(), Qt::CaseInsensitive) == 0)
                return dir.absoluteFilePath(entry);
    }
    return {};
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : TComponent(nullptr) {
    if (!QApplication::instance())
        m_qtApplication = std::make_unique<QApplication>(argc, argv);
    Application = this;
    if (m_qtTexts.load(QLocale(QLocale::French), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qtTexts);
    // The main form decides when the program ends, not the last window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, HintColour);
    hints.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hints);
    m_title =
        ShortString::fromQString(QFileInfo(QCoreApplication::applicationFilePath()).baseName());
}

TApplication::TApplication() : TApplication(defaultArgc, defaultArgv) {}

TApplication::~TApplication() {
    // The forms' widgets must go before the QApplication.
    DestroyComponents();
    HintFilter::release();
    if (Application == this)
        Application = nullptr;
    QCoreApplication::removeTranslator(&m_qtTexts);
}

void TApplication::setTitle(const ShortString& title) {
    m_title = title;
}

void TApplication::setHelpFile(const ShortString& helpFile) {
    m_helpFile = helpFile;
}

bool TApplication::buildForm(void* memory, const std::function<TForm*()>& construct) {
    TForm* form = nullptr;
    if (!Guard([&] { form = construct(); })) {
        ::operator delete(memory);
        return false;
    }
    if (!m_mainForm)
        m_mainForm = form;
    form->AfterConstruction();
    return true;
}

void TApplication::formDestroyed(TForm* form) {
    if (m_mainForm == form)
        m_mainForm = nullptr;
}

void TApplication::Run() {
    if (!m_mainForm || m_terminated)
        return;
    m_mainForm->Show();
    if (m_terminated)
        return;
    m_running = true;
    QApplication::exec();
    m_running = false;
}

void TApplication::Terminate() {
    m_terminated = true;
    // Outside the event loop Qt would keep the request and end every later modal loop at once.
    if (m_running)
        QCoreApplication::exit(0);
}

QString TApplication::titleText() {
    if (Application)
        return Application->m_title.toQString();
    return QFileInfo(QCoreApplication::applicationFilePath()).baseName();
}

void TApplication::showBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, titleText(), text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TApplication::showErrorText(const QString& text) {
    showBox(QMessageBox::Critical, withFullStop(text));
}

void TApplication::ShowException(const Exception& error) {
    showErrorText(QString::fromStdString(error.message()));
}

bool TApplication::Guard(const std::function<void()>& action, GuardMode mode) {
    QString text;
    try {
        action();
        return true;
    } catch (const std::bad_alloc&) {
        text = "Mémoire insuffisante";
    } catch (const std::exception& error) {
        text = QString::fromUtf8(error.what());
    } catch (...) {
        text = "Erreur inconnue";
    }
    if (mode == ShowAtOnce) {
        showErrorText(text);
    } else if (!paintErrorPending) {
        paintErrorPending = true;
        QTimer::singleShot(0, qApp, [text] {
            showErrorText(text);
            paintErrorPending = false;
        });
    }
    return false;
}

void TApplication::HelpContext(int context) {
    const QString topic = QString::number(context);
    const QString name = m_helpFile.toQString();
    auto tell = [](const QString& text) { showBox(QMessageBox::Information, text); };
    if (name.isEmpty()) {
        tell(
            QString("Aucun fichier d'aide n'est défini : la rubrique %1 ne peut pas être affichée.")
                .arg(topic));
        return;
    }
    const QString path = findHelpFile(name);
    if (path.isEmpty()) {
        tell(QString("Le fichier d'aide « %1 » est introuvable : la rubrique %2 ne peut pas être "
                     "affichée.")
                 .arg(name, topic));
        return;
    }
    const QString viewer = qEnvironmentVariable("ZYQ_HELP_VIEWER");
    if (viewer.isEmpty()) {
        tell(QString("Aucune visionneuse d'aide n'est installée (variable ZYQ_HELP_VIEWER) : la "
                     "rubrique %1 du fichier d'aide « %2 » ne peut pas être affichée.")
                 .arg(topic, path));
        return;
    }
    if (!QProcess::startDetached(viewer, {path, topic}))
        tell(QString("La visionneuse d'aide « %1 » n'a pas pu être lancée : la rubrique %2 du "
                     "fichier d'aide « %3 » ne peut pas être affichée.")
                 .arg(viewer, topic, path));
}
