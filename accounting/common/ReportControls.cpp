#include "accounting/common/ReportControls.h"

#include "framework/formfoundation/GridRows.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/ReportResultGridForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QRadioButton>

#include <vector>

namespace AccountingReports {

ImageComboBox& choice(const ReportLauncherForm& AForm, const char* AName)
{
    return control<ImageComboBox>(AForm, AName);
}

RadioGroup& addRadioRow(ReportLauncherForm& AForm, const char* AName, const QString& ACaption, const QStringList& AItems,
                        const char* AAfter)
{
    QWidget* after = AForm.control(QLatin1String(AAfter));
    auto* grid = AForm.tsInforme ? qobject_cast<QGridLayout*>(AForm.tsInforme->layout()) : nullptr;
    const int at = after && grid ? grid->indexOf(after) : -1;
    if (at < 0)
        throw AppError(QStringLiteral("El informe no tiene el control %1.").arg(QLatin1String(AAfter)));
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(at, &row, &column, &rows, &columns);
    const int free = row + rows;
    // The rows from there on move one down to leave the new one free.
    openGridRow(*grid, free);
    auto* group = new RadioGroup(ACaption, AForm.tsInforme, QLatin1String(AName));
    for (int i = 0; i < AItems.size(); ++i)
        group->addItem(AItems.at(i), QString::number(i));
    group->setItemIndex(0);
    grid->addWidget(group, free, 1, 1, 3);
    // Tabbing goes through the buttons and on to what followed the editor.
    QWidget* next = after->nextInFocusChain();
    while (next && after->isAncestorOf(next))
        next = next->nextInFocusChain();
    QWidget* before = after;
    for (int i = 0; i < group->count(); ++i) {
        QWidget::setTabOrder(before, group->button(i));
        before = group->button(i);
    }
    if (next && next != group && !group->isAncestorOf(next))
        QWidget::setTabOrder(before, next);
    return *group;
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
