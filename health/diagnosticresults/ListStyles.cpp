#include "health/diagnosticresults/ListStyles.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/GridView.h"

namespace DiagnosticLists {

void colourByState(GridView& AGrid, const TfrmBase& AForm)
{
    AGrid.OnGetContentStyle = [&AForm](const GridRecord& r, GridColumn*) -> CellStyle* {
        TdmBase* dm = AForm.dmData();
        if (!dm)
            return nullptr;
        const QString e = r.Values(QStringLiteral("Estado")).toString();
        if (e == QLatin1String("CE"))
            return dm->getStyle(QStringLiteral("StateCE"));
        if (e == QLatin1String("SU"))
            return dm->getStyle(QStringLiteral("StateAN"));
        return nullptr;
    };
}

} // namespace DiagnosticLists
