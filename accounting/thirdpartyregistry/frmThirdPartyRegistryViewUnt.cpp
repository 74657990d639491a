#include "accounting/thirdpartyregistry/frmThirdPartyRegistryViewUnt.h"

#include "accounting/thirdpartyregistry/dmThirdPartyRegistryUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kProgramaBase = QStringLiteral("THIRDPARTYREGISTRY");

// The role filter: what the caption adds and the criteria line it sets.
struct Rol {
    const char* tipo;
    const char* sufijo;
    const char* linea;
};
const Rol kRoles[] = {{"C", " - (Clientes)", "CLIENTE"},
                      {"P", " - (Proveedores)", "PROVEEDOR"},
                      {"V", " - (Vendedores)", "VENDEDOR"},
                      {"E", " - (Empleados)", "EMPLEADO"},
                      {"T", " - (Transportador)", "TRANSPORTADOR"}};

const Rol* rolDe(const QString& ATipo)
{
    for (const Rol& r : kRoles)
        if (ATipo.compare(QLatin1String(r.tipo), Qt::CaseInsensitive) == 0)
            return &r;
    return nullptr;
}

CellStyle* estadoTercero(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    TdmBase* dm = AForm.dmData();
    if (!dm)
        return nullptr;
    // A blocked row wins over the company's own.
    if (ARecord.Values(QStringLiteral("Estado")).toString() == QLatin1String("SU"))
        return dm->getStyle(QStringLiteral("StateSU"));
    auto* view = qobject_cast<TfrmThirdPartyRegistryView*>(&AForm);
    const int empresa = view ? view->terceroEmpresa() : 0;
    if (empresa != 0 && ARecord.Values(QStringLiteral("TerceroId")).toInt() == empresa)
        return dm->getStyle(QStringLiteral("StateCA"));
    return nullptr;
}

const StringPairs kS{{"S", "S"}};

const CatalogListSpec kView{
    .formClass = "TfrmThirdPartyRegistryView",
    .caption = "Terceros",
    .library = kThirdPartyRegistryLibrary,
    .editorClass = "TfrmThirdPartyRegistryEdit",
    .serverClass = "TContable",
    .contextStrings = {"TIPOTER", "Modulo"},
    .list = {.method = "getPlanTerceros",
             .params = {{"Params", dataset("tbParams")}},
             .target = "tbTerceros",
             .sides = {{"Empresa", "tbEmpresa"}},
             .index = "NombreTerc",
             .fieldsTemplate = "tbTercerosfld"},
    .columns = {{.objectName = "tvDatosTerceroId", .field = "TerceroId", .hidden = true},
                {.objectName = "tvDatosNumeroNit", .field = "NumeroNit", .caption = "Código", .width = 90},
                {.objectName = "tvDatosAnexo", .field = "IndAnexo", .width = 25, .imageMap = {{"1", "attachs"}}},
                {.objectName = "tvDatosTipoDoc", .field = "TipoDoc", .caption = "T.D.", .align = Qt::AlignCenter},
                {.objectName = "tvDatosNitFiscal", .field = "NitFiscal", .caption = "Identificación"},
                {.objectName = "tvDatosChequeo", .field = "Chequeo", .caption = "DV", .sortable = false, .filtering = false},
                {.objectName = "tvDatosNombreTerc", .field = "NombreTerc", .caption = "Nombre del Tercero", .width = 335},
                {.objectName = "tvDatosNombreComr", .field = "NombreComr", .caption = "Nombre Comercial"},
                {.objectName = "tvDatosDireccion", .field = "Direccion", .caption = "Dirección", .sortable = false},
                {.objectName = "tvDatosTelefono", .field = "Telefono", .caption = "Teléfono", .sortable = false},
                {.objectName = "tvDatosCiudadId", .field = "CiudadId", .caption = "Ciudad"},
                {.objectName = "tvDatosNombreCiudad", .field = "NombreCiudad", .caption = "Nombre Ciudad"},
                {.objectName = "tvDatosEMail", .field = "EMail", .caption = "Correo Electrónico"},
                {.objectName = "tvCliente", .field = "Cliente", .caption = "Cliente", .valueMap = kS, .align = Qt::AlignCenter},
                {.objectName = "tvProveedor", .field = "Proveedor", .caption = "Proveedor", .valueMap = kS, .align = Qt::AlignCenter},
                {.objectName = "tvVendedor", .field = "Vendedor", .caption = "Vendedor", .valueMap = kS, .align = Qt::AlignCenter},
                {.objectName = "tvDatosNombreClas1", .field = "NombreClas1"},
                {.objectName = "tvDatosNombreClas2", .field = "NombreClas2"},
                {.objectName = "tvDatosNombreClas3", .field = "NombreClas3"},
                {.objectName = "tvDatosNombreClas4", .field = "NombreClas4"},
                {.objectName = "tvTipoRegimen",
                 .field = "TipoRegimen",
                 .caption = "Régimen ",
                 .valueMap = {{"S", "No Responsable de IVA"},
                              {"C", "Responsable de IVA"},
                              {"X", "Simple de Tributación"},
                              {"E", "Régimen Especial"},
                              {"N", "No Aplica"}}},
                {.objectName = "tvAutoRetFte", .field = "AutoRetFte", .caption = "Auto Retenedor", .valueMap = kS, .align = Qt::AlignCenter},
                {.objectName = "tvGranContrib", .field = "GranContrib", .caption = "Gran Contribuyente", .valueMap = kS, .align = Qt::AlignCenter},
                {.objectName = "tvRetieneIVA", .field = "RetieneIVA", .caption = "Retenedor I.V.A.", .valueMap = kS, .align = Qt::AlignCenter},
                {.objectName = "tvDatosCupo", .field = "Cupo", .caption = "Cupo Cartera", .format = ",0.00;-,0.00", .align = Qt::AlignRight},
                {.objectName = "tvDatosEstado", .field = "Estado", .hidden = true},
                {.objectName = "tvDatosCiuuId", .field = "CiuuId", .caption = "CiuuId", .align = Qt::AlignCenter}},
    // "Nuevo" passes the focused row's id too: the editor loads it with its lists.
    .editorParams = {opLine(), rowLine("TerceroId", "TerceroId", "0"), ctxLine("TIPOTER")},
    .keyFields = {"TerceroId"},
    .resultName = "Tercero",
    .addMenu = true,
    .barTitle = "Terceros",
    .excelName = "Terceros",
    .pick = {.supported = true,
             .resultField = "NumeroNit",
             .hideColumns = {"NombreComr", "Telefono", "CiudadId", "EMail", "Cliente", "Proveedor", "Vendedor",
                             "TipoRegimen", "AutoRetFte", "GranContrib", "RetieneIVA", "Cupo"},
             .selectNeedsRow = false},
    .details = {{.name = "acCuentas",
                 .caption = "Saldo de Cuentas",
                 .formClass = "TfrmTrialBalanceView",
                 .params = {rowLine("TerceroId"), rowLine("NumeroNit")},
                 .library = "TRIALBALANCE.BPL",
                 .sameForm = true,
                 .withFinish = false,
                 .shortcut = QKeySequence(),
                 .image = "detail",
                 .button = false}},
    .style = estadoTercero,
    .dataModule = makeThirdPartyRegistryData,
};

} // namespace

TfrmThirdPartyRegistryView::TfrmThirdPartyRegistryView(QObject* AOwner)
    : CatalogListForm(kView, AOwner), FBusqueda(kThirdPartyRegistryLibrary, QStringLiteral("TfrmThirdPartyRegistryFind"))
{
}

TfrmThirdPartyRegistryView::~TfrmThirdPartyRegistryView()
{
    // The attachment grid lets go of the rows before the data module goes.
    if (tvArchivos)
        tvArchivos->setDataSource(nullptr);
    if (dmLocal)
        if (TClientDataSet* terceros = dataset(QStringLiteral("tbTerceros")))
            terceros->AfterScroll = nullptr;
}

TdmThirdPartyRegistry* TfrmThirdPartyRegistryView::dmTerceros() const
{
    auto* d = qobject_cast<TdmThirdPartyRegistry*>(dmLocal);
    if (!d || !d->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return d;
}

QString TfrmThirdPartyRegistryView::archivo(const QString& AField) const
{
    auto* d = qobject_cast<TdmThirdPartyRegistry*>(dmLocal);
    return d && GridHaveRecords(tvArchivos) ? FormHelpers::fieldText(d->tbArchivo, AField) : QString();
}

void TfrmThirdPartyRegistryView::createActions()
{
    using FormHelpers::addAction;
    const auto hasRow = [this] { return GridHaveRecords(tvDatos); };

    acBuscar = addAction(*acManager, this, QStringLiteral("acBuscar"), QStringLiteral("Buscar"), QStringLiteral("find"));
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    acBuscar->setUpdateHandler([](Action& a) { a.setEnabled(true); });
    if (QAction* first = tbMenu->actions().value(0))
        tbMenu->insertAction(first, acBuscar);
    else
        tbMenu->addAction(acBuscar);

    acBloquear = addAction(*acManager, this, QStringLiteral("acBloquear"), QStringLiteral("Bloquear"), QStringLiteral("Lock"));
    acDesBloquear =
        addAction(*acManager, this, QStringLiteral("acDesBloquear"), QStringLiteral("DesBloquear"), QStringLiteral("unLock"));
    for (Action* a : {acBloquear, acDesBloquear}) {
        a->setExecuteHandler([this](Action&) { acBloquearExecute(); });
        a->setUpdateHandler([hasRow](Action& act) { act.setEnabled(act.hasExecuteHandler() && hasRow()); });
    }
    acBloqueo = new StateToggleAction(QStringLiteral("acBloqueo"), acBloquear, acDesBloquear,
                                      [this] { return rowValue(QStringLiteral("Estado")) == QLatin1String("SU"); }, this);
    acManager->add(acBloqueo);
    addBarButton(acBloqueo, QStringLiteral("btBloqueo"));

    acPegar = addAction(*acManager, this, QStringLiteral("acPegar"), QStringLiteral("Pegar Terceros"), QStringLiteral("paste"));
    acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    acPegar->setUpdateHandler([this](Action& a) {
        // A clipboard that cannot be asked counts as empty.
        bool text = false;
        try {
            text = ClipboardService::instance().hasText();
        } catch (...) {
        }
        a.setEnabled(a.hasExecuteHandler() && !tvDatos->isFilterRowFocused() && text);
    });
    connect(&ClipboardService::instance(), &ClipboardService::changed, this, [this] { updateActions(); });
    acImportar = addAction(*acManager, this, QStringLiteral("acImportar"), QStringLiteral("Importar Terceros"),
                           QStringLiteral("import"));
    acImportar->setExecuteHandler([this](Action&) { acImportarExecute(); });
    acImportar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });

    acAdjuntar = addAction(*acManager, this, QStringLiteral("acAdjuntar"), QStringLiteral("Adjuntar Soporte"),
                           QStringLiteral("attach"));
    acAdjuntar->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
    acAdjuntar->setUpdateHandler([hasRow](Action& a) { a.setEnabled(a.hasExecuteHandler() && hasRow()); });
    acNuevoArc = addAction(*acManager, this, QStringLiteral("acNuevoArc"), QStringLiteral("Adjuntar Archivo"),
                           QStringLiteral("new"));
    acNuevoArc->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
    acNuevoArc->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    // Changing the attachments of a third party takes the right to change it ("Nuevo").
    const auto fileRow = [this] { return acNuevo && acNuevo->hasExecuteHandler() && GridHaveRecords(tvArchivos); };
    acEditarArc = addAction(*acManager, this, QStringLiteral("acEditarArc"), QStringLiteral("Modificar Descripción"),
                            QStringLiteral("edit"));
    acEditarArc->setExecuteHandler([this](Action&) { acEditarArcExecute(); });
    acEditarArc->setUpdateHandler([fileRow](Action& a) { a.setEnabled(a.hasExecuteHandler() && fileRow()); });
    acEliminarArc = addAction(*acManager, this, QStringLiteral("acEliminarArc"), QStringLiteral("Eliminar"),
                              QStringLiteral("delete"));
    acEliminarArc->setExecuteHandler([this](Action&) { acEliminarArcExecute(); });
    acEliminarArc->setUpdateHandler([fileRow](Action& a) { a.setEnabled(a.hasExecuteHandler() && fileRow()); });

    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addSeparator();
        tools->addAction(acPegar);
        tools->addAction(acImportar);
        tools->addSeparator();
        tools->addAction(acAdjuntar);
        if (Action* cuentas = detailAction(QStringLiteral("acCuentas")))
            tools->addAction(cuentas);
    }

    // The attachments: a panel under the list, behind a splitter, shown on demand.
    auto* host = tvDatos->parentWidget();
    spArchivos = new QSplitter(Qt::Vertical, host);
    spArchivos->setObjectName(QStringLiteral("spArchivos"));
    if (QLayout* layout = host->layout())
        delete layout->replaceWidget(tvDatos, spArchivos);
    spArchivos->addWidget(tvDatos);
    pnArchivos = new QWidget(spArchivos);
    pnArchivos->setObjectName(QStringLiteral("pnArchivos"));
    auto* files = new QVBoxLayout(pnArchivos);
    files->setContentsMargins(0, 0, 0, 0);
    tbArchivos = new ToolBar(pnArchivos, QStringLiteral("tbArchivos"));
    tbArchivos->setWindowTitle(QStringLiteral("Archivos"));
    tbArchivos->addActionButton(acNuevoArc)->setObjectName(QStringLiteral("btNuevoArc"));
    tbArchivos->addActionButton(acEditarArc)->setObjectName(QStringLiteral("btEditarArc"));
    tbArchivos->addSeparator();
    tbArchivos->addActionButton(acEliminarArc)->setObjectName(QStringLiteral("btEliminarArc"));
    files->addWidget(tbArchivos);
    tvArchivos = new GridView(pnArchivos, QStringLiteral("tvArchivos"));
    tvArchivos->addColumn(QStringLiteral("tvArchivosTipo"), QString(), QString(), 40);
    tvArchivos->addColumn(QStringLiteral("tvArchivosNombreArc"), QStringLiteral("NombreArc"), QStringLiteral("Nombre del Archivo"));
    tvArchivos->addColumn(QStringLiteral("tvArchivosDescripcion"), QStringLiteral("Descripcion"), QStringLiteral("Descripción"));
    tvArchivos->addColumn(QStringLiteral("tvArchivosNombreUsr"), QStringLiteral("NombreUsr"), QStringLiteral("Cargado por"));
    tvArchivos->addColumn(QStringLiteral("tvArchivosFechaIng"), QStringLiteral("FechaIng"), QStringLiteral("Fecha Cargue"))
        ->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    tvArchivos->addColumn(QStringLiteral("tvArchivosTamano"), QStringLiteral("Tamano"), QStringLiteral("Tamaño"))
        ->DisplayFormat = QStringLiteral("#,##0");
    tvArchivos->OnDblClick = [this] { abrirAdjunto(); };
    files->addWidget(tvArchivos, 1);
    spArchivos->addWidget(pnArchivos);
    spArchivos->setStretchFactor(0, 3);
    spArchivos->setStretchFactor(1, 1);
    pnArchivos->setVisible(false);
    dsArchivos = new TDataSource(QStringLiteral("dsArchivos"), this);
    tArchivo = new DeferredHide({pnArchivos}, 1000, this);
    tArchivo->setObjectName(QStringLiteral("tArchivo"));

    // A double click on the attachment column shows the files; elsewhere it edits.
    tvDatos->OnDblClick = nullptr;
    tvDatos->OnCellDblClick = [this](GridColumn* c) { tvDatosCellDblClick(c); };
    tvDatos->OnKeyPress = [this](QKeyEvent* e) {
        if (tvDatosKeyPress(e->text()))
            e->accept();
    };
}

void TfrmThirdPartyRegistryView::afterCreate(StringList& AParams)
{
    FTipoTer = ctxStr(QStringLiteral("TIPOTER")).trimmed().toUpper();
    const QString modulo = ctxStr(QStringLiteral("Modulo")).trimmed();
    const QString programa = modulo.isEmpty() ? kThirdPartyRegistryLibrary : kProgramaBase + modulo;
    FSpec.gates = {{.rule = fixedRule(programa, QStringLiteral("MOD")), .withheld = ActionSet(Act::New | Act::Delete)},
                   {.rule = fixedRule(programa, QStringLiteral("CRG")),
                    .withheld = ActionSet(0, {QStringLiteral("acPegar"), QStringLiteral("acImportar")})},
                   {.rule = fixedRule(programa, QStringLiteral("BLQ")),
                    .withheld = ActionSet(0, {QStringLiteral("acBloquear"), QStringLiteral("acDesBloquear")})}};
    FBusqueda.createLines = {QStringLiteral("TipoTerc=") + FTipoTer};

    // The role of a filtered list rides in the criteria, so the first load keeps to it.
    StringList lines(AParams);
    if (const Rol* rol = rolDe(FTipoTer)) {
        setCaption(FSpec.caption + QString::fromUtf8(rol->sufijo));
        lines.add(QString::fromLatin1(rol->linea) + QStringLiteral("=S"));
    }
    TClientDataSet* params = dataset(QStringLiteral("tbParams"));
    LoadParamsDataSet(lines, params);
    // The server takes one criteria row, all empty when nothing was asked.
    if (params->IsEmpty()) {
        params->Append();
        params->Post();
    }

    // The identification apart from the code is shown where the company keeps one.
    TdmBase* dm = dmData();
    if (GridColumn* c = tvDatos->columnByName(QStringLiteral("tvDatosNitFiscal")))
        c->setVisible(dm && dm->sessionFlag(QStringLiteral("IndNumNit")));
    if (GridColumn* c = tvDatos->columnByName(QStringLiteral("tvDatosChequeo"))) {
        c->Options.Filtering = false;
        c->Options.Sorting = false;
    }
    for (const char* name : {"tvDatosDireccion", "tvDatosTelefono"})
        if (GridColumn* c = tvDatos->columnByName(QLatin1String(name)))
            c->Options.Sorting = false;
    if (GridColumn* c = tvDatos->columnByName(QStringLiteral("tvDatosAnexo"))) {
        c->Options.Focusing = false;
        c->HeaderHint = QStringLiteral("Adjunto");
    }
    setGridParams(tvArchivos);
    if (dm)
        tbArchivos->setImages(dm->ilImages);
    FormHelpers::setActionImages(dm, *acManager);
}

void TfrmThirdPartyRegistryView::afterLoad()
{
    auto* d = qobject_cast<TdmThirdPartyRegistry*>(dmLocal);
    if (!d)
        return;
    // The classification columns are the ones the company names.
    for (int i = 1; i <= 4; ++i) {
        GridColumn* c = tvDatos->columnByName(QStringLiteral("tvDatosNombreClas%1").arg(i));
        if (!c)
            continue;
        const QString nombre = str(QStringLiteral("tbEmpresa"), QStringLiteral("CodClasif%1").arg(i));
        c->setCaption(nombre);
        c->setVisible(!nombre.isEmpty());
    }
    FTerceroEmpresa = d->tbEmpresa->Active() ? num(QStringLiteral("tbEmpresa"), QStringLiteral("TerceroId")) : 0;
    // The rows are new: the files shown belonged to a row of the list before.
    if (tArchivo)
        tArchivo->cancel();
    if (pnArchivos)
        pnArchivos->setVisible(false);
    if (d->tbArchivo->Active())
        d->tbArchivo->EmptyDataSet();
    // Moving to another third party hides its attachments a moment later.
    QPointer<TfrmThirdPartyRegistryView> self(this);
    d->tbTerceros->AfterScroll = [self](TClientDataSet&) {
        if (self && self->pnArchivos && !self->pnArchivos->isHidden())
            self->tArchivo->request();
    };
}

void TfrmThirdPartyRegistryView::reload()
{
    StringList none;
    doUpdateForm(none);
}

// ---------------------------------------------------------------- search

bool TfrmThirdPartyRegistryView::tvDatosKeyPress(const QString& AText)
{
    if (AText.size() != 1)
        return false;
    const QChar c = AText.at(0);
    const bool letra = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                       (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    if (!letra)
        return false;
    FPendiente = AText;
    acBuscarExecute();
    return true;
}

void TfrmThirdPartyRegistryView::acBuscarExecute()
{
    const QString seed = FPendiente;
    FPendiente.clear();
    FBusqueda.run(*this, dataset(QStringLiteral("tbParams")), [this] { reload(); }, seed);
}

// ---------------------------------------------------------------- import

void TfrmThirdPartyRegistryView::acPegarExecute()
{
    TdmThirdPartyRegistry* d = dmTerceros();
    d->PegarTercerosClipBoard();
    TerceroCargueFinish(d->tbCargue);
}

void TfrmThirdPartyRegistryView::acImportarExecute()
{
    StringList params;
    QPointer<TfrmThirdPartyRegistryView> self(this);
    OpenNewForm(kThirdPartyRegistryLibrary, QStringLiteral("TfrmThirdPartyRegistryCarg"), &params,
                [self](QObject*, StringList& results) {
                    if (self && results.count() > 0)
                        self->TerceroCargueFinish(getClientDataSet(results, QStringLiteral("Terceros")));
                },
                true);
}

void TfrmThirdPartyRegistryView::TerceroCargueFinish(TClientDataSet* ATerceros)
{
    TClientDataSet* list = tbDatos();
    if (!ATerceros || !ATerceros->Active() || ATerceros->IsEmpty() || !list || !list->Active())
        return;
    list->DisableControls();
    {
        FormHelpers::ScopeExit enable([list] { list->EnableControls(); });
        for (ATerceros->First(); !ATerceros->Eof(); ATerceros->Next())
            UpdateRecordCDS(ATerceros, list, rcAdd);
    }
    tvDatos->refresh();
    updateActions();
}

// ---------------------------------------------------------------- block and unblock

void TfrmThirdPartyRegistryView::acBloquearExecute()
{
    TdmThirdPartyRegistry* d = dmTerceros();
    if (!hasRow() || !d->tbTerceros->FindField(QStringLiteral("Estado")))
        return;
    const QString estado = rowValue(QStringLiteral("Estado")) == QLatin1String("AC") ? QStringLiteral("SU") : QStringLiteral("AC");
    {
        TTCPClientCall call(*d->svrCont, QStringLiteral("CambiarEstadoTercero"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TerceroId"), rowValue(QStringLiteral("TerceroId")).toInt());
        call->AddParam(QStringLiteral("Estado"), estado);
        // The row is this reply's alone: a reply without it changes no row, never copying
        // the party blocked before over its own row or the one focused.
        takeReplyTable(call.client(), d->tbTercero);
    }
    if (d->tbTercero->Active() && !d->tbTercero->IsEmpty())
        UpdateRecordCDS(d->tbTercero, d->tbTerceros, rcMod, QStringLiteral("TerceroId"));
    tvDatos->refresh();
    updateActions();
}

// ---------------------------------------------------------------- attachments

void TfrmThirdPartyRegistryView::tvDatosCellDblClick(GridColumn* AColumn)
{
    if (AColumn && AColumn->objectName() == QLatin1String("tvDatosAnexo")) {
        MostrarAdjuntos();
        return;
    }
    if (!acEditar)
        return;
    acEditar->update();
    if (acEditar->isEnabled())
        acEditar->execute();
}

void TfrmThirdPartyRegistryView::MostrarAdjuntos()
{
    if (!hasRow())
        return;
    TdmThirdPartyRegistry* d = dmTerceros();
    tArchivo->cancel();
    // The files listed are another party's: none stays under this one, even when its own cannot be read.
    if (d->tbArchivo->Active())
        d->tbArchivo->EmptyDataSet();
    updateActions();
    {
        TTCPClientCall call(*d->svrCont, QStringLiteral("getArchivosAdjuntos"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ArchivoId"), int64_t(rowValue(QStringLiteral("AnexosId")).toLongLong()));
        call->getDataSet(d->tbArchivo, d->tbArchivoFld, QStringLiteral("result"), true);
    }
    dsArchivos->SetDataSet(d->tbArchivo);
    tvArchivos->setDataSource(dsArchivos);
    pnArchivos->setVisible(true);
    spArchivos->setSizes({spArchivos->height() * 2 / 3, spArchivos->height() / 3});
    updateActions();
}

void TfrmThirdPartyRegistryView::acAdjuntarExecute()
{
    TdmThirdPartyRegistry* d = dmTerceros();
    if (!hasRow())
        return;
    const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Archivo"), QString(),
                                                                    QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (path.isEmpty())
        return;
    const QString terceroId = rowValue(QStringLiteral("TerceroId"));
    {
        TTCPClientCall call(*d->svrCont, QStringLiteral("ActualizarSoporteTercero"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TerceroId"), terceroId.toInt());
        // The server finds the third party by its id; the code travels empty.
        call->AddParam(QStringLiteral("NumeroNit"), QString());
        call->AddParam(QStringLiteral("NombreArch"), QFileInfo(path).fileName());
        // Read whole, within the size limit, and sent unchanged.
        const auto file = ServerFiles::attachFile(call.client(), path, ServerFiles::AttachNames{.fileName = QString()});
        // The attachments card is this reply's alone: never the card of the party attached to before.
        takeReplyTable(call.client(), d->tbTrabajo);
    }
    TClientDataSet* terceros = d->tbTerceros;
    TField* anexos = d->tbTrabajo->Active() && !d->tbTrabajo->IsEmpty() ? d->tbTrabajo->FindField(QStringLiteral("AnexosId"))
                                                                        : nullptr;
    if (anexos && terceros->Locate(QStringLiteral("TerceroId"), terceroId.toInt())) {
        terceros->Edit();
        if (TField* f = terceros->FindField(QStringLiteral("AnexosId")))
            copyFieldValue(anexos, f);
        terceros->Post();
        UpdateRecordCDS(d->tbTrabajo, terceros, rcMod, QStringLiteral("TerceroId"));
    }
    tvDatos->refresh();
    // The file just attached shows among the others. It is stored already: a list that
    // cannot be read now says so, so the user does not attach it a second time.
    if (!pnArchivos->isHidden()) {
        try {
            MostrarAdjuntos();
        } catch (const AppError& e) {
            updateActions();
            MessageService::instance().showMessage(QStringLiteral("El archivo fue adjuntado correctamente pero\r"
                                                                  "no fue posible mostrar los archivos adjuntos del Tercero.\r")
                                                   + e.message());
            return;
        }
    }
    updateActions();
}

void TfrmThirdPartyRegistryView::acEditarArcExecute()
{
    if (!GridHaveRecords(tvArchivos))
        return;
    StringList params;
    params.add(QStringLiteral("ArchivoId=") + archivo(QStringLiteral("ArchivoId")));
    params.add(QStringLiteral("ItemId=") + archivo(QStringLiteral("ItemId")));
    QPointer<TfrmThirdPartyRegistryView> self(this);
    TfrmBase* form = CreateNewForm(QStringLiteral("SUPPORTREQUESTS.BPL"), QStringLiteral("TfrmSupportRequestsArch"), &params,
                                   [self](QObject*, StringList& r) {
                                       if (!self)
                                           return;
                                       // The description changes the file listed: it is never a new row.
                                       auto* d = qobject_cast<TdmThirdPartyRegistry*>(self->dmLocal);
                                       if (d)
                                           UpdateRecordEdit(d->tbArchivo, r, QStringLiteral("Archivo"), rcMod,
                                                            QStringLiteral("ArchivoId;ItemId"));
                                       self->tvArchivos->refresh();
                                   });
    if (form)
        form->showModal();
}

void TfrmThirdPartyRegistryView::acEliminarArcExecute()
{
    TdmThirdPartyRegistry* d = dmTerceros();
    if (!GridHaveRecords(tvArchivos))
        return;
    if (MessageDlg(QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del Tercero?"), mtConfirmation,
                   mbYes | mbNo) != mrYes)
        return;
    {
        TTCPClientCall call(*d->svrCont, QStringLiteral("EliminarArchivo"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ArchivoId"), int64_t(archivo(QStringLiteral("ArchivoId")).toLongLong()));
        call->AddParam(QStringLiteral("ItemId"), int64_t(archivo(QStringLiteral("ItemId")).toLongLong()));
        call->getDataSet(d->tbTrabajo);
    }
    d->tbArchivo->Delete();
    tvArchivos->refresh();
    updateActions();
}

void TfrmThirdPartyRegistryView::abrirAdjunto()
{
    TdmThirdPartyRegistry* d = dmTerceros();
    if (!GridHaveRecords(tvArchivos))
        return;
    // Saved in Temp under the name part alone; only known document kinds are opened.
    ServerFiles::openAttachment(*d->svrCont, archivo(QStringLiteral("ArchivoId")).toLongLong(),
                                archivo(QStringLiteral("ItemId")).toInt(), archivo(QStringLiteral("NombreArc")));
}

QUORLA_REGISTER_FORM(TfrmThirdPartyRegistryView);
