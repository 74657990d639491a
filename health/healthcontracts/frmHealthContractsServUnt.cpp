#include "health/healthcontracts/frmHealthContractsServUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "health/healthcontracts/ContractGridPage.h"
#include "health/healthcontracts/dmHealthContractsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QMenu>

namespace {

QString contrato(CatalogListForm& AForm, const char* AField)
{
    return AForm.str(QStringLiteral("tbContrato"), QString::fromLatin1(AField));
}

const CatalogListSpec kServ{
    .formClass = "TfrmHealthContractsServ",
    .caption = "Servicios x Programa x Contrato",
    .library = kHealthContractsProgram,
    .editorClass = "TfrmHealthContractsSvrE",
    .contextKeys = {"ContratoId"},
    // The contract's insurer, from the header of the last load.
    .contextStrings = {"EntidadId"},
    .list = {.method = "getContratosSerProPyP", .params = {ctx("ContratoId")}, .target = "tbDetalle",
             .sides = {{"Contrato", "tbContrato"}}},
    .columns = {{.objectName = "tvDatosCodigoPyP", .field = "CodigoPyP", .caption = "Programa"},
                {.objectName = "tvDatosNombrePyP", .field = "NombrePyP", .caption = "Descripción del Programa"},
                {.objectName = "tvDatosCodigoProd", .field = "CodigoProd", .caption = "Servicio"},
                {.objectName = "tvDatosNombreProd", .field = "NombreProd", .caption = "Descripción del Servicio"},
                {.objectName = "tvDatosCantSerMes", .field = "CantSerMes", .caption = "Meta Mensual", .format = "#,##0"},
                {.objectName = "tvDatosCantSerTot", .field = "CantSerTot", .caption = "Meta Contrato", .format = "#,##0"},
                {.objectName = "tvDatosProgPyPId", .field = "ProgPyPId", .caption = "ProgPyPId", .hidden = true},
                {.objectName = "tvDatosProductoId", .field = "ProductoId", .caption = "ProductoId", .hidden = true}},
    .editorParams = {opLine(), ctxLine("ContratoId"), ctxLine("EntidadId"), rowLine("ProgPyPId"), rowLine("ProductoId")},
    .keyFields = {"ProgPyPId", "ProductoId"},
    .resultName = "Servicio",
    // Without the right goals are neither typed nor pasted.
    .gates = {{.rule = fixedRule(kHealthContractsProgram, "MOD"), .withheld = ActionSet(Act::All, {"acPegarM"})}},
    .addMenu = true,
    .barTitle = "Servicio",
    .excelName = "Metas x Servicios ",
    // The control of one goal's services is reached from the menu only.
    .details = {{.name = "acControlPyP", .caption = "Control PyP", .formClass = "TfrmHealthContractsCPyP",
                 .params = {rowLine("ContratoId"), rowLine("ProgPyPId"), rowLine("ProductoId")},
                 .library = kHealthContractsLibrary, .openNew = false, .withFinish = false, .shortcut = {},
                 .image = "", .button = false}},
    .dataModule = makeHealthContractsData,
    .header = {{.caption = "Contrato :", .value = [](CatalogListForm& f) { return contrato(f, "ContratoNro"); }},
               {.caption = "Entidad :", .value = [](CatalogListForm& f) { return contrato(f, "NombreFdo"); }},
               {.caption = "Objeto :", .value = [](CatalogListForm& f) { return contrato(f, "Objeto"); }}},
};

} // namespace

TfrmHealthContractsServ::TfrmHealthContractsServ(QObject* AOwner) : CatalogListForm(kServ, AOwner) {}

void TfrmHealthContractsServ::createActions()
{
    // The goals sit on their page.
    HealthContracts::putGridOnPage(this, tvDatos, QStringLiteral(" Servicios por Programas "));

    for (const char* name : {"tvDatosCantSerMes", "tvDatosCantSerTot"})
        tvDatos->columnByName(QString::fromLatin1(name))->Options.Filtering = false;

    acPegarM = FormHelpers::addAction(*acManager, this, QStringLiteral("acPegarM"), QStringLiteral("Pegar Metas"),
                                      QStringLiteral("paste"));
    acPegarM->setExecuteHandler([this](Action&) { acPegarMExecute(); });
    // Not while the filter row has the focus; a clipboard that cannot be asked leaves it as it was.
    acPegarM->setUpdateHandler([this](Action& a) {
        try {
            a.setEnabled(a.hasExecuteHandler() && !tvDatos->isFilterRowFocused() &&
                         ClipboardService::instance().hasText());
        } catch (...) {
        }
    });
    connect(&ClipboardService::instance(), &ClipboardService::changed, this, [this] { updateActions(); });
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas")))
        tools->addAction(acPegarM);
}

void TfrmHealthContractsServ::afterLoad()
{
    setCtx(QStringLiteral("EntidadId"), str(QStringLiteral("tbContrato"), QStringLiteral("EntidadId")));
}

void TfrmHealthContractsServ::acPegarMExecute()
{
    auto* dm = static_cast<TdmHealthContracts*>(dmLocal);
    dm->PegarMetasClipBoard(ctx(QStringLiteral("ContratoId")));
    if (!TdmHealthContracts::InsertarRegistros(dm->tbCargue, tbDatos()))
        return;
    tvDatos->refresh();
    updateActions();
}

QUORLA_REGISTER_FORM(TfrmHealthContractsServ);
