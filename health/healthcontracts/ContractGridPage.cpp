#include "health/healthcontracts/ContractGridPage.h"

#include "platform/widgets/PageControl.h"

#include <QVBoxLayout>

namespace HealthContracts {

PageControl* putGridOnPage(QWidget* AForm, QWidget* AGrid, const QString& ACaption)
{
    auto* pages = new PageControl(AForm, QStringLiteral("pcDatos"));
    auto* sheet = pages->addSheet(QStringLiteral("tsDatos"), ACaption);
    auto* inner = new QVBoxLayout(sheet);
    inner->setContentsMargins(0, 0, 0, 0);
    if (auto* outer = qobject_cast<QVBoxLayout*>(AForm->layout())) {
        delete outer->replaceWidget(AGrid, pages);
        outer->setStretchFactor(pages, 1);
    }
    inner->addWidget(AGrid);
    return pages;
}

} // namespace HealthContracts
