#pragma once
// A tree of three-state check boxes. A node's state is 0 (no box), 1 (unchecked),
// 2 (checked) or 3 (partly checked: some of what lies below). A click on a box turns 1
// into 2 and 2 or 3 into 1, gives every descendant with a box the new state, and
// recomputes the ancestors. The states are read and written as a table of keyed rows.
#include <QColor>
#include <QIcon>
#include <QList>
#include <QTreeWidget>
#include <functional>
#include <vector>

struct CheckStateRow {
    QVariant Key;  // the node's key (a row number, an id)
    int State = 1;
    bool operator==(const CheckStateRow&) const = default;
};

class CheckStateTree : public QTreeWidget {
    Q_OBJECT
public:
    enum State { NoBox = 0, Unchecked = 1, Checked = 2, Partly = 3 };

    explicit CheckStateTree(QWidget* parent = nullptr, const QString& name = {});

    // Adds a node; a null key marks a node whose state is computed from below (groups,
    // spacers). Nodes with a state of 0 show no box.
    QTreeWidgetItem* addNode(QTreeWidgetItem* parent, const QString& text, int state, const QVariant& key = {});
    static int stateOf(const QTreeWidgetItem* node);
    static QVariant keyOf(const QTreeWidgetItem* node);
    void setState(QTreeWidgetItem* node, int state);

    // What a click on the node's box does (also reached by Space on the focused node).
    void clickNode(QTreeWidgetItem* node);
    // Recomputes the node from its children, then its ancestors up to the top.
    void recomputeUp(QTreeWidgetItem* node);
    // Recomputes every node that has children, from the leaves up.
    void recomputeAll();

    // The keyed nodes, depth first, with their states.
    std::vector<CheckStateRow> table() const;
    // Sets the keyed nodes' states from the rows (keys not in the tree are ignored) and
    // recomputes the rest.
    void setTable(const std::vector<CheckStateRow>& rows);

    // A box was clicked (after the states were updated).
    std::function<void(QTreeWidgetItem* node)> OnStateChanged;
    // When set, a click on a box (or Space) goes here instead and the tree changes no
    // state itself: a model of the form's own decides them and writes them back.
    std::function<void(QTreeWidgetItem* node)> OnBoxClick;

    // Every node this high (0: the style's own), top-level node texts in this colour
    // (invalid: the palette's); both apply to nodes added afterwards.
    void setNodeHeight(int APixels) { FNodeHeight = APixels; }
    void setTopLevelColor(const QColor& AColor) { FTopLevelColor = AColor; }
    // Boxes drawn as state pictures of that width (1 unchecked, 2 checked, 3 partly) in
    // the node's picture place instead of the view's check box; only a click on the
    // picture acts. Applies to nodes added afterwards.
    void setStatePictures(int AWidth);
    bool hasStatePictures() const { return !FPictures.isEmpty(); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void applyDown(QTreeWidgetItem* node, int state);
    void show(QTreeWidgetItem* node);
    bool overBox(QTreeWidgetItem* node, const QPoint& p) const;

    int FNodeHeight = 0;
    QColor FTopLevelColor;
    QList<QIcon> FPictures;   // states 1, 2, 3
};
