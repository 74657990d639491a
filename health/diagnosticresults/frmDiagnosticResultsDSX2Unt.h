#pragma once
// The DSX/2: receives ASTM records over TCP and answers nothing; one complete
// message a tick, its results gathered and saved once per order of its sample.
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

class TfrmDiagnosticResultsDSX2 : public AnalyzerLinkForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsDSX2(QObject* AOwner = nullptr);
};
