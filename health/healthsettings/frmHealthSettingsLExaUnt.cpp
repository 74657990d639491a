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
    .list = {.method = "getTiposExamenes", .index = "TipoExamen"},
    .columns = {{.objectName = "tvDatosNombreTipoEx", .field = "NombreTipoEx", .caption = " Nombre de la Lista"}, {.objectName = "tvDatosOrdenId", .field = "OrdenId", .caption = "Orden"}},
    .editorParams = {opLine(), rowLine("TipoExamen")},
    .keyFields = {"TipoExamen"},
    .resultName = "Param",
    .gates = {{.rule = byOption("EXA"), .withheld = ActionSet(Act::New | Act::Delete)}},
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
    .load = {.method = "getTipoExamen", .params = {ctx("TipoExamen")}},
    .fields = {{.objectName = "dbNombreTipoEx", .field = "NombreTipoEx", .label = "Nombre :", .kind = EditorKind::Text},
               {.objectName = "dbOrdenId", .field = "OrdenId", .label = "Orden :", .kind = EditorKind::Spin}},
    .required = {{.objectName = "dbNombreTipoEx", .message = "No se ha especificado el Nombre del Tipo de Exámen"}},
    .saveMethod = "ActualizarTipoExamen",
    .resultName = "Param",
    // The list opens the editor for a row even without the right; it then saves nothing.
    .gate = byOption("EXA"),
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kLExa);
QUORLA_REGISTER_CATALOG_EDITOR(kTExE);
