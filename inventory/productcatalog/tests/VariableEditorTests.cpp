// The editor of a product's variable with its working copy of reference ranges, as the
// variable list opens it: a new variable's defaults and the values memo by data type, the
// ranges of the current variable carried into a new one, a range added, changed or
// removed only in the copy until the variable is saved in one call, the required values,
// a delete, and the read-only editor without the modify right.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include <QCheckBox>
#include <QPushButton>

namespace pc {
namespace {

const QStringList kVarCols{"ProductoId:I", "VariableId:I", "CodigoVar:S20", "NombreVar", "Titulo", "GrupoVar",
                           "OrdenId:I",    "Unidad:S10",   "TipoDato:S1",   "Valores:M", "IndValor:S1", "Referencia:M"};
const QStringList kRefCols{"SexoMF:S1", "EdadIni:F", "EdadFin:F", "LimiteInf:F", "LimiteSup:F", "Referencia:M"};

class VariableEditorTest : public ProductCatalogFixture {
protected:
    void SetUp() override
    {
        ProductCatalogFixture::SetUp();
        reply("TInventar.getVariableArticulo",
              Reply()
                  .table("result", kVarCols,
                         {{55, 7, "GLU", "GLUCOSA", "Glucosa", "QUIMICA", 1, "mg/dL", "N", "", "S", "En ayunas"}})
                  .table("Referencia", kRefCols,
                         {{"A", 0.0, 17.0, 60.0, 100.0, "Niños"}, {"A", 18.0, 120.0, 70.0, 110.0, "Adultos"}}));
        reply("TInventar.ActualizarVariableArticulo",
              Reply().table("result", kVarCols,
                            {{55, 9, "HB", "HEMOGLOBINA", "Hemoglobina", "", 2, "g/dL", "N", "", "N", ""}}));
    }

    // Opens the editor with the operation on variable 7 of product 55; fn runs while it is
    // open. The result lines it handed back.
    QStringList editor(int AOperacion, std::function<void(CatalogEditorForm&)> fn)
    {
        onModal(QStringLiteral("TfrmProductCatalogVarE"),
                [fn = std::move(fn)](TfrmBase& f) { fn(dynamic_cast<CatalogEditorForm&>(f)); });
        StringList lines;
        lines.add(QStringLiteral("Operacion=%1").arg(AOperacion));
        lines.add(QStringLiteral("ProductoId=55"));
        lines.add(QStringLiteral("VariableId=7"));
        QStringList results;
        TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmProductCatalogVarE"), &lines,
                                           [&results](QObject*, StringList& r) {
                                               for (int i = 0; i < r.count(); ++i)
                                                   results << r[i];
                                           },
                                           nullptr);
        if (form)
            form->showModal();
        return results;
    }
    // Runs the reference editor of the tag (0 new, 1 change, 2 remove) on the focused range.
    void range(CatalogEditorForm& f, const char* AAction, std::function<void(CatalogEditorForm&)> fn)
    {
        onModal(QStringLiteral("TfrmProductCatalogRefr"),
                [fn = std::move(fn)](TfrmBase& r) { fn(dynamic_cast<CatalogEditorForm&>(r)); });
        ASSERT_TRUE(run(&f, QLatin1String(AAction)));
    }
    QStringList ranges(CatalogEditorForm& f) const
    {
        return catalog->column(f.dataset(QStringLiteral("tbRegistros")), QStringLiteral("Referencia"));
    }
    QList<QVariantMap> sentRanges() const
    {
        const QList<StandInRequest> all = calls(QStringLiteral("TInventar.ActualizarVariableArticulo"));
        return all.isEmpty() ? QList<QVariantMap>() : fd::tableRows(all.last().param(QStringLiteral("Referencia")));
    }
    static bool on(QObject* f, const char* name) { return find<QWidget>(f, QLatin1String(name))->isEnabled(); }
};

TEST_F(VariableEditorTest, ANewVariableTakesTheCurrentRangesAndOnlyListsAndFormulasTakeValues)
{
    QString tipo;
    bool indValor = true;
    QList<std::pair<int, bool>> memo;
    QStringList shown;
    const QStringList results = editor(0, [&](CatalogEditorForm& f) {
        auto* combo = find<ImageComboBox>(&f, "dbTipoDato");
        tipo = combo->currentText();
        indValor = find<QCheckBox>(&f, "dbIndValor")->isChecked();
        memo.append({-1, on(&f, "dbValores")});
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            memo.append({i, on(&f, "dbValores")});
        }
        combo->setCurrentIndex(2);
        shown = ranges(f);
        EXPECT_EQ(typeAndLeave(&f, "dbCodigoVar", "hb"), QString());
        EXPECT_EQ(typeAndLeave(&f, "dbNombreVar", "hemoglobina"), QString());
        EXPECT_EQ(typeAndLeave(&f, "dbTitulo", "Hemoglobina"), QString());
        f.btAceptarClick();
    });
    EXPECT_EQ(tipo, QStringLiteral("Numérico"));
    EXPECT_FALSE(indValor);
    // C, M, N, D, L, F: only L and F.
    EXPECT_EQ(memo, (QList<std::pair<int, bool>>{{-1, false}, {0, false}, {1, false}, {2, false}, {3, false},
                                                 {4, true}, {5, true}}));
    EXPECT_EQ(shown, (QStringList{"Niños", "Adultos"}));
    EXPECT_EQ(lastParams("TInventar.getVariableArticulo"), (QStringList{"ProductoId=55", "VariableId=7"}));
    const QVariantMap registro = savedRecord(QStringLiteral("TInventar.ActualizarVariableArticulo"));
    EXPECT_EQ(registro.value("ProductoId").toInt(), 55);
    EXPECT_EQ(registro.value("CodigoVar").toString(), "HB");
    EXPECT_EQ(registro.value("TipoDato").toString(), "N");
    EXPECT_EQ(registro.value("IndValor").toString(), "N");
    ASSERT_EQ(sentRanges().size(), 2);
    EXPECT_EQ(sentRanges()[1].value("Referencia").toString(), QStringLiteral("Adultos"));
    EXPECT_TRUE(lastParams("TInventar.ActualizarVariableArticulo").contains(QStringLiteral("Operacion=0")));
    EXPECT_TRUE(results.contains(QStringLiteral("Variable")));
    EXPECT_TRUE(results.contains(QStringLiteral("Operacion=0")));
}

TEST_F(VariableEditorTest, RangesChangeOnlyTheWorkingCopyUntilTheVariableIsSaved)
{
    QString caption;
    bool fieldOn = true;
    QStringList afterEdits;
    editor(1, [&](CatalogEditorForm& f) {
        range(f, "acNuevo", [](CatalogEditorForm& r) {
            find<ImageComboBox>(&r, "dbSexoMF")->setCurrentIndex(2);
            EXPECT_EQ(typeAndLeave(&r, "dbEdadIni", "50"), QString());
            EXPECT_EQ(typeAndLeave(&r, "dbReferencia", "Mujeres"), QString());
            r.btAceptarClick();
        });
        focusCell(find<GridView>(&f, "tvReferencia"), 0);
        range(f, "acEditar", [](CatalogEditorForm& r) {
            EXPECT_EQ(typeAndLeave(&r, "dbLimiteSup", "95"), QString());
            r.btAceptarClick();
        });
        focusCell(find<GridView>(&f, "tvReferencia"), 1);
        range(f, "acEliminar", [&](CatalogEditorForm& r) {
            caption = r.Caption();
            fieldOn = on(&r, "dbEdadIni");
            r.btAceptarClick();
        });
        afterEdits = ranges(f);
        EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarVariableArticulo")).isEmpty());
        f.btAceptarClick();
    });
    EXPECT_EQ(caption, QStringLiteral("Retirar Valor de Referencia?"));
    EXPECT_FALSE(fieldOn);
    EXPECT_EQ(afterEdits, (QStringList{"Niños", "Mujeres"}));
    const QList<QVariantMap> sent = sentRanges();
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[0].value("LimiteSup").toDouble(), 95.0);
    EXPECT_EQ(sent[1].value("SexoMF").toString(), "F");
    EXPECT_EQ(sent[1].value("EdadIni").toDouble(), 50.0);
    EXPECT_TRUE(lastParams("TInventar.ActualizarVariableArticulo").contains(QStringLiteral("Operacion=1")));
}

TEST_F(VariableEditorTest, ARangeAddedToAVariableWithoutRangesTakesTheirLayout)
{
    reply("TInventar.getVariableArticulo",
          Reply().table("result", kVarCols, {{55, 7, "GLU", "GLUCOSA", "Glucosa", "", 1, "", "N", "", "N", ""}}));
    editor(1, [&](CatalogEditorForm& f) {
        range(f, "acNuevo", [](CatalogEditorForm& r) {
            EXPECT_EQ(typeAndLeave(&r, "dbLimiteSup", "99"), QString());
            r.btAceptarClick();
        });
        f.btAceptarClick();
    });
    const QList<QVariantMap> sent = sentRanges();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].value("LimiteSup").toDouble(), 99.0);
    EXPECT_TRUE(sent[0].contains(QStringLiteral("SexoMF")));
}

TEST_F(VariableEditorTest, AMissingCodeNameOrTitleStopsTheSave)
{
    const struct {
        const char* control;
        const char* message;
    } cases[] = {{"dbCodigoVar", "No se ha especificado el nombre de la Variable"},
                 {"dbNombreVar", "No se ha especificado el Nombre de la Variable"},
                 {"dbTitulo", "No se ha especificado el Título"}};
    for (const auto& c : cases) {
        QStringList shown;
        editor(1, [&](CatalogEditorForm& f) {
            typeAndLeave(&f, QLatin1String(c.control), QString());
            messages.clear();
            fd::clickButton(&f, QStringLiteral("btAceptar"));
            shown = messages.texts();
        });
        EXPECT_TRUE(shown.contains(QString::fromUtf8(c.message))) << c.control;
        EXPECT_TRUE(calls(QStringLiteral("TInventar.ActualizarVariableArticulo")).isEmpty());
    }
}

TEST_F(VariableEditorTest, ADeleteOrAMissingModifyRightLeavesTheVariableAndItsRangesAlone)
{
    for (const bool borrar : {true, false}) {
        if (!borrar) {
            freshSession(QStringLiteral("sinmod"));
            permisos(QStringLiteral("RUN=S"));
        }
        QString caption;
        bool codigoOn = true, nuevoOn = true, editarOn = true, aceptarOn = false;
        editor(borrar ? 2 : 1, [&](CatalogEditorForm& f) {
            caption = f.Caption();
            codigoOn = on(&f, "dbCodigoVar");
            nuevoOn = ModuleFixture::action(&f, QStringLiteral("acNuevo"))->isEnabled();
            editarOn = ModuleFixture::action(&f, QStringLiteral("acEditar"))->isEnabled();
            aceptarOn = f.btAceptar()->isEnabled();
            if (aceptarOn)
                f.btAceptarClick();
        });
        EXPECT_EQ(caption, borrar ? QStringLiteral("Eliminar Variable Producto?") : QStringLiteral("Variable Producto"));
        EXPECT_FALSE(codigoOn);
        EXPECT_FALSE(nuevoOn);
        EXPECT_FALSE(editarOn);
        EXPECT_EQ(aceptarOn, borrar);
        if (borrar)
            EXPECT_TRUE(lastParams("TInventar.ActualizarVariableArticulo").contains(QStringLiteral("Operacion=2")));
    }
}

} // namespace
} // namespace pc
