// The topics of a chapter under the course's and the chapter's names, and the topic
// editor.
#include "admin/trainingcourses/TrainingListForm.h"
#include "admin/trainingcourses/dmTrainingCoursesUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogListSpec kTems{
    .formClass = "TfrmTrainingCoursesTems",
    .caption = "Capitulo Curso",
    .editorClass = "TfrmTrainingCoursesTema",
    .contextKeys = {"CursoId", "CapituloId"},
    .list = {.method = "getTemasCapitulo",
             .params = {ctx("CursoId"), ctx("CapituloId")},
             .target = "tbTema",
             .sides = {{"Capitulo", "tbCapitulo"}, {"Curso", "tbDatos"}}},
    .columns = {{.objectName = "tvDatosTemaId", .field = "TemaId", .caption = "Id", .align = Qt::AlignRight | Qt::AlignVCenter},
                {.objectName = "tvDatosNombreTema", .field = "NombreTema", .caption = "Nombre del Tema"},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción"},
                {.objectName = "tvDatosOrdenId", .field = "OrdenId", .caption = "Orden", .align = Qt::AlignRight | Qt::AlignVCenter}},
    .editorParams = {opLine(), ctxLine("CursoId"), ctxLine("CapituloId"), rowLine("TemaId", "TemaId", "0")},
    .keyFields = {"CursoId", "CapituloId", "TemaId"},
    .resultName = "Tema",
    .gates = {{.rule = moduleWide(), .withheld = Act::All}},
    .dataModule = makeTrainingCoursesData,
    .header = {{.caption = "Curso :", .value = [](CatalogListForm& f) { return f.str("tbDatos", "NombreCrs"); }},
               {.caption = "Capítulo :", .value = [](CatalogListForm& f) { return f.str("tbCapitulo", "NombreCap"); }}},
};

const CatalogEditorSpec kTema{
    .formClass = "TfrmTrainingCoursesTema",
    .caption = "Tema",
    .page = " Tema ",
    .dataModule = makeTrainingCoursesData,
    .keys = {"CursoId", "CapituloId", "TemaId"},
    .load = {.method = "getTemaCurso", .params = {ctx("CursoId"), ctx("CapituloId"), ctx("TemaId")}},
    .fields = {{.objectName = "dbNombreTema", .field = "NombreTema", .label = "&Nombre :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbOrdenId", .field = "OrdenId", .label = "Orden :", .kind = EditorKind::Calc, .format = "0"}},
    .newDefaults = {{"CursoId", NewDefault::Key}, {"CapituloId", NewDefault::Key}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbNombreTema", .message = "No se ha especificado el Nombre del Tema"}},
    .saveMethod = "ActualizarTema",
    .resultName = "Tema",
};

class TfrmTrainingCoursesTems : public TrainingListForm {
public:
    explicit TfrmTrainingCoursesTems(QObject* AOwner = nullptr)
        : TrainingListForm(kTems, QStringLiteral("Tema"), Dbl::Kit, AOwner)
    {
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmTrainingCoursesTems);
QUORLA_REGISTER_CATALOG_EDITOR(kTema);
