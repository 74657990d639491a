// The adverse-event record: its service types from the configuration, the checks before
// saving in their order, the summary the list shows, the "other" fields of the
// description, and the owner check of a modification.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/PageControl.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QPushButton>

namespace psf {
namespace {

const QString kEvAd = QStringLiteral("TfrmPatientSafetyFormsEvAd");

class AdverseEvent : public PatientSafetyFormsFixture {
protected:
    void SetUp() override
    {
        PatientSafetyFormsFixture::SetUp();
        reply("TConsole.getConfigParams", Reply().table("TipoServicio", {"TipoSerId:S2", "NombreTSer"},
                                                        {{"U", "URGENCIAS"}, {"H", "HOSPITALIZACION"}}));
    }
    TfrmBase* openNew() { return open(kEvAd, {"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=102"}); }
    // The description page answered whole.
    static void describe(TfrmBase* f)
    {
        pick(f, "eventoadverso", 1);
        pick(f, "acompanamiento", 0);
        pick(f, "prevenible", 1);
        typeInto(f, "hechoclinico", "CAIDA DESDE LA CAMA");
        typeInto(f, "hallazgosclinicos", "EQUIMOSIS EN CADERA");
        typeInto(f, "conductatomada", "BARANDAS ARRIBA Y VIGILANCIA");
    }
    static void check(TfrmBase* f, const char* box) { at<QCheckBox>(f, QString::fromLatin1(box))->click(); }
};

TEST_F(AdverseEvent, OpeningReadsTheServiceTypesAfterTheRecord)
{
    TfrmBase* f = openNew();
    EXPECT_EQ(sentMethods().filter(QRegularExpression(QStringLiteral("^(THospital|TConsole\\.getConfig)"))),
              (QStringList{"THospital.getParamsFormSalida", "TConsole.getConfigParams", "THospital.getIngresoData"}));
    EXPECT_EQ(lastParamNames("TConsole.getConfigParams"), QStringList{});
    EXPECT_EQ(items(f, "servicio"), (QStringList{"URGENCIAS", "HOSPITALIZACION"}));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Eventos Adversos"));
    EXPECT_EQ(f->FocusCtl(), at<QWidget>(f, "Errorcedula"));
}

TEST_F(AdverseEvent, TheChecksRunInOrderBeforeAnythingIsSent)
{
    const struct Case {
        const char* name;
        std::function<void(TfrmBase*)> fill;
        const char* refused;   // "" = saved
        const char* focused;
    } cases[] = {
        {"nothing at all", [](TfrmBase*) {},
         "No se ha indicado ningún Hecho Clínico. Debe seleccionar al menos no Hecho Clínico", "Errorcedula"},
        {"a fact, nothing described", [](TfrmBase* f) { check(f, "Fuga"); },
         "No se ha especificado si el Hecho es un Evento Adverso", "eventoadverso"},
        {"no company", [](TfrmBase* f) {
             check(f, "Fuga");
             pick(f, "eventoadverso", 0);
         }, "No se ha especificado si el paciente tiene acompañamiento", "acompanamiento"},
        {"no findings", [](TfrmBase* f) {
             check(f, "Fuga");
             describe(f);
             typeInto(f, "hallazgosclinicos", "");
         }, "No se ha especificado el Hallazgo Clínico del Paciente", "hallazgosclinicos"},
        {"only the other facts' text", [](TfrmBase* f) {
             typeInto(f, "Otroshechosclinicos", "QUEMADURA POR BOLSA DE AGUA");
             describe(f);
         }, "", nullptr},
        {"only a phlebitis", [](TfrmBase* f) {
             pick(f, "Flebitis", 1);
             describe(f);
         }, "", nullptr},
        {"\"Otro\" without its text", [](TfrmBase* f) {
             check(f, "otro");
             describe(f);
         }, "No se ha especificado la descripción del Otro Hecho Clínico", "Otroshechosclinicos"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int saves = calls("THospital.guardarNovedadSeguridad").size();
        TfrmBase* f = openNew();
        c.fill(f);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.refused));
        if (c.focused) {
            EXPECT_EQ(calls("THospital.guardarNovedadSeguridad").size(), saves);
            // Its page comes to the front, and the focus goes to it where it takes the focus.
            QWidget* w = at<QWidget>(f, QString::fromLatin1(c.focused));
            EXPECT_TRUE(at<PageControl>(f, "pcAtencion")->currentWidget()->isAncestorOf(w));
            if (w->focusPolicy() != Qt::NoFocus)
                EXPECT_TRUE(focusedOn(f, c.focused));
            f->Close(mrCancel);
        } else {
            EXPECT_EQ(calls("THospital.guardarNovedadSeguridad").size(), saves + 1);
        }
    }
}

TEST_F(AdverseEvent, TheSaveSendsTheRecordWithItsSummary)
{
    const struct Case {
        int tipo;
        const char* summary;
    } cases[] = {{0, "Evento Adverso"}, {1, "Incidente"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.summary);
        TfrmBase* f = openNew();
        check(f, "Errorcedula");
        describe(f);
        pick(f, "eventoadverso", c.tipo);
        choose(f, "servicio", "U");
        ASSERT_EQ(accept(f), QString());
        EXPECT_EQ(lastParamNames("THospital.guardarNovedadSeguridad"),
                  (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm"}));
        EXPECT_EQ(lastParams("THospital.guardarNovedadSeguridad").mid(0, 4),
                  (QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=102"}));
        const QMap<QString, QString> datos = savedDatos();
        EXPECT_EQ(datos.value("datogrid1"), QString::fromUtf8(c.summary));
        EXPECT_EQ(datos.value("datogrid2"), QStringLiteral(" "));
        // The code keeps its leading blank, as the choice stores it.
        EXPECT_EQ(datos.value("prevenible"), QStringLiteral(" NO"));
        EXPECT_EQ(datos.value("errorcedula"), QStringLiteral("SI"));
        EXPECT_EQ(datos.value("servicio"), QStringLiteral("U"));
        EXPECT_EQ(request(kEvAd)->results, (QStringList{"Operacion=0", "Novedad"}));
    }
}

TEST_F(AdverseEvent, TheOtherOriginAndObjectOpenTheirTextOnlyWhileChosen)
{
    TfrmBase* f = openNew();
    const struct {
        const char* list;
        const char* other;
        const char* text;
        const char* another;
    } pairs[] = {{"DbOrigenReporte", "OOT", "CualOrigen", "QEJ"}, {"DbEnRalacionA", "ROT", "cualRelacionado", "EQI"}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.list);
        QWidget* text = at<QWidget>(f, QString::fromLatin1(p.text));
        EXPECT_FALSE(text->isEnabled());
        choose(f, QString::fromLatin1(p.list), QString::fromLatin1(p.other));
        EXPECT_TRUE(text->isEnabled());
        typeInto(f, QString::fromLatin1(p.text), "FAMILIAR DEL PACIENTE");
        choose(f, QString::fromLatin1(p.list), QString::fromLatin1(p.another));
        EXPECT_FALSE(text->isEnabled());
        EXPECT_EQ(shown(f, p.text), QStringLiteral("FAMILIAR DEL PACIENTE"));
    }
}

TEST_F(AdverseEvent, AnotherProfessionalsRecordIsModifiedOnlyWithTheRight)
{
    reply("THospital.getNovedadDataForm", datosForm({{"fuga", "SI"}, {"eventoadverso", "NO"}, {"dborigenreporte", "OOT"},
                                                     {"cualorigen", "FAMILIAR"}}));
    const struct Case {
        const char* rights;
        QDateTime atencion;
        const char* refused;
    } cases[] = {
        {"RUN=S,MED=S,DSG=S", dateTime(2024, 3, 1, 8, 45), "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S,DSG=S,ACT=S", dateTime(2024, 3, 1, 8, 0),
         "No se permite modificar Eventos Adversos después de 30 min(s) de registrada"},
        {"RUN=S,MED=S,DSG=S,ACT=S", dateTime(2024, 3, 1, 8, 45), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        // Each case asks its rights afresh.
        clock.advanceSecs(120);
        permisos(QString::fromLatin1(c.rights));
        reply("THospital.getParamsFormSalida", formSalida(ingreso(), {registro(601, c.atencion)}));
        try {
            TfrmBase* f = open(kEvAd, {"IngresoId=1520", "NovedadId=601", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_EQ(shown(f, "Fuga"), QStringLiteral("SI"));
            // The loaded origin opens its text.
            EXPECT_TRUE(at<QWidget>(f, "CualOrigen")->isEnabled());
            f->Close(mrCancel);
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.refused));
        }
    }
}

} // namespace
} // namespace psf
