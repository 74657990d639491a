#pragma once
// The modal dialog that records or modifies one session of a procedure attention and
// hands it back: it copies the opener's current session row ("Detalle"), reads the
// attention's admission, record, company and server time (getParamsProcItemNovedad),
// applies the author and edit-time rules when modifying, and on "Aceptar" gives back the
// one-row object "Atencion" (the session with its date, start time and text) and
// "Operacion". It saves nothing on the server: the opener does. "Cancelar" hands back
// nothing.
//
// A member gives its page as a layout table, and gives the session's text (sessionText) and
// how a saved session fills its controls (CargarDatosForm).
#include "framework/formfoundation/frmBaseUnt.h"

#include <QString>

#include <span>

class ClinicalDataModule;
class DateEdit;
class PageControl;
class QPushButton;
class TabSheet;
class TClientDataSet;
class TDataSource;
class TimeEdit;
struct LayoutRow;

class ProcedureSessionForm : public TfrmBase {
    Q_OBJECT
public:
    // The member's page is built from its layout table (RecordLayout).
    ProcedureSessionForm(QObject* AOwner, const QString& AClassName, const QString& ACaption,
                         std::span<const LayoutRow> APage, const QString& ADateCaption);
    ~ProcedureSessionForm() override;

    void doCreateForm(StringList& AParams) override;
    void VerificarPermisos();
    void CrearRegistroNuevo();
    void ModificarRegistro();
    virtual void CargarDatosForm() = 0;
    void btAceptarClick();
    void btCerrarClick();

    ClinicalDataModule* dmLocal = nullptr;
    int FIngresoId = 0;
    int FNovedadId = 0;
    int FUsuarioId = 0;
    TRecOperation FOperation = rcAdd;
    bool FHistorico = false;
    // The session row: a copy of the opener's, with its fields.
    TClientDataSet* tbDetalle = nullptr;
    TDataSource* dsDetalle = nullptr;

    PageControl* pcAtencion = nullptr;
    DateEdit* dbFechaAtn = nullptr;
    TimeEdit* dbHoraAtn = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCerrar = nullptr;

protected:
    virtual ClinicalDataModule* createDataModule() = 0;
    // The session's text ("Resultado"); raises on its control to refuse.
    virtual QString sessionText() = 0;
    // The text of a field of the session row ("" when empty); a field the row lacks
    // raises, naming it.
    QString sessionField(const QString& AField) const;
};
