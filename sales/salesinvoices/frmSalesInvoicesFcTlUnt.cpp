// The touch-screen cash register of one place (a table or a counter of the floor map):
// one sales invoice at a time, created on the server at its first product, filled by
// typed or scanned codes and by touching the picture buttons of the product folders,
// sent to the kitchen, moved, joined or split, closed through the payment dialog and
// followed at once by the next invoice of the same place. Every rule of the document
// (numbering, taxes, totals, stock) is the server's.
#include "framework/clientruntime/RegisterUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CardView.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "sales/salesinvoices/KitchenTicketPrinter.h"
#include "sales/salesinvoices/PosProductEntry.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"
#include "sales/salesinvoices/frmSalesInvoicesFactUnt.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSaveFile>
#include <QSplitter>
#include <QVBoxLayout>

using FormHelpers::fieldInt;
using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

namespace fctl {

const QColor kNavy(0x00, 0x00, 0x80);
const QColor kMaroon(0x80, 0x00, 0x00);

inline QLabel* caption(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* l = new QLabel(text, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

} // namespace fctl


class TfrmSalesInvoicesFcTl : public TfrmBase {
public:
    explicit TfrmSalesInvoicesFcTl(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesFcTl"));
        setCaption(QStringLiteral("Factura de Venta"));
        setKeyPreview(true);
        resize(1100, 700);
        dsFactura = new TDataSource(QStringLiteral("dsFactura"), this);
        dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
        dsProducto = new TDataSource(QStringLiteral("dsProducto"), this);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(2, 2, 2, 2);
        spMain = new QSplitter(Qt::Horizontal, this);
        spMain->setObjectName(QStringLiteral("spMain"));
        layout->addWidget(spMain, 1);

        auto* factura = new QWidget(spMain);
        auto* left = new QVBoxLayout(factura);
        left->setContentsMargins(0, 0, 0, 0);
        buildActions();
        left->addWidget(tbFactura);
        left->addWidget(buildHeader(factura));
        buildGrid(factura);
        left->addWidget(tvDetalle, 1);
        left->addWidget(buildBottom(factura));
        spMain->addWidget(factura);

        gbTienda = new QGroupBox(spMain);
        gbTienda->setObjectName(QStringLiteral("gbTienda"));
        auto* tienda = new QVBoxLayout(gbTienda);
        tvTienda = new CardView(gbTienda, QStringLiteral("tvTienda"));
        tvTienda->addCardField(QStringLiteral("Descripcion"));
        tvTienda->setImageField(QStringLiteral("Image"));
        // A description row of 25 pixels over a square picture.
        tvTienda->setCardSize(QSize(110, 110 + 25));
        tvTienda->setDataSource(dsProducto);
        QObject::connect(tvTienda, &QAbstractItemView::clicked, this,
                         [this](const QModelIndex& index) { guarded([&] { tvTiendaCellClick(index.row()); }); });
        tienda->addWidget(tvTienda);
        spMain->addWidget(gbTienda);
        spMain->setStretchFactor(0, 3);
        spMain->setStretchFactor(1, 2);
        QObject::connect(spMain, &QSplitter::splitterMoved, this, [this] {
            SaveToRegister(QStringLiteral("gbTienda"), QStringLiteral("Width"), QString::number(gbTienda->width()));
        });

        tBalanza = new ClockTimer(this);
        tBalanza->setObjectName(QStringLiteral("tBalanza"));
        tBalanza->setInterval(50);
        QObject::connect(tBalanza, &ClockTimer::timeout, this, [this] { tBalanzaTimer(); });
    }

    ~TfrmSalesInvoicesFcTl() override
    {
        if (tvDetalle)
            tvDetalle->setDataSource(nullptr);
        if (tvTienda)
            tvTienda->setDataSource(nullptr);
        dsFactura->SetDataSet(nullptr);
        dsDetalle->SetDataSet(nullptr);
        dsProducto->SetDataSet(nullptr);
    }

    void doCreateForm(StringList& AParams) override
    {
        FOrigenId = QStringLiteral("POS");
        FPuestoPOS = AParams.values(QStringLiteral("PuestoPOS"));
        setGridParams(tvDetalle);
        const int ancho = ReadFromRegister(QStringLiteral("gbTienda"), QStringLiteral("Width")).toInt();
        if (ancho > 0)
            spMain->setSizes({qMax(1, width() - ancho), ancho});
        QList<QAction*> actions;
        for (const auto& a : acManager->actions())
            actions << a;
        FormHelpers::setActionImages(dmData(), actions);
        setFocusCtl(edProductoId);

        dmLocal = salesdlg::ownData(*this);
        VerificarPermisos();
        const salesdlg::LineKey key = salesdlg::readLineKey(AParams);
        FTipoDocId = key.tipoDocId;
        FDocumento = key.documento;
        FSoporte = AParams.values(QStringLiteral("Soporte"));

        doUpdateForm(AParams);
        if (FDocumento == 0)
            VerificarFacturaPOS();
        CargarProdTienda(0);
        tBalanza->start();
    }

    void doUpdateForm(StringList&) override
    {
        if (!dmLocal)
            return;
        dmLocal->CargarFacturaDetalle(FTipoDocId, FDocumento);
        MostrarDatosFactura();
        dsFactura->SetDataSet(dmLocal->tbFactura);
        dsDetalle->SetDataSet(dmLocal->tbDetalle);
    }

    // --- The document
    void VerificarFacturaPOS()
    {
        FTipoDocId = dmLocal->PrepararFacturaPOS(*dmData(), FPuestoPOS, {{QStringLiteral("Soporte"), FSoporte}});
        MostrarDatosFactura();
    }

    void VerificarNumeroFactura()
    {
        if (FDocumento != 0)
            return;
        // A preparation refused after the last close left no new header (none, or the
        // closed one): it is asked again, and refused again while the cash box is shut,
        // rather than that header sent to be created.
        TClientDataSet* header = dmLocal->tbFactura;
        if (!header->Active() || header->IsEmpty() || fieldLargeInt(header, QStringLiteral("Documento")) != 0)
            VerificarFacturaPOS();
        FDocumento = dmLocal->CrearFacturaServidor(FOrigenId);
        FTipoDocId = fieldText(dmLocal->tbFactura, QStringLiteral("TipoDocId"));
        MostrarDatosFactura();
    }

    void VerificarNuevaFacturaPOS()
    {
        FDocumento = 0;
        StringList none;
        doUpdateForm(none);
        VerificarFacturaPOS();
    }

    void MostrarDatosFactura()
    {
        TClientDataSet* empresa = dmLocal->tbEmpresa;
        edDocumento->setText(QStringLiteral("*"));
        lbCliente->setText(headerText("NumeroNit") + QStringLiteral(" - ") + headerText("NombreTerc"));
        lbVendedor->setText(headerText("NitAgente") + QStringLiteral(" - ") + headerText("NombreAgen"));
        lbDescripcion->setText(headerText("Descripcion"));
        setCaption(headerText("TipoDocId") + QStringLiteral(" - ") + headerText("Descripcion"));
        // The column is kept, not sought by its field: it may show TotalFacMon already.
        colTotal->setFieldName(fieldText(empresa, QStringLiteral("PreciosIVA")) == QLatin1String("S")
                ? QStringLiteral("TotalFacMon")
                : QStringLiteral("SubTotalMon"));
        TClientDataSet* header = dmLocal->tbFactura;
        tvDetalle->columnByField(QStringLiteral("PrecioVta"))->DisplayFormat =
            TdmSalesInvoices::getDecimalFormat(header->Active() ? header->FindField(QStringLiteral("Decimales")) : nullptr);
        tvDetalle->columnByField(QStringLiteral("Cantidad"))->DisplayFormat =
            TdmSalesInvoices::getDecimalFormat(empresa->Active() ? empresa->FindField(QStringLiteral("Decimales")) : nullptr);
        colorTotal();
        gbFactura->setVisible(!FFacturaAnt.NumeroDoc.isEmpty());
        lbFactura->setText(FFacturaAnt.NumeroDoc);
        lbEfectivo->setText(FormatCurr(QStringLiteral("#,##0"), FFacturaAnt.Efectivo.roundTo(0, Currency::Rounding::HalfEven)));
        lbCambio->setText(FormatCurr(QStringLiteral("#,##0"), FFacturaAnt.Cambio.roundTo(0, Currency::Rounding::HalfEven)));
        tvDetalle->refresh();
        acManager->updateNow();
    }

    // Maroon once the sale is over five times the tax unit, navy otherwise.
    void colorTotal()
    {
        TClientDataSet* empresa = dmLocal->tbEmpresa;
        bool grande = false;
        if (empresa->Active() && empresa->FindField(QStringLiteral("ValorUVT"))) {
            const Currency uvt = fieldMoney(empresa, QStringLiteral("ValorUVT"));
            grande = uvt > Currency()
                     && fieldMoney(dmLocal->tbFactura, QStringLiteral("SubTotalMon"))
                            > uvt.times(Currency::fromInt(5), Currency::Rounding::HalfEven);
        }
        QPalette p = dbTotalFacMon->palette();
        p.setColor(QPalette::WindowText, grande ? fctl::kMaroon : fctl::kNavy);
        dbTotalFacMon->setPalette(p);
    }

    // --- Results of the dialogs
    void ActualizarDocumento(StringList& AResults)
    {
        if (AResults.count() == 0)
            return;
        salesdlg::applyHeaderResults(*this, *dmLocal, AResults, FTipoDocId, FDocumento);
        if (TClientDataSet* pagos = getClientDataSet(AResults, QStringLiteral("Pagos")); pagos && pagos->Active()) {
            // The payment focused when the payment dialog closed: normally the last one.
            const Currency efectivo = fieldMoney(pagos, QStringLiteral("Efectivo"));
            FFacturaAnt = {FTipoDocId, FDocumento, DocKey{FTipoDocId, FDocumento}.text(), efectivo,
                           fieldMoney(pagos, QStringLiteral("Vueltos"))};
            if (efectivo > Currency())
                TfrmSalesInvoicesFact::AbrirCajaRegistradora();
        }
        MostrarDatosFactura();
    }

    void ProductoEditFinish(StringList& AResults)
    {
        if (AResults.count() == 0)
            return;
        salesdlg::applyLineResults(*dmLocal, AResults);
        ActualizarDocumento(AResults);
    }

    // --- Products
    void acAgregarPrdExecute()
    {
        const QString text = edProductoId->Text().trimmed();
        if (text.isEmpty())
            return;
        // The quantity is checked before anything is sent.
        const posentry::TypedCode typed = posentry::parseTypedCode(text);
        VerificarNumeroFactura();
        posentry::addByCode(*this, *dmLocal, typed, FPeso);
        edProductoId->setText(QString());
        AddResultParam(QStringLiteral("Factura"), dmLocal->tbFactura, true);
        AddResultParam(QStringLiteral("Operacion"), 1);
        MostrarDatosFactura();
    }

    void BuscarProducto()
    {
        if (posentry::pickIntoBox(*this, *edProductoId))
            acAgregarPrdExecute();
    }

    void CargarProdTienda(int ACarpetaId)
    {
        const QString id = QString::number(ACarpetaId);
        if (const int at = slCarpeta.indexOf(id); at >= 0)
            slCarpeta = slCarpeta.mid(0, at);
        slCarpeta << id;
        const QString folder = ProgramFolder::subFolder(QStringLiteral("Tienda"));
        TClientDataSet* cards = dmLocal->tbProducto;
        dsProducto->SetDataSet(nullptr);
        FormHelpers::ScopeExit attach([this, cards] { dsProducto->SetDataSet(cards); });
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCarpetasArbol"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("PadreId"), ACarpetaId);
            // Only this folder's buttons: a reply without them shows none of the folder before.
            takeReplyRows(call.client(), cards);
        }
        TFieldDefs own;
        own.Add(QStringLiteral("CarpetaId"), ftInteger);
        own.Add(QStringLiteral("ProductoId"), ftLargeint);
        own.Add(QStringLiteral("Descripcion"), ftString, 250);
        own.Add(QStringLiteral("AnexosId"), ftInteger);
        own.Add(QStringLiteral("PadreId"), ftInteger);
        own.Add(QStringLiteral("Image"), ftBlob);
        ensureFields(*cards, own);
        if (!cards->Active())
            cards->CreateDataSet();
        if (ACarpetaId > 0) {
            const int previo = slCarpeta.size() > 1 ? slCarpeta[slCarpeta.size() - 2].toInt() : 0;
            cards->First();
            cards->Insert();
            cards->FieldByName(QStringLiteral("CarpetaId"))->SetAsInteger(previo);
            cards->FieldByName(QStringLiteral("Descripcion"))->SetAsString(QStringLiteral("Anterior"));
            cards->FieldByName(QStringLiteral("AnexosId"))->SetAsInteger(-1);
            cards->FieldByName(QStringLiteral("ProductoId"))->SetAsLargeInt(0);
            cards->Post();
        }
        for (cards->First(); !cards->Eof(); cards->Next()) {
            const int anexo = fieldInt(cards, QStringLiteral("AnexosId"));
            const QByteArray picture = anexo == -1 ? readFile(ProgramFolder::subFolder(QStringLiteral("Images"))
                                                              + QStringLiteral("back.jpg"))
                                                   : picturOf(folder, anexo);
            cards->Edit();
            cards->FieldByName(QStringLiteral("PadreId"))->SetAsInteger(ACarpetaId);
            if (!picture.isEmpty())
                cards->FieldByName(QStringLiteral("Image"))->SetValue(picture);
            cards->Post();
        }
        cards->First();
    }

    void tvTiendaCellClick(int ARow)
    {
        TClientDataSet* cards = dmLocal->tbProducto;
        if (!cards->Active() || ARow < 0 || ARow >= cards->RecordCount())
            return;
        cards->SetRecNo(ARow + 1);
        const qint64 producto = fieldLargeInt(cards, QStringLiteral("ProductoId"));
        if (producto == 0) {
            CargarProdTienda(fieldInt(cards, QStringLiteral("CarpetaId")));
            return;
        }
        const posentry::Button button{producto, fieldText(cards, QStringLiteral("UnidadInv")),
                                      fieldMoney(cards, QStringLiteral("Precio")), fieldInt(cards, QStringLiteral("PrecioId"))};
        VerificarNumeroFactura();
        posentry::addButton(*dmLocal, button);
        AddResultParam(QStringLiteral("Factura"), dmLocal->tbFactura, true);
        AddResultParam(QStringLiteral("Operacion"), 1);
        MostrarDatosFactura();
    }

    // --- Lines
    bool lineaEnCocina() const { return !fieldText(dmLocal->tbDetalle, QStringLiteral("DatoTec1")).isEmpty(); }

    void abrirLinea(const char* AClass, int AOperacion, bool AWithDetail)
    {
        StringList params{QStringLiteral("Operacion=%1").arg(AOperacion), QStringLiteral("TipoDocId=") + FTipoDocId,
                          QStringLiteral("Documento=%1").arg(FDocumento),
                          QStringLiteral("ItemId=%1").arg(fieldLargeInt(dmLocal->tbDetalle, QStringLiteral("ItemId")))};
        if (AWithDetail)
            params.addObject(QStringLiteral("Detalle"), dmLocal->tbDetalle);
        else
            params.add(QStringLiteral("OrigenId=") + FOrigenId);
        QPointer<TfrmSalesInvoicesFcTl> self(this);
        if (TfrmBase* form = CreateNewForm(salesLibrary(), QString::fromLatin1(AClass), &params, [self](QObject*, StringList& r) {
                if (self)
                    self->ProductoEditFinish(r);
            }))
            form->showModal();
    }

    // A dialog on the document whose "Factura" updates the header; true when it closed
    // with OK while this form lives.
    bool abrirDocumento(const char* AClass, const QStringList& ALines)
    {
        StringList params(ALines);
        QPointer<TfrmSalesInvoicesFcTl> self(this);
        TfrmBase* form = CreateNewForm(salesLibrary(), QString::fromLatin1(AClass), &params, [self](QObject*, StringList& r) {
            if (self)
                self->ActualizarDocumento(r);
        });
        return form && form->showModal() == mrOk && self;
    }

    // The split hands back the new invoice (another client's): this table keeps its own,
    // read again without the quantities that left it.
    void acDividirExecute()
    {
        StringList params(claveDocumento());
        QPointer<TfrmSalesInvoicesFcTl> self(this);
        TfrmBase* form = CreateNewForm(salesLibrary(), QStringLiteral("TfrmSalesInvoicesDivF"), &params, {});
        if (!form || form->showModal() != mrOk || !self)
            return;
        StringList none;
        doUpdateForm(none);
        AddResultParam(QStringLiteral("Factura"), dmLocal->tbFactura, true);
        AddResultParam(QStringLiteral("Operacion"), 1);
    }

    QStringList claveDocumento() const
    {
        return {QStringLiteral("TipoDocId=") + headerText("TipoDocId"),
                QStringLiteral("Documento=%1").arg(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("Documento")))};
    }

    void acEliminarExecute()
    {
        if (lineaEnCocina() && !dmData()->getPermiso(salesdlg::kPuntoVenta, salesdlg::kEliminarProductos)
            && !salesdlg::authorize(*this))
            return;
        salesdlg::deleteFocusedLine(*dmLocal);
        AddResultParam(QStringLiteral("Factura"), dmLocal->tbFactura, true);
        MostrarDatosFactura();
        ImprimirComanda(true);
    }

    // The kitchen order (or the cancellation of deleted lines); the lines the server
    // marked show their mark in "CMD".
    void ImprimirComanda(bool AAnulacion)
    {
        if (!KitchenTicketPrinter::printOrder(*this, *dmLocal, FTipoDocId, FDocumento, AAnulacion))
            return;
        TClientDataSet* marked = dmLocal->tbTrabajo;
        TClientDataSet* lines = dmLocal->tbDetalle;
        if (!marked->Active() || !lines->Active() || !marked->FindField(QStringLiteral("ItemId")))
            return;
        lines->DisableControls();
        const int keep = lines->RecNo();
        FormHelpers::ScopeExit restore([lines, keep] {
            if (keep > 0 && keep <= lines->RecordCount())
                lines->SetRecNo(keep);
            lines->EnableControls();
        });
        for (marked->First(); !marked->Eof(); marked->Next())
            if (lines->Locate(QStringLiteral("ItemId"), QVariant(qlonglong(marked->FieldByName(QStringLiteral("ItemId"))->AsLargeInt()))))
                CopyRecordCDS(marked, lines, false);
        tvDetalle->refresh();
    }

    // --- Closing, printing and the next invoice
    bool pagar(bool AOnlyOk)
    {
        StringList params(claveDocumento());
        params.add(QStringLiteral("Operacion=1"));
        params.add(QStringLiteral("OrigenId=POS"));
        QPointer<TfrmSalesInvoicesFcTl> self(this);
        return salesdlg::payDocument(*this, params, [self](StringList& r) {
            if (self)
                self->ActualizarDocumento(r);
        }, AOnlyOk);
    }

    void acAsentarExecute()
    {
        if (pagar(false))
            VerificarNuevaFacturaPOS();
    }

    void acDesAsentarExecute()
    {
        TClientDataSet* reply = dmLocal->tbTrabajo;
        reply->Close();
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AbrirFacturaVenta"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("TipoDocId"), headerText("TipoDocId"));
            call->AddParam(QStringLiteral("Documento"), int64_t(fieldLargeInt(dmLocal->tbFactura, QStringLiteral("Documento"))));
            call->getDataSet(reply, nullptr, QStringLiteral("result"), true);
        }
        if (reply->Active() && !reply->IsEmpty())
            UpdateRecordCDS(reply, dmLocal->tbFactura, rcMod);
        MostrarDatosFactura();
    }

    void acImprimirExecute()
    {
        if (!dmData()->getPermiso(salesdlg::kPuntoVenta, QStringLiteral("CON")) || headerText("Estado") != QLatin1String("AC"))
            return;
        if (headerText("Alcance") != QLatin1String("FV")) {
            ImprimirFactura(QString());
            return;
        }
        if (!pagar(true))
            return;
        ImprimirFactura(QString());
        VerificarNuevaFacturaPOS();
    }

    // The document printed at once, or shown in the delivery-note layout ("NOTA").
    void ImprimirFactura(const QString& AAlcance)
    {
        salesdlg::printDocument(*this, *dmLocal,
                                {AAlcance.isEmpty() ? QStringLiteral("IMPRIMIR=SI") : QStringLiteral("Alcance=") + AAlcance});
    }

    void tBalanzaTimer()
    {
        FPeso = posentry::scaleReading(*this);
        const bool pesa = FPeso > Currency();
        edCantidad->setText(FormatCurr(QStringLiteral("#,##0.00##"), FPeso));
        edCantidad->setVisible(pesa);
        lbCantidad->setVisible(pesa);
    }

    TdmSalesInvoices* dmLocal = nullptr;
    QString FOrigenId;
    QString FTipoDocId;
    qint64 FDocumento = 0;
    QString FPuestoPOS;
    QString FSoporte;
    QStringList slCarpeta;
    TFacturaAnt FFacturaAnt;
    Currency FPeso;

    ActionList* acManager = nullptr;
    ToolBar* tbFactura = nullptr;
    Action *acAtras, *acClientePOS, *acVendedor, *acCantidadPOS, *acComanda, *acImprimir, *acImpNota, *acUnificar,
        *acCambiar, *acDividir, *acNuevo, *acEditar, *acEliminar, *acAsentar, *acDesAsentar;
    StateToggleAction* acContabilizar = nullptr;
    TDataSource* dsFactura = nullptr;
    TDataSource* dsDetalle = nullptr;
    TDataSource* dsProducto = nullptr;
    QSplitter* spMain = nullptr;
    QLabel* lbCliente = nullptr;
    QLabel* lbVendedor = nullptr;
    QLabel* lbDescripcion = nullptr;
    TextEdit* edDocumento = nullptr;
    GridView* tvDetalle = nullptr;
    GridColumn* colTotal = nullptr; // "TOTAL": SubTotalMon, or TotalFacMon for prices with VAT
    TextEdit* edProductoId = nullptr;
    QLabel* lbCantidad = nullptr;
    TextEdit* edCantidad = nullptr;
    QGroupBox* gbFactura = nullptr;
    QLabel* lbFactura = nullptr;
    QLabel* lbEfectivo = nullptr;
    QLabel* lbCambio = nullptr;
    Label* dbTotalFacMon = nullptr;
    QGroupBox* gbTienda = nullptr;
    CardView* tvTienda = nullptr;
    ClockTimer* tBalanza = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        TfrmBase::resizeEvent(e);
        // The buttons never take more than 40 % of the form.
        const int most = width() * 40 / 100;
        if (gbTienda && gbTienda->width() > most && spMain->sizes().size() == 2)
            spMain->setSizes({width() - most, most});
    }

private:
    QString headerText(const char* field) const
    {
        return fieldText(dmLocal ? dmLocal->tbFactura : nullptr, QString::fromLatin1(field));
    }
    bool hasLine() const { return GridHaveRecords(tvDetalle); }
    bool numerada() const { return dmLocal && fieldLargeInt(dmLocal->tbFactura, QStringLiteral("Documento")) > 0; }

    Action* make(Action*& AMember, const char* AName, const char* ACaption, const char* AImage, std::function<void()> ARun)
    {
        AMember = acManager->addAction(QString::fromLatin1(AName), QString::fromUtf8(ACaption), this);
        AMember->setProperty("imageName", QString::fromLatin1(AImage));
        AMember->setExecuteHandler([run = std::move(ARun)](Action&) { run(); });
        return AMember;
    }

    void buildActions()
    {
        acManager = new ActionList(this);
        acManager->setObjectName(QStringLiteral("acManager"));
        make(acAtras, "acAtras", "Atras", "back", [this] { Close(); });
        make(acClientePOS, "acClientePOS", "Cliente F8", "customer", [this] {
            VerificarNumeroFactura();
            abrirDocumento("TfrmSalesInvoicesECli", claveDocumento());
        });
        make(acVendedor, "acVendedor", "Vendedor F9", "seller", [this] {
            VerificarNumeroFactura();
            abrirDocumento("TfrmSalesInvoicesEVen", claveDocumento() << QStringLiteral("PuestoPOS=") + FPuestoPOS);
        });
        make(acCantidadPOS, "acCantidadPOS", "Cantidad F12", "quantity", [this] {
            if (lineaEnCocina() && !salesdlg::authorize(*this))
                return;
            abrirLinea("TfrmSalesInvoicesDPos", rcMod, true);
        });
        make(acComanda, "acComanda", "Comanda F6", "print", [this] { ImprimirComanda(false); });
        make(acAsentar, "acAsentar", "Cerrar Factura", "book", [this] { acAsentarExecute(); });
        make(acDesAsentar, "acDesAsentar", "Abrir Factura", "unlock", [this] { acDesAsentarExecute(); });
        acAsentar->setShortcut(QKeySequence(Qt::Key_F2));
        acDesAsentar->setShortcut(QKeySequence(Qt::Key_F3));
        acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), acAsentar, acDesAsentar,
                                               [this] { return headerText("Estado") == QLatin1String("CE"); }, this);
        acManager->add(acContabilizar);
        make(acImprimir, "acImprimir", "Imprimir", "print", [this] { acImprimirExecute(); });
        make(acImpNota, "acImpNota", "Resumen", "report", [this] { ImprimirFactura(QStringLiteral("NOTA")); });
        acImpNota->setHint(QStringLiteral("Imprimir Resumen de Productos"));
        const auto mesa = [this](int AProceso) {
            // Joined or moved, the invoice is another table's now.
            if (abrirDocumento("TfrmSalesInvoicesUniM", claveDocumento() << QStringLiteral("MesaId=") + FSoporte
                                                                           << QStringLiteral("Proceso=%1").arg(AProceso)))
                postDeferred([this] { Close(); });
        };
        make(acUnificar, "acUnificar", "Unificar", "join", [this, mesa] { mesa(acUnificar->Tag()); });
        make(acCambiar, "acCambiar", "Cambiar", "move", [this, mesa] { mesa(acCambiar->Tag()); });
        acCambiar->setTag(1);
        acCambiar->setHint(QStringLiteral("Cambiar de Mesa"));
        make(acDividir, "acDividir", "Dividir ", "split", [this] { acDividirExecute(); });
        make(acNuevo, "acNuevo", "Nuevo", "new", [this] {
            VerificarNumeroFactura();
            abrirLinea("TfrmSalesInvoicesProd", rcAdd, false);
        });
        make(acEditar, "acEditar", "Editar", "edit", [this] {
            if (lineaEnCocina() && !salesdlg::authorize(*this))
                return;
            VerificarNumeroFactura();
            abrirLinea("TfrmSalesInvoicesProd", rcMod, false);
        });
        make(acEliminar, "acEliminar", "Eliminar", "delete", [this] { acEliminarExecute(); });

        const std::pair<Action*, QKeySequence> keys[] = {
            {acClientePOS, QKeySequence(Qt::Key_F8)},  {acVendedor, QKeySequence(Qt::Key_F9)},
            {acCantidadPOS, QKeySequence(Qt::Key_F12)}, {acComanda, QKeySequence(Qt::Key_F6)},
            {acImprimir, QKeySequence(Qt::CTRL | Qt::Key_P)}, {acImpNota, QKeySequence(Qt::CTRL | Qt::Key_R)},
        };
        for (const auto& [a, k] : keys)
            a->setShortcut(k);

        const auto rule = [](Action* a, std::function<bool()> on) {
            a->setUpdateHandler([on = std::move(on)](Action& x) { x.setEnabled(x.hasExecuteHandler() && on()); });
        };
        const auto open = [this] { return headerText("Estado") == QLatin1String("AC"); };
        const auto lines = [this] { return hasLine(); };
        const auto scope = [this] { return QStringList{"FV", "DV", "ND"}.contains(headerText("Alcance")); };
        rule(acCantidadPOS, lines);
        rule(acComanda, [this] { return numerada(); });
        rule(acImprimir, [=, this] { return numerada() && open() && acAsentar->hasExecuteHandler(); });
        for (Action* a : {acImpNota, acUnificar, acCambiar, acDividir, acEditar})
            rule(a, lines);
        rule(acNuevo, open);
        rule(acEliminar, [=] { return lines() && open(); });
        rule(acAsentar, [this, open, scope] { return numerada() && scope() && open(); });
        rule(acDesAsentar, [this, scope] { return scope() && headerText("Estado") == QLatin1String("CE"); });

        tbFactura = new ToolBar(this, QStringLiteral("tbFactura"));
        tbFactura->setWindowTitle(QStringLiteral("Factura"));
        for (QAction* a : std::initializer_list<QAction*>{acAtras, acClientePOS, acVendedor, acCantidadPOS, acComanda,
                                                           acContabilizar, acImprimir, acImpNota, acUnificar, acCambiar,
                                                           acDividir})
            tbFactura->addAction(a);
        QFont small = tbFactura->font();
        small.setPointSize(8);
        tbFactura->setFont(small);
        QFont normal = font();
        normal.setPointSize(10);
        setFont(normal);
    }

    QWidget* buildHeader(QWidget* parent)
    {
        auto* top = new QWidget(parent);
        auto* grid = new QGridLayout(top);
        grid->setContentsMargins(4, 2, 4, 2);
        grid->addWidget(fctl::caption(QStringLiteral("Cliente :"), top), 0, 0);
        lbCliente = fctl::caption(QString(), top, "lbCliente");
        grid->addWidget(lbCliente, 0, 1);
        grid->addWidget(fctl::caption(QStringLiteral("Vendedor :"), top), 1, 0);
        lbVendedor = fctl::caption(QString(), top, "lbVendedor");
        grid->addWidget(lbVendedor, 1, 1);
        grid->addWidget(fctl::caption(QStringLiteral("Descripción :"), top), 2, 0);
        lbDescripcion = fctl::caption(QString(), top, "lbDescripcion");
        grid->addWidget(lbDescripcion, 2, 1);
        grid->setColumnStretch(1, 1);
        auto* tipo = new Label(QString(), top, QStringLiteral("dbTipoDocId"));
        tipo->setDataBinding(dsFactura, QStringLiteral("TipoDocId"));
        grid->addWidget(tipo, 0, 2);
        edDocumento = new TextEdit(top, QStringLiteral("edDocumento"));
        edDocumento->setReadOnly(true);
        edDocumento->setAlignment(Qt::AlignRight);
        grid->addWidget(edDocumento, 0, 3);
        auto* fecha = new Label(QString(), top, QStringLiteral("dbFechaDoc"));
        fecha->setDataBinding(dsFactura, QStringLiteral("FechaDoc"));
        grid->addWidget(fecha, 1, 3);
        return top;
    }

    void buildGrid(QWidget* parent)
    {
        tvDetalle = new GridView(parent, QStringLiteral("tvDetalle"));
        addSpecColumns(*tvDetalle,
                       {{.field = "ItemId", .caption = "ITM"},
                        {.field = "CodigoProd", .caption = "PRODUCTO"},
                        {.field = "NombreProd", .caption = "NOMBRE DEL PRODUCTO"},
                        {.field = "Cantidad", .caption = "CANT"},
                        {.field = "UnidadVta", .caption = "UND"},
                        {.field = "PrecioVta", .caption = "PRECIO"},
                        {.field = "SubTotalMon", .caption = "TOTAL"},
                        {.field = "DatoTec1", .caption = "CMD"},
                        {.field = "NombreUsr", .caption = "ACTUALIZADO POR"}},
                       QStringLiteral("tvDetalle"));
        GridColumn* total = colTotal = tvDetalle->columnByField(QStringLiteral("SubTotalMon"));
        total->setObjectName(QStringLiteral("tvDetalleTotal"));
        total->DisplayFormat = QStringLiteral("#,0.00;-#,0.00");
        total->FooterSummary = {SummaryKind::Sum, QStringLiteral("#,0.00;-#,0.00")};
        tvDetalle->columnByField(QStringLiteral("Cantidad"))->FooterSummary = {SummaryKind::Sum, QString()};
        tvDetalle->columnByField(QStringLiteral("ItemId"))->FooterSummary = {SummaryKind::Count, QStringLiteral("0")};
        tvDetalle->setFooterVisible(true);
        tvDetalle->NoDataText = QStringLiteral("<No se han agregado productos a la factura>");
        tvDetalle->setDataSource(dsDetalle);
        QObject::connect(tvDetalle, &QAbstractItemView::clicked, this, [this] { guarded([this] { acCantidadPOS->execute(); }); });
        tvDetalle->OnKeyPress = [this](QKeyEvent* key) {
            Action* action = salesdlg::gridKeyAction(*key, *dsDetalle, acEditar, acNuevo, acEliminar);
            if (!action)
                return;
            key->accept();
            guarded([action] { action->execute(); });
        };
    }

    QWidget* buildBottom(QWidget* parent)
    {
        auto* bottom = new QWidget(parent);
        auto* row = new QHBoxLayout(bottom);
        row->setContentsMargins(0, 0, 0, 0);
        auto* producto = new QGridLayout;
        producto->addWidget(fctl::caption(QStringLiteral("PRODUCTO :"), bottom), 0, 0);
        edProductoId = new TextEdit(bottom, QStringLiteral("edProductoId"));
        edProductoId->setCharCase(TEditCharCase::ecUpperCase);
        posentry::bindBoxKeys(*edProductoId, [this] { acAgregarPrdExecute(); }, [this] { BuscarProducto(); });
        producto->addWidget(edProductoId, 0, 1);
        lbCantidad = fctl::caption(QStringLiteral("PESO :"), bottom, "lbCantidad");
        producto->addWidget(lbCantidad, 1, 0);
        edCantidad = new TextEdit(bottom, QStringLiteral("edCantidad"));
        edCantidad->setReadOnly(true);
        edCantidad->setAlignment(Qt::AlignRight);
        producto->addWidget(edCantidad, 1, 1);
        lbCantidad->hide();
        edCantidad->hide();
        row->addLayout(producto, 1);

        gbFactura = new QGroupBox(bottom);
        gbFactura->setObjectName(QStringLiteral("gbFactura"));
        auto* ant = new QGridLayout(gbFactura);
        lbFactura = fctl::caption(QString(), gbFactura, "lbFactura");
        lbEfectivo = fctl::caption(QString(), gbFactura, "lbEfectivo");
        lbCambio = fctl::caption(QString(), gbFactura, "lbCambio");
        ant->addWidget(fctl::caption(QStringLiteral("Factura :"), gbFactura), 0, 0);
        ant->addWidget(lbFactura, 0, 1);
        ant->addWidget(fctl::caption(QStringLiteral("Efectivo :"), gbFactura), 1, 0);
        ant->addWidget(lbEfectivo, 1, 1);
        ant->addWidget(fctl::caption(QStringLiteral("Cambio :"), gbFactura), 2, 0);
        ant->addWidget(lbCambio, 2, 1);
        gbFactura->hide();
        row->addWidget(gbFactura);

        dbTotalFacMon = new Label(QString(), bottom, QStringLiteral("dbTotalFacMon"));
        dbTotalFacMon->setDataBinding(dsFactura, QStringLiteral("TotalFacMon"));
        dbTotalFacMon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QFont large = dbTotalFacMon->font();
        large.setPointSize(28);
        large.setBold(true);
        dbTotalFacMon->setFont(large);
        row->addWidget(dbTotalFacMon, 1);
        return bottom;
    }

    static QByteArray readFile(const QString& AName)
    {
        QFile file(AName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The button's picture from the folder's cache, fetched from the server when it is
    // not there yet; a picture that cannot be fetched is none.
    QByteArray picturOf(const QString& AFolder, int AAnexosId)
    {
        const QString name = AFolder + QString::number(AAnexosId) + QStringLiteral(".jpg");
        QByteArray bytes = readFile(name);
        if (!bytes.isEmpty() || AAnexosId <= 0)
            return bytes;
        try {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getArchivoAdjunto"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ArchivoId"), AAnexosId);
            call->AddParam(QStringLiteral("ItemId"), 1);
            call->getStream(buffer, QStringLiteral("Archivo"), true);
            bytes = buffer.data();
        } catch (const std::exception&) {
            return QByteArray();
        }
        if (!bytes.isEmpty()) {
            QSaveFile file(name);
            if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
                file.commit();
        }
        return bytes;
    }

    void VerificarPermisos()
    {
        // Closing asks the point of sale's own program from "4.0" on.
        if (!::variant(invoicingModule(), QStringLiteral("TCT"), QStringLiteral("CON")).granted(*dmData())) {
            acAsentar->setExecuteHandler(nullptr);
            acAsentar->setEnabled(false);
        }
    }
    static QString invoicingModule() { return QStringLiteral("SALESINVOICES"); }
};

QUORLA_REGISTER_FORM(TfrmSalesInvoicesFcTl);
