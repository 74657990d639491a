#pragma once
// What the transfusion forms of every module share about a blood-component request line
// or a transfusion line: the display text of its state pair, the texts of its time and
// volume, and the summary of each request (component, quantity, who ordered it, when)
// that a monitor shows as the caption of the request's group of units.
//
// A request is keyed by its request and component ids joined by "-" ("12-3"), so that
// request 12 / component 3 and request 1 / component 23 never share a group.
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QVariantList>

class TClientDataSet;
class TFieldDefs;
class TTCPClient;

namespace TransfusionLines {

// The pair "AC"/"PN" reads "No Compatible" on request lists and "Rechazada" on a
// monitor's transfusion lines; the other pairs read alike.
enum class StateTexts { List, Monitor };

// The display text of a state pair (exact, case-sensitive); a null QString for a pair
// that is not known.
QString stateName(const QString& estado, const QString& causa, StateTexts texts);
// Sets the row's "NombreEstd" from the pair in its two fields; an unknown pair leaves it
// as it was. The row must be in edit or insert state (a BeforePost handler).
void setStateName(TClientDataSet& row, const QString& estadoField, const QString& causaField, StateTexts texts);

// "75 min" / "1,250 ml" ("#,##0"); empty for 0 or less.
QString minutesText(double minutes);
QString volumeText(double milliliters);

// A line's start or end that has happened: a date after the zero date, and after the
// zero of the Unix seconds dates travel in (a 0 sent for "not yet").
bool dateSet(const QDateTime& value);
// A date field of the current row; invalid when closed, empty, missing or null.
QDateTime rowDate(TClientDataSet* rows, const QString& field);

// The server's time a reply carries as "FechaSys" (a one-row table, read through
// `scratch`, or a plain value); invalid when the reply has none.
QDateTime serverTime(TTCPClient& reply, TClientDataSet& scratch);

// The key of a request line: "<request>-<component>".
QString requestKey(qint64 requestId, qint64 componentId);

// One request line as its group caption shows it.
struct RequestSummary {
    int ComponenteId = 0;
    int ReservId = 0;
    int UnidadId = 0;          // never filled from the lines
    QString NombreUsr;         // who ordered it
    QDateTime FechaReserv;     // when it was ordered
    QString NombreCompt;       // the component, in upper case
    QString Cantidad;          // the quantity as the server sends it
};

// The field names of a module's lines.
struct LineFields {
    QString request = QStringLiteral("SolicitaId");
    QString component = QStringLiteral("ComponentId");
    QString componentName = QStringLiteral("NombreParm");
    QString orderedAt = QStringLiteral("HoraSolicita");
    QString orderedBy = QStringLiteral("NombreUsr");
    QString quantity = QStringLiteral("Cantidad");
    bool upperCaseName = true;   // the component's name in upper case (the morbidity monitor keeps it as sent)
};

class RequestSummaries {
public:
    // Walks the lines from the first and adds the summary of each request not yet known,
    // from its first line; known summaries stay as they were. Ends on the first line.
    void addFrom(TClientDataSet& lines, const LineFields& fields = {});
    const RequestSummary* find(const QString& key) const;
    // The summary of the first line seen of a request (a request's own group caption).
    const RequestSummary* firstOfRequest(int requestId) const;
    int count() const { return int(m_items.size()); }
    void clear()
    {
        m_items.clear();
        m_firstOfRequest.clear();
    }
    // "   PLAQUETAS       Cantidad: 2       Ordenado por : DR X       El 05/03/2024 10:30";
    // empty when the key has no summary.
    QString caption(const QString& key) const;

private:
    QMap<QString, RequestSummary> m_items;
    QMap<int, QString> m_firstOfRequest;   // request -> the key of its first line
};

// The data of a monitor's transfusion sheet, for as long as it lives: the lines in the
// order the sheet prints them (component, then unit: the last two of the line's keys,
// "SolicitaId;ComponentId;ItemId"), and in `copy` the vital signs the grid shows (all of
// them with allVitals) with the sheet's extra fields, by component, unit and record.
// When it goes, the lines are back on their named index and on the line they were on,
// the vital signs as they were filtered, and the copy's order cleared.
class SheetData {
public:
    SheetData(TClientDataSet& lines, TClientDataSet& vitals, TClientDataSet& copy, const TFieldDefs* extraFields,
              const QString& lineKeys, const QString& lineIndex, bool allVitals);
    ~SheetData();
    SheetData(const SheetData&) = delete;
    SheetData& operator=(const SheetData&) = delete;

private:
    TClientDataSet& m_lines;
    TClientDataSet& m_vitals;
    TClientDataSet& m_copy;
    QString m_keys;
    QString m_index;
    QVariantList m_line;
    bool m_filtered = false;
};

} // namespace TransfusionLines
