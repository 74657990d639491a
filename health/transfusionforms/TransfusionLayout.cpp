#include "health/transfusionforms/TransfusionLayout.h"

#include "health/formengine/FormControls.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QWidget>

namespace transfusion {

void placeTimeBesideDate(QWidget* AForm, const char* ADate, const char* ATime)
{
    QWidget* fecha = FormControls::control(AForm, QLatin1String(ADate));
    QWidget* hora = FormControls::control(AForm, QLatin1String(ATime));
    if (!fecha || !hora || !fecha->parentWidget())
        return;
    auto* form = qobject_cast<QFormLayout*>(fecha->parentWidget()->layout());
    if (!form || form->indexOf(fecha) < 0)
        return;
    if (auto* own = qobject_cast<QFormLayout*>(hora->parentWidget() ? hora->parentWidget()->layout() : nullptr))
        FormControls::takeOutOfFormRow(own, hora);
    int row = -1;
    QFormLayout::ItemRole role;
    form->getWidgetPosition(fecha, &row, &role);
    if (row < 0)
        return;
    // The editors keep their parent, and with it their place in the tab order.
    form->removeWidget(fecha);
    auto* fila = new QHBoxLayout;
    fila->setContentsMargins(0, 0, 0, 0);
    fila->addWidget(fecha);
    fila->addWidget(hora);
    fila->addStretch(1);
    form->setLayout(row, QFormLayout::FieldRole, fila);
}

} // namespace transfusion
