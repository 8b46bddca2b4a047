// The library's eleven operations. Nothing may escape them: every failure ends in the defaults
// or, for the windows, in nothing shown.
#include "frame/Zyqsyst.h"
#include "zyqsyst/AboutDialog.h"
#include "zyqsyst/ChoiceDialog.h"
#include "zyqsyst/Family.h"
#include "zyqsyst/MessageWindow.h"
#include "zyqsyst/Settings.h"

#include <QPointer>
#include <cstdio>
#include <exception>

namespace {

// Runs body; a failure is reported on the standard error output and gives fallback.
template <class Result, class Body>
Result guarded(const char* operation, Result fallback, Body body) {
    // The value of body is returned from inside the try, so the last line is reached only after
    // one of the catches. The exported functions have C linkage and callers that may know nothing
    // of C++ exceptions, which is why both catches are needed.
    try {
        return body();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ZYQSYST %s: %s\n", operation, error.what());
    } catch (...) {
        // Catches what does not derive from std::exception; there is no text to print then, so
        // only the operation is named.
        std::fprintf(stderr, "ZYQSYST %s: erreur inconnue\n", operation);
    }
    return fallback;
}

// For operations without a result: the dummy 0 lets them share the catches of the version above.
template <class Body> void guarded(const char* operation, Body body) {
    guarded(operation, 0, [&] {
        body();
        return 0;
    });
}

// A null result buffer is accepted and left alone; the operation still does its work.
void answer(unsigned char* result, const ShortString& text) {
    if (result)
        text.toBuffer(result);
}

// A null argument counts as an empty text, so fromBuffer is never given a null pointer.
ShortString argument(const unsigned char* buffer) {
    return buffer ? ShortString::fromBuffer(buffer) : ShortString();
}

// A text answer: an empty text unless body gives one.
template <class Body> void textAnswer(const char* operation, unsigned char* result, Body body) {
    // The buffer gets a valid empty text before body runs. If body throws, the second answer is
    // never reached and the caller finds the empty text rather than whatever the buffer held
    // before.
    answer(result, ShortString());
    guarded(operation, [&] { answer(result, body()); });
}

// Shows dialog modally over the program's active window. The dialog lives on the heap and is
// watched, as an owner that goes away while it is open takes it along.
template <class Dialog> int runModal(Dialog* created) {
    // An owner deletes its children when it is destroyed. The QPointer then becomes null, and
    // deleting null does nothing, so the dialog is not deleted twice. The outcome is kept apart
    // because it must outlive the dialog.
    QPointer<Dialog> dialog = created;
    const int outcome = dialog->exec();
    delete dialog.data();
    return outcome;
}

} // namespace

extern "C" {

void VERSIONETNOM(unsigned char* result) {
    textAnswer("VERSIONETNOM", result, [] { return ShortString(FamilyVersion); });
}

// The settings are read afresh on each call, so a change to the file shows at the next call
// without any reloading.
void LECODE(const unsigned char* iniName, unsigned char* result) {
    textAnswer("LECODE", result,
               [&] { return Settings(Settings::resolve(argument(iniName))).establishment(); });
}

void QUELDIR(unsigned char* result) {
    textAnswer("QUELDIR", result, [] { return Settings::folderText(); });
}

// Follows the choice made in AFFCHOIX, even one that could not be stored: each new Settings for
// the same path looks up the session's choices as well as the file.
void NOMBASE(unsigned char* result) {
    textAnswer("NOMBASE", result,
               [] { return Settings(Settings::familyFile()).currentBase().name; });
}

void BASEDOC(unsigned char* result) {
    textAnswer("BASEDOC", result,
               [] { return Settings(Settings::familyFile()).currentBase().documents; });
}

void BASELIVR(unsigned char* result) {
    textAnswer("BASELIVR", result,
               [] { return Settings(Settings::familyFile()).currentBase().books; });
}

// Returns 1 when the user confirmed a database, even if storing it failed, and 0 when the dialog
// was cancelled, could not be shown or threw.
unsigned char AFFCHOIX() {
    return guarded("AFFCHOIX", static_cast<unsigned char>(0), []() -> unsigned char {
        if (!MessageWindow::canShow())
            return 0;
        Settings settings(Settings::familyFile());
        QPointer<ChoiceDialog> dialog =
            new ChoiceDialog(settings.bases(), settings.current(), MessageWindow::owner());
        // exec() runs first and the pointer is tested after it: a dialog destroyed with its owner
        // while open counts as not confirmed.
        const bool confirmed = dialog->exec() == QDialog::Accepted && dialog;
        // The index must be read before the dialog is deleted. It counts from 0 in bases(), so the
        // second database gives 1 here and is stored as 2.
        const int chosen = dialog ? dialog->chosen() : -1;
        delete dialog.data();
        if (!confirmed)
            return 0;
        // A failure here only prompts a warning: choose has already made the base current and kept
        // it for the session, so the name shown below is that of the new choice.
        const QString failure = settings.choose(chosen);
        if (!failure.isEmpty())
            MessageWindow::show("Choix de la base de données",
                                QString("Le choix de la base « %1 » n'a pas pu être enregistré : "
                                        "%2.\nIl vaut jusqu'à la fermeture du programme.")
                                    .arg(settings.currentBase().name.toQString(), failure),
                                QMessageBox::Warning);
        return 1;
    });
}

void AFFILOGO() {
    guarded("AFFILOGO", [] {
        if (!MessageWindow::canShow())
            return;
        const Settings settings(Settings::familyFile());
        runModal(new AboutDialog(QString::fromUtf8(FamilyVersion),
                                 settings.establishment().toQString(), MessageWindow::owner()));
    });
}

// Needs no canShow() test of its own, as MessageWindow::show writes to the standard error output
// when there is no QApplication.
void AFFMESSA(const unsigned char* title, const unsigned char* line1, const unsigned char* line2) {
    guarded("AFFMESSA", [&] {
        MessageWindow::show(argument(title).toQString(),
                            argument(line1).toQString() + '\n' + argument(line2).toQString(),
                            QMessageBox::Information);
    });
}

// A file that names no font gives "Courier New", from Settings; the empty text is left only when
// reading throws.
void NOMPOLICE(const unsigned char* iniName, unsigned char* result) {
    textAnswer("NOMPOLICE", result,
               [&] { return Settings(Settings::resolve(argument(iniName))).fontName(); });
}

// The default serves twice: Settings uses it for a missing or out-of-range size, and guarded
// returns it if reading throws.
std::int16_t TAILLEPOLICE(const unsigned char* iniName) {
    return guarded("TAILLEPOLICE", Settings::DefaultFontSize,
                   [&] { return Settings(Settings::resolve(argument(iniName))).fontSize(); });
}

} // extern "C"
