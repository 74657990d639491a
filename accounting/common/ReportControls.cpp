#include "accounting/common/ReportControls.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

namespace AccountingReports {

ImageComboBox& choice(const ReportLauncherForm& AForm, const char* AName)
{
    return control<ImageComboBox>(AForm, AName);
}

void ParamWriter::operator()(const char* AField, const QVariant& AValue) const
{
    TField* f = params.FieldByName(QLatin1String(AField));
    if (f->DataType() == ftString)
        f->SetAsString(AValue.toString());
    else
        f->SetValue(AValue);
}

void negativeCells(ReportResultGridForm& AForm, const QStringList& AFields)
{
    GridView* grid = AForm.tvDatos;
    TdmBase* dm = AForm.dmData();
    auto before = grid->OnGetContentStyle;
    grid->OnGetContentStyle = [before, dm, AFields](const GridRecord& ARecord, GridColumn* AColumn) -> CellStyle* {
        if (CellStyle* s = before ? before(ARecord, AColumn) : nullptr)
            return s;
        if (!dm || !AColumn || !AFields.contains(AColumn->FieldName()))
            return nullptr;
        return ARecord.Values(AColumn->FieldName()).toDouble() < 0 ? dm->getStyle(QStringLiteral("Negative")) : nullptr;
    };
}

} // namespace AccountingReports
