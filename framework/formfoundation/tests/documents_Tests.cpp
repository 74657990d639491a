// Pieces of the document forms: the close / reopen button, the selection dataset, and
// the company's module list.
#include "framework/formfoundation/FormHelpers.h"
#include "framework/formfoundation/dmBaseUnt.h"
#include "framework/formfoundation/documents/SelectionDataset.h"
#include "framework/formfoundation/documents/StateToggleAction.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringListHolder.h"
#include "platform/widgets/GridView.h"

#include <QItemSelectionModel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(StateToggleAction, TakesTheChosenActionsLookKeyRuleAndHandler)
{
    QWidget form;
    ActionList list(&form);
    list.setAutoUpdate(false);
    QString estado = QStringLiteral("AC");
    QStringList ran;
    Action* close = list.addAction(QStringLiteral("acAsentar"), QStringLiteral("Cerrar Documento"), &form);
    close->setShortcut(QKeySequence(Qt::Key_F2));
    close->setExecuteHandler([&](Action&) { ran << QStringLiteral("close"); });
    close->setUpdateHandler([&](Action& a) { a.setEnabled(a.hasExecuteHandler() && estado == QLatin1String("AC")); });
    Action* open = list.addAction(QStringLiteral("acDesAsentar"), QStringLiteral("Abrir Documento"), &form);
    open->setShortcut(QKeySequence(Qt::Key_F3));
    open->setExecuteHandler([&](Action&) { ran << QStringLiteral("open"); });
    open->setUpdateHandler([&](Action& a) { a.setEnabled(a.hasExecuteHandler() && estado == QLatin1String("CE")); });
    auto* toggle = new StateToggleAction(QStringLiteral("acContabilizar"), close, open,
                                         [&] { return estado == QLatin1String("CE"); }, &form);
    list.add(toggle);
    // The keys moved to the button: no key belongs to two actions.
    EXPECT_TRUE(close->shortcut().isEmpty());
    EXPECT_TRUE(open->shortcut().isEmpty());

    struct Case {
        QString estado;
        bool withholdOpen;
        QString caption, key;
        bool enabled;
        QString runs;
    };
    const Case cases[] = {
        {"AC", false, "Cerrar Documento", "F2", true, "close"},
        {"CE", false, "Abrir Documento", "F3", true, "open"},
        {"AN", false, "Cerrar Documento", "F2", false, ""},
        {"CE", true, "Abrir Documento", "F3", false, ""},   // refused option: disabled, nothing runs
    };
    for (const Case& c : cases) {
        estado = c.estado;
        if (c.withholdOpen)
            open->setExecuteHandler(nullptr);
        ran.clear();
        list.updateNow();
        EXPECT_EQ(toggle->text(), c.caption) << c.estado.toStdString();
        EXPECT_EQ(toggle->shortcut().toString(), c.key) << c.estado.toStdString();
        EXPECT_EQ(toggle->isEnabled(), c.enabled) << c.estado.toStdString();
        toggle->trigger();
        EXPECT_EQ(ran.join(','), c.runs) << c.estado.toStdString();
    }
    // A state that changed since the last update never runs the wrong step.
    open->setExecuteHandler([&](Action&) { ran << QStringLiteral("open"); });
    estado = QStringLiteral("CE");
    list.updateNow();
    estado = QStringLiteral("AC");
    ran.clear();
    toggle->trigger();
    EXPECT_TRUE(ran.isEmpty());
}

struct SelectionGrid {
    TClientDataSet ds;
    TDataSource source;
    GridView grid;
    SelectionGrid()
    {
        ds.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 10);
        ds.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
        ds.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
        ds.CreateDataSet();
        const char* states[] = {"AC", "AC", "CE", "AC"};
        for (int i = 0; i < 4; ++i)
            ds.AppendRecord({QStringLiteral("NC"), QVariant(4294967296LL + i), QLatin1String(states[i])});
        source.SetDataSet(&ds);
        grid.addColumn(QStringLiteral("tvTipo"), QStringLiteral("TipoDocId"), QStringLiteral("Tipo"));
        grid.addColumn(QStringLiteral("tvDocumento"), QStringLiteral("Documento"), QStringLiteral("Documento"));
        grid.setDataSource(&source);
        grid.setMultiSelect(true);
    }
    void select(std::initializer_list<int> rows)
    {
        grid.selectionModel()->clearSelection();
        for (int r : rows)
            grid.selectionModel()->select(grid.model()->index(r, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
};

QStringList numbers(TClientDataSet& ds)
{
    QStringList out;
    for (ds.First(); !ds.Eof(); ds.Next())
        out << ds.FieldByName(QStringLiteral("TipoDocId"))->AsString() + QLatin1Char('-') +
                   QString::number(ds.FieldByName(QStringLiteral("Documento"))->AsLargeInt() - 4294967296LL);
    return out;
}

TEST(SelectionDataset, HoldsTheSelectedKeysInTheOrderAskedAndNothingWhenRefused)
{
    SelectionGrid g;
    SelectionDataset docs(QStringLiteral("Documentos"), {{"TipoDocId", ftString, 4}, {"Documento", ftLargeint}});
    g.select({3, 0, 1});
    EXPECT_EQ(docs.fill(g.grid), 3);
    EXPECT_EQ(numbers(docs), (QStringList{"NC-0", "NC-1", "NC-3"}));
    EXPECT_EQ(docs.FieldByName(QStringLiteral("TipoDocId"))->Size(), 4);
    EXPECT_EQ(docs.FieldByName(QStringLiteral("Documento"))->DataType(), ftLargeint);
    docs.fill(g.grid, SelectionDataset::Order::Selected);
    EXPECT_EQ(numbers(docs), (QStringList{"NC-3", "NC-0", "NC-1"}));

    g.select({0, 2});
    const auto sameState = [](const GridRecord& r) {
        if (r.Values(QStringLiteral("Estado")).toString() != QLatin1String("AC"))
            throw AppError(QStringLiteral("distinto"));
    };
    EXPECT_THROW(docs.fill(g.grid, SelectionDataset::Order::Shown, sameState), AppError);
    EXPECT_EQ(docs.RecordCount(), 0);
    EXPECT_EQ(docs.State(), dsBrowse);
}

TEST(FormHelpers, CompanyHasAModuleWhenTheShellsListGivesItAValue)
{
    TdmBase dm;
    EXPECT_FALSE(FormHelpers::companyHasModule(&dm, QStringLiteral("13")));   // menu not loaded yet
    StringListHolder modules;
    modules.list.add(QStringLiteral("1=Inicio"));
    modules.list.add(QStringLiteral("13="));
    dm.svrParams().addObject(QStringLiteral("Modulos"), &modules);
    EXPECT_FALSE(FormHelpers::companyHasModule(&dm, QStringLiteral("13")));
    EXPECT_TRUE(FormHelpers::companyHasModule(&dm, QStringLiteral("1")));
    modules.list.setValue(QStringLiteral("13"), QStringLiteral("AC"));
    EXPECT_TRUE(FormHelpers::companyHasModule(&dm, QStringLiteral("13")));
    EXPECT_FALSE(FormHelpers::companyHasModule(nullptr, QStringLiteral("13")));
}

} // namespace
