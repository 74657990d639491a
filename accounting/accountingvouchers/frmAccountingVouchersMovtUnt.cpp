// The voucher line editor.
#include "accounting/accountingvouchers/frmAccountingVouchersMovtUnt.h"

#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"
#include "accounting/common/ModuleCheckEnv.h"
#include "accounting/common/RecordChecks.h"
#include "accounting/vouchercommon/CarteraPick.h"
#include "accounting/vouchercommon/EditorPage.h"
#include "accounting/vouchercommon/LineAmounts.h"
#include "accounting/vouchercommon/RateList.h"
#include "accounting/vouchercommon/VoucherRules.h"
#include "accounting/vouchercommon/VoucherSteps.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ChangeDetached.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kMontoFormat = QStringLiteral(",0.00;-,0.00;#");

bool shownIn(const QWidget* w)
{
    return w && !w->isHidden();
}

void showPair(QWidget* label, QWidget* editor, bool shown)
{
    if (label)
        label->setVisible(shown);
    if (editor)
        editor->setVisible(shown);
}

Currency amountOf(const CalcEdit* ed)
{
    return ed->currencyValue();
}

void setAmount(CalcEdit* ed, Currency value)
{
    ed->setCurrencyValue(value);
}

const QString kSaldoHint = QStringLiteral("[ * ] Recuperar el saldo del Documento");

} // namespace

TfrmAccountingVouchersMovt::TfrmAccountingVouchersMovt(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccountingVouchersMovt"));
    setCaption(QStringLiteral("Registro Contable"));
    buildComponents();
}

TfrmAccountingVouchersMovt::~TfrmAccountingVouchersMovt() = default;

// ---------------------------------------------------------------- building

void TfrmAccountingVouchersMovt::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    tsRegistro = new QGroupBox(QStringLiteral(" Registro Contable "), this);
    tsRegistro->setObjectName(QStringLiteral("tsRegistro"));
    grid = new QGridLayout(tsRegistro);
    v->addWidget(tsRegistro);

    const auto label = [this](const char* name, const char* text, QWidget* buddy) {
        return EditorPage::label(tsRegistro, name, text, buddy);
    };
    const auto lookup = [this](const char* name, const char* field) {
        auto* c = new LookupComboBox(tsRegistro, QLatin1String(name));
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        c->setDataBinding(dsRegistro, QLatin1String(field));
        return c;
    };
    const auto name = [this](const char* objectName, const char* field) {
        auto* l = new Label(QString(), tsRegistro, QLatin1String(objectName));
        l->setDataBinding(dsRegistro, QLatin1String(field));
        return l;
    };
    const auto money = [this](const char* objectName) {
        auto* c = new CalcEdit(tsRegistro, QLatin1String(objectName));
        c->setDisplayFormat(kMontoFormat);
        c->setAlignment(Qt::AlignRight);
        return c;
    };

    dbCuentaId = lookup("dbCuentaId", "CuentaId");
    lbNombreCuenta = new QLabel(tsRegistro);
    lbNombreCuenta->setObjectName(QStringLiteral("lbNombreCuenta"));
    grid->addWidget(label("lbCuentaId", "&Cuenta :", dbCuentaId), 0, 0);
    grid->addWidget(dbCuentaId, 0, 1);
    grid->addWidget(lbNombreCuenta, 0, 2, 1, 3);

    dbDescripcion = new Memo(tsRegistro, QStringLiteral("dbDescripcion"));
    dbDescripcion->setDataBinding(dsRegistro, QStringLiteral("Descripcion"));
    dbDescripcion->setMaximumHeight(60);
    grid->addWidget(label("lbDescripcion", "Conce&pto :", dbDescripcion), 1, 0, Qt::AlignTop);
    grid->addWidget(dbDescripcion, 1, 1, 1, 4);

    dbTerceroId = lookup("dbTerceroId", "NumeroNit");
    dbNombreTerc = name("dbNombreTerc", "NombreTerc");
    grid->addWidget(label("lbTerceroId", "&Tercero :", dbTerceroId), 2, 0);
    grid->addWidget(dbTerceroId, 2, 1);
    grid->addWidget(dbNombreTerc, 2, 2, 1, 3);

    dbTerceroAlt = lookup("dbTerceroAlt", "NitAlterno");
    dbNombreAlt = name("dbNombreAlt", "NombreAlt");
    lbTerceroAlt = label("lbTerceroAlt", "Alterno :", dbTerceroAlt);
    grid->addWidget(lbTerceroAlt, 3, 0);
    grid->addWidget(dbTerceroAlt, 3, 1);
    grid->addWidget(dbNombreAlt, 3, 2, 1, 3);

    dbProyectoId = lookup("dbProyectoId", "CodigoProy");
    dbNombreProy = name("dbNombreProy", "NombreProy");
    lbProyecto = label("lbProyecto", "C. Co&sto :", dbProyectoId);
    grid->addWidget(lbProyecto, 4, 0);
    grid->addWidget(dbProyectoId, 4, 1);
    grid->addWidget(dbNombreProy, 4, 2, 1, 3);

    dbDebitoMon = money("dbDebitoMon");
    lbMontoMon = label("lbMontoMon", "&Monto :", dbDebitoMon);
    cbNaturaleza = new QComboBox(tsRegistro);
    cbNaturaleza->setObjectName(QStringLiteral("cbNaturaleza"));
    cbNaturaleza->addItems({QStringLiteral("Débito"), QStringLiteral("Crédito")});
    dbDebito = money("dbDebito");
    lbMonto = label("lbMonto", "Monto :", dbDebito);
    grid->addWidget(lbMontoMon, 5, 0);
    grid->addWidget(dbDebitoMon, 5, 1);
    grid->addWidget(cbNaturaleza, 5, 2);
    grid->addWidget(lbMonto, 5, 3);
    grid->addWidget(dbDebito, 5, 4);

    dbDebitoNIF = money("dbDebitoNIF");
    lbMontoNIF = label("lbMontoNIF", "Monto &NIIF :", dbDebitoNIF);
    grid->addWidget(lbMontoNIF, 6, 0);
    grid->addWidget(dbDebitoNIF, 6, 1);
    // The tax rate and the VAT-in-expense share a row; the account shows one or the other.
    edTasaImpto = new QComboBox(tsRegistro);
    edTasaImpto->setObjectName(QStringLiteral("edTasaImpto"));
    lbTasaImpto = label("lbTasaImpto", "Porcentaje &Impuesto :", edTasaImpto);
    dbIvaGasto = money("dbIvaGasto");
    lbIvaGasto = label("lbIvaGasto", "&I.V.A del Gasto :", dbIvaGasto);
    auto* rate = new QHBoxLayout;
    rate->addWidget(lbTasaImpto);
    rate->addWidget(edTasaImpto);
    rate->addWidget(lbIvaGasto);
    rate->addWidget(dbIvaGasto);
    grid->addLayout(rate, 6, 3, 1, 2);

    dbNumeroDoc = new TextEdit(tsRegistro, QStringLiteral("dbNumeroDoc"));
    dbNumeroDoc->setCharCase(TEditCharCase::ecUpperCase);
    btNumeroDoc = new QToolButton(tsRegistro);
    btNumeroDoc->setObjectName(QStringLiteral("btNumeroDoc"));
    btNumeroDoc->setText(QStringLiteral("..."));
    lbNumeroDoc = label("lbNumeroDoc", "&Doc. Cruce :", dbNumeroDoc);
    auto* cruce = new QHBoxLayout;
    cruce->addWidget(dbNumeroDoc, 1);
    cruce->addWidget(btNumeroDoc);
    grid->addWidget(lbNumeroDoc, 7, 0);
    grid->addLayout(cruce, 7, 1);
    dbValorBase = money("dbValorBase");
    lbValorBase = label("lbValorBase", "&Base para el Impuesto :", dbValorBase);
    dbBase = money("dbBase");
    lbBase = label("lbBase", "&Base Gasto :", dbBase);
    auto* base = new QHBoxLayout;
    base->addWidget(lbValorBase);
    base->addWidget(dbValorBase);
    base->addWidget(lbBase);
    base->addWidget(dbBase);
    grid->addLayout(base, 7, 3, 1, 2);

    dbPlazo = new SpinEdit(tsRegistro, QStringLiteral("dbPlazo"));
    dbPlazo->setRange(0, 36500);
    lbPlazo = label("lbPlazo", "P&lazo :", dbPlazo);
    dbVencimiento = new DateEdit(tsRegistro, QStringLiteral("dbVencimiento"));
    dbVencimiento->setDataBinding(dsRegistro, QStringLiteral("Vencimiento"));
    lbVencimiento = label("lbVencimiento", "Vencimiento :", dbVencimiento);
    grid->addWidget(lbPlazo, 8, 0);
    auto* term = new QHBoxLayout;
    term->addWidget(dbPlazo);
    term->addWidget(lbVencimiento);
    term->addWidget(dbVencimiento);
    grid->addLayout(term, 8, 1, 1, 2);
    dbPorIVA = new CalcEdit(tsRegistro, QStringLiteral("dbPorIVA"));
    dbPorIVA->setDisplayFormat(QStringLiteral("#,##0.00"));
    lbPorIVA = label("lbPorIVA", "&Porcentaje I.V.A. :", dbPorIVA);
    grid->addWidget(lbPorIVA, 8, 3);
    grid->addWidget(dbPorIVA, 8, 4);

    dbAgenteId = lookup("dbAgenteId", "NitAgente");
    dbNombreAgen = name("dbNombreAgen", "NombreAgen");
    lbAgente = label("lbAgente", "Vendedo&r :", dbAgenteId);
    grid->addWidget(lbAgente, 9, 0);
    grid->addWidget(dbAgenteId, 9, 1);
    grid->addWidget(dbNombreAgen, 9, 2);
    dbNacionalId = new SpinEdit(tsRegistro, QStringLiteral("dbNacionalId"));
    dbNacionalId->setRange(0, std::numeric_limits<int>::max());
    dbNacionalId->setDataBinding(dsRegistro, QStringLiteral("NacionalId"));
    lbNacional = label("lbNacional", "Importación :", dbNacionalId);
    dbNumeroDocOP = new TextEdit(tsRegistro, QStringLiteral("dbNumeroDocOP"));
    dbNumeroDocOP->setCharCase(TEditCharCase::ecUpperCase);
    lbOrdenPro = label("lbOrdenPro", "Orden Producción :", dbNumeroDocOP);
    auto* imports = new QHBoxLayout;
    imports->addWidget(lbNacional);
    imports->addWidget(dbNacionalId);
    imports->addWidget(lbOrdenPro);
    imports->addWidget(dbNumeroDocOP);
    grid->addLayout(imports, 9, 3, 1, 2);
    grid->setColumnStretch(2, 1);

    // Computed: never typed.
    for (QWidget* w : std::initializer_list<QWidget*>{dbVencimiento, dbBase, dbPorIVA, lbBase, lbPorIVA})
        w->setEnabled(false);

    auto* bottom = new QHBoxLayout;
    lbHint = new QLabel(this);
    lbHint->setObjectName(QStringLiteral("lbHint"));
    lbHint->setStyleSheet(QStringLiteral("color: green;"));
    bottom->addWidget(lbHint, 1);
    v->addLayout(bottom);
    EditorPage::addAcceptCancel(this, v, btAceptar, btCancelar, [this] { btAceptarClick(); });
    connect(cbNaturaleza, &QComboBox::currentIndexChanged, this, guardedSlot([this](int) { HabilitarDatosCartera(); }));
    connect(btNumeroDoc, &QToolButton::clicked, this, guardedSlot([this](bool) { btNumeroDocClick(); }));
    // The rate list's change runs once the handlers are attached, and never while it is filled.
    connect(edTasaImpto, &QComboBox::currentIndexChanged, this, guardedSlot([this](int) {
                if (FRateAttached && !FFillingRates)
                    edTasaImptoPropertiesChange();
            }));
    dbDebitoMon->OnKeyDown = [this](QKeyEvent* e) { return dbDebitoMonKeyDown(e); };
    dbDebitoNIF->OnKeyDown = [this](QKeyEvent* e) { return dbDebitoNIFKeyDown(e); };
    for (CalcEdit* amount : {dbDebitoMon, dbDebitoNIF}) {
        amount->setToolTip(kSaldoHint);
        amount->OnEnter = [this, amount] { lbHint->setText(amount->toolTip()); };
        amount->OnExit = [this] { lbHint->clear(); };
    }
    connect(dbNumeroDoc, &QLineEdit::textChanged, this, guardedSlot([this](const QString&) {
                if (!FLoading)
                    ConfigurarCuentaContable();
            }));
    dbPlazo->OnChange = [this] { dbPlazoPropertiesChange(); };
}

// ---------------------------------------------------------------- creation

void TfrmAccountingVouchersMovt::doCreateForm(StringList& AParams)
{
    FLoading = true;
    FValidarDoc = false;
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el registro contable."));
    dmLocal = new TdmAccountingVouchers(this);
    dmLocal->setConexion(*dm, true);
    if (dm->sessionText(QStringLiteral("Sistema")) == QLatin1String("N"))
        lbMontoNIF->setText(QStringLiteral("Monto &FISCAL :"));
    showPair(lbNacional, dbNacionalId, false);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarCuenta(dbCuentaId);
    FFindCont->BuscarTercero(dbTerceroId, QString());
    FFindCont->BuscarTercero(dbTerceroAlt, QString());
    FFindCont->BuscarProyecto(dbProyectoId);
    FFindCont->BuscarTercero(dbAgenteId, QStringLiteral("V"));
    FPickLists = new PickListOpener(
        *this, {{.objectName = "dbCuentaId", .library = "ChartOfAccounts.BPL", .cls = "TfrmChartOfAccountsView"},
                {.objectName = "dbTerceroId", .library = "ThirdPartyRegistry.BPL", .cls = "TfrmThirdPartyRegistryView"},
                {.objectName = "dbTerceroAlt", .library = "ThirdPartyRegistry.BPL", .cls = "TfrmThirdPartyRegistryView"},
                {.objectName = "dbAgenteId",
                 .library = "ThirdPartyRegistry.BPL",
                 .cls = "TfrmThirdPartyRegistryView",
                 .extra = {"TIPOTER=V"}},
                {.objectName = "dbProyectoId", .library = "CostCentres.BPL", .cls = "TfrmCostCentresView"}});
    FPickLists->beforeWrite = [this](const PickBinding&) { editRecord(); };

    struct Finally {
        TfrmAccountingVouchersMovt* form;
        ~Finally()
        {
            form->dmLocal->svrCont->CloseConexion();
            form->FLoading = false;
            form->FFindCont->setActive(true);
        }
    } finally{this};

    VerificarPermisos();
    FOperacion = getRecOperation(AParams);
    VoucherSteps::readDocumentKey(AParams, FTipoDocId, FDocumento);
    FRegistroId = AParams.values(QStringLiteral("RegistroId")).trimmed().toInt();
    {
        TTCPClient& cn = *dmLocal->svrCont;
        cn.PrepareMethod(QStringLiteral("getRegistroDocm"), QStringLiteral("TContable"));
        cn.AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        cn.AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        cn.AddParam(QStringLiteral("RegistroId"), int64_t(FRegistroId));
        cn.getDataSet(dmLocal->tbRegistro, nullptr, QStringLiteral("result"), true);
        cn.getDataSet(dmLocal->tbDocumento, nullptr, QStringLiteral("Documento"), false);
        cn.getDataSet(dmLocal->tbCuenta, nullptr, QStringLiteral("Cuenta"), false);
        cn.getDataSet(dmLocal->tbImpuesto, nullptr, QStringLiteral("Impuesto"), false);
    }
    // A line to change, remove or show is the one read: never an empty editor for it.
    if (FOperacion != rcAdd && (!dmLocal->tbRegistro->Active() || dmLocal->tbRegistro->IsEmpty()))
        throw AppError(QStringLiteral("El servidor no devolvió el registro contable."));
    if (FOperacion == rcAdd)
        CrearRegistroNuevo();
    else if (FOperacion == rcDel)
        EliminarRegistro();
    CargarDatosForma();
    if (FOperacion == rcCon)
        ModificarIVARegistro();
    dsRegistro->SetDataSet(dmLocal->tbRegistro);
    bindChecks();
    attachAmountHandlers();
    setFocusCtl(dbCuentaId);
}

void TfrmAccountingVouchersMovt::attachAmountHandlers()
{
    dbDebitoMon->OnChange = [this] { dbDebitoMonPropertiesChange(); };
    dbValorBase->OnChange = [this] { dbValorBasePropertiesChange(); };
    dbIvaGasto->OnChange = [this] { dbIvaGastoPropertiesChange(); };
    FRateAttached = true;
}

void TfrmAccountingVouchersMovt::VerificarPermisos()
{
    FPermitido = dmData()->getPermiso(kAccountingVouchersBpl, QStringLiteral("MOD"));
    btAceptar->setEnabled(FPermitido);
    if (!FPermitido)
        setTabEnabled(false);
}

void TfrmAccountingVouchersMovt::setTabEnabled(bool AEnabled)
{
    setControlEnabled(tsRegistro, AEnabled);
    // The computed editors stay read-only whatever the rest does.
    for (QWidget* w : std::initializer_list<QWidget*>{dbVencimiento, dbBase, dbPorIVA})
        w->setEnabled(false);
}

void TfrmAccountingVouchersMovt::bindChecks()
{
    const CodeCheckEnv env = moduleCheckEnv(*dmLocal, dmLocal->tbRegistro, this);
    CodeCheck account = accountCheck(
        QStringLiteral("dbCuentaId"),
        {.notAuxiliary = QStringLiteral(
             "Solo se permite movimientos contables con cuentas Auxiliares.La cuenta especificada no es una cuenta Auxiliar"),
         .notFound = QStringLiteral("La cuenta especificada no es una cuenta válida")},
        QStringLiteral("getCuentaContableImpt"));
    account.target = QStringLiteral("tbCuenta");
    account.sides = {{QStringLiteral("Impuesto"), QStringLiteral("tbImpuesto")}};
    account.after = afterCheck(this, &TfrmAccountingVouchersMovt::CargarCuentaContable);
    bindCodeCheck(*dbCuentaId, std::move(account), env);

    // The three third parties: the record keeps each one's name and id in its own fields.
    const auto tercero = [](const char* objectName, const char* nameField, const char* idField) {
        CodeCheck c = thirdPartyCheck(QLatin1String(objectName));
        c.assign = {{QLatin1String(nameField), "NombreTerc"}, {QLatin1String(idField), "TerceroId"}};
        return c;
    };
    bindCodeCheck(*dbTerceroId, tercero("dbTerceroId", "NombreTerc", "TerceroId"), env);
    bindCodeCheck(*dbTerceroAlt, tercero("dbTerceroAlt", "NombreAlt", "TerceroAlt"), env);
    // The salesperson is optional: taken away, the line has none (0, as a hidden one sends).
    CodeCheck agente = tercero("dbAgenteId", "NombreAgen", "AgenteId");
    agente.emptiedClears = {QStringLiteral("AgenteId"), QStringLiteral("NombreAgen")};
    bindCodeCheck(*dbAgenteId, std::move(agente), env);
    bindCodeCheck(*dbProyectoId,
                  CodeCheck{.objectName = "dbProyectoId",
                            .cls = "TContable",
                            .method = "getProyectoXCodigo",
                            .params = {{.src = CodeCheckParam::Text, .name = "CodigoProy"}},
                            .mustContain = ".",
                            .mustContainMessage = "Solo se permite movimientos contables con proyectos Auxiliares. El "
                                                  "proyecto especificado no permite movimientos contables",
                            .refusals = {{.kind = CodeRefusal::NoRow,
                                          .message = "El Código de Proyecto especificado no es válido"}},
                            .assign = {{"NombreProy", "NombreProy"}, {"ProyectoId", "ProyectoId"}}},
                  env);
    dbNumeroDoc->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbNumeroDocPropertiesValidate(v, t, e); };
    dbNumeroDocOP->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbNumeroDocOPPropertiesValidate(v, t, e); };
    // The order's check clears the line's order first: one refused when its box was left
    // is still shown there, so the accept checks it again instead of saving the line without.
    markCodeBox(*dbNumeroDocOP);
}

// ---------------------------------------------------------------- values

QString TfrmAccountingVouchersMovt::header(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbDocumento, AField);
}

QString TfrmAccountingVouchersMovt::cuenta(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbCuenta, AField);
}

QString TfrmAccountingVouchersMovt::registro(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbRegistro, AField);
}

bool TfrmAccountingVouchersMovt::hasCuenta() const
{
    return dmLocal->tbCuenta->Active() && !dmLocal->tbCuenta->IsEmpty();
}

bool TfrmAccountingVouchersMovt::scopeAC() const
{
    return header(QStringLiteral("Alcance")) == QLatin1String("AC");
}

bool TfrmAccountingVouchersMovt::niifActive() const
{
    TClientDataSet* doc = dmLocal->tbDocumento;
    TField* inicio = doc->Active() && !doc->IsEmpty() ? doc->FindField(QStringLiteral("InicioNIIF")) : nullptr;
    TField* fecha = inicio ? doc->FindField(QStringLiteral("FechaDoc")) : nullptr;
    if (!inicio || !fecha || inicio->IsNull() || !inicio->AsDateTime().isValid())
        return false;
    const QDate start = inicio->AsDateTime().date();
    return start > QDate(1899, 12, 30) && start <= fecha->AsDateTime().date();
}

bool TfrmAccountingVouchersMovt::editable() const
{
    // A line shown read-only (no right, or a voucher that is not open) stays so whatever its account.
    return FPermitido && header(QStringLiteral("Estado")) == QLatin1String("AC");
}

void TfrmAccountingVouchersMovt::editRecord()
{
    TClientDataSet* rec = dmLocal->tbRegistro;
    if (rec->Active() && !rec->IsEmpty() && rec->State() == dsBrowse)
        rec->Edit();
}

// ---------------------------------------------------------------- the record

void TfrmAccountingVouchersMovt::CrearRegistroNuevo()
{
    TClientDataSet* rec = dmLocal->tbRegistro;
    TClientDataSet* plantilla = dmLocal->tbTrabajo;
    if (!rec->Active())
        throw AppError(QStringLiteral("El servidor no devolvió la estructura del registro contable."));
    CopyClientDataSet(rec, plantilla, true);
    rec->EmptyDataSet();
    if (dmLocal->tbCuenta->Active())
        dmLocal->tbCuenta->EmptyDataSet();
    rec->Append();
    // The new line inherits the previous line's concept, third party, cost centre...,
    // or, on a voucher without lines, the header's values of the same names.
    CopyRecordCDS(plantilla->IsEmpty() ? dmLocal->tbDocumento : plantilla, rec, false);
    const auto set = [rec](const char* name, const QVariant& value) {
        if (TField* f = rec->FindField(QLatin1String(name)))
            f->SetValue(value);
    };
    set("CuentaId", QString());
    set("TipoDocAf", QString());
    set("DocumentoAf", 0);
    set("MonedaId", header(QStringLiteral("MonedaId")));
    for (const char* amount : {"DebitoMon", "CreditoMon", "Debito", "Credito", "DebitoNIF", "CreditoNIF", "IVAGasto"})
        set(amount, 0);
    set("IVACosto", QStringLiteral("N"));
    set("CostoProd", QStringLiteral("N"));
    for (const char* none : {"OrdenProId", "TipoDocOp", "DocumentoOp", "NacionalId"})
        set(none, QVariant());
    MontosIniciales();
    rec->Post();
}

void TfrmAccountingVouchersMovt::MontosIniciales()
{
    TClientDataSet* rec = dmLocal->tbRegistro;
    TClientDataSet* doc = dmLocal->tbDocumento;
    if (!doc->Active() || doc->IsEmpty() || !FTotalesAlDia)
        return;
    // The amount that balances the voucher, on the side that balances it.
    const auto balance = [&](const char* debits, const char* credits, const char* debit, const char* credit) {
        TField* d = doc->FindField(QLatin1String(debits));
        TField* c = doc->FindField(QLatin1String(credits));
        if (!d || !c)
            return;
        const LineAmounts::Sided opening = LineAmounts::balancing(d->AsCurrency(), c->AsCurrency());
        if (TField* f = rec->FindField(QLatin1String(opening.credit ? credit : debit)))
            f->SetAsCurrency(opening.amount);
    };
    balance("DebitoMon", "CreditoMon", "DebitoMon", "CreditoMon");
    balance("Debitos", "Creditos", "Debito", "Credito");
    balance("DebitoNIF", "CreditoNIF", "DebitoNIF", "CreditoNIF");
}

void TfrmAccountingVouchersMovt::CargarDatosForma()
{
    const bool loading = FLoading;
    FLoading = true;
    struct Restore {
        bool& flag;
        bool value;
        ~Restore() { flag = value; }
    } restore{FLoading, loading};

    if (dmLocal->tbCuenta->Active())
        ConfigurarCuentaContable();
    lbHint->clear();
    CargarMontos();
    FTipoCtaId = registro(QStringLiteral("TipoCtaId")).toInt();
    const QString moneda = registro(QStringLiteral("MonedaId"));
    const QString monedaEmp = header(QStringLiteral("MonedaEmp"));
    lbMontoMon->setText(QStringLiteral("&Monto (") + moneda + QStringLiteral(") :"));
    lbMonto->setText(QStringLiteral("&Monto (") + monedaEmp + QStringLiteral(") :"));
    showPair(lbMonto, dbDebito, moneda != monedaEmp);
    TClientDataSet* rec = dmLocal->tbRegistro;
    TField* base = rec->Active() && !rec->IsEmpty() ? rec->FindField(QStringLiteral("ValorBaseMon")) : nullptr;
    setAmount(dbValorBase, base ? base->AsCurrency() : Currency());
    TField* tasa = rec->Active() && !rec->IsEmpty() ? rec->FindField(QStringLiteral("TasaImpto")) : nullptr;
    FTasaImpto = tasa ? tasa->AsCurrency() : Currency();
    const QString tipoAf = registro(QStringLiteral("TipoDocAf"));
    // A new line shows no crossed document of the line before.
    dbNumeroDoc->setEditValue(tipoAf.isEmpty() ? QString() : DocKey{tipoAf, registro(QStringLiteral("DocumentoAf")).toLongLong()}.text());
    if (header(QStringLiteral("Estado")) != QLatin1String("AC")) {
        setTabEnabled(false);
        btAceptar->setEnabled(false);
    }
    TField* vence = rec->Active() && !rec->IsEmpty() ? rec->FindField(QStringLiteral("Vencimiento")) : nullptr;
    TField* fecha = dmLocal->tbDocumento->Active() && !dmLocal->tbDocumento->IsEmpty()
                        ? dmLocal->tbDocumento->FindField(QStringLiteral("FechaDoc"))
                        : nullptr;
    if (vence && fecha && !vence->IsNull() && vence->AsDateTime() > fecha->AsDateTime()) {
        const auto handler = std::exchange(dbPlazo->OnChange, nullptr);
        dbPlazo->setValueByCode(int(fecha->AsDateTime().daysTo(vence->AsDateTime())));
        dbPlazo->OnChange = handler;
    }
    if (FTipoCtaId == 5)
        CargarImpuestos(FTasaImpto, true);
    if (registro(QStringLiteral("IVACosto")) == QLatin1String("S")) {
        showPair(lbIvaGasto, dbIvaGasto, true);
        CargarIvaGasto();
    } else {
        showPair(lbIvaGasto, dbIvaGasto, false);
        // Hidden, the editors still hold this line's VAT (none on a new line), so an account
        // that shows them later does not offer the VAT of the line entered before.
        const ChangeDetached vatDetached(*dbIvaGasto);
        TField* f = rec->Active() && !rec->IsEmpty() ? rec->FindField(QStringLiteral("IVAGasto")) : nullptr;
        setAmount(dbIvaGasto, f ? f->AsCurrency() : Currency());
        setAmount(dbBase, Currency());
        setAmount(dbPorIVA, Currency());
    }
    const bool costo = registro(QStringLiteral("CostoProd")) == QLatin1String("S");
    showPair(lbOrdenPro, dbNumeroDocOP, costo);
    dbNumeroDocOP->setEditValue(
        registro(QStringLiteral("OrdenProId")).toInt() > 0
            ? DocKey{registro(QStringLiteral("TipoDocOp")), registro(QStringLiteral("DocumentoOp")).toLongLong()}.text()
            : QString());
    const bool iva = shownIn(dbIvaGasto);
    showPair(lbBase, dbBase, iva);
    showPair(lbPorIVA, dbPorIVA, iva);
}

void TfrmAccountingVouchersMovt::CargarMontos()
{
    const auto amount = [this](const char* name) {
        TField* f = dmLocal->tbRegistro->Active() && !dmLocal->tbRegistro->IsEmpty()
                        ? dmLocal->tbRegistro->FindField(QLatin1String(name))
                        : nullptr;
        return f ? f->AsCurrency() : Currency();
    };
    const bool debit =
        amount("DebitoMon") > Currency() || amount("Debito") > Currency() || amount("DebitoNIF") > Currency();
    // The side set here re-runs the receivable and payable rules, as a user's choice does.
    cbNaturaleza->setCurrentIndex(debit ? 0 : 1);
    dbDebitoMon->setCurrencyValue(amount(debit ? "DebitoMon" : "CreditoMon"));
    dbDebito->setCurrencyValue(amount(debit ? "Debito" : "Credito"));
    dbDebitoNIF->setCurrencyValue(amount(debit ? "DebitoNIF" : "CreditoNIF"));
}

void TfrmAccountingVouchersMovt::CargarIvaGasto()
{
    TField* f = dmLocal->tbRegistro->FindField(QStringLiteral("IVAGasto"));
    const Currency iva = f ? f->AsCurrency() : Currency();
    setAmount(dbIvaGasto, iva);
    // On load the percentage is shown as the record gives it, not rounded to cents.
    const Currency base = amountOf(dbDebito) - iva;
    setAmount(dbBase, base);
    if (base > Currency())
        setAmount(dbPorIVA, Currency::mulDiv(iva, Currency::fromInt(100), base, 4, Currency::Rounding::HalfEven));
}

void TfrmAccountingVouchersMovt::showExpenseVat(Currency ACompany, Currency AVat)
{
    const LineAmounts::ExpenseVat vat = LineAmounts::expenseVat(ACompany, AVat);
    setAmount(dbBase, vat.base);
    if (vat.percent)
        setAmount(dbPorIVA, *vat.percent);
}

Currency TfrmAccountingVouchersMovt::headerMoney(const char* AField) const
{
    TClientDataSet* doc = dmLocal->tbDocumento;
    TField* f = doc->Active() && !doc->IsEmpty() ? doc->FindField(QLatin1String(AField)) : nullptr;
    return f && !f->IsNull() ? f->AsCurrency() : Currency();
}

// ---------------------------------------------------------------- the amounts

void TfrmAccountingVouchersMovt::CargarImpuestos(Currency ARate, bool AMatch)
{
    TField* fecha = dmLocal->tbDocumento->Active() && !dmLocal->tbDocumento->IsEmpty()
                        ? dmLocal->tbDocumento->FindField(QStringLiteral("FechaDoc"))
                        : nullptr;
    RateList::Request request;
    request.fechaDoc = fecha && !fecha->IsNull() ? fecha->AsDateTime().date() : QDate();
    request.conceptos = hasCuenta() ? cuenta(QStringLiteral("Conceptos")).trimmed() : QString();
    request.rate = ARate;
    request.match = AMatch;
    request.newLine = FOperacion == rcAdd;
    const RateList::Entries list = RateList::build(RateList::rowsOf(dmLocal->tbImpuesto), request);
    {
        const bool filling = std::exchange(FFillingRates, true);
        struct Restore {
            bool& flag;
            bool value;
            ~Restore() { flag = value; }
        } restore{FFillingRates, filling};
        edTasaImpto->clear();
        edTasaImpto->addItems(list.entries);
        edTasaImpto->setCurrentIndex(list.selected);
    }
    // Selecting an entry is a change of the rate once the handlers are attached.
    if (FRateAttached && list.selected >= 0)
        edTasaImptoPropertiesChange();
}

void TfrmAccountingVouchersMovt::dbDebitoMonPropertiesChange()
{
    ++FMontoRuns;
    if (!dbDebitoMon->isEnabled())
        return;
    ChangeDetached baseDetached(*dbValorBase);
    ChangeDetached vatDetached(*dbIvaGasto);
    const Currency monto = amountOf(dbDebitoMon);
    const Currency company = LineAmounts::companyAmount(monto, headerMoney("TasaCambio"));
    setAmount(dbDebito, company);
    if (const auto base = LineAmounts::baseFromAmount(monto, FTasaImpto))
        setAmount(dbValorBase, *base);
    showExpenseVat(company, amountOf(dbIvaGasto));
}

void TfrmAccountingVouchersMovt::dbValorBasePropertiesChange()
{
    ++FBaseRuns;
    if (!dbValorBase->modifiedSinceEnter() || !dbDebitoMon->isEnabled())
        return;
    ChangeDetached amountDetached(*dbDebitoMon);
    if (const auto monto = LineAmounts::amountFromBase(amountOf(dbValorBase), FTasaImpto))
        setAmount(dbDebitoMon, *monto);
    setAmount(dbDebito, LineAmounts::companyAmount(amountOf(dbDebitoMon), headerMoney("TasaCambio")));
}

void TfrmAccountingVouchersMovt::edTasaImptoPropertiesChange()
{
    ++FTasaRuns;
    FTasaImpto = RateList::entryRate(edTasaImpto->currentText());
    dbDebitoMonPropertiesChange();
}

void TfrmAccountingVouchersMovt::dbIvaGastoPropertiesChange()
{
    ++FIvaGastoRuns;
    if (!dbIvaGasto->modifiedSinceEnter())
        return;
    // A value that cannot be worked out leaves the computed editors as they are.
    try {
        showExpenseVat(amountOf(dbDebito), amountOf(dbIvaGasto));
    } catch (const std::exception&) {
    }
}

bool TfrmAccountingVouchersMovt::dbDebitoMonKeyDown(QKeyEvent* AKey)
{
    if (!CalcEdit::isKeypadMultiply(AKey))
        return false;
    // Totals from before the last line saved are no difference of the voucher.
    if (!FTotalesAlDia)
        return true;
    TClientDataSet* rec = dmLocal->tbRegistro;
    const auto own = [rec](const char* name) {
        TField* f = rec->Active() && !rec->IsEmpty() ? rec->FindField(QLatin1String(name)) : nullptr;
        return f ? f->AsCurrency() : Currency();
    };
    // An existing line's own amounts are taken out of the totals: the balance without it.
    const LineAmounts::Sided value =
        FOperacion == rcAdd
            ? LineAmounts::voucherDifference(headerMoney("DebitoMon"), headerMoney("CreditoMon"))
            : LineAmounts::voucherDifference(headerMoney("DebitoMon"), headerMoney("CreditoMon"), own("DebitoMon"),
                                             own("CreditoMon"));
    cbNaturaleza->setCurrentIndex(value.credit ? 1 : 0);
    setAmount(dbDebitoMon, value.amount);
    return true;
}

bool TfrmAccountingVouchersMovt::dbDebitoNIFKeyDown(QKeyEvent* AKey)
{
    if (!CalcEdit::isKeypadMultiply(AKey))
        return false;
    if (!FTotalesAlDia)
        return true;
    const LineAmounts::Sided value = LineAmounts::voucherDifference(headerMoney("DebitoNIF"), headerMoney("CreditoNIF"));
    cbNaturaleza->setCurrentIndex(value.credit ? 1 : 0);
    setAmount(dbDebitoNIF, value.amount);
    return true;
}

// ---------------------------------------------------------------- the account

void TfrmAccountingVouchersMovt::CargarCuentaContable(TClientDataSet& ACuenta)
{
    if (FormHelpers::fieldText(&ACuenta, QStringLiteral("TipoCtaId")).toInt() == 5) {
        CargarImpuestos(Currency(), false);
        dbDebitoMonPropertiesChange();
    }
    if (FormHelpers::fieldText(&ACuenta, QStringLiteral("Estado")) != QLatin1String("AC"))
        throw AppError(QStringLiteral("La cuenta especificada no se encuentra disponible para realizar movimientos "
                                      "contables. Verifique que la cuenta no se encuentre bloqueada para movimientos "
                                      "contables"));
    editRecord();
    if (TField* f = dmLocal->tbRegistro->FindField(QStringLiteral("NombreCuenta")))
        f->SetAsString(FormHelpers::fieldText(&ACuenta, QStringLiteral("NombreCuenta")));
    cbNaturaleza->setCurrentIndex(FormHelpers::fieldText(&ACuenta, QStringLiteral("Naturaleza")) == QLatin1String("C") ? 1 : 0);
    ConfigurarCuentaContable();
}

void TfrmAccountingVouchersMovt::ConfigurarCuentaContable()
{
    lbNombreCuenta->setText(cuenta(QStringLiteral("NombreCuenta")));
    FTipoCtaId = cuenta(QStringLiteral("TipoCtaId")).toInt();
    showPair(lbProyecto, dbProyectoId, cuenta(QStringLiteral("Proyecto")) == QLatin1String("S"));
    dbNombreProy->setVisible(shownIn(dbProyectoId));
    showPair(lbTerceroAlt, dbTerceroAlt, cuenta(QStringLiteral("TerceroAlt")) == QLatin1String("S"));
    dbNombreAlt->setVisible(shownIn(dbTerceroAlt));
    const int movNif = cuenta(QStringLiteral("TipoMovNIF")).toInt();
    const bool ac = scopeAC();
    showPair(lbMontoNIF, dbDebitoNIF, niifActive() && (movNif > 0 || ac));
    if ((FOperacion == rcAdd || FOperacion == rcMod) && editable()) {
        const bool niif = movNif == 2 || movNif == 4 || ac;
        dbDebitoNIF->setEnabled(niif);
        lbMontoNIF->setEnabled(niif);
        if (!niif)
            dbDebitoNIF->setValue(0);
        const bool main = movNif < 4;
        for (QWidget* w : std::initializer_list<QWidget*>{dbDebitoMon, lbMontoMon, dbDebito, lbMonto})
            w->setEnabled(main);
        if (!main)
            dbDebitoMon->setValue(0);
    }
    const bool niifUsable = shownIn(dbDebitoNIF) && dbDebitoNIF->isEnabled();
    const bool mainUsable = shownIn(dbDebitoMon) && dbDebitoMon->isEnabled();
    placeNaturaleza(niifUsable && !mainUsable);
    const bool iva = cuenta(QStringLiteral("IVACosto")) == QLatin1String("S");
    for (QWidget* w : std::initializer_list<QWidget*>{lbIvaGasto, dbIvaGasto, lbBase, dbBase, lbPorIVA, dbPorIVA})
        w->setVisible(iva);
    showPair(lbNacional, dbNacionalId, cuenta(QStringLiteral("IndNacional")) == QLatin1String("S"));
    showPair(lbOrdenPro, dbNumeroDocOP, cuenta(QStringLiteral("CostoProd")) == QLatin1String("S"));
    HabilitarDatosCartera();
}

void TfrmAccountingVouchersMovt::placeNaturaleza(bool onNiifRow)
{
    grid->removeWidget(cbNaturaleza);
    grid->addWidget(cbNaturaleza, onNiifRow ? 6 : 5, 2);
    setTabOrder(onNiifRow ? static_cast<QWidget*>(dbDebitoNIF) : static_cast<QWidget*>(dbDebitoMon), cbNaturaleza);
}

void TfrmAccountingVouchersMovt::HabilitarDatosCartera()
{
    const bool openItem = FTipoCtaId == 3 || FTipoCtaId == 4;
    const QString lineNature = cbNaturaleza->currentIndex() == 0 ? QStringLiteral("D") : QStringLiteral("C");
    const bool restricted = hasCuenta() && cuenta(QStringLiteral("IndCartera")) == QLatin1String("S");
    const QString accountNature = hasCuenta() ? cuenta(QStringLiteral("Naturaleza")) : lineNature;
    const bool opensNew = restricted ? lineNature == accountNature : dbNumeroDoc->text().isEmpty();
    const bool cruce = openItem && (!restricted || lineNature != accountNature);
    lbNumeroDoc->setVisible(cruce);
    dbNumeroDoc->setVisible(cruce);
    btNumeroDoc->setVisible(cruce);
    FValidarDoc = openItem && restricted && lineNature != accountNature;
    const bool term = openItem && (opensNew || scopeAC());
    for (QWidget* w : std::initializer_list<QWidget*>{lbPlazo, dbPlazo, lbVencimiento, dbVencimiento})
        w->setVisible(term);
    if ((FOperacion == rcAdd || FOperacion == rcMod) && editable()) {
        lbPlazo->setEnabled(term);
        dbPlazo->setEnabled(term);
    }
    const bool agente = FTipoCtaId == 3 && opensNew;
    showPair(lbAgente, dbAgenteId, agente);
    dbNombreAgen->setVisible(agente);
    showPair(lbTasaImpto, edTasaImpto, FTipoCtaId == 5);
    showPair(lbValorBase, dbValorBase, FTipoCtaId == 5);
}

// ---------------------------------------------------------------- the crossed document and the term

void TfrmAccountingVouchersMovt::dbNumeroDocPropertiesValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    // A number that is none is refused and stays typed; the line holds no crossed
    // document meanwhile, never the one before nor document 0 of the type.
    AErrorText = VoucherRules::typedDocumentError(AValue.toString(), true);
    AError = !AErrorText.isEmpty();
    const DocKey ref = AError ? DocKey{} : DocKey::parse(AValue.toString());
    editRecord();
    TClientDataSet* rec = dmLocal->tbRegistro;
    rec->FieldByName(QStringLiteral("TipoDocAf"))->SetAsString(ref.tipoDocId);
    rec->FieldByName(QStringLiteral("DocumentoAf"))->SetAsLargeInt(ref.documento);
    if (TField* cuota = rec->FindField(QStringLiteral("CuotaNro")))
        cuota->SetAsInteger(ref.cuotaNro);
}

void TfrmAccountingVouchersMovt::btNumeroDocClick()
{
    CarteraPick::Request request;
    request.cuentaId = dbCuentaId->text();
    request.terceroId = registro(QStringLiteral("TerceroId")).toLongLong();
    request.tipoDocId = registro(QStringLiteral("TipoDocAf"));
    request.documento = registro(QStringLiteral("DocumentoAf")).toLongLong();
    QPointer<TfrmAccountingVouchersMovt> self(this);
    CarteraPick::open(*this, request, [self](const CarteraPick::Picked& p) {
        if (self)
            self->CarteraFindFinish(p);
    });
}

void TfrmAccountingVouchersMovt::CarteraFindFinish(const CarteraPick::Picked& APicked)
{
    editRecord();
    TClientDataSet* rec = dmLocal->tbRegistro;
    rec->FieldByName(QStringLiteral("TipoDocAf"))->SetAsString(APicked.key.tipoDocId);
    rec->FieldByName(QStringLiteral("DocumentoAf"))->SetAsLargeInt(APicked.key.documento);
    if (TField* f = rec->FindField(QStringLiteral("CuotaNro")))
        f->SetAsInteger(APicked.key.cuotaNro);
    dbNumeroDoc->setEditValue(APicked.key.text());
    if (APicked.saldo > Currency()) {
        if (amountOf(dbDebitoMon) == Currency())
            setAmount(dbDebitoMon, APicked.saldo);
        cbNaturaleza->setCurrentIndex(APicked.settlesWithDebit() ? 0 : 1);
    }
}

void TfrmAccountingVouchersMovt::dbPlazoPropertiesChange()
{
    if (FLoading)
        return;
    editRecord();
    TClientDataSet* rec = dmLocal->tbRegistro;
    TField* fecha = dmLocal->tbDocumento->Active() && !dmLocal->tbDocumento->IsEmpty()
                        ? dmLocal->tbDocumento->FindField(QStringLiteral("FechaDoc"))
                        : nullptr;
    TField* vence = rec->FindField(QStringLiteral("Vencimiento"));
    if (!fecha || !vence)
        return;
    vence->SetAsDateTime(fecha->AsDateTime().addDays(dbPlazo->Value()));
}

void TfrmAccountingVouchersMovt::dbNumeroDocOPPropertiesValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    editRecord();
    TClientDataSet* rec = dmLocal->tbRegistro;
    for (const char* name : {"OrdenProId", "TipoDocOp", "DocumentoOp"})
        if (TField* f = rec->FindField(QLatin1String(name)))
            f->Clear();
    const QString text = AValue.toString();
    if (text.isEmpty())
        return;
    const CodeCheck orden{.objectName = "dbNumeroDocOP",
                          .cls = "TInventar",
                          .method = "getOrdenXTipoDoc",
                          .params = {{.src = CodeCheckParam::Const, .name = "TipoDocId", .value = DocKey::typePart(text)},
                                     {.src = CodeCheckParam::Const, .name = "Documento", .value = DocKey::numberPart(text)}},
                          .refusals = {{.kind = CodeRefusal::NoRow,
                                        .message = "La Orden de producción especificada no es una orden válida"}},
                          .assign = {{"OrdenProId", "OrdenProId"}, {"TipoDocOp", "TipoDocId"}, {"DocumentoOp", "Documento"}}};
    const CodeCheckEnv env = moduleCheckEnv(*dmLocal, rec, this);
    AErrorText = runCodeCheck(orden, env, *dbNumeroDocOP, text);
    AError = !AErrorText.isEmpty();
}

// ---------------------------------------------------------------- operations

void TfrmAccountingVouchersMovt::EliminarRegistro()
{
    setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
    setTabEnabled(false);
}

void TfrmAccountingVouchersMovt::ModificarIVARegistro()
{
    // The tax base and the VAT-in-expense of a closed voucher's line, whatever the
    // voucher's state and the right to modify.
    for (QWidget* w : std::initializer_list<QWidget*>{dbIvaGasto, edTasaImpto, dbValorBase, btAceptar})
        w->setEnabled(true);
    tsRegistro->setEnabled(true);
}

// ---------------------------------------------------------------- the save

void TfrmAccountingVouchersMovt::VerificarTerceroAlterno()
{
    if (!shownIn(dbTerceroAlt)) {
        if (TField* f = dmLocal->tbRegistro->FindField(QStringLiteral("TerceroAlt")))
            f->Clear();
    } else if (FOperacion != rcDel) {
        VerificarRequerido(dbTerceroAlt, QStringLiteral("No se ha especificado un tercero Alterno para el Movimiento"));
    }
}

void TfrmAccountingVouchersMovt::VerificarCentroCosto()
{
    if (!shownIn(dbProyectoId)) {
        if (TField* f = dmLocal->tbRegistro->FindField(QStringLiteral("ProyectoId")))
            f->Clear();
    } else if (FOperacion != rcDel) {
        VerificarRequerido(dbProyectoId,
                           QStringLiteral("No se ha especificado un centro de costo (Proyecto) para el movimiento"));
    }
}

void TfrmAccountingVouchersMovt::VerificarValorMovimiento()
{
    TClientDataSet* rec = dmLocal->tbRegistro;
    const auto set = [rec](const char* name, Currency value) {
        if (TField* f = rec->FindField(QLatin1String(name)))
            f->SetAsCurrency(value);
    };
    for (const char* name : {"DebitoMon", "CreditoMon", "DebitoNIF", "CreditoNIF", "ValorBaseMon", "Debito", "Credito"})
        set(name, Currency());
    const bool debit = cbNaturaleza->currentIndex() == 0;
    const Currency monto = amountOf(dbDebitoMon);
    set(debit ? "DebitoMon" : "CreditoMon", monto);
    set(debit ? "DebitoNIF" : "CreditoNIF", amountOf(dbDebitoNIF));
    set(debit ? "Debito" : "Credito", shownIn(dbDebito) ? amountOf(dbDebito) : monto);
    if (shownIn(dbValorBase))
        set("ValorBaseMon", amountOf(dbValorBase));
    set("TasaImpto", FTasaImpto);
    if (shownIn(dbIvaGasto))
        set("IVAGasto", amountOf(dbIvaGasto));
}

void TfrmAccountingVouchersMovt::VerificarDocumentoAf()
{
    TClientDataSet* rec = dmLocal->tbRegistro;
    if (!shownIn(dbNumeroDoc)) {
        dbNumeroDoc->setEditValue(QString());
        rec->FieldByName(QStringLiteral("TipoDocAf"))->SetAsString(QString());
        rec->FieldByName(QStringLiteral("DocumentoAf"))->SetAsLargeInt(0);
    }
    if (!shownIn(dbVencimiento)) {
        if (TField* f = rec->FindField(QStringLiteral("Vencimiento")))
            f->Clear();
        if (TField* f = rec->FindField(QStringLiteral("AgenteId")))
            f->SetAsInteger(0);
    }
    if (!shownIn(dbNacionalId))
        if (TField* f = rec->FindField(QStringLiteral("NacionalId")))
            f->Clear();
}

void TfrmAccountingVouchersMovt::btAceptarClick()
{
    VerificarOnExits();
    // A line being deleted is only shown (nothing of it can be typed), so none of its values
    // is asked for: a line another module wrote without one can still be deleted.
    if (FOperacion != rcDel) {
        // An account, third party or cost centre refused when its box was left is still
        // typed in the line.
        recheckCodeBoxes(this);
        VerificarRequerido(dbCuentaId, QStringLiteral("No se ha especificado la Cuenta Contable"));
        VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado la descripción del movimiento"));
        VerificarRequerido(dbTerceroId, QStringLiteral("No se ha especificado un \"tercero\" para el movimiento"));
        if (FValidarDoc)
            VerificarRequerido(dbNumeroDoc, QStringLiteral("No se ha especificado el Documento de Cruce"));
        if (shownIn(dbNumeroDoc))
            if (const QString error = VoucherRules::typedDocumentError(dbNumeroDoc->text(), true); !error.isEmpty())
                RaiseException(dbNumeroDoc, error);
    }
    TClientDataSet* rec = dmLocal->tbRegistro;
    editRecord();
    VerificarTerceroAlterno();
    VerificarCentroCosto();
    VerificarValorMovimiento();
    VerificarDocumentoAf();
    rec->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont,
                            FOperacion == rcCon ? QStringLiteral("ActualizarIVaRegistro") : QStringLiteral("ActualizarRegistro"),
                            QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Registro"), rec);
        call->AddParam(QStringLiteral("Operacion"), int64_t(FOperacion));
        // The saved line is this reply's alone: the table holds the new line's template (the
        // line before), which must never go back to the window as this one.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        // The header keeps its currency, date and values for the next line; without this
        // reply's header its totals are those from before this line: none goes back to the
        // window, and none proposes the amount that balances the voucher.
        FTotalesAlDia = replyHasTable(call.client(), QStringLiteral("Documento"));
        call->getDataSet(dmLocal->tbDocumento, nullptr, QStringLiteral("Documento"), false);
        AddResultParam(QStringLiteral("Registro"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
        if (FTotalesAlDia)
            AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbDocumento));
        AddResultParam(QStringLiteral("Operacion"), QString::number(FOperacion == rcCon ? int(rcMod) : int(FOperacion)));
        rec->First();
    }
    if (FOperacion != rcAdd) {
        CloseSaved(mrOk);
        return;
    }
    // Continuous entry: the opener takes this line now, and the saved line (as the
    // server returned it) is the next one's template. The line is saved: an opener that
    // fails to take it is told, and the editor still moves on to the next line, never
    // holding this one to be saved a second time.
    if (doCloseForm)
        guarded([this] { doCloseForm(this, Results()); });
    // Without the saved line the line as typed is the next one's template.
    if (dmLocal->tbTrabajo->Active())
        CopyClientDataSet(dmLocal->tbTrabajo, rec, true);
    CrearRegistroNuevo();
    CargarDatosForma();
    SetFocusControl(dbCuentaId);
}

QUORLA_REGISTER_FORM(TfrmAccountingVouchersMovt);
