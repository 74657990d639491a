#include "testing/formdriver/FormDriver.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace formdriver;

TEST(FormDriver, FindsTypesAndClicksByName)
{
    QWidget form;
    auto* lay = new QVBoxLayout(&form);
    auto* ed = new QLineEdit(&form);
    ed->setObjectName("edNombre");
    auto* bt = new QPushButton("Aceptar", &form);
    bt->setObjectName("btAceptar");
    lay->addWidget(ed);
    lay->addWidget(bt);
    int clicks = 0;
    QObject::connect(bt, &QPushButton::clicked, [&] { ++clicks; });

    show(&form);
    typeText(find<QLineEdit>(&form, "edNombre"), "Ana");
    clickButton(&form, "btAceptar");

    EXPECT_EQ(ed->text(), "Ana");
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(find<QLineEdit>(&form, "btAceptar"), ControlNotFound);
    EXPECT_THROW(find<QWidget>(&form, "edMissing"), ControlNotFound);
}

TEST(FormDriver, DrivesAModalDialogWithoutBlocking)
{
    QDialog dlg;
    dlg.setObjectName("dlgPrueba");
    auto* ed = new QLineEdit(&dlg);
    ed->setObjectName("edValor");
    QString seen;
    whenModal([&](QWidget* modal) {
        ASSERT_NE(modal, nullptr);
        seen = modal->objectName();
        typeText(find<QLineEdit>(modal, "edValor"), "42");
        static_cast<QDialog*>(modal)->accept();
    });
    const int result = dlg.exec();
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(seen, "dlgPrueba");
    EXPECT_EQ(ed->text(), "42");
}

TEST(FormDriver, SavesAScreenshotUnderTheBuildFolder)
{
    QWidget w;
    w.resize(120, 40);
    const QString path = saveScreenshot(&w, "formdriver-empty");
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_TRUE(path.contains("test-output/screenshots"));
}

TEST(FormDriver, RecordsMessagesAndAnswersDialogs)
{
    MessageRecorder rec;
    rec.service.answerDialog(mrYes);
    ShowMessage("Registro guardado");
    EXPECT_EQ(MessageDlg("¿Confirma?", mtConfirmation, mbYesNo), mrYes);
    EXPECT_EQ(rec.service.messages(), QStringList{"Registro guardado"});
    EXPECT_TRUE(rec.service.scriptConsumed());
}
