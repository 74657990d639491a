// The help desk's board: what it asks when it opens (on this server or the central one),
// the new-request check off the main thread, the highlight mark, the row and ticket
// styles, the enabling of its actions and the work log.
#include "admin/supportrequests/SupportBoardRules.h"
#include "admin/supportrequests/tests/SupportFixture.h"
#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/ClockTimer.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QToolButton>

namespace srtest {
namespace {

const QStringList kSolCols{"TicketId:I", "Asunto", "TipoSolId:I", "Estado:S2", "Bitacora:S1", "EjecutaId:I",
                           "Destacado:I", "FechaIng:D", "FechaNov:D", "Visado:S1", "Descripcion:M", "Avance:M"};
const QDateTime kNow(QDate(2024, 3, 15), QTime(10, 0));

QByteArray solicitudes(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result", kSolCols, rows)
        .table("TipoSol", {"TipoSolId:I", "NombreTSol", "NombreCorto"},
               {{1, "PETICION", "PET"}, {2, "QUEJA", "QJA"}, {3, "RECLAMO", "REC"}, {5, "SUGERENCIA", "SUG"}});
}

QByteArray licencia(const QString& nro, const QString& svr)
{
    return Reply().table("result", {"LicenciaNro", "LicenciaSvr:S2"}, {{nro, svr}});
}

const QList<QVariantList> kTres{{9, "NO IMPRIME", 1, "AC", "", 7, QVariant(), kNow, kNow, "N", "DESC", "AV"},
                                {10, "ERROR", 3, "CE", "", 0, 4, kNow, QVariant(), "", "", ""},
                                {11, "LENTO", 2, "AC", "S", 7, -1, kNow, QVariant(), "", "", ""}};

// Waits, running events, until the condition holds (false after `ms`).
bool waitUntil(const std::function<bool()>& cond, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms)
            return false;
        fd::processEvents();
        QThread::msleep(5);
    }
    return true;
}

class Board : public SupportFixture {
protected:
    void SetUp() override
    {
        SupportFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,STF=S,CLA=S,SOP=S"));
        sessionUser(7);
        reply(QStringLiteral("TConsole.getLicenciaProductoSol"), licencia("", ""));
        reply(QStringLiteral("TConsole.getSolicitudes"), solicitudes(kTres));
    }
    CatalogListForm* board()
    {
        auto* f = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmSupportRequestsView")));
        if (f)
            f->acManager->updateNow();
        return f;
    }
    static TClientDataSet* rows(CatalogListForm* f) { return f->dataset(QStringLiteral("tbSolicitudes")); }
    // The checks the board sent: the list calls whose criteria ask for new requests.
    QList<StandInRequest> checks() const
    {
        QList<StandInRequest> out;
        for (const StandInRequest& r : calls(QStringLiteral("TConsole.getSolicitudes")))
            if (r.param(QStringLiteral("Params")).contains(QLatin1String("\"NW\"")))
                out << r;
        return out;
    }
};

TEST_F(Board, OpensAskingTheRightsTheSiteAndTheListWithoutCriteria)
{
    const int from = server.requests().size();
    CatalogListForm* f = board();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    const QStringList sent = sentMethods(from);
    EXPECT_EQ(sent, (QStringList{"TConsole.getPermisosPrg", "TConsole.getLicenciaProductoSol", "TConsole.getSolicitudes"}));
    EXPECT_EQ(calls(QStringLiteral("TConsole.getPermisosPrg")).first().param(QStringLiteral("CodigoProg")), "SUPPORTREQUESTS.BPL");
    const StandInRequest list = calls(QStringLiteral("TConsole.getSolicitudes")).last();
    EXPECT_EQ(list.paramNames(), (QStringList{"LicenciaId", "Params"}));
    EXPECT_EQ(list.param(QStringLiteral("LicenciaId")), "");
    const QString params = list.param(QStringLiteral("Params"));
    EXPECT_TRUE(params.endsWith(QLatin1String("\"data\":[]}"))) << s(params);
    for (const char* field : {"TicketId", "TicketOt", "EmpresaId", "FechaIni", "FechaFin", "PerfilId", "SolicitaId",
                              "EjecutaId", "Estado", "NombreEje", "TipoNovId", "TipoSolId", "Distribuidor"})
        EXPECT_TRUE(params.contains(QLatin1Char('"') + QLatin1String(field) + QLatin1Char('"'))) << field;
    ASSERT_EQ(rows(f)->RecordCount(), 3);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    EXPECT_EQ(grid->cellText(0, grid->columnByField(QStringLiteral("TipoSolId"))), "PET");
    EXPECT_EQ(grid->cellText(1, grid->columnByField(QStringLiteral("Estado"))), "Cerrada");
}

// "SOP" shows the internal activity; without "CLA" the rating does nothing.
struct BoardRightsCase {
    const char* rights;
    bool actividad, califica;
};

class BoardRights : public Board, public ::testing::WithParamInterface<BoardRightsCase> {};

TEST_P(BoardRights, TheInternalActivityAndTheRatingFollowTheirRights)
{
    permisos(QString::fromLatin1(GetParam().rights));
    CatalogListForm* f = board();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(action(f, QStringLiteral("acActividad"))->isVisible(), GetParam().actividad);
    EXPECT_EQ(run(f, QStringLiteral("acCalificar")), GetParam().califica);
    EXPECT_EQ(request(QStringLiteral("TfrmSupportRequestsCalf")) != nullptr, GetParam().califica);
}

INSTANTIATE_TEST_SUITE_P(Rights, BoardRights,
                         ::testing::Values(BoardRightsCase{"RUN=S,MOD=S,STF=S,CLA=S,SOP=S", true, true},
                                           BoardRightsCase{"RUN=S,MOD=S,STF=S,CLA=S", false, true},
                                           BoardRightsCase{"RUN=S,MOD=S,STF=S,SOP=S", true, false}));

struct SiteCase {
    const char* nro;
    const char* svr;
    bool central;
};

class BoardSite : public Board, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(BoardSite, ACustomerSiteListsFromTheCentralServerWithItsColumnsHidden)
{
    StandInServer central;
    central.setRequireSession(false);
    central.start();
    central.on(QStringLiteral("TConsole.getSolicitudes"), solicitudes(kTres));
    setIniParam(QStringLiteral("SOPORTE"), QStringLiteral("Server"), StandInServer::host(), getProgramIniFile());
    setIniParam(QStringLiteral("SOPORTE"), QStringLiteral("TCPPort"), QString::number(central.port()), getProgramIniFile());
    reply(QStringLiteral("TConsole.getLicenciaProductoSol"), licencia(GetParam().nro, GetParam().svr));
    CatalogListForm* f = board();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    const QList<StandInRequest> remote = central.requests(QStringLiteral("TConsole.getSolicitudes"));
    EXPECT_EQ(remote.size(), GetParam().central ? 1 : 0);
    EXPECT_EQ(calls(QStringLiteral("TConsole.getSolicitudes")).size(), GetParam().central ? 0 : 1);
    if (GetParam().central)
        EXPECT_EQ(remote.first().param(QStringLiteral("LicenciaId")), "S-77");
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    for (const char* field : {"Proyecto", "FechaEsc", "NombreEmpr", "Tiempo"})
        EXPECT_EQ(grid->columnByField(QString::fromLatin1(field))->Visible(), !GetParam().central) << field;
    EXPECT_EQ(action(f, QStringLiteral("acActividad"))->isVisible(), !GetParam().central);
    f->Free();
    central.stop();
}

INSTANTIATE_TEST_SUITE_P(Sites, BoardSite,
                         ::testing::Values(SiteCase{"S-77", "", true}, SiteCase{"S-77", "SI", false},
                                           SiteCase{"", "", false}));

TEST_F(Board, TheCheckAsksForNewRequestsOnItsOwnConnectionAndShowsTheirCount)
{
    ManualClock clock(kNow);
    ScopedClock scoped(clock);
    CatalogListForm* f = board();
    ASSERT_NE(f, nullptr);
    auto* nuevas = find<QToolButton>(f, QStringLiteral("btNuevas"));
    EXPECT_FALSE(nuevas->isVisibleTo(f));
    const int client = calls(QStringLiteral("TConsole.getSolicitudes")).last().connectionId;

    clock.advanceMs(4999);
    fd::processEvents();
    EXPECT_TRUE(checks().isEmpty());
    clock.advanceMs(1);
    ASSERT_TRUE(waitUntil([&] { return nuevas->isVisibleTo(f); }));
    ASSERT_EQ(checks().size(), 1);
    const StandInRequest check = checks().first();
    EXPECT_NE(check.connectionId, client);
    EXPECT_TRUE(check.param(QStringLiteral("Params")).contains(QLatin1String("\"data\":[[")));
    EXPECT_FALSE(check.param(QStringLiteral("Params")).contains(QLatin1String("]],[[")));
    EXPECT_EQ(nuevas->text(), "3 Nuevas / Escaladas");
    EXPECT_EQ(nuevas->property("styleName").toString(), "SolicitudNueva");
    EXPECT_TRUE(nuevas->font().bold());

    reply(QStringLiteral("TConsole.getSolicitudes"), solicitudes({}));
    ASSERT_TRUE(waitUntil([&] { return f->findChild<ClockTimer*>(QStringLiteral("tActualizar"))->isActive(); }));
    clock.advanceMs(5000);
    ASSERT_TRUE(waitUntil([&] { return !nuevas->isVisibleTo(f); }));

    // A failed check shows nothing, and the next tick checks again.
    server.on(QStringLiteral("TConsole.getSolicitudes"), StandInReply::exception(QStringLiteral("caido")));
    clock.advanceMs(5000);
    auto* timer = f->findChild<ClockTimer*>(QStringLiteral("tActualizar"));
    ASSERT_TRUE(waitUntil([&] { return checks().size() == 3 && timer->isActive(); }));
    EXPECT_FALSE(nuevas->isVisibleTo(f));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join('\n').toStdString();
    reply(QStringLiteral("TConsole.getSolicitudes"), solicitudes(kTres));
    clock.advanceMs(5000);
    ASSERT_TRUE(waitUntil([&] { return nuevas->isVisibleTo(f); }));
    EXPECT_EQ(checks().size(), 4);

    // "Nuevas" lists them.
    ASSERT_TRUE(run(f, QStringLiteral("acNuevas")));
    const StandInRequest last = calls(QStringLiteral("TConsole.getSolicitudes")).last();
    EXPECT_TRUE(last.param(QStringLiteral("Params")).contains(QLatin1String("\"NW\"")));
}

TEST_F(Board, OneCheckAtATimeAndClosingDuringOneHandsNothingOver)
{
    ManualClock clock(kNow);
    ScopedClock scoped(clock);
    QPointer<CatalogListForm> f = board();
    ASSERT_TRUE(f);
    StandInReply slow = StandInReply::object(solicitudes(kTres));
    slow.delayMs = 2000;
    server.on(QStringLiteral("TConsole.getSolicitudes"), {StandInMatch::pattern(QStringLiteral("Params"), QStringLiteral(".*\"NW\".*"))},
              slow);
    clock.advanceMs(5000);
    ASSERT_TRUE(waitUntil([&] { return checks().size() == 1; }));
    // A load ending meanwhile arms the timer; its tick finds the check running.
    StringList none;
    f->doUpdateForm(none);
    clock.advanceMs(5000);
    fd::processEvents();
    EXPECT_EQ(checks().size(), 1);

    QElapsedTimer t;
    t.start();
    f->Free();
    fd::processEvents();
    EXPECT_TRUE(f.isNull());
    EXPECT_LT(t.elapsed(), 1900);
    clock.advanceMs(10000);
    fd::processEvents();
    EXPECT_EQ(checks().size(), 1);
}

TEST(SupportBoardRules, TheHighlightMarkRunsThroughTheFivePicturesAndBackToNone)
{
    const std::vector<std::pair<QVariant, int>> cases{{QVariant(), 1}, {-1, 0}, {0, 1}, {3, 4}, {4, -1}};
    for (const auto& [current, next] : cases)
        EXPECT_EQ(SupportBoard::nextDestacado(current), next) << current.toString().toStdString();
}

TEST_F(Board, HighlightingSendsTheNextMarkAndTakesTheReturnedRow)
{
    CatalogListForm* f = board();
    ASSERT_NE(f, nullptr);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    reply(QStringLiteral("TConsole.ActualizarDestacado"),
          Reply().table("result", kSolCols, {{10, "ERROR", 3, "CE", "", 0, -1, kNow, QVariant(), "", "", ""}}));
    dblClickCell(grid, 1, QStringLiteral("tvDatosDestacado"));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.ActualizarDestacado")), (QStringList{"TicketId=10", "Destacado=-1"}));
    ASSERT_TRUE(rows(f)->Locate(QStringLiteral("TicketId"), 10));
    EXPECT_EQ(rows(f)->FieldByName(QStringLiteral("Destacado"))->AsInteger(), -1);
}

struct StyleCase {
    const char* name;
    const char* estado;
    const char* bitacora;
    int tipo;
    qint64 agoSecs;   // age of FechaNov
    bool staff;
    const char* row;      // style of an ordinary cell
    const char* ticket;   // style of the ticket cell
};

class BoardStyles : public Board, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(BoardStyles, RowsAndTicketCellsTakeTheirStyle)
{
    const StyleCase& c = GetParam();
    ManualClock clock(kNow);
    ScopedClock scoped(clock);
    if (!c.staff)
        permisos(QStringLiteral("RUN=S,MOD=S,CLA=S"));
    reply(QStringLiteral("TConsole.getSolicitudes"),
          solicitudes({{9, "X", c.tipo, c.estado, c.bitacora, 7, 0, kNow.addDays(-30), kNow.addSecs(-c.agoSecs), "", "", ""}}));
    CatalogListForm* f = board();
    ASSERT_NE(f, nullptr);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    const GridRecord record(grid, 0);
    const auto styleName = [&](const char* field) {
        CellStyle* st = grid->OnGetContentStyle(record, grid->columnByField(QString::fromLatin1(field)));
        return st ? st->Name : QString();
    };
    EXPECT_EQ(styleName("Asunto"), QString::fromLatin1(c.row)) << c.name;
    EXPECT_EQ(styleName("TicketId"), QString::fromLatin1(c.ticket)) << c.name;
    if (QString::fromLatin1(c.ticket) == QLatin1String("AvanceCliente")) {
        CellStyle* st = dm->getStyle(QStringLiteral("AvanceCliente"));
        EXPECT_EQ(st->Color, QColor(255, 165, 0));
        EXPECT_EQ(st->TextColor, QColor(Qt::white));
    }
}

const qint64 kTwoDays = 2 * 86400;

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardStyles,
    ::testing::Values(StyleCase{"voided", "AN", "", 3, 0, true, "StateAN", "StateAN"},
                      StyleCase{"closed", "CE", "", 3, 0, true, "StateCE", "StateCE"},
                      StyleCase{"work log over a closed one", "CE", "S", 3, 0, true, "StateSU", "StateSU"},
                      StyleCase{"overdue petition", "AC", "", 1, kTwoDays + 60, true, "", "AvanceCliente"},
                      StyleCase{"exactly two days", "AC", "", 1, kTwoDays, true, "", ""},
                      StyleCase{"a type without limit", "AC", "", 3, 30 * 86400, true, "", ""},
                      StyleCase{"not staff", "AC", "", 1, kTwoDays + 60, false, "", ""}),
    [](const auto& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return n;
    });

TEST_F(Board, AnEmptyListLeavesOnlyNewSearchAndClassifyOn)
{
    reply(QStringLiteral("TConsole.getSolicitudes"), solicitudes({}));
    CatalogListForm* f = board();
    ASSERT_NE(f, nullptr);
    for (const char* name : {"acEditar", "acAvances", "acPlan", "acCalificar", "acDestacar", "acAtender", "acLiberar"})
        EXPECT_FALSE(action(f, QString::fromLatin1(name))->isEnabled()) << name;
    for (const char* name : {"acNuevo", "acBuscar", "acEstado"})
        EXPECT_TRUE(action(f, QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_FALSE(action(f, QStringLiteral("acAnular"))->isEnabled());
}

TEST_F(Board, TheWorkLogStartsAndEndsOnAnAttendedRequest)
{
    CatalogListForm* f = board();
    ASSERT_NE(f, nullptr);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    focusCell(grid, 0);
    f->acManager->updateNow();
    EXPECT_EQ(action(f, QStringLiteral("acAtender"))->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(action(f, QStringLiteral("acLiberar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F4));
    EXPECT_FALSE(action(f, QStringLiteral("acLiberar"))->isEnabled());
    reply(QStringLiteral("TConsole.IniciarBitacoraSol"),
          Reply().table("result", kSolCols, {{9, "NO IMPRIME", 1, "AC", "S", 7, 0, kNow, kNow, "N", "", ""}}));
    ASSERT_TRUE(run(f, QStringLiteral("acAtender")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.IniciarBitacoraSol")), QStringList{"TicketId=9"});
    EXPECT_EQ(rows(f)->FieldByName(QStringLiteral("Bitacora"))->AsString(), "S");
    EXPECT_FALSE(action(f, QStringLiteral("acAtender"))->isEnabled());
    reply(QStringLiteral("TConsole.FinalizarBitacoraSol"),
          Reply().table("result", kSolCols, {{9, "NO IMPRIME", 1, "AC", "", 7, 0, kNow, kNow, "N", "", ""}}));
    ASSERT_TRUE(run(f, QStringLiteral("acLiberar")));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.FinalizarBitacoraSol")), QStringList{"TicketId=9"});

    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFile::exists(folder.path() + QStringLiteral("/Temp/Solicitudes_1.xlsx")));
}

// The work log and the highlight whose reply brings no row leave the request's row as
// it was: blanked, its number would be gone and the next action would name request 0.
TEST_F(Board, AReplyWithoutARowLeavesTheRequestsRowAsItWas)
{
    CatalogListForm* f = board();
    ASSERT_NE(f, nullptr);
    auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
    struct Case {
        const char* method;
        int row;
        const char* action;   // "" = a double click on the highlight cell
    };
    for (const Case& c : {Case{"TConsole.IniciarBitacoraSol", 0, "acAtender"},
                          Case{"TConsole.FinalizarBitacoraSol", 2, "acLiberar"},
                          Case{"TConsole.ActualizarDestacado", 1, ""}}) {
        SCOPED_TRACE(c.method);
        reply(QString::fromLatin1(c.method), Reply().table("result", kSolCols, {}));
        focusCell(grid, c.row);
        f->acManager->updateNow();
        const int ticket = rows(f)->FieldByName(QStringLiteral("TicketId"))->AsInteger();
        const QString asunto = rows(f)->FieldByName(QStringLiteral("Asunto"))->AsString();
        if (*c.action)
            ASSERT_TRUE(run(f, QString::fromLatin1(c.action)));
        else
            dblClickCell(grid, c.row, QStringLiteral("tvDatosDestacado"));
        ASSERT_EQ(calls(QString::fromLatin1(c.method)).size(), 1);
        EXPECT_EQ(rows(f)->RecordCount(), 3);
        ASSERT_TRUE(rows(f)->Locate(QStringLiteral("TicketId"), ticket));
        EXPECT_EQ(rows(f)->FieldByName(QStringLiteral("Asunto"))->AsString(), asunto);
    }
}

// A work log or highlight whose reply names no row changes no request, even after an
// earlier call's row: that row, of a request the list no longer shows, would go over the
// focused request.
TEST_F(Board, AReplyWithoutItsTableAfterAnotherRequestsRowChangesNoRequest)
{
    struct Case {
        const char* method;
        const char* action;   // "" = a double click on the highlight cell
    };
    for (const Case& c : {Case{"TConsole.IniciarBitacoraSol", "acAtender"}, Case{"TConsole.ActualizarDestacado", ""}}) {
        SCOPED_TRACE(c.method);
        reply(QStringLiteral("TConsole.getSolicitudes"), solicitudes(kTres));
        CatalogListForm* f = board();
        ASSERT_NE(f, nullptr);
        auto* grid = find<GridView>(f, QStringLiteral("tvDatos"));
        reply(QStringLiteral("TConsole.ActualizarDestacado"),
              Reply().table("result", kSolCols, {{10, "ERROR", 3, "CE", "", 0, -1, kNow, QVariant(), "", "", ""}}));
        dblClickCell(grid, 1, QStringLiteral("tvDatosDestacado"));
        // The list read again without request 10.
        reply(QStringLiteral("TConsole.getSolicitudes"), solicitudes({kTres[0], kTres[2]}));
        StringList none;
        f->doUpdateForm(none);
        ASSERT_EQ(rows(f)->RecordCount(), 2);
        reply(QString::fromLatin1(c.method), Reply().value("Total", 0));
        focusCell(grid, 0);
        f->acManager->updateNow();
        if (*c.action)
            ASSERT_TRUE(run(f, QString::fromLatin1(c.action)));
        else
            dblClickCell(grid, 0, QStringLiteral("tvDatosDestacado"));
        EXPECT_EQ(moduletest::rowsOf(*rows(f), {"TicketId", "Asunto"}), (QStringList{"9|NO IMPRIME", "11|LENTO"}));
        f->close();
    }
}

} // namespace
} // namespace srtest
