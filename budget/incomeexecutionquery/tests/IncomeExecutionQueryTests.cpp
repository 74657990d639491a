// The income execution inquiry: its balance by month and branch, and the recognitions
// and collections behind a figure, each shown by its "<type>-<number>" document, the
// recognition opening its document and the document its accounting voucher.
#include "budget/common/BudgetExecutionInquiry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QComboBox>

namespace {

using moduletest::Reply;
using moduletest::sentField;
namespace fd = formdriver;

class IncomeExecutionQueryTest : public moduletest::ModuleFixture {
protected:
    IncomeExecutionQueryTest() : ModuleFixture(QStringLiteral("INCOMEEXECUTIONQUERY.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(7);
        permisos(QStringLiteral("RUN=S"));
        workParam(QStringLiteral("VigenciaPr"), 2026);
        reply("TContable.getSucursales",
              Reply().table("result", {"SucursalId:I", "CodigoSuc", "NombreSuc"}, {{1, "01", "NORTE"}}).json());
        reply("TPresupto.getBalanceIngPeriodos",
              Reply()
                  .table("result", {"RubroId", "NombreRubro", "NivelRubro", "ValorDSP:C", "TotalDSP:C", "ValorPAG:C"},
                         {{"1.1.01", "PREDIAL", "D", 3000000, 9000000, 2500000}})
                  .json());
        reply("TPresupto.getMovimientoRubroIng",
              Reply()
                  .table("result", {"Vigencia:I", "ReconocId:I", "CodigoSuc", "TipoDocId", "Documento:L", "FechaDoc:D", "Concepto",
                                    "ValorDSP:C"},
                         {{2026, 41, "01", "RI", 3310, naive::dateTime(2026, 3, 4), "PREDIAL MARZO", 3000000}})
                  .json());
    }
};

TEST_F(IncomeExecutionQueryTest, TheBalanceAndARecognitionOpenTheirDocuments)
{
    auto* f = qobject_cast<BudgetExecutionInquiryForm*>(open(QStringLiteral("TfrmIncomeExecutionQueryView")));
    ASSERT_TRUE(f) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral("Ejecución Ingresos"));
    EXPECT_EQ(f->cbSucursalId->count(), 3);
    const StandInRequest balance = calls("TPresupto.getBalanceIngPeriodos").last();
    EXPECT_EQ(balance.param("Vigencia"), "2026");
    EXPECT_EQ(f->tvDatos->columnByField(QStringLiteral("TotalDSP"))->Caption(), QStringLiteral("Total Reconocimientos"));

    focusCell(f->tvDatos, 0, QStringLiteral("tvDatosValorDSP"));
    f->acMovimiento->update();
    ASSERT_TRUE(f->acMovimiento->isEnabled());
    run(f, QStringLiteral("acMovimiento"));
    const fd::TestShell::Request* opened = request(QStringLiteral("TfrmIncomeExecutionQueryMovt"));
    ASSERT_TRUE(opened && opened->form);
    EXPECT_EQ(opened->library, QStringLiteral("INCOMEEXECUTIONQUERY.BPL"));
    const StandInRequest sent = calls("TPresupto.getMovimientoRubroIng").last();
    EXPECT_EQ(sentField(sent, "ConsultaId").toString(), QStringLiteral("D"));
    TfrmBase* m = opened->form.data();
    EXPECT_EQ(m->Caption(), QStringLiteral("Movimiento Reconocimiento"));
    auto* grid = find<GridView>(m, QStringLiteral("tvReconocimiento"));
    ASSERT_EQ(grid->recordCount(), 1);
    EXPECT_EQ(grid->cellText(0, grid->columnByName(QStringLiteral("tvReconocimientoTipoDocumen"))), QStringLiteral("RI-3310"));
    EXPECT_FALSE(grid->columnByName(QStringLiteral("tvReconocimientoTipoDocId"))->Visible());

    dblClickCell(grid, 0, QStringLiteral("tvReconocimientoReconocId"));
    const fd::TestShell::Request* doc = request(QStringLiteral("TfrmRevenueRecognitionDocm"));
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->library, QStringLiteral("REVENUERECOGNITION.BPL"));
    EXPECT_EQ(doc->params, (QStringList{"Vigencia=2026", "ReconocId=41"}));
    dblClickCell(grid, 0, QStringLiteral("tvReconocimientoTipoDocumen"));
    const fd::TestShell::Request* voucher = request(QStringLiteral("TfrmAccountingVouchersDocm"));
    ASSERT_TRUE(voucher);
    EXPECT_EQ(voucher->params, (QStringList{"TipoDocId=RI", "Documento=3310"}));
}

} // namespace
