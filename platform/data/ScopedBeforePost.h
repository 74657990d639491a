#pragma once
// A BeforePost handler attached to a dataset for one step (one load of a reply, one
// renumbering) and detached however the step ends, a server error or a refused row
// included: the handler the dataset had before is put back. A dataset freed meanwhile
// is left alone.
//
//   {
//       const ScopedBeforePost rows(*tbInforme, [](TClientDataSet& row) { ... });
//       call->getDataSet(tbInforme, ...);   // every row loaded passes through the handler
//   }                                       // tbInforme's own handler is back
#include "platform/data/ClientDataSet.h"

#include <QPointer>

class ScopedBeforePost {
public:
    // AChain: the dataset's own handler runs first, then AHandler (the load adds its
    // columns on top of what the dataset computes itself); otherwise AHandler alone.
    enum class Mode { Replace, Chain };
    ScopedBeforePost(TClientDataSet& ADataSet, TClientDataSet::Event AHandler, Mode AMode = Mode::Replace);
    ~ScopedBeforePost();
    ScopedBeforePost(const ScopedBeforePost&) = delete;
    ScopedBeforePost& operator=(const ScopedBeforePost&) = delete;

private:
    QPointer<TClientDataSet> FDataSet;
    TClientDataSet::Event FKept;
};
