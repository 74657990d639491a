// The three import pop-ups: caption, the flat file's template each asks the server for
// and the name it is saved under in Temp, and the labels of the file box.
#include "inventory/inventorysettings/tests/InventorySettingsFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/system/DesktopService.h"

#include <QGroupBox>
#include <QLabel>

namespace inv {
namespace {

class ImportForms : public InventorySettingsFixture {
protected:
    void SetUp() override
    {
        InventorySettingsFixture::SetUp();
        DesktopService::setInstance(&desktop);
    }
    void TearDown() override
    {
        InventorySettingsFixture::TearDown();
        DesktopService::setInstance(nullptr);
    }
    RecordingDesktopService desktop;
};

TEST_F(ImportForms, EachAsksForItsTemplateAndSavesItUnderItsName)
{
    struct Case {
        const char* cls;
        const char* caption;
        const char* fileName;   // asked of the server
        const char* saved;      // in Temp
        const char* fileLabel;
    } cases[] = {
        {"TfrmInventorySettingsCCla", "Importar Clasificación de Productos", "InventorySettingsCCla.xlsx",
         "ClasificaciónProductos_1.xlsx", "Archivo Plano :"},
        {"TfrmInventorySettingsCFam", "Importar Familias", "InventorySettingsCFam.xlsx", "Familias_1.xlsx",
         "Archivo plano con relación de Familias :"},
        // The groups' template is kept by the server under the classifications' name with an "s".
        {"TfrmInventorySettingsCGpr", "Importar Grupos", "InventorySettingsCClas.xlsx", "Grupos_1.xlsx",
         "Archivo plano con relación de Grupos :"},
    };
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        desktop.opened.clear();
        TfrmBase* form = open(QLatin1String(c.cls));
        ASSERT_TRUE(form);
        EXPECT_EQ(form->Caption(), QString::fromUtf8(c.caption));
        EXPECT_EQ(find<QGroupBox>(form, QStringLiteral("gbArchivo"))->title(), QStringLiteral("Archivo Plano :"));
        QStringList labels;
        for (QLabel* l : find<QGroupBox>(form, QStringLiteral("gbArchivo"))->findChildren<QLabel*>())
            labels << l->text();
        EXPECT_TRUE(labels.contains(QString::fromUtf8(c.fileLabel))) << labels.join(" | ").toStdString();
        fd::click(find<QWidget>(form, QStringLiteral("lbPlano")));
        fd::processEvents();
        EXPECT_EQ(lastParams("TConsole.getFormatoFile"), QStringList{QStringLiteral("FileName=") + QLatin1String(c.fileName)});
        EXPECT_EQ(desktop.opened, QStringList{GetTempDirectory() + QString::fromUtf8(c.saved)});
    }
}

} // namespace
} // namespace inv
