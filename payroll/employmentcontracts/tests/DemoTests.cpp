// What a newcomer sees with scripts/run --standin: the contract list opened from the
// ribbon against the demo replies, a contract's editor with its distribution, and the
// supporting files of a contract; the clearance signatures waiting for the user, one
// signed, and the state of all the signatures of its contract; the forms of a contract
// (affiliations, positions, withdrawals, hiring documents, history) on their demo replies.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(EmploymentContractsDemo, TheContractListOpensFromTheRibbonWithItsEditorAndFiles)
{
    moduletest::DemoProgram demo({QStringLiteral("EmploymentContracts.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(3101);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Contratos de Trabajo"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Contratos de Trabajo"));
    ASSERT_EQ(list->tbDatos()->RecordCount(), 4);
    list->acManager->updateNow();

    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* editor = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(editor);
        EXPECT_EQ(fd::find<LookupComboBox>(editor, QStringLiteral("dbNumeroNit"))->text(), QStringLiteral("43512876"));
        EXPECT_EQ(fd::find<ImageComboBox>(editor, QStringLiteral("dbSucursalId"))->currentText(),
                  QStringLiteral("SEDE NORTE"));
        EXPECT_EQ(fd::find<GridView>(editor, QStringLiteral("tvCenCos"))->model()->rowCount(), 2);
        fd::clickButton(editor, QStringLiteral("btCerrar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));

    // A double click on the mark of the first contract.
    ASSERT_TRUE(list->tvDatos->focusRecNo(1));
    list->tvDatos->OnCellDblClick(list->tvDatos->columnByName(QStringLiteral("tvDatosAnexo")));
    fd::processEvents();
    auto* files = list->findChild<AttachmentPanel*>(QStringLiteral("pnArchivos"));
    ASSERT_NE(files, nullptr);
    EXPECT_FALSE(files->isHidden());
    EXPECT_EQ(files->tbArchivo->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(EmploymentContractsDemo, APendingClearanceIsSignedAndTheStateOfItsContractShown)
{
    moduletest::DemoProgram demo({QStringLiteral("EmploymentContracts.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    StringList none;
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->openForm(
        QStringLiteral("EMPLOYMENTCONTRACTS.BPL"), QStringLiteral("TfrmEmploymentContractsFirV"), false, &none, {}));
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_EQ(list->tbDatos()->RecordCount(), 3);
    ASSERT_TRUE(list->tvDatos->focusRecNo(1));
    list->acManager->updateNow();

    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* dialog = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(dialog);
        auto* estado = fd::find<ImageComboBox>(dialog, QStringLiteral("cbEstado"));
        estado->setItemIndex(estado->Items().indexOfValue(QStringLiteral("CE")));
        fd::clickButton(dialog, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acFirmar")));
    EXPECT_EQ(list->tbDatos()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("CE"));

    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
    fd::processEvents();
    auto* estados = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(estados, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(estados->Caption(), QStringLiteral("Estado de firmas"));
    EXPECT_EQ(estados->tbDatos()->RecordCount(), 3);
    EXPECT_EQ(estados->headerValue(0)->text(), QStringLiteral("43512876 - MARTHA LUCIA RESTREPO"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(EmploymentContractsDemo, TheFormsOfAContractOpenFromTheListOnTheirDemoReplies)
{
    moduletest::DemoProgram demo({QStringLiteral("EmploymentContracts.bpl")}, {QStringLiteral("payroll")});
    ASSERT_TRUE(demo.signIn());
    StringList none;
    auto* list = dynamic_cast<CatalogListForm*>(demo.main->openForm(
        QStringLiteral("EMPLOYMENTCONTRACTS.BPL"), QStringLiteral("TfrmEmploymentContractsView"), false, &none, {}));
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    const struct {
        const char* action;
        const char* caption;
        int rows;
    } formas[] = {{"acAfiliaciones", "Afiliaciones Contrato", 4}, {"acCargos", "Histórico Cargos", 2},
                  {"acCesantias", "Retiros Cesantias", 2},         {"acDocumentos", "Documentos de Vinculación", 4},
                  {"acHistorico", "Historial del Empleado", 1}};
    for (const auto& f : formas) {
        ASSERT_TRUE(list->tvDatos->focusRecNo(1));
        list->acManager->updateNow();
        ASSERT_TRUE(fd::trigger(list, QLatin1String(f.action))) << f.action;
        fd::processEvents();
        auto* form = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
        ASSERT_NE(form, nullptr) << f.action << demo.messages.texts().join('\n').toStdString();
        EXPECT_EQ(form->Caption(), QString::fromUtf8(f.caption));
        EXPECT_EQ(form->tbDatos()->RecordCount(), f.rows) << f.action;
        form->Close(mrCancel);
        fd::processEvents();
    }
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
