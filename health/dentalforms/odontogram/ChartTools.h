#pragma once
// The tools of the odontogram: the legend "Referencia Odontograma" (gbOpciones) with one
// flat button per condition (its Tag, kept as the property "tag", the condition's code;
// the buttons form one group that may be all up), and the quadrant buttons cbTodo1 to
// cbTodo8 standing beside the chart's rows (cbTodo1, cbTodo5, cbTodo8, cbTodo4 at the left
// of rows 1, 3, 5 and 7; cbTodo2, cbTodo6, cbTodo7, cbTodo3 at their right), each applying
// the tool to the teeth of its quadrant.
#include <QGroupBox>
#include <QWidget>

#include <functional>
#include <span>

class ChartPanel;
namespace OdontogramModel {
struct Tool;
}
class QToolButton;

class ConditionLegend : public QGroupBox {
    Q_OBJECT
public:
    // The consultation's legend: its 31 condition tools in two columns.
    explicit ConditionLegend(QWidget* AParent);
    // A legend of other tools under its title, in that many columns.
    ConditionLegend(QWidget* AParent, const QString& ATitle, std::span<const OdontogramModel::Tool> ATools, int AColumns);

    // The button of a condition code (nullptr for none).
    QToolButton* button(int ACode) const;
    // Every button up.
    void release();
    // A button was clicked (it is down or up as the click left it; the others are up).
    std::function<void(QToolButton* AButton)> OnToolClick;
};

// The chart with the quadrant buttons beside its rows (hidden until shown).
class QuadrantFrame : public QWidget {
    Q_OBJECT
public:
    QuadrantFrame(ChartPanel* AChart, QWidget* AParent);
    // cbTodo1 .. cbTodo8.
    QToolButton* button(int AQuadrant) const;
    std::function<void(int AQuadrant)> OnQuadrantClick;
};
