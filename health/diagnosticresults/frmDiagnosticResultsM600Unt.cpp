#include "health/diagnosticresults/frmDiagnosticResultsM600Unt.h"

#include "framework/formfoundation/FormRegistry.h"

namespace {

LinkProfile m600Profile()
{
    return LinkProfile{.code = QStringLiteral("M600"),
                       .caption = QStringLiteral("Maglumi 600"),
                       .areaLab = QStringLiteral("ESP"),
                       .analyzerName = QStringLiteral("Maglumi 600"),
                       .dialect = LinkDialect::Maglumi,
                       .transport = LinkTransport::TcpRecords,
                       .pageCaption = QStringLiteral(" Interface M600 "),
                       .outgoingTitle = QStringLiteral("M600"),
                       .recordStyle = {.ackLine = false, .ackAfterEnd = true},
                       .atTransmissionEnd = true,
                       .views = false,
                       .errorPrefix = QStringLiteral("Error: ")};
}

} // namespace

TfrmDiagnosticResultsM600::TfrmDiagnosticResultsM600(QObject* AOwner) : AnalyzerLinkForm(m600Profile(), AOwner) {}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsM600);
