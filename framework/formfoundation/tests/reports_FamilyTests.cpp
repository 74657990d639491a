// The report family against the stand-in, on one small report of each family: a health
// report (look-ups with their names, the session's site, the variant's program, an
// edited parameter record) and a stock report (code ranges, check lists, a fresh
// record, the button previewing). The checks that refuse a run send nothing; a run
// sends exactly the report's parameters and prints, previews or opens the data view,
// which stays correct across a second run and after its parameter form is gone; a view
// may open without the design, draw its rows by their state, and a choice may go back to
// its first item after every run.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolBar>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

// ---------------------------------------------------------------- a health report

ModuleData* muertesData(QObject* owner)
{
    return new ModuleData(owner, {{"tbParams",
                                   {{"FechaIni", ftDateTime},
                                    {"FechaFin", ftDateTime},
                                    {"Formato", ftString, 1},
                                    {"SedeId", ftInteger},
                                    {"EntidadId", ftInteger},
                                    {"CodigoSede", ftString, 10},
                                    {"NombreSede", ftString, 60}}},
                                  {"tbInformeFld", {{"Estancia", ftString, 20}, {"OrdenId", ftInteger}}}});
}

CodeCheck sedeCheck()
{
    return CodeCheck{.objectName = "dbSedeId",
                     .method = "getSedeXCodigo",
                     .params = {{.src = CodeCheckParam::Text, .name = "CodigoSede"}},
                     .refusals = {{.kind = CodeRefusal::NoRow, .message = "El código de sede especificado no fue encontrado"}},
                     .tagField = "SedeId",
                     .labelField = "NombreSede"};
}

const ReportSpec kMuertes{
    .formClass = "TfrmReportTestMueV",
    .caption = "Salidas sin Vida",
    .title = " Salidas sin Vida ",
    .module = "TESTREPORTS",
    .program = ReportProgram::Variant,
    .dataModule = muertesData,
    // This member checks no date: an empty one keeps the last run's value.
    .dates = {.preset = DatePreset::LastWeek, .send = DateSend::WhenSet, .fromMissing = "", .toMissing = ""},
    .fields = {{.objectName = "dbSedeId",
                .label = "Sede :",
                .field = "SedeId",
                .lookup = "BuscarSede",
                .check = sedeCheck(),
                .codeField = "CodigoSede",
                .nameField = "NombreSede",
                .sessionSite = true},
               {.objectName = "dbEntidadId",
                .label = "Entidad :",
                .field = "EntidadId",
                .lookup = "BuscarEntidad",
                .check = CodeCheck{.objectName = "dbEntidadId",
                                   .method = "getEntidadXCodigo",
                                   .params = {{.src = CodeCheckParam::Text, .name = "CodigoFdo"}},
                                   .refusals = {{.kind = CodeRefusal::NoRow,
                                                 .message = "El código de Aseguradora especificado no fue encontrado"}},
                                   .tagField = "FondoId",
                                   .labelField = "NombreFdo"}}},
    .constants = {{"Formato", "1"}},
    .paramsRow = ParamsRow::Edited,
    .query = {.method = "getSalidasSinVida", .values = {"Meses", "Dias"}, .index = "NombreBen", .numberField = "OrdenId"},
    .print = {.code = "TESTREPORTSMUER"},
    .result = {.formClass = "TfrmReportTestMueD"},
    .verifyOnExits = false,
    .computeRow =
        [](ReportLauncherForm&, TClientDataSet& row) {
            row.FieldByName("Estancia")->SetAsString(row.FieldByName("TiempoPerm")->AsInteger() < 2880
                                                         ? "Menor a 48 Horas"
                                                         : "Mayor a 48 Horas");
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kMuertes);

const ReportGridSpec kMuertesData{
    .formClass = "TfrmReportTestMueD",
    .caption = "Salidas sin Vida",
    .columns = {{.field = "OrdenId", .caption = "#"},
                {.field = "NombreBen", .caption = "Paciente"},
                {.field = "Estancia", .caption = "Estancia"},
                {.field = "IngresoId", .caption = "Ingreso"}},
    .excelName = "Registros",
    .links = {{.column = "IngresoId",
               .library = "TESTDOCS.BPL",
               .formClass = "TfrmReportTestDoc",
               .lines = {{"IngresoId", "IngresoId"}}}},
};
QUORLA_REGISTER_REPORT_GRID(kMuertesData);

// The document a link opens.
class TfrmReportTestDoc : public TfrmBase {
public:
    using TfrmBase::TfrmBase;
};
QUORLA_REGISTER_FORM(TfrmReportTestDoc);

// ---------------------------------------------------------------- a stock report

ModuleData* stockData(QObject* owner)
{
    return new ModuleData(owner, {{"tbParams",
                                   {{"FechaIni", ftDateTime},
                                    {"FechaFin", ftDateTime},
                                    {"ProdIni", ftString, 20},
                                    {"ProdFin", ftString, 30},
                                    {"Bodegas", ftString, 6},
                                    {"NomBodegas", ftString, 250},
                                    {"Impuestos", ftString, 100},
                                    {"Resumido", ftString, 1},
                                    {"FechaCorte", ftDateTime}}}});
}

const ReportSpec kExistencias{
    .formClass = "TfrmReportTestView",
    .caption = "Existencias",
    .title = " Existencias ",
    .module = "TESTSTOCK",
    .runRule = fixedRule("TESTSTOCKEXI", "RUN"),
    .dataModule = stockData,
    .dates = {.fromLabel = "Fecha Inicial :",
              .toLabel = "Fecha Final :",
              .send = DateSend::Day,
              .orderMessage = "La Fecha Final debe ser mayor que la Inicial"},
    .fields = {{.objectName = "edProdIni", .kind = ReportFieldKind::Text, .label = "Producto Inicial :", .field = "ProdIni"},
               {.objectName = "edProdFin",
                .kind = ReportFieldKind::Text,
                .label = "Producto Final :",
                .field = "ProdFin",
                .rangeFrom = "edProdIni"},
               {.objectName = "edBodega",
                .kind = ReportFieldKind::CheckList,
                .label = "Bodega(s) :",
                .field = "Bodegas",
                .source = {.dataset = "tbBodegas", .descFields = {"CodigoBod", "NombreBod"}, .valueField = "CodigoBod", .tagField = "BodegaId"},
                .listValue = ListValue::Tags,
                .namesField = "NomBodegas",
                .emptyText = "Todas las Bodegas"},
               {.objectName = "cbImpuestoId",
                .kind = ReportFieldKind::CheckList,
                .label = "Impuestos :",
                .field = "Impuestos",
                .items = {{"RETICA", "Retención ICA"}, {"RET'X", "Retención X"}, {"RENTA", "Renta"}},
                .shape = CodeListShape::Quoted,
                .requiredMessage = "No se ha seleccionado ningún impuesto para generar el Informe"},
               {.objectName = "edResumido", .kind = ReportFieldKind::Check, .label = "Resumido", .field = "Resumido"},
               {.objectName = "edFechaCorte",
                .kind = ReportFieldKind::Date,
                .label = "Fecha de Corte :",
                .field = "FechaCorte",
                .preset = DatePreset::Today}},
    .query = {.method = "getInformeExistencias",
              .serverClass = "TInventar",
              .fieldsTemplate = "",
              .sides = {{"salidas", "tbSalidas"}},
              .index = "CodigoProd"},
    .print = {.code = "TESTSTOCKPROD"},
    .result = {.formClass = "TfrmReportTestData",
               .objects = {{"Informe", "tbInforme"}, {"Params", "tbParams"}, {"Empresa", "tbEmpresa"}}},
    .mainButton = MainButton::Preview,
    .afterCreate =
        [](ReportLauncherForm& f) {
            TTCPClientCall call(f.svrCont(), "getBodegasTipoDocs", "TInventar");
            call->getDataSet(f.dataset("tbBodegas"), nullptr, "Bodegas", true);
        },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kExistencias);

const ReportGridSpec kExistenciasData{
    .formClass = "TfrmReportTestData",
    .caption = "Existencias",
    .columns = {{.field = "NombreBod", .caption = "Bodega", .hidden = true, .groupIndex = 0},
                {.field = "CodigoProd", .caption = "Código", .band = 1},
                {.field = "NombreProd", .caption = "Producto", .band = 1},
                {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Activo"}}, .band = 1},
                {.field = "Cantidad",
                 .caption = "Cantidad",
                 .band = 2,
                 .footer = ReportSummary::Sum,
                 .groupFooter = ReportSummary::Sum,
                 .groupRow = ReportSummary::Sum,
                 .groupFormat = kReportPlainSum,
                 .filtering = false}},
    .bands = {{.caption = "Existencias"}, {.caption = "Producto", .parent = 0}, {.caption = "Saldo", .parent = 0}},
    .excelName = "Informe_Existencias",
};
QUORLA_REGISTER_REPORT_GRID(kExistenciasData);

// A view whose tool bar stays on it.
const ReportGridSpec kBarraPropiaData{
    .formClass = "TfrmReportTestBarD",
    .caption = "Barra Propia",
    .columns = {{.field = "IngresoId", .caption = "Ingreso"}},
    .excelName = "Registros",
    .mergeBar = false,
};
QUORLA_REGISTER_REPORT_GRID(kBarraPropiaData);

// ---------------------------------------------------------------- a report whose view needs no design

// The by-state report: its data view shows the rows alone, its choice goes back to all
// after every run, and disposed rows are drawn apart.
const ReportSpec kPorEstado{
    .formClass = "TfrmReportTestEstV",
    .caption = "Por Estado",
    .title = " Por Estado ",
    .module = "TESTREPORTS",
    .dataModule = muertesData,
    .dates = {.shown = false},
    .fields = {{.objectName = "cbFormato",
                .kind = ReportFieldKind::Choice,
                .label = "Estado :",
                .field = "Formato",
                .items = {{"T", "Todos"}, {"B", "Dados de Baja"}}}},
    .query = {.method = "getPorEstado"},
    .print = {.code = "TESTREPORTSEST", .forData = false},
    .result = {.formClass = "TfrmReportTestEstD"},
    .afterAnyRun =
        [](ReportLauncherForm& f) { static_cast<ImageComboBox*>(f.control("cbFormato"))->setItemIndex(0); },
};
QUORLA_REGISTER_REPORT_LAUNCHER(kPorEstado);

const ReportGridSpec kPorEstadoData{
    .formClass = "TfrmReportTestEstD",
    .caption = "Por Estado",
    .columns = {{.field = "IngresoId", .caption = "Ingreso"}, {.field = "Estado", .caption = "Estado"}},
    .links = {{.column = "IngresoId", .library = "TESTDOCS.BPL", .formClass = "TfrmReportTestDoc",
               .lines = {{"IngresoId", "IngresoId"}}}},
    .stateStyles = {{"CE", "StateSU"}},
};
QUORLA_REGISTER_REPORT_GRID(kPorEstadoData);

// ---------------------------------------------------------------- the fixture

// The one record sent as "Params": its fields in the order sent, each with its value.
QList<std::pair<QString, QVariant>> sentParams(const StandInRequest& r)
{
    const QJsonObject t = QJsonDocument::fromJson(r.param(QStringLiteral("Params")).toUtf8()).object();
    const QJsonArray cols = t.value(QStringLiteral("table")).toArray();
    const QJsonArray rows = t.value(QStringLiteral("data")).toArray();
    QList<std::pair<QString, QVariant>> out;
    if (rows.size() != 1)
        return out;
    const QJsonArray row = rows.first().toArray();
    for (int i = 0; i < cols.size(); ++i)
        out.append({cols.at(i).toArray().at(0).toString(), row.at(i).toVariant()});
    return out;
}

QVariant sentParam(const StandInRequest& r, const QString& name)
{
    for (const auto& [field, value] : sentParams(r))
        if (field == name)
            return value;
    return QVariant(QStringLiteral("<absent>"));
}

qint64 secs(const QDate& d)
{
    return naive::toUnixSeconds(naive::dateTime(d));
}

class ReportFamilyTest : public moduletest::ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
        // The work place of the session: site 4.
        TClientDataSet* prm = dm->tbSessionPrm;
        prm->Close();
        prm->FieldDefs().Clear();
        prm->FieldDefs().Add(QStringLiteral("SedeId"), ftInteger);
        prm->FieldDefs().Add(QStringLiteral("CodigoSede"), ftString, 10);
        prm->FieldDefs().Add(QStringLiteral("NombreSede"), ftString, 60);
        prm->CreateDataSet();
        prm->AppendRecord({4, QStringLiteral("S01"), QStringLiteral("NORTE")});
        report::ReportUi::setInstance(&ui);
        reply("THospital.getSedeXCodigo", Reply().table("result", {"SedeId:I", "CodigoSede", "NombreSede"}, {}).json());
        reply("THospitalInf.getSalidasSinVida",
              Reply()
                  .table("result", {"IngresoId:I", "NombreBen", "TiempoPerm:I"},
                         {{11, "ZAPATA LUIS", 2879}, {12, "ARIAS ANA", 2880}, {0, "BOTERO EVA", 10}})
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .value("Meses", QStringLiteral("3"))
                  .json());
        reply("TInventar.getBodegasTipoDocs",
              Reply()
                  .table("Bodegas", {"BodegaId:I", "CodigoBod:S10", "NombreBod"},
                         {{3, "B03", "CENTRAL"}, {12, "B12", "NORTE"}, {40, "B40", "SUR"}})
                  .json());
        stock({{"B03 - CENTRAL", "P1", "JERINGA", "AC", 2.5}, {"B03 - CENTRAL", "P2", "GASA", "IN", 4.0}});
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    void stock(const QList<QVariantList>& rows)
    {
        reply("TInventar.getInformeExistencias",
              Reply()
                  .table("result", {"NombreBod", "CodigoProd:S20", "NombreProd", "Estado:S2", "Cantidad:F"}, rows)
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .table("salidas", {"ProductoId:I"}, {{1}})
                  .json());
    }

    ReportLauncherForm* launcher(const QString& cls, const QStringList& lines = {})
    {
        return qobject_cast<ReportLauncherForm*>(open(cls, lines));
    }

    // Ticks the items of a check list by position.
    static void tick(QObject* form, const QString& name, const QList<int>& items)
    {
        auto* list = fd::find<CheckComboBox>(form, name);
        for (int i = 0; i < list->ItemCount(); ++i)
            list->setChecked(i, items.contains(i));
    }

    report::RecordingReportUi ui;
};

// ---------------------------------------------------------------- opening

TEST_F(ReportFamilyTest, OpensOnTheSessionSiteWithoutSearchingAndWithholdsTheDesignWithoutTheRight)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{"CodigoProg", "TESTREPORTSMUER"}},
              StandInReply::value(QStringLiteral("RUN=S,DSG=N")));
    const int before = server.requests().size();
    ReportLauncherForm* form = launcher("TfrmReportTestMueV", {"INFORME=MUER"});
    ASSERT_TRUE(form);
    auto* sede = fd::find<LookupComboBox>(form, "dbSedeId");
    EXPECT_EQ(sede->Tag(), 4);
    EXPECT_EQ(sede->Text(), QStringLiteral("S01"));
    EXPECT_EQ(fd::find<QLabel>(form, "lbSedeId")->text(), QStringLiteral("NORTE"));
    // The site was put in by code: no look-up and no search ran for it.
    EXPECT_EQ(sentMethods(before), QStringList{"TConsole.getPermisosPrg"});
    // From server 4.0 the design right is the variant's program: refused there.
    EXPECT_EQ(form->FCodigoProg, QStringLiteral("TESTREPORTSMUER"));
    EXPECT_FALSE(action(form, "acDiseno")->isEnabled());
    EXPECT_TRUE(action(form, "acPreliminar")->isEnabled());
    QStringList menu;
    for (QAction* a : form->pImprimir->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, (QStringList{"Imprimir Informe", "Presentación Preliminar", "Vista de Datos", "-",
                                 "Modificar Diseño Informe"}));
    // The dates of the report's variant: the last week.
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), today.addDays(-7));
    EXPECT_EQ(form->edFechaFin->Date().date(), today);
}

TEST_F(ReportFamilyTest, AReportOfAnOptionTheUserMayNotRunNeverOpens)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{"CodigoProg", "TESTSTOCKEXI"}},
              StandInReply::value(QStringLiteral("RUN=N")));
    const int before = server.requests().size();
    try {
        open("TfrmReportTestView");
        FAIL() << "the report opened without the right";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), TfrmBase::refusedRunMessage());
    }
    // Nothing else was asked before the refusal.
    EXPECT_EQ(sentMethods(before), QStringList{"TConsole.getPermisosPrg"});
    EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{"CodigoProg=TESTSTOCKEXI"});
}

// ---------------------------------------------------------------- refusals

TEST_F(ReportFamilyTest, RefusedRunsSendNothingAndSayWhy)
{
    struct Case {
        const char* form;
        std::function<void(ReportLauncherForm&)> set;
        const char* focused;
        const char* message;
    };
    const QDate today = naive::today().date();
    const QList<Case> cases{
        {"TfrmReportTestView", [](ReportLauncherForm& f) { f.edFechaIni->clear(); }, "edFechaIni",
         "No se ha especificado la Fecha Inicial"},
        {"TfrmReportTestView", [](ReportLauncherForm& f) { f.edFechaFin->clear(); }, "edFechaFin",
         "No se ha especificado la Fecha Final"},
        {"TfrmReportTestView",
         [today](ReportLauncherForm& f) {
             f.edFechaIni->setDate(naive::dateTime(today));
             f.edFechaFin->setDate(naive::dateTime(today.addDays(-1)));
         },
         "edFechaFin", "La Fecha Final debe ser mayor que la Inicial"},
        // A required list with nothing ticked.
        {"TfrmReportTestView", [](ReportLauncherForm&) {}, "cbImpuestoId",
         "No se ha seleccionado ningún impuesto para generar el Informe"},
        // "3,12,40" does not fit the six characters of Bodegas: refused whole, never cut.
        {"TfrmReportTestView",
         [](ReportLauncherForm& f) {
             tick(&f, "cbImpuestoId", {0});
             tick(&f, "edBodega", {0, 1, 2});
         },
         "edBodega",
         "Ha seleccionado demasiados elementos en Bodega(s). Seleccione menos, o ninguno para incluirlos todos."},
        // A code longer than the parameter it travels in would ask for another range, cut.
        {"TfrmReportTestView",
         [](ReportLauncherForm& f) { DataEditor::of(fd::find<QWidget>(&f, "edProdIni"))->setEditValue(QString(21, QLatin1Char('A'))); },
         "edProdIni", "El valor de Producto Inicial no puede tener más de 20 caracteres"},
        {"TfrmReportTestMueV",
         [](ReportLauncherForm& f) { DataEditor::of(fd::find<QWidget>(&f, "dbSedeId"))->setEditValue(QStringLiteral("S0123456789")); },
         "dbSedeId", "El código de Sede no puede tener más de 10 caracteres"},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher(c.form);
        ASSERT_TRUE(form) << c.form;
        c.set(*form);
        messages.clear();
        const int before = server.requests().size();
        fd::trigger(form, "acPreliminar");
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        EXPECT_TRUE(sentMethods(before).isEmpty()) << c.message << ": " << sentMethods(before).join(' ').toStdString();
        EXPECT_TRUE(ui.entries.empty()) << c.message;
        EXPECT_TRUE(form->tbParams()->IsEmpty()) << c.message;
        EXPECT_EQ(QApplication::focusWidget(), fd::find<QWidget>(form, c.focused)) << c.message;
        form->Close();
        fd::processEvents();
    }
}

TEST_F(ReportFamilyTest, AnUnknownCodeLeavesNoIdAndNoName)
{
    ReportLauncherForm* form = launcher("TfrmReportTestMueV");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, "dbSedeId", "ZZ"), QStringLiteral("El código de sede especificado no fue encontrado"));
    EXPECT_EQ(lastParams("THospital.getSedeXCodigo"), QStringList{"CodigoSede=ZZ"});
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 0);
    EXPECT_TRUE(fd::find<QLabel>(form, "lbSedeId")->text().isEmpty());
    // Found, the id and the name come from the reply.
    reply("THospital.getSedeXCodigo",
          Reply().table("result", {"SedeId:I", "CodigoSede", "NombreSede"}, {{9, "S09", "SUR"}}).json());
    EXPECT_EQ(typeAndLeave(form, "dbSedeId", "S09"), QString());
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 9);
    EXPECT_EQ(fd::find<QLabel>(form, "lbSedeId")->text(), QStringLiteral("SUR"));
    // Emptied, it covers every site again.
    EXPECT_EQ(typeAndLeave(form, "dbSedeId", ""), QString());
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 0);
}

// ---------------------------------------------------------------- the call and the outputs

TEST_F(ReportFamilyTest, TheHealthReportSendsItsParametersAndPrints)
{
    ReportLauncherForm* form = launcher("TfrmReportTestMueV", {"INFORME=MUER"});
    ASSERT_TRUE(form);
    const QDate today = naive::today().date();
    fd::trigger(form, "acImprime");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const QList<StandInRequest> runs = calls("THospitalInf.getSalidasSinVida");
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs.first().paramNames(), QStringList{"Params"});
    const QList<std::pair<QString, QVariant>> sent = sentParams(runs.first());
    QStringList names;
    for (const auto& [field, value] : sent)
        names << field;
    EXPECT_EQ(names, (QStringList{"FechaIni", "FechaFin", "Formato", "SedeId", "EntidadId", "CodigoSede", "NombreSede"}));
    EXPECT_EQ(sentParam(runs.first(), "FechaIni").toLongLong(), secs(today.addDays(-7)));
    EXPECT_EQ(sentParam(runs.first(), "FechaFin").toLongLong(), secs(today));
    EXPECT_EQ(sentParam(runs.first(), "Formato").toString(), QStringLiteral("1"));
    EXPECT_EQ(sentParam(runs.first(), "SedeId").toInt(), 4);
    EXPECT_EQ(sentParam(runs.first(), "EntidadId").toInt(), 0);   // no insurer: no filter
    EXPECT_EQ(sentParam(runs.first(), "CodigoSede").toString(), QStringLiteral("S01"));
    EXPECT_EQ(sentParam(runs.first(), "NombreSede").toString(), QStringLiteral("NORTE"));

    // The rows computed as they loaded, in the report's order and numbered in it.
    TClientDataSet* rows = form->tbInforme();
    QStringList seen;
    for (rows->First(); !rows->Eof(); rows->Next())
        seen << rows->FieldByName("OrdenId")->AsString() + " " + rows->FieldByName("NombreBen")->AsString() + " " +
                    rows->FieldByName("Estancia")->AsString();
    EXPECT_EQ(seen, (QStringList{"1 ARIAS ANA Mayor a 48 Horas", "2 BOTERO EVA Menor a 48 Horas",
                                 "3 ZAPATA LUIS Menor a 48 Horas"}));
    // The handler of the load is gone: a later post computes nothing.
    rows->First();
    rows->Edit();
    rows->FieldByName("TiempoPerm")->SetAsInteger(5000);
    rows->Post();
    EXPECT_EQ(rows->FieldByName("Estancia")->AsString(), QStringLiteral("Mayor a 48 Horas"));

    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
    EXPECT_EQ(form->dmPrint->dbDatos1->userName(), QStringLiteral("Informe"));
    EXPECT_EQ(form->dmPrint->dbDatos3->userName(), QStringLiteral("Params"));
    EXPECT_EQ(form->reportCode(), QStringLiteral("TESTREPORTSMUER"));
    // The focus went back to the first date.
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);

    // The record is edited in place: a date left empty keeps the first run's.
    form->edFechaIni->clear();
    fd::trigger(form, "acPreliminar");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(calls("THospitalInf.getSalidasSinVida").size(), 2);
    EXPECT_EQ(sentParam(calls("THospitalInf.getSalidasSinVida").last(), "FechaIni").toLongLong(), secs(today.addDays(-7)));
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
}

TEST_F(ReportFamilyTest, TheStockReportPreviewsPrintsAndSendsRangesAndLists)
{
    ReportLauncherForm* form = launcher("TfrmReportTestView");
    ASSERT_TRUE(form);
    struct Case {
        const char* from;
        const char* to;
        QList<int> bodegas;
        const char* prodFin;
        const char* ids;
        const char* names;
    };
    const Case cases[] = {
        {"A1", "", {0, 1}, "A1ZZZZZZ", "3,12", "B03 - CENTRAL,B12 - NORTE"},
        {"", "", {}, "ZZZZZZ", "", ""},
        {"A1", "B2", {2}, "B2ZZZZZZ", "40", "B40 - SUR"},
    };
    tick(form, "cbImpuestoId", {0, 1});
    for (const Case& c : cases) {
        fd::find<TextEdit>(form, "edProdIni")->setText(c.from);
        fd::find<TextEdit>(form, "edProdFin")->setText(c.to);
        tick(form, "edBodega", c.bodegas);
        // The button previews.
        fd::trigger(form, "acImprime");
        ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
        const StandInRequest r = calls("TInventar.getInformeExistencias").last();
        EXPECT_EQ(sentParam(r, "ProdIni").toString(), QString::fromUtf8(c.from));
        EXPECT_EQ(sentParam(r, "ProdFin").toString(), QString::fromUtf8(c.prodFin));
        EXPECT_EQ(sentParam(r, "Bodegas").toString(), QString::fromUtf8(c.ids));
        EXPECT_EQ(sentParam(r, "NomBodegas").toString(), QString::fromUtf8(c.names));
        EXPECT_EQ(sentParam(r, "Impuestos").toString(), QStringLiteral("'RETICA','RET''X'"));
        EXPECT_EQ(sentParam(r, "Resumido").toString(), QStringLiteral("N"));
        EXPECT_EQ(sentParam(r, "FechaCorte").toLongLong(), secs(naive::today().date()));
        // A fresh record on every run.
        EXPECT_EQ(form->tbParams()->RecordCount(), 1);
        EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    }
    fd::find<CheckBox>(form, "edResumido")->setChecked(true);
    fd::trigger(form, "acImprimir");
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(sentParam(calls("TInventar.getInformeExistencias").last(), "Resumido").toString(), QStringLiteral("S"));
    EXPECT_EQ(form->dataset("tbSalidas")->RecordCount(), 1);   // a further table of the same reply
    // The library's program holds the design right here.
    fd::trigger(form, "acDiseno");
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Design);
    EXPECT_EQ(form->FCodigoProg, QStringLiteral("TESTSTOCK.BPL"));
}

TEST_F(ReportFamilyTest, AServerErrorKeepsTheRowsAndLeavesNoRowHandlerBehind)
{
    ReportLauncherForm* form = launcher("TfrmReportTestMueV");
    ASSERT_TRUE(form);
    fd::trigger(form, "acPreliminar");
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    // The reply's plain values the report keeps; one it did not send is empty.
    EXPECT_EQ(form->replyValue(QStringLiteral("MESES")), QStringLiteral("3"));
    EXPECT_EQ(form->replyValue(QStringLiteral("Dias")), QString());
    const size_t outputs = ui.entries.size();
    server.on(QStringLiteral("THospitalInf.getSalidasSinVida"), StandInReply::exception(QStringLiteral("Tiempo agotado")));
    fd::trigger(form, "acImprimir");
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: Tiempo agotado"});
    EXPECT_EQ(ui.entries.size(), outputs);   // nothing printed
    TClientDataSet* rows = form->tbInforme();
    EXPECT_EQ(rows->RecordCount(), 3);        // the last run's rows
    EXPECT_EQ(form->replyValue(QStringLiteral("Meses")), QStringLiteral("3"));   // and values
    EXPECT_FALSE(rows->BeforePost);           // the load's handler is gone
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);
}

TEST_F(ReportFamilyTest, ARunWhoseReplyBringsNoRowsShowsNoneOfTheRunBefore)
{
    ReportLauncherForm* form = launcher("TfrmReportTestMueV");
    ASSERT_TRUE(form);
    fd::trigger(form, "acPreliminar");
    ASSERT_EQ(form->tbInforme()->RecordCount(), 3);
    server.on(QStringLiteral("THospitalInf.getSalidasSinVida"), QByteArray("{}"));
    fd::trigger(form, "acPreliminar");
    TClientDataSet* rows = form->tbInforme();
    EXPECT_TRUE(!rows->Active() || rows->IsEmpty()) << "the rows of the run before stood for this run's";
}

// ---------------------------------------------------------------- the data view

TEST_F(ReportFamilyTest, TheDataViewDocksInTheSameTabFollowsASecondRunAndOutlivesItsForm)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher("TfrmReportTestView");
    ASSERT_TRUE(form);
    tick(form, "cbImpuestoId", {2});
    fd::trigger(form, "acDatos");
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const fd::TestShell::Request* opened = request("TfrmReportTestData");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(opened->sameForm);
    EXPECT_EQ(opened->library, QStringLiteral("TESTSTOCK.BPL"));
    QPointer<ReportResultGridForm> view = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(view);
    // The view shows the form's own rows, grouped by warehouse, with their sums and names.
    EXPECT_EQ(view->tbInforme(), form->tbInforme());
    EXPECT_EQ(view->object("Params"), form->tbParams());
    GridView* grid = view->gvDatos();
    EXPECT_EQ(grid->recordCount(), 2);
    EXPECT_TRUE(grid->isGrouped());
    GridColumn* cantidad = view->column("Cantidad");
    EXPECT_EQ(grid->footerText(cantidad), QStringLiteral("6.50"));
    EXPECT_EQ(grid->cellText(0, view->column("Estado")), QStringLiteral("Activo"));
    EXPECT_EQ(grid->cellText(1, view->column("Estado")), QStringLiteral("IN"));   // unmapped: as stored
    EXPECT_EQ(grid->bandLevels(), 2);
    // The quantity offers no filter; its group sums show as the bare number, in the
    // group's footer and in the group row itself.
    EXPECT_FALSE(cantidad->Options.Filtering);
    EXPECT_TRUE(view->column("CodigoProd")->Options.Filtering);
    QAbstractItemModel* model = grid->model();
    const QModelIndex central = model->index(0, 0);
    ASSERT_EQ(model->rowCount(central), 3);   // two rows and the group's footer
    EXPECT_EQ(model->index(2, cantidad->logicalIndex(), central).data().toString(), QStringLiteral("6.5"));
    EXPECT_TRUE(central.data().toString().endsWith(QStringLiteral("    Cantidad: 6.5"))) << central.data().toString().toStdString();

    // A second run refreshes the view.
    stock({{"B12 - NORTE", "P7", "ALCOHOL", "AC", 10.0}, {"B12 - NORTE", "P8", "GUANTES", "AC", 1.0},
           {"B40 - SUR", "P9", "TAPABOCAS", "AC", 3.0}});
    fd::trigger(form, "acImprime");
    EXPECT_EQ(grid->recordCount(), 3);
    EXPECT_EQ(grid->footerText(cantidad), QStringLiteral("14.00"));

    // The parameter form goes first: the view keeps the rows, paints and exports them.
    delete form;
    fd::processEvents();
    ASSERT_TRUE(view);
    EXPECT_EQ(grid->recordCount(), 3);
    EXPECT_EQ(grid->footerText(cantidad), QStringLiteral("14.00"));
    const QString sheet = view->acExcelExecute();
    EXPECT_EQ(QFileInfo(sheet).fileName(), QStringLiteral("Informe_Existencias_1.xlsx"));
    EXPECT_TRUE(QFileInfo::exists(sheet));
    EXPECT_EQ(desktop.opened, QStringList{sheet});
}

TEST_F(ReportFamilyTest, AViewsBarJoinsTheShellsBarUnlessItStaysOnTheView)
{
    const struct {
        const char* formClass;
        bool merged;
    } cases[] = {{"TfrmReportTestMueD", true}, {"TfrmReportTestBarD", false}};
    for (const auto& c : cases) {
        auto* view = qobject_cast<ReportResultGridForm*>(open(QLatin1String(c.formClass)));
        ASSERT_TRUE(view) << c.formClass;
        QToolBar shellBar;
        view->setMainMenu(&shellBar);
        view->ActivateForm();
        EXPECT_EQ(view->tbMenu->parentWidget(), view) << c.formClass;
        EXPECT_EQ(view->Menus().contains(static_cast<QToolBar*>(view->tbMenu)), c.merged) << c.formClass;
        EXPECT_EQ(shellBar.actions().contains(view->acExcel), c.merged) << c.formClass;
        EXPECT_EQ(view->tbMenu->isVisibleTo(view), !c.merged) << c.formClass;
        view->DeactivateForm();
        view->setMainMenu(nullptr);
        view->Close();
        fd::processEvents();
    }
}

TEST_F(ReportFamilyTest, APlainSumShowsTheBareNumber)
{
    // As the amount's own text: no thousands separator, only the decimals it has.
    for (const char* amount : {"1234.5", "1000", "-2.25", "0.1234", "0", "98765432109.99"})
        EXPECT_EQ(FormatCurr(kReportPlainSum, Currency::fromText(amount)), QLatin1String(amount)) << amount;
}

TEST_F(ReportFamilyTest, AViewWithoutDesignAChoiceBackToAllAndRowsDrawnByState)
{
    reply("THospitalInf.getPorEstado",
          Reply()
              .table("result", {"IngresoId:I", "Estado:S2"}, {{11, "CE"}, {0, "CE"}, {12, "AC"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
              .json());
    ReportLauncherForm* form = launcher("TfrmReportTestEstV");
    ASSERT_TRUE(form);
    auto* formato = fd::find<ImageComboBox>(form, "cbFormato");
    formato->setItemIndex(1);
    fd::trigger(form, "acDatos");
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(fd::tableRows(calls("THospitalInf.getPorEstado").last().param("Params")).value(0).value("Formato"), "B");
    // The view opened without the design; the choice is back on all.
    EXPECT_TRUE(form->dmPrint->frInforme->designTemplate().name.isEmpty());
    EXPECT_EQ(formato->ItemIndex(), 0);
    auto* view = qobject_cast<ReportResultGridForm*>(request("TfrmReportTestEstD")->form.data());
    ASSERT_TRUE(view);
    GridView* grid = view->gvDatos();
    CellStyle* su = dm->getStyle("StateSU");
    ASSERT_TRUE(su);
    // Rows as sent: a disposed one with a link keeps the link's style in its link cell.
    GridColumn* estado = view->column("Estado");
    GridColumn* ingreso = view->column("IngresoId");
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), estado), su);
    EXPECT_NE(grid->OnGetContentStyle(GridRecord(grid, 0), ingreso), su);
    EXPECT_NE(grid->OnGetContentStyle(GridRecord(grid, 0), ingreso), nullptr);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 1), ingreso), su);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 2), estado), nullptr);

    // A print loads the design; a failed run puts the choice back too.
    fd::trigger(form, "acPreliminar");
    EXPECT_EQ(form->dmPrint->frInforme->designTemplate().name, QStringLiteral("TESTREPORTSEST"));
    formato->setItemIndex(1);
    server.on(QStringLiteral("THospitalInf.getPorEstado"), StandInReply::exception(QStringLiteral("Caído")));
    messages.clear();
    fd::trigger(form, "acPreliminar");
    EXPECT_EQ(messages.texts(), QStringList{"Server Error: Caído"});
    EXPECT_EQ(formato->ItemIndex(), 0);
}

TEST_F(ReportFamilyTest, ALinkCellOpensItsDocumentOnlyWhenTheRowHasOne)
{
    ReportLauncherForm* form = launcher("TfrmReportTestMueV");
    ASSERT_TRUE(form);
    fd::trigger(form, "acDatos");
    ASSERT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    auto* view = qobject_cast<ReportResultGridForm*>(request("TfrmReportTestMueD")->form.data());
    ASSERT_TRUE(view);
    GridView* grid = view->gvDatos();
    // Rows in the report's order: ARIAS (12), BOTERO (no admission), ZAPATA (11).
    const int withAdmission = 0;
    const int without = 1;
    GridColumn* ingreso = view->column("IngresoId");
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, withAdmission), ingreso), Qt::PointingHandCursor);
    EXPECT_EQ(grid->OnGetCellCursor(GridRecord(grid, without), ingreso), Qt::ArrowCursor);
    EXPECT_NE(grid->OnGetContentStyle(GridRecord(grid, withAdmission), ingreso), nullptr);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, without), ingreso), nullptr);
    dblClickCell(grid, without, "tvDatosIngresoId");
    EXPECT_FALSE(request("TfrmReportTestDoc"));
    dblClickCell(grid, withAdmission, "tvDatosIngresoId");
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    const fd::TestShell::Request* opened = request("TfrmReportTestDoc");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("TESTDOCS.BPL"));
    EXPECT_TRUE(opened->sameForm);
    EXPECT_EQ(opened->params, QStringList{"IngresoId=12"});
}

} // namespace
