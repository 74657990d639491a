#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// Its datasets take their fields from the server's replies, but for the field
// definitions added to the program list (tbDocsFld) and the report parameters (tbParams).
#include "framework/formfoundation/catalog/ModuleData.h"
#include "platform/rtl/BitmapList.h"
#include "platform/rtl/StringList.h"

class TClientDataSet;

// The module's library name, also the program its rights are asked on.
inline constexpr const char* kProgramAdminLibrary = "PROGRAMADMIN.BPL";

class TdmProgramAdmin : public ModuleData {
    Q_OBJECT
public:
    explicit TdmProgramAdmin(QObject* AOwner = nullptr);

    // The index of a 32 x 32 picture in ilImages32, loading "Images/<name>.bmp" beside
    // the program the first time it is asked for; -1 when it cannot be loaded or the
    // name is not a plain file name.
    int getImageFile(const QString& AImageName);

    TClientDataSet* tbPrograma;     // the program list; the edited program; the edited menu item
    TClientDataSet* tbTrabajo;      // replies: a saved record, a look-up's row, the modules
    TClientDataSet* tbOpciones;     // the options of a program (and the versions of one)
    TClientDataSet* tbRegistro;     // the option being edited
    TClientDataSet* tbCarpeta;      // the menu folders, or the groups of the module menu
    TClientDataSet* tbMenu;         // the items of the selected folder or group
    TClientDataSet* tbModulo;       // the modules of the module menu
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbSolicitud;
    TClientDataSet* tbInforme;
    TClientDataSet* tbAvances;
    TClientDataSet* tbSolicitudes;
    TClientDataSet* tbTipoSol;
    TClientDataSet* tbDocsFld;      // fields added to the program list (IndAnexo...)
    TClientDataSet* tbParams;       // report parameters, empty

    BitmapList ilImages32{32, 32};
    StringList FImages32;           // names loaded into ilImages32, in index order
};

// The data module factory the module's tables name.
ModuleData* makeProgramAdminData(QObject* owner);
