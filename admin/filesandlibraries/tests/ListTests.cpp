// The update catalogue's list: loading, highlighting, filtering, rights, uploading the
// content of a file and publishing it.
#include "admin/filesandlibraries/tests/FilesFixture.h"
#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/ActionList.h"

#include <QFile>
#include <QTemporaryDir>

namespace fltest {
namespace {

class FilesList : public FilesFixture {};

TEST_F(FilesList, ListsByIdWithTheHighestCurrentAndUnpublishedRowsHighlighted)
{
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Caption(), "Archivos / Librerias Ondara");
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosActualizar")), QStringList());
    EXPECT_EQ(catalog->column(list->tbDatos(), "UpdateId"), (QStringList{"1", "3", "5", "7"}));
    // After the load the cursor sits where the grid shows it: on the highest id.
    list->tbDatos()->Last();
    GridView* tv = list->tvDatos;
    EXPECT_EQ(tv->cellText(tv->focusedSourceRow(), tv->columnByField("UpdateId")), "7");

    QStringList captions;
    for (const char* f : {"UpdateId", "NombreUpd", "Carpeta", "Descripcion", "Tamano", "FechaIng"})
        captions << tv->columnByField(QString::fromLatin1(f))->Caption();
    EXPECT_EQ(captions, (QStringList{"Id", "Nombre del Archivo", "Carpeta", "Descripción del Archivo", "Tamaño",
                                     "Fecha Actualización"}));
    EXPECT_FALSE(tv->columnByField("Estado")->Visible());
    focus(list, 3);
    EXPECT_EQ(tv->cellText(tv->focusedSourceRow(), tv->columnByField("Tamano")), "1,234,567");
    focus(list, 1);
    EXPECT_EQ(tv->cellText(tv->focusedSourceRow(), tv->columnByField("Tamano")), "");

    CellStyle* su = dm->getStyle(QStringLiteral("StateSU"));
    ASSERT_NE(su, nullptr);
    for (const auto& [id, style] : {std::pair{5, su}, std::pair{3, static_cast<CellStyle*>(nullptr)}}) {
        focus(list, id);
        EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, tv->focusedSourceRow()), tv->columnByField("NombreUpd")), style) << id;
    }

    // The filter row filters as it is typed.
    tv->showFilterRow(tv->columnByField("NombreUpd"));
    tv->setFilterText(tv->columnByField("NombreUpd"), QStringLiteral("%.bpl"));
    EXPECT_EQ(tv->filteredRecNos().size(), 2u);
}

// What a published row allows, with and without the right to change the catalogue.
struct RightsCase {
    const char* rights;
    int row;
    bool nuevo, editar, eliminar, cargar, publicar, aceptar;
};

class FilesRights : public FilesFixture, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(FilesRights, ChangingTheCatalogueNeedsModAndOnlyUnpublishedRowsChange)
{
    const RightsCase& c = GetParam();
    permisos(QString::fromLatin1(c.rights));
    reply(QStringLiteral("TConsole.getActualizacionXId"), Reply().table("result", kCols, {fila(c.row, "modulo.bpl", c.row == 7 ? "AC" : "CE")}));
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getPermisosPrg")), QStringList{"CodigoProg=FILESANDLIBRARIES.BPL"});
    focus(list, c.row);
    EXPECT_EQ(enabled(list, "acNuevo"), c.nuevo);
    EXPECT_EQ(enabled(list, "acEditar"), c.editar);
    EXPECT_EQ(enabled(list, "acEliminar"), c.eliminar);
    EXPECT_EQ(enabled(list, "acCargar"), c.cargar);
    EXPECT_EQ(enabled(list, "acPublicar"), c.publicar);
    bool shown = false;
    catalog->onEditor(QStringLiteral("TfrmFilesAndLibrariesArch"), [&](CatalogEditorForm& editor) {
        shown = true;
        EXPECT_EQ(editor.btAceptar()->isEnabled(), c.aceptar);
    });
    EXPECT_TRUE(catalog->run(*list, QStringLiteral("acEditar")));
    EXPECT_TRUE(shown);
}

INSTANTIATE_TEST_SUITE_P(Rows, FilesRights,
                         ::testing::Values(RightsCase{"RUN=S,MOD=S", 7, true, true, true, true, true, true},
                                           RightsCase{"RUN=S,MOD=S", 3, true, true, false, false, false, true},
                                           RightsCase{"RUN=S", 7, false, true, false, false, false, false},
                                           RightsCase{"RUN=S", 3, false, true, false, false, false, false}));

TEST_F(FilesList, PublishingAsksFirstThenMarksTheRowPublished)
{
    reply(QStringLiteral("TConsole.ActualizarActualizacion"), Reply().table("result", kCols, {fila(5, "LEEME.txt", "CE")}));
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr);
    focus(list, 5);

    messages.answerDialog(mrNo);
    EXPECT_TRUE(catalog->run(*list, QStringLiteral("acPublicar")));
    EXPECT_EQ(messages.lastText(), "Confirma Publicar el archivo LEEME.txt? Las estaciones de trabajo lo descargarán en su "
                                   "próxima actualización.");
    EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarActualizacion")).isEmpty());
    EXPECT_EQ(current(list, "Estado"), "AC");

    messages.answerDialog(mrYes);
    EXPECT_TRUE(catalog->run(*list, QStringLiteral("acPublicar")));
    const QList<StandInRequest> sent = calls(QStringLiteral("TConsole.ActualizarActualizacion"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(sent[0].param(QStringLiteral("Operacion")), "1");
    const QVariantMap registro = savedRecord(QStringLiteral("TConsole.ActualizarActualizacion"));
    EXPECT_EQ(registro.value("Estado").toString(), "CE");
    EXPECT_EQ(registro.value("UpdateId").toInt(), 5);
    EXPECT_EQ(registro.value("NombreUpd").toString(), "LEEME.txt");

    EXPECT_EQ(current(list, "UpdateId"), "5");
    EXPECT_EQ(current(list, "Estado"), "CE");
    GridView* tv = list->tvDatos;
    EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, tv->focusedSourceRow()), tv->columnByField("NombreUpd")), nullptr);
    EXPECT_FALSE(enabled(list, "acEliminar"));
    EXPECT_FALSE(enabled(list, "acCargar"));
    EXPECT_FALSE(enabled(list, "acPublicar"));
    EXPECT_TRUE(enabled(list, "acEditar"));
}

class FilesUpload : public FilesFixture {
protected:
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(FilesUpload, TheChosenFileMustBeTheRecordsAndTravelsWhole)
{
    StandInReply stored = StandInReply::object(
        Reply().table("result", kCols, {{7, "modulo.bpl", "Modules", "Archivo modulo.bpl", "AC", 9, QDateTime(QDate(2024, 3, 18), QTime(10, 0))}}));
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.setArchivoActualizacion"), stored);
    CatalogListForm* list = openList();
    ASSERT_NE(list, nullptr);
    focus(list, 7);

    // Another file, a cancelled dialog, and a file larger than the wire carries: nothing is sent.
    messages.answerFile(file(QStringLiteral("modulo2.bpl"), "otro"));
    EXPECT_TRUE(catalog->run(*list, QStringLiteral("acCargar")));
    EXPECT_EQ(messages.lastText(), "El archivo especificado no corresponde con el archivo solicitado");
    messages.answerFile(QString());
    EXPECT_TRUE(catalog->run(*list, QStringLiteral("acCargar")));
    messages.answerFile(file(QStringLiteral("MODULO.BPL"), "MZ-modulo"));
    FrameLimits::setMaxStreamBytes(4);
    EXPECT_TRUE(catalog->run(*list, QStringLiteral("acCargar")));
    FrameLimits::setMaxStreamBytes(0);
    EXPECT_TRUE(messages.lastText().startsWith("El archivo MODULO.BPL supera el tamaño máximo permitido")) << s(messages.lastText());
    EXPECT_TRUE(calls(QStringLiteral("TConsole.setArchivoActualizacion")).isEmpty());

    // The record's file whatever its case.
    messages.answerFile(dir.filePath(QStringLiteral("MODULO.BPL")));
    EXPECT_TRUE(catalog->run(*list, QStringLiteral("acCargar")));
    const QList<StandInRequest> sent = calls(QStringLiteral("TConsole.setArchivoActualizacion"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].paramNames(), QStringList{"UpdateId"});
    EXPECT_EQ(sent[0].param(QStringLiteral("UpdateId")), "7");
    ASSERT_EQ(sent[0].uploads.size(), 1);
    EXPECT_EQ(sent[0].uploads[0].first, "Archivo");
    EXPECT_EQ(sent[0].uploads[0].second, QByteArray("MZ-modulo"));
    EXPECT_EQ(current(list, "UpdateId"), "7");
    EXPECT_EQ(current(list, "Tamano"), "9");
    EXPECT_EQ(list->tbDatos()->FieldByName("FechaIng")->AsDateTime().date(), QDate(2024, 3, 18));
}

// An upload or a publication whose reply names no file changes none, even after an
// earlier call's file that the list read again no longer shows.
TEST_F(FilesUpload, AReplyWithoutTheFileAfterAnotherFilesRowChangesNone)
{
    const QString path = file(QStringLiteral("modulo.bpl"), "MZ-modulo");
    for (const char* act : {"acCargar", "acPublicar"}) {
        SCOPED_TRACE(act);
        listar(catalogo());
        CatalogListForm* list = openList();
        ASSERT_NE(list, nullptr);
        reply(QStringLiteral("TConsole.ActualizarActualizacion"),
              Reply().table("result", kCols, {fila(5, "LEEME.txt", "CE")}));
        focus(list, 5);
        messages.answerDialog(mrYes);
        EXPECT_TRUE(catalog->run(*list, QStringLiteral("acPublicar")));
        listar({fila(3, "Reportes.bpl", "CE", 1234567), fila(7, "modulo.bpl", "AC")});
        StringList none;
        list->doUpdateForm(none);
        StandInReply empty = StandInReply::object(Reply().value("Total", 0));
        empty.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("TConsole.setArchivoActualizacion"), empty);
        reply(QStringLiteral("TConsole.ActualizarActualizacion"), Reply().value("Total", 0));
        focus(list, 7);
        messages.answerFile(path);
        messages.answerDialog(mrYes);
        EXPECT_TRUE(catalog->run(*list, QString::fromLatin1(act)));
        EXPECT_EQ(moduletest::rowsOf(*list->tbDatos(), {"UpdateId", "NombreUpd", "Estado"}),
                  (QStringList{"3|Reportes.bpl|CE", "7|modulo.bpl|AC"}));
        list->Close();
    }
}

} // namespace
} // namespace fltest
