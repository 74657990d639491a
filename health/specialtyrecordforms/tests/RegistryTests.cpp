// The module as the shell and the episode hub load it: found by every name its callers
// give it, registering its forms in their fixed order (found in any letter case), the
// record forms with the event-form mark and the session dialogs without it.
#include "health/specialtyrecordforms/tests/SpecialtyFixture.h"

#include "platform/rtl/ProgramFolder.h"
#include "shell/program/ModuleLoaderUnt.h"

#include <QDir>
#include <QFileInfo>

namespace srf {
namespace {

class Registro : public SpecialtyFixture {};

TEST_F(Registro, LoadingTheModuleRegistersItsFormsInOrder)
{
    const QString evol = QStringLiteral("TfrmSpecialtyRecordFormsEvol");
    ModuleLoader::ensureClass(QStringLiteral("specialtyrecordforms"), evol, ProgramFolder::path(),
                              [](const QString& c) { return FormRegistry::isRegistered(c); });
    const QStringList order = {
        "TfrmPatientAdmissionEvof",     "TfrmSpecialtyRecordFormsADen", "TfrmSpecialtyRecordFormsCDis",
        "TfrmSpecialtyRecordFormsCDom", "TfrmSpecialtyRecordFormsEvol", "TfrmSpecialtyRecordFormsFite",
        "TfrmSpecialtyRecordFormsFono", "TfrmSpecialtyRecordFormsPsic", "TfrmSpecialtyRecordFormsResp",
        "TfrmSpecialtyRecordFormsSico", "TfrmSpecialtyRecordFormsTeOc", "TfrmSpecialtyRecordFormsTSoc",
        "TfrmSpecialtyRecordFormsVpsi", "TfrmSpecialtyRecordFormsVToc", "TfrmSpecialtyRecordFormsOFam",
        "TfrmSpecialtyRecordFormsEvom",
    };
    QStringList ours;
    for (const QString& name : FormRegistry::classNames())
        if (order.contains(name))
            ours << name;
    EXPECT_EQ(ours, (QStringList{"TfrmPatientAdmissionEvof", "TfrmSpecialtyRecordFormsADen", "TfrmSpecialtyRecordFormsCDis",
                                 "TfrmSpecialtyRecordFormsCDom", "TfrmSpecialtyRecordFormsEvol", "TfrmSpecialtyRecordFormsFite",
                                 "TfrmSpecialtyRecordFormsFono", "TfrmSpecialtyRecordFormsPsic", "TfrmSpecialtyRecordFormsResp",
                                 "TfrmSpecialtyRecordFormsSico", "TfrmSpecialtyRecordFormsTeOc", "TfrmSpecialtyRecordFormsTSoc",
                                 "TfrmSpecialtyRecordFormsVpsi", "TfrmSpecialtyRecordFormsVToc", "TfrmSpecialtyRecordFormsOFam",
                                 "TfrmSpecialtyRecordFormsEvom"}));
    for (const QString& name : ours)
        EXPECT_EQ(FormRegistry::isEventForm(name), !name.endsWith(QLatin1String("Evof")) && !name.endsWith(QLatin1String("Evom")))
            << s(name);
    EXPECT_TRUE(FormRegistry::isRegistered(evol.toUpper()));
    EXPECT_TRUE(FormRegistry::isRegistered(evol.toLower()));

    const QString modules = QDir(ProgramFolder::path()).filePath(QStringLiteral("Modules"));
    for (const char* name : {"SPECIALTYRECORDFORMS.BPL", "SpecialtyRecordForms.BPL", "SPECIALTYRECORDFORMS",
                             "specialtyrecordforms"}) {
        const std::optional<QString> found = ModuleLoader::findModule(modules, QString::fromLatin1(name));
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(QFileInfo(*found).fileName(), QStringLiteral("SpecialtyRecordForms.bpl")) << name;
    }
}

} // namespace
} // namespace srf
