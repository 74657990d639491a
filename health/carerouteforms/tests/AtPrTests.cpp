// The preconception record: its calls and pages, the contraceptive codes kept as the
// server has them, the answer rules, the obstetric counts, the index with its nutritional
// state, colour and bands by age, the waist, the header's mark, the checks in their order,
// the charts' links, the save and the print.
#include "health/carerouteforms/tests/YouthFixture.h"

#include "health/formengine/AssessedSections.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>

#include <functional>

namespace careroute {
namespace {

const QString kAtPr = QStringLiteral("TfrmCareRouteFormsAtPr");

// A woman of 20 at the admission's entry (1 March 2024); `nacimiento` gives another age.
QVariantMap mujer(const QDateTime& nacimiento = dateTime(2004, 1, 5), const QVariantMap& more = {})
{
    return ingreso(with({{"FechaNac", nacimiento}}, more));
}

class Preconcepcion : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        reply("THospital.getParamsFormPyPJoven", jovenParams(mujer()));
        reply("THospital.guardarNovedadPyPJoven", novedadGuardada(88));
        reply("THospital.getParamsGrafCyDxSexoMF", cortesInfancia({{"C25", 160, 40, 45, 50, 55, 60, 65, 70}}));
    }
    static void set(QObject* form, const char* name, const QVariant& v) { FormControls::setValue(at(form, name), v); }
    static bool enabled(QObject* form, const char* name) { return at<QWidget>(form, name)->isEnabled(); }
    // A new record holding every value the save asks of a woman of 20.
    TfrmBase* openComplete(const QStringList& lines = {"IngresoId=10"})
    {
        TfrmBase* form = open(kAtPr, lines);
        EXPECT_EQ(typeInto(form, "MotivoConsulta", QStringLiteral("CONSULTA PRECONCEPCIONAL")), QString());
        for (const char* m : {"Peso", "Talla", "FrecuenciaCard", "FrecuenciaResp", "PerAbdominal"})
            EXPECT_EQ(typeInto(form, QString::fromLatin1(m), 60), QString()) << m;
        EXPECT_EQ(typeInto(form, "PresionArtS", 110), QString());
        EXPECT_EQ(typeInto(form, "PresionArtD", 70), QString());
        set(form, "SituacionEconomica", QStringLiteral("DE"));
        set(form, "RelacionFamiliar", QStringLiteral("B"));
        set(form, "ComunicacionFamiliar", QStringLiteral("B"));
        set(form, "TipoDiagnostico", QStringLiteral("1"));
        return form;
    }
    static QString column(TClientDataSet* ds, const char* field)
    {
        QStringList out;
        for (ds->First(); !ds->Eof(); ds->Next())
            out << ds->FieldByName(QString::fromLatin1(field))->AsString();
        return out.join(QLatin1Char(','));
    }
    static QString colour(TfrmBase* form)
    {
        return at<QFrame>(form, "PColorestNutric")->palette().color(QPalette::Window).name();
    }
};

TEST_F(Preconcepcion, ANewRecordOpensWithItsCallItsPagesInOrderAndOnlyTheEcomapDocked)
{
    const int before = int(server.requests().size());
    TfrmBase* form = open(kAtPr, {"IngresoId=10", "TipoConsId=1"});
    EXPECT_EQ(sent(before).value(1), QStringLiteral("THospital.getParamsFormPyPJoven"));
    EXPECT_EQ(lastParams("THospital.getParamsFormPyPJoven"), (QStringList{"IngresoId=10", "NovedadId=0", "FormId=162"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención Preconcepcional"));
    EXPECT_EQ(pageCaptions(form),
              (QStringList{"1. Datos Básicos", "2. Antecedentes Familiares", "3. Antecedentes y Anamnesis",
                           "4. Antecedentes Ginecológicos / Obstétricos", "5. Examen Físico", "6. Patrones Antropométricos",
                           "7. Dinámica familiar y comunitaria", "8. Ordenamiento", "9. Plan de Acción Consulta",
                           "10. Vacunas y Multivitamínicos", "11. Resultados Laboratorios", "12. Controles", "13. EcoMapa",
                           "14.  Diagnóstico "}));
    EXPECT_EQ(form->findChild<QWidget*>(QStringLiteral("FamilioGrama")), nullptr);
    // The opening's doses are not this record's: the plan starts without them.
    EXPECT_EQ(column(dataset(form, "tbVacuna"), "Vacunador"), QStringLiteral(",,,,,"));
    EXPECT_FALSE(value(form, "FechaPrimeraVezJoven").isEmpty());
    EXPECT_FALSE(at<QLabel>(form, "ValoradoAntFam")->isHidden());
    // The menstrual cycle is chosen from a list.
    auto* ciclo = qobject_cast<ImageComboBox*>(at(form, "CicloM"));
    ASSERT_NE(ciclo, nullptr);
    ASSERT_EQ(ciclo->Items().Count(), 2);
    EXPECT_EQ(ciclo->Items()[0].Value, QStringLiteral("R"));
    EXPECT_EQ(ciclo->Items()[1].Value, QStringLiteral("I"));
    // The hereditary history's mark has no action: a click leaves it as it was.
    auto* hereditarios = at<QLabel>(form, "ValoradoAntHered");
    fd::click(hereditarios);
    EXPECT_FALSE(AssessedSections::marked(hereditarios));
    closeForm(form);
}

TEST_F(Preconcepcion, TheSaveSendsItsRowsAndTheContraceptiveCodesAsTheServerKeepsThem)
{
    TfrmBase* form = openComplete({"IngresoId=10", "NovedadIn=7", "ItemId=2"});
    set(form, "MetdAnticoncepJAG", QStringLiteral("DIU                        "));
    EXPECT_EQ(accept(form), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadPyPJoven").size(), 1);
    const StandInRequest r = calls("THospital.guardarNovedadPyPJoven").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Habitos", "Fisico", "Taner", "Laboratorio", "Vacunas"}));
    EXPECT_EQ(r.paramLines().mid(0, 6), (QStringList{"IngresoId=10", "NovedadId=0", "NovedadIn=7", "ItemId=2", "Operacion=0",
                                                     "FormId=162"}));
    QString metodo;
    for (const QVariantMap& row : fd::tableRows(r.param(QStringLiteral("DatosForm"))))
        if (row.value("NombreVar").toString() == QLatin1String("metdanticoncepjag"))
            metodo = row.value("ValorStr").toString();
    EXPECT_EQ(metodo, QStringLiteral("DIU                        "));
    EXPECT_EQ(fd::tableRows(r.param("Habitos")).size(), 1);
    EXPECT_EQ(request(kAtPr)->results, (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_FALSE(QFile::exists(ProgramFolder::path() + QStringLiteral("Recursos/DataForm_10_162.xml")));

    // A saved code with its blanks and its lower-case letter comes back chosen.
    for (const char* code : {"ORl", "IMl ", "BR ", "EB  "}) {
        SCOPED_TRACE(code);
        clock.advanceSecs(60);
        reply("THospital.getNovedadDataPyPJoven",
              datosForm({{"motivoconsulta", "CONTROL"}, {"metdanticoncepjag", QString::fromLatin1(code)}}));
        reply("THospital.getParamsFormPyPJoven", jovenParams(mujer(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}));
        TfrmBase* again = open(kAtPr, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
        EXPECT_EQ(value(again, "MetdAnticoncepJAG"), QString::fromLatin1(code));
        closeForm(again);
    }
}

TEST_F(Preconcepcion, EveryPageSavesAndComesBackAsSaved)
{
    TfrmBase* form = openComplete();
    // The mother's age mark is the form's, from the admission.
    fillEveryControl(form, {"MadreMayor35"});
    QMap<QString, QString> saved;
    for (QWidget* w : TFormUtil::dataControls(form))
        saved.insert(w->objectName(), FormControls::valueText(w));
    EXPECT_EQ(accept(form), QString());
    fd::processEvents();
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadPyPJoven");
    ASSERT_EQ(saves.size(), 1);
    QList<std::pair<QString, QString>> rows;
    for (const QVariantMap& row : formdriver::tableRows(saves.last().param(QStringLiteral("DatosForm"))))
        rows << std::pair{row.value("NombreVar").toString(), row.value("ValorStr").toString()};
    EXPECT_GT(rows.size(), 400);

    reply("THospital.getNovedadDataPyPJoven", datosForm(rows));
    reply("THospital.getParamsFormPyPJoven", jovenParams(mujer(), {registro(93, 15, dateTime(2024, 3, 1, 9, 0))}));
    clock.advanceSecs(60);
    TfrmBase* again = open(kAtPr, {"IngresoId=10", "NovedadId=93", "Operacion=6"});
    QStringList differ;
    for (QWidget* w : TFormUtil::dataControls(again))
        if (w->objectName() != "ecomapa" && FormControls::valueText(w) != saved.value(w->objectName()))
            differ << w->objectName() + "=" + FormControls::valueText(w) + " (" + saved.value(w->objectName()) + ")";
    EXPECT_TRUE(differ.isEmpty()) << s(differ.join(", "));
}

TEST_F(Preconcepcion, AClosedAdmissionStillOpensForModifyingWithThisRecordsLock)
{
    reply("THospital.getNovedadDataPyPJoven", datosForm({{"motivoconsulta", "CONTROL"}}));
    reply("THospital.getParamsFormPyPJoven",
          jovenParams(mujer(dateTime(2004, 1, 5), {{"Estado", "CE"}}), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}));
    TfrmBase* form = open(kAtPr, {"IngresoId=10", "NovedadId=77", "Operacion=1"});
    EXPECT_TRUE(at<QWidget>(form, "btAceptar")->isVisibleTo(form));
    EXPECT_FALSE(at<Memo>(form, "MotivoConsulta")->isReadOnly());
    closeForm(form);

    // Another professional's record is refused without the right to others' records.
    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    reply("THospital.getParamsFormPyPJoven", jovenParams(mujer(), {registro(77, 99, dateTime(2024, 3, 1, 8, 30))}));
    try {
        open(kAtPr, {"IngresoId=10", "NovedadId=77", "Operacion=1"});
        ADD_FAILURE() << "opened";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));
    }
    fd::processEvents();
}

TEST_F(Preconcepcion, AnswersOpenTheirDetailsAndCloseThemByTheirRule)
{
    TfrmBase* form = open(kAtPr, {"IngresoId=10"});
    struct Case {
        const char* answer;
        const char* opens;
        const char* closes;
        const char* detail;
        bool keepsText;
    } cases[] = {
        {"DiabetesJAP", "S", "N", "MDiabetesJAP", false},
        {"cProstataJAP", "S", "N", "McProstataJAP", false},
        {"CCNeoplasiasJAP", "S", "N", "MCNeplasiasJAP", false},
        {"AntToxExFumaJAP", "S", "N", "MAntToxExFumaJAP", false},
        {"EnfMusEsqJAP", "SI", "NO", "MEnfMusEsqJAP", false},
        {"SMentalLesionViolencJEF", "SI", "NO", "MSMentalLesionViolencJEF", false},
        {"PensamLogicaJEF", "N", "A", "MPensamLogicaJEF", false},
        {"SMentalConcentraJEF", "N", "S", "MSMentalConcentraJEF", false},
        {"CancerSenoFam", "SI", "NO", "MCancerSenoFam", false},
        {"AltSensAuCualesAP", "SI", "NO", "MAltSensAuCualesAP", false},
        {"ActiviFiscaJHS", "SI", "NO", "ActiviFiscaTiJHS", false},
        {"Intergenesico", "SI", "NO", "CualIntergenesico", false},
        {"RiesgoCalcio", "SI", "NO", "RecSupCalcio", false},
        {"AcompananteJVN", "OT", "MA", "CualAcompananteJVN", true},
        {"FrecHigieneJHS", "OT", "DI", "FrecHigieneOtrJHS", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_FALSE(enabled(form, c.detail));
        set(form, c.answer, QString::fromLatin1(c.opens));
        EXPECT_TRUE(enabled(form, c.detail));
        set(form, c.detail, QStringLiteral("DETALLE"));
        set(form, c.answer, QString::fromLatin1(c.closes));
        EXPECT_FALSE(enabled(form, c.detail));
        EXPECT_EQ(value(form, c.detail), c.keepsText ? QStringLiteral("DETALLE") : QString());
    }
    // The cytology's date is emptied too.
    set(form, "Citologia", QStringLiteral("SI"));
    set(form, "FechaUltCito", QDateTime(QDate(2023, 5, 2), QTime()));
    set(form, "Citologia", QStringLiteral("NO"));
    EXPECT_FALSE(enabled(form, "FechaUltCito"));
    EXPECT_EQ(value(form, "FechaUltCito"), QString());

    // Any click of the activity empties its other frequency.
    set(form, "ActividadFisicaORD", QStringLiteral("O"));
    set(form, "ActividadFisOtrORD", QStringLiteral("DOS VECES"));
    set(form, "ActividadFisicaORD", QStringLiteral("60M"));
    EXPECT_FALSE(enabled(form, "ActividadFisOtrORD"));
    EXPECT_EQ(value(form, "ActividadFisOtrORD"), QString());

    // The counts of the obstetric answers go back to 0 on "NO" and open again at 0.
    for (const auto& [answer, count] : {std::pair{"PartoPrem", "CantidadPartPrem"}, std::pair{"PartoTermino", "CantidadPartTermino"},
                                         std::pair{"Embprolongado", "CantidadEmbProl"}}) {
        SCOPED_TRACE(answer);
        set(form, answer, QStringLiteral("SI"));
        EXPECT_EQ(typeInto(form, count, 2), QString());
        set(form, answer, QStringLiteral("NO"));
        EXPECT_FALSE(enabled(form, count));
        EXPECT_EQ(value(form, count), QStringLiteral("0"));
        set(form, answer, QStringLiteral("SI"));
        EXPECT_TRUE(enabled(form, count));
        EXPECT_EQ(value(form, count), QStringLiteral("0"));
    }

    // Leaving the caesareans at 0 empties their cause; above 0 it opens.
    auto leave = [form] {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(at<QWidget>(form, "Cesareas"), &out);
    };
    EXPECT_EQ(typeInto(form, "Cesareas", 1), QString());
    EXPECT_FALSE(enabled(form, "CausaCesarea"));   // not before the focus leaves
    leave();
    EXPECT_TRUE(enabled(form, "CausaCesarea"));
    set(form, "CausaCesarea", QStringLiteral("PODALICO"));
    EXPECT_EQ(typeInto(form, "Cesareas", 0), QString());
    leave();
    EXPECT_FALSE(enabled(form, "CausaCesarea"));
    EXPECT_EQ(value(form, "CausaCesarea"), QString());
    closeForm(form);
}

TEST_F(Preconcepcion, TheObstetricCountsFollowTheBoxesAndAnEmptiedBoxEmptiesThem)
{
    TfrmBase* form = open(kAtPr, {"IngresoId=10"});
    const struct {
        const char* box;
        QVariant v;
    } typed[] = {{"Cesareas", 1}, {"Mortinatos", 0}, {"PartosMuertos", 0}, {"Abortos", 1}, {"Ectopicos", 0}, {"PartosNormales", 2}};
    for (const auto& t : typed)
        EXPECT_EQ(typeInto(form, t.box, t.v), QString()) << t.box;
    EXPECT_EQ(value(form, "Gestaciones"), QStringLiteral("4"));
    EXPECT_EQ(value(form, "PartosVivos"), QStringLiteral("3"));
    // Changing the caesareans alone counts nothing again.
    EXPECT_EQ(typeInto(form, "Cesareas", 3), QString());
    EXPECT_EQ(value(form, "Gestaciones"), QStringLiteral("4"));
    EXPECT_EQ(typeInto(form, "Abortos", 0), QString());
    EXPECT_EQ(value(form, "Gestaciones"), QStringLiteral("5"));
    EXPECT_EQ(value(form, "PartosVivos"), QStringLiteral("5"));
    set(form, "Abortos", QVariant());
    EXPECT_EQ(value(form, "Gestaciones"), QString());
    EXPECT_EQ(value(form, "PartosVivos"), QStringLiteral("5"));
    closeForm(form);
}

TEST_F(Preconcepcion, TheIndexGivesItsNutritionalStateColourAndBandByAge)
{
    struct Case {
        QDateTime nacimiento;
        double peso, talla;
        const char* imc;
        const char* estado;   // the item's code
        const char* colour;
        const char* band;     // "" none
    } cases[] = {
        {dateTime(2004, 1, 5), 60, 160, "23.44", "4", "#39906f", "IMCRg2Mayor18"},
        {dateTime(2004, 1, 5), 47.36, 160, "18.5", "4", "#39906f", "IMCRg2Mayor18"},
        {dateTime(2004, 1, 5), 64, 160, "25", "6", "#cab51e", "IMCRg3Mayor18"},
        {dateTime(2004, 1, 5), 80, 160, "31.25", "8", "#ffc000", "IMCRg4Mayor18"},
        {dateTime(2004, 1, 5), 89.6, 160, "35", "9", "#ff0000", "IMCRg5Mayor18"},
        {dateTime(2004, 1, 5), 102.4, 160, "40", "10", "#811828", "IMCRg6Mayor18"},
        {dateTime(2004, 1, 5), 38, 160, "14.84", "1", "#811828", "IMCRg1Mayor18"},
        // A girl of 12 (145 months of 30.4375 days) against her curve: between +2 and +3, and above +3.
        {dateTime(2012, 1, 1), 60, 160, "23.44", "4", "#39906f", "IMCRg5a17"},
        {dateTime(2012, 1, 1), 70, 160, "27.34", "6", "#cab51e", "IMCRg5a17"},
        {dateTime(2012, 1, 1), 45, 160, "17.58", "3", "#811828", "IMCRg3a17"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.peso) + " " + s(c.nacimiento.toString()));
        clock.advanceSecs(60);
        reply("THospital.getParamsFormPyPJoven", jovenParams(mujer(c.nacimiento)));
        reply("THospital.getParamsGrafCyDxSexoMF", cortesInfancia({{"I18", 145, 13, 14, 15, 17, 19, 22, 26}}));
        TfrmBase* form = open(kAtPr, {"IngresoId=10"});
        EXPECT_EQ(typeInto(form, "Talla", c.talla), QString());
        EXPECT_EQ(typeInto(form, "Peso", c.peso), QString());
        EXPECT_EQ(value(form, "IMC"), QString::fromLatin1(c.imc));
        EXPECT_EQ(value(form, "IMCE"), QString::fromLatin1(c.imc));
        EXPECT_EQ(value(form, "EstadoNutricional"), QString::fromLatin1(c.estado));
        EXPECT_EQ(s(colour(form)), c.colour);
        QStringList marked;
        for (const char* flag : {"IMCRg1Mayor18", "IMCRg2Mayor18", "IMCRg3Mayor18", "IMCRg4Mayor18", "IMCRg5Mayor18",
                                 "IMCRg6Mayor18", "IMCRg1a17", "IMCRg2a17", "IMCRg3a17", "IMCRg4a17", "IMCRg5a17", "IMCRg4",
                                 "IMCRg5", "IMCRg6", "IMCRg7"})
            if (value(form, flag) == QLatin1String("S"))
                marked << QString::fromLatin1(flag);
        EXPECT_EQ(marked, (QStringList{QString::fromLatin1(c.band)}));
        const QString clas = QStringLiteral("Clas") + QString::fromLatin1(c.band);
        EXPECT_EQ(value(form, clas.toLatin1().constData()), QStringLiteral("S"));
        const bool adulto = QString::fromLatin1(c.band).endsWith(QLatin1String("Mayor18"));
        EXPECT_EQ(!at<QWidget>(form, "pnIMCMayor18")->isHidden(), adulto);
        EXPECT_EQ(!at<QWidget>(form, "pnIMC5a17")->isHidden(), !adulto);
        // The height taken back: no band stays from the index there was.
        EXPECT_EQ(typeInto(form, "Talla", 0), QString());
        EXPECT_EQ(value(form, c.band), QStringLiteral("N"));
        EXPECT_EQ(value(form, clas.toLatin1().constData()), QStringLiteral("N"));
        closeForm(form);
    }

    // Without curves nothing is marked, the adult bands included; the state still is.
    clock.advanceSecs(60);
    reply("THospital.getParamsFormPyPJoven", jovenParams(mujer()));
    reply("THospital.getParamsGrafCyDxSexoMF", cortesInfancia({}));
    TfrmBase* form = open(kAtPr, {"IngresoId=10"});
    EXPECT_EQ(typeInto(form, "Talla", 160), QString());
    EXPECT_EQ(typeInto(form, "Peso", 60), QString());
    EXPECT_EQ(value(form, "IMC"), QStringLiteral("23.44"));
    EXPECT_EQ(value(form, "EstadoNutricional"), QStringLiteral("4"));
    EXPECT_EQ(value(form, "IMCRg2Mayor18"), QStringLiteral("N"));
    // No height: no index, no state, the colour of thinness.
    EXPECT_EQ(typeInto(form, "Talla", 0), QString());
    EXPECT_EQ(value(form, "IMC"), QStringLiteral("0"));
    EXPECT_EQ(value(form, "EstadoNutricional"), QString());
    EXPECT_EQ(s(colour(form)), "#811828");
    closeForm(form);
}

TEST_F(Preconcepcion, TheWaistFlagsAWomanAndGivesHerRiskAndTheHipItsIndex)
{
    struct Case {
        const char* sexo;
        double cintura, cadera;
        const char* flag;
        const char* riesgo;
        const char* icc;
    } cases[] = {
        {"F", 79, 100, "N", "1", "0.79"}, {"F", 80, 100, "S", "1", "0.8"}, {"F", 82, 100, "S", "2", "0.82"},
        {"F", 88, 0, "S", "2", "0"},      {"F", 88.5, 100, "S", "3", "0.88"}, {"M", 120, 100, "N", "", "1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sexo) + " " + std::to_string(c.cintura));
        clock.advanceSecs(60);
        reply("THospital.getParamsFormPyPJoven", jovenParams(mujer(dateTime(2004, 1, 5), {{"SexoMF", c.sexo}})));
        TfrmBase* form = open(kAtPr, {"IngresoId=10"});
        EXPECT_EQ(typeInto(form, "cadera", c.cadera), QString());
        EXPECT_EQ(typeInto(form, "PerAbdominal", c.cintura), QString());
        EXPECT_EQ(value(form, "CircCin"), QString::fromLatin1(c.flag));
        EXPECT_EQ(value(form, "ClasCircCin"), QString::fromLatin1(c.flag));
        EXPECT_EQ(value(form, "RiesgoPerimAbdominal"), QString::fromLatin1(c.riesgo));
        EXPECT_EQ(value(form, "ICC"), QString::fromLatin1(c.icc));
        EXPECT_EQ(value(form, "LbCircCin"), QStringLiteral("≥ 80"));
        EXPECT_EQ(value(form, "CirCintEdit"), QString::number(c.cintura));
        // The waist taken back: its copy, its mark and its risk go with it.
        EXPECT_EQ(typeInto(form, "PerAbdominal", 0), QString());
        EXPECT_EQ(value(form, "CirCintEdit"), QStringLiteral("0"));
        EXPECT_EQ(value(form, "CircCin"), QStringLiteral("N"));
        EXPECT_EQ(value(form, "RiesgoPerimAbdominal"), QString());
        closeForm(form);
    }
}

TEST_F(Preconcepcion, AMotherOf35OrMoreIsMarkedInTheHeader)
{
    const struct {
        QDateTime nacimiento;
        bool marca;
    } cases[] = {{dateTime(1989, 1, 5), true}, {dateTime(1989, 6, 5), false}, {dateTime(1970, 1, 5), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.nacimiento.toString()));
        clock.advanceSecs(60);
        reply("THospital.getParamsFormPyPJoven", jovenParams(mujer(c.nacimiento)));
        TfrmBase* form = open(kAtPr, {"IngresoId=10"});
        EXPECT_EQ(at<QLabel>(form, "lbPaciente")->text().endsWith(QLatin1String(" * ")), c.marca);
        EXPECT_EQ(value(form, "MadreMayor35"), c.marca ? QStringLiteral("SI") : QStringLiteral("NO"));
        closeForm(form);
    }
}

// The age in months is counted as every clinical form counts it: whole months of 30.4375
// days, the fraction cut off, not calendar months.
TEST_F(Preconcepcion, TheAgeInMonthsIsCountedInMonthsOfTheYearsAverageLength)
{
    const struct {
        QDateTime nacimiento;
        const char* meses;
    } cases[] = {{dateTime(2010, 1, 31), "168"}, {dateTime(2010, 3, 1), "168"}, {dateTime(2004, 1, 5), "241"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.nacimiento.toString()));
        clock.advanceSecs(60);
        reply("THospital.getParamsFormPyPJoven", jovenParams(mujer(c.nacimiento)));
        TfrmBase* form = open(kAtPr, {"IngresoId=10"});
        EXPECT_EQ(at<QLabel>(form, "lbEdadIMCE")->text(), QString::fromLatin1(c.meses) + QStringLiteral(" Meses"));
        shell->onModal(QStringLiteral("TfrmCareRouteFormsPrimGrfc"), [](TfrmBase&) {});
        fd::click(at<QWidget>(form, "LbVerGraficasPT"));
        fd::processEvents();
        const fd::TestShell::Request* r = request(QStringLiteral("TfrmCareRouteFormsPrimGrfc"));
        ASSERT_TRUE(r);
        EXPECT_TRUE(r->params.contains(QStringLiteral("EdadMM=") + QString::fromLatin1(c.meses)))
            << s(r->params.join('|'));
        closeForm(form);
    }
}

TEST_F(Preconcepcion, TheChecksComeInTheirOrderAndFocusTheirControl)
{
    struct Case {
        const char* what;
        QDateTime nacimiento;
        std::function<void(TfrmBase*)> change;
        const char* message;   // "" = saved
        const char* focus;
    };
    auto sinPresion = [](TfrmBase* f) {
        typeInto(f, "PresionArtS", 0);
        typeInto(f, "PresionArtD", 0);
    };
    const Case cases[] = {
        {"14 años sin presión", dateTime(2009, 6, 1), sinPresion, "", nullptr},
        {"sin motivo", dateTime(2004, 1, 5), [](TfrmBase* f) { set(f, "MotivoConsulta", QString()); },
         "No se ha especificado el motivo de la Consulta", "MotivoConsulta"},
        {"sin cintura", dateTime(2004, 1, 5), [](TfrmBase* f) { typeInto(f, "PerAbdominal", 0); },
         "No se ha especificado un valor para la CINTURA (en cms)", "PerAbdominal"},
        {"15 años sin presión", dateTime(2008, 6, 1), sinPresion,
         "No se ha especificado un valor para la Presión Arterial (Sístole)", "PresionArtS"},
        {"sin diástole", dateTime(2004, 1, 5), [](TfrmBase* f) { typeInto(f, "PresionArtD", 0); },
         "No se ha especificado un valor para la Presión Arterial (Diástole)", "PresionArtD"},
        {"teleconsulta", dateTime(2004, 1, 5),
         [sinPresion](TfrmBase* f) {
             set(f, "SinSignos", QStringLiteral("SI"));
             for (const char* m : {"Peso", "Talla", "FrecuenciaCard", "FrecuenciaResp", "PerAbdominal"})
                 typeInto(f, m, 0);
             sinPresion(f);
         },
         "", nullptr},
        {"sin ocupación", dateTime(2004, 1, 5), [](TfrmBase* f) { set(f, "Ocupacion", QString()); },
         "No se ha especificado la Ocupación del paciente", "Ocupacion"},
        {"sin comunicación", dateTime(2004, 1, 5), [](TfrmBase* f) { set(f, "ComunicacionFamiliar", QVariant()); },
         "No se ha especificado la Comunicación Familiar", "ComunicacionFamiliar"},
        {"sin tipo de diagnóstico", dateTime(2004, 1, 5), [](TfrmBase* f) { set(f, "TipoDiagnostico", QVariant()); },
         "No se ha especificado el tipo de diagnóstico principal", "TipoDiagnostico"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock.advanceSecs(60);
        reply("THospital.getParamsFormPyPJoven", jovenParams(mujer(c.nacimiento)));
        const int saves = int(calls("THospital.guardarNovedadPyPJoven").size());
        TfrmBase* form = openComplete();
        c.change(form);
        EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
        if (c.focus) {
            EXPECT_EQ(int(calls("THospital.guardarNovedadPyPJoven").size()), saves);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            QWidget* control = at<QWidget>(form, c.focus);
            EXPECT_TRUE(focused == control || control->isAncestorOf(focused)) << focused->objectName().toStdString();
            closeForm(form);
        } else {
            EXPECT_EQ(int(calls("THospital.guardarNovedadPyPJoven").size()), saves + 1);
        }
        fd::processEvents();
    }

    // A new first consultation asks for its family history until it is assessed.
    clock.advanceSecs(60);
    reply("THospital.getParamsFormPyPJoven", jovenParams(mujer(dateTime(2009, 6, 1))));
    TfrmBase* form = openComplete({"IngresoId=10", "TipoConsId=1"});
    EXPECT_EQ(accept(form), QStringLiteral("No se ha indicado si se ha realizado la Valoración de los Antecedentes Familiares"));
    set(form, "CancerSenoFam", QStringLiteral("SI"));
    EXPECT_EQ(accept(form), QString());
}

TEST_F(Preconcepcion, TheChartLinksOpenTheirChartsAndTheIndexLinkNothing)
{
    TfrmBase* form = open(kAtPr, {"IngresoId=10"});
    EXPECT_EQ(typeInto(form, "Talla", 160), QString());
    EXPECT_EQ(typeInto(form, "Peso", 60), QString());
    const struct {
        const char* link;
        const char* library;
        const char* grafica;
    } cases[] = {{"LbVerGraficasPT", "CAREROUTEFORMS.BPL", "GraficaId=0"},
                 {"LbVerGraficaTE", "CLINICALHISTORYFORMS.BPL", "GraficaId=1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        shell->onModal(QStringLiteral("TfrmCareRouteFormsPrimGrfc"), [](TfrmBase&) {});
        fd::click(at<QWidget>(form, c.link));
        fd::processEvents();
        const fd::TestShell::Request* r = request(QStringLiteral("TfrmCareRouteFormsPrimGrfc"));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->library, QString::fromLatin1(c.library));
        EXPECT_TRUE(r->params.contains(QString::fromLatin1(c.grafica))) << s(r->params.join('|'));
        EXPECT_TRUE(r->params.contains(QStringLiteral("HistoriaId=12")));
        EXPECT_EQ(dataset(form, "tbDatoGrf")->RecordCount(), 1);
        EXPECT_EQ(text(dataset(form, "tbDatoGrf"), "Peso"), QStringLiteral("60"));
    }
    const int before = int(server.requests().size());
    fd::click(at<QWidget>(form, "LbVerGraficaIMC"));
    fd::processEvents();
    EXPECT_EQ(int(server.requests().size()), before);
    closeForm(form);
}

TEST_F(Preconcepcion, ThePrintBindsItsTenDatasets)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("CAREROUTEFORMSAP")).isEmpty());
    QList<std::pair<QString, QString>> rows{{"motivoconsulta", "CONTROL"}};
    const QString design = QString::fromUtf8([] {
        QFile f(QStringLiteral(CAREROUTE_REPORTS "/CAREROUTEFORMSAP.qrep"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    // Every value the design prints is a row of the record.
    static const QRegularExpression kCampo(QStringLiteral("\\[Atencion\\.\"([a-z0-9]+)\"\\]"));
    for (auto it = kCampo.globalMatch(design); it.hasNext();) {
        const QString name = it.next().captured(1);
        if (name != QLatin1String("motivoconsulta") && !rows.contains({name, QString()}))
            rows.append({name, QString()});
    }
    EXPECT_GT(rows.size(), 20);
    reply("THospital.getNovedadDataPyPJoven", datosForm(rows));
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "CONSULTA PRECONCEPCIONAL"}})
              .json());
    reply("THospital.getParamsFormPyPJoven", jovenParams(mujer(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))}));
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kAtPr, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CAREROUTEFORMSAP"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Fisico", "Habitos",
                                                       "Tanner", "Detalle", "Laboratorio", "Vacunas"}));
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=10", "NovedadId=77"}));
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    const fd::TestShell::Request* copy = request(kAtPr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->library, QStringLiteral("CAREROUTEFORMS.BPL"));
    EXPECT_EQ(copy->params, (QStringList{"IngresoId=10", "NovedadId=77", "Operacion=1"}));
}

} // namespace
} // namespace careroute
