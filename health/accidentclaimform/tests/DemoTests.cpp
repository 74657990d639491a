// What a newcomer sees with scripts/run --standin: the claims register opened from the
// ribbon against the demo replies, a traffic accident opened in the editor with its
// vehicles, drivers and transport, and the earthquake's pages closed; a claim's invoices;
// the ambulance transport claims.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

namespace accidentclaim_demo {

namespace fd = formdriver;

TEST(AccidentClaimFormDemo, TheRegisterOpensFromTheRibbonAndItsClaimsOpenInTheEditor)
{
    moduletest::DemoProgram demo({QStringLiteral("AccidentClaimForm.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(449);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("FURIPS"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Formulario FURIPS"));
    auto* grid = fd::find<GridView>(list, "tvDatos");
    ASSERT_EQ(grid->DataSet()->RecordCount(), 2);

    struct Case {
        int row;
        const char* secondDriver;   // the second driver's plate
        const char* ambulance;
        bool vehicles;              // the vehicle pages open
    };
    for (const Case c : {Case{0, "KLM456", "OSA123", true}, Case{1, "", "OSB991", false}}) {
        grid->selectionModel()->setCurrentIndex(grid->model()->index(c.row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list->findChild<ActionList*>("acManager")->updateNow();
        bool seen = false;
        fd::whenModal([&](QWidget* modal) {
            auto* editor = modal ? (qobject_cast<TfrmBase*>(modal) ? qobject_cast<TfrmBase*>(modal) : modal->findChild<TfrmBase*>()) : nullptr;
            ASSERT_TRUE(editor);
            seen = true;
            EXPECT_EQ(fd::find<QLineEdit>(editor, "PlacaVeh2")->text(), QString::fromLatin1(c.secondDriver));
            EXPECT_EQ(fd::find<QLineEdit>(editor, "PlacaAmbulanc")->text(), QString::fromLatin1(c.ambulance));
            EXPECT_EQ(fd::find<QWidget>(editor, "tsVehiculo")->isEnabled(), c.vehicles);
            fd::clickButton(editor, "btCancelar");
        });
        ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
        EXPECT_TRUE(seen) << c.row;
    }
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(AccidentClaimFormDemo, TheTransportRegisterOpensItsEditorAndPrintsOnlyAnActiveClaim)
{
    moduletest::DemoProgram demo({QStringLiteral("AccidentClaimForm.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(4491);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("FURTRAN"));
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Formulario FURTRAN"));
    auto* grid = fd::find<GridView>(list, "tvDatos");
    ASSERT_EQ(grid->DataSet()->RecordCount(), 2);
    auto* actions = list->findChild<ActionList*>("acManager");
    const auto focus = [&](int row) {
        grid->selectionModel()->setCurrentIndex(grid->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        actions->updateNow();
    };
    const auto modal = [](QWidget* w) {
        return w ? (qobject_cast<TfrmBase*>(w) ? qobject_cast<TfrmBase*>(w) : w->findChild<TfrmBase*>()) : nullptr;
    };

    // The editor is found among the module's forms though the register names another library.
    focus(0);
    QString conductor;
    fd::whenModal([&](QWidget* w) {
        TfrmBase* editor = modal(w);
        ASSERT_TRUE(editor);
        conductor = fd::find<QWidget>(editor, "lbNombreCond")->property("text").toString();
        fd::clickButton(editor, "btCancelar");
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    EXPECT_EQ(conductor, QStringLiteral("TRANSPORTES AMBULANCIAS DEL ORIENTE"));

    QString fecha;
    fd::whenModal([&](QWidget* w) {
        TfrmBase* print = modal(w);
        ASSERT_TRUE(print);
        fecha = fd::find<QWidget>(print, "lbFecha")->property("text").toString();
        fd::clickButton(print, "btCancelar");
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acImprimir")));
    EXPECT_EQ(fecha, QStringLiteral(" Del 03/11/2026"));

    focus(1);
    EXPECT_FALSE(fd::find<QAction>(list, "acImprimir")->isEnabled());
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(AccidentClaimFormDemo, AClaimsInvoicesOpenInTheRegistersTabWithTheirFilings)
{
    moduletest::DemoProgram demo({QStringLiteral("AccidentClaimForm.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(449);
    ASSERT_NE(item, nullptr);
    fd::click(item);
    fd::processEvents();
    auto* list = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr);
    auto* grid = fd::find<GridView>(list, "tvDatos");
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->findChild<ActionList*>("acManager")->updateNow();
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acFactura")));
    fd::processEvents();
    auto* hub = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(hub, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(hub->Caption(), QStringLiteral("FURIPS # 1"));
    auto* facturas = fd::find<GridView>(hub, "tvDetalle");
    ASSERT_EQ(facturas->DataSet()->RecordCount(), 2);
    // The second invoice carries the claim's one filing.
    facturas->selectionModel()->setCurrentIndex(facturas->model()->index(1, 0),
                                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    EXPECT_EQ(fd::find<GridView>(hub, "tvRadicado")->DataSet()->RecordCount(), 1);
    const auto modal = [](QWidget* w) {
        return w ? (qobject_cast<TfrmBase*>(w) ? qobject_cast<TfrmBase*>(w) : w->findChild<TfrmBase*>()) : nullptr;
    };
    auto* acciones = hub->findChild<ActionList*>("acManager");
    acciones->updateNow();

    // The filing opens with its accepted lines, and the picker with the invoice's lines.
    QString anterior;
    int lineas = 0;
    int items = 0;
    fd::whenModal([&](QWidget* w) {
        TfrmBase* editor = modal(w);
        ASSERT_TRUE(editor);
        anterior = fd::find<QLineEdit>(editor, "dbRadicaAnt")->text();
        lineas = fd::find<GridView>(editor, "tvRadicado")->DataSet()->RecordCount();
        fd::whenModal([&](QWidget* p) {
            TfrmBase* picker = modal(p);
            ASSERT_TRUE(picker);
            items = fd::find<GridView>(picker, "tvDetalle")->DataSet()->RecordCount();
            fd::clickButton(picker, "btCancelar");
        });
        fd::trigger(editor, QStringLiteral("acAgregar"));
        fd::clickButton(editor, "btCancelar");
    });
    ASSERT_TRUE(fd::trigger(hub, QStringLiteral("acEditarRd")));
    EXPECT_EQ(anterior, QStringLiteral("GL-2026-51"));
    EXPECT_EQ(lineas, 2);
    EXPECT_EQ(items, 3);

    // The referral shows the stored referral and admission.
    QString diagnostico;
    fd::whenModal([&](QWidget* w) {
        TfrmBase* referral = modal(w);
        ASSERT_TRUE(referral);
        diagnostico = fd::find<QWidget>(referral, "NomDiagnosticoPpal")->property("text").toString();
        fd::clickButton(referral, "btCancelar");
    });
    ASSERT_TRUE(fd::trigger(hub, QStringLiteral("acRemision")));
    EXPECT_EQ(diagnostico, QStringLiteral("FRACTURA DEL CUELLO DEL FEMUR"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace accidentclaim_demo
