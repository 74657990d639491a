// The chapters of a course under the course's name, the chapter editor, and the
// topics of a chapter opened in the same tab.
#include "admin/trainingcourses/TrainingListForm.h"
#include "admin/trainingcourses/dmTrainingCoursesUnt.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

namespace {

const CatalogListSpec kCaps{
    .formClass = "TfrmTrainingCoursesCaps",
    .caption = "Curso",
    .editorClass = "TfrmTrainingCoursesCapt",
    .contextKeys = {"CursoId"},
    .list = {.method = "getCapitulosCurso", .params = {ctx("CursoId")}, .target = "tbCapitulo", .sides = {{"Curso", "tbDatos"}}},
    .columns = {{.objectName = "tvDatosCapituloId", .field = "CapituloId", .caption = "Id", .align = Qt::AlignRight | Qt::AlignVCenter},
                {.objectName = "tvDatosNombreCap", .field = "NombreCap", .caption = "Capítulo"},
                {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción"},
                {.objectName = "tvDatosOrdenId", .field = "OrdenId", .caption = "Orden", .align = Qt::AlignRight | Qt::AlignVCenter}},
    .editorParams = {opLine(), ctxLine("CursoId"), rowLine("CapituloId", "CapituloId", "0")},
    .keyFields = {"CursoId", "CapituloId"},
    .resultName = "Capitulo",
    .gates = {{.rule = moduleWide(), .withheld = Act::All}},
    .editKey = QKeySequence(Qt::CTRL | Qt::Key_Return),
    .details = {{.name = "acTemas", .caption = "Temas", .formClass = "TfrmTrainingCoursesTems",
                 .params = {ctxLine("CursoId"), rowLine("CapituloId", "CapituloId", "0")}, .sameForm = true,
                 .withFinish = false}},
    .dataModule = makeTrainingCoursesData,
    .header = {{.caption = "Curso :", .value = [](CatalogListForm& f) { return f.str("tbDatos", "NombreCrs"); }}},
};

const CatalogEditorSpec kCapt{
    .formClass = "TfrmTrainingCoursesCapt",
    .caption = "Capítulo",
    .page = " Capítulo ",
    .dataModule = makeTrainingCoursesData,
    .keys = {"CursoId", "CapituloId"},
    .load = {.method = "getCapituloCurso", .params = {ctx("CursoId"), ctx("CapituloId")}},
    .fields = {{.objectName = "dbNombreCap", .field = "NombreCap", .label = "&Nombre :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "&Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbOrdenId", .field = "OrdenId", .label = "Orden :", .kind = EditorKind::Calc, .format = "0"}},
    .newDefaults = {{"CursoId", NewDefault::Key}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    .required = {{.objectName = "dbNombreCap", .message = "No se ha especificado el Nombre del capítulo"}},
    .saveMethod = "ActualizarCapitulo",
    .resultName = "Capitulo",
};

class TfrmTrainingCoursesCaps : public TrainingListForm {
public:
    explicit TfrmTrainingCoursesCaps(QObject* AOwner = nullptr)
        : TrainingListForm(kCaps, QStringLiteral("Capítulo"), Dbl::Detail, AOwner)
    {
    }
};

} // namespace

QUORLA_REGISTER_FORM(TfrmTrainingCoursesCaps);
QUORLA_REGISTER_CATALOG_EDITOR(kCapt);
