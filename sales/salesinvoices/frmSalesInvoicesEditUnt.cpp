#include "sales/salesinvoices/frmSalesInvoicesEditUnt.h"

#include "accounting/common/CostCentreCheck.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/SystemInfo.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "sales/common/CorrectedInvoice.h"
#include "sales/common/ProgramCodes.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kNoValido = QStringLiteral("El Número de Identificación especificado no es válido");

// Captions and labels of each scope.
struct ScopeTexts {
    const char* scope;
    const char* caption;
    const char* numero;
    const char* soporte;
    bool concepts;
};
const ScopeTexts kScopeTexts[] = {
    {"FV", "Factura de Venta", "Factu&ra :", "&Soporte :", false},
    {"DV", "Devolución Venta", "Devolución :", "&Factura :", true},
    {"ND", "Nota Débito", "Nota Débito :", "&Factura :", true},
    {"PF", "Cotización", "Cotización :", "&Factura :", false},
};

const ScopeTexts& textsOf(const QString& AAlcance)
{
    for (const ScopeTexts& t : kScopeTexts)
        if (AAlcance == QLatin1String(t.scope))
            return t;
    return kScopeTexts[0];
}

// The tax authority's correction concepts of credit and debit notes.
const ValueList kConceptosDV{{"1", "Devolución parcial de los bienes / servicios"},
                             {"2", "Anulación de factura electrónica"},
                             {"3", "Rebaja o descuento parcial o total"},
                             {"4", "Ajuste de precio"},
                             {"5", "Descuento comercial por pronto pago"},
                             {"6", "Descuento comercial por volumen de ventas"}};
const ValueList kConceptosND{{"1", "Intereses"}, {"2", "Gastos por cobrar"}, {"3", "Cambio del valor"}, {"4", "Otro"}};

FieldSpec lookup(const char* AField, const char* ALabel, const char* ALookup, const char* ANameField,
                 const char* ATipoTerc = nullptr, const char* ASheet = "")
{
    FieldSpec f{.field = QLatin1String(AField),
                .label = QString::fromUtf8(ALabel),
                .kind = EditorKind::Lookup,
                .lookup = QLatin1String(ALookup),
                .nameField = QLatin1String(ANameField),
                .upperCase = true,
                .sheet = QLatin1String(ASheet)};
    if (ATipoTerc)
        f.lookupParams = {{"TipoTerc", constant(ATipoTerc)}};
    return f;
}

CodeCheck thirdParty(const char* AObjectName, const char* AIdField, const char* ANameField)
{
    CodeCheck c = thirdPartyCheck(QLatin1String(AObjectName), kNoValido);
    c.preClear = {QLatin1String(AIdField), QLatin1String(ANameField)};
    c.clearWhenEmpty = true;
    c.clearToZero = false;
    c.assign = {{QLatin1String(AIdField), QStringLiteral("TerceroId")}, {QLatin1String(ANameField), QStringLiteral("NombreTerc")}};
    return c;
}

PickBinding terceros(const char* AObjectName, const char* ATipo)
{
    return {.objectName = QLatin1String(AObjectName),
            .library = QStringLiteral("THIRDPARTYREGISTRY.BPL"),
            .cls = QStringLiteral("TfrmThirdPartyRegistryView"),
            .extra = {QStringLiteral("TIPOTER=") + QLatin1String(ATipo)}};
}

CodeCheck bodegaCheck()
{
    return {.objectName = "dbCodigoBod",
            .cls = "TInventar",
            .method = "getBodegaXCod",
            .params = {{.src = CodeCheckParam::Text, .name = "CodigoBod"}},
            .preClear = {"BodegaId", "NombreBod"},
            .clearWhenEmpty = true,
            .refusals = {{.kind = CodeRefusal::NoRow, .message = "La bodega especificada no es una bodega válida"}},
            .assign = {{"BodegaId", "BodegaId"}, {"NombreBod", "NombreBod"}}};
}

CodeCheck proyectoCheck()
{
    CodeCheck c = costCentreCheck(
        QStringLiteral("dbCodigoProy"), QString(),
        {.notAuxiliary = QStringLiteral(
             "Solo se permite movimientos con proyectos Auxiliares.El proyecto especificado no permite captura de registros")});
    c.preClear = {QStringLiteral("ProyectoId"), QStringLiteral("NombreProy")};
    c.clearWhenEmpty = true;
    c.assign = {{QStringLiteral("ProyectoId"), QStringLiteral("ProyectoId")}, {QStringLiteral("NombreProy"), QStringLiteral("NombreProy")}};
    return c;
}

const CatalogEditorSpec kEdit{
    .formClass = "TfrmSalesInvoicesEdit",
    .caption = "Factura de Venta",
    .page = " Factura de Venta ",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmSalesInvoices(o); },
    .keys = {{"Alcance", EditorKey::Str}, {"OrigenId", EditorKey::Str}, {"TipoDocId", EditorKey::Str},
             {"Documento", EditorKey::Str}, {"Estado", EditorKey::Str}},
    .load = {.method = "getFacturaVentaSucMon",
             .params = {ctx("Alcance"), ctx("TipoDocId"), ctx("Documento")},
             .target = "tbFactura",
             .sides = {{"Empresa", "tbEmpresa"}, {"Monedas", "tbMonedas"}, {"Sucursal", "tbSucursal"}, {"TipoDocs", "tbTiposDoc"}},
             .cls = "TInventar"},
    .fields = {{.field = "SucursalId", .label = "Sucursal :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbSucursal", .descFields = {"NombreSuc"}, .valueField = "SucursalId"}},
               {.field = "TipoDocId", .label = "Factu&ra :", .kind = EditorKind::Lookup, .nameField = "NombreTDoc",
                .upperCase = true},
               // The number stands beside its type, under the type's caption.
               {.field = "Documento", .kind = EditorKind::Spin, .maxValue = 2147483647, .beside = true},
               {.field = "Soporte", .label = "&Soporte :", .kind = EditorKind::Upper},
               {.field = "ConceptoDIAN", .label = "Concepto :", .kind = EditorKind::ImageCombo},
               lookup("NumeroNit", "&Cliente :", "BuscarTercero", "NombreTerc", ""),
               {.field = "Direccion", .kind = EditorKind::Display},
               {.field = "MonedaId", .label = "&Moneda :", .kind = EditorKind::ImageCombo,
                .source = {.dataset = "tbMonedas", .descFields = {"NombreMon"}, .valueField = "MonedaId"}},
               {.field = "TasaCambio", .label = "Tasa Cambio :", .kind = EditorKind::Calc, .format = "0.0000"},
               lookup("NitAgente", "&Vendedor :", "BuscarTercero", "NombreAgen", "V"),
               lookup("CodigoBod", "&Bodega :", "BuscarBodega", "NombreBod"),
               lookup("CodigoProy", "C. &Costo :", "BuscarProyecto", "NombreProy"),
               {.field = "FechaDoc", .label = "&Fecha :", .kind = EditorKind::Date},
               {.field = "OrdenCpra", .label = "&Orden Compra :", .sheet = "tsAdicional"},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo, .sheet = "tsAdicional"},
               {.field = "FormatoId", .label = "&Formato :", .kind = EditorKind::ImageCombo,
                .items = {{"ES", "Español"}, {"EN", "Ingles"}}, .sheet = "tsAdicional"},
               lookup("NitTransportador", "&Transportador :", "BuscarTercero", "NomTransportador", "T", "tsAdicional")},
    .sheets = {{.objectName = "tsAdicional", .caption = "Información Adicional"}},
    .checks = {thirdParty("dbNitAgente", "AgenteId", "NombreAgen"),
               thirdParty("dbNitTransportador", "TransporteId", "NomTransportador"), bodegaCheck(), proyectoCheck()},
    .picks = {terceros("dbNumeroNit", "C"), terceros("dbNitAgente", "V"), terceros("dbNitTransportador", "T"),
              {.objectName = "dbCodigoBod", .library = "INVENTORYSETTINGS.BPL", .cls = "TfrmInventorySettingsBode"},
              {.objectName = "dbCodigoProy", .library = "COSTCENTRES.BPL", .cls = "TfrmCostCentresView"}},
    .saveMethod = "ActualizarFactura",
    .saveClass = "TInventar",
    .resultName = "Factura",
};

QString fieldText(TClientDataSet& ds, const QString& name)
{
    TField* f = ds.Active() && !ds.IsEmpty() ? ds.FindField(name) : nullptr;
    return f ? f->AsString() : QString();
}

void setField(TClientDataSet& ds, const QString& name, const QVariant& value)
{
    if (TField* f = ds.FindField(name))
        f->SetValue(value);
}

void edit(TClientDataSet& ds)
{
    if (ds.State() != dsEdit && ds.State() != dsInsert)
        ds.Edit();
}

} // namespace

TfrmSalesInvoicesEdit::TfrmSalesInvoicesEdit(QObject* AOwner) : CatalogEditorForm(kEdit, AOwner) {}

TfrmSalesInvoicesEdit::~TfrmSalesInvoicesEdit()
{
    if (auto* combo = qobject_cast<LookupComboBox*>(control(QStringLiteral("dbTipoDocId"))))
        combo->Properties().ListSource = nullptr;
}

QString TfrmSalesInvoicesEdit::scopeCaption() const
{
    return QString::fromUtf8(textsOf(FAlcance).caption);
}

TClientDataSet& TfrmSalesInvoicesEdit::factura()
{
    return *tbRegistro();
}

void TfrmSalesInvoicesEdit::doCreateForm(StringList& AParams)
{
    // A document not named is a new one: no type, number 0; a scope not given is the invoices'.
    FAlcance = AParams.values(QStringLiteral("Alcance")).trimmed().toUpper();
    if (FAlcance.isEmpty())
        FAlcance = QStringLiteral("FV");
    AParams.setValue(QStringLiteral("Alcance"), FAlcance);
    bool ok = false;
    const qint64 documento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong(&ok);
    AParams.setValue(QStringLiteral("Documento"), QString::number(ok ? documento : 0));
    FOrigenId = AParams.values(QStringLiteral("OrigenId")).trimmed().toUpper();
    FEstadoDoc = AParams.values(QStringLiteral("Estado")).trimmed();
    CatalogEditorForm::doCreateForm(AParams);
}

void TfrmSalesInvoicesEdit::afterBuild()
{
    // The annulment's reason, below the capture page.
    pnAnular = new QGroupBox(this);
    pnAnular->setObjectName(QStringLiteral("pnAnular"));
    auto* grid = new QGridLayout(pnAnular);
    auto* label = new QLabel(QStringLiteral("Causal :"), pnAnular);
    mmCausaAnul = new Memo(pnAnular, QStringLiteral("mmCausaAnul"));
    label->setBuddy(mmCausaAnul);
    grid->addWidget(label, 0, 0);
    grid->addWidget(mmCausaAnul, 0, 1);
    static_cast<QVBoxLayout*>(layout())->insertWidget(1, pnAnular);
    pnAnular->hide();

    // The corrected invoice's CUFE and period, beside the support.
    btCufe = new QPushButton(QStringLiteral("..."), tsCaptura());
    btCufe->setObjectName(QStringLiteral("btCufe"));
    btCufe->setToolTip(QStringLiteral("Revisar CUFE Factura y Periodo afectado"));
    btCufe->setMaximumWidth(28);
    if (auto* g = qobject_cast<QGridLayout*>(tsCaptura()->layout())) {
        int row = 0, column = 0, rs = 0, cs = 0;
        g->getItemPosition(g->indexOf(control(QStringLiteral("dbSoporte"))), &row, &column, &rs, &cs);
        g->addWidget(btCufe, row, 2, Qt::AlignLeft);
    }
    connect(btCufe, &QPushButton::clicked, this, guardedSlot([this](bool) { openCufe(); }));

    // The concepts of the scope's corrections.
    if (auto* concepto = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbConceptoDIAN")))) {
        const ValueList& items = FAlcance == QLatin1String("DV") ? kConceptosDV : kConceptosND;
        if (textsOf(FAlcance).concepts)
            for (const ValueItem& it : items)
                concepto->Items().Add(it.description, it.value);
        concepto->OnChange = [this] { currencyRule(); };
    }
    if (auto* moneda = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbMonedaId"))))
        moneda->OnChange = [this] { currencyRule(); };

    // The document type lists the scope's types the header came with.
    dsTiposDoc = new TDataSource(QStringLiteral("dsTiposDoc"), this);
    if (auto* tipo = qobject_cast<LookupComboBox*>(control(QStringLiteral("dbTipoDocId")))) {
        LookupComboProperties& p = tipo->Properties();
        p.ListSource = dsTiposDoc;
        p.ListColumns.clear();
        p.addListColumn(QStringLiteral("NombreTDoc"), QStringLiteral("Tipo Documento"), 280);
        p.addListColumn(QStringLiteral("TipoDocId"), QStringLiteral("T.D."), 60);
        p.KeyFieldNames = QStringLiteral("TipoDocId");
        p.ListFieldIndex = 1;
    }
    bindValidations();
}

void TfrmSalesInvoicesEdit::bindValidations()
{
    const CodeCheckEnv env = codeCheckEnv();
    // The document type: of the form's scope; it decides the number, the support, the
    // warehouse, the currency and the cost centre.
    CodeCheck tipo = documentTypeCheck(
        QStringLiteral("dbTipoDocId"),
        {.notFound = QStringLiteral("El tipo de documento especificado no es válido"),
         .scopes = {FAlcance},
         .wrongScope = QStringLiteral("El tipo de documento especificado no corresponde a ") + scopeCaption()});
    tipo.assign = {{QStringLiteral("NombreTDoc"), QStringLiteral("NombreTDoc")}, {QStringLiteral("NivelProy"), QStringLiteral("NivelProy")}};
    tipo.after = [this](TClientDataSet& reply, DataEditor&) { validateTipoDoc(reply); };
    bindCodeCheck(*editor(QStringLiteral("dbTipoDocId")), tipo, env);

    for (const auto& [name, check] :
         {std::pair<QString, std::function<QString(const QString&)>>{QStringLiteral("dbNumeroNit"),
                                                                     [this](const QString& t) { return validateCliente(t); }},
          std::pair<QString, std::function<QString(const QString&)>>{QStringLiteral("dbSoporte"),
                                                                     [this](const QString& t) { return validateSoporte(t); }}}) {
        DataEditor* ed = editor(name);
        ed->OnValidate = [check](QVariant& AValue, QString& AErrorText, bool& AError) {
            try {
                AErrorText = check(AValue.toString().trimmed());
            } catch (const std::exception& e) {
                AErrorText = QString::fromUtf8(e.what());
            }
            AError = !AErrorText.isEmpty();
        };
        markCodeBox(*ed);
    }
}

void TfrmSalesInvoicesEdit::validateTipoDoc(TClientDataSet& AReply)
{
    TClientDataSet& rec = factura();
    edit(rec);
    const bool manual = fieldText(AReply, QStringLiteral("Numeracion")) == QLatin1String("M");
    setField(rec, QStringLiteral("Numeracion"), fieldText(AReply, QStringLiteral("Numeracion")));
    setField(rec, QStringLiteral("IndSoporte"), fieldText(AReply, QStringLiteral("IndSoporte")));
    if (FAlcance == QLatin1String("FV"))
        setShown(QStringLiteral("Soporte"), fieldText(AReply, QStringLiteral("IndSoporte")) == QLatin1String("S"));
    control(QStringLiteral("dbDocumento"))->setEnabled(manual);
    if (!manual)
        setField(rec, QStringLiteral("Documento"), 0);
    if (fieldText(rec, QStringLiteral("BodegaId")).toLongLong() == 0)
        for (const char* name : {"BodegaId", "CodigoBod", "NombreBod"})
            if (TField* from = AReply.FindField(QLatin1String(name)))
                setField(rec, QLatin1String(name), from->Value());
    const QString moneda = fieldText(AReply, QStringLiteral("MonedaId"));
    QWidget* monedas = control(QStringLiteral("dbMonedaId"));
    monedas->setEnabled(moneda.isEmpty());
    if (!moneda.isEmpty()) {
        setField(rec, QStringLiteral("TasaCambio"), 1);
        setField(rec, QStringLiteral("MonedaId"), moneda);
    } else {
        setField(rec, QStringLiteral("MonedaId"), companyCurrency());
    }
    costCentreRule();
    currencyRule();
}

QString TfrmSalesInvoicesEdit::validateCliente(const QString& AText)
{
    if (AText.isEmpty())
        return {};
    TClientDataSet& rec = factura();
    TClientDataSet* reply = tbTrabajo();
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getTerceroXNitBod"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("NumeroNit"), AText);
        // Only this number's customer: never the one an earlier number or invoice found.
        takeReplyTable(call.client(), reply);
    }
    edit(rec);
    if (!reply->Active() || reply->IsEmpty()) {
        // At the point of sale a customer may be sold to before being registered.
        if (FOrigenId != QLatin1String("POS"))
            return kNoValido;
        for (const char* name : {"NombreTerc", "Direccion", "Telefono", "EMail"})
            setField(rec, QLatin1String(name), QString());
        setField(rec, QStringLiteral("CiudadId"), 0);
        return {};
    }
    for (const char* name : {"TerceroId", "NombreTerc", "Direccion", "CiudadId", "Telefono", "EMail"})
        if (reply->FindField(QLatin1String(name)))
            setField(rec, QLatin1String(name), reply->FieldByName(QLatin1String(name))->Value());
    if (fieldText(rec, QStringLiteral("BodegaId")).toLongLong() == 0 && fieldText(*reply, QStringLiteral("BodegaId")).toLongLong() > 0)
        for (const char* name : {"BodegaId", "CodigoBod", "NombreBod"})
            setField(rec, QLatin1String(name), reply->FieldByName(QLatin1String(name))->Value());
    if (reply->FindField(QStringLiteral("AgenteId")) && fieldText(rec, QStringLiteral("AgenteId")).toLongLong() == 0) {
        setField(rec, QStringLiteral("AgenteId"), reply->FieldByName(QStringLiteral("AgenteId"))->Value());
        setField(rec, QStringLiteral("NitAgente"), fieldText(*reply, QStringLiteral("NumeroNitAg")));
        setField(rec, QStringLiteral("NombreAgen"), fieldText(*reply, QStringLiteral("NombreTercAg")));
    }
    return {};
}

QString TfrmSalesInvoicesEdit::validateSoporte(const QString& AText)
{
    // An invoice's support is free text.
    if (FAlcance == QLatin1String("FV"))
        return {};
    // The CUFE dialog takes the focus from the box, which would check it (and ask) again.
    if (FSoporteEnCurso)
        return {};
    FSoporteEnCurso = true;
    const FormHelpers::ScopeExit done([this] { FSoporteEnCurso = false; });
    TClientDataSet& rec = factura();
    edit(rec);
    setField(rec, QStringLiteral("TipoDocAn"), QString());
    setField(rec, QStringLiteral("DocumentoAn"), 0);
    if (AText.isEmpty())
        return {};
    const DocKey ref = DocKey::parseTypeAndNumber(AText);
    TClientDataSet* reply = tbTrabajo();
    {
        TTCPClientCall call(svrCont(), QStringLiteral("getFacturaVenta"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), ref.tipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(ref.documento));
        // Only this invoice: never the one an earlier support or customer number found.
        takeReplyTable(call.client(), reply);
    }
    edit(rec);
    if (ref.documento > 0) {
        setField(rec, QStringLiteral("TipoDocAn"), ref.tipoDocId);
        setField(rec, QStringLiteral("DocumentoAn"), ref.documento);
    }
    if (reply->Active() && !reply->IsEmpty()) {
        if (fieldText(*reply, QStringLiteral("Estado")) != QLatin1String("CE"))
            return QStringLiteral("La Factura de Venta especificada no esta Cerrada");
        for (const char* name : {"TerceroId", "NumeroNit", "NombreTerc", "Direccion", "AgenteId", "NitAgente", "NombreAgen"})
            if (reply->FindField(QLatin1String(name)))
                setField(rec, QLatin1String(name), reply->FieldByName(QLatin1String(name))->Value());
        setField(rec, QStringLiteral("FechaIniOt"), QVariant());
        setField(rec, QStringLiteral("FechaFinOt"), QVariant());
        return {};
    }
    // An invoice outside the system: its CUFE and period are asked.
    if (ref.documento > 0)
        openCufe();
    return {};
}

void TfrmSalesInvoicesEdit::openCufe()
{
    TClientDataSet& rec = factura();
    invoicing::openCufeDialog(*this, rec, fieldText(rec, QStringLiteral("Soporte")), {});
}

QString TfrmSalesInvoicesEdit::companyCurrency()
{
    TClientDataSet* empresa = dataset(QStringLiteral("tbEmpresa"));
    return empresa ? fieldText(*empresa, QStringLiteral("MonedaId")) : QString();
}

void TfrmSalesInvoicesEdit::onNewRecord(TClientDataSet& rec)
{
    setField(rec, QStringLiteral("FechaDoc"), naive::today());
    setField(rec, QStringLiteral("Estado"), QStringLiteral("AC"));
    TClientDataSet* sucursales = dataset(QStringLiteral("tbSucursal"));
    if (fieldText(rec, QStringLiteral("SucursalId")).toInt() == 0 && sucursales && sucursales->Active() && !sucursales->IsEmpty()) {
        sucursales->First();
        setField(rec, QStringLiteral("SucursalId"), sucursales->FieldByName(QStringLiteral("SucursalId"))->Value());
    }
    if (fieldText(rec, QStringLiteral("MonedaId")).isEmpty())
        setField(rec, QStringLiteral("MonedaId"), companyCurrency());
    setField(rec, QStringLiteral("PuestoPC"), SystemInfo::computerName());
    if (TdmBase* dm = dmData())
        for (const char* name : {"BodegaId", "CodigoBod", "NombreBod"})
            setField(rec, QLatin1String(name), dm->workPlaceValue(QLatin1String(name)));
}

void TfrmSalesInvoicesEdit::setShown(const QString& AField, bool AShown)
{
    for (const QString& name : {QStringLiteral("lb") + AField, QStringLiteral("db") + AField})
        if (QWidget* w = findChild<QWidget*>(name))
            w->setVisible(AShown);
}

void TfrmSalesInvoicesEdit::afterLoad()
{
    CatalogEditorForm::afterLoad();
    TClientDataSet& rec = factura();
    if (TClientDataSet* tipos = dataset(QStringLiteral("tbTiposDoc")))
        dsTiposDoc->SetDataSet(tipos);
    // The branch is chosen only among several.
    if (auto* sucursal = qobject_cast<ImageComboBox*>(control(QStringLiteral("dbSucursalId"))))
        sucursal->setEnabled(sucursal->Items().Count() > 1);
    control(QStringLiteral("dbDocumento"))->setEnabled(fieldText(rec, QStringLiteral("Numeracion")) == QLatin1String("M"));

    TdmBase* dm = dmData();
    const bool mod = dm && invoicing::salesRule(FOrigenId, QStringLiteral("MOD")).granted(*dm);
    const bool fec = dm && invoicing::salesRule(FOrigenId, QStringLiteral("FEC")).granted(*dm);
    btAceptar()->setEnabled(mod);
    control(QStringLiteral("dbFechaDoc"))->setEnabled(fec);

    switch (FOperacion()) {
    case rcAdd:
        setFocusCtl(control(QStringLiteral("dbTipoDocId")));
        break;
    case rcMod:
        for (const char* name : {"dbTipoDocId", "dbDocumento", "dbMonedaId"})
            control(QLatin1String(name))->setEnabled(false);
        setFocusCtl(control(QStringLiteral("dbNumeroNit")));
        break;
    case rcAnl:
        // Accept voids the document; the capture is read only.
        disconnect(btAceptar(), &QPushButton::clicked, this, nullptr);
        connect(btAceptar(), &QPushButton::clicked, this, guardedSlot([this](bool) { anular(); }));
        pcCaptura()->setEnabled(false);
        pnAnular->show();
        setFocusCtl(mmCausaAnul);
        break;
    default:
        break;
    }
    applyScope();
    if (FOperacion() == rcAnl)
        setCaption(QStringLiteral("Anular ") + scopeCaption() + QStringLiteral("?"));
    // A document no longer open is shown, not changed (a void still goes through).
    if (FOperacion() != rcAnl && fieldText(rec, QStringLiteral("Estado")) != QLatin1String("AC"))
        btAceptar()->setEnabled(false);
    if (FOperacion() != rcAnl && !btAceptar()->isEnabled())
        pcCaptura()->setEnabled(false);
}

void TfrmSalesInvoicesEdit::applyScope()
{
    const ScopeTexts& t = textsOf(FAlcance);
    setCaption(scopeCaption());
    tsCaptura()->setCaption(QLatin1Char(' ') + scopeCaption() + QLatin1Char(' '));
    if (auto* l = findChild<QLabel*>(QStringLiteral("lbTipoDocId")))
        l->setText(QString::fromUtf8(t.numero));
    if (auto* l = findChild<QLabel*>(QStringLiteral("lbSoporte")))
        l->setText(QString::fromUtf8(t.soporte));
    setShown(QStringLiteral("ConceptoDIAN"), t.concepts);
    btCufe->setVisible(t.concepts);
    setShown(QStringLiteral("Soporte"), t.concepts || fieldText(factura(), QStringLiteral("IndSoporte")) == QLatin1String("S"));
    costCentreRule();
    currencyRule();
}

void TfrmSalesInvoicesEdit::costCentreRule()
{
    const bool shown = fieldText(factura(), QStringLiteral("NivelProy")).toInt() == 2;
    setShown(QStringLiteral("CodigoProy"), shown);
    setShown(QStringLiteral("NombreProy"), shown);
}

void TfrmSalesInvoicesEdit::currencyRule()
{
    const QString moneda = fieldText(factura(), QStringLiteral("MonedaId"));
    if (moneda.isEmpty())
        return;
    setShown(QStringLiteral("TasaCambio"), moneda != companyCurrency());
}

void TfrmSalesInvoicesEdit::extraChecks()
{
    TClientDataSet& rec = factura();
    const auto shown = [this](const char* AName) {
        QWidget* w = control(QLatin1String(AName));
        return w && !w->isHidden();
    };
    if (fieldText(rec, QStringLiteral("TipoDocId")).trimmed().isEmpty())
        RaiseException(control(QStringLiteral("dbTipoDocId")), QStringLiteral("No se ha especificado el Tipo de Documento"));
    if (control(QStringLiteral("dbDocumento"))->isEnabled() && fieldText(rec, QStringLiteral("Documento")).toLongLong() <= 0)
        RaiseException(control(QStringLiteral("dbDocumento")), QStringLiteral("No se ha especificado el número de documento"));
    if (fieldText(rec, QStringLiteral("NumeroNit")).trimmed().isEmpty())
        RaiseException(control(QStringLiteral("dbNumeroNit")), QStringLiteral("No se ha especificado la Identificación del Cliente"));
    // A rate below zero converts nothing the document can mean: refused like a missing one.
    if (shown("dbTasaCambio") && FormHelpers::fieldMoney(&rec, QStringLiteral("TasaCambio")) <= Currency())
        RaiseException(control(QStringLiteral("dbTasaCambio")), QStringLiteral("No se ha especificado la Tasa de Cambio para el documento"));
    if (fieldText(rec, QStringLiteral("CodigoBod")).trimmed().isEmpty())
        RaiseException(control(QStringLiteral("dbCodigoBod")), QStringLiteral("No se ha especificado una Bodega para el documento"));
    if (shown("dbCodigoProy") && fieldText(rec, QStringLiteral("CodigoProy")).trimmed().isEmpty())
        RaiseException(control(QStringLiteral("dbCodigoProy")), QStringLiteral("No se ha especificado el Centro de Costo"));
    if (FAlcance == QLatin1String("DV") || FAlcance == QLatin1String("ND")) {
        if (fieldText(rec, QStringLiteral("ConceptoDIAN")).trimmed().isEmpty())
            RaiseException(control(QStringLiteral("dbConceptoDIAN")), QStringLiteral("No se ha especificado el Concepto"));
        TField* inicio = rec.FindField(QStringLiteral("FechaIniOt"));
        const bool periodo = inicio && !inicio->IsNull() && naive::toSerial(inicio->AsDateTime()) > 0;
        if (fieldText(rec, QStringLiteral("Soporte")).trimmed().isEmpty() && !periodo)
            RaiseException(control(QStringLiteral("dbSoporte")), QStringLiteral("No se ha especificado el Periodo Afectado "));
    }
}

void TfrmSalesInvoicesEdit::anular()
{
    if (mmCausaAnul->toPlainText().trimmed().isEmpty())
        RaiseException(mmCausaAnul, QStringLiteral("No se ha especificado la Causa de la Anulación"));
    TClientDataSet& rec = factura();
    const DocKey key = DocKey::ofRow(rec);
    {
        TTCPClientCall call(svrCont(), QStringLiteral("AnularFactura"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TipoDocId"), key.tipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(key.documento));
        call->AddParam(QStringLiteral("CausaAnul"), mmCausaAnul->toPlainText());
        call->AddParam(QStringLiteral("Estado"), FEstadoDoc);
        call->getDataSet(tbTrabajo(), nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Factura"), tbTrabajo(), true);
    AddResultParam(QStringLiteral("Operacion"), 1);
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmSalesInvoicesEdit);
