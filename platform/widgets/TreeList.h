#pragma once
// A tree of nodes in columns: captions and hidden columns, a picture by name, a kind
// and data of the form's own per node, hints, caption-less spacer rows the keyboard
// skips, Enter acting as a click, grid rows dropped on a node, and the whole tree built
// from rows that name their parent (orphans and loops reported, never followed).
//
//   const ParentRowsReport report = tlCarpetas->fillFromParentRows(rows);  // key, parent, caption
//   if (!report.clean())
//       logWarning(report.message());
#include <QTreeWidget>
#include <functional>

class ImageList;
class TClientDataSet;
struct GridDragData;
class TreeListNode;

// One row of a tree given by parent links: its key, its parent's key (null, empty or 0
// for a top row), its caption and the texts of its other columns.
struct ParentRow {
    QVariant key;
    QVariant parentKey;
    QString caption;
    QStringList texts;
    QString imageName;
    QString selectedImageName{};
};

// How the rows are placed: under which node, what becomes of rows that cannot hang
// where they ask, and in which order siblings stand.
struct ParentRowsOptions {
    // The top rows go under this node, whose children are replaced (nullptr: the top
    // of the tree, cleared first).
    TreeListNode* under = nullptr;
    // Orphans, rows cut from a loop and repeated keys are left out with every row
    // below them, instead of standing at the top (they are still reported).
    bool leaveOutUnplaced = false;
    // Siblings in caption order instead of the rows' order.
    bool sortByCaption = false;
};

// What could not be placed as the rows asked. Every row still gets its node: an orphan
// (its parent's key is not among the rows) and the row where a loop of parents was cut
// stand at the top, and a repeated key makes a second top node.
struct ParentRowsReport {
    QList<QVariant> orphans;
    // Each loop's keys, from the row where it was cut along its parents.
    QList<QList<QVariant>> cycles;
    QList<QVariant> repeatedKeys;
    bool clean() const { return orphans.isEmpty() && cycles.isEmpty() && repeatedKeys.isEmpty(); }
    // In Spanish, one line each kind (empty when clean).
    QString message() const;
};

class TreeListNode : public QTreeWidgetItem {
public:
    explicit TreeListNode(const QStringList& texts = {});

    QString Caption() const { return text(0); }
    void setCaption(const QString& c) { setText(0, c); }
    QString Texts(int column) const { return text(column); }
    void setTexts(int column, const QString& t) { setText(column, t); }
    // What the node stands for, as the form sees it.
    int Kind = 0;
    QVariant Data;
    // The name of its picture in the tree's image list (empty: none).
    QString ImageName() const { return m_image; }
    QString SelectedImageName;
    QString Hint() const { return toolTip(0); }
    void setHint(const QString& h);
    // A caption-less row: shown as a gap, never focused or selected.
    bool isSpacer() const;
    TreeListNode* parentNode() const { return static_cast<TreeListNode*>(parent()); }
    TreeListNode* childNode(int i) const { return static_cast<TreeListNode*>(child(i)); }

private:
    friend class TreeList;
    QString m_image;
};

class TreeList : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeList(QWidget* parent = nullptr, const QString& name = {});

    // ---- columns
    int addColumn(const QString& caption, int width = 120, bool visible = true);
    void setColumnVisible(int column, bool visible) { setColumnHidden(column, !visible); }
    bool ColumnVisible(int column) const { return !isColumnHidden(column); }

    // ---- nodes
    void setImages(ImageList* images) { m_images = images; }
    ImageList* Images() const { return m_images; }
    // Adds a node under parent (nullptr: at the top). An empty caption makes a spacer.
    TreeListNode* addNode(TreeListNode* parent, const QString& caption, const QString& imageName = {}, int kind = 0,
                          const QVariant& data = {});
    void setNodeImage(TreeListNode* node, const QString& imageName);
    int topNodeCount() const { return topLevelItemCount(); }
    TreeListNode* topNode(int i) const { return static_cast<TreeListNode*>(topLevelItem(i)); }
    TreeListNode* focusedNode() const { return static_cast<TreeListNode*>(currentItem()); }
    void setFocusedNode(TreeListNode* node) { setCurrentItem(node); }
    // The first node, depth first, whose Data equals the value.
    TreeListNode* findByData(const QVariant& data) const;
    // Every node depth first.
    std::vector<TreeListNode*> allNodes() const;

    // Builds the nodes from rows in any order, each naming its parent by key; each node's
    // Data is its key. A row whose parent is missing, and one that would be its own
    // ancestor, stand at the top and are reported. Parents come before their children
    // and siblings keep the rows' order; no row is followed twice, however deep.
    ParentRowsReport fillFromParentRows(const std::vector<ParentRow>& rows);
    // The same, placed as the options say; the rows' images are asked of the tree's
    // image list.
    ParentRowsReport fillFromParentRows(const std::vector<ParentRow>& rows, const ParentRowsOptions& options);
    // The same from a dataset: its key, parent key, caption and other column fields.
    ParentRowsReport loadFromDataSet(TClientDataSet& rows, const QString& keyField, const QString& parentField,
                                     const QStringList& columnFields, const QString& imageField = {},
                                     const ParentRowsOptions& options = {});

    // ---- events
    // A click on a node, or Enter on the focused one.
    std::function<void(TreeListNode* node)> OnClick;
    std::function<void(TreeListNode* node)> OnDblClick;
    // Grid rows dropped on a node (drops are taken only when set).
    std::function<void(TreeListNode* node, const GridDragData& rows)> OnDropRows;
    // Which nodes take dropped rows (not set: every node but spacers).
    std::function<bool(TreeListNode* node)> AcceptDrop;
    // Whether rows dropped on the node would be taken: the decision a drag shows.
    bool acceptsDropOn(TreeListNode* node) const;

signals:
    void nodeClicked(TreeListNode* node);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void fireClick(TreeListNode* node);
    ImageList* m_images = nullptr;
};
