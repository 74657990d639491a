#include "framework/formfoundation/ScriptEditorWindow.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/CodeEditor.h"
#include "platform/widgets/ToolBar.h"

#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

ScriptEditorParts buildScriptEditorWindow(TfrmBase& AForm, const ScriptEditorHints& AHints)
{
    ScriptEditorParts p;
    auto* layout = new QVBoxLayout(&AForm);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    p.acManager = new ActionList(&AForm);
    p.acManager->setObjectName(QStringLiteral("acManager"));
    const struct {
        Action** action;
        const char* name;
        const char* caption;
        const char* image;
        QKeySequence key;
        const QString& hint;
    } actions[] = {
        {&p.acValidar, "acValidar", "Validar", "verify", QKeySequence(Qt::CTRL | Qt::Key_F9), AHints.validar},
        {&p.acCancelar, "acCancelar", "Cancelar", "delete", QKeySequence(Qt::Key_Escape), AHints.cancelar},
        {&p.acAceptar, "acAceptar", "Aceptar", "tick", QKeySequence(Qt::CTRL | Qt::Key_W), AHints.aceptar},
    };
    for (const auto& a : actions) {
        *a.action = FormHelpers::addAction(*p.acManager, &AForm, QLatin1String(a.name), QLatin1String(a.caption),
                                           QLatin1String(a.image));
        (*a.action)->setShortcut(a.key);
        if (!a.hint.isEmpty())
            (*a.action)->setToolTip(a.hint);
        // An action whose right was refused has lost its handler and stays disabled.
        (*a.action)->setUpdateHandler([](Action& self) { self.setEnabled(self.hasExecuteHandler()); });
    }
    p.bmMenu = new ToolBar(&AForm, QStringLiteral("bmMenu"));
    p.bmMenu->setWindowTitle(QStringLiteral("Menú"));
    p.bmMenu->addActionButton(p.acValidar)->setObjectName(QStringLiteral("btValidar"));
    p.bmMenu->addSeparator();
    p.bmMenu->addActionButton(p.acCancelar)->setObjectName(QStringLiteral("btCancelar"));
    p.bmMenu->addActionButton(p.acAceptar)->setObjectName(QStringLiteral("btAceptar"));
    layout->addWidget(p.bmMenu);
    p.fsFormula = new CodeEditor(&AForm, QStringLiteral("fsFormula"));
    setPlainEditorLook(*p.fsFormula, AForm);
    layout->addWidget(p.fsFormula, 1);
    return p;
}

void setPlainEditorLook(CodeEditor& AEditor, const QWidget& AWindow)
{
    QPalette window = AEditor.editor()->palette();
    window.setColor(QPalette::Base, AWindow.palette().color(QPalette::Window));
    AEditor.editor()->setPalette(window);
    AEditor.editor()->setFrameShape(QFrame::NoFrame);
}
