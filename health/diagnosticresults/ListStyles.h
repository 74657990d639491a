#pragma once
// How the module's request lists colour a row by its state: a captured request ("CE") in
// the session's "StateCE" style, one under review ("SU") in "StateAN"; other rows plain.
class GridView;
class TfrmBase;

namespace DiagnosticLists {
void colourByState(GridView& AGrid, const TfrmBase& AForm);
}
