// The medical leave certificate: a new one from the server's date and the admission's
// exit diagnosis, the end date from the days, the detail page by the kind of leave, the
// live-birth certificates, the start's allowed range, and the edit copy that only the
// author gets within a day, the owner check, the lock and the print.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/PageControl.h"

namespace mbf {
namespace {

const QString kIncM = QStringLiteral("TfrmMorbidityFormsIncM");

QByteArray incapacidadParams(const QList<QVariantMap>& novedad = {}, int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}));
    r.member("Novedad", rowsJson(QStringList(kNovedadColumns) << "PersonalId:I", novedad));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

class Incapacidad : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        reply("THospital.getParamsFormNovedad", incapacidadParams());
        reply("THospital.getIngresoData", datosForm({{"diagnosticoppal", "M545"},
                                                     {"diagnosticosal", "S934"},
                                                     {"nomdiagnosticosal", "ESGUINCE DE TOBILLO"}}));
        reply("THospital.guardarNovedadForm", novedadGuardada(330));
        reply("THospital.getNovedadDataForm", datosForm({{"inicioincapacidad", "01/03/2024"}, {"diasincapacidad", "3"}}));
    }
    TfrmBase* openNew() { return open(kIncM, {"IngresoId=1520", "NovedadId=0", "Operacion=0", "TipoOrden=IN"}); }
    static QString page(TfrmBase* f) { return at<PageControl>(f, "pcTipos")->ActivePage()->objectName(); }
};

TEST_F(Incapacidad, ANewCertificateStartsTodayWithTheExitDiagnosisAndEndsByItsDays)
{
    TfrmBase* f = openNew();
    EXPECT_EQ(f->Caption(), QStringLiteral("Incapacidad Médica"));
    EXPECT_EQ(lastParams("THospital.getParamsFormNovedad"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(value(f, "DiagnosticoPpal"), QStringLiteral("S934"));
    EXPECT_EQ(value(f, "NomDiagnosticoPpal"), QStringLiteral("ESGUINCE DE TOBILLO"));
    EXPECT_EQ(at<QLabel>(f, "lbPaciente")->text(), QStringLiteral("MARIA LOPEZ DIAZ (CC-41234567)  Femenino DE 60a 0m"));
    EXPECT_EQ(DataEditor::of(at<QWidget>(f, "inicioincapacidad"))->editValue().toDateTime(), dateTime(2024, 3, 1));
    EXPECT_FALSE(at<QWidget>(f, "finincapacidad")->isEnabled());
    EXPECT_EQ(page(f), QStringLiteral("pgVacio"));
    EXPECT_FALSE(at<PageControl>(f, "pcTipos")->tabsVisible());

    const struct {
        QVariant dias;
        QDateTime fin;
    } ends[] = {
        {3.0, dateTime(2024, 3, 3)}, {1.0, dateTime(2024, 3, 1)}, {2.7, dateTime(2024, 3, 2)},
        {0.0, dateTime(2024, 2, 29)}, {QVariant(), dateTime(2024, 2, 29)},
    };
    for (const auto& e : ends) {
        typeInto(f, "diasincapacidad", e.dias);
        EXPECT_EQ(DataEditor::of(at<QWidget>(f, "finincapacidad"))->editValue().toDateTime(), e.fin) << e.dias.toString().toStdString();
    }
    typeInto(f, "diasincapacidad", 3.0);
    typeInto(f, "inicioincapacidad", dateTime(2024, 2, 27));
    EXPECT_EQ(DataEditor::of(at<QWidget>(f, "finincapacidad"))->editValue().toDateTime(), dateTime(2024, 2, 29));
    // Without a start there is no end: the one worked out before does not stay.
    typeInto(f, "inicioincapacidad", QVariant());
    EXPECT_TRUE(DataEditor::of(at<QWidget>(f, "finincapacidad"))->isEmptyValue());
}

TEST_F(Incapacidad, TheKindOfLeaveShowsItsPageAndTheLiveBirthsEnableTheirCertificates)
{
    TfrmBase* f = openNew();
    const struct {
        const char* tipo;
        const char* page;
    } kinds[] = {
        {"9", "pgMaternidad"}, {"2", "pgVacio"}, {"3", "pgGeneral"}, {"4", "pgMaternidad"}, {"5", "pgMaternidad"},
        {"8", "pgMaternidad"}, {"11", "pgMaternidad"}, {"1", "pgGeneral"}, {"6", "pgVacio"}, {"13", "pgVacio"},
        {"0", "pgVacio"},
    };
    for (const auto& k : kinds) {
        typeInto(f, "TipoIncapacidad", k.tipo);
        EXPECT_EQ(page(f), QString::fromLatin1(k.page)) << k.tipo;
    }

    EXPECT_EQ(items(f, "NumNacidosV"), (QStringList{"0", "1", "2", "3"}));
    const struct {
        const char* nacidos;
        bool v1, v2, v3;
    } births[] = {{"2", true, true, false}, {"3", true, true, true}, {"1", true, false, false}, {"0", false, false, false}};
    typeInto(f, "NumNacidosV", "1");
    typeInto(f, "CertNacidoV1", "123456");
    for (const auto& b : births) {
        typeInto(f, "NumNacidosV", b.nacidos);
        EXPECT_EQ(at<QWidget>(f, "CertNacidoV1")->isEnabled(), b.v1) << b.nacidos;
        EXPECT_EQ(at<QWidget>(f, "CertNacidoV2")->isEnabled(), b.v2) << b.nacidos;
        EXPECT_EQ(at<QWidget>(f, "CertNacidoV3")->isEnabled(), b.v3) << b.nacidos;
    }
    // Disabled, the number typed stays.
    EXPECT_EQ(value(f, "CertNacidoV1"), QStringLiteral("123456"));
    EXPECT_TRUE(at<QWidget>(f, "PresuntoOrig")->isHidden());
}

TEST_F(Incapacidad, TheStartMayLieUpTo30WholeDaysBackOr90Ahead)
{
    TfrmBase* f = openNew();
    typeInto(f, "diasincapacidad", QVariant());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado días de Incapacidad"));
    typeInto(f, "diasincapacidad", 2.0);
    const struct {
        QDateTime inicio;
        bool accepted;
    } starts[] = {
        {dateTime(2024, 1, 31), true},  {dateTime(2024, 1, 30), false}, {dateTime(2024, 5, 31), true},
        {dateTime(2024, 6, 1), false},  {dateTime(2024, 3, 1), true},
    };
    for (const auto& s : starts) {
        typeInto(f, "inicioincapacidad", s.inicio);
        if (s.accepted)
            continue;
        EXPECT_EQ(accept(f), QStringLiteral("La Fecha de Incapacidad esta fuera del rango permitido"))
            << s.inicio.toString().toStdString();
    }
    // Late in the day, 30 days back is still within the range.
    clock.advanceSecs((14 * 60 + 59) * 60);
    typeInto(f, "inicioincapacidad", dateTime(2024, 1, 31));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadForm"),
              (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadForm").contains(QStringLiteral("FormId=25")));
    EXPECT_EQ(request(kIncM)->results.value(0), QStringLiteral("Operacion=0"));
}

TEST_F(Incapacidad, OnlyTheAuthorEditsACertificateWithinADayAndItPrintsTheServersEvent)
{
    const struct {
        int personal;
        QDateTime atencion;
        bool editable;
    } cases[] = {
        {15, dateTime(2024, 2, 29, 10, 0), true},   // 23 hours ago
        {15, dateTime(2024, 2, 29, 8, 0), false},   // 25 hours ago
        {40, dateTime(2024, 3, 1, 8, 0), false},    // another user's
    };
    for (const auto& c : cases) {
        reply("THospital.getParamsFormNovedad",
              incapacidadParams({registro(330, c.personal, {{"PersonalId", c.personal}, {"FechaAtn", c.atencion}})}));
        TfrmBase* f = open(kIncM, {"IngresoId=1520", "NovedadId=330", "Operacion=6"});
        EXPECT_EQ(enabled(f, "acEditar"), c.editable) << c.personal << " " << c.atencion.toString().toStdString();
        f->Close(mrCancel);
        fd::processEvents();
    }

    reply("THospital.getParamsFormNovedad",
          incapacidadParams({registro(330, 15, {{"PersonalId", 15}, {"FechaAtn", dateTime(2024, 3, 1, 8, 0)}})}));
    TfrmBase* view = open(kIncM, {"IngresoId=1520", "NovedadId=330", "Operacion=6"});
    EXPECT_EQ(value(view, "diasincapacidad"), QStringLiteral("3"));
    reply("THospital.getIncapacidadImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
              .member("Novedad", rowsJson(QStringList(kNovedadColumns) << "PersonalId:I",
                                          {registro(330, 15, {{"PersonalNom", "DRA ANA GOMEZ"}, {"PersonalId", 15}})})));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("MORBIDITYFORMSINCM"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
    EXPECT_EQ(lastParams("THospital.getIncapacidadImpr"), (QStringList{"IngresoId=1520", "NovedadId=330"}));
    EXPECT_EQ(text(dataset(view, "tbNovedad"), "PersonalNom"), QStringLiteral("DRA ANA GOMEZ"));

    ASSERT_TRUE(run(view, "acEditar"));
    fd::processEvents();
    EXPECT_EQ(request(kIncM)->library, QStringLiteral("MORBIDITYFORMS.BPL"));
    EXPECT_EQ(request(kIncM)->params, (QStringList{"IngresoId=1520", "NovedadId=330", "Operacion=1"}));
}

TEST_F(Incapacidad, ModifyingRefusesAnotherProfessionalsCertificateAndOneLockedByTheEditTime)
{
    const struct {
        QVariantMap registro;
        int tiempoEvl;
        const char* refusal;   // nullptr: it opens
    } cases[] = {
        {registro(330, 40), 0, "No se puede Modificar Consultas Registrada por otro Profesional"},
        {registro(330, 15, {{"FechaMod", dateTime(2024, 3, 1, 8, 0)}}), 30,
         "No se permite modificar La Incapacidad Médica después de 30 min(s) de registrada"},
        {registro(330, 15, {{"FechaMod", dateTime(2024, 3, 1, 8, 45)}}), 30, nullptr},
    };
    for (const auto& c : cases) {
        reply("THospital.getParamsFormNovedad", incapacidadParams({c.registro}, c.tiempoEvl));
        try {
            TfrmBase* f = open(kIncM, {"IngresoId=1520", "NovedadId=330", "Operacion=1"});
            EXPECT_EQ(c.refusal, nullptr) << "opened";
            EXPECT_EQ(value(f, "diasincapacidad"), QStringLiteral("3"));
            f->Close(mrCancel);
        } catch (const AppError& e) {
            ASSERT_NE(c.refusal, nullptr) << e.message().toStdString();
            EXPECT_EQ(e.message(), QString::fromUtf8(c.refusal));
        }
        fd::processEvents();
    }
}

} // namespace
} // namespace mbf
