#pragma once
// The informed consent of an admission: one consent template filled with its variables,
// the responsible professional and the patient's signature, previewed, and stored as a
// PDF among the admission's attachments.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QList>
#include <QString>
#include <QVariant>

class Action;
class ActionList;
class LookupComboBox;
class QFileDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;
class SignaturePicture;
class TClientDataSet;
class TdmPatientStatement;
class TdmPrint;
class TFindHosp;
namespace report {
class Report;
}

class TfrmPatientStatementCInf : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientStatementCInf(QObject* AOwner = nullptr);
    ~TfrmPatientStatementCInf() override;

    void doCreateForm(StringList& AParams) override;
    // The template's variables as caption and input rows, two per line.
    void cargarVariablesForm();
    void AgregarRegistroDet(int ACodigo, const QString& ANombreParm);
    QString edMedicoIdPropertiesValidate(const QString& ACodigo);
    // The professional and the variables' texts into the admission row the report prints.
    void DatosImprimir();
    void btImprimirClick();
    void btAceptarClick();
    void acFirmarExecute();
    void FirmaEditFinish(StringList& AResults);
    void acScannerExecute();
    void acImagenExecute();
    void acArchivoExecute();
    // The name the PDF is stored under: the template's name without folders, + ".pdf".
    static QString pdfName(const QString& ANombreFrm);

    TdmPatientStatement* dmLocal = nullptr;
    TdmPrint* dmPrint = nullptr;
    TFindHosp* FFindHosp = nullptr;
    int FIngresoId = 0;
    int FFormatoId = 0;

    QLabel* lbFormato = nullptr;
    QLabel* ttMedicoId = nullptr;
    LookupComboBox* edMedicoId = nullptr;
    QLabel* lbMedicoId = nullptr;
    QScrollArea* sbCaptura = nullptr;
    QWidget* pnCaptura = nullptr;   // the scroll box's content
    SignaturePicture* imFirma = nullptr;
    TClientDataSet* tbFormatoFld = nullptr;
    ActionList* acManager = nullptr;
    Action* acFirmar = nullptr;
    Action* acScanner = nullptr;
    Action* acImagen = nullptr;
    Action* acArchivo = nullptr;
    QPushButton* cxButton1 = nullptr;
    QPushButton* btScanner = nullptr;
    QPushButton* btImagen = nullptr;
    QPushButton* btArchivo = nullptr;
    QPushButton* btImprimir = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    // Prepares the report with the signature; false (and said) when it gives no pages.
    bool prepararInforme();

    // The professional of the admission row as the server sent it (MedicoId, NombreUsr,
    // CodigoUsr): what prints while no other professional is chosen.
    QList<QVariant> FMedicoServidor;
};
