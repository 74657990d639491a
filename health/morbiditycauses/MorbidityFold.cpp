#include "health/morbiditycauses/MorbidityFold.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

#include <QHash>
#include <QSet>

namespace MorbidityFold {

QList<int> defaultLimits()
{
    return {1, 6, 12, 18, 29, 60};
}

QList<int> ageLimits(const QString& ACompanyList)
{
    if (ACompanyList.trimmed().isEmpty())
        return defaultLimits();
    QList<int> limits;
    for (const QString& part : ACompanyList.split(QLatin1Char(','))) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (!ok)
            throw ConversionError(QStringLiteral("'%1' no es un valor entero válido").arg(part.trimmed()));
        limits << n;
    }
    if (limits.size() > kMaxLimits)
        throw AppError(QStringLiteral("Los grupos de edad de la empresa (%1) tienen %2 límites; el informe admite a lo "
                                      "sumo %3. Corrija los grupos de edad en los parámetros de la empresa.")
                           .arg(ACompanyList.trimmed())
                           .arg(limits.size())
                           .arg(kMaxLimits));
    return limits;
}

QStringList titles(const QList<int>& ALimits)
{
    QStringList out;
    if (ALimits.isEmpty())
        return out;
    out << QStringLiteral("Menor a %1").arg(ALimits.first());
    for (int v = 1; v < ALimits.size(); ++v)
        out << QStringLiteral("%1 a %2").arg(ALimits.at(v - 1)).arg(ALimits.at(v) - 1);
    out << QStringLiteral("Mayor a %1").arg(ALimits.last());
    return out;
}

int ageGroup(int AAge, const QList<int>& ALimits)
{
    if (ALimits.isEmpty())
        return -1;
    // Each rule in turn, a later one overriding an earlier, as the limits are read
    // whatever their order.
    int group = -1;
    if (AAge < ALimits.first())
        group = 0;
    for (int v = 1; v < ALimits.size(); ++v)
        if (ALimits.at(v - 1) <= AAge && AAge < ALimits.at(v))
            group = v - 1;
    if (AAge >= ALimits.last())
        group = int(ALimits.size()) - 1;
    return group;
}

namespace {

void add(std::optional<qint64>& ACount, qint64 AValue)
{
    ACount = ACount.value_or(0) + AValue;
}

} // namespace

QList<Row> fold(const QList<Input>& ARows, const QList<int>& ALimits)
{
    QList<Row> out;
    QHash<QString, qsizetype> index;
    index.reserve(1024);
    for (const Input& in : ARows) {
        auto found = index.constFind(in.diagnostico);
        qsizetype at = 0;
        if (found == index.constEnd()) {
            at = out.size();
            index.insert(in.diagnostico, at);
            Row r;
            r.diagnostico = in.diagnostico;
            r.nombreDiag = in.nombreDiag;
            out.append(std::move(r));
        } else {
            at = found.value();
        }
        Row& row = out[at];
        const int group = ageGroup(in.edad, ALimits);
        const bool man = in.sexo == QLatin1String("M");
        const bool woman = in.sexo == QLatin1String("F");
        if (group >= 0 && group < kGroups && (man || woman))
            add(man ? row.hombres[size_t(group)] : row.mujeres[size_t(group)], in.cantidad);
        else
            add(row.errado, in.cantidad);
        row.total += in.cantidad;
        add(man ? row.totalM : row.totalF, in.cantidad);
    }
    return out;
}

QList<Input> readReply(TClientDataSet& AReply)
{
    QList<Input> out;
    if (!AReply.Active())
        return out;
    TField* diag = AReply.FindField(QStringLiteral("DiagnosticoSal"));
    TField* name = AReply.FindField(QStringLiteral("NombreDiag"));
    TField* age = AReply.FindField(QStringLiteral("GrupoEdad"));
    TField* sex = AReply.FindField(QStringLiteral("SexoMF"));
    TField* count = AReply.FindField(QStringLiteral("Cantidad"));
    out.reserve(AReply.RecordCount());
    // Only a diagnosis's first row gives its name: the others' are not read.
    QSet<QString> named;
    AReply.DisableControls();
    for (AReply.First(); !AReply.Eof(); AReply.Next()) {
        Input in;
        if (diag)
            in.diagnostico = diag->AsString();
        if (name && !named.contains(in.diagnostico)) {
            named.insert(in.diagnostico);
            in.nombreDiag = name->AsString();
        }
        if (age)
            in.edad = int(age->AsLargeInt());
        if (sex)
            in.sexo = sex->AsString();
        if (count)
            in.cantidad = count->AsLargeInt();
        out.append(std::move(in));
    }
    AReply.First();
    AReply.EnableControls();
    return out;
}

namespace {

void put(TField* AField, const std::optional<qint64>& AValue)
{
    if (AValue)
        AField->SetAsLargeInt(*AValue);
}

} // namespace

void writeRows(const QList<Row>& ARows, TClientDataSet& AConsulta)
{
    AConsulta.SetIndexName(QString());
    AConsulta.SetIndexFieldNames(QString());
    AConsulta.DisableControls();
    AConsulta.EmptyDataSet();
    TField* diag = AConsulta.FieldByName(QStringLiteral("Diagnostico"));
    TField* name = AConsulta.FieldByName(QStringLiteral("NombreDiag"));
    std::array<TField*, kGroups> men{}, women{};
    for (int g = 0; g < kGroups; ++g) {
        men[size_t(g)] = AConsulta.FieldByName(QStringLiteral("Grupo%1M").arg(g));
        women[size_t(g)] = AConsulta.FieldByName(QStringLiteral("Grupo%1F").arg(g));
    }
    TField* errado = AConsulta.FieldByName(QStringLiteral("GrupoE"));
    TField* total = AConsulta.FieldByName(QStringLiteral("GrupoTot"));
    TField* totalM = AConsulta.FieldByName(QStringLiteral("GrupoTotM"));
    TField* totalF = AConsulta.FieldByName(QStringLiteral("GrupoTotF"));
    for (const Row& r : ARows) {
        AConsulta.Append();
        diag->SetAsString(r.diagnostico);
        name->SetAsString(r.nombreDiag);
        for (int g = 0; g < kGroups; ++g) {
            put(men[size_t(g)], r.hombres[size_t(g)]);
            put(women[size_t(g)], r.mujeres[size_t(g)]);
        }
        put(errado, r.errado);
        put(totalM, r.totalM);
        put(totalF, r.totalF);
        total->SetAsLargeInt(r.total);
        AConsulta.Post();
    }
    AConsulta.AddIndex(QStringLiteral("GrupoTot"), QStringLiteral("GrupoTot"), ixDescending);
    AConsulta.SetIndexName(QStringLiteral("GrupoTot"));
    AConsulta.First();
    AConsulta.EnableControls();
}

void writeTitles(const QStringList& ATitles, TClientDataSet& ATitulos)
{
    ATitulos.EmptyDataSet();
    ATitulos.Append();
    for (int i = 0; i < ATitles.size() && i < kGroups; ++i)
        ATitulos.FieldByName(QStringLiteral("Titulo%1").arg(i))->SetAsString(ATitles.at(i));
    ATitulos.Post();
}

} // namespace MorbidityFold
