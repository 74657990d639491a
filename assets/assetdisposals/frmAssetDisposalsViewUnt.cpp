#include "assets/assetdisposals/frmAssetDisposalsViewUnt.h"

#include "assets/assetdisposals/dmAssetDisposalsUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"

namespace {

using AssetDisposals::kAbierta;
using AssetDisposals::kCerrada;

CellStyle* estiloFila(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    TdmBase* dm = AForm.dmData();
    const QString estado = ARecord.Values(QStringLiteral("Estado")).toString();
    if (!dm)
        return nullptr;
    if (estado == kAbierta)
        return dm->getStyle(QStringLiteral("StateSU"));
    if (estado == kCerrada)
        return dm->getStyle(QStringLiteral("StateCE"));
    return nullptr;
}

const CatalogListSpec kView{
    .formClass = "TfrmAssetDisposalsView",
    .caption = "Salida de Activos Fijos",
    .library = kAssetDisposalsLibrary,
    .editorClass = "TfrmAssetDisposalsEdit",
    .list = {.method = "getSalidasActivos", .params = {{"Params", dataset("tbParams")}}, .index = "SalidaId"},
    .columns = {{.field = "TipoDocId", .caption = "Tipo", .width = 50},
                {.field = "Documento", .caption = "Salida Nro", .width = 80},
                {.field = "FechaSal", .caption = "", .format = "dd/mm/yyyy", .width = 90, .align = Qt::AlignCenter},
                {.field = "Descripcion", .caption = "Descripción", .width = 420},
                {.field = "Estado", .caption = "", .valueMap = {{"AC", "ABIERTA"}, {"CE", "CERRADA"}, {"AN", "ANULADA"}},
                 .width = 80}},
    .editorParams = {opLine(), rowLine("SalidaId", "SalidaId", "0")},
    .keyFields = {"SalidaId"},
    .resultName = "Salida",
    // Without "MOD" nothing is created or deleted; a document still opens in the editor.
    .gates = {{.rule = fixedRule(kAssetDisposalsLibrary, "MOD"), .withheld = Act::New | Act::Delete}},
    // A double click opens the detail; Enter too, and Ctrl+Enter the editor.
    .dblClick = CatalogListSpec::Dbl::Detail,
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .addMenu = true,
    .excelName = "Salida_Activos_Fijos",
    .details = {{.name = "acDetalle", .caption = "Detalle", .formClass = "TfrmAssetDisposalsSald",
                 .params = {rowLine("SalidaId", "SalidaId", "0")}, .sameForm = true}},
    .style = estiloFila,
    .dataModule = makeAssetDisposalsData,
    .hints = {"Nuevo Activo Fijo", "Modificar Activo Fijo", "Eliminar Activo Fijo"},
};

} // namespace

TfrmAssetDisposalsView::TfrmAssetDisposalsView(QObject* AOwner)
    : CatalogListForm(kView, AOwner), FFormFind(kAssetDisposalsLibrary, QStringLiteral("TfrmAssetDisposalsFind"))
{
}

TdmAssetDisposals* TfrmAssetDisposalsView::data() const
{
    return static_cast<TdmAssetDisposals*>(dmLocal);
}

QString TfrmAssetDisposalsView::estado() const
{
    return rowValue(QStringLiteral("Estado"));
}

void TfrmAssetDisposalsView::createActions()
{
    using FormHelpers::addAction;
    tvDatos->setMultiSelect(true);
    acBuscar = addSearchAction([this] { acBuscarExecute(); }, QStringLiteral("Buscar Activos Fijos"));
    acDetalle = detailAction(QStringLiteral("acDetalle"));
    acEliminar->setUpdateHandler([this](Action& a) {
        a.setEnabled(handlerOrKeptRule(a) && GridHaveRecords(tvDatos) && estado() == kAbierta);
    });

    // Several selected rows still allow it; the focused document is the one acted on.
    acAsentar = addAction(*acManager, this, QStringLiteral("acAsentar"), QStringLiteral("Cerrar Salida"), QStringLiteral("book"));
    acAsentar->setShortcut(QKeySequence(Qt::Key_F2));
    acAsentar->setExecuteHandler([this](Action&) { acAsentarExecute(); });
    acDesAsentar = addAction(*acManager, this, QStringLiteral("acDesAsentar"), QStringLiteral("Abrir Salida"), QStringLiteral("unbook"));
    acDesAsentar->setShortcut(QKeySequence(Qt::Key_F3));
    acDesAsentar->setExecuteHandler([this](Action&) { acDesAsentarExecute(); });
    for (auto [a, requerido] : {std::pair{acAsentar, kAbierta}, std::pair{acDesAsentar, kCerrada}})
        a->setUpdateHandler([this, requerido](Action& act) {
            act.setEnabled(handlerOrKeptRule(act) && GridHaveRecords(tvDatos, true) && hasRow() && estado() == requerido);
        });
    acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), acAsentar, acDesAsentar,
                                           [this] { return estado() == kCerrada; }, this);
    acManager->add(acContabilizar);
    addBarButton(acContabilizar, QStringLiteral("btContabilizar"), false);
}

void TfrmAssetDisposalsView::acBuscarExecute()
{
    FFormFind.run(*this, data()->tbParams, [this] {
        StringList none;
        doUpdateForm(none);
    });
}

void TfrmAssetDisposalsView::acAsentarExecute()
{
    cambiarEstado(true);
}

void TfrmAssetDisposalsView::acDesAsentarExecute()
{
    cambiarEstado(false);
}

void TfrmAssetDisposalsView::cambiarEstado(bool ACerrar)
{
    if (!hasRow())
        return;
    TdmAssetDisposals* dm = data();
    if (dm->CambiarEstado(*tbDatos(), ACerrar))
        UpdateRecordCDS(dm->tbTrabajo, tbDatos(), rcMod, QStringLiteral("SalidaId"));
    tvDatos->refresh();
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmAssetDisposalsView);
