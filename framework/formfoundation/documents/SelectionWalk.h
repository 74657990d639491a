#pragma once
// A selection of documents held still while a print dialog walks it: its controls quiet,
// its row put back at the end however the walk ends.
//
//   SelectionWalk walk(FDocumentos);
//   for (FDocumentos->First(); !FDocumentos->Eof(); FDocumentos->Next()) ...
#include "platform/data/ClientDataSet.h"

class SelectionWalk {
public:
    explicit SelectionWalk(TClientDataSet* ADocs) : FDocs(ADocs)
    {
        if (!FDocs)
            return;
        FDocs->DisableControls();
        if (FDocs->Active() && !FDocs->IsEmpty())
            FMark = FDocs->GetBookmark();
    }
    ~SelectionWalk()
    {
        if (!FDocs)
            return;
        if (FDocs->Active() && FDocs->BookmarkValid(FMark))
            FDocs->GotoBookmark(FMark);
        FDocs->EnableControls();
    }
    SelectionWalk(const SelectionWalk&) = delete;
    SelectionWalk& operator=(const SelectionWalk&) = delete;

private:
    TClientDataSet* FDocs;
    TBookmark FMark;
};
