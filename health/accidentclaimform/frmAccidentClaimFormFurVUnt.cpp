#include "health/accidentclaimform/frmAccidentClaimFormFurVUnt.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/ColumnSpec.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "health/accidentclaimform/ClaimRegister.h"
#include "health/accidentclaimform/ClaimTables.h"
#include "health/accidentclaimform/dmAccidentClaimFormUnt.h"
#include "platform/rtl/StringList.h"

namespace {

StringPairs servicios()
{
    StringPairs out;
    for (const ClaimTables::Choice& c : ClaimTables::kServiciosTraslado)
        out.append({QString::fromLatin1(c.value), QString::fromUtf8(c.caption)});
    return out;
}

} // namespace

TfrmAccidentClaimFormFurV::TfrmAccidentClaimFormFurV(QObject* AOwner) : DocumentListForm(AOwner)
{
    build(table());
}

TfrmAccidentClaimFormFurV::~TfrmAccidentClaimFormFurV() = default;

TdmAccidentClaimForm* TfrmAccidentClaimFormFurV::dm() const { return data<TdmAccidentClaimForm>(); }

DocumentListSpec TfrmAccidentClaimFormFurV::table()
{
    const auto edit = [this](int op) { acNuevoExecute(op); };
    return claimRegister({
        .objectName = "frmAccidentClaimFormFurV",
        .caption = "Formulario FURTRAN",
        .noSession = "No hay una sesión activa para abrir los FURTRAN.",
        .key = "FurtranId",
        .actions =
            {{.name = "acNuevo", .caption = "Nuevo", .image = "New", .keys = {Qt::Key_Insert}, .run = [edit] { edit(0); }},
             {.name = "acEditar", .caption = "Editar", .image = "edit", .tag = 1, .keys = {Qt::Key_Return, Qt::Key_Enter},
              .needs = Needs::Row, .run = [edit] { edit(1); }},
             {.name = "acEliminar", .caption = "Eliminar", .image = "Delete", .tag = 2, .keys = {Qt::Key_Delete},
              .needs = Needs::Row, .run = [edit] { edit(2); }},
             // Only an active claim is printed.
             {.name = "acImprimir", .caption = "Imprimir", .image = "print", .keys = {Qt::Key_F6}, .needs = Needs::Row,
              .states = {"AC"}, .run = [this] { print(); }}},
        .items = {DocBar::separator(), DocBar::button("acBuscar"), DocBar::button("acNuevo"), DocBar::button("acEditar"),
                  DocBar::separator(), DocBar::button("acEliminar"), DocBar::separator(), DocBar::button("acImprimir")},
        .columns = {{.field = "FurtranId", .caption = "Id", .align = Qt::AlignRight | Qt::AlignVCenter, .filtering = false},
                    {.field = "NumeroNit", .caption = "Documento"},
                    {.field = "NombreTerc", .caption = "Nombre del Conductor"},
                    {.field = "HoraTras", .caption = "Fecha Traslado", .format = "dd/mm/yyyy hh:nn", .align = Qt::AlignCenter},
                    {.field = "PlacaVeh", .caption = "Placa"},
                    {.field = "TipoServ", .caption = "Tipo Servicio", .valueMap = servicios()},
                    {.field = "NumeroNitBen", .caption = "Identificación"},
                    {.field = "NombreBen", .caption = "Nombre del Beneficiario"}},
        // A double click opens nothing.
        .dblClick = "",
        .search = "TfrmAccidentClaimFormFurF",
        .printOne = "TfrmAccidentClaimFormIFur",
    });
}

void TfrmAccidentClaimFormFurV::afterCreate(StringList&)
{
    // A search with every box empty asks for the transfers with no criterion at all, as
    // the first opening does.
    if (SearchDialogBinding* search = searchBinding()) {
        search->emptyReloads = true;
        search->emptyLeavesNoRow = true;
    }
}

void TfrmAccidentClaimFormFurV::loadRows()
{
    dm()->getFurtrans();
}

void TfrmAccidentClaimFormFurV::acNuevoExecute(int AOperacion)
{
    StringList params;
    params.add(QStringLiteral("Operacion=%1").arg(AOperacion));
    // A new claim is also handed the focused claim's id (0 on an empty register).
    params.add(QStringLiteral("FurtranId=%1").arg(hasRow() ? number(QStringLiteral("FurtranId")) : 0));
    // The editor is this module's: the library named never leads to a file.
    openModal(QStringLiteral("TfrmAccidentClaimFormFurE"), params, QStringLiteral("Furtran"),
              QStringLiteral("TransportClaims.BPL"));
}

QUORLA_REGISTER_FORM(TfrmAccidentClaimFormFurV);
