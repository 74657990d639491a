#pragma once
// Rows the youth and adult visits lay out alike, joined into each visit's layout table
// (joinRows) between its own rows; they carry the group they belong to, or belong to the
// group their record opened last.
#include "health/formengine/ChronicCodes.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/preventionforms/common/PreventionCodes.h"

namespace VisitRows {

using RK = LayoutKind;

// The rest of " Información Personal " after the education level.
inline constexpr LayoutRow kDatosPersonales[] = {
    {RK::List, "PertenenciaEtnica", "Pertenencia Étnica * :", ChronicCodes::kPertenenciaEtnica, 3},
    {RK::List, "EstadoCivil", "Estado Civil * :", ChronicCodes::kEstadoCivil, 3},
    {RK::List, "NivelSocioeconomico", "Nivel Socioeconómico * :", ChronicCodes::kNivelSocioeconomico, 3},
    {RK::UpperText, "Procedencia", "Procedencia * :", nullptr, 3},
};

// The page of the family, before its two groups.
inline constexpr LayoutRow kPaginaFamiliar[] = {
    {RK::Page, "tsFamiliares", "2. Antecedentes Familiares"},
};

// The family's history: the parents, the authority and how the family gets along.
inline constexpr LayoutRow kHistoriaFamiliar[] = {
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
};

// The family's medical antecedents (the group "Familiares", assessed by ValoradoAntFam).
inline constexpr LayoutRow kAntecedentesFamiliares[] = {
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

// The adult's and the family-planning patient's own pathologies, in the personal group.
inline constexpr LayoutRow kPatologicosPat[] = {
    {RK::Check, "ProblemasPielPat", "Problemas de Piel", nullptr, 3},
    {RK::Check, "ConvulsionesPat", "Convulsiones", nullptr, 3},
    {RK::Check, "AuditivosPat", "Auditivos", nullptr, 3},
    {RK::Check, "OcularesPat", "Oculares", nullptr, 3},
    {RK::Check, "RespiratoriosPat", "Respiratorios", nullptr, 3},
    {RK::Check, "IntoxicacionesPat", "IntoxicacionesPat", nullptr, 3},
    {RK::Check, "CardiacosPat", "Cardiacos", nullptr, 3},
    {RK::Check, "CirculatoriosPat", "Circulatorios", nullptr, 3},
    {RK::Check, "HematologicosPat", "Hematológicos", nullptr, 3},
    {RK::Check, "AlergicosPat", "Alérgicos", nullptr, 3},
    {RK::Check, "VenereosPat", "Venereos", nullptr, 3},
    {RK::Check, "QuirurgicosPat", "Quirúrgicos", nullptr, 3},
};

// The vaccines the patient tells of, in the personal group.
inline constexpr LayoutRow kVacunasTexto[] = {
    {RK::UpperText, "VacunaFiebreAm", "Fiebre Amarilla :", nullptr, 3},
    {RK::UpperText, "VacunaTD", "TD :", nullptr, 3},
    {RK::UpperText, "VacunaVPH", "VPH :", nullptr, 3},
};

// The group " Maltrato ": whether the patient is or was maltreated, by whom, and the help wanted.
inline constexpr LayoutRow kMaltrato[] = {
    {RK::Group, "gbMaltrato", " Maltrato "},
    {RK::Choice, "VictimaMaltrato", "Alguna vez ha sido victima de maltrato :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {RK::Text, "DescripcionMaltrato", "Cuál :", nullptr, 3, 0, nullptr, 0, true},
    {RK::Text, "ParentescoMaltratador", "Parentesco del Maltratador :", nullptr, 3, 0, nullptr, 0, true},
    {RK::Choice, "RiesgoMaltratador", "Se siente en riesgo con la persona que la maltrata :", PreventionCodes::kSiNo, 3, 0,
     nullptr, 2},
    {RK::Choice, "DeseaAyudaMaltrato", "Desea ayuda :", PreventionCodes::kSiNo, 3, 0, nullptr, 2},
    {RK::List, "VictimaMatrato", "Está siendo maltratada actualmente :", PreventionCodes::kMaltratoActual, 3},
    {RK::List, "ViolenciaSexual", "Es Victima de violencia sexual :", "SI=1|NO=2|No Evaluado=21", 3},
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

// The adult and the family-planning records name the family's cervix box with a capital letter.
inline constexpr LayoutChange kCervixFamiliar[] = {
    {LayoutOp::Remove, "CancercervixFam"},
    {LayoutOp::Insert, "CancerUteroFam", {RK::Check, "CancerCervixFam", "Cervix", nullptr, 3}},
};

// The diagnosis page's closing rows, after the coded diagnoses.
inline constexpr LayoutRow kCierreDiagnostico[] = {
    {RK::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {RK::List, "CausaExtConsulta", "Causa Externa * :", nullptr, 2},
    {RK::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
};

// The checks both visits make of the diagnosis (the patient's data and the family's are
// patientAndFamilyChecks).
inline constexpr SaveCheck kChecksDiagnostico[] = {
    {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
    {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
    {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
    {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
    // Each section raises on its own control.
    {.kind = SaveCheck::Rule, .control = "Familiares", .rule = "secciones"},
};

} // namespace VisitRows
