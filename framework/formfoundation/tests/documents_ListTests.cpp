// A document list's reload: whatever the server answers, the list comes back shown on
// its rows, and its actions follow the rows and the rights they were left with.
#include "framework/formfoundation/documents/DocumentList.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(DocumentList, AReloadShowsTheRowsAgainAndUpdatesTheActionsEvenWhenTheCallFails)
{
    for (const bool fails : {false, true}) {
        QWidget form;
        ActionList actions(&form);
        actions.setAutoUpdate(false);
        TClientDataSet rows(QStringLiteral("tbDocumentos"));
        rows.FieldDefs().Add(QStringLiteral("Documento"), ftInteger);
        rows.CreateDataSet();
        TDataSource source(QStringLiteral("dsDatos"), &form);
        auto* grid = new GridView(&form, QStringLiteral("tvDatos"));
        grid->addColumn(QStringLiteral("tvDatosDocumento"), QStringLiteral("Documento"), QStringLiteral("Documento"));
        source.SetDataSet(&rows);
        grid->setDataSource(&source);

        // A right taken away (no handler) keeps the action off whatever the rows say.
        Action* editar = actions.addAction(QStringLiteral("acEditar"), QStringLiteral("Editar"), &form);
        Action* anular = actions.addAction(QStringLiteral("acAnular"), QStringLiteral("Anular"), &form);
        editar->setExecuteHandler([](Action&) {});
        DocumentList::enableWhen(editar, [&] { return !rows.IsEmpty(); });
        DocumentList::enableWhen(anular, [&] { return !rows.IsEmpty(); });

        QStringList order;
        try {
            DocumentList::Reload reload(*grid, source, rows, actions);
            reload.afterwards = [&] { order << (grid->DataSet() == &rows ? "shown" : "not shown"); };
            EXPECT_EQ(source.DataSet(), nullptr) << "the rows load with the grid let go of them";
            EXPECT_FALSE(grid->updatesEnabled());
            rows.Append();
            rows.FieldByName(QStringLiteral("Documento"))->SetAsInteger(7);
            rows.Post();
            if (fails)
                throw AppError(QStringLiteral("sin conexión"));
        } catch (const AppError&) {
        }
        EXPECT_EQ(order, QStringList{"shown"}) << fails;
        EXPECT_EQ(grid->DataSet(), &rows) << fails;
        EXPECT_TRUE(grid->updatesEnabled()) << fails;
        EXPECT_TRUE(editar->isEnabled()) << fails;
        EXPECT_FALSE(anular->isEnabled()) << fails;
    }
}

} // namespace
