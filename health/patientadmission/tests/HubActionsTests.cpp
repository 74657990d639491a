// The episode hub's bars: the new records they open (orders by Tag, stay orders, formats
// existing or new, the consent picked first, the referral from a docked event, the
// discharge instructions docked), the enabling table over the admission and the rights,
// the menus by service and the elapsed-care clock.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/rtl/ClockTimer.h"

#include <QPointer>
#include <QToolBar>
#include <QToolButton>

namespace padm {
namespace {

class HubActions : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        for (const char* cls :
             {"TfrmPatientAdmissionEpic", "TfrmClinicalRecordFormsExam", "TfrmHealthSettingsCInf",
              "TfrmPatientStatementCInf", "TfrmClinicalRecordFormsRems", "TfrmMorbidityFormsIncM",
              "TfrmSpecialtyRecordFormsCDis", "TfrmPatientAdmissionObsv", "TfrmPatientAdmissionHosp",
              "TfrmPatientAdmissionTUci", "TfrmPatientAdmissionPart", "TfrmPatientStatementRies",
              "TfrmDentalFormsFluo"})
            installOnce(cls);
        permisos(QStringLiteral("RUN=S,MED=S,PLN=S,AMD=S"));
        hubWith({{"ConsultaId", 5}});
    }
    void hubWith(const QVariantMap& more, const QList<QVariantMap>& eventos = eventosDemo())
    {
        reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(more), {{1, "URGENCIAS"}}, eventos));
    }
    void closeHub(TfrmBase* hub)
    {
        hub->Close(mrCancel);
        fd::processEvents();
    }
    static bool buttonShown(QObject* hub, const char* name)
    {
        auto* bar = at<QToolBar>(hub, "bmAtencion");
        auto* button = at<QToolButton>(hub, name);
        for (QAction* a : bar->actions())
            if (bar->widgetForAction(a) == button)
                return a->isVisible();
        return false;
    }
};

TEST_F(HubActions, TheOrderActionsOpenTheManagementPlanWithTheKindOfTheirTag)
{
    TfrmBase* hub = openHub();
    const struct {
        const char* action;
        const char* tipo;
    } cases[] = {{"acFormulaMedica", "F"}, {"acOrdenMateriales", "M"}, {"acActoQuirurgico", "Q"}, {"acPlanManejo", "P"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_TRUE(run(hub, QString::fromLatin1(c.action)));
        const auto* r = request(QStringLiteral("TfrmPatientAdmissionOrdn"));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->params, (QStringList{"Operacion=0", "IngresoId=1520", QStringLiteral("TipoOrden=") + c.tipo}));
        EXPECT_TRUE(r->sameForm);
        EXPECT_TRUE(r->hasFinish);
        EXPECT_EQ(r->library, QStringLiteral("PATIENTADMISSION.BPL"));
    }
}

TEST_F(HubActions, StayOrdersAndFormatsOpenStackedWithTheHubsCallback)
{
    TfrmBase* hub = openHub();
    const struct {
        const char* action;
        const char* cls;
        const char* library;
        QStringList lines;
    } cases[] = {
        {"acObservacion", "TfrmPatientAdmissionObsv", "PATIENTADMISSION.BPL", {"Operacion=0", "IngresoId=1520"}},
        {"acUci", "TfrmPatientAdmissionTUci", "PATIENTADMISSION.BPL", {"Operacion=0", "IngresoId=1520"}},
        {"acSalaParto", "TfrmPatientAdmissionPart", "PATIENTADMISSION.BPL", {"Operacion=0", "IngresoId=1520"}},
        {"acIncapacidad", "TfrmMorbidityFormsIncM", "MORBIDITYFORMS.BPL", {"Operacion=0", "IngresoId=1520"}},
        {"acDiscapacidad", "TfrmSpecialtyRecordFormsCDis", "SPECIALTYRECORDFORMS.BPL", {"Operacion=0", "IngresoId=1520"}},
        {"acRiesgoCaidas", "TfrmPatientStatementRies", "PATIENTSTATEMENT.BPL", {"IngresoId=1520", "Operacion=0"}},
        {"acOdontologia", "TfrmDentalFormsFluo", "DENTALFORMS.BPL", {"IngresoId=1520", "Operacion=0"}},
        {"acResultadosLab", "TfrmClinicalHistoryFormsHlab", "CLINICALHISTORYFORMS.BPL", {"HistoriaId=12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        ASSERT_TRUE(run(hub, QString::fromLatin1(c.action)));
        const auto* r = request(QString::fromLatin1(c.cls));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->params, c.lines);
        EXPECT_EQ(r->library, QString::fromLatin1(c.library));
        EXPECT_TRUE(r->sameForm);
        EXPECT_TRUE(r->hasFinish);
    }
}

TEST_F(HubActions, TheEnablingTableOverTheAdmissionAndTheRights)
{
    const QStringList all = {"acPlanManejo",   "acActoQuirurgico", "acFormulaMedica", "acOrdenMateriales",
                             "acObservacion",  "acHospitalizacion", "acUci",          "acSalaParto",
                             "acOrdenSalida",  "acSalidaSinValorar", "acEpicrisis",   "acIncapacidad",
                             "acResultadoAyudas", "acInstrucciones", "acConsentimiento", "acRiesgoCaidas"};
    QList<QVariantMap> conParto = eventosDemo();
    conParto << evento(130, 0, 24, "Sala de Parto", dateTime(2024, 3, 1, 11, 0));
    struct Case {
        const char* what;
        const char* rights;
        QVariantMap row;
        QList<QVariantMap> eventos;
        QStringList enabled;
    } cases[] = {
        {"seen emergency, every right", "RUN=S,MED=S,PLN=S,AMD=S", {{"ConsultaId", 5}}, eventosDemo(),
         {"acPlanManejo", "acActoQuirurgico", "acFormulaMedica", "acOrdenMateriales", "acObservacion",
          "acHospitalizacion", "acUci", "acSalaParto", "acOrdenSalida", "acIncapacidad", "acInstrucciones",
          "acConsentimiento", "acRiesgoCaidas"}},
        // The leave stays enabled without "MED" and then does nothing.
        {"PLN without MED", "RUN=S,PLN=S", {{"ConsultaId", 5}}, eventosDemo(),
         {"acPlanManejo", "acActoQuirurgico", "acIncapacidad", "acInstrucciones", "acConsentimiento",
          "acRiesgoCaidas"}},
        {"neither PLN nor MED", "RUN=S,AMD=S", {{"ConsultaId", 5}}, eventosDemo(),
         {"acOrdenMateriales", "acIncapacidad", "acInstrucciones", "acConsentimiento", "acRiesgoCaidas"}},
        // Not seen yet: a plan only with a surgical act on record, exit without assessment.
        {"emergency not seen", "RUN=S,MED=S,PLN=S,AMD=S", {{"ConsultaId", 0}}, eventosDemo(),
         {"acPlanManejo", "acOrdenSalida", "acSalidaSinValorar", "acInstrucciones", "acConsentimiento",
          "acRiesgoCaidas"}},
        {"delivery room already", "RUN=S,MED=S,PLN=S,AMD=S", {{"ConsultaId", 5}}, conParto,
         {"acPlanManejo", "acActoQuirurgico", "acFormulaMedica", "acOrdenMateriales", "acObservacion",
          "acHospitalizacion", "acUci", "acOrdenSalida", "acIncapacidad", "acInstrucciones", "acConsentimiento",
          "acRiesgoCaidas"}},
        {"male, hospitalized", "RUN=S,MED=S,PLN=S,AMD=S", {{"ConsultaId", 5}, {"SexoMF", "M"}, {"TipoSerOt", "H"}},
         eventosDemo(),
         {"acPlanManejo", "acActoQuirurgico", "acFormulaMedica", "acOrdenMateriales", "acUci", "acOrdenSalida",
          "acIncapacidad", "acInstrucciones", "acConsentimiento", "acRiesgoCaidas"}},
        {"exit ordered", "RUN=S,MED=S,PLN=S,AMD=S", {{"ConsultaId", 5}, {"Estado", "SU"}}, eventosDemo(),
         {"acOrdenMateriales", "acEpicrisis", "acIncapacidad", "acInstrucciones"}},
        {"closed, programme", "RUN=S,MED=S,PLN=S,AMD=S", {{"ConsultaId", 5}, {"Estado", "CE"}, {"ProgPyPId", 3}},
         eventosDemo(), {"acEpicrisis", "acIncapacidad"}},
        {"open, programme", "RUN=S,MED=S", {{"ConsultaId", 5}, {"ProgPyPId", 3}, {"TipoSerOt", "C"}}, eventosDemo(),
         {"acPlanManejo", "acActoQuirurgico", "acFormulaMedica", "acOrdenSalida", "acIncapacidad",
          "acResultadoAyudas", "acInstrucciones", "acConsentimiento", "acRiesgoCaidas"}},
        {"closed, consultation service", "RUN=S,MED=S", {{"ConsultaId", 5}, {"Estado", "CE"}, {"TipoSerId", "C"}},
         eventosDemo(), {"acIncapacidad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // past the rights cache
        hubWith(c.row, c.eventos);
        TfrmBase* hub = openHub();
        QStringList got;
        for (const QString& name : all)
            if (enabled(hub, name))
                got << name;
        EXPECT_EQ(got, c.enabled) << s(got.join(','));
        closeHub(hub);
    }

    // A withheld action does nothing, even where its rule leaves it enabled.
    permisos(QStringLiteral("RUN=S"));
    clock.advanceSecs(120);
    hubWith({{"ConsultaId", 5}});
    TfrmBase* hub = openHub();
    EXPECT_TRUE(run(hub, QStringLiteral("acIncapacidad")));
    EXPECT_EQ(request(QStringLiteral("TfrmMorbidityFormsIncM")), nullptr);
}

TEST_F(HubActions, TheMenusFitTheCurrentService)
{
    for (const char* servicio : {"A", "U"}) {
        SCOPED_TRACE(servicio);
        hubWith({{"ConsultaId", 5}, {"TipoSerOt", servicio}});
        TfrmBase* hub = openHub();
        const bool quirurgico = QLatin1String(servicio) == QLatin1String("A");
        EXPECT_EQ(buttonShown(hub, "btActividades"), quirurgico);
        EXPECT_EQ(buttonShown(hub, "btOrdenes"), !quirurgico);
        EXPECT_EQ(buttonShown(hub, "btFormatos"), !quirurgico);
        closeHub(hub);
    }
}

TEST_F(HubActions, FormatsOpenTheExistingRecordOrANewOne)
{
    struct Case {
        const char* action;
        const char* method;
        QStringList sent;
        const char* cls;
        QList<QVariantList> rows;
        QStringList lines;
    } cases[] = {
        {"acEpicrisis", "THospital.getNovedadEpicrisis", {"IngresoId=1520"}, "TfrmPatientAdmissionEpic", {{55}},
         {"IngresoId=1520", "NovedadId=55", "Operacion=1"}},
        {"acEpicrisis", "THospital.getNovedadEpicrisis", {"IngresoId=1520"}, "TfrmPatientAdmissionEpic", {},
         {"IngresoId=1520", "NovedadId=0", "Operacion=0"}},
        {"acResultadoAyudas", "THospital.getNovedadTipoNovedad", {"IngresoId=1520", "TipoNovId=7"},
         "TfrmClinicalRecordFormsExam", {{61}, {62}}, {"IngresoId=1520", "NovedadId=61", "Operacion=1"}},
        {"acResultadoAyudas", "THospital.getNovedadTipoNovedad", {"IngresoId=1520", "TipoNovId=7"},
         "TfrmClinicalRecordFormsExam", {}, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}},
    };
    hubWith({{"ConsultaId", 5}, {"Estado", "SU"}, {"ProgPyPId", 3}});
    TfrmBase* hub = openHub();
    // The diagnostic results ask for an open admission.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + std::to_string(c.rows.size()));
        reply(QString::fromLatin1(c.method), Reply().table("result", {"NovedadId:I"}, c.rows));
        if (QLatin1String(c.action) == QLatin1String("acResultadoAyudas")) {
            closeHub(hub);
            hubWith({{"ConsultaId", 5}, {"ProgPyPId", 3}});
            hub = openHub();
        }
        ASSERT_TRUE(run(hub, QString::fromLatin1(c.action)));
        EXPECT_EQ(lastParams(QString::fromLatin1(c.method)), c.sent);
        const auto* r = request(QString::fromLatin1(c.cls));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->params, c.lines);
        EXPECT_TRUE(r->sameForm);
        EXPECT_TRUE(r->hasFinish);
    }

    // A server error opens nothing.
    const int before = int(shell->requests().size());
    server.on(QStringLiteral("THospital.getNovedadTipoNovedad"), StandInReply::exception(QStringLiteral("sin conexión")));
    ASSERT_TRUE(run(hub, QStringLiteral("acResultadoAyudas")));
    EXPECT_TRUE(messages.lastText().contains(QStringLiteral("sin conexión"))) << s(messages.lastText());
    EXPECT_EQ(int(shell->requests().size()), before);
}

// The admission's epicrisis is modified only with the medical right, as its own
// "Modificar Epicrisis": without it the hub shows the recorded one read only, and a new
// one is still written.
TEST_F(HubActions, WithoutTheMedicalRightTheRecordedEpicrisisOpensReadOnly)
{
    struct Case {
        QList<QVariantList> rows;
        QStringList lines;
    } cases[] = {
        {{{55}}, {"IngresoId=1520", "NovedadId=55", "Operacion=6"}},
        {{}, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}},
    };
    permisos(QStringLiteral("RUN=S,AMD=S"));
    clock.advanceSecs(120);   // past the rights cache
    hubWith({{"ConsultaId", 5}, {"Estado", "SU"}});
    TfrmBase* hub = openHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows.size());
        reply(QStringLiteral("THospital.getNovedadEpicrisis"), Reply().table("result", {"NovedadId:I"}, c.rows));
        ASSERT_TRUE(run(hub, QStringLiteral("acEpicrisis")));
        const auto* r = request(QStringLiteral("TfrmPatientAdmissionEpic"));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->params, c.lines);
    }
}

TEST_F(HubActions, TheConsentFormOpensWithTheFormatPickedAndNothingWhenCancelled)
{
    TfrmBase* hub = openHub();
    picklists::script(QStringLiteral("TfrmHealthSettingsCInf"), {QStringLiteral("result=12")});
    ASSERT_TRUE(run(hub, QStringLiteral("acConsentimiento")));
    fd::processEvents();
    const auto* picker = request(QStringLiteral("TfrmHealthSettingsCInf"));
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->params, QStringList{"RETURN=SI"});
    EXPECT_TRUE(picker->form.isNull());
    const auto* consent = request(QStringLiteral("TfrmPatientStatementCInf"));
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(consent->params, (QStringList{"IngresoId=1520", "FormatoId=12"}));
    EXPECT_EQ(consent->library, QStringLiteral("PATIENTSTATEMENT.BPL"));
    EXPECT_FALSE(consent->hasFinish);

    const int openings = int(picklists::openings(QStringLiteral("TfrmPatientStatementCInf")).size());
    picklists::script(QStringLiteral("TfrmHealthSettingsCInf"), {});
    ASSERT_TRUE(run(hub, QStringLiteral("acConsentimiento")));
    fd::processEvents();
    EXPECT_TRUE(request(QStringLiteral("TfrmHealthSettingsCInf"))->form.isNull());
    EXPECT_EQ(int(picklists::openings(QStringLiteral("TfrmPatientStatementCInf")).size()), openings);
}

TEST_F(HubActions, TheReferralHangsFromTheDockedEventOfType4Only)
{
    TfrmBase* hub = openHub();
    // The consultation (type 2) is docked: no referral.
    EXPECT_FALSE(enabled(hub, "acReferencia"));
    chooseNode(hub, QStringLiteral("Acto Quirúrgico"));   // event 104, type 4
    ASSERT_TRUE(run(hub, QStringLiteral("acReferencia")));
    const auto* r = request(QStringLiteral("TfrmClinicalRecordFormsRems"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->params, (QStringList{"Operacion=0", "IngresoId=1520", "NovedadIn=104"}));
    EXPECT_EQ(r->library, QStringLiteral("CLINICALRECORDFORMS.BPL"));
    EXPECT_TRUE(r->hasFinish);

    chooseNode(hub, QStringLiteral("Medicina interna"));   // type 10
    EXPECT_FALSE(enabled(hub, "acReferencia"));
    const int openings = int(picklists::openings(QStringLiteral("TfrmClinicalRecordFormsRems")).size());
    action(hub, QStringLiteral("acReferencia"))->trigger();
    EXPECT_EQ(int(picklists::openings(QStringLiteral("TfrmClinicalRecordFormsRems")).size()), openings);
}

TEST_F(HubActions, DischargeInstructionsDockTheNotesAndKeepTheNode)
{
    TfrmBase* hub = openHub();
    TreeListNode* node = tree(hub)->focusedNode();
    ASSERT_TRUE(run(hub, QStringLiteral("acInstrucciones")));
    const auto* r = request(QStringLiteral("TfrmPatientAdmissionNots"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->params, (QStringList{"IngresoId=1520", "AtencionId=0", "TipoNovId=39"}));
    EXPECT_FALSE(r->hasFinish);
    EXPECT_EQ(tree(hub)->focusedNode(), node);
    EXPECT_EQ(docked(hub), r->form.data());
    // Choosing the node again brings its own form back.
    const int events = int(picklists::openings(QString::fromLatin1(kEventProbe)).size());
    chooseNode(hub, node->Caption());
    EXPECT_EQ(int(picklists::openings(QString::fromLatin1(kEventProbe)).size()), events + 1);
}

TEST_F(HubActions, TheClockOfAnOutpatientConsultation)
{
    const QDateTime ahora = clock.now();   // the server's time too
    struct Case {
        const char* what;
        QVariantMap row;
        QString first, later;
    } cases[] = {
        {"running", {{"TipoSerId", "E"}, {"FechaAtn", ahora.addSecs(-125)}}, "02':05\"", "02':35\""},
        {"closed", {{"TipoSerId", "E"}, {"Estado", "CE"}, {"FechaAtn", ahora.addSecs(-400)}, {"FechaSal", ahora.addSecs(-100)}},
         "05':00\"", "05':00\""},
        {"emergency", {{"TipoSerId", "U"}, {"FechaAtn", ahora.addSecs(-125)}}, "", ""},
        {"not seen", {{"TipoSerId", "E"}, {"ConsultaId", 0}, {"FechaAtn", ahora.addSecs(-125)}}, "", ""},
        {"past the hundred minutes", {{"TipoSerId", "E"}, {"FechaAtn", ahora.addSecs(-5995)}}, "99':55\"", "99':59\""},
        // A start after the server's time shows no negative minutes.
        {"starting later", {{"TipoSerId", "E"}, {"FechaAtn", ahora.addSecs(20)}}, "", "00':10\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QVariantMap row{{"ConsultaId", 5}, {"FechaSys", clock.now()}};
        for (auto it = c.row.begin(); it != c.row.end(); ++it)
            row.insert(it.key(), it.value());
        // Each case starts from the same server time.
        if (c.row.contains("FechaAtn"))
            row.insert("FechaAtn", c.row.value("FechaAtn").toDateTime().addSecs(ahora.secsTo(clock.now())));
        if (c.row.contains("FechaSal"))
            row.insert("FechaSal", c.row.value("FechaSal").toDateTime().addSecs(ahora.secsTo(clock.now())));
        hubWith(row);
        TfrmBase* hub = openHub();
        auto* label = at<Label>(hub, "lbTiempo");
        EXPECT_EQ(label->text(), c.first);
        clock.advanceSecs(30);
        EXPECT_EQ(label->text(), c.later);
        closeHub(hub);
    }
}

TEST_F(HubActions, AFormSavingAfterItsHubIsGoneReachesNothing)
{
    // A form of a module this process never loads, so that the double answers it (the
    // morbidity module, loaded by the demo tests, registers its real leave certificate).
    TfrmBase* hub = openHub();
    picklists::stayOpen(QStringLiteral("TfrmDentalFormsFluo"));
    picklists::scriptResults(QStringLiteral("TfrmDentalFormsFluo"),
                             {picklists::ResultLine::value(QStringLiteral("Operacion=0")),
                              picklists::ResultLine::table(QStringLiteral("Novedad"), {"NovedadId:I"}, {{150}})});
    ASSERT_TRUE(run(hub, QStringLiteral("acOdontologia")));
    QPointer<TfrmBase> leave = request(QStringLiteral("TfrmDentalFormsFluo"))->form;
    ASSERT_NE(leave, nullptr);
    closeHub(hub);
    const int loads = int(calls("THospital.getIngresoDetalle").size());
    // The form stays open on its own page, its opener gone.
    ASSERT_FALSE(leave.isNull());
    picklists::answerNow(leave);
    fd::processEvents();
    EXPECT_EQ(int(calls("THospital.getIngresoDetalle").size()), loads);
    picklists::stayOpen(QStringLiteral("TfrmDentalFormsFluo"), false);
}

TEST_F(HubActions, TheClockFollowsTheServersTimeNotTheWorkstations)
{
    // The workstation runs ten minutes ahead of the server.
    hubWith({{"ConsultaId", 5}, {"TipoSerId", "E"}, {"FechaSys", clock.now().addSecs(-600)},
             {"FechaAtn", clock.now().addSecs(-600 - 65)}});
    TfrmBase* hub = openHub();
    EXPECT_EQ(at<Label>(hub, "lbTiempo")->text(), QStringLiteral("01':05\""));
    clock.advanceSecs(1);
    EXPECT_EQ(at<Label>(hub, "lbTiempo")->text(), QStringLiteral("01':06\""));
}

} // namespace
} // namespace padm
