#include "health/medicaltreatments/frmMedicalTreatmentsViewUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "health/medicaltreatments/dmMedicalTreatmentsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

TfrmMedicalTreatmentsView::TfrmMedicalTreatmentsView(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
    if (Action* buscar = action(QStringLiteral("acBuscar")))
        buscar->setHint(QStringLiteral("Buscar Tratamientos"));
}

TfrmMedicalTreatmentsView::~TfrmMedicalTreatmentsView() = default;

TdmMedicalTreatments* TfrmMedicalTreatmentsView::dm() const { return data<TdmMedicalTreatments>(); }

DocumentListSpec TfrmMedicalTreatmentsView::table()
{
    return {
        .objectName = "frmMedicalTreatmentsView",
        .caption = "Tratamientos",
        .program = kMedicalTreatmentsLibrary,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmMedicalTreatments(o); },
        .noSession = "No hay una sesión activa para abrir los tratamientos.",
        .rows = "tbDatos",
        .key = "TratamId",
        .emptyKey = {"0"},
        .bar = "tbTratamientos",
        .barTitle = "Tratamientos",
        .mergeBar = true,
        .actions = {{.name = "acDetalle", .caption = "Detalle Tratamiento", .image = "detail",
                     .keys = {Qt::Key_Return, Qt::Key_Enter}, .hint = "Detalle y Evoluciones", .needs = Needs::Row,
                     .run = [this] { acDetalleExecute(); }},
                    {.name = "acFinalizar", .caption = "Finalizar Tratamiento", .image = "close", .needs = Needs::Row,
                     .states = {"AC"}, .run = [this] { acFinalizarExecute(); }}},
        .items = {DocBar::button("acBuscar"), DocBar::separator(), DocBar::button("acDetalle"),
                  DocBar::button("acFinalizar"), DocBar::separator(),
                  DocBar::menu("mnHerramientas", "Herramientas", {"acExcel"}, "tools")},
        .gates = {{"CON", {"acFinalizar"}}},
        .columns = {{.field = "TratamId", .caption = "Id", .align = Qt::AlignRight | Qt::AlignVCenter},
                    {.field = "NumeroNit", .caption = "Historia"},
                    {.field = "NombreBen", .caption = "Usuario / Paciente"},
                    {.field = "NombreReg", .caption = "Regimen"},
                    {.field = "TipoTrtId", .caption = "Tipo Tratamiento", .valueMap = {{"1", "Odontológico"}}},
                    {.field = "FechaIni", .caption = "Fecha Ini.", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "FechaFin", .caption = "Fecha Fin", .format = "dd/mm/yyyy", .align = Qt::AlignCenter},
                    {.field = "NombreUsr", .caption = "Profesional"},
                    {.field = "NombreFin", .caption = "Profesional que Finaliza"},
                    {.field = "CodigoSede", .caption = "Sede"},
                    {.field = "NombreSede", .caption = "Nombre de la Sede"},
                    {.field = "CodigoFdo", .caption = "Entidad"},
                    {.field = "NombreFdo", .caption = "Nombre de la Entidad"},
                    {.field = "NombreEstd", .caption = "Estado Actual"},
                    {.field = "Estado", .caption = "Estado", .hidden = true, .filtering = false}},
        .stateStyles = {{"CE", "StateCE"}, {"AN", "StateAN"}},
        .dblClick = "acDetalle",
        .search = "TfrmMedicalTreatmentsFind",
        .excel = "Proyectos",
    };
}

void TfrmMedicalTreatmentsView::loadRows()
{
    TClientDataSet* rows = dm()->tbDatos;
    // The list shows what this search returns: a reply without rows leaves none of the
    // search before.
    if (rows->Active()) {
        rows->SetIndexFieldNames(QString());
        rows->Close();
    }
    {
        TTCPClientCall call(connection(), QStringLiteral("getTratamientos"), QStringLiteral("THospital"));
        call->AddParam(QStringLiteral("Params"), dm()->tbParams);
        call->getDataSet(rows, nullptr, QStringLiteral("result"), true, true);
    }
    if (rows->Active()) {
        rows->SetIndexFieldNames(QStringLiteral("TratamId"));
        rows->First();
    }
}

void TfrmMedicalTreatmentsView::acDetalleExecute()
{
    // In a tab of its own, beside the list.
    openDocked(QStringLiteral("TfrmMedicalTreatmentsTrat"), keyLines(), QString(), QString(), false);
}

void TfrmMedicalTreatmentsView::acFinalizarExecute()
{
    openModal(QStringLiteral("TfrmMedicalTreatmentsClos"), keyLines(), QStringLiteral("Tratamiento"));
}

QUORLA_REGISTER_FORM(TfrmMedicalTreatmentsView);
