#include "health/accidentclaimform/frmAccidentClaimFormViewUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "health/accidentclaimform/ClaimRegister.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

namespace {

const QString kMoney = QStringLiteral("#,0;-#,0;0");

// The grid held while the rows are walked.
struct GridHeld {
    GridView* grid;
    explicit GridHeld(GridView* g) : grid(g) { grid->BeginUpdate(); }
    ~GridHeld() { grid->EndUpdate(); }
};

} // namespace

TfrmAccidentClaimFormView::TfrmAccidentClaimFormView(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
}

TfrmAccidentClaimFormView::~TfrmAccidentClaimFormView() = default;

TdmAccidentClaimForm* TfrmAccidentClaimFormView::dm() const { return data<TdmAccidentClaimForm>(); }

DocumentListSpec TfrmAccidentClaimFormView::table()
{
    const auto edit = [this](int op) { acNuevoExecute(op); };
    return claimRegister({
        .objectName = "frmAccidentClaimFormView",
        .caption = "Formulario FURIPS",
        .noSession = "No hay una sesión activa para abrir los FURIPS.",
        .key = "FuripsId",
        .actions =
            {DocRow::nuevo([edit] { edit(0); }),
             {.name = "acEditar", .caption = "Editar", .image = "edit", .tag = 1, .keys = {Qt::Key_Return, Qt::Key_Enter},
              .needs = Needs::Row, .run = [edit] { edit(1); }},
             {.name = "acEliminar", .caption = "Eliminar", .image = "Delete", .tag = 2, .keys = {Qt::Key_Delete},
              .needs = Needs::Row, .run = [edit] { edit(2); }},
             {.name = "acFactura", .caption = "Atención(es) Médica(s)", .image = "Detail", .keys = {Qt::Key_F6},
              .needs = Needs::Row, .run = [this] { acFacturaExecute(); }},
             {.name = "acActualizar", .caption = "Actualizar Furips", .needs = Needs::Row,
              .run = [this] { acActualizarExecute(); }}},
        .items = {DocBar::separator(), DocBar::button("acBuscar"), DocBar::button("acNuevo"), DocBar::button("acEditar"),
                  DocBar::separator(), DocBar::button("acEliminar"), DocBar::separator(), DocBar::button("acFactura"),
                  DocBar::menu("mnHerramientas", "Herramientas", {"acActualizar"}, "tools")},
        .columns = {{.field = "FuripsId", .caption = "Id", .align = Qt::AlignRight | Qt::AlignVCenter, .filtering = false},
                    {.field = "NumeroNitVc", .caption = "Historia"},
                    {.field = "NombreBenVc", .caption = "Nombres y Apellidos"},
                    {.field = "HoraEvt", .caption = "Fecha Evento", .format = "dd/mm/yyyy hh:nn", .align = Qt::AlignCenter},
                    {.field = "NombreFdo", .caption = "Aseguradora"},
                    {.field = "PolizaNro", .caption = "Poliza Nro"},
                    {.field = "VigenciaIni", .caption = "Desde", .format = "dd/mm/yyyy"},
                    {.field = "VigenciaFin", .caption = "Hasta", .format = "dd/mm/yyyy"},
                    {.field = "MarcaVeh", .caption = "Marca Vehículo"},
                    {.field = "PlacaVeh", .caption = "Placa"},
                    {.field = "GastosMed", .caption = "Gastos Médicos", .format = kMoney},
                    {.field = "GastosTran", .caption = "Gastos Transporte", .format = kMoney},
                    {.field = "GastosTOT", .caption = "Gastos Poliza", .format = kMoney}},
        .dblClick = "acFactura",
        .search = "TfrmAccidentClaimFormFind",
    });
}

void TfrmAccidentClaimFormView::afterCreate(StringList&)
{
    // A search with every box empty asks for the claims with no criterion at all, as
    // the first opening does.
    if (SearchDialogBinding* search = searchBinding()) {
        search->emptyReloads = true;
        search->emptyLeavesNoRow = true;
    }
}

void TfrmAccidentClaimFormView::loadRows()
{
    dm()->getHistoricoFurips();
}

void TfrmAccidentClaimFormView::acNuevoExecute(int AOperacion)
{
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    // A new claim is also handed the focused claim's id (0 on an empty register).
    params.add(QStringLiteral("FuripsId=%1").arg(hasRow() ? number(QStringLiteral("FuripsId")) : 0));
    openModal(QStringLiteral("TfrmAccidentClaimFormEdit"), params, QStringLiteral("Furips"),
              QStringLiteral("AccidentClaimForm.BPL"));
}

void TfrmAccidentClaimFormView::acFacturaExecute()
{
    openDocked(QStringLiteral("TfrmAccidentClaimFormForm"), {QStringLiteral("FuripsId=%1").arg(number(QStringLiteral("FuripsId")))},
               QStringLiteral("Furips"));
}

void TfrmAccidentClaimFormView::acActualizarExecute()
{
    TClientDataSet* rows = list();
    {
        const GridHeld held(tvDatos);
        // From the focused claim to the last one; an error stops at the claim that failed.
        for (; !rows->Eof(); rows->Next())
            dm()->ActualizarFuripsDet(rows->FieldByName(QStringLiteral("FuripsId"))->AsLargeInt());
    }
    MessageService::instance().messageDlg(QStringLiteral("Ha finalizado con éxito la actualización"), mtInformation, mbOK);
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormView);
