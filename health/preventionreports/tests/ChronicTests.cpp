// The chronic-disease reports: the high-cost recoding of each row (a table of cases), its
// file view with the items that always hold one value, the patients' list with its
// variant, types and design, and the blood-pressure control's six months.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/preventionreports/HighCost.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QSet>

#include <map>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

// Every field the recoding reads, as texts, dates (yyyy-MM-dd) or numbers.
const char* const kTextFields[] = {"hta", "Regimen", "diabetism", "tipodiabetism", "EtiologiaERC", "Caaptopril", "Enelapril",
                                   "Losartan", "IndicadorTFG_CODE", "PoblacionEspecial_CODE", "cbERC_CODE", "ProgramaERC",
                                   "InhibidorIECA", "InhibidorARAII"};
const char* const kDateFields[] = {"FechaIngresoHTA", "FechaDxHTA", "FechaDxDiabetisM", "FechaERC", "FechaHemoGlicosilada",
                                   "FechaPTH", "FechaCreatinina", "FechaAlbuminuria", "FechaColesterolT", "FechaHDL",
                                   "FechaLDL", "FechaCreatinuria", "FechaDxERC"};
const char* const kMoneyFields[] = {"CostoHTA", "CostoDM", "HemoGlicosilada", "ResultadoPTH", "Creatinina", "Albuminuria",
                                    "ColesterolT", "HDL", "LDL", "Creatinuria", "Tracolimu"};

struct RowValues {
    std::map<std::string, std::string> values;   // field -> text ("" = empty)
};

// One reply row with defaults: a hypertensive, non-diabetic patient at stage 3 with a
// creatinine of 1.2 taken on 2024-02-01.
void fill(TClientDataSet& ARow, const RowValues& AOver)
{
    for (const char* f : kTextFields)
        ARow.FieldDefs().Add(QLatin1String(f), ftString, 40);
    for (const char* f : kDateFields)
        ARow.FieldDefs().Add(QLatin1String(f), ftDateTime);
    for (const char* f : kMoneyFields)
        ARow.FieldDefs().Add(QLatin1String(f), ftCurrency);
    for (const auto& c : HighCost::constantFields())
        ARow.FieldDefs().Add(c.Name(), c.DataType());
    ARow.CreateDataSet();
    ARow.Append();
    std::map<std::string, std::string> v{{"hta", "SI"},          {"Regimen", "1"},           {"diabetism", "NO"},
                                         {"IndicadorTFG_CODE", "3"}, {"Creatinina", "1.2"}, {"FechaCreatinina", "2024-02-01"},
                                         {"FechaDxDiabetisM", "2020-05-05"}};
    for (const auto& [k, x] : AOver.values)
        v[k] = x;
    for (const auto& [k, x] : v) {
        TField* f = ARow.FieldByName(QString::fromStdString(k));
        if (x.empty())
            continue;
        if (f->DataType() == ftDateTime)
            f->SetAsDateTime(naive::dateTime(QDate::fromString(QString::fromStdString(x), Qt::ISODate)));
        else if (f->DataType() == ftCurrency)
            f->SetAsCurrency(Currency::fromText(x));
        else
            f->SetAsString(QString::fromStdString(x));
    }
}

QString shown(TClientDataSet& ARow, const char* AField)
{
    TField* f = ARow.FieldByName(QLatin1String(AField));
    if (f->IsNull())
        return QString();
    if (f->DataType() == ftDateTime)
        return f->AsDateTime().date().toString(Qt::ISODate);
    if (f->DataType() == ftCurrency)
        return QString::number(f->AsCurrency().raw() / Currency::Scale);
    return f->AsString();
}

TEST(HighCost, EachRowRecodedForTheFile)
{
    const QDate today(2024, 6, 15);
    struct Case {
        const char* name;
        RowValues in;
        std::vector<std::pair<const char*, const char*>> out;
    };
    const Case cases[] = {
        {"no hypertension", {{{"hta", "NO"}}}, {{"hta", "2"}, {"CostoHTA", "98"}, {"FechaDxHTA", "1845-01-01"}}},
        {"hypertension", {}, {{"hta", "1"}, {"CostoHTA", "0"}}},
        {"type II diabetic", {{{"diabetism", "SI"}, {"tipodiabetism", "Tipo II."}}},
         {{"diabetism", "3"}, {"CostoDM", "0"}, {"FechaDxDiabetisM", "2020-05-05"}}},
        {"non-diabetic with a recorded date", {}, {{"diabetism", "2"}, {"CostoDM", "98"}, {"FechaDxDiabetisM", "1845-01-01"}}},
        {"laboratory value 0", {{{"LDL", "0"}}}, {{"LDL", "99"}, {"FechaLDL", "1800-01-01"}}},
        {"recorded value and date", {}, {{"Creatinina", "1"}, {"FechaCreatinina", "2024-02-01"}}},
        {"stage 5",
         {{{"IndicadorTFG_CODE", "5"}, {"FechaDxERC", "2023-01-01"}}},
         {{"FechaERC", "2024-06-15"}, {"Creatinuria", "98"}, {"FechaCreatinuria", "1845-01-01"}, {"ResultadoPTH", "98"},
          {"FechaPTH", "1845-01-01"}, {"cbERC_CODE", "1"}, {"FechaDxERC", "2023-01-01"}}},
        {"stage 3", {}, {{"cbERC_CODE", "2"}, {"FechaDxERC", "1845-01-01"}, {"FechaERC", "1800-01-01"}}},
        {"empty stage", {{{"IndicadorTFG_CODE", ""}, {"cbERC_CODE", "4"}}}, {{"IndicadorTFG_CODE", "98"}, {"cbERC_CODE", "4"}}},
        {"empty stage and diagnosis", {{{"IndicadorTFG_CODE", ""}}}, {{"cbERC_CODE", "3"}}},
        {"regime 4", {{{"Regimen", "4"}}}, {{"Regimen", "P"}}},
        {"regime 6", {{{"Regimen", "6"}}}, {{"Regimen", "E"}}},
        {"inhibitors", {{{"Enelapril", "X"}}}, {{"InhibidorIECA", "1"}, {"InhibidorARAII", "99"}, {"PoblacionEspecial_CODE", "99"}}},
        {"constants", {}, {{"Peritonitis", "99"}, {"HemoDialisis", "98"}, {"FechaMuerte", "1800-01-01"}, {"Tracolimu", "98"}}},
    };
    for (const Case& c : cases) {
        TClientDataSet row;
        fill(row, c.in);
        HighCost::recode(row, today);
        for (const auto& [field, value] : c.out)
            EXPECT_EQ(shown(row, field), QLatin1String(value)) << c.name << ": " << field;
    }
    // A reply without a field the recoding reads says which.
    TClientDataSet partial;
    partial.FieldDefs().Add(QStringLiteral("hta"), ftString, 2);
    partial.FieldDefs().Add(QStringLiteral("CostoHTA"), ftCurrency);
    partial.CreateDataSet();
    partial.Append();
    try {
        HighCost::recode(partial, today);
        FAIL() << "recoded without FechaIngresoHTA";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("La respuesta del servidor no trae el campo FechaIngresoHTA"));
    }
}

class ChronicTest : public moduletest::ModuleFixture {
protected:
    ChronicTest() : ModuleFixture(QStringLiteral("PREVENTIONREPORTS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        workParam(QStringLiteral("SedeId"), 4);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("SEDE NORTE"));
        report::ReportUi::setInstance(&ui);
        const QStringList cronicos{"NumeroNit", "FechaNac:D", "FechaEnt:D", "TipoDiabetisM", "remespecialista"};
        const QList<QVariantList> filas{{"100", naive::dateTime(1950, 6, 1), naive::dateTime(2024, 5, 31), "Tipo II.", "SI"}};
        for (const char* m : {"THospitalInf.getInformeCronicos", "THospitalInf.getInformeConsCronicos"})
            reply(QLatin1String(m), Reply()
                                        .table("result", cronicos, filas)
                                        .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                        .json());
        reply("THospitalInf.getInformeHTA",
              Reply()
                  .table("result", {"NumeroNit", "TA1"}, {{"200", "120/80"}, {"100", "150/95"}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    ReportLauncherForm* launcher(const QString& cls, const QStringList& lines = {})
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(cls, lines));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }

    report::RecordingReportUi ui;
};

TEST_F(ChronicTest, ThePatientsListByVariantWithTheTypesAgeAndDesign)
{
    const std::pair<const char*, const char*> variants[] = {{nullptr, "THospitalInf.getInformeCronicos"},
                                                            {"TIPOINF=CONSULTA", "THospitalInf.getInformeConsCronicos"}};
    for (const auto& [line, method] : variants) {
        ReportLauncherForm* form = launcher(QStringLiteral("TfrmPreventionReportsView"), line ? QStringList{QLatin1String(line)} : QStringList());
        ASSERT_TRUE(form);
        form->edFechaIni->setDate(naive::dateTime(2024, 5, 1, 15, 0));
        const int before = int(server.requests().size());
        messages.clear();
        fd::trigger(form, QStringLiteral("acDatos"));
        ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
        EXPECT_TRUE(sentMethods(before).contains(QLatin1String(method)));
        const QList<QVariantMap> sent = fd::tableRows(calls(QLatin1String(method)).last().param(QStringLiteral("Params")));
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent.first().value("FechaIni").toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 5, 1)));
        TClientDataSet* t = form->tbInforme();
        EXPECT_EQ(t->FieldByName("DiagTipo2")->AsString(), QStringLiteral("SI"));
        EXPECT_EQ(t->FieldByName("DiagTipo1")->AsString(), QString());
        EXPECT_EQ(t->FieldByName("EdadAA")->AsInteger(), 73);
        EXPECT_EQ(t->FieldByName("FechaRemEsp")->AsDateTime().date(), QDate(2024, 5, 31));
        EXPECT_EQ(form->reportCode(), QStringLiteral("PREVENTIONREPORTSCRON"));
        const fd::TestShell::Request* opened = request(QStringLiteral("TfrmPreventionReportsData"));
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->library, QStringLiteral("PREVENTIONREPORTS.BPL"));
        form->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(ChronicTest, TheHighCostFileShowsItsConstantsOnEveryRowAndInTheSpreadsheet)
{
    // The reply carries every column the recoding reads, none of the file's constants.
    TClientDataSet sample;
    fill(sample, {});
    QSet<QString> constants;
    for (const auto& c : HighCost::constantFields())
        constants.insert(c.Name());
    QStringList columns;
    QVariantList row;
    for (int i = 0; i < sample.FieldCount(); ++i) {
        TField* f = sample.Fields(i);
        if (constants.contains(f->FieldName()))
            continue;
        const bool date = f->DataType() == ftDateTime;
        const bool money = f->DataType() == ftCurrency;
        columns << f->FieldName() + (date ? QStringLiteral(":D") : money ? QStringLiteral(":C") : QString());
        row << (f->IsNull() ? QVariant() : money ? QVariant(f->AsCurrency().raw() / double(Currency::Scale)) : f->Value());
    }
    columns << QStringLiteral("FechaEnt:D");
    row << naive::dateTime(2024, 5, 31);
    reply("THospitalInf.getInformeCronicAltoCosto", Reply()
                                                        .table("result", columns, {row})
                                                        .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                                        .json());
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmPreventionReportsVCrn"));
    ASSERT_TRUE(form);
    messages.clear();
    fd::trigger(form, QStringLiteral("acDatos"));
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    auto* v = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmPreventionReportsDCrn"))->form.data());
    ASSERT_TRUE(v);
    GridView* g = v->gvDatos();
    GridColumn* peritonitis = g->columnByField(QStringLiteral("Peritonitis"));
    ASSERT_TRUE(peritonitis);
    EXPECT_EQ(g->cellText(0, peritonitis), QStringLiteral("99"));
    EXPECT_EQ(g->cellText(0, g->columnByField(QStringLiteral("FechaMuerte"))), QStringLiteral("1800-01-01"));
    EXPECT_EQ(g->cellText(0, g->columnByField(QStringLiteral("hta"))), QStringLiteral("1"));
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    EXPECT_TRUE(v->acExcelExecute().endsWith(QStringLiteral("Cronicos_1.xlsx")));
}

TEST_F(ChronicTest, TheControlNamesItsSixMonthsFromTheFirst)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmPreventionReportsVCro"));
    ASSERT_TRUE(form);
    form->edFechaIni->setDate(naive::dateTime(2024, 11, 20));
    messages.clear();
    fd::trigger(form, QStringLiteral("acImprimir"));
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    TClientDataSet* periods = form->dataset(QStringLiteral("tbPeriodos"));
    QStringList months;
    for (int m = 1; m <= 6; ++m)
        months << periods->FieldByName(QStringLiteral("Per%1").arg(m))->AsString();
    EXPECT_EQ(months, (QStringList{"11/2024", "12/2024", "01/2025", "02/2025", "03/2025", "04/2025"}));
    ASSERT_FALSE(ui.entries.empty());   // "&Imprimir" prints
    EXPECT_EQ(form->reportCode(), QStringLiteral("PREVENTIONREPORTSCHTA"));
    EXPECT_EQ(form->tbInforme()->FieldByName("NumeroNit")->AsString(), QStringLiteral("100"));

    fd::trigger(form, QStringLiteral("acDatos"));
    auto* v = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmPreventionReportsDCro"))->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->tvDatos->Bands().at(1).Caption, QStringLiteral("11/2024"));
    EXPECT_EQ(v->tvDatos->Bands().at(6).Caption, QStringLiteral("04/2025"));
}

// The control report, the one with the print menu, designs with "DSG" on the module's
// program; refused, its design action has no handler.
TEST_F(ChronicTest, TheControlReportDesignsOnlyWithTheDesignRightOfTheModule)
{
    expectDesignFollowsItsRight({
        {"TfrmPreventionReportsVCro", "PREVENTIONREPORTS.BPL"},
    });
}

} // namespace
