#include "admin/useradmin/PermissionTreeModel.h"

#include "platform/data/ClientDataSet.h"

#include <algorithm>

namespace {

QString text(TField* f)
{
    return f && !f->IsNull() ? f->AsString() : QString();
}

int number(TField* f)
{
    return f && !f->IsNull() ? f->AsInteger() : 0;
}

} // namespace

QString PermissionTreeModel::permisosIndex()
{
    return QStringLiteral("ModuloId;ModuloGrp;PadreId;OrdenId;ItemMenuId;ItemId");
}

std::vector<PermissionTreeModel::Row> PermissionTreeModel::readRows(TClientDataSet& APermisos)
{
    std::vector<Row> out;
    if (!APermisos.Active())
        return out;
    APermisos.SetIndexFieldNames(permisosIndex());
    TField* modulo = APermisos.FindField(QStringLiteral("ModuloId"));
    TField* grupo = APermisos.FindField(QStringLiteral("ModuloGrp"));
    TField* padre = APermisos.FindField(QStringLiteral("PadreId"));
    TField* orden = APermisos.FindField(QStringLiteral("OrdenId"));
    TField* item = APermisos.FindField(QStringLiteral("ItemMenuId"));
    TField* opcion = APermisos.FindField(QStringLiteral("ItemId"));
    TField* nombreItm = APermisos.FindField(QStringLiteral("NombreItm"));
    TField* nombreItem = APermisos.FindField(QStringLiteral("NombreItem"));
    TField* autorizado = APermisos.FindField(QStringLiteral("Autorizado"));
    out.reserve(size_t(APermisos.RecordCount()));
    APermisos.DisableControls();
    for (APermisos.First(); !APermisos.Eof(); APermisos.Next())
        out.push_back(Row{number(modulo), number(grupo), number(padre), number(orden), number(item), text(opcion),
                          text(nombreItm), text(nombreItem), text(autorizado) == QLatin1String("S")});
    APermisos.First();
    APermisos.EnableControls();
    return out;
}

std::vector<PermissionTreeModel::Group> PermissionTreeModel::readGroups(TClientDataSet& AModulos)
{
    std::vector<Group> out;
    if (!AModulos.Active())
        return out;
    TField* modulo = AModulos.FindField(QStringLiteral("ModuloId"));
    TField* grupo = AModulos.FindField(QStringLiteral("ModuloGrp"));
    TField* orden = AModulos.FindField(QStringLiteral("OrdenGrp"));
    TField* nombre = AModulos.FindField(QStringLiteral("NombreGrp"));
    const int at = AModulos.RecNo();
    AModulos.DisableControls();
    for (AModulos.First(); !AModulos.Eof(); AModulos.Next())
        out.push_back(Group{number(modulo), number(grupo), number(orden), text(nombre)});
    if (at > 0)
        AModulos.SetRecNo(at);
    AModulos.EnableControls();
    return out;
}

void PermissionTreeModel::setRows(std::vector<Row> ARows)
{
    FRows = std::move(ARows);
    FByParent.clear();
    for (int i = 0; i < int(FRows.size()); ++i) {
        const Row& r = FRows[size_t(i)];
        FByParent[ParentKey{r.moduloId, r.moduloGrp, r.padreId}].push_back(i);
    }
    FNodes.clear();
    FTop.clear();
    FModulo = -1;
}

void PermissionTreeModel::setGroups(std::vector<Group> AGroups)
{
    FGroups = std::move(AGroups);
    std::stable_sort(FGroups.begin(), FGroups.end(), [](const Group& a, const Group& b) {
        return a.moduloId != b.moduloId ? a.moduloId < b.moduloId : a.ordenGrp < b.ordenGrp;
    });
}

int PermissionTreeModel::addNode(int AParent, const QString& AText, int AState, int ARow)
{
    const int id = int(FNodes.size());
    FNodes.push_back(Node{AParent, {}, AText, AState, ARow});
    if (AParent >= 0)
        FNodes[size_t(AParent)].children.push_back(id);
    else
        FTop.push_back(id);
    return id;
}

std::vector<int> PermissionTreeModel::topLevel() const
{
    return FTop;
}

void PermissionTreeModel::writeBack()
{
    for (const Node& n : FNodes)
        if (n.row > 0 && n.row <= int(FRows.size()))
            FRows[size_t(n.row - 1)].autorizado = n.state == Checked;
}

void PermissionTreeModel::showModule(int AModuloId)
{
    if (FModulo >= 0)
        writeBack();
    FNodes.clear();
    FTop.clear();
    FVisited.assign(FRows.size(), 0);
    FPath.clear();
    FSkipped = 0;
    FModulo = AModuloId;
    for (const Group& g : FGroups) {
        if (g.moduloId != AModuloId)
            continue;
        const int group = addNode(-1, g.nombreGrp, Unchecked);
        addItems(group, g.moduloId, g.moduloGrp, 0);
        addNode(group, QString(), NoBox);
    }
    addNode(-1, QString(), NoBox);
}

void PermissionTreeModel::addItems(int AParentNode, int AModulo, int AGrupo, int APadreId)
{
    const auto found = FByParent.find(ParentKey{AModulo, AGrupo, APadreId});
    if (found == FByParent.end())
        return;
    // A copy: the nested calls below look up other parents of the same table.
    const std::vector<int> rows = found->second;
    for (size_t i = 0; i < rows.size();) {
        const int r = rows[i];
        const Row& row = FRows[size_t(r)];
        if (FVisited[size_t(r)]) {
            ++i;
            continue;
        }
        if (row.itemId.isEmpty()) {
            FVisited[size_t(r)] = 1;
            ++i;
            // A sub-menu that holds itself, directly or further down, would never end.
            if (std::find(FPath.begin(), FPath.end(), row.itemMenuId) != FPath.end() || row.itemMenuId == APadreId) {
                ++FSkipped;
                continue;
            }
            const int item = addNode(AParentNode, row.nombreItm, Unchecked);
            FPath.push_back(row.itemMenuId);
            addItems(item, AModulo, AGrupo, row.itemMenuId);
            FPath.pop_back();
            addNode(item, QString(), NoBox);
            recompute(item);
            continue;
        }
        const int item = addNode(AParentNode, row.nombreItm, Unchecked);
        const int itemMenuId = row.itemMenuId;
        while (i < rows.size() && FRows[size_t(rows[i])].itemMenuId == itemMenuId) {
            const int o = rows[i];
            const Row& option = FRows[size_t(o)];
            if (!FVisited[size_t(o)]) {
                FVisited[size_t(o)] = 1;
                addNode(item, option.nombreItem, option.autorizado ? Checked : Unchecked, o + 1);
            }
            ++i;
        }
        addNode(item, QString(), NoBox);
        recompute(item);
    }
}

void PermissionTreeModel::recompute(int ANode)
{
    // Nodes without a box (spacers, empty sub-menus) do not count.
    for (int n = ANode; n >= 0; n = FNodes[size_t(n)].parent) {
        Node& node = FNodes[size_t(n)];
        int running = NoBox;
        for (int c : node.children) {
            const int s = FNodes[size_t(c)].state;
            if (s == NoBox)
                continue;
            running = running == NoBox ? s : (s != running ? int(Partly) : running);
        }
        node.state = running;
    }
}

void PermissionTreeModel::applyDown(int ANode, int AState)
{
    for (int c : FNodes[size_t(ANode)].children) {
        if (FNodes[size_t(c)].state != NoBox)
            FNodes[size_t(c)].state = AState;
        applyDown(c, AState);
    }
}

bool PermissionTreeModel::click(int ANode)
{
    if (ANode < 0 || ANode >= int(FNodes.size()))
        return false;
    Node& node = FNodes[size_t(ANode)];
    if (node.state == NoBox)
        return false;
    node.state = node.state == Unchecked ? Checked : Unchecked;
    applyDown(ANode, node.state);
    if (node.parent >= 0)
        recompute(node.parent);
    return true;
}

std::vector<int> PermissionTreeModel::grantedRows()
{
    writeBack();
    std::vector<int> out;
    for (int i = 0; i < int(FRows.size()); ++i) {
        const Row& r = FRows[size_t(i)];
        if (r.autorizado && !r.itemId.isEmpty() && !r.nombreItem.isEmpty())
            out.push_back(i + 1);
    }
    return out;
}
