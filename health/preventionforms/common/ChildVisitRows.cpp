#include "health/preventionforms/common/ChildVisitRows.h"

#include "health/formengine/UnderFiveVisitForm.h"

namespace ChildVisitRows {

void setPatientRow(QWidget* form, TClientDataSet& AHistoria)
{
    UnderFiveVisitForm::setPatientRow(form, AHistoria);
}

} // namespace ChildVisitRows
