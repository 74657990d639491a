#pragma once
// Rules of a sales or health document row that both invoicing modules apply on the
// client: the tax authority's document type code, its answer codes and events as the
// lists show them. (The "TT-n" reference by which users type a document is DocKey's.)
//
//   getDocumentTypeCodeInt(*tbFactura)                         -> "01", "91", ...
//   electronicStatus("7200002", comments, "030=2024-03-01", ResponseSpelling::Sales)
//                                                              -> {"Aceptada (F)", comments + CR + label + date}
#include <QString>
#include <QtGlobal>

class TClientDataSet;

namespace invoicing {

// The electronic-invoice document type code of the current row: "FV" gives "01",
// "02" when TipoFactId is 3, "03" when Contingencia is "S" (the last that applies
// wins); "DV" "91"; "ND" "92"; any other scope, or a row without Alcance, "".
QString getDocumentTypeCodeInt(const TClientDataSet& ADocument);

// The tax authority's answer codes and their texts. The sales lists and the health
// list spell two of them apart ("No Cumple" / "No cumple", "XML Invalido" / "XML
// inválido"), so each keeps its own table.
enum class ResponseSpelling { Sales, Health };
// The text of an answer code (compared as an exact string); "" when it is not listed.
QString responseText(const QString& AResponse, ResponseSpelling ASpelling);

// One event the tax authority records for an invoice ("030" acknowledgement, ...).
struct DianEvent {
    const char* code;
    const char* letter;
    const char* label;   // ends in ": ", the date follows
};
// The events, in the order of their codes ("030" to "034"); nullptr when not one.
const DianEvent* dianEvent(const QString& ACode);

struct ElectronicStatus {
    QString status;     // the answer's text and, when events came, " (F B)"
    QString comments;   // the answer's comments, then one line per event (CR alone before each)
};
// The status and comments a list row shows. AEventos is the row's "EventosDIAN" comma
// text of code=value items (blanks outside double quotes separate items too); items
// with other codes are skipped, and only the first 10 characters of a value (the
// date) are shown. A null AEventos (a row without the field) adds nothing.
ElectronicStatus electronicStatus(const QString& AResponse, const QString& AComments, const QString* AEventos,
                                  ResponseSpelling ASpelling);

// The list of the rows a load of a document's lines refused ("TInventar.cargarMovimientoVenta"):
// "Cargue_MovVenta" in Temp, one line a row, "CodigoProd  => msgError".
QString movementRefusedBase();
QString movementRefusedLine(const TClientDataSet& ARow);
// Writes the list of ARows (from the first) and returns the file's name.
QString writeRefusedMovementRows(TClientDataSet& ARows);

} // namespace invoicing
