// "Cierre de Inventario": both lists from one reply, the placeholder and the step off when
// a list is empty, reopening only with "DES", and a close or reopen that asks with the
// period's name, reports it and reloads only when the server took it.
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QComboBox>

#include <memory>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kCols{"PeriodoId:I", "NombrePer"};

class InventoryClose : public moduletest::ModuleFixture {
protected:
    InventoryClose() : ModuleFixture(QStringLiteral("INVENTORYCLOSE.BPL")) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,DES=S"));
        periodos({{202403, "Marzo 2024"}, {202404, "Abril 2024"}}, {{202402, "Febrero 2024"}});
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        scopedClock.reset();
        clock.reset();
    }
    void periodos(const QList<QVariantList>& cerrar, const QList<QVariantList>& abrir)
    {
        reply("TInventar.getPeriodoACerrarAbrir", Reply().table("result", kCols, cerrar).table("PerAbrir", kCols, abrir));
    }
    ProcessPanel* form()
    {
        auto* p = dynamic_cast<ProcessPanel*>(open(QStringLiteral("TfrmInventoryCloseView")));
        EXPECT_TRUE(p);
        return p;
    }
    static QComboBox* combo(ProcessPanel* p, const char* name) { return p->choice<QComboBox>(QString::fromLatin1(name)); }
    static QStringList texts(QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }

    // Rights are asked again once a minute has passed.
    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

TEST_F(InventoryClose, BothListsComeFromOneReplyAndAnEmptyOneTurnsItsStepOff)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Cierre de Inventario"));
    EXPECT_EQ(calls("TInventar.getPeriodoACerrarAbrir").size(), 1);
    EXPECT_EQ(texts(combo(p, "cbPeriodoAC")), (QStringList{"Marzo 2024", "Abril 2024"}));
    EXPECT_EQ(combo(p, "cbPeriodoAC")->currentText(), QStringLiteral("Marzo 2024"));
    EXPECT_EQ(PeriodCombo::periodoId(*combo(p, "cbPeriodoCE")), 202402);
    EXPECT_TRUE(action(p, "acCerrarPer")->isEnabled());
    EXPECT_TRUE(action(p, "acAbrirPer")->isEnabled());
    EXPECT_EQ(action(p, "acAbrirPer")->shortcut(), QKeySequence(Qt::Key_Insert));

    struct Case {
        QList<QVariantList> cerrar, abrir;
        bool cerrarOn, abrirOn;
    };
    for (const Case& c : {Case{{}, {{202402, "Febrero 2024"}}, false, true}, Case{{{202403, "Marzo 2024"}}, {}, true, false}}) {
        SCOPED_TRACE(c.cerrar.size());
        periodos(c.cerrar, c.abrir);
        StringList none;
        p->doUpdateForm(none);
        EXPECT_EQ(action(p, "acCerrarPer")->isEnabled(), c.cerrarOn);
        EXPECT_EQ(action(p, "acAbrirPer")->isEnabled(), c.abrirOn);
        QComboBox* empty = combo(p, c.cerrarOn ? "cbPeriodoCE" : "cbPeriodoAC");
        EXPECT_EQ(texts(empty), QStringList{QStringLiteral("No hay un periodo disponible")});
        EXPECT_EQ(PeriodCombo::periodoId(*empty), 0);
    }
}

TEST_F(InventoryClose, ClosingNeedsNoRightOfItsOwnAndReopeningNeedsDes)
{
    clock->advanceSecs(61);
    permisos(QStringLiteral("RUN=S,CON=N,DES=N"));
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_TRUE(action(p, "acCerrarPer")->isEnabled());
    // Closed periods exist, yet without "DES" the step has no handler.
    EXPECT_FALSE(action(p, "acAbrirPer")->isEnabled());
    EXPECT_FALSE(p->run(1));
    EXPECT_TRUE(calls("TInventar.AbrirPeriodoInv").isEmpty());
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("INVENTORYCLOSE.BPL")));
}

TEST_F(InventoryClose, CloseAndReopenNameThePeriodAndReloadOnlyWhenTheServerTookThem)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    struct Case {
        const char* action;
        TModalResult answer;
        bool fails;
        const char* method;
        const char* question;
        const char* done;   // "" = no message after the question
        int sent;
    };
    const Case cases[] = {
        {"acCerrarPer", mrNo, false, "CerrarPeriodoInv",
         "Este proceso cierra el periodo de Inventario Marzo 2024.\rConfirma cerrar el periodo de Inventario Marzo 2024?", "", 0},
        {"acCerrarPer", mrYes, true, "CerrarPeriodoInv",
         "Este proceso cierra el periodo de Inventario Marzo 2024.\rConfirma cerrar el periodo de Inventario Marzo 2024?",
         "Server Error: hay documentos sin costear", 1},
        {"acCerrarPer", mrYes, false, "CerrarPeriodoInv",
         "Este proceso cierra el periodo de Inventario Marzo 2024.\rConfirma cerrar el periodo de Inventario Marzo 2024?",
         "El periodo de Inventario Marzo 2024 ha sido Cerrado. A partir de este momento NO esta permitido crear o modificar "
         "movimientos de Inventario del periodo Marzo 2024",
         1},
        {"acAbrirPer", mrYes, false, "AbrirPeriodoInv",
         "Este proceso abre el periodo de Inventario  Febrero 2024.\rConfirma abrir el periodo de Inventario Febrero 2024?",
         "El periodo de Inventario Febrero 2024 ha sido Abierto. A partir de este momento esta permitido crear o modificar "
         "movimientos de Inventario  del periodo Febrero 2024",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + (c.answer == mrYes ? " yes" : " no") + (c.fails ? " fails" : ""));
        const QString method = QStringLiteral("TInventar.") + QString::fromLatin1(c.method);
        const int before = calls(method).size();
        const int loads = calls("TInventar.getPeriodoACerrarAbrir").size();
        if (c.fails)
            server.on(method, StandInReply::exception(QStringLiteral("hay documentos sin costear")));
        else
            reply(method, Reply().value("result", true));
        messages.clear();
        messages.answerDialog(c.answer);
        run(p, QString::fromLatin1(c.action));
        ASSERT_FALSE(messages.texts().isEmpty());
        EXPECT_EQ(messages.texts().first(), QString::fromUtf8(c.question));
        EXPECT_EQ(messages.texts().size(), *c.done ? 2 : 1);
        if (*c.done) {
            EXPECT_EQ(messages.texts().last(), QString::fromUtf8(c.done));
        }
        EXPECT_EQ(calls(method).size(), before + c.sent);
        if (c.sent) {
            EXPECT_EQ(lastParams(method), QStringList{QString::fromLatin1(c.action) == QLatin1String("acCerrarPer")
                                                          ? "PeriodoId=202403"
                                                          : "PeriodoId=202402"});
        }
        const bool took = c.sent && !c.fails;
        EXPECT_EQ(calls("TInventar.getPeriodoACerrarAbrir").size(), loads + (took ? 1 : 0));
    }
}

} // namespace
