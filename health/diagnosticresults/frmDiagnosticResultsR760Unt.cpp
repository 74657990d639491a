#include "health/diagnosticresults/frmDiagnosticResultsR760Unt.h"

#include "framework/formfoundation/FormRegistry.h"

LinkProfile rt7600Profile(const QString& code, const QString& caption, const QString& model)
{
    return LinkProfile{.code = code,
                       .caption = caption,
                       .areaLab = QStringLiteral("QUI"),
                       .analyzerName = model,
                       .dialect = LinkDialect::Rt7600,
                       .transport = LinkTransport::TcpRecords,
                       .pageCaption = QStringLiteral(" Interface ") + model,
                       .outgoingTitle = model,
                       .atTransmissionEnd = true,
                       .errorPrefix = QStringLiteral("Error: ")};
}

TfrmDiagnosticResultsR760::TfrmDiagnosticResultsR760(QObject* AOwner)
    : AnalyzerLinkForm(rt7600Profile(QStringLiteral("R760"), QStringLiteral("Interface RT-7600S"), QStringLiteral("RT-7600S")),
                       AOwner)
{
}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsR760);
