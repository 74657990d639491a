// "Cierre Periodo Contable" and "Verificar Balances": the three lists of one reply (the
// placeholder of an empty one, the lock list starting with no lock and showing the lock
// in force), the rights per step, each step asking with the period's name, reporting and
// reloading only when the server took it, and the balance check over the latest period.
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "testing/moduletest/EditorDriving.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QComboBox>

#include <memory>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kCols{"PeriodoId:I", "NombrePer"};
const QString kLoad = QStringLiteral("TContable.getPeriodoACerrarAbrir");

class AccountingClose : public moduletest::ModuleFixture {
protected:
    AccountingClose() : ModuleFixture(QStringLiteral("ACCOUNTINGCLOSE.BPL")) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,CON=S,DES=S"));
        periodos({{202403, "MARZO 2024"}, {202404, "ABRIL 2024"}}, {{202402, "FEBRERO 2024"}},
                 {{202401, "ENERO 2024"}, {202402, "FEBRERO 2024"}}, 202401);
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        scopedClock.reset();
        clock.reset();
    }
    void periodos(const QList<QVariantList>& cerrar, const QList<QVariantList>& abrir, const QList<QVariantList>& bloquear,
                  int bloqueado)
    {
        reply(kLoad, Reply()
                         .table("result", kCols, cerrar)
                         .table("PerAbrir", kCols, abrir)
                         .table("PerBloqueo", kCols, bloquear)
                         .value("PeriodoBL", bloqueado));
    }
    ProcessPanel* form(const char* cls = "TfrmAccountingCloseView")
    {
        auto* p = dynamic_cast<ProcessPanel*>(open(QLatin1String(cls)));
        EXPECT_TRUE(p) << messages.texts().join('\n').toStdString();
        return p;
    }
    static QComboBox* combo(ProcessPanel* p, const char* name) { return p->choice<QComboBox>(QString::fromLatin1(name)); }
    static QStringList texts(QComboBox* c) { return moduletest::comboTexts(*c); }

    // Rights are asked again once a minute has passed.
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

TEST_F(AccountingClose, TheListsComeFromOneReplyAndTheLockListShowsTheLockInForce)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Cierre Periodo Contable"));
    EXPECT_EQ(calls(kLoad).size(), 1);
    EXPECT_EQ(texts(combo(p, "cbPeriodoAC")), (QStringList{"MARZO 2024", "ABRIL 2024"}));
    EXPECT_EQ(combo(p, "cbPeriodoAC")->currentText(), QStringLiteral("MARZO 2024"));
    EXPECT_EQ(PeriodCombo::periodoId(*combo(p, "cbPeriodoCE")), 202402);
    EXPECT_EQ(texts(combo(p, "cbPeriodoBL")), (QStringList{"No bloquear periodo Contable", "ENERO 2024", "FEBRERO 2024"}));
    EXPECT_EQ(PeriodCombo::periodoId(*combo(p, "cbPeriodoBL")), 202401);
    EXPECT_EQ(action(p, "acAbrirPer")->shortcut(), QKeySequence(Qt::Key_Insert));

    // Nothing to close or reopen: the placeholder and the step off; no lock in force: "No bloquear" shown.
    struct Case {
        QList<QVariantList> cerrar, abrir;
        int bloqueado;
        bool cerrarOn, abrirOn;
        const char* bloqueo;
    };
    const Case cases[] = {
        {{}, {{202402, "FEBRERO 2024"}}, 0, false, true, "No bloquear periodo Contable"},
        {{{202403, "MARZO 2024"}}, {}, 202402, true, false, "FEBRERO 2024"},
        // A lock the list does not offer: no lock shown rather than a wrong period.
        {{{202403, "MARZO 2024"}}, {}, 202312, true, false, "No bloquear periodo Contable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bloqueado);
        periodos(c.cerrar, c.abrir, {{202401, "ENERO 2024"}, {202402, "FEBRERO 2024"}}, c.bloqueado);
        StringList none;
        p->doUpdateForm(none);
        EXPECT_EQ(action(p, "acCerrarPer")->isEnabled(), c.cerrarOn);
        EXPECT_EQ(action(p, "acAbrirPer")->isEnabled(), c.abrirOn);
        EXPECT_TRUE(action(p, "acBloquearPer")->isEnabled());
        QComboBox* empty = combo(p, c.cerrarOn ? "cbPeriodoCE" : "cbPeriodoAC");
        EXPECT_EQ(texts(empty), QStringList{"No hay un periodo disponible"});
        EXPECT_EQ(PeriodCombo::periodoId(*empty), 0);
        EXPECT_EQ(combo(p, "cbPeriodoBL")->currentText(), QString::fromUtf8(c.bloqueo));
    }
}

TEST_F(AccountingClose, CloseNeedsConAndReopenDesButLockingNeedsNoRight)
{
    struct Case {
        const char* rights;
        bool cerrar, abrir;
    };
    for (const Case& c : {Case{"RUN=S,CON=N,DES=S", false, true}, Case{"RUN=S,CON=S,DES=N", true, false}}) {
        SCOPED_TRACE(c.rights);
        clock->advanceSecs(61);
        permisos(QString::fromLatin1(c.rights));
        ProcessPanel* p = form();
        ASSERT_TRUE(p);
        EXPECT_EQ(action(p, "acCerrarPer")->isEnabled(), c.cerrar);
        EXPECT_EQ(action(p, "acAbrirPer")->isEnabled(), c.abrir);
        EXPECT_TRUE(action(p, "acBloquearPer")->isEnabled());
        EXPECT_FALSE(p->run(c.cerrar ? 1 : 0));
    }
    EXPECT_TRUE(calls("TContable.CerrarPeriodoContable").isEmpty());
    EXPECT_TRUE(calls("TContable.AbrirPeriodoContable").isEmpty());
}

TEST_F(AccountingClose, EachStepNamesThePeriodAndReportsAndReloadsOnlyWhenTheServerTookIt)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    struct Case {
        const char* action;
        int lockEntry;   // the lock list's entry chosen first (-1: as loaded)
        TModalResult answer;
        bool fails;
        const char* method;
        const char* question;
        const char* done;   // "" = no message after the question
        const char* sent;   // "" = nothing sent
    };
    const Case cases[] = {
        {"acCerrarPer", -1, mrNo, false, "CerrarPeriodoContable",
         "Este proceso cierra el periodo Contable MARZO 2024.\rConfirma cerrar el periodo Contable MARZO 2024?", "", ""},
        {"acCerrarPer", -1, mrYes, true, "CerrarPeriodoContable",
         "Este proceso cierra el periodo Contable MARZO 2024.\rConfirma cerrar el periodo Contable MARZO 2024?",
         "Server Error: hay documentos descuadrados", "PeriodoId=202403"},
        {"acCerrarPer", -1, mrYes, false, "CerrarPeriodoContable",
         "Este proceso cierra el periodo Contable MARZO 2024.\rConfirma cerrar el periodo Contable MARZO 2024?",
         "El periodo contable MARZO 2024 ha sido Cerrado. A partir de este momento NO esta permitido crear o modificar "
         "documentos contables del periodo MARZO 2024",
         "PeriodoId=202403"},
        {"acAbrirPer", -1, mrYes, false, "AbrirPeriodoContable",
         "Este proceso abre el periodo contable  FEBRERO 2024.\rConfirma abrir el periodo contable FEBRERO 2024?",
         "El periodo contable FEBRERO 2024 ha sido Abierto. A partir de este momento esta permitido crear o modificar "
         "documentos contables del periodo FEBRERO 2024",
         "PeriodoId=202402"},
        {"acBloquearPer", 2, mrYes, false, "BloquearPeriodoContable",
         "Este proceso bloquea el periodo Contable FEBRERO 2024.  Confirma Bloquear captura de documentos contables hasta el "
         "periodo Contable FEBRERO 2024?",
         "El periodo contable FEBRERO 2024 ha sido Bloqueado. A partir de este momento SOLO esta permitido crear o modificar "
         "documentos contables a usuarios autorizados a modificar documentos en periodos bloqueados",
         "PeriodoId=202402"},
        {"acBloquearPer", 0, mrYes, false, "BloquearPeriodoContable",
         "Este proceso bloquea el periodo Contable No bloquear periodo Contable.  Confirma Bloquear captura de documentos "
         "contables hasta el periodo Contable No bloquear periodo Contable?",
         "", "PeriodoId=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.sent + (c.answer == mrYes ? " yes" : " no") + (c.fails ? " fails" : ""));
        const QString method = QStringLiteral("TContable.") + QString::fromLatin1(c.method);
        const int before = calls(method).size();
        const int loads = calls(kLoad).size();
        if (c.fails)
            server.on(method, StandInReply::exception(QStringLiteral("hay documentos descuadrados")));
        else
            reply(method, Reply().value("result", true));
        if (c.lockEntry >= 0)
            combo(p, "cbPeriodoBL")->setCurrentIndex(c.lockEntry);
        messages.clear();
        messages.answerDialog(c.answer);
        run(p, QString::fromLatin1(c.action));
        ASSERT_FALSE(messages.texts().isEmpty());
        EXPECT_EQ(messages.texts().first(), QString::fromUtf8(c.question));
        EXPECT_EQ(messages.texts().size(), *c.done ? 2 : 1);
        if (*c.done)
            EXPECT_EQ(messages.texts().last(), QString::fromUtf8(c.done));
        EXPECT_EQ(calls(method).size(), before + (*c.sent ? 1 : 0));
        if (*c.sent)
            EXPECT_EQ(lastParams(method), QStringList{QString::fromLatin1(c.sent)});
        EXPECT_EQ(calls(kLoad).size(), loads + (*c.sent && !c.fails ? 1 : 0));
    }
}

TEST_F(AccountingClose, AfterACloseTheListsAreReadAgain)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    reply("TContable.CerrarPeriodoContable", Reply().value("result", true));
    periodos({{202404, "ABRIL 2024"}}, {{202403, "MARZO 2024"}, {202402, "FEBRERO 2024"}}, {{202403, "MARZO 2024"}}, 0);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(p->run(0));
    EXPECT_EQ(texts(combo(p, "cbPeriodoAC")), QStringList{"ABRIL 2024"});
    EXPECT_EQ(combo(p, "cbPeriodoCE")->currentText(), QStringLiteral("MARZO 2024"));
    EXPECT_EQ(texts(combo(p, "cbPeriodoBL")), (QStringList{"No bloquear periodo Contable", "MARZO 2024"}));
}

// After a close, lists the reply leaves out offer none of the periods they offered before:
// the period just closed is not offered for closing again.
TEST_F(AccountingClose, ListsTheReloadLeavesOutOfferNoneOfTheOnesBefore)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    reply("TContable.CerrarPeriodoContable", Reply().value("result", true));
    reply(kLoad, Reply().value("PeriodoBL", 0));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(p->run(0));
    EXPECT_EQ(calls(kLoad).size(), 2);
    for (const char* name : {"cbPeriodoAC", "cbPeriodoCE"}) {
        EXPECT_EQ(texts(combo(p, name)), QStringList{"No hay un periodo disponible"}) << name;
        EXPECT_EQ(PeriodCombo::periodoId(*combo(p, name)), 0) << name;
    }
    EXPECT_EQ(texts(combo(p, "cbPeriodoBL")), QStringList{"No bloquear periodo Contable"});
}

TEST_F(AccountingClose, TheBalanceCheckRunsOverTheLatestPeriodInTheBooksChosen)
{
    // The server's order is not the periods' order: the lists go by the key, latest first.
    reply("TContable.getPeriodosContables",
          Reply().table("result", kCols, {{202402, "FEBRERO 2024"}, {202413, "CIERRE 2024"}, {202312, "DICIEMBRE 2023"}}));
    struct Case {
        const char* sistema;   // the session row's Sistema
        QStringList books;
        int chosenBooks;
        TModalResult answer;
    };
    const Case cases[] = {
        {"", {"PCGA", "NIIF"}, 0, mrNo},
        {"", {"PCGA", "NIIF"}, 1, mrYes},
        {"N", {"NIIF", "FISCAL"}, 1, mrYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sistema) + " " + std::to_string(c.chosenBooks));
        sessionRow(QStringLiteral("Sistema"), QString::fromLatin1(c.sistema));
        ProcessPanel* p = form("TfrmAccountingCloseBaln");
        ASSERT_TRUE(p);
        EXPECT_EQ(p->Caption(), QStringLiteral("Verificar Balances"));
        QComboBox* sistema = combo(p, "cbSistema");
        EXPECT_EQ(texts(sistema), c.books);
        EXPECT_EQ(sistema->currentIndex(), 0);
        EXPECT_EQ(texts(combo(p, "cbPerIni")), (QStringList{"CIERRE 2024", "FEBRERO 2024", "DICIEMBRE 2023"}));
        EXPECT_EQ(combo(p, "cbPerIni")->currentText(), QStringLiteral("CIERRE 2024"));
        EXPECT_EQ(combo(p, "cbPerFin")->currentText(), QStringLiteral("CIERRE 2024"));
        sistema->setCurrentIndex(c.chosenBooks);
        combo(p, "cbPerIni")->setCurrentIndex(2);
        combo(p, "cbPerIni")->setFocus();
        reply("TContable.VerificarBalancePeriodos", Reply().value("result", true));
        const int before = calls("TContable.VerificarBalancePeriodos").size();
        messages.clear();
        messages.answerDialog(c.answer);
        EXPECT_EQ(p->run(0), c.answer == mrYes);
        EXPECT_EQ(messages.texts(), QStringList{"Este proceso Verifica los balances para la contabilidad y periodos "
                                                "especificados.Confirma Verificar los balances?"});
        ASSERT_EQ(calls("TContable.VerificarBalancePeriodos").size(), before + (c.answer == mrYes ? 1 : 0));
        if (c.answer == mrYes) {
            EXPECT_EQ(lastParams("TContable.VerificarBalancePeriodos"),
                      (QStringList{QStringLiteral("Sistema=%1").arg(c.chosenBooks), "PeriodoIni=202312", "PeriodoFin=202413"}));
            EXPECT_EQ(sistema->window()->focusWidget(), sistema);
        }
        p->Close();
    }
    EXPECT_EQ(calls("TContable.getPeriodosContables").size(), 3);
}

TEST_F(AccountingClose, ABalanceCheckOfARangeTurnedAroundIsRefusedBeforeTheQuestion)
{
    reply("TContable.getPeriodosContables",
          Reply().table("result", kCols, {{202402, "FEBRERO 2024"}, {202413, "CIERRE 2024"}, {202312, "DICIEMBRE 2023"}}));
    reply("TContable.VerificarBalancePeriodos", Reply().value("result", true));
    ProcessPanel* p = form("TfrmAccountingCloseBaln");
    ASSERT_TRUE(p);
    // Latest first: index 0 is 202413, 2 is 202312.
    combo(p, "cbPerIni")->setCurrentIndex(0);
    combo(p, "cbPerFin")->setCurrentIndex(2);
    messages.clear();
    messages.answerDialog(mrYes);
    run(p, QStringLiteral("acVerificar"));
    EXPECT_EQ(messages.texts(), QStringList{"El Periodo Inicial no puede ser posterior al Periodo Final"});
    EXPECT_TRUE(calls("TContable.VerificarBalancePeriodos").isEmpty());
    // One period alone is a range.
    combo(p, "cbPerFin")->setCurrentIndex(0);
    messages.clear();
    messages.answerDialog(mrYes);
    run(p, QStringLiteral("acVerificar"));
    EXPECT_EQ(lastParams("TContable.VerificarBalancePeriodos"), (QStringList{"Sistema=0", "PeriodoIni=202413", "PeriodoFin=202413"}));
}

} // namespace
