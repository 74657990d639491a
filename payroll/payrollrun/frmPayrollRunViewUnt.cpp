// The payroll run: periods, sheets and their processes.
#include "payroll/payrollrun/frmPayrollRunViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/payrollrun/dmPayrollRunUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "platform/widgets/WidgetGuard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

struct SheetColumn {
    const char* name;
    const char* field;
    const char* caption;
};

const SheetColumn kColumns[] = {
    {"tvDatosPlanillaId", "PlanillaId", "Id"},
    {"tvDatosNombreTLiq", "NombreTLiq", "Tipo de Planilla"},
    {"tvDatosNombreTNom", "NombreTNom", "Tipo de Nómina"},
    {"tvDatosEstado", "Estado", "Estado"},
    {"tvDatosCausaEst", "CausaEst", "Estado Actual"},
    {"tvDatosEmpleados", "Empleados", "# Empl."},
    {"tvDatosFechaMod", "FechaMod", "F. Liquidación"},
    {"tvDatosDocumentoCalc", "DocumentoCalc", "Documento"},
    {"tvDatosParaFiscalCalc", "ParaFiscalCalc", "Parafiscal"},
    {"tvDatosProvisionCalc", "ProvisionCalc", "Provisión"},
};

// The voucher columns and the number each one opens.
struct VoucherColumn {
    const char* column;
    const char* number;
};
const VoucherColumn kVouchers[] = {
    {"tvDatosDocumentoCalc", "Documento"},
    {"tvDatosParaFiscalCalc", "ParaFiscal"},
    {"tvDatosProvisionCalc", "Provision"},
};

const char* voucherNumber(const GridColumn* c)
{
    if (!c)
        return nullptr;
    for (const VoucherColumn& v : kVouchers)
        if (c->objectName() == QLatin1String(v.column))
            return v.number;
    return nullptr;
}

struct SheetStage {
    const char* code;
    const char* name;
};
const SheetStage kStages[] = {{"NEW", "Planilla Nueva"}, {"LIQ", "Liquidado"}, {"CON", "Contabilizado"}};

const QString kAccountingVouchersBpl = QStringLiteral("ACCOUNTINGVOUCHERS.BPL");

} // namespace

TfrmPayrollRunView::TfrmPayrollRunView(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmPayrollRunView"));
    setCaption(QStringLiteral("Liquidación Nómina"));
    buildComponents();
}

TfrmPayrollRunView::~TfrmPayrollRunView()
{
    if (tvDatos)
        tvDatos->setDataSource(nullptr);
}

// ---------------------------------------------------------------- building

void TfrmPayrollRunView::buildComponents()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    acManager = new ActionList(this);
    acManager->setObjectName(QStringLiteral("acManager"));
    const auto action = [this](const char* name, const char* caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QLatin1String(name), QString::fromUtf8(caption),
                                      QLatin1String(image), tag);
    };
    acNuevo = action("acNuevo", "Nuevo", "new", 0);
    acNuevo->setShortcut(QKeySequence(Qt::Key_Insert));
    acEditar = action("acEditar", "Editar", "edit", 1);
    acEditar->setHint(QStringLiteral("Modificar Planilla"));
    acEliminar = action("acEliminar", "Eliminar", "delete", 2);
    acEliminar->setShortcut(QKeySequence(Qt::Key_Delete));
    acLiquidar = action("acLiquidar", "Liquidar Planilla de Nómina", "sum");
    acDetalle = action("acDetalle", "Ver Detalle de la Liquidación", "detail");
    acDetalle->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    acContable = action("acContable", "Generar Comprobante Contable", "book");
    acReversar = action("acReversar", "Reversar Comprobante Contable", "unbook");
    acImportar = action("acImportar", "Importar Liquidación", "");
    acPlanilla = action("acPlanilla", "Planilla de Nómina", "");
    acDesprendibles = action("acDesprendibles", "Desprendibles de Pago", "");
    acDispersion = action("acDispersion", "Dispersión de Fondos", "");
    acPresupuesto = action("acPresupuesto", "Disponibilidad Presupuestal", "");
    acDetalleConc = action("acDetalleConc", "Detalle por Concepto", "");
    acTotales = action("acTotales", "Totales por Concepto", "");

    // The period chosen above the list.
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
    layout->addWidget(top);

    // The bar stays on the list; it is not merged into the shell's.
    tbPlanillas = new ToolBar(this, QStringLiteral("tbPlanillas"));
    tbPlanillas->setWindowTitle(QStringLiteral("Planillas"));
    const auto button = [this](QAction* a) {
        tbPlanillas->addActionButton(a)->setObjectName(QStringLiteral("bt") + a->objectName().mid(2));
    };
    button(acNuevo);
    button(acEditar);
    tbPlanillas->addSeparator();
    button(acEliminar);
    tbPlanillas->addSeparator();
    QToolButton* liq = FormHelpers::addMenuButton(
        tbPlanillas, QStringLiteral("btLiquidacion"), QStringLiteral("Liquidación"),
        {acLiquidar, acDetalle, nullptr, acContable, acReversar, nullptr, acImportar}, QStringLiteral("sum"));
    mnLiquidacion = liq ? liq->menu() : nullptr;
    tbPlanillas->addSeparator();
    QToolButton* inf = FormHelpers::addMenuButton(
        tbPlanillas, QStringLiteral("btInformes"), QStringLiteral("Informes"),
        {acPlanilla, acDesprendibles, nullptr, acDispersion, acPresupuesto, nullptr, acDetalleConc, acTotales},
        QStringLiteral("print"));
    mnInformes = inf ? inf->menu() : nullptr;
    layout->addWidget(tbPlanillas);

    buildGrid();
    layout->addWidget(tvDatos, 1);
    buildRules();
}

void TfrmPayrollRunView::buildGrid()
{
    dsDatos = new TDataSource(QStringLiteral("dsDatos"), this);
    tvDatos = new GridView(this, QStringLiteral("tvDatos"));
    for (const SheetColumn& c : kColumns)
        tvDatos->addColumn(QLatin1String(c.name), QLatin1String(c.field), QString::fromUtf8(c.caption));
    const auto col = [this](const char* name) { return tvDatos->columnByName(QLatin1String(name)); };
    col("tvDatosPlanillaId")->Alignment = Qt::AlignCenter;
    col("tvDatosEstado")->setVisible(false);
    GridColumn* stage = col("tvDatosCausaEst");
    stage->Kind = GridCellKind::ImageCombo;
    for (const SheetStage& s : kStages)
        stage->ImageItems.Add(QString::fromUtf8(s.name), QLatin1String(s.code));
    col("tvDatosEmpleados")->Alignment = Qt::AlignRight;
    col("tvDatosFechaMod")->Alignment = Qt::AlignCenter;
    col("tvDatosFechaMod")->DisplayFormat = QStringLiteral("dd/mm/yyyy hh:nn");

    tvDatos->OnGetContentStyle = [this](const GridRecord&, GridColumn* c) -> CellStyle* {
        TdmBase* dm = dmData();
        return dm && voucherNumber(c) ? dm->getStyle(QStringLiteral("LinkStyle")) : nullptr;
    };
    tvDatos->OnGetCellCursor = [](const GridRecord& r, GridColumn* c) {
        if (!voucherNumber(c))
            return Qt::ArrowCursor;
        const QVariant v = r.Values(c->FieldName());
        return v.isNull() || v.toString().isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor;
    };
    tvDatos->OnCellDblClick = [this](GridColumn* c) { tvDatosCellDblClick(c); };
}

void TfrmPayrollRunView::buildRules()
{
    const auto rule = [](Action* a, std::function<bool()> when) {
        a->setUpdateHandler([when = std::move(when)](Action& self) { self.setEnabled(when()); });
    };
    const auto has = [](Action* a) { return a->hasExecuteHandler(); };
    const auto estado = [this] { return row(QStringLiteral("Estado")); };
    const auto causa = [this] { return row(QStringLiteral("CausaEst")); };
    const auto open = [this, estado] { return sheet() && estado() == QLatin1String("AC"); };
    const auto empleados = [this] { return sheet() && row(QStringLiteral("Empleados")).toInt() > 0; };
    rule(acNuevo, [this, has] { return has(acNuevo); });
    // Sheets are never edited here.
    rule(acEditar, [] { return false; });
    rule(acEliminar, [this, has, open] { return has(acEliminar) && open(); });
    rule(acLiquidar, [this, has, open] { return has(acLiquidar) && open(); });
    rule(acImportar, [this, has, open] { return has(acLiquidar) && open(); });
    rule(acDetalle, [this, causa] { return sheet() && causa() != QLatin1String("NEW"); });
    rule(acContable, [this, has, open, causa] { return has(acContable) && open() && causa() == QLatin1String("LIQ"); });
    rule(acReversar, [this, has, estado, causa] {
        return has(acReversar) && sheet() && estado() == QLatin1String("CE") && causa() == QLatin1String("CON");
    });
    for (Action* a : {acPlanilla, acDesprendibles, acDispersion})
        rule(a, empleados);
    for (Action* a : {acTotales, acDetalleConc})
        rule(a, [this] { return sheet(); });
    rule(acPresupuesto, [] { return true; });

    acNuevo->setExecuteHandler([this](Action&) { acNuevoExecute(); });
    acEliminar->setExecuteHandler([this](Action&) { acEliminarExecute(); });
    acLiquidar->setExecuteHandler([this](Action&) { acLiquidarExecute(); });
    acContable->setExecuteHandler([this](Action&) { acContableExecute(); });
    acReversar->setExecuteHandler([this](Action&) { acReversarExecute(); });
    acImportar->setExecuteHandler([this](Action&) { openSheetForm(QStringLiteral("TfrmPayrollRunCarg"), false, true); });
    acDetalle->setExecuteHandler([this](Action&) { openSheetForm(QStringLiteral("TfrmPayrollRunEmpl"), false, false); });
    acPlanilla->setExecuteHandler([this](Action&) { openSheetForm(QStringLiteral("TfrmPayrollRunIPln"), true, false); });
    acDesprendibles->setExecuteHandler([this](Action&) { openSheetForm(QStringLiteral("TfrmPayrollRunIDsp"), true, false); });
    acTotales->setExecuteHandler([this](Action&) { openSheetForm(QStringLiteral("TfrmPayrollRunTCon"), true, false); });
    acDetalleConc->setExecuteHandler([this](Action&) { openSheetForm(QStringLiteral("TfrmPayrollRunDCon"), false, false); });
    acDispersion->setExecuteHandler([this](Action&) { openSheetForm(QStringLiteral("TfrmPayrollRunDisp"), true, false); });
    acPresupuesto->setExecuteHandler([this](Action&) { openSheetForm(QStringLiteral("TfrmPayrollRunRpre"), true, false); });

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

void TfrmPayrollRunView::setIniParams()
{
    setGridParams(tvDatos);
    tvDatos->NoDataText = QStringLiteral("<No hay planillas para Mostrar>");
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager);
    if (dm && dm->ilImages) {
        tbPlanillas->setImages(dm->ilImages);
        cbFrecuencia->setImages(dm->ilImages);
        cbPeriodoId->setImages(dm->ilImages);
    }
    // The budget's availability only where the company keeps a public budget.
    acPresupuesto->setVisible(dm && dm->svrParams().values(QStringLiteral("PresuptoOf")) == QLatin1String("S"));
    setFocusCtl(tvDatos);
}

void TfrmPayrollRunView::doCreateForm(StringList& AParams)
{
    setIniParams();
    dmLocal = new TdmPayrollRun(this);
    FModoLiq = AParams.values(QStringLiteral("TIPOCONS"));
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la liquidación de nómina."));
    dmLocal->setConexion(*dm, true);
    VerificarPermisos();
    doUpdateForm(AParams);
}

void TfrmPayrollRunView::VerificarPermisos()
{
    applyOptionGates(*acManager, *dmData(), kPayrollRunBpl,
                     {{QStringLiteral("MOD"), {QStringLiteral("acNuevo"), QStringLiteral("acEliminar"), QStringLiteral("acLiquidar")}},
                      {QStringLiteral("CON"), {QStringLiteral("acContable")}},
                      {QStringLiteral("DES"), {QStringLiteral("acReversar")}}});
}

void TfrmPayrollRunView::doUpdateForm(StringList&)
{
    if (!dmLocal)
        return;
    struct Finally {
        TfrmPayrollRunView* form;
        ~Finally()
        {
            form->dsDatos->SetDataSet(form->dmLocal->tbPlanillas);
            form->tvDatos->setDataSource(form->dsDatos);
            form->acManager->updateNow();
        }
    } finally{this};
    TClientDataSet* periodos = dmLocal->tbPeriodo;
    if (periodos->Active())
        periodos->SetIndexFieldNames(QString());
    {
        TTCPClientCall call(*dmLocal->svrCont,
                            FModoLiq == QLatin1String("HST") ? QStringLiteral("getPeriodos") : QStringLiteral("getPeriodosLiquidar"),
                            QStringLiteral("TNomina"));
        call->getDataSet(periodos, nullptr, QStringLiteral("result"), true);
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
    }
}

void TfrmPayrollRunView::AgregarFrecuencia(int AFrecuencia, const QString& ANombre)
{
    cbFrecuencia->Items().Add(ANombre, AFrecuencia);
}

void TfrmPayrollRunView::cbFrecuenciaPropertiesChange()
{
    TClientDataSet* periodos = dmLocal->tbPeriodo;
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
        cbPeriodoId->setItemIndex(-1);
        ImageComboItems& items = cbPeriodoId->Items();
        items.Clear();
        for (periodos->First(); !periodos->Eof(); periodos->Next())
            items.Add(FormHelpers::fieldText(periodos, QStringLiteral("NombrePer")),
                      FormHelpers::fieldInt(periodos, QStringLiteral("PeriodoId")));
        if (items.Count() == 0)
            items.Add(QStringLiteral("No hay periodos disponibles"), 0);
        // The latest start date.
        cbPeriodoId->setItemIndex(items.Count() - 1);
    }
    cbPeriodoIdPropertiesChange();
}

int TfrmPayrollRunView::getPeriodoLiq() const
{
    return cbPeriodoId->ItemIndex() >= 0 ? cbPeriodoId->editValue().toInt() : 0;
}

QString TfrmPayrollRunView::periodText() const
{
    return cbPeriodoId->currentText();
}

void TfrmPayrollRunView::cbPeriodoIdPropertiesChange()
{
    const int periodo = getPeriodoLiq();
    if (periodo == 0)
        return;
    tvDatos->setDataSource(nullptr);
    struct Finally {
        TfrmPayrollRunView* form;
        ~Finally()
        {
            form->dsDatos->SetDataSet(form->dmLocal->tbPlanillas);
            form->tvDatos->setDataSource(form->dsDatos);
            form->acManager->updateNow();
        }
    } finally{this};
    TClientDataSet* periodos = dmLocal->tbPeriodo;
    const bool filtered = periodos->Filtered();
    periodos->SetFiltered(false);
    periodos->Locate(QStringLiteral("PeriodoId"), periodo);
    TClientDataSet* planillas = dmLocal->tbPlanillas;
    TClientDataSet* tipos = dmLocal->tbTrabajo;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getPlanillasPeriodo"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("PeriodoId"), periodo);
        call->getDataSet(planillas, dmLocal->tbPlanillasFld, QStringLiteral("result"), true);
        call->getDataSet(tipos, nullptr, QStringLiteral("TiposNomina"), false);
    }
    periodos->SetFiltered(filtered);
    planillas->DisableControls();
    for (tipos->First(); !tipos->Eof(); tipos->Next()) {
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

// ---------------------------------------------------------------- values

QString TfrmPayrollRunView::row(const QString& AField) const
{
    return dmLocal ? FormHelpers::fieldText(dmLocal->tbPlanillas, AField) : QString();
}

bool TfrmPayrollRunView::sheet() const
{
    return dmLocal && dmLocal->tbPlanillas->Active() && GridHaveRecords(tvDatos);
}

bool TfrmPayrollRunView::confirm(const QString& AQuestion) const
{
    return MessageDlg(AQuestion, mtConfirmation, mbYesNo) == mrYes;
}

// ---------------------------------------------------------------- opening other forms

void TfrmPayrollRunView::openSheetForm(const QString& AClass, bool AModal, bool AFinish)
{
    StringList params;
    params.add(QStringLiteral("PeriodoId=%1").arg(getPeriodoLiq()));
    params.add(QStringLiteral("PlanillaId=%1").arg(row(QStringLiteral("PlanillaId")).toInt()));
    if (AModal) {
        FormHelpers::showModalForm(*this, kPayrollRunBpl, AClass, params);
        return;
    }
    QPointer<TfrmPayrollRunView> self(this);
    TProcFrmBase finish;
    if (AFinish)
        finish = [self](QObject*, StringList& r) {
            if (self)
                self->PlanillaEditFinish(r);
        };
    OpenNewForm(kPayrollRunBpl, AClass, &params, finish, true);
}

void TfrmPayrollRunView::PlanillaEditFinish(StringList& AResults)
{
    UpdateRecordEdit(dmLocal->tbPlanillas, AResults, QStringLiteral("Planilla"), rcNone);
    acManager->updateNow();
}

void TfrmPayrollRunView::tvDatosCellDblClick(GridColumn* AColumn)
{
    if (const char* number = voucherNumber(AColumn)) {
        CargarDocumento(QLatin1String(number));
        return;
    }
    acDetalle->update();
    if (acDetalle->isEnabled())
        acDetalle->execute();
}

void TfrmPayrollRunView::CargarDocumento(const QString& ANumberField)
{
    TClientDataSet* planillas = dmLocal->tbPlanillas;
    const TField* number = planillas->Active() ? planillas->FindField(ANumberField) : nullptr;
    if (!number || number->IsNull() || number->AsLargeInt() <= 0)
        return;
    StringList params;
    params.add(QStringLiteral("TipoDocId=") + row(QStringLiteral("TipoDocId")));
    params.add(QStringLiteral("Documento=") + QString::number(number->AsLargeInt()));
    OpenNewForm(kAccountingVouchersBpl, QStringLiteral("TfrmAccountingVouchersDocm"), &params, nullptr, true);
}

// ---------------------------------------------------------------- sheet processes

void TfrmPayrollRunView::acNuevoExecute()
{
    const int periodo = getPeriodoLiq();
    if (periodo == 0)
        throw AppError(QStringLiteral("No es posible crear una planilla de liquidación. No se ha definido un periodo de "
                                      "Liquidación"));
    TClientDataSet* periodos = dmLocal->tbPeriodo;
    periodos->SetFiltered(false);
    periodos->Locate(QStringLiteral("PeriodoId"), periodo);
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(acNuevo->Tag()));
    params.add(QStringLiteral("PlanillaId=%1").arg(sheet() ? row(QStringLiteral("PlanillaId")).toInt() : 0));
    params.add(QStringLiteral("PeriodoId=%1").arg(periodo));
    params.add(QStringLiteral("Frecuencia=%1").arg(FormHelpers::fieldInt(periodos, QStringLiteral("Frecuencia"))));
    FormHelpers::showModalForm(*this, kPayrollRunBpl, QStringLiteral("TfrmPayrollRunPlan"), params,
                               [this](StringList& r) { PlanillaEditFinish(r); });
}

void TfrmPayrollRunView::copiarPlanilla()
{
    UpdateRecordCDS(dmLocal->tbTrabajo, dmLocal->tbPlanillas, rcMod);
    acManager->updateNow();
}

void TfrmPayrollRunView::acLiquidarExecute()
{
    const QString nombre = row(QStringLiteral("NombreTLiq"));
    if (!confirm(QStringLiteral("Este proceso genera liquidación de la ") + nombre + QStringLiteral(" para ") + periodText() +
                 QStringLiteral(". Confirma Liquidar la ") + nombre + QLatin1Char('?')))
        return;
    QString errores;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("LiquidarNomina"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("PeriodoId"), getPeriodoLiq());
        call->AddParam(QStringLiteral("PlanillaId"), row(QStringLiteral("PlanillaId")).toInt());
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
        // The liquidation has run even when some employees failed: the row follows the server first.
        copiarPlanilla();
        errores = ServerFiles::saveStreamIfAny(*dmLocal->svrCont, QStringLiteral("Errores"),
                                               QStringLiteral("Liquidación_Nómina"), QStringLiteral("txt"));
    }
    if (errores.isEmpty())
        ShowMessage(QStringLiteral("La liquidación de la ") + nombre + QStringLiteral(" ha finalizado con éxito."));
}

void TfrmPayrollRunView::acEliminarExecute()
{
    if (!confirm(QStringLiteral("Confirma Eliminar la planilla \"") + row(QStringLiteral("NombreTLiq")) + QStringLiteral("\" ?")))
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("EliminarPlanillaNomina"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("PeriodoId"), getPeriodoLiq());
        call->AddParam(QStringLiteral("PlanillaId"), row(QStringLiteral("PlanillaId")).toInt());
        call->ExecuteUpdate();
    }
    dmLocal->tbPlanillas->Delete();
    acManager->updateNow();
}

void TfrmPayrollRunView::acContableExecute()
{
    const QString nombre = row(QStringLiteral("NombreTLiq"));
    if (!confirm(QStringLiteral("Este proceso genera el comprobante de contabilidad de la ") + nombre + QStringLiteral(" para ") +
                 periodText() + QStringLiteral(". Confirma contabilizar la ") + nombre + QLatin1Char('?')))
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("GenerarContableNomina"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("PeriodoId"), getPeriodoLiq());
        call->AddParam(QStringLiteral("PlanillaId"), row(QStringLiteral("PlanillaId")).toInt());
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    copiarPlanilla();
    ShowMessage(QStringLiteral("Se ha generado el comprobante de contabilidad de la ") + nombre + QStringLiteral(" para ") +
                periodText() + QStringLiteral(". Documento Contable: ") + row(QStringLiteral("DocumentoCalc")));
}

void TfrmPayrollRunView::acReversarExecute()
{
    const QString nombre = row(QStringLiteral("NombreTLiq"));
    if (!confirm(QStringLiteral("Este proceso REVERSA el comprobante de contabilidad de la ") + nombre +
                 QStringLiteral(" para ") + periodText() +
                 QStringLiteral(". Confirma Reversar el comprobante contable para la ") + nombre + QLatin1Char('?')))
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ReversarContableNomina"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("PeriodoId"), getPeriodoLiq());
        call->AddParam(QStringLiteral("PlanillaId"), row(QStringLiteral("PlanillaId")).toInt());
        call->getDataSet(dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), true);
    }
    copiarPlanilla();
    ShowMessage(QStringLiteral("Se ha REVERSADO el comprobante de contabilidad de la ") + nombre + QStringLiteral(" para ") +
                periodText() + QLatin1Char('.'));
}

QUORLA_REGISTER_FORM(TfrmPayrollRunView);
