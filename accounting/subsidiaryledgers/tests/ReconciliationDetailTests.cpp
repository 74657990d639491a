// One bank reconciliation against the stand-in: its header and movements, when movements
// can be reconciled, the selection sent in the order it was made and the marks and
// totals the server returns, the hiding of reconciled movements, the footer sums of a
// selection, closing from the detail, and the print of the pending movements alone.
#include "accounting/subsidiaryledgers/tests/ReconciliationFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/reports/PrintOutputDialog.h"
#include "platform/report/Report.h"
#include "platform/widgets/Editors.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>

namespace reconciliation {
namespace {

class DetailTest : public ReconciliationFixture {
protected:
    void SetUp() override
    {
        ReconciliationFixture::SetUp();
        report::ReportUi::setInstance(&ui);
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        ReconciliationFixture::TearDown();
    }
    static QList<QVariantList> movements()
    {
        return {movto("RC", 501, 1, "2500000", "0", "CON"), movto("CE", 77, 2, "0", "1175000.50", "."),
                movto("RC", 502, 1, "1290000", "0", "."), movto("RC", 503, 1, "800000", "0", "PND"),
                movto("CE", 81, 2, "0", "1000000", ".")};
    }
    TfrmBase* openDetail(const QVariantList& header, const QList<QVariantList>& filas = movements())
    {
        reply("TContable.getConciliacionDetalle",
              Reply().table("result", kConciliaCols, {header}).table("Auxiliar", kAuxiliarCols, filas).json());
        TfrmBase* f = open(QStringLiteral("TfrmSubsidiaryLedgersConc"), {QStringLiteral("ConciliaId=3")});
        EXPECT_TRUE(f) << messages.texts().join('|').toStdString();
        return f;
    }
    // The reconciliation 3 as its print reads it again: its movements and the company.
    void replyPrint()
    {
        reply("TContable.getConciliacionDetalleImpr",
              Reply()
                  .table("result", kConciliaCols, {concilia(3)})
                  .table("Auxiliar", kAuxiliarCols, movements())
                  .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}})
                  .json());
    }
    static QString label(TfrmBase* f, const char* name) { return fd::find<QLabel>(f, QLatin1String(name))->text(); }
    static void select(TfrmBase* f, std::initializer_list<int> ARows)
    {
        GridView* g = grid(f, "tvMovto");
        QAbstractItemModel* m = g->model();
        g->selectionModel()->clearSelection();
        for (int r : ARows)
            g->selectionModel()->select(m->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        focusCell(g, *ARows.begin());
        for (int r : ARows)
            g->selectionModel()->select(m->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    report::RecordingReportUi ui;
};

TEST_F(DetailTest, TheHeaderShowsTheTotalsAndReconcilingNeedsAMovementOfAnOpenReconciliation)
{
    TfrmBase* f = openDetail(concilia(3));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Conciliación Bancaria"));
    EXPECT_EQ(lastParams("TContable.getConciliacionDetalle"), QStringList{"ConciliaId=3"});
    EXPECT_EQ(label(f, "lbDocumento"), QStringLiteral("3"));
    EXPECT_EQ(label(f, "lbCuenta"), QStringLiteral("111005.01 - BANCO DE BOGOTA"));
    EXPECT_EQ(label(f, "lbFecha"), QStringLiteral("31/03/2024"));
    EXPECT_EQ(label(f, "lbDebitos"), QStringLiteral("250,000.50"));
    EXPECT_EQ(label(f, "lbSaldoAnt"), QStringLiteral("1,000,000.00"));
    GridView* g = grid(f, "tvMovto");
    EXPECT_EQ(g->recordCount(), 5);
    // A mark other than the reconciled one stands out; "CON" and none do not.
    GridColumn* desc = g->columnByField("Descripcion");
    EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, 0), desc), nullptr);
    EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, 1), desc), dm->getStyle("StateSU"));
    EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, 3), desc), dm->getStyle("StateSU"));

    const struct {
        const char* estado;
        bool withRows;
        bool conciliar;
        const char* toggle;
    } cases[] = {
        {"AC", true, true, "Cerrar Documento"},
        {"AC", false, false, "Cerrar Documento"},
        {"CE", true, false, "Abrir Documento"},
        {"AN", true, false, "Cerrar Documento"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.estado) + (c.withRows ? " rows" : " empty"));
        TfrmBase* d = openDetail(concilia(3, c.estado), c.withRows ? movements() : QList<QVariantList>{});
        ASSERT_TRUE(d);
        if (c.withRows)
            focusCell(grid(d, "tvMovto"), 0);
        EXPECT_EQ(enabled(d, "acConciliar"), c.conciliar);
        EXPECT_EQ(action(d, QStringLiteral("acContabilizar"))->text(), QString::fromUtf8(c.toggle));
        d->Close();
    }
}

TEST_F(DetailTest, ReconcilingSendsTheSelectionInItsOrderAndTakesTheReturnedMarksAndTotals)
{
    TfrmBase* f = openDetail(concilia(3));
    ASSERT_TRUE(f);
    // The server marks two of them, and one movement the form does not have.
    reply("TContable.ConciliarDocumentos",
          Reply()
              .table("result", {"TipoDocId:S4", "Documento:I", "RegistroId:I", "CausaEst:S3"},
                     {{"CE", 81, 2, "CON"}, {"RC", 502, 1, "CON"}, {"RC", 999, 1, "CON"}})
              .table("Conciliacion", kConciliaCols, {concilia(3, "AC", 0, "1290000")})
              .json());
    select(f, {4, 2, 1});
    ASSERT_TRUE(run(f, QStringLiteral("acConciliar")));
    const StandInRequest sent = calls("TContable.ConciliarDocumentos").last();
    EXPECT_EQ(sent.param("ConciliaId"), QStringLiteral("3"));
    const QString docs = sent.param("Documentos");
    EXPECT_TRUE(docs.contains(QStringLiteral(R"("data":[["CE",81,2],["RC",502,1],["CE",77,2]])"))) << docs.toStdString();
    TClientDataSet* movs = rows(f, "tvMovto");
    EXPECT_EQ(moduletest::rowsOf(*movs, {"Documento", "CausaEst"}),
              (QStringList{"501|CON", "77|.", "502|CON", "503|PND", "81|CON"}));
    EXPECT_EQ(label(f, "lbDebitosCon"), QStringLiteral("1,290,000.00"));
    const QStringList results = f->Results().toStringList();
    EXPECT_TRUE(results.contains(QStringLiteral("Operacion=1"))) << results.join('|').toStdString();
    TClientDataSet* handed = TfrmBase::getClientDataSet(f->Results(), QStringLiteral("Conciliacion"));
    ASSERT_TRUE(handed);
    EXPECT_EQ(text(handed, "DebitosCon"), QStringLiteral("1290000"));
}

// The marks alone, without the updated reconciliation, change the movements and leave the
// header as it was: nothing of a movement row, nor of an earlier reply, lands on it.
TEST_F(DetailTest, MarksWithoutTheReconciliationLeaveTheHeaderAsItWas)
{
    TfrmBase* f = openDetail(concilia(3));
    ASSERT_TRUE(f);
    reply("TContable.ConciliarDocumentos",
          Reply()
              .table("result", {"TipoDocId:S4", "Documento:I", "RegistroId:I", "CausaEst:S3", "FechaDoc:D", "Estado:S2"},
                     {{"RC", 502, 1, "CON", naive::dateTime(2024, 3, 5), "CE"}})
              .json());
    select(f, {2});
    ASSERT_TRUE(run(f, QStringLiteral("acConciliar")));
    EXPECT_EQ(moduletest::rowsOf(*rows(f, "tvMovto"), {"Documento", "CausaEst"}).value(2), QStringLiteral("502|CON"));
    EXPECT_EQ(label(f, "lbFecha"), QStringLiteral("31/03/2024"));
    TClientDataSet* handed = TfrmBase::getClientDataSet(f->Results(), QStringLiteral("Conciliacion"));
    ASSERT_TRUE(handed);
    EXPECT_EQ(text(handed, "Estado"), QStringLiteral("AC"));
    EXPECT_EQ(text(handed, "ConciliaId"), QStringLiteral("3"));
    // A close whose reply brings no row keeps the reconciliation as it is, too.
    reply("TContable.CerrarConciliacion", Reply().json());
    ASSERT_TRUE(run(f, QStringLiteral("acContabilizar")));
    EXPECT_EQ(label(f, "lbFecha"), QStringLiteral("31/03/2024"));
    handed = TfrmBase::getClientDataSet(f->Results(), QStringLiteral("Conciliacion"));
    ASSERT_TRUE(handed);
    EXPECT_EQ(text(handed, "Estado"), QStringLiteral("AC"));
}

TEST_F(DetailTest, HidingReconciledMovementsLeavesThePendingOnesAndASecondUseShowsAll)
{
    TfrmBase* f = openDetail(concilia(3));
    ASSERT_TRUE(f);
    GridView* g = grid(f, "tvMovto");
    EXPECT_EQ(action(f, QStringLiteral("acFiltrar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    ASSERT_TRUE(run(f, QStringLiteral("acFiltrar")));
    EXPECT_EQ(moduletest::rowsOf(*rows(f, "tvMovto"), {"Documento"}), (QStringList{"77", "502", "81"}));
    EXPECT_EQ(g->recordCount(), 3);
    ASSERT_TRUE(run(f, QStringLiteral("acFiltrar")));
    EXPECT_EQ(g->recordCount(), 5);
}

TEST_F(DetailTest, TheFooterSumsTheSelectedRowsWhileTwoOrMoreAreSelected)
{
    TfrmBase* f = openDetail(concilia(3));
    ASSERT_TRUE(f);
    GridView* g = grid(f, "tvMovto");
    GridColumn* debito = g->columnByField("Debito");
    GridColumn* credito = g->columnByField("Credito");
    EXPECT_EQ(g->footerText(debito), QStringLiteral("4,590,000.00"));
    select(f, {0, 1});
    EXPECT_EQ(g->footerText(debito), QStringLiteral("2,500,000.00"));
    EXPECT_EQ(g->footerText(credito), QStringLiteral("1,175,000.50"));
}

TEST_F(DetailTest, ClosingFromTheDetailShowsTheReturnedRowAndHandsItBack)
{
    TfrmBase* f = openDetail(concilia(3));
    ASSERT_TRUE(f);
    reply("TContable.CerrarConciliacion", conciliaReply({concilia(3, "CE")}));
    ASSERT_TRUE(run(f, QStringLiteral("acContabilizar")));
    EXPECT_EQ(lastParams("TContable.CerrarConciliacion"), QStringList{"ConciliaId=3"});
    EXPECT_EQ(action(f, QStringLiteral("acContabilizar"))->text(), QStringLiteral("Abrir Documento"));
    focusCell(grid(f, "tvMovto"), 0);
    EXPECT_FALSE(enabled(f, "acConciliar"));
    TClientDataSet* handed = TfrmBase::getClientDataSet(f->Results(), QStringLiteral("Conciliacion"));
    ASSERT_TRUE(handed);
    EXPECT_EQ(text(handed, "Estado"), QStringLiteral("CE"));
}

// Closing needs "CON" and reopening "DES", both on the list's program of the server's
// generation; the print's design needs "DSG" on the module.
TEST_F(DetailTest, CloseReopenAndTheDesignNeedTheirRights)
{
    const struct {
        const char* version;
        const char* program;
        const char* rights;
        const char* estado;
        bool toggle;
    } cases[] = {{"3.5", "SUBSIDIARYLEDGERS.BPL", "RUN=S,CON=S", "AC", true},
                 {"3.5", "SUBSIDIARYLEDGERS.BPL", "RUN=S,DES=S", "AC", false},
                 {"4.0", "SUBSIDIARYLEDGERSCON", "RUN=S,DES=S", "CE", true},
                 {"4.0", "SUBSIDIARYLEDGERSCON", "RUN=S,CON=S", "CE", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.rights << " " << c.estado);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
        permisos(QLatin1String(c.rights));
        clock.advanceSecs(61);   // the session keeps the rights it was given for a minute
        TfrmBase* f = openDetail(concilia(3, c.estado));
        ASSERT_TRUE(f);
        EXPECT_TRUE(programsAsked().contains(QLatin1String(c.program))) << programsAsked().join(' ').toStdString();
        EXPECT_EQ(enabled(f, "acContabilizar"), c.toggle);
        if (!c.toggle)
            EXPECT_FALSE(run(f, QStringLiteral("acContabilizar")));
        f->Close();
    }
    EXPECT_TRUE(calls("TContable.CerrarConciliacion").isEmpty());
    EXPECT_TRUE(calls("TContable.AbrirConciliacion").isEmpty());
    dm->svrParams().setValue(QStringLiteral("VERSION"), QString());

    replyPrint();
    for (const char* rights : {"RUN=S,DSG=S", "RUN=S"}) {
        SCOPED_TRACE(rights);
        permisos(QLatin1String(rights));
        clock.advanceSecs(61);
        ui.entries.clear();
        auto* dialog = qobject_cast<PrintOutputDialog*>(open(QStringLiteral("TfrmSubsidiaryLedgersICon"), {QStringLiteral("ConciliaId=3")}));
        ASSERT_TRUE(dialog) << messages.texts().join('|').toStdString();
        const bool design = QLatin1String(rights).contains(QLatin1String("DSG"));
        dialog->acManager->updateNow();
        EXPECT_EQ(dialog->acDiseno->isEnabled(), design);
        // Asked for anyway, the design is refused and nothing is opened.
        if (design)
            dialog->runOutput(2);
        else
            EXPECT_ANY_THROW(dialog->runOutput(2));
        EXPECT_EQ(ui.entries.size(), design ? 1u : 0u);
        EXPECT_TRUE(programsAsked().contains(QStringLiteral("SUBSIDIARYLEDGERS.BPL")));
        dialog->Close(mrCancel);
    }
}

// The detail window or its print for a reconciliation whose read brings no row opens
// nothing: it says so, instead of an empty reconciliation to reconcile, close or print.
TEST_F(DetailTest, AReconciliationReadWithoutItsRowOpensNoDetailNorPrint)
{
    struct Case {
        const char* cls;
        const char* method;
        bool withTable; // the reply names the table, with no row
    };
    const Case cases[] = {
        {"TfrmSubsidiaryLedgersConc", "TContable.getConciliacionDetalle", false},
        {"TfrmSubsidiaryLedgersConc", "TContable.getConciliacionDetalle", true},
        {"TfrmSubsidiaryLedgersICon", "TContable.getConciliacionDetalleImpr", false},
        {"TfrmSubsidiaryLedgersICon", "TContable.getConciliacionDetalleImpr", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + (c.withTable ? " empty" : " missing"));
        Reply r;
        if (c.withTable)
            r.table("result", kConciliaCols, {});
        r.table("Auxiliar", kAuxiliarCols, movements()).table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA NORTE"}});
        reply(QLatin1String(c.method), r.json());
        // The opener's action shows what the opening raised.
        TfrmBase* f = nullptr;
        QString refused;
        try {
            f = open(QLatin1String(c.cls), {QStringLiteral("ConciliaId=3")});
        } catch (const std::exception& e) {
            refused = QString::fromUtf8(e.what());
        }
        EXPECT_FALSE(f);
        EXPECT_EQ(refused, QStringLiteral("El servidor no devolvió la conciliación bancaria."));
        if (f)
            f->close();
    }
}

TEST_F(DetailTest, ThePrintReadsTheReconciliationAgainAndPrintsOnlyThePendingMovements)
{
    replyPrint();
    auto* dialog = qobject_cast<PrintOutputDialog*>(open(QStringLiteral("TfrmSubsidiaryLedgersICon"), {QStringLiteral("ConciliaId=3")}));
    ASSERT_TRUE(dialog) << messages.texts().join('|').toStdString();
    EXPECT_EQ(dialog->Caption(), QStringLiteral("Imprimir Conciliación"));
    EXPECT_EQ(lastParams("TContable.getConciliacionDetalleImpr"), QStringList{"ConciliaId=3"});
    EXPECT_EQ(label(dialog, "lbCuenta"), QStringLiteral("BANCO DE BOGOTA"));
    EXPECT_EQ(label(dialog, "lbPeriodo"), QStringLiteral("MARZO 2024"));
    EXPECT_EQ(label(dialog, "lbDescripcion"), QStringLiteral("Conciliación Bancaria"));
    QStringList menu;
    for (QAction* a : dialog->mnImprimir->actions())
        menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(menu, (QStringList{"Imprimir Documento", "Presentación Preliminar", "-", "Modificar Diseño"}));
    dialog->runOutput(1);
    ASSERT_EQ(ui.entries.size(), 1u) << messages.texts().join('|').toStdString();
    EXPECT_EQ(ui.entries.front().kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries.front().design, QStringLiteral("SUBSIDIARYLEDGERSCONC"));
    EXPECT_EQ(ui.entries.front().dataSets, (QStringList{"Documento", "Detalle", "Empresa"}));
    TClientDataSet* detalle = fd::find<QObject>(dialog, QStringLiteral("tbAuxiliar")) ?
        qobject_cast<TClientDataSet*>(fd::find<QObject>(dialog, QStringLiteral("tbAuxiliar"))) : nullptr;
    ASSERT_TRUE(detalle);
    EXPECT_EQ(moduletest::rowsOf(*detalle, {"Documento"}), (QStringList{"77", "502", "81"}));
}

} // namespace
} // namespace reconciliation
