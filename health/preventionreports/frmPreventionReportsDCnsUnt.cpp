// The data views of the consultations between dates ("Consultas") and of the services per
// care episode ("Servicios por Atención").
#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace {

ReportColumn cns(const char* AField, const char* ACaption, const QString& AFormat = QString())
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = AFormat};
}

// The three related diagnoses and their names.
QList<ReportColumn> relatedDiagnoses()
{
    QList<ReportColumn> out;
    for (int i = 1; i <= 3; ++i) {
        out << ReportColumn{.field = QStringLiteral("DiagnostSal%1").arg(i), .caption = QStringLiteral("Dx Rel. %1").arg(i)};
        out << ReportColumn{.field = QStringLiteral("NombreDiag%1").arg(i), .caption = QStringLiteral("Diagnóstico Relacionado %1").arg(i)};
    }
    return out;
}

QList<ReportColumn> consultasColumns()
{
    QList<ReportColumn> out{cns("IngresoId", "Ingreso"),         cns("ProgPypId", "Pyp Id."),
                            cns("CodigoPyp", "Cod. Pyp"),        cns("NombrePyp", "Programa Pyp"),
                            cns("CodigoProd", "Servicio"),       cns("NombreProd", "Descripción del Servicio"),
                            cns("CodigoFdo", "Entidad"),         cns("ContratoNro", "Número Contrato"),
                            cns("TipoSerId", "Serv"),            cns("FechaAtn", "Fecha Atención", QStringLiteral("dd/mm/yyyy hh:nn")),
                            cns("DiagnostSal", "Dx Sal."),       cns("NombreDiag", "Descripción Diagnóstico"),
                            cns("Finalidad", "Finalidad"),       cns("CausaExt", "Causa Ext."),
                            cns("TipoDiagSal", "Tipo Dx"),       cns("TipoDoc", "TD"),
                            cns("NumeroNit", "Beneficiario"),    cns("NombreBen", "NombreBen"),
                            cns("Direccion", "Direccion"),       cns("Telefono", "Telefono"),
                            cns("EdadAA", "Años"),               cns("EdadMM", "Meses"),
                            cns("EdadDD", "Dias"),               cns("GrupoEdad", "Grupo Edad"),
                            cns("FechaNac", "Fecha Nac."),       cns("SexoMF", "Sexo"),
                            cns("NombreUsr", "Nombre Profesional"), cns("NombreEsp", "Remitido A")};
    out << relatedDiagnoses();
    out << QList<ReportColumn>{cns("peso", "Peso"),
                               cns("Talla", "Talla"),
                               cns("imc", "IMC (kg/m2)"),
                               cns("PerimetroCefalico", "Per. Cefálico"),
                               cns("PerimetroAbdominal", "Per. Abdominal"),
                               cns("PerimetroMuneca", "Per. Muñeca"),
                               cns("TADiastolica", "TA Diastólica"),
                               cns("TASistolica", "TA Sistólica"),
                               cns("FrecuenciaCardiaca", "F. Cardiaca"),
                               cns("FrecuenciaRespiratoria", "F. Respiratoria")};
    return out;
}

QList<ReportColumn> atencionColumns()
{
    QList<ReportColumn> out{cns("IngresoId", "Ingreso"),       cns("FechaAtn", "Fecha Atención"),
                            cns("TipoSerId", "Serv"),          cns("TipoDoc", "TD"),
                            cns("NumeroNit", "Beneficiario"),  cns("NombreBen", "NombreBen"),
                            cns("CodigoProd", "Servicio"),     cns("NombreProd", "Descripción del Servicio"),
                            cns("CodigoFdo", "Entidad"),       cns("ContratoNro", "Número Contrato"),
                            cns("DiagnostSal", "Dx Sal."),     cns("NombreDiag", "Descripción Diagnóstico")};
    out << relatedDiagnoses();
    out << QList<ReportColumn>{cns("NombreUsr", "Nombre Profresional"), cns("NombreEsp", "Especialidad")};
    return out;
}

const ReportGridSpec kConsultasData{
    .formClass = "TfrmPreventionReportsDCns",
    .caption = "Consultas",
    .columns = consultasColumns(),
    .excelName = "Consultas",
};
QUORLA_REGISTER_REPORT_GRID(kConsultasData);

const ReportGridSpec kAtencionData{
    .formClass = "TfrmPreventionReportsDAtn",
    .caption = "Servicios por Atención",
    .columns = atencionColumns(),
    .excelName = "Atencion",
};
QUORLA_REGISTER_REPORT_GRID(kAtencionData);

} // namespace
