#pragma once
// The data module of the service-record reviews and editors: the review rows (with the
// patient's age at the invoice filled in as they arrive), the scratch table of single
// look-ups and code lists, the review filter, the record being edited and the services
// an edit applies to.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

inline const QString kServiceRecordUpdateLibrary = QStringLiteral("SERVICERECORDUPDATE.BPL");

class TdmServiceRecordUpdate : public ModuleData {
    Q_OBJECT
public:
    explicit TdmServiceRecordUpdate(QObject* AOwner = nullptr);

    // Before every post of a review row: EdadAA, EdadMM, EdadDD and GrupoEdad from
    // FechaNac at FechaDoc (nothing for a row without EdadAA or without a birth date).
    static void tbDatosBeforePost(TClientDataSet& ADataSet);

    TClientDataSet* tbDatos;
    TClientDataSet* tbTrabajo;
    TClientDataSet* tbParams;
    TClientDataSet* tbRegistro;
    TClientDataSet* tbRegistros;
    TClientDataSet* tbDatosFld;
};
