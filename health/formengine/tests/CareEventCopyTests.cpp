// The copy of the admission's last record into the record being written: a reply without
// one copies nothing, and the values the record was loaded with never come back over what
// the user typed since; a failed copy leaves the boxes as they were. The admission's notes
// read for each print: a reply without them prints none of the print before. A record read
// again after its edit has saved shows and prints only what that reply brings. The record's
// print and the orders' print read the same detail table: each prints only its own lines.
// An attention time typed for a save the server refused is not kept as the record's start.
#include "health/formengine/CareEventForm.h"
#include "health/formengine/ChronicConsultation.h"
#include "health/formengine/ChronicConsultationForm.h"
#include "health/formengine/ClinicalDataModule.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"

#include "framework/formfoundation/FormRegistry.h"
#include "platform/data/ClientDataSet.h"
#include "platform/report/Report.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/DataEditor.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/FormDrivingFixture.h"

namespace {

using formdriver::Reply;
using formdriver::rowsJson;
using naive::dateTime;

const LayoutRow kLayout[] = {
    {LayoutKind::Page, "tsAtencion1", "Atención"},
    {LayoutKind::Memo, "MotivoConsulta", "Motivo :", nullptr, 2},
    {LayoutKind::Text, "PlanManejo", "Plan :", nullptr, 1},
};

const CareEventSpec kSpec{
    .className = QStringLiteral("TfrmPruebaCopia"),
    .caption = QStringLiteral("Consulta de prueba"),
    .library = QStringLiteral("PRUEBA.BPL"),
    .defaultFormId = 10,
    .openMethod = QStringLiteral("getParamsPrueba"),
    .openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                    careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                    careServerTime(QStringLiteral("FechaSys"))},
    .loadMethod = QStringLiteral("getDatosPrueba"),
    .saveMethod = QStringLiteral("guardarPrueba"),
    .copyMethod = QStringLiteral("getUltPrueba"),
    .copyQuestion = QStringLiteral("¿Copia la última consulta?"),
    .forceViewWhenClosed = false,
    .attentionTime = false,
};

class TfrmPruebaCopia : public CareEventForm {
public:
    explicit TfrmPruebaCopia(QObject* AOwner) : CareEventForm(kSpec, AOwner) { buildPages(RecordLayout(kLayout)); }
    void notesForPrint() { loadAdmissionNotes(); }

protected:
    ClinicalDataModule* createDataModule() override
    {
        auto* dm = new ClinicalDataModule(this);
        dm->addDataSet({.name = QStringLiteral("tbNotas")});
        return dm;
    }
};

const bool kRegistered = FormRegistry::registerClass(QStringLiteral("TfrmPruebaCopia"),
                                                     [](QObject* o) -> TfrmBase* { return new TfrmPruebaCopia(o); });

CareEventSpec printSpec()
{
    CareEventSpec s = kSpec;
    s.className = QStringLiteral("TfrmPruebaImpresion");
    s.copyMethod.clear();
    s.printMethod = QStringLiteral("getPruebaImpr");
    s.printParams = {careParam(CareParam::IngresoId), careParam(CareParam::NovedadId)};
    s.printResults = {careTable(QStringLiteral("Empresa"), QStringLiteral("tbEmpresa")),
                      careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                      careTable(QStringLiteral("Detalle"), QStringLiteral("tbDetalle"))};
    s.reportCode = QStringLiteral("PRUEBAIMPR");
    s.reportDataSets = {{QStringLiteral("Ingreso"), QStringLiteral("tbIngreso")},
                        {QStringLiteral("Novedad"), QStringLiteral("tbNovedad")},
                        {QStringLiteral("Detalle"), QStringLiteral("tbDetalle")}};
    s.ordersReportCode = QStringLiteral("PRUEBAORDN");
    return s;
}
const CareEventSpec kPrintSpec = printSpec();

// A care form of the test layout under its description, with the plain data module.
template <const CareEventSpec& ASpec>
class PlainCareForm : public CareEventForm {
public:
    explicit PlainCareForm(QObject* AOwner) : CareEventForm(ASpec, AOwner) { buildPages(RecordLayout(kLayout)); }

protected:
    ClinicalDataModule* createDataModule() override { return new ClinicalDataModule(this); }
};

const bool kPrintRegistered = FormRegistry::registerClass(
    QStringLiteral("TfrmPruebaImpresion"), [](QObject* o) -> TfrmBase* { return new PlainCareForm<kPrintSpec>(o); });

// A record whose read merges the examination's findings into the grid opened with its zones.
CareEventSpec findingsSpec()
{
    CareEventSpec s = kSpec;
    s.className = QStringLiteral("TfrmPruebaHallazgos");
    s.copyMethod.clear();
    s.openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                     careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                     careRows(QStringLiteral("Zonas"), QStringLiteral("tbFisico")), careServerTime(QStringLiteral("FechaSys"))};
    s.loadMerges = {{QStringLiteral("Fisico"), QStringLiteral("tbFisico"), QStringLiteral("Codigo")}};
    return s;
}
const CareEventSpec kFindingsSpec = findingsSpec();

class TfrmPruebaHallazgos : public CareEventForm {
public:
    explicit TfrmPruebaHallazgos(QObject* AOwner) : CareEventForm(kFindingsSpec, AOwner) { buildPages(RecordLayout(kLayout)); }

protected:
    ClinicalDataModule* createDataModule() override
    {
        auto* dm = new ClinicalDataModule(this);
        dm->addDataSet({.name = QStringLiteral("tbFisico"),
                        .fields = {{QStringLiteral("Codigo"), ftString, 8}, {QStringLiteral("Hallazgo"), ftString, 60}}});
        return dm;
    }
};

const bool kFindingsRegistered = FormRegistry::registerClass(
    QStringLiteral("TfrmPruebaHallazgos"), [](QObject* o) -> TfrmBase* { return new TfrmPruebaHallazgos(o); });

// A chronic-disease consultation whose own read merges the habits answered into the grid.
CareEventSpec chronicSpec()
{
    CareEventSpec s = kSpec;
    s.className = QStringLiteral("TfrmPruebaCronica");
    s.copyMethod.clear();
    s.openResults = {careTable(QStringLiteral("Ingreso"), QStringLiteral("tbIngreso"), QStringLiteral("tbIngresoFld")),
                     careTable(QStringLiteral("Novedad"), QStringLiteral("tbNovedad")),
                     careRows(QStringLiteral("Zonas"), QStringLiteral("tbHabito")), careServerTime(QStringLiteral("FechaSys"))};
    return s;
}
const CareEventSpec kChronicSpec = chronicSpec();

class TfrmPruebaCronica : public ChronicConsultationForm {
public:
    explicit TfrmPruebaCronica(QObject* AOwner) : ChronicConsultationForm(kChronicSpec, AOwner)
    {
        buildPages(RecordLayout(kLayout));
    }
    void CargarDatosForm() override { readSavedRecord([](TTCPClient&, TClientDataSet&) {}); }

protected:
    ClinicalDataModule* createDataModule() override
    {
        auto* dm = new ClinicalDataModule(this);
        ChronicConsultation::addAnswerTables(dm);
        return dm;
    }
};

const bool kChronicRegistered = FormRegistry::registerClass(
    QStringLiteral("TfrmPruebaCronica"), [](QObject* o) -> TfrmBase* { return new TfrmPruebaCronica(o); });

// A record whose attention time can be typed (with "ACT"), sent as its start and as its time.
CareEventSpec attentionSpec()
{
    CareEventSpec s = kSpec;
    s.className = QStringLiteral("TfrmPruebaHora");
    s.copyMethod.clear();
    s.saveParams = {careParam(CareParam::IngresoId), careParam(CareParam::FechaIni), careParam(CareParam::FechaAtn)};
    s.attentionTime = true;
    s.rights = {{.option = QStringLiteral("ACT")}};
    return s;
}
const CareEventSpec kAttentionSpec = attentionSpec();

const bool kAttentionRegistered = FormRegistry::registerClass(
    QStringLiteral("TfrmPruebaHora"), [](QObject* o) -> TfrmBase* { return new PlainCareForm<kAttentionSpec>(o); });

QByteArray datos(const char* motivo, const char* plan)
{
    return Reply().table("result", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"},
                         {{"motivoconsulta", motivo, 0}, {"planmanejo", plan, 0}});
}

class CareEventCopy : public moduletest::FormDrivingFixture {
protected:
    void SetUp() override
    {
        FormDrivingFixture::SetUp();
        ASSERT_TRUE(kRegistered);
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S,ACT=S"));
        Reply r;
        r.member("Ingreso", rowsJson({"IngresoId:I", "NombreBen:S120", "SexoMF:S1", "FechaNac:D", "FechaEnt:D", "Estado:S2"},
                                     {{{"IngresoId", 1520},
                                       {"NombreBen", "MARIA LOPEZ DIAZ"},
                                       {"SexoMF", "F"},
                                       {"FechaNac", dateTime(1964, 3, 1)},
                                       {"FechaEnt", dateTime(2024, 3, 1, 8, 0)},
                                       {"Estado", "AC"}}}));
        r.member("Novedad", rowsJson({"NovedadId:I", "FechaAtn:D", "ResponsId:I", "Estado:S2"},
                                     {{{"NovedadId", 501}, {"FechaAtn", dateTime(2024, 3, 1, 8, 30)}, {"ResponsId", 15}, {"Estado", "AC"}}}));
        reply("THospital.getParamsPrueba", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
        reply("THospital.getDatosPrueba", datos("DOLOR ABDOMINAL", "CONTROL"));
    }
    static QString value(TfrmBase* f, const char* name) { return FormControls::valueText(at(f, QString::fromLatin1(name))); }

    ManualClock clock{dateTime(2024, 3, 1, 9, 0)};
    ScopedClock scopedClock{clock};
};

TEST_F(CareEventCopy, ACopyWithoutALastRecordNeverPutsTheLoadedValuesBackOverWhatWasTyped)
{
    TfrmBase* f = open(QStringLiteral("TfrmPruebaCopia"), {"IngresoId=1520", "NovedadId=501", "Operacion=1"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(value(f, "MotivoConsulta"), QStringLiteral("DOLOR ABDOMINAL"));
    FormControls::setValue(at(f, QStringLiteral("MotivoConsulta")), QStringLiteral("DOLOR TORACICO"));
    ASSERT_EQ(value(f, "MotivoConsulta"), QStringLiteral("DOLOR TORACICO"));

    const struct {
        const char* reply;     // nullptr: the call fails
        const char* motivo;    // what the box holds after the copy
        const char* plan;
    } cases[] = {
        {R"({"Mensaje":"OK"})", "DOLOR TORACICO", "CONTROL"},
        {nullptr, "DOLOR TORACICO", "CONTROL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply ? c.reply : "failed");
        if (c.reply)
            reply("THospital.getUltPrueba", QByteArray(c.reply));
        else
            reply("THospital.getUltPrueba", Reply().value("exception", "sin conexion"));
        messages.answerDialog(mrYes);
        run(f, QStringLiteral("acCopiarUltEvol"));
        EXPECT_EQ(value(f, "MotivoConsulta"), QString::fromLatin1(c.motivo)) << "the loaded value came back over the typed one";
        EXPECT_EQ(value(f, "PlanManejo"), QString::fromLatin1(c.plan));
    }
    EXPECT_EQ(calls("THospital.getUltPrueba").size(), 2);

    // A last record found is copied over the boxes, once per opening.
    reply("THospital.getUltPrueba", datos("CEFALEA", "ANALGESICO"));
    messages.answerDialog(mrYes);
    run(f, QStringLiteral("acCopiarUltEvol"));
    EXPECT_EQ(value(f, "MotivoConsulta"), QStringLiteral("CEFALEA"));
    EXPECT_EQ(value(f, "PlanManejo"), QStringLiteral("ANALGESICO"));
    EXPECT_FALSE(enabled(f, QStringLiteral("acCopiarUltEvol")));
}

TEST_F(CareEventCopy, NotesReadForAPrintWithoutNotesInTheReplyPrintNoneOfThePrintBefore)
{
    auto* f = dynamic_cast<TfrmPruebaCopia*>(open(QStringLiteral("TfrmPruebaCopia"), {"IngresoId=1520", "NovedadId=501", "Operacion=6"}));
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    TClientDataSet* notas = dataset(f, "tbNotas");
    reply("THospital.getNotaclinicaIngreso", Reply().table("result", {"NovedadId:I", "Nota:S200"}, {{601, "PACIENTE ESTABLE"}}));
    f->notesForPrint();
    EXPECT_EQ(lastParams("THospital.getNotaclinicaIngreso"), (QStringList{"IngresoId=1520", "TipoNovId=19"}));
    ASSERT_EQ(notas->RecordCount(), 1);

    reply("THospital.getNotaclinicaIngreso", Reply().value("Mensaje", "OK"));
    f->notesForPrint();
    ASSERT_TRUE(notas->Active()) << "the designs lost the notes' fields";
    EXPECT_TRUE(notas->IsEmpty()) << "the notes of the print before were printed again";
    EXPECT_TRUE(notas->FindField(QStringLiteral("Nota")));

    // A failed read leaves them as they were.
    reply("THospital.getNotaclinicaIngreso", Reply().table("result", {"NovedadId:I", "Nota:S200"}, {{602, "ALTA"}}));
    f->notesForPrint();
    reply("THospital.getNotaclinicaIngreso", Reply().value("exception", "sin conexion"));
    EXPECT_ANY_THROW(f->notesForPrint());
    EXPECT_EQ(notas->RecordCount(), 1);
}

TEST_F(CareEventCopy, ARecordReadAgainAfterItsEditShowsAndPrintsOnlyWhatThatReplyBrings)
{
    auto* f = dynamic_cast<CareEventForm*>(open(QStringLiteral("TfrmPruebaCopia"), {"IngresoId=1520", "NovedadId=501", "Operacion=6"}));
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    TClientDataSet* datosForm = dataset(f, "tbDatosForm");
    const struct {
        const char* name;
        QByteArray reply;      // empty: the read fails
        const char* motivo;    // what the boxes show after the read
        const char* plan;
        bool rows;             // whether the record's values are there to print
    } cases[] = {
        {"no values", QByteArray(R"({"Mensaje":"OK"})"), "", "", false},
        {"one value", Reply().table("result", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {{"motivoconsulta", "CEFALEA", 0}}),
         "CEFALEA", "", true},
        {"both values", datos("CEFALEA", "ANALGESICO"), "CEFALEA", "ANALGESICO", true},
        {"failed", QByteArray(), "DOLOR ABDOMINAL", "CONTROL", true},
    };
    StringList none;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The record as it was before its edit.
        reply("THospital.getDatosPrueba", datos("DOLOR ABDOMINAL", "CONTROL"));
        f->AtencionEditFinish(nullptr, none);
        formdriver::processEvents();
        ASSERT_EQ(value(f, "PlanManejo"), QStringLiteral("CONTROL"));

        reply("THospital.getDatosPrueba", c.reply.isEmpty() ? Reply().value("exception", "sin conexion") : c.reply);
        f->AtencionEditFinish(nullptr, none);
        formdriver::processEvents();
        EXPECT_EQ(value(f, "MotivoConsulta"), QString::fromLatin1(c.motivo)) << "a value of the read before is still shown";
        EXPECT_EQ(value(f, "PlanManejo"), QString::fromLatin1(c.plan)) << "a value of the read before is still shown";
        EXPECT_EQ(datosForm->Active(), c.rows);
        if (!c.rows)
            continue;
        // What prints is what is shown.
        datosForm->SetIndexFieldNames(QString());
        QStringList printed;
        for (datosForm->First(); !datosForm->Eof(); datosForm->Next())
            printed << text(datosForm, QStringLiteral("NombreVar")) + QLatin1Char('=') + text(datosForm, QStringLiteral("ValorStr"));
        QStringList expected{QStringLiteral("motivoconsulta=") + QString::fromLatin1(c.motivo)};
        if (*c.plan)
            expected << QStringLiteral("planmanejo=") + QString::fromLatin1(c.plan);
        EXPECT_EQ(printed, expected);
    }
}

TEST_F(CareEventCopy, TheRecordsPrintAndItsOrdersPrintEachPrintOnlyTheLinesTheirReplyBrings)
{
    ASSERT_TRUE(kPrintRegistered);
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    struct Reset {
        ~Reset() { report::ReportUi::setInstance(nullptr); }
    } reset;
    sessionUser(15);
    TfrmBase* f = open(QStringLiteral("TfrmPruebaImpresion"), {"IngresoId=1520", "NovedadId=501", "Operacion=6"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    TClientDataSet* detalle = dataset(f, "tbDetalle");
    TClientDataSet* novedad = dataset(f, "tbNovedad");
    const QByteArray record = Reply()
                                  .table("Empresa", {"EmpresaId:I", "NombreEmp:S60"}, {{1, "IPS SALUD TOTAL"}})
                                  .table("Detalle", {"NovedadId:I", "GrupoSerId:I", "NombreProd:S60"}, {{501, 1, "CONSULTA"}});
    const QByteArray orders = Reply()
                                  .table("result", {"NovedadId:I", "GrupoSerId:I", "NombreProd:S60"}, {{501, 2, "ACETAMINOFEN"}})
                                  .table("Empresa", {"EmpresaId:I", "NombreEmp:S60"}, {{1, "IPS SALUD TOTAL"}});
    const QByteArray companyOnly = Reply().table("Empresa", {"EmpresaId:I", "NombreEmp:S60"}, {{1, "IPS SALUD TOTAL"}});
    const struct {
        const char* name;
        const char* before;       // the print run first, with its lines
        const char* after;        // the print whose reply brings no lines
    } cases[] = {
        {"the record after the orders", "acPrelOrden", "acPreliminar"},
        {"the orders after the record", "acPreliminar", "acPrelOrden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reply("THospital.getPruebaImpr", record);
        reply("THospital.getPlanManejoDetImpr", orders);
        const QStringList shown = shownBy(f, QString::fromLatin1(c.before));
        ASSERT_TRUE(detalle->Active()) << shown.join(QLatin1Char(10)).toStdString();
        ASSERT_TRUE(detalle->Active());
        ASSERT_EQ(detalle->RecordCount(), 1);

        reply("THospital.getPruebaImpr", companyOnly);
        reply("THospital.getPlanManejoDetImpr", companyOnly);
        shownBy(f, QString::fromLatin1(c.after));
        ASSERT_TRUE(detalle->Active()) << "the designs lost the lines' fields";
        EXPECT_TRUE(detalle->IsEmpty()) << "the lines of the other print were printed: "
                                        << text(detalle, QStringLiteral("NombreProd")).toStdString();
        // The record's own row, read when the form opened, still prints.
        EXPECT_EQ(text(novedad, QStringLiteral("NovedadId")), QStringLiteral("501"));
    }

    // A failed print leaves the lines as they were.
    reply("THospital.getPlanManejoDetImpr", orders);
    shownBy(f, QStringLiteral("acPrelOrden"));
    reply("THospital.getPlanManejoDetImpr", Reply().value("exception", "sin conexion"));
    shownBy(f, QStringLiteral("acPrelOrden"));
    EXPECT_EQ(text(detalle, QStringLiteral("NombreProd")), QStringLiteral("ACETAMINOFEN"));
}

TEST_F(CareEventCopy, AGridReadAgainAfterItsEditShowsOnlyTheFindingsThatReplyBrings)
{
    ASSERT_TRUE(kFindingsRegistered);
    ASSERT_TRUE(kChronicRegistered);
    // The table's own load merges, and a chronic consultation's read of its habits.
    const struct {
        const char* form;
        const char* result;   // its grid's table
        const char* grid;
        const char* field;    // the grid's answer
    } forms[] = {
        {"TfrmPruebaHallazgos", "Fisico", "tbFisico", "Hallazgo"},
        {"TfrmPruebaCronica", "Habitos", "tbHabito", "Resultado"},
    };
    for (const auto& form : forms) {
        SCOPED_TRACE(form.form);
        const QString field = QString::fromLatin1(form.field);
        const QByteArray opening =
            Reply()
                .member("Ingreso", rowsJson({"IngresoId:I", "Estado:S2"}, {{{"IngresoId", 1520}, {"Estado", "AC"}}}))
                .member("Novedad", rowsJson({"NovedadId:I", "Estado:S2"}, {{{"NovedadId", 501}, {"Estado", "AC"}}}))
                .table("Zonas", {"Codigo:S8", field + QStringLiteral(":S60")}, {{"01", ""}, {"02", ""}})
                .table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}});
        reply("THospital.getParamsPrueba", opening);
        const auto findings = [&](std::initializer_list<std::pair<const char*, const char*>> rows) {
            Reply r;
            r.table("result", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, {{"motivoconsulta", "CONTROL", 0}});
            QList<QVariantList> grid;
            for (const auto& [codigo, hallazgo] : rows)
                grid.append({QString::fromLatin1(codigo), QString::fromLatin1(hallazgo)});
            return rows.size() ? r.table(QString::fromLatin1(form.result), {"Codigo:S8", field + QStringLiteral(":S60")}, grid).json()
                               : r.json();
        };
        reply(QStringLiteral("THospital.getDatosPrueba"), findings({{"01", "NORMAL"}, {"02", "SOPLO"}}));
        auto* f = dynamic_cast<CareEventForm*>(
            open(QString::fromLatin1(form.form), {"IngresoId=1520", "NovedadId=501", "Operacion=6"}));
        ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
        TClientDataSet* rows = dataset(f, form.grid);
        const auto shown = [&] {
            QStringList out;
            for (rows->First(); !rows->Eof(); rows->Next())
                out << text(rows, QStringLiteral("Codigo")) + QLatin1Char('=') + text(rows, field);
            return out;
        };
        ASSERT_EQ(shown(), (QStringList{"01=NORMAL", "02=SOPLO"}));

        const struct {
            const char* name;
            QByteArray reply;      // empty: the read fails
            QStringList rows;      // the grid after the read
        } cases[] = {
            {"no findings", findings({}), {"01=", "02="}},
            {"one finding", findings({{"01", "ALTERADO"}}), {"01=ALTERADO", "02="}},
            {"failed", QByteArray(), {"01=NORMAL", "02=SOPLO"}},
        };
        StringList none;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            reply(QStringLiteral("THospital.getDatosPrueba"), findings({{"01", "NORMAL"}, {"02", "SOPLO"}}));
            f->AtencionEditFinish(nullptr, none);
            formdriver::processEvents();
            ASSERT_EQ(shown(), (QStringList{"01=NORMAL", "02=SOPLO"}));

            reply(QStringLiteral("THospital.getDatosPrueba"), c.reply.isEmpty() ? Reply().value("exception", "sin conexion") : c.reply);
            f->AtencionEditFinish(nullptr, none);
            formdriver::processEvents();
            EXPECT_EQ(shown(), c.rows) << "a finding of the read before is still shown";
        }
    }
}

} // namespace

namespace {

// The attention time typed becomes the record's start only once the server took the save:
// after a refused one, a retry with the box emptied sends the opening's time, not the one
// typed for the save that failed.
TEST_F(CareEventCopy, AnAttentionTimeOfARefusedSaveIsNotKeptAsTheRecordsStart)
{
    ASSERT_TRUE(kAttentionRegistered);
    TfrmBase* f = open(QStringLiteral("TfrmPruebaHora"), {"IngresoId=1520", "Operacion=0"});
    ASSERT_NE(f, nullptr) << messages.texts().join('\n').toStdString();
    const auto sent = [this] {
        const QStringList lines = lastParams(QStringLiteral("THospital.guardarPrueba"));
        return lines.mid(1, 2);
    };
    const auto at_ = [](const QDateTime& t) { return QString::number(naive::toUnixSeconds(t)); };
    DataEditor* hora = DataEditor::of(at(f, QStringLiteral("dbHoraAtn")));
    ASSERT_TRUE(at(f, QStringLiteral("dbHoraAtn"))->isEnabled());

    hora->setEditValue(dateTime(2024, 3, 1, 8, 15));
    server.on(QStringLiteral("THospital.guardarPrueba"), StandInReply::exception(QStringLiteral("sin conexion")));
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: sin conexion"));
    EXPECT_EQ(sent(), (QStringList{"FechaIni=" + at_(dateTime(2024, 3, 1, 8, 15)), "FechaAtn=" + at_(dateTime(2024, 3, 1, 8, 15))}));

    hora->setEditValue(QVariant());
    reply("THospital.guardarPrueba", Reply().table("result", {"NovedadId:I"}, {{502}}));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(calls(QStringLiteral("THospital.guardarPrueba")).size(), 2);
    EXPECT_EQ(sent().value(0).toStdString(), ("FechaIni=" + at_(dateTime(2024, 3, 1, 9, 0))).toStdString());
}

} // namespace
