// The pick-list doubles: registered under their class names, they keep the lines they
// were opened with and answer with OK and the scripted lines, or cancel.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "testing/picklists/PickListDoubles.h"

#include <QFrame>
#include <gtest/gtest.h>

namespace {

TEST(PickListDoubles, AnswerWithTheScriptedLinesOrCancel)
{
    picklists::install();
    picklists::reset();
    for (const QString& cls : picklists::classNames())
        EXPECT_TRUE(FormRegistry::isRegistered(cls)) << cls.toStdString();

    struct Case {
        QStringList script;
        int modalResult;
        QStringList finished;   // lines the finish callback got; empty = not called
    };
    const Case cases[] = {
        {{"result=1105"}, mrOk, {"result=1105"}},
        {{"CODIGOTAR=T1", "CODIGOPROD=P1", "NOMBREPROD=GASA"}, mrOk, {"CODIGOTAR=T1", "CODIGOPROD=P1", "NOMBREPROD=GASA"}},
        {{}, mrCancel, {}},
    };
    for (const Case& c : cases) {
        picklists::script(QStringLiteral("TfrmChartOfAccountsView"), c.script);
        std::unique_ptr<TfrmBase> pick(FormRegistry::create(QStringLiteral("TfrmChartOfAccountsView"), nullptr));
        ASSERT_TRUE(pick);
        pick->setFreeOnClose(false);
        QStringList finished;
        pick->doCloseForm = [&finished](QObject*, StringList& results) {
            for (int i = 0; i < results.count(); ++i)
                finished << results[i];
        };
        StringList params{QStringLiteral("RETURN=SI"), QStringLiteral("TIPO=A")};
        pick->doCreateForm(params);
        EXPECT_EQ(pick->showModal(), c.modalResult);
        EXPECT_EQ(finished, c.finished);
    }
    const QList<QStringList> opened = picklists::openings(QStringLiteral("tfrmchartofaccountsview"));
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(opened.first(), (QStringList{"RETURN=SI", "TIPO=A"}));
}

} // namespace
