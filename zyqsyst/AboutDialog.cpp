/*
 * Builds the whole about window in its constructor, with the logo beside the texts and OK below.
 * It keeps no members: Qt's parent links own the widgets and delete them with the dialog.
 */
#include "zyqsyst/AboutDialog.h"

#include "zyqsyst/Logo.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

AboutDialog::AboutDialog(const QString& version, const QString& establishment, QWidget* parent)
    : QDialog(parent) {
    setObjectName("aPropos");
    setWindowTitle("À propos de Z.Y.Q.");

    auto* logo = new QLabel(this);
    logo->setObjectName("logo");
    logo->setPixmap(Logo::draw(96));

    // Settings texts are shown as written, never as markup.
    auto* versionLabel = new QLabel(version, this);
    versionLabel->setObjectName("version");
    versionLabel->setTextFormat(Qt::PlainText);
    QFont bold = versionLabel->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    versionLabel->setFont(bold);

    // Has no parent yet; addLayout() below hands it to top, which the window's layout then takes
    // over.
    auto* texts = new QVBoxLayout;
    // This stretch and the one after the labels share the spare height, which centres the texts
    // beside the logo.
    texts->addStretch();
    texts->addWidget(versionLabel);
    // An empty name adds no label at all, so no blank row shifts the version off centre.
    if (!establishment.isEmpty()) {
        auto* establishmentLabel = new QLabel(establishment, this);
        establishmentLabel->setObjectName("etablissement");
        establishmentLabel->setTextFormat(Qt::PlainText);
        texts->addWidget(establishmentLabel);
    }
    texts->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(logo);
    top->addSpacing(12);
    top->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    // Ties the window to its size hint: a longer text widens it, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
