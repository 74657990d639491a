// What a newcomer sees with scripts/run --standin: the bulk load opened from the ribbon,
// an insurer's list loaded against the demo replies and its log opened.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QFile>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(BeneficiaryImportDemo, AnInsurersListIsLoadedFromTheRibbon)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
    moduletest::DemoProgram demo({QStringLiteral("BeneficiaryImport.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(413);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Cargue de Usuarios"));
    fd::click(item);
    fd::processEvents();
    TfrmBase* form = demo.main->activeForm();
    ASSERT_NE(form, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(form->Caption(), QStringLiteral("Cargue de Usuarios"));

    // The contract brings its insurer.
    auto* contrato = fd::find<LookupComboBox>(form, QStringLiteral("dbContratoId"));
    fd::focus(contrato);
    fd::typeText(contrato, QStringLiteral("C-2024-08"));
    QString error;
    ASSERT_TRUE(contrato->validateEdit(&error)) << error.toStdString();
    EXPECT_EQ(fd::find<LookupComboBox>(form, QStringLiteral("dbEntidadId"))->text(), QStringLiteral("EPS001"));

    const QString path = demo.folder.filePath(QStringLiteral("afiliados.txt"));
    QFile users(path);
    ASSERT_TRUE(users.open(QIODevice::WriteOnly));
    users.write("TIPO;NUMERO;NOMBRE\r\nCC;1234;ANA\r\nCC;5678;LUIS\r\n");
    users.close();
    fd::find<QLineEdit>(form, QStringLiteral("edArchivo"))->setText(path);
    fd::clickButton(form, QStringLiteral("btCargar"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
    ASSERT_EQ(demo.server.requests(QStringLiteral("THospital.CargarArchivoUsuarios")).size(), 1);

    const QString log = ProgramFolder::path() + QStringLiteral("Descargas/Beneficiarios/EPS001/C-2024-08/Cargue_Usuarios.txt");
    ASSERT_EQ(desktop.opened, QStringList{log});
    QFile written(log);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("Cargados Correctamente : 998\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("DETALLE DE ERRORES :\r\nLinea 14:")) << text.toStdString();
}

} // namespace
