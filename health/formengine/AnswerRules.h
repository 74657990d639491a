#pragma once
// The answer rules of a clinical record: what an answer does to other controls,
// given as a constant table and bound to a form's controls by object name.
//
//   static const AnswerRule rules[] = {
//       {"Fuma", "SI", RuleEffect::Enable, "FumaFrecuencia,FumaNCigarros"},
//       {"Fuma", "SI", RuleEffect::Require, "FumaFrecuencia", nullptr,
//        "No se ha especificado la frecuencia"},
//       {"Fuma", "NO", RuleEffect::Clear, "FumaFrecuencia,FumaNCigarros"},
//       {"Exclusiva", "SI", RuleEffect::SetValue, "Complementaria", "NO"},
//       {"Cesareas", "<=0", RuleEffect::Clear, "CausaCesarea"},
//       {"Cesareas", ">0", RuleEffect::Enable, "CausaCesarea"},
//   };
//   FRules = new AnswerRules(this, rules);        // after the form's own change handlers
//   { auto hold = FRules->holdForLoad(); ...cargarDataForm...; }   // states follow the loaded values
//   FRules->VerificarRequeridos();                 // in ValidarDatosEntrada
//
// A rule's condition is the source's value against a set: "SI" or "SI|NO" (exact
// codes, "" standing for no answer), "!SI" (any value but those), or a comparison
// with a number (">0", ">=14", "<=0", "<3"; an empty or non-numeric value never
// matches a comparison).
//
// Two kinds of effect:
//  - states (Enable, Disable, Require, Show) follow the condition both ways: a target
//    is enabled while it holds and disabled while it does not. Enabling or showing a
//    control enables or shows its label too (the QLabel whose buddy it is).
//  - actions (Clear, SetValue) happen when the source changes and the condition holds.
//
// When a source changes, its rules run in table order; a value an action changed runs
// the rules of that control in turn, so a chain of answers settles at once, whatever
// order the rows are in. Loading a record (holdForLoad) runs no rule while the values
// arrive; at its end every state is set from the loaded values and no action runs, so
// a loaded record shows what the same answers typed by hand showed.
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>

#include "health/formengine/FormControls.h"

#include <initializer_list>
#include <span>
#include <vector>

class QLabel;
class QWidget;

enum class RuleEffect : unsigned char {
    Enable,     // targets enabled while the condition holds, disabled otherwise
    Disable,    // targets disabled while it holds, enabled otherwise
    Require,    // targets required while it holds (VerificarRequeridos checks them)
    Show,       // targets shown while it holds (a tab sheet's tab; another widget itself)
    Clear,      // targets emptied when the source changes to a matching value
    SetValue,   // targets take `value` when the source changes to a matching value
};

struct AnswerRule {
    const char* source;
    const char* values;
    RuleEffect effect;
    const char* targets;               // one name or several, separated by commas
    const char* value = nullptr;       // SetValue: the value given
    const char* message = nullptr;     // Require: the message when a target is left empty
};

// One table from several in order (the rules a family of records shares and a record's own).
std::vector<AnswerRule> joinRules(std::initializer_list<std::span<const AnswerRule>> parts);

// The rules of answers each with its note, named "M" and the answer's name: the note is
// open while the answer is one of `values`; with `clearUnanswered` it is emptied when the
// answer is taken back. Appended to `rules`; the notes' names live as long as the program.
void appendNoteRules(std::vector<AnswerRule>& rules, std::span<const char* const> answers, const char* values,
                     bool clearUnanswered);

class AnswerRules : public QObject {
    Q_OBJECT
public:
    // Binds the rules to the form's controls (AppError naming a control that is not
    // there) and sets every state from the values the controls hold now.
    AnswerRules(QWidget* form, std::span<const AnswerRule> rules);
    ~AnswerRules() override;

    // While the returned guard lives, changes run no rule; when the last guard goes,
    // every state follows the values then held.
    [[nodiscard]] LoadHold holdForLoad();
    bool loading() const { return m_holds > 0; }

    // Sets every state from the controls' values, in table order (no action runs).
    void applyStates();
    // Runs the rules of a control as if its value had just changed.
    void sourceChanged(QWidget* source);

    // The control is required now by a Require rule.
    bool isRequired(const QString& name) const;
    // The first required control that is enabled and empty (pages brought forward,
    // focused) raises its rule's message; in table order.
    void VerificarRequeridos() const;

    // Whether a value meets a rule's condition text.
    static bool matches(const QString& condition, const QString& value);

private:
    struct Bound {
        const AnswerRule* rule;
        QWidget* source;
        std::vector<QWidget*> targets;
    };
    void applyState(const Bound& b);
    void applyAction(const Bound& b);
    void setEnabled(QWidget* target, bool enabled);

    std::vector<Bound> m_rules;
    QHash<QWidget*, int> m_firstRule;          // a source's first row
    QHash<QWidget*, QLabel*> m_labels;
    QSet<const QWidget*> m_required;
    QSet<QWidget*> m_pending;                  // sources changed while rules run
    int m_holds = 0;
    bool m_running = false;
};
