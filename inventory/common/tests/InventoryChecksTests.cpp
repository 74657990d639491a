// The inventory look-up checks: the call, the refusal of an unknown code with the
// inventory texts, and the id kept in the combo's Tag.
#include "inventory/common/InventoryChecks.h"
#include "testing/formdriver/CodeCheckBench.h"

#include <gtest/gtest.h>

namespace {

using formdriver::CodeCheckBench;
using formdriver::Reply;

TEST(InventoryChecks, UnknownCodesRefusedAndKnownOnesKeepTheirId)
{
    struct Case {
        const char* name;
        CodeCheck check;
        const char* classMethod;
        const char* param;
        QStringList columns;
        QVariantList row;   // the row found
        QString refusal;
    };
    const Case cases[] = {
        {"family", familyCheck(QStringLiteral("dbCodigo")), "TInventar.getFamiliaXCodigo", "CodigoFam",
         {"FamiliaId:I", "CodigoFam:S10", "NombreFam"}, {14, "F01", "ASEO"},
         QString::fromUtf8("El código de Familia especificado no corresponde a una Familia válida")},
        {"group", productGroupCheck(QStringLiteral("dbCodigo")), "TInventar.getGrupoProdXCod", "CodigoGrp",
         {"GrupoId:I", "CodigoGrp:S10", "NombreGrp"}, {3, "G03", "MEDICAMENTOS"},
         QString::fromUtf8("El grupo de productos especificado no es un grupo válido")},
        {"product", catalogProductCheck(QStringLiteral("dbCodigo")), "TInventar.getProductoXCodigo", "CodigoProd",
         {"ProductoId:I", "CodigoProd:S15", "NombreProd"}, {57, "P57", "JABON"},
         QString::fromUtf8("El producto especificado no es un producto válido")},
        {"warehouse", warehouseCheck(QStringLiteral("dbCodigo")), "TInventar.getBodegaXCod", "CodigoBod",
         {"BodegaId:I", "CodigoBod:S10", "NombreBod"}, {5, "B05", "FARMACIA"},
         QString::fromUtf8("El código de bodega especificado no es una bodega válida")},
        {"transaction", transactionCheck(QStringLiteral("dbCodigo")), "TInventar.getMotivoXCod", "CodigoMot",
         {"MotivoId:I", "CodigoMot:S10", "NombreMot"}, {21, "M21", "TRASLADO"},
         QString::fromUtf8("La transacción de inventario especificado no es una transacción válida")},
        {"tax rate", taxRateCheck(QStringLiteral("dbCodigo"), 6), "TInventar.getTarifaImptoXCod", "CodigoTar",
         {"TarifaId:I", "CodigoTar:S10", "NombreTarf"}, {8, "CON8", "CONSUMO 8 %"},
         QString::fromUtf8("La tarifa de Impuesto especificada no es una tarifa válida")},
        {"transfer type", transferTypeCheck(QStringLiteral("dbCodigo")), "TInventar.getTipoTrasladoXCod", "CodigoTra",
         {"TipoTraId:I", "CodigoTra:S10", "NombreTTra"}, {4, "T4", "ENTRE SEDES"},
         QString::fromUtf8("El Tipo de Traslado especificado no es un tipo de traslado válido")},
    };
    CodeCheckBench b;
    for (const Case& c : cases) {
        bool asked = false;
        EXPECT_EQ(b.run(c.check, c.classMethod, Reply().table("result", c.columns, {}), "X1", &asked), c.refusal)
            << c.name;
        EXPECT_TRUE(asked) << c.name;
        EXPECT_EQ(b.server.lastRequest().paramLines(), QStringList{QString::fromLatin1(c.param) + "=X1"}) << c.name;
        EXPECT_EQ(b.combo.Tag(), 0) << c.name;
        EXPECT_EQ(b.run(c.check, c.classMethod, Reply().table("result", c.columns, {c.row}), "X1"), QString()) << c.name;
        EXPECT_EQ(b.combo.Tag(), c.row.first().toInt()) << c.name;
    }
}

// The classification's number rides on the combo's Tag, before the code typed.
TEST(InventoryChecks, AClassificationCodeIsLookedUpInTheTreeOfTheCombo)
{
    const QStringList columns{"CodigoClas:S20", "CodigoAlt:S20", "NombreClas"};
    CodeCheckBench b;
    const CodeCheck check = classificationCheck(QStringLiteral("dbCodigo"));
    const auto lookUp = [&](const QList<QVariantList>& rows) {
        b.server.clearReplies();
        b.server.on(QStringLiteral("TInventar.getClasificaProdXCodigo"), Reply().table("result", columns, rows));
        b.combo.setTag(3);
        return runCodeCheck(check, b.env, b.combo, QStringLiteral("MED"));
    };
    EXPECT_EQ(lookUp({}), QString::fromUtf8("El valor especificado no es un valor válido"));
    EXPECT_EQ(b.server.lastRequest().paramLines(), (QStringList{"CodClasif=3", "CodigoAlt=MED"}));
    EXPECT_EQ(lookUp({{"7", "MED", "MEDICAMENTOS"}}), QString());
    EXPECT_EQ(b.combo.Tag(), 3);
}

// The rate's code is asked without its type: a reply that names the type refuses a rate
// of another type; one that does not is taken as the server gives it.
TEST(InventoryChecks, ATaxRateOfAnotherTypeIsRefusedWhenTheReplyTellsItsType)
{
    const QString otro = QString::fromUtf8("La tarifa especificada no corresponde al tipo de impuesto");
    const struct {
        QStringList columns;
        QVariantList row;
        int tipo;   // the combo's type
        QString refusal;
    } cases[] = {
        {{"TarifaId:I", "NombreTarf", "TipoImpto:I"}, {2, "IVA 19 %", 1}, 6, otro},
        {{"TarifaId:I", "NombreTarf", "TipoImpto:I"}, {8, "CONSUMO 8 %", 6}, 6, QString()},
        {{"TarifaId:I", "NombreTarf", "TipoImpto:I"}, {2, "IVA 19 %", 1}, 0, QString()},
        {{"TarifaId:I", "NombreTarf"}, {2, "IVA 19 %"}, 6, QString()},
    };
    CodeCheckBench b;
    for (const auto& c : cases) {
        EXPECT_EQ(b.run(taxRateCheck(QStringLiteral("dbCodigo"), c.tipo), "TInventar.getTarifaImptoXCod",
                        Reply().table("result", c.columns, {c.row}), "IVA19"),
                  c.refusal)
            << c.tipo << " " << c.columns.size();
        EXPECT_EQ(b.combo.Tag(), c.refusal.isEmpty() ? c.row.first().toInt() : 0);
    }
}

} // namespace
