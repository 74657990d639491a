#pragma once
// The module's data module: every form of the module that needs it creates its own,
// owned by the form. Besides the list, the record and the replies it holds the search
// parameters of the register, the rows of an import, the detail form's datasets, the
// files of the attachments panel and the company's data for the labels, and the field
// lists of the display values the client adds to what the server sends. Its row rules
// compute those values as each row is posted, so every loaded row has them.
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/ServerImport.h"

class TClientDataSet;
struct AttachmentSpec;

// The module's library name, also the program its permissions are asked on.
inline const QString kFixedAssetsLibrary = QStringLiteral("FIXEDASSETS.BPL");

class TdmFixedAssets : public ModuleData {
    Q_OBJECT
public:
    explicit TdmFixedAssets(QObject* AOwner = nullptr);

    // --- Row rules: each acts only where its fields exist.
    // IndAnexo: 1 when AnexosId > 0, else 0 (list, maintenance and improvement rows).
    static void IndicadorAnexo(TClientDataSet& DataSet);
    // EstadoCalc: "ACTIVO" for "AC", "DADO DE BAJA" for "CE", else empty (the detail's asset).
    static void EstadoActivo(TClientDataSet& DataSet);
    // Compra: TipoDocId, "-" and Documento when Documento > 0, else empty (purchase lines).
    static void DocumentoCompra(TClientDataSet& DataSet);

    // Assets an import returned: a row whose ActivoId the list holds overwrites that row,
    // any other is appended; an empty result changes nothing. Returns how many rows it took.
    int mergeImported(TClientDataSet* AImported);

    // --- Bulk loads: the stream goes whole to TActivoFijo.CargarActivos; the assets stored
    // come back in tbCargue and the refused rows in tbTrabajo, whose counts are told
    // (and their log written and opened on request).
    // The bytes of a file as they are on disk.
    ImportResult CargarActivos(const QByteArray& AArchivo);
    // The clipboard's text; the clipboard is emptied once the server stored the load.
    ImportResult PegarActivosClipBoard();
    // The load's texts and the refused-row log ("Cargue_Activos_<n>.txt").
    static const ImportSpec& cargueSpec();

    // The files of an asset, an improvement or a maintenance job in the panel below a
    // list: shown, opened, re-described and removed after that question.
    static AttachmentSpec archivosSpec(const QString& APreguntaRetirar);

    TClientDataSet* tbDatos;      // the register (or the improvements list)
    TClientDataSet* tbRegistro;   // the one record an editor edits
    TClientDataSet* tbTrabajo;    // a reply used once
    TClientDataSet* tbParams;     // the register's search parameters (no row at first)
    TClientDataSet* tbCargue;     // the assets an import loaded
    TClientDataSet* tbActivo;     // the detail form's asset
    TClientDataSet* tbDetalle;    // insurance policies, or lines of a purchase document
    TClientDataSet* tbMantnto;    // maintenance rows
    TClientDataSet* tbModifca;    // improvement rows
    TClientDataSet* tbTipoAdq;    // acquisition types
    TClientDataSet* tbArchivo;    // attached files
    TClientDataSet* tbEmpresa;    // the company, for the labels
    TClientDataSet* tbDocsFld;    // display fields added to tbDatos
    TClientDataSet* tbActivoFld;
    TClientDataSet* tbDetalleFld;
    TClientDataSet* tbMantntoFld;
    TClientDataSet* tbModifcaFld;
    TClientDataSet* tbArchivoFld;
};

// The data module factory the module's tables name.
ModuleData* makeFixedAssetsData(QObject* owner);
