// The header editor of a new treasury document.
#include "accounting/payablesreceivables/frmPayablesReceivablesEditUnt.h"

#include "accounting/common/CostCentreCheck.h"
#include "accounting/common/ModuleCheckEnv.h"
#include "accounting/payablesreceivables/TreasuryHeaderRules.h"
#include "accounting/payablesreceivables/TreasuryVoucher.h"
#include "accounting/payablesreceivables/dmPayablesReceivablesUnt.h"
#include "accounting/vouchercommon/EditorPage.h"
#include "accounting/vouchercommon/VoucherRules.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct EdScopeCaption {
    const char* alcance;
    const char* caption;
};
const EdScopeCaption kEdCaptions[] = {{"RC", "Recibo de Caja"}, {"CE", "Comprobante de Pago"}};

const QString kEdSinTipo = QStringLiteral("No se ha especificado el tipo de Documento que se desea crear");
const QString kEdSinPlantilla = QStringLiteral("No se ha especificado la Plantilla para crear el Documento");
const QString kEdSinConsignacion = QStringLiteral("No se ha especificado la fecha de la consignación");
const QString kEdConsignacionPosterior = QStringLiteral("La fecha de la consignación no puede ser mayor a la fecha del documento");
const QString kEdSinTercero = QStringLiteral("No se ha especificado el tercero (Cédula o NIT)");
const QString kEdSinCuenta = QStringLiteral("No se ha especificado la caja/banco para el movimiento");
const QString kEdSinChequera = QStringLiteral("No se ha especificado la chequera para generar el Cheque");
const QString kEdSinDescripcion = QStringLiteral("No se ha especificado la descripción del movimiento");
const QString kEdMontoNegativo = QStringLiteral("El monto del documento no puede ser negativo");
const QString kEdNumeroNoValido = QStringLiteral("El número del documento debe ser un número entero mayor que cero");

void showControls(std::initializer_list<QWidget*> AControls, bool AVisible)
{
    for (QWidget* w : AControls)
        w->setVisible(AVisible);
}

} // namespace

TfrmPayablesReceivablesEdit::TfrmPayablesReceivablesEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPayablesReceivablesEdit"));
    setCaption(QStringLiteral("Documento Tesorería"));
    buildComponents();
}

void TfrmPayablesReceivablesEdit::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral(" Documento Tesorería "), this);
    box->setObjectName(QStringLiteral("tsDocumento"));
    v->addWidget(box);
    auto* g = new QGridLayout(box);
    const auto label = [box](const char* name, const char* text) { return EditorPage::label(box, name, text); };
    const auto lookup = [box](const char* name) {
        auto* c = new LookupComboBox(box, QLatin1String(name));
        c->Properties().CharCase = TEditCharCase::ecUpperCase;
        return c;
    };
    int row = 0;
    dbTipoDocId = lookup("dbTipoDocId");
    lbNombreTDoc = label("lbNombreTDoc", "");
    g->addWidget(label("lbTipoDoc", "Tipo Documento :"), row, 0);
    g->addWidget(dbTipoDocId, row, 1);
    g->addWidget(lbNombreTDoc, row, 2, 1, 2);
    ++row;
    dbDocumento = new TextEdit(box, QStringLiteral("dbDocumento"));
    dbDocumento->setEnabled(false);
    dbFechaDoc = new DateEdit(box, QStringLiteral("dbFechaDoc"));
    g->addWidget(label("lbDocumento", "Número :"), row, 0);
    g->addWidget(dbDocumento, row, 1);
    g->addWidget(label("lbFechaDoc", "Fecha :"), row, 2);
    g->addWidget(dbFechaDoc, row, 3);
    ++row;
    dbSucursalId = new ImageComboBox(box, QStringLiteral("dbSucursalId"));
    g->addWidget(label("lbSucursal", "Sucursal :"), row, 0);
    g->addWidget(dbSucursalId, row, 1, 1, 3);
    ++row;
    lbPlantilla = label("lbPlantilla", "Plantilla :");
    dbPlantillaId = new ImageComboBox(box, QStringLiteral("dbPlantillaId"));
    g->addWidget(lbPlantilla, row, 0);
    g->addWidget(dbPlantillaId, row, 1, 1, 3);
    ++row;
    lbTercero = label("lbTercero", "Recibido de :");
    dbTerceroId = lookup("dbTerceroId");
    lbNombreTerc = label("lbNombreTerc", "");
    g->addWidget(lbTercero, row, 0);
    g->addWidget(dbTerceroId, row, 1);
    g->addWidget(lbNombreTerc, row, 2, 1, 2);
    ++row;
    lbMonto = label("lbMonto", "La suma de :");
    dbMonto = new CalcEdit(box, QStringLiteral("dbMonto"));
    dbMonto->setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    dbMonto->setAlignment(Qt::AlignRight);
    // Several payments make no amount here: the button stays without behaviour.
    sbPagos = new QToolButton(box);
    sbPagos->setObjectName(QStringLiteral("sbPagos"));
    sbPagos->setToolTip(QStringLiteral("El Valor compuesto por Varios Pagos"));
    sbPagos->setAutoRaise(true);
    sbPagos->setProperty("imageName", QStringLiteral("find"));
    sbPagos->setEnabled(false);
    g->addWidget(lbMonto, row, 0);
    g->addWidget(dbMonto, row, 1);
    g->addWidget(sbPagos, row, 2, Qt::AlignLeft);
    ++row;
    lbTipoCaja = label("lbTipoCaja", "Recibido en :");
    cbTipoCaja = new ImageComboBox(box, QStringLiteral("cbTipoCaja"));
    cbTipoCaja->Items().Add(QStringLiteral("CAJA"), TreasuryHeader::kCaja);
    cbTipoCaja->Items().Add(QStringLiteral("BANCO"), TreasuryHeader::kBanco);
    cbTipoCaja->setItemIndex(-1);
    lbFechaTrans = label("lbFechaTrans", "F. Consignación :");
    dbFechaTrans = new DateEdit(box, QStringLiteral("dbFechaTrans"));
    g->addWidget(lbTipoCaja, row, 0);
    g->addWidget(cbTipoCaja, row, 1);
    g->addWidget(lbFechaTrans, row, 2);
    g->addWidget(dbFechaTrans, row, 3);
    ++row;
    lbBanco = label("lbBanco", "Caja :");
    dbBanco = new ImageComboBox(box, QStringLiteral("dbBanco"));
    g->addWidget(lbBanco, row, 0);
    g->addWidget(dbBanco, row, 1, 1, 3);
    ++row;
    lbProyecto = label("lbProyecto", "C. Costo :");
    dbProyectoId = lookup("dbProyectoId");
    lbNombreProy = label("lbNombreProy", "");
    g->addWidget(lbProyecto, row, 0);
    g->addWidget(dbProyectoId, row, 1);
    g->addWidget(lbNombreProy, row, 2, 1, 2);
    ++row;
    lbTipoPago = label("lbTipoPago", "Tipo Pago :");
    dbTipoPago = new ImageComboBox(box, QStringLiteral("dbTipoPago"));
    g->addWidget(lbTipoPago, row, 0);
    g->addWidget(dbTipoPago, row, 1);
    // The cheque number of a receipt and the chequebook of a payment share the place.
    lbChequeNro = label("lbChequeNro", "Cheque Nro :");
    dbChequeNro = new TextEdit(box, QStringLiteral("dbChequeNro"));
    lbChequera = label("lbChequera", "Chequera Nro :");
    dbChequeraId = new ImageComboBox(box, QStringLiteral("dbChequeraId"));
    g->addWidget(lbChequeNro, row, 2);
    g->addWidget(dbChequeNro, row, 3);
    g->addWidget(lbChequera, row, 2);
    g->addWidget(dbChequeraId, row, 3);
    ++row;
    lbBeneficiario = label("lbBeneficiario", "Girado a :");
    dbBeneficiId = lookup("dbBeneficiId");
    lbBeneficiNom = label("lbBeneficiNom", "");
    g->addWidget(lbBeneficiario, row, 0);
    g->addWidget(dbBeneficiId, row, 1);
    g->addWidget(lbBeneficiNom, row, 2, 1, 2);
    ++row;
    dbDescripcion = new Memo(box, QStringLiteral("dbDescripcion"));
    dbDescripcion->setMaximumHeight(60);
    g->addWidget(label("lbDescripcion", "Descripción :"), row, 0, Qt::AlignTop);
    g->addWidget(dbDescripcion, row, 1, 1, 3);
    g->setColumnStretch(3, 1);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    connect(cbTipoCaja, &QComboBox::currentIndexChanged, this, guardedSlot([this](int) { cbTipoCajaPropertiesChange(); }));
    connect(dbTipoPago, &QComboBox::currentIndexChanged, this, guardedSlot([this](int) { dbTipoPagoPropertiesChange(); }));
    connect(dbBanco, &QComboBox::currentIndexChanged, this, guardedSlot([this](int) { dbBancoPropertiesChange(); }));
    setFocusCtl(dbTipoDocId);
}

// ---------------------------------------------------------------- opening

void TfrmPayablesReceivablesEdit::doCreateForm(StringList& AParams)
{
    FAlcance = AParams.values(QStringLiteral("ALCANCE")).trimmed();
    if (FAlcance.isEmpty())
        FAlcance = QStringLiteral("RC");
    FCaption = QStringLiteral("Documento Tesorería");
    for (const EdScopeCaption& c : kEdCaptions)
        if (FAlcance == QLatin1String(c.alcance))
            FCaption = QString::fromUtf8(c.caption);
    setCaption(FCaption);
    showControls({lbPlantilla, dbPlantillaId, lbProyecto, dbProyectoId, lbNombreProy}, false);
    HabilitarCamposBanco(QString());

    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para crear el documento de tesorería."));
    dmLocal = new TdmPayablesReceivables(this);
    dmLocal->setConexion(*dm, true);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarTipoDoc(dbTipoDocId, VoucherRules::searchQuoted(FAlcance));
    FFindCont->BuscarTercero(dbTerceroId, QString());
    FFindCont->BuscarTercero(dbBeneficiId, QString());
    FFindCont->BuscarProyecto(dbProyectoId);
    const FormHelpers::ScopeExit activate([this] { FFindCont->setActive(true); });
    bindChecks();

    TTCPClient& cn = *dmLocal->svrCont;
    {
        TTCPClientCall call(cn, QStringLiteral("getDocumentoParams"), QStringLiteral("TContable"));
        call->getDataSet(dmLocal->tbDocumento, dmLocal->tbDocumentoFld, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        call->getDataSet(dmLocal->tbSucursal, nullptr, QStringLiteral("Sucursal"), false);
        call->getDataSet(dmLocal->tbMoneda, nullptr, QStringLiteral("Monedas"), false);
    }
    FormHelpers::fillImageCombo(dbSucursalId, dmLocal->tbSucursal, QStringLiteral("NombreSuc"), QStringLiteral("SucursalId"));
    {
        TTCPClientCall call(cn, QStringLiteral("getCuentasTipoCuenta"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoCtaId"), QStringLiteral("1,2"));
        call->getDataSet(dmLocal->tbBancos, nullptr, QStringLiteral("result"), true);
    }
    CrearNuevoRegistro();
}

void TfrmPayablesReceivablesEdit::bindChecks()
{
    const CodeCheckEnv env = moduleCheckEnv(*dmLocal, nullptr, this);
    CodeCheck tipo = documentTypeCheck(
        QStringLiteral("dbTipoDocId"),
        {.scopes = {FAlcance},
         .wrongScope = QStringLiteral("El tipo de documento especificado no corresponde a ") + FCaption +
                       QStringLiteral(". Verifique el tipo de documento e intente nuevamente hacer esta operación")});
    tipo.method = QStringLiteral("getTipoDocumentoCart");
    tipo.sides = {{QStringLiteral("Plantillas"), QStringLiteral("tbPlantilla")}};
    tipo.labelObject = QStringLiteral("lbNombreTDoc");
    tipo.labelField = QStringLiteral("NombreTDoc");
    tipo.after = [this](TClientDataSet&, DataEditor&) { tipoDocumentoValido(); };
    bindCodeCheck(*dbTipoDocId, std::move(tipo), env);
    // Every answer starts from the fields of no type; an accepted type then opens its own.
    DataEditor::ValidateHandler check = dbTipoDocId->OnValidate;
    dbTipoDocId->OnValidate = [this, check](QVariant& value, QString& text, bool& error) {
        FTipoDoc = false;
        HabilitarCamposBanco(QString());
        showControls({lbPlantilla, dbPlantillaId}, false);
        dbDocumento->setEnabled(false);
        // The type is judged by its own reply: a reply without its row or its templates
        // leaves none of the type checked before.
        dmLocal->tbTrabajo->Close();
        dmLocal->tbPlantilla->Close();
        check(value, text, error);
        if (!error && !value.toString().isEmpty())
            tipoDocumentoFocus();
    };

    const auto tercero = [](const QString& AName, const QString& ALabel) {
        CodeCheck c = thirdPartyCheck(AName);
        c.tagField = QStringLiteral("TerceroId");
        c.labelObject = ALabel;
        c.labelField = QStringLiteral("NombreTerc");
        return c;
    };
    bindCodeCheck(*dbTerceroId, tercero(QStringLiteral("dbTerceroId"), QStringLiteral("lbNombreTerc")), env);
    bindCodeCheck(*dbBeneficiId, tercero(QStringLiteral("dbBeneficiId"), QStringLiteral("lbBeneficiNom")), env);
    bindCodeCheck(*dbProyectoId, costCentreCheck(QStringLiteral("dbProyectoId"), QStringLiteral("lbNombreProy")), env);
    // A code is judged by its own reply: one that names no row finds nothing, never the
    // third party or cost centre found before.
    for (DataEditor* box : std::initializer_list<DataEditor*>{dbTerceroId, dbBeneficiId, dbProyectoId}) {
        DataEditor::ValidateHandler own = box->OnValidate;
        box->OnValidate = [this, own](QVariant& value, QString& text, bool& error) {
            dmLocal->tbTrabajo->Close();
            own(value, text, error);
        };
    }
}

void TfrmPayablesReceivablesEdit::CrearNuevoRegistro()
{
    {
        const QSignalBlocker quiet(dbTipoPago);
        for (const TreasuryHeader::PaymentKind& k : TreasuryHeader::fields({FAlcance}).pagosItems)
            dbTipoPago->Items().Add(k.caption, k.value);
        dbTipoPago->setItemIndex(1);
    }
    TClientDataSet* doc = dmLocal->tbDocumento;
    if (!doc->Active())
        doc->CreateDataSet();
    doc->EmptyDataSet();
    doc->Append();
    setField(QStringLiteral("FechaDoc"), naive::today());
    TClientDataSet* suc = dmLocal->tbSucursal;
    if (suc->Active() && !suc->IsEmpty()) {
        suc->First();
        setField(QStringLiteral("SucursalId"), suc->FieldByName(QStringLiteral("SucursalId"))->AsInteger());
        dbSucursalId->setItemIndex(0);
    }
    doc->Post();
    dbFechaDoc->setDate(naive::today());
    dbFechaTrans->setDate(naive::today());
}

void TfrmPayablesReceivablesEdit::setField(const QString& AField, const QVariant& AValue)
{
    if (TField* f = dmLocal->tbDocumento->FindField(AField))
        f->SetValue(AValue);
}

// ---------------------------------------------------------------- fields

bool TfrmPayablesReceivablesEdit::shown(QWidget* AControl) const
{
    return AControl->isVisibleTo(AControl->parentWidget());
}

void TfrmPayablesReceivablesEdit::tipoDocumentoValido()
{
    FTipoDoc = true;
    HabilitarCamposBanco(FAlcance);
    dbDocumento->setEnabled(FormHelpers::fieldText(dmLocal->tbTrabajo, QStringLiteral("Numeracion")) == QLatin1String("M"));
    const QSignalBlocker quiet(dbPlantillaId);
    dbPlantillaId->Items().Clear();
    FormHelpers::fillImageCombo(dbPlantillaId, dmLocal->tbPlantilla, QStringLiteral("NombrePlnt"), QStringLiteral("PlantillaId"));
    const bool plantillas = dbPlantillaId->Items().Count() > 0;
    showControls({lbPlantilla, dbPlantillaId}, plantillas);
    dbPlantillaId->setItemIndex(plantillas ? 0 : -1);
    cbTipoCajaPropertiesChange();
}

void TfrmPayablesReceivablesEdit::tipoDocumentoFocus()
{
    // Once the type is left: its number when typed by hand, else the template, else the third party.
    QWidget* next = dbDocumento->isEnabled() ? static_cast<QWidget*>(dbDocumento)
                    : shown(dbPlantillaId)    ? static_cast<QWidget*>(dbPlantillaId)
                                              : static_cast<QWidget*>(dbTerceroId);
    QPointer<QWidget> target(next);
    postDeferred([target] {
        if (target && target->isVisible())
            target->setFocus();
    });
}

void TfrmPayablesReceivablesEdit::HabilitarCamposBanco(const QString& AAlcance)
{
    TreasuryHeader::Choice choice{AAlcance, !AAlcance.isEmpty() && FTipoDoc, cbTipoCaja->editValue().toInt(),
                                  dbTipoPago->editValue().toString(), false};
    const TreasuryHeader::Fields f = TreasuryHeader::fields(choice);
    showControls({lbTercero, dbTerceroId, lbNombreTerc, lbMonto, dbMonto, lbTipoCaja, cbTipoCaja, lbBanco, dbBanco}, f.tercero);
    showControls({lbFechaTrans, dbFechaTrans}, f.tercero);
    for (QWidget* w : std::initializer_list<QWidget*>{dbMonto, cbTipoCaja, dbFechaTrans, dbBanco})
        w->setEnabled(f.montoEnabled);
    lbTercero->setText(f.terceroLabel);
    lbTipoCaja->setText(f.cajaBancoLabel);
    showControls({sbPagos}, f.pagos);
    if (!f.tercero)
        showControls({lbTipoPago, dbTipoPago, lbChequeNro, dbChequeNro, lbChequera, dbChequeraId, lbBeneficiario, dbBeneficiId,
              lbBeneficiNom, lbProyecto, dbProyectoId, lbNombreProy},
             false);
}

void TfrmPayablesReceivablesEdit::cbTipoCajaPropertiesChange()
{
    if (!dmLocal || !FTipoDoc)
        return;
    const QSignalBlocker quiet(dbBanco);
    dbBanco->Items().Clear();
    const int tipo = cbTipoCaja->editValue().toInt();
    TreasuryHeader::Choice choice{FAlcance, true, tipo, dbTipoPago->editValue().toString(), false};
    const TreasuryHeader::Fields f = TreasuryHeader::fields(choice);
    lbBanco->setText(f.cuentaLabel);
    {
        // The payment kinds offered; a kind no longer offered moves to the second.
        const QString kept = TreasuryHeader::keptPaymentKind(f.pagosItems, choice.tipoPago);
        const QSignalBlocker quietPago(dbTipoPago);
        dbTipoPago->Items().Clear();
        for (const TreasuryHeader::PaymentKind& k : f.pagosItems)
            dbTipoPago->Items().Add(k.caption, k.value);
        FormHelpers::selectValue(dbTipoPago, kept);
    }
    showControls({lbTipoPago, dbTipoPago}, f.tipoPago);
    showControls({lbFechaTrans, dbFechaTrans}, f.consignacion);
    dbTipoPagoPropertiesChange();
    if (tipo == 0)
        return;
    TClientDataSet& bancos = *dmLocal->tbBancos;
    if (bancos.Active())
        for (bancos.First(); !bancos.Eof(); bancos.Next()) {
            if (bancos.FieldByName(QStringLiteral("TipoCtaId"))->AsInteger() != tipo)
                continue;
            const QString cuenta = bancos.FieldByName(QStringLiteral("CuentaId"))->AsString();
            dbBanco->Items().Add(bancos.FieldByName(QStringLiteral("NombreCuenta"))->AsString() + QStringLiteral(" - (") +
                                     cuenta + QLatin1Char(')'),
                                 cuenta);
        }
    if (dbBanco->Items().Count() > 0) {
        dbBanco->setItemIndex(0);
        dbBancoPropertiesChange();
    } else {
        dbBanco->setItemIndex(-1);
        dbBancoPropertiesChange();
    }
}

void TfrmPayablesReceivablesEdit::dbTipoPagoPropertiesChange()
{
    if (!FTipoDoc)
        return;
    TreasuryHeader::Choice choice{FAlcance, true, cbTipoCaja->editValue().toInt(), dbTipoPago->editValue().toString(), false};
    const TreasuryHeader::Fields f = TreasuryHeader::fields(choice);
    showControls({lbChequeNro, dbChequeNro}, f.cheque);
    showControls({lbChequera, dbChequeraId, lbBeneficiario, dbBeneficiId, lbBeneficiNom}, f.chequera);
}

void TfrmPayablesReceivablesEdit::dbBancoPropertiesChange()
{
    if (!dmLocal || !FTipoDoc)
        return;
    const QString cuenta = dbBanco->editValue().toString();
    TClientDataSet& bancos = *dmLocal->tbBancos;
    const bool proyecto = !cuenta.isEmpty() && bancos.Active() && bancos.Locate(QStringLiteral("CuentaId"), cuenta) &&
                          bancos.FieldByName(QStringLiteral("Proyecto"))->AsString() == QLatin1String("S");
    showControls({lbProyecto, dbProyectoId, lbNombreProy}, proyecto);
    if (FAlcance != QLatin1String("CE"))
        return;
    const QSignalBlocker quiet(dbChequeraId);
    dbChequeraId->Items().Clear();
    if (cuenta.isEmpty())
        return;
    TClientDataSet* trabajo = dmLocal->tbTrabajo;
    // Only this account's chequebooks: a reply without them offers none of another account.
    trabajo->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getChequerasCuenta"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CuentaId"), cuenta);
        call->getDataSet(trabajo, nullptr, QStringLiteral("result"), true);
    }
    if (trabajo->Active()) {
        for (trabajo->First(); !trabajo->Eof(); trabajo->Next()) {
            if (trabajo->FieldByName(QStringLiteral("Estado"))->AsString() != QLatin1String("AC"))
                continue;
            const qint64 siguiente = trabajo->FieldByName(QStringLiteral("ChequeNro"))->AsLargeInt() + 1;
            dbChequeraId->Items().Add(trabajo->FieldByName(QStringLiteral("NombreCheq"))->AsString() +
                                          QStringLiteral("(Cheque Nro: ") + QString::number(siguiente) + QLatin1Char(')'),
                                      trabajo->FieldByName(QStringLiteral("ChequeraId"))->AsInteger());
        }
    }
    dbChequeraId->setItemIndex(dbChequeraId->Items().Count() > 0 ? 0 : -1);
}

// ---------------------------------------------------------------- accept

void TfrmPayablesReceivablesEdit::btAceptarClick()
{
    // A value typed and not yet left is checked first.
    VerificarOnExits(this);
    // A code refused or retyped in another box is checked again: no stale id goes out.
    recheckCodeBoxes(this);
    const auto refuse = [](QWidget* w, const QString& message) { RaiseException(w, message); };
    if (dbTipoDocId->Text().trimmed().isEmpty() || !FTipoDoc)
        refuse(dbTipoDocId, kEdSinTipo);
    // A number typed by hand (manual numbering) is a whole number above zero: a mistyped
    // one never goes out as document 0.
    qint64 numero = 0;
    if (dbDocumento->isEnabled() && !dbDocumento->Text().trimmed().isEmpty()) {
        bool ok = false;
        numero = dbDocumento->Text().trimmed().toLongLong(&ok);
        if (!ok || numero <= 0)
            refuse(dbDocumento, kEdNumeroNoValido);
    }
    QString indAbono = QStringLiteral("N");
    if (shown(dbPlantillaId)) {
        if (dbPlantillaId->ItemIndex() < 0)
            refuse(dbPlantillaId, kEdSinPlantilla);
        TClientDataSet* plantillas = dmLocal->tbPlantilla;
        if (plantillas->Locate(QStringLiteral("PlantillaId"), dbPlantillaId->editValue()))
            indAbono = plantillas->FieldByName(QStringLiteral("IndAbono"))->AsString() == QLatin1String("S")
                           ? QStringLiteral("S")
                           : QStringLiteral("N");
    }
    const bool consignacion = shown(dbFechaTrans) && dbFechaTrans->isEnabled();
    if (consignacion) {
        if (!dbFechaTrans->Date().isValid())
            refuse(dbFechaTrans, kEdSinConsignacion);
        if (dbFechaDoc->Date().date() < dbFechaTrans->Date().date())
            refuse(dbFechaTrans, kEdConsignacionPosterior);
    }
    if (dbTerceroId->Text().trimmed().isEmpty() || dbTerceroId->Tag() == 0)
        refuse(dbTerceroId, kEdSinTercero);
    // Money received or paid is never below zero: a negative amount would go out as a
    // negative cash or bank line.
    if (dbMonto->isEnabled() && dbMonto->currencyValue() < Currency())
        refuse(dbMonto, kEdMontoNegativo);
    if (shown(dbBanco) && dbBanco->isEnabled() && dbBanco->ItemIndex() < 0)
        refuse(dbBanco, kEdSinCuenta);
    if (shown(dbChequeraId) && dbChequeraId->ItemIndex() < 0)
        refuse(dbChequeraId, kEdSinChequera);
    if (dbDescripcion->Text().trimmed().isEmpty())
        refuse(dbDescripcion, kEdSinDescripcion);

    TClientDataSet* doc = dmLocal->tbDocumento;
    doc->Edit();
    setField(QStringLiteral("TipoDocId"), dbTipoDocId->Text().trimmed());
    setField(QStringLiteral("NombreTDoc"), lbNombreTDoc->text());
    setField(QStringLiteral("Documento"), numero);
    setField(QStringLiteral("FechaDoc"), naive::dateTime(dbFechaDoc->Date().date()));
    setField(QStringLiteral("SucursalId"), dbSucursalId->editValue().toInt());
    setField(QStringLiteral("NumeroNit"), dbTerceroId->Text().trimmed());
    setField(QStringLiteral("NombreTerc"), lbNombreTerc->text());
    setField(QStringLiteral("BeneficiNit"), dbBeneficiId->Text().trimmed());
    setField(QStringLiteral("BeneficiNom"), lbBeneficiNom->text());
    setField(QStringLiteral("CodigoProy"), shown(dbProyectoId) ? dbProyectoId->Text().trimmed() : QString());
    setField(QStringLiteral("NombreProy"), shown(dbProyectoId) ? lbNombreProy->text() : QString());
    setField(QStringLiteral("Descripcion"), dbDescripcion->Text().trimmed());
    setField(QStringLiteral("OrigenId"), 3);
    setField(QStringLiteral("TerceroId"), dbTerceroId->Tag());
    setField(QStringLiteral("ProyectoId"), shown(dbProyectoId) ? dbProyectoId->Tag() : 0);
    setField(QStringLiteral("BeneficiId"), dbBeneficiId->Tag());
    setField(QStringLiteral("FechaTrans"), naive::dateTime((consignacion || shown(dbFechaTrans) ? dbFechaTrans : dbFechaDoc)->Date().date()));
    const Currency monto = dbMonto->isEnabled() ? dbMonto->currencyValue() : Currency();
    for (const char* name : {"MontoDoc", "SaldoDoc"})
        if (TField* f = doc->FindField(QLatin1String(name)))
            f->SetAsCurrency(monto);
    if (dbBanco->ItemIndex() >= 0) {
        const QString cuenta = dbBanco->editValue().toString();
        setField(QStringLiteral("CuentaBanco"), cuenta);
        if (dmLocal->tbBancos->Locate(QStringLiteral("CuentaId"), cuenta))
            setField(QStringLiteral("NombreCuenta"), dmLocal->tbBancos->FieldByName(QStringLiteral("NombreCuenta"))->AsString());
    }
    setField(QStringLiteral("ChequeraId"),
             shown(dbChequeraId) && dbChequeraId->ItemIndex() >= 0 ? dbChequeraId->editValue().toInt() : 0);
    setField(QStringLiteral("ChequeNro"), dbChequeNro->Text().trimmed());
    setField(QStringLiteral("Alcance"), FAlcance);
    setField(QStringLiteral("PlantillaId"), dbPlantillaId->ItemIndex() >= 0 ? dbPlantillaId->editValue().toInt() : 0);
    doc->Post();

    Results().clear();
    AddResultParam(QStringLiteral("INDABONO"), indAbono);
    if (indAbono == QLatin1String("S")) {
        if (!crearAbono()) {
            Results().clear();
            return;
        }
        AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbTrabajo));
        // The voucher is stored: a list that cannot take it leaves no editor open whose
        // second Aceptar would create it again.
        CloseSaved(mrOk);
        return;
    }
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(doc));
    setModalResult(mrOk);
}

bool TfrmPayablesReceivablesEdit::crearAbono()
{
    TreasuryVoucher voucher(*dmLocal);
    voucher.RecuperarEstructuraDocs();
    Currency debitos;
    Currency creditos;
    voucher.GenerarregistroCajaBanco(debitos, creditos);
    TreasuryVoucher::BalanceAccount cuenta;
    if (!TreasuryVoucher::PedirCuentaSaldo(*this, dmLocal->tbDocumento, cuenta))
        return false;
    voucher.GenerarRegistroSaldo(cuenta, FormHelpers::fieldMoney(dmLocal->tbDocumento, QStringLiteral("MontoDoc")));
    voucher.VerificarCuadre();
    voucher.GenerarDocmentoContable();
    return true;
}

QUORLA_REGISTER_FORM(TfrmPayablesReceivablesEdit);
