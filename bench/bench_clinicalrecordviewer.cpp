// The clinical-history export through the real module and the wire against the stand-in
// on loopback, its replies at once:
//  - "Imprimir Historia Clínica" run over 100 attentions of 8 recorded events each (a
//    consultation, two evolutions, an interconsultation, a chronic-disease control, a
//    procedure, a cardiovascular risk and a nutrition consultation), one PDF file per
//    attention in the user's Descargas/Historia: the run's time, and in a run of its own
//    the resident memory after the first file and after the last (pages are emptied per
//    file, so memory should not grow with the files). The stand-in keeps no requests
//    meanwhile: kept, they would grow the process by about 25 KB an attention;
//  - one consultation printer of the export's table: its calls, its catalogues filled and
//    merged, its stored layout laid out, its datasets bound and its pages prepared;
//  - the AIEPI report's load of 20,000 attentions through the wire, each row classified
//    as it arrives (sex, age band, group, regime, illness group, service, kind).
#include "bench/support/ModuleBenchSession.h"

#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/reports/ReportLauncherForm.h"
#include "framework/reportprinting/dmPrintUnt.h"
#include "health/formengine/PrintBuilders.h"
#include "health/clinicalrecordviewer/dmClinicalRecordViewerUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/system/DesktopService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/ReplyTables.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using formdriver::Reply;

constexpr int kAttentions = 100;
constexpr int kFields = 40;   // name/value rows of a record and lines of its stored layout

const char* const kEvents[] = {"TfrmPatientAdmissionCons",    "TfrmPatientAdmissionEvol",   "TfrmPatientSafetyFormsSoap",
                               "TfrmPatientAdmissionICns",    "TfrmMorbidityFormsCron",     "TfrmClinicalRecordFormsProc",
                               "TfrmPatientSafetyFormsCard",  "TfrmClinicalRecordFormsNutr"};

// The resident memory of this process, in kB.
double residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// One reply for every call a printer makes: each member it reads, with rows.
QByteArray registro()
{
    QList<QVariantList> datos;
    for (int i = 0; i < kFields; ++i)
        datos << QVariantList{QStringLiteral("Campo%1").arg(i, 2, 10, QLatin1Char('0')),
                              QStringLiteral("VALOR REGISTRADO DEL CAMPO %1 EN LA ATENCION").arg(i), double(i)};
    const QStringList cat{"Codigo:S8", "Nombre", "Indicador:S2", "Resultado:M"};
    QList<QVariantList> catRows;
    for (int i = 1; i <= 12; ++i)
        catRows << QVariantList{QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("ZONA %1").arg(i), "SI",
                                i % 3 ? QString() : QStringLiteral("HALLAZGO EN ZONA %1").arg(i)};
    QList<QVariantList> detalle;
    for (int i = 1; i <= 6; ++i)
        detalle << QVariantList{i, QStringLiteral("PROCEDIMIENTO ORDENADO %1").arg(i)};
    Reply r;
    r.table("result", {"NombreVar", "ValorStr:M", "ValorNum:F"}, datos)
        .table("Ingreso", {"IngresoId:I", "NombreBen", "TipoDoc:S2", "NumeroNit:S20", "SexoMF:S1", "FechaNac:D"},
               {{1520, "ANA MARIA PEREZ GOMEZ", "CC", "123456", "F", QDateTime(QDate(1980, 5, 4), QTime(0, 0))}})
        .table("Novedad", {"NovedadId:I", "FechaAtn:D", "NombreProd", "NombreRsp"},
               {{77, QDateTime(QDate(2024, 3, 1), QTime(8, 0)), "CONSULTA DE MEDICINA GENERAL", "JUAN CARLOS RUIZ"}})
        .table("Detalle", {"ItemId:I", "NombreProd"}, detalle)
        .table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}})
        .table("Procedimiento", {"ItemId:I", "NombreProd"}, {{1, "SUTURA"}, {2, "CURACION"}})
        .table("Fisico", {"Codigo:S8", "Indicador:S2", "Resultado:M"}, {{"02", "NO", "MASA"}, {"05", "NO", "EDEMA"}})
        .table("Sistema", {"Codigo:S8", "Indicador:S2", "Resultado:M"}, {{"03", "NO", "TOS"}})
        .table("Laboratorio", {"ProductoId:I", "VariableId:S10", "Resultado"}, {{1, "HB", "14"}, {2, "GLU", "98"}});
    for (const char* c : {"Zonas", "Riesgo", "Protector", "Habitos", "EduSalud"})
        r.table(QString::fromLatin1(c), cat, catRows);
    return r;
}

// The stored layout of every record's "Atencion" view: a line per field.
QByteArray storedLayout()
{
    QByteArray out;
    for (int i = 0; i < kFields; ++i)
        out += "Campo" + QByteArray::number(i).rightJustified(2, '0') + (i % 4 == 3 ? ",6,0\n" : ",1,250\n");
    return out;
}

ModuleBenchSession& session()
{
    static ModuleBenchSession s(QUORLA_BENCH_MODULES, {"ClinicalRecordViewer.bpl"}, R"({"result":"RUN=S"})");
    static bool ready = false;
    if (!ready) {
        ready = true;
        // Per-user values and the designs the export prints with, in the session's own folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, s.folder.filePath(QStringLiteral("settings")));
        // The signed-in user's row, as sign-in leaves it.
        s.dm->svrParams().setValue(QStringLiteral("UsuarioId"), QStringLiteral("7"));
        TClientDataSet* sesion = s.dm->tbSession;
        sesion->Close();
        sesion->FieldDefs().Clear();
        sesion->FieldDefs().Add(QStringLiteral("EmpresaId"), ftInteger);
        sesion->FieldDefs().Add(QStringLiteral("UsuarioId"), ftInteger);
        sesion->CreateDataSet();
        sesion->AppendRecord({1, 7});
        const QDir designs(QStringLiteral(QUORLA_BENCH_MODULES "/../Reportes"));
        QDir(s.folder.path()).mkpath(QStringLiteral("Reportes"));
        for (const QString& name : designs.entryList({QStringLiteral("*.qrep")}, QDir::Files))
            QFile::copy(designs.filePath(name), QDir(s.folder.filePath(QStringLiteral("Reportes"))).filePath(name));
        const QByteArray json = registro();
        for (const char* m : {"getParamsFormConsulta", "getNovedadDataConsulta", "getNovedadConsultaImpr",
                              "getParamsFormSalida", "getParamsFormDiabetes", "getNovedadDataDiabetes", "getParamsProcNovedad"})
            s.server.on(QStringLiteral("THospital.") + QString::fromLatin1(m), json);
        StandInReply layout = StandInReply::object(R"({"files":1,"result":"ok"})");
        layout.files[QStringLiteral("file")] = storedLayout();
        s.server.on(QStringLiteral("TConsole.getFormatoFile"), layout);
    }
    return s;
}

QByteArray atenciones()
{
    QList<QVariantList> rows;
    for (int i = 0; i < kAttentions; ++i)
        rows << QVariantList{"CC", QString::number(1000000 + i), 1520 + i};
    return Reply().table("result", {"TipoDoc:S2", "NumeroNit:S20", "IngresoId:I"}, rows);
}

QByteArray eventos()
{
    QList<QVariantList> rows;
    int novedad = 70;
    for (const char* cls : kEvents)
        rows << QVariantList{1, QString::fromLatin1(cls), novedad++};
    return Reply().table("result", {"FormId:I", "ClassForm", "NovedadId:I"}, rows);
}

struct ExportRun {
    ModuleBenchSession& s;
    RecordingDesktopService desktop;
    std::unique_ptr<TfrmBase> form;
    Action* generar = nullptr;
    QString carpeta;
    int paginas = 0;   // pages of the first file

    explicit ExportRun(ModuleBenchSession& session) : s(session)
    {
        DesktopService::setInstance(&desktop);
        s.server.on(QStringLiteral("THospital.getTiposServicio"),
                    Reply().table("result", {"TipoSerId:S2", "NombreTSer"}, {{"01", "CONSULTA EXTERNA"}}));
        QList<QVariantList> formas;
        for (const char* cls : kEvents)
            formas << QVariantList{int(formas.size()) + 1, QString::fromLatin1(cls), QString::fromLatin1(cls).mid(4)};
        s.server.on(QStringLiteral("THospital.getFormsClinicaMasiva"),
                    Reply().table("result", {"FormId:I", "ClassForm", "NombreFrm"}, formas));
        s.server.on(QStringLiteral("THospital.getHistoriaClinicaMasiva"), atenciones());
        s.server.on(QStringLiteral("THospital.getNovedadImpr"), Reply().table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}}));
        s.server.on(QStringLiteral("THospital.getNotasIngreso"),
                    Reply().table("result", {"NotaId:I", "Nota:M"}, {{1, "NOTA DE INGRESO"}, {2, "NOTA DE EVOLUCION"}}));
        s.server.on(QStringLiteral("THospital.getHistoriaClinica"), eventos());
        s.server.setRecording(false);
        form = s.create(QStringLiteral("TfrmClinicalRecordViewerImpr"));
        generar = form->findChild<Action*>(QStringLiteral("acImprimir"));
        carpeta = QDir(s.folder.path()).filePath(QStringLiteral("Descargas/Historia"));
    }
    ~ExportRun()
    {
        form.reset();
        s.server.setRecording(true);
        DesktopService::setInstance(nullptr);
    }
    // One run, the long run's question answered yes; "" when every attention has its file
    // and nothing was logged.
    QString run()
    {
        QDir(carpeta).removeRecursively();
        s.messages.answerDialog(mrYes);
        try {
            if (!generar || !generar->execute())
                return QStringLiteral("the export did not run");
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        const QString log = form->findChild<Memo*>(QStringLiteral("mRegistro"))->toPlainText();
        if (!log.isEmpty())
            return log.section(QLatin1Char('\n'), 0, 0);
        const QStringList files = QDir(carpeta).entryList({QStringLiteral("HVE_*.pdf")}, QDir::Files);
        if (files.size() != kAttentions)
            return QStringLiteral("%1 files written").arg(files.size());
        QFile first(QDir(carpeta).filePath(files.first()));
        if (!first.open(QIODevice::ReadOnly))
            return QStringLiteral("the first file cannot be read");
        const QByteArray pdf = first.readAll();
        if (!pdf.startsWith("%PDF"))
            return QStringLiteral("the first file is no PDF");
        paginas = int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "));
        return QString();
    }
};

void BM_ExportHundredAttentions(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    ExportRun x(s);
    if (!x.generar) {
        state.SkipWithError("the form has no export action");
        return;
    }
    for (auto _ : state) {
        const QString error = x.run();
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }

    // A run of its own for memory: each attention's first call waits until the resident
    // memory is read, which is after the file of the attention before was written.
    std::vector<std::shared_ptr<StandInGate>> gates;
    const QByteArray empresa = Reply().table("Empresa", {"NombreEmp"}, {{"IPS DEMO"}});
    for (int i = 0; i < kAttentions; ++i) {
        StandInReply r = StandInReply::object(empresa);
        r.gate = std::make_shared<StandInGate>();
        gates.push_back(r.gate);
        if (i == 0)
            s.server.on(QStringLiteral("THospital.getNovedadImpr"), r);
        else
            s.server.queue(QStringLiteral("THospital.getNovedadImpr"), r);
    }
    std::vector<double> rss(kAttentions + 1, 0);
    std::thread sampler([&] {
        for (int i = 0; i < kAttentions; ++i) {
            while (gates[i]->waiting() == 0)
                std::this_thread::sleep_for(std::chrono::microseconds(50));
            rss[i] = residentKb();
            gates[i]->open();
        }
    });
    const QString error = x.run();
    sampler.join();
    rss[kAttentions] = residentKb();
    s.server.on(QStringLiteral("THospital.getNovedadImpr"), empresa);
    if (!error.isEmpty()) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    state.counters["rss_file1_MB"] = rss[1] / 1024;
    state.counters["rss_file100_MB"] = rss[kAttentions] / 1024;
    state.counters["growth_KB_per_file"] = (rss[kAttentions] - rss[1]) / (kAttentions - 1);
    state.counters["pages_per_file"] = x.paginas;
    state.SetLabel("100 attentions x 8 records, a file each");
}
BENCHMARK(BM_ExportHundredAttentions)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ConsultationPrinter(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    TdmClinicalRecordViewer dmv;
    dmv.setConexion(*s.dm);
    ModuleData work;
    PrintBuilders::addWorkDataSets(work);
    TdmPrint print;
    print.setServerConn(dmv.svrCont, 1);
    PrintBuilders::Context ctx;
    ctx.conn = dmv.svrCont;
    ctx.dataset = [&](const QString& n) -> TClientDataSet* {
        TClientDataSet* ds = dmv.dataset(n);
        return ds ? ds : work.dataset(n);
    };
    ctx.print = &print;
    ctx.ingresoId = 1520;
    const PrintBuilders::BuilderSpec* consulta = PrintBuilders::findBuilder(QStringLiteral("TFRMPATIENTADMISSIONCONS"));
    int pages = 0;
    for (auto _ : state) {
        try {
            PrintBuilders::run(*consulta, ctx, 77, 1);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        state.PauseTiming();
        pages = print.frInforme->preparedPages();
        const int filas = dmv.tbAtencion->Active() ? dmv.tbAtencion->FieldCount() : 0;
        if (pages == 0 || filas != kFields)
            state.SkipWithError("the consultation was not laid out and prepared");
        print.frInforme->clear();
        print.frInforme->clearPreparedPages();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ConsultationPrinter)->Unit(benchmark::kMillisecond);

constexpr int kAiepiRows = 20000;

QByteArray aiepiRows()
{
    const char* const dx[] = {"J00X", "A09X", "J180", "H650", "E46X", "Z001", "J18X", "T740"};
    QList<QVariantList> rows;
    rows.reserve(kAiepiRows);
    const QDateTime atencion(QDate(2024, 3, 1), QTime(9, 0));
    for (int i = 0; i < kAiepiRows; ++i)
        rows << QVariantList{QStringLiteral("PACIENTE %1").arg(i), QString::number(1030000000 + i), i % 2 ? "F" : "M",
                             QDateTime(QDate(2018, 1, 1).addDays(i % 2200), QTime(0, 0)), atencion, i % 8 - 1,
                             QString::number(i % 7), dx[i % 8], i % 3 ? "E" : "U", 1 + i % 2, "CL 1", "SEDE NORTE", "EPS"};
    return Reply().table("result",
                         {"NombreBen", "NumeroNit:S20", "SexoMF:S1", "FechaNac:D", "FechaAten:D", "GrupoEtnia:I", "Regimen:S1",
                          "Diagnostico:S4", "TipoSerId:S1", "TipoConsId:I", "Direccion", "NombreSede", "NombreFdo"},
                         rows);
}

void BM_AiepiTwentyThousandRows(benchmark::State& state)
{
    ModuleBenchSession& s = session();
    s.server.on(QStringLiteral("THospitalInf.GetAIEPI"), aiepiRows());
    s.server.setRecording(false);
    std::unique_ptr<TfrmBase> form = s.create(QStringLiteral("TfrmClinicalRecordViewerVCyD"));
    auto* launcher = qobject_cast<ReportLauncherForm*>(form.get());
    if (!launcher) {
        s.server.setRecording(true);
        state.SkipWithError("the AIEPI form did not open");
        return;
    }
    for (auto _ : state) {
        try {
            launcher->CargarDatosInforme();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
        state.PauseTiming();
        TClientDataSet* rows = launcher->tbInforme();
        rows->Last();
        if (rows->RecordCount() != kAiepiRows || rows->FieldByName(QStringLiteral("Morbilidad"))->AsString() != QLatin1String("X"))
            state.SkipWithError("the rows were not loaded and classified");
        state.ResumeTiming();
    }
    form.reset();
    s.server.setRecording(true);
    state.SetLabel("20,000 attentions loaded and classified");
}
BENCHMARK(BM_AiepiTwentyThousandRows)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
