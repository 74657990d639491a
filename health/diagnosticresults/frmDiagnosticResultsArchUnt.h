#pragma once
// The Architect: one record per frame both ways, results keyed by components 4 and 11
// of the test field, host queries answered with every ordered test of the sample.
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

class TfrmDiagnosticResultsArch : public AnalyzerLinkForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsArch(QObject* AOwner = nullptr);
};
