#pragma once
// The service-record editors (consultation, procedure, emergency, hospital stay,
// newborn): one dialog driven by its member's table. It loads the record of one billed
// service, lets the user complete it with coded lists and diagnoses, checks it, saves
// it on the server for every service handed in "Registros" and hands both tables back.
// Opened with CreateNewForm("SERVICERECORDUPDATE.BPL", <class>, lines with the objects
// "Registro" and "Registros" and, for newborns, "Operacion=").
#include "framework/formfoundation/frmBaseUnt.h"

#include <span>

class LookupComboBox;
class PageControl;
class QPushButton;
class TabSheet;
class TDataSource;
class TdmServiceRecordUpdate;
class TFindHosp;

// The RIPS file a member edits; decides the steps a table cannot say.
enum class RipsKind { Consulta, Procedimiento, Urgencia, Hospitalizacion, RecienNacido };

// One control of an editor's page, top to bottom.
struct RecordControl {
    enum Kind {
        Date,        // date editor bound to `field`; `extra` names its time editor
        Fixed,       // image combo of fixed items, `extra` = "Description=Value|..."
        ServerList,  // image combo filled from the load's reply, `extra` = "Reply:Description:Value"
        Diagnosis,   // diagnosis look-up bound to `field`; `extra` = the name field shown beside it
        Number,      // calculator editor shown with the format "0"
    };
    Kind kind;
    const char* name;
    const char* caption;
    const char* field;
    const char* extra = nullptr;
    bool deathPanel = false;   // inside the panel "SalidaNoVivo"
};

// A value the save requires: the control and its message.
struct RecordRequired {
    const char* control;
    const char* message;
};

struct RecordEditorSpec {
    const char* className;
    const char* caption;
    const char* pageCaption;
    RipsKind kind;
    const char* loadMethod;
    const char* saveMethod;
    std::span<const RecordControl> controls;
    std::span<const RecordRequired> required;
};

class TfrmServiceRecordEditor : public TfrmBase {
    Q_OBJECT
public:
    TfrmServiceRecordEditor(const RecordEditorSpec& ASpec, QObject* AOwner = nullptr);
    ~TfrmServiceRecordEditor() override;

    void doCreateForm(StringList& AParams) override;
    // "&Aceptar": checks the record and saves it.
    void btAceptarClick();

    const RecordEditorSpec& spec() const { return FSpec; }
    int Operacion() const { return FOperacion; }

    TdmServiceRecordUpdate* dmLocal = nullptr;
    PageControl* pcCaptura = nullptr;
    TabSheet* tsCaptura = nullptr;
    QWidget* SalidaNoVivo = nullptr;
    TDataSource* dsRegistro = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

private:
    void buildControls();
    void Cargar();
    void ValidarValoresIniciales();
    void enfocarConsulta();
    void bindDiagnosis(LookupComboBox* ACombo, const RecordControl& AControl);
    void CondicionSalidaChange(bool AEmpty);
    void CopiarRegistro();
    void EliminarRegistro();
    void verificarFechasEstancia(const char* AIngreso, const char* AIngresoHora, const char* ASalida,
                                 const char* ASalidaHora);
    void combinar(const char* ADate, const char* ATime, const char* AField);
    void verificarRecienNacido();
    void Guardar();

    const RecordEditorSpec& FSpec;
    TFindHosp* FFindHosp = nullptr;
    int FOperacion = 0;
};

// The five members, registered by class name when the module loads.
const RecordEditorSpec& consultaSpec();
const RecordEditorSpec& procedimientoSpec();
const RecordEditorSpec& urgenciaSpec();
const RecordEditorSpec& hospitalizacionSpec();
const RecordEditorSpec& recienNacidoSpec();
