// The billing templates: the list and its editor (a new template empty, saved, appended
// and opening its lines; the delete caption with every editor off), the lines of a
// template with the value to bill the server refreshes and hands back to the list, and
// the line editor (a new line's quantity, the product's price and unit, the checks).
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/FormDrivingFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QLabel>
#include <QPushButton>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kPlantillaCols{"PlantillaId:I", "CodigoPlan:S20", "NombrePlan", "Descripcion:M",
                                 "FormaPagId:I",  "CodigoPago:S10", "NombrePago", "TotalFac:C"};
const QStringList kLineaCols{"PlantillaId:I", "ItemId:I",      "ProductoId:I",  "CodigoProd:S20", "NombreProd",
                             "Descripcion:M", "Cantidad:F",    "UnidadVta:S5",  "UnidadInv:S5",   "UnidadAlt1:S5",
                             "UnidadAlt2:S5", "PrecioVta:C",   "FormaPagId:I",  "CodigoPago:S10", "NombrePago"};

QVariantList plantilla(int id, const char* code, double total)
{
    return {id, code, QStringLiteral("PLANTILLA %1").arg(code), "", 20, "EFE", "EFECTIVO", total};
}
QVariantList linea(int plantilla, int item, const char* code, double precio)
{
    return {plantilla, item, 800 + item, code, QStringLiteral("PRODUCTO %1").arg(item), "", 1, "UN", "UN", "", "", precio,
            20, "EFE", "EFECTIVO"};
}

class BillingTemplatesTest : public moduletest::FormDrivingFixture {
protected:
    BillingTemplatesTest() : FormDrivingFixture(QStringLiteral("BILLINGTEMPLATES.BPL")) {}

    void SetUp() override
    {
        FormDrivingFixture::SetUp();
        picklists::reset();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        reply("TInventar.getPlantillasFact",
              Reply().table("result", kPlantillaCols, {plantilla(1, "MANT", 1500000), plantilla(2, "SOPORTE", 850000)}));
        reply("TInventar.getPlantillaFact", Reply().table("result", kPlantillaCols, {plantilla(1, "MANT", 1500000)}));
        reply("TInventar.getDetallePlantillaFact",
              Reply()
                  .table("result", kLineaCols, {linea(1, 2, "P02", 500000), linea(1, 1, "P01", 1000000)})
                  .table("Plantilla", kPlantillaCols, {plantilla(1, "MANT", 1500000)}));
        reply("TInventar.getProductoPlantillaFact", Reply().table("result", kLineaCols, {linea(1, 2, "P02", 500000)}));
        reply("TInventar.getProductoXCodigo",
              Reply().table("result", {"ProductoId:I", "NombreProd", "PrecioVta:C", "UnidadInv:S5", "UnidadAlt1:S5", "UnidadAlt2:S5"},
                            {{905, "HOSTING", 450000, "MES", "HOR", ""}}));
        reply("TInventar.getFormaPagoXCod",
              Reply().table("result", {"FormaPagId:I", "NombrePago"}, {{21, "CREDITO"}}));
    }
    void TearDown() override
    {
        picklists::reset();
        FormDrivingFixture::TearDown();
    }
    CatalogListForm* list(const char* cls, const QStringList& lines = {})
    {
        return dynamic_cast<CatalogListForm*>(open(QLatin1String(cls), lines));
    }
    CatalogEditorForm* editor(const char* cls, const QStringList& lines)
    {
        return dynamic_cast<CatalogEditorForm*>(open(QLatin1String(cls), lines));
    }
    QStringList column(CatalogListForm& l, const char* field) const { return catalog->column(l.tbDatos(), QLatin1String(field)); }
    static void focusRow(CatalogListForm& l, const char* key, int id)
    {
        ASSERT_TRUE(l.tbDatos()->Locate(QLatin1String(key), id));
        l.tvDatos->focusRecNo(l.tbDatos()->RecNo());
        l.updateActions();
    }
};

TEST_F(BillingTemplatesTest, ANewTemplateStartsEmptyIsAppendedAndOpensItsLines)
{
    CatalogListForm* view = list("TfrmBillingTemplatesView");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Caption(), QString::fromUtf8("Plantillas Facturación"));
    EXPECT_EQ(view->tbMenu->windowTitle(), QString::fromUtf8("Menú Principal"));
    EXPECT_EQ(lastParams("TInventar.getPlantillasFact"), QStringList());
    EXPECT_EQ(column(*view, "CodigoPlan"), (QStringList{"MANT", "SOPORTE"}));
    reply("TInventar.getPlantillaFact", Reply().table("result", kPlantillaCols, {}));
    reply("TInventar.ActualizarPlantillaFact", Reply().table("result", kPlantillaCols, {plantilla(3, "ASESORIA", 0)}));
    onModal("TfrmBillingTemplatesEdit", [this](TfrmBase& ed) {
        auto& e = static_cast<CatalogEditorForm&>(ed);
        EXPECT_EQ(text(e.tbRegistro(), "CodigoPlan"), QString());
        EXPECT_EQ(text(e.tbRegistro(), "FormaPagId"), QString());
        EXPECT_EQ(accept(&ed), QString::fromUtf8("No se ha especificado el Código para la Plantilla de Facturación"));
        typeInto(&ed, "dbPlantilla", "asesoria");
        EXPECT_EQ(accept(&ed), QString::fromUtf8("No se ha especificado el Nombre para la Plantilla de Facturación"));
        typeInto(&ed, "dbNombrePlan", "asesoria contable");
        // A method the server answers nothing for is refused, not taken for one found before.
        EXPECT_EQ(typeInto(&ed, "dbFormaPagId", "cre"), QString());
        reply("TInventar.getFormaPagoXCod", Reply());
        EXPECT_EQ(typeInto(&ed, "dbFormaPagId", "zz9"),
                  QStringLiteral("La forma de pago especificada no es una forma de pago válida"));
        reply("TInventar.getFormaPagoXCod", Reply().table("result", {"FormaPagId:I", "NombrePago"}, {{21, "CREDITO"}}));
        EXPECT_EQ(typeInto(&ed, "dbFormaPagId", "cre"), QString());
        EXPECT_EQ(accept(&ed), QString());
    });
    ASSERT_TRUE(run(view, "acNuevo"));
    EXPECT_EQ(params("TfrmBillingTemplatesEdit").value(0), QStringLiteral("Operacion=0"));
    const QVariantMap saved = savedRecord("TInventar.ActualizarPlantillaFact");
    EXPECT_EQ(saved.value("CodigoPlan"), QStringLiteral("ASESORIA"));
    EXPECT_EQ(saved.value("NombrePlan"), QStringLiteral("ASESORIA CONTABLE"));
    EXPECT_EQ(saved.value("FormaPagId").toInt(), 21);
    EXPECT_EQ(column(*view, "CodigoPlan"), (QStringList{"MANT", "SOPORTE", "ASESORIA"}));
    const auto* lineas = request("TfrmBillingTemplatesPlan");
    ASSERT_TRUE(lineas);
    EXPECT_EQ(lineas->params, QStringList{"PlantillaId=3"});
    EXPECT_TRUE(lineas->sameForm);
}

// A new template whose save is answered without it hands the list no row: the lines of
// the template focused before are not opened as the new one's.
TEST_F(BillingTemplatesTest, ANewTemplateSavedWithoutItsRowOpensNoLines)
{
    CatalogListForm* view = list("TfrmBillingTemplatesView");
    ASSERT_TRUE(view);
    focusRow(*view, "PlantillaId", 1);
    reply("TInventar.getPlantillaFact", Reply().table("result", kPlantillaCols, {}));
    reply("TInventar.ActualizarPlantillaFact", Reply().value("Total", 1));
    onModal("TfrmBillingTemplatesEdit", [this](TfrmBase& ed) {
        typeInto(&ed, "dbPlantilla", "asesoria");
        typeInto(&ed, "dbNombrePlan", "asesoria contable");
        EXPECT_EQ(accept(&ed), QString());
    });
    ASSERT_TRUE(run(view, "acNuevo"));
    ASSERT_EQ(calls("TInventar.ActualizarPlantillaFact").size(), 1);
    EXPECT_EQ(column(*view, "CodigoPlan"), (QStringList{"MANT", "SOPORTE"}));
    EXPECT_FALSE(request("TfrmBillingTemplatesPlan"));
}

TEST_F(BillingTemplatesTest, DeletingATemplateShowsItWithEveryEditorOff)
{
    CatalogListForm* view = list("TfrmBillingTemplatesView");
    ASSERT_TRUE(view);
    focusRow(*view, "PlantillaId", 2);
    reply("TInventar.getPlantillaFact", Reply().table("result", kPlantillaCols, {plantilla(2, "SOPORTE", 850000)}));
    reply("TInventar.ActualizarPlantillaFact", Reply().table("result", kPlantillaCols, {plantilla(2, "SOPORTE", 850000)}));
    onModal("TfrmBillingTemplatesEdit", [this](TfrmBase& ed) {
        EXPECT_EQ(ed.Caption(), QString::fromUtf8("Eliminar Plantilla Facturación?"));
        for (const char* name : {"dbPlantilla", "dbNombrePlan", "dbDescripcion", "dbFormaPagId"})
            EXPECT_FALSE(fd::find<QWidget>(&ed, QLatin1String(name))->isEnabled()) << name;
        EXPECT_EQ(accept(&ed), QString());
    });
    ASSERT_TRUE(run(view, "acEliminar"));
    EXPECT_EQ(params("TfrmBillingTemplatesEdit"), (QStringList{"Operacion=2", "PlantillaId=2"}));
    EXPECT_EQ(lastParams("TInventar.ActualizarPlantillaFact").value(1), QStringLiteral("Operacion=2"));
    EXPECT_EQ(column(*view, "CodigoPlan"), QStringList{"MANT"});
}

TEST_F(BillingTemplatesTest, WithoutModNoTemplateIsMadeAndTheEditorOnlyShows)
{
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* view = list("TfrmBillingTemplatesView");
    ASSERT_TRUE(view);
    EXPECT_FALSE(enabled(view, "acNuevo"));
    EXPECT_TRUE(enabled(view, "acEditar"));
    CatalogEditorForm* ed = editor("TfrmBillingTemplatesEdit", {"Operacion=1", "PlantillaId=1"});
    ASSERT_TRUE(ed);
    EXPECT_FALSE(ed->btAceptar()->isEnabled());
    EXPECT_FALSE(ed->tsCaptura()->isEnabled());
    CatalogListForm* lineas = list("TfrmBillingTemplatesPlan", {"PlantillaId=1"});
    EXPECT_FALSE(enabled(lineas, "acNuevo"));
    EXPECT_FALSE(enabled(lineas, "acEliminar"));
    EXPECT_TRUE(enabled(lineas, "acEditar"));
}

TEST_F(BillingTemplatesTest, ASavedLineRefreshesTheValueToBillInTheListWhenTheLinesClose)
{
    CatalogListForm* view = list("TfrmBillingTemplatesView");
    ASSERT_TRUE(view);
    focusRow(*view, "PlantillaId", 1);
    ASSERT_TRUE(run(view, "acDetalle"));
    const auto* opened = request("TfrmBillingTemplatesPlan");
    ASSERT_TRUE(opened && opened->form);
    auto* lineas = dynamic_cast<CatalogListForm*>(opened->form.data());
    ASSERT_TRUE(lineas);
    EXPECT_EQ(lastParams("TInventar.getDetallePlantillaFact"), QStringList{"PlantillaId=1"});
    EXPECT_EQ(lineas->headerValue(0)->text(), QStringLiteral("MANT"));
    EXPECT_EQ(lineas->headerValue(1)->text(), QStringLiteral("PLANTILLA MANT"));
    EXPECT_EQ(column(*lineas, "ItemId"), (QStringList{"1", "2"}));

    focusRow(*lineas, "ItemId", 2);
    reply("TInventar.ActualizarPlantillaProd",
          Reply()
              .table("result", kLineaCols, {linea(1, 2, "P02", 500000)})
              .table("Plantilla", kPlantillaCols, {plantilla(1, "MANT", 1000000)}));
    onModal("TfrmBillingTemplatesProd", [this](TfrmBase& ed) {
        EXPECT_EQ(ed.Caption(), QStringLiteral("Eliminar Producto?"));
        EXPECT_EQ(accept(&ed), QString());
    });
    ASSERT_TRUE(run(lineas, "acEliminar"));
    EXPECT_EQ(params("TfrmBillingTemplatesProd"), (QStringList{"Operacion=2", "PlantillaId=1", "ItemId=2"}));
    EXPECT_EQ(column(*lineas, "ItemId"), QStringList{"1"});
    lineas->Close(mrOk);
    fd::processEvents();
    ASSERT_TRUE(view->tbDatos()->Locate(QStringLiteral("PlantillaId"), 1));
    EXPECT_EQ(text(view->tbDatos(), "TotalFac"), QStringLiteral("1000000"));
    EXPECT_EQ(view->tbDatos()->RecordCount(), 2);
}

// Lines opened from a reply without their template still take the saved line, and the
// template the save hands back if any, with no error after a save that did happen.
TEST_F(BillingTemplatesTest, LinesOpenedWithoutTheirTemplateTakeTheSavedLineAndTemplate)
{
    for (const bool withTemplate : {true, false}) {
        reply("TInventar.getDetallePlantillaFact",
              Reply().table("result", kLineaCols, {linea(1, 2, "P02", 500000), linea(1, 1, "P01", 1000000)}));
        CatalogListForm* lineas = list("TfrmBillingTemplatesPlan", {"PlantillaId=1"});
        ASSERT_TRUE(lineas);
        EXPECT_EQ(lineas->headerValue(0)->text(), QString());
        focusRow(*lineas, "ItemId", 2);
        Reply saved;
        saved.table("result", kLineaCols, {linea(1, 2, "P02", 500000)});
        if (withTemplate)
            saved.table("Plantilla", kPlantillaCols, {plantilla(1, "MANT", 1000000)});
        reply("TInventar.ActualizarPlantillaProd", saved);
        onModal("TfrmBillingTemplatesProd", [this](TfrmBase& ed) { EXPECT_EQ(accept(&ed), QString()); });
        messages.clear();
        ASSERT_TRUE(run(lineas, "acEliminar"));
        EXPECT_EQ(messages.texts().join(QLatin1Char('\n')).toStdString(), "") << withTemplate;
        EXPECT_EQ(column(*lineas, "ItemId"), QStringList{"1"}) << withTemplate;
        EXPECT_EQ(lineas->headerValue(0)->text(), withTemplate ? QStringLiteral("MANT") : QString()) << withTemplate;
        lineas->Close(mrOk);
        fd::processEvents();
    }
}

TEST_F(BillingTemplatesTest, ANewLineStartsWithQuantityOneAndTakesTheProductsPriceAndUnit)
{
    reply("TInventar.getProductoPlantillaFact", Reply().table("result", kLineaCols, {}));
    CatalogEditorForm* ed = editor("TfrmBillingTemplatesProd", {"Operacion=0", "PlantillaId=1", "ItemId=0"});
    ASSERT_TRUE(ed);
    TClientDataSet* rec = ed->tbRegistro();
    EXPECT_EQ(text(rec, "PlantillaId"), QStringLiteral("1"));
    EXPECT_EQ(text(rec, "Cantidad"), QStringLiteral("1"));
    EXPECT_EQ(accept(ed), QStringLiteral("No se ha especificado el producto que se desea Vender"));
    EXPECT_EQ(typeInto(ed, "dbProducto", "hos01"), QString());
    EXPECT_EQ(text(rec, "PrecioVta"), QStringLiteral("450000"));
    EXPECT_EQ(text(rec, "UnidadVta"), QStringLiteral("MES"));
    EXPECT_EQ(items(ed, "dbUnidad"), (QStringList{"MES", "HOR"}));
    typeInto(ed, "dbPrecioVta", -5);
    EXPECT_EQ(accept(ed), QString::fromUtf8("El valor especificado para Precio Unitario no es válido"));
    typeInto(ed, "dbPrecioVta", 400000);
    // Codes the server answers nothing for are refused, not taken for the product or the
    // payment method found before; then the product is found again.
    EXPECT_EQ(typeInto(ed, "dbFormaPagId", "cre"), QString());
    reply("TInventar.getProductoXCodigo", Reply());
    reply("TInventar.getFormaPagoXCod", Reply());
    EXPECT_EQ(typeInto(ed, "dbProducto", "zz9"), QStringLiteral("El producto especificado no es válido"));
    EXPECT_EQ(typeInto(ed, "dbFormaPagId", "zz9"), QStringLiteral("La forma de pago especificada no es una forma de pago válida"));
    reply("TInventar.getProductoXCodigo",
          Reply().table("result", {"ProductoId:I", "NombreProd", "PrecioVta:C", "UnidadInv:S5", "UnidadAlt1:S5", "UnidadAlt2:S5"},
                        {{905, "HOSTING", 450000, "MES", "HOR", ""}}));
    reply("TInventar.getFormaPagoXCod", Reply().table("result", {"FormaPagId:I", "NombrePago"}, {{21, "CREDITO"}}));
    EXPECT_EQ(typeInto(ed, "dbProducto", "hos01"), QString());
    EXPECT_EQ(typeInto(ed, "dbFormaPagId", "cre"), QString());
    typeInto(ed, "dbPrecioVta", 400000);
    // Only the product box opens a pick list.
    ASSERT_TRUE(ed->pickLists());
    EXPECT_TRUE(ed->pickLists()->bindingOf(fd::find<QWidget>(ed, "dbProducto")));
    EXPECT_FALSE(ed->pickLists()->bindingOf(fd::find<QWidget>(ed, "dbFormaPagId")));
    reply("TInventar.ActualizarPlantillaProd",
          Reply()
              .table("result", kLineaCols, {linea(1, 3, "HOS01", 400000)})
              .table("Plantilla", kPlantillaCols, {plantilla(1, "MANT", 1900000)}));
    EXPECT_EQ(accept(ed), QString());
    EXPECT_EQ(savedRecord("TInventar.ActualizarPlantillaProd").value("CodigoProd"), QStringLiteral("HOS01"));
    const auto* done = request("TfrmBillingTemplatesProd");
    EXPECT_TRUE(done->resultObjects.contains(QStringLiteral("Producto")));
    EXPECT_TRUE(done->resultObjects.contains(QStringLiteral("Plantilla")));
}

} // namespace
