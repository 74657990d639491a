// The five service-record editors (their controls, required values and server calls)
// and the five review lists (their columns, keys, rights and editors).
#include "framework/formfoundation/FormRegistry.h"
#include "health/servicerecordupdate/ServiceRecordEditor.h"
#include "health/servicerecordupdate/ServiceRecordList.h"

namespace {

using C = RecordControl;

const char* const kTipoDiag = "Impresión Diagnóstica=1|Confirmado Nuevo=2|Confirmado Repetido=3";
const char* const kCausaExt = "CausaExt:CausaNombre:CausaCod";
const char* const kCondicion = "Con Vida=1|Sin Vida=2";
const char* const kAmbito = "Ambulatorio=1|Hospitalario=2|Urgencias=3";
const char* const kFinalidadProc = "Diagnóstico=1|Terapéutico=2|Protección Específica=3|Detección Enfermedad General=4|"
                                   "Detección Enfermedad Profesional=5";
const char* const kPersonal = "Especialista=1|Médico General=2|Enfermera(o)=3|Auxiliar Enfermeria=4|Otro=5";
const char* const kFormaQx = "Unico o Unilateral=1|Misma vía Diferente Especialidad=2|Misma vía Igual Especialidad=3|"
                             "Diferente vía Diferente Especialidad=4|Diferente vía Igual Especialidad=5";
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
    {C::Fixed, "dbAmbito", "Ambito :", "Ambito", kAmbito},
    {C::Fixed, "dbFinalidad", "Finalidad :", "Finalidad", kFinalidadProc},
    {C::Diagnosis, "dbDiagnostSal", "Diagnóstico Principal :", "DiagnostSal", "NombreDiag"},
    {C::Diagnosis, "dbDiagnostSal1", "Diagnóstico Relacionado :", "DiagnostSal1", "NombreDiag1"},
    {C::Diagnosis, "dbDiagnostSal2", "Complicación :", "DiagnostSal2", "NombreDiag2"},
    {C::Fixed, "dbPersonal", "Personal que Atiende :", "Personal", kPersonal},
    {C::Fixed, "dbFormaQx", "Forma Realización :", "FormaQx", kFormaQx},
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

// ---------------------------------------------------------------- review lists

using L = RecordListColumn;
const char* const kFechaHora = "dd/mm/yyyy hh:nn";
const L kIngreso{"IngresoId", "Ingreso"};
const L kTipoDocId{"TipoDocId", "T.D."};
const L kFactura{"Documento", "Factura"};
const L kItem{"ItemId", "Item"};
const L kFechaFactura{"FechaDoc", "Fecha Factura"};
const L kServicio{"CodigoProd", "Servicio"};
const L kCantidad{"Cantidad", "", "#,##0.00"};
const L kEntidad{"CodigoFdo", "Entidad"};
const L kContrato{"ContratoNro", "Número Contrato"};
const L kServ{"TipoSerId", "Serv"};
const L kFechaAten{"FechaAten", "Fecha Atención", kFechaHora};
const L kDxSal{"DiagnostSal", "Dx Sal."};
const L kCausa{"CausaExt", "Causa Ext."};
const L kNombreProd{"NombreProd", "Descripción del Servicio"};
const L kPyP{"CodigoPyP", "PyP"};
const L kTD{"TipoDoc", "TD"};
const L kBeneficiario{"NumeroNit", "Beneficiario"};
const L kAnios{"EdadAA", "Años"};
const L kMeses{"EdadMM", "Meses"};
const L kDias{"EdadDD", "Dias"};
const L kGrupoEdad{"GrupoEdad", "Grupo Edad"};
const L kSexoMF{"SexoMF", "Sexo"};
const L kDireccion{"Direccion", "Dirección"};
const L kTelefono{"Telefono", "Teléfono"};
const L kProfesional{"NombreUsr", "Nombre Profesional"};
const L kEstado{"Estado", "", "", "", true};
const L kFacturador{"NombreFact", "Facturador Por"};
const L kTarifa{"CodigoTar", "Tarifa"};
const L kNombreTarifa{"NombreTar", "Descripción Tarifa"};
const L kSede{"NombreSede", "Nombre Sede"};
const L kPaciente{"NombreBen", "Nombre Paciente"};
const L kFechaIngreso{"FechaIngreso", "Fecha Ingreso", kFechaHora};
const L kFechaSalida{"FechaSalida", "Fecha Salida", kFechaHora};

const RecordListColumn kConsultaList[] = {
    kIngreso, kTipoDocId, kFactura, kItem, kFechaFactura, kServicio, kCantidad, {"FechaCta", "Fecha Cita", kFechaHora},
    kEntidad, kContrato, kServ, kFechaAten, kDxSal, {"Finalidad"}, kCausa, {"TipoDiagSal", "Tipo Dx"}, kNombreProd,
    kPyP, kTD, kBeneficiario, kAnios, kMeses, kDias, kGrupoEdad, {"FechaNac", "Fecha Nac.", "dd/mm/yyyy"}, kSexoMF,
    {"Nombre1", "Primer Nombre"}, {"Nombre2", "Segundo Nombre"}, {"Apellido1", "Primer Apellido"},
    {"Apellido2", "Segundo Apellido"}, kDireccion, kTelefono, kProfesional, kEstado, kFacturador,
    {"NombreDiag", "Descripción Diagnóstico"}, kTarifa, kNombreTarifa, kSede,
};
const RecordListColumn kProcedimientoList[] = {
    kIngreso, kTipoDocId, kFactura, kItem, kFechaFactura, kServicio, kCantidad, kEntidad, kContrato, kServ, kFechaAten,
    {"Ambito", "Ambito Realización", "", kAmbito}, {"Finalidad", "Finalidad Procedimiento", "", kFinalidadProc},
    {"Personal", "Personal que Atiende", "", kPersonal}, {"FormaQx", "Forma Acto Quirúrjico", "", kFormaQx}, kDxSal,
    kNombreProd, {"Concepto", "Conc"}, kPyP, kTD, kBeneficiario, kAnios, kMeses, kDias, kGrupoEdad, kPaciente,
    {"FechaNac", "F. Nacimiento", "dd/mm/yyyy"}, kSexoMF, kDireccion, kTelefono, kProfesional, kEstado,
    {"NombreFact", "Facturado Por"}, kTarifa, kNombreTarifa, kSede,
};
const RecordListColumn kUrgenciaList[] = {
    kIngreso, kTipoDocId, kFactura, kItem, kFechaFactura, kServicio, kEntidad, kContrato, kFechaIngreso, kCausa, kDxSal,
    {"DestinoSalida", "Destino", "", "Alta Urgencias=1|Remitido Otro Nivel=2|Hospitalización=3"},
    {"CondicionSalida", "Estado", "", "Vivo(a)=1|Muerto(a)=2"}, kFechaSalida, kNombreProd, kTD, kBeneficiario,
    kPaciente, kProfesional, kFacturador, kSede, kEstado,
};
const RecordListColumn kRecienNacidoList[] = {
    kIngreso, kTipoDocId, kFactura, kItem, {"HijoId", "Hijo"}, kFechaFactura, kServicio, kEntidad, kContrato,
    {"FechaNac", "Fecha Nacimiento", kFechaHora}, {"Diagnostico", "Dx Nac."}, {"Sexo", "", "", "Masculino=M|Femenino=F"},
    {"EdadGestacional", "Edad Gst"}, {"Peso", "Peso (gr)", "#,##0.00"}, kNombreProd, kTD, kBeneficiario, kPaciente,
    kProfesional, kFacturador, kSede, kEstado,
};
const RecordListColumn kHospitalizacionList[] = {
    kIngreso, kTipoDocId, kFactura, kFechaFactura, kServicio, kEntidad, kContrato, kFechaIngreso, kCausa,
    {"DiagnostIng", "Dx Ing."}, {"TipoDiagIng", "Tipo Dx Ing."}, kDxSal,
    {"CondicionSalida", "Cond. Salida", "", "Vivo(a)=1|Fallecido(a)=2"}, kFechaSalida, kTD, kBeneficiario, kPaciente,
    kProfesional, kEstado, {"CodigoProd", "CUPS"}, kCantidad, kFacturador, kSede,
};

const char* const kItemKey = "TipoDocId;Documento;ItemId";
const RecordListSpec kLists[] = {
    {"TfrmServiceRecordUpdateCons", "RIPS de Consulta", "AC", "TfrmServiceRecordUpdateECns", "CNS", kItemKey, true,
     "RIPS Consulta", RecordListKind::Plain, kConsultaList},
    {"TfrmServiceRecordUpdateProc", "RIPS de Procedimientos", "AP", "TfrmServiceRecordUpdateEPrc", "PRC", kItemKey,
     true, "RIPS Procedimientos", RecordListKind::Plain, kProcedimientoList},
    {"TfrmServiceRecordUpdateUrge", "RIPS de Urgencias", "AU", "TfrmServiceRecordUpdateEUrg", "URG", kItemKey, false,
     "RIPS Urgencias", RecordListKind::Plain, kUrgenciaList},
    {"TfrmServiceRecordUpdateRNac", "RIPS de Recién Nacidos", "AN", "TfrmServiceRecordUpdateENac", "RNA",
     "TipoDocId;Documento;ItemId;HijoId", false, "RIPS Recién Nacidos", RecordListKind::Newborn, kRecienNacidoList},
    {"TfrmServiceRecordUpdateHosp", "RIPS de Hopitalización", "AH", "TfrmServiceRecordUpdateEHos", "HSP",
     "TipoDocId;Documento", false, "RIPS Hospitalización", RecordListKind::Hospital, kHospitalizacionList},
};

const FormRegistrar kRegistrars[] = {
    {kSpecs[0].className, [](QObject* o) -> TfrmBase* { return new TfrmServiceRecordEditor(kSpecs[0], o); }},
    {kSpecs[1].className, [](QObject* o) -> TfrmBase* { return new TfrmServiceRecordEditor(kSpecs[1], o); }},
    {kSpecs[2].className, [](QObject* o) -> TfrmBase* { return new TfrmServiceRecordEditor(kSpecs[2], o); }},
    {kSpecs[3].className, [](QObject* o) -> TfrmBase* { return new TfrmServiceRecordEditor(kSpecs[3], o); }},
    {kSpecs[4].className, [](QObject* o) -> TfrmBase* { return new TfrmServiceRecordEditor(kSpecs[4], o); }},
    {kLists[0].className, [](QObject* o) -> TfrmBase* { return new ServiceRecordList(kLists[0], o); }},
    {kLists[1].className, [](QObject* o) -> TfrmBase* { return new ServiceRecordList(kLists[1], o); }},
    {kLists[2].className, [](QObject* o) -> TfrmBase* { return new ServiceRecordList(kLists[2], o); }},
    {kLists[3].className, [](QObject* o) -> TfrmBase* { return new ServiceRecordList(kLists[3], o); }},
    {kLists[4].className, [](QObject* o) -> TfrmBase* { return new ServiceRecordList(kLists[4], o); }},
};

} // namespace

const RecordEditorSpec& consultaSpec() { return kSpecs[0]; }
const RecordEditorSpec& procedimientoSpec() { return kSpecs[1]; }
const RecordEditorSpec& urgenciaSpec() { return kSpecs[2]; }
const RecordEditorSpec& hospitalizacionSpec() { return kSpecs[3]; }
const RecordEditorSpec& recienNacidoSpec() { return kSpecs[4]; }
std::span<const RecordListSpec> recordListSpecs() { return kLists; }
