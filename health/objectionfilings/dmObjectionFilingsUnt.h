#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form. It holds the list of filings and its filter, the one filing of the editor, the
// closing dialog and the print, the attachments of the focused filing, the print's
// detail and company rows, and the replies of checks and saves. Every row posted, each
// row of a reply too, gets the texts the client adds (the attachment mark, a file's
// extension and its name with its size).
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The library the module's forms are opened under, also the program of its rights.
inline const QString kObjectionFilingsLibrary = QStringLiteral("OBJECTIONFILINGS.BPL");

class TdmObjectionFilings : public ModuleData {
    Q_OBJECT
public:
    explicit TdmObjectionFilings(QObject* AOwner = nullptr);

    // A list row: NroAnexos 1 when AnexosId > 0 (otherwise it keeps its value).
    static void tbDatosBeforePost(TClientDataSet& DataSet);
    // An attachment: Extension and NombreFinal.
    static void tbArchivoBeforePost(TClientDataSet& DataSet);

    // The list with the filter in tbParams (getRadicadosGlosas), into tbDatos with tbDatosFld.
    void getRadicadosGlosas();
    // The attachments of one filing (getAdjuntosRadicado) into tbArchivo with tbArchivoFld.
    void getAdjuntosRadicado(qint64 ARadicaId);
    // Sends the file at APath, read whole, as an attachment of the filing
    // (GuardarAnexoRadicado: RadicaId, Archivo, Nombre). A missing, unreadable or too
    // large file is refused before anything is sent.
    void GuardarAnexoRadicado(qint64 ARadicaId, const QString& APath);
    // The filing, its detail and the company for the print (getRadicadoImpr).
    void getRadicadoImpr(qint64 ARadicaId);

    TClientDataSet* tbParams;      // the list's filter: six fixed fields, no row at first
    TClientDataSet* tbDatos;       // the list of filings
    TClientDataSet* tbDatosFld;    // NroAnexos
    TClientDataSet* tbRegistro;    // the one filing of the editor, the closing and the print
    TClientDataSet* tbTrabajo;     // replies of checks and saves
    TClientDataSet* tbArchivo;     // the attachments of the current filing
    TClientDataSet* tbArchivoFld;  // Extension, NombreFinal
    TClientDataSet* tbDetalle;     // the print's detail rows
    TClientDataSet* tbEmpresa;     // the print's company row

private:
    TTCPClient& conexion() const;
};

ModuleData* makeObjectionFilingsData(QObject* owner);
