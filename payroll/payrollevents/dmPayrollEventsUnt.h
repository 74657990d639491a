#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the events of the last search with their criteria, the event being
// edited, the supporting files of an event and what a bulk load stored or refused.
#include "payroll/common/EventListKit.h"

// The program the module's rights are asked on, and the library its forms open under.
inline const QString kPayrollEventsLibrary = QStringLiteral("PAYROLLEVENTS.BPL");

class TdmPayrollEvents : public EventData {
    Q_OBJECT
public:
    explicit TdmPayrollEvents(QObject* AOwner = nullptr);

    // PerGraciaNom from PerGracia and the contract's pay frequency, and IndAnexo, as
    // each event is posted into the list.
    static void NovedadBeforePost(TClientDataSet& DataSet);

    TClientDataSet* tbNovedad;      // the list
    TClientDataSet* tbParams;       // the list's search criteria (fixed fields, no row at first)
    TClientDataSet* tbRegistro;     // the one event of the editor
};

ModuleData* makePayrollEventsData(QObject* owner);
