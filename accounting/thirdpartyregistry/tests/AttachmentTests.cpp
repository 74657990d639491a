// The files attached to a third party: listed on a double click of the attachment
// column and hidden a second after the row changes; uploaded whole, removed after a
// Yes, opened from Temp under the name part alone.
#include "accounting/thirdpartyregistry/tests/ThirdPartyFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tprtest {
namespace {

const QStringList kArchivoCols{"ArchivoId:L", "ItemId:I", "NombreArc", "Descripcion", "NombreUsr", "FechaIng:D", "Tamano:I"};

class AttachmentTest : public ThirdPartyFixture {
protected:
    void SetUp() override
    {
        ThirdPartyFixture::SetUp();
        reply(QStringLiteral("TConsole.getArchivosAdjuntos"),
              Reply().table("result", kArchivoCols,
                            {{44, 1, "acta.pdf", "ACTA", "ADMIN", QDateTime(QDate(2026, 1, 5), QTime(8, 0)), 2048},
                             {44, 2, "..\\..\\x.sh", "OTRO", "ADMIN", QDateTime(QDate(2026, 1, 6), QTime(8, 0)), 10}}));
    }
    CatalogListForm* conAdjuntos()
    {
        CatalogListForm* list = openList();
        focus(list, 15);
        dblClickCell(list->tvDatos, list->tvDatos->currentIndex().row(), QStringLiteral("tvDatosAnexo"));
        return list;
    }
    static GridView* archivos(CatalogListForm* list) { return find<GridView>(list, QStringLiteral("tvArchivos")); }
};

TEST_F(AttachmentTest, TheAttachmentColumnShowsTheFilesUntilTheRowChanges)
{
    CatalogListForm* list = conAdjuntos();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=44"});
    QWidget* panel = find<QWidget>(list, QStringLiteral("pnArchivos"));
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(archivos(list)->model()->rowCount(), 2);
    // Another row: hidden a second later.
    focus(list, 1);
    clock->advanceMs(999);
    EXPECT_FALSE(panel->isHidden());
    clock->advanceMs(1);
    fd::processEvents();
    EXPECT_TRUE(panel->isHidden());
    // Another cell edits the row.
    onModal(QStringLiteral("TfrmThirdPartyRegistryEdit"), [](TfrmBase& f) { f.Close(mrCancel); });
    reply(QStringLiteral("TContable.getTerceroParams"), Reply().table("result", kTerceroCols, {}));
    dblClickCell(list->tvDatos, list->tvDatos->currentIndex().row(), QStringLiteral("tvDatosNombreTerc"));
    EXPECT_EQ(params(QStringLiteral("TfrmThirdPartyRegistryEdit")).value(0), QStringLiteral("Operacion=1"));
}

TEST_F(AttachmentTest, AnUploadSendsTheFileWholeAndTheRowTakesTheIcon)
{
    const QString path = folder.path() + QStringLiteral("/acta.pdf");
    QByteArray bytes("%PDF-1.4\n\x00\x01\x02 acta", 17);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    StandInReply upload = StandInReply::object(
        Reply().table("result", {"TerceroId:I", "AnexosId:L"}, {{12, 77}}));
    upload.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TContable.ActualizarSoporteTercero"), upload);
    CatalogListForm* list = openList();
    focus(list, 12);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 0);
    messages.answerFile(path);
    EXPECT_TRUE(fd::trigger(list, QStringLiteral("acAdjuntar")));
    const auto sent = calls(QStringLiteral("TContable.ActualizarSoporteTercero"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramLines(), (QStringList{"TerceroId=12", "NumeroNit=", "NombreArch=acta.pdf"}))
        << s(sent.first().paramLines().join(','));
    ASSERT_EQ(sent.first().uploads.size(), 1);
    EXPECT_EQ(sent.first().uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.first().uploads.first().second, bytes);
    focus(list, 12);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("AnexosId"))->AsLargeInt(), 77);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);

    // A cancelled dialog sends nothing.
    messages.answerFile(QString());
    fd::trigger(list, QStringLiteral("acAdjuntar"));
    EXPECT_EQ(calls(QStringLiteral("TContable.ActualizarSoporteTercero")).size(), 1);
}

// An upload answered without the party's row changes no row: the party keeps its own
// attachments card, never the card of the party attached to before.
TEST_F(AttachmentTest, AnUploadAnsweredWithoutTheRowKeepsThePartysOwnCard)
{
    const QString path = folder.path() + QStringLiteral("/acta.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("acta");
    }
    StandInReply first = StandInReply::object(Reply().table("result", {"TerceroId:I", "AnexosId:L"}, {{12, 77}}));
    first.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TContable.ActualizarSoporteTercero"), first);
    CatalogListForm* list = openList();
    focus(list, 12);
    messages.answerFile(path);
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acAdjuntar")));
    focus(list, 12);
    ASSERT_EQ(list->tbDatos()->FieldByName(QStringLiteral("AnexosId"))->AsLargeInt(), 77);

    StandInReply bare = StandInReply::object(QByteArray("{}"));
    bare.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TContable.ActualizarSoporteTercero"), bare);
    focus(list, 15);
    const qint64 own = list->tbDatos()->FieldByName(QStringLiteral("AnexosId"))->AsLargeInt();
    messages.answerFile(path);
    fd::trigger(list, QStringLiteral("acAdjuntar"));
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarSoporteTercero")).size(), 2);
    focus(list, 15);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("AnexosId"))->AsLargeInt(), own);
    focus(list, 12);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("AnexosId"))->AsLargeInt(), 77);
}

// A stored file whose list cannot be read again is told as attached: the error alone
// would read as a failed upload, and a second one would attach the file twice.
TEST_F(AttachmentTest, AFileAttachedWhoseListCannotBeReadIsToldAsAttached)
{
    const QString path = folder.path() + QStringLiteral("/acta.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("acta");
    }
    StandInReply upload = StandInReply::object(Reply().table("result", {"TerceroId:I", "AnexosId:L"}, {{15, 44}}));
    upload.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TContable.ActualizarSoporteTercero"), upload);
    CatalogListForm* list = conAdjuntos();
    server.on(QStringLiteral("TConsole.getArchivosAdjuntos"), StandInReply::exception(QStringLiteral("Sin conexion")));
    messages.answerFile(path);
    fd::trigger(list, QStringLiteral("acAdjuntar"));
    ASSERT_EQ(calls(QStringLiteral("TContable.ActualizarSoporteTercero")).size(), 1);
    EXPECT_EQ(messages.lastText(), "El archivo fue adjuntado correctamente pero\r"
                                   "no fue posible mostrar los archivos adjuntos del Tercero.\r"
                                   "Server Error: Sin conexion");
    focus(list, 15);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
}

TEST_F(AttachmentTest, RemovingAsksFirstAndOpeningKeepsTheNamePartAlone)
{
    reply(QStringLiteral("TConsole.EliminarArchivo"), Reply().table("result", {"ArchivoId:L"}, {{44}}));
    CatalogListForm* list = conAdjuntos();
    GridView* tv = archivos(list);
    focusCell(tv, 0);
    messages.answerDialog(mrNo);
    EXPECT_TRUE(fd::trigger(list, QStringLiteral("acEliminarArc")));
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del Tercero?"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.EliminarArchivo")).isEmpty());
    EXPECT_EQ(tv->model()->rowCount(), 2);

    // Opening: a document is opened; a script is written under its name part and only shown.
    StandInReply pdf = StandInReply::object(R"({"files":1})");
    pdf.files["Archivo"] = "%PDF-1.4 acta";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), pdf);
    focusCell(tv, 0);
    tv->OnDblClick();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"ArchivoId=44", "ItemId=1"}));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_TRUE(desktop.opened.first().endsWith(QStringLiteral("/Temp/acta.pdf"))) << s(desktop.opened.first());
    focusCell(tv, 1);
    tv->OnDblClick();
    EXPECT_EQ(desktop.opened.size(), 1);
    ASSERT_EQ(desktop.revealed.size(), 1);
    EXPECT_TRUE(desktop.revealed.first().endsWith(QStringLiteral("/Temp/x.sh"))) << s(desktop.revealed.first());
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/Temp/x.sh")));
    EXPECT_FALSE(QFileInfo::exists(folder.path() + QStringLiteral("/../x.sh")));

    // Yes removes it on the server and from the list.
    focusCell(tv, 0);
    messages.answerDialog(mrYes);
    EXPECT_TRUE(fd::trigger(list, QStringLiteral("acEliminarArc")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.EliminarArchivo")), (QStringList{"ArchivoId=44", "ItemId=1"}));
    EXPECT_EQ(tv->model()->rowCount(), 1);
}

// A list read again holds other rows: the files of the party shown before do not stay
// under whichever party is focused now, where a new file would go to that one.
TEST_F(AttachmentTest, AListReadAgainNoLongerShowsTheFilesOfThePartyBefore)
{
    CatalogListForm* list = conAdjuntos();
    QWidget* panel = find<QWidget>(list, QStringLiteral("pnArchivos"));
    ASSERT_FALSE(panel->isHidden());
    reply(QStringLiteral("TContable.getPlanTerceros"), planReply({tercero(12, "900", "ZAPATA Y CIA")}));
    StringList none;
    list->doUpdateForm(none);
    fd::processEvents();
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("TerceroId"))->AsInteger(), 12);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_FALSE(enabled(list, QStringLiteral("acEliminarArc")));
}

// Files that could not be read for the party now focused are none: the files of the
// party shown before do not stand under it.
TEST_F(AttachmentTest, FilesThatCouldNotBeReadShowNoneOfThePartyBefore)
{
    CatalogListForm* list = conAdjuntos();
    ASSERT_EQ(archivos(list)->model()->rowCount(), 2);
    server.on(QStringLiteral("TConsole.getArchivosAdjuntos"), StandInReply::exception(QStringLiteral("Sin conexión")));
    focus(list, 12);
    dblClickCell(list->tvDatos, list->tvDatos->currentIndex().row(), QStringLiteral("tvDatosAnexo"));
    fd::processEvents();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=0"});
    EXPECT_EQ(archivos(list)->model()->rowCount(), 0);
    EXPECT_FALSE(enabled(list, QStringLiteral("acEliminarArc")));
}

TEST_F(AttachmentTest, ChangingAttachmentsTakesTheRightToChangeThirdParties)
{
    permisos(QStringLiteral("RUN=S,CRG=S,BLQ=S"));
    CatalogListForm* list = conAdjuntos();
    focusCell(archivos(list), 0);
    EXPECT_FALSE(enabled(list, QStringLiteral("acEditarArc")));
    EXPECT_FALSE(enabled(list, QStringLiteral("acEliminarArc")));
    EXPECT_TRUE(enabled(list, QStringLiteral("acAdjuntar")));
}

} // namespace
} // namespace tprtest
