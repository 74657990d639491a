// The delivery room's order: opened new from the hub without an authorization number and
// saved through its own call; read-only, the order's dilatation readings with their
// computed pressure and hours, the reading dialog for a new or the focused reading and
// the reading it hands back, the partograph docked and redrawn, the order and partograph
// prints on their shipped designs (the partograph's picture captured from its page), and
// the exit dialog with the hub's callback.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/SmallEditors.h"

#include <QPointer>

namespace padm {
namespace {

const QString kPart = QStringLiteral("TfrmPatientAdmissionPart");
const QString kPartograma = QStringLiteral("TfrmMorbidityFormsPrgm");
const QString kLectura = QStringLiteral("TfrmPatientAdmissionDilt");
const QString kSalida = QStringLiteral("TfrmPatientAdmissionSPrt");

const QStringList kDilatacionColumns = {
    "IngresoId:I",    "NovedadId:I",  "ItemId:I",       "FechaAtn:D",   "PresSistole:F",  "PresDiastole:F",
    "Temperatura:F",  "FrecResp:F",   "PulsMaterno:F",  "FcFetal:F",    "Dilatacion:F",   "Membranas:S2",
    "Estacion:S3",    "Localizacion:S2", "IntensContrac:S2", "PosMaterna:S2", "AltUterina:F", "Modifica:S1",
};

QVariantMap lectura(int item, double sistole, double diastole, const QDateTime& at, double dilatacion)
{
    return {{"IngresoId", 1520}, {"NovedadId", 930},      {"ItemId", item},          {"FechaAtn", at},
            {"PresSistole", sistole}, {"PresDiastole", diastole}, {"Temperatura", 36.8}, {"FrecResp", 18.0},
            {"PulsMaterno", 82.0},    {"FcFetal", 140.0},        {"Dilatacion", dilatacion}, {"Membranas", "I"},
            {"Estacion", "-1"},       {"Localizacion", "SP"},    {"IntensContrac", "N"},  {"PosMaterna", "LI"},
            {"AltUterina", 32.0},     {"Modifica", "N"}};
}

QList<QVariantMap> tresLecturas()
{
    return {lectura(1, 120, 80, dateTime(2024, 3, 1, 8, 0), 4), lectura(2, 118.5, 76, dateTime(2024, 3, 1, 9, 0), 5),
            lectura(3, 121, 79, dateTime(2024, 3, 1, 10, 0), 6)};
}

// getParamsFormParto: the admission, the order (none for a new one), its readings, the
// company, the lists and the server's time.
QByteArray partoParams(const QVariantMap& ingreso, const QList<QVariantMap>& novedad, const QList<QVariantMap>& lecturas,
                       int tiempoEvl = 0)
{
    Reply r;
    r.member("Ingreso", rowsJson(kHubIngresoColumns, {ingreso}));
    r.member("Novedad", rowsJson(kNovedadColumns, novedad));
    r.member("Dilatacion", rowsJson(kDilatacionColumns, lecturas));
    r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
    r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"01", "ACCIDENTE DE TRABAJO"}, {"13", "ENFERMEDAD GENERAL"}});
    r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}, {"06", "ATENCION DEL PARTO"}});
    return r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 11, 0)}});
}

class DeliveryRoom : public ClinicalFixture {
protected:
    void TearDown() override
    {
        picklists::stayOpen(kPartograma, false);
        ClinicalFixture::TearDown();
    }
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        installOnce("TfrmMorbidityFormsPrgm");
        picklists::stayOpen(kPartograma);
        installOnce("TfrmPatientAdmissionSPrt", FormRegistry::EventForm);
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
        reply("THospital.getParamsFormParto", partoParams(hubIngreso(), {}, {}));
        reply("THospital.getIngresoData",
              datosForm({{"diagnosticoppal", "O800"}, {"nomdiagnosticoppal", "PARTO UNICO ESPONTANEO"},
                         {"tipodiagnostico", "1"}, {"finalidadconsulta", "06"}, {"causaextconsulta", "13"}}));
        reply("THospital.getNovedadDataForm",
              datosForm({{"justificacionsalaparto", "TRABAJO DE PARTO ACTIVO"}, {"diagnosticoppal", "O800"},
                         {"tipodiagnostico", "1"}, {"finalidadconsulta", "06"}, {"causaextconsulta", "13"}}));
        reply("THospital.guardarOrdenSalaParto", novedadGuardada(930, 24));
        // The partograph, when the morbidity module's own form draws it.
        reply("THospital.getGraficaPrgmParam", Reply().table("result", {"CurvaId:I"}, {}));
        // The exit dialog's own opening, when the module has it.
        reply("THospital.getParamsFormSalida", formParams(hubIngreso(), {}, dateTime(2024, 3, 1, 11, 0)));
        // The reading dialog's own opening.
        reply("THospital.getLecturaDilatacion", Reply().member("result", rowsJson(kDilatacionColumns, {})));
    }
    TfrmBase* openRecorded(const QList<QVariantMap>& lecturas, const char* ingreso = "AC", const char* orden = "AC")
    {
        reply("THospital.getParamsFormParto",
              partoParams(hubIngreso({{"Estado", ingreso}}),
                          {registro(930, 15, dateTime(2024, 3, 1, 7, 45), {{"Estado", orden}})}, lecturas));
        return open(kPart, {"IngresoId=1520", "NovedadId=930", "Operacion=6"});
    }
    // The partographs asked for (the morbidity module's form, or its double).
    qsizetype partographs() const
    {
        qsizetype n = 0;
        for (const auto& r : shell->requests())
            n += r.className == kPartograma ? 1 : 0;
        return n;
    }
    // The order's readings, as its grid shows them.
    static TClientDataSet* lecturas(QObject* part) { return at<GridView>(part, "tvDatos")->DataSet(); }
    static QStringList rows(QObject* part)
    {
        return moduletest::rowsOf(*lecturas(part), {"ItemId", "HorasReg", "TensionArt"});
    }
};

TEST_F(DeliveryRoom, TheHubOpensANewOrderWithoutAuthorizationAndItSavesThroughItsOwnCall)
{
    installOnce("TfrmPatientAdmissionEpic");
    reply("THospital.getIngresoDetalle", ingresoDetalle(hubIngreso({{"ConsultaId", 5}}), {{1, "URGENCIAS"}}, eventosDemo()));
    TfrmBase* hub = openHub();
    ASSERT_NE(hub, nullptr) << s(messages.texts().join('\n'));
    ASSERT_TRUE(run(hub, QStringLiteral("acSalaParto")));
    const auto* r = request(kPart);
    ASSERT_NE(r, nullptr);
    ASSERT_FALSE(r->form.isNull()) << s(messages.texts().join('\n'));
    TfrmBase* part = r->form;
    EXPECT_EQ(part->Caption(), QStringLiteral("Sala de Parto"));
    EXPECT_EQ(lastParams("THospital.getParamsFormParto"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(part->findChild<QWidget*>(QStringLiteral("AutorizacionNro")), nullptr);
    EXPECT_EQ(at<TabSheet>(part, "tsOrden")->Caption(), QStringLiteral(" Sala de Parto "));
    EXPECT_FALSE(at<TabSheet>(part, "tsLecturas")->TabVisible());
    EXPECT_EQ(at<DateEdit>(part, "FechaIngreso")->Date(), dateTime(2024, 3, 1));
    EXPECT_EQ(at<TimeEdit>(part, "FechaIngresoHora")->Time(), QTime(11, 0));
    EXPECT_EQ(valueOf(part, "DiagnosticoPpal"), QStringLiteral("O800"));
    EXPECT_EQ(at<Label>(part, "NomDiagnosticoPpal")->text(), QStringLiteral("PARTO UNICO ESPONTANEO"));
    // The partograph is docked whatever the operation.
    ASSERT_NE(request(kPartograma), nullptr);
    EXPECT_EQ(request(kPartograma)->params, (QStringList{"IngresoId=1520", "NovedadId=0", "HistoriaId=12"}));
    EXPECT_EQ(request(kPartograma)->library, QStringLiteral("MORBIDITYFORMS.BPL"));
    EXPECT_FALSE(request(kPartograma)->hasFinish);

    struct Case {
        QDateTime entry;
        const char* refused;
    } cases[] = {
        {dateTime(2024, 3, 1, 23, 1), "La Fecha de Ingreso a Sala de Parto no puede ser superior a la fecha Actual"},
        {dateTime(2024, 3, 1, 7, 29), "La Fecha de Ingreso a Sala de Parto no puede ser inferior a la fecha del ingreso"},
        {dateTime(2024, 3, 1, 11, 10), ""},
    };
    EXPECT_EQ(typeInto(part, "JustificacionSalaParto", "EXPULSIVO PROLONGADO"), QString());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refused);
        at<DateEdit>(part, "FechaIngreso")->setEditValue(naive::dateTime(c.entry.date()));
        at<TimeEdit>(part, "FechaIngresoHora")->setEditValue(naive::timeOnly(c.entry.time()));
        EXPECT_EQ(accept(part), QString::fromUtf8(c.refused));
    }
    const StandInRequest saved = calls("THospital.guardarOrdenSalaParto").last();
    EXPECT_EQ(saved.paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm"}));
    EXPECT_EQ(saved.param(QStringLiteral("FormId")), QStringLiteral("64"));
    QVariantMap datos;
    for (const QVariantMap& row : formdriver::tableRows(saved.param(QStringLiteral("DatosForm"))))
        datos.insert(row.value("NombreVar").toString(), row.value("ValorStr"));
    EXPECT_EQ(datos.value("justificacionsalaparto").toString(), QStringLiteral("EXPULSIVO PROLONGADO"));
    EXPECT_FALSE(datos.contains("autorizacionnro"));
    EXPECT_EQ(results(kPart), (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(DeliveryRoom, TheViewListsTheReadingsWithTheirPressureAndHours)
{
    TfrmBase* part = openRecorded(tresLecturas());
    ASSERT_NE(part, nullptr) << s(messages.texts().join('\n'));
    EXPECT_TRUE(at<TabSheet>(part, "tsLecturas")->TabVisible());
    EXPECT_EQ(at<PageControl>(part, "pcAtencion")->currentWidget(), at<QWidget>(part, "tsLecturas"));
    EXPECT_EQ(valueOf(part, "JustificacionSalaParto"), QStringLiteral("TRABAJO DE PARTO ACTIVO"));
    EXPECT_EQ(rows(part), (QStringList{"1|0|120/80", "2|1|118.5/76", "3|2|121/79"}));
    auto* grid = at<GridView>(part, "tvDatos");
    EXPECT_EQ(grid->recordCount(), 3);
    ASSERT_NE(request(kPartograma), nullptr);
    EXPECT_EQ(request(kPartograma)->params, (QStringList{"IngresoId=1520", "NovedadId=930", "HistoriaId=12"}));
    ASSERT_FALSE(request(kPartograma)->form.isNull());
    EXPECT_TRUE(at<QWidget>(part, "tsPartograma")->isAncestorOf(request(kPartograma)->form));
    // The computation belongs to the readings as they arrive: a row changed later keeps its text.
    TClientDataSet* ds = lecturas(part);
    ds->First();
    ds->Edit();
    ds->FieldByName(QStringLiteral("PresSistole"))->SetValue(130.0);
    ds->Post();
    EXPECT_EQ(text(ds, QStringLiteral("TensionArt")), QStringLiteral("120/80"));
}

TEST_F(DeliveryRoom, TheReadingActionsFollowTheRowsTheStatesAndTheRight)
{
    struct Case {
        const char* what;
        const char* rights;
        const char* ingreso;
        QList<QVariantMap> lecturas;
        bool nueva, modificar;
    } cases[] = {
        {"no readings", "RUN=S,MED=S", "AC", {}, true, false},
        {"three readings", "RUN=S,MED=S", "AC", tresLecturas(), true, true},
        {"without MED", "RUN=S", "AC", tresLecturas(), false, false},
        {"exit ordered", "RUN=S,MED=S", "SU", tresLecturas(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // past the session's memory of the rights
        TfrmBase* part = openRecorded(c.lecturas, c.ingreso);
        ASSERT_NE(part, nullptr) << s(messages.texts().join('\n'));
        EXPECT_EQ(enabled(part, "acLectura"), c.nueva);
        EXPECT_EQ(enabled(part, "acEditarLct"), c.modificar);
        EXPECT_EQ(enabled(part, "acSalida"), c.nueva);
        EXPECT_TRUE(enabled(part, "acImprimirP"));
        part->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(DeliveryRoom, TheReadingDialogTakesTheLastOrTheFocusedReading)
{
    struct Case {
        const char* what;
        QList<QVariantMap> lecturas;
        const char* action;
        int focused;   // the row focused before (0-based)
        QStringList lines;
    } cases[] = {
        {"new, none yet", {}, "acLectura", -1,
         {"IngresoId=1520", "NovedadId=930", "Operacion=0", "HistoriaId=12", "ItemId=0"}},
        {"new after three, the first focused", tresLecturas(), "acLectura", 0,
         {"IngresoId=1520", "NovedadId=930", "Operacion=0", "HistoriaId=12", "ItemId=3"}},
        {"modify the second", tresLecturas(), "acEditarLct", 1,
         {"IngresoId=1520", "NovedadId=930", "Operacion=1", "HistoriaId=12", "ItemId=2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmBase* part = openRecorded(c.lecturas);
        ASSERT_NE(part, nullptr) << s(messages.texts().join('\n'));
        auto* grid = at<GridView>(part, "tvDatos");
        if (c.focused >= 0)
            focusCell(grid, c.focused);
        const qsizetype drawn = partographs();
        bool shown = false;
        onModal(kLectura, [&](TfrmBase&) { shown = true; });   // left open: cancelled
        ASSERT_TRUE(run(part, QString::fromLatin1(c.action)));
        fd::processEvents();
        EXPECT_TRUE(shown);
        const auto* r = request(kLectura);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->params, c.lines);
        EXPECT_EQ(r->library, QStringLiteral("PATIENTADMISSION.BPL"));
        EXPECT_TRUE(r->hasFinish);
        if (c.focused >= 0)
            EXPECT_EQ(lecturas(part)->RecNo(), c.focused + 1);
        // A cancelled reading hands nothing back: the partograph is not drawn again.
        EXPECT_EQ(partographs(), drawn);
        part->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(DeliveryRoom, TheSavedReadingGoesIntoTheGridAndThePartographIsDrawnAgain)
{
    struct Case {
        const char* what;
        const char* action;
        int operacion;
        QVariantMap saved;
        QStringList rows;
    } cases[] = {
        {"a new reading", "acLectura", 0, lectura(4, 125, 85, dateTime(2024, 3, 1, 11, 0), 8),
         {"1|0|120/80", "2|1|118.5/76", "3|2|121/79", "4|3|125/85"}},
        {"the second corrected", "acEditarLct", 1, lectura(2, 119, 77, dateTime(2024, 3, 1, 9, 0), 5),
         {"1|0|120/80", "2|1|119/77", "3|2|121/79"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmBase* part = openRecorded(tresLecturas());
        ASSERT_NE(part, nullptr) << s(messages.texts().join('\n'));
        at<PageControl>(part, "pcAtencion")->setCurrentWidget(at<QWidget>(part, "tsOrden"));
        focusCell(at<GridView>(part, "tvDatos"), 1);
        const qsizetype drawn = partographs();
        const picklists::ResultLine saved =
            picklists::ResultLine::table(QStringLiteral("Lectura"), kDilatacionColumns, {formdriver::rowOf(kDilatacionColumns, c.saved)});
        onModal(kLectura, [&](TfrmBase& dialog) {
            // The dialog's own hand-back after saving: the reading and the operation.
            dialog.Results().clear();
            dialog.AddResultParam(QStringLiteral("Lectura"), saved.object.get());
            dialog.AddResultParam(QStringLiteral("Operacion"), c.operacion);
            dialog.Close(mrOk);
        });
        ASSERT_TRUE(run(part, QString::fromLatin1(c.action)));
        fd::processEvents();
        EXPECT_EQ(rows(part), c.rows);
        EXPECT_EQ(at<PageControl>(part, "pcAtencion")->currentWidget(), at<QWidget>(part, "tsLecturas"));
        EXPECT_EQ(partographs(), drawn + 1);
        part->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(DeliveryRoom, TheOrderAndThePartographPrintOnTheirDesigns)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    sessionRow(QStringLiteral("EmpresaId"), 1);
    for (const char* code : {"PATIENTADMISSIONPART", "PATIENTADMISSIONPARTG"})
        ASSERT_FALSE(shipDesign(QStringLiteral("PatientAdmission"), QString::fromLatin1(code)).isEmpty()) << code;
    reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* part = openRecorded(tresLecturas(), "CE", "CE");
    ASSERT_NE(part, nullptr) << s(messages.texts().join('\n'));
    auto* pages = at<PageControl>(part, "pcAtencion");

    ASSERT_TRUE(run(part, QStringLiteral("acPreliminar")));
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONPART"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
    EXPECT_TRUE(ui.entries[0].pictures.empty());

    // Printed from the order's page, the partograph is captured from the readings page,
    // and the order's page comes back.
    pages->setCurrentWidget(at<QWidget>(part, "tsOrden"));
    const qsizetype drawn = partographs();
    ASSERT_TRUE(run(part, QStringLiteral("acPreliminarP")));
    ASSERT_EQ(ui.entries.size(), 2u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries[1].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries[1].design, QStringLiteral("PATIENTADMISSIONPARTG"));
    EXPECT_EQ(ui.entries[1].dataSets, (QStringList{"Ingreso", "Empresa", "Dilataciones", "Atencion"}));
    EXPECT_GE(ui.entries[1].pages, 1);
    ASSERT_EQ(ui.entries[1].pictures.count(QStringLiteral("Partograma")), 1u);
    const QImage picture = ui.entries[1].pictures.at(QStringLiteral("Partograma"));
    const QWidget* page = at<PageControl>(part, "PcForma2")->Pages(0);
    EXPECT_EQ(picture.size(), page->size() * page->devicePixelRatioF());
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);
    EXPECT_EQ(pages->currentWidget(), at<QWidget>(part, "tsOrden"));
    EXPECT_TRUE(at<PageControl>(part, "PcForma2")->tabsVisible());
    EXPECT_EQ(partographs(), drawn + 1);
    EXPECT_EQ(lastParams("THospital.getNovedadImpr"), QStringList());
    report::ReportUi::setInstance(nullptr);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(DeliveryRoom, TheExitDialogOpensModallyWithTheOpenersCallback)
{
    TfrmBase* part = openRecorded(tresLecturas());
    ASSERT_NE(part, nullptr) << s(messages.texts().join('\n'));
    QStringList received;
    part->doCloseForm = [&received](QObject*, StringList& r) { received = r.toStringList(); };
    bool modal = false;
    picklists::stayOpen(kSalida);
    onModal(kSalida, [&](TfrmBase& dialog) {
        modal = dialog.isShownModally();
        dialog.AddResultParam(QStringLiteral("Operacion"), 0, true);
        dialog.Close(mrOk);
    });
    ASSERT_TRUE(run(part, QStringLiteral("acSalida")));
    fd::processEvents();
    picklists::stayOpen(kSalida, false);
    const auto* r = request(kSalida);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, fd::TestShell::Request::Created);
    EXPECT_EQ(r->library, QStringLiteral("PATIENTADMISSION.BPL"));
    EXPECT_EQ(r->params, (QStringList{"IngresoId=1520", "NovedadIn=930", "Operacion=0"}));
    EXPECT_TRUE(modal);
    EXPECT_EQ(received, QStringList{"Operacion=0"});
}

TEST_F(DeliveryRoom, ModifyingTheOrderIsRefusedOnceTheEditTimeHasRunOut)
{
    struct Case {
        int minutes;
        const char* refused;
    } cases[] = {{180, "No se permite modificar La Sala de Parto después de 180 min(s) de registrada"}, {240, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        reply("THospital.getParamsFormParto", partoParams(hubIngreso(), {registro(930, 15, dateTime(2024, 3, 1, 7, 45))},
                                                          tresLecturas(), c.minutes));
        EXPECT_EQ(refusedOpening(kPart, {"IngresoId=1520", "NovedadId=930", "Operacion=1"}), QString::fromUtf8(c.refused));
        fd::processEvents();
    }
}

} // namespace
} // namespace padm
