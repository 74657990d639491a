// What a newcomer sees with scripts/run --standin: the patient list opened from the
// ribbon against the demo replies, and a patient's editor opened from it.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QFileInfo>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(BeneficiariesDemo, ThePatientListOpensFromTheRibbonAndEditsAPatient)
{
    moduletest::DemoProgram demo({QStringLiteral("Beneficiaries.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(411);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Beneficiarios"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Usuarios / Beneficiarios"));
    ASSERT_EQ(list->tbDatos()->RecordCount(), 3);

    // The second patient, from his own record.
    list->tbDatos()->SetRecNo(2);
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* editor = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(editor);
        EXPECT_EQ(fd::find<TextEdit>(editor, QStringLiteral("dbNombre1"))->text(), QStringLiteral("LUIS"));
        EXPECT_EQ(fd::find<ImageComboBox>(editor, QStringLiteral("dbTipoDoc"))->currentText(),
                  QStringLiteral("TARJETA DE IDENTIDAD"));
        EXPECT_EQ(fd::find<GridView>(editor, QStringLiteral("tvContrato"))->recordCount(), 1);
        fd::clickButton(editor, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(BeneficiariesDemo, TheArchiveOpensFromTheRibbonWithItsEntriesAndTheirFiles)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
    moduletest::DemoProgram demo({QStringLiteral("Beneficiaries.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(414);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Historia Clínica"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Historia Clínica"));
    ASSERT_EQ(list->tbDatos()->RecordCount(), 3);

    // The first entry's stored file, from its attachment column.
    list->tbDatos()->SetRecNo(1);
    if (list->tvDatos->OnCellDblClick)
        list->tvDatos->OnCellDblClick(list->tvDatos->columnByName(QStringLiteral("tvDatosAnexo")));
    const QString pdf = ProgramFolder::path() + QStringLiteral("Temp/52123456_hemograma.pdf");
    EXPECT_EQ(desktop.opened, QStringList{pdf});
    EXPECT_TRUE(QFileInfo::exists(pdf));

    // The second entry in its editor.
    list->tbDatos()->SetRecNo(2);
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* editor = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(editor);
        EXPECT_EQ(fd::find<LookupComboBox>(editor, QStringLiteral("dbHistoriaId"))->text(), QStringLiteral("1098765432"));
        fd::clickButton(editor, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(BeneficiariesDemo, APatientsChangeLogOpensFromTheListWithItsContactData)
{
    moduletest::DemoProgram demo({QStringLiteral("Beneficiaries.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(411);
    ASSERT_NE(item, nullptr);
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    int contactos = -1;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* log = dynamic_cast<CatalogListForm*>(modal->findChild<TfrmBase*>());
        ASSERT_TRUE(log);
        EXPECT_EQ(log->Caption(), QStringLiteral("Modificaciones"));
        EXPECT_EQ(log->tvDatos->recordCount(), 2);
        fd::whenModal([&](QWidget* inner) {
            ASSERT_TRUE(inner);
            auto* datos = inner->findChild<TfrmBase*>();
            ASSERT_TRUE(datos);
            contactos = fd::find<GridView>(datos, QStringLiteral("tvDatos"))->recordCount();
            datos->Close(mrCancel);
        });
        EXPECT_TRUE(fd::trigger(log, QStringLiteral("acVistaDatos")));
        log->Close(mrCancel);
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acVerLog")));
    EXPECT_EQ(contactos, 1);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
