// The purchase line editor.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesProdUnt.h"

#include "accounting/common/CostCentreCheck.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/formfoundation/documents/LineTaxLists.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

QString text(TClientDataSet* ds, const char* name)
{
    return FormHelpers::fieldText(ds, QLatin1String(name));
}

Currency money(TClientDataSet* ds, const char* name)
{
    return FormHelpers::fieldMoney(ds, QLatin1String(name));
}

// Turns an editor's failure into its validation error.
template <class F>
void validating(QString& AErrorText, bool& AError, F&& AFn)
{
    try {
        AFn();
    } catch (const AppError& e) {
        AError = true;
        AErrorText = e.message();
    }
}

} // namespace

TfrmPurchaseInvoicesProd::TfrmPurchaseInvoicesProd(QObject* AOwner) : PurchaseLineEditorBase(AOwner)
{
    setObjectName(QStringLiteral("frmPurchaseInvoicesProd"));
    setCaption(QStringLiteral("Producto"));
    buildComponents();
}

TfrmPurchaseInvoicesProd::~TfrmPurchaseInvoicesProd() = default;

void TfrmPurchaseInvoicesProd::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    acDescuento = FormHelpers::addAction(*acManager, this, QStringLiteral("acDescuento"), QStringLiteral("Descuento"), QString());
    acDescuento->setShortcut(QKeySequence(Qt::Key_F7));
    acImpConsumo = FormHelpers::addAction(*acManager, this, QStringLiteral("acImpConsumo"), QStringLiteral("Impuesto al Consumo"), QString());
    acImpConsumo->setShortcut(QKeySequence(Qt::Key_F8));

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
    const auto named = [this](QLabel* l, const char* name) {
        l->setObjectName(QLatin1String(name));
        return l;
    };

    CrearFilaProducto(tsProducto, g, row, QStringLiteral("Saldo :"));

    dbCantidad = new CalcEdit(tsProducto, QStringLiteral("dbCantidad"));
    dbCantidad->setDisplayFormat(QStringLiteral("#,##0.00"));
    label("Can&tidad :", dbCantidad);
    g->addWidget(dbCantidad, row, 1);
    dbUnidadCPra = new ImageComboBox(tsProducto, QStringLiteral("dbUnidadCPra"));
    label("Unidad", dbUnidadCPra, 2);
    g->addWidget(dbUnidadCPra, row++, 3);

    dbPrecioCpra = new CalcEdit(tsProducto, QStringLiteral("dbPrecioCpra"));
    dbPrecioCpra->setDisplayFormat(QStringLiteral("#,##0.00"));
    label("P&recio Unidad :", dbPrecioCpra);
    g->addWidget(dbPrecioCpra, row, 1);
    dbDescuento = new CalcEdit(tsProducto, QStringLiteral("dbDescuento"));
    lbDescuento = named(label("Descuento (%) :", dbDescuento, 2), "lbDescuento");
    g->addWidget(dbDescuento, row++, 3);

    cbtipoivaId = new ImageComboBox(tsProducto, QStringLiteral("cbtipoivaId"));
    label("IVA (%) :", cbtipoivaId);
    g->addWidget(cbtipoivaId, row, 1);
    cbtipoconId = new ImageComboBox(tsProducto, QStringLiteral("cbtipoconId"));
    dbValorIco = new CalcEdit(tsProducto, QStringLiteral("dbValorIco"));
    dbValorIco->setDisplayFormat(QStringLiteral("#,##0.00"));
    lbConsumo = named(label("Consumo (%) :", cbtipoconId, 2), "lbConsumo");
    auto* consumo = new QHBoxLayout;
    consumo->addWidget(cbtipoconId);
    consumo->addWidget(dbValorIco);
    g->addLayout(consumo, row++, 3);

    cbtipobuaId = new ImageComboBox(tsProducto, QStringLiteral("cbtipobuaId"));
    label("I.B.U.A. :", cbtipobuaId);
    g->addWidget(cbtipobuaId, row, 1);
    cbtipocuiId = new ImageComboBox(tsProducto, QStringLiteral("cbtipocuiId"));
    label("I.C.U.I. (%) :", cbtipocuiId, 2);
    g->addWidget(cbtipocuiId, row++, 3);

    dbPrecioRef = new CalcEdit(tsProducto, QStringLiteral("dbPrecioRef"));
    dbPrecioRef->setDisplayFormat(QStringLiteral("#,##0.00"));
    lbPrecioRef = named(label("Precio Re&f. :", dbPrecioRef), "lbPrecioRef");
    g->addWidget(dbPrecioRef, row++, 1);

    dbProyectoId = new LookupComboBox(tsProducto, QStringLiteral("dbProyectoId"));
    dbProyectoId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbNombreProy = new Label(QString(), tsProducto, QStringLiteral("dbNombreProy"));
    lbProyecto = named(label("C. &Costo :", dbProyectoId), "lbProyecto");
    g->addWidget(dbProyectoId, row, 1);
    g->addWidget(dbNombreProy, row++, 2, 1, 2);

    dbNumeroDoc = new TextEdit(tsProducto, QStringLiteral("dbNumeroDoc"));
    dbNumeroDoc->setCharCase(TEditCharCase::ecUpperCase);
    lbNumeroDoc = named(label("Orden Producción :", dbNumeroDoc), "lbNumeroDoc");
    g->addWidget(dbNumeroDoc, row++, 1);
    lbRemision = named(new QLabel(tsProducto), "lbRemision");
    g->addWidget(lbRemision, row++, 0, 1, 4);

    dbDescripcion = new TextEdit(tsProducto, QStringLiteral("dbDescripcion"));
    label("Descripción :", dbDescripcion);
    g->addWidget(dbDescripcion, row++, 1, 1, 3);

    // Inventory detail.
    pcDetalle = new QStackedWidget(tsProducto);
    pcDetalle->setObjectName(QStringLiteral("pcDetalle"));
    auto* none = new QLabel(QStringLiteral("No Detale"), pcDetalle);
    pcDetalle->addWidget(none);
    const auto page = [this](QList<std::pair<const char*, QWidget*>> rows) {
        auto* p = new QWidget(pcDetalle);
        auto* h = new QHBoxLayout(p);
        h->setContentsMargins(0, 0, 0, 0);
        for (const auto& [caption, editor] : rows) {
            auto* l = new QLabel(QString::fromUtf8(caption), p);
            l->setBuddy(editor);
            editor->setParent(p);
            h->addWidget(l);
            h->addWidget(editor, 1);
        }
        pcDetalle->addWidget(p);
    };
    dbLoteNro = new LookupComboBox(nullptr, QStringLiteral("dbLoteNro"));
    dbLoteNro->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbVencimiento = new DateEdit(nullptr, QStringLiteral("dbVencimiento"));
    page({{"&Lote Número :", dbLoteNro}, {"&Vencimiento :", dbVencimiento}});
    dbTalla = new LookupComboBox(nullptr, QStringLiteral("dbTalla"));
    dbTalla->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbColor = new LookupComboBox(nullptr, QStringLiteral("dbColor"));
    dbColor->Properties().CharCase = TEditCharCase::ecUpperCase;
    page({{"&Talla - Color :", dbTalla}, {"", dbColor}});
    dbSerial = new TextEdit(nullptr, QStringLiteral("dbSerial"));
    dbSerial->setRegExMask(QStringLiteral("\\w*"));
    page({{"&Serial :", dbSerial}});
    g->addWidget(pcDetalle, row++, 0, 1, 4);
    v->addWidget(pages);

    // Manufacturer of medicines.
    pnFabricante = new QWidget(tsProducto);
    pnFabricante->setObjectName(QStringLiteral("pnFabricante"));
    auto* fab = new QGridLayout(pnFabricante);
    dbProduceId = new LookupComboBox(pnFabricante, QStringLiteral("dbProduceId"));
    dbNomProduce = new Label(QString(), pnFabricante, QStringLiteral("dbNomProduce"));
    dbCodigoCUM = new TextEdit(pnFabricante, QStringLiteral("dbCodigoCUM"));
    dbInvima = new TextEdit(pnFabricante, QStringLiteral("dbInvima"));
    dbCodigoIUM = new TextEdit(pnFabricante, QStringLiteral("dbCodigoIUM"));
    fab->addWidget(new QLabel(QStringLiteral("Laboratorio :"), pnFabricante), 0, 0);
    fab->addWidget(dbProduceId, 0, 1);
    fab->addWidget(dbNomProduce, 0, 2, 1, 3);
    fab->addWidget(new QLabel(QStringLiteral("Código CUM :"), pnFabricante), 1, 0);
    fab->addWidget(dbCodigoCUM, 1, 1);
    fab->addWidget(new QLabel(QStringLiteral("Registro INVIMA :"), pnFabricante), 1, 2);
    fab->addWidget(dbInvima, 1, 3);
    fab->addWidget(new QLabel(QStringLiteral("Código IUM :"), pnFabricante), 2, 0);
    fab->addWidget(dbCodigoIUM, 2, 1);
    pnFabricante->setVisible(false);
    g->addWidget(pnFabricante, row++, 0, 1, 4);

    // Suggested sale prices.
    pnPrecios = new QWidget(tsProducto);
    pnPrecios->setObjectName(QStringLiteral("pnPrecios"));
    auto* pr = new QGridLayout(pnPrecios);
    dbUtilidad = new CalcEdit(pnPrecios, QStringLiteral("dbUtilidad"));
    dbUtilidad->setDisplayFormat(QStringLiteral("#,##0.00"));
    pr->addWidget(new QLabel(QStringLiteral("Utilidad (%) :"), pnPrecios), 0, 0);
    pr->addWidget(dbUtilidad, 0, 1);
    int col = 0;
    for (auto [lb, ed, name, cap] : {std::tuple{&lbPrecio, &dbPrecio, "dbPrecio", "Precio &Venta :"},
                                     std::tuple{&lbPrecio1, &dbPrecio1, "dbPrecio1", ""},
                                     std::tuple{&lbPrecio2, &dbPrecio2, "dbPrecio2", ""}}) {
        *ed = new CalcEdit(pnPrecios, QLatin1String(name));
        (*ed)->setDisplayFormat(QStringLiteral("#,##0.00"));
        *lb = new QLabel(QString::fromUtf8(cap), pnPrecios);
        (*lb)->setObjectName(QStringLiteral("lb") + QLatin1String(name).mid(2));
        pr->addWidget(*lb, 1, col);
        pr->addWidget(*ed, 1, col + 1);
        col += 2;
    }
    pnPrecios->setVisible(false);
    g->addWidget(pnPrecios, row++, 0, 1, 4);

    auto* tools = new QHBoxLayout;
    btDetalle = new QPushButton(QStringLiteral("Detalle del Producto"), this);
    btDetalle->setObjectName(QStringLiteral("btDetalle"));
    btDetalle->setVisible(false);
    tools->addWidget(btDetalle);
    tools->addStretch(1);
    v->addLayout(tools);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(btDetalle, &QPushButton::clicked, this, guardedSlot([this](bool) {
                StringList p;
                p.add(QStringLiteral("ProductoId=") + line(QStringLiteral("ProductoId")));
                p.add(QStringLiteral("CodigoProd=") + line(QStringLiteral("CodigoProd")));
                p.add(QStringLiteral("NombreProd=") + line(QStringLiteral("NombreProd")));
                FormHelpers::showModalForm(*this, kPurchaseInvoicesBpl, QStringLiteral("TfrmPurchaseInvoicesDpre"), p);
            }));
    acDescuento->setExecuteHandler([this](Action&) { MostrarDescuento(dbDescuento->DataField() != QLatin1String("ValorDes")); });
    acImpConsumo->setExecuteHandler([this](Action&) {
        if (cbtipoconId->isHidden() && dbValorIco->isHidden())
            return;
        MostrarImpuestoConsumo(cbtipoconId->isHidden(), !dbValorIco->isHidden() ? false : true);
    });
}

// ---------------------------------------------------------------- creation

void TfrmPurchaseInvoicesProd::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la línea de compra."));
    dmLocal = new TdmPurchaseInvoices(this);
    dmLocal->setConexion(*dm, true);
    const bool permitido = dm->getPermiso(kPurchaseInvoicesBpl, QStringLiteral("MOD"));
    btAceptar->setEnabled(permitido);
    setControlEnabled(tsProducto, permitido);
    for (ImageComboBox* c : {cbtipoivaId, cbtipoconId, cbtipobuaId, cbtipocuiId})
        c->setImages(dm->ilImages);
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarProducto(dbProductoId);
    FFindCont->BuscarTercero(dbProduceId, QStringLiteral("P"));
    FFindCont->BuscarProyecto(dbProyectoId);
    FFindCont->BuscarRegTabla(dbTalla, QStringLiteral("TALLA"));
    FFindCont->BuscarRegTabla(dbColor, QStringLiteral("COLOR"));
    FPickLists = new PickListOpener(
        *this, {{.objectName = "dbProductoId", .library = "PRODUCTCATALOG.BPL", .cls = "TfrmProductCatalogView"},
                {.objectName = "dbProyectoId", .library = "COSTCENTRES.BPL", .cls = "TfrmCostCentresView"},
                {.objectName = "dbTalla",
                 .library = "GENERALSETTINGS.BPL",
                 .cls = "TfrmGeneralSettingsTabl",
                 .extra = {QStringLiteral("Tabla=TALLA"), QStringLiteral("Modulo=INVENTORYSETTINGS.BPL"),
                           QStringLiteral("OpcionId=TLL")}},
                {.objectName = "dbColor",
                 .library = "GENERALSETTINGS.BPL",
                 .cls = "TfrmGeneralSettingsTabl",
                 .extra = {QStringLiteral("Tabla=COLOR"), QStringLiteral("Modulo=INVENTORYSETTINGS.BPL"),
                           QStringLiteral("OpcionId=CLR")}}});

    struct Finally {
        TfrmPurchaseInvoicesProd* form;
        ~Finally()
        {
            form->dmLocal->svrCont->CloseConexion();
            form->FFindCont->setActive(true);
        }
    } finally{this};

    LeerParametros(AParams);
    loadLine();
    FAlcance = headerText(QStringLiteral("Alcance"));
    FFindCont->BuscarLote(dbLoteNro, dbProductoId, headerText(QStringLiteral("BodegaId")).toInt());
    switch (FOperacion) {
    case rcAdd:
        CrearRegistroNuevo();
        break;
    case rcDel:
        setCaption(QStringLiteral("Retirar ") + Caption() + QLatin1Char('?'));
        setControlEnabled(tsProducto, false);
        setControlEnabled(pnFabricante, false);
        setControlEnabled(pnPrecios, false);
        break;
    default:
        if (int(FOperacion) == 7) {
            FReplicar = true;
            FOperacion = rcAdd;
        }
        break;
    }
    bindEditors();
    CargarDatosForma();
    if (FReplicar)
        ReplicarRegistro();
    HabilitarOpciones();
    bindValidations();
}

void TfrmPurchaseInvoicesProd::loadLine()
{
    CargarRegistro();
    TTCPClient& cn = *dmLocal->svrCont;
    cn.getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    cn.getDataSet(dmLocal->tbTarifas, nullptr, QStringLiteral("Tarifas"), false);
    cn.getDataSet(dmLocal->tbImpCons, nullptr, QStringLiteral("TarifasCon"), false);
    cn.getDataSet(dmLocal->tbImpBua, nullptr, QStringLiteral("TarifasBua"), false);
    cn.getDataSet(dmLocal->tbImpCui, nullptr, QStringLiteral("TarifasCui"), false);
    fillLineTaxLists(taxLists());
}

std::array<LineTaxList, 4> TfrmPurchaseInvoicesProd::taxLists() const
{
    return {{{cbtipoivaId, dmLocal->tbTarifas, "TarifaIvaId", "TarifaIVA", "CodigoTar", "TarifaIvaId", "0.00 %"},
             {cbtipoconId, dmLocal->tbImpCons, "TarifaIvaId", "TarifaCon", "CodigoTarCon", "TarifaConId", "0.00 %"},
             {cbtipobuaId, dmLocal->tbImpBua, "TarifaId", "TarifaBua", "CodigoTarBua", "TarifaBuaId", "0"},
             {cbtipocuiId, dmLocal->tbImpCui, "TarifaId", "TarifaCui", "CodigoTarCui", "TarifaCuiId", "0.00 %"}}};
}

void TfrmPurchaseInvoicesProd::bindEditors()
{
    const struct {
        DataEditor* editor;
        const char* field;
    } bindings[] = {
        {dbProductoId, "CodigoProd"},  {dbNombreProd, "NombreProd"},   {dbCantidad, "Cantidad"},
        {dbUnidadCPra, "UnidadCPra"},  {dbPrecioCpra, "PrecioCpra"},   {dbDescuento, "Descuento"},
        {cbtipoivaId, "TarifaIvaId"},  {cbtipoconId, "TarifaConId"},   {dbValorIco, "ValorIco"},
        {cbtipobuaId, "TarifaBuaId"},  {cbtipocuiId, "TarifaCuiId"},   {dbPrecioRef, "PrecioRef"},
        {dbProyectoId, "CodigoProy"},  {dbNombreProy, "NombreProy"},   {dbDescripcion, "Descripcion"},
        {dbLoteNro, "LoteNro"},        {dbVencimiento, "Vencimiento"}, {dbTalla, "Talla"},
        {dbColor, "Color"},            {dbSerial, "LoteNro"},          {dbProduceId, "NitProduce"},
        {dbNomProduce, "NomProduce"},  {dbCodigoCUM, "CodigoCUM"},     {dbInvima, "Invima"},
        {dbCodigoIUM, "CodigoIUM"},    {dbPrecio, "Precio"},           {dbPrecio1, "Precio1"},
        {dbPrecio2, "Precio2"},
    };
    for (const auto& b : bindings)
        if (dmLocal->tbRegistro->FindField(QLatin1String(b.field)))
            b.editor->setDataBinding(dsRegistro, QLatin1String(b.field));
    dsRegistro->SetDataSet(dmLocal->tbRegistro);
}

void TfrmPurchaseInvoicesProd::bindValidations()
{
    // A check judges only what its own reply names, never the row of the check before.
    const auto scratch = [this] {
        if (dmLocal->tbTrabajo->Active())
            dmLocal->tbTrabajo->EmptyDataSet();
    };
    dbProductoId->OnValidate = [this](QVariant& v, QString& t, bool& e) {
        validating(t, e, [&] { validarProducto(v.toString().trimmed()); });
    };
    // Checked again before a save when refused or not yet checked (recheckCodeBoxes).
    for (DataEditor* ed : std::initializer_list<DataEditor*>{dbProductoId, dbProduceId, dbNumeroDoc})
        markCodeBox(*ed);
    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .record = dmLocal->tbRegistro,
                           .form = this};
    CodeCheck proyecto = costCentreCheck(
        QStringLiteral("dbProyectoId"), QString(),
        {.notAuxiliary = QStringLiteral("Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no "
                                        "permite captura de registros")});
    proyecto.assign = {{"ProyectoId", "ProyectoId"}, {"NombreProy", "NombreProy"}};
    bindCodeCheck(*dbProyectoId, std::move(proyecto), env);
    // Size and colour: the row's key travels as "Codigo=<code>".
    for (auto [combo, tabla] : {std::pair{dbTalla, "TALLA"}, std::pair{dbColor, "COLOR"}}) {
        const QString t = QLatin1String(tabla);
        LookupComboBox* box = combo;
        bindCodeCheck(*combo,
                      CodeCheck{.objectName = combo->objectName(),
                                .cls = QStringLiteral("TConsole"),
                                .method = QStringLiteral("getRegistroTabla"),
                                .params = {{.src = CodeCheckParam::Const, .name = QStringLiteral("Tabla"), .value = t},
                                           {.src = CodeCheckParam::Computed,
                                            .name = QStringLiteral("Llave"),
                                            .compute = [box] { return QStringLiteral("Codigo=") + box->Text().trimmed(); }}},
                                .trimText = true,
                                .refusals = {{.kind = CodeRefusal::NoRow,
                                              .message = QStringLiteral("El Código de ") + t +
                                                         QStringLiteral(" especificado no es válido")}}},
                      env);
    }
    dbProduceId->OnValidate = [this, scratch](QVariant& v, QString& t, bool& e) {
        validating(t, e, [&] {
            setLine(QStringLiteral("ProduceId"), 0);
            const QString nit = v.toString().trimmed();
            if (nit.isEmpty())
                return;
            scratch();
            {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTerceroXNitXProd"), QStringLiteral("TInventar"));
                call->AddParam(QStringLiteral("NumeroNit"), nit);
                call->AddParam(QStringLiteral("ProductoId"), int64_t(line(QStringLiteral("ProductoId")).toLongLong()));
                call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
            }
            TClientDataSet* r = dmLocal->tbTrabajo;
            if (!r->Active() || r->IsEmpty())
                throw AppError(AccountingTexts::TerceroNoValido);
            setLine(QStringLiteral("ProduceId"), r->FieldByName(QStringLiteral("TerceroId"))->Value());
            setLine(QStringLiteral("NomProduce"), text(r, "NombreTerc"));
            for (const char* f : {"CodigoCUM", "Invima", "CodigoIUM"})
                setLine(QLatin1String(f), text(r, f));
        });
    };
    dbNumeroDoc->OnValidate = [this, scratch](QVariant& v, QString& t, bool& e) {
        validating(t, e, [&] {
            for (const char* f : {"OrdenProId", "TipoDocOp", "DocumentoOp"})
                setLine(QLatin1String(f), QVariant());
            const QString orden = v.toString().trimmed();
            if (orden.isEmpty())
                return;
            scratch();
            {
                TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getOrdenXTipoDoc"), QStringLiteral("TInventar"));
                call->AddParam(QStringLiteral("TipoDocId"), DocKey::typePart(orden));
                call->AddParam(QStringLiteral("Documento"), DocKey::numberPart(orden));
                call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
            }
            TClientDataSet* r = dmLocal->tbTrabajo;
            if (!r->Active() || r->IsEmpty())
                throw AppError(QStringLiteral("La Orden especificada no es una orden válida"));
            setLine(QStringLiteral("OrdenProId"), r->FieldByName(QStringLiteral("OrdenProId"))->Value());
            setLine(QStringLiteral("TipoDocOp"), text(r, "TipoDocId"));
            setLine(QStringLiteral("DocumentoOp"), r->FieldByName(QStringLiteral("Documento"))->Value());
        });
    };
    for (ImageComboBox* c : {cbtipoivaId, cbtipoconId, cbtipobuaId, cbtipocuiId})
        c->OnChange = [this, c] { validarRateList(c); };
    dbPrecioCpra->OnChange = [this] {
        VerificarPrecioRef();
        try {
            CargarPreciosVenta();
        } catch (const AppError&) {
        }
    };
    dbDescuento->OnChange = [this] { VerificarPrecioRef(); };
    for (DataEditor* ed : std::initializer_list<DataEditor*>{dbUnidadCPra, dbUtilidad})
        ed->OnChange = [this] {
            try {
                CargarPreciosVenta();
            } catch (const AppError&) {
            }
        };
}

// ---------------------------------------------------------------- the line

void TfrmPurchaseInvoicesProd::CrearRegistroNuevo()
{
    dbNumeroDoc->setEditValue(QString());
    NuevoRegistro({{"ItemId", 0}});
    FProductoCargado = false;
    setFocusCtl(dbProductoId);
}

void TfrmPurchaseInvoicesProd::ReplicarRegistro()
{
    setCaption(QStringLiteral("Duplicar : ") + line(QStringLiteral("CodigoProd")) + QLatin1Char('-') +
               line(QStringLiteral("NombreProd")));
    for (const char* f : {"LoteNro", "Talla", "Color"})
        setLine(QLatin1String(f), QString());
    setLine(QStringLiteral("ItemId"), 0);
    if (dmLocal->tbRegistro->State() != dsBrowse)
        dmLocal->tbRegistro->Post();
    for (QWidget* w : std::initializer_list<QWidget*>{dbProductoId, dbDescripcion, dbPrecioCpra, dbDescuento, dbProyectoId,
                                                      cbtipoivaId, dbNumeroDoc, dbUtilidad, dbPrecio, dbPrecio1,
                                                      dbPrecio2, dbProduceId, dbCodigoCUM, dbInvima, dbCodigoIUM})
        w->setEnabled(false);
    QWidget* first = pcDetalle->currentIndex() == 1   ? static_cast<QWidget*>(dbLoteNro)
                     : pcDetalle->currentIndex() == 2 ? static_cast<QWidget*>(dbTalla)
                     : pcDetalle->currentIndex() == 3 ? static_cast<QWidget*>(dbSerial)
                                                      : static_cast<QWidget*>(dbCantidad);
    setFocusCtl(first);
}

void TfrmPurchaseInvoicesProd::CargarDatosForma()
{
    lbSaldoTit->setVisible(false);
    lbSaldo->setVisible(false);
    lbRemision->setVisible(false);
    HabilitarDetalleProd(line(QStringLiteral("DetalleInv")), line(QStringLiteral("TipoRegId")));
    pnPrecios->setVisible(FAlcance == QLatin1String("FC") && text(dmLocal->tbEmpresa, "IndPrecioVta") == QLatin1String("S"));
    const bool proyecto = headerText(QStringLiteral("NivelProy")).toInt() == 3;
    for (QWidget* w : std::initializer_list<QWidget*>{lbProyecto, dbProyectoId, dbNombreProy})
        w->setVisible(proyecto);
    CargarUnidadesProducto(line(QStringLiteral("UnidadInv")), line(QStringLiteral("UnidadAlt1")),
                           line(QStringLiteral("UnidadAlt2")));
    const bool costo = line(QStringLiteral("CostoProd")) == QLatin1String("S");
    lbNumeroDoc->setVisible(costo);
    dbNumeroDoc->setVisible(costo);
    if (line(QStringLiteral("OrdenProId")).toLongLong() > 0)
        dbNumeroDoc->setEditValue(DocKey{line(QStringLiteral("TipoDocOp")), line(QStringLiteral("DocumentoOp")).toLongLong()}.text());
    if (line(QStringLiteral("DocumentoAf")).toLongLong() > 0) {
        {
            TTCPClient& cn = *dmLocal->svrCont;
            cn.PrepareMethod(QStringLiteral("getItemCompra"), QStringLiteral("TInventar"));
            cn.AddParam(QStringLiteral("TipoDocId"), line(QStringLiteral("TipoDocAf")));
            cn.AddParam(QStringLiteral("Documento"), int64_t(line(QStringLiteral("DocumentoAf")).toLongLong()));
            cn.AddParam(QStringLiteral("ItemId"), int64_t(line(QStringLiteral("ItemRe")).toLongLong()));
            cn.getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        }
        lbRemision->setText(QStringLiteral("Rem. Entrada : ") +
                            DocKey{line(QStringLiteral("TipoDocAf")), line(QStringLiteral("DocumentoAf")).toLongLong()}.text() +
                            QStringLiteral(" Item ") + line(QStringLiteral("ItemRe")) +
                            QLatin1Char(' ') +
                            FormatCurr(QStringLiteral("#,##0.00"), money(dmLocal->tbTrabajo, "PrecioCpra")));
        lbRemision->setVisible(true);
    }
    dbPrecioCpra->setDisplayFormat(
        TdmPurchaseInvoices::getDecimalFormat(dmLocal->tbFactura->FindField(QStringLiteral("Decimales"))));
    dbCantidad->setDisplayFormat(
        TdmPurchaseInvoices::getDecimalFormat(dmLocal->tbEmpresa->FindField(QStringLiteral("Decimales"))));
    MostrarDescuento(money(dmLocal->tbRegistro, "ValorDes") > Currency());
    MostrarImpuestoConsumo(line(QStringLiteral("TarifaConId")).toInt() > 0, money(dmLocal->tbRegistro, "ValorIco") > Currency());
    VerificarPrecioRef();
}

void TfrmPurchaseInvoicesProd::HabilitarOpciones()
{
    if (headerText(QStringLiteral("Estado")) == QLatin1String("AC"))
        return;
    btAceptar->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{tsProducto, pnFabricante, pnPrecios})
        setControlEnabled(w, false);
}

void TfrmPurchaseInvoicesProd::HabilitarDetalleProd(const QString& ADetalleInv, const QString& ATipoRegId)
{
    const int page = detailPage(ADetalleInv);
    pcDetalle->setCurrentIndex(page);
    // A serialised product is bought one unit per line.
    dbCantidad->setEditorReadOnly(page == 3);
    pnFabricante->setVisible(ATipoRegId == QLatin1String("M") || ATipoRegId == QLatin1String("T"));
}

void TfrmPurchaseInvoicesProd::CargarUnidadesProducto(const QString& AInv, const QString& AAlt1, const QString& AAlt2)
{
    if (!AInv.isEmpty())
        lbPrecio->setText(QStringLiteral("Precio x ") + AInv + QStringLiteral(" :"));
    PurchaseLineEditorBase::CargarUnidadesProducto(AInv, AAlt1, AAlt2);
}

void TfrmPurchaseInvoicesProd::MostrarImpuestoConsumo(bool ARate, bool AAmount)
{
    cbtipoconId->setVisible(ARate);
    dbValorIco->setVisible(AAmount && !ARate);
    lbConsumo->setText(ARate || !AAmount ? QStringLiteral("Consumo (%) :") : QStringLiteral("Consumo  :"));
    lbConsumo->setVisible(ARate || AAmount);
}

void TfrmPurchaseInvoicesProd::MostrarDescuento(bool AAmount)
{
    const QString field = AAmount ? QStringLiteral("ValorDes") : QStringLiteral("Descuento");
    lbDescuento->setText(AAmount ? QStringLiteral("Descuento :") : QStringLiteral("Descuento (%) :"));
    dbDescuento->setDisplayFormat(AAmount ? QStringLiteral("#,##0.00") : QStringLiteral("#,##0.00 %"));
    if (dmLocal && dmLocal->tbRegistro->FindField(field))
        dbDescuento->setDataBinding(dsRegistro, field);
}

void TfrmPurchaseInvoicesProd::VerificarPrecioRef()
{
    const bool shown = dbPrecioCpra->Value() == 0.0 ||
                       (dbDescuento->DataField() == QLatin1String("Descuento") && dbDescuento->Value() == 100.0);
    lbPrecioRef->setVisible(shown);
    dbPrecioRef->setVisible(shown);
}

// ---------------------------------------------------------------- product and prices

void TfrmPurchaseInvoicesProd::validarProducto(const QString& AText)
{
    if (AText.isEmpty())
        return;
    TClientDataSet* prod = BuscarProducto(AText, QStringLiteral("El producto especificado no es un producto válido"));
    TClientDataSet* precios = dmLocal->tbPrecio;
    if (precios->Active() && precios->FindField(QStringLiteral("CodigoLst"))) {
        precios->SetIndexFieldNames(QStringLiteral("CodigoLst"));
        precios->First();
    }
    HabilitarDetalleProd(text(prod, "DetalleInv"), text(prod, "TipoRegId"));
    setLine(QStringLiteral("NombreProd"), text(prod, "NombreProd"));
    for (const char* f : {"DetalleInv", "TipoRegId", "UnidadInv", "UnidadAlt1", "UnidadAlt2"})
        if (prod->FindField(QLatin1String(f)))
            setLine(QLatin1String(f), text(prod, f));
    const bool costo = text(prod, "CostoProd") == QLatin1String("S");
    lbNumeroDoc->setVisible(costo);
    dbNumeroDoc->setVisible(costo);
    btDetalle->setVisible(text(prod, "ClaseProd") == QLatin1String("A"));
    setLine(QStringLiteral("ProductoId"), prod->FieldByName(QStringLiteral("ProductoId"))->Value());
    dbProductoId->setTag(text(prod, "ProductoId").toInt());
    setLine(QStringLiteral("UnidadCPra"), text(prod, "UnidadBar"));
    for (const char* f : {"PrecioCpra", "CodigoTar", "TarifaIVA", "TarifaIvaId", "TarifaCon", "CodigoTarCon", "TarifaConId",
                          "ValorIco"})
        if (prod->FindField(QLatin1String(f)))
            setLine(QLatin1String(f), prod->FieldByName(QLatin1String(f))->Value());
    const bool listas = precios->Active() && !precios->IsEmpty();
    setLine(QStringLiteral("PrecioIdVta"), listas ? precios->FieldByName(QStringLiteral("PrecioId"))->Value() : QVariant(0));
    MostrarImpuestoConsumo(text(prod, "TarifaConId").toInt() > 0, money(prod, "ValorIco") > Currency());
    Currency margen = money(prod, "Utilidad");
    if (margen == Currency())
        margen = money(prod, "UtlGrupo");
    dbUtilidad->setCurrencyValue(margen);
    FProductoCargado = true;
    // The suggested sale prices are this product's: none of the product before remain
    // when it has no price list to take them from.
    for (const char* f : {"Precio", "Precio1", "Precio2", "PrecioIVA", "PrecioIVA1", "PrecioIVA2"})
        setLine(QLatin1String(f), QVariant());
    CargarUnidadesProducto(text(prod, "UnidadInv"), text(prod, "UnidadAlt1"), text(prod, "UnidadAlt2"));
    VerificarPrecioRef();
    CargarPreciosVenta();
}

void TfrmPurchaseInvoicesProd::CargarPreciosVenta()
{
    // The computation needs the product entered in this dialog.
    if (!FProductoCargado)
        return;
    TClientDataSet* prod = dmLocal->tbProducto;
    const bool conIva = text(dmLocal->tbEmpresa, "PreciosIVA") == QLatin1String("S");
    const QString suffix = conIva ? QStringLiteral("IVA") : QString();
    CalcEdit* editors[] = {dbPrecio, dbPrecio1, dbPrecio2};
    const QString fields[] = {QStringLiteral("Precio") + suffix, QStringLiteral("Precio") + suffix + QLatin1Char('1'),
                              QStringLiteral("Precio") + suffix + QLatin1Char('2')};
    for (int i = 0; i < 3; ++i)
        if (dmLocal->tbRegistro->FindField(fields[i]) && editors[i]->DataField() != fields[i])
            editors[i]->setDataBinding(dsRegistro, fields[i]);

    purchase::SalePriceInput in;
    in.precioCpra = dbPrecioCpra->currencyValue();
    in.unidadCpra = dbUnidadCPra->editValue().toString();
    in.unidadAlt1 = text(prod, "UnidadAlt1");
    in.unidadAlt2 = text(prod, "UnidadAlt2");
    in.factorAlt1 = money(prod, "FactorAlt1");
    in.factorAlt2 = money(prod, "FactorAlt2");
    in.ivaCosto = text(dmLocal->tbEmpresa, "IVACosto") == QLatin1String("S");
    in.tarifaIva = money(dmLocal->tbRegistro, "TarifaIVA");
    in.margen = dbUtilidad->currencyValue();
    const purchase::SalePrices out = purchase::salePrices(in);
    if (out.computed) {
        setLineMoney(fields[0], out.precio);
        const QLabel* captions[] = {lbPrecio1, lbPrecio2};
        const bool shown[] = {out.alt1, out.alt2};
        const Currency prices[] = {out.precio1, out.precio2};
        const QString units[] = {in.unidadAlt1, in.unidadAlt2};
        for (int i = 0; i < 2; ++i) {
            auto* caption = const_cast<QLabel*>(captions[i]);
            caption->setText(shown[i] ? QStringLiteral("Precio x ") + units[i] + QStringLiteral(" :") : QString());
            caption->setVisible(shown[i]);
            editors[i + 1]->setVisible(shown[i]);
            if (shown[i])
                setLineMoney(fields[i + 1], prices[i]);
        }
    } else if (in.margen <= Currency()) {
        // No margin: the first price list's stored prices.
        TClientDataSet* precios = dmLocal->tbPrecio;
        if (precios->Active() && !precios->IsEmpty())
            for (const QString& f : fields)
                if (precios->FindField(f))
                    setLine(f, precios->FieldByName(f)->Value());
    }
    // A margin of 100 or more suggests nothing: the prices stay as they are.
    setLineMoney(QStringLiteral("ValorIco"), money(prod, "ValorIco").times(out.factor, Currency::Rounding::HalfEven));
}

void TfrmPurchaseInvoicesProd::validarRateList(ImageComboBox* ACombo)
{
    applyLineTaxChoice(taxLists(), ACombo, [this](const QString& field, const QVariant& value) { setLine(field, value); });
}

// ---------------------------------------------------------------- saving

void TfrmPurchaseInvoicesProd::btAceptarClick()
{
    VerificarOnExits();
    // A product, manufacturer, order or cost centre refused when typed is still shown
    // while the line keeps the ids of the one before: each is checked again, so the line
    // is never saved for another product than the one on screen.
    recheckCodeBoxes(this);
    VerificarRequerido(dbProductoId, QStringLiteral("No se ha especificado el producto Comprado"));
    if (FOperacion != rcDel) {
        // The quantity and the price as they are stored (four decimals): a fraction below
        // that is no quantity, and no negative price either.
        const Currency cantidad = dbCantidad->currencyValue();
        if (cantidad == Currency())
            RaiseException(dbCantidad, QStringLiteral("No se ha especificado la Cantidad del producto"));
        switch (pcDetalle->currentIndex()) {
        case 1:
            VerificarRequerido(dbLoteNro, QStringLiteral("No se ha especificado un número de Lote"));
            break;
        case 2:
            VerificarRequerido(dbTalla, QStringLiteral("No se ha especificado un número de Talla del producto"));
            VerificarRequerido(dbColor, QStringLiteral("No se ha especificado un color de producto"));
            break;
        case 3:
            VerificarRequerido(dbSerial, QStringLiteral("No se ha especificado un número de SERIAL para el producto"));
            break;
        default:
            break;
        }
        if (cantidad < Currency())
            RaiseException(dbCantidad, QStringLiteral("El valor especificado para cantidad no es válido"));
        if (dbPrecioCpra->currencyValue() < Currency())
            RaiseException(dbPrecioCpra, QStringLiteral("El valor de Precio Unidad especificado no es un valor válido"));
    }
    GuardarRegistro();
}

void TfrmPurchaseInvoicesProd::GuardarRegistro()
{
    EnviarRegistro();
    if (FOperacion != rcAdd) {
        CloseSaved(mrOk);
        return;
    }
    // A new line goes to the opener now; the dialog stays for the next one. The line is
    // stored: a purchase that fails to take it has its error shown, and the dialog still
    // moves on, never left on a line a second Aceptar would store twice.
    if (doCloseForm) {
        TProcFrmBase callback = doCloseForm;
        guarded([&] { callback(this, Results()); });
    }
    if (FReplicar)
        ReplicarRegistro();
    else
        CrearRegistroNuevo();
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesProd);
