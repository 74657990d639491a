#include "payroll/payrollperiods/frmPayrollPeriodsViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "payroll/common/PayrollVocabulary.h"
#include "payroll/payrollperiods/dmPayrollPeriodsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kAbierto = QStringLiteral("AC");
const QString kCerrado = QStringLiteral("CE");

const CatalogListSpec kView{
    .formClass = "TfrmPayrollPeriodsView",
    .caption = "Periodos de Liquidación",
    .editorClass = "TfrmPayrollPeriodsEdit",
    .list = {.method = "getPeriodos", .target = "tbPeriodo", .index = "Frecuencia;FechaIni"},
    // The grouping column keeps the list's own spelling of the fortnight.
    .columns = {{.field = "Frecuencia", .caption = "Frecuencia",
                 .valueMap = {{"3", "Quicenal"}, {"4", Payroll::getNombreFrecuencia(4)}},
                 .hidden = true, .groupIndex = 0},
                {.field = "PeriodoId", .caption = "Periodo", .width = 70},
                {.field = "NombrePer", .caption = "Nombre del Periodo", .width = 260},
                {.field = "FechaIni", .caption = "Fecha Inicio", .format = "dd/mm/yyyy", .width = 100, .align = Qt::AlignCenter},
                {.field = "FechaFin", .caption = "Fecha Final", .format = "dd/mm/yyyy", .width = 100, .align = Qt::AlignCenter},
                {.field = "DiasLaboral", .caption = "Dias", .width = 60, .align = Qt::AlignRight},
                {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Abierto"}, {"CE", "Cerrado"}}, .width = 90}},
    .editorParams = {opLine(), rowLine("PeriodoId", "PeriodoId", "0")},
    .keyFields = {"PeriodoId"},
    .resultName = "Periodo",
    // Without "MOD" a period can still be viewed: Edit stays.
    .gates = {{.rule = fixedRule(kPayrollPeriodsBpl, "MOD"),
               .withheld = ActionSet(Act::New | Act::Delete, {"acCerrarPeriodo", "acAbrirPeriodo"})}},
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Periodos",
    .dataModule = makePayrollPeriodsData,
    .groupRowHeight = 25,
};

} // namespace

TfrmPayrollPeriodsView::TfrmPayrollPeriodsView(QObject* AOwner) : CatalogListForm(kView, AOwner) {}

void TfrmPayrollPeriodsView::createActions()
{
    using FormHelpers::addAction;
    // Edit and Delete need a period, not a frequency's group row.
    const auto rowRule = [this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && GridHaveRecords(tvDatos) && hasRow()); };
    acEditar->setUpdateHandler(rowRule);
    acEliminar->setUpdateHandler(rowRule);

    acCerrarPeriodo = addAction(*acManager, this, QStringLiteral("acCerrarPeriodo"), QStringLiteral("Cerrar Período"), QStringLiteral("Book"), 3);
    acCerrarPeriodo->setShortcut(QKeySequence(Qt::Key_F2));
    acCerrarPeriodo->setExecuteHandler([this](Action&) { acCerrarExecute(); });
    acAbrirPeriodo = addAction(*acManager, this, QStringLiteral("acAbrirPeriodo"), QStringLiteral("Abrir Periodo"), QStringLiteral("unBook"));
    acAbrirPeriodo->setShortcut(QKeySequence(Qt::Key_F3));
    acAbrirPeriodo->setExecuteHandler([this](Action&) { acAbrirExecute(); });
    for (auto [a, estado] : {std::pair{acCerrarPeriodo, kAbierto}, std::pair{acAbrirPeriodo, kCerrado}}) {
        a->setUpdateHandler([this, estado](Action& act) {
            act.setEnabled(act.hasExecuteHandler() && GridHaveRecords(tvDatos) && rowValue(QStringLiteral("Estado")) == estado);
        });
    }
    acEstado = new StateToggleAction(QStringLiteral("acEstado"), acCerrarPeriodo, acAbrirPeriodo,
                                     [this] { return rowValue(QStringLiteral("Estado")) == kCerrado; }, this);
    acManager->add(acEstado);
    addBarButton(acEstado, QStringLiteral("btEstado"));
}

void TfrmPayrollPeriodsView::afterLoad()
{
    // The cursor stands on the first open period in the list's order (the first row when
    // none is open).
    TClientDataSet* periodos = tbDatos();
    if (!periodos->Active() || periodos->IsEmpty())
        return;
    int recNo = 1;
    periodos->First();
    while (!periodos->Eof()) {
        if (periodos->FieldByName(QStringLiteral("Estado"))->AsString() == kAbierto) {
            recNo = periodos->RecNo();
            break;
        }
        periodos->Next();
    }
    periodos->SetRecNo(recNo);
}

void TfrmPayrollPeriodsView::acCerrarExecute()
{
    const QString id = rowValue(QStringLiteral("PeriodoId"));
    cambiarEstado(QStringLiteral("Este proceso cierra el periodo de Nómina ") + id + QStringLiteral(".\rConfirma cerrar el periodo ")
                      + id + QLatin1Char('?'),
                  QStringLiteral("CerrarPeriodoNominaAnt"));
}

void TfrmPayrollPeriodsView::acAbrirExecute()
{
    const QString id = rowValue(QStringLiteral("PeriodoId"));
    cambiarEstado(QStringLiteral("Este proceso ReAbre el periodo de Nómina ") + id + QStringLiteral(".\rConfirma Abrir el periodo ")
                      + id + QLatin1Char('?'),
                  QStringLiteral("AbrirPeriodoNominaAnt"));
}

void TfrmPayrollPeriodsView::cambiarEstado(const QString& AQuestion, const QString& AMethod)
{
    if (!hasRow() || !dmLocal || !dmLocal->svrCont)
        return;
    if (MessageService::instance().messageDlg(AQuestion, mtConfirmation, mbYes | mbNo) != mrYes)
        return;
    auto* dm = static_cast<TdmPayrollPeriods*>(dmLocal);
    {
        TTCPClientCall call(*dmLocal->svrCont, AMethod, QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("PeriodoId"), tbDatos()->FieldByName(QStringLiteral("PeriodoId"))->AsInteger());
        takeReplyTable(call.client(), dm->tbTrabajo);
    }
    // The period's row as the server left it: the state column and the button follow.
    if (dm->tbTrabajo->Active() && !dm->tbTrabajo->IsEmpty())
        UpdateRecordCDS(dm->tbTrabajo, tbDatos(), rcMod, QStringLiteral("PeriodoId"));
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmPayrollPeriodsView);
