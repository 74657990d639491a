#pragma once
// Every message, question and file dialog the user sees goes through one service, so
// that tests can answer dialogs from a script and read every text shown. The Qt
// implementation never opens a modal window on a headless (offscreen) display.
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons are bits so that sets read "mbYes | mbNo".
enum TMsgDlgBtn : unsigned {
    mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3, mbAbort = 1u << 4,
    mbRetry = 1u << 5, mbIgnore = 1u << 6, mbAll = 1u << 7, mbNoToAll = 1u << 8,
    mbYesToAll = 1u << 9, mbHelp = 1u << 10, mbClose = 1u << 11,
};
using TMsgDlgButtons = unsigned;
inline constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
inline constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
inline constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
inline constexpr TMsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// Modal results, with the platform's values.
using TModalResult = int;
enum : int {
    mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6,
    mrNo = 7, mrClose = 8, mrHelp = 9, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14,
};

// The modal result a button gives.
TModalResult modalResultOf(TMsgDlgBtn button);
// The button a dialog starts on (Enter presses it): the one asked for when it is among
// the buttons, else the first button shown (Yes, No, OK, Cancel, Abort, Retry, ...).
TMsgDlgBtn defaultButtonOf(TMsgDlgButtons buttons, TMsgDlgBtn asked = TMsgDlgBtn(0));

class MessageService {
public:
    virtual ~MessageService() = default;

    virtual void showMessage(const QString& text) = 0;
    // A question; defaultButton is the button Enter presses (0: the first one), so that
    // confirmations of irreversible steps can start on "No".
    virtual TModalResult messageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                    TMsgDlgBtn defaultButton) = 0;
    TModalResult messageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
    {
        return messageDlg(text, type, buttons, TMsgDlgBtn(0));
    }
    // Asks for one text; false when the user cancels (value is then unchanged).
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    // File dialogs take filters in either form, "Excel (*.xlsx);;Todos (*)" or
    // "Excel|*.xlsx|Todos|*.*"; an empty result means cancelled.
    virtual QString getOpenFileName(const QString& caption, const QString& dir, const QString& filter) = 0;
    virtual QStringList getOpenFileNames(const QString& caption, const QString& dir, const QString& filter) = 0;
    virtual QString getSaveFileName(const QString& caption, const QString& fileName, const QString& filter) = 0;
    virtual QString getExistingDirectory(const QString& caption, const QString& dir) = 0;

    static MessageService& instance();
    // Installs a service (nullptr restores the Qt one). Not owned.
    static void setInstance(MessageService* service);
};

// Dialogs with QMessageBox and friends. On a display without windows (offscreen,
// minimal) nothing is shown: the text goes to the log and dialogs answer "cancel".
class QtMessageService : public MessageService {
public:
    using MessageService::messageDlg;
    void showMessage(const QString& text) override;
    TModalResult messageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                            TMsgDlgBtn defaultButton) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    QString getOpenFileName(const QString& caption, const QString& dir, const QString& filter) override;
    QStringList getOpenFileNames(const QString& caption, const QString& dir, const QString& filter) override;
    QString getSaveFileName(const QString& caption, const QString& fileName, const QString& filter) override;
    QString getExistingDirectory(const QString& caption, const QString& dir) override;

    // "Excel|*.xlsx|Todos|*.*" -> "Excel (*.xlsx);;Todos (*)"; Qt filters pass unchanged.
    static QString toQtFilter(const QString& filter);
};

// For tests: answers from a script, keeps everything shown, never blocks.
class RecordingMessageService : public MessageService {
public:
    enum class Kind { Message, Dialog, Input, OpenFile, OpenFiles, SaveFile, Directory };
    struct Entry {
        Kind kind;
        QString text;        // the message, or the prompt / caption of a dialog
        TMsgDlgType type = mtCustom;
        TMsgDlgButtons buttons = 0;
        bool answered = false; // false when the script had nothing for it
        TMsgDlgBtn defaultButton = TMsgDlgBtn(0); // dialogs: the button Enter would press
    };

    using MessageService::messageDlg;
    void showMessage(const QString& text) override;
    TModalResult messageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                            TMsgDlgBtn defaultButton) override;
    bool inputQuery(const QString& caption, const QString& prompt, QString& value) override;
    QString getOpenFileName(const QString& caption, const QString& dir, const QString& filter) override;
    QStringList getOpenFileNames(const QString& caption, const QString& dir, const QString& filter) override;
    QString getSaveFileName(const QString& caption, const QString& fileName, const QString& filter) override;
    QString getExistingDirectory(const QString& caption, const QString& dir) override;

    // The script, consumed in order by the kind of call.
    void answerDialog(TModalResult result)
    {
        std::lock_guard lock(m_mutex);
        m_dialogAnswers.push_back(result);
    }
    void answerInput(const QString& value)
    {
        std::lock_guard lock(m_mutex);
        m_inputAnswers.push_back(value);
    }
    void cancelInput()
    {
        std::lock_guard lock(m_mutex);
        m_inputAnswers.push_back(std::nullopt);
    }
    // Answers the next file or folder dialog (empty = cancelled). Several names are
    // separated by "\n" for getOpenFileNames.
    void answerFile(const QString& path)
    {
        std::lock_guard lock(m_mutex);
        m_fileAnswers.push_back(path);
    }
    // Called when a dialog finds no scripted answer; the default answers cancel-like
    // (mrCancel, or mrNo when there is no Cancel button).
    std::function<TModalResult(const QString& text, TMsgDlgType, TMsgDlgButtons)> onUnscriptedDialog;

    const std::vector<Entry>& entries() const { return m_entries; }
    // Every text shown, in order: messages, dialog texts and input prompts.
    QStringList texts() const;
    // The texts of showMessage calls only.
    QStringList messages() const;
    QString lastText() const
    {
        std::lock_guard lock(m_mutex);
        return m_entries.empty() ? QString() : m_entries.back().text;
    }
    int unanswered() const;
    bool scriptConsumed() const
    {
        std::lock_guard lock(m_mutex);
        return m_dialogAnswers.empty() && m_inputAnswers.empty() && m_fileAnswers.empty();
    }
    void clear();

private:
    // Workers (lookups, transfers) may report while the test thread reads.
    mutable std::recursive_mutex m_mutex;
    std::vector<Entry> m_entries;
    std::deque<TModalResult> m_dialogAnswers;
    std::deque<std::optional<QString>> m_inputAnswers;
    std::deque<QString> m_fileAnswers;
    QString takeFile(Kind kind, const QString& caption);
};

// Installs a service for the life of a scope.
class ScopedMessageService {
public:
    explicit ScopedMessageService(MessageService& s) : m_previous(&MessageService::instance())
    {
        MessageService::setInstance(&s);
    }
    ~ScopedMessageService() { MessageService::setInstance(m_previous); }
    ScopedMessageService(const ScopedMessageService&) = delete;
    ScopedMessageService& operator=(const ScopedMessageService&) = delete;

private:
    MessageService* m_previous;
};

void ShowMessage(const QString& text);
TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons);
TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton);
bool InputQuery(const QString& caption, const QString& prompt, QString& value);
// The entered text, or the default when cancelled.
QString InputBox(const QString& caption, const QString& prompt, const QString& def);
