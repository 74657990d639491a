#pragma once
// The PPC 125: the chemistry analyzer that connects over TCP and speaks the E1381
// frames both ways; each message is read when the analyzer gives the line back, and the
// first complete reply of the outgoing view goes out at once.
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

class TfrmDiagnosticResultsP125 : public AnalyzerLinkForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsP125(QObject* AOwner = nullptr);
};
