// What the module registers when it loads: its form classes in their fixed order,
// each under its name, once its form is part of the module. The forms of a clinical
// event (the care-event template's members and the admission record, which the episode
// hub docks when the server's rows name them) carry the event-form mark. Nothing runs
// on unload.
#include "framework/formfoundation/FormRegistry.h"
#include "health/patientadmission/PatientAdmissionForms.h"

#include <iterator>
#include <optional>

namespace {

struct ModuleClass {
    const char* name;
    TfrmBase* (*make)(QObject*);   // null while the form is not part of the module
    bool eventForm = false;        // a server row may name it for the episode hub to dock
};

constexpr bool kEvent = true;

const ModuleClass kClasses[] = {
    {"TfrmPatientAdmissionAdmM", newTfrmPatientAdmissionAdmM},   // Administrar Medicamento
    {"TfrmPatientAdmissionAlta", newTfrmPatientAdmissionAlta},   // Salida sin Valoración (Triage)
    {"TfrmPatientAdmissionArch", newTfrmPatientAdmissionArch},   // Archivos Adjuntos
    {"TfrmPatientAdmissionAten", newTfrmPatientAdmissionAten},   // Atención Médica (prints)
    {"TfrmPatientAdmissionAydx", newTfrmPatientAdmissionAydx},   // Ayudas Diagnósticas
    {"TfrmPatientAdmissionCita", newTfrmPatientAdmissionCita},   // Seleccionar Cita
    {"TfrmPatientAdmissionCMod", newTfrmPatientAdmissionCMod},   // Cuota Moderadora
    {"TfrmPatientAdmissionCons", newTfrmPatientAdmissionCons, kEvent},   // Consulta Médica
    {"TfrmPatientAdmissionData", newTfrmPatientAdmissionData, kEvent},   // Historia Clínica
    {"TfrmPatientAdmissionDilt", newTfrmPatientAdmissionDilt},   // Lectura Dilatación (saved reading)
    {"TfrmPatientAdmissionDltE", newTfrmPatientAdmissionDltE},   // Lectura Dilatación (kept by its caller)
    {"TfrmPatientAdmissionEdit", newTfrmPatientAdmissionEdit, kEvent},   // Registro Paciente
    {"TfrmPatientAdmissionEpic", newTfrmPatientAdmissionEpic, kEvent},   // Epicrisis
    {"TfrmPatientAdmissionEvGn", newTfrmPatientAdmissionEvGn, kEvent},   // Consulta Ginecológica
    {"TfrmPatientAdmissionEvls", newTfrmPatientAdmissionEvls},   // Evoluciones Médicas
    {"TfrmPatientAdmissionEvol", newTfrmPatientAdmissionEvol, kEvent},   // Evolución Médica
    {"TfrmPatientAdmissionExam", newTfrmPatientAdmissionExam, kEvent},   // Exámenes Clínicos
    {"TfrmPatientAdmissionFind", newTfrmPatientAdmissionFind},   // Buscar Pacientes
    {"TfrmPatientAdmissionHist", newTfrmPatientAdmissionHist},   // Atenciones Anteriores
    {"TfrmPatientAdmissionHosp", newTfrmPatientAdmissionHosp, kEvent},   // Hospitalización
    {"TfrmPatientAdmissionICns", newTfrmPatientAdmissionICns, kEvent},   // Inter-Consulta
    {"TfrmPatientAdmissionIIng", newTfrmPatientAdmissionIIng},   // Imprimir Ingreso
    {"TfrmPatientAdmissionImpV", newTfrmPatientAdmissionImpV},   // Imprimir Historia
    {"TfrmPatientAdmissionIngr", newTfrmPatientAdmissionIngr},   // Atención Médica (episode hub)
    {"TfrmPatientAdmissionLiqE", newTfrmPatientAdmissionLiqE},   // Control de Líquidos (entry)
    {"TfrmPatientAdmissionLiqV", newTfrmPatientAdmissionLiqV},   // Control de Líquidos (list)
    {"TfrmPatientAdmissionLote", newTfrmPatientAdmissionLote},   // Lote Número
    {"TfrmPatientAdmissionMedc", newTfrmPatientAdmissionMedc},   // Administración Medicamentos
    {"TfrmPatientAdmissionNote", newTfrmPatientAdmissionNote},   // Nota de Enfermería
    {"TfrmPatientAdmissionNots", newTfrmPatientAdmissionNots},   // Anotaciones
    {"TfrmPatientAdmissionObsv", newTfrmPatientAdmissionObsv, kEvent},   // Sala de Observación
    {"TfrmPatientAdmissionOrdA", newTfrmPatientAdmissionOrdA},   // Ultimos Planes de Manejo
    {"TfrmPatientAdmissionOrdE", newTfrmPatientAdmissionOrdE},   // Medicamento / Procedimiento
    {"TfrmPatientAdmissionOrdn", newTfrmPatientAdmissionOrdn, kEvent},   // Plan de Manejo
    {"TfrmPatientAdmissionOxiA", newTfrmPatientAdmissionOxiA},   // Administración de Oxigeno (entry)
    {"TfrmPatientAdmissionOxig", newTfrmPatientAdmissionOxig},   // Administración de Oxigeno (list)
    {"TfrmPatientAdmissionPart", newTfrmPatientAdmissionPart, kEvent},   // Sala de Parto
    {"TfrmPatientAdmissionPCli", newTfrmPatientAdmissionPCli, kEvent},   // Paraclínicos
    {"TfrmPatientAdmissionProc", newTfrmPatientAdmissionProc},   // Servicio
    {"TfrmPatientAdmissionRefr", newTfrmPatientAdmissionRefr, kEvent},   // Referencia (Remisión)
    {"TfrmPatientAdmissionReqs", newTfrmPatientAdmissionReqs},   // Solicitud a Farmacia
    {"TfrmPatientAdmissionSald", newTfrmPatientAdmissionSald, kEvent},   // Orden de Salida
    {"TfrmPatientAdmissionSHsp", newTfrmPatientAdmissionSHsp, kEvent},   // Salida de Hospitalización
    {"TfrmPatientAdmissionSigE", newTfrmPatientAdmissionSigE},   // Signos Vitales (entry)
    {"TfrmPatientAdmissionSign", newTfrmPatientAdmissionSign},   // Lectura Signos Vitales
    {"TfrmPatientAdmissionSObs", newTfrmPatientAdmissionSObs, kEvent},   // Salida de Observación
    {"TfrmPatientAdmissionSPrt", newTfrmPatientAdmissionSPrt, kEvent},   // Salida de Sala de Parto
    {"TfrmPatientAdmissionTrat", newTfrmPatientAdmissionTrat},   // Seleccionar Tratamiento
    {"TfrmPatientAdmissionTrig", newTfrmPatientAdmissionTrig, kEvent},   // Atención Triage
    {"TfrmPatientAdmissionUbic", newTfrmPatientAdmissionUbic},   // Trasladar Paciente
    {"TfrmPatientAdmissionVenE", newTfrmPatientAdmissionVenE},   // Monitoreo Respiratorio (entry)
    {"TfrmPatientAdmissionVent", newTfrmPatientAdmissionVent, kEvent},   // Monitoreo Respiratorio (list)
    {"TfrmPatientAdmissionView", newTfrmPatientAdmissionView},   // Registros de Pacientes
    {"TfrmPatientAdmissionSUci", newTfrmPatientAdmissionSUci, kEvent},   // Salida de U. C. I.
    {"TfrmPatientAdmissionTUci", newTfrmPatientAdmissionTUci, kEvent},   // U. C. I.
    {"TfrmPatientAdmissionFFind", newTfrmPatientAdmissionFFind},  // Medicamentos Suministrados
    {"TfrmPatientAdmissionNovd", newTfrmPatientAdmissionNovd},   // Novedades Atención
};

// The registrars live in the module's own static storage, which names the module
// that registered each class.
std::optional<FormRegistrar> gRegistrars[std::size(kClasses)];

const bool gRegistered = [] {
    for (size_t i = 0; i < std::size(kClasses); ++i)
        if (kClasses[i].make)
            gRegistrars[i].emplace(kClasses[i].name, kClasses[i].make,
                                   kClasses[i].eventForm ? FormRegistry::EventForm : FormRegistry::NoMark);
    return true;
}();

} // namespace
