// The tariff manual of a contract: the contract, then its price list and rows in one
// load; the contract's prices worked out as the rows arrive; the header and columns by
// the list; the search through the price lists' dialog; a missing minimum wage told.
#include "health/healthcontracts/tests/ContractsFixture.h"

#include <QLabel>

namespace contracts {
namespace {

const QStringList kDetalleCols{"ItemId:I",     "CodigoProd:S20", "NombreProd", "CodigoTar:S20", "Precio:C",  "PrecioIVA:C",
                               "UnidadInv:S5", "FactorSM:F",     "Precio1:C",  "Descripcion",   "TipoRegId:S1"};

class ManualTest : public ContractsFixture {
protected:
    void SetUp() override
    {
        ContractsFixture::SetUp();
        reply("THospital.getContrato",
              Reply().table("result", {"ContratoId:I", "PrecioId:I", "ContratoNro:S20", "Porcentaje:C", "PorcenMed:C",
                                       "PorcenMat:C"},
                            {{7, 31, "C-2024-7", 80.0, 10.0, 5.0}}));
        detalle(12.5, 1300000, "S", 4);
    }
    void detalle(double descuento, const QVariant& salario, const QString& preciosIva, int padre)
    {
        Reply r;
        r.table("Lista", {"CodigoLst:S10", "NombreLst", "PadreId:I", "CodigoPdr:S10", "Descuento:C", "PreciosIVA:S1",
                          "Vigencia:S20"},
                {{"L01", "LISTA", padre, "P01", descuento, preciosIva, "2024"}});
        if (salario.isValid())
            r.value("SalarioMin", salario);
        r.table("result", kDetalleCols,
                {{2, "890201", "CONSULTA GENERAL", "39145", 1000.0, 1190.0, "UN", 0.0, QVariant(), "", "S"},
                 {1, "M0001", "ACETAMINOFEN", "M1", 1000.0, 1000.0, "TAB", 0.0, QVariant(), "", "M"},
                 {3, "890202", "CONSULTA ESPECIALIZADA", "39146", 50000.0, 50000.0, "UN", 2.0, QVariant(), "SMLV", "S"}});
        reply("TInventar.getDetallePrecio", r);
    }
    CatalogListForm* abrir()
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmHealthContractsLsta"), {QStringLiteral("ContratoId=7")}));
    }
};

// A contract the server leaves out is not opened: its price list would show without the
// contract's percentages, as if they were its prices.
TEST_F(ManualTest, AContractTheReplyLeavesOutIsNotOpened)
{
    for (const bool table : {false, true}) {
        SCOPED_TRACE(table ? "empty" : "no table");
        Reply r;
        if (table)
            r.table("result", {"ContratoId:I", "PrecioId:I", "ContratoNro:S20", "Porcentaje:C"}, {});
        reply("THospital.getContrato", r.value("Mensaje", "OK"));
        QString error;
        try {
            abrir();
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(error.toStdString(), "El servidor no devolvió el contrato 7.");
        EXPECT_TRUE(calls("TInventar.getDetallePrecio").isEmpty());
    }
}

TEST_F(ManualTest, TheContractThenItsPriceListWithTheContractsPrices)
{
    CatalogListForm* f = abrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("THospital.getContrato"), QStringList{"ContratoId=7"});
    const QList<StandInRequest> sent = calls("TInventar.getDetallePrecio");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().paramLines(),
              (QStringList{"PrecioId=31", R"(Params={"table":[["CodigoTar",1,20],["CodigoProd",1,20],)"
                                          R"(["NombreProd",1,120]],"data":[]})"}));
    QStringList order;
    for (const StandInRequest& r : server.requests())
        if (r.cls != QLatin1String("TConsole"))
            order << r.classMethod();
    EXPECT_EQ(order, (QStringList{"THospital.getContrato", "TInventar.getDetallePrecio"}));

    // Ordered by item; prices less the 12.5 % discount, the contract's 80 %, the
    // medicine's surcharge of 10 % (962.5 goes to the even 962), and the row in minimum
    // wages at two thirtieths of the wage.
    TClientDataSet* rows = f->dataset("tbDetalle");
    EXPECT_EQ(catalog->column(rows, "ItemId"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(catalog->column(rows, "Precio"), (QStringList{"875", "875", "43750"}));
    EXPECT_EQ(catalog->column(rows, "PrecioIVA"), (QStringList{"875", "1041", "43750"}));
    EXPECT_EQ(catalog->column(rows, "Precio1"), (QStringList{"962", "700", "69334"}));

    EXPECT_EQ(f->Caption(), QStringLiteral("Precios L01"));
    EXPECT_EQ(fd::find<QLabel>(f, "lbContrato")->text(), QStringLiteral("C-2024-7"));
    EXPECT_EQ(fd::find<QLabel>(f, "lbLista")->text(), QStringLiteral("L01 - LISTA   (P01 - 12.50 %)"));
    EXPECT_EQ(fd::find<QLabel>(f, "dbVigencia")->text(), QStringLiteral("2024"));
    EXPECT_EQ(fd::find<QLabel>(f, "dbPorcenta")->text(), QStringLiteral("80"));
    EXPECT_TRUE(f->tvDatos->columnByName("tvDatosPrecioIVA")->Visible());
    EXPECT_FALSE(f->tvDatos->columnByName("tvDatosPrecioVta")->Visible());
    // The item keeps its place and its width.
    EXPECT_FALSE(f->tvDatos->columnByName("tvDatosItemId")->Options.Sorting);
    EXPECT_FALSE(f->tvDatos->columnByName("tvDatosItemId")->Options.HorzSizing);
    EXPECT_TRUE(messages.texts().isEmpty());
    // Editing a manual is the price lists' own.
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(action(f, a)->isEnabled()) << a;
}

TEST_F(ManualTest, AListWithoutParentShowsItsNameAndItsPricesWithoutTax)
{
    detalle(0, 1300000, "N", 0);
    CatalogListForm* f = abrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(fd::find<QLabel>(f, "lbLista")->text(), QStringLiteral("L01 - LISTA"));
    EXPECT_FALSE(f->tvDatos->columnByName("tvDatosPrecioIVA")->Visible());
    EXPECT_TRUE(f->tvDatos->columnByName("tvDatosPrecioVta")->Visible());
}

TEST_F(ManualTest, AMissingMinimumWageIsToldOnceAndItsPricesShowZero)
{
    detalle(0, QVariant(), "N", 0);
    CatalogListForm* f = abrir();
    ASSERT_TRUE(f);
    EXPECT_EQ(messages.texts(),
              QStringList{"No se ha recibido el Salario Mínimo: los precios en SMLV se muestran en cero."});
    EXPECT_EQ(catalog->column(f->dataset("tbDetalle"), "Precio1"), (QStringList{"1100", "800", "0"}));
}

// The minimum wage is taken as the amount the reply writes, never through a binary
// fraction: a wage written with more decimals than money keeps rounds half to even
// (1000000.00015 is 1000000.0002). A row of 300000 daily wages shows each ten-thousandth.
TEST_F(ManualTest, TheMinimumWageIsTakenAsTheAmountTheReplyWrites)
{
    const struct {
        double written;
        const char* precio1;   // 80 % of the wage x 10000
    } cases[] = {
        {1300000, "10400000000"},
        {1000000.00015, "8000000002"},
    };
    for (const auto& c : cases) {
        Reply r;
        r.table("Lista", {"CodigoLst:S10", "NombreLst", "PadreId:I", "CodigoPdr:S10", "Descuento:C", "PreciosIVA:S1",
                          "Vigencia:S20"},
                {{"L01", "LISTA", 0, "", 0.0, "N", "2024"}});
        r.value("SalarioMin", c.written);
        r.table("result", kDetalleCols, {{1, "890203", "JUNTA MEDICA", "39147", 0.0, 0.0, "UN", 300000.0, QVariant(), "SMLV", "S"}});
        reply("TInventar.getDetallePrecio", r);
        CatalogListForm* f = abrir();
        ASSERT_TRUE(f);
        EXPECT_EQ(catalog->column(f->dataset("tbDetalle"), "Precio1"), QStringList{QString::fromLatin1(c.precio1)})
            << c.written;
        f->Close();
        fd::processEvents();
    }
}

TEST_F(ManualTest, TheSearchDialogsCriteriaReloadTheManual)
{
    CatalogListForm* f = abrir();
    ASSERT_TRUE(f);
    picklists::script("TfrmPriceListsFndI", {"CODIGOTAR=39145", "NOMBREPROD=CONSULTA", "REGISTROS=50"});
    ASSERT_TRUE(run(f, "acBuscar"));
    EXPECT_EQ(picklists::openings("TfrmPriceListsFndI"), QList<QStringList>{QStringList()});
    EXPECT_EQ(request("TfrmPriceListsFndI")->library, QStringLiteral("PRICELISTS.BPL"));
    ASSERT_EQ(calls("TInventar.getDetallePrecio").size(), 2);
    QVariantMap sent = sentRow("TInventar.getDetallePrecio", "Params");
    EXPECT_EQ(sent.value("CodigoTar").toString(), QStringLiteral("39145"));
    EXPECT_EQ(sent.value("NombreProd").toString(), QStringLiteral("CONSULTA"));
    EXPECT_TRUE(sent.value("CodigoProd").isNull());
    EXPECT_EQ(lastParams("THospital.getContrato"), QStringList{"ContratoId=7"});

    // Every box left empty: the whole manual again.
    picklists::script("TfrmPriceListsFndI", {});
    ASSERT_TRUE(run(f, "acBuscar"));
    EXPECT_EQ(calls("TInventar.getDetallePrecio").size(), 2);   // a cancelled search asks nothing
}

// A search whose reply leaves out the rows lists none of the search before.
TEST_F(ManualTest, ASearchAnsweredWithoutRowsListsNoneOfTheSearchBefore)
{
    CatalogListForm* f = abrir();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->dataset("tbDetalle")->RecordCount(), 3);
    reply("TInventar.getDetallePrecio",
          Reply().table("Lista", {"CodigoLst:S10", "NombreLst", "PadreId:I", "CodigoPdr:S10", "Descuento:C",
                                  "PreciosIVA:S1", "Vigencia:S20"},
                        {{"L01", "LISTA", 4, "P01", 12.5, "S", "2024"}}));
    picklists::script("TfrmPriceListsFndI", {"CODIGOTAR=99999", "REGISTROS=50"});
    ASSERT_TRUE(run(f, "acBuscar"));
    ASSERT_EQ(calls("TInventar.getDetallePrecio").size(), 2);
    TClientDataSet* rows = f->dataset("tbDetalle");
    EXPECT_TRUE(!rows->Active() || rows->IsEmpty());
}

} // namespace
} // namespace contracts
