// The data of an electronic invoice read by the viewer: its header, lines, totals and
// up to three payments, on the viewer's own data module.
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kVFcDMoney = QStringLiteral("#,##0.00");

QString money(TClientDataSet* ds, const char* field)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QLatin1String(field)) : nullptr;
    return f ? FormatCurr(kVFcDMoney, f->AsCurrency()) : QString();
}

} // namespace

class TfrmSalesInvoicesVFcD : public TfrmBase {
public:
    explicit TfrmSalesInvoicesVFcD(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesVFcD"));
        setCaption(QStringLiteral("Factura de Venta"));
        auto* v = new QVBoxLayout(this);
        auto* bar = new QHBoxLayout;
        auto* excel = new QPushButton(QStringLiteral("Copiar a Excel"), this);
        excel->setObjectName(QStringLiteral("btExcel"));
        auto* print = new QPushButton(QStringLiteral("Imprimir Factura"), this);
        print->setObjectName(QStringLiteral("btImprimir"));
        bar->addWidget(excel);
        bar->addWidget(print);
        bar->addStretch(1);
        v->addLayout(bar);
        auto* head = new QGridLayout;
        int row = 0;
        const auto add = [&](const char* caption, const char* name) {
            head->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
            auto* value = new QLabel(this);
            value->setObjectName(QLatin1String(name));
            head->addWidget(value, row++, 1);
            return value;
        };
        lbCliente = add("Cliente :", "lbCliente");
        lbDireccion = add("Dirección :", "lbDireccion");
        lbVendedor = add("Vendedor :", "lbVendedor");
        lbFactura = add("Factura No :", "lbFactura");
        lbFecha = add("Fecha :", "lbFecha");
        head->setColumnStretch(1, 1);
        v->addLayout(head);
        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        tvDetalle = new GridView(this, QStringLiteral("tvDetalle"));
        addSpecColumns(*tvDetalle,
                       {{.field = "ItemId", .caption = "Item"},
                        {.field = "CodigoProd", .caption = "Producto"},
                        {.field = "NombreProd", .caption = "Nombre del Producto"},
                        {.field = "LoteNro", .caption = "Detalle"},
                        {.field = "Cantidad", .caption = "Cantidad", .format = "#,##0.##", .footerSum = true},
                        {.field = "UnidadVta", .caption = "Unidad"},
                        {.field = "PrecioVta", .caption = "Valor Unidad", .format = kVFcDMoney},
                        {.field = "Descuento", .caption = "% Dsc", .format = "#,##0.##"},
                        {.field = "SubTotal", .caption = "Valor Total", .format = kVFcDMoney, .footerSum = true},
                        {.field = "TarifaCon", .caption = "% ICO", .format = "#,##0.##"},
                        {.field = "TarifaIva", .caption = "% IVA", .format = "#,##0.##"},
                        {.field = "Descripcion", .caption = "Descripción"},
                        {.field = "PrecioRef", .caption = "Precio Referencia", .format = kVFcDMoney}},
                       QStringLiteral("tvDetalle"));
        if (GridColumn* item = tvDetalle->columnByField(QStringLiteral("ItemId")))
            item->FooterSummary = {SummaryKind::Count, QStringLiteral("#,##0")};
        tvDetalle->setFooterVisible(true);
        v->addWidget(tvDetalle, 1);
        auto* totals = new QGridLayout;
        int t = 0;
        const auto total = [&](const char* caption, const char* name) {
            totals->addWidget(new QLabel(QString::fromUtf8(caption), this), t, 2);
            auto* value = new QLabel(this);
            value->setObjectName(QLatin1String(name));
            value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            totals->addWidget(value, t++, 3);
            return value;
        };
        lbSubTotal = total("SUBTOTAL :", "lbSubTotal");
        lbTotalIva = total("I.V.A. :", "lbTotalIva");
        lbTotalFac = total("TOTAL :", "lbTotalFac");
        lbTotalPag = total("NETO :", "lbTotalPag");
        lbFormaPago = new QLabel(QStringLiteral("FORMA DE PAGO"), this);
        lbFormaPago->setObjectName(QStringLiteral("lbFormaPago"));
        totals->addWidget(lbFormaPago, 0, 0, 1, 2);
        for (int i = 0; i < 3; ++i) {
            lbPago[i] = new QLabel(this);
            lbPago[i]->setObjectName(QStringLiteral("lbFormaPago%1").arg(i + 1));
            lbValor[i] = new QLabel(this);
            lbValor[i]->setObjectName(QStringLiteral("lbValorPago%1").arg(i + 1));
            totals->addWidget(lbPago[i], i + 1, 0);
            totals->addWidget(lbValor[i], i + 1, 1);
        }
        totals->setColumnStretch(1, 1);
        v->addLayout(totals);
        connect(excel, &QPushButton::clicked, this, [this] { guarded([this] { ExportToExcel(tvDetalle, QStringLiteral("DetalleFactura")); }); });
        resize(900, 560);
    }

    ~TfrmSalesInvoicesVFcD() override { tvDetalle->setDataSource(nullptr); }

    void doCreateForm(StringList& AParams) override
    {
        int i = AParams.indexOf(QStringLiteral("dmLocal"));
        if (i < 0)
            i = AParams.indexOfName(QStringLiteral("dmLocal"));
        dmLocal = qobject_cast<TdmSalesInvoices*>(i >= 0 ? AParams.objects(i) : nullptr);
        if (!dmLocal)
            return;
        TClientDataSet* doc = dmLocal->tbFactura;
        const auto text = [doc](const char* name) { return FormHelpers::fieldText(doc, QLatin1String(name)); };
        lbCliente->setText(text("NumeroNit") + QStringLiteral("  ") + text("NombreTerc"));
        lbDireccion->setText(text("Direccion"));
        const QString vendedor = text("NombreAgen").trimmed();
        lbVendedor->setText(vendedor.isEmpty() ? QStringLiteral("No especificado") : vendedor);
        lbFactura->setText(DocKey{text("TipoDocId"), FormHelpers::fieldLargeInt(doc, QStringLiteral("Documento"))}.text());
        TField* fecha = doc->Active() && !doc->IsEmpty() ? doc->FindField(QStringLiteral("FechaDoc")) : nullptr;
        lbFecha->setText(fecha && !fecha->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), fecha->AsDateTime()) : QString());
        const QString moneda = QLatin1Char(' ') + text("MonedaId");
        lbSubTotal->setText(money(doc, "SubTotal") + moneda);
        lbTotalIva->setText(money(doc, "TotalIva") + moneda);
        lbTotalFac->setText(money(doc, "TotalFac") + moneda);
        lbTotalPag->setText(money(doc, "TotalPag") + moneda);
        TClientDataSet* pagos = dmLocal->tbPago;
        const int count = pagos->Active() ? pagos->RecordCount() : 0;
        lbFormaPago->setVisible(count > 0);
        for (int n = 0; n < 3; ++n) {
            const bool has = n < count;
            if (has)
                pagos->SetRecNo(n + 1);
            lbPago[n]->setText(has ? FormHelpers::fieldText(pagos, QStringLiteral("NombrePago")) + QStringLiteral(" :") : QString());
            lbValor[n]->setText(has ? money(pagos, "ValorPag") : QString());
        }
        TClientDataSet* lines = dmLocal->tbDetalle;
        if (lines->Active() && lines->FindField(QStringLiteral("ItemId")))
            lines->SetIndexFieldNames(QStringLiteral("ItemId"));
        dsDetalle->SetDataSet(lines);
        tvDetalle->setDataSource(dsDetalle);
    }

private:
    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsDetalle = nullptr;
    GridView* tvDetalle = nullptr;
    QLabel* lbCliente = nullptr;
    QLabel* lbDireccion = nullptr;
    QLabel* lbVendedor = nullptr;
    QLabel* lbFactura = nullptr;
    QLabel* lbFecha = nullptr;
    QLabel* lbSubTotal = nullptr;
    QLabel* lbTotalIva = nullptr;
    QLabel* lbTotalFac = nullptr;
    QLabel* lbTotalPag = nullptr;
    QLabel* lbFormaPago = nullptr;
    QLabel* lbPago[3] = {};
    QLabel* lbValor[3] = {};
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesVFcD);
