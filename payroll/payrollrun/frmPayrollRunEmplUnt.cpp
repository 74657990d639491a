// The liquidated sheet by employee.
#include "payroll/payrollrun/frmPayrollRunEmplUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/payrollrun/ConceptColumns.h"
#include "payroll/payrollrun/LiquidationDetailPanel.h"
#include "payroll/payrollrun/LiquidationGrid.h"
#include "payroll/payrollrun/dmPayrollRunUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The designed columns, in order; the concept columns go before the two totals.
const QList<LiquidationGrid::Column> kEmplColumns = LiquidationGrid::withLiquidationColumns(
    {{"NombreTNom", "Tipo Nómina", LiquidationGrid::Column::Text},
     {"ContratoId", "Contrato", LiquidationGrid::Column::Text},
     {"NumeroNit", "Empleado", LiquidationGrid::Column::Text},
     {"NombreTerc", "Nombre del Empleado", LiquidationGrid::Column::Text}});

} // namespace

TfrmPayrollRunEmpl::TfrmPayrollRunEmpl(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPayrollRunEmpl"));
    setCaption(QStringLiteral("Planilla de Nómina"));
    buildComponents();
}

TfrmPayrollRunEmpl::~TfrmPayrollRunEmpl()
{
    // The grids let go of the rows before the data module frees them.
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
    if (dmLocal)
        dmLocal->tbLiquida->AfterScroll = nullptr;
}

void TfrmPayrollRunEmpl::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));

    using FormHelpers::addAction;
    const LiquidationGrid::RowActions row = LiquidationGrid::addRowActions(
        *acManager, this, [this] { return hasEmployee(); }, [this] { acImprimirExecute(); }, [this] { acDetalleExecute(); });
    acImprimir = row.imprimir;
    acDetalle = row.detalle;
    acHistorico = addAction(*acManager, this, QStringLiteral("acHistorico"), QStringLiteral("Histórico Nómina"),
                            QStringLiteral("detail"));
    acHistorico->setExecuteHandler([this](Action&) { acHistoricoExecute(); });
    acHistorico->setUpdateHandler([this](Action& self) { self.setEnabled(hasEmployee()); });
    acExcel = addAction(*acManager, this, QStringLiteral("acExcel"), QStringLiteral("Copiar a Excel"), QStringLiteral("excel"));
    acExcel->setExecuteHandler([this](Action&) { acExcelExecute(); });
    acLiquidar = addAction(*acManager, this, QStringLiteral("acLiquidar"), QStringLiteral("ReLiquidar Empleado"));
    acLiquidar->setExecuteHandler([this](Action&) { acLiquidarExecute(); });
    acLiquidar->setUpdateHandler([this](Action& self) {
        // Only an open sheet is liquidated again, where the reply says the sheet's state.
        const QString estado = dmLocal ? FormHelpers::fieldText(dmLocal->tbPlanilla, QStringLiteral("Estado")) : QString();
        self.setEnabled(FMayLiquidate && hasEmployee() && (estado.isEmpty() || estado == QLatin1String("AC")));
    });

    tbPlanilla = new ToolBar(this, QStringLiteral("tbPlanilla"));
    tbPlanilla->setWindowTitle(QStringLiteral("Planilla"));
    tbPlanilla->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(tbPlanilla);
    tbPlanilla->addSeparator();
    tbPlanilla->addAction(acImprimir);
    tbPlanilla->addSeparator();
    tbPlanilla->addAction(acDetalle);
    tbPlanilla->addAction(acHistorico);
    tbPlanilla->addSeparator();
    btHerramientas = FormHelpers::addMenuButton(tbPlanilla, QStringLiteral("btHerramientas"), QStringLiteral("Herramientas"),
                               {acExcel, acLiquidar}, QStringLiteral("tools"));

    // The sheet's header: the period at the left, the sheet type at the right half.
    pnHeader = new QWidget(this);
    pnHeader->setObjectName(QStringLiteral("pnHeader"));
    auto* header = new QHBoxLayout(pnHeader);
    header->setContentsMargins(8, 4, 8, 4);
    auto* left = new QWidget(pnHeader);
    auto* leftRow = new QHBoxLayout(left);
    leftRow->setContentsMargins(0, 0, 0, 0);
    lbNombrePer = LiquidationGrid::addHeaderValue(left, leftRow, "Periodo :", "lbNombrePer");
    pnHeaderRight = new QWidget(pnHeader);
    pnHeaderRight->setObjectName(QStringLiteral("pnHeaderRight"));
    auto* rightRow = new QHBoxLayout(pnHeaderRight);
    rightRow->setContentsMargins(0, 0, 0, 0);
    lbNombreTLiq = LiquidationGrid::addHeaderValue(pnHeaderRight, rightRow, "Planilla :", "lbNombreTLiq");
    header->addWidget(left, 1);
    header->addWidget(pnHeaderRight);
    layout->addWidget(pnHeader);

    dsLiquida = new TDataSource(QStringLiteral("dsLiquida"), this);
    const LiquidationGrid::Split split = LiquidationGrid::addGridAndDetail(
        this, layout, *acManager, *acDetalle, dsLiquida, {kEmplColumns, "NombreTerc", "0 Empleado(s)"});
    spDetalle = split.splitter;
    tvDatos = split.grid;
    pnDetalle = split.detail;
    tvDatos->OnGetContentStyle = [this](const GridRecord&, GridColumn* column) -> CellStyle* {
        const QString f = column ? column->FieldName() : QString();
        if (f != QLatin1String("Devengados") && f != QLatin1String("Descuentos") && f != QLatin1String("NetoPagar"))
            return nullptr;
        return dmData() ? dmData()->getStyle(QStringLiteral("StateSU")) : nullptr;
    };
}

void TfrmPayrollRunEmpl::setIniParams()
{
    setGridParams(tvDatos);
    setGridParams(pnDetalle->tvDetalle);
    TdmBase* session = dmData();
    FormHelpers::setActionImages(session, *acManager, {btHerramientas->defaultAction()});
    if (session)
        tbPlanilla->setImages(session->ilImages);
    setFocusCtl(tvDatos);
}

void TfrmPayrollRunEmpl::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la planilla de nómina."));
    setIniParams();
    dmLocal = new TdmPayrollRun(this);
    dmLocal->setConexion(*session);
    FPeriodoId = AParams.values(QStringLiteral("PeriodoId")).trimmed().toInt();
    FPlanillaId = AParams.values(QStringLiteral("PlanillaId")).trimmed().toInt();
    FMayLiquidate = session->getPermiso(kPayrollRunBpl, QStringLiteral("MOD"));
    if (!FMayLiquidate)
        acLiquidar->setExecuteHandler(nullptr);
    doUpdateForm(AParams);
}

void TfrmPayrollRunEmpl::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    TClientDataSet* liquida = dmLocal->tbLiquida;
    TClientDataSet* conceptos = dmLocal->tbConcepto;
    LiquidationGrid::reload(*tvDatos, *dsLiquida, *liquida, *pnDetalle, *acManager, [&] {
        if (conceptos->Active())
            conceptos->SetIndexFieldNames(QString());
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDetallePlanillaLiq"), QStringLiteral("TNomina"));
            call->AddParam(QStringLiteral("PeriodoId"), FPeriodoId);
            call->AddParam(QStringLiteral("PlanillaId"), FPlanillaId);
            // What the reply leaves out is empty, not what the load before read.
            takeReplyTable(call.client(), liquida, nullptr, QStringLiteral("result"), true);
            takeReplyTable(call.client(), conceptos, nullptr, QStringLiteral("Conceptos"), false);
            takeReplyTable(call.client(), dmLocal->tbPlanilla, nullptr, QStringLiteral("Planilla"), false);
        }
        ConceptColumns::rebuild(*tvDatos, *conceptos, QStringLiteral("tvDatosDevengados"), QStringLiteral("tvDatosDescuentos"));
        lbNombrePer->setText(FormHelpers::fieldText(dmLocal->tbPlanilla, QStringLiteral("NombrePer")));
        lbNombreTLiq->setText(FormHelpers::fieldText(dmLocal->tbPlanilla, QStringLiteral("NombreTLiq")));
        if (liquida->Active())
            liquida->First();
    });
}

bool TfrmPayrollRunEmpl::hasEmployee() const
{
    return GridHaveRecords(tvDatos) && dmLocal && dmLocal->tbLiquida->Active() && !dmLocal->tbLiquida->IsEmpty();
}

qint64 TfrmPayrollRunEmpl::contratoId() const
{
    return FormHelpers::fieldLargeInt(dmLocal->tbLiquida, QStringLiteral("ContratoId"));
}

// ---------------------------------------------------------------- actions

void TfrmPayrollRunEmpl::acDetalleExecute()
{
    pnDetalle->showDetail(*dmLocal->svrCont, *dmLocal->tbDetalle, FPeriodoId, FPlanillaId, contratoId());
}

void TfrmPayrollRunEmpl::acLiquidarExecute()
{
    // The detail shown belongs to the liquidation being replaced.
    pnDetalle->ownerRowChanged();
    const qint64 contrato = contratoId();
    TClientDataSet* liquida = dmLocal->tbLiquida;
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    TTCPClient& cn = *dmLocal->svrCont;
    QString sinLista;
    {
        TTCPClientCall call(cn, QStringLiteral("LiquidarNomina"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("PeriodoId"), FPeriodoId);
        call->AddParam(QStringLiteral("PlanillaId"), FPlanillaId);
        call->AddParam(QStringLiteral("ContratoId"), int64_t(contrato));
        call->getDataSet(trabajo, nullptr, QStringLiteral("result"), true);
        // Errors of the employee come as a list, saved and opened; none: nothing is said.
        // The liquidation is stored by now: a list that cannot be brought is told, and the
        // employee is still read back.
        try {
            ServerFiles::saveStreamIfAny(cn, QStringLiteral("Errores"), QStringLiteral("Liquidación_Nómina"),
                                         QStringLiteral("txt"));
        } catch (const AbortError&) {
            throw;
        } catch (const std::exception& e) {
            sinLista = QString::fromUtf8(e.what());
        }
    }
    // The liquidation is stored by now: a refresh that fails says so, and the row keeps
    // what it showed until the sheet is read again.
    try {
        TTCPClientCall call(cn, QStringLiteral("getDetallePlanillaLiq"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("PeriodoId"), FPeriodoId);
        call->AddParam(QStringLiteral("PlanillaId"), FPlanillaId);
        call->AddParam(QStringLiteral("ContratoId"), int64_t(contrato));
        // Without the employee's row in the reply nothing is copied, not the liquidation's reply.
        takeReplyTable(call.client(), trabajo, nullptr, QStringLiteral("result"), true);
    } catch (const AbortError&) {
        throw;
    } catch (const std::exception& e) {
        const auto* app = dynamic_cast<const AppError*>(&e);
        throw AppError(QStringLiteral("La liquidación del empleado quedó registrada, pero no fue posible "
                                      "consultarla de nuevo: ")
                       + (app ? app->message() : QString::fromUtf8(e.what())));
    }
    // Only the employee's own row takes the reply, wherever the cursor went meanwhile.
    if (trabajo->Active() && !trabajo->IsEmpty())
        UpdateRecordCDS(trabajo, liquida, rcMod, QStringLiteral("ContratoId"));
    acManager->updateNow();
    if (!sinLista.isEmpty())
        MessageService::instance().messageDlg(
            QStringLiteral("La liquidación del empleado quedó registrada, pero no fue posible obtener la lista de "
                           "errores de la liquidación: ")
                + sinLista,
            mtWarning, mbOK, mbOK);
}

void TfrmPayrollRunEmpl::acImprimirExecute()
{
    StringList params;
    params.add(QStringLiteral("PeriodoId=%1").arg(FPeriodoId));
    params.add(QStringLiteral("PlanillaId=%1").arg(FPlanillaId));
    params.add(QStringLiteral("ContratoId=%1").arg(contratoId()));
    FormHelpers::showModalForm(*this, kPayrollRunBpl, QStringLiteral("TfrmPayrollRunIDsp"), params);
}

void TfrmPayrollRunEmpl::acHistoricoExecute()
{
    StringList params;
    params.add(QStringLiteral("ContratoId=%1").arg(contratoId()));
    OpenNewForm(kPayrollRunBpl, QStringLiteral("TfrmPayrollRunHist"), &params, nullptr, true);
}

void TfrmPayrollRunEmpl::acExcelExecute()
{
    ExportToExcel(tvDatos, QStringLiteral("Liquidación"));
}

// ---------------------------------------------------------------- layout

void TfrmPayrollRunEmpl::FormResize()
{
    pnHeaderRight->setFixedWidth(pnHeader->width() / 2);
}

void TfrmPayrollRunEmpl::resizeEvent(QResizeEvent* e)
{
    TfrmBase::resizeEvent(e);
    FormResize();
}

QUORLA_REGISTER_FORM(TfrmPayrollRunEmpl);
