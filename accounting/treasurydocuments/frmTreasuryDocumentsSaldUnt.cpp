// The payment line editor.
#include "accounting/treasurydocuments/frmTreasuryDocumentsSaldUnt.h"

#include "accounting/common/ModuleCheckEnv.h"
#include "accounting/treasurydocuments/TreasuryEditors.h"
#include "accounting/treasurydocuments/dmTreasuryDocumentsUnt.h"
#include "accounting/vouchercommon/CarteraPick.h"
#include "accounting/vouchercommon/EditorPage.h"
#include "accounting/vouchercommon/PaymentFormRules.h"
#include "accounting/vouchercommon/VoucherRules.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/DocKey.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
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

TfrmTreasuryDocumentsSald::TfrmTreasuryDocumentsSald(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmTreasuryDocumentsSald"));
    setCaption(QStringLiteral("Forma de Pago"));
    buildComponents();
}

TfrmTreasuryDocumentsSald::~TfrmTreasuryDocumentsSald() = default;

void TfrmTreasuryDocumentsSald::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    pnPagina = new QGroupBox(QStringLiteral(" Forma de Pago "), this);
    pnPagina->setObjectName(QStringLiteral("tsRegistro"));
    auto* g = new QGridLayout(pnPagina);
    int row = 0;
    dbTipoDocId = new LookupComboBox(pnPagina, QStringLiteral("dbTipoDocId"));
    dbTipoDocId->setVisible(false);

    pago.buildFormaPago(pnPagina, g, row, QStringLiteral("&Forma de Pago :"));
    dbValorPago = new CalcEdit(pnPagina, QStringLiteral("dbValorPago"));
    dbValorPago->setDisplayFormat(QStringLiteral("#,##0.00"));
    auto* valor = new QLabel(QStringLiteral("&Valor Pagado :"), pnPagina);
    valor->setBuddy(dbValorPago);
    g->addWidget(valor, row, 0);
    g->addWidget(dbValorPago, row++, 1);
    dbDescripcion = new Memo(pnPagina, QStringLiteral("dbDescripcion"));
    dbDescripcion->setMaximumHeight(60);
    auto* descripcion = new QLabel(QStringLiteral("Descripción :"), pnPagina);
    descripcion->setBuddy(dbDescripcion);
    g->addWidget(descripcion, row, 0, Qt::AlignTop);
    g->addWidget(dbDescripcion, row++, 1, 1, 3);
    pago.buildCheque(pnPagina, g, row);

    auto* cruce = TreasuryEditor::addCrossDocumentBox(pnPagina, dbNumeroDoc, sbNumeroDoc);
    lbNumeroDoc = new QLabel(QStringLiteral("Documento :"), pnPagina);
    lbNumeroDoc->setObjectName(QStringLiteral("lbNumeroDoc"));
    lbNumeroDoc->setBuddy(dbNumeroDoc);
    g->addWidget(lbNumeroDoc, row, 0);
    cruce->addStretch(1);
    g->addLayout(cruce, row++, 1, 1, 3);
    g->setColumnStretch(3, 1);
    v->addWidget(pnPagina);

    EditorPage::addAcceptCancel(this, v, btAceptar, btCancelar, [this] { btAceptarClick(); });
    connect(sbNumeroDoc, &QToolButton::clicked, this, guardedSlot([this](bool) { sbNumeroDocClick(); }));
}

void TfrmTreasuryDocumentsSald::doCreateForm(StringList& AParams)
{
    dmLocal = TreasuryEditor::openData(*this, QStringLiteral("No hay una sesión activa para abrir la forma de pago."));
    TdmBase* dm = dmData();
    FAlcance = AParams.values(QStringLiteral("Alcance")).trimmed();
    for (ImageComboBox* combo : {pago.dbChequera, pago.dbTipoMov})
        combo->setImages(dm->ilImages);
    pago.setUp(dmLocal, dmLocal->tbRegistro, FAlcance, QStringLiteral("TipoCtaId"));
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarTipoDoc(dbTipoDocId, VoucherRules::searchQuoted(FAlcance));
    FFindCont->BuscarFormaPagoTDoc(pago.dbFormaPagId, FAlcance, dbTipoDocId);
    // No pick list here: a leading space in the payment form is not typed.
    new PickListOpener(*this, {{.objectName = "dbFormaPagId"}});

    const TreasuryEditor::OpeningDone done(dmLocal->svrCont, FFindCont);
    TreasuryEditor::applyModRight(*dm, FAlcance, btAceptar, pnPagina);
    const TreasuryEditor::Key key = TreasuryEditor::read(AParams);
    FOperacion = key.operacion;
    FTipoDocId = key.tipoDocId;
    FDocumento = key.documento;
    FRegistroId = key.registroId;
    TreasuryEditor::loadLine(*dmLocal, QStringLiteral("getDocumentoTesPago"), key);
    TreasuryEditor::requireLine(*dmLocal, FOperacion);
    if (FOperacion == rcAdd)
        CrearRegistroNuevo();
    else if (FOperacion == rcDel)
        EliminarRegistro();
    CargarDatosForma();
    bindChecks();
    if (FOperacion == rcAdd)
        pago.attachChoice();
}

void TfrmTreasuryDocumentsSald::bindChecks()
{
    pago.bind(dsRegistro);
    dbValorPago->setDataBinding(dsRegistro, QStringLiteral("ValorPagMon"));
    dbDescripcion->setDataBinding(dsRegistro, QStringLiteral("Descripcion"));
    dsRegistro->SetDataSet(dmLocal->tbRegistro);
    dbTipoDocId->setDataBinding(dsDocumento, QStringLiteral("TipoDocId"));
    dsDocumento->SetDataSet(dmLocal->tbDocumento);

    const CodeCheckEnv env = moduleCheckEnv(*dmLocal, dmLocal->tbRegistro, this);
    QPointer<TfrmTreasuryDocumentsSald> self(this);
    bindCodeCheck(*pago.dbFormaPagId, pago.formaPagoCheck([self](int tipoCta) {
        if (!self)
            return;
        self->applyCrossDocument(tipoCta);
        // An account that settles no document takes none out of sight: the
        // one the form before settled goes with its box.
        if (!PaymentFormRules::crossDocumentShown(tipoCta))
            self->dropCrossDocument();
    }),
        env);
    dbNumeroDoc->OnValidate = [this](QVariant& v, QString& t, bool& e) { dbNumeroDocValidate(v, t, e); };
    markCodeBox(*dbNumeroDoc);
}

void TfrmTreasuryDocumentsSald::CrearRegistroNuevo()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (!reg->Active())
        throw AppError(QStringLiteral("El servidor no devolvió la estructura de la forma de pago."));
    reg->EmptyDataSet();
    reg->Append();
    TreasuryRecord::setIf(reg, "TipoDocId", FTipoDocId);
    TreasuryRecord::setIf(reg, "Documento", FDocumento);
    // The document's unpaid balance (zero or negative once it is paid in full or more).
    TClientDataSet* doc = dmLocal->tbDocumento;
    reg->FieldByName(QStringLiteral("ValorPagMon"))
        ->SetAsCurrency(FormHelpers::fieldMoney(doc, QStringLiteral("TotalDocMon")) -
                        FormHelpers::fieldMoney(doc, QStringLiteral("TotalPagMon")));
    TreasuryRecord::setIf(reg, "Descripcion", header(QStringLiteral("Descripcion")));
    reg->Post();
    setFocusCtl(pago.dbFormaPagId);
}

void TfrmTreasuryDocumentsSald::EliminarRegistro()
{
    setCaption(QStringLiteral("Eliminar ") + Caption() + QLatin1Char('?'));
    setControlEnabled(pnPagina, false);
}

void TfrmTreasuryDocumentsSald::CargarDatosForma()
{
    const int tipoCta = FormHelpers::fieldInt(dmLocal->tbRegistro, QStringLiteral("TipoCtaId"));
    applyCrossDocument(tipoCta);
    pago.applyMode(tipoCta);
    pago.applyCheque(line(QStringLiteral("TipoPago")));
    const DocKey cruce{line(QStringLiteral("TipoDocAf")), FormHelpers::fieldLargeInt(dmLocal->tbRegistro, QStringLiteral("DocumentoAf"))};
    if (!cruce.tipoDocId.isEmpty())
        dbNumeroDoc->setEditValue(cruce.tipoDocId + QLatin1Char('-') + QString::number(cruce.documento));
    // A chequebook the account no longer lists is still shown by its stored name.
    pago.loadChequebooks(true);
    if (header(QStringLiteral("Estado")) != QLatin1String("AC")) {
        setControlEnabled(pnPagina, false);
        btAceptar->setEnabled(false);
    }
}

void TfrmTreasuryDocumentsSald::applyCrossDocument(int ATipoCta)
{
    const bool shown = PaymentFormRules::crossDocumentShown(ATipoCta);
    lbNumeroDoc->setVisible(shown);
    dbNumeroDoc->setVisible(shown);
    sbNumeroDoc->setVisible(shown);
}

void TfrmTreasuryDocumentsSald::dropCrossDocument()
{
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (line(QStringLiteral("TipoDocAf")).isEmpty() && dbNumeroDoc->Text().isEmpty())
        return;
    TreasuryRecord::edit(reg);
    TreasuryRecord::setIf(reg, "TipoDocAf", QString());
    TreasuryRecord::setIf(reg, "DocumentoAf", 0);
    dbNumeroDoc->setEditValue(QString());
}

QString TfrmTreasuryDocumentsSald::line(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbRegistro, AField);
}

QString TfrmTreasuryDocumentsSald::header(const QString& AField) const
{
    return FormHelpers::fieldText(dmLocal->tbDocumento, AField);
}

void TfrmTreasuryDocumentsSald::dbNumeroDocValidate(QVariant& AValue, QString& AErrorText, bool& AError)
{
    // Only the document settled: the amount and the description stay the user's.
    EditorPage::refuseOnError(AError, AErrorText, [&] {
        TreasuryEditor::checkCrossDocument(*dmLocal, dmLocal->tbRegistro, AValue.toString(),
                                           FormHelpers::fieldLargeInt(dmLocal->tbDocumento, QStringLiteral("TerceroId")));
    });
}

void TfrmTreasuryDocumentsSald::sbNumeroDocClick()
{
    if (!dmLocal || !dbNumeroDoc->isEnabled())
        return;
    CarteraPick::Request request;
    request.cuentaId = line(QStringLiteral("CuentaId"));
    request.tipoCtaId = FormHelpers::fieldInt(dmLocal->tbRegistro, QStringLiteral("TipoCtaId"));
    request.terceroId = FormHelpers::fieldLargeInt(dmLocal->tbDocumento, QStringLiteral("TerceroId"));
    QPointer<TfrmTreasuryDocumentsSald> self(this);
    CarteraPick::open(*this, request, [self](const CarteraPick::Picked& p) {
        if (!self || p.key.tipoDocId.isEmpty())
            return;
        TreasuryEditor::takePicked(self->dmLocal->tbRegistro, self->dbNumeroDoc, p.key);
    });
}

void TfrmTreasuryDocumentsSald::btAceptarClick()
{
    VerificarOnExits(this);
    recheckCodeBoxes(this);
    VerificarRequerido(pago.dbFormaPagId, QStringLiteral("No se ha especificado una forma de Pago"));
    VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado una descripción para la forma de pago"));
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (reg->State() != dsBrowse)
        reg->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarDocumentoTesPago"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Registro"), reg);
        call->AddParam(QStringLiteral("Operacion"), int64_t(FOperacion));
        // The saved line is this reply's alone: without it nothing goes back to the window,
        // never the open document the settled document's box checked into the same table.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbDocumento, nullptr, QStringLiteral("Documento"), false);
    }
    AddResultParam(QStringLiteral("Pago"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Operacion"), QString::number(int(FOperacion)));
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbDocumento));
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmTreasuryDocumentsSald);
