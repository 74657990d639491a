// What a newcomer sees with scripts/run --standin: the episode hub of the emergency
// admission 1523 docking its transfusion monitor from the "Transfusiones Sanguineas"
// folder, with two requests, their units and vital signs, and a unit started; and its
// reservations and transfusion requests docked from their folders, one opened to modify.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

std::string texts(const RecordingMessageService& messages) { return messages.texts().join('\n').toStdString(); }

TEST(TransfusionFormsDemo, TheHubDocksTheMonitorAndAUnitStarts)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl"), QStringLiteral("TransfusionForms.bpl")},
                                 {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1523);
    ASSERT_NE(hub, nullptr) << texts(messages);
    auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
    QTreeWidgetItem* folder = nullptr;
    for (QTreeWidgetItem* item : tree->findItems(QStringLiteral("Transfusiones Sanguineas"), Qt::MatchExactly | Qt::MatchRecursive))
        if (item->parent())
            folder = item;
    ASSERT_NE(folder, nullptr);
    tree->setCurrentItem(folder);
    fd::pressKey(tree, Qt::Key_Return);
    fd::processEvents();
    auto* monitor = hub->findChild<TfrmBase*>(QStringLiteral("frmTransfusionFormsTranView"));
    ASSERT_NE(monitor, nullptr) << texts(messages);
    EXPECT_EQ(monitor->findChild<TClientDataSet*>(QStringLiteral("tbRegistro"))->RecordCount(), 3);
    auto* lines = fd::find<GridView>(monitor, QStringLiteral("tvOrden"));
    ASSERT_EQ(lines->model()->rowCount(), 2);
    EXPECT_EQ(fd::find<GridView>(monitor, QStringLiteral("tvUnidades"))->recordCount(), 2);

    // The platelets' unit not started yet: started now.
    const QModelIndex plaquetas = lines->model()->index(0, 0);
    for (const QModelIndex& row : {plaquetas, lines->model()->index(0, 0, plaquetas)}) {
        lines->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        fd::processEvents();
    }
    monitor->findChild<ActionList*>()->updateNow();
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* dialog = modal->findChild<TfrmBase*>(QStringLiteral("frmTransfusionFormsTranInic"));
        ASSERT_NE(dialog, nullptr);
        fd::clickButton(dialog, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(monitor, QStringLiteral("acIniciar"))) << texts(messages);
    fd::processEvents();
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("TTransfusiones.IniciaTransfusion"));
    TClientDataSet* registro = monitor->findChild<TClientDataSet*>(QStringLiteral("tbRegistro"));
    ASSERT_TRUE(registro->Locate(QStringLiteral("SolicitaId;ComponentId;ItemId"), QVariantList{12, 3, 1}));
    EXPECT_EQ(registro->FieldByName(QStringLiteral("NombreEstd"))->AsString(), QStringLiteral("En Transfusión"));
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

// Docks the form of the hub's folder of that caption.
TfrmBase* dockFolder(TfrmBase* hub, const QString& caption, const char* objectName)
{
    auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
    for (QTreeWidgetItem* item : tree->findItems(caption, Qt::MatchExactly | Qt::MatchRecursive)) {
        tree->setCurrentItem(item);
        fd::pressKey(tree, Qt::Key_Return);
        fd::processEvents();
        break;
    }
    return hub->findChild<TfrmBase*>(QLatin1String(objectName));
}

TEST(TransfusionFormsDemo, TheHubDocksTheRequestListsAndARequestOpensWithItsComponents)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl"), QStringLiteral("TransfusionForms.bpl")},
                                 {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1523);
    ASSERT_NE(hub, nullptr) << texts(messages);
    TfrmBase* reservas = dockFolder(hub, QStringLiteral("Solicitud Reservas"), "frmTransfusionFormsResrView");
    ASSERT_NE(reservas, nullptr) << texts(messages);
    EXPECT_EQ(fd::find<GridView>(reservas, QStringLiteral("tvDatos"))->recordCount(), 2);

    TfrmBase* solicitudes = dockFolder(hub, QStringLiteral("Solicitud Transfusión"), "frmTransfusionFormsSolcView");
    ASSERT_NE(solicitudes, nullptr) << texts(messages);
    TClientDataSet* filas = fd::find<GridView>(solicitudes, QStringLiteral("tvDatos"))->DataSet();
    ASSERT_TRUE(filas->Locate(QStringLiteral("SolicitaId"), 40));
    solicitudes->findChild<ActionList*>(QStringLiteral("acManager"))->updateNow();
    int componentes = -1;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* editor = modal->findChild<TfrmBase*>(QStringLiteral("frmTransfusionFormsSolcEdit"));
        ASSERT_NE(editor, nullptr);
        componentes = fd::find<GridView>(editor, QStringLiteral("tvDetalle"))->recordCount();
        editor->Close();
    });
    ASSERT_TRUE(fd::trigger(solicitudes, QStringLiteral("acEditar"))) << texts(messages);
    fd::processEvents();
    EXPECT_EQ(componentes, 2);
    EXPECT_TRUE(messages.texts().isEmpty()) << texts(messages);
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
