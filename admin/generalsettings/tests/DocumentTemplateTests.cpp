// Document templates: the attachment mark of rows with a stored file, a file attached
// from disk (the row marked without a reload), the stored file opened from the mark
// (never the editor), and the template editor's new record.
#include "admin/generalsettings/tests/GeneralSettingsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/system/DesktopService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace gs {
namespace {

const QStringList kPlanCols{"Codigo:S20", "NombreParm", "ValorCar:M", "ValorInt:I", "NombreArc", "Modulo:S20", "Tabla:S20"};

class DocumentTemplates : public GeneralSettingsFixture {
protected:
    void SetUp() override
    {
        GeneralSettingsFixture::SetUp();
        DesktopService::setInstance(&desktop);
        permisos("RUN=S,MOD=S,PLT=S");
        reply("TConsole.getRegistrosPlan",
              Reply().table("result", kPlanCols,
                            {{"CERT", "CERTIFICADO LABORAL", "", 12, "cert.docx", "CONSOLE", "CARTAS"},
                             {"CITA", "CITACION", "", 0, "", "CONSOLE", "CARTAS"}}));
        reply("TConsole.getRegistroPlan", Reply().table("result", kPlanCols, {}));
        reply("TConsole.ActualizarRegPlan", Reply().table("result", kPlanCols, {{"NUE", "NUEVA", "", 0, "", "CONSOLE", "CARTAS"}}));
    }
    void TearDown() override
    {
        DesktopService::setInstance(nullptr);
        GeneralSettingsFixture::TearDown();
    }
    CatalogListForm* openList() { return catalog->openList(QStringLiteral("TfrmGeneralSettingsPlan"), {"Plantilla=CARTAS", "OpcionId=PLT"}); }
    static QString anexo(CatalogListForm& list, const char* codigo)
    {
        list.tbDatos()->Locate(QStringLiteral("Codigo"), QString::fromLatin1(codigo));
        return list.tbDatos()->FieldByName(QStringLiteral("IndAnexo"))->AsString();
    }
    void dblClick(CatalogListForm& list, const char* codigo, const char* column)
    {
        focusRow(list, "Codigo", QString::fromLatin1(codigo));
        dblClickCell(list.tvDatos, list.tvDatos->focusedSourceRow(), QString::fromLatin1(column));
    }

    RecordingDesktopService desktop;
};

TEST_F(DocumentTemplates, RowsWithAFileAreMarkedAndAnAttachedFileMarksItsRow)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Plantillas (Word)"));
    EXPECT_EQ(lastParams("TConsole.getRegistrosPlan"), QStringList{"Tabla=CARTAS"});
    EXPECT_EQ(anexo(*list, "CERT"), QStringLiteral("1"));
    EXPECT_EQ(anexo(*list, "CITA"), QStringLiteral("0"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("citacion.docx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK-docx");
    file.close();
    StandInReply stored = StandInReply::object(
        Reply().table("result", kPlanCols, {{"CITA", "CITACION", "", 31, "citacion.docx", "CONSOLE", "CARTAS"}}));
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoportePlan"), stored);

    focusRow(*list, "Codigo", "CITA");
    messages.answerFile(QString());   // cancelled: nothing is sent
    EXPECT_TRUE(catalog->run(*list, "acSoporte"));
    EXPECT_TRUE(calls("TConsole.ActualizarSoportePlan").isEmpty());
    messages.answerFile(path);
    EXPECT_TRUE(catalog->run(*list, "acSoporte"));
    const QList<StandInRequest> sent = calls("TConsole.ActualizarSoportePlan");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].param(QStringLiteral("Tabla")), QStringLiteral("CARTAS"));
    EXPECT_EQ(sent[0].param(QStringLiteral("Codigo")), QStringLiteral("CITA"));
    EXPECT_EQ(sent[0].param(QStringLiteral("NombreArch")), QStringLiteral("citacion.docx"));
    ASSERT_EQ(sent[0].uploads.size(), 1);
    EXPECT_EQ(sent[0].uploads[0].second, QByteArray("PK-docx"));
    EXPECT_EQ(anexo(*list, "CITA"), QStringLiteral("1"));
    EXPECT_EQ(calls("TConsole.getRegistrosPlan").size(), 1);
}

// A reply that brings no record leaves the row as it was: the record an earlier
// attachment brought back never lands on another template.
TEST_F(DocumentTemplates, AnAttachmentAnsweredWithoutRecordLeavesTheRowAsItWas)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plantilla.docx"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("PK-docx");
    file.close();
    StandInReply stored = StandInReply::object(
        Reply().table("result", kPlanCols, {{"CERT", "CERTIFICADO LABORAL", "", 40, "cert2.docx", "CONSOLE", "CARTAS"}}));
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoportePlan"), stored);
    focusRow(*list, "Codigo", "CERT");
    messages.answerFile(path);
    EXPECT_TRUE(catalog->run(*list, "acSoporte"));

    StandInReply bare = StandInReply::object("{}");
    bare.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TConsole.ActualizarSoportePlan"), bare);
    focusRow(*list, "Codigo", "CITA");
    messages.answerFile(path);
    EXPECT_TRUE(catalog->run(*list, "acSoporte"));
    EXPECT_EQ(calls("TConsole.ActualizarSoportePlan").size(), 2);
    EXPECT_EQ(anexo(*list, "CITA"), QStringLiteral("0"));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("NombreParm"))->AsString(), QStringLiteral("CITACION"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 2);
}

TEST_F(DocumentTemplates, TheMarkOpensTheStoredFileAndOtherCellsEdit)
{
    StandInReply r = StandInReply::object(Reply().value("files", 1).json());
    r.files[QStringLiteral("Archivo")] = QByteArray("DOCX");
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
    reply("TConsole.getRegistrosPlan",
          Reply().table("result", kPlanCols,
                        {{"CERT", "CERTIFICADO", "", 12, "..\\otro\\cert.docx", "CONSOLE", "CARTAS"},
                         {"CITA", "CITACION", "", 0, "cita.docx", "CONSOLE", "CARTAS"}}));
    const QString destino = QDir(GetTempDirectory()).filePath(QStringLiteral("cert.docx"));
    QFile::remove(destino);
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    int edited = 0;
    onModal(QStringLiteral("TfrmGeneralSettingsPlnM"), [&](TfrmBase&) { ++edited; });

    dblClick(*list, "CERT", "tvDatosIndAnexo");
    ASSERT_EQ(calls("TConsole.getArchivoAdjunto").size(), 1);
    EXPECT_EQ(lastParams("TConsole.getArchivoAdjunto"), (QStringList{"ArchivoId=12", "ItemId=1"}));
    QFile file(destino);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("DOCX"));
    EXPECT_EQ(desktop.opened, QStringList{destino});
    EXPECT_EQ(edited, 0);

    // A row without a file asks nothing; any other cell edits.
    dblClick(*list, "CITA", "tvDatosIndAnexo");
    EXPECT_EQ(calls("TConsole.getArchivoAdjunto").size(), 1);
    EXPECT_EQ(edited, 0);
    dblClick(*list, "CITA", "tvDatosNombreParm");
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(request("TfrmGeneralSettingsPlnM")->params, (QStringList{"Operacion=1", "Plantilla=CARTAS", "Codigo=CITA"}));
}

TEST_F(DocumentTemplates, ANewTemplateCarriesTheModuleAndTheTable)
{
    CatalogEditorForm* f = catalog->openEditor(QStringLiteral("TfrmGeneralSettingsPlnM"), {"Operacion=0", "Plantilla=CARTAS", "Codigo="});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("TConsole.getRegistroPlan"), (QStringList{"Tabla=CARTAS", "Codigo="}));
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el código de la Plantilla"));
    catalog->type(*f, "dbCodigo", "nue");
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el nombre de la Plantilla"));
    catalog->type(*f, "dbNombreParm", "NUEVA");
    EXPECT_EQ(catalog->accept(*f), QString());
    const QVariantMap sent = savedRecord("TConsole.ActualizarRegPlan");
    EXPECT_EQ(sent.value("Modulo").toString(), QStringLiteral("CONSOLE"));
    EXPECT_EQ(sent.value("Tabla").toString(), QStringLiteral("CARTAS"));
    EXPECT_EQ(sent.value("Codigo").toString(), QStringLiteral("NUE"));
}

TEST_F(DocumentTemplates, WithoutTheRightNothingChangesNotEvenTheFile)
{
    permisos("RUN=S,MOD=N,PLT=N");
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acSoporte"})
        EXPECT_FALSE(catalog->enabled(*list, a)) << a;
}

} // namespace
} // namespace gs
