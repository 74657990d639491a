// The receipt and payment header editor.
#include "accounting/treasurydocuments/frmTreasuryDocumentsPagoUnt.h"

#include "accounting/common/ModuleCheckEnv.h"
#include "accounting/common/RecordChecks.h"
#include "accounting/treasurydocuments/TreasuryEditors.h"
#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/CarteraPick.h"
#include "accounting/vouchercommon/EditorPage.h"
#include "accounting/vouchercommon/HeaderEditorSteps.h"
#include "accounting/vouchercommon/PaymentFormRules.h"
#include "framework/clientruntime/TCPClientUnt.h"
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
#include "platform/rtl/Clock.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The texts of a scope: the caption, the third party's and the payment form's labels.
struct PagoScopeTexts {
    const char* alcance;
    const char* caption;
    const char* tercero;
    const char* formaPago;
};
const PagoScopeTexts kPagoScopes[] = {
    {"RC", "Recibo de Caja", "Recibido de :", "Recibido en :"},
    {"CE", "Comprobante de Pago", "Pagado a :", "Pagado de :"},
};

} // namespace

TfrmTreasuryDocumentsPago::TfrmTreasuryDocumentsPago(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTreasuryDocumentsPago"));
    setCaption(QStringLiteral("Documento"));
    buildComponents();
}

TfrmTreasuryDocumentsPago::~TfrmTreasuryDocumentsPago() = default;

void TfrmTreasuryDocumentsPago::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    dsTiposDoc = new TDataSource(QStringLiteral("dsTiposDoc"), this);
    pnPagina = new QGroupBox(this);
    pnPagina->setObjectName(QStringLiteral("tsDocumento"));
    auto* g = new QGridLayout(pnPagina);
    int row = 0;
    const auto label = [&](const char* name, const char* text, QWidget* buddy) {
        return EditorPage::label(pnPagina, name, text, buddy);
    };

    dbTipoDocId = new LookupComboBox(pnPagina, QStringLiteral("dbTipoDocId"));
    dbTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreTDoc = new QLabel(pnPagina);
    lbNombreTDoc->setObjectName(QStringLiteral("lbNombreTDoc"));
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(dbTipoDocId);
    tipo->addWidget(lbNombreTDoc, 1);
    g->addLayout(tipo, row++, 0, 1, 4);

    dbDocumento = new LargeIntSpinEdit(pnPagina, QStringLiteral("dbDocumento"));
    lbDocumento = label("lbDocumento", "&Número :", dbDocumento);
    g->addWidget(lbDocumento, row, 0);
    g->addWidget(dbDocumento, row, 1);
    dbFechaDoc = new DateEdit(pnPagina, QStringLiteral("dbFechaDoc"));
    g->addWidget(label("lbFechaDoc", "&Fecha :", dbFechaDoc), row, 2);
    g->addWidget(dbFechaDoc, row++, 3);
    dbSucursal = new ImageComboBox(pnPagina, QStringLiteral("dbSucursal"));
    g->addWidget(label("lbSucursal", "&Sucursal :", dbSucursal), row, 0);
    g->addWidget(dbSucursal, row++, 1, 1, 3);

    dbTerceroId = new LookupComboBox(pnPagina, QStringLiteral("dbTerceroId"));
    dbTerceroId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbNombreTerc = new Label(QString(), pnPagina, QStringLiteral("dbNombreTerc"));
    lbTercero = label("lbTercero", "&Tercero :", dbTerceroId);
    g->addWidget(lbTercero, row, 0);
    auto* tercero = new QHBoxLayout;
    tercero->addWidget(dbTerceroId);
    tercero->addWidget(dbNombreTerc, 1);
    g->addLayout(tercero, row++, 1, 1, 3);

    pago.buildFormaPago(pnPagina, g, row, QStringLiteral("&Forma Pago :"));
    pago.buildCheque(pnPagina, g, row);

    dbMontoDoc = new CalcEdit(pnPagina, QStringLiteral("dbMontoDoc"));
    dbMontoDoc->setDisplayFormat(QStringLiteral(",0.00;-,0.00;#"));
    g->addWidget(label("lbMontoDoc", "La suma de :", dbMontoDoc), row, 0);
    g->addWidget(dbMontoDoc, row++, 1);
    const TreasuryEditor::CurrencyRow moneda = TreasuryEditor::addCurrencyRow(pnPagina, g, row);
    lbMoneda = moneda.lbMoneda;
    dbMoneda = moneda.dbMoneda;
    lbTasa = moneda.lbTasa;
    dbTasa = moneda.dbTasa;

    dbCobradorId = new LookupComboBox(pnPagina, QStringLiteral("dbCobradorId"));
    dbCobradorId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbCobradorNom = new Label(QString(), pnPagina, QStringLiteral("dbCobradorNom"));
    lbCobrador = label("lbCobrador", "&Cobrador :", dbCobradorId);
    g->addWidget(lbCobrador, row, 0);
    auto* cobrador = new QHBoxLayout;
    cobrador->addWidget(dbCobradorId);
    cobrador->addWidget(dbCobradorNom, 1);
    g->addLayout(cobrador, row++, 1, 1, 3);

    dbDescripcion = new Memo(pnPagina, QStringLiteral("dbDescripcion"));
    dbDescripcion->setMaximumHeight(60);
    g->addWidget(label("lbDescripcion", "Descripción :", dbDescripcion), row, 0, Qt::AlignTop);
    g->addWidget(dbDescripcion, row++, 1, 1, 3);

    auto* cruce = TreasuryEditor::addCrossDocumentBox(pnPagina, dbNumeroDoc, sbNumeroDoc);
    lbNumeroDoc = label("lbNumeroDoc", "&Documento :", dbNumeroDoc);
    g->addWidget(lbNumeroDoc, row, 0);
    cruce->addStretch(1);
    g->addLayout(cruce, row++, 1, 1, 3);
    g->setColumnStretch(3, 1);
    v->addWidget(pnPagina);

    pAnulacion = HeaderEditorSteps::addVoidPanel(this, v, QStringLiteral("pAnulacion"), dbCausaAnul);

    EditorPage::addAcceptCancel(this, v, btAceptar, btCancelar, [this] { btAceptarClick(); });
    connect(sbNumeroDoc, &QToolButton::clicked, this, guardedSlot([this](bool) { sbNumeroDocClick(); }));
    dbMoneda->OnChange = [this] { VerificarMoneda(); };
}

// ---------------------------------------------------------------- creation

void TfrmTreasuryDocumentsPago::doCreateForm(StringList& AParams)
{
    dmLocal = TreasuryEditor::openData(*this, QStringLiteral("No hay una sesión activa para abrir el documento."));
    TdmBase* dm = dmData();
    FAlcance = AParams.values(QStringLiteral("Alcance")).trimmed();
    for (ImageComboBox* combo : {dbSucursal, dbMoneda, pago.dbChequera, pago.dbTipoMov})
        combo->setImages(dm->ilImages);
    pago.setUp(dmLocal, dmLocal->tbDocumento, FAlcance, QStringLiteral("TipoCtaPg"));

    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarTercero(dbTerceroId, QString());
    FFindCont->BuscarTercero(dbCobradorId, QStringLiteral("V"));
    FFindCont->BuscarFormaPagoTDoc(pago.dbFormaPagId, FAlcance, dbTipoDocId);
    FPickLists = new PickListOpener(*this, {{.objectName = "dbTipoDocId", .library = "DocumentTypes.BPL", .cls = "TfrmDocumentTypesView"},
                                            {.objectName = "dbTerceroId",
                                             .library = "ThirdPartyRegistry.BPL",
                                             .cls = "TfrmThirdPartyRegistryView"},
                                            // No pick list: a leading space is not typed.
                                            {.objectName = "dbFormaPagId"},
                                            {.objectName = "dbCobradorId"}});

    const TreasuryEditor::OpeningDone done(dmLocal->svrCont, FFindCont);
    // Without "MOD" on the scope's program the document is only shown.
    TreasuryEditor::applyModRight(*dm, FAlcance, btAceptar, pnPagina);
    const TreasuryEditor::Key key = TreasuryEditor::read(AParams);
    FOperacion = key.operacion;
    FTipoDocId = key.tipoDocId;
    FDocumento = key.documento;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentoTesParams"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("Alcance"), FAlcance);
        TreasuryEditor::takeHeaderReply(call.client(), *dmLocal, true);
    }
    TreasuryEditor::listOwnTypes(*dbTipoDocId, dsTiposDoc, dmLocal->tbTiposDoc);
    if (FOperacion != rcAdd)
        TreasuryEditor::requireHeader(*dmLocal);

    HeaderEditorSteps::openInMode(
        FOperacion, [this] { CrearDocumentoNuevo(); }, [this] { ModificarDocumento(); }, [this] { AnularDocumento(); },
        [this] {
            for (QWidget* w : std::initializer_list<QWidget*>{pAnulacion, lbNumeroDoc, dbNumeroDoc, sbNumeroDoc})
                w->setVisible(false);
        });
    CargarDatosForma();
    bindChecks();
    if (FOperacion == rcAdd)
        pago.attachChoice();
}

void TfrmTreasuryDocumentsPago::bindChecks()
{
    dbTipoDocId->setDataBinding(dsDocumento, QStringLiteral("TipoDocId"));
    dbDocumento->setDataBinding(dsDocumento, QStringLiteral("Documento"));
    dbFechaDoc->setDataBinding(dsDocumento, QStringLiteral("FechaDoc"));
    dbSucursal->setDataBinding(dsDocumento, QStringLiteral("SucursalId"));
    dbTerceroId->setDataBinding(dsDocumento, QStringLiteral("NumeroNit"));
    dbNombreTerc->setDataBinding(dsDocumento, QStringLiteral("NombreTerc"));
    pago.bind(dsDocumento);
    dbMontoDoc->setDataBinding(dsDocumento, QStringLiteral("MontoPagMon"));
    dbMoneda->setDataBinding(dsDocumento, QStringLiteral("MonedaId"));
    dbTasa->setDataBinding(dsDocumento, QStringLiteral("TasaCambio"));
    if (dmLocal->tbDocumento->FindField(QStringLiteral("CobradorId"))) {
        dbCobradorId->setDataBinding(dsDocumento, QStringLiteral("CobradorNit"));
        dbCobradorNom->setDataBinding(dsDocumento, QStringLiteral("CobradorNom"));
    }
    dbDescripcion->setDataBinding(dsDocumento, QStringLiteral("Descripcion"));
    dbCausaAnul->setDataBinding(dsDocumento, QStringLiteral("CausaAnul"));
    dsDocumento->SetDataSet(dmLocal->tbDocumento);

    const CodeCheckEnv env = moduleCheckEnv(*dmLocal, dmLocal->tbDocumento, this);
    CodeCheck tipo = documentTypeCheck(
        QStringLiteral("dbTipoDocId"),
        {.scopes = {FAlcance}, .wrongScope = QStringLiteral("El tipo de documento especificado no corresponde con ") + Caption()});
    tipo.after = afterCheck(this, &TfrmTreasuryDocumentsPago::tipoDocumentoValido);
    bindCodeCheck(*dbTipoDocId, std::move(tipo), env);
    bindCodeCheck(*dbTerceroId, recordThirdPartyCheck(QStringLiteral("dbTerceroId")), env);
    CodeCheck cobrador = thirdPartyCheck(QStringLiteral("dbCobradorId"));
    cobrador.assign = {{"CobradorId", "TerceroId"}, {"CobradorNom", "NombreTerc"}};
    bindCodeCheck(*dbCobradorId, std::move(cobrador), env);
    bindCodeCheck(*pago.dbFormaPagId, pago.formaPagoCheck(), env);
    dbNumeroDoc->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbNumeroDocValidate(v, t, e); };
    markCodeBox(*dbNumeroDoc);
}

void TfrmTreasuryDocumentsPago::CrearDocumentoNuevo()
{
    pAnulacion->setVisible(false);
    // An empty type proposes the first the reply offers.
    FTipoDocId = TreasuryEditor::proposedType(*dmLocal, FTipoDocId);
    TreasuryEditor::appendNewHeader(*dmLocal, FAlcance, FTipoDocId);
    setFocusCtl(dbTipoDocId);
}

void TfrmTreasuryDocumentsPago::ModificarDocumento()
{
    for (QWidget* w : std::initializer_list<QWidget*>{dbTipoDocId, dbDocumento, dbMoneda, dbTasa})
        w->setEnabled(false);
    pAnulacion->setVisible(false);
    lbNumeroDoc->setVisible(false);
    dbNumeroDoc->setVisible(false);
    sbNumeroDoc->setVisible(false);
    setFocusCtl(dbTerceroId);
}

void TfrmTreasuryDocumentsPago::AnularDocumento()
{
    setControlEnabled(pnPagina, false);
    lbNumeroDoc->setVisible(false);
    dbNumeroDoc->setVisible(false);
    sbNumeroDoc->setVisible(false);
    pAnulacion->setVisible(true);
    dbCausaAnul->setEnabled(true);
    setFocusCtl(dbCausaAnul);
}

void TfrmTreasuryDocumentsPago::CargarDatosForma()
{
    for (const PagoScopeTexts& s : kPagoScopes) {
        if (FAlcance != QLatin1String(s.alcance))
            continue;
        setCaption(QString::fromUtf8(s.caption));
        lbTercero->setText(QString::fromUtf8(s.tercero));
        pago.lbFormaPag->setText(QString::fromUtf8(s.formaPago));
    }
    if (FOperacion == rcAnl)
        setCaption(QStringLiteral("Anular ") + Caption() + QLatin1Char('?'));
    pnPagina->setTitle(Caption());
    FormHelpers::fillImageCombo(dbSucursal, dmLocal->tbSucursal, QStringLiteral("NombreSuc"), QStringLiteral("SucursalId"));
    FormHelpers::fillImageCombo(dbMoneda, dmLocal->tbMoneda, QStringLiteral("NombreMon"), QStringLiteral("MonedaId"));
    lbNombreTDoc->setText(header(QStringLiteral("NombreTDoc")));
    VerificarMoneda();
    pago.applyMode(FormHelpers::fieldInt(dmLocal->tbDocumento, QStringLiteral("TipoCtaPg")));
    pago.applyCheque(header(QStringLiteral("TipoPago")));
    pago.loadChequebooks(false);
    // A document that is not open is only shown, whatever the mode.
    if (header(QStringLiteral("Estado")) != QLatin1String("AC")) {
        setControlEnabled(pnPagina, false);
        dbCausaAnul->setEnabled(false);
        btAceptar->setEnabled(false);
    }
    const bool cobrador = FAlcance == QLatin1String("RC") && dmLocal->tbDocumento->FindField(QStringLiteral("CobradorId"));
    for (QWidget* w : std::initializer_list<QWidget*>{lbCobrador, dbCobradorId, dbCobradorNom})
        w->setVisible(cobrador);
}

void TfrmTreasuryDocumentsPago::VerificarMoneda()
{
    if (!dmLocal)
        return;
    TreasuryEditor::showRate(lbTasa, dbTasa, dbMoneda->editValue().toString(), empresaMoneda());
}

QString TfrmTreasuryDocumentsPago::header(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbDocumento, AField);
}

QString TfrmTreasuryDocumentsPago::empresaMoneda() const
{
    return FormHelpers::fieldText(dmLocal->tbEmpresa, QStringLiteral("MonedaId"));
}

// ---------------------------------------------------------------- validations

void TfrmTreasuryDocumentsPago::tipoDocumentoValido(TClientDataSet& ATipo)
{
    const DocumentTypeRules::Effect e =
        TreasuryEditor::applyDocumentType(*dmLocal, ATipo, dbDocumento, dbMoneda, empresaMoneda());
    lbNombreTDoc->setText(FormHelpers::fieldText(&ATipo, QStringLiteral("NombreTDoc")));
    VerificarMoneda();
    if (e.numberEnabled)
        SetFocusControl(dbDocumento);
}

void TfrmTreasuryDocumentsPago::dbNumeroDocValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    TClientDataSet* doc = dmLocal->tbDocumento;
    EditorPage::refuseOnError(AError, AErrorText, [&] {
        if (!TreasuryEditor::checkCrossDocument(*dmLocal, doc, AValue.toString()))
            return;
        // The open document brings the amount still open, its third party and description.
        doc->FieldByName(QStringLiteral("MontoPagMon"))->SetAsCurrency(TreasuryEditor::crossDocumentBalance(*dmLocal));
        TreasuryRecord::copyIf(dmLocal->tbTrabajo, doc, {"TerceroId", "NumeroNit", "NombreTerc", "Descripcion"});
    });
}

void TfrmTreasuryDocumentsPago::sbNumeroDocClick()
{
    if (!dmLocal || !dbNumeroDoc->isEnabled())
        return;
    CarteraPick::Request request;
    request.tipoCtaId = FAlcance == QLatin1String("RC") ? PaymentFormRules::kReceivableAccount : PaymentFormRules::kPayableAccount;
    TreasuryEditor::pickCrossDocument(*this, dmLocal->tbDocumento, dbNumeroDoc, request);
}

// ---------------------------------------------------------------- accept

void TfrmTreasuryDocumentsPago::btAceptarClick()
{
    HeaderEditorSteps::acceptInMode(FOperacion, [this] { GuardarDocumento(); }, [this] { GuardarAnulacion(); });
}

void TfrmTreasuryDocumentsPago::GuardarDocumento()
{
    VerificarOnExits(this);
    recheckCodeBoxes(this);
    VerificarRequerido(dbTipoDocId, QStringLiteral("No se ha especificado el Tipo de Documento"));
    VerificarRequerido(dbTerceroId, QStringLiteral("No se ha especificado un tercero para el Documento"));
    VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado un Descripción para el Documento"));
    // Money received or paid is never below zero: a negative sum would go out as a negative
    // cash or bank line. Zero stays the server's to judge.
    if (dbMontoDoc->currencyValue() < Currency())
        RaiseException(dbMontoDoc, QStringLiteral("El monto del documento no puede ser negativo"));
    TreasuryEditor::acceptSave(*this, *dmLocal, FOperacion, true);
}

void TfrmTreasuryDocumentsPago::GuardarAnulacion()
{
    TreasuryEditor::acceptVoid(*this, *dmLocal, FTipoDocId, FDocumento, dbCausaAnul);
}

QUORLA_REGISTER_FORM(TfrmTreasuryDocumentsPago);
