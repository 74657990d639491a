#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// The two search filters are made empty from their fixed fields when it is created
// (the first query of a form is therefore unfiltered); the other datasets take their
// fields from the replies that fill them.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerImport.h"

#include <QByteArray>

class TClientDataSet;

// The module's library name, also its program code on the older server generation and
// for the inventory price lists.
inline const QString kPriceListsLibrary = QStringLiteral("PRICELISTS.BPL");

class TdmPriceLists : public ModuleData {
    Q_OBJECT
public:
    explicit TdmPriceLists(QObject* AOwner = nullptr);

    // The items of a list loaded in bulk: the bytes go to the server unparsed as the
    // stream "Archivo" after the list's "PrecioId"; the stored items land in tbCargue, the
    // refused ones in tbTrabajo; with refused rows the user is asked whether to see them,
    // and on Yes their text file is written and opened.
    Q_INVOKABLE ImportResult CargarTarifas(qint64 APrecioId, const QByteArray& AArchivo);
    // The same with the clipboard's text; the clipboard is emptied once the server stored
    // the load, and keeps its text when the call fails.
    Q_INVOKABLE ImportResult PegarTarifasClipBoard(qint64 APrecioId);
    // The refused rows as "Cargue_Precios_<n>.txt" in Temp ("<product>  => <reason>"),
    // opened. Returns the file.
    static QString GenerarLogErrores(TClientDataSet& ARows);
    // The load as the server takes it: method, summary pieces, refused-row lines.
    static ImportSpec tarifasImport();

    TClientDataSet* tbPrecio;      // one price-list header
    TClientDataSet* tbPrecios;     // the rows of the list of price lists
    TClientDataSet* tbTrabajo;     // a stored row, a look-up's row, the lists offered as parent
    TClientDataSet* tbParams;      // the one-row filter of the list of price lists, sent whole as "Params"
    TClientDataSet* tbDetalle;     // the items of one list
    TClientDataSet* tbParamsDet;   // the one-row filter of the items of one list
    TClientDataSet* tbRegistro;    // the one record an item editor shows and sends
    TClientDataSet* tbCargue;      // items stored by an import or a paste
    TClientDataSet* tbEmpresa;     // company values returned beside the promotions
    TClientDataSet* tbPromFld;     // field template of a promotion record
    TClientDataSet* tbPrecioFld;   // field template of an item record
};

// The data module factory the module's tables name.
ModuleData* makePriceListsData(QObject* owner);
