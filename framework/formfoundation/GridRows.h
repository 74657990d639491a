#pragma once
// Rows of a form's grid layout opened after the grid was filled: a control that belongs
// above those a shared base already laid out.

class QGridLayout;

// Moves every item at row ARow or below one row down, with the rows' stretch, so that
// row ARow is free.
void openGridRow(QGridLayout& AGrid, int ARow);
