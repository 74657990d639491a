#pragma once
// The early-detection record of one patient and period, one editor per resolution
// ("TfrmPreventionActivityFilesEdit" for 4505, "TfrmPreventionActivityFilesRias" for
// 202), both "Actividades Detección Temprana": the record's variables on the pages of
// its resolution, the patient chosen by document number, the period checked against
// the records already there (a new record starts as a copy of the previous month's),
// dates held to the period's cut date, the laboratory ranges, and the save on the
// server whose row goes back to the opener as "Novedad" with "Operacion".
// Opened modally with "Operacion=", "PeriodoId=", "HistoriaId=" and, for 202,
// "HistoriaOt=" (the patient of a new record).
#include "framework/formfoundation/frmBaseUnt.h"
#include "health/preventionactivityfiles/ActivityVariables.h"

#include <QDate>
#include <QHash>
#include <QList>

class CalcEdit;
class DataEditor;
class ImageComboBox;
class LookupComboBox;
class PageControl;
class QLabel;
class QPushButton;
class QToolButton;
class TClientDataSet;
class TDataSource;
class TdmPreventionActivityFiles;
class TFindCont;
class TFindHosp;
class TabSheet;

class TfrmPreventionActivityFilesEditor : public TfrmBase {
    Q_OBJECT
public:
    TfrmPreventionActivityFilesEditor(ActivityVariables::Resolution ARes, QObject* AOwner = nullptr);
    ~TfrmPreventionActivityFilesEditor() override;

    void doCreateForm(StringList& AParams) override;

    // "&Aceptar": checks and saves the record.
    void btAceptarClick();
    // The 202 editor's patient button: the patient register for the record's patient.
    void btBeneficiarioClick();
    void BeneficiEditFinish(StringList& AResults);

    ActivityVariables::Resolution resolution() const { return FRes; }
    int Operacion() const { return FOperacion; }
    QDate FechaCorte() const { return FFechaCorte; }
    qint64 HistoriaActual() const { return FHistoriaId; }
    // Every box of a field, in page order (a field may be shown on several pages).
    QList<DataEditor*> boxesOf(int AField) const { return FBoxes.value(AField); }

    TdmPreventionActivityFiles* dmLocal = nullptr;
    PageControl* pcDatos = nullptr;
    PageControl* pcPromocion = nullptr;
    TDataSource* dsActividad = nullptr;
    LookupComboBox* edCampo4 = nullptr;
    CalcEdit* edPeriodoId = nullptr;
    LookupComboBox* edCodigoOcup = nullptr;
    LookupComboBox* edCodigoFdo = nullptr;
    QLabel* lbNombreOcup = nullptr;
    QLabel* lbNombreFdo = nullptr;
    CalcEdit* edIMC = nullptr;
    QToolButton* btBeneficiario = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    QWidget* makeBox(QWidget* AParent, const ActivityVariables::Box& ABox, QLabel*& ALabel);
    void wireChecks();
    QString loadMethod() const;
    void loadRecord(TClientDataSet* ATarget, int APeriodo, qint64 AHistoria);
    void CrearRegistroNuevo();
    void ModificarRegistro();
    void EliminarRegistro();
    void CamposHistoriaIni(TClientDataSet& APatient);
    void lockIdentity();
    QString identityCheck(const QString& AText);
    QString periodCheck(const QString& AText);
    QString occupationCheck(const QString& AText);
    QString insurerCheck(const QString& AText);
    void patientByHistory(qint64 AHistoria, bool AAsText);
    void dropCopyOfOtherPatient(qint64 AHistoria);
    void recalcIMC();
    void setRecord(const QString& AField, const QVariant& AValue);

    ActivityVariables::Resolution FRes;
    QHash<int, QList<DataEditor*>> FBoxes;
    QList<ImageComboBox*> FLists;
    TabSheet* FIdentificacion = nullptr;
    TabSheet* FAdulto = nullptr;
    TFindHosp* FFindHosp = nullptr;
    TFindCont* FFindCont = nullptr;
    int FOperacion = 0;
    int FPeriodoId = 0;
    qint64 FHistoriaId = 0;
    qint64 FHistoriaOt = 0;
    QDate FFechaCorte;
    // The previous record copied in by the period check: whose it was, each copied
    // field's value before the copy and the value the copy gave it.
    qint64 FCopiaHistoria = 0;
    QHash<QString, QVariant> FAntesCopia;
    QHash<QString, QVariant> FCopia;
};
