#pragma once

#include <QDialog>

class QString;

// The logo and about window: the logo, the family's name and version, the establishment.
class AboutDialog : public QDialog {
public:
    AboutDialog(const QString& version, const QString& establishment, QWidget* parent);
};
