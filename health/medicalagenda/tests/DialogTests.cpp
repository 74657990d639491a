// The module's small dialogs: the appointment state and its admission, the release with
// its justification and cause, the slot created by hand, a further procedure of an
// appointment, and the free-slot picker of a waiting-list entry.
#include "health/medicalagenda/tests/AgendaFixture.h"

#include "framework/lookupcore/FindHospUnt.h"
#include "platform/widgets/SmallEditors.h"

namespace agenda {
namespace {

// An appointment record as getCitaAgenda sends it.
const QStringList kAgendaCitaCols = {"CitaId:I",   "AgendaId:I",  "SedeId:I",     "PersonalId:I", "ProductoId:I",
                                   "FechaCta:D", "FechaIni:D",  "FechaFin:D",   "Estado:S2",    "CausaEst:S3",
                                   "HistoriaId:I", "NombreBen:S120", "Descripcion:S200"};
const QStringList kProcLineaCols = {"CitaId:I", "ItemId:I", "ProductoId:I", "CodigoProd:S20", "NombreProd:S120",
                                "Descripcion", "Cantidad:C"};
const QStringList kProcProductoCols = {"ProductoId:I", "CodigoProd:S20", "NombreProd:S120", "TipoRegId:S1", "Estado:S2"};

QVariantMap citaAgenda(int citaId, const QVariantMap& more = {})
{
    QVariantMap r{{"CitaId", citaId},
                  {"AgendaId", 103},
                  {"SedeId", 2},
                  {"PersonalId", 17},
                  {"ProductoId", 5},
                  {"FechaCta", dateTime(2024, 3, 20)},
                  {"FechaIni", dateTime(2024, 3, 20, 8, 40)},
                  {"FechaFin", dateTime(2024, 3, 20, 9, 0)},
                  {"Estado", "BN"},
                  {"CausaEst", "CON"},
                  {"HistoriaId", 12},
                  {"NombreBen", "LUISA FERNANDA ROJAS"},
                  {"Descripcion", "CONTROL"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

QByteArray citasAgenda(const QList<QVariantMap>& rows)
{
    return Reply().member("result", rowsJson(kAgendaCitaCols, rows));
}

class DialogTest : public AgendaFixture {
protected:
    void SetUp() override
    {
        AgendaFixture::SetUp();
        reply("THospital.getCitaAgenda", citasAgenda({citaAgenda(10)}));
        reply("THospital.ActualizarCitaAgenda", citas({cita(10)}));
    }
    // Opens a dialog; the lookups stay quiet (the tests fill what they need).
    TfrmBase* dialog(const QString& cls, const QStringList& lines)
    {
        TfrmBase* f = open(cls, lines);
        if (f)
            for (TFindHosp* find : f->findChildren<TFindHosp*>())
                find->setActive(false);
        return f;
    }
    // The error a dialog's opening fails with ("" when it opened).
    QString refusal(const QString& cls, const QStringList& lines)
    {
        try {
            open(cls, lines);
        } catch (const AppError& e) {
            return e.message();
        }
        return {};
    }
    static ImageComboBox* combo(TfrmBase* f, const char* name) { return at<ImageComboBox>(f, QLatin1String(name)); }
};

TEST_F(DialogTest, TheStateDialogListsTheAppointmentsAdmissionOrThePatientsOpenOnes)
{
    TfrmBase* ligada = dialog("TfrmMedicalAgendaEstC", {"CitaId=10", "IngresoId=57", "CausaEst=CON"});
    ASSERT_TRUE(ligada);
    EXPECT_EQ(ligada->Caption(), QStringLiteral("Esatdo de la Cita"));
    EXPECT_EQ(items(ligada, "dbIngreso"), QStringList{"57"});
    EXPECT_EQ(combo(ligada, "dbIngreso")->editValue().toString(), QStringLiteral("57"));
    EXPECT_EQ(combo(ligada, "dbEstado")->editValue().toString(), QStringLiteral("CON"));
    EXPECT_EQ(items(ligada, "dbEstado").size(), 12);
    EXPECT_TRUE(calls("THospital.getIngresoSinSalida").isEmpty());

    reply("THospital.getIngresoSinSalida", Reply().table("result", {"IngresoId:I"}, {{81}, {84}}));
    TfrmBase* libre = dialog("TfrmMedicalAgendaEstC", {"CitaId=10", "IngresoId=0", "CausaEst="});
    ASSERT_TRUE(libre);
    EXPECT_EQ(lastParams("THospital.getIngresoSinSalida"), QStringList{"CitaId=10"});
    EXPECT_EQ(items(libre, "dbIngreso"), (QStringList{"Ninguno", "81", "84"}));
    EXPECT_EQ(combo(libre, "dbIngreso")->ItemIndex(), -1);
    // An empty state is read as ".", which no state holds.
    EXPECT_EQ(combo(libre, "dbEstado")->ItemIndex(), -1);

    // Nothing chosen: refused before any request.
    EXPECT_EQ(accept(libre), QStringLiteral("No se ha especificado el Estado de la Cita"));
    EXPECT_EQ(choose(libre, "dbEstado", "ESA"), QString());
    EXPECT_EQ(accept(libre), QStringLiteral("No se ha especificado el Ingreso"));
    EXPECT_TRUE(calls("THospital.ActulizarEstadoCita").isEmpty());

    reply("THospital.ActulizarEstadoCita", citas({reservada(10, 15, {{"CausaEst", "ESA"}})}));
    EXPECT_EQ(choose(libre, "dbIngreso", "0"), QString());
    EXPECT_EQ(accept(libre), QString());
    EXPECT_EQ(lastParams("THospital.ActulizarEstadoCita"), (QStringList{"CitaId=10", "CausaEst=ESA", "IngresoId=0"}));
    EXPECT_EQ(results(QStringLiteral("TfrmMedicalAgendaEstC")), (QStringList{"Cita", "Operacion=1"}));
}

TEST_F(DialogTest, AStateDialogWhoseAppointmentIsNoNumberDoesNotOpen)
{
    EXPECT_EQ(refusal("TfrmMedicalAgendaEstC", {"CitaId=diez", "IngresoId=0"}),
              QStringLiteral("'diez' no es un valor entero válido para CitaId"));
    EXPECT_TRUE(calls("THospital.getIngresoSinSalida").isEmpty());
}

TEST_F(DialogTest, TheReleaseNeedsAJustificationOfTenCharactersAndACause)
{
    reply("THospital.getCausaEstado",
          Reply().table("result", {"CausaEst:S3", "NombreEstd:S60"}, {{"PAC", "CANCELADO PACIENTE"}, {"CMD", "CANCELADO MÉDICO"}}));
    TfrmBase* f = dialog("TfrmMedicalAgendaAnul", {"CitaId=10", "Operacion=3"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Liberar Cita"));
    EXPECT_EQ(lastParams("THospital.getCitaAgenda"), QStringList{"CitaId=10"});
    EXPECT_EQ(lastParams("THospital.getCausaEstado"), (QStringList{"GrupoId=AG", "Estado=AC"}));
    EXPECT_EQ(items(f, "edCausaest"), (QStringList{"CANCELADO PACIENTE", "CANCELADO MÉDICO"}));

    const struct {
        const char* justificacion;
        const char* causa;
        const char* message;
    } cases[] = {
        {"", "PAC", "No se ha especificado la Justificación para liberar la Cita"},
        {"    ", "PAC", "No se ha especificado la Justificación para liberar la Cita"},
        {"VIAJA HOY", "", "No se ha especificado Causal para liberar la Cita"},
        {"VIAJA HOY", "PAC", "La Justificación especificada no es válida. Escriba al menos 10 Caracteres"},
    };
    for (const auto& c : cases) {
        at<Memo>(f, "edCausaAnul")->setText(QString::fromUtf8(c.justificacion));
        if (*c.causa)
            choose(f, "edCausaest", QLatin1String(c.causa));
        else
            combo(f, "edCausaest")->setItemIndex(-1);
        EXPECT_EQ(accept(f), QString::fromUtf8(c.message)) << c.justificacion;
    }
    EXPECT_TRUE(calls("THospital.ActualizarCitaAgenda").isEmpty());

    at<Memo>(f, "edCausaAnul")->setText(QStringLiteral("VIAJA HOY."));
    choose(f, "edCausaest", QStringLiteral("CMD"));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.ActualizarCitaAgenda"),
              (QStringList{"Registro", "Operacion", "CausaAnul", "CausaEst"}));
    const QStringList sent = lastParams("THospital.ActualizarCitaAgenda");
    EXPECT_TRUE(sent.contains("Operacion=3"));
    EXPECT_TRUE(sent.contains("CausaAnul=VIAJA HOY."));
    EXPECT_TRUE(sent.contains("CausaEst=CMD"));
    EXPECT_EQ(savedRecord("THospital.ActualizarCitaAgenda").value("CitaId").toInt(), 10);
    EXPECT_EQ(results(QStringLiteral("TfrmMedicalAgendaAnul")), (QStringList{"Cita", "Operacion=1"}));
}

TEST_F(DialogTest, AnAppointmentTheServerNoLongerHasCannotBeReleased)
{
    reply("THospital.getCitaAgenda", citasAgenda({}));
    EXPECT_EQ(refusal("TfrmMedicalAgendaAnul", {"CitaId=10", "Operacion=3"}),
              QStringLiteral("No es posible Liberar la cita. No se encontro el registro de la cita"));
    EXPECT_TRUE(calls("THospital.getCausaEstado").isEmpty());
}

TEST_F(DialogTest, ASlotCreatedByHandTakesTheInitialSlotsAgendaAndDayAndLastsTenMinutes)
{
    TfrmBase* f = dialog("TfrmMedicalAgendaCrea", {"CitaId=10"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Crear Cita"));
    EXPECT_FALSE(at<DateEdit>(f, "dbFechaCta")->isEnabled());
    EXPECT_EQ(at<DateEdit>(f, "dbFechaCta")->Date(), dateTime(2024, 3, 20));
    EXPECT_EQ(at<TimeEdit>(f, "dbHora")->Time(), QTime(8, 40));

    reply("THospital.CrearCitaAgenda", citas({cita(44, {{"FechaIni", dateTime(2024, 3, 20, 11, 15)}})}));
    at<TimeEdit>(f, "dbHora")->setEditValue(naive::timeOnly(QTime(11, 15)));
    EXPECT_EQ(accept(f), QString());
    QVariantMap sent = savedRecord("THospital.CrearCitaAgenda");
    for (auto it = sent.begin(); it != sent.end();)
        it = it.value().isNull() ? sent.erase(it) : std::next(it);
    QStringList lines;
    for (auto it = sent.begin(); it != sent.end(); ++it)
        lines << it.key() + '=' + it.value().toString();
    EXPECT_EQ(lines, (QStringList{"AgendaId=103", "FechaCta=" + wire(dateTime(2024, 3, 20)),
                                  "FechaFin=" + wire(dateTime(2024, 3, 20, 11, 25)),
                                  "FechaIni=" + wire(dateTime(2024, 3, 20, 11, 15)), "PersonalId=17", "ProductoId=5",
                                  "SedeId=2"}));
    EXPECT_EQ(results(QStringLiteral("TfrmMedicalAgendaCrea")), (QStringList{"Cita", "Operacion=0"}));

    reply("THospital.getCitaAgenda", citasAgenda({}));
    EXPECT_EQ(refusal("TfrmMedicalAgendaCrea", {"CitaId=10"}),
              QStringLiteral("No es posible Crear la cita. No se encontro el registro de la cita inicial"));
}

TEST_F(DialogTest, ANewProcedureLineStartsAtOneForTheAppointmentAndOnlyActiveProceduresPass)
{
    reply("THospital.getProductoCita", Reply().table("result", kProcLineaCols, {{99, 7, 1, "X", "OTRO", "", 5}}));
    TfrmBase* f = dialog("TfrmMedicalAgendaProc", {"Operacion=0", "CitaId=10", "ItemId=2"});
    ASSERT_TRUE(f);
    EXPECT_EQ(lastParams("THospital.getProductoCita"), (QStringList{"CitaId=10", "ItemId=2"}));
    TClientDataSet* linea = dataset(f, "tbCitaProc");
    ASSERT_EQ(linea->RecordCount(), 1);
    EXPECT_EQ(text(linea, "Cantidad"), QStringLiteral("1"));
    EXPECT_EQ(text(linea, "CitaId"), QStringLiteral("10"));
    EXPECT_EQ(text(linea, "CodigoProd"), QString());

    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el código de un procedimiento"));
    const struct {
        QList<QVariantList> rows;
        const char* message;
    } cases[] = {
        {{}, "El código de Servicio especificado no fue encontrado"},
        {{{61, "903841", "GLUCOSA", "M", "AC"}}, "El servicio / producto especificado No es un Procedimiento"},
        {{{61, "903841", "GLUCOSA", "C", "SU"}}, "El servicio / producto especificado se encuentra bloqueado"},
        {{{61, "903841", "GLUCOSA", "C", "AC"}}, ""},
    };
    for (const auto& c : cases) {
        reply("THospital.getProductoXCodigoCCos", Reply().table("result", kProcProductoCols, c.rows));
        EXPECT_EQ(typeInto(f, "dbProcedimId", "903841"), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(lastParams("THospital.getProductoXCodigoCCos"), QStringList{"CodigoProd=903841"});
    EXPECT_EQ(text(linea, "ProductoId"), QStringLiteral("61"));
    EXPECT_EQ(text(linea, "NombreProd"), QStringLiteral("GLUCOSA"));

    reply("THospital.ActualizarCitaProc", Reply().table("result", kProcLineaCols, {{10, 3, 61, "903841", "GLUCOSA", "", 1}}));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParamNames("THospital.ActualizarCitaProc"), (QStringList{"Producto", "Operacion", "CitaId"}));
    EXPECT_TRUE(lastParams("THospital.ActualizarCitaProc").contains("Operacion=0"));
    EXPECT_TRUE(lastParams("THospital.ActualizarCitaProc").contains("CitaId=10"));
    EXPECT_EQ(results(QStringLiteral("TfrmMedicalAgendaProc")), (QStringList{"Producto", "Operacion=0"}));
}

// A procedure refused when its box was left stays in the box; the save checks it again
// and stops instead of saving the line with the procedure stored before under that code.
TEST_F(DialogTest, AProcedureRefusedWhenItsBoxWasLeftIsRefusedAgainOnSaving)
{
    reply("THospital.getProductoCita", Reply().table("result", kProcLineaCols, {{10, 3, 61, "903841", "GLUCOSA", "", 1}}));
    reply("THospital.ActualizarCitaProc", Reply().table("result", kProcLineaCols, {{10, 3, 61, "903841", "GLUCOSA", "", 1}}));
    const QString refused = QStringLiteral("El servicio / producto especificado se encuentra bloqueado");
    QPointer<TfrmBase> f = dialog("TfrmMedicalAgendaProc", {"Operacion=1", "CitaId=10", "ItemId=3"});
    ASSERT_TRUE(f);
    reply("THospital.getProductoXCodigoCCos", Reply().table("result", kProcProductoCols, {{62, "903842", "CREATININA", "C", "SU"}}));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbProcedimId"), QStringLiteral("903842")), refused);
    fd::focus(fd::find<QWidget>(f, "dbDescripcion"));   // the user goes on to another box
    EXPECT_EQ(accept(f), refused);
    EXPECT_TRUE(f && f->isVisible());
    EXPECT_TRUE(calls("THospital.ActualizarCitaProc").isEmpty());
    if (f)
        f->Close(mrCancel);
}

TEST_F(DialogTest, DeletingAProcedureLineShowsItReadOnlyAndAcceptsWithoutEdits)
{
    reply("THospital.getProductoCita", Reply().table("result", kProcLineaCols, {{10, 3, 61, "903841", "GLUCOSA", "", 1}}));
    reply("THospital.ActualizarCitaProc", Reply().table("result", kProcLineaCols, {{10, 3, 61, "903841", "GLUCOSA", "", 1}}));
    TfrmBase* f = dialog("TfrmMedicalAgendaProc", {"Operacion=2", "CitaId=10", "ItemId=3"});
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Eliminar Procedimiento?"));
    EXPECT_FALSE(at<QWidget>(f, "dbProcedimId")->isEnabled());
    EXPECT_EQ(accept(f), QString());
    EXPECT_TRUE(calls("THospital.getProductoXCodigoCCos").isEmpty());
    EXPECT_TRUE(lastParams("THospital.ActualizarCitaProc").contains("Operacion=2"));
    EXPECT_EQ(results(QStringLiteral("TfrmMedicalAgendaProc")), (QStringList{"Producto", "Operacion=2"}));
}

// What the server has done closes its dialog even when the board or list that opened it
// fails to take the row back: left open, a second "Aceptar" would change the state,
// release, create or delete again.
TEST_F(DialogTest, WhatTheServerDidClosesItsDialogEvenWhenTheOpenerFailsToTakeIt)
{
    reply("THospital.ActulizarEstadoCita", citas({reservada(10, 15, {{"CausaEst", "ESA"}})}));
    reply("THospital.getCausaEstado",
        Reply().table("result", {"CausaEst:S3", "NombreEstd:S60"}, {{"PAC", "CANCELADO PACIENTE"}}));
    reply("THospital.CrearCitaAgenda", citas({cita(44)}));
    reply("THospital.getProductoCita",
        Reply().table("result", kProcLineaCols, {{10, 3, 61, "903841", "GLUCOSA", "", 1}}));
    reply("THospital.ActualizarCitaProc",
        Reply().table("result", kProcLineaCols, {{10, 3, 61, "903841", "GLUCOSA", "", 1}}));
    const struct {
        const char* form;
        QStringList lines;
        const char* method;
        std::function<void(TfrmBase&)> fill;
    } cases[] = {
        {"TfrmMedicalAgendaEstC", {"CitaId=10", "IngresoId=57", "CausaEst=CON"}, "THospital.ActulizarEstadoCita", {}},
        {"TfrmMedicalAgendaAnul", {"CitaId=10", "Operacion=3"}, "THospital.ActualizarCitaAgenda",
            [](TfrmBase& f) {
                at<Memo>(&f, "edCausaAnul")->setText(QStringLiteral("VIAJA HOY."));
                choose(&f, "edCausaest", QStringLiteral("PAC"));
            }},
        {"TfrmMedicalAgendaCrea", {"CitaId=10"}, "THospital.CrearCitaAgenda", {}},
        {"TfrmMedicalAgendaProc", {"Operacion=2", "CitaId=10", "ItemId=3"}, "THospital.ActualizarCitaProc", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        messages.clear();
        const int before = int(calls(QLatin1String(c.method)).size());
        const bool open = leftOpenWhenTheOpenerFails(QLatin1String(c.form), c.lines, [&](TfrmBase& f) {
            for (TFindHosp* find : f.findChildren<TFindHosp*>())
                find->setActive(false);
            if (c.fill)
                c.fill(f);
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
        EXPECT_FALSE(open) << "the dialog of what the server did stayed open";
        EXPECT_EQ(int(calls(QLatin1String(c.method)).size()), before + 1);
        EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
            << s(messages.texts().join('\n'));
    }
}

// The slot picker opened as the waiting list opens it, with its entry.
class PickerTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        entrada.FieldDefs().Add("RegistroId", ftInteger);
        entrada.FieldDefs().Add("SedeId", ftInteger);
        entrada.FieldDefs().Add("ProductoId", ftInteger);
        entrada.FieldDefs().Add("PersonalId", ftInteger);
        entrada.FieldDefs().Add("CitaId", ftInteger);
        entrada.FieldDefs().Add("FechaCta", ftDateTime);
        entrada.FieldDefs().Add("FechaIni", ftDateTime);
        entrada.FieldDefs().Add("FechaFin", ftDateTime);
        entrada.FieldDefs().Add("NombreBen", ftString, 120);
        entrada.CreateDataSet();
        entrada.AppendRecord({77, 2, 6, 23, 0, QVariant(), dateTime(2024, 3, 1, 10, 0), dateTime(2024, 3, 31), "PEDRO GIL"});
        reply("THospital.getProgAgendaFecha",
              citas({cita(501, {{"PersonalId", 23}, {"NombreMed", "LAURA DIAZ"}}, 3), cita(502, {{"NombreMed", "CARLOS PEREZ"}}, 1),
                     cita(503, {{"NombreMed", "CARLOS PEREZ"}}, 0)}));
    }
    // Opens the picker; `drive` runs once it shows. The finish callback's lines.
    QStringList pick(std::function<void(TfrmBase&)> drive)
    {
        onModal(QStringLiteral("TfrmMedicalAgendaAgen"), std::move(drive));
        StringList params;
        params.addObject(QStringLiteral("Registro"), &entrada);
        QStringList got;
        TfrmBase* f = shell->createForm(library, QStringLiteral("TfrmMedicalAgendaAgen"), &params,
                                        [&got](QObject*, StringList& r) {
                                            for (int i = 0; i < r.count(); ++i)
                                                got << r[i];
                                        },
                                        nullptr);
        if (f)
            f->showModal();
        return got;
    }
    TClientDataSet entrada{QStringLiteral("tbLista")};
};

TEST_F(PickerTest, AServiceAndADayListTheFreeSlotsOfEveryProfessionalAndAMonthChangeReloadsTheCalendar)
{
    const QStringList got = pick([&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Seleccionar Cita"));
        EXPECT_EQ(items(&f, "cbProducto"), (QStringList{"CONSULTA MEDICINA GENERAL", "ODONTOLOGIA"}));
        EXPECT_EQ(combo(&f, "cbProducto")->ItemIndex(), -1);
        EXPECT_EQ(accept(&f), QStringLiteral("No se ha especificado el servicio"));

        EXPECT_EQ(choose(&f, "cbProducto", "5"), QString());
        EXPECT_EQ(lastParams("THospital.getProgAgendaGant"),
                  (QStringList{"SedeId=2", "ProductoId=5", "FechaIni=" + wire(dateTime(2024, 3, 20))}));
        EXPECT_EQ(lastParams("THospital.getProgAgendaFecha"),
                  (QStringList{"SedeId=2", "ProductoId=5", "PersonalId=0", "FechaIni=" + wire(dateTime(2024, 3, 20)),
                               "FechaFin=" + wire(dateTime(2024, 3, 20)), "Disponible=S"}));
        auto* cal = at<DateNavigator>(&f, "clFecha");
        EXPECT_TRUE(cal->isMarked(QDate(2024, 3, 11)));
        // Ordered by professional and start: professional 17's two libres first.
        TClientDataSet* libres = dataset(&f, "tbCita");
        libres->First();
        EXPECT_EQ(text(libres, "CitaId"), QStringLiteral("503"));

        // Another day of the month: only the libres again. The same month of another year:
        // the calendar too.
        const int meses = int(calls("THospital.getProgAgendaGant").size());
        cal->clickDay(QDate(2024, 3, 22), Qt::NoModifier);
        EXPECT_EQ(calls("THospital.getProgAgendaGant").size(), meses);
        EXPECT_EQ(lastParams("THospital.getProgAgendaFecha")[3], "FechaIni=" + wire(dateTime(2024, 3, 22)));
        reply("THospital.getProgAgendaGant", mes({}, kUnaEspecialidad));
        cal->clickDay(QDate(2025, 3, 22), Qt::NoModifier);
        EXPECT_EQ(calls("THospital.getProgAgendaGant").size(), meses + 1);
        EXPECT_TRUE(cal->markedDays().isEmpty());
        f.Close(mrCancel);
    });
    EXPECT_TRUE(got.isEmpty());
    EXPECT_EQ(text(&entrada, "CitaId"), QStringLiteral("0"));
}

TEST_F(PickerTest, ADayTheServerAnswersNothingForNeitherShowsNorBooksTheSlotsOfTheDayBefore)
{
    pick([&](TfrmBase& f) {
        choose(&f, "cbProducto", "5");
        ASSERT_EQ(at<GridView>(&f, "tvDatos")->recordCount() > 0, true);
        reply("THospital.getProgAgendaFecha", Reply().value("result", QVariant()));
        at<DateNavigator>(&f, "clFecha")->clickDay(QDate(2024, 3, 22), Qt::NoModifier);
        EXPECT_EQ(at<GridView>(&f, "tvDatos")->recordCount(), 0);
        EXPECT_EQ(accept(&f), QStringLiteral("No se ha seleccionado una cita disponible"));
        f.Close(mrCancel);
    });
    EXPECT_TRUE(calls("THospital.ActualizarCitaAgenda").isEmpty());
}

TEST_F(PickerTest, AMonthThatFailedToLoadNeitherShowsNorBooksTheSlotsOfTheDayBefore)
{
    pick([&](TfrmBase& f) {
        choose(&f, "cbProducto", "5");
        ASSERT_GT(at<GridView>(&f, "tvDatos")->recordCount(), 0);
        auto* cal = at<DateNavigator>(&f, "clFecha");
        server.on("THospital.getProgAgendaGant", StandInReply::exception(QStringLiteral("caida")));
        const int meses = int(calls("THospital.getProgAgendaGant").size());
        cal->clickDay(QDate(2024, 4, 3), Qt::NoModifier);
        EXPECT_EQ(at<GridView>(&f, "tvDatos")->recordCount(), 0);
        EXPECT_TRUE(cal->markedDays().isEmpty());
        EXPECT_EQ(accept(&f), QStringLiteral("No se ha seleccionado una cita disponible"));
        // The next day of that month asks for it again.
        reply("THospital.getProgAgendaGant",
              mes({{104, 3, dateTime(2024, 4, 8), dateTime(2024, 4, 8)}}, kUnaEspecialidad));
        cal->clickDay(QDate(2024, 4, 8), Qt::NoModifier);
        EXPECT_EQ(calls("THospital.getProgAgendaGant").size(), meses + 2);
        EXPECT_TRUE(cal->isMarked(QDate(2024, 4, 8)));
        f.Close(mrCancel);
    });
    EXPECT_TRUE(calls("THospital.ActualizarCitaAgenda").isEmpty());
}

TEST_F(PickerTest, AcceptingBooksTheFocusedSlotAndTheEntryChangesOnlyAfterTheServerAccepted)
{
    // A day without free slots books nothing.
    reply("THospital.getProgAgendaFecha", citas({}));
    pick([&](TfrmBase& f) {
        choose(&f, "cbProducto", "5");
        EXPECT_EQ(accept(&f), QStringLiteral("No se ha seleccionado una cita disponible"));
        f.Close(mrCancel);
    });
    EXPECT_TRUE(calls("THospital.ActualizarCitaAgenda").isEmpty());
    reply("THospital.getProgAgendaFecha",
          citas({cita(501, {{"PersonalId", 23}, {"NombreMed", "LAURA DIAZ"}}, 3), cita(502, {{"NombreMed", "CARLOS PEREZ"}}, 1),
                 cita(503, {{"NombreMed", "CARLOS PEREZ"}}, 0)}));

    reply("THospital.ActualizarCitaAgenda", Reply().value("exception", "La cita ya fue asignada"));
    pick([&](TfrmBase& f) {
        choose(&f, "cbProducto", "5");
        TClientDataSet* libres = dataset(&f, "tbCita");
        ASSERT_TRUE(libres->Locate("CitaId", 501));
        EXPECT_EQ(accept(&f), QStringLiteral("Server Error: La cita ya fue asignada"));
        EXPECT_EQ(text(&entrada, "CitaId"), QStringLiteral("0"));
        EXPECT_EQ(text(&entrada, "PersonalId"), QStringLiteral("23"));
        f.Close(mrCancel);
    });
    reply("THospital.ActualizarCitaAgenda",
          Reply().table("result", {"RegistroId:I", "CitaId:I", "Estado:S2"}, {{77, 502, "AS"}}));
    const QStringList got = pick([&](TfrmBase& f) {
        choose(&f, "cbProducto", "5");
        ASSERT_TRUE(dataset(&f, "tbCita")->Locate("CitaId", 502));
        EXPECT_EQ(accept(&f), QString());
    });
    EXPECT_EQ(got, (QStringList{"Lista", "Operacion=1"}));
    EXPECT_EQ(lastParamNames("THospital.ActualizarCitaAgenda"), (QStringList{"Registro", "Origen", "RegistroId", "Operacion"}));
    EXPECT_EQ(lastParams("THospital.ActualizarCitaAgenda").mid(1),
              (QStringList{"Origen=E", "RegistroId=77", "Operacion=1"}));
    const QVariantMap sent = savedRecord("THospital.ActualizarCitaAgenda");
    EXPECT_EQ(sent.value("CitaId").toInt(), 502);
    EXPECT_EQ(sent.value("PersonalId").toInt(), 17);
    EXPECT_EQ(sent.value("FechaIni").toString(), wire(dateTime(2024, 3, 20, 8, 20)));
    EXPECT_EQ(sent.value("NombreBen").toString(), QStringLiteral("PEDRO GIL"));
    EXPECT_EQ(text(&entrada, "CitaId"), QStringLiteral("502"));
    EXPECT_EQ(text(&entrada, "ProductoId"), QStringLiteral("5"));
}

// A slot booked closes the picker even when the waiting list fails to take the entry
// back: left open, a second "Aceptar" would book it again.
TEST_F(PickerTest, ABookedSlotClosesThePickerEvenWhenTheListFailsToTakeIt)
{
    reply("THospital.ActualizarCitaAgenda",
        Reply().table("result", {"RegistroId:I", "CitaId:I", "Estado:S2"}, {{77, 502, "AS"}}));
    bool open = true;
    onModal(QStringLiteral("TfrmMedicalAgendaAgen"), [&](TfrmBase& f) {
        choose(&f, "cbProducto", "5");
        ASSERT_TRUE(dataset(&f, "tbCita")->Locate("CitaId", 502));
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        open = f.isVisible();
    });
    StringList params;
    params.addObject(QStringLiteral("Registro"), &entrada);
    TfrmBase* f = shell->createForm(
        library, QStringLiteral("TfrmMedicalAgendaAgen"), &params,
        [](QObject*, StringList&) { throw AppError(QStringLiteral("El llamador no pudo tomar el resultado.")); },
        nullptr);
    ASSERT_TRUE(f);
    f->showModal();
    fd::processEvents();
    EXPECT_FALSE(open) << "the picker of a slot the server booked stayed open";
    EXPECT_EQ(calls("THospital.ActualizarCitaAgenda").size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
        << s(messages.texts().join('\n'));
}

} // namespace
} // namespace agenda
