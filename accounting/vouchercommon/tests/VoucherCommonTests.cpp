// The rules and steps both document modules share.
#include "accounting/vouchercommon/DocumentSearchDialog.h"
#include "accounting/vouchercommon/VoucherRules.h"
#include "accounting/vouchercommon/VoucherSteps.h"

#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/CodeCheckBench.h"

#include <QItemSelectionModel>

#include <gtest/gtest.h>

namespace {

using namespace VoucherRules;

TEST(VoucherRules, StatesAndOrigins)
{
    EXPECT_EQ(stateCaption("AC"), "ABIERTO");
    EXPECT_EQ(stateCaption("CE"), "CERRADO");
    EXPECT_EQ(stateCaption("AN"), "ANULADO");
    EXPECT_EQ(stateCaption("XX"), "");
    EXPECT_EQ(stateName("CE"), "Cerrado");
    for (int origin = 0; origin <= 7; ++origin) {
        const bool guarded = origin >= 4 && origin <= 6;
        EXPECT_EQ(originAllowed(origin, false), !guarded) << origin;
        EXPECT_TRUE(originAllowed(origin, true)) << origin;
    }
}

TEST(VoucherRules, TheChoiceOfBooks)
{
    EXPECT_EQ(bookItems(false), (QStringList{"PCGA", "NIIF", "PCGA/NIIF"}));
    EXPECT_EQ(bookItems(true), (QStringList{"NIIF", "FISCAL", "NIIF/FISCAL"}));
    const struct {
        const char* stored;
        bool niif;
        int index;
    } choices[] = {{"", true, 2}, {"", false, 0}, {"x", true, 2}, {"x", false, 0}, {"5", false, 2},
                   {"1", false, 1}, {"0", true, 0}, {"-1", true, 2}, {" 1 ", true, 1}};
    for (const auto& c : choices)
        EXPECT_EQ(bookIndex(QLatin1String(c.stored), c.niif, 3), c.index) << c.stored << c.niif;

    const struct {
        int index;
        bool foreign;
        BookColumns shown;
    } columns[] = {
        {0, false, {true, false, false}}, {0, true, {true, true, false}}, {1, true, {false, false, true}},
        {2, false, {true, false, true}},  {2, true, {true, true, true}},   {-1, true, {false, false, false}},
    };
    for (const auto& c : columns)
        EXPECT_EQ(bookColumns(c.index, c.foreign), c.shown) << c.index << c.foreign;
}

TEST(VoucherRules, TheTotalsLook)
{
    auto C = [](double v) { return Currency::fromDouble(v); };
    TotalsLook look = totalsLook(C(100), C(98.5), C(25), C(25));
    EXPECT_TRUE(look.balanced);
    EXPECT_EQ(look.color, QColor(0, 128, 0));
    EXPECT_EQ(look.difference, "1.50");   // the company's difference still shows
    EXPECT_EQ(look.differenceMon, "");
    look = totalsLook(C(0), C(1500), C(0), C(1500));
    EXPECT_FALSE(look.balanced);
    EXPECT_EQ(look.color, QColor(128, 0, 0));
    EXPECT_EQ(look.difference, "(1,500.00)");
    EXPECT_EQ(look.differenceMon, "(1,500.00)");
    // Exact to the fourth decimal: a ten-thousandth unbalances.
    EXPECT_FALSE(totalsLook(C(1), C(1), C(1), Currency::fromRaw(10001)).balanced);
}

struct ListFixture {
    TClientDataSet ds;
    TDataSource source;
    GridView grid;
    explicit ListFixture(const QList<QVariantList>& rows)
    {
        ds.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 10);
        ds.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
        ds.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
        ds.FieldDefs().Add(QStringLiteral("OrigenId"), ftInteger);
        ds.FieldDefs().Add(QStringLiteral("Descripcion"), ftString, 40);
        ds.CreateDataSet();
        for (const QVariantList& r : rows)
            ds.AppendRecord(r);
        source.SetDataSet(&ds);
        grid.addColumn(QStringLiteral("tvTipo"), QStringLiteral("TipoDocId"), QStringLiteral("Tipo"));
        grid.setDataSource(&source);
        grid.setMultiSelect(true);
        ds.First();
    }
    void select(std::initializer_list<int> rows)
    {
        grid.selectionModel()->clearSelection();
        for (int r : rows)
            grid.selectionModel()->select(grid.model()->index(r, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

TEST(VoucherSteps, SelectionsRefuseMixedStatesAndGuardedOrigins)
{
    ListFixture l({{"NC", 1, "AC", 0, "a"}, {"NC", 2, "AC", 5, "b"}, {"NC", 3, "CE", 0, "c"}, {"FV", 4, "AC", 3, "d"}});
    l.select({0, 3});
    auto docs = VoucherSteps::documentSelection(l.grid, l.ds, false);
    EXPECT_EQ(docs->objectName(), "Documentos");
    EXPECT_EQ(docs->RecordCount(), 2);
    l.select({0, 2});
    try {
        VoucherSteps::documentSelection(l.grid, l.ds, true);
        ADD_FAILURE() << "mixed states accepted";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), DocumentList::kMismoEstado);
    }
    // Origin 5 is not the focused row: every selected row is checked.
    l.select({0, 1});
    try {
        VoucherSteps::documentSelection(l.grid, l.ds, false);
        ADD_FAILURE() << "origin 5 accepted without FLL";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), TfrmBase::refusedRunMessage());
    }
    EXPECT_EQ(VoucherSteps::documentSelection(l.grid, l.ds, true)->RecordCount(), 2);
}

// A reference typed by hand reads whole or is refused; the forms a user writes a good
// one in are all taken.
TEST(VoucherRules, ATypedDocumentReadsWholeOrIsRefused)
{
    const struct {
        const char* typed;
        bool instalment;
        bool taken;
    } cases[] = {
        {"", true, true},          {"FV-1520", true, true},  {" FV-1520 ", true, true}, {"1520", true, true},
        {"FV-1520-2", true, true}, {"FV-1520-0", true, true}, {"FV-1520-2", false, false}, {"FV-12A", true, false},
        {"FV-", true, false},      {"FV-0", false, false},    {"FV--2", true, false},    {"FV-1520-X", true, false},
        {"FV-1520-", true, false}, {"FV", false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VoucherRules::typedDocumentError(QLatin1String(c.typed), c.instalment).isEmpty(), c.taken)
            << c.typed << (c.instalment ? " with instalment" : "");
}

TEST(DocumentSearch, AScopeGoesQuotedWithItsQuotesDoubled)
{
    EXPECT_EQ(DocumentSearchDialog::quotedScope(QStringLiteral("FC")), "'FC'");
    EXPECT_EQ(DocumentSearchDialog::quotedScope(QStringLiteral("O'X")), "'O''X'");
    EXPECT_EQ(DocumentSearchDialog::quotedScope(QString()), "");
}

// A call on one document (posting, unposting) gives back the document's row as it left
// it: one answered without the row gives none, so the window's header keeps its own
// values instead of taking those of the call before.
TEST(VoucherSteps, ADocumentCallGivesBackItsOwnRowOrNone)
{
    formdriver::CodeCheckBench b;
    TClientDataSet reply(QStringLiteral("tbDocumentos"), nullptr);
    const QStringList cols{"TipoDocId:S4", "Documento:I", "Estado:S2"};
    b.server.on(QStringLiteral("TContable.DesAsentarDocumento"),
                formdriver::Reply().table("result", cols, {{"CE", 15, "AC"}}));
    VoucherSteps::documentCall(b.cn, QStringLiteral("DesAsentarDocumento"), QStringLiteral("CE"), 15, &reply);
    EXPECT_EQ(b.server.lastRequest().paramLines(), (QStringList{"TipoDocId=CE", "Documento=15"}));
    ASSERT_TRUE(reply.Active());
    EXPECT_EQ(reply.FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));

    b.server.on(QStringLiteral("TContable.AsentarDocumento"), QByteArray("{}"));
    VoucherSteps::documentCall(b.cn, QStringLiteral("AsentarDocumento"), QStringLiteral("CE"), 15, &reply);
    EXPECT_FALSE(reply.Active());

    // A failed call leaves the row it had.
    VoucherSteps::documentCall(b.cn, QStringLiteral("DesAsentarDocumento"), QStringLiteral("CE"), 15, &reply);
    b.server.on(QStringLiteral("TContable.AsentarDocumento"), StandInReply::exception(QStringLiteral("Periodo cerrado")));
    EXPECT_ANY_THROW(
        VoucherSteps::documentCall(b.cn, QStringLiteral("AsentarDocumento"), QStringLiteral("CE"), 15, &reply));
    ASSERT_TRUE(reply.Active());
    EXPECT_EQ(reply.FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("AC"));
}

} // namespace
