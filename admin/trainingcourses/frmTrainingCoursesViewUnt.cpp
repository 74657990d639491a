// The courses: the list ordered by its order number, the course editor, and the
// chapters of a course opened in the same tab.
#include "admin/trainingcourses/TrainingListForm.h"
#include "admin/trainingcourses/dmTrainingCoursesUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogListSpec kView{
    .formClass = "TfrmTrainingCoursesView",
    .caption = "Cursos",
    .editorClass = "TfrmTrainingCoursesEdit",
    .list = {.method = "getPlanCursos", .index = "OrdenId"},
    .columns = {{.objectName = "tvDatosCursoId", .field = "CursoId", .caption = "Id", .align = Qt::AlignRight | Qt::AlignVCenter},
                {.objectName = "tvDatosNombreCrs", .field = "NombreCrs", .caption = "Nombre del Curso"},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción"},
                {.objectName = "tvDatosOrdenId", .field = "OrdenId", .caption = "Orden", .align = Qt::AlignRight | Qt::AlignVCenter}},
    .editorParams = {opLine(), rowLine("CursoId", "CursoId", "0")},
    .keyFields = {"CursoId"},
    .resultName = "Curso",
    // Editing stays with every user; creating and deleting need "MOD".
    .gates = {{.rule = moduleWide(), .withheld = Act::New | Act::Delete}},
    .dblClick = CatalogListSpec::Dbl::Detail,
    // Enter opens the chapters; editing is Ctrl+Enter.
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .excelName = "Cursos",
    .details = {{.name = "acCapitulos", .caption = "Capítulos", .formClass = "TfrmTrainingCoursesCaps",
                 .params = {rowLine("CursoId", "CursoId", "0")}, .sameForm = true, .withFinish = false, .needsRow = false}},
    .dataModule = makeTrainingCoursesData,
};

const CatalogEditorSpec kEdit{
    .formClass = "TfrmTrainingCoursesEdit",
    .caption = "Curso",
    .page = " Curso ",
    .dataModule = makeTrainingCoursesData,
    .keys = {"CursoId"},
    .load = {.method = "getCursoEdit", .params = {ctx("CursoId")}},
    .fields = {{.objectName = "dbNombreCrs", .field = "NombreCrs", .label = "&Nombre :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbOrdenId", .field = "OrdenId", .label = "Orden :", .kind = EditorKind::Calc, .format = "0"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbNombreCrs", .message = "No se ha especificado el Nombre del Curso"}},
    .saveMethod = "ActualizarCurso",
    .resultName = "Curso",
};

class TfrmTrainingCoursesView : public TrainingListForm {
public:
    explicit TfrmTrainingCoursesView(QObject* AOwner = nullptr)
        : TrainingListForm(kView, QStringLiteral("Proyectos"), Dbl::Kit, AOwner)
    {
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmTrainingCoursesView);
QUORLA_REGISTER_CATALOG_EDITOR(kEdit);
