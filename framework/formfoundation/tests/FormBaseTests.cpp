// The base form's protocol with the shell and with the forms it opens: results,
// the close order, modal showing, the class registry and the framed pop-up.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/FormDriver.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// A form that records what the base calls on it.
class TfrmProbe : public TfrmBase {
public:
    explicit TfrmProbe(QObject* owner = nullptr) : TfrmBase(owner)
    {
        setObjectName(QStringLiteral("frmProbe"));
        auto* layout = new QVBoxLayout(this);
        edNombre = new QLineEdit(this);
        edNombre->setObjectName(QStringLiteral("edNombre"));
        layout->addWidget(edNombre);
        OnClose = [this](TfrmBase&, TCloseAction&) {
            if (*log)
                (*log)->append(QStringLiteral("OnClose"));
        };
    }
    ~TfrmProbe() override
    {
        if (log && *log)
            (*log)->append(QStringLiteral("destroyed"));
    }
    void doCreateForm(StringList& p) override { created = p.values(QStringLiteral("X")); }
    void doDestroyFrm(StringList& r) override
    {
        if (log && *log)
            (*log)->append(QStringLiteral("doDestroyFrm:") + QString::number(r.count()));
    }

    QLineEdit* edNombre;
    QString created;
    std::shared_ptr<QStringList*> log = std::make_shared<QStringList*>(nullptr);
};

QUORLA_REGISTER_FORM(TfrmProbe);

class TfrmProbeOther : public TfrmBase {
public:
    using TfrmBase::TfrmBase;
};

TEST(FormRegistry, LooksUpByNameIgnoringCaseAndKeepsTheFirstClass)
{
    EXPECT_TRUE(FormRegistry::isRegistered(QStringLiteral("tfrmprobe")));
    // A later module registering the same name does not replace the class.
    EXPECT_FALSE(FormRegistry::registerClass(QStringLiteral("TFRMPROBE"),
                                             [](QObject* o) -> TfrmBase* { return new TfrmProbeOther(o); }));
    std::unique_ptr<TfrmBase> form(FormRegistry::create(QStringLiteral("TfrmProbe"), nullptr));
    ASSERT_TRUE(form);
    EXPECT_NE(dynamic_cast<TfrmProbe*>(form.get()), nullptr);
    EXPECT_EQ(FormRegistry::create(QStringLiteral("TfrmNoExiste"), nullptr), nullptr);
    EXPECT_TRUE(FormRegistry::classNames().contains(QStringLiteral("TfrmProbe")));
}

// A class taken back is gone for lookups and creation, and its name takes a new class.
TEST(FormRegistry, AClassTakenBackCanBeRegisteredAgain)
{
    const QString name = QStringLiteral("TfrmProbeTakenBack");
    FormRegistry::takeConflicts();
    ASSERT_TRUE(FormRegistry::registerClass(name, [](QObject* o) -> TfrmBase* { return new TfrmProbe(o); }));
    EXPECT_TRUE(FormRegistry::unregisterClass(name.toLower()));
    EXPECT_FALSE(FormRegistry::isRegistered(name));
    EXPECT_EQ(FormRegistry::create(name, nullptr), nullptr);
    EXPECT_FALSE(FormRegistry::unregisterClass(name));
    ASSERT_TRUE(FormRegistry::registerClass(name, [](QObject* o) -> TfrmBase* { return new TfrmProbeOther(o); }));
    std::unique_ptr<TfrmBase> form(FormRegistry::create(name, nullptr));
    EXPECT_NE(dynamic_cast<TfrmProbeOther*>(form.get()), nullptr);
    EXPECT_TRUE(FormRegistry::takeConflicts().isEmpty());
    FormRegistry::unregisterClass(name);
}

TEST(FormBase, ResultParamsAndOperation)
{
    TfrmProbe form;
    form.AddResultParam(QStringLiteral("A"), QStringLiteral("1"));
    form.AddResultParam(QStringLiteral("Valor"), Currency::fromDouble(1234.5));
    form.AddResultParam(QStringLiteral("Operacion"), Currency::fromInt(1));
    EXPECT_EQ(form.Results().text(), QStringLiteral("A=1\r\nValor=1234.5\r\nOperacion=1\r\n"));

    TClientDataSet record(QStringLiteral("Param"), nullptr);
    form.AddResultParam(QStringLiteral("Param"), &record, true);
    form.AddResultParam(QStringLiteral("Operacion"), 2);
    ASSERT_EQ(form.Results().count(), 2);
    EXPECT_EQ(TfrmBase::getClientDataSet(form.Results(), QStringLiteral("param")), &record);
    EXPECT_EQ(TfrmBase::getClientDataSet(form.Results(), QStringLiteral("Registro")), nullptr);
    EXPECT_EQ(TfrmBase::getRecOperation(form.Results()), rcDel);

    struct Case {
        QStringList lines;
        TRecOperation expected;
    };
    const Case cases[] = {
        {{}, rcAdd},
        {{QStringLiteral("Otro=4")}, rcAdd},
        {{QStringLiteral("Operacion=abc")}, rcAdd},
        {{QStringLiteral("Operacion=6")}, rcCon},
        {{QStringLiteral("operacion=1")}, rcMod},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfrmBase::getRecOperation(StringList(c.lines)), c.expected) << c.lines.join(',').toStdString();
}

// A list and the record an editor hands back.
struct ListFixture {
    TClientDataSet list{QStringLiteral("tbDatos"), nullptr};
    TClientDataSet record{QStringLiteral("Param"), nullptr};
    ListFixture()
    {
        for (TClientDataSet* ds : {&list, &record}) {
            ds->FieldDefs().Add(QStringLiteral("Id"), ftInteger);
            ds->FieldDefs().Add(QStringLiteral("Nombre"), ftString, 40);
            ds->CreateDataSet();
        }
        for (int i = 1; i <= 3; ++i)
            list.AppendRecord({i, QStringLiteral("Fila %1").arg(i)});
    }
    void setRecord(int id, const QString& nombre)
    {
        record.EmptyDataSet();
        record.AppendRecord({id, nombre});
    }
    StringList results(const QString& op)
    {
        StringList r;
        r.addObject(QStringLiteral("Param"), &record);
        r.add(QStringLiteral("Operacion=") + op);
        return r;
    }
    QString nameOf(int id) { return list.Lookup(QStringLiteral("Id"), id, QStringLiteral("Nombre")).toString(); }
};

TEST(FormBase, UpdateRecordEditAppliesTheEditorsRecord)
{
    ListFixture f;
    // Nothing at all when the editor returned nothing, whatever the operation.
    TfrmBase::UpdateRecordEdit(&f.list, StringList(), QStringLiteral("Param"), rcDel);
    EXPECT_EQ(f.list.RecordCount(), 3);

    f.setRecord(4, QStringLiteral("Nueva"));
    TfrmBase::UpdateRecordEdit(&f.list, f.results(QStringLiteral("0")), QStringLiteral("Param"));
    EXPECT_EQ(f.list.RecordCount(), 4);
    EXPECT_EQ(f.nameOf(4), QStringLiteral("Nueva"));

    // The cursor is elsewhere: with the key the edited row is found first.
    f.list.First();
    f.setRecord(2, QStringLiteral("Cambiada"));
    TfrmBase::UpdateRecordEdit(&f.list, f.results(QStringLiteral("1")), QStringLiteral("Param"), rcNone,
                               QStringLiteral("Id"));
    EXPECT_EQ(f.nameOf(2), QStringLiteral("Cambiada"));
    EXPECT_EQ(f.nameOf(1), QStringLiteral("Fila 1"));

    f.list.First();
    f.setRecord(3, QStringLiteral("Fila 3"));
    TfrmBase::UpdateRecordEdit(&f.list, f.results(QStringLiteral("2")), QStringLiteral("Param"), rcNone,
                               QStringLiteral("Id"));
    EXPECT_EQ(f.list.RecordCount(), 3);
    EXPECT_TRUE(f.nameOf(3).isEmpty());
    EXPECT_EQ(f.nameOf(1), QStringLiteral("Fila 1"));
}

TEST(FormBase, LoadParamsDataSetFillsKnownFieldsFromText)
{
    TClientDataSet filter(QStringLiteral("tbFiltro"), nullptr);
    filter.FieldDefs().Add(QStringLiteral("SedeId"), ftInteger);
    filter.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 20);
    filter.FieldDefs().Add(QStringLiteral("Valor"), ftCurrency);
    filter.CreateDataSet();
    TClientDataSet other;
    StringList params({QStringLiteral("SEDEID=7"), QStringLiteral("Nombre="), QStringLiteral("Valor=12.5"),
                       QStringLiteral("NoCampo=1"), QStringLiteral("Param")});
    params.setObject(4, &other);
    TfrmBase::LoadParamsDataSet(params, &filter);
    ASSERT_EQ(filter.RecordCount(), 1);
    EXPECT_EQ(filter.FieldByName(QStringLiteral("SedeId"))->AsInteger(), 7);
    EXPECT_TRUE(filter.FieldByName(QStringLiteral("Nombre"))->IsNull());
    EXPECT_EQ(filter.FieldByName(QStringLiteral("Valor"))->AsCurrency(), Currency::fromDouble(12.5));

    TfrmBase::LoadParamsDataSet(StringList(), &filter);
    EXPECT_EQ(filter.RecordCount(), 0);
}

// The opener, the shell's after-close callback and the form's own handler, in order.
struct CloseFixture {
    QStringList log;
    QPointer<TfrmProbe> form = new TfrmProbe;
    StringList received;
    CloseFixture()
    {
        *form->log = &log;
        form->doCloseForm = [this](QObject*, StringList& r) {
            log << QStringLiteral("doCloseForm");
            received = r;
        };
        form->doAfterCloseForm = [this](QObject*, StringList& r) {
            log << QStringLiteral("doAfterCloseForm:") + QString::number(r.count());
        };
        form->AddResultParam(QStringLiteral("result"), QStringLiteral("42"));
    }
    ~CloseFixture() { delete form.data(); }
};

TEST(FormBase, CloseWithCancelSkipsTheOpenerButNotTheShell)
{
    CloseFixture f;
    formdriver::show(f.form);
    EXPECT_TRUE(f.form->Close(mrCancel));
    EXPECT_EQ(f.log, QStringList({QStringLiteral("doAfterCloseForm:0"), QStringLiteral("OnClose")}));
    EXPECT_EQ(f.received.count(), 0);
    formdriver::processEvents();
    // FreeOnClose is the default: the form went, running its clean-up first.
    EXPECT_TRUE(f.form.isNull());
    EXPECT_EQ(f.log.mid(2), QStringList({QStringLiteral("doDestroyFrm:0"), QStringLiteral("destroyed")}));
}

TEST(FormBase, CloseHandsResultsToTheOpenerFirst)
{
    CloseFixture f;
    f.form->setFreeOnClose(false);
    formdriver::show(f.form);
    EXPECT_TRUE(f.form->Close());
    EXPECT_EQ(f.log, QStringList({QStringLiteral("doCloseForm"), QStringLiteral("doAfterCloseForm:1"),
                                  QStringLiteral("OnClose")}));
    EXPECT_EQ(f.received.values(QStringLiteral("result")), QStringLiteral("42"));
    formdriver::processEvents();
    ASSERT_FALSE(f.form.isNull());
    EXPECT_FALSE(f.form->isVisible());

    // The form's own handler can keep it open (after the callbacks, as the order says).
    f.log.clear();
    formdriver::show(f.form);
    f.form->OnClose = [&](TfrmBase&, TCloseAction& a) { a = caNone; };
    EXPECT_FALSE(f.form->Close());
    EXPECT_TRUE(f.form->isVisible());
    // A close query that refuses stops everything.
    f.log.clear();
    f.form->OnCloseQuery = [](TfrmBase&, bool& can) { can = false; };
    EXPECT_FALSE(f.form->Close());
    EXPECT_TRUE(f.log.isEmpty());
}

TEST(FormBase, ModalFormReturnsItsResultAndIsFreedAfterwards)
{
    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    for (int result : {int(mrOk), int(mrCancel)}) {
        CloseFixture f;
        formdriver::whenModal([&](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            EXPECT_TRUE(modal->isAncestorOf(f.form));
            EXPECT_EQ(modal->windowTitle(), QStringLiteral("Formulario"));
            f.form->setModalResult(result);
        });
        EXPECT_EQ(f.form->showModal(), result);
        EXPECT_EQ(f.log.contains(QStringLiteral("doCloseForm")), result == mrOk);
        EXPECT_TRUE(f.log.contains(result == mrOk ? QStringLiteral("doAfterCloseForm:1")
                                                  : QStringLiteral("doAfterCloseForm:0")));
        // Out of its dialog, still whole until the event loop frees it.
        ASSERT_FALSE(f.form.isNull());
        EXPECT_EQ(f.form->parentWidget(), nullptr);
        formdriver::processEvents();
        EXPECT_TRUE(f.form.isNull());
    }
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST(FormBase, ALateCloseDoesNotTurnAModalOkIntoCancel)
{
    CloseFixture f;
    f.form->setFreeOnClose(false);
    formdriver::whenModal([&](QWidget*) {
        EXPECT_TRUE(f.form->Close(mrOk));
        // Before the dialog returns: an Esc or a caller tidying up.
        EXPECT_FALSE(f.form->Close(mrCancel));
    });
    EXPECT_EQ(f.form->showModal(), mrOk);
    EXPECT_EQ(f.log.count(QStringLiteral("doCloseForm")), 1);
    EXPECT_EQ(f.received.values(QStringLiteral("result")), QStringLiteral("42"));
}

// A close the opener's callback stopped keeps the dialog open without a result: closing it
// later without one is a Cancel, never the OK that failed (the callback is not run again).
// A form that saved its work closes all the same, the callback's error shown.
TEST(FormBase, AModalCloseItsCallbackStoppedLeavesNoResultAndASavedOneClosesAnyway)
{
    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    for (const bool saved : {false, true}) {
        SCOPED_TRACE(saved ? "saved" : "plain");
        CloseFixture f;
        f.form->setFreeOnClose(false);
        int calls = 0;
        f.form->doCloseForm = [&calls](QObject*, StringList&) {
            ++calls;
            throw AppError(QStringLiteral("No fue posible leer la lista"));
        };
        formdriver::whenModal([&](QWidget* modal) {
            if (saved) {
                EXPECT_TRUE(f.form->CloseSaved(mrOk));
                return;
            }
            EXPECT_THROW(f.form->Close(mrOk), AppError);
            EXPECT_EQ(f.form->ModalResult(), mrNone);
            modal->close();
        });
        EXPECT_EQ(f.form->showModal(), saved ? int(mrOk) : int(mrCancel));
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(messages.messages(), QStringList{QStringLiteral("No fue posible leer la lista")});
}

TEST(FormBase, ClosingAModalFormWithoutResultIsCancel)
{
    CloseFixture f;
    f.form->setFreeOnClose(false);
    formdriver::whenModal([&](QWidget* modal) { modal->close(); });
    EXPECT_EQ(f.form->showModal(), mrCancel);
    EXPECT_FALSE(f.log.contains(QStringLiteral("doCloseForm")));
    formdriver::processEvents();
    EXPECT_FALSE(f.form.isNull());
}

TEST(FormBase, OwnerFreesTheFormAndCaptionChangesReachTheShell)
{
    auto* owner = new QObject;
    QPointer<TfrmProbe> form = new TfrmProbe(owner);
    QStringList log;
    *form->log = &log;
    QStringList captions;
    form->doChangeCaption = [&](QObject* sender, StringList& p) {
        captions << static_cast<TfrmBase*>(sender)->Caption() + QString::number(p.count());
    };
    form->setCaption(QStringLiteral("Pacientes"));
    EXPECT_EQ(captions, QStringList({QStringLiteral("Pacientes0")}));
    delete owner;
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(log, QStringList({QStringLiteral("doDestroyFrm:0"), QStringLiteral("destroyed")}));
}

TEST(FormBase, OpeningFormsGoesThroughTheShell)
{
    TfrmProbe form;
    StringList params({QStringLiteral("X=1")});
    // Without the shell's callbacks nothing happens.
    EXPECT_EQ(form.CreateNewForm(QStringLiteral("LIB.BPL"), QStringLiteral("TfrmProbe"), &params, nullptr), nullptr);
    EXPECT_NO_THROW(form.OpenNewForm(QStringLiteral("LIB.BPL"), QStringLiteral("TfrmProbe"), &params, nullptr));

    QString asked;
    form.doCreateFrmbase = [&](const QString& lib, const QString& cls, StringList* p, TProcFrmBase, QObject* owner) {
        asked = lib + QLatin1Char('/') + cls;
        auto* f = static_cast<TfrmProbe*>(FormRegistry::create(cls, owner));
        f->doCreateForm(*p);
        return f;
    };
    std::unique_ptr<TfrmBase> created(
        form.CreateNewForm(QStringLiteral("LIB.BPL"), QStringLiteral("TfrmProbe"), &params, nullptr));
    ASSERT_TRUE(created);
    EXPECT_EQ(asked, QStringLiteral("LIB.BPL/TfrmProbe"));
    EXPECT_EQ(static_cast<TfrmProbe*>(created.get())->created, QStringLiteral("1"));

    // With a shell to open it, a form without a session cannot pass the "RUN" check.
    bool opened = false;
    form.doOpenFrmBase = [&](const QString&, const QString&, bool, StringList*, TProcFrmBase) {
        opened = true;
        return nullptr;
    };
    try {
        form.OpenNewForm(QStringLiteral("LIB.BPL"), QStringLiteral("TfrmProbe"), &params, nullptr);
        FAIL() << "refusal expected";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), TfrmBase::refusedRunMessage());
    }
    EXPECT_FALSE(opened);
}

TEST(FormBase, ShowLikeFormFramesThePanelAndKeepsItCentred)
{
    TfrmProbe form;
    form.resize(600, 400);
    auto* panel = new QGroupBox(&form);
    panel->setObjectName(QStringLiteral("gbDatos"));
    panel->resize(300, 200);
    int oldHandler = 0;
    form.OnResize = [&](TfrmBase&) { ++oldHandler; };
    form.setCaption(QStringLiteral("Buscar"));
    form.ShowLikeForm(panel);
    formdriver::show(&form);
    QFrame* frame = form.FormCtl();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isAncestorOf(panel));
    EXPECT_EQ(frame->size(), QSize(302, 236));
    form.resize(800, 500);
    formdriver::processEvents();
    EXPECT_EQ(frame->geometry().topLeft(), QPoint((800 - 302) / 2, (500 - 236) / 2));
    EXPECT_EQ(oldHandler, 0);
    EXPECT_EQ(formdriver::find<QLabel>(&form, QStringLiteral("lbLikeFormCaption"))->text(), QStringLiteral("Buscar"));

    QStringList log;
    *form.log = &log;
    form.setFreeOnClose(false);
    formdriver::click(formdriver::find<QLabel>(&form, QStringLiteral("lbLikeFormClose")));
    EXPECT_TRUE(log.contains(QStringLiteral("OnClose")));
    *form.log = nullptr;
}

// Stands for a lookup binder: it still talks to its combo while being destroyed.
class BinderProbe : public QObject {
public:
    BinderProbe(QObject* owner, QLineEdit* combo, bool* comboAlive) : QObject(owner), m_combo(combo), m_alive(comboAlive)
    {
        setProperty("deleteBeforeControls", true);
    }
    ~BinderProbe() override { *m_alive = !m_combo.isNull(); }

private:
    QPointer<QLineEdit> m_combo;
    bool* m_alive;
};

TEST(FormBase, BindersAreFreedBeforeTheCombosTheyServe)
{
    bool comboAliveAtBinderEnd = false;
    auto* form = new TfrmProbe;
    auto* combo = new QLineEdit(form);
    new BinderProbe(form, combo, &comboAliveAtBinderEnd);
    delete form;
    EXPECT_TRUE(comboAliveAtBinderEnd);
}

// An amount box's exit hook runs when the user leaves it for another box, never while its
// form is being freed (the focus moves as the widgets go, and the hook belongs to the
// derived form, already gone by then).
TEST(FormBase, ExitHooksRunWhenTheUserLeavesABoxNotWhileTheFormIsFreed)
{
    QStringList log;
    auto* form = new TfrmProbe;
    *form->log = &log;
    auto* amount = new CalcEdit(form, QStringLiteral("dbValor"));
    form->layout()->addWidget(amount);
    amount->OnExit = [&log] { log.append(QStringLiteral("exit")); };
    form->show();
    QApplication::setActiveWindow(form);
    amount->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    form->edNombre->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(log, QStringList{QStringLiteral("exit")});

    amount->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    log.clear();
    form->Free();
    EXPECT_FALSE(log.contains(QStringLiteral("exit"))) << log.join(QLatin1Char(',')).toStdString();
}

TEST(FormBase, EditorRoutines)
{
    TfrmProbe form;
    auto* box = new QGroupBox(&form);
    auto* inner = new QLineEdit(box);
    auto* label = new QLabel(QStringLiteral("Nombre"), box);
    form.layout()->addWidget(box);
    TfrmBase::setControlEnabled(&form, false);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(inner->isEnabled());
    TfrmBase::setControlEnabled(&form, true);
    EXPECT_TRUE(inner->isEnabled());

    TfrmBase::setControlReadOnly(box, true);
    EXPECT_TRUE(inner->isReadOnly());
    EXPECT_FALSE(form.edNombre->isReadOnly());

    form.ResizeFormControls();
    EXPECT_EQ(inner->height(), 25);
    EXPECT_EQ(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(48, 48, 48));
    EXPECT_EQ(label->palette().color(QPalette::Disabled, QPalette::WindowText), QColor(96, 96, 96));
}

} // namespace
