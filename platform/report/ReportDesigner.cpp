#include "platform/report/ReportDesigner.h"

#include "platform/report/Report.h"
#include "platform/report/ReportTemplate.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Guarded.h"
#include "platform/rtl/MessageService.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

namespace report {

namespace {

QString snippetForBand(const QString& type) {
    if (type == QLatin1String("MasterData") || type == QLatin1String("DetailData")) {
        const QString keys = type == QLatin1String("DetailData")
                                 ? QStringLiteral(" masterField=\"Id\" detailField=\"Id\"")
                                 : QString();
        return QStringLiteral("  <band type=\"%1\" height=\"5\" dataset=\"Datos\"%2>\n    <memo x=\"0\" y=\"0\" w=\"40\" h=\"5\">[Datos.\"Campo\"]</memo>\n  </band>\n")
            .arg(type, keys);
    }
    if (type == QLatin1String("GroupHeader"))
        return QStringLiteral("  <band type=\"GroupHeader\" height=\"6\" condition=\"Datos.&quot;Campo&quot;\">\n    <memo x=\"0\" y=\"0\" w=\"80\" h=\"6\" bold=\"1\">[Datos.\"Campo\"]</memo>\n  </band>\n");
    if (type == QLatin1String("GroupFooter") || type == QLatin1String("Summary"))
        return QStringLiteral("  <band type=\"%1\" height=\"6\">\n    <memo x=\"0\" y=\"0\" w=\"80\" h=\"6\">Registros: [COUNT()]</memo>\n  </band>\n").arg(type);
    return QStringLiteral("  <band type=\"%1\" height=\"10\">\n  </band>\n").arg(type);
}

QString snippetForObject(const QString& kind) {
    if (kind == QLatin1String("memo"))
        return QStringLiteral("<memo x=\"0\" y=\"0\" w=\"40\" h=\"5\">Texto</memo>\n");
    if (kind == QLatin1String("line"))
        return QStringLiteral("<line x1=\"0\" y1=\"0\" x2=\"190\" y2=\"0\"/>\n");
    if (kind == QLatin1String("picture"))
        return QStringLiteral("<picture x=\"0\" y=\"0\" w=\"30\" h=\"20\" name=\"Imagen\"/>\n");
    if (kind == QLatin1String("barcode"))
        return QStringLiteral("<barcode x=\"0\" y=\"0\" w=\"50\" h=\"15\" type=\"code128\">[Datos.\"Codigo\"]</barcode>\n");
    return QStringLiteral("<qrcode x=\"0\" y=\"0\" w=\"25\" h=\"25\">[Datos.\"Codigo\"]</qrcode>\n");
}

}  // namespace

ReportDesigner::ReportDesigner(Report& report, QWidget* parent) : QDialog(parent), m_report(report) {
    setObjectName(QStringLiteral("frmReportDesigner"));
    setWindowTitle(QStringLiteral("Diseñador de informes"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(1200, 800);

    auto* layout = new QVBoxLayout(this);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);

    QAction* actSave = bar->addAction(QStringLiteral("Guardar"));
    actSave->setObjectName(QStringLiteral("actGuardar"));
    actSave->setShortcut(QKeySequence::Save);
    connect(actSave, &QAction::triggered, this, [this] { guarded([this] { save(false); }); });
    QAction* actSaveAs = bar->addAction(QStringLiteral("Guardar como..."));
    actSaveAs->setObjectName(QStringLiteral("actGuardarComo"));
    connect(actSaveAs, &QAction::triggered, this, [this] { guarded([this] { save(true); }); });
    QAction* actOpen = bar->addAction(QStringLiteral("Abrir..."));
    actOpen->setObjectName(QStringLiteral("actAbrir"));
    connect(actOpen, &QAction::triggered, this, [this] { guarded([this] { openFile(); }); });
    bar->addSeparator();

    auto* bandMenu = new QMenu(this);
    for (const char* t : {"ReportTitle", "PageHeader", "GroupHeader", "MasterData", "DetailData", "GroupFooter",
                          "Summary", "PageFooter"}) {
        const QString type = QLatin1String(t);
        bandMenu->addAction(type, this, [this, type] { guarded([&] { insertBand(type); }); });
    }
    auto* bandButton = new QToolButton(this);
    bandButton->setText(QStringLiteral("Insertar banda"));
    bandButton->setMenu(bandMenu);
    bandButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(bandButton);

    auto* objMenu = new QMenu(this);
    const std::pair<const char*, const char*> objects[] = {
        {"memo", "Texto"}, {"line", "Línea"}, {"picture", "Imagen"}, {"barcode", "Código de barras"}, {"qrcode", "Código QR"}};
    for (const auto& [kind, caption] : objects) {
        const QString k = QLatin1String(kind);
        objMenu->addAction(QString::fromUtf8(caption), this, [this, k] { guarded([&] { insertObject(k); }); });
    }
    auto* objButton = new QToolButton(this);
    objButton->setText(QStringLiteral("Insertar objeto"));
    objButton->setMenu(objMenu);
    objButton->setPopupMode(QToolButton::InstantPopup);
    bar->addWidget(objButton);
    bar->addSeparator();

    bar->addWidget(new QLabel(QStringLiteral(" Página "), this));
    m_page = new QSpinBox(this);
    m_page->setObjectName(QStringLiteral("sePagina"));
    m_page->setRange(1, 1);
    bar->addWidget(m_page);
    connect(m_page, &QSpinBox::valueChanged, this, guardedSlot([this](int) { refreshPreview(); }));

    auto* split = new QSplitter(this);
    layout->addWidget(split, 1);

    m_tree = new QTreeWidget(split);
    m_tree->setObjectName(QStringLiteral("tvDatos"));
    m_tree->setHeaderLabel(QStringLiteral("Datos"));
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, guardedSlot([this](QTreeWidgetItem* item, int) {
        const QString insert = item->data(0, Qt::UserRole).toString();
        if (!insert.isEmpty())
            insertAtCursor(insert);
    }));

    m_editor = new QPlainTextEdit(split);
    m_editor->setObjectName(QStringLiteral("mmDiseno"));
    m_editor->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_editor->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* scroll = new QScrollArea(split);
    scroll->setBackgroundRole(QPalette::Dark);
    m_preview = new QLabel;
    m_preview->setObjectName(QStringLiteral("imgVista"));
    m_preview->setAlignment(Qt::AlignCenter);
    scroll->setWidget(m_preview);
    scroll->setWidgetResizable(true);
    split->setSizes({200, 500, 500});

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lbEstado"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(400);
    connect(m_timer, &QTimer::timeout, this, [this] {
        guarded([this] {
            if (applyText())
                refreshPreview();
        });
    });
    connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
        if (m_loading)
            return;
        m_modified = true;
        m_timer->start();
    });

    // A report never designed starts from a page with a title band.
    ReportTemplate t = m_report.designTemplate();
    if (t.isEmpty()) {
        ReportBand title;
        title.type = BandType::ReportTitle;
        title.height = 10;
        t.bands.push_back(title);
    }
    for (const auto& s : m_report.dataSets())
        if (s && !t.datasets.contains(s->userName(), Qt::CaseInsensitive))
            t.datasets << s->userName();
    m_loading = true;
    m_editor->setPlainText(QString::fromUtf8(t.toXml()));
    m_loading = false;
    fillDataTree();
    if (!m_report.designTemplate().isEmpty())
        refreshPreview();
}

ReportDesigner::~ReportDesigner() = default;

void ReportDesigner::fillDataTree() {
    m_tree->clear();
    for (const auto& s : m_report.dataSets()) {
        if (!s)
            continue;
        auto* ds = new QTreeWidgetItem(m_tree, {s->userName()});
        if (ReportDataSource* src = s->source())
            for (int i = 0; i < src->fieldCount(); ++i) {
                auto* f = new QTreeWidgetItem(ds, {src->fieldName(i)});
                f->setData(0, Qt::UserRole, QStringLiteral("[%1.\"%2\"]").arg(s->userName(), src->fieldName(i)));
            }
    }
    auto* vars = new QTreeWidgetItem(m_tree, {QStringLiteral("Variables")});
    for (const char* v : {"Page", "TotalPages", "Line", "Date", "Time"}) {
        auto* i = new QTreeWidgetItem(vars, {QLatin1String(v)});
        i->setData(0, Qt::UserRole, QStringLiteral("[%1]").arg(QLatin1String(v)));
    }
    if (!m_report.functions().empty()) {
        auto* fns = new QTreeWidgetItem(m_tree, {QStringLiteral("Funciones")});
        for (const auto& f : m_report.functions()) {
            auto* i = new QTreeWidgetItem(fns, {f.declaration});
            i->setToolTip(0, f.description);
            i->setData(0, Qt::UserRole, QStringLiteral("[%1()]").arg(f.name));
        }
    }
    m_tree->expandAll();
}

bool ReportDesigner::applyText() {
    try {
        ReportTemplate t = ReportTemplate::fromXml(m_editor->toPlainText().toUtf8());
        m_report.setDesignTemplate(std::move(t));
        m_status->setText(QString());
        return true;
    } catch (const AppError& e) {
        m_status->setText(e.message());
        return false;
    }
}

QString ReportDesigner::statusText() const {
    return m_status->text();
}

void ReportDesigner::refreshPreview() {
    if (m_report.designTemplate().isEmpty()) {
        m_preview->clear();
        m_previewImage = QImage();
        return;
    }
    try {
        int total = 0;
        m_previewImage = m_report.renderPage(m_page->value(), 96, &total);
        m_page->blockSignals(true);
        m_page->setRange(1, std::max(1, total));
        m_page->blockSignals(false);
        m_preview->setPixmap(QPixmap::fromImage(m_previewImage));
        m_status->setText(QStringLiteral("%1 página(s)").arg(total));
    } catch (const AppError& e) {
        m_status->setText(e.message());
    }
}

bool ReportDesigner::save(bool saveAs) {
    m_timer->stop();
    if (!applyText()) {
        MessageService::instance().showMessage(QStringLiteral("El diseño tiene errores y no se guardó:\n%1").arg(statusText()));
        return false;
    }
    try {
        bool saved = false;
        if (m_report.OnSaveReport) {
            saved = m_report.OnSaveReport(m_report, saveAs);
        } else {
            QString file = m_report.fileName();
            if (saveAs || file.isEmpty())
                file = MessageService::instance().getSaveFileName(QStringLiteral("Guardar diseño"), file,
                                                                  QStringLiteral("Informe (*.qrep)|*.qrep|Todos los Archivos (*.*)|*.*"));
            if (file.isEmpty())
                return false;
            m_report.saveToFile(file);
            m_report.setFileName(file);
            saved = true;
        }
        if (saved)
            m_modified = false;
        return saved;
    } catch (const AppError& e) {
        // The designer stays open with the unsaved design.
        MessageService::instance().showMessage(e.message());
        return false;
    }
}

void ReportDesigner::openFile() {
    const QString file = MessageService::instance().getOpenFileName(
        QStringLiteral("Abrir diseño"), m_report.fileName(), QStringLiteral("Informe (*.qrep)|*.qrep|Todos los Archivos (*.*)|*.*"));
    if (file.isEmpty())
        return;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        MessageService::instance().showMessage(QStringLiteral("No se pudo abrir %1: %2").arg(file, f.errorString()));
        return;
    }
    m_editor->setPlainText(QString::fromUtf8(f.readAll()));
    m_timer->stop();
    if (applyText())
        refreshPreview();
}

void ReportDesigner::insertAtCursor(const QString& text) {
    m_editor->textCursor().insertText(text);
    m_editor->setFocus();
}

void ReportDesigner::insertBand(const QString& type) {
    // Bands go before the closing tag of the report.
    QString text = m_editor->toPlainText();
    const int at = text.lastIndexOf(QLatin1String("</report>"));
    if (at < 0) {
        insertAtCursor(snippetForBand(type));
        return;
    }
    QTextCursor c(m_editor->document());
    c.setPosition(at);
    c.insertText(snippetForBand(type));
    m_editor->setTextCursor(c);
}

void ReportDesigner::insertObject(const QString& kind) {
    insertAtCursor(snippetForObject(kind));
}

bool ReportDesigner::confirmClose() {
    if (!m_modified)
        return true;
    const TModalResult r = MessageService::instance().messageDlg(
        QStringLiteral("El diseño tiene cambios sin guardar. ¿Desea guardarlos?"), mtConfirmation, mbYesNoCancel);
    if (r == mrYes)
        return save(false);
    return r == mrNo;
}

void ReportDesigner::closeEvent(QCloseEvent* e) {
    if (confirmClose())
        e->accept();
    else
        e->ignore();
}

void ReportDesigner::reject() {
    if (confirmClose())
        QDialog::reject();
}

}  // namespace report
