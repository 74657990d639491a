// The properties dialogs of a process diagram's elements: an activity, a start event, a
// subprocess, any other block, a connector. Each edits a copy of the element's row of
// "Objetos" (a connector's of "Relaciones"), passed by the designer as the object
// "Objeto" ("Relacion"), and hands it back on "&Aceptar" only; "Cancelar" leaves the row
// as it was. The executor's code is checked against the server as it is left; the
// activity and start dialogs list the version's forms.
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/CatalogEditorForm.h"
#include "framework/processlookup/FindProcUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"
#include "process/processdefinitions/dmProcessDefinitionsUnt.h"

#include <QLayout>
#include <QPushButton>

namespace {

// What a member of the family edits.
enum Part : unsigned {
    kSubproceso = 1,   // the called process first
    kTiempo = 2,       // standard time
    kEjecutor = 4,     // executor type, user, profile
    kFormulario = 8,   // the version's form
    kEventos = 16,     // the "Eventos" tab shown (empty)
};

struct PropsKind {
    const char* formClass;
    const char* caption;
    const char* page;
    unsigned parts;
    const char* noun;        // the required messages: "de la Actividad", "del Subproceso", "del Objeto"
    bool orderRequired;
};

FieldSpec text(const char* AField, const char* ALabel, EditorKind AKind = EditorKind::Text, const char* ASheet = "")
{
    return {.objectName = QStringLiteral("db") + QString::fromLatin1(AField), .field = QString::fromLatin1(AField),
            .label = QString::fromUtf8(ALabel), .kind = AKind, .sheet = QString::fromLatin1(ASheet)};
}

FieldSpec spin(const char* AField, const char* ALabel, const char* AUnit, bool ABeside)
{
    FieldSpec f = text(AField, ALabel, EditorKind::Spin);
    f.unit = QString::fromLatin1(AUnit);
    f.beside = ABeside;
    return f;
}

FieldSpec lookupField(const char* AField, const char* ALabel, const char* ABinding, const char* AName, const char* ASheet)
{
    FieldSpec f = text(AField, ALabel, EditorKind::Lookup, ASheet);
    f.lookup = QString::fromLatin1(ABinding);
    f.nameField = QString::fromLatin1(AName);
    f.upperCase = true;
    return f;
}

// A code check: the id is 0 before anything (also for an emptied code), then the reply's.
CodeCheck codeCheck(const char* ACombo, const char* AClass, const char* AMethod, const char* AParam, const char* AIdField,
                    const char* AReplyId, const char* ANameField, const char* AMessage)
{
    return {.objectName = QString::fromLatin1(ACombo), .cls = QString::fromLatin1(AClass), .method = QString::fromLatin1(AMethod),
            .params = {{.src = CodeCheckParam::Text, .name = QString::fromLatin1(AParam)}},
            .preClear = {QString::fromLatin1(AIdField)}, .clearWhenEmpty = true, .clearToZero = true,
            .refusals = {{.kind = CodeRefusal::NoRow, .message = QString::fromUtf8(AMessage)}},
            .assign = {{QString::fromLatin1(ANameField), QString::fromLatin1(ANameField)},
                       {QString::fromLatin1(AIdField), QString::fromLatin1(AReplyId)}}};
}

CatalogEditorSpec objectProps(const PropsKind& k)
{
    QList<FieldSpec> fields;
    QList<SheetSpec> sheets;
    QList<CodeCheck> checks;
    QList<Required> required;
    const QString noun = QString::fromUtf8(k.noun);
    if (k.parts & kSubproceso) {
        fields << lookupField("CodigoProc", "Sub Proceso :", "BuscarProceso", "NombreProc", "");
        checks << codeCheck("dbCodigoProc", "TProceso", "getProcesoXCod", "CodigoProc", "ProcesoDetId", "ProcesoId", "NombreProc",
                            "El código de Proceso especificado no es un proceso válido");
        required << Required{.objectName = "dbCodigoProc", .message = "No se ha especificado el Subproceso"};
    }
    fields << text("NombreObjt", "&Nombre Largo :") << text("Descripcion", "Descripcion :", EditorKind::Memo)
           << text("NombreCorto", "&Nombre Corto :");
    FieldSpec orden = text("OrdenId", "Orden de Visualización :", EditorKind::Calc);
    orden.format = QStringLiteral("0");
    fields << orden;
    if (k.parts & kTiempo)
        fields << spin("TiempoDia", "&Tiempo Standard :", "Dia(s)", false) << spin("TiempoHor", "", "Hora(s)", true)
               << spin("TiempoMin", "", "Minuto(s)", true);
    if (k.parts & kEjecutor) {
        FieldSpec tipo = text("TipoEjeId", "&Tipo Ejecutor :", EditorKind::ImageCombo);
        tipo.items = {{"U", "Usuario"}, {"P", "Perfil"}, {"R", "Regla"}};
        fields << tipo << lookupField("CodigoUsr", "Usuario :", "BuscarUsuario", "NombreUsr", "tsUsuario")
               << lookupField("CodigoPrf", "Perfil :", "BuscarPerfil", "NombrePrf", "tsPerfil");
        sheets << SheetSpec{.objectName = "tsUsuario", .caption = "Usuario", .parent = "tsCaptura", .pageControl = "pcEjecutor"}
               << SheetSpec{.objectName = "tsPerfil", .caption = "Perfil", .parent = "tsCaptura", .pageControl = "pcEjecutor"}
               << SheetSpec{.objectName = "tsRegla", .caption = "Regla", .parent = "tsCaptura", .pageControl = "pcEjecutor"};
        checks << codeCheck("dbCodigoUsr", "TProceso", "getUsuarioProcesoXCod", "CodigoUsr", "EjecutaId", "UsuarioId",
                            "NombreUsr", "El código de usuario especificado no es un usuario válido")
               << codeCheck("dbCodigoPrf", "TConsole", "getPerfilXCod", "CodigoPrf", "PerfilId", "PerfilId", "NombrePrf",
                            "El código del perfil especificado no es un perfil válido");
    }
    if (k.parts & kFormulario) {
        FieldSpec forma = text("FormaId", "Formulario :", EditorKind::ImageCombo);
        forma.source = {.dataset = "tbFormularios", .descFields = {"NombreFrm"}, .valueField = "FormaId"};
        fields << forma;
    }
    if (k.parts & (kEventos | kEjecutor))
        sheets << SheetSpec{.objectName = "tsEventos", .caption = "Eventos"};
    required << Required{.objectName = "dbNombreObjt", .message = "No se ha especificado el Nombre " + noun}
             << Required{.objectName = "dbNombreCorto", .message = "No se ha especificado el Nombre Corto " + noun};
    if (k.orderRequired)
        required << Required{.objectName = "dbOrdenId", .message = "No se ha especificado el Orden " + noun};
    return {
        .formClass = QString::fromLatin1(k.formClass),
        .caption = QString::fromUtf8(k.caption),
        .page = QString::fromUtf8(k.page),
        .dataModule = makeProcessDefinitionsData,
        .keys = {"ProcesoId", "VersionId", "ObjetoId"},
        .load = {.target = "tbObjeto"},
        .fields = fields,
        .sheets = sheets,
        .required = required,
        .checks = checks,
        .line = LineEditorSpec{.rowName = "Objeto"},
    };
}

const PropsKind kActv{"TfrmProcessDefinitionsActv", "Actividad", " Actividad ", kTiempo | kEjecutor | kFormulario,
                      "de la Actividad", true};
const PropsKind kInic{"TfrmProcessDefinitionsInic", "Actividad", " Actividad ", kFormulario, "de la Actividad", true};
const PropsKind kSubp{"TfrmProcessDefinitionsSubp", "Propiedades", "Propiedades", kSubproceso | kTiempo | kEjecutor | kEventos,
                      "del Subproceso", true};
const PropsKind kObjt{"TfrmProcessDefinitionsObjt", "Propiedades", "Propiedades", 0, "del Objeto", false};

// The dialogs with behaviour of their own: the form list, the executor's page, the
// tab "Eventos".
class TfrmProcessDefinitionsObjProps : public CatalogEditorForm {
public:
    TfrmProcessDefinitionsObjProps(const PropsKind& AKind, QObject* AOwner)
        : CatalogEditorForm(objectProps(AKind), AOwner), FKind(AKind)
    {
        // The called process is looked up with the process family, loaded with the module.
        if (AKind.parts & kSubproceso)
            processLookupFamilyRegistered();
    }

protected:
    void afterBuild() override
    {
        // Without the designer's row a new one takes the layout of "Objetos".
        TdmProcessDefinitions::CrearTablaObjetos(*tbRegistro());
        tbRegistro()->Close();
        if (TabSheet* eventos = sheet(QStringLiteral("tsEventos")))
            eventos->setTabVisible(FKind.parts & kEventos);
        if (TabSheet* regla = sheet(QStringLiteral("tsRegla"))) {
            // The rule editor does not exist: the button does nothing.
            auto* bt = new QPushButton(QStringLiteral("Editar Regla ..."), regla);
            bt->setObjectName(QStringLiteral("btEditarRegla"));
            if (regla->layout())
                regla->layout()->addWidget(bt);
        }
        if (DataEditor* tipo = editor(QStringLiteral("dbTipoEjeId")))
            tipo->OnChange = [this] { showExecutorPage(); };
        if (FKind.parts & kFormulario) {
            TClientDataSet* forms = dataset(QStringLiteral("tbFormularios"));
            TTCPClientCall call(svrCont(), QStringLiteral("getListaFormularios"), QString::fromLatin1(kProcesoClass));
            call->AddParam(QStringLiteral("ProcesoId"), keyInt(QStringLiteral("ProcesoId")));
            call->AddParam(QStringLiteral("VersionId"), keyInt(QStringLiteral("VersionId")));
            call->getDataSet(forms);
        }
    }

    void afterLoad() override
    {
        CatalogEditorForm::afterLoad();
        showExecutorPage();
    }

private:
    // "P" shows the profile, "R" the rule, anything else the user.
    void showExecutorPage()
    {
        TabSheet* usuario = sheet(QStringLiteral("tsUsuario"));
        if (!usuario || !usuario->pageControl())
            return;
        DataEditor* tipo = editor(QStringLiteral("dbTipoEjeId"));
        const QString value = tipo ? tipo->editValue().toString() : QString();
        TabSheet* page = value == QLatin1String("P")   ? sheet(QStringLiteral("tsPerfil"))
                         : value == QLatin1String("R") ? sheet(QStringLiteral("tsRegla"))
                                                       : usuario;
        usuario->pageControl()->setActivePage(page);
    }

    const PropsKind& FKind;
};

// Registered by class name, one table each.
const FormRegistrar kActvForm("TfrmProcessDefinitionsActv",
                              [](QObject* o) -> TfrmBase* { return new TfrmProcessDefinitionsObjProps(kActv, o); });
const FormRegistrar kInicForm("TfrmProcessDefinitionsInic",
                              [](QObject* o) -> TfrmBase* { return new TfrmProcessDefinitionsObjProps(kInic, o); });
const FormRegistrar kSubpForm("TfrmProcessDefinitionsSubp",
                              [](QObject* o) -> TfrmBase* { return new TfrmProcessDefinitionsObjProps(kSubp, o); });
const FormRegistrar kObjtForm("TfrmProcessDefinitionsObjt",
                              [](QObject* o) -> TfrmBase* { return new TfrmProcessDefinitionsObjProps(kObjt, o); });

// A connector: its name, description and flow condition.
const CatalogEditorSpec kRela{
    .formClass = "TfrmProcessDefinitionsRela",
    .caption = "Propiedades",
    .page = "Propiedades",
    .dataModule = makeProcessDefinitionsData,
    .keys = {"ProcesoId", "VersionId", "RelacionId"},
    .load = {.target = "tbRelacion"},
    .fields = {{.objectName = "dbNombreRel", .field = "NombreRel", .label = "&Nombre Relacion :"},
               {.objectName = "dbDescripcion", .field = "Descripcion", .label = "Descripción :", .kind = EditorKind::Memo},
               {.objectName = "dbCondicion", .field = "Condicion", .label = "Condición de Flujo :", .kind = EditorKind::Memo}},
    .required = {{.objectName = "dbNombreRel", .message = "No se ha especificado el Nombre de la Relacion"}},
    .line = LineEditorSpec{.rowName = "Relacion"},
};

class TfrmProcessDefinitionsRela : public CatalogEditorForm {
public:
    explicit TfrmProcessDefinitionsRela(QObject* AOwner = nullptr) : CatalogEditorForm(kRela, AOwner) {}

protected:
    void afterBuild() override
    {
        // Without the designer's row a new one takes the layout of "Relaciones".
        TdmProcessDefinitions::CrearTablaRelaciones(*tbRegistro());
        tbRegistro()->Close();
    }
};

QUORLA_REGISTER_FORM(TfrmProcessDefinitionsRela);

} // namespace
