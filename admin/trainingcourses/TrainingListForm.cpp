#include "admin/trainingcourses/TrainingListForm.h"

#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

TrainingListForm::TrainingListForm(const CatalogListSpec& ASpec, QString ABarTitle, Dbl ADbl, QObject* AOwner)
    : CatalogListForm(ASpec, AOwner), FBarTitle(std::move(ABarTitle)), FDbl(ADbl)
{
}

void TrainingListForm::createActions()
{
    tbMenu->setWindowTitle(FBarTitle);
    if (FDbl != Dbl::Detail || spec().details.isEmpty())
        return;
    const QString detail = spec().details.first().name;
    // execute() runs the action's enabling rule first.
    tvDatos->OnDblClick = [this, detail] { detailAction(detail)->execute(); };
}
