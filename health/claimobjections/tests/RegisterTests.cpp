// The objections register: its first call, the row styles and sums, the filter dialog,
// the actions on several rows with their refusals, the rights, the editor and the
// import, the attachments and the vouchers.
#include "health/claimobjections/tests/ObjectionsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/attachments/AttachmentCards.h"
#include "framework/formfoundation/attachments/DeferredHide.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/CardView.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QFile>
#include <QLabel>

namespace objections {
namespace {

class RegisterTest : public ObjectionsFixture {
protected:
    static AttachmentCards* cards(TfrmBase* list) { return list->findChild<AttachmentCards*>("pnArchivos"); }
    // The next showing of the filter dialog the list keeps runs fn.
    static void kept(std::function<void(TfrmBase&)> fn)
    {
        fd::whenModal([fn](QWidget* modal) {
            ASSERT_TRUE(modal);
            auto* f = modal->findChild<TfrmBase*>();
            ASSERT_TRUE(f);
            fn(*f);
        });
    }
    // The row of the dataset holding that objection.
    static bool at(TfrmBase* list, int glosaId) { return datos(list)->Locate("GlosaId", glosaId); }
};

TEST_F(RegisterTest, OpeningSendsTheEmptyFilterAndShowsTheRowsWithTheirStylesAndSums)
{
    TfrmBase* list = openList({{.glosaId = 1, .valor = 100000.0, .aceptado = 40000.0, .documentoGls = 77},
                               {.glosaId = 2, .estado = "CE", .valor = 50000.0},
                               {.glosaId = 3, .estado = "SU", .valor = 25000.5}});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Glosas"));
    ASSERT_EQ(calls("THospital.getGlosas").size(), 1);
    EXPECT_EQ(calls("THospital.getGlosas").first().paramLines(),
              QStringList{R"(Params={"table":[["GlosaId",3,0],["EntidadId",3,0],["ContratoId",3,0],["FechaIni",11,0],)"
                          R"(["FechaFin",11,0],["Estado",1,20],["RadicaId",3,0],["TipoDocId",1,4],["Documento",3,0],)"
                          R"(["TerceroId",3,0],["Registros",3,0],["EstadoNov",1,20],["CausaEstNov",1,20]],"data":[]})"});
    EXPECT_EQ(programsAsked(), QStringList{"CLAIMOBJECTIONS.BPL"});
    ASSERT_EQ(ids(list), (QList<int>{1, 2, 3}));
    at(list, 1);
    EXPECT_EQ(datos(list)->FieldByName("NroDocControl")->AsString(), QStringLiteral("CG-77"));
    EXPECT_EQ(datos(list)->FieldByName("NroDocCierre")->AsString(), QString());

    GridView* g = grid(list);
    const auto style = [&](int row, const char* column) {
        return g->OnGetContentStyle(GridRecord(g, row), g->columnByName(QString::fromLatin1(column)));
    };
    EXPECT_EQ(style(0, "tvDatosGlosaId"), nullptr);
    EXPECT_EQ(style(1, "tvDatosGlosaId"), dm->getStyle("StateCE"));
    EXPECT_EQ(style(2, "tvDatosGlosaId"), dm->getStyle("StateSU"));
    EXPECT_EQ(style(0, "tvDatosNroDocControl"), dm->getStyle("LinkStyle"));
    EXPECT_EQ(g->columnByName("tvDatosEstado")->ImageItems.descriptionOf("CE"), QStringLiteral("Cerrada"));
    EXPECT_EQ(g->footerValue(g->columnByName("tvDatosValorGlosa")).toDouble(), 175000.5);
    EXPECT_EQ(g->footerValue(g->columnByName("tvDatosAceptadoGl")).toDouble(), 40000.0);
    EXPECT_EQ(g->footerValue(g->columnByName("tvDatosSaldoGlosa")).toDouble(), 135000.5);
    EXPECT_FALSE(g->columnByName("tvDatosValorAceptado")->Visible());
}

TEST_F(RegisterTest, TheFilterSendsOnlyWhatIsSetAndIsKeptBetweenSearches)
{
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 0));
    ScopedClock scoped(clock);
    TfrmBase* list = openList({{.glosaId = 1}});
    ASSERT_TRUE(list);
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"},
                                                       {{31, "SALUD TOTAL EPS", "AC"}}));
    reply("THospital.getCausaEstado", Reply().table("result", {"CausaEst:S20", "NombreEstd"},
                                                    {{"CONC", "CONCILIADA"}, {"LEV", "LEVANTADA"}}));

    // "Todas las Glosas": no state line, "TD" never reaches the server.
    onModal("TfrmClaimObjectionsFind", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Glosas"));
        EXPECT_EQ(fd::find<ImageComboBox>(&f, "edEstado")->currentText(), QStringLiteral("Todas las Glosas"));
        fd::clickButton(&f, "btBuscar");
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    EXPECT_EQ(results("TfrmClaimObjectionsFind"), (QStringList{"FECHAINI=09/05/2024", "FECHAFIN=10/05/2024"}));

    // Closed objections of insurer EPS001, a novelty state and its cause.
    reply("THospital.getGlosas", lista({{.glosaId = 2, .estado = "CE"}}));
    kept([&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, "edEntidadId", "eps001"), QString());
        EXPECT_EQ(fd::find<QLabel>(&f, "lbNombreFdo")->text(), QStringLiteral("SALUD TOTAL EPS"));
        fd::find<ImageComboBox>(&f, "edEstado")->setItemIndex(2);
        fd::find<ImageComboBox>(&f, "edEstadoNov")->setItemIndex(1);
        auto* causa = fd::find<ImageComboBox>(&f, "edCausaEstNov");
        EXPECT_EQ(causa->Items().Count(), 2);
        causa->setItemIndex(1);
        fd::clickButton(&f, "btBuscar");
        if (f.isVisible()) {
            ADD_FAILURE() << messages.texts().join('|').toStdString();
            f.Close(mrCancel);
        }
    });
    ASSERT_TRUE(run(list, "acBuscar"));
    EXPECT_EQ(lastParams("THospital.getCausaEstado"), (QStringList{"GrupoId=GD", "Estado=CE"}));
    EXPECT_EQ(lastParams("THospital.getEntidadXCodigo"), QStringList{"CodigoFdo=EPS001"});
    ASSERT_EQ(calls("THospital.getGlosas").size(), 3);
    const QList<QVariantMap> rows = fd::tableRows(calls("THospital.getGlosas").last().param("Params"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("Estado").toString(), QStringLiteral("CE"));
    EXPECT_EQ(rows.first().value("EntidadId").toInt(), 31);
    EXPECT_EQ(rows.first().value("EstadoNov").toString(), QStringLiteral("CE"));
    EXPECT_EQ(rows.first().value("CausaEstNov").toString(), QStringLiteral("LEV"));
    EXPECT_EQ(ids(list), QList<int>{2});

    // Cancel sends nothing; the dialog shows the same values next time.
    kept([&](TfrmBase& f) { fd::clickButton(&f, "btCancelar"); });
    run(list, "acBuscar");
    EXPECT_EQ(calls("THospital.getGlosas").size(), 3);
    kept([&](TfrmBase& f) {
        EXPECT_EQ(fd::find<LookupComboBox>(&f, "edEntidadId")->text(), QStringLiteral("EPS001"));
        EXPECT_EQ(fd::find<ImageComboBox>(&f, "edEstado")->currentText(), QStringLiteral("Glosas Cerradas"));
        fd::clickButton(&f, "btCancelar");
    });
    run(list, "acBuscar");

    // A search whose reply names no list shows none of the objections found before.
    reply("THospital.getGlosas", Reply().value("Total", 0));
    kept([&](TfrmBase& f) { fd::clickButton(&f, "btBuscar"); });
    ASSERT_TRUE(run(list, "acBuscar"));
    ASSERT_EQ(calls("THospital.getGlosas").size(), 4) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(grid(list)->recordCount(), 0);
    EXPECT_FALSE(action(list, "acEditar")->isEnabled());
}

// A novelty state whose reply names no causes offers none: not those of the state
// before, nor the insurer the filter checked.
TEST_F(RegisterTest, AStateWhoseReplyNamesNoCausesOffersNone)
{
    TfrmBase* list = openList({{.glosaId = 1}});
    ASSERT_TRUE(list);
    reply("THospital.getEntidadXCodigo",
        Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {{31, "SALUD TOTAL EPS", "AC"}}));
    onModal("TfrmClaimObjectionsFind", [&](TfrmBase& f) {
        auto* estado = fd::find<ImageComboBox>(&f, "edEstadoNov");
        auto* causa = fd::find<ImageComboBox>(&f, "edCausaEstNov");
        reply("THospital.getCausaEstado",
            Reply().table("result", {"CausaEst:S20", "NombreEstd"}, {{"CONC", "CONCILIADA"}, {"LEV", "LEVANTADA"}}));
        estado->setItemIndex(1);
        ASSERT_EQ(causa->Items().Count(), 2);
        reply("THospital.getCausaEstado", Reply().value("Total", 0));
        estado->setItemIndex(2);
        EXPECT_EQ(causa->Items().Count(), 0);
        EXPECT_EQ(typeAndLeave(&f, "edEntidadId", "EPS001"), QString());
        estado->setItemIndex(1);
        EXPECT_EQ(causa->Items().Count(), 0);
        fd::clickButton(&f, "btCancelar");
    });
    run(list, "acBuscar");
    EXPECT_EQ(messages.texts(), QStringList());
}

TEST_F(RegisterTest, UnknownInsurersAndThirdPartiesAreRefusedWithTheirMessages)
{
    TfrmBase* list = openList({{.glosaId = 1}});
    ASSERT_TRUE(list);
    reply("THospital.getEntidadXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo", "Estado:S2"}, {}));
    reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {}));
    onModal("TfrmClaimObjectionsFind", [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, "edEntidadId", "XX9"), QStringLiteral("El código de Aseguradora especificado no fue encontrado"));
        EXPECT_EQ(typeAndLeave(&f, "edEntidadId", ""), QString());
        EXPECT_EQ(typeAndLeave(&f, "dbTercero", "800123"),
                  QStringLiteral("El Numero de Identificación especificado no fue encontrado"));
        EXPECT_EQ(lastParams("TContable.getTerceroXNit"), QStringList{"NumeroNit=800123"});
        fd::clickButton(&f, "btCancelar");
    });
    run(list, "acBuscar");
    EXPECT_EQ(calls("THospital.getGlosas").size(), 1);
}

TEST_F(RegisterTest, ReopeningAsksWithTheCountAndAppliesTheReplyRowsByTheirId)
{
    TfrmBase* list = openList({{.glosaId = 4, .estado = "CE"}, {.glosaId = 5, .estado = "CE"},
                               {.glosaId = 6, .estado = "CE"}, {.glosaId = 7}});
    ASSERT_TRUE(list);
    // Selected bottom-up: sent in that order.
    select(list, {2, 0, 1});
    auto* toggle = dynamic_cast<StateToggleAction*>(act(list, "acGlosaAC"));
    ASSERT_TRUE(toggle);
    EXPECT_EQ(toggle->text(), QStringLiteral("Abrir Glosa"));
    EXPECT_EQ(toggle->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_TRUE(toggle->isEnabled());

    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, "acAbrirGls"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Se seleccionarón  3 glosasConfirma que desea abrirlas?"));
    EXPECT_TRUE(calls("THospital.AbrirGlosas").isEmpty());

    // The reply in another order; each row lands on its own objection.
    reply("THospital.AbrirGlosas", lista({{.glosaId = 5, .valor = 5.0}, {.glosaId = 6, .valor = 6.0},
                                          {.glosaId = 4, .valor = 4.0}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acAbrirGls"));
    ASSERT_EQ(calls("THospital.AbrirGlosas").size(), 1);
    EXPECT_EQ(calls("THospital.AbrirGlosas").first().paramLines(),
              QStringList{R"(Registros={"table":[["GlosaId",3,0]],"data":[[6],[4],[5]]})"});
    EXPECT_EQ(ids(list), (QList<int>{4, 5, 6, 7}));
    for (int id : {4, 5, 6}) {
        ASSERT_TRUE(at(list, id));
        EXPECT_EQ(datos(list)->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
        EXPECT_EQ(datos(list)->FieldByName("ValorGlosa")->AsFloat(), double(id));
    }
}

// A reopening whose reply names no rows changes no row: the objections a reopening before
// handed back are not put over what the list shows of them since.
TEST_F(RegisterTest, AReopeningWhoseReplyNamesNoRowsLeavesEveryRowAsShown)
{
    TfrmBase* list = openList({{.glosaId = 4, .estado = "CE"}, {.glosaId = 5, .estado = "CE"}});
    ASSERT_TRUE(list);
    select(list, {0});
    reply("THospital.AbrirGlosas", lista({{.glosaId = 4, .valor = 4.0}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acAbrirGls"));
    ASSERT_TRUE(at(list, 4));
    ASSERT_EQ(datos(list)->FieldByName("Estado")->AsString(), QStringLiteral("AC"));

    // Objection 4 closed again elsewhere: a new search shows it so.
    reply("THospital.getGlosas", lista({{.glosaId = 4, .estado = "CE", .valor = 400.0}, {.glosaId = 5, .estado = "CE"}}));
    onModal("TfrmClaimObjectionsFind", [&](TfrmBase& f) { fd::clickButton(&f, "btBuscar"); });
    ASSERT_TRUE(run(list, "acBuscar"));

    select(list, {1});
    reply("THospital.AbrirGlosas", Reply().value("Total", 0));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(list, "acAbrirGls"));
    ASSERT_EQ(calls("THospital.AbrirGlosas").size(), 2);
    for (int id : {4, 5}) {
        ASSERT_TRUE(at(list, id));
        EXPECT_EQ(datos(list)->FieldByName("Estado")->AsString(), QStringLiteral("CE")) << id;
    }
    ASSERT_TRUE(at(list, 4));
    EXPECT_EQ(datos(list)->FieldByName("ValorGlosa")->AsFloat(), 400.0);
}

TEST_F(RegisterTest, ASelectionInTheWrongStateIsRefusedBeforeAnyCall)
{
    TfrmBase* list = openList({{.glosaId = 4, .estado = "CE"}, {.glosaId = 5}, {.glosaId = 6, .estado = "CE"}});
    ASSERT_TRUE(list);
    struct Case {
        const char* action;
        QList<int> rows;
        const char* message;
    };
    const Case cases[] = {
        {"acAbrirGls", {1, 0},
         "Para utilizar la opción Abrir glosas, todas las glosas seleccionadas deben estar Cerradas"},
        {"acCerrarGls", {0, 1},
         "Para utilizar la opción de Cerrar glosas, todas las glosas seleccionadas deben estar abiertas"},
        {"acDetalleMsv", {2, 1},
         "Para utilizar la opción de Cargue masivo de glosas,las glosas seleccionadas deben estar abiertas"},
    };
    for (const Case& c : cases) {
        select(list, c.rows);
        auto* a = act(list, c.action);
        ASSERT_TRUE(a->isEnabled()) << c.action;
        const int before = int(messages.texts().size());
        guarded([&] { a->execute(); });
        ASSERT_EQ(int(messages.texts().size()), before + 1) << c.action;
        EXPECT_EQ(messages.texts().last(), QString::fromUtf8(c.message)) << c.action;
    }
    EXPECT_TRUE(calls("THospital.AbrirGlosas").isEmpty());
    EXPECT_FALSE(request("TfrmClaimObjectionsCGls"));
    EXPECT_FALSE(request("TfrmClaimObjectionsMsv"));
}

TEST_F(RegisterTest, RightsDisableTheirActions)
{
    struct Case {
        const char* permisos;
        const char* action;
        QList<int> rows;
        bool enabled;
    };
    const Case cases[] = {
        {"RUN=S,MOD=S,ANL=S,CRG=S,CON=S,ABR=S", "acDetalleMsv", {0, 1}, false},
        {"RUN=S,ANL=S,CRG=S,CON=S,ABR=S,MSV=S", "acNuevo", {0}, false},
        {"RUN=S,MOD=S,CRG=S,CON=S,ABR=S,MSV=S", "acAnular", {0}, false},
        {"RUN=S,MOD=S,CRG=S,CON=S,ABR=S,MSV=S", "acEditar", {0}, true},
        {"RUN=S,MOD=S,ANL=S,CON=S,ABR=S,MSV=S", "acCargue", {0}, false},
        {"RUN=S,MOD=S,ANL=S,CRG=S,ABR=S,MSV=S", "acGlosaAC", {0}, false},
        {"RUN=S,MOD=S,ANL=S,CRG=S,CON=S,MSV=S", "acGlosaAC", {2}, false},
        {"RUN=S,MOD=S,ANL=S,CRG=S,CON=S,ABR=S,MSV=S", "acGlosaAC", {2}, true},
        {"RUN=S,MOD=S,ANL=S,CRG=S,CON=S,ABR=S,MSV=S", "acAnular", {2}, false},
    };
    // The session keeps a program's rights for a minute: each case starts past it.
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 0));
    ScopedClock scoped(clock);
    for (const Case& c : cases) {
        clock.advanceSecs(61);
        permisos(QString::fromLatin1(c.permisos));
        TfrmBase* list = openList({{.glosaId = 1}, {.glosaId = 2}, {.glosaId = 3, .estado = "CE"}});
        ASSERT_TRUE(list);
        select(list, c.rows);
        EXPECT_EQ(act(list, c.action)->isEnabled(), c.enabled) << c.permisos << " " << c.action;
        list->Close();
        fd::processEvents();
    }
}

TEST_F(RegisterTest, TheEditorGetsItsLinesAndItsRowIsAppendedReplacedOrRemoved)
{
    TfrmBase* list = openList({{.glosaId = 1}, {.glosaId = 2}});
    ASSERT_TRUE(list);
    reply("THospital.getRadicaGlosa", Reply().table("result", {"RadicaId:I", "TerceroId:I"}, {{9, 77}}));
    struct Case {
        const char* action;
        int focused;
        int id;
        double valor;
        QStringList lines;
        QList<int> after;
    };
    const Case cases[] = {
        // A new one left empty is refused, then cancelled: nothing added.
        {"acNuevo", 0, 30, 1.0, {"Operacion=0", "GlosaId=0", "RadicaId=9"}, {1, 2}},
        {"acEditar", 1, 2, 777.0, {"Operacion=1", "GlosaId=2", "RadicaId=9"}, {1, 2}},
        {"acAnular", 0, 1, 0.0, {"Operacion=2", "GlosaId=1", "RadicaId=9"}, {2}},
    };
    for (const Case& c : cases) {
        const bool nueva = c.lines.first() == QLatin1String("Operacion=0");
        reply("THospital.getGlosa",
              Reply()
                  .table("result", kGlosaCols, nueva ? QList<QVariantList>{} : QList<QVariantList>{glosa({.glosaId = c.id})})
                  .table("Detalle", {"CodigoProd:S20"}, {}));
        const QByteArray saved = Reply().table("result", {"GlosaId:I", "RadicaId:I", "Estado:S2", "ValorGlosa:C"}, {{c.id, 9, "AC", c.valor}});
        reply("THospital.ActualizarGlosa", saved);
        reply("THospital.AnularGlosa", saved);
        onModal("TfrmClaimObjectionsEdit", [&](TfrmBase& f) {
            aceptar(&f);
            if (nueva)
                f.Close(mrCancel);
        });
        focusCell(grid(list), c.focused);
        ASSERT_TRUE(run(list, c.action)) << c.action;
        EXPECT_EQ(params("TfrmClaimObjectionsEdit"), c.lines) << c.action;
        EXPECT_EQ(ids(list), c.after) << c.action;
    }
    at(list, 2);
    EXPECT_EQ(datos(list)->FieldByName("ValorGlosa")->AsFloat(), 777.0);
    EXPECT_EQ(calls("THospital.ActualizarGlosa").size(), 1);
}

TEST_F(RegisterTest, AttachmentsShowAsCardsHideAfterAScrollAndOpenFromTemp)
{
    ManualClock clock(naive::dateTime(2024, 5, 10, 9, 0));
    ScopedClock scoped(clock);
    TfrmBase* list = openList({{.glosaId = 5, .anexosId = 2}, {.glosaId = 6}});
    ASSERT_TRUE(list);
    AttachmentCards* panel = cards(list);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->isHidden());

    // A failing call still shows the page (empty).
    server.on(QStringLiteral("THospital.getAdjuntosGlosa"), StandInReply::exception(QStringLiteral("sin conexión")));
    dblClickCell(grid(list), 0, "tvDatosNroAnexos");
    EXPECT_EQ(lastParams("THospital.getAdjuntosGlosa"), QStringList{"GlosaId=5"});
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(panel->tvArchivos->NoDataText, QStringLiteral("<No hay archivos para mostrar>"));

    reply("THospital.getAdjuntosGlosa", Reply().table("result", {"ArchivoId:I", "ItemId:I", "NombreArc", "Tamano:I"},
                                                      {{8, 1, "informe.pdf", 1199999}, {8, 2, "acta", 1200000}}));
    dblClickCell(grid(list), 0, "tvDatosNroAnexos");
    ASSERT_EQ(panel->tvArchivos->model()->rowCount(), 2);
    EXPECT_EQ(panel->tvArchivos->cardLines(0), QStringList{"informe.pdf (1172 KB)"});
    EXPECT_EQ(panel->tvArchivos->cardLines(1), QStringList{"acta (1 MB)"});

    // A card's double click downloads into Temp and opens the file.
    StandInReply file = StandInReply::object(Reply().value("files", 1));
    file.files[QStringLiteral("Archivo")] = QByteArray("%PDF-1.4 glosa");
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), file);
    panel->dataSet()->First();
    panel->tvArchivos->OnDblClick();
    EXPECT_EQ(lastParams("TConsole.getArchivoAdjunto"), (QStringList{"ArchivoId=8", "ItemId=1"}));
    const QString written = GetTempDirectory() + QStringLiteral("informe.pdf");
    EXPECT_EQ(desktop.opened, QStringList{written});
    QFile f(written);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 glosa"));

    // Moving to another row, then one tick of the timer, hides the page.
    focusCell(grid(list), 1);
    EXPECT_FALSE(panel->isHidden());
    clock.advanceMs(1000);
    fd::processEvents();
    EXPECT_TRUE(panel->isHidden());

    // Another objection whose call fails, or whose reply names no files, shows none of
    // the cards of the objection before.
    const StandInReply failures[]
        = {StandInReply::exception(QStringLiteral("sin conexión")), StandInReply::object(Reply().value("Total", 0))};
    for (const StandInReply& failure : failures) {
        dblClickCell(grid(list), 0, "tvDatosNroAnexos");
        ASSERT_EQ(panel->tvArchivos->model()->rowCount(), 2);
        server.on(QStringLiteral("THospital.getAdjuntosGlosa"), failure);
        dblClickCell(grid(list), 1, "tvDatosNroAnexos");
        EXPECT_EQ(lastParams("THospital.getAdjuntosGlosa"), QStringList{"GlosaId=6"});
        EXPECT_EQ(panel->tvArchivos->model()->rowCount(), 0);
        reply("THospital.getAdjuntosGlosa",
            Reply().table("result", {"ArchivoId:I", "ItemId:I", "NombreArc", "Tamano:I"},
                {{8, 1, "informe.pdf", 1199999}, {8, 2, "acta", 1200000}}));
    }
}

TEST_F(RegisterTest, AStoredNameNeverLeavesTempAndAScriptIsNotRun)
{
    TfrmBase* list = openList({{.glosaId = 5, .anexosId = 2}});
    ASSERT_TRUE(list);
    reply("THospital.getAdjuntosGlosa", Reply().table("result", {"ArchivoId:I", "ItemId:I", "NombreArc", "Tamano:I"},
                                                      {{8, 1, "../../x.sh", 10}}));
    StandInReply file = StandInReply::object(Reply().value("files", 1));
    file.files[QStringLiteral("Archivo")] = QByteArray("#!/bin/sh\n");
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), file);
    dblClickCell(grid(list), 0, "tvDatosNroAnexos");
    cards(list)->tvArchivos->OnDblClick();
    const QString written = GetTempDirectory() + QStringLiteral("x.sh");
    EXPECT_TRUE(QFile::exists(written));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(desktop.revealed, QStringList{written});
}

TEST_F(RegisterTest, AnUploadSendsTheFileWholeAndMarksTheRow)
{
    TfrmBase* list = openList({{.glosaId = 5}});
    ASSERT_TRUE(list);
    const QString path = folder.filePath(QStringLiteral("soporte.pdf"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("%PDF-1.4 \x00\x01 soporte", 20));
    }
    StandInReply stored = StandInReply::object(Reply().value("result", "OK"));
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.GuardarAnexoGlosa"), stored);
    reply("THospital.getAdjuntosGlosa", Reply().table("result", {"ArchivoId:I", "ItemId:I", "NombreArc", "Tamano:I"},
                                                      {{8, 1, "soporte.pdf", 20}}));
    focusCell(grid(list), 0);
    messages.answerFile(path);
    ASSERT_TRUE(run(list, "acAdjuntar"));
    EXPECT_EQ(messages.entries().back().text, QStringLiteral("Adjuntar Archivo"));
    const QList<StandInRequest> sent = calls("THospital.GuardarAnexoGlosa");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramLines(), (QStringList{"GlosaId=5", "Nombre=soporte.pdf"}));
    ASSERT_EQ(sent.first().uploads.size(), 1);
    EXPECT_EQ(sent.first().uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.first().uploads.first().second, QByteArray("%PDF-1.4 \x00\x01 soporte", 20));
    EXPECT_EQ(datos(list)->FieldByName("NroAnexos")->AsInteger(), 1);
    EXPECT_FALSE(cards(list)->isHidden());
    EXPECT_EQ(cards(list)->tvArchivos->cardLines(0), QStringList{"soporte.pdf (0 KB)"});

    // Cancelling the dialog sends nothing.
    messages.answerFile(QString());
    run(list, "acAdjuntar");
    EXPECT_EQ(calls("THospital.GuardarAnexoGlosa").size(), 1);
}

TEST_F(RegisterTest, AVoucherCellOpensTheVoucherStackedAndTheNovelties)
{
    TfrmBase* list = openList({{.glosaId = 5, .documentoGls = 77, .documentoGlsC = 12}, {.glosaId = 6}});
    ASSERT_TRUE(list);
    reply("THospital.getNovedadesGlosa", Reply().table("result", kNovedadCols, {}).table("Glosa", kGlosaCols, {glosa({})}));
    dblClickCell(grid(list), 0, "tvDatosNroDocControl");
    EXPECT_TRUE(programsAsked().contains("AccountingVouchers.BPL"));
    EXPECT_EQ(picklists::openings("TfrmAccountingVouchersDocm").last(), (QStringList{"TipoDocId=CG", "Documento=77"}));
    EXPECT_EQ(calls("THospital.getNovedadesGlosa").size(), 1);
    ASSERT_TRUE(shell->last("TfrmAccountingVouchersDocm"));
    EXPECT_TRUE(shell->last("TfrmAccountingVouchersDocm")->sameForm);

    dblClickCell(grid(list), 0, "tvDatosNroDocCierre");
    EXPECT_EQ(picklists::openings("TfrmAccountingVouchersDocm").last(), (QStringList{"TipoDocId=CC", "Documento=12"}));

    // A row without a voucher opens only the novelties.
    dblClickCell(grid(list), 1, "tvDatosNroDocControl");
    EXPECT_EQ(picklists::openings("TfrmAccountingVouchersDocm").size(), 2);
    EXPECT_EQ(calls("THospital.getNovedadesGlosa").size(), 3);

    ASSERT_TRUE(run(list, "acExcel"));
    EXPECT_TRUE(QFile::exists(GetTempDirectory() + QStringLiteral("Glosas_1.xlsx")));
}

} // namespace
} // namespace objections
