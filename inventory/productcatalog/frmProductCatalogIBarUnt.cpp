// "Imprimir Etiqueta": labels of one product printed with the design "PRODUCTCATALOGBARR":
// as many copies of the product's label row as "Cantidad" asks, priced from up to two
// price lists in force and, for products kept by batch, by size and colour or by serial
// number, for the batch chosen. The label data is asked again at every output with what
// the dialog shows then; printing closes the dialog, the preview and the designer keep it
// open; the designer needs "DSG".
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/lookupcore/FindContUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "inventory/productcatalog/dmProductCatalogUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>

namespace {

const PrintBinding kEtiqueta{.code = "PRODUCTCATALOGBARR",
                             .datasets = {{.userName = "Producto", .dataset = "tbProducto", .slot = "dbDatos1"},
                                          {.userName = "Empresa", .dataset = "tbEmpresa", .slot = "dbEmpresa"}}};

// The label row's size and colour from a batch text "<size> <colour>": the text before
// the first blank and at most ten characters after it, neither trimmed. A batch of "."
// or without a blank leaves the server's values.
void tallaColorEtiqueta(TClientDataSet& ARow)
{
    TField* lote = ARow.FindField(QStringLiteral("LoteNro"));
    const QString texto = lote ? lote->AsString() : QString();
    const qsizetype blank = texto.indexOf(QLatin1Char(' '));
    if (texto.isEmpty() || texto == QLatin1String(".") || blank < 0)
        return;
    if (TField* f = ARow.FindField(QStringLiteral("Talla")))
        f->SetAsString(texto.left(blank));
    if (TField* f = ARow.FindField(QStringLiteral("Color")))
        f->SetAsString(texto.mid(blank + 1, 10));
}

class TfrmProductCatalogIBar : public PrintOutputDialog {
public:
    explicit TfrmProductCatalogIBar(QObject* AOwner = nullptr)
        : PrintOutputDialog(QStringLiteral(" Producto "), QStringLiteral("Imprimir Documento"), AOwner)
    {
        setObjectName(QStringLiteral("frmProductCatalogIBar"));
        setCaption(QStringLiteral("Imprimir Etiqueta"));
        lbCodigo = addHeader(QStringLiteral("Código :"), QStringLiteral("lbCodigo"));
        lbNombre = addHeader(QStringLiteral("Nombre :"), QStringLiteral("lbNombre"));
        const auto detalle = [this](const char* AName, const QString& ACaption) {
            auto* combo = new LookupComboBox(nullptr, QLatin1String(AName));
            combo->Properties().CharCase = TEditCharCase::ecUpperCase;
            addRow(ACaption, combo);
            return combo;
        };
        dbLote = detalle("dbLote", QStringLiteral("&Lote Número :"));
        dbTallaColor = detalle("dbTallaColor", QStringLiteral("&Talla - Color :"));
        dbSerial = detalle("dbSerial", QStringLiteral("&Serial :"));
        cbPrecioId = new ImageComboBox(nullptr, QStringLiteral("cbPrecioId"));
        addRow(QStringLiteral("Precios Lista :"), cbPrecioId);
        cbPrecioOt = new ImageComboBox(nullptr, QStringLiteral("cbPrecioOt"));
        addRow(QStringLiteral("Precios Lista :"), cbPrecioOt);
        edCantidad = new SpinEdit(nullptr, QStringLiteral("edCantidad"));
        edCantidad->setRange(0, 99999);
        edCantidad->setValue(1);
        addRow(QStringLiteral("Cantidad :"), edCantidad);
        // The product the batch lists belong to rides on a hidden box's Tag.
        dbProductoId = new LookupComboBox(edCantidad->parentWidget(), QStringLiteral("dbProductoId"));
        dbProductoId->setVisible(false);
    }

    void doCreateForm(StringList& AParams) override
    {
        TdmBase* session = dmData();
        if (!session)
            throw AppError(QStringLiteral("No hay una sesión activa para imprimir la etiqueta."));
        dmLocal = new TdmProductCatalog(this);
        dmPrint = new TdmPrint(this);
        dmLocal->setConexion(*session, true);
        if (!dmLocal->svrCont)
            throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
        dmPrint->setServerConn(session->svrConn(), session->getEmpresaId());
        checkDesignRight(kProductCatalogLibrary);
        FProductoId = StrToIntDef(AParams.values(QStringLiteral("ProductoId")).trimmed(), 0);
        FBodegaId = StrToIntDef(AParams.values(QStringLiteral("BodegaId")).trimmed(), 0);
        FLoteNro = AParams.values(QStringLiteral("LoteNro"));
        cbPrecioId->setImages(session->ilImages);
        cbPrecioOt->setImages(session->ilImages);
        FFindCont = new TFindCont3(this, dmLocal->svrFind);
        FFindCont->setProperty("deleteBeforeControls", true);
        dbProductoId->setTag(FProductoId);
        for (LookupComboBox* combo : {dbLote, dbTallaColor, dbSerial})
            FFindCont->BuscarLote(combo, dbProductoId, FBodegaId);
        for (LookupComboBox* combo : {dbLote, dbTallaColor, dbSerial})
            combo->setText(FLoteNro);
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoImpr"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("ProductoId"), FProductoId);
            call->AddParam(QStringLiteral("BodegaId"), FBodegaId);
            call->AddParam(QStringLiteral("LoteNro"), FLoteNro);
            call->AddParam(QStringLiteral("PrecioId"), 0);
            call->getDataSet(dmLocal->tbProducto);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        // Labels of a product the server did not bring would print blank.
        if (!dmLocal->tbProducto->Active() || dmLocal->tbProducto->IsEmpty())
            throw AppError(QStringLiteral("El servidor no devolvió el producto %1 para imprimir sus etiquetas.").arg(FProductoId));
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getListasPreciosViventes"), QStringLiteral("TInventar"));
            call->getDataSet(dmLocal->tbTrabajo);
        }
        // A reply without the price lists offers none to choose.
        if (dmLocal->tbTrabajo->Active())
            for (ImageComboBox* combo : {cbPrecioId, cbPrecioOt})
                FillImageComboBox(combo->Items(), dmLocal->tbTrabajo, QStringLiteral("NombreLst"), QStringLiteral("PrecioId"));
        if (cbPrecioId->count() > 0)
            cbPrecioId->setItemIndex(0);
        cbPrecioOt->setItemIndex(-1);
        MostrarDatosFactura();
        FFindCont->setActive(true);
        // The batch chosen or typed is the one the next output asks for.
        for (LookupComboBox* combo : {dbLote, dbTallaColor, dbSerial})
            combo->OnChange = [this, combo] { FLoteNro = combo->Text(); };
        setFocusCtl(btImprimir);
    }

    Label* lbCodigo = nullptr;
    Label* lbNombre = nullptr;
    LookupComboBox* dbLote = nullptr;
    LookupComboBox* dbTallaColor = nullptr;
    LookupComboBox* dbSerial = nullptr;
    LookupComboBox* dbProductoId = nullptr;
    ImageComboBox* cbPrecioId = nullptr;
    ImageComboBox* cbPrecioOt = nullptr;
    SpinEdit* edCantidad = nullptr;

protected:
    void imprimir(int ATag) override
    {
        CargarDatosInforme();
        runBindingOutput(*dmPrint, kEtiqueta, [this](const QString& AName) { return dmLocal->dataset(AName); }, ATag);
    }

private:
    QString producto(const char* AField) const
    {
        TClientDataSet* p = dmLocal->tbProducto;
        const TField* f = p->Active() && !p->IsEmpty() ? p->FindField(QLatin1String(AField)) : nullptr;
        return f ? f->AsString() : QString();
    }

    // The code and the name; the batch line the product's detail kind asks for.
    void MostrarDatosFactura()
    {
        lbCodigo->setText(producto("CodigoProd"));
        lbNombre->setText(producto("NombreProd"));
        const QString detalle = producto("DetalleInv");
        const std::pair<LookupComboBox*, const char*> lineas[] = {{dbLote, "L"}, {dbTallaColor, "T"}, {dbSerial, "E"}};
        for (const auto& [combo, kind] : lineas) {
            const bool shown = detalle == QLatin1String(kind);
            combo->setVisible(shown);
            for (QLabel* l : combo->parentWidget()->findChildren<QLabel*>())
                if (l->buddy() == combo)
                    l->setVisible(shown);
        }
    }

    static int precioDe(ImageComboBox* ACombo)
    {
        const QVariant v = ACombo->editValue();
        return v.isValid() ? v.toInt() : 0;
    }

    // The label row as priced now, copied "Cantidad" times into the rows the design prints.
    void CargarDatosInforme()
    {
        TClientDataSet* etiquetas = dmLocal->tbProducto;
        struct Unhook {
            TClientDataSet* rows;
            ~Unhook() { rows->BeforePost = nullptr; }
        } unhook{etiquetas};
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoImpr"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("ProductoId"), FProductoId);
            call->AddParam(QStringLiteral("BodegaId"), FBodegaId);
            call->AddParam(QStringLiteral("LoteNro"), FLoteNro);
            call->AddParam(QStringLiteral("PrecioId"), precioDe(cbPrecioId));
            call->AddParam(QStringLiteral("PrecioOt"), precioDe(cbPrecioOt));
            // Only the label row of this reply: never the price lists read at opening
            // nor the row of an earlier print.
            takeReplyTable(call.client(), dmLocal->tbTrabajo);
            call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        }
        if (!dmLocal->tbTrabajo->Active()) {
            if (etiquetas->Active())
                etiquetas->EmptyDataSet();
            return;
        }
        etiquetas->BeforePost = &tallaColorEtiqueta;
        CreateFromDataSet(dmLocal->tbTrabajo, etiquetas);
        const int copias = edCantidad->Value();
        if (dmLocal->tbTrabajo->IsEmpty())
            return;
        dmLocal->tbTrabajo->First();
        for (int i = 0; i < copias; ++i)
            AppendRecordCDS(dmLocal->tbTrabajo, etiquetas);
    }

    TdmProductCatalog* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    TFindCont3* FFindCont = nullptr;
    int FProductoId = 0;
    int FBodegaId = 0;
    QString FLoteNro;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmProductCatalogIBar);
