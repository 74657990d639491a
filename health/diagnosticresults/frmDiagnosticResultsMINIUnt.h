#pragma once
// The mini VIDAS: the same line and records as the RT-7600S.
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

class TfrmDiagnosticResultsMINI : public AnalyzerLinkForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsMINI(QObject* AOwner = nullptr);
};
