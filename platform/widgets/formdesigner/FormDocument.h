#pragma once
// The stored form of a form designed at run time ("Formulario"): our own versioned JSON
// document, read strictly. Each control keeps its class, name, parent, place and size,
// caption and the further settings its class stores (by name: "NombreVar", "ReadOnly"),
// and the form keeps its event bindings ("btGo.OnClick=Go"). Anything else, a newer
// version, a document past its caps or one that does not hang together is refused
// with a Spanish message (AppError) and nothing of it is used.
#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <utility>

namespace formdesigner {

struct ControlRecord {
    QString className;
    QString name;
    QString parent;      // the form's name or an earlier control's
    QRect geometry;
    QString caption;
    // Stored settings in their order: text, whole number or true/false values.
    QList<std::pair<QString, QVariant>> settings;

    bool operator==(const ControlRecord&) const = default;
};

struct FormDocument {
    static constexpr int kVersion = 1;
    // Caps against a stored text that is not ours or was damaged.
    static constexpr qsizetype kMaxBytes = 2 * 1024 * 1024;
    static constexpr int kMaxControls = 2000;
    static constexpr int kMaxSettings = 32;
    static constexpr int kMaxEvents = 2000;
    static constexpr int kMaxText = 4096;
    static constexpr int kMaxName = 64;
    static constexpr int kMaxCoordinate = 20000;

    QString name;         // the form's ("frmForma")
    QSize size;
    QList<ControlRecord> controls;   // parents before their children
    QStringList events;

    bool operator==(const FormDocument&) const = default;

    // Raises AppError naming what is wrong.
    static FormDocument read(const QByteArray& ABytes);
    // Whether the text even claims to be a stored form of ours (for a caller that must
    // tell "another format" from "damaged").
    static bool looksLikeOurs(const QByteArray& ABytes);
    QByteArray write() const;
    // What write() would refuse to read back ("" when sound).
    QString problem() const;
};

// A name a control may carry: a letter or "_" then letters, digits or "_", at most
// kMaxName long.
bool isValidControlName(const QString& AName);

} // namespace formdesigner
