#include "health/preventionforms/common/ChildVisitRows.h"

#include "framework/formfoundation/FormHelpers.h"
#include "health/formengine/FormControls.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"

namespace ChildVisitRows {

void setPatientRow(QWidget* form, TClientDataSet& AHistoria)
{
    if (!AHistoria.Active() || AHistoria.IsEmpty())
        return;
    const struct {
        const char* field;
        const char* combo;
    } campos[] = {{"NivEducacion", "NivelEducativo"}, {"GrupoEtnia", "PertenenciaEtnica"}};
    for (const auto& c : campos)
        if (const QString value = FormHelpers::fieldText(&AHistoria, QString::fromLatin1(c.field)); !value.isEmpty())
            FormHelpers::selectValue(qobject_cast<ImageComboBox*>(FormControls::control(form, QString::fromLatin1(c.combo))), value);
}

} // namespace ChildVisitRows
