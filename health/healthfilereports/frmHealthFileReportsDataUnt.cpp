// The data views of the relations of invoices: the relation of invoices in the layout it
// was run with (Data) and the relation by product with the patient's age (DataP).
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/healthfilereports/HealthFileColumns.h"
#include "platform/widgets/GridView.h"

namespace {

using namespace HealthFileColumns;

// A column named as the layout names it.
ReportColumn c(const char* AName, const char* ACaption, const char* AField)
{
    ReportColumn column = col(AField, ACaption);
    column.objectName = QLatin1String(AName);
    return column;
}

ReportColumn withName(const char* AName, ReportColumn AColumn)
{
    AColumn.objectName = QLatin1String(AName);
    return AColumn;
}

ReportColumn money(ReportColumn AColumn, const char* AFormat = "#,##0.00", bool ASum = true)
{
    AColumn.format = QLatin1String(AFormat);
    if (ASum)
        AColumn.footer = ReportSummary::Sum;
    return AColumn;
}

// Payments: a zero shows nothing.
ReportColumn payment(const char* AName, const char* ACaption, const char* AField)
{
    return money(c(AName, ACaption, AField), "#,##0.00;(#,##0.00);#");
}

// ---------------------------------------------------------------- relation of invoices

SpecList<ReportColumn> invoiceColumns()
{
    ReportColumn tipoDocId = c("tvDatosTipoDocId", "T.D.", "TipoDocId");
    tipoDocId.align = Qt::AlignRight | Qt::AlignVCenter;
    return {c("tvDatosNumeroNitP", "Beneficiario", "NumeroNit"),
            c("tvDatosNombreBenP", "Nombre del Beneficiario", "NombreBen"),
            tipoDocId,
            c("tvDatosDocumento", nullptr, "Documento"),
            withName("tvDatosFecha", date("FechaDoc", "Fecha Doc")),
            c("tvDatosCodigoFdo", "Entidad", "CodigoFdo"),
            c("tvDatosNitFondo", "Nit de la Entidad", "NitFondo"),
            c("tvDatosNombreFdo", "Nombre de la Entidad", "NombreFdo"),
            c("tvDatosContrato", "Contrato", "ContratoNro"),
            c("tvDatosTipoDoc", "TD", "TipoDoc"),
            c("tvDatosNumeroNit", "Beneficiario", "NumeroNit"),
            c("tvDatosNombreBen", "Nombre del Beneficiario", "NombreBen"),
            c("tvDatosRegimen", "Regimen", "NombreReg"),
            money(c("tvDatosValorTOT", "Valor Total", "ValorTOT")),
            money(c("tvDatosValorEPS", "Valor EPS", "ValorEPS")),
            money(c("tvDatosValorUSR", "CoPago / Moderd", "ValorUSR")),
            payment("tvDatosEfectivo", "En Efectivo", "Efectivo"),
            payment("tvDatosBancos", "En Bancos", "Bancos"),
            payment("tvDatosCartera", "Cartera / Crédito", "Cartera"),
            payment("tvDatosOtros", "Descuentos / Otros", "Otros"),
            c("tvDatosUsuario", "Facturado por", "CodigoUsr"),
            c("tvDatosNombreUsr", "Nombre del Facturador", "NombreUsr"),
            c("tvDatosAutorizaNro", "Autorización", "AutorizaNro"),
            c("tvDatosValeNro", "Vale Nro", "ValeNro"),
            c("tvDatosValidacion", "Validación", "Validacion")};
}

// The layout the relation was run with ("TipoRepId"; 1 when missing or not a number):
// by patient (3) the patient's columns come first, with the patient's document type in
// front of them.
void showLayout(ReportResultGridForm& AView)
{
    bool ok = false;
    int layout = AView.line(QStringLiteral("TipoRepId")).trimmed().toInt(&ok);
    if (!ok)
        layout = 1;
    const bool byPatient = layout == 3;
    AView.column(QStringLiteral("tvDatosNumeroNitP"))->setVisible(byPatient);
    AView.column(QStringLiteral("tvDatosNombreBenP"))->setVisible(byPatient);
    AView.column(QStringLiteral("tvDatosNumeroNit"))->setVisible(!byPatient);
    AView.column(QStringLiteral("tvDatosNombreBen"))->setVisible(!byPatient);
    if (byPatient)
        AView.column(QStringLiteral("tvDatosTipoDoc"))->setIndex(0, false);
    static const QStringList captions{QStringLiteral("Facturas Auditoria"), QStringLiteral("Facturas E.P.S."),
                                      QStringLiteral("Facturas Por Paciente"), QStringLiteral("Ordenado Por Factura")};
    if (layout >= 1 && layout <= captions.size())
        AView.setCaption(captions.at(layout - 1));
}

const ReportGridSpec kFacturasData{
    .formClass = QStringLiteral("TfrmHealthFileReportsData"),
    .caption = QStringLiteral("Informe"),
    .columns = invoiceColumns(),
    .excelName = QStringLiteral("Facturas"),
    .sumFormat = QStringLiteral("#,##0.00"),
    .afterCreate = showLayout,
};
QUORLA_REGISTER_REPORT_GRID(kFacturasData);

// ---------------------------------------------------------------- relation by product

const ReportGridSpec kFacturasProductosData{
    .formClass = QStringLiteral("TfrmHealthFileReportsDataP"),
    .caption = QStringLiteral("Informe Relación Facturas x Productos"),
    .columns = {col("TipoDocId", "T.D."),
                col("Documento"),
                date("FechaDoc", "Fecha Doc."),
                col("CodigoFdo", "Entidad"),
                col("NitFondo", "Nit de la Entidad"),
                col("NombreFdo", "Nombre de la Entidad"),
                col("ContratoNro", "Contrato"),
                col("NumeroNit", "Beneficiario"),
                col("NombreBen", "Nombre del Beneficiario"),
                date("FechaNac", "Fecha de Nacimento"),
                col("SexoMF", "Sexo"),
                col("Edad", "Años"),
                col("Meses"),
                col("NombreReg", "Régimen"),
                money(col("ValorTOT", "Valor Total")),
                money(col("ValorEPS", "Valor EPS"), "#,##0.00", false),
                money(col("ValorUSR", "Valor USR"), "#,##0.00", false),
                col("CodigoProd", "Código"),
                col("NombreProd", "Nombre Producto"),
                money(col("Cantidad"), "#,##0.00", false),
                col("UnidadInv", "Unidad"),
                col("CodigoUsr", "Profesional"),
                col("NombreUsr", "Nombre Profesional")},
    .excelName = QStringLiteral("Facturas_x_Producto"),
    .sumFormat = QStringLiteral("#,##0.00"),
};
QUORLA_REGISTER_REPORT_GRID(kFacturasProductosData);

} // namespace
