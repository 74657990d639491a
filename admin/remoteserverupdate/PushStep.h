#pragma once
// The sends to the central server, as a table: each step lists the site's pending
// records, reads each one's bundle of datasets from the site's server, sends it to the
// central server and, when the central server answers "OK", marks it as sent on the
// site's server. A refused record is logged with its keys and the central server's
// reason and stays pending. One loop runs every step.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class TdmRemoteServerUpdate;
class TTCPClient;

// A key read from each row of a pending list; integer keys travel as numbers.
struct SyncKey {
    QString field;
    bool integer = true;
};
// A result of a bundle read ("" is the main result) and the work dataset it fills.
struct SyncPart {
    QString name;
    QString dataset;
};

struct PushStep {
    QString name{};             // the step's name ("ProcesarFacturasVenta")
    QString listMethod{};       // TRemote, site's server
    // The parameters of each call, by name: "SedeId", "FechaIni", "FechaFin" and
    // "ArchivoRIPS" are the run's; any other name is a key of the list row.
    QStringList listParams{};
    QStringList tables{};       // the RIPS tables: the list, send and mark once per table
    QList<SyncKey> keys{};
    QString bundleMethod{};     // TRemote, site's server; "" = the list row itself, copied into tbRegistro
    QStringList bundleParams{};
    QList<SyncPart> bundle{};
    QString sendMethod{};       // TRemote, central server
    QStringList sendValues{};   // plain parameters before the datasets
    QList<SyncPart> send{};     // dataset parameters, in the order they are added
    QString markMethod{};       // TRemote, site's server
    QStringList markParams{};
    QString logLine{};          // the refused record's line: "{Field}" stands for a key, then ": " and the reason
};

// The six steps of a send, in the order they run.
const QList<PushStep>& pushSteps();
// "Actualizar Médico en  Facturas de Venta": the physicians of the site's invoices.
const PushStep& physiciansStep();
// The RIPS tables, in the order they are sent.
const QStringList& ripsTables();

// What a run gives its steps.
struct PushRun {
    TdmRemoteServerUpdate& dm;
    TTCPClient& local;
    TTCPClient& central;
    int sedeId = 0;
    QDate fechaIni{};
    QDate fechaFin{};
    std::function<void(const QString&)> log;
    std::function<void(int rows)> restart;   // a list was read: the progress starts again
    std::function<void()> advance;           // one more row: advance and repaint
};

// Runs one step. Errors of either server end it (and the run): they are not caught.
void runPushStep(const PushStep& step, PushRun& run);
