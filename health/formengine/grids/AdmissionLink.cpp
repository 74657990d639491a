#include "health/formengine/grids/AdmissionLink.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/GridView.h"

#include <QPointer>
#include <QVariant>

namespace AdmissionLink {

void bind(TfrmBase* form, GridView* grid, GridColumn* column)
{
    grid->OnGetContentStyle = [form, column](const GridRecord&, GridColumn* c) -> CellStyle* {
        TdmBase* dm = form->dmData();
        return dm && c == column ? dm->getStyle(QStringLiteral("LinkStyle")) : nullptr;
    };
    grid->OnGetCellCursor = [column](const GridRecord&, GridColumn* c) {
        return c == column ? Qt::PointingHandCursor : Qt::ArrowCursor;
    };
    grid->OnCellDblClick = [form = QPointer<TfrmBase>(form), grid, column](GridColumn*) {
        if (!form || grid->focusedColumn() != column)
            return;
        TClientDataSet* rows = grid->DataSet();
        TField* f = rows && rows->Active() && !rows->IsEmpty() ? rows->FindField(column->FieldName()) : nullptr;
        if (f)
            guarded([&] { open(form, f->Value()); });
    };
}

void open(TfrmBase* form, const QVariant& ingresoId)
{
    if (!ingresoId.isValid() || ingresoId.isNull())
        return;
    StringList params{QStringLiteral("IngresoId=") + ingresoId.toString()};
    form->OpenNewForm(QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("TfrmPatientAdmissionIngr"), &params, nullptr);
}

} // namespace AdmissionLink
