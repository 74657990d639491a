#include "payroll/payrollconcepts/frmPayrollConceptsPCtaUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/script/ScriptEngine.h"

namespace {

const ConceptScriptSpec kPCta{
    .formClass = QStringLiteral("TfrmPayrollConceptsPCta"),
    .loadMethod = QStringLiteral("getFormulaCuenta"),
    .saveMethod = QStringLiteral("ActualizarFormulaCuenta"),
    .option = QStringLiteral("CTA"),
    // What an account formula has to set, for a concept that has none yet.
    .emptyTemplate = {QStringLiteral("begin"), QStringLiteral("  CuentaId := ''; "), QStringLiteral("  CuentaEmp := ''; "),
                      QStringLiteral("end.")},
    .declare = TfrmPayrollConceptsPCta::declareNames,
};

} // namespace

TfrmPayrollConceptsPCta::TfrmPayrollConceptsPCta(QObject* AOwner) : ConceptScriptForm(kPCta, AOwner) {}

void TfrmPayrollConceptsPCta::declareNames(script::ScriptEngine& AEngine)
{
    for (const char* cuenta : {"CuentaId", "CuentaEmp"})
        AEngine.addVariable(QLatin1String(cuenta), QStringLiteral("String"), script::Value(QStringLiteral("110505.01")));
    for (const char* codigo : {"CargoId", "CodigoProy"})
        AEngine.addVariable(QLatin1String(codigo), QStringLiteral("String"), script::Value(QStringLiteral("001")));
    for (const char* tipo : {"TipoContrato", "TipoSalario"})
        AEngine.addVariable(QLatin1String(tipo), QStringLiteral("Integer"), script::Value(int64_t(1)));
}

QUORLA_REGISTER_FORM(TfrmPayrollConceptsPCta);
