// The referral and readmission reports against the stand-in: the parameter record each
// form sends, the look-ups that refuse a code, the checks that stop a run before anything
// is sent, the age and delivery columns computed as the rows load, and the data views.
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QApplication>
#include <QLabel>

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

QDateTime at(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

const QStringList kParamsOrder{"SedeId",     "FechaIni",   "FechaFin",   "EntidadId", "EntidadIPS",
                               "HistoriaId", "EspecialId", "EspecialOt", "Embarazada", "IgualCausa",
                               "Dias",       "Factor",     "TipoInforme", "Horas"};

class ReferralReportTest : public moduletest::ModuleFixture {
protected:
    ReferralReportTest() : ModuleFixture(QStringLiteral("REFERRALREPORT.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S,DSG=S"));
        workParam(QStringLiteral("SedeId"), 4);
        workParam(QStringLiteral("CodigoSede"), QStringLiteral("S01"));
        workParam(QStringLiteral("NombreSede"), QStringLiteral("NORTE"));
        report::ReportUi::setInstance(&ui);

        reply("THospital.getEspecilidadesMed",
              Reply().table("result", {"EspecialId:I", "NombreEsp"}, {{3, "PEDIATRIA"}, {5, "GINECOLOGIA"}}).json());
        const QStringList fondo{"FondoId:I", "CodigoFdo", "NombreFdo", "TipoFondo:S4", "Estado:S2"};
        reply("THospital.getEntidadXCodigo", Reply().table("result", fondo, {}).json());
        const QList<QVariantList> fondos{{31, "IPS01", "HOSPITAL SUR", "IPS", "IN"}, {32, "EPS01", "SALUD TOTAL", "EPS", "AC"}};
        for (const QVariantList& f : fondos)
            server.on(QStringLiteral("THospital.getEntidadXCodigo"), {{QStringLiteral("CodigoFdo"), f.at(1).toString()}},
                      StandInReply::object(Reply().table("result", fondo, {f}).json()));
        const QStringList ben{"HistoriaId:I", "NombreBen"};
        reply("THospital.getBeneficiXNit", Reply().table("result", ben, {}).json());
        server.on(QStringLiteral("THospital.getBeneficiXNit"), {{QStringLiteral("NumeroNit"), QStringLiteral("1010")}},
                  StandInReply::object(Reply().table("result", ben, {{77, "ANA PEREZ"}}).json()));
        remisiones("getRemisionesEntrada");
        remisiones("getRemisionesSalida");
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ModuleFixture::TearDown();
    }

    // Referral rows: NumeroNit, NombreBen, FechaNac, FechaEnt, FechaRem, HoraRem, Embarazada.
    void remisiones(const char* AMethod, const QList<QVariantList>& ARows = {})
    {
        const QList<QVariantList> rows = !ARows.isEmpty() ? ARows
                                                          : QList<QVariantList>{
                                                                {"1", "UNO", at(2000, 3, 1), at(2020, 8, 15), at(2020, 8, 14), at(2020, 8, 14, 9), "S"},
                                                                {"2", "DOS", QVariant(), at(2020, 8, 15), at(2020, 8, 14), at(2020, 8, 14, 8), "N"},
                                                                {"3", "TRES", at(1990, 1, 1), QVariant(), at(2024, 6, 30), at(2024, 6, 30, 7), QVariant()}};
        reply(QStringLiteral("THospitalInf.") + QLatin1String(AMethod),
              Reply()
                  .table("result", {"NumeroNit", "NombreBen", "FechaNac:D", "FechaEnt:D", "FechaRem:D", "HoraRem:D", "Embarazada:S1"},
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

    QStringList run(ReportLauncherForm* form, const char* actionName)
    {
        messages.clear();
        fd::trigger(form, QString::fromLatin1(actionName));
        return messages.texts();
    }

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

    ReportResultGridForm* view(const QString& cls)
    {
        const fd::TestShell::Request* r = request(cls);
        return r ? qobject_cast<ReportResultGridForm*>(r->form.data()) : nullptr;
    }

    report::RecordingReportUi ui;
};

// ---------------------------------------------------------------- referrals

struct ReferralForm {
    const char* form;
    const char* method;
    const char* caption;
    const char* allSpecialties;
    const char* view;
    const char* code;
    bool destinationSortable;   // "Especialidad a la que se Remite"
};

class ReferralForms : public ReferralReportTest, public ::testing::WithParamInterface<ReferralForm> {};

TEST_P(ReferralForms, SendEveryIdZeroWhenNothingIsChosenAndComputeAgeAndDelivery)
{
    const ReferralForm& p = GetParam();
    workParam(QStringLiteral("SedeId"), 0);   // a session without a site
    ReportLauncherForm* form = launcher(QString::fromLatin1(p.form));
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Caption(), QString::fromLatin1(p.caption));
    auto* origen = fd::find<ImageComboBox>(form, "dbEspecialId");
    ASSERT_EQ(origen->Items().Count(), 3);
    EXPECT_EQ(origen->currentText(), QString::fromLatin1(p.allSpecialties));
    EXPECT_EQ(origen->editValue().toString(), QStringLiteral("0"));
    EXPECT_EQ(fd::find<ImageComboBox>(form, "dbEspecialOt")->ItemIndex(), 0);
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), today.addDays(-7));
    EXPECT_EQ(form->edFechaFin->Date().date(), today);
    for (const char* label : {"lbEntidadId", "lblRemitido", "lbNombreBen"})
        EXPECT_TRUE(fd::find<QLabel>(form, label)->text().isEmpty()) << label;

    // Nothing chosen: every id goes as 0, delivery unticked as "N".
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    const QString method = QStringLiteral("THospitalInf.") + QLatin1String(p.method);
    ASSERT_EQ(calls(method).size(), 1);
    const StandInRequest r = calls(method).first();
    EXPECT_EQ(r.paramNames(), QStringList{"Params"});
    EXPECT_EQ(fd::tableFields(r.param(QStringLiteral("Params"))), kParamsOrder);
    for (const char* id : {"SedeId", "EntidadId", "EntidadIPS", "HistoriaId", "EspecialId", "EspecialOt"})
        EXPECT_EQ(sentParam(r, QLatin1String(id)).toInt(), 0) << id;
    EXPECT_EQ(sentParam(r, "Embarazada").toString(), QStringLiteral("N"));
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(form->reportCode(), QString::fromLatin1(p.code));

    // Ordered by the referral time; the age at the admission, else at the referral, as
    // approximate spans (born 01/03/2000, admitted 15/08/2020: 7472 days, 245 months).
    EXPECT_EQ(rowsOf(form->tbInforme(), {"NumeroNit", "EdadMin", "Parto"}),
              (QStringList{"2||NO", "1|20a 5m|SI", "3|34a 5m|NO"}));

    // A patient, a specialty and delivery chosen go into the same record.
    ASSERT_EQ(typeAndLeave(form, "edHistoriaId", "1010"), QString());
    EXPECT_EQ(fd::find<QLabel>(form, "lbNombreBen")->text(), QStringLiteral("ANA PEREZ"));
    origen->setItemIndex(2);
    fd::find<CheckBox>(form, "Parto")->setChecked(true);
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    const StandInRequest again = calls(method).last();
    EXPECT_EQ(sentParam(again, "HistoriaId").toInt(), 77);
    EXPECT_EQ(sentParam(again, "EspecialId").toInt(), 5);
    EXPECT_EQ(sentParam(again, "Embarazada").toString(), QStringLiteral("S"));
    EXPECT_EQ(form->tbParams()->RecordCount(), 1);

    // The data view counts the patients under their name.
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    ReportResultGridForm* v = view(QString::fromLatin1(p.view));
    ASSERT_TRUE(v);
    GridView* grid = v->gvDatos();
    GridColumn* name = v->column(QStringLiteral("NombreBen"));
    ASSERT_TRUE(name);
    EXPECT_EQ(grid->formatSummary(name, SummaryKind::Count, name->FooterSummary.Format, grid->footerValue(name)),
              QStringLiteral("3 Paciente(s)"));
    // The incoming view does not sort by the specialty the patient was sent to.
    GridColumn* destino = v->column(QStringLiteral("NombreEspOt"));
    ASSERT_TRUE(destino);
    EXPECT_EQ(destino->Options.Sorting, p.destinationSortable);
}

TEST_P(ReferralForms, RefuseAFundThatIsNoIpsAndUnknownCodes)
{
    ReportLauncherForm* form = launcher(QString::fromLatin1(GetParam().form));
    ASSERT_TRUE(form);
    struct Case {
        const char* box;
        const char* code;
        const char* refused;
        qint64 tag;
        const char* label;
        const char* name;
    };
    const Case cases[] = {
        {"dbRemitidoId", "EPS01", "La entidad especificada no corresponde a una IPS", 0, "lblRemitido", ""},
        {"dbRemitidoId", "ZZ", "El código de I.P.S. especificado no fue encontrado", 0, "lblRemitido", ""},
        {"dbRemitidoId", "IPS01", "", 31, "lblRemitido", "HOSPITAL SUR"},   // inactive is still an IPS
        {"edEntidadId", "ZZ", "El Número de Entidad especificado no es válido", 0, "lbEntidadId", ""},
        {"edEntidadId", "EPS01", "", 32, "lbEntidadId", "SALUD TOTAL"},
        {"edHistoriaId", "999", "El número de Identificación especificado no fue encontrado", 0, "lbNombreBen", ""},
        {"edHistoriaId", "1010", "", 77, "lbNombreBen", "ANA PEREZ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeAndLeave(form, QLatin1String(c.box), QLatin1String(c.code)), QString::fromUtf8(c.refused)) << c.code;
        EXPECT_EQ(fd::find<LookupComboBox>(form, QLatin1String(c.box))->Tag(), c.tag) << c.code;
        EXPECT_EQ(fd::find<QLabel>(form, QLatin1String(c.label))->text(), QString::fromUtf8(c.name)) << c.code;
    }
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    const StandInRequest r = calls(QStringLiteral("THospitalInf.") + QLatin1String(GetParam().method)).last();
    EXPECT_EQ(sentParam(r, "EntidadIPS").toInt(), 31);
    EXPECT_EQ(sentParam(r, "EntidadId").toInt(), 32);
    EXPECT_EQ(sentParam(r, "HistoriaId").toInt(), 77);
}

INSTANTIATE_TEST_SUITE_P(
    Referrals, ReferralForms,
    ::testing::Values(ReferralForm{"TfrmReferralReportView", "getRemisionesEntrada", "Remisiones de Entrada",
                                   "-- Todas las Especialidades --", "TfrmReferralReportData", "REFERRALREPORTREME", false},
                      ReferralForm{"TfrmReferralReportSalV", "getRemisionesSalida", "Remisiones de Salida",
                                   "Todas las Especialidades", "TfrmReferralReportSalD", "REFERRALREPORTREMES", true}));

TEST_F(ReferralReportTest, DeliveryIsNoForNEmptyOrNullAndLeftEmptyWithoutTheColumn)
{
    remisiones("getRemisionesEntrada", {{"1", "A", QVariant(), QVariant(), QVariant(), at(2024, 1, 1, 1), "N"},
                                        {"2", "B", QVariant(), QVariant(), QVariant(), at(2024, 1, 1, 2), ""},
                                        {"3", "C", QVariant(), QVariant(), QVariant(), at(2024, 1, 1, 3), QVariant()},
                                        {"4", "D", QVariant(), QVariant(), QVariant(), at(2024, 1, 1, 4), "S"}});
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmReferralReportView"));
    ASSERT_TRUE(form);
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    EXPECT_EQ(rowsOf(form->tbInforme(), {"NumeroNit", "Parto"}), (QStringList{"1|NO", "2|NO", "3|NO", "4|SI"}));
    ReportResultGridForm* v = view(QStringLiteral("TfrmReferralReportData"));
    ASSERT_TRUE(v);
    EXPECT_EQ(v->gvDatos()->cellText(3, v->column(QStringLiteral("Parto"))), QStringLiteral("SI"));

    reply("THospitalInf.getRemisionesEntrada",
          Reply().table("result", {"NumeroNit", "HoraRem:D"}, {{"9", at(2024, 1, 1)}}).table("Empresa", {"EmpresaId:I"}, {{1}}).json());
    ASSERT_EQ(run(form, "acDatos"), QStringList());
    EXPECT_EQ(rowsOf(form->tbInforme(), {"NumeroNit", "Parto", "EdadMin"}), QStringList{"9||"});
}

// ---------------------------------------------------------------- emergency readmissions

TEST_F(ReferralReportTest, EmergencyReadmissionsCheckComparisonAndHoursThenSendWholeHours)
{
    reply("THospitalInf.GetIndicador0256_P213",
          Reply()
              .table("result", {"HistoriaId:I", "NombreBen", "Diagnosticoppal", "NombreDxppal"}, {{9, "B", "A01", "X"}, {2, "A", "", ""}})
              .table("Empresa", {"EmpresaId:I"}, {{1}})
              .json());
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmReferralReportRIng"));
    ASSERT_TRUE(form);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("REFERRALREPORTRING"))) << programsAsked().join(' ').toStdString();
    EXPECT_EQ(form->edFechaIni->Date().date(), naive::today().date());
    auto* kind = fd::find<ImageComboBox>(form, "edTipoInforme");
    auto* hours = fd::find<QWidget>(form, "edHorasReingreso");
    auto* sameCause = fd::find<CheckBox>(form, "cbIgualCausa");
    EXPECT_EQ(kind->ItemIndex(), -1);
    EXPECT_EQ(form->editor(QStringLiteral("edHorasReingreso"))->editValue().toString(), QStringLiteral("72"));
    EXPECT_TRUE(qobject_cast<CalcEdit*>(hours)) << "the hours are typed in a calculator";

    struct Case {
        const char* kind;
        const char* hours;
        const char* refused;
        QWidget* focus;
    };
    const Case refused[] = {
        {"", "72", "Debe seleccionar una Opcion contra cual comparar", kind},
        {"EI", "0", "Debe Especificar la cantidad de Horas", hours},
        {"EI", "-3", "Debe Especificar la cantidad de Horas", hours},
        {"EI", "horas", "Debe Especificar la cantidad de Horas", hours},
    };
    const int before = int(server.requests().size());
    for (const Case& c : refused) {
        if (*c.kind)
            kind->setEditValue(QLatin1String(c.kind));
        form->editor(QStringLiteral("edHorasReingreso"))->setEditValue(QLatin1String(c.hours));
        EXPECT_EQ(run(form, "acImprime"), QStringList{QString::fromLatin1(c.refused)}) << c.hours;
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << c.hours;
    }
    EXPECT_TRUE(sentMethods(before).isEmpty());

    // "EI": the same-cause box is unticked and disabled.
    kind->setEditValue(QStringLiteral("EU"));
    EXPECT_TRUE(sameCause->isEnabled());
    sameCause->setChecked(true);
    kind->setEditValue(QStringLiteral("EI"));
    EXPECT_FALSE(sameCause->isEnabled());
    EXPECT_FALSE(sameCause->Checked());
    form->editor(QStringLiteral("edHorasReingreso"))->setEditValue(QStringLiteral("72.4"));
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    const StandInRequest r = calls(QStringLiteral("THospitalInf.GetIndicador0256_P213")).last();
    EXPECT_EQ(sentParam(r, "Horas").toInt(), 72);
    EXPECT_EQ(sentParam(r, "TipoInforme").toString(), QStringLiteral("EI"));
    EXPECT_EQ(sentParam(r, "IgualCausa").toString(), QStringLiteral("N"));
    EXPECT_EQ(sentParam(r, "SedeId").toInt(), 4);
    EXPECT_EQ(sentParam(r, "FechaIni").toLongLong(), naive::toUnixSeconds(naive::today()));
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(rowsOf(form->tbInforme(), {"HistoriaId"}), (QStringList{"2", "9"}));

    // The data view shows the readmission's diagnosis only for "EU".
    for (const char* chosen : {"EI", "EU"}) {
        kind->setEditValue(QLatin1String(chosen));
        ASSERT_EQ(run(form, "acDatos"), QStringList());
        ReportResultGridForm* v = view(QStringLiteral("TfrmReferralReportRInD"));
        ASSERT_TRUE(v);
        EXPECT_TRUE(v->object(QStringLiteral("Parametro")));
        EXPECT_EQ(v->column(QStringLiteral("NombreDxppal"))->Visible(), QLatin1String(chosen) == QLatin1String("EU")) << chosen;
    }
    EXPECT_EQ(sentParam(calls(QStringLiteral("THospitalInf.GetIndicador0256_P213")).last(), "TipoInforme").toString(),
              QStringLiteral("EU"));
}

// ---------------------------------------------------------------- hospital readmissions

TEST_F(ReferralReportTest, HospitalReadmissionsNeedDaysAndOrderByPatientThenAdmission)
{
    reply("THospitalInf.getReingresosHospImpr",
          Reply()
              .table("result", {"HistoriaId:I", "HoraEnt:D"},
                     {{9, at(2024, 1, 2)}, {2, at(2024, 1, 5)}, {9, at(2024, 1, 1)}, {2, at(2024, 1, 3)}})
              .table("Empresa", {"EmpresaId:I"}, {{1}})
              .json());
    ReportLauncherForm* form = launcher(QStringLiteral("TfrmReferralReportRIngHosp"));
    ASSERT_TRUE(form);
    const QDate today = naive::today().date();
    EXPECT_EQ(form->edFechaIni->Date().date(), today);
    EXPECT_EQ(form->edFechaFin->Date().date(), today.addDays(1));
    EXPECT_EQ(fd::find<ImageComboBox>(form, "edFactor")->editValue().toString(), QStringLiteral("<"));
    auto* days = qobject_cast<CalcEdit*>(form->control(QStringLiteral("edDias")));
    ASSERT_TRUE(days) << "the days are typed in a calculator";
    EXPECT_EQ(days->Value(), 15.0);

    const int before = int(server.requests().size());
    form->editor(QStringLiteral("edDias"))->setEditValue(QStringLiteral("0"));
    EXPECT_EQ(run(form, "acImprime"), QStringList{"Debe especificar los Días"});
    EXPECT_EQ(QApplication::focusWidget(), fd::find<QWidget>(form, "edDias"));
    form->edFechaFin->clear();
    EXPECT_EQ(run(form, "acImprime"), QStringList{"No se ha especificado la Fecha Final"});
    EXPECT_TRUE(sentMethods(before).isEmpty());

    form->edFechaFin->setDate(at(2024, 2, 1, 15));
    form->editor(QStringLiteral("edDias"))->setEditValue(QStringLiteral("15"));
    ASSERT_EQ(run(form, "acImprime"), QStringList());
    const StandInRequest r = calls(QStringLiteral("THospitalInf.getReingresosHospImpr")).last();
    EXPECT_EQ(sentParam(r, "Factor").toString(), QStringLiteral("<"));
    EXPECT_EQ(sentParam(r, "Dias").toDouble(), 15.0);
    EXPECT_EQ(sentParam(r, "IgualCausa").toString(), QStringLiteral("N"));
    EXPECT_EQ(sentParam(r, "FechaFin").toLongLong(), naive::toUnixSeconds(naive::dateTime(QDate(2024, 2, 1))));
    EXPECT_TRUE(sentParam(r, "Horas").isNull());
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    QStringList order;
    TClientDataSet* rows = form->tbInforme();
    for (rows->First(); !rows->Eof(); rows->Next())
        order << rows->FieldByName(QStringLiteral("HistoriaId"))->AsString() + QLatin1Char('/') +
                     QString::number(rows->FieldByName(QStringLiteral("HoraEnt"))->AsDateTime().date().day());
    EXPECT_EQ(order, (QStringList{"2/3", "2/5", "9/1", "9/2"}));
}

// The design action of each form follows "DSG" on the program the form names, by the
// server's generation where the form says so; refused, the action has no handler.
TEST_F(ReferralReportTest, TheDesignActionFollowsTheDesignRightOnEachFormsProgram)
{
    struct Case {
        const char* form;
        const char* version;
        const char* program;
    };
    const Case cases[] = {
        {"TfrmReferralReportView", "4.0", "REFERRALREPORT.BPL"},
        {"TfrmReferralReportSalV", "4.0", "ReferralReport.BPL"},
        {"TfrmReferralReportSalV", "3.9", "ReferralReport.BPL"},
        {"TfrmReferralReportRIng", "3.9", "REFERRALREPORT.BPL"},
        {"TfrmReferralReportRIng", "4.0", "REFERRALREPORTRING"},
        {"TfrmReferralReportRIngHosp", "3.9", "REFERRALREPORT.BPL"},
        {"TfrmReferralReportRIngHosp", "4.0", "REFERRALREPORTRHSP"},
    };
    ManualClock clock(at(2024, 3, 15, 10));
    ScopedClock scoped(clock);
    for (const Case& c : cases)
        for (const bool granted : {true, false}) {
            // The options of a program are kept a minute: each run asks them afresh.
            clock.advanceSecs(180);
            dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
            server.on(QStringLiteral("TConsole.getPermisosPrg"), {{QStringLiteral("CodigoProg"), QLatin1String(c.program)}},
                      StandInReply::value(granted ? QStringLiteral("RUN=S,DSG=S") : QStringLiteral("RUN=S,DSG=N")));
            ReportLauncherForm* form = launcher(QLatin1String(c.form));
            ASSERT_TRUE(form) << c.form;
            EXPECT_EQ(form->FCodigoProg, QLatin1String(c.program)) << c.form << ' ' << c.version;
            EXPECT_EQ(form->acDiseno->hasExecuteHandler(), granted) << c.form << ' ' << c.version;
            form->Close();
        }
}

} // namespace
