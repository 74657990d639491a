#pragma once
// The two pick lists of a third party's receivable documents with balance ("Documentos
// con Saldo" and "Recibos de Caja"): one read-only grid of the documents as the server
// sends them for an account, "Seleccionar" on Enter, the bar or a double click while a
// row is focused, and "Regresar" on Esc. Each list reads its own lines, loads and returns
// its own results.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class TClientDataSet;
class TDataSource;
class TdmHealthInvoices;
class ToolBar;
class QVBoxLayout;

class HealthDocumentPick : public TfrmBase {
public:
    HealthDocumentPick(const QString& AName, const QString& ACaption, QObject* AOwner);
    ~HealthDocumentPick() override;

    TClientDataSet* documentos() const;

protected:
    // The filter of getDocumentosCartXTercero: the account as text, its type, the third
    // party and, for the receipts, the patient (0 leaves it out).
    struct Filter {
        QString cuentasId;
        int tipoCtaId = 0;
        QString numeroNit;
        bool withHistoria = false;
        int historiaId = 0;
    };
    // The session's data module and the grid's saved layout; throws without a session.
    void prepare();
    // Asks the server for the documents into tbDocumentos (the connection closed however
    // the call ends) and binds the grid.
    void load(const Filter& AFilter);
    // The row with that document, or the first row; false when there is none.
    bool locate(const QString& ATipoDocId, qint64 ADocumento);
    virtual void select() = 0;

    TdmHealthInvoices* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    Action* acSeleccionar = nullptr;
    Action* acRegresar = nullptr;
    ToolBar* tbMenu = nullptr;
    TDataSource* dsDocumentos = nullptr;
    GridView* tvDocumentos = nullptr;
};

namespace HealthDocumentPickLines {
// The integer of a line, ADefault when missing or not a number.
qint64 number(const StringList& AParams, const char* AName, qint64 ADefault = 0);
} // namespace HealthDocumentPickLines
