#pragma once
// The permission tree of one module as the permission editor shows it: the module's
// menu groups, the menu items under each (programs and sub-menus, nested as the menu
// nests them), each program's options with a box, and a spacer closing every level.
// A node's state is 0 (no box), 1 (not granted), 2 (granted) or 3 (partly granted: some
// of what lies below). The rows are the editor's working copy: the shown tree is written
// back into them before another module is shown and before the granted rows are sent.
//
// The rows are read once, in the order of the permission index (module, group, parent,
// place, item, option); the items under a parent are found through an index by parent,
// so building a module costs what the module holds, not the whole row set.
#include <QString>

#include <unordered_map>
#include <vector>

class TClientDataSet;

class PermissionTreeModel {
public:
    enum State { NoBox = 0, Unchecked = 1, Checked = 2, Partly = 3 };

    struct Row {
        int moduloId = 0;
        int moduloGrp = 0;
        int padreId = 0;
        int ordenId = 0;
        int itemMenuId = 0;
        QString itemId;       // empty on a sub-menu's row
        QString nombreItm;
        QString nombreItem;   // the option's name, empty on a sub-menu's row
        bool autorizado = false;
    };
    struct Group {
        int moduloId = 0;
        int moduloGrp = 0;
        int ordenGrp = 0;
        QString nombreGrp;
    };
    struct Node {
        int parent = -1;             // -1 at the top level
        std::vector<int> children;
        QString text;
        int state = NoBox;
        int row = 0;                 // option nodes: the row number (from 1); 0 otherwise
    };

    // The permission rows, indexed as the editor keeps them (the dataset is left on that
    // index, so row N of the model is record N of the dataset).
    static std::vector<Row> readRows(TClientDataSet& APermisos);
    static std::vector<Group> readGroups(TClientDataSet& AModulos);
    static QString permisosIndex();

    void setRows(std::vector<Row> ARows);
    void setGroups(std::vector<Group> AGroups);
    const std::vector<Row>& rows() const { return FRows; }

    // Writes the shown tree back into the rows, then builds the module's tree.
    void showModule(int AModuloId);
    int module() const { return FModulo; }
    // Option nodes' states into their rows (granted when checked).
    void writeBack();

    const std::vector<Node>& nodes() const { return FNodes; }
    std::vector<int> topLevel() const;
    int state(int ANode) const { return FNodes.at(size_t(ANode)).state; }

    // A click on a node's box: 1 becomes 2, 2 and 3 become 1, 0 stays; every descendant
    // with a box takes the new state and the ancestors are recomputed. Returns whether
    // anything changed.
    bool click(int ANode);

    // The row numbers (from 1) granted, of every module (the shown one written back
    // first): options only, never a sub-menu's row.
    std::vector<int> grantedRows();

    // Sub-menus skipped because they hold themselves, directly or further down.
    int skippedLoops() const { return FSkipped; }

private:
    int addNode(int AParent, const QString& AText, int AState, int ARow = 0);
    void addItems(int AParentNode, int AModulo, int AGrupo, int APadreId);
    void recompute(int ANode);
    void applyDown(int ANode, int AState);
    struct ParentKey {
        int modulo, grupo, padre;
        bool operator==(const ParentKey&) const = default;
    };
    struct ParentKeyHash {
        size_t operator()(const ParentKey& k) const noexcept
        {
            return (size_t(unsigned(k.modulo)) * 1000003u) ^ (size_t(unsigned(k.grupo)) * 9176u) ^ size_t(unsigned(k.padre));
        }
    };

    std::vector<Row> FRows;
    std::vector<Group> FGroups;
    std::unordered_map<ParentKey, std::vector<int>, ParentKeyHash> FByParent;   // rows under a parent, in index order
    std::vector<Node> FNodes;
    std::vector<int> FTop;
    std::vector<char> FVisited;                  // rows already placed in the shown tree
    std::vector<int> FPath;                      // sub-menus being expanded
    int FModulo = -1;
    int FSkipped = 0;
};
