#include "health/diagnosticresults/frmDiagnosticResultsU411Unt.h"

#include "framework/formfoundation/FormRegistry.h"

namespace {

LinkProfile u411Profile()
{
    return LinkProfile{.code = QStringLiteral("U411"),
                       .caption = QStringLiteral("Interface U411"),
                       .areaLab = QStringLiteral("ORI"),
                       .analyzerName = QStringLiteral("U411"),
                       .processMs = 200,
                       .sendMs = 800,
                       .watchdogMs = 2000,
                       .watchdogSecs = 5,
                       .dialect = LinkDialect::U411,
                       .sends = false,
                       .answerPauseMs = 0,
                       .afterNakMs = 0,
                       .watchdogMode = WatchdogMode::Idle,
                       .truncateLog = true,
                       .outgoing = OutgoingPage::None,
                       .lamps = true};
}

} // namespace

TfrmDiagnosticResultsU411::TfrmDiagnosticResultsU411(QObject* AOwner) : AnalyzerLinkForm(u411Profile(), AOwner) {}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsU411);
