// The triage: its opening call and the Glasgow items by calendar years, the scales and
// dependent pages as the user answers, the save's checks (dates, signs, Covid-19, the
// server's required fields), the save, the view's edit rule and the print.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QPointer>

#include <functional>

namespace padm {
namespace trig {

inline const QString kTrig = QStringLiteral("TfrmPatientAdmissionTrig");

// getParamsFormTriage: the admission, the triage (none for a new one), the company, the
// server's required fields and its time (9:00).
inline QByteArray triageParams(const QVariantMap& ingreso, const QList<QVariantMap>& novedad = {},
                               const QList<QVariantList>& campos = {})
{
    Reply r;
    r.member("Ingreso", rowsJson(kHubIngresoColumns + QStringList{"Motivo:M", "Observacion:M"}, {ingreso}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", 0}});
    r.table("CamposForm", {"NombreVar:S60", "Obligatorio:S1", "msjError"}, campos);
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
}

class Triage : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        reply("THospital.getParamsFormTriage", triageParams(hubIngreso({{"Motivo", "DOLOR TORACICO"}})));
        reply("THospital.guardarNovedadTriage", novedadGuardada(601, 9));
    }
    TfrmBase* openTrig(const QStringList& lines = {"IngresoId=1520", "Operacion=0"}) { return open(kTrig, lines); }

    // The answers a new triage of an adult needs to be saved.
    static void completar(QObject* trig)
    {
        const std::pair<const char*, QVariant> answers[] = {
            {"Peso", 70},         {"Talla", 170},      {"Temperatura", 36.5}, {"FrecuenciaCard", 80},
            {"FrecuenciaResp", 18}, {"SaturacionOxi", 96}, {"PresionArtS", 120}, {"PresionArtD", 80},
            {"SintoResp", "N"},   {"PulsoTriage", "R"}, {"PrioridadTriage", "3"},
        };
        for (const auto& [name, value] : answers)
            EXPECT_EQ(typeInto(trig, QString::fromLatin1(name), value), QString()) << name;
    }
    static QString label(QObject* form, const char* name) { return at<Label>(form, QString::fromLatin1(name))->text(); }
};

TEST_F(Triage, ANewTriageOpensAtTheServersTimeWithTheGlasgowItemsOfItsCalendarAge)
{
    struct Case {
        QDateTime nacimiento;
        const char* firstVerbal;
    } cases[] = {
        {dateTime(2023, 12, 20), "Balbucea=5"},              // one calendar year: the infant's items
        {dateTime(2022, 6, 1), "Se orienta - conversa=5"},   // two calendar years, not yet two: the adult's
        {QDateTime(), "Se orienta - conversa=5"},            // no birth date (not yet identified): the adult's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstVerbal);
        reply("THospital.getParamsFormTriage",
              triageParams(hubIngreso({{"FechaNac", c.nacimiento.isValid() ? QVariant(c.nacimiento) : QVariant()}})));
        TfrmBase* trig = openTrig();
        EXPECT_EQ(lastParams("THospital.getParamsFormTriage"), (QStringList{"IngresoId=1520", "NovedadId=0", "FormId=9"}));
        EXPECT_EQ(at<TCheckGroup>(trig, "RespuestaVerbal")->Items().value(0), QString::fromUtf8(c.firstVerbal));
        EXPECT_EQ(at<DateEdit>(trig, "FechaTriage")->Date().date(), QDate(2024, 3, 1));
        EXPECT_EQ(at<TimeEdit>(trig, "FechaTriageHora")->Time(), QTime(9, 0));
        // The hour is typed beside the date, under the date's caption.
        const int fila = formdriver::formRow(at<QWidget>(trig, "FechaTriage"));
        EXPECT_GE(fila, 0);
        EXPECT_EQ(formdriver::formRow(at<QWidget>(trig, "FechaTriageHora")), fila);
        EXPECT_FALSE(at<TabSheet>(trig, "tsAdicional")->TabVisible());
        EXPECT_FALSE(at<TabSheet>(trig, "tbEscala")->TabVisible());
    }
}

TEST_F(Triage, TheScalesAndTheDependentPagesFollowTheAnswers)
{
    TfrmBase* trig = openTrig();
    EXPECT_EQ(at<Memo>(trig, "Motivo")->toPlainText(), QStringLiteral("DOLOR TORACICO"));

    // Glasgow: one group alone scores itself, the three their sum.
    EXPECT_EQ(typeInto(trig, "AlterConc", "S"), QString());
    EXPECT_TRUE(at<TabSheet>(trig, "tbEscala")->TabVisible());
    EXPECT_EQ(typeInto(trig, "AperturaOcular", "4"), QString());
    EXPECT_EQ(label(trig, "Glasgow"), QStringLiteral("4"));
    EXPECT_EQ(typeInto(trig, "RespuestaVerbal", "3"), QString());
    EXPECT_EQ(typeInto(trig, "RespuestaMotriz", "5"), QString());
    EXPECT_EQ(label(trig, "Glasgow"), QStringLiteral("12"));

    // The index from the weight and height; the pain's rating by its score.
    EXPECT_EQ(typeInto(trig, "Peso", 70), QString());
    EXPECT_EQ(typeInto(trig, "Talla", 170), QString());
    EXPECT_EQ(valueOf(trig, "IMC"), QStringLiteral("24.22"));
    EXPECT_EQ(typeInto(trig, "ManifDolor", "S"), QString());
    EXPECT_TRUE(at<QWidget>(trig, "PuntajeEVA")->isVisibleTo(trig));
    for (const auto& [score, rating] : {std::pair{"8", "Severo"}, std::pair{"9", "Insoportale"}, std::pair{"2", "Leve"}}) {
        EXPECT_EQ(choose(trig, "PuntajeEVA", QString::fromLatin1(score)), QString());
        EXPECT_EQ(label(trig, "ValoracionEva"), QString::fromLatin1(rating));
    }
    EXPECT_EQ(typeInto(trig, "ManifDolor", "N"), QString());
    EXPECT_EQ(label(trig, "ValoracionEva"), QString());
    EXPECT_EQ(valueOf(trig, "PuntajeEVA"), QString());
    EXPECT_FALSE(at<QWidget>(trig, "PuntajeEVA")->isVisibleTo(trig));

    // Respiratory symptoms open the Covid-19 page; "N" after it was filled empties it.
    EXPECT_EQ(typeInto(trig, "SintoResp", "S"), QString());
    EXPECT_TRUE(at<TabSheet>(trig, "tsAdicional")->TabVisible());
    EXPECT_FALSE(at<QWidget>(trig, "Pais1")->isEnabled());
    for (const auto& [name, value] : {std::pair{"Tos", "S"}, std::pair{"Desplaz14dias", "S"}, std::pair{"Pais1", "PERU"},
                                      std::pair{"ContactCerc", "S"}, std::pair{"LugarContact", "CASA"},
                                      std::pair{"IPS1", "HOSPITAL"}})
        EXPECT_EQ(typeInto(trig, QString::fromLatin1(name), QString::fromLatin1(value)), QString()) << name;
    EXPECT_TRUE(at<QWidget>(trig, "Pais1")->isEnabled());
    EXPECT_EQ(typeInto(trig, "SintoResp", "N"), QString());
    EXPECT_FALSE(at<TabSheet>(trig, "tsAdicional")->TabVisible());
    for (const char* name : {"Tos", "Desplaz14dias", "Pais1", "ContactCerc", "LugarContact", "IPS1"})
        EXPECT_EQ(valueOf(trig, QString::fromLatin1(name)), QString()) << name;

    // No vital signs: the signs, the pulse and the priority are off.
    EXPECT_EQ(typeInto(trig, "chSinSignos", "SI"), QString());
    for (const char* name : {"Peso", "PulsoTriage", "PrioridadTriage", "SintoResp"})
        EXPECT_FALSE(at<QWidget>(trig, QString::fromLatin1(name))->isEnabled()) << name;
}

TEST_F(Triage, TheSaveChecksInTheirOrder)
{
    using Setup = std::function<void(QObject*)>;
    auto set = [](const char* name, QVariant value) {
        return [name, value](QObject* trig) { EXPECT_EQ(typeInto(trig, QString::fromLatin1(name), value), QString()); };
    };
    auto answers = [](std::initializer_list<std::pair<const char*, QVariant>> list) {
        const QList<std::pair<const char*, QVariant>> all(list);
        return [all](QObject* trig) {
            for (const auto& [name, value] : all)
                EXPECT_EQ(typeInto(trig, QString::fromLatin1(name), value), QString()) << name;
        };
    };
    auto params = [this](const QVariantMap& ingreso, const QList<QVariantList>& campos = {}) {
        return [this, ingreso, campos](QObject*) {
            reply("THospital.getParamsFormTriage", triageParams(hubIngreso(ingreso), {}, campos));
        };
    };
    const QList<QVariantList> campos = {{"MotivoTriage", "S", "Falta"}, {"NoExiste", "S", "Nunca"}};
    struct Case {
        const char* name;
        Setup before;   // before the form opens
        Setup after;    // on the completed triage
        const char* message;
    } cases[] = {
        {"a la hora del ingreso", {}, set("FechaTriageHora", QTime(7, 30)), ""},
        {"un minuto antes del ingreso", {}, set("FechaTriageHora", QTime(7, 29)),
         "La fecha del Triage no puede ser menor a la fecha del Ingreso"},
        {"11 horas después", {}, set("FechaTriageHora", QTime(20, 0)), ""},
        {"13 horas después", {}, set("FechaTriageHora", QTime(22, 0)),
         "La fecha del Triage no puede ser mayor a la fecha actual"},
        {"peso 0.5", {}, set("Peso", 0.5), "No se ha especificado un valor para el PESO del paciente"},
        {"peso negativo", {}, set("Peso", -3), "El valor especificado para PESO no es un valor válido"},
        {"14 años sin presión", params({{"FechaNac", dateTime(2010, 1, 15)}}), set("PresionArtS", 0), ""},
        {"15 años sin presión", params({{"FechaNac", dateTime(2009, 1, 15)}}), set("PresionArtS", 0),
         "No se ha especificado un valor para la Presión Arterial (Sístole)"},
        {"sin prioridad", {}, set("PrioridadTriage", QVariant()), "No se ha especificado la Prioridad asignada a la atención"},
        {"sin signos vitales", {},
         answers({{"Peso", QVariant()}, {"FrecuenciaCard", QVariant()}, {"PulsoTriage", QVariant()},
                  {"PrioridadTriage", QVariant()}, {"chSinSignos", "SI"}}),
         ""},
        {"sin signos, con síntomas respiratorios", {}, answers({{"SintoResp", "S"}, {"chSinSignos", "SI"}}),
         "No se ha indagado por Desplazamiento en los últimos 14 días "},
        {"viaje sin país", {}, answers({{"SintoResp", "S"}, {"Desplaz14dias", "S"}}),
         "Si Marca SI en Desplazamiento en los últimos 14 días, Debe especificar datos de desplazamientos "},
        {"país sin ciudad", {}, answers({{"SintoResp", "S"}, {"Desplaz14dias", "S"}, {"Pais2", "PERU"}}),
         "Debe especificar la ciudad"},
        {"campo obligatorio del servidor", params({}, campos), {}, "Falta"},
        {"campo del servidor lleno o desconocido", params({}, campos), set("MotivoTriage", "DOLOR"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reply("THospital.getParamsFormTriage", triageParams(hubIngreso()));
        if (c.before)
            c.before(nullptr);
        QPointer<TfrmBase> trig = openTrig();
        ASSERT_FALSE(trig.isNull());
        completar(trig);
        if (c.after)
            c.after(trig);
        const int saves = int(calls("THospital.guardarNovedadTriage").size());
        EXPECT_EQ(accept(trig), QString::fromUtf8(c.message));
        EXPECT_EQ(int(calls("THospital.guardarNovedadTriage").size()), saves + (*c.message ? 0 : 1));
        if (trig)
            trig->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Triage, TheSaveSendsTheFormAndTheSuggestedProfessional)
{
    TfrmBase* trig = openTrig();
    completar(trig);
    reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {}));
    EXPECT_EQ(typeInto(trig, "dbprofesionalId", "X1"),
              QStringLiteral("El Código de Usuario especificado no es un código de usuario válido"));
    reply("THospital.getPersonalXCodigo", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{77, "DRA MARTA RUIZ"}}));
    EXPECT_EQ(typeInto(trig, "dbprofesionalId", "MRUIZ"), QString());
    EXPECT_EQ(lastParams("THospital.getPersonalXCodigo"), QStringList{"CodigoUsr=MRUIZ"});
    EXPECT_EQ(label(trig, "lbProfesional"), QStringLiteral("DRA MARTA RUIZ"));
    EXPECT_EQ(accept(trig), QString());

    const StandInRequest r = calls("THospital.guardarNovedadTriage").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm", "ProfesionalId"}));
    EXPECT_EQ(r.paramLines().mid(0, 4), (QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=9"}));
    EXPECT_EQ(r.paramLines().last(), QStringLiteral("ProfesionalId=77"));
    QVariantMap datos;
    for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    EXPECT_EQ(datos.value("prioridadtriage").toString(), QStringLiteral("3"));
    EXPECT_EQ(datos.value("imc").toString(), QStringLiteral("24.22"));
    EXPECT_FALSE(datos.contains("dbprofesionalid"));
    EXPECT_EQ(results(kTrig).value(0), QStringLiteral("Operacion=0"));

    // Without a suggested professional the id sent is 0.
    trig = openTrig();
    completar(trig);
    EXPECT_EQ(accept(trig), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadTriage").last(), QStringLiteral("ProfesionalId=0"));
}

TEST_F(Triage, TheViewLoadsTheTriageAndOffersItsEditCopyWhileTheAdmissionHasNoConsultation)
{
    reply("THospital.getNovedadDataForm", datosForm({{"prioridadtriage", "2"}, {"motivotriage", "CAIDA"}}));
    struct Case {
        const char* rights;
        QVariantMap ingreso;
        bool editable;
    } cases[] = {
        {"RUN=S,TRG=S", {}, true},
        {"RUN=S,TRG=S", {{"ConsultaId", 88}}, false},
        {"RUN=S,TRG=S", {{"Estado", "CE"}}, false},
        {"RUN=S", {}, false},
    };
    for (const Case& c : cases) {
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        reply("THospital.getParamsFormTriage", triageParams(hubIngreso(c.ingreso), {registro(601, 15, dateTime(2024, 3, 1, 8, 0))}));
        TfrmBase* trig = openTrig({"IngresoId=1520", "NovedadId=601", "Operacion=6", "HistoriaId=12"});
        EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=601"}));
        EXPECT_EQ(valueOf(trig, "PrioridadTriage"), QStringLiteral("2"));
        EXPECT_FALSE(at<QWidget>(trig, "pnAceptar")->isVisibleTo(trig));
        EXPECT_TRUE(at<QWidget>(trig, "pnMenu")->isVisibleTo(trig));
        EXPECT_EQ(action(trig, "acEditar")->text(), QStringLiteral("Modificar Triage"));
        EXPECT_EQ(enabled(trig, "acEditar"), c.editable) << c.rights;
    }
}

TEST_F(Triage, AModificationOfAnotherProfessionalsTriageNeedsTheRightACT)
{
    reply("THospital.getNovedadDataForm", datosForm({}));
    reply("THospital.getParamsFormTriage", triageParams(hubIngreso(), {registro(601, 40, dateTime(2024, 3, 1, 8, 0))}));
    QString error;
    try {
        openTrig({"IngresoId=1520", "NovedadId=601", "Operacion=1"});
    } catch (const AppError& e) {
        error = e.message();
    }
    EXPECT_EQ(error, QStringLiteral("No se puede Modificar Triage Registrado por otro Profesional"));
    permisos(QStringLiteral("RUN=S,TRG=S,ACT=S"));
    clock.advanceSecs(120);
    EXPECT_NE(openTrig({"IngresoId=1520", "NovedadId=601", "Operacion=1"}), nullptr);
}

TEST_F(Triage, ThePrintBindsItsFourDatasets)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadDataForm", datosForm({{"prioridadtriage", "2"}}));
    reply("THospital.getParamsFormTriage", triageParams(hubIngreso(), {registro(601, 15, dateTime(2024, 3, 1, 8, 0))}));
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* trig = openTrig({"IngresoId=1520", "NovedadId=601", "Operacion=6"});
    ASSERT_TRUE(fd::trigger(trig, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(lastParams("THospital.getNovedadImpr"), QStringList{});
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONTRIG"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace trig
} // namespace padm
