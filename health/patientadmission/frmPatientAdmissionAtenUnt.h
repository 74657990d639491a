#pragma once
// "Atención Médica": one admission shown read-only (service type, patient, sex and age,
// entry date and time, who is responsible and the reason for the admission) with the
// bar "Atención" printing the admission's evolutions, its medical orders and its
// material orders. Each button prints its group; its menu also previews it and, for
// users allowed to design reports ("DSG"), opens the designer. Opened by class name
// with the lines "IngresoId" and "AtencionId".
#include "framework/formfoundation/frmBaseUnt.h"

class Action;
class ActionList;
class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class Memo;
class TDataSource;
class TdmPatientAdmission;
class TextEdit;
class TFindHosp;
class TimeEdit;
class ToolBar;
class QWidget;

class TfrmPatientAdmissionAten : public TfrmBase {
    Q_OBJECT
public:
    // The bar's prints, in its order.
    enum Grupo { Evoluciones = 0, Ordenes = 1, Materiales = 2 };

    explicit TfrmPatientAdmissionAten(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionAten() override;

    void doCreateForm(StringList& AParams) override;

    // Prints (tag 0), previews (1) or designs (2) the group's report of the admission.
    void imprimir(Grupo AGrupo, int ATag);

    qint64 FIngresoId = 0;
    qint64 FAtencionId = 0;
    TdmPatientAdmission* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;

    TDataSource* dsIngreso = nullptr;
    QWidget* tsAtencion = nullptr;
    ImageComboBox* cbTipoSerId = nullptr;
    LookupComboBox* dbHistoriaId = nullptr;
    Label* lbNombreBen = nullptr;
    Label* lbSexo = nullptr;
    Label* lbEdad = nullptr;
    DateEdit* dbFechaEnt = nullptr;
    TimeEdit* dbHoraEnt = nullptr;
    TextEdit* dbNombreUsr = nullptr;
    Memo* dbMotivo = nullptr;

    ActionList* acManager = nullptr;
    ToolBar* bmAtencion = nullptr;
    Action* acEvolucion = nullptr;
    Action* acPrelimEvol = nullptr;
    Action* acDisenoEvol = nullptr;
    Action* acOrdenes = nullptr;
    Action* acPrelimOrdn = nullptr;
    Action* acDisenoOrdn = nullptr;
    Action* acMaterial = nullptr;
    Action* acPrelimMat = nullptr;
    Action* acDisenoMat = nullptr;

private:
    void buildBar();
    Action* designOf(Grupo AGrupo) const;
};
