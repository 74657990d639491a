#include "assets/depreciation/frmDepreciationDataUnt.h"

#include "assets/depreciation/dmDepreciationUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>

namespace {

using Depreciation::kAbierto;
using Depreciation::kCerrado;

// "2024 03" for the period 202403.
QString periodo(CatalogListForm& AForm)
{
    const QString texto = AForm.ctxStr(QStringLiteral("PeriodoLiq"));
    return texto.left(4) + QLatin1Char(' ') + texto.mid(4, 2);
}

QString documento(CatalogListForm& AForm)
{
    return AForm.str(QStringLiteral("tbPeriodo"), QStringLiteral("TipoDocId")) + QLatin1Char(' ') +
           AForm.str(QStringLiteral("tbPeriodo"), QStringLiteral("Documento"));
}

const CatalogListSpec kData{
    .formClass = "TfrmDepreciationData",
    .caption = "Liquidaciones de Activos Fijos",
    .library = kDepreciationLibrary,
    .contextKeys = {"PeriodoLiq"},
    .list = {.method = "getLiquidasAct",
             .params = {ctx("PeriodoLiq"), {"Params", dataset("tbParams")}},
             .target = "tbLiquida",
             .sides = {{"Periodo", "tbPeriodo"}},
             .index = "PeriodoId",
             .fieldsTemplate = "tbLiquidaInf"},
    .columns = {{.field = "CodigoAct", .caption = "Activo Fijo", .width = 100},
                {.field = "NombreAct", .caption = "Nombre", .width = 260},
                Depreciation::montoColumn("ValorActIni", "Valor a Depreciar", 120),
                Depreciation::montoColumn("DeprMes", "Depreciación Mes", 120),
                Depreciation::montoColumn("ValorAct", "Vr. Actual del Activo", 120),
                Depreciation::montoColumn("ValorActIniNif", "Valor a Depreciar NIIF", 120),
                Depreciation::montoColumn("DeprMesNif", "Dep. Mes NIFF", 120),
                Depreciation::montoColumn("ValorActNif", "Vr. Actual en NIIF", 120)},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .excelName = "Liquidaciones_AF",
    .dataModule = makeDepreciationData,
    .header = {{.caption = "Periodo :", .value = periodo}, {.caption = "Doc. Contable :", .value = documento}, {.caption = ""}},
};

} // namespace

TfrmDepreciationData::TfrmDepreciationData(QObject* AOwner) : CatalogListForm(kData, AOwner) {}

TdmDepreciation* TfrmDepreciationData::data() const
{
    return static_cast<TdmDepreciation*>(dmLocal);
}

QString TfrmDepreciationData::estadoPeriodo() const
{
    return str(QStringLiteral("tbPeriodo"), QStringLiteral("Estado"));
}

void TfrmDepreciationData::createActions()
{
    using FormHelpers::addAction;
    tbMenu->setWindowTitle(QStringLiteral("Depreciacion"));
    lbPeriodo = headerValue(0);
    lbPeriodo->setObjectName(QStringLiteral("lbPeriodo"));
    lbDocumento = headerValue(1);
    lbDocumento->setObjectName(QStringLiteral("lbDocumento"));
    lbEstado = headerValue(2);
    lbEstado->setObjectName(QStringLiteral("lbEstado"));
    lbEstado->setStyleSheet(QStringLiteral("color: maroon;"));
    lbEstado->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    acAsentar = addAction(*acManager, this, QStringLiteral("acAsentar"), QStringLiteral("Cerrar Documento"), QStringLiteral("book"));
    acAsentar->setShortcut(QKeySequence(Qt::Key_F2));
    acAsentar->setExecuteHandler([this](Action&) { acAsentarExecute(); });
    acDesAsentar = addAction(*acManager, this, QStringLiteral("acDesAsentar"), QStringLiteral("Abrir Documento"), QStringLiteral("unbook"));
    acDesAsentar->setShortcut(QKeySequence(Qt::Key_F3));
    acDesAsentar->setExecuteHandler([this](Action&) { acDesAsentarExecute(); });
    for (auto [a, estado] : {std::pair{acAsentar, kAbierto}, std::pair{acDesAsentar, kCerrado}})
        a->setUpdateHandler([this, estado](Action& act) {
            act.setEnabled(act.hasExecuteHandler() && GridHaveRecords(tvDatos) && estadoPeriodo() == estado);
        });
    acContabilizar = new StateToggleAction(QStringLiteral("acContabilizar"), acAsentar, acDesAsentar,
                                           [this] { return estadoPeriodo() == kCerrado; }, this);
    acManager->add(acContabilizar);
    addBarButton(acContabilizar, QStringLiteral("btContabilizar"), false);
}

void TfrmDepreciationData::afterLoad()
{
    // The state of the first liquidation row; a period without rows shows its own.
    TClientDataSet* liquida = data()->tbLiquida;
    QString estado = estadoPeriodo();
    if (liquida->Active() && !liquida->IsEmpty()) {
        liquida->First();
        estado = liquida->FieldByName(QStringLiteral("Estado"))->AsString();
    }
    lbEstado->setText(estado == kCerrado ? QStringLiteral("CERRADO") : QStringLiteral("ABIERTO"));
    // The list takes the period as it is now when this form closes.
    AddResultParam(QStringLiteral("Periodo"), data()->tbPeriodo, true);
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
}

void TfrmDepreciationData::acAsentarExecute()
{
    cambiarEstado(QStringLiteral("CerrarPeriodoLiq"));
}

void TfrmDepreciationData::acDesAsentarExecute()
{
    cambiarEstado(QStringLiteral("AbrirPeriodoLiq"));
}

void TfrmDepreciationData::cambiarEstado(const QString& AMethod)
{
    TClientDataSet* periodo = data()->tbPeriodo;
    if (!periodo->Active() || periodo->IsEmpty())
        return;
    // The period as this reply brings it: a reply without it leaves no earlier one to copy.
    TClientDataSet* trabajo = data()->tbTrabajo;
    trabajo->Close();
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TActivoFijo"));
        call->AddParam(QStringLiteral("PeriodoId"), periodo->FieldByName(QStringLiteral("PeriodoId"))->AsInteger());
        call->getDataSet(trabajo);
    }
    // Closed or reopened by now: the period takes the server's state before the liquidation
    // is read again, so a read that fails is told while the header, the toggle and the
    // list's row show the period as it is, never offering the same step a second time.
    if (trabajo->Active() && !trabajo->IsEmpty())
        UpdateRecordCDS(trabajo, periodo, rcMod, QStringLiteral("PeriodoId"));
    QString motivo;
    try {
        StringList none;
        doUpdateForm(none);
        return;
    } catch (const std::exception& e) {
        motivo = QString::fromUtf8(e.what());
    }
    lbDocumento->setText(documento(*this));
    lbEstado->setText(estadoPeriodo() == kCerrado ? QStringLiteral("CERRADO") : QStringLiteral("ABIERTO"));
    AddResultParam(QStringLiteral("Periodo"), periodo, true);
    AddResultParam(QStringLiteral("Operacion"), QStringLiteral("1"));
    updateActions();
    MessageService::instance().messageDlg(
        (AMethod == QLatin1String("CerrarPeriodoLiq") ? QStringLiteral("El documento quedó cerrado")
                                                      : QStringLiteral("El documento quedó abierto"))
            + QStringLiteral(", pero no fue posible leer de nuevo la liquidación del periodo: ") + motivo,
        mtWarning, mbOK, mbOK);
}

QUORLA_REGISTER_FORM(TfrmDepreciationData);
