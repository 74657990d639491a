// "Paz y Salvos por firmar": the clearance signatures waiting for the user, signed one by
// one in the signing dialog (the row then shows what the server stored) and the state of
// all the signatures of a row's contract.
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/common/ClearanceSignatures.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"

namespace {

const CatalogListSpec kFirV{
    .formClass = "TfrmEmploymentContractsFirV",
    .caption = "Paz y Salvos por firmar",
    .library = kEmploymentContractsLibrary,
    .list = {.method = "getFirmasPendientes", .target = "tbDetalle"},
    .columns = {{.objectName = "tvDatosContratoId", .field = "ContratoId", .caption = "Contrato", .align = Qt::AlignRight},
                {.objectName = "tvDatosNombreTerc", .field = "NombreTerc", .caption = "Nombre del Empleado"},
                {.objectName = "tvDatosCargo", .field = "Cargo", .caption = "Area de la Empresa"},
                {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado Firma",
                 .valueMap = Payroll::clearanceStates()},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Observación"}},
    .keyFields = {"ContratoId", "RegistroId"},
    .resultName = "Registro",
    .dblClick = CatalogListSpec::Dbl::Detail,
    // Docked at the top of the list, not merged into the shell's bar.
    .barTitle = "Menú Principal",
    .excelName = "Paz y Salvos por firmar",
    .details = {{.name = "acFirmar", .caption = "Firmar Paz y Salvo", .formClass = "TfrmEmploymentContractsFirF",
                 .params = {rowLine("ContratoId", "", "0"), rowLine("RegistroId", "", "0"), rowLine("NombreTerc"),
                            rowLine("Descripcion"), rowLine("Estado"), rowLine("Cargo")},
                 .openNew = false, .image = ""},
                {.name = "acDetalle", .caption = "Detalle Firmas", .formClass = "TfrmEmploymentContractsFirD",
                 .params = {rowLine("ContratoId", "", "0")}, .sameForm = true, .withFinish = false, .needsRow = false,
                 .shortcut = QKeySequence(Qt::CTRL | Qt::Key_Return)}},
    .dataModule = makeEmploymentContractsData,
};

class TfrmEmploymentContractsFirV : public CatalogListForm {
public:
    explicit TfrmEmploymentContractsFirV(QObject* AOwner = nullptr) : CatalogListForm(kFirV, AOwner) {}

protected:
    // Signing is a right of its own: "FRM" on the module's library before server "4.0",
    // "RUN" on its signing program from "4.0".
    void afterCreate(StringList&) override
    {
        TdmBase* dm = dmData();
        if (!dm)
            return;
        const bool antes = versionBelow(dm->svrParams().values(QStringLiteral("VERSION")), QStringLiteral("4.0"));
        const bool firma = antes ? dm->getPermiso(kEmploymentContractsLibrary, QStringLiteral("FRM"))
                                 : dm->getPermiso(QStringLiteral("EMPLOYMENTCONTRACTSFRM"), QStringLiteral("RUN"));
        if (!firma)
            withholdActions(*acManager, ActionSet(0, {"acFirmar"}));
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmEmploymentContractsFirV);
