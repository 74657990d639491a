// The objection reports against the stand-in: the typed invoices checked before any
// call, the one parameter record each run sends (an emptied box sends nothing), the
// layouts' order and designs, the invoice number made of its type and number, the kinds
// with their methods, designs, design right and views, and the views' text files.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/objectionreport/ObjectionInvoices.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QToolButton>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

QVariantMap sent(const StandInRequest& r)
{
    const QList<QVariantMap> rows = fd::tableRows(r.param(QStringLiteral("Params")));
    return rows.size() == 1 ? rows.first() : QVariantMap();
}

const QStringList kGlosaCols{"GlosaId:I",  "FechaGls:D",  "RadicaId:I",   "TipoDocId:S4", "Documento:I", "FechaDoc:D",
                             "EntidadId:I", "CodigoFdo",  "NombreFdo",    "ContratoId:I", "ContratoNro", "Descripcion",
                             "ValorGlosa:C", "SaldoGlosa:C", "NombreEstd", "CausaEstNov",  "EstadoNov",   "Factura:S20"};

QVariantList glosa(int id, int entidad, int contrato, int dia, const char* tipo, int documento, const char* causa,
                   const char* descripcion = "GLOSA")
{
    return {id, naive::dateTime(2024, 3, dia), 9, tipo, documento, naive::dateTime(2024, 2, 1), entidad, "EPS", "SALUD",
            contrato, "C-1", descripcion, 1000.0, 1000.0, "ABIERTA", causa, "AC", "F-SERVIDOR"};
}

class ObjectionReports : public moduletest::ModuleFixture {
protected:
    ObjectionReports() : ModuleFixture(QStringLiteral("OBJECTIONREPORT.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        report::ReportUi::setInstance(&ui);
        reply("THospitalInf.getListaGlosasImpr",
              Reply()
                  .table("result", kGlosaCols,
                         {glosa(3, 2, 1, 5, "FV", 30, "B"), glosa(1, 1, 2, 4, "FV", 1234, "A"), glosa(2, 1, 1, 6, "", 20, "A"),
                          glosa(4, 1, 1, 4, "FV", 10, "C")})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
        const QStringList gli{"NumeroNit", "NombreTerc", "TipoDocId:S4", "Documento:I", "Descripcion", "ValorGlosaIni:C"};
        const QByteArray kinds = Reply()
                                     .table("result", gli, {{"800", "EPS UNO", "FV", 7, "PRIMERA\nLINEA", 10.0},
                                                            {"801", "EPS DOS", "FV", 8, "SEGUNDA\tCOLUMNA", 20.0}})
                                     .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                     .json();
        for (const char* m : {"THospitalInf.getInformeGlosasIniciales", "THospitalInf.getInformeFactuGlosas",
                              "THospitalInf.getInformeFactuGlosasSaldos"})
            reply(QLatin1String(m), kinds);
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    ReportLauncherForm* launcher(const char* cls, const QStringList& lines = {})
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(QLatin1String(cls), lines));
        EXPECT_TRUE(f) << cls << ": " << messages.texts().join('\n').toStdString();
        return f;
    }
    QStringList run(ReportLauncherForm* form, const char* actionName)
    {
        messages.clear();
        fd::trigger(form, QString::fromLatin1(actionName));
        return messages.texts();
    }
    ReportResultGridForm* view(const char* cls)
    {
        const fd::TestShell::Request* r = request(QLatin1String(cls));
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }
    static void type(ReportLauncherForm* form, const char* name, const QString& text)
    {
        DataEditor* ed = form->editor(QLatin1String(name));
        ed->setEditValue(text);
        ed->setEditModified(true);
        ed->postEditValue();
    }

    report::RecordingReportUi ui;
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST(ObjectionInvoices, TheTypedInvoicesNeedTheirTypeEndInADigitAndHoldOnlyNumbers)
{
    const struct {
        const char* tipo;
        const char* facturas;
        const char* message;
    } cases[] = {
        {"", "", ""},
        {"FV", "", "Debe Especificar al menos una Factura"},
        {"", "12,13", "Debe Especificar el Tipo de Factura"},
        {"FV", "12,13,", "Existe un Caracter que no es Númerico al Final del Campo Facturas"},
        {"FV", "12,13", ""},
        {"FV", "12;13-20\n14 15", ""},
        {"FV", "12') OR 1=1 --1", "El campo Facturas solo admite números separados por comas, punto y coma, guiones o saltos de línea"},
        {"FV", "1٣", "Existe un Caracter que no es Númerico al Final del Campo Facturas"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ObjectionInvoices::refusal(QString::fromUtf8(c.tipo), QString::fromUtf8(c.facturas)), QString::fromUtf8(c.message))
            << c.facturas;
}

TEST_F(ObjectionReports, TheListRunsOnItsRecordOrdersByLayoutAndNamesInvoices)
{
    ReportLauncherForm* form = launcher("TfrmObjectionReportView");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Relación de Glosas"));
    EXPECT_EQ(form->edFechaIni->Date().date(), naive::today().date().addDays(-7));
    EXPECT_EQ(form->edFechaFin->Date().date(), naive::today().date());

    // Refused before anything is sent.
    reply("TContable.getTiposDocumento", Reply().table("result", {"NombreTDoc"}, {{"FACTURA DE VENTA"}}).json());
    type(form, "EdTipodocId", QStringLiteral("FV"));
    EXPECT_EQ(run(form, "acPreliminar"), QStringList{"Debe Especificar al menos una Factura"});
    type(form, "edFacturas", QStringLiteral("12,13,"));
    EXPECT_EQ(run(form, "acPreliminar"), QStringList{"Existe un Caracter que no es Númerico al Final del Campo Facturas"});
    EXPECT_EQ(calls(QStringLiteral("THospitalInf.getListaGlosasImpr")).size(), 0);

    type(form, "edFacturas", QStringLiteral("12,13"));
    const struct {
        int layout;
        QList<int> order;
        const char* design;
    } cases[] = {// by insurer, contract, date, objection and invoice
               {0, {4, 2, 1, 3}, "OBJECTIONREPORTGLO1"},
               // by state cause, state, objection ...
               {1, {1, 2, 3, 4}, "OBJECTIONREPORTGLO2"},
               // as the server sent them
               {2, {3, 1, 2, 4}, "OBJECTIONREPORTGLO3"}};
    for (const auto& c : cases) {
        fd::find<ImageComboBox>(form, "cbFormato")->setItemIndex(c.layout);
        ASSERT_EQ(run(form, "acPreliminar"), QStringList()) << c.layout;
        const QVariantMap p = sent(calls(QStringLiteral("THospitalInf.getListaGlosasImpr")).last());
        EXPECT_EQ(p.value("Formato").toInt(), c.layout + 1);
        EXPECT_EQ(p.value("Facturas").toString(), QStringLiteral("12,13"));
        EXPECT_EQ(p.value("TipoDocId").toString(), QStringLiteral("FV"));
        EXPECT_EQ(ui.entries.back().design, QLatin1String(c.design));
        QList<int> ids;
        TClientDataSet* rows = form->tbInforme();
        for (rows->First(); !rows->Eof(); rows->Next())
            ids << rows->FieldByName(QStringLiteral("GlosaId"))->AsInteger();
        EXPECT_EQ(ids, c.order) << c.layout;
    }
    TClientDataSet* rows = form->tbInforme();
    ASSERT_TRUE(rows->Locate(QStringLiteral("GlosaId"), 1));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Factura"))->AsString(), QStringLiteral("FV1234"));
    ASSERT_TRUE(rows->Locate(QStringLiteral("GlosaId"), 2));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Factura"))->AsString(), QStringLiteral("F-SERVIDOR"));
    QStringList names;
    for (const auto& slot : form->dmPrint->frInforme->dataSets())
        names << slot->userName();
    EXPECT_EQ(names, (QStringList{"Informe", "Empresa", "Params"}));

    // Boxes emptied since the last run send nothing, not the earlier values.
    type(form, "EdTipodocId", QString());
    type(form, "edFacturas", QString());
    ASSERT_EQ(run(form, "acPreliminar"), QStringList());
    const QVariantMap p = sent(calls(QStringLiteral("THospitalInf.getListaGlosasImpr")).last());
    EXPECT_EQ(p.value("Facturas").toString(), QString());
    EXPECT_EQ(p.value("TipoDocId").toString(), QString());
    EXPECT_EQ(p.value("Estado").toString(), QString());

    // The data view, titled by the layout.
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmObjectionReportData");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->Caption(), QStringLiteral("Formato Detallado de Glosas"));
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Glosas_1.xlsx"));
}

TEST_F(ObjectionReports, AChosenStateBringsItsCausesAndBothAreSent)
{
    ReportLauncherForm* form = launcher("TfrmObjectionReportView");
    ASSERT_TRUE(form);
    reply("THospital.getCausaEstado", Reply().table("result", {"CausaEst:S4", "NombreEstd"}, {{"CONC", "CONCILIADA"}, {"LEV", "LEVANTADA"}}).json());
    fd::find<ImageComboBox>(form, "cbEstado")->setItemIndex(1);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getCausaEstado")), (QStringList{"GrupoId=GD", "Estado=CE"}));
    auto* causa = fd::find<ImageComboBox>(form, "cbCausaEstado");
    ASSERT_EQ(causa->Items().Count(), 2);
    causa->setItemIndex(1);
    ASSERT_EQ(run(form, "acPreliminar"), QStringList());
    const QVariantMap p = sent(calls(QStringLiteral("THospitalInf.getListaGlosasImpr")).last());
    EXPECT_EQ(p.value("Estado").toString(), QStringLiteral("CE"));
    EXPECT_EQ(p.value("CausaEstado").toString(), QStringLiteral("LEV"));

    // Another state whose reply names no causes offers none: not those of the state before.
    reply("THospital.getCausaEstado", Reply().value("Total", 0).json());
    fd::find<ImageComboBox>(form, "cbEstado")->setItemIndex(0);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getCausaEstado")), (QStringList{"GrupoId=GD", "Estado=AC"}));
    EXPECT_EQ(causa->Items().Count(), 0);
}

TEST_F(ObjectionReports, EachKindHasItsCaptionMethodDesignAndView)
{
    const struct {
        const char* kind;
        bool saldos;
        const char* caption;
        const char* method;
        const char* view;
        const char* viewCaption;
    } cases[] = {
        {"GLA", false, "Informe de Glosas Acumuladas Abiertas", "THospitalInf.getInformeGlosasIniciales", "TfrmObjectionReportGlID",
         "Informe de Glosas Acumuladas Abiertas"},
        {"GLC", false, "Informe de Glosas Acumuladas Cerradas", "THospitalInf.getInformeGlosasIniciales", "TfrmObjectionReportGlID",
         "Informe de Glosas Acumuladas Cerradas"},
        {"GLF", false, "Facturación Cartera y Glosas", "THospitalInf.getInformeFactuGlosas", "TfrmObjectionReportGlfD",
         "Informe de Facturación, Cartera y Glosas"},
        {"GLF", true, "Facturación Cartera y Glosas", "THospitalInf.getInformeFactuGlosasSaldos", "TfrmObjectionReportGlfD",
         "Informe de Facturación, Cartera y Glosas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        ReportLauncherForm* form = launcher("TfrmObjectionReportGlfV", {QStringLiteral("Informe=") + QLatin1String(c.kind)});
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(form->acDiseno->hasExecuteHandler());
        fd::find<CheckBox>(form, "cbSaldos")->setChecked(c.saldos);
        const int before = calls(QLatin1String(c.method)).size();
        ASSERT_EQ(run(form, "acPreliminar"), QStringList());
        ASSERT_EQ(calls(QLatin1String(c.method)).size(), before + 1);
        EXPECT_EQ(sent(calls(QLatin1String(c.method)).last()).value("Informe").toString(), QLatin1String(c.kind));
        EXPECT_EQ(ui.entries.back().design, QStringLiteral("OBJECTIONREPORTG") + QLatin1String(c.kind));
        ASSERT_EQ(run(form, "acDatos"), QStringList());
        ReportResultGridForm* v = view(c.view);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Caption(), QString::fromUtf8(c.viewCaption));
    }
}

TEST_F(ObjectionReports, TheKindsNeedBothDatesAndTheirDesignNeedsTheKindsRight)
{
    // The design right of a kind is "RUN" on its own program: "DSG" alone does not give it.
    permisos(QStringLiteral("DSG=S"));
    ReportLauncherForm* form = launcher("TfrmObjectionReportGlfV", {QStringLiteral("Informe=GLI")});
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->acDiseno->hasExecuteHandler());
    form->edFechaIni->clear();
    EXPECT_EQ(run(form, "acPreliminar"), QStringList{"La fecha inicial es obligatoria"});
    form->edFechaIni->setDate(naive::today());
    form->edFechaFin->clear();
    EXPECT_EQ(run(form, "acPreliminar"), QStringList{"La fecha final es obligatoria"});
    EXPECT_EQ(calls(QStringLiteral("THospitalInf.getInformeGlosasIniciales")).size(), 0);
}

TEST_F(ObjectionReports, TheKindsViewWritesItsRowsAsTabSeparatedText)
{
    ReportLauncherForm* form = launcher("TfrmObjectionReportGlfV", {QStringLiteral("Informe=GLI")});
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    auto* v = view("TfrmObjectionReportGlID");
    ASSERT_TRUE(v);
    // Both outputs are entries of the bar's menu "Herramientas", not buttons of their own.
    auto* tools = fd::find<QToolButton>(v, "btHerramientas");
    ASSERT_TRUE(tools);
    EXPECT_EQ(tools->text(), QStringLiteral("Herramientas"));
    ASSERT_TRUE(tools->defaultAction() && tools->defaultAction()->menu());
    QStringList entries;
    for (QAction* a : tools->defaultAction()->menu()->actions())
        entries << a->text();
    EXPECT_EQ(entries, (QStringList{"Copiar a Excel", "Descargar en Archivo (csv)"}));
    for (QAction* a : v->tbMenu->actions())
        EXPECT_TRUE(a->objectName() != QLatin1String("acExcel") && a->objectName() != QLatin1String("acArchivo"))
            << a->objectName().toStdString();
    TClientDataSet* rows = v->tbInforme();
    rows->Last();
    ASSERT_TRUE(fd::trigger(v, QStringLiteral("acArchivo")));
    ASSERT_FALSE(desktop.revealed.isEmpty());
    const QString path = desktop.revealed.last();
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("Inf_Glosas_1.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    ASSERT_GE(lines.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(lines[i].endsWith("\t\r")) << lines[i].toStdString();
    EXPECT_TRUE(lines[0].startsWith("Nit Entidad\tEntidad\t"));
    EXPECT_TRUE(lines[1].contains("PRIMERA LINEA\t"));
    EXPECT_TRUE(lines[2].contains("SEGUNDA COLUMNA\t"));
    // The row the user was on.
    EXPECT_EQ(rows->RecNo(), 2);
}

} // namespace

namespace {

TEST_F(ObjectionReports, TheViewFollowsLaterRunsAndKeepsItsRowsWhenTheFormCloses)
{
    ReportLauncherForm* form = launcher("TfrmObjectionReportGlfV", {QStringLiteral("Informe=GLA")});
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    QPointer<ReportResultGridForm> v = view("TfrmObjectionReportGlID");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->recordCount(), 2);

    // A later run reloads the rows the open view shows.
    reply("THospitalInf.getInformeGlosasIniciales",
          Reply()
              .table("result", {"NumeroNit", "NombreTerc", "Descripcion"}, {{"800", "EPS UNO", "UNA SOLA"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
              .json());
    ASSERT_EQ(run(form, "acPreliminar"), QStringList());
    EXPECT_EQ(v->gvDatos()->recordCount(), 1);

    // The parameter form closed: the view keeps its rows and still writes them.
    form->close();
    fd::processEvents();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->recordCount(), 1);
    ASSERT_TRUE(fd::trigger(v, QStringLiteral("acArchivo")));
    EXPECT_TRUE(desktop.revealed.last().endsWith(QStringLiteral("Inf_Glosas_1.csv")));
}

// The objections list designs with "DSG" on the module's program; a kind designs with
// "RUN" on its own program, "OBJECTIONREPORT" followed by the kind. Refused, the design
// action has no handler.
TEST_F(ObjectionReports, TheDesignActionFollowsTheRightEachFormNames)
{
    struct Case {
        const char* form;
        const char* kind;   // "" = no "Informe=" line
        const char* program;
        const char* refused;
    };
    const Case cases[] = {
        {"TfrmObjectionReportView", "", "OBJECTIONREPORT.BPL", "RUN=S,DSG=N"},
        {"TfrmObjectionReportGlfV", "GLF", "OBJECTIONREPORTGLF", "RUN=N,DSG=S"},
        {"TfrmObjectionReportGlfV", "GLC", "OBJECTIONREPORTGLC", "RUN=N,DSG=S"},
    };
    ManualClock clock(naive::dateTime(2024, 3, 15, 10, 0));
    ScopedClock scoped(clock);
    for (const Case& c : cases)
        for (const bool granted : {true, false}) {
            // The options of a program are kept a minute: each run asks them afresh.
            clock.advanceSecs(180);
            server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QLatin1String(c.program)}},
                      StandInReply::value(granted ? QStringLiteral("RUN=S,DSG=S") : QLatin1String(c.refused)));
            const QString kind = QLatin1String(c.kind);
            ReportLauncherForm* form =
                launcher(c.form, kind.isEmpty() ? QStringList() : QStringList{QStringLiteral("Informe=") + kind});
            ASSERT_TRUE(form) << c.form;
            EXPECT_EQ(form->FCodigoProg, QLatin1String(c.program)) << c.form << ' ' << c.kind;
            EXPECT_EQ(form->acDiseno->hasExecuteHandler(), granted) << c.form << ' ' << c.kind;
            form->Close();
        }
}

} // namespace
