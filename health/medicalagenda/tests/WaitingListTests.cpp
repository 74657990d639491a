// The waiting list: the site's entries from the server's date, the entries already
// booked shown apart and closed to changes, the rights, the entry's editor (its new
// entry, required values, procedure checks and save), booking an entry through the slot
// picker, and the search's lines.
#include "health/medicalagenda/tests/AgendaFixture.h"

#include "framework/formfoundation/FormHelpers.h"
#include "framework/lookupcore/LookupBinder.h"
#include "framework/clientruntime/RegisterUnt.h"
#include "platform/widgets/LookupComboBox.h"

#include <QPushButton>
#include <QTest>

namespace agenda {
namespace {

const QStringList kListaCols = {"RegistroId:I", "FechaSol:D",   "FechaReq:D",   "TipoDoc:S5",   "NumeroNit:S20",
                                "NombreBen:S120", "FechaNac:D", "SexoMF:S1",    "CodigoProd:S20", "NombreProd:S150",
                                "Servicio:S1",  "MotivoId:I",   "Observacion:S200", "CodigoSede:S10", "NombreSede:S80",
                                "Estado:S2"};

QVariantList fila(int id, const char* estado, const char* nombre = "LUISA FERNANDA ROJAS")
{
    return {id, dateTime(2024, 3, 18, 9, 15), dateTime(2024, 3, 22), "CC", "1098765", nombre, dateTime(1990, 5, 3), "F",
            "890201", "CONSULTA MEDICINA GENERAL", "M", QVariant(), "", "S02", "SEDE CENTRO", estado};
}

const QStringList kEntradaCols = {"RegistroId:I", "SedeId:I",      "Estado:S2",     "FechaCta:D",     "FechaReq:D",
                                  "HistoriaId:I", "TipoDoc:S5",    "NumeroNit:S20", "NombreBen:S120", "Telefono:S40",
                                  "Direccion:S80", "SexoMF:S1",    "FechaNac:D",    "Servicio:S1",    "MotivoId:I",
                                  "Prioridad:S1", "Canal:I",       "Modalidad:S1",  "AutorizaPnd:S1", "ContratoId:I",
                                  "ContratoNro:S20", "AutorizaNro:S30", "ProgPyPId:I", "CodigoPyP:S10", "NombrePyP:S120",
                                  "ProductoId:I", "CodigoProd:S20", "NombreProd:S150", "Observacion:S200", "PersonalId:I"};

QByteArray entrada(const QList<QVariantList>& rows)
{
    return Reply()
        .table("result", kEntradaCols, rows)
        .table("Contrato", {"ContratoId:I", "ContratoNro:S20", "Objeto:S200", "RequiereAut:S1", "Alcance:S1"},
               {{31, "C-2024-01", "CONSULTA EXTERNA", "S", "M"}})
        .table("Servicios", {"CodigoProd:S20", "NombreProd:S150"}, {{"890201", "CONSULTA MEDICINA GENERAL"}});
}

QVariantList entrada7(int programa = 0)
{
    return {7,  2,  "AC", dateTime(2024, 3, 18, 9, 15), dateTime(2024, 3, 22), 12, "CC", "1098765",
            "LUISA FERNANDA ROJAS", "3001234567", "CALLE 45", "F", dateTime(1990, 5, 3), "M", QVariant(), "N", 2, "P", "N",
            31, "C-2024-01", "", programa, programa ? "ADU" : "", "", 5, "890201", "CONSULTA MEDICINA GENERAL", "", 0};
}

class WaitingListTest : public AgendaFixture {
protected:
    void SetUp() override
    {
        AgendaFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S"));
        reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "FechaSys:D"}, {{1, dateTime(2024, 3, 19)}}));
        reply("THospital.getListasEspera", Reply().table("result", kListaCols, {fila(7, "AC"), fila(6, "CE", "MARTA GIL")}));
        reply("THospital.getListaEspera", entrada({entrada7()}));
        for (const char* m : {"THospital.getBeneCitasHist", "THospital.getDerechosPyP", "THospital.getProgramasPyP"})
            reply(QLatin1String(m), Reply().table("result", {"Id:I"}, {}));
        reply("THospital.ActualizarListaEspera", Reply().table("result", kListaCols, {fila(9, "AC")}));
        SaveToRegister(QStringLiteral("CanalCita"), QStringLiteral("Item"), QString());
    }
    TfrmBase* editor(const QStringList& lines)
    {
        TfrmBase* f = open(QStringLiteral("TfrmMedicalAgendaLstE"), lines, QStringLiteral("MedicalAgendaLST"));
        if (f)
            for (LookupBinder* b : f->findChildren<LookupBinder*>())
                b->setActive(false);
        return f;
    }
    static void focusRow(TfrmBase* list, int registroId)
    {
        TClientDataSet* ds = dataset(list, "tbAgenda");
        ASSERT_TRUE(ds->Locate("RegistroId", registroId)) << registroId;
        focusCell(at<GridView>(list, "tvDatos"), ds->RecNo() - 1);
        list->findChild<ActionList*>("acManager")->updateNow();
    }
};

TEST_F(WaitingListTest, TheListAsksForTheSitesEntriesFromTheServersDateAndKeepsBookedOnesClosed)
{
    TfrmBase* list = open(QStringLiteral("TfrmMedicalAgendaLstV"));
    ASSERT_TRUE(list) << s(messages.texts().join('\n'));
    EXPECT_EQ(list->Caption(), QStringLiteral("Lista de Espera"));
    EXPECT_EQ(sentMethods(), (QStringList{"TConsole.getPermisosPrg", "THospital.getDatosEmpresa", "THospital.getListasEspera"}));
    EXPECT_EQ(programsAsked(), QStringList{"MEDICALAGENDALST"});
    const QList<QVariantMap> params = fd::tableRows(calls("THospital.getListasEspera").last().param("Params"));
    ASSERT_EQ(params.size(), 1);
    EXPECT_EQ(params.first().value("SedeId").toInt(), 2);
    EXPECT_EQ(params.first().value("FechaIni").toString(), wire(dateTime(2024, 3, 19)));

    GridView* grid = at<GridView>(list, "tvDatos");
    const struct {
        int registroId;
        bool open;
        const char* shown;
        bool closedStyle;
    } cases[] = {{7, true, "Sin Asignar", false}, {6, false, "Asignada", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.registroId);
        focusRow(list, c.registroId);
        for (const char* a : {"acEditar", "acEliminar", "acAsignar"})
            EXPECT_EQ(enabled(list, QLatin1String(a)), c.open) << a;
        EXPECT_TRUE(enabled(list, "acNuevo"));
        TClientDataSet* ds = dataset(list, "tbAgenda");
        const GridRecord r(grid, ds->RecNo() - 1);
        EXPECT_EQ(grid->OnGetContentStyle(r, grid->columnByField("NombreBen")) == dm->getStyle("StateCE"), c.closedStyle);
        EXPECT_EQ(grid->cellText(ds->RecNo() - 1, grid->columnByName("tvDatosEstado")), QLatin1String(c.shown));
    }
}

TEST_F(WaitingListTest, WithoutTheRightNothingIsCreatedChangedOrBooked)
{
    permisos(QStringLiteral("RUN=S"));
    TfrmBase* list = open(QStringLiteral("TfrmMedicalAgendaLstV"));
    ASSERT_TRUE(list);
    focusRow(list, 7);
    for (const char* a : {"acNuevo", "acEditar", "acEliminar", "acAsignar"})
        EXPECT_FALSE(enabled(list, QLatin1String(a))) << a;
    EXPECT_TRUE(enabled(list, "acBuscar"));
}

TEST_F(WaitingListTest, TheRightIsAskedOnTheWaitingListsOwnProgramWhateverTheServerGeneration)
{
    // Only the list's own program grants it: a right on the agenda definitions does not.
    for (const char* version : {"3.0", "", "4.0"}) {
        SCOPED_TRACE(version);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(version));
        clock.advanceSecs(120);
        const int before = calls("TConsole.getPermisosPrg").size();
        TfrmBase* list = open(QStringLiteral("TfrmMedicalAgendaLstV"));
        ASSERT_TRUE(list);
        ASSERT_GT(calls("TConsole.getPermisosPrg").size(), before);
        EXPECT_EQ(calls("TConsole.getPermisosPrg").last().paramLines(), QStringList{"CodigoProg=MEDICALAGENDALST"});
        list->Close();
        fd::processEvents();
    }
}

TEST_F(WaitingListTest, TheEditorOpensUnderItsLibraryWithTheFocusedEntry)
{
    TfrmBase* list = open(QStringLiteral("TfrmMedicalAgendaLstV"));
    ASSERT_TRUE(list);
    focusRow(list, 7);
    onModal(QStringLiteral("TfrmMedicalAgendaLstE"), [](TfrmBase& f) { f.Close(mrCancel); });
    run(list, "acNuevo");
    const auto* r = request(QStringLiteral("TfrmMedicalAgendaLstE"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->library, QStringLiteral("MedicalAgendaLST"));
    EXPECT_EQ(r->params, (QStringList{"Operacion=0", "RegistroId=7"}));
}

TEST_F(WaitingListTest, ANewEntryTakesItsDefaultsAsksItsValuesInOrderAndRemembersTheChannel)
{
    reply("THospital.getListaEspera", entrada({}));
    TfrmBase* f = editor({"Operacion=0", "RegistroId=7"});
    ASSERT_TRUE(f) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getListaEspera"), QStringList{"RegistroId=7"});
    TClientDataSet* rec = dataset(f, "tbRegistro");
    for (auto [field, value] : {std::pair{"Servicio", "M"}, {"Prioridad", "N"}, {"Modalidad", "P"}, {"AutorizaPnd", "N"},
                                {"SedeId", "2"}, {"ProgPyPId", "0"}, {"Canal", ""}})
        EXPECT_EQ(text(rec, QLatin1String(field)), QLatin1String(value)) << field;
    EXPECT_EQ(rec->FieldByName("FechaCta")->AsDateTime(), dateTime(2024, 3, 20, 9, 0));
    EXPECT_FALSE(at<QWidget>(f, "dbMotivo")->isVisibleTo(f));

    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado una Persona para asignar una cita"));
    rec->Edit();
    rec->FieldByName("NumeroNit")->SetAsString("1098765");
    rec->FieldByName("HistoriaId")->SetAsInteger(12);
    rec->Post();
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el Canal para la asignación de la cita"));
    EXPECT_EQ(choose(f, "dbCanal", "3"), QString());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el código de un procedimiento"));
    EXPECT_TRUE(calls("THospital.ActualizarListaEspera").isEmpty());
    rec->Edit();
    rec->FieldByName("CodigoProd")->SetAsString("890201");
    rec->FieldByName("ProductoId")->SetAsInteger(5);
    rec->Post();
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.ActualizarListaEspera"), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(lastParams("THospital.ActualizarListaEspera").last(), QStringLiteral("Operacion=0"));
    EXPECT_EQ(savedRecord("THospital.ActualizarListaEspera").value("Canal").toInt(), 3);
    EXPECT_EQ(results(QStringLiteral("TfrmMedicalAgendaLstE")), (QStringList{"Lista", "Operacion=0"}));

    // The next new entry proposes the channel just used.
    TfrmBase* g = editor({"Operacion=0", "RegistroId=0"});
    ASSERT_TRUE(g);
    EXPECT_EQ(text(dataset(g, "tbRegistro"), "Canal"), QStringLiteral("3"));
}

TEST_F(WaitingListTest, AnEntryIsChangedOrDeletedAsItStands)
{
    TfrmBase* f = editor({"Operacion=1", "RegistroId=7"});
    ASSERT_TRUE(f) << s(messages.texts().join('\n'));
    EXPECT_EQ(items(f, "dbContratoId"), QStringList{"C-2024-01"});
    EXPECT_TRUE(at<QWidget>(f, "dbAutorizaNro")->isVisibleTo(f));
    EXPECT_EQ(at<GridView>(f, "tvServicio")->recordCount(), 1);
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParams("THospital.ActualizarListaEspera").last(), QStringLiteral("Operacion=1"));
    EXPECT_EQ(savedRecord("THospital.ActualizarListaEspera").value("RegistroId").toInt(), 7);

    TfrmBase* d = editor({"Operacion=2", "RegistroId=7"});
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Caption(), QStringLiteral("Eliminar Paciente en Lista de Espera?"));
    EXPECT_FALSE(at<QWidget>(d, "dbTelefono")->isEnabled());
    EXPECT_EQ(accept(d), QString());
    EXPECT_EQ(lastParams("THospital.ActualizarListaEspera").last(), QStringLiteral("Operacion=2"));
    EXPECT_EQ(results(QStringLiteral("TfrmMedicalAgendaLstE")), (QStringList{"Lista", "Operacion=2"}));
}

TEST_F(WaitingListTest, TheProcedureIsCheckedByTheCostCentreOrByTheProgramme)
{
    const QString noEncontrado =
        QStringLiteral("El código de Procedimiento especificado no fue encontrado o no esta disponible para este tipo de Ingreso");
    const QStringList prodCols = {"ProductoId:I", "NombreProd:S150", "Estado:S2"};
    const struct {
        const char* what;
        int programa;
        QList<QVariantList> rows;
        const char* method;
        QStringList params;
        QString message;
    } cases[] = {
        {"no programme", 0, {{44, "GLUCOSA", "AC"}}, "THospital.getProductoXCodigoCCos", {"CodigoProd=903841"}, QString()},
        {"a programme", 41, {{44, "GLUCOSA", "AC"}}, "THospital.getProductoXCodigoPyP",
         {"ProgPyPId=41", "RegistroId=0", "CodigoProd=903841"}, QString()},
        {"not found", 0, {}, "THospital.getProductoXCodigoCCos", {"CodigoProd=903841"}, noEncontrado},
        {"blocked", 0, {{44, "GLUCOSA", "IN"}}, "THospital.getProductoXCodigoCCos", {"CodigoProd=903841"},
         QStringLiteral("El servicio / producto especificado se encuentra bloqueado")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reply("THospital.getListaEspera", entrada({entrada7(c.programa)}));
        reply(QLatin1String(c.method), Reply().table("result", prodCols, c.rows));
        TfrmBase* f = editor({"Operacion=1", "RegistroId=7"});
        ASSERT_TRUE(f);
        EXPECT_EQ(typeInto(f, "dbProcedimiento", "903841"), c.message);
        EXPECT_EQ(lastParams(QLatin1String(c.method)), c.params);
        TClientDataSet* rec = dataset(f, "tbRegistro");
        EXPECT_EQ(text(rec, "RegistroId"), QStringLiteral("7"));
        EXPECT_EQ(text(rec, "ProductoId"), c.message.isEmpty() ? QStringLiteral("44") : QStringLiteral("5"));
        f->Close(mrCancel);
    }
}

TEST_F(WaitingListTest, EnterInTheProcedureAddsItToTheServicesOnce)
{
    reply("THospital.getProductoXCodigoCCos", Reply().table("result", {"ProductoId:I", "NombreProd:S150", "Estado:S2"},
                                                            {{44, "GLUCOSA EN SUERO", "AC"}}));
    TfrmBase* f = editor({"Operacion=1", "RegistroId=7"});
    ASSERT_TRUE(f);
    auto* box = at<LookupComboBox>(f, "dbProcedimiento");
    for (int i = 0; i < 2; ++i) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("903841"));
        QTest::keyClick(box, Qt::Key_Return);
        fd::processEvents();
    }
    TClientDataSet* serv = dataset(f, "tbServicio");
    EXPECT_EQ(serv->RecordCount(), 2);
    ASSERT_TRUE(serv->Locate("CodigoProd", "903841"));
    EXPECT_EQ(text(serv, "NombreProd"), QStringLiteral("GLUCOSA EN SUERO"));
}

TEST_F(WaitingListTest, AnotherPatientNeverKeepsTheContractsAppointmentsOrRightsOfTheFirst)
{
    reply("THospital.getBeneCitasHist",
        Reply().table("result", {"FechaCta:D", "FechaIni:D", "Nombreprod:S120", "Estado:S2"},
            {{dateTime(2024, 2, 1), dateTime(2024, 2, 1, 8, 0), "CONSULTA MEDICINA GENERAL", "CE"}}));
    reply("THospital.getDerechosPyP",
        Reply().table("result", {"ControlId:I", "CodigoProd:S20", "NombreProd:S120", "FechaDoc:D", "ProgPyPId:I"},
            {{1, "993102", "CITOLOGIA", QVariant(), 4}}));
    TfrmBase* f = editor({"Operacion=1", "RegistroId=7"});
    ASSERT_TRUE(f) << s(messages.texts().join('\n'));
    ASSERT_EQ(items(f, "dbContratoId"), QStringList{"C-2024-01"});
    ASSERT_EQ(at<GridView>(f, "tvVigente")->recordCount(), 1);
    ASSERT_EQ(at<GridView>(f, "tvPyp")->recordCount(), 1);

    // The server answers nothing for the second patient.
    reply("THospital.getBeneficiXNit",
        Reply().table("result", {"HistoriaId:I", "TipoDoc:S5", "NombreBen:S120"}, {{40, "CC", "PEDRO PABLO SUAREZ"}}));
    for (const char* m : {"THospital.getBeneCitasHist", "THospital.getContratosBen", "THospital.getDerechosPyP"})
        reply(QLatin1String(m), Reply().value("result", QVariant()));
    EXPECT_EQ(typeInto(f, "dbBeneficiId", "2233"), QString());
    EXPECT_EQ(items(f, "dbContratoId"), QStringList());
    EXPECT_EQ(at<GridView>(f, "tvVigente")->recordCount(), 0);
    EXPECT_EQ(at<GridView>(f, "tvPyp")->recordCount(), 0);
}

TEST_F(WaitingListTest, ADeceasedPatientIsRefusedWithOrWithoutTheDate)
{
    const QStringList benCols = {"HistoriaId:I", "TipoDoc:S5", "NombreBen:S120", "BloqueoCta:S1", "Fallecido:S1", "FechaDef:D"};
    const QString base = QStringLiteral("El usuario especificado se encuentra reportado como Fallecido.");
    const struct {
        QVariant fecha;
        QString message;
    } cases[] = {{QVariant(), base}, {dateTime(2024, 2, 1), base + QStringLiteral(" Fecha de Defunción 01/02/2024")}};
    for (const auto& c : cases) {
        reply("THospital.getBeneficiXNit", Reply().table("result", benCols, {{12, "CC", "LUISA", "N", "S", c.fecha}}));
        TfrmBase* f = editor({"Operacion=1", "RegistroId=7"});
        ASSERT_TRUE(f);
        EXPECT_EQ(typeInto(f, "dbBeneficiId", "1098765"), c.message);
        f->Close(mrCancel);
    }
}

TEST_F(WaitingListTest, BookingAnEntryHandsItToTheSlotPickerAndShowsItBooked)
{
    TfrmBase* list = open(QStringLiteral("TfrmMedicalAgendaLstV"));
    ASSERT_TRUE(list);
    focusRow(list, 7);
    onModal(QStringLiteral("TfrmMedicalAgendaAgen"), [](TfrmBase& f) {
        auto* booked = new TClientDataSet(QStringLiteral("tbBooked"), &f);
        booked->FieldDefs().Add(QStringLiteral("RegistroId"), ftInteger);
        booked->FieldDefs().Add(QStringLiteral("NombreBen"), ftString, 120);
        booked->FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
        booked->CreateDataSet();
        booked->AppendRecord({7, QStringLiteral("LUISA FERNANDA ROJAS"), QStringLiteral("CE")});
        f.AddResultParam(QStringLiteral("Lista"), static_cast<QObject*>(booked), true);
        f.AddResultParam(QStringLiteral("Operacion"), 1);
        f.Close(mrOk);
    });
    reply("THospital.getProgAgendaFecha", citas({}));
    run(list, "acAsignar");
    EXPECT_EQ(lastParams("THospital.getListaEspera"), QStringList{"RegistroId=7"});
    const auto* r = request(QStringLiteral("TfrmMedicalAgendaAgen"));
    ASSERT_TRUE(r) << s(messages.texts().join('\n'));
    EXPECT_EQ(r->params, QStringList{"Registro"});
    TClientDataSet* ds = dataset(list, "tbAgenda");
    ASSERT_TRUE(ds->Locate("RegistroId", 7));
    EXPECT_EQ(text(ds, "Estado"), QStringLiteral("CE"));
    list->findChild<ActionList*>("acManager")->updateNow();
    EXPECT_FALSE(enabled(list, "acAsignar"));
}

TEST_F(WaitingListTest, BookingAnEntryTheServerNoLongerSendsNeverBooksTheEntryReadBefore)
{
    reply(
        "THospital.getListasEspera", Reply().table("result", kListaCols, {fila(7, "AC"), fila(8, "AC", "MARTA GIL")}));
    TfrmBase* list = open(QStringLiteral("TfrmMedicalAgendaLstV"));
    ASSERT_TRUE(list);
    focusRow(list, 7);
    onModal(QStringLiteral("TfrmMedicalAgendaAgen"), [](TfrmBase& f) { f.Close(mrCancel); });
    reply("THospital.getProgAgendaFecha", citas({}));
    ASSERT_TRUE(run(list, "acAsignar"));
    ASSERT_TRUE(request(QStringLiteral("TfrmMedicalAgendaAgen")));

    // Entry 8 is read back empty: the picker gets nothing to book, least of all entry 7.
    focusRow(list, 8);
    reply("THospital.getListaEspera", Reply().value("result", QVariant()));
    bool shown = false;
    onModal(QStringLiteral("TfrmMedicalAgendaAgen"), [&](TfrmBase& f) {
        shown = true;
        f.Close(mrCancel);
    });
    run(list, "acAsignar");
    EXPECT_EQ(lastParams("THospital.getListaEspera"), QStringList{"RegistroId=8"});
    EXPECT_FALSE(shown);
    EXPECT_TRUE(messages.texts().contains(
        QStringLiteral("No es posible seleccionar la cita. No se recibió el registro de la lista de espera")))
        << s(messages.texts().join('\n'));
}

TEST_F(WaitingListTest, TheSearchSendsItsLinesAndAlwaysTheState)
{
    reply("THospital.getSedeXCodigo", Reply().table("result", {"SedeId:I", "NombreSede"}, {}));
    reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "TipoDoc", "NombreBen"}, {{12, "CC", "LUISA"}}));
    workParam(QStringLiteral("CodigoSede"), QStringLiteral("S02"));
    const struct {
        const char* what;
        std::function<void(TfrmBase*)> typed;
        QStringList lines;
    } cases[] = {
        {"as it opens", [](TfrmBase*) {}, {"SEDEID=2", "FECHAINI=19/03/2024", "FECHAFIN=20/03/2024", "ESTADO="}},
        {"a patient, booked ones",
         [](TfrmBase* f) {
             EXPECT_EQ(typeInto(f, "edHistoriaId", "1098765"), QString());
             EXPECT_EQ(choose(f, "cbEstado", "CE"), QString());
         },
         {"SEDEID=2", "FECHAINI=19/03/2024", "FECHAFIN=20/03/2024", "HISTORIAID=12", "ESTADO=CE"}},
        {"nothing",
         [](TfrmBase* f) {
             at<LookupComboBox>(f, "edSedeId")->setText(QString());
             at<DateEdit>(f, "edFechaIni")->setEditValue(QVariant());
             at<DateEdit>(f, "edFechaFin")->setEditValue(QVariant());
         },
         {"ESTADO="}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmBase* f = open(QStringLiteral("TfrmMedicalAgendaLstF"));
        ASSERT_TRUE(f);
        for (LookupBinder* b : f->findChildren<LookupBinder*>())
            b->setActive(false);
        c.typed(f);
        EXPECT_EQ(accept(f), QString());
        EXPECT_EQ(results(QStringLiteral("TfrmMedicalAgendaLstF")), c.lines);
    }
    TfrmBase* f = open(QStringLiteral("TfrmMedicalAgendaLstF"));
    ASSERT_TRUE(f);
    EXPECT_EQ(typeInto(f, "edSedeId", "S99"), QStringLiteral("El código de sede especificado no fue encontrado"));
}

// A patient refused when the box was left stays in the box; the entry checks it again and
// stops, instead of saving the entry for the patient stored before.
TEST_F(WaitingListTest, APatientRefusedWhenTheBoxWasLeftIsRefusedAgainOnSaving)
{
    TfrmBase* f = editor({"Operacion=1", "RegistroId=7"});
    ASSERT_TRUE(f) << s(messages.texts().join('\n'));
    EXPECT_EQ(choose(f, "dbCanal", "3"), QString());
    reply("THospital.getBeneficiXNit", Reply().table("result", {"HistoriaId:I", "TipoDoc:S5", "NombreBen"}, {}));
    const QString refused = QStringLiteral("El número de Identificación especificado no fue encontrado.");
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbBeneficiId"), QStringLiteral("999")), refused);
    fd::focus(fd::find<QWidget>(f, "dbTelefono"));   // the user goes on to another box
    EXPECT_EQ(accept(f), refused);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(calls("THospital.ActualizarListaEspera").isEmpty());
}

// A code refused when its box was left stays in the box; the search checks it again and
// stops, instead of searching without it (every professional's, procedure's or
// patient's rows under a code that names none).
TEST_F(WaitingListTest, ASearchCodeRefusedWhenItsBoxWasLeftIsRefusedAgainOnSearching)
{
    const QString producto = QStringLiteral("El código de Medicamento/Procedimiento especificado no fue encontrado");
    const struct {
        const char* dialog;
        const char* box;
        const char* method;
        QString message;
    } cases[] = {
        {"TfrmMedicalAgendaLstF", "edProductoId", "THospital.getProductoXCodigo", producto},
        {"TfrmMedicalAgendaLstF", "edSedeId", "THospital.getSedeXCodigo",
         QStringLiteral("El código de sede especificado no fue encontrado")},
        {"TfrmMedicalAgendaFind", "edProductoId", "THospital.getProductoXCodigo", producto},
        {"TfrmMedicalAgendaFind", "edPersonalId", "THospital.getPersonalXCodigo",
         QStringLiteral("El número de Identificación especificado no fue encontrado.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.box);
        QPointer<TfrmBase> f = open(QString::fromLatin1(c.dialog));
        ASSERT_TRUE(f);
        for (LookupBinder* b : f->findChildren<LookupBinder*>())
            b->setActive(false);
        reply(QString::fromLatin1(c.method), Reply().table("result", {"Id:I"}, {}));
        EXPECT_EQ(typeAndLeave(f, QString::fromLatin1(c.box), QStringLiteral("ZZ9")), c.message);
        fd::focus(fd::find<QWidget>(f, "edFechaFin"));   // the user goes on to another box
        EXPECT_EQ(accept(f), c.message);
        EXPECT_TRUE(f && f->isVisible());
        if (f)
            f->Close(mrCancel);
    }
}

// An entry saved closes its editor even when the list fails to take it back: left open,
// a second "Aceptar" would save it again.
TEST_F(WaitingListTest, ASavedEntryClosesItsEditorEvenWhenTheListFailsToTakeIt)
{
    const bool open = leftOpenWhenTheOpenerFails(
        QStringLiteral("TfrmMedicalAgendaLstE"), {"Operacion=1", "RegistroId=7"},
        [](TfrmBase& f) {
            for (LookupBinder* b : f.findChildren<LookupBinder*>())
                b->setActive(false);
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        },
        QStringLiteral("MedicalAgendaLST"));
    EXPECT_FALSE(open) << "the editor of an entry the server saved stayed open";
    EXPECT_EQ(calls("THospital.ActualizarListaEspera").size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
        << s(messages.texts().join('\n'));
}

} // namespace
} // namespace agenda
