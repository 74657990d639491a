#pragma once
// "Resolución 0256": the parameter form of the patient records of Resolution 0256, of
// type 6 or, opened with "OrigenId=4", of type 4 (its own captions, query, design and
// design right). Each row as it loads takes the file's sex and its record type.
#include "framework/formfoundation/reports/ReportLauncherForm.h"

class TfrmFiscalRecoveryPlanV256 : public ReportLauncherForm {
    Q_OBJECT
public:
    explicit TfrmFiscalRecoveryPlanV256(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;

    // "6" or "4".
    QString FOrigenId = QStringLiteral("6");

protected:
    void computeRow(TClientDataSet& ARow) override;
    QString printCode() override;
    QString queryMethod() override;
    void resultLines(StringList& ALines) override;
};
