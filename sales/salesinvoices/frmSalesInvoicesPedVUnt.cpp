// "Pedido de Venta": the pending lines of the client's sales orders, of which the user
// ticks those a sales invoice (or, from the warehouse transfers, a remission) takes over;
// the server adds them and answers the lines added, the new totals and the lines it
// refused.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

class TfrmSalesInvoicesPedV : public TfrmBase {
public:
    explicit TfrmSalesInvoicesPedV(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesPedV"));
        setCaption(QStringLiteral("Pedido de Venta"));
        auto* v = new QVBoxLayout(this);
        tsPedidos = new QGroupBox(QStringLiteral("Pedidos de Venta"), this);
        tsPedidos->setObjectName(QStringLiteral("tsPedidos"));
        auto* page = new QVBoxLayout(tsPedidos);
        auto* bar = new QHBoxLayout;
        btExcel = new QPushButton(QStringLiteral("Copiar a Excel"), tsPedidos);
        btExcel->setObjectName(QStringLiteral("btExcel"));
        btExcel->setProperty("imageName", QStringLiteral("excel"));
        bar->addWidget(btExcel);
        bar->addStretch(1);
        page->addLayout(bar);
        dsPedidos = new TDataSource(QStringLiteral("dsPedidos"), this);
        tvPedidos = new GridView(tsPedidos, QStringLiteral("tvPedidos"));
        tvPedidos->setDataSource(dsPedidos);
        const auto amount = [](const char* field, const char* caption) {
            return ColumnSpec{.field = QLatin1String(field), .caption = QString::fromUtf8(caption), .format = "#,##0.00"};
        };
        addSpecColumns(*tvPedidos,
                       {{.field = "Selected"},
                        {.field = "PedidoNro", .caption = "Pedido"},
                        {.field = "FechaPed", .caption = "Fecha", .format = "dd/mm/yyyy"},
                        {.field = "OrdenCPra", .caption = "orden Compra"},
                        {.field = "CodigoProd", .caption = "Producto"},
                        amount("Cantidad", "Cantidad"),
                        {.field = "UnidadVta", .caption = "Und"},
                        amount("PrecioVta", "Precio Venta"),
                        amount("SubTotal", "Valor Total")},
                       QStringLiteral("col"));
        GridColumn* check = tvPedidos->columnByField(QStringLiteral("Selected"));
        check->Kind = GridCellKind::Check;
        page->addWidget(tvPedidos, 1);
        for (auto [label, name] : {std::pair{&dbNombreProd, "dbNombreProd"}, std::pair{&dbDescripcion, "dbDescripcion"},
                                   std::pair{&dbDescripDet, "dbDescripDet"}}) {
            *label = new Label(QString(), tsPedidos, QLatin1String(name));
            page->addWidget(*label);
        }
        v->addWidget(tsPedidos, 1);
        FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar, QStringLiteral("Aceptar"));
        connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
        connect(btExcel, &QPushButton::clicked, this,
                guardedSlot([this](bool) { ExportToExcel(tvPedidos, QStringLiteral("PedidosPorFacturar")); }));
    }

    void doCreateForm(StringList& AParams) override
    {
        setGridParams(tvPedidos);
        // The grid's set-up leaves its columns read-only: the tick is typed again.
        tvPedidos->columnByField(QStringLiteral("Selected"))->Options.Editing = true;
        dmLocal = salesdlg::ownData(*this);
        FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
        FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong();
        FOrigen = AParams.values(QStringLiteral("Origen")).trimmed();
        TClientDataSet* rows = dmLocal->tbDetalle;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPedidosPendientesxVenta"), QStringLiteral("TPedido"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            call->AddParam(QStringLiteral("Origen"), FOrigen);
            call->getDataSet(rows, nullptr, QStringLiteral("result"), true);
        }
        // Each line shows the order it comes from.
        salesdlg::offerRows(*rows, QStringLiteral("PedidoNro"), [](TClientDataSet& row) {
            return FormHelpers::fieldText(&row, QStringLiteral("TipoDocId")) + QLatin1Char('-') +
                   FormHelpers::fieldText(&row, QStringLiteral("Documento"));
        });
        salesdlg::showRows(*dsPedidos, *rows, {{dbNombreProd, "NombreProd"}, {dbDescripcion, "Descripcion"}, {dbDescripDet, "DescripDet"}});
        setFocusCtl(tvPedidos);
    }

    void btAceptarClick()
    {
        VerificarOnExits();
        // A remission of the warehouse transfers takes the orders its own way.
        const QString method = FOrigen == QLatin1String("REM") ? QStringLiteral("AgregarPedidosARemision")
                                                               : QStringLiteral("AgregarPedidosAFactura");
        salesdlg::sendTickedRows(*this, *dmLocal, *dmLocal->tbDetalle, method, FTipoDocId, FDocumento, QStringLiteral("Documentos"));
        CloseSaved(mrOk);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsPedidos = nullptr;
    QGroupBox* tsPedidos = nullptr;
    GridView* tvPedidos = nullptr;
    Label* dbNombreProd = nullptr;
    Label* dbDescripcion = nullptr;
    Label* dbDescripDet = nullptr;
    QPushButton* btExcel = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    QString FTipoDocId;
    qint64 FDocumento = 0;
    QString FOrigen;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesPedV);
