// The import of a treasury document's lines: the form's wording by scope, the load of a
// flat file for the document it was opened for, the refused rows and the template.
#include "accounting/treasurydocuments/tests/TreasuryFixture.h"

#include "framework/clientruntime/ShellUnt.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include "testing/formdriver/TestFiles.h"

namespace tdtest {
namespace {

class TreasuryImport : public TreasuryFixture {
protected:
    TfrmBase* openImport(const QStringList& lines)
    {
        StringList params(lines);
        return shell->openForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmTreasuryDocumentsCarg"), false,
                               &params, {});
    }
    QString flatFile(const QByteArray& bytes)
    {
        return formdriver::writeTestFile(folder.path(), QStringLiteral("abonos.txt"), bytes);
    }
};

TEST_F(TreasuryImport, TheWordingNamesTheReceiptOrThePaymentVoucher)
{
    const struct {
        const char* alcance;
        const char* documento;
    } cases[] = {{"RC", "Recibo de Caja"}, {"CE", "Comprobante de Pago"}, {"", "Recibo de Caja"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alcance);
        TfrmBase* f = openImport({QStringLiteral("Alcance=") + QLatin1String(c.alcance), "TipoDocId=RC", "Documento=15"});
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QStringLiteral("Importar Documentos"));
        const QString documento = QString::fromUtf8(c.documento);
        const QString help = fd::find<QLabel>(f, QStringLiteral("lbArchivo"))->text();
        EXPECT_TRUE(help.contains(QStringLiteral("que desea cargar en el ") + documento)) << s(help);
        EXPECT_TRUE(help.endsWith(QStringLiteral("Recuerde que el archivo debe ir separado por tabulador"))) << s(help);
        EXPECT_TRUE(fd::find<QLabel>(f, QStringLiteral("lbPortapapeles"))->text().contains(documento));
        EXPECT_EQ(action(f, QStringLiteral("acCargar"))->text(), QStringLiteral("Cargar Documentos"));
        EXPECT_EQ(action(f, QStringLiteral("acPegar"))->text(), QStringLiteral("Pegar Documentos"));
        f->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(TreasuryImport, TheFileGoesToItsDocumentAndTheRefusedRowsAreListed)
{
    const struct {
        const char* documento;   // the opening line
        const char* sent;        // the number the server gets
    } cases[] = {{"15", "Documento=15"}, {"X15", "Documento=0"},
                 // Past 32 bits, as the window's own paste sends it.
                 {"9000000000", "Documento=9000000000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.documento);
        TfrmBase* f = openImport({"Alcance=RC", "TipoDocId=RC", QStringLiteral("Documento=") + QLatin1String(c.documento)});
        ASSERT_NE(f, nullptr);
        StandInReply load = StandInReply::object(
            Reply()
                .table(QStringLiteral("result"), kLineCols, {line({{"RegistroId", 2}})})
                .table(QStringLiteral("Errados"), {"TipoDocId:S4", "Documento:L", "msgError"},
                       {{"FV", 1521, "Sin saldo"}, {"FV", 1522, "Factura anulada"}}));
        load.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("TContable.cargarMovimientoDocumento"), load);
        messages.answerDialog(mrYes);
        const int before = messages.texts().size();
        desktop.opened.clear();
        const QByteArray bytes = "FV\t1520\t300\r\nFV\t1521\t100\r\nFV\t1522\t5";
        fd::find<QLineEdit>(f, QStringLiteral("edOrigen"))->setText(flatFile(bytes));
        fd::clickButton(f, QStringLiteral("btCargar"));

        const StandInRequest sent = calls(QStringLiteral("TContable.cargarMovimientoDocumento")).last();
        EXPECT_EQ(sent.paramLines(), (QStringList{"TipoDocId=RC", QLatin1String(c.sent)}));
        EXPECT_EQ(sent.uploads.value(0).second, bytes);
        EXPECT_EQ(messages.texts().mid(before),
                  QStringList{"No se cargo registro a la Compra y se intento cargar 2 registro(s) que presenta(n) "
                              "error(es) al cargue. Desea ver el detalle de los registros que no fueron cargados?"});
        // Each list replaces the one before, which nothing holds open.
        const QString log = GetTempDirectory() + QStringLiteral("Cargue_Documentos_1.txt");
        EXPECT_EQ(desktop.opened, QStringList{log});
        QFile file(log);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("FV - 1521  => Sin saldo\r\nFV - 1522  => Factura anulada\r\n"));

        const auto* r = request(QStringLiteral("TfrmTreasuryDocumentsCarg"));
        ASSERT_TRUE(r->finished);
        EXPECT_EQ(r->resultObjects, QStringList{"Registros"});
        EXPECT_TRUE(r->form.isNull());
    }
}

TEST_F(TreasuryImport, TheTemplateIsSavedAsMovimiento)
{
    TfrmBase* f = openImport({"Alcance=CE", "TipoDocId=CE", "Documento=8"});
    ASSERT_NE(f, nullptr);
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK\x03\x04";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    fd::click(fd::find<QWidget>(f, QStringLiteral("lbPlano")));
    fd::processEvents();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")), QStringList{"FileName=TreasuryDocumentsCarg.xlsx"});
    EXPECT_EQ(desktop.opened, QStringList{GetTempDirectory() + QStringLiteral("Movimiento_1.xlsx")});
}

} // namespace
} // namespace tdtest
