#include "health/diagnosticresults/frmDiagnosticResultsP125Unt.h"

#include "framework/formfoundation/FormRegistry.h"

namespace {

LinkProfile p125Profile()
{
    return LinkProfile{.code = QStringLiteral("P125"),
                       .caption = QStringLiteral("Interface PPC 125"),
                       .areaLab = QStringLiteral("QUI"),
                       .analyzerName = QStringLiteral("PPC 125"),
                       .dialect = LinkDialect::A15,
                       .answerPauseMs = 100,
                       .afterNakMs = 0,
                       .recordPerFrame = true,
                       .yieldOnEnq = false,
                       .transport = LinkTransport::TcpFrames,
                       .pageCaption = QStringLiteral(" Interface PPC 125"),
                       .outgoingTitle = QStringLiteral("PPC 125"),
                       .atTransmissionEnd = true};
}

} // namespace

TfrmDiagnosticResultsP125::TfrmDiagnosticResultsP125(QObject* AOwner) : AnalyzerLinkForm(p125Profile(), AOwner) {}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsP125);
