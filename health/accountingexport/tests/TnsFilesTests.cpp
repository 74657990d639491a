// The texts the client writes itself: the load log of a run and the capitation
// summaries, whose shares of an invoice's billed value add up exactly to it.
#include "health/accountingexport/TnsFiles.h"

#include "platform/data/ClientDataSet.h"

#include <gtest/gtest.h>

namespace {

struct TotalRow {
    const char* insurer;
    const char* type;
    int number;
    const char* project;
    const char* site;
    const char* service;
    const char* billed;
};

std::unique_ptr<TClientDataSet> totals(const QList<TotalRow>& ARows)
{
    auto t = std::make_unique<TClientDataSet>(QStringLiteral("tbTotales"));
    t->FieldDefs().Add(QStringLiteral("NombreFdo"), ftString, 60);
    t->FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    t->FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("Proyecto"), ftString, 10);
    t->FieldDefs().Add(QStringLiteral("NombreSede"), ftString, 40);
    t->FieldDefs().Add(QStringLiteral("Servicio"), ftCurrency);
    t->FieldDefs().Add(QStringLiteral("Facturado"), ftCurrency);
    t->FieldDefs().Add(QStringLiteral("Porcentaje"), ftCurrency);
    t->FieldDefs().Add(QStringLiteral("Utilidad"), ftCurrency);
    t->CreateDataSet();
    for (const TotalRow& r : ARows)
        t->AppendRecord({r.insurer, r.type, r.number, r.project, r.site, r.service, r.billed, 0, 0});
    return t;
}

struct SpreadCase {
    const char* name;
    QList<TotalRow> rows;
    QStringList lines;   // of the first summary
};

TEST(TnsSummaries, SpreadEachInvoicesBilledValueOverItsLinesByTheRuleOfThree)
{
    const QString header = QString::fromUtf8("EPS\tIPS\tREGLA 3 100%\tFACTURADO\tVLR RIPS\tMARGEN CONTRATACIÓN");
    const QList<SpreadCase> cases{
        {"three equal lines",
         {{"EPS SUR", "FC", 7, "P1", "CENTRO", "1", "100"},
          {"EPS SUR", "FC", 7, "P2", "NORTE", "1", "100"},
          {"EPS SUR", "FC", 7, "P3", "SUR", "1", "100"}},
         {header, "EPS SUR  FC-7\tCENTRO\t33.3333\t33\t1\t32", "\tNORTE\t33.3333\t33\t1\t32",
          "\tSUR\t33.3334\t34\t1\t33", "\t\t100.0000\t100\t3\t97", "", ""}},
        {"one line takes it all",
         {{"EPS SUR", "FC", 8, "P1", "CENTRO", "250.4", "1200"}},
         {header, "EPS SUR  FC-8\tCENTRO\t100.0000\t1200\t250\t950", "\t\t100.0000\t1200\t250\t950", "", ""}},
        {"the billed value is the invoice's last line's",
         {{"EPS SUR", "FC", 9, "P1", "CENTRO", "300", "0"}, {"EPS SUR", "FC", 9, "P2", "NORTE", "100", "1000"}},
         {header, "EPS SUR  FC-9\tCENTRO\t75.0000\t750\t300\t450", "\tNORTE\t25.0000\t250\t100\t150",
          "\t\t100.0000\t1000\t400\t600", "", ""}},
        {"services adding up to zero leave the billed value on the last line",
         {{"EPS SUR", "FC", 10, "P1", "CENTRO", "0", "500"}, {"EPS SUR", "FC", 10, "P2", "NORTE", "0", "500"}},
         {header, "EPS SUR  FC-10\tCENTRO\t0.0000\t0\t0\t0", "\tNORTE\t100.0000\t500\t0\t500",
          "\t\t100.0000\t500\t0\t500", "", ""}},
    };
    for (const SpreadCase& c : cases) {
        auto t = totals(c.rows);
        const QList<TnsFiles::Summary> summaries = TnsFiles::spreadTotals(*t);
        ASSERT_EQ(summaries.size(), 1) << c.name;
        EXPECT_EQ(summaries.first().lines, c.lines) << c.name;
        // The rows carry the spread values the spreadsheet is made of.
        Currency billed;
        for (t->First(); !t->Eof(); t->Next())
            billed += t->FieldByName(QStringLiteral("Facturado"))->AsCurrency();
        EXPECT_EQ(billed, Currency::fromText(c.rows.last().billed)) << c.name;
    }
}

TEST(TnsSummaries, OneSummaryPerInsurerInTheOrderOfInsurerTypeAndNumber)
{
    auto t = totals({{"ZETA SALUD", "FC", 2, "P1", "CENTRO", "10", "20"},
                     {"ALFA EPS S.A.", "FC", 11, "P1", "CENTRO", "10", "30"},
                     {"ALFA EPS S.A.", "FC", 3, "P1", "NORTE", "10", "40"}});
    const QList<TnsFiles::Summary> summaries = TnsFiles::spreadTotals(*t);
    ASSERT_EQ(summaries.size(), 2);
    EXPECT_EQ(summaries.at(0).insurer, QStringLiteral("ALFA EPS S.A."));
    EXPECT_TRUE(summaries.at(0).lines.at(1).startsWith(QStringLiteral("ALFA EPS S.A.  FC-3\t")));
    EXPECT_TRUE(summaries.at(0).lines.at(5).startsWith(QStringLiteral("ALFA EPS S.A.  FC-11\t")));
    EXPECT_EQ(summaries.at(1).insurer, QStringLiteral("ZETA SALUD"));
    EXPECT_TRUE(summaries.at(1).lines.first().startsWith(QStringLiteral("EPS\t")));
}

std::unique_ptr<TClientDataSet> result(bool AWithInsurer)
{
    auto t = std::make_unique<TClientDataSet>(QStringLiteral("tbTrabajo"));
    t->FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    t->FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("ValorEPS"), ftCurrency);
    t->FieldDefs().Add(QStringLiteral("msgError"), ftString, 200);
    if (AWithInsurer)
        t->FieldDefs().Add(QStringLiteral("NombreFdo"), ftString, 60);
    t->CreateDataSet();
    QVariantList a{"FE", 1201, "1500", ""}, b{"FE", 1202, "1234567.891", "Tercero no existe"};
    if (AWithInsurer) {
        a << "EPS SUR";
        b << "EPS NORTE";
    }
    t->AppendRecord(a);
    t->AppendRecord(b);
    t->First();
    return t;
}

TEST(TnsLoadLog, OneLinePerInvoiceWithItsInsurerAndItsError)
{
    auto withInsurer = result(true);
    EXPECT_EQ(TnsFiles::loadLog(*withInsurer),
              (QStringList{"FE-1201\t1500.00\tEPS SUR\t", "FE-1202\t1234567.89\tEPS NORTE\t  => Tercero no existe"}));
    auto without = result(false);
    EXPECT_EQ(TnsFiles::loadLog(*without), (QStringList{"FE-1201\t1500.00\t** ENTIDAD NO ESPECIFICADA **\t",
                                                        "FE-1202\t1234567.89\t** ENTIDAD NO ESPECIFICADA **\t  => Tercero no existe"}));
    auto plain = result(true);
    EXPECT_EQ(TnsFiles::plainLoadLog(*plain),
              (QStringList{"FE - 1201  Valor: 1,500.00", "FE - 1202  Valor: 1,234,567.89  => Tercero no existe"}));
}

} // namespace
