#pragma once
// The lists of payroll events (liquidation, vacation and absence events) written once,
// on the catalogue list: the rows of the last search coloured by state, the editor for
// new, edit and void (tag 3, the editor asks "Anular ...?"), the supporting files of an
// event below the list, events loaded in bulk from the import form or the clipboard and
// appended to the list in one go, and, where a module has them, closing and reopening
// (one bar button, F2/F3 by state) and deleting an event after a warning. Each module is
// a CatalogListSpec (columns, list call, rights) plus an EventListSpec of its differences.
#include "framework/formfoundation/catalog/CatalogImportForm.h"
#include "framework/formfoundation/catalog/CatalogListForm.h"
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/catalog/ModuleData.h"
#include "framework/formfoundation/catalog/SearchDialogBinding.h"
#include "framework/formfoundation/catalog/ServerImport.h"

class AttachmentPanel;
class CatalogEditorForm;
class ListAttachments;
class StateToggleAction;

// The differences of one event list.
struct EventListSpec {
    [[no_unique_address]] NamedOnly named{};
    QString suffix{};             // "Liq": CerrarNovedadLiq, AbrirNovedadLiq, EliminarNovedadLiq, ActualizarSoporteNovLiq
    QString findClass{};          // the search dialog, kept between searches
    QString importClass{};        // the import form, opened docked with "RUN" checked
    ImportSpec import{};          // the load the clipboard's rows go through
    bool closeOpen = false;       // "Cerrar Novedad" F2 / "Abrir Novedad" F3 on one button
    bool deleteDirect = false;    // "Anular la Novedad" and "Eliminar la Novedad" under "Anular"
    bool editOnlyOpen = false;    // "Editar" only on open events
    ~EventListSpec();
};

// The row style of an event's state: "StateCE" closed, "StateAN" voided, none when open.
CellStyle* eventRowStyle(CatalogListForm& AForm, const GridRecord& ARecord, GridColumn* AColumn);

// The data module of an event module: its datasets, and the bulk load of events from
// bytes or from the clipboard (stored rows into tbCargue, refused ones into tbTrabajo).
class EventData : public ModuleData {
    Q_OBJECT
public:
    EventData(QObject* AOwner, const QList<DataSetSpec>& ATable, ImportSpec AImport);

    // IndAnexo := 1 when AnexosId > 0, else 0 (each row as it is posted).
    static void IndAnexoBeforePost(TClientDataSet& DataSet);
    const ImportSpec& importSpec() const { return FImport; }

    ImportResult CargarNovedades(const QByteArray& ssArchivo);
    // The clipboard's text as CR LF lines in Windows-1252; a text that code page cannot
    // hold is asked about first. The clipboard is emptied once the server answered.
    ImportResult PegarNovedadesClipBoard();

    TClientDataSet* tbCargue = nullptr;
    TClientDataSet* tbTrabajo = nullptr;

private:
    ImportSpec FImport;
};

// The import message pieces and refused-row file every event load shares, on the
// server method ("cargarNovedadesLiq"): "Se cargaron n Novedades correctamente y ...",
// lines "<NumeroNit>  => <msgError>" in "Cargue_Registros_<n>.txt".
ImportSpec eventImportSpec(const QString& AMethod);

// The import form of an event module: the template of the server, the flat file or the
// clipboard through AMethod, the stored events handed back as "Novedades". AWhat names
// the events in its help texts ("las novedades de vacaciones").
CatalogImportSpec eventImportForm(const char* ACaption, const char* ATemplateFile, const char* ATemplateName,
                                  const char* AMethod, const char* AWhat);

class EventListForm : public CatalogListForm {
    Q_OBJECT
public:
    EventListForm(const CatalogListSpec& AList, const EventListSpec& AEvents, QObject* AOwner = nullptr);
    ~EventListForm() override;

    void doUpdateForm(StringList& AParams) override;

    Action* acBuscar = nullptr;
    Action* acAnular = nullptr;        // "Anular", tag 3 (Delete)
    Action* acAnularNov = nullptr;     // "Anular la Novedad", tag 3 (under "Anular")
    Action* acEliminarNov = nullptr;   // "Eliminar la Novedad" (Ctrl+Delete, under "Anular")
    Action* acCerrarNov = nullptr;     // "Cerrar Novedad" (F2)
    Action* acAbrirNov = nullptr;      // "Abrir Novedad" (F3)
    StateToggleAction* acEstado = nullptr;
    Action* acImportar = nullptr;
    Action* acPegar = nullptr;
    Action* acAdjuntar = nullptr;      // "Adjuntar Soporte" (Herramientas)
    Action* acNuevoArc = nullptr;      // "Adjuntar Archivos" (the files' bar)
    ListAttachments* FArchivos = nullptr;
    AttachmentPanel* pnArchivos = nullptr;

    void acBuscarExecute();
    void acEliminarNovExecute();
    // Closes (true) or reopens the focused event; the stored row replaces it.
    void CambiarEstado(bool ACerrar);
    void acImportarExecute();
    void acPegarExecute();
    void acAdjuntarExecute();
    // Every row of the result "Novedades" is appended to the list, the grid updating once.
    void NovedadesFinish(QObject* Sender, StringList& Results);

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    QString estado() const;
    bool conFila(const QString& AEstado = QString()) const;
    void reload();
    void reemplazarFila();
    QString metodo(const char* AVerb) const;

    EventListSpec FEvents;
    SearchDialogBinding FFind;
};

// Registers a module's event list under its class name (the tables must outlive the program).
struct EventListRegistrar {
    EventListRegistrar(const char* AClassName, const CatalogListSpec& AList, const EventListSpec& AEvents);
};

#define QUORLA_REGISTER_EVENT_LIST(FormClass, list, events) \
    static const EventListRegistrar quorlaEventList_##FormClass(#FormClass, list, events)

// The editors of events: the void operation (3) reads "Anular <caption>?" with every
// control of the capture page off; an event no longer open is shown read-only, Accept off.
void applyEventOperation(CatalogEditorForm& AEditor, bool AReadOnlyUnlessOpen);

// The employee of an event ("dbNumeroNit"): TNomina.getContratoActivoXNit with the typed
// number, refused without a contract in force; the record takes TerceroId and NombreTerc.
CodeCheck eventEmployeeCheck();
// As an event editor shows: the employee box when it can take the focus, else AOther.
void focusEmployeeOr(CatalogEditorForm& AEditor, const QString& AOther);
