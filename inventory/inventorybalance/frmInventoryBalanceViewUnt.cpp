// "Balance Inventarios": for one inventory period and every warehouse or one, the balance
// of each product as the server works it out (opening quantity and value, entries, exits,
// closing quantity and value, average cost). The form picks the period and the warehouse,
// draws negative figures in the session's "Negative" style and copies the grid to a
// spreadsheet. It checks no right of its own.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "inventory/inventorybalance/dmInventoryBalanceUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kFigures = QStringLiteral(",0.00;,-0.00;#");

QComboBox* combo(QWidget* AParent, const QString& AName, int AWidth)
{
    auto* c = new QComboBox(AParent);
    c->setObjectName(AName);
    c->setEditable(false);
    c->setMaxVisibleItems(18);
    c->setMinimumWidth(AWidth);
    return c;
}

class TfrmInventoryBalanceView : public TfrmBase {
public:
    explicit TfrmInventoryBalanceView(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmInventoryBalanceView"));
        setCaption(QStringLiteral("Balance Inventarios"));
        buildComponents();
    }
    ~TfrmInventoryBalanceView() override
    {
        // Nothing of the form answers the grid and the combos while they go.
        for (QObject* sender : std::initializer_list<QObject*>{tvDatos, cbPeriodoId, cbBodegaId})
            disconnect(sender, nullptr, this, nullptr);
        // The grid goes before the rows it shows.
        tvDatos->setDataSource(nullptr);
    }

    void doCreateForm(StringList&) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            throw AppError(QStringLiteral("No hay una sesión activa para consultar el balance de inventarios."));
        setGridParams(tvDatos);
        setFocusCtl(tvDatos);
        FormHelpers::setActionImages(dm, *acManager, {mnHerramientas->menuAction()});
        tbMenu->setImages(dm->ilImages);
        dmLocal = new TdmInventoryBalance(this);
        dmLocal->setConexion(*dm);
        AddMenu(tbMenu);
        dsDatos->SetDataSet(dmLocal->tbDatos);
        tvDatos->setDataSource(dsDatos);
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPeriodosBod"), QStringLiteral("TInventar"));
            call->getDataSet(dmLocal->tbPeriodo, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbBodega, nullptr, QStringLiteral("Bodegas"), false);
        }
        fillWarehouses();
        // The newest period first (item i is period row count - i); nothing to load without one.
        PeriodCombo::fill(*cbPeriodoId, *dmLocal->tbPeriodo,
                          {.order = PeriodCombo::Order::LatestFirst, .emptyText = {}, .choose = PeriodCombo::Choose::None});
        if (cbPeriodoId->count() > 0) {
            cbPeriodoId->setCurrentIndex(0);
            CargarDatos();
        }
        acManager->updateNow();
    }

    // Shown again with new parameters: the same choices asked once more.
    void doUpdateForm(StringList&) override
    {
        if (FAttached)
            CargarDatos();
    }

private:
    void buildComponents()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));

        tbMenu = new ToolBar(this, QStringLiteral("tbMenu"));
        tbMenu->setWindowTitle(QStringLiteral("Balance Inventario"));
        layout->addWidget(tbMenu);
        tbMenu->addWidget(new QLabel(QStringLiteral("Periodo : "), tbMenu));
        cbPeriodoId = combo(tbMenu, QStringLiteral("cbPeriodoId"), 160);
        tbMenu->addWidget(cbPeriodoId);
        tbMenu->addWidget(new QLabel(QStringLiteral(" Bodega :"), tbMenu));
        cbBodegaId = combo(tbMenu, QStringLiteral("cbBodegaId"), 220);
        tbMenu->addWidget(cbBodegaId);

        using FormHelpers::addAction;
        acExcel = addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"), QStringLiteral("excel"));
        acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Balance Inventarios")); });
        acMovimiento = addAction(*acManager, this, QStringLiteral("acMovimiento"), QStringLiteral("Movimiento"), QStringLiteral("detail"));
        acMovimiento->setShortcut(QKeySequence(Qt::Key_Return));
        acMovimiento->setExecuteHandler([this](Action&) { acMovimientoExecute(); });
        // Never enabled: when it should be is not settled.
        acMovimiento->setUpdateHandler([](Action& a) { a.setEnabled(false); });
        mnHerramientas = new QMenu(QStringLiteral("Herramientas"), this);
        mnHerramientas->setObjectName(QStringLiteral("mnHerramientas"));
        mnHerramientas->menuAction()->setObjectName(QStringLiteral("acHerramientas"));
        mnHerramientas->menuAction()->setProperty("imageName", QStringLiteral("tools"));
        mnHerramientas->addAction(acExcel);
        mnHerramientas->addSeparator();
        mnHerramientas->addAction(acMovimiento);
        tbMenu->addSeparator();
        if (QToolButton* b = tbMenu->addActionButton(mnHerramientas->menuAction())) {
            b->setObjectName(QStringLiteral("btHerramientas"));
            b->setPopupMode(QToolButton::InstantPopup);
        }

        tvDatos = new GridView(this, QStringLiteral("tvDatos"));
        layout->addWidget(tvDatos, 1);
        dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
        const struct {
            const char* field;
            const char* caption;
            bool figure;
            bool sum;
            bool negative;   // drawn in "Negative" below 0
        } columns[] = {
            {"CodigoProd", "Producto", false, false, false},
            {"NombreProd", "Nombre del Producto", false, false, false},
            {"SaldoAnt", "Saldo Anterior", true, true, true},
            {"CostoAnt", "Valor Anterior", true, true, false},
            {"Entradas", "Entradas", true, true, true},
            {"CostoEnt", "Valor Entradas", true, true, false},
            {"Salidas", "Salidas", true, true, true},
            {"CostoSal", "Valor Salidas", true, true, false},
            {"NuevoSaldo", "Nuevo Saldo", true, true, true},
            {"CostoTotal", "Valor Inventario", true, true, true},
            {"CostoProm", "Costo Promedio", true, false, true},
            {"CodigoFam", "Familia", false, false, false},
            {"NombreFam", "Descripción de la Familia", false, false, false},
            {"CodigoGrp", "Grupo", false, false, false},
            {"NombreGrp", "Nombre del Grupo", false, false, false},
        };
        for (const auto& c : columns) {
            // Figures wide enough for their sums; the name whole.
            const int width = c.figure ? 110 : QLatin1String(c.field) == QLatin1String("NombreProd") ? 240 : 0;
            GridColumn* col = tvDatos->addColumn(QStringLiteral("tvDatos") + QLatin1String(c.field), QLatin1String(c.field),
                                                 QString::fromUtf8(c.caption), width);
            if (c.figure) {
                col->Kind = GridCellKind::Currency;
                col->DisplayFormat = kFigures;
                col->Alignment = Qt::AlignRight | Qt::AlignVCenter;
                col->HeaderAlignment = Qt::AlignRight | Qt::AlignVCenter;
            }
            if (c.sum) {
                col->FooterSummary = {SummaryKind::Sum, kFigures};
                col->GroupSummary = {SummaryKind::Sum, kFigures};
            }
            if (c.negative)
                FNegatives << QLatin1String(c.field);
        }
        tvDatos->setFooterVisible(true);
        tvDatos->GroupFootersAlways = true;
        tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) -> CellStyle* {
            if (!c || !FNegatives.contains(c->FieldName()))
                return nullptr;
            const QVariant v = r.Values(c->FieldName());
            if (v.isNull() || !v.isValid() || v.toDouble() >= 0)
                return nullptr;
            return dmData() ? dmData()->getStyle(QStringLiteral("Negative")) : nullptr;
        };
        tvDatos->OnDblClick = [this] { acMovimiento->execute(); };

        connect(cbPeriodoId, &QComboBox::currentIndexChanged, this, [this] { comboChanged(); });
        connect(cbBodegaId, &QComboBox::currentIndexChanged, this, [this] { comboChanged(); });
        connect(tvDatos, &GridView::focusedRecordChanged, this, [this] { acManager->updateNow(); });
    }

    // "Todas las Bodegas", then each warehouse in the order received (item i is warehouse
    // row i); the first item is chosen.
    void fillWarehouses()
    {
        const QSignalBlocker block(cbBodegaId);
        cbBodegaId->clear();
        cbBodegaId->addItem(QStringLiteral("Todas las Bodegas"), 0);
        TClientDataSet* rows = dmLocal->tbBodega;
        if (rows->Active())
            FormHelpers::forEachRow(*rows, [&] {
                cbBodegaId->addItem(FormHelpers::fieldText(rows, QStringLiteral("CodigoBod")) + QStringLiteral(" - ")
                                        + FormHelpers::fieldText(rows, QStringLiteral("NombreBod")),
                                    FormHelpers::fieldInt(rows, QStringLiteral("BodegaId")));
            });
        cbBodegaId->setCurrentIndex(0);
    }

    void comboChanged()
    {
        if (!FAttached)
            return;
        guarded([this] { CargarDatos(); });
    }

    int bodegaId() const { return cbBodegaId->currentIndex() > 0 ? cbBodegaId->currentData().toInt() : 0; }

    // The balance of the chosen period, of every warehouse or of the chosen one, ordered by
    // product with the first focused. The combos are detached meanwhile and attached again
    // at the end, also on failure.
    void CargarDatos()
    {
        FAttached = false;
        FormHelpers::ScopeExit attach([this] { FAttached = true; });
        tvDatos->BeginUpdate();
        FormHelpers::ScopeExit resume([this] { tvDatos->EndUpdate(); });
        tvDatos->clearAndHideFilterRow();
        TClientDataSet* rows = dmLocal->tbDatos;
        if (rows->Active())
            rows->SetIndexFieldNames(QString());
        const int periodo = PeriodCombo::periodoId(*cbPeriodoId);
        {
            const bool todas = cbBodegaId->currentIndex() <= 0;
            TTCPClientCall call(*dmLocal->svrCont, todas ? QStringLiteral("getBalancePeriodo") : QStringLiteral("getBalancePeriodoBod"),
                                QStringLiteral("TInventar"));
            if (!todas)
                call->AddParam(QStringLiteral("BodegaId"), bodegaId());
            call->AddParam(QStringLiteral("PeriodoId"), periodo);
            // The balance chosen only: a reply without it shows (and exports) none, never
            // that of the period or warehouse before.
            takeReplyRows(call.client(), rows, dmLocal->tbDatosFld);
        }
        if (rows->Active()) {
            if (rows->FindField(QStringLiteral("CodigoProd")))
                rows->SetIndexFieldNames(QStringLiteral("CodigoProd"));
            rows->First();
        }
    }

    // The stock card of the focused product (never reached while the action stays disabled).
    void acMovimientoExecute()
    {
        StringList lines{QStringLiteral("ProductoId=") + FormHelpers::fieldText(dmLocal->tbDatos, QStringLiteral("ProductoId")),
                         QStringLiteral("BodegaId=") + QString::number(bodegaId()),
                         QStringLiteral("PeriodoIni=") + QString::number(PeriodCombo::periodoId(*cbPeriodoId))};
        OpenNewForm(QStringLiteral("STOCKINQUIRY.BPL"), QStringLiteral("TfrmProductCatalogKarx"), &lines, nullptr);
    }

    TdmInventoryBalance* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    Action* acExcel = nullptr;
    Action* acMovimiento = nullptr;
    QMenu* mnHerramientas = nullptr;
    ToolBar* tbMenu = nullptr;
    QComboBox* cbPeriodoId = nullptr;
    QComboBox* cbBodegaId = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    QStringList FNegatives;
    bool FAttached = false;   // the combos run the load when the user changes them
};

} // namespace

QUORLA_REGISTER_FORM(TfrmInventoryBalanceView);
