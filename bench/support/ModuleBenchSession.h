#pragma once
// What a benchmark of real modules starts from: a program folder of its own, the stand-in
// on loopback answering the rights asked with the ones given, a signed-in session, the
// named module files of the build loaded; forms are made as the shell makes them.
//
//   static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"TrialBalance.bpl"}, R"({"result":"RUN=S"})");
//   std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmTrialBalanceView"));
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/rtl/StringList.h"
#include "testing/standin/StandInServer.h"

#include <QLibrary>
#include <QTemporaryDir>

#include <initializer_list>
#include <memory>

struct ModuleBenchSession {
    QTemporaryDir folder;
    StandInServer server;
    RecordingMessageService messages;
    ScopedMessageService scoped{messages};
    std::unique_ptr<TdmBase> dm;

    ModuleBenchSession(const char* modulesFolder, std::initializer_list<const char*> modules, const QByteArray& permisos)
    {
        ProgramFolder::setPath(folder.path());
        server.start();
        server.writeIni(getProgramIniFile());
        server.addSession(QStringLiteral("SID-BENCH"));
        server.on(QStringLiteral("TConsole.getPermisosPrg"), permisos);
        dm = std::make_unique<TdmBase>();
        dm->setSessionId(QStringLiteral("SID-BENCH"));
        dm->setSvrConn(dm->getConexion(QStringLiteral("client")));
        for (const char* module : modules) {
            auto* lib = new QLibrary(QString::fromLocal8Bit(modulesFolder) + QLatin1Char('/') + QLatin1String(module));
            if (!lib->load())
                qFatal("%s", qPrintable(lib->errorString()));
        }
    }
    ~ModuleBenchSession()
    {
        dm.reset();
        server.stop();
        ProgramFolder::setPath(QString());
    }

    // The signed-in company (print designs are asked under it): the session row's EmpresaId.
    void company(int AEmpresaId)
    {
        TClientDataSet& sesion = *dm->tbSession;
        sesion.Close();
        sesion.FieldDefs().Clear();
        sesion.FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
        sesion.CreateDataSet();
        sesion.AppendRecord({AEmpresaId});
    }

    // The form of that class, opened with those lines.
    std::unique_ptr<TfrmBase> create(const QString& cls, StringList& lines)
    {
        std::unique_ptr<TfrmBase> f(FormRegistry::create(cls, nullptr));
        f->setDataModuleBase(dm.get());
        f->resize(1400, 800);
        f->doCreateForm(lines);
        return f;
    }
    std::unique_ptr<TfrmBase> create(const QString& cls)
    {
        StringList none;
        return create(cls, none);
    }
};
