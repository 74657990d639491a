#pragma once
// "Agenda Cirugía": the surgeries scheduled in the operating rooms of a site for the chosen
// days, grouped by room, with their booking, edit, release, the record of whether each
// surgery took place, the print of a booking and the export. The rights are the
// module's below server "4.0" and "MEDICALAGENDAAQX" from "4.0": "ASG" books, "DEL"
// releases, "DSG" changes the print's design.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QDate>

class Action;
class ActionList;
class DateNavigator;
class GridView;
class ImageComboBox;
class QMenu;
class TDataSource;
class TdmMedicalAgenda;
class ToolBar;

class TfrmMedicalAgendaAgQx : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmMedicalAgendaAgQx(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void doUpdateForm(StringList& AParams) override;

    void cbSedePropertiesChange();
    void clFechaSelectionChanged(const QDate& AFirst, const QDate& ALast);
    void CargarSalasCirugia();
    // getProgAgendaQx of the site, room (0 = every room) and days.
    void CargarCitas();
    void acAgregarExecute();
    void acEditarExecute(int ATag);
    void acAtencionExecute();
    void acImprimirExecute(int ATag);
    void CitaEditFinish(StringList& AResults);

    TdmMedicalAgenda* dmLocal = nullptr;
    ImageComboBox* cbSede = nullptr;
    DateNavigator* clFecha = nullptr;
    ImageComboBox* cbSala = nullptr;
    GridView* tvDatos = nullptr;
    TDataSource* dsCita = nullptr;
    ActionList* acManager = nullptr;
    ToolBar* bmCitas = nullptr;
    QMenu* mnImprimir = nullptr;
    QMenu* mnHerramientas = nullptr;
    Action* acAgregar = nullptr;
    Action* acEditar = nullptr;
    Action* acAtencion = nullptr;
    Action* acLiberar = nullptr;
    Action* acImprimir = nullptr;
    Action* acImprimirCta = nullptr;
    Action* acPreliminar = nullptr;
    Action* acDiseno = nullptr;
    Action* acExcel = nullptr;

    int SedeId() const { return FSedeId; }
    int SalaId() const { return FSalaId; }
    QString Programa() const { return FPrograma; }

private:
    void buildComponents();
    void buildActions();
    void buildRules();
    void VerificarPermisos();
    // One focused surgery (not a room heading, not several selected).
    bool unaCita() const;
    QString fila(const char* AField) const;
    void abrir(const QString& AClass, const QStringList& ALines);

    int FSedeId = 0;
    int FSalaId = 0;
    QDate FFechaIni;
    QDate FFechaFin;
    QString FPrograma;
    bool FCargando = false;
};
