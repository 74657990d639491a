#include "process/processdefinitions/frmProcessDefinitionsViewUnt.h"

#include "framework/clientruntime/FolderRows.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/files/ServerFileSave.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/SidePanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataPacketXml.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridDrag.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/TreeList.h"
#include "process/processdefinitions/dmProcessDefinitionsUnt.h"

#include <QDir>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>


namespace {

// A designer of the current process: opened stacked on the tab with the process and
// the version being edited.
DetailAction designer(const char* AName, const char* ACaption, const char* AFormClass)
{
    return {.name = QString::fromLatin1(AName), .caption = QString::fromUtf8(ACaption),
            .formClass = QString::fromLatin1(AFormClass),
            .params = {rowLine("ProcesoId", "ProcesoId", "0"), rowLine("VersionId", "VersionMod", "0")},
            .sameForm = true, .shortcut = QKeySequence(), .image = QString(), .button = false};
}

const CatalogListSpec kView{
    .formClass = "TfrmProcessDefinitionsView",
    .caption = "Procesos",
    .editorClass = "TfrmProcessDefinitionsProc",
    .contextKeys = {"CarpetaId"},
    .list = {.method = "getProcesosXCarpeta", .params = {ctx("CarpetaId")}, .target = "tbProcesos",
             .index = "CodigoCarpeta"},
    .columns = {{.objectName = "tvDatosCodigoProc", .field = "CodigoProc", .caption = "Código Proceso", .width = 110},
                {.objectName = "tvDatosNombreProc", .field = "NombreProc", .caption = "Nombre del Proceso", .width = 260},
                {.objectName = "tvDatosVersionId", .field = "VersionId", .caption = "Versión", .width = 60},
                {.objectName = "tvDatosNombreUsr", .field = "NombreUsr", .caption = "Responsable", .width = 200},
                {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado",
                 .valueMap = {{"AC", "Edición"}, {"CE", "Publicado"}}, .width = 90}},
    .editorParams = {opLine(), ctxLine("CarpetaId"), rowLine("ProcesoId", "ProcesoId", "0")},
    .keyFields = {"ProcesoId"},
    .resultName = "Proceso",
    .gates = {{.rule = fixedRule(QString::fromLatin1(kProcessDefinitionsLibrary), "MOD"),
               .withheld = ActionSet(0, {"acNuevoCar", "acEditarCar", "acEliminarCar", "acNuevoCgo", "acEditarCgo",
                                         "acEliminarCgo"})}},
    .pick = {.supported = true,
             .selectNeedsRow = false,
             .result = [](CatalogListForm& f) { return static_cast<TfrmProcessDefinitionsView&>(f).pickedCode(); }},
    .details = {designer("acDiagrama", "Diagrama del Proceso", "TfrmProcessDefinitionsDiag"),
                designer("acDiccionario", "Diccionario de Datos", "TfrmProcessDefinitionsDicc"),
                designer("acForma", "Formularios", "TfrmProcessDefinitionsForm"),
                designer("acInforme", "Informes", "TfrmProcessDefinitionsInfm"),
                designer("acRutinas", "Rutinas de Servidor", "TfrmProcessDefinitionsVSvr"),
                designer("acGraficas", "Tableros de mando", "TfrmProcessDefinitionsGraf")},
    .dataModule = makeProcessDefinitionsData,
};

QUORLA_REGISTER_FORM(TfrmProcessDefinitionsView);

TdmProcessDefinitions* dmOf(ModuleData* AData)
{
    return static_cast<TdmProcessDefinitions*>(AData);
}

QString folderCaption(TClientDataSet* ACarpeta)
{
    return FormHelpers::fieldText(ACarpeta, QStringLiteral("CodigoCar")) + QStringLiteral(" - ") +
           FormHelpers::fieldText(ACarpeta, QStringLiteral("NombreCar"));
}

bool enabledAction(Action* AAction)
{
    if (!AAction)
        return false;
    AAction->update();
    return AAction->isEnabled() && AAction->hasExecuteHandler();
}

} // namespace

TfrmProcessDefinitionsView::TfrmProcessDefinitionsView(QObject* AOwner) : CatalogListForm(kView, AOwner) {}

void TfrmProcessDefinitionsView::createActions()
{
    // The folders and their bar on the left, the kit's bar and grid on the right.
    tbMenu->setWindowTitle(QStringLiteral("Proceso"));
    const SidePanel side = addSidePanel(*this, QStringLiteral("pnCarpetas"), QStringLiteral("pnProcesos"));
    QWidget* left = side.left;
    QVBoxLayout* leftLayout = side.layout;
    spDivisor = side.splitter;
    tbEstructura = new ToolBar(left, QStringLiteral("tbEstructura"));
    tbEstructura->setWindowTitle(QStringLiteral("Estructura"));
    leftLayout->addWidget(tbEstructura);
    tvCarpetas = new TreeList(left, QStringLiteral("tvCarpetas"));
    tvCarpetas->setHeaderHidden(true);
    tvCarpetas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvCarpetas->setRootIsDecorated(false);
    tvCarpetas->setContextMenuPolicy(Qt::PreventContextMenu);
    tvCarpetas->setAcceptDrops(true);
    tvCarpetas->setDropIndicatorShown(true);
    tvCarpetas->setStyleSheet(QStringLiteral("QTreeView::item { height: 23px; }"));
    leftLayout->addWidget(tvCarpetas, 1);
    setFocusCtl(tvCarpetas);

    const auto makeFolderAction = [this](const char* name, const char* image, int tag) {
        Action* a = acManager->addAction(QString::fromLatin1(name), tag == 0   ? QStringLiteral("Nuevo")
                                                                    : tag == 1 ? QStringLiteral("Editar")
                                                                               : QStringLiteral("Eliminar"),
                                         this);
        a->setTag(tag);
        a->setProperty("imageName", QString::fromLatin1(image));
        a->setExecuteHandler([this](Action& act) { openFolderEditor(act.Tag()); });
        if (tag == 2)
            tbEstructura->addSeparator();
        tbEstructura->addActionButton(a)->setObjectName(QStringLiteral("bt") + QString::fromLatin1(name).mid(2));
        return a;
    };
    acNuevoCar = makeFolderAction("acNuevoCar", "new", 0);
    acEditarCar = makeFolderAction("acEditarCar", "edit", 1);
    acEliminarCar = makeFolderAction("acEliminarCar", "delete", 2);
    acNuevoCar->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && selectedNode()); });
    acEditarCar->setUpdateHandler([this](Action& a) {
        TreeListNode* node = selectedNode();
        a.setEnabled(handlerOrKeptRule(a) && node && node->parent());
    });
    acEliminarCar->setUpdateHandler([this](Action& a) {
        TreeListNode* node = selectedNode();
        a.setEnabled(handlerOrKeptRule(a) && node && node->parent() && node->childCount() == 0);
    });
    // The processes' actions are named apart from the folders' ones.
    acNuevo->setObjectName(QStringLiteral("acNuevoCgo"));
    acEditar->setObjectName(QStringLiteral("acEditarCgo"));
    acEliminar->setObjectName(QStringLiteral("acEliminarCgo"));
    // A new process goes into the selected folder, never under the root.
    acNuevo->setUpdateHandler([this](Action& a) {
        TreeListNode* node = selectedNode();
        a.setEnabled(handlerOrKeptRule(a) && acNuevoCar->hasExecuteHandler() && node && node->parent());
    });
    // The folder pick's button; shown only when the pick returns a folder.
    tbEstructura->addSeparator();
    btAceptar2 = new QToolButton(tbEstructura);
    btAceptar2->setObjectName(QStringLiteral("btAceptar2"));
    btAceptar2->setDefaultAction(acAceptar);
    btAceptar2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbEstructura->addWidget(btAceptar2);

    // "Opciones": the designers of the current process.
    auto* opciones = new QMenu(QStringLiteral("Opciones"), this);
    opciones->setObjectName(QStringLiteral("mnOpciones"));
    for (const char* name : {"acDiagrama", "acDiccionario", "acForma", "acInforme", "acRutinas", "acGraficas"}) {
        if (QLatin1String(name) == QLatin1String("acRutinas"))
            opciones->addSeparator();
        opciones->addAction(detailAction(QString::fromLatin1(name)));
    }
    QAction* opcionesAction = opciones->menuAction();
    opcionesAction->setObjectName(QStringLiteral("acOpciones"));
    opcionesAction->setProperty("imageName", QStringLiteral("detail"));
    addBarButton(opcionesAction, QStringLiteral("btOpciones"));

    // "Herramientas": the whole current process to a folder of files and back.
    const auto tool = [this](const char* name, const char* caption, void (TfrmProcessDefinitionsView::*run)()) {
        Action* a = acManager->addAction(QString::fromLatin1(name), QString::fromUtf8(caption), this);
        a->setExecuteHandler([this, run](Action&) { (this->*run)(); });
        a->setUpdateHandler([this](Action& act) { act.setEnabled(act.hasExecuteHandler() && hasRow()); });
        return a;
    };
    acExportar = tool("acExportar", "Exportar Proceso", &TfrmProcessDefinitionsView::ExportarProceso);
    acImportar = tool("acImportar", "Importar Proceso", &TfrmProcessDefinitionsView::ImportarProceso);
    auto* herramientas = new QMenu(QStringLiteral("Herramientas"), this);
    herramientas->setObjectName(QStringLiteral("mnHerramientas"));
    herramientas->addAction(acExportar);
    herramientas->addAction(acImportar);
    QAction* herramientasAction = herramientas->menuAction();
    herramientasAction->setObjectName(QStringLiteral("acHerramientas"));
    herramientasAction->setProperty("imageName", QStringLiteral("tools"));
    // The tools follow the designers in their group.
    addBarButton(herramientasAction, QStringLiteral("btHerramientas"), false);
    // The process pick's button, in a group of its own, comes before the designers.
    const QList<QAction*> bar = tbMenu->actions();
    const qsizetype opcionesAt = bar.indexOf(opcionesAction);
    QAction* pickGroup = nullptr;
    for (QAction* a : bar)
        if (a->objectName() == QLatin1String("sepAceptar"))
            pickGroup = a;
    if (pickGroup && opcionesAt > 0) {
        QAction* before = bar.at(opcionesAt - 1)->isSeparator() ? bar.at(opcionesAt - 1) : opcionesAction;
        tbMenu->removeAction(pickGroup);
        tbMenu->removeAction(acAceptar);
        tbMenu->insertAction(before, pickGroup);
        tbMenu->insertAction(before, acAceptar);
        if (QWidget* bt = tbMenu->widgetForAction(acAceptar))
            bt->setObjectName(QStringLiteral("btAceptar"));
    }

    QObject::connect(tvCarpetas, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (FTreeChangeAttached)
            guarded([&] { tvCarpetasChange(static_cast<TreeListNode*>(current)); });
    });
    tvCarpetas->AcceptDrop = [this](TreeListNode* node) { return canDropOn(node); };
    tvCarpetas->OnDropRows = [this](TreeListNode* node, const GridDragData&) { MoverProceso(node); };
    tvDatos->setDragKeyFields(QStringLiteral("ProcesoId"));
    for (QWidget* w : {static_cast<QWidget*>(tvCarpetas), static_cast<QWidget*>(tvDatos)})
        w->installEventFilter(this);
}

void TfrmProcessDefinitionsView::afterCreate(StringList& AParams)
{
    FIndProc = AParams.values(QStringLiteral("CARPPROC")) == QLatin1String("SI");
}

void TfrmProcessDefinitionsView::doCreateForm(StringList& AParams)
{
    CatalogListForm::doCreateForm(AParams);
    // One pick button shows: the folder bar's for a folder, the process bar's otherwise.
    // (Both show the one "Seleccionar" action: the process bar lets go of it for a folder pick.)
    if (pickMode() && FIndProc) {
        tbMenu->removeAction(acAceptar);
        for (QAction* a : tbMenu->actions())
            if (a->objectName() == QLatin1String("sepAceptar"))
                a->setVisible(false);
    }
    tbEstructura->setWidgetVisible(btAceptar2, pickMode() && FIndProc);
}

namespace {

// The seven files of an exported process, each one dataset of the data module: the name
// its table has in the export reply and the parameter it is sent as in an import.
struct ExportFile {
    const char* file;
    TClientDataSet* TdmProcessDefinitions::*dataset;
    const char* replyTable;
    const char* importParam;
};
const ExportFile kExportFiles[] = {
    {"WF_Proceso.xml", &TdmProcessDefinitions::tbProceso, "result", "Proceso"},
    {"WF_ProcesoVer.xml", &TdmProcessDefinitions::tbVersion, "Version", "Version"},
    {"WF_ProcesoVar.xml", &TdmProcessDefinitions::tbDiccionario, "Variables", "Diccionario"},
    {"WF_ProcesoObj.xml", &TdmProcessDefinitions::tbObjetos, "Objetos", "Objetos"},
    {"WF_ProcesoRel.xml", &TdmProcessDefinitions::tbRelaciones, "Relaciones", "Relaciones"},
    {"WF_ProcesoInf.xml", &TdmProcessDefinitions::tbInformes, "Informes", "Informes"},
    {"WF_ProcesoFrm.xml", &TdmProcessDefinitions::tbFormularios, "Formularios", "Formularios"},
};

QString chooseFolder(const QString& ACaption)
{
    return MessageService::instance().getExistingDirectory(ACaption, QString());
}

} // namespace

void TfrmProcessDefinitionsView::ExportarProceso()
{
    if (!hasRow())
        return;
    TdmProcessDefinitions* dm = dmOf(dmLocal);
    const QString folder = chooseFolder(QStringLiteral("Exportar Proceso"));
    if (folder.isEmpty())
        return;
    VerificarCarpeta(folder);
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("ExportarProceso"), QString::fromLatin1(kProcesoClass));
        call->AddParam(QStringLiteral("ProcesoId"), FormHelpers::fieldInt(dm->tbProcesos, QStringLiteral("ProcesoId")));
        call->AddParam(QStringLiteral("VersionId"), FormHelpers::fieldInt(dm->tbProcesos, QStringLiteral("VersionMod")));
        // The datasets are emptied first: a table the reply lacks must not be written with
        // the rows of an earlier export or import, another process's among them.
        for (const ExportFile& f : kExportFiles)
            (dm->*f.dataset)->Close();
        bool first = true;
        for (const ExportFile& f : kExportFiles) {
            call->getDataSet(dm->*f.dataset, nullptr, QString::fromLatin1(f.replyTable), first);
            first = false;
        }
    }
    // Seven files or none: a folder with only part of the process would import as a
    // process without it.
    for (const ExportFile& f : kExportFiles)
        if (!(dm->*f.dataset)->Active())
            throw AppError(QStringLiteral("La respuesta de ExportarProceso no trae la tabla \"%1\": no se exportó el proceso.")
                               .arg(QString::fromLatin1(f.replyTable)));
    for (const ExportFile& f : kExportFiles)
        DataPacketXml::saveToFile(*(dm->*f.dataset), QDir(folder).filePath(QString::fromLatin1(f.file)));
    ServerFileSave::openFolder(folder);
}

void TfrmProcessDefinitionsView::ImportarProceso()
{
    if (!hasRow())
        return;
    TdmProcessDefinitions* dm = dmOf(dmLocal);
    const QString folder = chooseFolder(QStringLiteral("Importar Proceso"));
    if (folder.isEmpty())
        return;
    // Every file is read (and checked) before anything is sent.
    for (const ExportFile& f : kExportFiles)
        DataPacketXml::loadFromFile(*(dm->*f.dataset), QDir(folder).filePath(QString::fromLatin1(f.file)));
    // The content goes under the process chosen in the list, whatever the files say.
    TTCPClientCall call(*dm->svrCont, QStringLiteral("ImportarProceso"), QString::fromLatin1(kProcesoClass));
    call->AddParam(QStringLiteral("ProcesoId"), FormHelpers::fieldInt(dm->tbProcesos, QStringLiteral("ProcesoId")));
    call->AddParam(QStringLiteral("VersionId"), FormHelpers::fieldInt(dm->tbProcesos, QStringLiteral("VersionMod")));
    for (const ExportFile& f : kExportFiles)
        call->AddParam(QString::fromLatin1(f.importParam), dm->*f.dataset);
    call->getDataSet(dm->tbProceso);
}

TreeListNode* TfrmProcessDefinitionsView::selectedNode() const
{
    return tvCarpetas ? tvCarpetas->focusedNode() : nullptr;
}

void TfrmProcessDefinitionsView::doUpdateForm(StringList& AParams)
{
    (void)AParams;
    TdmProcessDefinitions* dm = dmOf(dmLocal);
    if (!dm || !dm->svrCont)
        return;
    FTreeChangeAttached = false;
    const FormHelpers::ScopeExit attach([this] { FTreeChangeAttached = true; });
    tvCarpetas->clear();
    if (TdmBase* session = dmData())
        tvCarpetas->setImages(session->ilImages);
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("getCarpetasProcesos"), QString::fromLatin1(kProcesoClass));
        dm->tbCarpeta->SetIndexFieldNames(QString());
        // A reply without the folders shows none, never the tree read before.
        takeReplyTable(call.client(), dm->tbCarpeta);
    }
    dm->tbCarpeta->SetIndexFieldNames(QStringLiteral("PadreId;OrdenId"));
    TreeListNode* root = tvCarpetas->addNode(nullptr, QStringLiteral("Mi Empresa"), QStringLiteral("homes"), 0, 0);
    root->SelectedImageName = QStringLiteral("homes");
    // Folders hang from their parents, siblings by caption; a folder whose parent is
    // unknown, or that would be its own ancestor, is not shown.
    std::vector<ParentRow> rows;
    if (dm->tbCarpeta->Active() && dm->tbCarpeta->FindField(QStringLiteral("CarpetaId")) &&
        dm->tbCarpeta->FindField(QStringLiteral("PadreId"))) {
        for (dm->tbCarpeta->First(); !dm->tbCarpeta->Eof(); dm->tbCarpeta->Next())
            rows.push_back({dm->tbCarpeta->FieldByName(QStringLiteral("CarpetaId"))->Value(),
                            dm->tbCarpeta->FieldByName(QStringLiteral("PadreId"))->Value(), folderCaption(dm->tbCarpeta),
                            {}, QStringLiteral("folder"), QStringLiteral("folderOpen")});
    }
    tvCarpetas->fillFromParentRows(rows, {.under = root, .leaveOutUnplaced = true, .sortByCaption = true});
    tvCarpetas->expandAll();
    tvCarpetas->setFocusedNode(root);
    tvCarpetasChange(root);
}

void TfrmProcessDefinitionsView::tvCarpetasChange(TreeListNode* ANode)
{
    if (!ANode)
        return;
    TdmProcessDefinitions* dm = dmOf(dmLocal);
    const int carpeta = ANode->Data.toInt();
    // tbCarpeta stands on the selected folder: a new process goes into it.
    if (dm->tbCarpeta->Active() && dm->tbCarpeta->FindField(QStringLiteral("CarpetaId")))
        dm->tbCarpeta->Locate(QStringLiteral("CarpetaId"), carpeta);
    setCtx(QStringLiteral("CarpetaId"), QString::number(carpeta));
    StringList none;
    CatalogListForm::doUpdateForm(none);
    dm->tbProcesos->First();
    updateActions();
}

StringList TfrmProcessDefinitionsView::editorParamList(int AOperation) const
{
    TdmProcessDefinitions* dm = dmOf(dmLocal);
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperation));
    params.add(QStringLiteral("CarpetaId=%1").arg(FormHelpers::fieldInt(dm->tbCarpeta, QStringLiteral("CarpetaId"))));
    params.add(QStringLiteral("ProcesoId=%1").arg(hasRow() ? FormHelpers::fieldInt(dm->tbProcesos, QStringLiteral("ProcesoId")) : 0));
    return params;
}

bool TfrmProcessDefinitionsView::canDropOn(TreeListNode* ANode) const
{
    // Moving is a change: without "MOD" nothing moves. The root and the folder shown take nothing.
    if (!ANode || !acEditar || !acEditar->hasExecuteHandler())
        return false;
    return ANode->parent() && ANode != selectedNode();
}

void TfrmProcessDefinitionsView::MoverProceso(TreeListNode* ANode)
{
    TdmProcessDefinitions* dm = dmOf(dmLocal);
    if (!canDropOn(ANode) || !GridHaveRecords(tvDatos))
        return;
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("MoverProcesoCarpeta"), QString::fromLatin1(kProcesoClass));
        call->AddParam(QStringLiteral("ProcesoId"), FormHelpers::fieldInt(dm->tbProcesos, QStringLiteral("ProcesoId")));
        call->AddParam(QStringLiteral("CarpetaId"), ANode->Data.toInt());
        call->getDataSet(dm->tbTrabajo);
    }
    dm->tbProcesos->Delete();
    tvDatos->refresh();
    updateActions();
}

void TfrmProcessDefinitionsView::openFolderEditor(int AOperation)
{
    TreeListNode* node = selectedNode();
    if (!node)
        return;
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperation));
    params.add(QStringLiteral("CarpetaId=%1").arg(node->Data.toInt()));
    QPointer<TfrmProcessDefinitionsView> self(this);
    TfrmBase* form = CreateNewForm(QString::fromLatin1(kProcessDefinitionsLibrary), QStringLiteral("TfrmProcessDefinitionsCarp"),
                                   &params, [self](QObject* s, StringList& r) {
                                       if (self)
                                           self->CarpetaEditFinish(s, r);
                                   });
    if (form)
        form->showModal();
    if (self)
        updateActions();
}

void TfrmProcessDefinitionsView::CarpetaEditFinish(QObject* ASender, StringList& AResults)
{
    (void)ASender;
    TdmProcessDefinitions* dm = dmOf(dmLocal);
    TClientDataSet* carpeta = getClientDataSet(AResults, QStringLiteral("Carpeta"));
    TreeListNode* node = selectedNode();
    if (!carpeta || !node)
        return;
    const TRecOperation op = getRecOperation(AResults);
    // A reply without the saved row adds or renames nothing; a deletion still takes the node.
    if (!applyFolderEdit(*dm->tbCarpeta, *carpeta, op, QStringLiteral("CarpetaId"), node->Data.toInt()))
        return;
    switch (op) {
    case rcAdd: {
        TreeListNode* child = tvCarpetas->addNode(node, folderCaption(carpeta), QStringLiteral("folder"), 0,
                                                  FormHelpers::fieldInt(carpeta, QStringLiteral("CarpetaId")));
        child->SelectedImageName = QStringLiteral("folderOpen");
        node->sortChildren(0, Qt::AscendingOrder);
        node->setExpanded(true);
        // The appended row took the cursor: the table stands again on the folder still
        // selected, which a new process goes into.
        if (dm->tbCarpeta->Active() && dm->tbCarpeta->FindField(QStringLiteral("CarpetaId")))
            dm->tbCarpeta->Locate(QStringLiteral("CarpetaId"), node->Data.toInt());
        break;
    }
    case rcMod:
        node->setCaption(folderCaption(carpeta));
        if (QTreeWidgetItem* parent = node->parent())
            parent->sortChildren(0, Qt::AscendingOrder);
        break;
    case rcDel:
        delete node;
        break;
    default:
        break;
    }
    updateActions();
}

QString TfrmProcessDefinitionsView::pickedCode() const
{
    TdmProcessDefinitions* dm = dmOf(dmLocal);
    if (FIndProc) {
        // The selected folder's code; the root is no folder and returns nothing (the
        // folder row last located would be another one).
        TreeListNode* node = selectedNode();
        if (!node || !node->parent() || !dm->tbCarpeta->Active() || !dm->tbCarpeta->FindField(QStringLiteral("CarpetaId")) ||
            !dm->tbCarpeta->Locate(QStringLiteral("CarpetaId"), node->Data.toInt()))
            return QString();
        return FormHelpers::fieldText(dm->tbCarpeta, QStringLiteral("CodigoCar"));
    }
    if (!hasRow())
        return QString();
    // The rows carry the code to return in CodigoCar when the server sends it; the
    // process code otherwise.
    if (dm->tbProcesos->FindField(QStringLiteral("CodigoCar")))
        return FormHelpers::fieldText(dm->tbProcesos, QStringLiteral("CodigoCar"));
    return FormHelpers::fieldText(dm->tbProcesos, QStringLiteral("CodigoProc"));
}

bool TfrmProcessDefinitionsView::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::ShortcutOverride || AEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        const int k = key->key();
        const bool ours = key->modifiers() == Qt::NoModifier &&
                          (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Insert || k == Qt::Key_Delete);
        if (ours && AEvent->type() == QEvent::ShortcutOverride) {
            // The key comes to the tree or grid rather than to a bar's shortcut.
            AEvent->accept();
            return true;
        }
        if (ours) {
            handleKey(AWatched, k);
            return true;
        }
    }
    return CatalogListForm::eventFilter(AWatched, AEvent);
}

bool TfrmProcessDefinitionsView::handleKey(QObject* AWatched, int AKey)
{
    const bool tree = AWatched == tvCarpetas;
    Action* run = nullptr;
    switch (AKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (tree)
            run = acEditarCar;
        else if (pickMode() && !FIndProc)
            run = acAceptar;
        else
            run = acEditar;
        break;
    case Qt::Key_Insert:
        run = tree ? acNuevoCar : acNuevo;
        break;
    case Qt::Key_Delete:
        run = tree ? acEliminarCar : acEliminar;
        break;
    default:
        return false;
    }
    if (!enabledAction(run))
        return false;
    run->execute();
    return true;
}
