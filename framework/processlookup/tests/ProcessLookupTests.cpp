#include "framework/lookupcore/tests/LookupTestFixture.h"
#include "framework/processlookup/FindProcUnt.h"

namespace fd = formdriver;

TEST_F(LookupFixture, ProcessSearchSendsTheTextAsTypedEvenEmpty)
{
    server.on(QStringLiteral("TProceso.getProcesoFind"),
              table({"CodigoProc", "NombreProc"}, {{"P01", "ADMISIONES"}}));
    auto* combo = addCombo(QStringLiteral("dbProceso"));
    TFindProc find(window.get(), cn.get());
    find.BuscarProceso(combo);
    find.setActive(true);
    fd::show(window.get());
    fd::focus(combo);

    combo->setText(QStringLiteral("P0  "));
    ASSERT_TRUE(find.waitIdle());
    combo->setText(QString());
    ASSERT_TRUE(find.waitIdle());

    const auto calls = requestsFor(QStringLiteral("TProceso.getProcesoFind"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].param(QStringLiteral("CodigoProc")), QStringLiteral("P0  "));
    EXPECT_TRUE(calls[1].hasParam(QStringLiteral("CodigoProc")));
    EXPECT_EQ(calls[1].param(QStringLiteral("CodigoProc")), QString());
    EXPECT_EQ(find.listDataSet(combo)->FieldByName(QStringLiteral("NombreProc"))->AsString(), QStringLiteral("ADMISIONES"));
    EXPECT_EQ(combo->Properties().DropDownWidth, 470);
    EXPECT_EQ(combo->Properties().KeyFieldNames, QStringLiteral("CodigoProc"));
    EXPECT_TRUE(combo->DroppedDown());
}
