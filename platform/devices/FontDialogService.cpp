#include "platform/devices/FontDialogService.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>

namespace {
FontDialogService* g_service = nullptr;
} // namespace

FontDialogService& FontDialogService::instance()
{
    static QtFontDialogService qt;
    return g_service ? *g_service : qt;
}

void FontDialogService::setInstance(FontDialogService* service)
{
    g_service = service;
}

bool QtFontDialogService::getFont(QFont& font, QWidget* parent, const QString& caption)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parent, caption);
    if (ok)
        font = chosen;
    return ok;
}

bool QtFontDialogService::getFontColor(QFont& font, QColor& color, QWidget* parent, const QString& caption)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(caption);
    auto* form = new QFormLayout(&dialog);
    auto* family = new QFontComboBox(&dialog);
    family->setCurrentFont(font);
    auto* size = new QSpinBox(&dialog);
    size->setRange(1, 200);
    size->setValue(font.pointSize() > 0 ? font.pointSize() : 10);
    auto* bold = new QCheckBox(QStringLiteral("Negrita"), &dialog);
    bold->setChecked(font.bold());
    auto* italic = new QCheckBox(QStringLiteral("Cursiva"), &dialog);
    italic->setChecked(font.italic());
    auto* underline = new QCheckBox(QStringLiteral("Subrayado"), &dialog);
    underline->setChecked(font.underline());
    auto* strike = new QCheckBox(QStringLiteral("Tachado"), &dialog);
    strike->setChecked(font.strikeOut());
    QColor chosen = color.isValid() ? color : QColor(Qt::black);
    auto* colorButton = new QPushButton(QStringLiteral("Color..."), &dialog);
    const auto showColor = [colorButton, &chosen] {
        colorButton->setStyleSheet(QStringLiteral("background-color: %1").arg(chosen.name()));
    };
    showColor();
    QObject::connect(colorButton, &QPushButton::clicked, &dialog, [&] {
        const QColor c = QColorDialog::getColor(chosen, &dialog, QStringLiteral("Color"));
        if (c.isValid()) {
            chosen = c;
            showColor();
        }
    });
    form->addRow(QStringLiteral("Fuente :"), family);
    form->addRow(QStringLiteral("Tamaño :"), size);
    form->addRow(bold);
    form->addRow(italic);
    form->addRow(underline);
    form->addRow(strike);
    form->addRow(QStringLiteral("Color :"), colorButton);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QFont f = family->currentFont();
    f.setPointSize(size->value());
    f.setBold(bold->isChecked());
    f.setItalic(italic->isChecked());
    f.setUnderline(underline->isChecked());
    f.setStrikeOut(strike->isChecked());
    font = f;
    color = chosen;
    return true;
}

bool RecordingFontDialogService::getFontColor(QFont& font, QColor& color, QWidget* parent, const QString& caption)
{
    m_offeredColors.push_back(color);
    const std::optional<QColor> c = m_colorAnswers.empty() ? std::nullopt : m_colorAnswers.front();
    if (!getFont(font, parent, caption))
        return false;
    if (c)
        color = *c;
    return true;
}

bool RecordingFontDialogService::getFont(QFont& font, QWidget*, const QString& caption)
{
    m_offered.push_back(font);
    m_captions.push_back(caption);
    if (m_answers.empty())
        return false;  // nothing scripted: as if cancelled
    const std::optional<QFont> a = m_answers.front();
    m_answers.pop_front();
    if (!m_colorAnswers.empty())
        m_colorAnswers.pop_front();
    if (!a)
        return false;
    font = *a;
    return true;
}
