// The list of payment definitives: the type and criteria sent, what a closed definitive paid
// and still owes, the payable document opening its voucher and any other cell the
// definitive, the adjustment list's column, the delete question, and the copy made by the
// header editor.
#include "budget/paymentdefinitives/tests/PaymentFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Guarded.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CellStyle.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

namespace paymentdefinitives {
namespace {

class PaymentListTest : public PaymentFixture {
protected:
    void SetUp() override
    {
        PaymentFixture::SetUp();
        reply("TPresupto.getDefsPago",
              Reply().table("result", kDocCols, {doc(15, "CE"), doc(16, "AC"), doc(17, "AN")}));
    }
    BudgetDocListForm* openList(const QStringList& lines = {})
    {
        return dynamic_cast<BudgetDocListForm*>(open("TfrmPaymentDefinitivesView", lines));
    }
    static int focusDoc(BudgetDocListForm* list, int id, const QString& column = QString())
    {
        for (int row = 0; row < list->tvDatos->recordCount(); ++row) {
            focusCell(list->tvDatos, row, column);
            if (list->documentos()->FieldByName("DefPagoId")->AsInteger() == id) {
                list->acManager->updateNow();
                return row;
            }
        }
        return -1;
    }
};

struct CalcCase {
    int id;   // 15 closed, 16 open, 17 voided
    double pagos, saldo;
};

class PaymentListCalc : public PaymentListTest, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(PaymentListCalc, OnlyAClosedDefinitiveShowsWhatWasPaidAndWhatIsLeft)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    focusDoc(list, GetParam().id);
    EXPECT_EQ(list->documentos()->FieldByName("ValorCEGCalc")->AsCurrency(), Currency::fromDouble(GetParam().pagos));
    EXPECT_EQ(list->documentos()->FieldByName("ValorCXPCalc")->AsCurrency(), Currency::fromDouble(GetParam().saldo));
}

INSTANTIATE_TEST_SUITE_P(States, PaymentListCalc,
                         ::testing::Values(CalcCase{15, 400, 600}, CalcCase{16, 0, 0}, CalcCase{17, 0, 0}));

// Each option on the module's program withholds its own actions of the list and of the
// document form, and only those.
TEST_F(PaymentListTest, EachRightWithholdsItsOwnActionsOfTheListAndTheDocument)
{
    struct Case {
        const char* rights;
        QStringList listOff; // list actions left without their handler
        QStringList docOff; // document form actions left without their handler
    };
    const QStringList lista{
        "acNuevo", "acCopiar", "acAnular", "acEliminar", "acDesAnular", "acAsentar", "acDesAsentar"};
    const QStringList documento{"acNuevo", "acEliminar", "acAsentar", "acDesAsentar"};
    const Case cases[] = {
        {"RUN=S,MOD=S,ANL=S,CON=S,DES=S", {}, {}},
        {"RUN=S,ANL=S,CON=S,DES=S", {"acNuevo", "acCopiar"}, {"acNuevo", "acEliminar"}},
        {"RUN=S,MOD=S,CON=S,DES=S", {"acAnular", "acEliminar", "acDesAnular"}, {}},
        {"RUN=S,MOD=S,ANL=S,DES=S", {"acAsentar"}, {"acAsentar"}},
        {"RUN=S,MOD=S,ANL=S,CON=S", {"acDesAsentar"}, {"acDesAsentar"}},
    };
    reply("TPresupto.getDetalleDefPago",
        Reply().table("result", kLineCols, {line(1, 1000)}).table("Documento", kDocCols, {doc(16, "AC")}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        // Rights are asked again once a minute has passed.
        clock.advanceSecs(61);
        permisos(QLatin1String(c.rights));
        BudgetDocListForm* list = openList();
        ASSERT_TRUE(list);
        for (const QString& a : lista)
            if (Action* act = list->acManager->find(a))
                EXPECT_EQ(act->hasExecuteHandler(), !c.listOff.contains(a)) << a.toStdString();
        list->Close();
        TfrmBase* f = open("TfrmPaymentDefinitivesDocm", {"Vigencia=2024", "DefPagoId=16"});
        ASSERT_TRUE(f);
        for (const QString& a : documento)
            EXPECT_EQ(action(f, a)->hasExecuteHandler(), !c.docOff.contains(a)) << a.toStdString();
        f->Close();
        fd::processEvents();
    }
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PAYMENTDEFINITIVES.BPL")));
}

TEST_F(PaymentListTest, TheTypeAndCriteriaAreSentAndThePayableOpensItsVoucher)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Definitivas de Pago"));
    EXPECT_EQ(lastParamNames("TPresupto.getDefsPago"), (QStringList{"Vigencia", "TipoPagId", "Params"}));
    EXPECT_EQ(calls("TPresupto.getDefsPago").last().param("TipoPagId"), QStringLiteral("P"));
    GridColumn* td = list->tvDatos->columnByName("tvDatosTipoDocId");
    for (const char* name : {"tvDatosReservaId", "tvDatosTipoDocId", "tvDatosDocumento"})
        EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, 0), list->tvDatos->columnByName(name)),
                  dm->getStyle("LinkStyle"))
            << name;
    EXPECT_EQ(list->tvDatos->OnGetCellCursor(GridRecord(list->tvDatos, 0), td), Qt::PointingHandCursor);
    EXPECT_EQ(list->tvDatos->OnGetCellCursor(GridRecord(list->tvDatos, 0), list->tvDatos->columnByName("tvDatosReservaId")),
              Qt::ArrowCursor);

    focusDoc(list, 15, QStringLiteral("tvDatosTipoDocId"));
    // The voucher's module is not in this program folder: the shell's refusal is shown.
    guarded([&] { list->tvDatos->OnDblClick(); });
    const auto* voucher = request("TfrmAccountingVouchersDocm");
    ASSERT_TRUE(voucher);
    EXPECT_EQ(voucher->library.toUpper(), QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
    EXPECT_EQ(voucher->params, (QStringList{"TipoDocId=FC", "Documento=1234"}));
    EXPECT_FALSE(request("TfrmPaymentDefinitivesDocm"));

    reply("TPresupto.getDetalleDefPago", Reply().table("result", kLineCols, {line(1, 1000)}).table("Documento", kDocCols, {doc(15, "CE")}));
    focusDoc(list, 15, QStringLiteral("tvDatosConcepto"));
    guarded([&] { list->tvDatos->OnDblClick(); });
    ASSERT_TRUE(request("TfrmPaymentDefinitivesDocm"));
    EXPECT_EQ(request("TfrmPaymentDefinitivesDocm")->params, (QStringList{"Vigencia=2024", "DefPagoId=15"}));
}

TEST_F(PaymentListTest, TheSearchAsksRequesterAndBeneficiaryAndNoConcept)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    onModal("TfrmPaymentDefinitivesFind", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Definitivas de Pago"));
        EXPECT_EQ(f.findChild<QWidget*>(QStringLiteral("edConcepto")), nullptr);
        EXPECT_TRUE(f.findChild<QWidget*>(QStringLiteral("edSolicitaId")));
        EXPECT_TRUE(f.findChild<QWidget*>(QStringLiteral("edTerceroId")));
        auto* estado = find<ImageComboBox>(&f, "cbEstado");
        ASSERT_EQ(estado->Items().Count(), 4);
        EXPECT_EQ(estado->Items()[0].Description, QStringLiteral("Todos los Registros"));
        EXPECT_EQ(estado->Items()[3].Description, QStringLiteral("Registros Anulados"));
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(list, "acBuscar"));
}

TEST_F(PaymentListTest, TheAdjustmentListShowsTheAdjustedDefinitive)
{
    BudgetDocListForm* list = openList({"TipoPagId=A"});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Ajustes a Definitiva de Pago"));
    EXPECT_EQ(calls("TPresupto.getDefsPago").last().param("TipoPagId"), QStringLiteral("A"));
    GridColumn* registro = list->tvDatos->columnByName("tvDatosReservaId");
    EXPECT_EQ(registro->Caption(), QStringLiteral("DefPago Af"));
    EXPECT_EQ(registro->FieldName(), QStringLiteral("DefPagoOt"));
}

TEST_F(PaymentListTest, DeleteAsksWithNoPreselectedAndVerificationSendsDFP)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    focusDoc(list, 16);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(list, "acEliminar"));
    EXPECT_EQ(messages.entries().back().text,
              QStringLiteral("La Definitiva de Pago 16 será ELIMINADO definitivamente. Confirma Eliminar la Definitiva de Pago 16?"));
    EXPECT_TRUE(calls("TPresupto.EliminarDefPago").isEmpty());
    EXPECT_EQ(list->documentos()->RecordCount(), 3);

    reply("TPresupto.VerificarPresuptoEgr", Reply());
    EXPECT_EQ(list->acVerificar->text(), QStringLiteral("Verificar Definitivas de Pago"));
    ASSERT_TRUE(run(list, "acVerificar"));
    EXPECT_EQ(lastParams("TPresupto.VerificarPresuptoEgr"), (QStringList{"Vigencia=2024", "Documentos=DFP"}));
}

TEST_F(PaymentListTest, ACopyIsANewDefinitiveOfTodayAppendedWithoutOpeningIt)
{
    BudgetDocListForm* list = openList();
    ASSERT_TRUE(list);
    reply("TPresupto.getDefPago", Reply()
                                      .table("result", kDocCols, {doc(15, "CE")})
                                      .table("Documentos", {"TipoDocId:S4", "Documento:I"}, {{"FC", 1234}, {"FC", 1240}}));
    reply("TPresupto.ActualizarDefPago", Reply().table("result", kDocCols, {doc(21, "AC")}));
    focusDoc(list, 15);
    onModal("TfrmPaymentDefinitivesEdit", [&](TfrmBase& f) {
        EXPECT_EQ(lastParams("TPresupto.getDefPago"), (QStringList{"Vigencia=2024", "DefPagoId=15"}));
        TClientDataSet* header = find<TClientDataSet>(&f, "tbDocumento");
        EXPECT_EQ(header->FieldByName("FechaDoc")->AsDateTime(), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));
        EXPECT_TRUE(find<QWidget>(&f, "pnAnular")->isHidden());
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(list, "acCopiar"));
    ASSERT_EQ(calls("TPresupto.ActualizarDefPago").size(), 1);
    EXPECT_EQ(calls("TPresupto.ActualizarDefPago").last().param("Operacion"), QStringLiteral("0"));
    const QVariantMap saved = savedRecord("TPresupto.ActualizarDefPago");
    EXPECT_EQ(saved.value("DefPagoId").toInt(), 0);
    EXPECT_EQ(saved.value("Documento").toInt(), 0);
    EXPECT_EQ(saved.value("TipoDocId").toString(), QString());
    EXPECT_EQ(saved.value("ReservaId").toInt(), 7);
    EXPECT_EQ(saved.value("TerceroId").toInt(), 55);
    EXPECT_EQ(saved.value("Concepto").toString(), QStringLiteral("PAGO SUMINISTROS"));
    EXPECT_EQ(saved.value("Estado").toString(), QStringLiteral("AC"));
    // The copy keeps the payable documents read.
    EXPECT_EQ(fd::tableRows(calls("TPresupto.ActualizarDefPago").last().param("Documentos")).size(), 2);
    EXPECT_EQ(list->documentos()->RecordCount(), 4);
    EXPECT_FALSE(request("TfrmPaymentDefinitivesDocm"));
}

} // namespace
} // namespace paymentdefinitives
