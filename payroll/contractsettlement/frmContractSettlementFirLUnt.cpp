// "Impresión de Paz y Salvo": the settled contracts of the last search with the state of
// their clearance signatures; the signatures of one contract, and the certificate of a
// contract whose areas have all signed.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "payroll/contractsettlement/dmContractSettlementUnt.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"

namespace {

const CatalogListSpec kFirL{
    .formClass = "TfrmContractSettlementFirL",
    .caption = "Impresión de Paz y Salvo",
    .library = kContractSettlementLibrary,
    .list = {.method = "getLiquidacionesCntFirma", .params = {{"Params", dataset("tbParams")}}, .target = "tbLiquida"},
    .columns = {{.objectName = "tvDatosContratoId", .field = "ContratoId", .caption = "Contrato", .align = Qt::AlignRight},
                {.objectName = "tvDatosNumeroNit", .field = "NumeroNit", .caption = "Identificación"},
                {.objectName = "tvDatosNombreTerc", .field = "NombreTerc", .caption = "Nombre del Empleado"},
                {.objectName = "tvDatosCodigoCar", .field = "CodigoCar", .caption = "Cargo"},
                {.objectName = "tvDatosNombreCar", .field = "NombreCar", .caption = "Nombre del Cargo"},
                {.objectName = "tvDatosNombreRet", .field = "NombreRet", .caption = "Causa del Retiro"},
                {.objectName = "tvDatosCausaEst", .field = "CausaEst", .caption = "Estado Firma",
                 .valueMap = {{".", "Pendiente"}, {"FRM", "Firmado"}}}},
    .dblClick = CatalogListSpec::Dbl::Detail,
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Firmas",
    // The status form is asked "RUN" on the clearance program; an empty list opens it with 0.
    .details = {{.name = "acDetalle", .caption = "Detalle de firmas", .formClass = "TfrmContractSettlementFirD",
                 .params = {rowLine("ContratoId", "", "0")}, .library = kClearanceProgram, .sameForm = true,
                 .withFinish = false, .needsRow = false},
                {.name = "acImprimir", .caption = "Imprimir", .formClass = "TfrmContractSettlementFirI",
                 .params = {rowLine("ContratoId", "", "0")}, .openNew = false, .withFinish = false, .shortcut = {},
                 .image = "print"}},
    .dataModule = makeContractSettlementData,
};

class TfrmContractSettlementFirL : public CatalogListForm {
public:
    explicit TfrmContractSettlementFirL(QObject* AOwner = nullptr)
        : CatalogListForm(kFirL, AOwner), FormFind(kContractSettlementLibrary, QStringLiteral("TfrmContractSettlementFinF"))
    {
    }

protected:
    void createActions() override
    {
        addSearchAction(
            [this] {
                FormFind.run(*this, dataset(QStringLiteral("tbParams")), [this] {
                    StringList none;
                    doUpdateForm(none);
                });
            },
            QStringLiteral("Buscar Liquidaciones"));
        // The certificate once every area has signed.
        detailAction(QStringLiteral("acImprimir"))->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos) && hasRow() &&
                         rowValue(QStringLiteral("CausaEst")) == QLatin1String("FRM"));
        });
    }

private:
    SearchDialogBinding FormFind;
};

} // namespace

QUORLA_REGISTER_FORM(TfrmContractSettlementFirL);
