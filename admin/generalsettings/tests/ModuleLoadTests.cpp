// The module as the shell finds it: by its library name or by the program codes its
// forms are opened under, registering every class built here.
#include "admin/generalsettings/tests/GeneralSettingsFixture.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/rtl/ProgramFolder.h"
#include "shell/program/ModuleLoaderUnt.h"

#include <QDir>

namespace gs {
namespace {

class ModuleLoad : public GeneralSettingsFixture {};

TEST_F(ModuleLoad, ProgramCodesLoadTheModuleWhichRegistersItsForms)
{
    const QString modules = QDir(ProgramFolder::path()).filePath(QStringLiteral("Modules"));
    for (const char* name : {"GENERALSETTINGS.BPL", "GENERALSETTINGSCIU", "GENERALSETTINGSESP"})
        EXPECT_EQ(QFileInfo(ModuleLoader::findModule(modules, QString::fromLatin1(name)).value_or(QString())).fileName(),
                  QStringLiteral("GeneralSettings.bpl"))
            << name;

    reply("TConsole.getOpcionesProgXCod", Reply().table("result", {"ItemId:I", "GrupoOpc"}, {}));
    ASSERT_TRUE(open(QStringLiteral("TfrmGeneralSettingsView")));
    for (const char* cls :
         {"TfrmGeneralSettingsView", "TfrmGeneralSettingsAcEc", "TfrmGeneralSettingsAcEE", "TfrmGeneralSettingsCiud",
          "TfrmGeneralSettingsCiuE", "TfrmGeneralSettingsBarV", "TfrmGeneralSettingsBarE", "TfrmGeneralSettingsEspc",
          "TfrmGeneralSettingsEspE", "TfrmGeneralSettingsEstd", "TfrmGeneralSettingsEstE", "TfrmGeneralSettingsMone",
          "TfrmGeneralSettingsMneE", "TfrmGeneralSettingsOcup", "TfrmGeneralSettingsOcpE", "TfrmGeneralSettingsPais",
          "TfrmGeneralSettingsPaiE", "TfrmGeneralSettingsSucs", "TfrmGeneralSettingsSucE", "TfrmGeneralSettingsCont",
          "TfrmGeneralSettingsCntE"})
        EXPECT_TRUE(FormRegistry::isRegistered(QString::fromLatin1(cls))) << cls;
    EXPECT_TRUE(FormRegistry::takeConflicts().isEmpty());
}

} // namespace
} // namespace gs
