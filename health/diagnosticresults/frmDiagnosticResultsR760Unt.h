#pragma once
// The RT-7600S: records without frames over TCP, kept in the views between
// transmissions; a query's reply waits in the outgoing view and goes out as one block.
// The mini VIDAS speaks the same line and records under its own name.
#include "health/diagnosticresults/link/AnalyzerLinkForm.h"

// The profile of an analyzer of this line: its code, caption and model name (the
// pages say " Interface " and " Host -> " with it).
LinkProfile rt7600Profile(const QString& code, const QString& caption, const QString& model);

class TfrmDiagnosticResultsR760 : public AnalyzerLinkForm {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsR760(QObject* AOwner = nullptr);
};
