// "Causas de Morbilidad": the data view of the causes of morbidity, one row per
// diagnosis from the most to the least frequent, its counts banded by age group and sex.
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kCount = QStringLiteral("#,##0;(#,##0);#");
const QString kSum = QStringLiteral("#,##0");

ReportColumn count(const QString& AField, const char* ACaption, int ABand, bool AFooter = true)
{
    return {.field = AField,
            .caption = QString::fromUtf8(ACaption),
            .width = 60,
            .format = kCount,
            .band = ABand,
            .footer = AFooter ? ReportSummary::Sum : ReportSummary::None,
            .summaryFormat = kSum,
            .sortable = false};
}

SpecList<ReportColumn> columns()
{
    QList<ReportColumn> c{{.field = "Diagnostico", .caption = "Causa", .width = 70, .band = 0, .sortable = false},
                          {.field = "NombreDiag", .caption = "Descripción Causa / Diagnóstico", .width = 360, .band = 0,
                           .sortable = false}};
    // The bands name the default age groups.
    for (int g = 0; g < 6; ++g) {
        c << count(QStringLiteral("Grupo%1M").arg(g), "Homb", g + 1);
        c << count(QStringLiteral("Grupo%1F").arg(g), "Mujer", g + 1);
    }
    c << count(QStringLiteral("GrupoTotM"), "Homb", 7) << count(QStringLiteral("GrupoTotF"), "Mujer", 7)
      << count(QStringLiteral("GrupoE"), "Errado", 7, false) << count(QStringLiteral("GrupoTot"), "Total", 8);
    return SpecList<ReportColumn>(c);
}

const ReportGridSpec kMorbilidadData{
    .formClass = "TfrmMorbidityCausesData",
    .caption = "Causas de Morbilidad",
    .columns = columns(),
    .bands = {{.caption = QString()},
              {.caption = QStringLiteral("Primera Inf. 0-5 Años")},
              {.caption = QStringLiteral("Infancia 6 -11 Años")},
              {.caption = QStringLiteral("Adolescencia 12-17 Años")},
              {.caption = QStringLiteral("Juventud 18-28 años")},
              {.caption = QStringLiteral("Adultez 29-59 años")},
              {.caption = QStringLiteral("Vejez 60 años y más")},
              {.caption = QStringLiteral("Total Por Sexo")},
              {.caption = QString()}},
    .excelName = "Morbilidad",
    .toolbarCaption = "Comunicaciones",
    .sumFormat = kSum,
    .afterCreate =
        [](ReportResultGridForm& v) {
            GridView* grid = v.tvDatos;
            grid->setBandHeaderHeight(25);
            for (GridColumn* c : {v.column(QStringLiteral("Diagnostico")), v.column(QStringLiteral("NombreDiag"))})
                if (c)
                    c->MergeCells = true;
            // Neither columns nor bands move or size: the layout is the printed report's.
            for (int i = 0; i < grid->ColumnCount(); ++i)
                grid->columnAt(i)->Options.Moving = false;
        },
};
QUORLA_REGISTER_REPORT_GRID(kMorbilidadData);

} // namespace
