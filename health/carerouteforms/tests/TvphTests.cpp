// The HPV sample record: a new record from the patient's history, the checks before saving
// in their order with the sample date bounded by the opening day, the saved name/value
// rows, the occupation look-up, and the modes: modify (own records only), result entry
// reopened from the view toolbar with its own right, and view.
#include "health/carerouteforms/tests/CareRouteFixture.h"

#include "health/formengine/CareEventForm.h"
#include "platform/report/Report.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/DataEditor.h"

#include <QDir>
#include <QFile>

namespace careroute {
namespace {

const QString kTvph = QStringLiteral("TfrmCareRouteFormsTvph");

class TomaVph : public CareRouteFixture {
protected:
    void SetUp() override
    {
        CareRouteFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S,LAB=S"));
        openWith(ingreso());
        historia();
        reply("TConsole.getOcupacionXCodigo",
              Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"2221", "ENFERMERA"}}).json());
        reply("THospital.guardarNovedadForm", novedadGuardada(159));
        reply("THospital.getNovedadDataForm",
              datosForm({{"niveleducativo", "9"}, {"pertenenciaetnica", "6"}, {"fechatomavph", "05/03/2024"},
                         {"gestante", "2"}, {"procedencia", "PALMIRA"}}));
    }
    void openWith(const QVariantMap& ing, const QList<QVariantMap>& novedad = {})
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "IPS SALUD TOTAL", 0}});
        reply("THospital.getParamsFormNovedad", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    }
    // The patient's history: her earlier answers and her row (education and ethnic group
    // as given, or empty).
    void historia(const QList<std::pair<QString, QString>>& answers = {{"antecedentesqx", "CESAREA 2019"}},
                  const char* educacion = "9", const char* etnia = "6")
    {
        QList<QVariantList> rows;
        for (const auto& [name, value] : answers)
            rows << QVariantList{name, value, 0.0};
        reply("THospital.getProgramaPyPIngreso",
              Reply()
                  .table("result", {"ProgramaId:I"}, {{3}})
                  .table("HistoriaData", {"NombreVar:S60", "ValorStr:M", "ValorNum:F"}, rows)
                  .table("Historia", {"HistoriaId:I", "NombreCiudad", "CodigoOcup:S10", "NombreOcup", "NivEducacion:S2",
                                      "GrupoEtnia:S2", "Estrato:S2", "EstadoCivil:S2"},
                         {{12, "CALI", "2221", "ENFERMERA", educacion, etnia, "3", "UL"}})
                  .json());
    }
    static void setDate(QObject* form, const char* name, const QDateTime& d)
    {
        DataEditor::of(at(form, QString::fromLatin1(name)))->setEditValue(d);
    }
    static QString stored(const StandInRequest& r, const char* name)
    {
        for (const QVariantMap& row : fd::tableRows(r.param(QStringLiteral("DatosForm"))))
            if (row.value("NombreVar").toString() == QLatin1String(name))
                return row.value("ValorStr").toString();
        return QStringLiteral("<none>");
    }
};

TEST_F(TomaVph, ANewRecordStartsFromThePatientsHistoryWithTodaysSample)
{
    clock.advanceSecs(6 * 3600 + 30 * 60);
    const int before = int(server.requests().size());
    TfrmBase* form = open(kTvph, {"IngresoId=10"});
    EXPECT_EQ(sent(before).filter(QStringLiteral("THospital.")),
              (QStringList{"THospital.getParamsFormNovedad", "THospital.getProgramaPyPIngreso"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormNovedad"), (QStringList{"IngresoId=10", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getProgramaPyPIngreso"),
              (QStringList{"IngresoId=10", "Formulario=TfrmCareRouteFormsTvph"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Toma de VPH"));
    EXPECT_EQ(pageCaptions(form), (QStringList{" Datos Personales ", " Datos Consulta "}));
    EXPECT_EQ(at<Label>(form, "lbPaciente")->text(),
              QStringLiteral("MARTA LUCIA ROJAS (CC-123)  Femenino DE ") + text(dataset(form, "tbIngreso"), "EdadMin"));
    // The workstation's day, without its time.
    EXPECT_EQ(FormControls::dateValue(at(form, "FechaTomaVPH")), dateTime(2024, 3, 1));
    const struct {
        const char* control;
        const char* value;
    } expected[] = {{"AntecedentesQX", "CESAREA 2019"}, {"Ocupacion", "2221"},        {"NivelEducativo", "9"},
                    {"PertenenciaEtnica", "6"},         {"NivelSocioeconomico", "3"}, {"EstadoCivil", "UL"},
                    {"Procedencia", "CALI"}};
    for (const auto& e : expected)
        EXPECT_EQ(value(form, e.control), QString::fromUtf8(e.value)) << e.control;
    EXPECT_EQ(at<Label>(form, "NombreOcupacion")->text(), QStringLiteral("ENFERMERA"));
    closeForm(form);

    // An origin the history already gave is kept.
    historia({{"procedencia", "PALMIRA"}});
    clock.advanceSecs(60);
    TfrmBase* second = open(kTvph, {"IngresoId=10"});
    EXPECT_EQ(value(second, "Procedencia"), QStringLiteral("PALMIRA"));
    closeForm(second);
}

TEST_F(TomaVph, TheChecksComeInTheirOrderAndTheSampleMayNotBeAfterTheOpeningDay)
{
    struct Case {
        const char* what;
        const char* educacion;
        const char* etnia;
        QDateTime toma;
        const char* message;   // "" saves
    } cases[] = {
        {"no education, no ethnic group, a future sample", "", "", dateTime(2024, 3, 2),
         "No se ha especificado un Nivel Educativo"},
        {"no ethnic group, a future sample", "9", "", dateTime(2024, 3, 2), "No se ha especificado la Pertenencia Etnica"},
        {"a sample tomorrow", "9", "6", dateTime(2024, 3, 2), "La fecha de la Toma no puede ser mayor a la fecha actual"},
        {"a sample today, later than the opening time", "9", "6", dateTime(2024, 3, 1, 23, 0), ""},
        {"a sample of last week", "9", "6", dateTime(2024, 2, 23), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        historia({}, c.educacion, c.etnia);
        clock.advanceSecs(60);
        QPointer<TfrmBase> form = open(kTvph, {"IngresoId=10"});
        setDate(form, "FechaTomaVPH", c.toma);
        const int saves = int(calls("THospital.guardarNovedadForm").size());
        EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
        EXPECT_EQ(int(calls("THospital.guardarNovedadForm").size()), saves + (*c.message ? 0 : 1));
        closeForm(form);
    }
}

TEST_F(TomaVph, TheSaveSendsTheRecordsAnswersByName)
{
    TfrmBase* form = open(kTvph, {"IngresoId=10", "NovedadIn=7", "ItemId=2"});
    FormControls::setValue(at(form, "Gestante"), QStringLiteral("2"));
    FormControls::setValue(at(form, "TerapiaHorm"), QStringLiteral("1"));
    FormControls::setValue(at(form, "MetAnticoncep"), QStringLiteral("7"));
    FormControls::setValue(at(form, "Recomienda"), QStringLiteral("0"));
    EXPECT_EQ(accept(form), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadForm").size(), 1);
    const StandInRequest r = calls("THospital.guardarNovedadForm").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                           "DatosForm"}));
    EXPECT_EQ(r.paramLines().mid(0, 6),
              (QStringList{"IngresoId=10", "NovedadId=0", "NovedadIn=7", "ItemId=2", "Operacion=0", "FormId=159"}));
    const struct {
        const char* name;
        const char* value;
    } rows[] = {{"gestante", "2"},       {"terapiahorm", "1"},      {"metanticoncep", "7"},
                {"recomienda", "0"},     {"postparto", ""},         {"niveleducativo", "9"},
                {"ocupacion", "2221"},   {"antecedentesqx", "CESAREA 2019"}};
    for (const auto& row : rows)
        EXPECT_EQ(stored(r, row.name), QString::fromUtf8(row.value)) << row.name;
    EXPECT_EQ(request(kTvph)->results, (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(TomaVph, AnUnknownOccupationIsRefusedAndEmptiesItsName)
{
    TfrmBase* form = open(kTvph, {"IngresoId=10"});
    reply("TConsole.getOcupacionXCodigo", Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {}).json());
    EXPECT_EQ(typeInto(form, "Ocupacion", QStringLiteral("9999")), QStringLiteral("La Ocupación especificada no es válida"));
    EXPECT_EQ(at<Label>(form, "NombreOcupacion")->text(), QString());
    EXPECT_EQ(lastParams("TConsole.getOcupacionXCodigo"), QStringList{"CodigoOcup=9999"});
    reply("TConsole.getOcupacionXCodigo",
          Reply().table("result", {"CodigoOcup:S10", "NombreOcup"}, {{"9997", "ESTUDIANTE"}}).json());
    EXPECT_EQ(typeInto(form, "Ocupacion", QStringLiteral("9997")), QString());
    EXPECT_EQ(at<Label>(form, "NombreOcupacion")->text(), QStringLiteral("ESTUDIANTE"));
    closeForm(form);
}

TEST_F(TomaVph, ModifyIsForTheRecordsOwnProfessionalUnlessTheRightToOthersRecords)
{
    struct Case {
        const char* rights;
        int responsable;
        const char* refused;
    } cases[] = {
        {"RUN=S,MED=S", 40, "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S,ACT=S", 40, ""},
        {"RUN=S,MED=S", 15, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        permisos(QString::fromLatin1(c.rights));
        openWith(ingreso(), {registro(77, c.responsable, dateTime(2024, 3, 1, 8, 30))});
        clock.advanceSecs(120);
        try {
            QPointer<TfrmBase> form = open(kTvph, {"IngresoId=10", "NovedadId=77", "Operacion=1", "ModificarHC=S"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_EQ(value(form, "Gestante"), QStringLiteral("2"));
            EXPECT_EQ(value(form, "Procedencia"), QStringLiteral("PALMIRA"));
            EXPECT_FALSE(DataEditor::of(at(form, "FechaTomaVPH"))->editorReadOnly());
            setDate(form, "FechaTomaVPH", dateTime(2024, 2, 28));
            EXPECT_EQ(accept(form), QString());
            EXPECT_EQ(calls("THospital.guardarNovedadForm").last().paramLines().mid(0, 5),
                      (QStringList{"IngresoId=10", "NovedadId=77", "NovedadIn=0", "ItemId=0", "Operacion=1"}));
            closeForm(form);
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.refused));
        }
        fd::processEvents();
    }
}

TEST_F(TomaVph, TheViewReopensTheRecordForEditingOrForItsResultEachWithItsRight)
{
    struct Case {
        const char* what;
        const char* rights;
        const char* estado;
        bool editar;
        bool resultado;
    } cases[] = {
        {"both rights, an open admission", "RUN=S,MED=S,LAB=S", "AC", true, true},
        {"a closed admission: the result only", "RUN=S,MED=S,LAB=S", "CE", false, true},
        {"without the right to enter results", "RUN=S,MED=S", "AC", true, false},
        {"without the right to modify", "RUN=S,LAB=S", "AC", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        permisos(QString::fromLatin1(c.rights));
        openWith(ingreso({{"Estado", c.estado}}), {registro(77, 15, dateTime(2024, 3, 1, 8, 30))});
        clock.advanceSecs(120);
        QPointer<TfrmBase> view = open(kTvph, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
        EXPECT_FALSE(at<QWidget>(view, "btAceptar")->isVisibleTo(view));
        EXPECT_TRUE(at<QWidget>(view, "pnMenu")->isVisibleTo(view));
        EXPECT_EQ(action(view, "acEditar")->text(), QStringLiteral("Modificar Atención"));
        EXPECT_EQ(action(view, "acLaboratorio")->text(), QStringLiteral("Resultado Laboratorio"));
        EXPECT_EQ(enabled(view, "acEditar"), c.editar);
        EXPECT_EQ(enabled(view, "acLaboratorio"), c.resultado);
        if (c.resultado) {
            ASSERT_TRUE(run(view, "acLaboratorio"));
            fd::processEvents();
            const fd::TestShell::Request* reopened = request(kTvph);
            ASSERT_NE(reopened, nullptr);
            EXPECT_EQ(reopened->library, QStringLiteral("CAREROUTEFORMS.BPL"));
            EXPECT_EQ(reopened->params,
                      (QStringList{"IngresoId=10", "NovedadId=77", "Operacion=4", "ModificarHC=S"}));
            if (reopened->form)
                reopened->form->Close(mrCancel);
            fd::processEvents();
        }
        closeForm(view);
    }
}

TEST_F(TomaVph, ResultEntryLoadsTheRecordEditableAndSavesItAsSuch)
{
    openWith(ingreso({{"Estado", "CE"}}), {registro(77, 40, dateTime(2024, 3, 1, 8, 30))});
    // Neither the ownership nor the edit-time lock apply to result entry.
    permisos(QStringLiteral("RUN=S,LAB=S"));
    clock.advanceSecs(120);
    QPointer<TfrmBase> form = open(kTvph, {"IngresoId=10", "NovedadId=77", "Operacion=4", "ModificarHC=S"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=10", "NovedadId=77"}));
    EXPECT_TRUE(calls("THospital.getProgramaPyPIngreso").isEmpty());
    EXPECT_TRUE(at<QWidget>(form, "btAceptar")->isVisibleTo(form));
    EXPECT_EQ(typeInto(form, "Procedencia", QStringLiteral("CANDELARIA")), QString());
    // The date loaded lies after the opening day.
    EXPECT_EQ(accept(form), QStringLiteral("La fecha de la Toma no puede ser mayor a la fecha actual"));
    setDate(form, "FechaTomaVPH", dateTime(2024, 2, 28));
    EXPECT_EQ(accept(form), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadForm").size(), 1);
    const StandInRequest r = calls("THospital.guardarNovedadForm").last();
    EXPECT_EQ(r.paramLines().mid(0, 5),
              (QStringList{"IngresoId=10", "NovedadId=77", "NovedadIn=0", "ItemId=0", "Operacion=4"}));
    EXPECT_EQ(stored(r, "procedencia"), QStringLiteral("CANDELARIA"));
    EXPECT_EQ(request(kTvph)->results, (QStringList{"Operacion=4", "Novedad"}));
}

TEST_F(TomaVph, TheViewSkipsTheSampleDateCheckAsTheDateIsReadOnly)
{
    openWith(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 30))});
    auto* view = qobject_cast<CareEventForm*>(open(kTvph, {"IngresoId=10", "NovedadId=77", "Operacion=6"}));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(FormControls::dateValue(at(view, "FechaTomaVPH")), dateTime(2024, 3, 5));
    EXPECT_NO_THROW(view->ValidarDatosEntrada());
    closeForm(view);
}

TEST_F(TomaVph, TheRecordPrintsWithTheCompanyOfItsOwnCall)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("PATIENTADMISSIONTVPH")).isEmpty());
    // A saved record names every variable its design prints.
    QList<std::pair<QString, QString>> rows;
    for (const char* name : {"antecedentesqx", "antfamcangine", "biopanorprev", "cueutsancon", "diagpapprev", "direccionacompanante", "educavphcancervi", "estadocivil", "fechatomavph", "fechaultmenst", "gestante", "metanticoncep", "niveleducativo", "nivelsocioeconomico", "nombreacompanante", "ocupacion", "parentescoacompanante", "pertenenciaetnica", "posthisterec", "postmenopa", "postparto", "procedencia", "razonproced", "recomienda", "sanganormal", "sitioanatomico", "telefonoacompanante", "terapiahorm", "utilinformacion"})
        rows.append({QString::fromLatin1(name), QStringLiteral("1")});
    reply("THospital.getNovedadDataForm", datosForm(rows));
    reply("THospital.getDatosEmpresa", Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}}).json());
    openWith(ingreso(), {registro(77, 15, dateTime(2024, 3, 1, 8, 30))});
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kTvph, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getDatosEmpresa"), QStringList());
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("PATIENTADMISSIONTVPH"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
    closeForm(view);
}

} // namespace
} // namespace careroute
