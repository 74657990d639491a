#include "health/diagnosticresults/frmDiagnosticResultsArchUnt.h"

#include "framework/formfoundation/FormRegistry.h"

namespace {

LinkProfile archProfile()
{
    return LinkProfile{.code = QStringLiteral("Arch"),
                       .caption = QStringLiteral("Interface Architect"),
                       .areaLab = QStringLiteral("ESP"),
                       .analyzerName = QStringLiteral("ARCHITECT"),
                       .processMs = 200,
                       .sendMs = 250,
                       .watchdogMs = 2000,
                       .watchdogSecs = 10,
                       .dialect = LinkDialect::Architect,
                       .answerPauseMs = 0,
                       .afterNakMs = 0,
                       .watchdogMode = WatchdogMode::WhileSending,
                       .recordPerFrame = true,
                       .yieldOnEnq = false,
                       .outgoing = OutgoingPage::ReadOnly,
                       .missingName = QStringLiteral("Architect")};
}

} // namespace

TfrmDiagnosticResultsArch::TfrmDiagnosticResultsArch(QObject* AOwner) : AnalyzerLinkForm(archProfile(), AOwner) {}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsArch);
