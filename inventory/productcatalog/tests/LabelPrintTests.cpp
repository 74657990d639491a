// The label dialog as the product list and the stock inquiry open it: the batch line the
// product's detail kind asks for, the price lists in force, and at every output the label
// row asked again with what the dialog shows and copied as many times as "Cantidad" says,
// a size-colour batch split into the size and the colour of each label.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QMenu>
#include <QPointer>

namespace pc {
namespace {

const QStringList kLabelCols{"ProductoId:I", "CodigoProd:S15", "NombreProd", "DetalleInv:S1", "LoteNro:S30",
                             "Talla:S10",    "Color:S10",      "Precio:C",   "PrecioOt:C"};

class LabelPrintTest : public ProductCatalogFixture {
protected:
    void SetUp() override
    {
        ProductCatalogFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        etiqueta("N", "");
        reply("TInventar.getListasPreciosViventes",
              Reply().table("result", {"PrecioId:I", "NombreLst"}, {{4, "PUBLICO"}, {6, "MAYORISTA"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ProductCatalogFixture::TearDown();
    }
    void etiqueta(const char* detalle, const char* lote)
    {
        reply("TInventar.getProductoImpr",
              Reply()
                  .table("result", kLabelCols, {{57, "P57", "JABON", detalle, lote, "S", "C", 1000.0, 900.0}})
                  .table("Empresa", {"NombreEmp"}, {{"CLINICA"}}));
    }
    void dialog(const QStringList& ALines, std::function<void(TfrmBase&)> fn)
    {
        sessionRow(QStringLiteral("EmpresaId"), 1);
        onModal(QStringLiteral("TfrmProductCatalogIBar"), std::move(fn));
        StringList lines;
        for (const QString& l : ALines)
            lines.add(l);
        TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmProductCatalogIBar"), &lines, {}, nullptr);
        ASSERT_TRUE(form);
        form->showModal();
    }
    static QStringList labels(TfrmBase& f, const QStringList& AFields)
    {
        return moduletest::rowsOf(*f.findChild<ModuleData*>()->dataset(QStringLiteral("tbProducto")), AFields);
    }
    report::RecordingReportUi ui;
};

TEST_F(LabelPrintTest, TheBatchLineFollowsTheDetailKind)
{
    const struct {
        const char* detalle;
        const char* shown;   // "" = none
    } cases[] = {{"L", "dbLote"}, {"T", "dbTallaColor"}, {"E", "dbSerial"}, {"N", ""}, {"S", ""}};
    for (const auto& c : cases) {
        etiqueta(c.detalle, "");
        QStringList visibles;
        QString codigo, nombre;
        dialog({"ProductoId=57", "BodegaId=3", "LoteNro=L1"}, [&](TfrmBase& f) {
            codigo = find<QLabel>(&f, "lbCodigo")->text();
            nombre = find<QLabel>(&f, "lbNombre")->text();
            for (const char* name : {"dbLote", "dbTallaColor", "dbSerial"}) {
                auto* combo = find<LookupComboBox>(&f, QLatin1String(name));
                EXPECT_EQ(combo->Text(), QStringLiteral("L1"));
                if (!combo->isHidden())
                    visibles << QLatin1String(name);
            }
        });
        EXPECT_EQ(codigo, QStringLiteral("P57"));
        EXPECT_EQ(nombre, QStringLiteral("JABON"));
        EXPECT_EQ(visibles, c.shown[0] ? QStringList{QLatin1String(c.shown)} : QStringList()) << c.detalle;
        EXPECT_EQ(lastParams("TInventar.getProductoImpr"),
                  (QStringList{"ProductoId=57", "BodegaId=3", "LoteNro=L1", "PrecioId=0"}));
    }
}

// "Modificar Diseño" of the labels needs "DSG" on the module's library.
TEST_F(LabelPrintTest, TheDesignerNeedsTheDesignRight)
{
    for (const bool derecho : {false, true}) {
        SCOPED_TRACE(derecho ? "DSG=S" : "DSG=N");
        freshSession(derecho ? QStringLiteral("etqdsg") : QStringLiteral("etqnodsg"));
        permisos(derecho ? QStringLiteral("RUN=S,MOD=S,DSG=S") : QStringLiteral("RUN=S,MOD=S,DSG=N"));
        ui.entries.clear();
        bool enabled = !derecho;
        dialog({"ProductoId=57", "BodegaId=3"}, [&](TfrmBase& f) {
            enabled = ModuleFixture::action(&f, QStringLiteral("acDiseno"))->isEnabled();
            fd::trigger(&f, QStringLiteral("acDiseno"));
        });
        EXPECT_EQ(enabled, derecho);
        EXPECT_EQ(ui.entries.size(), derecho ? 1u : 0u);
        EXPECT_TRUE(programsAsked().contains(QStringLiteral("PRODUCTCATALOG.BPL")));
    }
}

TEST_F(LabelPrintTest, EachOutputAsksForTheLabelAgainAndPrintsCantidadCopies)
{
    etiqueta("T", "XL AZULMARINOCLARO");
    QStringList menu, precios, tres, ninguna, sinFila;
    bool openAfterPreview = false;
    QPointer<TfrmBase> shownDialog;
    dialog({"ProductoId=57", "BodegaId=3"}, [&](TfrmBase& f) {
        shownDialog = &f;
        for (QAction* a : find<QMenu>(&f, "mnImprimir")->actions())
            menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
        auto* primero = find<ImageComboBox>(&f, "cbPrecioId");
        auto* segundo = find<ImageComboBox>(&f, "cbPrecioOt");
        precios << primero->currentText() << segundo->currentText() << QString::number(segundo->count());
        // Another batch chosen: the next output asks for it.
        find<LookupComboBox>(&f, "dbTallaColor")->setText(QStringLiteral("XL AZULMARINOCLARO"));
        find<SpinEdit>(&f, "edCantidad")->setValue(3);
        fd::trigger(&f, QStringLiteral("acPreliminar"));
        tres = labels(f, {"Talla", "Color", "Precio"});
        openAfterPreview = f.isVisible() && f.ModalResult() == 0;
        segundo->setCurrentIndex(1);
        find<SpinEdit>(&f, "edCantidad")->setValue(0);
        fd::trigger(&f, QStringLiteral("acImprimir"));
        ninguna = labels(f, {"Talla"});
        // A reply without the label row prints none: neither the last print's label
        // nor a price list read at opening.
        reply("TInventar.getProductoImpr", Reply().table("Empresa", {"NombreEmp"}, {{"CLINICA"}}));
        find<SpinEdit>(&f, "edCantidad")->setValue(2);
        fd::trigger(&f, QStringLiteral("acPreliminar"));
        sinFila = labels(f, {"CodigoProd"});
    });
    EXPECT_EQ(menu, (QStringList{"Imprimir Documento", "Presentación Preliminar", "-", "Modificar Diseño"}));
    EXPECT_EQ(precios, (QStringList{"PUBLICO", "", "2"}));
    // The size before the blank, at most ten characters of the colour after it.
    EXPECT_EQ(tres, (QStringList(3, QStringLiteral("XL|AZULMARINO|1000"))));
    EXPECT_TRUE(ninguna.isEmpty());
    EXPECT_TRUE(sinFila.isEmpty());
    EXPECT_TRUE(openAfterPreview);
    EXPECT_TRUE(!shownDialog || !shownDialog->isVisible());
    const QList<StandInRequest> asked = calls(QStringLiteral("TInventar.getProductoImpr"));
    ASSERT_EQ(asked.size(), 4);
    EXPECT_EQ(asked[1].param(QStringLiteral("LoteNro")), QStringLiteral("XL AZULMARINOCLARO"));
    EXPECT_EQ(asked[1].param(QStringLiteral("PrecioId")).toInt(), 4);
    EXPECT_EQ(asked[1].param(QStringLiteral("PrecioOt")).toInt(), 0);
    EXPECT_EQ(asked[2].param(QStringLiteral("PrecioOt")).toInt(), 6);
    using Kind = report::RecordingReportUi::Kind;
    ASSERT_EQ(ui.entries.size(), 3u);
    EXPECT_EQ(ui.entries[0].kind, Kind::Preview);
    EXPECT_EQ(ui.entries[1].kind, Kind::Print);
    for (const auto& e : ui.entries) {
        EXPECT_EQ(e.design, QStringLiteral("PRODUCTCATALOGBARR"));
        EXPECT_EQ(e.dataSets, (QStringList{"Producto", "Empresa"}));
    }
}

TEST_F(LabelPrintTest, BatchesWithoutABlankKeepTheServersSizeAndColourAndNoListsSendZero)
{
    reply("TInventar.getListasPreciosViventes", Reply().table("result", {"PrecioId:I", "NombreLst"}, {}));
    for (const char* lote : {".", "SINESPACIO"}) {
        etiqueta("T", lote);
        QStringList filas;
        int listas = -1;
        dialog({"ProductoId=57"}, [&](TfrmBase& f) {
            listas = find<ImageComboBox>(&f, "cbPrecioId")->count();
            fd::trigger(&f, QStringLiteral("acPreliminar"));
            filas = labels(f, {"Talla", "Color"});
        });
        EXPECT_EQ(listas, 0);
        EXPECT_EQ(filas, QStringList{"S|C"}) << lote;
        const StandInRequest last = calls(QStringLiteral("TInventar.getProductoImpr")).last();
        EXPECT_EQ(last.param(QStringLiteral("PrecioId")).toInt(), 0);
        EXPECT_EQ(last.param(QStringLiteral("PrecioOt")).toInt(), 0);
    }
}

// A reply without the price lists opens the labels with none to choose, instead of failing
// on a missing field; one without the product refuses to open rather than print blank labels.
TEST_F(LabelPrintTest, RepliesWithoutListsOrProductOpenWithoutListsOrNotAtAll)
{
    reply("TInventar.getListasPreciosViventes", Reply().value("Total", 0));
    int listas = -1;
    dialog({"ProductoId=57"}, [&](TfrmBase& f) {
        listas = find<ImageComboBox>(&f, "cbPrecioId")->count() + find<ImageComboBox>(&f, "cbPrecioOt")->count();
        EXPECT_EQ(find<QLabel>(&f, "lbCodigo")->text(), QStringLiteral("P57"));
        f.Close();
    });
    EXPECT_EQ(listas, 0);

    reply("TInventar.getProductoImpr", Reply().table("Empresa", {"NombreEmp"}, {{"CLINICA"}}));
    sessionRow(QStringLiteral("EmpresaId"), 1);
    StringList lines;
    lines.add(QStringLiteral("ProductoId=57"));
    QString refused;
    try {
        shell->createForm(library, QStringLiteral("TfrmProductCatalogIBar"), &lines, {}, nullptr);
    } catch (const std::exception& e) {
        refused = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(refused, QStringLiteral("El servidor no devolvió el producto 57 para imprimir sus etiquetas."));
}

} // namespace
} // namespace pc
