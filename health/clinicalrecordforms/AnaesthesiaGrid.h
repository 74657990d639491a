#pragma once
// The anaesthesia record's grid: one row per vital sign or event, one column per
// five-minute slot of the anaesthesia's window (at most 24 hours: 289 slots), captioned
// "HH:NN". Vital signs take numbers, events a one-letter mark. The grid's values come
// from and go back to the stored rows ("Anestesia": one row per slot, its Fecha and one
// column per variable), so moving the window keeps what falls inside it.
#include <QDateTime>
#include <QList>
#include <QString>

class GridView;
class TClientDataSet;
class TDataSource;
class QWidget;

namespace anaesthesia {

// The anaesthesia's window as the four boxes give it.
struct Window {
    QDateTime start;
    QDateTime end;
    bool operator==(const Window&) const = default;
};

// Which box the user left: the start's or the end's; the opening counts as the start's.
enum class Edited { Start, End };

// Whole hours from start to end (fraction dropped; negative when end is earlier).
qint64 wholeHours(const QDateTime& AStart, const QDateTime& AEnd);

// The window kept within its rules: more than 24 whole hours moves the start to 24 hours
// before the end when the end was edited, else the end to 24 hours after the start; a
// start later than the server's opening time is pulled back to it (and the end, when
// more than 24 whole hours then lie between them, to 24 hours after it).
Window adjustWindow(Window AWindow, Edited AEdited, const QDateTime& AServerTime);

// The slots of the window: from the start with its minutes rounded down to a multiple
// of five, every five minutes while not later than the end. None when the end is earlier.
QList<QDateTime> slotTimes(const Window& AWindow);

// The grid's column of a slot ("HORA_2024_03_05_08_05") and the slot a column names
// (invalid for another name).
QString columnName(const QDateTime& ASlot);
QDateTime slotOfColumn(const QString& AColumn);

// The ten variables in row order: code and row caption; numeric for the vital signs.
struct Variable {
    const char* code;
    const char* caption;
    bool numeric;
};
const QList<Variable>& variables();

class AnaesthesiaGrid {
public:
    // The grid and its dataset (tbCapturaAns) are made under the parent; the stored rows
    // are the caller's.
    AnaesthesiaGrid(QWidget* AParent, TClientDataSet& AStored);
    ~AnaesthesiaGrid();
    AnaesthesiaGrid(const AnaesthesiaGrid&) = delete;
    AnaesthesiaGrid& operator=(const AnaesthesiaGrid&) = delete;

    GridView* grid() const { return m_grid; }
    TClientDataSet* captura() const { return m_captura; }
    void setEditable(bool AEditable);

    // Keeps what the grid holds in the stored rows, then shows the slots of the window
    // (none when it is invalid) with the stored values that fall inside it.
    void rebuild(const Window& AWindow);
    // The grid into the stored rows (emptied first): one row per slot, the marks as
    // text, the vital signs as numbers. Nothing while the grid has never been built.
    void store();
    // Whether a stored row holds a value outside the window.
    bool storedOutside(const Window& AWindow) const;

private:
    void ensureStoredFields();
    void load();

    QWidget* m_parent = nullptr;
    TClientDataSet& m_stored;
    TClientDataSet* m_captura = nullptr;
    TDataSource* m_source = nullptr;
    GridView* m_grid = nullptr;
    bool m_editable = true;
};

} // namespace anaesthesia
