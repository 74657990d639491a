#pragma once
// The StoreRequests module's data module, owned by its form: the request's header
// (tbSolicitud), its lines (tbDetalle) and the company row every design prints (tbEmpresa).
// Their fields come from the server's reply.
#include "framework/formfoundation/catalog/ModuleData.h"

#include <QString>

class TClientDataSet;

inline const QString kStoreRequestsBpl = QStringLiteral("STOREREQUESTS.BPL");

class TdmStoreRequests : public ModuleData {
    Q_OBJECT
public:
    explicit TdmStoreRequests(QObject* AOwner = nullptr);

    TClientDataSet* tbSolicitud;
    TClientDataSet* tbDetalle;
    TClientDataSet* tbEmpresa;
};
