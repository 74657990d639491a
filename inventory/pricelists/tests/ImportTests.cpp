// The price import's outcomes: every row refused still hands back the (empty) stored
// items, the refused rows written on request to a private file in Temp, one line each,
// and the template saved as "Precios_<n>.xlsx".
#include "inventory/pricelists/tests/PriceListsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "platform/system/DesktopService.h"

#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace pl {
namespace {

class ImportTest : public PriceListsFixture {
protected:
    void SetUp() override
    {
        PriceListsFixture::SetUp();
        DesktopService::setInstance(&desktop);
    }
    void TearDown() override
    {
        DesktopService::setInstance(nullptr);
        PriceListsFixture::TearDown();
    }
    CatalogImportForm* openImport()
    {
        return dynamic_cast<CatalogImportForm*>(open(QStringLiteral("TfrmPriceListsCarg"), {"PrecioId=12"}));
    }
    void load(const QList<QVariantList>& stored, const QList<QVariantList>& refused)
    {
        StandInReply r = StandInReply::object(Reply()
                                                  .table("result", kItemCols, stored)
                                                  .table("Errados", {"CodigoProd:S20", "msgError"}, refused));
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("TInventar.cargarTarifasPrecio"), r);
    }

    RecordingDesktopService desktop;
};

TEST_F(ImportTest, RefusedRowsAreCountedAndListedOnRequestInAPrivateFile)
{
    CatalogImportForm* f = openImport();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Importar Precios"));
    EXPECT_FALSE(f->acCargar->isEnabled());   // no file named yet
    clipboard.setText(QStringLiteral("P98\t10\r\nP99\t20"));
    load({}, {{"P98", "No existe"}, {"P99", "Precio no valido"}});
    messages.answerDialog(mrYes);
    f->acPegarExecute();
    EXPECT_EQ(messages.lastText(),
              QString::fromUtf8("No se cargo ningún registro y se intento cargar 2 registro(s) que presenta(n) "
                                "error(es) al cargue. Desea ver el detalle de los registros que no fueron cargados?"));
    const QString file = GetTempDirectory() + QStringLiteral("Cargue_Precios_1.txt");
    ASSERT_EQ(desktop.opened.value(0), file);
    QFile list(file);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), QByteArray("P98  => No existe\r\nP99  => Precio no valido\r\n"));
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
              QFile::Permissions());

    // The next list takes the first free name again (nothing holds the first one open).
    CatalogImportForm* g = openImport();
    clipboard.setText(QStringLiteral("P98\t10"));
    load({item(1, "P01", 999)}, {{"P98", "No existe"}});
    messages.answerDialog(mrYes);
    g->acPegarExecute();
    EXPECT_EQ(desktop.opened.value(1), file);
    QFile again(file);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("P98  => No existe\r\n"));
}

TEST_F(ImportTest, TheTemplateIsTheServersAndTakesAFreeName)
{
    CatalogImportForm* f = openImport();
    ASSERT_TRUE(f);
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK-xlsx";
    server.on("TConsole.getFormatoFile", plantilla);
    EXPECT_EQ(f->lbPlanoClick(), GetTempDirectory() + QStringLiteral("Precios_1.xlsx"));
    EXPECT_EQ(lastParams("TConsole.getFormatoFile"), QStringList{"FileName=PriceListsCarg.xlsx"});
    // A file that cannot be read sends nothing.
    f->edOrigen->setText(folder.filePath(QStringLiteral("no-existe.txt")));
    EXPECT_THROW(f->acCargarExecute(), AppError);
    EXPECT_TRUE(calls("TInventar.cargarTarifasPrecio").isEmpty());
}

} // namespace
} // namespace pl
