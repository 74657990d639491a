// The speech and hearing therapy attention: history, the speech, language and hearing assessment with its diagnosis, the sessions and the final assessment.
#include "health/formengine/RecordLayout.h"
#include "health/specialtyrecordforms/SpecialtyProcedureForm.h"
#include "health/specialtyrecordforms/SpecialtyRecordFormsForms.h"

namespace {

const ProcedureMember kFono{.className = "TfrmSpecialtyRecordFormsFono",
                              .caption = "FonoAudiología",
                              .defaultFormId = 139,
                              .reportCode = "SPECIALTYRECORDFORMSFONO",
                              .lockNoun = "FonoAudiología",
                              .sessionLibrary = "CLINICALRECORDFORMS.BPL",
                              .sessionClass = "TfrmClinicalRecordFormsAten",
                              .summaryPage = false,
                              .diagnosis = true};
const CareEventSpec kFonoSpec = procedureAttentionSpec(kFono);

const LayoutRow kFonoPages[] = {
    {LayoutKind::Page, "tsAntecedentes", " Antecedentes  "},
    {LayoutKind::Memo, "MotivoConsulta", "Motivo Consulta :", nullptr, 1},
    {LayoutKind::Memo, "sesiones", "NÚMERO DE SESIONES REMITIDAS O TIEMPO DE EVOLUCIÓN :", nullptr, 1},
    {LayoutKind::Memo, "antNeonatales", "Neonatales :", nullptr, 1},
    {LayoutKind::Memo, "antInmunologico", "Inmunológicos / Vacunación :", nullptr, 1},
    {LayoutKind::Memo, "antPsicomotor", "Desarrollo Psicomotor :", nullptr, 1},
    {LayoutKind::Memo, "antPatologico", "Patológicos :", nullptr, 1},
    {LayoutKind::Memo, "antHospitalario", "Hospitalarios :", nullptr, 1},
    {LayoutKind::Memo, "antQuirurgicos", "Quirúrgicos :", nullptr, 1},
    {LayoutKind::Memo, "antFarmacologicos", "Farmacológicos :", nullptr, 1},
    {LayoutKind::Memo, "antAlergicos", "Tóxico / Alérgicos :", nullptr, 1},
    {LayoutKind::Memo, "antFamiliares", "Familiares :", nullptr, 1},

    {LayoutKind::Page, "tsValoracion", " Valoración FonoAudiologia"},
    {LayoutKind::Group, "gbHabla", "EVALUACIÓN DEL HABLA "},
    {LayoutKind::Memo, "estrucOFA", "Descripción General de las Estructuras de los OFA ", nullptr, 1},
    {LayoutKind::Group, "gbNeurovegetativas", "DESCRIPCIÓN GENERAL DE LAS FUNCIONES NEUROVEGETATIVAS"},
    {LayoutKind::Memo, "Respiracion", "Respiración :", nullptr, 1},
    {LayoutKind::Memo, "Masticacion", "Masticación :", nullptr, 1},
    {LayoutKind::Memo, "Succion", "Succión :", nullptr, 1},
    {LayoutKind::Memo, "Deglucion", "Deglución :", nullptr, 1},
    {LayoutKind::Memo, "ProcesoHabla", "Proceso Motor de Habla :", nullptr, 1},
    {LayoutKind::Group, "gbLenguaje", "EVALUCIÓN DEL LENGUAJE"},
    {LayoutKind::Memo, "nsemantico", "Nivel Semántico :", nullptr, 1},
    {LayoutKind::Memo, "npragmatico", "Nivel Pragmático :", nullptr, 1},
    {LayoutKind::Memo, "nsintactico", "Nivel Sintáctico :", nullptr, 1},
    {LayoutKind::Memo, "nfonetico", "Nivel Fonético - Fonológico :", nullptr, 1},
    {LayoutKind::Group, "gbLectoEscritura", "LECTO - ESCRITURA"},
    {LayoutKind::Memo, "lectura", "Lectura :", nullptr, 1},
    {LayoutKind::Memo, "escritura", "Escritura :", nullptr, 1},
    {LayoutKind::Group, "gbAudicion", "EVALUACIÓN DE LA AUDICIÓN"},
    {LayoutKind::Label, "lbOtoscopia", nullptr, nullptr, 0, 0, "OTOSCOPIA"},
    {LayoutKind::Memo, "od", "OD", nullptr, 1},
    {LayoutKind::Memo, "oi", "OI", nullptr, 1},
    {LayoutKind::Memo, "acumetriav", "Acumetria Verbal :", nullptr, 1},
    {LayoutKind::Memo, "acumetriai", "Acumetria Instrumental :", nullptr, 1},
    {LayoutKind::Group, "gbDiagnostico", nullptr},
    {LayoutKind::Memo, "fonoaudiologico", "Dx Fonoaudiológico :", nullptr, 1},
    {LayoutKind::Lookup, "DiagnosticoPpal", "Diagnóstico :", nullptr, 1, 100},
    {LayoutKind::Label, "NomDiagnosticoPpal", nullptr, nullptr, 1},
    {LayoutKind::Memo, "ptratamiento", "Plan de Manejo :", nullptr, 1},
};

} // namespace

TfrmBase* newTfrmSpecialtyRecordFormsFono(QObject* AOwner) { return new SpecialtyProcedureForm(kFonoSpec, kFono, kFonoPages, AOwner); }
