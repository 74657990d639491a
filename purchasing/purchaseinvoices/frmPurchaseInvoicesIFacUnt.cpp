// "Imprimir Factura Compra": prints, previews or designs one purchase document given by
// its key with the design of its type (else its scope's), or its technical reception of
// medicines (the lines of medicines and supplies alone, with the type's own design).
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/ActionList.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

namespace {

// The dialog's caption by the document's scope.
struct ScopeCaption {
    const char* alcance;
    const char* caption;
};
const ScopeCaption kCaptions[] = {
    {"FC", "Imprimir Factura Compra"},
    {"RE", "Imprimir Remisión de Entrada"},
    {"DE", "Imprimir Devolución de Remisión de Entrada"},
    {"DC", "Imprimir Devolución en Compra"},
};

} // namespace

class TfrmPurchaseInvoicesIFac : public PrintOutputDialog {
public:
    explicit TfrmPurchaseInvoicesIFac(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Documento "), QStringLiteral("Imprimir Factura"), AOwner)
    {
        setObjectName(QStringLiteral("frmPurchaseInvoicesIFac"));
        setFormClassName(QStringLiteral("TfrmPurchaseInvoicesIFac"));
        setCaption(QStringLiteral("Imprimir Factura Compra"));
        lbDocumento = addHeader(QStringLiteral("Documento :"), QStringLiteral("lbDocumento"));
        lbProveedor = addHeader(QStringLiteral("Proveedor :"), QStringLiteral("lbProveedor"));
        lbSoporte = addHeader(QStringLiteral("Soporte :"), QStringLiteral("lbSoporte"));
        lbSoporte->setWordWrap(true);
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir el documento de compra."));
        dmLocal = new TdmPurchaseInvoices(this);
        dmPrint = new TdmPrint(this);
        dmLocal->setConexion(*session);
        // The designs are read on the session's main connection.
        dmPrint->setServerConn(session->svrConn(), session->getEmpresaId());
        checkDesignRight(kPurchaseInvoicesBpl);
        FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
        bool ok = false;
        FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
        if (!ok)
            FDocumento = 0;
        FAlcance = AParams.values(QStringLiteral("Alcance")).trimmed();
        FAlcanceImp = AParams.values(QStringLiteral("AlcanceImp")).trimmed();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFacturaCompraImpr"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            call->getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("Factura"), false);
            call->getDataSet(dmLocal->tbLiquida, nullptr, QStringLiteral("Liquida"), false);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        // Only the document this reply brings is printed: never a blank one.
        if (!dmLocal->tbFactura->Active() || dmLocal->tbFactura->IsEmpty())
            throw AppError(QStringLiteral("El servidor no devolvió el documento de compra %1-%2.").arg(FTipoDocId).arg(FDocumento));
        MostrarDatosFactura();
        if (recepcion()) {
            TClientDataSet* lines = dmLocal->tbDetalle;
            lines->SetFilter(QStringLiteral("TipoRegId IN ('M', 'T')"));
            lines->SetFiltered(true);
        }
        bindPrintBinding(*dmPrint, binding(), [this](const QString& name) { return dmLocal->dataset(name); });
        setFocusCtl(btImprimir);
    }

    Label* lbDocumento = nullptr;
    Label* lbProveedor = nullptr;
    Label* lbSoporte = nullptr;

protected:
    // Tag 0 prints (the dialog then closes, also when the report could not be made),
    // 1 previews, 2 designs.
    void imprimir(int ATag) override { runReportOutput(*dmPrint, ATag); }

private:
    bool recepcion() const { return FAlcanceImp == QLatin1String("RT"); }

    void MostrarDatosFactura()
    {
        TClientDataSet* h = dmLocal->tbFactura;
        const TField* fecha = h->Active() && !h->IsEmpty() ? h->FindField(QStringLiteral("FechaDoc")) : nullptr;
        lbDocumento->setText(FormHelpers::fieldText(h, QStringLiteral("TipoDocId")) + QLatin1Char('-') +
                             FormHelpers::fieldText(h, QStringLiteral("Documento")) + QStringLiteral(" del ") +
                             (fecha && !fecha->IsNull() ? fecha->AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString()));
        lbProveedor->setText(FormHelpers::fieldText(h, QStringLiteral("NumeroNit")) + QStringLiteral(" - ") +
                             FormHelpers::fieldText(h, QStringLiteral("NombreTerc")));
        lbSoporte->setText(FormHelpers::fieldText(h, QStringLiteral("Soporte")));
        // The opener's scope names the dialog; without one it stays the invoice's.
        for (const ScopeCaption& c : kCaptions)
            if (FAlcance == QLatin1String(c.alcance))
                setCaption(QString::fromUtf8(c.caption));
        if (recepcion())
            setCaption(QStringLiteral("Imprimir Recepción Técnica de Medicamentos"));
    }

    // The type's design; else the scope's ("PURCHASEINVOICESFC=<tag>"). The technical
    // reception has the type's design or none.
    PrintBinding binding() const
    {
        PrintBinding b{.datasets = {{.userName = "Documento", .dataset = "tbFactura", .slot = "dbDatos1"},
                                    {.userName = "Detalle", .dataset = "tbDetalle", .slot = "dbDatos2"},
                                    {.userName = "Liquida", .dataset = "tbLiquida", .slot = "dbDatos7"},
                                    {.userName = "Empresa", .dataset = "tbEmpresa"}}};
        if (recepcion()) {
            b.code = QStringLiteral("PURCHASEINVOICESRT") + FTipoDocId;
        } else {
            b.code = QStringLiteral("PURCHASEINVOICES") + FTipoDocId;
            b.defaultCode = QStringLiteral("PURCHASEINVOICES") + FormHelpers::fieldText(dmLocal->tbFactura, QStringLiteral("Alcance"));
        }
        return b;
    }

    TdmPurchaseInvoices* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    QString FAlcance;
    QString FAlcanceImp;
};

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesIFac);
