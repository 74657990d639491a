// The patient transfer opened from the admission list (its location, bed and site boxes,
// the beds of the chosen location, the refusals and the admission row handed back) and
// the exit without assessment opened from the episode hub (the server's time on a new
// exit, the note and dates saved as form data, view mode, who may reverse an exit).
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "shell/program/frmMainUnt.h"
#include "testing/moduletest/DemoProgram.h"
#include "platform/widgets/RibbonBar.h"

#include <QToolButton>

#include "platform/widgets/SmallEditors.h"
#include "platform/widgets/ToolBar.h"

#include <QPointer>
#include <QPushButton>

namespace padm {
namespace {

const QString kUbic = QStringLiteral("TfrmPatientAdmissionUbic");
const QString kAlta = QStringLiteral("TfrmPatientAdmissionAlta");

const QStringList kUbicacionColumns = {"UbicacionId:I", "NombreUbc:S80"};
const QStringList kCamaColumns = {"CamaId:I", "CodigoCama:S10", "CodigoHab:S10", "SexoMF:S1", "FechaNac:D"};

class PatientTransfer : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        reply("THospital.getIngresos",
              ingresos({{{"IngresoId", 1520}, {"NombreBen", "ANA PEREZ"}, {"Estado", "AC"}, {"TipoSerId", "U"},
                         {"NombreUbc", "URGENCIAS"}, {"CamaId", 0}, {"HoraEnt", dateTime(2024, 3, 1, 7)}}}));
        ubicacionesIngreso(3, 7, 0);
        reply("THospital.getCamasXServicioUbic", Reply().member("result", rowsJson(kCamaColumns, {})));
        server.on(QStringLiteral("THospital.getCamasXServicioUbic"), {StandInMatch{QStringLiteral("UbicacionId"), QStringLiteral("8")}},
              Reply().member("result", rowsJson(kCamaColumns,
                                                {{{"CamaId", 41}, {"CodigoCama", "C-101"}, {"CodigoHab", "101"}},
                                                 {{"CamaId", 42}, {"CodigoCama", "C-102"}, {"CodigoHab", "101"},
                                                  {"SexoMF", "M"}, {"FechaNac", dateTime(1980, 3, 2)}},
                                                 {{"CamaId", 43}, {"CodigoCama", "C-103"}, {"CodigoHab", "102"},
                                                  {"SexoMF", "F"}, {"FechaNac", dateTime(1980, 2, 29)}}})));
        reply("THospital.TrasladarPaciente",
              ingresos({{{"IngresoId", 1520}, {"NombreBen", "ANA PEREZ"}, {"Estado", "AC"}, {"TipoSerId", "U"},
                         {"NombreUbc", "OBSERVACION"}, {"CamaId", 42}, {"HoraEnt", dateTime(2024, 3, 1, 7)}}}));
    }
    // The admission's site, location and bed, the locations 7 and 8 and the sites 3 and 4.
    void ubicacionesIngreso(int sede, int ubicacion, int cama)
    {
        Reply r;
        r.member("result", rowsJson(kUbicacionColumns, {{{"UbicacionId", 7}, {"NombreUbc", "URGENCIAS"}},
                                                        {{"UbicacionId", 8}, {"NombreUbc", "OBSERVACION"}}}));
        r.table("Sedes", {"SedeId:I", "NombreSede"}, {{3, "SEDE NORTE"}, {4, "SEDE SUR"}});
        r.member("Ingreso", rowsJson({"IngresoId:I", "SedeId:I", "UbicacionId:I", "CamaId:I", "Estado:S2"},
                                     {{{"IngresoId", 1520}, {"SedeId", sede}, {"UbicacionId", ubicacion},
                                       {"CamaId", cama}, {"Estado", "AC"}}}));
        reply("THospital.getUbicacionesIngreso", r);
    }
    // Runs "Trasladar Paciente" on the list's admission; fn drives the dialog.
    TfrmBase* transfer(std::function<void(TfrmBase&)> fn)
    {
        TfrmBase* list = open(QStringLiteral("TfrmPatientAdmissionView"));
        EXPECT_NE(list, nullptr) << s(messages.texts().join('\n'));
        onModal(kUbic, std::move(fn));
        EXPECT_TRUE(run(list, QStringLiteral("acTrasladar")));
        return list;
    }
};

TEST_F(PatientTransfer, TheListsTheAdmissionsPlaceAndTheTransferSent)
{
    bool shown = false;
    TfrmBase* list = transfer([&](TfrmBase& f) {
        shown = true;
        EXPECT_EQ(f.Caption(), QStringLiteral("Trasladar Paciente"));
        EXPECT_EQ(lastParams("THospital.getUbicacionesIngreso"), QStringList{"IngresoId=1520"});
        EXPECT_EQ(items(&f, "cbUbicacionId"), (QStringList{"URGENCIAS", "OBSERVACION"}));
        EXPECT_EQ(items(&f, "cbSedeId"), (QStringList{"SEDE NORTE", "SEDE SUR"}));
        EXPECT_EQ(DataEditor::of(at(&f, "cbSedeId"))->editValue().toString(), QStringLiteral("3"));
        // Without "SDE" the admission keeps its site.
        EXPECT_FALSE(at(&f, "cbSedeId")->isEnabled());
        // The admission's location has no beds: the bed box stays empty.
        EXPECT_EQ(lastParams("THospital.getCamasXServicioUbic"), QStringList{"UbicacionId=7"});
        EXPECT_TRUE(items(&f, "dbCamaId").isEmpty());
        EXPECT_EQ(choose(&f, "cbUbicacionId", QStringLiteral("8")), QString());
        EXPECT_EQ(lastParams("THospital.getCamasXServicioUbic"), QStringList{"UbicacionId=8"});
        EXPECT_EQ(items(&f, "dbCamaId"),
                  (QStringList{"C-101   HAB: 101", "C-102   HAB: 101  -  Sexo: M  Edad: 43 Años",
                               "C-103   HAB: 102  -  Sexo: F  Edad: 44 Años"}));
        // Back to a location without beds: the list is emptied first.
        EXPECT_EQ(choose(&f, "cbUbicacionId", QStringLiteral("7")), QString());
        EXPECT_TRUE(items(&f, "dbCamaId").isEmpty());
        EXPECT_EQ(choose(&f, "cbUbicacionId", QStringLiteral("8")), QString());
        EXPECT_EQ(choose(&f, "dbCamaId", QStringLiteral("42")), QString());
        EXPECT_EQ(accept(&f), QString());
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(lastParamNames("THospital.TrasladarPaciente"), (QStringList{"IngresoId", "UbicacionId", "CamaId", "SedeId"}));
    EXPECT_EQ(lastParams("THospital.TrasladarPaciente"),
              (QStringList{"IngresoId=1520", "UbicacionId=8", "CamaId=42", "SedeId=3"}));
    EXPECT_EQ(results(kUbic), (QStringList{"Ingreso", "Operacion=1"}));
    // The list shows the admission as the server left it.
    TClientDataSet* rows = dataset(list, "tbIngresos");
    ASSERT_TRUE(rows->Locate(QStringLiteral("IngresoId"), 1520));
    EXPECT_EQ(text(rows, "NombreUbc"), QStringLiteral("OBSERVACION"));
}

TEST_F(PatientTransfer, ABedLessTransferSendsBedZeroAndTheAdmissionsBedIsChosen)
{
    ubicacionesIngreso(3, 8, 42);
    transfer([&](TfrmBase& f) {
        EXPECT_EQ(DataEditor::of(at(&f, "dbCamaId"))->editValue().toString(), QStringLiteral("42"));
        EXPECT_EQ(choose(&f, "cbUbicacionId", QStringLiteral("7")), QString());
        EXPECT_EQ(accept(&f), QString());
    });
    EXPECT_EQ(lastParams("THospital.TrasladarPaciente"),
              (QStringList{"IngresoId=1520", "UbicacionId=7", "CamaId=0", "SedeId=3"}));
}

TEST_F(PatientTransfer, TheSiteWithItsRightReloadsTheLocations)
{
    permisos(QStringLiteral("RUN=S,MOD=S,UBC=S,SDE=S"));
    reply("THospital.getUbicacionesXSede",
          Reply().member("result", rowsJson(kUbicacionColumns, {{{"UbicacionId", 21}, {"NombreUbc", "PEDIATRIA SUR"}}})));
    transfer([&](TfrmBase& f) {
        // Loading the admission's own site asks nothing.
        EXPECT_TRUE(calls("THospital.getUbicacionesXSede").isEmpty());
        EXPECT_TRUE(at(&f, "cbSedeId")->isEnabled());
        EXPECT_EQ(choose(&f, "cbSedeId", QStringLiteral("4")), QString());
        EXPECT_EQ(lastParams("THospital.getUbicacionesXSede"), QStringList{"SedeId=4"});
        EXPECT_EQ(items(&f, "cbUbicacionId"), QStringList{"PEDIATRIA SUR"});
        EXPECT_EQ(choose(&f, "cbUbicacionId", QStringLiteral("21")), QString());
        EXPECT_EQ(accept(&f), QString());
    });
    EXPECT_EQ(lastParams("THospital.TrasladarPaciente"),
              (QStringList{"IngresoId=1520", "UbicacionId=21", "CamaId=0", "SedeId=4"}));
}

TEST_F(PatientTransfer, RefusalsKeepTheDialogOpenWithItsChoices)
{
    const struct {
        const char* what;
        int sede, ubicacion;
        const char* refusal;
    } cases[] = {
        {"no location", 3, 99, "No se ha seleccionado la ubicación a la cual trasladar al paciente"},
        {"no site", 99, 7, "No se ha seleccionado la Sede a la cual pertenece el  paciente"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ubicacionesIngreso(c.sede, c.ubicacion, 0);
        transfer([&](TfrmBase& f) {
            EXPECT_EQ(accept(&f), QString::fromUtf8(c.refusal));
            EXPECT_TRUE(f.isVisible());
        });
        EXPECT_TRUE(calls("THospital.TrasladarPaciente").isEmpty());
    }
    // The server's refusal is shown with its text; the choice stays.
    ubicacionesIngreso(3, 7, 0);
    server.on(QStringLiteral("THospital.TrasladarPaciente"), StandInReply::exception(QStringLiteral("Cama ocupada")));
    transfer([&](TfrmBase& f) {
        EXPECT_EQ(choose(&f, "cbUbicacionId", QStringLiteral("8")), QString());
        EXPECT_TRUE(accept(&f).contains(QStringLiteral("Cama ocupada")));
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(DataEditor::of(at(&f, "cbUbicacionId"))->editValue().toString(), QStringLiteral("8"));
    });
    EXPECT_EQ(results(kUbic), QStringList{});
}

TEST_F(PatientTransfer, AMovedPatientClosesTheDialogEvenWhenTheListCannotTakeIt)
{
    QPointer<TfrmBase> f = open(kUbic, {"IngresoId=1520"});
    ASSERT_FALSE(f.isNull()) << s(messages.texts().join('\n'));
    EXPECT_EQ(choose(f, "cbUbicacionId", QStringLiteral("8")), QString());
    f->doCloseForm = [](QObject*, StringList&) { throw AppError(QStringLiteral("No se pudo refrescar la lista")); };
    messages.clear();
    accept(f);
    fd::processEvents();
    // Shown, and closed: a second "Aceptar" never moves the patient again.
    EXPECT_EQ(calls("THospital.TrasladarPaciente").size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("No se pudo refrescar la lista"))) << s(messages.texts().join('\n'));
    EXPECT_TRUE(f.isNull() || !f->isVisible());
}

// ---------------------------------------------------------------- exit without assessment

class ExitWithoutAssessment : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso(), {{1, "URGENCIAS"}}, eventosDemo()));
        // The server's clock is ahead of the workstation's.
        paramsSalida({}, dateTime(2024, 3, 1, 9, 47));
        reply("THospital.GuardarSalidaSinValorar", novedadGuardada(1901, 14));
        reply("THospital.ReversarSalida", novedadGuardada(1901, 14));
        reply("THospital.getNovedadDataForm",
              datosForm({{"notasalidaval", "SE RETIRO SIN ESPERAR"},
                         {"fechasalida", "01/03/2024"}, {"fechasalidahora", "08:15"}}));
    }
    void paramsSalida(const QList<QVariantMap>& novedad, const QDateTime& fechaSys)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kHubIngresoColumns, {hubIngreso()}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}});
        reply("THospital.getParamsFormSalida", r);
    }
    TfrmBase* openAlta(const QStringList& lines)
    {
        TfrmBase* f = open(kAlta, lines);
        EXPECT_NE(f, nullptr) << s(messages.texts().join('\n'));
        return f;
    }
};

TEST_F(ExitWithoutAssessment, TheHubsNewExitStartsAtTheServersTimeAndSavesItsFormData)
{
    TfrmBase* hub = openHub();
    ASSERT_NE(hub, nullptr) << s(messages.texts().join('\n'));
    bool shown = false;
    onModal(kAlta, [&](TfrmBase& f) {
        shown = true;
        EXPECT_EQ(f.Caption(), QStringLiteral("Salida sin Valoración (Triage)"));
        EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
        EXPECT_EQ(at<DateEdit>(&f, "FechaSalida")->Date().date(), QDate(2024, 3, 1));
        EXPECT_EQ(at<TimeEdit>(&f, "FechaSalidaHora")->Time(), QTime(9, 47));
        EXPECT_TRUE(at(&f, "bmSalida")->isHidden());
        EXPECT_TRUE(calls("THospital.getNovedadDataForm").isEmpty());
        EXPECT_EQ(typeInto(&f, "NotaSalidaVal", QStringLiteral("PACIENTE SE RETIRA")), QString());
        EXPECT_EQ(accept(&f), QString());
    });
    ASSERT_TRUE(run(hub, QStringLiteral("acSalidaSinValorar")));
    EXPECT_TRUE(shown);
    const StandInRequest r = calls("THospital.GuardarSalidaSinValorar").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "Operacion", "FormId", "DatosForm"}));
    EXPECT_EQ(r.param(QStringLiteral("IngresoId")), QStringLiteral("1520"));
    EXPECT_EQ(r.param(QStringLiteral("Operacion")), QStringLiteral("0"));
    EXPECT_EQ(r.param(QStringLiteral("FormId")), QStringLiteral("14"));
    const QString datos = r.param(QStringLiteral("DatosForm"));
    for (const char* part : {"notasalidaval", "PACIENTE SE RETIRA", "fechasalida", "01/03/2024", "fechasalidahora", "09:47"})
        EXPECT_TRUE(datos.contains(QString::fromLatin1(part))) << part << " in " << s(datos);
    EXPECT_EQ(results(kAlta), (QStringList{"Novedad", "Operacion=0"}));
}

TEST_F(ExitWithoutAssessment, TheFormIdOfTheOpenerAndARefusedSaveKeepingTheNote)
{
    server.on(QStringLiteral("THospital.GuardarSalidaSinValorar"),
              StandInReply::exception(QStringLiteral("La nota de salida es obligatoria")));
    TfrmBase* f = openAlta({"Operacion=0", "IngresoId=1520", "FormId=31"});
    EXPECT_EQ(typeInto(f, "NotaSalidaVal", QStringLiteral("SE FUE")), QString());
    EXPECT_TRUE(accept(f).contains(QStringLiteral("La nota de salida es obligatoria")));
    EXPECT_EQ(lastParams("THospital.GuardarSalidaSinValorar").mid(0, 3),
              (QStringList{"IngresoId=1520", "Operacion=0", "FormId=31"}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(valueOf(f, "NotaSalidaVal"), QStringLiteral("SE FUE"));
    EXPECT_EQ(results(kAlta), QStringList{});
}

TEST_F(ExitWithoutAssessment, ViewModeIsReadOnlyAndShowsTheRecordedExit)
{
    paramsSalida({registro(1901, 15, dateTime(2024, 3, 1, 8, 15))}, dateTime(2024, 3, 1, 9, 0));
    TfrmBase* f = openAlta({"Operacion=6", "IngresoId=1520", "NovedadId=1901"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=1901"}));
    EXPECT_EQ(valueOf(f, "NotaSalidaVal"), QStringLiteral("SE RETIRO SIN ESPERAR"));
    EXPECT_EQ(at<TimeEdit>(f, "FechaSalidaHora")->Time(), QTime(8, 15));
    EXPECT_TRUE(at(f, "pnAceptar")->isHidden());
    EXPECT_FALSE(at(f, "bmSalida")->isHidden());
    for (const char* name : {"NotaSalidaVal", "FechaSalida", "FechaSalidaHora"})
        EXPECT_TRUE(DataEditor::of(at(f, QString::fromLatin1(name)))->editorReadOnly()) << name;
}

TEST_F(ExitWithoutAssessment, ARecordedExitAnsweredWithoutItsDataIsNotOpened)
{
    // The recorded exit's data comes without its table: shown or corrected, the dialog
    // says so instead of opening blank (and saving the blanks over the exit).
    paramsSalida({registro(1901, 15, dateTime(2024, 3, 1, 8, 15))}, dateTime(2024, 3, 1, 9, 0));
    reply("THospital.getNovedadDataForm", Reply().value("Total", 0));
    for (const char* operacion : {"Operacion=6", "Operacion=1"}) {
        SCOPED_TRACE(operacion);
        messages.clear();
        EXPECT_EQ(refusedOpening(kAlta, {QString::fromLatin1(operacion), "IngresoId=1520", "NovedadId=1901"}),
                  QStringLiteral("El servidor no devolvió los datos de la salida registrada."));
    }
    EXPECT_TRUE(calls("THospital.GuardarSalidaSinValorar").isEmpty());
}

TEST_F(ExitWithoutAssessment, WhoMayReverseAnExit)
{
    const QDateTime sys = dateTime(2024, 3, 2, 9, 0);
    const struct {
        const char* what;
        const char* rights;
        int author;
        QDateTime recorded;
        bool enabled;
    } cases[] = {
        {"any exit with CSL", "RUN=S,CSL=S", 77, dateTime(2024, 2, 20, 9, 0), true},
        {"own, 23 h before, with SLD", "RUN=S,SLD=S", 15, dateTime(2024, 3, 1, 10, 0), true},
        {"own, 25 h before, with SLD", "RUN=S,SLD=S", 15, dateTime(2024, 3, 1, 8, 0), false},
        {"another user's with SLD", "RUN=S,SLD=S", 77, dateTime(2024, 3, 2, 8, 0), false},
        {"without either", "RUN=S", 15, dateTime(2024, 3, 2, 8, 0), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // past the rights cache
        paramsSalida({registro(1901, c.author, c.recorded)}, sys);
        TfrmBase* f = openAlta({"Operacion=6", "IngresoId=1520", "NovedadId=1901"});
        EXPECT_EQ(enabled(f, "acCancelar"), c.enabled);
        f->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(ExitWithoutAssessment, ReversingAsksFirstAndHandsBackTheDeletion)
{
    permisos(QStringLiteral("RUN=S,CSL=S"));
    paramsSalida({registro(1901, 15, dateTime(2024, 3, 1, 8, 15))}, dateTime(2024, 3, 1, 9, 0));
    TfrmBase* f = openAlta({"Operacion=6", "IngresoId=1520", "NovedadId=1901"});
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(f, QStringLiteral("acCancelar")));
    EXPECT_EQ(messages.lastText(), QStringLiteral("Confirmar CANCELAR la orden de Salida generada para el Paciente?"));
    EXPECT_TRUE(calls("THospital.ReversarSalida").isEmpty());
    EXPECT_TRUE(f->isVisible());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(f, QStringLiteral("acCancelar")));
    EXPECT_EQ(lastParams("THospital.ReversarSalida"), (QStringList{"IngresoId=1520", "NovedadId=1901", "Estado=AC"}));
    EXPECT_EQ(results(kAlta), (QStringList{"Operacion=2", "Novedad"}));
}

TEST_F(ExitWithoutAssessment, AStoredExitOrReversalClosesEvenWhenTheHubCannotTakeIt)
{
    // The server has stored it; the hub fails on what comes back. The error is shown and
    // the form still closes, so "Aceptar" or "Cancelar Salida" never acts a second time.
    permisos(QStringLiteral("RUN=S,CSL=S"));
    const struct {
        const char* what;
        QStringList lines;
        const char* method;
        bool reversal;
    } cases[] = {
        {"a new exit", {"Operacion=0", "IngresoId=1520"}, "THospital.GuardarSalidaSinValorar", false},
        {"a reversal", {"Operacion=6", "IngresoId=1520", "NovedadId=1901"}, "THospital.ReversarSalida", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        paramsSalida({registro(1901, 15, dateTime(2024, 3, 1, 8, 15))}, dateTime(2024, 3, 1, 9, 0));
        QPointer<TfrmBase> f = openAlta(c.lines);
        ASSERT_FALSE(f.isNull());
        f->doCloseForm = [](QObject*, StringList&) { throw AppError(QStringLiteral("No se pudo refrescar la atención")); };
        messages.clear();
        const qsizetype before = calls(QString::fromLatin1(c.method)).size();
        if (c.reversal) {
            messages.answerDialog(mrYes);
            ASSERT_TRUE(run(f, QStringLiteral("acCancelar")));
        } else {
            accept(f);
        }
        fd::processEvents();
        EXPECT_EQ(calls(QString::fromLatin1(c.method)).size(), before + 1);
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("No se pudo refrescar la atención"))) << s(messages.texts().join('\n'));
        EXPECT_TRUE(f.isNull() || !f->isVisible());
    }
}

// The demo: the desk's admission 1520 moved to observation, bed C-101, on the demo replies.
TEST(PatientTransferDemo, TheDesksAdmissionMovesToObservation)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    fd::click(main->ribbon()->findItem(421));
    fd::processEvents();
    TfrmBase* list = main->activeForm();
    ASSERT_NE(list, nullptr);
    auto* rows = list->findChild<TClientDataSet*>(QStringLiteral("tbIngresos"));
    ASSERT_TRUE(rows->Locate(QStringLiteral("IngresoId"), 1520));
    list->findChild<ActionList*>(QStringLiteral("acManager"))->updateNow();
    QStringList camas;
    fd::whenModal([&](QWidget* modal) {
        EXPECT_EQ(modal->windowTitle(), QStringLiteral("Trasladar Paciente"));
        auto* ubicacion = fd::find<ImageComboBox>(modal, QStringLiteral("cbUbicacionId"));
        auto* cama = fd::find<ImageComboBox>(modal, QStringLiteral("dbCamaId"));
        EXPECT_EQ(ubicacion->count(), 3);
        ubicacion->setCurrentIndex(ubicacion->Items().indexOfValue(3));
        for (int i = 0; i < cama->count(); ++i)
            camas << cama->itemText(i);
        cama->setCurrentIndex(cama->Items().indexOfValue(41));
        fd::clickButton(modal, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acTrasladar")));
    fd::processEvents();
    EXPECT_EQ(camas.size(), 2);
    ASSERT_TRUE(rows->Locate(QStringLiteral("IngresoId"), 1520));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("NombreUbc"))->AsString(), QStringLiteral("OBSERVACION"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace padm
