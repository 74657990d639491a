#pragma once
// The exit from a stay (hospitalization, observation room, intensive care): the exit's
// date and time, its diagnoses, purpose and external cause, where the patient goes and
// in what condition (alive, with the disabled and absconded marks, or deceased, with
// cause, certificate and time of death) and, where the stay may send the patient on to
// hospitalization, the clinical justification of it. One design: each stay gives its
// table (StayExitKind) and is a thin class over this one.
//
// A new exit is started by its stay order, which passes its own event as "NovedadIn"
// and the hub's finish callback; the saved exit goes back as "Operacion" and "Novedad".
// Recorded exits are docked read-only by the episode hub, where "Modificar Orden"
// reopens them (without "NovedadIn").
#include "health/formengine/CareEventForm.h"
#include "health/patientadmission/ExitSections.h"

#include <QList>
#include <QString>
#include <utility>

class Label;
class Memo;
class QGroupBox;

// What one stay's exit changes of the design.
struct StayExitKind {
    const CareEventSpec& spec;   // class, caption, FormId, calls, report, lock text
    QString page;                // the page's caption
    QString group;               // the caption of the diagnoses' group
    QList<std::pair<QString, QString>> destinos;   // DestinoSalida: caption, value
    bool justification = false;  // JustificacionHosp, shown for destination "3"
};

// The table of a stay exit with the save call, report code and lock text of that stay.
CareEventSpec stayExitSpec(const QString& AClass, const QString& ACaption, int AFormId, const QString& AOpenMethod,
                           const QString& ASaveMethod, const QString& AReportCode, const QString& ALockNoun);

class TStayExitForm : public CareEventForm {
    Q_OBJECT
public:
    TStayExitForm(const StayExitKind& AKind, QObject* AOwner);
    ~TStayExitForm() override;

    void setIniParams() override;
    void CargarDatosForm() override;
    void ValidarDatosEntrada() override;

    void CondicionSalidaPropertiesChange();
    void DestinoSalidaPropertiesChange();

    TabSheet* tsSalida = nullptr;
    QGroupBox* gbSalida = nullptr;
    ExitSections::Diagnoses FDiagnosticos;
    ExitSections::Condition FCondicion;
    Label* lbJustificacionHosp = nullptr;
    Memo* JustificacionHosp = nullptr;   // only where the kind has the justification

protected:
    ClinicalDataModule* createDataModule() override;
    void memberDefaults() override;

private:
    void buildPage();
    const StayExitKind& FKind;
};
