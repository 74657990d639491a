// "Periodo de Liquidación": the editor of one liquidation period. A new period starts
// monthly with 30 working days; the working days follow the frequency (15 for a
// fortnight); leaving the start date proposes the month's last day as the end. A period
// keeps its frequency once created.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "payroll/common/PayrollVocabulary.h"
#include "payroll/payrollperiods/dmPayrollPeriodsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"

namespace {

const CatalogEditorSpec kEdit{
    .formClass = "TfrmPayrollPeriodsEdit",
    .caption = "Periodo de Liquidación",
    .page = " Periodo de Liquidación ",
    .dataModule = makePayrollPeriodsData,
    .keys = {"PeriodoId"},
    .load = {.method = "getPeriodo", .params = {ctx("PeriodoId")}, .target = "tbPeriodo"},
    .fields = {{.field = "NombrePer", .label = "Nombre :"},
               {.field = "Frecuencia", .label = "Frecuencia :", .kind = EditorKind::ImageCombo,
                .items = {{"3", Payroll::getNombreFrecuencia(3)}, {"4", Payroll::getNombreFrecuencia(4)}}},
               {.objectName = "dbFechaInicio", .field = "FechaIni", .label = "Fecha Inicial :", .kind = EditorKind::Date},
               {.objectName = "dbFechaFinal", .field = "FechaFin", .label = "Fecha Final :", .kind = EditorKind::Date},
               {.field = "DiasLaboral", .label = "Dias Laborales :", .kind = EditorKind::Calc, .format = "0"},
               {.field = "HorasLab", .label = "Horas Laboradas :", .kind = EditorKind::Calc, .format = "#,##0.00"}},
    // The key is left empty: the server numbers a new period.
    .newDefaults = {{"Frecuencia", 4}, {"DiasLaboral", 30}},
    .lockedOnModify = {"dbFrecuencia"},
    .required = {{.objectName = "dbNombrePer", .message = "No se ha especificado el Nombre del periodo"}},
    .saveMethod = "ActualizarPeriodo",
    .resultName = "Periodo",
    .gate = fixedRule(kPayrollPeriodsBpl, "MOD"),
    .gateDisablesPage = true,
};

class TfrmPayrollPeriodsEdit : public CatalogEditorForm {
public:
    explicit TfrmPayrollPeriodsEdit(QObject* AOwner = nullptr) : CatalogEditorForm(kEdit, AOwner) {}

protected:
    void afterBuild() override
    {
        // The working days follow the frequency; nobody types them.
        requireControl(QStringLiteral("dbDiasLaboral"))->setEnabled(false);
        if (DataEditor* frecuencia = editor(QStringLiteral("dbFrecuencia")))
            frecuencia->OnChange = [this, frecuencia] { dbFrecuenciaPropertiesChange(*frecuencia); };
        if (DataEditor* inicio = editor(QStringLiteral("dbFechaInicio")))
            inicio->OnValidate = [this, inicio](QVariant&, QString&, bool&) { dbFechaInicioExit(*inicio); };
    }

private:
    void editRecord()
    {
        TClientDataSet* rec = tbRegistro();
        if (rec->State() != dsEdit && rec->State() != dsInsert)
            rec->Edit();
    }
    void dbFrecuenciaPropertiesChange(DataEditor& AFrecuencia)
    {
        const QVariant value = AFrecuencia.editValue();
        if (!value.isValid() || !tbRegistro()->Active() || tbRegistro()->IsEmpty())
            return;
        int dias = 0;
        switch (value.toInt()) {
        case 3: dias = 15; break;
        case 4: dias = 30; break;
        default: return;
        }
        editRecord();
        tbRegistro()->FieldByName(QStringLiteral("DiasLaboral"))->SetAsInteger(dias);
    }
    // An empty start date proposes nothing.
    void dbFechaInicioExit(DataEditor& AInicio)
    {
        const QVariant value = AInicio.editValue();
        const QDate fin = payrollPeriodEnd(value.toDate());
        if (!fin.isValid() || !tbRegistro()->Active() || tbRegistro()->IsEmpty())
            return;
        editRecord();
        tbRegistro()->FieldByName(QStringLiteral("FechaFin"))->SetAsDateTime(QDateTime(fin, QTime(0, 0)));
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmPayrollPeriodsEdit);
