// The discharge order: a new order's defaults by service type, its checks (dates,
// pending medicines, death) and save, and the steps of a saved order read-only:
// confirm, reopen, cancel and modify, each by its rights, states and times.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/SmallEditors.h"

#include <QPointer>
#include <QStackedWidget>

namespace padm {
namespace {

const QString kSald = QStringLiteral("TfrmPatientAdmissionSald");

class Discharge : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,PRN=S"));
        replyParams(hubIngreso(), {});
        reply("THospital.getIngresoData",
              datosForm({{"diagnosticoppal", "K35"}, {"nomdiagnosticoppal", "APENDICITIS AGUDA"}, {"tipodiagnostico", "2"},
                         {"finalidadconsulta", "10"}, {"causaextconsulta", "13"}}));
        reply("THospital.getInventarioIngreso", inventario(0));
        reply("THospital.guardarNovedadSalida", novedadGuardada(601, 3));
        reply("THospital.getNovedadDataForm", datosForm({{"diagnosticosal", "K35"}}));
    }
    void replyParams(const QVariantMap& ingreso, const QList<QVariantMap>& novedad)
    {
        reply("THospital.getParamsFormSalida", formParams(ingreso, novedad, dateTime(2024, 3, 1, 9, 0)));
    }
    static QByteArray inventario(int cantidad)
    {
        return Reply().table("result", {"ProductoId:I", "NombreProd", "Cantidad:F"},
                             {{3, "DIPIRONA 1G", 0.0}, {4, "CEFAZOLINA 1G", double(cantidad)}});
    }
    TfrmBase* openSald(const QStringList& lines) { return open(kSald, lines); }
    static void exitAt(TfrmBase* sald, const QDateTime& when)
    {
        at<DateEdit>(sald, "FechaSalida")->setEditValue(naive::dateTime(when.date()));
        at<TimeEdit>(sald, "FechaSalidaHora")->setEditValue(naive::timeOnly(when.time()));
    }
};

TEST_F(Discharge, ANewOrderStartsFromTheServerTimeAndTheAdmissionsDiagnoses)
{
    struct Case {
        const char* tipo;
        bool panel;
        const char* parcial;
        bool dates;
    } cases[] = {{"U", true, "SI", true}, {"H", true, "NO", true}, {"E", false, "NO", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipo);
        replyParams(hubIngreso({{"TipoSerId", c.tipo}}), {});
        TfrmBase* sald = openSald({"IngresoId=1520", "Operacion=0"});
        EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
        EXPECT_EQ(at<DateEdit>(sald, "FechaSalida")->Date(), dateTime(2024, 3, 1));
        EXPECT_EQ(at<TimeEdit>(sald, "FechaSalidaHora")->Time(), QTime(9, 0));
        EXPECT_EQ(at<QWidget>(sald, "pnParcial")->isVisibleTo(sald), c.panel);
        EXPECT_EQ(at<TCheckGroup>(sald, "SalidaParcial")->Value(), QString::fromLatin1(c.parcial));
        EXPECT_EQ(at<DateEdit>(sald, "FechaSalida")->isEnabled(), c.dates);
        EXPECT_EQ(at<LookupComboBox>(sald, "DiagnosticoSal")->text(), QStringLiteral("K35"));
        EXPECT_EQ(at<Label>(sald, "NomDiagnosticoSal")->text(), QStringLiteral("APENDICITIS AGUDA"));
        EXPECT_EQ(at<ImageComboBox>(sald, "TipoDiagnosticoSal")->editValue().toString(), QStringLiteral("2"));
        EXPECT_EQ(at<ImageComboBox>(sald, "DestinoSalida")->editValue().toString(), QStringLiteral("1"));
        sald->Close(mrCancel);
        fd::processEvents();
    }
    EXPECT_TRUE(calls("THospital.getParamsDxProgramaPyP").isEmpty());
}

TEST_F(Discharge, WithoutRecordedDiagnosesTheProgrammeGivesThem)
{
    replyParams(hubIngreso({{"ProgPyPId", 4}}), {});
    reply("THospital.getIngresoData", datosForm({}));
    reply("THospital.getParamsDxProgramaPyP",
          Reply().table("result", {"Finalidad:S2", "CausaExt:S2", "Diagnostico:S10", "NombreDiag", "TipoDiagId:S1"},
                        {{"07", "13", "Z000", "EXAMEN GENERAL", "1"}}));
    TfrmBase* sald = openSald({"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(lastParams("THospital.getParamsDxProgramaPyP"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(at<LookupComboBox>(sald, "DiagnosticoSal")->text(), QStringLiteral("Z000"));
    EXPECT_EQ(at<ImageComboBox>(sald, "FinalidadConsulta")->editValue().toString(), QStringLiteral("07"));
    EXPECT_EQ(at<ImageComboBox>(sald, "TipoDiagnosticoSal")->editValue().toString(), QStringLiteral("1"));
}

TEST_F(Discharge, TheChecksBeforeSaving)
{
    struct Case {
        const char* what;
        QDateTime exit;
        const char* parcial;
        int pendiente;
        const char* refused;   // "" = saved
    } cases[] = {
        {"11 h after the server time", dateTime(2024, 3, 1, 20, 0), "SI", 0, ""},
        {"13 h after", dateTime(2024, 3, 1, 22, 0), "SI", 0, "La Fecha de Salida no puede ser superior a la fecha Actual"},
        {"the day before the entry", dateTime(2024, 2, 29, 23, 0), "SI", 0,
         "La Fecha de salida no puede ser inferior a la fecha del ingreso"},
        {"the entry's day, before its hour", dateTime(2024, 3, 1, 6, 0), "SI", 0, ""},
        {"definitive with a medicine pending", dateTime(2024, 3, 1, 9, 0), "NO", 1,
         "Salida no permitida, el ingreso contiene medicamentos pendientes por suministrar."},
        {"definitive without", dateTime(2024, 3, 1, 9, 0), "NO", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reply("THospital.getInventarioIngreso", inventario(c.pendiente));
        const int saves = int(calls("THospital.guardarNovedadSalida").size());
        const int stock = int(calls("THospital.getInventarioIngreso").size());
        TfrmBase* sald = openSald({"IngresoId=1520", "Operacion=0"});
        exitAt(sald, c.exit);
        EXPECT_EQ(choose(sald, "CondicionSalida", QStringLiteral("1")), QString());
        at<TCheckGroup>(sald, "SalidaParcial")->setValue(QString::fromLatin1(c.parcial));
        EXPECT_EQ(s(accept(sald)), c.refused);
        const bool saved = !*c.refused;
        EXPECT_EQ(int(calls("THospital.guardarNovedadSalida").size()), saves + (saved ? 1 : 0));
        const bool definitive = QString::fromLatin1(c.parcial) == QLatin1String("NO");
        EXPECT_EQ(int(calls("THospital.getInventarioIngreso").size()), stock + (definitive ? 1 : 0));
        if (definitive && saved) {
            EXPECT_EQ(lastParams("THospital.getInventarioIngreso"), QStringList{"IngresoId=1520"});
            const StandInRequest r = calls("THospital.guardarNovedadSalida").last();
            EXPECT_EQ(r.paramNames(),
                      (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm", "SalidaParcial"}));
            EXPECT_EQ(r.param(QStringLiteral("FormId")), QStringLiteral("3"));
            EXPECT_EQ(r.param(QStringLiteral("SalidaParcial")), QStringLiteral("NO"));
            EXPECT_EQ(results(kSald), (QStringList{"Operacion=0", "Novedad"}));
        }
        if (!saved)
            sald->Close(mrCancel);
        fd::processEvents();
    }
}

// A diagnosis the check did not find stays typed in its box; the order is not saved
// with it, and once the catalogue knows the code the same order saves.
TEST_F(Discharge, AnUnknownDiagnosisIsNeverSaved)
{
    const QString unknown = QStringLiteral("El código de Diagnóstico especificado no fue encontrado");
    for (const char* box : {"DiagnosticoSal", "DiagnosticoSal1"}) {
        SCOPED_TRACE(box);
        const int saves = int(calls("THospital.guardarNovedadSalida").size());
        TfrmBase* sald = openSald({"IngresoId=1520", "Operacion=0"});
        exitAt(sald, dateTime(2024, 3, 1, 9, 0));
        EXPECT_EQ(choose(sald, "CondicionSalida", QStringLiteral("1")), QString());
        reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {}));
        EXPECT_EQ(typeInto(sald, box, QStringLiteral("Q99")), unknown);
        const QPointer<TfrmBase> alive(sald);   // a save closes it
        EXPECT_EQ(accept(sald), unknown);
        EXPECT_EQ(int(calls("THospital.guardarNovedadSalida").size()), saves);
        ASSERT_TRUE(alive) << "saved with the unknown code";
        reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {{"OTRAS MALFORMACIONES", 0}}));
        EXPECT_EQ(s(accept(sald)), "");
        ASSERT_EQ(int(calls("THospital.guardarNovedadSalida").size()), saves + 1);
        EXPECT_TRUE(calls("THospital.guardarNovedadSalida").last().param(QStringLiteral("DatosForm")).contains(
            QStringLiteral("\"OTRAS MALFORMACIONES\"")));
        fd::processEvents();
    }
}

TEST_F(Discharge, AnOutpatientsOrderNeitherWaitsForNursingNorChecksMedicines)
{
    replyParams(hubIngreso({{"TipoSerId", "E"}, {"HoraEnt", dateTime(2024, 3, 2, 7, 0)}}), {});
    reply("THospital.getInventarioIngreso", inventario(3));
    TfrmBase* sald = openSald({"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(choose(sald, "CondicionSalida", QStringLiteral("1")), QString());
    // The entry is later than the exit: an outpatient's exit is not compared with it.
    EXPECT_EQ(accept(sald), QString());
    EXPECT_TRUE(calls("THospital.getInventarioIngreso").isEmpty());
}

TEST_F(Discharge, ADeceasedPatientNeedsTheTimeAndCauseOfDeath)
{
    TfrmBase* sald = openSald({"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(choose(sald, "CondicionSalida", QStringLiteral("2")), QString());
    EXPECT_EQ(at<QStackedWidget>(sald, "nbCondicion")->currentIndex(), 2);
    EXPECT_EQ(accept(sald), QStringLiteral("No se ha especificado la fecha de Defunción"));
    at<DateEdit>(sald, "FechaDefuncion")->setEditValue(dateTime(2024, 2, 28));
    at<TimeEdit>(sald, "FechaDefuncionHora")->setEditValue(naive::timeOnly(QTime(7, 0)));
    EXPECT_EQ(accept(sald), QStringLiteral("La fecha de defunción esta fuera del rango permitido"));
    at<DateEdit>(sald, "FechaDefuncion")->setEditValue(dateTime(2024, 2, 29));
    at<TimeEdit>(sald, "FechaDefuncionHora")->setEditValue(naive::timeOnly(QTime(8, 0)));
    EXPECT_EQ(accept(sald), QStringLiteral("No se ha especificado la Causa de la Muerte"));
    EXPECT_TRUE(calls("THospital.guardarNovedadSalida").isEmpty());
    EXPECT_EQ(choose(sald, "CondicionSalida", QStringLiteral("1")), QString());
    EXPECT_EQ(at<QStackedWidget>(sald, "nbCondicion")->currentIndex(), 1);
}

// A death taken back before saving leaves nothing of it: the exit of a living patient
// carries no cause, certificate or time of death, and a cause refused while it was
// being typed no longer stops the save from a page no longer shown.
TEST_F(Discharge, ADeathTakenBackLeavesNoDeathInTheOrder)
{
    TfrmBase* sald = openSald({"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(choose(sald, "CondicionSalida", QStringLiteral("2")), QString());
    at<DateEdit>(sald, "FechaDefuncion")->setEditValue(dateTime(2024, 3, 1));
    at<TimeEdit>(sald, "FechaDefuncionHora")->setEditValue(naive::timeOnly(QTime(8, 0)));
    EXPECT_EQ(typeInto(sald, "CertificadoDef", QStringLiteral("A123")), QString());
    reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {}));
    EXPECT_EQ(typeInto(sald, "CausaMuerte", QStringLiteral("Q99")),
        QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    EXPECT_EQ(choose(sald, "CondicionSalida", QStringLiteral("1")), QString());
    EXPECT_EQ(s(accept(sald)), "");
    ASSERT_EQ(calls("THospital.guardarNovedadSalida").size(), 1);
    // Nothing of the death is sent.
    for (const QVariantMap& row :
        formdriver::tableRows(calls("THospital.guardarNovedadSalida").last().param(QStringLiteral("DatosForm"))))
        if (row.value("NombreVar").toString().contains(QStringLiteral("muerte"))
            || row.value("NombreVar").toString().contains(QStringLiteral("defuncion"))
            || row.value("NombreVar").toString() == QLatin1String("certificadodef"))
            EXPECT_EQ(row.value("ValorStr").toString(), QString()) << s(row.value("NombreVar").toString());
}

TEST_F(Discharge, ConfirmingAndReopeningFollowTheAdmissionsState)
{
    permisos(QStringLiteral("RUN=S,MED=S,AMD=S,AHS=S,PRN=S"));
    const QDateTime server = dateTime(2024, 3, 1, 9, 0);
    auto open6 = [&](const char* estado, const QDateTime& orden) {
        replyParams(hubIngreso({{"Estado", estado}}), {registro(601, 15, orden)});
        return openSald({"IngresoId=1520", "NovedadId=601", "Operacion=6"});
    };

    TfrmBase* pendiente = open6("SU", server.addSecs(-3600));
    EXPECT_FALSE(at<QWidget>(pendiente, "pnParcial")->isVisibleTo(pendiente));
    EXPECT_TRUE(enabled(pendiente, "acConfirmar"));
    EXPECT_FALSE(enabled(pendiente, "acAbrir"));
    reply("THospital.getInventarioIngreso", inventario(1));
    ASSERT_TRUE(fd::trigger(pendiente, QStringLiteral("acConfirmar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Salida no permitida, el ingreso contiene medicamentos pendientes por suministrar."));
    EXPECT_TRUE(calls("THospital.ConfirmarSalida").isEmpty());
    reply("THospital.getInventarioIngreso", inventario(0));
    reply("THospital.ConfirmarSalida", Reply().member("result", rowsJson(kHubIngresoColumns, {hubIngreso({{"Estado", "CE"}})})));
    ASSERT_TRUE(fd::trigger(pendiente, QStringLiteral("acConfirmar")));
    EXPECT_EQ(lastParams("THospital.ConfirmarSalida"), QStringList{"IngresoId=1520"});
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("Se confirmó la salida del paciente "))) << messages.lastText().toStdString();
    EXPECT_TRUE(messages.lastText().endsWith(QStringLiteral("(historia clínica Nro 1520)."))) << messages.lastText().toStdString();
    EXPECT_FALSE(enabled(pendiente, "acConfirmar"));
    EXPECT_TRUE(enabled(pendiente, "acAbrir"));

    struct Case {
        int daysOld;
        bool reopen;
    } cases[] = {{44, true}, {45, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daysOld);
        TfrmBase* cerrada = open6("CE", server.addDays(-c.daysOld));
        EXPECT_FALSE(enabled(cerrada, "acConfirmar"));
        EXPECT_EQ(enabled(cerrada, "acAbrir"), c.reopen);
        cerrada->Close(mrCancel);
        fd::processEvents();
    }
    TfrmBase* cerrada = open6("CE", server.addDays(-44));
    messages.answerDialog(mrNo);
    ASSERT_TRUE(fd::trigger(cerrada, QStringLiteral("acAbrir")));
    EXPECT_TRUE(calls("THospital.ReAbrirSalida").isEmpty());
    reply("THospital.ReAbrirSalida", Reply().member("result", rowsJson(kHubIngresoColumns, {hubIngreso()})));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(cerrada, QStringLiteral("acAbrir")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirmar REABRIR la orden Historía Clínica Nro 1520 del Paciente ANA PEREZ?"));
    EXPECT_EQ(lastParams("THospital.ReAbrirSalida"), QStringList{"IngresoId=1520"});
    EXPECT_FALSE(enabled(cerrada, "acAbrir"));
}

TEST_F(Discharge, CancellingAnOrderByItsAuthorWithinADayOrByAnyoneWithCsl)
{
    const QDateTime server = dateTime(2024, 3, 1, 9, 0);
    struct Case {
        const char* rights;
        int author;
        int hoursOld;
        bool cancel;
        bool modify;
    } cases[] = {
        {"RUN=S,MED=S,SLD=S", 15, 23, true, true},  {"RUN=S,MED=S,SLD=S", 15, 25, false, false},
        {"RUN=S,MED=S,SLD=S", 40, 2, false, false}, {"RUN=S,CSL=S", 40, 100, true, false},
        {"RUN=S,MED=S", 15, 2, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + std::to_string(c.author) + " " + std::to_string(c.hoursOld));
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);
        replyParams(hubIngreso({{"Estado", "SU"}}), {registro(601, c.author, server.addSecs(-c.hoursOld * 3600))});
        TfrmBase* sald = openSald({"IngresoId=1520", "NovedadId=601", "Operacion=6"});
        EXPECT_EQ(enabled(sald, "acCancelar"), c.cancel);
        EXPECT_EQ(enabled(sald, "acEditar"), c.modify);
        sald->Close(mrCancel);
        fd::processEvents();
    }

    permisos(QStringLiteral("RUN=S,MED=S,SLD=S"));
    clock.advanceSecs(120);
    replyParams(hubIngreso({{"Estado", "SU"}}), {registro(601, 15, server.addSecs(-23 * 3600))});
    reply("THospital.ReversarSalida", novedadGuardada(601, 3));
    QPointer<TfrmBase> sald = openSald({"IngresoId=1520", "NovedadId=601", "Operacion=6"});
    messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(sald, QStringLiteral("acCancelar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirmar CANCELAR la orden de Salida generada para el Paciente?"));
    EXPECT_EQ(lastParams("THospital.ReversarSalida"), (QStringList{"IngresoId=1520", "NovedadId=601", "Estado=SU"}));
    EXPECT_EQ(results(kSald), (QStringList{"Operacion=2", "Novedad"}));
    fd::processEvents();
    EXPECT_TRUE(sald.isNull());
}

TEST_F(Discharge, ACancelledOrderIsNeverReversedTwice)
{
    permisos(QStringLiteral("RUN=S,CSL=S"));
    replyParams(hubIngreso({{"Estado", "SU"}}), {registro(601, 40, dateTime(2024, 3, 1, 8, 0))});
    // The server refuses: the order stays open, nothing goes back to the hub.
    server.on(QStringLiteral("THospital.ReversarSalida"), StandInReply::exception(QStringLiteral("ingreso facturado")));
    QPointer<TfrmBase> sald = openSald({"IngresoId=1520", "NovedadId=601", "Operacion=6"});
    ASSERT_FALSE(sald.isNull());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(sald, QStringLiteral("acCancelar")));
    fd::processEvents();
    EXPECT_EQ(messages.lastText(), QStringLiteral("Server Error: ingreso facturado"));
    ASSERT_FALSE(sald.isNull());
    EXPECT_TRUE(sald->isVisible());
    EXPECT_FALSE(request(kSald)->finished);

    // Reversed, but the hub cannot take it: the error is shown and the order still closes,
    // so "Cancelar Salida" cannot reverse it a second time.
    reply("THospital.ReversarSalida", novedadGuardada(601, 3));
    sald->doCloseForm = [](QObject*, StringList&) { throw AppError(QStringLiteral("No se pudo refrescar la atención")); };
    messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(sald, QStringLiteral("acCancelar")));
    fd::processEvents();
    EXPECT_EQ(calls("THospital.ReversarSalida").size(), 2);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("No se pudo refrescar la atención"))) << s(messages.texts().join('\n'));
    EXPECT_TRUE(sald.isNull() || !sald->isVisible());
}

TEST_F(Discharge, ModifyingOpensTheSameClassAndChecksOnlyTheEditTime)
{
    permisos(QStringLiteral("RUN=S,MED=S"));
    // Made by the user, another professional responsible for it.
    replyParams(hubIngreso(), {registro(601, 15, dateTime(2024, 3, 1, 8, 0), {{"ResponsId", 40}})});
    TfrmBase* sald = openSald({"IngresoId=1520", "NovedadId=601", "Operacion=6"});
    ASSERT_TRUE(fd::trigger(sald, QStringLiteral("acEditar")));
    const auto& copy = shell->requests().last();
    EXPECT_EQ(copy.className, kSald);
    EXPECT_EQ(copy.params, (QStringList{"IngresoId=1520", "NovedadId=601", "Operacion=1"}));
    ASSERT_FALSE(copy.form.isNull());
    // No responsibility check: the edit's enabling rule is the author's.
    EXPECT_TRUE(at<QWidget>(copy.form, "pnParcial")->isVisibleTo(copy.form));
    EXPECT_EQ(at<LookupComboBox>(copy.form, "DiagnosticoSal")->text(), QStringLiteral("K35"));
}

} // namespace
} // namespace padm

