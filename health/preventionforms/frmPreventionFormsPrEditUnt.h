#pragma once
// "Productos": one product of a pregnancy (a fetus or newborn of a prenatal or obstetric
// record) edited on a copy of the caller's row: fetal heart rate, monitoring, movement,
// presentation, lie, position, sex and an observation. The caller creates it with
// "Ingreso" and "Producto" (its datasets, on their current rows) and "Operacion" (0 new,
// 1 modify, 2 delete), shows it modally and applies the returned "Producto" with that
// "Operacion" to its own list; the editor calls no server and keeps nothing.
#include "framework/formfoundation/frmBaseUnt.h"

class PageControl;
class QPushButton;
class TabSheet;
class TDataSource;
class TdmPreventionForms;

class TfrmPreventionFormsPrEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPreventionFormsPrEdit(QObject* AOwner = nullptr);
    ~TfrmPreventionFormsPrEdit() override;

    void doCreateForm(StringList& AParams) override;
    // Hands back "Producto" and "Operacion" and closes with OK.
    void btAceptarClick();
    // Closes with no results.
    void btCerrarClick();

    TdmPreventionForms* dmLocal = nullptr;
    TRecOperation FOperacion = rcAdd;
    PageControl* pcDatos = nullptr;
    TabSheet* tsDatos = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
    TDataSource* dsProducto = nullptr;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void CrearRegistroNuevo();
    void ModificarRegistro();
    void EliminarRegistro();
};
