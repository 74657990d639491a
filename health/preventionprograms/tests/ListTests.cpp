// The programme list: its scope and caption, the lines it hands the editor, blocking,
// the rights, and the services opened from it.
#include "health/preventionprograms/tests/PreventionProgramsFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"

namespace pyp {
namespace {

TEST_F(PreventionProgramsTest, TheMenuLineChoosesTheScopeAndTheCaption)
{
    struct Case {
        QStringList lines;
        const char* sent;
        const char* caption;
    };
    const QList<Case> cases{{{"ALCANCE=R"}, "R", "Rutas Integrales (RIAS)"},
                            {{}, "", "Programas de P y P"},
                            {{"Alcance=M"}, "M", "Programas de P y P"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.join(',').toStdString());
        CatalogListForm* list = openList(c.lines);
        ASSERT_TRUE(list);
        EXPECT_EQ(lastParams("THospital.getProgramasPyP"), QStringList{QStringLiteral("Alcance=") + c.sent});
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        // The editor gets the operation, the focused programme and the scope.
        onModal("TfrmPreventionProgramsEdit", [](TfrmBase& f) { f.Close(mrCancel); });
        ASSERT_TRUE(run(list, "acNuevo"));
        EXPECT_EQ(params("TfrmPreventionProgramsEdit"),
                  (QStringList{"Operacion=0", "ProgPyPId=5", QStringLiteral("Alcance=") + c.sent}));
        EXPECT_EQ(request("TfrmPreventionProgramsEdit")->library, QStringLiteral("PreventionPrograms.BPL"));
        list->Free();
    }
}

TEST_F(PreventionProgramsTest, NuevoOnAnEmptyListNamesNoProgramme)
{
    reply("THospital.getProgramasPyP", Reply().table("result", kProgramaCols, {}));
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    onModal("TfrmPreventionProgramsEdit", [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_EQ(params("TfrmPreventionProgramsEdit"), (QStringList{"Operacion=0", "ProgPyPId=", "Alcance="}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPParams"), QStringList{"ProgPyPId=0"});
    for (const char* name : {"acEditar", "acEliminar", "acBloquear", "acServicios"})
        EXPECT_FALSE(action(list, name)->isEnabled()) << name;
}

TEST_F(PreventionProgramsTest, BloquearAsksTheOtherStateAndTheReturnedRowReplacesTheFocusedOne)
{
    struct Case {
        const char* before;
        const char* sent;
        const char* caption;
        const char* image;
    };
    const QList<Case> cases{{"AC", "SU", "Bloquear", "Lock"}, {"SU", "AC", "DesBloquear", "unLock"}, {"XX", "AC", "Bloquear", "Lock"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        reply("THospital.getProgramasPyP", Reply().table("result", kProgramaCols, {programa(5, "P01", c.before), programa(6, "P02")}));
        QVariantList stored = programa(5, "P01", c.sent);
        stored[2] = "PROGRAMA GUARDADO";
        reply("THospital.CambiarEstadoProgPyp", Reply().table("result", kProgramaCols, {stored}));
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        Action* bloquear = action(list, "acBloquear");
        EXPECT_EQ(bloquear->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(bloquear->property("imageName").toString(), QString::fromUtf8(c.image));
        ASSERT_TRUE(run(list, "acBloquear"));
        EXPECT_EQ(lastParams("THospital.CambiarEstadoProgPyp"), (QStringList{"ProgPyPId=5", QStringLiteral("Estado=") + c.sent}));
        EXPECT_EQ(list->str("tbDatos", "Estado"), QString::fromUtf8(c.sent));
        EXPECT_EQ(list->str("tbDatos", "NombrePyP"), QStringLiteral("PROGRAMA GUARDADO"));
        EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
        list->Free();
    }
}

TEST_F(PreventionProgramsTest, WithoutTheRightTheProgrammesStayAsTheyAreButTheirServicesOpen)
{
    permisos("RUN=S");
    reply("THospital.getProgramasPyP", Reply().table("result", kProgramaCols, {programa(5, "P01", "SU")}));
    CatalogListForm* list = openList({"ALCANCE=R"});
    ASSERT_TRUE(list);
    for (const char* name : {"acNuevo", "acEditar", "acEliminar", "acBloquear"})
        EXPECT_FALSE(action(list, name)->isEnabled()) << name;
    EXPECT_EQ(list->spec().style(*list, GridRecord(list->tvDatos, 0), nullptr), dm->getStyle("StateSU"));
    ASSERT_TRUE(run(list, "acServicios"));
    const fd::TestShell::Request* servicios = request("TfrmPreventionProgramsServ");
    ASSERT_TRUE(servicios);
    EXPECT_EQ(servicios->kind, fd::TestShell::Request::Opened);
    EXPECT_EQ(servicios->library, QStringLiteral("PreventionPrograms.BPL"));
    EXPECT_EQ(servicios->params, (QStringList{"ProgPyPId=5", "Alcance=R"}));
    EXPECT_TRUE(servicios->sameForm);
}

TEST_F(PreventionProgramsTest, ADoubleClickOpensTheServicesAndCtrlEnterTheEditor)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 1);
    list->tvDatos->OnDblClick();
    fd::processEvents();
    ASSERT_TRUE(request("TfrmPreventionProgramsServ"));
    EXPECT_EQ(request("TfrmPreventionProgramsServ")->params, (QStringList{"ProgPyPId=6", "Alcance="}));
    EXPECT_FALSE(request("TfrmPreventionProgramsEdit"));
    EXPECT_EQ(action(list, "acEditar")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Return));
    EXPECT_EQ(action(list, "acServicios")->shortcut(), QKeySequence(Qt::Key_Return));
}

} // namespace
} // namespace pyp
