#pragma once
// What the link with the central server keeps and computes without a server: the stored
// settings text, the port a connection uses and the two months a send works on.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

// The settings of the link, as the site's server stores them: one comma text of
// Name=Value pairs, in the order Server, TCPPort, UserId, PassId, EmpresaId, Version.
struct RemoteSettings {
    QString Server;
    QString TCPPort;
    QString UserId;
    QString PassId;
    QString EmpresaId;
    int Version = 0;   // 0 "Versión 3.0", 1 "Versión 4.0"

    // Reads the stored text. A pair enclosed in double quotes (inner ones doubled) is the
    // class library's form; a value quoted after its "=" is read as well. A missing key
    // leaves its field empty; a missing or non-numeric Version reads as 0.
    static RemoteSettings parse(const QString& text);
    // The text to store: the pairs in their order, a pair with an empty value left out,
    // a pair holding a blank, comma, double quote or control character enclosed in
    // double quotes with its inner ones doubled.
    QString text() const;
};

namespace RemoteLink {

inline constexpr int kDefaultPort = 11221;

// The port typed, or 11221 when it is empty or not a port number.
int port(const QString& text);

// One month a send can work on: its first day and its name ("enero 2025").
struct Month {
    QDate first;
    QString text;
};
// The current month, then the previous one.
QList<Month> periodChoices(const QDate& today);
// Which of the two is chosen at opening: the previous month before the 5th.
int preselectedPeriod(const QDate& today);
// The last day of the month that starts on `first`.
QDate lastDayOf(const QDate& first);

} // namespace RemoteLink
