#include "platform/script/ScriptEngine.h"

#include <gtest/gtest.h>

using namespace script;

TEST(ScriptSmoke, RunsAProgram)
{
    ScriptEngine e;
    e.addVariable(QStringLiteral("Out"), QStringLiteral("String"), Value(QString()));
    e.setText(QStringLiteral("var i: Integer; begin for i := 1 to 3 do Out := Out + IntToStr(i); end."));
    ASSERT_TRUE(e.compile()) << e.errorMessage().toStdString() << " " << e.errorPosition().toStdString();
    e.execute();
    EXPECT_EQ(e.variable(QStringLiteral("Out")).toString(), QStringLiteral("123"));
}
