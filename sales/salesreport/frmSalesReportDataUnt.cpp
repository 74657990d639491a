// The data views of the sales report ("Vista de Datos"), tables on the report family:
// by invoice (TfrmSalesReportData), by product line (TfrmSalesReportDPro, with the
// classification columns the company names) and by hour (TfrmSalesReportHora). Each
// shows its parameter form's rows, already computed and sorted, with their totals.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kMoney = QStringLiteral(",0.00;-,0.00;#");

enum Flag : unsigned {
    Money = 1,        // the money format
    Sum = 2,          // summed in the footer
    GroupSum = 4,     // summed in each group's footer
    NoSort = 8,       // a click on its caption does not sort
    Centre = 16,
    Right = 32,
    Left = 64,
    NoFilter = 128,   // the column offers no filter
    PlainGroup = 256, // its group sums show without a display format, in the group's
                      //   footer and in the group row itself
};

ReportColumn col(const char* AField, const char* ACaption = nullptr, unsigned AFlags = 0, const char* AFormat = nullptr)
{
    ReportColumn c{.field = QLatin1String(AField),
                   .caption = ACaption ? QString::fromUtf8(ACaption) : QLatin1String(AField),
                   .objectName = QStringLiteral("tvDatos") + QLatin1String(AField)};
    if (AFlags & Money)
        c.format = kMoney;
    if (AFormat)
        c.format = QLatin1String(AFormat);
    if (AFlags & Sum)
        c.footer = ReportSummary::Sum;
    if (AFlags & GroupSum)
        c.groupFooter = ReportSummary::Sum;
    c.sortable = !(AFlags & NoSort);
    c.filtering = !(AFlags & NoFilter);
    if (AFlags & PlainGroup) {
        c.groupFormat = kReportPlainSum;
        c.groupRow = ReportSummary::Sum;
    }
    if (AFlags & Centre)
        c.align = Qt::AlignHCenter;
    if (AFlags & Right)
        c.align = Qt::AlignRight;
    if (AFlags & Left)
        c.align = Qt::AlignLeft;
    return c;
}

ReportColumn date(const char* AField, const char* ACaption, const char* AFormat = "dd/mm/yyyy", unsigned AFlags = 0)
{
    return col(AField, ACaption, Centre | AFlags, AFormat);
}

const char* const kDay = "dd/mm/yyyy";

const unsigned kTotal = Money | Sum | GroupSum;
const unsigned kTotalNf = kTotal | NoFilter;

SpecList<ReportColumn> invoiceColumns()
{
    ReportColumn tipoDoc = col("TipoDoc", "TD");
    tipoDoc.hidden = true;
    QList<ReportColumn> c;
    c << col("CodigoPre", "Prefijo") << col("NombrePre", "Nombre Prefijo") << col("TipoDocId", "T.D.", Right)
      << col("Documento", "Número", Left | NoFilter) << date("FechaDoc", "Fecha Doc.", kDay, NoFilter) << tipoDoc
      << col("NumeroNit", "Cliente")
      << col("NombreTerc", "Nombre del Cliente") << col("Telefono", "Teléfono") << col("NombreCiudad", "Ciudad")
      << col("TotalRet", "Retenciones", kTotalNf | NoSort) << col("BaseExenta", "Base Exenta", kTotalNf | NoSort)
      << col("BaseGravada", "Base Gravada", kTotalNf | NoSort) << col("SubTotal", nullptr, kTotalNf | NoSort)
      << col("PorcDescuento", "% Descuento", Money) << col("TotalDes", "Descuento", kTotalNf)
      << col("TotalIVA", "I.V.A.", kTotalNf | NoSort) << col("TotalCon", "Imp. Consumo", kTotalNf)
      << col("TotalBua", "I. Bebidas", kTotalNf) << col("TotalCui", "I. Comestibles", kTotalNf)
      << col("TotalFac", "Total Factura", kTotalNf) << col("Caja", "Pago Efectivo", Money | Sum | NoFilter)
      << col("Banco", "Pago en Bancos", Money | Sum | NoFilter)
      << col("Cartera", "Venta a Crédito", Money | Sum | NoFilter) << col("Otros", "Otros Pagos", Money | Sum | NoFilter)
      << col("CostoMov", "Costo Venta", kTotalNf) << col("NumeroNitAg", "Vendedor")
      << col("NombreTercAg", "Nombre del Vendedor") << col("Comision", "% Comision", Money | NoFilter)
      << col("ValorComision", "Valor Comision", kTotalNf | PlainGroup)
      << col("NumeroNitCr", "Facturador") << col("NombreTercCr", "Nombre del Facturador")
      << col("Descripcion", "Descripción") << col("CodigoProy", "C. de Costo", Right)
      << col("NombreProy", "Nombre C. de Costo") << col("NitTransportador", "Transportador")
      << col("NomTransportador", "Nombre Transportador");
    return SpecList<ReportColumn>(c);
}

SpecList<ReportColumn> productColumns()
{
    ReportColumn comision = col("comision", "Com. Ven", Money | NoFilter);
    comision.objectName = QStringLiteral("tvDatosComisionVen");
    QList<ReportColumn> c;
    c << col("CodigoProd", "Producto") << col("Referencia") << col("NombreProd", "Nombre del Producto")
      << col("DescripcionProd", "Descripción del Producto") << col("Cantidad", nullptr, Money | Sum | NoFilter)
      << col("UnidadVta", "UM", Centre) << col("PrecioVta", "Precio Und", Money | NoFilter)
      << col("LoteNro", "Detalle", NoFilter) << col("SubTotal", nullptr, kTotalNf)
      << col("PorcDescuento", "% Descuento", Money | Centre | NoFilter) << col("TotalDes", "Valor Descuento", kTotalNf)
      << col("TarifaIva", "% I.V.A.", Money) << col("TotalIVA", "I.V.A.", kTotalNf | NoSort)
      << col("TotalCon", "Imp. Consumo", kTotalNf | NoSort) << col("TotalBua", "I. Bebidas", kTotalNf)
      << col("TotalCui", "I. Comestibles", kTotalNf) << col("TotalFac", "Total Factura", kTotalNf)
      << col("CostoMov", "Costo Venta", kTotalNf) << col("Comisionprod", "% Comisión Prod.", kTotalNf)
      << col("ValorComProd", "Valor Com. Producto", kTotalNf) << col("CodigoGrp", "Grupo")
      << col("NombreGrp", "Nombre de Grupo") << col("ComGrupo", "% Comisión Grupo", Money | NoFilter)
      << col("ValorComGrupo", "Valor Com. Grupo", kTotalNf | PlainGroup) << col("CodigoFam", "Familia")
      << col("NombreFam", "Nombre Familia") << col("CodigoPre", "Prefijo") << col("NombrePre", "Nombre Prefijo")
      << col("TipoDocId", "T.D.", Right) << col("Documento", "Número", Left)
      << date("FechaDoc", "Fecha Doc.", kDay, NoFilter) << date("FechaIng", "Hora", "hh:nn")
      << date("Vencimiento", nullptr, kDay, NoFilter) << col("NumeroNit", "Cliente")
      << col("NombreTerc", "Nombre del Cliente", NoFilter) << col("Telefono", "Teléfono") << col("CiudadId", "Ciudad")
      << col("NombreCiudad", "Nombre Ciudad") << col("NumeroNitAg", "Vendedor")
      << col("NombreTercAg", "Nombre Vendedor", NoFilter) << col("Descripcion", "Descripción Factura") << comision
      << col("ValorComision", "Valor Comision Ven", kTotalNf | PlainGroup) << col("CodigoProy", "C. de Costo", Right)
      << col("NombreProy", "Nombre C. de Costo");
    for (int n = 1; n <= 5; ++n) {
        const QString s = QString::number(n);
        c << ReportColumn{.field = QStringLiteral("NombreClas") + s, .caption = QStringLiteral("NombreClas") + s,
                          .objectName = QStringLiteral("tvDatosNombreClas") + s};
    }
    c << col("NitTransportador", "Transportador") << col("NomTransportador", "Nombre Transportador");
    return SpecList<ReportColumn>(c);
}

SpecList<ReportColumn> hourColumns()
{
    QList<ReportColumn> c;
    c << date("FechaDoc", "Fecha Doc.", kDay, NoFilter) << col("Hora", "Horas")
      << col("Cantidad", nullptr, NoFilter, ",0;-,0;#") << col("SubTotal", nullptr, kTotalNf | PlainGroup)
      << col("TotalIVA", "IVA", Money) << col("TotalFac", "Total", Money)
      << col("PorcentajeDia", "% Participación Día", 0, "0.00%;-0.00%;#");
    return SpecList<ReportColumn>(c);
}

// The classification columns carry the names of the company's inventory parameters
// ("Empresa"); the unnamed ones are hidden.
void captionClassifications(ReportResultGridForm& AForm)
{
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
}

const ReportGridSpec kFacturasData{
    .formClass = QStringLiteral("TfrmSalesReportData"),
    .caption = QStringLiteral("Informe de Ventas"),
    .columns = invoiceColumns(),
    .excelName = QStringLiteral("Listado_Ventas"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kFacturasData);

const ReportGridSpec kProductosData{
    .formClass = QStringLiteral("TfrmSalesReportDPro"),
    .caption = QStringLiteral("Informe de Ventas"),
    .columns = productColumns(),
    .excelName = QStringLiteral("Listado_Ventas_Productos"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .afterCreate = captionClassifications,
};
QUORLA_REGISTER_REPORT_GRID(kProductosData);

const ReportGridSpec kHorasData{
    .formClass = QStringLiteral("TfrmSalesReportHora"),
    .caption = QStringLiteral("Informe de Ventas x Horas"),
    .columns = hourColumns(),
    .excelName = QStringLiteral("Listado_Ventas_xHoras"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
};
QUORLA_REGISTER_REPORT_GRID(kHorasData);

} // namespace
