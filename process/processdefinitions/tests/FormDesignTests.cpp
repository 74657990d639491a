// The designer of a process form: opening a form never designed and a stored one, the
// palette (once, several with Shift, nothing for the entries without a control), the
// alignment, "Guardar" with the form, its script in the code page and the variables of
// its editors, the stored form read back whole, the script check (compiled only, no
// request), a stored form of another format left alone, and the designer's right.
#include "process/processdefinitions/tests/ProcessDefinitionsFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/widgets/CodeEditor.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/formdesigner/DesignSurface.h"
#include "platform/widgets/formdesigner/FormDocument.h"
#include "process/processcontrols/BPMInterfaceUnt.h"

#include "platform/widgets/ActionList.h"

#include <QLabel>
#include <QPointer>
#include <QTest>

namespace processdefinitions {
namespace {

std::string said(const QString& q) { return q.toStdString(); }

class FormDesignTest : public ProcessDefinitionsFixture {
protected:
    void SetUp() override
    {
        ProcessDefinitionsFixture::SetUp();
        permisos(QStringLiteral("RUN=S,MOD=S,DSG=S"));
        forma(QByteArray(), QByteArray());
        StandInReply saved = StandInReply::object("{}");
        saved.askUploads = QStringList{QStringLiteral("Formulario"), QStringLiteral("Rutina")};
        server.on(QStringLiteral("TProceso.guardarFormProceso"), saved);
    }
    void forma(const QByteArray& formulario, const QByteArray& rutina)
    {
        StandInReply r = StandInReply::object(
            Reply().table("Proceso", {"ProcesoId:I", "CodigoProc"}, {{5, "PRC01"}}).value("files", 2));
        r.files[QStringLiteral("Formulario")] = formulario;
        r.files[QStringLiteral("Rutina")] = rutina;
        server.on(QStringLiteral("TProceso.getFormaProceso"), r);
    }
    // The designer, reached through its named parts (the form's class is the module's own).
    struct Designer {
        TfrmBase* form = nullptr;
        formdesigner::DesignSurface* surface = nullptr;
        CodeEditor* code = nullptr;
        PageControl* pages = nullptr;
        TfrmBase* operator->() const { return form; }
        operator TfrmBase*() const { return form; }
        explicit operator bool() const { return form && surface && code && pages; }
        void palette(int tipo, bool shift) const
        {
            QMetaObject::invokeMethod(form, "paletteClick", Q_ARG(int, tipo), Q_ARG(bool, shift));
        }
        QString variables() const
        {
            QString out;
            QMetaObject::invokeMethod(form, "getVariablesForm", Q_RETURN_ARG(QString, out));
            return out;
        }
        void clickAt(const QPoint& p) const { QTest::mouseClick(surface->root(), Qt::LeftButton, {}, p); }
        // An editor of the palette's class placed at the point, bound to the variable.
        QWidget* place(int tipo, const QPoint& p, const QString& var) const
        {
            palette(tipo, false);
            clickAt(p);
            QWidget* w = surface->selection().value(0);
            if (auto* e = qobject_cast<IBPMEditable*>(w))
                e->setNombreVar(var);
            return w;
        }
    };
    Designer openFrmD()
    {
        Designer d;
        d.form = open(QStringLiteral("TfrmProcessDefinitionsFrmD"), {"ProcesoId=5", "VersionId=2", "FormaId=9"});
        if (!d.form)
            return d;
        d.surface = find<formdesigner::DesignSurface>(d.form, QStringLiteral("sfFormulario"));
        d.code = find<CodeEditor>(d.form, QStringLiteral("fsFormula"));
        d.pages = find<PageControl>(d.form, QStringLiteral("pcFormulario"));
        d.form->resize(1000, 700);
        d.form->show();
        if (d.pages)
            d.pages->setCurrentIndex(0);
        fd::processEvents();
        return d;
    }
    QList<StandInRequest> saves() const { return calls(QStringLiteral("TProceso.guardarFormProceso")); }
};

TEST_F(FormDesignTest, AFormNeverDesignedOpensEmptyWithTheThreeLineScript)
{
    Designer f = openFrmD();
    ASSERT_TRUE(f) << said(messages.texts().join('\n'));
    EXPECT_EQ(lastParams(QStringLiteral("TProceso.getFormaProceso")), (QStringList{"ProcesoId=5", "VersionId=2", "FormaId=9"}));
    EXPECT_EQ(calls(QStringLiteral("TProceso.getFormaProceso")).last().downloads, (QStringList{"Formulario", "Rutina"}));
    EXPECT_EQ(f->Caption(), QStringLiteral("Formulario"));
    EXPECT_EQ(f.surface->root()->objectName(), QStringLiteral("frmForma"));
    EXPECT_TRUE(f.surface->controls().isEmpty());
    EXPECT_TRUE(f.surface->isActive());
    EXPECT_EQ(f.code->lines(), (QStringList{"begin", "", "end."}));
    EXPECT_EQ(find<TClientDataSet>(f, QStringLiteral("tbProceso"))->FieldByName(QStringLiteral("CodigoProc"))->AsString(), QStringLiteral("PRC01"));
}

TEST_F(FormDesignTest, ThePalettePlacesOnceOrSeveralWithShiftAndNothingForListAndLookupAndAligns)
{
    Designer f = openFrmD();
    ASSERT_TRUE(f);
    formdesigner::DesignSurface* s = f.surface;
    f.palette(3, false);
    f.clickAt({10, 10});
    f.clickAt({10, 200});
    ASSERT_EQ(s->controls().size(), 1);
    EXPECT_EQ(QLatin1String(s->controls().first()->metaObject()->className()), QLatin1String("TBPMTextEdit"));
    f.palette(3, true);
    for (int y : {50, 90, 130})
        f.clickAt({40, y});
    EXPECT_EQ(s->controls().size(), 4);
    for (int tipo : {9, 18}) {
        f.palette(tipo, false);
        f.clickAt({300, 300});
        EXPECT_EQ(s->controls().size(), 4) << tipo;
    }
    // Three controls of different widths aligned left, right and centre on the first.
    QList<QWidget*> three = s->controls().mid(1, 3);
    three[1]->resize(60, 21);
    three[2]->resize(200, 21);
    const struct {
        const char* action;
        int x1, x2;
    } aligns[] = {{"acAlinearIzquierda", 40, 40}, {"acAlinearDerecha", 100, -40}, {"acCentrarHorizontal", 70, 0}};
    for (const auto& a : aligns) {
        s->selectMany(three);
        find<ActionList>(f, QStringLiteral("acManager"))->updateNow();
        ASSERT_TRUE(run(f.form, QLatin1String(a.action))) << a.action;
        EXPECT_EQ(three[1]->x(), a.x1) << a.action;
        EXPECT_EQ(three[2]->x(), a.x2) << a.action;
    }
    // The vertical entries align vertically.
    three[1]->move(three[1]->x(), 300);
    s->selectMany(three);
    find<ActionList>(f, QStringLiteral("acManager"))->updateNow();
    ASSERT_TRUE(run(f.form, QStringLiteral("acAlinearSuperior")));
    EXPECT_EQ(three[1]->y(), three[0]->y());
}

TEST_F(FormDesignTest, GuardarSendsTheFormTheScriptInTheCodePageAndTheVariablesInOrder)
{
    Designer f = openFrmD();
    ASSERT_TRUE(f);
    f.place(3, {10, 10}, QStringLiteral("NOMBRE"));
    f.place(5, {10, 40}, QStringLiteral("EDAD"));
    f.place(7, {10, 70}, QString());
    f.place(4, {10, 100}, QStringLiteral("NOMBRE"));
    f.place(1, {200, 10}, QString());
    f.code->setText(QStringLiteral("begin\n  // Año\nend."));
    ASSERT_TRUE(run(f.form, QStringLiteral("acGuardar"))) << said(messages.texts().join('\n'));
    ASSERT_EQ(saves().size(), 1);
    const StandInRequest sent = saves().first();
    EXPECT_EQ(sent.paramLines(), (QStringList{"ProcesoId=5", "VersionId=2", "FormaId=9", "Variables=NOMBRE,EDAD,,NOMBRE"}));
    ASSERT_EQ(sent.uploads.size(), 2);
    EXPECT_EQ(sent.uploads[0].first, QStringLiteral("Formulario"));
    EXPECT_EQ(sent.uploads[1].first, QStringLiteral("Rutina"));
    EXPECT_EQ(sent.uploads[1].second, QByteArray("begin\r\n  // A\xF1o\r\nend.\r\n"));
    const formdesigner::FormDocument doc = formdesigner::FormDocument::read(sent.uploads[0].second);
    EXPECT_EQ(doc.controls.size(), 5);
    EXPECT_EQ(doc.name, QStringLiteral("frmForma"));

    // A label and a button only: no variables.
    Designer g = openFrmD();
    g.place(1, {10, 10}, QString());
    g.place(14, {10, 40}, QString());
    ASSERT_TRUE(run(g.form, QStringLiteral("acGuardar")));
    EXPECT_TRUE(saves().last().paramLines().contains(QStringLiteral("Variables=")));
    // Closing after changes asks nothing and sends nothing.
    g.place(3, {10, 80}, QStringLiteral("X"));
    const int before = server.requestCount();
    const int shown = shownCount();
    g->Close();
    fd::processEvents();
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_EQ(shownCount(), shown);
}

TEST_F(FormDesignTest, TheSavedFormReloadsWholeWithItsBindings)
{
    Designer f = openFrmD();
    ASSERT_TRUE(f);
    QWidget* nombre = f.place(3, {10, 10}, QStringLiteral("NOMBRE"));
    qobject_cast<IBPMEditable*>(nombre)->setReadOnly(true);
    QWidget* etiqueta = f.place(1, {200, 10}, QString());
    static_cast<QLabel*>(etiqueta)->setText(QStringLiteral("Nombre del proveedor"));
    QWidget* chequeo = f.place(12, {10, 60}, QStringLiteral("APROBADO"));
    QWidget* boton = f.place(14, {10, 100}, QString());
    f.surface->renameControl(boton, QStringLiteral("btAprobar"));
    f.surface->setEventBinding(QStringLiteral("btAprobar"), QStringLiteral("OnClick"), QStringLiteral("Aprobar"));
    (void)chequeo;
    f.code->setText(QStringLiteral("procedure Aprobar(Sender: TObject);\nbegin\nend;\n\nbegin\nend."));
    ASSERT_TRUE(run(f.form, QStringLiteral("acGuardar")));
    const formdesigner::FormDocument saved = f.surface->document();
    const StandInRequest sent = saves().last();

    forma(sent.uploads[0].second, sent.uploads[1].second);
    Designer again = openFrmD();
    ASSERT_TRUE(again) << said(messages.texts().join('\n'));
    EXPECT_EQ(again.surface->document(), saved);
    EXPECT_EQ(again.surface->eventBindings(), QStringList{"btAprobar.OnClick=Aprobar"});
    QWidget* reread = again.surface->control(nombre->objectName());
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(QLatin1String(reread->metaObject()->className()), QLatin1String("TBPMTextEdit"));
    EXPECT_TRUE(qobject_cast<IBPMEditable*>(reread)->getReadOnly());
    EXPECT_EQ(qobject_cast<IBPMEditable*>(reread)->getNombreVar(), QStringLiteral("NOMBRE"));
    EXPECT_EQ(again.code->lines().first(), QStringLiteral("procedure Aprobar(Sender: TObject);"));
    EXPECT_EQ(again.variables(), QStringLiteral("NOMBRE,APROBADO"));
}

TEST_F(FormDesignTest, ValidarCompilesAgainstTheFormAndTheVocabularyWithoutARequest)
{
    Designer f = openFrmD();
    ASSERT_TRUE(f);
    QWidget* boton = f.place(14, {10, 10}, QString());
    f.surface->renameControl(boton, QStringLiteral("btIr"));
    f.surface->setEventBinding(QStringLiteral("btIr"), QStringLiteral("OnClick"), QStringLiteral("Ir"));
    const struct {
        const char* text;
        bool ok;
        int line, column;
    } cases[] = {
        {"procedure Ir(Sender: TObject);\nbegin\n  btIr.Caption := 'Ir';\n  FindCont.BuscarCuenta(nil);\n"
         "  FindHosp.BuscarContratoEnt(nil, nil);\n  OpenQuery('select 1', tbProceso);\nend;\n\nbegin\nend.",
         true, 0, 0},
        {"begin\n  btIr.Caption := 'Ir';\n    Nada := 1;\nend.", false, 3, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        f.code->setText(QString::fromUtf8(c.text));
        const int before = server.requestCount();
        ASSERT_TRUE(run(f.form, QStringLiteral("acValidar")));
        EXPECT_EQ(server.requestCount(), before);
        const bool passed = f.code->message() == QStringLiteral("La rutina ha sido validada. No presenta errores.");
        EXPECT_EQ(passed, c.ok) << said(f.code->message());
        if (!c.ok) {
            EXPECT_EQ(f.code->caretLine(), c.line);
            EXPECT_EQ(f.code->caretColumn(), c.column);
            EXPECT_TRUE(f.code->message().contains(QStringLiteral("Nada"))) << said(f.code->message());
        }
    }
    // A click on the designed button after the check runs nothing.
    const int before = server.requestCount();
    QTest::mouseClick(boton, Qt::LeftButton, {}, {5, 5});
    EXPECT_EQ(server.requestCount(), before);
    EXPECT_EQ(f.surface->selection(), QList<QWidget*>{boton});
}

TEST_F(FormDesignTest, AForeignStoredFormOpensNothingAndAnUnstorableScriptIsRefused)
{
    forma(QByteArray("object frmForma: TForm\r\n  Left = 0\r\nend\r\n"), QByteArray());
    QString error;
    try {
        openFrmD();
    } catch (const AppError& e) {
        error = e.message();
    }
    if (error.isEmpty())
        error = messages.lastText();
    EXPECT_TRUE(error.contains(QStringLiteral("no se abre"))) << said(error);
    EXPECT_TRUE(saves().isEmpty());

    forma(QByteArray(), QByteArray());
    Designer f = openFrmD();
    ASSERT_TRUE(f);
    f.code->setText(QStringLiteral("begin\n  x := 'Ω';\nend."));
    ASSERT_TRUE(run(f.form, QStringLiteral("acGuardar")));
    EXPECT_TRUE(saves().isEmpty());
    EXPECT_EQ(f.pages->currentIndex(), 1);
    EXPECT_EQ(f.code->caretLine(), 2);
    EXPECT_EQ(f.code->caretColumn(), 9);
}

TEST_F(FormDesignTest, WithoutTheDesignersRightTheFormIsOnlyLookedAt)
{
    permisos(QStringLiteral("RUN=S,MOD=S"));
    Designer f = openFrmD();
    ASSERT_TRUE(f);
    EXPECT_FALSE(action(f.form, "acGuardar")->isEnabled());
    EXPECT_FALSE(run(f.form, QStringLiteral("acGuardar")));
    EXPECT_TRUE(saves().isEmpty());
}

} // namespace
} // namespace processdefinitions
