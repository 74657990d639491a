// "Imprimir Etiqueta": the product labels of a purchase document, one per whole unit of
// each line, with up to two price lists printed on them. Every print item reads the
// labels again with the lists chosen then.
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
#include "purchasing/purchaseinvoices/PurchaseLabels.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

namespace {

// The labels' design is the product catalogue's; so is the right to change it.
const QString kLabelsDesign = QStringLiteral("PRODUCTCATALOGBARR");
const QString kCatalogBpl = QStringLiteral("PRODUCTCATALOG.BPL");

} // namespace

class TfrmPurchaseInvoicesIBar : public PrintOutputDialog {
public:
    explicit TfrmPurchaseInvoicesIBar(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Producto "), QStringLiteral("Imprimir Documento"), AOwner)
    {
        setObjectName(QStringLiteral("frmPurchaseInvoicesIBar"));
        setFormClassName(QStringLiteral("TfrmPurchaseInvoicesIBar"));
        setCaption(QStringLiteral("Imprimir Etiqueta"));
        lbFactura = addHeader(QStringLiteral("Factura :"), QStringLiteral("lbFactura"));
        dbPrecioId = new ImageComboBox(this, QStringLiteral("dbPrecioId"));
        addRow(QStringLiteral("Precios Lista :"), dbPrecioId);
        dbPrecioOt = new ImageComboBox(this, QStringLiteral("dbPrecioOt"));
        addRow(QStringLiteral("Segunda Lista :"), dbPrecioOt);
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir las etiquetas."));
        dmLocal = new TdmPurchaseInvoices(this);
        dmPrint = new TdmPrint(this);
        dmLocal->setConexion(*session);
        dbPrecioId->setImages(session->ilImages);
        dbPrecioOt->setImages(session->ilImages);
        // The designs are read on the session's main connection.
        dmPrint->setServerConn(session->svrConn(), session->getEmpresaId());
        checkDesignRight(kCatalogBpl);
        FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
        bool ok = false;
        FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
        if (!ok)
            FDocumento = 0;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getListasPreciosViventes"), QStringLiteral("TInventar"));
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        }
        for (ImageComboBox* combo : {dbPrecioId, dbPrecioOt}) {
            FormHelpers::fillImageCombo(combo, dmLocal->tbTrabajo, QStringLiteral("NombreLst"), QStringLiteral("PrecioId"));
            combo->setItemIndex(-1);
        }
        lbFactura->setText(FTipoDocId + QLatin1Char('-') + QString::number(FDocumento));
        dmPrint->CargarInforme(kLabelsDesign);
        setFocusCtl(btImprimir);
    }

    // The labels of the document with the lists chosen now, bound to the report.
    void CargarDatosInforme()
    {
        const auto chosen = [](ImageComboBox* combo) { return combo->ItemIndex() < 0 ? 0 : combo->editValue().toInt(); };
        // Labels of an earlier print, with its lists' prices, never come out again.
        dmLocal->tbTrabajo->Close();
        dmLocal->tbEmpresa->Close();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoCompraImpr"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
            call->AddParam(QStringLiteral("PrecioId"), chosen(dbPrecioId));
            call->AddParam(QStringLiteral("PrecioOt"), chosen(dbPrecioOt));
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        purchase::expandLabels(*dmLocal->tbTrabajo, *dmLocal->tbProducto);
        bindPrintBinding(*dmPrint,
                         PrintBinding{.code = kLabelsDesign,
                                      .datasets = {{.userName = "Producto", .dataset = "tbProducto", .slot = "dbDatos1"},
                                                   {.userName = "Empresa", .dataset = "tbEmpresa"}}},
                         [this](const QString& name) { return dmLocal->dataset(name); });
    }

    Label* lbFactura = nullptr;
    ImageComboBox* dbPrecioId = nullptr;
    ImageComboBox* dbPrecioOt = nullptr;

protected:
    // Every item reads the labels first, the designer's included.
    void imprimir(int ATag) override
    {
        CargarDatosInforme();
        runReportOutput(*dmPrint, ATag);
    }

private:
    TdmPurchaseInvoices* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    QString FTipoDocId;
    qint64 FDocumento = 0;
};

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesIBar);
