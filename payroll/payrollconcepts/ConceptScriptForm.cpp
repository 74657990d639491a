#include "payroll/payrollconcepts/ConceptScriptForm.h"

#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/ScriptEditorWindow.h"
#include "framework/formfoundation/catalog/PermissionRule.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "payroll/payrollconcepts/dmPayrollConceptsUnt.h"
#include "platform/rtl/AnsiText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Formats.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"
#include "platform/script/ScriptCheck.h"
#include "platform/script/ScriptEngine.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CodeEditor.h"
#include "platform/widgets/ToolBar.h"

#include <QBuffer>

ConceptScriptForm::ConceptScriptForm(const ConceptScriptSpec& ASpec, QObject* AOwner) : TfrmBase(AOwner), m_spec(ASpec)
{
    setObjectName(m_spec.formClass.mid(1));
    setFormClassName(m_spec.formClass);
    setCaption(QStringLiteral("Procedimiento"));

    const ScriptEditorParts parts = buildScriptEditorWindow(*this);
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

ConceptScriptForm::~ConceptScriptForm() = default;

void ConceptScriptForm::setIniParams()
{
    TdmBase* dm = dmData();
    FormHelpers::setActionImages(dm, *acManager);
    if (dm && dm->ilImages)
        bmMenu->setImages(dm->ilImages);
    setFocusCtl(fsFormula);
}

void ConceptScriptForm::doCreateForm(StringList& AParams)
{
    setIniParams();
    TdmBase* dm = dmData();
    if (!dm)
        throw AppError(QStringLiteral("No hay una sesión activa para abrir el procedimiento del concepto."));
    dmLocal = new TdmPayrollConcepts(this);
    AddMenu(bmMenu);
    dmLocal->setConexion(*dm);
    VerificarPermisos();
    // The concept is named by a whole number: anything else stops here, before any call.
    FConceptoId = StrToInt(AParams.values(QStringLiteral("ConceptoId")));
    if (const QString nombre = AParams.values(QStringLiteral("NombreConc")); !nombre.isEmpty())
        setCaption(nombre);
    cargarFormula();
    acManager->updateNow();
}

void ConceptScriptForm::VerificarPermisos()
{
    applyOptionGates(*acManager, *dmData(), kPayrollConceptsBpl,
                     {{m_spec.option, {QStringLiteral("acAceptar"), QStringLiteral("acValidar")}}});
}

QByteArray ConceptScriptForm::formulaBytes(const QStringList& ALines)
{
    return AnsiText::linesToAnsiText(ALines);
}

QStringList ConceptScriptForm::formulaLines(const QByteArray& ABytes)
{
    return AnsiText::linesFromStoredText(ABytes);
}

void ConceptScriptForm::cargarFormula()
{
    QByteArray bytes;
    {
        QBuffer stream(&bytes);
        stream.open(QIODevice::WriteOnly);
        TTCPClientCall call(*dmLocal->svrCont, m_spec.loadMethod, QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("ConceptoId"), FConceptoId);
        call->getStream(stream, QStringLiteral("Formula"), true);
    }
    QStringList lines = formulaLines(bytes);
    if (lines.isEmpty())
        lines = m_spec.emptyTemplate;
    // A stored script often starts with an empty line: it is not shown.
    if (!lines.isEmpty() && lines.first().isEmpty())
        lines.removeFirst();
    fsFormula->setLines(lines);
}

void ConceptScriptForm::acValidarExecute()
{
    // Compiled only, against the names the server's evaluator gives the script.
    script::ScriptEngine engine;
    engine.setLines(fsFormula->lines());
    if (m_spec.declare)
        m_spec.declare(engine);
    const script::CompileCheck r = script::checkCompiles(engine);
    if (r.ok)
        fsFormula->showMessage(QStringLiteral("La rutina ha sido validada. No presenta errores."));
    else
        fsFormula->showCheck(r.line, r.column, r.message);
}

void ConceptScriptForm::acAceptarExecute()
{
    const QStringList lines = fsFormula->lines();
    // The script is stored in the workstation's code page: what it cannot hold would
    // reach the server as "?", so the user decides first.
    const int lost = AnsiText::unencodableCount(lines.join(QLatin1Char('\n')));
    if (lost > 0
        && MessageService::instance().messageDlg(
               QStringLiteral("La rutina tiene %1 caracter(es) que no se pueden guardar y se guardarán como \"?\". "
                              "Desea guardarla de todas formas?")
                   .arg(lost),
               mtConfirmation, TMsgDlgButtons(mbYes | mbNo)) != mrYes)
        return;
    QByteArray bytes = formulaBytes(lines);
    {
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        TTCPClientCall call(*dmLocal->svrCont, m_spec.saveMethod, QStringLiteral("TNomina"));
        call->AddParam(QStringLiteral("ConceptoId"), FConceptoId);
        call->AddParam(QStringLiteral("Formula"), &stream);
        call->ExecuteUpdate();
    }
    Close();
}

void ConceptScriptForm::acCancelarExecute()
{
    Results().clear();
    Close();
}
