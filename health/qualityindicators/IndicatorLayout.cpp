#include "health/qualityindicators/IndicatorLayout.h"

#include "platform/data/ClientDataSet.h"

#include <QHash>

#include <algorithm>

namespace IndicatorLayout {

namespace {

using Key = QPair<qint64, qint64>;

QString text(TField* AField)
{
    return AField ? AField->AsString() : QString();
}

qint64 number(TField* AField)
{
    return AField && !AField->IsNull() ? AField->AsLargeInt() : 0;
}

std::optional<Currency> amount(TField* AField)
{
    if (!AField || AField->IsNull())
        return std::nullopt;
    return AField->AsCurrency();
}

void put(TField* AField, const std::optional<Currency>& AValue)
{
    if (AValue)
        AField->SetAsCurrency(*AValue);
}

} // namespace

QList<Line> layout(QList<Indicator> AIndicators, QList<Variable> AVariables)
{
    std::stable_sort(AIndicators.begin(), AIndicators.end(), [](const Indicator& a, const Indicator& b) {
        return a.ordenId != b.ordenId ? a.ordenId < b.ordenId : a.recId < b.recId;
    });
    std::stable_sort(AVariables.begin(), AVariables.end(), [](const Variable& a, const Variable& b) {
        if (a.indicaId != b.indicaId)
            return a.indicaId < b.indicaId;
        if (a.recId != b.recId)
            return a.recId < b.recId;
        return a.nombreVar < b.nombreVar;
    });
    QHash<Key, QList<qsizetype>> byLine;
    for (qsizetype i = 0; i < AVariables.size(); ++i)
        byLine[Key(AVariables.at(i).indicaId, AVariables.at(i).recId)].append(i);

    QList<Line> out;
    for (qsizetype i = 0; i < AIndicators.size(); ++i) {
        const Indicator& in = AIndicators.at(i);
        Line line;
        line.recId = in.recId;
        line.nombreInd = in.nombreInd;
        line.valorInd = in.valorInd;
        line.unidad = in.unidad;
        for (const qsizetype v : byLine.value(Key(in.indicaId, in.recId))) {
            if (line.variables.size() == kMaxVariables)
                break;
            line.variables.append({AVariables.at(v).nombreVar, AVariables.at(v).valorVar});
        }
        out.append(std::move(line));
        // A folder ends where the next indicator belongs to another one, or with the last.
        if (i + 1 == AIndicators.size() || AIndicators.at(i + 1).carpetaId != in.carpetaId) {
            Line separator;
            separator.separator = true;
            out.append(separator);
        }
    }
    return out;
}

QList<Indicator> readIndicators(TClientDataSet& AIndicador)
{
    QList<Indicator> out;
    if (!AIndicador.Active())
        return out;
    TField* indica = AIndicador.FindField(QStringLiteral("IndicaId"));
    TField* rec = AIndicador.FindField(QStringLiteral("RecId"));
    TField* orden = AIndicador.FindField(QStringLiteral("OrdenId"));
    TField* carpeta = AIndicador.FindField(QStringLiteral("CarpetaId"));
    TField* nombre = AIndicador.FindField(QStringLiteral("NombreInd"));
    TField* valor = AIndicador.FindField(QStringLiteral("ValorInd"));
    TField* unidad = AIndicador.FindField(QStringLiteral("Unidad"));
    const auto bookmark = AIndicador.GetBookmark();
    AIndicador.DisableControls();
    for (AIndicador.First(); !AIndicador.Eof(); AIndicador.Next())
        out.append({number(indica), number(rec), number(orden), text(carpeta), text(nombre), amount(valor), text(unidad)});
    AIndicador.GotoBookmark(bookmark);
    AIndicador.EnableControls();
    return out;
}

QList<Variable> readVariables(TClientDataSet& AVariables)
{
    QList<Variable> out;
    if (!AVariables.Active())
        return out;
    TField* indica = AVariables.FindField(QStringLiteral("IndicaId"));
    TField* rec = AVariables.FindField(QStringLiteral("RecId"));
    TField* nombre = AVariables.FindField(QStringLiteral("NombreVar"));
    TField* valor = AVariables.FindField(QStringLiteral("ValorVar"));
    const auto bookmark = AVariables.GetBookmark();
    AVariables.DisableControls();
    for (AVariables.First(); !AVariables.Eof(); AVariables.Next())
        out.append({number(indica), number(rec), text(nombre), amount(valor)});
    AVariables.GotoBookmark(bookmark);
    AVariables.EnableControls();
    return out;
}

QList<TFieldDef> tableFields()
{
    QList<TFieldDef> f{{QStringLiteral("RecId"), ftInteger},
                       {QStringLiteral("NombreInd"), ftString, 120},
                       {QStringLiteral("ValorInd"), ftCurrency},
                       {QStringLiteral("Unidad"), ftString, 50}};
    for (int n = 1; n <= kMaxVariables; ++n)
        f.append({QStringLiteral("NombreVar%1").arg(n), ftString, 50});
    for (int n = 1; n <= kMaxVariables; ++n)
        f.append({QStringLiteral("ValorVar%1").arg(n), ftCurrency});
    return f;
}

void writeLines(const QList<Line>& ALines, TClientDataSet& ATable)
{
    ATable.DisableControls();
    ATable.EmptyDataSet();
    TField* rec = ATable.FieldByName(QStringLiteral("RecId"));
    TField* nombre = ATable.FieldByName(QStringLiteral("NombreInd"));
    TField* valor = ATable.FieldByName(QStringLiteral("ValorInd"));
    TField* unidad = ATable.FieldByName(QStringLiteral("Unidad"));
    for (const Line& line : ALines) {
        ATable.Append();
        if (!line.separator) {
            rec->SetAsLargeInt(line.recId);
            nombre->SetAsString(line.nombreInd);
            put(valor, line.valorInd);
            unidad->SetAsString(line.unidad);
            for (int n = 0; n < line.variables.size(); ++n) {
                ATable.FieldByName(QStringLiteral("NombreVar%1").arg(n + 1))->SetAsString(line.variables.at(n).first);
                put(ATable.FieldByName(QStringLiteral("ValorVar%1").arg(n + 1)), line.variables.at(n).second);
            }
        }
        ATable.Post();
    }
    ATable.First();
    ATable.EnableControls();
}

} // namespace IndicatorLayout
