// What the module registers when it loads: its form classes in their fixed order,
// each under its name, once its form is part of the module. Nothing runs on unload.
#include "framework/formfoundation/FormRegistry.h"
#include "health/patientadmission/PatientAdmissionForms.h"

#include <iterator>
#include <optional>

namespace {

struct ModuleClass {
    const char* name;
    TfrmBase* (*make)(QObject*);   // null while the form is not part of the module
};

const ModuleClass kClasses[] = {
    {"TfrmPatientAdmissionAdmM", nullptr},   // Administrar Medicamento
    {"TfrmPatientAdmissionAlta", nullptr},   // Salida sin Valoración (Triage)
    {"TfrmPatientAdmissionArch", nullptr},   // Archivos Adjuntos
    {"TfrmPatientAdmissionAten", nullptr},   // Atención Médica (prints)
    {"TfrmPatientAdmissionAydx", nullptr},   // Ayudas Diagnósticas
    {"TfrmPatientAdmissionCita", nullptr},   // Seleccionar Cita
    {"TfrmPatientAdmissionCMod", nullptr},   // Cuota Moderadora
    {"TfrmPatientAdmissionCons", nullptr},   // Consulta Médica
    {"TfrmPatientAdmissionData", nullptr},   // Historia Clínica
    {"TfrmPatientAdmissionDilt", nullptr},   // Lectura Dilatación (list)
    {"TfrmPatientAdmissionDltE", nullptr},   // Lectura Dilatación (entry)
    {"TfrmPatientAdmissionEdit", newTfrmPatientAdmissionEdit},   // Registro Paciente
    {"TfrmPatientAdmissionEpic", nullptr},   // Epicrisis
    {"TfrmPatientAdmissionEvGn", nullptr},   // Consulta Ginecológica
    {"TfrmPatientAdmissionEvls", nullptr},   // Evoluciones Médicas
    {"TfrmPatientAdmissionEvol", nullptr},   // Evolución Médica
    {"TfrmPatientAdmissionExam", nullptr},   // Exámenes Clínicos
    {"TfrmPatientAdmissionFind", nullptr},   // Buscar Pacientes
    {"TfrmPatientAdmissionHist", nullptr},   // Atenciones Anteriores
    {"TfrmPatientAdmissionHosp", nullptr},   // Hospitalización
    {"TfrmPatientAdmissionICns", nullptr},   // Inter-Consulta
    {"TfrmPatientAdmissionIIng", nullptr},   // Imprimir Ingreso
    {"TfrmPatientAdmissionImpV", nullptr},   // Imprimir Historia
    {"TfrmPatientAdmissionIngr", nullptr},   // Atención Médica (episode hub)
    {"TfrmPatientAdmissionLiqE", nullptr},   // Control de Líquidos (entry)
    {"TfrmPatientAdmissionLiqV", nullptr},   // Control de Líquidos (list)
    {"TfrmPatientAdmissionLote", nullptr},   // Lote Número
    {"TfrmPatientAdmissionMedc", nullptr},   // Administración Medicamentos
    {"TfrmPatientAdmissionNote", nullptr},   // Nota de Enfermería
    {"TfrmPatientAdmissionNots", nullptr},   // Anotaciones
    {"TfrmPatientAdmissionObsv", nullptr},   // Sala de Observación
    {"TfrmPatientAdmissionOrdA", nullptr},   // Ultimos Planes de Manejo
    {"TfrmPatientAdmissionOrdE", nullptr},   // Medicamento / Procedimiento
    {"TfrmPatientAdmissionOrdn", nullptr},   // Plan de Manejo
    {"TfrmPatientAdmissionOxiA", nullptr},   // Administración de Oxigeno (entry)
    {"TfrmPatientAdmissionOxig", nullptr},   // Administración de Oxigeno (list)
    {"TfrmPatientAdmissionPart", nullptr},   // Sala de Parto
    {"TfrmPatientAdmissionPCli", nullptr},   // Paraclínicos
    {"TfrmPatientAdmissionProc", nullptr},   // Servicio
    {"TfrmPatientAdmissionRefr", nullptr},   // Referencia (Remisión)
    {"TfrmPatientAdmissionReqs", nullptr},   // Solicitud a Farmacia
    {"TfrmPatientAdmissionSald", nullptr},   // Orden de Salida
    {"TfrmPatientAdmissionSHsp", nullptr},   // Salida de Hospitalización
    {"TfrmPatientAdmissionSigE", nullptr},   // Signos Vitales (entry)
    {"TfrmPatientAdmissionSign", nullptr},   // Lectura Signos Vitales
    {"TfrmPatientAdmissionSObs", nullptr},   // Salida de Observación
    {"TfrmPatientAdmissionSPrt", nullptr},   // Salida de Sala de Parto
    {"TfrmPatientAdmissionTrat", nullptr},   // Seleccionar Tratamiento
    {"TfrmPatientAdmissionTrig", nullptr},   // Atención Triage
    {"TfrmPatientAdmissionUbic", nullptr},   // Trasladar Paciente
    {"TfrmPatientAdmissionVenE", nullptr},   // Monitoreo Respiratorio (entry)
    {"TfrmPatientAdmissionVent", nullptr},   // Monitoreo Respiratorio (list)
    {"TfrmPatientAdmissionView", newTfrmPatientAdmissionView},   // Registros de Pacientes
    {"TfrmPatientAdmissionSUci", nullptr},   // Salida de U. C. I.
    {"TfrmPatientAdmissionTUci", nullptr},   // U. C. I.
    {"TfrmPatientAdmissionFFind", nullptr},  // Medicamentos Suministrados
    {"TfrmPatientAdmissionNovd", nullptr},   // Novedades Atención
};

// The registrars live in the module's own static storage, which names the module
// that registered each class.
std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];

const bool gRegistered = [] {
    for (size_t i = 0; i < std::size(kClasses); ++i)
        if (kClasses[i].make)
            gRegistrars[i].emplace(kClasses[i].name, kClasses[i].make);
    return true;
}();

} // namespace
