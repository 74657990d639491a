#pragma once
// Small routines for grid views and image combo boxes used by every list form.
#include <QString>
#include <QVariant>

class GridView;
class ImageComboBox;
class ImageComboItems;
class TClientDataSet;

// Whether the view has a usable focused row: data, a focused row that is not the filter
// row, records; with multi-select allowed any selection, else fewer than 2 selected.
bool GridHaveRecords(GridView* view, bool multiSelect = false);
// The same for a banded view.
bool GridBandHaveRecords(GridView* view, bool multiSelect = false);

// Clears the items and adds one per dataset row (first to last): description, value and
// image index (-1 without an image field). Leaves the dataset after its last row.
void FillImageComboBox(ImageComboItems& items, TClientDataSet* dataSet, const QString& descriptionField,
                       const QString& valueField, const QString& imageField = {});
// Inserts one item at the index with no image; the last argument is not used.
void InsertImageComboBox(ImageComboItems& items, const QString& description, const QVariant& value, int index,
                         int unused = 0);
// Selects the item with the value (the last one when several are equal); when none
// has it the selection does not change.
void setIndexImageComboBox(ImageComboBox* combo, const QVariant& value);
