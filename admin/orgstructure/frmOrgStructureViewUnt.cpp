#include "admin/orgstructure/frmOrgStructureViewUnt.h"

#include "admin/orgstructure/dmOrgStructureUnt.h"
#include "framework/clientruntime/FolderRows.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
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

#include <QKeyEvent>
#include <QPointer>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmOrgStructureView",
    .caption = "Areas / Dependencias",
    .editorClass = "TfrmOrgStructureCarg",
    .contextKeys = {"CarpetaId"},
    .list = {.method = "getCargosXArea", .params = {ctx("CarpetaId")}, .target = "tbCargos", .index = "CodigoCar"},
    .columns = {{.objectName = "tvDatosCodigoCar", .field = "CodigoCar", .caption = "Cargo", .width = 100},
                {.objectName = "tvDatosNombreCar", .field = "NombreCar", .caption = "Descripción del Cargo", .width = 320},
                {.objectName = "tvDatosJefeArea", .field = "JefeArea", .caption = "Jefe", .valueMap = {{"S", "Si"}},
                 .width = 60, .align = Qt::AlignCenter},
                {.objectName = "tvDatosNombreCarJefe", .field = "NombreCarJefe", .caption = "Cargo del Jefe", .width = 320}},
    .editorParams = {opLine(), ctxLine("CarpetaId"), rowLine("CargoId", "CargoId", "")},
    .keyFields = {"CargoId"},
    .resultName = "Cargo",
    .gates = {{.rule = fixedRule(QString::fromLatin1(kOrgStructureLibrary), "MOD"),
               .withheld = ActionSet(0, {"acNuevoCar", "acEditarCar", "acEliminarCar", "acNuevoCgo", "acEditarCgo",
                                         "acEliminarCgo"})}},
    .pick = {.supported = true,
             .hideColumns = {"tvDatosNombreCarJefe"},
             .selectNeedsRow = false,
             .result = [](CatalogListForm& f) { return static_cast<TfrmOrgStructureView&>(f).pickedCode(); }},
    .dataModule = makeOrgStructureData,
    .hints = {"Nuevo Cargo", "Modificar Cargo", "Eliminar Cargo", "Seleccionar Cargo"},
};

QUORLA_REGISTER_FORM(TfrmOrgStructureView);

TdmOrgStructure* dmOf(ModuleData* AData)
{
    return static_cast<TdmOrgStructure*>(AData);
}

// A node's text: the area's code and name.
QString areaCaption(TClientDataSet* AArea)
{
    return FormHelpers::fieldText(AArea, QStringLiteral("CodigoCar")) + QStringLiteral(" - ") +
           FormHelpers::fieldText(AArea, QStringLiteral("NombreCar"));
}

bool canRun(Action* AAction)
{
    if (!AAction)
        return false;
    AAction->update();
    return AAction->isEnabled() && AAction->hasExecuteHandler();
}

bool isArea(const TreeListNode* ANode)
{
    return ANode && ANode->parent();
}

} // namespace

TfrmOrgStructureView::TfrmOrgStructureView(QObject* AOwner) : CatalogListForm(kView, AOwner) {}

void TfrmOrgStructureView::createActions()
{
    // The areas and their bar on the left, the positions' bar and grid on the right.
    tbMenu->setWindowTitle(QStringLiteral("Cargo"));
    const SidePanel side = addSidePanel(*this, QStringLiteral("pnCarpetas"), QStringLiteral("pnCargos"));
    spDivisor = side.splitter;
    tbEstructura = new ToolBar(side.left, QStringLiteral("tbEstructura"));
    tbEstructura->setWindowTitle(QStringLiteral("Estructura"));
    side.layout->addWidget(tbEstructura);
    tvCarpetas = new TreeList(side.left, QStringLiteral("tvCarpetas"));
    tvCarpetas->setHeaderHidden(true);
    tvCarpetas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvCarpetas->setRootIsDecorated(false);
    tvCarpetas->setContextMenuPolicy(Qt::PreventContextMenu);
    tvCarpetas->setAcceptDrops(true);
    tvCarpetas->setDropIndicatorShown(true);
    tvCarpetas->setStyleSheet(QStringLiteral("QTreeView::item { height: 23px; }"));
    side.layout->addWidget(tvCarpetas, 1);
    setFocusCtl(tvCarpetas);

    struct AreaAction {
        const char* name;
        const char* caption;
        const char* hint;
        const char* image;
    };
    const AreaAction areaActions[] = {{"acNuevoCar", "Nuevo", "Nueva Sub-Area", "new"},
                                      {"acEditarCar", "Editar", "Modificar Organización", "edit"},
                                      {"acEliminarCar", "Eliminar", "Eliminar Organización", "delete"}};
    Action** targets[] = {&acNuevoCar, &acEditarCar, &acEliminarCar};
    for (int tag = 0; tag < 3; ++tag) {
        const AreaAction& d = areaActions[tag];
        Action* a = acManager->addAction(QString::fromLatin1(d.name), QString::fromLatin1(d.caption), this);
        a->setTag(tag);
        a->setHint(QString::fromUtf8(d.hint));
        a->setProperty("imageName", QString::fromLatin1(d.image));
        a->setExecuteHandler([this](Action& act) { openAreaEditor(act.Tag()); });
        if (tag == 2)
            tbEstructura->addSeparator();
        tbEstructura->addActionButton(a)->setObjectName(QStringLiteral("bt") + QString::fromLatin1(d.name).mid(2));
        *targets[tag] = a;
    }
    acNuevoCar->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a)); });
    acEditarCar->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && isArea(selectedNode())); });
    acEliminarCar->setUpdateHandler([this](Action& a) {
        TreeListNode* node = selectedNode();
        a.setEnabled(handlerOrKeptRule(a) && isArea(node) && node->childCount() == 0);
    });
    // The positions' actions are named apart from the areas' ones.
    acNuevo->setObjectName(QStringLiteral("acNuevoCgo"));
    acEditar->setObjectName(QStringLiteral("acEditarCgo"));
    acEliminar->setObjectName(QStringLiteral("acEliminarCgo"));
    // A new position goes into the selected area, never under the root.
    acNuevo->setUpdateHandler([this](Action& a) {
        a.setEnabled(handlerOrKeptRule(a) && acNuevoCar->hasExecuteHandler() && isArea(selectedNode()));
    });
    // The area pick's button; shown only when the pick returns an area.
    tbEstructura->addSeparator();
    btAceptar2 = new QToolButton(tbEstructura);
    btAceptar2->setObjectName(QStringLiteral("btAceptar2"));
    btAceptar2->setDefaultAction(acAceptar);
    btAceptar2->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbEstructura->addWidget(btAceptar2);

    QObject::connect(tvCarpetas, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (FTreeChangeAttached)
            guarded([&] { tvCarpetasChange(static_cast<TreeListNode*>(current)); });
    });
    tvCarpetas->AcceptDrop = [this](TreeListNode* node) { return canDropOn(node); };
    tvCarpetas->OnDropRows = [this](TreeListNode* node, const GridDragData&) { MoverCargo(node); };
    tvDatos->setDragKeyFields(QStringLiteral("CargoId"));
    for (QWidget* w : {static_cast<QWidget*>(tvCarpetas), static_cast<QWidget*>(tvDatos)})
        w->installEventFilter(this);
}

void TfrmOrgStructureView::afterCreate(StringList& AParams)
{
    FIndArea = AParams.values(QStringLiteral("AREA")) == QLatin1String("SI");
}

void TfrmOrgStructureView::doCreateForm(StringList& AParams)
{
    CatalogListForm::doCreateForm(AParams);
    // One Select button shows: the areas bar's for an area, the positions bar's otherwise.
    if (pickMode() && FIndArea)
        tbMenu->removeAction(acAceptar);
    tbEstructura->setWidgetVisible(btAceptar2, pickMode() && FIndArea);
}

TreeListNode* TfrmOrgStructureView::selectedNode() const
{
    return tvCarpetas ? tvCarpetas->focusedNode() : nullptr;
}

void TfrmOrgStructureView::doUpdateForm(StringList& AParams)
{
    (void)AParams;
    TdmOrgStructure* dm = dmOf(dmLocal);
    if (!dm || !dm->svrCont)
        return;
    FTreeChangeAttached = false;
    const FormHelpers::ScopeExit attach([this] { FTreeChangeAttached = true; });
    tvCarpetas->clear();
    if (TdmBase* session = dmData())
        tvCarpetas->setImages(session->ilImages);
    dm->tbCarpeta->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("getCarpetasAreas"), QStringLiteral("TConsole"));
        // A reply without the areas shows none, never the tree read before.
        takeReplyTable(call.client(), dm->tbCarpeta);
    }
    dm->tbCarpeta->SetIndexFieldNames(QStringLiteral("PadreId;OrdenId"));
    TreeListNode* root = tvCarpetas->addNode(nullptr, QStringLiteral("Mi Empresa"), QStringLiteral("homes"), 0, 0);
    root->SelectedImageName = QStringLiteral("homes");
    // Areas hang from their parents, siblings by their text; an area whose parent chain
    // does not lead to the company is not shown.
    std::vector<ParentRow> rows;
    if (dm->tbCarpeta->Active() && dm->tbCarpeta->FindField(QStringLiteral("CarpetaId")) &&
        dm->tbCarpeta->FindField(QStringLiteral("PadreId"))) {
        for (dm->tbCarpeta->First(); !dm->tbCarpeta->Eof(); dm->tbCarpeta->Next())
            rows.push_back({dm->tbCarpeta->FieldByName(QStringLiteral("CarpetaId"))->Value(),
                            dm->tbCarpeta->FieldByName(QStringLiteral("PadreId"))->Value(), areaCaption(dm->tbCarpeta),
                            {}, QStringLiteral("folder"), QStringLiteral("folderOpen")});
    }
    tvCarpetas->fillFromParentRows(rows, {.under = root, .leaveOutUnplaced = true, .sortByCaption = true});
    tvCarpetas->expandAll();
    tvCarpetas->setFocusedNode(root);
    tvCarpetasChange(root);
}

void TfrmOrgStructureView::tvCarpetasChange(TreeListNode* ANode)
{
    if (!ANode)
        return;
    TdmOrgStructure* dm = dmOf(dmLocal);
    const int area = ANode->Data.toInt();
    // tbCarpeta stands on the selected area: a new position goes into it. The root
    // locates nothing and leaves the row where it was.
    if (area != 0 && dm->tbCarpeta->Active() && dm->tbCarpeta->FindField(QStringLiteral("CarpetaId")))
        dm->tbCarpeta->Locate(QStringLiteral("CarpetaId"), area);
    setCtx(QStringLiteral("CarpetaId"), QString::number(area));
    // The positions shown are the selected area's only: a load that fails leaves none,
    // never those of the area selected before.
    if (dm->tbCargos->Active())
        dm->tbCargos->EmptyDataSet();
    StringList none;
    CatalogListForm::doUpdateForm(none);
    dm->tbCargos->First();
    updateActions();
}

StringList TfrmOrgStructureView::editorParamList(int AOperation) const
{
    TdmOrgStructure* dm = dmOf(dmLocal);
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperation));
    params.add(QStringLiteral("CarpetaId=%1").arg(FormHelpers::fieldInt(dm->tbCarpeta, QStringLiteral("CarpetaId"))));
    params.add(QStringLiteral("CargoId=") +
               (hasRow() ? QString::number(FormHelpers::fieldInt(dm->tbCargos, QStringLiteral("CargoId"))) : QString()));
    return params;
}

bool TfrmOrgStructureView::canDropOn(TreeListNode* ANode) const
{
    // Moving is a change: without "MOD" nothing moves. The root and the area shown take nothing.
    return acEditar && acEditar->hasExecuteHandler() && isArea(ANode) && ANode != selectedNode();
}

void TfrmOrgStructureView::MoverCargo(TreeListNode* ANode)
{
    TdmOrgStructure* dm = dmOf(dmLocal);
    if (!canDropOn(ANode) || !GridHaveRecords(tvDatos))
        return;
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("MoverAreaCarpeta"), QStringLiteral("TConsole"));
        call->AddParam(QStringLiteral("CargoId"), FormHelpers::fieldInt(dm->tbCargos, QStringLiteral("CargoId")));
        call->AddParam(QStringLiteral("CarpetaId"), ANode->Data.toInt());
        call->getDataSet(dm->tbTrabajo);
    }
    dm->tbCargos->Delete();
    tvDatos->refresh();
    updateActions();
}

void TfrmOrgStructureView::openAreaEditor(int AOperation)
{
    TreeListNode* node = selectedNode();
    if (!node)
        return;
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperation));
    params.add(QStringLiteral("CarpetaId=%1").arg(node->Data.toInt()));
    QPointer<TfrmOrgStructureView> self(this);
    TfrmBase* form = CreateNewForm(QString::fromLatin1(kOrgStructureLibrary), QStringLiteral("TfrmOrgStructureCarp"), &params,
                                   [self](QObject* s, StringList& r) {
                                       if (self)
                                           self->CarpetaEditFinish(s, r);
                                   });
    if (form)
        form->showModal();
    if (self)
        updateActions();
}

void TfrmOrgStructureView::CarpetaEditFinish(QObject* ASender, StringList& AResults)
{
    (void)ASender;
    TdmOrgStructure* dm = dmOf(dmLocal);
    TClientDataSet* area = getClientDataSet(AResults, QStringLiteral("Carpeta"));
    TreeListNode* node = selectedNode();
    if (!area || !node)
        return;
    const TRecOperation op = getRecOperation(AResults);
    // A reply without the saved row adds or renames nothing; a deletion still takes the node.
    if (!applyFolderEdit(*dm->tbCarpeta, *area, op, QStringLiteral("CarpetaId"), node->Data.toInt()))
        return;
    // The merge leaves tbCarpeta on the row it wrote: back to the selected area, or a new
    // position would go into the sub-area just created.
    if (op == rcAdd && isArea(node) && dm->tbCarpeta->Active())
        dm->tbCarpeta->Locate(QStringLiteral("CarpetaId"), node->Data.toInt());
    switch (op) {
    case rcAdd: {
        TreeListNode* child = tvCarpetas->addNode(node, areaCaption(area), QStringLiteral("folder"), 0,
                                                  FormHelpers::fieldInt(area, QStringLiteral("CarpetaId")));
        child->SelectedImageName = QStringLiteral("folderOpen");
        node->sortChildren(0, Qt::AscendingOrder);
        node->setExpanded(true);
        break;
    }
    case rcMod:
        node->setCaption(areaCaption(area));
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

QString TfrmOrgStructureView::pickedCode() const
{
    TdmOrgStructure* dm = dmOf(dmLocal);
    if (FIndArea) {
        // The selected area's code; the root stands for no area and returns nothing.
        TreeListNode* node = selectedNode();
        if (!isArea(node) || !dm->tbCarpeta->Active() || !dm->tbCarpeta->FindField(QStringLiteral("CarpetaId")) ||
            !dm->tbCarpeta->Locate(QStringLiteral("CarpetaId"), node->Data.toInt()))
            return QString();
        return FormHelpers::fieldText(dm->tbCarpeta, QStringLiteral("CodigoCar"));
    }
    return hasRow() ? FormHelpers::fieldText(dm->tbCargos, QStringLiteral("CodigoCar")) : QString();
}

bool TfrmOrgStructureView::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::ShortcutOverride || AEvent->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(AEvent);
        const int k = key->key();
        const bool ours = key->modifiers() == Qt::NoModifier &&
                          (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Insert || k == Qt::Key_Delete);
        if (ours) {
            // The key comes to the tree or grid rather than to a bar's shortcut; Enter on
            // the tree is swallowed whether or not it edits.
            if (AEvent->type() == QEvent::KeyPress)
                handleKey(AWatched, k);
            AEvent->accept();
            return true;
        }
    }
    return CatalogListForm::eventFilter(AWatched, AEvent);
}

bool TfrmOrgStructureView::handleKey(QObject* AWatched, int AKey)
{
    const bool tree = AWatched == tvCarpetas;
    Action* run = nullptr;
    if (AKey == Qt::Key_Return || AKey == Qt::Key_Enter)
        run = tree ? acEditarCar : (pickMode() && !FIndArea ? acAceptar : acEditar);
    else if (AKey == Qt::Key_Insert)
        run = tree ? acNuevoCar : acNuevo;
    else if (AKey == Qt::Key_Delete)
        run = tree ? acEliminarCar : acEliminar;
    if (!canRun(run))
        return false;
    run->execute();
    return true;
}
