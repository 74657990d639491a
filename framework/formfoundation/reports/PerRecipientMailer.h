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
    ~MailRecipient();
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

private:
    TTCPClient& FConn;
};
