#include "accounting/subsidiaryledgers/frmSubsidiaryLedgersEditUnt.h"

#include "accounting/subsidiaryledgers/ReconciliationLists.h"
#include "accounting/subsidiaryledgers/dmSubsidiaryLedgersUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrmSubsidiaryLedgersEdit::TfrmSubsidiaryLedgersEdit(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmSubsidiaryLedgersEdit"));
    setCaption(QStringLiteral("Conciliación Bancaria"));
    auto* v = new QVBoxLayout(this);
    auto* pages = new PageControl(this, QStringLiteral("pcConcilia"));
    v->addWidget(pages, 1);
    tsConcilia = pages->addSheet(QStringLiteral("tsConcilia"), QStringLiteral(" Conciliación Bancaria "));
    auto* grid = new QGridLayout(tsConcilia);
    int row = 0;
    const auto add = [&](const char* ACaption, QWidget* AEditor) {
        auto* l = new QLabel(QString::fromUtf8(ACaption), tsConcilia);
        l->setBuddy(AEditor);
        grid->addWidget(l, row, 0);
        grid->addWidget(AEditor, row++, 1);
    };
    dbFechaDoc = new DateEdit(tsConcilia, QStringLiteral("dbFechaDoc"));
    add("&Fecha :", dbFechaDoc);
    dbCuentaId = new ImageComboBox(tsConcilia, QStringLiteral("dbCuentaId"));
    dbCuentaId->setEditorReadOnly(true);
    add("&Cuenta :", dbCuentaId);
    cbPeriodoId = new ImageComboBox(tsConcilia, QStringLiteral("cbPeriodoId"));
    cbPeriodoId->setEditorReadOnly(true);
    add("Periodo :", cbPeriodoId);
    dbValorPago = new CalcEdit(tsConcilia, QStringLiteral("dbValorPago"));
    dbValorPago->setDisplayFormat(QStringLiteral("#,##0.00"));
    add("Saldo Extracto :", dbValorPago);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row, 1);
    FormHelpers::addDialogButtons(this, v, btAceptar, btCancelar);
    connect(btAceptar, &QPushButton::clicked, this, [this] { guarded([this] { btAceptarClick(); }); });
    dsConcilia = new TDataSource(QStringLiteral("dsConcilia"), this);
    resize(520, 240);
}

TfrmSubsidiaryLedgersEdit::~TfrmSubsidiaryLedgersEdit() = default;

void TfrmSubsidiaryLedgersEdit::doCreateForm(StringList& AParams)
{
    TdmBase* session = dmData();
    if (!session)
        throw AppError(QStringLiteral("No hay una sesión activa para editar la conciliación bancaria."));
    dmLocal = new TdmSubsidiaryLedgers(this);
    dmLocal->setConexion(*session);
    if (!dmLocal->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    FOperacion = getRecOperation(AParams);
    const qint64 id = AParams.values(QStringLiteral("ConciliaId")).trimmed().toLongLong();
    TClientDataSet* concilia = dmLocal->tbConcilia;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getConciliacion"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("ConciliaId"), int64_t(id));
        call->getDataSet(concilia, nullptr, QStringLiteral("result"), true);
        call->getDataSet(dmLocal->tbCuentas, nullptr, QStringLiteral("Cuentas"), false);
        call->getDataSet(dmLocal->tbPeriodos, nullptr, QStringLiteral("Periodos"), false);
    }
    // A new reconciliation is built on the reply's fields, and one to change or remove is the
    // one read: never an empty editor whose Aceptar fails or saves a blank reconciliation.
    if (!concilia->Active())
        throw AppError(FOperacion == rcAdd ? QStringLiteral("El servidor no devolvió la estructura de la conciliación bancaria.")
                                           : QStringLiteral("El servidor no devolvió la conciliación bancaria."));
    if (FOperacion != rcAdd && concilia->IsEmpty())
        throw AppError(QStringLiteral("El servidor no devolvió la conciliación bancaria."));
    switch (FOperacion) {
    case rcAdd:
        concilia->EmptyDataSet();
        concilia->Append();
        concilia->FieldByName(QStringLiteral("FechaDoc"))->SetAsDateTime(naive::today());
        concilia->FieldByName(QStringLiteral("Estado"))->SetAsString(QStringLiteral("AC"));
        concilia->Post();
        setFocusCtl(dbCuentaId);
        break;
    case rcMod:
        dbFechaDoc->setEnabled(false);
        setFocusCtl(dbCuentaId);
        break;
    default:
        setCaption(QStringLiteral("Eliminar ") + Caption() + QStringLiteral("?"));
        for (QWidget* w : tsConcilia->findChildren<QWidget*>())
            w->setEnabled(false);
        setFocusCtl(btAceptar);
        break;
    }
    ReconciliationLists::fillAccounts(*dbCuentaId, *dmLocal->tbCuentas);
    ReconciliationLists::fillPeriods(*cbPeriodoId, *dmLocal->tbPeriodos, true);
    dsConcilia->SetDataSet(concilia);
    const std::pair<DataEditor*, const char*> fields[] = {
        {dbFechaDoc, "FechaDoc"}, {dbCuentaId, "CuentaId"}, {cbPeriodoId, "PeriodoId"}, {dbValorPago, "SaldoBanco"}};
    for (const auto& [editor, field] : fields)
        editor->setDataBinding(dsConcilia, QLatin1String(field));
    // No account yet: the placeholder shows.
    if (dbCuentaId->currentIndex() < 0)
        dbCuentaId->setItemIndex(0);
}

void TfrmSubsidiaryLedgersEdit::btAceptarClick()
{
    FormHelpers::verifyEdits({dbFechaDoc, dbCuentaId, cbPeriodoId, dbValorPago});
    TClientDataSet* concilia = dmLocal->tbConcilia;
    if (concilia->State() != dsBrowse)
        concilia->Post();
    const auto missing = [concilia](const char* AField) {
        const TField* f = concilia->FindField(QLatin1String(AField));
        return !f || f->IsNull() || f->AsString().trimmed().isEmpty() || f->AsString() == QLatin1String("0");
    };
    if (missing("FechaDoc"))
        RaiseException(dbFechaDoc, QStringLiteral("No se ha especificado la fecha de la conciliacion"));
    if (missing("CuentaId"))
        RaiseException(dbCuentaId, QStringLiteral("No se ha especificado la cuenta de la conciliacion"));
    if (missing("PeriodoId"))
        RaiseException(cbPeriodoId, QStringLiteral("No se ha especificado el periodo de la conciliacion"));
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarConciliacion"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("Registro"), concilia);
        call->AddParam(QStringLiteral("Operacion"), FOperacion);
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    AddResultParam(QStringLiteral("Conciliacion"), dmLocal->tbTrabajo, true);
    AddResultParam(QStringLiteral("Operacion"), FOperacion);
    CloseSaved(mrOk);
}

QUORLA_REGISTER_FORM(TfrmSubsidiaryLedgersEdit);
