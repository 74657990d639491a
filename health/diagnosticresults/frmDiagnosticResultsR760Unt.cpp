#include "health/diagnosticresults/frmDiagnosticResultsR760Unt.h"

#include "framework/formfoundation/FormRegistry.h"

namespace {

LinkProfile r760Profile()
{
    return LinkProfile{.code = QStringLiteral("R760"),
                       .caption = QStringLiteral("Interface RT-7600S"),
                       .areaLab = QStringLiteral("QUI"),
                       .analyzerName = QStringLiteral("RT-7600S"),
                       .dialect = LinkDialect::Rt7600,
                       .transport = LinkTransport::TcpRecords,
                       .pageCaption = QStringLiteral(" Interface RT-7600S"),
                       .outgoingTitle = QStringLiteral("RT-7600S"),
                       .atTransmissionEnd = true,
                       .errorPrefix = QStringLiteral("Error: ")};
}

} // namespace

TfrmDiagnosticResultsR760::TfrmDiagnosticResultsR760(QObject* AOwner) : AnalyzerLinkForm(r760Profile(), AOwner) {}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsR760);
