#include "admin/programadmin/frmProgramAdminMen2Unt.h"

#include "admin/programadmin/MenuTree.h"
#include "admin/programadmin/dmProgramAdminUnt.h"
#include "framework/clientruntime/FolderRows.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/SidePanel.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridDrag.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/TreeList.h"

#include <QLayout>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const CatalogListSpec kMen2{
    .formClass = "TfrmProgramAdminMen2",
    .caption = "Menú Aplicación",
    .editorClass = "TfrmProgramAdminEdt2",
    .contextKeys = {"ModuloId", "ModuloGrp"},
    .list = {.method = "getMenu2XCarpeta", .params = {ctx("ModuloId"), ctx("ModuloGrp")}, .target = "tbMenu",
             .index = "PadreId;OrdenId"},
    .columns = {{.objectName = "tvDatosItemMenuId", .field = "ItemMenuId", .caption = "Id", .width = 50},
                {.objectName = "tvDatosNombreItm", .field = "NombreItm", .caption = "Programa / Componente", .width = 220},
                {.objectName = "tvDatosTipoId", .field = "TipoId", .caption = "Tipo botón en Menú",
                 .valueMap = {{"1", "Imagen pequeña"},
                              {"2", "Imagen Grande"},
                              {"3", "SubMenu Pequeño"},
                              {"4", "Lista Imagen Pequeña"},
                              {"5", "Lista Imagen Grande"}},
                 .width = 140},
                {.objectName = "tvDatosPadreId", .field = "PadreId", .caption = "Padre", .width = 50},
                {.objectName = "tvDatosOrdenId", .field = "OrdenId", .caption = "Orden", .width = 50, .filtering = false},
                {.objectName = "tvDatosCodigoProg", .field = "CodigoProg", .caption = "Programa", .width = 150},
                {.objectName = "tvDatosVersionId", .field = "VersionId", .caption = "Versión", .width = 70},
                {.objectName = "tvDatosParametros", .field = "Parametros", .caption = "Parámetros", .width = 200},
                {.objectName = "tvDatosIcono", .field = "Icono", .width = 80},
                {.objectName = "tvDatosSeparador", .field = "Separador", .width = 80}},
    .editorParams = {opLine(), ctxLine("ModuloId"), ctxLine("ModuloGrp"), rowLine("ItemId", "ItemMenuId", "0")},
    .keyFields = {"ItemMenuId"},
    .resultName = "Programa",
    .gates = {{.rule = fixedRule(QString::fromLatin1(kProgramAdminLibrary), "MOD"),
               .withheld = ActionSet(Act::All, {"acModNuevo", "acModEditar", "acModEliminar"})}},
    .addMenu = true,
    .dataModule = makeProgramAdminData,
};

QUORLA_REGISTER_FORM(TfrmProgramAdminMen2);

// The fields of a menu item, as the server sends them.
struct ItemField {
    const char* name;
    TFieldType type;
    int size;
};
constexpr ItemField kItemFields[] = {
    {"ItemMenuId", ftInteger, 0}, {"ModuloId", ftInteger, 0},  {"ModuloGrp", ftInteger, 0}, {"NombreItm", ftString, 80},
    {"TipoId", ftString, 1},      {"PadreId", ftInteger, 0},   {"OrdenId", ftInteger, 0},   {"CodigoProg", ftString, 40},
    {"ProgramaId", ftInteger, 0}, {"NombreProg", ftString, 80}, {"VersionId", ftString, 20}, {"Parametros", ftMemo, 0},
    {"Icono", ftString, 40},      {"Separador", ftString, 40}, {"FormClass", ftString, 60}, {"FormModal", ftString, 1}};

} // namespace

TfrmProgramAdminMen2::TfrmProgramAdminMen2(QObject* AOwner) : CatalogListForm(kMen2, AOwner) {}

void TfrmProgramAdminMen2::createActions()
{
    // The tree and its bar on the left, the kit's bar and grid on the right.
    const SidePanel side = addSidePanel(*this, QStringLiteral("pnArbol"), QStringLiteral("pnItems"));
    QWidget* left = side.left;
    QVBoxLayout* leftLayout = side.layout;
    spDivisor = side.splitter;
    tbModulos = new ToolBar(left, QStringLiteral("tbModulos"));
    leftLayout->addWidget(tbModulos);
    tvArbol = new TreeList(left, QStringLiteral("tvArbol"));
    tvArbol->setHeaderHidden(true);
    tvArbol->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvArbol->setRootIsDecorated(true);
    tvArbol->setContextMenuPolicy(Qt::PreventContextMenu);
    tvArbol->setAcceptDrops(true);
    tvArbol->setDropIndicatorShown(true);
    leftLayout->addWidget(tvArbol, 1);

    const auto makeModuleAction = [this](const char* name, const char* caption, const char* image, int tag) {
        Action* a = acManager->addAction(QString::fromLatin1(name), QString::fromUtf8(caption), this);
        a->setTag(tag);
        a->setProperty("imageName", QString::fromLatin1(image));
        a->setExecuteHandler([this](Action& act) { openModuleEditor(act.Tag()); });
        tbModulos->addActionButton(a)->setObjectName(QStringLiteral("bt") + QString::fromLatin1(name).mid(2));
        return a;
    };
    acModNuevo = makeModuleAction("acModNuevo", "Nuevo", "new", 0);
    acModEditar = makeModuleAction("acModEditar", "Editar", "edit", 1);
    acModEliminar = makeModuleAction("acModEliminar", "Eliminar", "delete", 2);
    acModNuevo->setUpdateHandler([this](Action& a) {
        TreeListNode* node = selectedNode();
        a.setEnabled(handlerOrKeptRule(a) && node && node->Kind == MenuTree::nkRoot);
    });
    acModEditar->setUpdateHandler([this](Action& a) {
        TreeListNode* node = selectedNode();
        a.setEnabled(handlerOrKeptRule(a) && node && node->Kind != MenuTree::nkRoot);
    });
    acModEliminar->setUpdateHandler([this](Action& a) {
        TreeListNode* node = selectedNode();
        a.setEnabled(handlerOrKeptRule(a) && node && node->Kind != MenuTree::nkRoot && node->childCount() == 0);
    });
    // A new item goes into the selected group.
    acNuevo->setUpdateHandler([this](Action& a) {
        TreeListNode* node = selectedNode();
        a.setEnabled(handlerOrKeptRule(a) && node && node->Kind == MenuTree::nkGrupo);
    });

    QObject::connect(tvArbol, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (FTreeChangeAttached)
            guarded([&] { tvArbolChange(static_cast<TreeListNode*>(current)); });
    });
    tvArbol->AcceptDrop = [this](TreeListNode* node) { return canDropOn(node); };
    tvArbol->OnDropRows = [this](TreeListNode* node, const GridDragData&) { MoverCargoGrid(node); };
    tvDatos->setDragKeyFields(QStringLiteral("ItemMenuId"));
}

TreeListNode* TfrmProgramAdminMen2::selectedNode() const
{
    return tvArbol ? tvArbol->focusedNode() : nullptr;
}

void TfrmProgramAdminMen2::doUpdateForm(StringList& AParams)
{
    (void)AParams;
    auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
    if (!dm || !dm->svrCont)
        return;
    FTreeChangeAttached = false;
    const FormHelpers::ScopeExit attach([this] { FTreeChangeAttached = true; });
    if (TdmBase* session = dmData())
        tvArbol->setImages(session->ilImages);
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("getCarpetasMenu2"), QStringLiteral("TConsole"));
        dm->tbCarpeta->SetIndexFieldNames(QString());
        dm->tbModulo->SetIndexFieldNames(QString());
        // What the reply leaves out shows as nothing, never as the tree read before.
        takeReplyTable(call.client(), dm->tbCarpeta);
        takeReplyTable(call.client(), dm->tbModulo, nullptr, QStringLiteral("Modulos"), false);
    }
    TreeListNode* root = MenuTree::build(*tvArbol, *dm->tbModulo, *dm->tbCarpeta);
    tvArbol->setFocusedNode(root);
    tvArbolChange(root);
}

void TfrmProgramAdminMen2::clearItems()
{
    auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
    if (dm->tbMenu->Active()) {
        dm->tbMenu->EmptyDataSet();
    } else {
        // Before any group was shown the grid still has its columns, over no rows.
        TFieldDefs& defs = dm->tbMenu->FieldDefs();
        defs.Clear();
        for (const auto& [name, type, size] : kItemFields)
            defs.Add(QString::fromLatin1(name), type, size);
        dm->tbMenu->CreateDataSet();
    }
    tvDatos->refresh();
    updateActions();
}

void TfrmProgramAdminMen2::tvArbolChange(TreeListNode* ANode)
{
    clearItems();
    if (!ANode || ANode->Kind != MenuTree::nkGrupo)
        return;
    setCtx(QStringLiteral("ModuloId"), QString::number(ANode->parentNode()->Data.toInt()));
    setCtx(QStringLiteral("ModuloGrp"), QString::number(ANode->Data.toInt()));
    StringList none;
    CatalogListForm::doUpdateForm(none);
}

bool TfrmProgramAdminMen2::canDropOn(TreeListNode* ANode) const
{
    // Without "MOD" nothing moves; the root and the group shown take nothing.
    if (!ANode || !acEditar || !acEditar->hasExecuteHandler())
        return false;
    return ANode->Kind != MenuTree::nkRoot && ANode != selectedNode();
}

void TfrmProgramAdminMen2::MoverCargoGrid(TreeListNode* ANode)
{
    auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
    if (!canDropOn(ANode) || ANode->Kind != MenuTree::nkGrupo || !GridHaveRecords(tvDatos))
        return;
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("MoverProgramaMenu2"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("ItemMenuId"), FormHelpers::fieldInt(dm->tbMenu, QStringLiteral("ItemMenuId")));
        call->AddParam(QStringLiteral("ModuloId"), ANode->parentNode()->Data.toInt());
        call->AddParam(QStringLiteral("ModuloGrp"), ANode->Data.toInt());
        call->getDataSet(dm->tbTrabajo);
    }
    dm->tbMenu->Delete();
    tvDatos->refresh();
    updateActions();
}

void TfrmProgramAdminMen2::openModuleEditor(int AOperation)
{
    auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
    TreeListNode* node = selectedNode();
    if (!node)
        return;
    // New acts on the root only; edit and delete on a module only.
    if (AOperation == 0 ? node->Kind != MenuTree::nkRoot : node->Kind != MenuTree::nkModulo)
        return;
    const int modulo = AOperation == 0 ? 0 : node->Data.toInt();
    if (dm->tbModulo->Active())
        dm->tbModulo->Locate(QStringLiteral("ModuloId"), modulo);
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperation));
    params.add(QStringLiteral("ModuloId=%1").arg(modulo));
    QPointer<TfrmProgramAdminMen2> self(this);
    TfrmBase* form = CreateNewForm(QString::fromLatin1(kProgramAdminLibrary), QStringLiteral("TfrmProgramAdminModE"),
                                   &params, [self](QObject* s, StringList& r) {
                                       if (self)
                                           self->ModuloEditFinish(s, r);
                                   });
    if (form)
        form->showModal();
    if (self)
        updateActions();
}

void TfrmProgramAdminMen2::ModuloEditFinish(QObject* ASender, StringList& AResults)
{
    (void)ASender;
    auto* dm = static_cast<TdmProgramAdmin*>(dmLocal);
    TClientDataSet* modulo = getClientDataSet(AResults, QStringLiteral("Modulo"));
    TreeListNode* node = selectedNode();
    if (!modulo || !node)
        return;
    const TRecOperation op = getRecOperation(AResults);
    // A reply without the saved row adds or renames nothing; a deletion still takes the node.
    if (!applyFolderEdit(*dm->tbModulo, *modulo, op, QStringLiteral("ModuloId"), node->Data.toInt()))
        return;
    const QString nombre = FormHelpers::fieldText(modulo, QStringLiteral("NombreMod"));
    switch (op) {
    case rcAdd: {
        MenuTree::addFolder(*tvArbol, node, nombre, MenuTree::nkModulo,
                            FormHelpers::fieldInt(modulo, QStringLiteral("ModuloId")));
        node->setExpanded(true);
        break;
    }
    case rcMod:
        node->setCaption(nombre);
        break;
    case rcDel:
        FTreeChangeAttached = false;
        delete node;
        FTreeChangeAttached = true;
        tvArbolChange(selectedNode());
        break;
    default:
        break;
    }
    updateActions();
}
