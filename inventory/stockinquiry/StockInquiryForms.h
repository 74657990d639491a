#pragma once
// What the module's grid forms share: reading an integer line, the code and name of a
// header row, and a bar button for an action.
#include <QString>

class StringList;
class TClientDataSet;

namespace stockinquiry {

// The line's integer; 0 when absent or not a number.
int intLine(const StringList& AParams, const QString& AName);
// "<code> - <name>" of the first row of a header reply ("Producto", "Bodega").
QString codeAndName(TClientDataSet* ARow, const QString& ACodeField, const QString& ANameField);

} // namespace stockinquiry
