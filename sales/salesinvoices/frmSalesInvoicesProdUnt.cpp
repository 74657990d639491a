// The sales line editor: one line of a sales document entered, changed or removed. The
// product typed brings its warehouse stock, units, prices and taxes; the line is priced
// by its unit and price list, checked, and saved with one call. A new line goes to the
// opener at once and the editor starts the next one until "Cancelar".
#include "accounting/common/CostCentreCheck.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/LineTaxLists.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <array>
#include <climits>

namespace {

using FormHelpers::fieldInt;
using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

// The units the scale's reading fills the quantity of: grams (the reading times 1000)
// and kilograms (the reading as it is).
const char* const kGramos[] = {"GR", "GRS", "GRAMO", "GRAMOS"};
const char* const kKilos[] = {"KG", "KGS", "KILO", "KILOS"};

// The detail page of an inventory-detail kind (empty counts as "S", no detail).
int detailPage(const QString& AKind)
{
    const QString k = AKind.isEmpty() ? QStringLiteral("S") : AKind.left(1);
    return k == QLatin1String("L") ? 1 : k == QLatin1String("T") ? 2 : k == QLatin1String("E") ? 3 : 0;
}

QString dmy(TClientDataSet* ds, const char* field)
{
    TField* f = ds && ds->Active() && !ds->IsEmpty() ? ds->FindField(QLatin1String(field)) : nullptr;
    return f && !f->IsNull() ? FormatDateTime(QStringLiteral("dd/mm/yyyy"), f->AsDateTime()) : QString();
}

} // namespace

class TfrmSalesInvoicesProd : public TfrmBase {
public:
    explicit TfrmSalesInvoicesProd(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesProd"));
        setCaption(QStringLiteral("Producto"));
        buildComponents();
    }

    ~TfrmSalesInvoicesProd() override
    {
        if (tmBalanza)
            tmBalanza->stop();
    }

    void doCreateForm(StringList& AParams) override;

    // ---- components
    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsRegistro = nullptr;
    ActionList* acManager = nullptr;
    Action* acDetalleTyC = nullptr;
    Action* acDescuento = nullptr;
    Action* acImpConsumo = nullptr;
    QWidget* tsProducto = nullptr;
    QWidget* pnFecha = nullptr;
    DateEdit* dbFechaNov = nullptr;
    LookupComboBox* dbCodigoProd = nullptr;
    Label* dbNombreProd = nullptr;
    TextEdit* dbDescripcion = nullptr;
    QLabel* lbRemision = nullptr;
    ImageComboBox* cbRemision = nullptr;
    LookupComboBox* dbCodigoBod = nullptr;
    Label* dbNombreBod = nullptr;
    QStackedWidget* pcDetalle = nullptr;   // 0 none, 1 lot, 2 size and colour, 3 serial
    LookupComboBox* dbLoteNro = nullptr;
    LookupComboBox* dbTallaColor = nullptr;
    LookupComboBox* dbSerial = nullptr;
    QPushButton* btDetalleTyC = nullptr;
    CalcEdit* dbCantidad = nullptr;
    ImageComboBox* dbUnidadVta = nullptr;
    QLabel* lbCantidad2 = nullptr;
    CalcEdit* dbCantidad2 = nullptr;
    ImageComboBox* cbPrecioId = nullptr;
    CalcEdit* dbPrecioVta = nullptr;
    QLabel* lbDescuento = nullptr;
    CalcEdit* dbDescuento = nullptr;
    QLabel* lbPrecioRef = nullptr;
    CalcEdit* dbPrecioRef = nullptr;
    QLabel* lbPrecioMin = nullptr;
    QLabel* lbValorMin = nullptr;
    QLabel* lbConsumo = nullptr;
    ImageComboBox* cbtipoconId = nullptr;
    CalcEdit* dbValorIco = nullptr;
    QLabel* lbIva = nullptr;
    ImageComboBox* cbtipoivaId = nullptr;
    QLabel* lbBua = nullptr;
    ImageComboBox* cbtipobuaId = nullptr;
    QLabel* lbCui = nullptr;
    ImageComboBox* cbtipocuiId = nullptr;
    QLabel* lbProyecto = nullptr;
    LookupComboBox* dbCodigoProy = nullptr;
    Label* dbNombreProy = nullptr;
    QLabel* lbMensaje = nullptr;
    QLabel* lbSaldoTit = nullptr;
    QLabel* lbSaldo = nullptr;
    QLabel* lbPedidoTit = nullptr;
    QLabel* lbPedido = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    ClockTimer* tmBalanza = nullptr;

    void btAceptarClick();
    void tmBalanzaTimer();

private:
    void buildComponents();
    void CopiarDetalle();
    std::array<LineTaxList, 4> taxLists() const;
    void bindLookups(int ABodegaId);
    void checkPermissions();
    void CrearRegistroNuevo();
    void CargarDatosForma();
    void HabilitarOpciones();
    void HabilitarDetalle(const QString& AKind);
    void MostrarImpuestos(TClientDataSet* ASource, bool AByFactType);
    void MostrarConsumo(bool ARate, bool AAmount);
    void MostrarDescuento(bool AAmount);
    void MostrarCantidad2();
    void CargarRemisiones(qint64 ATrasladoId);
    void CalcularPrecio();
    void VerificarPrecioRef();
    void VerificarMinimo();
    void validarProducto(const QString& AText);
    void validarRateList(ImageComboBox* ACombo);
    void RemisionChange();
    void DetalleTallaColor();
    void bindEditors(bool ABind);
    void bindValidations();

    QString line(const char* AField) const { return fieldText(dmLocal->tbRegistro, QLatin1String(AField)); }
    QString header(const char* AField) const { return fieldText(dmLocal->tbFactura, QLatin1String(AField)); }
    void setLine(const QString& AField, const QVariant& AValue);
    void setLine(const char* AField, const QVariant& AValue) { setLine(QLatin1String(AField), AValue); }

    salesdlg::LineKey FKey;
    QString FOrigenId;
    QString FAlcance;
    TClientDataSet* FDetalle = nullptr;
    bool FIndCantAlt = false;
    bool FConsigna = false;
    bool FAutorizaIVA = false;
    bool FAutorizaPRC = false;
    bool FAutorizaDTO = false;
    // The page takes input: the user may modify, the line is not being removed and the
    // document is open. Its editors are switched off one by one, so no rule may switch one
    // of them on again while this is false.
    bool FPaginaActiva = true;
    bool FLoading = false;
    TFindCont5* FFindCont = nullptr;
    PickListOpener* FPickLists = nullptr;
};

// ---------------------------------------------------------------- layout

void TfrmSalesInvoicesProd::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acDetalleTyC = FormHelpers::addAction(*acManager, this, QStringLiteral("acDetalleTyC"), QStringLiteral("Detalle Talla Color"));
    acDetalleTyC->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    acDescuento = FormHelpers::addAction(*acManager, this, QStringLiteral("acDescuento"), QStringLiteral("Descuento"));
    acDescuento->setShortcut(QKeySequence(Qt::Key_F7));
    acImpConsumo = FormHelpers::addAction(*acManager, this, QStringLiteral("acImpConsumo"), QStringLiteral("Impuesto al Consumo"));
    acImpConsumo->setShortcut(QKeySequence(Qt::Key_F8));

    tsProducto = new QWidget(this);
    tsProducto->setObjectName(QStringLiteral("tsProducto"));
    auto* g = new QGridLayout(tsProducto);
    int row = 0;
    const auto label = [&](const char* caption, QWidget* buddy, int col = 0, const char* name = nullptr) {
        auto* l = new QLabel(QString::fromUtf8(caption), tsProducto);
        l->setBuddy(buddy);
        if (name)
            l->setObjectName(QLatin1String(name));
        g->addWidget(l, row, col);
        return l;
    };
    const auto combo = [&](const char* name) {
        auto* c = new LookupComboBox(tsProducto, QLatin1String(name));
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        return c;
    };
    const auto number = [&](const char* name, const char* format = "#,##0.00") {
        auto* c = new CalcEdit(tsProducto, QLatin1String(name));
        c->setDisplayFormat(QLatin1String(format));
        return c;
    };

    pnFecha = new QWidget(tsProducto);
    pnFecha->setObjectName(QStringLiteral("pnFecha"));
    auto* fecha = new QHBoxLayout(pnFecha);
    fecha->setContentsMargins(0, 0, 0, 0);
    dbFechaNov = new DateEdit(pnFecha, QStringLiteral("dbFechaNov"));
    auto* lbFecha = new QLabel(QStringLiteral("&Fecha Servicio :"), pnFecha);
    lbFecha->setBuddy(dbFechaNov);
    fecha->addWidget(lbFecha);
    fecha->addWidget(dbFechaNov);
    fecha->addStretch(1);
    g->addWidget(pnFecha, row++, 0, 1, 4);

    dbCodigoProd = combo("dbCodigoProd");
    dbNombreProd = new Label(QString(), tsProducto, QStringLiteral("dbNombreProd"));
    label("&Producto :", dbCodigoProd);
    g->addWidget(dbCodigoProd, row, 1);
    g->addWidget(dbNombreProd, row++, 2, 1, 2);
    dbDescripcion = new TextEdit(tsProducto, QStringLiteral("dbDescripcion"));
    label("Descripción :", dbDescripcion);
    g->addWidget(dbDescripcion, row++, 1, 1, 3);
    cbRemision = new ImageComboBox(tsProducto, QStringLiteral("cbRemision"));
    lbRemision = label("&Remisión :", cbRemision, 0, "lbRemision");
    g->addWidget(cbRemision, row++, 1, 1, 3);
    dbCodigoBod = combo("dbCodigoBod");
    dbNombreBod = new Label(QString(), tsProducto, QStringLiteral("dbNombreBod"));
    label("&Bodega :", dbCodigoBod);
    g->addWidget(dbCodigoBod, row, 1);
    g->addWidget(dbNombreBod, row++, 2, 1, 2);

    pcDetalle = new QStackedWidget(tsProducto);
    pcDetalle->setObjectName(QStringLiteral("pcDetalle"));
    pcDetalle->addWidget(new QWidget(pcDetalle));
    dbLoteNro = combo("dbLoteNro");
    dbTallaColor = combo("dbTallaColor");
    dbSerial = combo("dbSerial");
    btDetalleTyC = new QPushButton(QStringLiteral("Detalle Talla Color"), tsProducto);
    btDetalleTyC->setObjectName(QStringLiteral("btDetalleTyC"));
    const std::pair<const char*, QList<QWidget*>> pages[] = {{"&Lote Número :", {dbLoteNro}},
                                                            {"&Talla - Color :", {dbTallaColor, btDetalleTyC}},
                                                            {"&Serial :", {dbSerial}}};
    for (const auto& [caption, editors] : pages) {
        auto* p = new QWidget(pcDetalle);
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        auto* l = new QLabel(QString::fromUtf8(caption), p);
        l->setBuddy(editors.first());
        h->addWidget(l);
        for (QWidget* e : editors) {
            e->setParent(p);
            h->addWidget(e, 1);
        }
        pcDetalle->addWidget(p);
    }
    g->addWidget(pcDetalle, row++, 0, 1, 4);

    dbCantidad = number("dbCantidad");
    label("Can&tidad :", dbCantidad);
    g->addWidget(dbCantidad, row, 1);
    dbUnidadVta = new ImageComboBox(tsProducto, QStringLiteral("dbUnidadVta"));
    g->addWidget(dbUnidadVta, row, 2);
    // The second quantity stands beside the unit, on the quantity's row.
    dbCantidad2 = number("dbCantidad2");
    lbCantidad2 = new QLabel(QStringLiteral("Cantidad 2 :"), tsProducto);
    lbCantidad2->setObjectName(QStringLiteral("lbCantidad2"));
    lbCantidad2->setBuddy(dbCantidad2);
    auto* cantidad2 = new QHBoxLayout;
    cantidad2->addWidget(lbCantidad2);
    cantidad2->addWidget(dbCantidad2, 1);
    g->addLayout(cantidad2, row++, 3);
    cbPrecioId = new ImageComboBox(tsProducto, QStringLiteral("cbPrecioId"));
    label("Lista Precios :", cbPrecioId);
    g->addWidget(cbPrecioId, row++, 1, 1, 3);
    dbPrecioVta = number("dbPrecioVta");
    label("P&recio Unidad :", dbPrecioVta);
    g->addWidget(dbPrecioVta, row, 1);
    dbDescuento = number("dbDescuento", "#,##0.00 %");
    lbDescuento = label("Descuento (%) :", dbDescuento, 2, "lbDescuento");
    g->addWidget(dbDescuento, row++, 3);
    dbPrecioRef = number("dbPrecioRef");
    lbPrecioRef = label("Precio Re&f. :", dbPrecioRef, 0, "lbPrecioRef");
    g->addWidget(dbPrecioRef, row, 1);
    lbPrecioMin = label("Precio Mínimo :", nullptr, 2, "lbPrecioMin");
    lbValorMin = new QLabel(tsProducto);
    lbValorMin->setObjectName(QStringLiteral("lbValorMin"));
    g->addWidget(lbValorMin, row++, 3);
    cbtipoconId = new ImageComboBox(tsProducto, QStringLiteral("cbtipoconId"));
    dbValorIco = number("dbValorIco");
    lbConsumo = label("Consumo (%) :", cbtipoconId, 0, "lbConsumo");
    auto* consumo = new QHBoxLayout;
    consumo->addWidget(cbtipoconId);
    consumo->addWidget(dbValorIco);
    g->addLayout(consumo, row, 1);
    cbtipoivaId = new ImageComboBox(tsProducto, QStringLiteral("cbtipoivaId"));
    lbIva = label("I.V.A. (%) :", cbtipoivaId, 2, "lbIva");
    g->addWidget(cbtipoivaId, row++, 3);
    cbtipobuaId = new ImageComboBox(tsProducto, QStringLiteral("cbtipobuaId"));
    lbBua = label("I.B.U.A. :", cbtipobuaId, 0, "lbBua");
    g->addWidget(cbtipobuaId, row, 1);
    cbtipocuiId = new ImageComboBox(tsProducto, QStringLiteral("cbtipocuiId"));
    lbCui = label("I.C.U.I. (%) :", cbtipocuiId, 2, "lbCui");
    g->addWidget(cbtipocuiId, row++, 3);
    dbCodigoProy = combo("dbCodigoProy");
    dbNombreProy = new Label(QString(), tsProducto, QStringLiteral("dbNombreProy"));
    lbProyecto = label("C. &Costo :", dbCodigoProy, 0, "lbProyecto");
    g->addWidget(dbCodigoProy, row, 1);
    g->addWidget(dbNombreProy, row++, 2, 1, 2);
    v->addWidget(tsProducto);

    auto* bottom = new QGridLayout;
    lbMensaje = new QLabel(this);
    lbMensaje->setObjectName(QStringLiteral("lbMensaje"));
    QFont bold = lbMensaje->font();
    bold.setBold(true);
    lbMensaje->setFont(bold);
    bottom->addWidget(lbMensaje, 0, 0, 1, 4);
    lbSaldoTit = new QLabel(QStringLiteral("Saldo Bodega :"), this);
    lbSaldoTit->setObjectName(QStringLiteral("lbSaldoTit"));
    lbSaldo = new QLabel(this);
    lbSaldo->setObjectName(QStringLiteral("lbSaldo"));
    lbPedidoTit = new QLabel(QStringLiteral("Pedido : "), this);
    lbPedidoTit->setObjectName(QStringLiteral("lbPedidoTit"));
    lbPedido = new QLabel(this);
    lbPedido->setObjectName(QStringLiteral("lbPedido"));
    bottom->addWidget(lbSaldoTit, 1, 0);
    bottom->addWidget(lbSaldo, 1, 1);
    bottom->addWidget(lbPedidoTit, 1, 2);
    bottom->addWidget(lbPedido, 1, 3);
    v->addLayout(bottom);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(btDetalleTyC, &QPushButton::clicked, this, guardedSlot([this](bool) { DetalleTallaColor(); }));
    acDetalleTyC->setExecuteHandler([this](Action&) { DetalleTallaColor(); });
    acDescuento->setExecuteHandler([this](Action&) { MostrarDescuento(dbDescuento->DataField() != QLatin1String("ValorDes")); });
    acImpConsumo->setExecuteHandler([this](Action&) {
        if (!dbValorIco->isHidden())
            MostrarConsumo(true, false);
        else if (!cbtipoconId->isHidden())
            MostrarConsumo(false, true);
    });
    tmBalanza = Clock::createTimer(this, 50);
    connect(tmBalanza, &ClockTimer::timeout, this, [this] { tmBalanzaTimer(); });
}

// ---------------------------------------------------------------- creation

void TfrmSalesInvoicesProd::doCreateForm(StringList& AParams)
{
    dmLocal = salesdlg::ownData(*this, true);
    TdmBase* dm = dmData();
    for (ImageComboBox* c : {dbUnidadVta, cbPrecioId, cbtipoivaId, cbtipoconId, cbtipobuaId, cbtipocuiId})
        c->setImages(dm->ilImages);
    FOrigenId = AParams.values(QStringLiteral("OrigenId")).trimmed();
    FFindCont = new TFindCont5(this, dmLocal->svrFind);
    FFindCont->BuscarBodega(dbCodigoBod);
    FFindCont->BuscarProyecto(dbCodigoProy);
    FPickLists = new PickListOpener(
        *this, {{.objectName = QStringLiteral("dbCodigoProd"), .library = QStringLiteral("PRODUCTCATALOG.BPL"),
                 .cls = QStringLiteral("TfrmProductCatalogView")},
                {.objectName = QStringLiteral("dbCodigoBod"), .library = QStringLiteral("INVENTORYSETTINGS.BPL"),
                 .cls = QStringLiteral("TfrmInventorySettingsBode")},
                {.objectName = QStringLiteral("dbCodigoProy"), .library = QStringLiteral("COSTCENTRES.BPL"),
                 .cls = QStringLiteral("TfrmCostCentresView")}});
    FLoading = true;
    struct Finally {
        TfrmSalesInvoicesProd* form;
        ~Finally()
        {
            form->dmLocal->svrCont->CloseConexion();
            form->FFindCont->setActive(true);
            form->FLoading = false;
        }
    } finally{this};

    FKey = salesdlg::readLineKey(AParams);
    dmLocal->FRecordEdit = INT_MAX;
    FDetalle = getClientDataSet(AParams, QStringLiteral("Detalle"));
    if (FDetalle)
        CopiarDetalle();
    salesdlg::loadItem(*dmLocal, FKey, true);
    fillLineTaxLists(taxLists());
    FAlcance = header("Alcance");
    bindLookups(fieldInt(dmLocal->tbFactura, QStringLiteral("BodegaId")));
    FFindCont->BuscarProductoCant(dbCodigoProd, fieldInt(dmLocal->tbFactura, QStringLiteral("BodegaId")));
    checkPermissions();
    switch (FKey.operacion) {
    case rcAdd:
        CrearRegistroNuevo();
        break;
    case rcDel:
        setCaption(QStringLiteral("Retirar ") + Caption() + QLatin1Char('?'));
        FPaginaActiva = false;
        setControlEnabled(tsProducto, false);
        break;
    default:
        break;
    }
    CargarDatosForma();
    HabilitarOpciones();
    salesdlg::fillPriceLists(*cbPrecioId, *dmLocal, false);
    bindEditors(true);
    VerificarPrecioRef();
    bindValidations();
    tmBalanza->start();
    setFocusCtl(dbCodigoProd);
}

void TfrmSalesInvoicesProd::CopiarDetalle()
{
    salesdlg::copyLines(*dmLocal, FDetalle, FKey.operacion);
}

// The four tax lists and the line's fields each one sets.
std::array<LineTaxList, 4> TfrmSalesInvoicesProd::taxLists() const
{
    return {{{cbtipoivaId, dmLocal->tbTarifas, "TarifaIvaId", "TarifaIVA", "CodigoTar", "TarifaIvaId", "0.00 %"},
             {cbtipoconId, dmLocal->tbImpCons, "TarifaIvaId", "TarifaCon", "CodigoTarCon", "TarifaConId", "0.00 %"},
             {cbtipobuaId, dmLocal->tbImpBua, "TarifaId", "TarifaBua", "CodigoTarBua", "TarifaBuaId", "0"},
             {cbtipocuiId, dmLocal->tbImpCui, "TarifaId", "TarifaCui", "CodigoTarCui", "TarifaCuiId", "0.00 %"}}};
}

void TfrmSalesInvoicesProd::bindLookups(int ABodegaId)
{
    FFindCont->BuscarLote(dbLoteNro, dbCodigoProd, ABodegaId);
    FFindCont->BuscarLote(dbSerial, dbCodigoProd, ABodegaId);
    FFindCont->BuscarTallaColor(dbTallaColor, dbCodigoProd, ABodegaId);
}

void TfrmSalesInvoicesProd::checkPermissions()
{
    // The scope wins over the origin.
    QString program = salesLibrary();
    if (FOrigenId == QLatin1String("POS"))
        program = QStringLiteral("SALESINVOICESPOS");
    if (FAlcance == QLatin1String("DV"))
        program = QStringLiteral("SALESINVOICESDEV");
    else if (FAlcance == QLatin1String("ND"))
        program = QStringLiteral("SALESINVOICESNDE");
    TdmBase* dm = dmData();
    const bool permitido = dm->getPermiso(program, QStringLiteral("MOD"));
    FPaginaActiva = permitido;
    btAceptar->setEnabled(permitido);
    setControlEnabled(tsProducto, permitido);
    FAutorizaIVA = dm->getPermiso(program, QStringLiteral("IVA"));
    FAutorizaPRC = dm->getPermiso(program, QStringLiteral("PRC"));
    FAutorizaDTO = dm->getPermiso(program, QStringLiteral("DTO"));
}

void TfrmSalesInvoicesProd::setLine(const QString& AField, const QVariant& AValue)
{
    TClientDataSet* r = dmLocal->tbRegistro;
    TField* f = r->Active() ? r->FindField(AField) : nullptr;
    if (!f || r->IsEmpty())
        return;
    if (r->State() == dsBrowse)
        r->Edit();
    if (!AValue.isValid() || AValue.isNull())
        f->Clear();
    else
        f->SetValue(AValue);
}

// ---------------------------------------------------------------- the line

void TfrmSalesInvoicesProd::CrearRegistroNuevo()
{
    if (!dmLocal->tbRegistro->Active())
        return;
    salesdlg::newLine(*this, *dmLocal, FKey,
                      {{"Cantidad2", 1}, {"ValorDes", 0}, {"DatoTec1", QString()}, {"DatoTec3", QStringLiteral("CMD")}});
    dbCodigoProd->setTag(0);
}

void TfrmSalesInvoicesProd::CargarDatosForma()
{
    for (QWidget* w : std::initializer_list<QWidget*>{lbSaldoTit, lbSaldo, lbMensaje, lbPrecioMin, lbValorMin})
        w->setVisible(false);
    FConsigna = header("IndConsigna") == QLatin1String("S");
    dbCodigoProd->setTag(line("ProductoId").toLongLong());
    HabilitarDetalle(line("DetalleInv"));
    pnFecha->setVisible(header("IndFecha") == QLatin1String("S"));
    const bool proyecto = header("NivelProy").toInt() == 3;
    for (QWidget* w : std::initializer_list<QWidget*>{lbProyecto, dbCodigoProy, dbNombreProy})
        w->setVisible(proyecto);
    salesdlg::fillUnits(*dbUnidadVta, line("UnidadInv"), line("UnidadAlt1"), line("UnidadAlt2"), line("UnidadVta"));
    dbPrecioVta->setDisplayFormat(TdmSalesInvoices::getDecimalFormat(dmLocal->tbFactura->FindField(QStringLiteral("Decimales"))));
    dbCantidad->setDisplayFormat(TdmSalesInvoices::getDecimalFormat(dmLocal->tbEmpresa->FindField(QStringLiteral("Decimales"))));
    if (FConsigna) {
        if (header("Estado") == QLatin1String("AC")) {
            CargarRemisiones(FKey.operacion == rcAdd || FKey.operacion == rcMod ? 0 : line("TrasladoOt").toLongLong());
        } else if (line("TrasladoOt").toLongLong() > 0) {
            TClientDataSet* rem = dmLocal->tbTrabajo;
            {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getRemSalida"), QStringLiteral("TInventar"));
                call->AddParam(QStringLiteral("TrasladoId"), int64_t(line("TrasladoOt").toLongLong()));
                call->AddParam(QStringLiteral("ItemId"), int64_t(line("ItemOt").toLongLong()));
                call->getDataSet(rem, nullptr, QStringLiteral("result"), true);
            }
            cbRemision->Items().Clear();
            if (rem->Active() && !rem->IsEmpty()) {
                cbRemision->Items().Add(fieldText(rem, QStringLiteral("TipoDocId")) + QLatin1Char('-') +
                                            fieldText(rem, QStringLiteral("Documento")) + QStringLiteral(" del ") +
                                            dmy(rem, "FechaMov"),
                                        0);
                cbRemision->setItemIndex(0);
            }
        }
    }
    MostrarImpuestos(dmLocal->tbRegistro, true);
    cbtipoivaId->setEnabled(FPaginaActiva && header("TipoFactId").toInt() != 3);
    for (QWidget* w : std::initializer_list<QWidget*>{lbIva, cbtipobuaId, cbtipocuiId})
        w->setEnabled(cbtipoivaId->isEnabled());
    MostrarDescuento(fieldMoney(dmLocal->tbRegistro, QStringLiteral("ValorDes")) > Currency());
    FIndCantAlt = line("IndCant2") == QLatin1String("S");
    if (!line("NombreCant2").isEmpty())
        lbCantidad2->setText(line("NombreCant2"));
    MostrarCantidad2();
    const qint64 pedido = line("PedidoId").toLongLong();
    lbPedidoTit->setVisible(pedido > 0);
    lbPedido->setVisible(pedido > 0);
    if (pedido > 0)
        lbPedido->setText(line("TipoDocPd") + QLatin1Char('-') + QString::number(pedido));
    VerificarPrecioRef();
}

// The tax lists shown by a row's rates (the line's, or the product's after a look-up);
// with AByFactType an invoice of type 3 shows none of them.
void TfrmSalesInvoicesProd::MostrarImpuestos(TClientDataSet* ASource, bool AByFactType)
{
    const bool allowed = !AByFactType || header("TipoFactId").toInt() != 3;
    const bool rate = allowed && fieldMoney(ASource, QStringLiteral("TarifaCon")) > Currency();
    const bool amount = allowed && fieldMoney(ASource, QStringLiteral("ValorIco")) > Currency();
    MostrarConsumo(rate, amount && !rate);
    if (rate && amount)
        dbValorIco->setVisible(false);
    cbtipobuaId->setVisible(allowed && fieldMoney(ASource, QStringLiteral("TarifaBua")) > Currency());
    lbBua->setVisible(cbtipobuaId->isVisibleTo(tsProducto));
    cbtipocuiId->setVisible(allowed && fieldMoney(ASource, QStringLiteral("TarifaCui")) > Currency());
    lbCui->setVisible(cbtipocuiId->isVisibleTo(tsProducto));
}

void TfrmSalesInvoicesProd::MostrarConsumo(bool ARate, bool AAmount)
{
    cbtipoconId->setVisible(ARate);
    dbValorIco->setVisible(AAmount);
    lbConsumo->setText(AAmount && !ARate ? QStringLiteral("Consumo  :") : QStringLiteral("Consumo (%) :"));
    lbConsumo->setVisible(ARate || AAmount);
}

void TfrmSalesInvoicesProd::MostrarDescuento(bool AAmount)
{
    const QString field = AAmount ? QStringLiteral("ValorDes") : QStringLiteral("Descuento");
    lbDescuento->setText(AAmount ? QStringLiteral("Descuento :") : QStringLiteral("Descuento (%) :"));
    dbDescuento->setDisplayFormat(AAmount ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0.00 %"));
    if (dmLocal && dmLocal->tbRegistro->FindField(field))
        dbDescuento->setDataBinding(dsRegistro, field);
}

void TfrmSalesInvoicesProd::MostrarCantidad2()
{
    lbCantidad2->setVisible(FIndCantAlt);
    dbCantidad2->setVisible(FIndCantAlt);
    const QString field = FIndCantAlt ? QStringLiteral("Precio2") : QStringLiteral("PrecioVta");
    if (dmLocal->tbRegistro->FindField(field))
        dbPrecioVta->setDataBinding(dsRegistro, field);
}

void TfrmSalesInvoicesProd::HabilitarDetalle(const QString& AKind)
{
    const int page = detailPage(AKind);
    pcDetalle->setCurrentIndex(page);
    pcDetalle->setVisible(page != 0);
    // A serial is one unit.
    dbCantidad->setEditorReadOnly(page == 3);
}

void TfrmSalesInvoicesProd::HabilitarOpciones()
{
    const bool consigna = FConsigna;
    lbRemision->setVisible(consigna);
    cbRemision->setVisible(consigna);
    if (FAlcance == QLatin1String("FV")) {
        for (QWidget* w : std::initializer_list<QWidget*>{cbtipoivaId, cbtipoconId, dbValorIco})
            if (!FAutorizaIVA)
                w->setEnabled(false);
        if (!FAutorizaPRC)
            dbPrecioVta->setEnabled(false);
        if (!FAutorizaDTO)
            dbDescuento->setEnabled(false);
    }
    if (header("Estado") != QLatin1String("AC")) {
        FPaginaActiva = false;
        btAceptar->setEnabled(false);
        setControlEnabled(tsProducto, false);
    }
}

void TfrmSalesInvoicesProd::CargarRemisiones(qint64 ATrasladoId)
{
    salesdlg::fillRemissions(*dmLocal, *cbRemision, ATrasladoId);
}

void TfrmSalesInvoicesProd::RemisionChange()
{
    if (!FLoading)
        salesdlg::takeRemission(*dmLocal, *cbRemision);
}

// ---------------------------------------------------------------- prices and checks

void TfrmSalesInvoicesProd::CalcularPrecio()
{
    if (FLoading)
        return;
    Currency precio, descuento, minimo;
    dmLocal->CalcularPrecioDescuento(precio, descuento, minimo);
    setLine(FIndCantAlt ? "Precio2" : "PrecioVta", QVariant::fromValue(precio));
    setLine("Descuento", QVariant::fromValue(descuento));
    VerificarMinimo();
    const bool shown = minimo > Currency();
    lbPrecioMin->setVisible(shown);
    lbValorMin->setVisible(shown);
    if (shown)
        lbValorMin->setText(FormatCurr(QStringLiteral("#,##0.00"), precio.times(minimo, Currency::Rounding::HalfEven)));
    VerificarPrecioRef();
}

void TfrmSalesInvoicesProd::VerificarPrecioRef()
{
    const bool shown = dbPrecioVta->Value() == 0.0 || dbDescuento->Value() == 100.0;
    lbPrecioRef->setVisible(shown);
    dbPrecioRef->setVisible(shown);
}

void TfrmSalesInvoicesProd::VerificarMinimo()
{
    TClientDataSet* prod = dmLocal->tbProducto;
    if (!prod->Active() || prod->IsEmpty() || !prod->FindField(QStringLiteral("SaldoProd")))
        return;
    Currency factor = Currency::fromInt(1);
    const QString unidad = dbUnidadVta->editValue().toString();
    if (!unidad.isEmpty() && unidad == fieldText(prod, QStringLiteral("UnidadAlt1")))
        factor = fieldMoney(prod, QStringLiteral("FactorAlt1"));
    if (!unidad.isEmpty() && unidad == fieldText(prod, QStringLiteral("UnidadAlt2")))
        factor = fieldMoney(prod, QStringLiteral("FactorAlt2"));
    const Currency minimo = fieldMoney(prod, QStringLiteral("Minimo"));
    const Currency cantidad = dbCantidad->currencyValue();
    const bool alcanza =
        minimo > Currency() && fieldMoney(prod, QStringLiteral("SaldoProd")) - cantidad.times(factor, Currency::Rounding::HalfEven) < minimo;
    lbMensaje->setText(QStringLiteral("El saldo del producto alcanza el inventario mínimo"));
    lbMensaje->setVisible(alcanza);
    setLine("ValorIco", QVariant::fromValue(fieldMoney(prod, QStringLiteral("ValorIco")).times(factor, Currency::Rounding::HalfEven)));
}

void TfrmSalesInvoicesProd::validarProducto(const QString& AText)
{
    if (AText.isEmpty())
        return;
    auto unitsChange = std::move(dbUnidadVta->OnChange);
    dbUnidadVta->OnChange = nullptr;
    FormHelpers::ScopeExit rehook([this, &unitsChange] { dbUnidadVta->OnChange = std::move(unitsChange); });
    dmLocal->tbCargue->Close();
    dbTallaColor->setEnabled(true);
    dbCantidad->setEnabled(true);

    TClientDataSet* prod = dmLocal->tbProducto;
    QString lote;
    // A product without price rows is priced by none: never by the product before; nor
    // is the product found before an answer for this code.
    prod->Close();
    if (dmLocal->tbPrecio->Active())
        dmLocal->tbPrecio->EmptyDataSet();
    salesdlg::loadProductPrices(*dmLocal, AText, prod, &lote);
    salesdlg::fillPriceLists(*cbPrecioId, *dmLocal, false);
    if (!prod->Active() || prod->IsEmpty())
        throw AppError(QStringLiteral("El producto especificado no es un producto válido"));
    if (prod->FindField(QStringLiteral("Estado")) && fieldText(prod, QStringLiteral("Estado")) != QLatin1String("AC"))
        throw AppError(QStringLiteral("El servicio / producto especificado se encuentra bloqueado"));

    HabilitarDetalle(fieldText(prod, QStringLiteral("DetalleInv")));
    setLine("DetalleInv", fieldText(prod, QStringLiteral("DetalleInv")));
    setLine("NombreProd", fieldText(prod, QStringLiteral("NombreProd")));
    const Currency saldo = fieldMoney(prod, QStringLiteral("SaldoBod"));
    lbSaldo->setText(FormatCurr(QStringLiteral("#,##0.00"), saldo));
    lbSaldo->setVisible(saldo > Currency());
    lbSaldoTit->setVisible(saldo > Currency());
    if (fieldText(prod, QStringLiteral("ClaseProd")) == QLatin1String("A") && saldo <= Currency())
        MessageService::instance().messageDlg(QStringLiteral("El producto No tienen Saldo"), mtInformation, TMsgDlgButtons(mbOK));

    setLine("ProductoId", prod->FieldByName(QStringLiteral("ProductoId"))->Value());
    dbCodigoProd->setTag(fieldLargeInt(prod, QStringLiteral("ProductoId")));
    setLine("UnidadVta", fieldText(prod, QStringLiteral("UnidadBar")));
    for (const char* f : {"UnidadInv", "UnidadAlt1", "UnidadAlt2", "TarifaIVA", "CodigoTar", "TarifaIvaId", "TarifaCon",
                          "CodigoTarCon", "TarifaConId", "ValorIco"})
        if (TField* source = prod->FindField(QLatin1String(f)))
            setLine(f, source->Value());
    // "." keeps the lot the line has.
    if (lote != QLatin1String("."))
        setLine("LoteNro", lote);
    MostrarImpuestos(prod, false);
    if (line("PrecioId").toInt() == 0 && dmLocal->tbPrecio->Active() && !dmLocal->tbPrecio->IsEmpty()) {
        dmLocal->tbPrecio->First();
        setLine("PrecioId", dmLocal->tbPrecio->FieldByName(QStringLiteral("PrecioId"))->Value());
    }
    FIndCantAlt = fieldText(prod, QStringLiteral("IndCant2")) == QLatin1String("S");
    setLine("IndCant2", fieldText(prod, QStringLiteral("IndCant2")));
    if (!fieldText(prod, QStringLiteral("NombreCant2")).isEmpty())
        lbCantidad2->setText(fieldText(prod, QStringLiteral("NombreCant2")));
    MostrarCantidad2();
    salesdlg::fillUnits(*dbUnidadVta, fieldText(prod, QStringLiteral("UnidadInv")), fieldText(prod, QStringLiteral("UnidadAlt1")),
                        fieldText(prod, QStringLiteral("UnidadAlt2")));
    FormHelpers::selectValue(dbUnidadVta, line("UnidadVta"));
    CalcularPrecio();
    if (FConsigna)
        CargarRemisiones(0);
    TClientDataSet* prm = dmData()->tbSessionPrm;
    if (prm->Active() && prm->FindField(QStringLiteral("UnidadVta"))) {
        const int posicion = fieldInt(prm, QStringLiteral("UnidadVta"));
        if (posicion > 0 && posicion < dbUnidadVta->Items().Count()) {
            dbUnidadVta->setItemIndex(posicion);
            setLine("UnidadVta", dbUnidadVta->editValue());
        }
        if (dbUnidadVta->ItemIndex() < 0)
            setLine("UnidadVta", fieldText(prod, QStringLiteral("UnidadInv")));
    }
}

void TfrmSalesInvoicesProd::validarRateList(ImageComboBox* ACombo)
{
    if (FLoading || !dmLocal->tbTarifas->Active())
        return;
    applyLineTaxChoice(taxLists(), ACombo, [this](const QString& field, const QVariant& value) { setLine(field, value); });
}

void TfrmSalesInvoicesProd::DetalleTallaColor()
{
    // Ctrl+T follows its button: a page that is off changes no quantity.
    if (!FPaginaActiva || pcDetalle->currentIndex() != 2)
        return;
    StringList params{QStringLiteral("ProductoId=") + line("ProductoId"), QStringLiteral("BodegaId=") + line("BodegaId")};
    TClientDataSet* cargue = dmLocal->tbCargue;
    params.addObject(QStringLiteral("Detalle"), cargue);
    if (FormHelpers::showModalForm(*this, salesLibrary(), QStringLiteral("TfrmSalesInvoicesDTyC"), params) != mrOk)
        return;
    Currency suma;
    if (cargue->Active())
        FormHelpers::forEachRow(*cargue, [&] { suma += fieldMoney(cargue, QStringLiteral("Cantidad")); });
    setLine("Cantidad", QVariant::fromValue(suma));
    const bool libre = suma == Currency();
    dbTallaColor->setEnabled(libre);
    dbCantidad->setEnabled(libre);
    if (dbTallaColor->isEnabled())
        SetFocusControl(dbTallaColor);
    else if (dbPrecioVta->isEnabled())
        SetFocusControl(dbPrecioVta);
}

// ---------------------------------------------------------------- editors

void TfrmSalesInvoicesProd::bindEditors(bool ABind)
{
    if (!ABind) {
        dsRegistro->SetDataSet(nullptr);
        return;
    }
    const struct {
        DataEditor* editor;
        const char* field;
    } bindings[] = {{dbFechaNov, "FechaNov"},     {dbCodigoProd, "CodigoProd"}, {dbNombreProd, "NombreProd"},
                    {dbDescripcion, "Descripcion"}, {dbCodigoBod, "CodigoBod"},  {dbNombreBod, "NombreBod"},
                    {dbLoteNro, "LoteNro"},       {dbTallaColor, "LoteNro"},    {dbSerial, "LoteNro"},
                    {dbCantidad, "Cantidad"},     {dbUnidadVta, "UnidadVta"},   {dbCantidad2, "Cantidad2"},
                    {cbPrecioId, "PrecioId"},     {dbPrecioRef, "PrecioRef"},   {cbtipoivaId, "TarifaIvaId"},
                    {cbtipoconId, "TarifaConId"}, {dbValorIco, "ValorIco"},     {cbtipobuaId, "TarifaBuaId"},
                    {cbtipocuiId, "TarifaCuiId"}, {dbCodigoProy, "CodigoProy"}, {dbNombreProy, "NombreProy"}};
    for (const auto& b : bindings)
        if (dmLocal->tbRegistro->FindField(QLatin1String(b.field)))
            b.editor->setDataBinding(dsRegistro, QLatin1String(b.field));
    MostrarCantidad2();
    MostrarDescuento(dbDescuento->DataField() == QLatin1String("ValorDes"));
    dsRegistro->SetDataSet(dmLocal->tbRegistro);
}

void TfrmSalesInvoicesProd::bindValidations()
{
    dbCodigoProd->OnValidate = [this](QVariant& v, QString& t, bool& e) {
        try {
            validarProducto(v.toString().trimmed());
        } catch (const AppError& err) {
            e = true;
            t = err.message();
        }
    };
    markCodeBox(*dbCodigoProd);
    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .record = dmLocal->tbRegistro,
                           .form = this};
    CodeCheck bodega{.objectName = QStringLiteral("dbCodigoBod"),
                     .cls = QStringLiteral("TInventar"),
                     .method = QStringLiteral("getBodegaXCod"),
                     .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoBod")}},
                     .preClear = {QStringLiteral("BodegaId")},
                     .clearWhenEmpty = true,
                     .refusals = {{.kind = CodeRefusal::NoRow, .message = QStringLiteral("La bodega especificada no es una bodega válida")}},
                     .assign = {{QStringLiteral("BodegaId"), QStringLiteral("BodegaId")}, {QStringLiteral("NombreBod"), QStringLiteral("NombreBod")}}};
    bodega.after = [this](TClientDataSet&, DataEditor&) {
        if (line("CodigoProd").isEmpty())
            return;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getProductoXCodigoBal"), QStringLiteral("TInventar"));
            call->AddParam(QStringLiteral("CodigoProd"), line("CodigoProd"));
            call->AddParam(QStringLiteral("BodegaId"), int64_t(line("BodegaId").toLongLong()));
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        }
        lbSaldo->setText(FormatCurr(QStringLiteral("#,##0.00"), fieldMoney(dmLocal->tbTrabajo, QStringLiteral("SaldoBod"))));
        lbSaldo->setVisible(true);
        lbSaldoTit->setVisible(true);
        FFindCont->setActive(false);
        bindLookups(line("BodegaId").toInt());
        FFindCont->setActive(true);
    };
    bindCodeCheck(*dbCodigoBod, std::move(bodega), env);
    CodeCheck proyecto = costCentreCheck(
        QStringLiteral("dbCodigoProy"), QString(),
        {.notAuxiliary = QStringLiteral(
             "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite captura de registros")});
    proyecto.preClear = {QStringLiteral("ProyectoId"), QStringLiteral("NombreProy")};
    proyecto.clearWhenEmpty = true;
    proyecto.assign = {{QStringLiteral("ProyectoId"), QStringLiteral("ProyectoId")}, {QStringLiteral("NombreProy"), QStringLiteral("NombreProy")}};
    bindCodeCheck(*dbCodigoProy, std::move(proyecto), env);

    for (ImageComboBox* c : {cbtipoivaId, cbtipoconId, cbtipobuaId, cbtipocuiId})
        c->OnChange = [this, c] { guarded([this, c] { validarRateList(c); }); };
    const auto reprice = [this] {
        guarded([this] {
            if (dbUnidadVta->editValue().isValid())
                setLine("UnidadVta", dbUnidadVta->editValue());
            if (cbPrecioId->editValue().isValid())
                setLine("PrecioId", cbPrecioId->editValue().toInt());
            CalcularPrecio();
        });
    };
    dbUnidadVta->OnChange = reprice;
    cbPrecioId->OnChange = reprice;
    cbRemision->OnChange = [this] { guarded([this] { RemisionChange(); }); };
    dbPrecioVta->OnChange = [this] { VerificarPrecioRef(); };
    dbDescuento->OnChange = [this] { VerificarPrecioRef(); };
    dbCantidad->OnValidate = [this](QVariant&, QString& t, bool& e) {
        try {
            VerificarMinimo();
        } catch (const AppError& err) {
            e = true;
            t = err.message();
        }
    };
}

// ---------------------------------------------------------------- scale

void TfrmSalesInvoicesProd::tmBalanzaTimer()
{
    // A page that is off (no modify right, a line being removed, a document no longer
    // open) keeps the quantity the line was stored with.
    if (!FPaginaActiva)
        return;
    // A reading that cannot be used is no reading.
    try {
        TdmBase* dm = dmData();
        if (!dm || !dmLocal || !dmLocal->tbRegistro->Active() || dmLocal->tbRegistro->IsEmpty())
            return;
        Currency lectura;
        try {
            lectura = Currency::fromText(dm->svrParams().values(QStringLiteral("LECTURA")).trimmed().toStdString());
        } catch (...) {
            return;
        }
        if (!(lectura > Currency()))
            return;
        const QString unidad = line("UnidadVta").toUpper();
        const auto in = [&unidad](const char* const (&units)[4]) {
            for (const char* u : units)
                if (unidad == QLatin1String(u))
                    return true;
            return false;
        };
        Currency cantidad;
        if (in(kGramos))
            cantidad = lectura.times(Currency::fromInt(1000), Currency::Rounding::HalfEven);
        else if (in(kKilos))
            cantidad = lectura;
        else
            return;
        if (fieldMoney(dmLocal->tbRegistro, QStringLiteral("Cantidad")) != cantidad)
            setLine("Cantidad", QVariant::fromValue(cantidad));
    } catch (...) {
    }
}

// ---------------------------------------------------------------- saving

void TfrmSalesInvoicesProd::btAceptarClick()
{
    VerificarOnExits();
    // A code refused when its box was left is still in the line: checked again.
    recheckCodeBoxes(this);
    VerificarRequerido(dbCodigoProd, QStringLiteral("No se ha especificado el producto a Facturar"));
    if (FKey.operacion != rcDel) {
        if (dbPrecioVta->Value() < 0)
            RaiseException(dbPrecioVta, QStringLiteral("El valor especificado para el precio de venta no es un valor válido"));
        switch (pcDetalle->currentIndex()) {
        case 1:
            if (line("LoteNro").isEmpty())
                RaiseException(dbLoteNro, QStringLiteral("No se ha especificado un número de Lote"));
            break;
        case 2:
            if (dbTallaColor->isEnabled())
                VerificarRequerido(dbTallaColor, QStringLiteral("No se ha especificado un número de Talla - Color del producto"));
            break;
        case 3:
            VerificarRequerido(dbSerial, QStringLiteral("No se ha especificado un número de SERIAL para el producto"));
            break;
        default:
            break;
        }
        VerificarRequerido(dbCantidad, QStringLiteral("No se ha especificado la Cantidad del producto"));
        if (dbCantidad->Value() < 0)
            RaiseException(dbCantidad, QStringLiteral("El valor especificado para Cantidad no es un valor válido"));
        if (cbtipoivaId->ItemIndex() < 0)
            RaiseException(cbtipoivaId, QStringLiteral("No se ha especificado el Tipo de I.V.A"));
        if (FIndCantAlt)
            setLine("PrecioVta", QVariant::fromValue(fieldMoney(dmLocal->tbRegistro, QStringLiteral("Precio2"))
                                                         .times(fieldMoney(dmLocal->tbRegistro, QStringLiteral("Cantidad2")),
                                                                Currency::Rounding::HalfEven)));
    }
    salesdlg::saveItem(*this, *dmLocal, FKey.operacion, dmLocal->tbProducto, dmLocal->tbTrabajo, dmLocal->tbCargue);
    if (FKey.operacion != rcAdd) {
        CloseSaved(mrOk);
        return;
    }
    // The line reaches the opener now; the editor starts the next one. The line is
    // stored: a sale that fails to take it has its error shown, and the editor still
    // moves on, never left on a line a second Aceptar would store twice.
    bindEditors(false);
    if (doCloseForm) {
        TProcFrmBase callback = doCloseForm;
        guarded([&] { callback(this, Results()); });
    }
    FLoading = true;
    FormHelpers::ScopeExit loaded([this] { FLoading = false; });
    dmLocal->tbProducto->Close();
    dmLocal->tbCargue->Close();
    CrearRegistroNuevo();
    bindEditors(true);
    VerificarPrecioRef();
    lbMensaje->setVisible(false);
    if (FDetalle)
        CopiarDetalle();
    SetFocusControl(dbCodigoProd);
}

QUORLA_REGISTER_FORM(TfrmSalesInvoicesProd);
