// A search dialog kept by its list: created once, shown again with what was typed,
// its results loaded into the criteria dataset on OK, nothing changed on Cancel.
#include "framework/formfoundation/FormRegistry.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/DateTimeUtil.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"

#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The criteria dialog double: counts its creations and shows, and answers by script.
class TfrmCatalogTestFndI : public TfrmBase {
public:
    using TfrmBase::TfrmBase;
    static inline int created = 0;
    static inline std::function<void(TfrmCatalogTestFndI&)> script;
    static inline QStringList createdWith;
    int shows = 0;
    void doCreateForm(StringList& AParams) override
    {
        ++created;
        createdWith = AParams.toStringList();
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        TfrmBase::showEvent(e);
        ++shows;
        QPointer<TfrmCatalogTestFndI> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && script)
                script(*self);
        });
    }
};
QUORLA_REGISTER_FORM(TfrmCatalogTestFndI);

TEST(CatalogSearchDialog, ReusedAndLoadedIntoTheCriteriaOnOkOnly)
{
    TfrmCatalogTestFndI::created = 0;
    TfrmBase list;
    QStringList asked;
    list.doCreateFrmbase = [&](const QString& lib, const QString& cls, StringList* p, TProcFrmBase cb, QObject* owner) {
        asked << lib + "/" + cls;
        TfrmBase* f = FormRegistry::create(cls, owner);
        f->doCloseForm = std::move(cb);
        f->doCreateForm(*p);
        return f;
    };
    TClientDataSet tbParams(QStringLiteral("tbParams"));
    tbParams.FieldDefs().Add(QStringLiteral("NumeroNit"), ftString, 15);
    tbParams.FieldDefs().Add(QStringLiteral("Nombre"), ftString, 60);
    tbParams.FieldDefs().Add(QStringLiteral("FechaIni"), ftDateTime);
    tbParams.FieldDefs().Add(QStringLiteral("Registros"), ftInteger);
    tbParams.CreateDataSet();

    SearchDialogBinding search(QStringLiteral("BENEFICIARIES.BPL"), QStringLiteral("TfrmCatalogTestFndI"));
    int reloads = 0;
    // The hook sees the dialog before every show, the kept one too.
    QList<int> shownBefore;
    search.beforeShow = [&](TfrmBase& d) { shownBefore << static_cast<TfrmCatalogTestFndI&>(d).shows; };

    TfrmCatalogTestFndI::script = [](TfrmCatalogTestFndI& d) {
        d.Results().clear();
        d.AddResultParam(QStringLiteral("numeronit"), QStringLiteral("900123"));
        d.AddResultParam(QStringLiteral("Nombre"), QString());
        d.AddResultParam(QStringLiteral("FechaIni"), QStringLiteral("05/03/2024"));
        d.AddResultParam(QStringLiteral("Registros"), QStringLiteral("50"));
        d.Close(mrOk);
    };
    EXPECT_TRUE(search.run(list, &tbParams, [&] { ++reloads; }));
    EXPECT_EQ(reloads, 1);
    ASSERT_EQ(tbParams.RecordCount(), 1);
    EXPECT_EQ(tbParams.FieldByName(QStringLiteral("NumeroNit"))->AsString(), QStringLiteral("900123"));
    EXPECT_TRUE(tbParams.FieldByName(QStringLiteral("Nombre"))->IsNull());
    EXPECT_EQ(tbParams.FieldByName(QStringLiteral("FechaIni"))->AsDateTime(), naive::dateTime(2024, 3, 5));
    EXPECT_EQ(tbParams.FieldByName(QStringLiteral("Registros"))->AsInteger(), 50);

    // Cancel: the same dialog, nothing reloaded, the criteria unchanged.
    TfrmCatalogTestFndI::script = [](TfrmCatalogTestFndI& d) { d.Close(mrCancel); };
    EXPECT_FALSE(search.run(list, &tbParams, [&] { ++reloads; }));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(tbParams.FieldByName(QStringLiteral("NumeroNit"))->AsString(), QStringLiteral("900123"));

    // Accepted without any line: nothing changes either.
    TfrmCatalogTestFndI::script = [](TfrmCatalogTestFndI& d) {
        d.Results().clear();
        d.Close(mrOk);
    };
    EXPECT_FALSE(search.run(list, &tbParams, [&] { ++reloads; }));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(tbParams.FieldByName(QStringLiteral("NumeroNit"))->AsString(), QStringLiteral("900123"));

    // ... unless empty boxes mean "everything": one blank row, and the list reloads.
    search.emptyReloads = true;
    EXPECT_TRUE(search.run(list, &tbParams, [&] { ++reloads; }));
    EXPECT_EQ(reloads, 2);
    ASSERT_EQ(tbParams.RecordCount(), 1);
    EXPECT_TRUE(tbParams.FieldByName(QStringLiteral("NumeroNit"))->IsNull());
    EXPECT_TRUE(tbParams.FieldByName(QStringLiteral("Registros"))->IsNull());

    EXPECT_EQ(TfrmCatalogTestFndI::created, 1);
    EXPECT_EQ(asked, QStringList{QStringLiteral("BENEFICIARIES.BPL/TfrmCatalogTestFndI")});
    auto* dialog = dynamic_cast<TfrmCatalogTestFndI*>(search.dialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->shows, 4);
    EXPECT_EQ(shownBefore, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(dialog->Owner(), &list);
    TfrmCatalogTestFndI::script = nullptr;
}

TEST(CatalogSearchDialog, ASeedReachesTheDialogOnceAndIsNeverACriterion)
{
    TfrmBase list;
    list.doCreateFrmbase = [](const QString&, const QString& cls, StringList* p, TProcFrmBase cb, QObject* owner) {
        TfrmBase* f = FormRegistry::create(cls, owner);
        f->doCloseForm = std::move(cb);
        f->doCreateForm(*p);
        return f;
    };
    TClientDataSet tbParams(QStringLiteral("tbParams"));
    tbParams.FieldDefs().Add(QStringLiteral("Nombre1"), ftString, 30);
    tbParams.FieldDefs().Add(QStringLiteral("Text"), ftString, 30);
    tbParams.CreateDataSet();
    SearchDialogBinding search(QStringLiteral("PRODUCTCATALOG.BPL"), QStringLiteral("TfrmCatalogTestFndI"));
    search.createLines = {QStringLiteral("MODULO=SALUD")};

    // What the dialog finds as it shows, each time: the seed, then nothing left behind.
    QStringList seen;
    TfrmCatalogTestFndI::script = [&seen](TfrmCatalogTestFndI& d) {
        const QString seed = SearchDialogBinding::takeSeed(d);
        seen << seed + QStringLiteral("|") + d.Results().text().trimmed();
        d.Results().clear();
        d.AddResultParam(QStringLiteral("NOMBRE1"), seed.isEmpty() ? QStringLiteral("X") : seed);
        d.Close(mrOk);
    };
    EXPECT_TRUE(search.run(list, &tbParams, {}, QStringLiteral("7")));
    EXPECT_EQ(TfrmCatalogTestFndI::createdWith, QStringList{QStringLiteral("MODULO=SALUD")});
    EXPECT_EQ(tbParams.FieldByName(QStringLiteral("Nombre1"))->AsString(), QStringLiteral("7"));
    EXPECT_TRUE(tbParams.FieldByName(QStringLiteral("Text"))->IsNull());
    // No seed: the line of an earlier seed is not there (the dialog kept its last results).
    search.dialog()->AddResultParam(QStringLiteral("Text"), QStringLiteral("viejo"));
    EXPECT_TRUE(search.run(list, &tbParams, {}));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("7|"), QStringLiteral("|NOMBRE1=7")}));
    TfrmCatalogTestFndI::script = nullptr;
}

}  // namespace
