// "Cierre Periodo Nómina": both lists from one reply, the placeholder and the step off when
// a list is empty, the rights per step, and a close or reopen that asks with the period's
// name, reports it and reloads only when the server took it.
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

class PayrollClose : public moduletest::ModuleFixture {
protected:
    PayrollClose() : ModuleFixture(QStringLiteral("PAYROLLCLOSE.BPL")) {}

    void SetUp() override
    {
        clock = std::make_unique<ManualClock>(QDateTime(QDate(2024, 2, 1), QTime(9, 0)));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S,CON=S,DES=S"));
        periodos({{12, "Enero 2024"}, {13, "Febrero 2024"}}, {{11, "Diciembre 2023"}});
    }
    void periodos(const QList<QVariantList>& cerrar, const QList<QVariantList>& abrir)
    {
        reply("TNomina.getPeriodoACerrarAbrir", Reply().table("result", kCols, cerrar).table("PerAbrir", kCols, abrir));
    }
    ProcessPanel* form()
    {
        auto* p = dynamic_cast<ProcessPanel*>(open(QStringLiteral("TfrmPayrollCloseView")));
        EXPECT_TRUE(p);
        return p;
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        scopedClock.reset();
        clock.reset();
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

TEST_F(PayrollClose, BothListsComeFromOneReplyAndAnEmptyOneTurnsItsStepOff)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Cierre Periodo Nómina"));
    EXPECT_EQ(calls("TNomina.getPeriodoACerrarAbrir").size(), 1);
    EXPECT_EQ(texts(combo(p, "cbPeriodoAC")), (QStringList{"Enero 2024", "Febrero 2024"}));
    EXPECT_EQ(combo(p, "cbPeriodoAC")->currentText(), QStringLiteral("Enero 2024"));
    EXPECT_EQ(PeriodCombo::periodoId(*combo(p, "cbPeriodoCE")), 11);
    EXPECT_TRUE(action(p, "acCerrarPer")->isEnabled());
    EXPECT_TRUE(action(p, "acAbrirPer")->isEnabled());
    EXPECT_EQ(action(p, "acAbrirPer")->shortcut(), QKeySequence(Qt::Key_Insert));

    struct Case {
        QList<QVariantList> cerrar, abrir;
        bool cerrarOn, abrirOn;
    };
    for (const Case& c : {Case{{}, {{11, "Diciembre 2023"}}, false, true}, Case{{{12, "Enero 2024"}}, {}, true, false}}) {
        SCOPED_TRACE(c.cerrar.size());
        periodos(c.cerrar, c.abrir);
        StringList none;
        p->doUpdateForm(none);
        EXPECT_EQ(action(p, "acCerrarPer")->isEnabled(), c.cerrarOn);
        EXPECT_EQ(action(p, "acAbrirPer")->isEnabled(), c.abrirOn);
        QComboBox* empty = combo(p, c.cerrarOn ? "cbPeriodoCE" : "cbPeriodoAC");
        EXPECT_EQ(texts(empty), QStringList{PeriodCombo::noPeriodText()});
        EXPECT_EQ(PeriodCombo::periodoId(*empty), 0);
    }
}

TEST_F(PayrollClose, EachStepNeedsItsOwnRight)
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
        EXPECT_EQ(p->run(c.cerrar ? 1 : 0), false);
    }
    EXPECT_TRUE(calls("TNomina.CerrarPeriodoNomina").isEmpty());
    EXPECT_TRUE(calls("TNomina.AbrirPeriodoNomina").isEmpty());
}

TEST_F(PayrollClose, CloseAndReopenNameThePeriodAndReloadOnlyWhenTheServerTookThem)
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
        {"acCerrarPer", mrNo, false, "CerrarPeriodoNomina",
         "Este proceso cierra el periodo de Nómina Enero 2024.\rConfirma cerrar el periodo Enero 2024?", "", 0},
        {"acCerrarPer", mrYes, true, "CerrarPeriodoNomina",
         "Este proceso cierra el periodo de Nómina Enero 2024.\rConfirma cerrar el periodo Enero 2024?",
         "Server Error: hay planillas sin contabilizar", 1},
        {"acCerrarPer", mrYes, false, "CerrarPeriodoNomina",
         "Este proceso cierra el periodo de Nómina Enero 2024.\rConfirma cerrar el periodo Enero 2024?",
         "El periodo de nómina Enero 2024 ha sido Cerrado. A partir de este momento NO esta permitido crear o modificar "
         "planillas de nómina en el periodo Enero 2024",
         1},
        {"acAbrirPer", mrYes, false, "AbrirPeriodoNomina",
         "Este proceso abre el periodo de Nómina  Diciembre 2023.\rConfirma abrir el periodo Diciembre 2023?",
         "El periodo de Nómina Diciembre 2023 ha sido Abierto. A partir de este momento esta permitido Crear y liquidar "
         "planillas de nómina del periodo Diciembre 2023",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + (c.answer == mrYes ? " yes" : " no") + (c.fails ? " fails" : ""));
        const QString method = QStringLiteral("TNomina.") + QString::fromLatin1(c.method);
        const int before = calls(method).size();
        const int loads = calls("TNomina.getPeriodoACerrarAbrir").size();
        if (c.fails)
            server.on(method, StandInReply::exception(QStringLiteral("hay planillas sin contabilizar")));
        else
            reply(method, Reply().value("result", true));
        // The server keeps listing the same periods, the second chosen meanwhile: a reload chooses the first again.
        combo(p, "cbPeriodoAC")->setCurrentIndex(0);
        messages.clear();
        messages.answerDialog(c.answer);
        run(p, QString::fromLatin1(c.action));
        ASSERT_FALSE(messages.texts().isEmpty());
        EXPECT_EQ(messages.texts().first(), QString::fromUtf8(c.question));
        EXPECT_EQ(messages.texts().size(), *c.done ? 2 : 1);
        if (*c.done)
            EXPECT_EQ(messages.texts().last(), QString::fromUtf8(c.done));
        EXPECT_EQ(calls(method).size(), before + c.sent);
        const bool took = c.sent && !c.fails;
        if (c.sent)
            EXPECT_EQ(lastParams(method),
                      QStringList{QString::fromLatin1(c.action) == QLatin1String("acCerrarPer") ? "PeriodoId=12" : "PeriodoId=11"});
        EXPECT_EQ(calls("TNomina.getPeriodoACerrarAbrir").size(), loads + (took ? 1 : 0));
    }
}

TEST_F(PayrollClose, AfterAReloadTheFirstPeriodOfEachListIsChosenAgain)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    combo(p, "cbPeriodoAC")->setCurrentIndex(1);
    reply("TNomina.CerrarPeriodoNomina", Reply().value("result", true));
    periodos({{14, "Marzo 2024"}, {15, "Abril 2024"}}, {{13, "Febrero 2024"}, {11, "Diciembre 2023"}});
    messages.answerDialog(mrYes);
    ASSERT_TRUE(p->run(0));
    EXPECT_EQ(lastParams("TNomina.CerrarPeriodoNomina"), QStringList{"PeriodoId=13"});
    EXPECT_EQ(combo(p, "cbPeriodoAC")->currentText(), QStringLiteral("Marzo 2024"));
    EXPECT_EQ(combo(p, "cbPeriodoCE")->currentText(), QStringLiteral("Febrero 2024"));
}

} // namespace
