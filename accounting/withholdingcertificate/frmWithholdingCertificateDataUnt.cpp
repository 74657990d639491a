// The data views of the withholding certificate (TfrmWithholdingCertificateData) and of
// the municipal withholding listing (…ICAD, the columns of the municipality's exogenous
// format in its order): the rows of their parameter form, summed, with the period's
// column only for a run detailed by period.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

namespace {

void showPeriodWhenDetailed(ReportResultGridForm& AForm)
{
    TClientDataSet* params = AForm.object(QStringLiteral("Param"));
    TField* periodo = params && params->Active() && !params->IsEmpty() ? params->FindField(QStringLiteral("Periodo")) : nullptr;
    if (GridColumn* c = AForm.column(QStringLiteral("tvDatosPeriodoId")))
        c->setVisible(periodo && periodo->AsString() == QLatin1String("S"));
}

const QString kAmounts = QStringLiteral(",0.00;-,0.00;#");

ReportColumn summed(const char* AField, const char* ACaption, const QString& AFormat = kAmounts)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption), .format = AFormat,
            .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum, .summaryFormat = QStringLiteral("#,##0.00")};
}

ReportColumn plain(const char* AField, const char* ACaption)
{
    return {.field = QLatin1String(AField), .caption = QString::fromUtf8(ACaption)};
}

// A place of the format the listing leaves blank.
ReportColumn blank(const char* AName, const char* ACaption)
{
    return {.empty = true, .caption = QString::fromUtf8(ACaption), .objectName = QLatin1String(AName)};
}

const ReportColumn kPeriodo{.field = QStringLiteral("PeriodoId"), .caption = QStringLiteral("Periodo"), .hidden = true};

const ReportGridSpec kCertificadoData{
    .formClass = QStringLiteral("TfrmWithholdingCertificateData"),
    .caption = QStringLiteral("Certificado de Retención"),
    .columns = {plain("NumeroNit", "Tercero"), plain("NombreTerc", "Nombre del Tercero"), kPeriodo,
                plain("CuentaId", "Cuenta"), plain("NombreCuenta", "Nombre de la Cuenta"),
                {.field = QStringLiteral("TasaImpuesto"), .caption = QStringLiteral("Tasa (%)"),
                 .format = QStringLiteral(",0.0000;-,0.0000;#")},
                summed("ValorBase", "Valor Base"), summed("Credito", "Valor Retenido"),
                summed("Debito", "Movimiento Débito")},
    .excelName = QStringLiteral("Certificado de Impuestos"),
    .toolbarCaption = QStringLiteral("Certificado de Retención"),
    .showFooter = true,
    .afterCreate = showPeriodWhenDetailed,
};
QUORLA_REGISTER_REPORT_GRID(kCertificadoData);

// Captions two or three lines high, as the format names its columns.
void setUpIcaGrid(ReportResultGridForm& AForm)
{
    AForm.tvDatos->setHeaderWordWrap(true);
    AForm.tvDatos->setHeaderHeight(55);
    showPeriodWhenDetailed(AForm);
}

const ReportGridSpec kExogenaIcaData{
    .formClass = QStringLiteral("TfrmWithholdingCertificateICAD"),
    .caption = QStringLiteral("Exógena de Industria y Comercio ICA"),
    .columns = {plain("TipoDoc", "Tipo de Documento"),
                plain("NumeroNit", "Número de Identificación"),
                plain("Apellido1", "Primer Apellido del Informado"),
                plain("Apellido2", "Segundo Apellido del Informado"),
                plain("Nombre1", "Primer Nombre del Informado"),
                plain("Nombre2", "Segundo Nombre del Informado"),
                blank("tvDatosOtrosNombres", "Otros Nombres del Informado"),
                plain("NombreComr", "Razón Social del Informado"),
                plain("Direccion", "Dirección de Notificación"),
                plain("dpto", "Código del Departamento"),
                plain("mcp", "Código del Municipio"),
                plain("PaisId", "País de Residencia o Domicilio"),
                plain("CiuuId", "Actividad Económica"),
                summed("ValorBase", "Valor base o monto Base Sobre el Cual se Practicó la Retención"),
                {.field = QStringLiteral("TasaImpto"), .caption = QStringLiteral("Tarifa x 1000"),
                 .format = QStringLiteral(",0.0000;-,0.0000;#")},
                summed("Saldo", "Retención en la Fuente Practicada Reteica"),
                blank("tvDatosRetAsumida", "Retención en la Fuente Asumida Reteica"),
                summed("ValorBaseDev", "Valor Base o Monto Base de Recisiones, Anulaciones y/o Devoluciones"),
                kPeriodo},
    .excelName = QStringLiteral("Exógena de Industria y Comercio ICA"),
    .toolbarCaption = QStringLiteral("Certificado de Retención"),
    .showFooter = true,
    .afterCreate = setUpIcaGrid,
};
QUORLA_REGISTER_REPORT_GRID(kExogenaIcaData);

} // namespace
