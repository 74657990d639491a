#include "platform/widgets/DevUtilsUnt.h"

#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"

#include "platform/data/ClientDataSet.h"

bool GridHaveRecords(GridView* view, bool multiSelect)
{
    if (!view || !view->DataSet() || !view->DataSet()->Active() || !view->hasFocusedRow())
        return false;
    if (view->recordCount() == 0 || view->isFilterRowFocused())
        return false;
    if (multiSelect)
        return true;
    return view->selectedRecordCount() < 2;
}

bool GridBandHaveRecords(GridView* view, bool multiSelect)
{
    return GridHaveRecords(view, multiSelect);
}

void FillImageComboBox(ImageComboItems& items, TClientDataSet* dataSet, const QString& descriptionField,
                       const QString& valueField, const QString& imageField)
{
    items.Clear();
    if (!dataSet)
        return;
    TField* desc = dataSet->FieldByName(descriptionField);
    TField* value = dataSet->FieldByName(valueField);
    TField* image = imageField.isEmpty() ? nullptr : dataSet->FieldByName(imageField);
    dataSet->First();
    while (!dataSet->Eof()) {
        items.Add(desc->AsString(), value->AsString(), image ? image->AsInteger() : -1);
        dataSet->Next();
    }
}

void InsertImageComboBox(ImageComboItems& items, const QString& description, const QVariant& value, int index, int)
{
    items.Insert(index, description, value, -1);
}

void setIndexImageComboBox(ImageComboBox* combo, const QVariant& value)
{
    if (!combo)
        return;
    const int i = combo->Items().lastIndexOfValue(value);
    if (i >= 0)
        combo->setItemIndex(i);
}
