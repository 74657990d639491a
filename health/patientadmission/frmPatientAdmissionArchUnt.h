#pragma once
// "Archivos Adjuntos": the files attached to an admission's clinical record, docked in
// the episode hub and the previous-care view. Files from disk (several at once, each
// sent whole and then described in the support requests' file editor), the picture on
// the clipboard and a page from the scanner (both named in the clinical records' image
// dialog), a new description, removal (one's own files, or anyone's with "EAT") and a
// double click opening a file from Temp.
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/widgets/Editors.h"

#include <memory>

class Action;
class ActionList;
class GridView;
class QImage;
class ScannerSelection;
class TDataSource;
class ToolBar;
class TdmPatientAdmission;

class TfrmPatientAdmissionArch : public TfrmBase {
    Q_OBJECT
public:
    explicit TfrmPatientAdmissionArch(QObject* AOwner = nullptr);
    ~TfrmPatientAdmissionArch() override;

    void doCreateForm(StringList& AParams) override;
    void doDestroyFrm(StringList& AParams) override;

    void acArchivoExecute();
    void acImagenExecute();
    void acScannerExecute();
    void acEditarArcExecute();
    void acEliminarExecute();
    // Downloads the focused file into Temp and opens it; the file written.
    QString tvArchivoCellDblClick();
    // One scanned page handed to the image dialog.
    void TwainTwainAcquire(const QImage& APage);

    bool acImagenEnabled() const;
    bool acEliminarEnabled() const;

    int FIngresoId = 0;
    int FNovedadId = 1;
    int FUsuarioId = 0;
    bool FEliminarOtr = false;
    TdmPatientAdmission* dmLocal = nullptr;
    // The scanner's source, taken at the first scan and kept until the form goes.
    std::unique_ptr<ScannerSelection> Twain;

    ActionList* acManager = nullptr;
    Action* acArchivo = nullptr;
    Action* acImagen = nullptr;
    Action* acScanner = nullptr;
    Action* acEditarArc = nullptr;
    Action* acEliminar = nullptr;
    ToolBar* mnAtencion = nullptr;
    GridView* tvArchivo = nullptr;
    TDataSource* dsArchivos = nullptr;

private:
    bool hasRow() const;
    void procesarImgArchivos();
    void addIcon(const QString& AExtension);
    // The description editor on the focused row; its row replaces it.
    void editDescription();
    // The image dialog (a scanned page, or the clipboard's picture without one); its row added.
    void openImageDialog(const QImage* AScanned);

    // One item per extension shown: the extension and its picture.
    ImageComboItems FIconos;
};
