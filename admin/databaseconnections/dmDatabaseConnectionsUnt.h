#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// Its datasets take their fields from the server's replies.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its rights are asked on.
inline constexpr const char* kDatabaseConnectionsLibrary = "DATABASECONNECTIONS.BPL";

class TdmDatabaseConnections : public ModuleData {
    Q_OBJECT
public:
    explicit TdmDatabaseConnections(QObject* AOwner = nullptr);

    TClientDataSet* tbDatos;      // the connections
    TClientDataSet* tbConexion;   // the connection being edited, sent as "Registro"
    TClientDataSet* tbTrabajo;    // the saved connection the server answers with
};

// The data module factory the module's tables name.
ModuleData* makeDatabaseConnectionsData(QObject* owner);
