// What a newcomer sees with scripts/run --standin: the company console opened from the
// ribbon against the demo replies.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/DemoReports.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(CompanyAdminDemo, TheCompanyConsoleOpensFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("CompanyAdmin.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(3342);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Administración Empresas"));
    fd::click(item);
    fd::processEvents();
    TfrmBase* form = demo.main->activeForm();
    ASSERT_NE(form, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(form->Caption(), QStringLiteral("Administración Empresas"));
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvDatos"));
    ASSERT_TRUE(grid);
    ASSERT_EQ(grid->DataSet()->RecordCount(), 5);
    EXPECT_TRUE(grid->columnByName(QStringLiteral("tvDatosContratoNro"))->Visible());
    EXPECT_TRUE(grid->columnByName(QStringLiteral("tvDatosIndAnexo"))->Visible());
    ASSERT_TRUE(grid->DataSet()->Locate(QStringLiteral("EmpresaId"), 1));
    EXPECT_EQ(grid->DataSet()->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// "Informe de Empresas" opens from the ribbon and lists the demo companies in a tab of its own.
TEST(CompanyAdminDemo, TheCompanyListingShowsTheDemoCompanies)
{
    moduletest::DemoProgram demo({QStringLiteral("CompanyAdmin.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(
        demo, {9476, "Informe de Empresas", "TfrmCompanyAdminVEmp", "TfrmCompanyAdminDato", 3}));
}

// "Actualizar Valor SAAS" opens from the ribbon; a run writes the demo companies raised.
TEST(CompanyAdminDemo, TheYearlyValueUpdateWritesTheCompaniesRaised)
{
    moduletest::DemoProgram demo({QStringLiteral("CompanyAdmin.bpl")}, {QStringLiteral("admin")});
    RecordingDesktopService desktop;
    DesktopService::setInstance(&desktop);
    ASSERT_TRUE(demo.signIn());
    auto* form = dynamic_cast<ProcessPanel*>(demo.openItem(9601, "Actualizar Valor SAAS"));
    ASSERT_NE(form, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_TRUE(form->run(0)) << demo.messages.texts().join('\n').toStdString();
    QFile f(form->lastRowsFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("4 - CLINICA NORTE S.A.S.:  "));
    EXPECT_EQ(desktop.opened.size(), 1);
    DesktopService::setInstance(nullptr);
}

// The company console opened from the ribbon, on the demo company of that id.
void openConsoleOn(moduletest::DemoProgram& demo, int AEmpresaId, TfrmBase*& AForm, GridView*& AGrid)
{
    ASSERT_TRUE(demo.signIn());
    AForm = demo.openItem(3342, "Administración Empresas");
    ASSERT_NE(AForm, nullptr) << demo.messages.texts().join('\n').toStdString();
    AGrid = fd::find<GridView>(AForm, QStringLiteral("tvDatos"));
    ASSERT_TRUE(AGrid->DataSet()->Locate(QStringLiteral("EmpresaId"), AEmpresaId));
    AGrid->focusRecNo(AGrid->DataSet()->RecNo());
    fd::find<ActionList>(AForm, QStringLiteral("acManager"))->updateNow();
}

// A backup of the first demo company: the path chosen goes to the server, whose reply
// shows under "Causal".
TEST(CompanyAdminDemo, ABackupOfADemoCompanyIsNotedOnItsRow)
{
    moduletest::DemoProgram demo({QStringLiteral("CompanyAdmin.bpl")}, {QStringLiteral("admin")});
    TfrmBase* form = nullptr;
    GridView* grid = nullptr;
    ASSERT_NO_FATAL_FAILURE(openConsoleOn(demo, 1, form, grid));
    demo.messages.answerFile(QStringLiteral("/srv/copias/demo.bak"));
    auto* backup = form->findChild<QAction*>(QStringLiteral("acBackup"));
    ASSERT_TRUE(backup);
    backup->trigger();
    EXPECT_EQ(grid->DataSet()->FieldByName(QStringLiteral("NombreEstd"))->AsString(), QStringLiteral("COPIA DE SEGURIDAD REALIZADA"));
    EXPECT_TRUE(demo.messages.messages().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// The companies by initial letter: every demo company under " Todas ", the one without a
// contract marked; inactivating one after the question turns its button into "Activar Empresa".
TEST(CompanyAdminDemo, TheLetterListInactivatesADemoCompany)
{
    moduletest::DemoProgram demo({QStringLiteral("CompanyAdmin.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = demo.openItem(9700, "Empresas por Inicial");
    ASSERT_NE(form, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvDatos"));
    ASSERT_EQ(grid->DataSet()->RecordCount(), 3);
    ASSERT_TRUE(grid->DataSet()->Locate(QStringLiteral("EmpresaId"), 7));
    grid->focusRecNo(grid->DataSet()->RecNo());
    fd::find<ActionList>(form, QStringLiteral("acManager"))->updateNow();
    demo.messages.answerDialog(mrYes);
    auto* inactivar = form->findChild<QAction*>(QStringLiteral("acInactivar"));
    ASSERT_TRUE(inactivar);
    ASSERT_TRUE(inactivar->isEnabled());
    inactivar->trigger();
    fd::processEvents();
    EXPECT_EQ(grid->DataSet()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("CE"));
    EXPECT_TRUE(demo.messages.messages().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// "Exportar / Importar Datos": every kind of demo record copied into another demo
// company; the log of the run is written and opened.
TEST(CompanyAdminDemo, TheDemoRecordsAreCopiedIntoAnotherCompany)
{
    moduletest::DemoProgram demo({QStringLiteral("CompanyAdmin.bpl")}, {QStringLiteral("admin")});
    RecordingDesktopService desktop;
    DesktopService::setInstance(&desktop);
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = demo.openItem(9701, "Exportar / Importar Datos");
    ASSERT_NE(form, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_EQ(form->objectName(), QStringLiteral("frmCompanyAdminExpr")) << demo.messages.texts().join(QLatin1Char(10)).toStdString();
    auto* empresa = fd::find<QComboBox>(form, QStringLiteral("cbEmpresaId"));
    ASSERT_GE(empresa->count(), 2);
    empresa->setCurrentIndex(1);
    fd::find<QLineEdit>(form, QStringLiteral("edUserId"))->setText(QStringLiteral("ADMIN"));
    for (const char* box : {"ckFacturas", "ckDocCont", "ckCompras", "ckTerceros", "ckProductos", "ckCuentas"})
        fd::find<QCheckBox>(form, QLatin1String(box))->setChecked(true);
    fd::click(fd::find<QPushButton>(form, QStringLiteral("btAceptar")));
    fd::processEvents();
    ASSERT_EQ(desktop.opened.size(), 1) << demo.messages.texts().join('\n').toStdString();
    QFile log(desktop.opened.first());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().startsWith("Facturas de Venta: Cargada(s): 2  Errados: 0\r\n\r\n"));
    EXPECT_TRUE(demo.messages.messages().isEmpty()) << demo.messages.texts().join('\n').toStdString();
    DesktopService::setInstance(nullptr);
}

// A demo company blocked from the console: the state form offers the demo causes of the
// state chosen, and the row takes the server's answer; its notes open in a tab.
TEST(CompanyAdminDemo, ADemoCompanyIsBlockedAndItsNotesListed)
{
    moduletest::DemoProgram demo({QStringLiteral("CompanyAdmin.bpl")}, {QStringLiteral("admin")});
    TfrmBase* form = nullptr;
    GridView* grid = nullptr;
    ASSERT_NO_FATAL_FAILURE(openConsoleOn(demo, 4, form, grid));
    int causes = -1;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* estado = fd::find<QComboBox>(modal, QStringLiteral("dbEstado"));
        auto* causa = fd::find<QComboBox>(modal, QStringLiteral("dbCausaEst"));
        estado->setCurrentIndex(estado->findText(QStringLiteral("Bloqueada")));
        causes = causa->count();
        causa->setCurrentIndex(0);
        fd::find<QPlainTextEdit>(modal, QStringLiteral("dbDescripcion"))->setPlainText(QStringLiteral("CARTERA VENCIDA"));
        fd::find<QPushButton>(modal, QStringLiteral("btAceptar"))->click();
    });
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acEstado")));
    fd::processEvents();
    EXPECT_EQ(causes, 2);
    ASSERT_TRUE(grid->DataSet()->Locate(QStringLiteral("EmpresaId"), 4));
    EXPECT_EQ(grid->DataSet()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("BL"));
    EXPECT_TRUE(demo.messages.messages().isEmpty()) << demo.messages.texts().join('\n').toStdString();

    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acDetalle")));
    fd::processEvents();
    TfrmBase* notes = demo.main->activeForm();
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->Caption(), QStringLiteral("Anotaciones Empresa"));
    EXPECT_EQ(fd::find<GridView>(notes, QStringLiteral("tvDatos"))->DataSet()->RecordCount(), 4);
}

// The mark of the demo company with files shows them under the list.
TEST(CompanyAdminDemo, TheFilesOfADemoCompanyShowUnderTheList)
{
    moduletest::DemoProgram demo({QStringLiteral("CompanyAdmin.bpl")}, {QStringLiteral("admin")});
    TfrmBase* form = nullptr;
    GridView* grid = nullptr;
    ASSERT_NO_FATAL_FAILURE(openConsoleOn(demo, 1, form, grid));
    ASSERT_TRUE(grid->OnCellDblClick);
    grid->OnCellDblClick(grid->columnByName(QStringLiteral("tvDatosIndAnexo")));
    fd::processEvents();
    EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("pnArchivos"))->isHidden());
    EXPECT_EQ(fd::find<GridView>(form, QStringLiteral("tvArchivos"))->DataSet()->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.messages().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// "Tienda en Línea" opens from the ribbon on the demo stores: the mark of the store with
// files shows them, a file attached to another store marks it, and the editor opens on a store.
TEST(CompanyAdminDemo, TheOnlineStoresOpenWithTheirFilesAndEditor)
{
    moduletest::DemoProgram demo({QStringLiteral("CompanyAdmin.bpl")}, {QStringLiteral("admin")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* form = demo.openItem(9960, "Tienda en Línea");
    ASSERT_NE(form, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* grid = fd::find<GridView>(form, QStringLiteral("tvDatos"));
    TClientDataSet* rows = grid->DataSet();
    ASSERT_EQ(rows->RecordCount(), 4);
    rows->First();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("NombreEmpr"))->AsString(), QStringLiteral("DROGUERIA VIRTUAL NORTE"));
    const auto focusStore = [&](int id) {
        ASSERT_TRUE(rows->Locate(QStringLiteral("TiendaId"), id));
        grid->focusRecNo(rows->RecNo());
        fd::find<ActionList>(form, QStringLiteral("acManager"))->updateNow();
    };
    focusStore(1);
    ASSERT_TRUE(grid->OnCellDblClick);
    grid->OnCellDblClick(grid->columnByName(QStringLiteral("tvDatosIndAnexo")));
    EXPECT_FALSE(fd::find<QWidget>(form, QStringLiteral("pnArchivos"))->isHidden());
    EXPECT_EQ(fd::find<GridView>(form, QStringLiteral("tvArchivo"))->DataSet()->RecordCount(), 2);

    focusStore(2);
    ASSERT_EQ(rows->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 0);
    const QString path = demo.folder.path() + QStringLiteral("/catalogo.pdf");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF catalogo");
    file.close();
    demo.messages.answerFile(path);
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acSoporte")));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);

    focusStore(1);
    QString nombre;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        nombre = fd::find<QLineEdit>(modal, QStringLiteral("dbNombreEmpr"))->text();
        fd::find<QPushButton>(modal, QStringLiteral("btCerrar"))->click();
    });
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_EQ(nombre, QStringLiteral("FARMACIA CENTRAL EN LINEA"));
    EXPECT_TRUE(demo.messages.messages().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
