// The asset list, by-account, history, policies and transfers reports as the accountant
// runs them: the defaults of the panel, the one parameter record each sends, the code
// look-ups, the checks that stop a run before anything is sent, the outputs by tag and
// the design right of each report's program, and the data views with their columns,
// sums, styles, exports and lifetime.
#include "assets/fixedassetreport/tests/FixedAssetReportFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPointer>

#include <optional>

namespace fartest {
namespace {

const QString kLista = QStringLiteral("TActivoFijo.getActivosFijosImpr");
const QString kPorCuenta = QStringLiteral("TActivoFijo.getActivosFijosxCtaContable");

// The row a view shows for the record whose field holds the value (-1 when none).
int rowOf(ReportResultGridForm* v, const QString& field, const QVariant& value)
{
    TClientDataSet* ds = v->tbInforme();
    if (!ds || !ds->Locate(field, value))
        return -1;
    return ds->displayRowForRecNo(ds->RecNo());
}

QString loadedDesign(ReportLauncherForm* form)
{
    return form->dmPrint->frInforme->designTemplate().name;
}

using ReportTest = FixedAssetReportTest;

// ---------------------------------------------------------------- the panel

TEST_F(ReportTest, TheDatesStartOnTheFirstOfTheMonthUpToToday)
{
    const struct {
        QDate today, from;
    } cases[] = {{QDate(2025, 3, 15), QDate(2025, 3, 1)}, {QDate(2025, 3, 1), QDate(2025, 3, 1)}};
    for (const auto& c : cases) {
        scopedClock.reset();
        clock = std::make_unique<ManualClock>(QDateTime(c.today, QTime(10, 30)));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        for (const char* cls : {"TfrmFixedAssetReportView", "TfrmFixedAssetReportIafV", "TfrmFixedAssetReportPolV",
                                "TfrmFixedAssetReportVtrA", "TfrmFixedAssetReportManV"}) {
            ReportLauncherForm* form = launcher(QLatin1String(cls));
            ASSERT_TRUE(form);
            EXPECT_EQ(form->edFechaIni->Date(), QDateTime(c.from, QTime(0, 0))) << cls << " " << s(c.today.toString());
            EXPECT_EQ(form->edFechaFin->Date(), QDateTime(c.today, QTime(0, 0))) << cls;
            delete form;
        }
    }
    // The policies' cut-off date is today too (the 1st, now).
    ReportLauncherForm* polizas = launcher(QStringLiteral("TfrmFixedAssetReportPolV"));
    ASSERT_TRUE(polizas);
    EXPECT_EQ(fd::find<DateEdit>(polizas, "edFechaCorte")->Date(), QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
}

TEST_F(ReportTest, TheAssetListOpensWithItsPanelAndNoSearchYet)
{
    const int before = int(server.requests().size());
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportView"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Lista Activos Fijos"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Parámetros Informe "));
    for (const char* label : {"lbGrupo", "lbDependencia", "lbResponsable", "lbProyectoId"})
        EXPECT_TRUE(fd::find<QLabel>(form, label)->text().isEmpty()) << label;
    for (const char* box : {"ChkMosTotDepre", "ChkMostrarBajas"})
        EXPECT_FALSE(fd::find<CheckBox>(form, box)->Checked()) << box;
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbGrupo"));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbGrupo")->Properties().CharCase, TEditCharCase::ecUpperCase);
    // Only the rights are asked at opening; the cost centre has no type-ahead list.
    for (const QString& m : sentMethods(before))
        EXPECT_EQ(m, QStringLiteral("TConsole.getPermisosPrg"));
    QStringList menu;
    for (QAction* a : form->pImprimir->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, (QStringList{"Imprimir Informe", "Presentación Preliminar", "Vista de Datos", "-",
                                 "Modificar Diseño Informe"}));
    EXPECT_EQ(form->acImprime->Tag(), 1);
    EXPECT_EQ(form->acImprime->text(), QStringLiteral("&Imprimir"));
}

// ---------------------------------------------------------------- the asset list's run

TEST_F(ReportTest, TheAssetListSendsOneRecordLoadsItsDesignAndOpensItsView)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportView"));
    ASSERT_TRUE(form);
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    const QList<StandInRequest> sent = calls(kLista);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramNames(), QStringList{"Params"});
    const QString params = sent.first().param(QStringLiteral("Params"));
    EXPECT_EQ(fd::tableFields(params),
              (QStringList{"GrupoActId", "CarpetaId", "ResponsableId", "MostrarTotDep", "FechaIni", "FechaFin",
                           "FechaCorte", "Vencido", "ProyectoId", "NombreProy", "CodigoProy", "MostrarBajas",
                           "PeriodoIni", "PeriodoFin", "Resumido", "ActivoId", "Estado", "TipoBien", "FecCompraini",
                           "FecCompraFin", "CarpetaOId"}));
    const QList<QVariantMap> rows = fd::tableRows(params);
    ASSERT_EQ(rows.size(), 1);
    const QVariantMap& p = rows.first();
    const QVariantMap expected{{"GrupoActId", 0},          {"CarpetaId", 0},     {"ResponsableId", 0},
                               {"MostrarTotDep", "N"},     {"MostrarBajas", "N"}, {"ProyectoId", 0},
                               {"FecCompraini", 1740787200}, {"FecCompraFin", 1741996800}};
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(p.value(it.key()).toString(), it.value().toString()) << s(it.key());
    for (const char* empty : {"CodigoProy", "NombreProy", "FechaIni", "Estado", "ActivoId"})
        EXPECT_TRUE(p.value(QLatin1String(empty)).isNull()) << empty;

    // The design is loaded before the view opens, with its three datasets.
    EXPECT_EQ(loadedDesign(form), QStringLiteral("AFFixedAssetReport"));
    EXPECT_EQ(form->dmPrint->dbDatos1->userName(), QStringLiteral("Informe"));
    EXPECT_EQ(form->dmPrint->dbEmpresa->userName(), QStringLiteral("Empresa"));
    EXPECT_EQ(form->dmPrint->dbDatos3->userName(), QStringLiteral("Params"));
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmFixedAssetReportData"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("FIXEDASSETREPORT.BPL"));
    EXPECT_EQ(opened->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(opened->sameForm);
    EXPECT_FALSE(opened->hasFinish);
    EXPECT_EQ(opened->params, QStringList{"Informe"});

    ReportResultGridForm* v = view(QStringLiteral("TfrmFixedAssetReportData"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Activos Fijos"));
    EXPECT_EQ(v->tbInforme(), form->tbInforme());
    EXPECT_EQ(rowsOf(v->tbInforme(), {"NombreAct"}),
              (QStringList{"ESCRITORIO", "PORTATIL GERENCIA", "SILLA ERGONOMICA"}));
    GridView* grid = v->gvDatos();
    EXPECT_EQ(grid->recordCount(), 3);
    const struct {
        const char* field;
        const char* sum;
    } sums[] = {{"ValorCompra", "5,500,000.00"}, {"Mejoras", "250,000.00"},   {"DepAcum", "2,300,000.00"},
                {"ValorAct", "3,450,000.00"},    {"DepAcumNif", "2,070,000.00"}, {"ValorActNif", "3,680,000.00"}};
    for (const auto& c : sums)
        EXPECT_EQ(grid->footerText(v->column(QLatin1String(c.field))), QLatin1String(c.sum)) << c.field;
    EXPECT_TRUE(grid->footerText(v->column(QStringLiteral("VidaUtil"))).isEmpty());
    EXPECT_EQ(grid->cellText(rowOf(v, "CodigoAct", "AF-001"), v->column(QStringLiteral("Estado"))), QStringLiteral("Activo"));
    EXPECT_EQ(grid->cellText(rowOf(v, "CodigoAct", "AF-002"), v->column(QStringLiteral("Estado"))), QStringLiteral("Baja "));
    EXPECT_FALSE(v->column(QStringLiteral("FechaCompra"))->Options.Sorting);
    // Disposed assets in "StateSU", the others as usual.
    CellStyle* su = dm->getStyle(QStringLiteral("StateSU"));
    ASSERT_TRUE(su);
    GridColumn* nombre = v->column(QStringLiteral("NombreAct"));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, rowOf(v, "CodigoAct", "AF-002")), nombre), su);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, rowOf(v, "CodigoAct", "AF-001")), nombre), nullptr);
}

TEST_F(ReportTest, TheCheckBoxesAndAChosenCostCentreTravelInTheRecord)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportView"));
    ASSERT_TRUE(form);
    fd::find<CheckBox>(form, "ChkMosTotDepre")->setChecked(true);
    fd::find<CheckBox>(form, "ChkMostrarBajas")->setChecked(true);
    ASSERT_EQ(typeAndLeave(form, "dbGrupo", "eco"), QString());
    ASSERT_EQ(typeAndLeave(form, "edProyectoId", "01.01"), QString());
    form->edFechaFin->clear();
    ASSERT_EQ(runAction(form, "acImprime"), QStringList());
    EXPECT_EQ(sentParam(kLista, "MostrarTotDep").toString(), QStringLiteral("S"));
    EXPECT_EQ(sentParam(kLista, "MostrarBajas").toString(), QStringLiteral("S"));
    EXPECT_EQ(sentParam(kLista, "GrupoActId").toInt(), 3);
    EXPECT_EQ(sentParam(kLista, "ProyectoId").toInt(), 17);
    EXPECT_EQ(sentParam(kLista, "CodigoProy").toString(), QStringLiteral("01.01"));
    EXPECT_EQ(sentParam(kLista, "NombreProy").toString(), QStringLiteral("GERENCIA"));
    // An emptied purchase date travels empty: the report does not require it.
    EXPECT_TRUE(sentParam(kLista, "FecCompraFin").isNull());

    // Cleared, the cost centre sends no id, code or name.
    ASSERT_EQ(emptyAndLeave(form, "edProyectoId"), QString());
    ASSERT_EQ(runAction(form, "acImprime"), QStringList());
    EXPECT_EQ(sentParam(kLista, "ProyectoId").toInt(), 0);
    EXPECT_TRUE(sentParam(kLista, "CodigoProy").isNull());
    EXPECT_TRUE(sentParam(kLista, "NombreProy").isNull());
    EXPECT_TRUE(fd::find<QLabel>(form, "lbProyectoId")->text().isEmpty());
}

// ---------------------------------------------------------------- look-ups

TEST_F(ReportTest, EachLookUpTakesAKnownCodeAndRefusesAnUnknownOne)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportView"));
    ReportLauncherForm* traslados = launcher(QStringLiteral("TfrmFixedAssetReportVtrA"));
    ASSERT_TRUE(form && traslados);
    const struct {
        ReportLauncherForm* form;
        const char* box;
        const char* label;
        const char* method;
        const char* known;
        const char* sent;   // the look-up's parameters for the known code
        qint64 id;
        const char* name;
        const char* refused;
    } cases[] = {
        {form, "dbGrupo", "lbGrupo", "TActivoFijo.getGrupoXCodigo", "ECO", "CodigoGrp=ECO", 3, "EQUIPO DE COMPUTO",
         "El Grupo especificado no fue encontrado."},
        {form, "dbCarpetaId", "lbDependencia", "TConsole.getCarpetaXCod", "ADM", "ArbolId=3|CodigoCar=ADM", 8,
         "ADMINISTRACION", "El código de Dependencia especificado no es válido"},
        {form, "dbResponsableId", "lbResponsable", "TContable.getTerceroXNit", "52100200", "NumeroNit=52100200", 40,
         "ANA PEREZ", "El Número de Identificación especificado no es válido"},
        {form, "edProyectoId", "lbProyectoId", "TContable.getProyectoXCodigo", "01.01", "CodigoProy=01.01", 17, "GERENCIA",
         "El Código de Proyecto especificado no es válido"},
        {traslados, "dbActivo", "lbActivo", "TActivoFijo.getActivoXCodigo", "AF-001", "CodigoAct=AF-001", 11,
         "PORTATIL GERENCIA", "El Activo especificado no fue encontrado."},
        {traslados, "dbCarpetaOt", "lbDependenciaO", "TConsole.getCarpetaXCod", "ADM", "ArbolId=3|CodigoCar=ADM", 8,
         "ADMINISTRACION", "El código de Dependencia especificado no es válido"},
    };
    for (const auto& c : cases) {
        auto* box = fd::find<LookupComboBox>(c.form, QLatin1String(c.box));
        auto* label = fd::find<QLabel>(c.form, QLatin1String(c.label));
        EXPECT_EQ(typeAndLeave(c.form, QLatin1String(c.box), QLatin1String(c.known)), QString()) << c.box;
        EXPECT_EQ(lastParams(QLatin1String(c.method)).join('|'), QLatin1String(c.sent)) << c.box;
        EXPECT_EQ(box->Tag(), c.id) << c.box;
        EXPECT_EQ(label->text(), QLatin1String(c.name)) << c.box;
        // Unknown: the id and the name go.
        EXPECT_EQ(typeAndLeave(c.form, QLatin1String(c.box), QStringLiteral("ZZ.9")), QString::fromUtf8(c.refused)) << c.box;
        EXPECT_EQ(box->Tag(), 0) << c.box;
        EXPECT_TRUE(label->text().isEmpty()) << c.box;
        EXPECT_EQ(emptyAndLeave(c.form, c.box), QString()) << c.box;
    }
    // A server error is the box's refusal, with the server's text; the group found
    // before goes with it.
    ASSERT_EQ(typeAndLeave(form, "dbGrupo", "ECO"), QString());
    ASSERT_EQ(fd::find<LookupComboBox>(form, "dbGrupo")->Tag(), 3);
    server.on(QStringLiteral("TActivoFijo.getGrupoXCodigo"), StandInReply::exception(QStringLiteral("Sin conexión")));
    EXPECT_EQ(typeAndLeave(form, "dbGrupo", "MUE"), QStringLiteral("Server Error: Sin conexión"));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbGrupo")->Tag(), 0);
    EXPECT_TRUE(fd::find<QLabel>(form, "lbGrupo")->text().isEmpty());
}

TEST_F(ReportTest, AnUnknownCodeStillTypedStopsTheRunWithItsMessage)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportView"));
    ASSERT_TRUE(form);
    EXPECT_FALSE(typeAndLeave(form, "dbGrupo", "ZZ").isEmpty());
    const int before = int(server.requests().size());
    EXPECT_EQ(runAction(form, "acImprime"), QStringList{"El Grupo especificado no fue encontrado."});
    for (const QString& m : sentMethods(before))
        EXPECT_NE(m, kLista);
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbGrupo"));
}

// ---------------------------------------------------------------- by ledger account

TEST_F(ReportTest, ByAccountSendsStateAndKindCutToSizeAndGoesBackToAll)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportIafV"));
    ASSERT_TRUE(form);
    auto* estado = fd::find<ImageComboBox>(form, "cbEstado");
    auto* tipo = fd::find<ImageComboBox>(form, "cbTipoBien");
    QStringList estados, tipos;
    for (int i = 0; i < estado->Items().Count(); ++i)
        estados << estado->itemText(i);
    for (int i = 0; i < tipo->Items().Count(); ++i)
        tipos << tipo->itemText(i);
    EXPECT_EQ(estados, (QStringList{"Todos", "Productos Activos", "Dados de Baja"}));
    EXPECT_EQ(tipos, (QStringList{"", "Mueble", "Inmueble"}));

    const struct {
        int estado, tipo;
        const char* sentEstado;
        const char* sentTipo;
    } cases[] = {{2, 0, "CE", "T"}, {0, 1, "TD", "M"}, {1, 2, "AC", "I"}};
    for (const auto& c : cases) {
        estado->setItemIndex(c.estado);
        tipo->setItemIndex(c.tipo);
        ASSERT_EQ(runAction(form, "acImprimir"), QStringList());
        EXPECT_EQ(sentParam(kPorCuenta, "Estado").toString(), QLatin1String(c.sentEstado));
        EXPECT_EQ(sentParam(kPorCuenta, "TipoBien").toString(), QLatin1String(c.sentTipo));
        EXPECT_EQ(estado->currentText(), QStringLiteral("Todos"));
        EXPECT_EQ(tipo->ItemIndex(), 0);
    }
    // The next run without touching them sends all.
    ASSERT_EQ(runAction(form, "acImprimir"), QStringList());
    EXPECT_EQ(sentParam(kPorCuenta, "Estado").toString(), QStringLiteral("TD"));
    EXPECT_EQ(sentParam(kPorCuenta, "TipoBien").toString(), QStringLiteral("T"));
    EXPECT_EQ(sentParam(kPorCuenta, "FecCompraini").toLongLong(), 1740787200);

    // A failed run puts them back too.
    estado->setItemIndex(2);
    server.on(kPorCuenta, StandInReply::exception(QStringLiteral("Tiempo agotado")));
    EXPECT_EQ(runAction(form, "acImprimir"), QStringList{"Server Error: Tiempo agotado"});
    EXPECT_EQ(estado->ItemIndex(), 0);
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbGrupo"));
}

TEST_F(ReportTest, ByAccountRowsGoByInventoryAccountThenNameInAViewWithoutFooter)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportIafV"));
    ASSERT_TRUE(form);
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    EXPECT_EQ(loadedDesign(form), QStringLiteral("FixedAssetReportIacV"));
    EXPECT_EQ(request(QStringLiteral("TfrmFixedAssetReportIafD"))->library, QStringLiteral("FIXEDASSETREPORT.BPL"));
    ReportResultGridForm* v = view(QStringLiteral("TfrmFixedAssetReportIafD"));
    ASSERT_TRUE(v);
    EXPECT_EQ(rowsOf(v->tbInforme(), {"CuentaInvId", "NombreAct"}),
              (QStringList{"1524.10|PORTATIL GERENCIA", "1528.05|ESCRITORIO", "1528.05|SILLA ERGONOMICA"}));
    EXPECT_FALSE(v->gvDatos()->FooterVisible());
    GridView* grid = v->gvDatos();
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, rowOf(v, "CodigoAct", "AF-002")), v->column(QStringLiteral("Marca"))),
              dm->getStyle(QStringLiteral("StateSU")));
}

// ---------------------------------------------------------------- required fields

TEST_F(ReportTest, AnEmptyRequiredFieldStopsTheRunBeforeAnythingIsSent)
{
    const struct {
        const char* cls;
        const char* emptied;
        const char* message;
    } cases[] = {
        {"TfrmFixedAssetReportKdxA", "", "No se ha especificado el Activo Fijo"},
        {"TfrmFixedAssetReportPolV", "edFechaIni", "No se ha especificado la Fecha Inicial"},
        {"TfrmFixedAssetReportPolV", "edFechaFin", "No se ha especificado la Fecha Final"},
        {"TfrmFixedAssetReportPolV", "edFechaCorte", "No se ha especificado la Fecha Corte"},
        {"TfrmFixedAssetReportVtrA", "edFechaIni", "No se ha especificado la Fecha Inicial"},
        {"TfrmFixedAssetReportVtrA", "edFechaFin", "No se ha especificado la Fecha Final"},
        {"TfrmFixedAssetReportManV", "edFechaIni", "No se ha especificado la Fecha Inicial"},
        {"TfrmFixedAssetReportManV", "edFechaFin", "No se ha especificado la Fecha Final"},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* form = launcher(QLatin1String(c.cls));
        ASSERT_TRUE(form);
        if (*c.emptied)
            fd::find<DateEdit>(form, QLatin1String(c.emptied))->clear();
        const int before = int(server.requests().size());
        for (const char* tag : {"acImprimir", "acDatos"}) {
            EXPECT_EQ(runAction(form, tag), QStringList{QString::fromUtf8(c.message)}) << c.cls << " " << c.emptied;
            EXPECT_TRUE(sentMethods(before).isEmpty()) << c.cls << " " << s(sentMethods(before).join(' '));
        }
        EXPECT_TRUE(ui.entries.empty());
        delete form;
    }
    // All three policy dates empty: the first one is told.
    ReportLauncherForm* polizas = launcher(QStringLiteral("TfrmFixedAssetReportPolV"));
    ASSERT_TRUE(polizas);
    for (const char* d : {"edFechaCorte", "edFechaFin", "edFechaIni"})
        fd::find<DateEdit>(polizas, QLatin1String(d))->clear();
    EXPECT_EQ(runAction(polizas, "acImprimir"), QStringList{"No se ha especificado la Fecha Inicial"});
}

// ---------------------------------------------------------------- history, policies, transfers

TEST_F(ReportTest, HistoryAndPoliciesShowTheirRowsWithoutLoadingTheDesign)
{
    const struct {
        const char* cls;
        const char* viewCls;
        const char* library;
        const char* method;
        const char* excel;
        const char* caption;
    } cases[] = {
        {"TfrmFixedAssetReportKdxA", "TfrmFixedAssetReportKdxD", "FIXEDASSETREPORTKDX", "TActivoFijo.getHistorialActivo",
         "Historial_Activo", "Historial del Activo"},
        {"TfrmFixedAssetReportPolV", "TfrmFixedAssetReportPolD", "FIXEDASSETREPORTPOL", "TActivoFijo.getPolizasImpr",
         "Polizas", "Informe de Pólizas"},
    };
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    for (const auto& c : cases) {
        ReportLauncherForm* form = launcher(QLatin1String(c.cls));
        ASSERT_TRUE(form);
        if (form->control(QStringLiteral("dbActivo"))) {
            ASSERT_EQ(typeAndLeave(form, "dbActivo", "AF-001"), QString());
        }
        ASSERT_EQ(runAction(form, "acDatos"), QStringList()) << c.cls;
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), 1) << c.cls;
        EXPECT_TRUE(loadedDesign(form).isEmpty()) << c.cls;
        EXPECT_EQ(request(QLatin1String(c.viewCls))->library, QLatin1String(c.library));
        EXPECT_TRUE(programsAsked().contains(QLatin1String(c.library))) << c.cls;
        ReportResultGridForm* v = view(QLatin1String(c.viewCls));
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(v->gvDatos()->recordCount(), 1);
        EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QLatin1String(c.excel) + QStringLiteral("_1.xlsx"));
        // Printing loads it.
        ASSERT_EQ(runAction(form, "acPreliminar"), QStringList());
        EXPECT_EQ(loadedDesign(form), QString::fromLatin1(c.library));
    }
    EXPECT_EQ(sentParam(QStringLiteral("TActivoFijo.getHistorialActivo"), "ActivoId").toInt(), 11);
    ReportResultGridForm* historial = view(QStringLiteral("TfrmFixedAssetReportKdxD"));
    EXPECT_FALSE(historial->column(QStringLiteral("NombreAct"))->Visible());
}

TEST_F(ReportTest, PoliciesSendTheirDatesAndTheExpiredChoice)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportPolV"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
    const QString metodo = QStringLiteral("TActivoFijo.getPolizasImpr");
    for (const bool vencidas : {false, true}) {
        fd::find<CheckBox>(form, "cbVencido")->setChecked(vencidas);
        fd::find<DateEdit>(form, "edFechaCorte")->setDate(QDateTime(QDate(2025, 2, 28), QTime()));
        ASSERT_EQ(runAction(form, "acImprimir"), QStringList());
        EXPECT_EQ(sentParam(metodo, "Vencido").toString(), vencidas ? QStringLiteral("S") : QStringLiteral("N"));
        EXPECT_EQ(sentParam(metodo, "FechaIni").toLongLong(), 1740787200);
        EXPECT_EQ(sentParam(metodo, "FechaFin").toLongLong(), 1741996800);
        EXPECT_EQ(sentParam(metodo, "FechaCorte").toLongLong(), 1740700800);
    }
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("FIXEDASSETREPORTPOL"));
}

TEST_F(ReportTest, TransfersGoByAssetDateAndTransferWithBothDependencies)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportVtrA"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
    for (const char* label : {"lbActivo", "lbGrupo", "lbDependenciaO", "lbDependenciaD"})
        EXPECT_TRUE(fd::find<QLabel>(form, label)->text().isEmpty()) << label;
    ASSERT_EQ(typeAndLeave(form, "dbCarpetaOt", "ADM"), QString());
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    const QString metodo = QStringLiteral("TActivoFijo.getTrasladosActivosImpr");
    EXPECT_EQ(sentParam(metodo, "CarpetaOId").toInt(), 8);
    EXPECT_EQ(sentParam(metodo, "CarpetaId").toInt(), 0);
    EXPECT_EQ(loadedDesign(form), QStringLiteral("FixedAssetReportVtrA"));
    ReportResultGridForm* v = view(QStringLiteral("TfrmFixedAssetReportDtrA"));
    ASSERT_TRUE(v);
    EXPECT_EQ(rowsOf(v->tbInforme(), {"ActivoId", "TrasladoId"}), (QStringList{"11|2", "11|4", "12|9"}));
    EXPECT_EQ(v->spec().excelName, QStringLiteral("Inf. Traslados Activos_Fijos"));
    EXPECT_EQ(v->Caption(), QStringLiteral("Informe de Traslado de Activos Fijos "));
}

// ---------------------------------------------------------------- outputs and rights

TEST_F(ReportTest, EachTagGivesItsOutputAndAFailedRunPrintsNothing)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportView"));
    ASSERT_TRUE(form);
    using Kind = report::RecordingReportUi::Kind;
    const struct {
        const char* action;
        std::optional<Kind> kind;
    } cases[] = {{"acImprimir", Kind::Print}, {"acPreliminar", Kind::Preview}, {"acImprime", Kind::Preview},
                 {"acDiseno", Kind::Design}, {"acDatos", std::nullopt}};
    for (const auto& c : cases) {
        ui.entries.clear();
        ASSERT_EQ(runAction(form, c.action), QStringList()) << c.action;
        if (c.kind) {
            ASSERT_EQ(ui.entries.size(), 1u) << c.action;
            EXPECT_EQ(ui.entries.front().kind, *c.kind) << c.action;
            EXPECT_EQ(ui.entries.front().design, QStringLiteral("AFFixedAssetReport")) << c.action;
        } else {
            EXPECT_TRUE(ui.entries.empty()) << c.action;
            EXPECT_TRUE(view(QStringLiteral("TfrmFixedAssetReportData")));
        }
        EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbGrupo")) << c.action;
    }
    // A design that names a field the rows lack cannot be prepared: told, nothing printed.
    QDir(folder.path()).mkpath(QStringLiteral("Reportes"));
    QFile bad(folder.filePath(QStringLiteral("Reportes/AFFixedAssetReport.qrep")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(R"(<report><band type="MasterData" height="5" dataset="Informe"><memo x="0" y="0" w="50" h="5">)"
              R"([Informe."NoExiste"]</memo></band></report>)");
    bad.close();
    ui.entries.clear();
    EXPECT_FALSE(runAction(form, "acImprimir").isEmpty());
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbGrupo"));
    bad.remove();

    // The server refuses: its text is shown, nothing prints, the focus is back.
    ui.entries.clear();
    server.on(kLista, StandInReply::exception(QStringLiteral("Base de datos no disponible")));
    EXPECT_EQ(runAction(form, "acImprimir"), QStringList{"Server Error: Base de datos no disponible"});
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbGrupo"));
}

TEST_F(ReportTest, TheDesignerNeedsTheDesignRightOnTheReportsOwnProgram)
{
    const struct {
        const char* cls;
        const char* program;
    } cases[] = {{"TfrmFixedAssetReportView", "FixedAssetReport.BPL"}, {"TfrmFixedAssetReportIafV", "FixedAssetReport.BPL"},
                 {"TfrmFixedAssetReportKdxA", "FIXEDASSETREPORTKDX"},  {"TfrmFixedAssetReportLiqV", "FIXEDASSETREPORTLIQ"},
                 {"TfrmFixedAssetReportManV", "FixedAssetReport.BPL"}, {"TfrmFixedAssetReportPolV", "FIXEDASSETREPORTPOL"},
                 {"TfrmFixedAssetReportVtrA", "FixedAssetReport.BPL"}};
    reply(QStringLiteral("TActivoFijo.getPeriodosLiq"), Reply().table("result", {"PeriodoId:I"}, {{202503}}).json());
    for (const auto& c : cases) {
        // The right on another program of the module leaves the designer out.
        designOnlyOn(QStringLiteral("FIXEDASSETREPORTXXX"));
        ReportLauncherForm* without = launcher(QLatin1String(c.cls));
        ASSERT_TRUE(without);
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getPermisosPrg")),
                  QStringList{QStringLiteral("CodigoProg=") + QLatin1String(c.program)}) << c.cls;
        EXPECT_FALSE(action(without, "acDiseno")->isEnabled()) << c.cls;
        EXPECT_FALSE(run(without, "acDiseno")) << c.cls;
        EXPECT_TRUE(action(without, "acPreliminar")->isEnabled()) << c.cls;
        delete without;
        designOnlyOn(QLatin1String(c.program));
        ReportLauncherForm* with = launcher(QLatin1String(c.cls));
        ASSERT_TRUE(with);
        EXPECT_TRUE(action(with, "acDiseno")->isEnabled()) << c.cls;
        delete with;
    }
}

// ---------------------------------------------------------------- the view's lifetime

TEST_F(ReportTest, ASecondRunRefreshesTheViewAndTheViewOutlivesItsForm)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmFixedAssetReportView"));
    ASSERT_TRUE(form);
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    QPointer<ReportResultGridForm> v = view(QStringLiteral("TfrmFixedAssetReportData"));
    ASSERT_TRUE(v);
    GridView* grid = v->gvDatos();
    EXPECT_EQ(grid->recordCount(), 3);

    rows(QStringLiteral("getActivosFijosImpr"), kActivoCols, {activo("AF-009", "NEVERA", "AC", 900000, 0, 100000)});
    ASSERT_EQ(runAction(form, "acPreliminar"), QStringList());
    EXPECT_EQ(grid->recordCount(), 1);
    EXPECT_EQ(grid->footerText(v->column(QStringLiteral("ValorCompra"))), QStringLiteral("900,000.00"));

    // The parameter form closes first: its rows go with it, and the view goes on with
    // what it showed, never with freed rows.
    delete form;
    fd::processEvents();
    ASSERT_TRUE(v);
    EXPECT_EQ(grid->recordCount(), 1);
    EXPECT_EQ(grid->cellText(0, v->column(QStringLiteral("NombreAct"))), QStringLiteral("NEVERA"));
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Activos_Fijos_1.xlsx"));
}

} // namespace
} // namespace fartest
