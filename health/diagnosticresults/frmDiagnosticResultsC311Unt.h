#pragma once
// The cobas c 311 link: serial ASTM frames both ways, host queries answered with the
// tests of the tube, results posted for the chemistry area ("QUI").
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

class TfrmDiagnosticResultsC311 : public AnalyzerLinkForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsC311(QObject* AOwner = nullptr);
};
