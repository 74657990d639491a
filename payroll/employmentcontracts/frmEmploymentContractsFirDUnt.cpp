// "Estado de firmas": every clearance signature of one contract's settlement, area by
// area, with the settlement above them; it only shows them.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "payroll/common/ClearanceSignatures.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"

namespace {

const CatalogListSpec kFirD{
    .formClass = "TfrmEmploymentContractsFirD",
    .caption = "Estado de firmas",
    .library = kEmploymentContractsLibrary,
    .contextKeys = {"ContratoId"},
    .list = {.method = "getFirmasAprobadas", .params = {ctx("ContratoId")}, .target = "tbDetalle",
             .sides = {{"Liquidacion", "tbContrato"}}},
    .columns = Payroll::clearanceColumns(),
    .dblClick = CatalogListSpec::Dbl::None,
    .excelName = "Firmas_Contrato",
    .dataModule = makeEmploymentContractsData,
    .header = Payroll::clearanceHeader(QStringLiteral("tbContrato")),
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kFirD);
