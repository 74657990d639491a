#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the groups as listed, one group record, the replies of saves and
// account look-ups, and the parameter record the list query sends (created empty).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its permissions are asked on.
inline const QString kAssetGroupsLibrary = QStringLiteral("ASSETGROUPS.BPL");

class TdmAssetGroups : public ModuleData {
    Q_OBJECT
public:
    explicit TdmAssetGroups(QObject* AOwner = nullptr);

    TClientDataSet* tbDatos;      // the groups, as listed
    TClientDataSet* tbRegistro;   // one group record
    TClientDataSet* tbTrabajo;    // replies of saves and account look-ups
    TClientDataSet* tbParams;     // the list query's parameters, sent with no row
};

// The data module factory the module's tables name.
ModuleData* makeAssetGroupsData(QObject* owner);
