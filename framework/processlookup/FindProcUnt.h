#pragma once
// The process lookup: a type-ahead combo over the business processes of the process
// designer. The text is sent as typed; the list opens after each result.
#include "framework/lookupcore/LookupBinder.h"

class TFindProc : public LookupBinder {
    Q_OBJECT
public:
    TFindProc(QObject* AOwner, TTCPClient* ASvrConn);
    void BuscarProceso(LookupComboBox* ACampo);
};
