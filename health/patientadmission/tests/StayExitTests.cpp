// The exits from hospitalization, the observation room and intensive care: a new exit
// started by its stay order (the order's event and the hub's callback), pre-filled with
// the server time and the admission's recorded diagnoses; the checks of the exit's and
// the death's times; the justification shown for a move on to hospitalization; a
// recorded exit docked read-only, modified again and printed.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include <QAction>
#include <QPointer>
#include <QStackedWidget>

namespace padm {
namespace stay_exit_tests {

const QString kSHsp = QStringLiteral("TfrmPatientAdmissionSHsp");
const QString kSObs = QStringLiteral("TfrmPatientAdmissionSObs");
const QString kSUci = QStringLiteral("TfrmPatientAdmissionSUci");

// One stay's exit as the tests tell it apart.
struct Stay {
    QString cls;
    const char* caption;
    const char* open;
    const char* save;
    const char* formId;
    const char* report;
    QStringList destinos;
    bool justification;
};

const Stay kStays[] = {
    {kSHsp, "Salida de Hospitalización", "THospital.getParamsFormHospitaliza", "THospital.guardarSalidaHospitaliza", "17",
     "PATIENTADMISSIONSHSP", {"Alta de Urgencias", "Remitido a Otro Nivel"}, false},
    {kSObs, "Salida de Observación", "THospital.getParamsFormObservacion", "THospital.guardarSalidaObservacion", "17",
     "PATIENTADMISSIONSOBS", {"Alta de Urgencias", "Remitido a Otro Nivel", "Remitido a Hospitalización"}, true},
    {kSUci, "Salida de U. C. I.", "THospital.getParamsFormObservacion", "THospital.guardarSalidaUci", "166",
     "PATIENTADMISSIONSUCI", {"Alta de U.C.I.", "Remitido a Otro Nivel", "Remitido a Hospitalización"}, true},
};

class StayExit : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
        for (const Stay& stay : kStays) {
            reply(QString::fromLatin1(stay.open), formParams(hubIngreso(), {}, dateTime(2024, 3, 1, 9, 0)));
            reply(QString::fromLatin1(stay.save), novedadGuardada(901, 40));
        }
        reply("THospital.getIngresoData",
              datosForm({{"diagnosticoppal", "K35"}, {"nomdiagnosticoppal", "APENDICITIS AGUDA"},
                         {"diagnosticorel1", "R10"}, {"nomdiagnosticorel1", "DOLOR ABDOMINAL"}, {"tipodiagnostico", "2"},
                         {"finalidadconsulta", "10"}, {"causaextconsulta", "13"}}));
        reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {{"INFARTO AGUDO", 0}}));
        reply("THospital.getNovedadDataForm", datosForm({}));
        reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    }
    // The opening call of every stay with that admission and record.
    void replyParams(const QVariantMap& ingreso, const QList<QVariantMap>& novedad, int tiempoEvl = 0)
    {
        for (const Stay& stay : kStays)
            reply(QString::fromLatin1(stay.open), formParams(ingreso, novedad, dateTime(2024, 3, 1, 9, 0), tiempoEvl));
    }
    // A new exit as the stay order opens it: its own event 701 as NovedadIn.
    TfrmBase* openNew(const QString& cls)
    {
        TfrmBase* f = open(cls, {"IngresoId=1520", "NovedadIn=701", "Operacion=0"});
        EXPECT_NE(f, nullptr) << s(messages.texts().join('\n'));
        return f;
    }
    static void exitAt(TfrmBase* f, const QDateTime& when)
    {
        at<DateEdit>(f, "FechaSalida")->setEditValue(naive::dateTime(when.date()));
        at<TimeEdit>(f, "FechaSalidaHora")->setEditValue(naive::timeOnly(when.time()));
    }
    static void deathAt(TfrmBase* f, const QDateTime& when)
    {
        at<DateEdit>(f, "FechaDefuncion")->setEditValue(naive::dateTime(when.date()));
        at<TimeEdit>(f, "FechaDefuncionHora")->setEditValue(naive::timeOnly(when.time()));
    }
    // Every required choice of a pre-filled new exit made: the patient leaves alive.
    static void complete(TfrmBase* f)
    {
        EXPECT_EQ(choose(f, "DestinoSalida", QStringLiteral("1")), QString());
        EXPECT_EQ(choose(f, "CondicionSalida", QStringLiteral("1")), QString());
    }
    static bool shown(TfrmBase* f, const char* name) { return at<QWidget>(f, name)->isVisibleTo(f); }
};

TEST_F(StayExit, TheOrderStartsANewExitThatGoesBackToTheHub)
{
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventosDemo()));
    TfrmBase* hub = openHub();
    ASSERT_NE(hub, nullptr) << s(messages.texts().join('\n'));
    for (const Stay& stay : kStays) {
        SCOPED_TRACE(s(stay.cls));
        // The stay order's exit action: the order's event, a new record, the hub's callback.
        StringList lines{QStringLiteral("IngresoId=1520"), QStringLiteral("NovedadIn=701"), QStringLiteral("Operacion=0")};
        hub->OpenNewForm(QString::fromLatin1(kLibrary), stay.cls, &lines, [](QObject*, StringList&) {}, true);
        ASSERT_NE(request(stay.cls), nullptr);
        QPointer<TfrmBase> f = request(stay.cls)->form;
        ASSERT_FALSE(f.isNull()) << s(messages.texts().join('\n'));
        EXPECT_EQ(f->Caption(), QString::fromUtf8(stay.caption));
        EXPECT_EQ(lastParams(QString::fromLatin1(stay.open)), (QStringList{"IngresoId=1520", "NovedadId=0"}));
        EXPECT_EQ(lastParams("THospital.getIngresoData"), QStringList{"IngresoId=1520"});
        EXPECT_EQ(at<DateEdit>(f, "FechaSalida")->Date().date(), QDate(2024, 3, 1));
        EXPECT_EQ(at<TimeEdit>(f, "FechaSalidaHora")->Time(), QTime(9, 0));
        // The stay order's diagnoses.
        EXPECT_EQ(valueOf(f, "DiagnosticoSal"), QStringLiteral("K35"));
        EXPECT_EQ(at<Label>(f, "NomDiagnosticoSal")->text(), QStringLiteral("APENDICITIS AGUDA"));
        EXPECT_EQ(valueOf(f, "DiagnosticoSal1"), QStringLiteral("R10"));
        EXPECT_EQ(at<Label>(f, "NomDiagnosticoSal1")->text(), QStringLiteral("DOLOR ABDOMINAL"));
        EXPECT_EQ(valueOf(f, "TipoDiagnosticoSal"), QStringLiteral("2"));
        EXPECT_EQ(valueOf(f, "FinalidadConsulta"), QStringLiteral("10"));
        EXPECT_EQ(valueOf(f, "CausaExtConsulta"), QStringLiteral("13"));
        EXPECT_EQ(items(f, "DestinoSalida"), stay.destinos);
        EXPECT_EQ(items(f, "CondicionSalida"), (QStringList{"Vivo (a)", "Paciente Fallecido"}));
        EXPECT_TRUE(shown(f, "pnAceptar"));
        EXPECT_FALSE(shown(f, "pnMenu"));

        complete(f);
        EXPECT_EQ(accept(f), QString());
        const StandInRequest r = calls(QString::fromLatin1(stay.save)).last();
        EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "Operacion", "FormId", "DatosForm"}));
        EXPECT_EQ(r.param(QStringLiteral("IngresoId")), QStringLiteral("1520"));
        EXPECT_EQ(r.param(QStringLiteral("NovedadId")), QStringLiteral("0"));
        EXPECT_EQ(r.param(QStringLiteral("NovedadIn")), QStringLiteral("701"));
        EXPECT_EQ(r.param(QStringLiteral("Operacion")), QStringLiteral("0"));
        EXPECT_EQ(r.param(QStringLiteral("FormId")), QString::fromLatin1(stay.formId));
        const QString datos = r.param(QStringLiteral("DatosForm"));
        for (const char* part : {"diagnosticosal", "K35", "destinosalida", "condicionsalida", "fechasalida", "01/03/2024"})
            EXPECT_TRUE(datos.contains(QString::fromLatin1(part))) << part << " in " << s(datos);
        fd::processEvents();
        EXPECT_TRUE(f.isNull());
        EXPECT_TRUE(request(stay.cls)->finished);
        EXPECT_EQ(request(stay.cls)->results, (QStringList{"Operacion=0", "Novedad"}));
    }
}

TEST_F(StayExit, WithoutRecordedDiagnosesTheBoxesStartEmpty)
{
    reply("THospital.getIngresoData", datosForm({}));
    TfrmBase* f = openNew(kSObs);
    for (const char* box : {"DiagnosticoSal", "DiagnosticoSal1", "DiagnosticoSal2", "DiagnosticoSal3", "TipoDiagnosticoSal"})
        EXPECT_EQ(valueOf(f, box), QString()) << box;
    EXPECT_EQ(at<Label>(f, "NomDiagnosticoSal")->text(), QString());
}

TEST_F(StayExit, TheRequiredChoicesInOrderKeepWhatWasTyped)
{
    reply("THospital.getIngresoData", datosForm({}));
    TfrmBase* f = openNew(kSHsp);
    // Each step gives what the previous refusal asked for.
    struct Step {
        const char* control;
        const char* value;
        const char* refused;   // the message of the save after the step; "" = saved
    } steps[] = {
        {nullptr, nullptr, "No se ha especificado la Finalidad de la Consulta"},
        {"FinalidadConsulta", "10", "No se ha especificado la Causa Externa de la Consulta"},
        {"CausaExtConsulta", "13", "No se ha especificado el diagnóstico de Salida"},
        {"DiagnosticoSal", "I21", "No se ha especificado el tipo de Diagnóstico"},
        {"TipoDiagnosticoSal", "1", "No se ha especificado el destino del Paciente"},
        {"DestinoSalida", "2", "No se ha especificado la condición de Salida"},
        {"CondicionSalida", "1", ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.refused);
        if (step.control) {
            const QString value = QString::fromLatin1(step.value);
            const QString shownBy = QString::fromLatin1(step.control) == QLatin1String("DiagnosticoSal")
                                        ? typeInto(f, step.control, value)
                                        : choose(f, step.control, value);
            EXPECT_EQ(shownBy, QString());
        }
        EXPECT_EQ(s(accept(f)), step.refused);
        if (*step.refused) {
            EXPECT_TRUE(calls("THospital.guardarSalidaHospitaliza").isEmpty());
            EXPECT_TRUE(f->isVisible());
        }
    }
    EXPECT_EQ(lastParams("THospital.getDiagnostico"), QStringList{"Diagnostico=I21"});
    EXPECT_EQ(calls("THospital.guardarSalidaHospitaliza").size(), 1);
}

TEST_F(StayExit, TheExitAndTheDeathAreBetweenTheEntryAndTwelveHoursAfterTheServerTime)
{
    // The entry: 1 March 07:30; the server: 1 March 09:00.
    struct Case {
        const char* what;
        QDateTime exit;
        QDateTime death;   // invalid: alive
        const char* cause;
        const char* refused;   // "" = saved
    } cases[] = {
        {"the exit at the entry", dateTime(2024, 3, 1, 7, 30), {}, "", ""},
        {"a minute before the entry", dateTime(2024, 3, 1, 7, 29),
         {}, "", "La Fecha de Salida no puede ser inferior a la fecha del ingreso"},
        {"twelve hours after the server", dateTime(2024, 3, 1, 21, 0), {}, "", ""},
        {"and a minute", dateTime(2024, 3, 1, 21, 1), {}, "", "La Fecha de Salida no puede ser superior a la fecha Actual"},
        {"a death an hour after the entry", dateTime(2024, 3, 1, 9, 0), dateTime(2024, 3, 1, 8, 30), "I21", ""},
        {"a death a minute before the entry", dateTime(2024, 3, 1, 9, 0), dateTime(2024, 3, 1, 7, 29), "I21",
         "La fecha de defunción esta fuera del rango permitido"},
        {"a death past the server's twelve hours", dateTime(2024, 3, 1, 9, 0), dateTime(2024, 3, 1, 21, 1), "I21",
         "La fecha de defunción no puede ser superior a la fecha actual"},
        {"a death without its date", dateTime(2024, 3, 1, 9, 0), QDateTime(), "I21",
         "No se ha especificado la fecha de Defunción"},
        {"a death without its cause", dateTime(2024, 3, 1, 9, 0), dateTime(2024, 3, 1, 8, 30), "",
         "No se ha especificado la Causa de la Muerte"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype saves = calls("THospital.guardarSalidaObservacion").size();
        QPointer<TfrmBase> f = openNew(kSObs);
        exitAt(f, c.exit);
        complete(f);
        const bool dies = c.death.isValid() || *c.cause;
        if (dies) {
            EXPECT_EQ(choose(f, "CondicionSalida", QStringLiteral("2")), QString());
            EXPECT_EQ(at<QStackedWidget>(f, "nbCondicion")->currentIndex(), 2);
            if (c.death.isValid())
                deathAt(f, c.death);
            if (*c.cause)
                EXPECT_EQ(typeInto(f, "CausaMuerte", QString::fromLatin1(c.cause)), QString());
        }
        EXPECT_EQ(s(accept(f)), c.refused);
        const bool saved = !*c.refused;
        EXPECT_EQ(calls("THospital.guardarSalidaObservacion").size(), saves + (saved ? 1 : 0));
        if (!saved) {
            // Nothing typed is lost.
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(at<TimeEdit>(f, "FechaSalidaHora")->Time(), c.exit.time());
            EXPECT_EQ(valueOf(f, "CausaMuerte"), QString::fromLatin1(c.cause));
            f->Close(mrCancel);
        }
        fd::processEvents();
    }
}

TEST_F(StayExit, TheConditionShowsItsDetailsAndTheCauseOfDeathIsChecked)
{
    TfrmBase* f = openNew(kSUci);
    auto* notebook = at<QStackedWidget>(f, "nbCondicion");
    EXPECT_EQ(notebook->currentIndex(), 0);
    const struct {
        const char* value;
        int page;
    } pages[] = {{"1", 1}, {"2", 2}, {"1", 1}};
    for (const auto& p : pages) {
        EXPECT_EQ(choose(f, "CondicionSalida", QString::fromLatin1(p.value)), QString());
        EXPECT_EQ(notebook->currentIndex(), p.page) << p.value;
    }
    // The exit's diagnoses offer their list as typed; the cause of death does not.
    EXPECT_NE(at<LookupComboBox>(f, "DiagnosticoSal")->Properties().ListSource, nullptr);
    EXPECT_NE(at<LookupComboBox>(f, "DiagnosticoSal3")->Properties().ListSource, nullptr);
    EXPECT_EQ(at<LookupComboBox>(f, "CausaMuerte")->Properties().ListSource, nullptr);
    EXPECT_EQ(choose(f, "CondicionSalida", QStringLiteral("2")), QString());
    EXPECT_EQ(typeInto(f, "CausaMuerte", QStringLiteral("I21")), QString());
    EXPECT_EQ(lastParams("THospital.getDiagnostico"), QStringList{"Diagnostico=I21"});
    EXPECT_EQ(at<Label>(f, "NomCausaMuerte")->text(), QStringLiteral("INFARTO AGUDO"));
    reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {}));
    EXPECT_EQ(typeInto(f, "CausaMuerte", QStringLiteral("X999")),
              QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    EXPECT_EQ(at<Label>(f, "NomCausaMuerte")->text(), QString());
    // The marks of a living patient are stored as SI / NO.
    EXPECT_EQ(choose(f, "CondicionSalida", QStringLiteral("1")), QString());
    at<CheckBox>(f, "SalidaFugado")->setChecked(true);
    EXPECT_EQ(valueOf(f, "SalidaFugado"), QStringLiteral("SI"));
    EXPECT_EQ(valueOf(f, "SalidaDiscapacitado"), QStringLiteral("NO"));
}

// A death taken back before saving leaves nothing of it in the exit, and a cause refused
// while it was typed no longer stops the save from a page no longer shown.
TEST_F(StayExit, ADeathTakenBackLeavesNoDeathInTheExit)
{
    for (const Stay& stay : kStays) {
        SCOPED_TRACE(s(stay.cls));
        TfrmBase* f = openNew(stay.cls);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(choose(f, "DestinoSalida", QStringLiteral("1")), QString());
        EXPECT_EQ(choose(f, "CondicionSalida", QStringLiteral("2")), QString());
        deathAt(f, dateTime(2024, 3, 1, 8, 0));
        EXPECT_EQ(typeInto(f, "CertificadoDef", QStringLiteral("A123")), QString());
        reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {}));
        EXPECT_EQ(typeInto(f, "CausaMuerte", QStringLiteral("Q99")),
            QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
        reply("THospital.getDiagnostico",
            Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {{"APENDICITIS AGUDA", 0}}));
        EXPECT_EQ(choose(f, "CondicionSalida", QStringLiteral("1")), QString());
        const int saves = int(calls(QString::fromLatin1(stay.save)).size());
        EXPECT_EQ(s(accept(f)), "");
        ASSERT_EQ(int(calls(QString::fromLatin1(stay.save)).size()), saves + 1);
        // Nothing of the death is sent.
        for (const QVariantMap& row :
            formdriver::tableRows(calls(QString::fromLatin1(stay.save)).last().param(QStringLiteral("DatosForm"))))
            if (row.value("NombreVar").toString().contains(QStringLiteral("muerte"))
                || row.value("NombreVar").toString().contains(QStringLiteral("defuncion"))
                || row.value("NombreVar").toString() == QLatin1String("certificadodef"))
                EXPECT_EQ(row.value("ValorStr").toString(), QString()) << s(row.value("NombreVar").toString());
        fd::processEvents();
    }
}

TEST_F(StayExit, TheJustificationShowsWhileThePatientGoesOnToHospitalization)
{
    for (const Stay& stay : kStays) {
        SCOPED_TRACE(s(stay.cls));
        TfrmBase* f = openNew(stay.cls);
        EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("JustificacionHosp")) != nullptr, stay.justification);
        if (!stay.justification) {
            f->Close(mrCancel);
            fd::processEvents();
            continue;
        }
        EXPECT_FALSE(shown(f, "JustificacionHosp"));
        const struct {
            const char* destino;
            bool justification;
        } steps[] = {{"3", true}, {"1", false}, {"3", true}, {"2", false}};
        for (const auto& step : steps) {
            EXPECT_EQ(choose(f, "DestinoSalida", QString::fromLatin1(step.destino)), QString());
            EXPECT_EQ(shown(f, "JustificacionHosp"), step.justification) << step.destino;
            EXPECT_EQ(shown(f, "lbJustificacionHosp"), step.justification) << step.destino;
        }
        // Never required.
        EXPECT_EQ(choose(f, "DestinoSalida", QStringLiteral("3")), QString());
        EXPECT_EQ(choose(f, "CondicionSalida", QStringLiteral("1")), QString());
        EXPECT_EQ(accept(f), QString());
        fd::processEvents();
    }
}

TEST_F(StayExit, TheHubDocksARecordedExitReadOnly)
{
    reply("THospital.getNovedadDataForm",
          datosForm({{"diagnosticosal", "K35"}, {"destinosalida", "3"}, {"condicionsalida", "2"},
                     {"justificacionhosp", "REQUIERE CIRUGIA"}, {"causamuerte", "I21"}}));
    replyParams(hubIngreso(), {registro(902, 15, dateTime(2024, 3, 1, 8, 40))});
    QList<QVariantMap> eventos = eventosDemo();
    eventos << evento(902, 0, 40, "Salida de Observación", dateTime(2024, 3, 1, 8, 40),
                      {{"bplFile", QString::fromLatin1(kLibrary)}, {"ClassForm", kSObs}});
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventos));
    TfrmBase* hub = openHub();
    ASSERT_NE(hub, nullptr) << s(messages.texts().join('\n'));
    chooseNode(hub, QStringLiteral("Salida de Observación"));
    TfrmBase* f = docked(hub);
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(f->Caption(), QStringLiteral("Salida de Observación"));
    EXPECT_EQ(request(kSObs)->params, (QStringList{"IngresoId=1520", "NovedadId=902", "Operacion=6", "HistoriaId=12"}));
    EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=902"}));
    EXPECT_EQ(valueOf(f, "DiagnosticoSal"), QStringLiteral("K35"));
    EXPECT_FALSE(shown(f, "pnAceptar"));
    EXPECT_TRUE(shown(f, "pnMenu"));
    EXPECT_FALSE(at<TabSheet>(f, "tsAtencion")->TabVisible());
    EXPECT_TRUE(at<LookupComboBox>(f, "DiagnosticoSal")->isReadOnly());
    // The saved destination and condition show their details.
    EXPECT_TRUE(shown(f, "JustificacionHosp"));
    EXPECT_EQ(at<QStackedWidget>(f, "nbCondicion")->currentIndex(), 2);
}

TEST_F(StayExit, ModifyingFollowsTheAdmissionAndTheExitBeingOpen)
{
    struct Case {
        const char* rights;
        const char* admission;
        const char* exit;
        bool modify;
    } cases[] = {
        {"RUN=S,MED=S", "AC", "AC", true},  {"RUN=S,MED=S", "SU", "AC", false}, {"RUN=S,MED=S", "CE", "AC", false},
        {"RUN=S,MED=S", "AC", "CE", false}, {"RUN=S", "AC", "AC", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.admission + " " + c.exit);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        replyParams(hubIngreso({{"Estado", c.admission}}), {registro(902, 40, dateTime(2024, 3, 1, 8, 40), {{"Estado", c.exit}})});
        // A closed admission still opens in the mode asked.
        TfrmBase* f = open(kSHsp, {"IngresoId=1520", "NovedadId=902", "Operacion=6"});
        ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
        EXPECT_EQ(enabled(f, "acEditar"), c.modify);
        EXPECT_TRUE(enabled(f, "acImprimir"));
        f->Close(mrCancel);
        fd::processEvents();
    }

    // Another professional's exit: no ownership check; the copy sends no order's event.
    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    reply("THospital.getNovedadDataForm",
          datosForm({{"diagnosticosal", "K35"}, {"tipodiagnosticosal", "1"}, {"finalidadconsulta", "10"},
                     {"causaextconsulta", "13"}, {"destinosalida", "1"}, {"condicionsalida", "1"},
                     {"fechasalida", "01/03/2024"}, {"fechasalidahora", "08:30"}}));
    replyParams(hubIngreso(), {registro(902, 40, dateTime(2024, 3, 1, 8, 40))}, 60);
    TfrmBase* f = open(kSHsp, {"IngresoId=1520", "NovedadId=902", "Operacion=6"});
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    ASSERT_TRUE(fd::trigger(f, QStringLiteral("acEditar")));
    const auto& copy = shell->requests().last();
    EXPECT_EQ(copy.className, kSHsp);
    EXPECT_EQ(copy.params, (QStringList{"IngresoId=1520", "NovedadId=902", "Operacion=1"}));
    ASSERT_FALSE(copy.form.isNull()) << s(messages.texts().join('\n'));
    EXPECT_EQ(valueOf(copy.form, "DiagnosticoSal"), QStringLiteral("K35"));
    EXPECT_EQ(s(accept(copy.form)), "");
    ASSERT_FALSE(calls("THospital.guardarSalidaHospitaliza").isEmpty());
    const StandInRequest r = calls("THospital.guardarSalidaHospitaliza").last();
    EXPECT_EQ(r.param(QStringLiteral("NovedadId")), QStringLiteral("902"));
    EXPECT_EQ(r.param(QStringLiteral("NovedadIn")), QStringLiteral("0"));
    EXPECT_EQ(r.param(QStringLiteral("Operacion")), QStringLiteral("1"));
}

TEST_F(StayExit, AnExpiredEditTimeRefusesTheModification)
{
    // Registered at 07:40 with 60 minutes to modify it; the server says 09:00.
    replyParams(hubIngreso(), {registro(902, 15, dateTime(2024, 3, 1, 7, 40))}, 60);
    const struct {
        QString cls;
        const char* message;
    } cases[] = {
        {kSHsp, "No se permite modificar La Salida de Hospitalizacion después de 60 min(s) de registrada"},
        {kSObs, "No se permite modificar La Salida de Observación después de 60 min(s) de registrada"},
        {kSUci, "No se permite modificar La Salida de U.C.I. después de 60 min(s) de registrada"},
    };
    for (const auto& c : cases) {
        QString error;
        try {
            open(c.cls, {"IngresoId=1520", "NovedadId=902", "Operacion=1"});
        } catch (const AppError& e) {
            error = e.message();
        }
        EXPECT_EQ(s(error), c.message);
    }
}

TEST_F(StayExit, ARefusedSaveKeepsTheExitOpenWithItsValues)
{
    server.on(QStringLiteral("THospital.guardarSalidaUci"), StandInReply::exception(QStringLiteral("Orden sin salida pendiente")));
    QPointer<TfrmBase> f = openNew(kSUci);
    complete(f);
    EXPECT_EQ(choose(f, "DestinoSalida", QStringLiteral("3")), QString());
    EXPECT_EQ(typeInto(f, "JustificacionHosp", QStringLiteral("PASA A PISO")), QString());
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: Orden sin salida pendiente"));
    fd::processEvents();
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(valueOf(f, "JustificacionHosp"), QStringLiteral("PASA A PISO"));
    EXPECT_EQ(valueOf(f, "DestinoSalida"), QStringLiteral("3"));
    EXPECT_EQ(results(kSUci), QStringList{});
}

TEST_F(StayExit, TheExitPrintsWithItsStaysDesign)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    // Each exit has its own design: the observation order's, which binds the order's entry
    // and authorization, would refuse an exit's record.
    for (const Stay& stay : kStays)
        ASSERT_FALSE(shipDesign(QStringLiteral("PatientAdmission"), QString::fromLatin1(stay.report)).isEmpty());
    ASSERT_FALSE(shipDesign(QStringLiteral("PatientAdmission"), QStringLiteral("PATIENTADMISSIONOBSV")).isEmpty());
    reply("THospital.getNovedadDataForm", datosForm({{"diagnosticosal", "K35"}}));
    replyParams(hubIngreso(), {registro(902, 15, dateTime(2024, 3, 1, 8, 40))});
    for (const Stay& stay : kStays) {
        SCOPED_TRACE(s(stay.cls));
        TfrmBase* f = open(stay.cls, {"IngresoId=1520", "NovedadId=902", "Operacion=6"});
        ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
        EXPECT_EQ(at<QAction>(f, "acImprimir")->text(), QStringLiteral("Imprimir Orden"));
        EXPECT_EQ(at<QAction>(f, "acEditar")->text(), QStringLiteral("Modificar Orden"));
        const size_t before = ui.entries.size();
        ASSERT_TRUE(fd::trigger(f, QStringLiteral("acPreliminar")));
        ASSERT_EQ(ui.entries.size(), before + 1) << s(messages.texts().join('\n'));
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(stay.report));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
        EXPECT_EQ(lastParams("THospital.getNovedadImpr"), QStringList{});
        EXPECT_GE(ui.entries.back().pages, 1);   // its own design, shipped
        f->Close(mrCancel);
        fd::processEvents();
    }
    report::ReportUi::setInstance(nullptr);
    // Without "DSG" the design is off.
    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    TfrmBase* f = open(kSUci, {"IngresoId=1520", "NovedadId=902", "Operacion=6"});
    EXPECT_FALSE(enabled(f, "acDiseno"));
    EXPECT_TRUE(enabled(f, "acPreliminar"));
}

} // namespace stay_exit_tests
} // namespace padm
