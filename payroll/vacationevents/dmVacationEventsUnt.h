#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the vacations of the last search with their criteria, the vacation
// being edited, the supporting files of a vacation and what a bulk load stored or refused.
#include "payroll/common/EventListKit.h"

// The program the module's rights are asked on, and the library its forms open under.
inline const QString kVacationEventsLibrary = QStringLiteral("VACATIONEVENTS.BPL");

class TdmVacationEvents : public EventData {
    Q_OBJECT
public:
    explicit TdmVacationEvents(QObject* AOwner = nullptr);

    TClientDataSet* tbNovedad;      // the list
    TClientDataSet* tbParams;       // the list's search criteria (fixed fields, no row at first)
    TClientDataSet* tbRegistro;     // the one vacation of the editor
    TClientDataSet* tbHistorico;    // the vacation periods of the editor's history page
};

ModuleData* makeVacationEventsData(QObject* owner);
