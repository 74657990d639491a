// "Afiliaciones Contrato": a contract's affiliations to social-security entities in date
// order (then by fund type), kept in their editor while the contract is active, with the
// supporting files of each affiliation in a panel below the list.
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/attachments/ListAttachments.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/employmentcontracts/ContractRecordList.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>

namespace {

const ActionSet kAfilSinModificar(Act::All, {"acExcel", "acAdjuntar"});

const CatalogListSpec kAfil{
    .formClass = "TfrmEmploymentContractsAfil",
    .caption = "Afiliaciones Contrato",
    .library = kEmploymentContractsLibrary,
    .editorClass = "TfrmEmploymentContractsAfiE",
    .contextKeys = {"ContratoId"},
    .list = {.method = "getAfiliacionesCont", .params = {ctx("ContratoId")}, .target = "tbDetalle",
             .reply = "Afiliaciones", .sides = {{"result", "tbContrato"}}, .index = "FechaIni;TipoFondo",
             .fieldsTemplate = "tbDetalleFld"},
    .columns = {{.objectName = "tvDatosNovedadId", .field = "NovedadId", .caption = "Novedad", .hidden = true},
                {.objectName = "tvDatosFechaIni", .field = "FechaIni", .caption = "F.Afiliación", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosAnexo", .field = "IndAnexo", .caption = "", .width = 25,
                 .imageMap = {{"1", "attachs"}}},
                {.objectName = "tvDatosTipoFondo", .field = "TipoFondo", .caption = "Tipo de Entidad",
                 .valueMap = {{"EPS", "Entidad Prestadora Salud"},
                              {"AFP", "Fondo de Pensiones"},
                              {"CES", "Fondo de Cesantias"},
                              {"CCF", "Caja Compensación Familiar"},
                              {"ARP", "Riesgos Profesionales"},
                              {"FIS", "Entidades Parafiscales"}}},
                {.objectName = "tvDatosCodigoFdo", .field = "CodigoFdo", .caption = "Entidad"},
                {.objectName = "tvDatosNombreFdo", .field = "NombreFdo", .caption = "Nombre Entidad"}},
    .editorParams = {opLine(), ctxLine("ContratoId"), rowLine("NovedadId", "", "0")},
    .keyFields = {"NovedadId"},
    .resultName = "Afiliacion",
    .gates = {{.rule = fixedRule(kEmploymentContractsLibrary, "MOD"), .withheld = kAfilSinModificar}},
    .dblClick = CatalogListSpec::Dbl::None,
    .excelName = "Afiliaciones_Contrato",
    .dataModule = makeEmploymentContractsData,
    .header = ContractRecords::header(ContractRecords::activeStates()),
};

class TfrmEmploymentContractsAfil : public CatalogListForm {
public:
    explicit TfrmEmploymentContractsAfil(QObject* AOwner = nullptr) : CatalogListForm(kAfil, AOwner) {}

    void doUpdateForm(StringList& AParams) override
    {
        FArchivos->reloading([&] { CatalogListForm::doUpdateForm(AParams); });
    }

    // The file chosen goes to the focused affiliation; the row as it now stands comes back.
    void acAdjuntarExecute()
    {
        if (!GridHaveRecords(tvDatos))
            return;
        ContractRecords::attachFile(*this, *dmLocal->svrCont, QStringLiteral("ActualizarSoporteContFdo"),
                                    {{QStringLiteral("NovedadId"), num(QString(), QStringLiteral("NovedadId"))},
                                     {QStringLiteral("FondoId"), num(QString(), QStringLiteral("FondoId"))}},
                                    QStringLiteral("NovedadId"));
    }

    Action* acAdjuntar = nullptr;
    Action* acNuevoArc = nullptr;
    ListAttachments* FArchivos = nullptr;

protected:
    void createActions() override
    {
        tbMenu->setWindowTitle(QStringLiteral("Afiliaciones"));
        acAdjuntar = FormHelpers::addAction(*acManager, this, QStringLiteral("acAdjuntar"), QStringLiteral("Adjuntar Soporte"),
                                            QStringLiteral("attach"));
        acNuevoArc = FormHelpers::addAction(*acManager, this, QStringLiteral("acNuevoArc"),
                                            QStringLiteral("Adjuntar Archivos"), QStringLiteral("new"));
        acAdjuntar->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
        acAdjuntar->setUpdateHandler([this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); });
        acNuevoArc->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
        acNuevoArc->setUpdateHandler([this](Action& a) {
            a.setEnabled(acAdjuntar->hasExecuteHandler() && GridHaveRecords(tvDatos));
        });
        if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas")))
            tools->addAction(acAdjuntar);
        FArchivos = new ListAttachments(
            *this, consoleFileSpec(QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del contrato?"),
                                   FileLead::Wide),
            acNuevoArc);
        FArchivos->panel->tbArchivos->setWindowTitle(QStringLiteral("Archivos"));
        FArchivos->panel->mayChange = [this] { return acNuevo && acNuevo->hasExecuteHandler(); };
        // Only the clip column shows the files; the other cells do nothing.
        tvDatos->OnCellDblClick = [this](GridColumn* c) {
            if (c && c->objectName() == QLatin1String("tvDatosAnexo"))
                FArchivos->show();
        };
        ContractRecords::onlyInState(*this, QStringLiteral("AC"));
    }

    void afterCreate(StringList&) override { FArchivos->connectList(); }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmEmploymentContractsAfil);
