// A product's suppliers or customers: the list asked by the line "Tipo", each row's
// invoice number and attachment mark, the invoice opened in its module's form and the
// attachment opened from Temp.
#include "inventory/productcatalog/tests/ProductCatalogFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ToolBar.h"

#include <QDateTime>
#include <QFile>

namespace pc {
namespace {

class SuppliersCustomers : public ProductCatalogFixture {
protected:
    void SetUp() override
    {
        ProductCatalogFixture::SetUp();
        DesktopService::setInstance(&desktop);
        for (const char* cls : {"TfrmPurchaseInvoicesFact", "TfrmSalesInvoicesFact"})
            picklists::installDouble(QLatin1String(cls));
        const QList<QVariantList> rows{{"900123", "DROGUERIA", 12.0, "UND", "FC", 1234, QDateTime(QDate(2026, 3, 5), QTime(0, 0)), 5},
                                       {"800765", "LABORATORIOS", 3.0, "CAJ", "FC", 1301, QDateTime(QDate(2026, 4, 2), QTime(0, 0)), 0}};
        reply("TInventar.getProveedoresProducto", Reply().table("result", kTercCols, rows));
        reply("TInventar.getClientesProducto",
              Reply().table("result", kTercCols, {{"52123", "MARIA PEREZ", 2.0, "UND", "FV", 1521, QDateTime(QDate(2026, 3, 5), QTime(0, 0)), 0}}));
    }
    void TearDown() override
    {
        DesktopService::setInstance(nullptr);
        ProductCatalogFixture::TearDown();
    }
    CatalogListForm* openTerc(const QStringList& lines)
    {
        return dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmProductCatalogTerc"), lines));
    }

    RecordingDesktopService desktop;
};

TEST_F(SuppliersCustomers, TheLineTipoChoosesTheListCaptionAndInvoiceForm)
{
    const struct {
        QStringList lines;
        const char* method;
        QStringList sent;
        const char* caption;
        const char* invoiceForm;
        QStringList invoiceLines;
    } cases[] = {
        {{"ProductoId=57", "Tipo=P"}, "TInventar.getProveedoresProducto", {"ProductoId=57"}, "Proveedores",
         "TfrmPurchaseInvoicesFact", {"TipoDocId=FC", "Documento=1234"}},
        {{"ProductoId=57", "Tipo=V"}, "TInventar.getClientesProducto", {"ProductoId=57"}, "Clientes",
         "TfrmSalesInvoicesFact", {"TipoDocId=FV", "Documento=1521"}},
        {{"ProductoId=57"}, "TInventar.getClientesProducto", {"ProductoId=57"}, "Clientes", "TfrmSalesInvoicesFact",
         {"TipoDocId=FV", "Documento=1521"}},
        {{"Tipo=P"}, "TInventar.getProveedoresProducto", {"ProductoId=0"}, "Proveedores", "TfrmPurchaseInvoicesFact",
         {"TipoDocId=FC", "Documento=1234"}},
    };
    for (const auto& c : cases) {
        CatalogListForm* list = openTerc(c.lines);
        ASSERT_TRUE(list) << c.caption;
        EXPECT_EQ(lastParams(QLatin1String(c.method)), c.sent) << c.caption;
        EXPECT_EQ(list->Caption(), QLatin1String(c.caption));
        EXPECT_EQ(list->tbMenu->windowTitle(), QString::fromUtf8("Menú Principal"));
        EXPECT_EQ(column(*list, "NumeroDoc").value(0), c.invoiceLines.value(0).mid(10) + QLatin1Char('-') +
                                                          c.invoiceLines.value(1).mid(10));
        // The invoice number opens the invoice, stacked in the list's tab.
        dblClickCell(list->tvDatos, 0, QStringLiteral("tvDatosNumeroDoc"));
        const auto* opened = request(QLatin1String(c.invoiceForm));
        ASSERT_NE(opened, nullptr) << c.caption;
        EXPECT_EQ(opened->kind, fd::TestShell::Request::Opened);
        EXPECT_TRUE(opened->sameForm);
        EXPECT_EQ(opened->params, c.invoiceLines) << c.caption;
        list->Close(mrCancel);
    }
}

TEST_F(SuppliersCustomers, AnAttachedInvoiceOpensItsFileWithOneRequestAndAnotherCellOpensNothing)
{
    StandInReply r = StandInReply::object(Reply().value("files", 1).value("Nombre", "C:\\facturas\\fc_1234.pdf").json());
    r.files[QStringLiteral("Archivo")] = QByteArray("%PDF-1.4 factura");
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), r);
    CatalogListForm* list = openTerc({"ProductoId=57", "Tipo=P"});
    ASSERT_TRUE(list);
    EXPECT_EQ(column(*list, "IndAnexo"), (QStringList{"1", ""}));

    dblClickCell(list->tvDatos, 0, QStringLiteral("tvDatosIndAnexo"));
    ASSERT_EQ(calls("TConsole.getArchivoAdjunto").size(), 1);
    EXPECT_EQ(lastParams("TConsole.getArchivoAdjunto"), (QStringList{"ArchivoId=5", "ItemId=1"}));
    const QString file = GetTempDirectory() + QStringLiteral("fc_1234.pdf");
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("%PDF-1.4 factura"));
    EXPECT_EQ(desktop.opened, QStringList{file});

    // A row without an attachment, and the other cells: nothing asked, nothing opened.
    dblClickCell(list->tvDatos, 1, QStringLiteral("tvDatosIndAnexo"));
    dblClickCell(list->tvDatos, 0, QStringLiteral("tvDatosNombreTerc"));
    EXPECT_EQ(calls("TConsole.getArchivoAdjunto").size(), 1);
    EXPECT_EQ(request(QStringLiteral("TfrmPurchaseInvoicesFact")), nullptr);
}

TEST_F(SuppliersCustomers, WithoutTheRightToRunPurchaseInvoicesNothingOpens)
{
    permisos(QStringLiteral("MOD=S"));
    CatalogListForm* list = openTerc({"ProductoId=57", "Tipo=P"});
    ASSERT_TRUE(list);
    dblClickCell(list->tvDatos, 0, QStringLiteral("tvDatosNumeroDoc"));
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmPurchaseInvoicesFact")).isEmpty());
    EXPECT_EQ(messages.lastText(), QString::fromUtf8("No esta autorizado para utilizar esta opción / programa. Consulte "
                                                     "con el administrador de la aplicación por la autorización."));
}

} // namespace
} // namespace pc
