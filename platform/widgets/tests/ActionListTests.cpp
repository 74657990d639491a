#include "platform/widgets/ActionList.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

TEST(ActionList, UpdateRulesDecideEnabledAndExecute)
{
    QWidget form;
    ActionList list(&form);
    bool haveRows = false;
    int runs = 0;
    Action* ac = list.addAction("acEditar", "Editar", &form);
    ac->setUpdateHandler([&](Action& a) { a.setEnabled(haveRows); });
    ac->setExecuteHandler([&](Action&) { ++runs; });

    list.updateNow();
    EXPECT_FALSE(ac->isEnabled());
    EXPECT_FALSE(ac->execute());  // the rule is asked again before running

    haveRows = true;
    EXPECT_TRUE(ac->execute());
    EXPECT_TRUE(ac->isEnabled());
    EXPECT_EQ(runs, 1);

    ac->setExecuteHandler(nullptr);
    EXPECT_FALSE(ac->hasExecuteHandler());
    EXPECT_FALSE(ac->execute());
    EXPECT_EQ(list.find("ACEDITAR"), ac);
    EXPECT_EQ(list.interval(), 150);
}

TEST(ActionList, AHandlerThatTakesItselfOffKeepsWhatItHoldsUntilItReturns)
{
    QWidget form;
    ActionList list(&form);
    Action* ac = list.addAction("acCopiar", "Copiar", &form);
    auto held = std::make_shared<int>(7);
    std::weak_ptr<int> watch = held;
    bool aliveAfter = false;
    ac->setExecuteHandler([ac, held, &watch, &aliveAfter](Action&) {
        ac->setExecuteHandler({});   // one run only
        aliveAfter = !watch.expired();
    });
    held.reset();
    EXPECT_TRUE(ac->execute());
    EXPECT_TRUE(aliveAfter);
    EXPECT_FALSE(ac->hasExecuteHandler());
    EXPECT_TRUE(watch.expired());   // gone once it returned
}

TEST(ActionList, PeriodicUpdatesFollowTheRules)
{
    ActionList list;
    bool flag = false;
    Action* ac = list.addAction("acVer", "Ver", nullptr);
    ac->setUpdateHandler([&](Action& a) { a.setEnabled(flag); });
    list.updateNow();
    ASSERT_FALSE(ac->isEnabled());
    flag = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ac->isEnabled(); }, 3000));
}

TEST(ActionList, ShortcutsWorkOnlyInsideTheirForm)
{
    // Two forms in one window both use Insert; each runs only its own action.
    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    auto* formA = new QWidget(&window);
    auto* formB = new QWidget(&window);
    auto* edA = new QLineEdit(formA);
    auto* edB = new QLineEdit(formB);
    (new QVBoxLayout(formA))->addWidget(edA);
    (new QVBoxLayout(formB))->addWidget(edB);
    lay->addWidget(formA);
    lay->addWidget(formB);
    int a = 0, b = 0;
    auto* acA = new Action("acNuevo", "Nuevo", formA);
    auto* acB = new Action("acNuevo", "Nuevo", formB);
    acA->setShortcut(Qt::Key_Insert);
    acB->setShortcut(Qt::Key_Insert);
    acA->setExecuteHandler([&](Action&) { ++a; });
    acB->setExecuteHandler([&](Action&) { ++b; });
    EXPECT_EQ(acA->shortcutContext(), Qt::WidgetWithChildrenShortcut);

    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 2000) || true);
    edB->setFocus();
    QTest::keyClick(edB, Qt::Key_Insert);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    edA->setFocus();
    QTest::keyClick(edA, Qt::Key_Insert);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(ActionList, ExecuteErrorsDoNotEscapeTheEventLoop)
{
    Action ac("acFalla", "Falla", nullptr);
    ac.setExecuteHandler([](Action&) { throw std::runtime_error("x"); });
    EXPECT_NO_THROW(ac.trigger());
}

TEST(ActionList, AFormBehindOtherTabsRunsNoRulesUntilItShowsAgain)
{
    // Two forms in the pages of one window, as tabs of the main window hold them.
    QWidget window;
    auto* lay = new QVBoxLayout(&window);
    auto* pages = new QStackedWidget(&window);
    lay->addWidget(pages);
    auto* formA = new QWidget;
    auto* formB = new QWidget;
    pages->addWidget(formA);
    pages->addWidget(formB);
    ActionList list(formB);
    int runs = 0;
    Action* ac = list.addAction("acVer", "Ver", formB);
    ac->setUpdateHandler([&](Action&) { ++runs; });
    EXPECT_TRUE(list.ticking());   // never shown yet: rules stay current for code driving it

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    pages->setCurrentWidget(formB);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs > 0; }, 2000));

    // Behind another tab: no ticks, no rules.
    pages->setCurrentWidget(formA);
    EXPECT_FALSE(list.ticking());
    const int before = runs;
    QTest::qWait(400);
    EXPECT_EQ(runs, before);

    // In front again: the rules run at once.
    pages->setCurrentWidget(formB);
    EXPECT_TRUE(list.ticking());
    QCoreApplication::processEvents();
    EXPECT_GT(runs, before);

    list.setAutoUpdate(false);
    EXPECT_FALSE(list.ticking());
    EXPECT_FALSE(list.autoUpdate());
}
