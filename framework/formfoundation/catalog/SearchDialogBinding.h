#pragma once
// A search-criteria dialog kept by a list and reused: created on first use with the
// list as owner, shown modally each time so it keeps what the user typed. On OK its
// result lines are loaded into the list's criteria dataset and the list reloads;
// Cancel changes nothing. A list may hand the dialog a seed (a character typed in its
// grid): it rides in the dialog's results as "Text" and the dialog moves it into its
// name box as it shows (takeSeed).
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

class TClientDataSet;
class TfrmBase;

class SearchDialogBinding {
public:
    SearchDialogBinding(QString ALibrary, QString AClass, QString AParamsDataSet = QStringLiteral("tbParams"))
        : FLibrary(std::move(ALibrary)), FClass(std::move(AClass)), FParamsDataSet(std::move(AParamsDataSet))
    {
    }

    const QString& library() const { return FLibrary; }
    const QString& formClass() const { return FClass; }
    const QString& paramsDataSet() const { return FParamsDataSet; }
    // The dialog once created (it lives as long as the list that owns it).
    TfrmBase* dialog() const { return FDialog.data(); }

    // The lines the dialog is made with ("MODULO=SALUD"); read once, at its creation.
    QStringList createLines;
    // Object lines the dialog is made with, after those ({"TipoSol", a dataset}); read
    // once, at its creation, like the lines.
    QList<std::pair<QString, QPointer<QObject>>> createObjects;
    // Accepted without result lines (every box left empty): false keeps the criteria
    // the list had and asks nothing; true empties them to one blank row and reloads,
    // for dialogs whose empty boxes mean "everything".
    bool emptyReloads = false;
    // With emptyReloads: the criteria are emptied to no row at all (a list whose server
    // reads a filter without a row as "everything").
    bool emptyLeavesNoRow = false;

    // Runs each time just before the dialog shows (created or kept): set what it offers
    // from the list's state (a period, a site). An error it raises stops the search.
    std::function<void(TfrmBase& dialog)> beforeShow;

    // Shows the dialog (creating it through AList.CreateNewForm the first time). On OK
    // loads its results into ATarget (names without regard to case, empty values
    // skipped, texts converted to each field's type) and runs AReload. Returns whether
    // the list reloads (accepted without result lines it does only with emptyReloads).
    // ASeedText goes into the dialog's results as "Text" before it shows; an empty one
    // removes the line.
    bool run(TfrmBase& AList, TClientDataSet* ATarget, const std::function<void()>& AReload,
             const QString& ASeedText = QString());

    // For the dialog as it shows: the seed its list handed over ("" when none), taken
    // out of its results so it is never read twice nor returned as a criterion.
    static QString takeSeed(TfrmBase& ADialog);

private:
    QString FLibrary;
    QString FClass;
    QString FParamsDataSet;
    QPointer<TfrmBase> FDialog;
};
