#pragma once

#include "zyqsyst/Settings.h"

#include <QDialog>
#include <vector>

class QListWidget;

// Lists the databases of the settings, the one in use selected; OK confirms the selection.
class ChoiceDialog : public QDialog {
public:
    ChoiceDialog(const std::vector<Base>& bases, int current, QWidget* parent);

    // Index of the selected database, from 0; -1 when none is selected.
    int chosen() const;

private:
    QListWidget* m_list;
};
