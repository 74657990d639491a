#include "health/medicalagenda/AgendaBoardParts.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "framework/reportprinting/PrintBinding.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/medicalagenda/dmMedicalAgendaUnt.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace AgendaBoard {

ImageComboBox* sideCombo(QWidget* APane, QVBoxLayout* ALayout, const char* ACaption, const char* AName)
{
    auto* label = new QLabel(QString::fromUtf8(ACaption), APane);
    label->setObjectName(QStringLiteral("lb") + QString::fromLatin1(AName).mid(2));
    ALayout->addWidget(label);
    auto* c = new ImageComboBox(APane, QString::fromLatin1(AName));
    ALayout->addWidget(c);
    return c;
}

Action* action(ActionList& AList, QObject* AOwner, const char* AName, const char* ACaption, const char* AImage, int ATag)
{
    return FormHelpers::addAction(AList, AOwner, QLatin1String(AName), QString::fromUtf8(ACaption), QLatin1String(AImage), ATag);
}

QToolButton* barButton(ToolBar* ABar, QAction* AAction)
{
    QToolButton* b = ABar->addActionButton(AAction);
    if (b)
        b->setObjectName(QStringLiteral("bt") + AAction->objectName().mid(2));
    return b;
}

namespace {

QMenu* menu(TfrmBase& AOwner, const QString& ACaption, const QString& AName, const QList<QAction*>& AEntries)
{
    auto* m = new QMenu(ACaption, &AOwner);
    m->setObjectName(AName);
    for (QAction* a : AEntries) {
        if (a)
            m->addAction(a);
        else
            m->addSeparator();
    }
    return m;
}

} // namespace

QMenu* printButton(TfrmBase& AOwner, ToolBar* ABar, QAction* APrint, const QList<QAction*>& AEntries)
{
    QMenu* m = menu(AOwner, QStringLiteral("Imprimir"), QStringLiteral("mnImprimir"), AEntries);
    if (QToolButton* b = barButton(ABar, APrint)) {
        b->setMenu(m);
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    return m;
}

QMenu* toolsMenu(TfrmBase& AOwner, ToolBar* ABar, const QList<QAction*>& AEntries)
{
    QMenu* m = menu(AOwner, QStringLiteral("Herramientas"), QStringLiteral("mnHerramientas"), AEntries);
    m->menuAction()->setObjectName(QStringLiteral("acHerramientas"));
    m->menuAction()->setProperty("imageName", QStringLiteral("tools"));
    if (QToolButton* tools = ABar->addActionButton(m->menuAction())) {
        tools->setObjectName(QStringLiteral("btHerramientas"));
        tools->setPopupMode(QToolButton::InstantPopup);
    }
    return m;
}

void print(TfrmBase& AForm, TdmMedicalAgenda& ADm, const PrintBinding& ABinding, int ATag, const QString& AProgram,
           const std::function<void()>& ALoad)
{
    if (ATag < 0 || ATag > 2)
        return;
    TdmBase* session = AForm.dmData();
    auto* printing = new TdmPrint(&AForm);
    FormHelpers::ScopeExit release([printing] { delete printing; });
    printing->setServerConn(ADm.svrCont, session->getEmpresaId());
    ALoad();
    runPrintBinding(*printing, ABinding, [&ADm](const QString& name) { return ADm.dataset(name); }, ATag,
                    sessionDesignOptions(AForm, AProgram));
}

} // namespace AgendaBoard
