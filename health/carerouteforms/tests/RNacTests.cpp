// The newborn follow-up record: its calls without rights, its thirteen pages, the
// screenings' dates, the newborn APGAR, the measures classed only under two years, its
// checks, a save without the examination grid, another professional's record modified,
// and the print.
#include "health/carerouteforms/tests/ChildhoodFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/DataEditor.h"

#include <QDir>
#include <QFile>

namespace careroute {
namespace {

const QString kRNac = QStringLiteral("TfrmCareRouteFormsRNac");

class RecienNacido : public PrimeraInfancia {
protected:
    // A new newborn record with every value the save asks for.
    TfrmBase* openNewborn(const QStringList& lines = {"IngresoId=10"})
    {
        TfrmBase* form = open(kRNac, lines);
        EXPECT_EQ(typeInto(form, "MotivoConsulta", QStringLiteral("CONTROL RECIEN NACIDO")), QString());
        EXPECT_EQ(typeInto(form, "NombreAcompanante", QStringLiteral("LUZ ROJAS")), QString());
        EXPECT_EQ(typeInto(form, "DireccionAcompanante", QStringLiteral("CRA 5 # 10-20")), QString());
        FormControls::setValue(at(form, "ParentescoAcompanante"), QStringLiteral("MA"));
        for (const char* m : {"Peso", "Talla", "Temperatura", "PerimetroCefalico"})
            EXPECT_EQ(typeInto(form, QString::fromLatin1(m), 3), QString()) << m;
        return form;
    }
    static void set(TfrmBase* form, const char* name, const QVariant& v) { FormControls::setValue(at(form, name), v); }
    static QString saved(const StandInRequest& r, const char* name)
    {
        for (const QVariantMap& row : formdriver::tableRows(r.param("DatosForm")))
            if (row.value("NombreVar").toString().compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
                return row.value("ValorStr").toString();
        return QStringLiteral("?");
    }
};

TEST_F(RecienNacido, ANewRecordAsksNoRightAndShowsItsThirteenPages)
{
    reply("THospital.getProgramaPyPIngreso", programa({{"procedencia", "RURAL"}}));
    const int before = int(server.requests().size());
    TfrmBase* form = open(kRNac, {"IngresoId=10", "NovedadIn=7", "ItemId=2"});
    EXPECT_EQ(sent(before), (QStringList{"THospital.getParamsFormPrimeraInf", "THospital.getProgramaPyPIngreso",
                                         "THospital.getBarriosXCiudad"}));
    EXPECT_EQ(lastParams("THospital.getParamsFormPrimeraInf"), (QStringList{"IngresoId=10", "NovedadId=0", "FormId=156"}));
    EXPECT_EQ(form->Caption(), QStringLiteral("Atención para el seguimiento al recién nacido"));
    EXPECT_EQ(pageCaptions(form),
              (QStringList{"1. Datos Básicos", "2. Antecedentes", "3. Antecedentes y Anamnesis", "4. Exámen Físico",
                           "5. Patrones Antropométricos", "6. Valorar la Salud", "7. Escala EAD-3", "8. Instrumento VALE",
                           "9. Valorar Alimentación (Menores a 6 meses)",
                           "10. Factores de riesgo para alteraciones nutricionales", "11. Esquema Vacunación",
                           "12. Vigilancia Nutricional", "13. Diagnóstico "}));
    // Not in the newborn's record.
    for (const char* name : {"FechaPrimeraInf", "SinSignos", "Oximetría", "ExamenFisico", "ApgarP1", "FechaTHemo",
                             "sumsulfatoferroso", "ValorVale", "ecomapa"})
        EXPECT_EQ(form->findChild<QWidget*>(QString::fromUtf8(name)), nullptr) << name;
    for (const char* name : {"SupHierro", "SupVitaminaA"})
        EXPECT_FALSE(at<QWidget>(form, name)->isHidden()) << name;
    // Nothing of the patient's earlier records; the patient's own data and the programme's diagnosis.
    EXPECT_EQ(value(form, "Procedencia"), QString());
    EXPECT_EQ(value(form, "NivelEducativo"), QStringLiteral("10"));
    EXPECT_EQ(value(form, "DiagnosticoPpal"), QStringLiteral("Z000"));
    closeForm(form);
}

TEST_F(RecienNacido, AScreeningShowsItsDateWhenDoneAndTheSaveEmptiesTheDatesOfThoseNotDone)
{
    TfrmBase* form = openNewborn();
    QWidget* fecha = at<QWidget>(form, "FechaTamizAudi");
    EXPECT_TRUE(fecha->isHidden());
    set(form, "TamiAudiNeonatal", 5);
    EXPECT_FALSE(fecha->isHidden());
    EXPECT_FALSE(at<QWidget>(form, "lbFechaTamizAudi")->isHidden());
    setDate(form, "FechaTamizAudi", dateTime(2024, 2, 10));
    set(form, "TamiVisuNeonatal", 4);
    setDate(form, "FechaTamizVisu", dateTime(2024, 2, 11));
    set(form, "TamiAudiNeonatal", 0);
    EXPECT_TRUE(fecha->isHidden());
    EXPECT_TRUE(at<QWidget>(form, "lbFechaTamizAudi")->isHidden());
    EXPECT_EQ(accept(form), QString());
    fd::processEvents();
    ASSERT_EQ(calls("THospital.guardarNovedadPrimInfanc").size(), 1);
    const StandInRequest r = calls("THospital.guardarNovedadPrimInfanc").last();
    EXPECT_EQ(paramNames(r), (QStringList{"IngresoId", "NovedadId", "NovedadIn", "ItemId", "Operacion", "FormId", "FechaIni",
                                          "DatosForm", "Vacunas", "Escala", "Valoracion", "Vestibular", "Perinatal",
                                          "Estructural"}));
    EXPECT_EQ(saved(r, "FechaTamizAudi"), QString());
    EXPECT_NE(saved(r, "FechaTamizVisu"), QString());
}

TEST_F(RecienNacido, TheNewbornApgarIsTheSumOfItsFiveAnswersOnceAllAreGiven)
{
    TfrmBase* form = open(kRNac, {"IngresoId=10"});
    const char* const preguntas[] = {"FrecuenciaCardiaca", "Respiracion", "Tonomuscular", "Rptaestímulos", "ColorPiel"};
    for (int i = 0; i < 4; ++i)
        set(form, preguntas[i], 2);
    EXPECT_EQ(value(form, "TotalApgarDF"), QStringLiteral("0"));
    set(form, preguntas[4], 2);
    EXPECT_EQ(value(form, "TotalApgarDF"), QStringLiteral("10"));
    EXPECT_EQ(value(form, "ResultadoApgaDF"), QString());
    set(form, preguntas[1], 1);
    EXPECT_EQ(value(form, "TotalApgarDF"), QStringLiteral("9"));
    set(form, preguntas[1], QVariant());
    EXPECT_EQ(value(form, "TotalApgarDF"), QStringLiteral("0"));
    closeForm(form);
}

TEST_F(RecienNacido, TheMeasuresAreClassedUnderTwoYearsOnly)
{
    // A girl of 20 months: her own curves, "C02" and the like.
    reply("THospital.getParamsGrafCyDxSexoMF",
          Reply()
              .table("result",
                     {"GraficaId:S5", "ParamId:F", "Valorprm1:F", "Valorprm2:F", "Valorprm3:F", "Valorprm4:F", "Valorprm5:F",
                      "Valorprm6:F", "Valorprm7:F"},
                     {{"C02", 80, 8.0, 8.7, 9.4, 10.2, 11.0, 11.9, 12.9}, {"C25", 80, 8.0, 8.7, 9.4, 10.2, 11.0, 11.9, 12.9},
                      {"T02", 20, 74.0, 76.8, 79.5, 82.3, 85.1, 87.8, 90.6}, {"T02", 30, 74.0, 76.8, 79.5, 82.3, 85.1, 87.8, 90.6},
                      {"T25", 30, 74.0, 76.8, 79.5, 82.3, 85.1, 87.8, 90.6}})
              .json());
    openWith(nino({{"SexoMF", "F"}, {"FechaNac", dateTime(2022, 7, 1)}}));
    TfrmBase* form = open(kRNac, {"IngresoId=10"});
    EXPECT_EQ(typeInto(form, "Peso", 10), QString());
    EXPECT_EQ(typeInto(form, "Talla", 80), QString());
    EXPECT_EQ(value(form, "PTRg45"), QStringLiteral("S"));
    EXPECT_EQ(value(form, "TERg3"), QStringLiteral("S"));
    EXPECT_EQ(lastParams("THospital.getParamsGrafCyDxSexoMF"), QStringList{"Sexo=F"});
    closeForm(form);

    // 30 months: the index, and no band although "C25" and "T25" rows are there.
    openWith(nino({{"SexoMF", "F"}}));
    TfrmBase* mayor = open(kRNac, {"IngresoId=10"});
    EXPECT_EQ(typeInto(mayor, "Peso", 10), QString());
    EXPECT_EQ(typeInto(mayor, "Talla", 80), QString());
    // 15.625: the half goes to the even hundredth.
    EXPECT_EQ(value(mayor, "IMC"), QStringLiteral("15.62"));
    for (const char* flag : {"PTRg45", "ClasPTRg45", "TERg3", "ClasTERg3"})
        EXPECT_EQ(value(mayor, flag), QStringLiteral("N")) << flag;
    closeForm(mayor);
}

TEST_F(RecienNacido, TheMeasuresAreCheckedAlwaysWithTheirMessages)
{
    const struct {
        const char* control;
        QVariant value;
        const char* message;
    } cases[] = {
        {"Peso", 0, "No se ha especificado un valor para el PESO (en kgs)"},
        {"Cintura", -1, "El valor especificado no es un valor válido para Cintura (en cms)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const int before = int(server.requests().size());
        TfrmBase* form = openNewborn();
        EXPECT_EQ(typeInto(form, c.control, c.value), QString());
        EXPECT_EQ(accept(form), QString::fromUtf8(c.message));
        EXPECT_FALSE(sent(before).contains(QStringLiteral("THospital.guardarNovedadPrimInfanc")));
        closeForm(form);
    }
}

TEST_F(RecienNacido, AnotherProfessionalsRecordIsModifiedAnyTime)
{
    reply("THospital.getNovedadDataPrimeraInf", datosForm({{"motivoconsulta", "CONTROL"}}));
    openWith(nino(), {registro(77, 99, dateTime(2024, 2, 1, 8, 0))}, 30);
    TfrmBase* edit = open(kRNac, {"IngresoId=10", "NovedadId=77", "Operacion=1"});
    ASSERT_TRUE(edit);
    EXPECT_EQ(value(edit, "MotivoConsulta"), QStringLiteral("CONTROL"));
    closeForm(edit);
}

TEST_F(RecienNacido, ThePrintBindsItsSevenDatasets)
{
    ASSERT_FALSE(shipDesign(QStringLiteral("CareRouteForms"), QStringLiteral("CAREROUTEFORMSRNAC")).isEmpty());
    QList<std::pair<QString, QString>> rows{{"motivoconsulta", "CONTROL"}};
    for (const char* name : {"enfermedadactual", "nombreacompanante", "direccionacompanante", "telefonoacompanante",
                             "tamiaudineonatal", "fechatamizaudi", "tamivisuneonatal", "fechatamizvisu", "tamioximetria",
                             "fechatamizoxim", "peso", "talla", "imc", "temperatura", "frecuenciacard", "frecuenciaresp",
                             "perimetrocefalico", "cintura", "oximetriamano", "oximetriapie", "totalapgardf",
                             "diagnosticoppal", "nomdiagnosticoppal", "diagnosticomedico"})
        rows.append({QString::fromLatin1(name), QString()});
    reply("THospital.getNovedadDataPrimeraInf", datosForm(rows));
    reply("THospital.getNovedadConsultaImpr",
          Reply()
              .table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "IPS SALUD TOTAL"}})
              .table("Detalle", {"ProductoId:I", "NombreProd"}, {{7, "SEGUIMIENTO RECIEN NACIDO"}})
              .json());
    openWith(nino(), {registro(77, 15, dateTime(2024, 3, 1, 8, 0))});
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    TfrmBase* view = open(kRNac, {"IngresoId=10", "NovedadId=77", "Operacion=6"});
    const bool ran = fd::trigger(view, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(messages.texts().isEmpty()) << s(messages.texts().join('\n'));
    ASSERT_EQ(calls("THospital.getNovedadConsultaImpr").size(), 1);
    ASSERT_EQ(ui.entries.size(), 1u);
    EXPECT_EQ(ui.entries.back().design, QStringLiteral("CAREROUTEFORMSRNAC"));
    EXPECT_EQ(ui.entries.back().dataSets,
              (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion", "Vacunas", "Escala", "Detalle"}));
}

} // namespace
} // namespace careroute
