#include "assets/fixedassets/frmFixedAssetsViewUnt.h"

#include "assets/fixedassets/dmFixedAssetsUnt.h"
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/attachments/ListAttachments.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StoredThen.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

#include <algorithm>

namespace {

const QString kMontos = QStringLiteral(",0.00;-,0.00");

// A disposed asset keeps every action; only its style differs.
CellStyle* estiloFila(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    TdmBase* dm = AForm.dmData();
    if (dm && ARecord.Values(QStringLiteral("Estado")).toString() == QLatin1String("CE"))
        return dm->getStyle(QStringLiteral("StateSU"));
    return nullptr;
}

const CatalogListSpec kView{
    .formClass = "TfrmFixedAssetsView",
    .caption = "Activos Fijos",
    .library = kFixedAssetsLibrary,
    .editorClass = "TfrmFixedAssetsEdit",
    .list = {.method = "getActivosFijos", .params = {{"Params", dataset("tbParams")}}, .index = "CodigoAct",
             .fieldsTemplate = "tbDocsFld"},
    .columns = {{.field = "ActivoId", .caption = "ActivoId", .hidden = true},
                {.field = "CodigoAct", .caption = "Código Activo", .width = 100},
                {.objectName = "tvDatosAnexo", .field = "IndAnexo", .caption = "", .width = 25,
                 .imageMap = {{"1", "attachs"}}, .align = Qt::AlignCenter},
                {.field = "NombreAct", .caption = "Nombre del Activo", .width = 260},
                {.field = "CodigoGrp", .caption = "Grupo", .width = 70},
                {.field = "NombreGrp", .caption = "Grupo de Activos", .width = 180},
                {.field = "FechaCompra", .caption = "Fecha Compra", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                {.field = "ValorCompra", .caption = "Valor Compra", .format = kMontos},
                {.field = "Salvamento", .caption = "Valor Salvamento", .format = kMontos},
                {.field = "VidaUtil", .caption = "Vida Útil", .width = 70, .align = Qt::AlignCenter},
                {.field = "DepAcum", .caption = "Deprec Acumulada", .format = kMontos},
                {.field = "ValorAct", .caption = "Valor Actual", .format = kMontos},
                {.field = "CodigoAlt", .caption = "Codigo Barras"},
                {.field = "NombreRes", .caption = "Responsable", .width = 180},
                {.field = "CodigoCar", .caption = "Dependencia"},
                {.field = "NombreCar", .caption = "Dependencia del Activo", .width = 180},
                {.field = "CodigoProy", .caption = "C.Costo"},
                {.field = "NombreProy", .caption = "Nombre Centro de Costo", .width = 180},
                {.field = "Estado", .caption = "Estado", .hidden = true},
                {.field = "CuentaInvId", .caption = "Cuenta de Inventario"},
                {.field = "CuentaDepId", .caption = "Cuenta del Gasto"},
                {.field = "CuentaSldId", .caption = "Cuenta de Salida"}},
    .editorParams = {opLine(), rowLine("ActivoId", "ActivoId", "0")},
    .keyFields = {"ActivoId"},
    .resultName = "Param",
    // Without "MOD" nothing is created, changed, deleted or detailed; searching, export,
    // labels, imports and the files stay.
    .gates = {{.rule = fixedRule(kFixedAssetsLibrary, "MOD"), .withheld = ActionSet(Act::All, {"acDetalle"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .excelName = "Activos_Fijos",
    .details = {{.name = "acDetalle", .caption = "Detalle", .formClass = "TfrmFixedAssetsDAct",
                 .params = {rowLine("ActivoId", "ActivoId", "0")}, .shortcut = QKeySequence(Qt::CTRL | Qt::Key_D),
                 .button = false}},
    .style = estiloFila,
    .dataModule = makeFixedAssetsData,
};


} // namespace

TfrmFixedAssetsView::TfrmFixedAssetsView(QObject* AOwner)
    : CatalogListForm(kView, AOwner), FFormFind(kFixedAssetsLibrary, QStringLiteral("TfrmFixedAssetsFind"))
{
}

TfrmFixedAssetsView::~TfrmFixedAssetsView() = default;

TdmFixedAssets* TfrmFixedAssetsView::data() const
{
    return static_cast<TdmFixedAssets*>(dmLocal);
}

bool TfrmFixedAssetsView::unaFila() const
{
    return GridHaveRecords(tvDatos);
}

void TfrmFixedAssetsView::createActions()
{
    const auto make = [this](const char* name, const char* caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                      QString::fromLatin1(image), tag);
    };
    const auto siempre = [](Action& a) { a.setEnabled(a.hasExecuteHandler()); };
    tvDatos->setMultiSelect(true);

    acBuscar = addSearchAction([this] { acBuscarExecute(); });

    // "Nuevo" drops down "Copiar Como...": a new asset from the focused one.
    acCopiar = make("acCopiar", "Copiar Como...", "copy", 7);
    acCopiar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    acCopiar->setExecuteHandler([this](Action& a) { openEditor(a.Tag()); });
    acCopiar->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && acNuevo->hasExecuteHandler() && unaFila());
    });
    if (auto* btNuevo = findChild<QToolButton*>(QStringLiteral("btNuevo"))) {
        auto* copias = new QMenu(btNuevo);
        copias->setObjectName(QStringLiteral("pmNuevo"));
        copias->addAction(acCopiar);
        btNuevo->setMenu(copias);
        btNuevo->setPopupMode(QToolButton::MenuButtonPopup);
    }

    // Labels of every selected asset.
    acImprimir = make("acImprimir", "Imprimir", "print");
    acImprimir->setHint(QStringLiteral("Imprimir Etiqueta(s)"));
    acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
    acImprimir->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos, true));
    });
    addBarButton(acImprimir, QStringLiteral("btImprimir"));
    acDetalle = detailAction(QStringLiteral("acDetalle"));
    addBarButton(acDetalle, QStringLiteral("btDetalle"), false);

    acPegarAF = make("acPegarAF", "Pegar Activos Fijos", "paste");
    acPegarAF->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acPegarAF->setExecuteHandler([this](Action&) { acPegarAFExecute(); });
    acPegarAF->setUpdateHandler(siempre);
    acImportarAF = make("acImportarAF", "Importar Activos Fijos", "");
    acImportarAF->setExecuteHandler([this](Action&) { acImportarAFExecute(); });
    acImportarAF->setUpdateHandler(siempre);
    acSoporte = make("acSoporte", "Adjuntar Soporte", "attach");
    acNuevoArc = make("acNuevoArc", "Adjuntar Archivo", "new");
    for (Action* a : {acSoporte, acNuevoArc}) {
        a->setExecuteHandler([this](Action&) { acNuevoArcExecute(); });
        a->setUpdateHandler([this](Action& act) { act.setEnabled(act.hasExecuteHandler() && unaFila()); });
    }
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addAction(acSoporte);
        tools->addSeparator();
        tools->addAction(acPegarAF);
        tools->addAction(acImportarAF);
    }

    // The files of the focused asset, in a panel below the list with its own bar.
    FArchivos = new ListAttachments(*this, TdmFixedAssets::archivosSpec(QStringLiteral("Retirar el archivo seleccionado de los Adjuntos?")), acNuevoArc);
    pnArchivos = FArchivos->panel;
    acEditarArc = pnArchivos->acEditarArc;
    acEliminarArc = pnArchivos->acEliminar;
    acEliminarArc->setObjectName(QStringLiteral("acEliminarArc"));
    // The mark of an asset with files takes the hand: a double click there shows them.
    tvDatos->OnGetCellCursor = [](const GridRecord& record, GridColumn* column) {
        return column && column->objectName() == QLatin1String("tvDatosAnexo") &&
                       record.Values(QStringLiteral("IndAnexo")).toInt() == 1
                   ? Qt::PointingHandCursor
                   : Qt::ArrowCursor;
    };
    FormHelpers::openFilterOnTyping(tvDatos);
}

void TfrmFixedAssetsView::afterCreate(StringList&)
{
    FArchivos->connectList();
}

void TfrmFixedAssetsView::doUpdateForm(StringList& AParams)
{
    // A reload moves the focused row without hiding the files.
    FArchivos->reloading([&] { CatalogListForm::doUpdateForm(AParams); });
}

void TfrmFixedAssetsView::acBuscarExecute()
{
    FFormFind.run(*this, dataset(QStringLiteral("tbParams")), [this] {
        StringList none;
        doUpdateForm(none);
    });
}

void TfrmFixedAssetsView::acImprimirExecute()
{
    TClientDataSet* rows = tbDatos();
    if (!rows->Active())
        return;
    // The selected rows with the list's own layout, handed over and freed here.
    QList<TFieldDef> campos;
    for (int i = 0; i < rows->FieldCount(); ++i) {
        const TField* f = rows->Fields(i);
        campos.append(TFieldDef(f->FieldName(), f->DataType(), f->Size()));
    }
    SelectionDataset activos(QStringLiteral("Activos"), campos);
    if (activos.fill(*tvDatos) == 0)
        return;
    StringList params;
    params.addObject(QStringLiteral("Activos"), &activos);
    FormHelpers::showModalForm(*this, kFixedAssetsLibrary, QStringLiteral("TfrmFixedAssetsIBar"), params);
}

void TfrmFixedAssetsView::acPegarAFExecute()
{
    TdmFixedAssets* dm = data();
    const ImportResult r = dm->PegarActivosClipBoard();
    if (!r.cancelled)
        dm->mergeImported(dm->tbCargue);
    tvDatos->refresh();
    updateActions();
}

void TfrmFixedAssetsView::acImportarAFExecute()
{
    QPointer<TfrmFixedAssetsView> self(this);
    // The assets are stored by now: rows the register cannot take are told and the import
    // still closes, never left open to store them twice.
    OpenNewForm(kFixedAssetsLibrary, QStringLiteral("TfrmFixedAssetsCarg"), nullptr, [self](QObject* s, StringList& r) {
        if (self)
            guarded([&] { self->ActivosCargueFinish(s, r); });
    });
}

void TfrmFixedAssetsView::ActivosCargueFinish(QObject*, StringList& Results)
{
    const int i = Results.indexOf(QStringLiteral("Activos"));
    auto* activos = i < 0 ? nullptr : qobject_cast<TClientDataSet*>(Results.objects(i));
    if (activos && data()->mergeImported(activos) > 0) {
        tvDatos->refresh();
        updateActions();
    }
}

void TfrmFixedAssetsView::acNuevoArcExecute()
{
    if (!unaFila())
        return;
    const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Archivo"), QString(),
                                                                    QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (path.isEmpty())
        return;
    // The work table also keeps the rows an import refused: only this reply's row counts.
    TClientDataSet* trabajo = dataset(QStringLiteral("tbTrabajo"));
    trabajo->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarSoporteDocumento"), QStringLiteral("TActivoFijo"));
        call->AddParam(QStringLiteral("ActivoId"), rowValue(QStringLiteral("ActivoId")).toInt());
        call->AddParam(QStringLiteral("NombreArch"), QFileInfo(path).fileName());
        // Read whole before anything is sent; a file larger than the wire carries is
        // refused here, not cut off half-way.
        const qint64 tope = std::min<qint64>(ServerFiles::kMaxAttachBytes, FrameLimits::maxStreamBytes());
        auto archivo = ServerFiles::attachFile(call.client(), path, {.fileName = QString()}, QString(), tope);
        call->getDataSet(trabajo);
    }
    if (trabajo->Active() && !trabajo->IsEmpty())
        UpdateRecordCDS(trabajo, tbDatos(), rcMod, QStringLiteral("ActivoId"));
    tvDatos->refresh();
    // The panel open on this asset shows the file just added. The file is attached by now:
    // files that cannot be read again say so, so that it is not attached a second time.
    if (pnArchivos->isVisible())
        runAfterStored(QStringLiteral("El archivo quedó adjunto, pero no fue posible leer de nuevo los archivos adjuntos: "),
                       [this] { MostrarArchivos(); });
    updateActions();
}

void TfrmFixedAssetsView::tvDatosCellDblClick(GridColumn* AColumn)
{
    FArchivos->cellDblClick(AColumn);
}

void TfrmFixedAssetsView::MostrarArchivos()
{
    FArchivos->show();
}

QUORLA_REGISTER_FORM(TfrmFixedAssetsView);
