// The header fields of a new treasury document by scope and choices, apart from the widgets.
#include "accounting/payablesreceivables/TreasuryHeaderRules.h"

#include <gtest/gtest.h>

namespace {

using namespace TreasuryHeader;

QStringList captions(const QList<PaymentKind>& items)
{
    QStringList out;
    for (const PaymentKind& k : items)
        out << k.caption + QLatin1Char('/') + k.value;
    return out;
}

TEST(TreasuryHeaderRules, FieldsFollowTheScopeAndTheChoices)
{
    struct Case {
        const char* name;
        Choice choice;
        bool tercero, monto, consignacion, pagos, tipoPago, cheque, chequera, proyecto;
        QStringList kinds;
        const char* cuenta;
    };
    const QStringList caja{"CHEQUE/C", "EFECTIVO/T"};
    const Case cases[] = {
        {"no type yet", {"RC", false, kBanco, "C", true}, false, false, false, false, false, false, false, false,
         {"CHEQUE/C", "EFECTIVO/T", "TRANSFERENCIA/B"}, "Banco :"},
        {"RC cash", {"RC", true, kCaja, "T"}, true, true, false, true, true, false, false, false, caja, "Caja :"},
        {"RC bank", {"RC", true, kBanco, "T"}, true, true, true, true, true, false, false, false,
         {"CHEQUE/C", "EFECTIVO/T", "TRANSFERENCIA/B"}, "Banco :"},
        {"RC cheque", {"RC", true, kCaja, "C"}, true, true, false, true, true, true, false, false, caja, "Caja :"},
        {"RC no kind", {"RC", true, 0, "T"}, true, true, false, true, false, false, false, false, caja, "Caja :"},
        {"CE cash", {"CE", true, kCaja, "C"}, true, true, false, false, false, false, false, false, caja, "Caja :"},
        {"CE bank cheque", {"CE", true, kBanco, "C"}, true, true, false, false, true, false, true, false,
         {"CHEQUE/C", "TRANSFERENCIA/T"}, "Banco :"},
        {"CE bank, cost centre", {"CE", true, kBanco, "T", true}, true, true, false, false, true, false, false, true,
         {"CHEQUE/C", "TRANSFERENCIA/T"}, "Banco :"},
        {"AP bank", {"AP", true, kBanco, "T"}, true, false, false, false, true, false, false, false,
         {"CHEQUE/C", "EFECTIVO/T", "TRANSFERENCIA/B"}, "Banco :"},
    };
    for (const Case& c : cases) {
        const Fields f = fields(c.choice);
        EXPECT_EQ(f.tercero, c.tercero) << c.name;
        EXPECT_EQ(f.montoEnabled, c.monto) << c.name;
        EXPECT_EQ(f.consignacion, c.consignacion) << c.name;
        EXPECT_EQ(f.pagos, c.pagos) << c.name;
        EXPECT_EQ(f.tipoPago, c.tipoPago) << c.name;
        EXPECT_EQ(f.cheque, c.cheque) << c.name;
        EXPECT_EQ(f.chequera, c.chequera) << c.name;
        EXPECT_EQ(f.proyecto, c.proyecto) << c.name;
        EXPECT_EQ(captions(f.pagosItems), c.kinds) << c.name;
        EXPECT_EQ(f.cuentaLabel, QLatin1String(c.cuenta)) << c.name;
    }
    EXPECT_EQ(fields({"RC"}).terceroLabel, "Recibido de :");
    EXPECT_EQ(fields({"CE"}).cajaBancoLabel, "Pagado en :");
    EXPECT_EQ(fields({"AP"}).terceroLabel, "Documentos de :");
}

TEST(TreasuryHeaderRules, ATransferNoLongerOfferedMovesToTheSecondKind)
{
    const QList<PaymentKind> caja = fields({"RC", true, kCaja}).pagosItems;
    EXPECT_EQ(keptPaymentKind(caja, "B"), "T");
    EXPECT_EQ(keptPaymentKind(caja, "C"), "C");
    EXPECT_EQ(keptPaymentKind(fields({"RC", true, kBanco}).pagosItems, "B"), "B");
}

} // namespace
