// The payment rules of the treasury editors: the boxes an account and a payment mode
// show, the chequebooks offered and the cheque proposed, and what a document type sets.
#include "accounting/vouchercommon/PaymentFormRules.h"

#include <gtest/gtest.h>

namespace {

using namespace PaymentFormRules;

TEST(PaymentFormRules, TheAccountAndTheModeDecideTheBoxesShown)
{
    const struct {
        int tipoCta;
        const char* tipoPago;
        const char* alcance;
        bool mode, cheque, chequera, crossDocument;
    } cases[] = {
        {2, "C", "CE", true, true, true, false},    // a bank's cheque on a payment: the chequebook too
        {2, "C", "RC", true, true, false, false},   // on a receipt only the cheque number
        {2, "T", "CE", true, false, false, false},
        {1, "C", "CE", false, true, true, false},   // a cash form leaves the cheque boxes as the mode says
        {3, "", "RC", false, false, false, true},   // receivable and payable accounts settle a document
        {4, "", "CE", false, false, false, true},
        {0, "", "", false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tipoCta << c.tipoPago << c.alcance);
        EXPECT_EQ(modeShown(c.tipoCta), c.mode);
        EXPECT_EQ(chequeBoxes(QLatin1String(c.tipoPago), QLatin1String(c.alcance)), (ChequeBoxes{c.cheque, c.chequera}));
        EXPECT_EQ(crossDocumentShown(c.tipoCta), c.crossDocument);
    }
}

TEST(PaymentFormRules, AConceptLineSettlesADocumentOfItsKind)
{
    const struct {
        int tipoCta;
        const char* tipoCart;
        const char* naturaleza;
        bool shown;
    } cases[] = {
        {3, "CC", "D", true}, {3, "CC", "", true}, {3, "CC", "C", false}, {4, "CP", "C", true},
        {4, "CP", "D", false}, {4, "CC", "", true}, {3, "CP", "D", false}, {5, "CC", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(conceptCrossDocumentShown(c.tipoCta, QLatin1String(c.tipoCart), QLatin1String(c.naturaleza)), c.shown)
            << c.tipoCta << " " << c.tipoCart << " " << c.naturaleza;
}

TEST(PaymentFormRules, ChequebooksOfferedAndTheChequeProposed)
{
    const QList<Chequebook> books{{5, QStringLiteral("BANCO A"), 1500}, {6, QStringLiteral("BANCO B"), 0}};
    const QList<Item> plain{{"", ""}, {"BANCO A", "5"}, {"BANCO B", "6"}};
    EXPECT_EQ(chequebookItems(books), plain);
    EXPECT_EQ(chequebookItems(books, 6, QStringLiteral("OTRA")), plain) << "a stored chequebook still listed";
    QList<Item> withStored = plain;
    withStored.append(Item{"CHEQUERA VIEJA", "9"});
    EXPECT_EQ(chequebookItems(books, 9, QStringLiteral("CHEQUERA VIEJA")), withStored);
    EXPECT_EQ(chequebookItems({}), (QList<Item>{{"", ""}}));

    const struct {
        int chosen;
        QVariant id;
        const char* cheque;
    } choices[] = {{5, 5, "1501"}, {6, 6, "1"}, {0, QVariant(), ""}, {9, QVariant(), ""}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.chosen);
        const Choice got = choose(books, c.chosen);
        EXPECT_EQ(got.chequeraId, c.id);
        EXPECT_EQ(got.chequeraId.isNull(), c.id.isNull());
        EXPECT_EQ(got.chequeNro, QLatin1String(c.cheque));
    }
}

TEST(DocumentTypeRules, NumberingAndCurrencyOfTheType)
{
    using DocumentTypeRules::Effect;
    EXPECT_EQ(DocumentTypeRules::apply({"M", 41, ""}, "COP"), (Effect{true, 42, false, "COP", false}));
    EXPECT_EQ(DocumentTypeRules::apply({"A", 41, ""}, "COP"), (Effect{false, 0, false, "COP", false}));
    EXPECT_EQ(DocumentTypeRules::apply({"", 0, "USD"}, "COP"), (Effect{false, 0, true, "USD", true}));
}

} // namespace
