// The report designer: edits a report's template as text with a live preview of
// the page over the bound data, a tree of datasets and fields to insert from, and
// snippets for bands and objects.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QSpinBox;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace report {

class Report;

class ReportDesigner : public QDialog {
    Q_OBJECT
public:
    explicit ReportDesigner(Report& report, QWidget* parent = nullptr);
    ~ReportDesigner() override;

    // The editor's text applied to the report; false (with statusText()) when it is
    // not a valid design.
    bool applyText();
    QString statusText() const;
    QPlainTextEdit* editor() const { return m_editor; }
    QTreeWidget* dataTree() const { return m_tree; }
    // Saves through the report's OnSaveReport, else to its file; false when nothing was saved.
    bool save(bool saveAs);
    bool isModified() const { return m_modified; }
    void refreshPreview();
    const QImage& previewImage() const { return m_previewImage; }

    void insertBand(const QString& type);
    void insertObject(const QString& kind);

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void fillDataTree();
    void insertAtCursor(const QString& text);
    void openFile();
    bool confirmClose();

    Report& m_report;
    QPlainTextEdit* m_editor = nullptr;
    QLabel* m_preview = nullptr;
    QLabel* m_status = nullptr;
    QSpinBox* m_page = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTimer* m_timer = nullptr;
    QImage m_previewImage;
    bool m_modified = false;
    bool m_loading = false;
};

}  // namespace report
