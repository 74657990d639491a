// What a newcomer sees with scripts/run --standin: the consultation record of a health
// invoice line opened with "Especificar Diagnóstico", completed and saved against the
// demo replies; the review of February's service records, each file type's list opened
// in the review's tab with its own rows.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/widgets/SmallEditors.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/moduletest/DemoProgram.h"

#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

TEST(ServiceRecordUpdateDemo, AnInvoiceLinesConsultationRecordIsCompletedAndSaved)
{
    moduletest::DemoProgram demo({QStringLiteral("HealthInvoices.bpl"), QStringLiteral("ServiceRecordUpdate.bpl")},
                                 {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(441);
    ASSERT_NE(item, nullptr);
    fd::click(item);
    fd::processEvents();
    TfrmBase* invoice = demo.main->activeForm();
    ASSERT_NE(invoice, nullptr) << demo.messages.texts().join('\n').toStdString();
    auto* lines = fd::find<TClientDataSet>(invoice, QStringLiteral("tbDetalle"));
    ASSERT_TRUE(lines->Locate(QStringLiteral("ItemId"), 1));   // a consultation ("01")

    QString caption;
    QString finalidad;
    QString causa;
    fd::whenModal([&](QWidget* modal) {
        auto* editor = qobject_cast<TfrmBase*>(modal);
        if (!editor)
            editor = modal->findChild<TfrmBase*>();
        ASSERT_NE(editor, nullptr);
        caption = editor->Caption();
        finalidad = fd::find<ImageComboBox>(editor, QStringLiteral("dbFinalidad"))->currentText();
        causa = fd::find<ImageComboBox>(editor, QStringLiteral("dbCausaExt"))->currentText();
        fd::clickButton(editor, QStringLiteral("btAceptar"));
    });
    ASSERT_TRUE(fd::trigger(invoice, QStringLiteral("acRIPS")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(caption, QStringLiteral("RIPS Consulta"));
    // Outside any programme: "no aplica" and common illness.
    EXPECT_EQ(finalidad, QStringLiteral("NO APLICA"));
    EXPECT_EQ(causa, QStringLiteral("ENFERMEDAD GENERAL"));
    const auto saves = demo.server.requests(QStringLiteral("THospitalInf.ActualizarRIPSConsulta"));
    ASSERT_EQ(saves.size(), 1);
    const QList<QVariantMap> saved = fd::tableRows(saves.first().param(QStringLiteral("Registro")));
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved.first().value("Finalidad").toString(), QStringLiteral("10"));
    EXPECT_EQ(saved.first().value("FechaAten").toLongLong(), naive::toUnixSeconds(naive::dateTime(2024, 3, 10, 9, 15)));
}

TEST(ServiceRecordUpdateDemo, TheReviewOpensEachFileTypesListWithItsRows)
{
    moduletest::DemoProgram demo({QStringLiteral("ServiceRecordUpdate.bpl")}, {QStringLiteral("health")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(481);
    ASSERT_NE(item, nullptr);
    fd::click(item);
    fd::processEvents();
    TfrmBase* review = demo.main->activeForm();
    ASSERT_NE(review, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(review->Caption(), QStringLiteral("Actualización RIPS"));
    const struct {
        const char* tipo;
        const char* caption;
        int rows;
    } lists[] = {{"AC", "RIPS de Consulta", 4}, {"AP", "RIPS de Procedimientos", 3}, {"AU", "RIPS de Urgencias", 2},
                 {"AH", "RIPS de Hopitalización", 2}, {"AN", "RIPS de Recién Nacidos", 2}};
    for (const auto& l : lists) {
        SCOPED_TRACE(l.tipo);
        fd::find<ImageComboBox>(review, QStringLiteral("cbArchivoRIPS"))->setEditValue(QString::fromLatin1(l.tipo));
        fd::clickButton(review, QStringLiteral("btAceptar"));
        fd::processEvents();
        TfrmBase* list = demo.main->activeForm();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Caption(), QString::fromUtf8(l.caption)) << demo.messages.texts().join('\n').toStdString();
        auto* rows = fd::find<TClientDataSet>(list, QStringLiteral("tbDatos"));
        EXPECT_EQ(rows->RecordCount(), l.rows);
        list->Close(mrCancel);
        fd::processEvents();
        ASSERT_EQ(demo.main->activeForm(), review);
    }
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
