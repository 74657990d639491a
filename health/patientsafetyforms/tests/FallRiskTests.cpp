// The fall-risk record: the scale page chosen by the patient's age at entry, the Downton
// and Humpty Dumpty totals, the medication and deficit boxes, records of the earlier
// version, the care plan's defaults and refusals, and the evaluation time it saves.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "health/formengine/FormControls.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace psf {
namespace {

class FallRisk : public PatientSafetyFormsFixture {
protected:
    TfrmBase* openNew(const QVariant& nacimiento = dateTime(1950, 4, 2))
    {
        reply("THospital.getParamsFormSalida", formSalida(ingreso({{"FechaNac", nacimiento}}), {}));
        return open(kRies, {"IngresoId=1520", "Operacion=0"});
    }
    static void tick(TfrmBase* f, const char* box) { at<QCheckBox>(f, QString::fromLatin1(box))->click(); }
    static bool ticked(TfrmBase* f, const char* box) { return at<QCheckBox>(f, QString::fromLatin1(box))->isChecked(); }
};

TEST_F(FallRisk, TheAgeAtEntryChoosesTheScale)
{
    // Entry on 1 March 2024: 18 years the day before the 19th birthday.
    const struct Case {
        QVariant nacimiento;
        const char* page;
    } cases[] = {{dateTime(2005, 3, 2), "tsDiagnostico"}, {dateTime(2005, 3, 1), "tsBasicos"},
        // A patient brought in unidentified, without a birth date, is no child.
        {QVariant(), "tsBasicos"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        TfrmBase* f = openNew(c.nacimiento);
        EXPECT_EQ(at<PageControl>(f, "pcAtencion")->currentWidget()->objectName(), QString::fromLatin1(c.page));
        const bool child = qstrcmp(c.page, "tsDiagnostico") == 0;
        EXPECT_EQ(at<QWidget>(f, "Edadcaidamenor")->isEnabled(), child);
        EXPECT_EQ(at<QWidget>(f, "CaidasPrevia")->isEnabled(), !child);
        EXPECT_EQ(at<QWidget>(f, "Medicamento1")->isEnabled(), !child);
        EXPECT_FALSE(at<TabSheet>(f, "tsAnterior")->TabVisible());
        f->Close(mrCancel);
    }
}

TEST_F(FallRisk, HumptyDumptyAddsTwoToTheAnswersButNotTheGender)
{
    TfrmBase* f = openNew(dateTime(2021, 6, 1));
    pick(f, "Generocaida", 1);
    EXPECT_EQ(shown(f, "lbtotalmenor"), QStringLiteral("2"));
    EXPECT_EQ(shown(f, "lbriesgomenor"), QStringLiteral("Sin Riesgo"));
    const struct Case {
        std::array<int, 5> items;   // age, diagnosis, impairment, environment, medication
        const char* total;
        const char* band;
    } cases[] = {
        {{2, 2, 2, 3, 1}, "8", "Riesgo Bajo"},
        {{0, 0, 2, 2, 1}, "13", "Riesgo Alto"},
        {{2, 2, 2, 3, 2}, "7", "Sin Riesgo"},
    };
    const char* const groups[] = {"Edadcaidamenor", "Diagnosticocaida", "Deteriorocaida", "Factorescaida", "Medcaidamenores"};
    for (const Case& c : cases) {
        for (size_t i = 0; i < 5; ++i)
            pick(f, groups[i], c.items[i]);
        EXPECT_EQ(shown(f, "lbtotalmenor"), QString::fromLatin1(c.total));
        EXPECT_EQ(shown(f, "lbriesgomenor"), QString::fromLatin1(c.band));
        EXPECT_EQ(shown(f, "DatoGrid1"), QString::fromLatin1(c.total) + QLatin1Char(' ') + QString::fromLatin1(c.band));
        pick(f, "Generocaida", 0);
        EXPECT_EQ(shown(f, "lbtotalmenor"), QString::fromLatin1(c.total));
    }
}

TEST_F(FallRisk, ThePlanAnsweredAfterTheScaleKeepsThatScalesSummary)
{
    const struct Case {
        QDateTime nacimiento;
        const char* group;   // the first answer of the patient's scale, given at index 0
        const char* summary;
    } cases[] = {{dateTime(2021, 6, 1), "Edadcaidamenor", "5 Sin Riesgo"}, {dateTime(1950, 4, 2), "CaidasPrevia", "1 Sin Riesgo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        TfrmBase* f = openNew(c.nacimiento);
        pick(f, c.group, 0);
        EXPECT_EQ(shown(f, "DatoGrid1"), QString::fromLatin1(c.summary));
        pick(f, "Acompanante", 0);
        pick(f, "Dispositivos", 1);
        EXPECT_EQ(shown(f, "DatoGrid1"), QString::fromLatin1(c.summary));
        f->Close(mrCancel);
    }
}

TEST_F(FallRisk, DowntonCountsRiskFactorsAndTheNoneBoxesClearTheirGroup)
{
    TfrmBase* f = openNew();
    EXPECT_TRUE(ticked(f, "Medicamento0"));
    EXPECT_TRUE(ticked(f, "Deficitcaidas0"));
    pick(f, "CaidasPrevia", 0);   // Si
    tick(f, "Medicamento1");
    EXPECT_FALSE(ticked(f, "Medicamento0"));
    EXPECT_EQ(shown(f, "MedicamentoAd"), QStringLiteral("T"));
    EXPECT_EQ(shown(f, "DatoGrid1"), QStringLiteral("2 Sin Riesgo"));
    tick(f, "Deficitcaidas2");
    EXPECT_FALSE(ticked(f, "Deficitcaidas0"));
    EXPECT_EQ(shown(f, "lbtotal"), QStringLiteral("3"));
    EXPECT_EQ(shown(f, "lbRiesgo"), QStringLiteral("Riesgo Medio"));
    pick(f, "Estadomentalcaida", 1);   // Confuso
    pick(f, "Deambulacaida", 1);       // Segura con Ayuda
    EXPECT_EQ(shown(f, "DatoGrid1"), QStringLiteral("5 Riesgo Alto"));
    // Answers of "0" count nothing.
    pick(f, "Edadadcaida", 0);
    EXPECT_EQ(shown(f, "lbtotal"), QStringLiteral("5"));
    // Boxes without an earlier code leave it as it was.
    tick(f, "Medicamento4");
    EXPECT_EQ(shown(f, "MedicamentoAd"), QStringLiteral("T"));
    EXPECT_EQ(shown(f, "lbtotal"), QStringLiteral("6"));

    tick(f, "Medicamento0");
    for (const char* b : {"Medicamento1", "Medicamento4"})
        EXPECT_FALSE(ticked(f, b)) << b;
    EXPECT_EQ(shown(f, "MedicamentoAd"), QStringLiteral("0"));
    EXPECT_EQ(shown(f, "lbtotal"), QStringLiteral("4"));
    EXPECT_EQ(shown(f, "lbRiesgo"), QStringLiteral("Riesgo Medio"));
    // Clearing the deficits counts them out of the total and the summary saved.
    tick(f, "Deficitcaidas0");
    EXPECT_FALSE(ticked(f, "Deficitcaidas2"));
    EXPECT_EQ(shown(f, "DatoGrid1"), QStringLiteral("3 Riesgo Medio"));
}

TEST_F(FallRisk, ANewRecordStartsThePlanAndSavesWithoutAnEvaluationTime)
{
    TfrmBase* f = openNew();
    // Only the admission and the record are read: no company, no server time.
    EXPECT_EQ(hospitalCalls(), (QStringList{"getParamsFormSalida", "getIngresoData"}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Valoración Riesgo Caidas"));
    for (const char* g : {"Acompanante", "Sujecion", "Educacion", "banioAst"})
        EXPECT_EQ(shown(f, g), QStringLiteral("NO")) << g;
    EXPECT_EQ(shown(f, "Dispositivos"), QStringLiteral("N"));
    EXPECT_FALSE(enabled(f, "acEditar"));
    EXPECT_EQ(accept(f), QString());
    const StandInRequest save = calls("THospital.guardarNovedadSeguridad").last();
    EXPECT_EQ(save.paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm", "FechaIni"}));
    EXPECT_EQ(save.paramLines().value(3), QStringLiteral("FormId=89"));
    EXPECT_EQ(save.paramLines().last(), QStringLiteral("FechaIni=-2209161600"));
    const QMap<QString, QString> datos = savedDatos();
    EXPECT_EQ(datos.value("medicamento0"), QStringLiteral("SI"));
    EXPECT_EQ(datos.value("dispositivos"), QStringLiteral("N"));
    // The evaluation's date and time travel apart from the rows.
    EXPECT_FALSE(datos.contains("edfechaatn"));
    EXPECT_FALSE(datos.contains("dbhoraent"));
}

TEST_F(FallRisk, AnEarlierRecordLoadsIntoTheBoxesAndThePlanIsRequiredInOrder)
{
    // The company's edit time is long gone, but this record has no edit-time lock.
    reply("THospital.getParamsFormSalida",
          formSalida(ingreso(), {registro(701, dateTime(2024, 3, 1, 8, 10))}, 1, dateTime(2024, 3, 9, 9, 0)));
    reply("THospital.getNovedadDataForm",
          datosForm({{"medicamentoad", "H"}, {"deficitcaidas", "E"}, {"caidasprevia", "1"}, {"datogrid1", "3 Riesgo Medio"}}));
    TfrmBase* f = open(kRies, {"IngresoId=1520", "NovedadId=701", "Operacion=1"});
    EXPECT_TRUE(ticked(f, "Medicamento3"));
    EXPECT_TRUE(ticked(f, "Deficitcaidas3"));
    EXPECT_EQ(shown(f, "DatoGrid1"), QStringLiteral("3 Riesgo Medio"));
    EXPECT_EQ(at<DateEdit>(f, "edFechaAtn")->Date(), dateTime(2024, 3, 1));
    EXPECT_EQ(at<TimeEdit>(f, "dbHoraEnt")->Time(), QTime(8, 10));
    // The hour stands beside the date, both under the evaluation's caption.
    auto* fecha = at<DateEdit>(f, "edFechaAtn");
    auto* hora = at<TimeEdit>(f, "dbHoraEnt");
    ASSERT_NE(FormControls::labelOf(fecha), nullptr);
    EXPECT_EQ(FormControls::labelOf(fecha)->text(), QStringLiteral("Fecha hora Valoración :"));
    EXPECT_EQ(FormControls::labelOf(hora), nullptr);
    const QList<QHBoxLayout*> filas = fecha->parentWidget()->findChildren<QHBoxLayout*>();
    EXPECT_TRUE(std::any_of(filas.begin(), filas.end(), [&](QHBoxLayout* fila) {
        return fila->indexOf(fecha) >= 0 && fila->indexOf(hora) > fila->indexOf(fecha);
    }));

    const struct Step {
        const char* refused;
        const char* group;
    } steps[] = {
        {"No se ha Evaluado el Item Acompañante permanente", "Acompanante"},
        {"No se ha Evaluado el Item Sujeción Terapéutica", "Sujecion"},
        {"No se ha Evaluado el Item Educación Paciente", "Educacion"},
        {"No se ha Evaluado el Item Baño Asistido", "banioAst"},
        {"No se ha Evaluado el Item Empleo de dispositivos de Aditamiento", "Dispositivos"},
    };
    for (const Step& st : steps) {
        EXPECT_EQ(accept(f), QString::fromUtf8(st.refused));
        pick(f, st.group, 0);
    }
    EXPECT_EQ(accept(f), QString());
    const StandInRequest save = calls("THospital.guardarNovedadSeguridad").last();
    EXPECT_EQ(save.paramLines().mid(0, 3), (QStringList{"IngresoId=1520", "NovedadId=701", "Operacion=1"}));
    EXPECT_EQ(save.paramLines().last(), QStringLiteral("FechaIni=") + QString::number(naive::toUnixSeconds(dateTime(2024, 3, 1, 8, 10))));
    EXPECT_EQ(savedDatos().value("medicamento3"), QStringLiteral("SI"));
}

TEST_F(FallRisk, ABoxClearedByHandStaysClearedWhenTheRecordIsOpenedAgain)
{
    // The boxes an earlier record checks, cleared one by one or by their "Ninguno".
    const struct Case {
        const char* medication;
        const char* deficit;
    } cases[] = {{"Medicamento3", "Deficitcaidas3"}, {"Medicamento0", "Deficitcaidas0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deficit);
        reply("THospital.getParamsFormSalida", formSalida(ingreso(), {registro(701, dateTime(2024, 3, 1, 8, 10))}));
        reply("THospital.getNovedadDataForm",
              datosForm({{"medicamentoad", "H"}, {"deficitcaidas", "E"}, {"medicamento0", "NO"}, {"deficitcaidas0", "NO"},
                         {"acompanante", "NO"}, {"sujecion", "NO"}, {"educacion", "NO"}, {"banioast", "NO"},
                         {"dispositivos", "N"}}));
        TfrmBase* f = open(kRies, {"IngresoId=1520", "NovedadId=701", "Operacion=1"});
        ASSERT_TRUE(ticked(f, "Medicamento3"));
        ASSERT_TRUE(ticked(f, "Deficitcaidas3"));
        tick(f, c.medication);
        tick(f, c.deficit);
        EXPECT_EQ(accept(f), QString());
        fd::processEvents();

        QList<std::pair<QString, QString>> saved;
        const QMap<QString, QString> datos = savedDatos();
        for (auto it = datos.begin(); it != datos.end(); ++it)
            saved.append({it.key(), it.value()});
        reply("THospital.getNovedadDataForm", datosForm(saved));
        TfrmBase* again = open(kRies, {"IngresoId=1520", "NovedadId=701", "Operacion=6"});
        EXPECT_FALSE(ticked(again, "Medicamento3"));
        EXPECT_FALSE(ticked(again, "Deficitcaidas3"));
        again->Close(mrCancel);
    }

    // With another medication of the earlier version still checked, that one is kept.
    TfrmBase* n = openNew();
    tick(n, "Medicamento1");
    tick(n, "Medicamento3");
    EXPECT_EQ(shown(n, "MedicamentoAd"), QStringLiteral("H"));
    tick(n, "Medicamento3");
    EXPECT_EQ(shown(n, "MedicamentoAd"), QStringLiteral("T"));
    n->Close(mrCancel);
}

TEST_F(FallRisk, TheViewPrintsWithTheFallRiskDesign)
{
    reply("THospital.getParamsFormSalida", formSalida(ingreso(), {registro(701, dateTime(2024, 3, 1, 8, 10))}));
    TfrmBase* f = open(kRies, {"IngresoId=1520", "NovedadId=701", "Operacion=6"});
    EXPECT_TRUE(at<QToolButton>(f, "btImprimirEv")->isVisibleTo(f));
    EXPECT_FALSE(at<QPushButton>(f, "btAceptar")->isVisibleTo(f));
    EXPECT_FALSE(enabled(f, "acEditar"));
    EXPECT_TRUE(at<RadioGroup>(f, "CaidasPrevia")->editorReadOnly());
}

} // namespace
} // namespace psf
