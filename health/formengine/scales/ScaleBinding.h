#pragma once
// A score bound to a form's controls by name: whenever one of its inputs changes, the
// function runs on the inputs' values and its result goes to the output controls; an
// invalid result empties them. While a record loads (holdForLoad) nothing is computed,
// so the saved results stay as they were saved.
//
//   static const ScoreBand apgar[] = {{17, 20, "Funcionalidad normal"}, ...};
//   new ScaleBinding(this, {"ApgarP1", "ApgarP2", "ApgarP3", "ApgarP4", "ApgarP5"},
//                    [](const QStringList& v) { return Scales::sumScore(v, apgar); },
//                    {.score = "TotalApgarDF", .label = "ResultadoApgaDF"});
#include "health/formengine/FormControls.h"
#include "health/formengine/scales/Scales.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

class QWidget;

class ScaleBinding : public QObject {
    Q_OBJECT
public:
    using Compute = std::function<ScaleResult(const QStringList& inputs)>;
    struct Outputs {
        const char* score = nullptr;   // a number box or a label: the score
        const char* label = nullptr;   // a label or a text box: the band's label
        const char* klass = nullptr;   // a list or a choice: the item at the band's position
        bool keepWhenInvalid = false;  // an invalid result leaves the outputs as they are
    };

    // AppError naming a control the form lacks.
    ScaleBinding(QWidget* form, const QStringList& inputs, Compute compute, Outputs outputs);

    // Controls the score reads after the inputs (in that order) without running on their
    // changes: a measure taken when an answer was last given.
    void readAlso(const QStringList& names);

    // Reads the inputs and writes the outputs now; returns what was written.
    ScaleResult recompute();
    [[nodiscard]] LoadHold holdForLoad() { return LoadHold(this, m_holds, {}); }

private:
    QWidget* m_form;
    std::vector<QWidget*> m_inputs;
    std::vector<QWidget*> m_readOnly;
    bool m_keep = false;
    Compute m_compute;
    QWidget* m_score = nullptr;
    QWidget* m_label = nullptr;
    QWidget* m_klass = nullptr;
    int m_holds = 0;
};
