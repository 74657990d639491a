#pragma once
// Drives the catalogue forms (a list of records and its editor) as a user does,
// through a test shell:
//
//   CatalogListForm* list = catalog.openList("TfrmHealthSettingsSala", {"SedeId=4"});
//   catalog.onEditor("TfrmHealthSettingsSalE", [&](CatalogEditorForm& ed) {
//       catalog.type(ed, "dbCodigoSala", "Q3");
//       EXPECT_EQ(catalog.accept(ed), "");
//   });
//   catalog.run(*list, "acNuevo");
//   catalog.close(list);
//
// A control or form that is not there is reported by throwing ControlNotFound.
#include "platform/rtl/MessageService.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class CatalogEditorForm;
class CatalogListForm;
class TClientDataSet;
class TfrmBase;

namespace formdriver {

class TestShell;

class CatalogDriver {
public:
    // Forms are created from `library` unless a call names another.
    explicit CatalogDriver(TestShell& shell, QString library = {});

    // Creates the list or editor as the menu does (with those lines) and shows it.
    CatalogListForm* openList(const QString& className, const QStringList& lines = {}) const;
    CatalogEditorForm* openEditor(const QString& className, const QStringList& lines = {}) const;
    // The next editor of that class shown modally (from a list's action) runs fn; an
    // editor fn leaves open is cancelled.
    void onEditor(const QString& className, std::function<void(CatalogEditorForm&)> fn) const;

    // Whether the list's action is enabled once its update handlers ran.
    bool enabled(CatalogListForm& list, const QString& action) const;
    // Runs the list's action as its button would; false when it is disabled.
    bool run(CatalogListForm& list, const QString& action) const;

    // The value entered into the editor's control, then the control left (its checks
    // run; a refusal is thrown).
    void type(CatalogEditorForm& editor, const QString& control, const QVariant& value) const;
    // The item of an image combo holding that value, picked.
    void choose(CatalogEditorForm& editor, const QString& control, const QString& value) const;
    // The items of an image combo as "value=description".
    QStringList items(CatalogEditorForm& editor, const QString& control) const;
    // Presses Accept: the message it raised, "" when it saved.
    QString accept(CatalogEditorForm& editor) const;

    // Closes a form (Cancel by default) and lets it go.
    void close(TfrmBase* form, int modalResult = mrCancel) const;
    // A field of every row of a dataset, in order.
    QStringList column(TClientDataSet* rows, const QString& field) const;

private:
    TestShell& m_shell;
    QString m_library;
};

} // namespace formdriver
