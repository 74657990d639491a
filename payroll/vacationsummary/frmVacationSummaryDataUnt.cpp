// "Consolidado Vacaciones": the balance of vacation days by contract, one line per earning
// period and per vacation event consumed in it, grouped by contract. The form takes the
// panel's parameter record ("Params"), asks the server for the contracts and their events
// and works the balance out itself (VacationBalance); opened again it asks anew.
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "payroll/vacationsummary/VacationBalance.h"
#include "payroll/vacationsummary/dmVacationSummaryUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

namespace {

// The period's cells merge within one contract and period, the event's within one event.
bool sameContract(const GridRecord& a, const GridRecord& b)
{
    return a.Values(QStringLiteral("ContratoId")) == b.Values(QStringLiteral("ContratoId"));
}
bool sameValue(const GridRecord& a, const GridRecord& b, GridColumn* c)
{
    return a.Values(c->FieldName()) == b.Values(c->FieldName());
}
bool samePeriod(const GridRecord& a, const GridRecord& b)
{
    return sameContract(a, b) && a.Values(QStringLiteral("PeriodoId")) == b.Values(QStringLiteral("PeriodoId"));
}
bool sameEvent(const GridRecord& a, const GridRecord& b)
{
    return sameContract(a, b) && a.Values(QStringLiteral("NovedadId")) == b.Values(QStringLiteral("NovedadId"));
}

const ReportGridSpec kConsolidadoData{
    .formClass = "TfrmVacationSummaryData",
    .caption = "Consolidado Vacaciones",
    .columns = {{.field = "ContratoId", .caption = "Id", .hidden = true, .groupIndex = 0, .sortable = false},
                {.field = "NumeroNit", .caption = "Empleado", .hidden = true, .band = 0, .sortable = false},
                {.field = "NombreTerc", .caption = "Nombre del Empleado", .width = 240, .band = 0, .sortable = false},
                {.field = "PeriodoId", .caption = "Periodo", .width = 60, .format = "#", .band = 1, .sortable = false},
                {.field = "FechaTraIni", .caption = "Desde", .objectName = "tvDatosFechaTraIni", .width = 80,
                 .format = "dd/mm/yyyy", .band = 1, .sortable = false},
                {.field = "FechaTraFin", .caption = "Hasta", .objectName = "tvDatosFechaTraFin", .width = 80,
                 .format = "dd/mm/yyyy", .band = 1, .sortable = false},
                {.field = "NovedadId", .caption = "Novedad", .width = 70, .format = "#", .band = 2, .sortable = false},
                {.field = "FechaIni", .caption = "Desde", .width = 80, .format = "dd/mm/yyyy", .band = 2, .sortable = false},
                {.field = "FechaFin", .caption = "Hasta", .width = 80, .format = "dd/mm/yyyy", .band = 2, .sortable = false},
                {.field = "DiasVac", .caption = "Tomados", .width = 65, .format = "#", .band = 3, .sortable = false},
                {.field = "DiasPago", .caption = "Pagados", .width = 65, .format = "#", .band = 3, .sortable = false},
                {.field = "SaldoPer", .caption = "Parcial", .width = 65, .format = "#", .band = 4, .sortable = false},
                {.field = "SaldoTot", .caption = "Total", .width = 65, .format = "#", .band = 4, .sortable = false}},
    .bands = {{.caption = "Empleado"},
              {.caption = "Periodo Trabajado"},
              {.caption = "Periodo de Vacaciones"},
              {.caption = "Dias"},
              {.caption = "Saldo"}},
    .excelName = "Consolidado Vacaciones",
};

class TfrmVacationSummaryData : public ReportResultGridForm {
public:
    explicit TfrmVacationSummaryData(QObject* AOwner = nullptr) : ReportResultGridForm(kConsolidadoData, AOwner) {}

    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmVacationSummary(this);
        if (TdmBase* dm = dmData())
            dmLocal->setConexion(*dm);
        takeParams(AParams);
        load();
        AParams.addObject(QStringLiteral("Informe"), dmLocal->tbNovedad);
        ReportResultGridForm::doCreateForm(AParams);
    }

    void doUpdateForm(StringList& AParams) override
    {
        takeParams(AParams);
        tvDatos->BeginUpdate();
        try {
            load();
        } catch (...) {
            tvDatos->EndUpdate();
            throw;
        }
        tvDatos->EndUpdate();
    }

protected:
    void afterCreate() override
    {
        ReportResultGridForm::afterCreate();
        for (int i = 0; i < tvDatos->ColumnCount(); ++i)
            tvDatos->Columns(i)->Options.Filtering = false;
        for (const char* field : {"PeriodoId", "NovedadId"}) {
            GridColumn* c = column(QLatin1String(field));
            c->MergeCells = true;
            c->OnCompareRowValuesForCellMerging = [](const GridRecord& a, const GridRecord& b, GridColumn* col) {
                return sameContract(a, b) && sameValue(a, b, col);
            };
        }
        for (const char* field : {"tvDatosFechaTraIni", "tvDatosFechaTraFin"}) {
            GridColumn* c = column(QLatin1String(field));
            c->MergeCells = true;
            c->OnCompareRowValuesForCellMerging = [](const GridRecord& a, const GridRecord& b, GridColumn*) {
                return samePeriod(a, b);
            };
        }
        for (const char* field : {"FechaIni", "FechaFin"}) {
            GridColumn* c = column(QLatin1String(field));
            c->MergeCells = true;
            c->OnCompareRowValuesForCellMerging = [](const GridRecord& a, const GridRecord& b, GridColumn* col) {
                return sameEvent(a, b) && sameValue(a, b, col);
            };
        }
        tvDatos->OnGetGroupText = [](GridColumn*, const GridRecord& r, QString& text) {
            text = r.DisplayText(QStringLiteral("NumeroNit")) + QStringLiteral(" - ") + r.DisplayText(QStringLiteral("NombreTerc"))
                   + QStringLiteral(" (Contrato: ") + r.DisplayText(QStringLiteral("ContratoId")) + QLatin1Char(')');
        };
        // The running total of a contract's last line stands out.
        GridColumn* total = column(QStringLiteral("SaldoTot"));
        auto previous = tvDatos->OnGetContentStyle;
        tvDatos->OnGetContentStyle = [this, total, previous](const GridRecord& r, GridColumn* c) -> CellStyle* {
            if (c == total && r.Values(QStringLiteral("Ultimo")).toString() == QLatin1String("S"))
                if (TdmBase* dm = dmData())
                    return dm->getStyle(QStringLiteral("StateAN"));
            return previous ? previous(r, c) : nullptr;
        };
    }

private:
    void takeParams(StringList& AParams)
    {
        const int i = AParams.indexOf(QStringLiteral("Params"));
        if (auto* params = i >= 0 ? qobject_cast<TClientDataSet*>(AParams.objects(i)) : nullptr)
            CopyClientDataSet(params, dmLocal->tbParams, false);
    }

    // The contracts and their events, and the balance worked out from them.
    void load()
    {
        dmLocal->tbContrato->SetIndexFieldNames(QString());
        dmLocal->tbTrabajo->SetIndexFieldNames(QString());
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getConsolidadoVac"), QStringLiteral("TNomina"));
            dmLocal->svrCont->AddParam(QStringLiteral("Params"), dmLocal->tbParams);
            // What the reply leaves out is empty, not what the load before read.
            takeReplyTable(*dmLocal->svrCont, dmLocal->tbContrato, nullptr, QStringLiteral("Contrato"), true);
            takeReplyTable(*dmLocal->svrCont, dmLocal->tbTrabajo, nullptr, QStringLiteral("result"), false);
        }
        dmLocal->tbNovedad->DisableControls();
        try {
            VacationBalance::GenerarInformeVac(*dmLocal->tbContrato, *dmLocal->tbTrabajo, *dmLocal->tbNovedad, naive::now());
        } catch (...) {
            dmLocal->tbNovedad->EnableControls();
            throw;
        }
        dmLocal->tbNovedad->EnableControls();
    }

    TdmVacationSummary* dmLocal = nullptr;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmVacationSummaryData);
