// The referral: a new one from the admission's consultation (its professional, the
// findings of its examination, its values and diagnoses), the lists, saving with nothing
// required, the professional's and city's checks, who may modify it and when, and its print.
#include "health/patientadmission/tests/ClinicalFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QLabel>
#include <QPointer>

namespace padm {
namespace referral_tests {

const QString kRefr = QStringLiteral("TfrmPatientAdmissionRefr");

class Referral : public ClinicalFixture {
protected:
    void SetUp() override
    {
        ClinicalFixture::SetUp();
        permisos(QStringLiteral("RUN=S,DSG=S"));
        replyParams(hubIngreso(), {});
        reply("THospital.getDatosConsultaIng", consulta());
        reply("THospital.getNovedadDataOrden", datosForm({}));
        reply("THospital.guardarReferenciaRem", novedadGuardada(801, 17));
        reply("THospital.getNovedadImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    }
    void replyParams(const QVariantMap& ingreso, const QList<QVariantMap>& novedad)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kHubIngresoColumns, {ingreso}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r.table("TipoDoc", {"TipoDocId:S2", "NombreTipoDc"}, {{"CC", "CEDULA"}, {"TI", "TARJETA DE IDENTIDAD"}});
        r.table("CausaExt", {"CausaCod:S2", "CausaNombre"}, {{"13", "ENFERMEDAD GENERAL"}});
        r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
        r.table("Especialidad", {"EspecialId:I", "NombreEsp"}, {{3, "PEDIATRIA"}, {1, "CARDIOLOGIA"}, {2, "NEUROLOGIA"}});
        reply("THospital.getReferenciaParams", r.json());
    }
    // The consultation: its rows, its professional and three zones, one without a finding.
    static QByteArray consulta(const QList<std::pair<QString, QString>>& rows = {{"diagnosticoppal", "R10"},
                                                                                {"nomdiagnosticoppal", "DOLOR ABDOMINAL"},
                                                                                {"tipodiagnostico", "1"},
                                                                                {"peso", "61"}})
    {
        Reply r;
        r.table("Personal", {"CodigoUsr:S20", "NombreUsr", "NombreEsp", "TarjetaNro:S20"},
                {{"LPEREZ", "DR LUIS PEREZ", "MEDICINA GENERAL", "RM-4411"}});
        r.table("Fisico", {"Codigo:S8", "Nombre", "Resultado:M"},
                {{"Z05", "ABDOMEN", "BLANDO"}, {"Z02", "CUELLO", ""}, {"Z03", "TORAX", "NORMAL"}});
        return datosForm(rows, r);
    }
    static QString value(QObject* form, const char* name)
    {
        return DataEditor::of(at<QWidget>(form, QString::fromLatin1(name)))->editValue().toString();
    }
};

TEST_F(Referral, ANewReferralStartsFromTheConsultation)
{
    TfrmBase* refr = open(kRefr, {"IngresoId=1520", "Operacion=0"});
    ASSERT_NE(refr, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(sent(), (QStringList{"THospital.getReferenciaParams", "THospital.getDatosConsultaIng",
                                   "THospital.getNovedadDataOrden"}));
    EXPECT_EQ(lastParams("THospital.getReferenciaParams"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getDatosConsultaIng"), QStringList{"IngresoId=1520"});
    EXPECT_EQ(at<LookupComboBox>(refr, "MedicoRemite")->text(), QStringLiteral("LPEREZ"));
    EXPECT_EQ(at<Label>(refr, "NombreMedicoRem")->text(), QStringLiteral("DR LUIS PEREZ"));
    EXPECT_EQ(at<Label>(refr, "NombreEspecialidad")->text(), QStringLiteral("MEDICINA GENERAL"));
    EXPECT_EQ(at<Label>(refr, "RegistroMedico")->text(), QStringLiteral("RM-4411"));
    // One line per zone with a finding (the memo shows its carriage returns as line breaks).
    EXPECT_EQ(value(refr, "ExamenFisico").replace(QLatin1Char('\n'), QLatin1Char('\r')),
              QStringLiteral("ABDOMEN - BLANDO\rTORAX - NORMAL\r"));
    EXPECT_EQ(at<LookupComboBox>(refr, "DiagnosticoSal")->text(), QStringLiteral("R10"));
    EXPECT_EQ(at<Label>(refr, "NomDiagnosticoSal")->text(), QStringLiteral("DOLOR ABDOMINAL"));
    EXPECT_EQ(value(refr, "TipoDiagnosticoSal"), QStringLiteral("1"));
    EXPECT_EQ(value(refr, "Peso"), QStringLiteral("61"));
    EXPECT_EQ(items(refr, "EspecialDestino"), (QStringList{"CARDIOLOGIA", "NEUROLOGIA", "PEDIATRIA"}));
    EXPECT_EQ(items(refr, "TipoDocAcomp"), (QStringList{"CEDULA", "TARJETA DE IDENTIDAD"}));
    // The companion's name: one row "Nombre :" holding its four parts.
    EXPECT_EQ(at<QLabel>(refr, "lbNombreAcomp")->text(), QStringLiteral("Nombre :"));
    for (const char* parte : {"Apellido1Acomp", "Apellido2Acomp", "Nombre1Acomp", "Nombre2Acomp"})
        EXPECT_EQ(at<QWidget>(refr, parte)->parentWidget(), at<QWidget>(refr, "pnNombreAcomp")) << parte;

    // A row of the consultation named like a control goes over the pre-fill.
    reply("THospital.getDatosConsultaIng", consulta({{"examenfisico", "SIN HALLAZGOS"}}));
    refr = open(kRefr, {"IngresoId=1520", "Operacion=0"});
    EXPECT_EQ(value(refr, "ExamenFisico"), QStringLiteral("SIN HALLAZGOS"));
    EXPECT_EQ(at<LookupComboBox>(refr, "DiagnosticoSal")->text(), QString());
}

TEST_F(Referral, AReferralSavesWithNothingRequired)
{
    reply("THospital.getDatosConsultaIng", datosForm({}, Reply()));
    TfrmBase* refr = open(kRefr, {"IngresoId=1520", "Operacion=0"});
    ASSERT_NE(refr, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(at<LookupComboBox>(refr, "DiagnosticoSal")->text(), QString());
    EXPECT_EQ(accept(refr), QString());
    const StandInRequest r = calls("THospital.guardarReferenciaRem").last();
    EXPECT_EQ(r.paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm"}));
    EXPECT_EQ(r.paramLines().mid(0, 4), (QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=19"}));
    QStringList sentNames;
    for (const QVariantMap& row : formdriver::tableRows(r.param(QStringLiteral("DatosForm"))))
        sentNames << row.value("NombreVar").toString().toLower();
    EXPECT_TRUE(sentNames.contains(QStringLiteral("medicoremite")));
    EXPECT_FALSE(sentNames.contains(QStringLiteral("embarazada")));
    EXPECT_EQ(request(kRefr)->results, (QStringList{"Operacion=0", "Novedad"}));
}

TEST_F(Referral, TheProfessionalCityAndDiagnosisChecks)
{
    TfrmBase* refr = open(kRefr, {"IngresoId=1520", "Operacion=0"});
    reply("TContable.getCiudad", Reply().table("result", {"CiudadId:S10", "NombreCiudad", "Region"}, {}));
    EXPECT_EQ(typeInto(refr, "CiudadAcomp", QStringLiteral("99")), QStringLiteral("La ciudad especificada no es una ciudad válida"));
    EXPECT_EQ(lastParams("TContable.getCiudad"), QStringList{"CiudadId=99"});
    reply("TContable.getCiudad",
          Reply().table("result", {"CiudadId:S10", "NombreCiudad", "Region"}, {{"68001", "BUCARAMANGA", "SANTANDER"}}));
    EXPECT_EQ(typeInto(refr, "CiudadAcomp", QStringLiteral("68001")), QString());
    EXPECT_EQ(at<Label>(refr, "NombreCiudadAcomp")->text(), QStringLiteral("BUCARAMANGA"));
    EXPECT_EQ(at<Label>(refr, "NombreDeptoAcomp")->text(), QStringLiteral("SANTANDER"));

    reply("THospital.getPersonalXCodigo", Reply().table("result", {"CodigoUsr:S20", "NombreUsr"}, {}));
    EXPECT_EQ(typeInto(refr, "MedicoRemite", QStringLiteral("NADIE")),
              QStringLiteral("El Código de Usuario especificado no es un código de usuario válido"));
    EXPECT_EQ(lastParams("THospital.getPersonalXCodigo"), QStringList{"CodigoUsr=NADIE"});
    reply("THospital.getPersonalXCodigo", Reply().table("result", {"CodigoUsr:S20", "NombreUsr", "NombreEsp", "TarjetaNro"},
                                                         {{"MRUIZ", "DRA MARTA RUIZ", "PEDIATRIA", "RM-77"}}));
    EXPECT_EQ(typeInto(refr, "MedicoRemite", QStringLiteral("MRUIZ")), QString());
    EXPECT_EQ(at<Label>(refr, "NombreEspecialidad")->text(), QStringLiteral("PEDIATRIA"));
    EXPECT_EQ(at<Label>(refr, "RegistroMedico")->text(), QStringLiteral("RM-77"));

    // A diagnosis not found: its name goes, no public-health reminder.
    reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {}));
    EXPECT_EQ(typeInto(refr, "DiagnosticoSal", QStringLiteral("Z99")),
              QStringLiteral("El código de Diagnóstico especificado no fue encontrado"));
    EXPECT_EQ(at<Label>(refr, "NomDiagnosticoSal")->text(), QString());
    reply("THospital.getDiagnostico", Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {{"COLERA", 1}}));
    EXPECT_EQ(typeInto(refr, "DiagnosticoSal", QStringLiteral("A00")), QString());
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
}

// Nothing is required, but a code the checks refused is not sent as if it had been found:
// the save stops on it until it is corrected or cleared.
TEST_F(Referral, ARefusedCodeStopsTheSave)
{
    struct Case {
        const char* box;
        const char* method;
        QByteArray none;
        const char* refusal;
    } cases[] = {
        {"MedicoRemite", "THospital.getPersonalXCodigo", Reply().table("result", {"CodigoUsr:S20", "NombreUsr"}, {}),
         "El Código de Usuario especificado no es un código de usuario válido"},
        {"CiudadAcomp", "TContable.getCiudad", Reply().table("result", {"CiudadId:S10", "NombreCiudad", "Region"}, {}),
         "La ciudad especificada no es una ciudad válida"},
        {"DiagnosticoSal", "THospital.getDiagnostico", Reply().table("result", {"NombreDiag", "TipoNotId:I"}, {}),
         "El código de Diagnóstico especificado no fue encontrado"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        const int saves = int(calls("THospital.guardarReferenciaRem").size());
        TfrmBase* refr = open(kRefr, {"IngresoId=1520", "Operacion=0"});
        ASSERT_NE(refr, nullptr);
        const QPointer<TfrmBase> alive(refr);   // a save closes it
        reply(QString::fromLatin1(c.method), c.none);
        EXPECT_EQ(typeInto(refr, c.box, QStringLiteral("NOEXISTE")), QString::fromUtf8(c.refusal));
        EXPECT_EQ(accept(refr), QString::fromUtf8(c.refusal));
        EXPECT_EQ(int(calls("THospital.guardarReferenciaRem").size()), saves);
        ASSERT_TRUE(alive) << "saved with the refused code";
        // Cleared, the referral saves as one without that code.
        EXPECT_EQ(typeInto(refr, c.box, QString()), QString());
        EXPECT_EQ(accept(refr), QString());
        EXPECT_EQ(int(calls("THospital.guardarReferenciaRem").size()), saves + 1);
        fd::processEvents();
    }
}

TEST_F(Referral, AnyoneModifiesAnOpenReferral)
{
    reply("THospital.getNovedadDataOrden", datosForm({{"medicoremite", "MRUIZ"}, {"tratamiento", "LIQUIDOS"}}));
    // Another professional's referral, long after it was made: it opens.
    replyParams(hubIngreso(), {registro(801, 40, dateTime(2024, 2, 1, 8, 0))});
    TfrmBase* refr = open(kRefr, {"IngresoId=1520", "NovedadId=801", "Operacion=1"});
    ASSERT_NE(refr, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(lastParams("THospital.getNovedadDataOrden"), (QStringList{"IngresoId=1520", "NovedadId=801"}));
    EXPECT_TRUE(calls("THospital.getDatosConsultaIng").isEmpty());
    EXPECT_EQ(value(refr, "Tratamiento"), QStringLiteral("LIQUIDOS"));
    refr->Close(mrCancel);
    fd::processEvents();

    const struct {
        const char* ingreso;
        const char* registro;
        bool editar;
    } cases[] = {{"AC", "AC", true}, {"CE", "AC", false}, {"AC", "AN", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ingreso) + " " + c.registro);
        replyParams(hubIngreso({{"Estado", c.ingreso}}), {registro(801, 40, dateTime(2024, 3, 1, 8, 0), {{"Estado", c.registro}})});
        refr = open(kRefr, {"IngresoId=1520", "NovedadId=801", "Operacion=6"});
        EXPECT_EQ(enabled(refr, "acEditar"), c.editar);
        EXPECT_FALSE(enabled(refr, "acResponsable"));
        refr->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(Referral, TheReferralsPrint)
{
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    replyParams(hubIngreso(), {registro(801, 15, dateTime(2024, 3, 1, 8, 0))});
    reply("THospital.getNovedadDataOrden", datosForm({{"medicoremite", "MRUIZ"}, {"tratamiento", "LIQUIDOS"}}));
    TfrmBase* refr = open(kRefr, {"IngresoId=1520", "NovedadId=801", "Operacion=6"});
    ASSERT_TRUE(fd::trigger(refr, QStringLiteral("acPreliminar")));
    report::ReportUi::setInstance(nullptr);
    ASSERT_EQ(ui.entries.size(), 1u) << s(messages.texts().join('\n'));
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTADMISSIONREFR"));
    EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Detalle"}));
    EXPECT_EQ(at<QAction>(refr, "acImprimir")->text(), QStringLiteral("Imprimir Referencia"));
    EXPECT_EQ(at<QAction>(refr, "acEditar")->text(), QStringLiteral("Modificar Orden"));
    // Without "DSG" the design is off.
    permisos(QStringLiteral("RUN=S"));
    clock.advanceSecs(120);
    refr = open(kRefr, {"IngresoId=1520", "NovedadId=801", "Operacion=6"});
    EXPECT_FALSE(enabled(refr, "acDiseno"));
}

} // namespace referral_tests
} // namespace padm
