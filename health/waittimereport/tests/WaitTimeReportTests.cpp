// The waiting-time reports against the stand-in: each appointment's age and days waited
// as it loads, the 1552 panel's lists, checks and parameters, its grouped view with the
// sites' names and codes and the switch to the plain rows; the 0256 records of a half
// year recoded for the file, with their procedures, design right and query variant.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/waittimereport/WaitTimeRows.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

QVariant sentParam(const StandInRequest& r, const QString& name)
{
    const QList<QVariantMap> rows = fd::tableRows(r.param(QStringLiteral("Params")));
    if (rows.size() != 1 || !rows.first().contains(name))
        return QVariant(QStringLiteral("<absent>"));
    return rows.first().value(name);
}

QDateTime at(int y, int m, int d, int hh = 0, int mm = 0)
{
    return naive::dateTime(y, m, d, hh, mm);
}

// One appointment row with the columns the 1552 reply carries and the client's own.
struct Row {
    QDateTime birth;
    QDateTime appointment;
    QDateTime registered;   // FechaAsg (invalid: none)
    QDateTime requested;    // FechaReq (invalid: none)
    int holidays = 0;
    int programme = 0;
};

TEST(WaitTimeRows, AgesAndWaitsOfEachAppointment)
{
    struct Case {
        Row row;
        const char* age;   // "y/m/d", "" = not worked out
        int dias;          // -1 = empty
        int diasSol;       // -1 = empty
        bool requestedIsAppointment;
    };
    const QDateTime cita = at(2024, 2, 5, 9, 30);
    const Case cases[] = {
        {{at(2015, 3, 10), cita, at(2024, 2, 1, 14, 0), at(2024, 1, 30), 1}, "8/10/26", 3, 6, false},
        {{at(2020, 1, 31), at(2020, 2, 29, 8, 0), {}, {}}, "0/1/0", 0, 0, false},
        {{at(2020, 2, 29), at(2021, 2, 28, 10, 0), {}, {}}, "1/0/0", 0, 0, false},
        {{at(2000, 1, 1), cita, at(2024, 2, 5, 8, 0), {}, 2}, "24/1/4", 0, 0, false},
        {{at(2000, 1, 1), at(2024, 2, 5, 23, 0), at(2024, 2, 4, 8, 0), {}}, "24/1/4", 1, 0, false},
        // A programme appointment was asked for on its own day.
        {{at(2000, 1, 1), cita, at(2024, 2, 1), at(2023, 12, 1), 0, 5}, "24/1/4", 4, 0, true},
        // Born after the appointment: nothing is worked out.
        {{at(2024, 3, 1), cita, at(2024, 2, 1), at(2024, 2, 1)}, "", -1, -1, false},
    };
    for (const Case& c : cases) {
        TClientDataSet row;
        row.FieldDefs().Add(QStringLiteral("FechaNac"), ftDateTime);
        row.FieldDefs().Add(QStringLiteral("FechaCta"), ftDateTime);
        row.FieldDefs().Add(QStringLiteral("FechaAsg"), ftDateTime);
        row.FieldDefs().Add(QStringLiteral("FechaReq"), ftDateTime);
        row.FieldDefs().Add(QStringLiteral("numFestivos"), ftInteger);
        row.FieldDefs().Add(QStringLiteral("ProgPyPId"), ftInteger);
        for (const char* f : {"edadAA", "EdadMM", "edadDD", "Dias", "DiasSol"})
            row.FieldDefs().Add(QLatin1String(f), ftInteger);
        row.CreateDataSet();
        row.Append();
        row.FieldByName("FechaNac")->SetAsDateTime(c.row.birth);
        row.FieldByName("FechaCta")->SetAsDateTime(c.row.appointment);
        if (c.row.registered.isValid())
            row.FieldByName("FechaAsg")->SetAsDateTime(c.row.registered);
        if (c.row.requested.isValid())
            row.FieldByName("FechaReq")->SetAsDateTime(c.row.requested);
        row.FieldByName("numFestivos")->SetAsInteger(c.row.holidays);
        row.FieldByName("ProgPyPId")->SetAsInteger(c.row.programme);
        WaitTimeRows::computeWaits(row);
        const QString age = row.FieldByName("EdadAA")->IsNull()
                                ? QString()
                                : QStringLiteral("%1/%2/%3")
                                      .arg(row.FieldByName("EdadAA")->AsInteger())
                                      .arg(row.FieldByName("EdadMM")->AsInteger())
                                      .arg(row.FieldByName("EdadDD")->AsInteger());
        EXPECT_EQ(age, QString::fromLatin1(c.age)) << c.row.birth.toString().toStdString();
        EXPECT_EQ(row.FieldByName("Dias")->IsNull() ? -1 : row.FieldByName("Dias")->AsInteger(), c.dias) << c.age;
        EXPECT_EQ(row.FieldByName("DiasSol")->IsNull() ? -1 : row.FieldByName("DiasSol")->AsInteger(), c.diasSol) << c.age;
        if (c.requestedIsAppointment)
            EXPECT_EQ(row.FieldByName("FechaReq")->AsDateTime(), c.row.appointment);
    }
}

TEST(WaitTimeRows, TheHalfYearOfThe0256File)
{
    const std::tuple<const char*, QDate, QDate> cases[] = {{"1", QDate(2024, 1, 1), QDate(2024, 6, 30)},
                                                           {"2", QDate(2024, 1, 1), QDate(2024, 12, 31)},
                                                           {"3", QDate(2024, 1, 1), QDate(2024, 6, 30)},
                                                           {"4", QDate(2024, 1, 1), QDate(2024, 6, 30)}};
    for (const auto& [entry, from, to] : cases) {
        const auto period = WaitTimeRows::period0256(2024, QString::fromLatin1(entry));
        EXPECT_EQ(period.first, from) << entry;
        EXPECT_EQ(period.second, to) << entry;
    }
}

class WaitTimeReportTest : public moduletest::ModuleFixture {
protected:
    WaitTimeReportTest() : ModuleFixture(QStringLiteral("WAITTIMEREPORT.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        workParam(QStringLiteral("SedeId"), 4);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("SEDE NORTE"));
        report::ReportUi::setInstance(&ui);
        reply("THospital.getEspecilidadesMed",
              Reply()
                  .table("result", {"EspecialId:I", "CodigoEsp", "NombreEsp"},
                         {{3, "MG", "MEDICINA GENERAL"}, {5, "PED", "PEDIATRIA"}, {7, "GIN", "GINECOLOGIA"},
                          {8, "ODO", "ODONTOLOGIA"}, {9, "MI", "MEDICINA INTERNA"}})
                  .json());
        reply("THospital.getRegimenes",
              Reply().table("result", {"Regimen:I", "NombreReg"}, {{1, "CONTRIBUTIVO"}, {2, "SUBSIDIADO"}}).json());
        const QStringList entidad{"FondoId:I", "CodigoFdo", "NombreFdo", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", entidad, {}).json());
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS1")}},
                  StandInReply::object(Reply().table("result", entidad, {{9, "EPS1", "ENTIDAD DEL NORTE", "AC"}}).json()));
        const QStringList contrato{"ContratoId:I", "ContratoNro", "NombreFdo"};
        reply("THospital.getContratoFind", Reply().table("result", contrato, {}).json());
        server.on(QStringLiteral("THospital.getContratoFind"), {{QStringLiteral("ContratoNro"), QStringLiteral("C-15")}},
                  StandInReply::object(Reply().table("result", contrato, {{15, "C-15", "ENTIDAD DEL CONTRATO"}}).json()));
        citas({{4, "SEDE NORTE", "IPS-4A"}, {4, "SEDE NORTE", "IPS-4B"}});
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    // Appointments of the sites given, in order: {SedeId, NombreSede, CodigoIPS}.
    void citas(const QList<QVariantList>& sites)
    {
        QList<QVariantList> rows;
        int n = 0;
        for (const QVariantList& s : sites) {
            ++n;
            rows.append({s[0], s[1], s[2], 9, "EPS1", "ENTIDAD DEL NORTE", 3, "MEDICINA GENERAL", QString::number(100 + n),
                         at(2015, 3, 10), at(2024, 2, 5, 9, 30), at(2024, 2, 1, 14, 0), 1});
        }
        reply("THospitalInf.getCitasRes1552",
              Reply()
                  .table("result",
                         {"SedeId:I", "NombreSede", "CodigoIPS", "EntidadId:I", "CodigoFdo", "NombreFdo", "EspecialId:I",
                          "NombreEsp", "NumeroNit", "FechaNac:D", "FechaCta:D", "FechaAsg:D", "numFestivos:I"},
                         rows)
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
    }

    ReportLauncherForm* launcher(const QString& cls, const QStringList& lines = {})
    {
        auto* f = qobject_cast<ReportLauncherForm*>(open(cls, lines));
        EXPECT_TRUE(f) << messages.texts().join('\n').toStdString();
        return f;
    }

    QStringList runAction(ReportLauncherForm* form, const char* actionName)
    {
        messages.clear();
        fd::trigger(form, QString::fromLatin1(actionName));
        return messages.texts();
    }

    report::RecordingReportUi ui;
};

TEST_F(WaitTimeReportTest, The1552PanelSendsItsListsChoicesAndChecks)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmWaitTimeReportView"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Indicadores - Res 1552"));
    EXPECT_EQ(form->pcInforme->tabText(0), QStringLiteral(" Reporte de Indicadores Resolución 1552 "));
    EXPECT_EQ(sentMethods(0).mid(0).filter(QRegularExpression("getEspecilidadesMed|getRegimenes")),
              (QStringList{"THospital.getEspecilidadesMed", "THospital.getRegimenes"}));
    EXPECT_EQ(form->edFechaIni->Date().date(), naive::today().date().addDays(-7));
    auto* especialidades = fd::find<CheckComboBox>(form, "cbEspecialId");
    ASSERT_EQ(especialidades->ItemCount(), 5);
    EXPECT_EQ(especialidades->itemText(1), QStringLiteral("PED - PEDIATRIA"));
    EXPECT_EQ(especialidades->ItemShortText(1), QStringLiteral("PED"));
    auto* regimenes = fd::find<ImageComboBox>(form, "cbRegimen");
    ASSERT_EQ(regimenes->count(), 3);
    EXPECT_EQ(regimenes->itemText(0), QStringLiteral("Todos los Regímenes "));

    // The dates' checks, before anything is sent.
    form->edFechaIni->setDate(at(2024, 2, 10));
    form->edFechaFin->setDate(at(2024, 2, 9));
    const int before = int(server.requests().size());
    EXPECT_EQ(runAction(form, "acDatos"), QStringList{"La Fecha Final debe ser mayor que la Inicial"});
    EXPECT_TRUE(sentMethods(before).isEmpty());
    form->edFechaIni->clear();
    EXPECT_EQ(runAction(form, "acDatos"), QStringList{"No se ha especificado la Fecha Inicial para generar la Consulta"});
    form->edFechaIni->setDate(at(2024, 2, 9));

    EXPECT_EQ(typeAndLeave(form, "edContratoId", "X"), QStringLiteral("El contrato especificado no es válido"));
    fd::find<LookupComboBox>(form, "edContratoId")->setText(QString());
    typeAndLeave(form, "edContratoId", "");
    ASSERT_EQ(typeAndLeave(form, "edEntidadId", "EPS1"), QString());

    // Equal dates pass; the second and fifth specialties; all the regimes.
    especialidades->setChecked(1, true);
    especialidades->setChecked(4, true);
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    StandInRequest r = calls("THospitalInf.getCitasRes1552").last();
    EXPECT_EQ(sentParam(r, "Especialidades").toString(), QStringLiteral("5,9"));
    EXPECT_EQ(sentParam(r, "Regimen").toInt(), 0);
    EXPECT_EQ(sentParam(r, "EntidadId").toInt(), 9);
    EXPECT_EQ(sentParam(r, "SedeId").toInt(), 4);
    // No contract: the insurer keeps its name.
    EXPECT_EQ(sentParam(r, "NombreFdo").toString(), QStringLiteral("ENTIDAD DEL NORTE"));
    EXPECT_EQ(sentParam(r, "ContratoId").toInt(), 0);

    // A regime and a contract: its id, its number and its insurer's name.
    regimenes->setCurrentIndex(2);
    especialidades->setChecked(1, false);
    especialidades->setChecked(4, false);
    ASSERT_EQ(typeAndLeave(form, "edContratoId", "C-15"), QString());
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    r = calls("THospitalInf.getCitasRes1552").last();
    EXPECT_EQ(sentParam(r, "Regimen").toInt(), 2);
    EXPECT_EQ(sentParam(r, "Especialidades").toString(), QString());
    EXPECT_EQ(sentParam(r, "ContratoId").toInt(), 15);
    EXPECT_EQ(sentParam(r, "ContratoNro").toString(), QStringLiteral("C-15"));
    EXPECT_EQ(sentParam(r, "NombreFdo").toString(), QStringLiteral("ENTIDAD DEL CONTRATO"));
    // Each row worked out as it loaded.
    TClientDataSet* rows = form->tbInforme();
    EXPECT_EQ(rows->FieldByName("Dias")->AsInteger(), 3);
    EXPECT_EQ(rows->FieldByName("EdadMM")->AsInteger(), 10);
    EXPECT_EQ(rows->FieldByName("FechaCta")->DisplayFormat(), QStringLiteral("dd/mm/yyyy"));
}

// A reply without the specialties or the regimes opens the panel with none of them to
// choose (the regimes' "all" item still first), instead of failing on a closed table.
TEST_F(WaitTimeReportTest, The1552PanelOpensWithEmptyListsWhenTheirRepliesLeaveThemOut)
{
    const QByteArray especialidades =
        Reply().table("result", {"EspecialId:I", "CodigoEsp", "NombreEsp"}, {{5, "PED", "PEDIATRIA"}}).json();
    const QByteArray regimenes = Reply().table("result", {"Regimen:I", "NombreReg"}, {{1, "CONTRIBUTIVO"}}).json();
    const QByteArray none = Reply().value("Total", 0).json();
    const struct {
        bool specialties;   // the specialties' reply brings them
        int specialtyItems;
        int regimeItems;
    } cases[] = {{false, 0, 2}, {true, 1, 1}};
    for (const auto& c : cases) {
        reply("THospital.getEspecilidadesMed", c.specialties ? especialidades : none);
        reply("THospital.getRegimenes", c.specialties ? none : regimenes);
        ReportLauncherForm* form = launcher(QStringLiteral("TfrmWaitTimeReportView"));
        ASSERT_TRUE(form) << c.specialties;
        EXPECT_EQ(fd::find<CheckComboBox>(form, "cbEspecialId")->ItemCount(), c.specialtyItems) << c.specialties;
        auto* lista = fd::find<ImageComboBox>(form, "cbRegimen");
        EXPECT_EQ(lista->count(), c.regimeItems) << c.specialties;
        EXPECT_EQ(lista->itemText(0), QStringLiteral("Todos los Regímenes ")) << c.specialties;
        form->Close();
    }
}

TEST_F(WaitTimeReportTest, The1552ViewGroupsBySiteAndSwitchesToPlainRows)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmWaitTimeReportView"));
    ASSERT_TRUE(form);
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmWaitTimeReportData"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("WAITTIMEREPORT.BPL"));
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    GridView* grid = v->gvDatos();
    EXPECT_TRUE(grid->isGrouped());
    // The first row of a site gives its habilitation code.
    QString text;
    grid->OnGetGroupText(v->column("tvDatosSedeId"), GridRecord(grid, 1), text);
    EXPECT_EQ(text, QStringLiteral("SEDE NORTE-IPS-4A"));
    text = QStringLiteral("2");
    grid->OnGetGroupFooterText(v->column("tvDatosNumeroNit"), GridRecord(grid, 0), text);
    EXPECT_EQ(text, QStringLiteral("cant. Citas: 2"));
    EXPECT_FALSE(v->column("tvDatosNombreFdo")->Visible());

    Action* toggle = action(v, QStringLiteral("ac1552"));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->text(), QStringLiteral("Ver datos sin aprupar"));
    ASSERT_TRUE(run(v, QStringLiteral("ac1552")));
    EXPECT_FALSE(grid->isGrouped());
    EXPECT_TRUE(v->column("tvDatosNombreFdo")->Visible());
    EXPECT_TRUE(v->column("tvDatosCodigoIPS")->Visible());
    EXPECT_EQ(toggle->text(), QStringLiteral("Ver datos agrupados"));
    ASSERT_TRUE(run(v, QStringLiteral("ac1552")));
    EXPECT_TRUE(grid->isGrouped());
    EXPECT_EQ(toggle->text(), QStringLiteral("Ver datos sin agrupar"));

    // A second run with another site: the open view names it too.
    citas({{4, "SEDE NORTE", "IPS-4A"}, {6, "SEDE SUR", "IPS-6"}});
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    auto* again = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmWaitTimeReportData"))->form.data());
    ASSERT_TRUE(again);
    GridView* g = again->gvDatos();
    int south = -1;
    for (int i = 0; i < g->recordCount(); ++i)
        if (GridRecord(g, i).Values(QStringLiteral("SedeId")).toInt() == 6)
            south = i;
    ASSERT_GE(south, 0);
    text.clear();
    g->OnGetGroupText(again->column("tvDatosSedeId"), GridRecord(g, south), text);
    EXPECT_EQ(text, QStringLiteral("SEDE SUR-IPS-6"));
}

TEST_F(WaitTimeReportTest, The0256RecordsOfAHalfYearRecodedWithTheirProcedures)
{
    const QStringList cols{"TipoDoc", "NumeroNit", "SexoMF:S1", "CodigoFdo", "TipCita", "FechaCta:D", "FechaNac:D"};
    const QByteArray json = Reply()
                                .table("result", cols, {{"CC", "200", "F", "EPS2", "1", at(2024, 3, 1, 8, 0), at(2000, 1, 1)}})
                                .table("Procedimientos", cols, {{"TI", "100", "M", "EPS1", "2", at(2024, 2, 1, 9, 0), at(2010, 5, 5)}})
                                .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                .json();
    reply("THospitalInf.getIndcadorRes0256", json);
    reply("THospitalInf.getIndcadorRes0256ProdOt", json);
    struct Case {
        const char* version;
        const char* program;
    };
    const Case versions[] = {{"3.0", "WAITTIMEREPORT.BPL"}, {"4.0", "WAITTIMEREPORT0256"}, {"10.0", "WAITTIMEREPORT0256"}};
    for (const Case& c : versions) {
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        ReportLauncherForm* form = launcher(QStringLiteral("TfrmWaitTimeReportV256"));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->FCodigoProg, QString::fromLatin1(c.program)) << c.version;
        form->Close(mrCancel);
        fd::processEvents();
    }

    ReportLauncherForm* form = launcher(QStringLiteral("TfrmWaitTimeReportV256"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Resolución 0256"));
    auto* year = fd::find<SpinEdit>(form, "edPerAno");
    EXPECT_EQ(year->value(), naive::today().date().year());
    year->setValueByCode(0);
    const int before = int(server.requests().size());
    EXPECT_EQ(runAction(form, "acDatos"), QStringList{"No se ha especificado el año para generar la Consulta"});
    EXPECT_TRUE(sentMethods(before).isEmpty());
    year->setValueByCode(2024);
    fd::find<ImageComboBox>(form, "CmbSem")->setCurrentIndex(1);
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    const StandInRequest r = calls("THospitalInf.getIndcadorRes0256").last();
    EXPECT_EQ(sentParam(r, "FechaIni").toLongLong(), naive::toUnixSeconds(at(2024, 1, 1)));
    EXPECT_EQ(sentParam(r, "FechaFin").toLongLong(), naive::toUnixSeconds(at(2024, 12, 31)));
    EXPECT_EQ(sentParam(r, "Semestre").toInt(), 2);
    EXPECT_EQ(sentParam(r, "AnoRes").toInt(), 2024);
    EXPECT_TRUE(calls("THospitalInf.getIndcadorRes0256ProdOt").isEmpty());

    // The procedures follow the appointments, every row recoded and none aged.
    QStringList rows;
    TClientDataSet* t = form->tbInforme();
    for (t->First(); !t->Eof(); t->Next())
        rows << t->FieldByName("CodigoFdo")->AsString() + QLatin1Char('|') + t->FieldByName("SexoMF")->AsString() +
                    QLatin1Char('|') + t->FieldByName("TipoRegId")->AsString() + QLatin1Char('|') +
                    t->FieldByName("Asignada")->AsString() + QLatin1Char('|') +
                    (t->FieldByName("EdadAA")->IsNull() ? QStringLiteral("-") : QStringLiteral("aged"));
    EXPECT_EQ(rows, (QStringList{"EPS1|H|2|1|-", "EPS2|M|2|1|-"}));
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmWaitTimeReportR256"));
    ASSERT_TRUE(opened);
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->cellText(0, v->column("tvDatosFechaCta")), QStringLiteral("2024-02-01"));
    EXPECT_EQ(v->gvDatos()->cellText(0, v->column("tvDatosConsecutivo")), QString());

    // "INFORME=POT" asks for the other procedures.
    ReportLauncherForm* other = launcher(QStringLiteral("TfrmWaitTimeReportV256"), {"INFORME=POT"});
    ASSERT_TRUE(other);
    ASSERT_EQ(runAction(other, "acDatos"), QStringList());
    ASSERT_EQ(calls("THospitalInf.getIndcadorRes0256ProdOt").size(), 1);
    EXPECT_EQ(sentParam(calls("THospitalInf.getIndcadorRes0256ProdOt").last(), "Informe").toString(), QStringLiteral("POT"));
}

// A reply without procedures adds none: neither the previous run's nor the row of a code
// checked meanwhile, which share the scratch table.
TEST_F(WaitTimeReportTest, The0256RunWithoutProceduresAddsNoStaleRows)
{
    const QStringList cols{"TipoDoc", "NumeroNit", "SexoMF:S1", "CodigoFdo", "TipCita", "FechaCta:D", "FechaNac:D"};
    const auto appointments = [&] {
        return Reply().table("result", cols, {{"CC", "200", "F", "EPS2", "1", at(2024, 3, 1, 8, 0), at(2000, 1, 1)}});
    };
    reply("THospitalInf.getIndcadorRes0256",
          appointments()
              .table("Procedimientos", cols, {{"TI", "100", "M", "EPS1", "2", at(2024, 2, 1, 9, 0), at(2010, 5, 5)}})
              .json());
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmWaitTimeReportV256"));
    ASSERT_TRUE(form);
    const auto shown = [form] {
        QStringList rows;
        TClientDataSet* t = form->tbInforme();
        if (!t->Active())
            return rows;
        for (t->First(); !t->Eof(); t->Next())
            rows << t->FieldByName("CodigoFdo")->AsString() + QLatin1Char('|') + t->FieldByName("NumeroNit")->AsString();
        return rows;
    };
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    EXPECT_EQ(shown(), (QStringList{"EPS1|100", "EPS2|200"}));

    reply("THospitalInf.getIndcadorRes0256", appointments().json());
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    EXPECT_EQ(shown(), QStringList{"EPS2|200"});

    ASSERT_EQ(typeAndLeave(form, "edEntidadId", "EPS1"), QString());
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    EXPECT_EQ(shown(), QStringList{"EPS2|200"});

    // Nor does a reply without appointments keep the last run's: only its procedures
    // are the records, recoded as ever, and with neither there are none.
    reply("THospitalInf.getIndcadorRes0256",
          Reply().table("Procedimientos", cols, {{"TI", "100", "M", "EPS1", "2", at(2024, 2, 1, 9, 0), at(2010, 5, 5)}})
              .json());
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    EXPECT_EQ(shown(), QStringList{"EPS1|100"});
    EXPECT_EQ(form->tbInforme()->FieldByName("SexoMF")->AsString(), QStringLiteral("H"));
    EXPECT_EQ(form->tbInforme()->FieldByName("TipoRegId")->AsString(), QStringLiteral("2"));
    reply("THospitalInf.getIndcadorRes0256", Reply().table("Empresa", {"EmpresaId:I"}, {{1}}).json());
    ASSERT_EQ(runAction(form, "acDatos"), QStringList());
    EXPECT_EQ(shown(), QStringList());
}

} // namespace
