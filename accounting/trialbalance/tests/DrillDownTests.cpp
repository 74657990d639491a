// The balance of an account by branch, project or third party and its movements: the
// header and the calls of each, the drill-downs restricted to a row, the running balance
// in the server's order of one day, the voucher links, the attachment kept inside Temp,
// and the exports.
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Currency.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/moduletest/ModuleFixture.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

#include <string>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

std::string shownText(const QStringList& q) { return q.join('\n').toStdString(); }

const QStringList kMovCols{"TipoDocId:S5",  "Documento:I",  "AnexosId:I",    "FechaDoc:D",  "Descripcion:S80",
                           "NumeroNit:S20", "NombreTerc",   "Debito:C",      "Credito:C",   "NuevoSaldo:C",
                           "ValorBase:C",   "TipoDocAf:S5", "DocumentoAf:I", "FechaDocAf:D", "Soporte:S20"};

QVariantList movement(const char* tipo, int doc, int anexo, const QDate& fecha, const char* debito, const char* credito,
                      const char* saldo, const char* tipoAf = "", int docAf = 0)
{
    return {tipo, doc, anexo, QDateTime(fecha, QTime(0, 0)), "MOVIMIENTO", "900", "TERCERO", QString::fromLatin1(debito).toDouble(),
            QString::fromLatin1(credito).toDouble(), QString::fromLatin1(saldo).toDouble(), 0.0, tipoAf, docAf,
            QVariant(), ""};
}

class DrillDownTest : public moduletest::ModuleFixture {
protected:
    DrillDownTest() : ModuleFixture(QStringLiteral("TRIALBALANCE.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        picklists::installDouble(QStringLiteral("TfrmAccountingVouchersDocm"));
        reply(QStringLiteral("TContable.getCuentaYPeriodos"),
              Reply().table("result",
                            {"NombrePerIni:S40", "NombrePerFin:S40", "CodigoSuc:S10", "NombreSuc", "CodigoProy:S20",
                             "NombreProy", "NumeroNit:S20", "NombreTerc"},
                            {{"ENERO 2024", "MARZO 2024", "S01", "SEDE NORTE", "P01", "OBRA", "900", "ACME"}}));
        reply(QStringLiteral("TContable.getBalancePeriodosDet"),
              Reply().table("result",
                            {"CodigoId:S20", "Codigo:S20", "Nombre:S120", "SaldoAnt:C", "Debitos:C", "Creditos:C", "NuevoSaldo:C"},
                            {{"44", "900", "ZETA SAS", -10.0, 5.0, 1.0, -6.0}, {"7", "800", "ALFA LTDA", 20.0, 0.0, 2.5, 17.5}}));
        reply(QStringLiteral("TContable.getMovimientoCuentaPers"),
              Reply().table("result", kMovCols,
                            {movement("NC", 1001, 9, QDate(2024, 1, 10), "0.0002", "0", "100.0001"),
                             movement("NC", 1002, 0, QDate(2024, 1, 12), "0", "0.0001", "0", "FV", 55)}));
    }

    TfrmBase* balance(const QString& tipo, const QString& cuenta = QStringLiteral("110505.01"), const QStringList& more = {})
    {
        QStringList lines{"Sistema=1", "TipoCons=" + tipo, "CuentaId=" + cuenta, "PeriodoIni=202401", "PeriodoFin=202403",
                          "SucursalId=0", "TerceroId=0", "ProyectoId=0"};
        for (const QString& l : more)
            for (QString& line : lines)
                if (line.section('=', 0, 0) == l.section('=', 0, 0))
                    line = l;
        return open(QStringLiteral("TfrmTrialBalanceBaln"), lines);
    }
    TfrmBase* movements(const QStringList& extra = {})
    {
        return open(QStringLiteral("TfrmTrialBalanceMovt"),
                    QStringList{"CuentaId=110505.01", "Sistema=0", "SucursalId=0", "ProyectoId=0", "TerceroId=0",
                                "PeriodoIni=202401", "PeriodoFin=202403"} + extra);
    }
    static GridView* grid(TfrmBase* f) { return find<GridView>(f, QStringLiteral("tvDatos")); }
    static TClientDataSet* rows(TfrmBase* f, const char* name) { return find<TClientDataSet>(f, QLatin1String(name)); }
    static QString label(TfrmBase* f, const char* name) { return find<QLabel>(f, QLatin1String(name))->text(); }
    static void focusCodigo(TfrmBase* f, const QString& codigo)
    {
        TClientDataSet* b = rows(f, "tbBalance");
        ASSERT_TRUE(b->Locate(QStringLiteral("CodigoId"), codigo));
        ASSERT_TRUE(grid(f)->focusRecNo(b->RecNo()));
        fd::processEvents();
    }
    QString temp(const QString& name) const { return QDir(folder.path()).filePath(QStringLiteral("Temp/") + name); }

    RecordingDesktopService desktop;
    ScopedDesktopService scopedDesktop{desktop};
};

TEST_F(DrillDownTest, TheHeaderNamesThePeriodsAndWhatTheRowsAreRestrictedTo)
{
    const struct {
        QStringList more;
        const char* periodo;
        const char* sucursal;
        const char* proyecto;
        const char* tercero;
    } cases[] = {
        {{}, "ENERO 2024 A MARZO 2024", "Todas las Sucursales", "Todos los Proyectos", "Todos los Terceros"},
        {{"PeriodoFin=202401", "SucursalId=3", "ProyectoId=11", "TerceroId=44"}, "ENERO 2024", "S01 - SEDE NORTE",
         "P01 - OBRA", "900 - ACME"},
    };
    for (const auto& c : cases) {
        TfrmBase* f = balance(QStringLiteral("S"), QStringLiteral("110505.01"), c.more);
        ASSERT_NE(f, nullptr) << shownText(messages.texts());
        EXPECT_EQ(label(f, "lbPeriodo"), QString::fromUtf8(c.periodo));
        EXPECT_EQ(label(f, "lbSucursal"), QString::fromUtf8(c.sucursal));
        EXPECT_EQ(label(f, "lbProyecto"), QString::fromUtf8(c.proyecto));
        EXPECT_EQ(label(f, "lbTercero"), QString::fromUtf8(c.tercero));
    }
    // The header is asked with the account and the restrictions, in that order.
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getCuentaYPeriodos")),
              (QStringList{"CuentaId=110505.01", "PeriodoIni=202401", "PeriodoFin=202401", "SucursalId=3", "ProyectoId=11",
                           "TerceroId=44"}));
}

// A header reply without its row still opens both forms, with the restrictions named as
// "all".
TEST_F(DrillDownTest, AHeaderReplyWithoutItsRowStillOpensTheForms)
{
    reply(QStringLiteral("TContable.getCuentaYPeriodos"), Reply());
    for (int kind = 0; kind < 2; ++kind) {
        TfrmBase* f = kind == 0 ? balance(QStringLiteral("S")) : movements();
        ASSERT_NE(f, nullptr) << kind << " " << shownText(messages.texts());
        EXPECT_EQ(label(f, "lbSucursal"), QStringLiteral("Todas las Sucursales")) << kind;
    }
}

// A refresh (F5) whose reply leaves out the rows shows none, never the rows of the query
// before.
TEST_F(DrillDownTest, ARefreshWithoutRowsShowsNoneOfTheQueryBefore)
{
    const struct {
        const char* form;
        const char* method;
        const char* table;
    } cases[] = {
        {"balance", "TContable.getBalancePeriodosDet", "tbBalance"},
        {"movements", "TContable.getMovimientoCuentaPers", "tbAuxiliar"},
    };
    // Each case empties its own method's reply, the other's stays.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        TfrmBase* f = QLatin1String(c.form) == QLatin1String("balance") ? balance(QStringLiteral("T")) : movements();
        ASSERT_NE(f, nullptr) << shownText(messages.texts());
        ASSERT_EQ(grid(f)->recordCount(), 2);
        const QString method = QLatin1String(c.method);
        const auto before = calls(method).size();
        reply(method, Reply());
        StringList none;
        f->doUpdateForm(none);
        EXPECT_EQ(calls(method).size(), before + 1);
        EXPECT_EQ(grid(f)->recordCount(), 0);
        TClientDataSet* r = rows(f, c.table);
        EXPECT_TRUE(!r->Active() || r->IsEmpty());
    }
}

TEST_F(DrillDownTest, TheDetailedBalanceIsAskedForItsKindAndSortedByName)
{
    TfrmBase* f = balance(QStringLiteral("T"));
    ASSERT_NE(f, nullptr) << shownText(messages.texts());
    EXPECT_EQ(f->Caption(), QStringLiteral("Balance: 110505.01"));
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getBalancePeriodosDet")),
              (QStringList{"Sistema=1", "TipoCons=T", "SucursalId=0", "ProyectoId=0", "TerceroId=0", "CuentaId=110505.01",
                           "PeriodoIni=202401", "PeriodoFin=202403"}));
    TClientDataSet* b = rows(f, "tbBalance");
    b->First();
    EXPECT_EQ(b->FieldByName(QStringLiteral("Nombre"))->AsString(), QStringLiteral("ALFA LTDA"));
    GridView* tv = grid(f);
    EXPECT_EQ(tv->footerText(tv->columnByField(QStringLiteral("NuevoSaldo"))), QStringLiteral("11.50"));
    focusCodigo(f, QStringLiteral("44"));
    const GridRecord zeta(tv, tv->focusedSourceRow());
    EXPECT_EQ(tv->OnGetContentStyle(zeta, tv->columnByField(QStringLiteral("SaldoAnt"))), dm->getStyle(QStringLiteral("Negative")));

    // Exported under its own name.
    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(temp(QStringLiteral("Balance_Detallado_1.xlsx"))));
}

TEST_F(DrillDownTest, AThirdPartyRowIsDetailedByProjectForThatThirdPartyOnly)
{
    TfrmBase* f = balance(QStringLiteral("T"));
    focusCodigo(f, QStringLiteral("44"));
    EXPECT_FALSE(action(f, QStringLiteral("acTercero"))->isEnabled());
    EXPECT_TRUE(action(f, QStringLiteral("acSucursal"))->isEnabled());
    ASSERT_TRUE(action(f, QStringLiteral("acProyecto"))->isEnabled());
    ASSERT_TRUE(run(f, QStringLiteral("acProyecto")));
    const auto* baln = request(QStringLiteral("TfrmTrialBalanceBaln"));
    ASSERT_NE(baln, nullptr);
    EXPECT_EQ(baln->kind, fd::TestShell::Request::Opened);
    EXPECT_TRUE(baln->sameForm);
    EXPECT_EQ(baln->library, QStringLiteral("TRIALBALANCE.BPL"));
    EXPECT_EQ(baln->params, (QStringList{"TipoCons=P", "Sistema=1", "CuentaId=110505.01", "SucursalId=0", "TerceroId=44",
                                         "ProyectoId=0", "PeriodoIni=202401", "PeriodoFin=202403"}));
    // The project balance of that third party details by neither again.
    ASSERT_NE(baln->form, nullptr) << shownText(messages.texts());
    TfrmBase* g = baln->form;
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getBalancePeriodosDet")).at(4), QStringLiteral("TerceroId=44"));
    focusCodigo(g, QStringLiteral("7"));
    EXPECT_FALSE(action(g, QStringLiteral("acTercero"))->isEnabled());
    EXPECT_FALSE(action(g, QStringLiteral("acProyecto"))->isEnabled());
    EXPECT_TRUE(action(g, QStringLiteral("acSucursal"))->isEnabled());

    // Its movements: the row's project, the third party of the form.
    grid(g)->OnDblClick();
    const auto* movt = request(QStringLiteral("TfrmTrialBalanceMovt"));
    ASSERT_NE(movt, nullptr);
    EXPECT_EQ(movt->params, (QStringList{"CuentaId=110505.01", "Sistema=1", "SucursalId=0", "ProyectoId=7", "TerceroId=44",
                                         "PeriodoIni=202401", "PeriodoFin=202403"}));
}

TEST_F(DrillDownTest, AGroupAccountHasNoMovementsToOpen)
{
    TfrmBase* f = balance(QStringLiteral("S"), QStringLiteral("1105"));
    focusCodigo(f, QStringLiteral("7"));
    EXPECT_FALSE(action(f, QStringLiteral("acMovimientos"))->isEnabled());
    grid(f)->OnDblClick();
    EXPECT_EQ(request(QStringLiteral("TfrmTrialBalanceMovt")), nullptr);
}

TEST_F(DrillDownTest, TheBalanceRunsExactlyAndMovementsOfOneDayKeepTheServersOrder)
{
    const struct {
        const char* name;
        QList<QVariantList> reply;
        QList<QPair<int, const char*>> expected;   // Documento and NuevoSaldo, in the order shown
    } cases[] = {
        {"four decimals",
         {movement("NC", 1, 9, QDate(2024, 1, 10), "0.0002", "0", "100.0001"),
          movement("NC", 2, 0, QDate(2024, 1, 12), "0", "0.0001", "0")},
         {{1, "100.0003"}, {2, "100.0002"}}},
        // The opening comes with the earliest movement, delivered last; the three of the
        // 10th stay as the server sent them.
        {"one day",
         {movement("NC", 30, 0, QDate(2024, 1, 10), "5", "0", "0"), movement("NC", 10, 0, QDate(2024, 1, 10), "0", "2", "0"),
          movement("NC", 20, 0, QDate(2024, 1, 10), "1.5", "0", "0"), movement("NC", 5, 0, QDate(2024, 1, 2), "0", "0", "50")},
         {{5, "50"}, {30, "55"}, {10, "53"}, {20, "54.5"}}},
    };
    for (const auto& c : cases) {
        reply(QStringLiteral("TContable.getMovimientoCuentaPers"), Reply().table("result", kMovCols, c.reply));
        TfrmBase* f = movements();
        ASSERT_NE(f, nullptr) << c.name << shownText(messages.texts());
        TClientDataSet* m = rows(f, "tbAuxiliar");
        QList<QPair<int, QString>> shown;
        for (m->First(); !m->Eof(); m->Next())
            shown.append({m->FieldByName(QStringLiteral("Documento"))->AsInteger(),
                          m->FieldByName(QStringLiteral("NuevoSaldo"))->AsCurrency().toString()});
        QList<QPair<int, QString>> expected;
        for (const auto& [doc, saldo] : c.expected)
            expected.append({doc, QString::fromLatin1(saldo)});
        EXPECT_EQ(shown, expected) << c.name;
    }
    EXPECT_EQ(lastParams(QStringLiteral("TContable.getMovimientoCuentaPers")),
              (QStringList{"Sistema=0", "SucursalId=0", "CuentaId=110505.01", "PeriodoIni=202401", "PeriodoFin=202403",
                           "ProyectoId=0", "TerceroId=0"}));
}

TEST_F(DrillDownTest, VoucherCellsOpenTheirVoucherAndAnEmptyAffectedOneDoesNothing)
{
    TfrmBase* f = movements();
    ASSERT_NE(f, nullptr) << shownText(messages.texts());
    EXPECT_EQ(f->Caption(), QStringLiteral("Movimiento: 110505.01"));
    GridView* tv = grid(f);
    const auto cursor = [tv](int row, const char* column) {
        return tv->OnGetCellCursor(GridRecord(tv, row), tv->columnByName(QLatin1String(column)));
    };
    // Row 0 affects nothing: no hand, no voucher.
    EXPECT_EQ(cursor(0, "tvDatosTipoDocAf"), Qt::ArrowCursor);
    dblClickCell(tv, 0, QStringLiteral("tvDatosTipoDocAf"));
    EXPECT_EQ(request(QStringLiteral("TfrmAccountingVouchersDocm")), nullptr);
    EXPECT_EQ(cursor(0, "tvDatosTipoDocId"), Qt::PointingHandCursor);
    EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, 0), tv->columnByName(QStringLiteral("tvDatosDocumento"))),
              dm->getStyle(QStringLiteral("LinkStyle")));

    const struct {
        int row;
        const char* column;
        QStringList params;
    } cases[] = {{0, "tvDatosTipoDocId", {"TipoDocId=NC", "Documento=1001"}},
                 {1, "tvDatosDocumento", {"TipoDocId=NC", "Documento=1002"}},
                 {1, "tvDatosDocumentoAf", {"TipoDocId=FV", "Documento=55"}}};
    for (const auto& c : cases) {
        EXPECT_EQ(cursor(c.row, c.column), Qt::PointingHandCursor) << c.column;
        dblClickCell(tv, c.row, QLatin1String(c.column));
        const auto* docm = request(QStringLiteral("TfrmAccountingVouchersDocm"));
        ASSERT_NE(docm, nullptr) << c.column;
        EXPECT_EQ(docm->params, c.params) << c.column;
        EXPECT_EQ(docm->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
        EXPECT_TRUE(docm->sameForm);
        EXPECT_FALSE(docm->hasFinish);
    }

    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(temp(QStringLiteral("Movimientos_1.xlsx"))));
}

TEST_F(DrillDownTest, AnAttachmentIsSavedInTempUnderItsNameAloneAndOnlyDocumentsOpen)
{
    TfrmBase* f = movements();
    ASSERT_NE(f, nullptr) << shownText(messages.texts());
    TClientDataSet* m = rows(f, "tbAuxiliar");
    m->First();
    EXPECT_EQ(m->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
    m->Next();
    EXPECT_EQ(m->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 0);
    // No attachment: nothing asked.
    dblClickCell(grid(f), 1, QStringLiteral("tvDatosSoporte"));
    EXPECT_TRUE(calls(QStringLiteral("TConsole.getArchivoAdjunto")).isEmpty());

    const struct {
        const char* reported;
        const char* written;
        bool opened;
    } cases[] = {{"acta.pdf", "acta.pdf", true}, {"..\\..\\run.desktop", "run.desktop", false}};
    for (const auto& c : cases) {
        desktop.opened.clear();
        desktop.revealed.clear();
        StandInReply script = StandInReply::object(
            QByteArray("{\"Nombre\":") + formdriver::jsonValue(QString::fromLatin1(c.reported)) + ",\"files\":1}");
        script.files["Archivo"] = "contenido";
        server.on(QStringLiteral("TConsole.getArchivoAdjunto"), script);
        dblClickCell(grid(f), 0, QStringLiteral("tvDatosSoporte"));
        EXPECT_EQ(lastParams(QStringLiteral("TConsole.getArchivoAdjunto")), (QStringList{"ArchivoId=9", "ItemId=1"}));
        const QString file = temp(QLatin1String(c.written));
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.reported;
        EXPECT_EQ(written.readAll(), QByteArray("contenido"));
        EXPECT_EQ(written.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
        EXPECT_EQ(desktop.opened, c.opened ? QStringList{file} : QStringList()) << c.reported;
        EXPECT_EQ(desktop.revealed, c.opened ? QStringList() : QStringList{file}) << c.reported;
    }
    EXPECT_FALSE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("../run.desktop"))));
}

} // namespace
