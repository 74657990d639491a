// Where forms live: a host starts every form the same way (callbacks, finish, session,
// then built once), a dock holds one form at a time and never outlives it, deferred
// calls never reach a form that is gone, and only forms marked as event forms are
// marked so in the registry.
#include "framework/formfoundation/FormDock.h"
#include "framework/formfoundation/FormHost.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"

#include <QPointer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

class TfrmHostProbe : public TfrmBase {
public:
    using TfrmBase::TfrmBase;
    void doCreateForm(StringList& p) override
    {
        ++builds;
        lines = p.count();
        setCaption(QStringLiteral("Sonda"));
    }
    int builds = 0;
    int lines = -1;
};
QUORLA_REGISTER_FORM(TfrmHostProbe);

class TfrmHostEventProbe : public TfrmBase {
public:
    using TfrmBase::TfrmBase;
};
QUORLA_REGISTER_EVENT_FORM(TfrmHostEventProbe);

// A host that remembers what reached it.
class ProbeHost : public IFormHost {
public:
    TfrmBase* createForm(const QString&, const QString& AClassName, StringList* ACreateParams, TProcFrmBase AProcClose,
                         QObject* AOwner) override
    {
        TfrmBase* form = makeForm(AClassName, AOwner ? AOwner : &owner);
        startForm(*form, Placement::Created, ACreateParams, std::move(AProcClose));
        return form;
    }
    TfrmBase* openForm(const QString&, const QString& AClassName, bool, StringList* ACreateParams,
                       TProcFrmBase AProcClose) override
    {
        TfrmBase* form = makeForm(AClassName, &owner);
        startForm(*form, Placement::Docked, ACreateParams, std::move(AProcClose));
        return form;
    }
    TdmBase* sessionData() const override { return dm.get(); }

    QStringList events;
    QObject owner;
    std::unique_ptr<TdmBase> dm = std::make_unique<TdmBase>();

protected:
    void prepareForm(TfrmBase& AForm) override { events << QStringLiteral("prepare:") + AForm.formClassName(); }
    void formCaptionChanged(TfrmBase& AForm) override { events << QStringLiteral("caption:") + AForm.Caption(); }
    void formClosed(TfrmBase& AForm, StringList&) override { events << QStringLiteral("closed:") + AForm.Caption(); }
};

TEST(FormHost, CreatedAndDockedFormsAreWiredTheSameAndBuiltOnce)
{
    ProbeHost host;
    StringList lines({QStringLiteral("A=1"), QStringLiteral("B=2")});
    int finished = 0;
    auto* created = dynamic_cast<TfrmHostProbe*>(
        host.createForm({}, QStringLiteral("TfrmHostProbe"), &lines, [&](QObject*, StringList&) { ++finished; }, nullptr));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->builds, 1);
    EXPECT_EQ(created->lines, 2);
    EXPECT_EQ(created->dmData(), host.dm.get());
    EXPECT_TRUE(created->doCreateFrmbase && created->doOpenFrmBase);
    // A created form's caption and close are its caller's business, not the host's.
    EXPECT_FALSE(created->doChangeCaption);
    EXPECT_FALSE(created->doAfterCloseForm);

    // The form opens others through the same host.
    TfrmBase* docked = created->doOpenFrmBase(QStringLiteral("X.BPL"), QStringLiteral("TfrmHostProbe"), false,
                                              nullptr, nullptr);
    ASSERT_NE(docked, nullptr);
    EXPECT_EQ(static_cast<TfrmHostProbe*>(docked)->lines, 0);
    docked->setFreeOnClose(false);
    docked->Close();
    EXPECT_EQ(host.events, (QStringList{"prepare:TfrmHostProbe", "prepare:TfrmHostProbe", "caption:Sonda",
                                         "closed:Sonda"}));

    created->setFreeOnClose(false);
    created->Close(mrOk);
    EXPECT_EQ(finished, 1);
}

TEST(FormHost, AnUnknownClassIsRefusedWithTheShellsMessage)
{
    ProbeHost host;
    try {
        host.createForm({}, QStringLiteral("TfrmNoExiste"), nullptr, nullptr, nullptr);
        ADD_FAILURE() << "an unknown class was created";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), FormUnavailable::plainMessage());
    }
}

TEST(FormRegistryMarks, OnlyFormsRegisteredAsEventFormsCarryTheMark)
{
    EXPECT_TRUE(FormRegistry::isEventForm(QStringLiteral("TfrmHostEventProbe")));
    EXPECT_TRUE(FormRegistry::isEventForm(QStringLiteral("tfrmhosteventprobe")));
    EXPECT_FALSE(FormRegistry::isEventForm(QStringLiteral("TfrmHostProbe")));
    EXPECT_FALSE(FormRegistry::isEventForm(QStringLiteral("TfrmNoExiste")));
}

TEST(FormRegistryMarks, ARequiredMarkRefusesTheFirstCreationOfAnUnmarkedClassOnly)
{
    ProbeHost host;
    {
        FormRegistry::RequiredMarks onlyEvents(FormRegistry::EventForm);
        try {
            host.createForm({}, QStringLiteral("TfrmHostProbe"), nullptr, nullptr, nullptr);
            ADD_FAILURE() << "an unmarked class was created";
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), FormUnavailable::plainMessage());
        }
    }
    {
        FormRegistry::RequiredMarks onlyEvents(FormRegistry::EventForm);
        std::unique_ptr<TfrmBase> marked(FormRegistry::create(QStringLiteral("TfrmHostEventProbe"), nullptr));
        EXPECT_NE(marked, nullptr);
        // Spent by the first creation: what that form opens in turn is not checked.
        std::unique_ptr<TfrmBase> next(FormRegistry::create(QStringLiteral("TfrmHostProbe"), nullptr));
        EXPECT_NE(next, nullptr);
    }
    std::unique_ptr<TfrmBase> after(FormRegistry::create(QStringLiteral("TfrmHostProbe"), nullptr));
    EXPECT_NE(after, nullptr);
}

struct DockFixture : ::testing::Test {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    PageControl* pages = new PageControl(window.get(), QStringLiteral("pcPrograma"));
    void SetUp() override { pages->addSheet(QStringLiteral("tsInicio"), QStringLiteral("Inicio")); }
};

TEST_F(DockFixture, DockingTheNextFormFreesTheOneBeforeAndItsPage)
{
    FormDock dock(pages);
    QPointer<TfrmBase> first = new TfrmHostProbe;
    dock.dock(first);
    EXPECT_EQ(pages->count(), 2);
    EXPECT_EQ(pages->currentWidget(), first.data());
    QPointer<TfrmBase> second = new TfrmHostProbe;
    dock.dock(second);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(pages->count(), 2);
    EXPECT_EQ(dock.form(), second.data());
    dock.release();
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->currentIndex(), 0);
}

TEST_F(DockFixture, AFormFreedElsewhereLeavesNoPageAndNoDanglingPointer)
{
    FormDock one(pages);
    FormDock other(pages);
    auto* form = new TfrmHostProbe;
    one.dock(form);
    // Another dock takes the same form and frees it when it docks its next one.
    other.dock(form);
    other.dock(new TfrmHostProbe);
    EXPECT_EQ(one.form(), nullptr);
    EXPECT_EQ(pages->count(), 2);   // "Inicio" and the other dock's form
    one.release();                  // nothing left to free: no second delete
    other.release();
    EXPECT_EQ(pages->count(), 1);

    // A docked form that closes and frees itself takes its page too.
    QPointer<TfrmBase> closing = new TfrmHostProbe;
    one.dock(closing);
    closing->Close();
    formdriver::processEvents();
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(one.form(), nullptr);
    EXPECT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->currentIndex(), 0);
}

TEST_F(DockFixture, AFormLetGoOfFreesItselfAndTheNextDockFreesNothingTwice)
{
    FormDock dock(pages);
    QPointer<TfrmBase> closing = new TfrmHostProbe;
    dock.dock(closing);
    closing->Close();   // queued for release, as a docked form that deleted its record
    dock.forget();
    EXPECT_FALSE(closing.isNull());
    EXPECT_EQ(dock.form(), nullptr);
    EXPECT_EQ(pages->count(), 1);
    QPointer<TfrmBase> next = new TfrmHostProbe;
    dock.dock(next);
    formdriver::processEvents();
    EXPECT_TRUE(closing.isNull());
    EXPECT_EQ(dock.form(), next.data());
}

TEST(FormDockPanel, AFormFillsItsPanelAndGoesWithTheDock)
{
    QWidget panel;
    QPointer<TfrmBase> form = new TfrmHostProbe;
    {
        FormDock dock(&panel);
        dock.dock(form);
        EXPECT_EQ(form->parentWidget(), &panel);
        EXPECT_EQ(panel.layout()->count(), 1);
    }
    EXPECT_TRUE(form.isNull());
}

TEST(FormDeferred, ACallPostedByAFormThatIsGoneNeverRuns)
{
    int runs = 0;
    auto* form = new TfrmHostProbe;
    form->postDeferred([&] { ++runs; });
    delete form;
    formdriver::processEvents();
    EXPECT_EQ(runs, 0);

    // A live form runs it once, later, and an error it raises is shown, not thrown.
    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    TfrmHostProbe live;
    live.postDeferred([&] {
        ++runs;
        throw AppError(QStringLiteral("Fallo diferido"));
    });
    EXPECT_EQ(runs, 0);
    formdriver::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Fallo diferido")});
}

} // namespace
