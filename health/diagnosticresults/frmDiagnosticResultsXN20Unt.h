#pragma once
// The XN-20 / XN-10: one fixed-column record of a sample between STX and ETX over
// TCP, answered nothing; one record a tick, its values saved once per order.
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

class TfrmDiagnosticResultsXN20 : public AnalyzerLinkForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsXN20(QObject* AOwner = nullptr);
};
