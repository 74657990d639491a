// The purchase documents' search: titled by the list's scope, the last thirty days at
// first, only what is given sent, the type checked, and the last criteria kept.
#include "purchasing/purchaseinvoices/tests/PurchaseFixture.h"

#include "platform/widgets/Editors.h"

#include <QLabel>

namespace pitest {
namespace {

class PurchaseSearch : public PurchaseFixture {};

TEST_F(PurchaseSearch, TheRemissionsSearchSendsOnlyWhatIsGivenAndShowsItsLastCriteriaAgain)
{
    replyList({doc({{"TipoDocId", "RE1"}, {"Alcance", "RE"}})});
    TfrmBase* list = openList(QStringLiteral("REMISIONENT"));
    onModal(QStringLiteral("TfrmPurchaseInvoicesFind"), [&](TfrmBase& f) {
        EXPECT_EQ(f.Caption(), QStringLiteral("Buscar Remisiones de Entrada"));
        EXPECT_EQ(fd::find<DateEdit>(&f, QStringLiteral("edFechaIni"))->Date(), naive::dateTime(2024, 1, 31));
        EXPECT_EQ(fd::find<DateEdit>(&f, QStringLiteral("edFechaFin"))->Date(), naive::dateTime(2024, 3, 1));
        EXPECT_EQ(accept(f), QString());
        EXPECT_EQ(f.Results().toStringList(), (QStringList{"FECHAINI=31/01/2024", "FECHAFIN=01/03/2024", "DESCRIPCION="}));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(params(QStringLiteral("TfrmPurchaseInvoicesFind")), QStringList{"Alcance=RE"});
    ASSERT_EQ(calls(QStringLiteral("TInventar.getFacturasCompra")).size(), 2);

    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        TfrmBase& f = *modal->findChild<TfrmBase*>();
        reply(QStringLiteral("TContable.getTipoDocumento"), Reply().table(QStringLiteral("result"), {"NombreTDoc"}, {}));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QStringLiteral("ZZ")),
                  QStringLiteral("El Tipo de Documento especificado no es válido"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QString()), QString());
        fd::find<DateEdit>(&f, QStringLiteral("edFechaIni"))->setDate(naive::dateTime(2024, 2, 1));
        fd::find<LargeIntSpinEdit>(&f, QStringLiteral("edDocFinal"))->setValue(9);
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(f.Results().toStringList(),
                  (QStringList{"FECHAINI=01/02/2024", "FECHAFIN=01/03/2024", "DOCFINAL=9", "DESCRIPCION="}));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    const QList<QVariantMap> rows = fd::tableRows(calls(QStringLiteral("TInventar.getFacturasCompra")).last().param(QStringLiteral("Params")));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value(QStringLiteral("DocFinal")).toInt(), 9);
    EXPECT_TRUE(rows.first().value(QStringLiteral("Documento")).isNull());

    fd::whenModal([&](QWidget* modal) {
        ASSERT_TRUE(modal);
        TfrmBase& f = *modal->findChild<TfrmBase*>();
        EXPECT_EQ(fd::find<DateEdit>(&f, QStringLiteral("edFechaIni"))->Date(), naive::dateTime(2024, 2, 1));
        EXPECT_EQ(fd::find<LargeIntSpinEdit>(&f, QStringLiteral("edDocFinal"))->Value(), 9);
        // A type that exists is taken, its name shown.
        replyTipo(QStringLiteral("RE1"), QStringLiteral("RE"));
        EXPECT_EQ(typeAndLeave(&f, QStringLiteral("edTipoDocId"), QStringLiteral("re1")), QString());
        EXPECT_EQ(fd::find<QLabel>(&f, QStringLiteral("lbTipoDocId"))->text(), QStringLiteral("TIPO RE1"));
        fd::clickButton(&f, QStringLiteral("btCancelar"));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(calls(QStringLiteral("TInventar.getFacturasCompra")).size(), 3);
}

TEST_F(PurchaseSearch, EachScopeTitlesItsSearch)
{
    const struct {
        const char* origen;
        const char* title;
    } cases[] = {{"", "Buscar Facturas de Compra"},
                 {"DEVOLUCION", "Buscar Devoluciones Compra"},
                 {"DEVREMISIONENT", "Buscar Devoluciones de Remisiones de Entrada"},
                 {"ORDENCOMPRA", "Buscar Facturas de Compra"}};
    replyList({doc()});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origen);
        TfrmBase* list = openList(QLatin1String(c.origen));
        onModal(QStringLiteral("TfrmPurchaseInvoicesFind"), [&](TfrmBase& f) {
            EXPECT_EQ(f.Caption(), QString::fromUtf8(c.title));
            EXPECT_EQ(fd::find<ImageComboBox>(&f, QStringLiteral("cbEstado"))->currentText(), QStringLiteral("Todas las Facturas"));
            fd::clickButton(&f, QStringLiteral("btCancelar"));
        });
        ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    }
}

} // namespace
} // namespace pitest
