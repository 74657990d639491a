// Text templates chosen in the template list go into the memo their number names.
#include "health/formengine/TemplatePicker.h"

#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/Editors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/TestShell.h"
#include "testing/picklists/PickListDoubles.h"

#include <QApplication>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

// A record with two plan memos and a result editor, each served by its template number.
class TfrmPruebaPlantillas : public TfrmBase {
public:
    explicit TfrmPruebaPlantillas(QObject* owner) : TfrmBase(owner)
    {
        auto* v = new QVBoxLayout(this);
        for (QWidget* w : std::initializer_list<QWidget*>{Educacion, Intervenciones, editor})
            v->addWidget(w);
        picker->addMemo(1, Educacion);
        picker->addMemo(2, Intervenciones);
        picker->addMemo(3, editor, TemplatePicker::Placement::AtCaret);
    }
    Memo* Educacion = new Memo(this, "Educacion");
    Memo* Intervenciones = new Memo(this, "Intervenciones");
    QTextEdit* editor = new QTextEdit(this);
    TemplatePicker* picker = new TemplatePicker(this, 160);
};

const char* kList = "TfrmMorbidityFormsPlntView";

TEST(TemplatePicker, TheChosenTextGoesIntoTheMemoOfItsNumber)
{
    FormRegistry::registerClass("TfrmPruebaPlantillas", [](QObject* o) -> TfrmBase* { return new TfrmPruebaPlantillas(o); });
    picklists::installDouble(kList);
    fd::MessageRecorder messages;
    fd::TestShell shell(nullptr);
    auto* form = dynamic_cast<TfrmPruebaPlantillas*>(shell.open("TfrmPruebaPlantillas", {}));
    ASSERT_TRUE(form);
    form->Intervenciones->setText("CONTROL EN 8 DIAS");
    form->editor->setPlainText("Hallazgos: XXX sin otros cambios");

    const struct {
        int opened;               // the button's template number
        QStringList answer;       // what the list hands back (empty: closed without choosing)
        const char* educacion;
        const char* intervenciones;
        const char* editor;
        QWidget* focus;
    } cases[] = {
        {1, {"Plantilla=LACTANCIA EXCLUSIVA", "PlantillaId=1"}, "LACTANCIA EXCLUSIVA", "CONTROL EN 8 DIAS", nullptr, form->Educacion},
        {2, {"Plantilla=SIGNOS DE ALARMA", "PlantillaId=2"}, nullptr, "CONTROL EN 8 DIAS\nSIGNOS DE ALARMA", nullptr, form->Intervenciones},
        {1, {"Plantilla=PLANIFICACION", "PlantillaId=1"}, "LACTANCIA EXCLUSIVA\nPLANIFICACION", nullptr, nullptr, form->Educacion},
        // The selection of the result editor is replaced where it stands.
        {3, {"Plantilla=normales", "PlantillaId=3"}, nullptr, nullptr, "Hallazgos: normales sin otros cambios", form->editor},
        // A number no memo serves, an empty text or no choice change nothing.
        {9, {"Plantilla=OTRA", "PlantillaId=9"}, "LACTANCIA EXCLUSIVA\nPLANIFICACION", "CONTROL EN 8 DIAS\nSIGNOS DE ALARMA", nullptr, nullptr},
        {2, {"Plantilla=", "PlantillaId=2"}, nullptr, "CONTROL EN 8 DIAS\nSIGNOS DE ALARMA", nullptr, nullptr},
        {2, {}, nullptr, "CONTROL EN 8 DIAS\nSIGNOS DE ALARMA", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.join(" ").toStdString());
        QTextCursor sel = form->editor->textCursor();
        sel.setPosition(11);
        sel.setPosition(14, QTextCursor::KeepAnchor);
        form->editor->setTextCursor(sel);
        picklists::script(kList, c.answer);
        form->picker->open(c.opened);
        const auto* asked = shell.last(kList);
        ASSERT_TRUE(asked);
        EXPECT_EQ(asked->library, "MORBIDITYFORMS.BPL");
        EXPECT_EQ(asked->params, QStringList({QStringLiteral("PlantillaId=%1").arg(c.opened), "FormId=160"}));
        if (c.educacion)
            EXPECT_EQ(form->Educacion->Text(), c.educacion);
        if (c.intervenciones)
            EXPECT_EQ(form->Intervenciones->Text(), c.intervenciones);
        if (c.editor) {
            EXPECT_EQ(form->editor->toPlainText(), c.editor);
            EXPECT_EQ(form->editor->textCursor().position(), 19);   // after the text put in
        }
        if (auto* memo = qobject_cast<Memo*>(c.focus)) {
            EXPECT_EQ(QApplication::focusWidget(), memo);
            EXPECT_EQ(memo->textCursor().position(), memo->Text().size());
        }
    }
}

} // namespace
