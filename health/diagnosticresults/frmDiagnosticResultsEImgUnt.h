#pragma once
// Ties an imaging study whose identification failed to an admission and one of its
// procedures ("Asociar Atención"): the admission typed or kept, its procedure lines
// offered, and the study row the server returns after the association handed back.
#include "framework/formfoundation/frmBaseUnt.h"

class ImageComboBox;
class LargeIntSpinEdit;
class QPushButton;
class TdmDiagnosticResults;

class TfrmDiagnosticResultsEImg : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmDiagnosticResultsEImg(QObject* AOwner = nullptr);

    void doCreateForm(StringList& AParams) override;
    void btAceptarClick();

    LargeIntSpinEdit* edIngresoId = nullptr;
    ImageComboBox* cbProcedimiento = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;

private:
    // The procedure lines of the admission's event into the box (emptied first).
    void cargarProcedimientos();

    TdmDiagnosticResults* dmLocal = nullptr;
    qint64 FInternalId = 0;
    qint64 FIngresoId = 0;
    qint64 FNovedadId = 1;
    qint64 FItemId = 0;
};
