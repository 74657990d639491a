// The imports of vouchers: whole documents from the list, whose loaded rows join it, and
// the lines of one voucher from its window, sent for its 64-bit number, whose updated
// header and lines go back to it; the refused rows, the wording and the templates.
#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "framework/clientruntime/ShellUnt.h"
#include "platform/widgets/PageControl.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include "testing/formdriver/TestFiles.h"

namespace avtest {
namespace {

class VoucherImport : public VoucherFixture {
protected:
    TfrmBase* importForm(TfrmBase* opener, const char* cls)
    {
        if (!run(opener, QStringLiteral("acImportar")))
            return nullptr;
        fd::processEvents();
        const auto* r = request(QLatin1String(cls));
        return r ? r->form.data() : nullptr;
    }
    QString flatFile(const QByteArray& bytes)
    {
        return formdriver::writeTestFile(folder.path(), QStringLiteral("cargue.txt"), bytes);
    }
    void load(TfrmBase* f, const QByteArray& bytes)
    {
        fd::find<QLineEdit>(f, QStringLiteral("edOrigen"))->setText(flatFile(bytes));
        fd::clickButton(f, QStringLiteral("btCargar"));
        fd::processEvents();
    }
    QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(VoucherImport, EachFormSpeaksOfWhatItLoads)
{
    const struct {
        const char* cls;
        const char* caption;
        const char* page;
        const char* group;
        const char* load;
        const char* paste;
    } cases[] = {
        {"TfrmAccountingVouchersCarg", "Importar documentos contables", " Importar Documentos Contables  ",
         "Archivo plano con los Documentos Contables :", "Cargar Documentos", "Pegar Documentos"},
        {"TfrmAccountingVouchersCDet", "Importar Registros Contables", " Importar Registros Contables  ",
         "Archivo plano con los Registros Contables :", "Cargar Registros", "Pegar Registros"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        StringList params({QStringLiteral("TipoDocId=NC"), QStringLiteral("Documento=7")});
        TfrmBase* f = shell->openForm(QString::fromLatin1(kLibrary), QLatin1String(c.cls), false, &params, {});
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QLatin1String(c.caption));
        EXPECT_EQ(fd::find<TabSheet>(f, QStringLiteral("tsImportar"))->Caption(), QLatin1String(c.page));
        EXPECT_EQ(fd::find<QGroupBox>(f, QStringLiteral("gbArchivo"))->title(), QLatin1String(c.group));
        EXPECT_EQ(action(f, QStringLiteral("acCargar"))->text(), QLatin1String(c.load));
        EXPECT_EQ(action(f, QStringLiteral("acPegar"))->text(), QLatin1String(c.paste));
        EXPECT_TRUE(fd::find<QLabel>(f, QStringLiteral("lbPortapapeles"))->text().contains(QLatin1String(c.paste)));
        EXPECT_TRUE(fd::find<QLabel>(f, QStringLiteral("lbArchivo"))
                        ->text()
                        .contains(QStringLiteral("\"Descargar estructura del archivo plano\"")));
        // Nothing named, nothing copied: nothing to load.
        EXPECT_FALSE(action(f, QStringLiteral("acCargar"))->isEnabled());
        EXPECT_FALSE(action(f, QStringLiteral("acPegar"))->isEnabled());
        f->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(VoucherImport, TheListAddsTheLoadedDocumentsAndOffersTheRefusedOnes)
{
    reply(QStringLiteral("TContable.getDocumentos"), Reply().table(QStringLiteral("result"), kDocsCols, {doc()}));
    const struct {
        const char* name;
        QList<QVariantList> refused;
        TModalResult answer;
        const char* question;   // "" = none asked
        const char* list;       // the refusal list written, "" = none
    } cases[] = {
        {"refused, list wanted", {{"NC", 8, "Cuenta inexistente"}, {"NC", 9, "Descuadrado"}}, mrYes,
         "Se cargaron 10 documentos correctamente y se intento cargar 2 documento(s) que presenta(n) error(es) al "
         "cargue. Desea ver el detalle de los documentos que no fueron cargados?",
         "NC - 8  => Cuenta inexistente\r\nNC - 9  => Descuadrado\r\n"},
        {"refused, no list", {{"NC", 8, "Cuenta inexistente"}}, mrNo,
         "Se cargaron 10 documentos correctamente y se intento cargar 1 documento(s) que presenta(n) error(es) al "
         "cargue. Desea ver el detalle de los documentos que no fueron cargados?",
         ""},
        {"none refused", {}, mrYes, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* list = open(QStringLiteral("TfrmAccountingVouchersView"));
        ASSERT_NE(list, nullptr);
        TfrmBase* f = importForm(list, "TfrmAccountingVouchersCarg");
        ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
        QList<QVariantList> loaded;
        for (int i = 0; i < 10; ++i)
            loaded << doc({{"Documento", 100 + i}});
        StandInReply r = StandInReply::object(
            Reply()
                .table(QStringLiteral("result"), kDocsCols, loaded)
                .table(QStringLiteral("Errados"), {"TipoDocId:S4", "Documento:L", "msgError"}, c.refused));
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("TContable.cargarDocumentosContables"), r);
        messages.answerDialog(c.answer);
        const int before = messages.texts().size();
        desktop.opened.clear();

        load(f, "NC\t8\t01/04/2024\r\nNC\t9\t01/04/2024");
        const StandInRequest sent = calls(QStringLiteral("TContable.cargarDocumentosContables")).last();
        EXPECT_TRUE(sent.paramLines().isEmpty());
        EXPECT_EQ(sent.uploads.value(0).second, QByteArray("NC\t8\t01/04/2024\r\nNC\t9\t01/04/2024"));
        EXPECT_EQ(messages.texts().mid(before),
                  *c.question ? QStringList{QString::fromUtf8(c.question)} : QStringList());
        if (*c.list) {
            const QString log = GetTempDirectory() + QStringLiteral("Cargue_Documentos_1.txt");
            EXPECT_EQ(desktop.opened, QStringList{log});
            EXPECT_EQ(readAll(log), QByteArray(c.list));
        } else {
            EXPECT_TRUE(desktop.opened.isEmpty());
        }
        EXPECT_TRUE(request(QStringLiteral("TfrmAccountingVouchersCarg"))->form.isNull());
        EXPECT_EQ(dataset(list, QStringLiteral("tbDocumentos"))->RecordCount(), 11);
        list->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(VoucherImport, AFailedLoadKeepsTheFormAndWhatWasTyped)
{
    reply(QStringLiteral("TContable.getDocumentos"), Reply().table(QStringLiteral("result"), kDocsCols, {doc()}));
    TfrmBase* list = open(QStringLiteral("TfrmAccountingVouchersView"));
    TfrmBase* f = importForm(list, "TfrmAccountingVouchersCarg");
    ASSERT_NE(f, nullptr);
    // A file that is not there is refused before any request.
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("no-existe.txt"));
    fd::find<QLineEdit>(f, QStringLiteral("edOrigen"))->setText(missing);
    fd::clickButton(f, QStringLiteral("btCargar"));
    fd::processEvents();
    EXPECT_TRUE(calls(QStringLiteral("TContable.cargarDocumentosContables")).isEmpty());
    EXPECT_TRUE(messages.lastText().contains(missing)) << s(messages.lastText());

    server.on(QStringLiteral("TContable.cargarDocumentosContables"), StandInReply::exception(QStringLiteral("Periodo cerrado")));
    load(f, "NC\t8");
    EXPECT_EQ(messages.lastText(), "Server Error: Periodo cerrado");
    ASSERT_FALSE(request(QStringLiteral("TfrmAccountingVouchersCarg"))->form.isNull());
    EXPECT_EQ(fd::find<QLineEdit>(f, QStringLiteral("edOrigen"))->text(), flatFile("NC\t8"));
    EXPECT_EQ(dataset(list, QStringLiteral("tbDocumentos"))->RecordCount(), 1);
}

TEST_F(VoucherImport, TheVouchersLinesGoBackWithItsUpdatedHeader)
{
    replyVoucher({header()}, {line({{"RegistroId", 1}})});
    TfrmBase* w = openVoucher();
    ASSERT_NE(w, nullptr) << s(openError);
    const struct {
        const char* name;
        QList<QVariantList> loaded;
        QList<QVariantList> refused;
        const char* question;
        int lines;   // in the window afterwards
    } cases[] = {
        {"none loaded", {}, {{"5110.99", "No existe"}, {"2205.01", "Requiere tercero"}, {"1105.05", "Inactiva"}},
         "No se cargo ningun registro contable y se intento cargar 3 registro(s) que presenta(n) error(es) al cargue. "
         "Desea ver el detalle de los registros que presentan Errores?",
         1},
        {"one loaded", {line({{"RegistroId", 2}, {"DebitoMon", 0.0}, {"CreditoMon", 30.0}})}, {}, "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmBase* f = importForm(w, "TfrmAccountingVouchersCDet");
        ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
        StandInReply r = StandInReply::object(
            Reply()
                .table(QStringLiteral("result"), kLineCols, c.loaded)
                .table(QStringLiteral("Documento"), kHeaderCols, {header({{"Creditos", 100.0}, {"CreditoMon", 100.0}})})
                .table(QStringLiteral("Errados"), {"CuentaId:S20", "msgError"}, c.refused));
        r.askUploads = QStringList{QStringLiteral("Archivo")};
        server.on(QStringLiteral("TContable.cargarRegistrosContables"), r);
        messages.answerDialog(mrNo);
        const int before = messages.texts().size();
        desktop.opened.clear();

        load(f, "2205.01\tPAGO\t30");
        const StandInRequest sent = calls(QStringLiteral("TContable.cargarRegistrosContables")).last();
        EXPECT_EQ(sent.paramLines(), (QStringList{"TipoDocId=NC", "Documento=4294967301"}));
        EXPECT_EQ(sent.uploads.value(0).second, QByteArray("2205.01\tPAGO\t30"));
        EXPECT_EQ(messages.texts().mid(before), *c.question ? QStringList{QString::fromUtf8(c.question)} : QStringList());
        EXPECT_TRUE(desktop.opened.isEmpty());   // "No" writes nothing

        const auto* done = request(QStringLiteral("TfrmAccountingVouchersCDet"));
        EXPECT_TRUE(done->form.isNull());
        EXPECT_EQ(done->resultObjects, (QStringList{"Documento", "Registros"}));
        EXPECT_EQ(dataset(w, QStringLiteral("tbDetalle"))->RecordCount(), c.lines);
        EXPECT_EQ(fd::find<QLabel>(w, QStringLiteral("lbSaldo"))->text(), QString());   // the header returned: balanced
    }
}

TEST_F(VoucherImport, TheLinesFormSendsANumberThatIsNoneAsZero)
{
    StringList params({QStringLiteral("TipoDocId=NC"), QStringLiteral("Documento=NC-7")});
    TfrmBase* f = shell->openForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmAccountingVouchersCDet"), false,
                                  &params, {});
    ASSERT_NE(f, nullptr);
    StandInReply r = StandInReply::object(Reply()
                                              .table(QStringLiteral("result"), kLineCols, {})
                                              .table(QStringLiteral("Errados"), {"CuentaId:S20", "msgError"}, {}));
    r.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TContable.cargarRegistrosContables"), r);
    clipboard.setText(QStringLiteral("1105.05\tCAJA\t10\n2205.01\tPAGO\t5\n4295.81\tAJUSTE\t5"));
    fd::processEvents();
    ASSERT_TRUE(run(f, QStringLiteral("acPegar")));
    const StandInRequest sent = calls(QStringLiteral("TContable.cargarRegistrosContables")).last();
    EXPECT_EQ(sent.paramLines(), (QStringList{"TipoDocId=NC", "Documento=0"}));
    EXPECT_EQ(sent.uploads.value(0).second,
              QByteArray("1105.05\tCAJA\t10\r\n2205.01\tPAGO\t5\r\n4295.81\tAJUSTE\t5\r\n"));
    EXPECT_TRUE(clipboard.text().isEmpty());
}

TEST_F(VoucherImport, TheTemplatesAreSavedAsCargueDocumentos)
{
    const struct {
        const char* cls;
        const char* file;
    } cases[] = {{"TfrmAccountingVouchersCarg", "FileName=AccountingVouchersCarg.xlsx"},
                 {"TfrmAccountingVouchersCDet", "FileName=AccountingVouchersCDet.xlsx"}};
    StandInReply plantilla = StandInReply::object(R"({"files":1,"result":"ok"})");
    plantilla.files[QStringLiteral("file")] = "PK\x03\x04";
    server.on(QStringLiteral("TConsole.getFormatoFile"), plantilla);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        StringList params({QStringLiteral("TipoDocId=NC"), QStringLiteral("Documento=7")});
        TfrmBase* f = shell->openForm(QString::fromLatin1(kLibrary), QLatin1String(c.cls), false, &params, {});
        ASSERT_NE(f, nullptr);
        desktop.opened.clear();
        fd::click(fd::find<QWidget>(f, QStringLiteral("lbPlano")));
        fd::processEvents();
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getFormatoFile")), QStringList{QLatin1String(c.file)});
        EXPECT_EQ(desktop.opened, QStringList{GetTempDirectory() + QStringLiteral("Cargue_Documentos_1.xlsx")});
        f->Close(mrCancel);
        fd::processEvents();
    }
}

} // namespace
} // namespace avtest
