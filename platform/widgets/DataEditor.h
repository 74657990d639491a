#pragma once
// What every editor of a form shares, whatever Qt widget it stands on: an optional
// link to a dataset field, a Tag, a change notification and a validation hook run when
// the user leaves a modified editor (and by postEditValue() before a form saves).
#include <QPointer>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

class QWidget;
class TDataSource;
class TField;

class DataEditor {
public:
    // displayValue may be changed by the handler (it is shown back); setting error
    // refuses the value, with errorText as the message.
    using ValidateHandler = std::function<void(QVariant& displayValue, QString& errorText, bool& error)>;
    using ChangeHandler = std::function<void()>;

    virtual ~DataEditor();

    QWidget* widget() { return m_self; }

    // ---- data binding (optional)
    void setDataBinding(TDataSource* source, const QString& fieldName);
    TDataSource* DataSource() const;
    QString DataField() const { return m_fieldName; }
    // The bound field of the open dataset, nullptr when unbound or closed.
    TField* Field() const;

    // ---- Tag, handlers
    qint64 Tag() const { return m_tag; }
    void setTag(qint64 tag) { m_tag = tag; }
    // Properties.OnChange: the value changed (by the user or by code, not by the dataset).
    ChangeHandler OnChange;
    // Properties.OnValidate.
    ValidateHandler OnValidate;

    // ---- value
    // The value as shown (text); what the validation handler receives.
    virtual QVariant displayValue() const = 0;
    // The typed value; an invalid QVariant when empty.
    virtual QVariant editValue() const = 0;
    // Sets the value by code: no validation, Modified cleared.
    void setEditValue(const QVariant& value);
    // Empty as VerificarRequerido sees it.
    virtual bool isEmptyValue() const { return !editValue().isValid() || editValue().toString().isEmpty(); }

    // The user changed the value since it was last set or posted.
    bool Modified() const { return m_modified; }
    void setEditModified(bool m) { m_modified = m; }

    // Validates a modified value and writes it to the field. Throws AppError with the
    // handler's text when refused (or whatever the handler throws).
    void postEditValue();
    // Runs the validation handler on a modified value without throwing: false when it
    // reports an error (or throws). errorText receives the message.
    bool validateEdit(QString* errorText = nullptr);
    bool hasValidateHandler() const { return bool(OnValidate); }

    // Read-only as the forms set it on every kind of editor (names kept apart from the
    // Qt widgets' own).
    bool editorReadOnly() const { return m_readOnly; }
    void setEditorReadOnly(bool readOnly);
    // The same through the editor interface (editors whose Qt widget has its own
    // setReadOnly expose Qt's on the widget type; both end the same way).
    void setReadOnly(bool readOnly) { setEditorReadOnly(readOnly); }

    // Finds the editor behind a widget (the widget itself, or the composite editor an
    // inner widget belongs to); nullptr for other widgets.
    static DataEditor* of(QWidget* w);
    // Marks a container (a form) whose widgets are being taken down: editors inside it
    // no longer post or validate when they lose the focus.
    static void markClosing(QWidget* container);
    static bool insideClosing(const QWidget* w);

    // The message shown when a handler refuses a value without a text of its own.
    static QString defaultErrorText();

protected:
    explicit DataEditor(QWidget* self);

    // Shows the value; `fromData` when it comes from the dataset.
    virtual void applyValue(const QVariant& value) = 0;
    virtual void applyReadOnly(bool readOnly) = 0;
    // The value to store in the field (defaults to editValue()).
    virtual QVariant fieldValue() const { return editValue(); }
    // Loads the field's value into the editor (defaults to the field's typed value).
    virtual QVariant valueFromField(TField* field) const;
    // The field the editor shows, each time it is (re)read: an editor may take its limits
    // from it.
    virtual void fieldFound(TField*) {}
    // Throws AppError when the text the editor shows is no value it can hold (a number
    // half typed, or outside the editor's range): such a text is refused, and kept for
    // the user to correct, before anything is checked or written.
    virtual void checkTyped() const {}

    // Subclasses call these from their widgets' signals and events.
    void userChanged();          // the user edited the value
    void valueChangedByCode();   // a change not made by the user (fires OnChange)
    void focusLeft();            // the editor lost the focus
    bool loading() const { return m_loading; }

    // Writes the current value into the field when bound (the dataset goes into edit).
    void writeField();
    void loadField();

private:
    QWidget* m_self;
    class Link;
    std::unique_ptr<Link> m_link;
    QString m_fieldName;
    qint64 m_tag = 0;
    bool m_modified = false;
    bool m_loading = false;
    bool m_writing = false;
    bool m_readOnly = false;
    bool m_inFocusLeft = false;
    friend class Link;
};
