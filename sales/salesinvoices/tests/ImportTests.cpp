// The lines of a document loaded by the server: a flat file sent as it is on disk, the
// clipboard's cells as CR LF lines, the question when rows were refused and their list.
#include "sales/salesinvoices/tests/LineFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/ActionList.h"

#include <QFile>
#include <QPointer>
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

// Whole invoices from three parts: a file for the headers, the clipboard for the lines and
// the payments; the stored invoices are counted, the refused rows listed on request.
TEST_F(LinesImport, InvoicesImportFromTheirThreePartsAndTheRefusedRowsAreListed)
{
    const QByteArray encabezado("FV\t901\r\nFV\t902\r\n");
    const QString path = folder.path() + QStringLiteral("/encabezado.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(encabezado);
    }
    StandInReply r = StandInReply::object(Reply()
                                              .table(QStringLiteral("result"), kFacturaCols, {})
                                              .table(QStringLiteral("Errados"), {"Documento:S20", "msgError"},
                                                     {{"903", "Cliente no existe"}, {"904", "Producto no existe"}}));
    r.askUploads = QStringList{QStringLiteral("Encabezado"), QStringLiteral("Detalle"), QStringLiteral("Pagos")};
    server.on(QStringLiteral("TInventar.cargarFacturas"), r);
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesCarf"), {});
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(action(form, QStringLiteral("acImportar"))->isEnabled());
    fd::find<QLineEdit>(form, QStringLiteral("edEncabezado"))->setText(path);
    ASSERT_TRUE(run(form, QStringLiteral("acCargarEncabezado")));
    EXPECT_EQ(form->Results().toStringList(), QStringList{"Facturas"});
    EXPECT_EQ(fd::find<QLineEdit>(form, QStringLiteral("edEncabezado"))->text(), QString());
    for (const auto& [name, text] : {std::pair{"Detalle", "FV\t901\tP1\t2"}, std::pair{"Pago", "FV\t901\tEFECTIVO\t5000"}}) {
        clipboard.setText(QLatin1String(text));
        ASSERT_TRUE(run(form, QStringLiteral("acPegar") + QLatin1String(name)));
        EXPECT_EQ(action(form, QStringLiteral("acPegar") + QLatin1String(name))->text(), QStringLiteral("* Pegar ") + QLatin1String(name));
        EXPECT_FALSE(clipboard.hasText());
    }
    EXPECT_EQ(form->Results().toStringList(), QStringList{"Pagos"}) << "what was loaded last names the result";
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(form, QStringLiteral("acImportar")));
    const StandInRequest sent = calls(QStringLiteral("TInventar.cargarFacturas")).value(0);
    ASSERT_EQ(sent.uploads.size(), 3);
    const std::pair<const char*, QByteArray> expected[] = {
        {"Encabezado", encabezado}, {"Detalle", QByteArray("FV\t901\tP1\t2\r\n")}, {"Pagos", QByteArray("FV\t901\tEFECTIVO\t5000\r\n")}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sent.uploads[i].first, QLatin1String(expected[i].first));
        EXPECT_EQ(sent.uploads[i].second, expected[i].second);
    }
    EXPECT_EQ(messages.entries().back().text,
              QStringLiteral("No se cargo ninguna Factura y se intento cargar 2 registro(s) que presenta(n) error(es) al cargue. "
                             "Desea ver el detalle de los registros que no fueron cargados?"));
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesCarf")), QStringList{"Pagos"});
    QFile lista(GetTempDirectory() + QStringLiteral("Cargue_EncFactura_1.txt"));
    ASSERT_TRUE(lista.open(QIODevice::ReadOnly));
    EXPECT_EQ(lista.readAll(), QByteArray("903  => Cliente no existe\r\n904  => Producto no existe\r\n"));
}

// A load the server refuses is told as the invoices' error, and the three parts are gone.
TEST_F(LinesImport, AFailedInvoiceLoadAsksForTheThreePartsAgain)
{
    server.on(QStringLiteral("TInventar.cargarFacturas"), StandInReply::exception(QStringLiteral("Encabezado sin columnas")));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesCarf"), {});
    ASSERT_NE(form, nullptr);
    for (const char* part : {"Encabezado", "Detalle", "Pago"}) {
        clipboard.setText(QStringLiteral("FV\t901"));
        ASSERT_TRUE(run(form, QStringLiteral("acPegar") + QLatin1String(part)));
    }
    run(form, QStringLiteral("acImportar"));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Error al cargar facturas: "))) << s(lastMessage());
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Encabezado sin columnas"))) << s(lastMessage());
    EXPECT_FALSE(action(form, QStringLiteral("acImportar"))->isEnabled());
}

// Invoices stored close their form even when the list that opened it fails to take them:
// the error is shown, and the form is not left open as if nothing had been imported.
TEST_F(LinesImport, InvoicesStoredCloseTheirFormWhenTheListFailsToTakeThem)
{
    StandInReply r = StandInReply::object(Reply()
                                              .table(QStringLiteral("result"), kFacturaCols, {})
                                              .table(QStringLiteral("Errados"), {"Documento:S20", "msgError"}, {}));
    r.askUploads = QStringList{QStringLiteral("Encabezado"), QStringLiteral("Detalle"), QStringLiteral("Pagos")};
    server.on(QStringLiteral("TInventar.cargarFacturas"), r);
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesCarf"), {});
    ASSERT_NE(form, nullptr);
    QPointer<TfrmBase> shown(form);
    form->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
    for (const char* part : {"Encabezado", "Detalle", "Pago"}) {
        clipboard.setText(QStringLiteral("FV\t901"));
        ASSERT_TRUE(run(form, QStringLiteral("acPegar") + QLatin1String(part)));
    }
    messages.clear();
    run(form, QStringLiteral("acImportar"));
    EXPECT_EQ(calls(QStringLiteral("TInventar.cargarFacturas")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
    // Closed, the form is gone (or at least no longer shown).
    EXPECT_TRUE(!shown || !shown->isVisible()) << "the form of invoices stored stayed open";
    if (shown && shown->isVisible())
        shown->Close(mrCancel);
}

// The invoices of another database: the connection and the open-documents choice are
// remembered; the choice is offered by connections of kinds 1 and 6 and always sent.
TEST_F(LinesImport, TheInvoicesOfAnotherDatabaseAreAskedForTheDayAndTheChoicesRemembered)
{
    reply(QStringLiteral("TInventar.getListaDatabaseExtr"),
          Reply().table(QStringLiteral("result"), {"DatabaseId:I", "NombreCon", "TipoConId:I"},
                        {{3, "SUCURSAL NORTE", 2}, {5, "POS CENTRO", 6}}));
    reply(QStringLiteral("TInventar.getFacturasXconexion"),
          Reply()
              .table(QStringLiteral("result"), kFacturaCols, {})
              .value(QStringLiteral("Error"), "FV-9: ya existe"));
    SaveToRegister(QStringLiteral("cbDatabase"), QStringLiteral("Value"), QString());
    SaveToRegister(QStringLiteral("cbImpreso"), QStringLiteral("Text"), QString());
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesImpD"), {"Alcance=FV"});
    auto* conexion = fd::find<ImageComboBox>(form, QStringLiteral("cbDatabase"));
    EXPECT_EQ(conexion->currentText(), QStringLiteral("SUCURSAL NORTE"));
    EXPECT_FALSE(shown(form, "cbImpreso")) << "a connection of kind 2";
    conexion->setItemIndex(1);
    EXPECT_TRUE(shown(form, "cbImpreso"));
    fd::find<CheckBox>(form, QStringLiteral("cbImpreso"))->setChecked(true);
    click(form, "btAceptar");
    const StandInRequest sent = calls(QStringLiteral("TInventar.getFacturasXconexion")).value(0);
    EXPECT_EQ(sent.paramNames(), (QStringList{"DatabaseId", "FechaDoc", "Alcance", "Impreso"}));
    EXPECT_EQ(sent.param(QStringLiteral("DatabaseId")), QStringLiteral("5"));
    EXPECT_EQ(sent.param(QStringLiteral("Impreso")), QStringLiteral("S"));
    EXPECT_EQ(results(QStringLiteral("TfrmSalesInvoicesImpD")), QStringList{"Facturas"});
    EXPECT_EQ(lastMessage(), QStringLiteral("FV-9: ya existe"));

    form = open(QStringLiteral("TfrmSalesInvoicesImpD"), {"Alcance=FV"});
    EXPECT_EQ(fd::find<ImageComboBox>(form, QStringLiteral("cbDatabase"))->currentText(), QStringLiteral("POS CENTRO"));
    EXPECT_TRUE(fd::find<CheckBox>(form, QStringLiteral("cbImpreso"))->Checked());
}

// The invoices the server imported are never offered for a second "Importar Facturas":
// a list that fails to take them has its error shown, and the dialog closes all the same.
TEST_F(LinesImport, InvoicesImportedCloseTheirDialogWhenTheListFailsToTakeThem)
{
    reply(QStringLiteral("TInventar.getListaDatabaseExtr"),
          Reply().table(QStringLiteral("result"), {"DatabaseId:I", "NombreCon", "TipoConId:I"}, {{3, "SUCURSAL NORTE", 2}}));
    reply(QStringLiteral("TInventar.getFacturasXconexion"), Reply().table(QStringLiteral("result"), kFacturaCols, {}));
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesImpD"), {"Alcance=FV"});
    ASSERT_NE(form, nullptr);
    form->doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("sin conexión")); };
    messages.clear();
    click(form, "btAceptar");
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturasXconexion")).size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("sin conexión")).size(), 1) << s(messages.texts().join('\n'));
    EXPECT_FALSE(form->isVisible()) << "the dialog of invoices imported stayed open";
    if (form->isVisible())
        form->Close(mrCancel);
}

TEST_F(LinesImport, WithoutAConnectionNoInvoiceIsAskedFor)
{
    reply(QStringLiteral("TInventar.getListaDatabaseExtr"),
          Reply().table(QStringLiteral("result"), {"DatabaseId:I", "NombreCon", "TipoConId:I"}, {}));
    SaveToRegister(QStringLiteral("cbDatabase"), QStringLiteral("Value"), QString());
    TfrmBase* form = open(QStringLiteral("TfrmSalesInvoicesImpD"), {"Alcance=FV"});
    EXPECT_EQ(fd::find<ImageComboBox>(form, QStringLiteral("cbDatabase"))->Items().Count(), 0);
    click(form, "btAceptar");
    EXPECT_EQ(lastMessage(), QStringLiteral("No se ha especificado la base de datos de donde importar facturas de venta"));
    EXPECT_TRUE(calls(QStringLiteral("TInventar.getFacturasXconexion")).isEmpty());
}

} // namespace
} // namespace sales
