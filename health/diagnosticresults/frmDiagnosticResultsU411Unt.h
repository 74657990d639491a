#pragma once
// The urine analyzer U411: it only sends results (acknowledged at once, nothing else
// is ever written); its qualitative words are stored in Spanish, each sample saved once.
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

class TfrmDiagnosticResultsU411 : public AnalyzerLinkForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsU411(QObject* AOwner = nullptr);
};
