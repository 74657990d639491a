// The classification of an AIEPI attention, on its own: sex, age and its band, ethnic
// group, regime, the diagnosis in its illness group, service and kind of consultation.
#include "health/clinicalrecordviewer/AiepiClassifier.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// The marks as "Column=value", sorted, and the age.
QStringList marksOf(const Aiepi::Classification& c)
{
    QStringList out;
    for (int i = 0; i < c.count; ++i)
        out << QString::fromLatin1(c.marks[i].column) + QLatin1Char('=') + c.marks[i].value;
    out.sort();
    return out;
}

Aiepi::Attention base()
{
    Aiepi::Attention a;
    a.sexo = QStringLiteral("M");
    a.nacimiento = QDate(2022, 3, 1);
    a.atencion = QDate(2024, 3, 1);
    a.grupoEtnia = 6;
    a.regimen = QStringLiteral("2");
    a.tipoSer = QStringLiteral("X");
    a.tipoCons = 1;
    return a;
}

TEST(AiepiClassification, EachRowIsMarkedByItsValues)
{
    const struct Case {
        const char* name;
        void (*set)(Aiepi::Attention&);
        std::optional<int> edad;
        QStringList marks;   // besides the ones every row of base() gets
    } cases[] = {
        {"base", [](Aiepi::Attention&) {}, 2, {"Mayor1=X"}},
        {"female", [](Aiepi::Attention& a) { a.sexo = QStringLiteral("F"); }, 2, {"Femenino=X", "Mayor1=X"}},
        {"lower-case f is not female", [](Aiepi::Attention& a) { a.sexo = QStringLiteral("f"); }, 2, {"Mayor1=X"}},
        {"born on the day", [](Aiepi::Attention& a) { a.nacimiento = a.atencion; }, 0, {"Menor1=X"}},
        {"six years", [](Aiepi::Attention& a) { a.nacimiento = QDate(2018, 3, 1); }, 6, {}},
        {"one year", [](Aiepi::Attention& a) { a.nacimiento = QDate(2023, 3, 1); }, 1, {"Igual1=X"}},
        {"five years", [](Aiepi::Attention& a) { a.nacimiento = QDate(2019, 3, 2); }, 5, {"Mayor1=X"}},
        {"no birth date", [](Aiepi::Attention& a) { a.nacimiento = QDate(); }, std::nullopt, {}},
        {"ethnic 0", [](Aiepi::Attention& a) { a.grupoEtnia = 0; }, 2, {"Mayor1=X"}},
        {"ethnic -1", [](Aiepi::Attention& a) { a.grupoEtnia = -1; }, 2, {"Mayor1=X"}},
        {"ethnic 1", [](Aiepi::Attention& a) { a.grupoEtnia = 1; }, 2, {"Indigena=X", "Mayor1=X", "-OtrasEtn=X"}},
        {"ethnic 2", [](Aiepi::Attention& a) { a.grupoEtnia = 2; }, 2, {"ROM=X", "Mayor1=X", "-OtrasEtn=X"}},
        {"ethnic 3", [](Aiepi::Attention& a) { a.grupoEtnia = 3; }, 2, {"Raizal=X", "Mayor1=X", "-OtrasEtn=X"}},
        {"ethnic 4", [](Aiepi::Attention& a) { a.grupoEtnia = 4; }, 2, {"Palenquero=X", "Mayor1=X", "-OtrasEtn=X"}},
        {"ethnic 5", [](Aiepi::Attention& a) { a.grupoEtnia = 5; }, 2, {"Negro=X", "Mayor1=X", "-OtrasEtn=X"}},
        {"ethnic 7", [](Aiepi::Attention& a) { a.grupoEtnia = 7; }, 2, {"Mayor1=X", "-OtrasEtn=X"}},
        {"no regime", [](Aiepi::Attention& a) { a.regimen.clear(); }, 2, {"NoAsegurado=X", "Mayor1=X"}},
        {"regime 1", [](Aiepi::Attention& a) { a.regimen = QStringLiteral("1"); }, 2, {"Contrubitivo=X", "Mayor1=X"}},
        {"regime 3", [](Aiepi::Attention& a) { a.regimen = QStringLiteral("3"); }, 2, {"Subsidiado=X", "Mayor1=X"}},
        {"regime 6", [](Aiepi::Attention& a) { a.regimen = QStringLiteral("6"); }, 2, {"Especiales=X", "Mayor1=X"}},
        {"J18X", [](Aiepi::Attention& a) { a.diagnostico = QStringLiteral("J18X"); }, 2, {"NoNeum=J18X", "Mayor1=X"}},
        {"J180", [](Aiepi::Attention& a) { a.diagnostico = QStringLiteral("J180"); }, 2, {"Neum=J180", "Mayor1=X"}},
        {"J18", [](Aiepi::Attention& a) { a.diagnostico = QStringLiteral("J18"); }, 2, {"Mayor1=X"}},
        {"j18x", [](Aiepi::Attention& a) { a.diagnostico = QStringLiteral("j18x"); }, 2, {"Mayor1=X"}},
        {"A09X", [](Aiepi::Attention& a) { a.diagnostico = QStringLiteral("A09X"); }, 2, {"SinDHT=A09X", "Mayor1=X"}},
        {"Y071", [](Aiepi::Attention& a) { a.diagnostico = QStringLiteral("Y071"); }, 2, {"MaltratoInf=Y071", "Mayor1=X"}},
        {"H663", [](Aiepi::Attention& a) { a.diagnostico = QStringLiteral("H663"); }, 2, {"OtitisCron=H663", "Mayor1=X"}},
        {"E640", [](Aiepi::Attention& a) { a.diagnostico = QStringLiteral("E640"); }, 2, {"DNTG=E640", "Mayor1=X"}},
        {"service E", [](Aiepi::Attention& a) { a.tipoSer = QStringLiteral("E"); }, 2, {"ConsultaExt=X", "Mayor1=X"}},
        {"service H", [](Aiepi::Attention& a) { a.tipoSer = QStringLiteral("H"); }, 2, {"Hospitalizacion=X", "Mayor1=X"}},
        {"service U", [](Aiepi::Attention& a) { a.tipoSer = QStringLiteral("U"); }, 2, {"Urgencias=X", "Mayor1=X"}},
        {"control", [](Aiepi::Attention& a) { a.tipoCons = 2; }, 2, {"Control=X", "Mayor1=X", "-Primera=X"}},
    };
    const QStringList always{"Masculino=X", "Morbilidad=X", "OtrasEtn=X", "Primera=X"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Aiepi::Attention a = base();
        c.set(a);
        QStringList expected = always;
        for (const QString& m : c.marks) {
            if (m.startsWith(QLatin1Char('-')))
                expected.removeAll(m.mid(1));
            else
                expected << m;
        }
        if (a.sexo == QLatin1String("F"))
            expected.removeAll(QStringLiteral("Masculino=X"));
        expected.sort();
        const Aiepi::Classification got = Aiepi::classify(a);
        EXPECT_EQ(got.edad, c.edad);
        EXPECT_EQ(marksOf(got), expected);
    }
}

TEST(AiepiClassification, TheAgeCountsFromTheDayBeforeTheBirth)
{
    const struct {
        QDate nacimiento, atencion;
        int edad;
    } cases[] = {
        {{2024, 3, 1}, {2024, 3, 1}, 0},
        {{2023, 3, 2}, {2024, 3, 1}, 1},   // 366 days in a leap year reach one year
        {{2023, 3, 3}, {2024, 3, 1}, 0},
        {{2018, 3, 1}, {2024, 3, 1}, 6},
        {{2024, 3, 5}, {2024, 3, 1}, 0},   // a birth after the attention: the days count as they are
    };
    for (const auto& c : cases)
        EXPECT_EQ(Aiepi::edad(c.nacimiento, c.atencion), c.edad) << c.nacimiento.toString(Qt::ISODate).toStdString();
}

} // namespace
