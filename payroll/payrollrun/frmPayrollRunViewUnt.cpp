// The payroll run: periods, sheets and their processes.
#include "payroll/payrollrun/frmPayrollRunViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/periods/PeriodCombo.h"
#include "payroll/payrollrun/dmPayrollRunUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/WidgetGuard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString kAccountingVouchersBpl = QStringLiteral("ACCOUNTINGVOUCHERS.BPL");

} // namespace

TfrmPayrollRunView::TfrmPayrollRunView(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
    buildPeriodPanel();
}

TdmPayrollRun* TfrmPayrollRunView::dm() const { return data<TdmPayrollRun>(); }

DocumentListSpec TfrmPayrollRunView::table()
{
    const auto open = [this] { return state() == QLatin1String("AC"); };
    const auto stage = [this] { return text(QStringLiteral("CausaEst")); };
    const auto modal = [this](const char* cls) { return [this, cls] { openSheetForm(QLatin1String(cls), true, false); }; };
    const auto withStaff = [this] { return number(QStringLiteral("Empleados")) > 0; };
    return {
        .objectName = "frmPayrollRunView",
        .caption = "Liquidación Nómina",
        .program = kPayrollRunBpl,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmPayrollRun(o); },
        .withFind = true,
        .noSession = "No hay una sesión activa para abrir la liquidación de nómina.",
        .rows = "tbPlanillas",
        .key = "PlanillaId",
        // The bar stays on the list; it is not merged into the shell's.
        .bar = "tbPlanillas",
        .barTitle = "Planillas",
        .actions =
            {DocRow::nuevo([this] { acNuevoExecute(); }),
             // Sheets are never edited here.
             {.name = "acEditar", .caption = "Editar", .image = "edit", .tag = 1, .hint = "Modificar Planiilla"},
             {.name = "acEliminar", .caption = "Eliminar", .image = "delete", .tag = 2, .keys = {Qt::Key_Delete},
              .needs = Needs::Row, .when = open, .run = [this] { acEliminarExecute(); }},
             {.name = "acLiquidar", .caption = "Liquidar Planilla de Nómina", .image = "sum", .needs = Needs::Row,
              .when = open, .run = [this] { acLiquidarExecute(); }},
             {.name = "acDetalle", .caption = "Ver Detalle de la Liquidación", .image = "detail",
              .keys = {Qt::Key_Return, Qt::Key_Enter}, .needs = Needs::Row,
              .when = [stage] { return stage() != QLatin1String("NEW"); },
              .run = [this] { openSheetForm(QStringLiteral("TfrmPayrollRunEmpl"), false, false); }},
             {.name = "acContable", .caption = "Generar Comprobante Contable", .image = "book", .needs = Needs::Row,
              .when = [open, stage] { return open() && stage() == QLatin1String("LIQ"); },
              .run = [this] {
                  contable(QStringLiteral("Este proceso genera el comprobante de contabilidad de la "), "GenerarContableNomina", true);
              }},
             {.name = "acReversar", .caption = "Reversar Comprobante Contable", .image = "unbook", .needs = Needs::Row,
              .states = {"CE"}, .when = [stage] { return stage() == QLatin1String("CON"); },
              .run = [this] {
                  contable(QStringLiteral("Este proceso REVERSA el comprobante de contabilidad de la "), "ReversarContableNomina",
                           false);
              }},
             {.name = "acImportar", .caption = "Importar Liquidación", .needs = Needs::Row, .rightOf = "acLiquidar", .when = open,
              .run = [this] { openSheetForm(QStringLiteral("TfrmPayrollRunCarg"), false, true); }},
             {.name = "acPlanilla", .caption = "Planilla de Nómina", .needs = Needs::Row, .when = withStaff,
              .run = modal("TfrmPayrollRunIPln")},
             {.name = "acDesprendibles", .caption = "Desprendibles de Pago", .needs = Needs::Row, .when = withStaff,
              .run = modal("TfrmPayrollRunIDsp")},
             {.name = "acDispersion", .caption = "Dispersión de Fondos", .needs = Needs::Row, .when = withStaff,
              .run = modal("TfrmPayrollRunDisp")},
             {.name = "acPresupuesto", .caption = "Disponibilidad Presupuestal", .run = modal("TfrmPayrollRunRpre")},
             {.name = "acDetalleConc", .caption = "Detalle por Concepto", .needs = Needs::Row,
              .run = [this] { openSheetForm(QStringLiteral("TfrmPayrollRunDCon"), false, false); }},
             {.name = "acTotales", .caption = "Totales por Concepto", .needs = Needs::Row, .run = modal("TfrmPayrollRunTCon")}},
        .items = {DocBar::button("acNuevo"), DocBar::button("acEditar"), DocBar::separator(), DocBar::button("acEliminar"),
                  DocBar::separator(),
                  DocBar::menu("mnLiquidacion", "Liquidación",
                               {"acLiquidar", "acDetalle", "-", "acContable", "acReversar", "-", "acImportar"}, "sum"),
                  DocBar::separator(),
                  DocBar::menu("mnInformes", "Informes",
                               {"acPlanilla", "acDesprendibles", "-", "acDispersion", "acPresupuesto", "-", "acDetalleConc",
                                "acTotales"},
                               "print")},
        .gates = {{"MOD", {"acNuevo", "acEliminar", "acLiquidar"}}, {"CON", {"acContable"}}, {"DES", {"acReversar"}}},
        .columns = {{.field = "PlanillaId", .caption = "Id", .align = Qt::AlignCenter},
                    {.field = "NombreTLiq", .caption = "Tipo de Planilla"},
                    {.field = "NombreTNom", .caption = "Tipo de Nómina"},
                    {.field = "Estado", .caption = "Estado", .hidden = true},
                    {.field = "CausaEst",
                     .caption = "Estado Actual",
                     .valueMap = {{"NEW", "Planilla Nueva"}, {"LIQ", "Liquidado"}, {"CON", "Contabilizado"}}},
                    {.field = "Empleados", .caption = "# Empl.", .align = Qt::AlignRight},
                    {.field = "FechaMod", .caption = "F. Liquidación", .format = "dd/mm/yyyy hh:nn", .align = Qt::AlignCenter},
                    {.field = "DocumentoCalc", .caption = "Documento"},
                    {.field = "ParaFiscalCalc", .caption = "Parafiscal"},
                    {.field = "ProvisionCalc", .caption = "Provisión"}},
        .noDataText = "<No hay planillas para Mostrar>",
        // Each voucher cell opens its voucher in this tab.
        .links = {DrillLinks::voucher("tvDatosDocumentoCalc", "TipoDocId", "Documento", kAccountingVouchersBpl),
                  DrillLinks::voucher("tvDatosParaFiscalCalc", "TipoDocId", "ParaFiscal", kAccountingVouchersBpl),
                  DrillLinks::voucher("tvDatosProvisionCalc", "TipoDocId", "Provision", kAccountingVouchersBpl)},
    };
}

// The period chosen above the list.
void TfrmPayrollRunView::buildPeriodPanel()
{
    auto* top = new QWidget(this);
    top->setObjectName(QStringLiteral("pnPeriodo"));
    auto* tl = new QHBoxLayout(top);
    tl->setContentsMargins(6, 4, 6, 4);
    lbFrecuencia = new QLabel(QStringLiteral("Frecuencia :"), top);
    lbFrecuencia->setObjectName(QStringLiteral("lbFrecuencia"));
    cbFrecuencia = new ImageComboBox(top, QStringLiteral("cbFrecuencia"));
    lbPeriodo = new QLabel(QStringLiteral("Periodo :"), top);
    lbPeriodo->setObjectName(QStringLiteral("lbPeriodo"));
    cbPeriodoId = new ImageComboBox(top, QStringLiteral("cbPeriodoId"));
    cbPeriodoId->setMinimumWidth(220);
    tl->addWidget(lbFrecuencia);
    tl->addWidget(cbFrecuencia);
    tl->addSpacing(12);
    tl->addWidget(lbPeriodo);
    tl->addWidget(cbPeriodoId);
    tl->addStretch(1);
    mainLayout()->insertWidget(0, top);
    QObject::connect(cbFrecuencia, &QComboBox::currentIndexChanged, this, [this] {
        if (FCombosAttached)
            widgets_detail::runGuarded([this] { cbFrecuenciaPropertiesChange(); });
    });
    QObject::connect(cbPeriodoId, &QComboBox::currentIndexChanged, this, [this] {
        if (FCombosAttached)
            widgets_detail::runGuarded([this] { cbPeriodoIdPropertiesChange(); });
    });
}

// ---------------------------------------------------------------- creation and loading

void TfrmPayrollRunView::afterCreate(StringList& AParams)
{
    TdmBase* session = dmData();
    if (session->ilImages) {
        cbFrecuencia->setImages(session->ilImages);
        cbPeriodoId->setImages(session->ilImages);
    }
    // The budget's availability only where the company keeps a public budget.
    action(QStringLiteral("acPresupuesto"))->setVisible(session->sessionFlag(QStringLiteral("PresuptoOf")));
    FModoLiq = AParams.values(QStringLiteral("TIPOCONS"));
}

void TfrmPayrollRunView::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    TClientDataSet* periodos = dm()->tbPeriodo;
    if (periodos->Active())
        periodos->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(connection(),
                            FModoLiq == QLatin1String("HST") ? QStringLiteral("getPeriodos") : QStringLiteral("getPeriodosLiquidar"),
                            QStringLiteral("TNomina"));
        // No period offered now: none of the list before stays.
        takeReplyRows(call.client(), periodos, nullptr, QStringLiteral("result"), true);
    }
    periodos->SetIndexFieldNames(QStringLiteral("FechaIni"));
    bool quincenal = false;
    bool mensual = false;
    for (periodos->First(); !periodos->Eof(); periodos->Next()) {
        const int f = FormHelpers::fieldInt(periodos, QStringLiteral("Frecuencia"));
        quincenal = quincenal || f == 3;
        mensual = mensual || f == 4;
    }
    FCombosAttached = false;
    struct Reattach {
        bool& flag;
        ~Reattach() { flag = true; }
    } reattach{FCombosAttached};
    cbFrecuencia->Items().Clear();
    if (quincenal)
        AgregarFrecuencia(3, QStringLiteral("Quincenal"));
    if (mensual)
        AgregarFrecuencia(4, QStringLiteral("Mensual"));
    const bool both = cbFrecuencia->Items().Count() == 2;
    cbFrecuencia->setVisible(both);
    lbFrecuencia->setVisible(both);
    if (cbFrecuencia->Items().Count() > 0) {
        cbFrecuencia->setItemIndex(0);
        FCombosAttached = true;
        cbFrecuenciaPropertiesChange();
    } else {
        // Without periods there is no sheet to work on: those of a period listed before go.
        cbPeriodoId->Items().Clear();
        if (TClientDataSet* planillas = list(); planillas && planillas->Active())
            planillas->EmptyDataSet();
    }
    acManager->updateNow();
}

void TfrmPayrollRunView::AgregarFrecuencia(int AFrecuencia, const QString& ANombre)
{
    cbFrecuencia->Items().Add(ANombre, AFrecuencia);
}

void TfrmPayrollRunView::cbFrecuenciaPropertiesChange()
{
    TClientDataSet* periodos = dm()->tbPeriodo;
    struct Unfilter {
        TClientDataSet* ds;
        ~Unfilter() { ds->SetFiltered(false); }
    } unfilter{periodos};
    if (cbFrecuencia->ItemIndex() >= 0) {
        periodos->SetFilter(QStringLiteral("Frecuencia=") + cbFrecuencia->editValue().toString());
        periodos->SetFiltered(true);
    }
    {
        FCombosAttached = false;
        struct Reattach {
            bool& flag;
            ~Reattach() { flag = true; }
        } reattach{FCombosAttached};
        // The latest start date.
        PeriodCombo::fill(*cbPeriodoId, *periodos,
                          {.emptyText = QStringLiteral("No hay periodos disponibles"), .choose = PeriodCombo::Choose::Last});
    }
    cbPeriodoIdPropertiesChange();
}

int TfrmPayrollRunView::getPeriodoLiq() const
{
    return PeriodCombo::periodoId(*cbPeriodoId);
}

QString TfrmPayrollRunView::periodText() const
{
    return cbPeriodoId->currentText();
}

void TfrmPayrollRunView::cbPeriodoIdPropertiesChange()
{
    if (getPeriodoLiq() != 0)
        reloadRows();
}

void TfrmPayrollRunView::loadRows()
{
    const int periodo = getPeriodoLiq();
    TClientDataSet* periodos = dm()->tbPeriodo;
    const bool filtered = periodos->Filtered();
    periodos->SetFiltered(false);
    periodos->Locate(QStringLiteral("PeriodoId"), periodo);
    TClientDataSet* planillas = list();
    TClientDataSet* tipos = dm()->tbTrabajo;
    try {
        TTCPClientCall call(connection(), QStringLiteral("getPlanillasPeriodo"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("PeriodoId"), periodo);
        // What the reply leaves out is empty: no sheet or payroll type of the period before.
        takeReplyRows(call.client(), planillas, dm()->tbPlanillasFld, QStringLiteral("result"), true);
        takeReplyTable(call.client(), tipos, nullptr, QStringLiteral("TiposNomina"), false);
    } catch (...) {
        // The sheets of the period chosen before must not stay under the one chosen now:
        // every process would send one period's sheet with the other's id.
        periodos->SetFiltered(filtered);
        if (planillas->Active())
            planillas->EmptyDataSet();
        throw;
    }
    periodos->SetFiltered(filtered);
    if (!planillas->Active())
        return;
    planillas->DisableControls();
    // A reply without payroll types leaves the sheets without them.
    const bool conTipos = tipos->Active();
    if (conTipos)
        tipos->First();
    for (; conTipos && !tipos->Eof(); tipos->Next()) {
        if (!planillas->Locate(QStringLiteral("PlanillaId"), FormHelpers::fieldInt(tipos, QStringLiteral("PlanillaId"))))
            continue;
        planillas->Edit();
        TField* count = planillas->FieldByName(QStringLiteral("TiposNomina"));
        count->SetAsInteger(count->AsInteger() + 1);
        TField* names = planillas->FieldByName(QStringLiteral("NombreTNom"));
        const QString name = FormHelpers::fieldText(tipos, QStringLiteral("NombreTNom"));
        names->SetAsString(names->AsString().isEmpty() ? name : names->AsString() + QStringLiteral(", ") + name);
        planillas->Post();
    }
    planillas->First();
    planillas->EnableControls();
}

// ---------------------------------------------------------------- opening other forms

void TfrmPayrollRunView::openSheetForm(const QString& AClass, bool AModal, bool AFinish)
{
    StringList params;
    params.add(QStringLiteral("PeriodoId=%1").arg(getPeriodoLiq()));
    params.add(QStringLiteral("PlanillaId=%1").arg(number(QStringLiteral("PlanillaId"))));
    if (AModal)
        openModal(AClass, params);
    else
        openDocked(AClass, params, AFinish ? QStringLiteral("Planilla") : QString());
}

void TfrmPayrollRunView::addSheetParams(TTCPClient& ACall) const
{
    ACall.AddParam(QStringLiteral("PeriodoId"), getPeriodoLiq());
    ACall.AddParam(QStringLiteral("PlanillaId"), int(number(QStringLiteral("PlanillaId"))));
}

// ---------------------------------------------------------------- sheet processes

void TfrmPayrollRunView::acNuevoExecute()
{
    const int periodo = getPeriodoLiq();
    if (periodo == 0)
        throw AppError(QStringLiteral("No es posible crear una planilla de liquidación. No se ha definido un periodo de "
                                      "Liquidación"));
    TClientDataSet* periodos = dm()->tbPeriodo;
    periodos->SetFiltered(false);
    periodos->Locate(QStringLiteral("PeriodoId"), periodo);
    StringList params;
    params.add(QStringLiteral("Operacion=0"));
    params.add(QStringLiteral("PlanillaId=%1").arg(hasRow() ? number(QStringLiteral("PlanillaId")) : 0));
    params.add(QStringLiteral("PeriodoId=%1").arg(periodo));
    params.add(QStringLiteral("Frecuencia=%1").arg(FormHelpers::fieldInt(periodos, QStringLiteral("Frecuencia"))));
    openModal(QStringLiteral("TfrmPayrollRunPlan"), params, QStringLiteral("Planilla"));
}

void TfrmPayrollRunView::acLiquidarExecute()
{
    const QString nombre = text(QStringLiteral("NombreTLiq"));
    if (!confirm(QStringLiteral("Este proceso genera liquidación de la ") + nombre + QStringLiteral(" para ") + periodText() +
                 QStringLiteral(". Confirma Liquidar la ") + nombre + QLatin1Char('?')))
        return;
    const DocumentList::RowAnchor sheet = anchor();
    QString errores, sinLista;
    {
        TTCPClientCall call(connection(), QStringLiteral("LiquidarNomina"), QStringLiteral("TNomina"));
        addSheetParams(call.client());
        // The reply's own row only: a reply without it copies no row an earlier call left.
        takeReplyTable(call.client(), dm()->tbTrabajo, nullptr, QStringLiteral("result"), true);
        // The liquidation has run even when some employees failed: the row follows the server first.
        DocumentList::copyFirstRow(*dm()->tbTrabajo, *list(), sheet);
        changed();
        // The server has stored it by now, so a list that cannot be brought or saved does
        // not pass for a liquidation that failed (liquidating again would run it once more).
        try {
            errores = ServerFiles::saveStreamIfAny(connection(), QStringLiteral("Errores"),
                                                   QStringLiteral("Liquidación_Nómina"), QStringLiteral("txt"));
        } catch (const AbortError&) {
            throw;
        } catch (const std::exception& e) {
            sinLista = QString::fromUtf8(e.what());
        }
    }
    if (!sinLista.isEmpty()) {
        MessageService::instance().messageDlg(
            QStringLiteral("La liquidación de la ") + nombre
                + QStringLiteral(" quedó registrada, pero no fue posible obtener la lista de errores de la "
                                 "liquidación: ")
                + sinLista,
            mtWarning, mbOK, mbOK);
        return;
    }
    if (errores.isEmpty())
        ShowMessage(QStringLiteral("La liquidación de la ") + nombre + QStringLiteral(" ha finalizado con éxito."));
}

void TfrmPayrollRunView::acEliminarExecute()
{
    if (!confirm(QStringLiteral("Confirma Eliminar la planilla \"") + text(QStringLiteral("NombreTLiq")) + QStringLiteral("\" ?")))
        return;
    const DocumentList::RowAnchor sheet = anchor();
    {
        TTCPClientCall call(connection(), QStringLiteral("EliminarPlanillaNomina"), QStringLiteral("TNomina"));
        addSheetParams(call.client());
        call->ExecuteUpdate();
    }
    if (sheet.relocate(*list()))
        list()->Delete();
    changed();
}

void TfrmPayrollRunView::contable(const QString& AQuestion, const QString& AMethod, bool APosted)
{
    const QString nombre = text(QStringLiteral("NombreTLiq"));
    const QString question =
        APosted ? AQuestion + nombre + QStringLiteral(" para ") + periodText() + QStringLiteral(". Confirma contabilizar la ") + nombre +
                      QLatin1Char('?')
                : AQuestion + nombre + QStringLiteral(" para ") + periodText() +
                      QStringLiteral(". Confirma Reversar el comprobante contable para la ") + nombre + QLatin1Char('?');
    if (!confirm(question))
        return;
    rowCall(QStringLiteral("TNomina"), AMethod, [this](TTCPClient& c) { addSheetParams(c); }, *dm()->tbTrabajo);
    if (APosted)
        ShowMessage(QStringLiteral("Se ha generado el comprobante de contabilidad de la ") + nombre + QStringLiteral(" para ") +
                    periodText() + QStringLiteral(". Documento Contable: ") + text(QStringLiteral("DocumentoCalc")));
    else
        ShowMessage(QStringLiteral("Se ha REVERSADO el comprobante de contabilidad de la ") + nombre + QStringLiteral(" para ") +
                    periodText() + QLatin1Char('.'));
}

QUORLA_REGISTER_FORM(TfrmPayrollRunView);
