#pragma once
// "Indicadores de Calidad": the table of a plan's settled indicators, built as the form
// opens from the object lines "Indicador" (the settled rows) and "Variables" (their
// variables): one line per indicator with up to three variables, an empty line after
// each folder. The quality indicators and the fiscal recovery plan both open it.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

class TClientDataSet;

class TfrmQualityIndicatorsData : public ReportResultGridForm {
    Q_OBJECT
public:
    explicit TfrmQualityIndicatorsData(QObject* AOwner = nullptr);

    // The table shown (owned by the form).
    TClientDataSet* tbIndica = nullptr;

    void doCreateForm(StringList& AParams) override;
};
