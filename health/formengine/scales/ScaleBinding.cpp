#include "health/formengine/scales/ScaleBinding.h"

#include "platform/widgets/Editors.h"

#include <QWidget>

ScaleBinding::ScaleBinding(QWidget* form, const QStringList& inputs, Compute compute, Outputs outputs)
    : QObject(form), m_form(form), m_keep(outputs.keepWhenInvalid), m_compute(std::move(compute))
{
    auto out = [form](const char* name) { return name ? FormControls::control(form, QString::fromUtf8(name)) : nullptr; };
    m_score = out(outputs.score);
    m_label = out(outputs.label);
    m_klass = out(outputs.klass);
    for (const QString& name : inputs) {
        QWidget* w = FormControls::control(form, name);
        m_inputs.push_back(w);
        FormControls::onChange(w, this, [this] {
            if (m_holds == 0)
                recompute();
        });
    }
}

void ScaleBinding::readAlso(const QStringList& names)
{
    for (const QString& name : names)
        m_readOnly.push_back(FormControls::control(m_form, name));
}

ScaleResult ScaleBinding::recompute()
{
    QStringList values;
    for (QWidget* w : m_inputs)
        values << FormControls::valueText(w);
    for (QWidget* w : m_readOnly)
        values << FormControls::valueText(w);
    const ScaleResult r = m_compute(values);
    if (!r.valid && m_keep)
        return r;
    if (m_score)
        FormControls::setValue(m_score, r.valid ? QVariant(r.score) : QVariant());
    if (m_label)
        FormControls::setValue(m_label, r.valid && !r.label.isEmpty() ? QVariant(r.label) : QVariant());
    if (m_klass) {
        const int item = r.valid ? r.klass : -1;
        if (auto* combo = qobject_cast<ImageComboBox*>(m_klass))
            combo->setItemIndex(item);
        else if (auto* group = qobject_cast<RadioGroup*>(m_klass))
            group->setItemIndex(item);
        else
            FormControls::setValue(m_klass, item >= 0 ? QVariant(item) : QVariant());
    }
    return r;
}
