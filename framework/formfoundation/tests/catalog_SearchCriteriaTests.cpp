// The result lines a search dialog hands its list, read from its boxes by kind: what
// counts as "holds a value" for each kind decides whether a filter reaches the server.
#include "framework/formfoundation/catalog/SearchCriteria.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/LookupComboBox.h"

#include <QDate>
#include <QDateTime>

#include <gtest/gtest.h>

namespace {

struct Boxes {
    TfrmBase dialog;
    DateEdit* fecha = new DateEdit(&dialog, QStringLiteral("edFecha"));
    LargeIntSpinEdit* numero = new LargeIntSpinEdit(&dialog, QStringLiteral("edNumero"));
    SpinEdit* registros = new SpinEdit(&dialog, QStringLiteral("edRegistros"));
    CalcEdit* calculo = new CalcEdit(&dialog, QStringLiteral("edCalculo"));
    TextEdit* texto = new TextEdit(&dialog, QStringLiteral("edTexto"));
    LookupComboBox* codigo = new LookupComboBox(&dialog, QStringLiteral("dbCodigo"));
    ImageComboBox* estado = new ImageComboBox(&dialog, QStringLiteral("cbEstado"));
    Boxes()
    {
        registros->setRange(0, 999999);
        estado->Items().Add(QStringLiteral("Todos"), QStringLiteral("TD"));
        estado->Items().Add(QStringLiteral("Abiertos"), QStringLiteral("AC"));
    }
};

TEST(SearchCriteria, EachKindSentWhenItsBoxHoldsAValueOrAlways)
{
    struct Case {
        const char* what;
        std::function<void(Boxes&)> fill;
        SearchCriterion::Kind kind;
        const char* box;
        QStringList held;     // sent WhenHeld
        QStringList always;   // sent Always
    };
    const Case cases[] = {
        {"a date", [](Boxes& b) { b.fecha->setDate(QDateTime(QDate(2024, 5, 9), QTime())); }, SearchCriterion::Date,
         "edFecha", {"C=09/05/2024"}, {"C=09/05/2024"}},
        {"an empty date", [](Boxes& b) { b.fecha->clear(); }, SearchCriterion::Date, "edFecha", {}, {"C="}},
        {"day zero is no date", [](Boxes& b) { b.fecha->setDate(QDateTime(QDate(1899, 12, 30), QTime())); },
         SearchCriterion::Date, "edFecha", {}, {"C="}},
        {"a number", [](Boxes& b) { b.numero->setValue(1234567890123); }, SearchCriterion::Number, "edNumero",
         {"C=1234567890123"}, {"C=1234567890123"}},
        {"zero is no number", [](Boxes&) {}, SearchCriterion::Number, "edNumero", {}, {"C=0"}},
        {"a small spin box", [](Boxes& b) { b.registros->setValueByCode(50); }, SearchCriterion::Number,
         "edRegistros", {"C=50"}, {"C=50"}},
        // A calculator box is worked out to any amount: a count is its whole number.
        {"a calculator box", [](Boxes& b) { b.calculo->setValue(49.6); }, SearchCriterion::Number, "edCalculo",
         {"C=50"}, {"C=50"}},
        {"a calculator box under a half", [](Boxes& b) { b.calculo->setValue(0.4); }, SearchCriterion::Number,
         "edCalculo", {}, {"C=0"}},
        {"a calculator box past any count", [](Boxes& b) { b.calculo->setValue(1e30); }, SearchCriterion::Number,
         "edCalculo", {"C=9223372036854775807"}, {"C=9223372036854775807"}},
        {"text trimmed", [](Boxes& b) { b.texto->setText(QStringLiteral("  ANA ")); }, SearchCriterion::Text,
         "edTexto", {"C=ANA"}, {"C=ANA"}},
        {"blank text", [](Boxes& b) { b.texto->setText(QStringLiteral("   ")); }, SearchCriterion::Text, "edTexto",
         {}, {"C="}},
        {"a spin box's text", [](Boxes&) {}, SearchCriterion::Text, "edNumero", {"C=0"}, {"C=0"}},
        {"a found code sends its id",
         [](Boxes& b) {
             b.codigo->setText(QStringLiteral("EPS01"));
             b.codigo->setTag(3);
         },
         SearchCriterion::Code, "dbCodigo", {"C=3"}, {"C=3"}},
        // An id left from an earlier code is not a filter once the box is emptied.
        {"an emptied code box",
         [](Boxes& b) {
             b.codigo->setText(QString());
             b.codigo->setTag(3);
         },
         SearchCriterion::Code, "dbCodigo", {}, {"C=3"}},
        {"a choice", [](Boxes& b) { b.estado->setItemIndex(1); }, SearchCriterion::Choice, "cbEstado", {"C=AC"},
         {"C=AC"}},
        {"the first choice is a value", [](Boxes& b) { b.estado->setItemIndex(0); }, SearchCriterion::Choice,
         "cbEstado", {"C=TD"}, {"C=TD"}},
        {"no choice", [](Boxes& b) { b.estado->setItemIndex(-1); }, SearchCriterion::Choice, "cbEstado", {}, {"C="}},
        // "All" is never sent as a value the server would filter by.
        {"the first choice is all", [](Boxes& b) { b.estado->setItemIndex(0); }, SearchCriterion::ChoiceOrAll,
         "cbEstado", {}, {"C="}},
        {"a choice after all", [](Boxes& b) { b.estado->setItemIndex(1); }, SearchCriterion::ChoiceOrAll, "cbEstado",
         {"C=AC"}, {"C=AC"}},
    };
    for (const Case& c : cases) {
        Boxes b;
        c.fill(b);
        QWidget* box = b.dialog.findChild<QWidget*>(QLatin1String(c.box));
        putSearchCriteria(b.dialog, {{"C", box, c.kind}});
        EXPECT_EQ(b.dialog.Results().toStringList(), c.held) << c.what;
        putSearchCriteria(b.dialog, {{"C", box, c.kind, SearchCriterion::Always}});
        EXPECT_EQ(b.dialog.Results().toStringList(), c.always) << c.what;
    }
}

TEST(SearchCriteria, ReplacesTheResultsInTheTablesOrderAndKeepsThemOnAWrongBox)
{
    Boxes b;
    b.texto->setText(QStringLiteral("ANA"));
    b.registros->setValueByCode(30);
    b.dialog.AddResultParam(QStringLiteral("VIEJO"), QStringLiteral("1"));
    putSearchCriteria(b.dialog, {{"REGISTROS", b.registros, SearchCriterion::Number},
                                 {"NUMERO", b.numero, SearchCriterion::Number},
                                 {"NOMBRE", b.texto, SearchCriterion::Text}});
    EXPECT_EQ(b.dialog.Results().toStringList(), (QStringList{"REGISTROS=30", "NOMBRE=ANA"}));

    // A box of another class than its kind's is a fault of the dialog: said, nothing half-written.
    EXPECT_THROW(putSearchCriteria(b.dialog, {{"NOMBRE", b.texto, SearchCriterion::Text},
                                              {"FECHA", b.texto, SearchCriterion::Date}}),
                 AppError);
    EXPECT_EQ(b.dialog.Results().toStringList(), (QStringList{"REGISTROS=30", "NOMBRE=ANA"}));
}

} // namespace
