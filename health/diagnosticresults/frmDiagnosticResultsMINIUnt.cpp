#include "health/diagnosticresults/frmDiagnosticResultsMINIUnt.h"

#include "framework/formfoundation/FormRegistry.h"

namespace {

LinkProfile miniProfile()
{
    return LinkProfile{.code = QStringLiteral("MINI"),
                       .caption = QStringLiteral("mini VIDAS"),
                       .areaLab = QStringLiteral("QUI"),
                       .analyzerName = QStringLiteral("mini VIDAS"),
                       .dialect = LinkDialect::Rt7600,
                       .transport = LinkTransport::TcpRecords,
                       .pageCaption = QStringLiteral(" Interface mini VIDAS"),
                       .outgoingTitle = QStringLiteral("mini VIDAS"),
                       .atTransmissionEnd = true,
                       .errorPrefix = QStringLiteral("Error: ")};
}

} // namespace

TfrmDiagnosticResultsMINI::TfrmDiagnosticResultsMINI(QObject* AOwner) : AnalyzerLinkForm(miniProfile(), AOwner) {}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsMINI);
