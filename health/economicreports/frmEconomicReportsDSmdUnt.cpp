// "Informe Facturación": the SISMED purchase rows of a period on screen, by period and
// CUM code, with the minimum and maximum prices of purchase and of billing.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace {

const QString kMoney = QStringLiteral("#,##0.00");

const ReportGridSpec kSismedData{
    .formClass = "TfrmEconomicReportsDSmd",
    .caption = QString::fromUtf8("Informe Facturación"),
    .columns = {{.field = "tipReg", .caption = "Tipo", .width = 50},
                {.field = "consec", .caption = "Consecutivo", .width = 80},
                {.field = "periodo", .caption = "Periodo", .width = 70},
                {.field = "CodigoCUM", .caption = "CUM", .width = 120},
                {.field = "precmin", .caption = "Precio Mínimo", .width = 100, .format = kMoney},
                {.field = "precmax", .caption = "Precio Máximo", .width = 100, .format = kMoney},
                {.field = "Cantidad", .caption = "Cantidad", .width = 80, .format = kMoney, .footer = ReportSummary::Sum},
                {.field = "TotalFac", .caption = "Total Facturado", .width = 110, .format = kMoney,
                 .footer = ReportSummary::Sum},
                {.field = "Facmin", .caption = "Precio Mínimo", .width = 100, .format = kMoney},
                {.field = "Facmax", .caption = "Precio Máximo", .width = 100, .format = kMoney}},
    .excelName = "SismedCompras",
    .toolbarCaption = "Comunicaciones",
    .sumFormat = kMoney,
};
QUORLA_REGISTER_REPORT_GRID(kSismedData);

} // namespace
