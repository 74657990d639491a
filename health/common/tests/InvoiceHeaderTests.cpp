// The print of a health invoice read for one document after another, as the batch of
// invoices to files does: each table is the document's own.
#include "health/common/InvoiceHeader.h"
#include "platform/data/ClientDataSet.h"
#include "testing/formdriver/CodeCheckBench.h"

#include <gtest/gtest.h>

namespace {

using formdriver::CodeCheckBench;
using formdriver::Reply;

struct Part {
    const char* member;
    QStringList columns;
    QVariantList first, second;
};

const Part kParts[] = {
    {"result", {"TipoDocId:S4", "Documento:I", "NombreBen"}, {"FV", 100, "ANA"}, {"FV", 101, "LUIS"}},
    {"Empresa", {"NombreEmp", "NumeroNit:S20"}, {"CLINICA NORTE", "900100"}, {"CLINICA NORTE", "900100"}},
    {"Detalle", {"ItemId:I", "NombreProd"}, {1, "HEMOGRAMA"}, {1, "CONSULTA"}},
    {"FacturasM", {"Documento:I"}, {90}, {91}},
    {"DetalleQx", {"ItemId:I", "DetalleId:I"}, {1, 7}, {1, 8}},
    {"Liquida", {"ValorTOT:C"}, {50000}, {20000}},
};

// The reply of one invoice: every part, its first or second row, but ALeftOut.
QByteArray invoiceReply(bool ASecond, const QString& ALeftOut = QString())
{
    Reply r;
    for (const Part& p : kParts)
        if (ALeftOut != QLatin1String(p.member))
            r.table(QLatin1String(p.member), p.columns, {ASecond ? p.second : p.first});
    return r.json();
}

// The datasets of a print, as the invoice forms hold them from one document to the next.
struct PrintSet {
    TClientDataSet factura{QStringLiteral("tbFactura"), nullptr}, empresa{QStringLiteral("tbEmpresa"), nullptr},
        detalle{QStringLiteral("tbDetalle"), nullptr}, facturasM{QStringLiteral("tbFacturasM"), nullptr},
        detalleQx{QStringLiteral("tbDetalleQx"), nullptr}, liquida{QStringLiteral("tbTrabajo"), nullptr};
    InvoiceHeader::PrintTables tables()
    {
        return {.factura = &factura, .empresa = &empresa, .detalle = &detalle, .facturasM = &facturasM,
                .detalleQx = &detalleQx, .liquida = &liquida};
    }
    TClientDataSet* of(int AIndex)
    {
        TClientDataSet* const all[] = {&factura, &empresa, &detalle, &facturasM, &detalleQx, &liquida};
        return all[AIndex];
    }
};

TEST(InvoicePrint, APartTheReplyLeavesOutPrintsEmptyNotWithTheInvoiceBefore)
{
    for (const Part& left : kParts) {
        SCOPED_TRACE(left.member);
        CodeCheckBench b;
        PrintSet print;
        b.server.on(QStringLiteral("THospital.getFacturaVentaImprQx"), invoiceReply(false));
        InvoiceHeader::loadPrint(b.cn, print.tables(), QStringLiteral("FV"), 100);
        b.server.clearReplies();
        b.server.on(QStringLiteral("THospital.getFacturaVentaImprQx"), invoiceReply(true, QLatin1String(left.member)));
        InvoiceHeader::loadPrint(b.cn, print.tables(), QStringLiteral("FV"), 101);

        for (int i = 0; i < int(std::size(kParts)); ++i) {
            const Part& p = kParts[i];
            TClientDataSet& t = *print.of(i);
            SCOPED_TRACE(p.member);
            ASSERT_TRUE(t.Active());
            // The designs still find the fields of the part left out.
            const QString first = p.columns.first().section(QLatin1Char(':'), 0, 0);
            ASSERT_TRUE(t.FindField(first));
            if (&p == &left) {
                EXPECT_TRUE(t.IsEmpty());
                continue;
            }
            ASSERT_EQ(t.RecordCount(), 1);
            EXPECT_EQ(t.FieldByName(first)->AsString(), p.second.first().toString());
        }
    }
}

TEST(InvoicePrint, AFailedReadLeavesTheTablesAsTheyWere)
{
    CodeCheckBench b;
    PrintSet print;
    b.server.on(QStringLiteral("THospital.getFacturaVentaImprQx"), invoiceReply(false));
    InvoiceHeader::loadPrint(b.cn, print.tables(), QStringLiteral("FV"), 100);
    b.server.clearReplies();
    b.server.on(QStringLiteral("THospital.getFacturaVentaImprQx"), StandInReply::exception(QStringLiteral("Sin conexión")));
    EXPECT_ANY_THROW(InvoiceHeader::loadPrint(b.cn, print.tables(), QStringLiteral("FV"), 101));
    for (int i = 0; i < int(std::size(kParts)); ++i)
        EXPECT_EQ(print.of(i)->RecordCount(), 1) << kParts[i].member;
    EXPECT_EQ(print.factura.FieldByName(QStringLiteral("Documento"))->AsInteger(), 100);
}

} // namespace
