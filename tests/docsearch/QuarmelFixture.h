#pragma once

#include "docsearch/TQuarmel.h"
#include "platform/controls/TApplication.h"
#include "tests/support/MessageBoxWatcher.h"
#include "tests/support/ZyqsystDouble.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class TControl;

// PLENTAVO's main form built in a temporary catalogue folder, on the ZYQSYST double.
class QuarmelTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the small catalogue most tests search: documents.dbf under the name BASEDOC gives,
    // descript.dbf and TERMASSO.dbf.
    void writeCatalogue();
    void writeSettings(const QByteArray& content);
    // Creates the form as the program block does, then shows it; gives the message boxes shown
    // meanwhile.
    std::vector<ShownMessageBox> createForm();
    // A left click on the control, as the user gives it; answers the message boxes it opens.
    std::vector<ShownMessageBox> click(TControl* control);
    void typeWord(const QString& word);
    QString path(const QString& name) const { return m_dir.path() + '/' + name; }

    QTemporaryDir m_dir;

private:
    QString m_previousFolder;
    std::unique_ptr<TApplication> m_application;
};
