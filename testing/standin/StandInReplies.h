#pragma once
// The stand-in's book of scripted replies: for each "Class.method", replies that
// answer only requests whose parameters match (exactly, or a regular expression
// matching the whole value) and a plain one for the rest. The most specific match
// answers: more conditions first, then more exact ones, then the one scripted first.
#include "testing/standin/StandInServer.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

struct StandInReplyBook {
    // Scripts a reply, replacing what was queued for the method and match.
    void set(const QString& classMethod, const StandInMatches& match, const StandInReply& reply);
    // Queues a reply behind those scripted for the method and match.
    void queue(const QString& classMethod, const StandInMatches& match, const StandInReply& reply);
    void clear() { entries.clear(); }
    // The reply for a request: each call takes the next queued reply and the last one
    // stays for every later call. Without one, the text of the server's exception.
    std::optional<StandInReply> take(const StandInRequest& request, QString& missing);

    // "Class.method@Name=Value@Name2=Value2" (a fixture file's base name) split into
    // the method and its exact matches; throws ConversionError on a part without "=".
    static QString parseFixtureName(const QString& baseName, StandInMatches& match);

private:
    struct Entry {
        StandInMatches match;
        QList<StandInReply> replies;
    };
    Entry& entry(const QString& classMethod, const StandInMatches& match);
    QMap<QString, QList<Entry>> entries;
};
