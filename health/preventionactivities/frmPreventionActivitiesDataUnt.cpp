// The data views of the activities report and of the goals report. From an activities
// line "Detalle" (or a double click) opens the invoices behind it; the goals view captions
// its production column by the months of the period.
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "health/preventionactivities/ActivityColumns.h"
#include "health/preventionactivities/PreventionGoals.h"
#include "health/preventionactivities/dmPreventionActivitiesUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QToolButton>

namespace {

using ActivityColumns::col;
using ActivityColumns::kMoney;
using ActivityColumns::summed;

ReportColumn amount(const char* AField, const char* ACaption)
{
    return col(AField, ACaption, kMoney);
}

const ReportGridSpec kActividadesData{
    .formClass = "TfrmPreventionActivitiesData",
    .caption = "Actividades de P y P",
    .columns = {col("CodigoSede", "Sede"),
                col("CodigoFdo", "Entidad"),
                col("ContratoNro", "Contrato"),
                col("CodigoPyp", "Programa"),
                col("NombrePyp", "Nombre del Programa"),
                col("CodigoProd", "Procedimiento"),
                col("NombreProd", "Nombre Procedimiento"),
                summed("Cantidad", "Cantidad"),
                summed("ValorEPS", "Valor Aseguradora"),
                summed("ValorToT", "Valor Total"),
                col("NombreSede", "Nombre de la Sede"),
                col("NombreFdo", "Nombre de la Entidad")},
    .excelName = "Actividades_Pyp",
    .sumFormat = kMoney,
};

class TfrmPreventionActivitiesData : public ReportResultGridForm {
public:
    explicit TfrmPreventionActivitiesData(QObject* AOwner = nullptr) : ReportResultGridForm(kActividadesData, AOwner)
    {
        acDetalle = FormHelpers::addAction(*acManager, this, QStringLiteral("acDetalle"), QStringLiteral("Detalle"),
                                           QStringLiteral("detail"));
        acDetalle->setExecuteHandler([this](Action&) { acDetalleExecute(); });
        acDetalle->setUpdateHandler([this](Action& a) { a.setEnabled(tvDatos->focusedSourceRow() >= 0); });
        if (QToolButton* bt = tbMenu->addActionButton(acDetalle))
            bt->setObjectName(QStringLiteral("btDetalle"));
        tvDatos->OnCellDblClick = [this](GridColumn*) { acDetalleExecute(); };
    }

    Action* acDetalle = nullptr;

    // The parameter record of the run takes the line's ids (the site's only where the
    // rows are by site) and the invoices behind the line open in this tab.
    void acDetalleExecute()
    {
        const int row = tvDatos->focusedSourceRow();
        TClientDataSet* params = object(QStringLiteral("Params"));
        TClientDataSet* rows = tbInforme();
        if (row < 0 || !params || !params->Active() || !rows)
            return;
        const GridRecord line(tvDatos, row);
        const auto id = [&line](const char* AField) { return line.Values(QLatin1String(AField)).toLongLong(); };
        if (params->IsEmpty())
            params->Append();
        else
            params->Edit();
        params->FieldByName(QStringLiteral("SedeId"))->SetAsLargeInt(rows->FindField(QStringLiteral("SedeId")) ? id("SedeId") : 0);
        params->FieldByName(QStringLiteral("EntidadId"))->SetAsLargeInt(id("EntidadId"));
        params->FieldByName(QStringLiteral("ContratoId"))->SetAsLargeInt(id("ContratoId"));
        params->FieldByName(QStringLiteral("ProgPypId"))->SetAsLargeInt(id("ProgPypId"));
        params->FieldByName(QStringLiteral("ProductoId"))->SetAsLargeInt(id("ProductoId"));
        params->Post();
        StringList lines;
        lines.addObject(QStringLiteral("Params"), params);
        OpenNewForm(kPreventionActivitiesLibrary, QStringLiteral("TfrmPreventionActivitiesDeta"), &lines, nullptr, true);
    }
};

const ReportGridSpec kMetasData{
    .formClass = "TfrmPreventionActivitiesDMta",
    .caption = "Metas de P y P por Contrato",
    .columns = {col("CodigoFdo", "Entidad"),
                col("ContratoNro", "Contrato"),
                col("CodigoPyp", "Programa"),
                col("NombrePyp", "Nombre del Programa"),
                col("CodigoProd", "Procedimiento"),
                col("NombreProd", "Nombre Procedimiento"),
                summed("Cantidad", "Producción Mes"),
                amount("Meta", "Meta Periodo"),
                amount("PorcMeta", "% Ejecución"),
                amount("CatVig", "Producción Contrato"),
                amount("Metatot", "Meta del Contrato"),
                amount("PorcMetaTot", "% Ejec. Contrato")},
    .excelName = "Cumplimiento_Metas_Pyp",
    .sumFormat = kMoney,
    .afterCreate =
        [](ReportResultGridForm& AView) {
            const QString meses = AView.line(QStringLiteral("Meses")).toUpper();
            if (GridColumn* produced = AView.column(QStringLiteral("tvDatosCantidad")))
                produced->setCaption(PreventionGoals::productionCaption(meses));
        },
};
QUORLA_REGISTER_REPORT_GRID(kMetasData);

} // namespace

QUORLA_REGISTER_FORM(TfrmPreventionActivitiesData);
