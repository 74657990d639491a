// The folder menu ("Menú Aplicación") the shell's folder-tree main menu shows: the tree
// of folders on the left with the folder editor and, for a top folder, its diagram; the
// items of the selected folder on the right with the item editor; items dragged from the
// list onto another folder move there.
#include "admin/programadmin/MenuTree.h"
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/clientruntime/FolderRows.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SidePanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridDrag.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/TreeList.h"

#include <QMenu>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const CatalogListSpec& viewSpec();

// Node kinds of the folder tree.
enum { nkRaiz = 0, nkCarpeta = 1 };

QString nodeCaption(TClientDataSet* AFolder)
{
    return FormHelpers::fieldText(AFolder, QStringLiteral("CodigoCar")) + QStringLiteral(" - ") +
           FormHelpers::fieldText(AFolder, QStringLiteral("NombreCar"));
}

class TfrmProgramAdminView : public CatalogListForm {
public:
    explicit TfrmProgramAdminView(QObject* AOwner = nullptr) : CatalogListForm(viewSpec(), AOwner) {}

    TreeList* tvArbol = nullptr;
    ToolBar* tbCarpetas = nullptr;
    QSplitter* spDivisor = nullptr;
    QMenu* pmCarpetas = nullptr;
    Action* acCarNuevo = nullptr;
    Action* acCarEditar = nullptr;
    Action* acCarEliminar = nullptr;
    Action* acSubCarpeta = nullptr;
    Action* acModCarpeta = nullptr;
    Action* acCarBorrar = nullptr;
    Action* acDiagrama = nullptr;

    TreeListNode* selectedNode() const { return tvArbol ? tvArbol->focusedNode() : nullptr; }
    static bool isTopFolder(const TreeListNode* ANode)
    {
        return ANode && ANode->Kind == nkCarpeta && ANode->parentNode() && ANode->parentNode()->Kind == nkRaiz;
    }
    static bool hasSubFolders(const TreeListNode* ANode) { return ANode && ANode->childCount() > 0; }

    // Builds the tree anew from the server and selects the root.
    void doUpdateForm(StringList& AParams) override
    {
        (void)AParams;
        auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
        if (!dm || !dm->svrCont)
            return;
        FTreeChangeAttached = false;
        const FormHelpers::ScopeExit attach([this] { FTreeChangeAttached = true; });
        if (TdmBase* session = dmData())
            tvArbol->setImages(session->ilImages);
        tvArbol->clear();
        {
            TTCPClientCall call(*dm->svrCont, QStringLiteral("getCarpetasMenu"), QStringLiteral("TConsole"));
            dm->tbCarpeta->SetIndexFieldNames(QString());
            // A reply without the folders shows none, never the tree read before.
            takeReplyTable(call.client(), dm->tbCarpeta);
        }
        TClientDataSet* carpetas = dm->tbCarpeta;
        TreeListNode* root = tvArbol->addNode(nullptr, QStringLiteral("Mi Menú"), QStringLiteral("home"), nkRaiz, 0);
        root->setSizeHint(0, QSize(-1, MenuTree::kNodeHeight));
        if (carpetas->Active()) {
            carpetas->SetIndexFieldNames(QStringLiteral("PadreId;OrdenId"));
            std::vector<ParentRow> rows;
            for (carpetas->First(); !carpetas->Eof(); carpetas->Next())
                rows.push_back({.key = FormHelpers::fieldInt(carpetas, QStringLiteral("CarpetaId")),
                                .parentKey = FormHelpers::fieldInt(carpetas, QStringLiteral("PadreId")),
                                .caption = nodeCaption(carpetas),
                                .imageName = QStringLiteral("folder"),
                                .selectedImageName = QStringLiteral("folderOpen")});
            // A folder whose parent is not among them is not shown, nor what hangs below it.
            tvArbol->fillFromParentRows(rows, {.under = root, .leaveOutUnplaced = true, .sortByCaption = true});
            for (TreeListNode* n : tvArbol->allNodes())
                if (n != root) {
                    n->Kind = nkCarpeta;
                    n->setSizeHint(0, QSize(-1, MenuTree::kNodeHeight));
                }
            carpetas->First();
        }
        tvArbol->expandAll();
        tvArbol->setFocusedNode(root);
        tvArbolChange(root);
    }

    // The items of the node's folder (the root's own are folder 0).
    void tvArbolChange(TreeListNode* ANode)
    {
        auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
        const int carpeta = ANode ? ANode->Data.toInt() : 0;
        if (dm->tbCarpeta->Active() && carpeta != 0)
            dm->tbCarpeta->Locate(QStringLiteral("CarpetaId"), carpeta);
        setCtx(QStringLiteral("CarpetaId"), QString::number(carpeta));
        // The folder left takes its items along: when this folder's cannot be read the
        // list stays empty rather than show the earlier folder's under this one.
        if (dm->tbMenu->Active())
            dm->tbMenu->EmptyDataSet();
        StringList none;
        CatalogListForm::doUpdateForm(none);
        if (dm->tbMenu->Active())
            dm->tbMenu->First();
        updateActions();
    }

    bool canDropOn(TreeListNode* ANode) const
    {
        // Without "MOD" nothing moves; the root and the folder shown take nothing.
        if (!ANode || !acEditar || !acEditar->hasExecuteHandler())
            return false;
        return ANode->Kind == nkCarpeta && ANode != selectedNode();
    }

    void MoverCargoGrid(TreeListNode* ANode)
    {
        auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
        if (!canDropOn(ANode) || !GridHaveRecords(tvDatos))
            return;
        {
            TTCPClientCall call(*dm->svrCont, QStringLiteral("MoverCarpetaMenu"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ItemMenuId"), FormHelpers::fieldInt(dm->tbMenu, QStringLiteral("ItemMenuId")));
            call->AddParam(QStringLiteral("CarpetaId"), ANode->Data.toInt());
            call->getDataSet(dm->tbTrabajo);
        }
        dm->tbMenu->Delete();
        tvDatos->refresh();
        updateActions();
    }

    // New (0) under the selected node, edit (1) or delete (2) of the selected folder.
    void openFolderEditor(int AOperation)
    {
        TreeListNode* node = selectedNode();
        if (!node || (AOperation != 0 && node->Kind != nkCarpeta) || (AOperation == 2 && hasSubFolders(node)))
            return;
        StringList params;
        params.add(QStringLiteral("Operacion=%1").arg(AOperation));
        params.add(QStringLiteral("CarpetaId=%1").arg(node->Data.toInt()));
        QPointer<TfrmProgramAdminView> self(this);
        FormHelpers::showModalForm(*this, QString::fromLatin1(kProgramAdminLibrary), QStringLiteral("TfrmProgramAdminCarp"),
                                   params, [this](StringList& r) { CarpetaEditFinish(this, r); });
        if (self)
            updateActions();
    }

    void CarpetaEditFinish(QObject* ASender, StringList& AResults)
    {
        (void)ASender;
        auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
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
            TreeListNode* added =
                MenuTree::addFolder(*tvArbol, node, nodeCaption(carpeta), MenuTree::NodeKind(nkCarpeta),
                                    FormHelpers::fieldInt(carpeta, QStringLiteral("CarpetaId")));
            added->Kind = nkCarpeta;
            node->sortChildren(0, Qt::AscendingOrder);
            node->setExpanded(true);
            break;
        }
        case rcMod:
            node->setCaption(nodeCaption(carpeta));
            if (TreeListNode* parent = node->parentNode())
                parent->sortChildren(0, Qt::AscendingOrder);
            break;
        case rcDel: {
            TreeListNode* parent = node->parentNode();
            FTreeChangeAttached = false;
            delete node;
            FTreeChangeAttached = true;
            if (parent)
                tvArbol->setFocusedNode(parent);
            tvArbolChange(selectedNode());
            break;
        }
        default:
            break;
        }
        updateActions();
    }

    void acDiagramaExecute()
    {
        TreeListNode* node = selectedNode();
        if (!isTopFolder(node))
            return;
        StringList params;
        params.add(QStringLiteral("CarpetaId=%1").arg(node->Data.toInt()));
        OpenNewForm(QString::fromLatin1(kProgramAdminLibrary), QStringLiteral("TfrmProgramAdminDiag"), &params, nullptr, true);
    }

protected:
    void createActions() override
    {
        tbMenu->setWindowTitle(QStringLiteral("Opciones Menú"));
        const SidePanel side = addSidePanel(*this, QStringLiteral("pnArbol"), QStringLiteral("pnItems"));
        spDivisor = side.splitter;
        tbCarpetas = new ToolBar(side.left, QStringLiteral("tbCarpetas"));
        side.layout->addWidget(tbCarpetas);
        tvArbol = new TreeList(side.left, QStringLiteral("tvArbol"));
        tvArbol->setHeaderHidden(true);
        tvArbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
        tvArbol->setRootIsDecorated(false);
        tvArbol->setContextMenuPolicy(Qt::CustomContextMenu);
        tvArbol->setAcceptDrops(true);
        tvArbol->setDropIndicatorShown(true);
        side.layout->addWidget(tvArbol, 1);

        const auto folderAction = [this](const char* name, const char* caption, const char* image, int tag,
                                         const char* hint) {
            Action* a = acManager->addAction(QString::fromLatin1(name), QString::fromUtf8(caption), this);
            a->setTag(tag);
            if (*image)
                a->setProperty("imageName", QString::fromLatin1(image));
            if (*hint)
                a->setHint(QString::fromUtf8(hint));
            a->setExecuteHandler([this](Action& act) { openFolderEditor(act.Tag()); });
            return a;
        };
        acCarNuevo = folderAction("acCarNuevo", "Nuevo", "new", 0, "Nueva Carpeta");
        acCarEditar = folderAction("acCarEditar", "Editar", "edit", 1, "Modificar Carpeta");
        acCarEliminar = folderAction("acCarEliminar", "Eliminar", "delete", 2, "Eliminar Carpeta");
        acSubCarpeta = folderAction("acSubCarpeta", "Nueva Sub-Carpeta", "", 0, "");
        acModCarpeta = folderAction("acModCarpeta", "Modificar Carpeta", "", 1, "");
        acCarBorrar = folderAction("acCarBorrar", "Eliminar", "", 2, "");
        const auto newRule = [](Action& a) { a.setEnabled(handlerOrKeptRule(a)); };
        const auto editRule = [this](Action& a) {
            TreeListNode* n = selectedNode();
            a.setEnabled(handlerOrKeptRule(a) && n && n->Kind == nkCarpeta);
        };
        const auto deleteRule = [this](Action& a) {
            TreeListNode* n = selectedNode();
            a.setEnabled(handlerOrKeptRule(a) && n && n->Kind == nkCarpeta && !hasSubFolders(n));
        };
        for (Action* a : {acCarNuevo, acSubCarpeta})
            a->setUpdateHandler(newRule);
        for (Action* a : {acCarEditar, acModCarpeta})
            a->setUpdateHandler(editRule);
        for (Action* a : {acCarEliminar, acCarBorrar})
            a->setUpdateHandler(deleteRule);
        acDiagrama = acManager->addAction(QStringLiteral("acDiagrama"), QStringLiteral("Diagrama"), this);
        acDiagrama->setProperty("imageName", QStringLiteral("comment"));
        acDiagrama->setExecuteHandler([this](Action&) { acDiagramaExecute(); });
        acDiagrama->setUpdateHandler([this](Action& a) { a.setEnabled(isTopFolder(selectedNode())); });
        tbCarpetas->addActionButton(acCarNuevo)->setObjectName(QStringLiteral("btCarNuevo"));
        tbCarpetas->addActionButton(acCarEditar)->setObjectName(QStringLiteral("btCarEditar"));
        tbCarpetas->addActionButton(acCarEliminar)->setObjectName(QStringLiteral("btCarEliminar"));
        tbCarpetas->addSeparator();
        tbCarpetas->addActionButton(acDiagrama)->setObjectName(QStringLiteral("btDiagrama"));

        pmCarpetas = new QMenu(this);
        pmCarpetas->setObjectName(QStringLiteral("pmCarpetas"));
        pmCarpetas->addAction(acSubCarpeta);
        pmCarpetas->addAction(acModCarpeta);
        pmCarpetas->addSeparator();
        pmCarpetas->addAction(acCarBorrar);
        // A right click selects the node it is on, then offers the folder actions.
        QObject::connect(tvArbol, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
            if (auto* node = static_cast<TreeListNode*>(tvArbol->itemAt(at)))
                tvArbol->setFocusedNode(node);
            acManager->updateNow();
            pmCarpetas->popup(tvArbol->viewport()->mapToGlobal(at));
        });

        // A new item goes into a folder (not the root).
        acNuevo->setUpdateHandler([this](Action& a) {
            TreeListNode* n = selectedNode();
            a.setEnabled(handlerOrKeptRule(a) && n && n->Kind == nkCarpeta);
        });
        QObject::connect(tvArbol, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
            if (FTreeChangeAttached)
                guarded([&] { tvArbolChange(static_cast<TreeListNode*>(current)); });
        });
        tvArbol->AcceptDrop = [this](TreeListNode* node) { return canDropOn(node); };
        tvArbol->OnDropRows = [this](TreeListNode* node, const GridDragData&) { MoverCargoGrid(node); };
        tvDatos->setDragKeyFields(QStringLiteral("ItemMenuId"));
    }

private:
    bool FTreeChangeAttached = false;
};

const CatalogListSpec kView{
    .formClass = "TfrmProgramAdminView",
    .caption = "Menú Aplicación",
    .editorClass = "TfrmProgramAdminMenu",
    .contextKeys = {"CarpetaId"},
    .list = {.method = "getMenuXCarpeta", .params = {ctx("CarpetaId")}, .target = "tbMenu", .index = "OrdenId"},
    .columns = {{.objectName = "tvDatosItemMenuId", .field = "ItemMenuId", .caption = "Id", .width = 50},
                {.objectName = "tvDatosNombreItm", .field = "NombreItm", .caption = "Programa / Componente", .width = 220},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción", .width = 220},
                {.objectName = "tvDatosCodigoProg", .field = "CodigoProg", .caption = "Programa", .width = 150},
                {.objectName = "tvDatosVersionId", .field = "VersionId", .caption = "Versión", .width = 70},
                {.objectName = "tvDatosNombreMod", .field = "NombreMod", .caption = "Módulo", .width = 120},
                {.objectName = "tvDatosNombreItem", .field = "NombreItem", .caption = "Sub-Módulo", .width = 120},
                {.objectName = "tvDatosOrdenId", .field = "OrdenId", .caption = "Orden", .width = 50, .filtering = false},
                {.objectName = "tvDatosSeparador", .field = "Separador", .width = 60}},
    .editorParams = {opLine(), ctxLine("CarpetaId"), rowLine("ItemId", "ItemMenuId", "")},
    .keyFields = {"ItemMenuId"},
    .resultName = "Programa",
    .gates = {{.rule = fixedRule(QString::fromLatin1(kProgramAdminLibrary), "MOD"),
               .withheld = ActionSet(Act::All, {"acCarNuevo", "acCarEditar", "acCarEliminar", "acSubCarpeta",
                                                "acModCarpeta", "acCarBorrar"})}},
    .addMenu = true,
    .dataModule = makeProgramAdminData,
};

const CatalogListSpec& viewSpec()
{
    return kView;
}

} // namespace

QUORLA_REGISTER_FORM(TfrmProgramAdminView);
