// Costing a period: the question with the period's name, the server's errors saved as
// "Costeo_Inventario_<n>.txt" and opened instead of the completion message, and the list
// read again. The audit: every period latest first, "MostrarDif" as the box says, the rows
// with their difference in the audit grid, which keeps them after the audit form is gone
// and opens the voucher of a row's document.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kCols{"PeriodoId:I", "NombrePer"};
const QStringList kAuditCols{"TipoDocId:S4", "Documento:I", "Debito:C",     "Credito:C",
                             "NetoCont:C",   "DebitoInv:C", "CreditoInv:C", "NetoInv:C"};

class MovementCosting : public moduletest::ModuleFixture {
protected:
    MovementCosting() : ModuleFixture(QStringLiteral("MOVEMENTCOSTING.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        DesktopService::setInstance(&desktop);
        reply("TInventar.getPeriodoACerrarAbrir",
              Reply().table("result", kCols, {{202403, "Marzo 2024"}, {202404, "Abril 2024"}}).table("PerAbrir", kCols, {}));
        reply("TInventar.getPeriodosInv",
              Reply().table("result", kCols, {{202401, "Enero 2024"}, {202402, "Febrero 2024"}, {202403, "Marzo 2024"}}));
        reply("TInventar.VerificarCostosInv", Reply().table("result", kAuditCols,
                                                            {{"FV", 3310, 0, 820000, -820000, 0, 790000, -790000},
                                                             {"NI", 45, 120000, 0, 120000, 0, 0, 0}}));
    }
    void TearDown() override
    {
        DesktopService::setInstance(nullptr);
        ModuleFixture::TearDown();
    }
    ProcessPanel* form(const char* cls)
    {
        auto* p = dynamic_cast<ProcessPanel*>(open(QString::fromLatin1(cls)));
        EXPECT_TRUE(p);
        return p;
    }
    void costeo(const QByteArray& errores)
    {
        StandInReply r = StandInReply::object(Reply().value("result", true).value("files", 1));
        r.files[QStringLiteral("Errores")] = errores;
        server.on(QStringLiteral("TInventar.generarCosteoInv"), r);
    }
    static QComboBox* combo(ProcessPanel* p) { return p->choice<QComboBox>(QStringLiteral("cbPeriodoId")); }
    static QStringList texts(QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }

    RecordingDesktopService desktop;
};

TEST_F(MovementCosting, CostingAsksWithThePeriodAndWithoutErrorsSaysItIsDone)
{
    ProcessPanel* p = form("TfrmMovementCostingView");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Costeo de Inventario"));
    EXPECT_EQ(texts(combo(p)), (QStringList{"Marzo 2024", "Abril 2024"}));
    costeo(QByteArray());

    messages.answerDialog(mrNo);
    EXPECT_FALSE(p->run(0));
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("Este proceso determina el costo de cada transacción de inventario para el periodo Marzo 2024.  "
                             "Confirma generar el costo de inventario para el periodo de Inventarios Marzo 2024?"));
    EXPECT_TRUE(calls("TInventar.generarCosteoInv").isEmpty());

    messages.answerDialog(mrYes);
    ASSERT_TRUE(p->run(0));
    EXPECT_EQ(lastParams("TInventar.generarCosteoInv"), QStringList{"PeriodoId=202403"});
    EXPECT_EQ(p->lastMessage(), QStringLiteral("Se ha terminado de generar el costeo de Inventario para Marzo 2024. "));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(GetTempDirectory() + QStringLiteral("Costeo_Inventario_1.txt")));
    EXPECT_EQ(calls("TInventar.getPeriodoACerrarAbrir").size(), 2);
}

TEST_F(MovementCosting, TheServersErrorsAreSavedAndOpenedInsteadOfTheMessage)
{
    ProcessPanel* p = form("TfrmMovementCostingView");
    ASSERT_TRUE(p);
    const QByteArray errores("NI-45 SIN COSTO DE ENTRADA\r\nFV-3310 PRODUCTO 7701 SIN SALDO\r\n");
    costeo(errores);
    combo(p)->setCurrentIndex(1);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(p->run(0));
    EXPECT_EQ(lastParams("TInventar.generarCosteoInv"), QStringList{"PeriodoId=202404"});
    const QString file = GetTempDirectory() + QStringLiteral("Costeo_Inventario_1.txt");
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), errores);
    EXPECT_EQ(desktop.opened, QStringList{file});
    EXPECT_TRUE(p->lastMessage().isEmpty());
    EXPECT_EQ(messages.texts().size(), 1);   // the question only
    EXPECT_EQ(calls("TInventar.getPeriodoACerrarAbrir").size(), 2);

    // Refused: nothing written, no reload.
    server.on("TInventar.generarCosteoInv", StandInReply::exception(QStringLiteral("Periodo cerrado")));
    messages.answerDialog(mrYes);
    EXPECT_ANY_THROW(p->run(0));
    EXPECT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(calls("TInventar.getPeriodoACerrarAbrir").size(), 2);
}

// The period is costed once the server answered: errors that cannot be saved are told
// with the costing done, never as a costing that failed and is to be run again.
TEST_F(MovementCosting, ErrorsThatCannotBeSavedAreToldWithTheCostingDone)
{
    ProcessPanel* p = form("TfrmMovementCostingView");
    ASSERT_TRUE(p);
    costeo(QByteArray("NI-45 SIN COSTO DE ENTRADA\r\n"));
    // A file where the temporary folder should be: nothing can be written there.
    QString temp = GetTempDirectory();
    temp.chop(1);
    ASSERT_TRUE(QDir(temp).removeRecursively());
    {
        QFile blocker(temp);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    messages.answerDialog(mrYes);
    ASSERT_TRUE(p->run(0));
    const QString dicho = QStringLiteral("Se ha terminado de generar el costeo de Inventario para Marzo 2024, pero no "
                                         "fue posible guardar la lista de errores del costeo: ");
    EXPECT_TRUE(p->lastMessage().startsWith(dicho))
        << p->lastMessage().toStdString();
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(calls("TInventar.getPeriodoACerrarAbrir").size(), 2);
}

TEST_F(MovementCosting, WithNoPeriodToCostTheStepIsOff)
{
    reply("TInventar.getPeriodoACerrarAbrir", Reply().table("result", kCols, {}).table("PerAbrir", kCols, {}));
    ProcessPanel* p = form("TfrmMovementCostingView");
    ASSERT_TRUE(p);
    EXPECT_EQ(texts(combo(p)), QStringList{QStringLiteral("No hay un periodo disponible")});
    EXPECT_FALSE(action(p, "acCostear")->isEnabled());
}

TEST_F(MovementCosting, PeriodsReadAgainWithoutTheirTableOfferNoneOfThoseShownBefore)
{
    struct Case {
        const char* form;
        const char* method;
        const char* step;
    };
    for (const Case& c : {Case{"TfrmMovementCostingView", "TInventar.getPeriodoACerrarAbrir", "acCostear"},
                          Case{"TfrmMovementCostingAudt", "TInventar.getPeriodosInv", "acVerificar"}}) {
        SCOPED_TRACE(c.form);
        ProcessPanel* p = form(c.form);
        ASSERT_TRUE(p);
        ASSERT_GT(combo(p)->count(), 1);
        // Shown again: a reply without periods has none to cost or audit.
        reply(QString::fromLatin1(c.method), Reply().table("PerAbrir", kCols, {}));
        StringList none;
        p->doUpdateForm(none);
        EXPECT_EQ(texts(combo(p)), QStringList{QStringLiteral("No hay un periodo disponible")});
        EXPECT_FALSE(PeriodCombo::hasPeriod(*combo(p)));
    }
}

TEST_F(MovementCosting, TheAuditSendsTheBoxAndOpensItsRowsWithTheDifference)
{
    ProcessPanel* p = form("TfrmMovementCostingAudt");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Auditoria Cuenta Inventarios"));
    EXPECT_EQ(p->pnForma->title(), QStringLiteral("Auditoría Contabilidad - Inventario "));
    // The server's rows from the last.
    EXPECT_EQ(texts(combo(p)), (QStringList{"Marzo 2024", "Febrero 2024", "Enero 2024"}));
    auto* soloDif = p->choice<CheckBox>(QStringLiteral("cbMostrarDif"));
    ASSERT_TRUE(soloDif);
    EXPECT_TRUE(soloDif->isChecked());

    ASSERT_TRUE(p->run(0));   // no question
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams("TInventar.VerificarCostosInv"), (QStringList{"PeriodoId=202403", "MostrarDif=S"}));
    const auto* grid = request(QStringLiteral("TfrmMovementCostingData"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->library, QStringLiteral("MOVEMENTCOSTING.BPL"));
    EXPECT_FALSE(grid->sameForm);
    auto* data = dynamic_cast<ReportResultGridForm*>(grid->form.data());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Caption(), QStringLiteral("Auditoría Costo Inventario"));
    EXPECT_EQ(moduletest::rowsOf(*data->tbInforme(), {"TipoDocId", "Documento", "diferencia"}),
              (QStringList{"FV|3310|-30000", "NI|45|120000"}));
    EXPECT_EQ(data->tvDatos->columnByField(QStringLiteral("diferencia"))->Caption(), QStringLiteral("Diferencia"));
    EXPECT_EQ(data->tvDatos->columnByField(QStringLiteral("TipoDocId"))->Caption(), QStringLiteral("T.D."));

    // Every document: "N"; the period chosen stays (the list is not asked again).
    soloDif->setChecked(false);
    combo(p)->setCurrentIndex(2);
    ASSERT_TRUE(p->run(0));
    EXPECT_EQ(lastParams("TInventar.VerificarCostosInv"), (QStringList{"PeriodoId=202401", "MostrarDif=N"}));
    EXPECT_EQ(calls("TInventar.getPeriodosInv").size(), 1);
    EXPECT_EQ(combo(p)->currentIndex(), 2);

    // A run whose reply names no rows shows none: never the differences of the run before.
    reply("TInventar.VerificarCostosInv", Reply().value("result", QVariant()));
    combo(p)->setCurrentIndex(1);
    ASSERT_TRUE(p->run(0));
    EXPECT_EQ(lastParams("TInventar.VerificarCostosInv"), (QStringList{"PeriodoId=202402", "MostrarDif=N"}));
    auto* empty = dynamic_cast<ReportResultGridForm*>(request(QStringLiteral("TfrmMovementCostingData"))->form.data());
    ASSERT_NE(empty, nullptr);
    EXPECT_NE(empty, data);
    EXPECT_EQ(empty->tbInforme()->RecordCount(), 0);
}

TEST_F(MovementCosting, TheAuditGridOutlivesTheAuditFormAndOpensTheVoucherOfARow)
{
    ProcessPanel* p = form("TfrmMovementCostingAudt");
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->run(0));
    const auto* grid = request(QStringLiteral("TfrmMovementCostingData"));
    ASSERT_NE(grid, nullptr);
    QPointer<ReportResultGridForm> data = dynamic_cast<ReportResultGridForm*>(grid->form.data());
    ASSERT_TRUE(data);
    p->Close();
    formdriver::processEvents();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->tbInforme()->RecordCount(), 2);
    EXPECT_EQ(data->tvDatos->footerText(data->tvDatos->columnByField(QStringLiteral("diferencia"))), QStringLiteral("90,000.00"));

    dblClickCell(data->tvDatos, 1, QStringLiteral("tvDatosDocumento"));
    const auto* voucher = request(QStringLiteral("TfrmAccountingVouchersDocm"));
    ASSERT_NE(voucher, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(voucher->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
    EXPECT_EQ(voucher->params, (QStringList{"TipoDocId=NI", "Documento=45"}));
}

} // namespace
