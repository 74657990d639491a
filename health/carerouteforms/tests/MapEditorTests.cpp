// The ecomap and genogram editors as their host and their user drive them: the page
// protocol (enable, disable, give, set, render), resources and their relationships from
// the "Nueva Relación" dialog, the patient's guard, the re-anchoring after a drag, people
// and relationship lines with their properties, and a stored text that does not read.
#include "health/carerouteforms/tests/CareRouteFixture.h"

#include "health/formengine/SubFormProtocol.h"
#include "platform/report/Report.h"
#include "platform/rtl/Base64Lines.h"
#include "platform/rtl/ImageHolder.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/diagram/DiagramView.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <memory>

namespace careroute {
namespace {

using diagram::ArrowKind;
using diagram::LineStyle;

class MapEditors : public CareRouteFixture {
protected:
    static DiagramView* canvas(TfrmBase* editor) { return editor->findChild<DiagramView*>(); }
    static const diagram::Diagram& map(TfrmBase* editor) { return canvas(editor)->Diagram(); }
    static QString give(TfrmBase* editor, const char* name) { return SubForm::give(editor, QString::fromLatin1(name)); }
    static int lastShape(TfrmBase* editor) { return map(editor).Shapes.back().Id; }

    // A click of the map at a point of the drawing.
    static void clickAt(TfrmBase* editor, const QPointF& at, Qt::KeyboardModifiers keys = {})
    {
        DiagramView* v = canvas(editor);
        QTest::mouseClick(v->viewport(), Qt::LeftButton, keys, v->mapFromScene(at));
        fd::processEvents();
    }
    static void clickShape(TfrmBase* editor, int id)
    {
        clickAt(editor, map(editor).shape(id)->Rect.center());
    }
    // The dialog that opens next gets `fill`, then its "Aceptar" (then "Cancelar" when it
    // stays open); the messages it showed, once the dialog has run.
    std::shared_ptr<QStringList> answer(std::function<void(QWidget*)> fill, bool accept = true)
    {
        auto shown = std::make_shared<QStringList>();
        fd::whenModal([this, shown, fill, accept](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            fill(modal);
            const int before = int(messages.texts().size());
            if (accept)
                fd::clickButton(modal, QStringLiteral("btAceptar"));
            *shown = messages.texts().mid(before);
            if (modal->isVisible())
                fd::clickButton(modal, QStringLiteral("btCancelar"));
        });
        return shown;
    }
    void newResource(TfrmBase* eco, const QString& nombre, const char* tipo, const char* direccion)
    {
        answer([=](QWidget* d) {
            fd::find<TextEdit>(d, QStringLiteral("edNombre"))->setText(nombre);
            fd::find<ImageComboBox>(d, QStringLiteral("cbRelacion"))->setEditValue(QString::fromLatin1(tipo));
            fd::find<ImageComboBox>(d, QStringLiteral("cbDireccion"))->setEditValue(QString::fromLatin1(direccion));
        });
        ASSERT_TRUE(run(eco, QStringLiteral("acNuevo")));
        fd::processEvents();
    }
};

TEST_F(MapEditors, TheEcomapTravelsAsBase64LinesAndAFreshEditorReadsItBack)
{
    TfrmBase* eco = open(kEcom);
    // Created disabled: the map takes no edits until the host enables it.
    EXPECT_FALSE(run(eco, QStringLiteral("acNuevo")));
    const QString initial = give(eco, "EcoMapa");
    EXPECT_EQ(eco->Results().count(), 1);
    for (const QString& line : initial.split(QStringLiteral("\r\n")))
        EXPECT_LE(line.size(), 76);
    TfrmBase* fresh = open(kEcom);
    SubForm::set(fresh, QStringLiteral("EcoMapa"), initial);
    ASSERT_EQ(map(fresh).Shapes.size(), 1u);
    EXPECT_EQ(map(fresh).Shapes.front().Text, QStringLiteral("YO"));
    EXPECT_EQ(map(fresh).Shapes.front().Rect, QRectF(350, 170, 90, 90));
    EXPECT_TRUE(map(fresh).Connectors.empty());
}

TEST_F(MapEditors, AResourceCarriesItsRelationAndDirectionAndReopensWithThem)
{
    TfrmBase* eco = open(kEcom);
    SubForm::send(eco, SubForm::Enable);
    newResource(eco, QStringLiteral("Trabajo"), "5", "P");
    ASSERT_EQ(map(eco).Connectors.size(), 1u);
    const diagram::Connector line = map(eco).Connectors.front();
    const diagram::Shape recurso = *map(eco).shape(lastShape(eco));
    EXPECT_EQ(recurso.Text, QStringLiteral("Trabajo"));
    EXPECT_EQ(recurso.Kind, diagram::ShapeKind::Ellipse);
    EXPECT_EQ(recurso.Rect, QRectF(60, 60, 100, 100));
    EXPECT_EQ(recurso.Line, QColor(0, 0, 255));
    EXPECT_EQ(line.From, map(eco).Shapes.front().Id);
    EXPECT_EQ(line.To, recurso.Id);
    EXPECT_EQ(line.Width, 5);
    EXPECT_EQ(line.Style, LineStyle::Dotted);
    EXPECT_EQ(line.StartArrow, ArrowKind::Open);   // the patient's end
    EXPECT_EQ(line.EndArrow, ArrowKind::None);
    EXPECT_EQ(line.Text, QStringLiteral("5"));

    // Its properties show what was chosen; a strong tie towards the resource replaces them.
    clickShape(eco, recurso.Id);
    QString relacion, direccion;
    answer([&](QWidget* d) {
        relacion = fd::find<ImageComboBox>(d, QStringLiteral("cbRelacion"))->currentText();
        direccion = fd::find<ImageComboBox>(d, QStringLiteral("cbDireccion"))->currentText();
        fd::find<ImageComboBox>(d, QStringLiteral("cbRelacion"))->setEditValue(QStringLiteral("4"));
        fd::find<ImageComboBox>(d, QStringLiteral("cbDireccion"))->setEditValue(QStringLiteral("R"));
    });
    ASSERT_TRUE(run(eco, QStringLiteral("acPropiedades")));
    EXPECT_EQ(relacion, QStringLiteral("Estresante"));
    EXPECT_EQ(direccion, QStringLiteral("Hacia el paciente"));
    ASSERT_EQ(map(eco).Connectors.size(), 1u);
    EXPECT_EQ(map(eco).Connectors.front().Width, 4);
    EXPECT_EQ(map(eco).Connectors.front().Style, LineStyle::Solid);
    EXPECT_EQ(map(eco).Connectors.front().StartArrow, ArrowKind::None);
    EXPECT_EQ(map(eco).Connectors.front().EndArrow, ArrowKind::Open);

    // Stored and read back: the width comes from the line's text, 1 when it is not a number.
    diagram::Diagram d = map(eco);
    d.Connectors.front().Width = 9;
    d.Connectors.push_back({.Id = 7, .From = d.Shapes.front().Id, .To = recurso.Id, .Width = 9, .Text = "x"});
    TfrmBase* fresh = open(kEcom);
    SubForm::set(fresh, QStringLiteral("EcoMapa"), Base64Lines::encode(diagram::saveDiagram(d)));
    ASSERT_EQ(map(fresh).Connectors.size(), 2u);
    EXPECT_EQ(map(fresh).Connectors[0].Width, 4);
    EXPECT_EQ(map(fresh).Connectors[1].Width, 1);
}

TEST_F(MapEditors, ThePatientCannotGoAResourceNeedsANameAndADragReanchorsItsLine)
{
    TfrmBase* eco = open(kEcom);
    SubForm::send(eco, SubForm::Enable);
    // No name: the dialog says so and stays open; nothing is added.
    const auto refused = answer([](QWidget* d) { fd::find<TextEdit>(d, QStringLiteral("edNombre"))->setText(QString()); });
    ASSERT_TRUE(run(eco, QStringLiteral("acNuevo")));
    EXPECT_EQ(*refused, QStringList{"No se ha especificado el Nombre del Objeto"});
    EXPECT_EQ(map(eco).Shapes.size(), 1u);

    const int patient = map(eco).Shapes.front().Id;
    clickShape(eco, patient);
    EXPECT_FALSE(run(eco, QStringLiteral("acPropiedades")));
    messages.clear();
    QTest::keyClick(canvas(eco), Qt::Key_Delete);
    EXPECT_EQ(messages.texts(), QStringList{"No se permite eliminar la entidad correspondiente al paciente"});
    EXPECT_EQ(map(eco).Shapes.size(), 1u);

    newResource(eco, QStringLiteral("Iglesia"), "1", "A");
    const int recurso = lastShape(eco);
    struct Case {
        QPointF centre;   // where the resource is dragged to
        int atPatient, atResource;
    } cases[] = {{{695, 215}, 6, 14}, {{395, 515}, 10, 2}, {{95, 215}, 14, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atPatient);
        DiagramView* v = canvas(eco);
        const QPointF from = map(eco).shape(recurso)->Rect.center();
        QTest::mousePress(v->viewport(), Qt::LeftButton, {}, v->mapFromScene(from));
        QTest::mouseMove(v->viewport(), v->mapFromScene(c.centre));
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, v->mapFromScene(c.centre));
        fd::processEvents();
        EXPECT_EQ(map(eco).shape(recurso)->Rect.center(), c.centre);
        const diagram::Connector& line = map(eco).Connectors.front();
        EXPECT_EQ(line.StartLink, c.atPatient);
        EXPECT_EQ(line.EndLink, c.atResource);
    }
    // A resource goes with its line.
    clickShape(eco, recurso);
    QTest::keyClick(canvas(eco), Qt::Key_Delete);
    EXPECT_EQ(map(eco).Shapes.size(), 1u);
    EXPECT_TRUE(map(eco).Connectors.empty());
}

TEST_F(MapEditors, RenderingDrawsAThousandBySevenHundredAndLeavesThePageAsItWas)
{
    TfrmBase* eco = open(kEcom);
    SubForm::send(eco, SubForm::Enable);
    newResource(eco, QStringLiteral("Familia"), "4", "A");
    eco->resize(300, 200);
    const QSize before = canvas(eco)->size();
    const QImage picture = SubForm::render(eco, QSize(1000, 700));
    EXPECT_EQ(picture.size(), QSize(1000, 700));
    EXPECT_EQ(canvas(eco)->size(), before);
    // Something is drawn where the patient stands, white elsewhere.
    int dark = 0;
    for (int x = 350; x <= 440; ++x)
        if (qGray(picture.pixel(x, 170)) < 128 || qGray(picture.pixel(x, 215)) < 128)
            ++dark;
    EXPECT_GT(dark, 0);
    EXPECT_EQ(picture.pixel(990, 690), qRgb(255, 255, 255));
    // Any other operation is only kept.
    StringList other{QStringLiteral("Operacion=9")};
    eco->doUpdateForm(other);
    EXPECT_EQ(map(eco).Shapes.size(), 2u);
}

TEST_F(MapEditors, AStoredTextThatDoesNotReadIsKeptAndHandedBackUntilANewMapStarts)
{
    for (const QString& kind : {kEcom, kFGram}) {
        SCOPED_TRACE(s(kind));
        const char* name = kind == kEcom ? "EcoMapa" : "FamilioGrama";
        TfrmBase* editor = open(kind);
        SubForm::send(editor, SubForm::Enable);
        const QString older = QStringLiteral("VGhpcyBpcyBub3QgYSBkaWFncmFt\r\nIG9mIHRoaXMgcHJvZ3JhbQ==");
        SubForm::set(editor, QString::fromLatin1(name), older);
        EXPECT_TRUE(at<QLabel>(editor, "lbAviso")->isVisibleTo(editor));
        EXPECT_EQ(at<QLabel>(editor, "lbAviso")->text(),
                  QStringLiteral("El diagrama fue creado con otra versión y no puede mostrarse"));
        EXPECT_EQ(give(editor, name), older);
        EXPECT_FALSE(run(editor, kind == kEcom ? QStringLiteral("acNuevo") : QStringLiteral("acRelacion")));
        // Damaged base64 too.
        SubForm::set(editor, QString::fromLatin1(name), QStringLiteral("@@@ no es base64 @@@"));
        EXPECT_EQ(give(editor, name), QStringLiteral("@@@ no es base64 @@@"));
        ASSERT_TRUE(run(editor, QStringLiteral("acNuevoMapa")));
        EXPECT_FALSE(at<QLabel>(editor, "lbAviso")->isVisibleTo(editor));
        bool ok = false;
        EXPECT_NO_THROW(diagram::loadDiagram(Base64Lines::decode(give(editor, name), &ok)));
        EXPECT_TRUE(ok);
    }
}

TEST_F(MapEditors, GenogramPeopleAndLinesTakeTheirPropertiesAndTravelWhole)
{
    TfrmBase* gram = open(kFGram);
    EXPECT_TRUE(at<QWidget>(gram, "rulerTop")->isVisibleTo(gram));
    EXPECT_TRUE(at<QWidget>(gram, "rulerLeft")->isVisibleTo(gram));
    EXPECT_TRUE(run(gram, QStringLiteral("acFemenino")));   // created enabled
    clickAt(gram, QPointF(100, 100));
    ASSERT_EQ(map(gram).Shapes.size(), 1u);
    const int abuela = lastShape(gram);
    EXPECT_EQ(map(gram).Shapes.back().Kind, diagram::ShapeKind::Ellipse);
    EXPECT_EQ(map(gram).Shapes.back().Line, QColor(255, 0, 255));
    ASSERT_TRUE(run(gram, QStringLiteral("acMasculino")));
    clickAt(gram, QPointF(300, 100));
    const int abuelo = lastShape(gram);
    EXPECT_EQ(map(gram).shape(abuelo)->Line, QColor(0, 0, 255));

    // A deceased woman: her name and date, a black outline, her properties' lines.
    clickShape(gram, abuela);
    auto refused = answer([](QWidget* d) {
        fd::find<TextEdit>(d, QStringLiteral("nombreP"))->setText(QStringLiteral("Abuela"));
        fd::find<CheckBox>(d, QStringLiteral("fallecimientoP"))->setChecked(true);
    });
    ASSERT_TRUE(run(gram, QStringLiteral("acPropiedades")));
    EXPECT_EQ(*refused, QStringList{"No se ha especificado el año de Fallecimiento"});
    answer([](QWidget* d) {
        fd::find<TextEdit>(d, QStringLiteral("nombreP"))->setText(QStringLiteral("Abuela"));
        fd::find<CheckBox>(d, QStringLiteral("fallecimientoP"))->setChecked(true);
        fd::find<DateEdit>(d, QStringLiteral("añoFallecimientoP"))->setDate(dateTime(2020, 2, 1));
    });
    ASSERT_TRUE(run(gram, QStringLiteral("acPropiedades")));
    const diagram::Shape* ella = map(gram).shape(abuela);
    EXPECT_EQ(ella->Text, QStringLiteral("Abuela-01/02/2020"));
    EXPECT_EQ(ella->Line, QColor(Qt::black));
    EXPECT_EQ(ella->Data.split(QStringLiteral("\r\n")),
              (QStringList{"CHECK=Si", "AñoFallecimiento=01/02/2020", "Nombre=Abuela", "Fallecimiento=Si"}));

    // A couple: no type, no date, then a conflictive marriage.
    ASSERT_TRUE(run(gram, QStringLiteral("acRelacion")));
    clickShape(gram, abuela);
    clickShape(gram, abuelo);
    ASSERT_EQ(map(gram).Connectors.size(), 1u);
    const int pareja = map(gram).Connectors.front().Id;
    refused = answer([](QWidget* d) {
        fd::find<TCheckGroup>(d, QStringLiteral("parentescoR"))->setValue(QStringLiteral("Pareja"));
        fd::find<ImageComboBox>(d, QStringLiteral("Relacion1"))->setItemIndex(-1);
    });
    ASSERT_TRUE(run(gram, QStringLiteral("acPropiedades")));
    EXPECT_EQ(*refused, QStringList{"Debes Seleccionar un tipo de relacion"});
    refused = answer([](QWidget* d) { fd::find<TCheckGroup>(d, QStringLiteral("parentescoR"))->setValue(QStringLiteral("Pareja")); });
    ASSERT_TRUE(run(gram, QStringLiteral("acPropiedades")));
    EXPECT_EQ(*refused, QStringList{"No se ha especificado el año de la Relacion"});
    answer([](QWidget* d) {
        fd::find<TCheckGroup>(d, QStringLiteral("parentescoR"))->setValue(QStringLiteral("Pareja"));
        fd::find<ImageComboBox>(d, QStringLiteral("RelacionLeal"))->setEditValue(QStringLiteral("M"));
        fd::find<DateEdit>(d, QStringLiteral("AñoRel"))->setDate(dateTime(2001, 3, 15));
        fd::find<ImageComboBox>(d, QStringLiteral("Relacion1"))->setEditValue(QStringLiteral("4"));
    });
    ASSERT_TRUE(run(gram, QStringLiteral("acPropiedades")));
    auto lineOf = [&](int id) {
        for (const diagram::Connector& c : map(gram).Connectors)
            if (c.Id == id)
                return c;
        return diagram::Connector{};
    };
    auto labelOf = [](const diagram::Connector& c) {
        QString label;
        for (const auto& cell : c.Cells)
            label += cell.Text;
        return label;
    };
    diagram::Connector matrimonio = lineOf(pareja);
    EXPECT_EQ(labelOf(matrimonio), QStringLiteral("Matrimonio - 15/03/2001"));
    EXPECT_EQ(matrimonio.Color, QColor(255, 0, 0));
    EXPECT_EQ(matrimonio.Style, LineStyle::DashDot);
    EXPECT_EQ(matrimonio.Width, 3);
    EXPECT_EQ(matrimonio.Data.split(QStringLiteral("\r\n")),
              (QStringList{"Parentesco=Pareja", "TipoRelacion=4", "RelacionLegal=M", "AñoRelacion=15/03/2001", "CHECK=Si"}));

    // Both dialogs' dates refuse a day after today (the clock's 1 March 2024) as it is typed.
    const struct {
        bool person;          // the woman's dialog, else the couple's line (selected now)
        const char* editor;
        QDateTime date;
        const char* refusal;  // "" accepted
    } fechas[] = {
        {false, "AñoRel", dateTime(2024, 3, 1), ""},
        {false, "AñoRel", dateTime(2024, 3, 2), "La Fecha No puede ser mayor a la Fecha Actual"},
        {true, "añoFallecimientoP", dateTime(2024, 3, 1), ""},
        {true, "añoFallecimientoP", dateTime(2024, 3, 2), "La Fecha No puede ser mayor a la Fecha Actual"},
    };
    for (const auto& f : fechas) {
        SCOPED_TRACE(std::string(f.editor) + " " + f.date.toString(QStringLiteral("dd/MM/yyyy")).toStdString());
        if (f.person)
            clickShape(gram, abuela);
        QString refusal = QStringLiteral("not typed");
        answer([&](QWidget* d) { refusal = typeInto(d, QString::fromUtf8(f.editor), f.date); }, false);
        ASSERT_TRUE(run(gram, QStringLiteral("acPropiedades")));
        EXPECT_EQ(refusal, QString::fromUtf8(f.refusal));
    }
    EXPECT_EQ(lineOf(pareja).Data, matrimonio.Data);

    // A child: twins of a normal relation.
    ASSERT_TRUE(run(gram, QStringLiteral("acMasculino")));
    clickAt(gram, QPointF(200, 300));
    const int hijo = lastShape(gram);
    ASSERT_TRUE(run(gram, QStringLiteral("acRelacion")));
    clickShape(gram, abuela);
    clickShape(gram, hijo);
    const int filial = map(gram).Connectors.back().Id;
    answer([](QWidget* d) {
        fd::find<TCheckGroup>(d, QStringLiteral("parentescoR"))->setValue(QStringLiteral("Hijos"));
        fd::find<TCheckGroup>(d, QStringLiteral("rfaternalR"))->setValue(QStringLiteral("Mellizos"));
    });
    ASSERT_TRUE(run(gram, QStringLiteral("acPropiedades")));
    const diagram::Connector mellizos = lineOf(filial);
    EXPECT_EQ(labelOf(mellizos), QStringLiteral("Mellizos"));
    EXPECT_EQ(mellizos.Color, QColor(Qt::black));
    EXPECT_EQ(mellizos.Width, 1);

    // Its properties reopen with their values.
    QString parentesco, fraternal;
    bool abortoEnabled = true;
    answer(
        [&](QWidget* d) {
            parentesco = fd::find<TCheckGroup>(d, QStringLiteral("parentescoR"))->Value();
            fraternal = fd::find<TCheckGroup>(d, QStringLiteral("rfaternalR"))->Value();
            abortoEnabled = fd::find<TCheckGroup>(d, QStringLiteral("abortoR"))->isEnabled();
        },
        false);
    ASSERT_TRUE(run(gram, QStringLiteral("acPropiedades")));
    EXPECT_EQ(parentesco, QStringLiteral("Hijos"));
    EXPECT_EQ(fraternal, QStringLiteral("Mellizos"));
    EXPECT_FALSE(abortoEnabled);

    // Given and set again in a fresh editor: the same people, lines, labels and properties.
    TfrmBase* fresh = open(kFGram);
    SubForm::set(fresh, QStringLiteral("FamilioGrama"), give(gram, "FamilioGrama"));
    EXPECT_EQ(map(fresh).Shapes, map(gram).Shapes);
    EXPECT_EQ(map(fresh).Connectors, map(gram).Connectors);
    // Disabled, nothing can be added.
    SubForm::send(fresh, SubForm::Disable);
    EXPECT_FALSE(run(fresh, QStringLiteral("acMasculino")));
    EXPECT_FALSE(run(fresh, QStringLiteral("acPropiedades")));
}

TEST_F(MapEditors, ARelationshipEditedAgainShowsItsNewLabelOnly)
{
    TfrmBase* gram = open(kFGram);
    ASSERT_TRUE(run(gram, QStringLiteral("acFemenino")));
    clickAt(gram, QPointF(100, 100));
    const int ella = lastShape(gram);
    ASSERT_TRUE(run(gram, QStringLiteral("acMasculino")));
    clickAt(gram, QPointF(300, 100));
    const int el = lastShape(gram);
    ASSERT_TRUE(run(gram, QStringLiteral("acRelacion")));
    clickShape(gram, ella);
    clickShape(gram, el);
    ASSERT_EQ(map(gram).Connectors.size(), 1u);
    auto pareja = [&](const char* legal, const QDateTime& fecha) {
        answer([=](QWidget* d) {
            fd::find<TCheckGroup>(d, QStringLiteral("parentescoR"))->setValue(QStringLiteral("Pareja"));
            fd::find<ImageComboBox>(d, QStringLiteral("RelacionLeal"))->setEditValue(QString::fromLatin1(legal));
            fd::find<DateEdit>(d, QStringLiteral("AñoRel"))->setDate(fecha);
        });
        ASSERT_TRUE(run(gram, QStringLiteral("acPropiedades")));
    };
    auto labels = [&] {
        QStringList out;
        for (const auto& cell : map(gram).Connectors.front().Cells)
            if (!cell.Text.isEmpty())
                out << cell.Text;
        return out;
    };
    pareja("M", dateTime(2001, 3, 15));
    EXPECT_EQ(labels(), QStringList{"Matrimonio - 15/03/2001"});
    // The divorce replaces the marriage on the line; no bond at all leaves it bare.
    pareja("D", dateTime(2010, 6, 1));
    EXPECT_EQ(labels(), QStringList{"Divorcio - 01/06/2010"});
    pareja("", dateTime(2010, 6, 1));
    EXPECT_EQ(labels(), QStringList());
}

} // namespace
} // namespace careroute
