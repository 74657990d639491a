#include "health/specialtyrecordforms/SpecialtyLayout.h"

#include "health/formengine/FormControls.h"


namespace specialty {

void besideInRow(QWidget* AFirst, QWidget* ASecond)
{
    if (AFirst && ASecond)
        FormControls::putBeside(AFirst, {ASecond}, FormControls::RowFill::FirstStretches);
}

} // namespace specialty
