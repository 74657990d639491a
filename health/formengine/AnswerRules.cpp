#include "health/formengine/AnswerRules.h"

#include "health/formengine/FormControls.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QWidget>

#include <deque>
#include <string>

namespace {

QStringList names(const char* list)
{
    QStringList out;
    for (const QString& n : QString::fromUtf8(list ? list : "").split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << n.trimmed();
    return out;
}

bool isState(RuleEffect e)
{
    return e == RuleEffect::Enable || e == RuleEffect::Disable || e == RuleEffect::Require || e == RuleEffect::Show;
}

} // namespace

std::vector<AnswerRule> joinRules(std::initializer_list<std::span<const AnswerRule>> parts)
{
    std::vector<AnswerRule> rows;
    for (std::span<const AnswerRule> part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

void appendNoteRules(std::vector<AnswerRule>& rules, std::span<const char* const> answers, const char* values,
                     bool clearUnanswered)
{
    // The rows keep pointers to the names: a deque never moves what it holds.
    static std::deque<std::string> notes;
    for (const char* answer : answers) {
        const char* note = notes.emplace_back(std::string("M") + answer).c_str();
        rules.push_back({answer, values, RuleEffect::Enable, note});
        if (clearUnanswered)
            rules.push_back({answer, "", RuleEffect::Clear, note});
    }
}

AnswerRules::AnswerRules(QWidget* form, std::span<const AnswerRule> rules) : QObject(form)
{
    m_rules.reserve(rules.size());
    for (const AnswerRule& r : rules) {
        Bound b{&r, FormControls::control(form, QString::fromUtf8(r.source)), {}};
        for (const QString& n : names(r.targets))
            b.targets.push_back(FormControls::control(form, n));
        if (b.targets.empty())
            throw AppError(QStringLiteral("La regla de \"%1\" no nombra controles").arg(QString::fromUtf8(r.source)));
        if (r.effect == RuleEffect::Require && !(r.message && *r.message))
            throw AppError(QStringLiteral("La regla que exige un valor por \"%1\" no tiene mensaje").arg(QString::fromUtf8(r.source)));
        if (r.effect == RuleEffect::Enable || r.effect == RuleEffect::Disable || r.effect == RuleEffect::Show)
            for (QWidget* t : b.targets)
                if (!m_labels.contains(t))
                    m_labels.insert(t, FormControls::labelOf(t));
        if (!m_firstRule.contains(b.source)) {
            m_firstRule.insert(b.source, int(m_rules.size()));
            QWidget* source = b.source;
            FormControls::onChange(source, this, [this, source] { sourceChanged(source); });
        }
        m_rules.push_back(std::move(b));
    }
    applyStates();
}

AnswerRules::~AnswerRules() = default;

LoadHold AnswerRules::holdForLoad()
{
    return LoadHold(this, m_holds, [this] { applyStates(); });
}

bool AnswerRules::matches(const QString& condition, const QString& value)
{
    for (const char* op : {">=", "<=", ">", "<"}) {
        if (!condition.startsWith(QLatin1String(op)))
            continue;
        double limit = 0, v = 0;
        if (!TryStrToFloat(condition.mid(int(qstrlen(op))).trimmed(), limit) || value.trimmed().isEmpty() ||
            !TryStrToFloat(value, v))
            return false;
        switch (op[0] == '>' ? (op[1] ? 1 : 0) : (op[1] ? 3 : 2)) {
        case 0: return v > limit;
        case 1: return v >= limit;
        case 2: return v < limit;
        default: return v <= limit;
        }
    }
    const bool negated = condition.startsWith(QLatin1Char('!'));
    const QStringList set = (negated ? condition.mid(1) : condition).split(QLatin1Char('|'));
    return set.contains(value) != negated;
}

void AnswerRules::applyStates()
{
    for (const Bound& b : m_rules)
        if (isState(b.rule->effect))
            applyState(b);
}

void AnswerRules::sourceChanged(QWidget* source)
{
    if (m_holds > 0)
        return;
    if (m_running) {
        // A value changed while rules run: the loop below takes it up.
        m_pending.insert(source);
        return;
    }
    m_running = true;
    struct Done {
        AnswerRules* self;
        ~Done() { self->m_running = false; self->m_pending.clear(); }
    } done{this};

    QSet<QWidget*> current{source};
    // Each pass runs, in table order, the rules of the controls changed; a control
    // changed by a row after its own rows ran waits for the next pass.
    for (size_t pass = 0; pass <= m_rules.size() && !current.isEmpty(); ++pass) {
        QSet<QWidget*> next;
        for (int i = 0; i < int(m_rules.size()); ++i) {
            const Bound& b = m_rules[size_t(i)];
            if (!current.contains(b.source))
                continue;
            if (isState(b.rule->effect))
                applyState(b);
            else
                applyAction(b);
            for (QWidget* w : std::exchange(m_pending, {}))
                (m_firstRule.value(w) > i ? current : next).insert(w);
        }
        current = std::move(next);
    }
}

void AnswerRules::applyState(const Bound& b)
{
    const bool holds = matches(QString::fromUtf8(b.rule->values), FormControls::valueText(b.source));
    for (QWidget* t : b.targets) {
        switch (b.rule->effect) {
        case RuleEffect::Enable: setEnabled(t, holds); break;
        case RuleEffect::Disable: setEnabled(t, !holds); break;
        case RuleEffect::Require:
            if (holds)
                m_required.insert(t);
            else
                m_required.remove(t);
            break;
        case RuleEffect::Show:
            if (auto* sheet = qobject_cast<TabSheet*>(t)) {
                sheet->setTabVisible(holds);
            } else {
                t->setVisible(holds);
                if (QLabel* label = m_labels.value(t))
                    label->setVisible(holds);
            }
            break;
        default: break;
        }
    }
}

void AnswerRules::applyAction(const Bound& b)
{
    if (!matches(QString::fromUtf8(b.rule->values), FormControls::valueText(b.source)))
        return;
    const QString given = b.rule->effect == RuleEffect::SetValue ? QString::fromUtf8(b.rule->value ? b.rule->value : "") : QString();
    for (QWidget* t : b.targets) {
        // Only a real change is made, so a value already there fires nothing.
        if (FormControls::valueText(t) == given)
            continue;
        if (DataEditor* e = DataEditor::of(t); given.isEmpty() && e && e->isEmptyValue())
            continue;
        FormControls::setValue(t, given.isEmpty() ? QVariant() : QVariant(given));
    }
}

void AnswerRules::setEnabled(QWidget* target, bool enabled)
{
    target->setEnabled(enabled);
    if (QLabel* label = m_labels.value(target))
        label->setEnabled(enabled);
}

bool AnswerRules::isRequired(const QString& name) const
{
    for (const QWidget* w : m_required)
        if (w->objectName() == name)
            return true;
    return false;
}

void AnswerRules::VerificarRequeridos() const
{
    for (const Bound& b : m_rules) {
        if (b.rule->effect != RuleEffect::Require)
            continue;
        for (QWidget* t : b.targets)
            if (m_required.contains(t) && t->isEnabled())
                VerificarRequerido(t, QString::fromUtf8(b.rule->message));
    }
}
