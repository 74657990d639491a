// Printing a treasury document: what it loads and shows, the cheque page in front of a
// payment, the designs asked by type and scope, the entries, the remembered choices and the
// e-mail to the third party.
#include "accounting/treasurydocuments/tests/TreasuryFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"

#include <QBuffer>
#include <QLabel>

namespace tdtest {
namespace {

// A design that prints one text over the document's header.
QByteArray design(const QString& text)
{
    return QStringLiteral("<report name=\"X\"><band type=\"MasterData\" height=\"5\" dataset=\"Documento\">"
                          "<memo x=\"0\" y=\"0\" w=\"60\" h=\"5\">%1 [Documento.\"Documento\"]</memo></band></report>")
        .arg(text)
        .toUtf8();
}

const QStringList kImprCols{"TipoDocId:S4", "Documento:L",      "FechaDoc:D", "NumeroNit:S20", "NombreTerc:S120",
                            "Descripcion:S250", "Alcance:S2",   "TerceroId:I", "IndMatrix:S1", "Impresora:S60"};

class TreasuryPrinting : public TreasuryFixture {
protected:
    void SetUp() override
    {
        TreasuryFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        TdmPrint::setDesignFetcher([this](TTCPClient*, int, const QString& code) {
            asked << code;
            return designs.value(code);
        });
        for (const char* box : {"cbImpCheque", "cbCausacion"})
            SaveToRegister(QLatin1String(box), QStringLiteral("Checked"), QString());
        permisos(QStringLiteral("RUN=S,MOD=S,DSG=S"));
        sessionRow(QStringLiteral("EmpresaId"), 1);
    }
    void TearDown() override
    {
        TdmPrint::setDesignFetcher({});
        report::ReportUi::setInstance(nullptr);
        TreasuryFixture::TearDown();
    }
    // getDocumentoTesImpr: the header, one line (settling a document when `causacion`), the
    // payment lines given and one accounting entry.
    void replyImpr(const char* tipo, qint64 numero, const char* indMatrix, const QList<QVariantList>& pagos, bool causacion)
    {
        reply(QStringLiteral("TContable.getDocumentoTesImpr"),
              Reply()
                  .table(QStringLiteral("result"), kImprCols,
                         {{tipo, numero, naive::dateTime(2024, 3, 15), "900123456", "ACME S.A.", "PAGO FACTURAS", tipo, 7,
                           indMatrix, ""}})
                  .table(QStringLiteral("Detalle"), {"RegistroId:I", "TipoDocAf:S4", "DocumentoAf:L", "ValorConMon:C"},
                         {{1, causacion ? "FC" : "", causacion ? 77 : 0, 500.0}})
                  .table(QStringLiteral("Pagos"), {"RegistroId:I", "CuentaId:S20", "ChequeNro:S20", "ValorPagMon:C"}, pagos)
                  .table(QStringLiteral("Contable"), {"CuentaId:S20", "Debito:C", "Credito:C"}, {{"2205.01", 500.0, 0.0}})
                  .table(QStringLiteral("Empresa"), {"NombreEmp:S120"}, {{"EMPRESA DE PRUEBA"}}));
    }
    int openPrint(const char* tipo, qint64 numero, std::function<void(TfrmBase&)> script)
    {
        int result = -1;
        onModal(QStringLiteral("TfrmTreasuryDocumentsIDoc"), [&](TfrmBase& f) { script(f); });
        StringList params(QStringList{QStringLiteral("TipoDocId=") + tipo, QStringLiteral("Documento=%1").arg(numero),
                                      QStringLiteral("Alcance=") + tipo});
        if (TfrmBase* form = opener->CreateNewForm(QString::fromLatin1(kLibrary), QStringLiteral("TfrmTreasuryDocumentsIDoc"),
                                                   &params, nullptr))
            result = form->showModal();
        fd::processEvents();
        return result;
    }
    static CheckBox* box(TfrmBase& f, const char* name) { return fd::find<CheckBox>(&f, QLatin1String(name)); }
    static report::Report& informe(TfrmBase& f) { return *f.findChild<TdmPrint*>()->frInforme; }
    static QString textOf(report::Report& r)
    {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        r.exportText(out);
        return QString::fromUtf8(out.data());
    }

    report::RecordingReportUi ui;
    QStringList asked;
    QMap<QString, QByteArray> designs;
};

const QList<QVariantList> kDosCheques{{1, "1110.05", "1201", 300.0}, {2, "1110.10", "88", 200.0}, {3, "1105.05", "", 50.0}};

TEST_F(TreasuryPrinting, APaymentShowsItsChequeAndEntriesChoices)
{
    replyImpr("CE", 125, "N", kDosCheques, true);
    openPrint("CE", 125, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), "Imprimir Documento");
        EXPECT_EQ(lastParams(QStringLiteral("TContable.getDocumentoTesImpr")), (QStringList{"TipoDocId=CE", "Documento=125"}));
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbDocumento"))->text(), "CE-125 del 15/03/2024");
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTercero"))->text(), "900123456 - ACME S.A.");
        EXPECT_FALSE(box(f, "cbImpCheque")->isHidden());
        EXPECT_TRUE(box(f, "cbImpCheque")->isEnabled());
        EXPECT_FALSE(box(f, "cbCausacion")->isHidden());
        EXPECT_TRUE(action(&f, QStringLiteral("acDiseno"))->isEnabled());
        EXPECT_TRUE(action(&f, QStringLiteral("acCorreo"))->isEnabled());
        f.Close(mrCancel);
    });
    EXPECT_EQ(programsAsked().last(), "TreasuryDocumentsCE");

    struct Case {
        const char* name;
        const char* tipo;
        QList<QVariantList> pagos;
        bool causacion;
        bool chequeShown, chequeEnabled, causacionShown;
    };
    const Case cases[] = {
        {"a payment without a cheque", "CE", {{1, "1105.05", "", 50.0}}, false, true, false, false},
        {"a receipt", "RC", kDosCheques, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyImpr(c.tipo, 9, "N", c.pagos, c.causacion);
        openPrint(c.tipo, 9, [&](TfrmBase& f) {
            EXPECT_EQ(!box(f, "cbImpCheque")->isHidden(), c.chequeShown);
            EXPECT_EQ(box(f, "cbImpCheque")->isEnabled(), c.chequeEnabled);
            EXPECT_EQ(!box(f, "cbCausacion")->isHidden(), c.causacionShown);
            f.Close(mrCancel);
        });
    }
}

// A document whose read brings no header opens no print: it says so, instead of a blank
// document to print or mail.
TEST_F(TreasuryPrinting, ADocumentReadWithoutItsRowOpensNoPrint)
{
    for (const bool withTable : {false, true}) {
        SCOPED_TRACE(withTable ? "empty" : "missing");
        Reply r;
        if (withTable)
            r.table(QStringLiteral("result"), kImprCols, {});
        r.table(QStringLiteral("Empresa"), {"NombreEmp:S120"}, {{"EMPRESA DE PRUEBA"}});
        reply(QStringLiteral("TContable.getDocumentoTesImpr"), r);
        bool shown = false;
        QString refused;
        try {
            openPrint("CE", 125, [&](TfrmBase& f) {
                shown = true;
                f.Close(mrCancel);
            });
        } catch (const std::exception& e) {
            refused = QString::fromUtf8(e.what());
        }
        EXPECT_FALSE(shown);
        EXPECT_EQ(refused, QStringLiteral("El servidor no devolvió el documento."));
        EXPECT_TRUE(asked.isEmpty());
    }
}

TEST_F(TreasuryPrinting, DesignsAreAskedByAccountTypeAndScope)
{
    struct Case {
        const char* name;
        const char* tipo;
        const char* matriz;
        int tag;
        QStringList asked;
        bool textMode;
    };
    const Case cases[] = {
        {"print with the cheque, dot-matrix", "CE", "S", 0,
         {"1110.10", "ChartOfAccountsCHEQ=0", "TreasuryDocumentsCES", "TreasuryDocumentsCES=0"}, true},
        {"preview with the cheque", "CE", "N", 1,
         {"1110.10", "ChartOfAccountsCHEQ=0", "TreasuryDocumentsCE", "TreasuryDocumentsCE=0"}, false},
        {"design: no cheque", "CE", "S", 2, {"TreasuryDocumentsCES", "TreasuryDocumentsCES=0"}, true},
        {"a receivable document takes no suffix", "CC", "S", 1, {"TreasuryDocumentsCC", "TreasuryDocumentsCC=0"}, false},
        {"a receipt takes the suffix", "RC", "S", 1, {"TreasuryDocumentsRCS", "TreasuryDocumentsRCS=0"}, true},
    };
    SaveToRegister(QStringLiteral("cbImpCheque"), QStringLiteral("Checked"), QStringLiteral("S"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replyImpr(c.tipo, 125, c.matriz, kDosCheques, false);
        openPrint(c.tipo, 125, [&](TfrmBase& f) {
            asked.clear();
            EXPECT_TRUE(run(&f, c.tag == 0   ? QStringLiteral("acImprimirDoc")
                                : c.tag == 1 ? QStringLiteral("acPreliminar")
                                             : QStringLiteral("acDiseno")));
            EXPECT_EQ(asked, c.asked);
            EXPECT_EQ(informe(f).textMode(), c.textMode);
            if (c.tag != 0)
                f.Close(mrCancel);
        });
    }
}

TEST_F(TreasuryPrinting, TheChequePrintsFirstAndTheDocumentAfterItInItsOrder)
{
    designs.insert(QStringLiteral("1110.10"), design(QStringLiteral("CHEQUE")));
    designs.insert(QStringLiteral("TreasuryDocumentsCE"), design(QStringLiteral("COMPROBANTE")));
    SaveToRegister(QStringLiteral("cbImpCheque"), QStringLiteral("Checked"), QStringLiteral("S"));
    replyImpr("CE", 125, "N", kDosCheques, true);
    const int result = openPrint("CE", 125, [&](TfrmBase& f) {
        box(f, "cbCausacion")->setChecked(false);
        EXPECT_TRUE(run(&f, QStringLiteral("acPreliminar")));
        // The slots in the design's order; the entries empty with their columns.
        QStringList bound;
        for (const auto& slot : informe(f).dataSets())
            bound << slot->objectName() + "=" + slot->userName();
        EXPECT_EQ(bound, (QStringList{"dbDatos1=Documento", "dbDatos2=Detalle", "dbDatos7=Pagos", "dbDatos4=Movimiento",
                                      "dbEmpresa=Empresa"}));
        TClientDataSet* movimiento = dataset(&f, QStringLiteral("tbTrabajo"));
        ASSERT_TRUE(movimiento->Active());
        EXPECT_TRUE(movimiento->IsEmpty());
        EXPECT_NE(movimiento->FindField(QStringLiteral("CuentaId")), nullptr);
        const QStringList pages = textOf(informe(f)).split(QLatin1Char('\f'));
        ASSERT_EQ(pages.size(), 2);
        EXPECT_TRUE(pages[0].contains(QStringLiteral("CHEQUE 125")));
        EXPECT_TRUE(pages[1].contains(QStringLiteral("COMPROBANTE 125")));
        EXPECT_EQ(ReadFromRegister(QStringLiteral("cbCausacion"), QStringLiteral("Checked")), "N");
        EXPECT_EQ(ReadFromRegister(QStringLiteral("cbImpCheque"), QStringLiteral("Checked")), "S");

        // The entries chosen go in whole.
        box(f, "cbCausacion")->setChecked(true);
        EXPECT_TRUE(run(&f, QStringLiteral("acImprimirDoc")));
    });
    EXPECT_EQ(result, mrOk) << "printing closes the dialog";
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries[1].kind, report::RecordingReportUi::Kind::Print);
    EXPECT_EQ(ui.entries[1].pages, 2);
    EXPECT_EQ(ReadFromRegister(QStringLiteral("cbCausacion"), QStringLiteral("Checked")), "S");
}

TEST_F(TreasuryPrinting, TheDocumentIsMailedToItsThirdPartyAsAPdf)
{
    designs.insert(QStringLiteral("TreasuryDocumentsCE"), design(QStringLiteral("COMPROBANTE")));
    StandInReply mail;
    mail.askUploads = QStringList{QStringLiteral("Archivo1")};
    server.on(QStringLiteral("TConsole.NotificarXCorreo"), mail);
    replyImpr("CE", 125, "N", kDosCheques, false);
    SaveToRegister(QStringLiteral("cbImpCheque"), QStringLiteral("Checked"), QStringLiteral("S"));
    openPrint("CE", 125, [&](TfrmBase& f) {
        asked.clear();
        EXPECT_TRUE(run(&f, QStringLiteral("acCorreo")));
        EXPECT_EQ(asked, QStringList{"TreasuryDocumentsCE"}) << "the document alone, no cheque";
        EXPECT_TRUE(f.isVisible());
        f.Close(mrCancel);
    });
    ASSERT_EQ(calls(QStringLiteral("TConsole.NotificarXCorreo")).size(), 1);
    const StandInRequest sent = calls(QStringLiteral("TConsole.NotificarXCorreo")).first();
    // The PDF travels as the stream "Archivo1", asked by the server after the values.
    EXPECT_EQ(sent.paramNames(), (QStringList{"TerceroId", "Plantilla", "Archivos", "Asunto", "Documento"}));
    EXPECT_EQ(sent.param(QStringLiteral("TerceroId")), "7");
    EXPECT_EQ(sent.param(QStringLiteral("Plantilla")), "COMP_EGRE");
    EXPECT_EQ(sent.param(QStringLiteral("Archivos")), "1");
    EXPECT_EQ(sent.param(QStringLiteral("Asunto")), "Comprobante de Pago");
    EXPECT_EQ(fd::tableRows(sent.param(QStringLiteral("Documento"))).value(0).value("Documento").toLongLong(), 125);
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads[0].first, "Archivo1");
    EXPECT_TRUE(sent.uploads[0].second.startsWith("%PDF"));

    // A report that cannot be laid out says why and mails nothing.
    designs.insert(QStringLiteral("TreasuryDocumentsRC"),
                   R"(<report><band type="MasterData" height="5" dataset="Otro"><memo x="0" y="0" w="5" h="5">x</memo></band></report>)");
    replyImpr("RC", 16, "N", {}, false);
    openPrint("RC", 16, [&](TfrmBase& f) {
        EXPECT_TRUE(run(&f, QStringLiteral("acCorreo")));
        EXPECT_FALSE(messages.lastText().isEmpty());
        f.Close(mrCancel);
    });
    EXPECT_EQ(calls(QStringLiteral("TConsole.NotificarXCorreo")).size(), 1);

    // A scope without a mail template offers no mail.
    replyImpr("XX", 1, "N", {}, false);
    openPrint("XX", 1, [&](TfrmBase& f) {
        EXPECT_FALSE(action(&f, QStringLiteral("acCorreo"))->isEnabled());
        f.Close(mrCancel);
    });
}

} // namespace
} // namespace tdtest
