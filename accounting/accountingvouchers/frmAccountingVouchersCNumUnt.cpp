// The renumbering of a document.
#include "accounting/accountingvouchers/frmAccountingVouchersCNumUnt.h"

#include "accounting/accountingvouchers/dmAccountingVouchersUnt.h"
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
#include <QVBoxLayout>

TfrmAccountingVouchersCNum::TfrmAccountingVouchersCNum(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccountingVouchersCNum"));
    setCaption(QStringLiteral("Cambiar número de Documento"));
    auto* v = new QVBoxLayout(this);
    auto* page = new QGroupBox(QStringLiteral(" Nuevo Número "), this);
    page->setObjectName(QStringLiteral("tsNumero"));
    auto* g = new QGridLayout(page);
    g->addWidget(new QLabel(QStringLiteral("Documento Actual :"), page), 0, 0);
    lbDocumento = new QLabel(page);
    lbDocumento->setObjectName(QStringLiteral("lbDocumento"));
    g->addWidget(lbDocumento, 0, 1, 1, 2);
    dbTipoDocId = new LookupComboBox(page, QStringLiteral("dbTipoDocId"));
    dbTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbDocumento = new LargeIntSpinEdit(page, QStringLiteral("dbDocumento"));
    auto* label = new QLabel(QStringLiteral("Número Número :"), page);
    label->setBuddy(dbTipoDocId);
    g->addWidget(label, 1, 0);
    g->addWidget(dbTipoDocId, 1, 1);
    g->addWidget(dbDocumento, 1, 2);
    g->setColumnStretch(2, 1);
    v->addWidget(page);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCerrar);
    btCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
}

TfrmAccountingVouchersCNum::~TfrmAccountingVouchersCNum() = default;

void TfrmAccountingVouchersCNum::doCreateForm(StringList& AParams)
{
    dmLocal = TdmAccountingVouchers::openFor(*this, AParams,
        QStringLiteral("No hay una sesión activa para cambiar el número del documento."), true, FTipoDocId, FDocumento);
    const QString alcance = AParams.values(QStringLiteral("Alcance")).trimmed();
    FAlcance = alcance.isEmpty() ? QString() : QStringLiteral("'") + alcance + QStringLiteral("'");
    dbTipoDocId->setEditValue(alcance.isEmpty() ? FTipoDocId : QString());
    dbDocumento->setValue(FDocumento);
    setFocusCtl(dbDocumento);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarTipoDoc(dbTipoDocId, FAlcance);
    FFindCont->setActive(true);
    // The scope only narrows the list offered: a code typed by hand is checked as a type.
    bindCodeCheck(*dbTipoDocId, documentTypeCheck(QStringLiteral("dbTipoDocId")),
        {.conn = dmLocal->svrCont, .dataset = [this](const QString& n) { return dmLocal->dataset(n); }, .form = this});
    lbDocumento->setText(FTipoDocId + QLatin1Char('-') + QString::number(FDocumento));
}

void TfrmAccountingVouchersCNum::btAceptarClick()
{
    struct Refocus {
        TfrmAccountingVouchersCNum* form;
        ~Refocus() { SetFocusControl(form->dbTipoDocId); }
    } refocus{this};
    // A type refused when typed is checked again, so no renumbering is asked under it.
    recheckCodeBoxes(this);
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("CambiarNumeroDocumento"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("TipoDocAf"), dbTipoDocId->editValue().toString());
        call->AddParam(QStringLiteral("DocumentoAf"), int64_t(dbDocumento->Value()));
        // The table also holds what the code box checked: without this reply's row
        // nothing goes back, never that row.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Operacion"), Currency::fromInt(1), true);
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbTrabajo));
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmAccountingVouchersCNum);
