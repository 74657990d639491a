// What a newcomer sees with scripts/run --standin: the worklist opened from the ribbon
// against the demo replies, and each analyzer's link opened from its submenu.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(DiagnosticResultsDemo, TheWorklistOpensFromTheRibbonAndOpensTheAnalyzersLink)
{
    moduletest::DemoProgram demo({QStringLiteral("DiagnosticResults.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(490);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Ayudas Diagnósticas"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Ayudas Diagnósticas"));
    auto* grid = fd::find<GridView>(list, "tvDatos");
    ASSERT_EQ(grid->DataSet()->RecordCount(), 4);
    EXPECT_EQ(grid->footerText(grid->columnByName("tvDatosNombreProd")), QStringLiteral("4 Solicitud(es)"));

    auto* interfaces = list->findChild<QMenu*>("mnInterfaces");
    ASSERT_TRUE(interfaces);
    const QList<std::pair<QString, QString>> analizadores{{"cobas c 311", "Interface C311"},
                                                          {"Urianálisis U411", "Interface U411"},
                                                          {"Architect", "Interface Architect"},
                                                          {"A15", "Interface A15"},
                                                          {"URIT 2900", "Interface URIT 2900"},
                                                          {"PPC 125", "Interface PPC 125"},
                                                          {"Maglumi 600", "Maglumi 600"},
                                                          {"RT-7600S", "Interface RT-7600S"},
                                                          {"mini VIDAS", "mini VIDAS"},
                                                          {"DSX/2", "Interface DSX/2"},
                                                          {"XN-20 / XN-10", "Interface XN-20 / XN-10"}};
    ASSERT_EQ(interfaces->actions().size(), analizadores.size());
    for (int i = 0; i < analizadores.size(); ++i) {
        QAction* a = interfaces->actions()[i];
        EXPECT_EQ(a->text(), analizadores[i].first);
        a->trigger();
        fd::processEvents();
        auto* link = dynamic_cast<TfrmBase*>(demo.main->activeForm());
        ASSERT_NE(link, nullptr) << demo.messages.texts().join('\n').toStdString();
        EXPECT_EQ(link->Caption(), analizadores[i].second);
        EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
        link->Close();
        fd::processEvents();
        auto* back = dynamic_cast<TfrmBase*>(demo.main->activeForm());
        ASSERT_NE(back, nullptr);
        interfaces = back->findChild<QMenu*>("mnInterfaces");
        ASSERT_TRUE(interfaces);
    }
}

TEST(DiagnosticResultsDemo, TheImagingStudiesAndTheLisConsoleOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("DiagnosticResults.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* dicom = demo.main->ribbon()->findItem(491);
    ASSERT_NE(dicom, nullptr);
    EXPECT_EQ(dicom->text(), QStringLiteral("Interface DICOM"));
    fd::click(dicom);
    fd::processEvents();
    auto* list = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Interface DICOM"));
    auto* grid = fd::find<GridView>(list, "tvDatos");
    ASSERT_EQ(grid->DataSet()->RecordCount(), 3);
    QStringList estados;
    for (grid->DataSet()->First(); !grid->DataSet()->Eof(); grid->DataSet()->Next())
        estados << grid->DataSet()->FieldByName(QStringLiteral("Estado"))->AsString();
    EXPECT_EQ(estados, (QStringList{"AC", "CE", "AN"}));

    QToolButton* lis = demo.main->ribbon()->findItem(492);
    ASSERT_NE(lis, nullptr);
    fd::click(lis);
    fd::processEvents();
    auto* console = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(console, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(console->Caption(), QStringLiteral("LIS - Laboratorio"));
    EXPECT_EQ(fd::find<QComboBox>(console, "cbEquipo")->count(), 11);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
