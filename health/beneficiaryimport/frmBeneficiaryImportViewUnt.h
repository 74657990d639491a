#pragma once
// "Cargue de Usuarios": loads the users of an insurer's affiliation list (for one
// contract) or of a national list from a text file. The file goes to the server in
// chunks of at most 1000 lines; the server reads, checks and stores the users and
// answers with its counts and the refused lines, which the form gathers into a log
// under Descargas/Beneficiarios and opens.
#include "framework/formfoundation/frmBaseUnt.h"

class CheckBox;
class ImageComboBox;
class LookupComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class TdmBeneficiaryImport;
class TFindHosp;
struct CodeCheck;

class TfrmBeneficiaryImportView : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmBeneficiaryImportView(QObject* AOwner = nullptr);
    ~TfrmBeneficiaryImportView() override;

    void doCreateForm(StringList& AParams) override;

    // --- What the user does (public so scripts and tests run it) ---
    void btCargarClick();          // "Cargar &Usuarios"
    void btArchivoClick();         // the file box's button: the open dialog
    void cbTipoCargueChange();     // the insurer panel follows the kind
    // The load kind chosen (1 to 5).
    int TipoCargue() const;
    // The log of the last load ("" before any).
    QString LastLog() const { return FLastLog; }

    // --- Components ---
    TdmBeneficiaryImport* dmLocal = nullptr;
    QGroupBox* pnForma = nullptr;
    ImageComboBox* cbTipoCargue = nullptr;
    QGroupBox* pnAseguradora = nullptr;
    LookupComboBox* dbEntidadId = nullptr;
    QLabel* lbNombreFdo = nullptr;
    LookupComboBox* dbContratoId = nullptr;
    ImageComboBox* cbRegimen = nullptr;
    LookupComboBox* dbContratoOt = nullptr;
    CheckBox* cbActAseguradora = nullptr;
    QLineEdit* edArchivo = nullptr;
    QToolButton* btArchivo = nullptr;
    QProgressBar* pbCargue = nullptr;
    QPushButton* btCargar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void dbEntidadIdValidate(QVariant& AValue, QString& AError, bool& AFailed);
    void dbContratoIdValidate(QVariant& AValue, QString& AError, bool& AFailed);
    void dbContratoOtValidate(QVariant& AValue, QString& AError, bool& AFailed);
    QString runCheck(const CodeCheck& ACheck, LookupComboBox* ACombo, const QString& AText);
    void CargarRegimenes();
    void VerificarDatos();
    void Cargar(const QString& APath);

    TFindHosp* FFindHosp = nullptr;
    QString FLastLog;
};
