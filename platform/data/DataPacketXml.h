#pragma once
// The client dataset's XML data packet: the file format of the company data exchange
// and of the process export and import. A packet is the field list (names, types,
// sizes, nested datasets) followed by the rows:
//
//   <?xml version="1.0" standalone="yes"?>  <DATAPACKET Version="2.0"><METADATA><FIELDS>
//   <FIELD attrname="TipoDocId" fieldtype="string" WIDTH="4"/><FIELD attrname="Documento" fieldtype="i4"/>
//   ...</FIELDS><PARAMS/></METADATA><ROWDATA><ROW TipoDocId="FV" Documento="1203"/>...</ROWDATA></DATAPACKET>
//
// (shown broken into lines; the packet itself is one line). Files are written in the
// workstation's code page (Windows-1252) with characters beyond it as character
// references, and read in that code page unless their declaration says UTF-8. A value
// that is absent is null; an empty one is an empty text. Every packet read is checked
// whole before anything is handed over: a cut file, a row naming an undeclared field, a
// number that is not one, a date that is not one or nesting deeper than 16 levels is
// refused with a Spanish message naming the file, and the dataset is left as it was.
//
//   DataPacketXml::saveToFile(*tbFacturas, carpeta + "/Factura.xml");
//   DataPacketXml::loadFromFile(*tbProceso, carpeta + "/WF_Proceso.xml");
#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>
#include <vector>

class TClientDataSet;

namespace DataPacketXml {

// One field as the packet declares it. The type words are the packet's own
// ("string", "string.uni", "i1", "i2", "i4", "i8", "ui1", "ui2", "ui4", "boolean",
// "r8", "fixed", "fixedFMT", "date", "time", "dateTime", "SQLdateTime", "bin.hex",
// "nested"), refined by the subtype ("Money", "Autoinc", "FixedChar", "Text",
// "WideText", "Binary", "Graphics").
struct Field {
    QString name;       // the field's name
    QString attrName;   // its XML name in the rows (the name where that is a valid XML name)
    QString type;
    QString subType;
    int width = 0;      // WIDTH: characters, bytes of a wide string, or precision; 0 when absent
    int decimals = -1;  // DECIMALS, -1 when absent
    bool required = false;
    bool readOnly = false;
    QList<std::pair<QString, QString>> otherAttributes; // kept as read, written back
    std::vector<Field> fields;                           // the fields of a nested dataset

    bool operator==(const Field&) const = default;
};

struct Row;

// A value in the packet's text form (numbers with "." as decimal point, dates as
// "20240131", date-times as "20240131T08:30:00000", "TRUE"/"FALSE", binary data in
// base 64), or the rows of a nested dataset.
struct Value {
    bool null = true;
    QString text;
    std::vector<Row> rows;

    bool operator==(const Value&) const = default;
};

struct Row {
    std::vector<Value> values; // one per field, in the field list's order

    bool operator==(const Row&) const = default;
};

struct Packet {
    std::vector<Field> fields;
    QList<std::pair<QString, QString>> params; // the PARAMS element's attributes
    std::vector<Row> rows;

    bool operator==(const Packet&) const = default;
};

// Reads a packet; FileError "El archivo "<source>" no es un paquete de datos válido: ..."
// when it is damaged. Change logs are merged: deleted rows and the originals of
// modified rows are left out, a modified row takes its unchanged values from its original.
Packet read(const QByteArray& bytes, const QString& source);
QByteArray write(const Packet& packet);

// A dataset as a packet, and back. The dataset is replaced only when the packet is
// sound and fits it: a packet with nested datasets does not (FileError naming the
// field), since the dataset holds no nested rows.
Packet fromDataSet(const TClientDataSet& ds);
void toDataSet(const Packet& packet, TClientDataSet& ds, const QString& source);

// The dataset to and from a file (the file written whole or not at all).
void saveToFile(const TClientDataSet& ds, const QString& fileName);
void loadFromFile(TClientDataSet& ds, const QString& fileName);

} // namespace DataPacketXml
