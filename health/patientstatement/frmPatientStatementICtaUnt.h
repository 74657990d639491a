#pragma once
// "Imprimir Estado de Cuenta": the account statement of an admission as the server lays
// it out for printing, with the patient's age at admission, printed, previewed or
// opened in the designer.
#include "framework/formfoundation/reports/PrintOutputDialog.h"

class QLabel;
class TClientDataSet;
class TdmPatientStatement;
class TdmPrint;

class TfrmPatientStatementICta : public PrintOutputDialog {
    Q_OBJECT
public:
    explicit TfrmPatientStatementICta(QObject* AOwner = nullptr);
    ~TfrmPatientStatementICta() override;

    void doCreateForm(StringList& AParams) override;
    // BeforePost of the admission row: its age at admission in years, months and days.
    static void tbIngresoBeforePost(TClientDataSet& ADataSet);

    QLabel* lbHistoria = nullptr;
    QLabel* lbEntidad = nullptr;
    QLabel* lbContrato = nullptr;
    TdmPatientStatement* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    TClientDataSet* tbEdadFld = nullptr;   // the age fields added to the admission row
    int FIngresoId = 0;

protected:
    void imprimir(int ATag) override;
};
