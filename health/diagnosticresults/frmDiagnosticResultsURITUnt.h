#pragma once
// The URIT 2900: hematology results as HL7 messages in MLLP blocks, only listened to
// (nothing is ever written to the analyzer), each message read on a task of its own.
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

class TfrmDiagnosticResultsURIT : public AnalyzerLinkForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsURIT(QObject* AOwner = nullptr);
};
