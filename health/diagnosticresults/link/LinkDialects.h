#pragma once
// The record layer of the analyzers (serial and TCP): what each analyzer's received message
// means. A reader looks samples up, posts results through the poster and writes what it
// has to say through the context, so it runs the same on the main thread and on a
// processing task.
#include "health/diagnosticresults/link/FixedColumns.h"

#include <QString>
#include <QStringList>

#include <functional>

class ResultPoster;
class TdmDiagnosticResults;

enum class LinkDialect {
    C311,        // ASTM, tube prefixes, query replies with the tube's tests
    U411,        // ASTM, results only, qualitative words translated
    Architect,   // ASTM, key from components 4 and 11, one record per frame
    A15,         // ASTM, numbered records
    Urit,        // HL7 segments (OBR, OBX)
    Maglumi,     // ASTM records without frames, query replies with the access password
    Rt7600,      // the same records, the patient record of the reply ended "|"
    Dsx2,        // ASTM results gathered and saved once per order
    Xn20,        // one fixed-column "D2U" record per sample
};

struct RecordContext {
    LinkDialect dialect = LinkDialect::C311;
    QString analyzerName;                                // until a header names it
    ResultPoster* poster = nullptr;
    TdmDiagnosticResults* dm = nullptr;
    std::function<void(const QString&)> report;          // a line of the processing log
    std::function<void(const QStringList&)> queue;       // records to send, at the end of the queue
    QString password;                                    // the access password of the replies' header
};

// Reads one message; an error ends it (thrown to the caller, which logs it with the
// message's lines).
void readRecords(RecordContext& ctx, const QStringList& lines);
