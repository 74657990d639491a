// The fall-risk assessment: the totals and risk texts of both scales as the nurse
// chooses, the opening and save calls of the record, the right to modify it and the
// edit time.
#include "health/patientstatement/tests/StatementFixture.h"

#include "platform/report/Report.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"

#include <QLabel>
#include <QRadioButton>

#include <initializer_list>

namespace pstat {
namespace {

const QString kRies = QStringLiteral("TfrmPatientStatementRies");

class FallRisk : public StatementFixture {
protected:
    void SetUp() override
    {
        StatementFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
        opening(0);
        reply(QStringLiteral("THospital.getIngresoData"), fd::nameValueRows({}));
        reply(QStringLiteral("THospital.getNovedadDataForm"),
              fd::nameValueRows({{"caidasprevia", "1"}, {"lbtotal", "1"}, {"lbriesgo", "Sin Riesgo"}}));
        reply(QStringLiteral("THospital.guardarNovedadForm"),
              Reply().table(QStringLiteral("result"), {"NovedadId:I", "Estado:S2"}, {{91, "AC"}}));
    }

    // The opening reply: the admission, its record written at 08:00 and the server at 09:00.
    void opening(double ATiempoEvl)
    {
        reply(QStringLiteral("THospital.getParamsFormSalida"),
              Reply()
                  .table(QStringLiteral("Ingreso"),
                         {"IngresoId:I", "NombreBen", "TipoDoc:S4", "NumeroNit:S20", "SexoCalc:S20", "EdadMin:S20", "Estado:S2"},
                         {{55, "ANA PEREZ", "CC", "123", "Femenino", "4a 2m", "AC"}})
                  .table(QStringLiteral("Novedad"), {"NovedadId:I", "Estado:S2", "FechaAtn:D", "FechaMod:D"},
                         {{91, "AC", naive::dateTime(2024, 3, 1, 8, 0), naive::dateTime(2024, 3, 1, 8, 0)}})
                  .table(QStringLiteral("Empresa"), {"EmpresaId:I", "NombreEmp", "TiempoEvl:C"}, {{1, "CLINICA", ATiempoEvl}})
                  .table(QStringLiteral("FechaSys"), {"FechaSys:D"}, {{naive::dateTime(2024, 3, 1, 9, 0)}}));
    }

    // A user's click on the option with that caption.
    static void choose(QObject* form, const char* group, const char* caption)
    {
        auto* g = fd::find<RadioGroup>(form, QString::fromLatin1(group));
        for (int i = 0; i < g->count(); ++i)
            if (g->button(i)->text() == QString::fromUtf8(caption)) {
                g->button(i)->click();
                return;
            }
        ADD_FAILURE() << group << " has no option " << caption;
    }

    static QString text(QObject* form, const char* label)
    {
        return fd::find<QLabel>(form, QString::fromLatin1(label))->text();
    }

    // Each click, then the total and risk shown.
    struct Step {
        const char* group;
        const char* option;
        const char* total;
        const char* risk;
    };
    static void clicks(QObject* form, std::initializer_list<Step> steps, const char* totalLabel, const char* riskLabel)
    {
        for (const Step& s : steps) {
            choose(form, s.group, s.option);
            EXPECT_EQ(text(form, totalLabel), QLatin1String(s.total)) << s.option;
            EXPECT_EQ(text(form, riskLabel), QLatin1String(s.risk)) << s.option;
        }
    }
};

TEST_F(FallRisk, TheAdultTotalCountsTheRiskFactorsChosen)
{
    TfrmBase* form = open(kRies, {"IngresoId=55", "Operacion=0"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getParamsFormSalida")), (QStringList{"IngresoId=55", "NovedadId=0"}));
    EXPECT_EQ(calls(QStringLiteral("THospital.getIngresoData")).size(), 1);
    EXPECT_EQ(text(form, "lbPaciente"), QStringLiteral("ANA PEREZ (CC-123)  Femenino DE 4a 2m"));
    EXPECT_EQ(text(form, "lbtotal"), QStringLiteral("0"));
    EXPECT_EQ(text(form, "lbRiesgo"), QStringLiteral("Sin Riesgo"));

    clicks(form,
           {
               {"CaidasPrevia", "Si", "1", "Sin Riesgo"},
               {"MedicamentoAd", "Diureticos", "2", "Sin Riesgo"},
               {"MedicamentoAd", "Antidepresivos", "2", "Sin Riesgo"},   // any medicine counts one
               {"Estadomentalcaida", "Confuso", "3", "Riesgo Medio"},
               {"Deambulacaida", "Silla de Ruedas", "4", "Riesgo Medio"},
               {"Edadadcaida", "Mayor de 70", "5", "Riesgo Alto"},
               {"CaidasPrevia", "No", "4", "Riesgo Medio"},
           },
           "lbtotal", "lbRiesgo");
}

TEST_F(FallRisk, TheChildrensTotalTakesTheGenderAsTwoPoints)
{
    TfrmBase* form = open(kRies, {"IngresoId=55", "Operacion=0"});
    ASSERT_NE(form, nullptr);
    clicks(form,
           {
               {"Generocaida", "Hombre", "2", "Sin Riesgo"},
               {"Edadcaidamenor", "De 2 – 4 años", "4", "Sin Riesgo"},
               {"Diagnosticocaida", "Otro diagnóstico", "5", "Sin Riesgo"},
               {"Factorescaida", "Paciente en la camilla", "7", "Sin Riesgo"},
               {"Medcaidamenores", "Ninguno", "8", "Riesgo Bajo"},
               {"Generocaida", "Mujer", "8", "Riesgo Bajo"},
               {"Deteriorocaida", "No se conocen sus limitaciones", "11", "Riesgo Bajo"},
               {"Factorescaida", "Historia de caídas del bebe", "13", "Riesgo Alto"},
               {"Factorescaida", "Paciente que deambula", "10", "Riesgo Bajo"},
               {"Edadcaidamenor", "Menos de 2 años", "11", "Riesgo Bajo"},
               {"Diagnosticocaida", "Trastornos psíquicos o de conducta", "12", "Riesgo Bajo"},
           },
           "lbtotalmenor", "lbriesgomenor");
    // Saved as it is: the totals shown, the form type, no recount.
    fd::clickButton(form, QStringLiteral("btAceptar"));
    const StandInRequest sent = calls(QStringLiteral("THospital.guardarNovedadForm")).last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm"}));
    EXPECT_EQ(sent.paramLines().mid(0, 4), (QStringList{"IngresoId=55", "NovedadId=0", "Operacion=0", "FormId=89"}));
    QMap<QString, QString> values;
    for (const QVariantMap& row : fd::tableRows(sent.param(QStringLiteral("DatosForm"))))
        values.insert(row.value(QStringLiteral("NombreVar")).toString(), row.value(QStringLiteral("ValorStr")).toString());
    EXPECT_EQ(values.value(QStringLiteral("lbtotalmenor")), QStringLiteral("12"));
    EXPECT_EQ(values.value(QStringLiteral("generocaida")), QStringLiteral("2"));
    EXPECT_EQ(results(kRies).value(0), QStringLiteral("Operacion=0"));
}

TEST_F(FallRisk, ASavedAssessmentKeepsItsTotalsAndItsEditLimits)
{
    // Without "MED" on the admissions' program the record cannot be modified.
    permisosDe(QStringLiteral("PATIENTADMISSION.BPL"), QStringLiteral("RUN=S,DSG=S"));
    TfrmBase* form = open(kRies, {"IngresoId=55", "NovedadId=91", "Operacion=6", "FormId=89"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getNovedadDataForm")), (QStringList{"IngresoId=55", "NovedadId=91"}));
    // Loaded totals are shown as saved, not recounted.
    EXPECT_EQ(fd::find<RadioGroup>(form, QStringLiteral("CaidasPrevia"))->value(), QStringLiteral("1"));
    EXPECT_EQ(text(form, "lbtotal"), QStringLiteral("1"));
    EXPECT_FALSE(action(form, QStringLiteral("acEditar"))->isEnabled());

    opening(30);
    try {
        open(kRies, {"IngresoId=55", "NovedadId=91", "Operacion=1", "FormId=89"});
        ADD_FAILURE() << "opened past the edit time";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(),
                  QString::fromUtf8("No se permite modificar Valoracion, Riesgo y Caidas después de 30 min(s) de registrada"));
    }
}

TEST_F(FallRisk, AnAdultGroupSavedWithoutAChoiceCountsAsAFactor)
{
    reply(QStringLiteral("THospital.getNovedadDataForm"),
          fd::nameValueRows({{"caidasprevia", ""}, {"lbtotal", "1"}, {"lbriesgo", "Sin Riesgo"}}));
    TfrmBase* form = open(kRies, {"IngresoId=55", "NovedadId=91", "Operacion=1", "FormId=89"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    ASSERT_EQ(fd::find<RadioGroup>(form, QStringLiteral("CaidasPrevia"))->value(), QString());
    clicks(form, {{"Estadomentalcaida", "Confuso", "2", "Sin Riesgo"}, {"Edadadcaida", "Mayor de 70", "3", "Riesgo Medio"}},
           "lbtotal", "lbRiesgo");
}

TEST_F(FallRisk, ASavedAssessmentPrintsWithTheAdmissionAndItsAnswers)
{
    reply(QStringLiteral("THospital.getNovedadConsultaImpr"),
          Reply().table(QStringLiteral("Empresa"), {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA"}}));
    TfrmBase* form = open(kRies, {"IngresoId=55", "NovedadId=91", "Operacion=6", "FormId=89"});
    ASSERT_NE(form, nullptr) << messages.texts().join('\n').toStdString();
    report::RecordingReportUi ui;
    report::ReportUi::setInstance(&ui);
    const bool printed = run(form, QStringLiteral("acPreliminar"));
    report::ReportUi::setInstance(nullptr);
    ASSERT_TRUE(printed);
    EXPECT_EQ(lastParams(QStringLiteral("THospital.getNovedadConsultaImpr")), (QStringList{"IngresoId=55", "NovedadId=91"}));
    ASSERT_EQ(ui.entries.size(), 1u) << messages.texts().join('\n').toStdString();
    EXPECT_EQ(ui.entries[0].design, QStringLiteral("MORBIDITYFORMSRC"));
    EXPECT_EQ(ui.entries[0].dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
}

TEST_F(FallRisk, WithTheRightAnOpenAdmissionsRecordCanBeModified)
{
    TfrmBase* form = open(kRies, {"IngresoId=55", "NovedadId=91", "Operacion=6", "FormId=89"});
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(action(form, QStringLiteral("acEditar"))->isEnabled());
}

} // namespace
} // namespace pstat
