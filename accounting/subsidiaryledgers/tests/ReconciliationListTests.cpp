// The bank reconciliations list against the stand-in: the rows with their mark and new
// book balance, what each state and right allows, the header editor (new, edit, delete)
// with its required fields, the kept search and the criteria it sends, the statement
// upload, the attached file, and a server error leaving the list as it was.
#include "accounting/subsidiaryledgers/tests/ReconciliationFixture.h"

#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/system/DesktopService.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/ImageList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

namespace reconciliation {
namespace {

class ListTest : public ReconciliationFixture {
protected:
    TfrmBase* openList(const QList<QVariantList>& filas)
    {
        reply("TContable.getConciliaciones", conciliaReply(filas));
        TfrmBase* f = open(QStringLiteral("TfrmSubsidiaryLedgersVCon"));
        EXPECT_TRUE(f) << messages.texts().join('|').toStdString();
        return f;
    }
    // The header editor's reply: the reconciliation, the bank accounts and the periods.
    void headerReply(const QList<QVariantList>& filas, const QList<QVariantList>& periodos)
    {
        reply("TContable.getConciliacion",
              Reply()
                  .table("result", kConciliaCols, filas)
                  .table("Cuentas", {"CuentaId:S20", "NombreCuenta"},
                         {{"111005.01", "BANCO DE BOGOTA"}, {"111005.02", "BANCOLOMBIA"}})
                  .table("Periodos", {"PeriodoId:I", "NombrePer"}, periodos)
                  .json());
    }
    static void at(TfrmBase* list, int row) { focusCell(grid(list), row); }
    // The kept search dialog: each showing runs fn on it.
    static void search(TfrmBase* list, std::function<void(TfrmBase&)> fn)
    {
        fd::whenModal([fn](QWidget* modal) {
            ASSERT_TRUE(modal);
            auto* f = qobject_cast<TfrmBase*>(modal);
            if (!f)
                f = modal->findChild<TfrmBase*>();
            ASSERT_TRUE(f);
            fn(*f);
            if (f->isVisible()) {
                ADD_FAILURE() << "the search dialog stayed open";
                f->Close(mrCancel);
            }
        });
        EXPECT_TRUE(run(list, QStringLiteral("acBuscar")));
    }
    static QStringList items(ImageComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    QString lastSent(const char* field)
    {
        const QVariant v = moduletest::sentField(calls("TContable.getConciliaciones").last(), QLatin1String(field));
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
};

TEST_F(ListTest, EachRowShowsItsMarkAndNewBalanceAndOffersWhatItsStateAllows)
{
    TfrmBase* list = openList({concilia(3, "AC"), concilia(4, "CE", 12), concilia(5, "AN")});
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Caption(), QStringLiteral("Conciliaciones Bancarias"));
    const QString params = calls("TContable.getConciliaciones").first().param("Params");
    EXPECT_TRUE(params.endsWith(QStringLiteral(R"("data":[]})"))) << params.toStdString();

    TClientDataSet* ds = rows(list);
    EXPECT_EQ(moduletest::rowsOf(*ds, {"ConciliaId", "IndAnexo"}), (QStringList{"3|0", "4|1", "5|0"}));
    // 1.000.000 + 250.000,50 - 80.000,25, exactly.
    ds->First();
    EXPECT_EQ(ds->FieldByName("NuevoSaldo")->AsCurrency(), Currency::fromText("1170000.25"));
    EXPECT_EQ(ds->FieldByName("SaldoAnt")->DisplayText(), QStringLiteral("1,000,000.00"));
    GridView* g = grid(list);
    EXPECT_EQ(g->cellText(0, g->columnByName("tvDatosEstadoAct")), QStringLiteral("Abierto"));
    EXPECT_EQ(g->cellText(1, g->columnByName("tvDatosEstadoAct")), QStringLiteral("Cerrado"));
    EXPECT_EQ(g->columnByName("tvDatosNombreTerc")->Caption(), QStringLiteral("Nombre de la Cuenta"));
    GridColumn* cuenta = g->columnByName("tvDatosNumeroNit");
    EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, 0), cuenta), dm->getStyle("StateSU"));
    EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, 1), cuenta), nullptr);
    EXPECT_EQ(g->OnGetCellCursor(GridRecord(g, 1), g->columnByName("tvDatosAnexo")), Qt::PointingHandCursor);

    const struct {
        int row;
        bool eliminar;
        const char* toggle;
        QKeySequence key;
        bool toggleOn;
    } cases[] = {
        {0, true, "Cerrar Documento", QKeySequence(Qt::Key_F2), true},
        {1, false, "Abrir Documento", QKeySequence(Qt::Key_F3), true},
        {2, false, "Cerrar Documento", QKeySequence(Qt::Key_F2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        at(list, c.row);
        EXPECT_EQ(enabled(list, "acEliminar"), c.eliminar);
        Action* toggle = action(list, QStringLiteral("acContabilizar"));
        EXPECT_EQ(toggle->text(), QString::fromUtf8(c.toggle));
        EXPECT_EQ(toggle->shortcut(), c.key);
        EXPECT_EQ(toggle->isEnabled(), c.toggleOn);
        for (const char* always : {"acEditar", "acDetalle", "acImprimir", "acCargarPlano", "acNuevo", "acBuscar"})
            EXPECT_TRUE(enabled(list, always)) << always;
    }
}

TEST_F(ListTest, OnlyTheOpenReconciliationsCarryTheStatesPicture)
{
    dm->ilImages = new ImageList(16, dm.get());
    dm->ilImages->add(QPixmap(16, 16));
    TfrmBase* list = openList({concilia(3, "AC"), concilia(4, "CE", 12), concilia(5, "AN")});
    ASSERT_TRUE(list);
    GridColumn* estado = grid(list)->columnByName("tvDatosEstadoAct");
    EXPECT_EQ(grid(list)->cellText(0, estado), QStringLiteral("Abierto"));
    const struct {
        const char* estado;
        const char* nombre;
        int imagen;
    } cases[] = {{"AC", "Abierto", 0}, {"CE", "Cerrado", -1}, {"AN", "Anulado", -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(estado->ImageItems.descriptionOf(QLatin1String(c.estado)), QString::fromUtf8(c.nombre)) << c.estado;
        EXPECT_EQ(estado->ImageItems.imageOf(QLatin1String(c.estado)), c.imagen) << c.estado;
    }
}

TEST_F(ListTest, RightsAreAskedOnTheProgramOfTheServersVersionAndAMissingOneTurnsItsActionOff)
{
    const struct {
        const char* version;
        const char* program;
    } cases[] = {{"3.5", "SUBSIDIARYLEDGERS.BPL"}, {"4.0", "SUBSIDIARYLEDGERSCON"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QLatin1String(c.version));
        permisos(QStringLiteral("RUN=S"));
        TfrmBase* list = openList({concilia(3, "AC"), concilia(4, "CE")});
        ASSERT_TRUE(list);
        EXPECT_TRUE(programsAsked().contains(QLatin1String(c.program))) << programsAsked().join(' ').toStdString();
        for (int row : {0, 1}) {
            at(list, row);
            for (const char* off : {"acNuevo", "acEliminar", "acContabilizar"})
                EXPECT_FALSE(enabled(list, off)) << off << row;
            EXPECT_TRUE(enabled(list, "acEditar"));
        }
        list->Close();
    }
}

TEST_F(ListTest, ANewReconciliationStartsTodayOpenAndWithoutAccountAndNeedsEachRequiredField)
{
    TfrmBase* list = openList({concilia(3)});
    ASSERT_TRUE(list);
    headerReply({}, {{202401, "ENERO 2024"}, {202403, "MARZO 2024"}, {202402, "FEBRERO 2024"}});
    reply("TContable.ActualizarConciliacion", conciliaReply({concilia(9)}));
    onModal(QStringLiteral("TfrmSubsidiaryLedgersEdit"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Conciliación Bancaria"));
        auto* fecha = fd::find<DateEdit>(&f, "dbFechaDoc");
        auto* cuenta = fd::find<ImageComboBox>(&f, "dbCuentaId");
        auto* periodo = fd::find<ImageComboBox>(&f, "cbPeriodoId");
        EXPECT_EQ(fecha->Date(), naive::dateTime(2024, 3, 15));
        EXPECT_TRUE(fecha->isEnabled());
        EXPECT_EQ(cuenta->currentIndex(), 0);
        EXPECT_EQ(items(cuenta), (QStringList{"-- Seleccione una Cuenta -- ", "BANCO DE BOGOTA", "BANCOLOMBIA"}));
        EXPECT_EQ(items(periodo), (QStringList{"MARZO 2024", "FEBRERO 2024", "ENERO 2024"}));
        messages.clear();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts(), QStringList{"No se ha especificado la cuenta de la conciliacion"});
        EXPECT_TRUE(f.isVisible());
        cuenta->setCurrentIndex(2);
        messages.clear();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(messages.texts(), QStringList{"No se ha especificado el periodo de la conciliacion"});
        // What was chosen stays.
        EXPECT_EQ(cuenta->currentIndex(), 2);
        periodo->setCurrentIndex(0);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acNuevo")));
    EXPECT_EQ(lastParams("TContable.getConciliacion"), QStringList{"ConciliaId=3"});
    ASSERT_EQ(calls("TContable.ActualizarConciliacion").size(), 1);
    EXPECT_EQ(calls("TContable.ActualizarConciliacion").last().param("Operacion"), QStringLiteral("0"));
    const QVariantMap saved = savedRecord("TContable.ActualizarConciliacion");
    EXPECT_EQ(saved.value("CuentaId").toString(), QStringLiteral("111005.02"));
    EXPECT_EQ(saved.value("PeriodoId").toInt(), 202403);
    EXPECT_EQ(saved.value("Estado").toString(), QStringLiteral("AC"));
    EXPECT_EQ(moduletest::rowsOf(*rows(list), {"ConciliaId"}), (QStringList{"3", "9"}));
}

TEST_F(ListTest, EditingFixesTheDateAndDeletingAsksAndRemovesTheRow)
{
    TfrmBase* list = openList({concilia(3), concilia(4)});
    ASSERT_TRUE(list);
    headerReply({concilia(4)}, {});
    QVariantList edited = concilia(4);
    edited[9] = "1200000";
    reply("TContable.ActualizarConciliacion", conciliaReply({edited}));
    at(list, 1);
    onModal(QStringLiteral("TfrmSubsidiaryLedgersEdit"), [&](TfrmBase& f) {
        EXPECT_FALSE(fd::find<DateEdit>(&f, "dbFechaDoc")->isEnabled());
        EXPECT_EQ(fd::find<ImageComboBox>(&f, "dbCuentaId")->currentText(), QStringLiteral("BANCO DE BOGOTA"));
        // Without periods the list says so.
        EXPECT_EQ(items(fd::find<ImageComboBox>(&f, "cbPeriodoId")), QStringList{"No hay periodos disponibles"});
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acEditar")));
    EXPECT_EQ(lastParams("TContable.getConciliacion"), QStringList{"ConciliaId=4"});
    EXPECT_EQ(calls("TContable.ActualizarConciliacion").last().param("Operacion"), QStringLiteral("1"));
    EXPECT_EQ(text(rows(list), "SaldoBanco"), QStringLiteral("1200000"));

    at(list, 1);
    onModal(QStringLiteral("TfrmSubsidiaryLedgersEdit"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Eliminar Conciliación Bancaria?"));
        for (const char* box : {"dbFechaDoc", "dbCuentaId", "cbPeriodoId", "dbValorPago"})
            EXPECT_FALSE(fd::find<QWidget>(&f, QLatin1String(box))->isEnabled()) << box;
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acEliminar")));
    EXPECT_EQ(calls("TContable.ActualizarConciliacion").last().param("Operacion"), QStringLiteral("2"));
    EXPECT_EQ(moduletest::rowsOf(*rows(list), {"ConciliaId"}), QStringList{"3"});
}

// A reconciliation to change or remove whose read brings no row, or a new one whose read
// brings no fields, opens no editor: an empty one would fail at Aceptar on a closed table
// or save a blank reconciliation.
TEST_F(ListTest, AHeaderReadWithoutItsRowOpensNoEditor)
{
    struct Case {
        const char* action;
        bool withTable; // the reply names the table, with no row
        const char* message;
    };
    const Case cases[] = {
        {"acEditar", false, "El servidor no devolvió la conciliación bancaria."},
        {"acEditar", true, "El servidor no devolvió la conciliación bancaria."},
        {"acEliminar", false, "El servidor no devolvió la conciliación bancaria."},
        {"acEliminar", true, "El servidor no devolvió la conciliación bancaria."},
        {"acNuevo", false, "El servidor no devolvió la estructura de la conciliación bancaria."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + (c.withTable ? " empty" : " missing"));
        TfrmBase* list = openList({concilia(3), concilia(4)});
        ASSERT_TRUE(list);
        Reply r;
        if (c.withTable)
            r.table("result", kConciliaCols, {});
        r.table("Cuentas", {"CuentaId:S20", "NombreCuenta"}, {{"111005.01", "BANCO DE BOGOTA"}})
            .table("Periodos", {"PeriodoId:I", "NombrePer"}, {{202401, "ENERO 2024"}});
        reply("TContable.getConciliacion", r.json());
        bool shown = false;
        onModal(QStringLiteral("TfrmSubsidiaryLedgersEdit"), [&](TfrmBase& f) {
            shown = true;
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
        at(list, 1);
        messages.clear();
        run(list, QLatin1String(c.action));
        EXPECT_FALSE(shown);
        EXPECT_EQ(messages.texts().value(0), QString::fromUtf8(c.message));
        EXPECT_TRUE(calls("TContable.ActualizarConciliacion").isEmpty());
        EXPECT_EQ(moduletest::rowsOf(*rows(list), {"ConciliaId"}), (QStringList{"3", "4"}));
        list->close();
    }
}

TEST_F(ListTest, TheKeptSearchSendsOnlyTheCriteriaGiven)
{
    TfrmBase* list = openList({concilia(3)});
    ASSERT_TRUE(list);
    reply("TContable.getConciliacionesParams",
          Reply()
              .table("result", {"CuentaId:S20", "NombreCuenta"}, {{"111005.01", "BANCO DE BOGOTA"}})
              .table("Periodos", {"PeriodoId:I", "NombrePer"}, {{202401, "ENERO 2024"}, {202402, "FEBRERO 2024"}})
              .json());
    // Only a state, both dates cleared.
    search(list, [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Conciliaciones"));
        auto* ini = fd::find<DateEdit>(&f, "edFecIni");
        auto* fin = fd::find<DateEdit>(&f, "edFecFin");
        EXPECT_EQ(fin->Date(), naive::dateTime(2024, 3, 15));
        EXPECT_EQ(ini->Date(), naive::dateTime(2024, 3, 1));
        auto* estado = fd::find<ImageComboBox>(&f, "cbEstado");
        EXPECT_EQ(estado->currentText(), QStringLiteral("Todos las Conciliaciones"));
        EXPECT_EQ(fd::find<ImageComboBox>(&f, "cbPeriodoIniId")->currentIndex(), -1);
        ini->clear();
        fin->clear();
        estado->setCurrentIndex(2);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    ASSERT_EQ(calls("TContable.getConciliaciones").size(), 2);
    EXPECT_EQ(lastSent("Estado"), QStringLiteral("CE"));
    for (const char* none : {"Documento", "DocFinal", "FechaIni", "FechaFin", "CuentaId", "PeriodoIni", "PeriodoFin"})
        EXPECT_EQ(lastSent(none), QStringLiteral("<null>")) << none;

    // Kept: the state still chosen; an account, a range of numbers and the second period.
    search(list, [&](TfrmBase& f) {
        EXPECT_EQ(fd::find<ImageComboBox>(&f, "cbEstado")->currentText(), QStringLiteral("Conciliaciones Cerradas"));
        fd::find<ImageComboBox>(&f, "dbCuentaId")->setCurrentIndex(1);
        fd::find<ImageComboBox>(&f, "cbPeriodoIniId")->setCurrentIndex(0);
        fd::find<ImageComboBox>(&f, "cbPeriodoFinId")->setCurrentIndex(1);
        fd::find<LargeIntSpinEdit>(&f, "edDocumento")->setValue(5);
        fd::find<LargeIntSpinEdit>(&f, "edDocFinal")->setValue(9);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
    });
    EXPECT_EQ(calls("TContable.getConciliacionesParams").size(), 1);
    EXPECT_EQ(lastSent("CuentaId"), QStringLiteral("111005.01"));
    EXPECT_EQ(lastSent("Documento"), QStringLiteral("5"));
    EXPECT_EQ(lastSent("DocFinal"), QStringLiteral("9"));
    // The first period of the list stands for none.
    EXPECT_EQ(lastSent("PeriodoIni"), QStringLiteral("<null>"));
    EXPECT_EQ(lastSent("PeriodoFin"), QStringLiteral("202402"));
}

// A search whose reply leaves out the rows lists none of the search before.
TEST_F(ListTest, ASearchAnsweredWithoutRowsListsNoneOfTheSearchBefore)
{
    TfrmBase* list = openList({concilia(3), concilia(4)});
    ASSERT_TRUE(list);
    ASSERT_EQ(grid(list)->recordCount(), 2);
    reply("TContable.getConciliaciones", "{}");
    StringList none;
    list->doUpdateForm(none);
    EXPECT_EQ(calls("TContable.getConciliaciones").size(), 2);
    EXPECT_EQ(grid(list)->recordCount(), 0);
    EXPECT_FALSE(enabled(list, "acDetalle"));
}

TEST_F(ListTest, TheStatementGoesUnreadUnderItsOwnNameAndTheReplyUpdatesTheRow)
{
    TfrmBase* list = openList({concilia(3), concilia(4)});
    ASSERT_TRUE(list);
    QDir(folder.path()).mkpath(QStringLiteral("bancos/marzo"));
    const QString path = folder.path() + QStringLiteral("/bancos/marzo/extracto_0324.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0324;ABONO;250000.50\r\n");
    }
    StandInReply stored = StandInReply::object(conciliaReply({concilia(4, "AC", 31)}));
    stored.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("TContable.ActualizarPlanoConciliacion"), stored);
    at(list, 1);
    messages.answerFile(path);
    ASSERT_TRUE(run(list, QStringLiteral("acCargarPlano")));
    const StandInRequest sent = calls("TContable.ActualizarPlanoConciliacion").last();
    EXPECT_EQ(sent.param("ConciliaId"), QStringLiteral("4"));
    EXPECT_EQ(sent.param("NombreArch"), QStringLiteral("extracto_0324.txt"));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.uploads.first().second, QByteArray("0324;ABONO;250000.50\r\n"));
    EXPECT_EQ(text(rows(list), "AnexosId"), QStringLiteral("31"));
    EXPECT_EQ(text(rows(list), "IndAnexo"), QStringLiteral("1"));

    // A cancelled file dialog sends nothing.
    messages.answerFile(QString());
    ASSERT_TRUE(run(list, QStringLiteral("acCargarPlano")));
    EXPECT_EQ(calls("TContable.ActualizarPlanoConciliacion").size(), 1);
}

TEST_F(ListTest, TheMarkOpensTheAttachedFileAndOtherCellsTheDetail)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    TfrmBase* list = openList({concilia(3), concilia(4, "CE", 12)});
    ASSERT_TRUE(list);
    StandInReply download = StandInReply::object(Reply().value("files", 1).value("Nombre", "..\\x\\extracto.pdf").json());
    download.files.insert(QStringLiteral("Archivo"), QByteArray("%PDF-1.4 extracto"));
    server.on(QStringLiteral("TConsole.getArchivoAdjunto"), download);
    dblClickCell(grid(list), 0, QStringLiteral("tvDatosAnexo"));
    EXPECT_TRUE(calls("TConsole.getArchivoAdjunto").isEmpty());
    dblClickCell(grid(list), 1, QStringLiteral("tvDatosAnexo"));
    const QStringList sent = lastParams("TConsole.getArchivoAdjunto");
    EXPECT_TRUE(sent.contains("ArchivoId=12")) << sent.join(' ').toStdString();
    EXPECT_TRUE(sent.contains("ItemId=1")) << sent.join(' ').toStdString();
    QFile saved(folder.path() + QStringLiteral("/Temp/extracto.pdf"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("%PDF-1.4 extracto"));

    reply("TContable.getConciliacionDetalle",
          Reply().table("result", kConciliaCols, {concilia(3)}).table("Auxiliar", kAuxiliarCols, {}).json());
    dblClickCell(grid(list), 0, QStringLiteral("tvDatosNombreTerc"));
    const auto* detail = request(QStringLiteral("TfrmSubsidiaryLedgersConc"));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->params, QStringList{"ConciliaId=3"});
    EXPECT_TRUE(detail->sameForm);
}

TEST_F(ListTest, ClosingPutsTheServersRowOverTheFocusedOneAndAnErrorLeavesItAsItWas)
{
    TfrmBase* list = openList({concilia(3), concilia(4)});
    ASSERT_TRUE(list);
    at(list, 1);
    reply("TContable.CerrarConciliacion", conciliaReply({concilia(4, "CE")}));
    ASSERT_TRUE(run(list, QStringLiteral("acContabilizar")));
    EXPECT_EQ(lastParams("TContable.CerrarConciliacion"), QStringList{"ConciliaId=4"});
    EXPECT_EQ(moduletest::rowsOf(*rows(list), {"ConciliaId", "Estado"}), (QStringList{"3|AC", "4|CE"}));
    EXPECT_EQ(action(list, QStringLiteral("acContabilizar"))->text(), QStringLiteral("Abrir Documento"));

    server.on(QStringLiteral("TContable.AbrirConciliacion"), StandInReply::exception(QStringLiteral("Periodo cerrado")));
    EXPECT_EQ(shownBy(list, QStringLiteral("acContabilizar")), QStringList{"Server Error: Periodo cerrado"});
    EXPECT_EQ(moduletest::rowsOf(*rows(list), {"ConciliaId", "Estado"}), (QStringList{"3|AC", "4|CE"}));
}

TEST_F(ListTest, PrintOpensTheDialogWithTheReconciliationAndTheListGoesToASpreadsheet)
{
    RecordingDesktopService desktop;
    ScopedDesktopService scoped(desktop);
    TfrmBase* list = openList({concilia(3), concilia(4, "CE")});
    ASSERT_TRUE(list);
    reply("TContable.getConciliacionDetalleImpr",
          Reply().table("result", kConciliaCols, {concilia(4, "CE")}).table("Auxiliar", kAuxiliarCols, {}).json());
    at(list, 1);
    QString cuenta;
    onModal(QStringLiteral("TfrmSubsidiaryLedgersICon"), [&](TfrmBase& f) {
        cuenta = fd::find<QLabel>(&f, QStringLiteral("lbCuenta"))->text();
        f.Close(mrCancel);
    });
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    EXPECT_EQ(lastParams("TContable.getConciliacionDetalleImpr"), QStringList{"ConciliaId=4"});
    EXPECT_EQ(cuenta, QStringLiteral("BANCO DE BOGOTA"));
    const auto* print = request(QStringLiteral("TfrmSubsidiaryLedgersICon"));
    ASSERT_TRUE(print);
    EXPECT_EQ(print->params, (QStringList{"ConciliaId=4", "Conciliacion"}));

    ASSERT_TRUE(run(list, QStringLiteral("acExcel")));
    ASSERT_FALSE(desktop.opened.isEmpty()) << messages.texts().join('|').toStdString();
    EXPECT_TRUE(QFileInfo(desktop.opened.last()).fileName().startsWith(QStringLiteral("Conciliaciones")));
}

// A reconciliation the server saved is never sent twice: a list that fails to take it has
// its error shown, and the editor closes all the same.
TEST_F(ListTest, AReconciliationSavedClosesTheEditorWhenTheListFailsToTakeIt)
{
    TfrmBase* list = openList({concilia(3), concilia(4)});
    ASSERT_TRUE(list);
    headerReply({concilia(4)}, {});
    reply("TContable.ActualizarConciliacion", conciliaReply({concilia(4)}));
    at(list, 1);
    bool open = true;
    onModal(QStringLiteral("TfrmSubsidiaryLedgersEdit"), [&](TfrmBase& f) {
        f.doCloseForm = [](QObject*, StringList&) { throw ServerError(QStringLiteral("Sin conexión")); };
        messages.clear();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        open = f.isVisible();
        if (open)
            f.Close(mrCancel);
    });
    run(list, QStringLiteral("acEditar"));
    fd::processEvents();
    EXPECT_FALSE(open);
    EXPECT_EQ(calls("TContable.ActualizarConciliacion").size(), 1);
    EXPECT_TRUE(messages.texts().contains(QStringLiteral("Server Error: Sin conexión"))) << messages.texts().join('\n').toStdString();
}

} // namespace
} // namespace reconciliation
