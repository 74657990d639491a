#pragma once
// Errors carry the Spanish text the user sees. The application's default handler
// shows message(); AbortError is silent (it only unwinds).
#include <QByteArray>
#include <QString>
#include <exception>

class AppError : public std::exception {
public:
    explicit AppError(QString message) : m_message(std::move(message)), m_utf8(m_message.toUtf8()) {}
    const QString& message() const noexcept { return m_message; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// The server answered with "exception": the message is "Server Error: " + its text.
class ServerError : public AppError {
public:
    explicit ServerError(const QString& serverText)
        : AppError(QStringLiteral("Server Error: ") + serverText), m_serverText(serverText) {}
    const QString& serverText() const noexcept { return m_serverText; }

private:
    QString m_serverText;
};

// The socket failed, timed out or went out of step; the connection was dropped.
class ConnectionLost : public AppError {
public:
    using AppError::AppError;
};

// A value or name that cannot be converted (the platform's conversion error).
class ConversionError : public AppError {
public:
    using AppError::AppError;
};

// Input/output failure on a local file or folder.
class FileError : public AppError {
public:
    using AppError::AppError;
};

// Silent: unwinds the current operation and shows nothing.
class AbortError : public AppError {
public:
    AbortError() : AppError(QStringLiteral("Operation aborted")) {}
};

// Unwinds the current operation without a message (the platform's Abort).
[[noreturn]] inline void Abort() { throw AbortError(); }
