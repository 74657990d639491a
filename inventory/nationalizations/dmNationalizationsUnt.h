#pragma once
// The Nationalizations module's data module: every form of the module makes its own, owned
// by the form. The search criteria (tbParams) have fixed fields and start without a row, so
// the first load asks for every import; the other datasets take their fields from the
// replies.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

inline const QString kNationalizationsBpl = QStringLiteral("NATIONALIZATIONS.BPL");

class TdmNationalizations : public ModuleData {
    Q_OBJECT
public:
    explicit TdmNationalizations(QObject* AOwner = nullptr);

    TClientDataSet* tbDatos;             // the list, or the import's header in the detail form
    TClientDataSet* tbFactura;           // the purchase invoices of the import
    TClientDataSet* tbGastos;            // its expense lines
    TClientDataSet* tbNacionalizacion;   // the record being edited
    TClientDataSet* tbTrabajo;           // a validated code, the record a call returns
    TClientDataSet* tbParams;            // Filtro, FechaIni, FechaFin, NacionalId, NalFinal, TerceroId, Estado
};

ModuleData* makeNationalizationsData(QObject* owner);
