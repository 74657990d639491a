#pragma once
// The RT-7600S: records without frames over TCP, kept in the views between
// transmissions; a query's reply waits in the outgoing view and goes out as one block.
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

class TfrmDiagnosticResultsR760 : public AnalyzerLinkForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsR760(QObject* AOwner = nullptr);
};
