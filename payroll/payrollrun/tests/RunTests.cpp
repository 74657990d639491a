// The payroll run against the stand-in: the periods offered by frequency, the sheets of
// a period with their payroll types and vouchers, which action each stage and right
// allows, and the processes on a sheet (create, liquidate with its list of errors, post,
// reverse, delete) with the row following the server.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using formdriver::Reply;

const QStringList kPerCols{"PeriodoId:I", "NombrePer:S60", "Frecuencia:I", "FechaIni:D", "FechaFin:D", "Estado:S2"};
const QStringList kPlanCols{"PlanillaId:I", "NombreTLiq:S60", "Estado:S2", "CausaEst:S3", "Empleados:I",
                            "FechaMod:D",   "TipoDocId:S4",   "Documento:L", "Provision:L"};
const QStringList kTNomCols{"PlanillaId:I", "NombreTNom:S60"};

QVariantList periodo(int id, const char* nombre, int frecuencia, int month, int day = 1)
{
    return {id, nombre, frecuencia, naive::dateTime(2024, month, day), naive::dateTime(2024, month, day + 13), "AC"};
}

QVariantList planilla(const char* estado, const char* causa, int empleados, qint64 documento = 0, qint64 provision = 0,
                      int id = 7)
{
    return {id, "NOMINA QUINCENAL", estado, causa, empleados, naive::dateTime(2024, 1, 15, 10, 30), "NM", documento,
            provision};
}

class PayrollRunTest : public moduletest::ModuleFixture {
protected:
    PayrollRunTest() : ModuleFixture(QStringLiteral("PAYROLLRUN.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,CON=S,DES=S"));
        picklists::install();
        for (const char* cls : {"TfrmPayrollRunRpre",
                                "TfrmAccountingVouchersDocm"})
            picklists::installDouble(QLatin1String(cls));
        picklists::reset();
        DesktopService::setInstance(&desktop);
        periodos({periodo(11, "DICIEMBRE 2023", 3, 1, 1), periodo(12, "ENERO 2024", 3, 1, 15), periodo(20, "ENERO 2024 M", 4, 1)});
        planillas({planilla("AC", "NEW", 0)});
        reply(QStringLiteral("TNomina.getDetallePlanillaLiq"), Reply().table("result", {"ContratoId:I"}, {}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }

    void periodos(const QList<QVariantList>& rows, const QString& method = QStringLiteral("TNomina.getPeriodosLiquidar"))
    {
        reply(method, Reply().table("result", kPerCols, rows));
    }
    void planillas(const QList<QVariantList>& rows, const QList<QVariantList>& tipos = {})
    {
        reply(QStringLiteral("TNomina.getPlanillasPeriodo"),
              Reply().table("result", kPlanCols, rows).table("TiposNomina", kTNomCols, tipos));
    }
    void replyRow(const QString& method, const QVariantList& row)
    {
        reply(method, Reply().table("result", kPlanCols, {row}));
    }
    TfrmBase* openRun(const QStringList& lines = {})
    {
        TfrmBase* f = open(QStringLiteral("TfrmPayrollRunView"), lines);
        if (f)
            grid = find<GridView>(f, QStringLiteral("tvDatos"));
        return f;
    }
    TClientDataSet* sheets(TfrmBase* f) { return f->findChild<TClientDataSet*>(QStringLiteral("tbPlanillas")); }
    QString value(TfrmBase* f, const char* field) { return sheets(f)->FieldByName(QLatin1String(field))->AsString(); }
    bool enabled(TfrmBase* f, const char* name) { return action(f, QLatin1String(name))->isEnabled(); }

    RecordingDesktopService desktop;
    GridView* grid = nullptr;
};

TEST_F(PayrollRunTest, TheModeChoosesWhichPeriodsAreOffered)
{
    periodos({periodo(12, "ENERO 2024", 3, 1)}, QStringLiteral("TNomina.getPeriodos"));
    struct Case {
        QStringList lines;
        const char* method;
    } const cases[] = {{{}, "TNomina.getPeriodosLiquidar"},
                       {{"TIPOCONS=LIQ"}, "TNomina.getPeriodosLiquidar"},
                       {{"TIPOCONS=HST"}, "TNomina.getPeriodos"}};
    for (const Case& c : cases) {
        const int before = calls(QLatin1String(c.method)).size();
        ASSERT_NE(openRun(c.lines), nullptr);
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), before + 1) << c.lines.join(',').toStdString();
    }
}

TEST_F(PayrollRunTest, FrequenciesAndTheLatestPeriodAreChosen)
{
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    auto* frecuencia = find<ImageComboBox>(f, QStringLiteral("cbFrecuencia"));
    auto* periodo = find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"));
    EXPECT_TRUE(frecuencia->isVisibleTo(f));
    EXPECT_TRUE(find<QLabel>(f, QStringLiteral("lbFrecuencia"))->isVisibleTo(f));
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbFrecuencia"))->text(), QStringLiteral("Frecuencia :"));
    ASSERT_EQ(frecuencia->count(), 2);
    EXPECT_EQ(frecuencia->itemText(0), QStringLiteral("Quincenal"));
    EXPECT_EQ(frecuencia->itemText(1), QStringLiteral("Mensual"));
    EXPECT_EQ(frecuencia->currentText(), QStringLiteral("Quincenal"));
    EXPECT_EQ(periodo->count(), 2);
    EXPECT_EQ(periodo->currentText(), QStringLiteral("ENERO 2024"));
    ASSERT_EQ(calls(QStringLiteral("TNomina.getPlanillasPeriodo")).size(), 1);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getPlanillasPeriodo")), QStringList{"PeriodoId=12"});

    frecuencia->setCurrentIndex(1);
    EXPECT_EQ(periodo->count(), 1);
    EXPECT_EQ(periodo->currentText(), QStringLiteral("ENERO 2024 M"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getPlanillasPeriodo")), QStringList{"PeriodoId=20"});
}

TEST_F(PayrollRunTest, SheetsOfThePeriodBeforeDoNotStayWhenTheNewPeriodsFailToLoad)
{
    planillas({planilla("AC", "LIQ", 3)});
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(sheets(f)->RecordCount(), 1);
    EXPECT_TRUE(enabled(f, "acLiquidar"));

    server.on(QStringLiteral("TNomina.getPlanillasPeriodo"), StandInReply::exception(QStringLiteral("Periodo bloqueado")));
    try {
        find<ImageComboBox>(f, QStringLiteral("cbFrecuencia"))->setCurrentIndex(1);
    } catch (const std::exception&) {
    }
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getPlanillasPeriodo")), QStringList{"PeriodoId=20"});
    EXPECT_EQ(sheets(f)->RecordCount(), 0);
    action(f, QStringLiteral("acLiquidar"))->update();
    EXPECT_FALSE(enabled(f, "acLiquidar"));
}

TEST_F(PayrollRunTest, ThePayrollTypesOfThePeriodBeforeAreNotGivenToTheSheetsOfTheNewOne)
{
    planillas({planilla("AC", "LIQ", 3)}, {{7, "NOMINA ADMINISTRATIVA"}});
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(value(f, "NombreTNom"), QStringLiteral("NOMINA ADMINISTRATIVA"));
    // The monthly period's sheet 7 is another sheet; its reply names no payroll types.
    server.on(QStringLiteral("TNomina.getPlanillasPeriodo"), {{QStringLiteral("PeriodoId"), QStringLiteral("20")}},
              StandInReply::object(Reply().table("result", kPlanCols, {planilla("AC", "NEW", 0)})));
    find<ImageComboBox>(f, QStringLiteral("cbFrecuencia"))->setCurrentIndex(1);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getPlanillasPeriodo")), QStringList{"PeriodoId=20"});
    ASSERT_EQ(sheets(f)->RecordCount(), 1);
    EXPECT_EQ(value(f, "NombreTNom"), QString());
    EXPECT_EQ(value(f, "TiposNomina"), QStringLiteral("0"));
    // A reply without sheets lists none, not those of the period before.
    server.on(QStringLiteral("TNomina.getPlanillasPeriodo"), {{QStringLiteral("PeriodoId"), QStringLiteral("12")}},
              StandInReply::object(Reply().value("Mensaje", QString())));
    find<ImageComboBox>(f, QStringLiteral("cbFrecuencia"))->setCurrentIndex(0);
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getPlanillasPeriodo")), QStringList{"PeriodoId=12"});
    EXPECT_EQ(sheets(f)->RecordCount(), 0);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST_F(PayrollRunTest, PeriodsAskedAgainWithoutAnyOfferNoneOfTheListBefore)
{
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"))->count(), 2);
    // Every period closed meanwhile: the reply names none.
    reply(QStringLiteral("TNomina.getPeriodosLiquidar"), Reply().value("Mensaje", QString()));
    const int asked = calls(QStringLiteral("TNomina.getPlanillasPeriodo")).size();
    StringList again;
    f->doUpdateForm(again);
    EXPECT_EQ(calls(QStringLiteral("TNomina.getPlanillasPeriodo")).size(), asked) << "no period is left to ask for";
    EXPECT_EQ(find<ImageComboBox>(f, QStringLiteral("cbFrecuencia"))->count(), 0);
    EXPECT_EQ(sheets(f)->RecordCount(), 0) << "a sheet of no period listed";
    action(f, QStringLiteral("acLiquidar"))->update();
    EXPECT_FALSE(enabled(f, "acLiquidar"));
    messages.clear();
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("No es posible crear una planilla de liquidación. No se ha definido un periodo "
                                                  "de Liquidación"));
}

TEST_F(PayrollRunTest, OnlyMonthlyPeriodsHideTheFrequencyAndNoPeriodRefusesANewSheet)
{
    periodos({periodo(20, "ENERO 2024 M", 4, 1), periodo(21, "FEBRERO 2024 M", 4, 2)});
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(find<ImageComboBox>(f, QStringLiteral("cbFrecuencia"))->isVisibleTo(f));
    EXPECT_FALSE(find<QLabel>(f, QStringLiteral("lbFrecuencia"))->isVisibleTo(f));
    EXPECT_EQ(find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"))->currentText(), QStringLiteral("FEBRERO 2024 M"));

    periodos({});
    const int asked = calls(QStringLiteral("TNomina.getPlanillasPeriodo")).size();
    f = openRun();
    ASSERT_NE(f, nullptr);
    auto* periodo = find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"));
    // No frequency to choose: both lists stay empty.
    EXPECT_EQ(find<ImageComboBox>(f, QStringLiteral("cbFrecuencia"))->count(), 0);
    EXPECT_EQ(periodo->count(), 0);
    EXPECT_EQ(calls(QStringLiteral("TNomina.getPlanillasPeriodo")).size(), asked);
    EXPECT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("No es posible crear una planilla de liquidación. No se ha definido un "
                                                  "periodo de Liquidación"));
    EXPECT_EQ(request(QStringLiteral("TfrmPayrollRunPlan")), nullptr);
}

TEST_F(PayrollRunTest, SheetsShowTheirPayrollTypesAndVouchers)
{
    planillas({planilla("CE", "CON", 12, 120, 0)}, {{7, "NOMINA ADMIN"}, {7, "NOMINA OPER"}, {9, "OTRA"}});
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(sheets(f)->RecordCount(), 1);
    EXPECT_EQ(value(f, "TiposNomina"), QStringLiteral("2"));
    EXPECT_EQ(value(f, "NombreTNom"), QStringLiteral("NOMINA ADMIN, NOMINA OPER"));
    EXPECT_EQ(value(f, "DocumentoCalc"), QStringLiteral("NM-120"));
    EXPECT_EQ(value(f, "ProvisionCalc"), QString());
    EXPECT_EQ(value(f, "ParaFiscalCalc"), QString());
    EXPECT_TRUE(messages.texts().isEmpty());
    // The voucher cells are links: the hand over a voucher, the default cursor elsewhere.
    const auto cursor = [this](const char* column) {
        return grid->OnGetCellCursor(GridRecord(grid, grid->focusedSourceRow()), grid->columnByName(QLatin1String(column)));
    };
    EXPECT_EQ(cursor("tvDatosDocumentoCalc"), Qt::PointingHandCursor);
    EXPECT_EQ(cursor("tvDatosProvisionCalc"), Qt::ArrowCursor);
    EXPECT_EQ(cursor("tvDatosParaFiscalCalc"), Qt::ArrowCursor);
    EXPECT_EQ(cursor("tvDatosNombreTLiq"), Qt::ArrowCursor);
    for (const char* column : {"tvDatosDocumentoCalc", "tvDatosParaFiscalCalc", "tvDatosProvisionCalc"})
        EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), grid->columnByName(QLatin1String(column))),
                  dm->getStyle(QStringLiteral("LinkStyle")))
            << column;
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), grid->columnByName(QStringLiteral("tvDatosNombreTLiq"))), nullptr);

    // The voucher opens in this tab under the accounting vouchers' library.
    dblClickCell(grid, 0, QStringLiteral("tvDatosDocumentoCalc"));
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmAccountingVouchersDocm")).size(), 1);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmAccountingVouchersDocm")).last(),
              (QStringList{"TipoDocId=NM", "Documento=120"}));
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("ACCOUNTINGVOUCHERS.BPL")));
    // An empty voucher cell: nothing; another column: the detail.
    dblClickCell(grid, 0, QStringLiteral("tvDatosProvisionCalc"));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmAccountingVouchersDocm")).size(), 1);
    dblClickCell(grid, 0, QStringLiteral("tvDatosNombreTLiq"));
    const auto* detalle = request(QStringLiteral("TfrmPayrollRunEmpl"));
    ASSERT_NE(detalle, nullptr);
    EXPECT_EQ(detalle->params, (QStringList{"PeriodoId=12", "PlanillaId=7"}));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getDetallePlanillaLiq")), (QStringList{"PeriodoId=12", "PlanillaId=7"}));
}

TEST_F(PayrollRunTest, EachStageAndRightEnablesItsActions)
{
    const std::vector<const char*> all{"acNuevo",    "acEliminar", "acLiquidar", "acImportar", "acTotales",
                                       "acDetalleConc", "acDetalle", "acContable", "acReversar", "acPlanilla",
                                       "acDesprendibles", "acDispersion"};
    struct Case {
        const char* estado;
        const char* causa;
        int empleados;
        const char* rights;
        std::vector<const char*> on;
    } const cases[] = {
        {"AC", "NEW", 0, "RUN=S,MOD=S,CON=S,DES=S",
         {"acNuevo", "acEliminar", "acLiquidar", "acImportar", "acTotales", "acDetalleConc"}},
        {"AC", "LIQ", 12, "RUN=S,MOD=S,CON=S,DES=S",
         {"acNuevo", "acEliminar", "acLiquidar", "acImportar", "acTotales", "acDetalleConc", "acDetalle", "acContable",
          "acPlanilla", "acDesprendibles", "acDispersion"}},
        {"CE", "CON", 12, "RUN=S,MOD=S,CON=S,DES=S",
         {"acNuevo", "acTotales", "acDetalleConc", "acDetalle", "acReversar", "acPlanilla", "acDesprendibles",
          "acDispersion"}},
        {"AC", "NEW", 0, "RUN=S,CON=S,DES=S", {"acTotales", "acDetalleConc"}},
        {"AC", "LIQ", 12, "RUN=S,MOD=S,DES=S",
         {"acNuevo", "acEliminar", "acLiquidar", "acImportar", "acTotales", "acDetalleConc", "acDetalle", "acPlanilla",
          "acDesprendibles", "acDispersion"}},
        {"CE", "CON", 12, "RUN=S,MOD=S,CON=S",
         {"acNuevo", "acTotales", "acDetalleConc", "acDetalle", "acPlanilla", "acDesprendibles", "acDispersion"}},
    };
    ManualClock clock(naive::dateTime(2024, 1, 15, 8, 0));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.estado) + "/" + c.causa + " " + c.rights);
        clock.advanceMs(61 * 1000);
        permisos(QLatin1String(c.rights));
        planillas({planilla(c.estado, c.causa, c.empleados)});
        TfrmBase* f = openRun();
        ASSERT_NE(f, nullptr);
        for (const char* a : all) {
            const bool on = std::find(c.on.begin(), c.on.end(), std::string_view(a)) != c.on.end();
            EXPECT_EQ(enabled(f, a), on) << a;
        }
        EXPECT_FALSE(enabled(f, "acEditar"));
        f->Free();
    }
}

TEST_F(PayrollRunTest, TheBudgetEntryShowsOnlyWithAPublicBudget)
{
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(action(f, QStringLiteral("acPresupuesto"))->isVisible());
    // The flag is the session row's: a server parameter of that name says nothing.
    dm->svrParams().setValue(QStringLiteral("PresuptoOf"), QStringLiteral("S"));
    f = openRun();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(action(f, QStringLiteral("acPresupuesto"))->isVisible());
    sessionRow(QStringLiteral("PresuptoOf"), QStringLiteral("S"));
    f = openRun();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(action(f, QStringLiteral("acPresupuesto"))->isVisible());
}

TEST_F(PayrollRunTest, ANewSheetIsCreatedForTheCheckedPayrollTypes)
{
    const QStringList tiposCols{"TipoNomId:I", "NombreTNom:S60"};
    const QStringList planCols{"TipoLiqId:I", "NombreTLiq:S60"};
    reply(QStringLiteral("TNomina.getTiposNominaFrecPlan"),
          Reply().table("result", tiposCols, {{4, "NOMINA ADMIN"}}).table("Planillas", planCols, {{2, "NOMINA QUINCENAL"}}));
    replyRow(QStringLiteral("TNomina.CrearPlanillaNomina"), planilla("AC", "NEW", 0, 0, 0, 8));
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr);
    onModal(QStringLiteral("TfrmPayrollRunPlan"), [](TfrmBase& plan) {
        auto* tipos = find<CheckListBox>(&plan, QStringLiteral("clTiposNom"));
        ASSERT_EQ(tipos->count(), 1);
        EXPECT_TRUE(tipos->Checked(0));
        find<QPushButton>(&plan, QStringLiteral("btAceptar"))->click();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmPayrollRunPlan")),
              (QStringList{"Operacion=0", "PlanillaId=7", "PeriodoId=12", "Frecuencia=3"}));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getTiposNominaFrecPlan")), QStringList{"Frecuencia=3"});
    ASSERT_EQ(calls(QStringLiteral("TNomina.CrearPlanillaNomina")).size(), 1);
    const StandInRequest create = calls(QStringLiteral("TNomina.CrearPlanillaNomina")).last();
    EXPECT_EQ(create.param(QStringLiteral("PeriodoId")), QStringLiteral("12"));
    EXPECT_EQ(create.param(QStringLiteral("TipoLiqId")), QStringLiteral("2"));
    const QList<QVariantMap> rows = formdriver::tableRows(create.param(QStringLiteral("TiposNomina")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("TipoNomId")).toInt(), 4);
    ASSERT_EQ(sheets(f)->RecordCount(), 2);
    ASSERT_TRUE(sheets(f)->Locate(QStringLiteral("PlanillaId"), 8));
    EXPECT_EQ(value(f, "TiposNomina"), QStringLiteral("1"));
    EXPECT_EQ(value(f, "NombreTNom"), QStringLiteral("NOMINA ADMIN"));

    // Two types, none checked; then no sheet type at all: refused, nothing sent.
    reply(QStringLiteral("TNomina.getTiposNominaFrecPlan"),
          Reply().table("result", tiposCols, {{4, "NOMINA ADMIN"}, {5, "NOMINA OPER"}}).table("Planillas", planCols, {{2, "Q"}}));
    QString refused;
    onModal(QStringLiteral("TfrmPayrollRunPlan"), [&](TfrmBase& plan) {
        find<QPushButton>(&plan, QStringLiteral("btAceptar"))->click();
        refused = messages.lastText();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(refused, QStringLiteral("No se ha seleccionado ningún tipo de nómina para realizar la liquidación"));
    reply(QStringLiteral("TNomina.getTiposNominaFrecPlan"),
          Reply().table("result", tiposCols, {{4, "NOMINA ADMIN"}}).table("Planillas", planCols, {}));
    onModal(QStringLiteral("TfrmPayrollRunPlan"), [&](TfrmBase& plan) {
        find<QPushButton>(&plan, QStringLiteral("btAceptar"))->click();
        refused = messages.lastText();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(refused, QStringLiteral("No se ha seleccionado el tipo de planilla"));
    EXPECT_EQ(calls(QStringLiteral("TNomina.CrearPlanillaNomina")).size(), 1);
    EXPECT_EQ(sheets(f)->RecordCount(), 2);
}

// A reply without the payroll types opens the new sheet's dialog with none to check, and
// accepting it is refused as with none checked, instead of a closed-table error.
TEST_F(PayrollRunTest, TheNewSheetDialogOpensWithNoTypesWhenTheReplyLeavesThemOut)
{
    reply(QStringLiteral("TNomina.getTiposNominaFrecPlan"),
          Reply().table("Planillas", {"TipoLiqId:I", "NombreTLiq:S60"}, {{2, "NOMINA QUINCENAL"}}));
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr);
    int tipos = -1;
    QString refused;
    onModal(QStringLiteral("TfrmPayrollRunPlan"), [&](TfrmBase& plan) {
        tipos = find<CheckListBox>(&plan, QStringLiteral("clTiposNom"))->count();
        find<QPushButton>(&plan, QStringLiteral("btAceptar"))->click();
        refused = messages.lastText();
        plan.Close();
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    EXPECT_EQ(tipos, 0);
    EXPECT_EQ(refused, QStringLiteral("No se ha seleccionado ningún tipo de nómina para realizar la liquidación"));
    EXPECT_TRUE(calls(QStringLiteral("TNomina.CrearPlanillaNomina")).isEmpty());
}

TEST_F(PayrollRunTest, ACreationReplyWithoutTheNewSheetAddsNoSheetToTheList)
{
    reply(QStringLiteral("TNomina.getTiposNominaFrecPlan"),
          Reply().table("result", {"TipoNomId:I", "NombreTNom:S60"}, {{4, "NOMINA ADMIN"}})
              .table("Planillas", {"TipoLiqId:I", "NombreTLiq:S60"}, {{2, "NOMINA QUINCENAL"}}));
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr);
    const QString refused = QStringLiteral("El servidor no devolvió la planilla creada. Consulte de nuevo las planillas del "
                                           "periodo antes de crearla otra vez.");
    for (const QByteArray& answer : {Reply().table("result", kPlanCols, {}).json(), Reply().value("Mensaje", QString()).json()}) {
        reply(QStringLiteral("TNomina.CrearPlanillaNomina"), answer);
        QString said;
        bool open = false;
        onModal(QStringLiteral("TfrmPayrollRunPlan"), [&](TfrmBase& plan) {
            find<QPushButton>(&plan, QStringLiteral("btAceptar"))->click();
            said = messages.lastText();
            open = plan.isVisible();
            plan.Close();
        });
        ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
        EXPECT_EQ(said, refused) << answer.toStdString();
        // The server made the sheet: no dialog is left for a second Aceptar to make it again.
        EXPECT_FALSE(open) << answer.toStdString();
        EXPECT_EQ(sheets(f)->RecordCount(), 1) << "a sheet without id joined the list";
    }
    EXPECT_EQ(calls(QStringLiteral("TNomina.CrearPlanillaNomina")).size(), 2);
}

// A sheet is created once: a list failing to take the new sheet leaves no dialog open for
// a second Aceptar that would create it again.
TEST_F(PayrollRunTest, ACreatedSheetClosesItsDialogEvenWhenTheListFailsToTakeIt)
{
    reply(QStringLiteral("TNomina.getTiposNominaFrecPlan"),
          Reply().table("result", {"TipoNomId:I", "NombreTNom:S60"}, {{4, "NOMINA ADMIN"}})
              .table("Planillas", {"TipoLiqId:I", "NombreTLiq:S60"}, {{2, "NOMINA QUINCENAL"}}));
    replyRow(QStringLiteral("TNomina.CrearPlanillaNomina"), planilla("AC", "NEW", 0, 0, 0, 8));
    bool open = true;
    onModal(QStringLiteral("TfrmPayrollRunPlan"), [&](TfrmBase& plan) {
        find<QPushButton>(&plan, QStringLiteral("btAceptar"))->click();
        open = plan.isVisible();
    });
    StringList params;
    for (const char* line : {"Operacion=0", "PlanillaId=0", "PeriodoId=12", "Frecuencia=3"})
        params.add(QLatin1String(line));
    TfrmBase* plan = shell->createForm(library, QStringLiteral("TfrmPayrollRunPlan"), &params,
                                       [](QObject*, StringList&) { throw AppError(QStringLiteral("La lista no tomó la planilla.")); },
                                       nullptr);
    ASSERT_NE(plan, nullptr);
    plan->showModal();
    formdriver::processEvents();
    EXPECT_FALSE(open) << "the dialog of a sheet the server created stayed open";
    EXPECT_EQ(calls(QStringLiteral("TNomina.CrearPlanillaNomina")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("La lista no tomó la planilla.")).size(), 1)
        << messages.texts().join('\n').toStdString();
}

TEST_F(PayrollRunTest, LiquidatingSavesTheServersErrorsAndFollowsTheReturnedRow)
{
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr);
    const QByteArray errores("EMPLEADO 1020 SIN CONTRATO\r\nNI\xD1O SIN EPS\r\n");
    StandInReply r = StandInReply::object(Reply().table("result", kPlanCols, {planilla("AC", "LIQ", 12)}).value("files", 1));
    r.files[QStringLiteral("Errores")] = errores;
    server.on(QStringLiteral("TNomina.LiquidarNomina"), r);

    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acLiquidar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Este proceso genera liquidación de la NOMINA QUINCENAL para ENERO 2024. "
                                                  "Confirma Liquidar la NOMINA QUINCENAL?"));
    EXPECT_TRUE(calls(QStringLiteral("TNomina.LiquidarNomina")).isEmpty());

    const int shown = messages.texts().size();
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acLiquidar")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.LiquidarNomina")), (QStringList{"PeriodoId=12", "PlanillaId=7"}));
    EXPECT_EQ(value(f, "CausaEst"), QStringLiteral("LIQ"));
    EXPECT_EQ(value(f, "Empleados"), QStringLiteral("12"));
    const QString file = GetTempDirectory() + QStringLiteral("Liquidación_Nómina_1.txt");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), errores);
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(), file);
    EXPECT_EQ(messages.texts().size(), shown + 1);  // the question only

    // The first list still open in its program: the next run takes the next name.
    QFile lock(GetTempDirectory() + QStringLiteral(".~lock.Liquidación_Nómina_1.txt#"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acLiquidar")));
    EXPECT_TRUE(QFile::exists(GetTempDirectory() + QStringLiteral("Liquidación_Nómina_2.txt")));

    // No errors: the success message, no file.
    r.files[QStringLiteral("Errores")] = QByteArray();
    server.on(QStringLiteral("TNomina.LiquidarNomina"), r);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acLiquidar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("La liquidación de la NOMINA QUINCENAL ha finalizado con éxito."));
    EXPECT_EQ(desktop.opened.size(), 2);

    // Refused by the server: the row stays as it was.
    server.on(QStringLiteral("TNomina.LiquidarNomina"), StandInReply::exception(QStringLiteral("X")));
    sheets(f)->Edit();
    sheets(f)->FieldByName(QStringLiteral("Empleados"))->SetAsInteger(5);
    sheets(f)->Post();
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acLiquidar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: X"));
    EXPECT_EQ(value(f, "Empleados"), QStringLiteral("5"));
    EXPECT_EQ(calls(QStringLiteral("TNomina.getPlanillasPeriodo")).size(), 1);
}

// The liquidation is stored once the server answers: an error list that cannot then be
// brought (the link lost) is told as such, never as a liquidation that failed.
TEST_F(PayrollRunTest, ALiquidationWhoseErrorListIsLostSaysTheLiquidationIsStored)
{
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr);
    StandInReply r =
        StandInReply::object(Reply().table("result", kPlanCols, {planilla("AC", "LIQ", 12)}).value("files", 1));
    r.files[QStringLiteral("Errores")] = QByteArray("EMPLEADO 1020 SIN CONTRATO\r\n");
    r.fault = StandInReply::Fault::CloseAfterReply;
    server.on(QStringLiteral("TNomina.LiquidarNomina"), r);
    messages.answerDialog(mrYes);
    const int shown = messages.texts().size();
    ASSERT_TRUE(run(f, QStringLiteral("acLiquidar")));
    EXPECT_EQ(value(f, "CausaEst"), QStringLiteral("LIQ"));
    EXPECT_EQ(value(f, "Empleados"), QStringLiteral("12"));
    ASSERT_EQ(messages.texts().size(), shown + 2) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral(
        "La liquidación de la NOMINA QUINCENAL quedó registrada, pero no fue posible obtener la lista de errores de la "
        "liquidación: ")))
        << messages.lastText().toStdString();
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(PayrollRunTest, ALiquidationReplyWithoutTheSheetLeavesTheRowAsItWas)
{
    // Two sheets and the payroll types of each, read with the period.
    planillas({planilla("AC", "NEW", 0, 0, 0, 7), planilla("AC", "NEW", 0, 0, 0, 8)},
              {{8, "NOMINA OPERATIVA"}, {7, "NOMINA ADMINISTRATIVA"}});
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_TRUE(sheets(f)->Locate(QStringLiteral("PlanillaId"), 7));
    focusCell(grid, sheets(f)->RecNo() - 1);
    ASSERT_EQ(value(f, "PlanillaId"), QStringLiteral("7"));
    server.on(QStringLiteral("TNomina.LiquidarNomina"), StandInReply::object(Reply().value("files", 0)));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acLiquidar")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.LiquidarNomina")), (QStringList{"PeriodoId=12", "PlanillaId=7"}));
    // The row is still sheet 7, not a copy of what an earlier reply left behind.
    EXPECT_EQ(value(f, "PlanillaId"), QStringLiteral("7"));
    EXPECT_EQ(value(f, "NombreTNom"), QStringLiteral("NOMINA ADMINISTRATIVA"));
    EXPECT_EQ(value(f, "CausaEst"), QStringLiteral("NEW"));
}

TEST_F(PayrollRunTest, PostingReversingAndDeletingFollowTheServer)
{
    planillas({planilla("AC", "LIQ", 12)});
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr);
    replyRow(QStringLiteral("TNomina.GenerarContableNomina"), planilla("CE", "CON", 12, 120));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acContable")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.GenerarContableNomina")), (QStringList{"PeriodoId=12", "PlanillaId=7"}));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Se ha generado el comprobante de contabilidad de la NOMINA QUINCENAL "
                                                  "para ENERO 2024. Documento Contable: NM-120"));
    EXPECT_EQ(value(f, "DocumentoCalc"), QStringLiteral("NM-120"));
    EXPECT_TRUE(enabled(f, "acReversar"));
    EXPECT_FALSE(enabled(f, "acLiquidar"));

    replyRow(QStringLiteral("TNomina.ReversarContableNomina"), planilla("AC", "LIQ", 12, 0));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acReversar")));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Se ha REVERSADO el comprobante de contabilidad de la NOMINA QUINCENAL para ENERO 2024."));
    EXPECT_EQ(value(f, "DocumentoCalc"), QString());
    EXPECT_TRUE(enabled(f, "acLiquidar"));
    EXPECT_TRUE(enabled(f, "acContable"));
    EXPECT_FALSE(enabled(f, "acReversar"));

    reply(QStringLiteral("TNomina.EliminarPlanillaNomina"), Reply().value("result", "ok"));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirma Eliminar la planilla \"NOMINA QUINCENAL\" ?"));
    EXPECT_TRUE(calls(QStringLiteral("TNomina.EliminarPlanillaNomina")).isEmpty());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.EliminarPlanillaNomina")), (QStringList{"PeriodoId=12", "PlanillaId=7"}));
    EXPECT_EQ(sheets(f)->RecordCount(), 0);
    EXPECT_EQ(calls(QStringLiteral("TNomina.getPlanillasPeriodo")).size(), 1);
}

// The import of a sheet's liquidation: the file goes to the server with the sheet's key,
// the refused rows are listed on request, and the sheet's row comes back over the run's
// current sheet (not as a second one), also when some rows were refused.
TEST_F(PayrollRunTest, AnImportedLiquidationReplacesTheSheetsRowAndListsTheRefusedRows)
{
    TfrmBase* f = openRun();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_TRUE(run(f, QStringLiteral("acImportar")));
    const auto* opened = request(QStringLiteral("TfrmPayrollRunCarg"));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->params, (QStringList{"PeriodoId=12", "PlanillaId=7"}));
    TfrmBase* carg = opened->form;
    ASSERT_NE(carg, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(carg->Caption(), QStringLiteral("Importar Planilla Nómina"));
    auto* origen = find<QLineEdit>(carg, QStringLiteral("edOrigen"));
    action(carg, QStringLiteral("acCargar"))->update();
    EXPECT_FALSE(action(carg, QStringLiteral("acCargar"))->isEnabled());

    const QString path = QDir::temp().filePath(QStringLiteral("planilla_importada.txt"));
    const QByteArray bytes("1020304050\t001\t1300000\r\n12345\t001\t50000\r\n");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    StandInReply load = StandInReply::object(
        Reply()
            .table("result", kPlanCols, {planilla("AC", "LIQ", 12)})
            .table("Errados", {"NumeroNit:S20", "CodigoConc:S10", "msgError:S200"},
                   {{"12345", "001", "No existe"}, {"777", "099", "Concepto inactivo"}})
            .json());
    load.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TNomina.cargarPlanillaNomina"), load);
    origen->setText(path);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(carg, QStringLiteral("acCargar")));
    QFile::remove(path);

    const StandInRequest sent = calls(QStringLiteral("TNomina.cargarPlanillaNomina")).value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"PeriodoId", "PlanillaId"}));
    EXPECT_EQ(sent.param(QStringLiteral("PeriodoId")), QStringLiteral("12"));
    EXPECT_EQ(sent.param(QStringLiteral("PlanillaId")), QStringLiteral("7"));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads[0].second, bytes);
    EXPECT_TRUE(messages.texts().join('|').contains(
        QStringLiteral("No es posible cargar la Planilla de Nómina. Se intento cargar 2 registro(s) que presenta(n) "
                       "error(es) al cargue. ")))
        << messages.texts().join('\n').toStdString();
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(QFileInfo(desktop.opened[0]).fileName(), QStringLiteral("Cargue_Planilla_1.txt"));
    QFile log(desktop.opened[0]);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().startsWith("12345 - 001  => No existe\r\n777 - 099  => Concepto inactivo"));

    ASSERT_EQ(sheets(f)->RecordCount(), 1);
    EXPECT_EQ(value(f, "CausaEst"), QStringLiteral("LIQ"));
    EXPECT_EQ(value(f, "Empleados"), QStringLiteral("12"));
}

} // namespace
