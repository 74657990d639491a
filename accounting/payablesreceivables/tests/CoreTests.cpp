// The money rules of a treasury document and the voucher it becomes: totals and the
// unapplied balance per scope, roundings to cents, the cuts of one item's application,
// and the voucher's lines, refusals and creation against the stand-in.
#include "accounting/payablesreceivables/TreasuryMath.h"
#include "accounting/payablesreceivables/TreasuryVoucher.h"
#include "accounting/payablesreceivables/dmPayablesReceivablesUnt.h"
#include "accounting/payablesreceivables/tests/PayablesFixture.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"

#include <gtest/gtest.h>

namespace prtest {
namespace {

using namespace TreasuryMath;

Currency m(const char* text)
{
    return Currency::fromDouble(QString::fromLatin1(text).toDouble());
}

// ---------------------------------------------------------------- totals

TEST(PayablesTotals, AmountAndBalanceFollowTheScope)
{
    struct Case {
        const char* name;
        const char* alcance;
        const char* montoIni;
        const char* cxc;   // applied = total
        const char* cxp;
        const char* amount;
        const char* balance;
    };
    const Case cases[] = {
        {"receipt computed, receivable ticked", "RC", "0", "1000", "0", "1000", "0"},
        {"receipt computed, payable ticked too", "RC", "0", "1000", "300", "700", "0"},
        {"receipt computed, payables exceed", "RC", "0", "1000", "1200", "0", "-200"},
        {"receipt given, more applied than given", "RC", "500", "1000", "0", "500", "-500"},
        {"receipt given, less applied", "RC", "1500", "1000", "0", "1500", "500"},
        {"payment computed", "CE", "0", "100", "900", "800", "0"},
        {"payment computed, receivables exceed", "CE", "0", "900", "100", "0", "-800"},
        {"payment given", "CE", "1000", "0", "400", "1000", "600"},
        {"application, receivables exceed", "AP", "0", "1000", "900", "0", "100"},
        {"application, payables exceed", "AP", "0", "900", "1000", "0", "-100"},
        {"application, equal", "AP", "0", "1000", "1000", "0", "0"},
        {"nothing ticked, amount given", "RC", "750", "0", "0", "750", "750"},
    };
    for (const Case& c : cases) {
        const Totals t = totals(QLatin1String(c.alcance), m(c.montoIni), {m(c.cxc), m(c.cxc)}, {m(c.cxp), m(c.cxp)});
        EXPECT_EQ(t.amount, m(c.amount)) << c.name;
        EXPECT_EQ(t.balance, m(c.balance)) << c.name;
    }
}

TEST(PayablesTotals, OthersAreWhatTheItemsAreReducedByBeyondTheMoney)
{
    const Totals t = totals(QStringLiteral("RC"), Currency(), {m("900"), m("1000")}, {m("50"), m("80")});
    EXPECT_EQ(t.appliedCxC, m("900"));
    EXPECT_EQ(t.otherCxC, m("100"));
    EXPECT_EQ(t.appliedCxP, m("50"));
    EXPECT_EQ(t.otherCxP, m("30"));
    EXPECT_EQ(t.amount, m("850"));
}

TEST(PayablesTotals, OnlyTickedRowsCountWhateverIsHiddenOrClosed)
{
    TClientDataSet ds;
    fillTable(ds, {"Selected:S1", "ValorApl:C", "TotalApl:C"},
              {{"S", 900.0, 1000.0}, {"N", 0.0, 0.0}, {"", 40.0, 40.0}, {"S", 0.25, 0.25}});
    SideSums sums = sumSelected(&ds);
    EXPECT_EQ(sums.applied, m("900.25"));
    EXPECT_EQ(sums.total, m("1000.25"));

    TClientDataSet closed;
    EXPECT_EQ(sumSelected(&closed).applied, Currency());
    EXPECT_EQ(sumSelected(nullptr).total, Currency());
}

// ---------------------------------------------------------------- roundings and cuts

TEST(PayablesRounding, AmountsAndBasesGoToCentsHalfToEven)
{
    struct Case {
        const char* name;
        bool fromBase;
        const char* in;
        const char* rate;
        const char* out;
    };
    const Case cases[] = {
        {"tie to even, down", true, "1000.25", "10", "100.02"},
        {"tie to even, up", true, "1000.50", "19", "190.10"},
        {"below a tie", true, "333.33", "19", "63.33"},
        {"kept at four decimals before cents", true, "1.2505", "10", "0.12"},
        {"base from the rounded value", false, "63.33", "19", "333.32"},
        {"base at 19", false, "19.00", "19", "100.00"},
        {"base at 10", false, "19.00", "10", "190.00"},
        {"no rate, no base", false, "19.00", "0", "0"},
    };
    for (const Case& c : cases) {
        const Currency got = c.fromBase ? valueFromBase(m(c.in), m(c.rate)) : baseFromValue(m(c.in), m(c.rate));
        EXPECT_EQ(got, m(c.out)) << c.name;
    }
}

TEST(PayablesRounding, CutsKeepAnItemWithinItsBalance)
{
    // Balance 1,000.
    EXPECT_EQ(cutApplied(m("1000"), m("100"), m("1200")), m("900"));
    EXPECT_EQ(cutApplied(m("1000"), m("100"), m("800")), m("800"));
    struct Case {
        const char* name;
        const char* applied;
        const char* others;
        const char* value;
        const char* cutValue;
        const char* cutApplied;
    };
    const Case cases[] = {
        {"within the balance", "600", "0", "300", "300", "600"},
        {"applied gives way", "900", "0", "300", "300", "700"},
        {"value alone too big", "900", "0", "1200", "1000", "0"},
        {"others leave less room", "500", "200", "1000", "800", "0"},
    };
    for (const Case& c : cases) {
        const Cut cut = cutAdditional(m("1000"), m(c.applied), m(c.others), m(c.value));
        EXPECT_EQ(cut.value, m(c.cutValue)) << c.name;
        EXPECT_EQ(cut.applied, m(c.cutApplied)) << c.name;
    }
}

// ---------------------------------------------------------------- the voucher

class PayablesVoucher : public PayablesFixture {
protected:
    PayablesVoucher() : PayablesFixture(QString()) {}

    void SetUp() override
    {
        PayablesFixture::SetUp();
        data = std::make_unique<TdmPayablesReceivables>();
        data->setConexion(*dm);
        replyEmptyStructure();
        replyCreated();
        adicionales.add(QStringLiteral("1355=Retención"));
    }

    void setHeader(const QVariantMap& values) { fillTable(*data->tbDocumento, kHeaderCols, {header(values)}); }
    void setItems(TClientDataSet* ds, const QList<QVariantMap>& rows)
    {
        QList<QVariantList> values;
        QStringList cols = kItemCols;
        cols << "Selected:S1" << "ValorApl:C" << "TotalApl:C" << "V1355:C" << "T1355:C" << "B1355:C";
        QVariantMap defaults = itemDefaults();
        defaults.insert({{"Selected", "S"}, {"ValorApl", 0.0}, {"TotalApl", 0.0}, {"V1355", 0.0}, {"T1355", 0.0},
                         {"B1355", 0.0}});
        for (const QVariantMap& r : rows)
            values << row(cols, defaults, r);
        fillTable(*ds, cols, values);
    }

    // Assembles as finalizing does, balance line included when the sides differ.
    void assemble(const TreasuryVoucher::BalanceAccount& saldo = {})
    {
        TreasuryVoucher v(*data);
        v.RecuperarEstructuraDocs();
        Currency debitos, creditos;
        v.GenerarregistroCajaBanco(debitos, creditos);
        v.GenerarRegistros(data->tbDocsCxC, QStringLiteral("D"), adicionales, debitos, creditos);
        v.GenerarRegistros(data->tbDocsCxP, QStringLiteral("C"), StringList(), debitos, creditos);
        if (debitos != creditos)
            v.GenerarRegistroSaldo(saldo, FormHelpers::fieldMoney(data->tbDocumento, QStringLiteral("SaldoDoc")));
        v.VerificarCuadre();
        v.GenerarDocmentoContable();
    }

    std::unique_ptr<TdmPayablesReceivables> data;
    StringList adicionales;
};

TEST_F(PayablesVoucher, TheReceiptOfAWithheldInvoiceBalances)
{
    setHeader({{"MontoDoc", 900.0}});
    setItems(data->tbDocsCxC,
             {{{"ValorApl", 900.0}, {"V1355", 100.0}, {"TotalApl", 1000.0}, {"T1355", 19.0}, {"B1355", 526.32}},
              {{"Documento", 16}, {"Selected", "N"}}});
    assemble();

    ASSERT_EQ(lastParams(QStringLiteral("TContable.getDetalleDocm")),
              (QStringList{"TipoDocId=RC", "Documento=0"}));
    const QList<QVariantMap> lines = sentLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].value("CuentaId").toString(), "11100501");
    EXPECT_EQ(lines[0].value("DebitoMon").toDouble(), 900.0);
    EXPECT_EQ(lines[0].value("Debito").toDouble(), 900.0);
    EXPECT_EQ(lines[0].value("CreditoMon").toDouble(), 0.0);
    EXPECT_EQ(lines[1].value("CuentaId").toString(), "1305");
    EXPECT_EQ(lines[1].value("CreditoMon").toDouble(), 1000.0);
    EXPECT_EQ(lines[1].value("Credito").toDouble(), 1000.0);
    EXPECT_EQ(lines[1].value("TipoDocAf").toString(), "FV");
    EXPECT_EQ(lines[1].value("DocumentoAf").toLongLong(), 15);
    EXPECT_EQ(lines[1].value("TerceroAlt").toInt(), 5);
    EXPECT_EQ(lines[1].value("TerceroId").toInt(), 77);
    EXPECT_EQ(lines[2].value("CuentaId").toString(), "1355");
    EXPECT_EQ(lines[2].value("DebitoMon").toDouble(), 100.0);
    EXPECT_EQ(lines[2].value("ValorBaseMon").toDouble(), 526.32);
    EXPECT_TRUE(lines[2].value("TerceroAlt").isNull());
    EXPECT_EQ(lines[2].value("DocumentoAf").toLongLong(), 15);
    // The voucher's header is the treasury header's row.
    const QList<QVariantMap> cabecera = sentHeader();
    ASSERT_EQ(cabecera.size(), 1);
    EXPECT_EQ(cabecera[0].value("TipoDocId").toString(), "RC");
    EXPECT_EQ(cabecera[0].value("TerceroId").toInt(), 77);
    EXPECT_EQ(cabecera[0].value("Descripcion").toString(), "ABONO CARTERA");
    EXPECT_EQ(data->tbTrabajo->FieldByName(QStringLiteral("Documento"))->AsLargeInt(), 1501);
}

TEST_F(PayablesVoucher, TheUnappliedBalanceGoesToItsAccountOnTheScopesSide)
{
    struct Case {
        const char* alcance;
        bool credit;
    };
    for (const Case c : {Case{"RC", true}, Case{"CE", false}}) {
        setHeader({{"Alcance", c.alcance}, {"TipoDocId", c.alcance}, {"MontoDoc", 1500.0}, {"SaldoDoc", 500.0}});
        const bool receipt = QLatin1String(c.alcance) == QLatin1String("RC");
        setItems(receipt ? data->tbDocsCxC : data->tbDocsCxP,
                 {{{"ValorApl", 1000.0}, {"TotalApl", 1000.0}, {"CuentaId", receipt ? "1305" : "2205"}}});
        (receipt ? data->tbDocsCxP : data->tbDocsCxC)->Close();
        assemble({.cuentaId = "2805", .proyectoId = 4, .vencimiento = naive::dateTime(2024, 4, 15), .agenteId = 9});
        const QList<QVariantMap> lines = sentLines();
        ASSERT_EQ(lines.size(), 3) << c.alcance;
        const QVariantMap& saldo = lines[2];
        EXPECT_EQ(saldo.value("CuentaId").toString(), "2805") << c.alcance;
        EXPECT_EQ(saldo.value(c.credit ? "CreditoMon" : "DebitoMon").toDouble(), 500.0) << c.alcance;
        EXPECT_EQ(saldo.value(c.credit ? "DebitoMon" : "CreditoMon").toDouble(), 0.0) << c.alcance;
        EXPECT_EQ(saldo.value("ProyectoId").toInt(), 4);
        EXPECT_EQ(saldo.value("AgenteId").toInt(), 9);
        EXPECT_FALSE(saldo.value("Vencimiento").isNull());
    }
}

TEST_F(PayablesVoucher, BadAmountsAndUnbalancedVouchersAreRefusedBeforeSending)
{
    struct Case {
        const char* name;
        QVariantMap item;
        QVariantMap head;
        QString message;
    };
    const Case cases[] = {
        {"negative additional amount",
         {{"ValorApl", 900.0}, {"V1355", -5.0}, {"TotalApl", 895.0}},
         {{"MontoDoc", 900.0}},
         "El valor especificado para Retención en el documento FV-15 no es un valor válido"},
        {"negative net", {{"ValorApl", 0.0}, {"TotalApl", -1.0}}, {}, "El valor para el documento FV-15 no es válido"},
        // The header's balance says 0 but the lines do not agree: caught before sending.
        {"unbalanced", {{"ValorApl", 900.0}, {"TotalApl", 900.0}}, {{"MontoDoc", 800.0}}, TreasuryVoucher::kDescuadrado},
    };
    for (const Case& c : cases) {
        setHeader(c.head);
        setItems(data->tbDocsCxC, {c.item});
        TreasuryVoucher v(*data);
        v.RecuperarEstructuraDocs();
        Currency debitos, creditos;
        try {
            v.GenerarregistroCajaBanco(debitos, creditos);
            v.GenerarRegistros(data->tbDocsCxC, QStringLiteral("D"), adicionales, debitos, creditos);
            v.VerificarCuadre();
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const std::exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), c.message) << c.name;
        }
        EXPECT_TRUE(calls(QStringLiteral("TContable.CrearDocumentoContable")).isEmpty()) << c.name;
        // The list is back on its row.
        EXPECT_EQ(data->tbDocsCxC->RecNo(), 1) << c.name;
    }
}

// A structure reply that leaves out the voucher's header or its lines sends no voucher:
// the user is told, instead of a closed-table error half-way through building it.
TEST_F(PayablesVoucher, AStructureLeftOutSendsNoVoucher)
{
    struct Case {
        const char* name;
        bool header;
        bool lines;
    };
    for (const Case c : {Case{"no header", false, true}, Case{"no lines", true, false}, Case{"neither", false, false}}) {
        SCOPED_TRACE(c.name);
        data = std::make_unique<TdmPayablesReceivables>();
        data->setConexion(*dm);
        Reply r;
        if (c.header)
            r.table(QStringLiteral("result"), kRegistroCols, {});
        if (c.lines)
            r.table(QStringLiteral("Registros"), kDetalleCols, {});
        reply(QStringLiteral("TContable.getDetalleDocm"), r);
        setHeader({{"MontoDoc", 900.0}});
        setItems(data->tbDocsCxC, {{{"ValorApl", 900.0}, {"TotalApl", 900.0}}});
        QString refused;
        try {
            assemble();
        } catch (const std::exception& e) {
            refused = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(refused, QStringLiteral("El servidor no devolvió la estructura del documento contable."));
        EXPECT_TRUE(calls(QStringLiteral("TContable.CrearDocumentoContable")).isEmpty());
    }
}

TEST_F(PayablesVoucher, NothingTickedAndNoAmountSendsAVoucherWithoutLines)
{
    setHeader({});
    setItems(data->tbDocsCxC, {{{"Selected", "N"}}});
    assemble();
    ASSERT_EQ(calls(QStringLiteral("TContable.CrearDocumentoContable")).size(), 1);
    EXPECT_TRUE(sentLines().isEmpty());
}

} // namespace
} // namespace prtest
