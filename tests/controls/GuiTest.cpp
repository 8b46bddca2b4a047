/*
 * Gives each test a fresh 400 by 300 form and tears it down together with the other top-level
 * windows, so that no window reaches the next test. Pictures of a control are cut from a grab of
 * its whole window. A modal box holds up the code that opens it, so answerNextBox has to be called
 * beforehand: its timers then find the box, record it and click.
 */
#include "GuiTest.h"

#include "platform/core/TColor.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>

void GuiTest::SetUp() {
    form = std::make_unique<TForm>(nullptr);
    form->setName("TestForm");
    form->setClientWidth(400);
    form->setClientHeight(300);
}

void GuiTest::TearDown() {
    form.reset();
    for (QWidget* window : QApplication::topLevelWidgets())
        window->close();
    // Handles the events queued by the closing now, rather than in the middle of the next test.
    QApplication::processEvents();
}

void GuiTest::showForm() {
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->widget()));
}

QImage GuiTest::look(const TControl& control) {
    // The whole window is drawn so that what shows through a transparent control is there too.
    QWidget* window = control.widget()->window();
    const QImage whole = window->grab().toImage();
    // A control at (10, 20) in a parent that is itself at (100, 50) in the window is cut out from
    // (110, 70).
    const QRect where(control.widget()->mapTo(window, QPoint(0, 0)), control.widget()->size());
    const QImage part = whole.copy(where);
    if (const QString folder = qEnvironmentVariable("ZYQ_LOOK_DIR"); !folder.isEmpty())
        part.save(folder + "/" + control.widget()->objectName() + ".png");
    return part;
}

void GuiTest::arial(TFont& font, TColor colour, int height, TFontStyles style) {
    font.setName("Arial");
    font.setColor(colour);
    font.setHeight(height);
    font.setStyle(style);
}

namespace {

// Looks from a timer, so inside the event loop that the modal box runs. The lambdas share
// ownership of `seen`, which stays valid even if the caller drops it. With a wait of 0 the
// deadline has already expired, which leaves a single look.
void lookForBox(const std::shared_ptr<SeenBox>& seen, QDeadlineTimer deadline) {
    QTimer::singleShot(0, [seen, deadline] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            if (!deadline.hasExpired())
                QTimer::singleShot(20, [seen, deadline] { lookForBox(seen, deadline); });
            return;
        }
        seen->opened = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->format = box->textFormat();
        seen->icon = box->icon();
        seen->buttons = static_cast<int>(box->buttons().size());
        if (!box->buttons().isEmpty()) {
            seen->buttonText = box->buttons().first()->text();
            // The click comes last because it can close the box, after which its texts could no
            // longer be read.
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        }
    });
}

} // namespace

std::shared_ptr<SeenBox> answerNextBox(int waitMs) {
    auto seen = std::make_shared<SeenBox>();
    lookForBox(seen, QDeadlineTimer(waitMs));
    return seen;
}
