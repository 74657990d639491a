// The report component a form prints with: a design (template), the dataset slots
// the form binds, and the outputs (print, preview, PDF, text, designer).
#pragma once

#include "platform/report/ReportDataSource.h"
#include "platform/report/ReportTemplate.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QIODevice;
class QPagedPaintDevice;
class TClientDataSet;

namespace report {

class ExpressionEvaluator;
struct PreparedReport;

// A named dataset of the report: a client dataset (or any other source) and the
// name the design calls it by ("Empresa", "Detalle"...).
class ReportDataSlot : public QObject {
    Q_OBJECT
public:
    explicit ReportDataSlot(QObject* parent = nullptr, const QString& userName = {});
    ~ReportDataSlot() override;

    QString userName() const { return m_userName; }
    void setUserName(const QString& name) { m_userName = name; }

    TClientDataSet* dataSet() const;
    void setDataSet(TClientDataSet* ds);
    // Another source (rows in memory); replaces the client dataset.
    void setSource(ReportDataSource* source);
    // What the report reads: the client dataset's adapter or the source; nullptr when unbound.
    ReportDataSource* source() const;

    // The rows follow a master, as a detail table kept on its master's current row: while
    // the report walks the rows of the dataset named AMaster, a detail band of this one
    // that names no keys of its own prints only its rows whose ADetailField equals the
    // master row's AMasterField ("" = ADetailField). An empty AMaster: every row.
    void setRange(const QString& AMaster, const QString& ADetailField, const QString& AMasterField = {});
    QString rangeMaster() const { return m_rangeMaster; }
    QString rangeField() const { return m_rangeField; }
    QString rangeMasterField() const { return m_rangeMasterField; }

private:
    QString m_rangeMaster, m_rangeField, m_rangeMasterField;
    QString m_userName;
    QPointer<QObject> m_dataSet;  // a TClientDataSet; QObject so this header needs no dataset header
    std::unique_ptr<ReportDataSource> m_adapter;
    ReportDataSource* m_source = nullptr;
};

// The PDF export filter: where Report::exportTo writes.
class ReportPdfExport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    QIODevice* stream() const { return m_stream; }
    void setStream(QIODevice* s) { m_stream = s; }  // not owned; wins over the file name
    QString fileName() const { return m_fileName; }
    void setFileName(const QString& f) { m_fileName = f; }

private:
    QIODevice* m_stream = nullptr;
    QString m_fileName;
};

class Report : public QObject {
    Q_OBJECT
public:
    explicit Report(QObject* parent = nullptr);
    ~Report() override;

    // ---- design
    const ReportTemplate& designTemplate() const { return m_design; }
    void setDesignTemplate(ReportTemplate t);
    // Design pages: 0 when nothing is designed (the report then prints the
    // automatic layout of its datasets).
    int pagesCount() const { return m_design.isEmpty() ? 0 : 1; }
    // Dot-matrix output switched at run time: a graphic design is printed as text (its
    // millimetres become columns of 10 per inch and lines of 6 per inch), and a text
    // design switched off prints graphically. Loading a design clears the switch.
    void setTextMode(bool on);
    bool textMode() const;
    int tag() const { return m_tag; }
    void setTag(int t) { m_tag = t; }
    QString fileName() const { return m_fileName; }  // where the design was loaded from
    void setFileName(const QString& f) { m_fileName = f; }
    void loadFromStream(QIODevice& in);  // throws AppError on a document that is not a design
    void loadFromFile(const QString& fileName);
    void saveToStream(QIODevice& out) const;
    void saveToFile(const QString& fileName) const;
    // Empty design, no datasets, tag 0, no text-mode switch. Pages prepared onto
    // earlier ones stay until clearPreparedPages().
    void clear();

    // ---- data
    void clearDataSets();
    void addDataSet(ReportDataSlot* slot);
    const QList<QPointer<ReportDataSlot>>& dataSets() const { return m_slots; }
    // A picture object filled by the form before printing (charts, odontograms...).
    void setPicture(const QString& objectName, const QImage& image);
    // The picture set for an object (a null image when none).
    QImage picture(const QString& objectName) const;
    const std::map<QString, QImage>& pictures() const { return m_pictures; }
    void clearPictures() { m_pictures.clear(); }

    // ---- functions
    // Registers a function the form answers ("function Edad(F: TDateTime): Integer",
    // "procedure X(...)"); the designer lists it under its category.
    void addFunction(const QString& declaration, const QString& category = {}, const QString& description = {});
    struct FunctionInfo {
        QString name, declaration, category, description;
    };
    const std::vector<FunctionInfo>& functions() const { return m_functions; }
    // Answers the registered functions: (upper-case name, arguments) -> value.
    std::function<QVariant(const QString& name, const QVariantList& args)> OnUserFunction;
    // The expression evaluator (the built-in one when never set). Not owned.
    void setEvaluator(const ExpressionEvaluator* e) { m_evaluator = e; }
    // Process-wide evaluator used by reports that were given none (the script engine's).
    static void setDefaultEvaluator(const ExpressionEvaluator* e);

    // ---- outputs
    QString printerName() const;  // the chosen one, else the design's
    void setPrinterName(const QString& name) { m_printerName = name; }
    bool showPrintDialog() const { return m_showPrintDialog; }
    void setShowPrintDialog(bool v) { m_showPrintDialog = v; }

    // Lays the report out over its data; false with errors() when it cannot be built.
    // With clearPrepared false the pages are laid out now and go after the pages
    // prepared before, so several reports make one document that prints, previews and
    // exports at once; the data may change afterwards. (Pages prepared with clearing
    // are drawn from the data when output, or when a report is prepared after them.)
    bool prepare(bool clearPrepared = true);
    // Drops every prepared page.
    void clearPreparedPages();
    QStringList errors() const { return m_errors; }
    int preparedPages() const { return m_preparedPages; }
    bool isPrepared() const;
    // The design that prints: the loaded one, or the automatic layout when empty, in
    // text mode when switched so.
    ReportTemplate effectiveDesign() const;
    // The design of the document's first page (page size, name of the output).
    ReportTemplate outputDesign() const;

    // Print with the print dialog unless showPrintDialog() is false; false when
    // the user cancelled the dialog.
    bool print();
    void showPreview();
    // Opens the designer (modal); OnSaveReport is called when the user saves.
    void design();
    std::function<bool(Report& report, bool saveAs)> OnSaveReport;

    void exportTo(ReportPdfExport& filter);
    void exportPdf(QIODevice& out);
    void exportPdf(const QString& fileName);
    void exportText(QIODevice& out);
    // Draws the prepared report onto any paged device (a QPrinter from the preview).
    int renderTo(QPagedPaintDevice& device);
    // One page of the current design over the current data (the designer's preview).
    QImage renderPage(int pageNo, double dpi, int* totalPages = nullptr);

signals:
    void designChanged();

private:
    void ensurePrepared();
    bool recordPart(const ReportTemplate& design, const QList<QPointer<ReportDataSlot>>* slotList);
    int renderParts(QPagedPaintDevice& device);

    ReportTemplate m_design;
    QString m_fileName;
    int m_tag = 0;
    QList<QPointer<ReportDataSlot>> m_slots;
    std::map<QString, QImage> m_pictures;
    std::vector<FunctionInfo> m_functions;
    const ExpressionEvaluator* m_evaluator = nullptr;
    QString m_printerName;
    bool m_showPrintDialog = true;
    // A report prepared with clearing is drawn from its design and data when output;
    // what it was prepared with is kept for a report prepared onto it later.
    bool m_prepared = false;
    bool m_stale = false;                // design or datasets changed since
    ReportTemplate m_preparedDesign;
    QList<QPointer<ReportDataSlot>> m_preparedSlots;
    std::vector<PreparedReport> m_parts; // pages laid out already, in document order
    int m_preparedPages = 0;
    QStringList m_errors;
    std::optional<bool> m_textMode;
};


// The windows a report opens (print dialog, preview, designer), behind one service
// so that tests replace them with a recorder that never blocks.
class ReportUi {
public:
    virtual ~ReportUi() = default;
    // Prints on the named printer (empty: the default); false when cancelled.
    virtual bool print(Report& report, const QString& printerName, bool showDialog) = 0;
    virtual void preview(Report& report) = 0;
    virtual void design(Report& report) = 0;
    // The report's bound data on screen, one table per dataset, without printing.
    virtual void showData(Report& report) = 0;

    static ReportUi& instance();
    static void setInstance(ReportUi* ui);  // nullptr restores the Qt one; not owned
};

class QtReportUi : public ReportUi {
public:
    bool print(Report& report, const QString& printerName, bool showDialog) override;
    void preview(Report& report) override;
    void design(Report& report) override;
    void showData(Report& report) override;
};

// Prints become PDF files in a folder (PrintFolder) instead of going to a printer: no
// print dialog, any printer name; preview, design and the data view stay on screen.
class FolderReportUi : public QtReportUi {
public:
    explicit FolderReportUi(QString folder) : m_folder(std::move(folder)) {}
    bool print(Report& report, const QString& printerName, bool showDialog) override;
    const QString& folder() const { return m_folder; }

private:
    QString m_folder;
};

// For tests: keeps what was asked and renders the report to a PDF in memory so the
// output can be checked.
class RecordingReportUi : public ReportUi {
public:
    enum class Kind { Print, Preview, Design, ShowData };
    struct Entry {
        Kind kind;
        QString printerName;
        bool showDialog = false;
        int pages = 0;
        QByteArray pdf;
        // The report's design by name and the datasets bound to it, by their names.
        QString design;
        QStringList dataSets;
        // The pictures the form filled, by object name.
        std::map<QString, QImage> pictures;
    };
    bool print(Report& report, const QString& printerName, bool showDialog) override;
    void preview(Report& report) override;
    void design(Report& report) override;
    void showData(Report& report) override;
    std::vector<Entry> entries;
    bool cancelPrintDialog = false;
    // Runs inside design(), e.g. to edit and save as a user would.
    std::function<void(Report&)> onDesign;
};

}  // namespace report
