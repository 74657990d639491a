// The data views of the clinical study ("Estudio Clínico") and of the SIVIGILA report
// ("Informe X Diagnostico"): a double click on any cell of a row opens that admission.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"

#include <QPointer>

namespace {

ReportColumn iec(const char* AField, const char* ACaption, const QString& AFormat = QString())
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = AFormat};
}

const ReportLink kAdmission{.column = "IngresoId",
                            .library = "PATIENTADMISSION.BPL",
                            .formClass = "TfrmPatientAdmissionIngr",
                            .lines = {{"IngresoId", "IngresoId"}}};

// The whole row opens the admission, not only its cell.
void openFromAnyCell(ReportResultGridForm& AView)
{
    QPointer<ReportResultGridForm> view(&AView);
    AView.tvDatos->OnCellDblClick = [view](GridColumn*) {
        if (view && !view->spec().links.isEmpty())
            view->openLink(view->spec().links.first(), view->tvDatos->focusedSourceRow());
    };
}

QList<ReportColumn> estudioColumns()
{
    const std::pair<const char*, const char*> plain[] = {
        {"Edad", "Edad"}, {"SexoMF", "Sexo"}, {"NivEducacion", "Escolaridad"}, {"Ubicacion", "Ubicación"},
        {"TipoDoc", "Tipo de Documento"}, {"NumeroNit", "Identificación"}, {"NombreBen", "Nombre del Usuario"},
        {"CodigoFdo", "Entidad"}, {"NombreFdo", "Nombre de la Entidad"}, {"NombreReg", "Régimen"}, {"FechaEnt", "Ingreso"},
        {"HoraEnt", "Hora Ingreso"}, {"Dia", "Día de la Semana"}, {"Mes", "Periodo"}, {"FechaTriage", "Triage"},
        {"HoraTriage", "Hora Triage"}, {"UsrTriage", "Personal que realizó el Triage"}, {"FechaConsulta", "Consulta"},
        {"HoraConsulta", "Hora Consulta"}, {"FechaPlanManejo", "Plan de Manejo"}, {"HoraPlanManejo", "Hora Plan de Manejo"},
        {"UsrConsulta", "Médico que lo atendió"}, {"UbcConsulta", "Ubicación en el momento de la consulta"},
        {"FechaRevaloracion", "Revaloración"}, {"HoraRevaloracion", "Hora Revaloración"},
        {"HoraPlanManejoRev", "Hora Plan de Manejo por Revaloración"}, {"UsrRevaloracion", "Médico que realizó la Revaloración"},
        {"EspecialidadMedRev", "Especialidad del médico"}, {"FechaObservacion", "Orden Observación"},
        {"HoraObservacion", "Hora Orden Observación"}, {"FechaSalida", "Salida"}, {"HoraSalida", "Hora Salida"},
        {"HoraSolParaclinicos", "Hora de Solicitud Paraclínicos Urgencias"}, {"HoraResParaclinicos", "Hora de Resultados Paraclínicos"},
        {"FechaHospitalizacion", "Hospitalización"}, {"HoraHospitalizacion", "Hora Hospitalización"},
        {"OrdenHospitalizacion", "Orden Hospitalización"}, {"ValEpsUrgencias", "Valorados por Especialidad en urgencias"},
        {"ValEpsObservacion", "Valorados por Especialidad en Observación"}, {"OrdenObservacion", "Orden de observación"},
        {"remision", "Salida remisión"}, {"defuncion", "Salida defunción"}, {"ambulatorio", "Salida ambulatorio"}};
    QList<ReportColumn> out{iec("IngresoId", "Ingreso")};
    for (const auto& [field, caption] : plain)
        out << iec(field, caption);
    return out;
}

const ReportGridSpec kEstudioData{
    .formClass = "TfrmPreventionReportsDIec",
    .caption = "Estudio Clínico",
    .columns = estudioColumns(),
    .excelName = "Consultas",
    .links = {kAdmission},
    .afterCreate = openFromAnyCell,
};
QUORLA_REGISTER_REPORT_GRID(kEstudioData);

const QString kSivDay = QStringLiteral("dd/mm/yyyy");

const ReportGridSpec kSivigilaData{
    .formClass = "TfrmPreventionReportsInfS",
    .caption = "Informe X Diagnostico",
    .columns = {iec("IngresoId", "Ingreso"),
                iec("FechaEnt", "Fecha de Consulta", kSivDay),
                iec("FechaSal", "Fecha Salida", kSivDay),
                iec("NumeroSemana", "Semana", QStringLiteral("0")),
                iec("NombreTSer", "Tipo de Servicio"),
                iec("NombTipoDoc", "Tipo Identificación"),
                iec("NumeroNit", "Nro Doc. Paciente"),
                iec("Nombre1", "Primer Nombre"),
                iec("Nombre2", "Segundo Nombre"),
                iec("Apellido1", "Primer Apellido"),
                iec("Apellido2", "Segundo Apellido"),
                iec("FechaNac", "Fecha de Nac.", kSivDay),
                iec("EdadAA", "Edad"),
                iec("Telefono", "Teléfono"),
                iec("SexoMF", "Sexo"),
                iec("DiagnosticoPpal", "DX Entrada"),
                iec("DiagnosticoSal", "DX Salida"),
                iec("ContratoNro", "Contrato"),
                iec("CondicionSalida", "Condicion Salida"),
                iec("MedicoNit", "Profesional"),
                iec("NombreUsr", "Nombre del Profesional"),
                iec("NombreEsp", "Especialidad")},
    .excelName = "InformeXDiagnostico",
    .links = {kAdmission},
    .afterCreate = openFromAnyCell,
};
QUORLA_REGISTER_REPORT_GRID(kSivigilaData);

} // namespace
