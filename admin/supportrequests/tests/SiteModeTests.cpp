// Where the help desk's forms work: the session's own server, or the central support
// server through one connection per session; and who counts as support staff.
#include "admin/supportrequests/SupportSessionUnt.h"
#include "admin/supportrequests/dmSupportRequestsUnt.h"
#include "admin/supportrequests/tests/SupportFixture.h"
#include "framework/clientruntime/TCPClientUnt.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"

#include <QPointer>

namespace srtest {
namespace {

// A form of the module as the board and the request forms open it: it chooses its
// connection in its opening step and lists requests through it.
class TfrmSupportSiteProbe : public TfrmBase {
public:
    explicit TfrmSupportSiteProbe(QObject* AOwner = nullptr) : TfrmBase(AOwner) {}
    void doCreateForm(StringList& AParams) override
    {
        dmLocal = new TdmSupportRequests(this);
        site = SupportSession::open(*dmLocal, *dmData(), AParams);
    }
    void listar()
    {
        TTCPClientCall call(*dmLocal->svrCont, QStringLiteral("getSolicitudes"), QStringLiteral("TConsole"));
        call->getDataSet(dmLocal->tbSolicitudes, dmLocal->tbSolicitudFld);
    }
    TdmSupportRequests* dmLocal = nullptr;
    SupportSession site;
};

} // namespace
} // namespace srtest

using srtest::TfrmSupportSiteProbe;
QUORLA_REGISTER_FORM(TfrmSupportSiteProbe);

namespace srtest {
namespace {

const QByteArray kSolicitudes =
    Reply().table("result", {"TicketId:I", "Asunto", "NombreUsr", "NombreUsrS"}, {{77, "NO IMPRIME", "", "PEDRO"}});

class SiteMode : public SupportFixture {
protected:
    void SetUp() override
    {
        SupportFixture::SetUp();
        central.setRequireSession(false);
        central.start();
        central.on(QStringLiteral("TConsole.getSolicitudes"), kSolicitudes);
        setIniParam(QStringLiteral("SOPORTE"), QStringLiteral("Server"), StandInServer::host(), getProgramIniFile());
        setIniParam(QStringLiteral("SOPORTE"), QStringLiteral("TCPPort"), QString::number(central.port()), getProgramIniFile());
        reply(QStringLiteral("TConsole.getSolicitudes"), kSolicitudes);
    }
    void TearDown() override
    {
        central.stop();
        SupportFixture::TearDown();
    }
    TfrmSupportSiteProbe* probe(const QStringList& lines)
    {
        return dynamic_cast<TfrmSupportSiteProbe*>(open(QStringLiteral("TfrmSupportSiteProbe"), lines));
    }
    int remoteLines() const
    {
        int n = 0;
        for (int i = 0; i < dm->svrParams().count(); ++i)
            n += dm->svrParams()[i] == SupportSession::kRemoteLine ? 1 : 0;
        return n;
    }

    StandInServer central;
};

TEST_F(SiteMode, FormsOfOneSiteShareTheCentralConnectionWhichOutlivesThem)
{
    QPointer<TfrmSupportSiteProbe> first = probe({"LicenciaId=S-77"});
    QPointer<TfrmSupportSiteProbe> second = probe({"LicenciaId=S-77"});
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->site.remote());
    EXPECT_EQ(first->site.LicenciaId, "S-77");
    EXPECT_EQ(remoteLines(), 1);
    EXPECT_EQ(first->dmLocal->svrCont, second->dmLocal->svrCont);
    EXPECT_NE(first->dmLocal->svrCont, dm->getConexion(QStringLiteral("client")));

    first->listar();
    second->listar();
    EXPECT_EQ(second->dmLocal->tbSolicitudes->FieldByName("NombreUsr")->AsString(), "PEDRO");
    first->Free();
    fd::processEvents();
    EXPECT_TRUE(first.isNull());
    second->listar();

    const QList<StandInRequest> sent = central.requests(QStringLiteral("TConsole.getSolicitudes"));
    ASSERT_EQ(sent.size(), 3);
    for (const StandInRequest& r : sent)
        EXPECT_EQ(r.sid, QString());
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getSolicitudes")).isEmpty());
    EXPECT_EQ(remoteLines(), 1);
}

TEST_F(SiteMode, WithoutASiteTheFormWorksOnTheSessionsServer)
{
    for (const QStringList& lines : {QStringList{}, QStringList{"LicenciaId="}}) {
        TfrmSupportSiteProbe* form = probe(lines);
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->site.remote());
        EXPECT_EQ(form->dmLocal->svrCont, dm->getConexion(QStringLiteral("client")));
        form->listar();
        ASSERT_FALSE(calls(QStringLiteral("TConsole.getSolicitudes")).isEmpty());
        EXPECT_EQ(calls(QStringLiteral("TConsole.getSolicitudes")).last().sid, sessionId);
        form->Free();
    }
    EXPECT_TRUE(central.requests(QStringLiteral("TConsole.getSolicitudes")).isEmpty());
    EXPECT_EQ(remoteLines(), 0);
}

class StaffFlag : public SupportFixture, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(StaffFlag, FollowsTheServersStaffOption)
{
    permisos(QString::fromLatin1(GetParam().first));
    auto* form = dynamic_cast<TfrmSupportSiteProbe*>(open(QStringLiteral("TfrmSupportSiteProbe")));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->site.FTalvexUsr, GetParam().second);
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("SUPPORTREQUESTS.BPL")));
}

INSTANTIATE_TEST_SUITE_P(Rights, StaffFlag,
                         ::testing::Values(std::pair<const char*, bool>{"RUN=S,STF=S", true},
                                           std::pair<const char*, bool>{"RUN=S,MOD=S", false},
                                           std::pair<const char*, bool>{"RUN=S,STF=N", false}));

} // namespace
} // namespace srtest
