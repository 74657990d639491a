// Parameter tables built at run time: the table and right an option code stands for,
// the columns, width and caption the server's definitions give, the key lines an edit
// hands over, the pick-list result, and the editor's inputs, their places and checks.
#include "admin/generalsettings/tests/GeneralSettingsFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QApplication>
#include <QDateTime>

#include <memory>

namespace gs {
namespace {

const QStringList kCamposCols{"Nombre", "Titulo", "Visible:S1", "Ancho:I", "Llave:S1", "Editar:S1", "Requerido:S1", "Tipo:S10", "Case:S10"};
const QStringList kSignoCols{"Codigo:S10", "Sede:S10", "Nombre", "Notas:M"};

QByteArray campos()
{
    return Reply()
        .table("Campos", kCamposCols,
               {{"Codigo", "Código", "S", 300, "S", "S", "S", "text", "upper"},
                {"Sede", "Sede", "S", 400, "S", "N", "N", "text", ""},
                {"Notas", "Notas", "N", 100, "N", "S", "N", "memo", ""},
                {"Nombre", "Nombre", "S", 500, "N", "S", "S", "text", ""}})
        .table("result", kSignoCols, {{"01", "2", "TENSION", ""}, {"02", "5", "PULSO", ""}})
        .value("Titulo", "Signos Vitales");
}

class Tables : public GeneralSettingsFixture {
protected:
    void SetUp() override
    {
        GeneralSettingsFixture::SetUp();
        reply("TConsole.getRegistrosTabla", campos());
        reply("TConsole.getRegistroTabla", campos());
        reply("TConsole.ActualizarRegTabla", Reply().table("result", kSignoCols, {{"01", "2", "TENSION ARTERIAL", ""}}));
    }
    CatalogListForm* openTable(const QStringList& lines) { return catalog->openList(QStringLiteral("TfrmGeneralSettingsTabl"), lines); }
};

TEST_F(Tables, TheOptionGivesTheTableAndTheRightFollowsTheServerGeneration)
{
    ManualClock clock(QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
    ScopedClock scoped(clock);
    const struct {
        const char* version;
        QStringList lines;
        const char* tabla;
        const char* program;
        bool granted;   // with "SIG"/"TLL" granted and "MOD" refused
    } cases[] = {
        {"3.0", {"OpcionId=SIG"}, "SIGNOS", "HEALTHSETTINGS.BPL", true},
        {"4.0", {"OpcionId=SIG"}, "SIGNOS", "GENERALSETTINGSSIG", false},
        {"10.0", {"OpcionId=SIG"}, "SIGNOS", "GENERALSETTINGSSIG", false},
        {"3.0", {"OpcionId=REG"}, "REGIMEN", "HEALTHSETTINGS.BPL", true},
        {"3.0", {"OpcionId=NIV"}, "NIVELVINC", "HEALTHSETTINGS.BPL", true},
        {"3.0", {"Modulo=PURCHASES.BPL", "OpcionId=TLL", "Tabla=TALLAS"}, "TALLAS", "PURCHASES.BPL", true},
        {"4.1", {"Modulo=PURCHASES.BPL", "OpcionId=TLL", "Tabla=TALLAS"}, "TALLAS", "GENERALSETTINGSTLL", false},
        // A caller's module keeps its own table even for a known option.
        {"4.0", {"Modulo=X.BPL", "OpcionId=SIG", "Tabla=OTRA"}, "OTRA", "GENERALSETTINGSSIG", false},
    };
    permisos("RUN=S,MOD=N,SIG=S,REG=S,NIV=S,TLL=S");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(' ').toStdString() + " " + c.version);
        dm->svrParams().setValue("VERSION", QString::fromLatin1(c.version));
        clock.advanceSecs(120);
        const int asked = programsAsked().size();
        CatalogListForm* list = openTable(c.lines);
        ASSERT_TRUE(list);
        EXPECT_EQ(lastParams("TConsole.getRegistrosTabla"), QStringList{QStringLiteral("Tabla=") + c.tabla});
        EXPECT_EQ(programsAsked().mid(asked), QStringList{QString::fromLatin1(c.program)});
        for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
            EXPECT_EQ(catalog->enabled(*list, a), c.granted) << a;
        catalog->close(list);
    }
}

TEST_F(Tables, TheDefinitionsGiveColumnsWidthAndCaptionOnce)
{
    CatalogListForm* list = openTable({"OpcionId=SIG"});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Signos Vitales"));
    EXPECT_EQ(shownCaptions(*list), (QStringList{"Código", "Sede", "Nombre"}));
    EXPECT_EQ(list->tvDatos->Columns(0)->Tag, 1);
    EXPECT_EQ(list->tvDatos->Columns(2)->Tag, 0);
    // The rows keep the server's order; a reload keeps the columns.
    EXPECT_EQ(catalog->column(list->tbDatos(), "Codigo"), (QStringList{"01", "02"}));
    StringList none;
    list->doUpdateForm(none);
    EXPECT_EQ(list->tvDatos->ColumnCount(), 3);

    // As made, before a window places it: 1,200 pixels of columns are capped at 940, plus 40.
    StringList lines(QStringList{"OpcionId=SIG"});
    std::unique_ptr<TfrmBase> made(shell->createForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmGeneralSettingsTabl"), &lines,
                                                     nullptr, nullptr));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->width(), 980);
}

// A width the server gives outside what a screen can show is kept within 20 and 2,000
// pixels, in the list and in the editor.
TEST_F(Tables, WidthsOutOfReachAreKeptOnScreen)
{
    const QByteArray anchos = Reply()
                                  .table("Campos", kCamposCols,
                                         {{"Codigo", "Código", "S", -50, "S", "S", "S", "text", ""},
                                          {"Nombre", "Nombre", "S", 90000, "N", "S", "N", "text", ""}})
                                  .table("result", {"Codigo", "Nombre"}, {{"01", "TENSION"}})
                                  .value("Titulo", "Signos");
    reply("TConsole.getRegistrosTabla", anchos);
    reply("TConsole.getRegistroTabla", anchos);
    CatalogListForm* list = openTable({"OpcionId=SIG"});
    ASSERT_TRUE(list);
    // (The grid itself keeps a column wide enough for its caption.)
    EXPECT_GT(list->tvDatos->columnByField(QStringLiteral("Codigo"))->Width(), 0);
    EXPECT_EQ(list->tvDatos->columnByField(QStringLiteral("Nombre"))->Width(), 2000);
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmGeneralSettingsTblE"), {"Operacion=1", "Tabla=SIGNOS", "Llave=Codigo=01"});
    ASSERT_TRUE(f);
    EXPECT_EQ(find<QWidget>(f, "dbCodigo")->width(), 20);
    EXPECT_EQ(find<QWidget>(f, "dbNombre")->width(), 2000);
}

TEST_F(Tables, EditHandsOverTheKeyLinesAndThePickListReturnsTheLastKey)
{
    CatalogListForm* list = openTable({"OpcionId=SIG"});
    ASSERT_TRUE(list);
    focusRow(*list, "Codigo", "01");
    // The editor takes the widest input plus 160 and its last input's place plus 120.
    QSize size;
    catalog->onEditor(QStringLiteral("TfrmGeneralSettingsTblE"), [this, &size](CatalogEditorForm& f) {
        size = f.size();
        EXPECT_EQ(catalog->accept(f), QString());
    });
    ASSERT_TRUE(catalog->run(*list, "acEditar"));
    EXPECT_EQ(size, QSize(660, 266));
    // The saved row replaces the edited one, found by its key.
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("Codigo"), QStringLiteral("01")));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("TENSION ARTERIAL"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
    EXPECT_EQ(request("TfrmGeneralSettingsTblE")->params, (QStringList{"Operacion=1", "Tabla=SIGNOS", "Llave=Codigo=01\r\nSede=2"}));
    EXPECT_EQ(lastParams("TConsole.getRegistroTabla"), (QStringList{"Tabla=SIGNOS", "Llave=Codigo=01\r\nSede=2"}));

    // A key holding a line break cannot name one row: refused before anything is asked.
    reply("TConsole.getRegistrosTabla",
          Reply()
              .table("Campos", kCamposCols, {{"Codigo", "Código", "S", 300, "S", "S", "S", "text", ""}})
              .table("result", {"Codigo"}, {{"A\r\nB"}})
              .value("Titulo", "X"));
    CatalogListForm* broken = openTable({"OpcionId=XYZ", "Tabla=X"});
    ASSERT_TRUE(broken);
    const int before = calls("TConsole.getRegistroTabla").size();
    EXPECT_THROW(broken->openEditor(1), AppError);
    EXPECT_EQ(calls("TConsole.getRegistroTabla").size(), before);

    bool finished = false;
    QStringList results;
    reply("TConsole.getRegistrosTabla", campos());
    pickList(QStringLiteral("TfrmGeneralSettingsTabl"), {"OpcionId=SIG"},
             [this](TfrmBase& f) {
                 auto& pick = dynamic_cast<CatalogListForm&>(f);
                 focusRow(pick, "Codigo", "02");
                 pick.acAceptar->trigger();
             },
             finished, results);
    EXPECT_EQ(results, QStringList{"result=5"});
}

TEST_F(Tables, TheEditorPlacesItsInputsAndChecksTheRequiredOnes)
{
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmGeneralSettingsTblE"),
                                               {"Operacion=1", "Tabla=SIGNOS", "Llave=Codigo=01\r\nSede=2"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Registro"));
    // Codigo (text), Notas (memo), Nombre (text); Sede is not editable.
    EXPECT_EQ(find<QWidget>(f, "dbCodigo")->y(), 24);
    EXPECT_EQ(find<QWidget>(f, "dbNotas")->y(), 58);
    EXPECT_EQ(find<QWidget>(f, "dbNombre")->y(), 112);
    EXPECT_EQ(find<QWidget>(f, "dbNombre")->x(), 120);
    EXPECT_EQ(find<QWidget>(f, "dbNotas")->height(), 41);
    EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("dbSede")), nullptr);
    // A key field is not changed in a modification; the others are.
    EXPECT_FALSE(find<QWidget>(f, "dbCodigo")->isEnabled());
    EXPECT_TRUE(find<QWidget>(f, "dbNombre")->isEnabled());
    EXPECT_EQ(find<TextEdit>(f, "dbNombre")->text(), QStringLiteral("TENSION"));

    catalog->type(*f, "dbNombre", "");
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado un valor para el campo"));
    EXPECT_TRUE(calls("TConsole.ActualizarRegTabla").isEmpty());
    catalog->type(*f, "dbNombre", "TENSION ARTERIAL");
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(lastParamNames("TConsole.ActualizarRegTabla"), (QStringList{"Tabla", "Registro", "Operacion"}));
    EXPECT_EQ(savedRecord("TConsole.ActualizarRegTabla").value("Nombre").toString(), QStringLiteral("TENSION ARTERIAL"));

    // What is still being typed in an input built from the definitions is what is saved.
    f = catalog->openEditor(QStringLiteral("TfrmGeneralSettingsTblE"), {"Operacion=1", "Tabla=SIGNOS", "Llave=Codigo=01\r\nSede=2"});
    ASSERT_TRUE(f);
    auto* nombre = find<TextEdit>(f, "dbNombre");
    fd::focus(nombre);
    nombre->selectAll();
    fd::typeText(nombre, QStringLiteral("PRESION"));
    ASSERT_EQ(QApplication::focusWidget(), nombre);
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord("TConsole.ActualizarRegTabla").value("Nombre").toString(), QStringLiteral("PRESION"));
}

TEST_F(Tables, ANewRowStartsEmptyAndADeletionIsOnlyShown)
{
    reply("TConsole.getRegistroTabla", Reply()
                                           .table("Campos", kCamposCols, {{"Codigo", "Código", "S", 300, "S", "S", "S", "text", "upper"}})
                                           .table("result", kSignoCols, {}));
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmGeneralSettingsTblE"), {"Operacion=0", "Tabla=SIGNOS", "Llave="});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->tbRegistro()->RecordCount(), 1);
    EXPECT_TRUE(find<QWidget>(f, "dbCodigo")->isEnabled());
    catalog->type(*f, "dbCodigo", "x1");
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(savedRecord("TConsole.ActualizarRegTabla").value("Codigo").toString(), QStringLiteral("X1"));

    f = catalog->openEditor(QStringLiteral("TfrmGeneralSettingsTblE"), {"Operacion=2", "Tabla=SIGNOS", "Llave=Codigo=01"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Registro?"));
    EXPECT_FALSE(f->tsCaptura()->isEnabled());
}

} // namespace
} // namespace gs
