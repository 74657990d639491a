// The withholding rates of a purchase.
#include "purchasing/purchaseinvoices/frmPurchaseInvoicesRetnUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/PickListOpener.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"
#include "purchasing/purchaseinvoices/dmPurchaseInvoicesUnt.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The three withholdings: editor, fields, the look-up's tax type and the pick list's option.
constexpr struct {
    LookupComboBox* TfrmPurchaseInvoicesRetn::*code;
    Label* TfrmPurchaseInvoicesRetn::*name;
    const char* caption;
    const char* codeField;
    const char* idField;
    const char* nameField;
    int taxType;
    const char* option;
} kTarifasRet[] = {
    {&TfrmPurchaseInvoicesRetn::dbCodTarRta, &TfrmPurchaseInvoicesRetn::dbNomTarRta, "Ret. Renta :", "CodTarRta",
     "TarifaRetRta", "NomTarRta", 2, "OpcionId=FTE"},
    {&TfrmPurchaseInvoicesRetn::dbCodTarIva, &TfrmPurchaseInvoicesRetn::dbNomTarIva, "Ret. IVA :", "CodTarIva",
     "TarifaRetIva", "NomTarIva", 5, "OpcionId=RIV"},
    {&TfrmPurchaseInvoicesRetn::dbCodTarIca, &TfrmPurchaseInvoicesRetn::dbNomTarIca, "Ret. ICA :", "CodTarIca",
     "TarifaRetIca", "NomTarIca", 3, "OpcionId=ICA"},
};

} // namespace

TfrmPurchaseInvoicesRetn::TfrmPurchaseInvoicesRetn(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPurchaseInvoicesRetn"));
    setCaption(QStringLiteral("Retenciones Compra"));
    auto* v = new QVBoxLayout(this);
    dsFactura = new TDataSource(QStringLiteral("dsFactura"), this);
    auto* pages = new PageControl(this, QStringLiteral("pcRetencion"));
    tsRetencion = pages->addSheet(QStringLiteral("tsRetencion"), QStringLiteral(" Retenciones Compra "));
    auto* g = new QGridLayout(tsRetencion);
    int row = 0;
    for (const auto& r : kTarifasRet) {
        auto* code = new LookupComboBox(tsRetencion, QStringLiteral("db") + QLatin1String(r.codeField));
        code->Properties().CharCase = TEditCharCase::ecUpperCase;
        auto* name = new Label(QString(), tsRetencion, QStringLiteral("db") + QLatin1String(r.nameField));
        auto* caption = new QLabel(QString::fromUtf8(r.caption), tsRetencion);
        caption->setBuddy(code);
        g->addWidget(caption, row, 0);
        g->addWidget(code, row, 1);
        g->addWidget(name, row++, 2);
        this->*r.code = code;
        this->*r.name = name;
    }
    v->addWidget(pages);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
}

TfrmPurchaseInvoicesRetn::~TfrmPurchaseInvoicesRetn() = default;

void TfrmPurchaseInvoicesRetn::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir las retenciones."));
    dmLocal = new TdmPurchaseInvoices(this);
    dmLocal->setConexion(*dm, true);
    const bool permitido = dm->getPermiso(kPurchaseInvoicesBpl, QStringLiteral("MOD"));
    btAceptar->setEnabled(permitido);
    setControlEnabled(tsRetencion, permitido);
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    QList<PickBinding> picks;
    for (const auto& r : kTarifasRet) {
        FFindCont->BuscarTarifaImp(this->*r.code, r.taxType);
        picks.append({.objectName = (this->*r.code)->objectName(),
                      .library = "INVENTORYSETTINGS.BPL",
                      .cls = "TfrmInventorySettingsTImp",
                      .extra = {QLatin1String(r.option)}});
    }
    FPickLists = new PickListOpener(*this, std::move(picks));

    FormHelpers::ScopeExit finally([this] {
        dmLocal->svrCont->CloseConexion();
        FFindCont->setActive(true);
    });
    FTipoDocId = AParams.values(QStringLiteral("TipoDocId")).trimmed();
    FDocumento = AParams.values(QStringLiteral("Documento")).trimmed().toLongLong();
    {
        TTCPClient& cn = *dmLocal->svrCont;
        cn.PrepareMethod(QStringLiteral("getFacturaCompraRet"), QStringLiteral("TInventar"));
        cn.AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        cn.AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        cn.getDataSet(dmLocal->tbFactura, nullptr, QStringLiteral("result"), true, true);
    }
    // The rates are typed over the document's record: without it nothing typed could be
    // stored, so the dialog does not open.
    if (!dmLocal->tbFactura->Active() || dmLocal->tbFactura->IsEmpty())
        throw AppError(
            QStringLiteral("No fue posible leer las retenciones del documento %1-%2.").arg(FTipoDocId).arg(FDocumento));
    const CodeCheckEnv env{.conn = dmLocal->svrCont,
                           .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
                           .record = dmLocal->tbFactura,
                           .form = this};
    for (const auto& r : kTarifasRet) {
        LookupComboBox* code = this->*r.code;
        if (dmLocal->tbFactura->FindField(QLatin1String(r.codeField)))
            code->setDataBinding(dsFactura, QLatin1String(r.codeField));
        if (dmLocal->tbFactura->FindField(QLatin1String(r.nameField)))
            (this->*r.name)->setDataBinding(dsFactura, QLatin1String(r.nameField));
        // The id goes first: an emptied code removes the withholding. A code typed by
        // hand may be a rate of any kind.
        bindCodeCheck(*code,
                      CodeCheck{.objectName = code->objectName(),
                                .cls = QStringLiteral("TInventar"),
                                .method = QStringLiteral("getTarifaImptoXCod"),
                                .params = {{.src = CodeCheckParam::Text, .name = QStringLiteral("CodigoTar")}},
                                .preClear = {QLatin1String(r.idField)},
                                .clearWhenEmpty = true,
                                .clearToZero = true,
                                .refusals = {{.kind = CodeRefusal::NoRow,
                                              .message = QStringLiteral(
                                                  "La tarifa de Impuesto especificada no es una tarifa válida")}},
                                .assign = {{QLatin1String(r.idField), QStringLiteral("TarifaId")},
                                           {QLatin1String(r.nameField), QStringLiteral("NombreTarf")}}},
                      env);
    }
    dsFactura->SetDataSet(dmLocal->tbFactura);
}

void TfrmPurchaseInvoicesRetn::btAceptarClick()
{
    VerificarOnExits();
    // A code refused when typed has already taken its withholding away while the box
    // still shows it: checked again, so nothing is saved behind what the user sees.
    recheckCodeBoxes(this);
    TClientDataSet* factura = dmLocal->tbFactura;
    if (factura->State() != dsBrowse)
        factura->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarRetencionCompra"), QStringLiteral("TInventar"));
        call->AddParam(QStringLiteral("Registro"), factura);
        // The document only from this reply: the scratch table holds the rate checked last.
        takeReplyTable(call.client(), dmLocal->tbTrabajo);
    }
    AddResultParam(QStringLiteral("Factura"), static_cast<QObject*>(dmLocal->tbTrabajo));
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmPurchaseInvoicesRetn);
