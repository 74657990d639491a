#pragma once
// The Home module's data module: the folder menu (programs per folder, the folders),
// the folder on display, the authorisation lists of the permission forms, and the
// 32-pixel pictures of the menu diagrams loaded by name.
#include "platform/rtl/BitmapList.h"
#include "platform/rtl/StringList.h"

#include <QObject>
#include <QPixmap>

class TClientDataSet;
class TdmBase;
class TTCPClient;

class TdmHome : public QObject {
    Q_OBJECT
public:
    explicit TdmHome(QObject* owner = nullptr);

    // The session's "client" and "Find" connections.
    void setConexion(TdmBase& dm);

    // The index of a 32-pixel picture, loaded by name from "Images" on first use; -1 when
    // there is none.
    int getImageFile(const QString& name);
    QPixmap image32(int index) const;

    TTCPClient* svrCont = nullptr;
    TTCPClient* svrFind = nullptr;
    StringList FImages32;
    BitmapList ilImages32{32, 32};

    TClientDataSet* tbTrabajo;
    TClientDataSet* tbMenuDet;
    TClientDataSet* tbEstructura;
    TClientDataSet* tbCarpeta;
    TClientDataSet* tbPermisoUsr;
    TClientDataSet* tbPermisoPrf;
};
