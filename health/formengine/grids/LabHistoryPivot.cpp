#include "health/formengine/grids/LabHistoryPivot.h"

#include "platform/data/ClientDataSet.h"

#include <QHash>
#include <QSet>

namespace LabHistoryPivot {

namespace {

struct FixedField {
    const char* name;
    TFieldType type;
    int size;
};

const FixedField kFixed[] = {
    {"ProductoId", ftInteger, 0}, {"VariableId", ftInteger, 0}, {"CodExamen", ftString, 20},
    {"NomExamen", ftString, 150}, {"CodigoVar", ftString, 20},  {"NombreVar", ftString, 150},
    {"Unidad", ftString, 20},     {"Referencia", ftString, 150}, {"UltResul", ftString, 200},
};

constexpr int kMonthSize = 200;

QString text(const TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsString() : QString();
}

int number(const TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QString::fromLatin1(name));
    return f ? f->AsInteger() : 0;
}

} // namespace

QStringList fixedFields()
{
    QStringList out;
    for (const FixedField& f : kFixed)
        out << QString::fromLatin1(f.name);
    return out;
}

QString monthField(int year, int month)
{
    return QString::number(month) + QLatin1Char('-') + QString::number(year);
}

QStringList build(TClientDataSet& rows, TClientDataSet& result)
{
    result.Close();
    result.SetIndexFieldNames(QString());
    result.FieldDefs().Clear();
    for (const FixedField& f : kFixed)
        result.FieldDefs().Add(QString::fromLatin1(f.name), f.type, f.size);

    const bool hasRows = rows.Active() && !rows.IsEmpty();
    // The month fields, from the last row back: the most recent month first. The rows
    // come in year and month order, so a month's rows are together; a repeated month
    // (rows not in that order) still makes one field.
    QStringList months;
    if (hasRows) {
        QSet<QString> seen;
        int lastYear = 0;
        int lastMonth = 0;
        for (rows.Last(); !rows.Bof(); rows.Prior()) {
            const int year = number(rows, "LabYear");
            const int month = number(rows, "LabMes");
            if (year == lastYear && month == lastMonth)
                continue;
            lastYear = year;
            lastMonth = month;
            const QString name = monthField(year, month);
            if (seen.contains(name))
                continue;
            seen.insert(name);
            months << name;
            result.FieldDefs().Add(name, ftString, kMonthSize);
        }
    }
    result.CreateDataSet();

    if (hasRows) {
        // One row per examination and variable; looked up through a hash rather than a
        // Locate per result, since a long history holds tens of thousands of results.
        QHash<QPair<int, int>, int> rowOf;
        TField* ultResul = result.FieldByName(QStringLiteral("UltResul"));
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const QPair<int, int> key(number(rows, "ProductoId"), number(rows, "VariableId"));
            const auto found = rowOf.constFind(key);
            if (found != rowOf.constEnd()) {
                result.SetRecNo(found.value());
                result.Edit();
            } else {
                result.Append();
                result.FieldByName(QStringLiteral("ProductoId"))->SetAsInteger(key.first);
                result.FieldByName(QStringLiteral("VariableId"))->SetAsInteger(key.second);
                result.FieldByName(QStringLiteral("CodExamen"))->SetAsString(text(rows, "CodigoProd"));
                result.FieldByName(QStringLiteral("NomExamen"))->SetAsString(text(rows, "NombreProd"));
                result.FieldByName(QStringLiteral("Unidad"))->SetAsString(text(rows, "Unidad"));
                result.FieldByName(QStringLiteral("CodigoVar"))->SetAsString(text(rows, "CodigoVar"));
                result.FieldByName(QStringLiteral("NombreVar"))->SetAsString(text(rows, "NombreVar"));
                result.FieldByName(QStringLiteral("Referencia"))->SetAsString(text(rows, "Referencia"));
            }
            const QString resultado = text(rows, "Resultado");
            if (!resultado.trimmed().isEmpty())
                ultResul->SetAsString(resultado);
            result.FieldByName(monthField(number(rows, "LabYear"), number(rows, "LabMes")))->SetAsString(resultado);
            result.Post();
            if (found == rowOf.constEnd())
                rowOf.insert(key, result.RecNo());
        }
    }
    result.SetIndexFieldNames(QStringLiteral("CodExamen"));
    result.First();
    return months;
}

} // namespace LabHistoryPivot
