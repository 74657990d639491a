#include "admin/programadmin/MenuTree.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/TreeList.h"

namespace MenuTree {

namespace {

int intOf(TClientDataSet& ds, const QString& field)
{
    TField* f = ds.FindField(field);
    return f ? f->AsInteger() : 0;
}

QString textOf(TClientDataSet& ds, const QString& field)
{
    TField* f = ds.FindField(field);
    return f ? f->AsString() : QString();
}

} // namespace

TreeListNode* addFolder(TreeList& ATree, TreeListNode* AParent, const QString& ACaption, NodeKind AKind, int AId)
{
    TreeListNode* node = ATree.addNode(AParent, ACaption, QStringLiteral("folder"), AKind, AId);
    node->SelectedImageName = QStringLiteral("folderOpen");
    node->setSizeHint(0, QSize(-1, kNodeHeight));
    return node;
}

TreeListNode* build(TreeList& ATree, TClientDataSet& AModulos, TClientDataSet& AGrupos)
{
    const QString moduloId = QStringLiteral("ModuloId");
    ATree.clear();
    if (AModulos.Active())
        AModulos.SetIndexFieldNames(QStringLiteral("OrdenId"));
    if (AGrupos.Active())
        AGrupos.SetIndexFieldNames(QStringLiteral("ModuloId;OrdenId"));
    TreeListNode* root = ATree.addNode(nullptr, QStringLiteral("Mi Menú"), QStringLiteral("home"), nkRoot, 0);
    root->setSizeHint(0, QSize(-1, kNodeHeight));
    if (AModulos.Active()) {
        for (AModulos.First(); !AModulos.Eof(); AModulos.Next()) {
            const int modulo = intOf(AModulos, moduloId);
            TreeListNode* node = addFolder(ATree, root, textOf(AModulos, QStringLiteral("NombreMod")), nkModulo, modulo);
            // The module's groups: from its first row while the module stays the same.
            if (!AGrupos.Active() || !AGrupos.Locate(moduloId, modulo))
                continue;
            for (; !AGrupos.Eof() && intOf(AGrupos, moduloId) == modulo; AGrupos.Next())
                addFolder(ATree, node, textOf(AGrupos, QStringLiteral("NombreGrp")), nkGrupo,
                          intOf(AGrupos, QStringLiteral("ModuloGrp")));
        }
    }
    root->setExpanded(true);
    return root;
}

} // namespace MenuTree
