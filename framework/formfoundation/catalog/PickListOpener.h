#pragma once
// Opens the pick list of a look-up combo: Ctrl+B on the focused combo, or a space
// typed at the start of its text (where its row allows), creates the list form of the combo's table row with
// "RETURN=SI" (and the row's extra lines) and shows it modally; its "result" is written
// into the combo's field and the combo is left modified, so its code check runs when
// the focus leaves it. A control without a row opens nothing.
#include "framework/formfoundation/catalog/CatalogSpec.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class Action;
class QWidget;
class StringList;
class TfrmBase;

// One combo's pick list.
struct PickBinding {
    [[no_unique_address]] NamedOnly named{};
    QString objectName{};       // the combo
    QString library{};          // "CHARTOFACCOUNTS.BPL"
    QString cls{};              // "TfrmChartOfAccountsView"
    QStringList extra{};        // lines after "RETURN=SI"
    bool spaceOpens = true;     // a space typed at the start of the text opens the list too
    ~PickBinding();
};

extern template class SpecList<PickBinding>;

class PickListOpener : public QObject {
    Q_OBJECT
public:
    // Binds the combos of the table found in `form` (by objectName) and adds the form's
    // action acBuscar, "Búsqueda ..." (Ctrl+B). A row whose combo is missing is ignored.
    PickListOpener(TfrmBase& form, QList<PickBinding> table);

    Action* acBuscar() const { return m_buscar; }
    // Opens the pick list of the control (the combo, or a widget inside it). Returns
    // false when the control has no row in the table or may not be changed (nothing opens).
    bool open(QWidget* control);
    // The row of a control, nullptr when none.
    const PickBinding* bindingOf(QWidget* control) const;

    // Runs before the result is written (put further records in edit).
    std::function<void(const PickBinding&)> beforeWrite;
    // Runs after the result was written.
    std::function<void(const PickBinding&, const QString& result)> afterWrite;

    // The finish callback: "result" into the combo's field, the combo left modified.
    void BusquedaFinish(QWidget* combo, const PickBinding& binding, StringList& results);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* comboOf(QWidget* control) const;

    TfrmBase& m_form;
    QList<PickBinding> m_table;
    QList<QPointer<QWidget>> m_combos;   // parallel to m_table (null when missing)
    Action* m_buscar = nullptr;
};
