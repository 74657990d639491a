#pragma once
// The help desk's data module: every form of the module creates its own, owned by the
// form. It holds the datasets the forms fill from the server's replies, the request
// states and development stages (filled at creation), the rules each loaded row of the
// request list, the annotations and the report rows goes through, and the form's
// working connection (the session's "client", or the central support server's).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its rights are asked on.
inline const QString kSupportRequestsLibrary = QStringLiteral("SUPPORTREQUESTS.BPL");

class TdmSupportRequests : public ModuleData {
    Q_OBJECT
public:
    explicit TdmSupportRequests(QObject* AOwner = nullptr);

    // Row rules, run before each row is posted (every row a reply loads included); each
    // acts only on the fields the row has.
    // A typed requester or company name takes the place of the server's.
    static void tbSolicitudesBeforePost(TClientDataSet& ADataSet);
    // IndAnexo from AnexosId; a typed author fills only an empty NombreUsr.
    static void tbAvancesBeforePost(TClientDataSet& ADataSet);
    // IndAnexo from AnexosId.
    static void tbInformeBeforePost(TClientDataSet& ADataSet);

    TClientDataSet* tbSolicitudes;   // the board's request list
    TClientDataSet* tbSolicitudFld;  // extra definition of the request datasets (no field)
    TClientDataSet* tbSolicitud;     // one request
    TClientDataSet* tbTrabajo;       // single-row replies; the classifications of a file
    TClientDataSet* tbParams;        // the board's search criteria (at most one row)
    TClientDataSet* tbAvances;       // the annotations of a request
    TClientDataSet* tbAvancesFld;    // IndAnexo
    TClientDataSet* tbAnotacion;     // one annotation
    TClientDataSet* tbEstado;        // request states: Estado, NombreEst
    TClientDataSet* tbTipoSol;       // request types
    TClientDataSet* tbEtapa;         // development stages: TipoAudId, NombreAud
    TClientDataSet* tbPlanes;        // work plans of a request
    TClientDataSet* tbPlanesFld;     // IndAnexo
    TClientDataSet* tbInforme;       // report rows of the module's other forms
    TClientDataSet* tbInformeFld;    // IndAnexo
    TClientDataSet* tbGestionFld;    // TiempoBit, Cantidad, Cumplido
    TClientDataSet* tbArchivo;       // file rows
    TClientDataSet* tbArchivoFld;    // Extension, NombreFinal
    TClientDataSet* TbTarea;
    TClientDataSet* tbEmpresa;
    TClientDataSet* tbRegistro;      // the attached file being edited

    // The criteria row (made when missing) covering the calendar month of the clock's
    // today, from its first day to its last at midnight, with the kind ATipoNovId when
    // above 0; the row is posted.
    void setPeriodoMes(int ATipoNovId = 0);

    // The board's background connection ("UpdateSol<window>"); set by the board.
    TTCPClient* svrUpdate = nullptr;
};

// The data module factory the module's tables name.
ModuleData* makeSupportRequestsData(QObject* owner);
