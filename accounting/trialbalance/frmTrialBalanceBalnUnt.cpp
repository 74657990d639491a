#include "accounting/trialbalance/frmTrialBalanceBalnUnt.h"

#include "accounting/trialbalance/dmTrialBalanceUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

namespace {

// The detail kinds: the action's Tag is the letter's code; each kind restricts by one line.
struct DetailKind {
    char letter;
    const char* line;
};
constexpr DetailKind kKinds[] = {{'S', "SucursalId"}, {'P', "ProyectoId"}, {'T', "TerceroId"}};

const char* lineOfKind(const QString& AKind)
{
    for (const DetailKind& k : kKinds)
        if (AKind == QLatin1Char(k.letter))
            return k.line;
    return nullptr;
}

} // namespace

TfrmTrialBalanceBaln::TfrmTrialBalanceBaln(QObject* AOwner) : TrialBalanceDrillForm(AOwner)
{
    setObjectName(QStringLiteral("frmTrialBalanceBaln"));
    setCaption(QStringLiteral("Balance Detallado"));
    buildComponents();
}

void TfrmTrialBalanceBaln::buildComponents()
{
    using FormHelpers::addAction;
    const struct {
        Action** action;
        const char* name;
        const char* caption;
        Qt::Key key;
    } details[] = {{&acSucursal, "acSucursal", "Detallado por Sucursal", Qt::Key_F6},
                   {&acProyecto, "acProyecto", "Detallado por Proyecto", Qt::Key_F7},
                   {&acTercero, "acTercero", "Detallado por Tercero", Qt::Key_F8}};
    for (size_t i = 0; i < std::size(details); ++i) {
        const QChar kind = QLatin1Char(kKinds[i].letter);
        Action* a = addAction(*acManager, this, QLatin1String(details[i].name), QString::fromUtf8(details[i].caption),
                              QString(), kind.unicode());
        a->setShortcut(QKeySequence(details[i].key));
        a->setExecuteHandler([this](Action& act) { acDetalleExecute(act.Tag()); });
        a->setUpdateHandler([this, kind](Action& act) { act.setEnabled(canDetail(kind)); });
        *details[i].action = a;
    }
    acMovimientos = addAction(*acManager, this, QStringLiteral("acMovimientos"), QStringLiteral("Movimientos (Auxiliar)"),
                              QStringLiteral("detail"));
    acMovimientos->setShortcut(QKeySequence(Qt::Key_Return));
    acMovimientos->setExecuteHandler([this](Action&) { acMovimientosExecute(); });
    // Only detail accounts carry movements.
    acMovimientos->setUpdateHandler([this](Action& a) {
        a.setEnabled(hasFocusedRow(dmLocal ? dmLocal->tbBalance : nullptr) && FCuentaId.contains(QLatin1Char('.')));
    });

    tbMenu->setWindowTitle(QStringLiteral("Balance"));
    FormHelpers::addMenuButton(tbMenu, QStringLiteral("btDetalle"), QStringLiteral("Detallado por"),
                               {acSucursal, acProyecto, acTercero}, QStringLiteral("detail"));
    tbMenu->addAction(acMovimientos);
    tbMenu->addSeparator();
    FormHelpers::addMenuButton(tbMenu, QStringLiteral("btHerramientas"), QStringLiteral("Herramientas"), {acExcel},
                               QStringLiteral("tools"));

    tvDatos->addColumn(QStringLiteral("tvDatosCodigo"), QStringLiteral("Codigo"), QStringLiteral("Identificación"), 110);
    tvDatos->addColumn(QStringLiteral("tvDatosNombre"), QStringLiteral("Nombre"), QStringLiteral("Nombre del Tercero"), 300);
    const QString signedFormat = QStringLiteral(",0.00;-,0.00;#");
    const QString unsignedFormat = QStringLiteral(",0.00;,0.00;#");
    addAmount(QStringLiteral("tvDatosSaldoAnt"), QStringLiteral("SaldoAnt"), QStringLiteral("Saldo Anterior"), signedFormat, true);
    addAmount(QStringLiteral("tvDatosDebitos"), QStringLiteral("Debitos"), QStringLiteral("Total Débitos"), unsignedFormat, true);
    addAmount(QStringLiteral("tvDatosCreditos"), QStringLiteral("Creditos"), QStringLiteral("Total Créditos"), unsignedFormat, true);
    addAmount(QStringLiteral("tvDatosNuevoSaldo"), QStringLiteral("NuevoSaldo"), QStringLiteral("Nuevo Saldo"), signedFormat, true);
    tvDatos->setFooterVisible(true);
    tvDatos->OnGetContentStyle = [this](const GridRecord& r, GridColumn* c) {
        return negativeStyle(r, c, {QStringLiteral("SaldoAnt"), QStringLiteral("NuevoSaldo")});
    };
    tvDatos->OnDblClick = [this] {
        acMovimientos->update();
        if (acMovimientos->isEnabled())
            acMovimientos->execute();
    };
}

void TfrmTrialBalanceBaln::readParams(StringList& AParams)
{
    FTipoCons = AParams.values(QStringLiteral("TipoCons")).trimmed().toUpper();
}

void TfrmTrialBalanceBaln::doUpdateForm(StringList&)
{
    if (!dmLocal || !dmLocal->svrCont)
        return;
    TClientDataSet* balance = dmLocal->tbBalance;
    reload(balance, [&] {
        balance->SetIndexFieldNames(QString());
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getBalancePeriodosDet"), QStringLiteral("TContable"));
            call->AddParam(QStringLiteral("Sistema"), FSistema);
            call->AddParam(QStringLiteral("TipoCons"), FTipoCons);
            call->AddParam(QStringLiteral("SucursalId"), FSucursalId);
            call->AddParam(QStringLiteral("ProyectoId"), FProyectoId);
            call->AddParam(QStringLiteral("TerceroId"), FTerceroId);
            call->AddParam(QStringLiteral("CuentaId"), FCuentaId);
            call->AddParam(QStringLiteral("PeriodoIni"), FPeriodoIni);
            call->AddParam(QStringLiteral("PeriodoFin"), FPeriodoFin);
            // A refresh shows this reply's rows alone: without them none of the query before.
            takeReplyRows(call.client(), balance);
        }
        if (balance->Active()) {
            balance->SetIndexFieldNames(QStringLiteral("Nombre"));
            balance->First();
        }
    });
}

bool TfrmTrialBalanceBaln::canDetail(QChar AKind) const
{
    if (!hasFocusedRow(dmLocal ? dmLocal->tbBalance : nullptr) || FTipoCons == AKind)
        return false;
    const int restricted = AKind == QLatin1Char('S') ? FSucursalId : AKind == QLatin1Char('P') ? FProyectoId : FTerceroId;
    return restricted == 0;
}

StringList TfrmTrialBalanceBaln::drillLines(const QStringList& ANames) const
{
    const auto value = [this](const QString& AName) -> QString {
        if (AName == QLatin1String("Sistema"))
            return QString::number(FSistema);
        if (AName == QLatin1String("CuentaId"))
            return FCuentaId;
        if (AName == QLatin1String("PeriodoIni"))
            return QString::number(FPeriodoIni);
        if (AName == QLatin1String("PeriodoFin"))
            return QString::number(FPeriodoFin);
        if (AName == QLatin1String("SucursalId"))
            return QString::number(FSucursalId);
        if (AName == QLatin1String("ProyectoId"))
            return QString::number(FProyectoId);
        return QString::number(FTerceroId);
    };
    StringList lines;
    for (const QString& name : ANames)
        lines.add(name + QLatin1Char('=') + value(name));
    // The row stands for one branch, project or third party of this form's kind.
    if (const char* own = lineOfKind(FTipoCons)) {
        const TField* codigo = dmLocal->tbBalance->FindField(QStringLiteral("CodigoId"));
        const qint64 id = codigo ? codigo->AsString().trimmed().toLongLong() : 0;
        lines.setValue(QLatin1String(own), QString::number(id));
    }
    return lines;
}

void TfrmTrialBalanceBaln::acDetalleExecute(int ATag)
{
    const QChar kind(ATag);
    if (!canDetail(kind))
        return;
    StringList lines = drillLines({QStringLiteral("Sistema"), QStringLiteral("CuentaId"), QStringLiteral("SucursalId"),
                                   QStringLiteral("TerceroId"), QStringLiteral("ProyectoId"), QStringLiteral("PeriodoIni"),
                                   QStringLiteral("PeriodoFin")});
    lines.insert(0, QStringLiteral("TipoCons=") + kind);
    OpenNewForm(kTrialBalanceLibrary, QStringLiteral("TfrmTrialBalanceBaln"), &lines, {}, true);
}

void TfrmTrialBalanceBaln::acMovimientosExecute()
{
    if (!hasFocusedRow(dmLocal->tbBalance) || !FCuentaId.contains(QLatin1Char('.')))
        return;
    StringList lines = drillLines({QStringLiteral("CuentaId"), QStringLiteral("Sistema"), QStringLiteral("SucursalId"),
                                   QStringLiteral("ProyectoId"), QStringLiteral("TerceroId"), QStringLiteral("PeriodoIni"),
                                   QStringLiteral("PeriodoFin")});
    OpenNewForm(kTrialBalanceLibrary, QStringLiteral("TfrmTrialBalanceMovt"), &lines, {}, true);
}

QUORLA_REGISTER_FORM(TfrmTrialBalanceBaln);
