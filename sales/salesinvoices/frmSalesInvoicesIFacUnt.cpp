// "Imprimir Factura": prints, previews or designs one sales document given by its key,
// as an invoice or as its delivery note. The invoice form opens it to print the last
// document again; with "IMPRIMIR=SI" it prints while it is made.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "sales/salesinvoices/SalesDocumentPrint.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QToolButton>

using FormHelpers::fieldText;

class TfrmSalesInvoicesIFac : public PrintOutputDialog {
public:
    explicit TfrmSalesInvoicesIFac(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Factura de Venta "), QStringLiteral("Imprimir Documento"), AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesIFac"));
        setCaption(QStringLiteral("Imprimir Factura"));
        lbDocumento = addHeader(QStringLiteral("Factura No :"), QStringLiteral("lbDocumento"));
        lbCliente = addHeader(QStringLiteral("Cliente :"), QStringLiteral("lbCliente"));
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir la factura."));
        dmLocal = new TdmSalesInvoices(this);
        dmPrint = new TdmPrint(this);
        dmLocal->setConexion(*session);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir la factura."));
        dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
        checkDesignRight(salesLibrary());
        FFormato = AParams.values(QStringLiteral("Formato"));
        FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
        bool ok = false;
        FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
        if (!ok)
            FDocumento = 0;
        salesprint::loadDocument(*dmLocal->svrCont, *dmLocal, FTipoDocId, FDocumento, false);
        MostrarDatos();
        cargarDiseno();
        enlazar();
        setFocusCtl(btImprimir);
        if (AParams.values(QStringLiteral("IMPRIMIR")) == QLatin1String("SI")) {
            report::Report& r = *dmPrint->frInforme;
            if (r.prepare())
                r.print();
        }
    }

    void MostrarDatos()
    {
        TClientDataSet* h = dmLocal->tbFactura;
        const TField* fecha = h->Active() && !h->IsEmpty() ? h->FindField(QStringLiteral("FechaDoc")) : nullptr;
        lbDocumento->setText(fieldText(h, QStringLiteral("TipoDocId")) + QLatin1Char('-')
                             + fieldText(h, QStringLiteral("Documento")) + QStringLiteral(" del ")
                             + (fecha && !fecha->IsNull() ? fecha->AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString()));
        lbCliente->setText(fieldText(h, QStringLiteral("NumeroNit")) + QStringLiteral(" - ")
                           + fieldText(h, QStringLiteral("NombreTerc")));
    }

    Label* lbDocumento = nullptr;
    Label* lbCliente = nullptr;

protected:
    // Tag 0 prints (the dialog then closes), 1 previews, 2 designs.
    void imprimir(int ATag) override
    {
        enlazar();
        report::Report& r = *dmPrint->frInforme;
        if (ATag == 2) {
            r.design();
            return;
        }
        if (!r.prepare())
            return;
        if (ATag == 1)
            r.showPreview();
        else
            r.print();
    }

private:
    // "NOTA": the delivery note's design; empty: the invoice's (variant "S" only); any
    // other value loads none.
    void cargarDiseno()
    {
        TClientDataSet* h = dmLocal->tbFactura;
        if (FFormato == QLatin1String("NOTA")) {
            setCaption(QStringLiteral("Imprimir Nota de Entrega"));
            dmPrint->CargarInforme(QStringLiteral("SALESINVOICESNOTA"));
            return;
        }
        if (!FFormato.isEmpty())
            return;
        const QString variant = salesprint::variantOf(fieldText(h, QStringLiteral("IndMatrix")), false);
        salesprint::loadDesign(*dmPrint,
                               salesprint::designCode(QString(), FTipoDocId, fieldText(h, QStringLiteral("FormatoId")), variant),
                               salesprint::fallbackBase(QString(), fieldText(h, QStringLiteral("Alcance"))), variant);
    }

    void enlazar()
    {
        salesprint::bindReport(*dmPrint, *dmLocal, false);
        if (const QString printer = salesprint::headerPrinter(*dmLocal); !printer.isEmpty())
            dmPrint->frInforme->setPrinterName(printer);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    QString FFormato;
    QString FTipoDocId;
    qint64 FDocumento = 0;
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesIFac);
