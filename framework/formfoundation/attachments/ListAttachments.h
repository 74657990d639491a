#pragma once
// The files attached to the focused row of a catalogue list, in a panel below the list's
// grid: a double click on the row's attachment mark loads and shows them (also for a row
// without files), a double click on another cell runs Edit when it is enabled, and moving
// to another row hides them a second later (not while the list reloads). The list's own
// attach action leads the files' bar. A list makes it in createActions and connects it
// once it has its data module (afterCreate).
#include <QObject>
#include <QString>
#include <functional>

class Action;
class AttachmentPanel;
class CatalogListForm;
class DeferredHide;
class GridColumn;
class QSplitter;
struct AttachmentSpec;

class ListAttachments : public QObject {
    Q_OBJECT
public:
    // AMarkColumn: the grid column (objectName) of the mark; ASetField: the row's field
    // holding its set of files, sent as the panel's "ArchivoId".
    ListAttachments(CatalogListForm& AList, const AttachmentSpec& ASpec, Action* AAttach,
                    const QString& AMarkColumn = QStringLiteral("tvDatosAnexo"),
                    const QString& ASetField = QStringLiteral("AnexosId"));
    ~ListAttachments() override;

    // The list's "client" connection for the panel's calls and the session's pictures
    // for its bar.
    void connectList();
    // Loads and shows the files of the focused row (nothing without a row).
    void show();
    // A double click on a cell of the list.
    void cellDblClick(GridColumn* AColumn);
    // Runs ALoad with the row changes it makes not hiding the files.
    void reloading(const std::function<void()>& ALoad);

    AttachmentPanel* panel = nullptr;
    QSplitter* splitter = nullptr;
    DeferredHide* hide = nullptr;

private:
    CatalogListForm& FList;
    QString FMarkColumn;
    QString FSetField;
    bool FLoading = false;
};
