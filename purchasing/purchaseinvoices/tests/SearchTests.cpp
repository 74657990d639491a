// The purchase documents' search: titled by the list's scope, the last thirty days at
// first, only what is given sent, the type checked, and the last criteria kept.
#include "purchasing/purchaseinvoices/tests/PurchaseFixture.h"

#include "framework/formfoundation/FormHelpers.h"
#include "platform/widgets/Editors.h"

#include <QLabel>

namespace pitest {
namespace {

class PurchaseSearch : public PurchaseFixture {};

// A search whose reply names no documents lists none, never those of the search before.
TEST_F(PurchaseSearch, ASearchWithoutDocumentsInItsReplyListsNone)
{
    replyList({doc()});
    TfrmBase* list = openList();
    ASSERT_EQ(column(list, QStringLiteral("Documento")).size(), 1);
    reply(QStringLiteral("TInventar.getFacturasCompra"), Reply().value(QStringLiteral("result"), QVariant()));
    onModal(QStringLiteral("TfrmPurchaseInvoicesFind"), [&](TfrmBase& f) { EXPECT_EQ(accept(f), QString()); });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    ASSERT_EQ(calls(QStringLiteral("TInventar.getFacturasCompra")).size(), 2);
    EXPECT_EQ(column(list, QStringLiteral("Documento")), QStringList());
}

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

// The row limit is a calculator box of whole numbers, empty of a limit at 0; a limit
// goes after the description and before the state.
TEST_F(PurchaseSearch, TheRowLimitIsAWholeNumberCalculatorSentBeforeTheState)
{
    replyList({doc()});
    TfrmBase* list = openList();
    onModal(QStringLiteral("TfrmPurchaseInvoicesFind"), [&](TfrmBase& f) {
        auto* registros = fd::find<CalcEdit>(&f, QStringLiteral("edRegistros"));
        EXPECT_EQ(registros->DisplayFormat(), QStringLiteral("0"));
        EXPECT_EQ(registros->Value(), 0.0);
        registros->setValue(25);
        FormHelpers::selectValue(fd::find<ImageComboBox>(&f, QStringLiteral("cbEstado")), QStringLiteral("AN"));
        fd::find<DateEdit>(&f, QStringLiteral("edFechaIni"))->setFocus();
        fd::clickButton(&f, QStringLiteral("btAceptar"));
        EXPECT_EQ(f.Results().toStringList(), (QStringList{"FECHAINI=31/01/2024", "FECHAFIN=01/03/2024", "DESCRIPCION=",
                                                           "REGISTROS=25", "ESTADO=AN"}));
    });
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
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

// A supplier or a type refused when typed still shows in its box: the search does not
// go with it as if it were a criterion (a supplier 0, or the type as typed), and the
// dialog stays open until it is corrected or emptied.
TEST_F(PurchaseSearch, ACriterionRefusedWhenTypedKeepsTheSearchFromRunning)
{
    const struct {
        const char* list;
        const char* dialog;
        const char* loads;
        const char* box;
        const char* check;
        const char* typed;
        const char* refusal;
    } cases[] = {
        {"TfrmPurchaseInvoicesFecE", "TfrmPurchaseInvoicesFecF", "TInventar.getFacturasCompraXML", "edTerceroId",
            "TContable.getTerceroXNit", "999", "El Número de Identificación especificado no es válido"},
        {"TfrmPurchaseInvoicesView", "TfrmPurchaseInvoicesFind", "TInventar.getFacturasCompra", "edTerceroId",
            "TContable.getTerceroXNit", "999", "El Número de Identificación especificado no es válido"},
        {"TfrmPurchaseInvoicesView", "TfrmPurchaseInvoicesFind", "TInventar.getFacturasCompra", "edTipoDocId",
            "TContable.getTipoDocumento", "ZZ", "El Tipo de Documento especificado no es válido"},
    };
    replyList({doc()});
    reply(QStringLiteral("TInventar.getFacturasCompraXML"),
        Reply().table(QStringLiteral("result"), {"RegistroId:I"}, {}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        TfrmBase* list = open(QLatin1String(c.list));
        const qsizetype loads = calls(QLatin1String(c.loads)).size();
        onModal(QLatin1String(c.dialog), [&](TfrmBase& f) {
            reply(QLatin1String(c.check),
                Reply().table(QStringLiteral("result"), {"TerceroId:I", "NombreTerc", "NombreTDoc"}, {}));
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(c.box), QLatin1String(c.typed)), QString::fromUtf8(c.refusal));
            fd::find<DateEdit>(&f, QStringLiteral("edFechaIni"))->setFocus();
            EXPECT_EQ(accept(f), QString::fromUtf8(c.refusal));
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(typeAndLeave(&f, QLatin1String(c.box), QString()), QString());
            EXPECT_EQ(accept(f), QString());
            EXPECT_EQ(f.Results().toStringList(),
                (QStringList{"FECHAINI=31/01/2024", "FECHAFIN=01/03/2024", "DESCRIPCION="}));
        });
        ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
        EXPECT_EQ(calls(QLatin1String(c.loads)).size(), loads + 1);
    }
}

} // namespace
} // namespace pitest
