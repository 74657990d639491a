#pragma once
// The editors of an admission's blood requests: the transfusion request ("Solicitud de
// Transfusión Sanguínea", type "AP") and the reservation ("Solicitud Reserva de Sangre o
// Componente Sanguíneo", type "RE"). One family: the same opening and save calls, the
// component lines edited one by one in "Nuevo Componente" and sent with the request, the
// modes new, modify, delete and view (an admission no longer active is only viewed).
// What differs between the two is a table of their own (BloodRequestKind).
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDateTime>

class Action;
class ActionList;
class AnswerRules;
class GridView;
class PageControl;
class QLabel;
class QPushButton;
class QWidget;
class TDataSource;
class TFindHosp;
class TabSheet;
class TdmTransfusionForms;
class ToolBar;
struct BloodRequestKind;

class TfrmTransfusionFormsBloodRequest : public TfrmBase {
    Q_OBJECT
public:
    TfrmTransfusionFormsBloodRequest(const BloodRequestKind& AKind, QObject* AOwner);
    ~TfrmTransfusionFormsBloodRequest() override;

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();
    // New line (Tag 0), modify (1) and delete (2) of the component lines.
    void acNuevoExecute(int ATag);

    TdmTransfusionForms* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    int FIngresoId = 0;
    int FSolicitaId = 0;
    TRecOperation FOperation = rcAdd;
    QDateTime FFechaIni;

    PageControl* pcTipoAtencion = nullptr;
    TabSheet* tsDatos = nullptr;
    PageControl* pcUnidades = nullptr;
    TabSheet* tsLineas = nullptr;
    ToolBar* mnComponentes = nullptr;
    ActionList* acManager = nullptr;
    Action* acNuevo = nullptr;
    Action* acEditar = nullptr;
    Action* acEliminar = nullptr;
    GridView* tvDetalle = nullptr;
    TDataSource* dsDetalle = nullptr;
    QWidget* pnAceptar = nullptr;
    QLabel* lbPaciente = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    void VerificarPermisos();
    void CrearRegistroNuevo();
    void EliminarRegistro();
    void ConsultarRegistro();
    void CargarDatosForm();
    void MostrarDatosForm();
    void ValidarDatosEntrada();
    QWidget* control(const char* AName) const;
    QString ingresoText(const char* AField) const;

    const BloodRequestKind& FKind;
    AnswerRules* FRules = nullptr;
};
