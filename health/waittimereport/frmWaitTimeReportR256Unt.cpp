// "Resolución 0256": the data view of the file's rows, with the empty "Consecutivo"
// column the file keeps and its dates as yyyy-mm-dd.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace {

const QString kFileDate = QStringLiteral("yyyy-mm-dd");

ReportColumn col(const char* AName, const char* AField, const char* ACaption, const QString& AFormat = QString())
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .objectName = QLatin1String(AName),
            .format = AFormat};
}

const ReportGridSpec kResolucion0256Data{
    .formClass = "TfrmWaitTimeReportR256",
    .caption = "Resolución 0256",
    .columns = {col("tvDatosTipoRegId", "TipoRegId", "Tipo"),
                // Bound to no column of the reply: empty, and kept by the spreadsheet.
                col("tvDatosConsecutivo", "Consecutivo", "Consecutivo"),
                col("tvDatosTipoDoc", "TipoDoc", "T.D."),
                col("tvDatosNumeroNit", "NumeroNit", "Historia"),
                col("tvDatosFechaNac", "FechaNac", "Fec. Nacim.", kFileDate),
                col("tvDatosSexoMF", "SexoMF", "Sexo"),
                col("tvDatosApellido1", "Apellido1", "Apellido 1"),
                col("tvDatosApellido2", "Apellido2", "Apellido 2"),
                col("tvDatosNombre1", "Nombre1", "Nombre 1"),
                col("tvDatosNombre2", "Nombre2", "Nombre 2"),
                col("tvDatosCodigoFdo", "CodigoFdo", "EAPB"),
                col("tvDatosTipCita", "TipCita", "Tipo"),
                col("tvDatosFechaAsg", "FechaAsg", "Fecha Registro", kFileDate),
                col("tvDatosAsignada", "Asignada", "Asignada"),
                col("tvDatosFechaCta", "FechaCta", "Fecha Cita", kFileDate),
                col("tvDatosFechaReq", "FechaReq", "Fecha Solicitud", kFileDate),
                col("tvDatosCodigoCups", "CodigoCups", "Agenda"),
                col("tvDatosCodigoEsp", "CodigoEsp", "Espec.")},
    // The same sheet name as the 1552 view's.
    .excelName = "Resolucion1552",
    .groupRowHeight = 29,
};

} // namespace

QUORLA_REGISTER_REPORT_GRID(kResolucion0256Data);
