#pragma once
// "Generación de Archivos RIPS": the biller chooses site, period, insurer, modality,
// contracts, invoices, package, filing number, regimes, order and version; the server
// builds each RIPS file type and the form saves it (".txt", or ".err" for a list of
// errors) under Descargas/RIPS/<insurer>/<contract>, writes the control file CT from
// the files saved and opens the folder.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QStringList>

class CalcEdit;
class CheckBox;
class CheckComboBox;
class DateEdit;
class ImageComboBox;
class LookupComboBox;
class Memo;
class PageControl;
class QGroupBox;
class QLabel;
class QPushButton;
class TdmServiceRecordFiles;
class TextEdit;
class TFindCont;
class TFindHosp2;
struct CodeCheck;
class BusyRun;

class TfrmServiceRecordFilesView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmServiceRecordFilesView(QObject* AOwner = nullptr);
    ~TfrmServiceRecordFilesView() override;

    void doCreateForm(StringList& AParams) override;

    // --- What the user does (public so scripts and tests run it) ---
    void btAceptarClick();   // "&Generar RIPS"
    // The folder of the last run ("" before any).
    QString LastFolder() const { return FLastFolder; }

    // --- Components ---
    TdmServiceRecordFiles* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    PageControl* pgForma = nullptr;   // the panel's one page
    LookupComboBox* dbSede = nullptr;
    QLabel* lbSede = nullptr;
    DateEdit* edFechaIni = nullptr;
    DateEdit* edFechaFin = nullptr;
    LookupComboBox* dbEntidadId = nullptr;
    QLabel* lbEntidadId = nullptr;
    ImageComboBox* edTipoContrato = nullptr;
    LookupComboBox* dbContratoId = nullptr;
    LookupComboBox* dbContratoII = nullptr;
    LookupComboBox* edTipoDocId = nullptr;
    Memo* mFacturas = nullptr;
    CalcEdit* edDocumento = nullptr;
    CalcEdit* edDocFinal = nullptr;
    CalcEdit* edPaquete = nullptr;
    CheckBox* cbPaquete = nullptr;
    TextEdit* edFacturaCap = nullptr;
    CalcEdit* edValorCap = nullptr;
    CalcEdit* edRemision = nullptr;
    CheckComboBox* cbRegimen = nullptr;
    ImageComboBox* edordenadoPor = nullptr;
    ImageComboBox* edVersion = nullptr;
    QLabel* lbProgreso = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    void setIniParams();
    void CargarRegimenes();
    QString runCheck(const CodeCheck& ACheck, LookupComboBox* ACombo, const QString& AText);
    void edPaquetePropertiesEditValueChanged();
    void edTipoContratoPropertiesValidate();
    QString modalidad() const;
    void ValidarDatosEntrada();
    void llenarParametros();
    QString VerificaCarpetaRIPS();
    void GenerarRIPS(BusyRun& ARun, const QString& AFolder, const QString& ATipo, QStringList& ALines);
    void EscribirControl(const QString& AFolder, const QStringList& ALines);
    QString nombreArchivo(const QString& ATipo) const;

    TFindHosp2* FFindHosp = nullptr;
    TFindCont* FFindCont = nullptr;
    QString FLastFolder;
};
