#pragma once
// The register of the filings of objections ("Radicados Glosas"): the rows the server
// returns for the filter of the search dialog; new, edit and void through the editor;
// closing in one or two steps and the sending data through the closing dialog; the print
// of a filing; the files attached to a filing shown as cards, downloaded and uploaded;
// the grid copied to a spreadsheet.
#include "framework/formfoundation/documents/DocumentListForm.h"

class TdmObjectionFilings;

class TfrmObjectionFilingsView : public DocumentListForm {
    Q_OBJECT
public:
    explicit TfrmObjectionFilingsView(QObject* AOwner = nullptr);
    ~TfrmObjectionFilingsView() override;

protected:
    void loadRows() override;
    void afterLoad() override;
    void loadFiles() override;

private:
    DocumentListSpec table();
    TdmObjectionFilings* dm() const;

    // The editor (Nuevo 0, Editar 1, Eliminar 3) or the closing dialog (0, 1, 3) of the
    // focused filing; the row handed back takes the filing's place (a new one is added).
    void abrir(const QString& AClass, int AOperacion);
    void acAdjuntarExecute();
};
