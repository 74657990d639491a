// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the demo fixtures, "Registros de Pacientes" opened from the ribbon with the
// work place's admissions and an admission opened for modification; the episode hub of an
// admission with its recorded events docked one by one, and a new discharge order; the
// morbidity module's transfusion monitor docked from an emergency admission's transfusion
// event, the vital signs under their unit.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridDetail.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QToolBar>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(PatientAdmissionDemo, TheDeskListsTheWorkPlaceAndOpensTheRecord)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    {
        ASSERT_TRUE(demo.signIn());
        TfrmMain* main = demo.main.get();

        QToolButton* item = main->ribbon()->findItem(421);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QStringLiteral("Registros de Pacientes"));
        fd::click(item);
        fd::processEvents();
        TfrmBase* list = main->activeForm();
        ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QStringLiteral("Registros de Pacientes"));
        auto* rows = list->findChild<TClientDataSet*>(QStringLiteral("tbIngresos"));
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->RecordCount(), 6);
        EXPECT_EQ(fd::find<GridView>(list, QStringLiteral("tvIngreso"))->recordCount(), 6);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();

        // The first admission, opened for modification.
        ASSERT_TRUE(rows->Locate(QStringLiteral("IngresoId"), 1520));
        auto* actions = list->findChild<ActionList*>(QStringLiteral("acManager"));
        actions->updateNow();
        ASSERT_TRUE(fd::trigger(list, QStringLiteral("acModificar")));
        fd::processEvents();
        auto* record = main->findChild<TfrmBase*>(QStringLiteral("frmPatientAdmissionEdit"));
        ASSERT_NE(record, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(fd::find<QLineEdit>(record, QStringLiteral("dbHistoriaId"))->text(), QStringLiteral("1098765432"));
        EXPECT_EQ(record->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"))->RecordCount(), 1);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    }
}

// The form docked in a hub (the one its form area shows).
TfrmBase* dockedIn(TfrmBase* hub)
{
    auto* area = fd::find<QWidget>(hub, QStringLiteral("pcFormas"));
    for (TfrmBase* f : area->findChildren<TfrmBase*>())
        if (f->isVisibleTo(area))
            return f;
    return nullptr;
}

// "Registros de Pacientes" opened from the ribbon; its form, or nullptr.
TfrmBase* openDesk(TfrmMain* main)
{
    fd::click(main->ribbon()->findItem(421));
    fd::processEvents();
    return main->activeForm();
}

TEST(PatientAdmissionDemo, TheHubDocksTheEventsAndStartsTheDischarge)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    TfrmBase* list = openDesk(main);
    ASSERT_NE(list, nullptr);
    auto* rows = list->findChild<TClientDataSet*>(QStringLiteral("tbIngresos"));
    auto detail = [&](int ingresoId) -> TfrmBase* {
        main->activateWindow();
        EXPECT_TRUE(rows->Locate(QStringLiteral("IngresoId"), ingresoId));
        list->findChild<ActionList*>(QStringLiteral("acManager"))->updateNow();
        EXPECT_TRUE(fd::trigger(list, QStringLiteral("acDetalle")));
        fd::processEvents();
        TfrmBase* hub = main->activeForm();
        EXPECT_NE(hub, nullptr);
        return hub && hub->objectName() == QLatin1String("frmPatientAdmissionIngr") ? hub : nullptr;
    };

    // An admission waiting for its exit to be confirmed: its record, consultation and order.
    TfrmBase* hub = detail(1521);
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(hub->Caption(), QStringLiteral("Ingreso 1521"));
    auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
    QStringList opened;
    for (const char* caption : {"Registro Paciente", "Consulta Médica", "Historia Clínica", "Orden de Salida"}) {
        const QList<QTreeWidgetItem*> found = tree->findItems(QString::fromUtf8(caption), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << caption;
        tree->setCurrentItem(found.first());
        fd::pressKey(tree, Qt::Key_Return);
        fd::processEvents();
        TfrmBase* form = dockedIn(hub);
        ASSERT_NE(form, nullptr) << caption << messages.texts().join('\n').toStdString();
        opened << form->objectName();
    }
    EXPECT_EQ(opened, (QStringList{"frmPatientAdmissionEdit", "frmPatientAdmissionCons", "frmPatientAdmissionData",
                                   "frmPatientAdmissionSald"}));
    auto* actions = dockedIn(hub)->findChild<ActionList*>(QStringLiteral("acManager"));
    actions->updateNow();
    EXPECT_TRUE(actions->find(QStringLiteral("acConfirmar"))->isEnabled());
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();

    // An open admission: a new discharge order from the hub's bar, saved.
    hub->Close();
    fd::processEvents();
    hub = detail(1520);
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_NE(dockedIn(hub), nullptr);
    EXPECT_EQ(dockedIn(hub)->objectName(), QStringLiteral("frmPatientAdmissionEdit"));
    hub->findChild<ActionList*>(QStringLiteral("acManager"))->updateNow();
    ASSERT_TRUE(fd::trigger(hub, QStringLiteral("acOrdenSalida")));
    fd::processEvents();
    TfrmBase* order = main->activeForm();
    ASSERT_NE(order, nullptr);
    ASSERT_EQ(order->objectName(), QStringLiteral("frmPatientAdmissionSald")) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(fd::find<QLineEdit>(order, QStringLiteral("DiagnosticoSal"))->text(), QStringLiteral("I10X"));
    auto* condicion = fd::find<QComboBox>(order, QStringLiteral("CondicionSalida"));
    condicion->setCurrentIndex(0);
    fd::clickButton(order, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(main->activeForm(), hub);
}

// The hub's "Medicamentos" folder docks the medication record of the emergency admission:
// its two orders (one by batch) and the day's sheet with a dose given and one suspended.
TEST(PatientAdmissionDemo, TheHubOpensTheMedicationRecord)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1520);
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
    const QList<QTreeWidgetItem*> found = tree->findItems(QStringLiteral("Medicamentos"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->setCurrentItem(found.first());
    fd::pressKey(tree, Qt::Key_Return);
    fd::processEvents();
    TfrmBase* sheet = dockedIn(hub);
    ASSERT_NE(sheet, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(sheet->objectName(), QStringLiteral("frmPatientAdmissionMedc"));
    auto* orders = sheet->findChild<TClientDataSet*>(QStringLiteral("tbNovedad"));
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(orders->RecordCount(), 2);
    ASSERT_TRUE(orders->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, 1}));
    EXPECT_EQ(orders->FieldByName(QStringLiteral("DatoHor8"))->AsString(), QStringLiteral("O"));
    ASSERT_TRUE(orders->Locate(QStringLiteral("NovedadId;ItemId"), QVariantList{40, 2}));
    EXPECT_EQ(orders->FieldByName(QStringLiteral("DatoHor13"))->AsString(), QStringLiteral("X"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

// The management plans under the consultation of 1520: a plan of a medicine and a
// material, and a formula outside the benefit plan with its justification page.
TEST(PatientAdmissionDemo, TheHubShowsTheManagementPlans)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1520);
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
    const struct {
        const char* caption;
        int lines;
        bool noPos;
    } plans[] = {{"Plan de Manejo", 2, false}, {"Formula Médica", 1, true}};
    for (const auto& p : plans) {
        SCOPED_TRACE(p.caption);
        const QList<QTreeWidgetItem*> found =
            tree->findItems(QString::fromUtf8(p.caption), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1);
        tree->setCurrentItem(found.first());
        fd::pressKey(tree, Qt::Key_Return);
        fd::processEvents();
        TfrmBase* plan = dockedIn(hub);
        ASSERT_NE(plan, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(plan->objectName(), QStringLiteral("frmPatientAdmissionOrdn"));
        EXPECT_EQ(plan->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"))->RecordCount(), p.lines);
        EXPECT_EQ(plan->findChild<TabSheet*>(QStringLiteral("tsGeneralNoPos"))->TabVisible(), p.noPos);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    }
}

// A new outpatient admission: the patient's booked appointment chosen, its service priced
// as the first line, the line changed and removed, a line typed in the line editor, and
// the admission saved.
TEST(PatientAdmissionDemo, AnOutpatientAdmissionFromItsAppointmentWithItsServiceLines)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    TfrmBase* list = openDesk(main);
    ASSERT_NE(list, nullptr);
    list->findChild<ActionList*>(QStringLiteral("acManager"))->updateNow();
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    auto* record = main->findChild<TfrmBase*>(QStringLiteral("frmPatientAdmissionEdit"));
    ASSERT_NE(record, nullptr) << messages.texts().join('\n').toStdString();
    auto* lines = record->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"));
    auto* actions = record->findChild<ActionList*>(QStringLiteral("acManager"));

    QString chooser;
    fd::whenModal([&](QWidget* modal) {
        chooser = modal->windowTitle();
        fd::clickButton(modal, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(moduletest::enterValue(record, QStringLiteral("dbHistoriaId"), QStringLiteral("1098765432")), QString());
    fd::processEvents();
    EXPECT_EQ(chooser, QStringLiteral("Seleccionar Cita"));
    ASSERT_EQ(lines->RecordCount(), 1) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lines->FieldByName(QStringLiteral("ValorCGO"))->AsCurrency(), Currency::fromInt(4000));

    // The line changed, then removed: the patient and contract free again.
    actions->updateNow();
    fd::whenModal([&](QWidget* modal) {
        EXPECT_EQ(moduletest::enterValue(modal, QStringLiteral("dbCantidad"), 1), QString());
        fd::clickButton(modal, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(record, QStringLiteral("acEditar")));
    fd::processEvents();
    actions->updateNow();
    fd::whenModal([&](QWidget* modal) { fd::clickButton(modal, QStringLiteral("btAceptar")); });
    ASSERT_TRUE(fd::trigger(record, QStringLiteral("acEliminar")));
    fd::processEvents();
    EXPECT_EQ(lines->RecordCount(), 0);

    // A line typed in the editor, then the series ended.
    actions->updateNow();
    fd::whenModal([&](QWidget* modal) {
        EXPECT_EQ(moduletest::enterValue(modal, QStringLiteral("dbProcedimId"), QStringLiteral("890201")), QString());
        EXPECT_EQ(moduletest::enterValue(modal, QStringLiteral("dbMedicoId"), QStringLiteral("MED44")), QString());
        fd::clickButton(modal, QStringLiteral("btAceptar"));
        fd::clickButton(modal, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(fd::trigger(record, QStringLiteral("acNuevo")));
    fd::processEvents();
    ASSERT_EQ(lines->RecordCount(), 1) << messages.texts().join('\n').toStdString();
    fd::clickButton(record, QStringLiteral("btAceptar"));
    fd::processEvents();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

// The hub of the running outpatient consultation shows its orders and formats and its
// clock, and the patient's earlier admissions; the desk voids, invoices and frees a bed.
TEST(PatientAdmissionDemo, TheHubsMenusClockAndEarlierAdmissionsAndTheDesksActions)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    TfrmBase* hub = demo.openEpisodeHub(1520);
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    // The desk stays beneath the forms stacked on its tab.
    auto* list = main->findChild<TfrmBase*>(QStringLiteral("frmPatientAdmissionView"));
    ASSERT_NE(list, nullptr);
    auto* rows = list->findChild<TClientDataSet*>(QStringLiteral("tbIngresos"));
    auto* actions = list->findChild<ActionList*>(QStringLiteral("acManager"));
    auto* bar = fd::find<QToolBar>(fd::find<QWidget>(hub, QStringLiteral("pnHistoria")), QStringLiteral("bmAtencion"));
    QStringList shown;
    for (QAction* a : bar->actions())
        if (a->isVisible())
            if (QWidget* w = bar->widgetForAction(a))
                shown << w->objectName();
    EXPECT_EQ(shown, (QStringList{"btOrdenes", "btFormatos"}));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^0[5-9]':\\d\\d\"$"))
                    .match(fd::find<QLabel>(hub, QStringLiteral("lbTiempo"))->text())
                    .hasMatch())
        << fd::find<QLabel>(hub, QStringLiteral("lbTiempo"))->text().toStdString();

    hub->findChild<ActionList*>(QStringLiteral("acManager"))->updateNow();
    ASSERT_TRUE(fd::trigger(hub, QStringLiteral("acAtencionesAnt")));
    fd::processEvents();
    TfrmBase* earlier = main->activeForm();
    ASSERT_NE(earlier, nullptr);
    ASSERT_EQ(earlier->objectName(), QStringLiteral("frmPatientAdmissionHist")) << messages.texts().join('\n').toStdString();
    auto* combo = fd::find<QComboBox>(earlier, QStringLiteral("cbAtencion"));
    EXPECT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->currentText(), QStringLiteral("URGENCIAS DEL  16/03/2023 (MEDICINA GENERAL)"));
    ASSERT_NE(dockedIn(earlier), nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(dockedIn(earlier)->objectName(), QStringLiteral("frmPatientAdmissionCons"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();

    auto act = [&](int ingresoId, const char* action) {
        main->activateWindow();
        EXPECT_TRUE(rows->Locate(QStringLiteral("IngresoId"), ingresoId));
        actions->updateNow();
        messages.answerDialog(mrYes);
        EXPECT_TRUE(fd::trigger(list, QString::fromLatin1(action))) << action;
        fd::processEvents();
        EXPECT_TRUE(rows->Locate(QStringLiteral("IngresoId"), ingresoId));
    };
    act(1520, "acGenerarFactura");
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Documento"))->AsString(), QStringLiteral("10460"));
    messages.clear();   // the payment form belongs to the invoicing module
    act(1521, "acLiberarCama");
    EXPECT_EQ(rows->FieldByName(QStringLiteral("CamaId"))->AsInteger(), 0);
    act(1520, "acAnular");
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AN"));
    EXPECT_EQ(messages.texts(), (QStringList{"Confirma que desea Liberar la Cama C-101 ?",
                                             "Confirma Anular el Ingreso 1520 del paciente LUISA FERNANDA ROJAS DIAZ?"}));
}

// A closed admission's evolutions: the list grouped by kind, and each recorded note and
// the referral docked read-only from the hub's tree.
TEST(PatientAdmissionDemo, TheEvolutionsInterConsultationAndReferralOfAnEpisode)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1518);
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
    auto choose = [&](const char* caption, int nth = 0) -> TfrmBase* {
        const QList<QTreeWidgetItem*> found =
            tree->findItems(QString::fromUtf8(caption), Qt::MatchExactly | Qt::MatchRecursive);
        if (found.size() <= nth)
            return nullptr;
        tree->setCurrentItem(found[nth]);
        fd::pressKey(tree, Qt::Key_Return);
        fd::processEvents();
        return dockedIn(hub);
    };
    TfrmBase* list = choose("Evoluciones Médicas");
    ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->objectName(), QStringLiteral("frmPatientAdmissionEvls"));
    EXPECT_EQ(fd::find<GridView>(list, QStringLiteral("tvEvolucion"))->recordCount(), 3);
    QStringList opened;
    for (const auto& [caption, nth] : {std::pair{"Medicina interna", 0}, std::pair{"Medicina general", 0},
                                       std::pair{"Inter-Consulta", 0}, std::pair{"Referencia", 0}}) {
        TfrmBase* form = choose(caption, nth);
        ASSERT_NE(form, nullptr) << caption << messages.texts().join('\n').toStdString();
        opened << form->objectName();
    }
    EXPECT_EQ(opened, (QStringList{"frmPatientAdmissionEvol", "frmPatientAdmissionEvol", "frmPatientAdmissionICns",
                                   "frmPatientAdmissionRefr"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}

TEST(PatientAdmissionDemo, TheTransfusionEventDocksTheMorbidityModulesMonitor)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl"), QStringLiteral("MorbidityForms.bpl")},
                                 {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmBase* hub = demo.openEpisodeHub(1523);
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    // The event under the folder of the admission's transfusions.
    auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
    QTreeWidgetItem* evento = nullptr;
    for (QTreeWidgetItem* item : tree->findItems(QStringLiteral("Monitoreo Transfusional"), Qt::MatchExactly | Qt::MatchRecursive))
        if (item->parent() && item->parent()->text(0) == QLatin1String("Transfusiones Sanguineas"))
            evento = item;
    ASSERT_NE(evento, nullptr);
    tree->setCurrentItem(evento);
    fd::pressKey(tree, Qt::Key_Return);
    fd::processEvents();
    auto* monitor = hub->findChild<TfrmBase*>(QStringLiteral("frmMorbidityFormsTrsSg"));
    ASSERT_NE(monitor, nullptr) << messages.texts().join('\n').toStdString();
    QStringList cargas;
    for (const auto& r : demo.server.requests())
        if (r.classMethod() == QLatin1String("THospital.getAdmonPlanTransfDet"))
            cargas << r.paramLines().join(',');
    EXPECT_EQ(cargas, QStringList{"IngresoId=1523"});
    auto* lines = fd::find<GridView>(monitor, QStringLiteral("tvOrden"));
    TClientDataSet* registro = lines->DataSet();
    ASSERT_EQ(registro->RecordCount(), 2);
    // The unit in transfusion opened: its two vital signs, before and during it.
    ASSERT_TRUE(registro->Locate(QStringLiteral("ReservId;ComponenTrsId;ItemId"), QVariantList{5, 3, 2}));
    const int unidad = registro->RecNo() - 1;
    lines->setDetailExpanded(unidad, true);
    EXPECT_TRUE(lines->isDetailExpanded(unidad));
    GridDetailLevel* signos = lines->detailLevel();
    ASSERT_NE(signos, nullptr);
    const std::vector<int> filas = signos->rowsOf(unidad);
    ASSERT_EQ(filas.size(), 2u);
    EXPECT_EQ(signos->cellText(filas[0], signos->columnByName(QStringLiteral("tvDetalleNombreTm"))), QStringLiteral("PRE TRANSFUSION"));
    EXPECT_EQ(signos->cellText(filas[1], signos->columnByName(QStringLiteral("tvDetalleNombreTm"))),
              QStringLiteral("DURANTE LA TRANSFUSION"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace

// The emergency admission closed with its epicrisis: the hub docks its triage, its
// paraclinical results and its epicrisis, and lists the plan's two tests and its
// surgical act; a new arrival's record opens its triage.
TEST(PatientAdmissionDemo, TheEmergencyAdmissionsTriageResultsWorklistsAndEpicrisis)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientAdmission.bpl")}, {QStringLiteral("health")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();
    TfrmBase* hub = demo.openEpisodeHub(1522);
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    auto* tree = fd::find<QTreeWidget>(hub, QStringLiteral("tvHistoria"));
    const struct {
        const char* node;
        const char* form;
    } nodes[] = {
        {"Atención Triage", "frmPatientAdmissionTrig"},
        {"Paraclínicos", "frmPatientAdmissionPCli"},
        {"Epicrisis", "frmPatientAdmissionEpic"},
        {"Ayudas Diagnósticas", "frmPatientAdmissionAydx"},
        {"Actos Quirúrgicos", "frmPatientAdmissionAydx"},
    };
    for (const auto& n : nodes) {
        const QList<QTreeWidgetItem*> found = tree->findItems(QString::fromUtf8(n.node), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(found.size(), 1) << n.node;
        tree->setCurrentItem(found.first());
        fd::pressKey(tree, Qt::Key_Return);
        fd::processEvents();
        TfrmBase* form = dockedIn(hub);
        ASSERT_NE(form, nullptr) << n.node << messages.texts().join('\n').toStdString();
        EXPECT_EQ(form->objectName(), QString::fromLatin1(n.form)) << n.node;
        if (QString::fromLatin1(n.node) == QLatin1String("Ayudas Diagnósticas"))
            EXPECT_EQ(form->findChild<TClientDataSet*>(QStringLiteral("tbNovedad"))->RecordCount(), 2);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();

    // A new arrival: her record, docked in her hub, opens a new triage from its link.
    hub->Close();
    fd::processEvents();
    hub = demo.openEpisodeHub(1523);
    ASSERT_NE(hub, nullptr) << messages.texts().join('\n').toStdString();
    TfrmBase* record = dockedIn(hub);
    ASSERT_NE(record, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(record->objectName(), QStringLiteral("frmPatientAdmissionEdit"));
    auto* link = fd::find<QWidget>(record, QStringLiteral("lbTriage"));
    ASSERT_FALSE(link->isHidden());
    fd::click(link);
    fd::processEvents();
    TfrmBase* triage = main->findChild<TfrmBase*>(QStringLiteral("frmPatientAdmissionTrig"));
    ASSERT_NE(triage, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
}
