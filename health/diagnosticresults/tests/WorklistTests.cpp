// The diagnostic-aid worklist: its first calls, the analyzers' submenu and the forms it
// opens, the sample search, taking, receiving and numbering samples, the capture form
// the server names, and the result print and download.
#include "framework/formfoundation/FormHost.h"
#include "health/diagnosticresults/tests/DiagnosticFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/LookupComboBox.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

namespace diagnostic {
namespace {

const QString kParamsVacio = QStringLiteral(
    R"(Params={"table":[["SedeId",3,0],["FechaIni",11,0],["FechaFin",11,0],["TipoSerId",1,2],["IngresoId",3,0],)"
    R"(["NovedadId",3,0],["ItemId",3,0],["HistoriaId",3,0],["MedicoId",3,0],["Estado",1,2],["Registros",3,0],)"
    R"(["ProductoId",3,0],["SiglaProd",1,10],["MuestraId",1,20]],"data":[]})");

const char* const kSinFormularioTexto = "No es posible diligenciar el registro. No se encontró un formulario asociado "
                                        "al procedimiento seleccionado";

class WorklistTest : public DiagnosticFixture {
protected:
    static QAction* equipo(TfrmBase* list, int id)
    {
        return list->findChild<QAction*>(QStringLiteral("acEquipo%1").arg(id));
    }
    // The list row holding that request.
    static bool at(TfrmBase* list, int ingreso, int item)
    {
        return datos(list)->Locate("IngresoId;ItemId", QVariantList{ingreso, item});
    }
    static QString muestra(TfrmBase* list, int ingreso, int item)
    {
        return at(list, ingreso, item) ? datos(list)->FieldByName("MuestraId")->AsString() : QStringLiteral("?");
    }
};

TEST_F(WorklistTest, OpeningAsksTheAnalyzersThenTheRequestsOfAnEmptyFilter)
{
    TfrmBase* list = openList({{.ingresoId = 1}, {.ingresoId = 2}, {.ingresoId = 3}});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Ayudas Diagnósticas"));
    const QList<StandInRequest> todas = server.requests();
    QStringList metodos;
    for (const StandInRequest& r : todas)
        if (r.cls == QLatin1String("THospital"))
            metodos << r.mth;
    EXPECT_EQ(metodos, (QStringList{"getEquiposLab", "getAyudasDiagnosticas"}));
    EXPECT_TRUE(calls("THospital.getEquiposLab").first().paramLines().isEmpty());
    EXPECT_EQ(lastParams("THospital.getAyudasDiagnosticas"), QStringList{kParamsVacio});
    GridView* g = grid(list);
    EXPECT_EQ(g->footerText(g->columnByName("tvDatosNombreProd")), QStringLiteral("3 Solicitud(es)"));
    // Every row is selected and shows the patient's short age at the admission's day.
    EXPECT_EQ(datos(list)->FieldByName("Selected")->AsString(), QStringLiteral("S"));
    EXPECT_EQ(datos(list)->FieldByName("EdadMin")->AsString(), QStringLiteral("9A 12M"));
    EXPECT_EQ(datos(list)->FieldByName("Edad")->AsString(), QStringLiteral("9 Años 11 Meses 20 Dias"));
    auto* interfaces = list->findChild<QMenu*>("mnInterfaces");
    ASSERT_TRUE(interfaces);
    QStringList nombres;
    for (QAction* a : interfaces->actions())
        nombres << a->text();
    EXPECT_EQ(nombres, (QStringList{"cobas c 311", "Equipo sin interfaz"}));
}

TEST_F(WorklistTest, CapturedAndUnderReviewRequestsShowInTheSessionsStateColours)
{
    TfrmBase* list = openList({{.ingresoId = 1, .estado = "AC"},
                               {.ingresoId = 2, .estado = "CE"},
                               {.ingresoId = 3, .estado = "SU"},
                               {.ingresoId = 4, .estado = ""}});
    ASSERT_TRUE(list);
    GridView* g = grid(list);
    ASSERT_TRUE(g->OnGetContentStyle);
    const struct {
        int ingreso;
        const char* style;   // nullptr: the grid's own
    } cases[] = {{1, nullptr}, {2, "StateCE"}, {3, "StateAN"}, {4, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ingreso);
        ASSERT_TRUE(datos(list)->Locate("IngresoId", c.ingreso));
        CellStyle* expected = c.style ? dm->getStyle(QLatin1String(c.style)) : nullptr;
        if (c.style) {
            ASSERT_TRUE(expected);
        }
        EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, datos(list)->RecNo() - 1), g->columnByName("tvDatosNombreProd")),
                  expected);
    }
}

TEST_F(WorklistTest, AnAnalyzerEntryOpensItsLinkFormDockedOrSaysWhyNot)
{
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 0));
    ScopedClock scoped(clock);
    TfrmBase* list = openList({{.ingresoId = 1}});
    ASSERT_TRUE(list);
    equipo(list, 1)->trigger();
    const auto* req = request(QStringLiteral("TfrmDiagnosticResultsC311"));
    ASSERT_TRUE(req);
    EXPECT_EQ(req->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(req->sameForm);
    EXPECT_EQ(req->library, QStringLiteral("DIAGNOSTICRESULTS.BPL"));
    EXPECT_EQ(req->params, QStringList{"EquipoLab=C311"});

    equipo(list, 2)->trigger();
    EXPECT_EQ(messages.lastText(), FormUnavailable::plainMessage());

    permisos(QStringLiteral("RUN=N,MOD=S"));
    // The rights are asked again once the cached ones are a minute old.
    clock.advanceSecs(61);
    messages.clear();
    equipo(list, 1)->trigger();
    EXPECT_EQ(messages.lastText(), QStringLiteral("No esta autorizado para utilizar esta opción / programa. Consulte con "
                                                  "el administrador de la aplicación por la autorización."));
}

TEST_F(WorklistTest, TheSampleSearchFiltersOnAWholeNumberOnlyAndRemembersWhatWasTyped)
{
    TfrmBase* list = openList({{.ingresoId = 1}});
    ASSERT_TRUE(list);
    struct Case {
        const char* typed;   // nullptr: the box is cancelled
        const char* sent;    // the MuestraId sent, nullptr when nothing is sent
    };
    const Case cases[] = {
        {"0001234", "1234"},
        {"A12", nullptr},
        {"-5", nullptr},
        {"", nullptr},
        {"77", "77"},
        {nullptr, "77"},   // cancelled: the number offered again is searched again
    };
    for (const Case& c : cases) {
        const int antes = calls("THospital.getAyudasDiagnosticas").size();
        if (c.typed)
            messages.answerInput(QString::fromUtf8(c.typed));
        else
            messages.cancelInput();
        ASSERT_TRUE(run(list, "acBucarMuestra"));
        const QList<StandInRequest> despues = calls("THospital.getAyudasDiagnosticas");
        if (!c.sent) {
            EXPECT_EQ(despues.size(), antes) << c.typed;
            continue;
        }
        ASSERT_EQ(despues.size(), antes + 1) << c.typed;
        const QString p = despues.last().paramLines().first();
        EXPECT_TRUE(p.endsWith(QStringLiteral(",\"%1\"]]}").arg(QString::fromUtf8(c.sent)))) << p.toStdString();
        EXPECT_TRUE(p.contains(QStringLiteral("\"data\":[[null,null,null,"))) << p.toStdString();
    }
}

TEST_F(WorklistTest, AssigningASampleNumberMarksExactlyTheSelectedRowsWhateverTheSort)
{
    TfrmBase* list = openList({{.ingresoId = 5, .itemId = 1},
                               {.ingresoId = 3, .itemId = 2},
                               {.ingresoId = 9, .itemId = 3},
                               {.ingresoId = 1, .itemId = 4},
                               {.ingresoId = 7, .itemId = 5}});
    ASSERT_TRUE(list);
    GridView* g = grid(list);
    g->columnByName("tvDatosIngresoId")->setSortOrder(GridSortOrder::Descending);
    fd::processEvents();
    // Shown: 9, 7, 5, 3, 1; the rows of admissions 7, 3 and 9 are chosen in that order.
    select(list, {1, 3, 0});
    reply("THospital.ActualizarMuestra", Reply().value("result", true));
    messages.answerInput(QStringLiteral("77"));
    ASSERT_TRUE(run(list, "acMuestra"));
    ASSERT_EQ(calls("THospital.ActualizarMuestra").size(), 1);
    EXPECT_EQ(lastParams("THospital.ActualizarMuestra"),
              (QStringList{R"(Registros={"table":[["IngresoId",3,0],["NovedadId",3,0],["ItemId",3,0]],)"
                           R"("data":[[7,10,5],[3,10,2],[9,10,3]]})",
                           "Muestra=77"}));
    EXPECT_EQ(muestra(list, 7, 5), "77");
    EXPECT_EQ(muestra(list, 3, 2), "77");
    EXPECT_EQ(muestra(list, 9, 3), "77");
    EXPECT_EQ(muestra(list, 5, 1), "");
    EXPECT_EQ(muestra(list, 1, 4), "");

    // Refused by the server: no row changes.
    server.on(QStringLiteral("THospital.ActualizarMuestra"), StandInReply::exception(QStringLiteral("Muestra en uso")));
    select(list, {4});
    messages.answerInput(QStringLiteral("88"));
    run(list, "acMuestra");
    EXPECT_EQ(muestra(list, 1, 4), "");
    // An empty answer asks nothing of the server.
    messages.answerInput(QString());
    run(list, "acMuestra");
    EXPECT_EQ(calls("THospital.ActualizarMuestra").size(), 2);
}

TEST_F(WorklistTest, CaptureOpensTheFormTheServerNamesOrRefusesWithoutOne)
{
    TfrmBase* list = openList({{.ingresoId = 1520, .novedadId = 44, .itemId = 2}});
    ASSERT_TRUE(list);
    focusCell(grid(list), 0);
    const QStringList cols{"NovedadDet:I", "FormId:I", "bplFile", "ClassForm"};
    reply("THospital.getFormItemRegistroNov", Reply().table("result", cols, {{0, 5, "CLINICALRECORDFORMS.BPL", ""}}));
    run(list, "acEditar");
    EXPECT_EQ(messages.lastText(), QStringLiteral("No es posible diligenciar el registro. No se encontró un formulario "
                                                  "asociado al procedimiento seleccionado"));
    EXPECT_EQ(lastParams("THospital.getFormItemRegistroNov"), (QStringList{"IngresoId=1520", "NovedadId=44", "ItemId=2"}));

    struct Case {
        int novedadDet;
        const char* novedad;
        const char* operacion;
    };
    for (const Case c : {Case{0, "NovedadId=0", "Operacion=0"}, Case{812, "NovedadId=812", "Operacion=1"}}) {
        reply("THospital.getFormItemRegistroNov",
              Reply().table("result", cols, {{c.novedadDet, 5, "CLINICALRECORDFORMS.BPL", "TfrmClinicalRecordFormsLab"}}));
        picklists::scriptResults(QStringLiteral("TfrmClinicalRecordFormsLab"), {picklists::ResultLine::value("Operacion=1")});
        reply("THospital.getAyudasDiagnosticas",
              lista({{.ingresoId = 1520, .novedadId = 44, .itemId = 2, .estadoLab = "RC", .novedadDet = 812}}));
        ASSERT_TRUE(run(list, "acEditar"));
        const auto* req = request(QStringLiteral("TfrmClinicalRecordFormsLab"));
        ASSERT_TRUE(req);
        EXPECT_TRUE(req->sameForm);
        EXPECT_EQ(req->library, QStringLiteral("CLINICALRECORDFORMS.BPL"));
        EXPECT_EQ(req->params, (QStringList{"IngresoId=1520", c.novedad, c.operacion, "FormId=5", "NovedadIn=44", "ItemId=2",
                                            "ProductoId=902"}));
        // The saved request is read again by its three keys and replaces the row.
        const QString p = lastParams("THospital.getAyudasDiagnosticas").first();
        EXPECT_TRUE(p.contains(QStringLiteral("\"data\":[[null,null,null,null,1520,44,2,"))) << p.toStdString();
        EXPECT_EQ(datos(list)->FieldByName("NovedadDet")->AsInteger(), 812);
        EXPECT_EQ(datos(list)->FieldByName("EstadoLab")->AsString(), QStringLiteral("RC"));
    }
}

// The capture form has saved its result when the request is read again: a read that fails
// is shown once the form has closed, instead of holding the saved result open to be saved
// a second time.
TEST_F(WorklistTest, ACaptureSavedClosesEvenWhenItsRequestCannotBeReadAgain)
{
    TfrmBase* list = openList({{.ingresoId = 1520, .novedadId = 44, .itemId = 2}});
    ASSERT_TRUE(list);
    focusCell(grid(list), 0);
    const int lecturas = int(calls("THospital.getAyudasDiagnosticas").size());
    reply("THospital.getFormItemRegistroNov", Reply().table("result", {"NovedadDet:I", "FormId:I", "bplFile", "ClassForm"},
                                                              {{812, 5, "CLINICALRECORDFORMS.BPL", "TfrmClinicalRecordFormsLab"}}));
    picklists::stayOpen(QStringLiteral("TfrmClinicalRecordFormsLab"));
    picklists::scriptResults(QStringLiteral("TfrmClinicalRecordFormsLab"), {picklists::ResultLine::value("Operacion=1")});
    server.on(QStringLiteral("THospital.getAyudasDiagnosticas"), StandInReply::exception(QStringLiteral("Sin conexión")));
    ASSERT_TRUE(run(list, "acEditar"));
    const auto* req = request(QStringLiteral("TfrmClinicalRecordFormsLab"));
    ASSERT_TRUE(req && req->form);
    QPointer<TfrmBase> captura = req->form;
    EXPECT_NO_THROW(picklists::answerNow(captura));
    fd::processEvents();
    EXPECT_TRUE(!captura || !captura->isVisible()) << "the saved capture stayed open";
    EXPECT_EQ(int(calls("THospital.getAyudasDiagnosticas").size()), lecturas + 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(datos(list)->FieldByName("NovedadId")->AsInteger(), 44);
}

TEST_F(WorklistTest, TakingAndReceivingASampleUpdateOnlyTheCurrentRow)
{
    TfrmBase* list = openList({{.ingresoId = 1, .itemId = 1}, {.ingresoId = 2, .itemId = 2}});
    ASSERT_TRUE(list);
    for (const char* accion : {"acTomarMuestra", "acRecibirMuestra"}) {
        focusCell(grid(list), 1);
        const bool recibir = QLatin1String(accion) == QLatin1String("acRecibirMuestra");
        const char* metodo = recibir ? "THospital.recibirMuestraAyudaDx" : "THospital.tomarMuestraAyudaDx";
        reply(QString::fromLatin1(metodo),
              lista({{.ingresoId = 2, .itemId = 2, .muestra = "4410", .estadoLab = recibir ? "RC" : "TM"}}));
        ASSERT_TRUE(run(list, accion));
        EXPECT_EQ(lastParams(QString::fromLatin1(metodo)), (QStringList{"IngresoId=2", "NovedadId=10", "ItemId=2"}));
        EXPECT_EQ(calls("THospital.getAyudasDiagnosticas").size(), 1);
        GridView* g = grid(list);
        EXPECT_EQ(g->columnByName("tvDatosEstadoLab")->ImageItems.descriptionOf(GridRecord(g, 1).DisplayText("EstadoLab")),
                  recibir ? QStringLiteral("Recibida") : QStringLiteral("Tomada"));
        EXPECT_EQ(muestra(list, 2, 2), "4410");
        EXPECT_EQ(muestra(list, 1, 1), "");
    }
}

TEST_F(WorklistTest, AReplyWithoutItsRowLeavesTheRequestAsItWasInsteadOfTheRowOfTheCallBefore)
{
    TfrmBase* list = openList({{.ingresoId = 1, .itemId = 1}, {.ingresoId = 2, .itemId = 2}});
    ASSERT_TRUE(list);
    const QStringList cols{"NovedadDet:I", "FormId:I", "bplFile", "ClassForm"};
    focusCell(grid(list), 1);
    reply(
        "THospital.tomarMuestraAyudaDx", lista({{.ingresoId = 2, .itemId = 2, .muestra = "4410", .estadoLab = "TM"}}));
    ASSERT_TRUE(run(list, "acTomarMuestra"));
    ASSERT_EQ(muestra(list, 2, 2), "4410");
    reply("THospital.getFormItemRegistroNov",
        Reply().table("result", cols, {{812, 5, "CLINICALRECORDFORMS.BPL", "TfrmClinicalRecordFormsLab"}}));
    ASSERT_TRUE(run(list, "acEditar"));
    ASSERT_TRUE(request(QStringLiteral("TfrmClinicalRecordFormsLab")));
    const int abiertos = int(shell->requests().size());

    // The other request: the server answers without a row.
    focusCell(grid(list), 0);
    reply("THospital.recibirMuestraAyudaDx", Reply().json());
    ASSERT_TRUE(run(list, "acRecibirMuestra"));
    EXPECT_EQ(muestra(list, 1, 1), "");
    EXPECT_EQ(datos(list)->FieldByName("NovedadDet")->AsInteger(), 0);
    EXPECT_EQ(muestra(list, 2, 2), "4410");
    // No capture form opens on the result event of the request captured before.
    focusCell(grid(list), 0);
    reply("THospital.getFormItemRegistroNov", Reply().json());
    run(list, "acEditar");
    EXPECT_EQ(messages.lastText(), QString(kSinFormularioTexto));
    EXPECT_EQ(int(shell->requests().size()), abiertos);
}

TEST_F(WorklistTest, ASearchedPatientTheServerSendsNoRowForIsNotTakenForThePatientFoundBefore)
{
    TfrmBase* list = openList({{.ingresoId = 1}});
    ASSERT_TRUE(list);
    const QStringList cols{"HistoriaId:I", "NombreBen"};
    server.on("THospital.getBeneficiXNitUrg", {{"NumeroNit", "52123"}},
        StandInReply::object(Reply().table("result", cols, {{77, "ANA ROJAS"}}).json()));
    server.on("THospital.getBeneficiXNitUrg", {{"NumeroNit", "99999"}}, StandInReply::object(Reply().json()));
    onModal(QStringLiteral("TfrmDiagnosticResultsFind"), [](TfrmBase& dialog) {
        EXPECT_EQ(typeAndLeave(&dialog, QStringLiteral("edHistoriaId"), QStringLiteral("52123")), QString());
        EXPECT_EQ(fd::find<LookupComboBox>(&dialog, "edHistoriaId")->Tag(), 77);
        EXPECT_EQ(typeAndLeave(&dialog, QStringLiteral("edHistoriaId"), QStringLiteral("99999")),
            QStringLiteral("El número de Identificación especificado no fue encontrado"));
        EXPECT_EQ(fd::find<LookupComboBox>(&dialog, "edHistoriaId")->Tag(), 0);
        dialog.Close(mrCancel);
    });
    run(list, "acBuscar");
    EXPECT_FALSE(calls("THospital.getBeneficiXNitUrg").isEmpty());
}

// A patient whose look-up failed stays in the box without its id: the search looks it up
// again instead of listing every patient's requests.
TEST_F(WorklistTest, ASearchedPatientWhoseLookUpFailedIsLookedUpAgainOnSearching)
{
    TfrmBase* list = openList({{.ingresoId = 1}});
    ASSERT_TRUE(list);
    const auto before = calls("THospital.getAyudasDiagnosticas").size();
    onModal(QStringLiteral("TfrmDiagnosticResultsFind"), [&](TfrmBase& dialog) {
        server.on("THospital.getBeneficiXNitUrg", StandInReply::exception(QStringLiteral("caida")));
        EXPECT_EQ(typeAndLeave(&dialog, QStringLiteral("edHistoriaId"), QStringLiteral("52123")),
            QStringLiteral("Server Error: caida"));
        fd::focus(fd::find<QWidget>(&dialog, "edMuestra"));   // the user goes on to another box
        messages.clear();
        fd::clickButton(&dialog, QStringLiteral("btBuscar"));
        EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), QStringLiteral("Server Error: caida"));
        EXPECT_TRUE(dialog.isVisible());
        server.on("THospital.getBeneficiXNitUrg",
            StandInReply::object(Reply().table("result", {"HistoriaId:I", "NombreBen"}, {{77, "ANA ROJAS"}}).json()));
        fd::clickButton(&dialog, QStringLiteral("btBuscar"));
        EXPECT_FALSE(dialog.isVisible());
    });
    run(list, "acBuscar");
    ASSERT_EQ(calls("THospital.getAyudasDiagnosticas").size(), before + 1);
    const QList<QVariantMap> sent = fd::tableRows(calls("THospital.getAyudasDiagnosticas").last().param("Params"));
    EXPECT_EQ(sent.value(0).value("HistoriaId").toInt(), 77);
}

TEST_F(WorklistTest, ASearchWhoseReplyHasNoRowsListsNoneInsteadOfTheRowsOfTheSearchBefore)
{
    TfrmBase* list = openList({{.ingresoId = 1}, {.ingresoId = 2}});
    ASSERT_TRUE(list);
    ASSERT_EQ(grid(list)->recordCount(), 2);
    reply("THospital.getAyudasDiagnosticas", Reply().json());
    messages.answerInput(QStringLiteral("55"));
    ASSERT_TRUE(run(list, "acBucarMuestra"));
    EXPECT_EQ(calls("THospital.getAyudasDiagnosticas").size(), 2);
    EXPECT_EQ(grid(list)->recordCount(), 0);
    EXPECT_FALSE(list->findChild<QAction*>("acTomarMuestra")->isEnabled());
}

TEST_F(WorklistTest, WithoutTheirRightsCaptureSamplesAndNumberingStayDisabled)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* list = openList({{.ingresoId = 1}});
    ASSERT_TRUE(list);
    focusCell(grid(list), 0);
    for (const char* a : {"acEditar", "acTomarMuestra", "acRecibirMuestra", "acMuestra"})
        EXPECT_FALSE(action(list, QString::fromLatin1(a))->isEnabled()) << a;
    for (const char* a : {"acImprimir", "acImprimirEtq", "acBuscar"})
        EXPECT_TRUE(action(list, QString::fromLatin1(a))->isEnabled()) << a;
    // A double click does nothing then.
    dblClickCell(grid(list), 0, QStringLiteral("tvDatosIngresoId"));
    EXPECT_TRUE(calls("THospital.getFormItemRegistroNov").isEmpty());
}

TEST_F(WorklistTest, PrintLabelsAndDownloadHandTheirFormsTheRowsValues)
{
    TfrmBase* list = openList({{.ingresoId = 8, .itemId = 1, .muestra = "1234", .novedadDet = 71},
                               {.ingresoId = 8, .itemId = 2},
                               {.ingresoId = 4, .itemId = 3}});
    ASSERT_TRUE(list);
    sessionUser(3);
    focusCell(grid(list), 0);
    QString paciente;
    onModal(QStringLiteral("TfrmDiagnosticResultsIRst"),
            [&](TfrmBase& f) { paciente = fd::find<QLabel>(&f, "lbPaciente")->text(); });
    ASSERT_TRUE(run(list, "acImprimir"));
    const auto* imprimir = request(QStringLiteral("TfrmDiagnosticResultsIRst"));
    ASSERT_TRUE(imprimir);
    EXPECT_EQ(imprimir->params, (QStringList{"IngresoId=8", "NovedadId=71", "Ingreso"}));
    EXPECT_EQ(paciente, QStringLiteral("528 - ANA MARIA ROJAS"));
    onModal(QStringLiteral("TfrmDiagnosticResultsILab"), [](TfrmBase&) {});
    ASSERT_TRUE(run(list, "acImprimirEtq"));
    EXPECT_EQ(request(QStringLiteral("TfrmDiagnosticResultsILab"))->params, QStringList{"MuestraId=1234"});
    QString ingresos;
    onModal(QStringLiteral("TfrmDiagnosticResultsIRst"),
            [&](TfrmBase& f) { ingresos = fd::find<QLabel>(&f, "lbIngreso")->text(); });
    ASSERT_TRUE(run(list, "acDescargar"));
    EXPECT_EQ(request(QStringLiteral("TfrmDiagnosticResultsIRst"))->params, (QStringList{"Registros=3", "Ingresos"}));
    // One row per admission.
    EXPECT_EQ(ingresos, QStringLiteral("2 Ingreso(s)"));
}

} // namespace
} // namespace diagnostic
