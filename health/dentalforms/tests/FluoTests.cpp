// The individual dental record: a new record's date, hour and companion, the opening and
// save calls with the document types, the author and edit-time rules, the rights of the
// admission's program, the print and a failed save.
#include "health/clinicalrecordforms/tests/ClinicalRecordFormsFixture.h"

#include "platform/report/Report.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/SmallEditors.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace dentalfluo {
namespace {

using namespace crf;

const QString kFluo = QStringLiteral("TfrmDentalFormsFluo");

class RegistroIndividual : public moduletest::FormDrivingFixture {
protected:
    RegistroIndividual() : FormDrivingFixture(QStringLiteral("DENTALFORMS.BPL")) {}

    void SetUp() override
    {
        ModuleFixture::SetUp();
        sessionUser(15);
        permisos(QStringLiteral("RUN=S,MED=S,DSG=S"));
        opening({});
        reply("THospital.getIngresoData", datosForm({}));
        reply("THospital.getNovedadDataForm",
              datosForm({{"fechaentriodonto", "20/02/2024"}, {"horariodonto", "10:15"}, {"acompañanteriodonoto", "LUIS PEREZ"},
                         {"asmariodonoto", "S"}, {"tipdocacomriodonto", "CC"}}));
        reply("THospital.guardarNovedadForm", novedadGuardada(91));
    }

    // The opening reply: the admission (its companion "MARIA LOPEZ"), the record rows
    // given, the document types and the server at 09:00.
    void opening(const QList<QVariantMap>& novedad, int tiempoEvl = 0, const QDateTime& fechaSys = dateTime(2024, 3, 1, 9, 0))
    {
        Reply r;
        r.member("Ingreso", rowsJson(kIngresoColumns + QStringList{"Acompanante:S80"},
                                     {ingreso({{"Acompanante", "MARIA LOPEZ"}})}));
        r.member("Novedad", rowsJson(kNovedadColumns, novedad));
        r = empresa(r, tiempoEvl);
        r.table("TipoDoc", {"TipoDocId:S4", "NombreTipoDc"}, {{"CC", "CEDULA DE CIUDADANIA"}, {"TI", "TARJETA DE IDENTIDAD"}});
        reply("THospital.getParamsFormSalida", r.table("FechaSys", {"FechaSys:D"}, {{fechaSys}}));
    }
    static QMap<QString, QString> sentValues(const StandInRequest& r)
    {
        QMap<QString, QString> out;
        for (const QVariantMap& row : fd::tableRows(r.param(QStringLiteral("DatosForm"))))
            out.insert(row.value("NombreVar").toString(), row.value("ValorStr").toString());
        return out;
    }

    ManualClock clock{dateTime(2024, 3, 1, 14, 37)};
    ScopedClock scopedClock{clock};
};

TEST_F(RegistroIndividual, ANewRecordTakesNowAndTheAdmissionsCompanionOnlyWhereNoneCame)
{
    struct Case {
        QList<std::pair<QString, QString>> admission;
        const char* fecha;
        const char* hora;
        const char* acompanante;
    } cases[] = {
        {{}, "01/03/2024", "14:37", "MARIA LOPEZ"},
        {{{"fechaentriodonto", "15/02/2024"}, {"horariodonto", "08:05"}, {"acompañanteriodonoto", "PEDRO RUIZ"}},
         "15/02/2024", "08:05", "PEDRO RUIZ"},
        {{{"fechaentriodonto", "15/02/2024"}, {"horariodonto", "00:00"}}, "15/02/2024", "14:37", "MARIA LOPEZ"},
        {{{"acompañanteriodonoto", "  "}}, "01/03/2024", "14:37", "MARIA LOPEZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fecha + std::string(" ") + c.hora + " " + c.acompanante);
        reply("THospital.getIngresoData", datosForm(c.admission));
        TfrmBase* form = open(kFluo, {"IngresoId=1520", "Operacion=0"});
        ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
        EXPECT_EQ(lastParams("THospital.getIngresoData"), QStringList{"IngresoId=1520"});
        EXPECT_EQ(at<DateEdit>(form, "FechaEntRIOdonto")->displayValue().toString(), QLatin1String(c.fecha));
        EXPECT_EQ(at<TimeEdit>(form, "HoraRIOdonto")->displayValue().toString(), QLatin1String(c.hora));
        EXPECT_FALSE(at(form, "FechaEntRIOdonto")->isEnabled());
        EXPECT_FALSE(at(form, "HoraRIOdonto")->isEnabled());
        EXPECT_EQ(at<TextEdit>(form, QStringLiteral("AcompañanteRIOdonoto"))->Text(), QString::fromUtf8(c.acompanante));
        form->Close(mrCancel);
        fd::processEvents();
    }
}

TEST_F(RegistroIndividual, AnUntouchedNewRecordIsSavedAsItOpened)
{
    TfrmBase* form = open(kFluo, {"IngresoId=1520", "Operacion=0"});
    ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Registro Indivindual de Odonotologia"));
    EXPECT_EQ(lastParams("THospital.getParamsFormSalida"), (QStringList{"IngresoId=1520", "NovedadId=0"}));
    EXPECT_EQ(items(form, "TipDocAcomRIOdonto"), (QStringList{"CEDULA DE CIUDADANIA", "TARJETA DE IDENTIDAD"}));
    EXPECT_EQ(at<QLabel>(form, "lbBenficiario")->text(), QStringLiteral("52123456  CC  ANA PEREZ"));
    EXPECT_TRUE(at<QLabel>(form, "lbPaciente")->text().startsWith(QStringLiteral("ANA PEREZ (CC-52123456)  ")));
    EXPECT_EQ(calls("THospital.getNovedadDataForm").size(), 0);

    EXPECT_EQ(accept(form), QString());
    const StandInRequest sent = calls("THospital.guardarNovedadForm").last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"IngresoId", "NovedadId", "Operacion", "FormId", "DatosForm"}));
    EXPECT_EQ(sent.paramLines().mid(0, 4), (QStringList{"IngresoId=1520", "NovedadId=0", "Operacion=0", "FormId=113"}));
    const QMap<QString, QString> values = sentValues(sent);
    EXPECT_EQ(values.value("consetimientoinfriodonto"), QStringLiteral("1"));
    EXPECT_EQ(values.value("antemedriodonoto"), QStringLiteral("1"));
    EXPECT_EQ(values.value("asmariodonoto"), QStringLiteral("N"));
    EXPECT_EQ(values.value("fechaentriodonto"), QStringLiteral("01/03/2024"));
    EXPECT_EQ(values.value("horariodonto"), QStringLiteral("14:37"));
    EXPECT_EQ(values.value(QStringLiteral("acompañanteriodonoto")), QStringLiteral("MARIA LOPEZ"));
    EXPECT_FALSE(values.contains("lbbenficiario"));
    EXPECT_EQ(results(kFluo), (QStringList{"Operacion=0", "Novedad"}));
}

// The antecedents stand two per row in their order, "Otro :" under them; the hour stands
// beside the date and the document type beside the companion's number.
TEST_F(RegistroIndividual, TheAntecedentsStandTwoPerRowAndEachPairOfBoxesOnItsCaptionsRow)
{
    TfrmBase* form = open(kFluo, {"IngresoId=1520", "Operacion=0"});
    ASSERT_NE(form, nullptr) << s(messages.texts().join('\n'));
    auto* celdas = qobject_cast<QGridLayout*>(at<QWidget>(form, "pnAntecedentes")->layout());
    ASSERT_NE(celdas, nullptr);
    const char* const checks[] = {"AsmaRIOdonoto",       "AlergiasRIOdonoto",  "ProblemGastroRIOdonoto", "VomitoRIOdonoto",
                                  "EnfInmunoRIOdonoto",  "EstomatitisRIOdonoto", "AftasRIOdonoto",       "HerpesRIOdonoto",
                                  "EmbarazadasRIOdonoto", "CondDiscapRIOdonoto"};
    for (int n = 0; n < 10; ++n) {
        QLayoutItem* item = celdas->itemAtPosition(n / 2, n % 2);
        EXPECT_EQ(item ? item->widget() : nullptr, at<QWidget>(form, checks[n])) << checks[n];
    }
    EXPECT_EQ(at<QCheckBox>(form, "EmbarazadasRIOdonoto")->text(),
              QStringLiteral("&Embarazadas (edades diferentes a 1 y 2 Años)"));
    auto* antecedentes = qobject_cast<QFormLayout*>(at<QWidget>(form, "gbAntecedentes")->layout());
    int row = -1;
    QFormLayout::ItemRole role;
    antecedentes->getWidgetPosition(at<QWidget>(form, "pnAntecedentes"), &row, &role);
    EXPECT_EQ(row, 0);
    antecedentes->getWidgetPosition(at<QWidget>(form, "OtroRIOdonoto"), &row, &role);
    EXPECT_EQ(row, 1);
    const struct {
        const char* first;
        const char* second;
        const char* caption;
    } pairs[] = {{"FechaEntRIOdonto", "HoraRIOdonto", "Fecha De Prestacion de Servicio :"},
                 {"NumeroNitRIOdonoto", "TipDocAcomRIOdonto", "Identificación :"}};
    auto captionOf = [&](QWidget* w) -> QLabel* {
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->buddy() == w)
                return l;
        return nullptr;
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.first);
        QWidget* first = at<QWidget>(form, p.first);
        QWidget* second = at<QWidget>(form, p.second);
        EXPECT_EQ(first->parentWidget(), second->parentWidget());
        ASSERT_NE(captionOf(first), nullptr);
        EXPECT_EQ(captionOf(first)->text(), QString::fromUtf8(p.caption));
        EXPECT_EQ(captionOf(second), nullptr);
        auto* grupo = qobject_cast<QFormLayout*>(first->parentWidget()->layout());
        int a = -1;
        int b = -2;
        for (int r = 0; r < grupo->rowCount(); ++r)
            if (QLayoutItem* field = grupo->itemAt(r, QFormLayout::FieldRole); field && field->layout()) {
                if (field->layout()->indexOf(first) >= 0)
                    a = r;
                if (field->layout()->indexOf(second) >= 0)
                    b = r;
            }
        EXPECT_EQ(a, b);
    }
}

TEST_F(RegistroIndividual, AFailedSaveKeepsTheFormOpenWithWhatWasTyped)
{
    server.on(QStringLiteral("THospital.guardarNovedadForm"), StandInReply::exception(QStringLiteral("sin conexion")));
    TfrmBase* form = open(kFluo, {"IngresoId=1520", "Operacion=0"});
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(typeInto(form, "OtroRIOdonoto", "BRUXISMO"), QString());
    EXPECT_EQ(accept(form), QStringLiteral("Server Error: sin conexion"));
    EXPECT_TRUE(at(form, "pnAceptar")->isVisible());
    EXPECT_EQ(at<TextEdit>(form, "OtroRIOdonoto")->Text(), QStringLiteral("BRUXISMO"));
}

TEST_F(RegistroIndividual, ModifyingChecksTheAuthorUnlessActThenTheEditTime)
{
    struct Case {
        const char* rights;
        int responsable;
        QDateTime server;
        const char* refused;
    } cases[] = {
        {"RUN=S,MED=S", 40, dateTime(2024, 3, 1, 8, 10), "No se puede Modificar Consultas Registrada por otro Profesional"},
        {"RUN=S,MED=S,ACT=S", 40, dateTime(2024, 3, 1, 8, 10), ""},
        {"RUN=S,MED=S", 15, dateTime(2024, 3, 1, 8, 29), ""},
        {"RUN=S,MED=S", 15, dateTime(2024, 3, 1, 8, 31),
         "No se permite modificar Registro Indivindual de Odonotologia después de 30 min(s) de registrada"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rights) + " " + c.refused);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // the rights are asked again
        opening({registro(91, c.responsable, dateTime(2024, 3, 1, 8, 0))}, 30, c.server);
        try {
            TfrmBase* form = open(kFluo, {"IngresoId=1520", "NovedadId=91", "Operacion=1"});
            EXPECT_STREQ(c.refused, "");
            EXPECT_EQ(lastParams("THospital.getNovedadDataForm"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
            EXPECT_EQ(at<TextEdit>(form, QStringLiteral("AcompañanteRIOdonoto"))->Text(), QStringLiteral("LUIS PEREZ"));
            EXPECT_TRUE(at<QCheckBox>(form, "AsmaRIOdonoto")->isChecked());
            EXPECT_EQ(accept(form), QString());
            EXPECT_EQ(lastParams("THospital.guardarNovedadForm").mid(0, 4),
                      (QStringList{"IngresoId=1520", "NovedadId=91", "Operacion=1", "FormId=113"}));
        } catch (const AppError& e) {
            EXPECT_EQ(s(e.message()), c.refused);
        }
        fd::processEvents();
    }
}

TEST_F(RegistroIndividual, TheViewEditsAndPrintsWithTheAdmissionsRights)
{
    reply("THospital.getNovedadConsultaImpr", Reply().table("Empresa", {"EmpresaId:I", "NombreEmp"}, {{1, "CLINICA"}}));
    opening({registro(91, 40, dateTime(2024, 3, 1, 8, 0))});
    struct Case {
        const char* rights;
        bool edits;
        bool designs;
    } cases[] = {
        {"RUN=S,MED=S,DSG=S", true, true},
        {"RUN=S,DSG=S", false, true},
        {"RUN=S,MED=S", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rights);
        permisos(QString::fromLatin1(c.rights));
        clock.advanceSecs(120);   // the rights are asked again
        TfrmBase* view = open(kFluo, {"IngresoId=1520", "NovedadId=91", "Operacion=6"});
        ASSERT_NE(view, nullptr) << s(messages.texts().join('\n'));
        EXPECT_TRUE(programsAsked().contains(QStringLiteral("PATIENTADMISSION.BPL")));
        EXPECT_FALSE(at(view, "pnAceptar")->isVisibleTo(view));
        EXPECT_TRUE(at<TextEdit>(view, "OtroRIOdonoto")->isReadOnly());
        EXPECT_EQ(run(view, "acEditar"), c.edits);
        if (c.edits) {
            fd::processEvents();
            const fd::TestShell::Request* copy = request(kFluo);
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->library, QStringLiteral("PATIENTADMISSION.BPL"));
            EXPECT_EQ(copy->params, (QStringList{"IngresoId=1520", "NovedadId=91", "Operacion=1"}));
            if (QPointer<TfrmBase> edit = copy->form)
                edit->Close(mrCancel);
        }
        report::RecordingReportUi ui;
        report::ReportUi::setInstance(&ui);
        const bool designed = run(view, "acDiseno");
        const bool previewed = run(view, "acPreliminar");
        report::ReportUi::setInstance(nullptr);
        EXPECT_EQ(designed, c.designs);
        ASSERT_TRUE(previewed);
        EXPECT_EQ(lastParams("THospital.getNovedadConsultaImpr"), (QStringList{"IngresoId=1520", "NovedadId=91"}));
        ASSERT_FALSE(ui.entries.empty()) << s(messages.texts().join('\n'));
        EXPECT_EQ(ui.entries.back().design, QStringLiteral("PATIENTSTATEMENTODONT"));
        EXPECT_EQ(ui.entries.back().dataSets, (QStringList{"Ingreso", "Empresa", "Novedad", "Atencion"}));
        view->Close(mrCancel);
        fd::processEvents();
    }
}

} // namespace
} // namespace dentalfluo
