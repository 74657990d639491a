#pragma once
// The files of a list's focused record shown as cards under the list: the page
// " Archivos Adjuntos " with one card per file (a picture named like the file's
// extension, and its name followed by its size), "<No hay archivos para mostrar>" when
// there are none. The page hides a second after the list's row moved (tArchivo, started
// by the first move and not restarted by the next ones) and shows again when the form
// loads the files of another record. A double click on a card downloads the file into
// Temp (under the plain name part of its stored name) and opens it.
//
//   FArchivos = new AttachmentCards(*this, this);
//   FArchivos->setDataSet(dmLocal->tbArchivo);
//   tvDatos->OnFocusedRecordChanged = [this] { FArchivos->tArchivo->request(); };
//   FArchivos->OnOpenCard = [this] { FArchivos->openFocused(*dmLocal->svrCont); };
#include <QString>
#include <QWidget>
#include <functional>

class CardView;
class DeferredHide;
class PageControl;
class TClientDataSet;
class TDataSource;
class TTCPClient;
class TabSheet;
class TfrmBase;

// The size after a file's name: " (%d KB)", or " (%d MB)" from 1,200,000 bytes on; the
// number rounded to the nearest whole (halves to even).
QString attachmentSizeText(double ABytes);
// The extension of a stored file name, without its dot; "def" when it has none.
QString attachmentExtension(const QString& AName);
// The computed fields of an attachment row, each only when the dataset has it:
// "Extension" from "NombreArc", and ANameField ("NombreFinal") = "NombreArc" + size of "Tamano".
void attachmentCardRow(TClientDataSet& ARow, const QString& ANameField = QStringLiteral("NombreFinal"));

class AttachmentCards : public QWidget {
    Q_OBJECT
public:
    AttachmentCards(TfrmBase& AHost, QWidget* AParent);
    ~AttachmentCards() override;

    // The rows shown (ArchivoId, ItemId, NombreArc, Tamano, Extension, the name field).
    void setDataSet(TClientDataSet* ARows);
    TClientDataSet* dataSet() const;
    // Stops a pending hide and shows the page.
    void showCards();
    // Downloads the focused card's file (TConsole.getArchivoAdjunto with its ArchivoId and
    // ItemId) into Temp under the name part of its NombreArc and opens it; the file
    // written, "" when no card is focused.
    QString openFocused(TTCPClient& ACn);

    // A card was double-clicked (errors reach the user).
    std::function<void()> OnOpenCard;

    PageControl* pcArchivos = nullptr;
    TabSheet* tsArchivos = nullptr;
    CardView* tvArchivos = nullptr;
    TDataSource* dsArchivos = nullptr;
    DeferredHide* tArchivo = nullptr;

private:
    TfrmBase& FHost;
};
