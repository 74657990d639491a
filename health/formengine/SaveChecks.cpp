#include "health/formengine/SaveChecks.h"

#include "framework/formfoundation/ClientValidUnt.h"
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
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

// A group of options takes the focus on its first enabled option.
void focusAnswer(QWidget* w)
{
    if (!w || w->focusPolicy() != Qt::NoFocus || !w->isEnabled())
        return;
    for (QWidget* child : w->findChildren<QWidget*>())
        if (child->focusPolicy() != Qt::NoFocus && child->isEnabled()) {
            child->setFocus(Qt::OtherFocusReason);
            return;
        }
}

// Raises the message on the control (its pages brought forward), a group on an option.
[[noreturn]] void raiseOn(QWidget* w, const QString& message)
{
    try {
        RaiseException(w, message);
    } catch (const AppError&) {
        focusAnswer(w);
        throw;
    }
    throw AppError(message);
}

// The day a date box holds; invalid when it is empty or at or before the day serial 0.
QDate dayOf(QWidget* w)
{
    const DataEditor* editor = DataEditor::of(w);
    const QDateTime d = editor ? editor->editValue().toDateTime() : QDateTime();
    return d.isValid() && naive::toSerial(d) > 0 ? d.date() : QDate();
}

// An answer against a condition of the answer rules; an empty number is 0 to a comparison.
bool answerIs(const char* condition, QString value)
{
    if (!condition)
        return false;
    const QString c = tableText(condition);
    if (value.trimmed().isEmpty() && (c.startsWith(QLatin1Char('<')) || c.startsWith(QLatin1Char('>'))))
        value = QStringLiteral("0");
    return AnswerRules::matches(c, value);
}

} // namespace

std::span<const SaveCheck> patientAndFamilyChecks()
{
    static const SaveCheck kPacienteFamilia[] = {
        {SaveCheck::Required, "Ocupacion", "No se ha especificado la Ocupación del paciente"},
        {SaveCheck::Required, "NivelEducativo", "No se ha especificado el Nivel Educativo"},
        {SaveCheck::Required, "PertenenciaEtnica", "No se ha especificado la Pertenencia Etnica del paciente"},
        {SaveCheck::Required, "SituacionEconomica", "No se ha especificado la Situación Económica"},
        {SaveCheck::Required, "RelacionFamiliar", "No se ha especificado la Relación Familiar"},
        {SaveCheck::Required, "ComunicacionFamiliar", "No se ha especificado la Comunicación Familiar"},
    };
    return kPacienteFamilia;
}

std::span<const SaveCheck> conceptAndCodingChecks()
{
    static const SaveCheck kConceptoCodificacion[] = {
        {SaveCheck::Required, "ConceptoMedico", "No se ha especificado el concepto médico"},
        {SaveCheck::Required, "MotivoConsulta", "No se ha especificado el motivo de la Consulta"},
        {SaveCheck::Required, "FinalidadConsulta", "No se ha especificado la finalidad de la consulta"},
        {SaveCheck::Required, "CausaExtConsulta", "No se ha especificado la causa externa de la consulta"},
        {SaveCheck::Required, "DiagnosticoPpal", "No se ha especificado el diagnóstico principal"},
        {SaveCheck::Required, "TipoDiagnostico", "No se ha especificado el tipo de diagnóstico principal"},
    };
    return kConceptoCodificacion;
}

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

SaveChecks& SaveChecks::dateRange(const QDate& first, const QDate& last)
{
    m_first = first;
    m_last = last;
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
        try {
            VerificarRequerido(w, message);
        } catch (const AppError&) {
            focusAnswer(w);
            throw;
        }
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
    case SaveCheck::AnswerDated:
        checkAnswerDated(c);
        return;
    case SaveCheck::DateRange:
        checkDateRange(c);
        return;
    case SaveCheck::FieldRules:
        return;
    }
}

void SaveChecks::checkAnswerDated(const SaveCheck& c) const
{
    QWidget* answer = control(c.control);
    QWidget* date = control(c.date);
    const QString value = FormControls::valueText(answer);
    const bool dated = dayOf(date).isValid();
    if (!dated && answerIs(c.needs, value))
        RaiseException(date, tableText(c.message));
    if (dated && answerIs(c.refuses, value))
        raiseOn(answer, tableText(c.otherMessage));
}

void SaveChecks::checkDateRange(const SaveCheck& c) const
{
    QWidget* w = control(c.control);
    const QDate day = dayOf(w);
    if (!day.isValid())
        return;
    if (m_first.isValid() && day < m_first)
        RaiseException(w, tableText(c.message));
    if (m_last.isValid() && day > m_last)
        RaiseException(w, tableText(c.otherMessage));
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
