// The clinical road of an admission: from the desk to its hub, the admission record
// docked read-only, the professional taking the patient to fill the consultation the
// server names, and the hub hearing of it; the discharge order from the hub's bar.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include <QPointer>

namespace padm {
namespace {

class ClinicalRoad : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,MED=S,TRG=S"));
        picklists::stayOpen(QStringLiteral("TfrmClinicalHistoryFormsCons"));
        reply("THospital.getIngresos", ingresos({{{"IngresoId", 1520}, {"HistoriaId", 12}, {"NombreBen", "ANA PEREZ"},
                                                  {"Estado", "AC"}, {"TipoSerId", "U"}, {"TipoSerOt", "U"},
                                                  {"HoraEnt", dateTime(2024, 3, 1, 7, 30)}}}));
        // The hub's first event is the admission record.
        QList<QVariantMap> eventos = {
            evento(1, 0, 1, "Registro Paciente", dateTime(2024, 3, 1, 7, 30),
                   {{"bplFile", "PATIENTADMISSION.BPL"}, {"ClassForm", "TfrmPatientAdmissionEdit"}}),
        };
        reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventos));
        reply("THospital.getIngresoParam",
              ingresoParam({{{"IngresoId", 1520}, {"HistoriaId", 12}, {"TipoDoc", "CC"}, {"NumeroNit", "52123456"},
                             {"NombreBen", "ANA PEREZ"}, {"SexoMF", "F"}, {"FechaNac", dateTime(1990, 5, 10)},
                             {"TipoSerId", "U"}, {"FechaEnt", dateTime(2024, 3, 1)}, {"HoraEnt", dateTime(2024, 3, 1, 7, 30)},
                             {"TipoAtenId", "C"}, {"MedicoId", 40}, {"Motivo", "DOLOR ABDOMINAL INTENSO"},
                             {"SinTriage", "S"}, {"Triage", 0}, {"ConsultaId", 0}, {"Estado", "AC"}}},
                           dateTime(2024, 3, 1, 9, 0)));
    }
};

TEST_F(ClinicalRoad, FromTheDeskToTheConsultationTheServerNames)
{
    TfrmBase* list = open(QStringLiteral("TfrmPatientAdmissionView"));
    ASSERT_TRUE(dataset(list, "tbIngresos")->Locate(QStringLiteral("IngresoId"), 1520));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
    const auto* hubRequest = request(QStringLiteral("TfrmPatientAdmissionIngr"));
    ASSERT_NE(hubRequest, nullptr);
    EXPECT_EQ(hubRequest->params, QStringList{"IngresoId=1520"});
    QPointer<TfrmBase> hub = hubRequest->form;
    ASSERT_FALSE(hub.isNull()) << s(messages.texts().join('\n'));

    // The admission record, docked read-only.
    TfrmBase* record = docked(hub);
    ASSERT_NE(record, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(record->objectName(), QStringLiteral("frmPatientAdmissionEdit"));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionEdit")),
              (QStringList{"IngresoId=1520", "NovedadId=1", "Operacion=6", "HistoriaId=12"}));
    auto* link = at<LinkLabel>(record, "lbConsultaUrg");
    EXPECT_TRUE(link->isVisibleTo(at<QWidget>(record, "tsMotivo")));
    EXPECT_FALSE(at<LinkLabel>(record, "lbConsultaHosp")->isVisibleTo(at<QWidget>(record, "tsMotivo")));

    // Another professional has the patient: the question first, and No sends nothing.
    const QString question = QStringLiteral("El paciente se encuentra actualmente bajo responsabilidad de otro "
                                            "Profesional. Confirma diligenciar la consulta médica cambiando el "
                                            "responsable del paciente?");
    messages.answerDialog(mrNo);
    fd::click(link);
    fd::processEvents();
    EXPECT_EQ(messages.lastText(), question);
    EXPECT_TRUE(calls("THospital.AsignarMedicoUrgencia").isEmpty());
    EXPECT_EQ(request(QStringLiteral("TfrmClinicalHistoryFormsCons")), nullptr);

    reply("THospital.AsignarMedicoUrgencia",
          Reply().table("result", {"bplFile:S40", "ClassForm:S60"},
                        {{"CLINICALHISTORYFORMS.BPL", "TfrmClinicalHistoryFormsCons"}}));
    messages.answerDialog(mrYes);
    fd::click(link);
    fd::processEvents();
    EXPECT_EQ(lastParams("THospital.AsignarMedicoUrgencia"), (QStringList{"IngresoId=1520", "UsuarioId=15"}));
    const auto* consulta = request(QStringLiteral("TfrmClinicalHistoryFormsCons"));
    ASSERT_NE(consulta, nullptr);
    EXPECT_EQ(consulta->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(consulta->sameForm);
    EXPECT_EQ(consulta->library, QStringLiteral("CLINICALHISTORYFORMS.BPL"));
    EXPECT_EQ(consulta->params, (QStringList{"IngresoId=1520", "Operacion=0"}));
    EXPECT_TRUE(consulta->hasFinish);

    // Its callback is the hub's: a saved consultation refreshes the hub.
    QList<QVariantMap> eventos = {
        evento(1, 0, 1, "Registro Paciente", dateTime(2024, 3, 1, 7, 30),
               {{"bplFile", "PATIENTADMISSION.BPL"}, {"ClassForm", "TfrmPatientAdmissionEdit"}}),
        evento(70, 0, 2, "Consulta de Urgencias", dateTime(2024, 3, 1, 9, 5)),
    };
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso({{"ConsultaId", 70}}), {{1, "URGENCIAS"}}, eventos));
    picklists::scriptResults(QStringLiteral("TfrmClinicalHistoryFormsCons"),
                             {picklists::ResultLine::value(QStringLiteral("Operacion=0")),
                              picklists::ResultLine::table(QStringLiteral("Novedad"), {"NovedadId:I"}, {{70}})});
    const int loads = int(calls("THospital.getIngresoDetalle").size());
    ASSERT_TRUE(picklists::answerNow(consulta->form));
    fd::processEvents();
    EXPECT_EQ(int(calls("THospital.getIngresoDetalle").size()), loads + 1);
    EXPECT_EQ(tree(hub)->focusedNode()->Data.toInt(), 70);
}

TEST_F(ClinicalRoad, TheLinksFollowTheServiceTriageAndConsultation)
{
    struct Case {
        const char* tipo;
        const char* sinTriage;
        int triage;
        int consulta;
        const char* rights;
        bool urgencias, hospital, ambulatoria;
    } cases[] = {
        {"U", "S", 0, 0, "RUN=S,MED=S", true, false, false},
        {"U", "N", 0, 0, "RUN=S,MED=S", false, false, false},
        {"U", "N", 3, 0, "RUN=S,MED=S", true, false, false},
        {"U", "S", 0, 70, "RUN=S,MED=S", false, false, false},
        {"H", "S", 0, 0, "RUN=S,MED=S", false, true, false},
        {"A", "S", 0, 0, "RUN=S,MES=S", false, true, true},
        {"H", "S", 0, 0, "RUN=S", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tipo) + c.sinTriage + std::to_string(c.triage) + " " + c.rights);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        reply("THospital.getIngresoParam",
              ingresoParam({{{"IngresoId", 1520}, {"HistoriaId", 12}, {"NombreBen", "ANA PEREZ"}, {"TipoSerId", c.tipo},
                             {"SinTriage", c.sinTriage}, {"Triage", c.triage}, {"ConsultaId", c.consulta},
                             {"TipoAtenId", "C"}, {"Estado", "AC"}}},
                           dateTime(2024, 3, 1, 9, 0)));
        TfrmBase* record = openRecord({"IngresoId=1520", "Operacion=6"});
        auto shown = [&](const char* name) { return !at<QWidget>(record, name)->isHidden(); };
        EXPECT_EQ(shown("lbConsultaUrg"), c.urgencias);
        EXPECT_EQ(shown("lbConsultaHosp"), c.hospital);
        EXPECT_EQ(shown("lbConsultaAmb"), c.ambulatoria);
        record->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(ClinicalRoad, TheAmbulatoryLinkTakesTheUnattendedPatientWithoutAsking)
{
    reply("THospital.getIngresoParam",
          ingresoParam({{{"IngresoId", 1520}, {"HistoriaId", 12}, {"NombreBen", "ANA PEREZ"}, {"TipoSerId", "A"},
                         {"MedicoId", 0}, {"ConsultaId", 0}, {"TipoAtenId", "C"}, {"Estado", "AC"}}},
                       dateTime(2024, 3, 1, 9, 0)));
    reply("THospital.AsignarMedicoUrgencia", Reply().table("result", {"bplFile:S40", "ClassForm:S60"}, {}));
    reply("THospital.getParamsFormConsulta", formParams(hubIngreso({{"TipoSerId", "A"}}), {}, dateTime(2024, 3, 1, 9, 0)));
    reply("THospital.getProgramaPyPIngreso", Reply().table("result", {"Finalidad:S2"}, {}));
    reply("THospital.getIngresoData", datosForm({}));
    reply("THospital.getHistoriaData", datosForm({}));
    TfrmBase* record = openRecord({"IngresoId=1520", "Operacion=6"});
    fd::click(at<LinkLabel>(record, "lbConsultaAmb"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.AsignarMedicoUrgencia"), (QStringList{"IngresoId=1520", "UsuarioId=15"}));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionCons")), (QStringList{"IngresoId=1520", "Operacion=0"}));
}

TEST_F(ClinicalRoad, TheHubOpensTheDischargeOrderWithItsCallback)
{
    reply("THospital.getParamsFormSalida", formParams(hubIngreso(), {}, dateTime(2024, 3, 1, 9, 0)));
    reply("THospital.getIngresoData", datosForm({{"diagnosticoppal", "K35"}, {"tipodiagnostico", "2"},
                                                 {"finalidadconsulta", "10"}, {"causaextconsulta", "13"}}));
    TfrmBase* hub = openHub();
    ASSERT_TRUE(fd::trigger(hub, QStringLiteral("acOrdenSalida")));
    const auto* order = request(QStringLiteral("TfrmPatientAdmissionSald"));
    ASSERT_NE(order, nullptr);
    EXPECT_TRUE(order->sameForm);
    EXPECT_TRUE(order->hasFinish);
    EXPECT_EQ(order->params, (QStringList{"Operacion=0", "IngresoId=1520"}));
    ASSERT_FALSE(order->form.isNull()) << s(messages.texts().join('\n'));

    // Saved, the hub reloads and shows the new order.
    QList<QVariantMap> eventos = {
        evento(1, 0, 1, "Registro Paciente", dateTime(2024, 3, 1, 7, 30),
               {{"bplFile", "PATIENTADMISSION.BPL"}, {"ClassForm", "TfrmPatientAdmissionEdit"}}),
        evento(601, 0, 3, "Orden de Salida", dateTime(2024, 3, 1, 9, 0),
               {{"bplFile", "PATIENTADMISSION.BPL"}, {"ClassForm", "TfrmPatientAdmissionSald"}}),
    };
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso({{"Estado", "SU"}}), {{1, "URGENCIAS"}}, eventos));
    reply("THospital.guardarNovedadSalida", novedadGuardada(601, 3));
    reply("THospital.getParamsFormSalida",
          formParams(hubIngreso({{"Estado", "SU"}}), {registro(601, 15, dateTime(2024, 3, 1, 9, 0))}, dateTime(2024, 3, 1, 9, 0)));
    reply("THospital.getNovedadDataForm", datosForm({{"diagnosticosal", "K35"}}));
    EXPECT_EQ(choose(order->form, "CondicionSalida", QStringLiteral("1")), QString());
    EXPECT_EQ(accept(order->form), QString());
    fd::processEvents();
    EXPECT_EQ(tree(hub)->focusedNode()->Data.toInt(), 601);
    ASSERT_NE(docked(hub), nullptr);
    EXPECT_EQ(docked(hub)->objectName(), QStringLiteral("frmPatientAdmissionSald"));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionSald")),
              (QStringList{"Operacion=6", "NovedadId=601", "IngresoId=1520", "HistoriaId=12"}));
}

} // namespace
} // namespace padm
