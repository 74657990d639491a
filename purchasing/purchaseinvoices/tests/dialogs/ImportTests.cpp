// The import of purchase lines from a flat file: the file's bytes go up unchanged for
// the document, the loaded lines come back, and the template is downloaded into Temp.
#include "purchasing/purchaseinvoices/tests/dialogs/DialogsFixture.h"

#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "framework/clientruntime/ShellUnt.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace pitest {
namespace {

class Import : public DialogsFixture {
protected:
    // The load's reply: it asks for the upload "Archivo" and stores `rows`.
    void replyLoad(const QList<QVariantList>& rows)
    {
        StandInReply loaded = StandInReply::object(
            Reply()
                .table(QStringLiteral("result"), kLineCols, rows)
                .table(QStringLiteral("Errados"), {"CodigoProd:S20", "msgError:S120"}, {}));
        loaded.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("TInventar.cargarMovimientoCompra"), loaded);
    }
    CatalogImportForm* openImport(const QStringList& lines)
    {
        open(QStringLiteral("TfrmPurchaseInvoicesCarg"), lines);
        const auto* r = request(QStringLiteral("TfrmPurchaseInvoicesCarg"));
        return r ? dynamic_cast<CatalogImportForm*>(r->form.data()) : nullptr;
    }
};

TEST_F(Import, TheFilesBytesGoUpUnchangedAndTheLoadedLinesComeBack)
{
    CatalogImportForm* carg = openImport({"TipoDocId=FC1", "Documento=15"});
    ASSERT_TRUE(carg);
    EXPECT_EQ(carg->Caption(), "Importar Productos");
    EXPECT_FALSE(action(carg, QStringLiteral("acCargar"))->isEnabled());

    const QByteArray bytes("P01\t3\r\nA\xD1O\t1\r\nA\xC3\x91O\t2\r\n");
    const QString name = folder.filePath(QStringLiteral("compra.txt"));
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    f.close();
    replyLoad({line(2, "P01", 3)});
    carg->edOrigen->setText(name);
    ASSERT_TRUE(run(carg, QStringLiteral("acCargar")));
    const StandInRequest sent = calls(QStringLiteral("TInventar.cargarMovimientoCompra")).value(0);
    EXPECT_EQ(sent.paramLines(), (QStringList{"TipoDocId=FC1", "Documento=15"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, "Archivo");
    EXPECT_EQ(sent.uploads.first().second, bytes);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(results(QStringLiteral("TfrmPurchaseInvoicesCarg")), (QStringList{"Registros"}));
}

TEST_F(Import, TheTemplateIsSavedInTempAndOpenedAndAFailedOneLeavesNothing)
{
    CatalogImportForm* carg = openImport({"TipoDocId=FC1", "Documento=X"});
    ASSERT_TRUE(carg);
    QFile::remove(GetTempDirectory() + QStringLiteral("Movimiento_1.xlsx"));
    server.on(QStringLiteral("TConsole.getFormatoFile"), StandInReply::exception(QStringLiteral("Formato no encontrado")));
    EXPECT_THROW(carg->lbPlanoClick(), AppError);
    EXPECT_FALSE(QFileInfo::exists(GetTempDirectory() + QStringLiteral("Movimiento_1.xlsx")));
    EXPECT_TRUE(desktop.opened.isEmpty());

    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK-xlsx";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    const QString file = carg->lbPlanoClick();
    EXPECT_EQ(file, GetTempDirectory() + QStringLiteral("Movimiento_1.xlsx"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")), QStringList{"FileName=PurchaseInvoicesCarg.xlsx"});
    EXPECT_EQ(desktop.opened, QStringList{file});
    EXPECT_EQ(QFile(file).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

    // A document number that is not one goes as 0.
    replyLoad({});
    clipboard.setText(QStringLiteral("P01\t1"));
    ASSERT_TRUE(run(carg, QStringLiteral("acPegar")));
    EXPECT_EQ(lastParams(QStringLiteral("TInventar.cargarMovimientoCompra")), (QStringList{"TipoDocId=FC1", "Documento=0"}));
    QFile::remove(file);
}

} // namespace
} // namespace pitest
