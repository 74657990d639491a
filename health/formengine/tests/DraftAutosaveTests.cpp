// The draft of a new record on a small designed form, with the clock moved by hand:
// written every 5 seconds, restored by the next new record of the same admission and
// form, deleted by the save, kept by a cancel, never touched in modify or view; whose
// draft it is, how the file is written, and what a failure does.
#include "health/formengine/DraftAutosave.h"
#include "health/formengine/FormControls.h"

#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/ProgramFolder.h"
#include "platform/widgets/Editors.h"
#include "testing/testmain/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The record's "DatosForm" rows from its data controls (those with a Tag), and back.
void writeRows(QWidget* form, TClientDataSet& rows)
{
    if (!rows.Active()) {
        rows.FieldDefs().Add("NombreVar", ftString, 60);
        rows.FieldDefs().Add("ValorStr", ftMemo);
        rows.FieldDefs().Add("ValorNum", ftFloat);
        rows.CreateDataSet();
    }
    rows.EmptyDataSet();
    for (QWidget* w : form->findChildren<QWidget*>()) {
        DataEditor* e = DataEditor::of(w);
        if (!e || e->widget() != w || e->Tag() == 0)
            continue;
        double n = 0;
        FormControls::numberValue(w, n);
        rows.AppendRecord({w->objectName().toLower(), FormControls::valueText(w), n});
    }
}

void loadRows(QWidget* form, TClientDataSet& rows)
{
    for (rows.First(); !rows.Eof(); rows.Next())
        for (QWidget* w : form->findChildren<QWidget*>())
            if (w->objectName().toLower() == rows.FieldByName("NombreVar")->AsString())
                FormControls::setValue(w, rows.FieldByName("ValorStr")->AsString());
}

// A new consultation: pre-filled, then typed into.
struct Consulta {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    TextEdit* motivo = new TextEdit(form.get(), "MotivoConsulta");
    CalcEdit* peso = new CalcEdit(form.get(), "Peso");
    TCheckGroup* tipo = new TCheckGroup({}, form.get(), "TipoDiagnostico");
    DraftAutosave* saver;

    Consulta(int ingresoId, int formId, DraftAuthor author = {7, "ANA RUIZ"})
    {
        motivo->setTag(2);
        peso->setTag(6);
        tipo->setTag(2);
        tipo->setItems({"Impresión Diagnóstica=1", "Confirmado Nuevo=2", "Confirmado Repetido=3"});
        // What the admission and the previous record pre-fill.
        motivo->setText("CONTROL");
        tipo->setValue("1");
        QWidget* f = form.get();
        saver = new DraftAutosave(f, ingresoId, formId, std::move(author), [f](TClientDataSet& r) { writeRows(f, r); },
                                  [f](TClientDataSet& r) { loadRows(f, r); });
    }
    QStringList values() const
    {
        return {motivo->Text(), FormControls::valueText(peso), tipo->Value()};
    }
};

class DraftAutosaveTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ManualClock clock{naive::dateTime(2024, 3, 1, 10, 0)};
    ScopedClock scopedClock{clock};
    RecordingMessageService messages;
    ScopedMessageService scopedMessages{messages};

    void SetUp() override { ProgramFolder::setPath(dir.path()); }
    void TearDown() override { ProgramFolder::setPath({}); }
    // A new consultation typed into and left without saving after one tick.
    void leaveDraft(int ingresoId, const QString& motivo, DraftAuthor author = {7, "ANA RUIZ"}, const QString& tipo = {})
    {
        Consulta c(ingresoId, 2, std::move(author));
        c.saver->start(rcAdd);
        c.motivo->setText(motivo);
        if (!tipo.isEmpty())
            c.tipo->setValue(tipo);
        clock.advanceSecs(5);
    }
    QString draft(int ingresoId, int formId) const { return dir.filePath(QStringLiteral("Recursos/DataForm_%1_%2.xml").arg(ingresoId).arg(formId)); }
};

TEST_F(DraftAutosaveTest, ANewRecordIsWrittenEveryFiveSecondsAndTheSaveDeletesIt)
{
    Umask022 umask;
    Consulta c(1520, 2);
    c.saver->start(rcAdd);
    EXPECT_EQ(c.saver->fileName(), draft(1520, 2));
    c.motivo->setText("DOLOR ABDOMINAL");
    clock.advanceMs(4999);
    EXPECT_FALSE(QFile::exists(draft(1520, 2)));
    clock.advanceMs(1);
    ASSERT_TRUE(QFile::exists(draft(1520, 2)));
    // The workstation's user alone may read it, or list the folder.
    EXPECT_EQ(modeOf(draft(1520, 2)), 0600);
    EXPECT_EQ(modeOf(dir.filePath(QStringLiteral("Recursos"))), 0700);
    // Each tick writes what the form holds then, replacing the file; nothing else is left beside it.
    c.peso->setValue(61.5);
    clock.advanceSecs(5);
    Consulta next(1520, 2);
    next.saver->start(rcAdd);
    EXPECT_EQ(next.values(), QStringList({"DOLOR ABDOMINAL", "61.5", "1"}));
    EXPECT_EQ(QDir(dir.filePath("Recursos")).entryList(QDir::Files), QStringList({"DataForm_1520_2.xml"}));

    // The save deletes the draft and no later tick brings it back.
    c.saver->removeDraft();
    EXPECT_FALSE(QFile::exists(draft(1520, 2)));
    EXPECT_FALSE(c.saver->isRunning());
    next.saver->removeDraft();
    clock.advanceSecs(20);
    EXPECT_FALSE(QFile::exists(draft(1520, 2)));
    EXPECT_TRUE(messages.texts().isEmpty());
    // The next new record starts from its pre-filled values only.
    Consulta after(1520, 2);
    after.saver->start(rcAdd);
    EXPECT_EQ(after.values(), QStringList({"CONTROL", "", "1"}));
}

TEST_F(DraftAutosaveTest, ACancelledRecordIsRestoredOnlyByTheSameAdmissionAndFormType)
{
    leaveDraft(1520, "CEFALEA", {7, "ANA RUIZ"}, "3");   // the window closed without saving
    ASSERT_TRUE(QFile::exists(draft(1520, 2)));

    const struct {
        int ingresoId, formId;
        QStringList values;
    } cases[] = {
        {1520, 13, {"CONTROL", "", "1"}},          // another form type
        {1521, 2, {"CONTROL", "", "1"}},           // another admission
        {1520, 2, {"CEFALEA", "", "3"}},           // the draft's own: its values over the pre-filled ones
    };
    for (const auto& k : cases) {
        Consulta c(k.ingresoId, k.formId);
        c.saver->start(rcAdd);
        EXPECT_EQ(c.values(), k.values) << k.ingresoId << "_" << k.formId;
        EXPECT_TRUE(c.saver->isRunning());
    }
    EXPECT_TRUE(QFile::exists(draft(1520, 2)));
    EXPECT_TRUE(messages.texts().isEmpty());
}

TEST_F(DraftAutosaveTest, ModifyAndViewNeverReadNorWriteTheDraft)
{
    for (TRecOperation op : {rcMod, rcCon}) {
        Consulta c(1520, 2);
        c.saver->start(op);
        c.motivo->setText("EDITADO");
        clock.advanceSecs(30);
        EXPECT_FALSE(c.saver->isRunning());
        EXPECT_FALSE(QFile::exists(draft(1520, 2)));
    }
    leaveDraft(1520, "NUEVO");
    Consulta view(1520, 2);
    view.saver->start(rcCon);
    EXPECT_EQ(view.motivo->Text(), "CONTROL");
}

TEST_F(DraftAutosaveTest, AnotherUsersDraftIsRestoredOnlyWhenTheUserSaysSoAndKeptWhenNot)
{
    leaveDraft(1520, "FIEBRE", {9, "LUIS PEREZ"});
    // No: the pre-filled values stay, and the user is told the other draft is kept.
    messages.answerDialog(mrNo);
    Consulta declined(1520, 2);
    declined.saver->start(rcAdd);
    EXPECT_EQ(declined.motivo->Text(), "CONTROL");
    ASSERT_EQ(messages.texts().size(), 2);
    EXPECT_EQ(messages.texts()[0],
              QStringLiteral("Existe un registro sin guardar de LUIS PEREZ del 01/03/2024 10:00. ¿Desea recuperarlo?"))
        << messages.texts()[0].toStdString();
    EXPECT_TRUE(messages.texts()[1].startsWith("El registro sin guardar de LUIS PEREZ se conserva")) << messages.texts()[1].toStdString();
    EXPECT_TRUE(declined.saver->isRunning());
    declined.motivo->setText("CONTROL PRENATAL");
    clock.advanceSecs(15);
    // Neither the ticks nor the save of the declining record touch the other user's draft.
    declined.saver->removeDraft();
    ASSERT_TRUE(QFile::exists(draft(1520, 2)));
    messages.clear();
    {
        Consulta writer(1520, 2, {9, "LUIS PEREZ"});
        writer.saver->start(rcAdd);
        EXPECT_EQ(writer.motivo->Text(), "FIEBRE");
        EXPECT_TRUE(messages.texts().isEmpty());
        writer.saver->removeDraft();   // its writer saves it
    }

    // Once the other draft is gone, the declining record's own ticks write it; the
    // same user's draft then comes back without a question.
    messages.answerDialog(mrNo);
    leaveDraft(1540, "DOLOR", {9, "LUIS PEREZ"});
    Consulta later(1540, 2);
    later.saver->start(rcAdd);
    later.motivo->setText("CONTROL PRENATAL");
    ASSERT_TRUE(QFile::remove(draft(1540, 2)));
    clock.advanceSecs(5);
    messages.clear();
    Consulta same(1540, 2);
    same.saver->start(rcAdd);
    EXPECT_EQ(same.motivo->Text(), "CONTROL PRENATAL");
    EXPECT_TRUE(messages.texts().isEmpty());

    // Yes: another user's draft is taken up.
    leaveDraft(1530, "TOS", {9, "LUIS PEREZ"});
    messages.answerDialog(mrYes);
    Consulta accepted(1530, 2);
    accepted.saver->start(rcAdd);
    EXPECT_EQ(accepted.motivo->Text(), "TOS");
}

TEST_F(DraftAutosaveTest, AFailedWriteIsShownOnceAndRetriedAndABadDraftDoesNotStopTheRecord)
{
    // "Recursos" is a file: no draft can be written.
    {
        QFile blocker(dir.filePath("Recursos"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    Consulta c(1520, 2);
    c.saver->start(rcAdd);
    clock.advanceSecs(15);
    ASSERT_EQ(messages.texts().size(), 1);
    EXPECT_TRUE(messages.texts()[0].startsWith("No fue posible guardar el borrador de este registro")) << messages.texts()[0].toStdString();
    EXPECT_TRUE(c.saver->isRunning());
    // Once the folder can be written, the next tick writes the draft.
    ASSERT_TRUE(QFile::remove(dir.filePath("Recursos")));
    clock.advanceSecs(5);
    EXPECT_TRUE(QFile::exists(draft(1520, 2)));

    // A damaged draft is reported; the record opens with its own values and the timer runs.
    for (const QByteArray& bad : {QByteArray("{\"borrador\":1,\"DatosForm\":"), QByteArray("{\"borrador\":9,\"DatosForm\":{}}")}) {
        messages.clear();
        QFile f(draft(1521, 2));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bad);
        f.close();
        Consulta d(1521, 2);
        d.saver->start(rcAdd);
        EXPECT_EQ(d.motivo->Text(), "CONTROL");
        ASSERT_EQ(messages.texts().size(), 1);
        EXPECT_TRUE(messages.texts()[0].startsWith("No fue posible recuperar el borrador")) << messages.texts()[0].toStdString();
        EXPECT_TRUE(d.saver->isRunning());
        clock.advanceSecs(5);
        Consulta again(1521, 2);
        again.saver->start(rcAdd);
        EXPECT_EQ(again.motivo->Text(), "CONTROL");
        EXPECT_EQ(messages.texts().size(), 1);
    }
}

} // namespace
