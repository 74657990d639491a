// The product editor's look-up combos: a typed code checked when left (its id and name
// kept, or the combo's message with the id cleared or kept as each combo does), nothing
// asked while the record loads, and the pick lists of each combo.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/formfoundation/catalog/PickListOpener.h"
#include "platform/widgets/LookupComboBox.h"

namespace pc {
namespace {

const QStringList kCheckMethods{"TInventar.getFamiliaXCodigo", "TInventar.getGrupoProdXCod",
                                "TInventar.getTarifaImptoXCod", "TInventar.getClasificaProdXCodigo",
                                "TNomina.getRepsXNumero"};

class EditorLookups : public ProductCatalogFixture {
protected:
    TfrmBase* openEditor(const QStringList& lines = {"Operacion=1", "MODULO=", "ProductoId=57"})
    {
        reply("TInventar.getProductoParam", productoParam(registro(), {precio(1, -1, 1000)},
                                                          {"N", "MARCA", "LINEA", "TALLA", "", "", "P"}));
        return open(QStringLiteral("TfrmProductCatalogEdit"), lines);
    }
    static QString field(TfrmBase* f, const QString& name)
    {
        return f->findChild<TClientDataSet*>(QStringLiteral("tbProducto"))->FieldByName(name)->AsString();
    }
    static PickListOpener* picks(TfrmBase* f) { return f->findChild<PickListOpener*>(QStringLiteral("pickListOpener")); }
    int checksAsked() const
    {
        int n = 0;
        for (const QString& m : kCheckMethods)
            n += int(calls(m).size());
        return n;
    }
};

TEST_F(EditorLookups, ACodeTypedIsCheckedWhenLeftAndKeepsTheIdAndNameFound)
{
    struct Case {
        const char* combo;
        const char* text;
        const char* method;
        QStringList sent;
        QStringList columns;
        QVariantList row;
        QVariantMap kept;   // record field -> value after the check
    };
    const Case cases[] = {
        {"dbCodigoTar", "IVA5", "TInventar.getTarifaImptoXCod", {"CodigoTar=IVA5"},
         {"TarifaId:I", "CodigoTar:S10", "NombreTarf"}, {7, "IVA5", "IVA 5 %"},
         {{"TarifaIva", "7"}, {"NombreTarf", "IVA 5 %"}}},
        {"dbCodigoTarCon", "CON8", "TInventar.getTarifaImptoXCod", {"CodigoTar=CON8"},
         {"TarifaId:I", "CodigoTar:S10", "NombreTarf", "TipoImpto:I"}, {8, "CON8", "CONSUMO 8 %", 6},
         {{"TarifaConId", "8"}, {"NombreTarfCon", "CONSUMO 8 %"}}},
        {"dbCodigoFam", "F02", "TInventar.getFamiliaXCodigo", {"CodigoFam=F02"},
         {"FamiliaId:I", "CodigoFam:S10", "NombreFam"}, {14, "F02", "DROGAS"},
         {{"FamiliaId", "14"}, {"NombreFam", "DROGAS"}}},
        {"dbCodigoGrp", "G09", "TInventar.getGrupoProdXCod", {"CodigoGrp=G09"},
         {"GrupoId:I", "CodigoGrp:S10", "NombreGrp", "NivelGrupo:S1"}, {9, "G09", "TABLETAS", "D"},
         {{"GrupoId", "9"}, {"NombreGrp", "TABLETAS"}}},
        {"dbCodigoCAlt3", "0104", "TInventar.getClasificaProdXCodigo", {"CodClasif=3", "CodigoAlt=0104"},
         {"CodigoClas:S10", "CodigoAlt:S10", "NombreClas"}, {"77", "0104", "TALLA M"},
         {{"CodigoClas3", "77"}, {"NombreClas3", "TALLA M"}}},
    };
    TfrmBase* f = openEditor();
    ASSERT_TRUE(f);
    // The loaded record starts no check.
    EXPECT_EQ(checksAsked(), 0);
    for (const Case& c : cases) {
        reply(QLatin1String(c.method), Reply().table("result", c.columns, {c.row}));
        EXPECT_EQ(enter(f, QLatin1String(c.combo), QLatin1String(c.text)), QString()) << c.combo;
        EXPECT_EQ(lastParams(QLatin1String(c.method)), c.sent) << c.combo;
        for (auto it = c.kept.cbegin(); it != c.kept.cend(); ++it)
            EXPECT_EQ(field(f, it.key()), it.value().toString()) << c.combo << " " << it.key().toStdString();
    }
    // The name shows beside its combo.
    EXPECT_EQ(find<QLabel>(f, "dbNombreTarfCon")->text(), QStringLiteral("CONSUMO 8 %"));
}

TEST_F(EditorLookups, AnUnknownCodeIsRefusedWithItsComboMessageAndTheIdClearedOrKept)
{
    const QString tarifa = QString::fromUtf8("La tarifa de Impuesto especificada no es una tarifa válida");
    struct Case {
        const char* combo;
        const char* text;
        const char* method;
        QStringList columns;
        QList<QVariantList> rows;
        QString message;
        const char* idField;
        const char* idAfter;   // "" for a cleared classification code
    };
    const Case cases[] = {
        {"dbCodigoTar", "IVA99", "TInventar.getTarifaImptoXCod", {"TarifaId:I", "NombreTarf"}, {}, tarifa, "TarifaIva", "0"},
        {"dbCodigoTarCon", "IVA19", "TInventar.getTarifaImptoXCod", {"TarifaId:I", "NombreTarf", "TipoImpto:I"},
         {{2, "IVA 19 %", 1}}, QString::fromUtf8("La tarifa especificada no corresponde al tipo de impuesto"),
         "TarifaConId", "0"},
        {"dbCodigoFam", "F99", "TInventar.getFamiliaXCodigo", {"FamiliaId:I", "NombreFam"}, {},
         QString::fromUtf8("El código de Familia especificado no corresponde a una Familia válida"), "FamiliaId", "0"},
        {"dbCodigoGrp", "G99", "TInventar.getGrupoProdXCod", {"GrupoId:I", "NombreGrp", "NivelGrupo:S1"}, {},
         QString::fromUtf8("El grupo de productos especificado no es un grupo válido"), "GrupoId", "4"},
        {"dbCodigoGrp", "G00", "TInventar.getGrupoProdXCod", {"GrupoId:I", "NombreGrp", "NivelGrupo:S1"},
         {{1, "GENERAL", "T"}},
         QString::fromUtf8("El grupo seleccionado no permite asociar productos. Confirme que el grupo de productos sea "
                           "un grupo de detalle"),
         "GrupoId", "4"},
        {"dbCodigoCAlt1", "ZZ", "TInventar.getClasificaProdXCodigo", {"CodigoClas:S10", "NombreClas"}, {},
         QString::fromUtf8("El valor especificado no es un valor válido"), "CodigoClas1", ""},
    };
    for (const Case& c : cases) {
        reply("TInventar.getProductoParam",
              productoParam(fd::withValues(registro(), {{"TarifaConId", 5}, {"CodigoClas1", "11"}}), {precio(1, -1, 1000)}));
        auto* f = open(QStringLiteral("TfrmProductCatalogEdit"), {"Operacion=1", "MODULO=", "ProductoId=57"});
        ASSERT_TRUE(f);
        reply(QLatin1String(c.method), Reply().table("result", c.columns, c.rows));
        EXPECT_EQ(enter(f, QLatin1String(c.combo), QLatin1String(c.text)), c.message) << c.combo;
        EXPECT_EQ(field(f, QLatin1String(c.idField)), QLatin1String(c.idAfter)) << c.combo;
        // The code typed stays in the record, and the save checks it again.
        EXPECT_EQ(field(f, QLatin1String(c.combo).mid(2)), QLatin1String(c.text)) << c.combo;
        const auto before = calls(QLatin1String(c.method)).size();
        fd::clickButton(f, QStringLiteral("btAceptar"));
        EXPECT_EQ(calls(QLatin1String(c.method)).size(), before + 1) << c.combo;
        EXPECT_TRUE(calls("TInventar.ActualizarProducto").isEmpty()) << c.combo;
        EXPECT_EQ(messages.entries().back().text, c.message) << c.combo;
        f->Close(mrCancel);
    }
}

TEST_F(EditorLookups, AnEmptiedRateOrClassificationTakesItsIdAndNameWithoutAskingAndAnEmptiedFamilyKeepsIt)
{
    reply("TInventar.getProductoParam",
          productoParam(fd::withValues(registro(), {{"CodigoTarBua", "BUA1"}, {"TarifaBuaId", 6}, {"NombreTarfBua", "BUA 10"},
                                                    {"CodigoTarCon", "CON8"}, {"TarifaConId", 8}, {"NombreTarfCon", "CONSUMO 8 %"},
                                                    {"CodigoCAlt1", "0104"}, {"CodigoClas1", "77"}, {"NombreClas1", "TALLA M"}}),
                        {precio(1, -1, 1000)}));
    auto* f = open(QStringLiteral("TfrmProductCatalogEdit"), {"Operacion=1", "MODULO=", "ProductoId=57"});
    ASSERT_TRUE(f);
    const struct {
        const char* combo;
        QVariantMap after;   // record field -> value once the combo is emptied
        const char* label;   // the name shown beside it
    } cases[] = {
        {"dbCodigoTarBua", {{"TarifaBuaId", "0"}, {"NombreTarfBua", ""}}, "dbNombreTarfBua"},
        {"dbCodigoTarCon", {{"TarifaConId", "0"}, {"NombreTarfCon", ""}}, "dbNombreTarfCon"},
        {"dbCodigoCAlt1", {{"CodigoClas1", ""}, {"NombreClas1", ""}}, "dbNombreClas1"},
        // The family is required: the save stops an empty one, and its id stays.
        {"dbCodigoFam", {{"FamiliaId", "3"}}, nullptr},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(enter(f, QLatin1String(c.combo), QString()), QString()) << c.combo;
        for (auto it = c.after.cbegin(); it != c.after.cend(); ++it)
            EXPECT_EQ(field(f, it.key()), it.value().toString()) << c.combo << " " << it.key().toStdString();
        if (c.label)
            EXPECT_EQ(find<QLabel>(f, c.label)->text(), QString()) << c.combo;
    }
    EXPECT_EQ(checksAsked(), 0);
    // The emptied classification still asks its own tree for the next code.
    reply("TInventar.getClasificaProdXCodigo",
          Reply().table("result", {"CodigoClas:S10", "NombreClas"}, {{"78", "TALLA L"}}));
    EXPECT_EQ(enter(f, QStringLiteral("dbCodigoCAlt1"), QStringLiteral("0105")), QString());
    EXPECT_EQ(lastParams("TInventar.getClasificaProdXCodigo"), (QStringList{"CodClasif=1", "CodigoAlt=0105"}));
    EXPECT_EQ(field(f, QStringLiteral("NombreClas1")), QStringLiteral("TALLA L"));
}

TEST_F(EditorLookups, EachComboPicksFromItsCatalogueAndTheCodeIsCheckedWhenLeft)
{
    const struct {
        const char* combo;
        const char* cls;
        QStringList lines;
    } cases[] = {
        {"dbCodigoFam", "TfrmInventorySettingsFaml", {"RETURN=SI"}},
        {"dbCodigoGrp", "TfrmInventorySettingsGrup", {"RETURN=SI"}},
        {"dbCodigoCAlt3", "TfrmInventorySettingsClas", {"RETURN=SI", "CodClasif=3"}},
        {"dbCodigoTar", "TfrmInventorySettingsTImp", {"RETURN=SI", "OpcionId=IVA"}},
        {"dbCodigoTarCon", "TfrmInventorySettingsTImp", {"RETURN=SI", "OpcionId=CON"}},
        {"dbCodigoTarBua", "TfrmInventorySettingsTImp", {"RETURN=SI", "OpcionId=BUA"}},
        {"dbCodigoTarCui", "TfrmInventorySettingsTImp", {"RETURN=SI", "OpcionId=CUI"}},
    };
    for (const char* cls : {"TfrmInventorySettingsFaml", "TfrmInventorySettingsGrup", "TfrmInventorySettingsClas",
                            "TfrmInventorySettingsTImp"}) {
        picklists::installDouble(QLatin1String(cls));
        picklists::script(QLatin1String(cls), {QStringLiteral("result=0104")});
    }
    TfrmBase* f = openEditor();
    ASSERT_TRUE(f);
    for (const auto& c : cases) {
        auto* combo = find<LookupComboBox>(f, QLatin1String(c.combo));
        const auto before = picklists::openings(QLatin1String(c.cls)).size();
        ASSERT_TRUE(picks(f)->open(combo)) << c.combo;
        ASSERT_EQ(picklists::openings(QLatin1String(c.cls)).size(), before + 1) << c.combo;
        EXPECT_EQ(picklists::openings(QLatin1String(c.cls)).last(), c.lines) << c.combo;
        EXPECT_EQ(field(f, QLatin1String(c.combo).mid(2)), QStringLiteral("0104")) << c.combo;
        EXPECT_TRUE(combo->Modified()) << c.combo;
    }
    // Left, the picked classification is looked up in its tree.
    reply("TInventar.getClasificaProdXCodigo",
          Reply().table("result", {"CodigoClas:S10", "NombreClas"}, {{"77", "TALLA M"}}));
    find<LookupComboBox>(f, "dbCodigoCAlt3")->postEditValue();
    EXPECT_EQ(lastParams("TInventar.getClasificaProdXCodigo"), (QStringList{"CodClasif=3", "CodigoAlt=0104"}));
    EXPECT_EQ(field(f, QStringLiteral("NombreClas3")), QStringLiteral("TALLA M"));

    // A pick list closed without a choice changes nothing; the REPS service has no list.
    picklists::script(QStringLiteral("TfrmInventorySettingsFaml"), {});
    enter(f, QStringLiteral("dbCodigoFam"), QString());
    picks(f)->open(find<LookupComboBox>(f, "dbCodigoFam"));
    EXPECT_EQ(field(f, QStringLiteral("CodigoFam")), QString());
    const auto openings = picklists::openings(QStringLiteral("TfrmInventorySettingsFaml")).size();
    EXPECT_FALSE(picks(f)->bindingOf(find<LookupComboBox>(f, "dbCodigoSvr"))->cls.size());
    picks(f)->open(find<LookupComboBox>(f, "dbCodigoSvr"));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmInventorySettingsFaml")).size(), openings);
}

// A reply without the product's row refuses to modify, delete or copy it, instead of an
// editor bound to no product; a new product does not need one.
TEST_F(EditorLookups, AnExistingProductWhoseRowDoesNotComeIsRefused)
{
    const struct {
        const char* operacion;
        const char* refused;   // "" = the editor opens
    } cases[] = {{"Operacion=1", "El servidor no devolvió el producto 57."},
                 {"Operacion=2", "El servidor no devolvió el producto 57."},
                 {"Operacion=3", "El servidor no devolvió el producto 57."}};
    for (const auto& c : cases) {
        reply("TInventar.getProductoParam",
              Reply().table("Precios", kPrecioCols, {precio(1, -1, 1000)}).table("Empresa", kEmpresaCols, {empresa()}));
        QString refused;
        TfrmBase* f = nullptr;
        try {
            f = open(QStringLiteral("TfrmProductCatalogEdit"), {QLatin1String(c.operacion), "MODULO=", "ProductoId=57"});
        } catch (const std::exception& e) {
            refused = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(refused, QString::fromUtf8(c.refused)) << c.operacion;
        if (f)
            f->Close(mrCancel);
    }
}

} // namespace
} // namespace pc
