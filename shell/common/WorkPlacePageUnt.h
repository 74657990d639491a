#pragma once
// The session's health work place: service, site, location and data view, with the
// type-ahead lookups of sites and locations and their checks against the server. The
// period dialog shows it as its "Gestión Salud" page, Home's work-place dialog alone.
#include "cmake/QuorlaExport.h"
#include "framework/formfoundation/catalog/CodeCheck.h"

#include <QWidget>

class ImageComboBox;
class Label;
class LookupComboBox;
class TClientDataSet;
class TFindHosp;
class TfrmBase;
class TTCPClient;

class QUORLA_EXPORT WorkPlacePage : public QWidget {
    Q_OBJECT
public:
    // The controls are named as the dialogs name them (dbTipoSerId, dbSedeId, ...).
    WorkPlacePage(TfrmBase* form, QWidget* parent);

    // The lookups on the "Find" connection and the checks on the "client" one; `work`
    // receives the checks' replies.
    void prepare(TTCPClient* client, TTCPClient* find, TClientDataSet* work);
    // Reads the results "TipoServicio" (executing the call prepared on client) and
    // "Perfiles" of getConfigParams into the service and data view combos.
    void readConfigParams(TTCPClient& client, TClientDataSet* work);
    // Shows the session's values (service, view, site and location with their names).
    void loadFrom(TClientDataSet* sessionPrm);
    // Typing starts searching from here on.
    void activateLookups();
    // Runs the pending checks of the site and the location (a refusal raises).
    void verify();

    // The chosen values, with the defaults the server expects: service "E", view "MG".
    QString tipoSerId() const;
    int sedeId() const;
    int ubicacionId() const;
    QString perfilSld() const;

    ImageComboBox* dbTipoSerId;
    LookupComboBox* dbSedeId;
    Label* lbNombreSede;
    LookupComboBox* dbUbicacionId;
    Label* lbNombreUbc;
    ImageComboBox* dbPerfilSld;

private:
    void clearUbicacion();
    CodeCheckEnv checkEnv() const;
    TfrmBase* FForm;
    TTCPClient* FClient = nullptr;
    TClientDataSet* FWork = nullptr;
    TFindHosp* FFindHosp = nullptr;
    CodeCheck FSedeCheck;
    CodeCheck FUbicacionCheck;
};
