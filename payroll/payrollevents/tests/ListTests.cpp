// The liquidation events list: the first load's criteria, the "Liquidar" texts, the state
// colours and amount format, the actions by state and by right, delete after a warning,
// close and reopen on one button, void through the editor, the upload of a supporting
// file, and the rows a paste or the import form hand back.
#include "payroll/payrollevents/tests/EventsFixture.h"

#include "platform/rtl/MessageService.h"

#include <QFile>

namespace evtest {
namespace {

// What the focused event allows: {nuevo, editar, anular, eliminar, estado, importar, pegar, adjuntar}
// and the caption of the close/open button.
struct Permite {
    int novedad;
    bool nuevo, editar, anular, eliminar, estado, importar, pegar, adjuntar;
    const char* boton;
};

class ListTest : public EventsFixture {
protected:
    static void esperar(CatalogListForm* list, const Permite& c);
};

void ListTest::esperar(CatalogListForm* list, const Permite& c)
{
    focus(list, c.novedad);
    const std::string at = std::to_string(c.novedad);
    EXPECT_EQ(enabled(list, QStringLiteral("acNuevo")), c.nuevo) << at;
    EXPECT_EQ(enabled(list, QStringLiteral("acEditar")), c.editar) << at;
    EXPECT_EQ(enabled(list, QStringLiteral("acAnular")), c.anular) << at;
    EXPECT_EQ(enabled(list, QStringLiteral("acAnularNov")), c.anular) << at;
    EXPECT_EQ(enabled(list, QStringLiteral("acEliminarNov")), c.eliminar) << at;
    EXPECT_EQ(enabled(list, QStringLiteral("acEstado")), c.estado) << at;
    EXPECT_EQ(enabled(list, QStringLiteral("acImportar")), c.importar) << at;
    EXPECT_EQ(enabled(list, QStringLiteral("acPegar")), c.pegar) << at;
    EXPECT_EQ(enabled(list, QStringLiteral("acAdjuntar")), c.adjuntar) << at;
    Action* estado = action(list, QStringLiteral("acEstado"));
    const QString boton = QString::fromUtf8(c.boton);
    EXPECT_EQ(estado->text(), boton) << at;
    EXPECT_EQ(estado->shortcut(), QKeySequence(boton.startsWith(QLatin1String("Abrir")) ? Qt::Key_F3 : Qt::Key_F2)) << at;
}

TEST_F(ListTest, TheFirstLoadSendsTheEmptyCriteriaAndNamesWhenEachEventIsLiquidated)
{
    reply(QStringLiteral("TNomina.getNovedadesLiq"),
          Reply().table("result", kNovedadCols,
                        {novedad(1, "AC", 0, 4), novedad(2, "AC", 1, 4), novedad(3, "AC", 2, 4), novedad(4, "AC", 0, 7),
                         novedad(5, "CE", 0, 3), novedad(6, "AN", 12, 3)}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Novedades de Liquidación"));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.getNovedadesLiq")),
              QStringList{R"(Params={"table":[["FechaIni",9,0],["FechaFin",9,0],["TerceroId",3,0],)"
                          R"(["ConceptoId",3,0],["Registros",3,0],["Estado",1,2]],"data":[]})"});
    const char* nombres[] = {"Este(a) Mes",       "Próximo(a) Mes",    "Dentro de 2 Meses",
                             "Este(a) No Definido", "Este(a) Quincena", "Dentro de 12 Quincenas"};
    TClientDataSet* rows = list->tbDatos();
    ASSERT_EQ(rows->RecordCount(), 6);
    int i = 0;
    for (rows->First(); !rows->Eof(); rows->Next(), ++i)
        EXPECT_EQ(rows->FieldByName(QStringLiteral("PerGraciaNom"))->AsString(), QString::fromUtf8(nombres[i])) << i;

    GridView* grid = list->tvDatos;
    GridColumn* nombre = grid->columnByField(QStringLiteral("NombreTerc"));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 0), nombre), nullptr);
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 4), nombre), dm->getStyle(QStringLiteral("StateCE")));
    EXPECT_EQ(grid->OnGetContentStyle(GridRecord(grid, 5), nombre), dm->getStyle(QStringLiteral("StateAN")));
    for (const char* amount : {"ValorCuota", "ValorCredito", "SaldoCredito"})
        EXPECT_EQ(grid->columnByField(QLatin1String(amount))->DisplayFormat, QStringLiteral(",0.00;-,0.00;#")) << amount;
}

TEST_F(ListTest, ActionsFollowTheStateOfTheFocusedEvent)
{
    clipboard.setText(QStringLiteral("1020\t105\t50000"));
    CatalogListForm* list = openList();
    const Permite casos[] = {
        {15, true, true, true, true, true, true, true, true, "Cerrar Novedad"},
        {16, true, true, false, false, true, true, true, true, "Abrir Novedad"},
        {17, true, true, false, false, false, true, true, true, "Cerrar Novedad"},
    };
    for (const Permite& c : casos)
        esperar(list, c);
    clipboard.clear();
    list->updateActions();
    EXPECT_FALSE(enabled(list, QStringLiteral("acPegar")));
}

TEST_F(ListTest, WithoutModifyRightEventsAreOnlyViewedClosedAndLoaded)
{
    permisos(QStringLiteral("RUN=S,CRG=S"));
    clipboard.setText(QStringLiteral("1020\t105\t50000"));
    CatalogListForm* list = openList();
    esperar(list, {15, false, true, false, false, true, true, true, false, "Cerrar Novedad"});
}

TEST_F(ListTest, WithoutLoadRightNothingIsLoadedClosedOrReopened)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    clipboard.setText(QStringLiteral("1020\t105\t50000"));
    CatalogListForm* list = openList();
    esperar(list, {15, true, true, true, true, false, false, false, true, "Cerrar Novedad"});
    esperar(list, {16, true, true, false, false, false, false, false, true, "Abrir Novedad"});
}

TEST_F(ListTest, DeletingWarnsWithNoPreselectedAndRemovesTheRow)
{
    reply(QStringLiteral("TNomina.EliminarNovedadLiq"), Reply().table("result", kNovedadCols, {novedad(15, "AC")}));
    CatalogListForm* list = openList();
    focus(list, 15);
    messages.answerDialog(mrNo);
    EXPECT_TRUE(run(list, QStringLiteral("acEliminarNov")));
    ASSERT_FALSE(messages.entries().empty());
    const auto& pregunta = messages.entries().back();
    EXPECT_EQ(pregunta.text, QStringLiteral("La Novedad 15 será ELIMINADA definitivamente. Confirma Eliminar la Novedad 15?"));
    EXPECT_EQ(pregunta.type, mtWarning);
    EXPECT_EQ(pregunta.defaultButton, mbNo);
    EXPECT_TRUE(calls(QStringLiteral("TNomina.EliminarNovedadLiq")).isEmpty());

    messages.answerDialog(mrYes);
    EXPECT_TRUE(run(list, QStringLiteral("acEliminarNov")));
    ASSERT_EQ(calls(QStringLiteral("TNomina.EliminarNovedadLiq")).size(), 1);
    // The key travels as the list shows it, a text.
    EXPECT_TRUE(calls(QStringLiteral("TNomina.EliminarNovedadLiq")).first().json.contains(R"("NovedadId":"15")"))
        << calls(QStringLiteral("TNomina.EliminarNovedadLiq")).first().json.toStdString();
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    EXPECT_FALSE(list->tbDatos()->Locate(QStringLiteral("NovedadId"), 15));
}

TEST_F(ListTest, ClosingAndReopeningReplaceTheRowWithTheStoredOne)
{
    reply(QStringLiteral("TNomina.CerrarNovedadLiq"), Reply().table("result", kNovedadCols, {novedad(15, "CE")}));
    reply(QStringLiteral("TNomina.AbrirNovedadLiq"), Reply().table("result", kNovedadCols, {novedad(16, "AC", 1)}));
    CatalogListForm* list = openList();
    focus(list, 15);
    EXPECT_TRUE(run(list, QStringLiteral("acEstado")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.CerrarNovedadLiq")), QStringList{"NovedadId=15"});
    focus(list, 15);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("CE"));
    EXPECT_EQ(action(list, QStringLiteral("acEstado"))->text(), QStringLiteral("Abrir Novedad"));

    focus(list, 16);
    EXPECT_TRUE(run(list, QStringLiteral("acEstado")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.AbrirNovedadLiq")), QStringList{"NovedadId=16"});
    focus(list, 16);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("PerGraciaNom"))->AsString(), QStringLiteral("Próximo(a) Mes"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);
}

TEST_F(ListTest, AStateChangeWhoseReplyBringsNoRowLeavesTheRowAsItWas)
{
    // The delete's reply names the deleted event; the close's names none.
    reply(QStringLiteral("TNomina.EliminarNovedadLiq"), Reply().table("result", kNovedadCols, {novedad(15, "AC")}));
    reply(QStringLiteral("TNomina.CerrarNovedadLiq"), Reply().value("Mensaje", QString()));
    CatalogListForm* list = openList();
    focus(list, 15);
    messages.answerDialog(mrYes);
    EXPECT_TRUE(run(list, QStringLiteral("acEliminarNov")));
    ASSERT_FALSE(list->tbDatos()->Locate(QStringLiteral("NovedadId"), 15));
    focus(list, 18);
    EXPECT_TRUE(run(list, QStringLiteral("acEstado")));
    EXPECT_EQ(lastParams(QStringLiteral("TNomina.CerrarNovedadLiq")), QStringList{"NovedadId=18"});
    EXPECT_FALSE(list->tbDatos()->Locate(QStringLiteral("NovedadId"), 15)) << "the deleted event came back over event 18";
    EXPECT_TRUE(list->tbDatos()->Locate(QStringLiteral("NovedadId"), 18));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
}

TEST_F(ListTest, VoidingOpensTheEditorWithOperationThreeAndAppliesItsRow)
{
    CatalogListForm* list = openList();
    focus(list, 18);
    onModal(QStringLiteral("TfrmPayrollEventsNovd"), [](TfrmBase& f) {
        f.AddResultParam(QStringLiteral("Operacion"), 3, true);
        f.Close(mrOk);
    });
    reply(QStringLiteral("TNomina.getNovedadLiq"), Reply().table("result", kNovedadCols, {novedad(18, "AC", 0, 4, 9)}));
    EXPECT_TRUE(run(list, QStringLiteral("acAnularNov")));
    EXPECT_EQ(params(QStringLiteral("TfrmPayrollEventsNovd")), (QStringList{"Operacion=3", "NovedadId=18"}));
    EXPECT_EQ(action(list, QStringLiteral("acAnular"))->text(), QStringLiteral("Anular"));
    EXPECT_EQ(action(list, QStringLiteral("acAnular"))->shortcut(), QKeySequence(Qt::Key_Delete));
    EXPECT_EQ(action(list, QStringLiteral("acEliminarNov"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

TEST_F(ListTest, AnUploadGoesToTheEventsMethodAndMarksTheRow)
{
    const QString path = folder.path() + QStringLiteral("/soporte.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 soporte");
    }
    StandInReply upload = StandInReply::object(Reply().table("result", kNovedadCols, {novedad(15, "AC", 0, 4, 31)}));
    upload.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TNomina.ActualizarSoporteNovLiq"), upload);
    CatalogListForm* list = openList();
    focus(list, 15);
    messages.answerFile(path);
    EXPECT_TRUE(run(list, QStringLiteral("acAdjuntar")));
    const auto sent = calls(QStringLiteral("TNomina.ActualizarSoporteNovLiq"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramLines(), (QStringList{"NovedadId=15", "NombreArch=soporte.pdf"}));
    ASSERT_EQ(sent.first().uploads.size(), 1);
    focus(list, 15);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
}

TEST_F(ListTest, PastedEventsAreAppendedAndTheClipboardEmptiedEvenWhenAllAreRefused)
{
    cargue(QStringLiteral("TNomina.cargarNovedadesLiq"), kNovedadCols, {novedad(40, "AC"), novedad(41, "AC", 1)}, {{"123", "No existe"}});
    CatalogListForm* list = openList();
    clipboard.setText(QStringLiteral("1020\t105\t50000\n1021\t105\t60000\n123\t105\t1"));
    messages.answerDialog(mrNo);
    EXPECT_TRUE(run(list, QStringLiteral("acPegar")));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("Se cargaron 2 Novedades correctamente y se intento cargar 1 Novedad(es) que presenta(n) "
                             "error(es) al cargue. Desea ver el detalle de las Novedades que no fueron cargados?"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 6);
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("NovedadId"), 41));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("PerGraciaNom"))->AsString(), QStringLiteral("Próximo(a) Mes"));
    const auto sent = calls(QStringLiteral("TNomina.cargarNovedadesLiq"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().uploads.value(0).second, QByteArray("1020\t105\t50000\r\n1021\t105\t60000\r\n123\t105\t1\r\n"));
    EXPECT_FALSE(clipboard.hasText());

    cargue(QStringLiteral("TNomina.cargarNovedadesLiq"), kNovedadCols, {}, {{"9", "No existe"}});
    clipboard.setText(QStringLiteral("9\t105\t1"));
    messages.answerDialog(mrNo);
    run(list, QStringLiteral("acPegar"));
    EXPECT_TRUE(messages.lastText().startsWith(QStringLiteral("No se cargo ninguna Novedad y se intento cargar 1 ")));
    EXPECT_FALSE(clipboard.hasText());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 6);

    // Characters the server's code page lacks are counted and asked about first: No
    // sends nothing and keeps what was copied.
    clipboard.setText(QStringLiteral("1020\t105\tΩ\u4E2D"));
    const int enviados = int(calls(QStringLiteral("TNomina.cargarNovedadesLiq")).size());
    messages.answerDialog(mrNo);
    EXPECT_TRUE(run(list, QStringLiteral("acPegar")));
    EXPECT_EQ(messages.lastText(),
              QStringLiteral("El texto del portapapeles tiene 2 caracter(es) que no se pueden cargar (se enviarán como \"?\"). "
                             "Desea cargarlo de todas formas?"));
    EXPECT_EQ(calls(QStringLiteral("TNomina.cargarNovedadesLiq")).size(), enviados);
    EXPECT_TRUE(clipboard.hasText());
    EXPECT_EQ(list->tbDatos()->RecordCount(), 6);

    // The import form's result is appended the same way.
    cargue(QStringLiteral("TNomina.cargarNovedadesLiq"), kNovedadCols, {novedad(42, "AC")}, {});
    clipboard.setText(QStringLiteral("1030\t105\t1"));
    EXPECT_TRUE(run(list, QStringLiteral("acImportar")));
    const auto* r = request(QStringLiteral("TfrmPayrollEventsCarg"));
    ASSERT_TRUE(r && r->form);
    EXPECT_TRUE(r->params.isEmpty());
    EXPECT_TRUE(run(r->form.data(), QStringLiteral("acPegar")));
    EXPECT_TRUE(list->tbDatos()->Locate(QStringLiteral("NovedadId"), 42));
}

} // namespace
} // namespace evtest
