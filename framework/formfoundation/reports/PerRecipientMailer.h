#pragma once
// A report mailed through the server to one recipient at a time (print output tag 3):
// the report is prepared, its PDF made in memory (no file is ever written) and handed
// to TConsole.NotificarXCorreo with the recipient, the mail template, the subject and
// the document's row; the server composes and sends the mail.
//
//   PerRecipientMailer mailer(*dmLocal->svrCont);
//   mailer.send(*dmPrint->frInforme, {.idParam = "TerceroId", .id = tbDocumento->FieldByName("TerceroId")->AsString(),
//                                     .plantilla = "REC_CAJA", .asunto = "Recibos de Caja", .documento = tbDocumento});
#include "framework/formfoundation/catalog/CatalogSpec.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

class TClientDataSet;
class TTCPClient;
namespace report {
class Report;
}

// Who is mailed and how.
struct MailRecipient {
    [[no_unique_address]] NamedOnly named{};
    QString idParam{};                    // the recipient's parameter: "TerceroId", "HistoriaId"
    QVariant id{};                        // its value: a whole number travels as one, anything else as text
    QString plantilla{};                  // the mail template ("REC_CAJA"; "" = none)
    QString asunto{};                     // the subject
    TClientDataSet* documento = nullptr;  // the document's rows, sent whole as "Documento"
    int procesoId = 0;                    // > 0: the server's process, sent as "ProcesoId" after "Archivos"
    TClientDataSet* params = nullptr;     // sent whole as "Params" after "Documento" when given
    ~MailRecipient();
};

// A mailing over a list of people, each mailed his own document: what was sent and
// what was refused.
struct MailRun {
    int processed = 0;        // the rows whose report prepared (refused ones included)
    QStringList failures;     // "<name> --> <message>", one per refused row
    // The log as the user reads it: "<AProcessed><processed>" and, when something was
    // refused, an empty line, AHeading and the refusals.
    QStringList log(const QString& AProcessed, const QString& AHeading) const;
    // The log saved in Temp under "<AName>_<n>.txt" for the user alone (it names
    // people) and opened with its program (or shown in its folder). Returns the file.
    QString saveLog(const QString& AProcessed, const QString& AHeading, const QString& AName) const;
};

class PerRecipientMailer {
public:
    explicit PerRecipientMailer(TTCPClient& AConn);

    // Prepares the report and mails its PDF to the recipient. A report that cannot be
    // prepared raises its errors and sends nothing; the server's refusal arrives as its
    // exception. The connection is closed however it ends.
    void send(report::Report& AReport, const MailRecipient& ATo);
    // As send, for a report the caller has prepared (one that did not prepare is the
    // caller's to skip or report).
    void sendPrepared(report::Report& AReport, const MailRecipient& ATo);

    // One mail per row of ARows, from the first: ALoadRow loads and binds the report for
    // the current row and says who receives it. The rows' position and their controls
    // are restored however it ends; an error stops at its row. Returns the mails sent.
    int sendEach(report::Report& AReport, TClientDataSet& ARows, const std::function<MailRecipient()>& ALoadRow);

    // One mail per row of ARows, from the first, each with its row alone: the row is
    // copied into AOne (recreated with ARows' fields), which the report reads, and
    // ABeforePrepare (when given) narrows what else the report reads to that row. A row
    // whose report does not prepare is passed over; a refusal (the PDF or the server's)
    // is listed with the row's ANameField and the run goes on. The rows' position and
    // their controls are restored however it ends.
    MailRun sendEachAlone(report::Report& AReport, TClientDataSet& ARows, TClientDataSet& AOne, const QString& ANameField,
                          const std::function<MailRecipient(TClientDataSet& AOne)>& ATo,
                          const std::function<void(TClientDataSet& AOne)>& ABeforePrepare = {});

private:
    TTCPClient& FConn;
};
