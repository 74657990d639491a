#pragma once
// "Informe Fiscal Ventas": the fiscal sales report of one day on the report family, with
// the day's cash-register tape ("Cinta Magnética") on a second drop-down button. The
// table says the panel, the outputs and the designs; this class adds the one call of
// many tables whose tax rows are marked and gathered into one, the text-only design
// remembered per user, and the tape: the day's documents and their items loaded,
// printed as text and saved as Descargas/Cinta_Magnetica/CM_<yyyy-mm-dd>.pdf, previewed
// or designed.
#include "framework/formfoundation/reports/ReportLauncherForm.h"

class CheckBox;
class QToolButton;

class TfrmTaxSalesReportView : public ReportLauncherForm {
    Q_OBJECT
public:
    explicit TfrmTaxSalesReportView(QObject* AOwner = nullptr);

    QToolButton* btCinta = nullptr;
    Action* acImprimeCm = nullptr;     // tag 0: the tape saved as a PDF file
    Action* acPreliminarCm = nullptr;  // tag 1: previewed
    Action* acDisenoCm = nullptr;      // tag 2: the tape's designer

    CheckBox* cbIndMatrix() const;
    // The prefixes checked, their ids joined by "," ("" when none).
    QString prefijos() const;

    // The fiscal report's call: its tables, the tax rows marked and gathered, the order.
    void loadFiscal();
    // The tape of the action's tag (folder, load, then save, preview or design).
    void acImprimeCmExecute(int ATag);
    // The tape's documents and items, bound to its text design.
    void CargarDatosCinta();
    // The tape's file of the report's date, "CM_<yyyy-mm-dd>.pdf", and where it is saved.
    QString tapeName() const;
    QString tapeFileName() const;

protected:
    void afterCreate() override;
};
