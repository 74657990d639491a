// The copy of an accounting voucher.
#include "accounting/accountingvouchers/frmAccountingVouchersCopyUnt.h"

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
#include "platform/data/DataSource.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmAccountingVouchersCopy::TfrmAccountingVouchersCopy(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmAccountingVouchersCopy"));
    setCaption(QStringLiteral("Copiar Documento"));
    buildComponents();
}

TfrmAccountingVouchersCopy::~TfrmAccountingVouchersCopy() = default;

void TfrmAccountingVouchersCopy::buildComponents()
{
    auto* v = new QVBoxLayout(this);
    dsCopia = new TDataSource(QStringLiteral("dsCopia"), this);
    auto* page = new QGroupBox(QStringLiteral(" Nuevo Documento "), this);
    page->setObjectName(QStringLiteral("tsDocumento"));
    auto* g = new QGridLayout(page);
    int row = 0;
    const auto label = [&](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), page);
        l->setBuddy(buddy);
        g->addWidget(l, row, 0, Qt::AlignTop);
        return l;
    };
    lbDocumento = new QLabel(page);
    lbDocumento->setObjectName(QStringLiteral("lbDocumento"));
    label("Documento Actual :", lbDocumento);
    g->addWidget(lbDocumento, row++, 1);
    dbFechaDoc = new DateEdit(page, QStringLiteral("dbFechaDoc"));
    label("&Fecha :", dbFechaDoc);
    g->addWidget(dbFechaDoc, row++, 1, Qt::AlignLeft);
    dbTipoDocId = new LookupComboBox(page, QStringLiteral("dbTipoDocId"));
    dbTipoDocId->Properties().CharCase = TEditCharCase::ecUpperCase;
    dbDocumento = new LargeIntSpinEdit(page, QStringLiteral("dbDocumento"));
    lbTipoDocId = new QLabel(page);
    lbTipoDocId->setObjectName(QStringLiteral("lbTipoDocId"));
    label("Documento Nuevo :", dbTipoDocId);
    auto* tipo = new QHBoxLayout;
    tipo->addWidget(dbTipoDocId);
    tipo->addWidget(dbDocumento);
    tipo->addWidget(lbTipoDocId, 1);
    g->addLayout(tipo, row++, 1);
    dbSoporte = new TextEdit(page, QStringLiteral("dbSoporte"));
    dbSoporte->setCharCase(TEditCharCase::ecUpperCase);
    lbSoporte = label("S&oporte :", dbSoporte);
    lbSoporte->setObjectName(QStringLiteral("lbSoporte"));
    g->addWidget(dbSoporte, row++, 1, Qt::AlignLeft);
    dbDescripcion = new Memo(page, QStringLiteral("dbDescripcion"));
    dbDescripcion->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    label("Conce&pto :", dbDescripcion);
    g->addWidget(dbDescripcion, row++, 1);
    g->setColumnStretch(1, 1);
    v->addWidget(page);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCerrar);
    btCerrar->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(btAceptar, &QPushButton::clicked, this, guardedSlot([this](bool) { btAceptarClick(); }));
}

void TfrmAccountingVouchersCopy::doCreateForm(StringList& AParams)
{
    dmLocal = TdmAccountingVouchers::openFor(*this, AParams,
        QStringLiteral("No hay una sesión activa para copiar el documento."), true, FTipoDocId, FDocumento);
    FFindCont = new TFindCont(this, dmLocal->svrFind);
    FFindCont->BuscarTipoDoc(dbTipoDocId, QString());
    FFindCont->setActive(true);
    setFocusCtl(dbTipoDocId);

    tbCopia = new TClientDataSet(this);
    tbCopia->setObjectName(QStringLiteral("tbCopia"));
    tbCopia->FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 20);
    tbCopia->FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
    tbCopia->FieldDefs().Add(QStringLiteral("FechaDoc"), ftDateTime);
    tbCopia->FieldDefs().Add(QStringLiteral("Descripcion"), ftString, 250);
    tbCopia->FieldDefs().Add(QStringLiteral("Soporte"), ftString, 30);
    tbCopia->CreateDataSet();
    tbCopia->AppendRecord({FTipoDocId, 0, QDateTime(Clock::instance().now().date(), QTime(0, 0)),
        AParams.values(QStringLiteral("Descripcion")), QString()});
    dbFechaDoc->setDataBinding(dsCopia, QStringLiteral("FechaDoc"));
    dbTipoDocId->setDataBinding(dsCopia, QStringLiteral("TipoDocId"));
    dbDocumento->setDataBinding(dsCopia, QStringLiteral("Documento"));
    dbSoporte->setDataBinding(dsCopia, QStringLiteral("Soporte"));
    dbDescripcion->setDataBinding(dsCopia, QStringLiteral("Descripcion"));
    dsCopia->SetDataSet(tbCopia);
    lbDocumento->setText(FTipoDocId + QLatin1Char('-') + QString::number(FDocumento));

    CodeCheck tipo = documentTypeCheck(QStringLiteral("dbTipoDocId"));
    QPointer<TfrmAccountingVouchersCopy> self(this);
    tipo.after = [self](TClientDataSet& reply, DataEditor&) {
        if (!self)
            return;
        self->ReglasTipo(reply);
        if (!QApplication::focusWidget())
            SetFocusControl(self->dbDescripcion);
    };
    bindCodeCheck(*dbTipoDocId, std::move(tipo),
        {.conn = dmLocal->svrCont,
            .dataset = [this](const QString& n) { return dmLocal->dataset(n); },
            .record = tbCopia,
            .form = this});

    // The source's type, silently: a type gone or a server error leaves the dialog as it is.
    lbSoporte->setVisible(false);
    dbSoporte->setVisible(false);
    try {
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getTipoDocumento"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
            call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        }
        if (dmLocal->tbTrabajo->Active() && !dmLocal->tbTrabajo->IsEmpty())
            ReglasTipo(*dmLocal->tbTrabajo);
    } catch (const AppError&) { }
}

void TfrmAccountingVouchersCopy::ReglasTipo(TClientDataSet& ATipo)
{
    const auto tipo = [&](const char* name) {
        TField* f = ATipo.FindField(QLatin1String(name));
        return f ? f->AsString() : QString();
    };
    const bool manual = tipo("Numeracion") == QLatin1String("M");
    dbDocumento->setEnabled(manual);
    if (tbCopia->State() == dsBrowse)
        tbCopia->Edit();
    // A proposal the user may change; otherwise the server numbers the copy.
    tbCopia->FieldByName(QStringLiteral("Documento"))->SetValue(manual ? tipo("Consecutivo").toLongLong() + 1 : 0);
    const bool soporte = tipo("IndSoporte") == QLatin1String("S");
    lbSoporte->setVisible(soporte);
    dbSoporte->setVisible(soporte);
    lbTipoDocId->setText(tipo("NombreTDoc"));
}

void TfrmAccountingVouchersCopy::btAceptarClick()
{
    struct Refocus {
        TfrmAccountingVouchersCopy* form;
        ~Refocus() { SetFocusControl(form->dbTipoDocId); }
    };
    VerificarOnExits();
    // A code refused when typed is still in its box: checked again, so nothing is sent
    // behind what the user sees.
    recheckCodeBoxes(this);
    VerificarRequerido(dbFechaDoc, QStringLiteral("No se ha especificado la fecha del nuevo Documento"));
    VerificarRequerido(dbTipoDocId, QStringLiteral("No se ha especificado el Tipo de Documento"));
    VerificarRequerido(dbDescripcion, QStringLiteral("No se ha especificado un concepto para el nuevo Documento"));
    Refocus refocus{this};
    if (tbCopia->State() != dsBrowse)
        tbCopia->Post();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("DuplicarDocumento"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), FTipoDocId);
        call->AddParam(QStringLiteral("Documento"), int64_t(FDocumento));
        call->AddParam(QStringLiteral("NuevoDoc"), tbCopia);
        // The table also holds what the code box checked: without this reply's row
        // nothing goes back, never that row.
        takeReplyTable(call.client(), dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Operacion"), Currency::fromInt(0), true);
    AddResultParam(QStringLiteral("Documento"), static_cast<QObject*>(dmLocal->tbTrabajo));
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmAccountingVouchersCopy);
