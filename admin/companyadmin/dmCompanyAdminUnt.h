#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// Its lists take their fields from the server's replies; the extra fields and the
// parameter record of the company listing are fixed.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

inline constexpr const char* kCompanyAdminLibrary = "COMPANYADMIN.BPL";
// The online stores' program: their permissions, and the library their forms open under.
inline constexpr const char* kOnlineStoreProgram = "COMPANYADMINTDA";

class TdmCompanyAdmin : public ModuleData {
    Q_OBJECT
public:
    explicit TdmCompanyAdmin(QObject* AOwner = nullptr);

    TClientDataSet* tbEmpresas;            // the company list
    TClientDataSet* tbTrabajo;             // server replies
    TClientDataSet* tbEmpresa;             // one company record
    TClientDataSet* tbFacturas;            // working tables of the export and import
    TClientDataSet* tbFactura;
    TClientDataSet* tbPagos;
    TClientDataSet* tbDetalle;             // state causes; notes; online stores
    TClientDataSet* tbArchivo;             // rows of the company listing
    TClientDataSet* tbArchivoFld;          // extra fields of tbArchivo
    TClientDataSet* tbDatosFld;            // extra field of tbEmpresas (IndAnexo)
    TClientDataSet* tbArchivoAdjunto;      // attached files of a company
    TClientDataSet* tbArchivoAdjuntoFld;   // extra fields of tbArchivoAdjunto
    TClientDataSet* tbParams;              // parameter record of the company listing
    TClientDataSet* tbEmpresaFld;          // the health services the full editor ticks ("S"/"N")
    TClientDataSet* tbModulos;             // the modules a company may use (full editor)
};

// IndAnexo follows AnexosId (1 when above 0), where the row has both fields.
void markCompanyAttached(TClientDataSet& ADataSet);
