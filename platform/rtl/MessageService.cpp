#include "platform/rtl/MessageService.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include <atomic>
#include <optional>

namespace {

std::atomic<MessageService*> g_service{nullptr};

QtMessageService& qtService()
{
    static QtMessageService s;
    return s;
}

// No modal window can be answered on these displays; showing one would hang.
bool headless()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return true;
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("offscreen") || p == QLatin1String("minimal");
}

TModalResult cancelLike(TMsgDlgButtons buttons)
{
    if (buttons & mbCancel)
        return mrCancel;
    if (buttons & mbNo)
        return mrNo;
    if (buttons & mbAbort)
        return mrAbort;
    if (buttons & mbClose)
        return mrClose;
    if (buttons & mbOK)
        return mrOk;
    return mrCancel;
}

QString captionOf(TMsgDlgType type)
{
    switch (type) {
    case mtWarning: return QStringLiteral("Advertencia");
    case mtError: return QStringLiteral("Error");
    case mtInformation: return QStringLiteral("Información");
    case mtConfirmation: return QStringLiteral("Confirmación");
    case mtCustom: break;
    }
    return QCoreApplication::applicationName();
}

bool offMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() != app->thread();
}

// Windows live on the main thread only: a worker's question waits there for the answer.
template <class F>
auto onMainThread(F fn) -> decltype(fn())
{
    decltype(fn()) result{};
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { result = fn(); }, Qt::BlockingQueuedConnection);
    return result;
}

} // namespace

TModalResult modalResultOf(TMsgDlgBtn button)
{
    switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: return mrHelp;
    case mbClose: return mrClose;
    }
    return mrNone;
}

TMsgDlgBtn defaultButtonOf(TMsgDlgButtons buttons, TMsgDlgBtn asked)
{
    if (asked && (buttons & asked))
        return asked;
    for (unsigned bit = 1; bit <= unsigned(mbClose); bit <<= 1)
        if (buttons & bit)
            return TMsgDlgBtn(bit);
    return mbOK; // a dialog without buttons shows OK
}

MessageService& MessageService::instance()
{
    MessageService* s = g_service.load(std::memory_order_acquire);
    return s ? *s : qtService();
}

void MessageService::setInstance(MessageService* service)
{
    g_service.store(service == &qtService() ? nullptr : service, std::memory_order_release);
}

// ---------------------------------------------------------------------------

void QtMessageService::showMessage(const QString& text)
{
    if (offMainThread()) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this, text] { showMessage(text); }, Qt::QueuedConnection);
        return;
    }
    if (headless()) {
        qWarning().noquote() << "Mensaje:" << text;
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

TModalResult QtMessageService::messageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                          TMsgDlgBtn defaultButton)
{
    if (offMainThread())
        return onMainThread([&] { return messageDlg(text, type, buttons, defaultButton); });
    if (headless()) {
        qWarning().noquote() << "Diálogo sin respuesta:" << text;
        return cancelLike(buttons);
    }
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (type) {
    case mtWarning: icon = QMessageBox::Warning; break;
    case mtError: icon = QMessageBox::Critical; break;
    case mtInformation: icon = QMessageBox::Information; break;
    case mtConfirmation: icon = QMessageBox::Question; break;
    case mtCustom: break;
    }
    QMessageBox box(icon, captionOf(type), text, QMessageBox::NoButton, QApplication::activeWindow());
    struct B { TMsgDlgBtn btn; QMessageBox::StandardButton sb; const char* caption; };
    static const B all[] = {
        {mbYes, QMessageBox::Yes, "&Sí"}, {mbNo, QMessageBox::No, "&No"},
        {mbOK, QMessageBox::Ok, "Aceptar"}, {mbCancel, QMessageBox::Cancel, "Cancelar"},
        {mbAbort, QMessageBox::Abort, "&Abortar"}, {mbRetry, QMessageBox::Retry, "&Reintentar"},
        {mbIgnore, QMessageBox::Ignore, "&Ignorar"}, {mbAll, QMessageBox::YesToAll, "&Todos"},
        {mbNoToAll, QMessageBox::NoToAll, "N&o a todos"}, {mbYesToAll, QMessageBox::YesToAll, "S&í a todos"},
        {mbHelp, QMessageBox::Help, "A&yuda"}, {mbClose, QMessageBox::Close, "&Cerrar"},
    };
    std::vector<std::pair<QAbstractButton*, TMsgDlgBtn>> made;
    for (const B& b : all) {
        if (!(buttons & b.btn))
            continue;
        QAbstractButton* pb = box.addButton(b.sb);
        pb->setText(QString::fromUtf8(b.caption));
        made.emplace_back(pb, b.btn);
    }
    if (made.empty()) {
        QAbstractButton* pb = box.addButton(QMessageBox::Ok);
        pb->setText(QStringLiteral("Aceptar"));
        made.emplace_back(pb, mbOK);
    }
    const TMsgDlgBtn initial = defaultButtonOf(buttons, defaultButton);
    for (const auto& [pb, btn] : made)
        if (btn == initial)
            box.setDefaultButton(qobject_cast<QPushButton*>(pb));
    box.exec();
    for (const auto& [pb, btn] : made)
        if (box.clickedButton() == pb)
            return modalResultOf(btn);
    return cancelLike(buttons);
}

bool QtMessageService::inputQuery(const QString& caption, const QString& prompt, QString& value)
{
    if (offMainThread())
        return onMainThread([&] { return inputQuery(caption, prompt, value); });
    if (headless()) {
        qWarning().noquote() << "Pregunta sin respuesta:" << prompt;
        return false;
    }
    bool ok = false;
    const QString v = QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
        value = v;
    return ok;
}

QString QtMessageService::toQtFilter(const QString& filter)
{
    if (!filter.contains(QLatin1Char('|')))
        return filter;
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts.at(i + 1);
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        patterns.replace(QLatin1String("*.*"), QLatin1String("*"));
        QString name = parts.at(i);
        // "Excel (*.xlsx)" already names its patterns; Qt reads the ones in brackets.
        const int open = name.indexOf(QLatin1Char('('));
        if (open >= 0)
            name = name.left(open).trimmed();
        out << QStringLiteral("%1 (%2)").arg(name, patterns);
    }
    return out.join(QLatin1String(";;"));
}

QString QtMessageService::getOpenFileName(const QString& caption, const QString& dir, const QString& filter)
{
    if (offMainThread())
        return onMainThread([&] { return getOpenFileName(caption, dir, filter); });
    if (headless())
        return QString();
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, dir, toQtFilter(filter));
}

QStringList QtMessageService::getOpenFileNames(const QString& caption, const QString& dir, const QString& filter)
{
    if (offMainThread())
        return onMainThread([&] { return getOpenFileNames(caption, dir, filter); });
    if (headless())
        return {};
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), caption, dir, toQtFilter(filter));
}

QString QtMessageService::getSaveFileName(const QString& caption, const QString& fileName, const QString& filter)
{
    if (offMainThread())
        return onMainThread([&] { return getSaveFileName(caption, fileName, filter); });
    if (headless())
        return QString();
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, fileName, toQtFilter(filter));
}

QString QtMessageService::getExistingDirectory(const QString& caption, const QString& dir)
{
    if (offMainThread())
        return onMainThread([&] { return getExistingDirectory(caption, dir); });
    if (headless())
        return QString();
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, dir);
}

// ---------------------------------------------------------------------------

void RecordingMessageService::showMessage(const QString& text)
{
    std::lock_guard lock(m_mutex);
    m_entries.push_back({Kind::Message, text, mtCustom, mbOK, true});
}

TModalResult RecordingMessageService::messageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                                TMsgDlgBtn defaultButton)
{
    std::lock_guard lock(m_mutex);
    Entry e{Kind::Dialog, text, type, buttons, false, defaultButtonOf(buttons, defaultButton)};
    TModalResult r;
    if (!m_dialogAnswers.empty()) {
        r = m_dialogAnswers.front();
        m_dialogAnswers.pop_front();
        e.answered = true;
    } else {
        r = onUnscriptedDialog ? onUnscriptedDialog(text, type, buttons) : cancelLike(buttons);
    }
    m_entries.push_back(e);
    return r;
}

bool RecordingMessageService::inputQuery(const QString& caption, const QString& prompt, QString& value)
{
    std::lock_guard lock(m_mutex);
    Entry e{Kind::Input, prompt, mtCustom, 0, false};
    bool ok = false;
    if (!m_inputAnswers.empty()) {
        const std::optional<QString> a = m_inputAnswers.front();
        m_inputAnswers.pop_front();
        e.answered = true;
        if (a) {
            value = *a;
            ok = true;
        }
    }
    m_entries.push_back(e);
    return ok;
}

QString RecordingMessageService::takeFile(Kind kind, const QString& caption)
{
    std::lock_guard lock(m_mutex);
    Entry e{kind, caption, mtCustom, 0, false};
    QString r;
    if (!m_fileAnswers.empty()) {
        r = m_fileAnswers.front();
        m_fileAnswers.pop_front();
        e.answered = true;
    }
    m_entries.push_back(e);
    return r;
}

QString RecordingMessageService::getOpenFileName(const QString& caption, const QString&, const QString&)
{
    return takeFile(Kind::OpenFile, caption);
}

QStringList RecordingMessageService::getOpenFileNames(const QString& caption, const QString&, const QString&)
{
    const QString r = takeFile(Kind::OpenFiles, caption);
    return r.isEmpty() ? QStringList() : r.split(QLatin1Char('\n'));
}

QString RecordingMessageService::getSaveFileName(const QString& caption, const QString&, const QString&)
{
    return takeFile(Kind::SaveFile, caption);
}

QString RecordingMessageService::getExistingDirectory(const QString& caption, const QString&)
{
    return takeFile(Kind::Directory, caption);
}

QStringList RecordingMessageService::texts() const
{
    std::lock_guard lock(m_mutex);
    QStringList out;
    for (const Entry& e : m_entries)
        if (e.kind == Kind::Message || e.kind == Kind::Dialog || e.kind == Kind::Input)
            out << e.text;
    return out;
}

QStringList RecordingMessageService::messages() const
{
    std::lock_guard lock(m_mutex);
    QStringList out;
    for (const Entry& e : m_entries)
        if (e.kind == Kind::Message)
            out << e.text;
    return out;
}

int RecordingMessageService::unanswered() const
{
    std::lock_guard lock(m_mutex);
    int n = 0;
    for (const Entry& e : m_entries)
        if (!e.answered)
            ++n;
    return n;
}

void RecordingMessageService::clear()
{
    std::lock_guard lock(m_mutex);
    m_entries.clear();
    m_dialogAnswers.clear();
    m_inputAnswers.clear();
    m_fileAnswers.clear();
}

// ---------------------------------------------------------------------------

void ShowMessage(const QString& text) { MessageService::instance().showMessage(text); }

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return MessageService::instance().messageDlg(text, type, buttons);
}

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, TMsgDlgBtn defaultButton)
{
    return MessageService::instance().messageDlg(text, type, buttons, defaultButton);
}

bool InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    return MessageService::instance().inputQuery(caption, prompt, value);
}

QString InputBox(const QString& caption, const QString& prompt, const QString& def)
{
    QString v = def;
    return MessageService::instance().inputQuery(caption, prompt, v) ? v : def;
}
