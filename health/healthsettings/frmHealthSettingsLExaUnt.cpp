// Exam lists: the list, whose "Detalle de Servicios" opens the services of the focused
// list, and the exam-list editor.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/healthsettings/dmHealthSettingsUnt.h"

namespace {

const CatalogListSpec kLExa{
    .formClass = "TfrmHealthSettingsLExa",
    .caption = "Listas de Exámenes",
    .editorClass = "TfrmHealthSettingsTExE",
    .list = {"getTiposExamenes", {}, "tbDatos", {}, "TipoExamen"},
    .columns = {{"tvDatosNombreTipoEx", "NombreTipoEx", " Nombre de la Lista"}, {"tvDatosOrdenId", "OrdenId", "Orden"}},
    .editorParams = {opLine(), rowLine("TipoExamen")},
    .keyFields = {"TipoExamen"},
    .resultName = "Param",
    .gates = {{byOption("EXA"), ActionSet(Act::New | Act::Delete)}},
    // Enter opens the services of the list; Ctrl+Enter and a double click edit it.
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    // Opened under the program this list's right is asked on, so "RUN" is checked there.
    .details = {{.name = "acDetalle",
                 .caption = "Detalle de Servicios",
                 .formClass = "TfrmHealthSettingsExam",
                 .params = {rowLine("TipoExamen"), rowLine("NombreTipoEx"), rowLine("OrdenId")},
                 .sameForm = true,
                 .libraryFromRule = byOption("EXA")}},
    .dataModule = makeHealthSettingsData,
};

const CatalogEditorSpec kTExE{
    .formClass = "TfrmHealthSettingsTExE",
    .caption = "Lista de Exámenes",
    .page = " Lista de Exámenes ",
    .dataModule = makeHealthSettingsData,
    .keys = {"TipoExamen"},
    .load = {"getTipoExamen", {"TipoExamen"}},
    .fields = {{"dbNombreTipoEx", "NombreTipoEx", "Nombre :", EditorKind::Text},
               {.objectName = "dbOrdenId", .field = "OrdenId", .label = "Orden :", .kind = EditorKind::Spin}},
    .required = {{"dbNombreTipoEx", "No se ha especificado el Nombre del Tipo de Exámen"}},
    .saveMethod = "ActualizarTipoExamen",
    .resultName = "Param",
    // The list opens the editor for a row even without the right; it then saves nothing.
    .gate = byOption("EXA"),
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kLExa);
QUORLA_REGISTER_CATALOG_EDITOR(kTExE);
