// The adolescent record: its opening with the parts of the patient's sex and age, the
// index, height and waist classes against the 5-to-18 curves, the answers that open and
// empty others, the RQC link, the checks in their order, the save with its rows in order,
// the chart links, the print and a record that comes back as it was saved.
#include "health/carerouteforms/tests/ChildhoodFixture.h"

#include "health/formengine/AssessedSections.h"
#include "health/formengine/FormUtilUnt.h"
#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/ApplicationHints.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>

namespace careroute {
namespace {

// The index and height curves at 174 months.
QByteArray cortesAdolescencia()
{
    return cortesInfancia({{"I18", 174, 14, 16, 18, 19, 21, 22, 24}, {"T18", 174, 132, 139, 146, 152, 159, 165, 172}});
}

class Adolescencia : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        openWith(adolescente());
        reply("THospital.guardarNovedadAdolc", novedadGuardada(98));
        reply("THospital.getParamsGrafCyDxSexoMF", cortesAdolescencia());
        reply("THospital.getParamsGraphMen5", graficaParams(QStringLiteral("F"), {}, dateTime(2009, 8, 1)));
    }
    void openWith(const QVariantMap& ing, const QList<QVariantMap>& novedad = {}, const QList<QVariantList>& campos = {})
    {
        reply("THospital.getParamsFormAdolc", adolcParams(ing, novedad, campos));
    }
    static bool enabled(QObject* form, const char* name) { return at<QWidget>(form, QString::fromUtf8(name))->isEnabled(); }
    // A new record holding every value the save asks of a girl of 14.
    TfrmBase* openComplete(const QStringList& lines = {"IngresoId=10"})
    {
        TfrmBase* form = open(kAdol, lines);
        fillChildhoodRecord(form, QStringLiteral("CONTROL DEL ADOLESCENTE"), 60, QStringLiteral("07"));
        return form;
    }
};

TEST_F(Adolescencia, ANewRecordOpensItsPagesWithTheHintsOfTheRecord)
{
    ApplicationHints::setColor(QColor());
    ApplicationHints::setPause(-1);
    ApplicationHints::setHidePause(0);
    const int before = int(server.requests().size());
    TfrmBase* form = open(kAdol, {"IngresoId=10", "TipoConsId=1"});
    EXPECT_EQ(sent(before).mid(0, 3),
              (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormAdolc", "THospital.getProgramaPyPIngreso"}));
    // A missing form number opens the server's form 123.
    EXPECT_EQ(lastParams("THospital.getParamsFormAdolc"), (QStringList{"IngresoId=10", "NovedadId=0", "FormId=123"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención al Adolescente"));
    const QStringList pages = pageCaptions(form);
    ASSERT_EQ(pages.size(), 18);
    EXPECT_EQ(pages.front(), QStringLiteral("1. Datos Básicos"));
    EXPECT_EQ(pages[6], QStringLiteral("7. Patrones Antropométricos"));
    EXPECT_EQ(pages.mid(14), (QStringList{"15. Resultados Laboratorios", "16. EcoMapa", "17. FamilioGrama", "18.  Diagnóstico "}));
    EXPECT_EQ(at<DateEdit>(form, "FechaPrimeraVezJoven")->Date(), dateTime(2024, 3, 1));
    EXPECT_EQ(ApplicationHints::Color(), QColor(0x00, 0xFF, 0xFF));
    EXPECT_EQ(ApplicationHints::Pause(), 250);
    EXPECT_EQ(ApplicationHints::HidePause(), 30000);
    EXPECT_EQ(at<QLabel>(form, "lbPaciente")->text(), QStringLiteral("MARIANA OSORIO (TI-123)  Femenino DE 14a 7m"));
    for (const char* label : {"lbEdadIMCE", "lbEdadICI", "lbEdadTE"})
        EXPECT_EQ(val(form, label), QStringLiteral("174 Meses")) << label;
    EXPECT_EQ(val(form, "lbSexoTE"), QStringLiteral("Femenino"));
    // The new record starts with the breastfeeding answers and the therapeutic foods at
    // "NO", closed, and the contraceptive method at "N".
    for (const char* name : {"Exclusiva", "Complementaria", "FTLC", "FT75"}) {
        EXPECT_EQ(val(form, name), QStringLiteral("NO")) << name;
        EXPECT_FALSE(enabled(form, name)) << name;
    }
    EXPECT_EQ(val(form, "MetodoPlanUsado"), QStringLiteral("N"));
    EXPECT_FALSE(enabled(form, "lbInstrumentoRQC"));
    EXPECT_FALSE(at<QWidget>(form, "ValoradoAntFam")->isHidden());
    EXPECT_FALSE(at<QWidget>(form, "ValoradoAntPer")->isHidden());
    // The maps and the hidden acuity travel with the record, out of sight.
    for (const char* name : {"ecomapa", "FamilioGrama", "VisualEAo", "OD11"})
        EXPECT_TRUE(at<QWidget>(form, name)->isHidden()) << name;
    closeForm(form);

    // A control consultation asks for no assessment of the histories.
    TfrmBase* control = open(kAdol, {"IngresoId=10", "TipoConsId=2"});
    EXPECT_TRUE(at<QWidget>(control, "ValoradoAntFam")->isHidden());
    EXPECT_TRUE(at<QWidget>(control, "ValoradoAntPer")->isHidden());
    EXPECT_TRUE(at<DateEdit>(control, "FechaPrimeraVezJoven")->Date().isNull());
    closeForm(control);
}

TEST_F(Adolescencia, ItsListsShowTheSessionsPicturesItsGroupsTheirSeparatorsAndItsValeRowsAreTaller)
{
    TfrmBase* form = open(kAdol, {"IngresoId=10"});
    ASSERT_NE(dm->ilImages, nullptr);
    for (const char* name : {"NivelEducativo", "PertenenciaEtnica", "FinalidadConsulta", "CausaExtConsulta", "TipoDiagnostico"})
        EXPECT_EQ(at<ImageComboBox>(form, name)->Images(), dm->ilImages) << name;
    const std::pair<const char*, const char*> imagenes[] = {{"acEditar", "edit"}, {"acImprimir", "print"}, {"acGrafica", "graph"}};
    for (const auto& [accion, imagen] : imagenes)
        EXPECT_EQ(action(form, accion)->property("imageName").toString(), QString::fromLatin1(imagen)) << accion;

    // Each separator is an empty line between two groups of its page, and no value of
    // the record.
    const struct {
        const char* separator;
        const char* above;
        const char* below;
    } separadores[] = {{"lbSeparadorBas", "gbPersonal", "gbAcompanante"},
                       {"lbSeparador2", "Personales", "gbHabitos"},
                       {"lbSeparadorAntA", "gbMedicos", "gbToxicologicos"},
                       {"lbSeparadorVigilencia", "gbLactancia", "gbOtrosNutricion"}};
    const QList<QWidget*> datos = TFormUtil::dataControls(form);
    for (const auto& c : separadores) {
        auto* line = at<QLabel>(form, c.separator);
        activateParentPages(line);
        fd::processEvents();
        EXPECT_EQ(line->frameShape(), QFrame::HLine) << c.separator;
        EXPECT_TRUE(line->text().isEmpty()) << c.separator;
        EXPECT_FALSE(datos.contains(line)) << c.separator;
        QWidget* page = line->parentWidget()->parentWidget();
        const int y = line->mapTo(page, QPoint(0, 0)).y();
        EXPECT_GT(y, at<QWidget>(form, c.above)->mapTo(page, QPoint(0, 0)).y()) << c.separator;
        EXPECT_LT(y, at<QWidget>(form, c.below)->mapTo(page, QPoint(0, 0)).y()) << c.separator;
    }

    // The four VALE lists' rows stand 10 pixels taller than a standard grid's.
    GridView standard;
    for (const char* name : {"tvRiesgosGral", "tvEstructural", "tvValoracion", "tvVestibular"}) {
        auto* grid = at<GridView>(form, name);
        EXPECT_EQ(grid->CellHeightExtra, standard.CellHeightExtra + 10) << name;
        ASSERT_GT(grid->model()->rowCount(), 0) << name;
        const int alto = grid->sizeHintForRow(0);
        grid->CellHeightExtra -= 10;
        EXPECT_EQ(alto - grid->sizeHintForRow(0), 10) << name;
        grid->CellHeightExtra += 10;
    }
}

TEST_F(Adolescencia, TheSexOpensItsOwnPartsAndItsTannerHelp)
{
    const struct {
        const char* sexo;
        bool mujer, hombre;
        const char* cabecera;
    } cases[] = {{"F", true, false, "MAMAS"}, {"M", false, true, "GENITALES"}, {"", false, false, "GENITALES"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sexo);
        openWith(adolescente({{"SexoMF", c.sexo}}));
        clock.advanceSecs(60);
        TfrmBase* form = open(kAdol, {"IngresoId=10"});
        for (const char* name : {"gbMujer", "Menarquia", "EdadMenarquia", "FUM", "Citologia", "CancerUtero", "AntecedenteGineco"})
            EXPECT_EQ(enabled(form, name), c.mujer) << name;
        for (const char* name : {"EdadEspermarquia", "CambioVoz", "CancerProstata"})
            EXPECT_EQ(enabled(form, name), c.hombre) << name;
        // The other cancers stay open for either sex.
        for (const char* name : {"CancerSeno", "CancerOvario", "CancerCervix"})
            EXPECT_TRUE(enabled(form, name)) << name;
        auto* ver = at<QLabel>(form, "lbEscTanner");
        EXPECT_EQ(ver->text(), QStringLiteral("Ver"));
        const QString cabecera = ver->toolTip().split(QLatin1Char('\r')).front();
        EXPECT_TRUE(cabecera.startsWith(QStringLiteral("GRADO")));
        EXPECT_TRUE(cabecera.contains(QString::fromLatin1(c.cabecera)));
        EXPECT_TRUE(cabecera.endsWith(QStringLiteral("VELLO")));
        closeForm(form);
    }
}

TEST_F(Adolescencia, TheIndexAndTheHeightAreClassedAgainstTheCurvesOfTheAge)
{
    TfrmBase* form = open(kAdol, {"IngresoId=10"});
    const struct {
        double peso, talla;
        const char* imc;
        QStringList imcBands, talBands;
    } cases[] = {
        {50, 160, "19.53", {"ClasIMC3", "IMC3"}, {"ClasTERg3", "TERg3"}},
        {40, 160, "15.62", {"ClasIMC1", "IMC1"}, {"ClasTERg3", "TERg3"}},   // 15.625, halves to even; below -2
        {41, 160, "16.02", {"ClasIMC2", "IMC2"}, {"ClasTERg3", "TERg3"}},
        {47, 160, "18.36", {"ClasIMC3", "IMC3"}, {"ClasTERg3", "TERg3"}},
        {53.76, 160, "21", {"ClasIMC4", "IMC4"}, {"ClasTERg3", "TERg3"}},   // on +1: overweight
        {56.32, 160, "22", {"ClasIMC5", "IMC5"}, {"ClasTERg3", "TERg3"}},   // on +2: the top band
        {57.6, 160, "22.5", {"ClasIMC5", "IMC5"}, {"ClasTERg3", "TERg3"}},  // between +2 and +3
        {70, 160, "27.34", {"ClasIMC5", "IMC5"}, {"ClasTERg3", "TERg3"}},   // above +3 stays in it
        {40, 138, "21", {"ClasIMC4", "IMC4"}, {"ClasTERg1", "TERg1"}},
        {40, 139, "20.7", {"ClasIMC3", "IMC3"}, {"ClasTERg2", "TERg2"}},    // on -2
        {40, 146, "18.77", {"ClasIMC3", "IMC3"}, {"ClasTERg3", "TERg3"}},   // on -1
        // A missing weight classes the height only; the index is 0 and in no band.
        {0, 150, "0", {}, {"ClasTERg3", "TERg3"}},
        {45, 0, "0", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.peso) + " kg, " + std::to_string(c.talla) + " cm");
        set(form, "Peso", c.peso > 0 ? QVariant(c.peso) : QVariant());
        set(form, "Talla", c.talla > 0 ? QVariant(c.talla) : QVariant());
        EXPECT_EQ(val(form, "IMC"), QString::fromLatin1(c.imc));
        EXPECT_EQ(val(form, "IMCE"), c.peso > 0 && c.talla > 0 ? QString::fromLatin1(c.imc) : QStringLiteral("0"));
        EXPECT_EQ(marcados(form, QStringLiteral("IMC")), c.imcBands);
        EXPECT_EQ(marcados(form, QStringLiteral("TERg")), c.talBands);
    }
    // The curves are asked once, by the patient's sex.
    ASSERT_EQ(calls("THospital.getParamsGrafCyDxSexoMF").size(), 1);
    EXPECT_EQ(lastParams("THospital.getParamsGrafCyDxSexoMF"), QStringList{"Sexo=F"});
    closeForm(form);

    // Without the patient's sex no curve is asked and no band is marked.
    openWith(adolescente({{"SexoMF", ""}}));
    clock.advanceSecs(60);
    TfrmBase* sinSexo = open(kAdol, {"IngresoId=10"});
    set(sinSexo, "Peso", 50);
    set(sinSexo, "Talla", 160);
    EXPECT_EQ(val(sinSexo, "IMC"), QStringLiteral("19.53"));
    EXPECT_TRUE(marcados(sinSexo, QStringLiteral("IMC")).isEmpty());
    EXPECT_TRUE(marcados(sinSexo, QStringLiteral("TERg")).isEmpty());
    EXPECT_EQ(calls("THospital.getParamsGrafCyDxSexoMF").size(), 1);
    closeForm(sinSexo);
}

TEST_F(Adolescencia, TheWaistMarksAbdominalObesityByTheSexAndGivesTheWaistHipIndex)
{
    const struct {
        const char* sexo;
        double cintura, cadera;
        const char* umbral;
        const char* marca;
        const char* icc;
    } cases[] = {{"F", 85, 100, "≥ 80", "S", "0.85"}, {"M", 85, 100, "≥ 90", "N", "0.85"}, {"F", 85, 0, "≥ 80", "S", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sexo);
        openWith(adolescente({{"SexoMF", c.sexo}}));
        clock.advanceSecs(60);
        TfrmBase* form = open(kAdol, {"IngresoId=10"});
        EXPECT_EQ(val(form, "LbCircCin"), QString::fromUtf8(c.umbral));
        set(form, "cintura", c.cintura);
        set(form, "cadera", c.cadera > 0 ? QVariant(c.cadera) : QVariant());
        EXPECT_EQ(val(form, "CirCintEdit"), QString::number(c.cintura));
        EXPECT_EQ(val(form, "CircCin"), QString::fromLatin1(c.marca));
        EXPECT_EQ(val(form, "ClasCircCin"), QString::fromLatin1(c.marca));
        EXPECT_EQ(val(form, "ICC"), QString::fromLatin1(c.icc));
        // The waist taken back: its copy and its mark go with it.
        set(form, "cintura", 0);
        EXPECT_EQ(val(form, "CirCintEdit"), QStringLiteral("0"));
        EXPECT_EQ(val(form, "CircCin"), QStringLiteral("N"));
        EXPECT_EQ(val(form, "ICC"), QStringLiteral("0"));
        closeForm(form);
    }
}

TEST_F(Adolescencia, AnswersOpenAndEmptyTheirDependentControls)
{
    TfrmBase* form = open(kAdol, {"IngresoId=10"});
    const struct {
        const char* answer;
        QVariant value;
        const char* dependent;
        bool open;
        const char* text;   // the dependent's value afterwards (it was "NOTA", or 7 for a number)
    } cases[] = {
        {"Acompañante", "O", "CualAcompanante", true, "NOTA"},
        {"Acompañante", "P", "CualAcompanante", false, ""},
        {"Fuma", "SI", "FumaNCigarros", true, "7"},
        {"Fuma", "NO", "FumaNCigarros", false, "7"},   // closed, kept
        {"Bebe", "SI", "BebeFrecuencia", true, nullptr},
        {"Citologia", "SI", "FechaUltCito", true, nullptr},
        {"Citologia", "NO", "FechaUltCito", false, nullptr},
        {"Hospitalizaciones", "SI", "MotivoHosp", true, "NOTA"},
        {"Hospitalizaciones", "NO", "MotivoHosp", false, "NOTA"},
        {"GustoRefEspejo", "NO", "MGustoRefEspejo", true, "NOTA"},
        {"GustoRefEspejo", QVariant(), "MGustoRefEspejo", false, ""},
        {"ActividadFisicaPLN", "O", "ActividadFisOtrPLN", true, ""},   // emptied on every change
        {"ActividadFisicaPLN", "3D", "ActividadFisOtrPLN", false, ""},
        {"AnemiaDetect", "SI", "Hemoglobina", true, "7"},
        {"AnemiaDetect", "NO", "Hemoglobina", false, ""},
        {"DisSensorialI", "V", "DiscpVis", true, nullptr},
        {"DisSensorialI", "V", "DiscpAud", false, nullptr},
        {"DisSensorialI", "A", "DiscpAud", true, nullptr},
        {"DisFisicaI", "SI", "DiscpMot", true, nullptr},
        {"Prematuro", "SI", "SemPrematuro", true, "7"},
        {"Prematuro", "NO", "SemPrematuro", false, ""},
        {"ActivaRuta", "SI", "Remitea", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + "=" + c.value.toString().toStdString() + " -> " + c.dependent);
        set(form, c.answer, c.value);
        EXPECT_EQ(enabled(form, c.dependent), c.open);
        if (!c.text)
            continue;
        if (c.open) {
            const bool numero = QString::fromLatin1(c.text) == QLatin1String("7");
            set(form, c.dependent, numero ? QVariant(7) : QVariant(QStringLiteral("NOTA")));
            if (QString::fromLatin1(c.dependent) == QLatin1String("ActividadFisOtrPLN"))
                set(form, c.answer, c.value);   // the answer given again empties its detail
        }
        EXPECT_EQ(val(form, c.dependent), QString::fromLatin1(c.text));
    }
    // The questionnaire's link follows the answer changed last; it shows the questionnaire.
    set(form, "SPA", "SI");
    EXPECT_TRUE(enabled(form, "lbInstrumentoRQC"));
    set(form, "ConsumeAlcohol", "NO");
    EXPECT_FALSE(enabled(form, "lbInstrumentoRQC"));
    set(form, "RiesgoSaludMental", "SI");
    ASSERT_TRUE(enabled(form, "lbInstrumentoRQC"));
    auto* pages = at<PageControl>(form, "pcSaludMental");
    fd::click(at<QWidget>(form, "lbInstrumentoRQC"));
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TestRQC"));
    fd::click(at<QPushButton>(form, "btAceptarRQC"));
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("tsSaludMental"));
    // Exclusive breastfeeding, were it given, closes the complementary one.
    set(form, "Exclusiva", "SI");
    EXPECT_EQ(val(form, "Complementaria"), QStringLiteral("NO"));
    closeForm(form);
}

TEST_F(Adolescencia, NoSupplementFollowsTheFiveAnswers)
{
    TfrmBase* form = open(kAdol, {"IngresoId=10"});
    const char* const suplementos[] = {"SupCalcio", "SupHierro", "SupZinc", "SupVitaminaA", "SupOtro"};
    for (int i = 0; i < 4; ++i)
        set(form, suplementos[i], "NO");
    EXPECT_EQ(val(form, "SupNinguno"), QString());
    set(form, "SupOtro", "NO");
    EXPECT_EQ(val(form, "SupNinguno"), QStringLiteral("SI"));
    set(form, "SupZinc", "SI");
    EXPECT_EQ(val(form, "SupNinguno"), QStringLiteral("NO"));
    set(form, "SupZinc", QVariant());
    EXPECT_EQ(val(form, "SupNinguno"), QString());
    closeForm(form);
}

TEST_F(Adolescencia, TheChecksComeInTheirOrderAndFocusTheirControl)
{
    struct Case {
        const char* what;
        QVariantMap ingreso;
        std::function<void(TfrmBase*)> change;
        const char* message;   // "" saves
        const char* focused;   // nullptr: not asked
    } cases[] = {
        {"everything given: at fourteen no pressure is asked", {}, [](TfrmBase*) {}, "", nullptr},
        {"no reason", {}, [](TfrmBase* f) { set(f, "MotivoConsulta", QVariant()); },
         "No se ha especificado el motivo de la Consulta", "MotivoConsulta"},
        {"no companion, before the measures", {},
         [](TfrmBase* f) {
             set(f, "Acompañante", QVariant());
             set(f, "Peso", QVariant());
         },
         "No se ha especificado el acompañante del menor", nullptr},
        {"no weight", {}, [](TfrmBase* f) { set(f, "Peso", QVariant()); },
         "No se ha especificado un valor para el PESO (en kgs)", "Peso"},
        {"no wrist", {}, [](TfrmBase* f) { set(f, "Muneca", QVariant()); },
         "No se ha especificado un valor para la MUÑECA (en cms)", "Muneca"},
        {"a teleconsultation skips the vital signs, the pressure too", {{"FechaNac", dateTime(2009, 1, 1)}},
         [](TfrmBase* f) {
             for (const char* m : {"Peso", "Talla", "Temperatura", "cintura", "Muneca"})
                 set(f, m, QVariant());
             set(f, "SinSignos", "SI");
         },
         "", nullptr},
        {"fifteen years without pressure", {{"FechaNac", dateTime(2009, 1, 1)}}, [](TfrmBase*) {},
         "No se ha especificado un valor para la Presión Arterial (Sístole)", "PresionArtS"},
        {"fifteen years without the diastole", {{"FechaNac", dateTime(2009, 1, 1)}}, [](TfrmBase* f) { set(f, "PresionArtS", 110); },
         "No se ha especificado un valor para la Presión Arterial (Diástole)", "PresionArtD"},
        {"no occupation", {}, [](TfrmBase* f) { set(f, "Ocupacion", QVariant()); },
         "No se ha especificado la Ocupación del paciente", "Ocupacion"},
        {"no economic situation", {}, [](TfrmBase* f) { set(f, "SituacionEconomica", QVariant()); },
         "No se ha especificado la Situación Económica", "SituacionEconomica"},
        {"no family communication", {}, [](TfrmBase* f) { set(f, "ComunicacionFamiliar", QVariant()); },
         "No se ha especificado la Comunicación Familiar", "ComunicacionFamiliar"},
        {"no purpose", {}, [](TfrmBase* f) { set(f, "FinalidadConsulta", QVariant()); },
         "No se ha especificado la finalidad de la consulta", "FinalidadConsulta"},
        {"no diagnosis type", {}, [](TfrmBase* f) { set(f, "TipoDiagnostico", QVariant()); },
         "No se ha especificado el tipo de diagnóstico principal", "TipoDiagnostico"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWith(adolescente(c.ingreso));
        clock.advanceSecs(60);
        QPointer<TfrmBase> form = openComplete();
        c.change(form.data());
        const int saves = int(calls("THospital.guardarNovedadAdolc").size());
        EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
        if (c.focused) {
            QWidget* focused = at<QWidget>(form, QString::fromUtf8(c.focused));
            EXPECT_TRUE(QApplication::focusWidget() == focused || focused->isAncestorOf(QApplication::focusWidget()))
                << c.focused;
        }
        EXPECT_EQ(int(calls("THospital.guardarNovedadAdolc").size()), saves + (*c.message ? 0 : 1));
        closeForm(form);
    }
}

TEST_F(Adolescencia, ACodeRefusedAsItsBoxWasLeftStopsTheSave)
{
    expectRefusedCodesStopTheSave([this] { return openComplete(); }, QStringLiteral("THospital.guardarNovedadAdolc"));
}

TEST_F(Adolescencia, AFirstConsultationAsksForBothHistoriesUntilAnEntryOrTheMarkAssessesThem)
{
    TfrmBase* form = openComplete({"IngresoId=10", "TipoConsId=1"});
    EXPECT_EQ(accept(form), QStringLiteral("No se ha indicado si se ha realizado la Valoración de los Antecedentes Familiares"));
    // A ticked box marks its section.
    at<QCheckBox>(form, "HiperlipidemiasFam")->click();
    EXPECT_EQ(accept(form),
              QStringLiteral("No se ha indicado si se ha realizado la Valoración de los Antecedentes Patológicos Personales"));
    EXPECT_TRUE(AssessedSections::marked(at<QLabel>(form, "ValoradoAntFam")));
    EXPECT_TRUE(at<QWidget>(form, "ProblemasPiel")->hasFocus());
    // The mark clicked declares the other assessed.
    auto* personal = at<QLabel>(form, "ValoradoAntPer");
    fd::click(personal);
    EXPECT_TRUE(AssessedSections::marked(personal));
    EXPECT_TRUE(personal->font().bold());
    EXPECT_EQ(accept(form), QString());
    EXPECT_EQ(calls("THospital.guardarNovedadAdolc").size(), 1);
}

TEST_F(Adolescencia, TheSaveSendsTheRecordWithItsRowsInOrder)
{
    TfrmBase* form = openComplete({"IngresoId=10", "NovedadIn=7", "ItemId=2"});
    EXPECT_EQ(accept(form), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadAdolc").size(), 1);
    const StandInRequest r = calls("THospital.guardarNovedadAdolc").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Fisico", "Taner", "Laboratorio", "Valoracion", "Vestibular",
                                           "Perinatal", "Estructural"}));
    EXPECT_EQ(r.paramLines().mid(0, 6), (QStringList{"IngresoId=10", "NovedadId=0", "NovedadIn=7", "ItemId=2", "Operacion=0",
                                                     "FormId=123"}));
    const QList<QVariantMap> taner = fd::tableRows(r.param("Taner"));
    ASSERT_EQ(taner.size(), 1);
    EXPECT_EQ(taner[0].value("Mamas").toString(), QStringLiteral("3"));
    EXPECT_EQ(taner[0].value("Vello").toString(), QStringLiteral("3"));
    QMap<QString, QString> datos;
    for (const QVariantMap& row : fd::tableRows(r.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr").toString());
    EXPECT_EQ(datos.value(QStringLiteral("motivoconsulta")), QStringLiteral("CONTROL DEL ADOLESCENTE"));
    EXPECT_EQ(datos.value(QStringLiteral("acompañante")), QStringLiteral("M"));
    EXPECT_EQ(datos.value(QStringLiteral("imc")), QStringLiteral("166.67"));
    EXPECT_EQ(request(kAdol)->results, (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_FALSE(QFile::exists(ProgramFolder::path() + QStringLiteral("Recursos/DataForm_10_123.xml")));
}

TEST_F(Adolescencia, TheChartLinksPassTheNewRecordsPointAndTheActionOpensTheHistorysCharts)
{
    TfrmBase* form = open(kAdol, {"IngresoId=10"});
    set(form, "Peso", 50);
    set(form, "Talla", 160);
    const struct {
        const char* link;
        const char* grafica;
        const char* punto;
    } links[] = {{"LbVerGraficaIMC", "GraficaId=3", "S"}, {"LbVerGraficaTE", "GraficaId=1", ""}};
    for (const auto& l : links) {
        SCOPED_TRACE(l.link);
        shell->onModal(QStringLiteral("TfrmCareRouteFormsPrimGrfc"), [](TfrmBase&) {});
        fd::click(at<QWidget>(form, l.link));
        fd::processEvents();
        const fd::TestShell::Request* chart = request(QStringLiteral("TfrmCareRouteFormsPrimGrfc"));
        ASSERT_NE(chart, nullptr);
        EXPECT_EQ(chart->library, QStringLiteral("CLINICALHISTORYFORMS.BPL"));
        EXPECT_TRUE(chart->params.contains(QStringLiteral("EdadMM=174")));
        EXPECT_TRUE(chart->params.contains(QString::fromLatin1(l.grafica)));
        TClientDataSet* datos = dataset(form, "tbDatoGrf");
        ASSERT_EQ(datos->RecordCount(), 1);
        datos->First();
        EXPECT_EQ(datos->FieldByName(QStringLiteral("FechaReg"))->AsDateTime(), dateTime(2024, 3, 1));
        EXPECT_DOUBLE_EQ(datos->FieldByName(QStringLiteral("IMC"))->AsFloat(), 19.53);
        EXPECT_DOUBLE_EQ(datos->FieldByName(QStringLiteral("ParamId"))->AsFloat(), 174);
        EXPECT_DOUBLE_EQ(datos->FieldByName(QStringLiteral("Perimetrocefalico"))->AsFloat(), 0);
        EXPECT_EQ(datos->FieldByName(QStringLiteral("PuntoAct"))->AsString(), QString::fromLatin1(l.punto));
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acGrafica")));
    fd::processEvents();
    const fd::TestShell::Request* charts = request(QStringLiteral("TfrmCareRouteFormsPrimGrfs"));
    ASSERT_NE(charts, nullptr);
    EXPECT_EQ(charts->library, QStringLiteral("CAREROUTEFORMS.BPL"));
    EXPECT_EQ(charts->params, (QStringList{"HistoriaId=12", "EdadMM=174"}));
    closeForm(form);
}

TEST_F(Adolescencia, AStoredRecordLoadsItsListsAndCountsPrintsAndOpensItsEditCopy)
{
    // A saved record holds a row for every value of the form.
    QList<std::pair<QString, QString>> rows{{"motivoconsulta", "CONTROL"}, {"puntcomprension", "2"}, {"puntvestibular", "1"},
                                            {"totalvalora", "3"}, {"peso", "50"}, {"talla", "160"}, {"imc", "19.53"},
                                            {"imc4", "S"}, {"clasimc4", "S"}};
    for (const char* name : {"enfermedadactual", "nombreacompanante", "frecuenciacard", "frecuenciaresp", "temperatura",
                             "presionarts", "presionartd", "cintura", "cadera", "icc", "muneca", "escalatanneref", "imce",
                             "tallate", "totalapgardf", "resultadoapgadf", "puntexpresion", "puntinteraccion",
                             "diagnosticoppal", "nomdiagnosticoppal", "diagnosticomedico", "manejoconducta"})
        rows.append({QString::fromLatin1(name), QString()});
    reply("THospital.getNovedadDataAdolc",
          datosForm(rows)
              .table("Vestibular", {"Codigo:S10", "Indicador:S4"}, {{"S1", "NO"}})
              .table("Valoracion", {"Codigo:S10", "Indicador:S4"}, {{"V1", "NO"}, {"V2", "NO"}}));
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{8, "CONSULTA ADOLESCENCIA"}}));
    openWith(adolescente(), {registro(77, 15, dateTime(2024, 3, 1, 9, 0))});
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("PATIENTADMISSIONADOL")).isEmpty());
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kAdol, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataAdolc"), (QStringList{"IngresoId=10", "NovedadId=77"}));
    for (const auto& [name, shown] : {std::pair{"MotivoConsulta", "CONTROL"}, std::pair{"IMC", "19.53"},
                                      std::pair{"ClasIMC4", "S"}, std::pair{"TotalValora", "3"}})
        EXPECT_EQ(val(view, name), QString::fromLatin1(shown)) << name;
    // The stored answers reach the lists.
    TClientDataSet* vestibular = dataset(view, "tbVestibular");
    vestibular->First();
    EXPECT_EQ(vestibular->FieldByName(QStringLiteral("Indicador"))->AsString(), QStringLiteral("NO"));
    // Nothing is classed again while the record is viewed, and its chart gets no point of its own.
    EXPECT_TRUE(calls("THospital.getParamsGrafCyDxSexoMF").isEmpty());
    shell->onModal(QStringLiteral("TfrmCareRouteFormsPrimGrfc"), [](TfrmBase&) {});
    fd::click(at<QWidget>(view, "LbVerGraficaIMC"));
    fd::processEvents();
    ASSERT_NE(request(QStringLiteral("TfrmCareRouteFormsPrimGrfc")), nullptr);
    EXPECT_EQ(dataset(view, "tbDatoGrf")->RecordCount(), 0);

    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=10", "NovedadId=77"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONADOL"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Empresa", "Ingreso", "Novedad", "Atencion", "Tanner", "Detalle", "Laboratorio"}));
    // The shipped design lays the record out.
    EXPECT_GE(ui.entries.back().pages, 1);
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    const fd::TestShell::Request* copy = request(kAdol);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->library, QStringLiteral("CAREROUTEFORMS.BPL"));
    EXPECT_EQ(copy->params, (QStringList{"IngresoId=10", "NovedadId=77", "Operacion=1"}));
}

TEST_F(Adolescencia, EveryPageSavesAndComesBackAsSaved)
{
    TfrmBase* form = openComplete();
    fillEveryControl(form);
    QMap<QString, QString> saved;
    for (QWidget* w : TFormUtil::dataControls(form))
        saved.insert(w->objectName(), FormControls::valueText(w));
    EXPECT_EQ(accept(form), QString());
    fd::processEvents();
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadAdolc");
    ASSERT_EQ(saves.size(), 1);
    QList<std::pair<QString, QString>> rows;
    for (const QVariantMap& row : formdriver::tableRows(saves.last().param(QStringLiteral("DatosForm"))))
        rows << std::pair{row.value("NombreVar").toString(), row.value("ValorStr").toString()};

    reply("THospital.getNovedadDataAdolc", datosForm(rows));
    openWith(adolescente(), {registro(93, 15, dateTime(2024, 3, 1, 9, 0))});
    TfrmBase* again = open(kAdol, {"IngresoId=10", "NovedadId=93", "Operacion=6"});
    QStringList differ;
    for (QWidget* w : TFormUtil::dataControls(again))
        if (w->objectName() != "ecomapa" && w->objectName() != "FamilioGrama"
            && FormControls::valueText(w) != saved.value(w->objectName()))
            differ << w->objectName() + "=" + FormControls::valueText(w) + " (" + saved.value(w->objectName()) + ")";
    EXPECT_TRUE(differ.isEmpty()) << s(differ.join(", "));
}

} // namespace
} // namespace careroute
