#pragma once
// The Maglumi 600: records without frames over TCP; each transmission's messages read
// at its end, in order, each query answered with one block before the next is read. The
// lines and replies belong to the transmission, so the views stay empty.
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

class TfrmDiagnosticResultsM600 : public AnalyzerLinkForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsM600(QObject* AOwner = nullptr);
};
