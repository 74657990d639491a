// The data module on its own: the filter record it starts with, and the derived columns
// every report row gets while it is stored (balance flag, place codes, age, full name,
// stay days, years of substance use), on their own and as a reply loads.
#include "health/healthfilereports/dmHealthFileReportsUnt.h"
#include "health/healthfilereports/tests/HealthFileReportsFixture.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"

#include <gtest/gtest.h>

namespace {

using healthfilereports::HealthFileReportsFixture;
using moduletest::Reply;

// One row of a report result with these source fields (and the derived columns), its
// values set, posted through the data module's handler. A null QVariant leaves the
// value empty.
struct Source {
    QString name;
    TFieldType type;
    QVariant value;
};

void post(TdmHealthFileReports& dm, const QList<Source>& ASources, bool AWithDerived = true)
{
    TClientDataSet& rows = *dm.tbInforme;
    for (const Source& s : ASources)
        rows.FieldDefs().Add(s.name, s.type, s.type == ftString ? 60 : 0);
    if (AWithDerived)
        for (int i = 0; i < dm.tbInformefld->FieldDefs().Count(); ++i) {
            const TFieldDef& d = dm.tbInformefld->FieldDefs()[i];
            rows.FieldDefs().Add(d.Name(), d.DataType(), d.Size());
        }
    rows.CreateDataSet();
    rows.Append();
    for (const Source& s : ASources) {
        if (s.value.isNull())
            continue;
        TField* f = rows.FieldByName(s.name);
        if (s.value.typeId() == QMetaType::QDateTime)
            f->SetAsDateTime(s.value.toDateTime());
        else
            f->SetAsString(s.value.toString());
    }
    rows.Post();
}

QString text(TdmHealthFileReports& dm, const char* AField)
{
    TField* f = dm.tbInforme->FieldByName(QLatin1String(AField));
    return f->IsNull() ? QStringLiteral("<null>") : f->AsString();
}

QDateTime at(int y, int m, int d, int h = 0)
{
    return naive::dateTime(y, m, d, h);
}

TEST(HealthFileReportsDataTest, StartsWithOneEmptyFilterRecordOfTheViewersFields)
{
    TdmHealthFileReports dm;
    ASSERT_TRUE(dm.tbParams->Active());
    EXPECT_EQ(dm.tbParams->RecordCount(), 1);
    const QStringList expected{"SedeId",     "CodigoSede", "NombreSede", "UsuarioId",  "CodigoUsr",   "NombreUsr",
                               "FechaIni",   "FechaFin",   "EntidadId",  "CodigoFdo",  "NombreFdo",   "ContratoId",
                               "ContratoNro", "Estado",    "Formato",    "TiposDoc",   "NomTiposDoc", "CodigoHab",
                               "Informe",    "HistoriaId", "InformeId",  "Profesional"};
    QStringList names;
    for (int i = 0; i < dm.tbParams->FieldCount(); ++i) {
        names << dm.tbParams->Fields(i)->FieldName();
        EXPECT_TRUE(dm.tbParams->Fields(i)->IsNull()) << names.last().toStdString();
    }
    EXPECT_EQ(names, expected);
    // The type lists and names of a choice are long texts; the state is two letters.
    EXPECT_EQ(dm.tbParams->FieldByName("NomTiposDoc")->Size(), 500);
    EXPECT_EQ(dm.tbParams->FieldByName("TiposDoc")->Size(), 100);
    EXPECT_EQ(dm.tbParams->FieldByName("Estado")->Size(), 2);
    EXPECT_EQ(dm.tbParams->FieldByName("FechaIni")->DataType(), ftDateTime);
}

TEST(HealthFileReportsDataTest, ThePendingBalanceGivesTheFlagAndTheCityCodeItsTwoPlaceCodes)
{
    struct Case {
        QVariant pendiente;
        QVariant ciudad;
        const char* saldo;
        const char* departamento;
        const char* municipio;
    };
    const Case cases[] = {
        {QVariant(), QVariant(), "NO", "00", "000"},
        {"0", "5001", "NO", "05", "001"},
        {"0.01", "11001", "SI", "11", "001"},
        {"-150000", "76001", "NO", "76", "001"},
        {"250000.50", "1234567", "SI", "34", "567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pendiente.toString().toStdString() + " " + c.ciudad.toString().toStdString());
        TdmHealthFileReports dm;
        post(dm, {{"Pendiente", ftCurrency, c.pendiente}, {"CiudadId", ftString, c.ciudad}});
        EXPECT_EQ(text(dm, "SaldoPendiente"), QLatin1String(c.saldo));
        EXPECT_EQ(text(dm, "Cod_Departamento"), QLatin1String(c.departamento));
        EXPECT_EQ(text(dm, "Cod_Municipio"), QLatin1String(c.municipio));
    }
}

TEST(HealthFileReportsDataTest, TheAgeIsWholeYearsAndTheCalendarMonthsSinceTheLastBirthday)
{
    struct Case {
        QVariant nacimiento;
        QVariant documento;
        const char* edad;
        int meses;
    };
    const Case cases[] = {
        // The second month has begun, not ended: calendar months count it.
        {at(2000, 3, 15), at(2024, 5, 10), "24", 2},
        {at(2000, 3, 15), at(2024, 3, 10), "23", 12},
        {at(2000, 3, 15), at(2024, 3, 15), "24", 0},
        {at(2000, 3, 15, 10), at(2024, 3, 15, 9), "23", 12},
        // A leap-day birth has its birthday on 28 February in other years.
        {at(2000, 2, 29), at(2023, 2, 28), "23", 0},
        {at(2023, 12, 31), at(2024, 1, 1), "0", 1},
        {QVariant(), at(2024, 1, 1), "0", 0},
        {at(2024, 1, 1), at(2024, 1, 1), "0", 0},
        {at(2025, 1, 1), at(2024, 1, 1), "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nacimiento.toString().toStdString() + " -> " + c.documento.toString().toStdString());
        TdmHealthFileReports dm;
        post(dm, {{"FechaNac", ftDateTime, c.nacimiento}, {"FechaDoc", ftDateTime, c.documento}});
        EXPECT_EQ(text(dm, "Edad"), QLatin1String(c.edad));
        EXPECT_EQ(dm.tbInforme->FieldByName("Meses")->AsInteger(), c.meses);
    }
}

TEST(HealthFileReportsDataTest, TheFullNameJoinsTheFourPartsAndTheStayCountsWholeDays)
{
    TdmHealthFileReports dm;
    post(dm, {{"Nombre1", ftString, "ANA"},
              {"Nombre2", ftString, QVariant()},
              {"Apellido1", ftString, "ROJAS"},
              {"Apellido2", ftString, "DIAZ"},
              {"FechaEnt", ftDateTime, at(2024, 3, 1, 8)},
              {"FechaSal", ftDateTime, at(2024, 3, 3, 7)}});
    // Nothing trimmed: an empty middle name leaves two spaces.
    EXPECT_EQ(text(dm, "NombreBenefi"), QStringLiteral("ANA  ROJAS DIAZ"));
    EXPECT_EQ(text(dm, "DiasEstancia"), QStringLiteral("1"));

    struct Stay {
        QVariant entrada;
        QVariant salida;
        int dias;
    };
    const Stay stays[] = {
        {at(2024, 3, 1, 8), QVariant(), 0},
        {at(2024, 3, 1, 8), at(2024, 3, 1, 20), 0},
        {at(2024, 3, 1, 8), at(2024, 3, 11, 8), 10},
        // Dates written the wrong way round still give the stay.
        {at(2024, 3, 11, 8), at(2024, 3, 1, 8), 10},
    };
    for (const Stay& s : stays) {
        SCOPED_TRACE(s.entrada.toString().toStdString() + " -> " + s.salida.toString().toStdString());
        TdmHealthFileReports stay;
        post(stay, {{"FechaEnt", ftDateTime, s.entrada}, {"FechaSal", ftDateTime, s.salida}});
        EXPECT_EQ(stay.tbInforme->FieldByName("DiasEstancia")->AsInteger(), s.dias);
    }
}

TEST(HealthFileReportsDataTest, EachSubstanceFirstUsedCountsItsYearsOfUseUpToTheCurrentAge)
{
    const char* substances[] = {"Alcohol",    "Tabaco",     "Cannabis", "Basuco",   "Cocaina", "Anfetamina",
                                "Inhalantes", "Opiaceos",   "Sedantes", "Alucinogenos", "Otros"};
    QList<Source> sources{{"edadA", ftInteger, 40}};
    // Alcohol at 15, Tabaco 0, the others from 16 up; "Otros" empty.
    int first = 15;
    for (const char* s : substances) {
        const QString name = QStringLiteral("EdadConsumo") + QLatin1String(s);
        QVariant value = first++;
        if (QLatin1String(s) == QLatin1String("Tabaco"))
            value = 0;
        else if (QLatin1String(s) == QLatin1String("Otros"))
            value = QVariant();
        sources.append({name, ftInteger, value});
    }
    TdmHealthFileReports dm;
    post(dm, sources);
    struct Expected {
        const char* anos;
        const char* meses;
        const char* years;
        const char* months;
    };
    const Expected expected[] = {
        {"TmCmAlcoholAnos", "TmCmAlcoholMeses", "25", "300"},
        {"TmCmTabacoAnos", "TmCmTabacoMeses", "<null>", "<null>"},
        {"TmCmCannabisAnos", "TmCmCannabisMeses", "23", "276"},
        {"TmCmAlucinogenosAnos", "TmCmAlucinogenosMeses", "16", "192"},
        {"TmCmOtrasAnos", "TmCmOtrassMeses", "<null>", "<null>"},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.anos);
        EXPECT_EQ(text(dm, e.anos), QLatin1String(e.years));
        EXPECT_EQ(text(dm, e.meses), QLatin1String(e.months));
    }
}

TEST(HealthFileReportsDataTest, ARowWithoutTheConditionFieldsPassesUnchangedAndAMissingSourceStopsIt)
{
    {
        TdmHealthFileReports dm;
        // Without the derived columns (SaldoPendiente, Edad, ...) no step runs, although
        // the sources are there.
        post(dm, {{"Pendiente", ftCurrency, "10"}, {"FechaNac", ftDateTime, at(2000, 1, 1)},
                  {"FechaDoc", ftDateTime, at(2024, 1, 1)}, {"Nombre1", ftString, "ANA"}},
             false);
        EXPECT_EQ(dm.tbInforme->RecordCount(), 1);
        EXPECT_EQ(dm.tbInforme->FieldCount(), 4);
    }
    struct Case {
        const char* what;
        QList<Source> sources;
    };
    const Case cases[] = {
        {"CiudadId", {{"Pendiente", ftCurrency, "10"}}},
        {"Apellido1", {{"Nombre1", ftString, "ANA"}, {"Nombre2", ftString, "MARIA"}, {"Apellido2", ftString, "DIAZ"}}},
        {"edadA", {{"EdadConsumoTabaco", ftInteger, 15}, {"EdadConsumoAlcohol", ftInteger, 14}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TdmHealthFileReports dm;
        try {
            post(dm, c.sources);
            ADD_FAILURE() << "the row was stored without " << c.what;
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(c.what))) << e.what();
        }
    }
}

class HealthFileReportsLoadTest : public HealthFileReportsFixture {};

TEST_F(HealthFileReportsLoadTest, AReplyStoredWithTheDerivedDefinitionsGetsThemAfterItsColumnsComputed)
{
    reply(QStringLiteral("THospitalInf.getListaFacturasXproductos"),
          Reply()
              .table("result",
                     {"Documento:I", "FechaDoc:D", "FechaNac:D", "Pendiente:C", "CiudadId:S5", "ValorTOT:C"},
                     {{1001, at(2024, 5, 10), at(2000, 3, 15), 0, "5001", 15000},
                      {1002, at(2024, 5, 10), QVariant(), 12.5, "11001", 200}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
              .json());
    TdmHealthFileReports local;
    TTCPClient* cn = dm->getConexion(QStringLiteral("client"));
    cn->PrepareMethod(QStringLiteral("getListaFacturasXproductos"), QStringLiteral("THospitalInf"));
    cn->AddParam(QStringLiteral("Params"), local.tbParams);
    cn->getDataSet(local.tbInforme, local.tbInformefld, QString(), true, true);
    cn->getDataSet(local.tbEmpresa, nullptr, QStringLiteral("Empresa"), false, true);
    cn->CloseConexion();

    TClientDataSet& rows = *local.tbInforme;
    ASSERT_EQ(rows.FieldCount(), 6 + local.tbInformefld->FieldDefs().Count());
    EXPECT_EQ(rows.Fields(5)->FieldName(), QStringLiteral("ValorTOT"));
    EXPECT_EQ(rows.Fields(6)->FieldName(), QStringLiteral("Cod_Departamento"));
    EXPECT_EQ(rows.Fields(rows.FieldCount() - 1)->FieldName(), QStringLiteral("TmCmOtrassMeses"));
    EXPECT_EQ(moduletest::rowsOf(rows, {"Documento", "SaldoPendiente", "Cod_Departamento", "Cod_Municipio", "Edad", "Meses"}),
              (QStringList{"1001|NO|05|001|24|2", "1002|SI|11|001|0|0"}));
    rows.First();
    EXPECT_EQ(rows.FieldByName("ValorTOT")->AsCurrency(), Currency::fromInt(15000));
    EXPECT_EQ(local.tbEmpresa->FieldByName("NombreEmp")->AsString(), QStringLiteral("CLINICA NORTE"));
}

} // namespace
