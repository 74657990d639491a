#pragma once
// "Actualización RIPS": the billing auditor states which services to review (site,
// insurer, contract, period, invoice type and numbers, regimes, professional, capitated
// value and one RIPS file type) and either opens that file type's review list inside this
// tab, or asks the server to rebuild the service records of the selection from the
// clinical history.
#include "framework/formfoundation/frmBaseUnt.h"

class CalcEdit;
class CheckComboBox;
class DateEdit;
class ImageComboBox;
class LookupComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TdmServiceRecordUpdate;
class TFindCont;
class TFindHosp2;
struct CodeCheck;

class TfrmServiceRecordUpdateView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmServiceRecordUpdateView(QObject* AOwner = nullptr);
    ~TfrmServiceRecordUpdateView() override;

    void doCreateForm(StringList& AParams) override;

    // "&Actualizar RIPS": the chosen file type's list, stacked in this tab.
    void btAceptarClick();
    // "&Actualizar desde Historia Clínica": the server rebuilds the selection's records.
    void btActualizaClick();
    // The list class of a file type ("AC", "AP", "AU", "AH", "AN"); "" for any other.
    static QString listClassOf(const QString& ATipoRIPS);

    TdmServiceRecordUpdate* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    LookupComboBox* dbSede = nullptr;
    QLabel* lbSede = nullptr;
    LookupComboBox* dbEntidadId = nullptr;
    QLabel* lbEntidadId = nullptr;
    LookupComboBox* dbContratoId = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    CalcEdit* dbValorCap = nullptr;
    LookupComboBox* edTipoDocId = nullptr;
    QLabel* lbTipoDocId = nullptr;
    CalcEdit* edDocumento = nullptr;
    CalcEdit* edDocFinal = nullptr;
    CheckComboBox* cbRegimen = nullptr;
    ImageComboBox* cbArchivoRIPS = nullptr;
    LookupComboBox* edMedicoId = nullptr;
    QLabel* lbUsuarioId = nullptr;
    QPushButton* btCerrar = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btActualiza = nullptr;

private:
    void setIniParams();
    void bindChecks();
    QString runCheck(const CodeCheck& ACheck, LookupComboBox* ACombo, const QString& AText);
    void ValidarDatosEntrada();
    void CargarParamsConsulta();

    TFindHosp2* FFindHosp = nullptr;
    TFindCont* FFindCont = nullptr;
};
