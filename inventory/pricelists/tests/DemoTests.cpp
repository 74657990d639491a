// What a newcomer sees with scripts/run --standin: the price lists and the tariff
// manuals opened from the ribbon against the demo replies, the voided list drawn as
// such, and the dependent list's detail showing its parent's items with its discount.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "platform/rtl/MessageService.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

// The form a modal window shows (the window itself, or the form inside its frame).
TfrmBase* modalForm(QWidget* AModal)
{
    auto* form = qobject_cast<TfrmBase*>(AModal);
    return form || !AModal ? form : AModal->findChild<TfrmBase*>();
}

CatalogListForm* openFromRibbon(moduletest::DemoProgram& demo, int item, const QString& caption)
{
    QToolButton* button = demo.main->ribbon()->findItem(item);
    if (!button || button->text() != caption)
        return nullptr;
    fd::click(button);
    fd::processEvents();
    return dynamic_cast<CatalogListForm*>(demo.main->activeForm());
}

TEST(PriceListsDemo, TheListsAndTheManualsOpenFromTheRibbonAndADependentListShowsItsDiscount)
{
    moduletest::DemoProgram demo({QStringLiteral("PriceLists.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    CatalogListForm* list = openFromRibbon(demo, 904, QStringLiteral("Listas de Precios"));
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(list->Caption(), QStringLiteral("Listas de Precios"));
    ASSERT_EQ(list->tbDatos()->RecordCount(), 3);
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("PrecioId"), 3));
    GridColumn* nombre = list->tvDatos->columnByField(QStringLiteral("NombreLst"));
    EXPECT_EQ(list->tvDatos->OnGetContentStyle(GridRecord(list->tvDatos, list->tbDatos()->RecNo() - 1), nombre),
              demo.main->dmData()->getStyle(QStringLiteral("StateAN")));

    // The wholesale list's detail, stacked in the list's tab.
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("PrecioId"), 2));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());
    ASSERT_TRUE(list->acManager->find(QStringLiteral("acDetalle"))->execute());
    fd::processEvents();
    auto* detalle = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(detalle, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(detalle->Caption(), QStringLiteral("Lista de Precios L02"));
    EXPECT_EQ(detalle->findChild<QLabel*>(QStringLiteral("lbLista"))->text(),
              QStringLiteral("L02 - MAYORISTAS   (L01 - 10.00 %)"));
    ASSERT_TRUE(detalle->tbDatos()->Locate(QStringLiteral("ItemId"), 1));
    EXPECT_EQ(detalle->tbDatos()->FieldByName(QStringLiteral("Precio"))->AsCurrency(), Currency::fromInt(1112));

    CatalogListForm* manuals = openFromRibbon(demo, 905, QStringLiteral("Manuales Tarifarios"));
    ASSERT_NE(manuals, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(manuals->Caption(), QStringLiteral("Manuales Tarifarios"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

// The detail's item editor, the promotions and the print of a list, as the demo's
// replies give them.
TEST(PriceListsDemo, ItemsPromotionsAndThePrintOpenWithTheirSampleData)
{
    moduletest::DemoProgram demo({QStringLiteral("PriceLists.bpl")}, {QStringLiteral("inventory")});
    ASSERT_TRUE(demo.signIn());
    CatalogListForm* list = openFromRibbon(demo, 904, QStringLiteral("Listas de Precios"));
    ASSERT_NE(list, nullptr) << demo.messages.texts().join('\n').toStdString();
    ASSERT_TRUE(list->tbDatos()->Locate(QStringLiteral("PrecioId"), 1));
    list->tvDatos->focusRecNo(list->tbDatos()->RecNo());

    // The print dialog of the public list, with the company's VAT mark.
    QString impresion;
    fd::whenModal([&](QWidget* modal) {
        if (TfrmBase* f = modalForm(modal)) {
            impresion = f->Caption() + QLatin1Char('|') + fd::find<QLabel>(f, QStringLiteral("lbCodigoLst"))->text();
            f->Close(mrCancel);
        }
    });
    ASSERT_TRUE(list->acManager->find(QStringLiteral("acImprimir"))->execute());
    fd::processEvents();
    EXPECT_EQ(impresion, QStringLiteral("Imprimir Lista de Precios|L01"));

    ASSERT_TRUE(list->acManager->find(QStringLiteral("acDetalle"))->execute());
    fd::processEvents();
    auto* detalle = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(detalle, nullptr);
    ASSERT_TRUE(detalle->tbDatos()->Locate(QStringLiteral("ItemId"), 1));
    detalle->tvDatos->focusRecNo(detalle->tbDatos()->RecNo());
    QString item;
    fd::whenModal([&](QWidget* modal) {
        if (TfrmBase* f = modalForm(modal)) {
            TClientDataSet* rec = f->findChild<TClientDataSet*>(QStringLiteral("tbRegistro"));
            if (rec)
                item = rec->FieldByName(QStringLiteral("CodigoProd"))->AsString() + QLatin1Char('|') +
                       rec->FieldByName(QStringLiteral("PrecioMinCalc"))->AsCurrency().toString();
            f->Close(mrCancel);
        }
    });
    ASSERT_TRUE(detalle->acManager->find(QStringLiteral("acEditar"))->execute());
    fd::processEvents();
    EXPECT_EQ(item, QStringLiteral("P101|988"));   // 80 % of 1,235

    CatalogListForm* promos = openFromRibbon(demo, 908, QStringLiteral("Promociones"));
    ASSERT_NE(promos, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(promos->Caption(), QStringLiteral("Promociones"));
    EXPECT_EQ(promos->tbDatos()->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

} // namespace
