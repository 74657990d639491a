#pragma once
// What the two authorization editors (procedure requests and emergency notices) share:
// the record and its detail rows, the page of the request's date, patient, insurer and
// professional, the look-ups of the insurer, the professional and the four diagnoses
// with their checks, the professional's label, and the save through the method chosen
// at opening, which hands the saved record back as "Autoriza".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class DateEdit;
class ImageComboBox;
class Label;
class LookupComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class TabSheet;
class TDataSource;
class TFindHosp;
class TdmInsurerAuthorizations;
class TimeEdit;

class TAuthorizationEditor : public TfrmBase {
    Q_OBJECT
public:
    explicit TAuthorizationEditor(QObject* AOwner = nullptr);
    ~TAuthorizationEditor() override;

    // Saves: the caller's checks ran; the record and its detail go with FMethodo and the
    // form closes with the saved record as "Autoriza".
    void guardar();

    TdmInsurerAuthorizations* dmLocal = nullptr;
    TFindHosp* FFindHosp = nullptr;
    TDataSource* dsAutoriza = nullptr;
    TRecOperation FOperacion = rcAdd;
    qint64 FAutorizaId = 0;
    qint64 FIngresoId = 0;
    bool FLoading = false;
    QString FMethodo = QStringLiteral("ActualizarAutorizacion");

    TabSheet* tsDatos = nullptr;
    DateEdit* dbFechaAut = nullptr;
    TimeEdit* dbHoraAut = nullptr;
    LookupComboBox* dbNumeroNit = nullptr;
    LookupComboBox* dbCodigoFdo = nullptr;
    Label* lbNombreFdo = nullptr;
    LookupComboBox* dbCodigoUsr = nullptr;
    QLabel* lbNombreUsr = nullptr;
    LookupComboBox* dbDiagnostPpal = nullptr;
    LookupComboBox* dbDiagnostRel1 = nullptr;
    LookupComboBox* dbDiagnostRel2 = nullptr;
    LookupComboBox* dbDiagnostRel3 = nullptr;
    ImageComboBox* cbCausaExt = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    // The connection, the parameters and the look-up binder (inactive until loaded).
    void prepararEdicion(StringList& AParams);
    // Binds the shared editors to the record and their checks, then activates the look-ups.
    void activarEdicion();
    // Name, line break, "ESPECIALIDAD: " and the specialty (that part only when given, or always).
    void mostrarProfesional(const QString& ANombre, const QString& AEspecialidad, bool ASiempre);
    // The page "tsDatos" (of "pcDatos", stretched in ALayout) with the caption, and on its
    // grid the rows of the date and time, the patient with the name and the insurer; AFila
    // is left on the next row.
    QGridLayout* addRequestPage(QVBoxLayout* ALayout, const QString& ACaption, int& AFila);
    // Adds the insurer's row to the grid at row AFila.
    void addInsurer(QWidget* AParent, QGridLayout* AGrid, int& AFila);
    // Adds the professional's row (code, and name with specialty beside it) at row AFila:
    // each editor puts it where its form shows it.
    void addProfessional(QWidget* AParent, QGridLayout* AGrid, int& AFila);
    // Adds the external cause and the four diagnoses with their names.
    void addDiagnoses(QWidget* AParent, QGridLayout* AGrid, int& AFila);
    // The pick list of a reply (value, description fields) into a box.
    static void llenarLista(ImageComboBox* ABox, TClientDataSet* ARows, const QString& AValue, const QString& ADesc);
    // Caption "Anular <caption>?", the annulment method, every editor of the page disabled.
    void prepararAnulacion(QWidget* APage);
    LookupComboBox* lookup(QWidget* AParent, const char* AName, const char* AField);
};
