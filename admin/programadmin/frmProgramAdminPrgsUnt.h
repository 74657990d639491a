#pragma once
// The catalogue of programs and components ("Programas y Componentes"): the program
// list with its editor, the versions of a program, its reservation for a request and
// its release, the upload and download of its source, and the reports of the requests.
#include "framework/formfoundation/catalog/CatalogListForm.h"

class GridColumn;

class TfrmProgramAdminPrgs : public CatalogListForm {
    Q_OBJECT
public:
    explicit TfrmProgramAdminPrgs(QObject* AOwner = nullptr);

    void acSepararExecute();
    void acLiberarExecute();
    // "Adjuntar Programa Fuente": a library's file, or a module's folder zipped.
    void acAdjuntarExecute();
    // The focused program's source into Temp, then Temp shown in the file manager.
    void DescargarFuente();
    void tvDatosCellDblClick(GridColumn* AColumn);

    Action* acSeparar = nullptr;
    Action* acLiberar = nullptr;
    Action* acAdjuntar = nullptr;

    int FUsuarioId = 0;

protected:
    void createActions() override;
    void afterCreate(StringList& AParams) override;

private:
    // The row a call returned (in tbTrabajo) replaces the program's, when there is one.
    void replaceFocused();
    void sendSource(const QString& AFileName, const QByteArray& ABytes);
    bool canDownloadAny() const;
};
