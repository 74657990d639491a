// The prevention reports against the stand-in: the ages and age groups of each row, the
// consultations and services per care with their parameters, the clinical study under
// its own program, the SIVIGILA report with its right, its previous month, its events
// and its contract rule, and the admission opened from a row.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/preventionreports/PreventionAges.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

using moduletest::Reply;
namespace fd = formdriver;

QDateTime at(int y, int m, int d, int hh = 0, int mm = 0)
{
    return naive::dateTime(y, m, d, hh, mm);
}

QVariant sentParam(const StandInRequest& r, const QString& name)
{
    const QList<QVariantMap> rows = fd::tableRows(r.param(QStringLiteral("Params")));
    if (rows.size() != 1 || !rows.first().contains(name))
        return QVariant(QStringLiteral("<absent>"));
    return rows.first().value(name);
}

TEST(PreventionAges, YearsMonthsDaysAndTheAgeGroupAtTheAttention)
{
    struct Case {
        QDateTime birth;
        QDateTime attention;
        const char* age;   // "y/m/d", "" = none
        const char* group;
    };
    const Case cases[] = {
        {at(2024, 1, 10), at(2024, 6, 1), "0/4/22", "000-001"},
        {at(2020, 3, 1), at(2021, 5, 4), "1/2/3", "001-004"},
        {at(2010, 1, 1), at(2024, 6, 1), "14/5/0", "005-014"},
        {at(1980, 1, 1), at(2024, 6, 1), "44/5/0", "015-044"},
        {at(1965, 1, 1), at(2024, 6, 1), "59/5/0", "045-059"},
        {at(1964, 1, 1), at(2024, 6, 1), "60/5/0", "060-999"},
        {at(2000, 2, 29), at(2001, 2, 28), "1/0/0", "001-004"},
        // Born after the attention: the group says so and no age is written.
        {at(2024, 7, 1), at(2024, 6, 1), "", "000-000"},
    };
    for (const Case& c : cases) {
        TClientDataSet row;
        row.FieldDefs().Add(QStringLiteral("FechaNac"), ftDateTime);
        row.FieldDefs().Add(QStringLiteral("FechaAtn"), ftDateTime);
        for (const char* f : {"EdadAA", "EdadMM", "EdadDD"})
            row.FieldDefs().Add(QLatin1String(f), ftInteger);
        row.FieldDefs().Add(QStringLiteral("GrupoEdad"), ftString, 8);
        row.CreateDataSet();
        row.Append();
        row.FieldByName("FechaNac")->SetAsDateTime(c.birth);
        row.FieldByName("FechaAtn")->SetAsDateTime(c.attention);
        PreventionAges::computeRow(row);
        const QString age = row.FieldByName("EdadAA")->IsNull() ? QString()
                                                                : QStringLiteral("%1/%2/%3")
                                                                      .arg(row.FieldByName("EdadAA")->AsInteger())
                                                                      .arg(row.FieldByName("EdadMM")->AsInteger())
                                                                      .arg(row.FieldByName("EdadDD")->AsInteger());
        EXPECT_EQ(age, QLatin1String(c.age)) << c.group;
        EXPECT_EQ(row.FieldByName("GrupoEdad")->AsString(), QLatin1String(c.group)) << c.age;
    }
    EXPECT_EQ(PreventionAges::ageName(at(2020, 3, 1), at(2021, 5, 4)), QStringLiteral("1 Años 2 Meses 3 Dias"));
    EXPECT_EQ(PreventionAges::ageName(at(2024, 7, 1), at(2024, 6, 1)), QString());
}

class PreventionReportsTest : public moduletest::ModuleFixture {
protected:
    PreventionReportsTest() : ModuleFixture(QStringLiteral("PREVENTIONREPORTS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        workParam(QStringLiteral("SedeId"), 4);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("SEDE NORTE"));
        report::ReportUi::setInstance(&ui);
        const QStringList rows{"IngresoId:I", "NumeroNit", "NombreBen", "FechaNac:D", "FechaAtn:D", "FechaEnt:D"};
        const QList<QVariantList> data{{78, "200", "LUIS GIL", at(1990, 1, 1), at(2024, 3, 2, 9, 0), at(2024, 3, 2, 8, 0)},
                                       {77, "100", "ANA PEREZ", at(2020, 3, 1), at(2021, 5, 4, 8, 0), at(2021, 5, 4, 7, 0)}};
        for (const char* m : {"THospitalInf.getConsultas", "THospitalInf.getConsultasAtn", "THospitalInf.getConsultasIec",
                              "THospitalInf.getInformeMorvilidadDetalle"})
            reply(QLatin1String(m), Reply()
                                        .table("result", rows, data)
                                        .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                                        .json());
        const QStringList sede{"SedeId:I", "CodigoSede", "NombreSede"};
        reply("THospital.getSedeXCodigo", Reply().table("result", sede, {}).json());
        server.on(QStringLiteral("THospital.getSedeXCodigo"), {{QStringLiteral("CodigoSede"), QStringLiteral("S01")}},
                  StandInReply::object(Reply().table("result", sede, {{4, "S01", "SEDE NORTE"}}).json()));
        const QStringList entidad{"FondoId:I", "CodigoFdo", "NombreFdo", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", entidad, {}).json());
        server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), QStringLiteral("EPS1")}},
                  StandInReply::object(Reply().table("result", entidad, {{9, "EPS1", "ENTIDAD DEL NORTE", "AC"}}).json()));
        const QStringList contrato{"ContratoId:I", "ContratoNro", "EntidadId:I"};
        reply("THospital.getContratoXNumero", Reply().table("result", contrato, {}).json());
        const std::tuple<const char*, int, int> contratos[] = {{"CON000", 1, 0}, {"PAR000", 2, 0}, {"C-9", 15, 9}, {"C-5", 16, 5}};
        for (const auto& [numero, id, entidad] : contratos)
            server.on(QStringLiteral("THospital.getContratoXNumero"), {{QStringLiteral("ContratoNro"), QLatin1String(numero)}},
                      StandInReply::object(Reply().table("result", contrato, {{id, numero, entidad}}).json()));
        const QStringList personal{"UsuarioId:I", "CodigoUsr", "NombreUsr"};
        reply("THospital.getPersonalXCodigo", Reply().table("result", personal, {}).json());
        server.on(QStringLiteral("THospital.getPersonalXCodigo"), {{QStringLiteral("CodigoUsr"), QStringLiteral("LDIAZ")}},
                  StandInReply::object(Reply().table("result", personal, {{31, "LDIAZ", "LAURA DIAZ"}}).json()));
        const QStringList beneficiario{"HistoriaId:I", "TipoDoc:S2", "NumeroNit", "NombreBen"};
        reply("THospital.getBeneficiXNit", Reply().table("result", beneficiario, {}).json());
        server.on(QStringLiteral("THospital.getBeneficiXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("123")}},
                  StandInReply::object(Reply().table("result", beneficiario, {{12, "CC", "123", "ANA PEREZ"}}).json()));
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

    QStringList runAction(ReportLauncherForm* form, const char* actionName)
    {
        messages.clear();
        fd::trigger(form, QString::fromLatin1(actionName));
        return messages.texts();
    }

    report::RecordingReportUi ui;
};

TEST_F(PreventionReportsTest, ConsultationsOfASiteOrderedByAttentionWithTheirAges)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmPreventionReportsVCns"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QStringLiteral("Consultas entre fechas"));
    form->edFechaIni->setDate(at(2021, 5, 1, 15, 30));
    form->edFechaFin->setDate(at(2024, 3, 31, 10, 0));
    ASSERT_EQ(runAction(form, "acDatos"), QStringList()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    const StandInRequest r = calls("THospitalInf.getConsultas").last();
    EXPECT_EQ(sentParam(r, "FechaIni").toLongLong(), naive::toUnixSeconds(at(2021, 5, 1)));
    EXPECT_EQ(sentParam(r, "SedeId").toInt(), 4);
    EXPECT_EQ(form->reportCode(), QStringLiteral("PREVENTIONREPORTSCONS"));
    TClientDataSet* t = form->tbInforme();
    t->First();
    EXPECT_EQ(t->FieldByName("IngresoId")->AsInteger(), 77);   // the earlier attention first
    EXPECT_EQ(t->FieldByName("EdadAA")->AsInteger(), 1);
    EXPECT_EQ(t->FieldByName("EdadMM")->AsInteger(), 2);
    EXPECT_EQ(t->FieldByName("EdadDD")->AsInteger(), 3);
    EXPECT_EQ(t->FieldByName("GrupoEdad")->AsString(), QStringLiteral("001-004"));
    auto* v = qobject_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmPreventionReportsDCns"))->form.data());
    ASSERT_TRUE(v);
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    EXPECT_EQ(QFileInfo(v->acExcelExecute()).fileName(), QStringLiteral("Consultas_1.xlsx"));

    // The site is required.
    workParam(QStringLiteral("SedeId"), 0);
    ReportLauncherForm* none = launcher(QStringLiteral("TfrmPreventionReportsVCns"));
    ASSERT_TRUE(none);
    const int before = int(server.requests().size());
    EXPECT_EQ(runAction(none, "acDatos"), QStringList{"No se ha especificado la Sede"});
    EXPECT_TRUE(sentMethods(before).isEmpty());
}

TEST_F(PreventionReportsTest, ServicesPerCareSendTheProfessionalThePatientAndNoneForAnEmptyDate)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmPreventionReportsVAtn"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->edFechaIni->Date().date(), naive::today().date().addDays(-7));
    ASSERT_EQ(typeAndLeave(form, "edBenefici", "123"), QString());
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=", "NumeroNit=123"}));
    EXPECT_EQ(fd::find<QLabel>(form, "lbBenefici")->text(), QStringLiteral("CC - ANA PEREZ"));
    EXPECT_EQ(typeAndLeave(form, "edBenefici", "999"), QStringLiteral("El Número de Identificación especificado no es válido"));
    EXPECT_EQ(fd::find<QLabel>(form, "lbBenefici")->text(), QString());
    ASSERT_EQ(typeAndLeave(form, "edBenefici", "123"), QString());
    ASSERT_EQ(typeAndLeave(form, "edUsuarioId", "LDIAZ"), QString());
    form->edFechaFin->clear();
    ASSERT_EQ(runAction(form, "acDatos"), QStringList()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    const StandInRequest r = calls("THospitalInf.getConsultasAtn").last();
    EXPECT_EQ(sentParam(r, "UsuarioId").toInt(), 31);
    EXPECT_EQ(sentParam(r, "HistoriaId").toInt(), 12);
    EXPECT_TRUE(sentParam(r, "FechaFin").isNull()) << sentParam(r, "FechaFin").toString().toStdString();
    EXPECT_TRUE(ui.entries.empty());   // nothing printed
    EXPECT_TRUE(request(QStringLiteral("TfrmPreventionReportsDAtn")));
}

TEST_F(PreventionReportsTest, TheClinicalStudyOpensUnderItsProgramAndItsRowsOpenTheAdmission)
{
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmPreventionReportsVIec"));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->FCodigoProg, QStringLiteral("PREVENTIONREPORTSVIEC"));
    form->edFechaIni->setDate(at(2021, 5, 1));
    form->edFechaFin->setDate(at(2024, 3, 31));
    ASSERT_EQ(runAction(form, "acDatos"), QStringList()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(form->reportCode(), QStringLiteral("PREVENTIONREPORTSCONS"));
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmPreventionReportsDIec"));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->library, QStringLiteral("PREVENTIONREPORTSVIEC"));
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v);
    // Ordered by FechaEnt: admission 77 first; a cell of any column opens it.
    dblClickCell(v->tvDatos, 0, QStringLiteral("tvDatosNombreBen"));
    const fd::TestShell::Request* admission = request(QStringLiteral("TfrmPatientAdmissionIngr"));
    ASSERT_TRUE(admission);
    EXPECT_EQ(admission->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(admission->params, QStringList{"IngresoId=77"});

    // Its site may stay empty: the study of every site is asked with 0.
    workParam(QStringLiteral("SedeId"), 0);
    ReportLauncherForm* all = launcher(QStringLiteral("TfrmPreventionReportsVIec"));
    ASSERT_TRUE(all);
    ASSERT_EQ(runAction(all, "acDatos"), QStringList()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sentParam(calls("THospitalInf.getConsultasIec").last(), "SedeId").toInt(), 0);
}

TEST_F(PreventionReportsTest, TheClinicalStudyDesignFollowsTheRunRightOfItsProgram)
{
    struct Case {
        const char* rights;   // of "PREVENTIONREPORTSVIEC"
        bool designs;
    };
    const Case cases[] = {
        {"RUN=S,DSG=N", true},
        {"RUN=N,DSG=S", false},
        {"RUN=N,DSG=N", false},
    };
    ManualClock clock(at(2024, 3, 15, 10, 0));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        // The options of a program are kept a minute: each case asks them afresh.
        clock.advanceSecs(180);
        server.on(QStringLiteral("TConsole.getPermisosPrg"), {{"CodigoProg", "PREVENTIONREPORTSVIEC"}},
                  StandInReply::value(QLatin1String(c.rights)));
        ReportLauncherForm* form = launcher(QStringLiteral("TfrmPreventionReportsVIec"));
        ASSERT_TRUE(form) << c.rights;
        EXPECT_EQ(form->acDiseno->hasExecuteHandler(), c.designs) << c.rights;
        EXPECT_TRUE(programsAsked().contains(QStringLiteral("PREVENTIONREPORTSVIEC"))) << c.rights;
        form->Close();
    }
}

TEST_F(PreventionReportsTest, SivigilaIsRefusedWithoutItsRight)
{
    server.on(QStringLiteral("TConsole.getPermisosPrg"), {{"CodigoProg", "PREVENTIONREPORTSSIV"}},
              StandInReply::value(QStringLiteral("RUN=N")));
    const int before = int(server.requests().size());
    try {
        open(QStringLiteral("TfrmPreventionReportsFlSv"));
        FAIL() << "the report opened without the right";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No esta autorizado para utilizar esta opción / programa. Consulte con el "
                                              "administrador de la aplicación por la autorización."));
    }
    EXPECT_EQ(sentMethods(before), QStringList{"TConsole.getPermisosPrg"});
}

TEST_F(PreventionReportsTest, SivigilaSendsTheEventOfThePreviousMonthWithItsContractRule)
{
    ManualClock clock(at(2024, 3, 15, 10, 0));
    ScopedClock scoped(clock);
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmPreventionReportsFlSv"));
    ASSERT_TRUE(form);
    auto* vista = fd::find<QPushButton>(form, "btVistaDatos");
    ASSERT_TRUE(vista);
    EXPECT_EQ(vista->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(form->edFechaIni->Date().date(), QDate(2024, 2, 1));
    EXPECT_EQ(form->edFechaFin->Date().date(), QDate(2024, 2, 29));
    // The site's name reads "Ninguno" while the box names no site.
    QLabel* sede = form->nameLabel(QStringLiteral("dbSedeId"));
    ASSERT_TRUE(sede);
    EXPECT_EQ(typeAndLeave(form, "dbSedeId", "ZZ"), QStringLiteral("La Sede especificada no es válida"));
    EXPECT_EQ(sede->text(), QStringLiteral("Ninguno"));
    ASSERT_EQ(typeAndLeave(form, "dbSedeId", "S01"), QString());
    EXPECT_NE(sede->text(), QStringLiteral("Ninguno"));
    EXPECT_FALSE(sede->text().isEmpty());
    ASSERT_EQ(typeAndLeave(form, "dbSedeId", ""), QString());
    EXPECT_EQ(sede->text(), QStringLiteral("Ninguno"));
    ASSERT_EQ(typeAndLeave(form, "dbSedeId", "S01"), QString());

    // Contracts: the fixed ones for any insurer, another insurer's refused.
    ASSERT_EQ(typeAndLeave(form, "edEntidadId", "EPS1"), QString());
    struct Case {
        const char* numero;
        const char* error;
    };
    const Case contratos[] = {{"CON000", ""},
                              {"PAR000", ""},
                              {"C-5", "El Contrato no pertenece a la Entidad Seleccionada"},
                              {"C-X", "El contrato especificado no fue encontrado"},
                              {"C-9", ""}};
    for (const Case& c : contratos)
        EXPECT_EQ(typeAndLeave(form, "edContratoId", QLatin1String(c.numero)), QString::fromUtf8(c.error)) << c.numero;
    ASSERT_EQ(typeAndLeave(form, "edUsuarioId", "LDIAZ"), QString());

    // No event chosen sends none; chikungunya its code.
    auto* evento = fd::find<ImageComboBox>(form, "EventoNotificar");
    EXPECT_EQ(evento->ItemIndex(), -1);
    ASSERT_EQ(runAction(form, "acDatos"), QStringList()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(sentParam(calls("THospitalInf.getInformeMorvilidadDetalle").last(), "InformeId").toString(), QString());
    evento->setItemIndex(3);
    ASSERT_EQ(runAction(form, "acDatos"), QStringList()) << messages.texts().join(QLatin1Char('\n')).toStdString();
    const StandInRequest r = calls("THospitalInf.getInformeMorvilidadDetalle").last();
    EXPECT_EQ(sentParam(r, "InformeId").toString(), QStringLiteral("CHI"));
    EXPECT_EQ(sentParam(r, "Profesional").toInt(), 31);
    EXPECT_EQ(sentParam(r, "ContratoId").toInt(), 15);
    EXPECT_EQ(sentParam(r, "EntidadId").toInt(), 9);
    EXPECT_TRUE(ui.entries.empty());
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmPreventionReportsInfS"));
    ASSERT_TRUE(opened);
    auto* v = qobject_cast<ReportResultGridForm*>(opened->form.data());
    ASSERT_TRUE(v && v->object(QStringLiteral("Params")));

    form->edFechaIni->clear();
    EXPECT_EQ(runAction(form, "acDatos"), QStringList{"No se ha especificado la fecha inicial"});
}

} // namespace
