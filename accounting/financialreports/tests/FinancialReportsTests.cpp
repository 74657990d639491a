// The financial statements against the stand-in: the panel (periods, last periods, books,
// levels), the trial balance's parameter record, its third parties and totals, the data
// view's cost-centre bands, the print's datasets, and the balance sheet and income
// statement run through the form.
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QRadioButton>

#include <string>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

std::string shownText(const QStringList& q) { return q.join('\n').toStdString(); }

const QStringList kBalanceCols{"CuentaId:S20", "NombreCuenta:S120", "Terceros:S1", "SaldoAnt:C", "Debitos:C", "Creditos:C", "NuevoSaldo:C"};

QList<QVariantList> periods()
{
    QList<QVariantList> rows;
    for (int m = 1; m <= 13; ++m)
        rows << QVariantList{202400 + m, QStringLiteral("PERIODO %1").arg(202400 + m)};
    rows << QVariantList{202501, "ENERO 2025"} << QVariantList{202502, "FEBRERO 2025"};
    return rows;
}

class FinancialReportsTest : public moduletest::ModuleFixture {
protected:
    FinancialReportsTest() : ModuleFixture(QStringLiteral("FINANCIALREPORTS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        report::ReportUi::setInstance(&ui);
        SaveToRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex"), QStringLiteral("1"));
        reply(QStringLiteral("TContable.getEstadoFinan"),
              Reply()
                  .table("result", {"PeriodoId:I", "NombrePer:S50"}, periods())
                  .table("Sucursales", {"SucursalId:I", "NombreSuc"}, {{3, "NORTE"}, {5, "CENTRO"}, {7, "SUR"}})
                  .table("CentroCosto", {"ProyectoId:I", "CodigoProy:S20", "NombreProy"}, {{11, "P01", "OBRA NORTE"}, {12, "P02", "OBRA SUR"}}));
        trialBalance({});
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    void trialBalance(const QList<QVariantList>& centros)
    {
        QStringList cols = kBalanceCols;
        for (const QVariantList& c : centros)
            cols << QStringLiteral("CentroDeb%1:C").arg(c[0].toInt()) << QStringLiteral("CentroCre%1:C").arg(c[0].toInt());
        const auto row = [&centros](const char* cuenta, const char* nombre, const char* terceros, double deb, double cre) {
            QVariantList r{cuenta, nombre, terceros, 100.0, deb, cre, 100.0 + deb - cre};
            for (int i = 0; i < centros.size(); ++i)
                r << deb / 2 << cre / 2;
            return r;
        };
        reply(QStringLiteral("TContableInf.getBalancePeriodoProyect"),
              Reply()
                  .table("result", cols,
                         {row("1", "ACTIVO", "N", 30, 10), row("1105", "CAJA", "N", 30, 10), row("110505.01", "CAJA GENERAL", "S", 20, 10),
                          row("110510.01", "CAJA MENOR", "N", 10, 0), row("1305", "CLIENTES", "S", 5, 0)})
                  .table("BalanceTer", {"CuentaId:S20", "NumeroNit:S15", "NombreTerc", "SaldoAnt:C", "Debitos:C", "Creditos:C", "NuevoSaldo:C"},
                         {{"110505.01", "900", "ZETA SAS", 50, 5, 0, 55}, {"110505.01", "800", "ACME SAS", 50, 15, 10, 55},
                          {"1305", "700", "NO LISTADO", 1, 1, 1, 1}})
                  .table("CentroCosto", {"ProyectoId:I", "CodigoProy:S20", "NombreProy"}, centros)
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
    }

    ReportLauncherForm* statements()
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(QStringLiteral("TfrmFinancialReportsView")));
        EXPECT_TRUE(f) << shownText(messages.texts());
        return f;
    }
    QStringList runs(ReportLauncherForm* f, const char* actionName)
    {
        messages.clear();
        fd::trigger(f, QLatin1String(actionName));
        return messages.texts();
    }
    static QStringList items(ImageComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->Items().Count(); ++i)
            out << box->Items()[i].Value;
        return out;
    }
    static QStringList rowsOf(TClientDataSet* rows, const QStringList& fields)
    {
        QStringList out;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            QStringList values;
            for (const QString& f : fields)
                values << rows->FieldByName(f)->AsString();
            out << values.join('|');
        }
        return out;
    }
    static QString param(ReportLauncherForm* f, const char* field)
    {
        return f->tbParams()->FieldByName(QLatin1String(field))->AsString();
    }

    report::RecordingReportUi ui;
};

TEST_F(FinancialReportsTest, ThePanelListsPeriodsLatestFirstAndAtMostTwelveLastOnes)
{
    ReportLauncherForm* f = statements();
    ASSERT_TRUE(f);
    auto* periodo = find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"));
    auto* fin = find<ImageComboBox>(f, QStringLiteral("cbPeriodoFin"));
    ASSERT_EQ(periodo->Items().Count(), 15);
    EXPECT_EQ(items(periodo).mid(0, 3), (QStringList{"202502", "202501", "202413"}));
    const struct {
        int index;
        QStringList first;
        int count;
    } cases[] = {{0, {"202502"}, 1}, {2, {"202413", "202501", "202502"}, 3}, {14, {"202401", "202402"}, 12}};
    for (const auto& c : cases) {
        periodo->setItemIndex(c.index);
        EXPECT_EQ(items(fin).size(), c.count) << c.index;
        EXPECT_EQ(items(fin).mid(0, c.first.size()), c.first) << c.index;
        EXPECT_EQ(fin->ItemIndex(), 0) << c.index;
    }
    // The books as remembered, never written here.
    EXPECT_EQ(find<ImageComboBox>(f, QStringLiteral("cbSistema"))->ItemIndex(), 1);
    find<ImageComboBox>(f, QStringLiteral("cbSistema"))->setItemIndex(0);
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex")), QStringLiteral("1"));
    EXPECT_EQ(param(f, "Sistema"), QStringLiteral("0"));
}

TEST_F(FinancialReportsTest, ALevelOtherThanAuxiliarSendsNoThirdParties)
{
    ReportLauncherForm* f = statements();
    ASSERT_TRUE(f);
    auto* nivel = find<ImageComboBox>(f, QStringLiteral("cbNivelBPru"));
    auto* terceros = find<CheckBox>(f, QStringLiteral("cbTerceroBPru"));
    EXPECT_EQ(nivel->editValue().toString(), QStringLiteral("0"));
    terceros->setChecked(true);
    nivel->setEditValue(QStringLiteral("4"));
    EXPECT_FALSE(terceros->isEnabled());
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    EXPECT_EQ(param(f, "IndTercero"), QStringLiteral("N"));
    EXPECT_EQ(param(f, "NivelCta"), QStringLiteral("4"));
    nivel->setEditValue(QStringLiteral("0"));
    EXPECT_TRUE(terceros->isEnabled());
    // The trial balance's options are on its page, the one shown at first.
    auto* pages = find<PageControl>(f, QStringLiteral("pcOpciones"));
    EXPECT_EQ(pages->tabText(pages->ActivePageIndex()), QStringLiteral("Balance Prueba"));
    EXPECT_EQ(terceros->parentWidget(), pages->currentWidget());
    EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbTerceroBPruCap"))->text(), QStringLiteral("Terceros :"));
}

TEST_F(FinancialReportsTest, TheTrialBalanceSendsItsParameterRecord)
{
    const struct {
        const char* what;
        int periodIndex;
        int sessionProject;
        QStringList ticked;
        const char* proyectoId;
        QDate ini, fin;
    } cases[] = {
        {"nothing ticked", 0, 0, {}, "", QDate(2025, 2, 1), QDate(2025, 2, 28)},
        {"the closing period, two centres", 2, 0, {"11", "12"}, "11,12", QDate(2024, 12, 31), QDate(2024, 12, 31)},
        {"a user kept to one cost centre", 3, 12, {}, "12", QDate(2024, 12, 1), QDate(2024, 12, 31)},
    };
    for (const auto& c : cases) {
        workParam(QStringLiteral("ProyectoId"), c.sessionProject);
        ReportLauncherForm* f = statements();
        ASSERT_TRUE(f) << c.what;
        find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"))->setItemIndex(c.periodIndex);
        find<CheckComboBox>(f, QStringLiteral("dbSucursales"))->setCheckedValues({"3", "7"});
        auto* projects = find<CheckComboBox>(f, QStringLiteral("edProyectoId"));
        EXPECT_EQ(projects->isEnabled(), c.sessionProject == 0) << c.what;
        projects->setCheckedValues(c.ticked);
        ASSERT_EQ(runs(f, "acDatos"), QStringList()) << c.what;
        ASSERT_EQ(calls(QStringLiteral("TContableInf.getBalancePeriodoProyect")).size() > 0, true);
        EXPECT_EQ(lastParamNames(QStringLiteral("TContableInf.getBalancePeriodoProyect")), QStringList{"Params"}) << c.what;
        EXPECT_EQ(param(f, "CuentaIni"), QStringLiteral("1")) << c.what;
        EXPECT_EQ(param(f, "CuentaFin"), QStringLiteral("999ZZZZZZ")) << c.what;
        EXPECT_EQ(param(f, "Sucursales"), QStringLiteral("3,7")) << c.what;
        EXPECT_EQ(param(f, "ProyectoId"), QLatin1String(c.proyectoId)) << c.what;
        EXPECT_EQ(f->tbParams()->FieldByName(QStringLiteral("FechaIni"))->AsDateTime().date(), c.ini) << c.what;
        EXPECT_EQ(f->tbParams()->FieldByName(QStringLiteral("FechaFin"))->AsDateTime().date(), c.fin) << c.what;
        EXPECT_EQ(param(f, "PeriodoFin"), param(f, "PeriodoId")) << c.what;
        f->close();
    }
}

// ProyectoId holds 120 characters: a longer list of ticked cost centres is refused, as the
// branches' is, rather than reaching the server cut inside an id.
TEST_F(FinancialReportsTest, ACostCentreListTheRecordCannotHoldIsRefusedBeforeAnyCall)
{
    QList<QVariantList> centros;
    for (int id = 1000; id < 1025; ++id)
        centros << QVariantList{id, QStringLiteral("P%1").arg(id), QStringLiteral("OBRA %1").arg(id)};
    reply(QStringLiteral("TContable.getEstadoFinan"),
          Reply()
              .table("result", {"PeriodoId:I", "NombrePer:S50"}, periods())
              .table("Sucursales", {"SucursalId:I", "NombreSuc"}, {{3, "NORTE"}})
              .table("CentroCosto", {"ProyectoId:I", "CodigoProy:S20", "NombreProy"}, centros));
    const struct {
        int ticked;            // the first ones, four digits each
        const char* refusal;   // "" = sent whole
    } cases[] = {
        {24, ""},   // 24 ids and 23 commas: 119 characters
        {25, "Ha seleccionado demasiados elementos en Centro Costo. Seleccione menos, o ninguno para incluirlos todos."},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* f = statements();
        ASSERT_TRUE(f) << c.ticked;
        QStringList ids;
        for (int i = 0; i < c.ticked; ++i)
            ids << QString::number(1000 + i);
        find<CheckComboBox>(f, QStringLiteral("edProyectoId"))->setCheckedValues(ids);
        const qsizetype before = calls(QStringLiteral("TContableInf.getBalancePeriodoProyect")).size();
        const QStringList shown = runs(f, "acDatos");
        if (*c.refusal) {
            EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.refusal)});
            EXPECT_EQ(calls(QStringLiteral("TContableInf.getBalancePeriodoProyect")).size(), before);
        } else {
            EXPECT_EQ(shown, QStringList());
            EXPECT_EQ(param(f, "ProyectoId"), ids.join(QLatin1Char(',')));
        }
        f->close();
    }
}

TEST_F(FinancialReportsTest, ThirdPartiesFollowTheirAuxiliaryAccountsAndTotalsCountOnlyAuxiliaries)
{
    ReportLauncherForm* f = statements();
    ASSERT_TRUE(f);
    const struct {
        bool terceros;
        QStringList rows;
    } cases[] = {
        {false, {"1||ACTIVO", "1105||CAJA", "110505.01||CAJA GENERAL", "110510.01||CAJA MENOR", "1305||CLIENTES"}},
        {true,
         {"1||ACTIVO", "1105||CAJA", "110505.01||CAJA GENERAL", "110505.01|800|ACME SAS", "110505.01|900|ZETA SAS",
          "110510.01||CAJA MENOR", "1305||CLIENTES"}},
    };
    for (const auto& c : cases) {
        find<CheckBox>(f, QStringLiteral("cbTerceroBPru"))->setChecked(c.terceros);
        ASSERT_EQ(runs(f, "acDatos"), QStringList()) << c.terceros;
        EXPECT_EQ(rowsOf(f->tbInforme(), {"CuentaId", "NumeroNit", "NombreCuenta"}), c.rows) << c.terceros;
        // Only "110505.01" and "110510.01": 30 / 10.
        EXPECT_EQ(rowsOf(f->dataset(QStringLiteral("tbTotales")), {"TotalDeb", "TotalCre"}), QStringList{"30|10"}) << c.terceros;
    }
}

TEST_F(FinancialReportsTest, TheDataViewAddsOneBandPerCostCentre)
{
    const struct {
        QList<QVariantList> centros;
        const char* caption;
        QStringList columns;
    } cases[] = {
        {{}, "Balance", {}},
        {{{11, "P01", "OBRA NORTE"}, {12, "P02", "OBRA SUR"}},
         "Balance x Centro de Costo",
         {"ColumnaDeb1=CentroDeb11", "ColumnaCre1=CentroCre11", "ColumnaDeb2=CentroDeb12", "ColumnaCre2=CentroCre12"}},
    };
    for (const auto& c : cases) {
        trialBalance(c.centros);
        ReportLauncherForm* f = statements();
        ASSERT_TRUE(f);
        ASSERT_EQ(runs(f, "acDatos"), QStringList());
        const auto* opened = request(QStringLiteral("TfrmFinancialReportsBPru"));
        ASSERT_NE(opened, nullptr) << c.caption;
        EXPECT_EQ(opened->params, (QStringList{"Informe", "CentroCosto"}));
        auto* view = qobject_cast<ReportResultGridForm*>(opened->form.data());
        ASSERT_TRUE(view) << c.caption;
        EXPECT_EQ(view->Caption(), QLatin1String(c.caption));
        QStringList columns;
        for (int i = 0; i < view->tvDatos->ColumnCount(); ++i) {
            GridColumn* col = view->tvDatos->Columns(i);
            if (col->objectName().startsWith(QLatin1String("Columna")))
                columns << col->objectName() + QLatin1Char('=') + col->FieldName();
        }
        EXPECT_EQ(columns, c.columns) << c.caption;
        const auto& all = view->tvDatos->Bands();
        EXPECT_EQ(all.at(1).Visible, !c.centros.isEmpty()) << c.caption;
        if (!c.centros.isEmpty()) {
            EXPECT_EQ(all.back().Caption, QStringLiteral("P02 - OBRA SUR"));
            // Between the information and the totals.
            EXPECT_LT(view->tvDatos->columnByName(QStringLiteral("ColumnaCre2"))->Index(),
                      view->tvDatos->columnByName(QStringLiteral("tvDatosDebitos"))->Index());
            EXPECT_GT(view->tvDatos->columnByName(QStringLiteral("ColumnaDeb1"))->Index(),
                      view->tvDatos->columnByName(QStringLiteral("tvDatosSaldoAnt"))->Index());
        }
        view->close();
        f->close();
    }
}

// A run whose reply names no cost centres shows none, not the cost centres of the run
// before, whose columns its rows do not have.
TEST_F(FinancialReportsTest, ARunWithoutCostCentresDropsThoseOfTheRunBefore)
{
    trialBalance({{11, "P01", "OBRA NORTE"}});
    ReportLauncherForm* f = statements();
    ASSERT_TRUE(f);
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    ASSERT_TRUE(request(QStringLiteral("TfrmFinancialReportsBPru")));
    request(QStringLiteral("TfrmFinancialReportsBPru"))->form->close();
    reply(QStringLiteral("TContableInf.getBalancePeriodoProyect"),
          Reply()
              .table("result", kBalanceCols, {{"1105", "CAJA", "N", 100.0, 30.0, 10.0, 120.0}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
    ASSERT_EQ(runs(f, "acDatos"), QStringList());
    const auto* opened = request(QStringLiteral("TfrmFinancialReportsBPru"));
    ASSERT_TRUE(opened);
    auto* view = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Caption(), QStringLiteral("Balance"));
    for (int i = 0; i < view->tvDatos->ColumnCount(); ++i)
        EXPECT_FALSE(view->tvDatos->Columns(i)->objectName().startsWith(QLatin1String("Columna")))
            << view->tvDatos->Columns(i)->FieldName().toStdString();
    EXPECT_FALSE(view->tvDatos->Bands().at(1).Visible);
}

// A statement run again whose reply leaves out its balances shows and prints none of the
// accounts of the run before.
TEST_F(FinancialReportsTest, AStatementWhoseReplyLeavesOutItsBalancesShowsNoneOfTheRunBefore)
{
    const Reply balances = Reply()
                               .table("result", {"CuentaId:S20", "NombreCuenta:S120", "Debitos:C", "Creditos:C", "NuevoSaldo:C"},
                                      {{"1", "ACTIVO", 0, 0, 100}, {"1105", "CAJA", 0, 0, 100}, {"4", "INGRESOS", 0, 30, -20},
                                       {"4135", "COMERCIO", 0, 30, -20}})
                               .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}});
    const Reply empresa = Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}});
    const struct {
        const char* informe;
        const char* method;
    } cases[] = {
        {"0", "TContableInf.getBalancePeriodoProyect"},
        {"1", "TContableInf.getBalanceGeneralImpr"},
        {"2", "TContableInf.getEstadoResultadoImpr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.informe);
        trialBalance({});
        reply(QStringLiteral("TContableInf.getBalanceGeneralImpr"), balances);
        reply(QStringLiteral("TContableInf.getEstadoResultadoImpr"), balances);
        ReportLauncherForm* f = statements();
        ASSERT_TRUE(f);
        find<RadioGroup>(f, QStringLiteral("rgInforme"))->setEditValue(QLatin1String(c.informe));
        ASSERT_EQ(runs(f, "acPreliminar"), QStringList());
        const QString cuentaField = f->tbInforme()->FindField(QStringLiteral("CuentaId")) ? QStringLiteral("CuentaId") : QString();
        ASSERT_FALSE(cuentaField.isEmpty());
        ASSERT_TRUE(rowsOf(f->tbInforme(), {cuentaField}).contains(QStringLiteral("1105")) ||
                    rowsOf(f->tbInforme(), {cuentaField}).contains(QStringLiteral("4135")));
        reply(QLatin1String(c.method), empresa);
        runs(f, "acPreliminar");
        const QStringList after = f->tbInforme()->Active() ? rowsOf(f->tbInforme(), {cuentaField}) : QStringList();
        EXPECT_FALSE(after.contains(QStringLiteral("1105")));
        EXPECT_FALSE(after.contains(QStringLiteral("4135")));
        f->close();
    }
}

TEST_F(FinancialReportsTest, EachStatementShowsItsDataViewUnderItsCaption)
{
    const Reply balances = Reply()
                               .table("result", {"CuentaId:S20", "NombreCuenta:S120", "Debitos:C", "Creditos:C", "NuevoSaldo:C"},
                                      {{"1", "ACTIVO", 0, 0, 100}, {"41", "OPERACIONALES", 0, 30, -20}})
                               .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}});
    reply(QStringLiteral("TContableInf.getBalanceGeneralImpr"), balances);
    reply(QStringLiteral("TContableInf.getEstadoResultadoImpr"), balances);
    const struct {
        const char* informe;
        const char* view;
        const char* caption;
        const char* toolbar;
        bool sectionFooters;
    } cases[] = {
        {"0", "TfrmFinancialReportsBPru", "Balance", "Balance de Comprobación", false},
        {"1", "TfrmFinancialReportsBGen", "Balance General", "Balance General", false},
        {"2", "TfrmFinancialReportsRslt", "Estado de Resultados", "Estado de Resultados", true},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* f = statements();
        ASSERT_TRUE(f);
        find<RadioGroup>(f, QStringLiteral("rgInforme"))->setEditValue(QLatin1String(c.informe));
        ASSERT_EQ(runs(f, "acDatos"), QStringList()) << c.view;
        const auto* opened = request(QLatin1String(c.view));
        ASSERT_NE(opened, nullptr) << c.view;
        auto* view = qobject_cast<ReportResultGridForm*>(opened->form.data());
        ASSERT_TRUE(view) << c.view;
        EXPECT_EQ(view->Caption(), QLatin1String(c.caption)) << c.view;
        EXPECT_EQ(view->tbMenu->windowTitle(), QString::fromUtf8(c.toolbar)) << c.view;
        // The income statement ends each of its sections with a footer row.
        EXPECT_EQ(view->tvDatos->GroupFootersAlways, c.sectionFooters) << c.view;
        view->close();
        f->close();
    }
}

TEST_F(FinancialReportsTest, PrintingBindsTheFourDatasets)
{
    ReportLauncherForm* f = statements();
    ASSERT_TRUE(f);
    ASSERT_EQ(runs(f, "acImprimir"), QStringList());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params", "Totales"}));
    EXPECT_EQ(f->reportCode(), QStringLiteral("FINANCIALREPORTSBPRU"));
}

TEST_F(FinancialReportsTest, WithoutTheDesignRightTheDesignerDoesNotOpen)
{
    permisos(QStringLiteral("RUN=S"));
    ReportLauncherForm* f = statements();
    ASSERT_TRUE(f);
    runs(f, "acDiseno");
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("FINANCIALREPORTS.BPL")));
}

TEST_F(FinancialReportsTest, TheBalanceSheetAndIncomeStatementAreLaidOutFromTheReply)
{
    const QStringList cols{"CuentaId:S20", "NombreCuenta:S120", "Debitos:C", "Creditos:C", "NuevoSaldo:C"};
    const Reply balances = Reply()
                               .table("result", cols,
                                      {{"1", "ACTIVO", 0, 0, 100}, {"1105", "CAJA", 0, 0, 100}, {"3", "PATRIMONIO", 0, 0, -80},
                                       {"4", "INGRESOS", 0, 30, -20}, {"41", "OPERACIONALES", 0, 30, -20}, {"4135", "COMERCIO", 0, 30, -20}})
                               .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}});
    reply(QStringLiteral("TContableInf.getBalanceGeneralImpr"), balances);
    reply(QStringLiteral("TContableInf.getEstadoResultadoImpr"), balances);
    const struct {
        const char* informe;
        const char* orientacion;
        const char* method;
        const char* code;
        const char* cuentaIni;
        QDate fechaIni;
        QStringList rows;
    } cases[] = {
        {"1", "H", "TContableInf.getBalanceGeneralImpr", "FINANCIALREPORTSBGEN", "", QDate(2024, 11, 1),
         {"1105|CAJA|100|3605|UTILIDAD DEL EJERCICIO|20", "|TOTAL ACTIVO|100||TOTAL PATRIMONIO|100", "|||||", "|||||", "|||||"}},
        {"1", "V", "TContableInf.getBalanceGeneralImpr", "FINANCIALREPORTSBGNV", "", QDate(2024, 11, 1),
         {"1|ACTIVO|100|||", "1105|CAJA|100|||", "|TOTAL ACTIVO|100|||", "|||||", "3|PATRIMONIO|100|||",
          "3605|UTILIDAD DEL EJERCICIO|20|||", "|TOTAL PATRIMONIO|100|||", "|||||"}},
        {"2", "H", "TContableInf.getEstadoResultadoImpr", "FINANCIALREPORTSBPYG", "4", QDate(2024, 1, 1),
         {"41|OPERACIONALES|30||", "4135|COMERCIO|30||", "|TOTAL INGRESOS|30||", "|UTILIDAD O PERDIDA BRUTA|30||",
          "|UTILIDAD O PERDIDA OPERACIONAL|30||", "|UTILIDAD O PERDIDA ANTES DE IMPUESTO|30||"}},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* f = statements();
        ASSERT_TRUE(f);
        find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"))->setItemIndex(4);   // 202411
        find<RadioGroup>(f, QStringLiteral("rgInforme"))->setEditValue(QLatin1String(c.informe));
        find<ImageComboBox>(f, QStringLiteral("cbOrientacion"))->setEditValue(QLatin1String(c.orientacion));
        EXPECT_FALSE(find<ImageComboBox>(f, QStringLiteral("cbPeriodoFin"))->isEnabled());
        EXPECT_FALSE(find<QLabel>(f, QStringLiteral("lbPeriodoFinCap"))->isEnabled()) << "\"&Hasta :\" follows its box";
        auto* pages = find<PageControl>(f, QStringLiteral("pcOpciones"));
        EXPECT_EQ(pages->tabText(pages->ActivePageIndex()),
                  QLatin1String(c.informe) == QLatin1String("1") ? QStringLiteral("Balance General")
                                                                 : QStringLiteral("Estado Resultado"));
        ASSERT_EQ(runs(f, "acPreliminar"), QStringList()) << c.code;
        EXPECT_EQ(calls(QLatin1String(c.method)).size() > 0, true) << c.code;
        EXPECT_EQ(f->reportCode(), QLatin1String(c.code));
        EXPECT_EQ(param(f, "CuentaIni"), QLatin1String(c.cuentaIni)) << c.code;
        EXPECT_EQ(param(f, "PeriodoFin"), QStringLiteral("202411")) << c.code;
        EXPECT_EQ(f->tbParams()->FieldByName(QStringLiteral("FechaIni"))->AsDateTime().date(), c.fechaIni) << c.code;
        // The accumulated income statement's second column is not shown here (empty SaldoCta2 aside).
        QStringList rows = rowsOf(f->tbInforme(), {"CuentaId", "NombreCta", "SaldoCta", "CuentaId2", "NombreCta2", "SaldoCta2"});
        if (QLatin1String(c.informe) == QLatin1String("2"))
            for (QString& r : rows)
                r = r.section(QLatin1Char('|'), 0, 2) + QStringLiteral("||");
        EXPECT_EQ(rows, c.rows) << c.code;
        f->close();
    }
}

TEST_F(FinancialReportsTest, TheIncomeStatementKindIsChosenByItsRadioButtons)
{
    reply(QStringLiteral("TContableInf.getEstadoResultadoImpr"),
          Reply()
              .table("result", {"CuentaId:S20", "NombreCuenta:S120", "Debitos:C", "Creditos:C", "NuevoSaldo:C"},
                     {{"4", "INGRESOS", 0, 30, -20}, {"4135", "COMERCIO", 0, 30, -20}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}));
    // The month from its first day; the accumulated kinds from the first of January.
    const struct {
        const char* radio;
        const char* caption;
        const char* tipoInf;
        QDate fechaIni;
    } cases[] = {
        {"", "", "1", QDate(2024, 1, 1)},
        {"rbPyGMes", "Estado de Resultado del Mes", "0", QDate(2024, 11, 1)},
        {"rbPyGAcm", "Estado de Resultado Acumulado", "1", QDate(2024, 1, 1)},
        {"rbPyGMesAcm", "Resultado del Mes y Acumulado", "2", QDate(2024, 1, 1)},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* f = statements();
        ASSERT_TRUE(f);
        find<ImageComboBox>(f, QStringLiteral("cbPeriodoId"))->setItemIndex(4);   // 202411
        auto* accumulated = find<QRadioButton>(f, QStringLiteral("rbPyGAcm"));
        EXPECT_TRUE(accumulated->isChecked()) << c.radio;
        EXPECT_FALSE(accumulated->isEnabled()) << "only for the income statement";
        auto* pages = find<PageControl>(f, QStringLiteral("pcOpciones"));
        EXPECT_EQ(pages->ActivePageIndex(), 0);
        // The statement is one of three radio buttons, the trial balance chosen at first.
        auto* informe = find<RadioGroup>(f, QStringLiteral("rgInforme"));
        ASSERT_EQ(informe->count(), 3);
        EXPECT_EQ(informe->button(0)->text(), QStringLiteral("Balance de Comprobación"));
        EXPECT_EQ(informe->button(1)->text(), QStringLiteral("Balance General"));
        EXPECT_EQ(informe->button(2)->text(), QStringLiteral("Estado de Resultado"));
        EXPECT_EQ(informe->ItemIndex(), 0);
        informe->button(2)->click();
        EXPECT_TRUE(accumulated->isEnabled());
        // The income statement's options are on their page, the one shown.
        EXPECT_EQ(pages->tabText(pages->ActivePageIndex()), QStringLiteral("Estado Resultado"));
        EXPECT_EQ(accumulated->parentWidget()->parentWidget(), pages->currentWidget());
        if (*c.radio) {
            auto* rb = find<QRadioButton>(f, QLatin1String(c.radio));
            EXPECT_EQ(rb->text(), QString::fromUtf8(c.caption));
            rb->setChecked(true);
        }
        ASSERT_EQ(runs(f, "acPreliminar"), QStringList()) << c.radio;
        EXPECT_EQ(param(f, "TipoInf"), QLatin1String(c.tipoInf)) << c.radio;
        EXPECT_EQ(f->tbParams()->FieldByName(QStringLiteral("FechaIni"))->AsDateTime().date(), c.fechaIni) << c.radio;
        f->close();
    }
}

} // namespace
