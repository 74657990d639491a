#pragma once
// The card terminal's client program, as the card dialog talks to it: the terminals and
// the field lists its files declare, the request argument with its check value, the
// answer's "Response:" line and the results handed back to the payment dialog, and the
// daily log of answers with the card number masked. The program itself runs apart (the
// dialog starts it with an argument list, never a command line).
#include "platform/rtl/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace CardTerminal {

// The program's ini section and what it holds: the client's folder (also its working
// folder), the program and its fixed arguments (the request goes last, as one argument of
// its own), and how long an answer may take.
struct ClientSettings {
    QString Path;
    QString Programa = QStringLiteral("java");
    QStringList Argumentos{QStringLiteral("-cp"), QStringLiteral("./;lib/tefServer.jar;lib/invocacionDirectaTCPIP.jar"),
                           QStringLiteral("com.credibanco.tef.test.InvocacionDirectaTest")};
    int TiempoEspera = 180;   // seconds

    // Section "CREDIBANCO" of the program's ini: Path, and Programa, Argumentos and
    // TiempoEspera where the installation gives them.
    static ClientSettings fromProgramIni();
};

// The terminals of "resource/TCPIP.INI" under the client's folder: the text after the
// first "=" of each line starting with "IP_DATAF", in file order. Throws FileError when
// the file cannot be read.
QStringList terminals(const QString& clientFolder);
// The input and output field codes "resource/functionsFields.ini" declares for a
// transaction ("01" a payment); empty when its line is missing. Throws FileError.
std::pair<QStringList, QStringList> fieldLists(const QString& clientFolder, const QString& transaction);

// What a payment request carries.
struct Payment {
    QString tipoDocId;
    qint64 documento = 0;
    Currency valor;
    Currency iva;
    QString computer;   // this workstation's name
    QString user;       // the session user's login code
};
// The message: the transaction, ",", then each input field's value and ",". Throws
// AppError for a code without a definition ("No se encontró definición para el campo
// <code> requerido para la operación con el datáfono") and for a value the terminal could
// not take apart (a comma or a control character).
QString buildMessage(const QString& transaction, const QStringList& inputCodes, const Payment& payment);
// The exclusive-or of the message's characters, in upper-case hexadecimal, two digits at least.
QString checkValue(const QString& message);
// The request argument: the terminal, "_", the message and its check value.
QString requestArgument(const QString& terminal, const QString& message);

// The last line starting with "Response:", without those nine characters and trimmed.
std::optional<QString> lastResponse(const QStringList& lines);
// The values of a response, split at commas (a value in double quotes may hold commas).
QStringList splitValues(const QString& response);
// The text shown for a response code other than "00".
QString refusalText(const QString& code);

// The results of an approved charge: Soporte (value 1), ValorPago (2), Descripcion
// (value 11 + " RECIBO: " + value 5) and Resultado, the named values of the output list as
// one comma-text line. A shorter answer leaves the missing positions empty.
QList<std::pair<QString, QString>> approvedResults(const QStringList& values, const QStringList& outputCodes);
// The answer as the log keeps it: the card number (the value of field 54 by the output
// list, and any other run of 13 to 19 digits) reduced to its last four digits.
QString maskedForLog(const QString& response, const QStringList& outputCodes = {});
// Adds a line to Logs/Datafono_<yyyymmdd>.log beside the program (a private file).
void log(const QString& line);

// The VAT contained in an amount at a rate given as a fraction (0.19): amount x rate /
// (1 + rate), in whole units, halves to even.
Currency vatOf(Currency amount, Currency rate);

} // namespace CardTerminal
