// What a newcomer sees with scripts/run --standin: the register opened from the ribbon
// against the demo replies, the asset with files marked, and its files shown.
#include "shell/program/frmMainUnt.h"

#include "framework/formfoundation/attachments/AttachmentPanel.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "platform/data/ClientDataSet.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/RibbonBar.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/moduletest/DemoProgram.h"

#include "framework/formfoundation/catalog/CatalogEditorForm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

namespace fd = formdriver;

// The register opened from the ribbon, on the ultrasound scanner AF-0001.
CatalogListForm* registerOnTheScanner(moduletest::DemoProgram& demo)
{
    auto* view = dynamic_cast<CatalogListForm*>(demo.openItem(8401, "Activos Fijos"));
    TClientDataSet* rows = view ? view->tbDatos() : nullptr;
    if (!rows || !rows->Locate(QStringLiteral("CodigoAct"), QStringLiteral("AF-0001"))
        || !view->tvDatos->focusRecNo(rows->RecNo()))
        return nullptr;
    view->updateActions();
    return view;
}

TEST(FixedAssetsDemo, TheRegisterOpensFromTheRibbonWithTheFilesOfAnAsset)
{
    moduletest::DemoProgram demo({QStringLiteral("FixedAssets.bpl")}, {QStringLiteral("assets")});
    ASSERT_TRUE(demo.signIn());
    QToolButton* item = demo.main->ribbon()->findItem(8401);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Activos Fijos"));
    fd::click(item);
    fd::processEvents();
    auto* view = dynamic_cast<CatalogListForm*>(demo.main->activeForm());
    ASSERT_NE(view, nullptr) << demo.messages.texts().join('\n').toStdString();
    EXPECT_EQ(view->Caption(), QStringLiteral("Activos Fijos"));
    TClientDataSet* rows = view->tbDatos();
    ASSERT_EQ(rows->RecordCount(), 5);
    ASSERT_TRUE(rows->Locate(QStringLiteral("CodigoAct"), QStringLiteral("AF-0001")));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("IndAnexo"))->AsInteger(), 1);
    ASSERT_TRUE(view->tvDatos->focusRecNo(rows->RecNo()));
    view->tvDatos->OnCellDblClick(view->tvDatos->columnByField(QStringLiteral("IndAnexo")));
    auto* files = view->findChild<AttachmentPanel*>(QStringLiteral("pnArchivos"));
    ASSERT_NE(files, nullptr);
    EXPECT_FALSE(files->isHidden());
    EXPECT_EQ(files->tbArchivo->RecordCount(), 2);
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.messages.texts().join('\n').toStdString();
}

TEST(FixedAssetsDemo, TheEditorAndTheDetailOfAnAssetOpenWithTheirSampleData)
{
    moduletest::DemoProgram demo({QStringLiteral("FixedAssets.bpl")}, {QStringLiteral("assets")});
    ASSERT_TRUE(demo.signIn());
    CatalogListForm* view = registerOnTheScanner(demo);
    ASSERT_NE(view, nullptr) << demo.shownTexts();

    // The editor shows the scanner's record with its acquisition types; cancelled.
    QString nombre;
    int tipos = -1;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* edit = w->isVisible() ? w->findChild<CatalogEditorForm*>() : nullptr) {
                nombre = edit->tbRegistro()->FieldByName(QStringLiteral("NombreAct"))->AsString();
                tipos = edit->dataset(QStringLiteral("tbTipoAdq"))->RecordCount();
                edit->btCerrar()->click();
                return;
            }
    });
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acEditar")));
    fd::processEvents();
    EXPECT_EQ(nombre, QStringLiteral("ECOGRAFO DOPPLER COLOR"));
    EXPECT_EQ(tipos, 4);

    // The detail, in a tab: its policies, improvement and maintenance jobs.
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acDetalle")));
    fd::processEvents();
    TfrmBase* detalle = demo.main->activeForm();
    ASSERT_NE(detalle, nullptr);
    EXPECT_EQ(detalle->Caption(), QStringLiteral("Detalle de Activo Fijo")) << demo.shownTexts();
    EXPECT_EQ(detalle->findChild<TClientDataSet*>(QStringLiteral("tbDetalle"))->RecordCount(), 2);
    EXPECT_EQ(detalle->findChild<TClientDataSet*>(QStringLiteral("tbMantnto"))->RecordCount(), 2);
    EXPECT_EQ(detalle->findChild<QLabel*>(QStringLiteral("lbEstado"))->text(), QStringLiteral("ACTIVO"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

TEST(FixedAssetsDemo, TheRegistersPrintOpensTheLabelsOfTheFocusedAsset)
{
    moduletest::DemoProgram demo({QStringLiteral("FixedAssets.bpl")}, {QStringLiteral("assets")});
    ASSERT_TRUE(demo.signIn());
    CatalogListForm* view = registerOnTheScanner(demo);
    ASSERT_NE(view, nullptr) << demo.shownTexts();
    QString caption, codigo, nombre;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            auto* labels = w->objectName() == QLatin1String("frmFixedAssetsIBar")
                               ? qobject_cast<TfrmBase*>(w)
                               : w->findChild<TfrmBase*>(QStringLiteral("frmFixedAssetsIBar"));
            if (labels) {
                caption = labels->Caption();
                codigo = labels->findChild<QLabel*>(QStringLiteral("lbCodigoAct"))->text();
                nombre = labels->findChild<QLabel*>(QStringLiteral("lbNombreAct"))->text();
                labels->findChild<QPushButton*>(QStringLiteral("btCancelar"))->click();
                return;
            }
        }
    });
    ASSERT_TRUE(fd::trigger(view, QStringLiteral("acImprimir")));
    fd::processEvents();
    EXPECT_EQ(caption, QStringLiteral("Imprimir Etiqueta")) << demo.shownTexts();
    EXPECT_EQ(codigo, QStringLiteral("AF-0001"));
    EXPECT_EQ(nombre, QStringLiteral("ECOGRAFO DOPPLER COLOR"));
    EXPECT_TRUE(demo.messages.texts().isEmpty()) << demo.shownTexts();
}

} // namespace
