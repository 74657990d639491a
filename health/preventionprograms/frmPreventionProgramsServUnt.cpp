// The services of one programme ("Servicios x Programa") and the age ranges of one
// service ("Edades x Servicios x Programa"), both stacked in the tab of the programme
// list; with "Alcance=R" their captions name the care route.
#include "framework/formfoundation/ClientValidUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "health/preventionprograms/PreventionProgramsTables.h"
#include "health/preventionprograms/dmPreventionProgramsUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

namespace {

QString headerValue(CatalogListForm& AList, const char* AField)
{
    return AList.str(QStringLiteral("tbPrograma"), QString::fromLatin1(AField));
}

const CatalogListSpec kServ{
    .formClass = "TfrmPreventionProgramsServ",
    .caption = "Servicios x Programa",
    .editorClass = "TfrmPreventionProgramsSvrE",
    .contextKeys = {"ProgPyPId"},
    .contextStrings = {"Alcance"},
    .list = {.method = "getServiciosProgPyP", .params = {ctx("ProgPyPId")}, .target = "tbDetalle",
             .sides = {{"Programa", "tbPrograma"}}},
    .columns = {{.field = "RegistroId", .caption = "Id"},
                {.field = "CodigoProd", .caption = "Servicio"},
                {.field = "NombreProd", .caption = "Descripción del Servicio"},
                {.field = "Etapa", .caption = "Etapa"},
                {.field = "Descripcion", .caption = "Descripción"},
                {.field = "NombreFrm", .caption = "Formulario de Atención"},
                {.field = "TipoConsId", .caption = "Tipo Consulta",
                 .valueMap = {{"1", "Consulta primera vez"}, {"2", "Consulta de Control"}, {"3", "Lectura de Resultados"}}}},
    .editorParams = {opLine(), ctxLine("ProgPyPId"), rowLine("RegistroId", "RegistroId", "")},
    .keyFields = {"RegistroId"},
    .resultName = "Servicio",
    .gates = {{.rule = fixedRule(kPreventionProgramsProgram, "MOD"), .withheld = ActionSet(Act::All, {"acEdades"})}},
    .barTitle = "Servicio",
    .excelName = "ServiciosXPrograma",
    // An empty list opens the ranges of service 0.
    .details = {{.name = "acEdades",
                 .caption = "Edades",
                 .formClass = "TfrmPreventionProgramsSEdv",
                 .params = {ctxLine("ProgPyPId"), rowLine("RegistroId", "RegistroId", ""), ctxLine("Alcance")},
                 .library = kPreventionProgramsLibrary,
                 .sameForm = true,
                 .withFinish = false,
                 .needsRow = false,
                 .shortcut = QKeySequence(),
                 .image = "edit"}},
    .afterLoad =
        [](CatalogListForm& f) {
            if (f.ctxStr(QStringLiteral("Alcance")) != kAlcanceRuta)
                return;
            f.setCaption(QStringLiteral("Servicios x  Ruta Integral (RIAS)"));
            renameHeaderCaption(f, QStringLiteral("Programa :"), QStringLiteral("Ruta Int.:"));
        },
    .dataModule = makePreventionProgramsData,
    .header = {{.caption = "Programa :", .value = [](CatalogListForm& f) { return headerValue(f, "CodigoPyP"); }},
               {.caption = "Descripción :", .value = [](CatalogListForm& f) { return headerValue(f, "NombrePyP"); }}},
};

const CatalogListSpec kSEdv{
    .formClass = "TfrmPreventionProgramsSEdv",
    .caption = "Edades x Servicios x Programa",
    .editorClass = "TfrmPreventionProgramsSEdE",
    .contextKeys = {"ProgPyPId", "RegistroId"},
    .contextStrings = {"Alcance"},
    .list = {.method = "getServiciosProgPyPEdad", .params = {ctx("ProgPyPId"), ctx("RegistroId")}, .target = "tbDetalle",
             .sides = {{"Programa", "tbPrograma"}}},
    .columns = {{.field = "EdadIni", .caption = "Edad Inicial ", .align = Qt::AlignCenter},
                {.field = "EdadFin", .caption = "Edad Final", .align = Qt::AlignCenter},
                {.field = "TipoEdad", .caption = "Tipo de Edad", .valueMap = {{"A", "Años"}, {"M", "Meses"}, {"D", "Días"}},
                 .align = Qt::AlignCenter}},
    // A new range names the focused one too (0 on an empty list).
    .editorParams = {opLine(), ctxLine("ProgPyPId"), ctxLine("RegistroId"), rowLine("ItemId", "ItemId", "")},
    .keyFields = {"ItemId"},
    .resultName = "ServicioEdad",
    .gates = {{.rule = fixedRule(kPreventionProgramsProgram, "MOD"), .withheld = ActionSet(Act::All)}},
    .barTitle = "Servicio",
    .excelName = "Edades x Servicios x Programa",
    .afterLoad =
        [](CatalogListForm& f) {
            if (f.ctxStr(QStringLiteral("Alcance")) != kAlcanceRuta)
                return;
            f.setCaption(QStringLiteral("Edades x Servicios x Ruta Integral"));
            renameHeaderCaption(f, QStringLiteral("Programa :"), QStringLiteral("Ruta Int.:"));
        },
    .dataModule = makePreventionProgramsData,
    .header = {{.caption = "Programa :", .value = [](CatalogListForm& f) { return headerValue(f, "CodigoPyP"); }},
               {.caption = "Descripción :", .value = [](CatalogListForm& f) { return headerValue(f, "NombrePyP"); }},
               {.caption = "Servicio :", .value = [](CatalogListForm& f) { return headerValue(f, "CodigoProd"); }},
               {.caption = "Descripción :", .value = [](CatalogListForm& f) { return headerValue(f, "NombreProd"); }}},
};

const CatalogEditorSpec kSEdE{
    .formClass = "TfrmPreventionProgramsSEdE",
    .caption = "Edades Servicio",
    .page = " Edades Servicio ",
    .dataModule = makePreventionProgramsData,
    .keys = {"ItemId", "ProgPyPId", "RegistroId"},
    .load = {.method = "getServicioProgPyPEdad", .params = {ctx("ProgPyPId"), ctx("RegistroId"), ctx("ItemId")}},
    .fields = {{.objectName = "dbEdadIni", .field = "EdadIni", .label = "Edad Inicial :", .kind = EditorKind::Calc, .format = "0"},
               {.objectName = "dbEdadFin", .field = "EdadFin", .label = "Edad Final :", .kind = EditorKind::Calc, .format = "0"},
               {.objectName = "dbTipoEdad", .field = "TipoEdad", .label = "Tipo de Edad :", .kind = EditorKind::ImageCombo,
                .items = {{"A", "Años"}, {"M", "Meses"}, {"D", "Días"}}}},
    .newDefaults = {{"ItemId", NewDefault::Key}, {"ProgPyPId", NewDefault::Key}, {"RegistroId", NewDefault::Key}, {"TipoEdad", "A"}},
    .del = CatalogEditorSpec::Delete::ControlsDisabled,
    // A range may start at birth (0); only an empty start is missing. An end of 0 is.
    .required = {{.objectName = "dbEdadIni", .message = "No se ha especificado la Edad Inicial", .zeroIsEmpty = false},
                 {.objectName = "dbEdadFin", .message = "No se ha especificado la Edad Final"}},
    .saveMethod = "ActualizarServicioPyPEdad",
    .resultName = "ServicioEdad",
    // An age below nothing is no age: refused like an empty one, the start first. An age is
    // counted in whole years, months or days: one typed with decimals is refused as typed,
    // never stored as a fraction the box shows rounded. A stored range is deleted as it stands.
    .extraChecks =
        [](CatalogEditorForm& f) {
            if (f.FOperacion() == rcDel)
                return;
            const struct {
                const char* field;
                const char* missing;
                const char* whole;
            } edades[] = {
                {"EdadIni", "No se ha especificado la Edad Inicial", "La Edad Inicial debe ser un número entero"},
                {"EdadFin", "No se ha especificado la Edad Final", "La Edad Final debe ser un número entero"}};
            for (const auto& e : edades) {
                QWidget* box = f.control(QStringLiteral("db") + QString::fromLatin1(e.field));
                const TField* edad = f.tbRegistro()->FindField(QString::fromLatin1(e.field));
                if (edad && !edad->IsNull() && edad->AsFloat() < 0)
                    RaiseException(box, QString::fromUtf8(e.missing));
                VerificarEntero(qobject_cast<CalcEdit*>(box), QString::fromUtf8(e.whole));
            }
        },
};

} // namespace

QUORLA_REGISTER_CATALOG_LIST(kServ);
QUORLA_REGISTER_CATALOG_LIST(kSEdv);
QUORLA_REGISTER_CATALOG_EDITOR(kSEdE);
