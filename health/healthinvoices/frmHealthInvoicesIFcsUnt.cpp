// "Imprimir Documentos": prints, mails or downloads the documents the health invoices
// list selected. Every path writes the electronic invoice's QR text into the print
// header first. Mailing sends one package per document (built in memory) through the
// server, which mails it to the customer; downloading writes one ZIP of every document's
// PDF and XML in Temp and shows it.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/SelectionWalk.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/healthinvoices/HealthInvoicesPrint.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "sales/common/DocumentPackage.h"
#include "sales/common/ElectronicInvoiceQr.h"

#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

namespace {

// The names of a kind of document: the label's and the tab's.
struct KindNames {
    const char* kind;
    const char* singular;
    const char* plural;
};

const KindNames kKindNames[] = {
    {"N", "    Nota", "Notas Débito"},
    {"D", "Devolución", "Devoluciones de Venta"},
    {"P", "Despacho", "Despachos"},
    {"T", "Cotización", "Cotizaciones"},
};

const KindNames& namesOf(const QString& AKind)
{
    static const KindNames invoices{"", "Factura", "Facturas de venta"};
    for (const KindNames& n : kKindNames)
        if (AKind == QLatin1String(n.kind))
            return n;
    return invoices;
}

} // namespace

class TfrmHealthInvoicesIFcs : public PrintOutputDialog {
public:
    explicit TfrmHealthInvoicesIFcs(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral("Facturas de venta"), QStringLiteral("Imprimir Documento(s)"), AOwner)
    {
        setObjectName(QStringLiteral("frmHealthInvoicesIFcs"));
        setCaption(QStringLiteral("Imprimir Documentos"));
        acImprimir->setText(QStringLiteral("&Imprimir"));
        lbDocumento = addHeader(QStringLiteral("Factura Nro :"), QStringLiteral("lbDocumento"));
        // The caption before it names the kind of document.
        for (QLabel* l : lbDocumento->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->text() == QLatin1String("Factura Nro :"))
                lbTitulo = l;
        lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
        lbCliente = addHeader(QStringLiteral("Cliente :"), QStringLiteral("lbCliente"));
        cbOrdenar = new ImageComboBox(this, QStringLiteral("cbOrdenar"));
        addRow(QStringLiteral("Ordenar por :"), cbOrdenar);
        cbFormato = new ImageComboBox(this, QStringLiteral("cbFormato"));
        cbFormato->Items().Add(QStringLiteral("Detalle de Productos"), 0);
        cbFormato->setItemIndex(0);
        addRow(QStringLiteral("Formato :"), cbFormato);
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
        dmLocal = new TdmHealthInvoices(this);
        dmPrint = new TdmPrint(this);
        dmLocal->setConexion(*session);
        dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
        checkDesignRight(healthInvoicesLibrary());
        FAlcance = AParams.values(QStringLiteral("Alcance")).trimmed();
        if (FAlcance.isEmpty())
            FAlcance = QStringLiteral("FV");
        FTipoFactura = AParams.values(QStringLiteral("TipoFactura")).trimmed().toUpper();
        bool ok = false;
        FFormato = AParams.values(QStringLiteral("Formato")).trimmed().toInt(&ok);
        if (!ok || FFormato < 0 || FFormato > 2)
            FFormato = 0;
        FDocumentos = getClientDataSet(AParams, QStringLiteral("Documentos"));
        FDocumento = getClientDataSet(AParams, QStringLiteral("Documento"));
        tbDatosEmpresa = new TClientDataSet(QStringLiteral("tbDatosEmpresa"), this);
        MostrarDatosFactura();
    }

    void MostrarDatosFactura()
    {
        const KindNames& names = namesOf(FTipoFactura);
        if (auto* sheet = findChild<TabSheet*>(QStringLiteral("tsImprimir")))
            sheet->setCaption(QString::fromUtf8(names.plural));
        lbTitulo->setText(QString::fromUtf8(names.singular) + QStringLiteral(" Nro :"));
        const int count = FDocumentos && FDocumentos->Active() ? FDocumentos->RecordCount() : 0;
        if (count < 2) {
            TClientDataSet* d = FDocumento;
            const QDateTime fecha = d && d->Active() && !d->IsEmpty() && d->FindField(QStringLiteral("FechaDoc"))
                                        ? d->FieldByName(QStringLiteral("FechaDoc"))->AsDateTime()
                                        : QDateTime();
            lbDocumento->setText(fieldText(d, QStringLiteral("TipoDocId")) + QLatin1Char('-') +
                                 fieldText(d, QStringLiteral("Documento")) + QStringLiteral(" del ") +
                                 (fecha.isValid() ? fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString()));
            lbCliente->setText(fieldText(d, QStringLiteral("CodigoFdo")) + QStringLiteral(" - ") +
                               fieldText(d, QStringLiteral("NombreFdo")) + QLatin1Char('\r') +
                               fieldText(d, QStringLiteral("NumeroNit")) + QStringLiteral(" - ") +
                               fieldText(d, QStringLiteral("NombreBen")));
        } else {
            lbDocumento->setText(QString::number(count) + QStringLiteral(" Documentos"));
            lbCliente->setText(QStringLiteral("Múltiples Facturas"));
        }
        healthprint::fillOrders(*cbOrdenar);
        if (FFormato == 0)
            return;
        // Mailing and downloading have one button, which runs the package.
        setCaption(FFormato == 1 ? QStringLiteral("Enviar por Correo Electrónico") : QStringLiteral("Descargar Factura(s)"));
        acImprimir->setText(FFormato == 1 ? QStringLiteral("Enviar") : QStringLiteral("Descargar"));
        acImprimir->setExecuteHandler([this](Action&) { EnviarxCorreoElectrnico1Click(); });
        btImprimir->setMenu(nullptr);
        btImprimir->setPopupMode(QToolButton::DelayedPopup);
    }

    // Print mode: every selected document printed, or the first one previewed or designed.
    void btImprimirClick(int ATag)
    {
        healthprint::saveOrder(*cbOrdenar);
        if (!FDocumentos || !FDocumentos->Active())
            return;
        const QString host = ElectronicInvoiceQr::lookupHost();
        QStringList failed;
        {
            SelectionWalk walk(FDocumentos);
            QString previous;
            bool first = true;
            for (FDocumentos->First(); !FDocumentos->Eof(); FDocumentos->Next()) {
                QString key;
                try {
                    key = prepareDocument(host, previous, first);
                } catch (const AbortError&) {
                    throw;
                } catch (const AppError& e) {
                    // Printing several, a document the server cannot send is named with
                    // those refused and the others still print.
                    if (ATag != 0)
                        throw;
                    failed << DocumentPackage::key(fieldText(FDocumentos, QStringLiteral("TipoDocId")),
                                                   fieldLargeInt(FDocumentos, QStringLiteral("Documento")))
                                  + QStringLiteral(" (") + e.message() + QLatin1Char(')');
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
            ShowMessage(QStringLiteral("No fue posible imprimir %1 documento(s): %2").arg(failed.size()).arg(failed.join(QStringLiteral(", "))));
    }

    // Mail and download modes: one package per document, or one ZIP of them all.
    void EnviarxCorreoElectrnico1Click()
    {
        if (!FDocumentos || !FDocumentos->Active() || FDocumentos->IsEmpty())
            return;
        const bool mail = FFormato != 2;
        const QString host = ElectronicInvoiceQr::lookupHost();
        setEnabled(false);
        pbProgreso->setRange(0, FDocumentos->RecordCount());
        pbProgreso->setValue(0);
        pbProgreso->setVisible(true);
        const FormHelpers::ScopeExit back([this] {
            pbProgreso->setVisible(false);
            setEnabled(true);
        });
        std::unique_ptr<DocumentPackage::Download> zip;
        {
            SelectionWalk walk(FDocumentos);
            if (!mail)
                zip = std::make_unique<DocumentPackage::Download>(downloadFile());
            {
                TTCPClientCall call(conexion(), QStringLiteral("getDatosEmpresa"), QStringLiteral("TInventar"));
                call->getDataSet(tbDatosEmpresa, nullptr, QStringLiteral("result"), true);
            }
            // Each mail's subject and package name carry the company's identification.
            if (mail && (!tbDatosEmpresa->Active() || tbDatosEmpresa->IsEmpty()))
                throw AppError(QString::fromUtf8("El servidor no devolvió los datos de la empresa para enviar los documentos"));
            QString previous;
            bool first = true;
            for (FDocumentos->First(); !FDocumentos->Eof(); FDocumentos->Next()) {
                const QString key = DocumentPackage::key(fieldText(FDocumentos, QStringLiteral("TipoDocId")),
                                                         fieldLargeInt(FDocumentos, QStringLiteral("Documento")));
                try {
                    packageDocument(host, previous, first, key, zip.get());
                } catch (const AbortError&) {
                    throw;
                } catch (const AppError& e) {
                    if (mail)
                        throw;
                    zip->failed(key, e.message());
                }
                QApplication::processEvents();
                pbProgreso->setValue(pbProgreso->value() + 1);
            }
            if (zip)
                zip->close();
        }
        if (zip)
            DesktopService::instance().revealInFileManager(zip->fileName());
        // Each sent document was handed to the opener already.
        if (mail)
            doCloseForm = nullptr;
        Close(mrOk);
    }

    ImageComboBox* cbOrdenar = nullptr;
    ImageComboBox* cbFormato = nullptr;
    Label* lbDocumento = nullptr;
    QLabel* lbTitulo = nullptr;
    Label* lbCliente = nullptr;
    QProgressBar* pbProgreso = nullptr;

protected:
    void imprimir(int ATag) override
    {
        if (ATag == 3) {
            // "Enviar x Correo Electrónico" of the print mode mails the selection.
            FFormato = 1;
            EnviarxCorreoElectrnico1Click();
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

    // Loads the current selection row's document, writes its QR text, loads the design
    // when the type changes and binds the report. The document's key K.
    QString prepareDocument(const QString& AHost, QString& APrevious, bool& AFirst)
    {
        const QString tipo = fieldText(FDocumentos, QStringLiteral("TipoDocId"));
        const qint64 documento = fieldLargeInt(FDocumentos, QStringLiteral("Documento"));
        healthprint::loadDocument(conexion(), *dmLocal, tipo, documento, true);
        ElectronicInvoiceQr::write(*dmLocal->tbFactura, *dmLocal->tbEmpresa, AHost);
        if (AFirst || tipo != APrevious)
            dmPrint->CargarInforme(healthprint::designCode(tipo, FAlcance == QLatin1String("ORDEN")));
        // The printer is asked for once, with the first document.
        dmPrint->frInforme->setShowPrintDialog(AFirst);
        APrevious = tipo;
        AFirst = false;
        healthprint::bindReport(*dmPrint, *dmLocal, cbOrdenar->ItemIndex(), true);
        return DocumentPackage::key(tipo, documento);
    }

    void packageDocument(const QString& AHost, QString& APrevious, bool& AFirst, const QString& AKey,
                         DocumentPackage::Download* AZip)
    {
        QString nombreArch;
        const QByteArray xml = DocumentPackage::attachment(conexion(), fieldText(FDocumentos, QStringLiteral("TipoDocId")),
                                                           fieldLargeInt(FDocumentos, QStringLiteral("Documento")), &nombreArch);
        const QString name = DocumentPackage::baseName(nombreArch, AKey);
        if (AZip)
            AZip->addXml(AKey, name, xml);
        prepareDocument(AHost, APrevious, AFirst);
        report::Report& r = *dmPrint->frInforme;
        if (!r.prepare())
            throw AppError(r.errors().join(QLatin1Char('\n')));
        QByteArray pdf;
        {
            QBuffer out(&pdf);
            out.open(QIODevice::WriteOnly);
            r.exportPdf(out);
        }
        TClientDataSet* header = dmLocal->tbFactura;
        if (AZip) {
            AZip->addPdf(AKey,
                         DocumentPackage::share(fieldMoney(header, QStringLiteral("ValorTOT")),
                                                fieldMoney(header, QStringLiteral("ValorUSR")),
                                                fieldMoney(header, QStringLiteral("ValorMOD"))),
                         pdf);
            return;
        }
        QByteArray package = DocumentPackage::mailPackage(FAlcance, name, xml, pdf);
        pdf.clear();
        notify(AKey, package);
    }

    void notify(const QString& AKey, QByteArray& APackage)
    {
        TClientDataSet* header = dmLocal->tbFactura;
        QString asunto = fieldText(header, QStringLiteral("DescContrato"));
        if (asunto.isEmpty())
            asunto = DocumentPackage::mailSubject(tbDatosEmpresa, AKey, dmLocal->getDocumentTypeCodeInt(header));
        QBuffer archivo(&APackage);
        archivo.open(QIODevice::ReadOnly);
        {
            TTCPClientCall call(conexion(), QStringLiteral("NotificarXCorreo"), QStringLiteral("TConsole"));
            DocumentPackage::addMailNotice(
                call.client(), header,
                FAlcance == QLatin1String("PF") ? QStringLiteral("COTIZACION") : QStringLiteral("FACT_VENTA"), 3, &archivo,
                DocumentPackage::mailName(fieldText(tbDatosEmpresa, QStringLiteral("NumeroNit")), AKey), asunto);
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        }
        AddResultParam(QStringLiteral("Facturas"), dmLocal->tbTrabajo, true);
        // The list shows this document's state before the next one is sent. The mail is
        // gone already: a list that cannot take its state is told, and the run goes on
        // rather than stopping where running it again would mail the document twice.
        if (doCloseForm) {
            try {
                doCloseForm(this, Results());
            } catch (const AbortError&) {
                throw;
            } catch (const AppError& e) {
                ShowMessage(e.message());
            }
        }
    }

    QString downloadFile() const
    {
        TClientDataSet* d = FDocumentos;
        d->First();
        const QString firstType = fieldText(d, QStringLiteral("TipoDocId"));
        const qint64 firstNumber = fieldLargeInt(d, QStringLiteral("Documento"));
        d->Last();
        const QString base = DocumentPackage::downloadBase(FTipoFactura, firstType, firstNumber,
                                                           fieldText(d, QStringLiteral("TipoDocId")),
                                                           fieldLargeInt(d, QStringLiteral("Documento")));
        return VerNombreArchivo(GetTempDirectory(), base, QStringLiteral("zip"));
    }

    TdmHealthInvoices* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    TClientDataSet* tbDatosEmpresa = nullptr;
    TClientDataSet* FDocumentos = nullptr;
    TClientDataSet* FDocumento = nullptr;
    QString FAlcance;
    QString FTipoFactura;
    int FFormato = 0;
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesIFcs);
