// "Informe de Existencias": the data view of the existences report, a table on the
// report family. The detail view shows one row per product (per warehouse or lot when
// asked), with the classification columns the company names and the price columns of a
// price list; a summarized run shows the summary view, one row per group.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "inventory/stockreport/StockReportFields.h"
#include "platform/widgets/GridView.h"

namespace {

using StockReportFields::param;

const QString kQty = QStringLiteral(",0.00;-,0.00;#");
const QString kMoney = QStringLiteral("#,##0.00");

ReportColumn col(const char* AName, const char* AField, const char* ACaption = nullptr)
{
    return {.field = QLatin1String(AField),
            .caption = ACaption ? QString::fromUtf8(ACaption) : QLatin1String(AField),
            .objectName = QLatin1String(AName)};
}

ReportColumn money(const char* AName, const char* AField, const char* ACaption)
{
    ReportColumn c = col(AName, AField, ACaption);
    c.format = kMoney;
    return c;
}

ReportColumn quantity(const char* AName, const char* AField, const char* ACaption = nullptr)
{
    ReportColumn c = col(AName, AField, ACaption);
    c.format = kQty;
    c.sortable = false;
    return c;
}

ReportColumn centred(ReportColumn AColumn)
{
    AColumn.align = Qt::AlignHCenter;
    return AColumn;
}

SpecList<ReportColumn> detail()
{
    ReportColumn vencimiento = centred(col("tvDatosVencimiento", "Vencimiento"));
    vencimiento.format = QStringLiteral("dd/mm/yyyy");
    ReportColumn cantidad = quantity("tvDatosCantidad", "Cantidad");
    cantidad.footer = ReportSummary::Sum;
    cantidad.groupFooter = ReportSummary::Sum;
    QList<ReportColumn> c;
    c << col("tvDatosCodigoBod", "CodigoBod", "Bodega") << col("tvDatosCodigoProd", "CodigoProd", "Producto")
      << col("tvDatosReferencia", "Referencia") << col("tvDatosNombreProd", "NombreProd", "Nombre del Producto")
      << col("tvDatosDescripcionProd", "DescripcionProd", "Descripción del Producto")
      << col("tvDatosDetalle", "LoteNro", "Detalle") << vencimiento << cantidad
      << centred(col("tvDatosUnidadInv", "UnidadInv", "UM"))
      << money("tvDatosCostoProm", "CostoProm", "Costo Promedio") << col("tvDatosGrupoId", "CodigoGrp", "Grupo")
      << col("tvDatosNombreGrp", "NombreGrp", "Nombre Grupo") << col("tvDatosCodCUM", "CodigoCUM", "CUM")
      << col("tvDatosCodATC", "CodigoATC", "ATC") << col("tvDatosInvima", "Invima")
      << col("tvDatosCodLab", "CodigoLab", "Laboratorio") << col("tvDatosPrecioCpra", "PrecioCpra", "Precio Compra")
      << col("tvDatosCodigoFam", "CodigoFam", "Familia") << money("tvDatosprecio", "Precio", "Precio de Venta")
      << col("tvDatosNombreFam", "NombreFam", "Nombre de la Familia")
      << quantity("tvDatosCantUnd3", "vcantidad3", "Cant. 3° Unidad ")
      << centred(col("tvDatosUnidadAlt2", "UnidadAlt2", "3ra Unidad"))
      << quantity("tvDatosCantUnd2", "vcantidad2", "Cant. 2° Unidad")
      << centred(col("tvDatosUnidadAlt1", "UnidadAlt1", "2ra Unidad"))
      << quantity("tvDatosCantUnd1", "vcantidad1", "Cant. 1° Unidad")
      << money("tvDatosPrecio1", "Precio1", "Precio 2da Unidad") << money("tvDatosPrecio2", "Precio2", "Precio 3ra Unidad");
    for (int n = 1; n <= 5; ++n) {
        const QString s = QString::number(n);
        c << ReportColumn{.field = QStringLiteral("NombreClas") + s, .caption = QStringLiteral("NombreClas") + s,
                          .objectName = QStringLiteral("tvDatosNombreClas") + s};
    }
    return SpecList<ReportColumn>(c);
}

SpecList<ReportColumn> summary()
{
    ReportColumn cantidad = col("tvResumenCantidad", "Cantidad");
    cantidad.format = kMoney;
    cantidad.footer = ReportSummary::Sum;
    cantidad.summaryFormat = kQty;
    QList<ReportColumn> c;
    c << col("tvResumenCodigoGrp", "CodigoGrp", "Grupo") << col("tvResumenNombreGrp", "NombreProd", "Nombre del Grupo")
      << col("tvResumenCodigoGrp2", "CodigoGrp2", "Grupo 2") << col("tvResumenNombreProd2", "NombreProd2", "Nombre del Grupo")
      << cantidad;
    return SpecList<ReportColumn>(c);
}

void afterCreate(ReportResultGridForm& AForm)
{
    // The classification columns carry the company's names; unnamed ones are hidden.
    TClientDataSet* empresa = AForm.object(QStringLiteral("Empresa"));
    for (int n = 1; n <= 5; ++n) {
        const QString s = QString::number(n);
        TField* f = empresa && empresa->Active() ? empresa->FindField(QStringLiteral("CodClasif") + s) : nullptr;
        const QString name = f ? f->AsString().trimmed() : QString();
        if (GridColumn* c = AForm.column(QStringLiteral("tvDatosNombreClas") + s)) {
            c->setCaption(name);
            c->setVisible(!name.isEmpty());
        }
    }
    if (AForm.summaryShown()) {
        const bool second = !param(AForm, "Grupo2").isEmpty();
        StockReportFields::show(AForm, "tvResumenCodigoGrp2", second);
        StockReportFields::show(AForm, "tvResumenNombreProd2", second);
        return;
    }
    const bool detalle = param(AForm, "Detalle") == QLatin1String("S");
    StockReportFields::show(AForm, "tvDatosCodigoBod", detalle || param(AForm, "Bodega") == QLatin1String("S"));
    StockReportFields::show(AForm, "tvDatosDetalle", detalle);
    StockReportFields::show(AForm, "tvDatosVencimiento", detalle);
    const bool prices = param(AForm, "PrecioId").toInt() > 0;
    for (const char* c : {"tvDatosprecio", "tvDatosPrecio1", "tvDatosPrecio2"})
        StockReportFields::show(AForm, c, prices);
}

const ReportGridSpec kExistenciasData{
    .formClass = QStringLiteral("TfrmStockReportData"),
    .caption = QStringLiteral("Informe de Existencias"),
    .columns = detail(),
    .excelName = QStringLiteral("Informe_Existencias"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .summaryColumns = summary(),
    .showSummary = [](ReportResultGridForm& AForm) { return param(AForm, "Resumido") == QLatin1String("S"); },
    .afterCreate = afterCreate,
};
QUORLA_REGISTER_REPORT_GRID(kExistenciasData);

} // namespace
