// "Imprimir Facturas": prints, previews, designs or mails the sales documents the list
// selected (or the one the invoice form prints). Every path writes the electronic
// invoice's QR text into the print header first. Mailing sends one package per
// document, built in memory, through the server, which mails it to the customer; each
// mailed document goes back to the list at once.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/SelectionWalk.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/CurrentPrinter.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "sales/common/DocumentPackage.h"
#include "sales/common/ElectronicInvoiceQr.h"
#include "sales/salesinvoices/SalesDocumentPrint.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldText;

namespace {

// The names of the documents of a scope: singular, plural, and the label's ending.
struct ScopeNames {
    const char* scope;
    const char* singular;
    const char* plural;
    const char* ending;
};

const ScopeNames kScopeNames[] = {
    {"ND", "Nota", "Notas Débito", " Nro :"},
    {"DV", "Devolución", "Devoluciones de Venta", " :"},
    {"NOTA", "Nota", "Notas de Entrega", " Nro :"},
    {"PF", "Cotización", "Cotización", " Nro :"},
};

const ScopeNames& namesOf(const QString& AScope)
{
    static const ScopeNames invoices{"", "Factura", "Facturas de venta", " Nro :"};
    for (const ScopeNames& n : kScopeNames)
        if (AScope == QLatin1String(n.scope))
            return n;
    return invoices;
}

} // namespace

class TfrmSalesInvoicesIFcs : public PrintOutputDialog {
public:
    explicit TfrmSalesInvoicesIFcs(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral("Facturas de venta"), QStringLiteral("Imprimir Documento(s)"), AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesIFcs"));
        setCaption(QStringLiteral("Imprimir Facturas"));
        lbDocumento = addHeader(QStringLiteral("Factura Nro :"), QStringLiteral("lbDocumento"));
        for (QLabel* l : lbDocumento->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->text() == QLatin1String("Factura Nro :"))
                lbTitulo = l;
        lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
        lbCliente = addHeader(QStringLiteral("Cliente :"), QStringLiteral("lbCliente"));
        pbProgreso = new QProgressBar(this);
        pbProgreso->setObjectName(QStringLiteral("pbProgreso"));
        pbProgreso->setVisible(false);
        if (auto* v = qobject_cast<QVBoxLayout*>(layout()))
            v->insertWidget(1, pbProgreso);
        addMailItem(QStringLiteral("Enviar x Correo Electrónico"));
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir los documentos."));
        dmLocal = new TdmSalesInvoices(this);
        dmPrint = new TdmPrint(this);
        FAlcance = AParams.values(QStringLiteral("Alcance")).trimmed();
        if (FAlcance.isEmpty())
            FAlcance = QStringLiteral("FV");
        dmLocal->setConexion(*session);
        dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
        checkDesignRight(salesLibrary());
        bool ok = false;
        FFormato = AParams.values(QStringLiteral("Formato")).trimmed().toInt(&ok);
        if (!ok)
            FFormato = 0;
        FDocumentos = getClientDataSet(AParams, QStringLiteral("Documentos"));
        FDocumento = getClientDataSet(AParams, QStringLiteral("Documento"));
        MostrarDatos();
        if (AParams.values(QStringLiteral("IMPRIMIR")) == QLatin1String("SI"))
            btImprimirClick(0);
    }

    void MostrarDatos()
    {
        const ScopeNames& names = namesOf(FAlcance);
        FNombre = QString::fromUtf8(names.singular);
        FNombres = QString::fromUtf8(names.plural);
        if (auto* sheet = findChild<TabSheet*>(QStringLiteral("tsImprimir")))
            sheet->setCaption(FNombres);
        setCaption(FNombres);
        lbTitulo->setText(FNombre + QString::fromUtf8(names.ending));
        if (FAlcance == QLatin1String("ND"))
            lbTitulo->setContentsMargins(15, 0, 0, 0);
        const int count = FDocumentos && FDocumentos->Active() ? FDocumentos->RecordCount() : 0;
        if (count < 2) {
            TClientDataSet* d = FDocumento;
            const TField* fecha = d && d->Active() && !d->IsEmpty() ? d->FindField(QStringLiteral("FechaDoc")) : nullptr;
            lbDocumento->setText(fieldText(d, QStringLiteral("TipoDocId")) + QLatin1Char('-')
                                 + fieldText(d, QStringLiteral("Documento")) + QStringLiteral(" del ")
                                 + (fecha && !fecha->IsNull() ? fecha->AsDateTime().toString(QStringLiteral("dd/MM/yyyy"))
                                                              : QString()));
            lbCliente->setText(fieldText(d, QStringLiteral("NumeroNit")) + QStringLiteral(" - ")
                               + fieldText(d, QStringLiteral("NombreTerc")));
        } else {
            acDiseno->setEnabled(false);
            acDiseno->setExecuteHandler(nullptr);
            lbDocumento->setText(QString::number(count) + QStringLiteral(" Documentos"));
            lbCliente->setText(QStringLiteral("Múltiples Clientes"));
        }
        if (FFormato != 1)
            return;
        // Mailing has one button, which sends.
        setCaption(QStringLiteral("Enviar por Correo Electrónico"));
        acImprimir->setText(QStringLiteral("Enviar"));
        acImprimir->setExecuteHandler([this](Action&) { EnviarxCorreoElectronico(); });
        btImprimir->setMenu(nullptr);
        btImprimir->setPopupMode(QToolButton::DelayedPopup);
    }

    // Print mode: every selected document printed, or the first one that prepares
    // previewed, or the first one's design opened.
    void btImprimirClick(int ATag)
    {
        if (!FDocumentos || !FDocumentos->Active() || FDocumentos->IsEmpty())
            return;
        const QString host = ElectronicInvoiceQr::lookupHost();
        QStringList failed;
        {
            SelectionWalk walk(FDocumentos);
            QString previous;
            bool first = true;
            for (FDocumentos->First(); !FDocumentos->Eof(); FDocumentos->Next()) {
                const QString key = prepareDocument(host, previous, first, false);
                if (key.isEmpty()) {
                    failed << selectedKey();
                    continue;
                }
                report::Report& r = *dmPrint->frInforme;
                if (ATag == 2) {
                    r.design();
                    break;
                }
                if (!r.prepare()) {
                    failed << key;
                    continue;
                }
                if (ATag == 1) {
                    r.showPreview();
                    break;
                }
                // The user who cancels the printer's dialog cancels the whole print.
                if (!r.print())
                    break;
            }
        }
        if (!failed.isEmpty())
            ShowMessage(QStringLiteral("No fue posible imprimir %1 documento(s): %2")
                            .arg(failed.size())
                            .arg(failed.join(QStringLiteral(", "))));
    }

    // Mail: one package per document, each handed to the opener once sent. The first
    // failure ends the run; what was sent before it is in the list already, the error
    // names it, and a new run sends only the documents not sent yet.
    void EnviarxCorreoElectronico()
    {
        if (!FDocumentos || !FDocumentos->Active() || FDocumentos->IsEmpty())
            return;
        const QString host = ElectronicInvoiceQr::lookupHost();
        setEnabled(false);
        pbProgreso->setRange(0, FDocumentos->RecordCount());
        pbProgreso->setValue(0);
        pbProgreso->setVisible(true);
        const FormHelpers::ScopeExit back([this] {
            pbProgreso->setVisible(false);
            setEnabled(true);
        });
        {
            SelectionWalk walk(FDocumentos);
            QString previous;
            bool first = true;
            for (FDocumentos->First(); !FDocumentos->Eof(); FDocumentos->Next()) {
                const QString sent = fieldText(FDocumentos, QStringLiteral("TipoDocId")) + QLatin1Char('-') +
                                     QString::number(fieldLargeInt(FDocumentos, QStringLiteral("Documento")));
                if (!FEnviados.contains(sent)) {
                    try {
                        enviarDocumento(host, previous, first);
                    } catch (const AbortError&) {
                        throw;
                    } catch (const AppError& e) {
                        if (FEnviados.isEmpty())
                            throw;
                        throw AppError(QStringLiteral("Documentos enviados: %1. %2")
                                           .arg(FEnviados.join(QStringLiteral(", ")), e.message()));
                    }
                    FEnviados << sent;
                }
                QApplication::processEvents();
                pbProgreso->setValue(pbProgreso->value() + 1);
            }
        }
        // Each sent document was handed to the opener already.
        doCloseForm = nullptr;
        Close(mrOk);
    }

    Label* lbDocumento = nullptr;
    QLabel* lbTitulo = nullptr;
    Label* lbCliente = nullptr;
    QProgressBar* pbProgreso = nullptr;

protected:
    void imprimir(int ATag) override
    {
        if (ATag == 3) {
            // "Enviar x Correo Electrónico" of the print mode mails the selection.
            EnviarxCorreoElectronico();
            return;
        }
        btImprimirClick(ATag);
    }

private:
    TTCPClient& conexion() const
    {
        if (!dmLocal || !dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir los documentos."));
        return *dmLocal->svrCont;
    }

    // The key of the current selection row's document.
    QString selectedKey() const
    {
        return DocumentPackage::key(fieldText(FDocumentos, QStringLiteral("TipoDocId")),
                                    fieldLargeInt(FDocumentos, QStringLiteral("Documento")));
    }

    // Loads the current selection row's document, writes its QR text, loads the design
    // when the type changes and binds the report. The document's key K; "" when the
    // reply brought no header (nothing is bound: never the document before).
    QString prepareDocument(const QString& AHost, QString& APrevious, bool& AFirst, bool AMail)
    {
        const QString tipo = fieldText(FDocumentos, QStringLiteral("TipoDocId"));
        const qint64 documento = fieldLargeInt(FDocumentos, QStringLiteral("Documento"));
        salesprint::loadDocument(conexion(), *dmLocal, tipo, documento, true);
        TClientDataSet* header = dmLocal->tbFactura;
        if (!header->Active() || header->IsEmpty())
            return QString();
        ElectronicInvoiceQr::write(*header, *dmLocal->tbEmpresa, AHost);
        const QString variant = AMail ? QString() : salesprint::variantOf(fieldText(header, QStringLiteral("IndMatrix")), true);
        if (AFirst || tipo != APrevious)
            salesprint::loadDesign(*dmPrint,
                                   salesprint::designCode(FAlcance, tipo, fieldText(header, QStringLiteral("FormatoId")), variant),
                                   salesprint::fallbackBase(FAlcance, fieldText(header, QStringLiteral("Alcance"))), variant);
        report::Report& r = *dmPrint->frInforme;
        // The printer is asked for once, with the first document.
        if (!AFirst)
            r.setShowPrintDialog(false);
        APrevious = tipo;
        AFirst = false;
        salesprint::bindReport(*dmPrint, *dmLocal, true);
        if (const QString printer = salesprint::headerPrinter(*dmLocal); !printer.isEmpty()) {
            r.setPrinterName(printer);
            report::setCurrentPrinter(printer);
        }
        return DocumentPackage::key(tipo, fieldLargeInt(header, QStringLiteral("Documento")));
    }

    void enviarDocumento(const QString& AHost, QString& APrevious, bool& AFirst)
    {
        const QString key = prepareDocument(AHost, APrevious, AFirst, true);
        if (key.isEmpty())
            throw AppError(QStringLiteral("No fue posible leer el documento %1 para enviarlo.").arg(selectedKey()));
        report::Report& r = *dmPrint->frInforme;
        if (!r.prepare())
            throw AppError(r.errors().join(QLatin1Char('\n')));
        QByteArray pdf;
        {
            QBuffer out(&pdf);
            out.open(QIODevice::WriteOnly);
            r.exportPdf(out);
        }
        const QByteArray xml = DocumentPackage::attachment(conexion(), fieldText(FDocumentos, QStringLiteral("TipoDocId")),
                                                           fieldLargeInt(FDocumentos, QStringLiteral("Documento")));
        QByteArray package = DocumentPackage::mailPackage(FAlcance, key, xml, pdf, DocumentPackage::EntryOrder::PdfFirst);
        pdf.clear();
        notificar(key, package);
    }

    void notificar(const QString& AKey, QByteArray& APackage)
    {
        TClientDataSet* header = dmLocal->tbFactura;
        TClientDataSet* empresa = dmLocal->tbEmpresa;
        const QString asunto = DocumentPackage::mailSubject(empresa, AKey, dmLocal->getDocumentTypeCodeInt(header));
        const bool cotizacion = FAlcance == QLatin1String("PF");
        QBuffer archivo(&APackage);
        archivo.open(QIODevice::ReadOnly);
        {
            TTCPClientCall call(conexion(), QStringLiteral("NotificarXCorreo"), QStringLiteral("TConsole"));
            DocumentPackage::addMailNotice(call.client(), header,
                                           cotizacion ? QStringLiteral("COTIZACION") : QStringLiteral("FACT_VENTA"),
                                           cotizacion ? 6 : 3, &archivo,
                                           DocumentPackage::mailName(fieldText(empresa, QStringLiteral("NumeroNit")), AKey),
                                           asunto);
            // Only the document's new state goes to the list: a reply without it hands back
            // none, never the settlement rows read for the print.
            takeReplyTable(call.client(), dmLocal->tbTrabajo);
        }
        AddResultParam(QStringLiteral("Facturas"), dmLocal->tbTrabajo, true);
        // The list shows this document's state before the next one is sent.
        if (doCloseForm)
            doCloseForm(this, Results());
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    TClientDataSet* FDocumentos = nullptr;
    TClientDataSet* FDocumento = nullptr;
    QString FAlcance;
    QString FNombre;
    QStringList FEnviados;   // the documents mailed by a run that stopped on an error
    QString FNombres;
    int FFormato = 0;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesIFcs);
