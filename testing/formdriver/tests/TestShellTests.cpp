// The test shell hands out forms as the main window does: single-instance pick lists
// are kept and reused, unopened, by requests without an owner.
#include "testing/formdriver/TestShell.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/StringList.h"
#include "testing/formdriver/FormDriver.h"

#include <gtest/gtest.h>

namespace {

int g_opened = 0;

class CountingForm : public TfrmBase {
public:
    using TfrmBase::TfrmBase;
    void doCreateForm(StringList& AParams) override
    {
        TfrmBase::doCreateForm(AParams);
        ++g_opened;
    }
};

const bool g_registered = [] {
    for (const char* cls : {"TfrmChartOfAccountsView", "TfrmPruebaLista"})
        FormRegistry::registerClass(QString::fromLatin1(cls), [](QObject* o) -> TfrmBase* { return new CountingForm(o); });
    return true;
}();

TEST(TestShell, KeepsOneInstanceOfASingleInstancePickList)
{
    ASSERT_TRUE(g_registered);
    formdriver::MessageRecorder messages;
    formdriver::TestShell shell(nullptr);
    struct Case {
        const char* cls;
        bool withOwner;
        bool sameAsFirst;
        int opened;   // doCreateForm calls: a kept instance is not opened again
    };
    const Case cases[] = {
        {"TfrmChartOfAccountsView", false, true, 1},
        {"TFRMCHARTOFACCOUNTSVIEW", false, true, 0},   // kept from the line above, whatever the spelling
        {"TfrmChartOfAccountsView", true, false, 2},   // an owner always gets its own form
        {"TfrmPruebaLista", false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        g_opened = 0;
        QObject owner;
        StringList lines{QStringLiteral("RETURN=SI")};
        TfrmBase* first = shell.createForm({}, QString::fromLatin1(c.cls), &lines, {}, c.withOwner ? &owner : nullptr);
        QStringList finished;
        TfrmBase* second = shell.createForm({}, QString::fromLatin1(c.cls), &lines,
                                            [&](QObject*, StringList& r) {
                                                for (int i = 0; i < r.count(); ++i)
                                                    finished << r[i];
                                            },
                                            c.withOwner ? &owner : nullptr);
        EXPECT_EQ(first == second, c.sameAsFirst);
        EXPECT_EQ(g_opened, c.opened);
        EXPECT_EQ(shell.requests().last().reused, c.sameAsFirst);
        EXPECT_EQ(shell.requests().last().params, QStringList{"RETURN=SI"});

        // The finish callback of the latest request is the one that runs.
        second->AddResultParam(QStringLiteral("result"), QStringLiteral("1105"), true);
        second->Close(mrOk);
        formdriver::processEvents();
        EXPECT_EQ(finished, QStringList{"result=1105"});
        if (c.sameAsFirst) {
            EXPECT_FALSE(second->isVisible());   // hidden, kept for the next request
        }
        if (!c.withOwner && !c.sameAsFirst) {
            EXPECT_TRUE(shell.last(QString::fromLatin1(c.cls))->form.isNull());   // freed on close
        }
    }
}

} // namespace
