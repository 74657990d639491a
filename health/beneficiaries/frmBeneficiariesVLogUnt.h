#pragma once
// The change log of one patient ("Modificaciones"): every change of the patient's
// identity the server logged, each on two lines (the old values over the new ones) with
// the changed pairs highlighted; printed through the report "BENEFICIARIESVLOG", and
// the contact data of one update shown apart ("Vista de Datos").
#include "framework/formfoundation/catalog/CatalogListForm.h"

class QMenu;
class TdmPrint;

class TfrmBeneficiariesVLog : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmBeneficiariesVLog(QObject* AOwner = nullptr);

    Action* acImprimir = nullptr;     // tag 0: print (the drop-down's button)
    Action* acImprimirItem = nullptr; // tag 0, in the drop-down
    Action* acPreliminar = nullptr;   // tag 1: preview
    Action* acVistaDatos = nullptr;   // the contact data of the focused update
    Action* acDiseno = nullptr;       // tag 2: the report designer
    QMenu* mnImprimir = nullptr;

    // The actions' work (public so scripts and tests run them).
    void acImprimirExecute(int ATag);
    void acVistaDatosExecute();

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    TdmPrint* FPrint = nullptr;
};
