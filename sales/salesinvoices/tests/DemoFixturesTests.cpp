// What a newcomer sees with scripts/run --standin: the program against the stand-in
// serving the shell's and the sales demo fixtures, the point of sale and an office
// invoice opened from the ribbon, and the kitchen monitor of the list.
#include "shell/program/frmMainUnt.h"

#include "platform/data/ClientDataSet.h"
#include "platform/devices/RawPrinter.h"
#include "platform/report/Report.h"
#include "platform/widgets/CardView.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/diagram/DiagramView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include "platform/widgets/DataEditor.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/system/IniFile.h"

#include <QFile>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

#include <tuple>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(SalesDemo, ThePointOfSaleAndAnInvoiceOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("SalesInvoices.bpl")}, {QStringLiteral("sales")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    TfrmMain* main = demo.main.get();

    QToolButton* pos = main->ribbon()->findItem(701);
    ASSERT_NE(pos, nullptr);
    EXPECT_EQ(pos->text(), QStringLiteral("Punto de Venta"));
    fd::click(pos);
    fd::processEvents();
    TfrmBase* sale = main->activeForm();
    ASSERT_NE(sale, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(sale->Caption(), QStringLiteral("Factura de Venta  - (Nueva)"));
    EXPECT_TRUE(fd::find<QWidget>(sale, QStringLiteral("pnProducto"))->isVisible());
    EXPECT_EQ(fd::find<TClientDataSet>(sale, QStringLiteral("tbFactura"))->FieldByName(QStringLiteral("NombreTerc"))->AsString(),
              QStringLiteral("CLIENTES VARIOS"));

    // A product entered in the line editor joins the sale; "Cancelar" ends the entry.
    QString typed;
    fd::whenModal([&typed](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* product = fd::find<QWidget>(modal, QStringLiteral("dbCodigoProd"));
        DataEditor* editor = DataEditor::of(product);
        fd::focus(product);
        fd::typeText(product, QStringLiteral("7702001"));
        if (editor->validateEdit(&typed))
            editor->postEditValue();
        fd::find<QPushButton>(modal, QStringLiteral("btAceptar"))->click();
        fd::find<QPushButton>(modal, QStringLiteral("btCancelar"))->click();
    });
    ASSERT_TRUE(fd::trigger(sale, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_EQ(typed, QString());
    EXPECT_EQ(fd::find<GridView>(sale, QStringLiteral("tvDetalle"))->recordCount(), 1) << messages.texts().join('\n').toStdString();

    QToolButton* office = main->ribbon()->findItem(702);
    ASSERT_NE(office, nullptr);
    fd::click(office);
    fd::processEvents();
    TfrmBase* invoice = main->activeForm();
    ASSERT_NE(invoice, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(invoice->Caption(), QStringLiteral("Factura de Venta FV-1520"));
    EXPECT_EQ(fd::find<GridView>(invoice, QStringLiteral("tvDetalle"))->recordCount(), 3);
    EXPECT_EQ(fd::find<QLabel>(invoice, QStringLiteral("lbFormaPago2"))->text(), QStringLiteral("TARJETA DEBITO :"));
    EXPECT_EQ(fd::find<QLabel>(invoice, QStringLiteral("lbEstado"))->text(), QStringLiteral("CERRADA"));

    // The list of invoices in every electronic state, and the returns with their support.
    for (const auto& [item, caption, count] : {std::tuple{703, "Facturas de Venta", 8}, std::tuple{704, "Devolución en Ventas", 2}}) {
        QToolButton* button = main->ribbon()->findItem(item);
        ASSERT_NE(button, nullptr) << item;
        fd::click(button);
        fd::processEvents();
        TfrmBase* list = main->activeForm();
        ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
        EXPECT_EQ(list->Caption(), QString::fromUtf8(caption));
        EXPECT_EQ(fd::find<GridView>(list, QStringLiteral("tvDatos"))->recordCount(), count);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

// The demo's office invoice (ribbon item 702), signed in; nullptr when it did not open.
TfrmBase* officeInvoice(moduletest::DemoProgram& ADemo)
{
    if (!ADemo.signIn())
        return nullptr;
    QToolButton* office = ADemo.main->ribbon()->findItem(702);
    if (!office)
        return nullptr;
    fd::click(office);
    fd::processEvents();
    return ADemo.main->activeForm();
}

// The withholdings of the demo invoice: its income-tax and industry-and-commerce rates,
// stored again with "Aceptar".
TEST(SalesDemo, TheWithholdingsOfAnInvoiceShowItsRates)
{
    moduletest::DemoProgram demo({QStringLiteral("SalesInvoices.bpl")}, {QStringLiteral("sales")});
    RecordingMessageService& messages = demo.messages;
    TfrmBase* invoice = officeInvoice(demo);
    ASSERT_NE(invoice, nullptr) << messages.texts().join('\n').toStdString();
    StringList lines{QStringLiteral("TipoDocId=FV"), QStringLiteral("Documento=1520")};
    QStringList results;
    TfrmBase* retn = invoice->CreateNewForm(QStringLiteral("SALESINVOICES.BPL"), QStringLiteral("TfrmSalesInvoicesRetn"), &lines,
                                            [&results](QObject*, StringList& r) { results = r.toStringList(); }, invoice);
    ASSERT_NE(retn, nullptr) << messages.texts().join('\n').toStdString();
    retn->show();
    fd::processEvents();
    EXPECT_EQ(fd::find<QWidget>(retn, QStringLiteral("dbNomTarRta"))->property("text").toString(),
              QStringLiteral("RETENCION EN LA FUENTE 2.5%"));
    EXPECT_EQ(fd::find<TClientDataSet>(retn, QStringLiteral("tbFactura"))->FieldByName(QStringLiteral("CodTarIca"))->AsString(),
              QStringLiteral("ICA7"));
    fd::click(fd::find<QPushButton>(retn, QStringLiteral("btAceptar")));
    fd::processEvents();
    EXPECT_EQ(results, (QStringList{"Factura", "Operacion=1"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

// The family-fund payment of a client: the receipt's structure of the treasury demo, the
// client's subsidies of the sales demo.
TEST(SalesDemo, AFamilyFundPaymentOffersTheClientsSubsidies)
{
    moduletest::DemoProgram demo({QStringLiteral("SalesInvoices.bpl")}, {QStringLiteral("sales"), QStringLiteral("accounting")});
    RecordingMessageService& messages = demo.messages;
    TfrmBase* invoice = officeInvoice(demo);
    ASSERT_NE(invoice, nullptr) << messages.texts().join('\n').toStdString();
    TClientDataSet tercero;
    tercero.FieldDefs().Add(QStringLiteral("TerceroId"), ftInteger);
    tercero.FieldDefs().Add(QStringLiteral("NumeroNit"), ftString, 20);
    tercero.FieldDefs().Add(QStringLiteral("NombreTerc"), ftString, 60);
    tercero.CreateDataSet();
    tercero.AppendRecord({5, "71000", "CARLOS RUIZ"});
    StringList lines;
    lines.addObject(QStringLiteral("Tercero"), &tercero);
    TfrmBase* receipt = invoice->CreateNewForm(QStringLiteral("SALESINVOICES.BPL"), QStringLiteral("TfrmSalesInvoicesCFam"), &lines,
                                               nullptr, invoice);
    ASSERT_NE(receipt, nullptr) << messages.texts().join('\n').toStdString();
    receipt->show();
    fd::processEvents();
    auto* subsidios = fd::find<QComboBox>(receipt, QStringLiteral("cbSubsidio"));
    ASSERT_EQ(subsidios->count(), 2);
    EXPECT_EQ(subsidios->itemText(0), QStringLiteral("BONO-2031 - MARIA PEREZ GOMEZ - 180,000.00"));
    receipt->Close(mrCancel);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

TEST(SalesDemo, TheRestaurantMapsOpenFromTheRibbon)
{
    moduletest::DemoProgram demo({QStringLiteral("SalesInvoices.bpl")}, {QStringLiteral("sales")});
    RecordingMessageService& messages = demo.messages;
    ASSERT_TRUE(demo.signIn());
    QToolButton* maps = demo.main->ribbon()->findItem(9651);
    ASSERT_NE(maps, nullptr);
    fd::click(maps);
    fd::processEvents();
    TfrmBase* list = demo.main->activeForm();
    ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Procesos"));
    EXPECT_EQ(fd::find<GridView>(list, QStringLiteral("tvDatos"))->recordCount(), 3);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

// The floor map of the demo: the salon's three tables, the first one with its open sale,
// which a touch opens in the touch point of sale; a typed code and a product button
// join it.
TEST(SalesDemo, TheFloorMapOpensTheSaleOfATable)
{
    moduletest::DemoProgram demo({QStringLiteral("SalesInvoices.bpl")}, {QStringLiteral("sales")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* map = demo.openItem(9720, "Venta P.O.S.");
    ASSERT_NE(map, nullptr) << demo.shownTexts();
    auto* view = fd::find<DiagramView>(map, QStringLiteral("dgMain"));
    QStringList marked;
    for (const diagram::Shape& shape : view->Diagram().Shapes)
        if (shape.LineWidth == 4)
            marked << shape.Text;
    EXPECT_EQ(marked, QStringList{"MESA 1"});
    const diagram::Shape mesa = view->Diagram().Shapes.front();
    view->OnShapeClick(mesa);
    fd::processEvents();
    TfrmBase* sale = demo.main->activeForm();
    ASSERT_NE(sale, nullptr) << demo.shownTexts();
    ASSERT_EQ(sale->objectName(), QStringLiteral("frmSalesInvoicesFcTl")) << demo.shownTexts();
    auto* lines = fd::find<GridView>(sale, QStringLiteral("tvDetalle"));
    const int before = lines->recordCount();
    EXPECT_EQ(before, 3);
    auto* box = fd::find<QLineEdit>(sale, QStringLiteral("edProductoId"));
    box->setText(QStringLiteral("2*7702001"));
    fd::pressKey(box, Qt::Key_Return);
    EXPECT_EQ(lines->recordCount(), before + 1) << demo.shownTexts();
    auto* cards = fd::find<CardView>(sale, QStringLiteral("tvTienda"));
    emit cards->clicked(cards->model()->index(0, 0));   // BEBIDAS
    emit cards->clicked(cards->model()->index(1, 0));   // GASEOSA, after "Anterior"
    EXPECT_EQ(lines->recordCount(), before + 2) << demo.shownTexts();
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

// The list's kitchen monitor prints the two pending orders of the demo by printer and
// marks them printed; as in the demo, a folder stands for the printers (none of the
// demo's printers is installed), one file per ticket.
TEST(SalesDemo, TheKitchenMonitorPrintsThePendingOrdersByPrinter)
{
    QTemporaryDir prints;
    report::FolderReportUi ui(prints.filePath(QStringLiteral("Impresiones")));
    report::ReportUi::setInstance(&ui);
    FolderRawPrinter raw(ui.folder());
    RawPrinter::setInstance(&raw);
    struct Restore {
        ~Restore()
        {
            report::ReportUi::setInstance(nullptr);
            RawPrinter::setInstance(nullptr);
        }
    } restore;
    moduletest::DemoProgram demo({QStringLiteral("SalesInvoices.bpl")}, {QStringLiteral("sales")});
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = demo.openItem(703, "Facturas de Venta");
    ASSERT_NE(list, nullptr) << demo.shownTexts();

    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acComandas"))) << demo.shownTexts();
    TfrmBase* monitor = demo.main->activeForm();
    ASSERT_NE(monitor, nullptr) << demo.shownTexts();
    EXPECT_EQ(monitor->Caption(), QStringLiteral("Imprimir Comandas"));
    fd::find<QLineEdit>(monitor, QStringLiteral("edTipoDocId"))->setText(QStringLiteral("FV"));
    fd::click(fd::find<QPushButton>(monitor, QStringLiteral("btIniciar")));
    QElapsedTimer settle;
    settle.start();
    int marks = 0;
    while (settle.elapsed() < 15000) {
        marks = 0;
        for (const StandInRequest& r : demo.server.requests())
            marks += r.mth == QLatin1String("ActualizarComandaImpr");
        if (marks >= 2)
            break;
        fd::processEvents();
        QThread::msleep(20);
    }
    EXPECT_GE(marks, 2) << demo.shownTexts();
    // Order 1521 goes to BAR and COCINA, order 1522 to its printer-less line and BAR.
    QStringList printers;
    for (const QString& file : QDir(ui.folder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name))
        printers << file.section(QLatin1Char('-'), 1, 1);
    EXPECT_EQ(printers.mid(0, 4), (QStringList{"BAR", "COCINA", "predeterminada", "BAR"}));
    fd::click(fd::find<QPushButton>(monitor, QStringLiteral("btIniciar")));
    EXPECT_TRUE(demo.server.problems().isEmpty()) << demo.server.problems().join('\n').toStdString();
}

} // namespace

namespace {

// The demo's scale is the simulated one the program's ini names; the list reads it and
// the price checker of an invoice shows the weighed cheese's price and total.
TEST(SalesDemo, TheSimulatedScaleWeighsAndThePriceCheckerShowsTheTotal)
{
    moduletest::DemoProgram demo({QStringLiteral("SalesInvoices.bpl")}, {QStringLiteral("sales")});
    IniFile(getProgramIniFile()).writeString(QStringLiteral("DISPOSITIVOS"), QStringLiteral("Balanza"), QStringLiteral("SIMULADA"));
    {
        QFile balanza(ProgramFolder::path() + QStringLiteral("Balanza.ini"));
        ASSERT_TRUE(balanza.open(QIODevice::WriteOnly));
        balanza.write("[SETUP]\r\nPort=COM1\r\nComandoLectura=P\r\n");
    }
    ASSERT_TRUE(demo.signIn());
    TfrmBase* list = demo.openItem(703, "Facturas de Venta");
    ASSERT_NE(list, nullptr) << demo.shownTexts();
    TdmBase* session = demo.main->dmData();
    ASSERT_NE(session, nullptr);
    QElapsedTimer waited;
    waited.start();
    while (session->svrParams().values(QStringLiteral("LECTURA")).isEmpty() && waited.elapsed() < 5000) {
        fd::processEvents();
        QThread::msleep(20);
    }
    EXPECT_EQ(session->svrParams().values(QStringLiteral("LECTURA")), QStringLiteral("1.25")) << demo.shownTexts();

    TfrmBase* invoice = demo.openItem(702, "Factura de Venta");
    ASSERT_NE(invoice, nullptr) << demo.shownTexts();
    QString name, total;
    fd::whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        auto* code = fd::find<QWidget>(modal, QStringLiteral("dbCodigoProd"));
        fd::focus(code);
        fd::typeText(code, QStringLiteral("QUESO"));
        DataEditor::of(code)->validateEdit();
        fd::processEvents();
        name = fd::find<QLabel>(modal, QStringLiteral("lbNombreProd"))->text();
        total = fd::find<QLineEdit>(modal, QStringLiteral("dbTotal"))->text();
        fd::click(fd::find<QPushButton>(modal, QStringLiteral("btAceptar")));
    });
    ASSERT_TRUE(fd::trigger(invoice, QStringLiteral("acConsulta"))) << demo.shownTexts();
    EXPECT_EQ(name, QStringLiteral("QUESO CAMPESINO - (QUESO)")) << demo.shownTexts();
    EXPECT_EQ(total, QStringLiteral("22,500.00")) << demo.shownTexts();
}

} // namespace
