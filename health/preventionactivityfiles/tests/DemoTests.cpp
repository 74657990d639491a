// What a newcomer sees with scripts/run --standin: the early-detection records of February
// listed from the health tab, and the 4505 file of March generated for EPS001 with its
// list of errors under Descargas/DECRETO4505/EPS001.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/LookupComboBox.h"
#include "testing/moduletest/DemoFlatFile.h"

#include <QFile>

namespace {

namespace fd = formdriver;

TEST(PreventionActivityFilesDemo, TheRecordsAreListedAndTheirFileSaved)
{
    moduletest::DemoProgram demo({QStringLiteral("PreventionActivityFiles.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = demo.openItem(9421, "Actividades Detección Temprana");
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    auto* rows = fd::find<TClientDataSet>(list, QStringLiteral("tbActividad"));
    ASSERT_EQ(rows->RecordCount(), 2);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Campo4"))->AsString(), QStringLiteral("52123499"));

    moduletest::DemoFlatFile run(demo, "Descargas/DECRETO4505");
    auto* f = qobject_cast<ReportLauncherForm*>(demo.openItem(9423, "Generación de Archivos Decreto 4505"));
    ASSERT_NE(f, nullptr) << demo.shownTexts();
    auto* entidad = fd::find<LookupComboBox>(f, QStringLiteral("dbEntidadId"));
    fd::focus(entidad);
    fd::typeText(entidad, QStringLiteral("EPS001"));
    QString error;
    ASSERT_TRUE(entidad->validateEdit(&error)) << error.toStdString();
    f->editor(QStringLiteral("cbRegimen"))->setEditValue(QStringLiteral("S"));
    run.generate(f);
    const QString folder = run.folder + QStringLiteral("/EPS001");
    EXPECT_EQ(run.desktop.folders, QStringList{folder});
    QFile body(folder + QStringLiteral("/SGD280RPED20240331NI000900123456S01.txt"));
    ASSERT_TRUE(body.open(QIODevice::ReadOnly));
    EXPECT_TRUE(body.readAll().startsWith("2|1|TI|52123499|"));
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/SGD280RPED20240331NI000900123456S01.err")));
}

} // namespace
