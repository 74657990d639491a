#include "platform/widgets/Skins.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace {

QString g_current;
QString g_nativeStyle;

QPalette bluePalette()
{
    QPalette p;
    const QColor window(0xDF, 0xE9, 0xF5);
    const QColor text(0x1E, 0x39, 0x5B);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, QColor(48, 48, 48));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF4, 0xF8, 0xFC));
    p.setColor(QPalette::Text, QColor(32, 32, 32));
    p.setColor(QPalette::Button, QColor(0xE7, 0xEF, 0xF9));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, QColor(0x3D, 0x7B, 0xC8));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, Qt::black);
    p.setColor(QPalette::Link, QColor(17, 85, 204));
    p.setColor(QPalette::Mid, QColor(0xA5, 0xBF, 0xE1));
    p.setColor(QPalette::Dark, QColor(0x8D, 0xA9, 0xCF));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(96, 96, 96));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(0xF2, 0xF4, 0xF7));
    return p;
}

const char* const kBlueSheet = R"(
QHeaderView::section {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F7FAFD, stop:1 #DCE7F5);
  color: #1E395B; border: none; border-right: 1px solid #B6CBE6; border-bottom: 1px solid #A5BFE1;
  padding: 2px 4px;
}
QTreeView, QTableView, QListView { gridline-color: #D5E0EF; selection-background-color: #3D7BC8; }
QTabWidget::pane { border: 1px solid #A5BFE1; background: white; }
QTabBar::tab {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F2F6FB, stop:1 #D9E5F4);
  color: #1E395B; border: 1px solid #A5BFE1; border-bottom: none; padding: 4px 12px; margin-right: 1px;
}
QTabBar::tab:selected { background: white; }
QTabBar::tab:hover:!selected { background: #FFF1C5; }
QToolBar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #F5F8FC, stop:1 #DDE8F5);
  border-bottom: 1px solid #A5BFE1; spacing: 2px; }
QToolButton { color: #1E395B; border: 1px solid transparent; border-radius: 2px; padding: 2px; }
QToolButton:hover { background: #FFE8A6; border-color: #E3C06B; }
QToolButton:pressed, QToolButton:checked { background: #FFD57A; border-color: #C2A14E; }
QToolButton:disabled { color: #9AA6B5; }
QGroupBox { border: 1px solid #A5BFE1; border-radius: 3px; margin-top: 8px; }
QGroupBox::title { subcontrol-origin: margin; left: 8px; color: #1E395B; }
QLineEdit, QPlainTextEdit, QDateEdit, QSpinBox, QAbstractSpinBox, QComboBox {
  border: 1px solid #A5BFE1; background: white; }
QLineEdit:focus, QPlainTextEdit:focus, QAbstractSpinBox:focus, QComboBox:focus { border-color: #E3B34C; }
QLineEdit:disabled, QPlainTextEdit:disabled, QAbstractSpinBox:disabled, QComboBox:disabled { background: #F2F4F7; }
)";

const char* const kMainSheet = R"(
QTabWidget::pane { border: 1px solid #8DA9CF; background: white; top: -1px; }
QTabBar::tab {
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #E9F0F9, stop:1 #C9D9EE);
  color: #15428B; border: 1px solid #8DA9CF; border-bottom: none; padding: 5px 14px; margin-right: 2px;
  border-top-left-radius: 3px; border-top-right-radius: 3px;
}
QTabBar::tab:selected { background: white; color: #15428B; }
QTabBar::tab:hover:!selected { background: #FFF1C5; }
)";

} // namespace

namespace Skins {

bool isKnown(const QString& skinName)
{
    return skinName == QLatin1String("Office2010Blue") || skinName == QLatin1String("Office2010BlueMain");
}

QString styleSheet(const QString& skinName)
{
    if (skinName == QLatin1String("Office2010Blue"))
        return QString::fromUtf8(kBlueSheet);
    if (skinName == QLatin1String("Office2010BlueMain"))
        return QString::fromUtf8(kBlueSheet) + QString::fromUtf8(kMainSheet);
    return {};
}

void ChangeSkin(const QString& skinName)
{
    auto* app = qobject_cast<QApplication*>(QApplication::instance());
    if (!app)
        return;
    if (g_nativeStyle.isEmpty() && QApplication::style())
        g_nativeStyle = QApplication::style()->name();
    if (skinName.isEmpty()) {
        if (!g_nativeStyle.isEmpty())
            QApplication::setStyle(QStyleFactory::create(g_nativeStyle));
        QApplication::setPalette(QApplication::style()->standardPalette());
        app->setStyleSheet(QString());
        g_current.clear();
        return;
    }
    if (!isKnown(skinName))
        return;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(bluePalette());
    app->setStyleSheet(styleSheet(QStringLiteral("Office2010Blue")));
    g_current = skinName;
}

void applyTo(QWidget* widget, const QString& skinName)
{
    if (!widget)
        return;
    if (skinName.isEmpty()) {
        widget->setStyleSheet(QString());
        return;
    }
    if (!isKnown(skinName))
        return;
    widget->setPalette(bluePalette());
    widget->setStyleSheet(skinName == QLatin1String("Office2010BlueMain") ? QString::fromUtf8(kMainSheet)
                                                                          : styleSheet(skinName));
}

QString currentSkin()
{
    return g_current;
}

} // namespace Skins
