// A product's variables: the list in its order with the data types by name, the lines
// its editor opens with and the saved variable merged without a reload, the record
// actions withheld without the modify right, the copy in the layout the paste reads
// (several lines of values inside their variable's line) and the paste read back.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ToolBar.h"

#include <QVBoxLayout>

namespace pc {
namespace {

const QStringList kVarListCols{"ProductoId:I", "VariableId:I", "CodigoVar:S20", "NombreVar", "Titulo", "GrupoVar",
                           "OrdenId:I",    "Unidad:S10",   "TipoDato:S1",   "Valores:M", "IndValor:S1", "Referencia:M"};

QByteArray variablesReply(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result", kVarListCols, rows)
        .table("Producto", {"ProductoId:I", "CodigoProd:S15", "NombreProd"}, {{55, "LAB01", "CUADRO HEMATICO"}});
}

const QList<QVariantList> kTresVariables{
    {55, 9, "HB", "HEMOGLOBINA", "Hemoglobina", "SERIE ROJA", 2, "g/dL", "N", "", "S", "12 a 16"},
    {55, 3, "ASP", "ASPECTO", "Aspecto", "", 1, "", "L", "CLARO\r\nTURBIO", "N", ""},
    {55, 7, "OBS", "OBSERVACION", "Observación", "", 2, "", "M", "", "N", ""}};

class VariableList : public ProductCatalogFixture {
protected:
    void SetUp() override
    {
        ProductCatalogFixture::SetUp();
        ClipboardService::setInstance(&clipboard);
        reply("TInventar.getVariablesArticuloCab", variablesReply(kTresVariables));
        reply("TInventar.getVariableArticulo", Reply().table("result", kVarListCols, {kTresVariables[2]}));
        reply("TInventar.ActualizarVariableArticulo",
              Reply().table("result", kVarListCols,
                            {{55, 7, "OBS", "OBSERVACIONES", "Observación", "", 2, "", "M", "", "N", ""}}));
    }
    void TearDown() override
    {
        ClipboardService::setInstance(nullptr);
        ProductCatalogFixture::TearDown();
    }
    CatalogListForm* openVariables()
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProductCatalogVarb"), {"ProductoId=55"}));
    }

    MemoryClipboardService clipboard;
};

TEST_F(VariableList, TheVariablesShowInTheirOrderUnderTheProduct)
{
    CatalogListForm* list = openVariables();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Variables Producto"));
    EXPECT_EQ(lastParams("TInventar.getVariablesArticuloCab"), QStringList{"ProductoId=55"});
    EXPECT_EQ(list->headerValue(0)->text(), QStringLiteral("LAB01"));
    EXPECT_EQ(list->headerValue(1)->text(), QStringLiteral("CUADRO HEMATICO"));
    // The product's header, then the bar, then the rows.
    auto* box = qobject_cast<QVBoxLayout*>(list->layout());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->indexOf(list->tbMenu), box->indexOf(list->pnHeader) + 1);
    EXPECT_LT(box->indexOf(list->tbMenu), box->indexOf(list->tvDatos));
    // By order, then id.
    EXPECT_EQ(column(*list, "CodigoVar"), (QStringList{"ASP", "OBS", "HB"}));
    for (const auto& [codigo, tipo] : {std::pair{"ASP", "Lista de Valores"}, std::pair{"HB", "Numérico"}}) {
        ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("CodigoVar"), QString::fromUtf8(codigo)));
        EXPECT_EQ(list->tvDatos->cellText(list->tbDatos()->RecNo() - 1,
                                          list->tvDatos->columnByField(QStringLiteral("TipoDato"))),
                  QString::fromUtf8(tipo));
    }
}

TEST_F(VariableList, TheEditorOpensOnTheFocusedVariableAndItsSavedRowIsMergedWithoutAReload)
{
    CatalogListForm* list = openVariables();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 1);
    const int loads = calls("TInventar.getVariablesArticuloCab").size();
    onModal(QStringLiteral("TfrmProductCatalogVarE"), [](TfrmBase& f) {
        dynamic_cast<CatalogEditorForm&>(f).btAceptarClick();
    });
    ASSERT_TRUE(run(list, QStringLiteral("acEditar")));
    EXPECT_EQ(params(QStringLiteral("TfrmProductCatalogVarE")),
              (QStringList{"Operacion=1", "ProductoId=55", "VariableId=7"}));
    EXPECT_EQ(column(*list, "NombreVar"), (QStringList{"ASPECTO", "OBSERVACIONES", "HEMOGLOBINA"}));
    EXPECT_EQ(calls("TInventar.getVariablesArticuloCab").size(), loads);

    reply("TInventar.getVariablesArticuloCab", variablesReply({}));
    list = openVariables();
    ASSERT_TRUE(list);
    EXPECT_FALSE(enabled(*list, "acEditar"));
    onModal(QStringLiteral("TfrmProductCatalogVarE"), [](TfrmBase& f) { f.Close(mrCancel); });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_EQ(params(QStringLiteral("TfrmProductCatalogVarE")),
              (QStringList{"Operacion=0", "ProductoId=55", "VariableId=0"}));
}

TEST_F(VariableList, WithoutTheModifyRightOnlyViewingCopyingAndPastingRemain)
{
    freshSession(QStringLiteral("varsinmod"));
    permisos(QStringLiteral("RUN=S"));
    CatalogListForm* list = openVariables();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 0);
    clipboard.setText(QStringLiteral("X"));
    for (const char* name : {"acNuevo", "acEditar", "acEliminar"})
        EXPECT_FALSE(enabled(*list, name)) << name;
    for (const char* name : {"acPegarP", "acPegar", "acExcel"})
        EXPECT_TRUE(enabled(*list, name)) << name;
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("PRODUCTCATALOG.BPL")));
}

TEST_F(VariableList, TheCopyKeepsSeveralLinesOfValuesInsideTheirVariableAndAPasteIsReadBack)
{
    CatalogListForm* list = openVariables();
    ASSERT_TRUE(list);
    ASSERT_TRUE(run(list, QStringLiteral("acPegarP")));
    EXPECT_EQ(clipboard.text(), QStringLiteral("CODIGO\tNOMBRE\tGRUPO\tTITULO\tUNIDAD\tTIPO\tVALORES\r\n"
                                               "ASP\tASPECTO\t\tAspecto\t\tL\tCLARO\r\nTURBIO\r\n"
                                               "OBS\tOBSERVACION\t\tObservación\t\tM\t\r\n"
                                               "HB\tHEMOGLOBINA\tSERIE ROJA\tHemoglobina\tg/dL\tN\t\r\n"));

    StandInReply loaded = StandInReply::object(
        Reply()
            .table("result", kVarListCols, {{55, 12, "PLT", "PLAQUETAS", "Plaquetas", "", 3, "", "N", "", "N", ""}})
            .table("Errados", {"CodigoProd:S15", "NombreProd", "msgError"}, {}));
    loaded.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on("TInventar.cargarVariables", loaded);
    QList<QVariantList> ahora = kTresVariables;
    ahora << QVariantList{55, 12, "PLT", "PLAQUETAS", "Plaquetas", "", 3, "", "N", "", "N", ""};
    reply("TInventar.getVariablesArticuloCab", variablesReply(ahora));
    ASSERT_TRUE(run(list, QStringLiteral("acPegar")));
    EXPECT_EQ(lastParams("TInventar.cargarVariables"), QStringList{"ProductoId=55"});
    EXPECT_EQ(column(*list, "CodigoVar"), (QStringList{"ASP", "OBS", "HB", "PLT"}));
}

} // namespace
} // namespace pc
