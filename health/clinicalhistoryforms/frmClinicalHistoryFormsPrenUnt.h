#pragma once
// "Control Prenatal" of form type 107, the earliest record: the pregnancy control on its
// ten pages, with the last period, the delivery date and the weeks typed (no
// calculators), each history section declared assessed by its "Valorado" mark, the
// obstetric history and alarm signs answered, and its floating chart window.
#include "health/clinicalhistoryforms/frmClinicalHistoryFormsPrn2Unt.h"

#include <QPointer>

class QLabel;
class TfrmBase;

class TfrmClinicalHistoryFormsPren : public TfrmClinicalHistoryFormsPrn2 {
    Q_OBJECT
public:
    explicit TfrmClinicalHistoryFormsPren(QObject* AOwner = nullptr);
    ~TfrmClinicalHistoryFormsPren() override;

    void CrearRegistroNuevo() override;
    void CargarDatosForm() override;
    void MostrarDatosForm() override;

    // A history section's mark clicked: marked (and stored with the record).
    void ValoradoAntFamClick(QLabel* AMark);
    // The obstetric history's or the alarm signs' mark clicked: marked, and every
    // question of the section left unanswered answered "NO".
    void ValGinecologicoClick();
    void ValSignosAlarmaClick();
    // Whether anything is answered inside the section: a box checked, a text typed, an
    // option chosen (numbers and lists do not count).
    static bool VerificarCampos(const QWidget* ASection);
    // The perinatal death's cause asked while the death is answered "SI".
    void MuertePerinClick();
    // The weeks typed, as the field is left: "" or the refusal.
    QString SemanaGestacionExit();
    // The floating chart window with the measures being typed; one at a time.
    void LbVerGraficasClick();

    // The floating chart window, or none.
    QPointer<TfrmBase> Form;

protected:
    void saveCheckConditions(SaveChecks& AChecks) override;
    // The sections declared assessed go with the record's values.
    void beforeSave() override;
    // Closing the record, saved or cancelled, frees its chart window.
    void DoClose(TCloseAction& Action) override;

private:
    void LiberarGraficas();
    QLabel* mark(const char* AName) const;
    QList<QLabel*> marks() const;
};
