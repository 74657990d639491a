// A record's layout and answer rules on a small designed form: answers that enable,
// require, clear and set other answers, a chain settling at once, a loaded record
// ending as the same answers typed by hand, and a second generation of the layout.
#include "health/formengine/AnswerRules.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;
using FormControls::valueText;

const LayoutRow kLayout[] = {
    {LayoutKind::Page, "tsHabitos", "1. Hábitos"},
    {LayoutKind::Choice, "Fuma", "Fuma :", "SI|NO", 3},
    {LayoutKind::UpperText, "FumaFrecuencia", "Frecuencia :", nullptr, 3, 120, nullptr, 0, true},
    {LayoutKind::Number, "FumaNCigarros", "Cigarrillos al día :", nullptr, 3, 80, nullptr, 0, true},
    {LayoutKind::Group, "gbLactancia", " Lactancia "},
    {LayoutKind::Choice, "Exclusiva", "Exclusiva :", "Si=SI|No=NO", 3, 0, "NO", 2},
    {LayoutKind::Choice, "Complementaria", "Complementaria :", "Si=SI|No=NO", 3, 0, "NO", 2},
    {LayoutKind::Page, "tsNutricion", "2. Vigilancia Nutricional"},
    {LayoutKind::Choice, "Desnutricion", "Desnutrición :", "SI|NO", 3},
    {LayoutKind::Choice, "ActivaRuta", "Activa ruta :", "SI|NO", 3},
    {LayoutKind::List, "Remitea", "Remite a :", "Médico General=MG|Pediatría=PE|Nutricionista=NU", 3, 0, nullptr, 0, true},
    {LayoutKind::Number, "Cesareas", "Cesáreas :", nullptr, 3, 0, nullptr, 0, false, "Número de cesáreas"},
    {LayoutKind::Memo, "CausaCesarea", "Causa :", nullptr, 3, 0, nullptr, 0, true},
    {LayoutKind::Check, "RiesgoMental", "Riesgo en salud mental", nullptr, 3},
    {LayoutKind::Page, "tsRQC", "Cuestionario RQC"},
    {LayoutKind::Choice, "RQC1", "1. ¿El niño duerme mal?", "SI|NO", 3},
};

// The chain's rows come before the row that starts it, and the Cesareas rows mix a
// comparison with an action.
const AnswerRule kRules[] = {
    {"ActivaRuta", "SI", RuleEffect::Enable, "Remitea"},
    {"ActivaRuta", "SI", RuleEffect::SetValue, "Remitea", "NU"},
    {"ActivaRuta", "!SI", RuleEffect::Clear, "Remitea"},
    {"Fuma", "SI", RuleEffect::Enable, "FumaFrecuencia,FumaNCigarros"},
    {"Fuma", "SI", RuleEffect::Require, "FumaFrecuencia", nullptr, "No se ha especificado la frecuencia del consumo"},
    {"Fuma", "NO", RuleEffect::Clear, "FumaFrecuencia,FumaNCigarros"},
    {"Exclusiva", "SI", RuleEffect::SetValue, "Complementaria", "NO"},
    {"Desnutricion", "SI", RuleEffect::SetValue, "ActivaRuta", "SI"},
    {"Cesareas", ">0", RuleEffect::Enable, "CausaCesarea"},
    {"Cesareas", "<=0", RuleEffect::Clear, "CausaCesarea"},
    {"RiesgoMental", "SI", RuleEffect::Show, "tsRQC"},
};

// A record form: the layout built on a page control, the rules bound.
struct Record {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    PageControl* pages = new PageControl(form.get(), "pcAtencion");
    AnswerRules* rules = nullptr;

    explicit Record(const RecordLayout& layout = RecordLayout(kLayout))
    {
        (new QVBoxLayout(form.get()))->addWidget(pages);
        layout.build(pages);
        rules = new AnswerRules(form.get(), kRules);
        form->resize(700, 500);
        fd::show(form.get());
    }
    QWidget* w(const char* name) const { return fd::find(form.get(), name); }
    QString value(const char* name) const { return valueText(w(name)); }
    // The user chooses an option of a group.
    void choose(const char* group, const char* code) const
    {
        auto* g = fd::find<TCheckGroup>(form.get(), group);
        const QStringList lines = g->Items();
        for (int i = 0; i < lines.size(); ++i) {
            const int eq = lines[i].indexOf('=');
            if ((eq < 0 ? lines[i] : lines[i].mid(eq + 1)) == QLatin1String(code)) {
                click(g->button(i));
                return;
            }
        }
        FAIL() << "no option " << code << " in " << group;
    }
    // As a mouse click on the box (the middle of a wide option is not on it).
    static void click(QAbstractButton* c)
    {
        activateParentPages(c);
        c->click();
    }
    void type(const char* name, const char* text) const
    {
        QWidget* e = w(name);
        activateParentPages(e);
        fd::typeText(e, QString::fromUtf8(text));
        fd::pressKey(e, Qt::Key_Tab);
    }
    // What the record shows of every control: value, enabled, required; and the pages shown.
    QStringList state(const RecordLayout& layout = RecordLayout(kLayout)) const
    {
        QStringList out;
        for (const QString& n : layout.controlNames()) {
            QWidget* c = fd::find(form.get(), n);
            out << n + "=" + valueText(c) + (c->isEnabled() ? "" : " off") + (rules->isRequired(n) ? " req" : "");
        }
        for (const QString& p : layout.pageNames())
            out << p + (fd::find<TabSheet>(form.get(), p)->TabVisible() ? "" : " hidden");
        return out;
    }
};

TEST(AnswerRules, ConditionsMatchCodesSetsNegationsAndComparisons)
{
    const struct {
        const char* condition;
        const char* value;
        bool match;
    } cases[] = {
        {"SI", "SI", true},     {"SI", "si", false},   {"SI", "", false},     {"SI|NO", "NO", true},
        {"", "", true},         {"", "NO", false},     {"!SI", "NO", true},   {"!SI", "", true},
        {"!SI|NO", "NO", false}, {">0", "1.5", true},  {">0", "0", false},    {">0", "", false},
        {">0", "dos", false},   {"<=0", "0", true},    {"<=0", "", false},    {">=14", "14", true},
        {"<3", "2.99", true},   {"<3", "3", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerRules::matches(c.condition, c.value), c.match) << c.condition << " / " << c.value;
}

TEST(AnswerRules, AnAnswerEnablesAndRequiresItsFieldsAndTheOtherClearsAndDisablesThem)
{
    fd::MessageRecorder recorder;
    Record r;
    QWidget* frecuencia = r.w("FumaFrecuencia");
    QLabel* label = fd::find<QLabel>(r.form.get(), "lbFumaFrecuencia");
    // Disabled by the layout until answered, with its label.
    EXPECT_FALSE(frecuencia->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    EXPECT_NO_THROW(r.rules->VerificarRequeridos());

    r.choose("Fuma", "SI");
    EXPECT_TRUE(frecuencia->isEnabled());
    EXPECT_TRUE(label->isEnabled());
    EXPECT_TRUE(r.w("FumaNCigarros")->isEnabled());
    EXPECT_TRUE(r.rules->isRequired("FumaFrecuencia"));
    // The empty required field stops the save, with its page in front and the focus on it.
    fd::find<PageControl>(r.form.get(), "pcAtencion")->setCurrentIndex(1);
    try {
        r.rules->VerificarRequeridos();
        ADD_FAILURE() << "an empty required field passed";
    } catch (const AppError& e) {
        EXPECT_EQ(e.message(), "No se ha especificado la frecuencia del consumo");
    }
    EXPECT_EQ(fd::find<PageControl>(r.form.get(), "pcAtencion")->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), frecuencia);

    r.type("FumaFrecuencia", "diario");
    r.type("FumaNCigarros", "10");
    EXPECT_EQ(r.value("FumaFrecuencia"), "DIARIO");
    EXPECT_NO_THROW(r.rules->VerificarRequeridos());

    r.choose("Fuma", "NO");
    EXPECT_EQ(r.value("FumaFrecuencia"), "");
    EXPECT_EQ(r.value("FumaNCigarros"), "");
    EXPECT_FALSE(frecuencia->isEnabled());
    EXPECT_FALSE(label->isEnabled());
    EXPECT_FALSE(r.rules->isRequired("FumaFrecuencia"));
    EXPECT_NO_THROW(r.rules->VerificarRequeridos());
}

TEST(AnswerRules, AChainOfAnswersSettlesAtOnceAndActionsRunOnlyOnTheirSourcesChange)
{
    Record r;
    // Desnutricion sets ActivaRuta, whose rows (earlier in the table) enable and fill Remitea.
    r.choose("Desnutricion", "SI");
    EXPECT_EQ(r.value("ActivaRuta"), "SI");
    EXPECT_EQ(r.value("Remitea"), "NU");
    EXPECT_TRUE(r.w("Remitea")->isEnabled());
    r.choose("ActivaRuta", "NO");
    EXPECT_EQ(r.value("Remitea"), "");
    EXPECT_FALSE(r.w("Remitea")->isEnabled());

    // "Exclusiva" sets "Complementaria" to NO when answered; the user may answer it again.
    r.choose("Complementaria", "SI");
    r.choose("Exclusiva", "SI");
    EXPECT_EQ(r.value("Complementaria"), "NO");
    r.choose("Complementaria", "SI");
    r.type("Cesareas", "2");
    EXPECT_EQ(r.value("Complementaria"), "SI");

    // A number compared: a count above 0 enables the cause; 0 empties and disables it.
    EXPECT_TRUE(r.w("CausaCesarea")->isEnabled());
    r.type("CausaCesarea", "Desproporcion");
    fd::find<CalcEdit>(r.form.get(), "Cesareas")->setValue(0);
    EXPECT_EQ(r.value("CausaCesarea"), "");
    EXPECT_FALSE(r.w("CausaCesarea")->isEnabled());

    // A page shown while its answer holds.
    auto* rqc = fd::find<TabSheet>(r.form.get(), "tsRQC");
    EXPECT_FALSE(rqc->TabVisible());
    r.click(fd::find<QAbstractButton>(r.form.get(), "RiesgoMental"));
    EXPECT_TRUE(rqc->TabVisible());
    r.click(fd::find<QAbstractButton>(r.form.get(), "RiesgoMental"));
    EXPECT_FALSE(rqc->TabVisible());

    // A control shown while its answer holds goes with its label.
    static const AnswerRule kMostrar[] = {{"Desnutricion", "SI|NO", RuleEffect::Show, "Cesareas"}};
    new AnswerRules(r.form.get(), kMostrar);
    QLabel* cesareas = fd::find<QLabel>(r.form.get(), "lbCesareas");
    r.choose("Desnutricion", "SI");
    EXPECT_TRUE(r.w("Cesareas")->isVisibleTo(r.form.get()));
    EXPECT_TRUE(cesareas->isVisibleTo(r.form.get()));
    FormControls::setValue(r.w("Desnutricion"), QVariant());
    EXPECT_FALSE(r.w("Cesareas")->isVisibleTo(r.form.get()));
    EXPECT_FALSE(cesareas->isVisibleTo(r.form.get()));
}

TEST(AnswerRules, ARecordLoadedFromSavedValuesEndsAsTheSameAnswersTypedByHand)
{
    Record typed;
    typed.choose("Fuma", "SI");
    typed.type("FumaFrecuencia", "semanal");
    typed.choose("Exclusiva", "SI");
    typed.choose("Complementaria", "SI");
    typed.choose("Desnutricion", "SI");
    typed.type("Cesareas", "1");
    typed.type("CausaCesarea", "Sufrimiento fetal");
    typed.click(fd::find<QAbstractButton>(typed.form.get(), "RiesgoMental"));
    const QStringList expected = typed.state();

    // The saved values arrive in another order (Complementaria before Exclusiva,
    // Remitea before ActivaRuta): no rule may run on a half-loaded record.
    Record loaded;
    {
        auto hold = loaded.rules->holdForLoad();
        QStringList names = RecordLayout(kLayout).controlNames();
        std::reverse(names.begin(), names.end());
        for (const QString& n : names) {
            const QString v = valueText(fd::find(typed.form.get(), n));
            FormControls::setValue(fd::find(loaded.form.get(), n), v.isEmpty() ? QVariant() : QVariant(v));
        }
        EXPECT_TRUE(loaded.rules->loading());
    }
    EXPECT_EQ(loaded.state(), expected);
    EXPECT_TRUE(loaded.state().contains("Complementaria=SI"));
    EXPECT_TRUE(loaded.state().contains("FumaFrecuencia=SEMANAL req"));
}

TEST(RecordLayout, TheLayoutNamesTagsAndStartsEveryControl)
{
    Record r;
    EXPECT_EQ(RecordLayout(kLayout).pageNames(), QStringList({"tsHabitos", "tsNutricion", "tsRQC"}));
    auto* pages = fd::find<PageControl>(r.form.get(), "pcAtencion");
    ASSERT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->tabText(1), "2. Vigilancia Nutricional");
    EXPECT_EQ(fd::find<QGroupBox>(r.form.get(), "gbLactancia")->title(), " Lactancia ");
    EXPECT_EQ(fd::find<RadioGroup>(r.form.get(), "Exclusiva")->Columns(), 2);
    EXPECT_EQ(r.value("Exclusiva"), "NO");
    EXPECT_EQ(r.value("Fuma"), "");
    EXPECT_EQ(r.value("RiesgoMental"), "NO");
    EXPECT_EQ(DataEditor::of(r.w("FumaNCigarros"))->Tag(), 3);
    auto* remitea = fd::find<ImageComboBox>(r.form.get(), "Remitea");
    EXPECT_EQ(remitea->Items().descriptionOf("PE"), "Pediatría");
    EXPECT_EQ(r.w("FumaFrecuencia")->width(), 120);
    EXPECT_EQ(r.w("Cesareas")->toolTip(), QStringLiteral("Número de cesáreas"));
    EXPECT_TRUE(r.w("Fuma")->toolTip().isEmpty());
}

TEST(RecordLayout, ASecondGenerationIsTheFirstTablePlusItsDifferences)
{
    const LayoutChange second[] = {
        {LayoutOp::Insert, "tsHabitos", {LayoutKind::Page, "tsVacunas", "2. Vacunas"}},
        {LayoutOp::Insert, "tsHabitos", {LayoutKind::Memo, "VacunasPendientes", "Vacunas pendientes :", nullptr, 1}},
        {LayoutOp::Change, "Remitea", {.items = "Médico General=MG|Psicología=PS"}},
        {LayoutOp::Change, "Cesareas", {.hint = "Cesáreas previas"}},
        {LayoutOp::Remove, "gbLactancia"},
    };
    const RecordLayout layout(kLayout, second);
    EXPECT_EQ(layout.pageNames(), QStringList({"tsHabitos", "tsVacunas", "tsNutricion", "tsRQC"}));
    EXPECT_FALSE(layout.row("Exclusiva"));   // went with its group

    QWidget form;
    auto* pages = new PageControl(&form, "pcAtencion");
    layout.build(pages);
    EXPECT_EQ(pages->tabText(1), "2. Vacunas");
    EXPECT_EQ(fd::find<Memo>(pages->widget(1), "VacunasPendientes")->Tag(), 1);
    auto* remitea = fd::find<ImageComboBox>(&form, "Remitea");
    EXPECT_EQ(remitea->Items().Count(), 2);
    EXPECT_EQ(remitea->Items().descriptionOf("PS"), "Psicología");
    EXPECT_EQ(fd::find(&form, "Cesareas")->toolTip(), QStringLiteral("Cesáreas previas"));

    // A difference naming a row that is not there, or repeating a name, is refused.
    const LayoutChange missing[] = {{LayoutOp::Change, "NoExiste", {.caption = "x"}}};
    const LayoutChange repeated[] = {{LayoutOp::Insert, nullptr, {LayoutKind::Text, "Fuma"}}};
    EXPECT_THROW(RecordLayout(kLayout, missing), AppError);
    EXPECT_THROW(RecordLayout(kLayout, repeated), AppError);
    // Rules naming a control the form lacks fail when they are bound.
    const AnswerRule stray[] = {{"Fuma", "SI", RuleEffect::Enable, "NoExiste"}};
    EXPECT_THROW(AnswerRules(&form, stray), AppError);
}

TEST(RecordLayout, AGroupOfTwoColumnsLaysItsRowsSideBySideInTheirOrder)
{
    // Five members, one inserted later: the first three on the left, the others on the
    // right; the group after it keeps one column.
    const LayoutRow rows[] = {
        {LayoutKind::Page, "tsBasicos", "1. Datos"},
        {LayoutKind::Group, "gbFamilia", "Miembros de la Familia", nullptr, 0, 0, nullptr, 2},
        {LayoutKind::Text, "NombreFam1", "Nombre :", nullptr, 1},
        {LayoutKind::Text, "ParentescoFam1", "Parentesco :", nullptr, 1},
        {LayoutKind::Text, "ParentescoFam2", "Parentesco :", nullptr, 1},
        {LayoutKind::Text, "NombreFam3", "Nombre :", nullptr, 1},
        {LayoutKind::Group, "gbConsulta", nullptr},
        {LayoutKind::Memo, "MotivoConsulta", "Motivo :", nullptr, 1},
        {LayoutKind::Memo, "EnfermedadActual", "Enfermedad :", nullptr, 1},
    };
    const LayoutChange later[] = {{LayoutOp::Insert, "ParentescoFam1", {LayoutKind::Text, "NombreFam2", "Nombre :", nullptr, 1}}};
    const RecordLayout layout(rows, later);
    QWidget form;
    auto* pages = new PageControl(&form, "pcAtencion");
    (new QVBoxLayout(&form))->addWidget(pages);
    layout.build(pages);
    form.resize(900, 600);
    fd::show(&form);

    QWidget* box = fd::find(&form, "gbFamilia");
    const auto at = [box](const char* name) { return fd::find(box, name)->mapTo(box, QPoint(0, 0)); };
    const char* const left[] = {"NombreFam1", "ParentescoFam1", "NombreFam2"};
    const char* const right[] = {"ParentescoFam2", "NombreFam3"};
    for (size_t i = 0; i < std::size(left); ++i) {
        EXPECT_EQ(at(left[i]).x(), at(left[0]).x()) << left[i];
        if (i > 0)
            EXPECT_GT(at(left[i]).y(), at(left[i - 1]).y()) << left[i];
    }
    EXPECT_EQ(at(right[1]).x(), at(right[0]).x());
    EXPECT_GT(at(right[1]).y(), at(right[0]).y());
    // The right column starts at the top, past the left one's boxes, with its own labels.
    EXPECT_EQ(at(right[0]).y(), at(left[0]).y());
    auto* rightLabel = fd::find<QLabel>(box, "lbParentescoFam2");
    EXPECT_EQ(rightLabel->buddy(), fd::find(box, "ParentescoFam2"));
    const int leftEnd = at(left[0]).x() + fd::find(box, left[0])->width();
    EXPECT_GT(rightLabel->mapTo(box, QPoint(0, 0)).x(), leftEnd);
    EXPECT_GT(at(right[0]).x(), rightLabel->mapTo(box, QPoint(0, 0)).x());
    // A group of one column stacks its rows.
    QWidget* consulta = fd::find(&form, "gbConsulta");
    EXPECT_EQ(fd::find(consulta, "EnfermedadActual")->x(), fd::find(consulta, "MotivoConsulta")->x());
    EXPECT_GT(fd::find(consulta, "EnfermedadActual")->y(), fd::find(consulta, "MotivoConsulta")->y());
    EXPECT_EQ(layout.controlNames().mid(0, 5),
              QStringList({"NombreFam1", "ParentescoFam1", "NombreFam2", "ParentescoFam2", "NombreFam3"}));
}

} // namespace
