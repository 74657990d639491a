// The five service-record editors: their controls, required values and server calls.
#include "framework/formfoundation/FormRegistry.h"
#include "health/servicerecordupdate/ServiceRecordEditor.h"

namespace {

using C = RecordControl;

const char* const kTipoDiag = "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3";
const char* const kCausaExt = "CausaExt:CausaNombre:CausaCod";
const char* const kCondicion = "Con Vida=1|Sin Vida=2";
const char* const kCausaExtReq = "No se ha especificado la causa externa de la Consulta";
const char* const kDiagReq = "No se ha especificado el código del Diagnóstico";

const RecordControl kConsulta[] = {
    {C::Date, "dbFechaAten", "Fecha Atención :", "FechaAten", "dbFechaAtenHora"},
    {C::ServerList, "dbFinalidad", "Finalidad :", "Finalidad", "Finalidad:ValorCar:Codigo"},
    {C::ServerList, "dbCausaExt", "Causa Externa :", "CausaExt", kCausaExt},
    {C::Diagnosis, "dbDiagnostSal", "Diagnóstico Principal :", "DiagnostSal", "NombreDiag"},
    {C::Fixed, "dbTipoDiagSal", "Tipo Diagnóstico :", "TipoDiagSal", kTipoDiag},
    {C::Diagnosis, "dbDiagnostSal1", "Diagnóstico Relacionado 1 :", "DiagnostSal1", "NombreDiag1"},
    {C::Diagnosis, "dbDiagnostSal2", "Diagnóstico Relacionado 2 :", "DiagnostSal2", "NombreDiag2"},
    {C::Diagnosis, "dbDiagnostSal3", "Diagnóstico Relacionado 3 :", "DiagnostSal3", "NombreDiag3"},
};
const RecordRequired kConsultaReq[] = {
    {"dbFinalidad", "No se ha especificado la Finalidad de la Consulta"},
    {"dbCausaExt", kCausaExtReq},
    {"dbDiagnostSal", kDiagReq},
};

const RecordControl kProcedimiento[] = {
    {C::Date, "dbFechaAten", "Fecha Atención :", "FechaAten", "dbFechaAtenHora"},
    {C::Fixed, "dbAmbito", "Ambito :", "Ambito", "Ambulatorio=1|Hospitalario=2|Urgencias=3"},
    {C::Fixed, "dbFinalidad", "Finalidad :", "Finalidad",
     "Diagnóstico=1|Terapéutico=2|Protección Específica=3|Detección Enfermedad General=4|"
     "Detección Enfermedad Profesional=5"},
    {C::Diagnosis, "dbDiagnostSal", "Diagnóstico Principal :", "DiagnostSal", "NombreDiag"},
    {C::Diagnosis, "dbDiagnostSal1", "Diagnóstico Relacionado :", "DiagnostSal1", "NombreDiag1"},
    {C::Diagnosis, "dbDiagnostSal2", "Complicación :", "DiagnostSal2", "NombreDiag2"},
    {C::Fixed, "dbPersonal", "Personal que Atiende :", "Personal",
     "Especialista=1|Médico General=2|Enfermera(o)=3|Auxiliar Enfermeria=4|Otro=5"},
    {C::Fixed, "dbFormaQx", "Forma Realización :", "FormaQx",
     "Unico o Unilateral=1|Misma vía Diferente Especialidad=2|Misma vía Igual Especialidad=3|"
     "Diferente vía Diferente Especialidad=4|Diferente vía Igual Especialidad=5"},
};
const RecordRequired kProcedimientoReq[] = {
    {"dbAmbito", "No se ha especificado el Ambito de realización del Procedimiento"},
    {"dbFinalidad", "No se ha especificado la Finalidad del procedimiento"},
    {"dbPersonal", "No se ha especificado el tipo de Personal que Atiende"},
};

const RecordControl kUrgencia[] = {
    {C::Date, "dbFechaIngreso", "Fecha Ingreso :", "FechaIngreso", "FechaIngresoHora"},
    {C::Date, "dbFechaSalida", "Fecha Salida :", "FechaSalida", "FechaSalidaHora"},
    {C::ServerList, "dbCausaExt", "Causa Externa :", "CausaExt", kCausaExt},
    {C::Diagnosis, "dbDiagnostSal", "Diagnóstico Salida :", "DiagnostSal", "NombreDiagSal"},
    {C::Diagnosis, "dbDiagnostSal1", "Diagnóstico Relacionado 1 :", "DiagnostSal1", "NombreDiagSal1"},
    {C::Diagnosis, "dbDiagnostSal2", "Diagnóstico Relacionado 2 :", "DiagnostSal2", "NombreDiagSal2"},
    {C::Diagnosis, "dbDiagnostSal3", "Diagnóstico Relacionado 3 :", "DiagnostSal3", "NombreDiagSal3"},
    {C::Fixed, "dbDestino", "Destino Salida :", "DestinoSalida",
     "Alta de urgencias=1|Remisión a otro nivel de complejidad=2|Hospitalización=3"},
    {C::Fixed, "CondicionSalida", "Condición Salida :", "CondicionSalida", kCondicion},
    {C::Diagnosis, "dbCausaMuerte", "Causa Muerte :", "CausaMuerte", "NomCausaMuerte", true},
};
const RecordRequired kUrgenciaReq[] = {
    {"dbCausaExt", kCausaExtReq},
    {"dbDiagnostSal", kDiagReq},
};

const RecordControl kHospitalizacion[] = {
    {C::ServerList, "dbCausaExt", "Causa Externa :", "CausaExt", kCausaExt},
    {C::Date, "dbFechaIng", "Fecha Ingreso :", "FechaIngreso", "dbFechaIngHora"},
    {C::Diagnosis, "dbDiagnostIng", "Diagnóstico Ingreso :", "DiagnostIng", "NombreDiagIng"},
    {C::Fixed, "dbTipoDiagSal", "Tipo Diagnóstico :", "TipoDiagIng", kTipoDiag},
    {C::Diagnosis, "dbDiagnostComp", "Complicación :", "DiagnostComp", "NombreDiagComp"},
    {C::Date, "dbFechaSal", "Fecha Salida :", "FechaSalida", "dbFechaSalHora"},
    {C::Diagnosis, "dbDiagnostSal", "Diagnóstico Salida :", "DiagnostSal", "NombreDiagSal"},
    {C::Diagnosis, "dbDiagnostSal1", "Diagnóstico Relacionado 1 :", "DiagnostSal1", "NombreDiagSal1"},
    {C::Diagnosis, "dbDiagnostSal2", "Diagnóstico Relacionado 2 :", "DiagnostSal2", "NombreDiagSal2"},
    {C::Diagnosis, "dbDiagnostSal3", "Diagnóstico Relacionado 3 :", "DiagnostSal3", "NombreDiagSal3"},
    {C::Fixed, "CondicionSalida", "Condición Salida :", "CondicionSalida", kCondicion},
    {C::Diagnosis, "dbCausaMuerte", "Causa Muerte :", "CausaMuerte", "NomCausaMuerte", true},
};
const RecordRequired kHospitalizacionReq[] = {
    {"dbCausaExt", kCausaExtReq},
    {"dbDiagnostIng", "No se ha especificado el código del Diagnóstico de Ingreso"},
    {"dbDiagnostSal", "No se ha especificado el código del Diagnóstico de Salida"},
    {"CondicionSalida", "No se ha especificado la condición de salida"},
};

const RecordControl kRecienNacido[] = {
    {C::Date, "dbFechaNac", "Fecha Nacimiento :", "FechaNac", "dbFechaNacHora"},
    {C::Number, "dbHijoId", "Hijo :", "HijoId"},
    {C::Fixed, "dbSexo", "Sexo :", "Sexo", "Masculino=M|Femenino=F"},
    {C::Number, "dbEdadGst", "Edad Gestacional :", "EdadGestacional"},
    {C::Fixed, "dbControlPren", "Control Prenatal :", "ControlPrenatal", "SI=1|NO=2"},
    {C::Number, "dbPeso", "Peso (gr) :", "Peso"},
    {C::Diagnosis, "dbDiagnostico", "Diagnóstico :", "Diagnostico", "NombreDiag"},
    {C::Diagnosis, "dbCausaMuerte", "Causa Muerte :", "CausaMuerte", "NomCausaMuerte"},
    {C::Date, "dbFechaMuerte", "Fecha Muerte :", "FechaMuerte", "dbFechaMuerteHora"},
};

const RecordEditorSpec kSpecs[] = {
    {"TfrmServiceRecordUpdateECns", "RIPS Consulta", " RIPS Consulta ", RipsKind::Consulta, "getRIPSConsultaParams",
     "ActualizarRIPSConsulta", kConsulta, kConsultaReq},
    {"TfrmServiceRecordUpdateEPrc", "RIPS Procedimiento", " RIPS Procedimiento ", RipsKind::Procedimiento,
     "getRIPSProcedimientoParams", "ActualizarRIPSProcedimiento", kProcedimiento, kProcedimientoReq},
    {"TfrmServiceRecordUpdateEUrg", "RIPS Urgencias", " RIPS Urgencia ", RipsKind::Urgencia, "getRIPSAUParams",
     "ActualizarRIPSAU", kUrgencia, kUrgenciaReq},
    {"TfrmServiceRecordUpdateEHos", "RIPS Hospitalización", " RIPS Hospitalización ", RipsKind::Hospitalizacion,
     "getRIPSHospParams", "ActualizarRIPSHosp", kHospitalizacion, kHospitalizacionReq},
    {"TfrmServiceRecordUpdateENac", "RIPS Recién Nacidos", " RIPS Recién Nacidos ", RipsKind::RecienNacido,
     "getRIPSRNacParams", "ActualizarRIPSRNac", kRecienNacido, {}},
};

const FormRegistrar kRegistrars[] = {
    {kSpecs[0].className, [](QObject* o) -> TfrmBase* { return new TfrmServiceRecordEditor(kSpecs[0], o); }},
    {kSpecs[1].className, [](QObject* o) -> TfrmBase* { return new TfrmServiceRecordEditor(kSpecs[1], o); }},
    {kSpecs[2].className, [](QObject* o) -> TfrmBase* { return new TfrmServiceRecordEditor(kSpecs[2], o); }},
    {kSpecs[3].className, [](QObject* o) -> TfrmBase* { return new TfrmServiceRecordEditor(kSpecs[3], o); }},
    {kSpecs[4].className, [](QObject* o) -> TfrmBase* { return new TfrmServiceRecordEditor(kSpecs[4], o); }},
};

} // namespace

const RecordEditorSpec& consultaSpec() { return kSpecs[0]; }
const RecordEditorSpec& procedimientoSpec() { return kSpecs[1]; }
const RecordEditorSpec& urgenciaSpec() { return kSpecs[2]; }
const RecordEditorSpec& hospitalizacionSpec() { return kSpecs[3]; }
const RecordEditorSpec& recienNacidoSpec() { return kSpecs[4]; }
