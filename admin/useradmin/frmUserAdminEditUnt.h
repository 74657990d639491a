#pragma once
// The user editor ("Usuario"): the sign-in code joined to the company's mail domain, the
// user's type, identification, names and address, the photograph and the signature; the
// branches, warehouses, prefixes and price lists the user may use with their defaults,
// the cost centre and the sales unit; the position, specialty and staff type. Opened by
// the user list with the operation and the focused user; hands back the saved record as
// "Usuario".
#include "framework/formfoundation/catalog/CatalogEditorForm.h"

class CheckListBox;
class Label;
class ServerPhoto;

class TfrmUserAdminEdit : public CatalogEditorForm {
    Q_OBJECT
public:
    explicit TfrmUserAdminEdit(QObject* AOwner = nullptr);

    TabSheet* tsRestricciones = nullptr;   // " Restricciones"
    TabSheet* tsOtros = nullptr;           // "Otros Parámetros" (health data)
    Label* lbDominio = nullptr;            // "@" and the company's mail domain
    CheckListBox* clSucursales = nullptr;
    CheckListBox* clBodegas = nullptr;
    CheckListBox* clPrefijos = nullptr;
    CheckListBox* clPrecios = nullptr;
    ServerPhoto* FFoto = nullptr;          // gbFoto: imFoto, btCargarFoto, btBorrarFoto
    ServerPhoto* FFirma = nullptr;         // gbFirma: imFirma, btCargarFirma, btBorrarFirma

    // A default warehouse, prefix or price list chosen: its entry of the list beside it
    // is checked and cannot be unchecked while it is the default.
    void dbDefaultChange(const QString& APicker);

protected:
    void afterBuild() override;
    void afterLoad() override;
    void CrearRegistroNuevo() override;
    void extraChecks() override;
    void beforeSave() override;
    void afterSave() override;

private:
    void colocarRestricciones();
    void llenarListas();
    void llenarDesdeRegistro();
    QString FDominio;   // the session company's mail domain ("" = none)
};
