// The two product search dialogs on their own: the seed a list hands over, the look-up
// boxes keeping the id they matched (and what an emptied box keeps), the result lines.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QApplication>
#include <QLabel>

namespace pc {
namespace {

class SearchDialogs : public ProductCatalogFixture {
protected:
    // Made as its list makes it, handed a seed, then shown.
    TfrmBase* make(const QString& cls, const QStringList& lines, const QString& seed, QStringList& results)
    {
        StringList params(lines);
        TfrmBase* f = shell->createForm(kLibrary, cls, &params,
                                        [&results](QObject*, StringList& r) { results = r.toStringList(); }, nullptr);
        if (f && !seed.isEmpty())
            f->AddResultParam(QStringLiteral("Text"), seed);
        if (f)
            fd::show(f);
        return f;
    }
    // The code typed into a look-up box and the box left: the refusal, "" when accepted.
    static QString typed(LookupComboBox* box, const QString& code)
    {
        box->setEditValue(code);
        box->setEditModified(true);
        try {
            box->postEditValue();
        } catch (const AppError& e) {
            return e.message();
        }
        return QString();
    }
};

TEST_F(SearchDialogs, TheListsSearchKeepsTheIdsItsBoxesMatched)
{
    reply("TInventar.getFamiliaXCodigo", Reply().table("result", {"FamiliaId:I", "NombreFam"}, {{14, "ASEO"}}));
    reply("TInventar.getGrupoProdXCod", Reply().table("result", {"GrupoId:I", "NombreGrp"}, {}));
    reply("TContable.getTerceroXNit", Reply().table("result", {"TerceroId:I", "NombreTerc"}, {{31, "DROGUERIA"}}));
    QStringList results;
    TfrmBase* f = make("TfrmProductCatalogFind", {"MODULO=SALUD"}, "A", results);
    ASSERT_TRUE(f);
    auto* nombre = fd::find<TextEdit>(f, "edNombre1");
    EXPECT_EQ(nombre->text(), QStringLiteral("A"));
    EXPECT_EQ(nombre->window()->focusWidget(), nombre);
    EXPECT_TRUE(f->Results().toStringList().isEmpty());
    EXPECT_EQ(fd::find<ImageComboBox>(f, "cbEstado")->currentText(), QStringLiteral("Todos los Productos"));

    auto* familia = fd::find<LookupComboBox>(f, "dbFamilia");
    auto* grupo = fd::find<LookupComboBox>(f, "dbGrupoId");
    auto* tercero = fd::find<LookupComboBox>(f, "edTerceroId");
    EXPECT_EQ(typed(familia, "F01"), QString());
    EXPECT_EQ(familia->Tag(), 14);
    EXPECT_EQ(fd::find<QLabel>(f, "lbNombreFam")->text(), QStringLiteral("ASEO"));
    EXPECT_EQ(typed(grupo, "G9"), QStringLiteral("El grupo de productos especificado no es un grupo válido"));
    EXPECT_EQ(lastParams("TInventar.getGrupoProdXCod"), QStringList{"CodigoGrp=G9"});
    EXPECT_EQ(typed(grupo, ""), QString());
    EXPECT_EQ(typed(tercero, "900123"), QString());
    EXPECT_EQ(tercero->Tag(), 31);
    // Emptied boxes search by nothing; the family's name stays, the supplier's goes.
    EXPECT_EQ(typed(familia, ""), QString());
    EXPECT_EQ(familia->Tag(), 0);
    EXPECT_EQ(fd::find<QLabel>(f, "lbNombreFam")->text(), QStringLiteral("ASEO"));
    EXPECT_EQ(typed(tercero, ""), QString());
    EXPECT_EQ(tercero->Tag(), 0);
    EXPECT_TRUE(fd::find<QLabel>(f, "lbNombreTerc")->text().isEmpty());

    EXPECT_EQ(typed(tercero, "900123"), QString());
    fd::find<TextEdit>(f, "edCodigo")->setText(QStringLiteral("p5"));
    fd::find<ImageComboBox>(f, "dbTipoRegId")->setItemIndex(1);
    fd::find<ImageComboBox>(f, "cbEstado")->setItemIndex(1);
    // A worked-out count asks for the whole rows its box shows.
    auto* registros = fd::find<CalcEdit>(f, "edRegistros");
    registros->setValue(49.6);
    EXPECT_EQ(registros->text(), QStringLiteral("50"));
    fd::clickButton(f, "btAceptar");
    fd::processEvents();
    EXPECT_EQ(results, (QStringList{"CODIGOPROD=P5", "NOMBRE1=A", "FAMILIAID=0", "GRUPOID=0", "REGISTROS=50",
                                    "PROVEEDOR=31", "ESTADO=AC", "TIPOREGID=M"}));
}

TEST_F(SearchDialogs, OutsideTheHealthVariantTheRecordTypeIsNeverACriterion)
{
    QStringList results;
    TfrmBase* f = make("TfrmProductCatalogFind", {"MODULO="}, QString(), results);
    ASSERT_TRUE(f);
    auto* tipo = fd::find<ImageComboBox>(f, "dbTipoRegId");
    EXPECT_FALSE(tipo->isVisible());
    tipo->setItemIndex(2);
    fd::clickButton(f, "btAceptar");
    fd::processEvents();
    EXPECT_EQ(results, (QStringList{"CODIGOPROD=", "NOMBRE1=", "FAMILIAID=0", "GRUPOID=0", "REGISTROS=0", "PROVEEDOR=0"}));
}

TEST_F(SearchDialogs, TheStoreSearchAsksForTheCataloguesProduct)
{
    reply("TInventar.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {}));
    QStringList results;
    TfrmBase* f = make("TfrmProductCatalogSFnd", {}, "CREMA", results);
    ASSERT_TRUE(f);
    EXPECT_EQ(fd::find<TextEdit>(f, "edNombreProd")->text(), QStringLiteral("CREMA"));
    auto* producto = fd::find<LookupComboBox>(f, "edProductoId");
    EXPECT_EQ(typed(producto, "P99"), QString::fromUtf8("El producto especificado no es un producto válido"));
    reply("TInventar.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {{57, "JABON"}}));
    EXPECT_EQ(typed(producto, "P57"), QString());
    EXPECT_EQ(lastParams("TInventar.getProductoXCodigo"), QStringList{"CodigoProd=P57"});
    EXPECT_EQ(fd::find<QLabel>(f, "lbNombreProd")->text(), QStringLiteral("JABON"));
    fd::find<TextEdit>(f, "edSKU")->setText(QStringLiteral("sku-1"));
    fd::find<CalcEdit>(f, "edRegistros")->setValue(9.5);
    fd::clickButton(f, "btAceptar");
    fd::processEvents();
    EXPECT_EQ(results, (QStringList{"SKUID=SKU-1", "PRODUCTOID=57", "NOMBREPROD=CREMA", "REGISTROS=10"}));
}

} // namespace
} // namespace pc
