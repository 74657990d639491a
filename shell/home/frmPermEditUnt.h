#pragma once
// The authorisation of one user (TfrmPermUser) or one profile (TfrmPermPerf) on a
// program, option by option: one form, told apart by a table of what differs.
#include "framework/formfoundation/catalog/CodeCheck.h"
#include "framework/formfoundation/frmBaseUnt.h"

class GridView;
class Label;
class LookupComboBox;
class QPushButton;
class TClientDataSet;
class TDataSource;
class TdmHome;
class TFindCont;

struct PermEditSpec;

class TfrmPermEdit : public TfrmBase {
    Q_OBJECT
public:
    TfrmPermEdit(const PermEditSpec& ASpec, QObject* AOwner = nullptr);
    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    const PermEditSpec& spec() const { return FSpec; }
    TdmHome* dmLocal = nullptr;
    TFindCont* FFindCont = nullptr;
    TRecOperation FOperacion = rcAdd;
    int FProgramaId = 0;
    TClientDataSet* FPermiso = nullptr;   // the list, on the row the editor was opened on
    int FId = 0;                          // FUsuarioId or FPerfilId

    LookupComboBox* edCodigo;   // edUsuarioId / edPerfilId
    Label* lbNombre;            // lbUsuarioId / lbPerfilId
    GridView* tvDatos;
    TDataSource* dsOpciones;
    QPushButton* btAceptar;
    QPushButton* btCancelar;

private:
    TClientDataSet* opciones() const;
    const PermEditSpec& FSpec;
    CodeCheck FCheck;
};
