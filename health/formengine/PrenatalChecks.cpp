#include "health/formengine/PrenatalChecks.h"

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
        if (latido && (!fcf || fcf->AsFloat() == 0))
            RaiseException(FormControls::control(AForm, QStringLiteral("fcFetal")),
                           QStringLiteral("No se ha especificado la frecuencia cardiaca fetal"));
    }
    AHijos.First();
    return {};
}

} // namespace PrenatalChecks
