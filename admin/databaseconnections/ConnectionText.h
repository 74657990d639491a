#pragma once
// The connection text of an outside database: Name=Value lines the application
// server opens the database with. The kind of outside software decides the protocol
// and driver lines; host, database, user and password follow always.
#include <QString>

struct ConnectionFields {
    QString host;
    QString port;
    QString database;
    QString user;
    QString password;
};

// The kinds of outside software (TipoConId).
namespace ConnectionKind {
enum : int { Tns = 1, Ondara = 2, ManagerClinic = 3, TnsSalud = 4, Generips = 5, Rutavia = 6, Otro = 99 };
}

// The text written for a kind: its protocol and driver lines (and the port for the
// kinds that take one, when given), then HostName, Database, User_Name and Password,
// each line ended by CR LF.
QString buildConnectionText(int ATipoConId, const ConnectionFields& AFields);
// The values of HostName, Port, Database, User_Name and Password; a missing one is empty.
ConnectionFields readConnectionText(const QString& AText);
