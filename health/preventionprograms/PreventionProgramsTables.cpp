#include "health/preventionprograms/PreventionProgramsTables.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QLabel>
#include <QToolButton>

CellStyle* suspendedRowStyle(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn*)
{
    if (ARecord.Values(QStringLiteral("Estado")).toString() != QLatin1String("SU"))
        return nullptr;
    TdmBase* dm = AForm.dmData();
    return dm ? dm->getStyle(QStringLiteral("StateSU")) : nullptr;
}

void insertBarButtonBefore(CatalogListForm& AList, QAction* AAction, const QString& AButtonName, QAction* ABefore)
{
    ToolBar* bar = AList.tbMenu;
    const QList<QAction*> actions = bar->actions();
    const qsizetype at = ABefore ? actions.indexOf(ABefore) : -1;
    if (at < 0) {
        AList.addBarButton(AAction, AButtonName);
        return;
    }
    QAction* groupStart = at > 0 && actions.at(at - 1)->isSeparator() ? actions.at(at - 1) : ABefore;
    bar->insertAction(groupStart, AAction);
    bar->insertSeparator(groupStart);
    if (auto* bt = qobject_cast<QToolButton*>(bar->widgetForAction(AAction)))
        bt->setObjectName(AButtonName);
}

void insertFirstItem(DataEditor* ACombo, const QString& ADescription, const QString& AValue)
{
    auto* box = dynamic_cast<ImageComboBox*>(ACombo);
    if (!box)
        return;
    box->Items().Insert(0, ADescription, AValue);
}

void renameHeaderCaption(CatalogListForm& AList, const QString& AFrom, const QString& ATo)
{
    if (!AList.pnHeader)
        return;
    for (QLabel* label : AList.pnHeader->findChildren<QLabel*>())
        if (label->text() == AFrom)
            label->setText(ATo);
}
