#include "payroll/employmentcontracts/frmEmploymentContractsViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/attachments/ListAttachments.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/employmentcontracts/dmEmploymentContractsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace {

// Who may not create contracts one by one creates none in bulk nor changes their files.
const ActionSet kSinModificar(Act::New | Act::Delete, {"acAdjuntar", "acNuevoArc", "acPegar", "acImportar"});

DetailAction satelite(const char* AName, const char* ACaption, const char* AClass, bool ATab, const char* AImage = "",
                      bool ANeedsRow = true)
{
    return {.name = AName, .caption = ACaption, .formClass = AClass, .params = {rowLine("ContratoId", "", "0")},
            .openNew = ATab, .sameForm = ATab, .withFinish = false, .needsRow = ANeedsRow, .shortcut = {},
            .image = AImage, .button = false};
}

CellStyle* estiloFila(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    TdmBase* dm = AForm.dmData();
    if (!dm)
        return nullptr;
    const QString estado = ARecord.Values(QStringLiteral("Estado")).toString();
    if (estado == QLatin1String("CA") || estado == QLatin1String("CE") || estado == QLatin1String("AN"))
        return dm->getStyle(QStringLiteral("State") + estado);
    return nullptr;
}

const CatalogListSpec kView{
    .formClass = "TfrmEmploymentContractsView",
    .caption = "Contratos de Trabajo",
    .library = kEmploymentContractsLibrary,
    .editorClass = "TfrmEmploymentContractsCont",
    .list = {.method = "getContratos", .params = {{"Params", dataset("tbParams")}}, .target = "tbContratos",
             .fieldsTemplate = "tbContratosFld"},
    .columns = {{.objectName = "tvDatosContratoId", .field = "ContratoId", .caption = "Contrato",
                 .align = Qt::AlignRight},
                {.objectName = "tvDatosAnexo", .field = "IndAnexo", .caption = "", .width = 25,
                 .imageMap = {{"1", "attachs"}}},
                {.objectName = "tvDatosContratoNro", .field = "ContratoNro", .caption = "Contrato Nro"},
                {.objectName = "tvDatosNumeroNit", .field = "NumeroNit", .caption = "Identificación"},
                {.objectName = "tvDatosNombreTerc", .field = "NombreTerc", .caption = "Nombre del Empleado"},
                {.objectName = "tvDatosNombreTNom", .field = "NombreTNom", .caption = "Tipo de Nómina"},
                {.objectName = "tvDatosFechaIngreso", .field = "FechaIngreso", .caption = "F. Ingreso",
                 .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosFechaFinal", .field = "FechaFinal", .caption = "F. Retiro", .format = "dd/mm/yyyy"},
                {.objectName = "tvDatosCodigoCar", .field = "CodigoCar", .caption = "Cargo"},
                {.objectName = "tvDatosNombreCar", .field = "NombreCar", .caption = "Nombre del Cargo"},
                {.objectName = "tvDatosNombreEmp", .field = "NombreEmp", .caption = "Empleo (Ley 785)"},
                {.objectName = "tvDatosGradoEmpl", .field = "GradoEmpl", .caption = "Grado"},
                {.objectName = "tvDatosCodigoProy", .field = "CodigoProy", .caption = "C.Costo"},
                {.objectName = "tvDatosNombreProy", .field = "NombreProy", .caption = "Centro de Costo (Proyecto)"},
                {.objectName = "tvDatosNombreEstd", .field = "NombreEstd", .caption = "Estado Actual"},
                {.objectName = "tvDatosEstado", .field = "Estado", .caption = "Estado", .hidden = true},
                {.objectName = "tvDatosNombreEPS", .field = "NombreEPS", .caption = "Entidad Prestadora Salud"},
                {.objectName = "tvDatosNombreEFP", .field = "NombreEFP", .caption = "Fondo Pensiones"},
                {.objectName = "tvDatosNombreCES", .field = "NombreCES", .caption = "Fondo Cesantias"},
                {.objectName = "tvDatosNombreCCF", .field = "NombreCCF", .caption = "Caja de Compensación"}},
    .editorParams = {opLine(), rowLine("ContratoId", "", "0")},
    .keyFields = {"ContratoId"},
    .resultName = "Contrato",
    .gates = {{.rule = fixedRule(kEmploymentContractsLibrary, "MOD"), .withheld = kSinModificar}},
    .dblClick = CatalogListSpec::Dbl::None,
    .addMenu = true,
    .barTitle = "Menú Principal",
    .excelName = "Contratos",
    .details = {satelite("acAfiliaciones", "Afiliaciones Seguridad Social", "TfrmEmploymentContractsAfil", true),
                satelite("acCesantias", "Retiro de Cesantías", "TfrmEmploymentContractsRCes", true),
                // The position history opens on an empty list too, with the key 0.
                satelite("acCargos", "Histórico de Cargos", "TfrmEmploymentContractsCrgo", true, "", false),
                satelite("acDocumentos", "Documentos Vinculación", "TfrmEmploymentContractsDocu", true),
                satelite("acHistorico", "Consultas Histórico", "TfrmEmploymentContractsHist", true, "detail"),
                satelite("acCertificado", "Certificación Laboral", "TfrmEmploymentContractsCert", false),
                satelite("acImprimir", "Imprimir", "TfrmEmploymentContractsIcon", false, "print")},
    .style = estiloFila,
    .dataModule = makeEmploymentContractsData,
};

} // namespace

TfrmEmploymentContractsView::TfrmEmploymentContractsView(QObject* AOwner)
    : CatalogListForm(kView, AOwner),
      FFormFind(kEmploymentContractsLibrary, QStringLiteral("TfrmEmploymentContractsFind"))
{
}

TfrmEmploymentContractsView::~TfrmEmploymentContractsView() = default;

void TfrmEmploymentContractsView::createActions()
{
    const auto make = [this](const char* name, const char* caption, const char* image, int tag = 0) {
        return FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                      QString::fromLatin1(image), tag);
    };
    const auto conFila = [this](Action& a) { a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos)); };

    acBuscar = make("acBuscar", "Buscar", "find");
    acBuscar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    acBuscar->setExecuteHandler([this](Action&) { acBuscarExecute(); });
    acBuscar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });
    if (QAction* first = tbMenu->actions().value(0))
        tbMenu->insertAction(first, acBuscar);
    else
        tbMenu->addAction(acBuscar);

    acVincular = make("acVincular", "Finalizar Vinculación", "");
    acVincular->setShortcut(QKeySequence(Qt::Key_F2));
    acVincular->setExecuteHandler([this](Action&) { acVincularExecute(); });
    acVincular->setUpdateHandler([this](Action& a) {
        a.setEnabled(a.hasExecuteHandler() && GridHaveRecords(tvDatos) && estado() == QLatin1String("CA"));
    });
    acActivar = make("acActivar", "ReActivar Contrato", "", 0);
    acFinalizar = make("acFinalizar", "Finalizar Contrato", "", 1);
    for (Action* a : {acActivar, acFinalizar}) {
        const QString requerido = a == acActivar ? QStringLiteral("CE") : QStringLiteral("AC");
        a->setExecuteHandler([this](Action& act) { acActivarContExecute(act.Tag()); });
        a->setUpdateHandler([this, requerido](Action& act) {
            act.setEnabled(act.hasExecuteHandler() && FEstadoAut && GridHaveRecords(tvDatos) && estado() == requerido);
        });
    }

    acPegar = make("acPegar", "Pegar Contratos", "paste");
    acPegar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    acPegar->setExecuteHandler([this](Action&) { acPegarExecute(); });
    // A clipboard that cannot be asked leaves the action as it was.
    acPegar->setUpdateHandler([this](Action& a) {
        try {
            a.setEnabled(a.hasExecuteHandler() && !tvDatos->isFilterRowFocused() &&
                         ClipboardService::instance().hasText());
        } catch (...) {
        }
    });
    connect(&ClipboardService::instance(), &ClipboardService::changed, this, [this] { updateActions(); });

    acImportar = make("acImportar", "Importar Contratos", "");
    acImportar->setExecuteHandler([this](Action&) { acImportarExecute(); });
    acImportar->setUpdateHandler([](Action& a) { a.setEnabled(a.hasExecuteHandler()); });

    acAdjuntar = make("acAdjuntar", "Adjuntar Soporte", "attach");
    acNuevoArc = make("acNuevoArc", "Adjuntar Archivos", "new");
    for (Action* a : {acAdjuntar, acNuevoArc}) {
        a->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
        a->setUpdateHandler(conFila);
    }

    // "Registros", "Vinculación" and "Herramientas".
    auto* registros = new QMenu(QStringLiteral("Registros"), this);
    registros->setObjectName(QStringLiteral("mnRegistros"));
    registros->addAction(detailAction(QStringLiteral("acAfiliaciones")));
    registros->addAction(detailAction(QStringLiteral("acCesantias")));
    registros->addAction(detailAction(QStringLiteral("acCargos")));
    registros->menuAction()->setProperty("imageName", QStringLiteral("detail"));
    auto* vinculacion = new QMenu(QStringLiteral("Vinculación"), this);
    vinculacion->setObjectName(QStringLiteral("mnVinculacion"));
    vinculacion->addAction(detailAction(QStringLiteral("acDocumentos")));
    vinculacion->addAction(acVincular);
    vinculacion->addAction(acActivar);
    vinculacion->addAction(acFinalizar);
    for (QMenu* menu : {registros, vinculacion}) {
        if (auto* bt = addBarButton(menu->menuAction(), QStringLiteral("bt") + menu->objectName().mid(2), menu == registros))
            bt->setPopupMode(QToolButton::InstantPopup);
    }
    Action* imprimir = detailAction(QStringLiteral("acImprimir"));
    imprimir->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    addBarButton(imprimir, QStringLiteral("btImprimir"), false);
    if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas"))) {
        tools->addAction(detailAction(QStringLiteral("acHistorico")));
        tools->addAction(detailAction(QStringLiteral("acCertificado")));
        tools->addSeparator();
        tools->addAction(acPegar);
        tools->addAction(acImportar);
        tools->addAction(acAdjuntar);
    }

    // The files of the focused contract, in a panel below the list.
    FArchivos = new ListAttachments(
        *this,
        consoleFileSpec(QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del contrato?"),
                        FileLead::Wide),
        acNuevoArc);
    pnArchivos = FArchivos->panel;
    pnArchivos->mayChange = [this] { return acNuevo && acNuevo->hasExecuteHandler(); };
    FormHelpers::openFilterOnTyping(tvDatos);
}

void TfrmEmploymentContractsView::afterCreate(StringList&)
{
    TdmBase* dm = dmData();
    // Public-sector employment and grade: only for companies with an official budget.
    const bool oficial = dm && dm->sessionFlag(QStringLiteral("PresuptoOf"));
    for (const char* field : {"NombreEmp", "GradoEmpl"})
        if (GridColumn* c = tvDatos->columnByField(QString::fromLatin1(field)))
            c->setVisible(oficial);
    FEstadoAut = dm && dm->getPermiso(kEmploymentContractsLibrary, QStringLiteral("EST"));
    FArchivos->connectList();
}

QString TfrmEmploymentContractsView::estado() const
{
    return hasRow() ? rowValue(QStringLiteral("Estado")) : QString();
}

void TfrmEmploymentContractsView::doUpdateForm(StringList& AParams)
{
    // A reload moves the focused row without hiding the files.
    FArchivos->reloading([&] { CatalogListForm::doUpdateForm(AParams); });
}

void TfrmEmploymentContractsView::reload()
{
    StringList none;
    doUpdateForm(none);
}

void TfrmEmploymentContractsView::acBuscarExecute()
{
    FFormFind.run(*this, dataset(QStringLiteral("tbParams")), [this] { reload(); });
}

void TfrmEmploymentContractsView::reemplazarFila()
{
    replaceRow(QStringLiteral("ContratoId"));
}

void TfrmEmploymentContractsView::acVincularExecute()
{
    if (!hasRow())
        return;
    const int recNo = tbDatos()->RecNo();
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("VincularContrato"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("ContratoId"), rowValue(QStringLiteral("ContratoId")));
        takeReplyTable(call.client(), dataset(QStringLiteral("tbTrabajo")));
    }
    reemplazarFila();
    // The focused cell again.
    tvDatos->focusRecNo(recNo);
}

void TfrmEmploymentContractsView::acActivarContExecute(int ATag)
{
    if (!hasRow())
        return;
    const QString palabra = ATag == 1 ? QStringLiteral("CERRAR") : QStringLiteral("ACTIVAR");
    if (MessageService::instance().messageDlg(QStringLiteral("Confirma ") + palabra + QStringLiteral(" el contrato seleccionado?"),
                                              mtWarning, mbYes | mbNo, mbNo) != mrYes)
        return;
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarEstadoContrato"), QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("ContratoId"), rowValue(QStringLiteral("ContratoId")).toInt());
        call->AddParam(QStringLiteral("Estado"), ATag == 1 ? QStringLiteral("CE") : QStringLiteral("AC"));
        takeReplyTable(call.client(), dataset(QStringLiteral("tbTrabajo")));
    }
    reemplazarFila();
}

void TfrmEmploymentContractsView::acPegarExecute()
{
    auto* dm = static_cast<TdmEmploymentContracts*>(dmLocal);
    dm->PegarContratosClipBoard();
    StringList results;
    results.addObject(QStringLiteral("Contratos"), dm->tbCargue);
    ContratosCargueFinish(this, results);
}

void TfrmEmploymentContractsView::acImportarExecute()
{
    QPointer<TfrmEmploymentContractsView> self(this);
    // Loading contracts is granted apart from opening the list: "RUN" on the chart of
    // accounts' program, under which the import opens.
    OpenNewForm(QStringLiteral("CHARTOFACCOUNTS.BPL"), QStringLiteral("TfrmEmploymentContractsCarg"), nullptr,
        [self](QObject* s, StringList& r) {
            if (self)
                self->ContratosCargueFinish(s, r);
        });
}

void TfrmEmploymentContractsView::ContratosCargueFinish(QObject*, StringList& Results)
{
    // The contracts are stored by now: the list is read again once the import has closed,
    // so a read that fails is shown without holding the load open to be stored twice.
    if (Results.count() > 0)
        postDeferred([this] { reload(); });
}

void TfrmEmploymentContractsView::acAdjuntarExecute()
{
    if (!hasRow())
        return;
    attachSupport(*dmLocal->svrCont, QStringLiteral("ActualizarSoporteCont"), QStringLiteral("TNomina"),
                  QStringLiteral("ContratoId"));
}

void TfrmEmploymentContractsView::tvDatosCellDblClick(GridColumn* AColumn)
{
    FArchivos->cellDblClick(AColumn);
}

void TfrmEmploymentContractsView::MostrarArchivos()
{
    FArchivos->show();
}

QUORLA_REGISTER_FORM(TfrmEmploymentContractsView);
