// A record's save checks on a small designed form: each kind, the conditions that
// skip a row (a named condition, a group not shown, "SinSignos", a disabled control),
// the order that decides which message comes first, the control each failure focuses,
// the server's required fields and the faults of a table that does not fit its form.
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"
#include "health/formengine/SaveChecks.h"
#include "health/formengine/UnderFiveVisitForm.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/DataEditor.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"

#include <QApplication>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace savechecks_test {

namespace fd = formdriver;

const LayoutRow kLayout[] = {
    {LayoutKind::Page, "tsBasicos", "1. Datos Básicos"},
    {LayoutKind::Memo, "MotivoConsulta", "Motivo :", nullptr, 2},
    {LayoutKind::Group, "GrupoViolencia", "Violencia"},
    {LayoutKind::Text, "SitioOcurrencia", "Sitio :", nullptr, 1},
    {LayoutKind::Page, "tsExamen", "2. Examen"},
    {LayoutKind::Number, "Peso", "Peso :", nullptr, 6},
    {LayoutKind::Number, "cintura", "Cintura :", nullptr, 6},
    {LayoutKind::Number, "PresionArtS", "Sístole :", nullptr, 6},
    {LayoutKind::Number, "SemGestacion", "Semanas :", nullptr, 6},
    {LayoutKind::Check, "SinSignos", "No tomar signos", nullptr, 1},
    {LayoutKind::Text, "Alergias", "Alergias :", nullptr, 1},
};

const SaveCheck kChecks[] = {
    {SaveCheck::Required, "MotivoConsulta", "Falta el motivo"},
    {.kind = SaveCheck::Required, .control = "SitioOcurrencia", .message = "Falta el sitio", .within = "GrupoViolencia"},
    {.kind = SaveCheck::Positive, .control = "Peso", .message = "Falta el peso", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::NotNegative, .control = "cintura", .message = "Cintura no válida", .unlessYes = "SinSignos"},
    {.kind = SaveCheck::Positive, .control = "PresionArtS", .message = "Falta la sístole", .when = "adulto"},
    {.kind = SaveCheck::AtMost, .control = "SemGestacion", .message = "Semanas no válidas", .limit = 45, .onlyEnabled = true},
    {.kind = SaveCheck::Rule, .control = "Alergias", .message = "Alergia sin detalle", .rule = "alergias"},
    {SaveCheck::FieldRules},
};

struct Record {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    PageControl* pages = new PageControl(form.get(), "pcAtencion");
    Record()
    {
        (new QVBoxLayout(form.get()))->addWidget(pages);
        RecordLayout(kLayout).build(pages);
        fd::show(form.get());
    }
    QWidget* w(const char* name) const { return fd::find(form.get(), name); }
    void set(const char* name, const QVariant& v) const { FormControls::setValue(w(name), v); }
};

TEST(SaveChecks, TheFirstFailingRowInTableOrderRaisesItsMessageOnItsControl)
{
    TClientDataSet campos;
    campos.FieldDefs().Add(QStringLiteral("NombreVar"), ftString, 40);
    campos.FieldDefs().Add(QStringLiteral("Obligatorio"), ftString, 1);
    campos.FieldDefs().Add(QStringLiteral("msjError"), ftString, 80);
    campos.CreateDataSet();
    for (const auto& [name, required, message] : {std::tuple{"alergias", "S", "El servidor pide las alergias"},
                                                  std::tuple{"cintura", "N", "no se pide"},
                                                  std::tuple{"NoEnElRegistro", "S", "no se pide"}}) {
        campos.Append();
        campos.FieldByName(QStringLiteral("NombreVar"))->SetAsString(QString::fromLatin1(name));
        campos.FieldByName(QStringLiteral("Obligatorio"))->SetAsString(QString::fromLatin1(required));
        campos.FieldByName(QStringLiteral("msjError"))->SetAsString(QString::fromUtf8(message));
        campos.Post();
    }

    // Each case starts from a record that passes every row and changes what it says.
    struct Case {
        const char* what;
        std::function<void(Record&)> change;
        bool adulto;
        bool alergiaSinDetalle;
        const char* message;   // "" passes
        const char* focused;
    };
    const Case cases[] = {
        {"everything given", [](Record&) {}, true, false, "", nullptr},
        {"no reason", [](Record& r) { r.set("MotivoConsulta", QVariant()); }, true, false, "Falta el motivo", "MotivoConsulta"},
        {"the first of two failures wins",
         [](Record& r) {
             r.set("Peso", 0);
             r.set("MotivoConsulta", QVariant());
         },
         true, false, "Falta el motivo", "MotivoConsulta"},
        {"violence group shown", [](Record& r) { r.set("SitioOcurrencia", QVariant()); }, true, false, "Falta el sitio",
         "SitioOcurrencia"},
        {"violence group hidden",
         [](Record& r) {
             r.set("SitioOcurrencia", QVariant());
             r.w("GrupoViolencia")->hide();
         },
         true, false, "", nullptr},
        {"no weight", [](Record& r) { r.set("Peso", QVariant()); }, true, false, "Falta el peso", "Peso"},
        {"weight zero", [](Record& r) { r.set("Peso", 0); }, true, false, "Falta el peso", "Peso"},
        {"no vital signs taken",
         [](Record& r) {
             r.set("Peso", QVariant());
             r.set("cintura", -1);
             r.set("SinSignos", "SI");
         },
         true, false, "", nullptr},
        {"waist negative", [](Record& r) { r.set("cintura", -0.5); }, true, false, "Cintura no válida", "cintura"},
        {"waist empty passes", [](Record& r) { r.set("cintura", QVariant()); }, true, false, "", nullptr},
        {"a child needs no pressure", [](Record& r) { r.set("PresionArtS", QVariant()); }, false, false, "", nullptr},
        {"an adult does", [](Record& r) { r.set("PresionArtS", QVariant()); }, true, false, "Falta la sístole", "PresionArtS"},
        {"weeks on the limit", [](Record& r) { r.set("SemGestacion", 45); }, true, false, "", nullptr},
        {"weeks above it", [](Record& r) { r.set("SemGestacion", 45.5); }, true, false, "Semanas no válidas", "SemGestacion"},
        {"weeks disabled",
         [](Record& r) {
             r.set("SemGestacion", 60);
             r.w("SemGestacion")->setEnabled(false);
         },
         true, false, "", nullptr},
        {"the record's rule", [](Record&) {}, true, true, "Alergia sin detalle", "Alergias"},
        {"the server's required field", [](Record& r) { r.set("Alergias", QVariant()); }, true, false,
         "El servidor pide las alergias", "Alergias"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record r;
        r.set("MotivoConsulta", QStringLiteral("Control"));
        r.set("SitioOcurrencia", QStringLiteral("CASA"));
        r.set("Peso", 12.5);
        r.set("PresionArtS", 110);
        r.set("Alergias", QStringLiteral("NINGUNA"));
        r.pages->setActivePage(fd::find<TabSheet>(r.form.get(), "tsBasicos"));
        c.change(r);
        SaveChecks checks(r.form.get(), kChecks);
        checks.when("adulto", c.adulto).rule("alergias", [&] { return c.alergiaSinDetalle; }).fieldRules(&campos);
        try {
            checks.run();
            EXPECT_STREQ(c.message, "");
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
            ASSERT_TRUE(c.focused);
            // Its page brought to the front and the control focused.
            QWidget* focused = r.w(c.focused);
            EXPECT_TRUE(r.pages->ActivePage()->isAncestorOf(focused));
            EXPECT_EQ(QApplication::focusWidget(), focused);
        }
    }
}

TEST(SaveChecks, ATableThatDoesNotFitItsRecordIsAFaultNotAPass)
{
    Record r;
    r.set("MotivoConsulta", QStringLiteral("Control"));
    const SaveCheck misspelt[] = {{SaveCheck::Required, "MotivoConsult", "x"}};
    const SaveCheck noCondition[] = {{.kind = SaveCheck::Required, .control = "MotivoConsulta", .message = "x", .when = "adulto"}};
    const SaveCheck noRule[] = {{.kind = SaveCheck::Rule, .control = "MotivoConsulta", .rule = "otra"}};
    for (const std::span<const SaveCheck> rows : {std::span<const SaveCheck>(misspelt), std::span<const SaveCheck>(noCondition),
                                                   std::span<const SaveCheck>(noRule)})
        EXPECT_THROW(SaveChecks(r.form.get(), rows).run(), AppError);
    // A rule that gives its own message raises that one.
    const SaveCheck own[] = {{.kind = SaveCheck::Rule, .control = "MotivoConsulta", .rule = "texto"}};
    try {
        SaveChecks(r.form.get(), own).ruleText("texto", [] { return QStringLiteral("El resultado de HEMOGRAMA no tiene fecha"); }).run();
        FAIL();
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("El resultado de HEMOGRAMA no tiene fecha"));
    }
    EXPECT_NO_THROW(SaveChecks(r.form.get(), own).ruleText("texto", [] { return QString(); }).run());
}


// An answer and its date, then the date against the admission's days.
const LayoutRow kFechas[] = {
    {LayoutKind::Page, "tsNutricion", "1. Nutrición"},
    {LayoutKind::Choice, "SupCalcio", "Calcio :", "Si=SI|No=NO", 3},
    {LayoutKind::Date, "Fcalcio", "Fecha :", nullptr, 3},
    {LayoutKind::List, "TSHNeonatal", "TSH :", "Normal=N|Anormal=A|Sin Dato=SD", 3},
    {LayoutKind::Date, "FechaTsh", "Fecha TSH :", nullptr, 3},
    {LayoutKind::Number, "Hemoglobina", "Hemoglobina :", nullptr, 1},
    {LayoutKind::Date, "fechathemo", "Fecha :", nullptr, 1},
};

const SaveCheck kChecksFechas[] = {
    {.kind = SaveCheck::AnswerDated, .control = "SupCalcio", .message = "Calcio sin fecha", .date = "Fcalcio",
     .needs = "SI", .refuses = "!SI", .otherMessage = "Fecha sin calcio"},
    {.kind = SaveCheck::DateRange, .control = "Fcalcio", .message = "Antes de nacer", .otherMessage = "Después de la consulta"},
    {.kind = SaveCheck::AnswerDated, .control = "TSHNeonatal", .message = "TSH sin fecha", .date = "FechaTsh",
     .needs = "!|SD", .refuses = "|SD", .otherMessage = "Fecha sin TSH"},
    {.kind = SaveCheck::AnswerDated, .control = "Hemoglobina", .message = "Hemoglobina sin fecha", .date = "fechathemo",
     .needs = ">0", .refuses = "<=0", .otherMessage = "Fecha sin hemoglobina"},
};

TEST(SaveChecks, AnAnswerAndItsDateGoTogetherAndTheDateStaysWithinTheAdmission)
{
    const QDateTime dia(QDate(2024, 3, 1), QTime(0, 0));
    struct Case {
        const char* what;
        std::function<void(QWidget*)> change;
        const char* message;   // "" passes
        const char* focused;
    } cases[] = {
        {"nothing answered", [](QWidget*) {}, "", nullptr},
        {"calcium given with its date",
         [&](QWidget* f) {
             FormControls::setValue(fd::find(f, "SupCalcio"), "SI");
             DataEditor::of(fd::find(f, "Fcalcio"))->setEditValue(dia);
         },
         "", nullptr},
        {"calcium given without a date", [](QWidget* f) { FormControls::setValue(fd::find(f, "SupCalcio"), "SI"); },
         "Calcio sin fecha", "Fcalcio"},
        {"a date with no answer", [&](QWidget* f) { DataEditor::of(fd::find(f, "Fcalcio"))->setEditValue(dia); },
         "Fecha sin calcio", "SupCalcio"},
        {"a date with NO",
         [&](QWidget* f) {
             FormControls::setValue(fd::find(f, "SupCalcio"), "NO");
             DataEditor::of(fd::find(f, "Fcalcio"))->setEditValue(dia);
         },
         "Fecha sin calcio", "SupCalcio"},
        {"a date before the birth",
         [](QWidget* f) {
             FormControls::setValue(fd::find(f, "SupCalcio"), "SI");
             DataEditor::of(fd::find(f, "Fcalcio"))->setEditValue(QDateTime(QDate(2019, 12, 31), QTime(0, 0)));
         },
         "Antes de nacer", "Fcalcio"},
        {"a date after the consultation",
         [](QWidget* f) {
             FormControls::setValue(fd::find(f, "SupCalcio"), "SI");
             DataEditor::of(fd::find(f, "Fcalcio"))->setEditValue(QDateTime(QDate(2024, 3, 2), QTime(0, 0)));
         },
         "Después de la consulta", "Fcalcio"},
        {"a TSH result without its date", [](QWidget* f) { FormControls::setValue(fd::find(f, "TSHNeonatal"), "A"); },
         "TSH sin fecha", "FechaTsh"},
        {"a TSH date with no data",
         [&](QWidget* f) {
             FormControls::setValue(fd::find(f, "TSHNeonatal"), "SD");
             DataEditor::of(fd::find(f, "FechaTsh"))->setEditValue(dia);
         },
         "Fecha sin TSH", "TSHNeonatal"},
        {"a haemoglobin without its date", [](QWidget* f) { FormControls::setValue(fd::find(f, "Hemoglobina"), 12); },
         "Hemoglobina sin fecha", "fechathemo"},
        {"a haemoglobin date with an empty value",
         [&](QWidget* f) { DataEditor::of(fd::find(f, "fechathemo"))->setEditValue(dia); }, "Fecha sin hemoglobina",
         "Hemoglobina"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto form = std::make_unique<QWidget>();
        auto* pages = new PageControl(form.get(), "pcAtencion");
        (new QVBoxLayout(form.get()))->addWidget(pages);
        RecordLayout(kFechas).build(pages);
        fd::show(form.get());
        c.change(form.get());
        try {
            SaveChecks(form.get(), kChecksFechas).dateRange(QDate(2020, 1, 1), QDate(2024, 3, 1)).run();
            EXPECT_STREQ(c.message, "");
        } catch (const AppError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
            ASSERT_TRUE(c.focused);
            // A choice group takes the focus on one of its options.
            QWidget* focused = fd::find(form.get(), c.focused);
            EXPECT_TRUE(QApplication::focusWidget() == focused || focused->isAncestorOf(QApplication::focusWidget()));
        }
    }
}

// The under-five visits share one table: the wrist's box is the form's, and only the
// visit that asks the symptoms checks each question before its assessment.
TEST(SaveChecks, TheUnderFiveVisitsShareOneTableWithTheSymptomsAskedWhereTheVisitAsksThem)
{
    const auto controls = [](const std::vector<SaveCheck>& rows) {
        std::vector<std::string> names;
        for (const SaveCheck& r : rows)
            names.emplace_back(r.control ? r.control : "");
        return names;
    };
    const std::vector<std::string> head = {"NivelEducativo", "PertenenciaEtnica", "MotivoConsulta", "Peso", "Talla",
                                           "Temperatura"};
    const std::vector<std::string> tail = {"EvalBucal",      "ClasTallaEdad", "ClasPesoTalla",   "ClasIMCEdad",
                                           "EvalCrecimiento", "HierroAnemia",  "ClasAnemia",      "DetectaMaltrato",
                                           "relataMaltrato",  "TestigoMaltrato", "ClasMaltrato",  "ClasDesarrollo",
                                           "DiagnosticoPpal", "TipoDiagnostico"};
    const auto expected = [&](const char* wrist, std::vector<std::string> illness) {
        std::vector<std::string> names = head;
        names.insert(names.end(), {wrist, "cintura", "SumSulfatoFerroso", "SumVitaminaA"});
        names.insert(names.end(), illness.begin(), illness.end());
        names.insert(names.end(), tail.begin(), tail.end());
        return names;
    };
    EXPECT_EQ(controls(UnderFiveVisitForm::saveChecks("PerMuneca", false)),
              expected("PerMuneca", {"EvalEnfermedad", "EvalRespirar", "EvalDiarrea", "EvalFiebre", "EvalOido", "tsEvaluacion3",
                                     "EvalGarganta"}));
    EXPECT_EQ(controls(UnderFiveVisitForm::saveChecks("muneca", true)),
              expected("muneca", {"EvalEnfermedad", "DifultadRespirar", "EvalRespirar", "TieneDiarrea", "EvalDiarrea", "TieneFiebre",
                                  "EvalFiebre", "Problemasdeoido", "EvalOido", "tsEvaluacion3", "ProblemaGarganta", "EvalGarganta"}));
    const auto wrist = UnderFiveVisitForm::saveChecks("muneca", true)[6];
    EXPECT_EQ(wrist.kind, SaveCheck::NotNegative);
    EXPECT_STREQ(wrist.unlessYes, "SinSignos");
    EXPECT_STREQ(wrist.message, "El valor especificado no es un valor válido para el périmetro de Muñeca (en cms)");
}

} // namespace savechecks_test
