// "Histórico x Empleado": every liquidation of one employment contract, one row per
// liquidated sheet with the days worked, the salary, one column per concept the contract
// ever received and the totals; a liquidation's concept lines and log on demand (hidden
// a second after moving to another row), its pay slip, and the grid copied to a
// spreadsheet.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "payroll/payrollrun/ConceptColumns.h"
#include "payroll/payrollrun/LiquidationDetailPanel.h"
#include "payroll/payrollrun/LiquidationGrid.h"
#include "payroll/payrollrun/dmPayrollRunUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The designed columns, in order; the concept columns go before the two totals.
const QList<LiquidationGrid::Column> kHistColumns = LiquidationGrid::withLiquidationColumns(
    {{"PeriodoId", "Periodo", LiquidationGrid::Column::Text},
     {"NombrePer", "Nombre del Periodo", LiquidationGrid::Column::Text},
     {"NombreTLiq", "Planilla", LiquidationGrid::Column::Text}});

class TfrmPayrollRunHist : public TfrmBase {
public:
    explicit TfrmPayrollRunHist(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmPayrollRunHist"));
        setCaption(QStringLiteral("Histórico x Empleado"));
        buildComponents();
    }
    ~TfrmPayrollRunHist() override
    {
        // The grid lets go of the rows before the data module frees them.
        tvDatos->setDataSource(nullptr);
        if (dmLocal)
            dmLocal->tbLiquida->AfterScroll = nullptr;
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para abrir el histórico de nómina."));
        setGridParams(tvDatos);
        setGridParams(pnDetalle->tvDetalle);
        FormHelpers::setActionImages(session, *acManager, {btHerramientas->defaultAction()});
        tbPlanilla->setImages(session->ilImages);
        setFocusCtl(tvDatos);
        dmLocal = new TdmPayrollRun(this);
        dmLocal->setConexion(*session);
        bool ok = false;
        FContratoId = AParams.values(QStringLiteral("ContratoId")).trimmed().toLongLong(&ok);
        if (!ok)
            FContratoId = 0;
        doUpdateForm(AParams);
    }

    // The contract's liquidations again: their rows, the concept columns and the header.
    void doUpdateForm(StringList&) override
    {
        if (!dmLocal)
            return;
        TClientDataSet* liquida = dmLocal->tbLiquida;
        TClientDataSet* conceptos = dmLocal->tbConcepto;
        TClientDataSet* contrato = dmLocal->tbTrabajo;
        LiquidationGrid::reload(*tvDatos, *dsLiquida, *liquida, *pnDetalle, *acManager, [&] {
            if (conceptos->Active())
                conceptos->SetIndexFieldNames(QString());
            {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getHistoricoLiqContrato"), QStringLiteral("TNomina"));
                call->AddParam(QStringLiteral("ContratoId"), int64_t(FContratoId));
                // What the reply leaves out is empty, not what the load before read.
                takeReplyTable(call.client(), liquida, nullptr, QStringLiteral("result"), true);
                takeReplyTable(call.client(), conceptos, nullptr, QStringLiteral("Conceptos"), false);
                takeReplyTable(call.client(), contrato, nullptr, QStringLiteral("Contrato"), false);
            }
            ConceptColumns::rebuild(*tvDatos, *conceptos, QStringLiteral("tvDatosDevengados"), QStringLiteral("tvDatosDescuentos"));
            lbNombreTerc->setText(FormHelpers::fieldText(contrato, QStringLiteral("NombreTerc")));
            lbNombreCar->setText(FormHelpers::fieldText(contrato, QStringLiteral("NombreCar")));
            lbNombreProy->setText(FormHelpers::fieldText(contrato, QStringLiteral("NombreProy")));
            const TField* ingreso =
                contrato->Active() && !contrato->IsEmpty() ? contrato->FindField(QStringLiteral("FechaIngreso")) : nullptr;
            lbFechaIngreso->setText(ingreso && !ingreso->IsNull() ? ingreso->AsDateTime().toString(QStringLiteral("dd/MM/yyyy"))
                                                                   : QString());
            if (liquida->Active())
                liquida->First();
        });
    }

    TdmPayrollRun* dmLocal = nullptr;
    qint64 FContratoId = 0;
    ActionList* acManager = nullptr;
    Action* acImprimir = nullptr;
    Action* acDetalle = nullptr;
    Action* acExcel = nullptr;
    ToolBar* tbPlanilla = nullptr;
    QToolButton* btHerramientas = nullptr;
    QWidget* pnHeader = nullptr;
    QWidget* pnHeaderRight = nullptr;
    QLabel* lbNombreTerc = nullptr;
    QLabel* lbFechaIngreso = nullptr;
    QLabel* lbNombreCar = nullptr;
    QLabel* lbNombreProy = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsLiquida = nullptr;
    LiquidationDetailPanel* pnDetalle = nullptr;

protected:
    // The right-hand header (position and cost centre) keeps half the header's width.
    void resizeEvent(QResizeEvent* e) override
    {
        TfrmBase::resizeEvent(e);
        pnHeaderRight->setFixedWidth(pnHeader->width() / 2);
    }

private:
    void buildComponents()
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        const LiquidationGrid::RowActions rowActions = LiquidationGrid::addRowActions(
            *acManager, this, [this] { return hasRow(); }, [this] { acImprimirExecute(); }, [this] { acDetalleExecute(); });
        acImprimir = rowActions.imprimir;
        acDetalle = rowActions.detalle;
        using FormHelpers::addAction;
        acExcel = addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"), QStringLiteral("excel"));
        acExcel->setExecuteHandler([this](Action&) { ExportToExcel(tvDatos, QStringLiteral("Histórico Nómina")); });

        tbPlanilla = new ToolBar(this, QStringLiteral("tbPlanilla"));
        tbPlanilla->setWindowTitle(QStringLiteral("Planilla"));
        tbPlanilla->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        layout->addWidget(tbPlanilla);
        tbPlanilla->addSeparator();
        tbPlanilla->addAction(acImprimir);
        tbPlanilla->addSeparator();
        tbPlanilla->addAction(acDetalle);
        tbPlanilla->addSeparator();
        btHerramientas = FormHelpers::addMenuButton(tbPlanilla, QStringLiteral("btHerramientas"), QStringLiteral("Herramientas"),
                                                    {acExcel}, QStringLiteral("tools"));

        // The contract: the employee and his date of hire at the left, position and cost
        // centre at the right half.
        pnHeader = new QWidget(this);
        pnHeader->setObjectName(QStringLiteral("pnHeader"));
        auto* header = new QHBoxLayout(pnHeader);
        header->setContentsMargins(8, 4, 8, 4);
        auto* left = new QWidget(pnHeader);
        auto* leftColumn = new QVBoxLayout(left);
        leftColumn->setContentsMargins(0, 0, 0, 0);
        pnHeaderRight = new QWidget(pnHeader);
        pnHeaderRight->setObjectName(QStringLiteral("pnHeaderRight"));
        auto* rightColumn = new QVBoxLayout(pnHeaderRight);
        rightColumn->setContentsMargins(0, 0, 0, 0);
        const auto row = [](QVBoxLayout* column) {
            auto* r = new QHBoxLayout;
            column->addLayout(r);
            return r;
        };
        lbNombreTerc = LiquidationGrid::addHeaderValue(left, row(leftColumn), "Empleado :", "lbNombreTerc");
        lbFechaIngreso = LiquidationGrid::addHeaderValue(left, row(leftColumn), "F. Ingreso :", "lbFechaIngreso");
        lbNombreCar = LiquidationGrid::addHeaderValue(pnHeaderRight, row(rightColumn), "Cargo :", "lbNombreCar");
        lbNombreProy =
            LiquidationGrid::addHeaderValue(pnHeaderRight, row(rightColumn), "Centro Costo :", "lbNombreProy");
        header->addWidget(left, 1);
        header->addWidget(pnHeaderRight);
        layout->addWidget(pnHeader);

        dsLiquida = new TDataSource(QStringLiteral("dsLiquida"), this);
        const LiquidationGrid::Split split = LiquidationGrid::addGridAndDetail(
            this, layout, *acManager, *acDetalle, nullptr, {kHistColumns, "NombrePer", "0 Planilla(s)"});
        tvDatos = split.grid;
        pnDetalle = split.detail;
    }

    bool hasRow() const { return GridHaveRecords(tvDatos) && dmLocal && dmLocal->tbLiquida->Active() && !dmLocal->tbLiquida->IsEmpty(); }
    int rowInt(const char* AField) const { return FormHelpers::fieldInt(dmLocal->tbLiquida, QLatin1String(AField)); }

    void acDetalleExecute()
    {
        pnDetalle->showDetail(*dmLocal->svrCont, *dmLocal->tbDetalle, rowInt("PeriodoId"), rowInt("PlanillaId"), FContratoId);
    }

    void acImprimirExecute()
    {
        StringList params;
        params.add(QStringLiteral("PeriodoId=%1").arg(rowInt("PeriodoId")));
        params.add(QStringLiteral("PlanillaId=%1").arg(rowInt("PlanillaId")));
        params.add(QStringLiteral("ContratoId=%1").arg(FContratoId));
        FormHelpers::showModalForm(*this, kPayrollRunBpl, QStringLiteral("TfrmPayrollRunIDsp"), params);
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPayrollRunHist);
