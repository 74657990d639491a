#pragma once
// The patient section of the agenda's booking dialogs: the identification box with its
// patient check, the patient editor button, the patient's texts, the contract with its
// authorization fields, the promotion-and-prevention programme with the procedure it
// restricts, and the three pages of the patient's appointment history, the programme
// activities still due and those already done. It works on the dialog's record (the
// data source it is given) and on the dialog's own data module. The booking form uses
// it as it stands; the waiting-list entry gives its own differences in the table below.
#include <QObject>
#include <initializer_list>
#include <QPointer>
#include <QString>

class CheckBox;
class GridView;
class ImageComboBox;
class Label;
class LookupComboBox;
class PageControl;
class QPushButton;
class QWidget;
class StringList;
class TClientDataSet;
class TDataSource;
class TFindHosp;
class TabSheet;
class TdmMedicalAgenda;
class TextEdit;
class TfrmBase;

// What differs between the dialogs that show a patient section.
struct AgendaPatientSpec {
    // The record's date the ages, the history and the rights are counted at.
    QString referenceDate = QStringLiteral("FechaCta");
    // The registry value that remembers the clerk's last channel ("CanalCita", "Item").
    QString channelName = QStringLiteral("CanalCita");
    QString channelItem = QStringLiteral("Item");
    // The procedure's check: the call without and with a programme, its refusals (an
    // empty "blocked" text checks no state) and the record's field taking the id.
    QString productMethod = QStringLiteral("getProductoXCodigo");
    QString productProgrammeMethod = QStringLiteral("getProductoXCodigoPyPIngr");
    QString productNotFound = QStringLiteral("El Código del Servicio especificado no fue encontrado.");
    QString productBlocked{};
    QString productIdField = QStringLiteral("ProductoOt");
    // The programme activity's RegistroId goes to the record (a record whose own key is
    // RegistroId keeps it).
    bool productCopiesRegistroId = true;
    // A programme chosen afterwards rebinds the procedure box to its procedures; false
    // keeps the programme the box was bound with at opening.
    bool programmeRebindsProcedure = true;
    // How the deceased patient's refusal writes "cómo".
    QString deceasedComo = QStringLiteral("cómo");
    // The programme activities' grids end with the programme's id (ProgPyPId).
    bool programmeIdColumn = false;
};

struct AgendaRequestBox;
class TdmBase;

class AgendaPatientPanel : public QObject {
    Q_OBJECT
public:
    // Builds the section's controls into `header` (patient and contract) and `pages`
    // (the three pages, added to that page control), bound to the record's source. With
    // `contract`, the contract, authorization, programme and procedure go there instead,
    // for a dialog that shows them after its request fields.
    AgendaPatientPanel(TfrmBase& AForm, TDataSource* ARecord, QWidget* AHeader, PageControl* APages,
                       AgendaPatientSpec ASpec = {}, QWidget* AContract = nullptr);
    ~AgendaPatientPanel() override;

    // Takes the form's data module (its "Find" connection for the lookups) and binds the
    // identification box; the procedure box is bound for the record's programme.
    void setDataModule(TdmMedicalAgenda* ADataModule);
    // Typing starts querying (the end of the form's creation).
    void activate();
    // The dialog's first opening steps: the section's grids and AGrids set up, the
    // request's choices and the contract given the session's images, a data module of
    // the dialog's own taken (its lookups bound) and the contract's text blanked.
    TdmMedicalAgenda* openDialog(TdmBase& ASession, const AgendaRequestBox& ARequest, std::initializer_list<GridView*> AGrids);

    // --- The steps of a patient ---
    // The identification box's check: "" when accepted, else the refusal.
    QString dbBeneficiIdPropertiesValidate(const QString& AText);
    void CargarContratosBen();
    // Fills the contract box from tbContrato.
    void llenarContratos();
    void dbContratoIdPropertiesChange();
    void CargarProgramasPyP();
    QString dbProgramaPyPPropertiesValidate(const QString& ACodigo);
    QString dbProcedimientoPropertiesValidate(const QString& ACodigo);
    void CargarHistoricoCitas();
    void DerechosPyP();
    void btNuevoBenClick();
    void BeneficiEditFinish(StringList& AResults);
    // Copies a programme activity still due into the record (a double click on it).
    void tvPypDblClick();

    // --- The clerk's channel ---
    // The channel remembered for the clerk; 0 when not a number, -1 when none is stored.
    int canalGuardado() const;
    void guardarCanal(int ACanal) const;

    // The patient's age in whole years for the programmes: the days from the day before
    // the birth date to the reference date, by 365.25, truncated.
    int edadPrograma() const;
    // Whether a programme row is offered to the record's patient of that age.
    bool programaAplica(TClientDataSet& APrograma, int AEdad) const;

    // Controls (named as the form's designer names them).
    LookupComboBox* dbBeneficiId = nullptr;
    QPushButton* btNuevoBen = nullptr;
    Label* dbNombreBen = nullptr;
    Label* lbSexo = nullptr;
    Label* lbEdad = nullptr;
    Label* lbDiscapacidad = nullptr;
    Label* lbEnfoqueDif = nullptr;
    ImageComboBox* dbContratoId = nullptr;
    Label* lbObjeto = nullptr;
    Label* lbAutorizaNro = nullptr;
    TextEdit* dbAutorizaNro = nullptr;
    CheckBox* cbAutorizaPnd = nullptr;
    ImageComboBox* dbProgramaPyP = nullptr;
    LookupComboBox* dbProcedimiento = nullptr;
    Label* dbNombreProd = nullptr;
    TabSheet* tsVigente = nullptr;
    TabSheet* tsPyp = nullptr;
    TabSheet* tsHistoria = nullptr;
    GridView* tvVigente = nullptr;
    GridView* tvPyp = nullptr;
    GridView* tvHistoria = nullptr;
    TClientDataSet* tbVigente = nullptr;
    TClientDataSet* tbHistoria = nullptr;

    TFindHosp* findHosp() const { return FFindHosp; }
    TFindHosp* findHosp2() const { return FFindHosp2; }

private:
    void buildHeader(QWidget* AHeader, QWidget* AContract);
    void buildPages(PageControl* APages);
    TClientDataSet* registro() const;
    // The record in edit (its row posted afterwards by the caller).
    void editar() const;
    void postear() const;
    // The binder that holds the procedure box now.
    TFindHosp* binderProcedimiento() const;

    TfrmBase& FForm;
    TDataSource* FRecord;
    AgendaPatientSpec FSpec;
    TdmMedicalAgenda* FDm = nullptr;
    TFindHosp* FFindHosp = nullptr;
    TFindHosp* FFindHosp2 = nullptr;
    TDataSource* dsVigente = nullptr;
    TDataSource* dsPyp = nullptr;
    TDataSource* dsHistoria = nullptr;
};
