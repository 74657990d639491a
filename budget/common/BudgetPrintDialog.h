#pragma once
// A print dialog of a budget document (the document itself, or the request that asked
// for it): shows "Documento :" (number " del " date) and the member's labels, and prints
// the header, the lines and the company in the slots dbDatos1, dbDatos2 and dbEmpresa.
//     TfrmBudgetAvailabilityIDoc(QObject* o) : BudgetPrintDialog(spec, spec.reportDoc, spec.printDocCaption, makeData, o) {}
#include "framework/formfoundation/reports/PrintOutputDialog.h"

#include <QList>

class Label;
class ModuleData;
class TdmPrint;
struct BudgetDocSpec;

class BudgetPrintDialog : public PrintOutputDialog {
    Q_OBJECT
public:
    using DataFactory = ModuleData* (*)(QObject*);
    BudgetPrintDialog(const BudgetDocSpec& ASpec, const QString& ACode, const QString& ACaption, DataFactory AMakeData,
                      QObject* AOwner = nullptr);
    ~BudgetPrintDialog() override;

    void doCreateForm(StringList& AParams) override;

    Label* lbDocumento = nullptr;
    QList<Label*> labels;   // the member's, in table order
    ModuleData* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;

protected:
    void imprimir(int ATag) override;

private:
    const BudgetDocSpec& FSpec;
    QString FCode;
    DataFactory FMakeData;
};
