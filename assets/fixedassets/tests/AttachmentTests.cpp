// The supporting files of an asset: shown from the mark (also with none) and hidden a
// second after the row changes; opened from Temp under the name part alone, beside a
// copy still open elsewhere; uploaded whole with the reply replacing the row; removed
// after a Yes; described again through the help desk's file editor only with a file
// focused.
#include "assets/fixedassets/tests/FixedAssetsFixture.h"

#include "framework/clientruntime/IndyUtilsUnt.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "platform/rtl/MessageService.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

namespace fatest {
namespace {


class AttachmentTest : public FixedAssetsFixture {
protected:
    void SetUp() override
    {
        FixedAssetsFixture::SetUp();
        reply(QStringLiteral("TConsole.getArchivosAdjuntos"),
              Reply().table("result", kArchivoCols,
                            {{9, 2, "factura.pdf", "FACTURA", 1, "ADMIN", QDateTime(QDate(2026, 1, 5), QTime(8, 0)), 2048},
                             {9, 3, "..\\..\\run.sh", "OTRO", 1, "ADMIN", QDateTime(QDate(2026, 1, 6), QTime(8, 0)), 10}}));
    }
    CatalogListForm* conArchivos(int activo = 10)
    {
        CatalogListForm* list = openList();
        focus(list, activo);
        dblClickCell(list->tvDatos, rowOf(list, activo), QStringLiteral("tvDatosAnexo"));
        return list;
    }
    static AttachmentPanel* panel(CatalogListForm* list) { return find<AttachmentPanel>(list, QStringLiteral("pnArchivos")); }
    // The stored file the next download receives.
    void archivo(const QByteArray& bytes)
    {
        StandInReply script = StandInReply::object(R"({"files":1})");
        script.files["Archivo"] = bytes;
        server.on(QStringLiteral("TConsole.getArchivoAdjunto"), script);
    }
};

TEST_F(AttachmentTest, TheMarkShowsTheFilesEvenWithNoneAndARowChangeHidesThemASecondLater)
{
    reply(QStringLiteral("TConsole.getArchivosAdjuntos"), Reply().table("result", kArchivoCols, {}));
    CatalogListForm* list = conArchivos(11);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=0"});
    AttachmentPanel* p = panel(list);
    EXPECT_FALSE(p->isHidden());
    EXPECT_EQ(p->tbArchivo->RecordCount(), 0);
    // No file focused: nothing to describe or remove.
    p->acManager->updateNow();
    EXPECT_FALSE(p->acEditarArc->isEnabled());
    EXPECT_FALSE(p->acEliminar->isEnabled());

    // Another row: hidden a second after the first change, not restarted by the next.
    focus(list, 12);
    clock->advanceMs(600);
    focus(list, 13);
    clock->advanceMs(399);
    EXPECT_FALSE(p->isHidden());
    clock->advanceMs(1);
    fd::processEvents();
    EXPECT_TRUE(p->isHidden());

    // Any other cell edits the asset.
    dblClickCell(list->tvDatos, rowOf(list, 13), QStringLiteral("tvDatosNombreAct"));
    EXPECT_EQ(params(QStringLiteral("TfrmFixedAssetsEdit")), (QStringList{"Operacion=1", "ActivoId=13"}));
}

TEST_F(AttachmentTest, AFileOpensFromTempUnderItsNamePartAndBesideACopyStillOpen)
{
    CatalogListForm* list = conArchivos();
    AttachmentPanel* p = panel(list);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=9"});
    archivo(QByteArray("%PDF-1.4 factura"));
    focusCell(p->tvArchivo, 0);
    p->tvArchivo->OnDblClick();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"ArchivoId=9", "ItemId=2"}));
    const QString temp = GetTempDirectory();
    ASSERT_EQ(desktop.opened, QStringList{temp + QStringLiteral("factura.pdf")});
    QFile escrito(temp + QStringLiteral("factura.pdf"));
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    EXPECT_EQ(escrito.readAll(), QByteArray("%PDF-1.4 factura"));
    EXPECT_EQ(escrito.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());

    // The copy is still open in its program: the next one takes a free name beside it.
    QFile lock(temp + QStringLiteral(".~lock.factura.pdf#"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.close();
    archivo(QByteArray("%PDF-1.4 factura nueva"));
    p->tvArchivo->OnDblClick();
    ASSERT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.opened.last(), temp + QStringLiteral("factura_1.pdf"));
    escrito.seek(0);
    EXPECT_EQ(escrito.readAll(), QByteArray("%PDF-1.4 factura"));

    // A stored name with folders lands in Temp under its last part, shown and not opened.
    archivo(QByteArray("#!/bin/sh\necho hola\n"));
    focusCell(p->tvArchivo, 1);
    p->tvArchivo->OnDblClick();
    EXPECT_EQ(desktop.opened.size(), 2);
    EXPECT_EQ(desktop.revealed, QStringList{temp + QStringLiteral("run.sh")});
}

TEST_F(AttachmentTest, AnUploadSendsTheFileWholeAndTheReplyReplacesTheRow)
{
    const QString path = folder.path() + QStringLiteral("/acta entrega.pdf");
    const QByteArray bytes("%PDF-1.4\n\x00\x01\x02 acta", 17);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QVariantList fila = filaActivo(11, QStringLiteral("AF-001"), QStringLiteral("AC"), 15);
    StandInReply upload = StandInReply::object(Reply().table("result", kListaCols, {fila}));
    upload.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TActivoFijo.ActualizarSoporteDocumento"), upload);
    CatalogListForm* list = openList();
    focus(list, 11);
    messages.answerFile(path);
    ASSERT_TRUE(run(list, QStringLiteral("acSoporte")));
    const auto sent = calls(QStringLiteral("TActivoFijo.ActualizarSoporteDocumento"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramLines(), (QStringList{"ActivoId=11", "NombreArch=acta entrega.pdf"}));
    ASSERT_EQ(sent.first().uploads.size(), 1);
    EXPECT_EQ(sent.first().uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.first().uploads.first().second, bytes);
    EXPECT_EQ(value(list, 11, QStringLiteral("AnexosId")), QStringLiteral("15"));
    EXPECT_EQ(value(list, 11, QStringLiteral("IndAnexo")), QStringLiteral("1"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);

    // A file larger than the wire carries is refused before anything is sent.
    FrameLimits::setMaxStreamBytes(16);
    const auto restore = qScopeGuard([] { FrameLimits::setMaxStreamBytes(0); });
    focus(list, 13);
    messages.answerFile(path);
    run(list, QStringLiteral("acSoporte"));
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.ActualizarSoporteDocumento")).size(), 1);
    EXPECT_TRUE(messages.texts().join('\n').contains(QStringLiteral("supera el tamaño máximo permitido")))
        << messages.texts().join('\n').toStdString();
    FrameLimits::setMaxStreamBytes(0);

    // From the files' bar with the panel open, the panel shows the new set; a cancelled
    // dialog sends nothing.
    dblClickCell(list->tvDatos, rowOf(list, 11), QStringLiteral("tvDatosAnexo"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=15"});
    messages.answerFile(QString());
    run(list, QStringLiteral("acNuevoArc"));
    EXPECT_EQ(calls(QStringLiteral("TActivoFijo.ActualizarSoporteDocumento")).size(), 1);
}

// The file is attached once the upload is answered: a files panel that cannot be read
// again says the file was attached, so it is not attached a second time.
TEST_F(AttachmentTest, AnUploadWhoseFilesCannotBeReadAgainSaysTheFileWasAttached)
{
    const QString path = folder.path() + QStringLiteral("/acta.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("acta");
    }
    StandInReply upload = StandInReply::object(Reply().table("result", kListaCols, {filaActivo(10, "AF-003", "AC", 15)}));
    upload.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TActivoFijo.ActualizarSoporteDocumento"), upload);
    CatalogListForm* list = conArchivos();
    ASSERT_FALSE(panel(list)->isHidden());
    server.on(QStringLiteral("TConsole.getArchivosAdjuntos"), StandInReply::exception(QStringLiteral("Sin conexión")));
    messages.answerFile(path);
    const qsizetype antes = messages.texts().size();
    ASSERT_TRUE(run(list, QStringLiteral("acNuevoArc")));
    ASSERT_EQ(calls(QStringLiteral("TActivoFijo.ActualizarSoporteDocumento")).size(), 1);
    const QString dicho = messages.texts().mid(antes).join('\n');
    EXPECT_TRUE(dicho.contains(QStringLiteral("El archivo quedó adjunto"))) << s(dicho);
    EXPECT_TRUE(dicho.contains(QStringLiteral("Sin conexión"))) << s(dicho);
    EXPECT_EQ(value(list, 10, QStringLiteral("AnexosId")), QStringLiteral("15"));
}

// An upload whose reply brings no asset row leaves the focused row as it is, even after a
// paste left its refused rows in the work table.
TEST_F(AttachmentTest, AnUploadAnsweredWithoutARowLeavesTheRowAsItIs)
{
    const QString path = folder.path() + QStringLiteral("/acta.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("acta");
    }
    clipboard.setText(QStringLiteral("AF-777\tMAL"));
    StandInReply cargue = StandInReply::object(
        Reply()
            .table("result", kListaCols, {})
            .table("Errados", {"CodigoAct", "NombreAct", "msgError"}, {{"AF-777", "MAL", "Grupo inexistente"}}));
    cargue.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TActivoFijo.CargarActivos"), cargue);
    StandInReply upload = StandInReply::object(Reply().value("Mensaje", "Archivo recibido"));
    upload.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TActivoFijo.ActualizarSoporteDocumento"), upload);

    CatalogListForm* list = openList();
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, QStringLiteral("acPegarAF")));
    ASSERT_EQ(calls(QStringLiteral("TActivoFijo.CargarActivos")).size(), 1);
    const QString codigo = value(list, 11, QStringLiteral("CodigoAct"));
    const QString nombre = value(list, 11, QStringLiteral("NombreAct"));
    focus(list, 11);
    messages.answerFile(path);
    const int antes = int(messages.texts().size());
    ASSERT_TRUE(run(list, QStringLiteral("acSoporte")));
    ASSERT_EQ(calls(QStringLiteral("TActivoFijo.ActualizarSoporteDocumento")).size(), 1);
    EXPECT_EQ(int(messages.texts().size()), antes) << s(messages.texts().join('\n'));
    EXPECT_EQ(value(list, 11, QStringLiteral("CodigoAct")), codigo);
    EXPECT_EQ(value(list, 11, QStringLiteral("NombreAct")), nombre);
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);
}

TEST_F(AttachmentTest, RemovingAsksFirstAndDescribingAppliesTheEditorsRow)
{
    reply(QStringLiteral("TConsole.EliminarArchivo"), Reply().table("result", {"ArchivoId:I"}, {{9}}));
    CatalogListForm* list = conArchivos();
    AttachmentPanel* p = panel(list);
    focusCell(p->tvArchivo, 0);
    p->acManager->updateNow();
    ASSERT_TRUE(p->acEliminar->isEnabled());
    EXPECT_EQ(p->acEliminar->objectName(), QStringLiteral("acEliminarArc"));
    messages.answerDialog(mrNo);
    p->acEliminar->execute();
    EXPECT_EQ(messages.entries().back().text, QStringLiteral("Retirar el archivo seleccionado de los Adjuntos?"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.EliminarArchivo")).isEmpty());
    EXPECT_EQ(p->tbArchivo->RecordCount(), 2);

    messages.answerDialog(mrYes);
    p->acEliminar->execute();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.EliminarArchivo")), (QStringList{"ArchivoId=9", "ItemId=2"}));
    EXPECT_EQ(p->tbArchivo->RecordCount(), 1);

    picklists::scriptResults(
        QStringLiteral("TfrmSupportRequestsArch"),
        {picklists::ResultLine::table("Archivo", kArchivoCols,
                                      {{9, 3, "run.sh", "SCRIPT REVISADO", 2, "ADMIN",
                                        QDateTime(QDate(2026, 1, 6), QTime(8, 0)), 10}}),
         picklists::ResultLine::value(QStringLiteral("Operacion=1"))});
    focusCell(p->tvArchivo, 0);
    p->acManager->updateNow();
    ASSERT_TRUE(p->acEditarArc->isEnabled());
    p->acEditarArc->execute();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmSupportRequestsArch")).value(0), (QStringList{"ArchivoId=9", "ItemId=3"}));
    EXPECT_EQ(request(QStringLiteral("TfrmSupportRequestsArch"))->library, QStringLiteral("SUPPORTREQUESTS.BPL"));
    ASSERT_TRUE(p->tbArchivo->Locate(QStringLiteral("ItemId"), 3));
    EXPECT_EQ(p->tbArchivo->FieldByName(QStringLiteral("Descripcion"))->AsString(), QStringLiteral("SCRIPT REVISADO"));
}

} // namespace
} // namespace fatest
