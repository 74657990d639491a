#include "health/patientreferrals/frmPatientReferralsViewUnt.h"

#include "framework/clientruntime/ReplyTable.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "health/patientreferrals/dmPatientReferralsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

TfrmPatientReferralsView::TfrmPatientReferralsView(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
    // The bar's button reads short; the action keeps its full name.
    if (Action* anular = action(QStringLiteral("acAnular")))
        anular->setIconText(QStringLiteral("Anular"));
    if (GridColumn* nombre = tvDatos->columnByField(QStringLiteral("NombreBen")))
        nombre->FooterSummary = {SummaryKind::Count, QStringLiteral("0 Paciente(s)")};
}

TfrmPatientReferralsView::~TfrmPatientReferralsView() = default;

TdmPatientReferrals* TfrmPatientReferralsView::dm() const { return data<TdmPatientReferrals>(); }

DocumentListSpec TfrmPatientReferralsView::table()
{
    return {
        .objectName = "frmPatientReferralsView",
        .caption = "Remisiones",
        .program = kPatientReferralsLibrary,
        .dataModule = [](QObject* o) -> ModuleData* { return new TdmPatientReferrals(o); },
        .noSession = "No hay una sesión activa para abrir las remisiones.",
        .rows = "tbRemision",
        .key = "RemisionId",
        .emptyKey = {"0"},
        .bar = "tbMenu",
        .barTitle = "Menú Principal",
        .mergeBar = true,
        .actions =
            {{.name = "acEditar", .caption = "Editar", .image = "edit", .tag = 1, .keys = {Qt::Key_Return, Qt::Key_Enter},
              .hint = "Editar Remisión", .needs = Needs::Row, .run = [this] { acEditarExecute(1); }},
             // Voiding is not offered from the list: the editor keeps the mode for other callers.
             {.name = "acAnular", .caption = "Anular Remisión", .image = "delete", .tag = 3, .keys = {Qt::Key_Delete},
              .needs = Needs::Row, .when = [] { return false; }, .run = [this] { acEditarExecute(3); }},
             {.name = "acDetalle", .caption = "Novedades", .image = "detail", .keys = {Qt::Key_F6},
              .hint = "Novedades de la Remisión", .needs = Needs::Row, .run = [this] { acDetalleExecute(); }},
             {.name = "acCerrarRem", .caption = "Cerrar Remisión", .image = "book", .needs = Needs::Row,
              .states = {"AC"}, .run = [this] { acCerrarRemExecute(); }},
             {.name = "acImprimir", .caption = "Imprimir", .image = "Print", .hint = "Imprimir Remisión",
              .needs = Needs::Row, .notStates = {"AN"}, .run = [this] { acImprimirExecute(); }},
             {.name = "acExcel", .caption = "Copiar a Excel", .image = "excel", .needs = Needs::Rows,
              .run = [this] { ExportToExcel(tvDatos, QStringLiteral("Remisiones")); }}},
        .items = {DocBar::button("acBuscar"), DocBar::button("acEditar"), DocBar::separator(), DocBar::button("acAnular"),
                  DocBar::separator(), DocBar::button("acDetalle"), DocBar::separator(), DocBar::button("acCerrarRem"),
                  DocBar::button("acImprimir"), DocBar::separator(),
                  DocBar::menu("mnHerramientas", "Herramientas", {"acExcel"}, "tools")},
        .columns = {{.field = "RemisionId", .caption = "Id", .align = Qt::AlignRight | Qt::AlignVCenter},
                    {.field = "HoraRem", .caption = "Fecha Remisión", .format = "dd/mm/yyyy hh:nn", .align = Qt::AlignCenter},
                    {.field = "IngresoId", .caption = "Ingreso"},
                    {.field = "NumeroNit", .caption = "Historia Nro"},
                    {.field = "NombreBen", .caption = "Nombre del Usuario"},
                    {.field = "NombreFdo", .caption = "Entidad"},
                    {.field = "Profesional", .caption = "Profesional Remite"},
                    {.field = "CodigoIps", .caption = "IPS Recibe"},
                    {.field = "NombreIps", .caption = "Nombre Entidad que Recibe"},
                    {.field = "Estado", .caption = "Estado", .hidden = true},
                    {.field = "IndRemite", .caption = "Remitido", .valueMap = {{"S", "Si"}, {"N", "No"}},
                     .align = Qt::AlignCenter}},
        .footer = true,
        .stateStyles = {{"AN", "StateAN"}, {"CE", "StateCE"}},
        .dblClick = "acEditar",
        .search = "TfrmPatientReferralsFind",
    };
}

void TfrmPatientReferralsView::afterCreate(StringList&)
{
    // A search with every criterion left out asks for the referrals with none at all,
    // as the first opening does.
    if (SearchDialogBinding* search = searchBinding()) {
        search->emptyReloads = true;
        search->emptyLeavesNoRow = true;
    }
}

void TfrmPatientReferralsView::loadRows()
{
    TClientDataSet* rows = dm()->tbRemision;
    if (rows->Active())
        rows->SetIndexFieldNames(QString());
    TTCPClientCall call(connection(), QStringLiteral("getRemisionesSal"), QStringLiteral("THospital"));
    call->AddParam(QStringLiteral("Params"), dm()->tbParams);
    // The list is this reply's: one without it shows no rows of the search before.
    takeReplyTable(call.client(), rows, nullptr, QStringLiteral("result"), true, true);
}

void TfrmPatientReferralsView::acEditarExecute(int ATag)
{
    openModal(QStringLiteral("TfrmPatientReferralsEdit"), operation(ATag), QStringLiteral("Remision"));
}

void TfrmPatientReferralsView::acDetalleExecute()
{
    // Docked over the list in its tab; the notes keep their own rows.
    openDocked(QStringLiteral("TfrmPatientReferralsNovs"), keyLines());
}

void TfrmPatientReferralsView::acCerrarRemExecute()
{
    openModal(QStringLiteral("TfrmPatientReferralsCerr"), keyLines(), QStringLiteral("Remision"));
}

void TfrmPatientReferralsView::acImprimirExecute()
{
    openModal(QStringLiteral("TfrmPatientReferralsIRem"), keyLines());
}

QUORLA_REGISTER_FORM(TfrmPatientReferralsView);
