// A handler attached for one load: the dataset's own runs first when chained, and the
// own one is back after the scope however it ends (a failed load included).
#include "platform/data/ScopedBeforePost.h"
#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<TClientDataSet> rows(QStringList& ALog)
{
    auto ds = std::make_unique<TClientDataSet>(QStringLiteral("tbRows"));
    ds->FieldDefs().Add(QStringLiteral("N"), ftInteger);
    ds->CreateDataSet();
    ds->BeforePost = [&ALog](TClientDataSet&) { ALog << QStringLiteral("own"); };
    return ds;
}

void post(TClientDataSet& ADataSet)
{
    ADataSet.Append();
    ADataSet.FieldByName(QStringLiteral("N"))->SetAsInteger(1);
    ADataSet.Post();
}

TEST(ScopedBeforePost, ChainedOrReplacedForTheScopeAndPutBackEvenWhenTheLoadFails)
{
    struct Case {
        ScopedBeforePost::Mode mode;
        bool added;
        QStringList inside;
    };
    const Case cases[] = {
        {ScopedBeforePost::Mode::Chain, true, {"own", "load"}},
        {ScopedBeforePost::Mode::Replace, true, {"load"}},
        {ScopedBeforePost::Mode::Chain, false, {"own"}},
        {ScopedBeforePost::Mode::Replace, false, {}},
    };
    for (const Case& c : cases) {
        QStringList log;
        auto ds = rows(log);
        TClientDataSet::Event added;
        if (c.added)
            added = [&log](TClientDataSet&) { log << QStringLiteral("load"); };
        try {
            const ScopedBeforePost scope(*ds, added, c.mode);
            post(*ds);
            EXPECT_EQ(log, c.inside) << int(c.mode) << c.added;
            throw AppError(QStringLiteral("Server Error: sin respuesta"));
        } catch (const AppError&) {
        }
        log.clear();
        post(*ds);
        EXPECT_EQ(log, QStringList{"own"}) << int(c.mode) << c.added;
    }
}

TEST(ScopedBeforePost, ADatasetFreedInsideTheScopeIsLeftAlone)
{
    QStringList log;
    auto ds = rows(log);
    const ScopedBeforePost scope(*ds, [](TClientDataSet&) {});
    ds.reset();
}

} // namespace
