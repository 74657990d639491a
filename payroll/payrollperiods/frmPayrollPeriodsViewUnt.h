#pragma once
// "Periodos de Liquidación": the payroll's liquidation periods grouped by frequency
// (fortnights, then months, each in start order), kept through the period editor, and the
// focused period closed or reopened with the one "Estado" button of the bar.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class StateToggleAction;

class TfrmPayrollPeriodsView : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmPayrollPeriodsView(QObject* AOwner = nullptr);

    Action* acCerrarPeriodo = nullptr;     // "Cerrar Período" (F2); the kit's acCerrar closes a pick list
    Action* acAbrirPeriodo = nullptr;      // "Abrir Periodo" (F3)
    StateToggleAction* acEstado = nullptr; // the bar's one button for the two, by the focused row's Estado

    // Closes / reopens the focused period after the user's Yes; the server's row replaces it.
    void acCerrarExecute();
    void acAbrirExecute();

protected:
    void createActions() override;
    void afterLoad() override;

private:
    // Asks, calls AMethod with the focused period and applies the reply to its row.
    void cambiarEstado(const QString& AQuestion, const QString& AMethod);
};
