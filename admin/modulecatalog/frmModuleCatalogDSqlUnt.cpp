// The rows one execution of a registered statement produced ("Resultado SQL"): one
// column per field the statement returned, and "Copiar a Excel". Each execution opens
// its own view, which keeps its rows.
#include "framework/formfoundation/reports/ReportResultGridForm.h"

namespace {

const ReportGridSpec kDSql{
    .formClass = "TfrmModuleCatalogDSql",
    .caption = "Resultado SQL",
    .excelName = "ResultadoSQL",
    .toolbarCaption = "Resultado SQL",
    .copyRows = true,
};

QUORLA_REGISTER_REPORT_GRID(kDSql);

} // namespace
