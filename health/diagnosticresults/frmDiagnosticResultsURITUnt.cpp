#include "health/diagnosticresults/frmDiagnosticResultsURITUnt.h"

#include "framework/formfoundation/FormRegistry.h"

namespace {

LinkProfile uritProfile()
{
    return LinkProfile{.code = QStringLiteral("URIT"),
                       .caption = QStringLiteral("Interface URIT 2900"),
                       .areaLab = QStringLiteral("HEM"),
                       .analyzerName = QStringLiteral("URIT 2900"),
                       .processMs = 200,
                       .sendMs = 800,
                       .watchdogMs = 2000,
                       .watchdogSecs = 5,
                       .dialect = LinkDialect::Urit,
                       .sends = false,
                       .answerPauseMs = 0,
                       .afterNakMs = 0,
                       .watchdogMode = WatchdogMode::Idle,
                       .truncateLog = true,
                       .worker = true,
                       .outgoing = OutgoingPage::None,
                       .lamps = true,
                       .missingName = QStringLiteral("URIT 2900")};
}

} // namespace

TfrmDiagnosticResultsURIT::TfrmDiagnosticResultsURIT(QObject* AOwner) : AnalyzerLinkForm(uritProfile(), AOwner) {}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsURIT);
