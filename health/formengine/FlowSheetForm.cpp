// "Sabana": the nursing flow sheet of one admission and one day (FlowSheetForm.h).
#include "health/formengine/FlowSheetForm.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/CatalogDefaults.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FlowSheetModel.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/ReadingListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

using FormControls::tableText;

namespace {

const QString kAdmissionProgram = QStringLiteral("PATIENTADMISSION.BPL");
constexpr const char* kHourFormat = "#,##0.00;(-#,##0.00);#";

FlowSheetSettings hoursOf(const FlowSheetFormSpec& s)
{
    FlowSheetSettings h;
    h.firstHour = s.firstHour;
    return h;
}

CatalogListSpec sheetSpecFor(const FlowSheetFormSpec& s)
{
    CatalogListSpec c;
    c.formClass = tableText(s.sheetClass);
    c.caption = QStringLiteral("Sabana");
    c.library = tableText(s.captureLibrary);
    c.editorClass = tableText(s.captureClass);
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
    for (const int hour : FlowSheetModel(hoursOf(s)).dayOrder())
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
    c.dataModule = [make = s.dataModule](QObject* owner) -> ModuleData* { return make(owner); };
    return c;
}

// The client's fields of a sheet row: each hour's running total, and the summary rows' group.
QList<TFieldDef> sheetFields(int AFirstHour)
{
    QList<TFieldDef> out;
    for (int h = AFirstHour; h < AFirstHour + 24; ++h)
        out.append({QStringLiteral("Acum%1").arg(h), ftCurrency});
    out.append({QStringLiteral("TipoVarId"), ftInteger});
    return out;
}

Currency toCurrency(const QVariant& v)
{
    try {
        return Currency::fromText(v.toString().toStdString());
    } catch (...) {
        return Currency::fromDouble(v.toDouble());
    }
}

class FlowSheetForm : public CatalogListForm {
public:
    FlowSheetForm(const FlowSheetFormSpec& ASpec, QObject* AOwner)
        : CatalogListForm(sheetSpecFor(ASpec), kitCatalogDefaults(), AOwner), FSheet(ASpec), FHours(hoursOf(ASpec))
    {
        pcDatos = putOnOnePage(*this, QStringLiteral(" Hoja de Sabana "));
        resize(1100, 560);
        tvDatos->setFooterVisible(true);
        tvDatos->GroupFootersAlways = true;
        if (GridColumn* name = tvDatos->columnByField(QStringLiteral("NombreVar")))
            name->FooterSummary = {SummaryKind::Count, QStringLiteral(",0")};
        // The hour cells: the reading, and on intake and output rows the day's running total.
        for (const int hour : FHours.dayOrder())
            if (GridColumn* column = tvDatos->columnByField(QStringLiteral("DatoHor%1").arg(hour)))
                column->OnGetDisplayText = [this, hour](const GridRecord& record, QString& text) {
                    text = hourText(record, hour);
                };
        if (!FSheet.typingFilters)
            tvDatos->OnKeyPress = [](QKeyEvent*) {};
    }

    // The text of an hour cell: blank for no reading or 0; a row of a group above 1 adds
    // " / " and the running total of that hour (read by the field's name, Acum<h>).
    QString hourText(const GridRecord& record, int hour) const
    {
        const size_t slot = size_t(FHours.slot(hour));
        FlowSheetRow row;
        row.group = record.Values(QStringLiteral("GrupoVarId")).toInt();
        const QVariant value = record.Values(QStringLiteral("DatoHor%1").arg(hour));
        if (value.isValid())
            row.hours[slot] = toCurrency(value);
        const QVariant running = record.Values(QStringLiteral("Acum%1").arg(hour));
        if (running.isValid())
            row.running[slot] = toCurrency(running);
        return FHours.cellText(row, hour);
    }

    void doUpdateForm(StringList& AParams) override;

    ClinicalDataModule* dm() const { return static_cast<ClinicalDataModule*>(dmLocal); }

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
    void showDay(const QDate& AEarliest, const QDate& ALatest);
    void openDialog(const char* ALibrary, const char* AClass);
    void acImprimirExecute(int ATag);

    const FlowSheetFormSpec& FSheet;
    const FlowSheetModel FHours;   // the sheet's hour numbering, no rows
    bool FSettingDate = false;
};

void FlowSheetForm::createActions()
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
    // A sheet that always shows a day has no empty state; the other stays blank until a
    // day is chosen.
    if (FSheet.todayOnceLoaded)
        btFechaLct->setSpecialValueText(QString());
    row->addWidget(btFechaLct);
    tbMenu->addWidget(fecha);
    btFechaLct->OnChange = [this] {
        if (FSettingDate || !btFechaLct->Date().isValid())
            return;
        // A day whose read fails is not shown over the rows of the day before: the box,
        // and the day the next read asks for, go back to the day the rows are of.
        const QDateTime shown = FFechaLct;
        FFechaLct = btFechaLct->Date();
        StringList none;
        try {
            doUpdateForm(none);
        } catch (...) {
            FFechaLct = shown;
            FSettingDate = true;
            auto done = FormHelpers::ScopeExit([this] { FSettingDate = false; });
            if (shown.isValid())
                btFechaLct->setDate(shown);
            else
                btFechaLct->clear();
            throw;
        }
    };

    acNuevo->setExecuteHandler([this](Action&) { openDialog(FSheet.captureLibrary, FSheet.captureClass); });
    acVariable->setExecuteHandler([this](Action&) { openDialog(FSheet.pickerLibrary, FSheet.pickerClass); });
    acNuevo->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && admissionOpen()); });
    acVariable->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && admissionOpen()); });
}

void FlowSheetForm::doUpdateForm(StringList& AParams)
{
    (void)AParams;
    if (!dmLocal || !dmLocal->svrCont)
        return;
    ClinicalDataModule* local = dm();
    TClientDataSet* rows = local->dataset(QStringLiteral("tbDetalle"));
    TClientDataSet* ingreso = local->dataset(QStringLiteral("tbIngreso"));
    TClientDataSet* trabajo = local->dataset(QStringLiteral("tbTrabajo"));
    TClientDataSet* fields =
        local->addDataSet({.name = QStringLiteral("tbDetalleFldSbn"), .fields = sheetFields(FSheet.firstHour)});
    dsDatos->SetDataSet(nullptr);
    {
    // The grid takes the rows back and the connection closes, whatever the load does.
    auto restore = FormHelpers::ScopeExit([this, local] {
        dsDatos->SetDataSet(local->dataset(QStringLiteral("tbDetalle")));
        tvDatos->setDataSource(dsDatos);
        if (local->svrCont)
            local->svrCont->CloseConexion();
    });
    {
        TTCPClientCall call(*local->svrCont, QStringLiteral("getLecturaSabana"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("IngresoId"), FIngresoId);
        // No day chosen yet: the server chooses it.
        call->AddParam(QStringLiteral("FechaLct"), FFechaLct.isValid() ? FFechaLct : naive::dateTime(naive::epochOfSerials()));
        // A day whose reply brings no readings shows none, never those of the day before.
        takeReplyRows(call.client(), rows, fields);
        call->getDataSet(ingreso, local->dataset(QStringLiteral("tbIngresoFld")), QStringLiteral("Ingreso"), false);
        trabajo->Close();
        call->getDataSet(trabajo, nullptr, QStringLiteral("FechaSys"), false, true);
    }
    local->FFechaSys = QDateTime();
    if (trabajo->Active() && !trabajo->IsEmpty())
        if (TField* f = trabajo->FindField(QStringLiteral("FechaSys")))
            local->FFechaSys = f->AsDateTime();
    const QDateTime hoy = local->FFechaSys.isValid() ? naive::dateTime(local->FFechaSys.date()) : naive::today();

    // From the entry (or the days before it the sheet offers) to today, or to the discharge.
    QDate earliest, latest = hoy.date();
    if (TField* sal = ingreso->Active() ? ingreso->FindField(QStringLiteral("FechaSal")) : nullptr;
        sal && !sal->IsNull() && sal->AsFloat() > 0)
        latest = sal->AsDateTime().date();
    if (TField* ent = ingreso->Active() ? ingreso->FindField(QStringLiteral("FechaEnt")) : nullptr; ent && !ent->IsNull())
        earliest = ent->AsDateTime().date().addDays(FSheet.earliestDays);
    if (!FFechaLct.isValid() && FSheet.todayOnceLoaded)
        FFechaLct = hoy;
    showDay(earliest, latest);

    // Totals once over the reply, then what the day shows.
    FlowSheetModel sheet = FlowSheetModel::fromDataSet(*rows, FHours.settings());
    sheet.computeTotals();
    if (FSheet.hidesEmptyRows)
        sheet.dropEmptyRows(FFechaLct.isValid() && FFechaLct.date() == hoy.date());
    sheet.toDataSet(*rows);
    rows->First();
    }
    tvDatos->refresh();
    updateActions();
}

void FlowSheetForm::showDay(const QDate& AEarliest, const QDate& ALatest)
{
    FSettingDate = true;
    auto done = FormHelpers::ScopeExit([this] { FSettingDate = false; });
    if (FSheet.todayOnceLoaded) {
        if (AEarliest.isValid())
            btFechaLct->setMinimumDate(AEarliest);
        btFechaLct->setMaximumDate(ALatest);
        btFechaLct->setDate(FFechaLct);
        return;
    }
    // The day before the first one offered is the box's empty state.
    if (AEarliest.isValid())
        btFechaLct->setEarliestDate(AEarliest);
    btFechaLct->setMaximumDate(ALatest);
    if (FFechaLct.isValid())
        btFechaLct->setDate(FFechaLct);
    else
        btFechaLct->clear();
}

void FlowSheetForm::openDialog(const char* ALibrary, const char* AClass)
{
    StringList params;
    params.setValue(QStringLiteral("IngresoId"), QString::number(FIngresoId));
    QPointer<FlowSheetForm> self(this);
    TfrmBase* dialog = CreateNewForm(tableText(ALibrary), tableText(AClass), &params, [](QObject*, StringList&) {});
    if (!dialog)
        return;
    dialog->showModal();
    // Whatever the dialog returned (a cancel too), the sheet is read again.
    if (self) {
        StringList none;
        doUpdateForm(none);
    }
}

void FlowSheetForm::acImprimirExecute(int ATag)
{
    ClinicalDataModule* local = dm();
    TdmPrint print(this);
    auto close = FormHelpers::ScopeExit([local] {
        if (local->svrCont)
            local->svrCont->CloseConexion();
    });
    print.setServerConn(local->svrCont, dmData() ? dmData()->getEmpresaId() : 0);
    {
        TTCPClientCall call(*local->svrCont, QStringLiteral("getNovedadImpr"), QStringLiteral("THospital"));
        call->getDataSet(local->dataset(QStringLiteral("tbEmpresa")), nullptr, QStringLiteral("Empresa"));
    }
    const PrintBinding binding{.code = tableText(FSheet.reportCode),
                               .datasets = {{.userName = QStringLiteral("Ingreso"), .dataset = QStringLiteral("tbIngreso")},
                                            {.userName = QStringLiteral("Empresa"), .dataset = QStringLiteral("tbEmpresa")},
                                            {.userName = QStringLiteral("Notas"), .dataset = QStringLiteral("tbDetalle")}}};
    runPrintBinding(print, binding, [local](const QString& name) { return local->dataset(name); }, ATag,
                    designOptions(*acDiseno));
}

} // namespace

TfrmBase* newFlowSheet(const FlowSheetFormSpec& ASpec, QObject* AOwner)
{
    return new FlowSheetForm(ASpec, AOwner);
}
