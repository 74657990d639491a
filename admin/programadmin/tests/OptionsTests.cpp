// The options of a program: the list with or without its program's row, and the option
// editor's new, modify and delete.
#include "admin/programadmin/tests/ProgramAdminFixture.h"

#include <QAction>
#include <QLabel>

#include <string>

namespace programadmin {
namespace {

QVariantList opcion(int item, const QString& codigo, const QString& nombre)
{
    return {5, item, codigo, nombre, QString(), "N", QString(), QString(), QString()};
}

class OptionsTest : public ProgramAdminFixture {
protected:
    void SetUp() override
    {
        ProgramAdminFixture::SetUp();
        // Options carry no attachment fields: they load all the same.
        reply("TConsole.getOpcionesProg",
              Reply().table("result", kOpcionCols, {opcion(3, "DEL", "ELIMINAR"), opcion(1, "RUN", "EJECUTAR"),
                                                     opcion(2, "MOD", "MODIFICAR")}));
        reply("TConsole.getOpcionProg", Reply().table("result", kOpcionCols, {opcion(2, "MOD", "MODIFICAR")}));
    }
    CatalogListForm* openOptions(const QStringList& lines)
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProgramAdminOpci"), lines));
    }
    QString header(CatalogListForm* f, int i) { return f->headerValue(i)->text(); }
};

TEST_F(OptionsTest, TheListShowsTheProgramsOptionsByIdUnderItsHeaderWhenGiven)
{
    CatalogListForm* f = openOptions({QStringLiteral("ProgramaId=5")});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TConsole.getOpcionesProg"), QStringList{"ProgramaId=5"});
    QStringList ids;
    for (f->tbDatos()->First(); !f->tbDatos()->Eof(); f->tbDatos()->Next())
        ids << valor(f, "ItemId");
    EXPECT_EQ(ids, (QStringList{"1", "2", "3"}));
    // The bar reads "Nuevo", "Eliminar", "Editar", in one group.
    QStringList bar;
    for (QAction* a : f->tbMenu->actions()) {
        if (a->isSeparator() && bar.size() > 0 && bar.size() < 3)
            bar << QStringLiteral("|");
        if (a == f->acNuevo || a == f->acEliminar || a == f->acEditar)
            bar << a->text();
    }
    EXPECT_EQ(bar, (QStringList{"Nuevo", "Eliminar", "Editar"}));
    EXPECT_EQ(header(f, 0), QString());
    EXPECT_EQ(header(f, 1), QString());

    // With the opener's program row the header names it.
    TClientDataSet programa;
    programa.FieldDefs().Add(QStringLiteral("CodigoProg"), ftString, 40);
    programa.FieldDefs().Add(QStringLiteral("NombreProg"), ftString, 60);
    programa.CreateDataSet();
    programa.AppendRecord({"PROGRAMADMIN.BPL", "ADMINISTRADOR DE PROGRAMAS"});
    StringList lines;
    lines.add(QStringLiteral("ProgramaId=5"));
    lines.addObject(QStringLiteral("Programa"), &programa);
    auto* g = dynamic_cast<CatalogListForm*>(
        shell->openForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmProgramAdminOpci"), false, &lines, {}));
    ASSERT_TRUE(g);
    EXPECT_EQ(header(g, 0), QStringLiteral("PROGRAMADMIN.BPL"));
    EXPECT_EQ(header(g, 1), QStringLiteral("ADMINISTRADOR DE PROGRAMAS"));
    EXPECT_EQ(g->tbDatos()->RecordCount(), 3);
}

TEST_F(OptionsTest, ANewOptionStartsPublicAndNeedsIdCodeAndNameBeforeAnyCall)
{
    reply("TConsole.ActualizarOpcionProg", Reply().table("result", kOpcionCols, {opcion(9, "ANL", "ANULAR")}));
    CatalogListForm* f = openOptions({QStringLiteral("ProgramaId=5")});
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "ItemId", 2));
    bool checked = false;
    onModal("TfrmProgramAdminOpcE", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(lastParams("TConsole.getOpcionProg"), (QStringList{"ProgramaId=5", "ItemId=2"}));
        TClientDataSet* r = ed.tbRegistro();
        ASSERT_EQ(r->RecordCount(), 1);
        EXPECT_EQ(r->FieldByName("ProgramaId")->AsInteger(), 5);
        EXPECT_EQ(r->FieldByName("Publico")->AsString(), QStringLiteral("S"));
        EXPECT_TRUE(ed.control("dbItemId")->isEnabled());
        const QList<std::pair<const char*, const char*>> pasos{
            {"dbItemId", "No se ha especificado un Id para la Opción"},
            {"dbCodigoItem", "No se ha especificado un Código para la opción"},
            {"dbNombreItem", "No se ha especificado un Nombre para la opción"}};
        for (const auto& [control, mensaje] : pasos) {
            const int antes = int(messages.entries().size());
            fd::clickButton(&ed, QStringLiteral("btAceptar"));
            EXPECT_EQ(shownSince(antes), QStringList{QString::fromUtf8(mensaje)});
            EXPECT_TRUE(calls("TConsole.ActualizarOpcionProg").isEmpty());
            if (control == std::string("dbItemId")) {
                ed.tbRegistro()->Edit();
                ed.tbRegistro()->FieldByName("ItemId")->SetAsInteger(9);
            } else {
                typeAndLeave(&ed, QString::fromLatin1(control), QStringLiteral("anl"));
            }
        }
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
        checked = true;
    });
    ASSERT_TRUE(run(f, QStringLiteral("acNuevo")));
    ASSERT_TRUE(checked);
    EXPECT_EQ(params("TfrmProgramAdminOpcE"), (QStringList{"Operacion=0", "ProgramaId=5", "ItemId=2"}));
    ASSERT_EQ(calls("TConsole.ActualizarOpcionProg").size(), 1);
    EXPECT_EQ(calls("TConsole.ActualizarOpcionProg").first().paramNames(), (QStringList{"Registro", "Operacion"}));
    const QVariantMap enviado = savedRecord("TConsole.ActualizarOpcionProg");
    EXPECT_EQ(enviado.value("ItemId").toInt(), 9);
    EXPECT_EQ(enviado.value("CodigoItem"), QStringLiteral("ANL"));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 4);
}

TEST_F(OptionsTest, ModifyKeepsTheIdAndDeleteShowsEverythingReadOnly)
{
    reply("TConsole.ActualizarOpcionProg", Reply().table("result", kOpcionCols, {opcion(2, "MOD", "MODIFICAR")}));
    CatalogListForm* f = openOptions({QStringLiteral("ProgramaId=5")});
    ASSERT_TRUE(f);
    ASSERT_TRUE(selectRow(f, "ItemId", 2));
    onModal("TfrmProgramAdminOpcE", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_FALSE(ed.control("dbItemId")->isEnabled());
        EXPECT_TRUE(ed.control("dbCodigoItem")->isEnabled());
        fd::clickButton(&ed, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEditar")));
    EXPECT_TRUE(calls("TConsole.ActualizarOpcionProg").isEmpty());

    onModal("TfrmProgramAdminOpcE", [&](TfrmBase& e) {
        auto& ed = dynamic_cast<CatalogEditorForm&>(e);
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Opción?"));
        for (const char* c : {"dbItemId", "dbCodigoItem", "dbNombreItem", "dbDescripcion", "dbPublico", "dbbplFile",
                              "dbFormClass", "dbGrupoOpc"})
            EXPECT_FALSE(ed.control(QString::fromLatin1(c))->isEnabled()) << c;
        fd::clickButton(&ed, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(f, QStringLiteral("acEliminar")));
    EXPECT_EQ(calls("TConsole.ActualizarOpcionProg").last().param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(f->tbDatos()->RecordCount(), 2);
    EXPECT_FALSE(f->tbDatos()->Locate("ItemId", 2));
}

} // namespace
} // namespace programadmin
