#pragma once
// The plain data of one authorization ("Autorización de Servicios y Tecnologias"): the
// rows the print form fetched, in a grid whose visible columns follow the kind of
// data, copied to a spreadsheet or written as a tab-separated file.
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class GridView;
class TDataSource;
class TdmInsurerAuthorizations;
class ToolBar;

class TfrmInsurerAuthorizationsAutD : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmInsurerAuthorizationsAutD(QObject* AOwner = nullptr);
    ~TfrmInsurerAuthorizationsAutD() override;

    void doCreateForm(StringList& AParams) override;
    // Writes the plain file and shows it in the file manager; returns the file.
    QString acPlanoExecute();

    TdmInsurerAuthorizations* dmLocal = nullptr;
    TClientDataSet* tbInforme = nullptr;
    qint64 FAutorizaId = 0;
    int FProcedimiento = 0;

    ActionList* acManager = nullptr;
    ToolBar* tbMenu = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsDatos = nullptr;
    Action* acExcel = nullptr;
    Action* acPlano = nullptr;
    Action* acCerrar = nullptr;

private:
    void CargarDatosForma();
};
