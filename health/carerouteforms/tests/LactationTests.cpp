// The breastfeeding record: its calls with the record's rows alone, its pages and the
// counselling's date, the index's bands by age and the growth classes against the curves,
// the checks in their order, the health texts written from templates, the save and the print.
#include "health/carerouteforms/tests/MaternalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"

#include <QPlainTextEdit>

namespace careroute {
namespace {

const QString kLaMa = QStringLiteral("TfrmCareRouteFormsLaMa");

// The curve rows of a child of 36 months and 95 cm and of any adult: every line 10 apart.
QByteArray curvas()
{
    QList<QVariantList> rows;
    for (const char* curva : {"C25", "I25", "T25", "P25", "F05", "I18"})
        for (int x : {36, 95, 216, 240})
            rows << QVariantList{curva, x, 10, 20, 30, 40, 50, 60, 70};
    return cortesInfancia(rows);
}

class Lactancia : public Maternal {
protected:
    void SetUp() override
    {
        Maternal::SetUp();
        reply("THospital.getParamsGrafCyDxSexoMF", curvas());
    }
    TfrmBase* openFor(const QDateTime& nacimiento, const QStringList& lines = {"IngresoId=10"})
    {
        reply("THospital.getParamsFormPyPrenatal", prenatalParams(madre(nacimiento)));
        return open(kLaMa, lines);
    }
    // The flags set "S" among those named.
    static QStringList marked(QObject* form, const QStringList& flags)
    {
        QStringList out;
        for (const QString& f : flags)
            if (value(form, f.toLatin1().constData()) == QLatin1String("S"))
                out << f;
        return out;
    }
};

TEST_F(Lactancia, ANewRecordReadsOnlyItsRowsAndStartsTheCounsellingOnTheServersTime)
{
    const int before = int(server.requests().size());
    TfrmBase* form = openFor(dateTime(1994, 1, 5));
    EXPECT_EQ(form->Caption(), QStringLiteral("Lactancia Materna"));
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPrenatal"), (QStringList{"IngresoId=10", "NovedadId=0"}));
    const QStringList order = sent(before);
    for (const char* none : {"THospital.getHistorialHabitos", "THospital.getUltimosLab"})
        EXPECT_FALSE(order.contains(QString::fromLatin1(none))) << none;
    EXPECT_EQ(pageCaptions(form),
              (QStringList{"1.Datos Básicos", "2. Anamnesis", "3. Examen Físico", " 4. Vigilancia Nutricional ",
                           "5. Información Salud", "6. Plan de Acción de Consulta", "7. EcoMapa", "8. Diagnóstico "}));
    EXPECT_EQ(FormControls::dateValue(at(form, "consejerialactancia")), QDateTime(QDate(2024, 3, 1), QTime()));
    for (const char* label : {"lbEdad", "lbEdadTE", "lbEdadIMCE", "lbEdadPCE", "lbEdadPE"})
        EXPECT_EQ(value(form, label), QStringLiteral("361 Meses")) << label;
    EXPECT_EQ(value(form, "lbSexoPE"), QStringLiteral("Femenino"));
    closeForm(form);
}

TEST_F(Lactancia, TheAgeInMonthsCountsMonthsOfThirtyAndAQuarterDays)
{
    // At the entry of 1 March 2024: a birth on 31 January 2004 lies 7335 days back, 240.98
    // months of 30.4375 days, though the calendar has turned 241 months.
    const struct {
        QDateTime nacimiento;
        const char* meses;
    } cases[] = {{dateTime(1994, 1, 5), "361 Meses"}, {dateTime(2004, 1, 31), "240 Meses"}, {dateTime(2022, 1, 31), "24 Meses"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.meses);
        TfrmBase* form = openFor(c.nacimiento);
        EXPECT_EQ(value(form, "lbEdadPE"), QString::fromLatin1(c.meses));
        closeForm(form);
        clock.advanceSecs(60);
    }
}

TEST_F(Lactancia, TheIndexShowsTheBandsOfThePatientsAge)
{
    const QStringList adultos{"ClasIMCRg1Mayor18", "ClasIMCRg2Mayor18", "ClasIMCRg3Mayor18",
                              "ClasIMCRg4Mayor18", "ClasIMCRg5Mayor18", "ClasIMCRg6Mayor18"};
    const struct {
        QDateTime nacimiento;
        const char* panel;
        double peso;   // over 1 m: the index is the weight
        const char* clase;
    } cases[] = {
        {dateTime(2004, 1, 5), "pnIMCMayor18", 40, "ClasIMCRg6Mayor18"},
        {dateTime(2004, 1, 5), "pnIMCMayor18", 18.4, "ClasIMCRg1Mayor18"},
        {dateTime(2004, 1, 5), "pnIMCMayor18", 25, "ClasIMCRg3Mayor18"},
        {dateTime(2004, 1, 5), "pnIMCMayor18", 34.9, "ClasIMCRg5Mayor18"},
        // Between the second grade's 39.9 and the third's 40 the second grade still holds.
        {dateTime(2004, 1, 5), "pnIMCMayor18", 39.95, "ClasIMCRg5Mayor18"},
        {dateTime(2019, 1, 5), "pnIMC5a17", 0, nullptr},
        {dateTime(2021, 1, 5), "pnIMCMenor5", 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + std::to_string(c.peso));
        TfrmBase* form = openFor(c.nacimiento);
        for (const char* panel : {"pnIMCMenor5", "pnIMC5a17", "pnIMCMayor18"})
            EXPECT_EQ(!at<QWidget>(form, panel)->isHidden(), qstrcmp(panel, c.panel) == 0) << panel;
        if (c.clase) {
            set(form, "Talla", 100);
            set(form, "Peso", c.peso);
            EXPECT_EQ(marked(form, adultos), QStringList{QString::fromLatin1(c.clase)});
        }
        closeForm(form);
        clock.advanceSecs(60);
    }
}

TEST_F(Lactancia, AChildsMeasuresAreClassedAgainstTheCurvesOfItsAgeAndHeight)
{
    // A child of 36 months, 95 cm: weight for height at 95, the rest at 36 months.
    TfrmBase* form = openFor(dateTime(2021, 3, 1));
    const struct {
        const char* box;
        double value;
        QStringList flags;
        const char* marked;
    } cases[] = {
        {"Talla", 95, {"PTRg1", "PTRg45", "PTRg8"}, nullptr},
        {"Peso", 45, {"PTRg3", "PTRg45", "PTRg6", "ClasPTRg45", "PERg3", "ClasPERg3"}, "PTRg45,ClasPTRg45,PERg3,ClasPERg3"},
        {"Peso", 5, {"PTRg1", "ClasPTRg1", "PERg1"}, "PTRg1,ClasPTRg1,PERg1"},
        {"PerimetroCefalico", 65, {"PCERg1", "PCERg2", "PCERg3", "ClasPCERg3"}, "PCERg3,ClasPCERg3"},
        {"PerimetroCefalico", 35, {"PCERg2", "ClasPCERg2"}, "PCERg2,ClasPCERg2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "=" + std::to_string(c.value));
        set(form, c.box, c.value);
        EXPECT_EQ(marked(form, c.flags).join(','), QString::fromLatin1(c.marked ? c.marked : ""));
    }
    EXPECT_EQ(lastParams("THospital.getParamsGrafCyDxSexoMF"), (QStringList{"Sexo=F"}));
    EXPECT_EQ(calls("THospital.getParamsGrafCyDxSexoMF").size(), 1);
    EXPECT_EQ(value(form, "PesoPT"), value(form, "Peso"));
    EXPECT_EQ(value(form, "TallaTE"), QStringLiteral("95"));
    closeForm(form);
}

TEST_F(Lactancia, CurvesThatFailToLoadAreAskedAgainOnTheNextMeasure)
{
    TfrmBase* form = openFor(dateTime(2021, 3, 1));
    set(form, "Peso", 45);
    server.on(QStringLiteral("THospital.getParamsGrafCyDxSexoMF"), StandInReply::exception(QStringLiteral("Tiempo agotado")));
    // The server's error reaches the user (here, the code that set the height).
    QString error;
    try {
        set(form, "Talla", 95);
    } catch (const AppError& e) {
        error = e.message();
    }
    EXPECT_TRUE(error.contains(QStringLiteral("Tiempo agotado"))) << s(error);
    ASSERT_EQ(calls("THospital.getParamsGrafCyDxSexoMF").size(), 1);
    // The server answers again: the next measure is classed.
    reply("THospital.getParamsGrafCyDxSexoMF", curvas());
    set(form, "Peso", 46);
    EXPECT_EQ(marked(form, {"PTRg45", "ClasPTRg45"}).join(','), QStringLiteral("PTRg45,ClasPTRg45"));
    EXPECT_EQ(calls("THospital.getParamsGrafCyDxSexoMF").size(), 2);
    closeForm(form);
}

TEST_F(Lactancia, TheSaveChecksRunInTheirOrderAndTheRecordGoesAlone)
{
    TfrmBase* form = openFor(dateTime(1994, 1, 5), {"IngresoId=10", "NovedadIn=7", "ItemId=2"});
    expectChecksInOrder(form, joinCases({{{"MotivoConsulta", QString(), QStringLiteral("CONSEJERIA"),
                                           "No se ha especificado el motivo de la Consulta"}},
                                         vitalSignCases(false), patientCases(), codingCases()}));
    // Without vital signs none of them is asked.
    for (const char* m : {"Peso", "Talla", "Temperatura", "FrecuenciaCard", "FrecuenciaResp", "PresionArtS", "PresionArtD"})
        set(form, m, 0);
    set(form, "SinSignos", QStringLiteral("SI"));
    EXPECT_EQ(accept(form), QString());
    const StandInRequest r = calls("THospital.guardarNovedadPyPrenatal").last();
    EXPECT_EQ(r.paramNames(),
              (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm"}));
    EXPECT_EQ(r.paramLines().value(5), QStringLiteral("FormId=163"));
    EXPECT_EQ(request(kLaMa)->results, (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Lactancia, TheHealthTextsTakeTheirTemplatesAndThePrintBindsItsDatasets)
{
    picklists::installDouble(kPlantillas);
    TfrmBase* form = openFor(dateTime(1994, 1, 5));
    picklists::script(kPlantillas, {"Plantilla=MASAJE Y COMPRESAS", "PlantillaId=3"});
    ASSERT_TRUE(run(form, QStringLiteral("acPlantilla3")));
    EXPECT_EQ(picklists::openings(kPlantillas).last(), (QStringList{"PlantillaId=3", "FormId=163"}));
    EXPECT_EQ(at<QPlainTextEdit>(form, "Cuidado")->toPlainText(), QStringLiteral("MASAJE Y COMPRESAS"));
    EXPECT_EQ(at<QPlainTextEdit>(form, "Momento")->toPlainText(), QString());
    closeForm(form);

    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("CAREROUTEFORMSLMAT")).isEmpty());
    reply("THospital.getNovedadDataPyPrenatal", datosForm({{"motivoconsulta", "CONSEJERIA"},
                                                                   {"cuidado", "MASAJE"},
                                                                   {"diagnosticoppal", "Z391"},
                                                                   {"nomdiagnosticoppal", "SUPERVISION DE LA LACTANCIA"},
                                                                   {"diagnosticomedico", ""}}));
    reply("THospital.getParamsFormPyPrenatal", prenatalParams(madre(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}));
    TfrmBase* view = open(kLaMa, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    EXPECT_FALSE(action(view, "acPlantilla6")->isEnabled());
    EXPECT_EQ(at<QPlainTextEdit>(view, "Cuidado")->toPlainText(), QStringLiteral("MASAJE"));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CAREROUTEFORMSLMAT"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Novedad", "Atencion", "Empresa"}));
    closeForm(view);
}

} // namespace
} // namespace careroute
