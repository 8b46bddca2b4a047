/*
 * Lists the bases in the order given, so a row number is also an index into the caller's vector.
 * OK and Cancel only set the dialog's result; chosen() reads the list either way, so the caller
 * must check that result first.
 */
#include "zyqsyst/ChoiceDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ChoiceDialog::ChoiceDialog(const std::vector<Base>& bases, int current, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this)) {
    setObjectName("choixBase");
    setWindowTitle("Choix de la base de données");

    auto* prompt = new QLabel("Base de données à utiliser :", this);
    prompt->setBuddy(m_list);
    m_list->setObjectName("bases");
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const Base& base : bases)
        m_list->addItem(base.name.toQString());
    m_list->setCurrentRow(current);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Ctrl+click can clear the selection even in single-selection mode; OK is then disabled until
    // a row is selected again.
    connect(m_list, &QListWidget::itemSelectionChanged, ok,
            [this, ok] { ok->setEnabled(chosen() >= 0); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    m_list->setFocus();
}

int ChoiceDialog::chosen() const {
    // Reads the selection rather than currentRow(), because a row deselected with Ctrl+click stays
    // current and would be returned instead of -1.
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    return selected.isEmpty() ? -1 : m_list->row(selected.front());
}
