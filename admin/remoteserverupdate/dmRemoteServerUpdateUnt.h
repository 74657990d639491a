#pragma once
// The module's data module, owned by its form: the site's connection and the work
// datasets each record's bundle passes through on its way to or from the central
// server. They have no fields of their own: each takes those of the reply loaded into
// it, and they are reused from one record to the next.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

// The module's library name: its form is opened and its rights asked under it.
inline const QString kRemoteServerUpdateBpl = QStringLiteral("REMOTESERVERUPDATE.BPL");
// The server class both servers answer the link's calls under.
inline const QString kRemoteClass = QStringLiteral("TRemote");

class TdmRemoteServerUpdate : public ModuleData {
    Q_OBJECT
public:
    explicit TdmRemoteServerUpdate(QObject* AOwner = nullptr);

    TClientDataSet* tbDatos;        // the list being worked through
    TClientDataSet* tbRegistro;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbTercero;
};
