#pragma once
// The payroll run: the frequency and liquidation period chosen above, the payroll sheets
// of that period with their stage, and every operation on a sheet: create it, have the
// server liquidate it (its list of errors saved and opened), post it to accounting and
// reverse the posting, delete a new one, open its vouchers, and the forms of its detail,
// import and reports. Each operation copies the row the server returns over the sheet.
#include "framework/formfoundation/documents/DocumentListForm.h"

#include <QString>

class ImageComboBox;
class QLabel;
class TdmPayrollRun;

class TfrmPayrollRunView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmPayrollRunView(QObject* AOwner = nullptr);

    // Loads the periods again and the sheets of the latest one of the first frequency.
    void doUpdateForm(StringList& AParams) override;

    // The PeriodoId of the chosen period item, 0 when none.
    int getPeriodoLiq() const;

    QLabel* lbFrecuencia = nullptr;
    ImageComboBox* cbFrecuencia = nullptr;
    QLabel* lbPeriodo = nullptr;
    ImageComboBox* cbPeriodoId = nullptr;

protected:
    void afterCreate(StringList& AParams) override;
    // The sheets of the chosen period.
    void loadRows() override;

private:
    DocumentListSpec table();
    TdmPayrollRun* dm() const;
    void buildPeriodPanel();

    void AgregarFrecuencia(int AFrecuencia, const QString& ANombre);
    void cbFrecuenciaPropertiesChange();
    void cbPeriodoIdPropertiesChange();

    void acNuevoExecute();
    void acLiquidarExecute();
    void acEliminarExecute();
    // Posting and its reversal: the question, the call, the row the server returns, the result.
    void contable(const QString& AQuestion, const QString& AMethod, bool APosted);
    // Opens a form of the module on the current sheet.
    void openSheetForm(const QString& AClass, bool AModal, bool AFinish);
    void addSheetParams(TTCPClient& ACall) const;

    QString periodText() const;

    QString FModoLiq;
    bool FCombosAttached = true;
};
