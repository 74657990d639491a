#pragma once
// The data module of the objection reports: one per parameter form, owned by it. Its
// parameter record has one row from the start, edited by every run; the report's rows
// get the invoice number the client makes of its type and number.
#include "framework/formfoundation/catalog/ModuleData.h"

class TClientDataSet;

// The library the module's forms are opened under, also the program of its rights.
inline const QString kObjectionReportLibrary = QStringLiteral("OBJECTIONREPORT.BPL");

class TdmObjectionReport : public ModuleData {
    Q_OBJECT
public:
    explicit TdmObjectionReport(QObject* AOwner = nullptr);

    // A report row: Factura = TipoDocId followed by Documento, when the row has both
    // fields and a document type (otherwise Factura keeps what the server sent).
    static void tbInformeBeforePost(TClientDataSet& DataSet);

    TClientDataSet* tbParams;      // the parameter record: one row
    TClientDataSet* tbInforme;     // the report's rows
    TClientDataSet* tbInformefld;  // Factura
    TClientDataSet* tbEmpresa;     // the company row
    TClientDataSet* tbTrabajo;     // replies of the look-up checks
};

ModuleData* makeObjectionReportData(QObject* owner);
