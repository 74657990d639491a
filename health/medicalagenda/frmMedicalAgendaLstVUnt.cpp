#include "health/medicalagenda/frmMedicalAgendaLstVUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DevUtilsUnt.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QPointer>

namespace {

CellStyle* estiloFila(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    TdmBase* dm = AForm.dmData();
    const QString estado = ARecord.Values(QStringLiteral("Estado")).toString();
    if (!dm || (estado != QLatin1String("CE") && estado != QLatin1String("BN")))
        return nullptr;
    return dm->getStyle(QStringLiteral("StateCE"));
}

const CatalogListSpec kLista{
    .formClass = "TfrmMedicalAgendaLstV",
    .caption = "Lista de Espera",
    .library = "MedicalAgendaLST",
    .editorClass = "TfrmMedicalAgendaLstE",
    .list = {.method = "getListasEspera", .params = {{"Params", dataset("tbParams")}}, .target = "tbAgenda",
             .index = "RegistroId"},
    .columns = {{.field = "RegistroId", .caption = "Registro", .width = 60},
                {.field = "FechaSol", .caption = "Fecha Solicitud", .format = "dd/mm/yyyy hh:nn", .width = 110},
                {.field = "FechaReq", .caption = "Fecha Req.", .format = "dd/mm/yyyy", .width = 80},
                {.field = "TipoDoc", .caption = "T.D.", .width = 35},
                {.field = "NumeroNit", .caption = "Identificación", .width = 90},
                {.field = "NombreBen", .caption = "Nombre del Paciente", .width = 200},
                {.field = "FechaNac", .caption = "Fecha Nacim.", .format = "dd/mm/yyyy", .width = 80},
                {.field = "SexoMF", .caption = "Sexo", .valueMap = {{"M", "Masculino"}, {"F", "Femenino"}}, .width = 70},
                {.field = "CodigoProd", .caption = "Servicio", .width = 70},
                {.field = "NombreProd", .caption = "Nombre del Servicio", .width = 200},
                {.field = "Servicio", .caption = "Servicio", .valueMap = {{"P", "Prevención"}, {"M", "Morbilidad"}},
                 .width = 80},
                {.field = "MotivoId",
                 .caption = "Motivo",
                 .valueMap = {{"1", "Inducida por la IPS"},
                              {"2", "Inducida por la EPS"},
                              {"3", "Espontánea"},
                              {"4", "Familia en acción"},
                              {"5", "Otra"}},
                 .width = 120},
                {.field = "Observacion", .caption = "Observación", .width = 200},
                {.field = "CodigoSede", .caption = "Sede", .width = 60},
                {.field = "NombreSede", .caption = "Nombre de la Sede", .width = 160},
                {.field = "Estado", .caption = "Estado Actual", .valueMap = {{"AC", "Sin Asignar"}, {"CE", "Asignada"}},
                 .width = 90},
                {.objectName = "tvDatosEstadoFila", .field = "Estado", .caption = "Estado", .hidden = true}},
    // The focused entry's id goes to the editor for "Nuevo" too.
    .editorParams = {opLine(), rowLine("RegistroId", "RegistroId", "0")},
    .keyFields = {"RegistroId"},
    .resultName = "Lista",
    // The list has a program of its own on every server generation.
    .gates = {{.rule = fixedRule("MEDICALAGENDALST", "MOD"), .withheld = ActionSet(Act::All, {"acAsignar"})}},
    .addMenu = true,
    .excelName = "ListaEspera",
    .style = estiloFila,
    .dataModule = [](QObject* o) -> ModuleData* { return new TdmMedicalAgenda(o); },
};

} // namespace

TfrmMedicalAgendaLstV::TfrmMedicalAgendaLstV(QObject* AOwner)
    : CatalogListForm(kLista, AOwner), FFormFind(kMedicalAgendaLibrary, QStringLiteral("TfrmMedicalAgendaLstF"))
{
    // The search may return only the state: the filter then holds no site and no dates.
    FFormFind.emptyReloads = true;
}

bool TfrmMedicalAgendaLstV::enEspera() const
{
    return GridHaveRecords(tvDatos) && rowValue(QStringLiteral("Estado")) == QLatin1String("AC");
}

void TfrmMedicalAgendaLstV::createActions()
{
    tbMenu->setWindowTitle(QStringLiteral("Agenda"));
    acBuscar = addSearchAction([this] { acBuscarExecute(); });
    acAsignar = FormHelpers::addAction(*acManager, this, QStringLiteral("acAsignar"), QStringLiteral("Asignar Cita"),
                                       QStringLiteral("tick"), 3);
    acAsignar->setExecuteHandler([this](Action&) { acAsignarExecute(); });
    const auto enEsperaRule = [this](Action& a) { a.setEnabled(handlerOrKeptRule(a) && enEspera()); };
    for (Action* a : {acEditar, acEliminar, acAsignar})
        a->setUpdateHandler(enEsperaRule);
    addBarButton(acAsignar, QStringLiteral("btAsignar"));
}

void TfrmMedicalAgendaLstV::afterCreate(StringList&)
{
    VerificarPermisos();
    static_cast<TdmMedicalAgenda*>(dmLocal)->filtroInicial(dmData()->sessionInt(QStringLiteral("SedeId")));
}

void TfrmMedicalAgendaLstV::acBuscarExecute()
{
    QPointer<TfrmMedicalAgendaLstV> self(this);
    FFormFind.run(*this, dataset(QStringLiteral("tbParams")), [self] {
        if (!self)
            return;
        StringList none;
        self->doUpdateForm(none);
    });
}

void TfrmMedicalAgendaLstV::acAsignarExecute()
{
    if (!enEspera())
        return;
    auto* dm = static_cast<TdmMedicalAgenda*>(dmLocal);
    // The entry booked is the focused one: one read for an earlier booking never stands in.
    dm->tbRegistro->Close();
    {
        TTCPClientCall call(*dm->svrCont, QStringLiteral("getListaEspera"), kAgendaServer);
        call->AddParam(QStringLiteral("RegistroId"), rowValue(QStringLiteral("RegistroId")).toInt());
        call->getDataSet(dm->tbRegistro);
    }
    StringList params;
    params.addObject(QStringLiteral("Registro"), dm->tbRegistro);
    QPointer<TfrmMedicalAgendaLstV> self(this);
    FormHelpers::showModalForm(*this, kMedicalAgendaLibrary, QStringLiteral("TfrmMedicalAgendaAgen"), params,
                               [self](StringList& r) {
                                   if (self)
                                       self->EditFinish(nullptr, r);
                               });
}

QUORLA_REGISTER_FORM(TfrmMedicalAgendaLstV);
