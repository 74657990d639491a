#pragma once
// What the two authorization editors (procedure requests and emergency notices) share:
// the record and its detail rows, the look-ups of the insurer, the professional and the
// four diagnoses with their checks, the professional's label, and the save through the
// method chosen at opening, which hands the saved record back as "Autoriza".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

class ImageComboBox;
class Label;
class LookupComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;
class TDataSource;
class TFindHosp;
class TdmInsurerAuthorizations;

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
    // Adds the insurer and professional rows to the grid, from row AFila on.
    void addInsurerAndProfessional(QWidget* AParent, QGridLayout* AGrid, int& AFila);
    // Adds the external cause and the four diagnoses with their names.
    void addDiagnoses(QWidget* AParent, QGridLayout* AGrid, int& AFila);
    // The pick list of a reply (value, description fields) into a box.
    static void llenarLista(ImageComboBox* ABox, TClientDataSet* ARows, const QString& AValue, const QString& ADesc);
    // Caption "Anular <caption>?", the annulment method, every editor of the page disabled.
    void prepararAnulacion(QWidget* APage);
    LookupComboBox* lookup(QWidget* AParent, const char* AName, const char* AField);
};
