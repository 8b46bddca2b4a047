#pragma once

#include "platform/core/Exceptions.h"
#include "platform/core/TComponent.h"

#include <QMessageBox>
#include <QTranslator>
#include <functional>
#include <memory>
#include <new>

class QApplication;
class TForm;

// The program's application object; `Application` refers to it while it exists. The program
// block creates it first, sets the title, creates the main form and runs.
//
// Every event handler of the platform runs inside Guard: an exception that escapes it is shown in
// the error box (caption the title, text the message and a full stop, a stop icon, one OK) and the
// program goes on.
class TApplication : public TComponent {
public:
    // Makes the program's QApplication (unless one exists already) and loads Qt's French texts.
    TApplication(int& argc, char** argv);
    // For a program that has made its QApplication already (the tests).
    TApplication();
    // Destroys the forms, then the QApplication it made.
    ~TApplication() override;

    // The caption of the error boxes and help messages; the program's file name until set.
    const ShortString& Title() const { return m_title; }
    void setTitle(const ShortString& title);
    const ShortString& HelpFile() const { return m_helpFile; }
    void setHelpFile(const ShortString& helpFile);

    // Creates a form of class T owned by the application: the variable refers to the form before
    // it is built (so OnCreate can use it), then the form is built and its OnCreate runs in the
    // guard. The first form created is the main form. A form whose building fails is shown in
    // the error box; the variable is then nullptr.
    template <class T> void CreateForm(T*& reference);
    TForm* MainForm() const { return m_mainForm; }

    // Shows the main form and runs the event loop until the main form closes (or Terminate).
    void Run();
    void Terminate();
    bool Terminated() const { return m_terminated; }

    // The error box for an error; modal.
    void ShowException(const Exception& error);
    enum GuardMode {
        ShowAtOnce,   // the error box opens before Guard returns
        AfterPainting // inside a paint: the box opens once the painting is over
    };
    // Runs `action`; an exception that escapes it goes to the error box. True when the action
    // ran to its end. Works with or without an application object.
    static bool Guard(const std::function<void()>& action, GuardMode mode = ShowAtOnce);

    // Shows a topic of HelpFile: runs the viewer named by ZYQ_HELP_VIEWER with the help file's
    // path and the topic number; without a viewer, or without the file, a French message says
    // which file and topic could not be shown.
    void HelpContext(int context);

private:
    friend class TForm;

    bool buildForm(void* memory, const std::function<TForm*()>& construct);
    void formDestroyed(TForm* form);
    static void showErrorText(const QString& text);
    // A modal box captioned with the title, with one OK: its text is shown as written, tags
    // and all, since it may hold what the user typed or what a file said.
    static void showBox(QMessageBox::Icon icon, const QString& text);
    static QString titleText();

    std::unique_ptr<QApplication> m_qtApplication; // when we made it
    QTranslator m_qtTexts;
    ShortString m_title;
    ShortString m_helpFile;
    TForm* m_mainForm = nullptr;
    bool m_terminated = false;
    bool m_running = false; // inside Run's event loop
};

extern TApplication* Application;

template <class T> void TApplication::CreateForm(T*& reference) {
    void* memory = ::operator new(sizeof(T));
    reference = static_cast<T*>(memory);
    if (!buildForm(memory, [memory, this] { return new (memory) T(this); }))
        reference = nullptr;
}
