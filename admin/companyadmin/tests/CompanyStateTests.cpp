// The change of a company's state: the causes and the limit date that follow the state
// chosen, the automatic activation note, the required values, the record sent and the
// row handed back to the console; and the notes of a company.
#include "framework/clientruntime/ShellUnt.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"
#include "testing/moduletest/ModuleFixture.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace {

namespace fd = formdriver;
using formdriver::Reply;

const QStringList kEmpresaCols{"EmpresaId:I", "NombreEmpr", "Estado:S2", "CausaEst:S4", "Descripcion:M", "FechaLim:D"};

class CompanyStateTest : public moduletest::ModuleFixture {
protected:
    CompanyStateTest() : ModuleFixture(QStringLiteral("COMPANYADMIN.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        // The 26th of December: a five-day block ends on the last day of the year.
        clock = std::make_unique<ManualClock>(naive::dateTime(2025, 12, 26, 10, 30));
        scopedClock = std::make_unique<ScopedClock>(*clock);
        permisos(QStringLiteral("RUN=S,MOD=S,EST=S"));
        estado("AC", "02");
        reply(QStringLiteral("TConsole.ActualizarEstadoEmpresa"),
              Reply().table("result", {"EmpresaId:I", "NombreEmpr", "Estado:S2", "NombreEstd"},
                            {{4, "CLINICA NORTE", "BL", "BLOQUEO POR CARTERA"}}));
    }
    void TearDown() override
    {
        ModuleFixture::TearDown();
        scopedClock.reset();
    }
    // The company in that state and cause, with an old text; no cause of state CE.
    void estado(const char* AEstado, const char* ACausa)
    {
        reply(QStringLiteral("TConsole.getEmpresaEstado"),
              Reply()
                  .table("result", kEmpresaCols, {{4, "CLINICA NORTE", AEstado, ACausa, "CAMBIO ANTERIOR", QVariant()}})
                  .table("Estados", {"Estado:S2", "CausaEst:S4", "NombreEstd"},
                         {{"AC", "01", "REACTIVACION POR PAGO"},
                          {"AC", "02", "ACTIVACION INICIAL"},
                          {"BL", "10", "BLOQUEO POR CARTERA"},
                          {"BL", "11", "BLOQUEO POR SOLICITUD"},
                          {"SU", "20", "SUSPENSION POR MORA"}}));
    }
    TfrmBase* openState(const QStringList& lines = {"EmpresaId=4", "Estado=AC"})
    {
        return open(QStringLiteral("TfrmCompanyAdminEstd"), lines);
    }
    static ImageComboBox* combo(TfrmBase* f, const char* name) { return find<ImageComboBox>(f, QLatin1String(name)); }
    static QStringList causes(TfrmBase* f)
    {
        QStringList out;
        ImageComboBox* c = combo(f, "dbCausaEst");
        for (int i = 0; i < c->Items().Count(); ++i)
            out << c->Items()[i].Value;
        return out;
    }
    // The state picked from the list, as the user does.
    static void choose(TfrmBase* f, const char* AEstado)
    {
        ImageComboBox* c = combo(f, "dbEstado");
        c->setCurrentIndex(c->Items().indexOfValue(QString::fromLatin1(AEstado)));
        fd::processEvents();
    }
    static void chooseCause(TfrmBase* f, const char* ACausa)
    {
        ImageComboBox* c = combo(f, "dbCausaEst");
        c->setCurrentIndex(c->Items().indexOfValue(QString::fromLatin1(ACausa)));
        fd::processEvents();
    }
    static QString field(TfrmBase* f, const char* AName)
    {
        TClientDataSet* ds = find<DateEdit>(f, QStringLiteral("dbFechaLim"))->Field()->DataSet();
        return ds->FieldByName(QLatin1String(AName))->AsString();
    }
    static QDate fechaLim(TfrmBase* f)
    {
        TClientDataSet* ds = find<DateEdit>(f, QStringLiteral("dbFechaLim"))->Field()->DataSet();
        TField* fl = ds->FieldByName(QStringLiteral("FechaLim"));
        return fl->IsNull() ? QDate() : fl->AsDateTime().date();
    }
    QString accept(TfrmBase* f)
    {
        messages.clear();
        find<QPushButton>(f, QStringLiteral("btAceptar"))->click();
        fd::processEvents();
        return messages.texts().join('\n');
    }

    std::unique_ptr<ManualClock> clock;
    std::unique_ptr<ScopedClock> scopedClock;
};

TEST_F(CompanyStateTest, OpensOnTheCompanysStateAndCauseWithAnEmptyTextAndNoLimitDate)
{
    TfrmBase* f = openState();
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(f->Caption(), QStringLiteral(" Estado Empresa "));
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getEmpresaEstado")), QStringList{"EmpresaId=4"});
    EXPECT_EQ(combo(f, "dbEstado")->currentText(), QStringLiteral("Activa"));
    EXPECT_EQ(causes(f), (QStringList{"01", "02"}));
    EXPECT_EQ(combo(f, "dbCausaEst")->currentText(), QStringLiteral("ACTIVACION INICIAL"));
    EXPECT_EQ(field(f, "Descripcion"), QString()) << "every change needs a text of its own";
    EXPECT_TRUE(find<Memo>(f, QStringLiteral("dbDescripcion"))->toPlainText().isEmpty());
    for (const char* hidden : {"dbFechaLim", "lbFechaLim", "lbActivacion"})
        EXPECT_TRUE(find<QWidget>(f, QLatin1String(hidden))->isHidden()) << hidden;
    EXPECT_TRUE(fechaLim(f).isNull()) << "opening changes no date";
    f->Close(mrCancel);

    // Without its line the company 0 is asked; a blocked company shows its date range.
    estado("BL", "10");
    TfrmBase* g = openState({});
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getEmpresaEstado")), QStringList{"EmpresaId=0"});
    EXPECT_EQ(causes(g), (QStringList{"10", "11"}));
    EXPECT_FALSE(find<QWidget>(g, QStringLiteral("dbFechaLim"))->isHidden());
    EXPECT_EQ(find<DateEdit>(g, QStringLiteral("dbFechaLim"))->maximumDate(), QDate(2025, 12, 31));
}

// A limit the company already has is neither moved nor sent changed when only the text
// is written, also when it lies outside the days a new block may take.
TEST_F(CompanyStateTest, AStoredLimitDateStaysAsItIsUntilTheStateIsChosenAgain)
{
    const struct {
        const char* estado;
        QDate stored;
    } cases[] = {{"BL", QDate(2025, 12, 28)}, {"BL", QDate(2026, 1, 20)}, {"SU", QDate(2025, 12, 24)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toString(Qt::ISODate).toStdString());
        reply(QStringLiteral("TConsole.getEmpresaEstado"),
              Reply()
                  .table("result", kEmpresaCols,
                         {{4, "CLINICA NORTE", c.estado, "10", "", naive::dateTime(c.stored.year(), c.stored.month(), c.stored.day())}})
                  .table("Estados", {"Estado:S2", "CausaEst:S4", "NombreEstd"},
                         {{"BL", "10", "BLOQUEO POR CARTERA"}, {"SU", "10", "SUSPENSION POR MORA"}}));
        QPointer<TfrmBase> f = openState();
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        auto* fecha = find<DateEdit>(f, QStringLiteral("dbFechaLim"));
        // A day before today is kept, though the box cannot show it.
        if (c.stored >= QDate(2025, 12, 26))
            EXPECT_EQ(fecha->date(), c.stored);
        EXPECT_EQ(fechaLim(f), c.stored);
        EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbActivacion"))->text(),
                  QStringLiteral("Activación automática el ") + c.stored.addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
        find<Memo>(f, QStringLiteral("dbDescripcion"))->setPlainText(QStringLiteral("NUEVA ANOTACION"));
        EXPECT_EQ(accept(f), QString());
        const QVariantMap sent = savedRecord(QStringLiteral("TConsole.ActualizarEstadoEmpresa"));
        EXPECT_EQ(QDateTime::fromSecsSinceEpoch(sent.value(QStringLiteral("FechaLim")).toLongLong(), Qt::UTC).date(), c.stored);
        if (f)
            f->Close(mrCancel);
        fd::processEvents();
    }
    // Choosing the state again gives the range of a new block and its latest day.
    QPointer<TfrmBase> g = openState();
    ASSERT_NE(g, nullptr);
    choose(g, "BL");
    auto* fecha = find<DateEdit>(g, QStringLiteral("dbFechaLim"));
    EXPECT_EQ(fecha->maximumDate(), QDate(2025, 12, 31));
    EXPECT_EQ(fechaLim(g), QDate(2025, 12, 31));
}

TEST_F(CompanyStateTest, TheCausesTheLimitDateAndItsNoteFollowTheStateChosen)
{
    TfrmBase* f = openState();
    ASSERT_NE(f, nullptr);
    struct Case {
        const char* estado;
        QStringList causes;
        bool limited;
        QDate limit;   // set, and the latest allowed
        const char* note;
    } cases[] = {
        {"BL", {"10", "11"}, true, QDate(2025, 12, 31), "Activación automática el 01/01/2026"},
        {"SU", {"20"}, true, QDate(2026, 2, 24), "Activación automática el 25/02/2026"},
        {"CE", {}, false, QDate(2025, 12, 26), nullptr},
        {"AC", {"01", "02"}, false, QDate(2025, 12, 26), nullptr},
    };
    auto* fecha = find<DateEdit>(f, QStringLiteral("dbFechaLim"));
    for (const Case& c : cases) {
        choose(f, c.estado);
        EXPECT_EQ(field(f, "Estado"), QLatin1String(c.estado)) << "posted at once";
        EXPECT_EQ(causes(f), c.causes) << c.estado;
        EXPECT_EQ(fecha->isHidden(), !c.limited) << c.estado;
        EXPECT_EQ(find<QWidget>(f, QStringLiteral("lbActivacion"))->isHidden(), !c.limited) << c.estado;
        EXPECT_EQ(fechaLim(f), c.limit) << c.estado;
        EXPECT_EQ(fecha->maximumDate(), c.limit) << c.estado;
        EXPECT_EQ(fecha->date(), c.limit) << c.estado;
        // No day before today can be chosen: the one before it is the empty date.
        EXPECT_EQ(fecha->minimumDate(), QDate(2025, 12, 25)) << c.estado;
        if (c.note)
            EXPECT_EQ(find<QLabel>(f, QStringLiteral("lbActivacion"))->text(), QString::fromUtf8(c.note));
        // The earlier state's cause is not kept for another state.
        EXPECT_EQ(combo(f, "dbCausaEst")->ItemIndex(), -1) << c.estado;
        EXPECT_EQ(field(f, "CausaEst"), QString()) << c.estado;
    }
}

TEST_F(CompanyStateTest, AcceptAsksForTheStateTheCauseAndTheTextInThatOrderAndSendsNothingUntilThen)
{
    TfrmBase* f = openState();
    ASSERT_NE(f, nullptr);
    auto* memo = find<Memo>(f, QStringLiteral("dbDescripcion"));
    struct Step {
        std::function<void()> act;
        const char* message;
    } steps[] = {
        {[&] { combo(f, "dbEstado")->setCurrentIndex(-1); }, "No se ha especificado el estado a asignar a la empresa"},
        // A state without causes on the server can never be accepted.
        {[&] { choose(f, "CE"); }, "No se ha especificado la Causal del estado a asignar a la empresa"},
        {[&] { choose(f, "BL"); }, "No se ha especificado la Causal del estado a asignar a la empresa"},
        {[&] { chooseCause(f, "11"); }, "No se ha especificado detalle del cambio de estado"},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(accept(f), QString::fromUtf8(s.message));
        EXPECT_TRUE(calls(QStringLiteral("TConsole.ActualizarEstadoEmpresa")).isEmpty());
        EXPECT_TRUE(f->isVisible()) << s.message;
    }

    // A refusal of the server keeps the form and what was chosen.
    memo->setPlainText(QStringLiteral("FACTURAS VENCIDAS"));
    server.on(QStringLiteral("TConsole.ActualizarEstadoEmpresa"), StandInReply::exception(QStringLiteral("empresa en uso")));
    EXPECT_TRUE(accept(f).contains(QStringLiteral("empresa en uso")));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(combo(f, "dbEstado")->currentText(), QStringLiteral("Bloqueada"));
    EXPECT_EQ(combo(f, "dbCausaEst")->currentText(), QStringLiteral("BLOQUEO POR SOLICITUD"));
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("FACTURAS VENCIDAS"));
}

// A state the server gave the company is never given twice: an opener that fails to
// take it has its error shown, and the form closes all the same.
TEST_F(CompanyStateTest, AStateStoredWhoseOpenerFailsToTakeItClosesTheFormOnce)
{
    QPointer<TfrmBase> f = openState();
    ASSERT_NE(f, nullptr);
    choose(f, "BL");
    chooseCause(f, "10");
    find<Memo>(f, QStringLiteral("dbDescripcion"))->setPlainText(QStringLiteral("FACTURAS VENCIDAS"));
    int finished = 0;
    f->doCloseForm = [&finished](QObject*, StringList&) {
        ++finished;
        throw ServerError(QStringLiteral("Sin conexión"));
    };
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: Sin conexión"));
    EXPECT_EQ(calls(QStringLiteral("TConsole.ActualizarEstadoEmpresa")).size(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(!f || !f->isVisible()) << "the form stayed open on the state stored";
    if (f && f->isVisible())
        f->Free();
}

// The console hands the state form the focused company and takes back the row the
// server answered.
TEST_F(CompanyStateTest, TheChangeIsSentAsTheRecordAndTheConsolesRowTakesTheServersAnswer)
{
    sessionRow(QStringLiteral("EmpresaDB"), 1);
    reply(QStringLiteral("TConsole.getPlanEmpresasView"),
          Reply().table("result", {"EmpresaId:I", "NombreEmpr", "Estado:S2", "NombreEstd", "ContratoNro"},
                        {{1, "CLINICA CENTRAL", "AC", "", "C-1"}, {4, "CLINICA NORTE", "AC", "", "C-4"}}));
    TfrmBase* list = open(QStringLiteral("TfrmCompanyAdminView"));
    ASSERT_NE(list, nullptr) << messages.texts().join('\n').toStdString();
    auto* grid = find<GridView>(list, QStringLiteral("tvDatos"));
    ASSERT_TRUE(grid->DataSet()->Locate(QStringLiteral("EmpresaId"), 4));
    grid->focusRecNo(grid->DataSet()->RecNo());
    find<ActionList>(list, QStringLiteral("acManager"))->updateNow();

    QString shown;
    onModal(QStringLiteral("TfrmCompanyAdminEstd"), [&](TfrmBase& f) {
        choose(&f, "BL");
        chooseCause(&f, "10");
        find<Memo>(&f, QStringLiteral("dbDescripcion"))->setPlainText(QStringLiteral("FACTURAS VENCIDAS"));
        shown = accept(&f);
    });
    ASSERT_TRUE(run(list, QStringLiteral("acEstado")));
    EXPECT_EQ(shown, QString());
    const auto* req = request(QStringLiteral("TfrmCompanyAdminEstd"));
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->params, (QStringList{"EmpresaId=4", "Estado=AC"}));
    EXPECT_TRUE(req->results.contains(QStringLiteral("Operacion=1"))) << req->results.join('|').toStdString();
    const QVariantMap sent = savedRecord(QStringLiteral("TConsole.ActualizarEstadoEmpresa"));
    EXPECT_EQ(sent.value(QStringLiteral("EmpresaId")).toInt(), 4);
    EXPECT_EQ(sent.value(QStringLiteral("Estado")).toString(), QStringLiteral("BL"));
    EXPECT_EQ(sent.value(QStringLiteral("CausaEst")).toString(), QStringLiteral("10"));
    EXPECT_EQ(sent.value(QStringLiteral("Descripcion")).toString(), QStringLiteral("FACTURAS VENCIDAS"));
    // Dates travel as seconds of the naive date-time.
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(sent.value(QStringLiteral("FechaLim")).toLongLong(), Qt::UTC).date(),
              QDate(2025, 12, 31));
    fd::processEvents();
    ASSERT_TRUE(grid->DataSet()->Locate(QStringLiteral("EmpresaId"), 4));
    EXPECT_EQ(grid->DataSet()->FieldByName(QStringLiteral("Estado"))->AsString(), QStringLiteral("BL"));
    EXPECT_EQ(grid->DataSet()->FieldByName(QStringLiteral("NombreEstd"))->AsString(), QStringLiteral("BLOQUEO POR CARTERA"));
    EXPECT_EQ(grid->DataSet()->RecordCount(), 2);
}

TEST_F(CompanyStateTest, TheNotesShowTheCompanysNameAndEachNotesStateAndCause)
{
    reply(QStringLiteral("TConsole.getAnotacionesEmp"),
          Reply()
              .table("result", {"FechaIng:D", "Descripcion:M", "NombreUsr", "Estado:S2", "NombreEstd"},
                     {{QDateTime(QDate(2025, 10, 1), QTime(9, 15)), "FACTURAS VENCIDAS", "LUIS", "BL", "BLOQUEO POR CARTERA"},
                      {QDateTime(QDate(2025, 10, 5), QTime(16, 40)), "PAGO RECIBIDO", "ANA", "CA", ""}})
              .table("Empresa", {"EmpresaId:I", "NombreEmpr"}, {{4, "CLINICA NORTE"}}));
    auto* f = dynamic_cast<CatalogListForm*>(open(QStringLiteral("TfrmCompanyAdminComm"), {"EmpresaId=4"}));
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("TConsole.getAnotacionesEmp")), QStringList{"EmpresaId=4"});
    EXPECT_EQ(f->headerValue(0)->text(), QStringLiteral("CLINICA NORTE"));
    EXPECT_EQ(f->tbMenu->windowTitle(), QStringLiteral("Anotación"));
    GridView* grid = f->tvDatos;
    const auto cell = [grid](int row, const char* column) {
        return grid->cellText(row, grid->columnByName(QStringLiteral("tvDatos") + QLatin1String(column)));
    };
    EXPECT_EQ(cell(0, "FechaIng"), QStringLiteral("01/10/2025 09:15"));
    EXPECT_EQ(cell(0, "Estado"), QStringLiteral("Bloqueada"));
    EXPECT_EQ(cell(0, "NombreEstd"), QStringLiteral("BLOQUEO POR CARTERA"));
    EXPECT_EQ(cell(1, "Estado"), QStringLiteral("Creada"));
    // The columns fill the grid; a wider window leaves the date and the user as they are.
    fd::processEvents();
    ASSERT_GT(grid->viewport()->width(), 0);
    EXPECT_EQ(shownColumnsWidth(grid), grid->viewport()->width());
    const int fecha = grid->columnByField(QStringLiteral("FechaIng"))->Width();
    const int usuario = grid->columnByField(QStringLiteral("NombreUsr"))->Width();
    const int viewport = grid->viewport()->width();
    grid->window()->resize(grid->window()->width() + 200, grid->window()->height());
    fd::processEvents();
    ASSERT_GT(grid->viewport()->width(), viewport);
    EXPECT_EQ(shownColumnsWidth(grid), grid->viewport()->width());
    EXPECT_EQ(grid->columnByField(QStringLiteral("FechaIng"))->Width(), fecha);
    EXPECT_EQ(grid->columnByField(QStringLiteral("NombreUsr"))->Width(), usuario);
    EXPECT_EQ(f->acNuevo, nullptr) << "the notes are only read";
    ASSERT_NE(f->acExcel, nullptr);
    ASSERT_TRUE(run(f, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFile::exists(GetTempDirectory() + QStringLiteral("Anotaciones_1.xlsx")));

    // A company without notes shows an empty grid.
    reply(QStringLiteral("TConsole.getAnotacionesEmp"),
          Reply()
              .table("result", {"FechaIng:D", "Descripcion:M", "NombreUsr", "Estado:S2", "NombreEstd"}, {})
              .table("Empresa", {"EmpresaId:I", "NombreEmpr"}, {{4, "CLINICA NORTE"}}));
    StringList none;
    f->doUpdateForm(none);
    EXPECT_EQ(grid->DataSet()->RecordCount(), 0);
}

} // namespace
