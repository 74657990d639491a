// The childhood record: its opening and the application's hints, the checks in their
// order, the save with its rows in order, the answers' rules, the anthropometry against
// the curves of the child's age, the Tanner help, the vaccines and controls, the print
// and a record that comes back as it was saved.
#include "health/carerouteforms/tests/ChildhoodFixture.h"

#include "health/formengine/AssessedSections.h"
#include "health/formengine/FormUtilUnt.h"
#include "health/formengine/grids/VaccinePlanGrid.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/ApplicationHints.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace careroute {
namespace {

class Infancia : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        openWith(nina());
        reply("THospital.guardarNovedadInfancia", novedadGuardada(93));
        reply("THospital.getParamsGrafCyDxSexoMF", cortesInfancia({}));
    }
    void openWith(const QVariantMap& ing, const QList<QVariantMap>& novedad = {}, int tiempoEvl = 0)
    {
        reply("THospital.getParamsFormInfancia", infanciaParams(ing, novedad, tiempoEvl));
    }
    static void setDate(QObject* form, const char* name, const QDateTime& d)
    {
        DataEditor::of(at(form, QString::fromUtf8(name)))->setEditValue(d);
    }
    static bool enabled(QObject* form, const char* name) { return at<QWidget>(form, QString::fromUtf8(name))->isEnabled(); }
    // A new record holding every value the save asks of a girl of 8.
    TfrmBase* openComplete(const QStringList& lines = {"IngresoId=10"})
    {
        TfrmBase* form = open(kInfc, lines);
        fillChildhoodRecord(form, QStringLiteral("CONTROL DE INFANCIA"), 30, QStringLiteral("04"));
        return form;
    }
};

TEST_F(Infancia, ANewRecordOpensItsPagesWithItsBoxesUnansweredItsNotesClosedAndTheHintsOfTheRecord)
{
    ApplicationHints::setColor(QColor());
    ApplicationHints::setPause(-1);
    ApplicationHints::setHidePause(0);
    const int before = int(server.requests().size());
    TfrmBase* form = open(kInfc, {"IngresoId=10", "TipoConsId=1"});
    EXPECT_EQ(sent(before).mid(0, 3),
              (QStringList{"TConsole.getPermisosPrg", "THospital.getParamsFormInfancia", "THospital.getProgramaPyPIngreso"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormInfancia"), (QStringList{"IngresoId=10", "NovedadId=0", "FormId=122"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Infancia"));
    const QStringList pages = pageCaptions(form);
    ASSERT_EQ(pages.size(), 17);
    EXPECT_EQ(pages.front(), QStringLiteral("1. Datos Básicos"));
    EXPECT_EQ(pages.mid(13), (QStringList{"14. Escala EAD-3", "15. EcoMapa", "16. FamilioGrama", "17.  Diagnóstico "}));
    EXPECT_EQ(at<DateEdit>(form, "FechaPrimeraVezJoven")->Date(), dateTime(2024, 3, 1));
    // The application's hints: aqua, after 250 ms, for 30 seconds.
    EXPECT_EQ(ApplicationHints::Color(), QColor(0x00, 0xFF, 0xFF));
    EXPECT_EQ(ApplicationHints::Pause(), 250);
    EXPECT_EQ(ApplicationHints::HidePause(), 30000);

    // The history's boxes hold nothing until they are clicked; the others start at "NO".
    EXPECT_EQ(val(form, "ConvulsionesFam"), QString());
    EXPECT_EQ(val(form, "ConsultasUrgencias"), QString());
    fd::click(at<QWidget>(form, "ConvulsionesFam"));
    EXPECT_EQ(val(form, "ConvulsionesFam"), QStringLiteral("SI"));
    EXPECT_EQ(val(form, "CancerColonFam"), QStringLiteral("NO"));
    // Every note of an answer starts closed; breastfeeding starts at "NO".
    int notas = 0;
    for (QWidget* w : form->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^M[A-Za-zñ]+$"))))
        if (form->findChild<QWidget*>(w->objectName().mid(1)) && qobject_cast<TCheckGroup*>(form->findChild<QWidget*>(w->objectName().mid(1)))) {
            ++notas;
            EXPECT_FALSE(w->isEnabled()) << s(w->objectName());
        }
    EXPECT_GE(notas, 39);
    EXPECT_EQ(val(form, "Exclusiva"), QStringLiteral("NO"));
    EXPECT_EQ(val(form, "Complementaria"), QStringLiteral("NO"));
    // A girl's record: the gynaecological history open, the testicular self-examination not.
    EXPECT_TRUE(enabled(form, "EdadMenarquia"));
    EXPECT_FALSE(enabled(form, "AutoexamenTesticulos"));
    EXPECT_FALSE(at<QWidget>(form, "ValoradoAntFam")->isHidden());
    EXPECT_FALSE(at<QWidget>(form, "ValoradoAntPer")->isHidden());
    closeForm(form);

    // A control consultation asks for no assessment of the history.
    TfrmBase* control = open(kInfc, {"IngresoId=10", "TipoConsId=2"});
    EXPECT_TRUE(at<QWidget>(control, "ValoradoAntFam")->isHidden());
    EXPECT_TRUE(at<QWidget>(control, "ValoradoAntPer")->isHidden());
    closeForm(control);
}

TEST_F(Infancia, TheChecksComeInTheirOrderAndFocusTheirControl)
{
    const QDateTime dia = dateTime(2024, 2, 1);
    struct Case {
        const char* what;
        QVariantMap ingreso;
        std::function<void(TfrmBase*)> change;
        const char* message;   // "" saves
        const char* focused;   // nullptr: not asked
    } cases[] = {
        {"everything given", {}, [](TfrmBase*) {}, "", nullptr},
        {"no vital signs taken skips them all, the pressure too", {{"FechaNac", dateTime(2009, 1, 1)}},
         [](TfrmBase* f) {
             for (const char* m : {"Peso", "Talla", "Temperatura", "Muneca"})
                 set(f, m, QVariant());
             set(f, "SinSignos", "SI");
         },
         "", nullptr},
        {"fourteen years without pressure", {{"FechaNac", dateTime(2009, 6, 1)}}, [](TfrmBase*) {}, "", nullptr},
        {"fifteen years without pressure", {{"FechaNac", dateTime(2009, 1, 1)}}, [](TfrmBase*) {},
         "No se ha especificado un valor para la Presión Arterial (Sístole)", "PresionArtS"},
        {"no wrist", {}, [](TfrmBase* f) { set(f, "Muneca", QVariant()); },
         "No se ha especificado un valor para la MUÑECA (en cms)", "Muneca"},
        {"no companion", {}, [](TfrmBase* f) { set(f, "Acompañante", QVariant()); },
         "No se ha especificado el acompañante del menor", nullptr},
        {"no family relationship", {}, [](TfrmBase* f) { set(f, "RelacionFamiliar", QVariant()); },
         "No se ha especificado la Relación Familiar", "RelacionFamiliar"},
        {"deworming without its date", {}, [](TfrmBase* f) { set(f, "Adesparacitacion", "Si"); },
         "No se ha indicado la fecha cuando se realizo una Desparacitación", "Desparacitacionf"},
        {"a deworming date before the birth", {},
         [](TfrmBase* f) {
             set(f, "Adesparacitacion", "Si");
             setDate(f, "Desparacitacionf", dateTime(2015, 1, 1));
         },
         " La fecha no puede ser menor que la de nacimiento", "Desparacitacionf"},
        {"calcium NO with a date", {},
         [&](TfrmBase* f) {
             set(f, "SupCalcio", "NO");
             setDate(f, "Fcalcio", dia);
         },
         "Se ha indicado la fecha de la toma de calcio", nullptr},
        {"calcium unanswered with a date", {}, [&](TfrmBase* f) { setDate(f, "Fcalcio", dia); },
         "Se ha indicado la fecha de la toma de calcio", nullptr},
        {"zinc given without its date", {}, [](TfrmBase* f) { set(f, "SupZinc", "SI"); },
         "No se ha indicado la fecha cuando se realizo la toma de suplemento Zinc", "Fzinc"},
        {"TSH \"Sin Dato\" with a date", {},
         [&](TfrmBase* f) {
             set(f, "TSHNeonatal", "SD");
             setDate(f, "FechaTshNeon", dia);
         },
         "No se ha indicado el resultado de TSH Neonatal", nullptr},
        {"haemoglobin without its date", {},
         [](TfrmBase* f) {
             set(f, "AnemiaDetect", "SI");
             set(f, "Hemoglobina", 12);
         },
         "No se ha indicado Fecha de la toma de Hemoglobina", "fechathemo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWith(nina(c.ingreso));
        clock.advanceSecs(60);
        QPointer<TfrmBase> form = openComplete();
        for (const char* p : {"PresionArtS", "PresionArtD"})
            if (!c.ingreso.contains("FechaNac") || QString(c.what).startsWith("no vital"))
                set(form, p, QVariant());
        c.change(form.data());
        const int saves = int(calls("THospital.guardarNovedadInfancia").size());
        EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
        if (c.focused) {
            // A date or a choice takes the focus on its editor or an option.
            QWidget* focused = at<QWidget>(form, c.focused);
            EXPECT_TRUE(QApplication::focusWidget() == focused || focused->isAncestorOf(QApplication::focusWidget()))
                << c.focused;
        }
        EXPECT_EQ(int(calls("THospital.guardarNovedadInfancia").size()), saves + (*c.message ? 0 : 1));
        closeForm(form);
    }
}

TEST_F(Infancia, AFirstConsultationAsksForItsHistoryUntilAnEntryOrTheMarkAssessesIt)
{
    TfrmBase* form = openComplete({"IngresoId=10", "TipoConsId=1"});
    auto* familiar = at<QLabel>(form, "ValoradoAntFam");
    fd::click(familiar);
    EXPECT_TRUE(AssessedSections::marked(familiar));
    EXPECT_EQ(accept(form), QStringLiteral("No se ha indicado si se ha realizado consultas a urgencias"));
    // A ticked box marks its section.
    at<QCheckBox>(form, "Hospitalizaciones")->click();
    // The next check stops the save: the section passed and shows itself assessed.
    set(form, "Adesparacitacion", "Si");
    EXPECT_EQ(accept(form), QStringLiteral("No se ha indicado la fecha cuando se realizo una Desparacitación"));
    EXPECT_TRUE(AssessedSections::marked(at<QLabel>(form, "ValoradoAntPer")));
    EXPECT_TRUE(at<QLabel>(form, "ValoradoAntPer")->font().bold());
    closeForm(form);
}

TEST_F(Infancia, TheSaveSendsTheRecordWithItsRowsInOrderAndTheLaboratoryIsChecked)
{
    TfrmBase* form = openComplete({"IngresoId=10", "NovedadIn=7", "ItemId=2"});
    // A result without its date stops the save.
    TClientDataSet* lab = dataset(form, "tbLaboratorio");
    lab->First();
    lab->Edit();
    lab->FieldByName(QStringLiteral("Resultado"))->SetAsString(QStringLiteral("95"));
    lab->Post();
    EXPECT_EQ(accept(form), QStringLiteral("No se ha especificado la fecha del resultado para  Glicemia"));
    EXPECT_TRUE(calls("THospital.guardarNovedadInfancia").isEmpty());
    lab->Edit();
    lab->FieldByName(QStringLiteral("FechaLab"))->SetAsDateTime(dateTime(2024, 2, 28));
    lab->Post();
    EXPECT_EQ(accept(form), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadInfancia").size(), 1);
    const StandInRequest r = calls("THospital.guardarNovedadInfancia").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm", "Fisico", "Taner", "Laboratorio", "Vacunas", "Valoracion",
                                           "Vestibular", "Perinatal", "Estructural", "Escala"}));
    EXPECT_EQ(r.paramLines().mid(0, 6), (QStringList{"IngresoId=10", "NovedadId=0", "NovedadIn=7", "ItemId=2", "Operacion=0",
                                                     "FormId=122"}));
    // The Tanner rows carry their breasts' and hair's lines.
    const QList<QVariantMap> taner = fd::tableRows(r.param("Taner"));
    ASSERT_EQ(taner.size(), 2);
    EXPECT_EQ(taner[0].value("Mamas").toString(), QStringLiteral("3"));
    EXPECT_EQ(taner[0].value("Vello").toString(), QString());
    EXPECT_EQ(taner[1].value("Vello").toString(), QStringLiteral("4"));
    EXPECT_EQ(request(kInfc)->results, (QStringList{"Operacion=0", "Novedad"}));
    EXPECT_FALSE(QFile::exists(ProgramFolder::path() + QStringLiteral("Recursos/DataForm_10_122.xml")));
}

TEST_F(Infancia, AnswersOpenAndEmptyTheirNotesByTheirRule)
{
    TfrmBase* form = open(kInfc, {"IngresoId=10"});
    const struct {
        const char* answer;
        QVariant value;
        const char* note;
        bool open;
        const char* text;   // the note's text afterwards (it was "NOTA")
    } cases[] = {
        {"EscuchaBienANT", "SI", "MEscuchaBienANT", true, "NOTA"},
        {"EscuchaBienANT", "NO", "MEscuchaBienANT", true, "NOTA"},
        {"EscuchaBienANT", QVariant(), "MEscuchaBienANT", false, ""},
        {"ExposicionNegligencia", QVariant(), "MExposicionNegligencia", false, "NOTA"},
        {"CancerColonFam", "NO", "MCancerColonFam", false, "NOTA"},
        {"ActividadFisicaORD", "O", "ActividadFisOtrORD", true, ""},
        {"ActividadFisicaORD", "3D", "ActividadFisOtrORD", false, ""},
        {"ServicioSocialORD", "OT", "ServicioSocOtrORD", true, "NOTA"},
        {"ServicioSocialORD", "AA", "ServicioSocOtrORD", false, ""},
        {"Acompañante", "O", "txtCualAcompañante", true, "NOTA"},
        {"Acompañante", "P", "txtCualAcompañante", false, "NOTA"},
        {"Prematuro", "NO", "SemPrematuro", false, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + " " + s(c.value.toString()));
        QWidget* note = at<QWidget>(form, QString::fromUtf8(c.note));
        note->setEnabled(true);
        FormControls::setValue(note, QString::fromLatin1(qstrcmp(c.note, "SemPrematuro") == 0 ? "7" : "NOTA"));
        set(form, c.answer, c.value);
        EXPECT_EQ(note->isEnabled(), c.open);
        EXPECT_EQ(FormControls::valueText(note), QString::fromUtf8(c.text));
    }
    // The questionnaire's link follows the mental-health group answered last.
    QWidget* link = at<QWidget>(form, "lbInstrumentoRQC");
    EXPECT_FALSE(link->isEnabled());
    set(form, "lesionSpaEF", "SI");
    EXPECT_TRUE(link->isEnabled());
    set(form, "RiesgoPsicosEF", "NO");
    EXPECT_FALSE(link->isEnabled());
    set(form, "RiSaludMentalEF", "SI");
    EXPECT_TRUE(link->isEnabled());
    auto* paginas = at<PageControl>(form, "pcSaludMental");
    fd::click(link);
    EXPECT_EQ(paginas->currentWidget()->objectName(), QStringLiteral("tsRQC"));
    fd::click(at<QPushButton>(form, "btAceptarRQC"));
    EXPECT_EQ(paginas->currentWidget()->objectName(), QStringLiteral("tsSaludMental"));
    // The sensory disability and the supplements' none.
    set(form, "DisSensorialI", "V");
    set(form, "DiscpVis", "P");
    set(form, "DisSensorialI", "O");
    EXPECT_EQ(val(form, "DiscpVis"), QString());
    EXPECT_FALSE(enabled(form, "DiscpVis"));
    for (const char* sup : {"SupCalcio", "SupHierro", "SupZinc", "SupVitaminaA", "SupOtro"})
        set(form, sup, "NO");
    EXPECT_EQ(val(form, "SupNinguno"), QStringLiteral("SI"));
    set(form, "SupZinc", QVariant());
    EXPECT_EQ(val(form, "SupNinguno"), QString());
    closeForm(form);
}

TEST_F(Infancia, TheMeasuresAreClassedAgainstTheCurvesOfTheChildsAge)
{
    // 20 kg at 110 cm: 16.53. Rows at 48 and 60 months; a weight-for-age row at 60 too,
    // which this record never reads.
    reply("THospital.getParamsGrafCyDxSexoMF",
          cortesInfancia({{"C25", 110, 14, 15, 16, 17, 18, 19, 20},
                  {"T25", 48, 90, 95, 100, 105, 110, 115, 120},
                  {"I25", 48, 12, 13, 14, 15, 16, 17, 18},
                  {"P25", 48, 12, 13, 14, 16, 18, 20, 22},
                  {"T18", 60, 100, 104, 108, 112, 116, 120, 124},
                  {"I18", 60, 12, 13, 14, 15, 16, 17, 18},
                  {"P25", 60, 12, 13, 14, 16, 18, 20, 22}}));
    const struct {
        const char* what;
        QDateTime nacimiento;
        QStringList flags;
        bool linkPT;
    } cases[] = {
        // 48 months: every indicator; the weight exactly on +2 for its age, on +3 for its height.
        {"48 months", dateTime(2020, 3, 1),
         {"ClasIMCRg7", "ClasPERg4", "ClasPTRg8", "ClasTERg3", "IMCRg7", "PERg4", "PTRg8", "TERg3"}, true},
        // 60 months: "T18", no weight-for-age curve (".") and "I18".
        {"60 months", dateTime(2019, 3, 1), {"ClasIMCRg7", "ClasPTRg8", "ClasTERg3", "IMCRg7", "PTRg8", "TERg3"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        openWith(nina({{"FechaNac", c.nacimiento}}));
        clock.advanceSecs(60);
        TfrmBase* form = open(kInfc, {"IngresoId=10"});
        EXPECT_EQ(typeInto(form, "Peso", 20), QString());
        EXPECT_EQ(typeInto(form, "Talla", 110), QString());
        EXPECT_EQ(val(form, "IMC"), QStringLiteral("16.53"));
        for (const char* copy : {"PesoValNutr", "IMCValNutr", "TallaValNutr", "PesoPT", "TallaTE", "IMCE", "PesoPE"})
            EXPECT_FALSE(val(form, copy).isEmpty()) << copy;
        EXPECT_EQ(val(form, "IMCValNutr"), QStringLiteral("16.53"));
        EXPECT_EQ(val(form, "TallaValNutr"), QStringLiteral("110"));
        QStringList flags;
        for (const char* p : {"PTRg", "TERg", "IMCRg", "PERg"})
            flags += marcados(form, QString::fromLatin1(p));
        flags.sort();
        EXPECT_EQ(flags, c.flags);
        EXPECT_EQ(!at<QWidget>(form, "LbVerGraficasPT")->isHidden(), c.linkPT);
        closeForm(form);
    }

    // The index's bands against the "I18" row at 96 months: below -2 .. from +2 up.
    openWith(nina());
    reply("THospital.getParamsGrafCyDxSexoMF", cortesInfancia({{"I18", 96, 12, 13, 14, 15, 16, 17, 18}}));
    clock.advanceSecs(60);
    TfrmBase* form = open(kInfc, {"IngresoId=10"});
    EXPECT_EQ(typeInto(form, "Talla", 100), QString());
    const struct {
        double peso;
        const char* band;
    } bandas[] = {{12.9, "IMCRg4"}, {13.0, "IMCRg5"}, {15.5, "IMCRg6"}, {16.5, "IMCRg7"}, {17.0, "IMCRg8"}, {30, "IMCRg8"}};
    for (const auto& b : bandas) {
        SCOPED_TRACE(b.peso);
        EXPECT_EQ(typeInto(form, "Peso", b.peso), QString());
        EXPECT_EQ(marcados(form, QStringLiteral("IMCRg")), (QStringList{QStringLiteral("Clas") + b.band, b.band}));
    }
    closeForm(form);
}

TEST_F(Infancia, TheTannerHelpShowsTheStagesOfThePatientsSexAndItsLinkUnderlinesUnderTheMouse)
{
    openWith(nina({{"SexoMF", "M"}}));
    TfrmBase* boy = open(kInfc, {"IngresoId=10"});
    const QString nino = at<QLabel>(boy, "lbConsultaAmb")->toolTip();
    // A boy's record keeps the gynaecological history closed.
    for (const char* name : {"EdadMenarquia", "Ciclos", "FormulaObstetrica", "ObservacionesGinec"})
        EXPECT_FALSE(enabled(boy, name)) << name;
    EXPECT_TRUE(enabled(boy, "AutoexamenTesticulos"));
    closeForm(boy);
    const QStringList lineas = nino.split(QLatin1Char('\r'));
    EXPECT_TRUE(lineas.front().startsWith(QStringLiteral("GRADO")));
    EXPECT_TRUE(lineas.front().contains(QStringLiteral("GENITALES")));
    EXPECT_TRUE(lineas.front().endsWith(QStringLiteral("VELLO")));
    for (const char* texto : {"Pene, escroto y testículos infantiles, más o menos del mismo", "La piel del escroto se oscurece.",
                              "interna de los músculos)", "Genitales del tipo y tamaño adultos"})
        EXPECT_TRUE(nino.contains(QString::fromUtf8(texto))) << texto;
    EXPECT_TRUE(lineas[2].startsWith(QStringLiteral("I ")));
    EXPECT_FALSE(nino.contains(QStringLiteral("pubiano")));
    // Each stage is followed by an empty line.
    EXPECT_EQ(lineas.count(QString()), 6);
    openWith(nina());
    clock.advanceSecs(60);
    TfrmBase* form = open(kInfc, {"IngresoId=10"});
    auto* ver = at<QLabel>(form, "lbConsultaAmb");
    const QString nina = ver->toolTip();
    EXPECT_TRUE(nina.split(QLatin1Char('\r')).front().contains(QStringLiteral("MAMAS")));
    EXPECT_FALSE(nina.contains(QStringLiteral("GENITALES")));
    EXPECT_TRUE(nina.contains(QStringLiteral("interna de los mùsculos)")));
    EXPECT_TRUE(nina.split(QLatin1Char('\r')).last().isEmpty());
    EXPECT_TRUE(nina.contains(QStringLiteral("pubiano")));
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(ver, &enter);
    EXPECT_TRUE(ver->font().underline());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(ver, &leave);
    EXPECT_FALSE(ver->font().underline());
    closeForm(form);
}

TEST_F(Infancia, TheVaccinesOfAnotherAdmissionAndTheControlsOpenTheirAdmission)
{
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionIngr"));
    TfrmBase* form = open(kInfc, {"IngresoId=10"});
    auto* plan = form->findChild<VaccinePlanGrid*>();
    ASSERT_NE(plan, nullptr);
    auto* vacunas = at<GridView>(form, "tvVacuna");
    EXPECT_FALSE(plan->canEdit(GridRecord(vacunas, 0)));   // applied in admission 4
    EXPECT_TRUE(plan->canEdit(GridRecord(vacunas, 1)));
    auto* grid = at<GridView>(form, "tvControl");
    dblClickCell(grid, 0, QStringLiteral("tvControlIngreso"));
    fd::processEvents();
    const fd::TestShell::Request* hub = request(QStringLiteral("TfrmPatientAdmissionIngr"));
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(hub->params, QStringList{"IngresoId=1400"});
    closeForm(form);

    permisos(QStringLiteral("RUN=N,MED=S,DSG=S"));
    clock.advanceSecs(120);
    TfrmBase* sinPermiso = open(kInfc, {"IngresoId=10"});
    dblClickCell(at<GridView>(sinPermiso, "tvControl"), 0, QStringLiteral("tvControlIngreso"));
    fd::processEvents();
    EXPECT_EQ(messages.texts().join('\n'), QStringLiteral("No esta autorizado para utilizar esta opción / programa. Consulte con el "
                                                          "administrador de la aplicación por la autorización."));
    closeForm(sinPermiso);
}

TEST_F(Infancia, ThePrintBindsItsNineDatasetsAndTheEditCopyIsAskedOfThisModule)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("PATIENTADMISSIONINFC")).isEmpty());
    QList<std::pair<QString, QString>> rows{{"motivoconsulta", "CONTROL"}};
    for (const char* name : {"enfermedadactual", "nombreacompanante", "peso", "talla", "imc", "cintura", "muneca",
                             "presionarts", "presionartd", "frecuenciacard", "frecuenciaresp", "temperatura", "totalapgardf",
                             "resultadoapgadf", "escalatanneref", "puntcomprension", "puntexpresion", "puntinteraccion",
                             "puntvestibular", "totalvalora", "niveldmg", "niveldmf", "niveldal", "niveldps",
                             "diagnosticoppal", "nomdiagnosticoppal", "diagnosticomedico"})
        rows.append({QString::fromLatin1(name), QString()});
    reply("THospital.getNovedadDataInfancia", datosForm(rows));
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "CONSULTA INFANCIA"}})
              .json());
    openWith(nina(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kInfc, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=10", "NovedadId=77"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONINFC"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Empresa", "Ingreso", "Novedad", "Atencion", "Fisico", "Tanner",
                                                       "Detalle", "Laboratorio", "Vacunas"}));
    // Viewed: no chart links.
    for (const char* link : {"LbVerGraficasPT", "LbVerGraficaTE", "LbVerGraficaIMC", "LbVerGraficaPE"})
        EXPECT_TRUE(at<QWidget>(view, link)->isHidden()) << link;
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    const fd::TestShell::Request* copy = request(kInfc);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->library, QStringLiteral("CAREROUTEFORMS.BPL"));
    EXPECT_EQ(copy->params, (QStringList{"IngresoId=10", "NovedadId=77", "Operacion=1"}));
}

TEST_F(Infancia, EveryPageSavesAndComesBackAsSaved)
{
    TfrmBase* form = openComplete();
    fillEveryControl(form);
    // The answers that need their dates and results.
    set(form, "Adesparacitacion", "Si");
    set(form, "TSHNeonatal", "A");
    for (const char* sup : {"SupCalcio", "SupHierro", "SupZinc", "SupVitaminaA", "SupOtro"})
        set(form, sup, "SI");
    set(form, "SupNinguno", "NO");
    set(form, "Hemoglobina", 11.5);
    QMap<QString, QString> saved;
    for (QWidget* w : TFormUtil::dataControls(form))
        saved.insert(w->objectName(), FormControls::valueText(w));
    EXPECT_EQ(accept(form), QString());
    fd::processEvents();
    const QList<StandInRequest> saves = calls("THospital.guardarNovedadInfancia");
    ASSERT_EQ(saves.size(), 1);
    QList<std::pair<QString, QString>> rows;
    for (const QVariantMap& row : formdriver::tableRows(saves.last().param(QStringLiteral("DatosForm"))))
        rows << std::pair{row.value("NombreVar").toString(), row.value("ValorStr").toString()};
    EXPECT_GT(rows.size(), 300);

    reply("THospital.getNovedadDataInfancia", datosForm(rows));
    openWith(nina(), {registro(93, 15, dateTime(2024, 3, 1, 9, 0))});
    TfrmBase* again = open(kInfc, {"IngresoId=10", "NovedadId=93", "Operacion=6"});
    QStringList differ;
    for (QWidget* w : TFormUtil::dataControls(again))
        if (w->objectName() != "ecomapa" && w->objectName() != "FamilioGrama"
            && FormControls::valueText(w) != saved.value(w->objectName()))
            differ << w->objectName() + "=" + FormControls::valueText(w) + " (" + saved.value(w->objectName()) + ")";
    EXPECT_TRUE(differ.isEmpty()) << s(differ.join(", "));
}

} // namespace
} // namespace careroute
