#pragma once
// The pulls from the central server, as a table: each lists the catalogue rows the
// central server changed since the table's last pull date, and creates or updates each
// one on the site through the site's own save, after translating its reference to
// another catalogue into the site's id. A row that fails is logged and the pull goes on.
#include <QString>

#include <functional>

class TdmRemoteServerUpdate;
class TTCPClient;

struct PullSpec {
    QString tabla;          // the table's code for its last pull date ("ENTIDAD")
    QString listMethod;     // TRemote, central server: the changed rows, with the key and FechaMod
    QString key;            // "CodigoFdo"
    QString rowMethod;      // TRemote, site's then central server: the row by its key
    QString ownId;          // the site's own id, kept ("FondoId")
    bool thirdParty;        // the reference: a third party by NumeroNit, or an entity by CodigoFdo
    QString refSource;      // the row's field naming it
    QString refTarget;      // the site's id it becomes ("TerceroId", "EntidadId")
    QString saveClass;      // the site's save of the catalogue
    QString saveMethod;
    QString logPrefix;      // before the key in a failed row's line
};

const PullSpec& entityPull();
const PullSpec& contractPull();

struct PullRun {
    TdmRemoteServerUpdate& dm;
    TTCPClient& local;
    TTCPClient& central;
    std::function<void(const QString&)> log;   // a failed row's line, added as it is
    std::function<void(int rows)> restart;
    std::function<void()> advance;
};

// Runs one pull. A failure reading the last date or the changed rows ends it (and the
// run); a failure inside a row is logged and the pull goes on. Once a row has failed the
// stored date stays where it was for the rest of the pull, so the next pull lists the
// failed row again (saving by key makes the repeat of the later rows harmless).
void runPull(const PullSpec& spec, PullRun& run);

// The site's TerceroId of the third party with that tax number, copied from the central
// server first when the site lacks it.
qint64 VerificarTercero(PullRun& run, const QString& numeroNit);
// The site's FondoId of the entity with that code; fails when the site lacks it.
qint64 VerificarEntidad(PullRun& run, const QString& codigoFdo);
