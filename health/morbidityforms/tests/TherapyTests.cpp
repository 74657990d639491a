// The therapy notes (occupational and respiratory) and the thyroid ultrasound: a new
// note with the consultation's diagnoses, the save's checks in order, amending another
// professional's note without any lock, the view's summary, responsibility and prints
// (the respiratory orders); the ultrasound's previous report, lobe volumes, save, owner
// check and edit copy under the clinical-record library.
#include "health/morbidityforms/tests/MorbidityFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/PageControl.h"

namespace mbf {
namespace {

const QString kTOcp = QStringLiteral("TfrmMorbidityFormsTOcp");
const QString kTrsp = QStringLiteral("TfrmMorbidityFormsTrsp");
const QString kEcoT = QStringLiteral("TfrmMorbidityFormsEcoT");

QByteArray salidaParams(const QVariantMap& ing, const QList<QVariantMap>& novedad = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"15", "OTRA"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

QByteArray novedadParams(const QList<QVariantMap>& novedad = {}, int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kIngresoColumns, {ingreso()}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

struct Note {
    const QString& cls;
    const char* caption;
    const char* formId;
    const char* report;
    QStringList datasets;
};

const Note kNotes[] = {
    {kTOcp, "Terapia Ocupacional", "88", "MORBIDITYFORMSTO", {"Ingreso", "Empresa", "Novedad", "Atencion"}},
    {kTrsp, "Terapia Respiratoria", "87", "MORBIDITYFORMSTR", {"Ingreso", "Empresa", "Novedad", "Atencion", "Ordenes"}},
};

class Terapias : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        reply("THospital.getParamsFormSalida", salidaParams(ingreso()));
        reply("THospital.getIngresoData", datosForm({{"diagnosticoppal", "M545"},
                                                     {"nomdiagnosticoppal", "LUMBAGO NO ESPECIFICADO"},
                                                     {"diagnosticorel1", "M511"},
                                                     {"nomdiagnosticorel1", "TRASTORNO DE DISCO LUMBAR"},
                                                     {"tipodiagnostico", "2"}}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"M545", "LUMBAGO NO ESPECIFICADO", 0}}));
        reply("THospital.guardarNovedadForm", novedadGuardada(310));
        reply("THospital.getNovedadDataForm",
              datosForm({{"inspeccion", "MARCHA ANTALGICA"}, {"palpacion", "DOLOR L5"}, {"finalidadconsulta", "10"},
                         {"causaextconsulta", "13"}, {"diagnosticosal", "M545"}, {"tipodiagnosticosal", "2"}}));
    }
    TfrmBase* openNew(const QString& cls) { return open(cls, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}); }
};

TEST_F(Terapias, ANewNoteTakesTheConsultationsDiagnosesAndChecksItsFieldsInOrder)
{
    for (const Note& n : kNotes) {
        SCOPED_TRACE(n.caption);
        TfrmBase* f = openNew(n.cls);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(n.caption));
        EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
        EXPECT_EQ(value(f, "DiagnosticoSal"), QStringLiteral("M545"));
        EXPECT_EQ(value(f, "NomDiagnosticoSal"), QStringLiteral("LUMBAGO NO ESPECIFICADO"));
        EXPECT_EQ(value(f, "DiagnosticoSal1"), QStringLiteral("M511"));
        EXPECT_EQ(value(f, "TipoDiagnosticoSal"), QStringLiteral("2"));
        EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("Auscultacion")) != nullptr, n.cls == kTrsp);

        const struct {
            const char* control;
            QVariant value;
            const char* refusal;
        } steps[] = {
            {"inspeccion", "MARCHA ANTALGICA", "No se ha especificado la Inspección"},
            {"Palpacion", "DOLOR L5", "No se ha especificado la palpación"},
            {"FinalidadConsulta", "10", "No se ha especificado la finalidad de la Consulta"},
            {"CausaExtConsulta", "13", "No se ha especificado la causa externa de la consulta"},
        };
        for (const auto& st : steps) {
            EXPECT_EQ(accept(f), QString::fromUtf8(st.refusal));
            typeInto(f, QString::fromLatin1(st.control), st.value);
        }
        typeInto(f, "DiagnosticoSal", QString());
        EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el diagnóstico principal"));
        EXPECT_EQ(typeInto(f, "DiagnosticoSal", "M545"), QString());
        typeInto(f, "TipoDiagnosticoSal", QString());
        EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el tipo de diagnóstico principal"));
        typeInto(f, "TipoDiagnosticoSal", "1");
        EXPECT_EQ(accept(f), QString());
        EXPECT_EQ(lastParamNames("THospital.guardarNovedadForm"),
                  (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm"}));
        EXPECT_TRUE(lastParams("THospital.guardarNovedadForm").contains(QStringLiteral("FormId=") + n.formId));
        EXPECT_EQ(request(n.cls)->results.value(0), QStringLiteral("Operacion=0"));
        fd::processEvents();
    }

    // Rows that already give the note its own main diagnosis: nothing is copied over it.
    reply("THospital.getIngresoData", datosForm({{"diagnosticosal", "J449"}, {"diagnosticoppal", "M545"},
                                                 {"diagnosticorel1", "M511"}}));
    TfrmBase* own = openNew(kTOcp);
    EXPECT_EQ(value(own, "DiagnosticoSal"), QStringLiteral("J449"));
    EXPECT_EQ(value(own, "DiagnosticoSal1"), QString());
}

TEST_F(Terapias, AnUnknownDiagnosisIsRefusedAndAnotherProfessionalsNoteIsAmendedAfterTheEditTime)
{
    TfrmBase* f = openNew(kTOcp);
    reply("THospital.getDiagnostico", Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {}));
    EXPECT_EQ(typeInto(f, "DiagnosticoSal2", "X999"), QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    f->Close(mrCancel);
    fd::processEvents();
    EXPECT_TRUE(request(kTOcp)->results.isEmpty());

    // Registered by user 40 hours ago, the company's edit time long run out: still amended.
    reply("THospital.getParamsFormSalida",
          salidaParams(ingreso(), {registro(310, 40, {{"FechaMod", dateTime(2024, 2, 28, 9, 0)}})}));
    for (const Note& n : kNotes) {
        SCOPED_TRACE(n.caption);
        TfrmBase* g = open(n.cls, {"IngresoId=1520", "NovedadId=310", "Operacion=1"});
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('|').toStdString();
        EXPECT_EQ(value(g, "inspeccion"), QStringLiteral("MARCHA ANTALGICA"));
        EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=310"}));
        EXPECT_EQ(accept(g), QString());
        EXPECT_TRUE(lastParams("THospital.guardarNovedadForm").contains(QStringLiteral("Operacion=1")));
        fd::processEvents();
    }
}

TEST_F(Terapias, TheViewShowsItsSummaryTakesTheResponsibilityAndPrints)
{
    rights(QStringLiteral("RUN=S,MED=S,DSG=S,MES=S"));
    reply("THospital.getParamsFormSalida", salidaParams(ingreso(), {registro(310, 40)}));
    reply("THospital.getNovedadConsultaImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    for (const Note& n : kNotes) {
        SCOPED_TRACE(n.caption);
        TfrmBase* f = open(n.cls, {"IngresoId=1520", "NovedadId=310", "Operacion=6"});
        auto* pages = at<PageControl>(f, "pcAtencion");
        EXPECT_TRUE(pages->isTabVisible(pages->indexOf(at<QWidget>(f, "tsAtencion"))));
        EXPECT_TRUE(enabled(f, "acEditar"));
        EXPECT_TRUE(enabled(f, "acResponsable"));

        // The print reads the company (and the orders, which may be none) and binds them.
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool printed = fd::trigger(f, QStringLiteral("acPreliminar"));
        report::ReportUi::setInstance(nullptr);
        ASSERT_TRUE(printed);
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(n.report));
        EXPECT_EQ(ui.entries.back().dataSets, n.datasets);
        EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=310"}));

        ASSERT_TRUE(run(f, "acEditar"));
        fd::processEvents();
        EXPECT_EQ(request(n.cls)->library, QStringLiteral("PATIENTADMISSION.BPL"));
        EXPECT_EQ(request(n.cls)->params, (QStringList{"IngresoId=1520", "NovedadId=310", "Operacion=1"}));
    }

    reply("THospital.AsignarResponsableAtencion", Reply().member("result", rowsJson(kNovedadColumns, {registro(310, 15)})));
    messages.answerDialog(mrYes);
    TfrmBase* f = open(kTOcp, {"IngresoId=1520", "NovedadId=310", "Operacion=6"});
    ASSERT_TRUE(run(f, "acResponsable"));
    EXPECT_TRUE(messages.texts().contains(
        QStringLiteral("Confirma Aceptar la Responsabilidad sobre los Información registrada en esta Evolución? ")))
        << messages.texts().join('|').toStdString();
    EXPECT_FALSE(enabled(f, "acResponsable"));

    // A closed admission: neither the edit copy nor the responsibility.
    reply("THospital.getParamsFormSalida", salidaParams(ingreso({{"Estado", "CE"}}), {registro(310, 40)}));
    TfrmBase* closed = open(kTOcp, {"IngresoId=1520", "NovedadId=310", "Operacion=6"});
    EXPECT_FALSE(enabled(closed, "acEditar"));
    EXPECT_FALSE(enabled(closed, "acResponsable"));
}

class Ecografia : public MorbidityFormsFixture {
protected:
    void SetUp() override
    {
        MorbidityFormsFixture::SetUp();
        reply("THospital.getParamsFormNovedad", novedadParams());
        reply("THospital.getIngresoAnterior", datosForm({{"equipo", "ECOGRAFO LINEAL 7.5 MHZ"}, {"profundidadder", "10"},
                                                         {"anchoder", "20"}, {"longitudder", "45"}}));
        reply("THospital.getDiagnostico",
              Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"E041", "NODULO TIROIDEO", 0}}));
        reply("THospital.guardarNovedadForm", novedadGuardada(320));
    }
};

TEST_F(Ecografia, ANewReportStartsFromThePreviousOneAndComputesEachLobesVolume)
{
    TfrmBase* f = open(kEcoT, {"IngresoId=1520", "NovedadId=0", "Operacion=0", "NovedadIn=12", "ItemId=3"});
    EXPECT_EQ(f->Caption(), QStringLiteral("Ecográfia de Tiroides"));
    EXPECT_EQ(lastParams("THospital.getIngresoAnterior"), (QStringList{"FormId=99", "IngresoId=1520", "NovedadId=0"}));
    EXPECT_TRUE(calls("THospital.getNovedadDataForm").isEmpty());
    EXPECT_EQ(value(f, "Equipo"), QStringLiteral("ECOGRAFO LINEAL 7.5 MHZ"));
    EXPECT_EQ(at<QLabel>(f, "lbPaciente")->text(), QStringLiteral("MARIA LOPEZ DIAZ (CC-41234567)  Femenino DE 60a 0m"));
    // 10 x 20 x 45 mm: 471.6 hundredths of cm3.
    EXPECT_EQ(value(f, "VolumenDer"), QStringLiteral("4.72"));
    EXPECT_EQ(value(f, "VolumenIzq"), QStringLiteral("0"));
    const struct {
        const char* control;
        QVariant value;
        const char* volumen;
        const char* expected;
    } steps[] = {
        {"ProfundidadIzq", 12.0, "VolumenIzq", "0"},
        {"AnchoIzq", 15.0, "VolumenIzq", "0"},
        {"LongitudIzq", 40.0, "VolumenIzq", "3.77"},   // 377.28
        {"AnchoDer", 0.0, "VolumenDer", "0"},
        {"AnchoDer", QString(), "VolumenDer", "0"},
        {"AnchoDer", 20.0, "VolumenDer", "4.72"},
    };
    for (const auto& s : steps) {
        typeInto(f, QString::fromLatin1(s.control), s.value);
        EXPECT_EQ(value(f, s.volumen), QString::fromLatin1(s.expected)) << s.control << " " << s.value.toString().toStdString();
    }

    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el diagnóstico principal"));
    EXPECT_EQ(typeInto(f, "DiagnosticoPpal", "E041"), QString());
    EXPECT_EQ(value(f, "NomDiagnosticoPpal"), QStringLiteral("NODULO TIROIDEO"));
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el tipo de diagnóstico principal"));
    typeInto(f, "TipoDiagnostico", "2");
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadForm"),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm"}));
    const QStringList sent = lastParams("THospital.guardarNovedadForm");
    for (const char* p : {"NovedadIn=12", "ItemId=3", "FormId=99"})
        EXPECT_TRUE(sent.contains(QString::fromLatin1(p))) << p;
}

TEST_F(Ecografia, OnlyItsAuthorModifiesAReportWithinTheEditTimeAndTheCopyOpensUnderTheRecordLibrary)
{
    reply("THospital.getNovedadDataForm", datosForm({{"equipo", "ECOGRAFO"}, {"conclusion", "TIROIDES NORMAL"}}));
    reply("THospital.getParamsFormNovedad", novedadParams({registro(320, 40)}));
    try {
        open(kEcoT, {"IngresoId=1520", "NovedadId=320", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));
    }
    fd::processEvents();

    reply("THospital.getParamsFormNovedad", novedadParams({registro(320, 15, {{"FechaMod", dateTime(2024, 3, 1, 8, 0)}})}, 30));
    try {
        open(kEcoT, {"IngresoId=1520", "NovedadId=320", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se permite modificar Ecográfia de Tiroides después de 30 min(s) de registrada"));
    }
    fd::processEvents();

    // With "ACT" another professional's report opens; the saved one is read by form type.
    rights(QStringLiteral("RUN=S,MED=S,DSG=S,ACT=S"));
    reply("THospital.getParamsFormNovedad", novedadParams({registro(320, 40)}));
    TfrmBase* f = open(kEcoT, {"IngresoId=1520", "NovedadId=320", "Operacion=1"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"FormId=99", "IngresoId=1520", "NovedadId=320"}));
    EXPECT_EQ(value(f, "Conclusion"), QStringLiteral("TIROIDES NORMAL"));
    EXPECT_TRUE(calls("THospital.getIngresoAnterior").isEmpty());
    f->Close(mrCancel);
    fd::processEvents();

    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* view = open(kEcoT, {"IngresoId=1520", "NovedadId=320", "Operacion=6"});
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONECOT"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
    ASSERT_EQ(calls("THospital.getDatosEmpresa").size(), 1);
    ASSERT_TRUE(run(view, "acEditar"));
    fd::processEvents();
    EXPECT_EQ(request(kEcoT)->library, QStringLiteral("CLINICALRECORDFORMS.BPL"));
}

} // namespace
} // namespace mbf
