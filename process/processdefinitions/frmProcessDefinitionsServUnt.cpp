#include "process/processdefinitions/frmProcessDefinitionsServUnt.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/ScriptEditorWindow.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/StringList.h"
#include "platform/script/ScriptCheck.h"
#include "platform/script/ScriptEngine.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CodeEditor.h"
#include "platform/widgets/ToolBar.h"
#include "process/processdefinitions/ProcessScriptText.h"
#include "process/processdefinitions/dmProcessDefinitionsUnt.h"

#include <QBuffer>

#include <memory>

namespace {

// What the server gives a routine: it compiles against these and nothing else.
void declareRoutineEnvironment(script::ScriptEngine& AEngine)
{
    script::ScriptUnit& u = AEngine.unit();
    const auto nothing = [](script::ScriptCall&) { return script::Value(); };
    // The memory table and the string builder are the server's; here only their names.
    if (!u.findClass(QStringLiteral("TMemoryData")))
        u.addClass(QStringLiteral("TMemoryData"), QStringLiteral("TObject"));
    if (!u.findClass(QStringLiteral("TStringBuilder")))
        u.addClass(QStringLiteral("TStringBuilder"), QStringLiteral("TObject"));
    AEngine.addFunction(QStringLiteral("procedure ExecuteSQL(cmdSQL : String)"), nothing);
    AEngine.addFunction(QStringLiteral("procedure OpenQuery(cmdSQL : String; AMemTabla : TMemoryData)"), nothing);
    script::ScriptClass& json = AEngine.addClass(QStringLiteral("TJSONStream"), QStringLiteral("TStringBuilder"));
    json.addMethod(QStringLiteral("procedure Add(AName : String; AMemTable : TMemoryData)"), nothing);
    AEngine.addVariable(QStringLiteral("EmpresaId"), QStringLiteral("Integer"), script::Value(int64_t(0)));
    auto results = std::make_shared<script::ObjectHandle>();
    results->owned = std::make_shared<QString>();
    results->cls = &json;
    AEngine.addObject(QStringLiteral("Results"), script::Value::object(results));
}

} // namespace

TfrmProcessDefinitionsServ::TfrmProcessDefinitionsServ(QObject* AOwner) : TfrmBase(AOwner)
{
    setObjectName(QStringLiteral("frmProcessDefinitionsServ"));
    setFormClassName(QStringLiteral("TfrmProcessDefinitionsServ"));
    setCaption(QStringLiteral("Procedimiento"));

    const ScriptEditorParts parts = buildScriptEditorWindow(
        *this, {.validar = QStringLiteral("Validar procedimiento"), .cancelar = QStringLiteral("Cancelar Cambios"),
                .aceptar = QStringLiteral("Aceptar Cambios")});
    acManager = parts.acManager;
    bmMenu = parts.bmMenu;
    acValidar = parts.acValidar;
    acCancelar = parts.acCancelar;
    acAceptar = parts.acAceptar;
    fsFormula = parts.fsFormula;
    acValidar->setExecuteHandler([this](Action&) { acValidarExecute(); });
    acCancelar->setExecuteHandler([this](Action&) { acCancelarExecute(); });
    acAceptar->setExecuteHandler([this](Action&) { acAceptarExecute(); });
    fsFormula->setKeywords(script::reservedWords());
}

TfrmProcessDefinitionsServ::~TfrmProcessDefinitionsServ() = default;

void TfrmProcessDefinitionsServ::doCreateForm(StringList& AParams)
{
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir la rutina."));
    FormHelpers::setActionImages(dm, *acManager);
    if (dm->ilImages)
        bmMenu->setImages(dm->ilImages);
    dmLocal = new TdmProcessDefinitions(this);
    dmLocal->setObjectName(QStringLiteral("dmLocal"));
    AddMenu(bmMenu);
    dmLocal->setConexion(*dm);
    // The routine's code is shared by every user of the process and run by the server:
    // only a designer stores it.
    applyOptionGates(*acManager, *dm, QString::fromLatin1(kProcessDefinitionsLibrary),
                     {{QStringLiteral("DSG"), {QStringLiteral("acAceptar")}}});
    // The routine is named by whole numbers: anything else stops here, before any call.
    FProcesoId = StrToInt(AParams.values(QStringLiteral("ProcesoId")));
    FVersionId = StrToInt(AParams.values(QStringLiteral("VersionId")));
    FRutinaId = StrToInt(AParams.values(QStringLiteral("RutinaId")));
    if (const QString nombre = AParams.values(QStringLiteral("NombreSvr")); !nombre.isEmpty())
        setCaption(nombre);
    cargarRutina();
    setFocusCtl(fsFormula);
    acManager->updateNow();
}

void TfrmProcessDefinitionsServ::cargarRutina()
{
    QByteArray bytes;
    {
        QBuffer stream(&bytes);
        stream.open(QIODevice::WriteOnly);
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getCodigoRutina"), QString::fromLatin1(kProcesoClass));
        call->AddParam(QStringLiteral("ProcesoId"), FProcesoId);
        call->AddParam(QStringLiteral("VersionId"), FVersionId);
        call->AddParam(QStringLiteral("RutinaId"), FRutinaId);
        call->getStream(stream, QStringLiteral("Rutina"), true);
    }
    QStringList lines = processscript::linesFromStored(bytes);
    // Stored code often starts with an empty line: that one line is not shown.
    if (lines.first().isEmpty())
        lines.removeFirst();
    fsFormula->setLines(lines);
}

void TfrmProcessDefinitionsServ::acValidarExecute()
{
    // Compiled only: the handlers are never called and nothing reaches the server.
    script::ScriptEngine engine;
    engine.setLines(fsFormula->lines());
    declareRoutineEnvironment(engine);
    processscript::showCheck(*fsFormula, script::checkCompiles(engine));
}

void TfrmProcessDefinitionsServ::acAceptarExecute()
{
    const QStringList lines = fsFormula->lines();
    if (!processscript::checkStorable(*fsFormula, lines))
        return;
    QByteArray bytes = processscript::storedBytes(lines);
    {
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("ActualizarCodigoRutina"), QString::fromLatin1(kProcesoClass));
        call->AddParam(QStringLiteral("ProcesoId"), FProcesoId);
        call->AddParam(QStringLiteral("VersionId"), FVersionId);
        call->AddParam(QStringLiteral("RutinaId"), FRutinaId);
        call->AddParam(QStringLiteral("Rutina"), &stream);
        call->ExecuteUpdate();
    }
    Close();
}

void TfrmProcessDefinitionsServ::acCancelarExecute()
{
    Results().clear();
    Close();
}

QUORLA_REGISTER_FORM(TfrmProcessDefinitionsServ);
