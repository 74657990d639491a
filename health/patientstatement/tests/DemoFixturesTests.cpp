// What a newcomer sees with scripts/run --standin: the account statement of admission 55
// opened from the ribbon, its surgical act with its procedures, and a charge moved to
// another contract; the same admission's dispensed items, informed consent, fall-risk
// assessment and pharmacy requests from the items beside it.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/EditorDriving.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

namespace {

namespace fd = formdriver;

TEST(PatientStatementDemo, TheStatementOpensFromTheRibbonAndMovesAChargeToAnotherContract)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientStatement.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    QToolButton* item = main->ribbon()->findItem(460);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Estado de Cuenta"));
    fd::click(item);
    fd::processEvents();
    TfrmBase* statement = main->activeForm();
    ASSERT_NE(statement, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(statement->Caption(), QStringLiteral("Estado Cuenta # 55"));
    auto* rows = fd::find<TClientDataSet>(statement, QStringLiteral("tbDetalle"));
    EXPECT_EQ(rows->RecordCount(), 5);
    auto* grid = fd::find<GridView>(statement, QStringLiteral("tvDetalle"));
    grid->selectionModel()->setCurrentIndex(grid->model()->index(1, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
    EXPECT_TRUE(fd::find<TabSheet>(statement, QStringLiteral("tsActoQx"))->TabVisible());
    EXPECT_EQ(fd::find<GridView>(statement, QStringLiteral("tvDetalleQx"))->recordCount(), 3);
    EXPECT_EQ(fd::find<GridView>(statement, QStringLiteral("tvDespacho"))->recordCount(), 2);

    // The stay moved to the capitation contract.
    grid->selectionModel()->setCurrentIndex(grid->model()->index(0, 0),
                                            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    fd::processEvents();
    fd::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmBase*>(modal);
        if (!dialog && modal)
            dialog = modal->findChild<TfrmBase*>(QStringLiteral("frmPatientStatementCont"));
        ASSERT_NE(dialog, nullptr);
        fd::clickButton(dialog, QStringLiteral("btAceptar"));
    });
    fd::find<ActionList>(statement, QStringLiteral("acManager"))->updateNow();
    ASSERT_TRUE(fd::trigger(statement, QStringLiteral("acContrato")));
    fd::processEvents();
    ASSERT_TRUE(rows->Locate(QStringLiteral("RegistroId"), 1));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("ContratoNro"))->AsString(), QStringLiteral("C-20"));
    // The stay edited through the item editor, saved with three days.
    fd::whenModal([&](QWidget* modal) {
        auto* editor = qobject_cast<TfrmBase*>(modal);
        if (!editor && modal)
            editor = modal->findChild<TfrmBase*>(QStringLiteral("frmPatientStatementProd"));
        ASSERT_NE(editor, nullptr);
        fd::clickButton(editor, QStringLiteral("btAceptar"));
        // A refused save leaves it open: it is closed so that the demo goes on.
        if (editor->isVisible())
            editor->Close(mrCancel);
    });
    fd::find<ActionList>(statement, QStringLiteral("acManager"))->updateNow();
    ASSERT_TRUE(fd::trigger(statement, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_EQ(rows->FieldByName(QStringLiteral("RegistroId"))->AsInteger(), 1);
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Cantidad"))->AsFloat(), 3.0);

    // Other tests of this program may have left their doubles of other modules' forms
    // registered; the notice of the module taking those names over is not the demo's.
    QStringList shown = messages.texts();
    shown.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("La clase ")); });
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

// A pharmacy request opened modally from its ribbon item: filled, accepted; true when it
// closed with the request made.
bool request(moduletest::DemoProgram& demo, int item, const char* dialogName, const std::function<void(TfrmBase&)>& fill)
{
    bool made = false;
    fd::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmBase*>(modal);
        if (!dialog && modal)
            dialog = modal->findChild<TfrmBase*>(QString::fromLatin1(dialogName));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->objectName(), QString::fromLatin1(dialogName));
        fill(*dialog);
        fd::clickButton(dialog, QStringLiteral("btAceptar"));
        made = !dialog->isVisible();
        if (!made)
            dialog->Close(mrCancel);
    });
    fd::click(demo.main->ribbon()->findItem(item));
    fd::processEvents();
    return made;
}

TEST(PatientStatementDemo, TheAdmissionsDispensedItemsConsentFallRiskAndPharmacyRequestsOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientStatement.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());

    TfrmBase* movt = demo.openItem(461, "Facturado y Consumido");
    ASSERT_NE(movt, nullptr) << demo.shownTexts();
    EXPECT_EQ(movt->Caption(), QStringLiteral("Estado Cuenta # 55"));
    EXPECT_EQ(fd::find<GridView>(movt, QStringLiteral("tvDespacho"))->recordCount(), 3);

    TfrmBase* cinf = demo.openItem(462, "Consentimiento Informado");
    ASSERT_NE(cinf, nullptr) << demo.shownTexts();
    EXPECT_EQ(fd::find<QLabel>(cinf, QStringLiteral("lbFormato"))->text(), QString::fromUtf8("Consentimiento cirugía"));
    EXPECT_NE(cinf->findChild<DateEdit*>(QStringLiteral("DatoInf2")), nullptr);
    EXPECT_NE(cinf->findChild<CalcEdit*>(QStringLiteral("DatoInf3")), nullptr);

    TfrmBase* ries = demo.openItem(463, "Valoración Riesgo Caídas");
    ASSERT_NE(ries, nullptr) << demo.shownTexts();
    EXPECT_TRUE(fd::find<QLabel>(ries, QStringLiteral("lbPaciente"))->text().startsWith(QStringLiteral("ANA PEREZ GOMEZ (CC-52123456)")));
    fd::find<RadioGroup>(ries, QStringLiteral("CaidasPrevia"))->button(0)->click();
    EXPECT_EQ(fd::find<QLabel>(ries, QStringLiteral("lbtotal"))->text(), QStringLiteral("1"));
    fd::clickButton(ries, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_EQ(demo.server.requests().last().classMethod(), QStringLiteral("THospital.guardarNovedadForm"));

    // The medicines of the latest plan, one of them asked for.
    EXPECT_TRUE(request(demo, 464, "frmPatientStatementSolF", [](TfrmBase& dialog) {
        auto* lines = fd::find<TClientDataSet>(&dialog, QStringLiteral("tbDetalle"));
        EXPECT_EQ(lines->RecordCount(), 2);
        lines->First();
        lines->Edit();
        lines->FieldByName(QStringLiteral("CantidadReq"))->SetAsInteger(1);
        lines->Post();
    })) << demo.shownTexts();
    // A material typed by its code, with its balance. (The code's look-up goes on its own
    // connection and thread, so it may reach the server after the request.)
    const auto requestsMade = [&demo] {
        const QList<StandInRequest> all = demo.server.requests();
        return std::count_if(all.begin(), all.end(), [](const StandInRequest& r) {
            return r.classMethod() == QStringLiteral("THospital.GenerarSolicitudInv");
        });
    };
    const auto before = requestsMade();
    EXPECT_TRUE(request(demo, 465, "frmPatientStatementSolM", [](TfrmBase& dialog) {
        EXPECT_EQ(moduletest::typeAndLeave(&dialog, QStringLiteral("dbCodigoProc"), QStringLiteral("19920105")), QString());
        EXPECT_EQ(fd::find<QLabel>(&dialog, QStringLiteral("lbSaldo"))->text(), QStringLiteral("40.00 UND"));
        fd::find<CalcEdit>(&dialog, QStringLiteral("dbCantidad"))->setValue(2);
        fd::clickButton(&dialog, QStringLiteral("btAgregar"));
    })) << demo.shownTexts();
    EXPECT_EQ(requestsMade(), before + 1);

    QStringList shown = demo.messages.texts();
    shown.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("La clase ")); });
    EXPECT_TRUE(shown.isEmpty()) << shown.join('\n').toStdString();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
