// "Imprimir Componentes": a product's component sheet printed with the design
// "PRODUCTCATALOGCMP": the product, its components with their quantities and costs, the
// company; the design's function CargarImgProducto draws the product's photo. Printing
// closes the dialog, the preview and the designer keep it open; the designer needs "DSG".
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"

#include <QBuffer>
#include <QImage>
#include <QToolButton>

namespace {

const PrintBinding kComponentes{.code = "PRODUCTCATALOGCMP",
                                .datasets = {{.userName = "Producto", .dataset = "tbProducto", .slot = "dbDatos1"},
                                             {.userName = "Componentes", .dataset = "tbComponentes", .slot = "dbDatos2"},
                                             {.userName = "Empresa", .dataset = "tbEmpresa", .slot = "dbEmpresa"}}};

class TfrmProductCatalogICmp : public PrintOutputDialog {
public:
    explicit TfrmProductCatalogICmp(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Producto"), QStringLiteral("Imprimir Factura"), AOwner)
    {
        setObjectName(QStringLiteral("frmProductCatalogICmp"));
        setCaption(QStringLiteral("Imprimir Componentes"));
        lbProducto = addHeader(QStringLiteral("Producto :"), QStringLiteral("lbProducto"));
        lbProducto->setWordWrap(true);
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir los componentes."));
        dmLocal = new TdmProductCatalog(this);
        dmPrint = new TdmPrint(this);
        // The sheet's own function first; the shared ones go to the handler it had.
        report::Report* informe = dmPrint->frInforme;
        FAnterior = informe->OnUserFunction;
        informe->OnUserFunction = [this](const QString& AName, const QVariantList& AArgs) {
            return doUserFunctionReport(AName, AArgs);
        };
        informe->addFunction(
            QStringLiteral("procedure CargarImgProducto(Imagen : TfrxPictureView; ProductoId, ImagenId : Integer)"),
            QStringLiteral("Talvex"), QStringLiteral("Carga la fotografía del producto"));
        dmLocal->setConexion(*session);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        dmPrint->setServerConn(session->svrConn(), session->getEmpresaId());
        checkDesignRight(kProductCatalogLibrary);
        FProductoId = StrToIntDef(AParams.values(QStringLiteral("ProductoId")).trimmed(), 0);
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoComponenteImpr"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("ProductoId"), FProductoId);
            call->getDataSet(dmLocal->tbComponentes, dmLocal->tbCmpFld);
            call->getDataSet(dmLocal->tbProducto, nullptr, QStringLiteral("Producto"), false);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        MostrarDatosFactura();
        dmLocal->tbComponentes->SetIndexFieldNames(QStringLiteral("CodigoCmp;CodigoProd"));
        setFocusCtl(btImprimir);
    }

    Label* lbProducto = nullptr;

protected:
    void imprimir(int ATag) override
    {
        runBindingOutput(*dmPrint, kComponentes, [this](const QString& AName) { return dmLocal->dataset(AName); },
                         ATag);
    }

private:
    void MostrarDatosFactura()
    {
        TClientDataSet* p = dmLocal->tbProducto;
        const auto text = [p](const char* AField) {
            const TField* f = p->Active() && !p->IsEmpty() ? p->FindField(QLatin1String(AField)) : nullptr;
            return f ? f->AsString() : QString();
        };
        lbProducto->setText(text("CodigoProd") + QStringLiteral(" - ") + text("NombreProd"));
    }

    // The shared functions answer first; CargarImgProducto(picture, product, image) then
    // puts the product's photo into the picture. A product without a photo leaves it as it was.
    QVariant doUserFunctionReport(const QString& AName, const QVariantList& AArgs)
    {
        QVariant result = fsUtils().UserFunctionReport(AName, AArgs);
        if (AName.compare(QLatin1String("CARGARIMGPRODUCTO"), Qt::CaseInsensitive) != 0)
            return result.isValid() || !FAnterior ? result : FAnterior(AName, AArgs);
        QBuffer foto;
        foto.open(QIODevice::ReadWrite);
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getFotoProducto"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("ProductoId"), AArgs.value(1).toInt());
            call->getStream(foto, QStringLiteral("Foto"), true);
        }
        if (foto.size() > 0) {
            QImage picture;
            if (picture.loadFromData(foto.data()))
                dmPrint->frInforme->setPicture(AArgs.value(0).toString(), picture);
        }
        return result;
    }

    TdmProductCatalog* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    int FProductoId = 0;
    std::function<QVariant(const QString&, const QVariantList&)> FAnterior;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogICmp);
