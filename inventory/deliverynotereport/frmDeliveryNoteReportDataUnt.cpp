// The data views of the delivery-note report ("Vista de Datos"), banded tables on the
// report family: note by note (TfrmDeliveryNoteReportData) and product by product
// (TfrmDeliveryNoteReportDPro), each with what is invoiced, what is pending and the
// note's totals. Incoming notes (the line OrigenId=REMISIONENT) speak of suppliers and
// have no destination warehouse; a summary hides the columns of the single notes.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "inventory/deliverynotereport/dmDeliveryNoteReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kNoteAmount = QStringLiteral(",0.00;-,0.00;#");

ReportColumn noteCol(const char* AField, const char* ACaption, int ABand)
{
    return {.field = QLatin1String(AField),
            .caption = ACaption ? QString::fromUtf8(ACaption) : QLatin1String(AField),
            .objectName = QStringLiteral("tvDatos") + QLatin1String(AField),
            .band = ABand};
}

// An amount: the money format and its sum in the footer.
ReportColumn noteSum(const char* AField, const char* ACaption, int ABand)
{
    ReportColumn c = noteCol(AField, ACaption, ABand);
    c.format = kNoteAmount;
    c.footer = ReportSummary::Sum;
    return c;
}

QString noteParam(ReportResultGridForm& AForm, const char* AField)
{
    TClientDataSet* p = AForm.object(QStringLiteral("Params"));
    TField* f = p && p->Active() && !p->IsEmpty() ? p->FindField(QLatin1String(AField)) : nullptr;
    return f ? f->AsString() : QString();
}

bool noteIncoming(ReportResultGridForm& AForm)
{
    return AForm.line(QStringLiteral("OrigenId")).toUpper() == DeliveryNoteReport::kIncoming;
}

void noteHide(ReportResultGridForm& AForm, std::initializer_list<const char*> AFields)
{
    for (const char* field : AFields)
        if (GridColumn* c = AForm.column(QStringLiteral("tvDatos") + QLatin1String(field)))
            c->setVisible(false);
}

void noteCaption(ReportResultGridForm& AForm, const char* AField, const char* ACaption)
{
    if (GridColumn* c = AForm.column(QStringLiteral("tvDatos") + QLatin1String(AField)))
        c->setCaption(QString::fromUtf8(ACaption));
}

SpecList<ReportBand> noteBands(const char* APending, bool ALastBand)
{
    QList<ReportBand> b{{.caption = QString()},
                        {.caption = QStringLiteral("Facturado")},
                        {.caption = QString::fromUtf8(APending)},
                        {.caption = QStringLiteral("Total Remisión")}};
    if (ALastBand)
        b << ReportBand{.caption = QString()};
    return SpecList<ReportBand>(b);
}

SpecList<ReportColumn> noteColumns()
{
    QList<ReportColumn> c;
    c << noteCol("TipoDocId", "Tipo", 0) << noteCol("Documento", "Número", 0) << noteCol("FechaMov", "Fecha Doc.", 0)
      << noteCol("TipoDoc", "TD", 0) << noteCol("NumeroNit", "Cliente", 0)
      << noteCol("NombreTerc", "Nombre del Cliente", 0) << noteCol("CodigoBod", "Origen", 0)
      << noteCol("NombreBod", "Bodega Origen", 0) << noteCol("CodigoBodOt", "Destino", 0)
      << noteCol("NombreBodOt", "Bodega Destino", 0);
    c << noteCol("Factura", nullptr, 1) << noteCol("FechaFactura", "Fecha Factura", 1)
      << noteSum("Facturado", "Cantidad Fact", 1) << noteSum("SubTotalFac", "SubTotal Fact", 1)
      << noteSum("TotalIvaFac", "Iva Fact", 1) << noteSum("TotalFac", "Total Fact", 1);
    c << noteSum("CantidadPend", "Cantidad Pend", 2) << noteSum("SubTotalPend", "SubTotal Pend", 2)
      << noteSum("TotalIvaPend", "Iva Pend", 2) << noteSum("TotalPend", "Total Pend", 2);
    c << noteSum("Cantidad", nullptr, 3) << noteSum("Devuelto", nullptr, 3) << noteSum("Saldo", nullptr, 3)
      << noteSum("SubTotal", nullptr, 3) << noteSum("TotalIva", nullptr, 3) << noteSum("Descuento", nullptr, 3)
      << noteSum("totalmov", "Total", 3);
    return SpecList<ReportColumn>(c);
}

void noteAfterCreate(ReportResultGridForm& AForm)
{
    if (noteIncoming(AForm)) {
        noteHide(AForm, {"CodigoBodOt", "NombreBodOt"});
        noteCaption(AForm, "NombreBod", "Bodega");
        noteCaption(AForm, "NumeroNit", "Proveedor");
        noteCaption(AForm, "NombreTerc", "Nombre del Proveedor");
        AForm.setCaption(QStringLiteral("Informe de Remisiones de Entrada"));
    }
    if (noteParam(AForm, "Resumen") == QLatin1String("S")) {
        noteHide(AForm, {"Factura", "FechaFactura", "TipoDocId", "Documento", "FechaMov", "CodigoBod", "NombreBod",
                         "CodigoBodOt", "NombreBodOt"});
        AForm.tvDatos->setBandCaption(3, QStringLiteral("Totales"));
    }
}

const ReportGridSpec kRemisionesData{
    .formClass = QStringLiteral("TfrmDeliveryNoteReportData"),
    .caption = QStringLiteral("Informe de Remisiones"),
    .columns = noteColumns(),
    .bands = noteBands("Pendiente por Facturar", false),
    .excelName = QStringLiteral("Listado_Remisiones"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .afterCreate = noteAfterCreate,
};
QUORLA_REGISTER_REPORT_GRID(kRemisionesData);

SpecList<ReportColumn> productNoteColumns()
{
    ReportColumn precio = noteCol("PrecioUnd", "Precio Und", 3);
    precio.format = kNoteAmount;
    QList<ReportColumn> c;
    c << noteCol("CodigoProd", "Producto", 0) << noteCol("NombreProd", "Nombre del Producto", 0)
      << noteCol("Descripcion", "Descripción", 0) << noteCol("CodigoBodOr", "Origen", 0)
      << noteCol("NombreBodOr", "Bodega Origen", 0) << noteCol("CodigoBod", "Destino", 0)
      << noteCol("NombreBod", "Bodega Destino", 0) << noteCol("UnidadMov", "UM", 0);
    c << noteCol("Factura", "Factura de Venta", 1) << noteCol("FechaFactura", "Fecha Factura", 1)
      << noteSum("Facturado", nullptr, 1) << noteSum("SubtotalFac", "SubTotal Fac", 1)
      << noteSum("TotalIvaFac", "Iva Fac", 1) << noteSum("TotalFac", "Total Fac", 1);
    c << noteSum("CantidadPend", "Cantidad Pen", 2) << noteSum("SubTotalPend", "SubTotal Pend", 2)
      << noteSum("TotalIvaPend", "Iva Pend", 2) << noteSum("TotalPend", "Total Pend", 2);
    c << noteSum("Cantidad", nullptr, 3) << noteSum("Devuelto", nullptr, 3) << noteSum("Saldo", nullptr, 3) << precio
      << noteSum("SubTotal", nullptr, 3) << noteSum("TotalIva", "Iva", 3) << noteSum("Descuento", nullptr, 3)
      << noteSum("totalmov", "Total", 3);
    c << noteCol("CodigoGrp", "Grupo", 4) << noteCol("NombreGrp", "Nombre de Grupo", 4)
      << noteCol("CodigoFam", "Familia", 4) << noteCol("FechaMov", "Fecha Doc.", 4) << noteCol("TipoDocId", "Tipo", 4)
      << noteCol("Documento", "Número", 4) << noteCol("NumeroNit", "Cliente", 4)
      << noteCol("NombreTerc", "Nombre del Cliente", 4) << noteCol("CiudadId", "Ciudad", 4);
    return SpecList<ReportColumn>(c);
}

void productNoteAfterCreate(ReportResultGridForm& AForm)
{
    if (noteIncoming(AForm)) {
        noteHide(AForm, {"CodigoBod", "NombreBod"});
        noteCaption(AForm, "NombreBodOr", "Bodega");
        noteCaption(AForm, "NumeroNit", "Proveedor");
        noteCaption(AForm, "NombreTerc", "Nombre del Proveedor");
        AForm.setCaption(QStringLiteral("Informe de Remisiones de Entrada"));
    }
    if (noteParam(AForm, "Resumen") == QLatin1String("S"))
        noteHide(AForm, {"FechaMov", "TipoDocId", "Documento", "NumeroNit", "NombreTerc", "PrecioUnd", "CiudadId",
                         "CodigoBodOr", "NombreBodOr", "CodigoBod", "NombreBod", "Factura", "FechaFactura",
                         "Descripcion"});
}

const ReportGridSpec kRemisionesProdData{
    .formClass = QStringLiteral("TfrmDeliveryNoteReportDPro"),
    .caption = QStringLiteral("Informe de Remisiones"),
    .columns = productNoteColumns(),
    .bands = noteBands("Pendiente Por Facturar", true),
    .excelName = QStringLiteral("Listado_Remisiones_Productos"),
    .toolbarCaption = QStringLiteral("Informe Ventas"),
    .showFooter = true,
    .afterCreate = productNoteAfterCreate,
};
QUORLA_REGISTER_REPORT_GRID(kRemisionesProdData);

} // namespace
