// The detail screen of one list: its call with the empty item filter, the items of a
// dependent list shown with the list's discount (and those of an independent list as
// they are), the header, the actions by dependence and state, the columns by the
// list's prices and destination, the item editor's lines and row, and pasted items
// merged by their number.
#include "inventory/pricelists/tests/PriceListsFixture.h"

#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "platform/widgets/ToolBar.h"

#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pl {
namespace {

using DetailTest = PriceListsFixture;

TEST_F(DetailTest, TheFirstLoadSendsTheListAndTheEmptyItemFilterAndShowsTheItemsInOrder)
{
    CatalogListForm* f = openDetail();
    ASSERT_TRUE(f);
    const StandInRequest sent = calls("TInventar.getDetallePrecio").value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"PrecioId", "Params"}));
    EXPECT_EQ(sent.param("PrecioId"), QStringLiteral("12"));
    EXPECT_EQ(sent.param("Params"), QStringLiteral(R"({"table":[["CodigoTar",1,20],["CodigoProd",1,20],)"
                                                   R"(["NombreProd",1,120],["Registros",3,0]],"data":[]})"));
    EXPECT_EQ(f->Caption(), QStringLiteral("Lista de Precios L01"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lbLista"))->text(), QStringLiteral("L01 - GENERAL"));
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lbMoneda"))->text(), QStringLiteral("PESOS"));
    // The list and its description on the left, the validity and the currency on the right.
    auto* header = qobject_cast<QGridLayout*>(f->pnHeader->layout());
    ASSERT_TRUE(header);
    const auto where = [header](QWidget* w) {
        int row = -1, column = -1, rows = 0, columns = 0;
        header->getItemPosition(header->indexOf(w), &row, &column, &rows, &columns);
        return QPoint(column, row);
    };
    EXPECT_EQ(where(f->findChild<QLabel*>(QStringLiteral("lbLista"))), QPoint(1, 0));
    EXPECT_EQ(where(f->findChild<QLabel*>(QStringLiteral("lbDescripcion"))), QPoint(1, 1));
    EXPECT_EQ(where(f->findChild<QLabel*>(QStringLiteral("lbVigencia"))), QPoint(3, 0));
    EXPECT_EQ(where(f->findChild<QLabel*>(QStringLiteral("lbMoneda"))), QPoint(3, 1));
    EXPECT_EQ(column(*f, "ItemId"), (QStringList{"1", "2"}));
    EXPECT_EQ(column(*f, "Precio"), (QStringList{"1235", "2000"}));
    for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acImportar"})
        EXPECT_TRUE(enabled(*f, a)) << a;
    // The items' bar "Servicios" is docked under the header, above the items.
    EXPECT_EQ(f->tbMenu->windowTitle(), QStringLiteral("Servicios"));
    auto* box = qobject_cast<QVBoxLayout*>(f->layout());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->indexOf(f->tbMenu), box->indexOf(f->pnHeader) + 1);
    EXPECT_LT(box->indexOf(f->tbMenu), box->indexOf(f->tvDatos));
}

// A reload whose reply names no items shows none, never those of the load before.
TEST_F(DetailTest, AReloadWithoutTheItemsShowsNone)
{
    CatalogListForm* f = openDetail();
    ASSERT_TRUE(f);
    ASSERT_EQ(column(*f, "ItemId"), (QStringList{"1", "2"}));
    reply("TInventar.getDetallePrecio",
          Reply().table("Lista", kHeaderCols, rowsOf(kHeaderCols, {cabecera(12, "L01", "GENERAL")})));
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(calls("TInventar.getDetallePrecio").size(), 2);
    EXPECT_EQ(column(*f, "ItemId"), QStringList());
    EXPECT_TRUE(f->tbDatos()->FindField(QStringLiteral("Precio")));
}

TEST_F(DetailTest, ADependentListShowsItsParentsItemsWithItsDiscountAndTakesNoItemChanges)
{
    reply("TInventar.getDetallePrecio",
          detalle(cabecera(13, "L02", "HIJA", 12, 10), {item(1, "P01", 1235), item(2, "P02", 1225)}));
    CatalogListForm* f = openDetail({"PrecioId=13", "DESTINO=INV"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("lbLista"))->text(), QStringLiteral("L02 - HIJA   (L01 - 10.00 %)"));
    EXPECT_EQ(f->Caption(), QStringLiteral("Lista de Precios L02"));
    // 1,111.5 and 1,102.5 to the even unit; the cost is no price.
    EXPECT_EQ(column(*f, "Precio"), (QStringList{"1112", "1102"}));
    EXPECT_EQ(column(*f, "Precio2"), (QStringList{"1112", "1102"}));
    EXPECT_EQ(column(*f, "CostoProm"), (QStringList{"500", "500"}));
    for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(enabled(*f, a)) << a;
    EXPECT_TRUE(enabled(*f, "acImportar"));

    // Later edits of the items are not discounted again.
    TClientDataSet* items = f->tbDatos();
    items->First();
    items->Edit();
    items->FieldByName("Precio")->SetAsCurrency(Currency::fromInt(1000));
    items->Post();
    EXPECT_EQ(items->FieldByName("Precio")->AsCurrency(), Currency::fromInt(1000));

    // A list made independent keeps its own prices, whatever discount its header still holds.
    reply("TInventar.getDetallePrecio",
          detalle(cabecera(13, "L02", "HIJA", 0, 10), {item(1, "P01", 1235), item(2, "P02", 1225)}));
    CatalogListForm* independiente = openDetail({"PrecioId=13"});
    ASSERT_TRUE(independiente);
    EXPECT_EQ(column(*independiente, "Precio"), (QStringList{"1235", "1225"}));
    EXPECT_EQ(independiente->findChild<QLabel*>(QStringLiteral("lbLista"))->text(), QStringLiteral("L02 - HIJA"));
    EXPECT_TRUE(enabled(*independiente, "acNuevo"));
}

TEST_F(DetailTest, AVoidedListTakesNoNewItemsImportsOrPastesAndWithoutRightsNothingChanges)
{
    clipboard.setText(QStringLiteral("P01\t1000"));
    reply("TInventar.getDetallePrecio", detalle(cabecera(14, "L03", "VIEJA", 0, 0, "AN"), {item(1, "P01", 1235)}));
    CatalogListForm* f = openDetail({"PrecioId=14"});
    ASSERT_TRUE(f);
    for (const char* a : {"acNuevo", "acImportar", "acPegar"})
        EXPECT_FALSE(enabled(*f, a)) << a;
    for (const char* a : {"acEditar", "acEliminar", "acBuscar"})
        EXPECT_TRUE(enabled(*f, a)) << a;
    f->Close(mrCancel);

    permisos(QStringLiteral("RUN=S,MOD=N"));
    dm->svrParams().setValue(QStringLiteral("VERSION"), QStringLiteral("4.0"));
    reply("TInventar.getDetallePrecio", detalle(cabecera(12, "L01", "GENERAL"), {item(1, "P01", 1235)}));
    CatalogListForm* manual = openDetail({"PrecioId=12", "DESTINO=SALUD"});
    ASSERT_TRUE(manual);
    EXPECT_EQ(manual->Caption(), QStringLiteral("Manual Tarifario L01"));
    for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acImportar", "acPegar"})
        EXPECT_FALSE(enabled(*manual, a)) << a;
    EXPECT_TRUE(enabled(*manual, "acBuscar"));
}

TEST_F(DetailTest, TheColumnsFollowTheListsPricesAndTheDestination)
{
    struct Case {
        const char* preciosIva;
        const char* destino;
        const char* iss;
        QStringList shown;
    };
    const QStringList comunes{"ItemId", "CodigoProd", "NombreProd"};
    const QStringList fin{"PrecioCpra", "Utilidad", "UtilidadMinVen", "Descuento", "PrecioMin"};
    const Case cases[] = {
        {"N", "INV", "N", comunes + QStringList{"Precio", "UnidadInv", "Precio1", "UnidadAlt1", "Precio2", "UnidadAlt2", "CostoProm"} + fin},
        {"S", "INV", "N", comunes + QStringList{"PrecioIVA", "UnidadInv", "PrecioIVA1", "UnidadAlt1", "PrecioIVA2", "UnidadAlt2", "CostoProm"} + fin},
        {"N", "SALUD", "N", comunes + QStringList{"CodigoTar", "Precio", "UnidadInv", "FactorSM", "Descripcion", "RegimenSubs", "CodigoQx"} + fin},
        {"S", "SALUD", "N", comunes + QStringList{"CodigoTar", "PrecioIVA", "UnidadInv", "FactorSM", "Descripcion", "RegimenSubs", "CodigoQx"} + fin},
        {"N", "SALUD", "S", comunes + QStringList{"CodigoTar", "Precio", "UnidadInv", "FactorSM", "Descripcion", "RegimenSubs", "CodigoQx", "FactorUVR", "UVRInicial", "UVRFinal"} + fin},
        {"N", "INV", "S", comunes + QStringList{"Precio", "UnidadInv", "Precio1", "UnidadAlt1", "Precio2", "UnidadAlt2", "CostoProm"} + fin},
    };
    for (const Case& c : cases) {
        reply("TInventar.getDetallePrecio",
              detalle(cabecera(12, "L01", "GENERAL", 0, 0, "AC", c.preciosIva, c.iss), {item(1, "P01", 1235)}));
        CatalogListForm* f = openDetail({"PrecioId=12", QStringLiteral("DESTINO=") + QLatin1String(c.destino)});
        ASSERT_TRUE(f);
        QStringList shownFields;
        for (GridColumn* col : f->tvDatos->visibleColumns())
            shownFields << col->FieldName();
        QStringList expected = c.shown;
        // The two names of the first rows come in grid order: code, name, then the tariff.
        EXPECT_EQ(shownFields, expected) << c.preciosIva << " " << c.destino << " " << c.iss;
        // The item number neither sorts nor changes its width.
        GridColumn* item = f->tvDatos->columnByField(QStringLiteral("ItemId"));
        ASSERT_TRUE(item);
        EXPECT_FALSE(item->Options.Sorting);
        EXPECT_FALSE(item->Options.HorzSizing);
        f->Close(mrCancel);
    }
}

TEST_F(DetailTest, TheItemEditorGetsTheItemsLinesAndItsRowIsAppliedByItemNumber)
{
    CatalogListForm* f = openDetail({"PrecioId=12", "DESTINO=INV"});
    ASSERT_TRUE(f);
    focusRow(*f, "ItemId", 2);
    // The editor stores what it is given and hands the stored row back.
    const auto store = [this](const QList<QVariantList>& stored, const QVariantMap& typed) {
        reply("TInventar.ActualizarPrecioItem", Reply().table("result", kItemCols, stored));
        onModal(QStringLiteral("TfrmPriceListsItem"), [typed](TfrmBase& form) {
            auto& editor = dynamic_cast<CatalogEditorForm&>(form);
            TClientDataSet* rec = editor.tbRegistro();
            rec->Edit();
            for (auto it = typed.cbegin(); it != typed.cend(); ++it)
                rec->FieldByName(it.key())->SetValue(it.value());
            rec->Post();
            editor.btAceptarClick();
        });
    };
    store({item(2, "P02", 2500)}, {{"Precio", 2500}});
    ASSERT_TRUE(f->acEditar->execute());
    const auto* editor = request("TfrmPriceListsItem");
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->library, QStringLiteral("PriceLists.BPL"));
    EXPECT_EQ(editor->params, (QStringList{"PrecioId=12", "ItemId=2", "Operacion=1", "DESTINO=INV"}));
    EXPECT_EQ(column(*f, "Precio"), (QStringList{"1235", "2500"}));

    store({item(3, "P03", 300)}, {{"CodigoProd", "P03"}, {"CodigoTar", "."}, {"Precio", 300}});
    ASSERT_TRUE(f->acNuevo->execute());
    EXPECT_EQ(request("TfrmPriceListsItem")->params.value(2), QStringLiteral("Operacion=0"));
    EXPECT_EQ(column(*f, "ItemId"), (QStringList{"1", "2", "3"}));

    // A deletion takes the item off.
    focusRow(*f, "ItemId", 1);
    store({item(1, "P01", 1235)}, {});
    ASSERT_TRUE(f->acEliminar->execute());
    EXPECT_EQ(column(*f, "ItemId"), (QStringList{"2", "3"}));
}

TEST_F(DetailTest, PastedAndImportedItemsMergeByItemNumberWithoutAReload)
{
    CatalogListForm* f = openDetail();
    ASSERT_TRUE(f);
    const int loads = int(calls("TInventar.getDetallePrecio").size());
    clipboard.setText(QStringLiteral("P02\t2100\r\nP07\t700"));
    // The server asks for the stream, stores two items and refuses one.
    StandInReply stored = StandInReply::object(Reply()
                                                   .table("result", kItemCols, {item(2, "P02", 2100), item(7, "P07", 700)})
                                                   .table("Errados", {"CodigoProd:S20", "msgError"}, {{"P99", "No existe"}}));
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TInventar.cargarTarifasPrecio"), stored);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(enabled(*f, "acPegar"));
    ASSERT_TRUE(run(f, QStringLiteral("acPegar")));
    const StandInRequest sent = calls("TInventar.cargarTarifasPrecio").value(0);
    EXPECT_EQ(sent.paramNames().value(0), QStringLiteral("PrecioId"));
    EXPECT_EQ(sent.param("PrecioId"), QStringLiteral("12"));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(messages.lastText(), QString::fromUtf8("Se cargaron 2 registros correctamente y se intento cargar 1 registro(s) "
                                                     "que presenta(n) error(es) al cargue. Desea ver el detalle de los "
                                                     "registros que no fueron cargados?"));
    EXPECT_FALSE(clipboard.hasText());
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(messages.lastText(), QString::fromUtf8("Se cargaron 2 registros correctamente y se intento cargar 1 registro(s) "
                                                     "que presenta(n) error(es) al cargue. Desea ver el detalle de los "
                                                     "registros que no fueron cargados?"));
    EXPECT_FALSE(clipboard.hasText());
    EXPECT_EQ(column(*f, "ItemId"), (QStringList{"1", "2", "7"}));
    EXPECT_EQ(column(*f, "Precio"), (QStringList{"1235", "2100", "700"}));
    EXPECT_EQ(int(calls("TInventar.getDetallePrecio").size()), loads);

    // The import form's stored items, the same way: the form opens in the detail's tab.
    ASSERT_TRUE(run(f, QStringLiteral("acImportar")));
    const auto* carg = request("TfrmPriceListsCarg");
    ASSERT_TRUE(carg);
    EXPECT_TRUE(carg->sameForm);
    EXPECT_EQ(carg->params, QStringList{"PrecioId=12"});
    auto* import = dynamic_cast<CatalogImportForm*>(carg->form.data());
    ASSERT_TRUE(import);
    const QString name = folder.filePath(QStringLiteral("precios.txt"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("P01;999\r\n");
    file.close();
    StandInReply loaded = StandInReply::object(Reply()
                                                   .table("result", kItemCols, {item(1, "P01", 999)})
                                                   .table("Errados", {"CodigoProd:S20", "msgError"}, {}));
    loaded.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TInventar.cargarTarifasPrecio"), loaded);
    const int shown = shownCount();
    import->edOrigen->setText(name);
    import->acCargarExecute();
    EXPECT_EQ(calls("TInventar.cargarTarifasPrecio").last().uploads.value(0).second, QByteArray("P01;999\r\n"));
    EXPECT_EQ(shownCount(), shown);   // all stored: nothing asked
    EXPECT_EQ(column(*f, "Precio"), (QStringList{"999", "2100", "700"}));
    EXPECT_EQ(int(calls("TInventar.getDetallePrecio").size()), loads);
}

// The items are stored when the detail cannot take the answer (its rows come without
// their number): the import still closes with the error shown, instead of staying open on
// a load a second Aceptar would store twice.
TEST_F(DetailTest, ALoadTheDetailCannotTakeClosesTheImportOnce)
{
    CatalogListForm* f = openDetail();
    ASSERT_TRUE(f);
    ASSERT_TRUE(run(f, QStringLiteral("acImportar")));
    const auto* carg = request("TfrmPriceListsCarg");
    ASSERT_TRUE(carg);
    QPointer<CatalogImportForm> import = dynamic_cast<CatalogImportForm*>(carg->form.data());
    ASSERT_TRUE(import);
    const QString name = folder.filePath(QStringLiteral("precios.txt"));
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("P01;999\r\n");
    file.close();
    StandInReply loaded = StandInReply::object(Reply()
                                                   .table("result", {"CodigoProd:S20", "Precio:C"}, {{"P01", 999}})
                                                   .table("Errados", {"CodigoProd:S20", "msgError"}, {}));
    loaded.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TInventar.cargarTarifasPrecio"), loaded);
    import->edOrigen->setText(name);
    try {
        import->acCargarExecute();
    } catch (const std::exception&) { }
    fd::processEvents();
    EXPECT_EQ(calls("TInventar.cargarTarifasPrecio").size(), 1);
    EXPECT_TRUE(import.isNull());
    EXPECT_FALSE(messages.texts().isEmpty());
    EXPECT_EQ(column(*f, "ItemId"), (QStringList{"1", "2"}));
}

} // namespace
} // namespace pl
