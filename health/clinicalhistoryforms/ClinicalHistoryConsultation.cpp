#include "health/clinicalhistoryforms/ClinicalHistoryConsultation.h"

#include "health/clinicalhistoryforms/dmClinicalHistoryFormsUnt.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordCalculators.h"
#include "health/formengine/HistoryRows.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/grids/FindingsGrid.h"
#include "framework/formfoundation/FormHelpers.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const char* const kSiNo = "Si=SI|No=NO";

const LayoutRow kPaginas[] = {
    {LayoutKind::Page, "tsBasicos", " Datos Consulta "},
    {LayoutKind::List, "FinalidadConsulta", "Finalidad de la Consulta * :", nullptr, 2},
    {LayoutKind::List, "CausaExtConsulta", "Causa Externa Consulta * :", nullptr, 2},
    {LayoutKind::Memo, "MotivoConsulta", "Motivo de la Consulta * :", nullptr, 2},
    {LayoutKind::Memo, "EnfermedadActual", "Enfermedad Actual :", nullptr, 2},
    {LayoutKind::Memo, "EstadoConciencia", "Estado de Conciencia * :", nullptr, 2},
    {LayoutKind::Memo, "Paraclinicos", "Paraclínicos :", nullptr, 2},
};

// After the event of an accident, a poisoning or violence (shared rows).
const LayoutRow kPaginaAntecedentes[] = {
    {LayoutKind::Page, "tsAntecedente", " Antecedentes Personales "},
};

// Between the patient's cancer screening and the organs (shared rows).
const LayoutRow kGrupoCancer[] = {
    {LayoutKind::Group, "gbCancer", "Antecedentes Cancer :"},
};

const LayoutRow kPaginasGestacion[] = {
    {LayoutKind::Group, "gbSexualidad", nullptr},
    {LayoutKind::Choice, "Embarazada", "Embarazada :", "SI|NO", 3, 0, nullptr, 2},
    {LayoutKind::Choice, "ActividadSexual", "Actividad Sexual :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "Planifica", "Planifica Actualmente :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "Citologia", "Citología en el Ult. Año :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "Mamografia", "Mamografía :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Choice, "AntigenoPros", "Antígeno Prostático:", kSiNo, 3, 0, nullptr, 2},

    {LayoutKind::Page, "tsFamiliares", "Antecedentes Familiares"},
};

// After the family's cancer history (shared rows).
const LayoutRow kPaginasFinales[] = {
    {LayoutKind::Group, "gbOtrosFam", nullptr},
    {LayoutKind::Memo, "OtrosAntecedentesFam", "Otros Anteced Familiares :", nullptr, 3},

    // The grid of the systems reviewed goes on this page.
    {LayoutKind::Page, "tsSistema", "Revisión x Sistema"},

    // The grid of the zones examined goes below the signs.
    {LayoutKind::Page, "tsExamen", " Examen Físico "},
    {LayoutKind::Group, "gbSignos", " Signos Vitales "},
    {LayoutKind::Number, "Peso", "Peso (Kg) * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "Talla", "Talla (cms) * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "IMC", "IMC (kg/m2) :", nullptr, 6, 80, "0", 0, true},
    {LayoutKind::Number, "Temperatura", "Temperatura * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "FrecuenciaCard", "Frecuencia Cardiaca * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "FrecuenciaResp", "Frecuencia Respiratoria * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "PresionArtS", "Presión Arterial Sístole * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "PresionArtD", "Presión Arterial Diástole * :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "Fetocardia", "Frecuencia Cardiaca Fetal :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "PerimetroCefalico", "Perímetro Cefálico :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "cintura", "Cintura (cm) :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "muneca", "Muñeca (cm) :", nullptr, 6, 80, "0"},
    {LayoutKind::Number, "SaturacionOxi", "Saturación de Oxígeno :", nullptr, 6, 80, "0"},
    {LayoutKind::Check, "chSinSignos", "El paciente no presenta Signos Vitales", nullptr, 1},

    {LayoutKind::Page, "tsNutricional", "Vigilancia Nutricional"},
    {LayoutKind::Group, "gbMayorEdad", "Mayor de Edad"},
    {LayoutKind::List, "ProgramaSAN", "Programa SAN :",
     "Ninguno=1|Varios=2|Almuerzo Ración Servida=3|Ancianato Municipal=4|Mercado Ración para Preparar=5|"
     "Subsidio Económico=6",
     3},
    {LayoutKind::Group, "gbNutricion", nullptr},
    {LayoutKind::List, "MicroNutrientes", "Micronutrientes :", "NO=5|Calcio=3|Hierro=2|Zinc=6|Todos=4", 3},
    {LayoutKind::Choice, "OrdenaCompNutricional", "Ordena Complementos Nutricionales :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Memo, "ComplNutricional", "Cuales :", nullptr, 3},
    {LayoutKind::Choice, "EducacionNutricional", "Educación Nutricional :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::List, "ActividadFisica", "Actividad Física :", "Ninguna=0|Ligera=1|Moderada=2|Pesada=3", 3},
    {LayoutKind::Group, "gbMenor2", "Menor de 2 Años"},
    {LayoutKind::Choice, "Prematuro", "Prematuro :", kSiNo, 3, 0, nullptr, 2},
    {LayoutKind::Number, "SemGestacionNacer", "Gestación :", nullptr, 3, 80},
    {LayoutKind::Choice, "LactanciaMaterna", "Lactancia Materna :", "Exclusiva=E|Complementaria=C", 3, 0, nullptr, 2},
    {LayoutKind::Number, "TiempoLactancia", "Número Meses :", nullptr, 3, 80},

    {LayoutKind::Page, "tsDiagnostico", "Diagnóstico"},
};

// After the coded diagnoses (shared rows).
const LayoutRow kDiagnosticoFinal[] = {
    {LayoutKind::Memo, "DiagnosticoMedico", "Diagnóstico Médico :", nullptr, 2},
    {LayoutKind::Memo, "Analisis", "Análisis :", nullptr, 2},
};

// The save's checks after the consultation's (the required fields, the violence
// event's), in order: the review of systems, the vital signs (pressures past 14 years of
// age), the examination and the nutritional surveillance page's.
const SaveCheck kCon2Revision[] = {
    {.kind = SaveCheck::Rule, .control = "RevisionSistema", .rule = "sistemas"},
    {.kind = SaveCheck::Positive, .control = "Peso", .message = "No se ha especificado un valor para el PESO (en kgs)",
     .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Positive, .control = "Talla", .message = "No se ha especificado un valor para la TALLA (en cms)",
     .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Positive, .control = "Temperatura", .message = "No se ha especificado un valor para la TEMPERATURA (en c°)",
     .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaCard", .message = "No se ha especificado un valor para la Frecuencia Cardiaca",
     .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Positive, .control = "FrecuenciaResp",
     .message = "No se ha especificado un valor para la Frecuencia Respiratoria", .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Positive, .control = "PresionArtS",
     .message = "No se ha especificado un valor para la Presión Arterial (Sístole)", .when = "adulto", .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Positive, .control = "PresionArtD",
     .message = "No se ha especificado un valor para la Presión Arterial (Diástole)", .when = "adulto", .unlessYes = "chSinSignos"},
    {.kind = SaveCheck::Rule, .control = "ExamenFisico", .rule = "examen"},
    {.kind = SaveCheck::Required, .control = "ProgramaSAN", .message = "No se ha especificado el Programa SAN",
     .within = "tsNutricional", .onlyEnabled = true},
    {.kind = SaveCheck::Positive, .control = "SemGestacionNacer",
     .message = "No se ha especificado las semanas de gestación al Nacer", .within = "tsNutricional", .onlyEnabled = true},
    {.kind = SaveCheck::AtMost, .control = "SemGestacionNacer",
     .message = "El valor especificado en semanas de Gestación no es un valor válido", .within = "tsNutricional", .limit = 45,
     .onlyEnabled = true},
};

// Built when first asked: the forms' tables of other units read it as they start.
std::span<const SaveCheck> con2Checks()
{
    static const std::vector<SaveCheck> kChecks = joinChecks({consultationChecks(), kCon2Revision});
    return kChecks;
}

} // namespace

std::span<const LayoutRow> consultaLayout()
{
    static const std::vector<LayoutRow> kFilas =
        joinRows({kPaginas, HistoryRows::violenceEvent(), kPaginaAntecedentes, HistoryRows::cancerScreening(), kGrupoCancer,
                  HistoryRows::cancerOrgans(), HistoryRows::gestationsAndHistory(), kPaginasGestacion,
                  HistoryRows::familyHistory(), HistoryRows::familyCancer(), kPaginasFinales,
                  HistoryRows::consultationDiagnoses(), kDiagnosticoFinal});
    return kFilas;
}

std::span<const SaveCheck> consultaChecks(bool ANutricion)
{
    std::span<const SaveCheck> all = con2Checks();
    if (ANutricion)
        return all;
    size_t n = 0;
    while (n < all.size() && qstrcmp(all[n].within, "tsNutricional") != 0)
        ++n;
    return all.first(n);
}

CareEventSpec consultaSpec()
{
    return consultationSpec({.className = "TfrmClinicalHistoryFormsCon2",
                             .caption = "Consulta Médica",
                             .editLibrary = "CLINICALHISTORYFORMS.BPL",
                             .formId = 2,
                             .reportCode = "PatientAdmissionCon2",
                             .lockNoun = "Consulta Médica",
                             .checks = con2Checks()});
}
