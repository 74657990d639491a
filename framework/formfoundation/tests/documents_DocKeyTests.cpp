// The "TT-N[-C]" reference: read as users type it (a crossed document with its
// instalment, or a type and number), written back, empty and bad forms.
#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

namespace {

TEST(DocKey, ReadAsTyped)
{
    const struct {
        const char* text;
        DocKey crossed;   // parse: the instalment after a second "-"
        DocKey typed;     // parseTypeAndNumber: the rest is the number whole
    } cases[] = {
        {"FV-1234-2", {"FV", 1234, 2}, {"FV", 0, 0}},
        {"FV-1520", {"FV", 1520, 0}, {"FV", 1520, 0}},
        {"1234", {"", 1234, 0}, {"", 1234, 0}},
        {"FV-12345678901", {"FV", 12345678901LL, 0}, {"FV", 12345678901LL, 0}},
        {"NC-4294967301-X", {"NC", 4294967301LL, 0}, {"NC", 0, 0}},
        {"-7", {"", 7, 0}, {"", 7, 0}},
        // bad forms read as no document
        {"FV-12A", {"FV", 0, 0}, {"FV", 0, 0}},
        {"DS-ABC", {"DS", 0, 0}, {"DS", 0, 0}},
        {"RC-", {"RC", 0, 0}, {"RC", 0, 0}},
        {"", {"", 0, 0}, {"", 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DocKey::parse(QLatin1String(c.text)), c.crossed) << c.text;
        EXPECT_EQ(DocKey::parseTypeAndNumber(QLatin1String(c.text)), c.typed) << c.text;
        EXPECT_EQ(DocKey::parse(QLatin1String(c.text)).isEmpty(), c.crossed.documento <= 0) << c.text;
    }
    // A server that reads the parts itself gets them as typed.
    EXPECT_EQ(DocKey::typePart(QStringLiteral("OP-12A")), "OP");
    EXPECT_EQ(DocKey::numberPart(QStringLiteral("OP-12A")), "12A");
    EXPECT_EQ(DocKey::typePart(QStringLiteral("77")), "");
    EXPECT_EQ(DocKey::numberPart(QStringLiteral("77")), "77");
}

TEST(DocKey, WrittenBackWithoutAnEmptyDocument)
{
    const struct {
        DocKey key;
        int maxLength;
        const char* text;
    } cases[] = {
        {{"FV", 1520, 2}, 0, "FV-1520-2"},
        {{"FV", 1520, 0}, 0, "FV-1520"},
        {{"FV", 9000000001LL, 0}, 0, "FV-9000000001"},
        {{"FV", 0, 2}, 0, ""},
        {{"FV", -3, 0}, 0, ""},
        {{"", 0, 0}, 0, ""},
        {{"ABCD", 4294967301LL, 123456}, 20, "ABCD-4294967301-1234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.key.text(c.maxLength), QLatin1String(c.text)) << c.text;
    // Written and read again, a reference keeps its parts.
    const DocKey key{"NC", 4294967301LL, 3};
    EXPECT_EQ(DocKey::parse(key.text()), key);
}

TEST(DocKey, OfTheCurrentRow)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("TipoDocAf"), ftString, 4);
    ds.FieldDefs().Add(QStringLiteral("DocumentoAf"), ftLargeint);
    ds.FieldDefs().Add(QStringLiteral("CuotaNro"), ftInteger);
    ds.CreateDataSet();
    EXPECT_TRUE(DocKey::ofRow(ds, "TipoDocAf", "DocumentoAf", "CuotaNro").isEmpty());   // no row
    ds.AppendRecord({"FV", 5000000000LL, 2});
    ds.AppendRecord({"FV", QVariant(), QVariant()});
    ds.First();
    EXPECT_EQ(DocKey::ofRow(ds, "TipoDocAf", "DocumentoAf", "CuotaNro").text(), "FV-5000000000-2");
    EXPECT_EQ(DocKey::ofRow(ds, "TipoDocAf", "DocumentoAf").text(), "FV-5000000000");
    ds.Next();
    EXPECT_EQ(DocKey::ofRow(ds, "TipoDocAf", "DocumentoAf", "CuotaNro"), (DocKey{"FV", 0, 0}));
}

} // namespace
