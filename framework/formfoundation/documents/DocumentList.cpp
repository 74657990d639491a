#include "framework/formfoundation/documents/DocumentList.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSource.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/StringList.h"
#include "platform/system/ClipboardService.h"
#include "platform/widgets/ActionList.h"
#include "platform/widgets/GridView.h"
#include "platform/widgets/ToolBar.h"

#include <QItemSelectionModel>
#include <QMenu>
#include <QToolButton>

namespace DocumentList {

void enableWhen(Action* AAction, std::function<bool()> AWhen)
{
    AAction->setUpdateHandler(
        [when = std::move(AWhen)](Action& self) { self.setEnabled(self.hasExecuteHandler() && when()); });
}

QToolButton* addButton(ToolBar& ABar, QAction* AAction, QMenu* ADrop)
{
    QToolButton* b = ABar.addActionButton(AAction);
    b->setObjectName(QStringLiteral("bt") + AAction->objectName().mid(2));
    if (ADrop) {
        b->setMenu(ADrop);
        b->setPopupMode(QToolButton::MenuButtonPopup);
    }
    return b;
}

void selectFocusedRowOnly(GridView& AGrid)
{
    QItemSelectionModel* sel = AGrid.selectionModel();
    if (!sel)
        return;
    const QModelIndex current = AGrid.currentIndex();
    sel->clearSelection();
    if (current.isValid())
        sel->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

Reload::Reload(GridView& AGrid, TDataSource& ASource, TClientDataSet& ARows, ActionList& AActions)
    : FGrid(AGrid), FSource(ASource), FRows(ARows), FActions(AActions)
{
    FGrid.setUpdatesEnabled(false);
    FSource.SetDataSet(nullptr);
}

Reload::~Reload()
{
    FSource.SetDataSet(&FRows);
    FGrid.setDataSource(&FSource);
    FGrid.setUpdatesEnabled(true);
    if (afterwards)
        afterwards();
    FActions.updateNow();
}

RowAnchor::RowAnchor(TClientDataSet& AList, const QString& AKeyFields) : m_fields(AKeyFields)
{
    if (!AList.Active() || AList.IsEmpty())
        return;
    for (const QString& name : AKeyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        m_values << AList.FieldByName(name.trimmed())->Value();
}

bool RowAnchor::relocate(TClientDataSet& AList) const
{
    if (!isSet() || !AList.Active())
        return false;
    return m_values.size() == 1 ? AList.Locate(m_fields, m_values.first()) : AList.Locate(m_fields, m_values);
}

bool applyEditorRecord(TClientDataSet& AList, const StringList& AResults, const QString& AName, const RowAnchor& AAnchor,
                       TRecOperation AOp)
{
    if (AResults.count() == 0)
        return false;
    if (AOp == rcNone)
        AOp = TfrmBase::getRecOperation(AResults);
    TClientDataSet* record = TfrmBase::getClientDataSet(AResults, AName);
    if (!record || !record->Active()) {
        // A document deleted on the server leaves the list whatever record came back; any
        // other change needs its record.
        if (AOp != rcDel || !AAnchor.relocate(AList))
            return false;
        AList.Delete();
        return true;
    }
    switch (AOp) {
    case rcAdd:
        UpdateRecordCDS(record, &AList, rcAdd);
        return true;
    case rcMod:
    case rcAnl:
    case rcDel:
        // Never onto whatever row is current now: only the row the editor was opened for.
        if (!AAnchor.relocate(AList))
            return false;
        UpdateRecordCDS(record, &AList, AOp);
        return true;
    default:
        return false;
    }
}

bool copyFirstRow(TClientDataSet& AReply, TClientDataSet& AList, const RowAnchor& AAnchor)
{
    if (!AReply.Active() || AReply.IsEmpty() || !AAnchor.relocate(AList))
        return false;
    AReply.First();
    CopyRecordCDS(&AReply, &AList, false);
    return true;
}

int appendRows(TClientDataSet* ARows, TClientDataSet& AList)
{
    if (!ARows || !ARows->Active() || ARows->IsEmpty() || !AList.Active())
        return 0;
    int n = 0;
    AList.DisableControls();
    struct Resume {
        TClientDataSet& list;
        ~Resume() { list.EnableControls(); }
    } resume{AList};
    for (ARows->First(); !ARows->Eof(); ARows->Next(), ++n)
        AppendRecordCDS(ARows, &AList);
    return n;
}

TClientDataSet* returnedRecord(const StringList& AResults, const QString& AName)
{
    TClientDataSet* ds = TfrmBase::getClientDataSet(AResults, AName);
    return ds && ds->Active() && !ds->IsEmpty() ? ds : nullptr;
}

bool canPaste()
{
    try {
        return ClipboardService::instance().hasText();
    } catch (...) {
        return false;
    }
}

std::function<void(const GridRecord&)> sameState(const QString& AState, const QString& AMessage, const QString& AStateField)
{
    return [AState, AMessage, AStateField](const GridRecord& r) {
        if (r.Values(AStateField).toString() != AState)
            throw AppError(AMessage);
    };
}

} // namespace DocumentList
