#pragma once
// The attachments of a clinical record (the laboratory result, the procedure record and
// the examination result): the page " Archivos Adjuntos " with the record's files as
// cards (an icon by extension, the name with its size) and three ways to attach one
// more: a file chosen on disk, the picture on the clipboard and a page from the
// scanner, the two pictures through the image dialog (TfrmClinicalRecordFormsScrn). A
// double click downloads a file into Temp and opens it.
//
// A record not saved yet has no event: its files go to an attachment group the server
// makes with the first one (FArchivoId, which the host sends with its save); once the
// record exists they go straight to its event.
//
//   FArchivos = new ClinicalAttachmentPanel(this, *acManager, pnDatos);
//   ...after the opening call (tbArchivos loaded with tbArchivosFld):
//   FArchivos->setRecord(dmLocal, FIngresoId, FNovedadId, FOperation);
//   FArchivos->procesarImgArchivos();
#include "framework/formfoundation/frmBaseUnt.h"
#include "platform/devices/ScannerSelection.h"
#include "platform/widgets/Editors.h"

#include <QWidget>

class Action;
class ActionList;
class CardView;
class PageControl;
class QToolButton;
class TDataSource;
class TabSheet;
class TdmClinicalRecordForms;

class ClinicalAttachmentPanel : public QWidget {
    Q_OBJECT
public:
    // Which records take files besides new ones.
    enum class Attaching {
        NewOrOpenEvent,   // a new record, or one whose event is still "AC"
        NewOnly,
    };

    ClinicalAttachmentPanel(TfrmBase* AHost, ActionList& AActions, QWidget* AParent,
                            Attaching ARule = Attaching::NewOrOpenEvent);
    ~ClinicalAttachmentPanel() override;

    // The record the files belong to and the data module holding its rows (tbArchivos,
    // tbNovedad) and its connection; before any action runs.
    void setRecord(TdmClinicalRecordForms* ADm, int AIngresoId, int ANovedadId, TRecOperation AOperation);
    // The attachment group of a new record: 0 until its first file.
    int FArchivoId = 0;

    // The three buttons shown or not (view mode hides them in some hosts).
    void setButtonsVisible(bool AVisible);

    // --- The operations, by the names the clinical forms give them ---
    void acArchivoExecute();
    bool acArchivoEnabled() const;
    void acImagenExecute();
    bool acImagenEnabled() const;
    void acScannerExecute();
    // The image dialog accepted: its row appended to the list.
    void AdjuntoEditFinish(StringList& AResults);
    // Every row's icon (after the host loads the rows).
    void procesarImgArchivos();
    // Downloads the focused file into Temp and opens it (or shows it); the file written.
    QString tvArchivosCellDblClick();

    PageControl* pcArchivos = nullptr;
    TabSheet* tsArchivos = nullptr;
    CardView* tvArchivos = nullptr;
    QWidget* pnAdjuntar = nullptr;
    QToolButton* btArchivo = nullptr;
    QToolButton* btImagen = nullptr;
    QToolButton* btScanner = nullptr;
    Action* acArchivo = nullptr;
    Action* acImagen = nullptr;
    Action* acScanner = nullptr;
    TDataSource* dsArchivos = nullptr;

private:
    void openImageDialog(const QImage* AScanned);
    void addIcon(const QString& AExtension);
    void takeGroup();

    TfrmBase* FHost;
    Attaching FRule;
    TdmClinicalRecordForms* FDm = nullptr;
    int FIngresoId = 0;
    int FNovedadId = 0;
    TRecOperation FOperation = rcAdd;
    // The scanner's source, chosen at the first scan and kept for the next ones.
    ScannerSelection FScanner;
    // One item per extension shown: the extension and the index of its picture.
    ImageComboItems FIconos;
};
