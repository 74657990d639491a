#pragma once
// The nursing flow sheet ("Sabana") of one admission and one day: variables by row
// (vital signs, fluid intakes, fluid outputs...), one reading per hour, each row's
// running total over the nursing day (which starts at 07:00), and the summary rows:
// the hourly totals of the intake and output groups and their balance. Amounts are
// Currency; an hour without a reading is empty and counts 0.
//
//   FlowSheetModel sheet = FlowSheetModel::fromDataSet(*tbDetalle);   // "DatoHor0" .. "DatoHor23"
//   sheet.computeTotals();                     // summary rows appended, running totals worked
//   sheet.dropEmptyRows(fechaLct == hoy);      // what the day's sheet shows
//   sheet.toDataSet(*tbDetalle);               // "Acum0" .. and "TipoVarId" filled, summary rows added
//   cell text: sheet.cellText(row, 9)          // "120.00 / 480"
//
// The morbidity module's copy numbers the hours 1 to 24 (hour 24 is midnight); the
// patient-safety module's 0 to 23. The settings say which.
#include "platform/rtl/Currency.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

class TClientDataSet;

struct FlowSheetRow {
    int group = 0;             // GrupoVarId: 2 intake, 3 output, 4 balance
    QString groupName;         // NombreGrp
    QString name;              // NombreVar
    int order = 0;             // OrdenId; summary rows sort last in their group
    bool applies = false;      // Aplica "S": a variable chosen for the patient
    int summary = 0;           // the group of a summary row; 0 on a variable's row
    int kind = 0;              // TipoVarId the server gives a variable's row (0 when none); never a summary mark
    std::array<std::optional<Currency>, 24> hours{};   // by hour slot (the hour's number less the first hour's)
    std::array<Currency, 24> running{};                // the nursing day's total up to each slot
};

// Which hour numbers a sheet uses and its groups.
struct FlowSheetSettings {
    int firstHour = 0;     // the number of the first hour field: 0 ("DatoHor0".."DatoHor23") or 1 (.."DatoHor24")
    int dayStart = 7;      // the nursing day's first hour
    int intakeGroup = 2;
    int outputGroup = 3;
    int balanceGroup = 4;
};

class FlowSheetModel {
public:
    using Settings = FlowSheetSettings;
    static constexpr int kSummaryOrder = 2147483647;

    explicit FlowSheetModel(Settings settings = {});

    void addRow(FlowSheetRow row);
    const std::vector<FlowSheetRow>& rows() const { return m_rows; }
    const Settings& settings() const { return m_settings; }

    // The hour numbers in the nursing day's order ("07" .. "23", "00" .. "06" for the
    // hours 0 to 23; 7 .. 24, 1 .. 6 for the hours 1 to 24).
    std::vector<int> dayOrder() const;
    // The slot of an hour number (0 .. 23).
    int slot(int hour) const { return hour - m_settings.firstHour; }

    // Appends "TOTAL INGRESOS" (when the intake group has rows), "TOTAL EGRESOS" (when
    // the output group has) and "BALANCE" (when either has), fills them with the hourly
    // sums (the balance: its group's own rows plus intake less output) and works every
    // row's running totals. Summary rows already there are replaced.
    void computeTotals();
    // Keeps the rows the day's sheet shows: a reading above 0 in some hour, a variable
    // chosen for the patient when the sheet is today's, or the balance group.
    void dropEmptyRows(bool today);

    // The text of an hour's cell: empty for no reading or 0; a row of a group above 1
    // shows its reading and " / " its running total ("0.####").
    QString cellText(const FlowSheetRow& row, int hour) const;

    // The rows of a sheet dataset (fields "GrupoVarId", "NombreGrp", "NombreVar",
    // "OrdenId", "Aplica", "DatoHor<n>"; "TipoVarId" when present). A row is taken for a
    // summary row only as toDataSet writes one (its group's TipoVarId and the last
    // order); any other TipoVarId is the variable's own kind, kept as it came.
    static FlowSheetModel fromDataSet(TClientDataSet& rows, Settings settings = {});
    // Writes the model back: the dataset emptied and refilled with the rows in their
    // order, "Acum<n>" and "TipoVarId" (a summary row's group, a variable's own kind)
    // set where the dataset has those fields.
    void toDataSet(TClientDataSet& rows) const;

private:
    void works(FlowSheetRow& row) const;
    Settings m_settings;
    std::vector<FlowSheetRow> m_rows;
};
