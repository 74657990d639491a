#include "admin/programadmin/PropertyEditors.h"

#include "platform/widgets/Editors.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

ColorButton::ColorButton(QWidget* AParent, const QString& AName) : QPushButton(AParent)
{
    setObjectName(AName);
    connect(this, &QPushButton::clicked, this, [this] {
        const QColor c = QColorDialog::getColor(m_color, this, QString(), QColorDialog::ShowAlphaChannel);
        if (c.isValid())
            setColor(c);
    });
}

void ColorButton::setColor(const QColor& AColor)
{
    m_color = AColor;
    setStyleSheet(QStringLiteral("background-color: %1").arg(AColor.name()));
}

ImageComboBox* alignCombo(QWidget* AParent, const QString& AName, const char* ANear, const char* AFar)
{
    auto* combo = new ImageComboBox(AParent, AName);
    combo->Items().Add(QString::fromUtf8(ANear), 0);
    combo->Items().Add(QStringLiteral("Centro"), 1);
    combo->Items().Add(QString::fromUtf8(AFar), 2);
    return combo;
}

SpinEdit* wholeNumber(QWidget* AParent, const QString& AName, int AMin, int AMax)
{
    auto* e = new SpinEdit(AParent, AName);
    e->setRange(AMin, AMax);
    return e;
}

void setAlign(ImageComboBox* ACombo, diagram::TextAlign AAlign)
{
    ACombo->setItemIndex(int(AAlign));
}

diagram::TextAlign alignOf(ImageComboBox* ACombo)
{
    return diagram::TextAlign(std::clamp(ACombo->ItemIndex(), 0, 2));
}

PropertyRows::PropertyRows(QWidget* ASheet) : m_grid(new QGridLayout(ASheet))
{
    m_grid->setColumnStretch(1, 1);
}

void PropertyRows::addRow(const char* ACaption, QWidget* AEditor)
{
    auto* label = new QLabel(QString::fromUtf8(ACaption));
    label->setBuddy(AEditor);
    m_grid->addWidget(label, m_row, 0);
    m_grid->addWidget(AEditor, m_row++, 1);
}

void PropertyRows::addWide(QWidget* AWidget)
{
    m_grid->addWidget(AWidget, m_row++, 0, 1, 2);
}

void PropertyRows::stretch()
{
    m_grid->setRowStretch(m_row, 1);
}
