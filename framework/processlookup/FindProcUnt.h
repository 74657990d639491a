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

// Whether the process family ("BuscarProceso") is registered for forms that bind their
// combos by name. It registers as this library loads: a module that binds by name calls
// this, so the library is loaded with the module.
bool processLookupFamilyRegistered();
