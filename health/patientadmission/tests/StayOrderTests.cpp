// The stay orders (hospitalization, observation room, intensive care): opened new from
// the hub's actions at the server's time with the admission's diagnoses, the checks of
// the entry time and the coding, the save of each stay with its own call and parameters,
// the read-only view with its actions by states and rights, the edit-time lock, the exit
// form opened with the hub's callback, and the print on the order's shipped design.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include <QPointer>

namespace padm {
namespace {

struct StayKind {
    const char* cls;
    const char* hubAction;
    const char* caption;
    const char* open;
    const char* save;
    int formId;
    bool uci;            // sends "TipoSerOt" = "I"
    const char* stay;    // in the entry-date messages
    const char* exitCls;
    const char* exitCaption;
    const char* report;
};

const StayKind kKinds[] = {
    {"TfrmPatientAdmissionHosp", "acHospitalizacion", "Hospitalización", "getParamsFormHospitaliza",
     "guardarOrdenHospitaliza", 12, false, "Hospitalización", "TfrmPatientAdmissionSHsp",
     "Dar Salida de Hospitalización", "PATIENTADMISSIONHOSP"},
    {"TfrmPatientAdmissionObsv", "acObservacion", "Sala de Observación", "getParamsFormObservacion",
     "guardarOrdenObservacion", 18, false, "Observación", "TfrmPatientAdmissionSObs", "Dar Salida de Observación",
     "PATIENTADMISSIONOBSV"},
    {"TfrmPatientAdmissionTUci", "acUci", " U. C. I.", "getParamsFormObservacion", "guardarOrdenObservacion", 165,
     true, "U. C. I.", "TfrmPatientAdmissionSUci", "Dar Salida de U.C.I.", "PATIENTADMISSIONTUCI"},
};

QString u(const char* text) { return QString::fromUtf8(text); }

class StayOrder : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
        for (const char* method : {"getParamsFormHospitaliza", "getParamsFormObservacion"})
            reply(QStringLiteral("THospital.") + QString::fromLatin1(method),
                  formParams(hubIngreso(), {}, dateTime(2024, 3, 1, 9, 0)));
        reply("THospital.getIngresoData",
              datosForm({{"diagnosticoppal", "K35"}, {"nomdiagnosticoppal", "APENDICITIS AGUDA"},
                         {"diagnosticorel1", "R10"}, {"nomdiagnosticorel1", "DOLOR ABDOMINAL"},
                         {"tipodiagnostico", "2"}, {"finalidadconsulta", "10"}, {"causaextconsulta", "13"}}));
        reply("THospital.getNovedadDataForm",
              datosForm({{"justificacionhosp", "ABDOMEN AGUDO"}, {"diagnosticoppal", "K35"}, {"tipodiagnostico", "2"},
                         {"finalidadconsulta", "10"}, {"causaextconsulta", "13"}}));
        for (const char* method : {"guardarOrdenHospitaliza", "guardarOrdenObservacion"})
            reply(QStringLiteral("THospital.") + QString::fromLatin1(method), novedadGuardada(901, 5));
    }
    // A recorded order of the admission in that state, opened in that mode.
    // The order 901 as the server reads it, recorded at that time, with the company's edit time.
    void replyRecorded(const StayKind& k, const char* ingreso, const char* orden, int tiempoEvl = 0,
                       const QDateTime& registrada = dateTime(2024, 3, 1, 8, 30))
    {
        reply(QStringLiteral("THospital.") + QString::fromLatin1(k.open),
              formParams(hubIngreso({{"Estado", ingreso}}), {registro(901, 15, registrada, {{"Estado", orden}})},
                         dateTime(2024, 3, 1, 9, 0), tiempoEvl));
    }
    static QStringList recordedLines(int operacion)
    {
        return {"IngresoId=1520", "NovedadId=901", QStringLiteral("Operacion=%1").arg(operacion)};
    }
    TfrmBase* openRecorded(const StayKind& k, const char* ingreso, const char* orden, int operacion = 6,
                           int tiempoEvl = 0, const QDateTime& registrada = dateTime(2024, 3, 1, 8, 30))
    {
        replyRecorded(k, ingreso, orden, tiempoEvl, registrada);
        return open(QString::fromLatin1(k.cls), recordedLines(operacion));
    }
    static void entryAt(QObject* order, const QDateTime& when)
    {
        if (when.isValid()) {
            at<DateEdit>(order, "FechaIngreso")->setEditValue(naive::dateTime(when.date()));
            at<TimeEdit>(order, "FechaIngresoHora")->setEditValue(naive::timeOnly(when.time()));
        } else {
            at<DateEdit>(order, "FechaIngreso")->clear();
        }
    }
};

TEST_F(StayOrder, TheHubsActionsOpenANewOrderAtTheServersTimeWithTheAdmissionsDiagnoses)
{
    installOnce("TfrmPatientAdmissionEpic");
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso({{"ConsultaId", 5}}), {{1, "URGENCIAS"}}, eventosDemo()));
    TfrmBase* hub = openHub();
    ASSERT_NE(hub, nullptr) << s(messages.texts().join('\n'));
    for (const StayKind& k : kKinds) {
        SCOPED_TRACE(k.cls);
        ASSERT_TRUE(run(hub, QString::fromLatin1(k.hubAction)));
        const auto* r = request(QString::fromLatin1(k.cls));
        ASSERT_NE(r, nullptr);
        ASSERT_FALSE(r->form.isNull()) << s(messages.texts().join('\n'));
        TfrmBase* order = r->form;
        EXPECT_EQ(order->Caption(), u(k.caption));
        EXPECT_EQ(lastParams(QStringLiteral("THospital.") + QString::fromLatin1(k.open)),
                  (QStringList{"IngresoId=1520", "NovedadId=0"}));
        EXPECT_EQ(lastParams("THospital.getIngresoData"), QStringList{"IngresoId=1520"});
        EXPECT_EQ(at<DateEdit>(order, "FechaIngreso")->Date(), dateTime(2024, 3, 1));
        EXPECT_EQ(at<TimeEdit>(order, "FechaIngresoHora")->Time(), QTime(9, 0));
        // The hour is typed beside the date, under the date's caption.
        const int fila = formdriver::formRow(at<QWidget>(order, "FechaIngreso"));
        EXPECT_GE(fila, 0);
        EXPECT_EQ(formdriver::formRow(at<QWidget>(order, "FechaIngresoHora")), fila);
        EXPECT_EQ(at<LookupComboBox>(order, "DiagnosticoPpal")->text(), QStringLiteral("K35"));
        EXPECT_EQ(at<Label>(order, "NomDiagnosticoPpal")->text(), QStringLiteral("APENDICITIS AGUDA"));
        EXPECT_EQ(at<Label>(order, "NomDiagnosticoRel1")->text(), QStringLiteral("DOLOR ABDOMINAL"));
        EXPECT_EQ(valueOf(order, "TipoDiagnostico"), QStringLiteral("2"));
        EXPECT_EQ(valueOf(order, "CausaExtConsulta"), QStringLiteral("13"));
        EXPECT_EQ(items(order, "FinalidadConsulta"), (QStringList{"NO APLICA", "DETECCION TEMPRANA"}));
        EXPECT_TRUE(at<QWidget>(order, "pnAceptar")->isVisibleTo(order));
        EXPECT_FALSE(at<QWidget>(order, "pnMenu")->isVisibleTo(order));
        order->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(StayOrder, EachStaySavesThroughItsOwnCallAndHandsTheOrderBack)
{
    for (const StayKind& k : kKinds) {
        SCOPED_TRACE(k.cls);
        TfrmBase* order = open(QString::fromLatin1(k.cls), {"IngresoId=1520", "Operacion=0"});
        ASSERT_NE(order, nullptr) << s(messages.texts().join('\n'));
        EXPECT_EQ(typeInto(order, "AutorizacionNro", "AUT-778"), QString());
        EXPECT_EQ(typeInto(order, "JustificacionHosp", "DOLOR PERSISTENTE"), QString());
        entryAt(order, dateTime(2024, 3, 1, 10, 15));
        EXPECT_EQ(accept(order), QString());
        const StandInRequest r = calls(QStringLiteral("THospital.") + QString::fromLatin1(k.save)).last();
        QStringList names{"IngresoId", "NovedadId", "Operacion", "FormId"};
        if (k.uci)
            names << "TipoSerOt";
        names << "DatosForm";
        EXPECT_EQ(r.paramNames(), names);
        EXPECT_EQ(r.param(QStringLiteral("IngresoId")), QStringLiteral("1520"));
        EXPECT_EQ(r.param(QStringLiteral("NovedadId")), QStringLiteral("0"));
        EXPECT_EQ(r.param(QStringLiteral("Operacion")), QStringLiteral("0"));
        EXPECT_EQ(r.param(QStringLiteral("FormId")), QString::number(k.formId));
        if (k.uci)
            EXPECT_EQ(r.param(QStringLiteral("TipoSerOt")), QStringLiteral("I"));
        QVariantMap datos;
        for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("DatosForm"))))
            datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
        EXPECT_EQ(datos.value("autorizacionnro").toString(), QStringLiteral("AUT-778"));
        EXPECT_EQ(datos.value("justificacionhosp").toString(), QStringLiteral("DOLOR PERSISTENTE"));
        EXPECT_EQ(datos.value("diagnosticoppal").toString(), QStringLiteral("K35"));
        EXPECT_EQ(datos.value("nomdiagnosticoppal").toString(), QStringLiteral("APENDICITIS AGUDA"));
        EXPECT_EQ(datos.value("tipodiagnostico").toString(), QStringLiteral("2"));
        EXPECT_TRUE(datos.contains("fechaingreso"));
        EXPECT_EQ(results(QString::fromLatin1(k.cls)), (QStringList{"Operacion=0", "Novedad"}));
        fd::processEvents();
    }
}

TEST_F(StayOrder, TheChecksBeforeSavingKeepWhatWasTyped)
{
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> cleared;   // combos emptied first
        QDateTime entry;   // invalid: the date emptied
        const char* refused;   // "" saves; "%1" is the stay
    } cases[] = {
        {"no purpose", {{"FinalidadConsulta", ""}}, dateTime(2024, 3, 1, 9, 0),
         "No se ha especificado la Finalidad de la Consulta"},
        {"no cause", {{"CausaExtConsulta", ""}}, dateTime(2024, 3, 1, 9, 0),
         "No se ha especificado la Causa Externa de la Consulta"},
        {"no main diagnosis", {{"DiagnosticoPpal", ""}}, dateTime(2024, 3, 1, 9, 0),
         "No se ha especificado el diagnóstico de Principal"},
        {"no diagnosis type", {{"TipoDiagnostico", ""}}, dateTime(2024, 3, 1, 9, 0),
         "No se ha especificado el tipo de Diagnóstico"},
        {"12 hours after the server time", {}, dateTime(2024, 3, 1, 21, 0), ""},
        {"12 hours and a minute after", {}, dateTime(2024, 3, 1, 21, 1),
         "La Fecha de Ingreso a %1 no puede ser superior a la fecha Actual"},
        {"at the admission's entry", {}, dateTime(2024, 3, 1, 7, 30), ""},
        {"a minute before the admission's entry", {}, dateTime(2024, 3, 1, 7, 29),
         "La Fecha de Ingreso a %1 no puede ser inferior a la fecha del ingreso"},
        {"without an entry date", {}, QDateTime(), "La Fecha de Ingreso a %1 no puede ser inferior a la fecha del ingreso"},
    };
    for (const StayKind& k : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.cls) + ": " + c.what);
            const QString save = QStringLiteral("THospital.") + QString::fromLatin1(k.save);
            const qsizetype saves = calls(save).size();
            TfrmBase* order = open(QString::fromLatin1(k.cls), {"IngresoId=1520", "Operacion=0"});
            ASSERT_NE(order, nullptr) << s(messages.texts().join('\n'));
            EXPECT_EQ(typeInto(order, "JustificacionHosp", "DOLOR PERSISTENTE"), QString());
            for (const auto& [name, value] : c.cleared)
                DataEditor::of(at<QWidget>(order, QString::fromLatin1(name)))->setEditValue(QVariant());
            entryAt(order, c.entry);
            const QString expected = u(c.refused).replace(QStringLiteral("%1"), u(k.stay));
            EXPECT_EQ(accept(order), expected);
            EXPECT_EQ(calls(save).size(), saves + (expected.isEmpty() ? 1 : 0));
            if (!expected.isEmpty()) {
                // The refusal leaves the order open with what was typed.
                EXPECT_TRUE(order->isVisible());
                EXPECT_EQ(valueOf(order, "JustificacionHosp"), QStringLiteral("DOLOR PERSISTENTE"));
                order->Close(mrCancel);
            }
            fd::processEvents();
        }
    }
}

TEST_F(StayOrder, TheViewsActionsFollowTheStatesAndTheRights)
{
    struct Case {
        const char* rights;
        const char* ingreso;
        const char* orden;
        bool editar, salida, diseno;
    } cases[] = {
        {"RUN=S,MED=S,DSG=S", "AC", "AC", true, true, true},
        {"RUN=S,MED=S", "AC", "AC", true, true, false},
        {"RUN=S,DSG=S", "AC", "AC", false, false, true},
        {"RUN=S,MED=S,DSG=S", "SU", "AC", false, false, true},
        {"RUN=S,MED=S,DSG=S", "CE", "AC", false, false, true},
        {"RUN=S,MED=S,DSG=S", "AC", "CE", false, false, true},
    };
    for (const StayKind& k : kKinds) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(k.cls) + " " + c.rights + " " + c.ingreso + "/" + c.orden);
            permisos(QString::fromLatin1(c.rights));
            clock.advanceSecs(120);   // past the session's memory of the rights
            TfrmBase* order = openRecorded(k, c.ingreso, c.orden);
            ASSERT_NE(order, nullptr) << s(messages.texts().join('\n'));
            EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=901"}));
            EXPECT_EQ(valueOf(order, "JustificacionHosp"), QStringLiteral("ABDOMEN AGUDO"));
            EXPECT_FALSE(at<QWidget>(order, "pnAceptar")->isVisibleTo(order));
            EXPECT_TRUE(at<QWidget>(order, "pnMenu")->isVisibleTo(order));
            EXPECT_TRUE(DataEditor::of(at<QWidget>(order, "JustificacionHosp"))->editorReadOnly());
            EXPECT_EQ(action(order, "acSalida")->text(), u(k.exitCaption));
            EXPECT_EQ(action(order, "acEditar")->text(), QStringLiteral("Modificar Orden"));
            EXPECT_EQ(enabled(order, "acEditar"), c.editar);
            EXPECT_EQ(enabled(order, "acSalida"), c.salida);
            EXPECT_TRUE(enabled(order, "acImprimir"));
            EXPECT_TRUE(enabled(order, "acPreliminar"));
            EXPECT_EQ(enabled(order, "acDiseno"), c.diseno);
            order->Close(mrCancel);
            fd::processEvents();
        }
    }
}

TEST_F(StayOrder, ModifyingIsRefusedOnceTheEditTimeHasRunOut)
{
    const char* const locks[] = {"La Hospitalizacion", "La Sala de Observación", "La Sala de U. C. I."};
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        const StayKind& k = kKinds[i];
        SCOPED_TRACE(k.cls);
        replyRecorded(k, "AC", "AC", 30, dateTime(2024, 3, 1, 8, 0));
        EXPECT_EQ(refusedOpening(QString::fromLatin1(k.cls), recordedLines(1)),
                  QStringLiteral("No se permite modificar ") + u(locks[i]) +
                      QStringLiteral(" después de 30 min(s) de registrada"));
        // Within the time the order opens for modification.
        TfrmBase* order = openRecorded(k, "AC", "AC", 1, 60, dateTime(2024, 3, 1, 8, 30));
        ASSERT_NE(order, nullptr) << s(messages.texts().join('\n'));
        EXPECT_TRUE(at<QWidget>(order, "pnAceptar")->isVisibleTo(order));
        order->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(StayOrder, TheExitOpensStackedForTheOrderWithTheOpenersCallback)
{
    for (const StayKind& k : kKinds) {
        SCOPED_TRACE(k.cls);
        installOnce(k.exitCls, FormRegistry::EventForm);
        picklists::stayOpen(QString::fromLatin1(k.exitCls));
        TfrmBase* order = openRecorded(k, "AC", "AC");
        ASSERT_NE(order, nullptr) << s(messages.texts().join('\n'));
        QStringList received;
        order->doCloseForm = [&received](QObject*, StringList& r) { received = r.toStringList(); };
        ASSERT_TRUE(run(order, QStringLiteral("acSalida")));
        const auto* r = request(QString::fromLatin1(k.exitCls));
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->library, QStringLiteral("PATIENTADMISSION.BPL"));
        EXPECT_EQ(r->params, (QStringList{"IngresoId=1520", "NovedadIn=901", "Operacion=0"}));
        EXPECT_TRUE(r->sameForm);
        ASSERT_TRUE(r->hasFinish);
        // The exit's results reach the order's own opener.
        ASSERT_FALSE(r->form.isNull());
        ASSERT_TRUE(bool(r->form->doCloseForm));
        StringList exitResults{QStringLiteral("Operacion=0"), QStringLiteral("NovedadId=950")};
        r->form->doCloseForm(r->form, exitResults);
        EXPECT_EQ(received, (QStringList{"Operacion=0", "NovedadId=950"}));
        picklists::stayOpen(QString::fromLatin1(k.exitCls), false);
        r->form->Close(mrCancel);
        order->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(StayOrder, TheOrderPrintsOnItsOwnDesign)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    sessionRow(QStringLiteral("EmpresaId"), 1);
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    for (const StayKind& k : kKinds) {
        SCOPED_TRACE(k.cls);
        ASSERT_FALSE(shipDesign(QStringLiteral("PatientAdmission"), QString::fromLatin1(k.report)).isEmpty());
        TfrmBase* order = openRecorded(k, "CE", "CE");
        ASSERT_NE(order, nullptr) << s(messages.texts().join('\n'));
        const qsizetype printed = ui.entries.size();
        ASSERT_TRUE(run(order, QStringLiteral("acPreliminar")));
        EXPECT_EQ(lastParams("THospital.getNovedadImpr"), QStringList());
        ASSERT_EQ(ui.entries.size(), size_t(printed + 1)) << s(messages.texts().join('\n'));
        EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Preview);
        EXPECT_EQ(ui.entries.back().design, QString::fromLatin1(k.report));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
        EXPECT_GE(ui.entries.back().pages, 1);
        order->Close(mrCancel);
        fd::processEvents();
    }
    report::ReportUi::setInstance(nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

} // namespace
} // namespace padm
