// The count of the causes of morbidity on tables of rows: the age limits (default and
// the company's, their errors), the titles, the group of each age, and the fold by
// diagnosis with its totals, errors and ranking.
#include "health/morbiditycauses/MorbidityFold.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

using namespace MorbidityFold;

TEST(MorbidityFold, TitlesComeFromTheLimits)
{
    struct Case {
        const char* company;
        QStringList titles;
    };
    const Case cases[] = {
        {"", {"Menor a 1", "1 a 5", "6 a 11", "12 a 17", "18 a 28", "29 a 59", "Mayor a 60"}},
        {"  ", {"Menor a 1", "1 a 5", "6 a 11", "12 a 17", "18 a 28", "29 a 59", "Mayor a 60"}},
        {"5,15,45", {"Menor a 5", "5 a 14", "15 a 44", "Mayor a 45"}},
        {" 5, 15 ,45 ", {"Menor a 5", "5 a 14", "15 a 44", "Mayor a 45"}},
        {"18", {"Menor a 18", "Mayor a 18"}},
        {"1,2,3,4,5,6", {"Menor a 1", "1 a 1", "2 a 2", "3 a 3", "4 a 4", "5 a 5", "Mayor a 6"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(titles(ageLimits(QString::fromLatin1(c.company))), c.titles) << c.company;
}

TEST(MorbidityFold, ALimitListTheReportCannotUseIsRefused)
{
    struct Case {
        const char* company;
        const char* message;
    };
    const Case cases[] = {
        {"5,x,45", "'x' no es un valor entero válido"},
        {"5,,45", "'' no es un valor entero válido"},
        {"1.5", "'1.5' no es un valor entero válido"},
        {"1,6,12,18,29,60,70",
         "Los grupos de edad de la empresa (1,6,12,18,29,60,70) tienen 7 límites; el informe admite a lo sumo 6. "
         "Corrija los grupos de edad en los parámetros de la empresa."},
    };
    for (const Case& c : cases) {
        try {
            ageLimits(QString::fromLatin1(c.company));
            ADD_FAILURE() << c.company << " was taken";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message)) << c.company;
        }
    }
}

TEST(MorbidityFold, EachAgeFallsInItsGroupAndTheLastLimitInTheLastGroup)
{
    const QList<int> standard = defaultLimits();
    const QList<int> company{5, 15, 45};
    struct Case {
        int age;
        const QList<int>* limits;
        int group;
    };
    const Case cases[] = {
        {-1, &standard, 0}, {0, &standard, 0},   {1, &standard, 0},    {5, &standard, 0},   {6, &standard, 1},
        {11, &standard, 1}, {12, &standard, 2},  {17, &standard, 2},   {18, &standard, 3},  {28, &standard, 3},
        {29, &standard, 4}, {59, &standard, 4},  {60, &standard, 5},   {61, &standard, 5},  {120, &standard, 5},
        {0, &company, 0},   {14, &company, 0},   {15, &company, 1},    {44, &company, 1},   {45, &company, 2},
        {46, &company, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ageGroup(c.age, *c.limits), c.group) << c.age << " of " << c.limits->size() << " limits";
    EXPECT_EQ(ageGroup(30, {}), -1);
}

QString counts(const Row& r)
{
    QStringList parts;
    const auto text = [](const std::optional<qint64>& v) { return v ? QString::number(*v) : QStringLiteral("-"); };
    for (int g = 0; g < kGroups; ++g)
        if (r.hombres[size_t(g)] || r.mujeres[size_t(g)])
            parts << QStringLiteral("%1:%2/%3").arg(g).arg(text(r.hombres[size_t(g)]), text(r.mujeres[size_t(g)]));
    parts << QStringLiteral("E=") + text(r.errado) << QStringLiteral("M=") + text(r.totalM)
          << QStringLiteral("F=") + text(r.totalF) << QStringLiteral("T=") + QString::number(r.total);
    return r.diagnostico + QLatin1Char(' ') + parts.join(QLatin1Char(' '));
}

TEST(MorbidityFold, RowsFoldByDiagnosisWithTheirTotalsAndErrors)
{
    const QList<Input> rows{
        {"J00", "RINOFARINGITIS", 3, "F", 2},
        {"J00", "RINOFARINGITIS", 60, "M", 1},   // the last limit: the last group
        {"J00", "RINOFARINGITIS", 75, "M", 4},
        {"I10", "HIPERTENSION", 40, "F", 5},
        {"I10", "OTRO NOMBRE", 40, "F", 1},      // the first name of a code stays
        {"I10", "HIPERTENSION", 40, "I", 3},     // neither sex: counted as an error, and as a woman's total
        {"A09", "DIARREA", 7, "m", 2},           // the sex as the server writes it, exactly
        {"Z00", "CONTROL", 0, "M", 0},
    };
    const QList<Row> out = fold(rows, defaultLimits());
    QStringList shown;
    for (const Row& r : out)
        shown << counts(r);
    EXPECT_EQ(shown, (QStringList{"J00 0:-/2 5:5/- E=- M=5 F=2 T=7", "I10 4:-/6 E=3 M=- F=9 T=9",
                                  "A09 E=2 M=- F=2 T=2", "Z00 0:0/- E=- M=0 F=- T=0"}));
    EXPECT_EQ(out.at(1).nombreDiag, QStringLiteral("HIPERTENSION"));
    EXPECT_TRUE(fold({}, defaultLimits()).isEmpty());
}

TEST(MorbidityFold, TheTableListsTheMostFrequentFirstAndKeepsUntouchedCountsEmpty)
{
    TClientDataSet consulta(QStringLiteral("tbConsulta"));
    consulta.FieldDefs().Add(QStringLiteral("Diagnostico"), ftString, 10);
    consulta.FieldDefs().Add(QStringLiteral("NombreDiag"), ftString, 600);
    for (int g = 0; g < kGroups; ++g) {
        consulta.FieldDefs().Add(QStringLiteral("Grupo%1M").arg(g), ftInteger);
        consulta.FieldDefs().Add(QStringLiteral("Grupo%1F").arg(g), ftInteger);
    }
    for (const char* f : {"GrupoE", "GrupoTot", "GrupoTotM", "GrupoTotF"})
        consulta.FieldDefs().Add(QLatin1String(f), ftInteger);
    consulta.CreateDataSet();
    consulta.AppendRecord({"OLD"});

    writeRows(fold({{"A", "A", 3, "F", 7}, {"B", "B", 30, "M", 12}, {"C", "C", 30, "M", 1}}, defaultLimits()), consulta);
    QStringList order;
    for (consulta.First(); !consulta.Eof(); consulta.Next())
        order << consulta.FieldByName("Diagnostico")->AsString() + QLatin1Char('=') +
                     consulta.FieldByName("GrupoTot")->AsString();
    EXPECT_EQ(order, (QStringList{"B=12", "A=7", "C=1"}));
    consulta.First();
    EXPECT_EQ(consulta.FieldByName("Grupo4M")->AsInteger(), 12);
    EXPECT_TRUE(consulta.FieldByName("Grupo0M")->IsNull());
    EXPECT_TRUE(consulta.FieldByName("GrupoE")->IsNull());
    EXPECT_TRUE(consulta.FieldByName("GrupoTotF")->IsNull());
}

} // namespace
