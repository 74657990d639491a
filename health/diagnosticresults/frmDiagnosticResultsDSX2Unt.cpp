#include "health/diagnosticresults/frmDiagnosticResultsDSX2Unt.h"

#include "framework/formfoundation/FormRegistry.h"

namespace {

LinkProfile dsx2Profile()
{
    return LinkProfile{.code = QStringLiteral("DSX2"),
                       .caption = QStringLiteral("Interface DSX/2"),
                       .areaLab = QStringLiteral("HEM"),
                       .analyzerName = QStringLiteral("DSX/2"),
                       .processMs = 3000,
                       .dialect = LinkDialect::Dsx2,
                       .sends = false,
                       .outgoing = OutgoingPage::None,
                       .transport = LinkTransport::TcpRecords,
                       .pageCaption = QStringLiteral(" Interface DSX/2"),
                       .keepProcessing = true,
                       .wholeBlocks = true};
}

} // namespace

TfrmDiagnosticResultsDSX2::TfrmDiagnosticResultsDSX2(QObject* AOwner) : AnalyzerLinkForm(dsx2Profile(), AOwner) {}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsDSX2);
