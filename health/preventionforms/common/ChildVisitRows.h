#pragma once
// Rows the child visits (growth and development, newborn care) lay out alike, joined
// into each visit's layout table (joinRows) between its own rows, and what else the two
// share: the vaccine rows' colours and the patient row a new visit starts from.
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "health/preventionforms/common/PreventionCodes.h"

#include <QRgb>

class QWidget;
class TClientDataSet;

namespace ChildVisitRows {

using CK = LayoutKind;

// " Información Personal " of the first page.
inline constexpr LayoutRow kInformacionPersonal[] = {
    {CK::Group, "gbPersonal", " Información Personal "},
    {CK::List, "PertenenciaEtnica", "Pertenencia Etnica * :", PreventionCodes::kPertenenciaEtnica, 1},
    {CK::List, "NivelSocioEconomico", "Nivel Socio Económico :", PreventionCodes::kNivelSocioEconomico, 1},
    {CK::Text, "Procedencia", "Procedencia :", nullptr, 1},
    {CK::List, "NivelEducativo", "Nivel Educativo * :", PreventionCodes::kNivelEducativo, 1},
};

// The family's medical and cancer history.
inline constexpr LayoutRow kAntecedentesFamiliares[] = {
    {CK::Group, "gbFamiliares", " Antecedentes Médicos Familiares "},
    {CK::Check, "HipertensionFam", "Hipertensión", nullptr, 1},
    {CK::Check, "DiabetesFam", "Diabetes", nullptr, 1},
    {CK::Check, "AsmaFam", "Asma", nullptr, 1},
    {CK::Check, "CardiopatiaFam", "Cardiopatías", nullptr, 1},
    {CK::Check, "EnferMentalesFam", "Enfermedades Mentales", nullptr, 1},
    {CK::Check, "ConvulsionesFam", "Convulsiones", nullptr, 1},
    {CK::Check, "TuberculosisFam", "Tuberculosis", nullptr, 1},
    {CK::Check, "AlcoholismoFam", "Alcoholismo", nullptr, 1},
    {CK::Group, "gbCancerFam", "Antecedentes Cancer :"},
    {CK::Check, "CancerSenoFam", "Seno", nullptr, 1},
    {CK::Check, "CancerUteroFam", "Útero", nullptr, 1},
    {CK::Check, "CancerEstomagoFam", "Estomago", nullptr, 1},
    {CK::Check, "CancerColonFam", "Colo Rectal", nullptr, 1},
    {CK::Check, "LeucemiaFam", "Leucemia", nullptr, 1},
    {CK::Memo, "OtrosAntecedentesFam", "Otros Anteced Familiares :", nullptr, 1},
};

// The mother (looked up by her document) and the father.
inline constexpr LayoutRow kPadres[] = {
    {CK::Group, "gbMadre", " Datos de la Madre "},
    {CK::Text, "CedulaMadre", "Documento de la Madre :", nullptr, 1, 140},
    {CK::UpperText, "NombresMadre", "Nombres :", nullptr, 1},
    {CK::UpperText, "ApellidosMadre", "Apellidos :", nullptr, 1},
    {CK::Number, "EdadMadre", "Edad :", nullptr, 1, 80},
    {CK::Text, "OcupacionMadre", "Ocupación :", nullptr, 1},
    {CK::Text, "EstudioMadre", "Escolaridad :", nullptr, 1},
    {CK::Group, "gbPadre", " Datos del Padre "},
    {CK::UpperText, "NombrePadre", "Nombres y Apellidos :", nullptr, 1},
    {CK::Number, "EdadPadre", "Edad :", nullptr, 1, 80},
    {CK::Text, "OcupacionPadre", "Ocupación :", nullptr, 1},
    {CK::Text, "EstudioPadre", "Escolaridad :", nullptr, 1},
};

// The main diagnosis and its type, the three related ones, each with its name.
inline constexpr LayoutRow kDiagnosticos[] = {
    {CK::Group, "gbDiagnostico", " Diagnósticos "},
    {CK::Lookup, "DiagnosticoPpal", "Diagnóstico Principal * :", nullptr, 1, 100},
    {CK::Label, "NomDiagnosticoPpal", nullptr, nullptr, 1},
    {CK::List, "TipoDiagnostico", "Tipo Diagnóstico Principal * :", PreventionCodes::kTipoDiagnostico, 1},
    {CK::Lookup, "DiagnosticoRel1", "Diagnóstico Relacionado 1 :", nullptr, 1, 100},
    {CK::Label, "NomDiagnosticoRel1", nullptr, nullptr, 1},
    {CK::Lookup, "DiagnosticoRel2", "Diagnóstico Relacionado 2 :", nullptr, 1, 100},
    {CK::Label, "NomDiagnosticoRel2", nullptr, nullptr, 1},
    {CK::Lookup, "DiagnosticoRel3", "Diagnóstico Relacionado 3 :", nullptr, 1, 100},
    {CK::Label, "NomDiagnosticoRel3", nullptr, nullptr, 1},
};

// The seven advice memos, in the order of their template numbers.
inline constexpr LayoutRow kConsejeria[] = {
    {CK::Group, "gbConsejeria", " Recomendaciones "},
    {CK::Memo, "Recomendaciones", "Recomendaciones :", nullptr, 1},
    {CK::Memo, "ConsultaControl", "Consulta de Control :", nullptr, 1},
    {CK::Memo, "CuandoVolver", "Cuándo Volver :", nullptr, 1},
    {CK::Memo, "MedidasPreventivas", "Medidas Preventivas :", nullptr, 1},
    {CK::Memo, "Tratamiento", "Tratamiento :", nullptr, 1},
    {CK::Memo, "Evolucion", "Evolución :", nullptr, 1},
    {CK::Memo, "Alimentacion", "Alimentación :", nullptr, 1},
};

// The vaccine rows' colours of the child visits (the vaccine grid's).
inline constexpr const auto& kColoresVacuna = kChildVaccineColours;

// The patient row of a new visit ("Historia"): her education level and ethnic group,
// each when the row gives it. Nothing for an empty row.
void setPatientRow(QWidget* form, TClientDataSet& AHistoria);

} // namespace ChildVisitRows
