// The form designer kit: placing from the palette (once, or several times with multiple
// creation), selecting by click, Shift and rubber band, moving and sizing with the mouse
// and guides, aligning, the clipboard, the inspector's edits and events, and the stored
// form read back whole, with what it refuses.
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/widgets/formdesigner/DesignSurface.h"
#include "platform/widgets/formdesigner/FormDocument.h"
#include "platform/widgets/formdesigner/ObjectInspector.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace formdesigner {
namespace {

// A registry of plain Qt controls, the editor storing a variable's name and a flag.
ComponentRegistry& registry()
{
    static ComponentRegistry r = [] {
        ComponentRegistry reg;
        reg.add({.name = QStringLiteral("TEtiqueta"), .create = [](QWidget* p) -> QWidget* { return new QLabel(p); },
                 .defaultSize = {65, 17}, .captionProperty = "text"});
        reg.add({.name = QStringLiteral("TCampo"),
                 .create = [](QWidget* p) -> QWidget* { return new QLineEdit(p); },
                 .settings = {{.name = QStringLiteral("NombreVar"),
                               .get = [](QWidget* w) { return w->property("var"); },
                               .set = [](QWidget* w, const QVariant& v) { w->setProperty("var", v.toString()); }},
                              {.name = QStringLiteral("ReadOnly"), .type = QMetaType::Bool,
                               .get = [](QWidget* w) { return QVariant(static_cast<QLineEdit*>(w)->isReadOnly()); },
                               .set = [](QWidget* w, const QVariant& v) { static_cast<QLineEdit*>(w)->setReadOnly(v.toBool()); }}},
                 .events = {}});
        reg.add({.name = QStringLiteral("TChequeo"), .create = [](QWidget* p) -> QWidget* { return new QCheckBox(p); },
                 .captionProperty = "text"});
        return reg;
    }();
    return r;
}

class FormDesignerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        MessageService::setInstance(&messages);
        surface = std::make_unique<DesignSurface>(registry());
        auto* form = new QWidget;
        form->setObjectName(QStringLiteral("frmForma"));
        surface->setRoot(form);
        surface->resize(800, 600);
        surface->setActive(true);
        surface->show();
    }
    void TearDown() override
    {
        surface.reset();
        MessageService::setInstance(nullptr);
    }
    QWidget* root() const { return surface->root(); }
    void clickRoot(const QPoint& p, Qt::KeyboardModifiers mods = {}) { QTest::mouseClick(root(), Qt::LeftButton, mods, p); }
    void drag(QWidget* on, const QPoint& from, const QPoint& to)
    {
        QTest::mousePress(on, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), on->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(on, &move);
        QTest::mouseRelease(on, Qt::LeftButton, {}, to);
    }
    QStringList names() const
    {
        QStringList out;
        for (QWidget* w : surface->controls())
            out << w->objectName();
        return out;
    }

    RecordingMessageService messages;
    std::unique_ptr<DesignSurface> surface;
};

TEST_F(FormDesignerTest, ThePalettePlacesOneControlPerClickOrSeveralWithMultipleCreation)
{
    surface->setComponentClass(QStringLiteral("TCampo"));
    clickRoot({10, 10});
    EXPECT_EQ(surface->selection(), QList<QWidget*>{surface->control("Campo1")});
    // The next click on the empty form places nothing and clears the selection.
    clickRoot({10, 60});
    EXPECT_EQ(names(), QStringList{"Campo1"});
    EXPECT_TRUE(surface->selection().isEmpty());
    EXPECT_EQ(surface->control("Campo1")->geometry(), QRect(10, 10, 120, 21));
    EXPECT_TRUE(surface->isModified());

    surface->setComponentClass(QStringLiteral("TEtiqueta"));
    surface->setMultiCreate(true);
    for (int y : {100, 130, 160})
        clickRoot({20, y});
    EXPECT_EQ(names(), (QStringList{"Campo1", "Etiqueta1", "Etiqueta2", "Etiqueta3"}));
    EXPECT_EQ(static_cast<QLabel*>(surface->control("Etiqueta2"))->text(), QStringLiteral("Etiqueta2"));
    // A class the registry lacks chooses nothing.
    surface->setComponentClass(QStringLiteral("TLista"));
    EXPECT_TRUE(surface->componentClass().isEmpty());
    clickRoot({300, 300});
    EXPECT_EQ(names().size(), 4);
    // The placed controls take no input while designed: a click selects.
    QWidget* campo = surface->control("Campo1");
    QTest::mouseClick(campo, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(surface->selection(), QList<QWidget*>{campo});
    EXPECT_FALSE(campo->hasFocus());
    // The rulers run along the top and the left of the form's view.
    const QRect view = surface->viewport()->geometry();
    auto* top = surface->findChild<QWidget*>(QStringLiteral("rlHorizontal"));
    auto* left = surface->findChild<QWidget*>(QStringLiteral("rlVertical"));
    ASSERT_TRUE(top && left);
    EXPECT_EQ(top->geometry(), QRect(view.left(), view.top() - DesignSurface::kRulerSize, view.width(), DesignSurface::kRulerSize));
    EXPECT_EQ(left->geometry(), QRect(view.left() - DesignSurface::kRulerSize, view.top(), DesignSurface::kRulerSize, view.height()));
}

TEST_F(FormDesignerTest, SelectingMovingSizingWithGuidesAndAligning)
{
    QWidget* a = surface->createControl(QStringLiteral("TCampo"), QRect(10, 10, 100, 20));
    QWidget* b = surface->createControl(QStringLiteral("TCampo"), QRect(40, 50, 60, 20));
    QWidget* c = surface->createControl(QStringLiteral("TCampo"), QRect(25, 90, 120, 20));
    // Shift adds; a rubber band over empty space takes what it touches.
    QTest::mouseClick(a, Qt::LeftButton, {}, {3, 3});
    QTest::mouseClick(b, Qt::LeftButton, Qt::ShiftModifier, {3, 3});
    EXPECT_EQ(surface->selection(), (QList<QWidget*>{a, b}));
    drag(root(), {0, 45}, {300, 200});
    EXPECT_EQ(surface->selection(), (QList<QWidget*>{b, c}));

    // Dragging a control near another's left edge snaps to it and shows the guide.
    surface->select(b);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(b, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(-22, 5), b->mapToGlobal(QPointF(-22, 5)), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(b, &move);
    EXPECT_EQ(b->x(), 10);
    EXPECT_EQ(surface->verticalGuides(), QList<int>{10});
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), b->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(b, &release);
    EXPECT_TRUE(surface->verticalGuides().isEmpty());

    // The bottom right handle sizes it.
    const QRect handle = DesignSurface::handleRects(b->geometry()).at(4);
    drag(root(), handle.center(), handle.center() + QPoint(30, 10));
    EXPECT_EQ(b->size(), QSize(90, 30));

    // Align left, right and centre on three controls, the first selected the reference.
    const struct {
        int mode;
        int bx, cx;
    } aligns[] = {{1, 10, 10}, {3, 20, -10}, {2, 15, 0}};
    for (const auto& al : aligns) {
        surface->selectMany({a, b, c});
        surface->alignSelected(al.mode, 0);
        EXPECT_EQ(b->x(), al.bx) << al.mode;
        EXPECT_EQ(c->x(), al.cx) << al.mode;
        EXPECT_EQ(a->x(), 10);
    }
    surface->selectMany({a, c});
    surface->alignSelected(0, 1);
    EXPECT_EQ(c->y(), 10);
    // Arrows move, Shift+arrows size.
    surface->select(a);
    QTest::keyClick(surface.get(), Qt::Key_Right);
    QTest::keyClick(surface.get(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(a->geometry(), QRect(11, 10, 100, 21));
}

TEST_F(FormDesignerTest, CopyPasteAndCutUseThePrivateTypeAndFreshNames)
{
    QWidget* a = surface->createControl(QStringLiteral("TCampo"), QRect(10, 10, 100, 20));
    a->setProperty("var", QStringLiteral("NOMBRE"));
    surface->setEventBinding(a->objectName(), QStringLiteral("OnClick"), QStringLiteral("Ir"));
    surface->select(a);
    surface->copySelection();
    ASSERT_TRUE(surface->paste());
    EXPECT_EQ(names(), (QStringList{"Campo1", "Campo2"}));
    QWidget* copy = surface->control("Campo2");
    EXPECT_EQ(copy->geometry(), QRect(18, 18, 100, 20));
    EXPECT_EQ(copy->property("var").toString(), QStringLiteral("NOMBRE"));
    EXPECT_EQ(surface->selection(), QList<QWidget*>{copy});
    // Cutting takes the control and its bindings away; pasting brings it back.
    surface->select(a);
    surface->cutSelection();
    EXPECT_EQ(names(), QStringList{"Campo2"});
    EXPECT_TRUE(surface->eventBindings().isEmpty());
    ASSERT_TRUE(surface->paste());
    EXPECT_EQ(names(), (QStringList{"Campo2", "Campo1"}));
    // Plain text on the clipboard pastes nothing.
    QApplication::clipboard()->setText(QStringLiteral("{\"formato\":\"Formulario\"}"));
    EXPECT_FALSE(surface->paste());
}

TEST_F(FormDesignerTest, TheInspectorEditsNamesPlacesSettingsAndEvents)
{
    ObjectInspector inspector;
    inspector.setSurface(surface.get());
    QWidget* campo = surface->createControl(QStringLiteral("TCampo"), QRect(10, 10, 100, 20));
    QWidget* chk = surface->createControl(QStringLiteral("TChequeo"), QRect(10, 40, 100, 20));
    surface->select(campo);
    EXPECT_EQ(inspector.components()->count(), 3);
    EXPECT_EQ(inspector.components()->itemText(0), QStringLiteral("frmForma: TForm"));
    EXPECT_EQ(inspector.components()->itemText(1), QStringLiteral("Campo1: TCampo"));
    inspector.editProperty(QStringLiteral("NombreVar"), QStringLiteral("EDAD"));
    inspector.editProperty(QStringLiteral("ReadOnly"), QStringLiteral("true"));
    inspector.editProperty(QStringLiteral("Left"), QStringLiteral("33"));
    EXPECT_EQ(campo->property("var").toString(), QStringLiteral("EDAD"));
    EXPECT_TRUE(static_cast<QLineEdit*>(campo)->isReadOnly());
    EXPECT_EQ(campo->x(), 33);
    // A refused value goes back, with a message.
    inspector.editProperty(QStringLiteral("Width"), QStringLiteral("ancho"));
    EXPECT_EQ(campo->width(), 100);
    EXPECT_EQ(inspector.propertyItem(QStringLiteral("Width"))->text(1), QStringLiteral("100"));
    inspector.editProperty(QStringLiteral("Name"), QStringLiteral("Chequeo1"));
    EXPECT_EQ(campo->objectName(), QStringLiteral("Campo1"));
    EXPECT_EQ(messages.texts().size(), 2);
    // Read-only Qt properties show in blue; renaming carries the bindings along.
    surface->select(chk);
    inspector.editEvent(QStringLiteral("OnClick"), QStringLiteral("Marcar"));
    EXPECT_EQ(surface->eventBindings(), QStringList{"Chequeo1.OnClick=Marcar"});
    inspector.editProperty(QStringLiteral("Name"), QStringLiteral("chkAcepta"));
    EXPECT_EQ(surface->eventBindings(), QStringList{"chkAcepta.OnClick=Marcar"});
    inspector.editEvent(QStringLiteral("OnClick"), QStringLiteral("no vale"));
    EXPECT_EQ(surface->eventBindings(), QStringList{"chkAcepta.OnClick=Marcar"});
    inspector.editProperty(QStringLiteral("Caption"), QStringLiteral("Acepta"));
    EXPECT_EQ(static_cast<QCheckBox*>(chk)->text(), QStringLiteral("Acepta"));
}

TEST_F(FormDesignerTest, TheStoredFormReadsBackWhole)
{
    QWidget* a = surface->createControl(QStringLiteral("TCampo"), QRect(10, 10, 100, 20));
    a->setProperty("var", QStringLiteral("NOMBRE"));
    static_cast<QLineEdit*>(a)->setReadOnly(true);
    QWidget* l = surface->createControl(QStringLiteral("TEtiqueta"), QRect(10, 40, 80, 17));
    static_cast<QLabel*>(l)->setText(QStringLiteral("Año ñ"));
    surface->setEventBinding(QStringLiteral("Etiqueta1"), QStringLiteral("OnClick"), QStringLiteral("Ir"));
    const FormDocument saved = surface->document();
    const QByteArray bytes = surface->saveToBytes();
    EXPECT_EQ(FormDocument::read(bytes), saved);

    DesignSurface other(registry());
    auto* form = new QWidget;
    other.setRoot(form);
    other.loadFromBytes(bytes);
    EXPECT_EQ(other.document(), saved);
    EXPECT_EQ(form->objectName(), QStringLiteral("frmForma"));
    EXPECT_EQ(other.control("Campo1")->property("var").toString(), QStringLiteral("NOMBRE"));
    EXPECT_TRUE(static_cast<QLineEdit*>(other.control("Campo1"))->isReadOnly());
    EXPECT_EQ(other.eventBindings(), QStringList{"Etiqueta1.OnClick=Ir"});
    EXPECT_FALSE(other.isModified());

    // A class this system lacks stops the reading and leaves the form empty.
    FormDocument foreign = saved;
    foreign.controls[0].className = QStringLiteral("TcxGrid");
    EXPECT_THROW(other.loadDocument(foreign), AppError);
    EXPECT_TRUE(other.controls().isEmpty());
}

TEST(FormDocument, RefusesWhatIsNotOursOrDoesNotHangTogether)
{
    const QByteArray good = R"({"formato":"Formulario","version":1,"nombre":"frmForma","ancho":300,"alto":200,
        "controles":[{"clase":"TCampo","nombre":"Campo1","padre":"frmForma","x":1,"y":2,"ancho":3,"alto":4,"texto":"",
                      "propiedades":[{"nombre":"NombreVar","valor":"EDAD"},{"nombre":"ReadOnly","valor":true}]}],
        "eventos":["Campo1.OnClick=Ir"]})";
    const FormDocument doc = FormDocument::read(good);
    ASSERT_EQ(doc.controls.size(), 1);
    EXPECT_EQ(doc.controls[0].geometry, QRect(1, 2, 3, 4));
    EXPECT_EQ(doc.controls[0].settings.value(1).second, QVariant(true));
    EXPECT_TRUE(FormDocument::looksLikeOurs(good));

    const auto with = [&](const char* from, const char* to) { return QByteArray(good).replace(from, to); };
    const struct {
        QByteArray bytes;
        const char* why;
    } refused[] = {
        {"object Form1: TForm1\r\n  Left = 0\r\nend\r\n", "formato"},
        {with("\"version\":1", "\"version\":2"), "versión más nueva"},
        {with("\"padre\":\"frmForma\"", "\"padre\":\"Campo1\""), "contenedor"},
        {with("\"nombre\":\"Campo1\"", "\"nombre\":\"1Campo\""), "no es válido"},
        {with("\"x\":1", "\"x\":1e12"), "número"},
        {with("\"version\":1", "\"version\":177777777777777777777777777777777777777777777"), "número"},
        {with("\"y\":2", "\"y\":2.5"), "número"},
        {with("\"ancho\":3", "\"ancho\":-3"), "número"},
        {with("\"valor\":true", "\"valor\":[1]"), "no es válido"},
        {with("\"controles\":[", "\"controles\":{\"a\":["), "formato"},
        {QByteArray(FormDocument::kMaxBytes + 1, ' '), "tamaño"},
    };
    for (const auto& r : refused) {
        QString message;
        try {
            FormDocument::read(r.bytes);
        } catch (const AppError& e) {
            message = e.message();
        }
        EXPECT_TRUE(message.contains(QString::fromUtf8(r.why))) << message.toStdString() << " / " << r.why;
    }
    // Two controls of one name are refused too.
    FormDocument twice = doc;
    twice.controls << doc.controls[0];
    EXPECT_THROW(twice.write(), AppError);
}

} // namespace
} // namespace formdesigner
