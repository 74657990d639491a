#include "inventory/productcatalog/frmProductCatalogEstrUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/SidePanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridDrag.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/TreeList.h"

#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kStoreProgram = QStringLiteral("PRODUCTCATALOGEST");

const CatalogListSpec kEstr{
    .formClass = "TfrmProductCatalogEstr",
    .caption = "Tienda de Productos",
    .editorClass = "TfrmProductCatalogProd",
    .contextKeys = {"CarpetaId"},
    .list = {.method = "getProductosXTienda", .params = {ctx("CarpetaId")}, .target = "tbProductos", .index = "CodigoProd"},
    .columns = {{.field = "CodigoProd", .caption = "Producto", .width = 110, .filtering = false, .sizable = false},
                {.field = "NombreProd", .caption = "Descripción del Producto", .width = 320, .filtering = false},
                {.field = "Imagen", .caption = "Imagen", .width = 200}},
    .keyFields = {"ProductoId"},
    .resultName = "Producto",
    // One right for every server generation rules the folders and the products alike.
    .gates = {{.rule = fixedRule(kStoreProgram, "MOD"),
               .withheld = ActionSet(Act::All, {"acNuevoEst", "acEditarEst", "acEliminarEst"})}},
    .dataModule = makeProductCatalogData,
    .hints = {"NuevoProducto", "Modificar Producto", "Eliminar Producto"},
};

QUORLA_REGISTER_FORM(TfrmProductCatalogEstr);

TdmProductCatalog* dmOf(ModuleData* AData)
{
    return static_cast<TdmProductCatalog*>(AData);
}

// A folder's node reads "<code> - <name>".
QString folderCaption(TClientDataSet* AFolder)
{
    return FormHelpers::fieldText(AFolder, QStringLiteral("CodigoCar")) + QStringLiteral(" - ") +
           FormHelpers::fieldText(AFolder, QStringLiteral("NombreCar"));
}

// The root stands for the company; every other node is a folder.
bool isFolder(const TreeListNode* ANode)
{
    return ANode && ANode->parent();
}

// The folder actions, in bar order (their tag is the operation).
struct FolderAction {
    const char* name;
    const char* hint;
    const char* image;
    const char* caption;
};
constexpr FolderAction kFolderActions[] = {{"acNuevoEst", "Nueva Sub-Estructura", "new", "Nuevo"},
                                           {"acEditarEst", "Modificar Sub-Estructura", "edit", "Editar"},
                                           {"acEliminarEst", "Eliminar Sub-Estructura", "delete", "Eliminar"}};

} // namespace

TfrmProductCatalogEstr::TfrmProductCatalogEstr(QObject* AOwner) : CatalogListForm(kEstr, AOwner) {}

void TfrmProductCatalogEstr::createActions()
{
    tbMenu->setWindowTitle(QStringLiteral("Productos"));
    const SidePanel panels = addSidePanel(*this, QStringLiteral("pnEstructura"), QStringLiteral("pnProductos"));
    spDivisor = panels.splitter;
    panels.left->setStyleSheet(QStringLiteral("#pnEstructura { background: white; }"));
    tbEstructura = new ToolBar(panels.left, QStringLiteral("tbEstructura"));
    tbEstructura->setWindowTitle(QStringLiteral("Estructura"));
    panels.layout->addWidget(tbEstructura);
    tvCarpetas = new TreeList(panels.left, QStringLiteral("tvCarpetas"));
    tvCarpetas->setHeaderHidden(true);
    tvCarpetas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvCarpetas->setRootIsDecorated(false);
    tvCarpetas->setAcceptDrops(true);
    tvCarpetas->setDropIndicatorShown(true);
    tvCarpetas->setStyleSheet(QStringLiteral("QTreeView::item { height: 23px; }"));
    panels.layout->addWidget(tvCarpetas, 1);
    setFocusCtl(tvCarpetas);

    Action** targets[] = {&acNuevoEst, &acEditarEst, &acEliminarEst};
    int tag = 0;
    for (const FolderAction& d : kFolderActions) {
        Action* a = acManager->addAction(QString::fromLatin1(d.name), QString::fromLatin1(d.caption), this);
        a->setTag(tag);
        a->setHint(QString::fromUtf8(d.hint));
        a->setProperty("imageName", QString::fromLatin1(d.image));
        a->setExecuteHandler([this](Action& act) { acNuevoEstExecute(act.Tag()); });
        if (tag == 2)
            tbEstructura->addSeparator();
        tbEstructura->addActionButton(a)->setObjectName(QStringLiteral("btEst") + QString::number(tag));
        *targets[tag++] = a;
    }
    acNuevoEst->setUpdateHandler([](Action& a) { a.setEnabled(handlerOrKeptRule(a)); });
    acEditarEst->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && isFolder(selectedNode())); });
    acEliminarEst->setUpdateHandler([this](Action& a) {
        const TreeListNode* node = selectedNode();
        a.setEnabled(handlerOrKeptRule(a) && isFolder(node) && node->childCount() == 0);
    });
    // Products go into a folder, never under the root.
    acNuevo->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && isFolder(selectedNode())); });

    QObject::connect(tvCarpetas, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (FTreeChangeAttached)
            guarded([&] { tvCarpetasChange(static_cast<TreeListNode*>(current)); });
    });
    tvCarpetas->AcceptDrop = [this](TreeListNode* node) { return canDropOn(node); };
    tvCarpetas->OnDropRows = [this](TreeListNode* node, const GridDragData&) { MoverCargoGrid(node); };
    tvDatos->setDragKeyFields(QStringLiteral("ProductoId"));
    tvCarpetas->installEventFilter(this);
    tvDatos->installEventFilter(this);
}

TreeListNode* TfrmProductCatalogEstr::selectedNode() const
{
    return tvCarpetas ? tvCarpetas->focusedNode() : nullptr;
}

void TfrmProductCatalogEstr::doUpdateForm(StringList& AParams)
{
    (void)AParams;
    TdmProductCatalog* dm = dmOf(dmLocal);
    if (!dm || !dm->svrCont)
        return;
    TClientDataSet* folders = dm->tbCarpeta;
    FTreeChangeAttached = false;
    const FormHelpers::ScopeExit reattach([this] { FTreeChangeAttached = true; });
    tvCarpetas->clear();
    if (TdmBase* session = dmData())
        tvCarpetas->setImages(session->ilImages);
    folders->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("getCarpetasProductos"), QStringLiteral("TInventar"));
        // This reload's folders only: a reply without them shows none, never a folder of
        // the tree before that may be gone by now.
        takeReplyTable(call.client(), folders);
    }
    folders->SetIndexFieldNames(QStringLiteral("PadreId;OrdenId"));
    TreeListNode* root = tvCarpetas->addNode(nullptr, QStringLiteral("Mi Empresa"), QStringLiteral("homes"), 0, 0);
    root->SelectedImageName = QStringLiteral("homes");
    // Folders hang from their parents and stand by their captions; one whose parent is
    // not in the list is left out with everything under it.
    std::vector<ParentRow> rows;
    if (folders->Active() && folders->FindField(QStringLiteral("CarpetaId")) && folders->FindField(QStringLiteral("PadreId")))
        for (folders->First(); !folders->Eof(); folders->Next())
            rows.push_back({folders->FieldByName(QStringLiteral("CarpetaId"))->Value(),
                            folders->FieldByName(QStringLiteral("PadreId"))->Value(), folderCaption(folders), {},
                            QStringLiteral("folder"), QStringLiteral("folderOpen")});
    tvCarpetas->fillFromParentRows(rows, {.under = root, .leaveOutUnplaced = true, .sortByCaption = true});
    tvCarpetas->expandAll();
    tvCarpetas->setFocusedNode(root);
    tvCarpetasChange(root);
}

void TfrmProductCatalogEstr::tvCarpetasChange(TreeListNode* ANode)
{
    if (!ANode)
        return;
    TClientDataSet* folders = dmOf(dmLocal)->tbCarpeta;
    const auto follow = [this, folders](int AFolder) {
        // The folder row follows the node (the root finds none and leaves it where it
        // was): a new product goes into the folder that row names.
        if (AFolder != 0 && folders->Active() && folders->FindField(QStringLiteral("CarpetaId")))
            folders->Locate(QStringLiteral("CarpetaId"), AFolder);
        setCtx(QStringLiteral("CarpetaId"), QString::number(AFolder));
    };
    const int shown = ctx(QStringLiteral("CarpetaId"));
    const bool hadShown = FFolderShown;
    const int folder = ANode->Data.toInt();
    follow(folder);
    try {
        StringList none;
        CatalogListForm::doUpdateForm(none);
    } catch (...) {
        // The grid still holds the products of the folder shown before: the tree and the
        // folder row go back to it, so that no product action names one folder with a
        // product of another.
        if (hadShown) {
            follow(shown);
            if (TreeListNode* back = tvCarpetas->findByData(shown); back && back != ANode) {
                const bool attached = FTreeChangeAttached;
                FTreeChangeAttached = false;
                tvCarpetas->setFocusedNode(back);
                FTreeChangeAttached = attached;
            }
        }
        updateActions();
        throw;
    }
    FFolderShown = true;
    updateActions();
}

StringList TfrmProductCatalogEstr::editorParamList(int AOperation) const
{
    TdmProductCatalog* dm = dmOf(dmLocal);
    StringList lines;
    lines.add(QStringLiteral("Operacion=%1").arg(AOperation));
    lines.add(QStringLiteral("CarpetaId=") + FormHelpers::fieldText(dm->tbCarpeta, QStringLiteral("CarpetaId")));
    lines.add(QStringLiteral("ProductoId=") + (hasRow() ? FormHelpers::fieldText(dm->tbProductos, QStringLiteral("ProductoId"))
                                                         : QString()));
    return lines;
}

bool TfrmProductCatalogEstr::canDropOn(TreeListNode* ANode) const
{
    return acEditar && acEditar->hasExecuteHandler() && isFolder(ANode) && ANode != selectedNode();
}

void TfrmProductCatalogEstr::MoverCargoGrid(TreeListNode* ANode)
{
    TdmProductCatalog* dm = dmOf(dmLocal);
    if (!canDropOn(ANode) || !GridHaveRecords(tvDatos))
        return;
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("MoverProductoCarpeta"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("ProductoId"), int64_t(FormHelpers::fieldLargeInt(dm->tbProductos, QStringLiteral("ProductoId"))));
        call->AddParam(QStringLiteral("CarpetaId"), int64_t(ANode->Data.toLongLong()));
        call->getDataSet(dm->tbTrabajo);
    }
    // The product now belongs to the folder it was dropped on, not to the one shown.
    dm->tbProductos->Delete();
    tvDatos->refresh();
    updateActions();
}

void TfrmProductCatalogEstr::acNuevoEstExecute(int AOperation)
{
    TreeListNode* node = selectedNode();
    if (!node)
        return;
    StringList lines;
    lines.add(QStringLiteral("Operacion=%1").arg(AOperation));
    lines.add(QStringLiteral("CarpetaId=%1").arg(node->Data.toInt()));
    QPointer<TfrmProductCatalogEstr> self(this);
    TfrmBase* editor = CreateNewForm(kProductCatalogLibrary, QStringLiteral("TfrmProductCatalogCarp"), &lines,
                                     [self](QObject*, StringList& results) {
                                         if (self)
                                             self->CarpetaEditFinish(results);
                                     });
    if (editor)
        editor->showModal();
    if (self)
        updateActions();
}

void TfrmProductCatalogEstr::CarpetaEditFinish(StringList& AResults)
{
    TClientDataSet* folders = dmOf(dmLocal)->tbCarpeta;
    TClientDataSet* stored = getClientDataSet(AResults, QStringLiteral("Carpeta"));
    TreeListNode* node = selectedNode();
    if (!stored || !stored->Active() || stored->IsEmpty() || !node)
        return;
    const TRecOperation op = getRecOperation(AResults);
    if (folders->Active())
        UpdateRecordEdit(folders, AResults, QStringLiteral("Carpeta"), rcNone,
                         op == rcAdd ? QString() : QStringLiteral("CarpetaId"));
    if (op == rcAdd) {
        // The appended row became the current one; the folder row follows the node still
        // selected, so a new product goes into the folder shown, not the one just made.
        if (isFolder(node) && folders->Active())
            folders->Locate(QStringLiteral("CarpetaId"), node->Data.toInt());
        TreeListNode* added = tvCarpetas->addNode(node, folderCaption(stored), QStringLiteral("folder"), 0,
                                                  FormHelpers::fieldInt(stored, QStringLiteral("CarpetaId")));
        added->SelectedImageName = QStringLiteral("folderOpen");
        node->sortChildren(0, Qt::AscendingOrder);
        node->setExpanded(true);
    } else if (op == rcMod) {
        node->setCaption(folderCaption(stored));
        if (QTreeWidgetItem* parent = node->parent())
            parent->sortChildren(0, Qt::AscendingOrder);
    } else if (op == rcDel) {
        delete node;
    }
    updateActions();
}

bool TfrmProductCatalogEstr::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    const bool press = AEvent->type() == QEvent::KeyPress;
    if (press || AEvent->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(AEvent);
        // Enter, Insert and Delete belong to the tree's folder actions or the grid's
        // product actions, never to a bar's shortcut; each runs only when enabled.
        static const QList<int> kOurs{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Insert, Qt::Key_Delete};
        if (key->modifiers() == Qt::NoModifier && kOurs.contains(key->key())) {
            if (press) {
                const bool tree = AWatched == tvCarpetas;
                const int k = key->key();
                Action* run = k == Qt::Key_Insert ? (tree ? acNuevoEst : acNuevo)
                              : k == Qt::Key_Delete ? (tree ? acEliminarEst : acEliminar)
                                                    : (tree ? acEditarEst : acEditar);
                run->update();
                if (run->isEnabled() && run->hasExecuteHandler())
                    run->execute();
            }
            AEvent->accept();
            return true;
        }
    }
    return CatalogListForm::eventFilter(AWatched, AEvent);
}
