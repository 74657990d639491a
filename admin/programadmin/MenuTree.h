#pragma once
// The tree of the module menu: the root "Mi Menú", the modules under it and each
// module's groups under the module, as the ribbon shows them.
#include <QString>

class TClientDataSet;
class TreeList;
class TreeListNode;

namespace MenuTree {

enum NodeKind { nkRoot = 0, nkModulo = 1, nkGrupo = 2 };

// Rows are 21 pixels high.
inline constexpr int kNodeHeight = 21;

// A node of the tree with the menu's pictures ("folder", "folderOpen" when selected).
TreeListNode* addFolder(TreeList& ATree, TreeListNode* AParent, const QString& ACaption, NodeKind AKind, int AId);

// Clears the tree and builds it from the modules (ModuloId, NombreMod) and the groups
// (ModuloId, ModuloGrp, NombreGrp): modules in OrdenId order, each module's groups in
// theirs. Both datasets are left indexed that way. Returns the root, expanded.
TreeListNode* build(TreeList& ATree, TClientDataSet& AModulos, TClientDataSet& AGrupos);

} // namespace MenuTree
