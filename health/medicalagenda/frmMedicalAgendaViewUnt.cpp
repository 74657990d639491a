#include "health/medicalagenda/frmMedicalAgendaViewUnt.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmMedicalAgendaView",
    .caption = "Programación Agenda",
    .library = "MedicalAgenda.BPL",
    .editorClass = "TfrmMedicalAgendaEdit",
    .list = {.method = "getProgAgendas", .params = {{"Params", dataset("tbParams")}}, .target = "tbAgenda"},
    .columns = {{.field = "AgendaId", .caption = "Agenda", .width = 60},
                {.field = "NombreUsr", .caption = "Nombre del Profesional / Médico", .width = 220},
                {.field = "CodigoProd", .caption = "Servicio", .width = 70},
                {.field = "NombreProd", .caption = "Nombre del Servicio", .width = 200},
                {.field = "FechaIni", .caption = "Fecha Inicio", .format = "dd/mm/yyyy", .width = 80, .align = Qt::AlignCenter},
                {.field = "FechaFin", .caption = "Fecha Fin", .format = "dd/mm/yyyy", .width = 80, .align = Qt::AlignCenter},
                {.field = "Tiempo", .caption = "Tmp (Min)", .format = "0", .width = 60},
                {.field = "CodigoSede", .caption = "Sede", .width = 60},
                {.field = "NombreSede", .caption = "Nombre de la Sede", .width = 160}},
    // The focused definition's id goes to the editor for "Nuevo" too.
    .editorParams = {opLine(), rowLine("AgendaId", "AgendaId", "0")},
    .keyFields = {"AgendaId"},
    .resultName = "Agenda",
    .gates = {{.rule = moduleWide(), .withheld = ActionSet(Act::New | Act::Delete, {"acDuplicar"})}},
    .addMenu = true,
    .excelName = "Agendas",
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmMedicalAgenda(o); },
};

} // namespace

TfrmMedicalAgendaView::TfrmMedicalAgendaView(QObject* AOwner)
    : CatalogListForm(kView, AOwner), FFormFind(kMedicalAgendaLibrary, QStringLiteral("TfrmMedicalAgendaFind"))
{
    // Every line of the search may be empty: the list then asks for every definition.
    FFormFind.emptyReloads = true;
}

void TfrmMedicalAgendaView::createActions()
{
    tbMenu->setWindowTitle(QStringLiteral("Agenda"));
    acBuscar = addSearchAction([this] { acBuscarExecute(); });
    acDuplicar = FormHelpers::addAction(*acManager, this, QStringLiteral("acDuplicar"), QStringLiteral("Duplicar Agenda"),
                                        QStringLiteral("copy"), 7);
    acDuplicar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    acDuplicar->setExecuteHandler([this](Action& a) { openEditor(a.Tag()); });
    acDuplicar->setUpdateHandler([this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && GridHaveRecords(tvDatos)); });
    if (auto* btNuevo = qobject_cast<QToolButton*>(tbMenu->widgetForAction(acNuevo))) {
        pmNuevo = new QMenu(btNuevo);
        pmNuevo->setObjectName(QStringLiteral("pmNuevo"));
        pmNuevo->addAction(acDuplicar);
        btNuevo->setMenu(pmNuevo);
        btNuevo->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

void TfrmMedicalAgendaView::afterCreate(StringList&)
{
    // The rights are asked before anything else.
    VerificarPermisos();
    static_cast<TdmMedicalAgenda*>(dmLocal)->filtroInicial(dmData()->sessionInt(QStringLiteral("SedeId")));
}

void TfrmMedicalAgendaView::acBuscarExecute()
{
    QPointer<TfrmMedicalAgendaView> self(this);
    FFormFind.run(*this, dataset(QStringLiteral("tbParams")), [self] {
        if (!self)
            return;
        StringList none;
        self->doUpdateForm(none);
    });
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaView);
