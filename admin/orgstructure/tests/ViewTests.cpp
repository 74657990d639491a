// "Areas / Dependencias": the tree of areas, the positions of an area, moving a position
// by dropping it on an area, the keys, the rights and the two pick modes.
#include "admin/orgstructure/tests/OrgStructureFixture.h"

#include "platform/widgets/GridDrag.h"
#include "platform/widgets/ToolBar.h"
#include "testing/standin/StandInServer.h"

#include <QKeyEvent>
#include <QSplitter>
#include <QTest>
#include <QToolButton>

namespace orgstructure {
namespace {

class ViewTest : public OrgStructureFixture {
protected:
    // Drops the focused position on a node as the tree does: only where it accepts.
    static void drop(CatalogListForm* f, const QString& caption)
    {
        TreeListNode* n = nodo(f, caption);
        if (arbol(f)->acceptsDropOn(n))
            arbol(f)->OnDropRows(n, {});
    }
};

TEST_F(ViewTest, TheTreeHangsTheAreasUnderTheCompanyByTheirTextAndAnAreaListsItsPositions)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Areas / Dependencias"));
    EXPECT_EQ(lastParams("TConsole.getPermisosPrg"), QStringList{"CodigoProg=ORGSTRUCTURE.BPL"});
    // Siblings by text whatever their OrdenId; the orphan and its child are not shown.
    EXPECT_EQ(tree(f), (QStringList{"Mi Empresa", "  ADM - ADMINISTRATIVA", "  TAL - TALENTO HUMANO", "    NOM - NOMINA"}));
    EXPECT_EQ(nodo(f, "Mi Empresa")->ImageName(), QStringLiteral("homes"));
    EXPECT_EQ(nodo(f, "NOM - NOMINA")->ImageName(), QStringLiteral("folder"));
    EXPECT_EQ(nodo(f, "NOM - NOMINA")->SelectedImageName, QStringLiteral("folderOpen"));
    EXPECT_EQ(nodo(f, "NOM - NOMINA")->Data.toInt(), 5);
    EXPECT_EQ(arbol(f)->focusedNode(), nodo(f, "Mi Empresa"));
    EXPECT_EQ(lastParams("TConsole.getCargosXArea"), QStringList{"CarpetaId=0"});

    select(f, "TAL - TALENTO HUMANO");
    EXPECT_EQ(lastParams("TConsole.getCargosXArea"), QStringList{"CarpetaId=3"});
    EXPECT_EQ(column(f, "CodigoCar"), (QStringList{"ANA01", "JEF01"}));
    EXPECT_TRUE(f->tvDatos->columnByName(QStringLiteral("tvDatosNombreCarJefe"))->Visible());
}

// The tree read again, with a reply that names no areas, shows none of the tree before.
TEST_F(ViewTest, TheTreeReadAgainWithoutAreasShowsNoneOfTheOnesBefore)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(tree(f).size(), 4);
    reply("TConsole.getCarpetasAreas", Reply().value("Total", 0));
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(tree(f), QStringList{"Mi Empresa"});
}

TEST_F(ViewTest, TheAreasTakeAQuarterOfTheWidthWithinTheirLimits)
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

TEST_F(ViewTest, AreaAndPositionActionsFollowTheSelectedNode)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    struct Case {
        const char* node;
        bool nuevoCar, editarCar, eliminarCar, nuevo, editar;
    };
    for (const Case& c : {Case{"Mi Empresa", true, false, false, false, false},
                          Case{"TAL - TALENTO HUMANO", true, true, false, true, true},
                          Case{"NOM - NOMINA", true, true, true, true, false}}) {
        select(f, QString::fromUtf8(c.node));
        EXPECT_EQ(action(f, "acNuevoCar")->isEnabled(), c.nuevoCar) << c.node;
        EXPECT_EQ(action(f, "acEditarCar")->isEnabled(), c.editarCar) << c.node;
        EXPECT_EQ(action(f, "acEliminarCar")->isEnabled(), c.eliminarCar) << c.node;
        EXPECT_EQ(action(f, "acNuevoCgo")->isEnabled(), c.nuevo) << c.node;
        EXPECT_EQ(action(f, "acEditarCgo")->isEnabled(), c.editar) << c.node;
    }
}

TEST_F(ViewTest, WithoutTheRightNothingChangesByActionKeyDoubleClickOrDrop)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    for (const char* caption : {"Mi Empresa", "TAL - TALENTO HUMANO", "NOM - NOMINA"}) {
        select(f, QString::fromUtf8(caption));
        for (const char* name : {"acEditarCar", "acEliminarCar", "acNuevoCgo", "acEditarCgo"})
            EXPECT_FALSE(action(f, name)->isEnabled()) << caption << " " << name;
        for (const char* name : {"acNuevoCar", "acEliminarCgo"})
            EXPECT_FALSE(action(f, name)->hasExecuteHandler()) << caption << " " << name;
    }
    select(f, "TAL - TALENTO HUMANO");
    ASSERT_TRUE(selectRow(f, "CargoId", 32));
    fd::show(f);
    for (QWidget* w : {static_cast<QWidget*>(arbol(f)), static_cast<QWidget*>(f->tvDatos)}) {
        w->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Insert, Qt::Key_Delete})
            QTest::keyClick(w, key);
    }
    dblClickCell(f->tvDatos, 0, QStringLiteral("tvDatosNombreCar"));
    drop(f, "ADM - ADMINISTRATIVA");
    EXPECT_EQ(shell->requests().size(), 1u);   // the view itself
    EXPECT_TRUE(calls("TConsole.MoverAreaCarpeta").isEmpty());
}

TEST_F(ViewTest, APositionDroppedOnAnotherAreaMovesThereWithoutAQuestion)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "TAL - TALENTO HUMANO");
    ASSERT_TRUE(selectRow(f, "CargoId", 31));
    EXPECT_FALSE(arbol(f)->acceptsDropOn(nodo(f, "Mi Empresa")));
    EXPECT_FALSE(arbol(f)->acceptsDropOn(nodo(f, "TAL - TALENTO HUMANO")));
    EXPECT_TRUE(arbol(f)->acceptsDropOn(nodo(f, "NOM - NOMINA")));
    const QStringList before = tree(f);
    const int shown = shownCount();

    drop(f, "ADM - ADMINISTRATIVA");
    ASSERT_EQ(calls("TConsole.MoverAreaCarpeta").size(), 1);
    EXPECT_EQ(lastParams("TConsole.MoverAreaCarpeta"), (QStringList{"CargoId=31", "CarpetaId=2"}));
    EXPECT_EQ(column(f, "CargoId"), QStringList{"32"});
    EXPECT_EQ(tree(f), before);
    EXPECT_EQ(shownCount(), shown);
}

TEST_F(ViewTest, AFailedMoveLeavesThePositionInTheGrid)
{
    server.on(QStringLiteral("TConsole.MoverAreaCarpeta"), StandInReply::exception(QStringLiteral("Cargo bloqueado")));
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "TAL - TALENTO HUMANO");
    ASSERT_TRUE(selectRow(f, "CargoId", 31));
    try {
        drop(f, "ADM - ADMINISTRATIVA");
    } catch (...) {
    }
    EXPECT_EQ(calls("TConsole.MoverAreaCarpeta").size(), 1);
    EXPECT_EQ(column(f, "CargoId"), (QStringList{"32", "31"}));
}

TEST_F(ViewTest, AnAreaWhosePositionsFailToLoadShowsTheErrorAndTheProgramGoesOn)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    server.on(QStringLiteral("TConsole.getCargosXArea"), {{"CarpetaId", "3"}}, StandInReply::exception(QStringLiteral("Conexión perdida")));
    EXPECT_NO_THROW(select(f, "TAL - TALENTO HUMANO")) << "an error leaving the tree's signal ends the program";
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("Conexión perdida")))
        << messages.texts().join(QLatin1Char(10)).toStdString();
}

// The positions of the area selected before never stand for the one whose load failed:
// nothing of them can be edited, deleted or moved from there.
TEST_F(ViewTest, AnAreaWhosePositionsFailToLoadShowsNoneOfTheAreaBefore)
{
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    select(f, "TAL - TALENTO HUMANO");
    ASSERT_EQ(column(f, "CodigoCar"), (QStringList{"ANA01", "JEF01"}));
    server.on(QStringLiteral("TConsole.getCargosXArea"), {{"CarpetaId", "2"}},
        StandInReply::exception(QStringLiteral("Area no existe")));
    EXPECT_NO_THROW(select(f, "ADM - ADMINISTRATIVA"));
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("Area no existe")));
    EXPECT_EQ(column(f, "CodigoCar"), QStringList{});
    for (const char* a : {"acEditarCgo", "acEliminarCgo"})
        EXPECT_FALSE(action(f, a)->isEnabled()) << a;
}

TEST_F(ViewTest, KeysActOnTheTreeOrTheGridThatHasTheFocus)
{
    reply("TConsole.getCarpetaArea", Reply().table("result", kAreaCols, {{3, 0, 1, "TAL", "TALENTO HUMANO", ""}}));
    reply("TConsole.getCargo", Reply().table("result", kCargoCols, {}));
    CatalogListForm* f = openView();
    ASSERT_TRUE(f);
    fd::show(f);
    select(f, "TAL - TALENTO HUMANO");
    struct Case {
        bool tree;
        Qt::Key key;
        const char* opened;
        QStringList params;
    };
    for (const Case& c : {Case{true, Qt::Key_Return, "TfrmOrgStructureCarp", {"Operacion=1", "CarpetaId=3"}},
                          Case{true, Qt::Key_Insert, "TfrmOrgStructureCarp", {"Operacion=0", "CarpetaId=3"}},
                          Case{false, Qt::Key_Return, "TfrmOrgStructureCarg", {"Operacion=1", "CarpetaId=3", "CargoId=32"}},
                          Case{false, Qt::Key_Insert, "TfrmOrgStructureCarg", {"Operacion=0", "CarpetaId=3", "CargoId=32"}},
                          Case{false, Qt::Key_Delete, "TfrmOrgStructureCarg", {"Operacion=2", "CarpetaId=3", "CargoId=32"}}}) {
        const size_t before = shell->requests().size();
        onModal(QString::fromLatin1(c.opened), [](TfrmBase&) {});
        QWidget* w = c.tree ? static_cast<QWidget*>(arbol(f)) : static_cast<QWidget*>(f->tvDatos);
        w->setFocus();
        QTest::keyClick(w, c.key);
        ASSERT_EQ(shell->requests().size(), before + 1) << c.opened << " " << c.key;
        EXPECT_EQ(shell->requests().back().className, QString::fromLatin1(c.opened));
        EXPECT_EQ(shell->requests().back().params, c.params);
    }
    // Delete on an area with sub-areas does nothing.
    const size_t before = shell->requests().size();
    arbol(f)->setFocus();
    QTest::keyClick(arbol(f), Qt::Key_Delete);
    EXPECT_EQ(shell->requests().size(), before);
}

TEST_F(ViewTest, APickReturnsThePositionCodeOrTheAreaCode)
{
    struct Case {
        const char* what;
        QStringList lines;
        const char* node;
        const char* result;
        bool areaButton;
    };
    const Case cases[] = {
        {"a position", {"RETURN=SI"}, "TAL - TALENTO HUMANO", "ANA01", false},
        {"a position from an empty grid", {"RETURN=SI"}, "NOM - NOMINA", "", false},
        {"an area", {"RETURN=SI", "AREA=SI"}, "NOM - NOMINA", "NOM", true},
        {"the root as an area", {"RETURN=SI", "AREA=SI"}, "Mi Empresa", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool finished = false;
        QStringList results;
        const int rc = pickList(QStringLiteral("TfrmOrgStructureView"), c.lines.mid(1),
                                [&](TfrmBase& form) {
                                    auto& f = dynamic_cast<CatalogListForm&>(form);
                                    select(&f, "TAL - TALENTO HUMANO");
                                    select(&f, QString::fromUtf8(c.node));
                                    EXPECT_FALSE(f.tvDatos->columnByName(QStringLiteral("tvDatosNombreCarJefe"))->Visible());
                                    EXPECT_EQ(f.tbMenu->actions().contains(f.acAceptar), !c.areaButton);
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
} // namespace orgstructure
