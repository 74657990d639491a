// The lines of a contract: the header and the caption, the lines in item order, the
// company columns of the multi-company installation, the actions a contract's state
// allows, a saved or deleted line applied with the header it brings, the print of a
// line; and the line editor: a new line's contract, the product's price, unit and
// units, the accept checks in order and the price increase of its own.
#include "sales/serviceorders/tests/ServiceOrdersFixture.h"

#include "platform/widgets/Editors.h"

#include <QLabel>

namespace so {
namespace {

class LinesTest : public ServiceOrdersFixture {
protected:
    void SetUp() override
    {
        ServiceOrdersFixture::SetUp();
        reply("TInventar.getProductoXCodigo",
              Reply().table("result", {"ProductoId:I", "NombreProd", "PrecioVta:C", "UnidadInv:S5", "UnidadAlt1:S5", "UnidadAlt2:S5"},
                            {{905, "HOSTING", 450000, "MES", "", ""}}));
    }
    static QString label(CatalogListForm& list, int i) { return list.headerValue(i)->text(); }
    static bool shown(CatalogListForm& list, const char* field)
    {
        GridColumn* c = list.tvDatos->columnByField(QLatin1String(field));
        return c && c->Visible();
    }
    CatalogEditorForm* openNewLine()
    {
        reply("TInventar.getProductoContrato", Reply().table("result", kLineaCols, {}));
        return openLine({"Operacion=0", "ContratoId=1", "ItemId=0"});
    }
};

TEST_F(LinesTest, TheHeaderTheLinesInItemOrderAndTheCompanyColumnsOfCompanyTwoOnly)
{
    CatalogListForm* list = openLines();
    ASSERT_TRUE(list);
    EXPECT_EQ(lastParams("TInventar.getDetalleContrato"), QStringList{"ContratoId=1"});
    EXPECT_EQ(list->Caption(), QStringLiteral("Contrato C-001"));
    EXPECT_EQ(label(*list, 0), QStringLiteral("C-001"));
    EXPECT_EQ(label(*list, 1), QStringLiteral("830500100 - CLIENTE NORTE"));
    EXPECT_EQ(label(*list, 2), QStringLiteral("MANTENIMIENTO DE EQUIPOS"));
    EXPECT_EQ(label(*list, 3), QStringLiteral("01/01/2024"));
    EXPECT_EQ(label(*list, 4), QStringLiteral("31/12/2024"));
    EXPECT_EQ(column(*list, "ItemId"), (QStringList{"1", "2"}));
    for (const char* field : {"EmpresaCt", "NombreEmpr", "TipoAjuste", "FechaPre", "EstadoEmp"})
        EXPECT_FALSE(shown(*list, field)) << field;
    EXPECT_TRUE(shown(*list, "PrecioVta"));
    EXPECT_TRUE(list->findChild<QToolBar*>(QStringLiteral("tbProducto")));
    EXPECT_TRUE(list->Menus().contains(list->findChild<QToolBar*>(QStringLiteral("tbMenu"))));
    list->Close(mrCancel);

    sessionRow(QStringLiteral("EmpresaId"), 2);
    CatalogListForm* empresa = openLines();
    for (const char* field : {"EmpresaCt", "NombreEmpr", "TipoAjuste", "FechaPre", "EstadoEmp"})
        EXPECT_TRUE(shown(*empresa, field)) << field;
}

TEST_F(LinesTest, LinesAreAddedAndDeletedOnlyWhileTheContractIsActive)
{
    reply("TInventar.getDetalleContrato", detalle(contrato(4, "C-004", "CE"), {linea(4, 1, "P01", 10)}));
    CatalogListForm* cerrado = openLines(4);
    ASSERT_TRUE(cerrado);
    EXPECT_FALSE(isOn(*cerrado, "acNuevo"));
    EXPECT_FALSE(isOn(*cerrado, "acEliminar"));
    EXPECT_TRUE(isOn(*cerrado, "acEditar"));
    EXPECT_TRUE(isOn(*cerrado, "acImprimir"));
    cerrado->Close(mrCancel);

    reply("TInventar.getDetalleContrato", detalle(contrato(1, "C-001", "AC"), {linea(1, 1, "P01", 10)}));
    CatalogListForm* activo = openLines();
    EXPECT_TRUE(isOn(*activo, "acNuevo"));
    EXPECT_TRUE(isOn(*activo, "acEliminar"));
}

TEST_F(LinesTest, WithoutModNoLineIsAddedOrDeletedAndTheLineEditorOnlyShows)
{
    permisos(QStringLiteral("RUN=S"));
    reply("TInventar.getDetalleContrato", detalle(contrato(1, "C-001", "AC"), {linea(1, 1, "P01", 10)}));
    CatalogListForm* list = openLines();
    ASSERT_TRUE(list);
    const int before = int(server.requests().size());
    for (const char* name : {"acNuevo", "acEliminar"}) {
        EXPECT_FALSE(isOn(*list, name)) << name;
        onModal("TfrmServiceOrdersProd", [name](TfrmBase& editor) {
            ADD_FAILURE() << name << " opened the line editor";
            editor.Close(mrCancel);
        });
        run(list, name);
    }
    EXPECT_TRUE(sentMethods(before).isEmpty()) << sentMethods(before).join(',').toStdString();
    EXPECT_TRUE(isOn(*list, "acEditar"));
    list->Close(mrCancel);

    CatalogEditorForm* editor = openLine({"Operacion=1", "ContratoId=1", "ItemId=1"});
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->btAceptar()->isEnabled());
    EXPECT_FALSE(editor->tsCaptura()->isEnabled());
}

TEST_F(LinesTest, ASavedLineJoinsTheListAndTheRefreshedHeaderGoesBackToTheContractList)
{
    reply("TInventar.getDetalleContrato", detalle(contrato(1, "C-001", "AC"), {}));
    CatalogListForm* list = openLines();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tvDatos->NoDataText, QStringLiteral("<No se han agregado productos a la factura>"));
    reply("TInventar.getProductoContrato", Reply().table("result", kLineaCols, {}));
    reply("TInventar.ActualizarProductoContrato",
          Reply()
              .table("result", kLineaCols, rowsOf(kLineaCols, {linea(1, 1, "HOS01", 450000)}))
              .table("Contrato", kContratoCols, rowsOf(kContratoCols, {contrato(1, "C-001", "AC", 0, 1, {{"ValorMes", 450000}})})));
    onModal("TfrmServiceOrdersProd", [this](TfrmBase& editor) {
        EXPECT_EQ(typeInto(&editor, "dbProducto", "hos01"), QString());
        EXPECT_EQ(typeInto(&editor, "dbCantidad", 1), QString());
        EXPECT_EQ(accept(&editor), QString());
    });
    ASSERT_TRUE(run(list, "acNuevo"));
    EXPECT_EQ(params("TfrmServiceOrdersProd"), (QStringList{"Operacion=0", "ContratoId=1", "ItemId=0"}));
    EXPECT_EQ(column(*list, "CodigoProd"), QStringList{"HOS01"});
    EXPECT_EQ(text(dataset(list, "tbContrato"), "ValorMes"), QStringLiteral("450000"));
    EXPECT_EQ(list->Results().values(QStringLiteral("Operacion")), QStringLiteral("1"));
    EXPECT_TRUE(TfrmBase::getClientDataSet(list->Results(), QStringLiteral("Contrato")));

    // Deleting the line takes it off the list.
    reply("TInventar.getProductoContrato", Reply().table("result", kLineaCols, rowsOf(kLineaCols, {linea(1, 1, "HOS01", 450000)})));
    onModal("TfrmServiceOrdersProd", [this](TfrmBase& editor) {
        EXPECT_EQ(editor.Caption(), QStringLiteral("Eliminar Producto?"));
        EXPECT_EQ(accept(&editor), QString());
    });
    ASSERT_TRUE(run(list, "acEliminar"));
    EXPECT_EQ(lastParams("TInventar.ActualizarProductoContrato").value(1), QStringLiteral("Operacion=2"));
    EXPECT_EQ(column(*list, "CodigoProd"), QStringList());
}

TEST_F(LinesTest, ALineIsSuspendedOrActivatedByTheServer)
{
    reply("TInventar.getDetalleContrato",
          detalle(contrato(1, "C-001", "AC"), {linea(1, 1, "P01", 10), linea(1, 2, "P02", 20, {{"Estado", "SU"}})}));
    CatalogListForm* list = openLines();
    ASSERT_TRUE(list);
    Action* bloquear = list->acManager->find(QStringLiteral("acBloquear"));
    focusRow(*list, "ItemId", 2);
    EXPECT_TRUE(isOn(*list, "acBloquear"));
    EXPECT_EQ(bloquear->text(), QStringLiteral("Activar"));
    focusRow(*list, "ItemId", 1);
    list->updateActions();
    EXPECT_EQ(bloquear->text(), QStringLiteral("Suspender"));
    reply("TInventar.SuspenderProductoContrato",
          Reply().table("result", kLineaCols, rowsOf(kLineaCols, {linea(1, 1, "P01", 10, {{"Estado", "SU"}, {"EstadoEmp", "SU"}})})));
    ASSERT_TRUE(run(list, "acBloquear"));
    EXPECT_EQ(lastParams("TInventar.SuspenderProductoContrato"), (QStringList{"ContratoId=1", "ItemId=1"}));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ItemId"), 1));
    EXPECT_EQ(text(list->tbDatos(), "Estado"), QStringLiteral("SU"));
    list->updateActions();
    EXPECT_EQ(bloquear->text(), QStringLiteral("Activar"));

    // A reply that names no line changes none: the line suspended just before is not put
    // back over the focused one, and the focus stays.
    focusRow(*list, "ItemId", 2);
    reply("TInventar.SuspenderProductoContrato", Reply());
    ASSERT_TRUE(run(list, "acBloquear"));
    EXPECT_EQ(text(list->tbDatos(), "ItemId"), QStringLiteral("2"));
    EXPECT_EQ(text(list->tbDatos(), "Estado"), QStringLiteral("SU"));
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ItemId"), 1));
    EXPECT_EQ(text(list->tbDatos(), "CodigoProd"), QStringLiteral("P01"));
}

TEST_F(LinesTest, ThePrintOfALineSendsItsNumber)
{
    CatalogListForm* list = openLines();
    ASSERT_TRUE(list);
    focusRow(*list, "ItemId", 2);
    onModal("TfrmServiceOrdersImpr", [](TfrmBase& impr) { impr.Close(mrCancel); });
    ASSERT_TRUE(run(list, "acImprimir"));
    EXPECT_EQ(params("TfrmServiceOrdersImpr"), (QStringList{"ContratoId=1", "ItemId=2"}));
    EXPECT_EQ(list->acManager->find(QStringLiteral("acImprimir"))->text(), QStringLiteral("Imprimir Factura"));
}

TEST_F(LinesTest, AProductGivesTheLineItsPriceAndUnitAndTheChecksComeInOrder)
{
    CatalogEditorForm* editor = openNewLine();
    ASSERT_TRUE(editor);
    TClientDataSet* rec = editor->tbRegistro();
    EXPECT_EQ(text(rec, "ContratoId"), QStringLiteral("1"));
    EXPECT_TRUE(editor->control(QStringLiteral("edEmpresa"))->isHidden());
    EXPECT_TRUE(editor->control(QStringLiteral("dbAumento"))->isHidden());

    EXPECT_EQ(accept(editor), QStringLiteral("No se ha especificado el producto que se desea Vender"));
    EXPECT_EQ(typeInto(editor, "dbProducto", "hos01"), QString());
    EXPECT_EQ(lastParams("TInventar.getProductoXCodigo"), QStringList{"CodigoProd=HOS01"});
    EXPECT_EQ(text(rec, "ProductoId"), QStringLiteral("905"));
    EXPECT_EQ(text(rec, "PrecioVta"), QStringLiteral("450000"));
    EXPECT_EQ(text(rec, "UnidadVta"), QStringLiteral("MES"));
    EXPECT_EQ(items(editor, "dbUnidad"), QStringList{"MES"});
    EXPECT_EQ(accept(editor), QStringLiteral("No se ha especificado la Cantidad del producto"));
    typeInto(editor, "dbCantidad", -2);
    EXPECT_EQ(accept(editor), QStringLiteral("El valor especificado para cantidad no es válido"));
    typeInto(editor, "dbCantidad", 2);
    typeInto(editor, "dbPrecioVta", -1);
    EXPECT_EQ(accept(editor), QStringLiteral("El valor especificado para Precio Unitario no es válido"));
    EXPECT_TRUE(calls("TInventar.ActualizarProductoContrato").isEmpty());
    // A code the server answers nothing for is refused, not taken for the product before.
    reply("TInventar.getProductoXCodigo", Reply());
    EXPECT_EQ(typeInto(editor, "dbProducto", "zz9"), QStringLiteral("El producto especificado no es válido"));

    noRow("TInventar.getProductoXCodigo", {"ProductoId:I", "NombreProd"});
    EXPECT_EQ(typeInto(editor, "dbProducto", "X"), QStringLiteral("El producto especificado no es válido"));
    noRow("TInventar.getFormaPagoXCod", {"FormaPagId:I", "NombrePago"});
    EXPECT_EQ(typeInto(editor, "dbFormaPagId", "X"),
              QStringLiteral("La forma de pago especificada no es una forma de pago válida"));
    EXPECT_EQ(text(rec, "FormaPagId"), QStringLiteral("0"));
}

TEST_F(LinesTest, TheUnitsOfTheLineAndItsIncreaseOfItsOwn)
{
    CatalogEditorForm* editor = openLine({"Operacion=1", "ContratoId=1", "ItemId=2"});
    ASSERT_TRUE(editor);
    EXPECT_EQ(lastParams("TInventar.getProductoContrato"), (QStringList{"ContratoId=1", "ItemId=2"}));
    EXPECT_EQ(items(editor, "dbUnidad"), (QStringList{"UN", "CAJ"}));
    EXPECT_EQ(items(editor, "dbTipoAjuste"), (QStringList{"", "I.P.C.", "S.M.L.V.", "Otro"}));
    EXPECT_EQ(choose(editor, "dbTipoAjuste", "O"), QString());
    EXPECT_FALSE(editor->control(QStringLiteral("dbAumento"))->isHidden());
    EXPECT_EQ(choose(editor, "dbTipoAjuste", "I"), QString());
    EXPECT_TRUE(editor->control(QStringLiteral("dbAumento"))->isHidden());
    // A price of 0 is a price.
    typeInto(editor, "dbPrecioVta", 0);
    reply("TInventar.ActualizarProductoContrato",
          Reply()
              .table("result", kLineaCols, rowsOf(kLineaCols, {linea(1, 2, "P02", 0)}))
              .table("Contrato", kContratoCols, rowsOf(kContratoCols, {contrato(1, "C-001", "AC")})));
    EXPECT_EQ(accept(editor), QString());
    EXPECT_EQ(results("TfrmServiceOrdersProd").value(1), QStringLiteral("Operacion=1"));
    EXPECT_TRUE(request("TfrmServiceOrdersProd")->resultObjects.contains(QStringLiteral("Contrato")));
    EXPECT_TRUE(request("TfrmServiceOrdersProd")->resultObjects.contains(QStringLiteral("Producto")));
}

TEST_F(LinesTest, CompanyTwoNamesACompanyOnTheLine)
{
    sessionRow(QStringLiteral("EmpresaId"), 2);
    reply("TConsole.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmpr"}, {{3, "SUCURSAL SUR"}}));
    CatalogEditorForm* editor = openNewLine();
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->control(QStringLiteral("edEmpresa"))->isHidden());
    EXPECT_EQ(typeInto(editor, "edEmpresa", "3"), QString());
    EXPECT_EQ(lastParams("TConsole.getDatosEmpresa"), QStringList{"EmpresaId=3"});
    EXPECT_EQ(text(editor->tbRegistro(), "NombreEmpr"), QStringLiteral("SUCURSAL SUR"));
    noRow("TConsole.getDatosEmpresa", {"EmpresaId:I", "NombreEmpr"});
    EXPECT_EQ(typeInto(editor, "edEmpresa", "9"),
              QStringLiteral("El número de Empresa especificado no corresponde a una Empresa válida"));
}

} // namespace
} // namespace so

namespace so {
namespace {

TEST_F(LinesTest, ClosingTheLinesHandsTheNewHeaderToTheContractsRow)
{
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusRow(*list, "ContratoId", 1);
    ASSERT_TRUE(run(list, "acDetalle"));
    const auto* opened = request("TfrmServiceOrdersCont");
    ASSERT_TRUE(opened && opened->form);
    EXPECT_EQ(opened->params, QStringList{"ContratoId=1"});
    auto* lines = dynamic_cast<CatalogListForm*>(opened->form.data());
    ASSERT_TRUE(lines);
    reply("TInventar.ActualizarProductoContrato",
          Reply()
              .table("result", kLineaCols, rowsOf(kLineaCols, {linea(1, 3, "HOS01", 450000)}))
              .table("Contrato", kContratoCols,
                     rowsOf(kContratoCols, {contrato(1, "C-001", "AC", 1520, 1, {{"ValorMes", 1950000}})})));
    onModal("TfrmServiceOrdersProd", [this](TfrmBase& editor) {
        EXPECT_EQ(typeInto(&editor, "dbProducto", "hos01"), QString());
        EXPECT_EQ(typeInto(&editor, "dbCantidad", 1), QString());
        EXPECT_EQ(accept(&editor), QString());
    });
    ASSERT_TRUE(run(lines, "acNuevo"));
    lines->Close(mrOk);
    fd::processEvents();
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("ContratoId"), 1));
    EXPECT_EQ(text(list->tbDatos(), "ValorMes"), QStringLiteral("1950000"));
    EXPECT_EQ(text(list->tbDatos(), "NumeroDoc"), QStringLiteral("FV-1520"));
    EXPECT_EQ(list->tbDatos()->RecordCount(), 4);
}

} // namespace
} // namespace so
