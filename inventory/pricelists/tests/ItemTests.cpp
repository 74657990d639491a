// The item editor and the item search: the load with the list's header read first, the
// inventory face's minimum prices as the user types (and from the prices with VAT), the
// health face's exclusive prices, surgical groups and ISS rows, the product check, the
// required values, the save and its results, modify and delete, the product pick list,
// and the item search's lines as the detail screen sends them.
#include "inventory/pricelists/tests/PriceListsFixture.h"

#include "framework/formfoundation/catalog/PickListOpener.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace pl {
namespace {

class ItemTest : public PriceListsFixture {
protected:
    static QString money(CatalogEditorForm* f, const char* field)
    {
        return f->tbRegistro()->FieldByName(QLatin1String(field))->AsCurrency().toString();
    }
    static QString text(CatalogEditorForm* f, const char* field)
    {
        return f->tbRegistro()->FieldByName(QLatin1String(field))->AsString();
    }
    static bool shownOn(CatalogEditorForm* f, const char* name)
    {
        auto* w = f->findChild<QWidget*>(QLatin1String(name));
        return w && !w->isHidden();
    }
    static QString labelText(CatalogEditorForm* f, const char* name)
    {
        auto* l = f->findChild<QLabel*>(QLatin1String(name));
        return l ? l->text() : QStringLiteral("<none>");
    }
    static QWidget* currentFace(CatalogEditorForm* f)
    {
        return f->findChild<PageControl*>(QStringLiteral("nbPrecios"))->currentWidget();
    }
};

TEST_F(ItemTest, TheInventoryFaceWorksOutTheMinimumPricesAsTheUserTypes)
{
    CatalogEditorForm* f = openItem({"Operacion=1", "PrecioId=12", "ItemId=2", "DESTINO=INV"});
    ASSERT_TRUE(f);
    const StandInRequest load = calls("TInventar.getItemPrecio").value(0);
    EXPECT_EQ(load.paramNames(), (QStringList{"PrecioId", "ItemId"}));
    EXPECT_EQ(load.param("ItemId"), QStringLiteral("2"));
    EXPECT_EQ(f->Caption(), QStringLiteral("Producto / Servicio"));
    EXPECT_EQ(currentFace(f), f->sheet(QStringLiteral("tsInventario")));
    EXPECT_EQ(labelText(f, "lbNota"), QStringLiteral("Los valores deben ser especificados antes de I.V.A."));
    // The product's name under its code, the faces under both.
    auto* grid = qobject_cast<QGridLayout*>(f->tsCaptura()->layout());
    ASSERT_TRUE(grid);
    int codigoRow = -1, codigoColumn = -1, nombreRow = -1, nombreColumn = -1, carasRow = -1, span = 0;
    grid->getItemPosition(grid->indexOf(f->control("dbCodigoProd")), &codigoRow, &codigoColumn, &span, &span);
    grid->getItemPosition(grid->indexOf(f->control("dbNombreProd")), &nombreRow, &nombreColumn, &span, &span);
    grid->getItemPosition(grid->indexOf(f->findChild<PageControl*>(QStringLiteral("nbPrecios"))), &carasRow, &span, &span,
                          &span);
    EXPECT_EQ(nombreRow, codigoRow + 1);
    EXPECT_EQ(nombreColumn, codigoColumn);
    EXPECT_EQ(carasRow, nombreRow + 1);
    // The product's code is not changed on a modify; a product without a second
    // alternative unit shows no price for it.
    EXPECT_FALSE(f->control("dbCodigoProd")->isEnabled());
    EXPECT_TRUE(shownOn(f, "dbPrecio1Vta"));
    EXPECT_FALSE(shownOn(f, "dbPrecio2Vta"));
    EXPECT_FALSE(shownOn(f, "lbPrecio2"));

    struct Case {
        const char* control;
        const char* typed;
        const char* precioMin;   // the percentage kept
        const char* min;         // PrecioMinCalc
        const char* min1;        // PrecioMin1Calc
    };
    const Case cases[] = {
        {"dbPrecioMin", "85", "85", "1700", "17000"},
        {"dbPrecioVta", "1999", "85", "1699", "17000"},
        {"dbPrecioVta", "1001", "85", "851", "17000"},
        {"dbPrecioMin", "50", "50", "500", "10000"},        // 500.5 to the even 500
        {"dbPrecioMin", "120", "100", "1001", "20000"},
        {"dbPrecioMin", "-5", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeAndLeave(f, QLatin1String(c.control), QLatin1String(c.typed)), QString()) << c.typed;
        EXPECT_EQ(money(f, "PrecioMin"), QLatin1String(c.precioMin)) << c.control << " " << c.typed;
        EXPECT_EQ(money(f, "PrecioMinCalc"), QLatin1String(c.min)) << c.control << " " << c.typed;
        EXPECT_EQ(money(f, "PrecioMin1Calc"), QLatin1String(c.min1)) << c.control << " " << c.typed;
        EXPECT_EQ(money(f, "PrecioMin2Calc"), QStringLiteral("0"));
    }
}

TEST_F(ItemTest, AListWithVATInItsPricesEditsAndReckonsThePricesWithVAT)
{
    // Read before the item: the item's minimum prices are those of its prices with VAT.
    reply("TInventar.getItemPrecio",
          itemPrecio(cabecera(12, "L01", "GENERAL", 0, 0, "AC", "S"),
                     {itemRec(2, "P02", 1000, {{"PrecioIVA", 1999}, {"PrecioIVA1", 0}, {"PrecioMin", 85}})}));
    CatalogEditorForm* f = openItem({"Operacion=1", "PrecioId=12", "ItemId=2", "DESTINO=INV"});
    ASSERT_TRUE(f);
    EXPECT_EQ(money(f, "PrecioMinCalc"), QStringLiteral("1699"));
    EXPECT_EQ(f->editor("dbPrecioVta")->DataField(), QStringLiteral("PrecioIVA"));
    EXPECT_EQ(f->editor("dbPrecio1Vta")->DataField(), QStringLiteral("PrecioIVA1"));
    EXPECT_EQ(f->editor("dbPrecio2Vta")->DataField(), QStringLiteral("PrecioIVA2"));
    EXPECT_EQ(labelText(f, "lbNota"), QStringLiteral("Los valores deben ser especificados con IVA Incluido"));
    EXPECT_EQ(typeAndLeave(f, "dbPrecioVta", "1001"), QString());
    EXPECT_EQ(text(f, "PrecioIVA"), QStringLiteral("1001"));
    EXPECT_EQ(money(f, "PrecioMinCalc"), QStringLiteral("851"));
    EXPECT_EQ(money(f, "Precio"), QStringLiteral("1000"));
}

TEST_F(ItemTest, TheHealthFaceKeepsOneWayOfStatingThePrice)
{
    reply("TInventar.getItemPrecio",
          itemPrecio(cabecera(12, "M01", "MANUAL"), {itemRec(2, "890201", 30000, {{"PrecioIVA", 35700}, {"FactorSM", 1.5}})}));
    // Any destination but "INV" shows the health face.
    for (const char* destino : {"SALUD", "OTRO", ""}) {
        CatalogEditorForm* f = openItem({"Operacion=1", "PrecioId=12", "ItemId=2", QStringLiteral("DESTINO=") + destino});
        ASSERT_TRUE(f);
        EXPECT_EQ(currentFace(f), f->sheet(QStringLiteral("tsSalud"))) << destino;
        f->Close(mrCancel);
    }
    CatalogEditorForm* f = openItem({"Operacion=1", "PrecioId=12", "ItemId=2", "DESTINO=SALUD"});
    ASSERT_TRUE(f);
    EXPECT_EQ(labelText(f, "lbFactorSMUnidad"), QStringLiteral("(en SMLV)"));
    EXPECT_FALSE(shownOn(f, "dbFactorUVR"));   // not an ISS manual
    EXPECT_FALSE(shownOn(f, "dbGrupoQxId"));   // not a surgical product

    // 0 clears nothing; a price clears the price with VAT and the percentage.
    EXPECT_EQ(typeAndLeave(f, "dbPrecio", "0"), QString());
    EXPECT_EQ(money(f, "PrecioIVA"), QStringLiteral("35700"));
    EXPECT_EQ(money(f, "FactorSM"), QStringLiteral("1.5"));
    // Nor does a fraction below the smallest amount, which is stored as 0.
    EXPECT_EQ(typeAndLeave(f, "dbPrecio", "0.00004"), QString());
    EXPECT_EQ(money(f, "PrecioIVA"), QStringLiteral("35700"));
    EXPECT_EQ(money(f, "FactorSM"), QStringLiteral("1.5"));
    EXPECT_EQ(typeAndLeave(f, "dbPrecio", "31000"), QString());
    EXPECT_EQ(money(f, "PrecioIVA"), QStringLiteral("0"));
    EXPECT_EQ(money(f, "FactorSM"), QStringLiteral("0"));
    // A percentage clears both prices; a price with VAT the price and the percentage.
    EXPECT_EQ(typeAndLeave(f, "dbFactorSM", "2"), QString());
    EXPECT_EQ(money(f, "Precio"), QStringLiteral("0"));
    EXPECT_EQ(money(f, "FactorSM"), QStringLiteral("2"));
    EXPECT_EQ(typeAndLeave(f, "dbPrecioIVA", "40000"), QString());
    EXPECT_EQ(money(f, "FactorSM"), QStringLiteral("0"));
    EXPECT_EQ(money(f, "PrecioIVA"), QStringLiteral("40000"));
}

TEST_F(ItemTest, AnISSManualOffersTheSurgicalGroupsOnceAndAGroupTakesTheUVRs)
{
    reply("TInventar.getItemPrecio",
          itemPrecio(fd::withValues(cabecera(12, "ISS", "MANUAL ISS", 0, 0, "AC", "N", "S"), {{"BaseFactor", "U"}}),
                     {itemRec(2, "Q01", 0, {{"TipoRegId", "C"}, {"GrupoQxId", 0}})}));
    reply("TInventar.getGruposQx", Reply().table("result", {"GrupoQxId:I", "NombreQx"}, {{7, "GRUPO 07"}, {8, "GRUPO 08"}}));
    CatalogEditorForm* f = openItem({"Operacion=1", "PrecioId=12", "ItemId=2", "DESTINO=SALUD"});
    ASSERT_TRUE(f);
    EXPECT_EQ(labelText(f, "lbFactorSMUnidad"), QStringLiteral("(en U.V.T.)"));
    EXPECT_TRUE(shownOn(f, "dbGrupoQxId"));
    EXPECT_EQ(catalog->items(*f, "dbGrupoQxId"), (QStringList{"0=-- No Aplica --", "7=GRUPO 07", "8=GRUPO 08"}));
    for (const char* shown : {"dbFactorUVR", "dbUVRInicial", "dbUVRFinal", "dbFactorSM"})
        EXPECT_TRUE(shownOn(f, shown)) << shown;
    EXPECT_EQ(labelText(f, "lbFactorUVR"), QStringLiteral("Factor UVR :"));

    auto* grupo = dynamic_cast<ImageComboBox*>(f->control("dbGrupoQxId"));
    grupo->setItemIndex(2);
    EXPECT_EQ(labelText(f, "lbFactorUVR"), QStringLiteral("# UVRs:"));
    for (const char* hidden : {"dbFactorSM", "lbFactorSMUnidad", "dbUVRInicial", "dbUVRFinal"})
        EXPECT_FALSE(shownOn(f, hidden)) << hidden;
    EXPECT_TRUE(shownOn(f, "dbFactorUVR"));
    grupo->setItemIndex(0);
    EXPECT_EQ(labelText(f, "lbFactorUVR"), QStringLiteral("Factor UVR :"));
    EXPECT_TRUE(shownOn(f, "dbFactorSM"));

    // Another surgical product does not ask for the groups again.
    reply("TInventar.getProductoXCodigo",
          Reply().table("result", {"ProductoId:I", "NombreProd", "UnidadInv:S5", "UnidadAlt1:S5", "UnidadAlt2:S5", "TipoRegId:S1"},
                        {{55, "CESAREA", "UN", "", "", "C"}}));
    f->control("dbCodigoProd")->setEnabled(true);
    EXPECT_EQ(typeAndLeave(f, "dbCodigoProd", "Q55"), QString());
    EXPECT_EQ(calls("TInventar.getGruposQx").size(), 1);
}

TEST_F(ItemTest, SurgicalGroupsAnsweredWithoutTheirTableOfferNoGroupAndTheProductStands)
{
    reply("TInventar.getItemPrecio",
          itemPrecio(fd::withValues(cabecera(12, "ISS", "MANUAL ISS", 0, 0, "AC", "N", "S"), {{"BaseFactor", "U"}}), {}));
    CatalogEditorForm* f = openItem({"Operacion=0", "PrecioId=12", "ItemId=2", "DESTINO=SALUD"});
    ASSERT_TRUE(f);
    reply("TInventar.getGruposQx", Reply().value("Mensaje", "Sin grupos"));
    // The product's own check row is no list of groups.
    reply("TInventar.getProductoXCodigo",
          Reply().table("result", {"ProductoId:I", "NombreProd", "UnidadInv:S5", "UnidadAlt1:S5", "UnidadAlt2:S5", "TipoRegId:S1"},
                        {{55, "CESAREA", "UN", "", "", "C"}}));
    EXPECT_EQ(typeAndLeave(f, "dbCodigoProd", "Q55"), QString());
    EXPECT_EQ(calls("TInventar.getGruposQx").size(), 1);
    EXPECT_EQ(text(f, "NombreProd"), QStringLiteral("CESAREA"));
    EXPECT_TRUE(shownOn(f, "dbGrupoQxId"));
    EXPECT_EQ(catalog->items(*f, "dbGrupoQxId"), QStringList{"0=-- No Aplica --"});
}

TEST_F(ItemTest, AProductChosenGivesTheItemItsNameUnitsAndATariffOfADot)
{
    reply("TInventar.getItemPrecio", itemPrecio(cabecera(12, "L01", "GENERAL"), {}));
    CatalogEditorForm* f = openItem({"Operacion=0", "PrecioId=12", "ItemId=2", "DESTINO=INV"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->tbRegistro()->RecordCount(), 1);
    EXPECT_EQ(f->tbRegistro()->FieldByName("PrecioId")->AsInteger(), 12);
    EXPECT_TRUE(f->control("dbCodigoProd")->isEnabled());

    // Nothing given: the product is asked first.
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado el Producto / Servicio"));

    const QStringList cols{"ProductoId:I", "NombreProd", "UnidadInv:S5", "UnidadAlt1:S5", "UnidadAlt2:S5", "TipoRegId:S1"};
    reply("TInventar.getProductoXCodigo", Reply().table("result", cols, {}));
    EXPECT_EQ(typeAndLeave(f, "dbCodigoProd", "NADA"), QString::fromUtf8("El Producto / Servicio especificado NO es válido"));
    EXPECT_TRUE(text(f, "NombreProd").isEmpty());
    EXPECT_EQ(lastParams("TInventar.getProductoXCodigo"), QStringList{"CodigoProd=NADA"});

    reply("TInventar.getProductoXCodigo", Reply().table("result", cols, {{58, "GUANTES", "PAR", "CAJ", "", "M"}}));
    EXPECT_EQ(typeAndLeave(f, "dbCodigoProd", "P58"), QString());
    EXPECT_EQ(text(f, "NombreProd"), QStringLiteral("GUANTES"));
    EXPECT_EQ(text(f, "Descripcion"), QStringLiteral("GUANTES"));
    EXPECT_EQ(f->tbRegistro()->FieldByName("ProductoId")->AsInteger(), 58);
    EXPECT_EQ(text(f, "UnidadInv"), QStringLiteral("PAR"));
    EXPECT_EQ(text(f, "CodigoTar"), QStringLiteral("."));
    EXPECT_TRUE(shownOn(f, "dbPrecio1Vta"));
    EXPECT_FALSE(shownOn(f, "dbPrecio2Vta"));
    EXPECT_TRUE(calls("TInventar.getGruposQx").isEmpty());

    // The tariff code, unseen on the inventory face, is required too.
    TClientDataSet* rec = f->tbRegistro();
    rec->Edit();
    rec->FieldByName("CodigoTar")->SetAsString(QString());
    rec->Post();
    EXPECT_EQ(catalog->accept(*f), QStringLiteral("No se ha especificado un código de Tarifa"));
    EXPECT_TRUE(calls("TInventar.ActualizarPrecioItem").isEmpty());

    rec->Edit();
    rec->FieldByName("CodigoTar")->SetAsString(QStringLiteral("."));
    rec->Post();
    reply("TInventar.ActualizarPrecioItem", Reply().table("result", kItemCols, {item(9, "P58", 1500)}));
    EXPECT_EQ(catalog->accept(*f), QString());
    const StandInRequest save = calls("TInventar.ActualizarPrecioItem").value(0);
    EXPECT_EQ(save.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(save.param("Operacion"), QStringLiteral("0"));
    const QVariantMap sent = savedRecord("TInventar.ActualizarPrecioItem");
    EXPECT_EQ(sent.value("CodigoProd").toString(), QStringLiteral("P58"));
    EXPECT_EQ(sent.value("PrecioId").toInt(), 12);
    EXPECT_EQ(request("TfrmPriceListsItem")->results.value(1), QStringLiteral("Operacion=0"));
}

TEST_F(ItemTest, ADeletionShowsTheItemDisabledAndSendsOperationTwo)
{
    CatalogEditorForm* f = openItem({"Operacion=2", "PrecioId=12", "ItemId=2", "DESTINO=INV"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Producto / Servicio?"));
    for (const char* name : {"dbCodigoProd", "dbPrecioVta", "dbPrecioMin", "dbCodigoTar"})
        EXPECT_FALSE(f->control(QLatin1String(name))->isEnabled()) << name;
    reply("TInventar.ActualizarPrecioItem", Reply().table("result", kItemCols, {item(2, "P02", 2000)}));
    EXPECT_EQ(catalog->accept(*f), QString());
    EXPECT_EQ(calls("TInventar.ActualizarPrecioItem").value(0).param("Operacion"), QStringLiteral("2"));
}

TEST_F(ItemTest, TheProductPickListFillsTheCodeAndLeavesItToItsCheck)
{
    picklists::installDouble(QStringLiteral("TfrmProductCatalogView"));
    picklists::script(QStringLiteral("TfrmProductCatalogView"), {QStringLiteral("result=P58")});
    reply("TInventar.getItemPrecio", itemPrecio(cabecera(12, "L01", "GENERAL"), {}));
    CatalogEditorForm* f = openItem({"Operacion=0", "PrecioId=12", "DESTINO=INV"});
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->pickLists());
    ASSERT_TRUE(f->pickLists()->open(f->control("dbCodigoProd")));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmProductCatalogView")).value(0), QStringList{"RETURN=SI"});
    EXPECT_EQ(request("TfrmProductCatalogView")->library, QStringLiteral("PRODUCTCATALOG.BPL"));
    EXPECT_EQ(text(f, "CodigoProd"), QStringLiteral("P58"));
    EXPECT_TRUE(f->editor("dbCodigoProd")->Modified());
}

TEST_F(ItemTest, TheItemSearchSendsOnlyTheFilledCriteriaAndTheDetailReloadsWithThem)
{
    CatalogListForm* detail = openDetail({"PrecioId=12", "DESTINO=SALUD"});
    ASSERT_TRUE(detail);
    struct Case {
        QStringList typed;        // control=text
        QStringList lines;        // the dialog's results
        QString codigoTar;        // the item filter sent
        int registros;
    };
    const Case cases[] = {
        {{"edCodigoTar=39145", "edNombreProd=CONSULTA", "edRegistros=50"},
         {"CODIGOTAR=39145", "NOMBREPROD=CONSULTA", "REGISTROS=50"}, "39145", 50},
        {{"edCodigoTar=", "edNombreProd=", "edCodigoProd=P01", "edRegistros=0"}, {"CODIGOPROD=P01"}, "", 0},
        {{"edCodigoProd="}, {}, "", 0},
    };
    for (const Case& c : cases) {
        onShown(QStringLiteral("frmPriceListsFndI"), [&](TfrmBase& dialog) {
            // The row count is a calculator box of whole numbers.
            EXPECT_EQ(fd::find<CalcEdit>(&dialog, QStringLiteral("edRegistros"))->DisplayFormat(), QStringLiteral("0"));
            for (const QString& t : c.typed) {
                const QString name = t.section(QLatin1Char('='), 0, 0);
                const QString value = t.section(QLatin1Char('='), 1);
                if (auto* calc = dialog.findChild<CalcEdit*>(name))
                    calc->setValue(value.toInt());
                else
                    fd::find<TextEdit>(&dialog, name)->setText(value);
            }
            fd::click(fd::find<QPushButton>(&dialog, QStringLiteral("btAceptar")));
        });
        ASSERT_TRUE(run(detail, QStringLiteral("acBuscar")));
        const auto* r = request("TfrmPriceListsFndI");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->library, QStringLiteral("PRICELISTS.BPL"));
        EXPECT_EQ(r->results, c.lines);
        const QVariantMap sent = fd::tableRows(calls("TInventar.getDetallePrecio").last().param("Params")).value(0);
        EXPECT_EQ(sent.value("CodigoTar").toString(), c.codigoTar) << c.lines.join(',').toStdString();
        EXPECT_EQ(sent.value("Registros").toInt(), c.registros);
    }
    // The dialog is made once and kept.
    int made = 0;
    for (const auto& req : shell->requests())
        made += req.className == QLatin1String("TfrmPriceListsFndI") ? 1 : 0;
    EXPECT_EQ(made, 1);
}

} // namespace
} // namespace pl
