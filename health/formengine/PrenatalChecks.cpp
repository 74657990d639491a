#include "health/formengine/PrenatalChecks.h"

#include "health/formengine/AnswerRules.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/FormControls.h"
#include "platform/data/ClientDataSet.h"

namespace {
// The library's sources share one unit in a batch build: this file's names stay in `pnc`.
namespace pnc {

const SaveCheck kSignos[] = {
    {.kind = SaveCheck::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Talla", .message = "No se ha especificado un valor para la TALLA (en cms)",
     .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "PesoTalla",
     .message = "No se ha especificado un valor para el porcentaje de peso/Talla", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "Temperatura",
     .message = "No se ha especificado un valor para la TEMPERATURA (en c°)", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaCard",
     .message = "No se ha especificado un valor para la Frecuencia Cardiaca", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaResp",
     .message = "No se ha especificado un valor para la Frecuencia Respiratoria", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "PresionArtS",
     .message = "No se ha especificado un valor para la Presión Arterial (Sístole)", .when = "quince", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "PresionArtD",
     .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "quince", .unlessYes = "SinSignos"},
};

const SaveCheck kDosis[] = {
    {SaveCheck::NotNegative, "VacunaFiebreAm", "Valor de dosis para Fiebre Amarilla debe ser entre 0 y 1 dosis"},
    {.kind = SaveCheck::AtMost, .control = "VacunaFiebreAm",
     .message = "Valor de dosis para Fiebre Amarilla debe ser entre 0 y 1 dosis", .limit = 1},
    {SaveCheck::NotNegative, "VacunaTD", "Valor de dosis para TD debe ser entre 0 y 5 dosis"},
    {.kind = SaveCheck::AtMost, .control = "VacunaTD", .message = "Valor de dosis para TD debe ser entre 0 y 5 dosis", .limit = 5},
    {SaveCheck::NotNegative, "VacunaVPH", "Valor de dosis para VPH debe ser entre 0 y 3 dosis"},
    {.kind = SaveCheck::AtMost, .control = "VacunaVPH", .message = "Valor de dosis para VPH debe ser entre 0 y 3 dosis", .limit = 3},
    {.kind = SaveCheck::Rule, .control = "SemanaGestacion",
     .message = "El valor especificado para la semana de gestación es menor que la reportada en el control anterior",
     .rule = "semanaAnterior"},
};

const SaveCheck kSexualidadCodigos[] = {
    {SaveCheck::Required, "ActividadSexual", "No se ha especificado la condición de Actividad Sexual"},
    {SaveCheck::Required, "PlanificacionFamiliar", "No se ha especificado la condición de Planificación Familiar"},
    {SaveCheck::Required, "ConocimientosETS", "No se ha especificado la condición de Conocimiento ETS"},
    {SaveCheck::Required, "AntecedentesETS", "No se ha especificado la condición de Antecedentes ETS"},
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
};

const SaveCheck kPartoMenstruacion[] = {
    {.kind = SaveCheck::Rule, .control = "FUP",
     .message = "Valor de la fecha ultimo parto debe ser inferior por lo menos un mes a la fecha de la consulta ",
     .rule = "fupMes"},
    {.kind = SaveCheck::Rule, .control = "FUP",
     .message = "Valor de la fecha último parto debe ser inferior a la fecha de la última menstruacción", .rule = "fupFum"},
    {.kind = SaveCheck::Rule, .control = "FUM",
     .message = "Valor de la fecha última menstruación debe ser inferior a la fecha de la consulta ", .rule = "fumControl"},
};

const SaveCheck kMotivoPrimeraVez[] = {
    {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
    {SaveCheck::Required, "FechaPrimeraVezPreN", "No se ha especificado la fecha de la consulta de primera vez"},
};

const SaveCheck kCantidadesProductos[] = {
    {.kind = SaveCheck::Rule, .control = "CantidadEmbProl",
     .message = "la sumatoria de la cantidad de embarazos prolongados,partos prematuros y partos a términos no puede ser mayor "
                "a la sumatoria de los partos normales y cesareas ",
     .rule = "cantidades"},
    {.kind = SaveCheck::Rule, .control = "Producto", .rule = "productos"},
    {SaveCheck::FieldRules},
};

const AnswerRule kEmbarazosPrevios[] = {
    {"Embprolongado", "SI", RuleEffect::Enable, "CantidadEmbProl"},
    {"Embprolongado", "NO", RuleEffect::SetValue, "CantidadEmbProl", "0"},
    {"PartoPrem", "SI", RuleEffect::Enable, "CantidadPartPrem"},
    {"PartoPrem", "NO", RuleEffect::SetValue, "CantidadPartPrem", "0"},
    {"PartoTermino", "SI", RuleEffect::Enable, "CantidadPartTermino"},
    {"PartoTermino", "NO", RuleEffect::SetValue, "CantidadPartTermino", "0"},
};

const AnswerRule kSaludSexual[] = {
    {"ActividadSexual", "SI", RuleEffect::Enable, "CompanerosSexuales"},
    {"PlanificacionFamiliar", "SI", RuleEffect::Enable, "MetodoPlanUsado,TiempoUsoPlan"},
    {"AntecedentesETS", "SI", RuleEffect::Enable, "CuandoETS,AntecedenteETS"},
    {"VictimaMaltrato", "SI", RuleEffect::Enable, "DescripcionMaltrato,ParentescoMaltratador"},
    {"Citologia", "SI", RuleEffect::Enable, "FechaUltCito"},
    {"Citologia", "!SI", RuleEffect::Clear, "FechaUltCito"},
};

} // namespace pnc
} // namespace

namespace PrenatalChecks {

std::span<const SaveCheck> vitalSigns()
{
    return pnc::kSignos;
}

std::span<const SaveCheck> dosesAndWeeks()
{
    return pnc::kDosis;
}

std::span<const SaveCheck> sexualHealthAndCoding()
{
    return pnc::kSexualidadCodigos;
}

std::span<const SaveCheck> lastBirthAndPeriod()
{
    return pnc::kPartoMenstruacion;
}

std::span<const SaveCheck> reasonAndFirstVisit()
{
    return pnc::kMotivoPrimeraVez;
}

std::vector<SaveCheck> deliveryDate(const char* AControl)
{
    return {{.kind = SaveCheck::Rule, .control = AControl,
             .message = "La fecha probable del parto no puede ser inferior a la fecha de la consulta", .rule = "fppControl"},
            {.kind = SaveCheck::Rule, .control = AControl,
             .message = "La fecha probable del parto no puede ser inferior a la fecha de la última menstruación",
             .rule = "fppFum"}};
}

std::vector<SaveCheck> breastfeedingCounselling(const char* AControl)
{
    return {{.kind = SaveCheck::Rule, .control = AControl,
             .message = "La Fecha de consejería en lactancia materna no puede ser inferior a la fecha de Nacimiento",
             .rule = "lactanciaNacimiento"},
            {.kind = SaveCheck::Rule, .control = AControl,
             .message = "La Fecha de consejería en lactancia materna no puede ser mayor a la fecha Actual",
             .rule = "lactanciaActual"}};
}

std::span<const SaveCheck> countsProductsAndFields()
{
    return pnc::kCantidadesProductos;
}

std::span<const AnswerRule> pastPregnancyRules()
{
    return pnc::kEmbarazosPrevios;
}

std::span<const AnswerRule> sexualHealthRules()
{
    return pnc::kSaludSexual;
}

QString productsGap(QWidget* AForm, TClientDataSet& AHijos, double ASemanas)
{
    if (!AHijos.Active() || AHijos.IsEmpty())
        return QStringLiteral("No se ha especificado ningún producto");
    const bool latido = ASemanas >= 12;
    for (AHijos.First(); !AHijos.Eof(); AHijos.Next()) {
        if (FormHelpers::fieldText(&AHijos, QStringLiteral("Sexo")).trimmed().isEmpty())
            RaiseException(FormControls::control(AForm, QStringLiteral("SexoRN")),
                           QStringLiteral("No se ha especificado el sexo del producto"));
        TField* fcf = AHijos.FindField(QStringLiteral("FCF"));
        // A negative rate is no reading: it is refused like a missing one.
        if (latido && (!fcf || fcf->AsFloat() <= 0))
            RaiseException(FormControls::control(AForm, QStringLiteral("fcFetal")),
                           QStringLiteral("No se ha especificado la frecuencia cardiaca fetal"));
    }
    AHijos.First();
    return {};
}

} // namespace PrenatalChecks
