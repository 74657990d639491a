#include "framework/formfoundation/catalog/LineEditorMode.h"

#include "framework/clientruntime/UtilesDBUnt.h"
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/data/ClientDataSet.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/MessageService.h"
#include "platform/rtl/StringList.h"

#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <memory>

LineEditorMode::LineEditorMode(TfrmBase& form, LineEditorSpec spec) : FForm(form), FSpec(std::move(spec)) {}

TRecOperation LineEditorMode::readOperation(const StringList& params)
{
    FOperation = TfrmBase::getRecOperation(params);
    FSource = FSpec.rowName.isEmpty() ? nullptr : TfrmBase::getClientDataSet(params, FSpec.rowName);
    return FOperation;
}

void LineEditorMode::open(const StringList& params, TClientDataSet& record,
                          const std::function<void(TClientDataSet&)>& onNew)
{
    readOperation(params);
    if (FSource && FSource->Active()) {
        if (FOperation != rcAdd && !FSource->IsEmpty())
            CopyRecordCDS(FSource, &record, true);
        else
            CreateFromDataSet(FSource, &record);
    }
    if (FOperation != rcAdd)
        return;
    if (!record.Active()) {
        if (record.FieldDefs().Count() == 0)
            throw AppError(QStringLiteral("No se recibió la lista de la línea a agregar."));
        record.CreateDataSet();
    }
    record.EmptyDataSet();
    record.Append();
    if (onNew)
        onNew(record);
    record.Post();
}

void LineEditorMode::applyMode(QWidget* page, QWidget* acceptButton)
{
    if (removing())
        FForm.setCaption(FSpec.deleteVerb + FForm.Caption() + QStringLiteral("?"));
    if (readOnly() && page)
        TfrmBase::setControlEnabled(page, false);
    if (viewing() && acceptButton)
        acceptButton->setEnabled(false);
}

void LineEditorMode::accept(TClientDataSet& row, TClientDataSet* header)
{
    handBack(row, header, false);
}

void LineEditorMode::acceptSaved(TClientDataSet& row, TClientDataSet* header)
{
    handBack(row, header, true);
}

void LineEditorMode::handBack(TClientDataSet& row, TClientDataSet* header, bool saved)
{
    if (viewing()) {
        cancel();
        return;
    }
    if (row.State() == dsEdit || row.State() == dsInsert)
        row.Post();
    FForm.AddResultParam(FSpec.returnedRow(), static_cast<QObject*>(&row), true);
    if (header && !FSpec.headerName.isEmpty())
        FForm.AddResultParam(FSpec.headerName, static_cast<QObject*>(header));
    FForm.AddResultParam(QStringLiteral("Operacion"), int(FOperation));
    if (saved)
        FForm.CloseSaved(mrOk);
    else
        FForm.Close(mrOk);
}

void LineEditorMode::cancel()
{
    FForm.Results().clear();
    FForm.Close(mrCancel);
}

int LineEditorMode::lastValue(TClientDataSet& lines, const QString& field)
{
    if (!lines.Active() || lines.IsEmpty())
        return 0;
    TField* f = lines.FieldByName(field);
    const TBookmark keep = lines.GetBookmark();
    int top = 0;
    bool first = true;
    for (lines.First(); !lines.Eof(); lines.Next()) {
        const int v = f->AsInteger();
        top = first ? v : std::max(top, v);
        first = false;
    }
    lines.GotoBookmark(keep);
    return std::max(top, 0);
}

TRecOperation LineEditorOpener::open(TfrmBase& opener, TClientDataSet& lines, TRecOperation operation,
                                     const QStringList& extra, TClientDataSet* header,
                                     const std::function<void(StringList& results)>& after,
                                     const QList<QPair<QString, QObject*>>& objects) const
{
    StringList params;
    for (const auto& [name, object] : objects)
        params.addObject(name, object);
    if (passRow && !line.rowName.isEmpty())
        params.addObject(line.rowName, &lines);
    params.add(QStringLiteral("Operacion=") + QString::number(int(operation)));
    for (const QString& l : extra)
        params.add(l);
    // The line the editor was opened on, whatever the cursor does meanwhile.
    const TBookmark at = lines.GetBookmark();
    auto applied = std::make_shared<TRecOperation>(rcNone);
    TProcFrmBase done = [at, applied, after, spec = line, list = QPointer<TClientDataSet>(&lines),
                         head = QPointer<TClientDataSet>(header),
                         self = QPointer<TfrmBase>(&opener)](QObject*, StringList& results) {
        if (!self || !list || results.count() == 0)
            return;
        *applied = apply(*list, at, results, spec, head.data());
        if (after)
            after(results);
    };
    TfrmBase* form = opener.CreateNewForm(library, cls, &params, std::move(done));
    if (form)
        form->showModal();
    return *applied;
}

TRecOperation LineEditorOpener::apply(TClientDataSet& lines, const TBookmark& at, const StringList& results,
                                      const LineEditorSpec& spec, TClientDataSet* header)
{
    TRecOperation op = TfrmBase::getRecOperation(results);
    TClientDataSet* row = TfrmBase::getClientDataSet(results, spec.returnedRow());
    const bool hasRow = row && row->Active() && !row->IsEmpty();
    // A line deleted on the server goes whatever row came back; an added or changed one
    // needs its row (none came back: nothing is added or overwritten).
    if (op == rcDel || hasRow) {
        switch (op) {
        case rcAdd:
            if (!lines.Active())
                CreateFromDataSet(row, &lines);
            row->First();
            AppendRecordCDS(row, &lines);
            break;
        case rcMod:
        case rcAnl:
            if (!lines.GotoBookmark(at))
                return rcNone;
            row->First();
            CopyRecordCDS(row, &lines, false);
            break;
        case rcDel:
            if (!lines.Active() || !lines.GotoBookmark(at))
                return rcNone;
            lines.Delete();
            break;
        default:
            op = rcNone;
            break;
        }
    } else {
        op = rcNone;
    }
    if (header && !spec.headerName.isEmpty())
        if (TClientDataSet* h = TfrmBase::getClientDataSet(results, spec.headerName); h && h->Active() && !h->IsEmpty()) {
            h->First();
            CopyRecordCDS(h, header, !header->Active());
        }
    return op;
}
