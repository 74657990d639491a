#pragma once
// The module's data module: every form of the module makes its own, owned by the form.
// It holds the datasets the product forms fill from the server, the templates of the
// fields the client adds to some of them, the handlers that derive display values as
// rows are posted (a product's unit factors, a component's costs), and the bulk loads
// of products, bar codes, components and variables from a file's bytes or from the
// clipboard, with the refused rows written to a text file on request.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerImport.h"

#include <QByteArray>

class TClientDataSet;
class TTCPClient;

// The module's library name, also its program code on the older server generation.
inline const QString kProductCatalogLibrary = QStringLiteral("PRODUCTCATALOG.BPL");

class TdmProductCatalog : public ModuleData {
    Q_OBJECT
public:
    explicit TdmProductCatalog(QObject* AOwner = nullptr);

    // --- Loads (invokable by name: the lists of later forms and scripts run them): the
    // bytes go to the server unparsed as the stream "Archivo" (after the
    // product's id for bar codes, components and variables); the stored rows land in
    // tbCargue, the refused ones in tbTrabajo; with refused rows the user is asked
    // whether to see them, and on Yes their text file is written and opened.
    Q_INVOKABLE ImportResult CargarProductos(const QByteArray& AArchivo);
    Q_INVOKABLE ImportResult CargarCodbarras(const QByteArray& AArchivo, qint64 AProductoId);
    Q_INVOKABLE ImportResult CargarComponentes(const QByteArray& AArchivo, qint64 AProductoId);
    Q_INVOKABLE ImportResult CargarVariables(const QByteArray& AArchivo, qint64 AProductoId);
    // The same with the clipboard's text (its lines ended by CR LF); the clipboard is
    // emptied once the server stored the load, and keeps its text when the call fails.
    Q_INVOKABLE ImportResult PegarProductosClipBoard();
    Q_INVOKABLE ImportResult PegarCodBarrasClipBoard(qint64 AProductoId);
    Q_INVOKABLE ImportResult PegarComponentesClipBoard(qint64 AProductoId);
    Q_INVOKABLE ImportResult PegarvariablesClipBoard(qint64 AProductoId);

    // The refused rows as a text file in Temp ("Cargue_Productos_<n>.txt": code - name
    // => reason; "Cargue_CodBarras_<n>.txt": bar code => reason), opened. Returns the file.
    static QString GenerarLogErrores(TClientDataSet& ARows);
    static QString GenerarLogErroresBar(TClientDataSet& ARows);

    // The loads as the server takes them: method, summary pieces, refused-row lines.
    static ImportSpec productosImport();
    static ImportSpec codBarrasImport();
    static ImportSpec componentesImport();
    static ImportSpec variablesImport();

    // --- Handlers of the datasets (run for every row a load posts, as for the forms' own posts).
    // A product record with purchase prices shows them and the average cost as "#,##0.00".
    static void tbProductoAfterOpen(TClientDataSet& DataSet);
    // The alternate units' factors: "<UnidadInv>s x <UnidadAlt1>" (and 2); an empty
    // alternate unit leaves its text as it was.
    static void tbProductoBeforePost(TClientDataSet& DataSet);
    // A component's name "<CodigoCmp> - <NombreCmp>", its unit cost (the standard cost,
    // else the average cost, when above 0) and its total for its quantity (1 when none),
    // rounded to four decimals with halves to the even neighbour.
    static void tbComponentesBeforePost(TClientDataSet& DataSet);
    // Component costs show as "#,##0.00".
    static void tbCmpFldAfterOpen(TClientDataSet& DataSet);
    // A stock card's movement (rows with a field NumeroDoc only): the document shown
    // ("<TipoDocId>-<Documento>", a transfer "TR -<TrasladoId>"), the quantity under
    // "Salida" for an exit ("S") and under "Entrada" otherwise, the unit cost of a
    // quantity above 0 rounded to four decimals with halves to the even neighbour, and
    // the document referred to (the one affected wins over the delivery note).
    static void tbDetalleBeforePost(TClientDataSet& DataSet);

    TClientDataSet* tbProductos;     // rows of a product list
    TClientDataSet* tbParams;        // the one-row search filter, sent whole as "Params"
    TClientDataSet* tbProducto;      // one product record
    TClientDataSet* tbFamilia;
    TClientDataSet* tbTrabajo;       // a looked-up record, a call's second result, refused rows of a load
    TClientDataSet* tbRegistros;     // detail rows of a sub-list
    TClientDataSet* tbRegistro;      // the one record of a sub-editor
    TClientDataSet* tbProductoFld;   // template of tbProducto (UndFactor1, UndFactor2)
    TClientDataSet* tbEmpresa;       // the company's settings row ("Empresa")
    TClientDataSet* tbPrecio;        // a product's prices by price list
    TClientDataSet* tbCargue;        // rows stored by a load or paste
    TClientDataSet* tbDetalle;       // movement rows of a stock card
    TClientDataSet* tbKardexFld;     // template of the stock card's rows and of the supplier and customer rows
    TClientDataSet* tbsaldo;         // the balance ("Saldo") of the first stock card
    TClientDataSet* tbComponentes;   // a product's components
    TClientDataSet* tbCmpFld;        // template of tbComponentes
    TClientDataSet* tbCostos;        // prices compared with the cost
    TClientDataSet* tbCarpeta;       // folders of the online store
    TClientDataSet* tbKardexrFld;    // template of the second stock card's rows

private:
    TTCPClient& conexion() const;
};

// The data module factory the module's tables name.
ModuleData* makeProductCatalogData(QObject* owner);
