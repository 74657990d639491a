// What a newcomer sees with scripts/run --standin: "Planilla PILA" opened from the ribbon,
// the sheet generated in the same tab with the PE warning, one highlighted difference,
// the file saved unchanged and the sample delimited file imported.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/CellStyle.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

QString demoPath(const QString& ARelative)
{
    return qEnvironmentVariable("QUORLA_SOURCE_DIR") + QStringLiteral("/testing/fixtures/payroll/contributionsheet/") + ARelative;
}
QByteArray demoFile(const QString& ARelative)
{
    QFile f(demoPath(ARelative));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(ContributionSheetDemo, TheSheetOpensFromTheRibbonWithItsWarningAndItsDifference)
{
    moduletest::DemoProgram demo({QStringLiteral("ContributionSheet.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* request = demo.openItem(3171, "Planilla PILA");
    ASSERT_NE(request, nullptr) << demo.shownTexts();
    fd::click(fd::find<QPushButton>(request, QStringLiteral("btAceptar")));
    fd::processEvents();
    TfrmBase* sheet = demo.main->activeForm();
    ASSERT_NE(sheet, nullptr) << demo.shownTexts();
    ASSERT_EQ(sheet->objectName(), QStringLiteral("frmContributionSheetData")) << demo.shownTexts();
    EXPECT_EQ(demo.messages.texts(),
              QStringList{QStringLiteral("El Empleado con identificación E4455667 el tipo de documento es PE. Favor revisar "
                                         "los datos del tercero, ya que este tipo de documento no es permitido para "
                                         "realizar aportes a seguridad social y parafiscales. ")});
    auto* rows = sheet->findChild<TClientDataSet*>(QStringLiteral("tbPlanilla"));
    ASSERT_EQ(rows->RecordCount(), 5);
    auto* grid = fd::find<GridView>(sheet, QStringLiteral("tvDatos"));
    CellStyle* su = sheet->dmData()->getStyle(QStringLiteral("StateSU"));
    int highlighted = 0;
    for (int row = 0; row < grid->recordCount(); ++row)
        for (const char* field : {"Campo47", "Campo55", "Campo63", "Campo65", "Campo67", "Campo69"})
            if (CellStyle* st = grid->OnGetContentStyle(GridRecord(grid, row), grid->columnByField(QLatin1String(field))))
                highlighted += st == su ? 1 : 100;
    EXPECT_EQ(highlighted, 1);

    const QString saved = QDir(demo.folder.path()).filePath(QStringLiteral("planilla-enero.txt"));
    demo.messages.answerFile(saved);
    ASSERT_TRUE(fd::trigger(sheet, QStringLiteral("acArchivo")));
    QFile out(saved);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), demoFile(QStringLiteral("files/TNomina.getPlanillaPILA/Planilla")));

    demo.messages.answerFile(demoPath(QStringLiteral("PlanillaDelimitada.txt")));
    ASSERT_TRUE(fd::trigger(sheet, QStringLiteral("acImportar")));
    EXPECT_EQ(rows->RecordCount(), 5) << demo.shownTexts();
    EXPECT_EQ(demo.messages.texts().size(), 1) << demo.shownTexts();
}

} // namespace

namespace {

TEST(ContributionSheetDemo, TheElectronicPayrollPeriodsOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("ContributionSheet.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    auto* list = dynamic_cast<CatalogListForm*>(demo.openItem(9571, "Nómina Electrónica"));
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->tbDatos()->RecordCount(), 3);
    list->updateActions();
    EXPECT_TRUE(list->acNuevo->isEnabled());

    // The pending March period's documents, stacked in the list's tab.
    ASSERT_TRUE(list->tbDatos()->Locate("PerAno;PerMes", QVariantList{2024, 3}));
    ASSERT_TRUE(list->tvDatos->focusRecNo(list->tbDatos()->RecNo()));
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
    fd::processEvents();
    auto* docs = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(docs, nullptr) << demo.shownTexts();
    ASSERT_EQ(docs->objectName(), QStringLiteral("TfrmContributionSheetNomD"));
    EXPECT_EQ(fd::find<QLabel>(docs, QStringLiteral("lbPeriodo"))->text(), QStringLiteral("NÓMINA MARZO DE 2024"));
    EXPECT_EQ(docs->tbDatos()->RecordCount(), 4);
    // The unsigned document is signed.
    ASSERT_TRUE(docs->tbDatos()->Locate("NumeroNit", "1036998877"));
    ASSERT_TRUE(docs->tvDatos->focusRecNo(docs->tbDatos()->RecNo()));
    docs->updateActions();
    ASSERT_TRUE(fd::trigger(docs, QStringLiteral("acFirmar")));
    ASSERT_TRUE(docs->tbDatos()->Locate("NumeroNit", "1036998877"));
    EXPECT_EQ(docs->tbDatos()->FieldByName("Response")->AsString(), QStringLiteral("100"));
    EXPECT_EQ(demo.shownTexts(), std::string()) << demo.shownTexts();
}

} // namespace
