// The neural-therapy procedure: a record of free answers with no required field, its
// parameter table "GASTR" read with the opening and overlaid by the saved record's rows,
// its owner and edit-time checks, its notice of notifiable diagnoses and its print.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "platform/widgets/Editors.h"

#include <QFormLayout>
#include <QHBoxLayout>

namespace psf {
namespace {

const QString kNeur = QStringLiteral("TfrmPatientSafetyFormsNeur");

const QStringList kPrmColumns = {"Codigo:S8", "Nombre:S120", "Resultado:M"};

class NeuralTherapy : public PatientSafetyFormsFixture {
protected:
    void SetUp() override
    {
        PatientSafetyFormsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
        replyParams(ingreso(), {});
        reply("THospital.guardarNovedadConsulta", novedadGuardada(95));
        reply("THospital.getDatosEmpresa",
            Reply().table("result", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    }
    // getParamsFormNovedad: the admission, the record, the parameter rows, the company, the server's time.
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad, int tiempoEvl = 30)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r.member("TablaPrm",
            rowsJson(kPrmColumns,
                {{{"Codigo", "01"}, {"Nombre", "CICATRIZ"}, {"Resultado", ""}},
                    {{"Codigo", "02"}, {"Nombre", "GANGLIO"}, {"Resultado", ""}}}));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:I"}, {{1, "CLINICA SAN RAFAEL", tiempoEvl}});
        reply("THospital.getParamsFormNovedad", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    }
    // A saved record: its values and its parameter rows (one of them unknown to the opening).
    void replySaved()
    {
        Reply r = formdriver::nameValueRows({{"descrip", "BLOQUEO PARAVERTEBRAL"}, {"sustancia", "PROCAINA 1%"},
            {"desechable", "SI"}, {"diagnosticoppal", "M545"}});
        reply("THospital.getNovedadDataForm",
            r.member("TablaPrm",
                rowsJson(kPrmColumns,
                    {{{"Codigo", "02"}, {"Nombre", "GANGLIO"}, {"Resultado", "ESTRELLADO"}},
                        {{"Codigo", "09"}, {"Nombre", "OTRO"}, {"Resultado", "NO"}}})));
    }
    QMap<QString, QString> savedValues() const
    {
        QMap<QString, QString> out;
        for (const QVariantMap& row : formdriver::tableRows(
                 calls(QStringLiteral("THospital.guardarNovedadConsulta")).last().param(QStringLiteral("DatosForm"))))
            out.insert(
                row.value(QStringLiteral("NombreVar")).toString(), row.value(QStringLiteral("ValorStr")).toString());
        return out;
    }
    void closeForm(TfrmBase* f)
    {
        f->Close(mrCancel);
        fd::processEvents();
    }
};

TEST_F(NeuralTherapy, ANewProcedureSavesWhateverWasAnswered)
{
    TfrmBase* f = open(kNeur, {"IngresoId=1520", "NovedadId=0", "Operacion=0"});
    EXPECT_EQ(f->Caption(), QStringLiteral("Terapia Neural"));
    EXPECT_EQ(
        lastParams("THospital.getParamsFormNovedad"), (QStringList{"IngresoId=1520", "NovedadId=0", "TablaPrm=GASTR"}));
    EXPECT_TRUE(focusedOn(f, "Descrip"));
    // The two kinds of syringe stand side by side, each in a column of its own.
    auto* jeringas = qobject_cast<QHBoxLayout*>(at(f, "gbJeringa")->layout());
    ASSERT_NE(jeringas, nullptr);
    ASSERT_EQ(jeringas->count(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* columna = qobject_cast<QFormLayout*>(jeringas->itemAt(i)->layout());
        ASSERT_NE(columna, nullptr);
        EXPECT_GE(columna->indexOf(at(f, i == 0 ? "Desechable" : "Portacarpulas")), 0) << i;
    }
    EXPECT_EQ(at<Label>(f, "lbPaciente")->text(), QString());
    EXPECT_EQ(dataset(f, "tbDetalle")->RecordCount(), 2);
    // No pre-fill: nothing asked of the patient's earlier records.
    EXPECT_TRUE(calls("THospital.getIngresoData").isEmpty());
    EXPECT_TRUE(calls("THospital.getHistoriaData").isEmpty());

    // Everything empty is accepted.
    EXPECT_EQ(accept(f), QString());
    fd::processEvents();
    ASSERT_EQ(calls("THospital.guardarNovedadConsulta").size(), 1);
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadConsulta"),
        (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm"}));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadConsulta").contains(QStringLiteral("FormId=106")));
    EXPECT_EQ(results(kNeur).value(0), QStringLiteral("Operacion=0"));
    EXPECT_EQ(results(kNeur).value(1), QStringLiteral("Novedad"));

    // The answers travel by their lower-case names; upper-case texts stay upper case.
    TfrmBase* g = open(kNeur, {"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=140"});
    EXPECT_EQ(typeInto(g, "Sustancia", QStringLiteral("lidocaína 0,5%")), QString());
    EXPECT_EQ(typeInto(g, "Efecto", QStringLiteral("Alivio inmediato")), QString());
    pick(g, "Desechable", 1);
    pick(g, "Fenomeno", 0);
    EXPECT_EQ(accept(g), QString());
    const QMap<QString, QString> saved = savedValues();
    EXPECT_EQ(saved.value("sustancia"), QStringLiteral("LIDOCAÍNA 0,5%"));
    EXPECT_EQ(saved.value("efecto"), QStringLiteral("Alivio inmediato"));
    EXPECT_EQ(saved.value("desechable"), QStringLiteral("NO"));
    EXPECT_EQ(saved.value("fenomeno"), QStringLiteral("SI"));
    EXPECT_TRUE(saved.contains("nomdiagnosticoppal"));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadConsulta").contains(QStringLiteral("FormId=140")));
}

TEST_F(NeuralTherapy, ASavedProcedureLoadsItsParameterRowsOverTheOpeningsAndPrintsThem)
{
    replySaved();
    replyParams(ingreso({{"Estado", "CE"}}), {registro(95, dateTime(2024, 3, 1, 8, 45), {{"ResponsId", 15}})});
    TfrmBase* f = open(kNeur, {"IngresoId=1520", "NovedadId=95", "Operacion=6"});
    EXPECT_EQ(
        lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=95", "TablaPrm=GASTR"}));
    EXPECT_EQ(shown(f, "Descrip"), QStringLiteral("BLOQUEO PARAVERTEBRAL"));
    EXPECT_EQ(shown(f, "Desechable"), QStringLiteral("SI"));
    EXPECT_TRUE(at(f, "pnAceptar")->isHidden());
    // The saved row over its opening row; the unknown code left out.
    EXPECT_EQ(
        moduletest::rowsOf(*dataset(f, "tbDetalle"), {"Codigo", "Resultado"}), (QStringList{"01|", "02|ESTRELLADO"}));
    EXPECT_EQ(
        previewed(f), (QStringList{"PATIENTSAFETYFORMSNEUR", "Ingreso", "Empresa", "Novedad", "Atencion", "Hallazgo"}));
    EXPECT_FALSE(calls("THospital.getDatosEmpresa").isEmpty());
    closeForm(f);

    // A closed admission still opens for modifying when asked.
    TfrmBase* g = open(kNeur, {"IngresoId=1520", "NovedadId=95", "Operacion=1"});
    EXPECT_FALSE(at(g, "pnAceptar")->isHidden());
    EXPECT_TRUE(focusedOn(g, "Descrip"));
    EXPECT_EQ(typeInto(g, "Complicaciones", QStringLiteral("Ninguna")), QString());
    EXPECT_EQ(accept(g), QString());
    EXPECT_EQ(savedValues().value("descrip"), QStringLiteral("BLOQUEO PARAVERTEBRAL"));
    EXPECT_TRUE(lastParams("THospital.guardarNovedadConsulta").contains(QStringLiteral("Operacion=1")));
}

TEST_F(NeuralTherapy, ModifyingChecksTheOwnerAndTheEditTime)
{
    replySaved();
    const struct {
        int responsable;
        const char* permisos;
        QDateTime atencion;
        const char* refused; // "" = opens
    } cases[] = {
        {15, "RUN=S,MED=S", dateTime(2024, 3, 1, 8, 45), ""},
        {40, "RUN=S,MED=S", dateTime(2024, 3, 1, 8, 45),
            "No se puede Modificar Consultas Registrada por otro Profesional"},
        {40, "RUN=S,MED=S,ACT=S", dateTime(2024, 3, 1, 8, 45), ""},
        {15, "RUN=S,MED=S", dateTime(2024, 3, 1, 8, 29),
            "No se permite modificar La Terapia Neural después de 30 min(s) de registrada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.permisos) + " " + std::to_string(c.responsable) + " " + s(c.atencion.toString()));
        permisos(QString::fromLatin1(c.permisos));
        clock.advanceSecs(120);
        replyParams(ingreso(), {registro(95, c.atencion, {{"ResponsId", c.responsable}})});
        try {
            TfrmBase* f = open(kNeur, {"IngresoId=1520", "NovedadId=95", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_EQ(shown(f, "Sustancia"), QStringLiteral("PROCAINA 1%"));
            closeForm(f);
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
        }
        fd::processEvents();
    }
}

TEST_F(NeuralTherapy, ADiagnosisOfPublicHealthInterestRemindsOfItsNotification)
{
    const struct {
        const char* codigo;
        QList<QVariantList> rows;
        const char* refusal;
        const char* nombre;
        bool notice;
    } cases[] = {
        {"A90X", {{"A90X", "DENGUE", 1}}, "", "DENGUE", true},
        {"M545", {{"M545", "LUMBAGO NO ESPECIFICADO", 0}}, "", "LUMBAGO NO ESPECIFICADO", false},
        {"Z999", {}, "El código de Diagnóstico especificado no fue encontrado", "", false},
    };
    TfrmBase* f = open(kNeur, {"IngresoId=1520", "NovedadId=0", "Operacion=0"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codigo);
        reply("THospital.getDiagnostico", Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, c.rows));
        messages.clear();
        EXPECT_EQ(typeInto(f, "DiagnosticoRel2", QString::fromLatin1(c.codigo)), QString::fromUtf8(c.refusal));
        EXPECT_EQ(at<Label>(f, "NomDiagnosticoRel2")->text(), QString::fromUtf8(c.nombre));
        EXPECT_EQ(messages.texts().contains(
                      QStringLiteral("El Dx es un evento de interés en salud pública, recuerde realizar "
                                     "la ficha de Notificación del evento")),
            c.notice);
        EXPECT_EQ(messages.texts().count(), c.notice ? 1 : 0);
    }
    // An empty code is accepted without asking.
    const int asked = int(calls("THospital.getDiagnostico").size());
    EXPECT_EQ(typeInto(f, "DiagnosticoRel2", QString()), QString());
    EXPECT_EQ(int(calls("THospital.getDiagnostico").size()), asked);
}

} // namespace
} // namespace psf
