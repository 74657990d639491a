#include "health/transfusionforms/TransfusionLayout.h"

#include "health/formengine/FormControls.h"


namespace transfusion {

void placeTimeBesideDate(QWidget* AForm, const char* ADate, const char* ATime)
{
    QWidget* fecha = FormControls::control(AForm, QLatin1String(ADate));
    QWidget* hora = FormControls::control(AForm, QLatin1String(ATime));
    FormControls::putBeside(fecha, {hora});
}

} // namespace transfusion
