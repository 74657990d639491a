#include "assets/depreciation/frmDepreciationViewUnt.h"

#include "assets/depreciation/dmDepreciationUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StoredThen.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

namespace {

using Depreciation::kAbierto;
using Depreciation::kCerrado;

CellStyle* estiloFila(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    TdmBase* dm = AForm.dmData();
    const QString estado = ARecord.Values(QStringLiteral("Estado")).toString();
    if (!dm)
        return nullptr;
    if (estado == kAbierto)
        return dm->getStyle(QStringLiteral("StateSU"));
    if (estado == kCerrado)
        return dm->getStyle(QStringLiteral("StateCE"));
    return nullptr;
}

const CatalogListSpec kView{
    .formClass = "TfrmDepreciationView",
    .caption = "Depreciación de Activos Fijos",
    .library = kDepreciationLibrary,
    .editorClass = "TfrmDepreciationLiqE",
    .list = {.method = "getDepreciaciones", .params = {{"Params", dataset("tbParams")}}, .index = "PeriodoId",
             .fieldsTemplate = "tbDatosInf"},
    .columns = {{.field = "PeriodoId", .caption = "Periodo", .width = 70, .align = Qt::AlignCenter},
                {.field = "TipoDocId", .caption = "Tipo", .width = 50},
                {.field = "Documento", .caption = "Liquidación", .width = 80},
                {.field = "NombrePerd", .caption = "Nombre Periodo", .width = 160},
                Depreciation::montoColumn("ValorActIni", "Valor Anterior", 110),
                Depreciation::montoColumn("DeprMes", "Depreciación Mes", 110),
                Depreciation::montoColumn("ValorAct", "Valor Actual", 110),
                Depreciation::montoColumn("ValorActIniNif", "Valor Anterior NIIF", 110),
                Depreciation::montoColumn("DeprMesNif", "Deprec. Mes NIIF", 110),
                Depreciation::montoColumn("ValorActNif", "Valor Actual NIIF", 110),
                {.field = "NumeroDoc", .caption = "Documento", .hidden = true},
                {.field = "Estado", .caption = "", .valueMap = {{"AC", "ABIERTO"}, {"CE", "CERRADO"}}, .width = 80}},
    // The period editor takes no lines; the period it creates comes back as "Periodo".
    .keyFields = {"PeriodoId"},
    .resultName = "Periodo",
    // Without "MOD" no period is created or deleted.
    .gates = {{.rule = fixedRule(kDepreciationLibrary, "MOD"), .withheld = Act::New | Act::Delete}},
    .dblClick = CatalogListSpec::Dbl::None,
    // No editing: Enter opens the detail.
    .editKey = QKeySequence(),
    .excelName = "Liquidacion_Activos",
    .details = {{.name = "acDetalle", .caption = "Detalle", .formClass = "TfrmDepreciationData",
                 .params = {rowLine("PeriodoLiq", "PeriodoId", "0")}, .sameForm = true, .button = false}},
    .style = estiloFila,
    .dataModule = makeDepreciationData,
};

bool confirma(const QString& ATexto)
{
    return MessageService::instance().messageDlg(ATexto, mtConfirmation, mbYes | mbNo) == mrYes;
}

} // namespace

TfrmDepreciationView::TfrmDepreciationView(QObject* AOwner) : CatalogListForm(kView, AOwner) {}

TdmDepreciation* TfrmDepreciationView::data() const
{
    return static_cast<TdmDepreciation*>(dmLocal);
}

QString TfrmDepreciationView::estado() const
{
    return rowValue(QStringLiteral("Estado"));
}

void TfrmDepreciationView::createActions()
{
    using FormHelpers::addAction;
    acBuscar = addSearchAction([this] { acBuscarExecute(); });

    // A period is never edited: it is liquidated, closed, reopened or deleted.
    acEditar->setExecuteHandler(nullptr);
    acEditar->setVisible(false);
    acEliminar->setExecuteHandler([this](Action&) { acEliminarExecute(); });
    const auto abierto = [this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && GridHaveRecords(tvDatos) && estado() == kAbierto); };
    acEliminar->setUpdateHandler(abierto);

    // Detalle stands beside Nuevo, before Eliminar's group.
    acDetalle = detailAction(QStringLiteral("acDetalle"));
    const QList<QAction*> bar = tbMenu->actions();
    const int i = bar.indexOf(acEliminar);
    tbMenu->insertAction(i > 0 && bar.at(i - 1)->isSeparator() ? bar.at(i - 1) : acEliminar, acDetalle);
    if (QWidget* bt = tbMenu->widgetForAction(acDetalle))
        bt->setObjectName(QStringLiteral("btDetalle"));

    acLiquidar = addAction(*acManager, this, QStringLiteral("acLiquidar"), QStringLiteral("Liquidar"), QStringLiteral("edit"));
    acLiquidar->setExecuteHandler([this](Action&) { acLiquidarExecute(); });
    acLiquidar->setUpdateHandler(abierto);
    addBarButton(acLiquidar, QStringLiteral("btLiquidar"));

    acAsentar = addAction(*acManager, this, QStringLiteral("acAsentar"), QStringLiteral("Cerrar Documento"), QStringLiteral("book"));
    acAsentar->setShortcut(QKeySequence(Qt::Key_F2));
    acAsentar->setExecuteHandler([this](Action&) { acAsentarExecute(); });
    acAsentar->setUpdateHandler(abierto);
    acDesAsentar = addAction(*acManager, this, QStringLiteral("acDesAsentar"), QStringLiteral("Abrir Documento"), QStringLiteral("unbook"));
    acDesAsentar->setShortcut(QKeySequence(Qt::Key_F3));
    acDesAsentar->setExecuteHandler([this](Action&) { acDesAsentarExecute(); });
    acDesAsentar->setUpdateHandler([this](Action& a) {
        a.setEnabled(handlerOrKeptRule(a) && GridHaveRecords(tvDatos) && estado() == kCerrado);
    });
    acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), acAsentar, acDesAsentar,
                                           [this] { return estado() == kCerrado; }, this);
    acManager->add(acContabilizar);
    addBarButton(acContabilizar, QStringLiteral("btContabilizar"), false);

    tvDatos->OnDblClick = nullptr;
    tvDatos->OnCellDblClick = [this](GridColumn* c) { tvDatosCellDblClick(c); };
}

void TfrmDepreciationView::acBuscarExecute()
{
    // Each search starts from a new form with its initial criteria.
    SearchDialogBinding buscar(QStringLiteral("Depreciation.BPL"), QStringLiteral("TfrmDepreciationFind"));
    const auto libera = FormHelpers::ScopeExit([&buscar] {
        if (TfrmBase* f = buscar.dialog())
            f->deleteLater();
    });
    buscar.run(*this, data()->tbParams, [this] {
        StringList none;
        doUpdateForm(none);
    });
}

void TfrmDepreciationView::acLiquidarExecute()
{
    if (!hasRow())
        return;
    const QString nombre = rowValue(QStringLiteral("NombrePerd"));
    if (!confirma(QStringLiteral("Este proceso genera la liquidación de los Activos Fijos para ") + nombre +
                  QStringLiteral(".  Confirma generar liquidación de los Activos Fijos?")))
        return;
    // Only this reply's rows count: a reply without rows leaves none of an earlier call.
    TClientDataSet* trabajo = data()->tbTrabajo;
    trabajo->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("LiquidarPeriodoAct"), QStringLiteral("TActivoFijo"));
        call->AddParam(QStringLiteral("PeriodoId"), rowValue(QStringLiteral("PeriodoId")));
        call->getDataSet(trabajo);
    }
    // The liquidation is reviewed in the detail; the list's row follows when it closes. It is
    // generated by now: a detail that cannot be read says so, so that it is not generated twice.
    if (trabajo->Active() && trabajo->RecordCount() > 0) {
        runAfterStored(QStringLiteral("La liquidación de los Activos Fijos para ") + nombre
                           + QStringLiteral(" quedó generada, pero no fue posible leer su detalle: "),
                       [this] { runDetail(spec().details.first()); });
    }
}

void TfrmDepreciationView::acAsentarExecute()
{
    if (!hasRow())
        return;
    if (!confirma(QStringLiteral("Este proceso genera el comprobante contable de la liquidación de depreciación de los "
                                 "Activos Fijos para ") +
                  rowValue(QStringLiteral("NombrePerd")) +
                  QStringLiteral(".  Confirma generar comprobante de depreciación de los Activos Fijos?")))
        return;
    cambiarEstado(QStringLiteral("CerrarPeriodoLiq"));
}

void TfrmDepreciationView::acDesAsentarExecute()
{
    if (hasRow())
        cambiarEstado(QStringLiteral("AbrirPeriodoLiq"));
}

void TfrmDepreciationView::cambiarEstado(const QString& AMethod)
{
    // The period as this reply brings it; a reply without it copies nothing.
    TClientDataSet* trabajo = data()->tbTrabajo;
    trabajo->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TActivoFijo"));
        call->AddParam(QStringLiteral("PeriodoId"), tbDatos()->FieldByName(QStringLiteral("PeriodoId"))->AsInteger());
        call->getDataSet(trabajo);
    }
    if (trabajo->Active() && !trabajo->IsEmpty())
        UpdateRecordCDS(trabajo, tbDatos(), rcMod, QStringLiteral("PeriodoId"));
    tvDatos->refresh();
    updateActions();
}

void TfrmDepreciationView::acEliminarExecute()
{
    if (!hasRow())
        return;
    const int periodo = tbDatos()->FieldByName(QStringLiteral("PeriodoId"))->AsInteger();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("EliminarPeriodoLiq"), QStringLiteral("TActivoFijo"));
        call->AddParam(QStringLiteral("PeriodoId"), QString::number(periodo));
        call->getDataSet(data()->tbTrabajo);
    }
    // The period deleted, wherever the cursor went meanwhile.
    if (tbDatos()->Locate(QStringLiteral("PeriodoId"), periodo))
        tbDatos()->Delete();
    tvDatos->refresh();
    updateActions();
}

void TfrmDepreciationView::tvDatosCellDblClick(GridColumn* AColumn)
{
    if (AColumn && AColumn->FieldName().compare(QLatin1String("Documento"), Qt::CaseInsensitive) == 0) {
        // The period's accounting voucher; a period without a type has none.
        const QString tipo = rowValue(QStringLiteral("TipoDocId")).trimmed();
        if (!hasRow() || tipo.isEmpty())
            return;
        StringList params;
        params.add(QStringLiteral("TipoDocId=") + tipo);
        params.add(QStringLiteral("Documento=") +
                   QString::number(tbDatos()->FieldByName(QStringLiteral("Documento"))->AsLargeInt()));
        OpenNewForm(QStringLiteral("ACCOUNTINGVOUCHERS.BPL"), QStringLiteral("TfrmAccountingVouchersDocm"), &params,
                    nullptr, true);
        return;
    }
    acDetalle->update();
    if (acDetalle->isEnabled())
        acDetalle->execute();
}

QUORLA_REGISTER_FORM(TfrmDepreciationView);
