// "Consulta Inventario" of one product: its stock in every warehouse (also in its second
// unit), and below, for a warehouse, the detail the product keeps: lots with expiry, sizes
// and colours, or serials. Labels print for a warehouse or a lot; a lot's expiry and
// location are edited with "PRODUCTCATALOG.BPL"'s "LOT". The product list opens it modally
// with the line "ProductoId"; it returns nothing.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "inventory/stockinquiry/StockInquiryForms.h"
#include "inventory/stockinquiry/dmStockInquiryUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kSaldQty = QStringLiteral("#,##0.00;(#,##0.00);#");

// The quantity in the product's second unit: Cantidad / FactorAlt1 at four decimals, shown
// at two; empty without a factor above 0.
void cantidad2(TClientDataSet& ARow)
{
    TField* factor = ARow.FindField(QStringLiteral("FactorAlt1"));
    TField* target = ARow.FindField(QStringLiteral("Cantidad2"));
    if (!target || !factor || factor->IsNull() || factor->AsCurrency() <= Currency())
        return;
    TField* cantidad = ARow.FindField(QStringLiteral("Cantidad"));
    const Currency q = cantidad && !cantidad->IsNull() ? cantidad->AsCurrency() : Currency();
    target->SetAsCurrency(q.dividedBy(factor->AsCurrency(), Currency::Rounding::HalfEven).roundTo(2, Currency::Rounding::HalfEven));
}

class TfrmStockInquirySald : public TfrmBase {
public:
    explicit TfrmStockInquirySald(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmStockInquirySald"));
        setCaption(QStringLiteral("Consulta Inventario"));
        resize(820, 520);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        using FormHelpers::addAction;
        acDetalle = addAction(*acManager, this, QStringLiteral("acDetalle"), QStringLiteral("Detalle Lotes"), QStringLiteral("detail"));
        acDetalle->setShortcut(QKeySequence(Qt::Key_Return));
        acDetalle->setExecuteHandler([this](Action&) { acDetalleExecute(); });
        acDetalle->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos) && FDetalleInv != QLatin1String("S"));
        });
        acEtiquetas = addAction(*acManager, this, QStringLiteral("acEtiquetas"), QStringLiteral("Etiquetas"), QStringLiteral("print"));
        acEtiquetas->setExecuteHandler([this](Action&) { etiquetas(false); });
        acExcel = addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"), QStringLiteral("excel"));
        acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Balance_Inventarios")); });
        acCerrar = addAction(*acManager, this, QStringLiteral("acCerrar"), QStringLiteral("Cerrar"), QStringLiteral("close"));
        acCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
        acCerrar->setExecuteHandler([this](Action&) { Close(mrCancel); });
        acDatosLote = addAction(*acManager, this, QStringLiteral("acDatosLote"), QStringLiteral("Datos Lote"), QStringLiteral("edit"));
        acDatosLote->setExecuteHandler([this](Action&) { acDatosLoteExecute(); });
        acDatosLote->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && pnDetalle->isVisibleTo(this) && GridHaveRecords(tvDetalle)
                         && FDetalleInv == QLatin1String("L"));
        });
        acEtiquetasLote = addAction(*acManager, this, QStringLiteral("acEtiquetasLote"), QStringLiteral("Etiquetas"),
                                    QStringLiteral("print"));
        acEtiquetasLote->setExecuteHandler([this](Action&) { etiquetas(true); });

        tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
        tbMenu->setWindowTitle(QStringLiteral("Consulta Inventario"));
        for (Action* a : {acDetalle, acEtiquetas, acExcel})
            tbMenu->addActionButton(a);
        tbMenu->addSeparator();
        tbMenu->addActionButton(acCerrar);
        layout->addWidget(tbMenu);

        tvDatos = new GridView(this, QStringLiteral("tvDatos"));
        dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
        const std::pair<const char*, const char*> bodegas[] = {{"CodigoBod", "CodigoBod"}, {"NombreBod", "NombreBod"},
                                                               {"Cantidad", "Saldo Actual "}, {"UnidadInv", "UM"},
                                                               {"Cantidad2", "Cant.  2° Unidad"}, {"UnidadAlt1", "2° UM "}};
        for (const auto& [field, caption] : bodegas) {
            GridColumn* c = tvDatos->addColumn(QStringLiteral("tvDatos") + QLatin1String(field), QLatin1String(field),
                                               QString::fromUtf8(caption));
            if (QLatin1String(field).startsWith(QLatin1String("Cantidad")))
                c->DisplayFormat = kSaldQty;
        }
        layout->addWidget(tvDatos, 1);

        pnDetalle = new QWidget(this);
        pnDetalle->setObjectName(QStringLiteral("pnDetalle"));
        auto* lower = new QVBoxLayout(pnDetalle);
        lower->setContentsMargins(0, 0, 0, 0);
        tbDetalle = new ToolBar(pnDetalle, QStringLiteral("tbDetalle"));
        tbDetalle->setWindowTitle(QStringLiteral("Detalle"));
        tbDetalle->addActionButton(acDatosLote);
        tbDetalle->addActionButton(acEtiquetasLote);
        lower->addWidget(tbDetalle);
        tvDetalle = new GridView(pnDetalle, QStringLiteral("tvDetalle"));
        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        const std::pair<const char*, const char*> detalle[] = {{"LoteNro", "Lote Número"}, {"Vencimiento", "Vencimiento"},
                                                               {"Talla", "Talla"},         {"NomTalla", "Nombre Talla"},
                                                               {"Color", "Color"},         {"NomColor", "Nombre Color"},
                                                               {"Cantidad", "Saldo Actual"}, {"Ubicacion", "Ubicacion"}};
        for (const auto& [field, caption] : detalle) {
            GridColumn* c = tvDetalle->addColumn(QStringLiteral("tvDetalle") + QLatin1String(field), QLatin1String(field),
                                                 QString::fromUtf8(caption));
            if (QLatin1String(field) == QLatin1String("Cantidad"))
                c->DisplayFormat = kSaldQty;
            if (QLatin1String(field) == QLatin1String("Vencimiento"))
                c->DisplayFormat = QStringLiteral("dd/mm/yyyy");
        }
        lower->addWidget(tvDetalle, 1);
        layout->addWidget(pnDetalle, 1);
        pnDetalle->hide();

        tDetalle = new QTimer(this);
        tDetalle->setObjectName(QStringLiteral("tDetalle"));
        tDetalle->setInterval(1000);
        tDetalle->setSingleShot(false);
        connect(tDetalle, &QTimer::timeout, this, [this] {
            tDetalle->stop();
            pnDetalle->hide();
            acManager->updateNow();
        });
        tvDatos->OnDblClick = [this] { acDetalle->execute(); };
        connect(tvDatos, &GridView::focusedRecordChanged, this, [this] {
            // Another warehouse: the detail shown goes a second later.
            if (pnDetalle->isVisibleTo(this))
                tDetalle->start();
            acManager->updateNow();
        });
        connect(tvDetalle, &GridView::focusedRecordChanged, this, [this] { acManager->updateNow(); });
    }
    ~TfrmStockInquirySald() override
    {
        for (QObject* sender : std::initializer_list<QObject*>{tvDatos, tvDetalle, tDetalle})
            disconnect(sender, nullptr, this, nullptr);
        tvDatos->setDataSource(nullptr);
        tvDetalle->setDataSource(nullptr);
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para consultar el inventario."));
        setGridParams(tvDatos);
        setGridParams(tvDetalle);
        setFocusCtl(tvDatos);
        FormHelpers::setActionImages(dm, *acManager);
        for (ToolBar* bar : {tbMenu, tbDetalle})
            bar->setImages(dm->ilImages);
        if (!dm->getPermiso(QStringLiteral("PRODUCTCATALOG.BPL"), QStringLiteral("LOT")))
            acDatosLote->setExecuteHandler({});
        dmLocal = new TdmStockInquiry(this);
        dmLocal->setConexion(*dm);
        tbSaldoFld = dmLocal->addDataSet({.name = QStringLiteral("tbSaldoFld"), .fields = {{QStringLiteral("Cantidad2"), ftCurrency}}});
        FProductoId = stockinquiry::intLine(AParams, QStringLiteral("ProductoId"));
        CargarDatos();
    }

private:
    void CargarDatos()
    {
        TClientDataSet* rows = dmLocal->tbDatos;
        // The second unit's quantity is worked out only while this result loads.
        const TClientDataSet::Event before = rows->BeforePost;
        rows->BeforePost = cantidad2;
        FormHelpers::ScopeExit restore([rows, before] { rows->BeforePost = before; });
        tvDatos->BeginUpdate();
        FormHelpers::ScopeExit resume([this] { tvDatos->EndUpdate(); });
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getBalanceProducto"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("ProductoId"), FProductoId);
            call->getDataSet(rows, tbSaldoFld, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("Producto"), false);
        }
        FDetalleInv = FormHelpers::fieldText(dmLocal->tbTrabajo, QStringLiteral("DetalleInv")).left(1).toUpper();
        if (FDetalleInv.isEmpty())
            FDetalleInv = QStringLiteral("S");
        acDetalle->setText(FDetalleInv == QLatin1String("T")   ? QStringLiteral("Detalle Tallas")
                           : FDetalleInv == QLatin1String("E") ? QStringLiteral("Detalle Seriales")
                                                               : QStringLiteral("Detalle Lotes"));
        const bool tallas = FDetalleInv == QLatin1String("T");
        for (const char* f : {"LoteNro", "Vencimiento"})
            tvDetalle->columnByField(QLatin1String(f))->setVisible(!tallas);
        for (const char* f : {"Talla", "NomTalla", "Color", "NomColor"})
            tvDetalle->columnByField(QLatin1String(f))->setVisible(tallas);
        if (rows->Active())
            rows->First();
        if (!dsDatos->DataSet()) {
            dsDatos->SetDataSet(rows);
            tvDatos->setDataSource(dsDatos);
        }
        acManager->updateNow();
    }

    // The detail of the focused warehouse, in the lower panel.
    void acDetalleExecute()
    {
        tDetalle->stop();
        CargarDetalle();
        pnDetalle->show();
        acManager->updateNow();
    }

    void CargarDetalle()
    {
        TClientDataSet* lots = dmLocal->tbDetalle;
        tvDetalle->BeginUpdate();
        FormHelpers::ScopeExit resume([this] { tvDetalle->EndUpdate(); });
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetalleLotes"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("BodegaId"), FormHelpers::fieldInt(dmLocal->tbDatos, QStringLiteral("BodegaId")));
            call->AddParam(QStringLiteral("ProductoId"), FProductoId);
            // The focused warehouse's lots only: never those of the warehouse before,
            // whose lot the lot data would then open under this warehouse.
            takeReplyRows(call.client(), lots);
        }
        if (lots->Active())
            lots->First();
        if (!dsDetalle->DataSet()) {
            dsDetalle->SetDataSet(lots);
            tvDetalle->setDataSource(dsDetalle);
        }
    }

    StringList keyLines(bool ALote) const
    {
        StringList lines{QStringLiteral("BodegaId=") + QString::number(FormHelpers::fieldInt(dmLocal->tbDatos, QStringLiteral("BodegaId"))),
                         QStringLiteral("ProductoId=") + QString::number(FProductoId)};
        if (ALote)
            lines.add(QStringLiteral("LoteNro=") + FormHelpers::fieldText(dmLocal->tbDetalle, QStringLiteral("LoteNro")));
        return lines;
    }

    void acDatosLoteExecute()
    {
        StringList lines = keyLines(true);
        FormHelpers::showModalForm(*this, kStockInquiryBpl, QStringLiteral("TfrmStockInquiryDLot"), lines, [this](StringList& AResults) {
            UpdateRecordEdit(dmLocal->tbDetalle, AResults, QStringLiteral("Lote"), getRecOperation(AResults));
        });
        CargarDetalle();
        acManager->updateNow();
    }

    void etiquetas(bool ALote)
    {
        StringList lines = keyLines(ALote);
        FormHelpers::showModalForm(*this, QStringLiteral("PRODUCTCATALOG.BPL"), QStringLiteral("TfrmProductCatalogIBar"), lines);
    }

    TdmStockInquiry* dmLocal = nullptr;
    TClientDataSet* tbSaldoFld = nullptr;
    ActionList* acManager = nullptr;
    Action* acDetalle = nullptr;
    Action* acEtiquetas = nullptr;
    Action* acExcel = nullptr;
    Action* acCerrar = nullptr;
    Action* acDatosLote = nullptr;
    Action* acEtiquetasLote = nullptr;
    ToolBar* tbMenu = nullptr;
    ToolBar* tbDetalle = nullptr;
    GridView* tvDatos = nullptr;
    GridView* tvDetalle = nullptr;
    TDataSource* dsDatos = nullptr;
    TDataSource* dsDetalle = nullptr;
    QWidget* pnDetalle = nullptr;
    QTimer* tDetalle = nullptr;
    int FProductoId = 0;
    QString FDetalleInv = QStringLiteral("S");   // the detail kind of the last load
};

} // namespace

QUORLA_REGISTER_FORM(TfrmStockInquirySald);
