#include "health/specialtyrecordforms/SpecialtyLayout.h"

#include "health/formengine/FormControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QWidget>

namespace specialty {

void besideInRow(QWidget* AFirst, QWidget* ASecond)
{
    auto* form = AFirst && ASecond ? qobject_cast<QFormLayout*>(AFirst->parentWidget()->layout()) : nullptr;
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    if (form)
        form->getWidgetPosition(AFirst, &row, &role);
    if (row < 0 || role != QFormLayout::FieldRole || !FormControls::takeOutOfFormRow(form, ASecond))
        return;
    form->getWidgetPosition(AFirst, &row, &role);
    form->removeWidget(AFirst);
    auto* line = new QHBoxLayout;
    line->addWidget(AFirst, 1);
    line->addWidget(ASecond);
    form->setLayout(row, QFormLayout::FieldRole, line);
}

} // namespace specialty
