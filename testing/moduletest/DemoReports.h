#pragma once
// The demo test of a module of reports: each report's ribbon item (its caption checked)
// opens its launcher form on the demo replies, and the launcher's data action docks the
// report's data view with the demo rows and no message.
//
//   const moduletest::DemoReport reports[] = {
//       {4501, "Cuadre de Caja", "TfrmBillerCashCountView", "TfrmBillerCashCountData", 3},
//   };
//   for (const moduletest::DemoReport& report : reports)
//       ASSERT_NO_FATAL_FAILURE(moduletest::expectReportShowsItsRows(demo, report));
class ReportResultGridForm;

namespace moduletest {

class DemoProgram;

struct DemoReport {
    int id;               // the ribbon item
    const char* caption;  // its caption (UTF-8)
    const char* form;     // the launcher's objectName
    const char* view;     // the data view's objectName
    int rows;             // the rows the data view shows
    // A launcher editor given this value before the data are asked (nullptr: none).
    const char* editor = nullptr;
    const char* value = nullptr;
    const char* action = "acDatos";   // the launcher's data action
};

// Opens the report from the ribbon and its data view from the launcher, checking each
// step (a fatal failure where the next cannot be taken), then forgets the messages shown.
// AView, when given, receives the data view for the test's own checks of its rows.
void expectReportShowsItsRows(DemoProgram& ADemo, const DemoReport& AReport, ReportResultGridForm** AView = nullptr);

} // namespace moduletest
