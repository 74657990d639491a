#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the absences of the last search with their criteria, the absence being
// edited with the absence types, the supporting files of an absence and what a bulk load
// stored or refused.
#include "payroll/common/EventListKit.h"

// The program the module's rights are asked on, and the library its forms open under.
inline const QString kAbsenceEventsLibrary = QStringLiteral("ABSENCEEVENTS.BPL");

class TdmAbsenceEvents : public EventData {
    Q_OBJECT
public:
    explicit TdmAbsenceEvents(QObject* AOwner = nullptr);

    TClientDataSet* tbNovedad;      // the list
    TClientDataSet* tbParams;       // the list's search criteria (fixed fields, no row at first)
    TClientDataSet* tbRegistro;     // the one absence of the editor
    TClientDataSet* tbTipoNov;      // the absence types the editor offers
};

ModuleData* makeAbsenceEventsData(QObject* owner);
