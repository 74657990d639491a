#include "health/formengine/SaveChecks.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "health/formengine/FormControls.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"

#include <QDebug>
#include <QSet>
#include <QWidget>

using FormControls::tableText;

namespace {

// Shown to the user: a page while its tab is shown, any other control while not hidden.
bool shown(QWidget* w)
{
    if (auto* sheet = qobject_cast<TabSheet*>(w))
        return sheet->TabVisible();
    return !w->isHidden();
}

QString fieldOf(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QLatin1String(name));
    return f ? f->AsString().trimmed() : QString();
}

} // namespace

std::vector<SaveCheck> joinChecks(std::initializer_list<std::span<const SaveCheck>> parts)
{
    std::vector<SaveCheck> rows;
    for (std::span<const SaveCheck> part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

SaveChecks::SaveChecks(QWidget* form, std::span<const SaveCheck> rows) : m_form(form), m_rows(rows) {}

SaveChecks& SaveChecks::when(const char* name, bool holds)
{
    m_when[name] = holds;
    return *this;
}

SaveChecks& SaveChecks::rule(const char* name, std::function<bool()> fails)
{
    m_rules[name] = {std::move(fails), {}};
    return *this;
}

SaveChecks& SaveChecks::ruleText(const char* name, std::function<QString()> failure)
{
    m_rules[name] = {{}, std::move(failure)};
    return *this;
}

SaveChecks& SaveChecks::fieldRules(TClientDataSet* rows)
{
    m_fieldRules = rows;
    return *this;
}

QWidget* SaveChecks::control(const char* name) const
{
    return FormControls::control(m_form, tableText(name));
}

bool SaveChecks::applies(const SaveCheck& c) const
{
    if (c.when) {
        const auto it = m_when.find(c.when);
        if (it == m_when.end())
            throw AppError(QStringLiteral("El registro no da la condición \"%1\" de sus validaciones").arg(tableText(c.when)));
        if (!it->second)
            return false;
    }
    if (c.within && !shown(control(c.within)))
        return false;
    if (c.unlessYes && FormControls::valueText(control(c.unlessYes)) == QLatin1String("SI"))
        return false;
    if (c.onlyEnabled && c.control && !control(c.control)->isEnabled())
        return false;
    return true;
}

void SaveChecks::check(const SaveCheck& c) const
{
    if (c.kind == SaveCheck::FieldRules) {
        checkFieldRules();
        return;
    }
    QWidget* w = c.control ? control(c.control) : nullptr;
    const QString message = tableText(c.message);
    double v = 0;
    switch (c.kind) {
    case SaveCheck::Required:
        VerificarRequerido(w, message);
        return;
    case SaveCheck::Positive:
        if (!FormControls::numberValue(w, v) || v <= 0)
            RaiseException(w, message);
        return;
    case SaveCheck::NotNegative:
        if (FormControls::numberValue(w, v) && v < 0)
            RaiseException(w, message);
        return;
    case SaveCheck::AtMost:
        if (FormControls::numberValue(w, v) && v > c.limit)
            RaiseException(w, message);
        return;
    case SaveCheck::Rule: {
        const auto it = c.rule ? m_rules.find(c.rule) : m_rules.end();
        if (it == m_rules.end())
            throw AppError(QStringLiteral("El registro no da la regla \"%1\" de sus validaciones").arg(tableText(c.rule)));
        if (it->second.fails) {
            if (it->second.fails())
                RaiseException(w, message);
            return;
        }
        const QString failure = it->second.failure();
        if (!failure.isEmpty())
            RaiseException(w, failure);
        return;
    }
    case SaveCheck::FieldRules:
        return;
    }
}

void SaveChecks::checkFieldRules() const
{
    TClientDataSet* campos = m_fieldRules;
    if (!campos || !campos->Active() || !campos->FindField(QStringLiteral("NombreVar")))
        return;
    const QList<QWidget*> controls = m_form->findChildren<QWidget*>();
    for (campos->First(); !campos->Eof(); campos->Next()) {
        if (fieldOf(*campos, "Obligatorio") != QLatin1String("S"))
            continue;
        // The server may name fields this record does not have: those are not asked for,
        // and each such name is logged once per form class.
        const QString name = fieldOf(*campos, "NombreVar");
        // Only data controls are required: a row naming a button or a label asks nothing.
        bool found = false;
        for (QWidget* w : controls)
            if (!name.isEmpty() && DataEditor::of(w) && w->objectName().compare(name, Qt::CaseInsensitive) == 0) {
                found = true;
                VerificarRequerido(w, fieldOf(*campos, "msjError"));
                break;
            }
        static QSet<QString> logged;
        const QString key = m_form->metaObject()->className() + QLatin1Char('.') + name.toLower();
        if (!found && !logged.contains(key)) {
            logged.insert(key);
            qWarning().noquote() << "Campo obligatorio del servidor sin control en el formulario:"
                                 << m_form->objectName() << name;
        }
    }
}

void SaveChecks::run() const
{
    for (const SaveCheck& c : m_rows)
        if (applies(c))
            check(c);
}
