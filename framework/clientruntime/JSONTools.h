#pragma once
// The table object: a client dataset as {"table":[[name,type,size],...],
// "data":[[v1,v2,...],...]}, both ways. Types travel as the field type's
// ordinal; dates as Unix seconds of the wall-clock value taken as UTC.
#include <QString>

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
    // record with its change log off.
    static void JSONToDataset(const JsonValue& AJSONTable, TClientDataSet* ATarget,
                              TClientDataSet* ATargetFld, bool ACreateTbl);

private:
    static void ColumnToJSON(const TField& AField, JsonNode AValue);
    static void ValueTypeToJSON(const TField& AField, JsonNode AColumn);
    static void JSONToColumn(const JsonValue& AValue, TField& AField);
};
