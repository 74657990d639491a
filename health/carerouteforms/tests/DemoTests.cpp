// What a newcomer sees with scripts/run --standin: "Historia Clínica" in the ribbon opens
// a new adult care-route record of admission 10, pre-filled from its care programme; the
// record, its maps included, is filled in and saved against the demo replies. The same
// group opens a new early-childhood record of a sample child and one already saved.
#include "shell/program/frmMainUnt.h"

#include "health/formengine/FormControls.h"
#include "platform/report/Report.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

std::string texts(const RecordingMessageService& messages) { return messages.texts().join('\n').toStdString(); }

// The form a ribbon item opens, when it opens with no message.
TfrmBase* openItem(moduletest::DemoProgram& demo, int item)
{
    QToolButton* button = demo.main->ribbon()->findItem(item);
    if (!button)
        return nullptr;
    fd::click(button);
    fd::processEvents();
    return demo.messages.texts().isEmpty() ? demo.main->activeForm() : nullptr;
}

// The values the controls show.
void expectShown(TfrmBase* form, std::initializer_list<std::pair<const char*, const char*>> shown)
{
    for (const auto& [control, value] : shown)
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QString::fromUtf8(control))), QString::fromUtf8(value))
            << control;
}

TEST(CareRouteFormsDemo, TheAdultRecordOpensFromTheRibbonAndSaves)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* button = main->ribbon()->findItem(4100);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Consulta Adultez"));
    fd::click(button);
    fd::processEvents();
    TfrmBase* form = main->activeForm();
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Adultez"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(fd::find<Label>(form, QStringLiteral("NombreOcupacion"))->text(), QStringLiteral("ENFERMERA"));
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("Procedencia"))->Text(), QStringLiteral("URBANA"));

    EXPECT_EQ(moduletest::enterValue(form, "MotivoConsulta", QStringLiteral("CONTROL DE ADULTO SANO")), QString());
    for (const char* m : {"Peso", "Talla", "Muneca", "cintura", "cadera", "Temperatura"})
        EXPECT_EQ(moduletest::enterValue(form, m, 60), QString()) << m;
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadAdultez"));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheSavedAdultRecordOpensWithEveryPageAndItsScores)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* button = main->ribbon()->findItem(4101);
    ASSERT_NE(button, nullptr);
    fd::click(button);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << texts(messages);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    const struct {
        const char* control;
        const char* value;
    } shown[] = {{"MotivoConsulta", "CONTROL DE ADULTO SANO"}, {"AFDiabetes", "SI"}, {"ASSpuntosTotTabaco", "16"},
                 {"AUDITPuntaje", "4"}, {"PuntajeZarit", "30"}, {"PaqueteCigAnio", "7"}, {"IMC", "26.56"},
                 {"RiskPuntosTotal", "9"}, {"PRCVResultadoOMS", "1"}, {"ClasIMC3", "S"}, {"TotalApgarDF", "17"},
                 {"ResultadoApgaDF", "Funcionalidad normal"}, {"AgudezaVis", "CA"}, {"SupNinguno", "NO"},
                 {"DiagnosticoPpal", "Z000"}};
    for (const auto& s : shown)
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(view, QString::fromLatin1(s.control))), QString::fromUtf8(s.value))
            << s.control;
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheEarlyChildhoodRecordOpensNewAndSavedFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* nueva = main->ribbon()->findItem(4160);
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->text(), QStringLiteral("Atención Primera Infancia"));
    fd::click(nueva);
    fd::processEvents();
    TfrmBase* form = main->activeForm();
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención Primera Infancia"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(fd::find<TextEdit>(form, QStringLiteral("LugarNac"))->Text(), QStringLiteral("CALI"));
    EXPECT_EQ(moduletest::enterValue(form, "MotivoConsulta", QStringLiteral("CONTROL DE PRIMERA INFANCIA")), QString());
    EXPECT_EQ(moduletest::enterValue(form, "NombreAcompanante", QStringLiteral("LUZ MARINA ROJAS")), QString());
    EXPECT_EQ(moduletest::enterValue(form, "DireccionAcompanante", QStringLiteral("CRA 5 # 10-20")), QString());
    EXPECT_EQ(moduletest::enterValue(form, "ParentescoAcompanante", QStringLiteral("MA")), QString());
    for (const char* m : {"Peso", "Talla", "Temperatura", "PerimetroCefalico"})
        EXPECT_EQ(moduletest::enterValue(form, m, 40), QString()) << m;
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPrimInfanc"));

    QToolButton* guardada = main->ribbon()->findItem(4161);
    ASSERT_NE(guardada, nullptr);
    fd::click(guardada);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << texts(messages);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(fd::find<Memo>(view, QStringLiteral("MotivoConsulta"))->Text(), QStringLiteral("CONTROL DE PRIMERA INFANCIA"));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheNewbornRecordOpensNewAndSavedAndTheChildsChartsOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* nueva = main->ribbon()->findItem(4162);
    ASSERT_NE(nueva, nullptr);
    fd::click(nueva);
    fd::processEvents();
    TfrmBase* form = main->activeForm();
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención para el seguimiento al recién nacido"));
    EXPECT_EQ(moduletest::enterValue(form, "MotivoConsulta", QStringLiteral("CONTROL DEL RECIEN NACIDO")), QString());
    EXPECT_EQ(moduletest::enterValue(form, "NombreAcompanante", QStringLiteral("CAROLINA RUIZ")), QString());
    EXPECT_EQ(moduletest::enterValue(form, "DireccionAcompanante", QStringLiteral("CLL 12 # 4-30")), QString());
    EXPECT_EQ(moduletest::enterValue(form, "ParentescoAcompanante", QStringLiteral("MA")), QString());
    const std::pair<const char*, double> medidas[] = {{"Peso", 4.2}, {"Talla", 54}, {"Temperatura", 36.7},
                                                      {"PerimetroCefalico", 37}};
    for (const auto& [m, v] : medidas)
        EXPECT_EQ(moduletest::enterValue(form, m, v), QString()) << m;
    // One month: classed against the girl's curves.
    EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QStringLiteral("ClasPTRg45"))), QStringLiteral("S"));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPrimInfanc"));

    QToolButton* guardada = main->ribbon()->findItem(4163);
    ASSERT_NE(guardada, nullptr);
    fd::click(guardada);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << texts(messages);
    EXPECT_EQ(fd::find<Memo>(view, QStringLiteral("MotivoConsulta"))->Text(), QStringLiteral("CONTROL DEL RECIEN NACIDO"));
    // Kept as free text by an older record: read back as the mother.
    EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(view, QStringLiteral("ParentescoAcompanante"))), QStringLiteral("MA"));

    QToolButton* graficas = main->ribbon()->findItem(4164);
    ASSERT_NE(graficas, nullptr);
    fd::click(graficas);
    fd::processEvents();
    TfrmBase* charts = main->activeForm();
    ASSERT_NE(charts, nullptr) << texts(messages);
    EXPECT_EQ(charts->Caption(), QStringLiteral("Gráficas de Crecimiento y desarrollo"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheBarthelAndLawtonRecordOpensNewAndSavedFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* nueva = main->ribbon()->findItem(4105);
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->text(), QStringLiteral("Escalas de Barthel & Lawton-Brody"));
    fd::click(nueva);
    fd::processEvents();
    TfrmBase* form = main->activeForm();
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral(" Escalas de Barthel & Lawton-Brody"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    const std::pair<const char*, const char*> items[] = {
        {"BrthComer", "10"},      {"BrthBanarse", "5"},      {"BrthVestirse", "10"},    {"BrthAseoPersonal", "5"},
        {"BrthDeposicion", "10"}, {"BrthMiccion", "10"},     {"BrthUsoRetrete", "10"},  {"BrthTransladarse", "15"},
        {"BrthDesplazamiento", " 10"}, {"BrthSubirEscaleras", "0"}};
    for (const auto& [item, code] : items)
        FormControls::setValue(fd::find<QWidget>(form, QString::fromLatin1(item)), QString::fromLatin1(code));
    EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QStringLiteral("DatoGrid1"))),
              QStringLiteral("85 Dependencia moderada"));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadSeguridad"));

    QToolButton* guardada = main->ribbon()->findItem(4106);
    ASSERT_NE(guardada, nullptr);
    fd::click(guardada);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << texts(messages);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    for (const auto& [control, shown] : {std::pair{"BarthelPuntosTotal", "55"}, std::pair{"PuntosLawton", "4"},
                                         std::pair{"DatoGrid2", "4 Dependencia moderada"}})
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(view, QString::fromLatin1(control))), QString::fromUtf8(shown))
            << control;
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheYouthRecordOpensNewAndSavedFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* nueva = main->ribbon()->findItem(4102);
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->text(), QStringLiteral("Atención al joven"));
    fd::click(nueva);
    fd::processEvents();
    TfrmBase* form = main->activeForm();
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención al joven"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(fd::find<Label>(form, QStringLiteral("NombreOcupacion"))->text(), QStringLiteral("ENFERMERA"));
    EXPECT_EQ(moduletest::enterValue(form, "MotivoConsulta", QStringLiteral("CONTROL DEL JOVEN")), QString());
    const std::pair<const char*, double> medidas[] = {{"Peso", 62}, {"Talla", 172}, {"FrecuenciaCard", 72},
                                                      {"FrecuenciaResp", 16}, {"PerAbdominal", 76}, {"PresionArtS", 110},
                                                      {"PresionArtD", 70}};
    for (const auto& [m, v] : medidas)
        EXPECT_EQ(moduletest::enterValue(form, m, v), QString()) << m;
    for (const auto& [group, code] : {std::pair{"SituacionEconomica", "DE"}, std::pair{"RelacionFamiliar", "B"},
                                      std::pair{"ComunicacionFamiliar", "B"}, std::pair{"ConvulsionesFam", "SI"}})
        FormControls::setValue(fd::find<QWidget>(form, QString::fromLatin1(group)), QString::fromLatin1(code));
    EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QStringLiteral("EstadoNutricional"))), QStringLiteral("4"));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPyPJoven"));

    QToolButton* guardada = main->ribbon()->findItem(4103);
    ASSERT_NE(guardada, nullptr);
    fd::click(guardada);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << texts(messages);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    for (const auto& [control, shown] : {std::pair{"MotivoConsulta", "CONTROL DEL JOVEN"}, std::pair{"TotalApgarDF", "18"},
                                         std::pair{"MPensamLogicaJEF", "PENSAMIENTO LOGICO Y COHERENTE"},
                                         std::pair{"EstadoNutricional", "4"}})
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(view, QString::fromLatin1(control))), QString::fromUtf8(shown))
            << control;
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheOldAgeRecordOpensFromTheRibbonAndSaves)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* nueva = main->ribbon()->findItem(4104);
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->text(), QStringLiteral("Atención vejez"));
    fd::click(nueva);
    fd::processEvents();
    TfrmBase* form = main->activeForm();
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención vejez"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QStringLiteral("MinimEdad"))), QStringLiteral("78"));
    EXPECT_EQ(moduletest::enterValue(form, "MotivoConsulta", QStringLiteral("CONTROL DEL ADULTO MAYOR")), QString());
    const std::pair<const char*, double> medidas[] = {{"Peso", 68}, {"Talla", 165}, {"FrecuenciaCard", 74},
                                                      {"FrecuenciaResp", 18}, {"PerAbdominal", 96}, {"PresionArtS", 130},
                                                      {"PresionArtD", 80}};
    for (const auto& [m, v] : medidas)
        EXPECT_EQ(moduletest::enterValue(form, m, v), QString()) << m;
    for (const auto& [group, code] : {std::pair{"Acompanante", "HI"}, std::pair{"SituacionEconomica", "DE"},
                                      std::pair{"RelacionFamiliar", "B"}, std::pair{"ComunicacionFamiliar", "B"}})
        FormControls::setValue(fd::find<QWidget>(form, QString::fromLatin1(group)), QString::fromLatin1(code));
    const char* const barthel[] = {"BrthComer", "BrthBanarse", "BrthVestirse", "BrthAseoPersonal", "BrthDeposicion",
                                   "BrthMiccion", "BrthUsoRetrete", "BrthTransladarse", "BrthDesplazamiento",
                                   "BrthSubirEscaleras"};
    for (const char* item : barthel)
        FormControls::setValue(fd::find<QWidget>(form, QString::fromLatin1(item)), QStringLiteral("0"));
    EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QStringLiteral("BarthelPuntosTotal"))), QStringLiteral("0"));
    EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QStringLiteral("ResultadoBarthel"))), QStringLiteral("1"));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPyPJoven"));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheChildhoodRecordOpensNewAndSavedFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* nueva = main->ribbon()->findItem(4107);
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->text(), QStringLiteral("Infancia"));
    fd::click(nueva);
    fd::processEvents();
    TfrmBase* form = main->activeForm();
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Infancia"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(fd::find<Label>(form, QStringLiteral("NombreOcupacion"))->text(), QStringLiteral("ESTUDIANTE"));
    EXPECT_EQ(moduletest::enterValue(form, "MotivoConsulta", QStringLiteral("CONTROL DE INFANCIA")), QString());
    const std::pair<const char*, double> medidas[] = {{"Peso", 25.5}, {"Talla", 127}, {"Temperatura", 36.5},
                                                      {"FrecuenciaCard", 88}, {"FrecuenciaResp", 20}, {"cintura", 56},
                                                      {"Muneca", 13}};
    for (const auto& [m, v] : medidas)
        EXPECT_EQ(moduletest::enterValue(form, m, v), QString()) << m;
    for (const auto& [group, code] :
         {std::pair{"Acompañante", "M"}, std::pair{"SituacionEconomica", "DE"}, std::pair{"RelacionFamiliar", "B"},
          std::pair{"ComunicacionFamiliar", "B"}, std::pair{"AsmaAntcFam", "SI"}, std::pair{"Alergias", "SI"}})
        FormControls::setValue(fd::find<QWidget>(form, QString::fromUtf8(group)), QString::fromLatin1(code));
    EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QStringLiteral("IMC"))), QStringLiteral("15.81"));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadInfancia"));

    QToolButton* guardada = main->ribbon()->findItem(4108);
    ASSERT_NE(guardada, nullptr);
    fd::click(guardada);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << texts(messages);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    for (const auto& [control, shown] :
         {std::pair{"MotivoConsulta", "CONTROL DE INFANCIA"}, std::pair{"Acompañante", "M"},
          std::pair{"MCancerColonFam", "ABUELO MATERNO"}, std::pair{"TotalApgarDF", "19"}, std::pair{"IMC", "15.81"},
          std::pair{"TERg3", "S"}, std::pair{"EscalaTannerEF", "II"}, std::pair{"DiagnosticoPpal", "Z001"}})
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(view, QString::fromUtf8(control))), QString::fromUtf8(shown))
            << control;
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheAdolescentRecordOpensNewAndSavedFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* nueva = main->ribbon()->findItem(9920);
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->text(), QStringLiteral("Atención al Adolescente"));
    fd::click(nueva);
    fd::processEvents();
    TfrmBase* form = main->activeForm();
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención al Adolescente"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    expectShown(form, {{"NombreOcupacion", "ESTUDIANTE"}, {"VacunaTD", "DOS DOSIS"}, {"DiagnosticoPpal", "Z003"},
                       {"lbEdadIMCE", "174 Meses"}, {"LbCircCin", "≥ 80"}});
    EXPECT_EQ(moduletest::enterValue(form, "MotivoConsulta", QStringLiteral("CONTROL DEL ADOLESCENTE")), QString());
    const std::pair<const char*, double> medidas[] = {{"Peso", 50}, {"Talla", 158}, {"Temperatura", 36.5},
                                                      {"FrecuenciaCard", 78}, {"FrecuenciaResp", 18}, {"cintura", 82},
                                                      {"cadera", 90}, {"Muneca", 15}};
    for (const auto& [m, v] : medidas)
        EXPECT_EQ(moduletest::enterValue(form, m, v), QString()) << m;
    for (const auto& [group, code] :
         {std::pair{"Acompañante", "M"}, std::pair{"SituacionEconomica", "DE"}, std::pair{"RelacionFamiliar", "B"},
          std::pair{"ComunicacionFamiliar", "B"}, std::pair{"HiperlipidemiasFam", "SI"}, std::pair{"Alergicos", "SI"}})
        FormControls::setValue(fd::find<QWidget>(form, QString::fromUtf8(group)), QString::fromLatin1(code));
    expectShown(form, {{"IMC", "20.03"}, {"IMC3", "S"}, {"ClasTERg3", "S"}, {"ICC", "0.91"}, {"ClasCircCin", "S"}});
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadAdolc"));

    QToolButton* guardada = main->ribbon()->findItem(9921);
    ASSERT_NE(guardada, nullptr);
    fd::click(guardada);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << texts(messages);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    expectShown(view, {{"MotivoConsulta", "CONTROL DEL ADOLESCENTE"}, {"Acompañante", "M"}, {"BebeNCopas", "2"},
                       {"TotalApgarDF", "18"}, {"IMC", "20.03"}, {"ClasIMC3", "S"}, {"EscalaTannerEF", "IV"},
                       {"PuntComprension", "1"}, {"SupNinguno", "SI"}, {"DiagnosticoPpal", "Z003"}});
    // Its print lays the saved record out with the shipped design.
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONADOL"));
    EXPECT_GE(ui.entries.back().pages, 1);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheBreastCancerConsultationOpensNewAndSavedFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* nueva = main->ribbon()->findItem(4109);
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->text(), QStringLiteral("Consulta Cáncer de mama"));
    fd::click(nueva);
    fd::processEvents();
    TfrmBase* form = main->activeForm();
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Consulta Cáncer de mama"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    for (const auto& [control, shown] :
         {std::pair{"MotivoConsulta", "CONTROL DE CANCER DE MAMA"}, std::pair{"FinalidadConsulta", "10"},
          std::pair{"CausaExtConsulta", "13"}, std::pair{"Gestaciones", "3"}})
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QString::fromLatin1(control))), QString::fromUtf8(shown))
            << control;
    EXPECT_EQ(moduletest::enterValue(form, "ConceptoMedico", QStringLiteral("CONTROL SIN HALLAZGOS")), QString());
    for (const auto& [control, code] : {std::pair{"DiagnosticoPpal", "Z123"}, std::pair{"TipoDiagnostico", "1"}})
        FormControls::setValue(fd::find<QWidget>(form, QString::fromLatin1(control)), QString::fromLatin1(code));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadForm"));

    QToolButton* guardada = main->ribbon()->findItem(4116);
    ASSERT_NE(guardada, nullptr);
    fd::click(guardada);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << texts(messages);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    for (const auto& [control, shown] : {std::pair{"ResultadoMamografia", "5"}, std::pair{"ConceptoMedico", "SOSPECHA DE NEOPLASIA"},
                                         std::pair{"DiagnosticoPpal", "N63X"}})
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(view, QString::fromLatin1(control))), QString::fromUtf8(shown))
            << control;
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, ThePreconceptionRecordOpensNewAndSavedFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* nueva = main->ribbon()->findItem(4117);
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->text(), QStringLiteral("Atención Preconcepcional"));
    fd::click(nueva);
    fd::processEvents();
    TfrmBase* form = main->activeForm();
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención Preconcepcional"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    // A mother of 36: marked in the header and on the record.
    EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QStringLiteral("MadreMayor35"))), QStringLiteral("SI"));
    EXPECT_EQ(moduletest::enterValue(form, "MotivoConsulta", QStringLiteral("CONSULTA PRECONCEPCIONAL")), QString());
    const std::pair<const char*, double> medidas[] = {{"Peso", 68}, {"Talla", 160}, {"FrecuenciaCard", 76},
                                                      {"FrecuenciaResp", 18}, {"PerAbdominal", 84}, {"cadera", 100},
                                                      {"PresionArtS", 118}, {"PresionArtD", 76}};
    for (const auto& [m, v] : medidas)
        EXPECT_EQ(moduletest::enterValue(form, m, v), QString()) << m;
    for (const auto& [group, code] : {std::pair{"SituacionEconomica", "RE"}, std::pair{"RelacionFamiliar", "B"},
                                      std::pair{"ComunicacionFamiliar", "B"}, std::pair{"CancerSenoFam", "SI"},
                                      std::pair{"MetdAnticoncepJAG", "ORl"}})
        FormControls::setValue(fd::find<QWidget>(form, QString::fromLatin1(group)), QString::fromLatin1(code));
    for (const auto& [control, shown] : {std::pair{"IMC", "26.56"}, std::pair{"EstadoNutricional", "6"},
                                         std::pair{"RiesgoPerimAbdominal", "2"}, std::pair{"ICC", "0.84"}})
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QString::fromLatin1(control))), QString::fromUtf8(shown))
            << control;
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPyPJoven"));

    QToolButton* guardada = main->ribbon()->findItem(4118);
    ASSERT_NE(guardada, nullptr);
    fd::click(guardada);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << texts(messages);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    for (const auto& [control, shown] :
         {std::pair{"MotivoConsulta", "CONSULTA PRECONCEPCIONAL"}, std::pair{"MetdAnticoncepJAG", "ORl"},
          std::pair{"MCancerSenoFam", "MADRE A LOS 52 AÑOS"}, std::pair{"Gestaciones", "2"}, std::pair{"TotalApgarDF", "18"},
          std::pair{"IMCRg3Mayor18", "S"}, std::pair{"DiagnosticoPpal", "Z318"}})
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(view, QString::fromUtf8(control))), QString::fromUtf8(shown))
            << control;
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheHpvSampleRecordOpensNewAndSavedFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* nueva = main->ribbon()->findItem(9581);
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->text(), QStringLiteral("Toma de VPH"));
    fd::click(nueva);
    fd::processEvents();
    TfrmBase* form = main->activeForm();
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Toma de VPH"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(fd::find<Label>(form, QStringLiteral("NombreOcupacion"))->text(), QStringLiteral("ENFERMERA"));
    for (const auto& [control, shown] : {std::pair{"AntecedentesQX", "CESAREA EN 2019"}, std::pair{"EstadoCivil", "UL"},
                                         std::pair{"Procedencia", "CALI"}, std::pair{"NivelEducativo", "9"}})
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QString::fromLatin1(control))), QString::fromUtf8(shown))
            << control;
    // The demo server's day is in the past of the workstation's: the sample is dated on it.
    FormControls::setValue(fd::find<QWidget>(form, QStringLiteral("FechaTomaVPH")), QDateTime(QDate(2024, 3, 1), QTime()));
    for (const auto& [group, code] : {std::pair{"Gestante", "0"}, std::pair{"RazonProced", "0"}, std::pair{"MetAnticoncep", "7"}})
        FormControls::setValue(fd::find<QWidget>(form, QString::fromLatin1(group)), QString::fromLatin1(code));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadForm"));

    QToolButton* guardada = main->ribbon()->findItem(9582);
    ASSERT_NE(guardada, nullptr);
    fd::click(guardada);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << texts(messages);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    for (const auto& [control, shown] : {std::pair{"NombreAcompanante", "JUAN CARLOS RIOS"}, std::pair{"AntFamCanGine", "1"},
                                         std::pair{"MetAnticoncep", "7"}, std::pair{"Recomienda", "1"}})
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(view, QString::fromLatin1(control))), QString::fromUtf8(shown))
            << control;
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheColposcopyRecordOpensNewAndSavedFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    QToolButton* nueva = main->ribbon()->findItem(9583);
    ASSERT_NE(nueva, nullptr);
    EXPECT_EQ(nueva->text(), QStringLiteral("Colposcopia"));
    fd::click(nueva);
    fd::processEvents();
    TfrmBase* form = main->activeForm();
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Formulario Toma de Colposcopia"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    for (const auto& [control, shown] : {std::pair{"AntecedentesQX", "CONIZACION 2021"}, std::pair{"MetodoPlanUsado", "DIU"},
                                         std::pair{"CompanerosSexuales", "1"}, std::pair{"EstadoCivil", "CA"}})
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QString::fromLatin1(control))), QString::fromUtf8(shown))
            << control;
    // The demo server's day is in the past of the workstation's: the procedure is dated on it.
    FormControls::setValue(fd::find<QWidget>(form, QStringLiteral("FechaProced")), QDateTime(QDate(2024, 3, 1), QTime()));
    FormControls::setValue(fd::find<QWidget>(form, QStringLiteral("CalidadColpos")), QStringLiteral("SI"));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadForm"));

    QToolButton* guardada = main->ribbon()->findItem(9584);
    ASSERT_NE(guardada, nullptr);
    fd::click(guardada);
    fd::processEvents();
    TfrmBase* view = main->activeForm();
    ASSERT_NE(view, nullptr) << texts(messages);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    for (const auto& [control, shown] : {std::pair{"IndREID", "P"}, std::pair{"NICI", "SI"}, std::pair{"Gestaciones", "2"},
                                         std::pair{"MDPatologo", "JORGE RAMIREZ"}, std::pair{"NombreLaboratorio", "ANA MARIA PEREZ"}})
        EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(view, QString::fromLatin1(control))), QString::fromUtf8(shown))
            << control;
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, ThePuerperiumRecordOpensNewAndSavedFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = openItem(demo, 9585);
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención del Puerperio"));
    // The programme, the earlier answers with their counts, a mother over 35.
    expectShown(form, {{"DiagnosticoPpal", "Z390"}, {"EstadoCivil", "CA"},
                                         {"Gestaciones", "2"}, {"EdadmayorEmb", "SI"},
                                         {"ValoracionEvt", "Bajo"}, {"Barrio", "9"}});
    FormControls::setValue(fd::find<QWidget>(form, QStringLiteral("MotivoConsulta")), QStringLiteral("CONTROL DE PUERPERIO"));
    for (const char* m : {"Peso", "Talla", "PesoTalla", "Temperatura", "FrecuenciaCard", "FrecuenciaResp", "PresionArtS",
                          "PresionArtD"})
        EXPECT_EQ(moduletest::enterValue(form, m, 70), QString()) << m;
    for (const auto& [group, code] : {std::pair{"SituacionEconomica", "RE"}, std::pair{"RelacionFamiliar", "B"},
                                      std::pair{"ComunicacionFamiliar", "B"}, std::pair{"ActividadSexual", "NO"},
                                      std::pair{"PlanificacionFamiliar", "NO"}, std::pair{"ConocimientosETS", "SI"},
                                      std::pair{"AntecedentesETS", "NO"}})
        FormControls::setValue(fd::find<QWidget>(form, QString::fromLatin1(group)), QString::fromLatin1(code));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPyPrenatal"));

    TfrmBase* view = openItem(demo, 9586);
    ASSERT_NE(view, nullptr) << texts(messages);
    expectShown(view, {{"TotalEPDS", "4"}, {"ValoracionEvt", "Bajo"},
                                         {"TipoSangrado", "N"}, {"Gestaciones", "3"},
                                         {"MetodoPlanUsado", "SUB"}, {"Barrio", "9"}});
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheBreastfeedingRecordOpensNewAndSavedFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = openItem(demo, 9587);
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Lactancia Materna"));
    expectShown(form, {{"DiagnosticoPpal", "Z391"}, {"Acompanante", "MA"},
                                         {"lbEdadPE", "3 Meses"}, {"Barrio", "9"}});
    FormControls::setValue(fd::find<QWidget>(form, QStringLiteral("MotivoConsulta")), QStringLiteral("CONSEJERIA"));
    const std::pair<const char*, double> medidas[] = {{"Peso", 5.8},           {"Talla", 60},          {"Temperatura", 36.8},
                                                      {"FrecuenciaCard", 130}, {"FrecuenciaResp", 40}, {"PerimetroCefalico", 40}};
    for (const auto& [m, v] : medidas)
        EXPECT_EQ(moduletest::enterValue(form, m, v), QString()) << m;
    EXPECT_EQ(FormControls::valueText(fd::find<QWidget>(form, QStringLiteral("IMC"))), QStringLiteral("16.11"));
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPyPrenatal"));

    TfrmBase* view = openItem(demo, 9588);
    ASSERT_NE(view, nullptr) << texts(messages);
    expectShown(view, {{"TipoAlimenta", "LM"}, {"AgarreSuccion", "ADECUADO"},
                                         {"Cuidado", "LIMPIEZA CON AGUA"}, {"ConsuEducaInd", "SI"}});
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(CareRouteFormsDemo, TheTerminationRecordOpensNewAndSavedFromTheRibbon)
{
    // The pregnancy's charts are the prevention module's.
    moduletest::DemoProgram demo({QStringLiteral("CareRouteForms.bpl"), QStringLiteral("PreventionForms.bpl")},
                                 {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = openItem(demo, 9589);
    ASSERT_NE(form, nullptr) << texts(messages);
    EXPECT_EQ(form->Caption(), QStringLiteral("Interrupción Voluntaria del Embarazo"));
    expectShown(form, {{"DiagnosticoPpal", "Z640"}, {"ControlNro", "1"},
                                         {"EstadoCivil", "SO"}, {"FPP", ""}});
    FormControls::setValue(fd::find<QWidget>(form, QStringLiteral("MotivoConsulta")), QStringLiteral("SOLICITUD DE IVE"));
    for (const char* m : {"Peso", "Talla", "PesoTalla", "Temperatura", "FrecuenciaCard", "FrecuenciaResp", "PresionArtS",
                          "PresionArtD", "SemanaGestacion"})
        EXPECT_EQ(moduletest::enterValue(form, m, 8), QString()) << m;
    FormControls::setValue(fd::find<QWidget>(form, QStringLiteral("FPP")), QDateTime(QDate(2024, 10, 10), QTime()));
    for (const auto& [group, code] : {std::pair{"EmbarazoIntrauterino", "S"}, std::pair{"ConfirmEmbarazo", "P"},
                                      std::pair{"CausalIVE", "1"}, std::pair{"MetodoIVE", "M"}, std::pair{"TipoMetodoIVE", "MM"},
                                      std::pair{"SituacionEconomica", "DE"}, std::pair{"RelacionFamiliar", "B"},
                                      std::pair{"ComunicacionFamiliar", "B"}, std::pair{"ActividadSexual", "SI"},
                                      std::pair{"PlanificacionFamiliar", "NO"}, std::pair{"ConocimientosETS", "SI"},
                                      std::pair{"AntecedentesETS", "NO"}})
        FormControls::setValue(fd::find<QWidget>(form, QString::fromLatin1(group)), QString::fromLatin1(code));
    // The product, as its editor hands it back.
    auto* hijos = form->findChild<TClientDataSet*>(QStringLiteral("tbHijos"));
    ASSERT_NE(hijos, nullptr);
    hijos->Append();
    hijos->FieldByName(QStringLiteral("Sexo"))->SetAsString(QStringLiteral("N"));
    hijos->Post();
    fd::clickButton(form, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadPyPrenatal"));

    TfrmBase* view = openItem(demo, 9590);
    ASSERT_NE(view, nullptr) << texts(messages);
    expectShown(view, {{"TipoMetodoIVE", "MM"}, {"SexoRN", "N"},
                                         {"TomaDecision", "DECISION LIBRE E INFORMADA"}, {"ControlNro", "1"}});
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acGrafica")));
    fd::processEvents();
    TfrmBase* charts = demo.main->activeForm();
    ASSERT_NE(charts, nullptr) << texts(messages);
    EXPECT_EQ(charts->Caption(), QStringLiteral("Gráficas de control prenatal"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
