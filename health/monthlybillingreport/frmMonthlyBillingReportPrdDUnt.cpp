// "Producción x Concepto": the production matrix grouped by production unit, a column pair
// per service type and the totals, summed per unit and overall. A double click on the
// quantity or amount of a service type opens the invoice lines behind it: the parameter
// form's record takes the row's unit and specialty and that service type's comparison,
// and "Facturas Producción" opens on it.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/monthlybillingreport/ProductionMatrix.h"
#include "health/monthlybillingreport/dmMonthlyBillingReportUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kCifras = QStringLiteral("#,##0");

enum Band { Servicio, Ambulatorio, Externa, Urgencias, Hospitalizacion, Totales };

ReportColumn key(const char* AField, const char* ACaption, int AGroup = -1)
{
    return {.field = QLatin1String(AField),
            .caption = QString::fromUtf8(ACaption),
            .hidden = true,
            .groupIndex = AGroup,
            .band = Servicio};
}

ReportColumn figure(const char* AField, const char* ACaption, int ABand)
{
    return {.field = QLatin1String(AField),
            .caption = QString::fromUtf8(ACaption),
            .format = kCifras,
            .band = ABand,
            .footer = ReportSummary::Sum,
            .groupFooter = ReportSummary::Sum,
            .summaryFormat = kCifras};
}

const ReportGridSpec kProduccionData{
    .formClass = "TfrmMonthlyBillingReportPrdD",
    .caption = "Producción x Concepto",
    .columns = {key("GrupoSerId", "GrupoSerId"),
                key("NombreGrp", "Unidad de Producción", 0),
                key("EspecialId", "EspecialId"),
                {.field = "NombreEsp", .caption = "Especialidad", .band = Servicio},
                figure("CantidadA", "Cantidad", Ambulatorio),
                figure("ValorTOTA", "Total Facturado", Ambulatorio),
                figure("CantidadE", "Cantidad", Externa),
                figure("ValorTOTE", "Valor Facturado", Externa),
                figure("CantidadU", "Cantidad", Urgencias),
                figure("ValorTOTU", "Valor Facturado", Urgencias),
                figure("CantidadH", "Cantidad", Hospitalizacion),
                figure("ValorTOTH", "Valor Facturado", Hospitalizacion),
                figure("Cantidad", "Cantidad", Totales),
                figure("ValorTOT", "Valor Facturado", Totales)},
    .bands = {{.caption = "Servicio"},
              {.caption = "Ambulatorio"},
              {.caption = "Consulta Externa"},
              {.caption = "Urgencias / Observación"},
              {.caption = "Hospitalización"},
              {.caption = "Totales"}},
    .excelName = "ProduccionXConcepto",
    .toolbarCaption = "Comunicaciones",
    .groupRowHeight = 25,
    .showFooter = true,
};

class TfrmMonthlyBillingReportPrdD : public ReportResultGridForm {
public:
    explicit TfrmMonthlyBillingReportPrdD(QObject* AOwner = nullptr) : ReportResultGridForm(kProduccionData, AOwner) {}

    // The invoice lines behind a cell of the focused row (nothing for a column that is no
    // service type's, a group row or a view without the parameter record).
    void abrirFacturas(const GridColumn* AColumn)
    {
        const QString letter = AColumn ? ProductionMatrix::drillLetter(AColumn->FieldName()) : QString();
        const int row = tvDatos->focusedSourceRow();
        TClientDataSet* params = object(QStringLiteral("Params"));
        if (letter.isEmpty() || row < 0 || !params || !params->Active())
            return;
        const GridRecord record(tvDatos, row);
        if (params->IsEmpty())
            params->Append();
        else
            params->Edit();
        params->FieldByName(QStringLiteral("GrupoSerId"))->SetAsLargeInt(record.Values(QStringLiteral("GrupoSerId")).toLongLong());
        params->FieldByName(QStringLiteral("EspecialId"))->SetAsLargeInt(record.Values(QStringLiteral("EspecialId")).toLongLong());
        params->FieldByName(QStringLiteral("TipoSerId"))->SetAsString(ProductionMatrix::typeComparison(letter));
        params->Post();
        StringList lines;
        lines.addObject(QStringLiteral("Params"), params);
        OpenNewForm(kMonthlyBillingReportLibrary, QStringLiteral("TfrmMonthlyBillingReportPrdF"), &lines, nullptr, true);
    }

protected:
    void afterCreate() override
    {
        tvDatos->GroupFootersAlways = true;
        tvDatos->OnCellDblClick = [this](GridColumn* AColumn) { abrirFacturas(AColumn); };
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmMonthlyBillingReportPrdD);
