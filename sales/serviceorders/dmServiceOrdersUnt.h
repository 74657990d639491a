#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// The search filter and the list's display fields have fixed fields (the filter is made
// empty, with no record, so the first list asks for every contract); the other datasets
// take their fields from the replies that fill them.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also its program code.
inline const QString kServiceOrdersLibrary = QStringLiteral("SERVICEORDERS.BPL");
// The company whose contract lines name a company of the system (the company columns and editor).
inline constexpr int kEmpresaContratos = 2;

class TdmServiceOrders : public ModuleData {
    Q_OBJECT
public:
    explicit TdmServiceOrders(QObject* AOwner = nullptr);

    // The display fields of a list row, each time it is posted (also while a reply loads):
    // NumeroDoc "<TipoDocId>-<Documento>" when the row has a last invoice (left as it was
    // otherwise), EstadoCalc the state's name ("" for a state it does not know).
    static void tbDatosBeforePost(TClientDataSet& ARow);

    TClientDataSet* tbDatos;      // the contract list
    TClientDataSet* tbContrato;   // the one contract edited or printed, the header of the lines form
    TClientDataSet* tbTrabajo;    // a look-up's row, a row a server call returns
    TClientDataSet* tbParams;     // the search filter, sent whole as "Params"
    TClientDataSet* tbDetalle;    // the lines of one contract
    TClientDataSet* tbProducto;   // the line edited, the lines printed
    TClientDataSet* tbDatosFld;   // the display fields added to the list on every load
};

// The data module factory the module's tables name.
ModuleData* makeServiceOrdersData(QObject* owner);
