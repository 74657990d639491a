#pragma once
// Where a form of the help desk works, chosen in its opening step from the parameter
// line "LicenciaId" (the customer site whose requests are meant):
//  - none or empty: the session's own server, through its "client" connection;
//  - a site: the central support server, through one connection per session kept in
//    the session's parameter list as the line "svrQuorla" (owned by the session data
//    module and freed with it; it carries no session id, the central server answers the
//    site's requests by its identifier).
// The central server's address is the program ini's [SOPORTE] Server and TCPPort
// (11221 when not given). Whether the signed-in user is support staff is a right kept
// by the server: option "STF" of "SUPPORTREQUESTS.BPL".
#include <QString>

class StringList;
class TTCPClient;
class TdmBase;
class TdmSupportRequests;

class SupportSession {
public:
    // The line of the session's parameter list that holds the remote connection.
    static inline const QString kRemoteLine = QStringLiteral("svrQuorla");
    static inline const QString kIniSection = QStringLiteral("SOPORTE");
    static constexpr int kDefaultPort = 11221;

    // Reads "LicenciaId", sets ADm's svrCont (the session's "client" unless ADm has one
    // already, the central server's for a site; and svrFind, the session's "Find") and
    // asks whether the user is support staff.
    static SupportSession open(TdmSupportRequests& ADm, TdmBase& ADmBase, const StringList& AParams);

    // The session's connection to the central support server, made at the first use.
    static TTCPClient* getConexionRemota(TdmBase& ADmBase);
    // Whether the signed-in user belongs to the support staff.
    static bool staffUser(TdmBase& ADmBase);

    QString LicenciaId;       // "" = this installation's own requests
    bool FTalvexUsr = false;  // support staff: internal columns, annotations and types
    // Working on the central support server (the form hides what only the attending
    // installation uses).
    bool remote() const { return !LicenciaId.isEmpty(); }
};
