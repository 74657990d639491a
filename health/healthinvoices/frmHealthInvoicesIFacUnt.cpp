// "Imprimir Factura": prints, previews or designs the report of one health document
// given by its key. The invoice window opens it, and so do the admission, the agenda and
// the patient's account statement. The header's QR text prints as the server gave it.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/healthinvoices/HealthInvoicesPrint.h"
#include "health/healthinvoices/dmHealthInvoicesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QToolButton>
#include <QLabel>

using FormHelpers::fieldText;

class TfrmHealthInvoicesIFac : public PrintOutputDialog {
public:
    explicit TfrmHealthInvoicesIFac(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Factura de Venta "), QStringLiteral("Imprimir Factura"), AOwner)
    {
        setObjectName(QStringLiteral("frmHealthInvoicesIFac"));
        setCaption(QStringLiteral("Imprimir Factura"));
        acImprimir->setText(QStringLiteral("&Imprimir"));
        lbDocumento = addHeader(QStringLiteral("Factura No :"), QStringLiteral("lbDocumento"));
        for (QLabel* l : lbDocumento->parentWidget()->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (l->text() == QLatin1String("Factura No :"))
                lbTitulo = l;
        lbTitulo->setObjectName(QStringLiteral("lbTitulo"));
        lbCliente = addHeader(QStringLiteral("Cliente :"), QStringLiteral("lbCliente"));
        cbOrdenar = new ImageComboBox(this, QStringLiteral("cbOrdenar"));
        addRow(QStringLiteral("Ordenar por :"), cbOrdenar);
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir la factura."));
        dmLocal = new TdmHealthInvoices(this);
        dmPrint = new TdmPrint(this);
        dmLocal->setConexion(*session);
        dmPrint->setServerConn(dmLocal->svrCont, session->getEmpresaId());
        checkDesignRight(healthInvoicesLibrary());
        FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
        bool ok = false;
        FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
        if (!ok)
            FDocumento = 0;
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir la factura."));
        healthprint::loadDocument(*dmLocal->svrCont, *dmLocal, FTipoDocId, FDocumento, false);
        dmPrint->CargarInforme(healthprint::designCode(FTipoDocId, false));
        MostrarDatosFactura();
        setFocusCtl(btImprimir);
    }

    void MostrarDatosFactura()
    {
        TClientDataSet* h = dmLocal->tbFactura;
        healthprint::bindReport(*dmPrint, *dmLocal, 0, false);
        const TField* fecha = h->Active() && !h->IsEmpty() ? h->FindField(QStringLiteral("FechaDoc")) : nullptr;
        const QString label = fieldText(h, QStringLiteral("TipoDocId")) + QLatin1Char('-') +
                              fieldText(h, QStringLiteral("Documento")) + QStringLiteral(" del ") +
                              (fecha && !fecha->IsNull() ? fecha->AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString());
        lbDocumento->setText(label);
        lbCliente->setText(fieldText(h, QStringLiteral("NumeroNit")) + QStringLiteral(" - ") +
                           fieldText(h, QStringLiteral("NombreFdo")));
        setCaption(QStringLiteral("Factura # ") + label);
        if (h->FindField(QStringLiteral("TipoFactura"))) {
            static const char* const kKinds[][3] = {{"D", "Nota Crédito # ", "Nota Crédito No :"},
                                                    {"N", "Nota Débito # ", "Nota Débito No :"},
                                                    {"T", "Cotización # ", "Cotización No :"}};
            const QString kind = fieldText(h, QStringLiteral("TipoFactura"));
            for (const auto& k : kKinds)
                if (kind == QLatin1String(k[0])) {
                    setCaption(QString::fromUtf8(k[1]) + label);
                    lbTitulo->setText(QString::fromUtf8(k[2]));
                }
        }
        healthprint::fillOrders(*cbOrdenar);
    }

    Label* lbDocumento = nullptr;
    Label* lbCliente = nullptr;
    QLabel* lbTitulo = nullptr;
    ImageComboBox* cbOrdenar = nullptr;

protected:
    // Tag 0 prints (the dialog then closes, whatever came of it), 1 previews, 2 designs.
    void imprimir(int ATag) override
    {
        healthprint::saveOrder(*cbOrdenar);
        healthprint::bindReport(*dmPrint, *dmLocal, cbOrdenar->ItemIndex(), false);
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
    TdmHealthInvoices* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    QString FTipoDocId;
    qint64 FDocumento = 0;
};

QUORLA_REGISTER_FORM(TfrmHealthInvoicesIFac);
