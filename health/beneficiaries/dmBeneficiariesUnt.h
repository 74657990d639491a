#pragma once
// The module's data module: every form of the module creates its own, owned by the form.
// Most datasets take their fields from the server's replies; the search parameters, the
// education levels and the field template appended to list results are built here.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its permissions are asked on.
inline const QString kBeneficiariesLibrary = QStringLiteral("BENEFICIARIES.BPL");

class TdmBeneficiaries : public ModuleData {
    Q_OBJECT
public:
    explicit TdmBeneficiaries(QObject* AOwner = nullptr);

    // The derivations of a list row before it is posted (tbDatos, tbEmpresa and tbBarrios
    // share it); each acts only where its fields exist:
    //  - IndAnexo := 1 when NroAnexos > 0, else 0;
    //  - EnfoqueDif := "9S" when Cid9 is "S", else "VCA" when VictimaConf is "S"; otherwise kept.
    static void tbDatosBeforePost(TClientDataSet& DataSet);
    // One row for each affiliation level 0 to 6 (the missing ones named by their digit).
    void VerificarNivelesVinculacion(TClientDataSet* ANiveles);

    TClientDataSet* tbDatos;       // rows of a list
    TClientDataSet* tbParams;      // search parameters of the list call (fixed fields, created empty)
    TClientDataSet* tbTrabajo;     // single answers of the server
    TClientDataSet* tbContrato;    // contracts of one beneficiary
    TClientDataSet* tbTercero;     // the beneficiary being edited
    TClientDataSet* tbNivelEduc;   // education levels (built here)
    TClientDataSet* tbArchivo;     // one clinical-record archive entry
    TClientDataSet* tbDatosFld;    // fields appended to list results (IndAnexo, EnfoqueDif)
    TClientDataSet* tbAfiliacion;  // affiliation history
    TClientDataSet* tbTipoDoc;     // identity document types
    TClientDataSet* tbEmpresa;     // company settings row
    TClientDataSet* tbBarrios;     // neighbourhoods of a city
    TClientDataSet* tbInforme;     // data of a report or a detail view
};

// The data module factory the module's list table names.
ModuleData* makeBeneficiariesData(QObject* owner);
