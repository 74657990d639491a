#include "admin/supportrequests/SupportSessionUnt.h"

#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/StringList.h"

SupportSession SupportSession::open(TdmSupportRequests& ADm, TdmBase& ADmBase, const StringList& AParams)
{
    SupportSession s;
    s.LicenciaId = AParams.values(QStringLiteral("LicenciaId")).trimmed();
    // A form whose kit already took its connections keeps them for this server.
    if (!ADm.svrCont)
        ADm.setConexion(ADmBase, true);
    if (s.remote())
        ADm.svrCont = getConexionRemota(ADmBase);
    s.FTalvexUsr = staffUser(ADmBase);
    return s;
}

TTCPClient* SupportSession::getConexionRemota(TdmBase& ADmBase)
{
    StringList& params = ADmBase.svrParams();
    const int line = params.indexOf(kRemoteLine);
    if (line >= 0)
        if (auto* kept = qobject_cast<TTCPClient*>(params.objects(line)))
            return kept;
    auto* cn = new TTCPClient(&ADmBase, kRemoteLine);
    cn->setObjectName(kRemoteLine);
    const QString ini = getProgramIniFile();
    cn->svrParams().setValue(QStringLiteral("Server"),
                             getIniParam(kIniSection, QStringLiteral("Server"), ini, TTCPClient::defaultHost()));
    cn->svrParams().setValue(QStringLiteral("TCPPort"),
                             getIniParam(kIniSection, QStringLiteral("TCPPort"), ini, QString::number(kDefaultPort)));
    cn->setSessionId(QString());
    if (line >= 0)
        params.setObject(line, cn);
    else
        params.addObject(kRemoteLine, cn);
    cn->CloseConexion(false);
    return cn;
}

bool SupportSession::staffUser(TdmBase& ADmBase)
{
    return ADmBase.getPermiso(kSupportRequestsLibrary, QStringLiteral("STF"));
}
