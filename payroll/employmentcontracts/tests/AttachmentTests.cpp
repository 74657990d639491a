// The supporting files of a contract: listed on a double click of the mark and hidden a
// second after the row changes; uploaded whole with the reply marking the row; removed
// after a Yes (the mark stays); opened from Temp under the name part alone; described
// again through the file editor of the help desk.
#include "payroll/employmentcontracts/tests/EmploymentFixture.h"

#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "platform/rtl/MessageService.h"

#include <QFile>
#include <QFileInfo>

namespace emptest {
namespace {

const QStringList kArchivoCols{"ArchivoId:I", "ItemId:I", "NombreArc", "Descripcion", "ClasificaId:I", "NombreUsr",
                               "FechaIng:D", "Tamano:I"};

class AttachmentTest : public EmploymentFixture {
protected:
    void SetUp() override
    {
        EmploymentFixture::SetUp();
        reply(QStringLiteral("TConsole.getArchivosAdjuntos"),
              Reply().table("result", kArchivoCols,
                            {{9, 2, "cedula.pdf", "CEDULA", 1, "ADMIN", QDateTime(QDate(2026, 1, 5), QTime(8, 0)), 2048},
                             {9, 3, "..\\x/evil.sh", "OTRO", 1, "ADMIN", QDateTime(QDate(2026, 1, 6), QTime(8, 0)), 10}}));
    }
    CatalogListForm* conArchivos(int contrato = 15)
    {
        CatalogListForm* list = openList();
        focus(list, contrato);
        dblClickCell(list->tvDatos, list->tvDatos->currentIndex().row(), QStringLiteral("tvDatosAnexo"));
        return list;
    }
    static AttachmentPanel* panel(CatalogListForm* list) { return find<AttachmentPanel>(list, QStringLiteral("pnArchivos")); }
};

TEST_F(AttachmentTest, TheMarkShowsTheFilesUntilARowChangeASecondLater)
{
    CatalogListForm* list = conArchivos(16);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivosAdjuntos")), QStringList{"ArchivoId=0"});
    AttachmentPanel* p = panel(list);
    EXPECT_FALSE(p->isHidden());

    // Another row: hidden a second after the first change, not restarted by the next.
    focus(list, 15);
    clock->advanceMs(600);
    focus(list, 17);
    clock->advanceMs(399);
    EXPECT_FALSE(p->isHidden());
    clock->advanceMs(1);
    fd::processEvents();
    EXPECT_TRUE(p->isHidden());

    // Shown again before the second is out: it stays.
    dblClickCell(list->tvDatos, list->tvDatos->currentIndex().row(), QStringLiteral("tvDatosAnexo"));
    focus(list, 15);
    dblClickCell(list->tvDatos, list->tvDatos->currentIndex().row(), QStringLiteral("tvDatosAnexo"));
    clock->advanceMs(2000);
    fd::processEvents();
    EXPECT_FALSE(p->isHidden());

    // Another cell edits the contract.
    onModal(QStringLiteral("TfrmEmploymentContractsCont"), [](TfrmBase& f) { f.Close(mrCancel); });
    reply(QStringLiteral("TNomina.getTiposNominaParams"), Reply().table("result", {"TipoNomId:I", "NombreTNom"}, {}));
    reply(QStringLiteral("TNomina.getContratoCCos"), Reply().table("result", {"ContratoId:I"}, {}));
    dblClickCell(list->tvDatos, list->tvDatos->currentIndex().row(), QStringLiteral("tvDatosNombreTerc"));
    EXPECT_EQ(params(QStringLiteral("TfrmEmploymentContractsCont")), (QStringList{"Operacion=1", "ContratoId=15"}));
}

TEST_F(AttachmentTest, AnUploadSendsTheFileWholeAndTheReplyMarksTheRow)
{
    const QString path = folder.path() + QStringLiteral("/cedula.pdf");
    const QByteArray bytes("%PDF-1.4\n\x00\x01\x02 cedula", 19);
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QVariantList fila = filaContrato(16, "CA", 9);
    StandInReply upload = StandInReply::object(Reply().table("result", kListaCols, {fila}));
    upload.askUploads = QStringList{"Archivo"};
    server.on(QStringLiteral("TNomina.ActualizarSoporteCont"), upload);
    CatalogListForm* list = openList();
    focus(list, 16);
    messages.answerFile(path);
    EXPECT_TRUE(run(list, QStringLiteral("acAdjuntar")));
    const auto sent = calls(QStringLiteral("TNomina.ActualizarSoporteCont"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramLines(), (QStringList{"ContratoId=16", "NombreArch=cedula.pdf"}));
    ASSERT_EQ(sent.first().uploads.size(), 1);
    EXPECT_EQ(sent.first().uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.first().uploads.first().second, bytes);
    focus(list, 16);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);

    // A cancelled dialog sends nothing.
    messages.answerFile(QString());
    run(list, QStringLiteral("acNuevoArc"));
    EXPECT_EQ(calls(QStringLiteral("TNomina.ActualizarSoporteCont")).size(), 1);
}

TEST_F(AttachmentTest, RemovingAsksAndKeepsTheMarkAndOpeningKeepsTheNamePart)
{
    reply(QStringLiteral("TConsole.EliminarArchivo"), Reply().table("result", {"ArchivoId:I"}, {{9}}));
    CatalogListForm* list = conArchivos();
    AttachmentPanel* p = panel(list);
    focusCell(p->tvArchivo, 0);
    p->acManager->updateNow();
    ASSERT_TRUE(p->acEliminar->isEnabled());
    messages.answerDialog(mrNo);
    p->acEliminar->execute();
    EXPECT_EQ(messages.entries().back().text,
              QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del contrato?"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.EliminarArchivo")).isEmpty());

    // A stored name with folders lands in Temp under its last part, shown and not opened.
    StandInReply script = StandInReply::object(R"({"files":1})");
    script.files["Archivo"] = "#!/bin/sh\necho hola\n";
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), script);
    focusCell(p->tvArchivo, 1);
    p->tvArchivo->OnDblClick();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"ArchivoId=9", "ItemId=3"}));
    EXPECT_TRUE(desktop.opened.isEmpty());
    ASSERT_EQ(desktop.revealed.size(), 1);
    EXPECT_TRUE(desktop.revealed.first().endsWith(QStringLiteral("/Temp/evil.sh"))) << desktop.revealed.first().toStdString();

    focusCell(p->tvArchivo, 0);
    messages.answerDialog(mrYes);
    p->acEliminar->execute();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.EliminarArchivo")), (QStringList{"ArchivoId=9", "ItemId=2"}));
    EXPECT_EQ(p->tbArchivo->RecordCount(), 1);
    focus(list, 15);
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
}

TEST_F(AttachmentTest, DescribingAppliesTheEditorsFileRow)
{
    picklists::scriptResults(
        QStringLiteral("TfrmSupportRequestsArch"),
        {picklists::ResultLine::table("Archivo", kArchivoCols,
                                      {{9, 2, "cedula.pdf", "CEDULA AMPLIADA", 2, "ADMIN",
                                        QDateTime(QDate(2026, 1, 5), QTime(8, 0)), 2048}}),
         picklists::ResultLine::value(QStringLiteral("Operacion=1"))});
    CatalogListForm* list = conArchivos();
    AttachmentPanel* p = panel(list);
    focusCell(p->tvArchivo, 0);
    p->acManager->updateNow();
    ASSERT_TRUE(p->acEditarArc->isEnabled());
    p->acEditarArc->execute();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmSupportRequestsArch")).value(0),
              (QStringList{"ArchivoId=9", "ItemId=2"}));
    EXPECT_EQ(p->tbArchivo->RecordCount(), 2);
    ASSERT_TRUE(p->tbArchivo->Locate(QStringLiteral("ItemId"), 2));
    EXPECT_EQ(p->tbArchivo->FieldByName(QStringLiteral("Descripcion"))->AsString(), QStringLiteral("CEDULA AMPLIADA"));
}

TEST_F(AttachmentTest, WithoutModifyRightFilesAreOnlyViewed)
{
    permisos(QStringLiteral("RUN=S,EST=S"));
    CatalogListForm* list = conArchivos();
    AttachmentPanel* p = panel(list);
    focusCell(p->tvArchivo, 0);
    p->acManager->updateNow();
    EXPECT_FALSE(p->acEditarArc->isEnabled());
    EXPECT_FALSE(p->acEliminar->isEnabled());
    EXPECT_TRUE(p->acAbrir->isEnabled());
}

} // namespace
} // namespace emptest
