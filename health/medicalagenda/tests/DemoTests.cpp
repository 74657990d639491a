// What a newcomer sees with scripts/run --standin: the booking board opened from the
// ribbon against the demo replies, a specialty chosen, its slots grouped by professional
// in their states' styles, a free slot booked through the booking form, released with a
// cause and booked again, another one blocked, and a patient checked with the insurer.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/HolidayCalendar.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"
#include "testing/moduletest/FormDrivingFixture.h"

#include <QItemSelectionModel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(MedicalAgendaDemo, TheBoardOpensFromTheRibbonShowsASpecialtysSlotsBooksReleasesAndRebooksOneAndBlocksAnother)
{
    moduletest::DemoProgram demo({QStringLiteral("MedicalAgenda.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(450);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Asignación Citas Médicas"));
    fd::click(item);
    fd::processEvents();
    auto* board = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(board, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(board->Caption(), QStringLiteral("Asignación Citas Médicas"));
    auto* sede = fd::find<ImageComboBox>(board, "cbSede");
    EXPECT_EQ(sede->currentText(), QStringLiteral("SEDE PRINCIPAL"));
    auto* especialidad = fd::find<ImageComboBox>(board, "cbEspecialId");
    ASSERT_EQ(especialidad->count(), 3);   // all, general medicine, paediatrics
    auto* grid = fd::find<GridView>(board, "tvDatos");
    EXPECT_EQ(grid->recordCount(), 0);

    especialidad->setItemIndex(1);
    fd::processEvents();
    ASSERT_EQ(grid->recordCount(), 10) << demo.messages.texts().join('\n').toStdString();
    EXPECT_TRUE(fd::find<DateNavigator>(board, "clFecha")->isMarked(QDate(2024, 3, 20)));
    TClientDataSet* rows = grid->DataSet();
    ASSERT_TRUE(rows->Locate("CitaId", 5002));
    QString group;
    grid->OnGetGroupText(grid->columnByName("tvDatosPersonalId"), GridRecord(grid, rows->RecNo() - 1), group);
    EXPECT_EQ(group, QStringLiteral("CARLOS PEREZ - (MEDICINA GENERAL)"));
    EXPECT_EQ(rows->FieldByName("EdadMin")->AsString(), QStringLiteral("38A 6M"));

    const auto focus = [&](int citaId) {
        ASSERT_TRUE(rows->Locate("CitaId", citaId));
        const QModelIndex at = grid->indexOf(rows->RecNo() - 1, grid->columnByName("tvDatosNombreBen"));
        grid->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        board->findChild<ActionList*>("acManager")->updateNow();
    };
    // The free slot of 08:40 booked for a patient through the booking form.
    const auto reservar = [&] {
        focus(5003);
        fd::whenModal([&](QWidget* modal) {
            ASSERT_TRUE(modal);
            auto* cita = modal->findChild<TfrmBase*>();
            ASSERT_TRUE(cita);
            EXPECT_EQ(cita->Caption(), QStringLiteral("Asignar Cita Médica"));
            EXPECT_EQ(moduletest::enterValue(cita, QStringLiteral("dbBeneficiId"), QStringLiteral("1098765")), QString());
            EXPECT_EQ(fd::find<ImageComboBox>(cita, "dbContratoId")->count(), 2);
            EXPECT_EQ(moduletest::enterValue(cita, QStringLiteral("dbCanal"), QStringLiteral("1")), QString());
            fd::clickButton(cita, QStringLiteral("btAceptar"));
        });
        ASSERT_TRUE(fd::trigger(board, QStringLiteral("acAsignar")));
        fd::processEvents();
        ASSERT_TRUE(rows->Locate("CitaId", 5003));
        EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("BN"));
    };
    reservar();
    EXPECT_EQ(rows->FieldByName("NombreBen")->AsString(), QStringLiteral("LUISA FERNANDA ROJAS"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();

    // The appointment released with a cause and booked again.
    focus(5003);
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* anul = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(anul);
        EXPECT_EQ(anul->Caption(), QStringLiteral("Liberar Cita"));
        fd::find<Memo>(anul, "edCausaAnul")->setText(QStringLiteral("LA PACIENTE PIDIÓ OTRO DÍA"));
        EXPECT_EQ(moduletest::enterValue(anul, QStringLiteral("edCausaest"), QStringLiteral("PAC")), QString());
        fd::clickButton(anul, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(board, QStringLiteral("acLiberar")));
    fd::processEvents();
    ASSERT_TRUE(rows->Locate("CitaId", 5003));
    EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("AC"));
    reservar();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();

    // Another free slot blocked.
    focus(5005);
    demo.messages.answerDialog(mrYes);
    ASSERT_TRUE(fd::trigger(board, QStringLiteral("acBloquear")));
    ASSERT_TRUE(rows->Locate("CitaId", 5005));
    EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("BL"));
    EXPECT_EQ(rows->FieldByName("NombreUsr")->AsString(), QStringLiteral("ANA PEREZ"));
    EXPECT_EQ(demo.messages.texts(), QStringList{"Confirma bloquear la Cita Seleccionada? "});

    // The booked teleconsultation's patient checked with the insurer.
    focus(5002);
    ASSERT_TRUE(fd::trigger(board, QStringLiteral("acVerificar")));
    ASSERT_TRUE(rows->Locate("CitaId", 5002));
    EXPECT_EQ(rows->FieldByName("Descripcion")->AsString(), QStringLiteral("USUARIO ACTIVO EN SANITAS"));
}

} // namespace

namespace {

TEST(MedicalAgendaDemo, TheAgendaDefinitionsOpenFromTheMenuAndOneIsEditedAndCopied)
{
    moduletest::DemoProgram demo({QStringLiteral("MedicalAgenda.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = demo.openItem(4052, "Agendas");
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->Caption(), QStringLiteral("Programación Agenda"));
    auto* grid = fd::find<GridView>(list, "tvDatos");
    ASSERT_EQ(grid->recordCount(), 3) << demo.shownTexts();

    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* edit = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->Caption(), QStringLiteral("Agenda"));
        EXPECT_TRUE(fd::find<HolidayCalendar>(edit, "clFestivos")->isHoliday(QDate(2024, 3, 5)));
        EXPECT_EQ(fd::find<CheckListBox>(edit, "clServicios")->checkedCodes(), QStringList{"6"});
        fd::clickButton(edit, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();

    // A copy for another professional is a new definition the list appends.
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* edit = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->Caption(), QStringLiteral("Copiar Agenda como..."));
        EXPECT_EQ(moduletest::enterValue(edit, QStringLiteral("dbCodigoUsr"), QStringLiteral("LDIAZ")), QString());
        fd::clickButton(edit, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acDuplicar")));
    fd::processEvents();
    EXPECT_EQ(grid->recordCount(), 4) << demo.shownTexts();
}

TEST(MedicalAgendaDemo, TheWaitingListOpensFromTheMenuAnEntryIsEditedAndBooked)
{
    moduletest::DemoProgram demo({QStringLiteral("MedicalAgenda.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = demo.openItem(4053, "Lista de Espera");
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->Caption(), QStringLiteral("Lista de Espera"));
    auto* grid = fd::find<GridView>(list, "tvDatos");
    ASSERT_EQ(grid->recordCount(), 3) << demo.shownTexts();
    TClientDataSet* rows = grid->DataSet();
    const auto focus = [&](int registroId) {
        ASSERT_TRUE(rows->Locate("RegistroId", registroId));
        const QModelIndex at = grid->indexOf(rows->RecNo() - 1, grid->columnByName("tvDatosNombreBen"));
        grid->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list->findChild<ActionList*>("acManager")->updateNow();
    };
    // The booked entry is closed to changes; the waiting one opens.
    focus(6);
    EXPECT_FALSE(list->findChild<Action*>("acEditar")->isEnabled());
    focus(7);
    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* edit = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->Caption(), QStringLiteral("Paciente en Lista de Espera"));
        EXPECT_EQ(fd::find<GridView>(edit, "tvServicio")->recordCount(), 1);
        fd::clickButton(edit, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(grid->recordCount(), 3);
}

TEST(MedicalAgendaDemo, TheSurgeryAgendaOpensFromTheMenuAndABookingIsEdited)
{
    moduletest::DemoProgram demo({QStringLiteral("MedicalAgenda.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* agenda = demo.openItem(4054, "Agenda de Cirugía");
    ASSERT_NE(agenda, nullptr) << demo.shownTexts();
    EXPECT_EQ(agenda->Caption(), QStringLiteral("Agenda Cirugía"));
    auto* salas = fd::find<ImageComboBox>(agenda, "cbSala");
    ASSERT_EQ(salas->count(), 3) << demo.shownTexts();
    auto* grid = fd::find<GridView>(agenda, "tvDatos");
    ASSERT_EQ(grid->recordCount(), 3) << demo.shownTexts();
    TClientDataSet* rows = grid->DataSet();
    ASSERT_TRUE(rows->Locate("AgendaQxId", 301));
    const QModelIndex at = grid->indexOf(rows->RecNo() - 1, grid->columnByName("tvDatosNombreBen"));
    grid->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    agenda->findChild<ActionList*>("acManager")->updateNow();

    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        auto* edit = modal->findChild<TfrmBase*>();
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->Caption(), QStringLiteral("Asignar Quirófano"));
        EXPECT_EQ(fd::find<Label>(edit, "lbNombreUsr")->text(), QStringLiteral("CARLOS PEREZ"));
        fd::clickButton(edit, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(agenda, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_EQ(grid->recordCount(), 3);
}

} // namespace
