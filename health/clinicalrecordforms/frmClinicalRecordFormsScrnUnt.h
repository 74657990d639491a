#pragma once
// "Imagen": one picture (the page just scanned, or the picture on the clipboard) made a
// JPEG attachment of a clinical record. The user names and describes it and chooses the
// quality while the size it will have is shown; accepting uploads it to the record's
// event (NovedadId) or, for a record not saved yet, to its attachment group (ArchivoId,
// 0 asking the server for a new one). The quality accepted last is kept per user.
//
// Lines read: "IngresoId", "NovedadId", "ArchivoId" and the object "Imagen" (an
// ImageHolder). Results when accepted: "Archivo" (the attachment row the server returns)
// and "Operacion=0".
#include "framework/formfoundation/frmBaseUnt.h"

#include <QImage>

class ImageBox;
class Label;
class Memo;
class PageControl;
class QPushButton;
class QSlider;
class TabSheet;
class TdmClinicalRecordForms;
class TextEdit;

class TfrmClinicalRecordFormsScrn : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmClinicalRecordFormsScrn(QObject* AOwner = nullptr);
    ~TfrmClinicalRecordFormsScrn() override;

    void doCreateForm(StringList& AParams) override;

    // Shows the size of the picture at the quality chosen.
    void tbCalidadChange();
    void btAceptarClick();

    TdmClinicalRecordForms* dmLocal = nullptr;
    int FIngresoId = 0;
    int FNovedadId = 0;
    int FArchivoId = 0;
    QImage FImagen;

    PageControl* pcImagen = nullptr;
    TabSheet* tsImagen = nullptr;
    ImageBox* imImagen = nullptr;
    TextEdit* edArchivo = nullptr;
    Memo* mDescripcion = nullptr;
    Label* lbTamano = nullptr;
    QSlider* tbCalidad = nullptr;
    QPushButton* btAceptar = nullptr;
    QPushButton* btCancelar = nullptr;
};
