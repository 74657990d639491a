#pragma once
// The table object: a client dataset as {"table":[[name,type,size],...],
// "data":[[v1,v2,...],...]}, both ways. Types travel as the field type's
// ordinal; dates as Unix seconds of the wall-clock value taken as UTC.
//
// Replies are read as they arrive, without a tree of the whole text: scalar
// members are kept as values, objects and arrays as their JSON text, and the
// table a caller waits for goes straight into its dataset's column storage.
#include "platform/rtl/Exceptions.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <exception>
#include <memory>
#include <vector>

class ByteSource;
class DataSetLoader;
class JsonDocument;
class JsonNode;
class JsonValue;
class TClientDataSet;
class TField;

class TJSONTools {
public:
    // The whole dataset, from its first row; it is left after its last row.
    static JsonDocument DatasetToJSON(TClientDataSet& ASource);
    // Same, written into a node of another document (a request member).
    static void DatasetToJSON(TClientDataSet& ASource, JsonNode ATarget);
    // Loads a table object. ACreateTbl rebuilds ATarget's fields from the
    // columns (plus ATargetFld's definitions when given); otherwise columns
    // fill the existing fields of the same name. The target ends on its first
    // record with its change log off. A value that does not convert raises with
    // the rows before it loaded; a malformed table leaves the target as it was.
    static void JSONToDataset(const JsonValue& AJSONTable, TClientDataSet* ATarget,
                              TClientDataSet* ATargetFld, bool ACreateTbl);
    // The same from the table object's JSON text.
    static void JSONTextToDataset(QByteArrayView AJSONTable, TClientDataSet* ATarget,
                                  TClientDataSet* ATargetFld, bool ACreateTbl);

private:
    static void ColumnToJSON(const TField& AField, JsonNode AValue);
    static void ValueTypeToJSON(const TField& AField, JsonNode AColumn);
};

// Where the awaited table of a reply goes as the reply arrives.
struct TTableTarget {
    TClientDataSet* target = nullptr;
    TClientDataSet* targetFld = nullptr;
    QString name;             // the member, matched exactly
    bool createTbl = true;
};

// One member of a reply.
struct TJSONReplyMember {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    QString name;
    Kind kind = Kind::Null;
    QString text;             // a string's text; a number's or boolean's JSON text
    QByteArray json;          // the JSON text of an object or an array
    bool streamed = false;    // a table that went straight into its dataset
    // The value as text: a string's text, other values as JSON.
    QString shown() const;
};

// One reply object, read once from its bytes.
class TJSONReply {
public:
    using Member = TJSONReplyMember;
    using Kind = TJSONReplyMember::Kind;

    TJSONReply();
    ~TJSONReply();
    TJSONReply(TJSONReply&&) noexcept;
    TJSONReply& operator=(TJSONReply&&) noexcept;

    // Reads one whole reply. Raises JsonSyntaxError when the bytes are not one
    // JSON object (the first bytes are in shownBytes()); errors of the awaited
    // table wait for commitTable(). The object is kept in order, repeated names too.
    void read(ByteSource& bytes, const TTableTarget* awaited = nullptr);

    const std::vector<Member>& members() const { return m_members; }
    // First member of that name; with anyCase a case-insensitive match serves
    // when there is no exact one. Null when absent.
    const Member* member(const QString& name, bool anyCase = false) const;
    const QByteArray& shownBytes() const { return m_head; }

    // The awaited table was read as it arrived (into staging, not yet the dataset).
    bool holdsTable(const TTableTarget& t) const;
    // Moves it into its dataset and raises the error that stopped it, if any.
    void commitTable();
    // Drops the staged rows (the reply turned out to be a failure).
    void discardTable();

private:
    std::vector<Member> m_members;
    QByteArray m_head;
    struct Staged;
    std::unique_ptr<Staged> m_staged;
};

// Bytes that are not the JSON they must be: "JSON no válido en la posición N: ...".
class JsonSyntaxError : public ConversionError {
public:
    using ConversionError::ConversionError;
};
