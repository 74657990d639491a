// "Documentos de Vinculación": the checklist of documents an employee hands in while the
// contract is being hired (required, delivered, a description and one scanned file each),
// kept in its editor while the contract is pending; a document's file is attached here
// and opened with a double click on its clip.
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "payroll/employmentcontracts/ContractRecordList.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"

#include <QMenu>

namespace {

const CatalogListSpec kDocu{
    .formClass = "TfrmEmploymentContractsDocu",
    .caption = "Documentos de Vinculación",
    .library = kEmploymentContractsLibrary,
    .editorClass = "TfrmEmploymentContractsDocE",
    .contextKeys = {"ContratoId"},
    .list = {.method = "getDocVinculacion", .params = {ctx("ContratoId")}, .target = "tbDocumentos",
             .reply = "Documentos", .sides = {{"result", "tbContrato"}}, .fieldsTemplate = "tbDocumentoFld"},
    .columns = {{.objectName = "tvDatosContDocId", .field = "ContDocId", .caption = "Id", .hidden = true},
                {.objectName = "tvDatosAnexo", .field = "IndAnexo", .caption = "", .width = 25,
                 .imageMap = {{"1", "attachs"}}},
                {.objectName = "tvDatosNombreDoc", .field = "NombreDoc", .caption = "Documento"},
                {.objectName = "tvDatosRequerido", .field = "Requerido", .caption = "Requerido", .valueMap = {{"S", "SI"}}},
                {.objectName = "tvDatosEntregado", .field = "Entregado", .caption = "Entregado", .valueMap = {{"S", "SI"}}},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción"}},
    .editorParams = {opLine(), ctxLine("ContratoId"), rowLine("ContDocId", "", "0")},
    .keyFields = {"ContDocId"},
    .resultName = "Documento",
    // Without the right to change only the attaching goes: the editor guards its saving.
    .gates = {{.rule = fixedRule(kEmploymentContractsLibrary, "MOD"), .withheld = ActionSet(0, {"acAdjuntar"})}},
    .dblClick = CatalogListSpec::Dbl::None,
    .editCaption = "Editar Documento",
    .excelName = "Documentos_Vinculación",
    .dataModule = makeEmploymentContractsData,
    .hints = {"Nuevo Documento", "Editar Documento", "Eliminar Documentos"},
    .header = ContractRecords::header(ContractRecords::hiringStates(), true),
};

class TfrmEmploymentContractsDocu : public CatalogListForm {
public:
    explicit TfrmEmploymentContractsDocu(QObject* AOwner = nullptr) : CatalogListForm(kDocu, AOwner) {}

    Action* acAdjuntar = nullptr;

    void acAdjuntarExecute()
    {
        if (!GridHaveRecords(tvDatos))
            return;
        ContractRecords::attachFile(*this, *dmLocal->svrCont, QStringLiteral("ActualizarSoporteVinculacion"),
                                    {{QStringLiteral("ContratoId"), ctx(QStringLiteral("ContratoId"))},
                                     {QStringLiteral("ContDocId"), num(QString(), QStringLiteral("ContDocId"))}},
                                    QStringLiteral("ContDocId"));
    }

    // The first file of the document's set, into Temp under its name part, opened; a
    // document without a file does nothing.
    void AbrirDocumento()
    {
        if (!GridHaveRecords(tvDatos))
            return;
        const int anexos = num(QString(), QStringLiteral("AnexosId"));
        if (anexos <= 0)
            return;
        ServerFiles::openAttachment(*dmLocal->svrCont, anexos, 1);
    }

protected:
    void createActions() override
    {
        acNuevo->setText(QStringLiteral("Nuevo Documento"));
        acAdjuntar = FormHelpers::addAction(*acManager, this, QStringLiteral("acAdjuntar"),
                                            QStringLiteral("Adjuntar Documento"), QStringLiteral("attach"));
        acAdjuntar->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
        acAdjuntar->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos) &&
                         ContractRecords::estado(*this) == QLatin1String("CA"));
        });
        if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas")))
            tools->insertAction(tools->actions().value(0), acAdjuntar);
        tvDatos->OnCellDblClick = [this](GridColumn* c) {
            if (c && c->objectName() == QLatin1String("tvDatosAnexo"))
                AbrirDocumento();
        };
        ContractRecords::onlyInState(*this, QStringLiteral("CA"));
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmEmploymentContractsDocu);
