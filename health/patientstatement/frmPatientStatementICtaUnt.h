#pragma once
// "Imprimir Estado de Cuenta": the account statement of an admission as the server lays
// it out for printing, with the patient's age at admission, printed, previewed or
// opened in the designer. "Imprimir Movimientos Facturados/Consumidos" is the same
// dialog over the admission's dispensed medicines and supplies.
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"

#include <QStringList>

class QLabel;
class TClientDataSet;
class TdmPatientStatement;
class TdmPrint;

// What one of the admission's print dialogs prints.
struct AdmissionPrintSpec {
    QString objectName;
    QString caption;
    QString page;
    QString method;           // THospitalInf method, with IngresoId
    QString rows;             // the dataset its default reply fills
    QStringList order;        // the rows' order ("" = the server's)
    PrintBinding binding;
    QString designProgram;    // where "DSG" is asked
};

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
    TfrmPatientStatementICta(const AdmissionPrintSpec& ASpec, QObject* AOwner);
    void imprimir(int ATag) override;

private:
    const AdmissionPrintSpec& FSpec;
};

class TfrmPatientStatementIMov : public TfrmPatientStatementICta {
    Q_OBJECT
public:
    explicit TfrmPatientStatementIMov(QObject* AOwner = nullptr);
};
