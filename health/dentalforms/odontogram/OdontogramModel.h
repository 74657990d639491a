#pragma once
// What a condition does to a tooth row of the odontogram: the three operations every
// update is made of (toggle a set of region bits, flip a flag, renew the row with one
// flag) and the consultation's update of each condition tool, with the tools' captions.
// The routines work on the current row of the chart (tbDiente), which the caller has
// positioned on the tooth, and leave it posted.
//
//   rows.Locate("DienteId", 16) ...;
//   OdontogramModel::apply(rows, 16, 2, 1 | 2);   // caries on the centre and the top
#include <span>

class TClientDataSet;

namespace OdontogramModel {

// toggle: when every bit of ABits is set in the field they are cleared, otherwise all of
// them are set; 0 bits change nothing. Bits the drawing ignores (32, 64 of a surface set)
// are kept like any other.
void toggle(TClientDataSet& ARows, const char* AField, int ABits);
// flip: 0 becomes 1, anything else 0.
void flip(TClientDataSet& ARows, const char* AField);
// renew: the row is replaced by one holding only DienteId and the flip of the field's old
// value (and, with AKeepSano, the old Sano).
void renew(TClientDataSet& ARows, const char* AField, int ATooth, bool AKeepSano = false);

// One tool of a legend: its code (the button's Tag), its caption, the field of the tooth
// row it marks (nullptr for the procedures that mark none) and its button's name
// (nullptr: "bt" + the field).
struct Tool {
    int code;
    const char* caption;
    const char* field;
    const char* button = nullptr;
};
// The consultation's 31 condition tools, in the legend's order.
std::span<const Tool> consultationTools();
// The control visit's 13 procedure tools, top to bottom: the materials, the root canal,
// the extraction, the sealant, the reconstruction, the pulpectomy and the four whole-mouth
// procedures (50 to 53).
std::span<const Tool> controlTools();
// The field a condition code marks (nullptr for none).
const char* fieldOfCode(int ACode);
// Whether the condition is a set of regions (the click's regions apply) or a flag.
bool isRegionSet(int ACode);

// The consultation's update of condition ACode on the current row (tooth ATooth), with the
// region bits of the click for the sets; the row is posted (or replaced, for the renewing
// conditions). "Superficie por Sellar" (6) leaves a row whose Sano is 0 untouched. Returns
// false for a code without an update.
bool apply(TClientDataSet& ARows, int ATooth, int ACode, int ABits);
// The control visit's update of an accepted procedure ACode on the current row (tooth
// ATooth): the materials (3, 4, 41, 42) toggle their set with ABits (0 from a chart
// click: the surfaces live in the procedure line) and clear a fracture; 12 clears a
// fracture and Sano and flips Endodoncia; 9 clears a fracture and flips Exodoncia (the
// other conditions stay); 5 flips Sellado; 27 flips Pulpectomia. The row is posted.
// Returns false for a code that changes no field (26, the whole-mouth procedures).
bool applyControl(TClientDataSet& ARows, int ATooth, int ACode, int ABits);
// The plaque of the O'Leary chart: toggles Placa on the current row and posts it.
void applyPlaque(TClientDataSet& ARows, int ABits);

} // namespace OdontogramModel
