// The occupational-medicine examination: its opening with the antecedent, exam and
// laboratory catalogues, the zones' groups and the laboratory references, the fund codes
// checked against the social-security administrators, the save's checks in their order,
// the record loaded back over the catalogues and its print.
#include "health/patientsafetyforms/tests/PatientSafetyFormsFixture.h"

#include "platform/widgets/GridView.h"
#include "platform/widgets/PageControl.h"

#include <QToolButton>

namespace psf {
namespace {

const QString kMLab = QStringLiteral("TfrmPatientSafetyFormsMLab");

const QStringList kHallazgoColumns = {"Codigo:S8", "Nombre:S120", "Indicador:S2", "Resultado:M"};
const QStringList kAntecedenteColumns
    = {"Codigo:S8", "Nombre:S120", "Indicador:S2", "Resultado:M", "ValorInt:I", "ValorCar:S200"};
const QStringList kZonaColumns
    = {"Codigo:S8", "Nombre:S120", "Indicador:S2", "Resultado:M", "ValorCar:M", "ValorInt:I"};
const QStringList kLabColumns
    = {"ProductoId:I", "VariableId:I", "CodigoProd:S20", "NombreProd", "Titulo", "Resultado:M", "Unidad:S20",
        "Referencia:S120", "LimiteInf:C", "LimiteSup:C", "TipoDato:S1", "Valores:M", "FechaLab:D"};

QVariantMap lab(int producto, int variable, const char* titulo, double inf, double sup, const char* referencia = "")
{
    return {{"ProductoId", producto}, {"VariableId", variable}, {"CodigoProd", QStringLiteral("L%1").arg(producto)},
        {"NombreProd", "QUIMICA"}, {"Titulo", titulo}, {"Resultado", ""}, {"Unidad", "mg/dL"},
        {"Referencia", referencia}, {"LimiteInf", inf}, {"LimiteSup", sup}, {"TipoDato", "N"}, {"Valores", ""},
        {"FechaLab", QVariant()}};
}

class OccupationalMedicine : public PatientSafetyFormsFixture {
protected:
    void SetUp() override
    {
        PatientSafetyFormsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S,MES=S"));
        replyParams(ingreso(), {});
        reply("THospital.getHistoriaData",
            datosForm({{"peso", "70"}, {"talla", "175"}, {"temperatura", "37"}, {"presionarts", "120"}}));
        reply("THospital.getDiagnostico",
            Reply().table("result", {"Codigo:S10", "NombreDiag", "TipoNotId:I"}, {{"Z100", "EXAMEN OCUPACIONAL", 0}}));
        reply("THospital.guardarNovedadConsLabl", novedadGuardada(97));
        reply("TNomina.getFondoXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo"}, {}));
    }
    void replyParams(const QVariantMap& ing, const QList<QVariantMap>& novedad)
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"TipoIngId:S1"}, {ing}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r.table("Empresa", {"EmpresaId:I", "NombreEmp", "TiempoEvl:I"}, {{1, "CLINICA SAN RAFAEL", 0}});
        r.member("Sistema",
            rowsJson(kHallazgoColumns, {{{"Codigo", "01"}, {"Nombre", "RESPIRATORIO"}, {"Indicador", "SI"}}}));
        r.member("Zonas",
            rowsJson(kZonaColumns,
                {{{"Codigo", "Z2"}, {"Nombre", "OJOS"}, {"Indicador", "SI"}, {"ValorInt", 2},
                     {"ValorCar", "GRUPO=AGUDEZA VISUAL\r\nVALUE=OJO DERECHO"}},
                    {{"Codigo", "Z1"}, {"Nombre", "CABEZA"}, {"Indicador", "SI"}, {"ValorInt", 1},
                        {"ValorCar", "GRUPO=CRANEO\r\nSUBGRUPO=CUERO CABELLUDO\r\nVALUE=INSPECCION"}}}));
        r.member("AntecedenteFam",
            rowsJson(kAntecedenteColumns,
                {{{"Codigo", "F1"}, {"Nombre", "DIABETES"}, {"Indicador", "NO"}, {"ValorInt", 1}}}));
        r.member("AntecedentePers",
            rowsJson(kAntecedenteColumns,
                {{{"Codigo", "P2"}, {"Nombre", "TOXICOS"}, {"Indicador", "NO"}, {"ValorInt", 2},
                     {"ValorCar", "TABAQUISMO"}},
                    {{"Codigo", "P1"}, {"Nombre", "LABORALES"}, {"Indicador", "NO"}, {"ValorInt", 1},
                        {"ValorCar", "EXPOSICION A RUIDO"}}}));
        r.member("Laboratorio",
            rowsJson(kLabColumns,
                {lab(5, 1, "GLICEMIA", 70, 110), lab(6, 1, "COLESTEROL", 0, 0),
                    lab(7, 1, "TSH", 1, 4, "0.4 - 4.0 mUI/L")}));
        r.table("CausaExt", {"CausaCod:S2", "CausaNombre"},
            {{"02", "ACCIDENTE DE TRANSITO"}, {"13", "ENFERMEDAD GENERAL"}});
        r.table("Finalidad", {"Codigo:S2", "ValorCar"}, {{"10", "NO APLICA"}});
        reply("THospital.getParamsFormHCLB", r.table("FechaSys", {"FechaSys:D"}, {{dateTime(2024, 3, 1, 9, 0)}}));
    }
    TfrmBase* openNew() { return open(kMLab, {"IngresoId=1520", "NovedadId=0", "Operacion=0"}); }
    // A new record with every value its save asks for.
    TfrmBase* openComplete()
    {
        TfrmBase* f = openNew();
        for (const auto& [name, value] : QList<std::pair<const char*, QVariant>>{
                 {"DiagnosticoPpal", "Z100"}, {"Temperatura", 36.5}, {"FrecuenciaCard", 72}, {"FrecuenciaResp", 16}})
            EXPECT_EQ(typeInto(f, QString::fromLatin1(name), value), QString()) << name;
        EXPECT_EQ(choose(f, "TipoDiagnostico", QStringLiteral("1")), QString());
        return f;
    }
    static QString number(QObject* f, const char* name)
    {
        return at<CalcEdit>(f, QString::fromLatin1(name))->editValue().toString();
    }
    static void answer(
        TfrmBase* f, const char* table, const char* codigo, const char* indicador, const char* resultado = "")
    {
        TClientDataSet* rows = dataset(f, QString::fromLatin1(table));
        ASSERT_TRUE(rows->Locate(QStringLiteral("Codigo"), QString::fromLatin1(codigo))) << codigo;
        rows->Edit();
        rows->FieldByName(QStringLiteral("Indicador"))->SetValue(QString::fromLatin1(indicador));
        rows->FieldByName(QStringLiteral("Resultado"))->SetValue(QString::fromLatin1(resultado));
        rows->Post();
        rows->First();
    }
    void closeForm(TfrmBase* f)
    {
        f->Close(mrCancel);
        fd::processEvents();
    }
};

TEST_F(OccupationalMedicine, ANewExaminationOpensWithTheCatalogues)
{
    TfrmBase* f = openNew();
    EXPECT_EQ(f->Caption(), QStringLiteral("Medicina Laboral"));
    EXPECT_EQ(lastParams("THospital.getParamsFormHCLB"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(lastParams("THospital.getHistoriaData"), (QStringList{"IngresoId=1520", "Formulario=" + kMLab}));
    // The previous visit's measures; the signs taken again, the pressure kept.
    EXPECT_EQ(number(f, "Peso"), "70");
    EXPECT_EQ(number(f, "Temperatura"), "0");
    EXPECT_EQ(number(f, "PresionArtS"), "120");
    EXPECT_EQ(shown(f, "FinalidadConsulta"), QStringLiteral("10"));
    EXPECT_EQ(shown(f, "CausaExtConsulta"), QStringLiteral("13"));
    // A woman's gyneco-obstetric history is open; there is no violence event.
    EXPECT_TRUE(at(f, "gbGinecobstetria")->isEnabled());
    EXPECT_EQ(f->findChild<QWidget*>(QStringLiteral("GrupoViolencia")), nullptr);

    // The catalogues in their order; each zone's group, subgroup and evaluation from its lines.
    EXPECT_EQ(moduletest::rowsOf(*dataset(f, "tbFisico"), {"Codigo", "Grupo", "Subgrupo", "Evalua"}),
        (QStringList{"Z1|CRANEO|CUERO CABELLUDO|INSPECCION", "Z2|AGUDEZA VISUAL||OJO DERECHO"}));
    EXPECT_EQ(moduletest::rowsOf(*dataset(f, "tbAntecedentePers"), {"Codigo"}), (QStringList{"P1", "P2"}));
    EXPECT_TRUE(at<GridView>(f, "ExamenFisico")->isGrouped());
    // A reference from the limits unless both are 0 or one is given.
    EXPECT_EQ(moduletest::rowsOf(*dataset(f, "tbLaboratorio"), {"ProductoId", "Referencia"}),
        (QStringList{"5|70 - 110", "6|", "7|0.4 - 4.0 mUI/L"}));
    // New rows answer "SI" for the findings and "NO" for the antecedents.
    for (const auto& [table, indicador] : {std::pair{"tbFisico", "SI"}, std::pair{"tbAntecedenteFam", "NO"}}) {
        TClientDataSet* rows = dataset(f, QString::fromLatin1(table));
        rows->Append();
        EXPECT_EQ(rows->FieldByName(QStringLiteral("Indicador"))->AsString(), QString::fromLatin1(indicador)) << table;
        rows->Cancel();
    }
    closeForm(f);

    // A man's history stays closed.
    replyParams(ingreso({{"SexoMF", "M"}}), {});
    TfrmBase* g = openNew();
    EXPECT_FALSE(at(g, "gbGinecobstetria")->isEnabled());
}

TEST_F(OccupationalMedicine, EachFundCodeMustNameARegisteredAdministratorOfItsType)
{
    const struct {
        const char* editor;
        const char* tipo;
        const char* label;
    } fondos[] = {{"dbEntidadEPS", "EPS", "lbEntidadEPS"}, {"dbEntidadEFP", "AFP", "lbEntidadEFP"},
        {"dbEntidadARL", "ARP", "lbEntidadARL"}, {"RemiEPSMedPeriod", "EPS", "NombrEpsMedPeriod"},
        {"ARLMedPeriod", "ARP", "NombrARLMedPeriod"}, {"EPSMedRet", "EPS", "NombreEPSMedRet"},
        {"ARLMedRet", "ARP", "NombreARLMedRet"}};
    const QString refusal
        = QStringLiteral("El Código especificado no corresponde a una Administradora de Seguridad Social registrada");
    TfrmBase* f = openNew();
    for (const auto& c : fondos) {
        SCOPED_TRACE(c.editor);
        reply("TNomina.getFondoXCodigo",
            Reply().table("result", {"FondoId:I", "NombreFdo"}, {{3, "ENTIDAD REGISTRADA"}}));
        EXPECT_EQ(typeInto(f, QString::fromLatin1(c.editor), QStringLiteral("F01")), QString());
        EXPECT_EQ(lastParams("TNomina.getFondoXCodigo"),
            (QStringList{"CodigoFdo=F01", QStringLiteral("TipoFondo=") + c.tipo}));
        EXPECT_EQ(shown(f, c.label), QStringLiteral("ENTIDAD REGISTRADA"));
        // An unknown code is refused and leaves the name of the one before.
        reply("TNomina.getFondoXCodigo", Reply().table("result", {"FondoId:I", "NombreFdo"}, {}));
        EXPECT_EQ(typeInto(f, QString::fromLatin1(c.editor), QStringLiteral("X99")), refusal);
        EXPECT_EQ(shown(f, c.label), QStringLiteral("ENTIDAD REGISTRADA"));
        // Emptied: nothing asked, the name kept.
        const int asked = int(calls("TNomina.getFondoXCodigo").size());
        EXPECT_EQ(typeInto(f, QString::fromLatin1(c.editor), QString()), QString());
        EXPECT_EQ(int(calls("TNomina.getFondoXCodigo").size()), asked);
        EXPECT_EQ(shown(f, c.label), QStringLiteral("ENTIDAD REGISTRADA"));
    }
}

TEST_F(OccupationalMedicine, AFundCodeRefusedWhenTypedIsRefusedAgainOnSaving)
{
    const QString refusal
        = QStringLiteral("El Código especificado no corresponde a una Administradora de Seguridad Social registrada");
    TfrmBase* f = openComplete();
    for (const char* editor : {"dbEntidadEFP", "ARLMedRet"}) {
        SCOPED_TRACE(editor);
        EXPECT_EQ(typeInto(f, QString::fromLatin1(editor), QStringLiteral("X99")), refusal);
        EXPECT_EQ(accept(f), refusal);
        EXPECT_TRUE(calls("THospital.guardarNovedadConsLabl").isEmpty());
        EXPECT_TRUE(focusedOn(f, editor));
        EXPECT_EQ(typeInto(f, QString::fromLatin1(editor), QString()), QString());
    }
    EXPECT_EQ(accept(f), QString());
    ASSERT_EQ(calls("THospital.guardarNovedadConsLabl").size(), 1);
    EXPECT_FALSE(calls("THospital.guardarNovedadConsLabl").last().param("DatosForm").contains("X99"));
}

TEST_F(OccupationalMedicine, TheSaveChecksInOrderAndSendsEveryGrid)
{
    TfrmBase* f = openComplete();
    // The coded consultation first.
    FormControls::setValue(at(f, "TipoDiagnostico"), QVariant());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado el tipo de diagnóstico principal"));
    EXPECT_EQ(choose(f, "TipoDiagnostico", QStringLiteral("1")), QString());
    // A personal antecedent present needs its description, named by its detail.
    answer(f, "tbAntecedentePers", "P2", "SI");
    answer(f, "tbFisico", "Z1", "NO");
    EXPECT_EQ(accept(f),
        QStringLiteral(
            "No se ha especificado una anotación para el Antecedente Personal TABAQUISMO, encontrado como ANORMAL"));
    EXPECT_EQ(at<PageControl>(f, "pcAtencion")->currentWidget()->objectName(), QStringLiteral("tsAntecedente"));
    EXPECT_NE(at<GridView>(f, "AntecedentePers")->activeEditor(), nullptr);
    at<GridView>(f, "AntecedentePers")->postEditor();
    answer(f, "tbAntecedentePers", "P2", "SI", "10 CIGARRILLOS DIA");
    // Then the signs (the pressures are not asked), then the zones.
    EXPECT_EQ(typeInto(f, "Talla", 0), QString());
    EXPECT_EQ(accept(f), QStringLiteral("No se ha especificado un valor para la TALLA (en cms)"));
    EXPECT_EQ(typeInto(f, "Talla", 170), QString());
    EXPECT_EQ(typeInto(f, "PresionArtS", 0), QString());
    EXPECT_EQ(accept(f),
        QStringLiteral(
            "No se ha especificado una anotación para la zona CABEZA del exámen físico, encontrado como ANORMAL"));
    EXPECT_TRUE(calls("THospital.guardarNovedadConsLabl").isEmpty());
    at<GridView>(f, "ExamenFisico")->postEditor();
    answer(f, "tbFisico", "Z1", "NO", "ALOPECIA");

    // The counts of gestations follow any count typed.
    EXPECT_EQ(typeInto(f, "PartosNormal", 2), QString());
    EXPECT_EQ(typeInto(f, "Cesarias", 1), QString());
    EXPECT_EQ(number(f, "Gestaciones"), "3");

    EXPECT_EQ(accept(f), QString());
    fd::processEvents();
    ASSERT_EQ(calls("THospital.guardarNovedadConsLabl").size(), 1);
    EXPECT_EQ(lastParamNames("THospital.guardarNovedadConsLabl"),
        (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni", "DatosForm",
            "Fisico", "Sistema", "AntecedenteFam", "AntecedentePers", "Laboratorio"}));
    const StandInRequest save = calls("THospital.guardarNovedadConsLabl").last();
    EXPECT_EQ(save.param("FormId"), "115");
    EXPECT_TRUE(save.param("AntecedentePers").contains("10 CIGARRILLOS DIA"));
    EXPECT_TRUE(save.param("Laboratorio").contains("70 - 110"));
    EXPECT_EQ(results(kMLab).value(0), QStringLiteral("Operacion=0"));
}

TEST_F(OccupationalMedicine, ASavedExaminationLoadsOverTheCataloguesAndPrints)
{
    reply("THospital.getNovedadConsultaImpr",
        Reply()
            .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}})
            .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "CONSULTA"}}));
    reply("THospital.getPlanManejoDetImpr",
        Reply()
            .table("result", {"NovedadId:I", "GrupoSerId:I", "NombreProd", "Descripcion", "NombreEsp"},
                {{97, 1, "P1", "", ""}})
            .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA SAN RAFAEL"}}));
    Reply saved = formdriver::nameValueRows(
        {{"cargo", "OPERARIO"}, {"lbentidadeps", "SALUD TOTAL"}, {"causaextconsulta", "02"}});
    saved.member("AntecedentePers",
        rowsJson(kAntecedenteColumns, {{{"Codigo", "P1"}, {"Indicador", "SI"}, {"Resultado", "8 HORAS DIA"}}}));
    saved.member(
        "Fisico", rowsJson(kHallazgoColumns, {{{"Codigo", "Z2"}, {"Indicador", "NO"}, {"Resultado", "MIOPIA"}}}));
    QVariantMap guardado = lab(5, 1, "GLICEMIA", 70, 110, "70 - 110");
    guardado["Resultado"] = "95";
    QVariantMap retirado = lab(9, 2, "PLOMO", 0, 0);
    retirado["Resultado"] = "3";
    saved.member("Laboratorio", rowsJson(kLabColumns, {guardado, retirado}));
    reply("THospital.getNovedadDataConsLabl", saved);
    replyParams(ingreso(), {registro(97, dateTime(2024, 3, 1, 8, 0), {{"ResponsId", 15}})});

    TfrmBase* f = open(kMLab, {"IngresoId=1520", "NovedadId=97", "Operacion=6"});
    EXPECT_EQ(lastParams("THospital.getNovedadDataConsLabl"), (QStringList{"IngresoId=1520", "NovedadId=97"}));
    EXPECT_EQ(shown(f, "Cargo"), QStringLiteral("OPERARIO"));
    EXPECT_EQ(shown(f, "lbEntidadEPS"), QStringLiteral("SALUD TOTAL"));
    EXPECT_EQ(moduletest::rowsOf(*dataset(f, "tbAntecedentePers"), {"Codigo", "Indicador", "Resultado"}),
        (QStringList{"P1|SI|8 HORAS DIA", "P2|NO|"}));
    EXPECT_EQ(moduletest::rowsOf(*dataset(f, "tbFisico"), {"Codigo", "Indicador", "Resultado"}),
        (QStringList{"Z1|SI|", "Z2|NO|MIOPIA"}));
    // The saved results over the catalogue's rows; a result of an exam no longer offered kept.
    EXPECT_EQ(moduletest::rowsOf(*dataset(f, "tbLaboratorio"), {"ProductoId", "Resultado"}),
        (QStringList{"5|95", "6|", "7|", "9|3"}));
    EXPECT_TRUE(at(f, "pnAceptar")->isHidden());
    auto* soat = f->findChild<QToolButton*>(QStringLiteral("btImpSoat"));
    ASSERT_NE(soat, nullptr);
    EXPECT_TRUE(soat->isVisibleTo(f));
    EXPECT_EQ(previewed(f),
        (QStringList{"PATIENTSAFETYFORMSLABL", "Ingreso", "Empresa", "Novedad", "Atencion", "Sistema", "Fisico",
            "Detalle", "Personal", "Familiar", "Laboratorios"}));
    EXPECT_TRUE(calls("THospital.getNotaclinicaIngreso").isEmpty());
    EXPECT_EQ(previewed(f, "acPrelOrden").value(0), QStringLiteral("PATIENTADMISSIONORDN"));
}

} // namespace
} // namespace psf
