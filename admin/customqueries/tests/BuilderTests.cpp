// The query builder: the area's queries, the criteria grid a query gets, the run with
// the lines the result form reads, and the criteria saved and opened again.
#include "admin/customqueries/tests/CustomQueriesFixture.h"

#include <QFile>

namespace customqueries {
namespace {

class BuilderTest : public CustomQueriesFixture { };

TEST_F(BuilderTest, TheAreaIsTheLinesOrTheFirstOne)
{
    const QList<std::pair<QStringList, QString>> cases{
        {{"AreaId=4"}, "AreaId=4"}, {{}, "AreaId=1"}, {{"AreaId=cuatro"}, "AreaId=1"}};
    for (const auto& [lines, sent] : cases) {
        TfrmBase* f = openBuilder(lines);
        ASSERT_TRUE(f);
        EXPECT_EQ(lastParams("TConsole.getConsultasArea"), QStringList{sent});
    }
}

TEST_F(BuilderTest, ChoosingAQueryBuildsItsCriteriaColumns)
{
    TfrmBase* f = openBuilder();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Consultas Personalizadas"));
    auto* lista = find<ImageComboBox>(f, QStringLiteral("cbConsulta"));
    ASSERT_EQ(lista->Items().Count(), 3);
    EXPECT_EQ(lista->Items()[0].Description, QStringLiteral("Seleccione una Consulta"));
    auto* pages = find<PageControl>(f, QStringLiteral("pcConsulta"));
    EXPECT_EQ(pages->ActivePage()->objectName(), QStringLiteral("tsInicio"));
    EXPECT_FALSE(action(f, QStringLiteral("acEjecutar"))->isEnabled());
    EXPECT_FALSE(action(f, QStringLiteral("acGuardar"))->isEnabled());
    EXPECT_TRUE(action(f, QStringLiteral("acAbrir"))->isEnabled());

    choose(f, 1);
    EXPECT_EQ(lastParams("TConsole.getDiccionario"), QStringList{"ConsultaId=12"});
    EXPECT_EQ(pages->ActivePage()->objectName(), QStringLiteral("tsCriterios"));
    EXPECT_TRUE(action(f, QStringLiteral("acEjecutar"))->isEnabled());
    auto* grid = find<GridView>(f, QStringLiteral("tvFiltro"));
    EXPECT_EQ(filtro(f)->RecordCount(), 17);
    struct Col {
        const char* field;
        int width;
        QString caption;
        bool visible;
    };
    // Type 23 takes nine pixels a character, never under 120; formats come first.
    const QList<Col> cols{{"NOMBRE", 180, "NOMBRE", true}, {"EDAD", 120, "Edad (años)", true},
        {"CIUDAD", 120, "CIUDAD", true}, {"VALOR", 150, "VALOR", true}, {"EmpresaId", 120, "EmpresaId", false}};
    for (const Col& c : cols) {
        GridColumn* col = grid->columnByField(QString::fromLatin1(c.field));
        ASSERT_TRUE(col) << c.field;
        if (c.visible)
            EXPECT_GE(col->Width(), c.width) << c.field;
        EXPECT_EQ(col->Caption(), c.caption) << c.field;
        EXPECT_EQ(col->Visible(), c.visible) << c.field;
    }
    EXPECT_EQ(grid->columnByField(QStringLiteral("NOMBRE"))->editorKindFor(0), GridEditorKind::Text);
    EXPECT_EQ(grid->columnByField(QStringLiteral("NOMBRE"))->editorKindFor(8), GridEditorKind::List);
    EXPECT_EQ(grid->columnByField(QStringLiteral("NOMBRE"))->editorKindFor(13), GridEditorKind::Check);

    // Back on the first item only the start page shows.
    choose(f, 0);
    EXPECT_EQ(pages->ActivePage()->objectName(), QStringLiteral("tsInicio"));
    EXPECT_FALSE(action(f, QStringLiteral("acEjecutar"))->isEnabled());
}

TEST_F(BuilderTest, TheFocusStepsOverTheSeparatorRows)
{
    TfrmBase* f = openBuilder();
    ASSERT_TRUE(f);
    choose(f, 1);
    auto* grid = find<GridView>(f, QStringLiteral("tvFiltro"));
    // Down from row 7 lands on 9, up from 9 on 7; likewise around row 13.
    const QList<std::pair<int, int>> moves{{7, 7}, {8, 9}, {9, 9}, {8, 7}, {12, 12}, {13, 14}, {14, 14}, {13, 12}};
    for (const auto& [to, landed] : moves) {
        grid->focusRecNo(to);
        fd::processEvents();
        EXPECT_EQ(filtro(f)->RecNo(), landed) << to;
    }
}

TEST_F(BuilderTest, ATypedCriterionIsRewrittenWhenTheCellIsLeft)
{
    TfrmBase* f = openBuilder();
    ASSERT_TRUE(f);
    choose(f, 1);
    auto* grid = find<GridView>(f, QStringLiteral("tvFiltro"));
    const GridCellEditor& editor = grid->columnByField(QStringLiteral("NOMBRE"))->editorFor(0);
    ASSERT_TRUE(editor.OnValidate);
    QVariant value = QStringLiteral("in (1, 2)");
    QString error;
    bool refused = false;
    editor.OnValidate(value, error, refused);
    EXPECT_FALSE(refused);
    EXPECT_EQ(value.toString(), QStringLiteral("IN ('1','2')"));
    value = QString(254, QLatin1Char('A'));
    editor.OnValidate(value, error, refused);
    EXPECT_TRUE(refused);
    EXPECT_EQ(error, QStringLiteral("El criterio es demasiado largo"));
}

TEST_F(BuilderTest, RunningOpensTheResultWithTheCriteriaLines)
{
    reply("TConsole.EjecutarResumen", Reply().table("result", {"CIUDAD", "SUM_VALOR:F"}, {{"CALI", 1500.0}}));
    TfrmBase* f = openBuilder();
    ASSERT_TRUE(f);
    choose(f, 1);
    cell(f, 1, "NOMBRE", "='ANA'");
    cell(f, 2, "NOMBRE", "='LUIS'");
    cell(f, 9, "VALOR", "SUM");
    cell(f, 14, "CIUDAD", "S");
    cell(f, 3, "EmpresaId", "='1'");
    find<Memo>(f, QStringLiteral("edCondicion"))->setPlainText(QStringLiteral("ACTIVO = 'S'"));
    find<SpinEdit>(f, QStringLiteral("edRegistros"))->setValue(250);
    filtro(f)->SetRecNo(4);
    ASSERT_TRUE(run(f, QStringLiteral("acEjecutar")));
    EXPECT_EQ(filtro(f)->RecNo(), 4);
    const auto* req = request(QStringLiteral("TfrmCustomQueriesData"));
    ASSERT_TRUE(req);
    EXPECT_TRUE(req->sameForm);
    EXPECT_EQ(req->params,
        (QStringList{"ConsultaId=12", "NombreCons=Pacientes por ciudad",
            "Filtro= ( NOMBRE ='ANA' OR NOMBRE ='LUIS')  AND ( EmpresaId ='1')  AND ACTIVO = 'S'", "Grupos=CIUDAD",
            "Resumen=SUM(VALOR) SUM_VALOR", "Registros=250", "Formato", "Campos"}));
    ASSERT_TRUE(req->form);
    EXPECT_EQ(req->form->Caption(), QStringLiteral("Pacientes por ciudad"));
    // The map took the aggregate's format from VALOR's row.
    auto* result = find<GridView>(req->form.data(), QStringLiteral("tvDatos"));
    EXPECT_EQ(result->columnByField(QStringLiteral("SUM_VALOR"))->DisplayFormat, QStringLiteral("#,##0.00"));
    EXPECT_GE(result->columnByField(QStringLiteral("SUM_VALOR"))->Width(), 150);
}

TEST_F(BuilderTest, NoCriteriaSendEmptyLines)
{
    reply("TConsole.EjecutarConsulta", Reply().table("result", {"NOMBRE"}, {{"ANA"}}));
    TfrmBase* f = openBuilder();
    ASSERT_TRUE(f);
    choose(f, 2);
    ASSERT_TRUE(run(f, QStringLiteral("acEjecutar")));
    EXPECT_EQ(params("TfrmCustomQueriesData"),
        (QStringList{"ConsultaId=15", "NombreCons=Facturas del mes", "Filtro=", "Grupos=", "Resumen=", "Registros=100",
            "Formato", "Campos"}));
}

// A query whose dictionary fails to load keeps nothing of the query chosen before: its
// criteria are neither run nor saved under the new one.
TEST_F(BuilderTest, AQueryWhoseDictionaryFailsToLoadRunsAndSavesNoCriteriaOfTheOneBefore)
{
    TfrmBase* f = openBuilder();
    ASSERT_TRUE(f);
    choose(f, 1);
    cell(f, 1, "NOMBRE", "='ANA'");
    server.on(QStringLiteral("TConsole.getDiccionario"), StandInReply::exception(QStringLiteral("sin permiso")));
    try {
        choose(f, 2);
    } catch (const std::exception&) {
    }
    EXPECT_EQ(find<PageControl>(f, QStringLiteral("pcConsulta"))->ActivePage()->objectName(), QStringLiteral("tsCriterios"));
    run(f, QStringLiteral("acEjecutar"));
    EXPECT_EQ(request(QStringLiteral("TfrmCustomQueriesData")), nullptr);
    const QString file = folder.filePath(QStringLiteral("facturas.dat"));
    messages.answerFile(file);
    run(f, QStringLiteral("acGuardar"));
    EXPECT_FALSE(QFile::exists(file));
}

// A query whose dictionary reply names no fields nor formats offers no criteria columns
// and formats no result column with those of the query chosen before.
TEST_F(BuilderTest, AQueryWhoseDictionaryNamesNothingKeepsNothingOfTheOneBefore)
{
    TfrmBase* f = openBuilder();
    ASSERT_TRUE(f);
    choose(f, 1);
    auto* grid = find<GridView>(f, QStringLiteral("tvFiltro"));
    ASSERT_TRUE(grid->columnByField(QStringLiteral("NOMBRE")));
    reply("TConsole.getDiccionario", Reply().value("Total", 0));
    choose(f, 2);
    EXPECT_EQ(lastParams("TConsole.getDiccionario"), QStringList{"ConsultaId=15"});
    EXPECT_FALSE(grid->columnByField(QStringLiteral("NOMBRE")));
    EXPECT_FALSE(filtro(f) && filtro(f)->FindField(QStringLiteral("NOMBRE")));
    reply("TConsole.EjecutarConsulta", Reply().table("result", {"VALOR:F"}, {{1500.0}}));
    run(f, QStringLiteral("acEjecutar"));
    const auto* req = request(QStringLiteral("TfrmCustomQueriesData"));
    ASSERT_TRUE(req && req->form);
    auto* result = find<GridView>(req->form.data(), QStringLiteral("tvDatos"));
    ASSERT_TRUE(result->columnByField(QStringLiteral("VALOR")));
    EXPECT_NE(result->columnByField(QStringLiteral("VALOR"))->DisplayFormat, QStringLiteral("#,##0.00"));
}

TEST_F(BuilderTest, SavedCriteriaOpenAgainOnTheirQuery)
{
    TfrmBase* f = openBuilder();
    ASSERT_TRUE(f);
    choose(f, 1);
    cell(f, 2, "NOMBRE", "LIKE 'A%'");
    cell(f, 15, "CIUDAD", "S");
    const QString file = folder.filePath(QStringLiteral("criterios.dat"));
    messages.answerFile(file);
    ASSERT_TRUE(run(f, QStringLiteral("acGuardar")));
    ASSERT_TRUE(QFile::exists(file));

    choose(f, 2);
    EXPECT_EQ(filtro(f)->FieldByName("NOMBRE")->AsString(), QString());
    messages.answerFile(file);
    ASSERT_TRUE(run(f, QStringLiteral("acAbrir")));
    EXPECT_EQ(find<ImageComboBox>(f, QStringLiteral("cbConsulta"))->ItemIndex(), 1);
    filtro(f)->SetRecNo(2);
    EXPECT_EQ(filtro(f)->FieldByName("NOMBRE")->AsString(), QStringLiteral("LIKE 'A%'"));
    filtro(f)->SetRecNo(15);
    EXPECT_EQ(filtro(f)->FieldByName("CIUDAD")->AsString(), QStringLiteral("S"));
}

TEST_F(BuilderTest, AFileOfAnotherQueryOrNoCriteriaFileChangesNothing)
{
    QFile otra(folder.filePath(QStringLiteral("otra.dat")));
    ASSERT_TRUE(otra.open(QIODevice::WriteOnly));
    otra.write("[CONSULTA]\r\nVista=99\r\n[FILA1]\r\nNOMBRE=x\r\n");
    otra.close();
    QFile mala(folder.filePath(QStringLiteral("mala.dat")));
    ASSERT_TRUE(mala.open(QIODevice::WriteOnly));
    mala.write("[CONSULTA]\r\nVista=12\r\n[FILA9]\r\nVALOR=SUM(1);DROP\r\n");
    mala.close();
    TfrmBase* f = openBuilder();
    ASSERT_TRUE(f);
    choose(f, 2);
    cell(f, 1, "NOMBRE", "='ANA'");
    const QList<std::pair<QString, QString>> cases{
        {otra.fileName(),
            "El archivo seleccionado no corresponde a una consulta en la lista de consultas disponibiles"},
        {mala.fileName(), "El archivo seleccionado tiene una función de totales no válida para VALOR: SUM(1);DROP"},
    };
    for (const auto& [file, message] : cases) {
        messages.clear();
        messages.answerFile(file);
        run(f, QStringLiteral("acAbrir"));
        const QStringList shown = messages.texts();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last(), message);
        EXPECT_EQ(find<ImageComboBox>(f, QStringLiteral("cbConsulta"))->ItemIndex(), 2);
        filtro(f)->SetRecNo(1);
        EXPECT_EQ(filtro(f)->FieldByName("NOMBRE")->AsString(), QStringLiteral("='ANA'"));
    }
}

} // namespace
} // namespace customqueries
