// The data module's rules without a form: each movement's amount split into cash,
// bank and other with its crossed document, the count's subtotals, the summary by
// payment form, and a saved box applied to a list.
#include "sales/cashboxes/dmCashBoxesUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"

#include <gtest/gtest.h>

namespace {

// Fields from "Name:type" specs (S string, I integer, C currency).
void define(TClientDataSet& ds, const QStringList& columns)
{
    ds.Close();
    ds.FieldDefs().Clear();
    for (const QString& c : columns) {
        const QString name = c.section(QLatin1Char(':'), 0, 0);
        const QString spec = c.section(QLatin1Char(':'), 1, 1);
        const TFieldType type = spec == QLatin1String("I") ? ftInteger : spec == QLatin1String("C") ? ftCurrency : ftString;
        ds.FieldDefs().Add(name, type, type == ftString ? 20 : 0);
    }
    ds.CreateDataSet();
}

const QStringList kMovito{"TipoDocId", "Documento:I", "Debito:C", "Credito:C", "TipoCtaId:I", "FormaPagId:I",
                          "NombrePago", "TipoDocAf", "DocumentoAf:I", "Efectivo:C", "Bancos:C", "Anticipo:C",
                          "NumeroDocAf"};

TEST(CashBoxesData, EachMovementSplitsItsNetAmountByAccountKindAndNamesItsCrossedDocument)
{
    struct Case {
        int tipoCta;
        double debito, credito;
        const char* tipoAf;
        int documentoAf;
        const char* column;   // where the net goes
        double net;
        const char* cruce;
    };
    const Case cases[] = {
        {1, 0, 50000, "FV", 0, "Efectivo", -50000, ""},
        {2, 120000, 0, "FV", 45, "Bancos", 120000, "FV-45"},
        {3, 30000, 5000, "", 0, "Anticipo", 25000, ""},
        {7, 10.5, 0, "RC", 9, "Anticipo", 10.5, "RC-9"},
    };
    TdmCashBoxes dm;
    define(*dm.tbMovito, kMovito);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tipoCta);
        dm.tbMovito->AppendRecord({"FV", 1, c.debito, c.credito, c.tipoCta, 1, "EFECTIVO", c.tipoAf, c.documentoAf});
        for (const char* column : {"Efectivo", "Bancos", "Anticipo"}) {
            TField* f = dm.tbMovito->FieldByName(QString::fromLatin1(column));
            if (QLatin1String(column) == QLatin1String(c.column))
                EXPECT_EQ(f->AsCurrency(), Currency::fromDouble(c.net)) << column;
            else
                EXPECT_TRUE(f->IsNull()) << column;
        }
        EXPECT_EQ(dm.tbMovito->FieldByName("NumeroDocAf")->AsString(), QString::fromLatin1(c.cruce));
    }
}

TEST(CashBoxesData, ACountRowWithAUnitValueIsWorthItsPiecesAndOneCountedByAmountKeepsWhatWasTyped)
{
    TdmCashBoxes dm;
    define(*dm.tbArqueo, {"NombrePago", "ValorUnd:C", "Cantidad:C", "SubTotal:C", "FormaPagId:I"});
    dm.tbArqueo->BeforePost = &TdmCashBoxes::CalcularSubTotal;
    dm.tbArqueo->AppendRecord({"BILLETE 1.000", 1000, 7, QVariant(), 0});
    EXPECT_EQ(dm.tbArqueo->FieldByName("SubTotal")->AsCurrency(), Currency::fromInt(7000));
    dm.tbArqueo->AppendRecord({"TARJETA", 0, QVariant(), 35000, 2});
    EXPECT_EQ(dm.tbArqueo->FieldByName("SubTotal")->AsCurrency(), Currency::fromInt(35000));
    // A typed subtotal on a denomination is replaced by what its pieces are worth.
    dm.tbArqueo->First();
    dm.tbArqueo->Edit();
    dm.tbArqueo->FieldByName("SubTotal")->SetAsCurrency(Currency::fromInt(1));
    dm.tbArqueo->FieldByName("Cantidad")->SetAsCurrency(Currency::fromInt(3));
    dm.tbArqueo->Post();
    EXPECT_EQ(dm.tbArqueo->FieldByName("SubTotal")->AsCurrency(), Currency::fromInt(3000));
}

TEST(CashBoxesData, TheSummaryHoldsOneRowPerPaymentFormWithItsSums)
{
    TdmCashBoxes dm;
    define(*dm.tbMovito, kMovito);
    dm.tbMovito->AppendRecord({"FV", 3, 20000, 0, 1, 1, "EFECTIVO"});
    dm.tbMovito->AppendRecord({"FV", 1, 50000, 1500, 2, 2, "TARJETA"});
    dm.tbMovito->AppendRecord({"FV", 2, 10000, 2500, 1, 1, "EFECTIVO"});
    dm.GenerarResumenXCuenta();
    ASSERT_EQ(dm.tbResumen->RecordCount(), 2);
    dm.tbResumen->First();
    EXPECT_EQ(dm.tbResumen->FieldByName("FormaPagId")->AsInteger(), 1);
    EXPECT_EQ(dm.tbResumen->FieldByName("NombrePago")->AsString(), QStringLiteral("EFECTIVO"));
    EXPECT_EQ(dm.tbResumen->FieldByName("Debito")->AsCurrency(), Currency::fromInt(30000));
    EXPECT_EQ(dm.tbResumen->FieldByName("Credito")->AsCurrency(), Currency::fromInt(2500));
    EXPECT_TRUE(dm.tbResumen->FieldByName("Documento")->IsNull());
    dm.tbResumen->Next();
    EXPECT_EQ(dm.tbResumen->FieldByName("FormaPagId")->AsInteger(), 2);
    EXPECT_EQ(dm.tbResumen->FieldByName("Debito")->AsCurrency(), Currency::fromInt(50000));
    EXPECT_EQ(dm.tbResumen->FieldByName("Credito")->AsCurrency(), Currency::fromInt(1500));

    // A box without movements prints an empty summary.
    dm.tbMovito->EmptyDataSet();
    dm.GenerarResumenXCuenta();
    EXPECT_EQ(dm.tbResumen->RecordCount(), 0);
}

TEST(CashBoxesData, ASavedBoxReplacesItsRowOrIsAppendedWhenTheListHasNone)
{
    TdmCashBoxes dm;
    define(*dm.tbCajas, {"CajaId:I", "Estado", "MontoArq:C"});
    dm.tbCajas->AppendRecord({11, "CE", 100});
    dm.tbCajas->AppendRecord({12, "AC", QVariant()});
    dm.tbCajas->First();   // another row focused: the key decides, not the cursor
    TClientDataSet saved;
    define(saved, {"CajaId:I", "Estado", "MontoArq:C"});
    TfrmBase owner;
    struct Case {
        int cajaId;
        int rows;
    };
    for (const Case& c : {Case{12, 2}, Case{13, 3}}) {
        saved.EmptyDataSet();
        saved.AppendRecord({c.cajaId, "CE", 150000});
        StringList results;
        owner.Results().clear();
        owner.AddResultParam(QStringLiteral("Caja"), &saved);
        results = owner.Results();
        TdmCashBoxes::AplicarCaja(dm.tbCajas, results);
        EXPECT_EQ(dm.tbCajas->RecordCount(), c.rows);
        ASSERT_TRUE(dm.tbCajas->Locate("CajaId", c.cajaId));
        EXPECT_EQ(dm.tbCajas->FieldByName("Estado")->AsString(), QStringLiteral("CE"));
        EXPECT_EQ(dm.tbCajas->FieldByName("MontoArq")->AsCurrency(), Currency::fromInt(150000));
    }
    ASSERT_TRUE(dm.tbCajas->Locate("CajaId", 11));
    EXPECT_EQ(dm.tbCajas->FieldByName("MontoArq")->AsCurrency(), Currency::fromInt(100));
}

} // namespace
