#include "health/diagnosticresults/frmDiagnosticResultsC311Unt.h"

#include "framework/formfoundation/FormRegistry.h"

namespace {

LinkProfile c311()
{
    return LinkProfile{.code = QStringLiteral("C311"),
                       .caption = QStringLiteral("Interface C311"),
                       .areaLab = QStringLiteral("QUI"),
                       .analyzerName = QStringLiteral("cobas c 311"),
                       .processMs = 1100,
                       .sendMs = 800,
                       .watchdogMs = 2000,
                       .watchdogSecs = 6};
}

} // namespace

TfrmDiagnosticResultsC311::TfrmDiagnosticResultsC311(QObject* AOwner) : AnalyzerLinkForm(c311(), AOwner) {}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsC311);
