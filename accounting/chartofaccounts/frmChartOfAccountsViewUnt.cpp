#include "accounting/chartofaccounts/frmChartOfAccountsViewUnt.h"

#include "accounting/chartofaccounts/dmChartOfAccountsUnt.h"
#include "framework/formfoundation/catalog/BlockToggle.h"
#include "accounting/common/BooksChoice.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>

namespace {

const StringPairs kSi{{"S", "Si"}};
// The NIIF behaviour of an account, named from the books the company keeps.
const StringPairs kNiif{{"0", "Solo PCGA"}, {"1", "PCGA = NIIF"}, {"2", "<> Valor"}, {"3", "<> Cuenta"}, {"4", "Solo NIIF"}};
const StringPairs kFiscal{{"0", "Solo NIIF"}, {"1", "NIIF = FISCAL"}, {"2", "<> Valor"}, {"3", "<> Cuenta"}, {"4", "Solo FISCAL"}};

const CatalogListSpec kView{
    .formClass = "TfrmChartOfAccountsView",
    .caption = "Plan de Cuentas",
    .library = kChartOfAccountsLibrary,
    .editorClass = "TfrmChartOfAccountsEdit",
    .serverClass = "TContable",
    .list = {.method = "getPlanCuentas", .target = "tbCuentas", .sides = {{"TipoCuenta", "tbTipoCta"}}, .index = "CuentaId"},
    .columns = {{.field = "CuentaId", .caption = "Cuenta", .width = 120},
                {.field = "NombreCuenta", .caption = "Nombre de la Cuenta", .width = 420},
                {.field = "Naturaleza", .caption = "Naturaleza", .valueMap = {{"D", "Débito"}, {"C", "Crédito"}}, .width = 80},
                {.field = "TipoCtaId", .caption = "Tipo de Cuenta",
                 .names = {.dataset = "tbTipoCta", .keyField = "TipoCtaId", .nameField = "NombreTipCta"}, .width = 180},
                {.field = "ImpuestoId", .caption = "Impuesto", .width = 100},
                {.field = "Terceros", .caption = "Tercero", .valueMap = kSi, .width = 70, .align = Qt::AlignCenter},
                {.field = "Proyecto", .caption = "Proyecto", .valueMap = kSi, .width = 70, .align = Qt::AlignCenter},
                {.field = "NivelCuenta", .caption = "Nivel", .hidden = true},
                {.field = "Estado", .caption = "Estado", .hidden = true},
                {.field = "Deducible", .caption = "Deducib", .valueMap = kSi, .width = 60, .align = Qt::AlignCenter},
                {.field = "ConcDIANId", .caption = "Concepto", .width = 65, .align = Qt::AlignCenter},
                {.field = "TipoMovNIF", .caption = "NIIF", .valueMap = kNiif, .width = 100},
                {.field = "CodigoGrp", .caption = "Grupo", .width = 60, .align = Qt::AlignCenter}},
    // "Nuevo" passes the focused account too: the editor proposes the next detail code from it.
    .editorParams = {opLine(), rowLine("CuentaId", "CuentaId", "")},
    .keyFields = {"CuentaId"},
    .resultName = "Cuenta",
    // Without a right "Nuevo", "Importar Cuentas" and "Diseño de Cheque" stay enabled and
    // do nothing; "Eliminar", "Bloquear" and "Pegar Cuentas" show disabled.
    .gates = {{.rule = fixedRule(kChartOfAccountsLibrary, "MOD"), .withheld = Act::New, .keepsEnabling = true},
              {.rule = fixedRule(kChartOfAccountsLibrary, "MOD"),
               .withheld = ActionSet(Act::Delete, {"acBloquear", "acDesBloquear"})},
              {.rule = fixedRule(kChartOfAccountsLibrary, "CRG"), .withheld = ActionSet(0, {"acPegar"})},
              {.rule = fixedRule(kChartOfAccountsLibrary, "CRG"),
               .withheld = ActionSet(0, {"acImportar"}),
               .keepsEnabling = true},
              {.rule = fixedRule(kChartOfAccountsLibrary, "CHQ"),
               .withheld = ActionSet(0, {"acDiseno"}),
               .keepsEnabling = true}},
    .addMenu = true,
    .barTitle = "Plan de Cuentas",
    .excelName = "PlanCuentas",
    .pick = {.supported = true, .resultField = "CuentaId", .hideColumns = {"Terceros", "Proyecto", "TipoMovNIF"}},
    .style = blockedRowStyle,
    .dataModule = makeChartOfAccountsData,
};

} // namespace

TfrmChartOfAccountsView::TfrmChartOfAccountsView(QObject* AOwner) : CatalogListForm(kView, AOwner) {}

TdmChartOfAccounts* TfrmChartOfAccountsView::dmCuentas() const
{
    auto* d = qobject_cast<TdmChartOfAccounts*>(dmLocal);
    if (!d || !d->svrCont)
        throw AppError(QStringLiteral("No hay conexión con el servidor de aplicaciones."));
    return d;
}

bool TfrmChartOfAccountsView::cuentaBancaria() const
{
    return GridHaveRecords(tvDatos) && rowValue(QStringLiteral("TipoCtaId")) == QLatin1String("2");
}

void TfrmChartOfAccountsView::createActions()
{
    using FormHelpers::addAction;
    const auto detalle = [this] {
        return GridHaveRecords(tvDatos) && rowValue(QStringLiteral("NivelCuenta")) == QLatin1String("D");
    };
    const BlockToggle bloqueo = addBlockToggle(*this, detalle, [this] { acBloquearExecute(); });
    acBloquear = bloqueo.block;
    acDesBloquear = bloqueo.unblock;
    acBloqueo = bloqueo.toggle;

    acChequera = addAction(*acManager, this, QStringLiteral("acChequera"), QStringLiteral("Definición de Chequeras"),
                           QStringLiteral("detail"));
    acChequera->setExecuteHandler([this](Action&) { acChequeraExecute(); });
    acChequera->setUpdateHandler([this](Action& a) { a.setEnabled(cuentaBancaria()); });
    acDiseno = addAction(*acManager, this, QStringLiteral("acDiseno"), QStringLiteral("Diseño de Cheque"), QStringLiteral("edit"));
    acDiseno->setExecuteHandler([this](Action&) { acDisenoExecute(); });
    acDiseno->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && cuentaBancaria()); });
    mnChequeras = new QMenu(QStringLiteral("Chequeras"), this);
    mnChequeras->setObjectName(QStringLiteral("mnChequeras"));
    mnChequeras->addAction(acChequera);
    mnChequeras->addAction(acDiseno);
    acChequeras = addAction(*acManager, this, QStringLiteral("acChequeras"), QStringLiteral("Chequeras"), QStringLiteral("detail"));
    acChequeras->setMenu(mnChequeras);
    acChequeras->setUpdateHandler([this](Action& a) { a.setEnabled(cuentaBancaria()); });

    acPegar = addAction(*acManager, this, QStringLiteral("acPegar"), QStringLiteral("Pegar Cuentas"), QStringLiteral("paste"));
    acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    // A clipboard that cannot be asked leaves the action as it was.
    acPegar->setUpdateHandler([this](Action& a) {
        try {
            a.setEnabled(a.hasExecuteHandler() && !tvDatos->isFilterRowFocused() && ClipboardService::instance().hasText());
        } catch (...) {
        }
    });
    connect(&ClipboardService::instance(), &ClipboardService::changed, this, [this] { updateActions(); });
    acImportar = addAction(*acManager, this, QStringLiteral("acImportar"), QStringLiteral("Importar Cuentas"));
    acImportar->setExecuteHandler([this](Action&) { acImportarExecute(); });
    acImportar->setUpdateHandler([](Action& a) { a.setEnabled(handlerOrKeptRule(a)); });
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addSeparator();
        tools->addAction(acPegar);
        tools->addAction(acImportar);
    }

    // "Bloquear" and "Chequeras" go between "Eliminar" and "Herramientas", each in its group.
    addBarButton(acBloqueo, QStringLiteral("btBloqueo"));
    addBarButton(acChequeras, QStringLiteral("btChequeras"));
}

void TfrmChartOfAccountsView::afterCreate(StringList&)
{
    GridColumn* niif = tvDatos->columnByField(QStringLiteral("TipoMovNIF"));
    if (!niif)
        return;
    // The behaviour of a detail account only; group accounts show nothing.
    niif->OnGetDisplayText = [](const GridRecord& r, QString& text) {
        if (r.Values(QStringLiteral("NivelCuenta")).toString() != QLatin1String("D"))
            text.clear();
    };
    if (!BooksChoice::fiscalNames(dmData()))
        return;
    niif->setCaption(QStringLiteral("Fiscal "));
    niif->ImageItems.Clear();
    for (const auto& [stored, shown] : kFiscal)
        niif->ImageItems.Add(shown, stored);
}

void TfrmChartOfAccountsView::doUpdateForm(StringList& AParams)
{
    tvDatos->clearAndHideFilterRow();
    CatalogListForm::doUpdateForm(AParams);
}

// ---------------------------------------------------------------- block and unblock

void TfrmChartOfAccountsView::acBloquearExecute()
{
    if (!hasRow())
        return;
    TdmChartOfAccounts* d = dmCuentas();
    const QString cuenta = rowValue(QStringLiteral("CuentaId"));
    toggleBlocked(*d->svrCont,
                  {.readMethod = QStringLiteral("getCuentaContable"), .keyParam = QStringLiteral("CuentaId"), .keyValue = cuenta,
                   .saveMethod = QStringLiteral("ActualizarCuenta"), .keyField = QStringLiteral("CuentaId"),
                   .notFound = QStringLiteral("No se encontró la cuenta ") + cuenta + QStringLiteral(" en el servidor.")},
                  *d->tbCuenta, *d->tbTrabajo, *tbDatos());
    tvDatos->refresh();
    updateActions();
}

// ---------------------------------------------------------------- checkbooks

void TfrmChartOfAccountsView::acChequeraExecute()
{
    if (!cuentaBancaria())
        return;
    StringList params{QStringLiteral("CuentaId=") + rowValue(QStringLiteral("CuentaId"))};
    OpenNewForm(kChartOfAccountsLibrary, QStringLiteral("TfrmChartOfAccountsCheq"), &params, {}, true);
}

void TfrmChartOfAccountsView::acDisenoExecute()
{
    if (!cuentaBancaria())
        return;
    TdmChartOfAccounts* d = dmCuentas();
    if (!FPrint) {
        FPrint = new TdmPrint(this);
        FPrint->setServerConn(d->svrCont, dmData() ? dmData()->getEmpresaId() : 0);
    }
    // The print data of a treasury document, empty: no document has the type ".".
    {
        TTCPClientCall call(*d->svrCont, QStringLiteral("getDocumentoTesImpr"), QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("TipoDocId"), QStringLiteral("."));
        call->AddParam(QStringLiteral("Documento"), 0);
        // Only this reply's tables stand under the design: never the account pasted on
        // before, nor the sample cheque and payment of the design opened before.
        takeReplyRows(call.client(), d->tbTrabajo);
        takeReplyRows(call.client(), d->tbDetalle, nullptr, QStringLiteral("Pagos"), false);
        takeReplyRows(call.client(), d->tbEmpresa, nullptr, QStringLiteral("Empresa"), false);
    }
    // A sample cheque to design on.
    const auto sample = [](TClientDataSet* ds, const QList<std::pair<QString, QVariant>>& values) {
        if (!ds->Active())
            return;
        ds->Append();
        for (const auto& [field, value] : values)
            if (TField* f = ds->FindField(field))
                f->SetValue(value);
        ds->Post();
    };
    sample(d->tbTrabajo, {{QStringLiteral("FechaDoc"), QDateTime(Clock::instance().now().date(), QTime(0, 0))},
                          {QStringLiteral("NombreTerc"), QStringLiteral("NOMBRE BENEFICIARIO")}});
    // The sample payment is an amount: it is set exactly, as every amount is.
    if (d->tbDetalle->Active()) {
        d->tbDetalle->Append();
        if (TField* valor = d->tbDetalle->FindField(QStringLiteral("ValorPagMon")))
            valor->SetAsCurrency(Currency::fromInt(100000));
        d->tbDetalle->Post();
    }
    const PrintBinding cheque{.code = rowValue(QStringLiteral("CuentaId")),
                              .defaultCode = QStringLiteral("CHARTOFACCOUNTSCHEQ"),
                              .datasets = {{.userName = QStringLiteral("Documento"), .dataset = QStringLiteral("tbTrabajo")},
                                           {.userName = QStringLiteral("Pagos"), .dataset = QStringLiteral("tbDetalle")},
                                           {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")}}};
    PrintActionOptions options;
    options.canDesign = [] { return true; };   // "CHQ" gates the action itself
    runPrintBinding(*FPrint, cheque, [d](const QString& name) { return d->dataset(name); }, poDesign, options);
}

// ---------------------------------------------------------------- paste and import

void TfrmChartOfAccountsView::acPegarExecute()
{
    const QString text = ClipboardService::instance().text();
    const GridColumn* column = tvDatos->focusedColumn();
    const QString field = column ? column->FieldName() : QString();
    // A short text on the concept or group column of an account is its new value;
    // anything else is a load of accounts. Both values change the account: "MOD" rules them.
    const bool modifica = acNuevo && acNuevo->hasExecuteHandler();
    if (modifica && text.size() <= 5 && field == QLatin1String("ConcDIANId")) {
        asignarGrupo(QStringLiteral("ActualizarGrupoDIAN"), QStringLiteral("ConcDIANId"), text);
        return;
    }
    if (modifica && text.size() <= 5 && field == QLatin1String("CodigoGrp")) {
        asignarGrupo(QStringLiteral("ActualizarGrupoNIIF"), QStringLiteral("CodigoGrp"), text);
        return;
    }
    TdmChartOfAccounts* d = dmCuentas();
    d->PegarCuentasClipBoard();
    agregarCuentas(d->tbCargue);
}

void TfrmChartOfAccountsView::asignarGrupo(const QString& AMethod, const QString& AParam, const QString& AValue)
{
    const QString cuenta = rowValue(QStringLiteral("CuentaId"));
    // Only detail accounts carry a concept or a group; a group account is left alone.
    if (!hasRow() || !cuenta.contains(QLatin1Char('.')))
        return;
    TdmChartOfAccounts* d = dmCuentas();
    {
        TTCPClientCall call(*d->svrCont, AMethod, QStringLiteral("TContable"));
        call->AddParam(QStringLiteral("CuentaId"), cuenta);
        call->AddParam(AParam, AValue);
        // The account is this reply's alone: a reply without it changes no row, never
        // copying the account changed before over its row or the one focused.
        takeReplyTable(call.client(), d->tbTrabajo);
    }
    if (d->tbTrabajo->Active() && !d->tbTrabajo->IsEmpty())
        UpdateRecordCDS(d->tbTrabajo, tbDatos(), rcMod, QStringLiteral("CuentaId"));
    tvDatos->refresh();
}

void TfrmChartOfAccountsView::acImportarExecute()
{
    StringList params;
    QPointer<TfrmChartOfAccountsView> self(this);
    OpenNewForm(kChartOfAccountsLibrary, QStringLiteral("TfrmChartOfAccountsCarg"), &params,
                [self](QObject*, StringList& results) {
                    if (self)
                        self->CargaFinish(results);
                },
                true);
}

void TfrmChartOfAccountsView::CargaFinish(StringList& AResults)
{
    if (AResults.count() == 0)
        return;
    agregarCuentas(getClientDataSet(AResults, QStringLiteral("Cuentas")));
}

void TfrmChartOfAccountsView::agregarCuentas(TClientDataSet* ACuentas)
{
    TClientDataSet* list = tbDatos();
    if (!ACuentas || !ACuentas->Active() || ACuentas->IsEmpty() || !list || !list->Active())
        return;
    // Appended as they come: an account already listed is not merged.
    list->DisableControls();
    {
        FormHelpers::ScopeExit enable([list] { list->EnableControls(); });
        const int keep = ACuentas->RecNo();
        for (ACuentas->First(); !ACuentas->Eof(); ACuentas->Next())
            UpdateRecordCDS(ACuentas, list, rcAdd);
        ACuentas->SetRecNo(keep);
    }
    tvDatos->refresh();
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmChartOfAccountsView);
