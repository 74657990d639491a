// The booking form: opening by the slot's state with its defaults and the clerk's
// channel, the patient check with its refusals and the steps it runs, the programmes
// offered by age, sex and group, the programme and procedure checks, the patient
// editor, and the acceptance with its result applied by the board.
#include "health/medicalagenda/tests/AgendaFixture.h"

#include "framework/clientruntime/RegisterUnt.h"
#include "framework/lookupcore/FindHospUnt.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/PageControl.h"

#include <QPushButton>

namespace agenda {
namespace {

const QStringList kRegistroCols = {
    "CitaId:I",     "Estado:S2",     "CausaEst:S3",   "FechaCta:D",     "FechaIni:D",    "HistoriaId:I",
    "NumeroNit:S20", "TipoDoc:S5",   "NombreBen:S120", "SexoMF:S1",     "FechaNac:D",    "Cid9:S1",
    "VictimaConf:S1", "Telefono:S40", "Direccion:S80", "DiscFisica:S1",  "DiscSensor:S1", "DiscIntelect:S1",
    "DiscPsiquica:S1", "ContratoId:I", "AutorizaNro:S30", "AutorizaPnd:S1", "Servicio:S1", "MotivoId:I",
    "Prioridad:S1", "Canal:I",       "Modalidad:S1",  "CodigoPyP:S10",  "ProgPyPId:I",   "NombrePyP:S120",
    "CodigoProd:S20", "ProductoOt:I", "RegistroId:I", "NombreProd:S120", "FechaReq:D",   "Descripcion:S200",
};
const QStringList kContratoCols = {"ContratoId:I", "ContratoNro:S20", "Objeto:S200", "RequiereAut:S1", "Alcance:S1"};
const QStringList kPacienteCols = {"HistoriaId:I", "TipoDoc:S5",   "NumeroNit:S20", "NombreBen:S120", "SexoMF:S1",
                                   "FechaNac:D",   "Cid9:S1",      "VictimaConf:S1", "Telefono:S40",  "Direccion:S80",
                                   "DiscFisica:S1", "DiscSensor:S1", "DiscIntelect:S1", "DiscPsiquica:S1",
                                   "BloqueoCta:S1", "Fallecido:S1", "FechaDef:D"};
const QStringList kProgramaCols = {"ProgPyPId:I", "CodigoPyP:S10", "NombrePyP:S120", "EdadIni:I", "EdadFin:I",
                                   "GrupoEdad:S40", "IndSexo:S1",  "Estado:S2",      "IndEdad:S1"};
const QStringList kDerechoCols = {"ProgPyPId:I", "CodigoPyP:S10", "NombrePyP:S120", "CodigoProd:S20", "NombreProd:S120",
                                  "Descripcion:S120", "EdadIni:I", "EdadFin:I",  "FechaIni:D",      "FechaFin:D",
                                  "FechaDoc:D"};
const QStringList kHistoricoCols = {"CitaId:I", "FechaCta:D", "FechaIni:D", "Nombreprod:S120", "NombreUsr:S100",
                                    "NombreEsp:S80", "CodigoSede:S10", "NombreSede:S80", "Estado:S2"};

QVariantMap registro(const QVariantMap& more = {})
{
    QVariantMap r{{"CitaId", 10}, {"Estado", "AC"}, {"CausaEst", "ACT"}, {"FechaCta", dateTime(2024, 3, 20)},
                  {"FechaIni", dateTime(2024, 3, 20, 8, 0)}, {"HistoriaId", 0}, {"ProgPyPId", 0}};
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

QVariantMap reservado(const QVariantMap& more = {})
{
    QVariantMap r = registro({{"Estado", "BN"}, {"CausaEst", "CON"}, {"HistoriaId", 12}, {"NumeroNit", "123"},
                              {"TipoDoc", "CC"}, {"NombreBen", "LUISA FERNANDA ROJAS"}, {"SexoMF", "F"},
                              {"FechaNac", dateTime(2000, 3, 15)}, {"ContratoId", 31}, {"Canal", 1}, {"Servicio", "M"},
                              {"Prioridad", "N"}, {"Modalidad", "P"}, {"AutorizaPnd", "N"}});
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

QByteArray citaAgenda(const QList<QVariantMap>& rows)
{
    return Reply()
        .member("result", rowsJson(kRegistroCols, rows))
        .table("Contrato", kContratoCols, {{31, "C-2024-01", "CONSULTA EXTERNA POS", "S", "M"}});
}

QVariantMap paciente(const QVariantMap& more = {})
{
    QVariantMap p{{"HistoriaId", 12},      {"TipoDoc", "CC"},       {"NumeroNit", "123"},  {"NombreBen", "LUISA FERNANDA ROJAS"},
                  {"SexoMF", "F"},         {"FechaNac", dateTime(2000, 3, 15)},           {"Cid9", "N"},
                  {"VictimaConf", "S"},    {"Telefono", "3001234567"}, {"Direccion", "CALLE 45 # 12-30"},
                  {"DiscFisica", "N"},     {"DiscSensor", "S"},     {"DiscIntelect", "N"}, {"DiscPsiquica", "S"},
                  {"BloqueoCta", "N"},     {"Fallecido", "N"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        p.insert(it.key(), it.value());
    return p;
}

class BookingTest : public AgendaFixture {
protected:
    void SetUp() override
    {
        AgendaFixture::SetUp();
        reply("THospital.getCitaAgenda", citaAgenda({registro()}));
        reply("THospital.getBeneficiXNit", Reply().member("result", rowsJson(kPacienteCols, {paciente()})));
        reply("THospital.getContratosBen",
              Reply().table("result", kContratoCols,
                            {{31, "C-2024-01", "CONSULTA EXTERNA POS", "S", "M"}, {32, "C-2024-02", "PYP", "N", "P"}}));
        reply("THospital.getBeneCitasHist",
              Reply().member("result", rowsJson(kHistoricoCols,
                                                {{{"CitaId", 1}, {"FechaIni", dateTime(2023, 5, 2, 9, 0)}, {"Estado", "CE"}},
                                                 {{"CitaId", 2}, {"FechaIni", dateTime(2024, 1, 15, 10, 0)}, {"Estado", "BN"}},
                                                 {{"CitaId", 3}, {"FechaIni", dateTime(2023, 11, 7, 8, 0)}, {"Estado", "CE"}}})));
        reply("THospital.getDerechosPyP",
              Reply().member("result",
                             rowsJson(kDerechoCols, {{{"CodigoProd", "890201"}, {"FechaDoc", QVariant()}},
                                                     {{"CodigoProd", "902210"}, {"FechaDoc", dateTime(2024, 2, 1)}},
                                                     {{"CodigoProd", "990212"}, {"FechaDoc", QVariant()}}})));
        reply("THospital.getProgramasPyP", Reply().member("result", rowsJson(kProgramaCols, {})));
        reply("THospital.getProductosCita",
              Reply().table("result", {"ItemId:I", "CodigoProd:S20", "NombreProd:S120", "Descripcion", "Cantidad:C"}, {}));
    }

    TfrmBase* openCita(const QStringList& lines = {"CitaId=10", "Operacion=1"})
    {
        TfrmBase* f = open(QStringLiteral("TfrmMedicalAgendaCita"), lines);
        // The lookups stay quiet: the tests fill their lists themselves.
        if (f)
            for (TFindHosp* find : f->findChildren<TFindHosp*>())
                find->setActive(false);
        return f;
    }
    static TClientDataSet* record(TfrmBase* f) { return dataset(f, "tbRegistro"); }
    static QString field(TfrmBase* f, const char* name) { return text(record(f), QLatin1String(name)); }
    static TFindHosp* binder(TfrmBase* f, int i) { return f->findChildren<TFindHosp*>().value(i); }
    static LookupComboBox* box(TfrmBase* f, const char* name) { return at<LookupComboBox>(f, QLatin1String(name)); }
};

TEST_F(BookingTest, AFreeSlotOpensEditableWithItsDefaultsAndTheClerksLastChannel)
{
    SaveToRegister(QStringLiteral("CanalCita"), QStringLiteral("Item"), QStringLiteral("2"));
    TfrmBase* f = openCita();
    ASSERT_TRUE(f) << s(messages.texts().join('\n'));
    EXPECT_EQ(f->Caption(), QStringLiteral("Asignar Cita Médica"));
    EXPECT_EQ(lastParams("THospital.getCitaAgenda"), QStringList{"CitaId=10"});
    const struct {
        const char* field;
        const char* value;
    } defaults[] = {{"Canal", "2"}, {"Servicio", "M"}, {"Prioridad", "N"}, {"Modalidad", "P"}, {"AutorizaPnd", "N"}};
    for (const auto& d : defaults)
        EXPECT_EQ(field(f, d.field), QLatin1String(d.value)) << d.field;
    EXPECT_EQ(at<ImageComboBox>(f, "dbCanal")->currentText(), QStringLiteral("Telefonico"));
    EXPECT_TRUE(at<QWidget>(f, "dbBeneficiId")->isEnabled());
    EXPECT_TRUE(at<QWidget>(f, "btAceptar")->isEnabled());
    EXPECT_FALSE(at<QWidget>(f, "dbMotivo")->isVisible());   // morbidity: no reason
    EXPECT_EQ(choose(f, "dbServicio", "P"), QString());
    EXPECT_TRUE(at<QWidget>(f, "dbMotivo")->isVisible());
    EXPECT_EQ(lastParams("THospital.getProductosCita"), QStringList{"CitaId=10"});
    // A free slot's patient is still to come: nothing of him was asked.
    EXPECT_TRUE(calls("THospital.getBeneCitasHist").isEmpty());
}

TEST_F(BookingTest, AStoredChannelIsKeptAndNoneStoredLeavesItEmpty)
{
    reply("THospital.getCitaAgenda", citaAgenda({registro({{"Canal", 4}})}));
    SaveToRegister(QStringLiteral("CanalCita"), QStringLiteral("Item"), QStringLiteral("2"));
    TfrmBase* f = openCita();
    EXPECT_EQ(field(f, "Canal"), QStringLiteral("4"));
    f->Close();
    fd::processEvents();
    SaveToRegister(QStringLiteral("CanalCita"), QStringLiteral("Item"), QString());
    reply("THospital.getCitaAgenda", citaAgenda({registro()}));
    f = openCita();
    EXPECT_EQ(field(f, "Canal"), QString());
}

TEST_F(BookingTest, AnEmptyRecordRefusesTheOpening)
{
    reply("THospital.getCitaAgenda", citaAgenda({}));
    TfrmBase* board = openBoard({cita(10)});
    select(board, {10});
    ASSERT_TRUE(run(board, "acAsignar"));
    fd::processEvents();
    EXPECT_EQ(lastParams("THospital.getCitaAgenda"), QStringList{"CitaId=10"});
    EXPECT_EQ(messages.texts(), QStringList{"No es posible asignar la cita. No se encontro el registro de la cita"});
    EXPECT_EQ(slot(board, 10, "Estado"), QStringLiteral("AC"));
}

TEST_F(BookingTest, TheSlotStateFixesWhatCanBeChanged)
{
    const struct {
        const char* estado;
        bool patient;   // identification box and patient button
        bool accept;    // "&Aceptar", scope and priority
        bool readOnly;  // the editors of the record
        bool loaded;    // contracts, history and rights of the record's patient
    } cases[] = {
        {"AC", true, true, false, false},
        {"BN", false, true, false, true},
        {"CE", false, false, true, true},
        {"BL", false, false, true, true},
    };
    // The further procedures are stored apart from the appointment, each as its form is
    // accepted: they are added, changed and removed in every state.
    reply("THospital.getProductosCita",
          Reply().table("result", {"ItemId:I", "CodigoProd:S20", "NombreProd:S120", "Descripcion", "Cantidad:C"},
                        {{1, "903841", "GLUCOSA EN SUERO", "", 1}}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.estado);
        reply("THospital.getCitaAgenda",
              citaAgenda({QLatin1String(c.estado) == QLatin1String("AC") ? registro() : reservado({{"Estado", c.estado}})}));
        const int historias = calls("THospital.getBeneCitasHist").size();
        TfrmBase* f = openCita();
        ASSERT_TRUE(f);
        EXPECT_EQ(at<QWidget>(f, "dbBeneficiId")->isEnabled(), c.patient);
        EXPECT_EQ(at<QWidget>(f, "btNuevoBen")->isEnabled(), c.patient);
        for (const char* w : {"btAceptar", "dbServicio", "dbPrioridad"})
            EXPECT_EQ(at<QWidget>(f, QLatin1String(w))->isEnabled(), c.accept) << w;
        for (const char* a : {"acNuevo", "acEditar", "acEliminar"})
            EXPECT_TRUE(enabled(f, a)) << a;
        EXPECT_EQ(at<TextEdit>(f, "dbTelefono")->editorReadOnly(), c.readOnly);
        EXPECT_EQ(calls("THospital.getBeneCitasHist").size() - historias, c.loaded ? 1 : 0);
        if (c.loaded) {
            EXPECT_EQ(items(f, "dbContratoId"), QStringList{"C-2024-01"});
            EXPECT_EQ(at<QLabel>(f, "lbObjeto")->text(), QStringLiteral("CONSULTA EXTERNA POS"));
            EXPECT_TRUE(at<QWidget>(f, "dbAutorizaNro")->isVisibleTo(f));   // the contract asks for it
            EXPECT_EQ(lastParams("THospital.getProgramasPyP"), QStringList{"Alcance=M"});
        }
        f->Close();
        fd::processEvents();
    }
}

TEST_F(BookingTest, ThePatientCheckRefusesUnknownBlockedAndDeceasedPatients)
{
    const struct {
        QList<QVariantMap> rows;
        const char* message;
    } cases[] = {
        {{}, "El número de Identificación especificado no fue encontrado."},
        {{paciente({{"BloqueoCta", "S"}})}, "El usuario especificado se encuentra bloqueado para Asignación de nuevas Citas"},
        {{paciente({{"Fallecido", "S"}, {"FechaDef", dateTime(2024, 1, 5)}})},
         "El usuario especificado se encuentra reportado cómo Fallecido. Fecha de Defunción 05/01/2024"},
        {{paciente({{"Fallecido", "S"}})}, "El usuario especificado se encuentra reportado cómo Fallecido."},
    };
    TfrmBase* f = openCita();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        reply("THospital.getBeneficiXNit", Reply().member("result", rowsJson(kPacienteCols, c.rows)));
        EXPECT_EQ(typeInto(f, "dbBeneficiId", "123"), QString::fromUtf8(c.message));
        EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=", "NumeroNit=123"}));
        EXPECT_EQ(field(f, "HistoriaId"), QStringLiteral("0"));
    }
    EXPECT_TRUE(calls("THospital.getContratosBen").isEmpty());
}

TEST_F(BookingTest, AnAcceptedPatientFillsTheRecordAndLoadsHistoryContractsAndRights)
{
    TfrmBase* f = openCita();
    // The drop-down's row of another number gives no document type; the row of this one does.
    TClientDataSet* lista = binder(f, 0)->listDataSet(box(f, "dbBeneficiId"));
    ASSERT_TRUE(lista);
    lista->AppendRecord({"999", "TI", "OTRO PACIENTE"});
    EXPECT_EQ(typeInto(f, "dbBeneficiId", "123"), QString());
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=", "NumeroNit=123"}));
    lista->AppendRecord({"123", "CC", "LUISA FERNANDA ROJAS"});
    EXPECT_EQ(typeInto(f, "dbBeneficiId", "123"), QString());
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=CC", "NumeroNit=123"}));

    EXPECT_EQ(field(f, "HistoriaId"), QStringLiteral("12"));
    EXPECT_EQ(field(f, "NombreBen"), QStringLiteral("LUISA FERNANDA ROJAS"));
    EXPECT_EQ(field(f, "SexoCalc"), QStringLiteral("Femenino"));
    EXPECT_EQ(field(f, "EdadMin"), QStringLiteral("24A 0M"));
    EXPECT_EQ(field(f, "DiscapacidadCalc"), QStringLiteral(" Sensorial, Psíquica"));
    EXPECT_EQ(field(f, "EnfoqueDif"), QStringLiteral("Victima del Conflicto Armado"));
    EXPECT_EQ(lastParams("THospital.getBeneCitasHist"),
              (QStringList{"HistoriaId=12", "FechaCita=" + wire(dateTime(2024, 3, 20))}));
    EXPECT_EQ(lastParams("THospital.getContratosBen"), QStringList{"HistoriaId=12"});
    EXPECT_EQ(lastParams("THospital.getDerechosPyP"), (QStringList{"HistoriaId=12", "Fecha=" + wire(dateTime(2024, 3, 20))}));
    EXPECT_EQ(items(f, "dbContratoId"), (QStringList{"C-2024-01", "C-2024-02"}));

    // The history newest first; done activities apart from those still due.
    TClientDataSet* vigente = dataset(f, "tbVigente");
    QList<int> orden;
    for (vigente->First(); !vigente->Eof(); vigente->Next())
        orden << vigente->FieldByName("CitaId")->AsInteger();
    EXPECT_EQ(orden, (QList<int>{2, 3, 1}));
    EXPECT_EQ(dataset(f, "tbPyp")->RecordCount(), 2);
    TClientDataSet* hechos = dataset(f, "tbHistoria");
    ASSERT_EQ(hechos->RecordCount(), 1);
    EXPECT_EQ(hechos->FieldByName("CodigoProd")->AsString(), QStringLiteral("902210"));
    GridView* hist = at<GridView>(f, "tvHistoria");
    EXPECT_EQ(hist->OnGetContentStyle(GridRecord(hist, 0), hist->Columns(0)), dm->getStyle("StateCE"));
}

TEST_F(BookingTest, ProgrammesAreOfferedByAgeGroupSexAndState)
{
    reply("THospital.getProgramasPyP",
          Reply().member("result",
                         rowsJson(kProgramaCols,
                                  {{{"CodigoPyP", "P01"}, {"NombrePyP", "DIEZ"}, {"EdadIni", 10}, {"EdadFin", 10},
                                    {"IndSexo", "A"}, {"Estado", "AC"}},
                                   {{"CodigoPyP", "P02"}, {"NombrePyP", "GRUPOS"}, {"EdadIni", 0}, {"EdadFin", 0},
                                    {"GrupoEdad", "1,5,10"}, {"IndSexo", "A"}, {"Estado", "AC"}},
                                   {{"CodigoPyP", "P03"}, {"NombrePyP", "MUJER"}, {"EdadIni", 0}, {"EdadFin", 0},
                                    {"IndSexo", "F"}, {"Estado", "AC"}},
                                   {{"CodigoPyP", "P04"}, {"NombrePyP", "SIN RANGO"}, {"EdadIni", 50}, {"EdadFin", 0},
                                    {"IndSexo", "A"}, {"Estado", "AC"}},
                                   {{"CodigoPyP", "P05"}, {"NombrePyP", "INACTIVO"}, {"EdadFin", 0}, {"IndSexo", "A"},
                                    {"Estado", "IN"}},
                                   {{"CodigoPyP", "P06"}, {"NombrePyP", "ADULTO"}, {"EdadIni", 0}, {"EdadFin", 99},
                                    {"IndSexo", "A"}, {"Estado", "AC"}, {"IndEdad", "S"}}})));
    const struct {
        QDateTime fechaCta;
        const char* sexo;
        QStringList offered;
    } cases[] = {
        {dateTime(2010, 3, 9), "M", {"P04", "P06"}},
        {dateTime(2010, 3, 10), "M", {"P01", "P02", "P04", "P06"}},
        {dateTime(2010, 3, 10), "F", {"P01", "P02", "P03", "P04", "P06"}},
        {dateTime(2011, 3, 10), "F", {"P03", "P04", "P06"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.fechaCta.toString(Qt::ISODate)) + c.sexo);
        reply("THospital.getCitaAgenda",
              citaAgenda({reservado({{"FechaNac", dateTime(2000, 3, 10)}, {"FechaCta", c.fechaCta}, {"SexoMF", c.sexo}})}));
        TfrmBase* f = openCita();
        ASSERT_TRUE(f);
        const QStringList all = items(f, "dbProgramaPyP");
        ASSERT_FALSE(all.isEmpty());
        EXPECT_EQ(all.first(), QStringLiteral("-- No aplica a un programa --"));
        QStringList codes;
        for (const QString& item : all.mid(1))
            codes << item.section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(codes, c.offered);
        EXPECT_EQ(all.last(), QStringLiteral("P06 - ADULTO (0 a 99)"));
        f->Close();
        fd::processEvents();
    }
}

TEST_F(BookingTest, ProgrammeAgeBoundsWithDecimalsAreComparedAsTheyStand)
{
    // The catalogue's ages are decimal numbers: half a year is a bound of its own.
    QStringList cols = kProgramaCols;
    cols.replaceInStrings(QStringLiteral("EdadIni:I"), QStringLiteral("EdadIni:F"));
    cols.replaceInStrings(QStringLiteral("EdadFin:I"), QStringLiteral("EdadFin:F"));
    reply("THospital.getProgramasPyP",
          Reply().member("result", rowsJson(cols, {{{"CodigoPyP", "P10"}, {"NombrePyP", "LACTANTE"}, {"EdadIni", 0.0},
                                                    {"EdadFin", 0.5}, {"IndSexo", "A"}, {"Estado", "AC"}},
                                                   {{"CodigoPyP", "P11"}, {"NombrePyP", "NEONATO"}, {"EdadIni", 0.0},
                                                    {"EdadFin", 0.25}, {"IndSexo", "A"}, {"Estado", "AC"}},
                                                   {{"CodigoPyP", "P12"}, {"NombrePyP", "ESCOLAR"}, {"EdadIni", 0.5},
                                                    {"EdadFin", 9.5}, {"IndSexo", "A"}, {"Estado", "AC"}}})));
    const struct {
        QDateTime fechaCta;
        QStringList offered;
    } cases[] = {
        {dateTime(2000, 9, 10), {"P10", "P11"}},   // 0 years
        {dateTime(2001, 3, 10), {"P12"}},          // 1 year: past half a year
        {dateTime(2009, 3, 10), {"P12"}},          // 9 years
        {dateTime(2010, 3, 10), {}},               // 10 years: past 9.5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(s(c.fechaCta.toString(Qt::ISODate)));
        reply("THospital.getCitaAgenda", citaAgenda({reservado({{"FechaNac", dateTime(2000, 3, 10)}, {"FechaCta", c.fechaCta}})}));
        TfrmBase* f = openCita();
        ASSERT_TRUE(f);
        QStringList codes;
        for (const QString& item : items(f, "dbProgramaPyP").mid(1))
            codes << item.section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(codes, c.offered);
        f->Close();
        fd::processEvents();
    }
}

TEST_F(BookingTest, TheProgrammeCheckKeepsOneProgrammeBinderForTheProcedureBox)
{
    reply("THospital.getProgramasPyP",
          Reply().member("result", rowsJson(kProgramaCols,
                                            {{{"CodigoPyP", "P04"}, {"NombrePyP", "A"}, {"IndSexo", "A"}, {"Estado", "AC"}},
                                             {{"CodigoPyP", "P06"}, {"NombrePyP", "B"}, {"IndSexo", "A"}, {"Estado", "AC"}},
                                             {{"CodigoPyP", "P07"}, {"NombrePyP", "C"}, {"IndSexo", "A"}, {"Estado", "AC"}}})));
    reply("THospital.getCitaAgenda", citaAgenda({reservado()}));
    TfrmBase* f = openCita();
    ASSERT_TRUE(f);
    reply("THospital.getProgPyPXCodigo", Reply().member("result", rowsJson(kProgramaCols, {})));
    EXPECT_EQ(choose(f, "dbProgramaPyP", "P07"), QStringLiteral("El Programa de Promoción y Prevención especificado no es válido"));
    reply("THospital.getProgPyPXCodigo",
          Reply().member("result", rowsJson(kProgramaCols, {{{"ProgPyPId", 46}, {"CodigoPyP", "P06"}, {"Estado", "IN"}}})));
    EXPECT_EQ(choose(f, "dbProgramaPyP", "P06"),
              QStringLiteral("El Programa de Promoción y Prevención especificado no se encuentra activo"));
    EXPECT_EQ(field(f, "ProgPyPId"), QStringLiteral("0"));

    int id = 40;
    for (const char* code : {"P04", "P06", "P04"}) {
        reply("THospital.getProgPyPXCodigo",
              Reply().member("result", rowsJson(kProgramaCols, {{{"ProgPyPId", ++id}, {"CodigoPyP", code}, {"Estado", "AC"}}})));
        EXPECT_EQ(choose(f, "dbProgramaPyP", QLatin1String(code)), QString()) << code;
        EXPECT_EQ(lastParams("THospital.getProgPyPXCodigo"), QStringList{"CodigoPyP=" + QLatin1String(code)});
    }
    EXPECT_EQ(field(f, "ProgPyPId"), QStringLiteral("43"));
    // The form's binder and one programme binder; only the latter holds the procedure box.
    ASSERT_EQ(f->findChildren<TFindHosp*>().size(), 2);
    EXPECT_EQ(binder(f, 0)->listDataSet(box(f, "dbProcedimiento")), nullptr);
    TClientDataSet* procedimientos = binder(f, 1)->listDataSet(box(f, "dbProcedimiento"));
    ASSERT_TRUE(procedimientos);
    EXPECT_EQ(binder(f, 1)->params(box(f, "dbProcedimiento"))->values(QStringLiteral("ProgPyPId")), QStringLiteral("43"));

    // The procedure of the programme: its activity from the drop-down row of this very code.
    reply("THospital.getProductoXCodigoPyPIngr",
          Reply().table("result", {"ProductoId:I", "NombreProd", "RegistroId:I"}, {{501, "CONSULTA DE CONTROL", 77}}));
    procedimientos->AppendRecord({"890999", "OTRO", 12});
    EXPECT_EQ(typeInto(f, "dbProcedimiento", "890201"), QString());
    EXPECT_EQ(lastParams("THospital.getProductoXCodigoPyPIngr"),
              (QStringList{"ProgPyPId=43", "RegistroId=0", "CodigoProd=890201"}));
    procedimientos->AppendRecord({"890201", "CONSULTA DE CONTROL", 77});
    EXPECT_EQ(typeInto(f, "dbProcedimiento", "890201"), QString());
    EXPECT_EQ(lastParams("THospital.getProductoXCodigoPyPIngr"),
              (QStringList{"ProgPyPId=43", "RegistroId=77", "CodigoProd=890201"}));
    EXPECT_EQ(field(f, "ProductoOt"), QStringLiteral("501"));
    EXPECT_EQ(field(f, "RegistroId"), QStringLiteral("77"));
    EXPECT_EQ(field(f, "NombreProd"), QStringLiteral("CONSULTA DE CONTROL"));

    // No programme: the plain product check, and its refusal.
    EXPECT_EQ(choose(f, "dbProgramaPyP", "0"), QString());
    EXPECT_EQ(field(f, "ProgPyPId"), QStringLiteral("0"));
    reply("THospital.getProductoXCodigo", Reply().table("result", {"ProductoId:I", "NombreProd"}, {}));
    EXPECT_EQ(typeInto(f, "dbProcedimiento", "123456"), QStringLiteral("El Código del Servicio especificado no fue encontrado."));
    EXPECT_EQ(lastParams("THospital.getProductoXCodigo"), QStringList{"CodigoProd=123456"});
    EXPECT_EQ(f->findChildren<TFindHosp*>().size(), 2);
}

TEST_F(BookingTest, ThePatientEditorFillsThePatientAndARefusalClearsTheIdentification)
{
    TfrmBase* f = openCita();
    picklists::scriptResults(QStringLiteral("TfrmBeneficiariesEdit"),
                             {picklists::ResultLine::value(QStringLiteral("Operacion=0")),
                              picklists::ResultLine::table(QStringLiteral("Beneficiario"),
                                                           {"HistoriaId:I", "NumeroNit:S20", "NombreBen:S120"},
                                                           {{12, "123", "LUISA FERNANDA ROJAS"}})});
    fd::clickButton(f, QStringLiteral("btNuevoBen"));
    fd::processEvents();
    ASSERT_EQ(picklists::openings(QStringLiteral("TfrmBeneficiariesEdit")),
              (QList<QStringList>{{"HistoriaId=0", "Operacion=0"}}));
    EXPECT_EQ(lastParams("THospital.getBeneficiXNit"), (QStringList{"TipoDoc=", "NumeroNit=123"}));
    EXPECT_EQ(field(f, "HistoriaId"), QStringLiteral("12"));
    EXPECT_EQ(field(f, "NumeroNit"), QStringLiteral("123"));
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));

    // Modified now: the patient's own history; the editor's patient is blocked.
    reply("THospital.getBeneficiXNit", Reply().member("result", rowsJson(kPacienteCols, {paciente({{"BloqueoCta", "S"}})})));
    fd::clickButton(f, QStringLiteral("btNuevoBen"));
    fd::processEvents();
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmBeneficiariesEdit")).last(),
              (QStringList{"HistoriaId=12", "Operacion=1"}));
    EXPECT_EQ(messages.texts(),
              QStringList{"El usuario especificado se encuentra bloqueado para Asignación de nuevas Citas"});
    EXPECT_TRUE(record(f)->FieldByName("NumeroNit")->IsNull());
}

// A patient refused when the box was left stays in the box; the booking checks it again
// and stops, instead of booking the patient typed before under the refused number.
TEST_F(BookingTest, APatientRefusedWhenTheBoxWasLeftIsRefusedAgainOnBooking)
{
    TfrmBase* f = openCita();
    ASSERT_TRUE(f) << s(messages.texts().join('\n'));
    EXPECT_EQ(typeInto(f, "dbBeneficiId", "123"), QString());
    EXPECT_EQ(choose(f, "dbCanal", "3"), QString());
    reply("THospital.getBeneficiXNit",
          Reply().member("result", rowsJson(kPacienteCols, {paciente({{"HistoriaId", 13}, {"BloqueoCta", "S"}})})));
    const QString refused = QStringLiteral("El usuario especificado se encuentra bloqueado para Asignación de nuevas Citas");
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbBeneficiId"), QStringLiteral("456")), refused);
    fd::focus(fd::find<QWidget>(f, "dbTelefono"));   // the user goes on to another box
    EXPECT_EQ(accept(f), refused);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(calls("THospital.ActualizarCitaAgenda").isEmpty());
}

// A second patient whose contracts fail to load is checked again on booking: the first
// patient's contracts are neither offered nor booked for the second.
TEST_F(BookingTest, APatientWhoseContractsFailedToLoadIsCheckedAgainOnBooking)
{
    TfrmBase* f = openCita();
    ASSERT_TRUE(f) << s(messages.texts().join('\n'));
    EXPECT_EQ(typeInto(f, "dbBeneficiId", "123"), QString());
    EXPECT_EQ(choose(f, "dbCanal", "3"), QString());
    ASSERT_EQ(items(f, "dbContratoId").size(), 2);
    reply("THospital.getBeneficiXNit",
          Reply().member("result", rowsJson(kPacienteCols, {paciente({{"HistoriaId", 13}, {"NumeroNit", "456"}})})));
    server.on("THospital.getContratosBen", StandInReply::exception(QStringLiteral("caida")));
    EXPECT_EQ(typeAndLeave(f, QStringLiteral("dbBeneficiId"), QStringLiteral("456")),
              QStringLiteral("Server Error: caida"));
    EXPECT_EQ(items(f, "dbContratoId"), QStringList());
    fd::focus(fd::find<QWidget>(f, "dbTelefono"));   // the user goes on to another box
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: caida"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(calls("THospital.ActualizarCitaAgenda").isEmpty());

    reply("THospital.getContratosBen", Reply().table("result", kContratoCols, {{33, "C-2024-03", "OTRO", "N", "M"}}));
    reply("THospital.ActualizarCitaAgenda", citas({reservada(10, 15)}));
    EXPECT_EQ(accept(f), QString());
    EXPECT_EQ(lastParams("THospital.getContratosBen"), QStringList{"HistoriaId=13"});
    EXPECT_EQ(savedRecord(QStringLiteral("THospital.ActualizarCitaAgenda")).value("HistoriaId").toInt(), 13);
}

TEST_F(BookingTest, AcceptanceRequiresPatientAndChannelThenSavesAndReturnsTheServersRow)
{
    TfrmBase* f = openCita();
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado una Persona para asignar una cita"));
    EXPECT_EQ(typeInto(f, "dbBeneficiId", "123"), QString());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el Canal para la asignación de la cita"));
    EXPECT_TRUE(calls("THospital.ActualizarCitaAgenda").isEmpty());
    EXPECT_EQ(choose(f, "dbCanal", "3"), QString());

    // A server refusal keeps the form open and returns nothing.
    server.on("THospital.ActualizarCitaAgenda", StandInReply::exception(QStringLiteral("La cita ya fue asignada")));
    EXPECT_EQ(accept(f), QStringLiteral("Server Error: La cita ya fue asignada"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Results().count(), 0);

    reply("THospital.ActualizarCitaAgenda", citas({reservada(10, 15, {{"NombreUsr", "ANA GOMEZ"}})}));
    EXPECT_EQ(accept(f), QString());
    ASSERT_EQ(calls("THospital.ActualizarCitaAgenda").size(), 2);
    const StandInRequest sent = calls("THospital.ActualizarCitaAgenda").last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"Registro", "Operacion"}));
    EXPECT_EQ(sent.param("Operacion"), QStringLiteral("1"));
    const QVariantMap saved = savedRecord(QStringLiteral("THospital.ActualizarCitaAgenda"));
    EXPECT_EQ(saved.value("HistoriaId").toInt(), 12);
    EXPECT_EQ(saved.value("Canal").toInt(), 3);
    EXPECT_EQ(saved.value("EdadMin").toString(), QStringLiteral("24A 0M"));   // the whole record travels
    EXPECT_EQ(results(QStringLiteral("TfrmMedicalAgendaCita")), (QStringList{"Cita", "Operacion=1"}));
    EXPECT_EQ(ReadFromRegister(QStringLiteral("CanalCita"), QStringLiteral("Item")), QStringLiteral("3"));
}

TEST_F(BookingTest, OtherProceduresOpenTheLineFormWithTheCurrentItemAndTakeItsLineBack)
{
    TfrmBase* f = openCita({"CitaId=10", "Operacion=1"});
    ASSERT_TRUE(f);
    EXPECT_EQ(at<PageControl>(f, "pcDetalle")->ActivePage(), at<TabSheet>(f, "tsDetalle"));
    EXPECT_TRUE(enabled(f, "acNuevo"));
    EXPECT_FALSE(enabled(f, "acEditar"));   // no line yet
    const QStringList lineCols{"CitaId:I", "ItemId:I", "ProductoId:I", "CodigoProd:S20", "NombreProd:S120", "Descripcion",
                               "Cantidad:C"};
    reply("THospital.getProductoCita", Reply().table("result", lineCols, {}));
    reply("THospital.getProductoXCodigoCCos",
          Reply().table("result", {"ProductoId:I", "CodigoProd:S20", "NombreProd:S120", "TipoRegId:S1", "Estado:S2"},
                        {{61, "903841", "GLUCOSA EN SUERO", "C", "AC"}}));
    const auto linea = [&](int item) {
        reply("THospital.ActualizarCitaProc",
              Reply().table("result", lineCols, {{10, item, 61, "903841", "GLUCOSA EN SUERO", "", 1}}));
        onModal(QStringLiteral("TfrmMedicalAgendaProc"), [&](TfrmBase& p) {
            for (TFindHosp* find : p.findChildren<TFindHosp*>())
                find->setActive(false);
            if (p.Caption() == QLatin1String("Procedimiento")) {
                EXPECT_EQ(typeInto(&p, "dbProcedimId", "903841"), QString());
            }
            EXPECT_EQ(accept(&p), QString());
        });
    };
    linea(3);
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_EQ(params(QStringLiteral("TfrmMedicalAgendaProc")), (QStringList{"Operacion=0", "CitaId=10", "ItemId=0"}));
    TClientDataSet* det = dataset(f, "tbDetalle");
    ASSERT_EQ(det->RecordCount(), 1);
    EXPECT_EQ(det->FieldByName("CodigoProd")->AsString(), QStringLiteral("903841"));
    linea(4);
    ASSERT_TRUE(run(f, "acNuevo"));
    EXPECT_EQ(params(QStringLiteral("TfrmMedicalAgendaProc")), (QStringList{"Operacion=0", "CitaId=10", "ItemId=3"}));
    EXPECT_EQ(det->RecordCount(), 2);
    reply("THospital.getProductoCita", Reply().table("result", lineCols, {{10, 4, 61, "903841", "GLUCOSA EN SUERO", "", 1}}));
    linea(4);
    ASSERT_TRUE(run(f, "acEliminar"));
    EXPECT_EQ(params(QStringLiteral("TfrmMedicalAgendaProc")).first(), QStringLiteral("Operacion=2"));
    EXPECT_EQ(det->RecordCount(), 1);
}

TEST_F(BookingTest, ASuggestedActivityDoubleClickedBecomesTheProgrammeAndPastAppointmentsShowTheirAdmission)
{
    reply("THospital.getDerechosPyP",
          Reply().member("result", rowsJson(kDerechoCols, {{{"ProgPyPId", 41}, {"CodigoPyP", "ADU"}, {"NombrePyP", "ADULTO SANO"},
                                                            {"CodigoProd", "890201"}}})));
    reply("THospital.getCitaAgenda", citaAgenda({reservado()}));
    // The board that opens the form made the style.
    ASSERT_TRUE(dm->AddAppStyle(QStringLiteral("AgendaCE"), QColor(0, 128, 255), Qt::white));
    TfrmBase* f = openCita();
    ASSERT_TRUE(f);
    GridView* pyp = at<GridView>(f, "tvPyp");
    focusCell(pyp, 0);
    ASSERT_TRUE(pyp->OnDblClick);
    pyp->OnDblClick();
    EXPECT_EQ(field(f, "ProgPyPId"), QStringLiteral("41"));
    EXPECT_EQ(field(f, "CodigoPyP"), QStringLiteral("ADU"));
    EXPECT_EQ(field(f, "NombrePyP"), QStringLiteral("ADULTO SANO"));

    // An admitted appointment's hour in the board's admitted style.
    GridView* hist = at<GridView>(f, "tvVigente");
    TClientDataSet* vigente = dataset(f, "tbVigente");
    ASSERT_TRUE(vigente->Locate("CitaId", 1));
    const GridRecord admitted(hist, vigente->RecNo() - 1);
    EXPECT_EQ(hist->OnGetContentStyle(admitted, hist->columnByField("FechaIni")), dm->getStyle("AgendaCE"));
    EXPECT_EQ(hist->OnGetContentStyle(admitted, hist->columnByField("NombreUsr")), nullptr);
    ASSERT_TRUE(vigente->Locate("CitaId", 2));
    EXPECT_EQ(hist->OnGetContentStyle(GridRecord(hist, vigente->RecNo() - 1), hist->columnByField("FechaIni")), nullptr);
}

TEST_F(BookingTest, TheBoardAppliesTheBookedAppointmentToItsSlotByKey)
{
    TfrmBase* board = openBoard({cita(9), cita(10, {}, 1), cita(11, {}, 2)});
    reply("THospital.ActualizarCitaAgenda", citas({reservada(10, 15, {{"NombreUsr", "ANA GOMEZ"}, {"FechaIni", dateTime(2024, 3, 20, 8, 20)}})}));
    onModal(QStringLiteral("TfrmMedicalAgendaCita"), [&](TfrmBase& f) {
        for (TFindHosp* find : f.findChildren<TFindHosp*>())
            find->setActive(false);
        EXPECT_EQ(typeInto(&f, "dbBeneficiId", "123"), QString());
        EXPECT_EQ(choose(&f, "dbCanal", "1"), QString());
        EXPECT_EQ(accept(&f), QString());
    });
    select(board, {10});
    ASSERT_TRUE(run(board, "acAsignar"));
    fd::processEvents();
    EXPECT_EQ(params(QStringLiteral("TfrmMedicalAgendaCita")), (QStringList{"CitaId=10", "Operacion=1"}));
    EXPECT_EQ(slot(board, 10, "Estado"), QStringLiteral("BN"));
    EXPECT_EQ(slot(board, 10, "NombreBen"), QStringLiteral("LUISA FERNANDA ROJAS"));
    EXPECT_EQ(slot(board, 9, "Estado"), QStringLiteral("AC"));
    EXPECT_EQ(slot(board, 11, "Estado"), QStringLiteral("AC"));
    EXPECT_EQ(grid(board)->recordCount(), 3);
}

TEST_F(BookingTest, AProgrammeRefusedOrNotCheckedIsCheckedAgainBeforeBooking)
{
    // Its id is cleared first: a refused or failed check leaves the chosen code without
    // it, and the booking never goes out that way.
    StandInReply cortada;
    cortada.fault = StandInReply::Fault::CloseBeforeReply;
    const struct {
        const char* name;
        StandInReply refusal;
        QString message;   // "" when any message will do
    } cases[] = {
        {"server error", StandInReply::exception(QStringLiteral("caida")), QStringLiteral("Server Error: caida")},
        {"connection lost", cortada, QString()},
        {"inactive",
         StandInReply::object(Reply().member(
             "result", rowsJson(kProgramaCols, {{{"ProgPyPId", 46}, {"CodigoPyP", "P04"}, {"Estado", "IN"}}}))),
         QStringLiteral("El Programa de Promoción y Prevención especificado no se encuentra activo")},
    };
    reply("THospital.getProgramasPyP",
          Reply().member("result", rowsJson(kProgramaCols,
                                            {{{"CodigoPyP", "P04"}, {"NombrePyP", "A"}, {"IndSexo", "A"}, {"Estado", "AC"}}})));
    for (const auto& c : cases) {
        TfrmBase* f = openCita();
        ASSERT_TRUE(f) << c.name;
        EXPECT_EQ(typeInto(f, "dbBeneficiId", "123"), QString()) << c.name;
        EXPECT_EQ(choose(f, "dbCanal", "3"), QString()) << c.name;
        server.on("THospital.getProgPyPXCodigo", c.refusal);
        const QString refused = choose(f, "dbProgramaPyP", "P04");
        EXPECT_FALSE(refused.isEmpty()) << c.name;
        if (!c.message.isEmpty())
            EXPECT_EQ(refused, c.message) << c.name;
        fd::focus(fd::find<QWidget>(f, "dbTelefono"));   // the user goes on to another box
        const qsizetype before = calls("THospital.ActualizarCitaAgenda").size();
        reply("THospital.ActualizarCitaAgenda", citas({reservada(10, 15)}));
        EXPECT_FALSE(accept(f).isEmpty()) << c.name;
        EXPECT_TRUE(f->isVisible()) << c.name;
        EXPECT_EQ(calls("THospital.ActualizarCitaAgenda").size(), before) << c.name;

        // Checked now, the programme's id goes with its code.
        reply("THospital.getProgPyPXCodigo",
              Reply().member("result", rowsJson(kProgramaCols, {{{"ProgPyPId", 44}, {"CodigoPyP", "P04"}, {"Estado", "AC"}}})));
        EXPECT_EQ(accept(f), QString()) << c.name;
        ASSERT_EQ(calls("THospital.ActualizarCitaAgenda").size(), before + 1) << c.name;
        const QVariantMap saved = savedRecord(QStringLiteral("THospital.ActualizarCitaAgenda"));
        EXPECT_EQ(saved.value("CodigoPyP").toString(), QStringLiteral("P04")) << c.name;
        EXPECT_EQ(saved.value("ProgPyPId").toInt(), 44) << c.name;
        fd::processEvents();
    }
}

// An appointment booked closes its dialog even when the board fails to take the row back:
// left open, a second "Aceptar" would book it again.
TEST_F(BookingTest, ABookedAppointmentClosesItsDialogEvenWhenTheBoardFailsToTakeIt)
{
    reply("THospital.ActualizarCitaAgenda", citas({reservada(10, 15)}));
    const bool open = leftOpenWhenTheOpenerFails(
        QStringLiteral("TfrmMedicalAgendaCita"), {"CitaId=10", "Operacion=1"}, [](TfrmBase& f) {
            for (TFindHosp* find : f.findChildren<TFindHosp*>())
                find->setActive(false);
            ASSERT_EQ(typeInto(&f, "dbBeneficiId", "123"), QString());
            ASSERT_EQ(choose(&f, "dbCanal", "3"), QString());
            fd::clickButton(&f, QStringLiteral("btAceptar"));
        });
    EXPECT_FALSE(open) << "the dialog of an appointment the server booked stayed open";
    EXPECT_EQ(calls("THospital.ActualizarCitaAgenda").size(), 1);
    EXPECT_EQ(messages.texts().filter(QStringLiteral("El llamador no pudo tomar el resultado.")).size(), 1)
        << s(messages.texts().join('\n'));
}

} // namespace
} // namespace agenda
