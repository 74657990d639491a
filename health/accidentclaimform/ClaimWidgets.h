#pragma once
// The boxes the module's editors are made of: captioned grids, upper-case text and
// look-up boxes, pick lists filled from the choice tables, and record fields set as the
// user would.
#include "health/accidentclaimform/ClaimTables.h"

#include <QString>
#include <QVariant>

class ImageComboBox;
class LookupComboBox;
class QGridLayout;
class QLabel;
class QWidget;
class TClientDataSet;
class TextEdit;

namespace ClaimWidgets {

// A grid of captioned boxes, row by row.
class Rejilla {
public:
    explicit Rejilla(QWidget* AParent);
    QGridLayout* grid() const { return FGrid; }
    QLabel* label(const char* ACaption, QWidget* ABuddy, int ARow, int ACol, const char* AName = nullptr);
    void put(QWidget* AWidget, int ARow, int ACol, int ASpan = 1);

private:
    QWidget* FParent;
    QGridLayout* FGrid;
};

// A text box, upper case when asked, at most AMax characters when above 0.
TextEdit* texto(QWidget* AParent, const QString& AName, bool AUpper, int AMax = 0);
// A look-up box: upper case, twelve rows in its list.
LookupComboBox* codigo(QWidget* AParent, const QString& AName);
// The choices as the pick list's items, in order.
void llenar(ImageComboBox* ABox, const ClaimTables::Choices& AChoices);
// The record's field set (the record put in edit first); nothing when it has no such field.
void asignar(TClientDataSet* ADs, const QString& AField, const QVariant& AValue);

} // namespace ClaimWidgets
