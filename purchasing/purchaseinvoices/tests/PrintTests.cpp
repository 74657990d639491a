// Printing a purchase: the document with its type's design or its scope's, the technical
// reception of medicines with its lines and design, the design right of each dialog, a
// print that closes the dialog even when the report could not be made, and the labels,
// one per whole unit of each line, read again with the price lists chosen at each item.
#include "purchasing/purchaseinvoices/tests/PurchaseFixture.h"

#include "framework/formfoundation/FormHelpers.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"

#include <QLabel>

namespace pitest {
namespace {

// A design that prints the lines' codes, or one whose expression cannot be worked out.
QByteArray design(const QString& code, const QString& dataset, bool broken)
{
    return QStringLiteral("<report name=\"%1\"><band type=\"MasterData\" height=\"5\" dataset=\"%2\">"
                          "<memo x=\"0\" y=\"0\" w=\"60\" h=\"5\">%3</memo></band></report>")
        .arg(code, dataset, broken ? QStringLiteral("[FUNCIONQUENOEXISTE(1)]") : QStringLiteral("[%1.\"CodigoProd\"]").arg(dataset))
        .toUtf8();
}

const QStringList kPrintLineCols{"ItemId:I", "CodigoProd:S20", "NombreProd:S120", "TipoRegId:S1", "Cantidad:F", "PrecioCpra:C"};

class PurchasePrinting : public PurchaseFixture {
protected:
    void SetUp() override
    {
        PurchaseFixture::SetUp();
        sessionRow(QStringLiteral("EmpresaId"), 1);
        report::ReportUi::setInstance(&ui);
        TdmPrint::setDesignFetcher([this](TTCPClient*, int, const QString& code) {
            asked << code;
            return designs.contains(code) ? design(code, code.contains(QStringLiteral("BARR")) ? "Producto" : "Detalle", broken)
                                          : QByteArray();
        });
        reply(QStringLiteral("TInventar.getFacturaCompraImpr"),
              Reply()
                  .table(QStringLiteral("result"), kPrintLineCols,
                         {{1, "7701", "ACETAMINOFEN", "M", 2.0, 100.0}, {2, "8801", "JABON", "", 1.0, 50.0},
                          {3, "7702", "GASA", "T", 5.0, 10.0}})
                  .table(QStringLiteral("Factura"), kDocumentCols, {document({{"Soporte", "FV1234 DEL 27 DE FEBRERO"}})})
                  .table(QStringLiteral("Liquida"), {"Concepto", "Valor:C"}, {{"SUB TOTAL", 1250.0}})
                  .table(QStringLiteral("Empresa"), {"NombreEmp"}, {{"CLINICA CENTRAL"}}));
    }
    void TearDown() override
    {
        TdmPrint::setDesignFetcher({});
        report::ReportUi::setInstance(nullptr);
        PurchaseFixture::TearDown();
    }
    // Both dialogs: the designer as the rights say, print and preview always.
    void designer(bool AEnabled)
    {
        reply(QStringLiteral("TInventar.getListasPreciosViventes"),
              Reply().table(QStringLiteral("result"), {"PrecioId:I", "NombreLst"}, {}));
        for (const auto& [cls, program] : {std::pair{"TfrmPurchaseInvoicesIFac", "PURCHASEINVOICES.BPL"},
                                           std::pair{"TfrmPurchaseInvoicesIBar", "PRODUCTCATALOG.BPL"}})
            runModal(QLatin1String(cls), {"TipoDocId=FC1", "Documento=15"}, [&](TfrmBase& f) {
                EXPECT_TRUE(programsAsked().contains(QLatin1String(program))) << cls;
                EXPECT_EQ(action(&f, QStringLiteral("acDiseno"))->isEnabled(), AEnabled) << cls;
                EXPECT_TRUE(action(&f, QStringLiteral("acPreliminar"))->isEnabled()) << cls;
                EXPECT_TRUE(action(&f, QStringLiteral("acImprimir"))->isEnabled()) << cls;
                f.Close(mrCancel);
            });
    }
    static QString label(TfrmBase& f, const char* name) { return fd::find<QLabel>(&f, QLatin1String(name))->text(); }
    static QStringList codes(TClientDataSet* d)
    {
        QStringList out;
        if (!d->Active())
            return out;
        for (d->First(); !d->Eof(); d->Next())
            out << d->FieldByName(QStringLiteral("CodigoProd"))->AsString();
        return out;
    }

    report::RecordingReportUi ui;
    QStringList asked;
    QStringList designs;
    bool broken = false;
};

TEST_F(PurchasePrinting, TheDocumentTakesItsTypesDesignElseItsScopesAndBindsItsFourDatasets)
{
    const struct {
        QStringList designs;
        QStringList asked;
        const char* design;   // the report's name as printed
    } cases[] = {{{}, {"PURCHASEINVOICESFC1", "PURCHASEINVOICESFC=0"}, "PURCHASEINVOICESFC"},
                 {{"PURCHASEINVOICESFC1"}, {"PURCHASEINVOICESFC1"}, "PURCHASEINVOICESFC1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.design);
        designs = c.designs;
        asked.clear();
        ui.entries.clear();
        runModal(QStringLiteral("TfrmPurchaseInvoicesIFac"), {"TipoDocId=FC1", "Documento=15", "Alcance=FC"}, [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), QStringLiteral("Imprimir Factura Compra"));
            EXPECT_EQ(lastParams(QStringLiteral("TInventar.getFacturaCompraImpr")), (QStringList{"TipoDocId=FC1", "Documento=15"}));
            EXPECT_EQ(label(f, "lbDocumento"), QStringLiteral("FC1-15 del 01/03/2024"));
            EXPECT_EQ(label(f, "lbProveedor"), QStringLiteral("800200300 - DROGUERIA CENTRAL"));
            EXPECT_EQ(label(f, "lbSoporte"), QStringLiteral("FV1234 DEL 27 DE FEBRERO"));
            EXPECT_EQ(asked, c.asked);
            ASSERT_TRUE(run(&f, QStringLiteral("acPreliminar")));
            ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('|'));
            EXPECT_EQ(ui.entries[0].design, QString::fromUtf8(c.design));
            EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Documento", "Detalle", "Liquida", "Empresa"}));
            EXPECT_EQ(codes(dataset(&f, QStringLiteral("tbDetalle"))).size(), 3);
            f.Close(mrCancel);
        });
    }
}

TEST_F(PurchasePrinting, TheTechnicalReceptionPrintsTheMedicinesAndSuppliesWithTheTypesDesignAlone)
{
    runModal(QStringLiteral("TfrmPurchaseInvoicesIFac"), {"TipoDocId=FC1", "Documento=15", "Alcance=FC", "AlcanceImp=RT"},
             [&](TfrmBase& f) {
                 EXPECT_EQ(f.Caption(), QStringLiteral("Imprimir Recepción Técnica de Medicamentos"));
                 EXPECT_EQ(asked, QStringList{"PURCHASEINVOICESRTFC1"});
                 EXPECT_EQ(codes(dataset(&f, QStringLiteral("tbDetalle"))), (QStringList{"7701", "7702"}));
                 f.Close(mrCancel);
             });
    // The caption follows the opener's scope; without one it is the invoice's.
    const struct {
        QStringList lines;
        const char* caption;
    } cases[] = {{{"Alcance=RE"}, "Imprimir Remisión de Entrada"},
                 {{"Alcance=DE"}, "Imprimir Devolución de Remisión de Entrada"},
                 {{"Alcance=DC"}, "Imprimir Devolución en Compra"},
                 {{}, "Imprimir Factura Compra"}};
    for (const auto& c : cases) {
        QStringList lines{"TipoDocId=FC1", "Documento=15"};
        lines << c.lines;
        runModal(QStringLiteral("TfrmPurchaseInvoicesIFac"), lines, [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), QString::fromUtf8(c.caption));
            f.Close(mrCancel);
        });
    }
}

// A document whose print read brings no header opens no print: a blank document would
// go out under no number or supplier.
TEST_F(PurchasePrinting, ADocumentReadWithoutItsHeaderOpensNoPrint)
{
    for (bool table : {true, false}) {
        for (const char* imp : {"AlcanceImp=", "AlcanceImp=RT"}) {
            SCOPED_TRACE(std::string(imp) + (table ? " empty" : " no table"));
            Reply r;
            r.table(QStringLiteral("result"), kPrintLineCols, {{1, "7701", "ACETAMINOFEN", "M", 2.0, 100.0}});
            if (table)
                r.table(QStringLiteral("Factura"), kDocumentCols, {});
            r.table(QStringLiteral("Empresa"), {"NombreEmp"}, {{"CLINICA CENTRAL"}});
            reply(QStringLiteral("TInventar.getFacturaCompraImpr"), r);
            bool shown = false;
            onModal(QStringLiteral("TfrmPurchaseInvoicesIFac"), [&shown](TfrmBase& f) {
                shown = true;
                f.Close(mrCancel);
            });
            if (!opener) {
                opener = new TfrmBase();
                opener->setObjectName(QStringLiteral("frmOpener"));
                shell->adopt(opener);
            }
            StringList params(QStringList{"TipoDocId=FC1", "Documento=15", "Alcance=FC", QLatin1String(imp)});
            QString refused;
            try {
                if (TfrmBase* f = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmPurchaseInvoicesIFac"), &params, {}))
                    f->showModal();
            } catch (const AppError& e) {
                refused = e.message();
            }
            fd::processEvents();
            EXPECT_FALSE(shown);
            EXPECT_EQ(s(refused), "El servidor no devolvió el documento de compra FC1-15.");
        }
    }
    EXPECT_TRUE(ui.entries.empty());
}

TEST_F(PurchasePrinting, APrintClosesTheDialogEvenWhenTheReportCouldNotBeMadeAndSaysWhy)
{
    designs = {QStringLiteral("PURCHASEINVOICESFC1")};
    broken = true;
    bool closed = false;
    runModal(QStringLiteral("TfrmPurchaseInvoicesIFac"), {"TipoDocId=FC1", "Documento=15"}, [&](TfrmBase& f) {
        run(&f, QStringLiteral("acImprimir"));
        closed = !f.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_FALSE(messages.texts().isEmpty());
}

// Rights are asked once per program and kept a while: one set of rights per test.
TEST_F(PurchasePrinting, WithoutTheDesignRightTheDesignerIsOffWhilePrintAndPreviewStay)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    designer(false);
}

TEST_F(PurchasePrinting, TheDesignerNeedsTheDesignRightOfEachDialogsProgram)
{
    permisos(QStringLiteral("RUN=S,DSG=S"));
    designer(true);
}

TEST_F(PurchasePrinting, LabelsAreOnePerWholeUnitAndEachItemReadsThemWithTheListsChosen)
{
    designs = {QStringLiteral("PRODUCTCATALOGBARR")};
    reply(QStringLiteral("TInventar.getListasPreciosViventes"),
          Reply().table(QStringLiteral("result"), {"PrecioId:I", "NombreLst"}, {{2, "PUBLICO"}, {5, "MAYORISTA"}}));
    reply(QStringLiteral("TInventar.getProductoCompraImpr"),
          Reply()
              .table(QStringLiteral("result"), {"CodigoProd:S20", "NombreProd", "Cantidad:F", "Precio:C"},
                     {{"A", "DOS", 2.7, 100.0}, {"B", "MEDIO", 0.5, 100.0}, {"C", "DEVUELTO", -3.0, 100.0}, {"D", "TRES", 3.0, 100.0}})
              .table(QStringLiteral("Empresa"), {"NombreEmp"}, {{"CLINICA CENTRAL"}}));
    runModal(QStringLiteral("TfrmPurchaseInvoicesIBar"), {"TipoDocId=FC1", "Documento=15"}, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Imprimir Etiqueta"));
        EXPECT_EQ(label(f, "lbFactura"), QStringLiteral("FC1-15"));
        auto* lista = fd::find<ImageComboBox>(&f, QStringLiteral("dbPrecioId"));
        auto* segunda = fd::find<ImageComboBox>(&f, QStringLiteral("dbPrecioOt"));
        EXPECT_EQ(lista->count(), 2);
        EXPECT_EQ(lista->ItemIndex(), -1);
        EXPECT_EQ(segunda->ItemIndex(), -1);
        EXPECT_TRUE(calls(QStringLiteral("TInventar.getProductoCompraImpr")).isEmpty());
        ASSERT_TRUE(run(&f, QStringLiteral("acPreliminar")));
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProductoCompraImpr")),
                  (QStringList{"TipoDocId=FC1", "Documento=15", "PrecioId=0", "PrecioOt=0"}));
        EXPECT_EQ(codes(dataset(&f, QStringLiteral("tbProducto"))), (QStringList{"A", "A", "D", "D", "D"}));
        ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('|'));
        EXPECT_EQ(ui.entries[0].design, QStringLiteral("PRODUCTCATALOGBARR"));
        EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Producto", "Empresa"}));

        FormHelpers::selectValue(lista, QStringLiteral("5"));
        FormHelpers::selectValue(segunda, QStringLiteral("2"));
        ASSERT_TRUE(run(&f, QStringLiteral("acPreliminar")));
        EXPECT_EQ(lastParams(QStringLiteral("TInventar.getProductoCompraImpr")),
                  (QStringList{"TipoDocId=FC1", "Documento=15", "PrecioId=5", "PrecioOt=2"}));
        EXPECT_EQ(calls(QStringLiteral("TInventar.getProductoCompraImpr")).size(), 2);

        // A reply without the products prints no label, least of all the last print's.
        reply(QStringLiteral("TInventar.getProductoCompraImpr"), Reply().value(QStringLiteral("result"), QVariant()));
        run(&f, QStringLiteral("acPreliminar"));
        EXPECT_EQ(codes(dataset(&f, QStringLiteral("tbProducto"))), QStringList());
        f.Close(mrCancel);
    });
    EXPECT_EQ(calls(QStringLiteral("TInventar.getListasPreciosViventes")).size(), 1);
}

} // namespace
} // namespace pitest
