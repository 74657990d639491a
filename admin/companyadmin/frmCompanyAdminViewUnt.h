#pragma once
// The company console ("Administración Empresas"): the installation's companies coloured
// by state, the contract columns when the server sends them, the company editors, the
// state and its notes, the contract print, the backup and restore of a company's database,
// the deletion of its data, the audit log, the audit trail and the company's files.
#include "framework/formfoundation/documents/DocumentListForm.h"

class TdmCompanyAdmin;

// What both company lists share: the module's data module and program, the rows and
// their key, and the bar merged with the shell's ("Menú Principal").
DocumentListSpec companyListBase(const QString& AObjectName);

class TfrmCompanyAdminView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmCompanyAdminView(QObject* AOwner = nullptr);

    // The form of the electronic-invoice authorizations can be opened here: its class
    // is registered or its module file is in Modules/.
    static bool authorizationsAvailable();

    int EmpresaActId = 1;   // the session's company database (0 counts as the installation's own)
    bool FContrato = false; // the last list came with the contract columns
    bool FEditar = false;   // MOD on the module: the company's files are seen and changed

protected:
    void afterCreate(StringList& AParams) override;
    void loadRows() override;
    // Contract mode, its columns and its buttons follow the last list loaded.
    void afterLoad() override;
    void changed() override;
    void cellDblClick(GridColumn* AColumn) override;

private:
    DocumentListSpec table();
    TdmCompanyAdmin* dm() const;
    // New, edit and delete: the editor of the contract mode, with the action's operation.
    void openEditor(int AOperacion);
    void acAtivarLogExecute();
    // Backup and restore: the server writes or reads the file at the path chosen here,
    // while the progress window is shown; its reply goes over the focused row.
    void acBackupExecute();
    void acRestoreExecute();
    void runOnServer(const QString& AMethod, const QString& AFile, const QString& ACaption, const QString& AText);
    // The company's documents and movements deleted, after a question and the name typed.
    void acInicializarExecute();
    // The reply in tbTrabajo over the focused row.
    void takeCompanyReply();
    // The open dialog of restores and uploads: backups first, then any file.
    QString askOpenFile(const QString& AProposed) const;
    // A file uploaded into the company's set; the reply carries its set's id.
    void acAdjuntarExecute();
    QString FUltimaRestauracion;   // the file the last restore chose
};
