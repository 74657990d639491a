#pragma once
// Rows the youth and adult visits lay out alike, joined into each visit's layout table
// (joinRows) between its own rows; they carry the group they belong to, or belong to the
// group their record opened last.
#include "health/formengine/ChronicCodes.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/preventionforms/common/PreventionCodes.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace VisitRows {

using RK = LayoutKind;

// The rest of " Información Personal " after the education level.
inline constexpr LayoutRow kDatosPersonales[] = {
    {RK::List, "PertenenciaEtnica", "Pertenencia Étnica * :", ChronicCodes::kPertenenciaEtnica, 3},
    {RK::List, "EstadoCivil", "Estado Civil * :", ChronicCodes::kEstadoCivil, 3},
    {RK::List, "NivelSocioeconomico", "Nivel Socioeconómico * :", ChronicCodes::kNivelSocioeconomico, 3},
    {RK::UpperText, "Procedencia", "Procedencia * :", nullptr, 3},
};

// The page of the family: its history and its medical antecedents (the group "Familiares").
inline constexpr LayoutRow kHistoriaFamiliar[] = {
    {RK::Page, "tsFamiliares", "2. Antecedentes Familiares"},
    {RK::Group, "gbHistoriaFamiliar", " Historia Familiar "},
    {RK::UpperText, "NombresMadre", "Nombre Madre :", nullptr, 3},
    {RK::UpperText, "ApellidosMadre", "Apellidos Madre :", nullptr, 3},
    {RK::UpperText, "OcupacionMadre", "Ocupación Madre :", nullptr, 3},
    {RK::UpperText, "EstudioMadre", "Escolaridad :", nullptr, 3},
    {RK::UpperText, "NombresPadre", "Nombre Padre :", nullptr, 3},
    {RK::UpperText, "ApellidosPadre", "Apellidos Padre :", nullptr, 3},
    {RK::UpperText, "OcupacionPadre", "Ocupación Padre :", nullptr, 3},
    {RK::UpperText, "EstudioPadre", "Escolaridad :", nullptr, 3},
    {RK::UpperText, "AutoridadHogar", "Figura de Autoridad en el Hogar :", nullptr, 3},
    {RK::Choice, "SituacionEconomica", "Situación Económica :", "Dependencia Económica=DE|Responsabilidad Económica=RE", 3, 0,
     nullptr, 2},
    {RK::Choice, "RelacionFamiliar", "Relación familiar :", PreventionCodes::kBuenaRegularMala, 3, 0, nullptr, 3},
    {RK::Choice, "ComunicacionFamiliar", "Comunicación familiar :", PreventionCodes::kBuenaRegularMala, 3, 0, nullptr, 3},
    {RK::Group, "Familiares", " Antecedentes Médicos Familiares "},
    {RK::Check, "ConvulsionesFam", "Convulsiones", nullptr, 3},
    {RK::Check, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 3},
    {RK::Check, "AlcoholismoFam", "Alcoholismo", nullptr, 3},
    {RK::Check, "DrogadiccionFam", "Drogadicción", nullptr, 3},
    {RK::Check, "TrastornosMetabolicosFam", "Trastornos Metabolismo Lípidos", nullptr, 3},
    {RK::Check, "TabaquismoFam", "Tabaquismo", nullptr, 3},
    {RK::Check, "HiperlipidemiasFam", "Hiperlipidemias", nullptr, 3},
    {RK::Check, "InfartoMenor50Fam", "Infartos a menores de 50 años", nullptr, 3},
    {RK::Check, "CancerSenoFam", "Antecedentes Cancer :  Seno", nullptr, 3},
    {RK::Check, "CancerOvarioFam", "Ovario", nullptr, 3},
    {RK::Check, "CancerUteroFam", "Útero", nullptr, 3},
    {RK::Check, "CancercervixFam", "Cervix", nullptr, 3},
    {RK::Check, "CancerProstataFam", "Próstata", nullptr, 3},
    {RK::Check, "CancerEstomagoFam", "Estomago", nullptr, 3},
    {RK::Check, "CancerColonFam", "Colo Rectal", nullptr, 3},
    {RK::Memo, "OtrosAntecedentesFam", "Otros Anteced Familiares :", nullptr, 3},
};

// The patient's own cancers, in the personal group, then its free text.
inline constexpr LayoutRow kCancerPersonal[] = {
    {RK::Check, "CancerSeno", "Antecedentes Cancer :  Seno", nullptr, 3},
    {RK::Check, "CancerOvario", "Ovario", nullptr, 3},
    {RK::Check, "CancerUtero", "Útero", nullptr, 3},
    {RK::Check, "CancerCervix", "Cervix", nullptr, 3},
    {RK::Check, "CancerProstata", "Próstata", nullptr, 3},
    {RK::Check, "CancerEstomago", "Estomago", nullptr, 3},
    {RK::Check, "CancerColor", "Colo Rectal", nullptr, 3},
    {RK::Memo, "OtrosAntecedentesPer", "Otros Antecedentes :", nullptr, 3},
};

// The diagnosis page's closing rows, after the coded diagnoses.
inline constexpr LayoutRow kCierreDiagnostico[] = {
    {RK::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {RK::List, "CausaExtConsulta", "Causa Externa * :", nullptr, 2},
    {RK::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
};

// The checks both visits make of the patient's data, of the family and of the diagnosis.
inline constexpr SaveCheck kChecksPaciente[] = {
    {SaveCheck::Required, "Ocupacion", "No se ha especificado la Ocupación del paciente"},
    {SaveCheck::Required, "NivelEducativo", "No se ha especificado el Nivel Educativo"},
    {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
    {SaveCheck::Required, "SituacionEconomica", "No se ha especificado la Situación Económica"},
    {SaveCheck::Required, "RelacionFamiliar", "No se ha especificado la Relación Familiar"},
    {SaveCheck::Required, "ComunicacionFamiliar", "No se ha especificado la Comunicación Familiar"},
};
inline constexpr SaveCheck kChecksDiagnostico[] = {
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
    // Each section raises on its own control.
    {.kind = SaveCheck::Rule, .control = "Familiares", .rule = "secciones"},
};

// One table of checks from several, in order.
inline std::vector<SaveCheck> joinChecks(std::initializer_list<std::span<const SaveCheck>> parts)
{
    std::vector<SaveCheck> out;
    for (std::span<const SaveCheck> p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace VisitRows
