// The episode hub: the tree of each current service, the form docked for each node (a
// server-named event form only when it is one), and the refresh after a form the hub
// opened saves, modifies or deletes an event.
#include "framework/formfoundation/FormHost.h"
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/widgets/PageControl.h"

#include <QPointer>

namespace padm {
namespace {

class EpisodeHub : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        picklists::stayOpen(QString::fromLatin1(kEventProbe));
        reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventosDemo()));
    }
    // The parameter lines of the latest opening of a class.
    static QStringList opened(const char* cls)
    {
        const QList<QStringList> all = picklists::openings(QString::fromLatin1(cls));
        return all.isEmpty() ? QStringList() : all.last();
    }
};

QStringList tail()
{
    return {"Seguridad del Paciente [-2:0]", "  Riesgo de Caidas [26:0]", "  Escala de Braden  [27:0]",
            "  Valoración Seguridad [28:0]", "  Eventos Adversos [29:0]", "  Barthel & LawtonBrody [35:0]",
            "  Escala de Aldrete [36:0]", "  Escala de Karnofsky [37:0]", "Anotaciones [-2:0]",
            "  Notas de Enfermeria [7:0]", "  Notas Historia Clínica [19:0]", "  Notas Fisioterapia [30:0]",
            "  Notas Administrativas [8:0]", "  Cuidado Estándar Enfermeria [32:0]", "Archivos Adjuntos [3:0]"};
}

TEST_F(EpisodeHub, TheTreeOfEachCurrentService)
{
    const QStringList episodio = {"URGENCIAS [-1:1]",           "  Consulta Médica [0:101]", "    Nivel 2 [0:106]",
                                  "      Nivel 3 [0:107]",     "        Nivel 4 [0:108]"};
    const QStringList evoluciones = {"  Evoluciones Médicas [10:1]", "    Medicina interna [0:102]"};
    const QStringList intra = {"  Evoluciones Intrahospitalarias [11:1]", "  Evoluciones Fisioterapia [12:1]"};
    const QStringList actos = {"  Actos Quirúrgicos [23:0]", "    Plan de Manejo [0:103]", "      Acto Quirúrgico [0:104]"};
    const QStringList sangre = {"Transfusiones Sanguineas [-2:0]", "  Solicitud Reservas [33:0]",
                                "  Solicitud Transfusión [34:0]", "  Transfusiones Sanguineas [18:0]"};
    const QStringList admonInicio = {"Administración [-2:0]", "  Medicamentos [4:0]", "  Ayudas Diagnósticas [5:0]",
                                     "    Hemograma [0:105]", "  Procedimientos [6:0]"};
    struct Case {
        const char* servicio;
        QStringList outline;
    };
    const Case cases[] = {
        {"U", episodio + evoluciones + intra + QStringList{" [-2:0]"} + admonInicio + actos
                  + QStringList{"  Inter Consultas [9:0]", "  Signos Vitales [15:0]", "  Monitoreo Respiratorio [25:0]",
                                "  Admón Oxígeno [16:0]", "  Control Líquidos [17:0]", "  Hoja de Neurología [20:0]",
                                "  Sabana [24:0]"}
                  + sangre + tail()},
        {"E", episodio + evoluciones + intra + QStringList{" [-2:0]"} + admonInicio + actos
                  + QStringList{"  Signos Vitales [15:0]"} + tail()},
        {"A", episodio
                  + QStringList{"  Descripción Quirúrgica [23:0]", "    Plan de Manejo [0:103]",
                                "      Acto Quirúrgico [0:104]"}
                  + evoluciones
                  + QStringList{" [-2:0]", "Administración [-2:0]", "  Medicamentos [4:0]", "  Signos Vitales [15:0]",
                                "  Control Líquidos [17:0]", "  Inter Consultas [9:0]", "Transfusiones Sanguineas [-2:0]",
                                "  Solicitud Reservas [33:0]", "  Solicitud Transfusión [34:0]",
                                "  Transfusiones Sanguineas [18:0]"}
                  + tail()},
        {"C", episodio + evoluciones + intra + QStringList{" [-2:0]"} + tail()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.servicio);
        reply("THospital.getIngresoDetalle",
              ingresoDetalle(hubIngreso({{"TipoSerOt", c.servicio}}), {{1, "URGENCIAS"}}, eventosDemo()));
        TfrmBase* hub = openHub();
        const QStringList got = outline(hub);
        EXPECT_EQ(got, c.outline) << s(got.join('\n'));
        hub->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(EpisodeHub, OpensTheFirstEventInViewModeWithTheFourLines)
{
    TfrmBase* hub = openHub();
    const QList<StandInRequest> loads = calls("THospital.getIngresoDetalle");
    ASSERT_EQ(loads.size(), 1);
    EXPECT_EQ(loads[0].paramLines(), QStringList{"IngresoId=1520"});
    EXPECT_EQ(hub->Caption(), QStringLiteral("Ingreso 1520"));
    EXPECT_EQ(at<Label>(hub, "lbPaciente")->text(), QStringLiteral("ANA PEREZ (CC-52123456)"));
    EXPECT_EQ(tree(hub)->focusedNode()->Data.toInt(), 101);
    EXPECT_EQ(opened(kEventProbe), (QStringList{"IngresoId=1520", "NovedadId=101", "Operacion=6", "HistoriaId=12"}));
    EXPECT_EQ(request(QString::fromLatin1(kEventProbe))->library, QStringLiteral("CLINICALEVENTS.BPL"));
    ASSERT_NE(docked(hub), nullptr);
    EXPECT_TRUE(at<QWidget>(hub, "pcFormas")->isVisibleTo(hub));
    // The node's who: the professional and the specialty.
    EXPECT_EQ(at<Label>(hub, "lbDetalle")->text(), QStringLiteral("DR LUIS PEREZ\rMEDICINA GENERAL"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(EpisodeHub, DockingOnlyWhatTheNodeNamesAndOnlyEventForms)
{
    QList<QVariantMap> eventos = eventosDemo();
    eventos << evento(110, 0, 5, "Sin módulo", dateTime(2024, 3, 1, 11, 0), {{"ClassForm", "TfrmNoExiste"}})
            << evento(111, 0, 5, "Lista", dateTime(2024, 3, 1, 11, 5),
                      {{"bplFile", "PATIENTADMISSION.BPL"}, {"ClassForm", "TfrmPatientAdmissionView"}});
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventos));
    TfrmBase* hub = openHub();
    const int made = int(shell->requests().size());

    // The node docked now: nothing is made again.
    chooseNode(hub, QStringLiteral("Consulta Médica"));
    EXPECT_EQ(int(shell->requests().size()), made);

    // A class no module has: the loader's message, and the area left empty.
    QPointer<TfrmBase> first = docked(hub);
    chooseNode(hub, QStringLiteral("Sin módulo"));
    EXPECT_TRUE(messages.lastText() == FormUnavailable::plainMessage()) << s(messages.lastText());
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(docked(hub), nullptr);

    // A class that is no clinical event form is refused the same way, before it asks anything.
    messages.clear();
    chooseNode(hub, QStringLiteral("Lista"));
    EXPECT_EQ(messages.texts(), QStringList{FormUnavailable::plainMessage()});
    EXPECT_TRUE(calls("THospital.getIngresos").isEmpty());
    EXPECT_EQ(docked(hub), nullptr);

    // Fixed folders dock the module's lists and other modules' forms.
    chooseNode(hub, QStringLiteral("Procedimientos"));
    EXPECT_EQ(params(QStringLiteral("TfrmPatientAdmissionAydx")), (QStringList{"IngresoId=1520", "TipoOrden=C"}));
    chooseNode(hub, QStringLiteral("Riesgo de Caidas"));
    EXPECT_EQ(opened("TfrmPatientSafetyFormsVRsg"), (QStringList{"IngresoId=1520", "AtencionId=0", "TipoNovId=0"}));
    EXPECT_EQ(request(QStringLiteral("TfrmPatientSafetyFormsVRsg"))->library, QStringLiteral("PATIENTSAFETYFORMS.BPL"));
    chooseNode(hub, QStringLiteral("Evoluciones Médicas"));
    ASSERT_NE(request(QStringLiteral("TfrmPatientAdmissionEvls")), nullptr);
    EXPECT_EQ(request(QStringLiteral("TfrmPatientAdmissionEvls"))->params,
              (QStringList{"IngresoId=1520", "AtencionId=1", "FormId=10"}));
    EXPECT_EQ(docked(hub), request(QStringLiteral("TfrmPatientAdmissionEvls"))->form.data());
    chooseNode(hub, QStringLiteral("Notas Administrativas"));
    ASSERT_NE(request(QStringLiteral("TfrmPatientAdmissionNots")), nullptr);
    EXPECT_EQ(request(QStringLiteral("TfrmPatientAdmissionNots"))->params,
              (QStringList{"IngresoId=1520", "AtencionId=0", "TipoNovId=8"}));
    EXPECT_EQ(docked(hub), request(QStringLiteral("TfrmPatientAdmissionNots"))->form.data());
    EXPECT_EQ(lastParams("THospital.getNotasIngreso"), (QStringList{"IngresoId=1520", "TipoNovId=8", "NovedadId=0"}));
}

TEST_F(EpisodeHub, AFirstEventWhoseFormCannotLoadLeavesTheHubOpen)
{
    QList<QVariantMap> eventos = eventosDemo();
    eventos[0].insert("ClassForm", "TfrmNoExiste");
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventos));
    TfrmBase* hub = openHub();
    EXPECT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.lastText() == FormUnavailable::plainMessage()) << s(messages.lastText());
    EXPECT_EQ(docked(hub), nullptr);
    chooseNode(hub, QStringLiteral("Nivel 2"));
    EXPECT_EQ(opened(kEventProbe).value(1), QStringLiteral("NovedadId=106"));
}

TEST_F(EpisodeHub, TheDockedFormGoesBeforeTheNextOneAsksTheServer)
{
    QList<QVariantMap> eventos = {
        evento(101, 0, 2, "Consulta Médica", dateTime(2024, 3, 1, 8, 10),
               {{"bplFile", "PATIENTADMISSION.BPL"}, {"ClassForm", "TfrmPatientAdmissionCons"}}),
        evento(120, 0, 3, "Orden de Salida", dateTime(2024, 3, 1, 12, 0),
               {{"bplFile", "PATIENTADMISSION.BPL"}, {"ClassForm", "TfrmPatientAdmissionSald"}}),
    };
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventos));
    reply("THospital.getParamsFormConsulta",
          formParams(hubIngreso(), {registro(101, 15, dateTime(2024, 3, 1, 8, 10))}, dateTime(2024, 3, 1, 9, 0)));
    reply("THospital.getNovedadDataConsulta", datosForm({{"diagnosticoppal", "A09"}}));
    reply("THospital.getParamsFormSalida",
          formParams(hubIngreso(), {registro(120, 15, dateTime(2024, 3, 1, 12, 0))}, dateTime(2024, 3, 1, 9, 0)));
    reply("THospital.getNovedadDataForm", datosForm({{"diagnosticosal", "A09"}}));
    TfrmBase* hub = openHub();
    QPointer<TfrmBase> consulta = docked(hub);
    ASSERT_NE(consulta, nullptr);
    EXPECT_EQ(consulta->objectName(), QStringLiteral("frmPatientAdmissionCons"));
    int requestsWhenFreed = -1;
    QObject::connect(consulta, &QObject::destroyed, [&] { requestsWhenFreed = int(server.requests().size()); });

    chooseNode(hub, QStringLiteral("Orden de Salida"));
    ASSERT_GE(requestsWhenFreed, 0);
    const QList<StandInRequest> all = server.requests();
    int opening = -1;
    for (int i = 0; i < all.size(); ++i)
        if (all[i].classMethod() == QLatin1String("THospital.getParamsFormSalida"))
            opening = i;
    EXPECT_GE(opening, requestsWhenFreed);
    ASSERT_NE(docked(hub), nullptr);
    EXPECT_EQ(docked(hub)->objectName(), QStringLiteral("frmPatientAdmissionSald"));
}

TEST_F(EpisodeHub, AnAddedEventReloadsOnceAfterTheFormHasClosedAndOpensIt)
{
    TfrmBase* hub = openHub();
    picklists::stayOpen(QStringLiteral("TfrmClinicalHistoryFormsHlab"));
    picklists::scriptResults(QStringLiteral("TfrmClinicalHistoryFormsHlab"),
                             {picklists::ResultLine::value(QStringLiteral("Operacion=0")),
                              picklists::ResultLine::value(QStringLiteral("HojaGasto=S")),
                              picklists::ResultLine::table(QStringLiteral("Novedad"), {"NovedadId:I", "TipoNovId:I"},
                                                           {{99, 23}})});
    // A stacked form the hub opened with its callback.
    ASSERT_TRUE(fd::trigger(hub, QStringLiteral("acResultadosLab")));
    fd::processEvents();
    const auto* stacked = request(QStringLiteral("TfrmClinicalHistoryFormsHlab"));
    ASSERT_NE(stacked, nullptr);
    EXPECT_TRUE(stacked->sameForm);
    EXPECT_EQ(stacked->params, QStringList{"HistoriaId=12"});

    QList<QVariantMap> eventos = eventosDemo();
    eventos << evento(99, 0, 23, "Acto Nuevo", dateTime(2024, 3, 1, 12, 0));
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventos));
    const int loads = int(calls("THospital.getIngresoDetalle").size());
    ASSERT_TRUE(picklists::answerNow(stacked->form));
    EXPECT_EQ(int(calls("THospital.getIngresoDetalle").size()), loads);   // nothing while it closes
    fd::processEvents();
    EXPECT_EQ(int(calls("THospital.getIngresoDetalle").size()), loads + 1);
    EXPECT_EQ(tree(hub)->focusedNode()->Data.toInt(), 99);
    const QStringList lines = opened(kEventProbe);
    EXPECT_TRUE(lines.contains(QStringLiteral("HojaGasto=S"))) << s(lines.join(','));
    for (const char* l : {"IngresoId=1520", "NovedadId=99", "Operacion=6", "HistoriaId=12"})
        EXPECT_TRUE(lines.contains(QString::fromLatin1(l))) << l;
    EXPECT_EQ(lines.size(), 5);
}

TEST_F(EpisodeHub, AModifiedEventIsFocusedWithoutReloading)
{
    TfrmBase* hub = openHub();
    picklists::scriptResults(QStringLiteral("TfrmClinicalHistoryFormsHlab"),
                             {picklists::ResultLine::value(QStringLiteral("Operacion=1")),
                              picklists::ResultLine::table(QStringLiteral("Novedad"), {"NovedadId:I"}, {{102}})});
    ASSERT_TRUE(fd::trigger(hub, QStringLiteral("acResultadosLab")));
    fd::processEvents();
    EXPECT_EQ(calls("THospital.getIngresoDetalle").size(), 1);
    EXPECT_EQ(tree(hub)->focusedNode()->Data.toInt(), 102);
    EXPECT_EQ(opened(kEventProbe).value(1), QStringLiteral("NovedadId=102"));
}

TEST_F(EpisodeHub, AnEventDeletedByItsDockedFormReloadsAndOpensTheFirstEvent)
{
    TfrmBase* hub = openHub();
    QPointer<TfrmBase> first = docked(hub);
    ASSERT_NE(first, nullptr);
    picklists::scriptResults(QString::fromLatin1(kEventProbe),
                             {picklists::ResultLine::value(QStringLiteral("Operacion=2")),
                              picklists::ResultLine::table(QStringLiteral("Novedad"), {"NovedadId:I"}, {{101}})});
    QList<QVariantMap> eventos = eventosDemo();
    eventos.removeFirst();
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventos));
    ASSERT_TRUE(picklists::answerNow(first));
    fd::processEvents();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(calls("THospital.getIngresoDetalle").size(), 2);
    // Without the consultation the first event is the surgical act's plan.
    EXPECT_EQ(tree(hub)->focusedNode()->Data.toInt(), 103);
    ASSERT_NE(docked(hub), nullptr);
    EXPECT_EQ(opened(kEventProbe).value(1), QStringLiteral("NovedadId=103"));
    hub->Close(mrCancel);
    fd::processEvents();
}

TEST_F(EpisodeHub, AFormClosingWithoutAnEventRefreshesNothing)
{
    TfrmBase* hub = openHub();
    picklists::script(QStringLiteral("TfrmClinicalHistoryFormsHlab"), {QStringLiteral("Operacion=0")});
    ASSERT_TRUE(fd::trigger(hub, QStringLiteral("acResultadosLab")));
    fd::processEvents();
    EXPECT_EQ(calls("THospital.getIngresoDetalle").size(), 1);
    EXPECT_EQ(tree(hub)->focusedNode()->Data.toInt(), 101);
}

TEST_F(EpisodeHub, TheDischargeOrderNeedsMedAndAnOpenAdmission)
{
    struct Case {
        const char* rights;
        const char* estado;
        bool enabled;
    } cases[] = {
        {"RUN=S,MED=S", "AC", true},
        {"RUN=S,MED=S", "SU", false},
        {"RUN=S", "AC", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.estado);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // past the rights cache
        reply("THospital.getIngresoDetalle",
              ingresoDetalle(hubIngreso({{"Estado", c.estado}}), {{1, "URGENCIAS"}}, eventosDemo()));
        TfrmBase* hub = openHub();
        EXPECT_EQ(enabled(hub, "acOrdenSalida"), c.enabled);
        hub->Close(mrCancel);
        fd::processEvents();
    }
}

} // namespace
} // namespace padm
