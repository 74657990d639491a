#include "platform/data/ScopedBeforePost.h"

ScopedBeforePost::ScopedBeforePost(TClientDataSet& ADataSet, TClientDataSet::Event AHandler, Mode AMode)
    : FDataSet(&ADataSet), FKept(ADataSet.BeforePost)
{
    if (AMode == Mode::Chain && !AHandler)
        return;   // nothing added: the dataset's own handler stays
    if (AMode == Mode::Chain && FKept) {
        ADataSet.BeforePost = [own = FKept, added = std::move(AHandler)](TClientDataSet& row) {
            own(row);
            added(row);
        };
        return;
    }
    ADataSet.BeforePost = std::move(AHandler);
}

ScopedBeforePost::~ScopedBeforePost()
{
    if (FDataSet)
        FDataSet->BeforePost = std::move(FKept);
}
