// What a newcomer sees with scripts/run --standin: the print of request 5021 (the one the
// demo's pharmacy requests of admission 55 make), opened by library and class name as the
// medication record opens it, previewed with the design the module ships.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(StoreRequestsDemo, TheRequestOfTheDemoAdmissionPrintsWithTheShippedDesign)
{
    moduletest::DemoProgram demo({QStringLiteral("StoreRequests.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.shipDesigns(QStringLiteral("StoreRequests")));
    report::RecordingReportUi& printed = demo.recordPrints();
    ASSERT_TRUE(demo.signIn());

    QString solicitud;
    fd::whenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmBase*>(modal);
        if (!dialog && modal)
            dialog = modal->findChild<TfrmBase*>();
        ASSERT_NE(dialog, nullptr);
        solicitud = fd::find<QLabel>(dialog, QStringLiteral("lbSolicitud"))->text();
        auto* preview = fd::find<Action>(dialog, QStringLiteral("acPreliminar"));
        preview->update();
        preview->execute();
        dialog->Close(mrCancel);
    });
    StringList lines{QStringLiteral("SolicitaId=5021")};
    TfrmBase* dialog = demo.main->CrearFormulario(QStringLiteral("STOREREQUESTS.BPL"), QStringLiteral("TfrmStoreRequestsISol"),
                                                  &lines, nullptr, nullptr);
    ASSERT_NE(dialog, nullptr) << demo.shownTexts();
    dialog->showModal();
    fd::processEvents();
    EXPECT_EQ(solicitud, QStringLiteral("5021 del 02/03/2024 10:15"));
    ASSERT_EQ(printed.entries.size(), 1u) << demo.shownTexts();
    EXPECT_EQ(printed.entries[0].design, QStringLiteral("STOREREQUESTSSOL"));
    EXPECT_GT(printed.entries[0].pages, 0);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace
