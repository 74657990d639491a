// The booking board's desk actions: the telemedicine link and its e-mail, the rules that
// enable the actions, the insurer check, admission and re-admission, the invoices, the
// account statement and change log, and the files attached to an appointment.
#include "health/medicalagenda/tests/AgendaFixture.h"

#include "framework/clientruntime/iniFilesUnt.h"
#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "health/medicalagenda/TelemedicineLink.h"
#include "platform/rtl/Exceptions.h"

#include <QFile>

namespace agenda {
namespace {

const QString kBase = QStringLiteral("https://tele.example");

QString enlace(const QString& base, const TelemedicineParts& parts)
{
    try {
        return telemedicineLink(base, parts);
    } catch (const AppError& e) {
        return QStringLiteral("error: ") + e.message();
    }
}

TEST(TelemedicineLinkTest, TheLinkIsTheBaseThenTheEncodedPartsAndOnlyHttpBasesAndShortLinksPass)
{
    const QString largo(240, QLatin1Char('9'));
    const struct {
        const char* base;
        TelemedicineParts parts;
        QString expected;
    } cases[] = {
        {"https://tele.example", {"12", "cloud", "3", "345"}, "https://tele.example/telemed/cita/12/cloud/3/345"},
        {" http://tele.example:8080/ ", {"12", "cloud", "3", "345"}, "http://tele.example:8080/telemed/cita/12/cloud/3/345"},
        // A value cannot leave its own segment nor add a query.
        {"https://tele.example", {"12", "a/b", "3", "../9?x=1#y"}, "https://tele.example/telemed/cita/12/a%2Fb/3/..%2F9%3Fx%3D1%23y"},
        {"", {"12", "cloud", "3", "345"}, "error: No se ha configurado la dirección de la página de teleconsulta (CLIENT/TelemedicinaURL)"},
        {"ftp://tele.example", {"12", "cloud", "3", "345"}, "error: La dirección de la página de teleconsulta no es válida: debe ser una dirección http o https"},
        {"javascript:alert(1)", {"12", "cloud", "3", "345"}, "error: La dirección de la página de teleconsulta no es válida: debe ser una dirección http o https"},
        {"https://tele.example/?next=x", {"12", "cloud", "3", "345"}, "error: La dirección de la página de teleconsulta no es válida: debe ser una dirección http o https"},
        {"https://tele.example", {"12", "cloud", "3", largo}, "error: El enlace de la teleconsulta supera los 250 caracteres permitidos"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(enlace(QString::fromUtf8(c.base), c.parts), c.expected) << c.base;
}

class DeskTest : public AgendaFixture {
protected:
    void SetUp() override
    {
        AgendaFixture::SetUp();
        setIniParam(kTelemedicinaSection, kTelemedicinaKey, kBase, getProgramIniFile());
        sessionRow(QStringLiteral("EmpresaId"), 3);
        sessionRow(QStringLiteral("EmpresaDB"), 0);
        reply("THospital.getCitaAgendaImpr", Reply().table("result", {"CitaId:I", "NombreBen"}, {{12, "LUISA"}}));
        reply("TConsole.NotificarXCorreo", Reply().value("result", "OK"));
    }
    // A board over a free slot (9), a booked teleconsultation (12), a booked slot without
    // identification (13), and an admitted appointment with a file (14).
    TfrmBase* board()
    {
        return openBoard({cita(9), reservada(12, 15, {{"NumeroNit", "345"}, {"Modalidad", "T"}}),
                          reservada(13, 15, {{"NumeroNit", ""}, {"HistoriaId", 0}, {"FechaIni", dateTime(2024, 3, 20, 8, 20)}}),
                          reservada(14, 15, {{"Estado", "CE"}, {"IngresoId", 99}, {"AnexosId", 700}})});
    }
    QString lastParam(const QString& method, const QString& name) const { return calls(method).last().param(name); }
};

TEST_F(DeskTest, TheTelemedicineMailSendsThePrintDataAndTheLinkWithTheModalitysTemplate)
{
    TfrmBase* b = board();
    const struct {
        const char* modalidad;
        const char* plantilla;
    } cases[] = {{"T", "TELECITA"}, {"P", "TELECITAP"}, {"D", "TELECITAD"}};
    for (const auto& c : cases) {
        TClientDataSet* rows = filas(b);
        ASSERT_TRUE(rows->Locate("CitaId", 12));
        rows->Edit();
        rows->FieldByName("Modalidad")->SetAsString(QLatin1String(c.modalidad));
        rows->Post();
        select(b, {12});
        const int from = int(server.requests().size());
        ASSERT_TRUE(run(b, "acNotificar"));
        EXPECT_EQ(sentMethods(from), (QStringList{"THospital.getCitaAgendaImpr", "TConsole.NotificarXCorreo"}));
        EXPECT_EQ(lastParams("THospital.getCitaAgendaImpr"), QStringList{"CitaId=12"});
        EXPECT_EQ(lastParamNames("TConsole.NotificarXCorreo"),
                  (QStringList{"HistoriaId", "Plantilla", "Asunto", "Documento", "Params"}));
        EXPECT_EQ(lastParam("TConsole.NotificarXCorreo", "HistoriaId"), QStringLiteral("12"));
        EXPECT_EQ(lastParam("TConsole.NotificarXCorreo", "Plantilla"), QLatin1String(c.plantilla));
        EXPECT_EQ(lastParam("TConsole.NotificarXCorreo", "Asunto"), QStringLiteral("TeleConsulta - Cita médica"));
        EXPECT_TRUE(lastParam("TConsole.NotificarXCorreo", "Params")
                        .contains(QStringLiteral("https://tele.example/telemed/cita/12/cloud/3/345")))
            << s(lastParam("TConsole.NotificarXCorreo", "Params"));
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));

    // A link the record cannot hold is refused before anything is asked.
    TClientDataSet* rows = filas(b);
    ASSERT_TRUE(rows->Locate("CitaId", 12));
    rows->Edit();
    rows->FieldByName("NumeroNit")->SetAsString(QString(20, QLatin1Char('9')));
    rows->Post();
    setIniParam(kTelemedicinaSection, kTelemedicinaKey, kBase + '/' + QString(220, QLatin1Char('x')), getProgramIniFile());
    TfrmBase* otro = board();
    select(otro, {12});
    const int from = int(server.requests().size());
    ASSERT_TRUE(run(otro, "acNotificar"));
    EXPECT_TRUE(sentMethods(from).isEmpty()) << s(sentMethods(from).join(','));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("El enlace de la teleconsulta supera los 250 caracteres permitidos"));
}

TEST_F(DeskTest, AMailWithoutItsAppointmentsDataIsNotSentWithAnotherAppointmentsData)
{
    TfrmBase* b = board();
    select(b, {12});
    ASSERT_TRUE(run(b, "acNotificar"));
    ASSERT_EQ(calls("TConsole.NotificarXCorreo").size(), 1);

    select(b, {14});
    reply("THospital.getCitaAgendaImpr", Reply().value("result", QVariant()));
    ASSERT_TRUE(run(b, "acNotificar"));
    EXPECT_EQ(lastParams("THospital.getCitaAgendaImpr"), QStringList{"CitaId=14"});
    EXPECT_EQ(calls("TConsole.NotificarXCorreo").size(), 1);
    EXPECT_EQ(messages.texts().value(messages.texts().size() - 1),
        QStringLiteral("El servidor no devolvió los datos de la cita para el correo del paciente"));
}

TEST_F(DeskTest, EachDeskActionIsOfferedOnlyForTheAppointmentsItFits)
{
    TfrmBase* b = board();
    const char* const actions[] = {"acNotificar", "acVerificar", "acIngresar", "acReingresar", "acEstadoCuenta",
                                   "acFacturaIng", "acFacturaCita", "acAuditoria", "acAdjuntar"};
    const struct {
        int citaId;
        QList<bool> enabled;   // in the order of `actions`
    } cases[] = {
        {9, {false, false, false, false, false, false, true, true, false}},
        {12, {true, true, true, true, false, false, true, true, true}},
        {13, {false, false, true, true, false, false, true, true, false}},
        {14, {true, true, false, false, true, true, false, true, true}},
    };
    for (const auto& c : cases) {
        select(b, {c.citaId});
        QList<bool> got;
        for (const char* a : actions)
            got << enabled(b, QLatin1String(a));
        EXPECT_EQ(got, c.enabled) << c.citaId;
    }

    // Without the telemedicine address, or without the right to assign, no e-mail.
    setIniParam(kTelemedicinaSection, kTelemedicinaKey, QString(), getProgramIniFile());
    TfrmBase* sinEnlace = board();
    select(sinEnlace, {12});
    EXPECT_FALSE(enabled(sinEnlace, "acNotificar"));
    setIniParam(kTelemedicinaSection, kTelemedicinaKey, kBase, getProgramIniFile());
    permisos(QStringLiteral("RUN=S,DEL=S,CRC=S"));
    clock.advanceSecs(120);
    TfrmBase* sinAsignar = board();
    select(sinAsignar, {12});
    EXPECT_FALSE(enabled(sinAsignar, "acNotificar"));
}

TEST_F(DeskTest, TheInsurerCheckSendsThePatientAndItsReplyReplacesTheRow)
{
    TfrmBase* b = board();
    select(b, {12});
    reply("TIntegracion.verificarUsuarioSanitas", citas({reservada(12, 15, {{"NumeroNit", "345"}, {"Descripcion", "ACTIVO EN SANITAS"}})}));
    ASSERT_TRUE(run(b, "acVerificar"));
    EXPECT_EQ(lastParams("TIntegracion.verificarUsuarioSanitas"),
              (QStringList{"HistoriaId=12", "NumeroNit=345", "TipoDoc=CC", "Operacion=1"}));
    EXPECT_EQ(slot(b, 12, "Descripcion"), QStringLiteral("ACTIVO EN SANITAS"));
}

TEST_F(DeskTest, AdmittingThePatientTurnsTheAppointmentAdmittedAndWithoutRunNothingOpens)
{
    TfrmBase* b = board();
    select(b, {12});
    picklists::scriptResults(QStringLiteral("TfrmPatientAdmissionEdit"),
                             {picklists::ResultLine::table(QStringLiteral("Ingreso"), {"IngresoId:I"}, {{99}}),
                              picklists::ResultLine::value(QStringLiteral("Operacion=0"))});
    ASSERT_TRUE(run(b, "acIngresar"));
    fd::processEvents();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmPatientAdmissionEdit")).last(), (QStringList{"Operacion=0", "CitaId=12"}));
    EXPECT_EQ(slot(b, 12, "Estado"), QStringLiteral("CE"));
    EXPECT_EQ(slot(b, 12, "IngresoId"), QStringLiteral("99"));
    ASSERT_TRUE(filas(b)->Locate("CitaId", 12));
    GridView* g = grid(b);
    EXPECT_EQ(g->OnGetContentStyle(GridRecord(g, filas(b)->RecNo() - 1), g->columnByName("tvDatosNombreBen")),
              dm->getStyle(QStringLiteral("StateCE")));

    // Closed without saving, nothing changes.
    picklists::script(QStringLiteral("TfrmPatientAdmissionEdit"), {});
    select(b, {13});
    ASSERT_TRUE(run(b, "acIngresar"));
    fd::processEvents();
    EXPECT_EQ(slot(b, 13, "Estado"), QStringLiteral("BN"));

    permisos(QStringLiteral("ASG=S,DEL=S,CRC=S"));
    clock.advanceSecs(120);
    const int openings = int(picklists::openings(QStringLiteral("TfrmPatientAdmissionEdit")).size());
    ASSERT_TRUE(run(b, "acIngresar"));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmPatientAdmissionEdit")).size(), openings);
    EXPECT_FALSE(messages.texts().isEmpty());
}

// Admitting creates an admission: it takes the admissions' right to create one, asked on
// their program, as their list's "Nuevo Paciente" does.
TEST_F(DeskTest, AdmittingThePatientNeedsTheRightToCreateAdmissions)
{
    for (const bool mod : {true, false}) {
        SCOPED_TRACE(mod ? "with MOD" : "without MOD");
        permisos(mod ? QStringLiteral("RUN=S,ASG=S,DEL=S,CRC=S,MOD=S") : QStringLiteral("RUN=S,ASG=S,DEL=S,CRC=S,MOD=N"));
        clock.advanceSecs(120);
        TfrmBase* b = board();
        EXPECT_TRUE(programsAsked().contains(QStringLiteral("PATIENTADMISSION.BPL")));
        select(b, {12});
        EXPECT_EQ(enabled(b, "acIngresar"), mod);
        picklists::script(QStringLiteral("TfrmPatientAdmissionEdit"), {});
        const auto openings = picklists::openings(QStringLiteral("TfrmPatientAdmissionEdit")).size();
        run(b, "acIngresar");
        fd::processEvents();
        EXPECT_EQ(picklists::openings(QStringLiteral("TfrmPatientAdmissionEdit")).size(), openings + (mod ? 1 : 0));
        b->Close();
        fd::processEvents();
    }
}

TEST_F(DeskTest, ReAdmissionUsesThePatientsActiveAdmissionOrSaysThereIsNone)
{
    TfrmBase* b = board();
    select(b, {12});
    reply("THospital.getIngresoActivo", Reply().table("result", {"IngresoId:I"}, {}));
    ASSERT_TRUE(run(b, "acReingresar"));
    EXPECT_EQ(lastParams("THospital.getIngresoActivo"), (QStringList{"HistoriaId=12", "TipoSerId=E"}));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("El paciente no tiene un ingreso activo"));
    EXPECT_TRUE(calls("THospital.ReingresarPacienteConsulta").isEmpty());
    EXPECT_EQ(slot(b, 12, "Estado"), QStringLiteral("BN"));

    reply("THospital.getIngresoActivo", Reply().table("result", {"IngresoId:I"}, {{88}}));
    reply("THospital.ReingresarPacienteConsulta", Reply().value("result", "OK"));
    ASSERT_TRUE(run(b, "acReingresar"));
    EXPECT_EQ(lastParams("THospital.ReingresarPacienteConsulta"), (QStringList{"IngresoId=88", "CitaId=12"}));
    EXPECT_EQ(slot(b, 12, "Estado"), QStringLiteral("CE"));
    EXPECT_EQ(slot(b, 12, "IngresoId"), QStringLiteral("88"));
}

TEST_F(DeskTest, AReplyWithoutItsTableNeverReusesTheReplyOfAnEarlierAppointment)
{
    TfrmBase* b = board();
    select(b, {12});
    reply("THospital.getIngresoActivo", Reply().table("result", {"IngresoId:I"}, {{88}}));
    reply("THospital.ReingresarPacienteConsulta", Reply().value("result", "OK"));
    ASSERT_TRUE(run(b, "acReingresar"));
    ASSERT_EQ(calls("THospital.ReingresarPacienteConsulta").size(), 1);

    // Another patient without an active admission: the server answers nothing.
    select(b, {13});
    reply("THospital.getIngresoActivo", Reply().value("result", QVariant()));
    ASSERT_TRUE(run(b, "acReingresar"));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("El paciente no tiene un ingreso activo")});
    EXPECT_EQ(calls("THospital.ReingresarPacienteConsulta").size(), 1);
    EXPECT_EQ(slot(b, 13, "Estado"), QStringLiteral("BN"));
    EXPECT_EQ(slot(b, 13, "IngresoId"), QStringLiteral("0"));

    // Nor does an empty insurer answer copy the earlier reply over the row.
    select(b, {14});
    reply("TIntegracion.verificarUsuarioSanitas", Reply().value("result", QVariant()));
    ASSERT_TRUE(run(b, "acVerificar"));
    EXPECT_EQ(slot(b, 14, "IngresoId"), QStringLiteral("99"));
}

TEST_F(DeskTest, TheAdmissionInvoiceIsGeneratedPaidAndPrintedAndACancelledPaymentPrintsNothing)
{
    TfrmBase* b = board();
    select(b, {14});
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(b, "acFacturaIng"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Confirma generar la Factura de Venta para los cargos pendientes de Facturar?"));
    EXPECT_TRUE(calls("THospital.GenerarFacturaIngreso").isEmpty());

    reply("THospital.GenerarFacturaIngreso", Reply().table("Factura", {"TipoDocId:S4", "Documento:I"}, {{"FV", 5120}}));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(b, "acFacturaIng"));
    EXPECT_EQ(lastParams("THospital.GenerarFacturaIngreso"), QStringList{"IngresoId=99"});
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesPago")).last(),
              (QStringList{"TipoDocId=FV", "Documento=5120", "Operacion=1"}));
    EXPECT_TRUE(picklists::openings(QStringLiteral("TfrmHealthInvoicesIFac")).isEmpty());

    picklists::scriptResults(QStringLiteral("TfrmHealthInvoicesPago"),
                             {picklists::ResultLine::table(QStringLiteral("Factura"), {"TipoDocId:S4", "Documento:I"}, {{"FV", 5120}}),
                              picklists::ResultLine::value(QStringLiteral("Operacion=1"))});
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(b, "acFacturaIng"));
    fd::processEvents();
    ASSERT_FALSE(picklists::openings(QStringLiteral("TfrmHealthInvoicesIFac")).isEmpty());
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesIFac")).last(),
              (QStringList{"TipoDocId=FV", "Documento=5120"}));
}

// The invoice paid is printed once its payment dialog is gone: a print that cannot open
// never keeps open the payment of an invoice the server closed already.
TEST_F(DeskTest, TheAdmissionInvoicePaidIsPrintedOnceItsPaymentIsGone)
{
    TfrmBase* b = board();
    select(b, {14});
    reply("THospital.GenerarFacturaIngreso", Reply().table("Factura", {"TipoDocId:S4", "Documento:I"}, {{"FV", 5120}}));
    picklists::scriptResults(QStringLiteral("TfrmHealthInvoicesPago"),
                             {picklists::ResultLine::table(QStringLiteral("Factura"), {"TipoDocId:S4", "Documento:I"}, {{"FV", 5120}})});
    bool pagoOpen = true;
    onModal(QStringLiteral("TfrmHealthInvoicesIFac"), [this, &pagoOpen](TfrmBase&) {
        const auto* pago = request(QStringLiteral("TfrmHealthInvoicesPago"));
        pagoOpen = pago && pago->form && pago->form->isVisible();
    });
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(b, "acFacturaIng"));
    fd::processEvents();
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesIFac")).size(), 1);
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesIFac")).last(), (QStringList{"TipoDocId=FV", "Documento=5120"}));
    EXPECT_EQ(calls("THospital.GenerarFacturaIngreso").size(), 1);
    EXPECT_FALSE(pagoOpen) << "the print opened while the payment dialog was still up";
}

TEST_F(DeskTest, TheAppointmentInvoiceStatementAndChangeLogOpenWithTheAppointmentsKeys)
{
    TfrmBase* b = board();
    select(b, {12});
    ASSERT_TRUE(run(b, "acFacturaCita"));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmHealthInvoicesEdit")).last(), (QStringList{"Cita", "Operacion=0"}));
    const auto objetos = picklists::openingObjects(QStringLiteral("TfrmHealthInvoicesEdit")).last();
    ASSERT_TRUE(objetos.contains("Cita"));
    EXPECT_EQ(objetos.value("Cita")->FieldByName("CitaId")->AsInteger(), 12);

    ASSERT_TRUE(run(b, "acAuditoria"));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmAuditLogQueryData")).last(),
              (QStringList{"Objeto=HC_CITA", "Documento=12"}));
    select(b, {14});
    ASSERT_TRUE(run(b, "acEstadoCuenta"));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmPatientStatementCnta")).last(), QStringList{"IngresoId=99"});
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(DeskTest, FilesAreAttachedListedRemovedAndHiddenASecondAfterTheRowMoves)
{
    TfrmBase* b = board();
    select(b, {12});
    const QString file = folder.filePath(QStringLiteral("orden.pdf"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 orden");
    }
    StandInReply soporte = StandInReply::object(Reply().table("result", {"AnexosId:I"}, {{701}}));
    soporte.askUploads = QStringList{QStringLiteral("Archivo")};
    server.on(QStringLiteral("THospital.ActualizarSoporteCita"), soporte);
    messages.answerFile(QString());
    ASSERT_TRUE(run(b, "acAdjuntar"));
    EXPECT_TRUE(calls("THospital.ActualizarSoporteCita").isEmpty());
    messages.answerFile(file);
    ASSERT_TRUE(run(b, "acAdjuntar"));
    const StandInRequest sent = calls("THospital.ActualizarSoporteCita").last();
    EXPECT_EQ(sent.paramLines(), (QStringList{"CitaId=12", "NombreArch=orden.pdf"}));
    ASSERT_EQ(sent.uploads.size(), 1);
    EXPECT_EQ(sent.uploads.first().first, QStringLiteral("Archivo"));
    EXPECT_EQ(sent.uploads.first().second, QByteArray("%PDF-1.4 orden"));
    EXPECT_EQ(slot(b, 12, "AnexosId"), QStringLiteral("701"));
    EXPECT_EQ(slot(b, 12, "IndAnexo"), QStringLiteral("1"));

    // Shown from the attachment column, the appointment's files.
    reply("TConsole.getArchivosAdjuntos",
          Reply().table("result", {"ArchivoId:I", "ItemId:I", "NombreArc:S120", "Descripcion:S200", "Tamano:I"},
                        {{700, 1, "orden.pdf", "ORDEN MEDICA", 2048}, {700, 2, "rx.png", "", 1024}}));
    select(b, {14});
    grid(b)->OnCellDblClick(grid(b)->columnByName("tvDatosAnexo"));
    EXPECT_EQ(lastParams("TConsole.getArchivosAdjuntos"), QStringList{"ArchivoId=700"});
    auto* panel = at<AttachmentPanel>(b, "pnArchivos");
    ASSERT_FALSE(panel->isHidden());
    focusCell(panel->tvArchivo, 1);
    reply("TConsole.EliminarArchivo", Reply().value("result", "OK"));
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(panel, "acEliminar"));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("Retirar el archivo seleccionado de los Adjuntos de la cita asignada?"));
    EXPECT_EQ(lastParams("TConsole.EliminarArchivo"), (QStringList{"ArchivoId=700", "ItemId=2"}));
    EXPECT_EQ(panel->tbArchivo->RecordCount(), 1);

    // Another appointment: the files go a second later.
    select(b, {12});
    EXPECT_FALSE(panel->isHidden());
    clock.advanceMs(1100);
    fd::processEvents();
    EXPECT_TRUE(panel->isHidden());
}

} // namespace
} // namespace agenda
