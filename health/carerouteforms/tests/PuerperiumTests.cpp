// The puerperium record: its calls and pages, the new record's defaults, the answer rules
// and the counts of the maternal history, the Edinburgh scale, the thromboembolism class
// and its weight boxes, the checks in their order, the templates of the plan, the save,
// the saved record and the print.
#include "health/carerouteforms/tests/MaternalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QPlainTextEdit>

namespace careroute {
namespace {

class Puerperio : public Maternal {
protected:
    TfrmBase* openNew(const QStringList& lines = {"IngresoId=10"}) { return open(kAtPu, lines); }
    // A saved record 77 of the user 15 with those values, opened in that mode.
    TfrmBase* openSaved(const QList<std::pair<QString, QString>>& rows, int mode = 6, int responsable = 15)
    {
        reply("THospital.getNovedadDataPyPrenatal", datosForm(rows));
        reply("THospital.getParamsFormPyPrenatal", prenatalParams(madre(), {registro(77, responsable, dateTime(2024, 3, 1, 8, 0))}));
        return open(kAtPu, {"IngresoId=10", "NovedadId=77", QStringLiteral("Operacion=%1").arg(mode)});
    }
    static QString colour(QObject* form)
    {
        return at<QLabel>(form, "ValoracionEvt")->palette().color(QPalette::Window).name();
    }
};

TEST_F(Puerperio, ANewRecordOpensWithTheFamilysCallsAndItsPagesTheEcomapTenth)
{
    reply("THospital.getUltimosLab",
          Reply().member("result", rowsJson(kLabColumns, {laboratorio(501, 1, "Hemoglobina", {{"Resultado", "12.5"}})})).json());
    const int before = int(server.requests().size());
    TfrmBase* form = openNew({"IngresoId=10", "NovedadIn=7", "ItemId=2"});
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención del Puerperio"));
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPrenatal"), (QStringList{"IngresoId=10", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), (QStringList{"IngresoId=10"}));
    EXPECT_EQ(lastParams("THospital.getHistorialHabitos"), (QStringList{"IngresoId=10", "NovedadId=0", "FormId=158"}));
    EXPECT_EQ(lastParams("THospital.getUltimosLab"), (QStringList{"HistoriaId=12", "ProgPyPId=4"}));
    const QStringList order = sent(before);
    EXPECT_LT(order.indexOf("THospital.getHistorialHabitos"), order.indexOf("THospital.getUltimosLab"));
    EXPECT_EQ(pageCaptions(form),
              (QStringList{"1.Datos Básicos", "2. Antecedentes Familiares", "3. Antecedentes y Hábitos Personales",
                           "4. Antecedentes Ginecológicos / Obstétricos", "5. Relaciones Interpersonales", "6. Examen Físico",
                           "7. Datos de la Consulta", "8. Resultados Laboratorios", "9. Plan Mantenimiento", "10. EcoMapa",
                           "11. Riesgo E.V.T", "12. Signos de Alarma", "13. Diagnóstico "}));
    // The habits history over the opening's habits; the last result in its row; the signs.
    EXPECT_EQ(column(dataset(form, "tbHabito"), "Indicador"), QStringLiteral("NO,SI"));
    EXPECT_EQ(column(dataset(form, "tbLaboratorio"), "Resultado"), QStringLiteral("12.5"));
    // The results show no date of their own.
    QStringList labCaptions;
    for (GridColumn* c : at<GridView>(form, "gvDetalle")->visibleColumns())
        labCaptions << c->Caption();
    EXPECT_EQ(labCaptions,
              (QStringList{"Código", "Laboratorio", "Análisis", "Resultado", "Unidad", "Valores de Referencia"}));
    EXPECT_EQ(column(dataset(form, "tbSignos"), "Nombre"), QStringLiteral("SANGRADO ABUNDANTE,FIEBRE"));
    // The menstrual cycle is chosen from a list.
    auto* ciclo = qobject_cast<ImageComboBox*>(at(form, "CicloM"));
    ASSERT_NE(ciclo, nullptr);
    ASSERT_EQ(ciclo->Items().Count(), 2);
    EXPECT_EQ(ciclo->Items()[0].Value, QStringLiteral("R"));
    EXPECT_EQ(ciclo->Items()[1].Value, QStringLiteral("I"));
    // The programme's defaults and the patient's data; the education levels of the data module.
    EXPECT_EQ(value(form, "DiagnosticoPpal"), QStringLiteral("Z000"));
    EXPECT_FALSE(enabled(form, "DiagnosticoPpal"));
    EXPECT_EQ(at<QLabel>(form, "NombreOcupacion")->text(), QStringLiteral("ENFERMERA"));
    EXPECT_EQ(value(form, "NivelEducativo"), QStringLiteral("10"));
    EXPECT_EQ(at<QLabel>(form, "lbPaciente")->text(), QStringLiteral("MARTA LUCIA ROJAS (CC-123)  Femenino DE 30a 2m"));
    closeForm(form);
}

TEST_F(Puerperio, TheMaternalHistoryAnswersOpenAndCloseTheirDetails)
{
    TfrmBase* form = openNew();
    struct Step {
        const char* answer;
        const char* value;
        const char* target;
        bool enabled;
        const char* targetValue;   // nullptr: not looked at
    };
    const Step steps[] = {
        {"Acompanante", "OT", "CualAcompanante", true, nullptr},
        {"CualAcompanante", "VECINA", "CualAcompanante", true, "VECINA"},
        {"Acompanante", "MA", "CualAcompanante", false, ""},
        {"ActividadSexual", "SI", "CompanerosSexuales", true, nullptr},
        {"CompanerosSexuales", "2", "CompanerosSexuales", true, "2"},
        {"ActividadSexual", "NO", "CompanerosSexuales", false, "2"},
        {"PlanificacionFamiliar", "SI", "MetodoPlanUsado", true, nullptr},
        {"PlanificacionFamiliar", "NO", "TiempoUsoPlan", false, nullptr},
        {"AntecedentesETS", "SI", "CuandoETS", true, nullptr},
        {"VictimaMaltrato", "SI", "ParentescoMaltratador", true, nullptr},
        {"VictimaMaltrato", "NO", "DescripcionMaltrato", false, nullptr},
        {"Citologia", "SI", "FechaUltCito", true, nullptr},
        {"FechaUltCito", "2024-01-10", "FechaUltCito", true, nullptr},
        {"Citologia", "NO", "FechaUltCito", false, ""},
        {"Embprolongado", "SI", "CantidadEmbProl", true, nullptr},
        {"CantidadEmbProl", "2", "CantidadEmbProl", true, "2"},
        {"Embprolongado", "NO", "CantidadEmbProl", false, "0"},
        {"PartoPrem", "SI", "CantidadPartPrem", true, nullptr},
        {"CantidadPartPrem", "1", "CantidadPartPrem", true, "1"},
        {"PartoPrem", "", "CantidadPartPrem", false, "1"},
        {"PartoTermino", "SI", "CantidadPartTermino", true, nullptr},
        {"Cesareas", "1", "CausaCesarea", true, nullptr},
        {"CausaCesarea", "DESPROPORCION", "CausaCesarea", true, "DESPROPORCION"},
        {"Cesareas", "0", "CausaCesarea", false, ""},
        {"Sangrado", "S", "TipoSangrado", true, nullptr},
        {"TipoSangrado", "A", "TipoSangrado", true, "A"},
        {"Sangrado", "N", "TipoSangrado", false, ""},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(std::string(st.answer) + "=" + st.value);
        if (QString::fromLatin1(st.answer) == QLatin1String("FechaUltCito"))
            set(form, st.answer, QDateTime(QDate(2024, 1, 10), QTime()));
        else
            set(form, st.answer, QString::fromUtf8(st.value));
        EXPECT_EQ(enabled(form, st.target), st.enabled);
        if (st.targetValue)
            EXPECT_EQ(value(form, st.target), QString::fromUtf8(st.targetValue));
    }
    closeForm(form);
}

TEST_F(Puerperio, TheObstetricCountsFollowTheirBoxesAndTheIndexItsMeasures)
{
    TfrmBase* form = openNew();
    struct Case {
        const char* box;
        double value;
        const char* gestaciones;
        const char* vivos;
    };
    // Both counts stay empty until every box they add is given.
    const Case cases[] = {
        {"PartosNormales", 2, "", ""},   {"Cesareas", 1, "", ""},     {"PartosMuertos", 1, "", "2"},
        {"Abortos", 1, "", "2"},         {"Ectopicos", 0, "", "2"},   {"Mortinatos", 1, "5", "2"},
        {"PartosMuertos", 0, "5", "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "=" + std::to_string(c.value));
        set(form, c.box, c.value);
        EXPECT_EQ(value(form, "Gestaciones"), QString::fromLatin1(c.gestaciones));
        EXPECT_EQ(value(form, "PartosVivos"), QString::fromLatin1(c.vivos));
    }
    const struct {
        double peso;
        double talla;
        const char* imc;
    } medidas[] = {{60, 160, "23.44"}, {0, 160, "0"}, {70, 0, "0"}, {81, 150, "36"}};
    for (const auto& m : medidas) {
        set(form, "Peso", m.peso);
        set(form, "Talla", m.talla);
        EXPECT_EQ(value(form, "IMC"), QString::fromLatin1(m.imc)) << m.peso << " " << m.talla;
    }
    closeForm(form);
}

TEST_F(Puerperio, TheEdinburghGroupsStoreTheirPointsAndTheTotalWaitsForTheTenth)
{
    TfrmBase* form = openNew();
    // Items 1, 2 and 4 count up from their first answer, the others down.
    const struct {
        const char* group;
        int firstPoints;
    } firsts[] = {{"EPDS1", 0}, {"EPDS2", 0}, {"EPDS3", 3}, {"EPDS4", 0}, {"EPDS5", 3},
                  {"EPDS6", 3}, {"EPDS7", 3}, {"EPDS8", 3}, {"EPDS9", 3}, {"EPDS10", 3}};
    for (const auto& f : firsts) {
        auto* group = at<TCheckGroup>(form, f.group);
        EXPECT_EQ(group->Items().first().section(QLatin1Char('='), 1), QString::number(f.firstPoints)) << f.group;
        EXPECT_EQ(group->Items().size(), 4) << f.group;
    }
    // The total counts only a fully answered scale.
    const struct {
        QStringList answers;
        const char* total;
    } cases[] = {
        {{"2", "2", "2", "2", "2", "2", "2", "2", "2", ""}, "0"},
        {{"2", "2", "2", "2", "2", "2", "2", "2", "2", "1"}, "19"},
        {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, "0"},
        {{"3", "3", "3", "3", "3", "3", "3", "3", "3", "3"}, "30"},
        {{"1", "2", "3", "0", "1", "2", "3", "0", "1", "2"}, "15"},
        {{"", "2", "3", "0", "1", "2", "3", "0", "1", "2"}, "0"},
    };
    for (const auto& c : cases) {
        for (int i = 0; i < 10; ++i)
            set(form, QStringLiteral("EPDS%1").arg(i + 1).toLatin1().constData(), c.answers[i]);
        EXPECT_EQ(value(form, "TotalEPDS"), QString::fromLatin1(c.total)) << c.answers.join(',').toStdString();
    }
    EXPECT_FALSE(enabled(form, "TotalEPDS"));
    closeForm(form);
}

TEST_F(Puerperio, TheThromboembolismClassIsTheHighestBandTicked)
{
    TfrmBase* form = openNew();
    const QString ventana = QPalette().color(QPalette::Window).name();
    const struct {
        const char* box;
        const char* value;
        const char* klass;
        const char* colour;
    } steps[] = {
        {"viajehoras", "SI", "Bajo", "#00a85a"},         {"CesareaAct", "SI", "Moderado", "#ffcc2a"},
        {"EvtPrevio", "SI", "Alto", "#f58734"},          {"EvtRecurrente", "SI", "Muy Alto", "#ec3237"},
        {"CesareaAct", "NO", "Muy Alto", "#ec3237"},     {"EvtRecurrente", "NO", "Alto", "#f58734"},
        {"EvtPrevio", "NO", "Bajo", "#00a85a"},          {"viajehoras", "NO", "", nullptr},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(std::string(st.box) + "=" + st.value);
        set(form, st.box, QString::fromLatin1(st.value));
        EXPECT_EQ(value(form, "ValoracionEvt"), QString::fromLatin1(st.klass));
        EXPECT_EQ(colour(form), st.colour ? QString::fromLatin1(st.colour) : ventana);
    }
    closeForm(form);
}

TEST_F(Puerperio, TheIndexTicksOnePrePregnancyWeightBoxAndLeavesTheGapsAlone)
{
    TfrmBase* form = openNew();
    for (const char* box : {"SobrePesoEmb", "Obspregest", "ObesidadMor", "EdadmayorEmb"})
        EXPECT_FALSE(enabled(form, box)) << box;
    set(form, "Talla", 100);
    const struct {
        double peso;   // over 1 m: the index is the weight
        const char* sobrepeso;
        const char* obesidad;
        const char* morbida;
        const char* klass;
    } steps[] = {
        {26, "SI", "NO", "NO", "Bajo"},  {24, "SI", "NO", "NO", "Bajo"},     {30, "SI", "NO", "NO", "Bajo"},
        {35, "NO", "SI", "NO", "Moderado"}, {39.5, "NO", "SI", "NO", "Moderado"}, {40, "NO", "SI", "NO", "Moderado"},
        {41, "NO", "NO", "SI", "Alto"},  {25, "SI", "NO", "NO", "Bajo"},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.peso);
        set(form, "Peso", st.peso);
        EXPECT_EQ(value(form, "SobrePesoEmb"), QString::fromLatin1(st.sobrepeso));
        EXPECT_EQ(value(form, "Obspregest"), QString::fromLatin1(st.obesidad));
        EXPECT_EQ(value(form, "ObesidadMor"), QString::fromLatin1(st.morbida));
        EXPECT_EQ(value(form, "ValoracionEvt"), QString::fromLatin1(st.klass));
    }
    closeForm(form);
}

TEST_F(Puerperio, AMotherOverThirtyFiveStartsAtLowRiskAndASavedClassKeepsItsColour)
{
    const struct {
        QDateTime nacimiento;
        const char* mayor;
        const char* klass;
    } edades[] = {{dateTime(1988, 1, 5), "SI", "Bajo"}, {dateTime(1989, 1, 5), "NO", ""}};
    for (const auto& e : edades) {
        reply("THospital.getParamsFormPyPrenatal", prenatalParams(madre(e.nacimiento)));
        TfrmBase* form = openNew();
        EXPECT_EQ(value(form, "EdadmayorEmb"), QString::fromLatin1(e.mayor)) << e.mayor;
        EXPECT_EQ(value(form, "ValoracionEvt"), QString::fromLatin1(e.klass)) << e.mayor;
        closeForm(form);
        clock.advanceSecs(60);
    }
    // The saved class, not the boxes' class of today, in its own colour.
    TfrmBase* view = openSaved({{"motivoconsulta", "CONTROL"}, {"valoracionevt", "Alto"}, {"viajehoras", "SI"}});
    EXPECT_EQ(value(view, "ValoracionEvt"), QStringLiteral("Alto"));
    EXPECT_EQ(colour(view), QStringLiteral("#f58734"));
    closeForm(view);
}

TEST_F(Puerperio, TheSaveChecksRunInTheirOrderEachOnItsControl)
{
    TfrmBase* form = openNew();
    const QDateTime hoy(QDate(2024, 3, 1), QTime());
    const std::vector<CheckCase> dosis{
        {"VacunaFiebreAm", 2, 1, "Valor de dosis para Fiebre Amarilla debe ser entre 0 y 1 dosis"},
        {"VacunaTD", 6, 5, "Valor de dosis para TD debe ser entre 0 y 5 dosis"},
        {"VacunaVPH", -1, 3, "Valor de dosis para VPH debe ser entre 0 y 3 dosis"},
    };
    const std::vector<CheckCase> familiaYPartos{
        {"SituacionEconomica", QString(), QStringLiteral("DE"), "No se ha especificado la Situación Económica"},
        {"RelacionFamiliar", QString(), QStringLiteral("B"), "No se ha especificado la Relación Familiar"},
        {"ComunicacionFamiliar", QString(), QStringLiteral("R"), "No se ha especificado la Comunicación Familiar"},
        // 29 days before the opening is refused, 30 pass.
        {"FUP", hoy.addDays(-29), hoy.addDays(-30),
         "Valor de la fecha ultimo parto debe ser inferior por lo menos un mes a la fecha de la consulta "},
        {"FUM", hoy.addDays(-40), hoy.addDays(-20),
         "Valor de la fecha último parto debe ser inferior a la fecha de la última menstruacción"},
        {"ActividadSexual", QString(), QStringLiteral("NO"), "No se ha especificado la condición de Actividad Sexual"},
        {"PlanificacionFamiliar", QString(), QStringLiteral("NO"),
         "No se ha especificado la condición de Planificación Familiar"},
        {"ConocimientosETS", QString(), QStringLiteral("SI"), "No se ha especificado la condición de Conocimiento ETS"},
        {"AntecedentesETS", QString(), QStringLiteral("NO"), "No se ha especificado la condición de Antecedentes ETS"},
    };
    expectChecksInOrder(form, joinCases({{{"MotivoConsulta", QString(), QStringLiteral("CONTROL"),
                                           "No se ha especificado el motivo de la Consulta"}},
                                         vitalSignCases(true), dosis, patientCases(), familiaYPartos, codingCases()}));
    // Two prolonged pregnancies with one normal birth and no caesarean.
    set(form, "PartosNormales", 1);
    set(form, "Cesareas", 0);
    set(form, "Embprolongado", QStringLiteral("SI"));
    set(form, "CantidadEmbProl", 2);
    EXPECT_EQ(accept(form), QStringLiteral("la sumatoria de la cantidad de embarazos prolongados,partos prematuros y partos a "
                                           "términos no puede ser mayor a la sumatoria de los partos normales y cesareas "));
    // A negative count of premature births does not make room for them.
    set(form, "PartoPrem", QStringLiteral("SI"));
    set(form, "CantidadPartPrem", -1);
    EXPECT_EQ(accept(form), QStringLiteral("la sumatoria de la cantidad de embarazos prolongados,partos prematuros y partos a "
                                           "términos no puede ser mayor a la sumatoria de los partos normales y cesareas "));
    set(form, "CantidadPartPrem", 0);
    set(form, "CantidadEmbProl", 1);
    EXPECT_TRUE(calls("THospital.guardarNovedadPyPrenatal").isEmpty());
    EXPECT_EQ(accept(form), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadPyPrenatal").size(), 1);
}

TEST_F(Puerperio, ACodeRefusedAsItsBoxWasLeftStopsTheSave)
{
    expectRefusedCodesStopTheSave(
        [this] {
            TfrmBase* form = openNew();
            complete(form);
            return form;
        },
        QStringLiteral("THospital.guardarNovedadPyPrenatal"));
}

TEST_F(Puerperio, WithoutVitalSignsTheirChecksAreSkippedThePressuresToo)
{
    TfrmBase* form = openNew();
    complete(form);
    for (const char* m : {"Peso", "Talla", "PesoTalla", "Temperatura", "FrecuenciaCard", "FrecuenciaResp", "PresionArtS",
                          "PresionArtD"})
        set(form, m, 0);
    EXPECT_EQ(accept(form), QStringLiteral("No se ha especificado un valor para el PESO (en kgs)"));
    set(form, "SinSignos", QStringLiteral("SI"));
    EXPECT_EQ(accept(form), QString());
}

TEST_F(Puerperio, ATemplateLandsAtTheEndOfItsMemoWithTheCaretAfterIt)
{
    picklists::installDouble(kPlantillas);
    TfrmBase* form = openNew();
    at<QPlainTextEdit>(form, "Intervenciones")->setPlainText(QStringLiteral("PRIMERA LINEA"));
    picklists::script(kPlantillas, {"Plantilla=CONTROL EN 8 DIAS", "PlantillaId=2"});
    ASSERT_TRUE(run(form, QStringLiteral("acPlantilla2")));
    EXPECT_EQ(picklists::openings(kPlantillas).last(), (QStringList{"PlantillaId=2", "FormId=158"}));
    auto* memo = at<QPlainTextEdit>(form, "Intervenciones");
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("PRIMERA LINEA\nCONTROL EN 8 DIAS"));
    EXPECT_EQ(memo->textCursor().position(), memo->toPlainText().size());
    // A number no memo serves changes nothing.
    picklists::script(kPlantillas, {"Plantilla=OTRA", "PlantillaId=9"});
    ASSERT_TRUE(run(form, QStringLiteral("acPlantilla1")));
    for (const char* m : {"Educacion", "AyudasDx", "Recomendaciones"})
        EXPECT_EQ(at<QPlainTextEdit>(form, m)->toPlainText(), QString()) << m;
    closeForm(form);
}

TEST_F(Puerperio, TheSaveSendsTheRecordWithItsFourDatasets)
{
    TfrmBase* form = openNew({"IngresoId=10", "NovedadIn=7", "ItemId=2"});
    complete(form);
    set(form, "EPDS1", QStringLiteral("1"));
    set(form, "TromboaltoR", QStringLiteral("SI"));
    EXPECT_EQ(accept(form), QString());
    const StandInRequest r = calls("THospital.guardarNovedadPyPrenatal").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Habitos", "Fisico", "Laboratorio", "Signos"}));
    EXPECT_EQ(r.paramLines().mid(0, 6), (QStringList{"IngresoId=10", "NovedadId=0", "NovedadIn=7", "ItemId=2", "Operacion=0",
                                                     "FormId=158"}));
    QHash<QString, QString> datos;
    for (const QVariantMap& row : fd::tableRows(r.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr").toString());
    EXPECT_EQ(datos.value("valoracionevt"), QStringLiteral("Muy Alto"));
    EXPECT_EQ(datos.value("epds1"), QStringLiteral("1"));
    EXPECT_EQ(datos.value("tromboaltor"), QStringLiteral("SI"));
    EXPECT_EQ(fd::tableRows(r.param("Signos")).size(), 2);
    EXPECT_EQ(fd::tableRows(r.param("Habitos")).size(), 2);
    EXPECT_EQ(request(kAtPu)->results, (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Puerperio, ASavedRecordLoadsItsValuesNeighbourhoodAndRowsAndRefusesAnotherProfessional)
{
    reply("THospital.getNovedadDataPyPrenatal",
          datosForm({{"motivoconsulta", "CONTROL"},
                     {"ciudad", "76001"},
                     {"barrio", "9"},
                     {"totalepds", "7"},
                     {"epds1", "1"},
                     {"sangrado", "S"},
                     {"tiposangrado", "A"}})
              .table("Signos", {"Codigo:S20", "Indicador:S20", "Resultado:M"}, {{"02", "NO", "38.5"}})
              .table("Habitos", {"Codigo:S8", "Indicador:S2"}, {{"01", "SI"}})
              .json());
    reply("THospital.getParamsFormPyPrenatal", prenatalParams(madre(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}));
    TfrmBase* view = open(kAtPu, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataPyPrenatal"), (QStringList{"IngresoId=10", "NovedadId=77"}));
    EXPECT_EQ(value(view, "Barrio"), QStringLiteral("9"));
    // The saved total, not one of a scale with a single answer.
    EXPECT_EQ(value(view, "TotalEPDS"), QStringLiteral("7"));
    EXPECT_EQ(value(view, "TipoSangrado"), QStringLiteral("A"));
    EXPECT_EQ(column(dataset(view, "tbSignos"), "Resultado"), QStringLiteral(",38.5"));
    EXPECT_EQ(column(dataset(view, "tbHabito"), "Indicador"), QStringLiteral("SI,NO"));
    EXPECT_TRUE(calls("THospital.getUltimosLab").isEmpty());
    EXPECT_FALSE(action(view, "acPlantilla1")->isEnabled());
    closeForm(view);

    // Another professional's record, whatever the rights.
    permisos(QStringLiteral("RUN=S,MED=S,DSG=S,ACT=S"));
    clock.advanceSecs(120);
    try {
        openSaved({{"motivoconsulta", "CONTROL"}}, 1, 99);
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Evolución Registrada por otro Profesional"));
    }
    fd::processEvents();
}

TEST_F(Puerperio, ThePrintBindsItsDatasetsAndTheEditCopyOpensWithItsLibrary)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("CAREROUTEFORMSATPU")).isEmpty());
    QFile f(QStringLiteral(CAREROUTE_REPORTS "/CAREROUTEFORMSATPU.qrep"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString design = QString::fromUtf8(f.readAll());
    // Every value the design prints is a row of the saved record.
    QList<std::pair<QString, QString>> rows{{"motivoconsulta", "CONTROL"}};
    static const QRegularExpression kCampo(QStringLiteral("\\[Atencion\\.\"([a-z0-9]+)\"\\]"));
    for (auto it = kCampo.globalMatch(design); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (name != QLatin1String("motivoconsulta") && !rows.contains({name, QString()}))
            rows.append({name, QString()});
    }
    TfrmBase* view = openSaved(rows);
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CAREROUTEFORMSATPU"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Novedad", "Atencion", "Fisico", "Habitos", "Laboratorio", "Signos", "Empresa"}));
    EXPECT_EQ(lastParams("THospital.getDatosEmpresa"), QStringList());
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    const fd::TestShell::Request* copy = request(kAtPu);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->library, QStringLiteral("PREVENTIONFORMS.BPL"));
    EXPECT_EQ(copy->params, (QStringList{"IngresoId=10", "NovedadId=77", "Operacion=1"}));
}

} // namespace
} // namespace careroute
