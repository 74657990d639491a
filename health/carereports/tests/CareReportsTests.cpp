// The care reports against the stand-in, as the module's users run them: each form
// opening (its site, services and rights), the exact parameter record sent, the rows
// computed as they load (ages, stays, census marks and counts, totals), the checks that
// stop a run before anything is sent, the outputs by tag and the data views with their
// formats, names and exports.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QMap>
#include <QLabel>
#include <QMenu>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

// A field of the one record sent as "Params" ("<absent>" when it is not there).
QVariant sentParam(const StandInRequest& r, const QString& name)
{
    const QList<QVariantMap> rows = fd::tableRows(r.param(QStringLiteral("Params")));
    if (rows.size() != 1 || !rows.first().contains(name))
        return QVariant(QStringLiteral("<absent>"));
    return rows.first().value(name);
}

qint64 secs(const QDate& d)
{
    return naive::toUnixSeconds(naive::dateTime(d));
}

QDateTime at(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

class CareReportsTest : public moduletest::ModuleFixture {
protected:
    CareReportsTest() : ModuleFixture(QStringLiteral("CAREREPORTS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        // The work place of the session: site 4, in-patient service "HO".
        workParam(QStringLiteral("SedeId"), 4);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("NORTE"));
        workParam(QStringLiteral("TipoSerId"), QStringLiteral("HO"));
        report::ReportUi::setInstance(&ui);

        const QStringList sede{"SedeId:I", "CodigoSede:S10", "NombreSede"};
        reply("THospital.getSedeXCodigo", Reply().table("result", sede, {}).json());
        server.on(QStringLiteral("THospital.getSedeXCodigo"), {{QStringLiteral("CodigoSede"), QStringLiteral("S01")}},
                  StandInReply::object(Reply().table("result", sede, {{4, "S01", "NORTE"}}).json()));
        const QStringList ubicacion{"UbicacionId:I", "NombreUbc", "TipoSerId:S2", "SedeId:I"};
        reply("THospital.getUbicacionXCodigo", Reply().table("result", ubicacion, {}).json());
        const QList<QVariantList> ubicaciones{{21, "PISO 1", "HO", 4}, {22, "URGENCIAS", "UR", 4}, {23, "PISO SUR", "HO", 9}};
        for (const QVariantList& u : ubicaciones)
            server.on(QStringLiteral("THospital.getUbicacionXCodigo"),
                      {{QStringLiteral("CodigoUbc"), QStringLiteral("U") + QString::number(u.at(0).toInt() - 20)}},
                      StandInReply::object(Reply().table("result", ubicacion, {u}).json()));
        reply("THospital.getTiposServicio",
              Reply().table("result", {"TipoSerId:S2", "NombreTSer"}, {{"UR", "URGENCIAS"}, {"HO", "HOSPITALIZACIÓN"}}).json());
        reply("TInventar.getParamsEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}}).json());
        muertes({{11, at(2000, 5, 20), at(2024, 6, 10), 2879, "N", "N"}});
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    // The deaths' reply: IngresoId, FechaNac, FechaEnt, TiempoPerm, Cid9, VictimaConf.
    void muertes(const QList<QVariantList>& rows)
    {
        reply("THospitalInf.getSalidasSinVida",
              Reply()
                  .table("result", {"IngresoId:I", "FechaNac:D", "FechaEnt:D", "TiempoPerm:I", "Cid9:S1", "VictimaConf:S1"},
                         rows)
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
    }

    ReportLauncherForm* launcher(const QString& cls)
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(cls));
        EXPECT_TRUE(f) << cls.toStdString() << ": " << messages.texts().join('\n').toStdString();
        return f;
    }

    // Runs an action of the form; the messages it showed.
    QStringList run(ReportLauncherForm* form, const char* actionName)
    {
        messages.clear();
        fd::trigger(form, QString::fromLatin1(actionName));
        return messages.texts();
    }

    // The rows of a dataset as "field=value" texts of the named fields, in order.
    static QStringList rowsOf(TClientDataSet* rows, const QStringList& fields)
    {
        QStringList out;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            QStringList parts;
            for (const QString& f : fields)
                parts << rows->FieldByName(f)->AsString();
            out << parts.join(QLatin1Char('|'));
        }
        return out;
    }

    // The editors of the panel from top to bottom (the dates by their first editor).
    static QStringList panelOrder(ReportLauncherForm* form)
    {
        auto* grid = qobject_cast<QGridLayout*>(form->tsInforme->layout());
        QMap<int, QString> byRow;
        for (int i = 0; grid && i < grid->count(); ++i) {
            QWidget* w = grid->itemAt(i)->widget();
            int row = 0, col = 0, rows = 0, cols = 0;
            grid->getItemPosition(i, &row, &col, &rows, &cols);
            if (w && col == 1)
                byRow.insert(row, w->objectName());
        }
        return byRow.values();
    }

    ReportResultGridForm* view(const QString& cls)
    {
        const fd::TestShell::Request* r = request(cls);
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }

    report::RecordingReportUi ui;
};

// ---------------------------------------------------------------- the family on the deaths

TEST_F(CareReportsTest, DeathsOpenOnTheSessionSiteWithoutSearchingAndWithoutTheDesignRight)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QStringLiteral("CAREREPORTS.BPL")}},
              StandInReply::value(QStringLiteral("RUN=S,DSG=N")));
    const int before = int(server.requests().size());
    ReportLauncherForm* form = launcher("TfrmCareReportsMueV");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Pacientes Fallecidos"));
    auto* sede = fd::find<LookupComboBox>(form, "dbSedeId");
    EXPECT_EQ(sede->Tag(), 4);
    EXPECT_EQ(sede->Text(), QStringLiteral("S01"));
    EXPECT_EQ(fd::find<QLabel>(form, "lbSedeId")->text(), QStringLiteral("NORTE"));
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("THospital.getSedeFind")));
    EXPECT_FALSE(sentMethods(before).contains(QStringLiteral("THospital.getSedeXCodigo")));
    EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{"CodigoProg=CAREREPORTS.BPL"});
    EXPECT_FALSE(action(form, "acDiseno")->isEnabled());
    QStringList menu;
    for (QAction* a : form->pImprimir->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, (QStringList{"Imprimir Informe", "Presentación Preliminar", "Vista de Datos", "-",
                                 "Modificar Diseño Informe"}));
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), today.addDays(-7));
    EXPECT_EQ(form->edFechaFin->Date().date(), today);
}

TEST_F(CareReportsTest, TheDeathsButtonPrintsWithTheModuleRecordEditedInPlace)
{
    ReportLauncherForm* form = launcher("TfrmCareReportsMueV");
    ASSERT_TRUE(form);
    ASSERT_EQ(action(form, "acImprime")->Tag(), 0);
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    const QList<StandInRequest> runs = calls("THospitalInf.getSalidasSinVida");
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs.first().paramNames(), QStringList{"Params"});
    ASSERT_EQ(fd::tableRows(runs.first().param(QStringLiteral("Params"))).size(), 1);
    EXPECT_EQ(fd::tableFields(runs.first().param(QStringLiteral("Params"))), (QStringList{"FechaIni", "FechaFin", "Formato", "SedeId", "UbicacionId", "CamasTodas", "Notificacion",
                                  "Triage", "EntidadId", "TipoSerId", "CodigoSede", "NombreSede", "CodigoUbic", "NombreUbic",
                                  "NombreServicio"}));
    const QDate today = naive::today().date();
    EXPECT_EQ(sentParam(runs.first(), "FechaIni").toLongLong(), secs(today.addDays(-7)));
    EXPECT_EQ(sentParam(runs.first(), "FechaFin").toLongLong(), secs(today));
    EXPECT_EQ(sentParam(runs.first(), "SedeId").toInt(), 4);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Informe", "Empresa", "Params"}));
    EXPECT_EQ(form->reportCode(), QStringLiteral("CAREREPORTSMUER"));
    EXPECT_EQ(form->FocusCtl(), form->edFechaIni);

    // The start date cleared: the record keeps the first run's, and stays one record.
    form->edFechaIni->clear();
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    ASSERT_EQ(calls("THospitalInf.getSalidasSinVida").size(), 2);
    EXPECT_EQ(sentParam(calls("THospitalInf.getSalidasSinVida").last(), "FechaIni").toLongLong(), secs(today.addDays(-7)));
    EXPECT_EQ(form->tbParams()->RecordCount(), 1);
}

TEST_F(CareReportsTest, AnUnknownSiteLeavesNoIdAndNoName)
{
    ReportLauncherForm* form = launcher("TfrmCareReportsMueV");
    ASSERT_TRUE(form);
    EXPECT_EQ(typeAndLeave(form, "dbSedeId", "ZZ"), QStringLiteral("El código de sede especificado no fue encontrado"));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 0);
    EXPECT_TRUE(fd::find<QLabel>(form, "lbSedeId")->text().isEmpty());
    // A server error inside the look-up is the box's refusal too.
    server.on(QStringLiteral("THospital.getSedeXCodigo"), StandInReply::exception(QStringLiteral("Sin conexión")));
    EXPECT_TRUE(typeAndLeave(form, "dbSedeId", "S07").contains(QStringLiteral("Sin conexión")));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 0);
}

// Deaths and abortions keep the designed "Nombre" in a name label until its box's entry
// is found; the session's site names its own, and a refused code leaves it empty.
TEST_F(CareReportsTest, DeathsAndAbortionsShowTheDesignedNameUntilAnEntryIsFound)
{
    server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS001")}},
              StandInReply::object(Reply()
                                       .table("result", {"FondoId:I", "CodigoFdo", "NombreFdo", "Estado"},
                                              {{12, "EPS001", "SALUD TOTAL", "AC"}})
                                       .json()));
    ReportLauncherForm* deaths = launcher("TfrmCareReportsMueV");
    ASSERT_TRUE(deaths);
    EXPECT_EQ(fd::find<QLabel>(deaths, "lbSedeId")->text(), QStringLiteral("NORTE"));
    ReportLauncherForm* form = launcher("TfrmCareReportsAbrV");
    ASSERT_TRUE(form);
    EXPECT_EQ(fd::find<QLabel>(form, "lbSedeId")->text(), QStringLiteral("NORTE"));
    EXPECT_EQ(fd::find<QLabel>(form, "lbEntidadId")->text(), QStringLiteral("Nombre"));
    EXPECT_EQ(typeAndLeave(form, "dbEntidadId", "EPS001"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbEntidadId")->text(), QStringLiteral("SALUD TOTAL"));
    EXPECT_EQ(typeAndLeave(form, "dbSedeId", "ZZ"), QStringLiteral("El código de sede especificado no fue encontrado"));
    EXPECT_TRUE(fd::find<QLabel>(form, "lbSedeId")->text().isEmpty());
    // The forms that clear their labels show no placeholder.
    ReportLauncherForm* census = launcher("TfrmCareReportsCenV");
    ASSERT_TRUE(census);
    EXPECT_TRUE(fd::find<QLabel>(census, "lbEntidad")->text().isEmpty());
}

// The reports that do not check what was typed last before a run still check again a
// code its box refused: a site or location refused and left as it is stops the run
// instead of reporting on every site or location under the code typed.
TEST_F(CareReportsTest, ACodeRefusedAndLeftAsItIsStopsTheRunOfEveryReport)
{
    const struct {
        const char* form;
        const char* box;
        const char* code;
        const char* method;
        const char* refused;
    } cases[] = {
        {"TfrmCareReportsMueV", "dbSedeId", "ZZ", "THospitalInf.getSalidasSinVida",
         "El código de sede especificado no fue encontrado"},
        {"TfrmCareReportsCenV", "dbSedeId", "ZZ", "THospitalInf.getCensoDiarioImpr",
         "El código de sede especificado no fue encontrado"},
        {"TfrmCareReportsCenV", "edUbicacionId", "U9", "THospitalInf.getCensoDiarioImpr",
         "El código de ubicación especificado no fue encontrado"},
        {"TfrmCareReportsAbrV", "dbSedeId", "ZZ", "THospitalInf.getInformeAbortos",
         "El código de sede especificado no fue encontrado"},
        {"TfrmCareReportsView", "dbSedeId", "ZZ", "THospitalInf.getIngresoSinFactura",
         "El código de sede especificado no fue encontrado"},
        {"TfrmCareReportsAPen", "dbSedeId", "ZZ", "THospitalInf.getIngresoEstFactura",
         "El código de sede especificado no fue encontrado"},
    };
    for (const auto& c : cases) {
        ReportLauncherForm* form = launcher(QString::fromLatin1(c.form));
        ASSERT_TRUE(form) << c.form;
        ASSERT_EQ(typeAndLeave(form, c.box, c.code), QString::fromUtf8(c.refused)) << c.form << " " << c.box;
        const int runs = int(calls(QString::fromLatin1(c.method)).size());
        EXPECT_EQ(run(form, "acImprime").join(QLatin1Char('\n')).toStdString(), c.refused) << c.form << " " << c.box;
        EXPECT_EQ(int(calls(QString::fromLatin1(c.method)).size()), runs) << c.form << " " << c.box;
        form->Close();
    }
}

// ---------------------------------------------------------------- rows computed while they load

TEST_F(CareReportsTest, DeathRowsGetTheAgeTheStayAndTheDifferentialFocus)
{
    muertes({
        {11, at(2000, 5, 20), at(2024, 6, 10), 2879, "S", "S"},   // a birthday month begun counts; 9S wins
        {12, at(2000, 5, 20), at(2024, 5, 10), 2880, "N", "S"},   // 48 hours exactly are "Mayor"
        {13, at(2000, 5, 20), at(2024, 5, 20, 9), 3000, "N", "N"},
        {14, at(2024, 6, 11), at(2024, 6, 10), 10, "N", "N"},     // born after the event
        {15, QVariant(), at(2024, 6, 10), 10, "", ""},            // no birth date
    });
    ReportLauncherForm* form = launcher("TfrmCareReportsMueV");
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acPreliminar"), QStringList());
    EXPECT_EQ(rowsOf(form->tbInforme(), {"IngresoId", "EdadMin", "Permanencia", "EnfoqueDif"}),
              (QStringList{"11|24A 1M|Menor a 48 Horas|9S", "12|23A 12M|Mayor a 48 Horas|VCA",
                           "13|24A 0M|Mayor a 48 Horas|", "14||Menor a 48 Horas|", "15||Menor a 48 Horas|"}));
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    // The load's handler is gone once the rows are in.
    EXPECT_FALSE(form->tbInforme()->BeforePost);
}

TEST_F(CareReportsTest, TheCensusNeedsItsDateThenMarksEachMovementAndCopiesTheLocationCount)
{
    reply("THospitalInf.getCensoDiarioImpr",
          Reply()
              .table("Existencia", {"UbicacionId:I", "Existencia:I"}, {{1, 12}, {3, 5}})
              .table("result",
                     {"NombreUbc", "UbicacionId:I", "NumeroNit", "TipoIngId:S1", "Origen", "TipoSalId:S1", "Destino",
                      "CondicionId:I", "FechaSal:D"},
                     {{"PISO 1", 1, "A", "E", "", "", "", 0, at(2024, 6, 10, 5)},
                      {"PISO 1", 1, "B", "T", "URGENCIAS", "S", "", 1, at(2024, 6, 10, 4)},
                      {"PISO 1", 1, "C", "", "", "S", "", 2, at(2024, 6, 10, 3)},
                      {"PISO 1", 1, "D", "", "", "S", "", 3, at(2024, 6, 10, 2)},
                      {"PISO 2", 2, "E", "", "", "T", "CIRUGIA", 0, at(2024, 6, 10, 1)}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
              .json());
    ReportLauncherForm* form = launcher("TfrmCareReportsCenV");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->edFechaIni->Date().date(), naive::today().date());
    EXPECT_FALSE(form->edFechaFin);
    EXPECT_EQ(panelOrder(form), (QStringList{"dbSedeId", "edUbicacionId", "edFechaIni", "dbEntidadId"}));

    form->edFechaIni->clear();
    const int before = int(server.requests().size());
    EXPECT_EQ(run(form, "acImprime"), QStringList{"No ha especificado una Fecha Inicial para el Informe"});
    EXPECT_TRUE(sentMethods(before).isEmpty());

    form->edFechaIni->setDate(at(2024, 6, 10));
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    ASSERT_EQ(calls("THospitalInf.getCensoDiarioImpr").size(), 1);
    const StandInRequest r = calls("THospitalInf.getCensoDiarioImpr").first();
    EXPECT_EQ(sentParam(r, "FechaIni").toLongLong(), secs(QDate(2024, 6, 10)));
    EXPECT_TRUE(sentParam(r, "FechaFin").isNull());   // one date: the end is not the census's
    EXPECT_EQ(sentParam(r, "SedeId").toInt(), 4);
    // In the order of the discharge time; marks and counts per row.
    EXPECT_EQ(rowsOf(form->tbInforme(), {"NumeroNit", "Ingreso", "PaseDe", "Vivo", "Muerto", "PaseA", "Existencia"}),
              (QStringList{"E|||||CIRUGIA|", "D||||||12", "C||||X||12", "B||URGENCIAS|X|||12", "A|X|||||12"}));
    EXPECT_EQ(form->dataset("tbEmpresa")->RecordCount(), 1);

    // The data view opens under the library's mixed-case name, grouped by location.
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    const fd::TestShell::Request* opened = request("TfrmCareReportsCenD");
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("CareReports.BPL"));
    ReportResultGridForm* v = view("TfrmCareReportsCenD");
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->gvDatos()->isGrouped());
    EXPECT_EQ(v->gvDatos()->GroupRowHeight(), 25);
}

// The counts are those of the day asked for: a reply without them leaves every row's
// count empty, not the counts of the day before.
TEST_F(CareReportsTest, TheCensusOfADayWithoutCountsShowsNoneOfTheRunBefore)
{
    const auto census = [](bool AWithCounts) {
        Reply r;
        if (AWithCounts)
            r.table("Existencia", {"UbicacionId:I", "Existencia:I"}, {{1, 12}});
        r.table("result", {"NombreUbc", "UbicacionId:I", "NumeroNit", "FechaSal:D"}, {{"PISO 1", 1, "A", at(2024, 6, 10, 5)}});
        return r.json();
    };
    reply("THospitalInf.getCensoDiarioImpr", census(true));
    ReportLauncherForm* form = launcher("TfrmCareReportsCenV");
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    EXPECT_EQ(rowsOf(form->tbInforme(), {"NumeroNit", "Existencia"}), QStringList{"A|12"});
    reply("THospitalInf.getCensoDiarioImpr", census(false));
    form->edFechaIni->setDate(at(2024, 6, 11));
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    EXPECT_EQ(rowsOf(form->tbInforme(), {"NumeroNit", "Existencia"}), QStringList{"A|"});
}

TEST_F(CareReportsTest, InPatientsOpenOnTheSessionServiceAndTakeOnlyLocationsOfTheServiceAndSite)
{
    const int before = int(server.requests().size());
    ReportLauncherForm* form = launcher("TfrmCareReportsHosV");
    ASSERT_TRUE(form);
    const QStringList sent = sentMethods(before);
    const auto company = sent.indexOf(QStringLiteral("TInventar.getParamsEmpresa"));
    ASSERT_GE(company, 0) << sent.join(' ').toStdString();
    EXPECT_GT(sent.indexOf(QStringLiteral("THospital.getTiposServicio")), company);
    EXPECT_EQ(lastParams("THospital.getTiposServicio"), QStringList{"TipoIngId=I"});
    auto* servicio = fd::find<ImageComboBox>(form, "cbTipoSerId");
    EXPECT_EQ(servicio->editValue().toString(), QStringLiteral("HO"));
    EXPECT_EQ(fd::find<LookupComboBox>(form, "dbSedeId")->Tag(), 0);   // no site proposed
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbSedeId"));
    EXPECT_EQ(panelOrder(form), (QStringList{"dbSedeId", "cbTipoSerId", "dbUbicacionId", "edFechaIni"}));
    ASSERT_EQ(typeAndLeave(form, "dbSedeId", "S01"), QString());

    struct Case {
        const char* code;
        const char* refused;
        qint64 tag;
        const char* name;
    };
    const Case cases[] = {
        {"U2", "La ubicación especificada no corresponde al Servicio HOSPITALIZACIÓN", 0, ""},
        {"U3", "La ubicación especificada no corresponde a la sede NORTE", 0, ""},
        {"U9", "El código de ubicación especificado no fue encontrado", 0, ""},
        {"U1", "", 21, "PISO 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeAndLeave(form, "dbUbicacionId", c.code), QString::fromUtf8(c.refused)) << c.code;
        EXPECT_EQ(lastParams("THospital.getUbicacionXCodigo"), QStringList{QStringLiteral("CodigoUbc=") + c.code});
        EXPECT_EQ(fd::find<LookupComboBox>(form, "dbUbicacionId")->Tag(), c.tag) << c.code;
        EXPECT_EQ(fd::find<QLabel>(form, "lbNombreUbc")->text(), QString::fromUtf8(c.name)) << c.code;
    }
}

TEST_F(CareReportsTest, InPatientsPreviewWithTheNamesTheUserSawAndTotalsWithoutRounding)
{
    reply("THospitalInf.getHospitalizadosCnta",
          Reply()
              .table("result",
                     {"SedeId:I", "UbicacionId:I", "CodigoFdo", "NombreSede", "NombreFdo", "FechaNac:D", "FechaEnt:D",
                      "ValorPF:C", "ValorFT:C", "Etnia:I"},
                     {{4, 21, "EPS1", "NORTE", "SALUD", at(2000, 5, 20), at(2024, 6, 10), 1500.25, 0.75, 3},
                      {4, 21, "EPS2", "NORTE", "VIDA", QVariant(), at(2024, 6, 10), 0.0001, 0.0, 9}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
              .json());
    ReportLauncherForm* form = launcher("TfrmCareReportsHosV");
    ASSERT_TRUE(form);
    ASSERT_EQ(typeAndLeave(form, "dbSedeId", "S01"), QString());
    // A location refused and left as it is stops the run before anything is sent.
    ASSERT_NE(typeAndLeave(form, "dbUbicacionId", "U2"), QString());
    EXPECT_EQ(run(form, "acImprime"), QStringList{"La ubicación especificada no corresponde al Servicio HOSPITALIZACIÓN"});
    EXPECT_TRUE(calls("THospitalInf.getHospitalizadosCnta").isEmpty());

    ASSERT_EQ(typeAndLeave(form, "dbUbicacionId", "U1"), QString());
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    ASSERT_EQ(calls("THospitalInf.getHospitalizadosCnta").size(), 1);
    const StandInRequest r = calls("THospitalInf.getHospitalizadosCnta").first();
    const QStringList expected{"SedeId=4", "CodigoSede=S01", "NombreSede=NORTE", "TipoSerId=HO",
                               "NombreServicio=HOSPITALIZACIÓN", "UbicacionId=21", "CodigoUbic=U1", "NombreUbic=PISO 1"};
    for (const QString& e : expected) {
        const QString field = e.section(QLatin1Char('='), 0, 0);
        EXPECT_EQ(field + QLatin1Char('=') + sentParam(r, field).toString(), e);
    }
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(form->reportCode(), QStringLiteral("CAREREPORTSHSP"));
    EXPECT_EQ(form->FocusCtl(), fd::find<QWidget>(form, "dbSedeId"));
    TClientDataSet* rows = form->tbInforme();
    rows->First();
    EXPECT_EQ(rows->FieldByName("ValorTot")->AsCurrency().raw(), 15010000);
    EXPECT_EQ(rows->FieldByName("EdadMin")->AsString(), QStringLiteral("24A 1M"));
    // No Cid9 in the reply: no differential focus for any row.
    EXPECT_TRUE(rows->FieldByName("EnfoqueDif")->AsString().isEmpty());
    rows->Next();
    EXPECT_EQ(rows->FieldByName("ValorTot")->AsCurrency().raw(), 1);
    EXPECT_TRUE(rows->FieldByName("EdadMin")->AsString().isEmpty());

    // The data view shows the ethnic group's name; an unknown one as stored.
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view("TfrmCareReportsHosD");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->object("Params"), form->tbParams());
    EXPECT_EQ(v->gvDatos()->cellText(0, v->column("Etnia")),
              QStringLiteral("Raizal(Archipielago de San Andres y Providencia)"));
    EXPECT_EQ(v->gvDatos()->cellText(1, v->column("Etnia")), QStringLiteral("9"));
}

TEST_F(CareReportsTest, MedicinesAndInPatientsNeedBothDates)
{
    struct Case {
        const char* form;
        const char* cleared;
        const char* message;
    };
    const Case cases[] = {
        {"TfrmCareReportsMedV", "edFechaIni", "No se ha especificado la Fecha Inicial"},
        {"TfrmCareReportsMedV", "edFechaFin", "No se ha especificado la Fecha Final"},
        {"TfrmCareReportsHosV", "edFechaIni", "No se ha especificado la Fecha Inicial"},
        {"TfrmCareReportsHosV", "edFechaFin", "No se ha especificado la Fecha Final"},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher(c.form);
        ASSERT_TRUE(form);
        fd::find<DateEdit>(form, c.cleared)->clear();
        const int before = int(server.requests().size());
        EXPECT_EQ(run(form, "acImprime"), QStringList{QString::fromUtf8(c.message)}) << c.form;
        EXPECT_TRUE(sentMethods(before).isEmpty()) << c.form;
        EXPECT_EQ(QApplication::focusWidget(), fd::find<QWidget>(form, c.cleared)) << c.form;
        form->Close();
        fd::processEvents();
    }
}

// ---------------------------------------------------------------- data views

TEST_F(CareReportsTest, TheDataViewDocksInTheSameTabFollowsASecondRunAndExportsUnderItsName)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    ReportLauncherForm* form = launcher("TfrmCareReportsMueV");
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    const fd::TestShell::Request* opened = request("TfrmCareReportsMueD");
    ASSERT_TRUE(opened);
    EXPECT_TRUE(opened->sameForm);
    EXPECT_EQ(opened->library, QStringLiteral("CAREREPORTS.BPL"));
    ReportResultGridForm* v = view("TfrmCareReportsMueD");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->recordCount(), 1);
    muertes({{11, at(2000, 5, 20), at(2024, 6, 10), 2879, "N", "N"}, {12, at(2001, 1, 1), at(2024, 6, 10), 3000, "N", "N"}});
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    EXPECT_EQ(v->gvDatos()->recordCount(), 2);
    const QString sheet = v->acExcelExecute();
    EXPECT_EQ(QFileInfo(sheet).fileName(), QStringLiteral("Registros_1.xlsx"));
    EXPECT_EQ(QFileInfo(sheet).dir().dirName(), QStringLiteral("Temp"));

    reply("THospitalInf.getMedicamentosAdmImpr",
          Reply()
              .table("result", {"TipoDoc", "NumeroNit", "FechaAdm:D", "CantidadAdm:F"}, {{"CC", "1", at(2024, 6, 10), 2.0}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
              .json());
    ReportLauncherForm* medicamentos = launcher("TfrmCareReportsMedV");
    ASSERT_TRUE(medicamentos);
    ASSERT_EQ(run(medicamentos, "acDatos"), QStringList());
    ReportResultGridForm* mv = view("TfrmCareReportsMedD");
    ASSERT_TRUE(mv);
    EXPECT_EQ(QFileInfo(mv->acExcelExecute()).fileName(), QStringLiteral("Inf Medicamentos_1.xlsx"));
    EXPECT_EQ(mv->tbMenu->windowTitle(), QStringLiteral("Kardex"));
}

// ---------------------------------------------------------------- the billing side

TEST_F(CareReportsTest, RecordsWithoutInvoiceQueryPrintAndShowByFormat)
{
    const QByteArray rows = Reply()
                                .table("result", {"IngresoId:I", "CodigoUsr", "CodigoProd"}, {{5, "JP", "890201"}})
                                .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                .json();
    reply("THospitalInf.getIngresoSinFactura", rows);
    reply("THospitalInf.getIngresoPendFacturar", rows);
    struct Case {
        const char* format;
        const char* method;
        const char* code;
        const char* caption;
        bool activities;
        const char* ordered;
    };
    const Case cases[] = {
        {"2", "THospitalInf.getIngresoPendFacturar", "CAREREPORTSDTFV", "Actividades Pendientes por Facturar", true,
         "Ordenado Por"},
        {"1", "THospitalInf.getIngresoSinFactura", "CAREREPORTSNOFV", "Ingresos Sin Factura", false, "Cod. Facturador"},
    };
    for (const Case& c : cases) {
        ReportLauncherForm* form = launcher("TfrmCareReportsView");
        ASSERT_TRUE(form);
        form->editor("cbFormato")->setEditValue(QString::fromLatin1(c.format));
        const int before = int(server.requests().size());
        ASSERT_EQ(run(form, "acImprimir"), QStringList()) << c.format;
        EXPECT_TRUE(sentMethods(before).contains(QString::fromLatin1(c.method))) << c.format;
        EXPECT_EQ(sentParam(calls(c.method).last(), "Formato").toInt(), QByteArray(c.format).toInt());
        EXPECT_EQ(form->reportCode(), QString::fromLatin1(c.code));
        EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Print);

        ASSERT_EQ(run(form, "acDatos"), QStringList()) << c.format;
        const fd::TestShell::Request* opened = request("TfrmCareReportsData");
        ASSERT_TRUE(opened);
        EXPECT_EQ(opened->library, QStringLiteral("CAREREPORTSPND"));
        EXPECT_TRUE(opened->params.contains(QStringLiteral("TipoRepId=") + c.format)) << opened->params.join(' ').toStdString();
        ReportResultGridForm* v = view("TfrmCareReportsData");
        ASSERT_TRUE(v);
        EXPECT_EQ(v->Caption(), QString::fromUtf8(c.caption));
        for (const char* f : {"CodigoProd", "NombreProd", "Cantidad", "ValorUNT", "ValorTOT", "CodigoUsrIng", "NombreUsrIng"})
            EXPECT_EQ(v->column(QLatin1String(f))->Visible(), c.activities) << c.format << " " << f;
        EXPECT_EQ(v->column("CodigoUsr")->Caption(), QString::fromUtf8(c.ordered));
        form->Close();
        fd::processEvents();
    }
    EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{"CodigoProg=CAREREPORTSPND"});
}

TEST_F(CareReportsTest, AResultOpenedWithoutAFormatIsFormatOne)
{
    TfrmBase* v = open("TfrmCareReportsData");
    ASSERT_TRUE(v) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(v->Caption(), QStringLiteral("Ingresos Sin Factura"));
    EXPECT_FALSE(qobject_cast<ReportResultGridForm*>(v)->column("CodigoProd")->Visible());
}

TEST_F(CareReportsTest, TriageLevelsTravelAsTheListShowsThem)
{
    reply("THospitalInf.getIngresoSinFactura", Reply()
                                                  .table("result", {"IngresoId:I"}, {})
                                                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                                  .json());
    ReportLauncherForm* form = launcher("TfrmCareReportsView");
    ASSERT_TRUE(form);
    auto* triage = fd::find<CheckComboBox>(form, "edTriage");
    struct Case {
        QList<int> checked;
        const char* sent;
    };
    const Case cases[] = {{{0, 2}, "1,3"}, {{}, ""}, {{0, 1, 2, 3, 4}, "1,2,3,4,5"}};
    for (const Case& c : cases) {
        for (int i = 0; i < triage->ItemCount(); ++i)
            triage->setChecked(i, c.checked.contains(i));
        ASSERT_EQ(run(form, "acImprimir"), QStringList());
        EXPECT_EQ(sentParam(calls("THospitalInf.getIngresoSinFactura").last(), "Triage").toString(),
                  QString::fromLatin1(c.sent));
    }
}

TEST_F(CareReportsTest, CareVersusBillingTakesAtMostAMonth)
{
    reply("THospitalInf.getIngresoEstFactura", Reply()
                                                  .table("result", {"IngresoId:I", "TipoRegId:I", "CodigoProd"}, {})
                                                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                                  .json());
    ReportLauncherForm* form = launcher("TfrmCareReportsAPen");
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Atenciones / Facturación "));
    // The first service is chosen.
    EXPECT_EQ(fd::find<ImageComboBox>(form, "cbTipoSerId")->editValue().toString(), QStringLiteral("UR"));
    struct Case {
        QDate from;
        QDate to;
        const char* message;
    };
    const Case cases[] = {
        {QDate(2024, 1, 1), QDate(2024, 2, 1), ""},
        {QDate(2024, 1, 1), QDate(2024, 2, 2),
         "Rango de fechas no permitido para la consulta. Intente con un periodo no mayor a un mes"},
        {QDate(), QDate(2024, 2, 1), "No se ha especificado la Fecha Inicial"},
    };
    for (const Case& c : cases) {
        if (c.from.isValid())
            form->edFechaIni->setDate(naive::dateTime(c.from));
        else
            form->edFechaIni->clear();
        form->edFechaFin->setDate(naive::dateTime(c.to));
        const int before = int(server.requests().size());
        const QStringList shown = run(form, "acImprimir");
        if (*c.message) {
            EXPECT_EQ(shown, QStringList{QString::fromUtf8(c.message)});
            EXPECT_TRUE(sentMethods(before).isEmpty());
        } else {
            EXPECT_EQ(shown, QStringList());
            ASSERT_EQ(sentMethods(before), QStringList{"THospitalInf.getIngresoEstFactura"});
            EXPECT_EQ(sentParam(calls("THospitalInf.getIngresoEstFactura").last(), "TipoSerId").toString(),
                      QStringLiteral("UR"));
            EXPECT_EQ(form->reportCode(), QStringLiteral("CAREREPORTSAPEN"));
        }
    }
}

// Every parameter form asks "DSG" on its own program, whatever the server's generation;
// refused, its design action has no handler.
TEST_F(CareReportsTest, TheDesignActionOfEachFormFollowsTheDesignRightOnItsProgram)
{
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    expectDesignFollowsItsRight({
        {"TfrmCareReportsMueV", "CAREREPORTS.BPL"}, {"TfrmCareReportsCenV", "CAREREPORTS.BPL"},
        {"TfrmCareReportsAbrV", "CAREREPORTS.BPL"}, {"TfrmCareReportsMedV", "CAREREPORTS.BPL"},
        {"TfrmCareReportsHosV", "CAREREPORTS.BPL"}, {"TfrmCareReportsView", "CAREREPORTSPND"},
        {"TfrmCareReportsAPen", "CAREREPORTSEST"},
    });
}

} // namespace
