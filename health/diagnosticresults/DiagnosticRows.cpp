#include "health/diagnosticresults/DiagnosticRows.h"

#include "health/common/AgeMath.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptUnit.h"

#include <cmath>

namespace DiagnosticRows {
namespace {

// What a formula may call besides its variables: the standard library's arithmetic.
const char* const kFormulaFunctions[] = {
    "function Abs(X: Variant): Variant",
    "function Sqr(X: Variant): Variant",
    "function Sqrt(X: Extended): Extended",
    "function Power(Base, Exponent: Extended): Extended",
    "function Round(X: Variant): Int64",
    "function Trunc(X: Extended): Int64",
    "function Int(X: Extended): Extended",
    "function Frac(X: Extended): Extended",
    "function Ln(X: Extended): Extended",
    "function Exp(X: Extended): Extended",
    "function Min(A, B: Variant): Variant",
    "function Max(A, B: Variant): Variant",
    "function Pi: Extended",
};

constexpr qint64 kFormulaSteps = 10000;

QString routineName(const QString& declaration)
{
    QString rest = declaration.section(QLatin1Char(' '), 1);
    for (const QChar stop : {QLatin1Char('('), QLatin1Char(':')})
        rest = rest.section(stop, 0, 0);
    return rest.trimmed();
}

const script::ScriptUnit& formulaUnit()
{
    static script::ScriptUnit* unit = [] {
        auto* u = new script::ScriptUnit(nullptr);
        const script::ScriptUnit& global = script::ScriptUnit::global();
        for (const char* declaration : kFormulaFunctions) {
            const QString decl = QString::fromLatin1(declaration);
            const script::Symbol* s = global.find(routineName(decl));
            if (s && s->routine)
                u->addFunction(decl, s->routine->handler);
        }
        return u;
    }();
    return *unit;
}

// A date the row really holds (the zero date and earlier mean none).
bool fechaValida(const TField* f)
{
    return f && !f->IsNull() && f->AsDateTime().isValid() && naive::toSerial(f->AsDateTime()) > 0;
}

QDateTime fecha(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QLatin1String(name));
    return f && !f->IsNull() ? f->AsDateTime() : naive::dateTime(naive::epochOfSerials());
}

} // namespace

qint64 paramId(const StringList& params, const QString& name)
{
    bool ok = false;
    const qint64 v = params.values(name).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

QString nombreEdad(const QDateTime& ref, const QDateTime& nac)
{
    return AgeMath::ageText(nac, ref, AgeMath::AgeFormat::YearsMonthsDays);
}

QString nombreEdadMin(const QDateTime& ref, const QDateTime& nac)
{
    return AgeMath::shortAgeText(nac, ref, AgeMath::AgeFormat::ShortYMUpper);
}

void listRow(TClientDataSet& ds)
{
    if (TField* sel = ds.FindField(QStringLiteral("Selected")))
        sel->SetAsString(QStringLiteral("S"));
    TField* edad = ds.FindField(QStringLiteral("Edad"));
    TField* nac = ds.FindField(QStringLiteral("FechaNac"));
    if (!edad || !fechaValida(nac))
        return;
    const QDateTime ref = naive::dateTime(fecha(ds, "FechaIng").date());
    edad->SetAsString(nombreEdad(ref, nac->AsDateTime()));
    if (TField* min = ds.FindField(QStringLiteral("EdadMin")))
        min->SetAsString(nombreEdadMin(ref, nac->AsDateTime()));
}

void admissionRow(TClientDataSet& ds)
{
    TField* edad = ds.FindField(QStringLiteral("Edad"));
    if (!edad)
        return;
    TField* nac = ds.FindField(QStringLiteral("FechaNac"));
    if (fechaValida(nac)) {
        const QDateTime ref = fecha(ds, "FechaEnt");
        if (TField* aa = ds.FindField(QStringLiteral("EdadAA")))
            aa->SetAsInteger(AgeMath::wholeYears(nac->AsDateTime(), ref));
        edad->SetAsString(nombreEdad(ref, nac->AsDateTime()));
        if (TField* min = ds.FindField(QStringLiteral("EdadMin")))
            min->SetAsString(nombreEdadMin(ref, nac->AsDateTime()));
    }
    if (TField* sexo = ds.FindField(QStringLiteral("SexoCalc"))) {
        TField* mf = ds.FindField(QStringLiteral("SexoMF"));
        const QString s = mf ? mf->AsString() : QString();
        sexo->SetAsString(s == QLatin1String("M")   ? QStringLiteral("Masculino")
                          : s == QLatin1String("F") ? QStringLiteral("Femenino")
                                                    : QString());
    }
}

QString formulaText(double value)
{
    return FormatFloat(QStringLiteral("0.##"), value);
}

FormulaPass::FormulaPass() : m_engine(std::make_unique<script::ScriptEngine>())
{
    m_engine->setStepLimit(kFormulaSteps);
}

FormulaPass::~FormulaPass() = default;

void FormulaPass::bind(TClientDataSet& detalle)
{
    m_engine->clear();
    m_engine->setParentUnit(&formulaUnit());
    for (detalle.First(); !detalle.Eof(); detalle.Next()) {
        const QString nombre = QStringLiteral("V") + detalle.FieldByName(QStringLiteral("CodigoVar"))->AsString();
        Currency valor;
        const QString texto = detalle.FieldByName(QStringLiteral("Resultado"))->AsString();
        if (texto.isEmpty() || !TryStrToCurr(texto, valor))
            valor = Currency();
        m_engine->addVariable(nombre, QStringLiteral("Currency"), script::Value(valor));
    }
}

void FormulaPass::run(TClientDataSet& detalle)
{
    if (!detalle.Active() || detalle.IsEmpty())
        return;
    struct Restore {
        TClientDataSet& ds;
        int at;
        ~Restore()
        {
            if (at > 0 && ds.Active() && !ds.IsEmpty())
                ds.SetRecNo(at);
        }
    } restore{detalle, detalle.RecNo()};
    for (detalle.First(); !detalle.Eof(); detalle.Next()) {
        if (detalle.FieldByName(QStringLiteral("TipoDato"))->AsString() != QLatin1String("F"))
            continue;
        const QString formula = detalle.FieldByName(QStringLiteral("Valores"))->AsString();
        if (formula.isEmpty())
            continue;
        const int fila = detalle.RecNo();
        bind(detalle);
        detalle.SetRecNo(fila);
        QString texto;
        try {
            const double valor = m_engine->evaluate(formula).toDouble();
            texto = std::isfinite(valor) ? formulaText(valor) : QStringLiteral("ERROR FORMULA");
        } catch (...) {
            texto = QStringLiteral("ERROR FORMULA");
        }
        detalle.Edit();
        detalle.FieldByName(QStringLiteral("Resultado"))->SetAsString(texto);
        detalle.Post();
    }
}

} // namespace DiagnosticRows
