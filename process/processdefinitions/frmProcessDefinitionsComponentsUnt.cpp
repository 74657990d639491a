// The lists of a process version's forms, charts, reports and server routines, and the
// header dialog of each: one table per list and per dialog. Each list reads the
// process's header with its rows and takes its code into the caption.
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "process/processdefinitions/dmProcessDefinitionsUnt.h"
#include "process/processdefinitions/frmProcessDefinitionsInfmUnt.h"

namespace {

// What a component kind's list and header dialog are made of.
struct ComponentKind {
    const char* listClass;
    const char* listCaption;
    const char* captionPrefix;   // before the process's code once loaded; nullptr keeps the caption
    const char* listMethod;
    const char* listDataSet;
    const char* key;
    const char* codeField;
    const char* codeCaption;
    const char* nameField;
    const char* nameCaption;
    const char* keyCaption;
    const char* editorClass;
    const char* resultName;
    const char* excelName;
    bool pick;
};

CatalogListSpec componentList(const ComponentKind& k, SpecList<DetailAction> ADetails,
                              std::function<QString(CatalogListForm&)> APickResult = {})
{
    const QString key = QString::fromLatin1(k.key);
    const QString prefix = k.captionPrefix ? QString::fromUtf8(k.captionPrefix) : QString();
    return {
        .formClass = QString::fromLatin1(k.listClass),
        .caption = QString::fromUtf8(k.listCaption),
        .editorClass = QString::fromLatin1(k.editorClass),
        .contextKeys = {"ProcesoId", "VersionId"},
        .list = {.method = QString::fromLatin1(k.listMethod), .params = {ctx("ProcesoId"), ctx("VersionId")},
                 .target = QString::fromLatin1(k.listDataSet), .sides = {{"Proceso", "tbProceso"}}},
        .columns = {{.objectName = "tvDatos" + key, .field = key, .caption = QString::fromUtf8(k.keyCaption), .width = 60,
                     .align = Qt::AlignRight | Qt::AlignVCenter},
                    {.objectName = QStringLiteral("tvDatos") + QString::fromLatin1(k.codeField),
                     .field = QString::fromLatin1(k.codeField), .caption = QString::fromUtf8(k.codeCaption), .width = 140},
                    {.objectName = QStringLiteral("tvDatos") + QString::fromLatin1(k.nameField),
                     .field = QString::fromLatin1(k.nameField), .caption = QString::fromUtf8(k.nameCaption), .width = 260},
                    {.objectName = "tvDatosDescripcion", .field = "Descripcion", .caption = "Descripción", .width = 320}},
        .editorParams = {opLine(), ctxLine("ProcesoId"), ctxLine("VersionId"), rowLine(key, key, "0")},
        .keyFields = {key},
        .resultName = QString::fromLatin1(k.resultName),
        .excelName = QString::fromLatin1(k.excelName),
        .pick = {.supported = k.pick, .resultField = key, .result = std::move(APickResult)},
        .details = std::move(ADetails),
        .afterLoad = prefix.isEmpty() ? std::function<void(CatalogListForm&)>()
                                      : [prefix](CatalogListForm& f) {
                                            f.setCaption(prefix + f.str(QStringLiteral("tbProceso"), QStringLiteral("CodigoProc")));
                                        },
        .dataModule = makeProcessDefinitionsData,
    };
}

// The extra action of a list: a designer of the focused component, stacked on the tab.
DetailAction designerOf(const char* ACaption, const char* AImage, const char* AFormClass, const char* AKey, bool AFinish)
{
    return {.name = QString::fromLatin1(AImage) == QLatin1String("code") ? QStringLiteral("acCodigo") : QStringLiteral("acDiseno"),
            .caption = QString::fromUtf8(ACaption), .formClass = QString::fromLatin1(AFormClass),
            .params = {ctxLine("ProcesoId"), ctxLine("VersionId"), rowLine(QString::fromLatin1(AKey), QString::fromLatin1(AKey), "0")},
            .sameForm = true, .withFinish = AFinish, .shortcut = QKeySequence(), .image = QString::fromLatin1(AImage)};
}

// The header dialog of a component kind.
CatalogEditorSpec componentEditor(const char* AClass, const char* ACaption, const char* APage, const char* AKey,
                                  const char* AReadMethod, const char* ARecord, const char* ACodeField,
                                  const char* ANameField, const char* ASaveMethod, const char* AResult,
                                  const char* ANoCode, const char* ANoName)
{
    const QString code = QStringLiteral("db") + QString::fromLatin1(ACodeField);
    const QString name = QStringLiteral("db") + QString::fromLatin1(ANameField);
    return {
        .formClass = QString::fromLatin1(AClass),
        .caption = QString::fromUtf8(ACaption),
        .page = QString::fromUtf8(APage),
        .dataModule = makeProcessDefinitionsData,
        .keys = {"ProcesoId", "VersionId", EditorKey(QString::fromLatin1(AKey))},
        .load = {.method = QString::fromLatin1(AReadMethod),
                 .params = {ctx("ProcesoId"), ctx("VersionId"), ctx(QString::fromLatin1(AKey))},
                 .target = QString::fromLatin1(ARecord)},
        .fields = {{.objectName = code, .field = QString::fromLatin1(ACodeField), .label = "Codigo :", .kind = EditorKind::Upper},
                   {.objectName = name, .field = QString::fromLatin1(ANameField), .label = "Nombre :"},
                   {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo}},
        .newDefaults = {{"ProcesoId", NewDefault::Key}, {"VersionId", NewDefault::Key}},
        .insertNew = true,
        .del = CatalogEditorSpec::Delete::ControlsDisabled,
        .required = {{.objectName = code, .message = QString::fromUtf8(ANoCode)},
                     {.objectName = name, .message = QString::fromUtf8(ANoName)}},
        .saveMethod = QString::fromLatin1(ASaveMethod),
        .resultName = QString::fromLatin1(AResult),
    };
}

// ---------------------------------------------------------------- forms

const CatalogListSpec kForm = componentList(
    {"TfrmProcessDefinitionsForm", "Formularios", "Formularios ", "getFormulariosProceso", "tbFormulario", "FormaId",
     "CodigoFrm", "Codigo Formulario", "NombreFrm", "Nombre del Formulario", "Id", "TfrmProcessDefinitionsFrmE",
     "Formulario", "Formularios", true},
    {designerOf("Diseño", "diagram", "TfrmProcessDefinitionsFrmD", "FormaId", true)});
QUORLA_REGISTER_CATALOG_LIST(kForm);

const CatalogEditorSpec kFrmE = componentEditor(
    "TfrmProcessDefinitionsFrmE", "Formulario", " Configuración del Formulario", "FormaId", "getFormularioProceso",
    "tbFormulario", "CodigoFrm", "NombreFrm", "ActualizarFormularioProceso", "Formulario",
    "No se ha especificado código para el Formulario", "No se ha especificado nombre del Formulario");
QUORLA_REGISTER_CATALOG_EDITOR(kFrmE);

// ---------------------------------------------------------------- charts

// The chart designer is no class of this module yet: "Diseño" reports it missing.
const CatalogListSpec kGraf = componentList(
    {"TfrmProcessDefinitionsGraf", "Gráficas", "Graficas ", "getGraficasProceso", "tbGraficas", "GraficaId",
     "CodigoGrf", "Codigo Gráfica", "NombreGrf", "Nombre de la Gráfica", "Id", "TfrmProcessDefinitionsGrfE", "Grafica",
     "Graficas", false},
    {designerOf("Diseño", "diagram", "TfrmProcessDefinitionsGrfD", "GraficaId", true)});
QUORLA_REGISTER_CATALOG_LIST(kGraf);

const CatalogEditorSpec kGrfE = componentEditor(
    "TfrmProcessDefinitionsGrfE", "Gráfica", " Gráfica ", "GraficaId", "getGraficaProceso", "tbGrafica", "CodigoGrf",
    "NombreGrf", "ActualizarGraficaProceso", "Grafica", "No se ha especificado código para la Gráfica",
    "No se ha especificado nombre de la Gráfica");
QUORLA_REGISTER_CATALOG_EDITOR(kGrfE);

// ---------------------------------------------------------------- reports

} // namespace

// Its "Diseño" runs the report designer in the list window (TfrmProcessDefinitionsInfm).
const CatalogListSpec& processReportsListSpec()
{
    static const CatalogListSpec spec = componentList(
        {"TfrmProcessDefinitionsInfm", "Informes", "Informes ", "getInformesProceso", "tbInformes", "InformeId",
         "CodigoInf", "Codigo Informe", "NombreInf", "Nombre del Informe", "ID", "TfrmProcessDefinitionsInfE", "Informe",
         "Informes", true},
        {});
    return spec;
}

namespace {

const CatalogEditorSpec kInfE = componentEditor(
    "TfrmProcessDefinitionsInfE", "Informe", " Informe  ", "InformeId", "getInformeProceso", "tbInforme", "CodigoInf",
    "NombreInf", "ActualizarInformeProceso", "Informe", "No se ha especificado código para el informe",
    "No se ha especificado nombre del informe");
QUORLA_REGISTER_CATALOG_EDITOR(kInfE);

// ---------------------------------------------------------------- server routines

// The pick returns ServerId when the rows carry it, else the routine's key.
QString rutinaPick(CatalogListForm& f)
{
    TClientDataSet* rows = f.tbDatos();
    if (!rows->Active() || rows->IsEmpty())
        return QString();
    TField* field = rows->FindField(QStringLiteral("ServerId"));
    return (field ? field : rows->FieldByName(QStringLiteral("RutinaId")))->AsString();
}

const CatalogListSpec kVSvr = componentList(
    {"TfrmProcessDefinitionsVSvr", "Rutinas Servidor", nullptr, "getRutinasServidor", "tbObjetos", "RutinaId",
     "CodigoRtn", "Codigo Rutina", "NombreRtn", "Nombre de la Función", "Id", "TfrmProcessDefinitionsSvrE", "Rutina",
     "Rutinas_Servidor", true},
    {designerOf("Código", "code", "TfrmProcessDefinitionsServ", "RutinaId", false)}, rutinaPick);
QUORLA_REGISTER_CATALOG_LIST(kVSvr);

const CatalogEditorSpec kSvrE = componentEditor(
    "TfrmProcessDefinitionsSvrE", "Función", " Configuración de la Función", "RutinaId", "getRutinaServer", "tbObjeto",
    "CodigoRtn", "NombreRtn", "ActualizarRutinaServidor", "Rutina", "No se ha especificado código para la Funcion",
    "No se ha especificado nombre de la Funcion");
QUORLA_REGISTER_CATALOG_EDITOR(kSvrE);

} // namespace
