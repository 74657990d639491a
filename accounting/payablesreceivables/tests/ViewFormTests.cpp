// The treasury document list against the stand-in: captions by scope, the first load,
// the rights, the kept search dialog, and the voucher forms opened for the focused row
// whose returned rows land on the row of their own key.
#include "accounting/payablesreceivables/tests/PayablesFixture.h"

#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "testing/formdriver/FormDriver.h"
#include "testing/formdriver/ReplyTables.h"
#include "testing/picklists/PickListDoubles.h"

#include <QDir>
#include <QFileInfo>
#include <QToolBar>

#include <gtest/gtest.h>

namespace prtest {
namespace {

const QStringList kDocsCols{"TipoDocId:S4", "Documento:L",  "SoporteId:I",   "FechaDoc:D",   "NumeroNit:S20",
                            "NombreTerc:S120", "Descripcion:S250", "DebitoMon:C", "CreditoMon:C", "Moneda:S3",
                            "Soporte:S60", "NombreSuc:S60", "Estado:S2", "CausaAnul:S120"};

QVariantList doc(const QVariantMap& v = {})
{
    static const QVariantMap defaults{{"TipoDocId", "RC"},  {"Documento", 15},        {"SoporteId", 0},
                                      {"FechaDoc", naive::dateTime(2024, 3, 1)},      {"NumeroNit", "900123456"},
                                      {"NombreTerc", "ACME S.A."}, {"Descripcion", "ABONO"}, {"DebitoMon", 100.0},
                                      {"CreditoMon", 100.0}, {"Moneda", "COP"}, {"Soporte", ""},
                                      {"NombreSuc", "PRINCIPAL"}, {"Estado", "AC"}, {"CausaAnul", ""}};
    return row(kDocsCols, defaults, v);
}

const char* const kVoucherForms[] = {"TfrmAccountingVouchersDocm", "TfrmAccountingVouchersEdit",
                                     "TfrmAccountingVouchersFind", "TfrmAccountingVouchersIDoc"};

class PayablesView : public PayablesFixture {
protected:
    void SetUp() override
    {
        PayablesFixture::SetUp();
        picklists::reset();
        for (const char* cls : kVoucherForms)
            picklists::installDouble(QLatin1String(cls));
    }
    void TearDown() override
    {
        picklists::reset();
        PayablesFixture::TearDown();
    }
    void replyList(const QList<QVariantList>& rows)
    {
        reply(QStringLiteral("TContable.getDocumentos"), Reply().table(QStringLiteral("result"), kDocsCols, rows));
    }
    CatalogListForm* openList(const QStringList& lines = {"ALCANCE=RC"})
    {
        return qobject_cast<CatalogListForm*>(open(QStringLiteral("TfrmPayablesReceivablesView"), lines));
    }
    static TClientDataSet* docs(CatalogListForm* list) { return list->tbDatos(); }
    static picklists::ResultLine returned(const QVariantMap& v)
    {
        return picklists::ResultLine::table(QStringLiteral("Documento"), kDocsCols, {doc(v)});
    }
};

TEST_F(PayablesView, TheScopeNamesTheListAndTheFirstLoadSendsTheEmptyCriteria)
{
    struct Case {
        QStringList lines;
        const char* caption;
    };
    const Case cases[] = {{{"ALCANCE=RC"}, "Recibos de Caja"},
                          {{"ALCANCE=CE"}, "Comprobantes de Pago"},
                          {{"ALCANCE=AP"}, "Documentos CxC / CxP"},
                          {{}, "Documentos CxC / CxP"}};
    replyList({doc({{"Documento", 16}}), doc({{"TipoDocId", "CE"}, {"Documento", 2}}), doc({{"Documento", 15}})});
    for (const Case& c : cases) {
        CatalogListForm* list = openList(c.lines);
        ASSERT_TRUE(list) << c.caption;
        EXPECT_EQ(list->Caption(), QString::fromUtf8(c.caption));
        list->Close(mrCancel);
    }
    CatalogListForm* list = openList();
    const StandInRequest sent = calls(QStringLiteral("TContable.getDocumentos")).last();
    EXPECT_EQ(sent.paramNames(), (QStringList{"Params", "Alcance"}));
    EXPECT_EQ(sent.param("Params"),
              QStringLiteral(R"({"table":[["FechaIni",11,0],["FechaFin",11,0],["TipoDocId",1,4],["Documento",3,0],)"
                             R"(["DocFinal",3,0],["TerceroId",3,0],["Registros",3,0],["Estado",1,2],["Alcance",1,20]],)"
                             R"("data":[]})"));
    EXPECT_EQ(sent.param("Alcance"), QStringLiteral("RC"));
    // Ordered by type and number.
    EXPECT_EQ(column(docs(list), QStringLiteral("TipoDocId")) + column(docs(list), QStringLiteral("Documento")),
              (QStringList{"CE", "RC", "RC", "2", "15", "16"}));
    EXPECT_FALSE(list->tvDatos->columnByField(QStringLiteral("CausaAnul"))->Visible());
    EXPECT_FALSE(action(list, QStringLiteral("acSoporte"))->isEnabled());
}

TEST_F(PayablesView, TheMainBarIsNamedAndEachGroupStartsWithOneSeparator)
{
    replyList({doc()});
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    auto* bar = list->findChild<QToolBar*>(QStringLiteral("tbMenu"));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->windowTitle(), QStringLiteral("Menú Principal"));
    QStringList shown;
    for (QAction* a : bar->actions())
        if (a->isVisible())
            shown << (a->isSeparator() ? QStringLiteral("|") : a->objectName());
    EXPECT_EQ(shown.join(QLatin1Char(' ')),
              QStringLiteral("acBuscar | acNuevo | acAnular | acDetalle acImprimir | acHerramientas"));
}

TEST_F(PayablesView, TheRightsAndTheStateGateNewAndVoid)
{
    permisos(QStringLiteral("RUN=S,MOD=N,ANL=S"));
    replyList({doc({{"Documento", 15}, {"Estado", "AC"}}), doc({{"Documento", 16}, {"Estado", "AN"}}),
               doc({{"Documento", 17}, {"Estado", "CE"}})});
    CatalogListForm* list = openList();
    EXPECT_TRUE(programsAsked().contains(QStringLiteral("ACCOUNTINGVOUCHERS.BPL")));
    EXPECT_FALSE(action(list, QStringLiteral("acNuevo"))->isEnabled());
    GridView* tv = list->tvDatos;
    const struct {
        int row;
        bool anular;
        const char* style;
    } cases[] = {{0, true, "StateSU"}, {1, false, "StateAN"}, {2, false, nullptr}};
    for (const auto& c : cases) {
        focusCell(tv, c.row);
        EXPECT_EQ(action(list, QStringLiteral("acAnular"))->isEnabled(), c.anular) << c.row;
        EXPECT_EQ(tv->OnGetContentStyle(GridRecord(tv, tv->focusedSourceRow()), tv->columnByField(QStringLiteral("NombreTerc"))),
                  c.style ? dm->getStyle(QLatin1String(c.style)) : nullptr)
            << c.row;
    }
}

TEST_F(PayablesView, TheSearchDialogIsKeptAndItsCriteriaCarryTheScope)
{
    replyList({doc()});
    CatalogListForm* list = openList();
    picklists::script(QStringLiteral("TfrmAccountingVouchersFind"), {"FECHAINI=01/03/2024", "ESTADO=AN", "DESCRIPCION=x"});
    replyList({doc({{"Documento", 9}, {"Estado", "AN"}, {"CausaAnul", "ERROR"}})});
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    const auto* find = request(QStringLiteral("TfrmAccountingVouchersFind"));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
    EXPECT_EQ(find->params, QStringList{"ALCANCE=RC"});
    ASSERT_EQ(calls(QStringLiteral("TContable.getDocumentos")).size(), 2);
    const QList<QVariantMap> sent = fd::tableRows(calls(QStringLiteral("TContable.getDocumentos")).last().param("Params"));
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(sent.first().value("FechaIni").toLongLong(), Qt::UTC).date(),
              QDate(2024, 3, 1));
    EXPECT_EQ(sent.first().value("Estado").toString(), "AN");
    EXPECT_EQ(sent.first().value("Alcance").toString(), "RC");
    EXPECT_TRUE(list->tvDatos->columnByField(QStringLiteral("CausaAnul"))->Visible());
    EXPECT_EQ(column(docs(list), QStringLiteral("Documento")), QStringList{"9"});
    ASSERT_TRUE(run(list, QStringLiteral("acBuscar")));
    EXPECT_EQ(picklists::openings(QStringLiteral("TfrmAccountingVouchersFind")).size(), 1);
}

TEST_F(PayablesView, VoucherFormsOpenForTheFocusedRowAndTheirRowsLandOnTheirOwnKey)
{
    permisos(QStringLiteral("RUN=S,MOD=S,ANL=S"));
    replyList({doc({{"Documento", 15}}), doc({{"Documento", 16}})});
    CatalogListForm* list = openList();
    focusCell(list->tvDatos, 0);

    // View: stacked on the tab, the returned row over RC-15 although the focus moved.
    picklists::stayOpen(QStringLiteral("TfrmAccountingVouchersDocm"));
    ASSERT_TRUE(run(list, QStringLiteral("acDetalle")));
    const auto* view = request(QStringLiteral("TfrmAccountingVouchersDocm"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->library, QStringLiteral("ACCOUNTINGVOUCHERS.BPL"));
    EXPECT_TRUE(view->sameForm);
    EXPECT_EQ(view->params, (QStringList{"TipoDocId=RC", "Documento=15"}));
    focusCell(list->tvDatos, 1);
    picklists::scriptResults(QStringLiteral("TfrmAccountingVouchersDocm"),
                             {returned({{"Documento", 15}, {"Descripcion", "VISTO"}}),
                              picklists::ResultLine::value(QStringLiteral("Operacion=1"))});
    ASSERT_TRUE(picklists::answerNow(view->form));
    EXPECT_EQ(column(docs(list), QStringLiteral("Descripcion")), (QStringList{"VISTO", "ABONO"}));

    // Void: modal, "Operacion=3", the voided row over RC-15.
    focusCell(list->tvDatos, 0);
    picklists::scriptResults(QStringLiteral("TfrmAccountingVouchersEdit"),
                             {returned({{"Documento", 15}, {"Estado", "AN"}}),
                              picklists::ResultLine::value(QStringLiteral("Operacion=3"))});
    ASSERT_TRUE(run(list, QStringLiteral("acAnular")));
    EXPECT_EQ(params(QStringLiteral("TfrmAccountingVouchersEdit")), (QStringList{"Operacion=3", "TipoDocId=RC", "Documento=15"}));
    EXPECT_EQ(column(docs(list), QStringLiteral("Estado")), (QStringList{"AN", "AC"}));
    focusCell(list->tvDatos, 0);
    EXPECT_FALSE(action(list, QStringLiteral("acAnular"))->isEnabled());

    // Print: modal, the same two lines, no callback.
    ASSERT_TRUE(run(list, QStringLiteral("acImprimir")));
    const auto* print = request(QStringLiteral("TfrmAccountingVouchersIDoc"));
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->params, (QStringList{"TipoDocId=RC", "Documento=15"}));
    EXPECT_FALSE(print->hasFinish);
    EXPECT_EQ(list->detailAction(QStringLiteral("acImprimir"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    ASSERT_TRUE(fd::trigger(list, QStringLiteral("acExcel")));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + QStringLiteral("/Temp/Documentos_1.xlsx")))
        << s(QDir(folder.path() + QStringLiteral("/Temp")).entryList().join(','));
}

TEST_F(PayablesView, ViewingNeedsTheRightToRunTheVoucherProgram)
{
    permisos(QStringLiteral("RUN=N,MOD=S,ANL=S"));
    replyList({doc()});
    CatalogListForm* list = openList();
    ASSERT_TRUE(list);
    focusCell(list->tvDatos, 0);
    run(list, QStringLiteral("acDetalle"));
    EXPECT_EQ(request(QStringLiteral("TfrmAccountingVouchersDocm")), nullptr);
    EXPECT_EQ(messages.texts().value(0),
              QStringLiteral("No esta autorizado para utilizar esta opción / programa. Consulte con el administrador de la "
                             "aplicación por la autorización."));
}

} // namespace
} // namespace prtest
