// "Sabana": the nursing flow sheet of one admission and one day. The variables chosen for
// the patient by row, grouped, one reading per hour in the nursing day's order (07 to 06),
// each hour cell showing its reading and the running total of the day, and the summary
// rows of intake, output and their balance; a past day shows only the rows that carry a
// reading. Readings are entered in the capture dialog, variables added in the picker;
// the sheet is read again whenever either closes or the day changes.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/formengine/FlowSheetModel.h"
#include "health/formengine/ReadingListForm.h"
#include "health/patientsafetyforms/PatientSafetyFormsForms.h"
#include "health/patientsafetyforms/dmPatientSafetyFormsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ToolBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace {

const QString kAdmissionProgram = QStringLiteral("PATIENTADMISSION.BPL");
constexpr const char* kHourFormat = "#,##0.00;(-#,##0.00);#";

CatalogListSpec sheetSpec()
{
    CatalogListSpec c;
    c.formClass = QStringLiteral("TfrmPatientSafetyFormsSabn");
    c.caption = QStringLiteral("Sabana");
    c.library = QStringLiteral("PATIENTSAFETYFORMS.BPL");
    c.editorClass = QStringLiteral("TfrmPatientSafetyFormsSReg");
    c.serverClass = QStringLiteral("THospital");
    c.contextKeys = {QStringLiteral("IngresoId")};
    c.list = CatalogCall{.method = QStringLiteral("getLecturaSabana"), .target = QStringLiteral("tbDetalle")};
    QList<ColumnSpec> columns{
        ColumnSpec{.objectName = QStringLiteral("tvDatosGrupoVarId"), .field = QStringLiteral("GrupoVarId"),
                   .caption = QStringLiteral("Grupo Id"), .width = 50, .sortable = false, .filtering = false},
        ColumnSpec{.objectName = QStringLiteral("tvDatosNombreGrp"), .field = QStringLiteral("NombreGrp"),
                   .caption = QStringLiteral("Grupo"), .hidden = true, .groupIndex = 0},
        ColumnSpec{.objectName = QStringLiteral("tvDatosNombreVar"), .field = QStringLiteral("NombreVar"),
                   .caption = QStringLiteral("Indicador / Concepto"), .width = 250, .sortable = false}};
    for (const int hour : FlowSheetModel().dayOrder())
        columns << ColumnSpec{.objectName = QStringLiteral("tvDatosHora%1").arg(hour),
                              .field = QStringLiteral("DatoHor%1").arg(hour),
                              .caption = QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0')),
                              .format = QString::fromLatin1(kHourFormat),
                              .width = 80,
                              .sortable = false,
                              .filtering = false};
    c.columns = columns;
    c.gates = {PermissionGate{.rule = fixedRule(kAdmissionProgram, QStringLiteral("AMD")), .withheld = Act::New},
               PermissionGate{.rule = fixedRule(kAdmissionProgram, QStringLiteral("DSG")),
                              .withheld = ActionSet(0, {QStringLiteral("acDiseno")})}};
    // The dialogs are opened and followed by the sheet itself (openDialog); these name
    // them for the kit.
    c.editorParams = {ctxLine(QStringLiteral("IngresoId"))};
    c.keyFields = {QStringLiteral("VariableId")};
    c.resultName = QStringLiteral("Lectura");
    c.dblClick = CatalogListSpec::Dbl::None;
    c.groupRowHeight = 25;
    c.dataModule = [](QObject* owner) -> ModuleData* { return new TdmPatientSafetyForms(owner); };
    return c;
}

Currency toCurrency(const QVariant& v)
{
    try {
        return Currency::fromText(v.toString().toStdString());
    } catch (...) {
        return Currency::fromDouble(v.toDouble());
    }
}

const CatalogListSpec& sheetSpecOnce()
{
    static const CatalogListSpec spec = sheetSpec();
    return spec;
}

class TfrmPatientSafetyFormsSabn : public CatalogListForm {
public:
    explicit TfrmPatientSafetyFormsSabn(QObject* AOwner)
        : CatalogListForm(sheetSpecOnce(), kitCatalogDefaults(), AOwner)
    {
        pcDatos = new PageControl(this, QStringLiteral("pcDatos"));
        TabSheet* page = pcDatos->addSheet(QStringLiteral("tsDatos"), QStringLiteral(" Hoja de Sabana "));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->setSpacing(0);
        layout()->removeWidget(tbMenu);
        layout()->removeWidget(tvDatos);
        pageLayout->addWidget(tbMenu);
        pageLayout->addWidget(tvDatos, 1);
        layout()->addWidget(pcDatos);
        static_cast<QVBoxLayout*>(layout())->setStretchFactor(pcDatos, 1);
        resize(1100, 560);
        tvDatos->setFooterVisible(true);
        tvDatos->GroupFootersAlways = true;
        if (GridColumn* name = tvDatos->columnByField(QStringLiteral("NombreVar")))
            name->FooterSummary = {SummaryKind::Count, QStringLiteral(",0")};
        // The hour cells: the reading, and on intake and output rows the day's running total.
        for (const int hour : FlowSheetModel().dayOrder())
            if (GridColumn* column = tvDatos->columnByField(QStringLiteral("DatoHor%1").arg(hour)))
                column->OnGetDisplayText = [hour](const GridRecord& record, QString& text) {
                    text = hourText(record, hour);
                };
        // Typing does not open the filter row of the sheet.
        tvDatos->OnKeyPress = [](QKeyEvent*) {};
    }

    // The text of an hour cell: blank for no reading or 0; a row of a group above 1 adds
    // " / " and the running total of that hour (read by the field's name, Acum<h>).
    static QString hourText(const GridRecord& record, int hour)
    {
        FlowSheetRow row;
        row.group = record.Values(QStringLiteral("GrupoVarId")).toInt();
        const QVariant value = record.Values(QStringLiteral("DatoHor%1").arg(hour));
        if (value.isValid())
            row.hours[size_t(hour)] = toCurrency(value);
        const QVariant running = record.Values(QStringLiteral("Acum%1").arg(hour));
        if (running.isValid())
            row.running[size_t(hour)] = toCurrency(running);
        return FlowSheetModel().cellText(row, hour);
    }

    void doUpdateForm(StringList& AParams) override;

    TdmPatientSafetyForms* dm() const { return static_cast<TdmPatientSafetyForms*>(dmLocal); }

    int FIngresoId = 0;
    QDateTime FFechaLct;   // the day shown; invalid until one is chosen
    PageControl* pcDatos = nullptr;
    Action* acVariable = nullptr;
    Action* acImprimir = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    DateEdit* btFechaLct = nullptr;

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override
    {
        (void)AParams;
        FIngresoId = ctx(QStringLiteral("IngresoId"));
    }

private:
    bool admissionOpen() const
    {
        const QString estado = str(QStringLiteral("tbIngreso"), QStringLiteral("Estado"));
        return estado == QLatin1String("AC") || estado == QLatin1String("SU");
    }
    void openDialog(const QString& ALibrary, const QString& AClass);
    void acImprimirExecute(int ATag);
    bool FSettingDate = false;
};

void TfrmPatientSafetyFormsSabn::createActions()
{
    acNuevo->setText(QStringLiteral("Nueva Lectura"));
    withholdActions(*acManager, ActionSet(Act::Edit | Act::Delete));
    acEditar->setVisible(false);
    acEliminar->setVisible(false);

    acVariable = acManager->addAction(QStringLiteral("acVariable"), QStringLiteral("Agregar Variables"), this);
    acVariable->setProperty("imageName", QStringLiteral("edit"));
    addBarButton(acVariable, QStringLiteral("btVariable"), false);

    const ListPrintActions printing = addListPrintActions(*acManager, this, [this](int tag) { acImprimirExecute(tag); });
    acImprimir = printing.imprimir;
    acPreliminar = printing.preliminar;
    acDiseno = printing.diseno;
    addBarButton(printing.menu, QStringLiteral("btImprimir"), true);

    // The day shown.
    tbMenu->addSeparator();
    auto* fecha = new QWidget(tbMenu);
    auto* row = new QHBoxLayout(fecha);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(new QLabel(QStringLiteral("Fecha Lectura :"), fecha));
    btFechaLct = new DateEdit(fecha, QStringLiteral("btFechaLct"));
    btFechaLct->setSpecialValueText(QString());
    row->addWidget(btFechaLct);
    tbMenu->addWidget(fecha);
    btFechaLct->OnChange = [this] {
        if (FSettingDate || !btFechaLct->Date().isValid())
            return;
        FFechaLct = btFechaLct->Date();
        StringList none;
        doUpdateForm(none);
    };

    acNuevo->setExecuteHandler([this](Action&) {
        openDialog(QStringLiteral("PATIENTSAFETYFORMS.BPL"), QStringLiteral("TfrmPatientSafetyFormsSReg"));
    });
    acVariable->setExecuteHandler([this](Action&) {
        openDialog(QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("TfrmPatientSafetyFormsSVar"));
    });
    acNuevo->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && admissionOpen()); });
    acVariable->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && admissionOpen()); });
}

void TfrmPatientSafetyFormsSabn::doUpdateForm(StringList& AParams)
{
    (void)AParams;
    if (!dmLocal || !dmLocal->svrCont)
        return;
    TdmPatientSafetyForms* local = dm();
    TClientDataSet* rows = local->tbDetalle;
    dsDatos->SetDataSet(nullptr);
    {
    // The grid takes the rows back and the connection closes, whatever the load does.
    auto restore = FormHelpers::ScopeExit([this, local] {
        dsDatos->SetDataSet(local->tbDetalle);
        tvDatos->setDataSource(dsDatos);
        if (local->svrCont)
            local->svrCont->CloseConexion();
    });
    {
        TTCPClientCall call(*local->svrCont, QStringLiteral("getLecturaSabana"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        // No day chosen yet: the server chooses it.
        call->AddParam(QStringLiteral("FechaLct"), FFechaLct.isValid() ? FFechaLct : naive::dateTime(naive::epochOfSerials()));
        call->getDataSet(rows, local->dataset(QStringLiteral("tbDetalleFldSbn")));
        call->getDataSet(local->tbIngreso, local->tbIngresoFld, QStringLiteral("Ingreso"), false);
        local->tbTrabajo->Close();
        call->getDataSet(local->tbTrabajo, nullptr, QStringLiteral("FechaSys"), false, true);
    }
    local->FFechaSys = QDateTime();
    if (local->tbTrabajo->Active() && !local->tbTrabajo->IsEmpty())
        if (TField* f = local->tbTrabajo->FindField(QStringLiteral("FechaSys")))
            local->FFechaSys = f->AsDateTime();
    const QDateTime hoy = local->FFechaSys.isValid() ? naive::dateTime(local->FFechaSys.date()) : naive::today();

    // From the day before the entry to today, or to the discharge.
    QDate earliest, latest = hoy.date();
    if (TField* sal = local->tbIngreso->Active() ? local->tbIngreso->FindField(QStringLiteral("FechaSal")) : nullptr;
        sal && !sal->IsNull() && sal->AsFloat() > 0)
        latest = sal->AsDateTime().date();
    if (TField* ent = local->tbIngreso->Active() ? local->tbIngreso->FindField(QStringLiteral("FechaEnt")) : nullptr;
        ent && !ent->IsNull())
        earliest = ent->AsDateTime().date().addDays(-1);
    FSettingDate = true;
    if (earliest.isValid())
        btFechaLct->setMinimumDate(earliest);
    btFechaLct->setMaximumDate(latest);
    if (!FFechaLct.isValid())
        FFechaLct = hoy;
    btFechaLct->setDate(FFechaLct);
    FSettingDate = false;

    // Totals once over the reply, then what the day shows.
    FlowSheetModel sheet = FlowSheetModel::fromDataSet(*rows);
    sheet.computeTotals();
    sheet.dropEmptyRows(FFechaLct.date() == hoy.date());
    sheet.toDataSet(*rows);
    rows->First();
    }
    tvDatos->refresh();
    updateActions();
}

void TfrmPatientSafetyFormsSabn::openDialog(const QString& ALibrary, const QString& AClass)
{
    StringList params;
    params.setValue(QStringLiteral("IngresoId"), QString::number(FIngresoId));
    QPointer<TfrmPatientSafetyFormsSabn> self(this);
    TfrmBase* dialog = CreateNewForm(ALibrary, AClass, &params, [](QObject*, StringList&) {});
    if (!dialog)
        return;
    dialog->showModal();
    // Whatever the dialog returned (a cancel too), the sheet is read again.
    if (self) {
        StringList none;
        doUpdateForm(none);
    }
}

void TfrmPatientSafetyFormsSabn::acImprimirExecute(int ATag)
{
    TdmPatientSafetyForms* local = dm();
    TdmPrint print(this);
    auto close = FormHelpers::ScopeExit([local] {
        if (local->svrCont)
            local->svrCont->CloseConexion();
    });
    print.setServerConn(local->svrCont, dmData() ? dmData()->getEmpresaId() : 0);
    {
        TTCPClientCall call(*local->svrCont, QStringLiteral("getNovedadImpr"), QStringLiteral("THospital"));
        call->getDataSet(local->tbEmpresa, nullptr, QStringLiteral("Empresa"));
    }
    const PrintBinding binding{.code = QStringLiteral("PATIENTSAFETYFORMSSABN"),
                               .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso")},
                                            {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                            {.userName = QStringLiteral("Notas"), .dataset = QStringLiteral("tbDetalle")}}};
    PrintActionOptions options;
    options.canDesign = [this] { return acDiseno->hasExecuteHandler(); };
    runPrintBinding(print, binding, [local](const QString& name) { return local->dataset(name); }, ATag, options);
}

} // namespace

TfrmBase* newTfrmPatientSafetyFormsSabn(QObject* AOwner)
{
    return new TfrmPatientSafetyFormsSabn(AOwner);
}
