// The vaccination plan: each vaccine with the billable service that applies it, the
// age at which it is given and its dose, in the order of the plan.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/common/HealthChecks.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kVacn{
    .formClass = "TfrmHealthSettingsVacn",
    .caption = "Plan de Vacunación",
    .editorClass = "TfrmHealthSettingsVacE",
    .list = {.method = "getPlanVacunacion", .index = "OrdenId"},
    .columns = {{.objectName = "tvDatosOrdenId", .field = "OrdenId", .caption = "Orden"},
                {.objectName = "tvDatosCodigoProd", .field = "CodigoProd", .caption = "Código"},
                {.objectName = "tvDatosNombreProd", .field = "NombreProd", .caption = "Servicio / Procedimiento"},
                {.objectName = "tvDatosNombreVacuna", .field = "NombreVacuna", .caption = "Protege de"},
                {.objectName = "tvDatosGrupoVacuna", .field = "GrupoVacuna", .caption = "Grupo"},
                {.objectName = "tvDatosEdadVacuna", .field = "EdadVacuna", .caption = "Edad"},
                {.objectName = "tvDatosResolucion", .field = "Resolucion", .caption = "Dosis"},
                {.objectName = "tvDatosDosisVacuna", .field = "DosisVacuna", .caption = "Descripción Dosis"}},
    .editorParams = {opLine(), rowLine("VacunaId")},
    .keyFields = {"VacunaId"},
    .resultName = "Vacuna",
    // Without the right vaccines can still be looked at (the editor opens read only).
    .gates = {{.rule = byOption("VAC"), .withheld = ActionSet(Act::New | Act::Delete)}},
    .dblClick = CatalogListSpec::Dbl::None,
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kVacE{
    .formClass = "TfrmHealthSettingsVacE",
    .caption = "Vacuna",
    .page = "Vacuna",
    .dataModule = makeHealthSettingsData,
    .keys = {"VacunaId"},
    .load = {.method = "getVacuna", .params = {ctx("VacunaId")}},
    .fields = {{.objectName = "dbCodigoProd", .field = "CodigoProd", .label = "Servicio :", .kind = EditorKind::Lookup,
                .lookup = "BuscarProcedimiento", .lookupParams = {{"ProgPyPId", constant("0")}}, .nameField = "NombreProd"},
               {.objectName = "dbNombreVacuna", .field = "NombreVacuna", .label = "Protege de :"},
               {.objectName = "dbGrupoVacuna", .field = "GrupoVacuna", .label = "Grupo :"},
               {.objectName = "dbEdadVacuna", .field = "EdadVacuna", .label = "Edad :"},
               {.objectName = "dbResolucion", .field = "Resolucion", .label = "Dosis :"},
               {.objectName = "dbDosisVacuna", .field = "DosisVacuna", .label = "Descripción Dosis :"},
               {.objectName = "dbOrdenId", .field = "OrdenId", .label = "Orden :", .kind = EditorKind::Calc, .format = "0"},
               // The note under the order box says what the order is for.
               {.objectName = "lbOrdenPAI", .kind = EditorKind::Display,
                .text = "(Orden en que se muestra en el PAI de vacunación)"}},
    .required = {{.objectName = "dbCodigoProd", .message = "No se ha especificado el código del servicio / procedimiento para la Vacuna"},
                 {.objectName = "dbNombreVacuna", .message = "No se ha especificado un Nombre para la Vacuna"},
                 {.objectName = "dbEdadVacuna", .message = "No se ha especificado la edad en la cual aplica la Vacuna"}},
    .checks = {productCheck("dbCodigoProd", {.notFound = "El código de Servicio especificado no fue encontrado",
                                             .blocked = "El servicio / producto especificado se encuentra bloqueado"})},
    .saveMethod = "ActualizarVacuna",
    .resultName = "Vacuna",
    // The list lets a refused user open a vaccine; the editor then saves nothing.
    .gate = byOption("VAC"),
    .extraChecks =
        [](CatalogEditorForm& f) {
            if (f.FOperacion() != rcDel)
                requireWholeNumber(f, QStringLiteral("dbOrdenId"), QStringLiteral("El Orden debe ser un número entero"));
        },
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kVacn);
QUORLA_REGISTER_CATALOG_EDITOR(kVacE);
