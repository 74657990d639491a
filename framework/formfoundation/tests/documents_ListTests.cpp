// A document list's reload: whatever the server answers, the list comes back shown on
// its rows, and its actions follow the rows and the rights they were left with; what an
// editor hands back goes to the row it was opened for.
#include "framework/formfoundation/documents/DocumentList.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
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

TEST(DocumentList, AnEditorsRecordGoesBackToTheRowItWasOpenedFor)
{
    TClientDataSet ds;
    ds.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 10);
    ds.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
    ds.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
    ds.CreateDataSet();
    for (int n : {1, 2, 3})
        ds.AppendRecord({"NC", n, "AC"});
    ds.SetRecNo(2);
    const DocumentList::RowAnchor anchor(ds, QStringLiteral("TipoDocId;Documento"));
    ds.SetRecNo(3);   // the user moved while the editor was open

    TClientDataSet record;
    record.FieldDefs().Add(QStringLiteral("TipoDocId"), ftString, 4);
    record.FieldDefs().Add(QStringLiteral("Documento"), ftLargeint);
    record.FieldDefs().Add(QStringLiteral("Estado"), ftString, 2);
    record.CreateDataSet();
    record.AppendRecord({"NC", 2, "AN"});
    StringList results;
    results.addObject(QStringLiteral("Documento"), &record);
    results.add(QStringLiteral("Operacion=3"));
    EXPECT_TRUE(DocumentList::applyEditorRecord(ds, results, QStringLiteral("Documento"), anchor));
    QStringList states;
    for (ds.First(); !ds.Eof(); ds.Next())
        states << ds.FieldByName(QStringLiteral("Estado"))->AsString();
    EXPECT_EQ(states, (QStringList{"AC", "AN", "AC"}));

    // The row is gone meanwhile: nothing is overwritten or deleted.
    ds.SetRecNo(2);
    ds.Delete();
    ds.SetRecNo(1);
    EXPECT_FALSE(DocumentList::applyEditorRecord(ds, results, QStringLiteral("Documento"), anchor, rcDel));
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_FALSE(DocumentList::applyEditorRecord(ds, StringList(), QStringLiteral("Documento"), anchor));
    // A new record is appended wherever the list is.
    EXPECT_TRUE(DocumentList::applyEditorRecord(ds, results, QStringLiteral("Documento"), {}, rcAdd));
    EXPECT_EQ(ds.RecordCount(), 3);

    // Without the record: a deletion still takes the row it was opened for, nothing else
    // changes anything.
    ds.SetRecNo(1);
    const DocumentList::RowAnchor first(ds, QStringLiteral("TipoDocId;Documento"));
    ds.SetRecNo(2);
    for (const TRecOperation op : {rcAdd, rcMod, rcAnl}) {
        StringList bare;
        bare.add(QStringLiteral("Operacion=") + QString::number(int(op)));
        EXPECT_FALSE(DocumentList::applyEditorRecord(ds, bare, QStringLiteral("Documento"), first)) << int(op);
        EXPECT_EQ(ds.RecordCount(), 3) << int(op);
    }
    StringList deleted;
    deleted.add(QStringLiteral("Operacion=") + QString::number(int(rcDel)));
    EXPECT_TRUE(DocumentList::applyEditorRecord(ds, deleted, QStringLiteral("Documento"), first));
    ASSERT_EQ(ds.RecordCount(), 2);
    ds.First();
    EXPECT_EQ(ds.FieldByName(QStringLiteral("Documento"))->AsInteger(), 3) << "the row opened for went";
}

} // namespace
