// The consultation, the care-event template's reference member: a new record's calls
// and pre-filling, the required fields, the save's parameters and results, the
// ownership and edit-time rules of a modification, the view mode's edit copy and
// co-responsibility, the diagnosis check and the print (the content's own rules, checks
// and calculators: ConsultationContentTests).
#include "health/patientadmission/tests/ConsultationFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SmallEditors.h"

#include <QFile>
#include <QPointer>
#include <QToolButton>

namespace padm {
namespace {

TEST_F(Consultation, ANewRecordOpensWithItsCallsAndThePreviousData)
{
    TfrmBase* cons = openCons({"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(sent(), (QStringList{"THospital.getParamsFormConsulta", "THospital.getProgramaPyPIngreso",
                                   "THospital.getIngresoData", "THospital.getHistoriaData"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormConsulta"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"), (QStringList{"IngresoId=1520", "NovedadId=0", "ItemId=0"}));
    EXPECT_EQ(lastParams("THospital.getHistoriaData"),
              (QStringList{"IngresoId=1520", "Formulario=TfrmPatientAdmissionCons"}));
    // The admission's diagnosis and the consultation's own defaults.
    EXPECT_EQ(at<LookupComboBox>(cons, "DiagnosticoPpal")->text(), QStringLiteral("R10"));
    EXPECT_EQ(at<Label>(cons, "NomDiagnosticoPpal")->text(), QStringLiteral("DOLOR ABDOMINAL"));
    EXPECT_EQ(at<ImageComboBox>(cons, "FinalidadConsulta")->editValue().toString(), QStringLiteral("10"));
    EXPECT_EQ(at<ImageComboBox>(cons, "CausaExtConsulta")->editValue().toString(), QStringLiteral("13"));
    EXPECT_EQ(text(dataset(cons, "tbFisico"), "Resultado"), QStringLiteral("NORMOCEFALO"));
    EXPECT_TRUE(at<QWidget>(cons, "pnAceptar")->isVisibleTo(cons));
    EXPECT_TRUE(at<QWidget>(cons, "mnHistoria")->isVisibleTo(cons));
    EXPECT_FALSE(at<QWidget>(cons, "pnMenu")->isVisibleTo(cons));
    EXPECT_FALSE(at<DateTimeEdit>(cons, "dbHoraAtn")->isEnabled());   // without "ACT"
    EXPECT_EQ(at<DateTimeEdit>(cons, "dbHoraAtn")->Value(), dateTime(2024, 3, 1, 9, 0));
    EXPECT_EQ(s(at<Label>(cons, "lbPaciente")->text()), "ANA PEREZ (CC-52123456)  Femenino DE 33A 9M");
}

TEST_F(Consultation, ANewRecordKeepsItsDraftUntilItIsSaved)
{
    const QString draft = folder.filePath(QStringLiteral("Recursos/DataForm_1520_2.xml"));
    TfrmBase* cons = openCons({"IngresoId=1520", "Operacion=0"});
    at<LookupComboBox>(cons, "DiagnosticoRel1")->setText(QStringLiteral("A09"));
    clock.advanceSecs(5);
    fd::processEvents();
    EXPECT_TRUE(QFile::exists(draft));
    cons->Close(mrCancel);
    fd::processEvents();
    EXPECT_TRUE(QFile::exists(draft));   // a cancel leaves it

    // The next new consultation of the admission takes it up over the pre-filled values.
    cons = openCons({"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(at<LookupComboBox>(cons, "DiagnosticoRel1")->text(), QStringLiteral("A09"));
    EXPECT_EQ(at<LookupComboBox>(cons, "DiagnosticoPpal")->text(), QStringLiteral("R10"));
    EXPECT_EQ(choose(cons, "TipoDiagnostico", QStringLiteral("2")), QString());
    completar(cons);
    EXPECT_EQ(accept(cons), QString());
    EXPECT_FALSE(QFile::exists(draft));   // the save deletes it

    cons = openCons({"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(at<LookupComboBox>(cons, "DiagnosticoRel1")->text(), QString());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(Consultation, AClosedAdmissionOpensInViewMode)
{
    replyParams(hubIngreso({{"Estado", "CE"}}), {registro(501, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadDataConsulta", datosForm({{"diagnosticoppal", "A09"}}));
    TfrmBase* cons = openCons({"IngresoId=1520", "NovedadId=501", "Operacion=0"});
    EXPECT_TRUE(calls("THospital.getProgramaPyPIngreso").isEmpty());
    EXPECT_EQ(lastParams("THospital.getNovedadDataConsulta"), (QStringList{"IngresoId=1520", "NovedadId=501"}));
    EXPECT_FALSE(at<QWidget>(cons, "pnAceptar")->isVisibleTo(cons));
    EXPECT_TRUE(at<QWidget>(cons, "pnMenu")->isVisibleTo(cons));
    EXPECT_TRUE(at<TabSheet>(cons, "tsAtencion")->TabVisible());
    EXPECT_EQ(at<LookupComboBox>(cons, "DiagnosticoPpal")->text(), QStringLiteral("A09"));
    EXPECT_TRUE(at<LookupComboBox>(cons, "DiagnosticoPpal")->isReadOnly());
}

TEST_F(Consultation, TheSaveSendsTheRecordAndHandsBackTheSavedRow)
{
    struct Case {
        const char* rights;
        bool act;
    } cases[] = {{"RUN=S,MED=S", false}, {"RUN=S,MED=S,ACT=S", true}};
    const QDateTime typed = dateTime(2024, 3, 1, 8, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // past the rights cache
        TfrmBase* cons = openCons({"IngresoId=1520", "Operacion=0"});
        EXPECT_EQ(at<DateTimeEdit>(cons, "dbHoraAtn")->isEnabled(), c.act);
        if (c.act)
            at<DateTimeEdit>(cons, "dbHoraAtn")->setEditValue(typed);
        EXPECT_EQ(choose(cons, "TipoDiagnostico", QStringLiteral("2")), QString());
        EXPECT_EQ(typeInto(cons, "DiagnosticoRel1", QStringLiteral("A09")), QString());
        completar(cons);
        EXPECT_EQ(accept(cons), QString());

        const QList<StandInRequest> saved = calls("THospital.guardarNovedadConsulta");
        ASSERT_FALSE(saved.isEmpty());
        const StandInRequest& r = saved.last();
        EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId",
                                               "FechaIni", "FechaAtn", "DatosForm", "Fisico", "Sistema"}));
        const QString fechaIni = QString::number(naive::toUnixSeconds(c.act ? typed : dateTime(2024, 3, 1, 9, 0)));
        EXPECT_EQ(r.paramLines().mid(0, 8),
                  (QStringList{"IngresoId=1520", "NovedadId=0", "NovedadIn=0", "ItemId=0", "Operacion=0", "FormId=2",
                               "FechaIni=" + fechaIni,
                               "FechaAtn=" + (c.act ? fechaIni : QStringLiteral("-2209161600"))}));
        QVariantMap datos;
        for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("DatosForm"))))
            datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
        EXPECT_EQ(datos.value("diagnosticoppal").toString(), QStringLiteral("R10"));
        EXPECT_EQ(datos.value("tipodiagnostico").toString(), QStringLiteral("2"));
        EXPECT_EQ(datos.value("diagnosticorel1").toString(), QStringLiteral("A09"));
        EXPECT_EQ(datos.value("nomdiagnosticorel1").toString(), QStringLiteral("DIARREA Y GASTROENTERITIS"));
        EXPECT_EQ(datos.value("finalidadconsulta").toString(), QStringLiteral("10"));
        EXPECT_EQ(formdriver::tableRows(r.param(QStringLiteral("Sistema"))).size(), 2);
        EXPECT_EQ(formdriver::tableRows(r.param(QStringLiteral("Fisico"))).value(0).value("Resultado").toString(),
                  QStringLiteral("NORMOCEFALO"));

        const auto* opened = request(kCons);
        EXPECT_EQ(opened->results, (QStringList{"Operacion=0", "Novedad"}));
        EXPECT_EQ(opened->resultObjects, QStringList{"Novedad"});
        fd::processEvents();
        EXPECT_TRUE(opened->form.isNull());
    }
}

TEST_F(Consultation, ModifyingChecksTheAuthorThenTheEditTime)
{
    const QDateTime fechaMod = dateTime(2024, 3, 1, 10, 0);
    struct Case {
        const char* rights;
        int responsable;
        QDateTime server;
        const char* refused;   // "" = opens
    } cases[] = {
        {"RUN=S,MED=S", 40, dateTime(2024, 3, 1, 10, 30), "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S,ACT=S", 40, dateTime(2024, 3, 1, 11, 0), ""},
        {"RUN=S,MED=S,ACT=S", 40, dateTime(2024, 3, 1, 11, 1),
         "No se permite modificar la Consulta después de 60 min(s) de registrada"},
        {"RUN=S,MED=S", 15, dateTime(2024, 3, 1, 11, 1),
         "No se permite modificar la Consulta después de 60 min(s) de registrada"},
    };
    reply("THospital.getNovedadDataConsulta", datosForm({{"diagnosticoppal", "A09"}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + s(c.server.toString()));
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        reply("THospital.getParamsFormConsulta",
              formParams(hubIngreso(), {registro(501, c.responsable, dateTime(2024, 3, 1, 8, 0), {{"FechaMod", fechaMod}})},
                         c.server, 60));
        try {
            TfrmBase* cons = openCons({"IngresoId=1520", "NovedadId=501", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_TRUE(at<QWidget>(cons, "pnAceptar")->isVisibleTo(cons));
            cons->Close(mrCancel);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
        }
        fd::processEvents();
    }
}

TEST_F(Consultation, ViewModeEditCopyAndCoResponsibility)
{
    reply("THospital.getNovedadDataConsulta", datosForm({{"diagnosticoppal", "A09"}}));
    struct Case {
        const char* rights;
        const char* estado;
        int responsable;
        bool responsable_enabled;
    } cases[] = {
        {"RUN=S,MED=S,MES=S", "AC", 40, true},  {"RUN=S,MED=S,MES=S", "SU", 40, true},
        {"RUN=S,MED=S,MES=S", "CE", 40, false}, {"RUN=S,MED=S,MES=S", "AC", 15, false},
        {"RUN=S,MED=S", "AC", 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.estado + " " + std::to_string(c.responsable));
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        replyParams(hubIngreso({{"Estado", c.estado}}), {registro(501, c.responsable, dateTime(2024, 3, 1, 8, 0))});
        TfrmBase* cons = openCons({"IngresoId=1520", "NovedadId=501", "Operacion=6"});
        EXPECT_EQ(enabled(cons, "acResponsable"), c.responsable_enabled);
        EXPECT_EQ(enabled(cons, "acEditar"), QString::fromLatin1(c.estado) == QLatin1String("AC"));
        cons->Close(mrCancel);
        fd::processEvents();
    }

    // "Actualizar" opens the same class for modification and reloads when it closes.
    permisos(QStringLiteral("RUN=S,MED=S,MES=S"));
    clock.advanceSecs(120);
    replyParams(hubIngreso(), {registro(501, 40, dateTime(2024, 3, 1, 8, 0))});
    TfrmBase* cons = openCons({"IngresoId=1520", "NovedadId=501", "Operacion=6"});
    ASSERT_TRUE(fd::trigger(cons, QStringLiteral("acEditar")));
    fd::processEvents();
    const auto* copy = shell->requests().last().className == kCons ? &shell->requests().last() : nullptr;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->params, (QStringList{"IngresoId=1520", "NovedadId=501", "Operacion=1"}));
    EXPECT_TRUE(copy->sameForm);
    // The copy of another's record refuses without "ACT": the viewing form stays as it was.
    EXPECT_TRUE(copy->form.isNull());
    EXPECT_EQ(messages.lastText(), QStringLiteral("No se puede Modificar Consultas Registrada por otro Profesional"));

    replyParams(hubIngreso(), {registro(501, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadDataConsulta", datosForm({{"diagnosticoppal", "A09"}, {"tipodiagnostico", "2"},
                                                         {"finalidadconsulta", "10"}, {"causaextconsulta", "13"}}));
    ASSERT_TRUE(fd::trigger(cons, QStringLiteral("acEditar")));
    fd::processEvents();
    QPointer<TfrmBase> edit = shell->requests().last().form;
    ASSERT_FALSE(edit.isNull());
    const int loads = int(calls("THospital.getNovedadDataConsulta").size());
    EXPECT_EQ(choose(edit, "TipoDiagnostico", QStringLiteral("1")), QString());
    completar(edit);
    EXPECT_EQ(accept(edit), QString());
    EXPECT_EQ(lastParams("THospital.guardarNovedadConsulta").value(4), QStringLiteral("Operacion=1"));
    fd::processEvents();
    EXPECT_EQ(int(calls("THospital.getNovedadDataConsulta").size()), loads + 1);

    // Co-responsibility: asked, then the user becomes the record's responsible professional.
    reply("THospital.AsignarResponsableAtencion",
          Reply().member("result", rowsJson(kNovedadColumns, {registro(501, 15, dateTime(2024, 3, 1, 8, 0),
                                                                        {{"NombreRsp", "DRA MARTA RUIZ"}})})));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(fd::trigger(cons, QStringLiteral("acResponsable")));
    EXPECT_TRUE(calls("THospital.AsignarResponsableAtencion").isEmpty());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(cons, QStringLiteral("acResponsable")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirma Aceptar la Responsabilidad sobre los Información registrada "
                                                  "en esta Atención? "));
    EXPECT_EQ(lastParams("THospital.AsignarResponsableAtencion"), (QStringList{"IngresoId=1520", "NovedadId=501"}));
    EXPECT_EQ(at<Label>(cons, "dbNombreRsp")->text(), QStringLiteral("DRA MARTA RUIZ"));
    EXPECT_FALSE(enabled(cons, "acResponsable"));
}

TEST_F(Consultation, ALockedRecordHidesItsEditButton)
{
    reply("THospital.getNovedadDataConsulta", datosForm({}));
    reply("THospital.getParamsFormConsulta",
          formParams(hubIngreso(), {registro(501, 15, dateTime(2024, 3, 1, 7, 0))}, dateTime(2024, 3, 1, 9, 0), 60));
    TfrmBase* cons = openCons({"IngresoId=1520", "NovedadId=501", "Operacion=6"});
    EXPECT_FALSE(at<QToolButton>(cons, "btEditar")->isVisibleTo(cons));
}

TEST_F(Consultation, TheDiagnosisCheck)
{
    TfrmBase* cons = openCons({"IngresoId=1520", "Operacion=0"});
    // No such code: the editor's error and an empty name, no message box.
    reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {}));
    EXPECT_EQ(typeInto(cons, "DiagnosticoPpal", QStringLiteral("A00")),
              QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    EXPECT_EQ(lastParams("THospital.getDiagnostico"), QStringList{"Diagnostico=A00"});
    EXPECT_EQ(at<Label>(cons, "NomDiagnosticoPpal")->text(), QString());
    EXPECT_TRUE(messages.texts().isEmpty());
    // A disease under public-health surveillance: the reminder.
    reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {{"COLERA", 1}}));
    EXPECT_EQ(typeInto(cons, "DiagnosticoPpal", QStringLiteral("A00")), QString());
    EXPECT_EQ(at<Label>(cons, "NomDiagnosticoPpal")->text(), QStringLiteral("COLERA"));
    EXPECT_EQ(messages.texts(), QStringList{"El Dx es un eventos de interés en salud pública, recuerde realizar la "
                                            "ficha de Notificación del evento"});
    // A server error is the editor's error too.
    server.on(QStringLiteral("THospital.getDiagnostico"), StandInReply::exception(QStringLiteral("sin catálogo")));
    EXPECT_EQ(typeInto(cons, "DiagnosticoPpal", QStringLiteral("B01")), QStringLiteral("Server Error: sin catálogo"));
    EXPECT_EQ(messages.texts().size(), 1);
}

TEST_F(Consultation, ThePreviewBindsTheRecordsDatasets)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    reply("THospital.getNovedadDataConsulta", datosForm({{"diagnosticoppal", "A09"}}));
    replyParams(hubIngreso(), {registro(501, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "HEMOGRAMA"}}));
    reply("THospital.getNotaclinicaIngreso",
          Reply().table("result", {"NovedadId:I", "Nota:M"}, {{530, "PACIENTE TRANQUILA"}}));
    TfrmBase* cons = openCons({"IngresoId=1520", "NovedadId=501", "Operacion=6"});
    ASSERT_TRUE(fd::trigger(cons, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=501"}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONCONS"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Sistema", "Fisico", "Detalle", "Notas"}));
    // The admission's notes are asked after the record's print call.
    EXPECT_EQ(sent().mid(sent().indexOf(QStringLiteral("THospital.getNovedadConsultaImpr"))),
              (QStringList{"THospital.getNovedadConsultaImpr", "THospital.getNotaclinicaIngreso"}));
    EXPECT_EQ(lastParams("THospital.getNotaclinicaIngreso"), (QStringList{"IngresoId=1520", "TipoNovId=19"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace padm
