#include "health/diagnosticresults/frmDiagnosticResultsXN20Unt.h"

#include "framework/formfoundation/FormRegistry.h"

namespace {

LinkProfile xn20Profile()
{
    return LinkProfile{.code = QStringLiteral("XN20"),
                       .caption = QStringLiteral("Interface XN-20 / XN-10"),
                       .areaLab = QStringLiteral("HEM"),
                       .analyzerName = QStringLiteral("XN-20"),
                       .processMs = 1100,
                       .dialect = LinkDialect::Xn20,
                       .sends = false,
                       .outgoing = OutgoingPage::None,
                       .transport = LinkTransport::TcpRecords,
                       .pageCaption = QStringLiteral(" Interface XN-20 / XN-10"),
                       .recordStyle = {.logAck = false, .end = 3, .wholeRecord = true},
                       .keepProcessing = true};
}

} // namespace

TfrmDiagnosticResultsXN20::TfrmDiagnosticResultsXN20(QObject* AOwner) : AnalyzerLinkForm(xn20Profile(), AOwner) {}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsXN20);
