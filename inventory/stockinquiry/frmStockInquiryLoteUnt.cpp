// "Detalle de Lotes": the lots of one product in one warehouse with their quantity, expiry,
// location and maker. Its "Modificar Lote" is offered with "MOD" on "STOCKINQUIRY.BPL" and
// does nothing: a lot's expiry and location are edited from the one-product view.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "inventory/stockinquiry/StockInquiryForms.h"
#include "inventory/stockinquiry/dmStockInquiryUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

class TfrmStockInquiryLote : public TfrmBase {
public:
    explicit TfrmStockInquiryLote(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmStockInquiryLote"));
        setCaption(QStringLiteral("Detalle de Lotes"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        acModificarLote = FormHelpers::addAction(*acManager, this, QStringLiteral("acModificarLote"),
                                                 QStringLiteral("Modificar Lote"), QStringLiteral("edit"));
        // What it should do is not settled: its handler does nothing.
        acModificarLote->setExecuteHandler([](Action&) {});
        acModificarLote->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); });
        tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
        tbMenu->setWindowTitle(QStringLiteral("Lotes"));
        tbMenu->addActionButton(acModificarLote);
        layout->addWidget(tbMenu);
        auto* head = new QFormLayout;
        head->setContentsMargins(8, 4, 8, 4);
        lbProducto = new QLabel(this);
        lbProducto->setObjectName(QStringLiteral("lbProducto"));
        lbBodega = new QLabel(this);
        lbBodega->setObjectName(QStringLiteral("lbBodega"));
        head->addRow(QStringLiteral("Producto :"), lbProducto);
        head->addRow(QStringLiteral("Bodega :"), lbBodega);
        layout->addLayout(head);
        tvDatos = new GridView(this, QStringLiteral("tvDatos"));
        dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
        tvDatos->addColumn(QStringLiteral("tvDatosLoteNro"), QStringLiteral("LoteNro"), QStringLiteral("Lote Número"));
        GridColumn* cantidad = tvDatos->addColumn(QStringLiteral("tvDatosCantidad"), QStringLiteral("Cantidad"), QStringLiteral("Saldo Actual"));
        cantidad->DisplayFormat = QStringLiteral("#,##0.00;(#,##0.00);#");
        cantidad->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,##0.00")};
        GridColumn* vence = tvDatos->addColumn(QStringLiteral("tvDatosVencimiento"), QStringLiteral("Vencimiento"), QStringLiteral("Vencimiento"));
        vence->DisplayFormat = QStringLiteral("dd/mm/yyyy");
        tvDatos->addColumn(QStringLiteral("tvDatosUbicacion"), QStringLiteral("Ubicacion"), QStringLiteral("Ubicacion"));
        tvDatos->addColumn(QStringLiteral("tvDatosNomProduce"), QStringLiteral("NomProduce"), QStringLiteral("Fabricante / Laboratorio"));
        tvDatos->setFooterVisible(true);
        layout->addWidget(tvDatos, 1);
        connect(tvDatos, &GridView::focusedRecordChanged, this, [this] { acManager->updateNow(); });
    }
    ~TfrmStockInquiryLote() override
    {
        disconnect(tvDatos, nullptr, this, nullptr);
        tvDatos->setDataSource(nullptr);
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para ver los lotes."));
        setGridParams(tvDatos);
        setFocusCtl(tvDatos);
        FormHelpers::setActionImages(dm, *acManager);
        tbMenu->setImages(dm->ilImages);
        if (!dm->getPermiso(kStockInquiryBpl, QStringLiteral("MOD")))
            acModificarLote->setExecuteHandler({});
        dmLocal = new TdmStockInquiry(this);
        dmLocal->setConexion(*dm);
        const int bodega = stockinquiry::intLine(AParams, QStringLiteral("BodegaId"));
        const int producto = stockinquiry::intLine(AParams, QStringLiteral("ProductoId"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetalleLotes"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("BodegaId"), bodega);
            call->AddParam(QStringLiteral("ProductoId"), producto);
            call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbBodega, nullptr, QStringLiteral("Bodega"), false);
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("Producto"), false);
        }
        lbProducto->setText(stockinquiry::codeAndName(dmLocal->tbTrabajo, QStringLiteral("CodigoProd"), QStringLiteral("NombreProd")));
        lbBodega->setText(stockinquiry::codeAndName(dmLocal->tbBodega, QStringLiteral("CodigoBod"), QStringLiteral("NombreBod")));
        if (dmLocal->tbDetalle->Active())
            dmLocal->tbDetalle->First();
        dsDatos->SetDataSet(dmLocal->tbDetalle);
        tvDatos->setDataSource(dsDatos);
        acManager->updateNow();
    }

private:
    TdmStockInquiry* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    Action* acModificarLote = nullptr;
    ToolBar* tbMenu = nullptr;
    QLabel* lbProducto = nullptr;
    QLabel* lbBodega = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmStockInquiryLote);
