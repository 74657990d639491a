// What a newcomer sees with scripts/run --standin: "Consulta Odontología" in the ribbon
// opening a new dental consultation on the patient's stored chart; a caries marked on a
// molar adds its plan line with the demo procedure, and a line by hand goes through the
// treatment editor. "Control Odontología" opens a follow-up visit on the last chart and
// records a plaque control through the procedure editor.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace dentaldemo {
namespace {

namespace fd = formdriver;

TEST(DentalFormsDemo, TheConsultationChartsAToothAndTakesALineByHand)
{
    moduletest::DemoProgram demo({QStringLiteral("DentalForms.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* odon = demo.openItem(4112, "Consulta Odontología");
    ASSERT_NE(odon, nullptr) << demo.shownTexts();
    ASSERT_EQ(odon->objectName(), QStringLiteral("frmDentalFormsOdon")) << demo.shownTexts();

    fd::find<QToolButton>(odon, QStringLiteral("btCaries"))->click();
    QTest::mouseClick(fd::find<QLabel>(odon, QStringLiteral("imDiente17")), Qt::LeftButton, {}, QPoint(4 + 16, 4 + 28));
    auto* lineas = odon->findChild<TClientDataSet*>(QStringLiteral("tbDetalleTrat"));
    ASSERT_NE(lineas, nullptr);
    ASSERT_TRUE(lineas->Locate(QStringLiteral("DatoTecn1;DatoTecn2"), QVariantList{17, 2}));
    EXPECT_EQ(lineas->FieldByName(QStringLiteral("NombreProd"))->AsString(),
              QStringLiteral("OBTURACION DENTAL CON RESINA DE FOTOCURADO"));
    EXPECT_EQ(lineas->FieldByName(QStringLiteral("Descripcion"))->AsString(), QStringLiteral("OCLUSAL"));

    // "Nuevo": the treatment editor, a service of the catalogue.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* trat = w->isVisible() ? w->findChild<CatalogEditorForm*>() : nullptr) {
                EXPECT_EQ(moduletest::enterValue(trat, QStringLiteral("dbCodigoProc"), QStringLiteral("890203")), QString());
                trat->btAceptar()->click();
                return;
            }
        ADD_FAILURE() << "the treatment editor did not open";
    });
    ASSERT_TRUE(fd::trigger(odon, QStringLiteral("acNuevoTra")));
    fd::processEvents();
    EXPECT_TRUE(lineas->Locate(QStringLiteral("DatoTecn1"), 99));
    EXPECT_EQ(lineas->FieldByName(QStringLiteral("CodigoProd"))->AsString(), QStringLiteral("890203"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

TEST(DentalFormsDemo, TheIndividualRecordIsRecordedAndAStoredOneShown)
{
    moduletest::DemoProgram demo({QStringLiteral("DentalForms.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* nuevo = demo.openItem(4113, "Registro Individual de Odontología");
    ASSERT_NE(nuevo, nullptr) << demo.shownTexts();
    EXPECT_EQ(fd::find<QWidget>(nuevo, QStringLiteral("AcompañanteRIOdonoto"))->property("text").toString(),
              QStringLiteral("CLAUDIA CASTRO"));
    fd::find<QPushButton>(nuevo, QStringLiteral("btAceptar"))->click();
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();

    TfrmBase* registrado = demo.openItem(4114, "Registro Individual de Odontología Registrado");
    ASSERT_NE(registrado, nullptr) << demo.shownTexts();
    EXPECT_FALSE(fd::find<QWidget>(registrado, QStringLiteral("pnAceptar"))->isVisibleTo(registrado));
    EXPECT_TRUE(fd::find<QWidget>(registrado, QStringLiteral("ObservacionRIOdonoto"))
                    ->property("plainText").toString().startsWith(QStringLiteral("ASMA CONTROLADA")));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

TEST(DentalFormsDemo, TheControlVisitOpensOnTheLastChartAndRecordsAPlaqueControl)
{
    moduletest::DemoProgram demo({QStringLiteral("DentalForms.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* ctl = demo.openItem(4115, "Control Odontología");
    ASSERT_NE(ctl, nullptr) << demo.shownTexts();
    ASSERT_EQ(ctl->objectName(), QStringLiteral("frmDentalFormsOCtl")) << demo.shownTexts();
    // The earlier visit's extraction is on the chart; the plan shows its executed lines.
    auto* dientes = ctl->findChild<TClientDataSet*>(QStringLiteral("tbDiente"));
    ASSERT_NE(dientes, nullptr);
    ASSERT_TRUE(dientes->Locate(QStringLiteral("DienteId"), 36));
    EXPECT_EQ(dientes->FieldByName(QStringLiteral("Exodoncia"))->AsInteger(), 1);
    EXPECT_EQ(ctl->findChild<TClientDataSet*>(QStringLiteral("tbDetalleTrat"))->RecordCount(), 4);

    // "Control de Placas": the procedure editor at once, for the whole mouth.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* proc = w->isVisible() ? w->findChild<CatalogEditorForm*>() : nullptr) {
                EXPECT_EQ(moduletest::enterValue(proc, QStringLiteral("dbDiagnostico"), QStringLiteral("K021")), QString());
                proc->btAceptar()->click();
                return;
            }
        ADD_FAILURE() << "the procedure editor did not open";
    });
    fd::find<QToolButton>(ctl, QStringLiteral("btPlaca"))->click();
    fd::processEvents();
    auto* lineas = ctl->findChild<TClientDataSet*>(QStringLiteral("tbEvolucion"));
    ASSERT_NE(lineas, nullptr);
    ASSERT_EQ(lineas->RecordCount(), 1) << demo.shownTexts();
    EXPECT_EQ(lineas->FieldByName(QStringLiteral("CodigoProd"))->AsString(), QStringLiteral("997002"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
} // namespace dentaldemo
