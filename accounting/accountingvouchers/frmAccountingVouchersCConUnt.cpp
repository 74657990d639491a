// The concept change of one voucher line.
#include "accounting/accountingvouchers/frmAccountingVouchersCConUnt.h"

#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"
#include "accounting/vouchercommon/EditorPage.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/AccountingChecks.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/lookupcore/FindContUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAccountingVouchersCCon::TfrmAccountingVouchersCCon(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccountingVouchersCCon"));
    setCaption(QStringLiteral("Concepto"));
    buildComponents();
}

TfrmAccountingVouchersCCon::~TfrmAccountingVouchersCCon() = default;

void TfrmAccountingVouchersCCon::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsRegistro = new TDataSource(QStringLiteral("dsRegistro"), this);
    auto* page = new QGroupBox(QStringLiteral("Concepto"), this);
    page->setObjectName(QStringLiteral("tsConcepto"));
    auto* g = new QGridLayout(page);
    dbConcepto = new LookupComboBox(page, QStringLiteral("dbConcepto"));
    dbConcepto->Properties().CharCase = TEditCharCase::ecUpperCase;
    auto* label = new QLabel(QStringLiteral("Concepto :"), page);
    label->setBuddy(dbConcepto);
    g->addWidget(label, 0, 0);
    g->addWidget(dbConcepto, 0, 1);
    dbNombreConc = new Label(QString(), page, QStringLiteral("dbNombreConc"));
    g->addWidget(dbNombreConc, 1, 1);
    g->setColumnStretch(1, 1);
    v->addWidget(page);
    EditorPage::addAcceptCancel(this, v, btAceptar, btCancelar, [this] { btAceptarClick(); });
}

void TfrmAccountingVouchersCCon::doCreateForm(StringList& AParams)
{
    dmLocal = TdmAccountingVouchers::openFor(*this, AParams,
        QStringLiteral("No hay una sesión activa para cambiar el concepto del registro."), true, FTipoDocId,
        FDocumento);
    bool ok = false;
    FRegistroId = AParams.values(QStringLiteral("RegistroId")).trimmed().toInt(&ok);
    if (!ok)
        FRegistroId = 0;
    FFindCont = new TFindCont3(this, dmLocal->svrFind);
    FFindCont->BuscarConceptoTes(dbConcepto, QString());
    FFindCont->setActive(true);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getRegistroDocm"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("RegistroId"), FRegistroId);
        call->getDataSet(dmLocal->tbRegistro, nullptr, QStringLiteral("result"), true);
    }
    // The concept is changed on the line read: without it there is no line to change.
    if (!dmLocal->tbRegistro->Active() || dmLocal->tbRegistro->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió el registro contable."));
    dbConcepto->setDataBinding(dsRegistro, QStringLiteral("CodigoConc"));
    dbNombreConc->setDataBinding(dsRegistro, QStringLiteral("NombreConc"));
    dsRegistro->SetDataSet(dmLocal->tbRegistro);

    // The line's concept id goes first: an emptied combo leaves the line with none (0).
    CodeCheck concepto = conceptCheck(QStringLiteral("dbConcepto"));
    concepto.preClear = {QStringLiteral("ConceptoId")};
    concepto.clearWhenEmpty = true;
    concepto.clearToZero = true;
    bindCodeCheck(*dbConcepto, std::move(concepto),
        {.conn = dmLocal->svrCont,
            .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
            .record = dmLocal->tbRegistro,
            .form = this});
    setFocusCtl(dbConcepto);
}

void TfrmAccountingVouchersCCon::btAceptarClick()
{
    struct Refocus {
        TfrmAccountingVouchersCCon* form;
        ~Refocus() { SetFocusControl(form->dbConcepto); }
    } refocus{this};
    VerificarOnExits();
    // A code refused when typed is still in its box: checked again, so nothing is sent
    // behind what the user sees.
    recheckCodeBoxes(this);
    TClientDataSet* reg = dmLocal->tbRegistro;
    if (reg->State() != dsBrowse)
        reg->Post();
    {
        TTCPClientCall call(
            *dmLocal->svrCont, QStringLiteral("ActualizarConceptoDetalle"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Registro"), reg);
        call->AddParam(QStringLiteral("Operacion"), int64_t(1));
        // The table also holds what the code box checked: without this reply's row
        // nothing goes back, never that row.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbDocumento, nullptr, QStringLiteral("Documento"), false);
    }
    AddResultParam(QStringLiteral("Registro"), static_cast<QObject*>(dmLocal->tbTrabajo), true);
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbDocumento));
    AddResultParam(QStringLiteral("Operacion"), Currency::fromInt(1));
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmAccountingVouchersCCon);
