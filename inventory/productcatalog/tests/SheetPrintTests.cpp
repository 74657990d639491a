// The component sheet as the component list opens it: the product shown, the components
// with their costs in code order, the three datasets the design reads, the preview that
// keeps the dialog and the print that ends it, the designer behind "DSG", and the photo
// the design's CargarImgProducto asks for.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"

#include <QBuffer>
#include <QImage>
#include <QMenu>
#include <QPointer>

namespace pc {
namespace {

const QStringList kCmpCols{"CodigoCmp:S15", "NombreCmp", "CodigoProd:S15", "Cantidad:F", "CostoStd:C", "CostoProm:C"};

class ComponentSheetTest : public ProductCatalogFixture {
protected:
    void SetUp() override
    {
        ProductCatalogFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        reply("TInventar.getProductoComponenteImpr",
              Reply()
                  .table("result", kCmpCols,
                         {{"C2", "TAPA", "P55", 2.0, 0.0, 150.0}, {"C1", "FRASCO", "P55", 1.0, 300.0, 250.0}})
                  .table("Producto", {"ProductoId:I", "CodigoProd:S15", "NombreProd"}, {{55, "P55", "ACETAMINOFEN"}})
                  .table("Empresa", {"NombreEmp"}, {{"CLINICA"}}));
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ProductCatalogFixture::TearDown();
    }
    void sheet(std::function<void(TfrmBase&)> fn)
    {
        sessionRow(QStringLiteral("EmpresaId"), 1);
        onModal(QStringLiteral("TfrmProductCatalogICmp"), std::move(fn));
        StringList lines;
        lines.add(QStringLiteral("ProductoId=55"));
        TfrmBase* form = shell->createForm(library, QStringLiteral("TfrmProductCatalogICmp"), &lines, {}, nullptr);
        ASSERT_TRUE(form);
        form->showModal();
    }
    report::RecordingReportUi ui;
};

TEST_F(ComponentSheetTest, ThePreviewKeepsTheDialogAndThePrintEndsIt)
{
    QStringList menu, codes, costos;
    QString caption, producto;
    bool openAfterPreview = false;
    QPointer<TfrmBase> dialog;
    sheet([&](TfrmBase& f) {
        dialog = &f;
        caption = f.Caption();
        producto = find<Label>(&f, "lbProducto")->text();
        for (QAction* a : find<QMenu>(&f, "mnImprimir")->actions())
            menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
        auto* dmLocal = f.findChild<ModuleData*>();
        codes = catalog->column(dmLocal->dataset(QStringLiteral("tbComponentes")), QStringLiteral("CodigoCmp"));
        costos = catalog->column(dmLocal->dataset(QStringLiteral("tbComponentes")), QStringLiteral("CostoTotal"));
        fd::trigger(&f, QStringLiteral("acPreliminar"));
        openAfterPreview = f.isVisible() && f.ModalResult() == 0;
        fd::trigger(&f, QStringLiteral("acImprimir"));
    });
    EXPECT_EQ(caption, QStringLiteral("Imprimir Componentes"));
    EXPECT_EQ(producto, QStringLiteral("P55 - ACETAMINOFEN"));
    EXPECT_EQ(lastParams("TInventar.getProductoComponenteImpr"), QStringList{"ProductoId=55"});
    EXPECT_EQ(menu, (QStringList{"Imprimir Factura", "Presentación Preliminar", "-", "Modificar Diseño"}));
    // In code order, each at its standard cost (else the average) times its quantity.
    EXPECT_EQ(codes, (QStringList{"C1", "C2"}));
    ASSERT_EQ(costos.size(), 2);
    EXPECT_TRUE(costos[0].startsWith(QStringLiteral("300"))) << costos[0].toStdString();
    EXPECT_TRUE(costos[1].startsWith(QStringLiteral("300"))) << costos[1].toStdString();
    EXPECT_TRUE(openAfterPreview);
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    using Kind = report::RecordingReportUi::Kind;
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries[0].kind, Kind::Preview);
    EXPECT_EQ(ui.entries[1].kind, Kind::Print);
    for (const auto& e : ui.entries) {
        EXPECT_EQ(e.design, QStringLiteral("PRODUCTCATALOGCMP"));
        EXPECT_EQ(e.dataSets, (QStringList{"Producto", "Componentes", "Empresa"}));
    }
}

TEST_F(ComponentSheetTest, TheDesignerNeedsTheDesignRight)
{
    for (const bool derecho : {false, true}) {
        freshSession(derecho ? QStringLiteral("dsg") : QStringLiteral("nodsg"));
        permisos(derecho ? QStringLiteral("RUN=S,MOD=S,DSG=S") : QStringLiteral("RUN=S,MOD=S"));
        ui.entries.clear();
        bool enabled = false;
        sheet([&](TfrmBase& f) {
            enabled = ModuleFixture::action(&f, QStringLiteral("acDiseno"))->isEnabled();
            fd::trigger(&f, QStringLiteral("acDiseno"));
        });
        EXPECT_EQ(enabled, derecho);
        EXPECT_EQ(ui.entries.size(), derecho ? 1u : 0u);
    }
}

TEST_F(ComponentSheetTest, CargarImgProductoDrawsThePhotoAndLeavesThePictureWithoutOne)
{
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray jpeg;
    QBuffer out(&jpeg);
    out.open(QIODevice::WriteOnly);
    red.save(&out, "JPG");
    for (const bool conFoto : {true, false}) {
        if (conFoto) {
            StandInReply foto = StandInReply::object(R"({"files":1})");
            foto.files[QStringLiteral("Foto")] = jpeg;
            server.on(QStringLiteral("TInventar.getFotoProducto"), foto);
        } else {
            server.on(QStringLiteral("TInventar.getFotoProducto"), StandInReply::object("{}"));
        }
        QImage picture;
        QString declared;
        sheet([&](TfrmBase& f) {
            report::Report* informe = f.findChild<TdmPrint*>()->frInforme;
            for (const auto& fn : informe->functions())
                declared = fn.declaration;
            informe->OnUserFunction(QStringLiteral("CARGARIMGPRODUCTO"), {QStringLiteral("Foto1"), 55, 0});
            picture = informe->picture(QStringLiteral("Foto1"));
        });
        EXPECT_TRUE(declared.startsWith(QStringLiteral("procedure CargarImgProducto(")));
        EXPECT_EQ(lastParams("TInventar.getFotoProducto"), QStringList{"ProductoId=55"});
        EXPECT_EQ(!picture.isNull(), conFoto);
        if (conFoto)
            EXPECT_EQ(picture.size(), QSize(4, 3));
    }
}

} // namespace
} // namespace pc
