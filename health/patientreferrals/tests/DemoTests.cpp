// What a newcomer sees with scripts/run --standin: the referral desk opened from the
// ribbon against the demo replies, the follow-up notes of the open referral and the
// editor of the closed one.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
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

TEST(PatientReferralsDemo, TheDeskOpensFromTheRibbonWithTheNotesAndTheEditorOfItsReferrals)
{
    moduletest::DemoProgram demo({QStringLiteral("PatientReferrals.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = demo.openItem(4212, "Remisiones");
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    EXPECT_EQ(list->Caption(), QStringLiteral("Remisiones"));
    TClientDataSet* rows = fd::find<GridView>(list, "tvDatos")->DataSet();
    ASSERT_EQ(rows->RecordCount(), 3);

    // The closed referral opens read only, with its counter-referral.
    ASSERT_TRUE(rows->Locate(QStringLiteral("RemisionId"), 10));
    fd::whenModal([&](QWidget* modal) {
        auto* editor = modal ? modal->findChild<TfrmBase*>() : nullptr;
        if (!editor && modal)
            editor = qobject_cast<TfrmBase*>(modal);
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(fd::find<QLabel>(editor, "dbNombreSexo")->text(), QStringLiteral("Masculino"));
        EXPECT_FALSE(fd::find<QPushButton>(editor, "btAceptar")->isEnabled());
        editor->Close(mrCancel);
    });
    Action* editar = ready(list, "acEditar");
    ASSERT_NE(editar, nullptr);
    editar->execute();
    fd::processEvents();

    ASSERT_TRUE(rows->Locate(QStringLiteral("RemisionId"), 9));
    Action* novedades = ready(list, "acDetalle");
    ASSERT_NE(novedades, nullptr);
    novedades->execute();
    fd::processEvents();
    auto* notes = dynamic_cast<TfrmBase*>(demo.main->activeForm());
    ASSERT_NE(notes, nullptr) << demo.shownTexts();
    EXPECT_EQ(notes->Caption(), QStringLiteral("Novedades Remisión"));
    EXPECT_EQ(fd::find<GridView>(notes, "tvDatos")->DataSet()->RecordCount(), 2);
    EXPECT_NE(ready(notes, "acNuevo"), nullptr);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
