#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the administrators as listed, the edited administrator with its REPS
// services and its accounting and collection accounts, and the six administrator types.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its permissions are asked on before "4.0".
inline const QString kHealthFundAdminsLibrary = QStringLiteral("HEALTHFUNDADMINS.BPL");

// The six administrator types: code, caption in boxes and grids, and the name that titles the forms.
struct TipoFondo {
    const char* codigo;
    const char* caption;
    const char* nombre;
};
extern const TipoFondo kTiposFondo[6];

class TdmHealthFundAdmins : public ModuleData {
    Q_OBJECT
public:
    explicit TdmHealthFundAdmins(QObject* AOwner = nullptr);

    // The name of one of the six types ("AFP" → "Fondo de Pensiones"); "" for any other code.
    static QString nombreTipo(const QString& ATipoFondo);
    // The module suffix of the program asked from "4.0": the menu's "SALUD" is "HSP".
    static QString modulo(const QString& AModulo);

    TClientDataSet* tbFondo;      // the administrators, as listed
    TClientDataSet* tbRegistro;   // the edited administrator
    TClientDataSet* tbReps;       // its REPS services
    TClientDataSet* tbServicio;   // the service being added
    TClientDataSet* tbContable;   // its RIPS and recovery accounts
    TClientDataSet* tbCobros;     // its collection accounts
    TClientDataSet* tbTrabajo;    // replies of look-ups and saves
    TClientDataSet* tbTipoFdo;    // the six types: TipoFdoId, NombreTFdo
};

// The data module factory the module's tables name.
ModuleData* makeHealthFundAdminsData(QObject* owner);
