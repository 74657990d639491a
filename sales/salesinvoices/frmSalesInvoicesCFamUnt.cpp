// "Abono ComFamiliar": a client's payment with a family-fund subsidy (an educational
// bonus), recorded as a cash receipt that the server stores closed, then printed. The
// receivables picker of the accounting vouchers opens it with the payment method and the
// client; the subsidies the client has come from the server.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "sales/salesinvoices/SalesDialogKit.h"
#include "sales/salesinvoices/dmSalesInvoicesUnt.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using FormHelpers::fieldLargeInt;
using FormHelpers::fieldMoney;
using FormHelpers::fieldText;

namespace {

const QString kAlcance = QStringLiteral("RC");
const QString kDescripcion = QStringLiteral("BONO EDUCATIVO");

void put(TClientDataSet* ADs, const char* AField, const QVariant& AValue)
{
    if (TField* f = ADs->FindField(QLatin1String(AField)))
        AValue.isValid() ? f->SetValue(AValue) : f->Clear();
}

QVariant valueOf(TClientDataSet* ADs, const char* AField)
{
    const TField* f = ADs && ADs->Active() && !ADs->IsEmpty() ? ADs->FindField(QLatin1String(AField)) : nullptr;
    return f && !f->IsNull() ? f->Value() : QVariant();
}

} // namespace

class TfrmSalesInvoicesCFam : public TfrmBase {
public:
    explicit TfrmSalesInvoicesCFam(QObject* AOwner = nullptr) : TfrmBase(AOwner)
    {
        setObjectName(QStringLiteral("frmSalesInvoicesCFam"));
        setCaption(QStringLiteral("Abono ComFamiliar"));
        buildComponents();
    }

    void doCreateForm(StringList& AParams) override;

    TdmSalesInvoices* dmLocal = nullptr;
    TDataSource* dsDocumento = nullptr;
    TClientDataSet* tbDocumento = nullptr;
    TClientDataSet* tbSucursal = nullptr;
    TClientDataSet* tbTiposDoc = nullptr;
    TClientDataSet* tbSubsidios = nullptr;
    QGroupBox* tsDocumento = nullptr;
    ImageComboBox* dbSucursal = nullptr;
    DateEdit* dbFechaDoc = nullptr;
    LookupComboBox* dbTipoDocId = nullptr;
    Label* lbNombreTDoc = nullptr;
    LargeIntSpinEdit* dbDocumento = nullptr;
    LookupComboBox* dbTerceroId = nullptr;
    Label* lbNombreTerc = nullptr;
    Memo* dbDescripcion = nullptr;
    ImageComboBox* cbSubsidio = nullptr;
    CalcEdit* dbMontoPagMon = nullptr;
    TextEdit* dbSoporte = nullptr;
    ImageComboBox* dbMoneda = nullptr;
    QLabel* lbTasaCambio = nullptr;
    CalcEdit* dbTasaCambio = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildComponents();
    void CrearRegistroNuevo(TClientDataSet* AFormaPago, TClientDataSet* ATercero);
    void CargarSubsidios(qint64 ATerceroId);
    void cbSubsidioChange();
    void tipoDocumentoValido(TClientDataSet& ATipo);
    void VerificarMoneda();
    QString empresaMoneda() const { return fieldText(dmLocal->tbEmpresa, QStringLiteral("MonedaId")); }
    void btAceptarClick();

    TFindCont3* FFindCont = nullptr;
    int FOperacion = 0;
};

void TfrmSalesInvoicesCFam::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsDocumento = new TDataSource(QStringLiteral("dsDocumento"), this);
    tbDocumento = new TClientDataSet(QStringLiteral("tbDocumento"), this);
    tbSucursal = new TClientDataSet(QStringLiteral("tbSucursal"), this);
    tbTiposDoc = new TClientDataSet(QStringLiteral("tbTiposDoc"), this);
    tbSubsidios = new TClientDataSet(QStringLiteral("tbSubsidios"), this);

    tsDocumento = new QGroupBox(QStringLiteral(" Abono ComFamiliar "), this);
    tsDocumento->setObjectName(QStringLiteral("tsDocumento"));
    auto* g = new QGridLayout(tsDocumento);
    int row = 0;
    const auto add = [&](const char* caption, QWidget* editor, QWidget* beside = nullptr, QWidget* more = nullptr) {
        auto* l = new QLabel(QString::fromUtf8(caption), tsDocumento);
        l->setBuddy(editor);
        g->addWidget(l, row, 0);
        auto* h = new QHBoxLayout;
        h->addWidget(editor);
        if (beside)
            h->addWidget(beside);
        if (more)
            h->addWidget(more, 1);
        else
            h->addStretch(1);
        g->addLayout(h, row++, 1);
        return l;
    };
    dbSucursal = new ImageComboBox(tsDocumento, QStringLiteral("dbSucursal"));
    add("&Sucursal :", dbSucursal);
    dbFechaDoc = new DateEdit(tsDocumento, QStringLiteral("dbFechaDoc"));
    add("&Fecha :", dbFechaDoc);
    dbTipoDocId = new LookupComboBox(tsDocumento, QStringLiteral("dbTipoDocId"));
    dbTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreTDoc = new Label(QString(), tsDocumento, QStringLiteral("lbNombreTDoc"));
    dbDocumento = new LargeIntSpinEdit(tsDocumento, QStringLiteral("dbDocumento"));
    dbDocumento->setEnabled(false);
    add("&Número :", dbTipoDocId, dbDocumento, lbNombreTDoc);
    dbTerceroId = new LookupComboBox(tsDocumento, QStringLiteral("dbTerceroId"));
    dbTerceroId->Properties().CharCase = TEditCharCase::ecUpperCase;
    lbNombreTerc = new Label(QString(), tsDocumento, QStringLiteral("lbNombreTerc"));
    add("&Tercero :", dbTerceroId, nullptr, lbNombreTerc);
    dbDescripcion = new Memo(tsDocumento, QStringLiteral("dbDescripcion"));
    dbDescripcion->setMaximumHeight(60);
    add("Descripción :", dbDescripcion);
    cbSubsidio = new ImageComboBox(tsDocumento, QStringLiteral("cbSubsidio"));
    cbSubsidio->setMinimumWidth(360);
    add("Subsidio :", cbSubsidio);
    dbMontoPagMon = new CalcEdit(tsDocumento, QStringLiteral("dbMontoPagMon"));
    dbMontoPagMon->setDisplayFormat(QStringLiteral("#,##0.00"));
    dbMontoPagMon->setEnabled(false);
    add("La suma de :", dbMontoPagMon);
    dbSoporte = new TextEdit(tsDocumento, QStringLiteral("dbSoporte"));
    dbSoporte->setEnabled(false);
    add("S&oporte :", dbSoporte);
    dbMoneda = new ImageComboBox(tsDocumento, QStringLiteral("dbMoneda"));
    dbMoneda->setVisible(false);
    dbTasaCambio = new CalcEdit(tsDocumento, QStringLiteral("dbTasaCambio"));
    dbTasaCambio->setDisplayFormat(QStringLiteral("#,##0.00"));
    lbTasaCambio = add("Tasa de &Cambio :", dbTasaCambio);
    v->addWidget(tsDocumento);

    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
    cbSubsidio->OnChange = [this] { guarded([this] { cbSubsidioChange(); }); };
}

// ---------------------------------------------------------------- creation

void TfrmSalesInvoicesCFam::doCreateForm(StringList& AParams)
{
    dmLocal = salesdlg::ownData(*this, true);
    TdmBase* dm = dmData();
    TClientDataSet* formaPago = getClientDataSet(AParams, QStringLiteral("FormaPago"));
    TClientDataSet* tercero = getClientDataSet(AParams, QStringLiteral("Tercero"));
    if (!tercero || !tercero->Active() || tercero->IsEmpty())
        throw AppError(QStringLiteral("No se ha especificado el tercero del abono de la Caja de Compensación."));
    dbSucursal->setImages(dm->ilImages);
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarTercero(dbTerceroId, QString());
    FFindCont->BuscarTipoDoc(dbTipoDocId, QLatin1Char('\'') + kAlcance + QLatin1Char('\''));
    new PickListOpener(*this, {{.objectName = QStringLiteral("dbTipoDocId"), .library = QStringLiteral("DOCUMENTTYPES.BPL"),
                                .cls = QStringLiteral("TfrmDocumentTypesView")},
                               {.objectName = QStringLiteral("dbTerceroId"), .library = QStringLiteral("THIRDPARTYREGISTRY.BPL"),
                                .cls = QStringLiteral("TfrmThirdPartyRegistryView")}});
    // The date changes only with "FEC" on the receipts' program.
    dbFechaDoc->setEnabled(dm->getPermiso(QStringLiteral("TREASURYDOCUMENTS") + kAlcance, QStringLiteral("FEC")));

    const FormHelpers::ScopeExit done([this] {
        dmLocal->svrCont->CloseConexion();
        FFindCont->setActive(true);
    });
    FOperacion = int(getRecOperation(AParams));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getDocumentoTesParams"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Alcance"), kAlcance);
        call->getDataSet(tbDocumento, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
        call->getDataSet(tbSucursal, nullptr, QStringLiteral("Sucursal"), false);
        call->getDataSet(tbTiposDoc, nullptr, QStringLiteral("TipoDocs"), false);
    }
    if (!tbDocumento->Active())
        throw AppError(QStringLiteral("No fue posible preparar el Recibo de Caja del abono."));
    dbSucursal->Items().Clear();
    if (tbSucursal->Active())
        FormHelpers::fillImageCombo(dbSucursal, tbSucursal, QStringLiteral("NombreSuc"), QStringLiteral("SucursalId"));
    CrearRegistroNuevo(formaPago, tercero);
    CargarSubsidios(fieldLargeInt(tercero, QStringLiteral("TerceroId")));

    const std::pair<DataEditor*, const char*> bindings[] = {
        {dbSucursal, "SucursalId"},   {dbFechaDoc, "FechaDoc"},       {dbTipoDocId, "TipoDocId"},
        {lbNombreTDoc, "NombreTDoc"}, {dbDocumento, "Documento"},     {dbTerceroId, "NumeroNit"},
        {lbNombreTerc, "NombreTerc"}, {dbDescripcion, "Descripcion"}, {dbMontoPagMon, "MontoPagMon"},
        {dbSoporte, "Soporte"},       {dbMoneda, "MonedaId"},         {dbTasaCambio, "TasaCambio"}};
    for (const auto& [editor, field] : bindings)
        if (tbDocumento->FindField(QLatin1String(field)))
            editor->setDataBinding(dsDocumento, QLatin1String(field));
    dsDocumento->SetDataSet(tbDocumento);

    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .record = tbDocumento,
                           .form = this};
    QPointer<TfrmSalesInvoicesCFam> self(this);
    CodeCheck tipo = documentTypeCheck(
        QStringLiteral("dbTipoDocId"),
        {.scopes = {kAlcance}, .wrongScope = QStringLiteral("El tipo de documento especificado no corresponde con ") + Caption()});
    tipo.after = [self](TClientDataSet& reply, DataEditor&) {
        if (self)
            self->tipoDocumentoValido(reply);
    };
    bindCodeCheck(*dbTipoDocId, std::move(tipo), env);
    CodeCheck terceroCheck = thirdPartyCheck(QStringLiteral("dbTerceroId"));
    terceroCheck.assign = {{QStringLiteral("TerceroId"), QStringLiteral("TerceroId")},
                           {QStringLiteral("NombreTerc"), QStringLiteral("NombreTerc")}};
    bindCodeCheck(*dbTerceroId, std::move(terceroCheck), env);
    VerificarMoneda();
    setFocusCtl(cbSubsidio);
}

void TfrmSalesInvoicesCFam::CrearRegistroNuevo(TClientDataSet* AFormaPago, TClientDataSet* ATercero)
{
    TClientDataSet* doc = tbDocumento;
    doc->EmptyDataSet();
    doc->Append();
    QString tipo;
    if (tbTiposDoc->Active() && !tbTiposDoc->IsEmpty()) {
        tbTiposDoc->First();
        tipo = fieldText(tbTiposDoc, QStringLiteral("TipoDocId"));
    }
    put(doc, "TipoDocId", tipo);
    put(doc, "FechaDoc", naive::today());
    put(doc, "MonedaId", valueOf(dmLocal->tbEmpresa, "MonedaId"));
    put(doc, "SucursalId", dbSucursal->Items().Count() > 0 ? QVariant(dbSucursal->Items()[0].Value) : QVariant());
    put(doc, "Alcance", kAlcance);
    put(doc, "Descripcion", kDescripcion);
    if (AFormaPago && AFormaPago->Active() && !AFormaPago->IsEmpty()) {
        for (const char* f : {"TerceroId", "NumeroNit", "NombreTerc"})
            put(doc, f, valueOf(ATercero, f));
        for (const char* f : {"TipoDocId", "NombreTDoc", "ConceptoId", "CodigoConc", "NombreConc"})
            put(doc, f, valueOf(AFormaPago, f));
        put(doc, "FormaPagId", valueOf(AFormaPago, "FormaPagOt"));
        dbTipoDocId->setEnabled(fieldText(doc, QStringLiteral("TipoDocId")).isEmpty());
        dbTerceroId->setEnabled(fieldLargeInt(doc, QStringLiteral("TerceroId")) == 0);
        dbDescripcion->setEnabled(fieldText(doc, QStringLiteral("Descripcion")).isEmpty());
        dbMontoPagMon->setEnabled(false);
    }
    put(doc, "Estado", QStringLiteral("AC"));
    doc->Post();
}

void TfrmSalesInvoicesCFam::CargarSubsidios(qint64 ATerceroId)
{
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getSubsidios"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("TerceroId"), int64_t(ATerceroId));
        call->getDataSet(tbSubsidios, nullptr, QStringLiteral("result"), true);
    }
    auto change = std::move(cbSubsidio->OnChange);
    cbSubsidio->OnChange = nullptr;
    cbSubsidio->Items().Clear();
    if (tbSubsidios->Active())
        FormHelpers::forEachRow(*tbSubsidios, [this] {
            const QString id = fieldText(tbSubsidios, QStringLiteral("Id"));
            cbSubsidio->Items().Add(id + QStringLiteral(" - ") + fieldText(tbSubsidios, QStringLiteral("NomBeneficiario")) +
                                        QStringLiteral(" - ") +
                                        FormatCurr(QStringLiteral("#,##0.00"), fieldMoney(tbSubsidios, QStringLiteral("Valor"))),
                                    id);
        });
    cbSubsidio->OnChange = std::move(change);
}

// The subsidy chosen pays its value, and its id goes with the receipt as its support.
void TfrmSalesInvoicesCFam::cbSubsidioChange()
{
    const QVariant id = cbSubsidio->editValue();
    if (!id.isValid() || !tbSubsidios->Active() || !tbSubsidios->Locate(QStringLiteral("Id"), id.toString()))
        return;
    TClientDataSet* doc = tbDocumento;
    if (doc->State() == dsBrowse)
        doc->Edit();
    if (TField* monto = doc->FindField(QStringLiteral("MontoPagMon")))
        monto->SetAsCurrency(fieldMoney(tbSubsidios, QStringLiteral("Valor")));
    put(doc, "Soporte", fieldText(tbSubsidios, QStringLiteral("Id")));
    doc->Post();
}

void TfrmSalesInvoicesCFam::tipoDocumentoValido(TClientDataSet& ATipo)
{
    TClientDataSet* doc = tbDocumento;
    if (doc->State() == dsBrowse)
        doc->Edit();
    const bool manual = fieldText(&ATipo, QStringLiteral("Numeracion")) == QLatin1String("M");
    dbDocumento->setEnabled(manual);
    // Manual numbering proposes the next number; otherwise the server numbers.
    put(doc, "Documento", manual ? fieldLargeInt(&ATipo, QStringLiteral("Consecutivo")) + 1 : 0);
    const QString moneda = fieldText(&ATipo, QStringLiteral("MonedaId"));
    dbMoneda->setEnabled(moneda.isEmpty());
    if (!moneda.isEmpty()) {
        put(doc, "TasaCambio", 1);
        put(doc, "MonedaId", moneda);
    } else {
        put(doc, "MonedaId", empresaMoneda());
    }
    put(doc, "NombreTDoc", fieldText(&ATipo, QStringLiteral("NombreTDoc")));
    lbNombreTDoc->setText(fieldText(&ATipo, QStringLiteral("NombreTDoc")));
    VerificarMoneda();
    if (manual)
        SetFocusControl(dbDocumento);
}

// The exchange rate is asked only for a currency other than the company's.
void TfrmSalesInvoicesCFam::VerificarMoneda()
{
    const QString moneda = fieldText(tbDocumento, QStringLiteral("MonedaId"));
    const bool extranjera = !moneda.isEmpty() && moneda != empresaMoneda();
    lbTasaCambio->setVisible(extranjera);
    dbTasaCambio->setVisible(extranjera);
}

// ---------------------------------------------------------------- accept

void TfrmSalesInvoicesCFam::btAceptarClick()
{
    VerificarOnExits(this);
    recheckCodeBoxes(this);
    VerificarRequerido(dbTipoDocId, QStringLiteral("No se ha especificado el Tipo de Documento"));
    VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado un Descripción para el Documento"));
    TClientDataSet* doc = tbDocumento;
    if (doc->State() == dsEdit || doc->State() == dsInsert)
        doc->Post();
    TClientDataSet* saved = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarDocumentoTes"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Registro"), doc);
        call->AddParam(QStringLiteral("Operacion"), int64_t(FOperacion));
        call->AddParam(QStringLiteral("Cerrar"), QStringLiteral("SI"));
        call->AddParam(QStringLiteral("SubsidioId"), fieldText(doc, QStringLiteral("Soporte")));
        // Only the stored receipt goes back and is printed: a reply without it hands back
        // none, never the type or client the checks looked up in the same dataset.
        takeReplyTable(call.client(), saved);
    }
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(saved), true);
    AddResultParam(QStringLiteral("Operacion"), QString::number(FOperacion));
    // The receipt is stored closed: a print that fails is told, and the opener still gets
    // the receipt (closing without it would invite a second one).
    if (saved->Active() && !saved->IsEmpty()) {
        guarded([&] {
            StringList params;
            params.add(QStringLiteral("TipoDocId=") + fieldText(saved, QStringLiteral("TipoDocId")));
            params.add(QStringLiteral("Documento=") + QString::number(fieldLargeInt(saved, QStringLiteral("Documento"))));
            params.add(QStringLiteral("Alcance=") + kAlcance);
            FormHelpers::showModalForm(*this, QStringLiteral("TREASURYDOCUMENTS.BPL"),
                                       QStringLiteral("TfrmTreasuryDocumentsIDoc"), params);
        });
    }
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmSalesInvoicesCFam);
