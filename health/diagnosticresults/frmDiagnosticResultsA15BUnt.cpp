#include "health/diagnosticresults/frmDiagnosticResultsA15BUnt.h"

#include "framework/formfoundation/FormRegistry.h"

namespace {

LinkProfile a15bProfile()
{
    return LinkProfile{.code = QStringLiteral("A15B"),
                       .caption = QStringLiteral("Interface A15"),
                       .areaLab = QStringLiteral("QUI"),
                       .analyzerName = QStringLiteral("A15"),
                       .processMs = 1100,
                       .sendMs = 1200,
                       .watchdogMs = 2000,
                       .watchdogSecs = 5,
                       .dialect = LinkDialect::A15,
                       .answerPauseMs = 200,
                       .afterNakMs = 0,
                       .watchdogMode = WatchdogMode::Idle,
                       .yieldOnEnq = false,
                       .worker = true,
                       .ringNotice = true};
}

} // namespace

TfrmDiagnosticResultsA15B::TfrmDiagnosticResultsA15B(QObject* AOwner) : AnalyzerLinkForm(a15bProfile(), AOwner) {}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsA15B);
