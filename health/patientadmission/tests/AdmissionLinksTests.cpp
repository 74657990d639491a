// The admission record opened to look at it: the link of each service row to its clinical
// form, the surgical act, the print bar "Atencion", the laboratory request, and the
// patient's treatments.
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/GridView.h"

namespace padm {
namespace {

class AdmissionLinks : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        report::ReportUi::setInstance(&ui);
        view("E", "AC");
    }
    void TearDown() override
    {
        report::ReportUi::setInstance(nullptr);
        PatientAdmissionFixture::TearDown();
    }

    // The stored admission 1520 with its three service rows: a consultation, a procedure
    // and the form 175.
    void view(const char* tipoSer, const char* estado, int consultaId = 0)
    {
        const QVariantMap row{{"IngresoId", 1520}, {"HistoriaId", 12},       {"NumeroNit", "1098765"},
                              {"TipoDoc", "CC"},    {"NombreBen", "LUISA FERNANDA ROJAS"}, {"SexoMF", "F"},
                              {"TipoSerId", tipoSer}, {"TipoAtenId", "C"},   {"ContratoId", 31},
                              {"ContratoNro", "C-2024-01"}, {"MedicoId", 15}, {"ConsultaId", consultaId},
                              {"FechaEnt", dateTime(2024, 3, 1)}, {"HoraEnt", dateTime(2024, 3, 1, 7, 30)},
                              {"SinTriage", "S"}, {"Estado", estado}, {"Rcaida", "N"}};
        const QList<QVariantMap> detalle{
            {{"ItemId", 1}, {"ProductoId", 501}, {"CodigoProd", "890201"}, {"TipoRegId", "C"}, {"Concepto", "01"},
             {"NovedadId", 40}, {"FormID", 30}},
            {{"ItemId", 2}, {"ProductoId", 502}, {"CodigoProd", "903801"}, {"TipoRegId", "P"}, {"Concepto", "02"}},
            {{"ItemId", 3}, {"ProductoId", 503}, {"CodigoProd", "890701"}, {"TipoRegId", "Q"}, {"Concepto", "02"},
             {"FormID", 175}},
        };
        reply("THospital.getIngresoParam",
              ingresoParam({row}, dateTime(2024, 3, 1, 9, 0), {{{"RemisionId", 0}, {"Embarazada", "N"}}}, {}, 0, detalle));
    }
    TfrmBase* openView() { return openRecord({"Operacion=6", "IngresoId=1520"}); }
    static QString linkText(TfrmBase* record, int row)
    {
        auto* grid = at<GridView>(record, "tvCaptura");
        GridColumn* link = grid->columnByName(QStringLiteral("colCapOperacion"));
        QString text;
        link->OnGetDisplayText(GridRecord(grid, row), text);
        return text;
    }
    void clickLink(TfrmBase* record, int row)
    {
        auto* grid = at<GridView>(record, "tvCaptura");
        focusCell(grid, row, QStringLiteral("colCapOperacion"));
        emit grid->clicked(grid->model()->index(row, 0));
        fd::processEvents();
    }
    void formReply(const char* classForm, int novedadDet = 0, const char* consulta = "N")
    {
        reply("THospital.getFormItemRegistroNov",
              Reply().table("result", {"Consulta:S1", "FormId:I", "bplFile:S40", "ClassForm:S60", "NovedadDet:I"},
                            {{consulta, 30, "PATIENTADMISSION.BPL", classForm, novedadDet}}));
    }

    report::RecordingReportUi ui;
};

TEST_F(AdmissionLinks, AServiceRowLinksToItsFormWhileTheAdmissionAllowsIt)
{
    const struct {
        const char* estado;
        const char* row1;
        const char* row2;
        const char* row3;
    } cases[] = {{"AC", "Ver / Diligenciar", "", ""}, {"CE", "", "", "Ver / Diligenciar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.estado);
        view("E", c.estado);
        TfrmBase* record = openView();
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(linkText(record, 0), QString::fromLatin1(c.row1));
        EXPECT_EQ(linkText(record, 1), QString::fromLatin1(c.row2));   // a procedure has no form
        EXPECT_EQ(linkText(record, 2), QString::fromLatin1(c.row3));   // 175 only once closed
        record->Close(mrCancel);
        fd::processEvents();
    }
    // Without any clinical right no row links.
    permisos(QStringLiteral("RUN=S,MOD=S"));
    clock.advanceSecs(120);
    view("E", "AC");
    TfrmBase* record = openView();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(linkText(record, 0), QString());
}

TEST_F(AdmissionLinks, AServiceRowOpensTheEventFormTheServerNamesAfterItsChecks)
{
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionEvFk"), FormRegistry::EventForm);
    picklists::stayOpen(QStringLiteral("TfrmPatientAdmissionEvFk"));
    reply("THospital.VerificarProfIngreso", Reply().value("result", 1));
    TfrmBase* record = openView();
    ASSERT_NE(record, nullptr);

    formReply("");
    clickLink(record, 0);
    EXPECT_EQ(lastParams("THospital.getFormItemRegistroNov"), (QStringList{"IngresoId=1520", "NovedadId=40", "ItemId=1"}));
    EXPECT_EQ(messages.texts().last(), QStringLiteral("No es posible diligenciar el registro. No se encontró un formulario "
                                                      "asociado al Servicio / procedimiento seleccionado"));
    EXPECT_TRUE(calls("THospital.VerificarProfIngreso").isEmpty());

    formReply("TfrmPatientAdmissionEvFk", 55);
    clickLink(record, 0);
    EXPECT_EQ(lastParams("THospital.VerificarProfIngreso"), (QStringList{"IngresoId=1520", "ProductoId=501"}));
    const auto* opened = request(QStringLiteral("TfrmPatientAdmissionEvFk"));
    ASSERT_NE(opened, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(opened->params, (QStringList{"IngresoId=1520", "NovedadId=55", "Operacion=1", "FormId=30", "NovedadIn=40",
                                           "ItemId=1", "ProductoId=501", "TipoConsId=0"}));

    // The server's refusal of the professional opens nothing.
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionEvOt"), FormRegistry::EventForm);
    server.on("THospital.VerificarProfIngreso", StandInReply::exception("El profesional no puede prestar el servicio"));
    formReply("TfrmPatientAdmissionEvOt");
    clickLink(record, 0);
    EXPECT_EQ(request(QStringLiteral("TfrmPatientAdmissionEvOt")), nullptr);
    EXPECT_TRUE(messages.texts().last().contains(QStringLiteral("El profesional no puede prestar el servicio")));

    // A class without the event mark is not opened from a server's row.
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionNoEv"));
    reply("THospital.VerificarProfIngreso", Reply().value("result", 1));
    formReply("TfrmPatientAdmissionNoEv");
    clickLink(record, 0);
    const auto* refused = request(QStringLiteral("TfrmPatientAdmissionNoEv"));
    EXPECT_TRUE(refused == nullptr || refused->form == nullptr);

    // Answered without the form: none opens, not the one the click before was answered with.
    ASSERT_NE(opened, nullptr);
    if (opened->form)
        opened->form->Close(mrCancel);
    fd::processEvents();
    const int checks = int(calls("THospital.VerificarProfIngreso").size());
    const int openings = int(shell->requests().size());
    reply("THospital.getFormItemRegistroNov", Reply().value("Total", 0));
    clickLink(record, 0);
    EXPECT_EQ(messages.texts().last(), QStringLiteral("No es posible diligenciar el registro. No se encontró un formulario "
                                                      "asociado al Servicio / procedimiento seleccionado"));
    EXPECT_EQ(int(calls("THospital.VerificarProfIngreso").size()), checks);
    EXPECT_EQ(int(shell->requests().size()), openings);
}

TEST_F(AdmissionLinks, TheSurgicalActOpensItsFormOrSaysWhatIsMissing)
{
    view("A", "AC", 5);
    TfrmBase* record = openView();
    ASSERT_NE(record, nullptr);
    auto* acto = at<LinkLabel>(record, "lbActoQx");
    EXPECT_TRUE(acto->isVisibleTo(record));
    EXPECT_FALSE(at(record, "lbConsultaAmb")->isVisibleTo(record));   // the consultation exists

    reply("THospital.getFormActoQx", Reply().table("result", {"bplFile:S40", "ClassForm:S60", "ProductoId:I"}, {}));
    acto->OnClick();
    EXPECT_EQ(messages.texts().last(), QStringLiteral("No es posible diligenciar el Acto Quirúrgico. No se ha definido un "
                                                      "servicio para registrar el Acto Quirúrgico"));
    picklists::installDouble(QStringLiteral("TfrmPatientAdmissionActQ"), FormRegistry::EventForm);
    picklists::stayOpen(QStringLiteral("TfrmPatientAdmissionActQ"));
    reply("THospital.getFormActoQx", Reply().table("result", {"bplFile:S40", "ClassForm:S60", "ProductoId:I"},
                                                   {{"PATIENTADMISSION.BPL", "TfrmPatientAdmissionActQ", 88}}));
    reply("THospital.getNovedadDetalleIn", Reply().table("result", {"NovedadId:I"}, {{7}}));
    acto->OnClick();
    fd::processEvents();
    EXPECT_EQ(lastParams("THospital.getNovedadDetalleIn"), (QStringList{"IngresoId=1520", "NovedadId=2"}));
    const auto* opened = request(QStringLiteral("TfrmPatientAdmissionActQ"));
    ASSERT_NE(opened, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(opened->params,
              (QStringList{"IngresoId=1520", "Operacion=1", "NovedadId=7", "NovedadIn=2", "ProductoId=88"}));
    if (opened->form)
        opened->form->Close(mrCancel);
    fd::processEvents();

    // Replies without the act's record, then without its form, take nothing from the click before.
    reply("THospital.getNovedadDetalleIn", Reply().value("Total", 0));
    acto->OnClick();
    fd::processEvents();
    ASSERT_FALSE(shell->requests().isEmpty());
    EXPECT_EQ(shell->requests().last().params,
              (QStringList{"IngresoId=1520", "Operacion=0", "NovedadId=0", "NovedadIn=2", "ProductoId=88"}));
    if (shell->requests().last().form)
        shell->requests().last().form->Close(mrCancel);
    fd::processEvents();
    const int openings = int(shell->requests().size());
    reply("THospital.getFormActoQx", Reply().value("Total", 0));
    acto->OnClick();
    fd::processEvents();
    EXPECT_EQ(messages.texts().last(), QStringLiteral("No es posible diligenciar el Acto Quirúrgico. No se ha definido un "
                                                      "servicio para registrar el Acto Quirúrgico"));
    EXPECT_EQ(int(shell->requests().size()), openings);
}

TEST_F(AdmissionLinks, TheMedicalOrdersPrintWithTheirDatasetsInOrder)
{
    reply("THospitalInf.getOrdenesIngrImpr",
          Reply()
              .table("result", {"NovedadId:I", "NombreProd:S80"}, {{40, "ACETAMINOFEN"}})
              .table("Empresa", {"EmpresaId:I", "NombreEmp:S80"}, {{1, "CLINICA SAN RAFAEL"}}));
    TfrmBase* record = openView();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(run(record, QStringLiteral("acPrelimOrdn")));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospitalInf.getOrdenesIngrImpr"), QStringList{"IngresoId=1520"});
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries[0].kind, report::RecordingReportUi::Kind::Preview);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONORDS"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Ingreso", "Empresa", "Detalle"}));
    // The lines on screen are not the rows printed.
    EXPECT_EQ(dataset(record, "tbDetalle")->RecordCount(), 3);

    permisos(QStringLiteral("RUN=S,MED=S"));
    clock.advanceSecs(120);
    TfrmBase* sinPermisos = openView();
    ASSERT_NE(sinPermisos, nullptr);
    for (const char* off : {"acOrdenes", "acPrelimOrdn", "acMaterial", "acPrelimMat", "acDisenoOrdn", "acDisenoEvol"})
        EXPECT_FALSE(action(sinPermisos, QString::fromLatin1(off))->isEnabled()) << off;
    EXPECT_TRUE(action(sinPermisos, QStringLiteral("acPrelimEvol"))->isEnabled());
}

// A print answered without its rows prints none of the print before: the evolutions read
// for one print are not printed as the orders, nor a laboratory send as its results.
TEST_F(AdmissionLinks, APrintAnsweredWithoutRowsPrintsNoneOfThePrintBefore)
{
    const Reply empresa = Reply().table("Empresa", {"EmpresaId:I", "NombreEmp:S80"}, {{1, "CLINICA SAN RAFAEL"}});
    reply("THospitalInf.getEvolucionesIngrImpr",
          Reply(empresa).table("result", {"NovedadId:I", "NombreProd:S80"}, {{40, "EVOLUCION DIA 1"}}));
    reply("THospitalInf.getOrdenesIngrImpr", empresa);
    reply("THospital.GuardarSolicitudLabIngreso", Reply().table("result", {"NovedadId:I"}, {{90}}));
    reply("THospitalInf.getLaboratorioImpr", empresa);
    TfrmBase* record = openView();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(run(record, QStringLiteral("acPrelimEvol")));
    ASSERT_EQ(dataset(record, "tbAtencion")->RecordCount(), 1);
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(record, QStringLiteral("acEnviarLab")));
    ASSERT_TRUE(dataset(record, "tbNovedad")->Active());
    struct Case {
        const char* action;
        const char* rows;
        const char* method;
    } cases[] = {{"acPrelimOrdn", "tbAtencion", "THospitalInf.getOrdenesIngrImpr"},
                 {"acPrelimLab", "tbNovedad", "THospitalInf.getLaboratorioImpr"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        run(record, QString::fromLatin1(c.action));
        EXPECT_EQ(lastParams(QString::fromLatin1(c.method)), QStringList{"IngresoId=1520"});
        TClientDataSet* rows = dataset(record, c.rows);
        EXPECT_TRUE(!rows->Active() || rows->IsEmpty());
    }
}

TEST_F(AdmissionLinks, TheLaboratoryIsNotifiedOnlyWhenConfirmed)
{
    reply("THospital.GuardarSolicitudLabIngreso", Reply().table("result", {"NovedadId:I"}, {{90}}));
    TfrmBase* record = openView();
    ASSERT_NE(record, nullptr);
    messages.answerDialog(mrNo);
    ASSERT_TRUE(run(record, QStringLiteral("acEnviarLab")));
    EXPECT_EQ(messages.texts().last(),
              QStringLiteral("Confirma que desea enviar los examenes para ser procesados por el laboratorio "));
    EXPECT_TRUE(calls("THospital.GuardarSolicitudLabIngreso").isEmpty());
    messages.answerDialog(mrYes);
    ASSERT_TRUE(run(record, QStringLiteral("acEnviarLab")));
    EXPECT_EQ(lastParams("THospital.GuardarSolicitudLabIngreso"), QStringList{"IngresoId=1520"});
}

TEST_F(AdmissionLinks, TreatmentsArePickedWithEnterAndEscPicksNone)
{
    reply("THospital.getTratamientosActivos",
          Reply().table("result", {"TratamId:I", "TipoTrtId:S2", "FechaIni:D", "FechaFin:D", "NombreUsr:S80", "Estado:S2"},
                        {{7, "1", dateTime(2024, 2, 1), dateTime(2024, 5, 1), "DR. ODONTO", "AC"}}));
    const struct {
        Qt::Key key;
        QStringList results;
    } cases[] = {{Qt::Key_Return, {"TratamId=7"}}, {Qt::Key_Escape, {}}};
    for (const auto& c : cases) {
        bool finished = false;
        QStringList results;
        pickList(
            QStringLiteral("TfrmPatientAdmissionTrat"), {"HistoriaId=12"},
            [&](TfrmBase& list) { fd::pressKey(at(&list, "tvTratamiento"), c.key); }, finished, results);
        EXPECT_EQ(results, c.results) << c.key;
    }
    EXPECT_EQ(lastParams("THospital.getTratamientosActivos"), QStringList{"HistoriaId=12"});

    // The record's action needs a patient.
    reply("THospital.getIngresoParam", ingresoParam({}, dateTime(2024, 3, 1, 9, 0)));
    TfrmBase* nuevo = openRecord({"Operacion=0", "IngresoId=0"});
    ASSERT_NE(nuevo, nullptr);
    EXPECT_FALSE(action(nuevo, QStringLiteral("acTratamiento"))->isEnabled());
}

} // namespace
} // namespace padm
