// "Actividades Especialistas": the data view of the specialists' billed services, one row
// per service with its invoice, patient, insurer and site, in the order of the run.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace {

const QString kDate = QStringLiteral("dd/mm/yyyy");
const QString kWhole = QStringLiteral("#,##0");

ReportColumn col(const char* AField, const char* ACaption, const QString& AFormat = QString())
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = AFormat};
}

SpecList<ReportColumn> columns()
{
    // Two columns read "Documento": the professional's (DocUsr) and the patient's (NumeroNit).
    return SpecList<ReportColumn>(QList<ReportColumn>{
        col("NombreUsr", "Nombre Profesional"),  col("DocUsr", "Documento"),
        col("NombreTSer", "Servicio"),           col("CodigoPyP", "P y P"),
        col("CodigoProd", "Procedimiento"),      col("NombreProd", "Nombre del Procedimiento"),
        col("TipoDocId", "T.F."),                col("Documento", "Factura"),
        col("FechaDoc", "Fecha Factura", kDate), col("FechaNov", "Fecha Servicio", kDate),
        col("Concepto", "Conc."),                col("Mes", "Periodo (mes)"),
        col("Cantidad", "Cantidad", kWhole),     col("PrecioVta", "Valor Unitario", kWhole),
        col("ValorTOT", "Valor Total", kWhole),  col("ValorPag", "Valor Pagado", QStringLiteral("#,##0.00")),
        col("NombreCar", "Cargo"),               col("TipoDoc", "T.D."),
        col("NumeroNit", "Documento"),           col("NombreBen", "Nombre Beneficiario"),
        col("Telefono", "Teléfono"),             col("SexoMF", "Sexo"),
        col("IdentidadGen", "Identidad"),        col("FechaNac", "Fecha Nac.", kDate),
        col("EdadAA", "Edad"),                   col("GrupoEdad", "Grupo Etario"),
        col("CodigoFdo", "Entidad"),             col("NombreFdo", "Nombre de la Entidad"),
        col("ContratoNro", "Contrato"),          col("AutorizaNro", "Autorización"),
        col("CodigoSede", "Sede"),               col("NombreSede", "Nombre de Sede"),
        col("DiscFisica", "Disc. Física"),       col("DiscSensor", "Disc. Sensorial"),
        col("DiscIntelect", "Disc. Intelectual"), col("DiscPsiquica", "Disc. Psíquica"),
        col("Migrante", "Migrante"),             col("Desplazado", "Desplazado"),
        col("Retornado", "Retornado"),           col("VictimaConf", "V. Conf. Armado"),
        col("NombreCiudad", "Ciudad"),           col("NombrePais", "País")});
}

const ReportGridSpec kEspecialistasData{
    .formClass = "TfrmSpecialistActivitiesData",
    .caption = "Actividades Especialistas",
    .columns = columns(),
    .excelName = "Especialistas",
    .toolbarCaption = "Comunicaciones",
};
QUORLA_REGISTER_REPORT_GRID(kEspecialistasData);

} // namespace
