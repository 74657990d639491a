// The "Valorado" marks of a record's sections: a section counts as assessed once a box
// in it is ticked, a note in it written or its mark clicked; a hidden or disabled mark
// asks nothing. And a value list whose captions hold "=".
#include "health/formengine/AssessedSections.h"
#include "health/formengine/FormControls.h"
#include "health/formengine/RecordLayout.h"

#include "platform/data/ClientDataSet.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/PageControl.h"
#include "testing/formdriver/FormDriver.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace assessed {

const LayoutRow kMarkedLayout[] = {
    {LayoutKind::Page, "tsAntecedentes", "Antecedentes"},
    {LayoutKind::Group, "Familiares", " Familiares "},
    {LayoutKind::Check, "DiabetesFam", "Diabetes", nullptr, 1},
    {LayoutKind::CheckNull, "CancerFam", "Cáncer", nullptr, 1},
    {LayoutKind::Memo, "OtrosFam", "Otros :", nullptr, 1},
    {LayoutKind::Number, "EdadFam", "Edad :", nullptr, 1},
    {LayoutKind::Group, "Estadio", " Estadio "},
    {LayoutKind::List, "IndicadorTFG", "Estadio :", "0. Normal=0|1. TFG normal o alta. >= 90=1|5. TFG < 15=5", 1},
};

struct MarkedForm {
    QWidget root;
    PageControl* pages = new PageControl(&root, QStringLiteral("pcAtencion"));
    QLabel* mark = nullptr;
    QWidget* section = nullptr;
    MarkedForm()
    {
        RecordLayout(kMarkedLayout).build(pages);
        section = FormControls::control(&root, QStringLiteral("Familiares"));
        mark = AssessedSections::addMark(section, QStringLiteral("ValoradoAntFam"));
        formdriver::show(&root);
    }
};

TEST(AssessedSections, ASectionIsAssessedByAnAnswerInItOrByItsMark)
{
    const struct {
        const char* name;
        std::function<void(MarkedForm&)> act;
        bool passes;
    } cases[] = {
        {"nothing", [](MarkedForm&) {}, false},
        {"a number is no note", [](MarkedForm& f) { FormControls::setValue(FormControls::control(&f.root, "EdadFam"), 60.0); }, false},
        {"a box ticked", [](MarkedForm& f) { FormControls::setValue(FormControls::control(&f.root, "DiabetesFam"), "SI"); }, true},
        {"an unanswered box", [](MarkedForm& f) { FormControls::setValue(FormControls::control(&f.root, "CancerFam"), QVariant()); }, false},
        {"an answered box ticked", [](MarkedForm& f) { FormControls::setValue(FormControls::control(&f.root, "CancerFam"), "SI"); }, true},
        {"a note", [](MarkedForm& f) { FormControls::setValue(FormControls::control(&f.root, "OtrosFam"), "TIO CON ACV"); }, true},
        {"blank note", [](MarkedForm& f) { FormControls::setValue(FormControls::control(&f.root, "OtrosFam"), "   "); }, false},
        {"clicked", [](MarkedForm& f) { QTest::mouseClick(f.mark, Qt::LeftButton); }, true},
        {"hidden mark", [](MarkedForm& f) { f.mark->hide(); }, true},
        {"disabled mark", [](MarkedForm& f) { f.mark->setEnabled(false); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MarkedForm f;
        EXPECT_EQ(f.mark->text(), QStringLiteral("Valorado"));
        c.act(f);
        EXPECT_EQ(AssessedSections::check(f.section, f.mark), c.passes);
    }
    // A filled section marks its mark as the click does.
    MarkedForm f;
    FormControls::setValue(FormControls::control(&f.root, "OtrosFam"), "HERMANO DIABETICO");
    ASSERT_TRUE(AssessedSections::check(f.section, f.mark));
    EXPECT_TRUE(AssessedSections::marked(f.mark));
    EXPECT_EQ(f.mark->property("Tag").toInt(), 1);
}

// A vaccine section as the newborn record has it, a label and an untagged note in it.
const LayoutRow kValuesLayout[] = {
    {LayoutKind::Page, "tsVacunas", "Vacunas"},
    {LayoutKind::Group, "Vacunas", " Vacunas "},
    {LayoutKind::Check, "BCG", "BCG", nullptr, 1},
    {LayoutKind::Date, "FechaAplBCG", "Fecha :", nullptr, 1},
    {LayoutKind::Number, "Dosis", "Dosis :", nullptr, 1},
    {LayoutKind::Choice, "Refuerzo", "Refuerzo :", "Si=SI|No=NO", 1},
    {LayoutKind::List, "Esquema", "Esquema :", "Completo=C|Incompleto=I", 1},
    {LayoutKind::Memo, "OtrasVacunas", "Otras :", nullptr, 1},
    {LayoutKind::Text, "Lote", "Lote :", nullptr, 1},
    {LayoutKind::Label, "NombreLote", nullptr, nullptr, 1},
    {LayoutKind::Memo, "SinTag", "Sin Tag :"},
};

TEST(AssessedSections, AnyEnabledTaggedValueCountsForTheProgrammeRecords)
{
    const struct {
        const char* control;
        QVariant value;
        bool holds;
        bool disabled = false;
    } cases[] = {
        {nullptr, QVariant(), false},
        {"BCG", "SI", true},
        {"BCG", "NO", false},
        {"FechaAplBCG", QDateTime(QDate(2024, 3, 1), QTime(0, 0)), true},
        {"Dosis", 2.0, true},
        {"Dosis", 0.0, false},
        {"Refuerzo", "NO", true},
        {"Esquema", "I", true},
        {"OtrasVacunas", "   ", false},
        {"Lote", "L-45", true},
        {"NombreLote", "LOTE 45", false},
        {"SinTag", "ANOTADO", false},
        // A value in a control closed by the record's rules is no answer.
        {"OtrasVacunas", "DPT", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control ? c.control : "nothing");
        QWidget root;
        auto* pages = new PageControl(&root, QStringLiteral("pcAtencion"));
        RecordLayout(kValuesLayout).build(pages);
        if (c.control) {
            QWidget* w = FormControls::control(&root, QString::fromLatin1(c.control));
            ASSERT_TRUE(FormControls::setValue(w, c.value));
            w->setEnabled(!c.disabled);
        }
        EXPECT_EQ(AssessedSections::holdsValues(FormControls::control(&root, QStringLiteral("Vacunas"))), c.holds);
    }
}

// The record's name/value rows, with one value of a control already in them.
void nameValueRows(TClientDataSet& rows, const QList<std::pair<QString, QString>>& values)
{
    rows.FieldDefs().Add(QStringLiteral("NombreVar"), ftString, 60);
    rows.FieldDefs().Add(QStringLiteral("ValorStr"), ftMemo);
    rows.FieldDefs().Add(QStringLiteral("ValorNum"), ftFloat);
    rows.CreateDataSet();
    for (const auto& [name, text] : values) {
        rows.Append();
        rows.FieldByName(QStringLiteral("NombreVar"))->SetAsString(name);
        rows.FieldByName(QStringLiteral("ValorStr"))->SetAsString(text);
        rows.FieldByName(QStringLiteral("ValorNum"))->SetValue(0.0);
        rows.Post();
    }
}

TEST(AssessedSections, TheMarksTravelWithTheRecordAndComeBackMarked)
{
    // Saved: only the marks declared assessed, by their names in lower case and their text.
    QWidget root;
    QLabel* familiares = AssessedSections::addMark(&root, QStringLiteral("ValoradoAntFam"));
    QLabel* personales = AssessedSections::addMark(&root, QStringLiteral("ValoradoAntPer"));
    AssessedSections::setMarked(familiares);
    TClientDataSet rows;
    nameValueRows(rows, {{"motivoconsulta", "CONTROL"}});
    AssessedSections::storeMarks(rows, {familiares, personales});
    QStringList stored;
    for (rows.First(); !rows.Eof(); rows.Next())
        stored << rows.FieldByName(QStringLiteral("NombreVar"))->AsString() + "=" + rows.FieldByName(QStringLiteral("ValorStr"))->AsString();
    EXPECT_EQ(stored, (QStringList{"motivoconsulta=CONTROL", "valoradoantfam=Valorado"}));

    // Loaded: a stored mark marked again whatever the case of its name; a mark not stored,
    // or stored without its text, stays as it was.
    const struct {
        const char* name;
        const char* text;
        bool marked;
    } cases[] = {{"valoradoantfam", "Valorado", true}, {"VALORADOANTFAM", "Valorado", true},
                 {"valoradoantfam", "", false},        {"valoradoantper", "Valorado", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        QLabel* mark = AssessedSections::addMark(&form, QStringLiteral("ValoradoAntFam"));
        TClientDataSet saved;
        nameValueRows(saved, {{"motivoconsulta", "CONTROL"}, {QString::fromLatin1(c.name), QString::fromLatin1(c.text)}});
        saved.First();
        AssessedSections::loadMarks(saved, {mark});
        EXPECT_EQ(AssessedSections::marked(mark), c.marked);
        EXPECT_EQ(saved.RecNo(), 1);
    }
}

TEST(AssessedSections, AListCaptionMayHoldAnEqualsSign)
{
    MarkedForm f;
    QWidget* list = FormControls::control(&f.root, "IndicadorTFG");
    ASSERT_TRUE(FormControls::setValue(list, "1"));
    EXPECT_EQ(FormControls::valueText(list), QStringLiteral("1"));
    EXPECT_EQ(qobject_cast<ImageComboBox*>(list)->currentText(), QStringLiteral("1. TFG normal o alta. >= 90"));
}

} // namespace assessed
