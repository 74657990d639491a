// "Procesos": the folder tree, the processes of a folder, the folder and process
// editors, moving a process by dropping it on a folder, the rights and the pick modes.
#include "process/processdefinitions/tests/ProcessDefinitionsFixture.h"

#include "platform/widgets/GridDrag.h"
#include "platform/widgets/ToolBar.h"

#include <QKeyEvent>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

namespace processdefinitions {
namespace {

class ViewTest : public ProcessDefinitionsFixture {
protected:
    // Drops the focused process on a node as the tree does: only where it accepts.
    static void drop(CatalogListForm* f, const QString& caption)
    {
        TreeListNode* n = nodo(f, caption);
        if (arbol(f)->acceptsDropOn(n))
            arbol(f)->OnDropRows(n, {});
    }
};

TEST_F(ViewTest, TheTreeShowsTheFoldersUnderTheRootSortedAndAFolderListsItsProcesses)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Procesos"));
    EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{"CodigoProg=PROCESSDEFINITIONS.BPL"});
    EXPECT_TRUE(lastParams("TProceso.getCarpetasProcesos").isEmpty());
    // The orphan and the folder that is its own parent are not shown.
    EXPECT_EQ(tree(f), (QStringList{"Mi Empresa", "  ADM - ADMINISTRACION", "  FIN - FINANZAS", "    TES - TESORERIA"}));
    EXPECT_EQ(nodo(f, "Mi Empresa")->ImageName(), QStringLiteral("homes"));
    EXPECT_EQ(nodo(f, "FIN - FINANZAS")->ImageName(), QStringLiteral("folder"));
    EXPECT_EQ(nodo(f, "FIN - FINANZAS")->SelectedImageName, QStringLiteral("folderOpen"));
    EXPECT_EQ(arbol(f)->focusedNode(), nodo(f, "Mi Empresa"));
    EXPECT_EQ(lastParams("TProceso.getProcesosXCarpeta"), QStringList{"CarpetaId=0"});
    EXPECT_EQ(f->tbDatos()->RecordCount(), 0);

    select(f, "FIN - FINANZAS");
    EXPECT_EQ(lastParams("TProceso.getProcesosXCarpeta"), QStringList{"CarpetaId=3"});
    EXPECT_EQ(column(f, "CodigoProc"), (QStringList{"PRC01", "PRC02"}));   // by CodigoCarpeta
}

// The tree read again, with a reply that names no folders, shows none of the ones before.
TEST_F(ViewTest, TheTreeReadAgainWithoutFoldersShowsNoneOfTheOnesBefore)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(tree(f).size(), 4);
    reply("TProceso.getCarpetasProcesos", Reply().value("Total", 0));
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(tree(f), QStringList{"Mi Empresa"});
}

TEST_F(ViewTest, TheFoldersTakeAQuarterOfTheWidthWithinTheirLimits)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    fd::show(f);
    auto* splitter = find<QSplitter>(f, QStringLiteral("spDivisor"));
    for (const auto& [width, left] : {std::pair{800, 280}, std::pair{1240, 310}, std::pair{1800, 340}}) {
        splitter->resize(width, 400);
        fd::processEvents();
        EXPECT_EQ(splitter->sizes().value(0), left) << width;
    }
}

TEST_F(ViewTest, FolderAndProcessActionsFollowTheSelectedNode)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    struct Case {
        const char* node;
        bool nuevoCar, editarCar, eliminarCar, nuevo, editar;
    };
    for (const Case& c : {Case{"Mi Empresa", true, false, false, false, false},
                          Case{"FIN - FINANZAS", true, true, false, true, true},
                          Case{"TES - TESORERIA", true, true, true, true, false}}) {
        select(f, QString::fromUtf8(c.node));
        EXPECT_EQ(action(f, "acNuevoCar")->isEnabled(), c.nuevoCar) << c.node;
        EXPECT_EQ(action(f, "acEditarCar")->isEnabled(), c.editarCar) << c.node;
        EXPECT_EQ(action(f, "acEliminarCar")->isEnabled(), c.eliminarCar) << c.node;
        EXPECT_EQ(action(f, "acNuevoCgo")->isEnabled(), c.nuevo) << c.node;
        EXPECT_EQ(action(f, "acEditarCgo")->isEnabled(), c.editar) << c.node;
        for (const char* designer : {"acDiagrama", "acDiccionario", "acForma", "acInforme", "acRutinas", "acGraficas"})
            EXPECT_EQ(action(f, designer)->isEnabled(), c.editar) << c.node << " " << designer;
    }
}

TEST_F(ViewTest, AProcessDroppedOnAnotherFolderMovesThereAndTheTreeStays)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "FIN - FINANZAS");
    ASSERT_TRUE(selectRow(f, "ProcesoId", 11));
    EXPECT_FALSE(arbol(f)->acceptsDropOn(nodo(f, "Mi Empresa")));
    EXPECT_FALSE(arbol(f)->acceptsDropOn(nodo(f, "FIN - FINANZAS")));
    EXPECT_TRUE(arbol(f)->acceptsDropOn(nodo(f, "TES - TESORERIA")));
    const QStringList before = tree(f);

    drop(f, "ADM - ADMINISTRACION");
    ASSERT_EQ(calls("TProceso.MoverProcesoCarpeta").size(), 1);
    EXPECT_EQ(lastParams("TProceso.MoverProcesoCarpeta"), (QStringList{"ProcesoId=11", "CarpetaId=2"}));
    EXPECT_EQ(column(f, "ProcesoId"), QStringList{"12"});
    EXPECT_EQ(tree(f), before);
    EXPECT_EQ(arbol(f)->focusedNode(), nodo(f, "FIN - FINANZAS"));
}

TEST_F(ViewTest, WithoutTheRightNothingChangesByActionKeyDoubleClickOrDrop)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    for (const char* caption : {"Mi Empresa", "FIN - FINANZAS", "TES - TESORERIA"}) {
        select(f, QString::fromUtf8(caption));
        for (const char* name :
             {"acNuevoCar", "acEditarCar", "acEliminarCar", "acNuevoCgo", "acEditarCgo", "acEliminarCgo"})
            EXPECT_FALSE(action(f, name)->isEnabled()) << caption << " " << name;
    }
    select(f, "FIN - FINANZAS");
    ASSERT_TRUE(selectRow(f, "ProcesoId", 12));
    fd::show(f);
    for (QWidget* w : {static_cast<QWidget*>(arbol(f)), static_cast<QWidget*>(f->tvDatos)}) {
        w->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Insert, Qt::Key_Delete})
            QTest::keyClick(w, key);
    }
    dblClickCell(f->tvDatos, 0, QStringLiteral("tvDatosNombreProc"));
    drop(f, "ADM - ADMINISTRACION");
    EXPECT_EQ(shell->requests().size(), 1u);   // the list itself
    EXPECT_TRUE(calls("TProceso.MoverProcesoCarpeta").isEmpty());
}

TEST_F(ViewTest, AFolderWhoseProcessesFailToLoadShowsTheErrorAndTheProgramGoesOn)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    server.on(QStringLiteral("TProceso.getProcesosXCarpeta"), {{"CarpetaId", "3"}}, StandInReply::exception(QStringLiteral("Conexión perdida")));
    EXPECT_NO_THROW(select(f, "FIN - FINANZAS")) << "an error leaving the tree's signal ends the program";
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("Conexión perdida")))
        << messages.texts().join(QLatin1Char(10)).toStdString();
}

TEST_F(ViewTest, KeysActOnTheTreeOrTheGridThatHasTheFocus)
{
    reply("TProceso.getCarpetaProceso", Reply().table("result", kCarpetaCols, {{3, 0, 2, "FIN", "FINANZAS", ""}}));
    reply("TProceso.getProceso", Reply().table("result", kProcesoCols, {}));
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    fd::show(f);
    select(f, "FIN - FINANZAS");
    struct Case {
        bool tree;
        Qt::Key key;
        const char* opened;
        const char* operation;
    };
    for (const Case& c : {Case{true, Qt::Key_Return, "TfrmProcessDefinitionsCarp", "Operacion=1"},
                          Case{true, Qt::Key_Insert, "TfrmProcessDefinitionsCarp", "Operacion=0"},
                          Case{false, Qt::Key_Return, "TfrmProcessDefinitionsProc", "Operacion=1"},
                          Case{false, Qt::Key_Insert, "TfrmProcessDefinitionsProc", "Operacion=0"},
                          Case{false, Qt::Key_Delete, "TfrmProcessDefinitionsProc", "Operacion=2"}}) {
        const size_t before = shell->requests().size();
        onModal(QString::fromLatin1(c.opened), [](TfrmBase&) {});
        QWidget* w = c.tree ? static_cast<QWidget*>(arbol(f)) : static_cast<QWidget*>(f->tvDatos);
        w->setFocus();
        QTest::keyClick(w, c.key);
        ASSERT_EQ(shell->requests().size(), before + 1) << c.opened << " " << c.key;
        EXPECT_EQ(shell->requests().back().className, QString::fromLatin1(c.opened));
        EXPECT_EQ(shell->requests().back().params.value(0), QString::fromLatin1(c.operation));
    }
    // Delete on a folder with sub-folders does nothing.
    const size_t before = shell->requests().size();
    arbol(f)->setFocus();
    QTest::keyClick(arbol(f), Qt::Key_Delete);
    EXPECT_EQ(shell->requests().size(), before);
}

TEST_F(ViewTest, TheDesignersOpenStackedWithTheProcessAndTheVersionBeingEdited)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "FIN - FINANZAS");
    ASSERT_TRUE(selectRow(f, "ProcesoId", 12));
    ASSERT_TRUE(run(f, QStringLiteral("acDiagrama")));
    const auto* r = request(QStringLiteral("TfrmProcessDefinitionsDiag"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(r->sameForm);
    EXPECT_EQ(r->params, (QStringList{"ProcesoId=12", "VersionId=2"}));
    EXPECT_EQ(programsAsked().count(QStringLiteral("PROCESSDEFINITIONS.BPL")) >= 1, true);
}

// ---------------------------------------------------------------- the folder editor

class FolderEditorTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        reply("TProceso.getCarpetaProceso", Reply().table("result", kCarpetaCols, {{3, 0, 2, "FIN", "FINANZAS", ""}}));
        reply("TProceso.ActualizarCarpetaProcesos",
              Reply().table("result", kCarpetaCols, {{20, 3, 2, "CAR", "CARTERA", ""}}));
    }
};

TEST_F(FolderEditorTest, ANewFolderNeedsCodeAndNameAndAppearsUnderTheSelectedFolder)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "FIN - FINANZAS");
    onModal("TfrmProcessDefinitionsCarp", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(ed.Caption(), QStringLiteral("Modelo de Proceso del negocio"));
        EXPECT_EQ(lastParams("TProceso.getCarpetaProceso"), QStringList{"CarpetaId=3"});
        EXPECT_EQ(ed.tbRegistro()->RecordCount(), 1);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("PadreId")->AsInteger(), 3);
        EXPECT_EQ(ed.tbRegistro()->FieldByName("CodigoCar")->AsString(), QString());
        int from = shownCount();
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        typeAndLeave(&ed, QStringLiteral("dbCodigoCar"), QStringLiteral("car"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        EXPECT_EQ(shownSince(from), (QStringList{"No se ha especificado código para la Sección / Departamento",
                                                 "No se ha especificado nombre de la Sección / Departamento"}));
        EXPECT_TRUE(calls("TProceso.ActualizarCarpetaProcesos").isEmpty());
        typeAndLeave(&ed, QStringLiteral("dbNombreCar"), QStringLiteral("CARTERA"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevoCar")));
    const QVariantMap saved = savedRecord("TProceso.ActualizarCarpetaProcesos");
    EXPECT_EQ(saved.value("CodigoCar").toString(), QStringLiteral("CAR")) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(saved.value("PadreId").toInt(), 3);
    EXPECT_TRUE(lastParams("TProceso.ActualizarCarpetaProcesos").contains("Operacion=0"));
    EXPECT_EQ(tree(f), (QStringList{"Mi Empresa", "  ADM - ADMINISTRACION", "  FIN - FINANZAS", "    CAR - CARTERA",
                                    "    TES - TESORERIA"}));
    EXPECT_EQ(nodo(f, "CAR - CARTERA")->Data.toInt(), 20);
}

// The new folder's row is appended to the folder table; the process that follows still
// goes into the folder the tree shows selected.
TEST_F(FolderEditorTest, ANewProcessAfterANewFolderGoesIntoTheSelectedFolder)
{
    reply("TProceso.getProceso", Reply().table("result", kProcesoCols, {}));
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "FIN - FINANZAS");
    onModal("TfrmProcessDefinitionsCarp", [&](TfrmBase& e) {
        typeAndLeave(&e, QStringLiteral("dbCodigoCar"), QStringLiteral("CAR"));
        typeAndLeave(&e, QStringLiteral("dbNombreCar"), QStringLiteral("CARTERA"));
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevoCar")));
    ASSERT_EQ(arbol(f)->focusedNode(), nodo(f, "FIN - FINANZAS"));
    int carpeta = -1;
    onModal("TfrmProcessDefinitionsProc", [&](TfrmBase& e) {
        carpeta = dynamic_cast<CatalogEditorForm&>(e).tbRegistro()->FieldByName("CarpetaId")->AsInteger();
        fd::clickButton(&e, QStringLiteral("btCerrar"));
    });
    run(f, QStringLiteral("acNuevoCgo"));
    EXPECT_EQ(carpeta, 3);
}

TEST_F(FolderEditorTest, EditingRenamesTheNodeAndDeletingRemovesIt)
{
    reply("TProceso.getCarpetaProceso", Reply().table("result", kCarpetaCols, {{5, 3, 1, "TES", "TESORERIA", ""}}));
    reply("TProceso.ActualizarCarpetaProcesos",
          Reply().table("result", kCarpetaCols, {{5, 3, 1, "AAA", "TESORERIA CENTRAL", ""}}));
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "TES - TESORERIA");
    onModal("TfrmProcessDefinitionsCarp", [&](TfrmBase& e) {
        EXPECT_EQ(lastParams("TProceso.getCarpetaProceso"), QStringList{"CarpetaId=5"});
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEditarCar")));
    EXPECT_EQ(tree(f), (QStringList{"Mi Empresa", "  ADM - ADMINISTRACION", "  FIN - FINANZAS",
                                    "    AAA - TESORERIA CENTRAL"}));

    select(f, "AAA - TESORERIA CENTRAL");
    onModal("TfrmProcessDefinitionsCarp", [&](TfrmBase& e) {
        EXPECT_EQ(e.Caption(), QStringLiteral("Eliminar Modelo de Proceso del negocio?"));
        EXPECT_FALSE(find<QWidget>(&e, QStringLiteral("dbNombreCar"))->isEnabled());
        fd::clickButton(&e, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminarCar")));
    EXPECT_TRUE(lastParams("TProceso.ActualizarCarpetaProcesos").contains("Operacion=2"));
    EXPECT_EQ(tree(f), (QStringList{"Mi Empresa", "  ADM - ADMINISTRACION", "  FIN - FINANZAS"}));
}

// The server may answer a deletion with no row: the folder is gone all the same, and
// its node goes with it.
TEST_F(FolderEditorTest, AFolderDeletedWithAReplyWithoutItsRowLeavesTheTree)
{
    reply("TProceso.getCarpetaProceso", Reply().table("result", kCarpetaCols, {{5, 3, 1, "TES", "TESORERIA", ""}}));
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    // An empty table, or no table at all.
    for (const Reply& r : {Reply().table("result", kCarpetaCols, {}), Reply().value("result", "OK")}) {
        reply("TProceso.ActualizarCarpetaProcesos", r);
        select(f, "TES - TESORERIA");
        onModal("TfrmProcessDefinitionsCarp", [&](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
        ASSERT_TRUE(run(f, QStringLiteral("acEliminarCar")));
        EXPECT_TRUE(messages.messages().isEmpty()) << messages.messages().join('\n').toStdString();
        EXPECT_TRUE(lastParams("TProceso.ActualizarCarpetaProcesos").contains("Operacion=2"));
        EXPECT_EQ(tree(f), (QStringList{"Mi Empresa", "  ADM - ADMINISTRACION", "  FIN - FINANZAS"}));
        StringList none;
        f->doUpdateForm(none);
    }
    reply("TProceso.ActualizarCarpetaProcesos", Reply().table("result", kCarpetaCols, {}));

    // An edit answered the same way changes nothing.
    select(f, "FIN - FINANZAS");
    onModal("TfrmProcessDefinitionsCarp", [&](TfrmBase& e) { fd::clickButton(&e, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(run(f, QStringLiteral("acEditarCar")));
    EXPECT_EQ(tree(f), (QStringList{"Mi Empresa", "  ADM - ADMINISTRACION", "  FIN - FINANZAS", "    TES - TESORERIA"}));
}

// ---------------------------------------------------------------- the process editor

class ProcessEditorTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        reply("TProceso.getProceso", Reply().table("result", kProcesoCols, {}));
        reply("TProceso.getUsuarioProcesoXCod", Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {}));
        server.on(QStringLiteral("TProceso.getUsuarioProcesoXCod"), {{"CodigoUsr", "APEREZ"}},
                  Reply().table("result", {"UsuarioId:I", "NombreUsr"}, {{7, "ANA PEREZ"}}));
        reply("TProceso.ActualizarProceso",
              Reply().table("result", kProcesoListCols, {{30, "PRC03", "COMPRAS", 1, 1, "ANA PEREZ", "AC", "FIN-3"}}));
        reply("TFindCont.getUsuarioFind", Reply().table("result", {"CodigoUsr", "NombreUsr"}, {}));
        reply("TConsole.getUsuarioFind", Reply().table("result", {"CodigoUsr", "NombreUsr"}, {}));
    }
};

TEST_F(ProcessEditorTest, ANewProcessChecksItsResponsibleAndRequiresNameResponsibleAndDocument)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "FIN - FINANZAS");
    onModal("TfrmProcessDefinitionsProc", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(ed.Caption(), QStringLiteral("Proceso"));
        EXPECT_EQ(lastParams("TProceso.getProceso"), QStringList{"ProcesoId=11"});
        TClientDataSet* r = ed.tbRegistro();
        ASSERT_EQ(r->RecordCount(), 1);
        EXPECT_EQ(r->FieldByName("ArbolId")->AsInteger(), 4);
        EXPECT_EQ(r->FieldByName("CarpetaId")->AsInteger(), 3);

        EXPECT_EQ(typeAndLeave(&ed, QStringLiteral("dbCodigoUsr"), QStringLiteral("nadie")),
                  QStringLiteral("El código de usuario especificado no es un usuario válido"));
        EXPECT_EQ(lastParams("TProceso.getUsuarioProcesoXCod"), QStringList{"CodigoUsr=NADIE"});
        EXPECT_EQ(r->FieldByName("Responsable")->AsInteger(), 0);
        EXPECT_EQ(typeAndLeave(&ed, QStringLiteral("dbCodigoUsr"), QString()), QString());

        const int from = shownCount();
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        typeAndLeave(&ed, QStringLiteral("dbNombreProc"), QStringLiteral("COMPRAS"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        EXPECT_EQ(typeAndLeave(&ed, QStringLiteral("dbCodigoUsr"), QStringLiteral("aperez")), QString());
        EXPECT_EQ(r->FieldByName("Responsable")->AsInteger(), 7);
        EXPECT_EQ(r->FieldByName("NombreUsr")->AsString(), QStringLiteral("ANA PEREZ"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        EXPECT_EQ(shownSince(from), (QStringList{"No se ha especificado el Nombre del Proceso",
                                                 "No se ha especificado el Responsable del Proceso",
                                                 "No se ha especificado el Docuento Principal"}));
        EXPECT_TRUE(calls("TProceso.ActualizarProceso").isEmpty());
        typeAndLeave(&ed, QStringLiteral("dbNombreDoc"), QStringLiteral("ORDEN DE COMPRA"));
        typeAndLeave(&ed, QStringLiteral("dbCodigoProc"), QStringLiteral("prc03"));
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevoCgo")));
    EXPECT_EQ(lastParamNames("TProceso.ActualizarProceso"), (QStringList{"Registro", "Operacion"}));
    const QVariantMap saved = savedRecord("TProceso.ActualizarProceso");
    EXPECT_EQ(saved.value("CodigoProc").toString(), QStringLiteral("PRC03"));
    EXPECT_EQ(saved.value("Responsable").toInt(), 7);
    EXPECT_EQ(saved.value("ArbolId").toInt(), 4);
    EXPECT_EQ(column(f, "CodigoProc"), (QStringList{"PRC01", "PRC02", "PRC03"}));
}

// ---------------------------------------------------------------- pick modes

TEST_F(ViewTest, APickReturnsTheProcessCodeOrTheFolderCode)
{
    struct Case {
        const char* what;
        QStringList lines;
        QByteArray rows;
        const char* result;
        bool folderButton;
        const char* folder = "FIN - FINANZAS";
    };
    const QByteArray sinCodigoCar = Reply().table("result", kProcesoListCols,
                                                  {{11, "PRC01", "COBROS", 1, 1, "LUIS GOMEZ", "AC", "FIN-1"}});
    QStringList withCar = kProcesoListCols;
    withCar << "CodigoCar:S20";
    const QByteArray conCodigoCar =
        Reply().table("result", withCar, {{11, "PRC01", "COBROS", 1, 1, "LUIS GOMEZ", "AC", "FIN-1", "FIN"}});
    const Case cases[] = {
        {"a process, rows without CodigoCar", {}, sinCodigoCar, "PRC01", false},
        {"a process, rows with CodigoCar", {}, conCodigoCar, "FIN", false},
        {"a folder", {"CARPPROC=SI"}, sinCodigoCar, "FIN", true},
        // Back on the root after a folder: the root is no folder.
        {"the root as a folder", {"CARPPROC=SI"}, sinCodigoCar, "", true, "Mi Empresa"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.on(QStringLiteral("TProceso.getProcesosXCarpeta"), {{"CarpetaId", "3"}}, c.rows);
        bool finished = false;
        QStringList results;
        const int rc = pickList(QStringLiteral("TfrmProcessDefinitionsView"), c.lines,
                                [&](TfrmBase& form) {
                                    auto& f = dynamic_cast<CatalogListForm&>(form);
                                    select(&f, "FIN - FINANZAS");
                                    select(&f, QString::fromUtf8(c.folder));
                                    // The folder bar shows its button (as far as the bar is concerned: a
                                    // narrow bar may fold it into its extension).
                                    auto* bar = find<ToolBar>(&f, QStringLiteral("tbEstructura"));
                                    auto* bt2 = find<QToolButton>(&f, QStringLiteral("btAceptar2"));
                                    bool shown = false;
                                    for (QAction* a : bar->actions())
                                        shown = shown || (bar->widgetForAction(a) == bt2 && a->isVisible());
                                    EXPECT_EQ(shown, c.folderButton);
                                    // The process bar carries "Seleccionar" only for a process pick.
                                    EXPECT_EQ(f.tbMenu->actions().contains(f.acAceptar), !c.folderButton);
                                    // ... in a group of its own before the designers.
                                    QStringList shownItems;
                                    for (QAction* a : f.tbMenu->actions())
                                        if (a->isVisible())
                                            shownItems << (a->isSeparator() ? QStringLiteral("|") : a->text());
                                    const QString pick = c.folderButton ? QString() : QStringLiteral("Seleccionar | ");
                                    EXPECT_EQ(shownItems.join(' '),
                                              "Nuevo Editar | Eliminar | " + pick + "Opciones Herramientas");
                                    EXPECT_TRUE(f.acAceptar->isVisible());
                                    EXPECT_EQ(f.acAceptar->shortcut(), QKeySequence(Qt::Key_Tab));
                                    f.acManager->updateNow();
                                    f.acAceptar->trigger();
                                },
                                finished, results);
        EXPECT_EQ(rc, 1);
        EXPECT_TRUE(finished);
        EXPECT_TRUE(results.contains(QStringLiteral("result=") + c.result)) << results.join('|').toStdString();
    }
}

} // namespace
} // namespace processdefinitions
