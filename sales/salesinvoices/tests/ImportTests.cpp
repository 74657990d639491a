// The lines of a document loaded by the server: a flat file sent as it is on disk, the
// clipboard's cells as CR LF lines, the question when rows were refused and their list.
#include "sales/salesinvoices/tests/LineFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "platform/widgets/ActionList.h"

#include <QFile>
#include <QTemporaryDir>

namespace sales {
namespace {

class LinesImport : public LineFixture {
protected:
    void cargue(const QList<QVariantList>& AStored, const QList<QVariantList>& ARefused)
    {
        StandInReply r = StandInReply::object(Reply()
                                                  .table(QStringLiteral("result"), kDetalleCols, AStored)
                                                  .table(QStringLiteral("Errados"), {"CodigoProd:S20", "msgError"}, ARefused));
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("TInventar.cargarMovimientoVenta"), r);
    }
    CatalogImportForm* importar()
    {
        return qobject_cast<CatalogImportForm*>(open(QStringLiteral("TfrmSalesInvoicesCarg"), {"TipoDocId=FV", "Documento=501"}));
    }
    QTemporaryDir folder;
};

TEST_F(LinesImport, AFileOrTheClipboardLoadsTheLinesAndTheRefusedOnesAreListedOnRequest)
{
    const QByteArray contenido("P1\t2\r\nP9\t1\r\n");
    const QString path = folder.path() + QStringLiteral("/lineas.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }
    cargue({{1, "P1", "GASEOSA", 2, 2500, 5000, 5950, 0, ""}}, {{"P9", "No existe el producto"}});
    CatalogImportForm* form = importar();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), QStringLiteral("Importar Productos"));
    form->edOrigen->setText(path);
    messages.answerDialog(mrYes);
    form->acCargar->execute();
    const StandInRequest sent = calls(QStringLiteral("TInventar.cargarMovimientoVenta")).value(0);
    EXPECT_EQ(sent.paramLines(), (QStringList{"TipoDocId=FV", "Documento=501"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.uploads.first().second, contenido);
    EXPECT_EQ(messages.entries().back().text,
              QStringLiteral("No se cargo registro a la Venta y se intento cargar 1 registro(s) que presenta(n) error(es) al "
                             "cargue. Desea ver el detalle de los registros que no fueron cargados?"));
    QFile lista(GetTempDirectory() + QStringLiteral("Cargue_MovVenta_1.txt"));
    ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
    EXPECT_EQ(lista.readAll(), QByteArray("P9  => No existe el producto\r\n"));
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesCarg")), QStringList{"Registros"});

    // Cells copied from a spreadsheet travel as tab-separated lines, each ended by CR LF.
    cargue({{2, "P2", "PAN", 3, 1200, 3600, 3600, 0, ""}}, {});
    clipboard.setText(QStringLiteral("P2\t3\nP3\t1"));
    form = importar();
    ASSERT_NE(form, nullptr);
    form->acPegar->execute();
    EXPECT_EQ(calls(QStringLiteral("TInventar.cargarMovimientoVenta")).value(1).uploads.value(0).second, QByteArray("P2\t3\r\nP3\t1\r\n"));
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesCarg")), QStringList{"Registros"});
}

} // namespace
} // namespace sales
