#pragma once
// The concept editor ("Concepto"): one liquidation concept with its settings for a
// payroll type: its data and flags, the sheet types that liquidate it, its frequency and
// grace period, its ledger accounts by cost class, the bases it adds to, its classes for
// the contribution sheet, the income certificate and the electronic payroll, and its
// budget items. What is shown follows the concept's nature.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class CheckComboBox;
class QGroupBox;

class TfrmPayrollConceptsConc : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmPayrollConceptsConc(QObject* AOwner = nullptr);

    CheckComboBox* cbPlanilla = nullptr;   // "Planilla(s) :"

protected:
    void afterBuild() override;
    void afterLoad() override;
    void onNewRecord(TClientDataSet& rec) override;
    void CrearRegistroNuevo() override;
    void ModificarRegistro() override;
    void extraChecks() override;
    void beforeSave() override;
    void afterSave() override;

private:
    // Shows the parts of the form the concept's nature uses and fills the lists.
    void CargarDatosForma();
    // The sheet types checked become the rows sent with the concept, and their titles
    // the text the list shows.
    void ValidarPlanillasXConcepto();
    QGroupBox* group(const char* AName) const;

    int FNaturaleza = 0;
    QString FNombrePlan;   // "QUI;MEN;": the titles of the sheet types sent
};
