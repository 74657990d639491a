// The line editor of entry-remission returns.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesProRUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

namespace {

// Turns a failure of an editor's check into its validation error.
template <class F>
void refusing(QString& AErrorText, bool& AError, F&& AFn)
{
    try {
        AFn();
    } catch (const AppError& e) {
        AError = true;
        AErrorText = e.message();
    }
}

// The day of a remission line as the list writes it.
QString fechaRemision(TClientDataSet* ds)
{
    TField* f = ds->FindField(QStringLiteral("FechaDoc"));
    return f && !f->IsNull() ? f->AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

TfrmPurchaseInvoicesProR::TfrmPurchaseInvoicesProR(QObject* AOwner) : PurchaseLineEditorBase(AOwner)
{
    setObjectName(QStringLiteral("frmPurchaseInvoicesProR"));
    setCaption(QStringLiteral("Producto"));
    buildComponents();
}

TfrmPurchaseInvoicesProR::~TfrmPurchaseInvoicesProR() = default;

void TfrmPurchaseInvoicesProR::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    auto* pages = new PageControl(this, QStringLiteral("pcProducto"));
    tsProducto = pages->addSheet(QStringLiteral("tsProducto"), QStringLiteral(" Producto "));
    auto* g = new QGridLayout(tsProducto);
    int row = 0;
    const auto label = [&](const char* caption, QWidget* buddy, int col = 0) {
        auto* l = new QLabel(QString::fromUtf8(caption), tsProducto);
        l->setBuddy(buddy);
        g->addWidget(l, row, col);
        return l;
    };
    CrearFilaProducto(tsProducto, g, row, QStringLiteral("Saldo Bodega :"));
    dbCantidad = new CalcEdit(tsProducto, QStringLiteral("dbCantidad"));
    dbCantidad->setDisplayFormat(QStringLiteral(",0.00"));
    label("&Cantidad :", dbCantidad);
    g->addWidget(dbCantidad, row, 1);
    dbUnidadCPra = new ImageComboBox(tsProducto, QStringLiteral("dbUnidadCPra"));
    g->addWidget(dbUnidadCPra, row++, 2);
    dbPrecioCpra = new CalcEdit(tsProducto, QStringLiteral("dbPrecioCpra"));
    dbPrecioCpra->setDisplayFormat(QStringLiteral(",0.00"));
    label("Precio &Unidad :", dbPrecioCpra);
    g->addWidget(dbPrecioCpra, row, 1);
    dbDescuento = new CalcEdit(tsProducto, QStringLiteral("dbDescuento"));
    dbDescuento->setDisplayFormat(QStringLiteral(",0.00 %"));
    label("Descuento :", dbDescuento, 2);
    g->addWidget(dbDescuento, row++, 3);
    cbRemision = new ImageComboBox(tsProducto, QStringLiteral("cbRemision"));
    label("&Remisión :", cbRemision);
    g->addWidget(cbRemision, row++, 1, 1, 3);

    // The inventory detail: each page one editor of LoteNro, fed by the lot look-up.
    pcDetalle = new QStackedWidget(tsProducto);
    pcDetalle->setObjectName(QStringLiteral("pcDetalle"));
    pcDetalle->addWidget(new QWidget(pcDetalle));
    const auto page = [this](const char* caption, const char* name) {
        auto* p = new QWidget(pcDetalle);
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        auto* editor = new LookupComboBox(p, QLatin1String(name));
        editor->Properties().CharCase = TEditCharCase::ecUpperCase;
        auto* l = new QLabel(QString::fromUtf8(caption), p);
        l->setBuddy(editor);
        h->addWidget(l);
        h->addWidget(editor, 1);
        pcDetalle->addWidget(p);
        return editor;
    };
    dbLoteNro = page("&Lote Número :", "dbLoteNro");
    dbTalla = page("&Talla - Color :", "dbTalla");
    dbSerial = page("&Serial :", "dbSerial");
    g->addWidget(pcDetalle, row++, 0, 1, 4);
    v->addWidget(pages);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
}

// ---------------------------------------------------------------- creation

void TfrmPurchaseInvoicesProR::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la línea de devolución."));
    dmLocal = new TdmPurchaseInvoices(this);
    dmLocal->setConexion(*dm, true);
    LeerParametros(AParams);
    // The editors follow the module's program ("PURCHASEINVOICESDRE" from server 4.0),
    // saving always the returns' own program.
    setControlEnabled(tsProducto, versioned(QStringLiteral("PURCHASEINVOICES"), QStringLiteral("DRE")).granted(*dm));
    const bool guardar = dm->getPermiso(QStringLiteral("PURCHASEINVOICESDRE"), QStringLiteral("MOD"));
    FFindCont = new TFindCont2(this, dmLocal->svrFind);
    FFindCont->BuscarProducto(dbProductoId);
    FPickLists = new PickListOpener(
        *this, {{.objectName = "dbProductoId", .library = "PRODUCTCATALOG.BPL", .cls = "TfrmProductCatalogView"}});

    FCargando = true;
    FormHelpers::ScopeExit finally([this] {
        FCargando = false;
        dmLocal->svrCont->CloseConexion();
        FFindCont->setActive(true);
    });
    CargarRegistro();
    for (LookupComboBox* lote : {dbLoteNro, dbTalla, dbSerial})
        FFindCont->BuscarLote(lote, dbProductoId, headerText(QStringLiteral("BodegaId")).toInt());
    switch (FOperacion) {
    case rcAdd:
        CrearRegistroNuevo();
        break;
    case rcDel:
        setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
        setControlEnabled(tsProducto, false);
        break;
    default:
        // Modify, and the duplicate action (7): the loaded line, sent with its operation.
        break;
    }
    CargarDatosForma();
    btAceptar->setEnabled(guardar);
    HabilitarOpciones();

    const struct {
        DataEditor* editor;
        const char* field;
    } bindings[] = {{dbProductoId, "CodigoProd"}, {dbNombreProd, "NombreProd"}, {dbCantidad, "Cantidad"},
                    {dbUnidadCPra, "UnidadCpra"}, {dbPrecioCpra, "PrecioCpra"}, {dbDescuento, "Descuento"},
                    {dbLoteNro, "LoteNro"},       {dbTalla, "LoteNro"},       {dbSerial, "LoteNro"}};
    for (const auto& b : bindings)
        if (dmLocal->tbRegistro->FindField(QLatin1String(b.field)))
            b.editor->setDataBinding(dsRegistro, QLatin1String(b.field));
    dsRegistro->SetDataSet(dmLocal->tbRegistro);

    dbProductoId->OnValidate = [this](QVariant& v, QString& t, bool& e) {
        refusing(t, e, [&] { validarProducto(v.toString().trimmed()); });
    };
    cbRemision->OnChange = [this] { guarded([this] { RemisionChange(); }); };
    for (LookupComboBox* lote : {dbLoteNro, dbTalla, dbSerial})
        lote->OnValidate = [this, lote](QVariant&, QString& t, bool& e) { refusing(t, e, [&] { validarLote(lote); }); };
    // Checked again before a save when refused or not yet checked (recheckCodeBoxes).
    markCodeBox(*dbProductoId);
}

void TfrmPurchaseInvoicesProR::CrearRegistroNuevo()
{
    const TField* tercero = dmLocal->tbFactura->FindField(QStringLiteral("TerceroId"));
    NuevoRegistro({{"TerceroId", tercero ? tercero->Value() : QVariant()}});
    setFocusCtl(dbProductoId);
}

void TfrmPurchaseInvoicesProR::CargarDatosForma()
{
    lbSaldoTit->setVisible(false);
    lbSaldo->setVisible(false);
    dbProductoId->setTag(line(QStringLiteral("ProductoId")).toInt());
    HabilitarDetalleProd(line(QStringLiteral("DetalleInv")));
    CargarUnidadesProducto(line(QStringLiteral("UnidadInv")), line(QStringLiteral("UnidadAlt1")),
                           line(QStringLiteral("UnidadAlt2")));
    CargarRemisiones(line(QStringLiteral("ProductoId")).toLongLong(), headerText(QStringLiteral("TerceroId")).toLongLong());
}

void TfrmPurchaseInvoicesProR::HabilitarOpciones()
{
    if (headerText(QStringLiteral("Estado")) == QLatin1String("AC"))
        return;
    setControlEnabled(tsProducto, false);
    btAceptar->setEnabled(false);
}

void TfrmPurchaseInvoicesProR::HabilitarDetalleProd(const QString& ADetalleInv)
{
    const int page = detailPage(ADetalleInv);
    pcDetalle->setCurrentIndex(page);
    // A serial is one unit.
    dbCantidad->setEditorReadOnly(page == 3);
}

void TfrmPurchaseInvoicesProR::CargarRemisiones(qint64 AProductoId, qint64 ATerceroId)
{
    TClientDataSet* rem = dmLocal->tbRemEntrada;
    const bool cerrado = headerText(QStringLiteral("Estado")) == QLatin1String("CE");
    const bool loading = FCargando;
    FCargando = true;
    FormHelpers::ScopeExit restore([this, loading] { FCargando = loading; });
    // Only the lines this reply names are offered, never those of the product before
    // (not even when the call fails).
    cbRemision->Items().Clear();
    if (rem->Active())
        rem->EmptyDataSet();
    {
        TTCPClient& cn = *dmLocal->svrCont;
        if (cerrado) {
            cn.PrepareMethod(QStringLiteral("getRemEntrada"), QStringLiteral("TInventar"));
            cn.AddParam(QStringLiteral("TipoDocId"), line(QStringLiteral("TipoDocAf")));
            cn.AddParam(QStringLiteral("Documento"), int64_t(line(QStringLiteral("DocumentoAf")).toLongLong()));
            cn.AddParam(QStringLiteral("ItemRe"), int64_t(line(QStringLiteral("ItemRe")).toLongLong()));
        } else {
            cn.PrepareMethod(QStringLiteral("getRemEntradas"), QStringLiteral("TInventar"));
            cn.AddParam(QStringLiteral("TipoDocId"), QString());
            cn.AddParam(QStringLiteral("Documento"), int64_t(0));
            cn.AddParam(QStringLiteral("ProductoId"), int64_t(AProductoId));
            cn.AddParam(QStringLiteral("TerceroId"), int64_t(ATerceroId));
            cn.AddParam(QStringLiteral("BodegaId"), int64_t(headerText(QStringLiteral("BodegaId")).toLongLong()));
        }
        cn.getDataSet(rem, nullptr, QStringLiteral("result"), true, true);
    }
    int chosen = -1;
    // A reply that names no lines offers none (the table stays closed).
    if (rem->Active())
        rem->First();
    for (; rem->Active() && !rem->Eof(); rem->Next()) {
        const QString doc = fieldText(rem, QStringLiteral("TipoDocId")) + QLatin1Char('-') +
                            QString::number(fieldLargeInt(rem, QStringLiteral("Documento")));
        QString caption;
        if (cerrado) {
            caption = doc + QStringLiteral(" Item ") + QString::number(fieldLargeInt(rem, QStringLiteral("ItemId"))) +
                      QStringLiteral(" del ") + fechaRemision(rem);
        } else {
            // Quantities are whole units here.
            const qint64 cantidad = fieldMoney(rem, QStringLiteral("CantidadInv")).truncated();
            const qint64 saldo = cantidad - fieldMoney(rem, QStringLiteral("Despacho")).truncated();
            caption = doc + QStringLiteral(" del ") + fechaRemision(rem) + QStringLiteral("  Saldo : ") +
                      FormatFloat(QStringLiteral("#,##0.00"), double(saldo)) + QStringLiteral(" de ") +
                      FormatFloat(QStringLiteral("0.00"), double(cantidad));
        }
        cbRemision->Items().Add(caption, rem->RecNo());
        if (fieldText(rem, QStringLiteral("TipoDocId")) == line(QStringLiteral("TipoDocAf")) &&
            fieldLargeInt(rem, QStringLiteral("Documento")) == line(QStringLiteral("DocumentoAf")).toLongLong() &&
            fieldLargeInt(rem, QStringLiteral("ItemId")) == line(QStringLiteral("ItemRe")).toLongLong())
            chosen = cbRemision->Items().Count() - 1;
    }
    cbRemision->setItemIndex(chosen);
}

// ---------------------------------------------------------------- editors

void TfrmPurchaseInvoicesProR::validarProducto(const QString& AText)
{
    if (AText.isEmpty())
        return;
    TClientDataSet* prod = BuscarProducto(AText, QStringLiteral("El producto especificado no es válido"));
    HabilitarDetalleProd(fieldText(prod, QStringLiteral("DetalleInv")));
    setLine(QStringLiteral("NombreProd"), fieldText(prod, QStringLiteral("NombreProd")));
    for (const char* f : {"DetalleInv", "UnidadInv", "UnidadAlt1", "UnidadAlt2"})
        if (prod->FindField(QLatin1String(f)))
            setLine(QLatin1String(f), fieldText(prod, QLatin1String(f)));
    setLine(QStringLiteral("ProductoId"), prod->FieldByName(QStringLiteral("ProductoId"))->Value());
    dbProductoId->setTag(fieldText(prod, QStringLiteral("ProductoId")).toInt());
    setLine(QStringLiteral("UnidadCpra"), fieldText(prod, QStringLiteral("UnidadBar")));
    for (const char* f : {"PrecioCpra", "TarifaIvaId"})
        if (prod->FindField(QLatin1String(f)))
            setLine(QLatin1String(f), prod->FieldByName(QLatin1String(f))->Value());
    CargarUnidadesProducto(fieldText(prod, QStringLiteral("UnidadInv")), fieldText(prod, QStringLiteral("UnidadAlt1")),
                           fieldText(prod, QStringLiteral("UnidadAlt2")));
    CargarRemisiones(line(QStringLiteral("ProductoId")).toLongLong(), line(QStringLiteral("TerceroId")).toLongLong());
}

void TfrmPurchaseInvoicesProR::RemisionChange()
{
    const QVariant recNo = cbRemision->editValue();
    TClientDataSet* rem = dmLocal->tbRemEntrada;
    if (FCargando || !recNo.isValid() || recNo.toString().isEmpty() || !rem->Active())
        return;
    rem->SetRecNo(recNo.toInt());
    setLine(QStringLiteral("PrecioCpra"), rem->FieldByName(QStringLiteral("PrecioCpra"))->Value());
    setLine(QStringLiteral("Descuento"), rem->FieldByName(QStringLiteral("Descuento"))->Value());
    setLine(QStringLiteral("TipoDocAf"), fieldText(rem, QStringLiteral("TipoDocId")));
    setLine(QStringLiteral("DocumentoAf"), fieldLargeInt(rem, QStringLiteral("Documento")));
    setLine(QStringLiteral("ItemRe"), fieldLargeInt(rem, QStringLiteral("ItemId")));
    setLine(QStringLiteral("TarifaIva"), qlonglong(fieldMoney(rem, QStringLiteral("TarifaIva")).truncated()));
}

void TfrmPurchaseInvoicesProR::validarLote(LookupComboBox* ALote)
{
    // The expiry of the lot typed, from its own row of the look-up list only.
    const QVariant vence = ALote->listValueOfText(2);
    setLine(QStringLiteral("Vencimiento"), vence.isValid() && !vence.toString().isEmpty() ? vence : QVariant());
}

// ---------------------------------------------------------------- saving

void TfrmPurchaseInvoicesProR::btAceptarClick()
{
    VerificarOnExits();
    // A product refused when typed is still shown while the line keeps the product and
    // remission line of the one before: checked again, so the return is never sent for
    // another product than the one on screen.
    recheckCodeBoxes(this);
    if (FOperacion != rcDel) {
        VerificarRequerido(dbProductoId, QStringLiteral("No se ha especificado el producto que se desea Trasladar"));
        // As it is stored (four decimals): a fraction below that returns nothing.
        if (dbCantidad->currencyValue() <= Currency())
            RaiseException(dbCantidad, QStringLiteral("El valor especificado para cantidad no es válido"));
        switch (pcDetalle->currentIndex()) {
        case 1:
            VerificarRequerido(dbLoteNro, QStringLiteral("No se ha especificado un número de Lote"));
            break;
        case 2:
            VerificarRequerido(dbTalla, QStringLiteral("No se ha especificado un número de Talla -color del producto"));
            break;
        case 3:
            VerificarRequerido(dbSerial, QStringLiteral("No se ha especificado un número de SERIAL para el producto"));
            break;
        default:
            break;
        }
        if (cbRemision->ItemIndex() < 0)
            RaiseException(cbRemision,
                           QStringLiteral("No se ha especificado el número de remisión para la cual hacer la devolución"));
    }
    EnviarRegistro();
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesProR);
