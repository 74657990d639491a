#pragma once
// The columns of the module's pick lists, written as a table.
#include <initializer_list>

class GridView;

struct GridColumnSpec {
    const char* name;      // the column's objectName
    const char* field;
    const char* caption;   // UTF-8
    const char* format;    // a date or number format ("" none); a formatted column is centred
    int width;
};

void addGridColumns(GridView* AGrid, std::initializer_list<GridColumnSpec> AColumns);
