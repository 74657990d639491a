#pragma once
// The line editor of a budget modification: a branch, a detail item, the amount added
// and the amount reduced (one of the two), and the monthly cash plan of the net amount.
// Leaving an amount that was changed proposes the plan (from the document's month on
// the expense side, from January on the income side); changing a month moves the
// difference into December (December's into November), so the plan keeps its total.
// Accept refuses a line without item, with a net amount of 0 or with a plan that does
// not add up. The document's type names the amounts ("IN": the budget, no reduction;
// "TR": credit and counter-credit) and may hide the plan.
//     TfrmInitialExpenseBudgetMovt(QObject* o) : BudgetPlanLineEditor(spec, makeData, o) {}
#include "budget/common/BudgetLineEditor.h"

#include <array>

class CalcEdit;
class QLabel;
class QWidget;

class BudgetPlanLineEditor : public BudgetLineEditor {
    Q_OBJECT
public:
    BudgetPlanLineEditor(const BudgetDocSpec& ASpec, DataFactory AMakeData, QObject* AOwner = nullptr);
    ~BudgetPlanLineEditor() override;

    // What leaving an editor does when the user changed its value.
    void dbDebitoExit();
    void dbCreditoExit();
    void dbValorPACExit(int AMonth);   // 1..12
    // Proposes the plan of Debito - Credito (GenerarValoresPAC).
    void GenerarValoresPAC();
    // The month the plan starts in: the document date's on the expense side, else 1.
    int primerMes() const;

    QLabel* lbDebito = nullptr;
    QLabel* lbCredito = nullptr;
    QLabel* lbValorPAC = nullptr;
    CalcEdit* dbDebito = nullptr;
    CalcEdit* dbCredito = nullptr;
    CalcEdit* dbValorPAC = nullptr;
    QWidget* pnMeses = nullptr;
    std::array<CalcEdit*, 12> dbMeses{};   // dbValorPAC1 .. dbValorPAC12

protected:
    void CargarDatosForma() override;
    void bindEditors() override;
    void VerificarLinea() override;

private:
    void editar();
    void focusIfAble(QWidget* AControl);
    // What leaving the focused amount editor would have done, when it was typed into.
    void SalidaPendiente();
    const BudgetDocSpec& FSpec;
};
