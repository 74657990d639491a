// The receivable and payable documents as data (TfrmReceivableDocsReportData): the
// documents ("Documentos de Cartera"), or one row per third party or seller
// ("Consolidado de Cartera"), with the age columns titled from the company's six limits
// and shown only for the limits it set.
#include "accounting/receivablescommon/AgingTitles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kEdad = QStringLiteral("#,##0;(#,##0);#");

SpecList<ReportColumn> documentos()
{
    const auto sum = [](const QString& AField, const QString& ACaption, const QString& AFormat) {
        return ReportColumn{.field = AField, .caption = ACaption, .format = AFormat,
                            .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum};
    };
    QList<ReportColumn> c{
        {.field = "FechaDoc", .caption = "Fecha Doc.", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
        {.field = "CuentaId", .caption = "Cuenta"},
        {.field = "DocumentoNro", .caption = "Documento", .footer = ReportSummary::Count, .groupFooter = ReportSummary::Count,
         .summaryFormat = "0"},
        {.field = "Soporte", .caption = "Soporte"},
        {.field = "NumeroNit", .caption = "Identificación"},
        {.field = "NombreTerc", .caption = "Nombre del Tercero"},
        sum(QStringLiteral("MovtoDebCalc"), QStringLiteral("Valor Débito"), QStringLiteral(",0;-,0")),
        sum(QStringLiteral("MovtoCreCalc"), QStringLiteral("Valor Crédito"), QStringLiteral(",0;-,0")),
        sum(QStringLiteral("SaldoDocCalc"), QStringLiteral("Saldo Documento"), QStringLiteral(",0;(,0)")),
        {.field = "ValorGlosas", .caption = "En Reclamación", .format = ",0;(,0);#"},
        {.field = "Vencimiento", .caption = "Vencimiento", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
        sum(QStringLiteral("Corriente"), QStringLiteral("Corriente"), kEdad)};
    for (int n = 1; n <= 6; ++n)
        c << sum(QStringLiteral("SaldoDoc%1").arg(n), QString(), kEdad);
    c << ReportColumn{.field = "Descripcion", .caption = "Concepto / Descripción"}
      << ReportColumn{.field = "NumeroNitAg", .caption = "Vendedor"}
      << ReportColumn{.field = "NombreAgente", .caption = "Nombre del Vendedor"}
      << ReportColumn{.field = "Estado", .caption = "Estado", .hidden = true}
      << ReportColumn{.field = "NombreCuenta", .caption = "Cuenta Contable"}
      << ReportColumn{.field = "ContratoNro", .caption = "Contrato"}
      << ReportColumn{.field = "CodigoFdo", .caption = "CodigoFdo"};
    return c;
}

SpecList<ReportColumn> resumen()
{
    const QString importe = QStringLiteral("#,##0;(#,##0)");
    const auto sum = [&importe](const QString& AField, const QString& ACaption) {
        return ReportColumn{.field = AField, .caption = ACaption, .format = importe, .footer = ReportSummary::Sum,
                            .groupFooter = ReportSummary::Sum, .summaryFormat = "#,##0.00"};
    };
    QList<ReportColumn> c{{.field = "NumeroNit", .caption = "Identificación"},
                          {.field = "NombreTerc", .caption = "Nombre Cliente / Proveedor"},
                          {.field = "CuentaId", .caption = "Cuenta"},
                          sum(QStringLiteral("MovtoDebCalc"), QStringLiteral("Débitos")),
                          sum(QStringLiteral("MovtoCreCalc"), QStringLiteral("Créditos")),
                          sum(QStringLiteral("SaldoDocCalc"), QStringLiteral("Saldo Documento")),
                          // The amount under claim, as the documents view shows it.
                          sum(QStringLiteral("ValorGlosas"), QStringLiteral("En Reclamación")),
                          {.field = "Documentos", .caption = "Docs", .footer = ReportSummary::Sum, .groupFooter = ReportSummary::Sum,
                           .summaryFormat = "0"},
                          sum(QStringLiteral("Corriente"), QStringLiteral("Al día"))};
    for (int n = 1; n <= 6; ++n)
        c << sum(QStringLiteral("SaldoDoc%1").arg(n), QString());
    c << ReportColumn{.field = "NombreCuenta", .caption = "Nombre de la Cuenta"};
    return c;
}

bool porTercero(ReportResultGridForm& AView)
{
    return AView.line(QStringLiteral("TipoInfId")) != QLatin1String("N");
}

// The six age columns' titles in both views, from the company's limits in months.
void ActualizarTituloGrilla(ReportResultGridForm& AView)
{
    const TClientDataSet* empresa = AView.object(QStringLiteral("Empresa"));
    std::array<Currency, 6> meses{};
    for (int n = 1; n <= 6; ++n) {
        const TField* f = empresa && empresa->Active() ? empresa->FindField(QStringLiteral("EdadCar%1").arg(n)) : nullptr;
        if (f && !f->IsNull())
            meses[size_t(n - 1)] = f->AsCurrency();
    }
    const std::array<int, 6> dias = AgingTitles::sixLimitDays(meses);
    const QStringList titulos = AgingTitles::sixTitles(dias);
    for (const QString& view : {QStringLiteral("tvDatos"), QStringLiteral("tvResumen")}) {
        for (int n = 1; n <= 6; ++n) {
            GridColumn* c = AView.column(view + QStringLiteral("SaldoDoc%1").arg(n));
            if (!c)
                continue;
            c->setCaption(titulos.at(n - 1));
            // The second to fifth only for the limits the company set.
            if (n >= 2 && n <= 5)
                c->setVisible(dias[size_t(n - 1)] > 0);
        }
    }
}

void showCartera(ReportResultGridForm& AView)
{
    const QString tipo = AView.line(QStringLiteral("TipoInfId"));
    AView.setCaption(tipo == QLatin1String("S") ? QStringLiteral("Consolidado de Cartera") : QStringLiteral("Documentos de Cartera"));
    TdmBase* session = AView.dmData();
    const bool salud = session && session->sessionFlag(QStringLiteral("PresuptoOf"));
    for (const char* name : {"tvDatosContratoNro", "tvDatosCodigoFdo"})
        AView.column(QLatin1String(name))->setVisible(salud);
    ActualizarTituloGrilla(AView);
}

const ReportGridSpec kCarteraData{.formClass = "TfrmReceivableDocsReportData",
                                  .caption = "Documentos de Cartera",
                                  .columns = documentos(),
                                  .excelName = "Documentos_Cartera",
                                  .toolbarCaption = "Cartera",
                                  .sumFormat = ",0;-,0",
                                  .showFooter = true,
                                  .summaryColumns = resumen(),
                                  .showSummary = porTercero,
                                  .afterCreate = showCartera};

} // namespace

QUORLA_REGISTER_REPORT_GRID(kCarteraData);
