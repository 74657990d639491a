// What a newcomer sees with scripts/run --standin: the treatments desk opened from the
// ribbon against the demo replies, the detail of the open dental treatment in its own
// tab, its finishing, and the finished-treatments report shown as data.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

Action* ready(TfrmBase* form, const char* name)
{
    auto* a = form->findChild<Action*>(QLatin1String(name));
    if (a)
        a->update();
    return a && a->isEnabled() ? a : nullptr;
}

TEST(MedicalTreatmentsDemo, TheDeskOpensFromTheRibbonWithTheDetailAndTheFinishingOfItsTreatments)
{
    moduletest::DemoProgram demo({QStringLiteral("MedicalTreatments.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = demo.openItem(9511, "Tratamientos");
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->Caption(), QStringLiteral("Tratamientos"));
    TClientDataSet* rows = fd::find<GridView>(list, "tvDatos")->DataSet();
    ASSERT_EQ(rows->RecordCount(), 3);

    // The open treatment is finished with a reason; its row shows the new state.
    ASSERT_TRUE(rows->Locate(QStringLiteral("TratamId"), 9));
    fd::whenModal([&](QWidget* modal) {
        auto* dialog = modal ? modal->findChild<TfrmBase*>() : nullptr;
        if (!dialog && modal)
            dialog = qobject_cast<TfrmBase*>(modal);
        ASSERT_NE(dialog, nullptr);
        auto* causa = fd::find<ImageComboBox>(dialog, "cbCausaEst");
        ASSERT_EQ(causa->Items().Count(), 3);
        causa->setItemIndex(0);
        fd::clickButton(dialog, QStringLiteral("btAceptar"));
    });
    Action* finalizar = ready(list, "acFinalizar");
    ASSERT_NE(finalizar, nullptr);
    finalizar->execute();
    fd::processEvents();
    EXPECT_EQ(rows->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
    EXPECT_EQ(ready(list, "acFinalizar"), nullptr);

    Action* detalle = ready(list, "acDetalle");
    ASSERT_NE(detalle, nullptr);
    detalle->execute();
    fd::processEvents();
    auto* trat = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(trat, nullptr) << demo.shownTexts();
    EXPECT_EQ(trat->Caption(), QStringLiteral("Tratamiento"));
    EXPECT_EQ(fd::find<QLabel>(trat, "lbPaciente")->text(), QStringLiteral("52431876 - MARTA LUCIA GOMEZ"));
    EXPECT_EQ(fd::find<GridView>(trat, "tvDatos")->DataSet()->RecordCount(), 3);
    EXPECT_EQ(fd::find<GridView>(trat, "tvEvolucion")->DataSet()->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

TEST(MedicalTreatmentsDemo, TheFinishedTreatmentsReportShowsItsRowsAsData)
{
    moduletest::DemoProgram demo({QStringLiteral("MedicalTreatments.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    auto* form = qobject_cast<ReportLauncherForm*>(demo.openItem(9512, "Tratamientos Terminados"));
    ASSERT_NE(form, nullptr) << demo.shownTexts();
    Action* datos = ready(form, "acDatos");
    ASSERT_NE(datos, nullptr);
    datos->execute();
    fd::processEvents();
    auto* view = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr) << demo.shownTexts();
    EXPECT_EQ(view->Caption(), QStringLiteral("Informe Tratamientos Terminados"));
    EXPECT_EQ(fd::find<GridView>(view, "tvDatos")->DataSet()->RecordCount(), 3);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
