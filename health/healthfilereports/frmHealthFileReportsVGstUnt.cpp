// The pregnant-women report: the prenatal attentions of a period with the mother's data,
// her obstetric history, the pregnancy's laboratory results and the supplements given,
// by site, insurer and contract; the rows in a grid whose admission opens on double click.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/healthfilereports/HealthFileColumns.h"
#include "health/healthfilereports/HealthFileLaunchers.h"
#include "health/healthfilereports/dmHealthFileReportsUnt.h"

namespace {

using namespace HealthFileColumns;
using namespace HealthFileLaunchers;

const ReportSpec kGestantes{
    .formClass = "TfrmHealthFileReportsVGst",
    .caption = "Informe de Gestantes",
    .title = " Informe de Gestantes ",
    .module = kModule,
    .dataModule = makeHealthFileReportsData,
    .dates = previousMonth(),
    .fields = {routeSite(), routeInsurer(), routeContract()},
    .query = {.method = "getInformegestantes", .fieldsTemplate = "", .company = ""},
    .print = {.code = "", .forData = false},
    .result = {.formClass = "TfrmHealthFileReportsDGst",
               .objects = {{QStringLiteral("Informe"), QStringLiteral("tbInforme")},
                           {QStringLiteral("Params"), QStringLiteral("tbParams")}}},
    .mainButton = MainButton::Data,
    .dataCaption = "Generar",
    .focus = "dbEntidadId",
    .runFocus = "dbSedeId",
};
QUORLA_REGISTER_REPORT_LAUNCHER(kGestantes);

// A laboratory result and the date it was taken.
QList<ReportColumn> lab(const char* AField, const char* ACaption, const char* ADateField, const char* ADateCaption)
{
    return {col(AField, ACaption), date(ADateField, ADateCaption)};
}

QList<ReportColumn> gestantesColumns()
{
    QList<ReportColumn> c{
        hidden(col("ProgPyPId")), col("IngresoId", "Ingreso"), hidden(col("edad", "Edad")),
        col("NombreCiudad", "Municipio Notifica"), col("NombreTerc", "UPGD / Entidad Asociada"),
        col("Naturaleza", "Característica UPGD"), date("FechaAtn", "Fecha de Consulta"),
        col("NombTipoDoc", "Tipo Identificación"), col("NumeroNit", "Nro Doc. Paciente"),
        col("Nombre1", "Primer Nombre Paciente"), col("Nombre2", "Segundo Nombre Paciente"),
        col("Apellido1", "Primer Apellido Paciente"), col("Apellido2", "Segundo Apellido Paciente"),
        col("Departamento", "Dep. Residencia"), col("CiudadBen", "Municipio Residencia"),
        col("Direccion", "Dirección Residencia"), col("Barrio", "Localidad/Barrio"), col("Ubicacion", "Zona R/U"),
        col("Telefono", "Teléfono Fijo"), date("FechaNac", "Fecha de Nac."), col("TipoConsulta", "Tipo Consulta"),
        col("pesopregestacional", "Peso Pregestacional"), col("Peso", "Peso Actual"), col("talla", "Talla (cm)"),
        col("SemanaGestacion", "Semanas de Gestación"), col("TipoPoblacion", "Tipo de Población"),
        col("ProgramaNutricional", "Programa Nutricional Dptal"), col("programasan", "Programa SAN"),
        col("NombreRegimen", "Régimen de Afiliación"), col("NombreFdo", "EPS"), col("ContratoNro", "Contrato"),
        col("RemisionInterconsulta", "Remisión Interconsulta"), col("educacionnutricional", "Educación Nutricional"),
        col("actividadfisica", "Actividad Física"), col("RiesgoBPN", "Riesgo BPN"), col("Funcionario"),
        col("CodigoCie", "Código CIE-10"), col("nomdiagnosticoppal", "Diagnostico Principal"), date("fum", "Ult Periodo"),
        date("fpp", "Fec. probable de Parto"), whole("gestaciones", "Gestaciones"),
        whole("partosNormales", "Partos Normales"), whole("cesareas", "Cesáreas"), whole("abortos", "Abortos"),
        whole("Mortinatos", nullptr), whole("partosvivos", "Partos Vivos")};
    c << lab("Hemoglobina", "Hemograma IV ", "fechahemoglobina", "Fecha Hemo.")
      << lab("Hemoclasifi", "Hemoclasificación", "fechahemoclasifi", "Fecha Hemocla.")
      << lab("Glucosa", "Glucosa en Suero", "fechaglucosa", "Fecha Glucosa")
      << lab("Vih", "V.I.H. 1 Y 2", "fechavih", "Fecha V.I.H.")
      << lab("treponema", "Treponema", "fechatreponema", "Fecha Treponema")
      << lab("Serologia", "Serología ", "fechaserologia", "Fecha Serologia")
      << lab("urocultivo", "Urocultivo", "fechaurocultivo", "Fecha Urocultivo")
      << lab("Citologia", "Citología ", "fechaUltCito", "Fecha Citologia")
      << lab("tripanosoma", "Tripanosoma", "fechatripanosoma", "Fecha Tripanosoma")
      << lab("Gondiiigm", "Toxoplasma Gondiii IG M", "fechagondiiigm", "Fecha Gondiii GM")
      << lab("Gondiiigg", "Toxoplasma Gondiii IG G", "fechagondiiigg", "Fecha Gondii IG G")
      << lab("Hemoparasitos", "Hemoparásitos", "fechahemoparasitos", "Fecha Hemoparasitos")
      << lab("HepatB", "Hepatitis B", "fechahepatb", "Fecha Hepatitis B")
      << lab("Rubeolaigm", "Rubeola IG M", "fecharubeolaigm", "Fecha Rubeola IG M")
      << lab("Rubeolaigg", "Rubeola IG G", "fecharubeolaigg", "Fecha Rubeola IG G");
    c << QList<ReportColumn>{col("ControlNro", "Control Nro"), col("alturauterina", "Altura Uterina"),
                             col("acidofolico", "Ácido Fólico"), col("sulfatoferroso", "Sulfato Ferroso"),
                             col("carbonatocalcio", "Carbonato Calcio"), col("influenzaestacional", "Influenza Estacional"),
                             col("toxoidetetanico", "Toxoide Tetánico"), col("tetanos", "TDAP"),
                             localDate("consejerialactancia", "Consejeria Lact. Materna"), col("imc", "IMC"),
                             localDate("FechaEnt", "Fecha Ingreso"), col("CodigoProd", "Servicio"),
                             col("GrupoEtnia", "Grupo Etnia"), col("OcupacId", "Cod. Ocupación"),
                             col("NivEducacion", "Cod. Nivel Educativo"), col("ValoracionEvt", "Riesgo Gestional")};
    return named(c);
}

const ReportGridSpec kGestantesData{
    .formClass = "TfrmHealthFileReportsDGst",
    .caption = "Informe de Gestantes",
    .columns = gestantesColumns(),
    .excelName = "Inf_Gestantes",
    .toolbarCaption = "Comunicaciones",
    .showFooter = true,
    .links = {{.column = "IngresoId",
               .library = "PATIENTADMISSION.BPL",
               .formClass = "TfrmPatientAdmissionIngr",
               .lines = {{QStringLiteral("IngresoId"), QStringLiteral("IngresoId")}}}},
    .afterCreate = opensOnAnyCell,
};
QUORLA_REGISTER_REPORT_GRID(kGestantesData);

} // namespace
