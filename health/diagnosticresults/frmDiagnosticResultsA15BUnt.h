#pragma once
// The A15: the chemistry link with numbered reply records, the ring line noted, and
// each message processed on a task of its own.
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

class TfrmDiagnosticResultsA15B : public AnalyzerLinkForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsA15B(QObject* AOwner = nullptr);
};
