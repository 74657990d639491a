// The purchase from a supplier's electronic invoice.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesImFEUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocumentList.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString kNoEncontrado = QStringLiteral("-- no encontrado --");

QString campo(TClientDataSet* ds, const char* name)
{
    return FormHelpers::fieldText(ds, QLatin1String(name));
}

void setField(TClientDataSet* ds, const char* name, const QVariant& value)
{
    if (TField* f = ds->FindField(QLatin1String(name)))
        f->SetValue(value);
}

const SpecList<ColumnSpec>& lineColumns()
{
    static const SpecList<ColumnSpec> columns{
        {.field = "CodigoArt", .caption = "Producto"},
        {.field = "NombreArt", .caption = "Nombre del Producto"},
        {.field = "Cantidad", .caption = "Cantidad", .format = ",0.0000;-,0.0000;#"},
        {.field = "PrecioVta", .caption = "Precio", .format = ",0.00;-,0.00;#"},
        {.field = "CodigoProd", .caption = "Codigo Interno"},
        {.field = "NombreProd", .caption = "Nombre Interno"}};
    return columns;
}

} // namespace

TfrmPurchaseInvoicesImFE::TfrmPurchaseInvoicesImFE(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPurchaseInvoicesImFE"));
    setFormClassName(QStringLiteral("TfrmPurchaseInvoicesImFE"));
    setCaption(QStringLiteral(" Improtar Factura Electrónica"));
    buildComponents();
}

TfrmPurchaseInvoicesImFE::~TfrmPurchaseInvoicesImFE()
{
    tvDatos->setDataSource(nullptr);
}

void TfrmPurchaseInvoicesImFE::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsFactura = new TDataSource(QStringLiteral("dsFactura"), this);
    dsDetalle = new TDataSource(QStringLiteral("dsDetalle"), this);
    auto* pages = new PageControl(this, QStringLiteral("pcFactura"));
    TabSheet* sheet = pages->addSheet(QStringLiteral("tsFactura"), QStringLiteral(" Factura Eletrónica"));
    v->addWidget(pages, 1);
    auto* page = new QVBoxLayout(sheet);
    auto* g = new QGridLayout;
    page->addLayout(g);
    int row = 0;
    const auto caption = [&](const char* text, QWidget* buddy, int column = 0) {
        auto* l = new QLabel(QString::fromUtf8(text), sheet);
        l->setBuddy(buddy);
        g->addWidget(l, row, column);
    };
    lbSoporte = new Label(QString(), sheet, QStringLiteral("lbSoporte"));
    caption("Soporte :", lbSoporte);
    g->addWidget(lbSoporte, row++, 1, 1, 3);
    lbTercero = new Label(QString(), sheet, QStringLiteral("lbTercero"));
    caption("Proveedor :", lbTercero);
    g->addWidget(lbTercero, row++, 1, 1, 3);

    dbTipoDocId = new LookupComboBox(sheet, QStringLiteral("dbTipoDocId"));
    dbTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbDocumento = new LargeIntSpinEdit(sheet, QStringLiteral("dbDocumento"));
    dbDocumento->setEnabled(false);
    caption("Factura :", dbTipoDocId);
    auto* factura = new QHBoxLayout;
    factura->addWidget(dbTipoDocId);
    factura->addWidget(dbDocumento);
    factura->addStretch(1);
    g->addLayout(factura, row, 1);
    dbFechaDoc = new DateEdit(sheet, QStringLiteral("dbFechaDoc"));
    dbFechaDoc->setEditorReadOnly(true);
    caption("Fecha :", dbFechaDoc, 2);
    g->addWidget(dbFechaDoc, row++, 3);

    dbBodegaId = new LookupComboBox(sheet, QStringLiteral("dbBodegaId"));
    dbBodegaId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbBodegaId = new Label(QString(), sheet, QStringLiteral("lbBodegaId"));
    caption("Bodega :", dbBodegaId);
    auto* bodega = new QHBoxLayout;
    bodega->addWidget(dbBodegaId);
    bodega->addWidget(lbBodegaId, 1);
    g->addLayout(bodega, row++, 1, 1, 3);
    g->setColumnStretch(1, 1);

    tvDatos = new GridView(sheet, QStringLiteral("tvDatos"));
    addSpecColumns(*tvDatos, lineColumns());
    tvDatos->setFooterVisible(true);
    tvDatos->setColumnAutoWidth(true);
    tvDatos->OnCellDblClick = [this](GridColumn*) { guarded([this] { CrearProductoTer(); }); };
    page->addWidget(tvDatos, 1);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    resize(860, 520);
}

// ---------------------------------------------------------------- creation

void TfrmPurchaseInvoicesImFE::doCreateForm(StringList& AParams)
{
    setGridParams(tvDatos);
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para importar la factura electrónica."));
    dmLocal = new TdmPurchaseInvoices(this);
    const QString alcance = AParams.values(QStringLiteral("Alcance")).trimmed();
    if (!alcance.isEmpty())
        FAlcance = alcance;
    dmLocal->setConexion(*dm, true);
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->setProperty("deleteBeforeControls", true);
    // The scope goes to the look-up as data: quoted, a quote inside it doubled.
    FFindCont->BuscarTipoDoc(dbTipoDocId, quotedCodes({FAlcance}, CodeListShape::Quoted));
    FFindCont->BuscarBodega(dbBodegaId);
    FArchivo = AParams.values(QStringLiteral("Archivo"));
    const FormHelpers::ScopeExit close([this] { dmLocal->svrCont->CloseConexion(); });
    CargarFactura();
    bindChecks();
    FFindCont->setActive(true);
    setFocusCtl(dbTipoDocId);
}

void TfrmPurchaseInvoicesImFE::CargarFactura()
{
    TTCPClient& cn = *dmLocal->svrCont;
    {
        // The file's bytes go as they are: the server reads the invoice, the client never.
        // A file that cannot be read stops here, before anything is sent.
        cn.PrepareMethod(QStringLiteral("getFacturaFromXML"), QStringLiteral("TInventar"));
        const std::unique_ptr<ServerFiles::AttachedFile> xml =
            ServerFiles::attachFile(cn, FArchivo, {.stream = QStringLiteral("Factura"), .fileName = QString()});
        cn.AddParam(QStringLiteral("Alcance"), FAlcance);
        cn.getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("result"), true);
        cn.getDataSet(dmLocal->tbDetalle, nullptr, QStringLiteral("Productos"), false);
        cn.getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        cn.getDataSet(dmLocal->tbSucursal, nullptr, QStringLiteral("Sucursal"), false);
    }
    TClientDataSet* header = dmLocal->tbFactura;
    if (!header->Active() || header->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió el encabezado de la factura electrónica."));
    // The supplier's reference: its type and number joined (FV and 1234 give FV1234).
    const QString soporte = campo(header, "TipoDocId") + campo(header, "Documento");
    const QString nit = campo(dmLocal->tbEmpresa, "NumeroNit");
    header->Edit();
    setField(header, "TipoDocId", QString());
    setField(header, "Documento", 0);
    setField(header, "NumeroNit", nit);
    setField(header, "NombreTerc", campo(dmLocal->tbEmpresa, "NombreEmpr"));
    setField(header, "Soporte", soporte);
    setField(header, "SucursalId", FormHelpers::fieldInt(dmLocal->tbSucursal, QStringLiteral("SucursalId")));

    cn.PrepareMethod(QStringLiteral("getTerceroXNitBod"), QStringLiteral("TInventar"));
    cn.AddParam(QStringLiteral("NumeroNit"), nit);
    cn.getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    // An unknown supplier goes on: whether it may be bought from is the server's to say.
    QString nombre = kNoEncontrado;
    if (dmLocal->tbTrabajo->Active() && !dmLocal->tbTrabajo->IsEmpty()) {
        nombre = campo(dmLocal->tbTrabajo, "NombreTerc");
        setField(header, "TerceroId", dmLocal->tbTrabajo->FieldByName(QStringLiteral("TerceroId"))->Value());
    }
    lbTercero->setText(nit + QLatin1Char(' ') + nombre);
    lbSoporte->setText(soporte);
    lbSoporte->setWordWrap(true);
    VerificarProd();

    const struct {
        DataEditor* editor;
        const char* field;
    } bindings[] = {{dbTipoDocId, "TipoDocId"}, {dbDocumento, "Documento"}, {dbBodegaId, "CodigoBod"},
                    {lbBodegaId, "NombreBod"}, {dbFechaDoc, "FechaDoc"}};
    for (const auto& b : bindings)
        if (header->FindField(QLatin1String(b.field)))
            b.editor->setDataBinding(dsFactura, QLatin1String(b.field));
    dsFactura->SetDataSet(header);
    dsDetalle->SetDataSet(dmLocal->tbDetalle);
    tvDatos->setDataSource(dsDetalle);
}

void TfrmPurchaseInvoicesImFE::bindChecks()
{
    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .record = dmLocal->tbFactura,
                           .form = this};
    // The type's own warehouse comes with it.
    CodeCheck tipo = purchase::tipoDocCheck(QStringLiteral("dbTipoDocId"), FAlcance);
    tipo.assign = {{"BodegaId", "BodegaId"}, {"CodigoBod", "CodigoBod"}, {"NombreBod", "NombreBod"}};
    bindCodeCheck(*dbTipoDocId, std::move(tipo), env);
    bindCodeCheck(*dbBodegaId, purchase::bodegaCheck(QStringLiteral("dbBodegaId")), env);
}

// ---------------------------------------------------------------- lines

void TfrmPurchaseInvoicesImFE::VerificarProd()
{
    TClientDataSet* lines = dmLocal->tbDetalle;
    if (!lines->Active() || !lines->FindField(QStringLiteral("ProductoId")))
        return;
    bool all = true;
    FormHelpers::forEachRow(*lines, [&] {
        if (lines->FieldByName(QStringLiteral("ProductoId"))->AsLargeInt() == 0)
            all = false;
    });
    if (!all)
        btAceptar->setEnabled(false);
}

void TfrmPurchaseInvoicesImFE::CrearProductoTer()
{
    TClientDataSet* header = dmLocal->tbFactura;
    TClientDataSet* lines = dmLocal->tbDetalle;
    if (!lines->Active() || lines->IsEmpty())
        return;
    const qint64 producto = FormHelpers::fieldLargeInt(lines, QStringLiteral("ProductoId"));
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(producto > 0 ? 1 : 0));
    params.add(QStringLiteral("TerceroId=") + campo(header, "TerceroId"));
    params.add(QStringLiteral("ProductoId=%1").arg(producto));
    params.add(QStringLiteral("Proveedor=") + campo(header, "NumeroNit"));
    params.add(QStringLiteral("NombreProv=") + campo(header, "NombreTerc"));
    params.add(QStringLiteral("CodigoArt=") + campo(lines, "CodigoArt"));
    params.add(QStringLiteral("NombreArt=") + campo(lines, "NombreArt"));
    FormHelpers::showModalForm(*this, QStringLiteral("PRODUCTSBYSUPPLIER.BPL"), QStringLiteral("TfrmProductsBySupplierEdit"),
                               params, [this](StringList& r) { ProductoEditFinish(r); });
}

void TfrmPurchaseInvoicesImFE::ProductoEditFinish(StringList& AResults)
{
    // The link the editor stored brings the line its product.
    UpdateRecordEdit(dmLocal->tbDetalle, AResults, QStringLiteral("Producto"), rcMod);
    btAceptar->setEnabled(true);
    VerificarProd();
}

// ---------------------------------------------------------------- accept

void TfrmPurchaseInvoicesImFE::btAceptarClick()
{
    VerificarOnExits();
    // A type or warehouse refused when typed is already in the header: checked again, so
    // no purchase is made of a type or warehouse that was refused.
    recheckCodeBoxes(this);
    TClientDataSet* header = dmLocal->tbFactura;
    TClientDataSet* lines = dmLocal->tbDetalle;
    if (!lines->Active() || lines->IsEmpty())
        throw AppError(QStringLiteral("No Existen productos en la Compra"));
    // The header is sent as the user left it; it stays open to edit if the server refuses.
    if (header->State() != dsBrowse)
        header->Post();
    const FormHelpers::ScopeExit reopen([header] {
        if (header->Active() && header->State() == dsBrowse && !header->IsEmpty())
            header->Edit();
    });
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarCompraDesdeFE"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Factura"), header);
        call->AddParam(QStringLiteral("Registros"), lines);
        call->getDataSet(dmLocal->tbRegistro, nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Factura"), dmLocal->tbRegistro, true);
    AddResultParam(QStringLiteral("Operacion"), int(rcAdd));
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesImFE);
