// "Histórico de Cartera": the periods in the server's order with the last chosen, and the
// snapshot dated the chosen period's last day (29 February of a leap year, 31 December for
// the year-end closing period), sent only on Yes and reported only when the server took it.
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "platform/widgets/ActionList.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QString kFoto = QStringLiteral("TContable.GenerarFotoCartera");

class ReceivablesHistory : public moduletest::ModuleFixture {
protected:
    ReceivablesHistory() : ModuleFixture(QStringLiteral("RECEIVABLESHISTORY.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        permisos(QStringLiteral("RUN=S"));
        reply(QStringLiteral("TContable.getPeriodosContables"),
              Reply().table("result", {"PeriodoId:I", "NombrePer"},
                            {{202312, "DICIEMBRE 2023"}, {202402, "FEBRERO 2024"}, {202413, "CIERRE 2024"}, {202403, "MARZO 2024"}}));
        reply(kFoto, Reply().value("result", true));
    }
    ProcessPanel* form()
    {
        auto* p = dynamic_cast<ProcessPanel*>(open(QStringLiteral("TfrmReceivablesHistoryView")));
        EXPECT_TRUE(p) << messages.texts().join('\n').toStdString();
        return p;
    }
    static QComboBox* periodos(ProcessPanel* p) { return p->choice<QComboBox>(QStringLiteral("cbPeriodoId")); }
};

TEST_F(ReceivablesHistory, TheSnapshotIsDatedThePeriodsLastDay)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Histórico de Cartera"));
    ASSERT_EQ(periodos(p)->count(), 4);
    EXPECT_EQ(periodos(p)->itemText(0), QStringLiteral("DICIEMBRE 2023"));
    EXPECT_EQ(periodos(p)->currentText(), QStringLiteral("MARZO 2024"));

    struct Case {
        int entry;
        const char* period;
        const char* sent;   // Unix seconds of the day at midnight
    };
    const Case cases[] = {
        {1, "FEBRERO 2024", "FechaFoto=1709164800"},   // 29/02/2024
        {0, "DICIEMBRE 2023", "FechaFoto=1703980800"},   // 31/12/2023
        {2, "CIERRE 2024", "FechaFoto=1735603200"},      // 31/12/2024
        {3, "MARZO 2024", "FechaFoto=1711843200"},       // 31/03/2024
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        periodos(p)->setCurrentIndex(c.entry);
        messages.clear();
        messages.answerDialog(mrYes);
        ASSERT_TRUE(p->run(0));
        const QString per = QString::fromLatin1(c.period);
        EXPECT_EQ(messages.texts(),
                  (QStringList{"Este proceso Genera \"Foto\" de la cartera a " + per + ".\rConfirma generar \"Foto\" de cartera a " +
                                   per + "?",
                               "El ha generado la \"Foto\" de la cartera a " + per}));
        EXPECT_EQ(lastParams(kFoto), QStringList{QString::fromLatin1(c.sent)});
    }
    EXPECT_EQ(calls(QStringLiteral("TContable.getPeriodosContables")).size(), 1);
}

TEST_F(ReceivablesHistory, NoOrARefusalReportsNothing)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    messages.answerDialog(mrNo);
    EXPECT_FALSE(p->run(0));
    EXPECT_TRUE(calls(kFoto).isEmpty());

    server.on(kFoto, StandInReply::exception(QStringLiteral("ya existe la foto del periodo")));
    messages.clear();
    messages.answerDialog(mrYes);
    run(p, QStringLiteral("acGenerar"));
    EXPECT_EQ(calls(kFoto).size(), 1);
    EXPECT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Server Error: ya existe la foto del periodo"));
}

TEST_F(ReceivablesHistory, WithNoPeriodTheSnapshotCannotBeAsked)
{
    reply(QStringLiteral("TContable.getPeriodosContables"), Reply().table("result", {"PeriodoId:I", "NombrePer"}, {}));
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_FALSE(action(p, QStringLiteral("acGenerar"))->isEnabled());
    EXPECT_FALSE(PeriodCombo::hasPeriod(*periodos(p)));
}

} // namespace
