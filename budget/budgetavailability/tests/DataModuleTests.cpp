// The data module's rules without a form: balances computed on every post from the
// row's own amounts whatever the case of the field names, the registration balance only
// where the row has it, display formats only on fields that exist, and the criteria
// table open and empty from the start.
#include "budget/budgetavailability/dmBudgetAvailabilityUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"

#include <gtest/gtest.h>

namespace {

// Fields from "Name:type" specs (S string, I integer, C currency, D date).
void define(TClientDataSet& ds, const QStringList& columns)
{
    ds.Close();
    ds.FieldDefs().Clear();
    for (const QString& c : columns) {
        const QString name = c.section(QLatin1Char(':'), 0, 0);
        const QString spec = c.section(QLatin1Char(':'), 1, 1);
        const TFieldType type = spec == QLatin1String("I")   ? ftInteger
                                : spec == QLatin1String("C") ? ftCurrency
                                : spec == QLatin1String("D") ? ftDateTime
                                                             : ftString;
        ds.FieldDefs().Add(name, type, type == ftString ? 20 : 0);
    }
    ds.CreateDataSet();
}

Currency money(TClientDataSet& ds, const char* field)
{
    return ds.FieldByName(QLatin1String(field))->AsCurrency();
}

TEST(BudgetAvailabilityData, TheDocumentBalanceIsRecomputedOnEveryPostWhateverTheCaseOfTheFields)
{
    struct Case {
        const char* name;
        QStringList columns;
        QVariantList values;   // ValorDSP, ValorREG, ValorAJS
        double saldo;
    };
    const QList<Case> cases{
        {"server spelling", {"DisponId:I", "ValorDSP:C", "ValorREG:C", "ValorAJS:C", "SaldoDSP:C"}, {12, 1000, 400, -100}, 500},
        {"template spelling", {"DisponId:I", "ValorDsp:C", "valorreg:C", "ValorAjs:C", "SaldoDsp:C"}, {12, 0.0001, 0, 0}, 0.0001},
        {"null amounts", {"DisponId:I", "ValorDSP:C", "ValorREG:C", "ValorAJS:C", "SaldoDSP:C"}, {12, 250.5, QVariant(), QVariant()}, 250.5},
    };
    TdmBudgetAvailability dm;
    for (TClientDataSet* ds : {dm.tbDocumentos, dm.tbDetalle}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(ds->objectName().toStdString()) + " " + c.name);
            define(*ds, c.columns);
            ds->AppendRecord(c.values);
            EXPECT_EQ(money(*ds, "SaldoDSP"), Currency::fromDouble(c.saldo));
            // A later change of one amount moves the balance at the next post.
            ds->Edit();
            ds->FieldByName("ValorREG")->SetAsCurrency(Currency::fromInt(0));
            ds->FieldByName("ValorAJS")->SetAsCurrency(Currency::fromInt(10));
            ds->Post();
            EXPECT_EQ(money(*ds, "SaldoDSP"), Currency::fromDouble(c.values[1].toDouble() + 10));
        }
    }
}

TEST(BudgetAvailabilityData, TheRegistrationBalanceIsSetOnlyWhereTheRowHasIt)
{
    TdmBudgetAvailability dm;
    define(*dm.tbRegistro, {"ReservaId:I", "ValorREG:C", "ValorPAG:C", "ValorAJS:C", "SaldoReg:C"});
    dm.tbRegistro->AppendRecord({7, 400, 150, -50});
    EXPECT_EQ(money(*dm.tbRegistro, "SaldoREG"), Currency::fromInt(200));
    // The line being edited travels in the same dataset without the column: posting it works.
    define(*dm.tbRegistro, {"RegistroId:I", "ValorREG:C", "ValorPAG:C"});
    EXPECT_NO_THROW(dm.tbRegistro->AppendRecord({1, 400, 150}));
    EXPECT_EQ(money(*dm.tbRegistro, "ValorREG"), Currency::fromInt(400));
}

TEST(BudgetAvailabilityData, DisplayFormatsApplyOnlyToTheFieldsThatExist)
{
    struct Case {
        const char* dataset;
        QStringList columns;
        QStringList formatted;   // field=format
    };
    const QList<Case> cases{
        {"tbDocumento", {"DisponId:I", "FechaDoc:D", "ValorDSP:C", "ValorAJS:C"},
         {"FechaDoc=dd/mm/yyyy", "ValorDSP=#,##0.00", "ValorAJS="}},
        {"tbRegistro", {"RegistroId:I", "ValorREG:C", "ValorDSPOt:C", "ValorREGOt:C", "ValorAJSOt:C", "SaldoDSPOt:C"},
         {"ValorREG=#,##0.00", "ValorDSPOt=#,##0.00", "SaldoDSPOt=#,##0.00", "RegistroId="}},
        // The adjusted line's amounts go together: without ValorDSPOt none is formatted.
        {"tbRegistro", {"RegistroId:I", "ValorAJSOt:C"}, {"ValorAJSOt="}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.columns.join(",").toStdString());
        TdmBudgetAvailability dm;
        TClientDataSet* ds = dm.dataset(QLatin1String(c.dataset));
        EXPECT_NO_THROW(define(*ds, c.columns));
        for (const QString& f : c.formatted)
            EXPECT_EQ(ds->FieldByName(f.section('=', 0, 0))->DisplayFormat(), f.section('=', 1)) << f.toStdString();
    }
}

TEST(BudgetAvailabilityData, TheCriteriaTableIsOpenAndEmptyWithTheListFields)
{
    TdmBudgetAvailability dm;
    ASSERT_TRUE(dm.tbParams->Active());
    EXPECT_EQ(dm.tbParams->RecordCount(), 0);
    QStringList names;
    for (int i = 0; i < dm.tbParams->FieldCount(); ++i)
        names << dm.tbParams->Fields(i)->FieldName();
    EXPECT_EQ(names, (QStringList{"FechaIni", "FechaFin", "TipoDocId", "Documento", "Concepto", "DocFinal", "SolicitaId",
                                  "Registros", "Estado", "TipoDsp"}));
}

} // namespace
