// "Imprimir Historia": one admission's clinical record opened from the admission list,
// the user's kept choices, the forms of the admission to choose from, the record's pieces
// asked of the server in their order and laid out into one document that is printed,
// previewed or mailed, the pieces that fail told and skipped, and the document mode that
// writes one private PDF per invoice (with its QR text) under Exportar/Facturas.
#include "health/patientadmission/tests/PatientAdmissionFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/SmallEditors.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>

namespace padm {
namespace {

const QString kImpV = QStringLiteral("TfrmPatientAdmissionImpV");
const QStringList kImpVFlags = {"cbConsulta", "cbEvolucion", "cbPlanManejo", "cbNotasEnf", "cbNotasHisCli"};
const QStringList kImpVEventCols = {"FormId:I", "ClassForm", "NovedadId:I", "NombreCorto", "NombreProd", "NombreFrm"};
const QStringList kImpVNotaCols = {"NotaId:I", "FechaNota:D", "Nota:M", "NombreUsr"};
using formdriver::Reply;

// The admission's recorded events, as getHistoriaClinica lists them.
QByteArray impvEventos(const QList<QVariantList>& rows) { return Reply().table("result", kImpVEventCols, rows); }

const QList<QVariantList> kImpVEventos = {
    {5, "TfrmPatientAdmissionEvol", 502, "EVOLUCION", "", "Evolución Médica"},
    {1, "TfrmPatientAdmissionCons", 501, "  CONSULTA ", "", "Consulta Médica"},
    {30, "TfrmPatientAdmissionTrig", 503, "", " TRIAGE ", "Triage"},
    {1, "TfrmPatientAdmissionCons", 504, "CONSULTA", "", ""},
    {40, "TfrmOtraForma", 505, "", "", "Otra Forma"},
};

class RecordPrint : public PatientAdmissionFixture {
protected:
    void SetUp() override
    {
        PatientAdmissionFixture::SetUp();
        sessionRow(QStringLiteral("EmpresaId"), 1);
        permisos(QStringLiteral("RUN=S"));
        report::ReportUi::setInstance(&ui);
        DesktopService::setInstance(&desktop);
        // The replies carry every field the shipped designs read.
        for (const char* code : {"PATIENTADMISSIONCONS", "PATIENTADMISSIONEVOL", "PATIENTADMISSIONORDN",
                                 "PATIENTADMISSIONNOTE", "PATIENTADMISSIONNOTM"}) {
            const QString path = shipDesign(QStringLiteral("PatientAdmission"), QString::fromLatin1(code));
            ASSERT_FALSE(path.isEmpty()) << code;
            QFile design(path);
            ASSERT_TRUE(design.open(QIODevice::ReadOnly)) << s(path);
            static const QRegularExpression field(QStringLiteral("\\[(\\w+)\\.\"(\\w+)\"\\]"));
            for (const QRegularExpressionMatch& m : field.globalMatch(QString::fromUtf8(design.readAll())))
                if (!designFields[m.captured(1)].contains(m.captured(2)))
                    designFields[m.captured(1)] << m.captured(2);
        }
        reply("THospital.getHistoriaClinica", impvEventos(kImpVEventos));
        reply("THospital.getNovedadImpr", Reply().table("Empresa", {"NombreEmp", "NumeroNit"}, {{"CLINICA SAN RAFAEL", "900123"}}));
        Reply notas;
        reply("THospital.getNotasIngreso",
              withDesign(withDesign(notas, "result", "Notas", kImpVNotaCols,
                                    {1, dateTime(2024, 3, 1, 9), "PACIENTE ESTABLE", "ENFERMERA"}),
                         "Ingreso", "Ingreso", kIngresoCols, {1521, 21, "BETO RUIZ", "M"}));
        for (const char* m : {"getParamsFormConsulta", "getNovedadDataConsulta", "getNovedadConsultaImpr",
                              "getParamsFormSalida", "getPlanManejoParams"})
            reply(QStringLiteral("THospital.") + QString::fromLatin1(m), registro(true));
        reply("THospital.getNovedadDataOrden", registro(false));
        reply("THospital.getHistoriaClinicaPlanes",
              Reply().table("result", {"NovedadId:I", "FechaAtn:D"}, {{601, dateTime(2024, 3, 1, 8)}}));
        StandInReply layout = StandInReply::object(R"({"files":1,"result":"ok"})");
        QByteArray columns = "Motivo,1,250\n";
        for (const QString& f : designFields.value(QStringLiteral("Atencion")))
            columns += f.toUtf8() + ",1,250\n";
        layout.files[QStringLiteral("file")] = columns;
        server.on(QStringLiteral("TConsole.getFormatoFile"), layout);
        StandInReply enviado = StandInReply::object(QByteArray("{}"));
        enviado.askUploads = QStringList{QStringLiteral("Archivo1")};
        server.on(QStringLiteral("TConsole.NotificarXCorreo"), enviado);
    }
    void TearDown() override
    {
        DesktopService::setInstance(nullptr);
        report::ReportUi::setInstance(nullptr);
        PatientAdmissionFixture::TearDown();
    }
    // The member's table with the columns given and every other column the designs read of
    // that dataset (text), but those the form adds to its rows itself.
    Reply& withDesign(Reply& AReply, const char* AMember, const char* ADataSet, QStringList AColumns, QVariantList ARow,
                      const QStringList& AAdded = {}) const
    {
        QStringList names;
        for (const QString& c : AColumns)
            names << c.section(QLatin1Char(':'), 0, 0);
        for (const QString& f : designFields.value(QString::fromLatin1(ADataSet)))
            if (!names.contains(f) && !AAdded.contains(f)) {
                AColumns << f;
                ARow << f.toUpper();
            }
        return AReply.table(QString::fromLatin1(AMember), AColumns, {ARow});
    }
    // One reply for every call of a record's printer; the plan's lines get their computed
    // columns from the form.
    QByteArray registro(bool AConDetalleCalc) const
    {
        // The admission's age and sex as text, and a plan line's text, are the form's.
        const QStringList ingresoAdded{"Edad", "SexoCalc"};
        const QStringList planAdded = AConDetalleCalc ? QStringList() : QStringList{"NombreCalc"};
        const QStringList cat{"Codigo:S8", "Nombre", "Indicador:S2", "Resultado:M"};
        Reply r;
        r.table("result", {"NombreVar", "ValorStr:M", "ValorNum:F"}, {{"Motivo", "DOLOR", 0}})
            .table("Consulta", {"DiagnostSal", "NombreDiag"}, {{"R10", "DOLOR ABDOMINAL"}})
            .table("Contrato", {"ContratoId:I"}, {{3}})
            .table("Zonas", cat, {{"01", "CABEZA", "SI", ""}});
        withDesign(r, "Ingreso", "Ingreso", kIngresoCols, {1521, 21, "BETO RUIZ", "M"}, ingresoAdded);
        withDesign(r, "Novedad", "Novedad", {"NovedadId:I", "FechaAtn:D", "TipoOrden:S1"}, {501, dateTime(2024, 3, 1, 8), "P"});
        withDesign(r, "Detalle", "Detalle", {"ItemId:I", "NombreProd", "GrupoSerId:I", "EspecialId:I", "NivelComp:I"},
                   {1, "HEMOGRAMA", 1, 1, 1}, planAdded);
        for (const char* c : {"Sistema", "Fisico"})
            withDesign(r, c, c, cat, {"01", "CABEZA", "SI", ""});
        return r;
    }
    TfrmBase* openImpV(int AIngreso = 1521) { return open(kImpV, {QStringLiteral("IngresoId=") + QString::number(AIngreso)}); }
    static void check(TfrmBase* f, const QStringList& AFlags)
    {
        for (const QString& flag : kImpVFlags)
            find<QCheckBox>(f, flag)->setChecked(AFlags.contains(flag));
    }
    // The calls made since `from`, as "Method" or "Class.Method" off THospital, with the
    // parameters named in `show`.
    QStringList calledSince(qsizetype from, const QStringList& show = {}) const
    {
        QStringList out;
        const QList<StandInRequest> all = server.requests();
        for (qsizetype i = from; i < all.size(); ++i) {
            const StandInRequest& r = all[i];
            if (r.mth == QLatin1String("getPermisosPrg"))
                continue;
            QString line = r.cls == QLatin1String("THospital") ? r.mth : r.cls + QLatin1Char('.') + r.mth;
            QStringList shown;
            for (const QString& p : show)
                if (r.hasParam(p))
                    shown << p + QLatin1Char('=') + r.param(p);
            if (!shown.isEmpty())
                line += QLatin1Char('(') + shown.join(QLatin1Char(',')) + QLatin1Char(')');
            out << line;
        }
        return out;
    }

    report::RecordingReportUi ui;
    RecordingDesktopService desktop;
    QMap<QString, QStringList> designFields;   // by dataset, the fields the shipped designs read
    const QStringList kIngresoCols = {"IngresoId:I", "HistoriaId:I", "NombreBen", "SexoMF:S1"};
};

TEST_F(RecordPrint, TheListOpensTheRecordOfItsAdmissionInItsTab)
{
    reply("THospital.getIngresos",
          ingresos({{{"IngresoId", 1521}, {"HistoriaId", 21}, {"NombreBen", "BETO RUIZ"}, {"Estado", "AC"},
                     {"TipoSerId", "U"}, {"TipoSerOt", "U"}, {"TipoAtenId", "C"}, {"HoraEnt", dateTime(2024, 2, 28, 9, 15)}}}));
    TfrmBase* list = open(QStringLiteral("TfrmPatientAdmissionView"));
    ASSERT_NE(list, nullptr) << s(messages.texts().join('\n'));
    ASSERT_TRUE(run(list, QStringLiteral("acImprimirHistoria")));
    fd::processEvents();
    const auto* r = request(kImpV);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->params, QStringList{"IngresoId=1521"});
    EXPECT_EQ(r->kind, fd::TestShell::Request::Opened);
    ASSERT_NE(r->form, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(r->form->Caption(), QStringLiteral("Imprimir Historia"));
    ASSERT_EQ(calls("THospital.getHistoriaClinica").size(), 1);
    EXPECT_TRUE(calls("THospital.getHistoriaClinica").last().param(QStringLiteral("Params")).contains(QStringLiteral("1521")));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

TEST_F(RecordPrint, OpeningTakesTheUsersChoicesAndListsThePrintableForms)
{
    const struct {
        const char* name;
        QList<std::pair<const char*, const char*>> stored;   // control, value kept before
        QStringList checked;
        QDate desde, hasta;
    } cases[] = {
        {"first opening", {}, {}, QDate(2024, 3, 1), QDate(2024, 3, 1)},
        {"kept choices",
         {{"cbPlanManejo", "S"}, {"cbNotasEnf", "S"}, {"cbConsulta", "N"}, {"edFechaIni", "15/02/2024"}, {"edFechaFin", "31/02/2024"}},
         {"cbPlanManejo", "cbNotasEnf"},
         QDate(2024, 2, 15),
         QDate(2024, 3, 1)},   // a date that cannot be read is today
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [control, value] : c.stored)
            SaveToRegister(QString::fromLatin1(control),
                           QString::fromLatin1(control).startsWith(QLatin1String("ed")) ? QStringLiteral("Text")
                                                                                        : QStringLiteral("Checked"),
                           QString::fromLatin1(value));
        TfrmBase* f = openImpV();
        ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
        for (const QString& flag : kImpVFlags)
            EXPECT_EQ(find<QCheckBox>(f, flag)->isChecked(), c.checked.contains(flag)) << s(flag);
        EXPECT_EQ(find<DateEdit>(f, QStringLiteral("edFechaIni"))->Date().date(), c.desde);
        EXPECT_EQ(find<DateEdit>(f, QStringLiteral("edFechaFin"))->Date().date(), c.hasta);
    }

    // One item per form in FormId order, named by its short name, its product or the
    // form's name; only the forms this print renders can be chosen.
    TfrmBase* f = openImpV();
    auto* formas = find<CheckComboBox>(f, QStringLiteral("cbFormulario"));
    const struct {
        qint64 formId;
        const char* nombre;
        bool enabled;
    } items[] = {{1, "CONSULTA", true}, {5, "EVOLUCION", true}, {30, "TRIAGE", false}, {40, "Otra Forma", false}};
    ASSERT_EQ(formas->ItemCount(), int(std::size(items)));
    for (int i = 0; i < formas->ItemCount(); ++i) {
        SCOPED_TRACE(items[i].nombre);
        EXPECT_EQ(formas->ItemTag(i), items[i].formId);
        EXPECT_EQ(formas->itemText(i), QString::fromUtf8(items[i].nombre));
        EXPECT_EQ(formas->ItemEnabled(i), items[i].enabled);
    }
    EXPECT_EQ(formas->displayValue().toString(), QStringLiteral("Todos las Consultas"));
    auto* boton = find<QToolButton>(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(boton->text(), QStringLiteral("Imprimir"));
    ASSERT_NE(boton->menu(), nullptr);
    QStringList menu;
    for (QAction* a : boton->menu()->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{"Imprimir Informe", "Enviar por Correo", "Presentación Preliminar"}));
}

TEST_F(RecordPrint, EveryChosenPieceIsAskedForInOrderAndMadeOneDocument)
{
    const struct {
        const char* action;
        report::RecordingReportUi::Kind kind;
    } cases[] = {
        {"acImprimir", report::RecordingReportUi::Kind::Print},
        {"acImprimirDoc", report::RecordingReportUi::Kind::Print},
        {"acPreliminar", report::RecordingReportUi::Kind::Preview},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        ui.entries.clear();
        TfrmBase* f = openImpV();
        check(f, {"cbConsulta", "cbPlanManejo", "cbNotasEnf", "cbNotasHisCli"});
        const qsizetype from = server.requests().size();
        ASSERT_TRUE(run(f, QString::fromLatin1(c.action)));
        // The events in the server's order; the triage has no printer but its plans print.
        const QStringList plan = {"getHistoriaClinicaPlanes(NovedadId=%1)", "getPlanManejoParams(NovedadId=601)",
                                  "getNovedadDataOrden(NovedadId=601)", "TConsole.getFormatoFile"};
        const auto planes = [&plan](int ANovedad) {
            QStringList out = plan;
            out[0] = out[0].arg(ANovedad);
            return out;
        };
        QStringList expected{"getNovedadImpr", "getNotasIngreso(TipoNovId=19,FechaIni=45353,FechaFin=45353)",
                             "getHistoriaClinica"};
        expected << "getParamsFormSalida(NovedadId=502)" << "getNovedadDataConsulta(NovedadId=502)"
                 << "TConsole.getFormatoFile" << planes(502);
        expected << "getParamsFormConsulta(NovedadId=501)" << "getNovedadDataConsulta(NovedadId=501)"
                 << "getNovedadConsultaImpr(NovedadId=501)" << "TConsole.getFormatoFile" << planes(501);
        expected << planes(503);
        expected << "getParamsFormConsulta(NovedadId=504)" << "getNovedadDataConsulta(NovedadId=504)"
                 << "getNovedadConsultaImpr(NovedadId=504)" << "TConsole.getFormatoFile" << planes(504);
        expected << planes(505);
        expected << "getNotasIngreso(TipoNovId=7,FechaIni=1709251200,FechaFin=1709251200)"
                 << "getNotasIngreso(TipoNovId=19,FechaIni=1709251200,FechaFin=1709251200)";
        EXPECT_EQ(calledSince(from, {"NovedadId", "TipoNovId", "FechaIni", "FechaFin"}), expected);
        ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
        EXPECT_EQ(ui.entries[0].kind, c.kind);
        // The clinical-history notes close the document, on their shipped design.
        EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONNOTM"));
        EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Empresa", "Ingreso", "Notas"}));
        EXPECT_GE(ui.entries[0].pages, 9);   // three records, four plans and two notes
        EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
        EXPECT_EQ(ReadFromRegister(QStringLiteral("cbPlanManejo"), QStringLiteral("Checked")), QStringLiteral("S"));
        EXPECT_EQ(ReadFromRegister(QStringLiteral("cbEvolucion"), QStringLiteral("Checked")), QStringLiteral("N"));
        EXPECT_EQ(ReadFromRegister(QStringLiteral("edFechaIni"), QStringLiteral("Text")), QStringLiteral("01/03/2024"));
        // The dialog stays for another run.
        EXPECT_TRUE(f->isVisible());
    }
}

TEST_F(RecordPrint, OnlyTheChosenFormsPrintAndNothingPrintsBlank)
{
    TfrmBase* f = openImpV();
    check(f, {});
    find<CheckComboBox>(f, QStringLiteral("cbFormulario"))->setChecked(1, true);   // the evolution
    const qsizetype from = server.requests().size();
    ASSERT_TRUE(run(f, QStringLiteral("acPreliminar")));
    EXPECT_EQ(calledSince(from, {"NovedadId"}),
              (QStringList{"getNovedadImpr", "getNotasIngreso", "getHistoriaClinica", "getParamsFormSalida(NovedadId=502)",
                           "getNovedadDataConsulta(NovedadId=502)", "TConsole.getFormatoFile"}));
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONEVOL"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Empresa", "Ingreso", "Novedad", "Atencion"}));

    // An admission with nothing to lay out is neither printed blank nor mailed.
    reply("THospital.getHistoriaClinica", impvEventos({}));
    TfrmBase* vacio = openImpV();
    check(vacio, {});
    for (const char* action : {"acImprimir", "acEnviar"}) {
        SCOPED_TRACE(action);
        ui.entries.clear();
        EXPECT_EQ(shownBy(vacio, QString::fromLatin1(action)),
                  QStringList{"No hay información de la historia clínica del ingreso para imprimir."});
        EXPECT_TRUE(ui.entries.empty());
    }
    EXPECT_TRUE(calls("TConsole.NotificarXCorreo").isEmpty());
}

TEST_F(RecordPrint, APieceThatFailsIsToldAndTheRestStillPrints)
{
    server.on(QStringLiteral("THospital.getParamsFormSalida"), StandInReply::exception(QStringLiteral("Evolución anulada")));
    server.on(QStringLiteral("THospital.getPlanManejoParams"), StandInReply::exception(QStringLiteral("Plan sin datos")));
    reply("THospital.getHistoriaClinica", impvEventos({kImpVEventos[0], kImpVEventos[1]}));
    TfrmBase* f = openImpV();
    check(f, {"cbPlanManejo"});
    const QStringList shown = shownBy(f, QStringLiteral("acImprimir"));
    const QString plan =
        QStringLiteral("No es posible generar el informe para el plan de manejo de 01/03/2024 08:00. Server Error: Plan sin datos");
    // The evolution's own plans go with it; the consultation's plan is told on its own.
    EXPECT_EQ(shown,
              (QStringList{"No es posible generar el informe para tfrmpatientadmissionevol. Server Error: Evolución anulada",
                           plan}));
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONCONS"));
    EXPECT_EQ(ui.entries[0].dataSets,
              (QStringList{"Empresa", "Detalle", "Ingreso", "Novedad", "Atencion", "Sistema", "Fisico", "Notas"}));

    // A failure outside the pieces ends the run with the server's text; the choices stay.
    ui.entries.clear();
    server.on(QStringLiteral("THospital.getNovedadImpr"), StandInReply::exception(QStringLiteral("Sin conexión a la base")));
    const QStringList failed = shownBy(f, QStringLiteral("acImprimir"));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed[0].contains(QStringLiteral("Sin conexión a la base"))) << s(failed[0]);
    EXPECT_TRUE(ui.entries.empty());
    EXPECT_TRUE(find<QCheckBox>(f, QStringLiteral("cbPlanManejo"))->isChecked());
    EXPECT_TRUE(f->isVisible());
}

TEST_F(RecordPrint, MailingSendsTheRecordAsOnePdfToThePatientsHistory)
{
    reply("THospital.getHistoriaClinica", impvEventos({kImpVEventos[1]}));
    TfrmBase* f = openImpV();
    check(f, {"cbNotasEnf"});
    ASSERT_TRUE(run(f, QStringLiteral("acEnviar")));
    EXPECT_TRUE(ui.entries.empty());   // nothing printed or previewed
    ASSERT_EQ(calls("TConsole.NotificarXCorreo").size(), 1) << s(messages.texts().join('\n'));
    const StandInRequest mail = calls("TConsole.NotificarXCorreo").last();
    const struct {
        const char* name;
        const char* value;
    } params[] = {{"HistoriaId", "21"}, {"Archivos", "1"}, {"Plantilla", "HIS_CLINICA"},
                  {"ProcesoId", "7"},   {"Asunto", "Historia Clinica"}};
    for (const auto& p : params)
        EXPECT_EQ(mail.param(QString::fromLatin1(p.name)), QString::fromLatin1(p.value)) << p.name;
    EXPECT_TRUE(mail.param(QStringLiteral("Documento")).contains(QStringLiteral("BETO RUIZ")));
    ASSERT_EQ(mail.uploads.size(), 1);
    EXPECT_EQ(mail.uploads[0].first, QStringLiteral("Archivo1"));
    EXPECT_TRUE(mail.uploads[0].second.startsWith("%PDF"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

class InvoiceFiles : public RecordPrint {
protected:
    void SetUp() override
    {
        RecordPrint::SetUp();
        documentos.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
        documentos.FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
        documentos.FieldDefs().Add(QStringLiteral("IngresoId"), ftInteger);
        documentos.CreateDataSet();
        reply("THospital.getHistoriaClinica", impvEventos({kImpVEventos[1]}));
    }
    void documento(const QString& ATipo, int ANumero, int AIngreso)
    {
        documentos.Append();
        documentos.FieldByName(QStringLiteral("TipoDocId"))->SetAsString(ATipo);
        documentos.FieldByName(QStringLiteral("Documento"))->SetAsInteger(ANumero);
        documentos.FieldByName(QStringLiteral("IngresoId"))->SetAsInteger(AIngreso);
        documentos.Post();
    }
    static QByteArray factura(const QString& ATipo, int ANumero)
    {
        return Reply()
            .table("result",
                   {"TipoDocId:S4", "Documento:I", "FechaFirma:D", "FechaDoc:D", "NumeroNit:S20", "SubTotalMon:C",
                    "TotalIvaMon:C", "TotalFacMon:C", "CUFE:S100", "FechaNac:D", "SexoMF:S1", "DiscFisica:S1",
                    "DiscSensor:S1", "DiscIntelect:S1", "DiscPsiquica:S1"},
                   {{ATipo, ANumero, dateTime(2024, 3, 1, 14, 7, 9), dateTime(2024, 3, 1), "1098765", 45000, 0, 45000,
                     "cufe" + QString::number(ANumero), dateTime(1980, 5, 2), "M", "N", "S", "N", "N"}})
            .table("Empresa", {"NombreEmp", "NumeroNit"}, {{"CLINICA SAN RAFAEL", "900123"}})
            .table("Detalle", {"ItemId:I", "NombreProd"}, {{1, "CONSULTA DE URGENCIAS"}})
            .table("FacturasM", {"Documento:I"}, {})
            .table("DetalleQx", {"ItemId:I", "DetalleId:I"}, {{2, 1}, {1, 1}})
            .table("Liquida", {"ValorTOT:C"}, {{45000}});
    }
    TfrmBase* openDocuments()
    {
        StringList lines;
        lines.addObject(QStringLiteral("Documentos"), &documentos);
        TfrmBase* f = shell->openForm(QString::fromLatin1(kLibrary), kImpV, false, &lines, {});
        fd::processEvents();
        return f;
    }
    QString folder() const { return QDir(ProgramFolder::path()).filePath(QStringLiteral("Exportar/Facturas")); }
    QStringList files() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }

    TClientDataSet documentos;
};

TEST_F(InvoiceFiles, EachInvoiceIsSavedWithItsRecordInAPrivateFile)
{
    documento(QStringLiteral("FV"), 7, 1521);
    documento(QStringLiteral("FV"), 8, 0);   // no admission: the invoice alone
    reply("THospital.getFacturaVentaImprQx", factura(QStringLiteral("FV"), 7));
    TfrmBase* f = openDocuments();
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    auto* boton = find<QToolButton>(f, QStringLiteral("btAceptar"));
    EXPECT_EQ(boton->text(), QStringLiteral("Generar"));
    EXPECT_EQ(boton->menu(), nullptr);
    EXPECT_FALSE(find<DateEdit>(f, QStringLiteral("edFechaIni"))->Date().isValid());
    EXPECT_FALSE(find<DateEdit>(f, QStringLiteral("edFechaFin"))->Date().isValid());
    check(f, {"cbConsulta"});

    const qsizetype from = server.requests().size();
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    EXPECT_EQ(calledSince(from, {"TipoDocId", "Documento", "NovedadId"}),
              (QStringList{"getFacturaVentaImprQx(TipoDocId=FV,Documento=7)", "getNovedadImpr", "getNotasIngreso",
                           "getHistoriaClinica", "getParamsFormConsulta(NovedadId=501)",
                           "getNovedadDataConsulta(NovedadId=501)", "getNovedadConsultaImpr(NovedadId=501)",
                           "TConsole.getFormatoFile", "getFacturaVentaImprQx(TipoDocId=FV,Documento=8)"}));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(files(), (QStringList{"FV7.pdf", "FV8.pdf"}));
    EXPECT_EQ(QFileInfo(folder()).permissions() & 0x0077, QFileDevice::Permissions());
    for (const QString& file : files()) {
        SCOPED_TRACE(s(file));
        const QFileInfo info(QDir(folder()).filePath(file));
        EXPECT_EQ(info.permissions() & 0x0077, QFileDevice::Permissions());
        EXPECT_GT(info.size(), 0);
    }
    EXPECT_EQ(desktop.folders, QStringList{folder()});
    EXPECT_TRUE(ui.entries.empty());   // written, never printed

    // The invoice row the design read: its QR text and the patient's computed fields.
    auto* tbFactura = f->findChild<TClientDataSet*>(QStringLiteral("tbFactura"));
    ASSERT_NE(tbFactura, nullptr);
    EXPECT_TRUE(tbFactura->FieldByName(QStringLiteral("CufeStr"))->AsString().startsWith(QStringLiteral("NumFac:FV7\r\n")));
    EXPECT_EQ(tbFactura->FieldByName(QStringLiteral("Edad"))->AsString(), QStringLiteral("43 Años 9 Meses 28 Dias"));
    EXPECT_EQ(tbFactura->FieldByName(QStringLiteral("SexoCalc"))->AsString(), QStringLiteral("Masculino"));
    EXPECT_EQ(tbFactura->FieldByName(QStringLiteral("DiscapacidadCalc"))->AsString(), QStringLiteral(" Sensorial"));

    // Generating again rewrites the same files.
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    EXPECT_EQ(files(), (QStringList{"FV7.pdf", "FV8.pdf"}));
}

TEST_F(InvoiceFiles, AnInvoiceThatFailsEndsTheRunAndKeepsTheFilesBeforeIt)
{
    documento(QStringLiteral("FV"), 7, 0);
    documento(QStringLiteral("FV"), 9, 0);
    server.on(QStringLiteral("THospital.getFacturaVentaImprQx"), {{QStringLiteral("Documento"), QStringLiteral("7")}},
              StandInReply::object(factura(QStringLiteral("FV"), 7)));
    server.on(QStringLiteral("THospital.getFacturaVentaImprQx"), {{QStringLiteral("Documento"), QStringLiteral("9")}},
              StandInReply::exception(QStringLiteral("La factura FV-9 no existe")));
    TfrmBase* f = openDocuments();
    ASSERT_NE(f, nullptr) << s(messages.texts().join('\n'));
    ASSERT_TRUE(run(f, QStringLiteral("acImprimir")));
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].contains(QStringLiteral("La factura FV-9 no existe"))) << s(messages.texts()[0]);
    EXPECT_EQ(files(), QStringList{"FV7.pdf"});
    EXPECT_TRUE(desktop.folders.isEmpty());
    EXPECT_TRUE(find<QProgressBar>(f, QStringLiteral("pgProgreso"))->isHidden());
}

} // namespace
} // namespace padm
