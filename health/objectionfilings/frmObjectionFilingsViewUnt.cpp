#include "health/objectionfilings/frmObjectionFilingsViewUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "health/objectionfilings/dmObjectionFilingsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kMoney = QStringLiteral("#,##0.00;(#,##0.00);#");

} // namespace

TfrmObjectionFilingsView::TfrmObjectionFilingsView(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
}

TfrmObjectionFilingsView::~TfrmObjectionFilingsView() = default;

TdmObjectionFilings* TfrmObjectionFilingsView::dm() const { return data<TdmObjectionFilings>(); }

DocumentListSpec TfrmObjectionFilingsView::table()
{
    const auto edit = [this](int op) { abrir(QStringLiteral("TfrmObjectionFilingsEdit"), op); };
    const auto close = [this](int op) { abrir(QStringLiteral("TfrmObjectionFilingsEstd"), op); };
    return {
        .objectName = "frmObjectionFilingsView",
        .caption = "Radicados Glosas",
        .program = kObjectionFilingsLibrary,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmObjectionFilings(o); },
        .noSession = "No hay una sesión activa para abrir los radicados de glosas.",
        .rows = "tbDatos",
        .key = "RadicaId",
        .emptyKey = {"0"},
        .bar = "tbRadicados",
        .barTitle = "Radicados Glosas",
        .mergeBar = true,
        .actions = {DocRow::nuevo([edit] { edit(0); }),
                    DocRow::editar([edit] { edit(1); }),
                    {.name = "acEliminar", .caption = "Eliminar", .image = "delete", .tag = 3, .keys = {Qt::Key_Delete},
                     .needs = Needs::Row, .states = {"AC"}, .run = [edit] { edit(3); }},
                    {.name = "acAdjuntar", .caption = "Adjuntar", .image = "attach", .needs = Needs::Row,
                     .notStates = {"AN"}, .run = [this] { acAdjuntarExecute(); }},
                    {.name = "acImprimir", .caption = "Imprimir", .image = "print",
                     .run = [this] { openModal(QStringLiteral("TfrmObjectionFilingsImpr"), keyLines()); }},
                    {.name = "acCerrar", .caption = "Cerrar Paquete", .image = "close", .tag = 0, .needs = Needs::Row,
                     .states = {"AC"}, .run = [close] { close(0); }, .hideWhenOff = true},
                    {.name = "acConfirmar", .caption = "Confirmar Cierre", .image = "close", .tag = 1, .needs = Needs::Row,
                     .states = {"SU"}, .run = [close] { close(1); }, .hideWhenOff = true},
                    {.name = "acVerEnvio", .caption = "Ver Datos Envio", .image = "detail", .tag = 3, .needs = Needs::Row,
                     .states = {"CE"}, .run = [close] { close(3); }, .hideWhenOff = true}},
        .items = {DocBar::button("acBuscar"), DocBar::separator(), DocBar::button("acNuevo"), DocBar::button("acEditar"),
                  DocBar::separator(), DocBar::button("acEliminar"), DocBar::button("acAdjuntar"), DocBar::button("acImprimir"),
                  DocBar::separator(), DocBar::button("acCerrar"), DocBar::button("acConfirmar"),
                  DocBar::button("acVerEnvio"), DocBar::separator(),
                  DocBar::menu("mnHerramientas", "Herramientas", {"acExcel"}, "tools")},
        .gates = {{"MOD", {"acNuevo"}}, {"ANL", {"acEliminar"}}},
        .columns = {{.field = "RadicaId", .caption = "Id"},
                    {.field = "NroAnexos"},
                    {.field = "Radicado", .caption = "Radicado"},
                    {.field = "FechaRad", .caption = "Fecha Radica", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "CodigoFdo", .caption = "Entidad"},
                    {.field = "NombreFdo", .caption = "Nombre Entidad"},
                    {.field = "RadicaEnt", .caption = "Radicado Entidad"},
                    {.field = "FechaEnt", .caption = "Fecha Entidad", .format = "dd/mm/yyyy"},
                    {.field = "Descripcion", .caption = "Descripción"},
                    {.field = "Estado",
                     .caption = "Estado",
                     .valueMap = {{"AC", "Abierto"}, {"CE", "Cerrado"}, {"SU", "Pendiente de Cerrar"}}},
                    {.field = "FechaRta", .caption = "Respuesta", .format = "dd/mm/yyyy"},
                    {.objectName = "tvDatosRadicaRta", .field = "RadicaRta", .caption = "Radicado"},
                    {.field = "CantGlosas", .caption = "Glosas"},
                    {.field = "VlrGlosas", .caption = "Valor Glosas", .format = kMoney},
                    {.field = "FechLimite", .caption = "Fecha Limite", .format = "dd/mm/yyyy"},
                    {.field = "TipoGlosa", .caption = "Tipo Glosa", .valueMap = {{"R", "Ratificada"}, {"N", ""}}},
                    {.field = "CausaAnul", .caption = "Causa Anulación", .hidden = true}},
        .stateStyles = {{"CE", "StateCE"}, {"SU", "StateSU"}, {"AN", "StateAN"}},
        .dblClick = "acEditar",
        .files = DocumentFiles::Cards,
        .mark = "NroAnexos",
        .search = "TfrmObjectionFilingsFind",
        .excel = "Radicados",
    };
}

void TfrmObjectionFilingsView::loadRows()
{
    dm()->getRadicadosGlosas();
}

void TfrmObjectionFilingsView::afterLoad()
{
    // The cause of voiding shows only while the voided filings are asked for.
    const TClientDataSet* params = dm()->tbParams;
    const TField* estado = params->Active() && !params->IsEmpty() ? params->FindField(QStringLiteral("Estado")) : nullptr;
    if (GridColumn* causa = tvDatos->columnByName(QStringLiteral("tvDatosCausaAnul")))
        causa->setVisible(estado && estado->AsString() == QLatin1String("AN"));
}

void TfrmObjectionFilingsView::abrir(const QString& AClass, int AOperacion)
{
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    params.add(QStringLiteral("RadicaId=%1").arg(hasRow() ? number(QStringLiteral("RadicaId")) : 0));
    openModal(AClass, params, QStringLiteral("Radicado"));
}

void TfrmObjectionFilingsView::loadFiles()
{
    dm()->getAdjuntosRadicado(number(QStringLiteral("RadicaId")));
}

void TfrmObjectionFilingsView::acAdjuntarExecute()
{
    const QString path = MessageService::instance().getOpenFileName(QStringLiteral("Adjuntar Archivo"), QString(),
                                                                    QStringLiteral("Todos los Archivos (*.*)|*.*"));
    if (path.isEmpty())
        return;
    dm()->GuardarAnexoRadicado(number(QStringLiteral("RadicaId")), path);
    TClientDataSet* radicados = list();
    if (TField* anexos = radicados->FindField(QStringLiteral("NroAnexos"))) {
        radicados->Edit();
        anexos->SetAsInteger(1);
        radicados->Post();
    }
    tvDatos->refresh();
    showFiles();
}

QUORLA_REGISTER_FORM(TfrmObjectionFilingsView);
