// The line editors, opened from the document form as users do: a new certificate line
// on the session's branch, the item's checks in order with its balance and its one CPC
// code, values refused by sign, the save appended with the header's new totals; the
// adjustment line checked against the adjusted certificate; a closed document's lines
// read-only.
#include "budget/budgetavailability/tests/BudgetFixture.h"

#include "budget/common/BudgetDocListForm.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QTableView>
#include <QTest>

namespace budgetavailability {
namespace {

const QStringList kRubroCols{"RubroId:S30", "NombreRubro", "NivelRubro:S1"};
const QStringList kCpcCols{"CPCId:I", "CodigoCPC:S20", "NombreCpc"};

class LineEditorTest : public BudgetFixture {
protected:
    void SetUp() override
    {
        BudgetFixture::SetUp();
        reply("TPresupto.getDisponibilidades", Reply().table("result", kDocCols, {doc(12, 1, "AC")}));
        document("AC", "D");
        reply("TPresupto.getRegistroDisponibilidad",
              Reply()
                  .table("result", kLineCols, {line(1, 1000)})
                  .table("Documento", kDocCols, {doc(12, 1, "AC")})
                  .table("Balance", {"ValorDEF:C", "ValorDSP:C"}, {})
                  .table("RubroCPC", kCpcCols, {}));
        reply("TPresupto.getRubroEgresoBalance", Reply().table("result", kRubroCols, {}));
        server.on("TPresupto.getRubroEgresoBalance", {{"RubroId", "21"}},
                  Reply().table("result", kRubroCols, {{"21", "GASTOS DE PERSONAL", "G"}}));
        server.on("TPresupto.getRubroEgresoBalance", {{"RubroId", "2101"}},
                  Reply()
                      .table("result", kRubroCols, {{"2101", "SUELDOS", "D"}})
                      .table("Balance", {"ValorDEF:C", "ValorDSP:C"}, {{50000, 12000.5}})
                      .table("RubroCPC", kCpcCols, {{44, "9111", "SERVICIOS DE LA ADMINISTRACION"}}));
    }

    void document(const char* estado, const char* tipo)
    {
        QVariantList header = doc(12, 1, estado);
        header[3] = tipo;
        header[5] = 9;   // the adjusted certificate
        reply("TPresupto.getDetalleDisponibilidad",
              Reply()
                  .table("result", kLineCols, {line(1, 1000)})
                  .table("Documento", kDocCols, {header})
                  .table("Registros", {"ReservaId:I"}, {}));
    }

    TfrmBase* openDocument()
    {
        auto* list = dynamic_cast<BudgetDocListForm*>(open("TfrmBudgetAvailabilityView"));
        if (!list)
            return nullptr;
        focusCell(list->tvDatos, 0);
        list->acManager->updateNow();
        run(list, "acDetalle");
        const auto* r = request("TfrmBudgetAvailabilityDocm");
        return r ? r->form.data() : nullptr;
    }
};

TEST_F(LineEditorTest, ANewCertificateLineIsCheckedItemByItemAndSavedIntoTheDocument)
{
    TfrmBase* docm = openDocument();
    ASSERT_TRUE(docm);
    QVariantList saved = line(2, 700);
    saved[6] = "2101";
    reply("TPresupto.ActualizarRegistroDispn",
          Reply().table("result", kLineCols, {saved}).table("Documento", kDocCols, {doc(12, 1, "AC", 1700, 0, 0)}));
    onModal("TfrmBudgetAvailabilityMovt", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Registro Disponibilidad"));
        EXPECT_EQ(lastParams("TPresupto.getRegistroDisponibilidad"),
                  (QStringList{"Vigencia=2024", "DisponId=12", "RegistroId=1"}));
        TClientDataSet* reg = find<TClientDataSet>(&f, "tbRegistro");
        EXPECT_EQ(reg->FieldByName("CodigoSuc")->AsString(), QStringLiteral("001"));
        EXPECT_EQ(reg->FieldByName("SucursalId")->AsInteger(), 1);
        EXPECT_TRUE(reg->FieldByName("RubroId")->AsString().isEmpty());
        EXPECT_TRUE(find<QWidget>(&f, "dbCodigoSuc")->isEnabled());   // PresuptoMs "S"
        EXPECT_EQ(find<QLabel>(&f, "lbSaldo")->text(), QStringLiteral("0.00"));

        struct Case {
            const char* rubro;
            const char* error;
        };
        const Case cases[] = {
            {"99", "El Rubro especificado no es un Rubro válido"},
            {"21", "El Rubro especificado no permite el registro de Disponibilidades al Presupuesto. Verifique que el "
                   "rubro este configurado como rubro de Detalle"},
            {"2101", ""},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.rubro);
            EXPECT_EQ(typeAndLeave(&f, "dbRubroId", QString::fromLatin1(c.rubro)), QString::fromUtf8(c.error));
            EXPECT_EQ(lastParams("TPresupto.getRubroEgresoBalance"),
                      (QStringList{"Vigencia=2024", "SucursalId=1", QStringLiteral("RubroId=") + c.rubro}));
        }
        EXPECT_EQ(reg->FieldByName("NombreRubro")->AsString(), QStringLiteral("SUELDOS"));
        EXPECT_EQ(reg->FieldByName("CPCId")->AsInteger(), 44);
        EXPECT_EQ(find<QLabel>(&f, "lbValorDEF")->text(), QStringLiteral("50,000.00"));
        EXPECT_EQ(find<QLabel>(&f, "lbSaldo")->text(), QStringLiteral("37,999.50"));

        for (const char* value : {"0", "-5"}) {
            SCOPED_TRACE(value);
            typeAndLeave(&f, "dbValorDsp", QString::fromLatin1(value));
            messages.clear();
            fd::clickButton(&f, "btAceptar");
            EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado un valor válido para el rubro"));
            EXPECT_TRUE(calls("TPresupto.ActualizarRegistroDispn").isEmpty());
        }
        typeAndLeave(&f, "dbValorDsp", "700");
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(docm, "acNuevo"));
    ASSERT_EQ(calls("TPresupto.ActualizarRegistroDispn").size(), 1);
    EXPECT_EQ(calls("TPresupto.ActualizarRegistroDispn").first().param("Operacion"), QStringLiteral("0"));
    const QVariantMap sent = savedRecord("TPresupto.ActualizarRegistroDispn");
    EXPECT_EQ(sent.value("RubroId").toString(), QStringLiteral("2101"));
    EXPECT_EQ(sent.value("ValorDsp").toDouble(), 700);
    EXPECT_EQ(find<TClientDataSet>(docm, "tbDetalle")->RecordCount(), 2);
    EXPECT_EQ(find<TClientDataSet>(docm, "tbDocumento")->FieldByName("ValorDSP")->AsCurrency(), Currency::fromInt(1700));
    EXPECT_EQ(docm->Results().toStringList().value(1), QStringLiteral("Operacion=1"));
}

// An item or branch refused when typed, after one was accepted, stops the save: the
// line is never stored with the refused code.
TEST_F(LineEditorTest, ACodeRefusedAfterAnAcceptedOneIsNotSaved)
{
    reply("TContable.getSucursalXCod", Reply().table("result", {"SucursalId:I", "NombreSuc"}, {}));
    const struct {
        const char* box;
        const char* code;
        const char* error;
    } cases[] = {
        {"dbRubroId", "99", "El Rubro especificado no es un Rubro válido"},
        {"dbCodigoSuc", "XX", "El código de sucursal especificado no fue encontrado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        TfrmBase* docm = openDocument();
        ASSERT_TRUE(docm);
        reply("TPresupto.ActualizarRegistroDispn", Reply().table("result", kLineCols, {line(2, 700)}));
        const auto saves = calls("TPresupto.ActualizarRegistroDispn").size();
        onModal("TfrmBudgetAvailabilityMovt", [&](TfrmBase& f) {
            EXPECT_EQ(typeAndLeave(&f, "dbRubroId", "2101"), QString());
            typeAndLeave(&f, "dbValorDsp", "700");
            EXPECT_EQ(typeAndLeave(&f, c.box, QString::fromLatin1(c.code)), QString::fromUtf8(c.error));
            messages.clear();
            fd::clickButton(&f, "btAceptar");
            EXPECT_TRUE(messages.texts().contains(QString::fromUtf8(c.error))) << messages.texts().join(QLatin1Char(10)).toStdString();
            EXPECT_EQ(calls("TPresupto.ActualizarRegistroDispn").size(), saves);
            fd::clickButton(&f, "btCancelar");
        });
        ASSERT_TRUE(run(docm, "acNuevo"));
        EXPECT_EQ(calls("TPresupto.ActualizarRegistroDispn").size(), saves);
        docm->Close();
    }
}

TEST_F(LineEditorTest, TheItemBalanceOfAWholeEntityShowsItsExactCents)
{
    // Amounts of an entity's whole budget, beyond what a floating-point number holds exactly.
    server.on("TPresupto.getRubroEgresoBalance", {{"RubroId", "2102"}},
              Reply()
                  .table("result", kRubroCols, {{"2102", "INVERSION", "D"}})
                  .table("Balance", {"ValorDEF:C", "ValorDSP:C"}, {{QStringLiteral("12345678901234.5651"), QStringLiteral("0.0001")}})
                  .table("RubroCPC", kCpcCols, {}));
    TfrmBase* docm = openDocument();
    ASSERT_TRUE(docm);
    onModal("TfrmBudgetAvailabilityMovt", [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, "dbRubroId", QStringLiteral("2102")), QString());
        EXPECT_EQ(find<QLabel>(&f, "lbValorDEF")->text(), QStringLiteral("12,345,678,901,234.57"));
        EXPECT_EQ(find<QLabel>(&f, "lbValorDSP")->text(), QStringLiteral("0.00"));
        EXPECT_EQ(find<QLabel>(&f, "lbSaldo")->text(), QStringLiteral("12,345,678,901,234.57"));
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(docm, "acNuevo"));
}

TEST_F(LineEditorTest, TypingAnItemOffersTheYearsExpenseItemsAndTheChosenOneIsChecked)
{
    const QStringList findCols{"RubroId:S30", "NombreRubro"};
    reply("TPresupto.getRubroEgresoFind", Reply().table("result", findCols, {}));
    server.on("TPresupto.getRubroEgresoFind", {{"RubroId", "21"}},
              Reply().table("result", findCols, {{"2101", "SUELDOS"}, {"2102", "HORAS EXTRAS"}}));
    TfrmBase* docm = openDocument();
    ASSERT_TRUE(docm);
    onModal("TfrmBudgetAvailabilityMovt", [&](TfrmBase& f) {
        EXPECT_TRUE(calls("TPresupto.getRubroEgresoFind").isEmpty());   // nothing searched while the form was made
        auto* rubro = find<LookupComboBox>(&f, "dbRubroId");
        fd::focus(rubro);
        fd::typeText(rubro, QStringLiteral("21"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return rubro->DroppedDown() && rubro->listView()->model()->rowCount() == 2; }));

        const QList<StandInRequest> searches = calls("TPresupto.getRubroEgresoFind");
        ASSERT_FALSE(searches.isEmpty());
        EXPECT_EQ(searches.last().paramLines(), (QStringList{"RubroId=21", "Vigencia=2024"}));
        // On the form's own look-up connection, not the one that loaded the line.
        EXPECT_NE(searches.last().connectionId, calls("TPresupto.getRegistroDisponibilidad").first().connectionId);

        rubro->chooseListRow(0);
        EXPECT_EQ(rubro->text(), QStringLiteral("2101"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !calls("TPresupto.getRubroEgresoBalance").isEmpty(); }));
        EXPECT_EQ(lastParams("TPresupto.getRubroEgresoBalance"), (QStringList{"Vigencia=2024", "SucursalId=1", "RubroId=2101"}));
        TClientDataSet* reg = find<TClientDataSet>(&f, "tbRegistro");
        EXPECT_EQ(reg->FieldByName("NombreRubro")->AsString(), QStringLiteral("SUELDOS"));
        EXPECT_EQ(find<QLabel>(&f, "lbSaldo")->text(), QStringLiteral("37,999.50"));
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(docm, "acNuevo"));
}

TEST_F(LineEditorTest, ANewLineOffersNoCpcCodeUntilItsItemIsChosen)
{
    // The read of a new line carries the focused line with its item's CPC codes.
    reply("TPresupto.getRegistroDisponibilidad",
          Reply()
              .table("result", kLineCols, {line(1, 1000)})
              .table("Documento", kDocCols, {doc(12, 1, "AC")})
              .table("Balance", {"ValorDEF:C", "ValorDSP:C"}, {{80000, 1000}})
              .table("RubroCPC", kCpcCols, {{55, "8111", "OBRAS CIVILES"}, {56, "8112", "MANTENIMIENTO"}}));
    TfrmBase* docm = openDocument();
    ASSERT_TRUE(docm);
    onModal("TfrmBudgetAvailabilityMovt", [&](TfrmBase& f) {
        auto* cpc = find<ImageComboBox>(&f, "dbCPCId");
        ASSERT_TRUE(cpc);
        EXPECT_EQ(cpc->Items().Count(), 0);
        EXPECT_EQ(find<QLabel>(&f, "lbSaldo")->text(), QStringLiteral("0.00"));
        EXPECT_EQ(typeAndLeave(&f, "dbRubroId", "2101"), QString());
        ASSERT_EQ(cpc->Items().Count(), 1);
        EXPECT_EQ(cpc->Items()[0].Value, QStringLiteral("44"));
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(docm, "acNuevo"));
    // An existing line still offers its item's codes.
    onModal("TfrmBudgetAvailabilityMovt", [&](TfrmBase& f) {
        EXPECT_EQ(find<ImageComboBox>(&f, "dbCPCId")->Items().Count(), 2);
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(docm, "acEditar"));
}

TEST_F(LineEditorTest, ABranchChangeClearsTheItem)
{
    TfrmBase* docm = openDocument();
    ASSERT_TRUE(docm);
    server.on("TContable.getSucursalXCod", {{"CodigoSuc", "002"}},
              Reply().table("result", {"SucursalId:I", "NombreSuc"}, {{2, "NORTE"}}));
    reply("TContable.getSucursalXCod", Reply().table("result", {"SucursalId:I", "NombreSuc"}, {}));
    onModal("TfrmBudgetAvailabilityMovt", [&](TfrmBase& f) {
        EXPECT_EQ(typeAndLeave(&f, "dbRubroId", "2101"), QString());
        EXPECT_EQ(typeAndLeave(&f, "dbCodigoSuc", "XX"), QStringLiteral("El código de sucursal especificado no fue encontrado"));
        EXPECT_EQ(typeAndLeave(&f, "dbCodigoSuc", "002"), QString());
        TClientDataSet* reg = find<TClientDataSet>(&f, "tbRegistro");
        EXPECT_EQ(reg->FieldByName("SucursalId")->AsInteger(), 2);
        EXPECT_TRUE(reg->FieldByName("RubroId")->AsString().isEmpty());
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(docm, "acNuevo"));
}

TEST_F(LineEditorTest, WithoutMultiBranchBudgetsANewLineKeepsTheSessionsBranch)
{
    // The flag is the session row's: the same name among the session parameters says nothing.
    session("N");
    workParam(QStringLiteral("PresuptoMs"), QStringLiteral("S"));
    TfrmBase* docm = openDocument();
    ASSERT_TRUE(docm);
    onModal("TfrmBudgetAvailabilityMovt", [&](TfrmBase& f) {
        EXPECT_FALSE(find<QWidget>(&f, "dbCodigoSuc")->isEnabled());
        EXPECT_TRUE(find<QWidget>(&f, "dbRubroId")->isEnabled());
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(docm, "acNuevo"));
}

TEST_F(LineEditorTest, AnAdjustmentLineIsCheckedAgainstTheAdjustedCertificateAndMayBeNegative)
{
    document("AC", "A");
    QVariantList ajuste = line(1, -100);
    reply("TPresupto.getAjusteDisponibilidad",
          Reply().table("result", kLineCols, {ajuste}).table("Documento", kDocCols, {[] {
              QVariantList h = doc(12, 1, "AC");
              h[3] = "A";
              h[5] = 9;
              return h;
          }()}));
    const QStringList dispCols{"ValorDSP:C", "ValorREG:C", "ValorAJS:C", "SaldoDSP:C"};
    reply("TPresupto.getRubroEgresoDispon", Reply().table("result", kRubroCols, {{"2102", "HONORARIOS", "D"}}).table("Disponibilidad", dispCols, {}));
    server.on("TPresupto.getRubroEgresoDispon", {{"RubroId", "2101"}},
              Reply()
                  .table("result", kRubroCols, {{"2101", "SUELDOS", "D"}})
                  .table("Disponibilidad", dispCols, {{1000, 400, 0, 600}}));
    reply("TPresupto.ActualizarRegistroDispn",
          Reply().table("result", kLineCols, {line(2, -500)}).table("Documento", kDocCols, {doc(12, 1, "AC")}));
    TfrmBase* docm = openDocument();
    ASSERT_TRUE(docm);
    onModal("TfrmBudgetAvailabilityAjst", [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Ajuste Disponibilidad"));
        TClientDataSet* reg = find<TClientDataSet>(&f, "tbRegistro");
        EXPECT_TRUE(reg->FieldByName("CodigoSuc")->AsString().isEmpty());
        EXPECT_EQ(typeAndLeave(&f, "dbRubroId", "2102"),
                  QStringLiteral("El Rubro especificado no fue encontrado en la Disponibilidad Presupuestal"));
        EXPECT_EQ(typeAndLeave(&f, "dbRubroId", "2101"), QString());
        EXPECT_EQ(lastParams("TPresupto.getRubroEgresoDispon"),
                  (QStringList{"Vigencia=2024", "DisponId=9", "SucursalId=0", "RubroId=2101"}));
        EXPECT_EQ(reg->FieldByName("SaldoDSPOt")->AsCurrency(), Currency::fromInt(600));
        typeAndLeave(&f, "dbValorDsp", "0");
        messages.clear();
        fd::clickButton(&f, "btAceptar");
        EXPECT_EQ(messages.texts().value(0), QStringLiteral("No se ha especificado un valor válido para el rubro"));
        typeAndLeave(&f, "dbValorDsp", "-500");
        fd::clickButton(&f, "btAceptar");
    });
    ASSERT_TRUE(run(docm, "acNuevo"));
    EXPECT_EQ(savedRecord("TPresupto.ActualizarRegistroDispn").value("ValorDsp").toDouble(), -500);
}

TEST_F(LineEditorTest, AClosedDocumentOpensItsLinesReadOnly)
{
    document("CE", "D");
    reply("TPresupto.getRegistroDisponibilidad",
          Reply()
              .table("result", kLineCols, {line(1, 1000)})
              .table("Documento", kDocCols, {doc(12, 1, "CE")})
              .table("Balance", {"ValorDEF:C", "ValorDSP:C"}, {})
              .table("RubroCPC", kCpcCols, {}));
    TfrmBase* docm = openDocument();
    ASSERT_TRUE(docm);
    EXPECT_FALSE(action(docm, "acNuevo")->isEnabled());
    onModal("TfrmBudgetAvailabilityMovt", [&](TfrmBase& f) {
        EXPECT_FALSE(find<QWidget>(&f, "dbValorDsp")->isEnabled());
        EXPECT_FALSE(find<QWidget>(&f, "btAceptar")->isEnabled());
        fd::clickButton(&f, "btCancelar");
    });
    ASSERT_TRUE(run(docm, "acEditar"));
}

} // namespace
} // namespace budgetavailability
