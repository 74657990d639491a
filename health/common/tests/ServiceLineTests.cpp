// The service line shared by the health invoice's line dialog and the account's item
// editor: the split of a charge, the performer who orders too, the programme taken off
// before its code is checked, the tariffs offered.
#include "health/common/ChargeSplit.h"
#include "health/common/HealthChecks.h"
#include "health/common/ServiceLine.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/CodeCheckBench.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using formdriver::CodeCheckBench;
using formdriver::Reply;

Currency money(double v)
{
    return Currency::fromDouble(v);
}

TEST(ChargeSplit, TheTotalsRoundingAndTheKindOfAttentionDecideTheShares)
{
    const healthcharges::SplitRule cents{.totalDecimals = 2};
    const healthcharges::SplitRule whole{.totalDecimals = 0};
    const healthcharges::SplitRule capitated{.totalDecimals = 2, .noCoPayment = true};
    struct Case {
        const char* name;
        const char* aten;
        const healthcharges::SplitRule* rule;
        double qty, unit, pct;
        double tot, applied, cgo, usr, eps;
    };
    const Case cases[] = {
        {"to the cent", "C", &cents, 3, 12345.67, 10, 37037.01, 10, 3704, 3704, 33333.01},
        {"whole units", "C", &whole, 3, 12345.67, 10, 37037, 10, 3704, 3704, 33333},
        {"whole, half to even", "C", &whole, 1, 2500.5, 10, 2500, 10, 250, 250, 2250},
        {"private pays all", "P", &whole, 2.5, 1000.5, 10, 2501, 100, 2501, 2501, 0},
        {"capitated wins over private", "P", &capitated, 4, 1000, 30, 4000, 0, 0, 4000, 0},
        {"by event the insurer pays", "E", &cents, 2, 5000, 20, 10000, 20, 2000, 0, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const healthcharges::Split s = healthcharges::splitCharge(QString::fromLatin1(c.aten), money(c.qty),
                                                                  money(c.unit), money(c.pct), *c.rule, {});
        EXPECT_EQ(s.ValorTOT, money(c.tot));
        EXPECT_EQ(s.PorcenCGO, money(c.applied));
        EXPECT_EQ(s.ValorCGO, money(c.cgo));
        EXPECT_EQ(s.ValorUSR, money(c.usr));
        EXPECT_EQ(s.ValorEPS, money(c.eps));
    }
    // Another kind of attention keeps the shares the charge had.
    healthcharges::Split before;
    before.ValorUSR = money(7);
    before.ValorEPS = money(8);
    const healthcharges::Split kept =
        healthcharges::splitCharge(QStringLiteral("X"), money(1), money(100), money(10), whole, before);
    EXPECT_EQ(kept.ValorCGO, money(10));
    EXPECT_EQ(kept.ValorUSR, money(7));
    EXPECT_EQ(kept.ValorEPS, money(8));
}

// An admission's line from a pick list or an appointment: the whole-unit total, the
// co-payment to the nearest multiple of the currency's step (halves to even), the step
// not above 0 counting as 1; the line editor's variant has no step.
TEST(ChargeSplit, TheAdmissionsCoPaymentGoesToMultiplesOfTheCurrencyStep)
{
    struct Case {
        const char* name;
        const char* aten;
        double step, qty, unit, pct;
        double tot, cgo, usr, eps;
    };
    const Case cases[] = {
        {"40.25 hundreds", "C", 100, 1, 35000, 11.5, 35000, 4000, 4000, 31000},
        {"1.5 hundreds to 2", "C", 100, 1, 1500, 10, 1500, 200, 200, 1300},
        {"2.5 hundreds to 2", "C", 100, 1, 2500, 10, 2500, 200, 200, 2300},
        {"step 0 is 1", "C", 0, 1, 12345, 10, 12345, 1234, 1234, 11111},
        {"negative step is 1", "C", -5, 1, 12345, 10, 12345, 1234, 1234, 11111},
        {"private, 100.5 hundreds", "P", 100, 1, 10050, 11.5, 10050, 10000, 10050, 0},
        {"by event", "E", 100, 1, 35000, 11.5, 35000, 4000, 0, 35000},
        {"unit 1234.5", "C", 1, 1, 1234.5, 0, 1234, 0, 0, 1234},
        {"unit 1235.5", "C", 1, 1, 1235.5, 0, 1236, 0, 0, 1236},
        {"editor, no step", "C", 1, 1, 35000, 11.5, 35000, 4025, 4025, 30975},
        {"editor, 2.5 x 1001", "C", 1, 2.5, 1001, 0, 2502, 0, 0, 2502},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const healthcharges::SplitRule rule{.coPaymentStep = money(c.step)};
        const healthcharges::Split s = healthcharges::splitCharge(QString::fromLatin1(c.aten), money(c.qty),
                                                                  money(c.unit), money(c.pct), rule, {});
        EXPECT_EQ(s.ValorTOT, money(c.tot));
        EXPECT_EQ(s.ValorCGO, money(c.cgo));
        EXPECT_EQ(s.ValorUSR, money(c.usr));
        EXPECT_EQ(s.ValorEPS, money(c.eps));
    }
}

// The server's numbers become amounts by the decimal they were written as (the shortest
// that reads back as the same double), an exact half to even.
TEST(ChargeSplit, ServerNumbersBecomeAmountsHalfToEven)
{
    const struct {
        double in;
        const char* out;
    } cases[] = {{1234.5, "1234.5"}, {0.00005, "0"}, {0.00015, "0.0002"}, {2.00025, "2.0002"},
                 {11.5, "11.5"}, {-3.00035, "-3.0004"}, {35000, "35000"}, {0.123456, "0.1235"}};
    for (const auto& c : cases)
        EXPECT_EQ(healthcharges::amountOf(c.in).toString(), QString::fromLatin1(c.out)) << c.in;
}

TEST(ServiceProfessionals, APerformerFoundOrdersTooWhileTheOrdererCanBeTyped)
{
    CodeCheckBench b({"MedicoId:I", "CodigoUsr", "NombreUsr", "OrdenaId:I", "CodigoOrd", "NombreOrd"});
    DataEditor& performer = b.combo;
    DataEditor& orderer = b.insurer;
    bindServiceProfessionals(performer, orderer, b.env);
    const QStringList columns{"UsuarioId:I", "NombreUsr"};
    b.server.on(QStringLiteral("THospital.getPersonalXCodigo"), Reply().table("result", columns, {{44, "ANA RUIZ"}}));
    const auto validate = [](DataEditor& AEditor, const QString& ACode) {
        AEditor.setEditValue(ACode);
        QVariant value = ACode;
        QString error;
        bool failed = false;
        AEditor.OnValidate(value, error, failed);
        return error;
    };
    const auto text = [&b](const char* AField) {
        return b.record.FieldByName(QString::fromLatin1(AField))->AsString();
    };

    struct Case { const char* name; bool shown, enabled; const char* codigoOrd; const char* ordenaId; };
    const Case cases[] = {
        {"orderer editable", true, true, "MED44", "44"},
        {"orderer hidden", false, true, "", ""},
        {"orderer disabled", true, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serviceline::editRecord(&b.record);
        for (const char* f : {"MedicoId", "NombreUsr", "OrdenaId", "CodigoOrd", "NombreOrd"})
            b.record.FieldByName(QString::fromLatin1(f))->Clear();
        orderer.widget()->setVisible(c.shown);
        orderer.widget()->setEnabled(c.enabled);
        EXPECT_EQ(validate(performer, QStringLiteral("MED44")), QString());
        EXPECT_EQ(text("MedicoId"), QStringLiteral("44"));
        EXPECT_EQ(text("NombreUsr"), QStringLiteral("ANA RUIZ"));
        EXPECT_EQ(text("CodigoOrd"), QString::fromLatin1(c.codigoOrd));
        EXPECT_EQ(text("OrdenaId"), QString::fromLatin1(c.ordenaId));
        EXPECT_EQ(text("NombreOrd"), c.codigoOrd[0] ? QStringLiteral("ANA RUIZ") : QString());
    }

    // Each box refuses an unknown code with its own text; the orderer keeps its own name.
    b.server.clearReplies();
    b.server.on(QStringLiteral("THospital.getPersonalXCodigo"), Reply().table("result", columns, {}));
    EXPECT_EQ(validate(performer, QStringLiteral("X1")), HealthTexts::ProfesionalNoEncontrado);
    EXPECT_EQ(validate(orderer, QStringLiteral("X1")), HealthTexts::UsuarioNoValido);
    EXPECT_EQ(b.server.lastRequest().paramLines(), QStringList{QStringLiteral("CodigoUsr=X1")});
    b.server.clearReplies();
    b.server.on(QStringLiteral("THospital.getPersonalXCodigo"), Reply().table("result", columns, {{45, "LUIS PAZ"}}));
    EXPECT_EQ(validate(orderer, QStringLiteral("MED45")), QString());
    EXPECT_EQ(text("OrdenaId"), QStringLiteral("45"));
    EXPECT_EQ(text("NombreOrd"), QStringLiteral("LUIS PAZ"));
    EXPECT_EQ(text("NombreUsr"), QStringLiteral("ANA RUIZ"));
}

TEST(ServiceProgramme, ATypedCodeTakesTheProgrammeOffFirstSoARefusedOneLeavesNone)
{
    CodeCheckBench b({"ProductoId:I", "ProgPyPId:I", "NombrePyP"});
    int forgotten = 0;
    bindServiceProgramme(b.combo, serviceProgrammeCheck(QStringLiteral("dbCodigo")), b.env, [&forgotten] { ++forgotten; });
    const QStringList columns{"ProgPyPId:I", "NombrePyP", "Estado:S2"};
    struct Case {
        const char* name;
        const char* code;
        QList<QVariantList> rows;
        QString error;
        int progPyPId;   // 9 before each case
        int forgotten;
    };
    const Case cases[] = {
        {"emptied: nothing asked", "", {}, QString(), 9, 0},
        {"unknown", "P9", {}, HealthTexts::ProgramaNoValido, 0, 1},
        {"inactive", "P2", {{2, "VACUNACION", "IN"}}, HealthTexts::ProgramaInactivo, 0, 1},
        {"active", "P3", {{3, "CONTROL PRENATAL", "AC"}}, QString(), 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        serviceline::editRecord(&b.record);
        b.record.FieldByName(QStringLiteral("ProductoId"))->SetValue(31);
        b.record.FieldByName(QStringLiteral("ProgPyPId"))->SetValue(9);
        forgotten = 0;
        b.server.clearReplies();
        b.server.on(QStringLiteral("THospital.getProgPyPXCodigoServ"), Reply().table("result", columns, c.rows));
        const auto before = b.server.requests().size();
        QVariant value = QString::fromLatin1(c.code);
        QString error;
        bool failed = false;
        b.combo.OnValidate(value, error, failed);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(failed, !c.error.isEmpty());
        EXPECT_EQ(b.record.FieldByName(QStringLiteral("ProgPyPId"))->AsInteger(), c.progPyPId);
        EXPECT_EQ(forgotten, c.forgotten);
        if (c.code[0]) {
            ASSERT_GT(b.server.requests().size(), before);
            EXPECT_EQ(b.server.lastRequest().paramLines(),
                      (QStringList{QStringLiteral("CodigoPyP=") + QLatin1String(c.code), "ProductoId=31"}));
        } else {
            EXPECT_EQ(b.server.requests().size(), before);
        }
    }
}

TEST(ServiceTariffs, OfferedByCodeAndDescribedByWhatFollowsTheCode)
{
    CodeCheckBench b;
    TClientDataSet tarifas(QStringLiteral("tbTarifas"), nullptr);
    ImageComboBox combo(&b.form, QStringLiteral("dbTarifaId"));
    bool filling = false;
    const QStringList columns{"CodigoTar:S10", "Descripcion"};
    b.server.on(QStringLiteral("THospital.getTarifasParamsPyP"),
                Reply().table("result", columns, {{"T01", "ISS 2001"}, {"T02", "SOAT - PLENA"}}));
    EXPECT_EQ(serviceline::loadTariffs(b.cn, &tarifas, combo, 5, 31, filling), QStringLiteral("T01"));
    EXPECT_FALSE(filling);
    EXPECT_EQ(b.server.lastRequest().paramLines(), (QStringList{"PrecioId=5", "ProductoId=31"}));
    combo.Items().Add(QStringLiteral("SIN TARIFA"), QStringLiteral("T99"));
    const struct { const char* code; const char* description; } cases[] = {
        {"T01", "ISS 2001"}, {"T02", "SOAT - PLENA"}, {"T99", "SIN TARIFA"}};
    for (const auto& c : cases)
        EXPECT_EQ(serviceline::tariffDescription(combo, QString::fromLatin1(c.code)), QString::fromLatin1(c.description))
            << c.code;

    // A product without tariffs offers none and a new service takes none.
    b.server.clearReplies();
    b.server.on(QStringLiteral("THospital.getTarifasParamsPyP"), Reply().table("result", columns, {}));
    EXPECT_EQ(serviceline::loadTariffs(b.cn, &tarifas, combo, 5, 32, filling), QString());
    EXPECT_EQ(combo.count(), 0);

    // Nor does one whose reply brings no tariff table, after a product that had them; the
    // contract's tariffs alike.
    for (const char* method : {"getTarifasParamsPyP", "getTarifasArticulo"}) {
        const bool byContract = QLatin1String(method) == QLatin1String("getTarifasArticulo");
        b.server.clearReplies();
        b.server.on(QStringLiteral("THospital.") + QLatin1String(method),
                    Reply().table("result", columns, {{"T01", "ISS 2001"}}));
        const auto load = [&] {
            return byContract ? serviceline::loadContractTariffs(b.cn, &tarifas, combo, 31, 8)
                              : serviceline::loadTariffs(b.cn, &tarifas, combo, 5, 31, filling);
        };
        ASSERT_EQ(load(), QStringLiteral("T01")) << method;
        b.server.clearReplies();
        b.server.on(QStringLiteral("THospital.") + QLatin1String(method), QByteArray("{}"));
        EXPECT_EQ(load(), QString()) << method;
        EXPECT_EQ(combo.count(), 0) << method;
        EXPECT_TRUE(!tarifas.Active() || tarifas.IsEmpty()) << method;
    }
}

// The price's currency comes with each price: one answered without it has none, not the
// currency of the service priced before.
TEST(ServicePrice, TheCurrencyIsThePricesOwnOrNone)
{
    CodeCheckBench b;
    TClientDataSet moneda(QStringLiteral("tbMoneda"), nullptr);
    const serviceline::ServicePriceQuery query{.HistoriaId = 9, .ContratoId = 8, .ProductoId = 31, .Moneda = &moneda};
    b.server.on(QStringLiteral("THospital.LiquidarServicioOrden"),
                Reply()
                    .value("ValorUNT", 35000)
                    .value("PorcenCGO", 10)
                    .table("Moneda", {"MonedaId:S4", "DecimalSub:C"}, {{"COP", 100}}));
    EXPECT_EQ(serviceline::priceService(b.cn, query).unit, money(35000));
    ASSERT_TRUE(moneda.Active());
    EXPECT_EQ(moneda.FieldByName(QStringLiteral("DecimalSub"))->AsCurrency(), money(100));

    b.server.clearReplies();
    b.server.on(QStringLiteral("THospital.LiquidarServicioOrden"), Reply().value("ValorUNT", 1200).value("PorcenCGO", 0));
    EXPECT_EQ(serviceline::priceService(b.cn, query).unit, money(1200));
    EXPECT_FALSE(moneda.Active());

    // A failed pricing leaves the currency as it was.
    b.server.clearReplies();
    b.server.on(QStringLiteral("THospital.LiquidarServicioOrden"),
                Reply().value("ValorUNT", 1).table("Moneda", {"MonedaId:S4", "DecimalSub:C"}, {{"USD", 1}}));
    serviceline::priceService(b.cn, query);
    b.server.clearReplies();
    b.server.on(QStringLiteral("THospital.LiquidarServicioOrden"), StandInReply::exception(QStringLiteral("Caído")));
    EXPECT_ANY_THROW(serviceline::priceService(b.cn, query));
    ASSERT_TRUE(moneda.Active());
    EXPECT_EQ(moneda.FieldByName(QStringLiteral("MonedaId"))->AsString(), QStringLiteral("USD"));
}

} // namespace
