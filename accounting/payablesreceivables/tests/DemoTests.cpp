// What a newcomer sees with scripts/run --standin: the receipts of the demo company from
// the ribbon, a new receipt's header filled in, its application form with an invoice
// ticked, and the created receipt back in the list.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/Editors.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/LookupComboBox.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

QString typed(QWidget* w, const QString& text)
{
    fd::focus(w);
    fd::typeText(w, text);
    QString error;
    DataEditor* ed = DataEditor::of(w);
    return ed && !ed->validateEdit(&error) ? error : QString();
}

TEST(PayablesReceivablesDemo, ANewReceiptGoesFromTheListThroughItsApplicationBackToTheList)
{
    moduletest::DemoProgram demo({QStringLiteral("PayablesReceivables.bpl")}, {QStringLiteral("accounting")});
    ASSERT_TRUE(demo.signIn());
    for (const auto& [id, caption] : {std::pair{806, "Comprobantes de Pago (CxC / CxP)"}, std::pair{807, "Documentos CxC / CxP"}}) {
        QToolButton* item = demo.main->ribbon()->findItem(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->text(), QString::fromUtf8(caption));
    }
    QToolButton* button = demo.main->ribbon()->findItem(805);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Recibos de Caja (CxC / CxP)"));
    fd::click(button);
    fd::processEvents();
    auto* list = qobject_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Recibos de Caja"));
    ASSERT_EQ(list->tvDatos->recordCount(), 3);

    bool accepted = false;
    fd::whenModal([&](QWidget* modal) {
        auto* e = qobject_cast<TfrmBase*>(modal);
        if (!e && modal)
            e = modal->findChild<TfrmBase*>(QStringLiteral("frmPayablesReceivablesEdit"));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(typed(fd::find<LookupComboBox>(e, QStringLiteral("dbTipoDocId")), QStringLiteral("RC")), QString());
        EXPECT_EQ(typed(fd::find<LookupComboBox>(e, QStringLiteral("dbTerceroId")), QStringLiteral("900555111")), QString());
        fd::find<ImageComboBox>(e, QStringLiteral("cbTipoCaja"))->setItemIndex(1);
        EXPECT_EQ(fd::find<ImageComboBox>(e, QStringLiteral("dbBanco"))->editValue().toString(), QStringLiteral("11100501"));
        fd::find<CalcEdit>(e, QStringLiteral("dbMonto"))->setValue(1250000);
        fd::find<Memo>(e, QStringLiteral("dbDescripcion"))->setText(QStringLiteral("ABONO A FACTURAS"));
        fd::click(fd::find<QPushButton>(e, QStringLiteral("btAceptar")));
        accepted = !e->isVisible();
    });
    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acNuevo")));
    fd::processEvents();
    EXPECT_TRUE(accepted) << demo.messages.texts().join('\n').toStdString();
    TfrmBase* form = demo.main->activeForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Caption(), QStringLiteral("Documento: RC"));
    auto* cxc = fd::find<GridView>(form, QStringLiteral("tvCXC"));
    ASSERT_EQ(cxc->recordCount(), 3);
    ASSERT_TRUE(cxc->toggleCheck(0, cxc->columnByName(QStringLiteral("tvCXCSelected"))));
    QPointer<TfrmBase> guard(form);
    ASSERT_TRUE(fd::trigger(form, QStringLiteral("acAceptar")));
    fd::processEvents();
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    EXPECT_EQ(list->tvDatos->recordCount(), 4);
}

} // namespace
