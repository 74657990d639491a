#pragma once
// The payroll type editor ("Tipo de Nómina"): name, description, liquidation frequency,
// the two payable accounts (salaries and contract settlements) and whether the type is
// for service-provision contracts. A deletion is asked as "Anular Tipo de Nómina: ...?".
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class TfrmPayrollConceptsTNom : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmPayrollConceptsTNom(QObject* AOwner = nullptr);

protected:
    void afterBuild() override;
    void EliminarRegistro() override;
};
