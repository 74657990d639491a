#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// Its datasets take their fields from the server's replies.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its rights are asked on.
inline constexpr const char* kOrgStructureLibrary = "ORGSTRUCTURE.BPL";

class TdmOrgStructure : public ModuleData {
    Q_OBJECT
public:
    explicit TdmOrgStructure(QObject* AOwner = nullptr);

    TClientDataSet* tbCarpeta;   // the view: every area (flat rows); the area editor: its one area
    TClientDataSet* tbCargos;    // the positions of the selected area
    TClientDataSet* tbCargo;     // the position editor's one position
    TClientDataSet* tbTrabajo;   // replies of the saves, the boss check and the move
};

// The data module factory the module's tables name.
ModuleData* makeOrgStructureData(QObject* AOwner);
