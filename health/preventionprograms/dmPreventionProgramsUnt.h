#pragma once
// The module's data module: every form of the module makes its own, owned by the
// form. Its datasets take their fields from the server's replies.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module as the menu names it (its rights are asked on it), and as its forms open
// each other.
inline const QString kPreventionProgramsProgram = QStringLiteral("PREVENTIONPROGRAMS.BPL");
inline const QString kPreventionProgramsLibrary = QStringLiteral("PreventionPrograms.BPL");

class TdmPreventionPrograms : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPreventionPrograms(QObject* AOwner = nullptr);

    TClientDataSet* tbDatos;      // the programme list; lists read by the editors
    TClientDataSet* tbTrabajo;    // the row a save or a state change returns
    TClientDataSet* tbDetalle;    // services, age ranges
    TClientDataSet* tbPrograma;   // the programme being edited; the header of the detail lists
    TClientDataSet* tbRegistro;   // the service or age range being edited
};

ModuleData* makePreventionProgramsData(QObject* owner);
