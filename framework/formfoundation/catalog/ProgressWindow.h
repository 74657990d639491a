#pragma once
// Long work on the main thread: the window that tells the user to wait, and the run that
// keeps a form quiet and its progress shown until the work ends, however it ends.
//
// ProgressWindow: a small window (caption "Progreso", a centred message whose line breaks
// are kept, a bar when the work counts its steps, "Cancelar" where the work can stop),
// centred on its owner and kept on top. While shown it is modal to the whole program, so
// no other window takes a click or a key.
//
// BusyRun: a stretch of such work. It disables what must not be pressed meanwhile, shows
// the progress (the form's own bar and text, or a ProgressWindow of its own), repaints it
// at every step, and at its end hides and resets the bar, clears the text, closes the
// window and enables again what it disabled, also when the work throws.
//
//   // The form's own bar, one step per document; the dialog stays disabled meanwhile.
//   BusyRun run({.disable = this, .bar = pbProgreso, .maximum = count});
//   for (int i = 1; i <= count; ++i) {
//       ... one document ...
//       run.step();
//   }
//
//   // A window of its own that the user may stop.
//   BusyRun run({.owner = this, .window = true, .caption = "Exportar Historias", .text = "Exportando ...",
//                .maximum = rows, .cancellable = true});
//   for (tbDatos->First(); !tbDatos->Eof(); tbDatos->Next())
//       if (!run.step())
//           break;                          // "Cancelar" pressed
//
//   // A run that a second press must not start again, and that keeps several controls
//   // still: FOcupado is true until the run ends, however it ends.
//   BusyRun run({.disable = btEnviar, .bar = pbEnviar, .alsoDisable = {btCerrar, cbPeriodo}, .busy = &FOcupado});
//
//   // One long server call: the message only (the window paints once before the call).
//   BusyRun run({.owner = this, .window = true, .caption = "Copia de Seguridad",
//                .text = "Realizando Copia de Seguridad\r Este proceso puede tardar varios minutos..."});
//   call->getDataSet(tbTrabajo);
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <utility>

class QLabel;
class QProgressBar;
class QPushButton;

class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* owner = nullptr);
    ~ProgressWindow() override;

    // The window's caption and message (a carriage return breaks the line).
    void Mensaje(const QString& caption, const QString& text);
    // A bar of that many steps; 0 hides it.
    void setMaximum(int maximum);
    void setValue(int value);
    int value() const;
    // "Cancelar" shown (and Esc taken) only where the work can stop.
    void setCancellable(bool cancellable);
    bool cancelled() const { return FCancelled; }
    // Shows it centred on its owner and paints it before returning.
    void showNow();

    QLabel* lbProgreso = nullptr;
    QProgressBar* pbProgreso = nullptr;
    QPushButton* btCancelar = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void requestStop();

    bool FCancellable = false;
    bool FCancelled = false;
};

struct BusyRunOptions {
    QWidget* owner = nullptr;        // the form the work belongs to (the window's owner)
    QWidget* disable = nullptr;      // kept disabled while the work runs (a button, the dialog)
    QProgressBar* bar = nullptr;     // the form's own bar: shown from 0, hidden and reset at the end
    QLabel* label = nullptr;         // the form's own progress text: cleared at the end
    bool window = false;             // a ProgressWindow of its own
    QString caption = QStringLiteral("Progreso");   // the window's caption
    QString text{};                  // the window's message (or the label's first text)
    int maximum = 0;                 // the steps the bar counts (0: no bar in the window)
    bool cancellable = false;        // the window offers "Cancelar"
    QList<QWidget*> alsoDisable{};   // more controls kept disabled while the work runs
    bool* busy = nullptr;            // set while the work runs (the owner's busy flag)
};

class BusyRun {
public:
    explicit BusyRun(BusyRunOptions options);
    ~BusyRun();
    BusyRun(const BusyRun&) = delete;
    BusyRun& operator=(const BusyRun&) = delete;

    // Advances the bar by n steps and repaints; false once the user asked to stop.
    bool step(int n = 1);
    void setPosition(int value);
    int position() const { return FPosition; }
    void setMaximum(int maximum);
    // The window's message, or the label's text, shown at once.
    void setText(const QString& text);
    bool cancelled() const;
    ProgressWindow* window() const { return FWindow; }

private:
    void repaintNow();

    BusyRunOptions FOptions;            // its widgets are read at the start only
    QPointer<QWidget> FDisable;         // the form may go while the work runs
    QPointer<QProgressBar> FBar;
    QPointer<QLabel> FLabel;
    QPointer<ProgressWindow> FWindow;
    QList<std::pair<QPointer<QWidget>, bool>> FAlso;   // each with whether it was enabled
    bool FWasEnabled = true;
    bool FBarWasVisible = false;
    int FPosition = 0;
};
