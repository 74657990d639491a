// The record editor "Archivo" as the list opens it: a new record, the checks in order,
// delete, and a published record shown read-only.
#include "admin/filesandlibraries/tests/FilesFixture.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/widgets/PageControl.h"

namespace fltest {
namespace {

class FilesEditor : public FilesFixture {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        reply(QStringLiteral("TConsole.getActualizacionXId"), Reply().table("result", kCols, {}));
        server.on(QStringLiteral("TConsole.getActualizacionXId"), {{"UpdateId", "7"}},
                  Reply().table("result", kCols, {fila(7, "modulo.bpl", "AC")}));
        server.on(QStringLiteral("TConsole.getActualizacionXId"), {{"UpdateId", "3"}},
                  Reply().table("result", kCols, {fila(3, "Reportes.bpl", "CE")}));
    }
};

TEST_F(FilesEditor, ANewRecordIsUnpublishedAndNeedsItsNameThenItsDescription)
{
    // On an empty list as on a full one.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "lista vacía" : "lista con archivos");
        listar(empty ? QList<QVariantList>{} : catalogo());
        reply(QStringLiteral("TConsole.ActualizarActualizacion"),
              Reply().table("result", kCols, {{9, "Formatos.zip", "Recursos", "Formatos de impresión", "AC", 0, QVariant()}}));
        CatalogListForm* list = openList();
        ASSERT_NE(list, nullptr);
        QStringList refusals;
        catalog->onEditor(QStringLiteral("TfrmFilesAndLibrariesArch"), [&](CatalogEditorForm& editor) {
            EXPECT_EQ(editor.Caption(), "Archivo");
            EXPECT_EQ(editor.tbRegistro()->RecordCount(), 1);
            EXPECT_EQ(editor.tbRegistro()->FieldByName("Estado")->AsString(), "AC");
            refusals << catalog->accept(editor);
            catalog->type(editor, QStringLiteral("dbNombreUpd"), QStringLiteral("Formatos.zip"));
            refusals << catalog->accept(editor);
            EXPECT_EQ(editor.focusWidget(), editor.control(QStringLiteral("dbDescripcion")));
            catalog->type(editor, QStringLiteral("dbCarpeta"), QStringLiteral("Recursos"));
            catalog->type(editor, QStringLiteral("dbDescripcion"), QStringLiteral("Formatos de impresión"));
            refusals << catalog->accept(editor);
        });
        ASSERT_TRUE(catalog->run(*list, QStringLiteral("acNuevo")));
        EXPECT_EQ(params(QStringLiteral("TfrmFilesAndLibrariesArch")),
                  (QStringList{"Operacion=0", empty ? "UpdateId=0" : "UpdateId=7"}));
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getActualizacionXId")),
                  QStringList{empty ? "UpdateId=0" : "UpdateId=7"});
        EXPECT_EQ(refusals, (QStringList{"No se ha especificado el Archivo a Actualizar en Ondara",
                                         "No se ha especificado una descripción del archivo a Actualizar", ""}));
        const QList<StandInRequest> sent = calls(QStringLiteral("TConsole.ActualizarActualizacion"));
        ASSERT_FALSE(sent.isEmpty());
        EXPECT_EQ(sent.last().paramNames(), (QStringList{"Registro", "Operacion"}));
        EXPECT_EQ(sent.last().param(QStringLiteral("Operacion")), "0");
        const QVariantMap registro = savedRecord(QStringLiteral("TConsole.ActualizarActualizacion"));
        EXPECT_EQ(registro.value("Estado").toString(), "AC");
        EXPECT_EQ(registro.value("NombreUpd").toString(), "Formatos.zip");
        EXPECT_EQ(registro.value("Carpeta").toString(), "Recursos");
        EXPECT_EQ(results(QStringLiteral("TfrmFilesAndLibrariesArch")), (QStringList{"Archivo", "Operacion=0"}));
        EXPECT_EQ(list->tbDatos()->RecordCount(), empty ? 1 : 5);
        EXPECT_TRUE(list->tbDatos()->Locate(QStringLiteral("UpdateId"), 9));
        list->Free();
    }
}

TEST_F(FilesEditor, DeleteAsksWithTheCaptionAndRemovesTheRow)
{
    // Even a record the workstations would skip.
    server.on(QStringLiteral("TConsole.getActualizacionXId"), {{"UpdateId", "7"}},
              Reply().table("result", kCols, {fila(7, "Modules/modulo.bpl", "AC")}));
    reply(QStringLiteral("TConsole.ActualizarActualizacion"), Reply().table("result", kCols, {fila(7, "modulo.bpl", "AC")}));
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr);
    focus(list, 7);
    catalog->onEditor(QStringLiteral("TfrmFilesAndLibrariesArch"), [&](CatalogEditorForm& editor) {
        EXPECT_EQ(editor.Caption(), "Eliminar Archivo?");
        EXPECT_FALSE(editor.tsCaptura()->isEnabled());
        EXPECT_EQ(catalog->accept(editor), QString());
    });
    ASSERT_TRUE(catalog->run(*list, QStringLiteral("acEliminar")));
    EXPECT_EQ(params(QStringLiteral("TfrmFilesAndLibrariesArch")), (QStringList{"Operacion=2", "UpdateId=7"}));
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarActualizacion")).last().param(QStringLiteral("Operacion")), "2");
    EXPECT_EQ(catalog->column(list->tbDatos(), "UpdateId"), (QStringList{"1", "3", "5"}));
}

TEST_F(FilesEditor, APublishedRecordOpensReadOnly)
{
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr);
    for (const auto& [id, editable] : {std::pair{3, false}, std::pair{7, true}}) {
        focus(list, id);
        catalog->onEditor(QStringLiteral("TfrmFilesAndLibrariesArch"), [&](CatalogEditorForm& editor) {
            for (const char* name : {"dbCarpeta", "dbNombreUpd", "dbDescripcion"})
                EXPECT_EQ(editor.control(QString::fromLatin1(name))->isEnabled(), editable) << id << name;
        });
        ASSERT_TRUE(catalog->run(*list, QStringLiteral("acEditar")));
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getActualizacionXId")), QStringList{"UpdateId=" + QString::number(id)});
    }
}

TEST_F(FilesEditor, ANameOrFolderTheWorkstationsWouldSkipIsRefused)
{
    const struct {
        const char* carpeta;
        const char* nombre;
        const char* refusal;   // the start of the message; "" = saved
        const char* control;
    } cases[] = {
        {"Modules", "Modules/modulo.bpl", "Nombre de archivo no permitido: Modules/modulo.bpl (", "dbNombreUpd"},
        {"", "..", "Nombre de archivo no permitido: .. (", "dbNombreUpd"},
        {"../Otros", "modulo.bpl", "Carpeta no permitida: ../Otros (", "dbCarpeta"},
        {"C:\\Windows", "modulo.dll", "Carpeta no permitida: C:\\Windows (", "dbCarpeta"},
        {"Recursos/Plantillas", "Historia.rtf", "", ""},
        {"", "modulo.bpl", "", ""},
    };
    reply(QStringLiteral("TConsole.ActualizarActualizacion"), Reply().table("result", kCols, {fila(7, "modulo.bpl", "AC")}));
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.carpeta) + " | " + c.nombre);
        const int before = int(calls(QStringLiteral("TConsole.ActualizarActualizacion")).size());
        focus(list, 7);
        catalog->onEditor(QStringLiteral("TfrmFilesAndLibrariesArch"), [&](CatalogEditorForm& editor) {
            catalog->type(editor, QStringLiteral("dbCarpeta"), QString::fromLatin1(c.carpeta));
            catalog->type(editor, QStringLiteral("dbNombreUpd"), QString::fromLatin1(c.nombre));
            const QString refusal = catalog->accept(editor);
            if (*c.refusal)
                EXPECT_TRUE(refusal.startsWith(QString::fromLatin1(c.refusal))) << s(refusal);
            else
                EXPECT_EQ(refusal, QString());
            if (*c.control)
                EXPECT_EQ(editor.focusWidget(), editor.control(QString::fromLatin1(c.control)));
        });
        ASSERT_TRUE(catalog->run(*list, QStringLiteral("acEditar")));
        EXPECT_EQ(int(calls(QStringLiteral("TConsole.ActualizarActualizacion")).size()), before + (*c.refusal ? 0 : 1));
    }
}

} // namespace
} // namespace fltest
