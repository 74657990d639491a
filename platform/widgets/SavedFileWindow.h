#pragma once
// A file the program saved that this machine has no program to open (an error list in
// Temp, an export): shown in a read-only window with its text, where it is saved, and
// "Guardar como" to keep a copy elsewhere, so the user is never left without a word.
//
//   setUnopenedFileHandler([main](const QString& f) { SavedFileWindow::open(f, main); });
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class SavedFileWindow : public QDialog {
    Q_OBJECT
public:
    // Opens a window for the file (deleted when closed) and returns it.
    static SavedFileWindow* open(const QString& fileName, QWidget* parent);
    // Files shown as text: no NUL byte in the first part, at most 4 MB.
    static bool isText(const QString& fileName);

    explicit SavedFileWindow(const QString& fileName, QWidget* parent = nullptr);
    QString fileName() const { return m_fileName; }
    // Asks where to keep a copy and copies the file there; false when cancelled or failed
    // (the failure is told to the user).
    bool saveAs();

private:
    QString m_fileName;
    QLabel* lbUbicacion;
    QPlainTextEdit* edTexto = nullptr;
    QPushButton* btGuardarComo;
    QPushButton* btCerrar;
};
