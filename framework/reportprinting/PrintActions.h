// The four outputs that printing forms offer by one action, chosen by the action's
// tag: 0 print, 1 preview, 2 design (only with the design permission), 3 the data
// on screen.
#pragma once

#include <QString>

#include <functional>

class TdmPrint;
namespace report {
class Report;
}

enum TPrintOutput { poPrint = 0, poPreview = 1, poDesign = 2, poShowData = 3 };

struct PrintActionOptions {
    // "Print and close": print at once, without the print dialog.
    bool printAtOnce = false;
    // Whether the user holds the option "DSG" on the form's program; design is
    // refused when missing or false.
    std::function<bool()> canDesign;
    // Tag 3: the form shows the data itself; when empty the report's datasets are
    // shown in a window of tables.
    std::function<void()> showData;
    // Runs on the loaded and bound report before it is prepared for print or preview
    // (pictures the form draws itself: report::Report::setPicture).
    std::function<void(report::Report&)> beforeOutput;
};

// Runs the output of the tag on a loaded and bound report. Returns false when the
// user cancelled the print dialog. Raises AppError when the report cannot be built
// (the engine's errors), when design is refused, or for an unknown tag.
bool RunPrintAction(TdmPrint& dm, int tag, const PrintActionOptions& options = {});
