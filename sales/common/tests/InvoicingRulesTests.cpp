// The rules both invoicing modules share: document type codes, the tax authority's
// answers and events, typed document references, program codes of the variants and
// the payment methods' editors and money.
#include "sales/common/DocumentRules.h"
#include "sales/common/PaymentRules.h"
#include "sales/common/ProgramCodes.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

#include <gtest/gtest.h>

using namespace invoicing;

namespace {

// A header row with the fields the code rule reads; null for the ones not given.
void header(TClientDataSet& ds, const char* alcance, QVariant tipoFact, const char* contingencia)
{
    ds.FieldDefs().Clear();
    ds.FieldDefs().Add(QStringLiteral("Alcance"), ftString, 2);
    ds.FieldDefs().Add(QStringLiteral("TipoFactId"), ftInteger);
    ds.FieldDefs().Add(QStringLiteral("Contingencia"), ftString, 1);
    ds.CreateDataSet();
    ds.AppendRecord({QString::fromLatin1(alcance), tipoFact, QString::fromLatin1(contingencia)});
}

TEST(DocumentTypeCode, FollowsScopeKindAndContingency)
{
    struct Case { const char* alcance; QVariant tipoFact; const char* contingencia; const char* code; };
    const Case cases[] = {
        {"FV", 1, "N", "01"}, {"FV", QVariant(), "", "01"}, {"FV", 3, "S", "03"}, {"FV", 3, "N", "02"},
        {"FV", 1, "S", "03"}, {"DV", 3, "S", "91"}, {"ND", 1, "N", "92"}, {"PF", 3, "S", ""}, {"", 1, "N", ""},
    };
    for (const Case& c : cases) {
        TClientDataSet ds;
        header(ds, c.alcance, c.tipoFact, c.contingencia);
        EXPECT_EQ(getDocumentTypeCodeInt(ds), QString::fromLatin1(c.code)) << c.alcance << " " << c.contingencia;
    }
    TClientDataSet bare;
    bare.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
    bare.CreateDataSet();
    EXPECT_EQ(getDocumentTypeCodeInt(bare), QString());
}

TEST(ElectronicStatus, AnswerTextThenEventLettersAndLines)
{
    struct Case {
        const char* response;
        const char* eventos;   // nullptr: the row has no events field
        const char* status;
        const char* comments;  // after the row's own "C"
    };
    const Case cases[] = {
        {"7200002", "030=2024-03-01 10:15,032=2024-03-02", "Aceptada (F B)",
         "\rAcuse de recibo de la Factura: 2024-03-01\rRecibo del Bien o Servicio: 2024-03-02"},
        {"999", "034=2024-03-05", " (T)", "\rAceptación Tácita de la Factura: 2024-03-05"},
        {"310", "", "XML Errado", ""},
        {"310", nullptr, "XML Errado", ""},
        // Unknown codes and items without a code are skipped; a quoted value keeps its blank.
        {"200", "099=2024-01-01,\"031=2024-02-02 08:00:00\",033", "Enviada (R)",
         "\rReclamo de la Factura: 2024-02-02"},
        {"", "033=2024-04-04T12:00", " (A)", "\rAceptación Expresa de la Factura: 2024-04-04"},
    };
    for (const Case& c : cases) {
        const QString eventos = QString::fromLatin1(c.eventos ? c.eventos : "");
        const ElectronicStatus s = electronicStatus(QString::fromLatin1(c.response), QStringLiteral("C"),
                                                    c.eventos ? &eventos : nullptr, ResponseSpelling::Sales);
        EXPECT_EQ(s.status, QString::fromUtf8(c.status)) << c.response;
        EXPECT_EQ(s.comments, QStringLiteral("C") + QString::fromUtf8(c.comments)) << c.response;
    }
}

TEST(ElectronicStatus, SalesAndHealthSpellTwoAnswersApart)
{
    struct Case { const char* code; const char* sales; const char* health; };
    const Case cases[] = {
        {"100", "Firmada", "Firmada"},          {"150", "Rechazada", "Rechazada"},
        {"200", "Enviada", "Enviada"},          {"310", "XML Errado", "XML Errado"},
        {"7200002", "Aceptada", "Aceptada"},    {"7200004", "No Cumple", "No cumple"},
        {"7200005", "XML Invalido", "XML inválido"}, {"0100", "", ""}, {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(responseText(QString::fromLatin1(c.code), ResponseSpelling::Sales), QString::fromUtf8(c.sales));
        EXPECT_EQ(responseText(QString::fromLatin1(c.code), ResponseSpelling::Health), QString::fromUtf8(c.health));
    }
}

TEST(ProgramCodes, EachVariantAsksItsOwnProgramFromVersionFour)
{
    struct Case { const char* version; const char* origen; const char* program; };
    const Case cases[] = {
        {"3.0", "DEVOLUCION", "SALESINVOICES.BPL"}, {"4.0", "DEVOLUCION", "SALESINVOICESDEV"},
        {"10.0", "DEVOLUCION", "SALESINVOICESDEV"}, {"4.0", "POS", "SALESINVOICESPOS"},
        {"4.0", "NOTA_DEBITO", "SALESINVOICESNDE"}, {"4.0", "PREFACTURA", "SALESINVOICESCOT"},
        {"4.0", "", "SALESINVOICES.BPL"},           {"10.0", "OTRO", "SALESINVOICES.BPL"},
    };
    for (const Case& c : cases) {
        TdmBase dm;
        dm.svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        const auto [program, option] = salesRule(QString::fromLatin1(c.origen), QStringLiteral("ETM")).resolve(dm);
        EXPECT_EQ(program, QString::fromLatin1(c.program)) << c.version << " " << c.origen;
        EXPECT_EQ(option, QStringLiteral("ETM"));
    }
}

TEST(PaymentMethods, EditorsFollowKindNatureAndScope)
{
    struct Case {
        int tipoCta; const char* naturaleza; const char* alcance; bool cardFlag, cuotaFlag;
        bool cash, amount, card, document, term, instalments;
    };
    const Case cases[] = {
        {1, "D", "FV", false, false, true, false, false, false, false, false},
        {2, "D", "FV", true, false, false, true, true, false, false, false},
        {2, "D", "FV", false, true, false, true, false, false, false, true},
        {3, "C", "FV", false, false, false, true, false, true, false, false},
        {4, "C", "ND", false, false, false, true, false, true, false, false},
        {3, "D", "FV", false, false, false, true, false, false, true, false},
        // A credit note crosses documents with the other nature.
        {3, "D", "DV", false, false, false, true, false, true, false, false},
        {4, "C", "DV", false, false, false, true, false, false, true, false},
        {7, "C", "FV", true, false, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        const PaymentMethodView v = paymentMethodView(c.tipoCta, QString::fromLatin1(c.naturaleza),
                                                      QString::fromLatin1(c.alcance), c.cardFlag, c.cuotaFlag);
        SCOPED_TRACE(testing::Message() << c.tipoCta << c.naturaleza << c.alcance);
        EXPECT_EQ(v.cash, c.cash);
        EXPECT_EQ(v.amount, c.amount);
        EXPECT_EQ(v.description, c.amount);
        EXPECT_EQ(v.card, c.card);
        EXPECT_EQ(v.document, c.document);
        EXPECT_EQ(v.term, c.term);
        EXPECT_EQ(v.instalments, c.instalments);
    }
}

TEST(PaymentMoney, CashInstalmentsAndCardVat)
{
    const auto m = [](double v) { return Currency::fromDouble(v); };
    EXPECT_EQ(cashChange(m(60000), m(55000)), m(5000));
    EXPECT_EQ(cashChange(m(50000), m(55000)), m(0));
    EXPECT_EQ(cashAmount(m(60000), m(55000)), m(55000));
    EXPECT_EQ(cashAmount(m(30000), m(55000)), m(30000));

    struct Inst { double amount, value; int count; };
    for (const Inst& c : {Inst{100000, 0, 0}, Inst{100000, 33334, 3}, Inst{100000, 25000, 4}, Inst{100000, 30000, 4},
                          Inst{100000, -5, 0}, Inst{0.0001, 1, 1}})
        EXPECT_EQ(instalmentCount(m(c.amount), m(c.value)), c.count) << c.amount << " / " << c.value;
    struct Val { double amount; int count; double value; };
    for (const Val& c : {Val{100000, 3, 33334}, Val{100000, 4, 25000}, Val{100000, 0, 0}, Val{99999.5, 2, 50000},
                         Val{100000, -1, 0}})
        EXPECT_EQ(instalmentValue(m(c.amount), c.count), m(c.value)) << c.amount << " / " << c.count;

    struct Card { double totalPag, totalIva, subTotal, balance, rate, vat; };
    const Card cards[] = {
        {119000, 19000, 100000, 119000, 0.19, 19000},   // nothing paid yet: the whole VAT
        {119000, 19000, 100000, 59500, 0.19, 9500},     // half paid: the VAT inside the balance
        {119000, 19000, 100000, 10000, 0.19, 1597},     // 1,596.64 in whole units
        {50000, 0, 0, 20000, 0, 0},                     // no subtotal: rate 0, no division
        {50000, 5000, -10, 20000, 0, 0},
        {30000, 1000, 30000, 30000, 0.0333, 1000},      // the rate keeps four decimals
    };
    for (const Card& c : cards) {
        const CardVat v = cardVat(m(c.totalPag), m(c.totalIva), m(c.subTotal), m(c.balance));
        EXPECT_EQ(v.rate, m(c.rate)) << c.totalPag << " " << c.balance;
        EXPECT_EQ(v.vat, m(c.vat)) << c.totalPag << " " << c.balance;
    }
}

} // namespace
