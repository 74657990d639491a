// The cost-of-sales form: the periods and the branches after "-- Todas las Sucursales --"
// from one reply, the step off without a period, and a run that asks, sends the period and
// the branch (0 for all), names the voucher generated and reloads only when the server
// took it.
#include "framework/formfoundation/catalog/ProcessPanel.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "testing/moduletest/ModuleFixture.h"

#include <gtest/gtest.h>

namespace {

using formdriver::Reply;

const QStringList kCols{"PeriodoId:I", "NombrePer"};

class CostOfSales : public moduletest::ModuleFixture {
protected:
    CostOfSales() : ModuleFixture(QStringLiteral("COSTOFSALES.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        periodos({{202403, "Marzo 2024"}, {202404, "Abril 2024"}});
        reply("TInventar.generarCosteoVenta", Reply().table("result", {"TipoDocId:S4", "Documento:I"}, {{"CV", 125}}));
    }
    void periodos(const QList<QVariantList>& rows)
    {
        reply("TInventar.getPeriodoACerrarAbrir",
              Reply()
                  .table("result", kCols, rows)
                  .table("PerAbrir", kCols, {})
                  .table("Sucursal", {"SucursalId:I", "NombreSuc"}, {{1, "PRINCIPAL"}, {2, "SUCURSAL NORTE"}}));
    }
    ProcessPanel* form()
    {
        auto* p = dynamic_cast<ProcessPanel*>(open(QStringLiteral("TfrmCostOfSalesView")));
        EXPECT_TRUE(p);
        return p;
    }
    static ImageComboBox* combo(ProcessPanel* p, const char* name) { return p->choice<ImageComboBox>(QString::fromLatin1(name)); }
    static QStringList texts(QComboBox* c)
    {
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
};

TEST_F(CostOfSales, ThePeriodsAndTheBranchesComeFromOneReplyWithEveryBranchFirst)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Caption(), QStringLiteral("Costeo de Inventario"));
    EXPECT_EQ(p->pnForma->title(), QStringLiteral(" Costeo de Inventario"));
    EXPECT_EQ(texts(combo(p, "cbPeriodoId")), (QStringList{"Marzo 2024", "Abril 2024"}));
    EXPECT_EQ(texts(combo(p, "cbSucursalId")), (QStringList{"-- Todas las Sucursales --", "PRINCIPAL", "SUCURSAL NORTE"}));
    EXPECT_EQ(combo(p, "cbSucursalId")->currentIndex(), 0);
    EXPECT_TRUE(action(p, "acGenerar")->isEnabled());

    periodos({});
    StringList none;
    p->doUpdateForm(none);
    EXPECT_EQ(texts(combo(p, "cbPeriodoId")), QStringList{QStringLiteral("No hay un periodo disponible")});
    EXPECT_FALSE(action(p, "acGenerar")->isEnabled());
    EXPECT_EQ(texts(combo(p, "cbSucursalId")).size(), 3);
}

TEST_F(CostOfSales, PeriodsAndBranchesReadAgainWithoutTheirTablesOfferNoneOfThoseShownBefore)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    reply("TInventar.getPeriodoACerrarAbrir", Reply().table("PerAbrir", kCols, {}));
    StringList none;
    p->doUpdateForm(none);
    EXPECT_EQ(texts(combo(p, "cbPeriodoId")), QStringList{QStringLiteral("No hay un periodo disponible")});
    EXPECT_FALSE(action(p, "acGenerar")->isEnabled());
    EXPECT_EQ(texts(combo(p, "cbSucursalId")), QStringList{QStringLiteral("-- Todas las Sucursales --")});
}

TEST_F(CostOfSales, ARunSendsThePeriodAndTheBranchAndNamesTheVoucher)
{
    ProcessPanel* p = form();
    ASSERT_TRUE(p);
    messages.answerDialog(mrNo);
    EXPECT_FALSE(p->run(0));
    EXPECT_EQ(messages.texts().value(0), QStringLiteral("Este proceso genera el Costo de Ventas para Marzo 2024.  Confirma "
                                                        "generar comprobante contable del Costo de Ventas?"));
    EXPECT_TRUE(calls("TInventar.generarCosteoVenta").isEmpty());

    // Every branch: 0.
    messages.answerDialog(mrYes);
    ASSERT_TRUE(p->run(0));
    EXPECT_EQ(lastParams("TInventar.generarCosteoVenta"), (QStringList{"PeriodoId=202403", "SucursalId=0"}));
    EXPECT_EQ(p->lastMessage(), QStringLiteral("Se ha terminado de generar el Costo de ventas para Marzo 2024 Se generó el "
                                               "documento CV-125"));
    EXPECT_EQ(calls("TInventar.getPeriodoACerrarAbrir").size(), 2);

    // One branch and the second period.
    combo(p, "cbPeriodoId")->setCurrentIndex(1);
    combo(p, "cbSucursalId")->setCurrentIndex(2);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(p->run(0));
    EXPECT_EQ(lastParams("TInventar.generarCosteoVenta"), (QStringList{"PeriodoId=202404", "SucursalId=2"}));
    // After the reload every branch is chosen again.
    EXPECT_EQ(combo(p, "cbSucursalId")->currentIndex(), 0);

    // Refused: no message, no reload.
    server.on("TInventar.generarCosteoVenta", StandInReply::exception(QStringLiteral("Periodo sin costear")));
    messages.answerDialog(mrYes);
    EXPECT_ANY_THROW(p->run(0));
    EXPECT_TRUE(p->lastMessage().isEmpty());
    EXPECT_EQ(calls("TInventar.getPeriodoACerrarAbrir").size(), 3);
}

} // namespace
