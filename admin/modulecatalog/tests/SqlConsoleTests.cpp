// The SQL console: what each state and right allows, approval and execution with
// their questions, the result rows, duplicates, the search and the statement editor.
#include "admin/modulecatalog/tests/ModuleCatalogFixture.h"

#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace modulecatalog {
namespace {

class SqlConsoleTest : public ModuleCatalogFixture {
protected:
    CatalogListForm* openConsole() { return openList("TfrmModuleCatalogVSql"); }
    // The messages an action showed, its questions answered with AAnswer.
    QStringList shownAnswering(QObject* AForm, const char* AAction, TModalResult AAnswer)
    {
        messages.clear();
        messages.answerDialog(AAnswer);
        fd::trigger(AForm, QString::fromLatin1(AAction));
        return messages.texts();
    }
    // The search dialog shown modally next (the console keeps it): fn drives it.
    static void onFind(std::function<void(TfrmBase& find)> fn)
    {
        fd::whenModal([fn](QWidget* modal) {
            auto* find = qobject_cast<TfrmBase*>(modal);
            if (!find && modal)
                find = modal->findChild<TfrmBase*>(QStringLiteral("frmModuleCatalogFSql"));
            ASSERT_TRUE(find);
            fn(*find);
        });
    }
};

struct StateCase {
    const char* rights;
    int registro; // 11 CA, 12 AC, 13 CE
    QStringList on, off;
};

class SqlStateTest : public SqlConsoleTest, public ::testing::WithParamInterface<StateCase> { };

TEST_P(SqlStateTest, EachStateAndRightAllowsItsActions)
{
    const StateCase& c = GetParam();
    permisos(QString::fromLatin1(c.rights));
    CatalogListForm* f = openConsole();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "RegistroId", c.registro));
    for (const QString& a : c.on)
        EXPECT_TRUE(action(f, a)->isEnabled()) << a.toStdString();
    for (const QString& a : c.off)
        EXPECT_FALSE(action(f, a)->isEnabled()) << a.toStdString();
}

INSTANTIATE_TEST_SUITE_P(States, SqlStateTest,
    ::testing::Values(StateCase{"RUN=S,MOD=S,APR=S", 11,
                          {"acBuscar", "acNuevo", "acDuplicar", "acEditar", "acEliminar", "acAprobar"}, {"acEjecutar"}},
        StateCase{"RUN=S,MOD=S,APR=S", 12, {"acEditar", "acEjecutar", "acDuplicar"}, {"acEliminar", "acAprobar"}},
        StateCase{"RUN=S,MOD=S,APR=S", 13, {"acEditar", "acDuplicar"}, {"acEliminar", "acAprobar", "acEjecutar"}},
        StateCase{"RUN=S,MOD=S", 11, {"acNuevo", "acEliminar"}, {"acAprobar"}},
        StateCase{"RUN=S,APR=S", 11, {"acBuscar", "acEditar", "acAprobar"}, {"acNuevo", "acEliminar", "acDuplicar"}}));

TEST_F(SqlConsoleTest, TheListAsksWithTheEmptySearchRowAndShowsTheDates)
{
    CatalogListForm* f = openConsole();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Consola SQL"));
    EXPECT_EQ(calls("TConsole.getRegistrosSQL").last().paramNames(), QStringList{"Params"});
    EXPECT_EQ(f->dataset(QStringLiteral("tbParams"))->RecordCount(), 0);
    EXPECT_EQ(column(f->tbDatos(), "RegistroId"), (QStringList{"11", "12", "13"}));
    ASSERT_TRUE(f->tvDatos->columnByName(QStringLiteral("tvDatosFechaIng")));
    EXPECT_EQ(GridRecord(f->tvDatos, 0).DisplayText(QStringLiteral("FechaIng")), QStringLiteral("02/05/2024 09:30"));
    EXPECT_FALSE(f->tvDatos->columnByName(QStringLiteral("tvDatosEstado"))->Visible());
}

TEST_F(SqlConsoleTest, ApprovingAsksFirstAndTakesTheServersRow)
{
    CatalogListForm* f = openConsole();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "RegistroId", 11));
    EXPECT_EQ(
        shownAnswering(f, "acAprobar", mrNo), QStringList{"Aprobar la ejecución de la sentencia Activar terceros?"});
    EXPECT_TRUE(calls("TConsole.AprobarRegistroSQL").isEmpty());

    reply("TConsole.AprobarRegistroSQL", Reply().table("result", kSqlCols, {sentencia(11, "Activar terceros", "AC")}));
    shownAnswering(f, "acAprobar", mrYes);
    EXPECT_EQ(lastParams("TConsole.AprobarRegistroSQL"), QStringList{"RegistroId=11"});
    EXPECT_EQ(f->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    EXPECT_EQ(f->tbDatos()->FieldByName("NombreApr")->AsString(), QStringLiteral("LUIS GOMEZ"));
    f->acManager->updateNow();
    EXPECT_TRUE(enabled(f, "acEjecutar"));
    EXPECT_FALSE(enabled(f, "acAprobar"));

    // A refused approval leaves the row as it was.
    ASSERT_TRUE(selectRow(f, "RegistroId", 11));
    f->tbDatos()->Edit();
    f->tbDatos()->FieldByName("Estado")->SetAsString(QStringLiteral("CA"));
    f->tbDatos()->Post();
    f->acManager->updateNow();
    server.on(QStringLiteral("TConsole.AprobarRegistroSQL"), StandInReply::exception(QStringLiteral("no autorizado")));
    const QStringList shown = shownAnswering(f, "acAprobar", mrYes);
    EXPECT_EQ(shown.last(), QStringLiteral("Server Error: no autorizado"));
    EXPECT_EQ(f->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("CA"));
}

TEST_F(SqlConsoleTest, ExecutingOpensTheRowsTheStatementProduced)
{
    CatalogListForm* f = openConsole();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "RegistroId", 12));
    shownAnswering(f, "acEjecutar", mrNo);
    EXPECT_TRUE(calls("TConsole.EjecutarRegistroSQL").isEmpty());

    reply("TConsole.EjecutarRegistroSQL",
        Reply()
            .table("result", kSqlCols, {sentencia(12, "Cerrar periodo", "CE")})
            .table("Registros", {"TerceroId:I", "NombreTerc"}, {{5, "CLINICA NORTE"}, {8, "LABORATORIO SUR"}}));
    EXPECT_EQ(shownAnswering(f, "acEjecutar", mrYes), QStringList{"Ejecutar la sentencia Cerrar periodo?"});
    EXPECT_EQ(lastParams("TConsole.EjecutarRegistroSQL"), QStringList{"RegistroId=12"});
    EXPECT_EQ(f->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    const auto* req = request(QStringLiteral("TfrmModuleCatalogDSql"));
    ASSERT_TRUE(req);
    EXPECT_EQ(req->library, QStringLiteral("MODULECATALOGSQL"));
    EXPECT_TRUE(req->sameForm);
    auto* view = dynamic_cast<ReportResultGridForm*>(req->form.data());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Caption(), QStringLiteral("Resultado SQL"));
    EXPECT_EQ(column(view->tbInforme(), "NombreTerc"), (QStringList{"CLINICA NORTE", "LABORATORIO SUR"}));
    EXPECT_TRUE(view->column(QStringLiteral("TerceroId")));

    // A statement that fails on the database opens nothing and changes nothing.
    ASSERT_TRUE(selectRow(f, "RegistroId", 12));
    f->tbDatos()->Edit();
    f->tbDatos()->FieldByName("Estado")->SetAsString(QStringLiteral("AC"));
    f->tbDatos()->Post();
    f->acManager->updateNow();
    server.on(QStringLiteral("TConsole.EjecutarRegistroSQL"), StandInReply::exception(QStringLiteral("sintaxis")));
    EXPECT_EQ(shownAnswering(f, "acEjecutar", mrYes).last(), QStringLiteral("Server Error: sintaxis"));
    EXPECT_EQ(f->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    EXPECT_EQ(request(QStringLiteral("TfrmModuleCatalogDSql")), req);
}

TEST_F(SqlConsoleTest, AnEmptyResultOpensAnEmptyGrid)
{
    reply("TConsole.EjecutarRegistroSQL",
        Reply().table("result", kSqlCols, {sentencia(12, "Cerrar periodo", "CE")}).table("Registros", {"Filas:I"}, {}));
    CatalogListForm* f = openConsole();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "RegistroId", 12));
    shownAnswering(f, "acEjecutar", mrYes);
    const auto* req = request(QStringLiteral("TfrmModuleCatalogDSql"));
    ASSERT_TRUE(req);
    auto* view = dynamic_cast<ReportResultGridForm*>(req->form.data());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->tbInforme()->RecordCount(), 0);
}

// A reply without "Registros" shows no rows: neither an earlier execution's rows nor the
// statement last duplicated pass for what this one produced.
TEST_F(SqlConsoleTest, AReplyWithoutRowsShowsNoneOfAnEarlierRun)
{
    reply("TConsole.ActualizarRegistroSQL", Reply().table("result", kSqlCols, {sentencia(14, "Depurar saldos", "CA")}));
    CatalogListForm* f = openConsole();
    ASSERT_TRUE(f);
    const auto shownRows = [&](const QByteArray& AReply) {
        reply("TConsole.EjecutarRegistroSQL", AReply);
        ASSERT_TRUE(selectRow(f, "RegistroId", 12));
        f->tbDatos()->Edit();
        f->tbDatos()->FieldByName("Estado")->SetAsString(QStringLiteral("AC"));
        f->tbDatos()->Post();
        f->acManager->updateNow();
        shownAnswering(f, "acEjecutar", mrYes);
    };
    const QByteArray sinFilas = Reply().table("result", kSqlCols, {sentencia(12, "Cerrar periodo", "CE")});
    const auto rowsOfLastView = [&] {
        const auto* req = request(QStringLiteral("TfrmModuleCatalogDSql"));
        auto* view = req ? dynamic_cast<ReportResultGridForm*>(req->form.data()) : nullptr;
        TClientDataSet* rows = view ? view->tbInforme() : nullptr;
        return rows && rows->Active() ? rows->RecordCount() : 0;
    };

    shownRows(Reply()
                  .table("result", kSqlCols, {sentencia(12, "Cerrar periodo", "CE")})
                  .table("Registros", {"TerceroId:I", "NombreTerc"}, {{5, "CLINICA NORTE"}, {8, "LABORATORIO SUR"}}));
    ASSERT_EQ(rowsOfLastView(), 2);
    shownRows(sinFilas);
    EXPECT_EQ(rowsOfLastView(), 0);

    ASSERT_TRUE(selectRow(f, "RegistroId", 13));
    fd::trigger(f, QStringLiteral("acDuplicar"));
    shownRows(sinFilas);
    EXPECT_EQ(rowsOfLastView(), 0);
}

TEST_F(SqlConsoleTest, ADuplicateIsANewRegistrationOfEveryFieldOfTheSource)
{
    reply("TConsole.ActualizarRegistroSQL", Reply().table("result", kSqlCols, {sentencia(14, "Depurar saldos", "CA")}));
    CatalogListForm* f = openConsole();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "RegistroId", 13));
    EXPECT_TRUE(shownBy(f, QStringLiteral("acDuplicar")).isEmpty());
    ASSERT_EQ(calls("TConsole.ActualizarRegistroSQL").size(), 1);
    EXPECT_EQ(calls("TConsole.ActualizarRegistroSQL").last().param("Operacion"), QStringLiteral("0"));
    const QVariantMap enviado = savedRecord("TConsole.ActualizarRegistroSQL");
    EXPECT_EQ(enviado.value("RegistroId").toInt(), 13);
    EXPECT_EQ(enviado.value("Asunto").toString(), QStringLiteral("Depurar saldos"));
    EXPECT_EQ(enviado.value("Estado").toString(), QStringLiteral("CE"));
    EXPECT_EQ(enviado.value("Contenido").toString(),
        QStringLiteral("UPDATE Terceros SET Estado = 'AC' WHERE TerceroId = 13"));
    EXPECT_EQ(column(f->tbDatos(), "RegistroId"), (QStringList{"11", "12", "13", "14"}));
}

// A reply that brings no statement changes no row: neither the copy registered before
// is appended again, nor the statement approved before is written back over its row.
TEST_F(SqlConsoleTest, AReplyWithoutTheStatementLeavesTheListAsItWas)
{
    reply("TConsole.ActualizarRegistroSQL", Reply().table("result", kSqlCols, {sentencia(14, "Depurar saldos", "CA")}));
    reply("TConsole.AprobarRegistroSQL", Reply().table("result", kSqlCols, {sentencia(11, "Activar terceros", "AC")}));
    CatalogListForm* f = openConsole();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "RegistroId", 13));
    fd::trigger(f, QStringLiteral("acDuplicar"));
    ASSERT_EQ(column(f->tbDatos(), "RegistroId"), (QStringList{"11", "12", "13", "14"}));

    reply("TConsole.ActualizarRegistroSQL", Reply().value("result", "OK"));
    ASSERT_TRUE(selectRow(f, "RegistroId", 12));
    fd::trigger(f, QStringLiteral("acDuplicar"));
    EXPECT_EQ(calls("TConsole.ActualizarRegistroSQL").size(), 2);
    EXPECT_EQ(column(f->tbDatos(), "RegistroId"), (QStringList{"11", "12", "13", "14"}));

    // Statement 14 is approved; the approval of 11 is answered without its row.
    ASSERT_TRUE(selectRow(f, "RegistroId", 14));
    reply("TConsole.AprobarRegistroSQL", Reply().table("result", kSqlCols, {sentencia(14, "Depurar saldos", "AC")}));
    shownAnswering(f, "acAprobar", mrYes);
    ASSERT_EQ(f->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    f->tbDatos()->Edit();
    f->tbDatos()->FieldByName("Asunto")->SetAsString(QStringLiteral("Depurar saldos viejos"));
    f->tbDatos()->Post();
    reply("TConsole.AprobarRegistroSQL", Reply().value("result", "OK"));
    ASSERT_TRUE(selectRow(f, "RegistroId", 11));
    shownAnswering(f, "acAprobar", mrYes);
    EXPECT_EQ(lastParams("TConsole.AprobarRegistroSQL"), QStringList{"RegistroId=11"});
    EXPECT_EQ(f->tbDatos()->FieldByName("RegistroId")->AsInteger(), 11);
    EXPECT_EQ(f->tbDatos()->FieldByName("Estado")->AsString(), QStringLiteral("CA"));
    ASSERT_TRUE(selectRow(f, "RegistroId", 14));
    EXPECT_EQ(f->tbDatos()->FieldByName("Asunto")->AsString(), QStringLiteral("Depurar saldos viejos"));
}

TEST_F(SqlConsoleTest, TheSearchSendsTheDatesAndStateChosenAndKeepsThem)
{
    CatalogListForm* f = openConsole();
    ASSERT_TRUE(f);
    const QDate manana = naive::today().addDays(1).date();
    onFind([&](TfrmBase& d) {
        EXPECT_EQ(d.Caption(), QStringLiteral("Buscar Registros"));
        auto* ini = find<DateEdit>(&d, QStringLiteral("edFechaIni"));
        auto* fin = find<DateEdit>(&d, QStringLiteral("edFechaFin"));
        auto* estado = find<ImageComboBox>(&d, QStringLiteral("cbEstado"));
        EXPECT_EQ(fin->Date().date(), manana);
        EXPECT_EQ(ini->Date().date(), manana.addDays(-30));
        EXPECT_EQ(estado->currentText(), QStringLiteral("Todos los Registros"));
        ini->setDate(naive::dateTime(2024, 5, 1));
        estado->setItemIndex(2);
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acBuscar")));
    EXPECT_EQ(results("TfrmModuleCatalogFSql"),
        (QStringList{"FECHAINI=01/05/2024", QStringLiteral("FECHAFIN=") + manana.toString(QStringLiteral("dd/MM/yyyy")),
            "ESTADO=AC"}));
    TClientDataSet* p = f->dataset(QStringLiteral("tbParams"));
    ASSERT_EQ(p->RecordCount(), 1);
    EXPECT_EQ(p->FieldByName("FechaIni")->AsDateTime().date(), QDate(2024, 5, 1));
    EXPECT_EQ(p->FieldByName("FechaFin")->AsDateTime().date(), manana);
    EXPECT_EQ(p->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    EXPECT_EQ(calls("TConsole.getRegistrosSQL").size(), 2);

    // The dialog comes back as it was left; everything cleared asks for every statement.
    onFind([&](TfrmBase& d) {
        auto* ini = find<DateEdit>(&d, QStringLiteral("edFechaIni"));
        auto* fin = find<DateEdit>(&d, QStringLiteral("edFechaFin"));
        auto* estado = find<ImageComboBox>(&d, QStringLiteral("cbEstado"));
        EXPECT_EQ(ini->Date().date(), QDate(2024, 5, 1));
        EXPECT_EQ(estado->currentText(), QStringLiteral("Aprobados para Ejecutar"));
        ini->clear();
        fin->clear();
        estado->setItemIndex(0);
        fd::clickButton(&d, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acBuscar")));
    EXPECT_EQ(p->RecordCount(), 0);
    EXPECT_EQ(calls("TConsole.getRegistrosSQL").size(), 3);

    // Cancelling changes nothing and asks nothing.
    onFind([&](TfrmBase& d) { fd::clickButton(&d, QStringLiteral("btCancelar")); });
    ASSERT_TRUE(run(f, QStringLiteral("acBuscar")));
    EXPECT_EQ(calls("TConsole.getRegistrosSQL").size(), 3);
}

struct EditorCase {
    const char* rights;
    int operacion;
    QString estado;
    bool aceptar, pagina;
};

class SqlEditorTest : public SqlConsoleTest, public ::testing::WithParamInterface<EditorCase> { };

TEST_P(SqlEditorTest, TheEditorAcceptsOnlyWhatTheStateAndRightAllow)
{
    const EditorCase& c = GetParam();
    permisos(QString::fromLatin1(c.rights));
    reply("TConsole.getRegistroSQL", Reply().table("result", kSqlCols, {sentencia(11, "Activar terceros", c.estado)}));
    CatalogListForm* f = openConsole();
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "RegistroId", 11));
    bool checked = false;
    onModal("TfrmModuleCatalogESql", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(ed.btAceptar()->isEnabled(), c.aceptar);
        EXPECT_EQ(ed.tsCaptura()->isEnabled(), c.pagina);
        if (c.operacion == 1)
            EXPECT_EQ(code(&ed)->text(), QStringLiteral("UPDATE Terceros SET Estado = 'AC' WHERE TerceroId = 11"));
        checked = true;
    });
    f->openEditor(c.operacion);
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(Editor, SqlEditorTest,
    ::testing::Values(EditorCase{"RUN=S,MOD=S", 1, "CA", true, true}, EditorCase{"RUN=S,MOD=S", 1, "AC", false, true},
        EditorCase{"RUN=S,MOD=S", 1, "CE", false, true}, EditorCase{"RUN=S", 1, "CA", false, false},
        EditorCase{"RUN=S,MOD=S", 2, "CA", true, false}));

TEST_F(SqlConsoleTest, ANewStatementNeedsSubjectThenTextAndIsSentAsNew)
{
    reply("TConsole.getRegistroSQL", Reply().table("result", kSqlCols, {sentencia(11, "Activar terceros", "CA")}));
    reply("TConsole.ActualizarRegistroSQL",
        Reply().table("result", kSqlCols, {sentencia(15, "Borrar duplicados", "CA")}));
    CatalogListForm* f = openConsole();
    ASSERT_TRUE(f);
    bool checked = false;
    onModal("TfrmModuleCatalogESql", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(ed.tbRegistro()->RecordCount(), 1);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("Asunto")->AsString(), QString());
        EXPECT_EQ(code(&ed)->text(), QString());
        messages.clear();
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts(), QStringList{"No se ha especificado el Asunto"});
        typeAndLeave(&ed, QStringLiteral("dbAsunto"), QStringLiteral("Borrar duplicados"));
        messages.clear();
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts(), QStringList{"No se ha especificado la Sentencia SQL"});
        EXPECT_TRUE(calls("TConsole.ActualizarRegistroSQL").isEmpty());
        code(&ed)->setText(QStringLiteral("DELETE FROM T WHERE A = 'x'"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        checked = true;
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    ASSERT_TRUE(checked);
    EXPECT_EQ(params("TfrmModuleCatalogESql").first(), QStringLiteral("Operacion=0"));
    EXPECT_EQ(calls("TConsole.ActualizarRegistroSQL").last().param("Operacion"), QStringLiteral("0"));
    EXPECT_EQ(savedRecord("TConsole.ActualizarRegistroSQL").value("Contenido").toString(),
        QStringLiteral("DELETE FROM T WHERE A = 'x'"));
    EXPECT_EQ(column(f->tbDatos(), "RegistroId"), (QStringList{"11", "12", "13", "15"}));
}

} // namespace
} // namespace modulecatalog
