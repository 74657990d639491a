#include "payroll/payrollconcepts/frmPayrollConceptsProcUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Currency.h"
#include "platform/script/ScriptEngine.h"

#include <QDateTime>

namespace {

// Kinds of the values, with the type the script sees.
enum class Kind { Money, Whole, Flag, Day, Text };

struct Variable {
    const char* name;
    Kind kind;
    int number;          // Whole: the test value
    const char* text;    // Text: the test value
};

// The contract's values carry those of a sample contract; only their names and kinds
// matter to the check.
const Variable kVariables[] = {
    {"Cantidad", Kind::Money, 0, nullptr},          {"ValorBase", Kind::Money, 0, nullptr},
    {"ValorTotal", Kind::Money, 0, nullptr},        {"Sueldo", Kind::Whole, 1000000, nullptr},
    {"DiasLaboral", Kind::Whole, 0, nullptr},       {"DiasVacacion", Kind::Whole, 0, nullptr},
    {"DiasVacDinero", Kind::Whole, 0, nullptr},     {"DiasLabMes", Kind::Whole, 0, nullptr},
    {"DiasAusencia", Kind::Whole, 0, nullptr},      {"SalarioMin", Kind::Whole, 500000, nullptr},
    {"SubsidioTrans", Kind::Whole, 50000, nullptr}, {"ValorUVT", Kind::Whole, 20000, nullptr},
    {"EsFinMes", Kind::Flag, 0, nullptr},           {"EnVacacion", Kind::Flag, 0, nullptr},
    {"TipoLiqId", Kind::Whole, 1, nullptr},         {"DiasEnVac", Kind::Whole, 15, nullptr},
    {"DiasVacLiquida", Kind::Whole, 15, nullptr},   {"FechaIni", Kind::Day, 0, nullptr},
    {"FechaFin", Kind::Day, 0, nullptr},            {"FechaIngreso", Kind::Day, 0, nullptr},
    {"DiasContrato", Kind::Whole, 360, nullptr},    {"DiasContratoMes", Kind::Whole, 30, nullptr},
    {"DiasContratoSem", Kind::Whole, 180, nullptr}, {"DiasContratoAno", Kind::Whole, 360, nullptr},
    {"DiasContratoAnoAnt", Kind::Whole, 360, nullptr}, {"DiasNoContrato", Kind::Whole, 0, nullptr},
    {"DiasNoContratoMes", Kind::Whole, 0, nullptr}, {"DiasNoContratoAno", Kind::Whole, 0, nullptr},
    {"DiasNoContratoSem", Kind::Whole, 0, nullptr}, {"ValorEmpresa", Kind::Whole, 0, nullptr},
    {"CargoId", Kind::Text, 0, "001"},              {"IndSueldoVar", Kind::Text, 0, "N"},
    {"IndPension", Kind::Text, 0, "N"},             {"IndSubTrans", Kind::Text, 0, "N"},
    {"TipoContrato", Kind::Whole, 1, nullptr},      {"TipoSalario", Kind::Whole, 1, nullptr},
    {"ClaseRiesgo", Kind::Whole, 1, nullptr},       {"TarifaRiesgo", Kind::Whole, 1, nullptr},
    {"Antiguedad", Kind::Whole, 0, nullptr},        {"Antiguedad30", Kind::Whole, 0, nullptr},
    {"EntidadId", Kind::Whole, 1, nullptr},         {"EntidadEPS", Kind::Whole, 1, nullptr},
    {"EntidadEFP", Kind::Whole, 1, nullptr},        {"EntidadCES", Kind::Whole, 1, nullptr},
    {"EntidadCCF", Kind::Whole, 1, nullptr},        {"EntidadARP", Kind::Whole, 1, nullptr},
    {"ValorCont1", Kind::Whole, 1000, nullptr},     {"ValorCont2", Kind::Whole, 1000, nullptr},
    {"ValorCont3", Kind::Whole, 1000, nullptr},     {"ValorCont4", Kind::Whole, 1000, nullptr},
    {"ValorCont5", Kind::Whole, 1000, nullptr},     {"DatoCont1", Kind::Text, 0, "1"},
    {"DatoCont2", Kind::Text, 0, "2"},              {"DatoCont3", Kind::Text, 0, "3"},
    {"DatoCont4", Kind::Text, 0, "4"},              {"DatoCont5", Kind::Text, 0, "5"},
    {"LiquidaLog", Kind::Text, 0, ""},
};

// The server's routines, declared exactly as it declares them.
const char* const kFunctions[] = {
    "function HistoricoConcepto(Conceptos : Variant; Meses : Integer):Currency;",
    "function TotalDevengadoPer():Currency;",
    "function TotalDevengadoMes():Currency;",
    "function TotalConceptoPla(Conceptos : Variant):Currency;",
    "function TotalConceptoPer(Conceptos : Variant):Currency;",
    "function TotalConceptoMes(Conceptos : Variant):Currency;",
    "function TotalAusencias(Conceptos : Variant):Integer;",
    "function HistoricoAusencias(Conceptos : Variant; Meses : Integer):Integer;",
    "function SueldoPromedio(Meses : Integer):Integer;",
    "function PromedioConcepto(Conceptos : Variant; Meses : Integer):Currency;",
    "function ParametroAnual(Parametro : String):Currency;",
};

const ConceptScriptSpec kProc{
    .formClass = QStringLiteral("TfrmPayrollConceptsProc"),
    .loadMethod = QStringLiteral("getFormulaConcepto"),
    .saveMethod = QStringLiteral("ActualizarFormulaConcepto"),
    .option = QStringLiteral("PRC"),
    .emptyTemplate = {},
    .declare = TfrmPayrollConceptsProc::declareNames,
};

} // namespace

TfrmPayrollConceptsProc::TfrmPayrollConceptsProc(QObject* AOwner) : ConceptScriptForm(kProc, AOwner) {}

void TfrmPayrollConceptsProc::declareNames(script::ScriptEngine& AEngine)
{
    const QDateTime today(Clock::instance().now().date(), QTime(0, 0));
    for (const Variable& v : kVariables) {
        const QString name = QLatin1String(v.name);
        switch (v.kind) {
        case Kind::Money:
            AEngine.addVariable(name, QStringLiteral("Currency"), script::Value(Currency()));
            break;
        case Kind::Whole:
            AEngine.addVariable(name, QStringLiteral("Integer"), script::Value(int64_t(v.number)));
            break;
        case Kind::Flag:
            AEngine.addVariable(name, QStringLiteral("Boolean"), script::Value(false));
            break;
        case Kind::Day:
            AEngine.addVariable(name, QStringLiteral("TDateTime"), script::Value::dateTime(today));
            break;
        case Kind::Text:
            AEngine.addVariable(name, QStringLiteral("String"), script::Value(QString::fromUtf8(v.text)));
            break;
        }
    }
    // Only declared: the check never calls them.
    for (const char* declaration : kFunctions)
        AEngine.addFunction(QLatin1String(declaration), [](script::ScriptCall&) { return script::Value(); });
}

QUORLA_REGISTER_FORM(TfrmPayrollConceptsProc);
