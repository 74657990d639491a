// "Novedad de Vacaciones": one vacation. The calendar days paid follow the two dates on
// a calendar of 30-day months; the premium box is for companies with an official budget.
#include "framework/clientruntime/frmClassesUnt.h"
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/common/PayrollDates.h"
#include "payroll/vacationevents/dmVacationEventsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

const CatalogEditorSpec kNovd{
    .formClass = "TfrmVacationEventsNovd",
    .caption = "Novedad de Vacaciones",
    .page = " Novedad de Vacación ",
    .dataModule = makeVacationEventsData,
    .keys = {{"NovedadId", EditorKey::Str}},
    .load = {.method = "getNovedadVac", .params = {ctx("NovedadId")}},
    .fields = {{.field = "NumeroNit", .label = "&Empleado :", .kind = EditorKind::Lookup, .lookup = "BuscarTercero",
                .lookupParams = {{"TipoTerc", constant("E")}}, .nameField = "NombreTerc"},
               {.field = "FechaIni", .label = "Fecha &Inicio :", .kind = EditorKind::Date},
               {.field = "FechaFin", .label = "Fecha &Final :", .kind = EditorKind::Date},
               // The calendar days paid stand beside the dates they come from.
               {.objectName = "edDiasCal", .label = "Días pagados por Vacaciones :", .kind = EditorKind::Display,
                .beside = true},
               {.field = "DiasVac", .label = "Días Tomados por Vacaciones :", .kind = EditorKind::Spin, .maxValue = 365},
               {.field = "DiasPago", .label = "Días pagados y no Tomados :", .kind = EditorKind::Spin, .maxValue = 365},
               {.field = "PeriodoIni", .label = "Periodo Trabajado &Desde :", .kind = EditorKind::Date},
               {.field = "PeriodoFin", .label = "Periodo Trabajado &Hasta :", .kind = EditorKind::Date},
               {.field = "IndPagoOf", .label = "NO Liquidar Prima de Vacaciones / Bonificación Recreación",
                .kind = EditorKind::Check},
               {.field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
    .sheets = {{.objectName = "tsHistorico", .caption = " Histórico "}},
    .newDefaults = {{"NovedadId", 0}, {"DiasCal", 0}, {"DiasVac", 15}, {"DiasPago", 0}, {"IndPagoOf", "N"}, {"Estado", "AC"}},
    .lockedOnModify = {"dbNumeroNit"},
    .required = {{.objectName = "dbNumeroNit", .message = "No se ha especificado la Identificación del Empleado"},
                 {.objectName = "dbFechaIni", .message = "No se ha especificado la Fecha de Inicio del periodo de Vacaciones"},
                 {.objectName = "dbFechaFin", .message = "No se ha especificado la Fecha Final del periodo de Vacaciones"}},
    .saveMethod = "ActualizarNovedadVac",
    .resultName = "Novedad",
    .gate = fixedRule(kVacationEventsLibrary, "MOD"),
    .gateDisablesPage = true,
};

class TfrmVacationEventsNovd : public CatalogEditorForm {
public:
    explicit TfrmVacationEventsNovd(QObject* AOwner = nullptr) : CatalogEditorForm(kNovd, AOwner) {}

protected:
    void afterBuild() override;
    void afterLoad() override;
    void extraChecks() override;
    void showEvent(QShowEvent* e) override;

private:
    QDate fecha(const char* AField);
    void mostrarDias();
    void calcularDias();
};

QDate TfrmVacationEventsNovd::fecha(const char* AField)
{
    TClientDataSet* rec = tbRegistro();
    const TField* f = rec && rec->Active() ? rec->FindField(QLatin1String(AField)) : nullptr;
    return f && !f->IsNull() ? f->AsDateTime().date() : QDate();
}

void TfrmVacationEventsNovd::afterBuild()
{
    CodeCheck contrato = eventEmployeeCheck();
    // The employee's id goes first: an emptied box leaves none.
    contrato.preClear = {QStringLiteral("TerceroId")};
    contrato.clearWhenEmpty = true;
    contrato.clearToZero = true;
    if (DataEditor* ed = editor(QStringLiteral("dbNumeroNit")))
        bindCodeCheck(*ed, contrato, codeCheckEnv());
    // Either date typed or changed by code: the days follow, once the editor that wrote
    // the date is done with the record.
    connect(dsRegistro(), &TDataSource::recordChanged, this, [this](const QString& AField) {
        if (AField.compare(QLatin1String("FechaIni"), Qt::CaseInsensitive) == 0 ||
            AField.compare(QLatin1String("FechaFin"), Qt::CaseInsensitive) == 0)
            postDeferred([this] { calcularDias(); });
    });

    // The vacation periods of the employee; nothing fills them yet, the page shows the layout.
    if (TabSheet* historico = sheet(QStringLiteral("tsHistorico"))) {
        auto* grid = new GridView(historico, QStringLiteral("tvHistorico"));
        addSpecColumns(*grid, {{.field = "Periodo", .caption = "Period"},
                               {.field = "PeriodoIni", .caption = "Trab. Desde", .format = "dd/mm/yyyy"},
                               {.field = "PeriodoFin", .caption = "Trab. Hasta", .format = "dd/mm/yyyy"},
                               {.field = "DiasVac", .caption = "Tomados"},
                               {.field = "DiasPago", .caption = "Pagados"},
                               {.field = "Saldo", .caption = "Saldo"}},
                       QStringLiteral("tvHistorico"));
        if (auto* layout = qobject_cast<QGridLayout*>(historico->layout()))
            layout->addWidget(grid, 0, 0, 1, 3);
        auto* source = new TDataSource(QStringLiteral("dsHistorico"), this);
        source->SetDataSet(dataset(QStringLiteral("tbHistorico")));
        grid->setDataSource(source);
    }
}

void TfrmVacationEventsNovd::afterLoad()
{
    CatalogEditorForm::afterLoad();
    TdmBase* dm = dmData();
    setFieldShown(QStringLiteral("IndPagoOf"), dm && dm->sessionFlag(QStringLiteral("PresuptoOf")));
    mostrarDias();
    applyEventOperation(*this, true);
}

void TfrmVacationEventsNovd::mostrarDias()
{
    TClientDataSet* rec = tbRegistro();
    const TField* dias = rec && rec->Active() ? rec->FindField(QStringLiteral("DiasCal")) : nullptr;
    if (auto* label = qobject_cast<QLabel*>(control(QStringLiteral("edDiasCal"))))
        label->setText(QString::number(dias ? dias->AsInteger() : 0) + QStringLiteral(" día(s)"));
}

void TfrmVacationEventsNovd::calcularDias()
{
    // A half-typed date is no reason to stop the user: the days wait for both dates.
    try {
        const QDate inicio = fecha("FechaIni");
        const QDate final_ = fecha("FechaFin");
        if (!inicio.isValid() || !final_.isValid())
            return;
        TClientDataSet* rec = tbRegistro();
        if (rec->State() != dsEdit && rec->State() != dsInsert)
            rec->Edit();
        rec->FieldByName(QStringLiteral("DiasCal"))->SetAsInteger(Payroll::DiasEntreFechas(inicio, final_));
        mostrarDias();
    } catch (...) {
    }
}

void TfrmVacationEventsNovd::extraChecks()
{
    calcularDias();
    // The end may fall the day before the start (no calendar day paid), not earlier.
    if (fecha("FechaIni") > fecha("FechaFin").addDays(1))
        RaiseException(control(QStringLiteral("dbFechaFin")),
                       QStringLiteral("La fecha final no puede ser menor a la fecha de inicio del periodo de Vacaciones"));
}

void TfrmVacationEventsNovd::showEvent(QShowEvent* e)
{
    CatalogEditorForm::showEvent(e);
    focusEmployeeOr(*this, QStringLiteral("dbFechaIni"));
}

} // namespace

QUORLA_REGISTER_FORM(TfrmVacationEventsNovd);
