// The booking board: the loading chain from the sites to the slots, the month test,
// the rights, blocking and opening slots, copy and paste, the styles, the print, and
// the dialogs it opens with their results applied by key.
#include "health/medicalagenda/tests/AgendaFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/report/Report.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/SmallEditors.h"

#include <QFileInfo>
#include <QMenu>

namespace agenda {
namespace {

class BoardTest : public AgendaFixture {
protected:
    static DateNavigator* calendar(TfrmBase* board) { return at<DateNavigator>(board, "clFecha"); }
    static ImageComboBox* combo(TfrmBase* board, const char* name) { return at<ImageComboBox>(board, name); }
    CellStyle* style(TfrmBase* board, int citaId, const char* column)
    {
        GridView* g = grid(board);
        TClientDataSet* ds = filas(board);
        EXPECT_TRUE(ds->Locate("CitaId", citaId));
        return g->OnGetContentStyle(GridRecord(g, ds->RecNo() - 1), g->columnByName(QLatin1String(column)));
    }
    // Rights changed after the cache of the earlier ones ran out.
    void derechos(const QString& commaText)
    {
        permisos(commaText);
        clock.advanceSecs(120);
    }
};

TEST_F(BoardTest, OpeningRunsTheChainToTheSlotsOfTheOnlySpecialtysProfessionals)
{
    TfrmBase* board = openBoard({cita(1), cita(2, {}, 1), cita(3, {{"PersonalId", 23}})});
    ASSERT_TRUE(board);
    EXPECT_EQ(board->Caption(), QStringLiteral("Asignación Citas Médicas"));
    EXPECT_EQ(calls("THospital.getProcSedeAgenda").size(), 1);
    EXPECT_EQ(combo(board, "cbSede")->editValue().toString(), QStringLiteral("2"));
    EXPECT_EQ(combo(board, "cbProducto")->editValue().toString(), QStringLiteral("5"));
    EXPECT_EQ(items(board, "cbSede"), (QStringList{"SEDE NORTE", "SEDE CENTRO"}));
    ASSERT_EQ(calls("THospital.getProgAgendaGant").size(), 1);
    EXPECT_EQ(lastParams("THospital.getProgAgendaGant"),
              (QStringList{"SedeId=2", "ProductoId=5", "FechaIni=" + wire(dateTime(2024, 3, 20))}));
    // One specialty: chosen by itself, with its professionals in the professional combo.
    EXPECT_EQ(items(board, "cbEspecialId"), (QStringList{"-- TODAS LAS ESPECIALIDADES --", "MEDICINA GENERAL"}));
    EXPECT_EQ(combo(board, "cbEspecialId")->ItemIndex(), 1);
    EXPECT_EQ(items(board, "cbPersonal"),
              (QStringList{"CARLOS PEREZ - (MEDICINA GENERAL)", "LAURA DIAZ - (MEDICINA GENERAL)"}));
    ASSERT_EQ(calls("THospital.getProgAgendaFecha").size(), 1);
    EXPECT_EQ(lastParams("THospital.getProgAgendaFecha"),
              (QStringList{"SedeId=2", "ProductoId=5", "EspecialId=0,17,23", "PersonalId=0",
                           "FechaIni=" + wire(dateTime(2024, 3, 20)), "FechaFin=" + wire(dateTime(2024, 3, 20))}));
    EXPECT_EQ(grid(board)->recordCount(), 3);

    // Group rows name the professional and the specialty.
    GridView* g = grid(board);
    QStringList groups;
    for (int id : {1, 3}) {
        ASSERT_TRUE(filas(board)->Locate("CitaId", id));
        QString text;
        g->OnGetGroupText(g->columnByName("tvDatosPersonalId"), GridRecord(g, filas(board)->RecNo() - 1), text);
        groups << text;
    }
    EXPECT_EQ(groups, (QStringList{"CARLOS PEREZ - (MEDICINA GENERAL)", "LAURA DIAZ - (MEDICINA GENERAL)"}));
    // The calendar marks exactly the specialty's agenda days.
    EXPECT_EQ(calendar(board)->markedDays(),
              (QList<QDate>{QDate(2024, 3, 4), QDate(2024, 3, 5), QDate(2024, 3, 6), QDate(2024, 3, 20)}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(BoardTest, ASiteWhoseMonthComesBackEmptyKeepsNoneOfTheOtherSitesProfessionalsOrDays)
{
    TfrmBase* board = openBoard({cita(1)});
    ASSERT_EQ(items(board, "cbPersonal").size(), 2);
    reply("THospital.getProgAgendaGant", Reply().value("result", QVariant()));
    reply("THospital.getProgAgendaFecha", citas({}));
    EXPECT_EQ(choose(board, "cbSede", "1"), QString());
    EXPECT_EQ(lastParams("THospital.getProgAgendaGant").first(), QStringLiteral("SedeId=1"));
    EXPECT_EQ(items(board, "cbPersonal"), QStringList());
    EXPECT_EQ(items(board, "cbEspecialId"), QStringList{"-- TODAS LAS ESPECIALIDADES --"});
    EXPECT_TRUE(calendar(board)->markedDays().isEmpty());
}

TEST_F(BoardTest, AllSpecialtiesWithoutAProfessionalLoadNoSlotsUntilOneIsChosen)
{
    reply("THospital.getProgAgendaGant", mes(kDiasMarzo, kDosEspecialidades));
    TfrmBase* board = openBoard({cita(1, {{"PersonalId", 31}})});
    EXPECT_EQ(combo(board, "cbEspecialId")->ItemIndex(), 0);
    EXPECT_TRUE(calls("THospital.getProgAgendaFecha").isEmpty());
    EXPECT_EQ(grid(board)->recordCount(), 0);
    EXPECT_EQ(calendar(board)->markedDays().size(), 5);

    EXPECT_EQ(choose(board, "cbEspecialId", "5"), QString());
    EXPECT_EQ(items(board, "cbPersonal"), QStringList{"JORGE RUIZ - (PEDIATRIA)"});
    EXPECT_EQ(calendar(board)->markedDays(), QList<QDate>{QDate(2024, 3, 11)});
    ASSERT_EQ(calls("THospital.getProgAgendaFecha").size(), 1);
    EXPECT_EQ(calls("THospital.getProgAgendaFecha").last().param("EspecialId"), QStringLiteral("0,31"));

    EXPECT_EQ(choose(board, "cbPersonal", "31"), QString());
    ASSERT_EQ(calls("THospital.getProgAgendaFecha").size(), 2);
    EXPECT_EQ(calls("THospital.getProgAgendaFecha").last().param("EspecialId"), QStringLiteral("0"));
    EXPECT_EQ(calls("THospital.getProgAgendaFecha").last().param("PersonalId"), QStringLiteral("31"));
    EXPECT_EQ(grid(board)->recordCount(), 1);
}

TEST_F(BoardTest, AnotherMonthOrYearReloadsTheAgendaDaysAndADayOfTheSameMonthOnlyTheSlots)
{
    TfrmBase* board = openBoard({cita(1)});
    const struct {
        QDate first, last;
        int gantCalls;   // getProgAgendaGant calls so far
    } steps[] = {
        {QDate(2024, 3, 25), QDate(2024, 3, 25), 1},
        {QDate(2024, 4, 2), QDate(2024, 4, 2), 2},
        {QDate(2024, 4, 8), QDate(2024, 4, 12), 2},
        // The same month of the next year holds other agenda days.
        {QDate(2025, 4, 3), QDate(2025, 4, 3), 3},
    };
    int fechaCalls = calls("THospital.getProgAgendaFecha").size();
    for (const auto& step : steps) {
        SCOPED_TRACE(s(step.first.toString(Qt::ISODate)));
        calendar(board)->clickDay(step.first, {});
        if (step.last != step.first)
            calendar(board)->clickDay(step.last, Qt::ShiftModifier);
        EXPECT_EQ(calls("THospital.getProgAgendaGant").size(), step.gantCalls);
        EXPECT_EQ(lastParams("THospital.getProgAgendaGant").last(), "FechaIni=" + wire(naive::dateTime(
                                                                         step.first.month() == 3 ? QDate(2024, 3, 20)
                                                                                                 : step.first.year() == 2024
                                                                                                       ? QDate(2024, 4, 2)
                                                                                                       : QDate(2025, 4, 3))));
        fechaCalls += step.last != step.first ? 2 : 1;
        ASSERT_EQ(calls("THospital.getProgAgendaFecha").size(), fechaCalls);
        EXPECT_EQ(calls("THospital.getProgAgendaFecha").last().param("FechaIni"), wire(naive::dateTime(step.first)));
        EXPECT_EQ(calls("THospital.getProgAgendaFecha").last().param("FechaFin"), wire(naive::dateTime(step.last)));
    }
}

TEST_F(BoardTest, AMonthWhoseAgendaFailedToLoadIsAskedForAgainOnTheNextDay)
{
    TfrmBase* board = openBoard({cita(1)});
    ASSERT_TRUE(board);
    server.on("THospital.getProgAgendaGant", StandInReply::exception(QStringLiteral("caida")));
    calendar(board)->clickDay(QDate(2024, 4, 2), {});
    EXPECT_EQ(messages.texts().value(messages.texts().size() - 1), QStringLiteral("Server Error: caida"));
    ASSERT_EQ(calls("THospital.getProgAgendaGant").size(), 2);
    EXPECT_EQ(items(board, "cbPersonal"), QStringList());
    EXPECT_TRUE(calendar(board)->markedDays().isEmpty());
    EXPECT_EQ(grid(board)->recordCount(), 0);

    // Another day of that month loads its agenda days and professionals, not March's.
    reply("THospital.getProgAgendaGant",
          mes({{104, 5, dateTime(2024, 4, 8), dateTime(2024, 4, 8)}}, {{31, "JORGE RUIZ", 5, "PEDIATRIA"}}));
    calendar(board)->clickDay(QDate(2024, 4, 8), {});
    EXPECT_EQ(calls("THospital.getProgAgendaGant").size(), 3);
    EXPECT_EQ(items(board, "cbPersonal"), (QStringList{"JORGE RUIZ - (PEDIATRIA)"}));
    EXPECT_EQ(calendar(board)->markedDays(), (QList<QDate>{QDate(2024, 4, 8)}));
}

TEST_F(BoardTest, TheRightsAreAskedOnTheProgramOfTheServerGeneration)
{
    const struct {
        const char* version;
        const char* program;
    } cases[] = {{"3.0", "MEDICALAGENDA.BPL"}, {"", "MEDICALAGENDA.BPL"}, {"4.0", "MEDICALAGENDACTA"},
                 {"10.0", "MEDICALAGENDACTA"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        dm->svrParams().setValue(QStringLiteral("VERSION"), QString::fromLatin1(c.version));
        clock.advanceSecs(120);
        const int before = calls("TConsole.getPermisosPrg").size();
        TfrmBase* board = openBoard({cita(1)});
        ASSERT_GT(calls("TConsole.getPermisosPrg").size(), before);
        EXPECT_EQ(calls("TConsole.getPermisosPrg").last().paramLines(),
                  QStringList{"CodigoProg=" + QString::fromLatin1(c.program)});
        board->Close();
        fd::processEvents();
    }
}

TEST_F(BoardTest, WithoutAssigningTheBookingBlockingOpeningAndStateActionsStayOff)
{
    derechos(QStringLiteral("RUN=S,DEL=S,CRC=S,ADL=S,DSG=S,BLQ=S,BLC=S,ABR=S,MDC=S"));
    TfrmBase* board = openBoard({cita(1), cita(2, {{"Estado", "BL"}, {"AsignadoPor", 15}})});
    for (int id : {1, 2}) {
        select(board, {id});
        for (const char* a : {"acAsignar", "acBloquear", "acAbrir", "acEstado"})
            EXPECT_FALSE(enabled(board, QLatin1String(a))) << a << " " << id;
    }
    select(board, {1});
    EXPECT_TRUE(enabled(board, "acAgregar"));
}

TEST_F(BoardTest, WithoutModifyingOthersOnlyFreeOwnOrUnassignedAppointmentsAreBooked)
{
    derechos(QStringLiteral("RUN=S,ASG=S,DEL=S,CRC=S,ADL=S,DSG=S,BLQ=S,BLC=S,ABR=S"));
    TfrmBase* board = openBoard({cita(1), reservada(2, 0), reservada(3, 15), reservada(4, 99)});
    const struct {
        int citaId;
        bool enabled;
    } cases[] = {{1, true}, {2, true}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        select(board, {c.citaId});
        EXPECT_EQ(enabled(board, "acAsignar"), c.enabled) << c.citaId;
    }
}

TEST_F(BoardTest, BlockingSendsTheSelectedSlotsInSelectionOrderAndMarksThemBlockedByTheUser)
{
    TfrmBase* board = openBoard({cita(1), cita(2, {}, 1), cita(3, {}, 2), cita(6, {}, 3),
                                 cita(4, {{"Estado", "BL"}, {"CausaEst", "BLO"}, {"AsignadoPor", 15}}, 4),
                                 cita(5, {{"Estado", "BL"}, {"CausaEst", "BLO"}, {"AsignadoPor", 99}}, 5)});
    select(board, {3, 1, 2});
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(board, "acBloquear"));
    ASSERT_FALSE(messages.entries().empty());
    EXPECT_EQ(messages.entries().front().text, QStringLiteral("Confirma bloquear la Cita Seleccionada? "));
    ASSERT_EQ(calls("THospital.BloquearCitasAgenda").size(), 1);
    const StandInRequest sent = calls("THospital.BloquearCitasAgenda").last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"Estado", "Detalle"}));
    EXPECT_EQ(sent.param("Estado"), QStringLiteral("AC"));
    EXPECT_EQ(sent.param("Detalle"),
              QStringLiteral(R"({"table":[["CitaId",3,0],["Estado",1,2],["CausaEst",1,3],["AsignadoPor",3,0],)"
                             R"(["NombreUsr",1,100]],"data":[[3,"AC","ACT",15,"ANA GOMEZ"],[1,"AC","ACT",15,"ANA GOMEZ"],)"
                             R"([2,"AC","ACT",15,"ANA GOMEZ"]]})"));
    for (int id : {1, 2, 3}) {
        EXPECT_EQ(slot(board, id, "Estado"), QStringLiteral("BL")) << id;
        EXPECT_EQ(slot(board, id, "CausaEst"), QStringLiteral("BLO")) << id;
        EXPECT_EQ(slot(board, id, "NombreUsr"), QStringLiteral("ANA GOMEZ")) << id;
        EXPECT_EQ(slot(board, id, "AsignadoPor"), QStringLiteral("15")) << id;
        EXPECT_EQ(style(board, id, "tvDatosNombreBen"), dm->getStyle("StateSU")) << id;
    }
    EXPECT_EQ(slot(board, 6, "Estado"), QStringLiteral("AC"));
    EXPECT_EQ(messages.texts(), QStringList{"Confirma bloquear la Cita Seleccionada? "});

    // A free and a blocked slot: refused before anything is sent.
    messages.clear();
    select(board, {4, 6});
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(board, "acBloquear"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Verifique que todas las citas seleccionadas tengan el mismo Estado"));
    EXPECT_EQ(calls("THospital.BloquearCitasAgenda").size(), 1);

    // Opening asks nothing and sends the blocked state.
    messages.clear();
    select(board, {1, 2});
    ASSERT_TRUE(run(board, "acAbrir"));
    EXPECT_TRUE(messages.entries().empty());
    ASSERT_EQ(calls("THospital.BloquearCitasAgenda").size(), 2);
    EXPECT_EQ(calls("THospital.BloquearCitasAgenda").last().param("Estado"), QStringLiteral("BL"));
    EXPECT_EQ(fd::tableRows(calls("THospital.BloquearCitasAgenda").last().param("Detalle")).size(), 2);
    for (int id : {1, 2}) {
        EXPECT_EQ(slot(board, id, "Estado"), QStringLiteral("AC")) << id;
        EXPECT_EQ(slot(board, id, "CausaEst"), QStringLiteral("ACT")) << id;
    }
}

TEST_F(BoardTest, WithoutOpeningOthersBlocksEverySelectedSlotMustBeTheUsers)
{
    const QList<QVariantMap> rows{cita(4, {{"Estado", "BL"}, {"AsignadoPor", 15}}),
                                  cita(5, {{"Estado", "BL"}, {"AsignadoPor", 99}}, 1)};
    derechos(QStringLiteral("RUN=S,ASG=S,DEL=S,CRC=S,BLC=S"));
    TfrmBase* board = openBoard(rows);
    select(board, {5});
    EXPECT_FALSE(enabled(board, "acAbrir"));
    // The focused slot is the user's, another selected one is not.
    select(board, {5, 4});
    ASSERT_TRUE(run(board, "acAbrir"));
    EXPECT_EQ(messages.texts(), QStringList{"Solo puede abrir las citas bloqueadas por usted"});
    EXPECT_TRUE(calls("THospital.BloquearCitasAgenda").isEmpty());
    EXPECT_EQ(slot(board, 4, "Estado"), QStringLiteral("BL"));
    board->Close();
    fd::processEvents();

    derechos(QStringLiteral("RUN=S,ASG=S,DEL=S,CRC=S,BLC=S,ABR=S"));
    board = openBoard(rows);
    select(board, {5, 4});
    ASSERT_TRUE(run(board, "acAbrir"));
    ASSERT_EQ(calls("THospital.BloquearCitasAgenda").size(), 1);
    EXPECT_EQ(fd::tableRows(calls("THospital.BloquearCitasAgenda").last().param("Detalle")).size(), 2);
}

TEST_F(BoardTest, PastingCopiesTheCopiedAppointmentIntoAFreeSlotAndKeepsItForTheNext)
{
    TfrmBase* board = openBoard({reservada(10, 15), cita(11, {}, 1), reservada(12, 15, {{"CitaId", 12}}), cita(13, {}, 3)});
    select(board, {11});
    EXPECT_FALSE(enabled(board, "acCopiar"));   // no patient to copy
    EXPECT_FALSE(enabled(board, "acPegar"));    // nothing copied
    select(board, {10});
    ASSERT_TRUE(run(board, "acCopiar"));
    select(board, {12});
    EXPECT_FALSE(enabled(board, "acPegar"));    // not a free slot
    for (int destino : {11, 13}) {
        reply("THospital.CopiarCita", citas({reservada(destino, 15, {{"NombreUsr", "ANA GOMEZ"}})}));
        select(board, {destino});
        ASSERT_TRUE(run(board, "acPegar")) << destino;
        EXPECT_EQ(lastParams("THospital.CopiarCita"),
                  (QStringList{"CitaId=10", "CitaIdDst=" + QString::number(destino)}));
        EXPECT_EQ(slot(board, destino, "Estado"), QStringLiteral("BN"));
        EXPECT_EQ(slot(board, destino, "NombreBen"), QStringLiteral("LUISA FERNANDA ROJAS"));
        EXPECT_EQ(slot(board, destino, "EdadMin"), QStringLiteral("24A 0M"));
    }
    EXPECT_EQ(slot(board, 10, "CitaId"), QStringLiteral("10"));
    EXPECT_EQ(grid(board)->recordCount(), 4);
}

// The board shown again with a reply that names no procedures offers none: not the
// procedure of the appointment a row action answered with before.
TEST_F(BoardTest, ShownAgainWithoutProceduresOffersNoneOfAnEarlierReply)
{
    TfrmBase* board = openBoard({reservada(10, 15), cita(11, {}, 1)});
    select(board, {10});
    ASSERT_TRUE(run(board, "acCopiar"));
    reply("THospital.CopiarCita",
          citas({reservada(11, 15, {{"ProductoId", 9}, {"NombreProd", "CIRUGIA AMBULATORIA"}})}));
    select(board, {11});
    ASSERT_TRUE(run(board, "acPegar"));

    reply("THospital.getProcSedeAgenda",
          Reply().table("Sedes", {"SedeId:I", "NombreSede"}, {{1, "SEDE NORTE"}, {2, "SEDE CENTRO"}}));
    StringList none;
    board->doUpdateForm(none);
    EXPECT_EQ(calls("THospital.getProcSedeAgenda").size(), 2);
    EXPECT_EQ(items(board, "cbProducto"), QStringList());
    EXPECT_EQ(items(board, "cbSede"), (QStringList{"SEDE NORTE", "SEDE CENTRO"}));
}

TEST_F(BoardTest, RowsAndCellsTakeTheStylesOfTheirState)
{
    TfrmBase* board = openBoard({cita(20, {{"Estado", "CE"}, {"IngresoId", 5}}), cita(21, {{"BloqueoCta", "S"}}, 1),
                                 cita(22, {{"AutorizaNro", "A-1"}, {"AutorizaPnd", "S"}}, 2),
                                 cita(23, {{"AutorizaNro", "A-2"}, {"AutorizaPnd", "N"}}, 3)});
    CellStyle* agendaCE = dm->getStyle("AgendaCE");
    ASSERT_TRUE(agendaCE);
    EXPECT_EQ(agendaCE->Color, QColor(0, 128, 255));
    EXPECT_EQ(agendaCE->TextColor, QColor(Qt::white));
    const struct {
        int citaId;
        const char* column;
        const char* style;   // "" = none
    } cases[] = {
        {20, "tvDatosHora", "AgendaCE"},      {20, "tvDatosNombreBen", "StateCE"}, {21, "tvDatosNombreBen", "StateSU"},
        {21, "tvDatosHora", ""},              {22, "tvDatosAutorizaNro", "StateSU"}, {22, "tvDatosNombreBen", ""},
        {23, "tvDatosAutorizaNro", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(style(board, c.citaId, c.column), *c.style ? dm->getStyle(QLatin1String(c.style)) : nullptr)
            << c.citaId << " " << c.column;
}

TEST_F(BoardTest, ThePreviewPrintsTheAppointmentWithItsCompanyAndDetail)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    struct Restore {
        ~Restore() { report::ReportUi::setInstance(nullptr); }
    } restore;
    reply("THospital.getCitaAgendaImpr",
          Reply()
              .member("result", rowsJson(kCitaCols, {reservada(10, 15)}))
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
              .table("Detalle", {"ItemId:I", "CodigoProd", "NombreProd"}, {{1, "890201", "CONSULTA"}}));
    TfrmBase* board = openBoard({reservada(10, 15), cita(11, {}, 1)});
    select(board, {11});
    EXPECT_FALSE(enabled(board, "acPreliminar"));   // a free slot has nothing to print
    select(board, {10});
    ASSERT_TRUE(run(board, "acPreliminar"));
    EXPECT_EQ(lastParams("THospital.getCitaAgendaImpr"), QStringList{"CitaId=10"});
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("MEDICALAGENDACITA"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Empresa", "Cita", "dbDatos2"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(board->findChildren<TdmPrint*>().size(), 0);   // freed after the print
    board->Close();
    fd::processEvents();

    derechos(QStringLiteral("RUN=S,ASG=S"));
    board = openBoard({reservada(10, 15)});
    select(board, {10});
    EXPECT_FALSE(enabled(board, "acDiseno"));
    EXPECT_TRUE(enabled(board, "acImprimirCta"));
}

TEST_F(BoardTest, AnAppointmentPrintedAfterAnotherNeverCarriesTheOthersProcedures)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    struct Restore {
        ~Restore() { report::ReportUi::setInstance(nullptr); }
    } restore;
    reply("THospital.getCitaAgendaImpr",
        Reply()
            .member("result", rowsJson(kCitaCols, {reservada(10, 15)}))
            .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
            .table("Detalle", {"ItemId:I", "CodigoProd", "NombreProd"}, {{1, "890201", "CONSULTA"}}));
    TfrmBase* board = openBoard({reservada(10, 15), reservada(12, 15, {{"FechaIni", dateTime(2024, 3, 20, 9, 0)}})});
    select(board, {10});
    ASSERT_TRUE(run(board, "acPreliminar"));
    ASSERT_EQ(dataset(board, "tbDetalle")->RecordCount(), 1);

    // The second appointment has no further procedures: its reply brings no "Detalle".
    reply("THospital.getCitaAgendaImpr",
        Reply()
            .member("result", rowsJson(kCitaCols, {reservada(12, 15)}))
            .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    select(board, {12});
    ASSERT_TRUE(run(board, "acPreliminar"));
    EXPECT_EQ(lastParams("THospital.getCitaAgendaImpr"), QStringList{"CitaId=12"});
    TClientDataSet* detalle = dataset(board, "tbDetalle");
    EXPECT_FALSE(detalle->Active() && detalle->RecordCount() > 0);
    EXPECT_EQ(ui.entries.size(), 2u);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(BoardTest, TheDialogsGetTheFocusedSlotAndTheirAppointmentReplacesItsRow)
{
    TfrmBase* board = openBoard({cita(9), reservada(10, 15, {{"IngresoId", 0}}), cita(11, {}, 2)});
    reply("THospital.getIngresoSinSalida", Reply().table("result", {"IngresoId:I"}, {}));
    reply("THospital.ActulizarEstadoCita", citas({reservada(10, 15, {{"CausaEst", "ESA"}})}));
    select(board, {10});
    onModal(QStringLiteral("TfrmMedicalAgendaEstC"), [&](TfrmBase& f) {
        EXPECT_EQ(at<ImageComboBox>(&f, "dbEstado")->editValue().toString(), QStringLiteral("CON"));
        choose(&f, "dbIngreso", "0");
        choose(&f, "dbEstado", "ESA");
        EXPECT_EQ(accept(&f), QString());
    });
    ASSERT_TRUE(run(board, "acEstado"));
    EXPECT_EQ(params(QStringLiteral("TfrmMedicalAgendaEstC")), (QStringList{"CitaId=10", "IngresoId=0", "CausaEst=CON"}));
    EXPECT_EQ(slot(board, 10, "CausaEst"), QStringLiteral("ESA"));
    EXPECT_EQ(slot(board, 11, "CausaEst"), QStringLiteral("ACT"));

    reply("THospital.getCitaAgenda", citas({reservada(10, 15)}));
    reply("THospital.getCausaEstado", Reply().table("result", {"CausaEst:S3", "NombreEstd:S60"}, {{"PAC", "CANCELADO PACIENTE"}}));
    reply("THospital.ActualizarCitaAgenda", citas({cita(10)}));
    onModal(QStringLiteral("TfrmMedicalAgendaAnul"), [&](TfrmBase& f) {
        at<Memo>(&f, "edCausaAnul")->setText(QStringLiteral("EL PACIENTE VIAJA"));
        choose(&f, "edCausaest", "PAC");
        EXPECT_EQ(accept(&f), QString());
    });
    ASSERT_TRUE(run(board, "acLiberar"));
    EXPECT_EQ(params(QStringLiteral("TfrmMedicalAgendaAnul")), (QStringList{"CitaId=10", "Operacion=3"}));
    EXPECT_EQ(slot(board, 10, "Estado"), QStringLiteral("AC"));

    select(board, {11});
    reply("THospital.getCitaAgenda", citas({cita(11, {}, 2)}));
    reply("THospital.CrearCitaAgenda", citas({cita(12, {}, 5)}));
    onModal(QStringLiteral("TfrmMedicalAgendaCrea"), [&](TfrmBase& f) { EXPECT_EQ(accept(&f), QString()); });
    ASSERT_TRUE(run(board, "acAgregar"));
    EXPECT_EQ(params(QStringLiteral("TfrmMedicalAgendaCrea")), QStringList{"CitaId=11"});
    EXPECT_EQ(grid(board)->recordCount(), 4);
    EXPECT_EQ(slot(board, 12, "Estado"), QStringLiteral("AC"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(BoardTest, ADialogWhoseSaveBringsNoRowLeavesTheBoardAsItWas)
{
    TfrmBase* board = openBoard({cita(9), reservada(10, 15), cita(11, {}, 2)});

    // The release dialog's causes are not the appointment.
    select(board, {10});
    reply("THospital.getCitaAgenda", citas({reservada(10, 15)}));
    reply("THospital.getCausaEstado",
        Reply().table("result", {"CausaEst:S3", "NombreEstd:S60"}, {{"PAC", "CANCELADO PACIENTE"}}));
    reply("THospital.ActualizarCitaAgenda", Reply().value("result", QVariant()));
    onModal(QStringLiteral("TfrmMedicalAgendaAnul"), [&](TfrmBase& f) {
        at<Memo>(&f, "edCausaAnul")->setText(QStringLiteral("EL PACIENTE VIAJA"));
        choose(&f, "edCausaest", "PAC");
        EXPECT_EQ(accept(&f), QString());
    });
    ASSERT_TRUE(run(board, "acLiberar"));
    EXPECT_EQ(slot(board, 10, "CausaEst"), QStringLiteral("CON"));
    EXPECT_EQ(slot(board, 10, "Estado"), QStringLiteral("BN"));

    // Nor is the initial slot of a slot created by hand a new slot.
    select(board, {11});
    reply("THospital.getCitaAgenda", citas({cita(11, {}, 2)}));
    reply("THospital.CrearCitaAgenda", Reply().value("result", QVariant()));
    onModal(QStringLiteral("TfrmMedicalAgendaCrea"), [&](TfrmBase& f) { EXPECT_EQ(accept(&f), QString()); });
    ASSERT_TRUE(run(board, "acAgregar"));
    EXPECT_EQ(grid(board)->recordCount(), 3);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(BoardTest, CopyingToExcelWritesTheSlotsAsAgendaAndOpensTheFile)
{
    RecordingDesktopService desktop;
    DesktopService::setInstance(&desktop);
    struct Restore {
        ~Restore() { DesktopService::setInstance(nullptr); }
    } restore;
    TfrmBase* board = openBoard({reservada(10, 15), cita(11, {}, 1)});
    ASSERT_TRUE(run(board, "acExcel"));
    ASSERT_EQ(desktop.opened.size(), 1);
    const QFileInfo file(desktop.opened.first());
    EXPECT_TRUE(file.exists());
    EXPECT_TRUE(file.fileName().startsWith(QStringLiteral("Agenda_"))) << s(file.fileName());
    EXPECT_EQ(file.suffix(), QStringLiteral("xlsx"));
}

TEST_F(BoardTest, TheToolsMenuAndTheAttachmentBarShowTheirEntriesInTheirOrderAndPictures)
{
    TfrmBase* board = openBoard({cita(1)});
    auto* menu = board->findChild<QMenu*>("mnHerramientas");
    ASSERT_TRUE(menu);
    QStringList entries;
    for (QAction* a : menu->actions())
        entries << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(entries, (QStringList{"Copiar a Excel", "Ingresar Paciente", "ReIngresar Paciente", "Estado de Cuenta",
                                    "Generar Factura Ingreso", "Generar Factura Cita", "Bloquear Usuario",
                                    "Copiar Cita", "Pegar Cita", "Adjuntar Soporte", "Estado de la cita",
                                    "Registro de Modificaciones", "Verificar Usuario Sanitas"}));
    // Attaching a file from the attachment bar adds one, with the picture of adding.
    auto* adjuntar = board->findChild<QAction*>("acAdjuntarArc");
    ASSERT_TRUE(adjuntar);
    EXPECT_EQ(adjuntar->property("imageName").toString(), QStringLiteral("new"));
}

// ---------------------------------------------------------------- the data module

TEST_F(BoardTest, TheStatesTableHoldsTheTwelveStatesInOrderAndNamesTheStateColumn)
{
    TfrmBase* board = openBoard({cita(1)});
    TClientDataSet* estados = dataset(board, "tbEstadoCita");
    ASSERT_TRUE(estados);
    QStringList codes;
    for (estados->First(); !estados->Eof(); estados->Next())
        codes << estados->FieldByName("CausaEst")->AsString();
    EXPECT_EQ(codes, (QStringList{"ADE", "PAC", "CMD", "ATE", "RES", "BLO", "NAS", "ACT", "CON", "ESA", "EPR", "REP"}));
    GridColumn* causa = grid(board)->columnByName("tvDatosCausaEst");
    EXPECT_EQ(causa->ImageItems.descriptionOf("NAS"), QStringLiteral("NO ASISTIÓ"));
    EXPECT_EQ(causa->ImageItems.Count(), 12);
}

TEST_F(BoardTest, SlotRowsGetTheirTimeAttachmentMarkAndAges)
{
    TfrmBase* board = openBoard({reservada(1, 15, {{"FechaCta", dateTime(2024, 3, 14)}, {"AnexosId", 7}}),
                                 reservada(2, 15, {{"FechaCta", dateTime(2024, 3, 15)}}),
                                 reservada(3, 15, {{"FechaNac", dateTime(2000, 2, 29)}, {"FechaCta", dateTime(2001, 2, 28)}}),
                                 cita(4, {}, 3)});
    const struct {
        int citaId;
        const char* edadAA;
        const char* edad;
        const char* edadMin;
        const char* anexo;
    } cases[] = {
        {1, "23", "23 Años 11 Meses 28 Dias", "23A 11M", "1"},
        {2, "24", "24 Años 0 Meses 0 Dias", "24A 0M", "0"},
        {3, "1", "1 Años 0 Meses 0 Dias", "1A 0M", "0"},
        // No birth date: the ages stay empty.
        {4, "", "", "", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.citaId);
        EXPECT_EQ(slot(board, c.citaId, "EdadAA"), QLatin1String(c.edadAA));
        EXPECT_EQ(slot(board, c.citaId, "Edad"), QString::fromUtf8(c.edad));
        EXPECT_EQ(slot(board, c.citaId, "EdadMin"), QLatin1String(c.edadMin));
        EXPECT_EQ(slot(board, c.citaId, "IndAnexo"), QLatin1String(c.anexo));
    }
    TClientDataSet* ds = filas(board);
    ASSERT_TRUE(ds->Locate("CitaId", 2));
    EXPECT_EQ(ds->FieldByName("FechaIniCalc")->AsDateTime(), naive::timeOnly(QTime(8, 0)));
    EXPECT_EQ(ds->FieldByName("FechaIniCalc")->DisplayText(), QStringLiteral("08:00"));
    EXPECT_EQ(ds->FieldByName("FechaCta")->DisplayText(), QStringLiteral("15/03/2024"));
}

TEST_F(BoardTest, TheRecordRuleComputesSexDisabilityAndDifferentialApproachOnlyOnTheFieldsItHas)
{
    TfrmBase* board = openBoard({cita(1)});
    TClientDataSet* reg = dataset(board, "tbRegistro");
    ASSERT_TRUE(reg);
    const auto build = [&](bool withTemplate) {
        reg->Close();
        reg->FieldDefs().Clear();
        for (const char* f : {"SexoMF", "DiscFisica", "DiscSensor", "DiscIntelect", "DiscPsiquica", "Cid9", "VictimaConf"})
            reg->FieldDefs().Add(QLatin1String(f), ftString, 1);
        reg->FieldDefs().Add("FechaNac", ftDateTime);
        reg->FieldDefs().Add("FechaCta", ftDateTime);
        if (withTemplate) {
            reg->FieldDefs().Add("Edad", ftString, 30);
            reg->FieldDefs().Add("EdadAA", ftInteger);
            reg->FieldDefs().Add("EdadMin", ftString, 20);
            reg->FieldDefs().Add("SexoCalc", ftString, 20);
            reg->FieldDefs().Add("DiscapacidadCalc", ftString, 50);
            reg->FieldDefs().Add("EnfoqueDif", ftString, 90);
        }
        reg->CreateDataSet();
    };
    const struct {
        const char* sexo;
        const char* disc;   // physical, sensory, intellectual, psychic
        const char* cid9;
        const char* victima;
        const char* sexoCalc;
        const char* discCalc;
        const char* enfoque;
    } cases[] = {
        {"F", "NSNS", "N", "N", "Femenino", " Sensorial, Psíquica", "ANTES"},
        {"M", "SNSN", "S", "S", "Masculino", "Física, Intelectual", "9 Sentencias de la CID"},
        {"", "NNNN", "N", "S", "", "", "Victima del Conflicto Armado"},
    };
    build(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disc);
        reg->EmptyDataSet();
        reg->Append();
        reg->FieldByName("SexoMF")->SetAsString(QLatin1String(c.sexo));
        const char* flags[] = {"DiscFisica", "DiscSensor", "DiscIntelect", "DiscPsiquica"};
        for (int i = 0; i < 4; ++i)
            reg->FieldByName(QLatin1String(flags[i]))->SetAsString(QString(QLatin1Char(c.disc[i])));
        reg->FieldByName("Cid9")->SetAsString(QLatin1String(c.cid9));
        reg->FieldByName("VictimaConf")->SetAsString(QLatin1String(c.victima));
        reg->FieldByName("EnfoqueDif")->SetAsString(QStringLiteral("ANTES"));
        reg->FieldByName("Edad")->SetAsString(QStringLiteral("SIN CAMBIO"));
        reg->Post();
        EXPECT_EQ(reg->FieldByName("SexoCalc")->AsString(), QLatin1String(c.sexoCalc));
        EXPECT_EQ(reg->FieldByName("DiscapacidadCalc")->AsString(), QString::fromUtf8(c.discCalc));
        EXPECT_EQ(reg->FieldByName("EnfoqueDif")->AsString(), QLatin1String(c.enfoque));
        // Without a birth date the ages are left as they were.
        EXPECT_EQ(reg->FieldByName("Edad")->AsString(), QStringLiteral("SIN CAMBIO"));
    }
    // Loaded without the template's fields: posting computes nothing and refuses nothing.
    build(false);
    reg->Append();
    reg->FieldByName("Cid9")->SetAsString(QStringLiteral("S"));
    reg->FieldByName("FechaNac")->SetAsDateTime(dateTime(2000, 3, 15));
    reg->Post();
    EXPECT_EQ(reg->RecordCount(), 1);
    EXPECT_EQ(reg->FieldByName("Cid9")->AsString(), QStringLiteral("S"));
}

} // namespace
} // namespace agenda
