#pragma once
// The module's data module: every form of the module creates its own, owned by the
// form, on the session's "client" connection.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The module's library name, also the program its rights are asked on.
inline const QString kFilesAndLibrariesLibrary = QStringLiteral("FILESANDLIBRARIES.BPL");

class TdmFilesAndLibraries : public ModuleData {
    Q_OBJECT
public:
    explicit TdmFilesAndLibraries(QObject* AOwner = nullptr);

    TClientDataSet* tbArchivos;   // the catalogue of files
    TClientDataSet* tbArchivo;    // one record being edited or published
    TClientDataSet* tbTrabajo;    // the row a changing call returns
};

ModuleData* makeFilesAndLibrariesData(QObject* owner);
