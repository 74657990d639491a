#pragma once
// The grouping box above a grid: the columns the rows are grouped by, in order, each a
// button that takes it out of the grouping, and a list of the other visible columns to
// group by one more. The user groups and ungroups without the form's help; the box
// follows changes made by code when it is shown again (refresh()).
//
//   auto* box = new GridGroupingBox(tvDatos, this, "gbAgrupar");
//   layout->insertWidget(1, box);
//   box->setVisible(false);   // "Filtros" shows it
#include <QWidget>

class GridView;
class QComboBox;
class QHBoxLayout;
class QLabel;

class GridGroupingBox : public QWidget {
    Q_OBJECT
public:
    GridGroupingBox(GridView* grid, QWidget* parent = nullptr, const QString& name = {});

    // Rebuilds the buttons and the list from the grid's columns.
    void refresh();
    // Groups by one more column (a visible one not yet grouped); false when it cannot.
    bool groupBy(const QString& columnName);
    // Takes a column out of the grouping; the later groups move up.
    void ungroup(const QString& columnName);

    QComboBox* columnList() const { return m_list; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    GridView* m_grid;
    QHBoxLayout* m_groups;
    QLabel* m_hint;
    QComboBox* m_list;
};
