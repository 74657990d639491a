#pragma once
// The session the form-foundation tests run against: the program folder's ini pointed
// at a running stand-in server, and a session data module signed in on it.
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/rtl/ProgramFolder.h"
#include "testing/standin/StandInServer.h"

#include <QString>

#include <memory>

// Makes `programFolder` the program's folder, starts the server and writes its address
// into the program's ini.
inline void pointIniAtStandIn(const QString& programFolder, StandInServer& server)
{
    ProgramFolder::setPath(programFolder);
    server.start();
    setIniParam(QStringLiteral("SERVER"), QStringLiteral("Server"), StandInServer::host(), getProgramIniFile());
    setIniParam(QStringLiteral("SERVER"), QStringLiteral("TCPPort"), QString::number(server.port()),
                getProgramIniFile());
}

// A session data module with the session id `sid`, its "client" connection as the
// session's connection. The server must know the id (StandInServer::addSession).
inline std::unique_ptr<TdmBase> openStandInSession(const QString& sid)
{
    auto dm = std::make_unique<TdmBase>();
    dm->setSessionId(sid);
    dm->setSvrConn(dm->getConexion(QStringLiteral("client")));
    return dm;
}
