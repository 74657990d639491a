// The Braden record, which carries the mechanics every scale record shares: the opening
// calls, the new record, the total and band as answers are clicked, the refusals before
// saving, the save with its name/value rows and results, modify under the edit-time lock
// without an owner check, the view with its print, and the rights.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"

#include <QDir>
#include <QPushButton>
#include <QToolButton>

namespace psf {
namespace {

const char* const kGrupos[] = {"PercepcionSn", "Actividad", "Nutricion", "Humedad", "Movilidad", "LesionesCut"};

class Braden : public PatientSafetyFormsFixture {
protected:
    TfrmBase* openNew() { return open(kBrad, {"IngresoId=1520", "Operacion=0"}); }
    // Answers every group with the item of those points.
    static void answerAll(TfrmBase* f, const std::array<int, 6>& points)
    {
        for (size_t i = 0; i < 6; ++i)
            pick(f, kGrupos[i], points[i] - 1);
    }
};

TEST_F(Braden, ANewRecordReadsTheAdmissionAndItsValuesAndHidesThePrint)
{
    TfrmBase* f = openNew();
    EXPECT_EQ(hospitalCalls(), (QStringList{"getParamsFormSalida", "getIngresoData"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getIngresoData"), (QStringList{"IngresoId=1520"}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Evaluación Riesgo de Úlcera"));
    // The header has no differential-approach suffix.
    EXPECT_EQ(at<QLabel>(f, "lbPaciente")->text(), QStringLiteral("MARIA LOPEZ RUIZ (CC-41234567)  Femenino DE 73a 11m"));
    EXPECT_FALSE(at<QToolButton>(f, "btImprimirEv")->isVisibleTo(f));
    EXPECT_TRUE(at<QPushButton>(f, "btAceptar")->isVisibleTo(f));
    EXPECT_EQ(at<PageControl>(f, "pcAtencion")->currentWidget()->objectName(), QStringLiteral("tsBasicos"));
    EXPECT_EQ(shown(f, "lbtotal"), QStringLiteral("0"));
    EXPECT_EQ(shown(f, "lbRiesgo"), QStringLiteral("Riesgo no Evaluado"));
    for (const char* g : kGrupos)
        EXPECT_EQ(shown(f, g), QString()) << g;
    TClientDataSet* novedad = dataset(f, "tbNovedad");
    ASSERT_EQ(novedad->RecordCount(), 1);
    EXPECT_EQ(text(novedad, "IngresoId"), QStringLiteral("1520"));
    EXPECT_EQ(text(novedad, "NovedadId"), QStringLiteral("0"));
}

TEST_F(Braden, TheTotalAndItsBandFollowTheAnswers)
{
    TfrmBase* f = openNew();
    const struct Case {
        std::array<int, 6> points;
        const char* total;
        const char* band;
    } cases[] = {
        {{1, 1, 1, 1, 1, 1}, "6", "Riesgo Alto"},      {{2, 2, 2, 2, 2, 2}, "12", "Riesgo Alto"},
        {{2, 2, 2, 2, 2, 3}, "13", "Riesgo Moderado"}, {{3, 3, 3, 3, 3, 3}, "18", "Riesgo Moderado"},
        {{4, 3, 3, 3, 3, 3}, "19", "Sin Riesgo"},      {{4, 4, 4, 4, 4, 3}, "23", "Sin Riesgo"},
    };
    for (const Case& c : cases) {
        answerAll(f, c.points);
        EXPECT_EQ(shown(f, "lbtotal"), QString::fromLatin1(c.total));
        EXPECT_EQ(shown(f, "lbRiesgo"), QString::fromLatin1(c.band)) << c.total;
        EXPECT_EQ(shown(f, "DatoGrid1"), QString::fromLatin1(c.total) + QLatin1Char(' ') + QString::fromLatin1(c.band));
    }
}

TEST_F(Braden, AnUnansweredGroupShowsThePartialTotalAndRefusesTheSave)
{
    TfrmBase* f = openNew();
    for (const char* g : {"PercepcionSn", "Actividad", "Humedad", "Movilidad", "LesionesCut"})
        pick(f, g, 2);
    EXPECT_EQ(shown(f, "lbtotal"), QStringLiteral("15"));
    EXPECT_EQ(accept(f), QStringLiteral("No se ha Evaluado el Item Nutrición"));
    EXPECT_TRUE(calls("THospital.guardarNovedadSeguridad").isEmpty());
    EXPECT_EQ(shown(f, "Humedad"), QStringLiteral("3"));

    // The refusals come in the scale's order.
    TfrmBase* empty = openNew();
    EXPECT_EQ(accept(empty), QStringLiteral("No se ha Evaluado el Item Percepción Sensorial"));
    pick(empty, "PercepcionSn", 0);
    pick(empty, "Actividad", 0);
    pick(empty, "Nutricion", 0);
    pick(empty, "Humedad", 0);
    pick(empty, "Movilidad", 0);
    EXPECT_EQ(accept(empty), QStringLiteral("No se ha Evaluado el Item Riesgo de Lesiones Cutáneas"));
}

TEST_F(Braden, AcceptingSavesTheRowsAndHandsTheRecordBack)
{
    TfrmBase* f = openNew();
    answerAll(f, {2, 2, 2, 2, 3, 3});
    EXPECT_EQ(accept(f), QString());
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadSeguridad");
    ASSERT_EQ(saves.size(), 1);
    EXPECT_EQ(saves.last().paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm"}));
    EXPECT_EQ(saves.last().paramLines().mid(0, 4),
              (QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=90"}));
    const QMap<QString, QString> datos = savedDatos();
    EXPECT_EQ(datos.value("datogrid1"), QStringLiteral("14 Riesgo Moderado"));
    EXPECT_EQ(datos.value("datogrid2"), QStringLiteral(" "));
    EXPECT_EQ(datos.value("percepcionsn"), QStringLiteral("2"));
    EXPECT_EQ(datos.value("lesionescut"), QStringLiteral("3"));
    EXPECT_EQ(request(kBrad)->results, (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_EQ(request(kBrad)->resultObjects, QStringList{"Novedad"});
    // The scales keep no draft on the workstation.
    EXPECT_TRUE(QDir(QDir(ProgramFolder::path()).filePath(QStringLiteral("Recursos")))
                    .entryList({QStringLiteral("DataForm_*")}, QDir::Files)
                    .isEmpty());

    // A server error leaves the record open as answered; the catalogue's FormId is used.
    server.on(QStringLiteral("THospital.guardarNovedadSeguridad"), StandInReply::exception(QStringLiteral("sin conexion")));
    TfrmBase* again = open(kBrad, {"IngresoId=1520", "Operacion=0", "FormId=91"});
    answerAll(again, {4, 4, 4, 4, 4, 3});
    EXPECT_EQ(accept(again), QStringLiteral("Server Error: sin conexion"));
    EXPECT_EQ(lastParams("THospital.guardarNovedadSeguridad").value(3), QStringLiteral("FormId=91"));
    EXPECT_TRUE(at<QPushButton>(again, "btAceptar")->isVisible());
    EXPECT_EQ(shown(again, "lbtotal"), QStringLiteral("23"));
}

TEST_F(Braden, ModifyLoadsTheSavedAnswersUnderTheEditTimeWithoutAnOwnerCheck)
{
    reply("THospital.getNovedadDataForm", datosForm({{"percepcionsn", "3"},
                                                     {"actividad", "2"},
                                                     {"lbtotal", "14"},
                                                     {"lbriesgo", "Riesgo Moderado"},
                                                     {"datogrid1", "14 Riesgo Moderado"}}));
    const struct Case {
        QDateTime atencion;
        QVariant modificacion;
        const char* refused;
    } cases[] = {
        {dateTime(2024, 3, 1, 8, 45), QVariant(), ""},
        {dateTime(2024, 3, 1, 8, 0), QVariant(),
         "No se permite modificar La Evaluación de Riesgo de Úlcera después de 30 min(s) de registrada"},
        // A modification time counts from itself.
        {dateTime(2024, 3, 1, 8, 0), dateTime(2024, 3, 1, 8, 40), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(s(c.atencion.toString()));
        reply("THospital.getParamsFormSalida",
              formSalida(ingreso(), {registro(501, c.atencion, {{"FechaMod", c.modificacion}})}));
        try {
            TfrmBase* f = open(kBrad, {"IngresoId=1520", "NovedadId=501", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=501"}));
            EXPECT_EQ(shown(f, "PercepcionSn"), QStringLiteral("3"));
            // Loading computes nothing: the saved total stays.
            EXPECT_EQ(shown(f, "lbtotal"), QStringLiteral("14"));
            EXPECT_EQ(shown(f, "DatoGrid1"), QStringLiteral("14 Riesgo Moderado"));
            EXPECT_FALSE(at<QToolButton>(f, "btImprimirEv")->isVisibleTo(f));
            EXPECT_EQ(accept(f), QStringLiteral("No se ha Evaluado el Item Nutrición"));
            f->Close(mrCancel);
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.refused));
        }
    }
}

TEST_F(Braden, TheViewIsReadOnlyAndPrintsTheRecord)
{
    reply("THospital.getParamsFormSalida", formSalida(ingreso(), {registro(501, dateTime(2024, 2, 1, 8, 0))}));
    reply("THospital.getNovedadDataForm", datosForm({{"percepcionsn", "3"}, {"datogrid1", "14 Riesgo Moderado"}}));
    TfrmBase* f = open(kBrad, {"IngresoId=1520", "NovedadId=501", "Operacion=6"});
    EXPECT_FALSE(at<QPushButton>(f, "btAceptar")->isVisibleTo(f));
    EXPECT_TRUE(at<QToolButton>(f, "btImprimirEv")->isVisibleTo(f));
    EXPECT_TRUE(at<RadioGroup>(f, "Actividad")->editorReadOnly());

    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(f, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=501"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTSAFETYFORMSRBRD"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Empresa", "Ingreso", "Novedad", "Atencion"}));
    EXPECT_EQ(text(dataset(f, "tbAtencion"), "datogrid1"), QStringLiteral("14 Riesgo Moderado"));

    // The edit copy reopens the record under the admission's library.
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acEditar")));
    const auto* edit = shell->last(kBrad);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->params, (QStringList{"IngresoId=1520", "NovedadId=501", "Operacion=1"}));
    EXPECT_EQ(edit->library.toUpper(), QStringLiteral("PATIENTADMISSION.BPL"));
}

TEST_F(Braden, RightsOnTheAdmissionProgramGovernTheEditCopyAndTheDesign)
{
    reply("THospital.getParamsFormSalida", formSalida(ingreso(), {registro(501, dateTime(2024, 2, 1, 8, 0))}));
    const struct Case {
        const char* rights;
        bool edit;
        bool design;
    } cases[] = {{"RUN=S,MED=S,DSG=S", true, true}, {"RUN=S,DSG=S", false, true}, {"RUN=S,MED=S", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // past the session's memory of the rights
        TfrmBase* f = open(kBrad, {"IngresoId=1520", "NovedadId=501", "Operacion=6"});
        EXPECT_EQ(enabled(f, "acEditar"), c.edit);
        EXPECT_EQ(enabled(f, "acDiseno"), c.design);
        EXPECT_TRUE(enabled(f, "acImprimir"));
        EXPECT_TRUE(programsAsked().contains(QStringLiteral("PATIENTADMISSION.BPL")));
        f->Close(mrCancel);
    }

    // The edit copy follows the admission's state alone.
    permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
    clock.advanceSecs(120);
    const struct State {
        const char* admission;
        const char* record;
        bool edit;
    } states[] = {{"AC", "AN", true}, {"CE", "AC", false}};
    for (const State& st : states) {
        reply("THospital.getParamsFormSalida", formSalida(ingreso({{"Estado", st.admission}}),
                                                          {registro(501, dateTime(2024, 2, 1, 8, 0), {{"Estado", st.record}})}));
        TfrmBase* f = open(kBrad, {"IngresoId=1520", "NovedadId=501", "Operacion=6"});
        EXPECT_EQ(enabled(f, "acEditar"), st.edit) << st.admission;
        f->Close(mrCancel);
    }
}

} // namespace
} // namespace psf
