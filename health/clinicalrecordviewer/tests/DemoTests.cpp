// What a newcomer sees with scripts/run --standin: "Consulta Historia Clínica" finding the
// demo patient and opening her promotion-and-prevention history, and "Imprimir Historia
// Clínica" exporting the demo attention to its file.
#include "shell/program/frmMainUnt.h"

#include "platform/report/Report.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/TreeList.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

std::string texts(const RecordingMessageService& messages) { return messages.texts().join('\n').toStdString(); }

TfrmBase* openItem(TfrmMain* main, int item, const char* caption)
{
    QToolButton* button = main->ribbon()->findItem(item);
    if (!button) {
        ADD_FAILURE() << "no ribbon item " << item;
        return nullptr;
    }
    EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    fd::click(button);
    fd::processEvents();
    return main->activeForm();
}

TEST(ClinicalRecordViewerDemo, TheInquiryAndTheExportOpenFromTheRibbon)
{
    RecordingDesktopService desktop;
    DesktopService::setInstance(&desktop);
    {
        moduletest::DemoProgram demo({QStringLiteral("ClinicalRecordViewer.bpl")}, {QStringLiteral("health")});
        RecordingMessageService& messages = demo.messages;
        ASSERT_TRUE(demo.signIn());
        TfrmMain* main = demo.main.get();

        TfrmBase* view = openItem(main, 4130, "Consulta Historia Clínica");
        ASSERT_NE(view, nullptr) << texts(messages);
        EXPECT_EQ(moduletest::enterValue(view, QStringLiteral("edHistoriaId"), QStringLiteral("52123456")), QString());
        EXPECT_FALSE(fd::find<QLabel>(view, QStringLiteral("lbNombreBen"))->text().isEmpty());
        fd::clickButton(view, QStringLiteral("btAceptar"));
        fd::processEvents();
        TfrmBase* hpyp = main->activeForm();
        ASSERT_NE(hpyp, nullptr) << texts(messages);
        EXPECT_EQ(hpyp->Caption(), QStringLiteral("Historia Promoción y Prevención"));
        EXPECT_EQ(fd::find<TreeList>(hpyp, QStringLiteral("tvHistoria"))->topLevelItemCount(), 4);
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);

        TfrmBase* impr = openItem(main, 4131, "Imprimir Historia Clínica");
        ASSERT_NE(impr, nullptr) << texts(messages);
        // The demo attention's two management plans and its nursing notes go in too.
        for (const char* flag : {"cbPlanManejo", "cbNotasEnf", "cbNotasHisCli"})
            fd::find<QCheckBox>(impr, QString::fromLatin1(flag))->setChecked(true);
        fd::clickButton(impr, QStringLiteral("btImprimir"));
        fd::processEvents();
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
        const QString carpeta = QDir(ProgramFolder::path()).filePath(QStringLiteral("Descargas/Historia"));
        EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), QStringList{QStringLiteral("HVE_1520.pdf")})
            << fd::find<QPlainTextEdit>(impr, QStringLiteral("mRegistro"))->toPlainText().toStdString();
        EXPECT_EQ(desktop.folders, QStringList{carpeta});
    }
    DesktopService::setInstance(nullptr);
}

TEST(ClinicalRecordViewerDemo, TheReportsAndTheMergeRunOnTheDemoData)
{
    RecordingDesktopService desktop;
    DesktopService::setInstance(&desktop);
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    {
        moduletest::DemoProgram demo({QStringLiteral("ClinicalRecordViewer.bpl")}, {QStringLiteral("health")});
        RecordingMessageService& messages = demo.messages;
        ASSERT_TRUE(demo.signIn());
        TfrmMain* main = demo.main.get();

        TfrmBase* cert = openItem(main, 4132, "Certificado de Crecimiento y Desarrollo");
        ASSERT_NE(cert, nullptr) << texts(messages);
        EXPECT_EQ(moduletest::enterValue(cert, QStringLiteral("edHistoriaId"), QStringLiteral("52123456")), QString());
        fd::clickButton(cert, QStringLiteral("btAceptar"));
        fd::processEvents();
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
        ASSERT_EQ(ui.entries.size(), 1u);
        EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALRECORDVIEWERCERT"));
        EXPECT_GT(ui.entries.back().pages, 0);

        TfrmBase* unih = openItem(main, 4133, "Unificar Historia Clínica");
        ASSERT_NE(unih, nullptr) << texts(messages);
        EXPECT_EQ(moduletest::enterValue(unih, QStringLiteral("edHistoriaIdOld"), QStringLiteral("52123499")), QString());
        EXPECT_EQ(moduletest::enterValue(unih, QStringLiteral("edHistoriaIdNew"), QStringLiteral("52123456")), QString());
        messages.answerDialog(mrYes);
        fd::clickButton(unih, QStringLiteral("btAceptar"));
        fd::processEvents();
        EXPECT_TRUE(messages.texts().contains(QStringLiteral("Cambio Realizado con Exito"))) << texts(messages);
        messages.clear();

        TfrmBase* aiepi = openItem(main, 4134, "Informe AIEPI");
        ASSERT_NE(aiepi, nullptr) << texts(messages);
        fd::find<DateEdit>(aiepi, QStringLiteral("edFechaIni"))->setDate(QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        fd::find<DateEdit>(aiepi, QStringLiteral("edFechaFin"))->setDate(QDateTime(QDate(2024, 3, 31), QTime(0, 0)));
        fd::clickButton(aiepi, QStringLiteral("btAceptar"));
        fd::processEvents();
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
        TfrmBase* datos = main->activeForm();
        ASSERT_NE(datos, nullptr);
        EXPECT_EQ(datos->Caption(), QStringLiteral("Datos AIEPI"));
        EXPECT_EQ(fd::find<GridView>(datos, QStringLiteral("tvDatos"))->recordCount(), 5);

        TfrmBase* lab = openItem(main, 4135, "Resultados Laboratorio");
        ASSERT_NE(lab, nullptr) << texts(messages);
        fd::trigger(lab, QStringLiteral("acPreliminar"));
        fd::processEvents();
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
        EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALRECORDVIEWERRLAB"));
        EXPECT_GT(ui.entries.back().pages, 0);
        fd::find<CheckBox>(lab, QStringLiteral("cbResumenEntidad"))->setChecked(true);
        fd::trigger(lab, QStringLiteral("acPreliminar"));
        fd::processEvents();
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
        EXPECT_EQ(ui.entries.back().design, QStringLiteral("CLINICALRECORDVIEWERRESL"));
        EXPECT_GT(ui.entries.back().pages, 0);
        fd::trigger(lab, QStringLiteral("acDatos"));
        fd::processEvents();
        EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
        TfrmBase* resumen = main->activeForm();
        ASSERT_NE(resumen, nullptr);
        EXPECT_EQ(fd::find<GridView>(resumen, QStringLiteral("tvDatos"))->recordCount(), 4);
    }
    report::ReportUi::setInstance(nullptr);
    DesktopService::setInstance(nullptr);
}

} // namespace
