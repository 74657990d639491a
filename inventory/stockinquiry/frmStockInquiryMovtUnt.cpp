// "Movimientos Inventario": the stock card of one product in one warehouse, one month at a
// time: the months in which it moved, the newest chosen, and each movement with its
// document, reason, entry or exit, new balance, costs and the other warehouse of a transfer.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "inventory/stockinquiry/StockInquiryForms.h"
#include "inventory/stockinquiry/dmStockInquiryUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

const QString kMovtQty = QStringLiteral("#,##0.00;(#,##0.00);#");
const QString kMovtMoney = QStringLiteral("#,##0.00;(#,##0.00)");

class TfrmStockInquiryMovt : public TfrmBase {
public:
    explicit TfrmStockInquiryMovt(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmStockInquiryMovt"));
        setCaption(QStringLiteral("Movimientos Inventario"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        acExcel = FormHelpers::addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"),
                                         QStringLiteral("excel"));
        acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Facturación Mensual")); });
        tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
        tbMenu->setWindowTitle(QStringLiteral("Movimientos"));
        tbMenu->addWidget(new QLabel(QStringLiteral("Periodo : "), tbMenu));
        cbPeriodoId = new QComboBox(tbMenu);
        cbPeriodoId->setObjectName(QStringLiteral("cbPeriodoId"));
        cbPeriodoId->setMaxVisibleItems(18);
        cbPeriodoId->setMinimumWidth(160);
        tbMenu->addWidget(cbPeriodoId);
        tbMenu->addSeparator();
        tbMenu->addActionButton(acExcel);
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
        dsDatos = new TDataSource(QStringLiteral("dsInforme"), this);
        const struct {
            const char* field;
            const char* caption;
            const QString* format;
            bool sum;
            bool hidden;
        } columns[] = {
            {"NumeroDoc", "Documento", nullptr, false, false},
            {"FechaMov", "Fecha", nullptr, false, false},
            {"CodigoMot", "Motivo", nullptr, false, false},
            {"NombreMot", "Motivo del Movimiento", nullptr, false, false},
            {"Entrada", "Entradas", &kMovtQty, true, false},
            {"Salida", "Salidas", &kMovtQty, true, false},
            {"SaldoInv", "Nuevo Saldo", &kMovtQty, false, false},
            {"UnidadInv", "UM", nullptr, false, false},
            {"ValorTran", "Valor Transacción", &kMovtMoney, true, false},
            {"CostoUnd", "Costo Unidad", &kMovtMoney, false, false},
            {"CostoMov", "Costo Movimiento", &kMovtMoney, true, false},
            {"LoteNro", "LoteNro", nullptr, false, false},
            {"NumeroNit", "Tercero", nullptr, false, false},
            {"NombreTerc", "NombreTerc", nullptr, false, false},
            {"CodigoBodOt", "Dest", nullptr, false, false},
            {"NombreBodOt", "Bodega Destino", nullptr, false, false},
            {"MovitoId", "MovitoId", nullptr, false, true},
            {"CodigoBod", "CodigoBod", nullptr, false, true},
            {"NombreBod", "NombreBod", nullptr, false, true},
            {"TipoDocId", "TipoDocId", nullptr, false, true},
            {"TrasladoId", "TrasladoId", nullptr, false, true},
        };
        for (const auto& c : columns) {
            GridColumn* col = tvDatos->addColumn(QStringLiteral("tvDatos") + QLatin1String(c.field), QLatin1String(c.field),
                                                 QString::fromUtf8(c.caption));
            if (QLatin1String(c.field) == QLatin1String("FechaMov"))
                col->DisplayFormat = QStringLiteral("dd/mm/yyyy");
            if (c.format)
                col->DisplayFormat = *c.format;
            if (c.sum)
                col->FooterSummary = {SummaryKind::Sum, *c.format};
            if (c.hidden)
                col->setVisible(false);
        }
        tvDatos->setFooterVisible(true);
        layout->addWidget(tvDatos, 1);
        connect(cbPeriodoId, &QComboBox::activated, this, [this](int i) { guarded([this, i] { choose(i); }); });
    }
    ~TfrmStockInquiryMovt() override { tvDatos->setDataSource(nullptr); }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para ver los movimientos."));
        setGridParams(tvDatos);
        setFocusCtl(tvDatos);
        FormHelpers::setActionImages(dm, *acManager);
        tbMenu->setImages(dm->ilImages);
        dmLocal = new TdmStockInquiry(this);
        dmLocal->setConexion(*dm);
        FProductoId = stockinquiry::intLine(AParams, QStringLiteral("ProductoId"));
        FBodegaId = stockinquiry::intLine(AParams, QStringLiteral("BodegaId"));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPeriodosMovtoInv"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("ProductoId"), FProductoId);
            call->AddParam(QStringLiteral("BodegaId"), FBodegaId);
            call->getDataSet(dmLocal->tbPeriodo, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbBodega, nullptr, QStringLiteral("Bodega"), false);
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("Producto"), false);
        }
        lbProducto->setText(stockinquiry::codeAndName(dmLocal->tbTrabajo, QStringLiteral("CodigoProd"), QStringLiteral("NombreProd")));
        lbBodega->setText(stockinquiry::codeAndName(dmLocal->tbBodega, QStringLiteral("CodigoBod"), QStringLiteral("NombreBod")));
        TClientDataSet* periodos = dmLocal->tbPeriodo;
        if (periodos->Active() && periodos->FindField(QStringLiteral("PeriodoId")))
            periodos->SetIndexFieldNames(QStringLiteral("PeriodoId"));
        // From the last period to the first: item i is record (count - i).
        PeriodCombo::fill(*cbPeriodoId, *periodos,
                          {.order = PeriodCombo::Order::LatestFirst, .emptyText = {}, .choose = PeriodCombo::Choose::None});
        dsDatos->SetDataSet(dmLocal->tbInforme);
        tvDatos->setDataSource(dsDatos);
        if (cbPeriodoId->count() > 0) {
            const QSignalBlocker block(cbPeriodoId);
            cbPeriodoId->setCurrentIndex(0);
            choose(0);
        }
    }

private:
    // The movements of the period of item i: its whole calendar month (a closing month 13
    // reads as December).
    void choose(int AItem)
    {
        TClientDataSet* periodos = dmLocal->tbPeriodo;
        const int count = periodos->Active() ? periodos->RecordCount() : 0;
        if (AItem < 0 || AItem >= count)
            return;
        periodos->SetRecNo(count - AItem);
        const int periodoId = FormHelpers::fieldInt(periodos, QStringLiteral("PeriodoId"));
        const int year = periodoId / 100;
        const int month = qMin(periodoId % 100, 12);
        const QDate first(year, qMax(month, 1), 1);
        TClientDataSet* params = dmLocal->tbParams;
        params->EmptyDataSet();
        params->Append();
        params->FieldByName(QStringLiteral("ProductoId"))->SetAsInteger(FProductoId);
        params->FieldByName(QStringLiteral("BodegaId"))->SetAsInteger(FBodegaId);
        params->FieldByName(QStringLiteral("FechaIni"))->SetAsDateTime(naive::dateTime(first));
        params->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(naive::dateTime(first.addMonths(1).addDays(-1)));
        params->Post();
        tvDatos->BeginUpdate();
        FormHelpers::ScopeExit resume([this] { tvDatos->EndUpdate(); });
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getMovimientoKardexImpr"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Params"), params);
        // The month chosen only: a reply without its movements shows none, never those
        // of the month before.
        takeReplyRows(call.client(), dmLocal->tbInforme, dmLocal->tbMovtoFld);
        if (dmLocal->tbInforme->Active())
            dmLocal->tbInforme->First();
    }

    TdmStockInquiry* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    Action* acExcel = nullptr;
    ToolBar* tbMenu = nullptr;
    QComboBox* cbPeriodoId = nullptr;
    QLabel* lbProducto = nullptr;
    QLabel* lbBodega = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    int FProductoId = 0;
    int FBodegaId = 0;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmStockInquiryMovt);
