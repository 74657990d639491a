// The purchase document header editor.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesEditUnt.h"

#include "accounting/common/CostCentreCheck.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/QuotedCodes.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void setFieldIf(TClientDataSet* ds, const QString& name, const QVariant& value)
{
    if (TField* f = ds->FindField(name))
        f->SetValue(value);
}

void editHeader(TClientDataSet* ds)
{
    if (ds->Active() && ds->State() == dsBrowse && !ds->IsEmpty())
        ds->Edit();
}

QString replyText(TClientDataSet& ds, const char* name)
{
    TField* f = ds.FindField(QLatin1String(name));
    return f ? f->AsString() : QString();
}

// Captions by scope: the dialog and its first tab, and the number's label.
struct ScopeTexts {
    const char* alcance;
    const char* caption;
    const char* number;
};
const ScopeTexts kScopeTexts[] = {
    {"DC", "Devolución Compra", "Devolución :"},
    {"RE", "Remisión de Entrada", "Remisión :"},
    {"DE", "Devolución Remisión de Entrada", "Devolución :"},
    {"OC", "Orden de Compra", "Orden :"},
};

} // namespace

TfrmPurchaseInvoicesEdit::TfrmPurchaseInvoicesEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPurchaseInvoicesEdit"));
    setCaption(QStringLiteral("Factura de Compra"));
    buildComponents();
}

TfrmPurchaseInvoicesEdit::~TfrmPurchaseInvoicesEdit() = default;

void TfrmPurchaseInvoicesEdit::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsFactura = new TDataSource(QStringLiteral("dsFactura"), this);
    pcFactura = new PageControl(this, QStringLiteral("pcFactura"));
    tsFactura = pcFactura->addSheet(QStringLiteral("tsFactura"), QStringLiteral(" Factura de Compra "));
    tsAdicional = pcFactura->addSheet(QStringLiteral("tsAdicional"), QStringLiteral(" Información Adicional "));

    auto* g = new QGridLayout(tsFactura);
    int row = 0;
    const auto label = [&](const char* text, QWidget* buddy, const char* name = nullptr) {
        auto* l = new QLabel(QString::fromUtf8(text), tsFactura);
        l->setBuddy(buddy);
        if (name)
            l->setObjectName(QLatin1String(name));
        g->addWidget(l, row, 0);
        return l;
    };
    const auto withName = [&](QWidget* editor, Label* name) {
        auto* h = new QHBoxLayout;
        h->addWidget(editor);
        h->addWidget(name, 1);
        g->addLayout(h, row++, 1, 1, 3);
    };

    dbTipoDocId = new LookupComboBox(tsFactura, QStringLiteral("dbTipoDocId"));
    dbTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbNombreTDoc = new Label(QString(), tsFactura, QStringLiteral("dbNombreTDoc"));
    label("&Tipo :", dbTipoDocId);
    withName(dbTipoDocId, dbNombreTDoc);

    dbDocumento = new LargeIntSpinEdit(tsFactura, QStringLiteral("dbDocumento"));
    dbDocumento->setEnabled(false);
    lbDocumento = label("&Factura :", dbDocumento, "lbDocumento");
    g->addWidget(dbDocumento, row, 1);
    dbFechaDoc = new DateEdit(tsFactura, QStringLiteral("dbFechaDoc"));
    auto* fecha = new QLabel(QStringLiteral("F&echa :"), tsFactura);
    fecha->setBuddy(dbFechaDoc);
    g->addWidget(fecha, row, 2);
    g->addWidget(dbFechaDoc, row++, 3);

    dbNumeroNit = new LookupComboBox(tsFactura, QStringLiteral("dbNumeroNit"));
    dbNumeroNit->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbNombreTerc = new Label(QString(), tsFactura, QStringLiteral("dbNombreTerc"));
    label("&Proveedor :", dbNumeroNit);
    withName(dbNumeroNit, dbNombreTerc);

    dbCodigoBod = new LookupComboBox(tsFactura, QStringLiteral("dbCodigoBod"));
    dbCodigoBod->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbNombreBod = new Label(QString(), tsFactura, QStringLiteral("dbNombreBod"));
    label("&Bodega :", dbCodigoBod);
    withName(dbCodigoBod, dbNombreBod);

    dbSoporte = new TextEdit(tsFactura, QStringLiteral("dbSoporte"));
    dbSoporte->setCharCase(TEditCharCase::ecUpperCase);
    lbSoporte = label("Factura Pro&veedor :", dbSoporte, "lbSoporte");
    g->addWidget(dbSoporte, row++, 1);

    dbSucursalId = new ImageComboBox(tsFactura, QStringLiteral("dbSucursalId"));
    label("&Sucursal :", dbSucursalId);
    g->addWidget(dbSucursalId, row++, 1, 1, 3);

    dbMonedaId = new ImageComboBox(tsFactura, QStringLiteral("dbMonedaId"));
    lbMoneda = label("&Moneda :", dbMonedaId, "lbMoneda");
    g->addWidget(dbMonedaId, row, 1);
    dbTasaCambio = new CalcEdit(tsFactura, QStringLiteral("dbTasaCambio"));
    dbTasaCambio->setDisplayFormat(QStringLiteral("0.0000"));
    lbTasaCambio = new QLabel(QStringLiteral("Tasa de &Cambio :"), tsFactura);
    lbTasaCambio->setObjectName(QStringLiteral("lbTasaCambio"));
    lbTasaCambio->setBuddy(dbTasaCambio);
    g->addWidget(lbTasaCambio, row, 2);
    g->addWidget(dbTasaCambio, row++, 3);

    dbCodigoProy = new LookupComboBox(tsFactura, QStringLiteral("dbCodigoProy"));
    dbCodigoProy->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbNombreProy = new Label(QString(), tsFactura, QStringLiteral("dbNombreProy"));
    lbCodigoProy = label("Pro&yecto :", dbCodigoProy, "lbCodigoProy");
    withName(dbCodigoProy, dbNombreProy);

    dbNacionalId = new LargeIntSpinEdit(tsFactura, QStringLiteral("dbNacionalId"));
    lbNacionalId = label("Número de Importación :", dbNacionalId, "lbNacionalId");
    g->addWidget(dbNacionalId, row++, 1);

    dbConceptoDIAN = new ImageComboBox(tsFactura, QStringLiteral("dbConceptoDIAN"));
    int concepto = 1;
    for (const char* text : {"Devolución Parcial", "Anulación Documento", "Rebaja Aplicada", "Ajuste de precio", "Otro(s)"})
        dbConceptoDIAN->Items().Add(QString::fromUtf8(text), QString::number(concepto++));
    lbConceptoDIAN = label("C&oncepto :", dbConceptoDIAN, "lbConceptoDIAN");
    g->addWidget(dbConceptoDIAN, row++, 1, 1, 3);
    g->setColumnStretch(3, 1);
    g->setRowStretch(row, 1);

    auto* extra = new QGridLayout(tsAdicional);
    dbDescripcion = new Memo(tsAdicional, QStringLiteral("dbDescripcion"));
    auto* descripcion = new QLabel(QStringLiteral("&Descripción :"), tsAdicional);
    descripcion->setBuddy(dbDescripcion);
    extra->addWidget(descripcion, 0, 0, Qt::AlignTop);
    extra->addWidget(dbDescripcion, 0, 1);
    dbFechaRec = new DateEdit(tsAdicional, QStringLiteral("dbFechaRec"));
    auto* recepcion = new QLabel(QStringLiteral("Fecha &Recepción :"), tsAdicional);
    recepcion->setBuddy(dbFechaRec);
    extra->addWidget(recepcion, 1, 0);
    extra->addWidget(dbFechaRec, 1, 1, Qt::AlignLeft);
    v->addWidget(pcFactura, 1);

    pnAnular = new QWidget(this);
    pnAnular->setObjectName(QStringLiteral("pnAnular"));
    auto* anular = new QHBoxLayout(pnAnular);
    dbCausaAnul = new Memo(pnAnular, QStringLiteral("dbCausaAnul"));
    auto* causa = new QLabel(QStringLiteral("Causal :"), pnAnular);
    causa->setBuddy(dbCausaAnul);
    anular->addWidget(causa, 0, Qt::AlignTop);
    anular->addWidget(dbCausaAnul, 1);
    pnAnular->setVisible(false);
    v->addWidget(pnAnular);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    btCancelar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(dbMonedaId, &QComboBox::currentIndexChanged, this, [this](int) { VerificarMoneda(); });
}

// ---------------------------------------------------------------- creation

void TfrmPurchaseInvoicesEdit::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el documento de compra."));
    dmLocal = new TdmPurchaseInvoices(this);
    const QString alcance = AParams.values(QStringLiteral("Alcance")).trimmed();
    if (!alcance.isEmpty())
        FAlcance = alcance;
    dmLocal->setConexion(*dm, true);
    for (ImageComboBox* combo : {dbSucursalId, dbMonedaId, dbConceptoDIAN})
        combo->setImages(dm->ilImages);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarTipoDoc(dbTipoDocId, quotedCodes({FAlcance}, CodeListShape::Quoted));
    FFindCont->BuscarTercero(dbNumeroNit, QString());
    FFindCont->BuscarBodega(dbCodigoBod);
    FFindCont->BuscarProyecto(dbCodigoProy);
    FPickLists = new PickListOpener(
        *this, {{.objectName = "dbTipoDocId", .library = "DOCUMENTTYPES.BPL", .cls = "TfrmDocumentTypesView"},
                {.objectName = "dbNumeroNit",
                 .library = "THIRDPARTYREGISTRY.BPL",
                 .cls = "TfrmThirdPartyRegistryView",
                 .extra = {QStringLiteral("TIPOTER=P")}},
                {.objectName = "dbCodigoBod", .library = "INVENTORYSETTINGS.BPL", .cls = "TfrmInventorySettingsBode"},
                {.objectName = "dbCodigoProy", .library = "COSTCENTRES.BPL", .cls = "TfrmCostCentresView"}});

    struct Finally {
        TfrmPurchaseInvoicesEdit* form;
        ~Finally()
        {
            form->dmLocal->svrCont->CloseConexion();
            form->FFindCont->setActive(true);
        }
    } finally{this};

    // Without "MOD" (asked on the module's one program code, whatever the scope) the
    // header is only shown.
    const bool permitido = dm->getPermiso(kPurchaseInvoicesBpl, QStringLiteral("MOD"));
    FPermitido = permitido;
    btAceptar->setEnabled(permitido);
    if (!permitido)
        setControlEnabled(tsFactura, false);

    FOperacion = getRecOperation(AParams);
    FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    bool ok = false;
    FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
    if (!ok)
        FDocumento = 0;
    {
        TTCPClient& cn = *dmLocal->svrCont;
        cn.PrepareMethod(QStringLiteral("getFacturaCompraParams"), QStringLiteral("TInventar"));
        cn.AddParam(QStringLiteral("Alcance"), FAlcance);
        cn.AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        cn.AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        cn.getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("result"), true);
        cn.getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        cn.getDataSet(dmLocal->tbSucursal, nullptr, QStringLiteral("Sucursal"), false);
        cn.getDataSet(dmLocal->tbMoneda, nullptr, QStringLiteral("Monedas"), false);
        cn.getDataSet(dmLocal->tbTiposDoc, nullptr, QStringLiteral("TipoDocs"), false);
    }
    // A document to change or void comes only from this reply: an empty editor would save
    // or void a document without its type or number.
    if (FOperacion != rcAdd && (!dmLocal->tbFactura->Active() || dmLocal->tbFactura->IsEmpty()))
        throw AppError(QStringLiteral("El servidor no devolvió el documento de compra."));
    // The type is chosen from the scope's types the server just sent, not typed ahead:
    // the combo leaves the binder and lists tbTiposDoc with the binder's columns.
    FFindCont->unbind(dbTipoDocId);
    auto* dsTiposDoc = new TDataSource(QStringLiteral("dsTiposDoc"), this);
    dsTiposDoc->SetDataSet(dmLocal->tbTiposDoc);
    dbTipoDocId->Properties().ListSource = dsTiposDoc;
    dbTipoDocId->Properties().KeyFieldNames = QStringLiteral("TipoDocId");
    dbTipoDocId->Properties().DropDownListStyle = lsFixedList;
    switch (FOperacion) {
    case rcAdd:
        CrearFacturaNueva();
        break;
    case rcMod:
        ModificarFactura();
        break;
    case rcAnl:
        AnularFactura();
        break;
    default:
        break;
    }
    CargarDatosForma();
    bindChecks();
}

void TfrmPurchaseInvoicesEdit::bindChecks()
{
    const struct {
        DataEditor* editor;
        const char* field;
    } bindings[] = {
        {dbTipoDocId, "TipoDocId"},   {dbNombreTDoc, "NombreTDoc"},     {dbDocumento, "Documento"},
        {dbFechaDoc, "FechaDoc"},     {dbNumeroNit, "NumeroNit"},       {dbNombreTerc, "NombreTerc"},
        {dbCodigoBod, "CodigoBod"},   {dbNombreBod, "NombreBod"},       {dbSoporte, "Soporte"},
        {dbSucursalId, "SucursalId"}, {dbMonedaId, "MonedaId"},         {dbTasaCambio, "TasaCambio"},
        {dbCodigoProy, "CodigoProy"}, {dbNombreProy, "NombreProy"},     {dbNacionalId, "NacionalId"},
        {dbConceptoDIAN, "ConceptoDIAN"}, {dbDescripcion, "Descripcion"}, {dbFechaRec, "FechaRec"},
    };
    for (const auto& b : bindings)
        if (dmLocal->tbFactura->FindField(QLatin1String(b.field)))
            b.editor->setDataBinding(dsFactura, QLatin1String(b.field));
    dsFactura->SetDataSet(dmLocal->tbFactura);

    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .record = dmLocal->tbFactura,
                           .form = this};
    CodeCheck tipo = purchase::tipoDocCheck(QStringLiteral("dbTipoDocId"), FAlcance);
    QPointer<TfrmPurchaseInvoicesEdit> self(this);
    tipo.after = [self](TClientDataSet& reply, DataEditor&) {
        if (self)
            self->dbTipoDocIdAfterCheck(reply);
    };
    bindCodeCheck(*dbTipoDocId, std::move(tipo), env);

    CodeCheck tercero{.objectName = QStringLiteral("dbNumeroNit"),
                      .cls = QStringLiteral("TInventar"),
                      .method = QStringLiteral("getTerceroXNitBod"),
                      .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("NumeroNit")}},
                      .refusals = {{.kind = CodeRefusal::NoRow, .message = AccountingTexts::TerceroNoValido}},
                      .assign = {{"TerceroId", "TerceroId"}, {"NombreTerc", "NombreTerc"}}};
    tercero.after = [self](TClientDataSet& reply, DataEditor&) {
        if (self)
            self->dbNumeroNitAfterCheck(reply);
    };
    bindCodeCheck(*dbNumeroNit, std::move(tercero), env);

    bindCodeCheck(*dbCodigoBod, purchase::bodegaCheck(QStringLiteral("dbCodigoBod")), env);

    CodeCheck proyecto = costCentreCheck(
        QStringLiteral("dbCodigoProy"), QString(),
        {.notAuxiliary = QStringLiteral("Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no "
                                        "permite captura de registros")});
    proyecto.assign = {{"ProyectoId", "ProyectoId"}, {"NombreProy", "NombreProy"}};
    bindCodeCheck(*dbCodigoProy, std::move(proyecto), env);
}

void TfrmPurchaseInvoicesEdit::CrearFacturaNueva()
{
    TClientDataSet* doc = dmLocal->tbFactura;
    if (!doc->Active())
        throw AppError(QStringLiteral("El servidor no devolvió la estructura del documento de compra."));
    QString tipo = FTipoDocId;
    TClientDataSet* tipos = dmLocal->tbTiposDoc;
    if (tipo.isEmpty() && tipos->Active() && !tipos->IsEmpty()) {
        tipos->First();
        tipo = tipos->FieldByName(QStringLiteral("TipoDocId"))->AsString();
    }
    doc->EmptyDataSet();
    doc->Append();
    setFieldIf(doc, QStringLiteral("TipoDocId"), tipo);
    setFieldIf(doc, QStringLiteral("FechaDoc"), QDateTime(Clock::instance().now().date(), QTime(0, 0)));
    TClientDataSet* suc = dmLocal->tbSucursal;
    if (suc->Active() && !suc->IsEmpty()) {
        suc->First();
        setFieldIf(doc, QStringLiteral("SucursalId"), suc->FieldByName(QStringLiteral("SucursalId"))->Value());
    }
    setFieldIf(doc, QStringLiteral("MonedaId"), empresaMoneda());
    // The session's default warehouse, when the session parameters name one.
    if (TdmBase* dm = dmData())
        for (const char* name : {"BodegaId", "CodigoBod", "NombreBod"})
            if (const QVariant v = dm->sessionValue(QLatin1String(name)); v.isValid())
                setFieldIf(doc, QLatin1String(name), v);
    setFieldIf(doc, QStringLiteral("Estado"), QStringLiteral("AC"));
    setFieldIf(doc, QStringLiteral("Alcance"), FAlcance);
    doc->Post();
    setFocusCtl(dbTipoDocId);
}

void TfrmPurchaseInvoicesEdit::ModificarFactura()
{
    for (QWidget* w : std::initializer_list<QWidget*>{dbTipoDocId, dbDocumento, dbMonedaId})
        w->setEnabled(false);
    setFocusCtl(dbNumeroNit);
}

void TfrmPurchaseInvoicesEdit::AnularFactura()
{
    pnAnular->setVisible(true);
    dbCausaAnul->setEnabled(true);
    setFocusCtl(dbCausaAnul);
}

void TfrmPurchaseInvoicesEdit::CargarDatosForma()
{
    QString caption = QStringLiteral("Factura de Compra");
    QString number = QStringLiteral("&Factura :");
    for (const ScopeTexts& t : kScopeTexts)
        if (FAlcance == QLatin1String(t.alcance)) {
            caption = QString::fromUtf8(t.caption);
            number = QString::fromUtf8(t.number);
        }
    setCaption(caption);
    tsFactura->setCaption(QLatin1Char(' ') + caption + QLatin1Char(' '));
    lbDocumento->setText(number);
    const bool devolucion = FAlcance == QLatin1String("DC");
    lbConceptoDIAN->setVisible(devolucion);
    dbConceptoDIAN->setVisible(devolucion);
    if (FOperacion == rcAnl) {
        setCaption(QStringLiteral("Anular ") + caption + QLatin1Char('?'));
        setControlEnabled(tsFactura, false);
    }

    FormHelpers::fillImageCombo(dbSucursalId, dmLocal->tbSucursal, QStringLiteral("NombreSuc"), QStringLiteral("SucursalId"));
    FormHelpers::fillImageCombo(dbMonedaId, dmLocal->tbMoneda, QStringLiteral("NombreMon"), QStringLiteral("MonedaId"));
    VerificarTipo();
    VerificarMoneda();
    // A closed or voided document can be neither modified nor voided.
    if (header(QStringLiteral("Estado")) != QLatin1String("AC")) {
        setControlEnabled(tsFactura, false);
        dbCausaAnul->setEnabled(false);
        btAceptar->setEnabled(false);
    }
}

void TfrmPurchaseInvoicesEdit::VerificarTipo()
{
    const bool soporte = header(QStringLiteral("IndSoporte")) == QLatin1String("S");
    lbSoporte->setVisible(soporte);
    dbSoporte->setVisible(soporte);
    const bool proyecto = header(QStringLiteral("NivelProy")).toInt() == 2;
    for (QWidget* w : std::initializer_list<QWidget*>{lbCodigoProy, dbCodigoProy, dbNombreProy})
        w->setVisible(proyecto);
    const bool importacion = header(QStringLiteral("TipoFactId")).toInt() == 3;
    lbNacionalId->setVisible(importacion);
    dbNacionalId->setVisible(importacion);
    // A type that fixes the currency locks it; without "MOD" it stays off with its tab.
    if (FOperacion != rcMod || !dbMonedaId->isEnabled()) {
        const bool libre = header(QStringLiteral("MonedaId")) != header(QStringLiteral("MonedaTDoc"));
        const bool editable =
            FPermitido && libre && FOperacion != rcAnl && header(QStringLiteral("Estado")) == QLatin1String("AC");
        lbMoneda->setEnabled(editable);
        dbMonedaId->setEnabled(editable);
    }
}

void TfrmPurchaseInvoicesEdit::VerificarMoneda()
{
    const QString moneda = dbMonedaId->editValue().toString();
    const bool foreign = !moneda.isEmpty() && moneda != empresaMoneda();
    lbTasaCambio->setVisible(foreign);
    dbTasaCambio->setVisible(foreign);
}

QString TfrmPurchaseInvoicesEdit::header(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbFactura, AField);
}

QString TfrmPurchaseInvoicesEdit::empresaMoneda() const
{
    return FormHelpers::fieldText(dmLocal->tbEmpresa, QStringLiteral("MonedaId"));
}

// ---------------------------------------------------------------- validations

void TfrmPurchaseInvoicesEdit::dbTipoDocIdAfterCheck(TClientDataSet& ATipo)
{
    TClientDataSet* doc = dmLocal->tbFactura;
    editHeader(doc);
    dbDocumento->setEnabled(replyText(ATipo, "Numeracion") == QLatin1String("M"));
    setFieldIf(doc, QStringLiteral("NombreTDoc"), replyText(ATipo, "NombreTDoc"));
    setFieldIf(doc, QStringLiteral("MonedaTDoc"), replyText(ATipo, "MonedaId"));
    setFieldIf(doc, QStringLiteral("TipoFactId"), replyText(ATipo, "TipoFactId").toInt());
    setFieldIf(doc, QStringLiteral("NivelProy"), replyText(ATipo, "NivelProy").toInt());
    setFieldIf(doc, QStringLiteral("IndSoporte"), replyText(ATipo, "IndSoporte"));
    if (!replyText(ATipo, "MonedaId").isEmpty())
        setFieldIf(doc, QStringLiteral("MonedaId"), replyText(ATipo, "MonedaId"));
    if (header(QStringLiteral("BodegaId")).toLongLong() == 0)
        for (const char* name : {"BodegaId", "CodigoBod", "NombreBod"})
            if (ATipo.FindField(QLatin1String(name)))
                setFieldIf(doc, QLatin1String(name), ATipo.FieldByName(QLatin1String(name))->Value());
    VerificarTipo();
    VerificarMoneda();
    if (!QApplication::focusWidget())
        SetFocusControl(dbNumeroNit);
}

void TfrmPurchaseInvoicesEdit::dbNumeroNitAfterCheck(TClientDataSet& ATercero)
{
    // The supplier's warehouse only for a document that has none yet.
    if (header(QStringLiteral("BodegaId")).toLongLong() != 0 || replyText(ATercero, "BodegaId").toLongLong() <= 0)
        return;
    TClientDataSet* doc = dmLocal->tbFactura;
    editHeader(doc);
    for (const char* name : {"BodegaId", "CodigoBod", "NombreBod"})
        setFieldIf(doc, QLatin1String(name), ATercero.FieldByName(QLatin1String(name))->Value());
}

// ---------------------------------------------------------------- accept

void TfrmPurchaseInvoicesEdit::btAceptarClick()
{
    if (FOperacion == rcAnl)
        GuardarAnulacion();
    else
        GuardarFactura();
}

void TfrmPurchaseInvoicesEdit::GuardarFactura()
{
    VerificarOnExits();
    // A type, supplier, warehouse or cost centre refused when typed is still shown while
    // the record keeps the ids checked before it: each is checked again, so the header
    // is never saved for another party or warehouse than the one on screen.
    recheckCodeBoxes(this);
    VerificarRequerido(dbTipoDocId, QStringLiteral("No se ha especificado el tipo de Documento para la factura de Compra"));
    if (dbDocumento->isEnabled() && header(QStringLiteral("Documento")).toLongLong() <= 0)
        RaiseException(dbDocumento, QStringLiteral("No se ha especificado el número de Documento para la factura de Compra"));
    VerificarRequerido(dbNumeroNit, QStringLiteral("No se ha especificado el Proveedor para la factura de Compra"));
    if (!dbSoporte->isHidden())
        VerificarRequerido(dbSoporte, QStringLiteral("No se ha especificado el número de Factura del Proveedor"));
    // A rate below zero converts nothing the document can mean: refused like a missing one.
    if (!dbTasaCambio->isHidden() && dbTasaCambio->currencyValue() <= Currency())
        RaiseException(dbTasaCambio, QStringLiteral("No se ha especificado la Tasa de Cambio para la factura de Compra"));
    VerificarRequerido(dbCodigoBod, QStringLiteral("No se ha especificado la bodega en la cual recibir los productos comprados"));
    if (FAlcance == QLatin1String("DC") && header(QStringLiteral("ConceptoDIAN")).trimmed().isEmpty())
        RaiseException(dbConceptoDIAN, QStringLiteral("No se ha especificado el Concepto"));
    TClientDataSet* doc = dmLocal->tbFactura;
    if (doc->State() != dsBrowse)
        doc->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarCompra"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Registro"), doc);
        call->AddParam(QStringLiteral("Operacion"), int64_t(FOperacion));
        // The saved header only from this reply: the scratch table holds the supplier,
        // warehouse or type checked last, never a document to hand back.
        takeReplyTable(call.client(), dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), QString::number(int(FOperacion)));
    CloseSaved(mrOk);
}

void TfrmPurchaseInvoicesEdit::GuardarAnulacion()
{
    VerificarOnExits();
    VerificarRequerido(dbCausaAnul, QStringLiteral("No se ha especificado la Causa de la Anulación"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AnularCompra"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), header(QStringLiteral("TipoDocId")));
        call->AddParam(QStringLiteral("Documento"), int64_t(header(QStringLiteral("Documento")).toLongLong()));
        call->AddParam(QStringLiteral("CausaAnul"), dbCausaAnul->Text());
        takeReplyTable(call.client(), dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesEdit);
