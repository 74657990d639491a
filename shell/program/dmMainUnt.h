#pragma once
// The shell's own data module: the menu rows and its two connections.
#include <QObject>

class TClientDataSet;
class TTCPClient;

class TdmMain : public QObject {
    Q_OBJECT
public:
    explicit TdmMain(QObject* owner = nullptr);

    TClientDataSet* tbMenuDet;       // menu rows of getMenuAplicacion
    TTCPClient* svrCont = nullptr;    // the session's "client" connection (not owned)
    TTCPClient* svrUpdate = nullptr;  // "Update" connection, used only by the update task (not owned)
};
