// The emergency admission notice: never created here, completed from the admission's
// first consultation and triage, its required fields, its annulment and its own right.
#include "health/insurerauthorizations/tests/AuthorizationsFixture.h"

#include "platform/data/DataSource.h"
#include "platform/widgets/Editors.h"

#include <QPushButton>
#include <QRadioButton>

namespace authorizations {
namespace {

const QStringList kConsultaCols{"diagnosticoppal:S10",   "NomDiagnosticoPpal", "DiagnosticoRel1:S10", "NomDiagnosticoRel1",
                                "DiagnosticoRel2:S10",   "NomDiagnosticoRel2", "DiagnosticoRel3:S10", "NomDiagnosticoRel3",
                                "MotivoConsulta:M",      "CausaExtConsulta:S5"};
const QVariantList kConsulta{"R104", "DOLOR ABDOMINAL", "K590", "CONSTIPACION", "", "", "", "", "DOLOR DE 6 HORAS", "01"};

class NoticeTest : public AuthorizationsFixture {
protected:
    static TClientDataSet* record(TfrmBase& f) { return fd::find<TDataSource>(&f, "dsAutoriza")->DataSet(); }
    static QString campo(TfrmBase& f, const char* name) { return record(f)->FieldByName(QLatin1String(name))->AsString(); }

    void notice(const Autoriza& a, const QStringList& consultaCols, const QList<QVariantList>& consulta,
                const QVariant& triage = "2")
    {
        reply("THospital.getAutorizacionIUrgParam",
              Reply()
                  .table("result", kAutorizaCols, {autoriza(a)})
                  .table("Detalle", {"RegistroId:I", "Dato"}, {{1, "X"}})
                  .table("CausaExt", {"CausaCod:S5", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}, {"01", "ACCIDENTE DE TRABAJO"}}));
        reply("THospital.getAutorizacionImpr", Reply()
                                                   .table("result", kAutorizaCols, {autoriza(a)})
                                                   .table("Consulta", consultaCols, consulta)
                                                   .table("Ingreso", {"IngresoId:I", "Triage:S2"}, {{5, triage}}));
    }
    // Opens the notices of admission 5 and runs the editor of the action on the first one.
    void editar(const char* AAction, std::function<void(TfrmBase&)> fn)
    {
        vista = openList({"TipoAutId=1", "IngresoId=5"}, {fila(12, 1)});
        onModal(QStringLiteral("TfrmInsurerAuthorizationsIUrg"), std::move(fn));
        ASSERT_TRUE(run(vista, QLatin1String(AAction)));
    }
    TfrmBase* vista = nullptr;
};

TEST_F(NoticeTest, ANoticeIsNeverCreatedHere)
{
    QString error;
    try {
        open(QStringLiteral("TfrmInsurerAuthorizationsIUrg"), {"Operacion=0", "AutorizaId=0", "IngresoId=5"});
    } catch (const std::exception& e) {
        error = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(error, QStringLiteral("No se permite crear un Informe de Ingreso a Urgencias directamente."));
    EXPECT_TRUE(calls("THospital.getAutorizacionIUrgParam").isEmpty());
}

TEST_F(NoticeTest, EmptyClinicalFieldsComeFromTheConsultationAndThePriorityFromTheTriage)
{
    struct Case {
        const char* what;
        Autoriza notice;
        QStringList consultaCols;
        QVariant triage;
        const char* dxPpal;
        const char* nombreDxPpal;
        const char* causa;
        const char* justifica;
        int triageIndex;   // -1: no option chosen
    };
    QStringList sinCausa = kConsultaCols;
    sinCausa.removeLast();
    const Case cases[] = {
        {"empty notice", {.dxPpal = "", .justifica = "", .prioridad = 0, .causa = ""}, kConsultaCols, "2", "R104",
         "DOLOR ABDOMINAL", "01", "DOLOR DE 6 HORAS", 1},
        {"its own diagnosis and cause kept", {.prioridad = 4}, kConsultaCols, "2", "J189", "NEUMONIA", "13",
         "DOLOR ABDOMINAL", 3},
        {"no cause in the consultation", {.dxPpal = "", .justifica = "", .prioridad = 0, .causa = ""}, sinCausa, "3",
         "R104", "DOLOR ABDOMINAL", "", "DOLOR DE 6 HORAS", 2},
        {"a triage that is no number", {.dxPpal = "", .justifica = "", .prioridad = 0, .causa = ""}, kConsultaCols, "II",
         "R104", "DOLOR ABDOMINAL", "01", "DOLOR DE 6 HORAS", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QVariantList consulta = kConsulta;
        if (c.consultaCols.size() < kConsulta.size())
            consulta.removeLast();
        notice(c.notice, c.consultaCols, {consulta}, c.triage);
        editar("acEditar", [&](TfrmBase& f) {
            EXPECT_EQ(lastParams("THospital.getAutorizacionImpr"), QStringList{"AutorizaId=12"});
            EXPECT_EQ(campo(f, "DiagnostPpal"), QLatin1String(c.dxPpal));
            EXPECT_EQ(campo(f, "NombreDxPpal"), QString::fromUtf8(c.nombreDxPpal));
            EXPECT_EQ(campo(f, "DiagnostRel1"), QStringLiteral("K590"));
            EXPECT_EQ(campo(f, "NombreDxRel1"), QStringLiteral("CONSTIPACION"));
            EXPECT_EQ(campo(f, "CausaExt"), QLatin1String(c.causa));
            EXPECT_EQ(campo(f, "Justifica"), QLatin1String(c.justifica));
            auto* triage = fd::find<RadioGroup>(&f, "rgPrioridad");
            EXPECT_EQ(triage->ItemIndex(), c.triageIndex);
            if (c.triageIndex == 1) {
                EXPECT_EQ(triage->button(1)->text(), QStringLiteral("II -  Naranja"));
            }
            EXPECT_FALSE(fd::find<QWidget>(&f, "dbFechaAut")->isEnabled());
            EXPECT_FALSE(fd::find<QWidget>(&f, "dbNumeroNit")->isEnabled());
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
        vista->Close();
    }
    EXPECT_TRUE(calls("THospital.ActualizarAutorizacion").isEmpty());
}

TEST_F(NoticeTest, TheProfessionalFollowsTheDiagnosesAndPrecedesTheTriage)
{
    notice({}, kConsultaCols, {kConsulta});
    editar("acEditar", [&](TfrmBase& f) {
        EXPECT_EQ(captionsOfRequestPage(f),
                  (QStringList{"Fecha / Hora :", "Paciente * :", "Aseguradora :", "e-Mail :", "Motivo Consulta :",
                               "Causa Ext. Consulta :", "Diagnóstico Principal :", "Dx. Relacionado 1 :",
                               "Dx. Relacionado 2 :", "Dx. Relacionado 3 :", "Profesional :", "Valoracón Triage :"}));
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
}

TEST_F(NoticeTest, ATriageMustBeChosenBeforeTheNoticeIsSaved)
{
    notice({.prioridad = 0}, kConsultaCols, {kConsulta}, "");
    reply("THospital.ActualizarAutorizacion", lista({fila(12, 1)}));
    editar("acEditar", [&](TfrmBase& f) {
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts().last(), QStringLiteral("No se ha especificado la valoración del Triage"));
        EXPECT_TRUE(f.isVisible());
        fd::find<RadioGroup>(&f, "rgPrioridad")->button(4)->click();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_EQ(calls("THospital.ActualizarAutorizacion").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(lastParams("THospital.ActualizarAutorizacion").contains("Operacion=1"));
    EXPECT_EQ(savedRecord("THospital.ActualizarAutorizacion").value("Prioridad").toInt(), 5);
    EXPECT_EQ(savedRecord("THospital.ActualizarAutorizacion").value("CausaExt").toString(), QStringLiteral("13"));
    EXPECT_EQ(fd::tableRows(calls("THospital.ActualizarAutorizacion").last().param("Detalle")).size(), 1);
}

// An insurer its box refused stays in the record when the user goes on; the save refuses
// it again instead of sending the notice to it.
TEST_F(NoticeTest, AnInsurerRefusedWhenItsBoxWasLeftIsRefusedAgainOnSaving)
{
    notice({}, kConsultaCols, {kConsulta});
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {{9, "EPS SUSPENDIDA", "SU"}}));
    reply("THospital.ActualizarAutorizacion", lista({fila(12, 1)}));
    const QString refused = QStringLiteral("La entidad Aseguradora especificada no se encuentra Activa");
    editar("acEditar", [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("dbCodigoFdo"), QStringLiteral("EPS09")), refused);
        fd::focus(fd::find<QWidget>(&f, "dbJustifica"));   // the user goes on to another box
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts().last(), refused);
        EXPECT_TRUE(f.isVisible());
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_TRUE(calls("THospital.ActualizarAutorizacion").isEmpty());
}

TEST_F(NoticeTest, AnAnnulmentAsksInTheCaptionAndSendsTheAnnulment)
{
    notice({}, kConsultaCols, {kConsulta});
    reply("THospital.AnularAutorizacion", lista({fila(12, 1, "AN")}));
    editar("acAnular", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Anular Ingreso a Urgencias?"));
        for (const char* control : {"dbCodigoFdo", "dbEMail", "dbJustifica", "rgPrioridad", "dbDiagnostPpal"})
            EXPECT_FALSE(fd::find<QWidget>(&f, QLatin1String(control))->isEnabled()) << control;
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_EQ(calls("THospital.AnularAutorizacion").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(lastParams("THospital.AnularAutorizacion").contains("Operacion=2"));
    EXPECT_EQ(datos(vista)->RecordCount(), 0);
}

// An annulment answered without the record still takes its row off the list.
TEST_F(NoticeTest, AnAnnulmentAnsweredWithoutTheRecordStillLeavesTheList)
{
    notice({}, kConsultaCols, {kConsulta});
    reply("THospital.AnularAutorizacion", Reply().value("Mensaje", "OK"));
    editar("acAnular", [&](TfrmBase& f) { fd::clickButton(&f, QStringLiteral("btAceptar")); });
    ASSERT_EQ(calls("THospital.AnularAutorizacion").size(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(datos(vista)->RecordCount(), 0);
}

TEST_F(NoticeTest, WithoutTheRightOnNoticesItIsOnlyShown)
{
    permisosDe("INSURERAUTHORIZATIONSAIU", "RUN=S");
    notice({}, kConsultaCols, {kConsulta});
    editar("acEditar", [&](TfrmBase& f) {
        EXPECT_FALSE(fd::find<QWidget>(&f, "btAceptar")->isEnabled());
        EXPECT_FALSE(fd::find<QWidget>(&f, "dbCodigoFdo")->isEnabled());
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    EXPECT_TRUE(calls("THospital.ActualizarAutorizacion").isEmpty());
}

} // namespace
} // namespace authorizations
