// The execution inquiry's balance and the movements behind a figure, read again: a reply
// without its table shows no rows, never the figures of the month or the read before.
#include "budget/common/BudgetExecutionInquiry.h"
#include "budget/common/tests/BudgetSession.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QComboBox>

namespace {

using formdriver::Reply;

ModuleData* inquiryData(QObject* AOwner)
{
    return new ModuleData(AOwner, {{QStringLiteral("tbBalance")},
                                   {QStringLiteral("tbAuxiliar")},
                                   {QStringLiteral("tbTrabajo")},
                                   {QStringLiteral("tbParams"), budgetInquiryParamFields()},
                                   {QStringLiteral("tbEmpresa")}});
}

const BudgetInquiryDef kInquiry{
    .formClass = "TfrmBudgetTestInquiryView",
    .caption = "Ejecución de Prueba",
    .balanceMethod = "getBalancePeriodos",
    .branchMethod = "getSucursales",
    .bands = {"PRESUPUESTO"},
    .columns = {{.field = "ValorPRE", .caption = "Presupuesto Inicial", .band = 1, .consulta = "I", .hand = true}},
    .movementLibrary = "BUDGETTESTDOCS.BPL",
    .movementClass = "TfrmBudgetTestInquiryMovt",
    .dataModule = inquiryData,
};

const BudgetMovementDef kMovement{
    .formClass = "TfrmBudgetTestInquiryMovt",
    .method = "getMovimientoRubro",
    .views = {{.consultas = "I",
               .name = "tvInicial",
               .title = "Movimiento Presupuesto Inicial",
               .columns = {{.field = "Documento", .caption = "Documento"},
                           {.field = "Debito", .caption = "Incorporación", .money = true}}}},
    .dataModule = inquiryData,
};

class TfrmBudgetTestInquiryView : public BudgetExecutionInquiryForm {
public:
    explicit TfrmBudgetTestInquiryView(QObject* o = nullptr) : BudgetExecutionInquiryForm(kInquiry, o) {}
};
class TfrmBudgetTestInquiryMovt : public BudgetExecutionMovementForm {
public:
    explicit TfrmBudgetTestInquiryMovt(QObject* o = nullptr) : BudgetExecutionMovementForm(kMovement, o) {}
};

const QStringList kBalance{"RubroId", "NombreRubro", "NivelRubro", "ValorPRE:C"};

class ExecutionInquiryTest : public moduletest::ModuleFixture {
protected:
    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S"));
        budgettest::budgetSession(*dm, "N");
        reply("TContable.getSucursales",
              Reply().table("result", {"SucursalId:I", "CodigoSuc", "NombreSuc"}, {{1, "01", "NORTE"}}));
        reply("TPresupto.getBalancePeriodos",
              Reply().table("result", kBalance, {{"2", "GASTOS", "T", 900}, {"2.1", "SUELDOS", "D", 500}}));
        reply("TPresupto.getMovimientoRubro",
              Reply().table("result", {"Documento:I", "FechaDoc:D", "Debito:C"},
                            {{310, naive::dateTime(2024, 3, 2), 500}}));
    }
};

TEST_F(ExecutionInquiryTest, AMonthOrARefreshAnsweredWithoutRowsShowsNone)
{
    auto* f = qobject_cast<BudgetExecutionInquiryForm*>(open(QStringLiteral("TfrmBudgetTestInquiryView")));
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(f->tvDatos->recordCount(), 2);

    // The movements behind a figure, then read again without rows.
    focusCell(f->tvDatos, 1, QStringLiteral("tvDatosValorPRE"));
    f->acMovimiento->update();
    ASSERT_TRUE(f->acMovimiento->isEnabled());
    ASSERT_TRUE(run(f, QStringLiteral("acMovimiento")));
    const formdriver::TestShell::Request* r = request(QStringLiteral("TfrmBudgetTestInquiryMovt"));
    ASSERT_TRUE(r && r->form);
    auto* movt = qobject_cast<BudgetExecutionMovementForm*>(r->form.data());
    ASSERT_TRUE(movt);
    ASSERT_EQ(movt->gvDatos->recordCount(), 1);
    reply("TPresupto.getMovimientoRubro", QByteArray("{}"));
    StringList none;
    movt->doUpdateForm(none);
    EXPECT_EQ(movt->gvDatos->recordCount(), 0);

    // Another month answered without a balance: no figures, not those of the month shown.
    reply("TPresupto.getBalancePeriodos", QByteArray("{}"));
    f->cbPerIni->setCurrentIndex((f->cbPerIni->currentIndex() + 1) % 12);
    f->doUpdateForm(none);
    EXPECT_EQ(calls("TPresupto.getBalancePeriodos").size(), 2);
    EXPECT_EQ(f->tvDatos->recordCount(), 0);
    TClientDataSet* balance = find<TClientDataSet>(f, "tbBalance");
    ASSERT_TRUE(balance && balance->Active());
    EXPECT_TRUE(balance->FindField(QStringLiteral("ValorPRE")));
}

} // namespace

QUORLA_REGISTER_FORM(TfrmBudgetTestInquiryView);
QUORLA_REGISTER_FORM(TfrmBudgetTestInquiryMovt);
