// "Actas": the help desk's meeting minutes of a period (daily follow-ups, development
// committees, human-talent meetings, technical tables), with the files of the focused
// minute in a panel below the list. From here a minute is created, searched, given its
// files, opened in its detail, attendees and commitments, printed and closed.
#include "admin/supportrequests/SupportListForm.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/attachments/ListAttachments.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/catalog/ServerFiles.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>

namespace {
namespace minutesList {

const CatalogListSpec kVAct{
    .formClass = "TfrmSupportRequestsVAct",
    .caption = "Actas",
    .list = {.method = "getActas", .params = {{"Params", dataset("tbParams")}}, .target = "tbInforme",
             .fieldsTemplate = "tbInformeFld"},
    .columns = {{.field = "ActaId", .caption = "Acta Id", .width = 70, .align = Qt::AlignRight},
                {.objectName = "tvDatosAnexo", .field = "IndAnexo", .caption = "", .width = 24,
                 .imageMap = {{"1", "attachs"}}, .align = Qt::AlignCenter},
                {.field = "FechaAct", .caption = "Fecha", .format = "dd/mm/yyyy", .width = 80, .align = Qt::AlignCenter},
                {.field = "TipoActa", .caption = "Tipo Acta",
                 .valueMap = {{"9", "Seguimiento Diario"}, {"12", "Comite de Desarrollo"}, {"13", "Talento Humano"},
                              {"14", "Mesa Técnica"}},
                 .width = 140},
                {.field = "Proyecto", .caption = "Proyecto", .width = 140},
                {.field = "Modalidad", .caption = "Modalidad", .valueMap = {{"V", "Virtual"}, {"P", "Presencial"}}, .width = 80},
                {.field = "Descripcion", .caption = "Descripción", .width = 360},
                {.field = "NombreUsr", .caption = "Generada por", .width = 160},
                {.field = "Estado", .caption = "Estado", .valueMap = {{"AC", "Abierta"}, {"CE", "Cerrada"}}, .width = 70},
                {.field = "Firmado", .caption = "Firma", .valueMap = {{"S", "Firmado"}}, .width = 70}},
    .keyFields = {"ActaId"},
    .dblClick = CatalogListSpec::Dbl::None,
    .excelName = "Actas",
    // Opened inside the current tab, for the focused minute (0 on an empty list).
    .details = {{.name = "acAsistentes", .caption = "Asistentes", .formClass = "TfrmSupportRequestsAPer",
                 .params = {rowLine("ActaId", "ActaId", "0")}, .sameForm = true, .withFinish = false,
                 .shortcut = QKeySequence(), .image = "useradmina", .button = false},
                {.name = "acAvances", .caption = "Avances", .formClass = "TfrmSupportRequestsDDay",
                 .params = {rowLine("ActaId", "ActaId", "0")}, .sameForm = true, .withFinish = false,
                 .hint = "Ver detalle de la Solicitud", .button = false},
                {.name = "acCompromisos", .caption = "Compromisos", .formClass = "TfrmSupportRequestsCmps",
                 .params = {rowLine("ActaId", "ActaId", "0")}, .sameForm = true, .withFinish = false,
                 .needsRow = false, .shortcut = QKeySequence(), .image = "verify", .button = false}},
    .dataModule = makeSupportRequestsData,
};

class TfrmSupportRequestsVAct : public SupportListForm {
public:
    explicit TfrmSupportRequestsVAct(QObject* AOwner = nullptr)
        : SupportListForm(kVAct, AOwner), FFormFind(kSupportRequestsLibrary, QStringLiteral("TfrmSupportRequestsAFnd"))
    {
        // Every box left empty means every minute: the criteria start over.
        FFormFind.emptyReloads = true;
    }

    void doUpdateForm(StringList& AParams) override
    {
        FArchivos->reloading([&] { SupportListForm::doUpdateForm(AParams); });
    }

    void acBuscarExecute()
    {
        FFormFind.run(*this, data()->tbParams, [this] {
            StringList none;
            doUpdateForm(none);
        });
    }

    void acNuevoExecute()
    {
        StringList params;
        params.add(QStringLiteral("Operacion=0"));
        params.add(QStringLiteral("ActaId=%1").arg(actaId()));
        openRowDialog(QStringLiteral("TfrmSupportRequestsEAct"), params, data()->tbInforme, QStringLiteral("Acta"));
    }

    // The minute's file, sent whole; the minute returned takes the place of the row,
    // with its attachment mark (the files shown keep their rows until shown again).
    void acAdjuntarExecute()
    {
        if (!unaFila())
            return;
        const QString path = MessageService::instance().getOpenFileName(
            QStringLiteral("Adjuntar Soporte"), QString(), QStringLiteral("Todos los Archivos (*.*)|*.*"));
        if (path.isEmpty())
            return;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarSoporteActa"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ActaId"), actaId());
            const auto file = ServerFiles::attachFile(call.client(), path);
            // A reply without the minute changes no row: an earlier call's minute would
            // go over this one.
            takeReplyTable(call.client(), data()->tbTrabajo);
        }
        replaceRow(QStringLiteral("ActaId"));
    }

    void acCerrarActaExecute()
    {
        if (MessageService::instance().messageDlg(QStringLiteral("Confirma cerrar el acta?"), mtConfirmation,
                                                  mbYes | mbNo) != mrYes)
            return;
        {
            TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("AsentarActa"), QStringLiteral("TConsole"));
            call->AddParam(QStringLiteral("ActaId"), actaId());
            takeReplyTable(call.client(), data()->tbTrabajo);
        }
        replaceRow(QStringLiteral("ActaId"));
    }

    void acImprimirExecute()
    {
        StringList params;
        params.add(QStringLiteral("ActaId=%1").arg(actaId()));
        if (TfrmBase* form = CreateNewForm(kSupportRequestsLibrary, QStringLiteral("TfrmSupportRequestsIDay"), &params, {}))
            form->showModal();
    }

    ListAttachments* FArchivos = nullptr;

protected:
    void createActions() override
    {
        const auto make = [this](const char* name, const char* caption, const char* image) {
            return FormHelpers::addAction(*acManager, this, QString::fromLatin1(name), QString::fromUtf8(caption),
                                          QString::fromLatin1(image));
        };
        const auto siempre = [](Action& a) { a.setEnabled(a.hasExecuteHandler()); };
        const auto conFilas = [this](Action& a) { a.setEnabled(a.hasExecuteHandler() && unaFila()); };

        acBuscar = addSearchAction([this] { acBuscarExecute(); }, QStringLiteral("Buscar Solicitudes"));
        acNuevoActa = make("acNuevo", "Nuevo", "new");
        acNuevoActa->setExecuteHandler([this](Action&) { acNuevoExecute(); });
        acNuevoActa->setUpdateHandler(siempre);
        addBarButton(acNuevoActa, QStringLiteral("btNuevo"), false);
        addBarButton(detailAction(QStringLiteral("acAsistentes")), QStringLiteral("btAsistentes"), false);
        addBarButton(detailAction(QStringLiteral("acAvances")), QStringLiteral("btAvances"));
        addBarButton(detailAction(QStringLiteral("acCompromisos")), QStringLiteral("btCompromisos"), false);

        acCerrarActa = make("acCerrarActa", "Cerrar Acta", "lock");
        acCerrarActa->setExecuteHandler([this](Action&) { acCerrarActaExecute(); });
        acCerrarActa->setUpdateHandler([this](Action& a) {
            a.setEnabled(a.hasExecuteHandler() && unaFila() && rowValue(QStringLiteral("Estado")) == QLatin1String("AC"));
        });
        addBarButton(acCerrarActa, QStringLiteral("btCerrarActa"));
        acImprimir = make("acImprimir", "Imprimir Acta", "print");
        acImprimir->setExecuteHandler([this](Action&) { acImprimirExecute(); });
        acImprimir->setUpdateHandler(conFilas);
        addBarButton(acImprimir, QStringLiteral("btImprimir"), false);

        acAdjuntar = make("acAdjuntar", "Adjuntar Soporte", "attach");
        acAdjuntarArc = make("acAdjuntarArc", "Adjuntar Archivos", "new");
        acAdjuntar->setUpdateHandler(conFilas);
        // The files' bar offers it always; without a minute it does nothing.
        acAdjuntarArc->setUpdateHandler(siempre);
        for (Action* a : {acAdjuntar, acAdjuntarArc})
            a->setExecuteHandler([this](Action&) { acAdjuntarExecute(); });
        if (auto* tools = findChild<QMenu*>(QStringLiteral("mnHerramientas")))
            tools->addAction(acAdjuntar);

        FArchivos = new ListAttachments(
            *this, consoleFileSpec(QStringLiteral("Retirar el archivo seleccionado de los Adjuntos del Acta?")), acAdjuntarArc);
        AttachmentPanel* panel = FArchivos->panel;
        // The files open with a double click; the bar holds attach, describe and remove.
        panel->acAbrir->setVisible(false);
        panel->acEditarArc->setText(QStringLiteral("Modificar Descripción "));
        tvDatos->OnCellDblClick = [this](GridColumn* AColumn) {
            if (AColumn && AColumn->objectName() == QLatin1String("tvDatosAnexo")) {
                FArchivos->show();
                return;
            }
            Action* avances = detailAction(QStringLiteral("acAvances"));
            avances->update();
            if (avances->isEnabled())
                avances->execute();
        };
        tvDatos->OnGetCellCursor = [](const GridRecord& r, GridColumn* c) {
            return c && c->objectName() == QLatin1String("tvDatosAnexo") && r.Values(QStringLiteral("IndAnexo")).toInt() == 1
                       ? Qt::PointingHandCursor
                       : Qt::ArrowCursor;
        };
        setFocusCtl(tvDatos);
    }

    void afterCreate(StringList&) override
    {
        FArchivos->connectList();
        data()->setPeriodoMes();
    }

private:
    bool unaFila() const { return GridHaveRecords(tvDatos); }
    int actaId() const { return unaFila() ? rowValue(QStringLiteral("ActaId")).toInt() : 0; }

    SearchDialogBinding FFormFind;
    Action* acBuscar = nullptr;
    // The kit's acNuevo stands for an editor's new/edit/delete trio, which this list lacks.
    Action* acNuevoActa = nullptr;
    Action* acCerrarActa = nullptr;
    Action* acImprimir = nullptr;
    Action* acAdjuntar = nullptr;
    Action* acAdjuntarArc = nullptr;
};

} // namespace minutesList
} // namespace

using minutesList::TfrmSupportRequestsVAct;
QUORLA_REGISTER_FORM(TfrmSupportRequestsVAct);
