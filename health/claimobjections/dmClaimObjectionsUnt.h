#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the list of objections and its filter, the one objection of the
// editor and the novelties forms, the invoice lines or novelties, the one novelty of
// the novelty dialogs, the attachments of the focused objection, the objections an
// import stored, and the replies of checks and saves (also the lists of GlosaId the
// list's actions on several rows send). Every row posted, each row of a reply too,
// gets the texts the client adds (the attachment mark, the voucher numbers, the
// invoice number, a file's extension and its name with its size).
#include "framework/formfoundation/catalog/ModuleData.h"

class ImageComboBox;
class TClientDataSet;
struct ImportSpec;

// The library the module's forms are opened under, also the program of its rights.
inline const QString kClaimObjectionsLibrary = QStringLiteral("CLAIMOBJECTIONS.BPL");

class TdmClaimObjections : public ModuleData {
    Q_OBJECT
public:
    explicit TdmClaimObjections(QObject* AOwner = nullptr);

    // A list row: NroAnexos 1 when AnexosId > 0; NroDocControl = TipoDocGls-DocumentoGls
    // and NroDocCierre = TipoDocGlsC-DocumentoGlsC when those numbers are > 0. Fields
    // the dataset lacks are left alone, and so are the texts when a number is 0.
    static void tbDatosBeforePost(TClientDataSet& DataSet);
    // A novelty: NotaCredito = TipoDocId-Documento, NroDocControl = TipoDocGls-DocumentoGls.
    static void tbDetalleBeforePost(TClientDataSet& DataSet);
    // The objection: NroFactura = TipoDocId-Documento when Documento > 0.
    static void tbGlosaBeforePost(TClientDataSet& DataSet);
    // An attachment: Extension and NombreFinal.
    static void tbArchivoBeforePost(TClientDataSet& DataSet);

    // The list with the filter in tbParams (getGlosas), into tbDatos with tbDatosFld.
    void getGlosas();
    // The attachments of one objection (getAdjuntosGlosa) into tbArchivo with tbArchivoFld.
    void getAdjuntosGlosa(qint64 AGlosaId);
    // Reopens the objections whose ids ARegistros holds (AbrirGlosas); the reply rows go
    // into tbTrabajo and replace the list's rows of the same GlosaId. Returns how many
    // list rows were replaced.
    int AbrirGlosas(TClientDataSet& ARegistros);
    // Sends the file at APath, read whole, as the attachment of an objection
    // (GuardarAnexoGlosa: GlosaId, Archivo, Nombre). A missing, unreadable or too large
    // file is refused before anything is sent.
    void GuardarAnexoGlosa(qint64 AGlosaId, const QString& APath);
    // The rows of AReply copied over the list's rows of the same GlosaId, through one key
    // map; a reply row whose objection the list does not hold is skipped.
    int aplicarGlosas(TClientDataSet* AReply);

    TClientDataSet* tbParams;      // the list's filter: 13 fixed fields, no row at first
    TClientDataSet* tbDatos;       // the list of objections
    TClientDataSet* tbDatosFld;    // NroAnexos, NroDocControl, NroDocCierre
    TClientDataSet* tbGlosa;       // the one objection of the editor, the novelties' header
    TClientDataSet* tbGlosaFld;    // NroFactura
    TClientDataSet* tbDetalle;     // invoice lines (editor), novelties (novelties form)
    TClientDataSet* tbDetalleFld;  // NotaCredito, NroDocControl
    TClientDataSet* tbNovedad;     // the one novelty of the novelty dialogs
    TClientDataSet* tbArchivo;     // the attachments of the current objection
    TClientDataSet* tbArchivoFld;  // Extension, NombreFinal
    TClientDataSet* tbCargue;      // the objections an import stored
    TClientDataSet* tbTrabajo;     // replies of checks and saves; GlosaId lists
    TClientDataSet* tbFactura;     // the "Factura" rows of a service check: the service is on the invoice
    TClientDataSet* tbCierre;      // the closing record: ActaConc, FechaActa, FechaCierre, TipoCierre

    // One novelty and its objection's header (getNovedadGlosaCab): "result" into
    // tbNovedad (its empty structure when there is none), "Glosa" into tbGlosa.
    void getNovedadGlosaCab(qint64 AGlosaId, qint64 AItemId);
    // The causes of group "GD" of a novelty state (getCausaEstado) fill the pick list.
    void getCausaEstado(const QString& AEstado, ImageComboBox& ABox);
    // tbNovedad emptied and one new novelty posted: the objection, today's date, value 0
    // and IndNotaCr "S" for a credit note, "N" otherwise.
    void nuevaNovedad(qint64 AGlosaId, bool ANotaCredito);

    // The import of objections (cargarGlosas): the stored rows come back as list rows,
    // the refused ones as Radicado and msgError, written "R-100  => reason".
    static ImportSpec cargueGlosas();

private:
    TTCPClient& conexion() const;
};

ModuleData* makeClaimObjectionsData(QObject* owner);
