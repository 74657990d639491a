#include "health/diagnosticresults/frmDiagnosticResultsMINIUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "health/diagnosticresults/frmDiagnosticResultsR760Unt.h"

TfrmDiagnosticResultsMINI::TfrmDiagnosticResultsMINI(QObject* AOwner)
    : AnalyzerLinkForm(rt7600Profile(QStringLiteral("MINI"), QStringLiteral("mini VIDAS"), QStringLiteral("mini VIDAS")),
                       AOwner)
{
}

QUORLA_REGISTER_FORM(TfrmDiagnosticResultsMINI);
