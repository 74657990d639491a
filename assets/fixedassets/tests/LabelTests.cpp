// The asset labels as the register's "Imprimir" opens them: what the page shows for one
// asset or several, the company asked once, the design and the two datasets bound, the
// preview that keeps the dialog and the print that ends it, and the designer behind the
// design right of the module.
#include "assets/fixedassets/tests/FixedAssetsFixture.h"

#include "framework/reportprinting/dmPrintUnt.h"
#include "platform/widgets/Editors.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPointer>

namespace fatest {
namespace {

class LabelTest : public FixedAssetsFixture {
protected:
    void SetUp() override
    {
        FixedAssetsFixture::SetUp();
        // The shipped design, from the module's folder where the build installs it.
        shipDesign(QStringLiteral("FixedAssets"), QStringLiteral("FIXEDASSETSBARR"));
    }

    // Opens the labels of the assets from the register; fn runs while they are open.
    void labelsOf(const QList<int>& ids, std::function<void(TfrmBase&)> fn)
    {
        CatalogListForm* list = openList();
        ASSERT_TRUE(list);
        if (ids.size() == 1)
            focus(list, ids.first());
        else
            select(list, ids);
        onModal(QStringLiteral("TfrmFixedAssetsIBar"), std::move(fn));
        ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    }
};

TEST_F(LabelTest, OneAssetShowsItsCodeAndNameSeveralTheirCount)
{
    const struct {
        QList<int> ids;
        const char* codigo;
        const char* nombre;
    } cases[] = {{{11}, "AF-001", "ACTIVO 11"}, {{13, 10, 11}, "3 Activos", "Varios Activos"}};
    for (const auto& c : cases) {
        QString codigo, nombre, caption;
        const int before = int(server.requests().size());
        labelsOf(c.ids, [&](TfrmBase& labels) {
            caption = labels.Caption();
            codigo = fd::find<Label>(&labels, "lbCodigoAct")->text();
            nombre = fd::find<Label>(&labels, "lbNombreAct")->text();
        });
        EXPECT_EQ(caption, QStringLiteral("Imprimir Etiqueta"));
        EXPECT_EQ(codigo, QLatin1String(c.codigo));
        EXPECT_EQ(nombre, QLatin1String(c.nombre));
        EXPECT_EQ(sentMethods(before).count(QStringLiteral("TInventar.getDatosEmpresa")), 1);
        EXPECT_TRUE(lastParamNames(QStringLiteral("TInventar.getDatosEmpresa")).isEmpty());
    }
}

TEST_F(LabelTest, APreviewKeepsTheDialogAndAPrintEndsIt)
{
    QStringList menu;
    bool openAfterPreview = false;
    QPointer<TfrmBase> dialog;
    labelsOf({13, 10, 11}, [&](TfrmBase& labels) {
        dialog = &labels;
        for (QAction* a : fd::find<QMenu>(&labels, "mnImprimir")->actions())
            menu << (a->isSeparator() ? QStringLiteral("-") : a->text());
        fd::trigger(&labels, QStringLiteral("acPreliminar"));
        openAfterPreview = labels.isVisible() && labels.ModalResult() == 0;
        fd::trigger(&labels, QStringLiteral("acImprimir"));
    });
    EXPECT_EQ(menu, (QStringList{"Imprimir Documento", "Presentación Preliminar", "-", "Modificar Diseño"}));
    EXPECT_TRUE(openAfterPreview);
    EXPECT_TRUE(!dialog || !dialog->isVisible());
    using Kind = report::RecordingReportUi::Kind;
    ASSERT_EQ(ui.entries.size(), 2u);
    EXPECT_EQ(ui.entries[0].kind, Kind::Preview);
    EXPECT_EQ(ui.entries[1].kind, Kind::Print);
    for (const auto& e : ui.entries) {
        EXPECT_EQ(e.design, QStringLiteral("FIXEDASSETSBARR"));
        // Exactly the company and the assets, one label each.
        EXPECT_EQ(e.dataSets, (QStringList{"Empresa", "Activo"}));
        EXPECT_EQ(e.pages, 3);
    }
}

TEST_F(LabelTest, TheDesignerNeedsTheDesignRightOnTheModule)
{
    for (const bool derecho : {false, true}) {
        clock->advanceSecs(121);   // the session forgets the rights it knew
        permisos(derecho ? QStringLiteral("RUN=S,MOD=S,DSG=S") : QStringLiteral("RUN=S,MOD=S"));
        ui.entries.clear();
        bool enabled = false;
        labelsOf({11}, [&](TfrmBase& labels) {
            enabled = action(&labels, QStringLiteral("acDiseno"))->isEnabled();
            fd::trigger(&labels, QStringLiteral("acDiseno"));
        });
        EXPECT_EQ(enabled, derecho);
        EXPECT_EQ(ui.entries.size(), derecho ? 1u : 0u);
        EXPECT_TRUE(programsAsked().contains(QStringLiteral("FIXEDASSETS.BPL")));
    }
}

} // namespace
} // namespace fatest
