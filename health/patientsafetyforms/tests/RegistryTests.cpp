// The module as the shell and the episode hub load it: found by every name its callers
// give it, its forms registered in their fixed order and found in any letter case.
#include "framework/formfoundation/FormRegistry.h"
#include "platform/rtl/ProgramFolder.h"
#include "shell/program/ModuleLoaderUnt.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

class Registro : public moduletest::ModuleFixture {
protected:
    Registro() : ModuleFixture(QStringLiteral("PATIENTSAFETYFORMS.BPL")) {}
};

TEST_F(Registro, TheModuleIsFoundByEveryNameItsCallersGive)
{
    const QString modules = QDir(ProgramFolder::path()).filePath(QStringLiteral("Modules"));
    for (const char* name : {"PATIENTSAFETYFORMS.BPL", "PatientSafetyForms.BPL", "PATIENTSAFETYFORMS",
                             "patientsafetyforms"}) {
        const std::optional<QString> found = ModuleLoader::findModule(modules, QString::fromLatin1(name));
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(QFileInfo(*found).fileName(), QStringLiteral("PatientSafetyForms.bpl")) << name;
    }
}

TEST_F(Registro, LoadingTheModuleRegistersItsRecordsInOrderFoundInAnyCase)
{
    ModuleLoader::ensureClass(QStringLiteral("patientsafetyforms"), QStringLiteral("TfrmPatientSafetyFormsBrad"),
                              ProgramFolder::path(), [](const QString& c) { return FormRegistry::isRegistered(c); });
    QStringList ours;
    for (const QString& name : FormRegistry::classNames())
        if (name.startsWith(QLatin1String("TfrmPatientSafetyForms")))
            ours << name;
    EXPECT_EQ(ours, (QStringList{"TfrmPatientSafetyFormsBrad", "TfrmPatientSafetyFormsEvAd", "TfrmPatientSafetyFormsGlsw",
                                 "TfrmPatientSafetyFormsNerg", "TfrmPatientSafetyFormsRies", "TfrmPatientSafetyFormsSabn",
                                 "TfrmPatientSafetyFormsSReg", "TfrmPatientSafetyFormsSVar",
                                 "TfrmPatientSafetyFormsValR", "TfrmPatientSafetyFormsVBrd", "TfrmPatientSafetyFormsVenE",
                                 "TfrmPatientSafetyFormsVent",
                                 "TfrmPatientSafetyFormsVEvn",
                                 "TfrmPatientSafetyFormsVRsg", "TfrmPatientSafetyFormsVSeg", "TfrmPatientSafetyFormsCons",
                                 "TfrmPatientSafetyFormsEvol", "TfrmPatientSafetyFormsCard", "TfrmPatientSafetyFormsNefr",
                                 "TfrmPatientSafetyFormsNeur", "TfrmPatientSafetyFormsSoap", "TfrmPatientSafetyFormsEEnf",
                                 "TfrmPatientSafetyFormsVEnf", "TfrmPatientSafetyFormsMLab", "TfrmPatientSafetyFormsVByL", "TfrmPatientSafetyFormsAldr",
                                 "TfrmPatientSafetyFormsVAld", "TfrmPatientSafetyFormsEkar", "TfrmPatientSafetyFormsVkar"}));
    for (const char* asked : {"TFRMPATIENTSAFETYFORMSBRAD", "tfrmpatientsafetyformsries", "TfrmPatientSafetyFormsALDR", "TfrmPatientSafetyFormsVKar"}) {
        EXPECT_TRUE(FormRegistry::isRegistered(QString::fromLatin1(asked))) << asked;
        EXPECT_FALSE(FormRegistry::isEventForm(QString::fromLatin1(asked))) << asked;
    }
    // The evolution notes, the neural therapy and the occupational examination are event
    // forms the episode hub docks.
    for (const char* note : {"TfrmPatientSafetyFormsEvol", "TfrmPatientSafetyFormsSoap", "TfrmPatientSafetyFormsNeur",
                             "TfrmPatientSafetyFormsMLab"})
        EXPECT_TRUE(FormRegistry::isEventForm(QString::fromLatin1(note))) << note;
}

} // namespace
