// Printing vouchers: one voucher (its report by type, else by scope; the books chosen;
// the design right), and several (printed, previewed, or one PDF file each).
#include "accounting/accountingvouchers/tests/VoucherFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "testing/testmain/FileModes.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace avtest {
namespace {

// A design that prints the lines, for the codes the test names.
QByteArray design(const QString& code)
{
    return QStringLiteral("<report name=\"%1\"><band type=\"MasterData\" height=\"5\" dataset=\"Detalle\">"
                          "<memo x=\"0\" y=\"0\" w=\"60\" h=\"5\">[Detalle.\"CuentaId\"]</memo></band></report>")
        .arg(code)
        .toUtf8();
}

class VoucherPrinting : public VoucherFixture {
protected:
    void SetUp() override
    {
        VoucherFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        TdmPrint::setDesignFetcher([this](TTCPClient*, int, const QString& code) {
            asked << code;
            return designs.contains(code) ? design(code) : QByteArray();
        });
        SaveToRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex"), QString());
    }
    void TearDown() override
    {
        TdmPrint::setDesignFetcher({});
        report::ReportUi::setInstance(nullptr);
        VoucherFixture::TearDown();
    }
    // getDocumentoImpr of one voucher (for every request, or only for its key).
    void replyImpr(const QString& tipo, qint64 numero, const QString& alcance = QStringLiteral("DC"), bool onlyThis = false,
                   const QString& impresora = QString())
    {
        QStringList cols = kHeaderCols;
        cols << QStringLiteral("Impresora:S60");
        QVariantList head = header({{"TipoDocId", tipo}, {"Documento", numero}, {"FechaDoc", naive::dateTime(2024, 3, 15)},
                                    {"Alcance", alcance}});
        head << impresora;
        const QByteArray body =
            Reply()
                .table(QStringLiteral("result"), cols, {head})
                .table(QStringLiteral("Detalle"), kLineCols,
                       {line({{"CuentaId", "1105.05"}, {"CuentaNIF", "1105.10"}, {"DebitoMon", 100.0}, {"CreditoMon", 0.0},
                              {"DebitoNIF", 90.0}, {"CreditoNIF", 0.0}}),
                        line({{"RegistroId", 2}, {"CuentaId", "2205.01"}, {"CuentaNIF", "2205.11"}, {"DebitoMon", 0.0},
                              {"CreditoMon", 100.0}, {"DebitoNIF", 0.0}, {"CreditoNIF", 90.0}})})
                .table(QStringLiteral("Empresa"), {"NombreEmp:S120"}, {{"EMPRESA DE PRUEBA"}});
        if (onlyThis)
            server.on(QStringLiteral("TContable.getDocumentoImpr"),
                      {{QStringLiteral("TipoDocId"), tipo}, {QStringLiteral("Documento"), QString::number(numero)}}, body);
        else
            reply(QStringLiteral("TContable.getDocumentoImpr"), body);
    }
    // Opens the dialog modally with its lines (and the "Documentos" object), runs the
    // script, and returns its modal result (Cancel when it was still open).
    int dialog(const QString& cls, StringList& params, std::function<void(TfrmBase&)> script)
    {
        int result = -1;
        onModal(cls, [&](TfrmBase& f) { script(f); });
        TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), cls, &params, nullptr);
        if (form)
            result = form->showModal();
        fd::processEvents();
        return result;
    }
    static QStringList detalle(TfrmBase& f)
    {
        QStringList out;
        TClientDataSet* d = dataset(&f, QStringLiteral("tbDetalle"));
        for (d->First(); !d->Eof(); d->Next())
            out << d->FieldByName(QStringLiteral("CuentaId"))->AsString() + QLatin1Char(' ') +
                       d->FieldByName(QStringLiteral("DebitoMon"))->AsCurrency().toString() + QLatin1Char('/') +
                       d->FieldByName(QStringLiteral("CreditoMon"))->AsCurrency().toString();
        return out;
    }

    report::RecordingReportUi ui;
    QStringList asked;
    QStringList designs;
};

TEST_F(VoucherPrinting, OneVoucherInEitherSetOfBooks)
{
    replyImpr(QStringLiteral("NC"), 1520);
    permisos(QStringLiteral("RUN=S,MOD=S"));   // no "DSG"
    StringList params(QStringList{"TipoDocId=NC", "Documento=1520"});
    const int result = dialog(QStringLiteral("TfrmAccountingVouchersIDoc"), params, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), "Imprimir Documento");
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoImpr")), (QStringList{"TipoDocId=NC", "Documento=1520"}));
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbDocumento"))->text(), "NC-1520 del 15/03/2024");
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTercero"))->text(), "900123456 - ACME S.A.");
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbDescripcion"))->text(), "AJUSTE DE MARZO");
        // No design of its own: the scope's default after a miss.
        EXPECT_EQ(asked, (QStringList{"AccountingVouchersNC", "AccountingVouchersDC=0"}));
        auto* dm = f.findChild<TdmPrint*>();
        QStringList bound;
        for (const auto& slot : dm->frInforme->dataSets())
            bound << slot->objectName() + "=" + slot->userName();
        EXPECT_EQ(bound, (QStringList{"dbDatos1=Documento", "dbDatos2=Detalle", "dbEmpresa=Empresa"}));
        EXPECT_FALSE(action(&f, QStringLiteral("acDiseno"))->isEnabled()) << "no design right";

        auto* books = fd::find<QComboBox>(&f, QStringLiteral("cbSistema"));
        EXPECT_EQ(books->count(), 2);
        EXPECT_EQ(books->currentIndex(), 0);
        books->setCurrentIndex(1);
        EXPECT_TRUE(run(&f, QStringLiteral("acPreliminar")));
        EXPECT_EQ(detalle(f), (QStringList{"1105.10 90/0", "2205.11 0/90"}));
        EXPECT_EQ(text(&f, QStringLiteral("tbDocumento"), QStringLiteral("Sistema")), "1");
        // Back to the main books: the accounts and amounts as loaded.
        books->setCurrentIndex(0);
        EXPECT_TRUE(run(&f, QStringLiteral("acPreliminar")));
        EXPECT_EQ(detalle(f), (QStringList{"1105.05 100/0", "2205.01 0/100"}));
        EXPECT_EQ(text(&f, QStringLiteral("tbDocumento"), QStringLiteral("Sistema")), "0");
        books->setCurrentIndex(1);
        EXPECT_TRUE(run(&f, QStringLiteral("acImprimir")));
    });
    EXPECT_EQ(result, mrOk) << "printing closes the dialog";
    ASSERT_EQ(ui.entries.size(), 3u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries[2].kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex")), "1");
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(VoucherPrinting, TheRememberedChoiceTheNamesAndTheDesignRight)
{
    const struct {
        const char* stored;
        const char* sistema;
        int index;
        QStringList items;
    } cases[] = {
        {"5", "", 1, {"PCGA", "NIIF"}},
        {"abc", "", 0, {"PCGA", "NIIF"}},
        {"1", "N", 1, {"NIIF", "FISCAL"}},
    };
    replyImpr(QStringLiteral("NC"), 1520);
    designs = {QStringLiteral("AccountingVouchersNC")};
    permisos(QStringLiteral("RUN=S,MOD=S,DSG=S"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SaveToRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex"), QLatin1String(c.stored));
        session({{"Sistema", QLatin1String(c.sistema)}});
        asked.clear();
        StringList params(QStringList{"TipoDocId=NC"});   // no number: 0 is asked for
        dialog(QStringLiteral("TfrmAccountingVouchersIDoc"), params, [&](TfrmBase& f) {
            EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoImpr")), (QStringList{"TipoDocId=NC", "Documento=0"}));
            auto* books = fd::find<QComboBox>(&f, QStringLiteral("cbSistema"));
            QStringList items;
            for (int i = 0; i < books->count(); ++i)
                items << books->itemText(i);
            EXPECT_EQ(items, c.items);
            EXPECT_EQ(books->currentIndex(), c.index);
            EXPECT_EQ(asked, QStringList{"AccountingVouchersNC"}) << "the type's own design";
            EXPECT_TRUE(run(&f, QStringLiteral("acDiseno")));
        });
        ASSERT_FALSE(ui.entries.empty());
        EXPECT_EQ(ui.entries.back().kind, report::RecordingReportUi::Kind::Design);
    }
}

// ---------------------------------------------------------------- several vouchers

class SeveralVouchers : public VoucherPrinting {
protected:
    void SetUp() override
    {
        VoucherPrinting::SetUp();
        docs.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
        docs.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
        docs.CreateDataSet();
    }
    int run(int tag, const QList<QPair<QString, qint64>>& rows, std::function<void(TfrmBase&)> more = {})
    {
        docs.EmptyDataSet();
        for (const auto& [tipo, numero] : rows)
            docs.AppendRecord({tipo, numero});
        docs.SetRecNo(docs.RecordCount());
        StringList params;
        params.addObject(QStringLiteral("Documentos"), &docs);
        return dialog(QStringLiteral("TfrmAccountingVouchersIDcs"), params, [&](TfrmBase& f) {
            EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbDocumento"))->text(),
                      QString::number(rows.size()) + QStringLiteral(" Documento(s)"));
            const char* items[] = {"acImprimir", "acPreliminar", "", "", "", "acArchivosPdf"};
            EXPECT_TRUE(VoucherFixture::run(&f, QLatin1String(items[tag])));
            if (more)
                more(f);
        });
    }
    QString exportFolder() const { return QDir(folder.path()).filePath(QStringLiteral("Descargas/Exportar")); }

    TClientDataSet docs;
};

TEST_F(SeveralVouchers, OnePdfEachInTheExportFolder)
{
    replyImpr(QStringLiteral("A"), 10, QStringLiteral("CG"), true);
    replyImpr(QStringLiteral("B"), 11, QStringLiteral("CG"), true);
    designs = {QStringLiteral("AccountingVouchersA"), QStringLiteral("AccountingVouchersB")};
    const int result = run(5, {{"A", 10}, {"B", 11}});
    EXPECT_EQ(result, mrOk) << "the files written close the dialog";
    for (const char* name : {"A-10.pdf", "B-11.pdf"}) {
        QFile pdf(QDir(exportFolder()).filePath(QLatin1String(name)));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << name;
        EXPECT_TRUE(pdf.read(4) == "%PDF") << name;
        EXPECT_EQ(modeOf(pdf.fileName()), 0600) << name;
    }
    EXPECT_EQ(desktop.folders, QStringList{exportFolder()});
    EXPECT_EQ(docs.RecNo(), 2) << "the list is back on its row";
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex")), "0");
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(SeveralVouchers, AServerErrorStopsTheExportAndKeepsTheDialog)
{
    replyImpr(QStringLiteral("A"), 10, QStringLiteral("CG"), true);
    server.on(QStringLiteral("TContable.getDocumentoImpr"),
              {{QStringLiteral("TipoDocId"), QStringLiteral("B")}, {QStringLiteral("Documento"), QStringLiteral("11")}},
              StandInReply::exception(QStringLiteral("Documento inexistente")));
    designs = {QStringLiteral("AccountingVouchersA")};
    const int result = run(5, {{"A", 10}, {"B", 11}}, [&](TfrmBase& f) { EXPECT_TRUE(f.isVisible()); });
    EXPECT_NE(result, mrOk);
    EXPECT_TRUE(QFileInfo::exists(QDir(exportFolder()).filePath(QStringLiteral("A-10.pdf"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(exportFolder()).filePath(QStringLiteral("B-11.pdf"))));
    EXPECT_TRUE(desktop.folders.isEmpty());
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbSistema"), QStringLiteral("ItemIndex")), "");
}

TEST_F(SeveralVouchers, PrintLoadsEachTypesDesignOnceAndNamesWhatCouldNotBePrepared)
{
    replyImpr(QStringLiteral("NC"), 1, QStringLiteral("CG"));
    designs = {QStringLiteral("AccountingVouchersNC")};
    EXPECT_EQ(run(0, {{"NC", 1}, {"NC", 2}, {"NC", 3}}), mrOk);
    EXPECT_EQ(asked, QStringList{"AccountingVouchersNC"}) << "one design for the rows of one type";
    ASSERT_EQ(ui.entries.size(), 3u);
    EXPECT_TRUE(ui.entries[0].showDialog);
    EXPECT_FALSE(ui.entries[1].showDialog) << "one print dialog for the batch";
    EXPECT_EQ(calls(QStringLiteral("TContable.getDocumentoImpr")).size(), 3);

    // Preview: the first voucher whose report prepares, and the dialog stays.
    ui.entries.clear();
    EXPECT_NE(run(1, {{"NC", 1}, {"NC", 2}}), mrOk);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
}

// A voucher of the batch whose reply leaves out its header is named as not prepared and
// printed under none of the voucher before's; one whose reply leaves out its lines prints
// none of the voucher before's lines.
TEST_F(SeveralVouchers, AVoucherWhoseReplyLeavesOutItsRowsPrintsNoneOfTheVoucherBefore)
{
    QStringList cols = kHeaderCols;
    cols << QStringLiteral("Impresora:S60");
    QVariantList head = header({{"TipoDocId", "NC"}, {"Documento", 2}, {"Alcance", "CG"}});
    head << QString();
    const struct {
        const char* name;
        QByteArray second;
        size_t printed;
        const char* message;
    } cases[] = {
        {"no header", QByteArray("{}"), 1u, "No fue posible preparar el informe de: NC-2"},
        {"no lines", Reply().table(QStringLiteral("result"), cols, {head}), 2u, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.entries.clear();
        messages.clear();
        replyImpr(QStringLiteral("NC"), 1, QStringLiteral("CG"), true);
        server.on(QStringLiteral("TContable.getDocumentoImpr"),
                  {{QStringLiteral("TipoDocId"), QStringLiteral("NC")}, {QStringLiteral("Documento"), QStringLiteral("2")}},
                  c.second);
        designs = {QStringLiteral("AccountingVouchersNC")};
        int lines = -1;
        run(0, {{"NC", 1}, {"NC", 2}}, [&](TfrmBase& f) {
            TClientDataSet* detalle = dataset(&f, QStringLiteral("tbDetalle"));
            lines = detalle && detalle->Active() ? detalle->RecordCount() : 0;
        });
        EXPECT_EQ(ui.entries.size(), c.printed);
        EXPECT_EQ(lines, 0);
        EXPECT_EQ(messages.lastText(), c.message);
    }
}

// The print dialog as a user answers it: another printer picked, or the one proposed kept.
class PickingUi : public report::RecordingReportUi {
public:
    QString pick;
    bool print(report::Report& r, const QString& printerName, bool showDialog) override
    {
        if (!showDialog || pick.isEmpty())
            return RecordingReportUi::print(r, printerName, showDialog);
        r.setPrinterName(pick);
        return RecordingReportUi::print(r, pick, showDialog);
    }
};

TEST_F(SeveralVouchers, EachVoucherPrintsOnItsOwnPrinterElseOnThePickedOneElseOnItsDesigns)
{
    replyImpr(QStringLiteral("A"), 10, QStringLiteral("CG"), true, QStringLiteral("CAJA"));
    replyImpr(QStringLiteral("B"), 11, QStringLiteral("CG"), true);
    replyImpr(QStringLiteral("B"), 12, QStringLiteral("CG"), true, QStringLiteral("BODEGA"));
    replyImpr(QStringLiteral("B"), 13, QStringLiteral("CG"), true);
    designs = {QStringLiteral("AccountingVouchersA"), QStringLiteral("AccountingVouchersB")};
    // B's design names its printer; the voucher's own printer, when it names one, goes first.
    TdmPrint::setDesignFetcher([this](TTCPClient*, int, const QString& code) {
        asked << code;
        QByteArray d = designs.contains(code) ? design(code) : QByteArray();
        if (code == QLatin1String("AccountingVouchersB"))
            d.replace("<report ", "<report printer=\"LASER\" ");
        return d;
    });
    const struct {
        const char* pick;
        QStringList printers;
    } cases[] = {
        {"", {"CAJA", "LASER", "BODEGA", "LASER"}},
        {"OFICINA", {"OFICINA", "OFICINA", "BODEGA", "OFICINA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pick);
        PickingUi picking;
        picking.pick = QLatin1String(c.pick);
        report::ReportUi::setInstance(&picking);
        EXPECT_EQ(run(0, {{"A", 10}, {"B", 11}, {"B", 12}, {"B", 13}}), mrOk);
        QStringList printers;
        for (const auto& e : picking.entries)
            printers << e.printerName;
        EXPECT_EQ(printers, c.printers);
        report::ReportUi::setInstance(&ui);
    }
}

} // namespace
} // namespace avtest
