#pragma once
// The editor of one beneficiary ("Beneficiario"): identity and contact data, insurer and
// affiliation, contracts, the affiliation history of the national registers, and the
// photograph, signature and social data; new, modify and delete by the "Operacion" line.
// The patient list, the admission desk, invoicing and the agenda open it by class name.
#include "framework/formfoundation/frmBaseUnt.h"

#include <QPointer>

class Action;
class ActionList;
class CheckBox;
class CodeCheck;
class DateEdit;
class GridView;
class ImageBox;
class ImageComboBox;
class Label;
class LookupComboBox;
class PageControl;
class PickListOpener;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TdmBeneficiaries;
class TextEdit;
class TFindCont;
struct CodeCheckEnv;

class TfrmBeneficiariesEdit : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmBeneficiariesEdit(QObject* AOwner = nullptr);
    ~TfrmBeneficiariesEdit() override;

    void doCreateForm(StringList& AParams) override;

    // --- What the user does (public so scripts and tests run it) ---
    void btAceptarClick();
    void btNuevoBenClick();            // "Leer Código de Barra"
    void acVerificarUsrExecute();      // F2: the insurer's data of the typed identity
    void acFotoExecute();              // "Tomar Foto"
    void acFirmaExecute();             // "Capturar Firma"
    void acNuevoExecute();             // "Agregar Contrato"
    void acEliminarExecute();          // "Retirar Contrato"
    void cbFallecidoClick();
    void FirmaEditFinish(QObject* Sender, StringList& AParams);
    void ContratoEditFinish(QObject* Sender, StringList& AParams);
    // The document type and occupation against the age; a "No" aborts silently.
    void ValidarTipoDocumento();
    void CargarBarrios(const QString& ACiudadId);
    void quitarBarrioAjeno();

    TRecOperation Operacion() const { return FOperacion; }
    int HistoriaId() const { return FHistoriaId; }
    bool AutorizaNit() const { return FAutorizaNit; }
    bool FotoModificada() const { return FModFoto; }
    bool FirmaModificada() const { return FModFirma; }

    // --- Components ---
    TdmBeneficiaries* dmLocal = nullptr;
    ActionList* acManager = nullptr;
    Action* acNuevo = nullptr;
    Action* acEliminar = nullptr;
    Action* acFoto = nullptr;
    Action* acFirma = nullptr;
    Action* acVerificarUsr = nullptr;
    TDataSource* dsUsuario = nullptr;
    TDataSource* dsContrato = nullptr;
    TDataSource* dsAfilia = nullptr;
    PageControl* pcTercero = nullptr;
    TabSheet* tsDatosBas = nullptr;
    TabSheet* tsContrato = nullptr;
    TabSheet* tsFosiga = nullptr;
    TabSheet* tsFoto = nullptr;

    TextEdit* dbNumeroNit = nullptr;
    ImageComboBox* dbTipoDoc = nullptr;
    QToolButton* btNuevoBen = nullptr;
    TextEdit* dbApellido1 = nullptr;
    TextEdit* dbApellido2 = nullptr;
    TextEdit* dbNombre1 = nullptr;
    TextEdit* dbNombre2 = nullptr;
    TextEdit* dbDireccion = nullptr;
    TextEdit* dbTelefono = nullptr;
    ImageComboBox* dbZona = nullptr;
    LookupComboBox* dbCiudadId = nullptr;
    ImageComboBox* dbBarrioId = nullptr;
    LookupComboBox* dbOcupacion = nullptr;
    ImageComboBox* dbNivEducacion = nullptr;
    ImageComboBox* dbGrupoEtnia = nullptr;
    TextEdit* dbNombreEtnia = nullptr;
    DateEdit* dbFechaNac = nullptr;
    ImageComboBox* dbGenero = nullptr;
    LookupComboBox* dbEntidadId = nullptr;
    ImageComboBox* cbRegimen = nullptr;
    ImageComboBox* dbNivelVinc = nullptr;
    ImageComboBox* cbTipoAfl = nullptr;
    CheckBox* cbFallecido = nullptr;
    QLabel* lbFechaDef = nullptr;
    DateEdit* dbFechaDef = nullptr;
    TextEdit* dbEMail = nullptr;
    ImageComboBox* dbEstCivil = nullptr;
    TextEdit* dbContacto = nullptr;
    TextEdit* dbTelefonoCnt = nullptr;

    GridView* tvContrato = nullptr;
    GridView* tvAfilia = nullptr;
    ImageComboBox* dbTipoDocSB = nullptr;
    QGroupBox* GDatosFos = nullptr;

    QGroupBox* gbFoto = nullptr;
    QGroupBox* gbFirma = nullptr;
    ImageBox* imFotoBen = nullptr;
    ImageBox* imFirma = nullptr;

    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    void buildDatosBas();
    void buildContratos();
    void buildFosyga();
    void buildFoto();
    void setIniParams();
    void VerificarPermisos();
    void cargarDatos();
    void CrearRegistroNuevo();
    void ModificarRegistro();
    void EliminarRegistro();
    void bindChecks();
    // Opens a dialog of the module modally, its results handed to AFinish.
    using TFinish = void (TfrmBeneficiariesEdit::*)(QObject*, StringList&);
    void abrirDialogo(const QString& AClass, TFinish AFinish);
    CodeCheckEnv checkEnv();
    void dbGrupoEtniaChange();
    void tsFotoShow();
    void CargarImagen(bool AFirma);
    void GuardarImagen(bool AFirma, int AHistoriaId);
    void ponerImagen(ImageBox* ABox, const QImage& AImage);
    bool identidadModificada() const;
    bool confirmarIdentidad();
    bool permiso(const QString& AOpcion);
    void ensureEditing();
    QString texto(const QString& AField) const;

    TFindCont* FFindCont = nullptr;
    PickListOpener* FPickLists = nullptr;
    TClientDataSet* FOriginal = nullptr;   // the identity as loaded
    int FHistoriaId = 0;
    bool FAutorizaNit = false;
    TRecOperation FOperacion = rcAdd;
    bool FModFoto = false;
    bool FModFirma = false;
    bool FCargandoImagen = false;
};
