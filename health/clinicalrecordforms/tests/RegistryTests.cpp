// The module as the shell and the episode hub load it: found by every name its callers
// give it, registering its forms in their fixed order, the event forms with their mark.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/rtl/ProgramFolder.h"
#include "shell/program/ModuleLoaderUnt.h"

#include <QDir>
#include <QFileInfo>

namespace crf {
namespace {

class Registro : public ClinicalRecordFormsFixture { };

TEST_F(Registro, LoadingTheModuleRegistersItsFormsInOrder)
{
    ModuleLoader::ensureClass(QStringLiteral("clinicalrecordforms"), kFist, ProgramFolder::path(),
        [](const QString& c) { return FormRegistry::isRegistered(c); });
    QStringList ours;
    for (const QString& name : FormRegistry::classNames())
        if (name.startsWith(QLatin1String("TfrmClinicalRecordForms")))
            ours << name;
    EXPECT_EQ(ours,
        (QStringList{"TfrmClinicalRecordFormsLab", "TfrmClinicalRecordFormsScrn", "TfrmClinicalRecordFormsCito",
            "TfrmClinicalRecordFormsGast", "TfrmClinicalRecordFormsEcoC", "TfrmClinicalRecordFormsEcoP",
            "TfrmClinicalRecordFormsEcoO", "TfrmClinicalRecordFormsProc", "TfrmClinicalRecordFormsAten",
            "TfrmClinicalRecordFormsAcQx", "TfrmClinicalRecordFormsQxEd", "TfrmClinicalRecordFormsRems",
            "TfrmClinicalRecordFormsExam", "TfrmClinicalRecordFormsNacE", "TfrmClinicalRecordFormsNacm",
            "TfrmClinicalRecordFormsFist", "TfrmClinicalRecordFormsNutr", "TfrmClinicalRecordFormsPsic",
            "TfrmClinicalRecordFormsObst", "TfrmClinicalRecordFormsLeng", "TfrmClinicalRecordFormsOcup",
            "TfrmClinicalRecordFormsFAud", "TfrmClinicalRecordFormsEco2", "TfrmClinicalRecordFormsTras",
            "TfrmClinicalRecordFormsNut2",
            "TfrmClinicalRecordFormsCPat", "TfrmClinicalRecordFormsTblE", "TfrmClinicalRecordFormsNPsc",
            "TfrmClinicalRecordFormsAutD"}));
    EXPECT_TRUE(FormRegistry::isEventForm(kLab));
    EXPECT_TRUE(FormRegistry::isEventForm(kFist));
    EXPECT_FALSE(FormRegistry::isEventForm(kScrn));
    EXPECT_TRUE(FormRegistry::isRegistered(QStringLiteral("TFRMCLINICALRECORDFORMSFIST")));

    // Every name the callers give is the one module file.
    const QString modules = QDir(ProgramFolder::path()).filePath(QStringLiteral("Modules"));
    for (const char* name :
        {"CLINICALRECORDFORMS.BPL", "ClinicalRecordForms.BPL", "CLINICALRECORDFORMS", "clinicalrecordforms"}) {
        const std::optional<QString> found = ModuleLoader::findModule(modules, QString::fromLatin1(name));
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(QFileInfo(*found).fileName(), QStringLiteral("ClinicalRecordForms.bpl")) << name;
    }
}

} // namespace
} // namespace crf
