// The module as the shell and the episode hub load it: found by every name its callers
// give it.
#include "platform/rtl/ProgramFolder.h"
#include "shell/program/ModuleLoaderUnt.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

class Registro : public moduletest::ModuleFixture {
protected:
    Registro() : ModuleFixture(QStringLiteral("MORBIDITYFORMS.BPL")) {}
};

TEST_F(Registro, TheModuleIsFoundByEveryNameItsCallersGive)
{
    const QString modules = QDir(ProgramFolder::path()).filePath(QStringLiteral("Modules"));
    for (const char* name : {"MORBIDITYFORMS.BPL", "MorbidityForms.BPL", "MORBIDITYFORMS", "morbidityforms"}) {
        const std::optional<QString> found = ModuleLoader::findModule(modules, QString::fromLatin1(name));
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(QFileInfo(*found).fileName(), QStringLiteral("MorbidityForms.bpl")) << name;
    }
}

} // namespace
