#include "GuiTest.h"

#include "platform/core/TColor.h"

#include <QAbstractButton>
#include <QApplication>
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
    const QRect where(control.widget()->mapTo(window, QPoint(0, 0)), control.widget()->size());
    return whole.copy(where);
}

void GuiTest::arial(TFont& font, TColor colour, int height, TFontStyles style) {
    font.setName("Arial");
    font.setColor(colour);
    font.setHeight(height);
    font.setStyle(style);
}

std::shared_ptr<SeenBox> answerNextBox() {
    auto seen = std::make_shared<SeenBox>();
    QTimer::singleShot(0, [seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen->opened = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttons = static_cast<int>(box->buttons().size());
        if (!box->buttons().isEmpty()) {
            seen->buttonText = box->buttons().first()->text();
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        }
    });
    return seen;
}
